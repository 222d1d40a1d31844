// Settling ambiguous words (`departager`): for each word whose readings
// still disagree on the class, chooses the reading that its neighbours make
// likely ("la marche" a noun, "il marche" a verb, "en marchant" a gerund);
// for settled words, corrects the number of a noun that is both singular and
// plural and reconsiders verbs that carry participle or adjective codes. It
// reports no rule itself but may find a word always wrong (class
// toujoursfaux with the code codefaute(rule), rules 63 to 67), which the
// word examination then reports.
//
// Each decision is a member function of `Departage` named after what it
// decides. It either ends the word (settles it, rebuilds its readings or
// leaves it undecided) or calls the decision that comes next, so a word's
// path reads from one function to the next. The decisions form no loop: the
// only way back is the second look at an adjective (`revoiradjectif`), which
// runs at most once for a word.
#include "checker/analyse.h"
#include "checker/codes.h"
#include "checker/familles.h"

#include <algorithm>
#include <unordered_set>

namespace tavlin {

namespace {

// The adjectives that usually stand before their noun ("un petit chat",
// "une belle maison"), in all their forms.
bool adjectifantepose(std::string_view m)
{
    static const std::unordered_set<Texte> formes = {
        "petit", "petite", "petits", "petites", "grand", "grande", "grands", "grandes", "gros", "grosse",
        "grosses", "beau", "bel", "belle", "beaux", "belles", "joli", "jolie", "jolis", "jolies", "bon", "bonne",
        "bons", "bonnes", "mauvais", "mauvaise", "mauvaises", "jeune", "jeunes", "vieux", "vieil", "vieille",
        "vieilles", "nouveau", "nouvel", "nouvelle", "nouveaux", "nouvelles", "long", "longue", "longs",
        "longues", "gentil", "gentille", "gentils", "gentilles", "vilain", "vilaine", "vilains", "vilaines",
    };
    return formes.count(Texte(m)) > 0;
}

inline bool entre(int x, int b, int h) { return x >= b && x <= h; }

// The object pronoun that a determiner stands for before a verb (code c,
// written `mot`): "les", "tes" count as "les"; "la", "ma", "ta" as "la";
// "mon", "ton" as "l'", which goes before any singular noun ("dès mon
// arrivée"); another "la" code as "le". An object pronoun code is kept;
// 0 for any other word.
int objetdudeterminant(int c, std::string_view mot)
{
    if (c == code::les)
        return code::objetles;
    if (c == code::la)
        return (!mot.empty() && mot.back() == 'a') ? code::objetla
               : (mot == "mon" || mot == "ton")    ? code::objetl
                                                   : code::objetle;
    return estobjet(c) ? c : 0;
}

bool commencepar(std::string_view s, std::string_view debut) { return s.substr(0, debut.size()) == debut; }

// The adverbs of degree, which go before an adjective or an adverb.
bool adverbededegre(std::string_view m)
{
    return m == "tr\xE8s" || m == "trop" || m == "assez" || m == "si" || m == "aussi" || m == "tellement" ||
           m == "presque" || m == "vraiment" || m == "moins" || m == "plus";
}

Texte finde(std::string_view s, size_t n) { return Texte(s.size() > n ? s.substr(s.size() - n) : s); }

// A word of the noun group: a nominal word, a participle or an adjective.
bool groupenominal(int c) { return entre(c, classe::nom, classe::adjectif); }
// A gender-and-number code, of a noun (93 to 98) or an adjective (99 to 104).
bool genrenombre(int d) { return entre(d, code::ms, code::adjpl); }
// A singular adjective code.
bool adjectifsingulier(int d) { return d == code::adjms || d == code::adjfs || d == code::adjsg; }
// A plural code (masculine or feminine) minus this is its singular.
constexpr int ecartnombre = code::mp - code::ms;

class Departage {
public:
    explicit Departage(Analyse& a) : a_(a) {}
    // Settles word i; the words are settled in order, so the words before
    // it hold their settled class.
    void examiner(int i);

private:
    Analyse& a_;
    int i_ = 0; // the word being settled

    // The word before (class, code), at first word i - 1. Some decisions
    // move it back past adverbs (to `indexavant`) or read the object pronoun
    // it holds as the determiner; the word after is word i + 1. The three
    // words in lower case.
    int classeavant = 0, codeavant = 0;
    int classeapres = 0, codeapres = 0;
    int indexavant = 0;
    // The words in lower case (views of the sentence's own, which settling
    // never changes).
    std::string_view motmin, motavantmin, motapresmin;
    // The class of the word two before (-1 before the second word), set when
    // the noun-or-verb choice starts and used by the tests that follow it.
    int classedeuxavant = 0;

    // The summary of the word's readings (`resumer`), each 0 when absent:
    // the code of its preposition, determiner, invariable, classless and
    // personal-pronoun readings; whether a proper-noun reading exists; the
    // class and code of its nominal reading, of its participle-or-adjective
    // reading and of its verb reading, and the code of its last past
    // participle reading. A settled word has no summary, except the
    // participle code of a settled verb.
    int lecturepreposition = 0, lecturedeterminant = 0, lectureinvariable = 0, lecturesansclasse = 0;
    int lecturepronom = 0;
    bool lecturenompropre = false;
    int classenom = 0, codenom = 0;
    int classeadjectif = 0, codeadjectif = 0;
    int classeverbe = 0, codeverbe = 0;
    int codeparticipe = 0;

    // The word's readings were rewritten here: its dictionary readings
    // (`lecturesmot`) take the new ones, and the finished word is marked
    // (repere::modifiee).
    bool lecturesmodifiees = false;
    // The verb word may stand for a participle: the finished word is marked
    // (repere::participe) unless "être" or "avoir" stands before it.
    bool indiceparticipe = false;
    // The word has not had its second look as an adjective yet.
    bool premierexamen = true;
    // The word is a settled verb looked at again for its participle reading.
    bool verberegle = false;
    // The word before is a personal pronoun joined by a hyphen ("dis-le").
    bool pronomapretrait = false;
    // The word after a word of at most six letters beginning with "fort" or
    // "haut" ("fort", "hautes"): read as a verb. Kept for the whole call.
    int motapresforthaut = -1;

    int classe(int k) { return a_.classemot(k); }
    int code(int k) { return a_.codemot(k); }
    bool adverbe(int k) { return classe(k) == classe::invariable && code(k) <= code::de; }
    bool offre(int k, int x) { return a_.offre(k, x); }
    // The next word may be a noun, and is no form of "être" ("la classe
    // des grands est").
    bool nompossibleapres() { return offre(i_ + 1, classe::nom) && !offre(i_ + 1, classe::etre); }
    // True when word k is an adjective or has an adjective reading.
    bool lectureadjectivale(int k)
    {
        if (estadjectival(classe(k)))
            return true;
        const Texte& l = a_.lecturesessai(k);
        for (size_t q = 0; q + 1 < l.size(); q += 2)
            if (estadjectival(static_cast<unsigned char>(l[q])))
                return true;
        return false;
    }
    // True when word k may be an adjective of the number of one of the
    // word's noun readings ("de nouveaux types", "de bon sens"; "de
    // variables est effectué" holds the verb "est").
    bool adjectifdumemenombre(int k)
    {
        bool singulier = false, pluriel = false;
        const Texte& n = a_.lecturesessai(i_);
        for (size_t q = 0; q + 1 < n.size(); q += 2) {
            const int co = static_cast<unsigned char>(n[q + 1]);
            if (estnominal(static_cast<unsigned char>(n[q])) && estgenrenombre(co))
                (estpluriel(co) ? pluriel : singulier) = true;
        }
        if (!singulier && !pluriel)
            return true;
        auto accorde = [&](int co) { return estgenrenombre(co) && (estpluriel(co) ? pluriel : singulier); };
        const Texte& l = a_.lecturesessai(k);
        for (size_t q = 0; q + 1 < l.size(); q += 2)
            if (estadjectival(static_cast<unsigned char>(l[q])) &&
                accorde(static_cast<unsigned char>(l[q + 1]) - code::decalageadjectif))
                return true;
        return estadjectival(classe(k)) && accorde(code(k) - code::decalageadjectif);
    }
    // True when word k is a common noun or has a noun reading.
    bool lecturenominale(int k)
    {
        if (classe(k) == classe::nom)
            return true;
        const Texte& l = a_.lecturesessai(k);
        for (size_t q = 0; q + 1 < l.size(); q += 2)
            if (static_cast<unsigned char>(l[q]) == classe::nom)
                return true;
        return false;
    }
    // True when one of the word's readings is an infinitive.
    bool lectureinfinitive() { return lectureinfinitive(i_); }
    bool lectureinfinitive(int mot)
    {
        const Texte& l = a_.lecturesessai(mot);
        for (size_t k = 0; k + 1 < l.size(); k += 2)
            if (estverbe(static_cast<unsigned char>(l[k])) && estinfinitif(static_cast<unsigned char>(l[k + 1])))
                return true;
        return false;
    }
    // "pour les manger", "sans la voir": a word that is an infinitive and
    // whose noun reading does not agree with "le", "la", "les" before it
    // (word k, object pronoun code `objet`) is the verb, and that word its
    // object pronoun ("pour le dîner" keeps the noun). Settles word k.
    bool objetdevantinfinitif(int k, int objet)
    {
        if (!lectureinfinitive() || nomaccordeaudeterminant(objet + code::decalageobjet))
            return false;
        a_.classemot(k) = classe::pronom;
        a_.codemot(k) = objet;
        a_.lecturesessai(k) = paire(classe::pronom, objet);
        lecturesmodifiees = true;
        return true;
    }
    // True when one of the word's noun readings agrees with determiner d.
    bool nomaccordeaudeterminant(int d)
    {
        const Texte& l = a_.lecturesessai(i_);
        for (size_t k = 0; k + 1 < l.size(); k += 2) {
            const int cl = static_cast<unsigned char>(l[k]), co = static_cast<unsigned char>(l[k + 1]);
            if (!estnominal(cl) && !(estverbe(cl) && estgenrenombre(co)))
                continue;
            const bool accord = d == code::detpl   ? estpluriel(co)
                                : d == code::detms ? (co == code::ms || co == code::sg)
                                : d == code::detfs ? (co == code::fs || co == code::sg)
                                                   : estsingulier(co);
            if (accord)
                return true;
        }
        return false;
    }
    // The word after may be a verb.
    bool verbeapres() { return offre(i_ + 1, classe::verbe) || offre(i_ + 1, classe::etre); }

    void effacerresume();
    void resumer();

    // ---- How a word ends ----
    // Settles the word as class c and keeps only its readings of that class.
    void reglerclasse(int c)
    {
        a_.classemot(i_) = c;
        filtrer();
    }
    void finir();
    void fixer(int c, int d)
    {
        a_.classemot(i_) = c;
        a_.codemot(i_) = d;
        finir();
    }
    void invariable(bool eteinvariable);
    void reconstruire(int c, int base, int premier, int dernier, int formes);
    // The four forms of a participle give the noun or adjective codes of
    // the same gender and number; the six adjective codes the noun codes.
    void nomdeparticipe() { reconstruire(classe::nom, code::ms, code::participedebut, code::participefin, 4); }
    void adjectifdeparticipe()
    {
        reconstruire(classe::adjectif, code::adjms, code::participedebut, code::participefin, 4);
    }
    void nomdadjectif() { reconstruire(classe::nom, code::ms, code::adjms, code::adjpl, 6); }
    void laisserindecis();
    void filtrer();
    void finexamen();
    // The word settled as its verb, nominal or adjective reading.
    void verbe();
    void nom();
    void adjectif() { reglerclasse(classeadjectif); }

    // Word k becomes a determiner of code d (its readings that one pair when
    // asked).
    void fairedeterminant(int k, int d, bool aveclectures)
    {
        a_.classemot(k) = classe::determinant;
        a_.codemot(k) = d;
        if (aveclectures)
            a_.lecturesessai(k) = paire(classe::determinant, d);
    }
    void determinantavant();

    // ---- Unsettled words ----
    void choisirlecture();
    // With a verb reading.
    void motaverbe();
    void garderclasserelue();
    void participepasse();
    void pronomouverbe();
    void verbeapresmotavant();
    void articleoupronomavant();
    void verbeapresnegationoupronom();
    void participeounom();
    void nomadjectifouverbe();
    void verbeouadjectifdeparticipe();
    void adjectifdeparticipeapresnom();
    void verbesansparticipe();
    void verbeparmotavant();
    void choisirnomouverbe();
    void nomouverbesansdeterminant(bool verbesuit);
    bool nomouadjectifparmotsavant();
    void participepresent();
    bool determinantconfirme();
    void adjectifouverbe();
    void adjectifoudevenirnom();
    void adjectifdeuxavantdevientnom();
    void adjectifdevientnom(int k, int classek, int codek, int classeavantk);
    // Without a verb reading.
    void motsansverbe();
    void prepositionouadjectif();
    void determinantouadjectif();
    void determinantoupronom();
    void determinantouque(bool verbesuit);
    bool nomentredeterminantetarticle();
    bool nomapresinfinitifregi();
    void nomsansverbe();
    void nomouinvariable();
    void determinantdevantverbe(bool direct);
    void determinantdevantnom();
    void nomouadjectif();
    // ---- Settled words ----
    void revoirmotregle();
    void choisirnombre();
    void verbeacodenominal(int c);
    void nomouadjectifdeverbe(int c);
    void participepresentoufaute(int c);
    // ---- The second look at an adjective ----
    void revoiradjectif();
    void adjectifounom();
    void adjectifparmotseloignes();
};

// ---- How a word ends --------------------------------------------------------

// The word keeps one reading, its class and code, marked when its readings
// were rewritten; a word not always wrong has it as its dictionary readings
// too.
void Departage::finir()
{
    Texte l = paire(a_.classemot(i_), a_.codemot(i_));
    if (lecturesmodifiees)
        l += static_cast<char>(repere::modifiee);
    a_.lecturesessai(i_) = l;
    if (a_.classemot(i_) < classe::toujoursfaux)
        a_.lecturesmot(i_) = l;
}

// Rebuilds the word as class c from its readings whose code lies from
// premier to dernier: the codes run through `formes` forms in turn, and
// each gives the code base + its form, so that the gender and number of a
// participle or an adjective carry over to the new class. The others are
// dropped and the readings are marked as rebuilt.
void Departage::reconstruire(int c, int base, int premier, int dernier, int formes)
{
    a_.classemot(i_) = c;
    const Texte ancien = a_.lecturesessai(i_);
    Texte nouveau;
    for (size_t k = 0; k + 1 < ancien.size(); k += 2) {
        int d = static_cast<unsigned char>(ancien[k + 1]);
        if (d >= premier && d <= dernier) {
            int x = base + (d - premier) % formes;
            nouveau += paire(c, x);
            a_.codemot(i_) = x;
        }
    }
    nouveau += static_cast<char>(repere::reconstruite);
    a_.lecturesessai(i_) = nouveau;
    if (lecturesmodifiees)
        a_.lecturesmot(i_) = nouveau;
}

// The invariable word; "été" keeps its own invariable code when asked.
void Departage::invariable(bool eteinvariable)
{
    fixer(classe::invariable, (eteinvariable && lectureinvariable == code::ete) ? code::ete : code::invariable);
}

// Leaves the word undecided: the word examination tries its readings in
// turn.
void Departage::laisserindecis()
{
    a_.classemot(i_) = classe::indecise;
    finexamen();
}

// Keeps only the readings of the word's class. A verb settled after a
// finite form of "être" or "avoir" (adverbs between; "a", "ont", "sont",
// "c'est" and the other special words too) keeps only its participle
// readings, and is then no longer marked as a likely participle.
void Departage::filtrer()
{
    const int c = classe(i_);
    bool participeseul = false;
    if (c > classe::pronom && codeparticipe) {
        int k = i_ - 1;
        while (k > 0 && classe(k) == classe::invariable)
            --k;
        if (classe(k) > classe::pronom && (code(k) > code::nombre || entre(code(k), code::etreje, code::avoirils))) {
            indiceparticipe = false;
            participeseul = true;
        }
    }
    const Texte ancien = a_.lecturesessai(i_);
    Texte garde;
    for (size_t k = 0; k + 1 < ancien.size(); k += 2) {
        int cl = static_cast<unsigned char>(ancien[k]);
        int d = static_cast<unsigned char>(ancien[k + 1]);
        if (cl == c && (!participeseul || estparticipe(d)))
            garde += ancien.substr(k, 2);
    }
    a_.lecturesessai(i_) = garde;
    if (!garde.empty()) {
        a_.codemot(i_) = static_cast<unsigned char>(garde.back());
        if (lecturesmodifiees)
            a_.lecturesmot(i_) = garde;
    }
    if (c == classe::nom)
        return choisirnombre();
    finexamen();
}

// The end of a word: an adjective without a finite verb reading gets its
// second look once; a likely participle is marked so unless "être" or
// "avoir" stands before it.
void Departage::finexamen()
{
    const bool sansverbe = codeverbe == 0 || codeverbe > code::conjuguefin;
    if (premierexamen && sansverbe && estadjectival(classe(i_)))
        return revoiradjectif();
    if (indiceparticipe && motavantmin != Analyse::auxiliaireetre && motavantmin != Analyse::auxiliaireavoir)
        a_.lecturesessai(i_) += static_cast<char>(repere::participe);
}

// The verb: "sommes" is "être" unless "tu" stands next to it (past "ne" or
// a hyphen), and may be a participle unless a noun-group word or a hyphen
// stands around it.
void Departage::verbe()
{
    if (motmin == "sommes") {
        lecturesmodifiees = true;
        int pp = codeavant == code::ne ? code(i_ - 2) : codeavant;
        int ss = codeapres == code::traitdunion ? code(i_ + 2) : codeapres;
        classeverbe = (pp == code::tu || ss == code::tu) ? classe::verbe : classe::etre;
        if (!(classeavant > classe::invariable || codeapres == code::traitdunion)) {
            const Texte& l = a_.lecturesessai(i_);
            for (size_t k = 0; k + 1 < l.size(); k += 2)
                if (static_cast<unsigned char>(l[k + 1]) < code::infinitifer)
                    indiceparticipe = true;
        }
    }
    reglerclasse(classeverbe);
}

// The noun: the word's nominal reading, or a noun rebuilt from its
// participle readings when it has none.
void Departage::nom()
{
    if (codenom)
        return reglerclasse(classenom);
    nomdeparticipe();
}

// An object pronoun "le", "la", "l'", "les" before the word is the
// determiner, unless "nous", "vous", "en", "me", "te" or "se" stands before
// it ("il nous les donne").
void Departage::determinantavant()
{
    const int k2 = i_ < 3 ? 0 : code(i_ - 2);
    if (estobjet(codeavant) && (k2 < code::nous || k2 > code::se || k2 == code::ils || k2 == code::elles)) {
        fairedeterminant(i_ - 1, codeavant + code::decalageobjet, false);
        codeavant += code::decalageobjet;
        classeavant = classe::determinant;
    }
}

// ---- The summary of the readings --------------------------------------------

void Departage::effacerresume()
{
    lecturepreposition = lecturedeterminant = lectureinvariable = lecturesansclasse = lecturepronom = 0;
    lecturenompropre = false;
    classenom = codenom = classeadjectif = codeadjectif = classeverbe = codeverbe = codeparticipe = 0;
}

// Sums up the word's readings, pair by pair from the first. A verb reading
// with a noun code counts as a noun reading, one with an adjective code as
// an adjective reading.
void Departage::resumer()
{
    effacerresume();
    const Texte& l = a_.lecturesessai(i_);
    for (size_t k = 0; k + 1 < l.size(); k += 2) {
        int c = static_cast<unsigned char>(l[k]);
        int d = static_cast<unsigned char>(l[k + 1]);
        if (estverbe(c)) {
            if (estgenrenombre(d))
                c = classe::nom;
            else if (estgenrenombreadjectif(d))
                c = classe::adjectif;
        }
        switch (c) {
        case classe::aucune: lecturesansclasse = d; break;
        case classe::preposition: lecturepreposition = d; break;
        case classe::determinant: lecturedeterminant = d; break;
        case classe::invariable: lectureinvariable = d; break;
        case classe::nompropre: lecturenompropre = true; break;
        case classe::pronom: lecturepronom = d; break;
        case classe::nom: case classe::quantite: case classe::noncomptable: case classe::pronomnominal:
            // The first nominal class, unless a noun is followed by another
            // nominal class.
            if (classenom == 0 || (classenom == classe::nom && c >= classe::quantite))
                classenom = c;
            codenom = d;
            break;
        case classe::participe: case classe::adjectif:
            classeadjectif = c;
            codeadjectif = d;
            break;
        case classe::verbe: case classe::etre:
            classeverbe = c;
            codeverbe = d;
            if (estparticipe(d))
                codeparticipe = d;
            break;
        default:
            // Readings of words always wrong settle nothing here.
            break;
        }
    }
}

// ---- Unsettled words --------------------------------------------------------

void Departage::examiner(int i)
{
    i_ = i;
    premierexamen = true;
    lecturesmodifiees = indiceparticipe = verberegle = pronomapretrait = false;
    effacerresume();
    indexavant = i - 1;
    classedeuxavant = 0;
    classeavant = classe(i - 1);
    codeavant = code(i - 1);
    classeapres = classe(i + 1);
    codeapres = code(i + 1);
    motmin = a_.motmin(i);
    motavantmin = a_.motmin(i - 1);
    motapresmin = a_.motmin(i + 1);
    if (classe(i) <= classe::etre)
        return revoirmotregle();
    if (classe(i) == classe::toujoursfaux)
        return; // every reading is always wrong: left for the examination
    choisirlecture();
}

// An unsettled word: a capitalised word that may be a proper noun is one;
// the others are read by whether they have a verb reading.
void Departage::choisirlecture()
{
    resumer();
    if (lecturenompropre && caractere(a_.motsligne(i_), 1) < '[') {
        lecturesmodifiees = true;
        return reglerclasse(classe::nompropre);
    }
    if (codeverbe != 0)
        return motaverbe();
    motsansverbe();
}

// A word with a verb reading: the word the rules reread keeps the class
// they gave it; a present participle is a gerund, a noun or an adjective;
// "suis" is "être"; a past participle and the other verb readings have their
// own tests.
void Departage::motaverbe()
{
    if (i_ == a_.dernierrelu)
        return garderclasserelue();
    if (codeverbe == code::participepresent)
        return participepresent();
    if (codeparticipe) {
        if (lectureinvariable && classeapres == classe::aucune)
            return invariable(false);
        return participepasse();
    }
    // "très lasse", "si las", "trop lourde": after an adverb of degree the
    // word is the adjective, never a finite verb.
    if (codeadjectif && i_ > 1 &&
        (motavantmin == "tr\xE8s" || motavantmin == "trop" || motavantmin == "assez" || motavantmin == "si" ||
         motavantmin == "aussi")) {
        lecturesmodifiees = true;
        return adjectif();
    }
    // "quelque chose" is the indefinite pronoun, masculine ("ce quelque
    // chose"), never a verb.
    if (motmin == "chose" && motavantmin == "quelque") {
        lecturesmodifiees = true;
        return fixer(classe::pronomnominal, code::ms);
    }
    if (motmin == "suis") {
        // Before a hyphen and any pronoun but "je", "suis" gives an order
        // ("suis-moi", "suis-les"): it is "suivre".
        const bool ordre = codeapres == code::traitdunion && a_.motmin(i_ + 2) != "je";
        classeverbe = ordre ? classe::verbe : classe::etre;
        lecturesmodifiees = true;
        return verbe();
    }
    verbesansparticipe();
}

// The word that the rules read again as another class keeps that class,
// with the readings they left it.
void Departage::garderclasserelue()
{
    a_.classemot(i_) = a_.classerelue;
    a_.lecturesessai(i_) = a_.lecturesmot(i_);
    filtrer();
}

// A word with a past participle reading (or a settled verb with one):
// "plus" is a quantity word before "de" and invariable otherwise; the others
// go on to the pronoun and word-before tests.
void Departage::participepasse()
{
    if (motmin == "plus") {
        if (codeapres == code::de)
            return fixer(classe::quantite, code::mp);
        return invariable(false);
    }
    pronomouverbe();
}

// A word that may be a personal pronoun ("lui", also a participle) is the
// pronoun, except in the middle of a sentence after "t'es", "t'est",
// "s'est" or "c'est" (adverbs between), where it is the verb, when the word
// after is no pronoun, verb or "ne" and the word before opens no clause and
// is no hyphen.
void Departage::pronomouverbe()
{
    if (lecturepronom) {
        if (!(classeapres > classe::adjectif || codeapres == code::ne || codeavant == code::ouvreproposition ||
              codeavant == code::traitdunion || i_ < 3)) {
            int k = i_ - 1;
            bool passe = false;
            while (k > 0 && adverbe(k)) {
                --k;
                passe = true;
            }
            int d = code(k);
            if (k > (passe ? 2 : 1) &&
                (d == code::elidees || d == code::elideest || d == code::sest || d == code::cest))
                return verbe();
        }
        return reglerclasse(classe::pronom);
    }
    verbeapresmotavant();
}

// The verb reading against the word before, found past adverbs: after a
// clause opener, "et", "t-il", "t-elle", "mais", "ou", "où", after "fort"
// or "haut", or as the first word before "que", the word is the verb. After a personal pronoun joined by a hyphen the
// participle tests decide; otherwise an object pronoun before may be read
// as the determiner and the article tests follow.
void Departage::verbeapresmotavant()
{
    indexavant = i_ - 1;
    while (indexavant > 0 && adverbe(indexavant))
        --indexavant;
    classeavant = classe(indexavant);
    codeavant = code(indexavant);
    if (codeavant > code::ne || codeavant == code::mais || codeavant == code::ou || codeavant == code::ouaccent ||
        i_ == motapresforthaut || (codeapres == code::que && i_ == 1)) {
        lecturesmodifiees = true;
        return verbe();
    }
    if (classeavant == classe::pronom && indexavant > 2 && code(indexavant - 1) == code::traitdunion)
        return nomadjectifouverbe();
    if (!verberegle)
        determinantavant();
    articleoupronomavant();
}

// "le", "la", "les" before the word: the article, and the word a noun, when
// a verb or a preposition, determiner or invariable word other than "ne"
// stands before them; after any other word, "les" and "la" already settled
// are the object pronoun and the word is the verb. After an adjective the
// word is also a noun when it has a noun reading.
void Departage::articleoupronomavant()
{
    bool articleattendu = false;
    const bool commenceparl = caractere(a_.motmin(indexavant), 1) == 'l';
    if (indexavant > 1) {
        bool tester = true;
        if (commenceparl && (codeavant == code::les || codeavant == code::la)) {
            int k = indexavant;
            while (k < taillemots - 1 &&
                   ((classe(k) == classe::invariable && code(k) != code::ouvreproposition && code(k) != code::ete) ||
                    a_.motmin(k) == "pas"))
                ++k;
            tester = classe(k) < classe::verbe;
        }
        if (tester) {
            int cm = classe(indexavant - 1);
            // "qui les fait rire": "qui" is a subject, and the object
            // pronoun and its verb follow it.
            const bool apresqui = code(indexavant - 1) == code::qui;
            if (cm > classe::pronom || (cm < classe::nom && code(indexavant - 1) != code::ne && !apresqui)) {
                articleattendu = true;
            } else if (commenceparl && (codeavant == code::les || codeavant == code::la)) {
                // The object pronoun of its own form ("les" stays plural).
                const int objet = codeavant == code::les ? code::objetles : code::objetla;
                a_.classemot(indexavant) = classe::pronom;
                a_.codemot(indexavant) = objet;
                a_.lecturesessai(indexavant) = paire(classe::pronom, objet);
                return verbe();
            }
        }
    }
    // "les", "la" and the words of their codes count as the object pronoun
    // they stand for.
    if (codeavant == code::les || codeavant == code::la)
        codeavant = objetdudeterminant(codeavant, motavantmin);
    if (articleattendu && commenceparl && objetdevantinfinitif(indexavant, codeavant))
        return verbe();
    if (articleattendu && estobjet(codeavant)) {
        fairedeterminant(indexavant, codeavant + code::decalageobjet, true);
        classeavant = classe::determinant;
    }
    // After a determiner, unless it is one of the special words from "son"
    // to "c'est" and no article was expected.
    if ((classeavant == classe::adjectif && codenom) ||
        (classeavant == classe::determinant && (codeavant > code::cest || codeavant < code::son || articleattendu)))
        return nom();
    verbeapresnegationoupronom();
}

// A participle after "ne" or a personal pronoun is the verb (likely the
// participle, except after "nous", "vous", "ils", "elles" and the object
// pronouns); so is one before a hyphen or after a singular proper noun.
// "venu", "vu" and the other participles go on to the noun tests.
void Departage::verbeapresnegationoupronom()
{
    Texte cinq = finde(motmin, 5);
    if (cinq.find("enu") != Texte::npos || cinq.find("vu") != Texte::npos) {
        a_.ponctuationfinale = 0;
        return participeounom();
    }
    bool probable = false;
    if (codeavant == code::ne || classeavant == classe::pronom) {
        lecturesmodifiees = true;
        if (codeavant <= code::elle || entre(codeavant, code::detmp, code::ne))
            indiceparticipe = true;
        probable = true;
    } else if (codeapres == code::traitdunion || (classeavant == classe::nompropre && codeavant <= code::fs)) {
        probable = true;
    }
    if (!probable)
        return participeounom();
    // A participle that cannot be mistaken for another verb form is likely
    // the participle.
    if (code(i_) > code::participeconfondablefin || codeparticipe > code::participeconfondablefin)
        indiceparticipe = true;
    verbe();
}

// A participle not after a nominal word (nor an adjective, the word having
// no noun reading) gains noun readings of its gender and number; after "de"
// following a quantity word it is the noun ("beaucoup de reçus"), otherwise
// the word before and the one before it decide.
void Departage::participeounom()
{
    if (verberegle || estnominal(classeavant) || (estadjectival(classeavant) && codenom == 0))
        return verbe();
    const Texte essai = a_.lecturesessai(i_);
    for (size_t k = 0; k + 1 < essai.size(); k += 2) {
        int d = static_cast<unsigned char>(essai[k + 1]);
        a_.lecturesmot(i_) += paire(classe::nom, code::ms + formeparticipe(d));
    }
    if (i_ == a_.dernierrelu)
        return garderclasserelue();
    if (i_ > 2 && codeavant == code::de && classe(i_ - 2) == classe::quantite) {
        lecturesmodifiees = true;
        return nom();
    }
    nomadjectifouverbe();
}

// A participle read by the word before and the one before it: the verb
// after a verb, after a determiner that follows a pronoun, or when it is a
// settled verb; the verb also after "de", "à", "dans", "sans", "pour",
// unless it has a noun reading and a participle that cannot be taken for
// another form. Otherwise the noun after a possessive ("mes", "ta") that
// follows a preposition, and after "ces", "ses", "s'est", "c'est" that
// follow a preposition or a determiner; the adjective tests after the other
// words; the verb in the remaining cases.
void Departage::nomadjectifouverbe()
{
    const int M = indexavant < 2 ? 0 : classe(indexavant - 1);
    if (verberegle || estverbe(classeavant) || (M == classe::pronom && classeavant == classe::determinant)) {
        lecturesmodifiees = true;
        return verbe();
    }
    const Texte t = finde(a_.motmin(indexavant), 3);
    if ((codenom && codeparticipe >= code::avecetre) ||
        (codeavant != code::de && codeavant != code::aaccent &&
         ((t != "ans" && t != "our") || classeavant != classe::preposition))) {
        if (codeavant == code::les || codeavant == code::la || codeavant == code::mes) {
            if (M == classe::preposition && t != "les" && t != "la") {
                lecturesmodifiees = true;
                return nom();
            }
        } else if (!entre(codeavant, code::ces, code::cest)) {
            if (classeavant < classe::invariable)
                return adjectifdeparticipeapresnom();
            return verbeouadjectifdeparticipe();
        } else if (M == classe::preposition || M == classe::determinant) {
            return nom();
        }
    }
    verbe();
}

// A participle that may be a verb of the third person singular ("dit",
// "fait") stays the verb; the others go on to the adjective test.
void Departage::verbeouadjectifdeparticipe()
{
    if (offre(i_, code::verbeil))
        return verbe();
    adjectifdeparticipeapresnom();
}

// A participle after a nominal word is rebuilt as an adjective ("une porte
// fermée"). Otherwise, an object pronoun before it read as the determiner,
// it is the noun after a determiner, a preposition or an adjective or
// before an adjective, and the verb elsewhere.
void Departage::adjectifdeparticipeapresnom()
{
    if (!estnominal(classeavant)) {
        determinantavant();
        if (classeavant == classe::determinant || classeavant == classe::preposition || estadjectival(classeavant) ||
            estadjectival(classeapres))
            return nom();
        return verbe();
    }
    lecturesmodifiees = true;
    adjectifdeparticipe();
}

// A noun, verb or adjective between a determiner and a contracted article
// ("du", "des", "au", "aux") is the noun of a noun group ("que la porte du
// garage", "les jouets des enfants"), unless the determiner may be an
// object pronoun after its subject, "ne" or a coordinating word ("je la
// porte au grenier", "le chat la porte dans sa gueule", "qui les mange au
// goûter", "il prend le sac et le porte au grenier").
bool Departage::nomentredeterminantetarticle()
{
    if (classeavant != classe::determinant || codenom == 0 || i_ < 2 ||
        (motapresmin != "du" && motapresmin != "des" && motapresmin != "au" && motapresmin != "aux"))
        return false;
    if (i_ == 2)
        return true;
    const int c2 = classe(i_ - 2), k2 = code(i_ - 2);
    return !(k2 == code::ne || k2 == code::et || k2 == code::ou || k2 == code::mais || groupenominal(c2) ||
             c2 == classe::pronom);
}

// A verb reading without a participle: a noun when its nominal reading is
// a nominal pronoun (not after "ne", "il", "elle"), and for "avoir" and "être"
// after a determiner or an adjective (the verb otherwise); before a hyphen,
// the verb when a pronoun follows it, else undecided. With an adjective
// reading, an infinitive in "-er" after "être" is the adjective, a word
// between a determiner and a contracted article the noun, and the
// word is the verb before "t-il" or a possible determiner, after "ne", a
// proper noun or a pronoun. With a noun reading, the verb after a clause
// opener when it has a "tu" form and no pronoun or hyphen follows, or after
// a verb, a preposition or an invariable word. The other cases by the word
// before.
void Departage::verbesansparticipe()
{
    if (classenom == classe::pronomnominal && codeavant != code::ne && codeavant != code::il &&
        codeavant != code::elle) {
        lecturesmodifiees = true;
        return nom();
    }
    if (motmin == "avoir" || motmin == Analyse::auxiliaireetre) {
        lecturesmodifiees = true;
        // "après l'avoir laissée", "pour l'avoir cassée": before a
        // participle, "avoir" is the auxiliary and "l'" its object.
        if (motmin == "avoir") {
            int j = i_ + 1;
            while (j <= a_.nombremots && classe(j) == classe::invariable && code(j) == code::invariable)
                ++j;
            const Texte& l = a_.lecturesmot(j);
            for (size_t k = 0; j <= a_.nombremots && k + 1 < l.size(); k += 2)
                if (static_cast<unsigned char>(l[k]) >= classe::verbe &&
                    estparticipe(static_cast<unsigned char>(l[k + 1])))
                    return verbe();
        }
        if (classeavant == classe::determinant || classeavant == classe::adjectif || estobjet(codeavant))
            return nom();
        return verbe();
    }
    if (codeapres == code::traitdunion) {
        lecturesmodifiees = true;
        // "ce livre-ci", "cette porte-là": the noun that a demonstrative
        // points at.
        const Texte apres = a_.motmin(i_ + 2);
        const Texte avant = a_.motmin(i_ - 1);
        if (codenom && (apres == "ci" || apres == "l\xE0") &&
            (avant == "ce" || avant == "cet" || avant == "cette" || avant == "ces"))
            return nom();
        if (offre(i_ + 2, classe::pronom))
            return verbe();
        return laisserindecis();
    }
    if (codeadjectif) {
        if (classeavant == classe::etre && codeverbe == code::infinitifer)
            return adjectif();
        if (nomentredeterminantetarticle()) {
            lecturesmodifiees = true;
            return nom();
        }
        if (estpronomtrait(codeapres) || codeapres == code::traitdunion || codeavant == code::ne ||
            classeavant == classe::nompropre || classeavant == classe::pronom ||
            a_.lecturesessai(i_ + 1).find(static_cast<char>(classe::determinant)) != Texte::npos)
            return reglerclasse(classeverbe);
    }
    if (codenom == 0)
        return verbeparmotavant();
    // After a preposition a verb stands only as an infinitive: a word that
    // may be a noun and has no infinitive reading is the noun ("pas de
    // palette", "la salle de classe", "sans nombre"), also past an adjective
    // that follows "de" ("de nouveaux types").
    if ((classeavant == classe::preposition || codeavant == code::de ||
         (classeavant == classe::invariable && estpreposition(Texte(motavantmin))) ||
         (i_ >= 3 && code(i_ - 2) == code::de && lectureadjectivale(i_ - 1) && adjectifdumemenombre(i_ - 1))) &&
        !lectureinfinitive()) {
        lecturesmodifiees = true;
        return nom();
    }
    if (codeavant == code::ouvreproposition && classeapres != classe::pronom && codeapres != code::traitdunion &&
        a_.lecturesessai(i_).find(static_cast<char>(code::verbetu)) != Texte::npos)
        return reglerclasse(classeverbe);
    // An adverb of degree goes before an adjective, never before a
    // conjugated verb: "des armures très lourdes" ("lourdes" is also a form
    // of "lourder").
    if (codeadjectif && classeavant == classe::invariable && adverbededegre(motavantmin)) {
        lecturesmodifiees = true;
        return adjectif();
    }
    // After a word still undecided between a noun and an adjective, a
    // noun of the adjective's gender and number is the noun: "Bonne nuit",
    // "Bonne route".
    if (classeavant == classe::indecise && i_ >= 2) {
        const Texte& l = a_.lecturesessai(i_ - 1);
        bool nominaux = !l.empty(), accord = false;
        for (size_t k = 0; k + 1 < l.size(); k += 2) {
            const int cl = static_cast<unsigned char>(l[k]), co = static_cast<unsigned char>(l[k + 1]);
            if (!estnominal(cl) && !estadjectival(cl))
                nominaux = false;
            if (estadjectival(cl) && co - code::decalageadjectif == codenom)
                accord = true;
        }
        if (nominaux && accord) {
            lecturesmodifiees = true;
            return nom();
        }
    }
    if (nomapresinfinitifregi()) {
        lecturesmodifiees = true;
        return nom();
    }
    if (classeavant > classe::pronom || (classeavant == classe::invariable && codeavant != code::ne) ||
        classeavant == classe::preposition) {
        lecturesmodifiees = true;
        return verbe();
    }
    verbeparmotavant();
}

// The verb after "mais", "ou", a clause opener or "et"; after "ne" or "où",
// as the first word when it may not be invariable, and an infinitive after
// a verb, a pronoun, a preposition or an invariable word. After a personal
// pronoun the word is the verb unless the pronoun is "le", "la", "l'",
// "les" (which may be the article) or is joined by a hyphen; the other
// cases go to the noun-or-verb choice.
void Departage::verbeparmotavant()
{
    if (codeavant == code::mais || codeavant == code::ou || codeavant == code::ouvreproposition ||
        codeavant == code::et)
        return verbe();
    if ((classeavant == classe::aucune && lectureinvariable == 0) || codeavant == code::ne ||
        codeavant == code::ouaccent ||
        ((classeavant > classe::adjectif || classeavant == classe::preposition || classeavant == classe::invariable) &&
         estinfinitif(codeverbe))) {
        lecturesmodifiees = true;
        return verbe();
    }
    if (classeavant != classe::pronom || estobjet(codeavant))
        return choisirnomouverbe();
    if (code(i_ - 2) == code::traitdunion) {
        pronomapretrait = true;
        return choisirnomouverbe();
    }
    lecturesmodifiees = true;
    verbe();
}

// A word that may be a noun or a verb. An object pronoun before it is read
// as the determiner after a verb, after a preposition, determiner or
// invariable word other than "ne", or as the first word. After a
// preposition and a determiner the word is the noun; after another
// determiner it stays undecided, or is the verb when the determiner is
// found to be an object pronoun.
// Without a determiner the words around decide. A word without a noun
// reading goes to the adjective-or-verb tests.
void Departage::choisirnomouverbe()
{
    classedeuxavant = i_ < 3 ? -1 : classe(i_ - 2);
    const int codedeuxavant = i_ < 3 ? 0 : code(i_ - 2);
    if (caractere(motavantmin, 1) == 'l') {
        const int objet = objetdudeterminant(codeavant, motavantmin);
        if (objet && objetdevantinfinitif(i_ - 1, objet))
            return verbe();
    }
    if (estobjet(codeavant) &&
        (classedeuxavant > classe::pronom || i_ == 2 ||
         (classedeuxavant >= 0 && classedeuxavant < classe::nom && codedeuxavant != code::ne))) {
        fairedeterminant(i_ - 1, codeavant + code::decalageobjet, false);
        codeavant = codeavant + code::decalageobjet;
        classeavant = classe::determinant;
    }
    if (codenom) {
        if (classeavant == classe::determinant) {
            if (classedeuxavant == classe::preposition)
                return reglerclasse(classenom);
            // "le", "la", "les" that stay determiners leave the word
            // undecided; read as object pronouns, the word is a verb.
            if (determinantconfirme()) {
                lecturesmodifiees = true;
                // "Il ferme les porte": two conjugated verbs do not follow
                // each other with one subject, so after a conjugated verb
                // the determiner is the article and the word its noun.
                if (i_ >= 3 && estverbe(classe(i_ - 2)) && estconjugue(code(i_ - 2)) && !lectureinfinitive() &&
                    !codeparticipe)
                    return nom();
                return laisserindecis();
            }
            return adjectifdeuxavantdevientnom();
        }
        // "une petite chapelle", "les grands murs": after a determiner and
        // an adjective that stands before its noun, the word is that noun.
        if (classeavant == classe::adjectif && classedeuxavant == classe::determinant &&
            adjectifantepose(motavantmin)) {
            lecturesmodifiees = true;
            return nom();
        }
        return nomouverbesansdeterminant(verbeapres());
    }
    adjectifouverbe();
}

// A finite verb cannot follow an infinitive that a verb or an object
// pronoun governs ("lui porter secours", "veut tenir compte"): it would
// have no subject of its own. The word is the noun. An infinitive opening
// the sentence or after a preposition may be a subject ("Voyager forme la
// jeunesse", "le fait de voyager forme"), so only these two are taken.
bool Departage::nomapresinfinitifregi()
{
    if (!codenom || !estconjugue(codeverbe) || codeparticipe || lectureinfinitive() || i_ < 3)
        return false;
    if (!estverbe(classeavant) || !estinfinitif(codeavant))
        return false;
    const int k = i_ - 2;
    return (estverbe(classe(k)) && estformefinie(code(k))) || classe(k) == classe::pronom;
}

// A noun or verb without a determiner before it: the verb for "sommes" and
// after "en" following a pronoun; undecided when a verb may follow, after a
// verb, a preposition or a pronoun joined by a hyphen, before "ne", an
// adjective or a verb, or with a hyphen just before the word; the verb
// after a nominal word (or an adjective following one); the other cases by
// the words around.
void Departage::nomouverbesansdeterminant(bool verbesuit)
{
    if ((motmin == "sommes" && classeavant != classe::determinant) ||
        (classeavant == classe::preposition && motavantmin == "en" && classe(i_ - 2) == classe::pronom)) {
        lecturesmodifiees = true;
        return verbe();
    }
    if (verbesuit || classeavant > classe::pronom || codeapres == code::ne || classeavant == classe::preposition ||
        pronomapretrait || estadjectival(classeapres) || estverbe(classeapres)) {
        lecturesmodifiees = true;
        return laisserindecis();
    }
    const int c = a_.colonnemot(i_);
    if (c >= 4) {
        std::string_view ligne = a_.ligne(a_.lignemot(i_));
        for (int col = c - 3; col <= c - 1; ++col)
            if (caractere(ligne, col) == '-') {
                lecturesmodifiees = true;
                return laisserindecis();
            }
    }
    if ((estnominal(classeavant) && codeadjectif == 0) || (estnominal(classedeuxavant) && estadjectival(classeavant))) {
        lecturesmodifiees = true;
        return verbe();
    }
    if ((classeavant == classe::aucune && (estadjectival(classeapres) || estparticipe(codeapres))) ||
        estadjectival(classeavant) || (codeadjectif == 0 && classedeuxavant == classe::determinant) ||
        classedeuxavant == classe::invariable)
        return laisserindecis();
    if (classeavant == classe::pronom)
        return adjectifdeuxavantdevientnom();
    if (codeadjectif)
        return adjectifouverbe();
    verbe();
}

// Whether the words before let a present participle (or a settled verb with
// a noun or adjective code) be a noun or an adjective. Walks back past the
// determiners beginning with "l" (object pronouns met on the way become
// determiners): no after "en" or "ne", when a determiner follows and the
// word before is neither a determiner nor an adjective, or before an
// article that a noun-group word follows; otherwise no only after a
// pronoun (past the start), at the start, or after a nominal word when a
// determiner may follow. A determiner passed that is no longer the first
// word becomes the object pronoun "le" when the answer is no.
bool Departage::nomouadjectifparmotsavant()
{
    bool possible = false;
    int retenu = 0;
    const bool articleapres =
        groupenominal(classe(i_ + 2)) &&
        (motapresmin == "la" || motapresmin == "le" || motapresmin == "l'" || motapresmin == "les");
    // classeavant and codeavant stay those of the word before; the walk only
    // looks for the first word that is not a determiner beginning with "l".
    for (int k = i_ - 1; k >= 0; --k) {
        const int ck = code(k);
        if (a_.motmin(k) == "en" || ck == code::ne ||
            (classeapres == classe::determinant && classeavant != classe::determinant &&
             classeavant != classe::adjectif) ||
            articleapres) {
            possible = false;
            break;
        }
        if (estobjet(ck)) {
            fairedeterminant(k, ck + code::decalageobjet, false);
            if (k == i_ - 1) {
                classeavant = classe::determinant;
                codeavant = ck + code::decalageobjet;
            }
        }
        if (!(classe(k) == classe::determinant && caractere(a_.motmin(k), 1) == 'l')) {
            bool determinantapres = offre(i_ + 1, classe::determinant);
            possible = !((classeavant == classe::pronom && i_ > 2) || classeavant == classe::aucune ||
                         (motapresmin != "au" && motapresmin != "du" && estnominal(classeavant) && determinantapres));
            break;
        }
        retenu = k;
    }
    if (!possible && retenu > 1) {
        a_.classemot(retenu) = classe::pronom;
        a_.codemot(retenu) = code::objetle;
    }
    return possible;
}

// A present participle: the gerund ("en marchant") unless the words before
// make it a noun or an adjective. Then the noun after a determiner, a
// preposition, an adjective or before one ("un passant"); without an
// adjective reading, invariable, a preposition or the gerund; with one, the
// adjective after a verb "être" or a noun-group word ("une eau courante"),
// otherwise its noun reading is tried as above.
void Departage::participepresent()
{
    if (!nomouadjectifparmotsavant()) {
        a_.classemot(i_) = classeverbe;
        a_.codemot(i_) = code::participepresent;
        return finir();
    }
    for (int tour = 0; tour < 2; ++tour) {
        if (codenom > 1 && (classeavant == classe::determinant || estobjet(codeavant) ||
                            classeavant == classe::adjectif || estadjectival(classeapres) ||
                            classeavant == classe::preposition)) {
            // ("Le courant emportait": the preposition's reading goes, so
            // that the examination does not try it first.)
            Texte& l = a_.lecturesessai(i_);
            Texte garde;
            for (size_t k = 0; k + 1 < l.size(); k += 2)
                if (static_cast<unsigned char>(l[k]) != classe::preposition)
                    garde += l.substr(k, 2);
            if (!garde.empty())
                l = garde;
            a_.classemot(i_) = classe::nom;
            a_.codemot(i_) = code::ms;
            return;
        }
        if (codeadjectif == 0) {
            if (lectureinvariable)
                return invariable(false);
            if (lecturepreposition)
                return reglerclasse(classe::preposition);
            a_.classemot(i_) = classeverbe;
            a_.codemot(i_) = code::participepresent;
            return finir();
        }
        if (classeavant != classe::etre &&
            (!entre(classeavant, classe::invariable, classe::pronomnominal) || codeavant > code::de)) {
            codenom = codeadjectif - code::decalageadjectif;
            codeadjectif = 0;
            continue;
        }
        a_.classemot(i_) = classe::adjectif;
        a_.codemot(i_) = code::adjms;
        return;
    }
}

// Whether the determiner before the word stays one. "le", "l'", "la",
// "les", "leur" are the object pronoun (and are changed so) after "ne", a
// noun-group word or a subject pronoun, or, opening the sentence, before a
// hyphen or a pronoun. "tout", "toute", "tous", "toutes" are no determiner
// before a word of class 8 or below (a noun-group word, a preposition, a
// determiner, an invariable word) other than "de" and "ne".
bool Departage::determinantconfirme()
{
    const std::string_view t = motavantmin;
    int x = -1;
    if (t == "le" || t == "l'")
        x = codeavant - code::decalageobjet;
    else if (t == "les" || t == "leur")
        x = code::objetles;
    else if (t == "la")
        x = code::objetla;
    if (x < 0)
        return !(entre(codeavant, code::tout, code::toutes) && codeapres != code::de && codeapres != code::ne &&
                 classeapres <= classe::pronomnominal);
    int k2 = i_ > 2 ? code(i_ - 2) : 0;
    int c2 = i_ > 2 ? classe(i_ - 2) : 0;
    if ((i_ > 2 && (k2 == code::ne || groupenominal(c2) || entre(k2, code::je, code::elles))) ||
        (i_ <= 2 && (codeapres == code::traitdunion || classeapres == classe::pronom))) {
        a_.classemot(i_ - 1) = classe::pronom;
        a_.codemot(i_ - 1) = x;
        return false;
    }
    return true;
}

// A word without a noun reading, from the noun-or-verb choice. Without an
// adjective reading: a preposition, an invariable word or the verb. With
// one: the adjective after a pronoun with a hyphen, a hyphen, "demi", "au",
// "aux", a determiner not followed by a noun-group word, a preposition, or
// before a verb; an adjective before it may become a noun (then the word is
// the verb); the other cases by the words around.
void Departage::adjectifouverbe()
{
    if (codeadjectif == 0) {
        if (lecturepreposition && classeavant != classe::pronom && codeavant != code::ne)
            return fixer(classe::preposition, code::invariable);
        if (lectureinvariable && codeavant != code::que && codeavant != code::quel &&
            (classeavant < classe::nom || classeavant > classe::pronom || estnominal(classeapres) ||
             classeapres >= classe::toujoursfaux || motavantmin == "vice"))
            return invariable(false);
        return verbe();
    }
    if (pronomapretrait || codeavant == code::traitdunion || entre(codeavant, code::demims, code::aux) ||
        (classeavant == classe::determinant && !estnominal(classeapres)))
        return adjectif();
    if (classeavant == classe::aucune || classeapres == classe::invariable || classeapres == classe::pronom)
        return adjectifdevientnom(i_ - 1, classeavant, codeavant, classedeuxavant);
    if ((estadjectival(classeavant) && codeapres != code::ne && classeapres < classe::pronomnominal) ||
        classeavant == classe::pronom || codeavant == code::ne || codeapres == code::traitdunion) {
        lecturesmodifiees = true;
        return adjectifdevientnom(i_ - 1, classeavant, codeavant, classedeuxavant);
    }
    if (classeavant == classe::preposition || classeavant == classe::determinant || estverbe(classeapres)) {
        lecturesmodifiees = true;
        return adjectif();
    }
    if (verbeapres() || classeavant > classe::pronomnominal ||
        (classeavant == classe::invariable && codeavant < code::ne))
        return adjectif();
    // No determiner stands before the word here (that case was settled
    // above).
    adjectifoudevenirnom();
}

// The adjective, unless a determiner or an invariable word follows: then an
// adjective before the word may become a noun and the word is the verb.
void Departage::adjectifoudevenirnom()
{
    if (classeapres != classe::determinant && classeapres != classe::invariable)
        return adjectif();
    adjectifdevientnom(i_ - 1, classeavant, codeavant, classedeuxavant);
}

// The same on the word two before: when that word is an adjective after a
// determiner or a nominal word, it becomes the noun ("les petits le
// mangent"), as `adjectifoudevenirnom` does with the word before; the word
// is the verb.
void Departage::adjectifdeuxavantdevientnom()
{
    if (i_ < 3)
        return verbe();
    int k = i_ - 2;
    int classek = classe(k);
    int classeavantk = i_ < 4 ? 0 : classe(i_ - 3);
    adjectifdevientnom(k, classek, code(k), classeavantk);
}

// Word k, an adjective (with an adjective code) after a determiner or a
// nominal word, becomes a noun of the same gender and number ("un
// malade"); the word settled is then the verb. A word with another code is
// left as it is.
void Departage::adjectifdevientnom(int k, int classek, int codek, int classeavantk)
{
    if (estadjectival(classek) && (classeavantk == classe::determinant || estnominal(classeavantk)) &&
        estgenrenombreadjectif(codek) && k >= 1) {
        a_.classemot(k) = classe::nom;
        a_.codemot(k) = codek - code::decalageadjectif;
        a_.lecturesessai(k) = paire(classe::nom, codek - code::decalageadjectif);
    }
    verbe();
}

// ---- Words without a verb reading -------------------------------------------

// A word without a verb reading: with a noun reading, the preposition by
// the words around (before a determiner, a pronoun or a participle, after
// a pronoun, a verb or an invariable word; "sous" is invariable before a
// noun-group word), otherwise the noun tests;
// with an adjective reading, the determiner, preposition or adjective
// tests; with a determiner reading, the determiner tests. Otherwise a word
// that may be a personal pronoun ("en") is the pronoun only before a verb or
// a hyphen ("j'en veux", "va-t'en"); before a noun it is the preposition:
// "ils tombent en automne".
void Departage::motsansverbe()
{
    // "ne fût même pas soupçonnée": "pas" or "point" a few words after "ne"
    // is the second part of the negation, not the noun.
    if ((motmin == "pas" || motmin == "point") && codenom) {
        for (int k = i_ - 1; k >= 1 && k >= i_ - 4; --k) {
            if (code(k) == code::ne) {
                // "même" before it is the adverb too ("ne fut même pas
                // soupçonnée"), not a determiner of what follows.
                if (code(i_ - 1) == code::meme && classe(i_ - 1) == classe::determinant) {
                    a_.classemot(i_ - 1) = classe::invariable;
                    a_.codemot(i_ - 1) = code::invariable;
                    a_.lecturesessai(i_ - 1) = paire(classe::invariable, code::invariable);
                }
                lecturesmodifiees = true;
                return invariable(false);
            }
            // "un pas": after its determiner, the noun ("même" read as one
            // is the adverb here).
            if (estnominal(classe(k)) || (k == i_ - 1 && classe(k) == classe::determinant && code(k) != code::meme))
                break;
        }
    }
    if (codenom) {
        if (lecturepreposition) {
            if (motmin == "sous" && entre(classeapres, classe::nom, classe::etre) && classeapres != classe::pronom)
                return invariable(true);
            if (classeapres > classe::etre || classeavant > classe::adjectif || estparticipe(codeapres) ||
                (classeavant == classe::invariable && codeavant != code::ne) ||
                (classeapres == classe::preposition && codeapres != code::de) || classeapres == classe::determinant ||
                classeapres == classe::nompropre || classeapres == classe::pronomnominal ||
                classeapres == classe::pronom ||
                // "deux avant de partir": before "de" and an infinitive,
                // unless a preposition comes first ("à moins d'être").
                (codeapres == code::de && classeavant != classe::preposition && i_ + 2 < taillemots &&
                 lectureinfinitive(i_ + 2)))
                return reglerclasse(classe::preposition);
        }
        determinantavant();
        return nomsansverbe();
    }
    if (codeadjectif) {
        if (lecturedeterminant)
            return determinantouadjectif();
        return prepositionouadjectif();
    }
    if (lecturedeterminant)
        return determinantoupronom();
    if (lecturepronom) {
        if (lecturepreposition && codeapres != code::traitdunion && !offre(i_ + 1, classe::verbe) &&
            !offre(i_ + 1, classe::etre))
            return reglerclasse(classe::preposition);
        // Right after a conjugated verb ("il est en panne", "je vais en
        // classe") the word is the preposition: the pronoun stands before
        // the verb it goes with, or before an infinitive ("il faut en
        // manger").
        if (lecturepreposition && estverbe(classeavant) && entre(codeavant, code::conjuguedebut, code::conjuguefin) &&
            codeapres != code::traitdunion && !lectureinfinitive(i_ + 1))
            return reglerclasse(classe::preposition);
        if (lecturesansclasse && classeavant == classe::pronom)
            return reglerclasse(classe::aucune);
        return reglerclasse(classe::pronom);
    }
    // Neither: the word is left as it is, undecided.
}

// A word with an adjective reading: the preposition when no determiner or
// adjective stands before it, or when a determiner, proper noun, nominal
// pronoun or pronoun follows; an invariable word opening the sentence;
// otherwise the adjective.
void Departage::prepositionouadjectif()
{
    if (lecturepreposition &&
        ((classeavant != classe::determinant && classeavant != classe::adjectif && codeavant != code::et) ||
         classeapres == classe::determinant || classeapres == classe::nompropre ||
         classeapres == classe::pronomnominal || classeapres == classe::pronom))
        return reglerclasse(classe::preposition);
    if (lectureinvariable && i_ == 1)
        return reglerclasse(classe::invariable);
    adjectif();
}

// A determiner or adjective word ("neuf", "certain"): the adjective for
// "neuf" after a noun-group word; the determiner after a determiner or an
// object pronoun, or before a noun, a verb or a participle (determiners,
// invariable words and pronouns between); otherwise the preposition or
// adjective tests.
void Departage::determinantouadjectif()
{
    if (commencepar(a_.motmin(i_), "neuf") && genrenombre(codeavant))
        return adjectif();
    if (classeavant == classe::determinant || estobjet(codeavant))
        return reglerclasse(classe::determinant);
    int k = i_ + 1;
    while (k < taillemots - 1 &&
           (classe(k) == classe::determinant || classe(k) == classe::invariable || classe(k) == classe::pronom))
        ++k;
    if (classe(k) > classe::etre || code(k) == code::participepresent || genrenombre(code(k)))
        return reglerclasse(classe::determinant);
    prepositionouadjectif();
}

// A word that may be a determiner and no adjective: the determiner before
// a noun-group word (a preposition reading aside); a word that may also be
// a pronoun ("le", "les") is the determiner after a verb or a short word,
// or when the words after (past determiners) lead to a noun, and the
// pronoun otherwise; "que", "quelque" words have their own test.
void Departage::determinantoupronom()
{
    if (lecturepreposition &&
        (classeapres >= classe::toujoursfaux ||
         (entre(classeapres, classe::nom, classe::participe) && classeapres != classe::nompropre) ||
         estparticipe(codeapres)))
        return reglerclasse(classe::determinant);
    if (lecturepronom) {
        if (classeavant > classe::pronom || (classeavant < classe::nom && codeavant != code::ne))
            return reglerclasse(classe::determinant);
        bool nomapres = offre(i_ + 1, classe::nom) || offre(i_ + 1, classe::quantite);
        bool fixe = nomapres || classeapres == classe::determinant ||
                    (classeavant == classe::preposition && codeapres != code::participepresent) ||
                    (codeapres == code::participepresent && motavantmin != "en");
        for (int k = i_ + 1; k < taillemots; ++k) {
            int d = code(k), c = classe(k);
            if (fixe || genrenombre(d) || c == classe::invariable ||
                (d >= code::participepresent && d < code::imperatifpluriel &&
                 entre(codeavant, code::tout, code::toutes)))
                return reglerclasse(classe::determinant);
            if (c != classe::determinant)
                return reglerclasse(classe::pronom);
        }
        return reglerclasse(classe::pronom);
    }
    if (lectureinvariable)
        return determinantouque(offre(i_ + 1, classe::etre));
    reglerclasse(classe::determinant);
}

// A determiner or invariable word ("quelque", "quelqu'", "quelques"): the
// determiner for "quelqu'" before a determiner. "quelque" before a verb form
// in "so..." ("quelque soit") is always wrong (code 108). "quelque" before
// a noun-group or invariable word is always wrong (code 107) unless
// "chose", a number ("quelque cent") or a word and "que" follow it, and
// then the invariable word. "quelques" before a number or a word and "que"
// is always wrong (code 106). The others are the determiner.
void Departage::determinantouque(bool verbesuit)
{
    const Texte t = finde(motmin, 3);
    if (t == "qu'" && classeapres == classe::determinant)
        return reglerclasse(classe::determinant);
    if (verbesuit && commencepar(motapresmin, "so"))
        return fixer(classe::toujoursfaux, codefaute(regle::quelquesoit));
    const bool g = codeapres == code::nombre || codeapres == code::cent || codeapres == code::vingt ||
                   ((classeapres == classe::invariable || lectureadjectivale(i_ + 1)) &&
                    (a_.motmin(i_ + 2) == "que" || a_.motmin(i_ + 2) == "qu'"));
    if (t == "que") {
        // "quelque" before a singular noun is right ("quelque temps",
        // "quelque part", "quelque chose"); before a noun that can only be
        // plural the pupil meant "quelques" ("quelque enfants").
        bool singulierapres = false, plurielapres = false;
        const Texte& l = a_.lecturesessai(i_ + 1);
        for (size_t k = 0; k + 1 < l.size(); k += 2) {
            const int d = static_cast<unsigned char>(l[k + 1]);
            if (estsingulier(d) || adjectifsingulier(d))
                singulierapres = true;
            else if (genrenombre(d))
                plurielapres = true;
        }
        if (!g && (classeapres >= classe::toujoursfaux || entre(classeapres, classe::invariable, classe::adjectif)) &&
            motapresmin != "chose" && plurielapres && !singulierapres)
            return fixer(classe::toujoursfaux, codefaute(regle::quelquespluriel));
        return reglerclasse(classe::invariable);
    }
    if (t == "ues" && motapresmin != "uns" && motapresmin != "unes" && g)
        return fixer(classe::toujoursfaux, codefaute(regle::quelqueinvariable));
    reglerclasse(classe::determinant);
}

// A word with a noun reading and no verb reading (an object pronoun before
// it read as the determiner): with an invariable or classless reading, the
// noun-or-invariable tests; a word ending in "on" ("son", "mon") is the
// noun after a determiner, the determiner otherwise; "un", "une" and the
// other determiners by the words after; the others are noun or adjective.
void Departage::nomsansverbe()
{
    if (lectureinvariable || lecturesansclasse)
        return nomouinvariable();
    if (!lecturedeterminant)
        return nomouadjectif();
    if (motmin.size() >= 2 && finde(motmin, 2) == "on") {
        int k = i_ - 1;
        while (k > 0 && (classe(k) == classe::invariable || classe(k) == classe::adjectif))
            --k;
        return reglerclasse(classe(k) == classe::determinant ? classe::nom : classe::determinant);
    }
    if (motmin != "un" && motmin != "une")
        return determinantdevantverbe(true);
    if (classeapres > classe::etre ||
        (entre(classeapres, classe::invariable, classe::adjectif) && codeapres != code::ne) ||
        entre(codeapres, code::infinitifer, code::participefin) || genrenombre(codeapres))
        return determinantdevantnom();
    if (motavantmin == "l'" || motavantmin == "la" || motavantmin == "les" || codeapres == code::qui ||
        codeapres == code::que || classeapres == classe::pronom || codeapres == code::ne)
        return reglerclasse(classenom);
    int c3 = classe(i_ + 2);
    if (c3 > classe::pronom || groupenominal(c3))
        return determinantdevantnom();
    // A noun or adjective after it of its gender, singular.
    if (offre(i_ + 1, motmin == "une" ? code::fs : code::ms) || offre(i_ + 1, code::sg))
        return determinantdevantnom();
    if (offre(i_ + 1, motmin == "une" ? code::adjfs : code::adjms) || offre(i_ + 1, code::adjsg))
        return determinantdevantnom();
    determinantdevantverbe(false);
}

// A noun that may be invariable or classless ("bas", "ensemble",
// "personne"): a quantity word ("plus") before a pronoun, "de" or a verb
// form that is no noun or adjective; the noun after a determiner or an
// adjective; "ensemble" and "personne" used as plurals are always wrong
// (code 105); "personne" as the nominal pronoun before such words;
// otherwise invariable.
void Departage::nomouinvariable()
{
    if (motmin == "bas")
        a_.lecturesessai(i_) += paire(classe::nom, code::ms);
    bool g = true;
    {
        const Texte& l = a_.lecturesessai(i_ + 1);
        for (size_t k = 0; k + 1 < l.size(); k += 2) {
            int cl = static_cast<unsigned char>(l[k]);
            int d = static_cast<unsigned char>(l[k + 1]);
            if (cl > classe::pronom && ((d >= code::imperatifpluriel && d != code::infinitif) || d < code::infinitifer))
                g = false;
        }
    }
    const bool h = (!g && motapresmin != "plus") ||
                   (classeapres == classe::pronom && entre(codeapres, code::en, code::libre168) &&
                    codeapres != code::on) ||
                   codeapres == code::nous || codeapres == code::vous || codeapres == code::de || codeapres == code::ne;
    const Texte F4 = gauche(motmin, 4);
    if (classenom == classe::quantite && codenom == code::mp && F4 != "ense") {
        if (h) {
            lecturesmodifiees = true;
            return fixer(classe::quantite, code::mp);
        }
        if (lectureinvariable)
            return invariable(true);
        return fixer(classe::aucune, lecturesansclasse);
    }
    // "de fort bonne heure", "une fort jolie fille", "un bien grand
    // malheur": before an adjective and its noun, the word is the adverb.
    if (lectureinvariable && lectureadjectivale(i_ + 1) && !estnominal(classe(i_ + 1)) && lecturenominale(i_ + 2) &&
        !offre(i_ + 2, classe::verbe) && !offre(i_ + 2, classe::etre))
        return invariable(true);
    if (classeavant == classe::determinant || estadjectival(classeavant) || codeavant == code::de ||
        codeavant == code::aux)
        return reglerclasse(classenom);
    if ((F4 == "ense" || F4 == "pers") && codenom > code::fs)
        return fixer(classe::toujoursfaux, codefaute(regle::ensemblepersonne));
    if (F4 == "pers" && h)
        return fixer(classe::pronomnominal, code::sg);
    invariable(true);
}

// A determiner or noun word before a verb ("un", "une", "certains"):
// undecided before a verb form with no noun, adjective or participle
// reading when it has a finite form (unless entered from the noun test of
// "un", "une"); the adjective after a determiner for a nominal pronoun that
// may be an adjective; undecided after a determiner (other than "en..."),
// before a pronoun or verb that is no noun, or before "ne"; otherwise the
// determiner-before-noun test.
void Departage::determinantdevantverbe(bool direct)
{
    if (classeapres > classe::pronom) {
        bool g2 = true, c2 = false;
        const Texte& l = a_.lecturesessai(i_ + 1);
        for (size_t k = 0; k + 1 < l.size(); k += 2) {
            int d = static_cast<unsigned char>(l[k + 1]);
            if (genrenombre(d) || (d >= code::infinitifer && d < code::imperatifpluriel))
                g2 = false;
            if (d <= code::conjuguefin)
                c2 = true;
        }
        if (!g2 && !(c2 && direct))
            return determinantdevantnom();
        if (g2 && c2)
            return laisserindecis();
    }
    if ((estobjet(codeavant) || classeavant == classe::determinant) && classenom == classe::pronomnominal &&
        classeadjectif == classe::adjectif)
        return adjectif();
    if ((classeavant == classe::determinant && milieu(motavantmin, 2, 2) != "en") ||
        (entre(classeapres, classe::pronom, classe::etre) &&
         (codeapres >= code::imperatifpluriel || estformefinie(codeapres)) && codeapres != code::infinitif) ||
        codeapres == code::ne)
        return laisserindecis();
    determinantdevantnom();
}

// The determiner before a noun-group word, a verb form of a participle or
// an infinitive (invariable words between); "un", "une" are the determiner
// unless a determiner stands before them or a pronoun or nothing after
// them, where they stay undecided; the others go on to the noun or
// adjective test.
void Departage::determinantdevantnom()
{
    if (motmin == "un" || motmin == "une") {
        if (classeavant != classe::determinant && classeapres != classe::pronom && classeapres != classe::aucune &&
            codeapres != code::de) {
            lecturesmodifiees = true;
            return reglerclasse(classe::determinant);
        }
        return laisserindecis();
    }
    int k = i_ + 1;
    while (k < taillemots - 1 && classe(k) == classe::invariable)
        ++k;
    int c = classe(k), d = code(k);
    if (c >= classe::toujoursfaux || groupenominal(c) || (d >= code::infinitifer && d < code::imperatifpluriel) ||
        d == code::infinitif)
        return reglerclasse(classe::determinant);
    nomouadjectif();
}

// A noun or adjective word: the adjective after a determiner before a
// noun-group word; with no determiner or adjective before it, the
// adjective after a verb, an invariable or noun-group word, before a
// noun-group word, or before a word that is no verb; undecided otherwise;
// the noun in the other cases.
void Departage::nomouadjectif()
{
    if (codeadjectif) {
        if (classeavant == classe::determinant && estnominal(classeapres))
            return adjectif();
        // "Un gros chien noir aboie": after a determiner, an adjective of
        // those that stand before their noun stays the adjective when the
        // next word may be that noun.
        if (classeavant == classe::determinant && adjectifantepose(motmin) && nompossibleapres())
            return adjectif();
        if (classeavant != classe::determinant && classeavant != classe::adjectif) {
            if (classeavant > classe::pronom || entre(classeavant, classe::invariable, classe::pronomnominal) ||
                groupenominal(classeapres) || (classeapres >= classe::toujoursfaux && !verbeapres()))
                return adjectif();
            return laisserindecis();
        }
    }
    reglerclasse(classenom);
}

// ---- Settled words ----------------------------------------------------------

// A word already settled: "sa", "ça" as a nominal pronoun is "ça", the
// pronoun, before a verb or "ne", and the determiner or noun otherwise; a
// noun takes its number; a verb with a noun or adjective code is read
// again, and one with a participle reading goes back to the participle
// tests.
void Departage::revoirmotregle()
{
    const int c = classe(i_);
    const int d = code(i_);
    if (c == classe::pronomnominal && d == code::sa) {
        if ((codeapres < code::traitdunion && entre(classeapres, classe::invariable, classe::adjectif)) ||
            (classeapres > classe::etre && !verbeapres()))
            return choisirnombre();
        if (classeapres > classe::adjectif || codeapres == code::ne) {
            a_.classemot(i_) = classe::pronom;
            a_.codemot(i_) = code::il;
        } else {
            a_.codemot(i_) = code::ms;
        }
        return finir();
    }
    // "un ton rogue", "le ton de sa voix": "ton" after a determiner is the
    // noun, so the word after it qualifies it.
    if (c == classe::determinant && motmin == "ton" && i_ >= 2 && classeavant == classe::determinant) {
        lecturesmodifiees = true;
        return fixer(classe::nom, code::ms);
    }
    if (c < classe::verbe)
        return choisirnombre();
    // A settled verb.
    if (d == code::participepresent)
        return;
    if (genrenombre(d))
        return verbeacodenominal(d);
    if (estparticipe(d)) {
        codeparticipe = d;
    } else {
        const Texte& l = a_.lecturesessai(i_);
        if (d > code::conjuguefin || l.size() / 2 <= 1)
            return;
        codeparticipe = 0;
        for (size_t k = 0; k + 1 < l.size(); k += 2) {
            int x = static_cast<unsigned char>(l[k + 1]);
            if (estparticipe(x))
                codeparticipe = x;
        }
        if (codeparticipe == 0)
            return;
    }
    classeverbe = c;
    verberegle = true;
    participepasse();
}

// The number of a noun both singular and plural (its readings hold the
// singular code too): the singular after a singular determiner (adjectives
// and adverbs between), or, without a determiner, when a singular
// participle or adjective stands next to it. An adjective with a noun code
// becomes a noun first.
void Departage::choisirnombre()
{
    if (classe(i_) == classe::adjectif && estgenrenombre(code(i_)))
        a_.classemot(i_) = classe::nom;
    const int c = code(i_);
    if (c >= ecartnombre && a_.lecturesessai(i_).find(static_cast<char>(c - ecartnombre)) != Texte::npos) {
        // The adverb test looks at the word just before, wherever the walk is.
        int k = i_ - 1;
        while (k > 0 &&
               (estadjectival(classe(k)) || (classe(k) == classe::invariable && code(i_ - 1) <= code::de)))
            --k;
        const int Q = classe(k), q = code(k);
        const bool participesingulier = estparticipe(codeapres) && formeparticipe(codeapres) <= 1;
        // The singular determiners, "sa", "son", "la", "se", "ce", "au",
        // "même", "quel", "quelle", "leur", the middle code of the "sans"
        // group, "tout" and "toute".
        static constexpr int singuliers[] = {code::detms, code::detfs,   code::detsg, code::sa,         code::son,
                                             code::la,    code::seelide, code::ce,    code::au,         code::meme,
                                             code::quel,  code::quelle,  code::leur,  code::sansmilieu, code::tout,
                                             code::toute};
        if (Q == classe::determinant &&
            std::find(std::begin(singuliers), std::end(singuliers), q) != std::end(singuliers))
            a_.codemot(i_) = c - ecartnombre;
        else if (Q != classe::determinant &&
                 (participesingulier || adjectifsingulier(codeavant) || adjectifsingulier(codeapres)))
            a_.codemot(i_) = c - ecartnombre;
    }
}

// A settled verb with a noun or adjective code c (93 to 104): when the
// words before allow it or the code is even (feminine singular, masculine
// plural), a noun or adjective; otherwise a present participle or always
// wrong.
void Departage::verbeacodenominal(int c)
{
    const bool g = nomouadjectifparmotsavant();
    if (g || c % 2 == 0) {
        if (c != code::ms || classeavant == classe::preposition || classeavant == classe::determinant ||
            classeavant == classe::invariable || estadjectival(classeavant))
            return nomouadjectifdeverbe(c);
        return finir();
    }
    participepresentoufaute(c);
}

// A verb word with a noun code is the noun; with an adjective code, the
// noun after an adjective, a preposition or a determiner, or before an
// adjective; the adjective otherwise, or a present participle or always
// wrong before a preposition or determiner when a noun stands before it or
// may follow.
void Departage::nomouadjectifdeverbe(int c)
{
    if (c < code::adjms)
        return fixer(classe::nom, c);
    bool nomapres = offre(i_ + 1, classe::nom) || offre(i_ + 1, classe::noncomptable);
    a_.classemot(i_) = classe::adjectif;
    a_.codemot(i_) = c;
    if (classeavant == classe::adjectif || estadjectival(classeapres) || classeavant == classe::preposition ||
        classeavant == classe::determinant)
        return fixer(classe::nom, c - code::decalageadjectif);
    if ((!nomapres && !estnominal(classeavant)) ||
        (classeapres != classe::preposition && classeapres != classe::determinant) || codeapres > code::ne ||
        (c != code::adjms && c != code::adjmp))
        return finir();
    participepresentoufaute(c);
}

// A masculine singular code is the present participle; any other is always
// wrong (a present participle does not agree), with the reading kept in the
// dictionary readings.
void Departage::participepresentoufaute(int c)
{
    if (c == code::ms || c == code::adjms) {
        a_.codemot(i_) = code::participepresent;
        return finir();
    }
    a_.lecturesmot(i_) = paire(classe(i_), c);
    a_.codemot(i_) = codefaute(regle::participepresentinvariable);
    a_.classemot(i_) = classe::toujoursfaux;
    finir();
}

// ---- The second look at an adjective ----------------------------------------

// An adjective word looked at again: it stays the adjective after "fort",
// "haut" or an invariable word, before an adjective that "fort", "haut"
// or a noun follows, or when it stands before its noun ("une petite
// chapelle"); otherwise (an object pronoun before it read as the
// determiner) the adjective-or-noun test.
void Departage::revoiradjectif()
{
    premierexamen = false;
    classeadjectif = classe(i_);
    const bool forthaut = (commencepar(motmin, "fort") || commencepar(motmin, "haut")) && motmin.size() <= 6;
    if (forthaut)
        motapresforthaut = i_ + 1;
    if (commencepar(motavantmin, "fort") || commencepar(motavantmin, "haut") ||
        (classeavant == classe::invariable && codeavant != code::ne) ||
        (classeapres == classe::adjectif && (forthaut || estnominal(classe(i_ + 2)))) ||
        (classeavant == classe::determinant && adjectifantepose(motmin) && nompossibleapres()))
        return filtrer();
    determinantavant();
    adjectifounom();
}

// The adjective or a noun rebuilt from it ("le malade"): the noun after a
// preposition or a determiner when no noun-group word, verb or adjective
// follows; the adjective when no determiner, preposition or adjective
// stands before it and a settled word follows; after a preposition or a
// determiner, the adjective before a noun and the noun before a
// preposition or a determiner; otherwise, and after an adjective when an
// invariable or nominal word follows, the words two places away decide;
// the noun in the remaining cases.
void Departage::adjectifounom()
{
    if ((classeavant == classe::preposition || classeavant == classe::determinant) &&
        (classeapres < classe::nom ||
         (entre(classeapres, classe::participe, classe::etre) &&
          (codeapres > code::pl || (codeapres < code::ms && codeapres != code::participepresent)))))
        return nomdadjectif();
    if (!estadjectival(classeavant)) {
        a_.classemot(i_) = classeadjectif;
        if (classeavant != classe::preposition && classeavant != classe::determinant && classeapres <= classe::etre)
            return filtrer();
        if (classeavant < classe::invariable) {
            if (offre(i_ + 1, classe::nom) || offre(i_ + 1, classe::noncomptable))
                return filtrer();
            if (offre(i_ + 1, classe::preposition) || offre(i_ + 1, classe::determinant))
                return nomdadjectif();
        }
        return adjectifparmotseloignes();
    }
    if (entre(classeapres, classe::invariable, classe::pronomnominal)) {
        a_.classemot(i_) = classeadjectif;
        return adjectifparmotseloignes();
    }
    nomdadjectif();
}

// The adjective when the word two before is more than an invariable word,
// or the word two after is a preposition, more than an invariable word, or
// "ne"; otherwise the noun rebuilt from it.
void Departage::adjectifparmotseloignes()
{
    int c2 = classe(i_ - 2), c3 = classe(i_ + 2);
    if (c2 > classe::invariable || c3 == classe::preposition || c3 > classe::invariable || code(i_ + 2) == code::ne)
        return filtrer();
    nomdadjectif();
}

} // namespace

void departager(Analyse& a)
{
    a.relecturesuivants = 0;
    Departage d(a);
    const int premier = std::max(a.premiermotarevoir, 1);
    const int dernier = std::min(a.derniermotarevoir, a.nombremots);
    for (int i = premier; i <= dernier; ++i) {
        try {
            d.examiner(i);
        } catch (const HorsTable&) {
            // A look outside the word tables ends this word's settling.
        }
    }
}

} // namespace tavlin
