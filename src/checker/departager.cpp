// Settling ambiguous words (`departager`): for each word whose readings
// still disagree on the class, chooses the reading that its neighbours make
// likely ("la marche" a noun, "il marche" a verb, "en marchant" a gerund);
// for settled words, corrects the number of a noun that is both singular and
// plural and reconsiders verbs that carry participle or adjective codes. It
// reports no rule itself but may give a word class 15 with a code 104 to
// 108, which the word examination reports as rules 63 to 67.
//
// Each decision is a member function of `Departage` named after what it
// decides. It either ends the word (settles it, rebuilds its readings or
// leaves it undecided) or calls the decision that comes next, so a word's
// path reads from one function to the next. The decisions form no loop: the
// only way back is the second look at an adjective (`revoiradjectif`), which
// runs at most once for a word.
#include "checker/analyse.h"

#include <algorithm>

namespace tavlin {

namespace {

inline bool entre(int x, int b, int h) { return x >= b && x <= h; }

bool commencepar(std::string_view s, std::string_view debut) { return s.substr(0, debut.size()) == debut; }

Texte finde(std::string_view s, size_t n) { return Texte(s.size() > n ? s.substr(s.size() - n) : s); }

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
    Texte motmin, motavantmin, motapresmin;
    // The class of the word two before (-1 before the second word), set when
    // the noun-or-verb choice starts and used by the tests that follow it.
    int classedeuxavant = 0;

    // The summary of the word's readings (`resumer`), each 0 when absent:
    // the code of a reading of class 1, 2, 3, 0 and 11; whether a proper-noun
    // reading exists; the class and code of its nominal reading (4, 6, 7, 8),
    // of its adjective reading (9, 10) and of its verb reading (12, 13), and
    // the code of its last participle reading (53 to 88). A settled word has
    // no summary, except the participle code of a settled verb.
    int lecturepreposition = 0, lecturedeterminant = 0, lectureinvariable = 0, lecturesansclasse = 0;
    int lecturepronom = 0;
    bool lecturenompropre = false;
    int classenom = 0, codenom = 0;
    int classeadjectif = 0, codeadjectif = 0;
    int classeverbe = 0, codeverbe = 0;
    int codeparticipe = 0;

    // The word's readings were rewritten here: its dictionary readings
    // (`lecturesmot`) take the new ones, and the finished word is marked
    // with a byte 40.
    bool lecturesmodifiees = false;
    // The verb word may stand for a participle: the finished word is marked
    // with a byte 30 (unless "être" or "avoir" stands before it).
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
    bool adverbe(int k) { return classe(k) == 3 && code(k) <= 249; }
    bool offre(int k, int x) { return a_.offre(k, x); }
    // The word after has a reading of class 12 or 13 (or a 12 or 13 code).
    bool verbeapres() { return offre(i_ + 1, 12) || offre(i_ + 1, 13); }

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
    void reconstruire(int c, int base, int decalage, int bas, int haut, int modulo);
    void nomdeparticipe() { reconstruire(4, 93, 1, 52, 89, 4); }
    void adjectifdeparticipe() { reconstruire(10, 99, 1, 52, 89, 4); }
    void nomdadjectif() { reconstruire(4, 93, 3, 98, 105, 6); }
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
        a_.classemot(k) = 2;
        a_.codemot(k) = d;
        if (aveclectures)
            a_.lecturesessai(k) = paire(2, d);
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
};

// ---- How a word ends --------------------------------------------------------

// The word keeps one reading, its class and code, marked by a byte 40 when
// its readings were rewritten; a word not always wrong has it as its
// dictionary readings too.
void Departage::finir()
{
    Texte l = paire(a_.classemot(i_), a_.codemot(i_));
    if (lecturesmodifiees)
        l += static_cast<char>(40);
    a_.lecturesessai(i_) = l;
    if (a_.classemot(i_) < 15)
        a_.lecturesmot(i_) = l;
}

// Rebuilds the word as class c from its readings whose code lies strictly
// between bas and haut: each gives the code base + (code - decalage) mod
// modulo, so that the gender and number of a participle or an adjective
// carry over to the new class. The others are dropped and the readings are
// marked by a byte 20.
void Departage::reconstruire(int c, int base, int decalage, int bas, int haut, int modulo)
{
    a_.classemot(i_) = c;
    const Texte ancien = a_.lecturesessai(i_);
    Texte nouveau;
    for (size_t k = 0; k + 1 < ancien.size(); k += 2) {
        int d = static_cast<unsigned char>(ancien[k + 1]);
        if (d > bas && d < haut) {
            int x = base + ((d - decalage) % modulo + modulo) % modulo;
            nouveau += paire(c, x);
            a_.codemot(i_) = x;
        }
    }
    nouveau += static_cast<char>(20);
    a_.lecturesessai(i_) = nouveau;
    if (lecturesmodifiees)
        a_.lecturesmot(i_) = nouveau;
}

// The invariable word: class 3, code 105; "été" keeps its own invariable
// code 200 when asked.
void Departage::invariable(bool eteinvariable)
{
    fixer(3, (eteinvariable && lectureinvariable == 200) ? 200 : 105);
}

// Leaves the word undecided (class 300): the word examination tries its
// readings in turn.
void Departage::laisserindecis()
{
    a_.classemot(i_) = 300;
    finexamen();
}

// Keeps only the readings of the word's class. A verb settled after a
// verb of a finite form of "être" or "avoir" (adverbs between) keeps only its
// participle readings, and is then no longer marked as a likely participle.
void Departage::filtrer()
{
    const int c = classe(i_);
    bool participeseul = false;
    if (c > 11 && codeparticipe) {
        int k = i_ - 1;
        while (k > 0 && classe(k) == 3)
            --k;
        if (classe(k) > 11 && (code(k) > 132 || entre(code(k), 39, 50))) {
            indiceparticipe = false;
            participeseul = true;
        }
    }
    const Texte ancien = a_.lecturesessai(i_);
    Texte garde;
    for (size_t k = 0; k + 1 < ancien.size(); k += 2) {
        int cl = static_cast<unsigned char>(ancien[k]);
        int d = static_cast<unsigned char>(ancien[k + 1]);
        if (cl == c && (!participeseul || entre(d, 53, 88)))
            garde += ancien.substr(k, 2);
    }
    a_.lecturesessai(i_) = garde;
    if (!garde.empty()) {
        a_.codemot(i_) = static_cast<unsigned char>(garde.back());
        if (lecturesmodifiees)
            a_.lecturesmot(i_) = garde;
    }
    if (c == 4)
        return choisirnombre();
    finexamen();
}

// The end of a word: an adjective without a finite verb reading gets its
// second look once; a likely participle is marked by a byte 30 unless "être"
// or "avoir" stands before it.
void Departage::finexamen()
{
    const bool sansverbe = codeverbe == 0 || codeverbe > 50;
    const int c = classe(i_);
    if (premierexamen && sansverbe && (c == 9 || c == 10))
        return revoiradjectif();
    if (indiceparticipe && motavantmin != Analyse::auxiliaireetre && motavantmin != Analyse::auxiliaireavoir)
        a_.lecturesessai(i_) += static_cast<char>(30);
}

// The verb: "sommes" is "être" unless "tu" stands next to it (past "ne" or
// a hyphen), and may be a participle unless a noun-group word or a hyphen
// stands around it.
void Departage::verbe()
{
    if (motmin == "sommes") {
        lecturesmodifiees = true;
        int pp = codeavant == 250 ? code(i_ - 2) : codeavant;
        int ss = codeapres == 248 ? code(i_ + 2) : codeapres;
        classeverbe = (pp == 108 || ss == 108) ? 12 : 13;
        if (!(classeavant > 3 || codeapres == 248)) {
            const Texte& l = a_.lecturesessai(i_);
            for (size_t k = 0; k + 1 < l.size(); k += 2)
                if (static_cast<unsigned char>(l[k + 1]) < 51)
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
    if (entre(codeavant, 122, 125) && (k2 < 112 || k2 > 119 || k2 == 114 || k2 == 115)) {
        fairedeterminant(i_ - 1, codeavant + 6, false);
        codeavant += 6;
        classeavant = 2;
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
// with a noun code (93 to 98) counts as a noun reading, one with an
// adjective code (99 to 104) as an adjective reading.
void Departage::resumer()
{
    effacerresume();
    const Texte& l = a_.lecturesessai(i_);
    for (size_t k = 0; k + 1 < l.size(); k += 2) {
        int c = static_cast<unsigned char>(l[k]);
        int d = static_cast<unsigned char>(l[k + 1]);
        if (c >= 12 && c <= 13) {
            if (entre(d, 93, 98))
                c = 4;
            else if (entre(d, 99, 104))
                c = 10;
        }
        switch (c) {
        case 0: lecturesansclasse = d; break;
        case 1: lecturepreposition = d; break;
        case 2: lecturedeterminant = d; break;
        case 3: lectureinvariable = d; break;
        case 5: lecturenompropre = true; break;
        case 11: lecturepronom = d; break;
        case 4: case 6: case 7: case 8:
            // The first nominal class, unless a noun (4) is followed by
            // another nominal class.
            if (classenom == 0 || (classenom == 4 && c >= 6))
                classenom = c;
            codenom = d;
            break;
        case 9: case 10:
            classeadjectif = c;
            codeadjectif = d;
            break;
        case 12: case 13:
            classeverbe = c;
            codeverbe = d;
            if (entre(d, 53, 88))
                codeparticipe = d;
            break;
        default:
            // Class 15 readings (always wrong) settle nothing here.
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
    if (classe(i) < 14)
        return revoirmotregle();
    if (classe(i) == 15)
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
        return reglerclasse(5);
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
    if (codeverbe == 52)
        return participepresent();
    if (codeparticipe) {
        if (lectureinvariable && classeapres == 0)
            return invariable(false);
        return participepasse();
    }
    if (motmin == "suis") {
        classeverbe = 13;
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
        if (codeapres == 249)
            return fixer(6, 95);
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
        if (!(classeapres > 10 || codeapres == 250 || codeavant == 251 || codeavant == 248 || i_ < 3)) {
            int k = i_ - 1;
            bool passe = false;
            while (k > 0 && adverbe(k)) {
                --k;
                passe = true;
            }
            int d = code(k);
            if (k > (passe ? 2 : 1) && (d == 144 || d == 146 || d == 152 || d == 153))
                return verbe();
        }
        return reglerclasse(11);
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
    if (codeavant > 250 || codeavant == 179 || codeavant == 181 || codeavant == 182 || i_ == motapresforthaut ||
        (codeapres == 178 && i_ == 1)) {
        lecturesmodifiees = true;
        return verbe();
    }
    if (classeavant == 11 && indexavant > 2 && code(indexavant - 1) == 248)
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
        if (commenceparl && (codeavant == 140 || codeavant == 142)) {
            int k = indexavant;
            while (k < taillemots - 1 &&
                   ((classe(k) == 3 && code(k) != 251 && code(k) != 200) || a_.motmin(k) == "pas"))
                ++k;
            tester = classe(k) < 12;
        }
        if (tester) {
            int cm = classe(indexavant - 1);
            if (cm > 11 || (cm < 4 && code(indexavant - 1) != 250)) {
                articleattendu = true;
            } else if (commenceparl && (codeavant == 140 || codeavant == 142)) {
                a_.classemot(indexavant) = 11;
                a_.codemot(indexavant) = 123;
                a_.lecturesessai(indexavant) = paire(11, 123);
                return verbe();
            }
        }
    }
    // "les" counts as the object pronoun "les", "la" as "la" (or "le" when
    // the word before does not end in "a").
    if (codeavant == 140)
        codeavant = 125;
    else if (codeavant == 142)
        codeavant = (!motavantmin.empty() && motavantmin.back() == 'a') ? 123 : 122;
    if (articleattendu && entre(codeavant, 122, 125)) {
        fairedeterminant(indexavant, codeavant + 6, true);
        classeavant = 2;
    }
    if ((classeavant == 10 && codenom) ||
        (classeavant == 2 && (codeavant > 153 || codeavant < 138 || articleattendu)))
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
    if (codeavant == 250 || classeavant == 11) {
        lecturesmodifiees = true;
        if (codeavant < 111 || entre(codeavant, 126, 250))
            indiceparticipe = true;
        probable = true;
    } else if (codeapres == 248 || (classeavant == 5 && codeavant < 95)) {
        probable = true;
    }
    if (!probable)
        return participeounom();
    // A participle that cannot be mistaken for another verb form is likely
    // the participle.
    if (code(i_) > 72 || codeparticipe > 72)
        indiceparticipe = true;
    verbe();
}

// A participle not after a nominal word (nor an adjective, the word having
// no noun reading) gains noun readings of its gender and number; after "de"
// following a quantity word it is the noun ("beaucoup de reçus"), otherwise
// the word before and the one before it decide.
void Departage::participeounom()
{
    if (verberegle || entre(classeavant, 4, 8) || ((classeavant == 9 || classeavant == 10) && codenom == 0))
        return verbe();
    const Texte essai = a_.lecturesessai(i_);
    for (size_t k = 0; k + 1 < essai.size(); k += 2) {
        int d = static_cast<unsigned char>(essai[k + 1]);
        a_.lecturesmot(i_) += paire(4, 93 + ((d - 1) % 4 + 4) % 4);
    }
    if (i_ == a_.dernierrelu)
        return garderclasserelue();
    if (i_ > 2 && codeavant == 249 && classe(i_ - 2) == 6) {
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
    if (verberegle || classeavant == 12 || classeavant == 13 || (M == 11 && classeavant == 2)) {
        lecturesmodifiees = true;
        return verbe();
    }
    const Texte t = finde(a_.motmin(indexavant), 3);
    if ((codenom && codeparticipe > 68) ||
        (codeavant != 249 && codeavant != 134 && ((t != "ans" && t != "our") || classeavant != 1))) {
        if (codeavant == 140 || codeavant == 142 || codeavant == 180) {
            if (M == 1 && t != "les" && t != "la") {
                lecturesmodifiees = true;
                return nom();
            }
        } else if (!entre(codeavant, 151, 153)) {
            if (classeavant < 3)
                return adjectifdeparticipeapresnom();
            return verbeouadjectifdeparticipe();
        } else if (M == 1 || M == 2) {
            return nom();
        }
    }
    verbe();
}

// A participle that may be a verb of the third person singular ("dit",
// "fait") stays the verb; the others go on to the adjective test.
void Departage::verbeouadjectifdeparticipe()
{
    if (offre(i_, 35))
        return verbe();
    adjectifdeparticipeapresnom();
}

// A participle after a nominal word is rebuilt as an adjective ("une porte
// fermée"). Otherwise, an object pronoun before it read as the determiner,
// it is the noun after a determiner, a preposition or an adjective or
// before an adjective, and the verb elsewhere.
void Departage::adjectifdeparticipeapresnom()
{
    if (!entre(classeavant, 4, 8)) {
        determinantavant();
        if (classeavant == 2 || classeavant == 1 || classeavant == 9 || classeavant == 10 || classeapres == 9 ||
            classeapres == 10)
            return nom();
        return verbe();
    }
    lecturesmodifiees = true;
    adjectifdeparticipe();
}

// A verb reading without a participle: a noun when its nominal reading is
// of class 8 (not after "ne", "il", "elle"), and for "avoir" and "être"
// after a determiner or an adjective (the verb otherwise); before a hyphen,
// the verb when a pronoun follows it, else undecided. With an adjective
// reading, an infinitive in "-er" after "être" is the adjective, and the
// word is the verb before "t-il" or a possible determiner, after "ne", a
// proper noun or a pronoun. With a noun reading, the verb after a clause
// opener when it has a "tu" form and no pronoun or hyphen follows, or after
// a verb, a preposition or an invariable word. The other cases by the word
// before.
void Departage::verbesansparticipe()
{
    if (classenom == 8 && codeavant != 250 && codeavant != 109 && codeavant != 110) {
        lecturesmodifiees = true;
        return nom();
    }
    if (motmin == "avoir" || motmin == Analyse::auxiliaireetre) {
        lecturesmodifiees = true;
        if (classeavant == 2 || classeavant == 10 || entre(codeavant, 122, 125))
            return nom();
        return verbe();
    }
    if (codeapres == 248) {
        lecturesmodifiees = true;
        if (offre(i_ + 2, 11))
            return verbe();
        return laisserindecis();
    }
    if (codeadjectif) {
        if (classeavant == 13 && codeverbe == 51)
            return adjectif();
        if (codeapres > 253 || codeapres == 248 || codeavant == 250 || classeavant == 5 || classeavant == 11 ||
            a_.lecturesessai(i_ + 1).find('\x02') != Texte::npos)
            return reglerclasse(classeverbe);
    }
    if (codenom == 0)
        return verbeparmotavant();
    if (codeavant == 251 && classeapres != 11 && codeapres != 248 && a_.lecturesessai(i_).find('\x22') != Texte::npos)
        return reglerclasse(classeverbe);
    if (classeavant > 11 || (classeavant == 3 && codeavant != 250) || classeavant == 1) {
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
    if (codeavant == 179 || codeavant == 181 || codeavant == 251 || codeavant == 252)
        return verbe();
    if ((classeavant == 0 && lectureinvariable == 0) || codeavant == 250 || codeavant == 182 ||
        ((classeavant > 10 || classeavant == 1 || classeavant == 3) && (codeverbe == 51 || codeverbe == 92))) {
        lecturesmodifiees = true;
        return verbe();
    }
    if (classeavant != 11 || entre(codeavant, 122, 125))
        return choisirnomouverbe();
    if (code(i_ - 2) == 248) {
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
    if (entre(codeavant, 122, 125) &&
        (classedeuxavant > 11 || i_ == 2 ||
         (classedeuxavant >= 0 && classedeuxavant < 4 && codedeuxavant != 250))) {
        fairedeterminant(i_ - 1, codeavant + 6, false);
        codeavant = codeavant + 6;
        classeavant = 2;
    }
    if (codenom) {
        if (classeavant == 2) {
            if (classedeuxavant == 1)
                return reglerclasse(classenom);
            // "le", "la", "les" that stay determiners leave the word
            // undecided; read as object pronouns, the word is a verb.
            if (determinantconfirme()) {
                lecturesmodifiees = true;
                return laisserindecis();
            }
            return adjectifdeuxavantdevientnom();
        }
        return nomouverbesansdeterminant(verbeapres());
    }
    adjectifouverbe();
}

// A noun or verb without a determiner before it: the verb for "sommes" and
// after "en" following a pronoun; undecided when a verb may follow, after a
// verb, a preposition or a pronoun joined by a hyphen, before "ne", an
// adjective or a verb, or with a hyphen just before the word; the verb
// after a nominal word (or an adjective following one); the other cases by
// the words around.
void Departage::nomouverbesansdeterminant(bool verbesuit)
{
    if ((motmin == "sommes" && classeavant != 2) ||
        (classeavant == 1 && motavantmin == "en" && classe(i_ - 2) == 11)) {
        lecturesmodifiees = true;
        return verbe();
    }
    if (verbesuit || classeavant > 11 || codeapres == 250 || classeavant == 1 || pronomapretrait ||
        classeapres == 9 || classeapres == 10 || classeapres == 12 || classeapres == 13) {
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
    if ((entre(classeavant, 4, 8) && codeadjectif == 0) ||
        (entre(classedeuxavant, 4, 8) && (classeavant == 9 || classeavant == 10))) {
        lecturesmodifiees = true;
        return verbe();
    }
    if ((classeavant == 0 && (classeapres == 9 || classeapres == 10 || entre(codeapres, 53, 88))) ||
        classeavant == 9 || classeavant == 10 || (codeadjectif == 0 && classedeuxavant == 2) ||
        classedeuxavant == 3)
        return laisserindecis();
    if (classeavant == 11)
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
    const bool articleapres = entre(classe(i_ + 2), 4, 10) &&
                              (motapresmin == "la" || motapresmin == "le" || motapresmin == "l'" || motapresmin == "les");
    // classeavant and codeavant stay those of the word before; the walk only
    // looks for the first word that is not a determiner beginning with "l".
    for (int k = i_ - 1; k >= 0; --k) {
        const int ck = code(k);
        if (a_.motmin(k) == "en" || ck == 250 || (classeapres == 2 && classeavant != 2 && classeavant != 10) ||
            articleapres) {
            possible = false;
            break;
        }
        if (entre(ck, 122, 125)) {
            fairedeterminant(k, ck + 6, false);
            if (k == i_ - 1) {
                classeavant = 2;
                codeavant = ck + 6;
            }
        }
        if (!(classe(k) == 2 && caractere(a_.motmin(k), 1) == 'l')) {
            bool determinantapres = offre(i_ + 1, 2);
            possible = !((classeavant == 11 && i_ > 2) || classeavant == 0 ||
                         (motapresmin != "au" && motapresmin != "du" && entre(classeavant, 4, 8) && determinantapres));
            break;
        }
        retenu = k;
    }
    if (!possible && retenu > 1) {
        a_.classemot(retenu) = 11;
        a_.codemot(retenu) = 122;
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
        a_.codemot(i_) = 52;
        return finir();
    }
    for (int tour = 0; tour < 2; ++tour) {
        if (codenom > 1 && (classeavant == 2 || entre(codeavant, 122, 125) || classeavant == 10 || classeapres == 9 ||
                            classeapres == 10 || classeavant == 1)) {
            a_.classemot(i_) = 4;
            a_.codemot(i_) = 93;
            return;
        }
        if (codeadjectif == 0) {
            if (lectureinvariable)
                return invariable(false);
            if (lecturepreposition)
                return reglerclasse(1);
            a_.classemot(i_) = classeverbe;
            a_.codemot(i_) = 52;
            return finir();
        }
        if (classeavant != 13 && (!entre(classeavant, 3, 8) || codeavant > 249)) {
            codenom = codeadjectif - 6;
            codeadjectif = 0;
            continue;
        }
        a_.classemot(i_) = 10;
        a_.codemot(i_) = 99;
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
    const Texte& t = motavantmin;
    int x = -1;
    if (t == "le" || t == "l'")
        x = codeavant - 6;
    else if (t == "les" || t == "leur")
        x = 125;
    else if (t == "la")
        x = 123;
    if (x < 0)
        return !(entre(codeavant, 196, 199) && codeapres != 249 && codeapres != 250 && classeapres <= 8);
    int k2 = i_ > 2 ? code(i_ - 2) : 0;
    int c2 = i_ > 2 ? classe(i_ - 2) : 0;
    if ((i_ > 2 && (k2 == 250 || entre(c2, 4, 10) || entre(k2, 107, 115))) ||
        (i_ <= 2 && (codeapres == 248 || classeapres == 11))) {
        a_.classemot(i_ - 1) = 11;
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
        if (lecturepreposition && classeavant != 11 && codeavant != 250)
            return fixer(1, 105);
        if (lectureinvariable && codeavant != 178 && codeavant != 171 &&
            (classeavant < 4 || classeavant > 11 || entre(classeapres, 4, 8) || classeapres > 14 ||
             motavantmin == "vice"))
            return invariable(false);
        return verbe();
    }
    if (pronomapretrait || codeavant == 248 || entre(codeavant, 159, 164) ||
        (classeavant == 2 && !entre(classeapres, 4, 8)))
        return adjectif();
    if (classeavant == 0 || classeapres == 3 || classeapres == 11)
        return adjectifdevientnom(i_ - 1, classeavant, codeavant, classedeuxavant);
    if (((classeavant == 9 || classeavant == 10) && codeapres != 250 && classeapres < 8) || classeavant == 11 ||
        codeavant == 250 || codeapres == 248) {
        lecturesmodifiees = true;
        return adjectifdevientnom(i_ - 1, classeavant, codeavant, classedeuxavant);
    }
    if (classeavant == 1 || classeavant == 2 || classeapres == 12 || classeapres == 13) {
        lecturesmodifiees = true;
        return adjectif();
    }
    if (verbeapres() || classeavant > 8 || (classeavant == 3 && codeavant < 250))
        return adjectif();
    // No determiner stands before the word here (that case was settled
    // above).
    adjectifoudevenirnom();
}

// The adjective, unless a determiner or an invariable word follows: then an
// adjective before the word may become a noun and the word is the verb.
void Departage::adjectifoudevenirnom()
{
    if (classeapres != 2 && classeapres != 3)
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

// Word k, an adjective (adjective code 99 to 104) after a determiner or a
// nominal word, becomes a noun of the same gender and number ("un
// malade"); the word settled is then the verb. A code outside 99 to 104 is
// left as it is.
void Departage::adjectifdevientnom(int k, int classek, int codek, int classeavantk)
{
    if ((classek == 9 || classek == 10) && (classeavantk == 2 || entre(classeavantk, 4, 8)) &&
        entre(codek, 99, 104) && k >= 1) {
        a_.classemot(k) = 4;
        a_.codemot(k) = codek - 6;
        a_.lecturesessai(k) = paire(4, codek - 6);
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
    if (codenom) {
        if (lecturepreposition) {
            if (motmin == "sous" && entre(classeapres, 4, 13) && classeapres != 11)
                return invariable(true);
            if (classeapres > 13 || classeavant > 10 || entre(codeapres, 53, 88) ||
                (classeavant == 3 && codeavant != 250) || (classeapres == 1 && codeapres != 249) ||
                classeapres == 2 || classeapres == 5 || classeapres == 8 || classeapres == 11)
                return reglerclasse(1);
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
        if (lecturepreposition && codeapres != 248 && !offre(i_ + 1, 12) && !offre(i_ + 1, 13))
            return reglerclasse(1);
        if (lecturesansclasse && classeavant == 11)
            return reglerclasse(0);
        return reglerclasse(11);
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
        ((classeavant != 2 && classeavant != 10 && codeavant != 252) || classeapres == 2 || classeapres == 5 ||
         classeapres == 8 || classeapres == 11))
        return reglerclasse(1);
    if (lectureinvariable && i_ == 1)
        return reglerclasse(3);
    adjectif();
}

// A determiner or adjective word ("neuf", "certain"): the adjective for
// "neuf" after a noun-group word; the determiner after a determiner or an
// object pronoun, or before a noun, a verb or a participle (determiners,
// invariable words and pronouns between); otherwise the preposition or
// adjective tests.
void Departage::determinantouadjectif()
{
    if (commencepar(a_.motmin(i_), "neuf") && entre(codeavant, 93, 104))
        return adjectif();
    if (classeavant == 2 || entre(codeavant, 122, 125))
        return reglerclasse(2);
    int k = i_ + 1;
    while (k < taillemots - 1 && (classe(k) == 2 || classe(k) == 3 || classe(k) == 11))
        ++k;
    if (classe(k) > 13 || code(k) == 52 || entre(code(k), 93, 104))
        return reglerclasse(2);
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
        (classeapres > 14 || (entre(classeapres, 4, 9) && classeapres != 5) || entre(codeapres, 53, 88)))
        return reglerclasse(2);
    if (lecturepronom) {
        if (classeavant > 11 || (classeavant < 4 && codeavant != 250))
            return reglerclasse(2);
        bool offre46 = offre(i_ + 1, 4) || offre(i_ + 1, 6);
        bool fixe = offre46 || classeapres == 2 || (classeavant == 1 && codeapres != 52) ||
                    (codeapres == 52 && motavantmin != "en");
        for (int k = i_ + 1; k < taillemots; ++k) {
            int d = code(k), c = classe(k);
            if (fixe || entre(d, 93, 104) || c == 3 || (entre(d, 52, 89) && entre(codeavant, 196, 199)))
                return reglerclasse(2);
            if (c != 2)
                return reglerclasse(11);
        }
        return reglerclasse(11);
    }
    if (lectureinvariable)
        return determinantouque(offre(i_ + 1, 13));
    reglerclasse(2);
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
    if (t == "qu'" && classeapres == 2)
        return reglerclasse(2);
    if (verbesuit && commencepar(motapresmin, "so"))
        return fixer(15, 108);
    const bool g = codeapres == 132 || codeapres == 156 || codeapres == 157 ||
                   ((classeapres == 3 || classeapres == 10) && a_.motmin(i_ + 2) == "que");
    if (t == "que") {
        if (!g && (classeapres > 14 || entre(classeapres, 3, 10)) && motapresmin != "chose")
            return fixer(15, 107);
        return reglerclasse(3);
    }
    if (t == "ues" && motapresmin != "uns" && motapresmin != "unes" && g)
        return fixer(15, 106);
    reglerclasse(2);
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
        while (k > 0 && (classe(k) == 3 || classe(k) == 10))
            --k;
        return reglerclasse(classe(k) == 2 ? 4 : 2);
    }
    if (motmin != "un" && motmin != "une")
        return determinantdevantverbe(true);
    if (classeapres > 13 || (entre(classeapres, 3, 10) && codeapres != 250) || entre(codeapres, 51, 88) ||
        entre(codeapres, 93, 104))
        return determinantdevantnom();
    if (motavantmin == "l'" || motavantmin == "la" || motavantmin == "les" || codeapres == 177 || codeapres == 178 ||
        classeapres == 11 || codeapres == 250)
        return reglerclasse(classenom);
    int c3 = classe(i_ + 2);
    if (c3 > 11 || entre(c3, 4, 10))
        return determinantdevantnom();
    if (offre(i_ + 1, motmin == "une" ? 94 : 93) || offre(i_ + 1, 97))
        return determinantdevantnom();
    if (offre(i_ + 1, motmin == "une" ? 100 : 99) || offre(i_ + 1, 103))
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
        a_.lecturesessai(i_) += paire(4, 93);
    bool g = true;
    {
        const Texte& l = a_.lecturesessai(i_ + 1);
        for (size_t k = 0; k + 1 < l.size(); k += 2) {
            int cl = static_cast<unsigned char>(l[k]);
            int d = static_cast<unsigned char>(l[k + 1]);
            if (cl > 11 && ((d > 89 && d != 92) || d < 51))
                g = false;
        }
    }
    const bool h = (!g && motapresmin != "plus") || (classeapres == 11 && entre(codeapres, 116, 168) && codeapres != 135) ||
                   codeapres == 112 || codeapres == 113 || codeapres == 249 || codeapres == 250;
    const Texte F4 = gauche(motmin, 4);
    if (classenom == 6 && codenom == 95 && F4 != "ense") {
        if (h) {
            lecturesmodifiees = true;
            return fixer(6, 95);
        }
        if (lectureinvariable)
            return invariable(true);
        return fixer(0, lecturesansclasse);
    }
    if (classeavant == 2 || classeavant == 9 || classeavant == 10 || codeavant == 249 || codeavant == 164)
        return reglerclasse(classenom);
    if ((F4 == "ense" || F4 == "pers") && codenom > 94)
        return fixer(15, 105);
    if (F4 == "pers" && h)
        return fixer(8, 97);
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
    if (classeapres > 11) {
        bool g2 = true, c2 = false;
        const Texte& l = a_.lecturesessai(i_ + 1);
        for (size_t k = 0; k + 1 < l.size(); k += 2) {
            int d = static_cast<unsigned char>(l[k + 1]);
            if (entre(d, 93, 104) || entre(d, 51, 89))
                g2 = false;
            if (d <= 50)
                c2 = true;
        }
        if (!g2 && !(c2 && direct))
            return determinantdevantnom();
        if (g2 && c2)
            return laisserindecis();
    }
    if ((entre(codeavant, 122, 125) || classeavant == 2) && classenom == 8 && classeadjectif == 10)
        return adjectif();
    if ((classeavant == 2 && milieu(motavantmin, 2, 2) != "en") ||
        (entre(classeapres, 11, 13) && (codeapres > 89 || entre(codeapres, 33, 50)) && codeapres != 92) ||
        codeapres == 250)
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
        if (classeavant != 2 && classeapres != 11 && classeapres != 0 && codeapres != 249) {
            lecturesmodifiees = true;
            return reglerclasse(2);
        }
        return laisserindecis();
    }
    int k = i_ + 1;
    while (k < taillemots - 1 && classe(k) == 3)
        ++k;
    int c = classe(k), d = code(k);
    if (c > 14 || entre(c, 4, 10) || entre(d, 51, 89) || d == 92)
        return reglerclasse(2);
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
        if (classeavant == 2 && entre(classeapres, 4, 8))
            return adjectif();
        if (classeavant != 2 && classeavant != 10) {
            if (classeavant > 11 || entre(classeavant, 3, 8) || entre(classeapres, 4, 10) ||
                (classeapres > 14 && !verbeapres()))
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
    if (c == 8 && d == 137) {
        if ((codeapres < 248 && entre(classeapres, 3, 10)) || (classeapres > 13 && !verbeapres()))
            return choisirnombre();
        if (classeapres > 10 || codeapres == 250) {
            a_.classemot(i_) = 11;
            a_.codemot(i_) = 109;
        } else {
            a_.codemot(i_) = 93;
        }
        return finir();
    }
    if (c < 12)
        return choisirnombre();
    // A settled verb.
    if (d == 52)
        return;
    if (entre(d, 93, 104))
        return verbeacodenominal(d);
    if (entre(d, 53, 88)) {
        codeparticipe = d;
    } else {
        const Texte& l = a_.lecturesessai(i_);
        if (d > 50 || l.size() / 2 <= 1)
            return;
        codeparticipe = 0;
        for (size_t k = 0; k + 1 < l.size(); k += 2) {
            int x = static_cast<unsigned char>(l[k + 1]);
            if (entre(x, 53, 88))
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
// singular code, the plural code minus 2): the singular after a singular
// determiner (adjectives and adverbs between), or, without a determiner,
// when a singular participle or adjective stands next to it. An adjective
// with a noun code becomes a noun first.
void Departage::choisirnombre()
{
    if (classe(i_) == 10 && entre(code(i_), 93, 98))
        a_.classemot(i_) = 4;
    const int c = code(i_);
    if (c >= 2 && a_.lecturesessai(i_).find(static_cast<char>(c - 2)) != Texte::npos) {
        // The adverb test looks at the word just before, wherever the walk is.
        int k = i_ - 1;
        while (k > 0 && (classe(k) == 9 || classe(k) == 10 || (classe(k) == 3 && code(i_ - 1) <= 249)))
            --k;
        const int Q = classe(k), q = code(k);
        const int f = entre(codeapres, 53, 88) ? (codeapres - 1) % 4 + 1 : 0;
        static constexpr int singuliers[] = {128, 129, 130, 137, 138, 142, 154, 155, 163, 165, 171, 172, 176, 188, 196, 197};
        if (Q == 2 && std::find(std::begin(singuliers), std::end(singuliers), q) != std::end(singuliers))
            a_.codemot(i_) = c - 2;
        else if (Q != 2 && (f == 1 || f == 2 || codeavant == 99 || codeavant == 100 || codeavant == 103 ||
                            codeapres == 99 || codeapres == 100 || codeapres == 103))
            a_.codemot(i_) = c - 2;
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
        if (c != 93 || classeavant == 1 || classeavant == 2 || classeavant == 3 || classeavant == 9 ||
            classeavant == 10)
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
    if (c < 99)
        return fixer(4, c);
    bool offre47 = offre(i_ + 1, 4) || offre(i_ + 1, 7);
    a_.classemot(i_) = 10;
    a_.codemot(i_) = c;
    if (classeavant == 10 || classeapres == 9 || classeapres == 10 || classeavant == 1 || classeavant == 2)
        return fixer(4, c - 6);
    if ((!offre47 && !entre(classeavant, 4, 8)) || (classeapres != 1 && classeapres != 2) || codeapres > 250 ||
        (c != 99 && c != 101))
        return finir();
    participepresentoufaute(c);
}

// A masculine singular code (93 or 99) is the present participle (code
// 52); any other is always wrong (code 104), with the reading kept in the
// dictionary readings.
void Departage::participepresentoufaute(int c)
{
    if (c == 93 || c == 99) {
        a_.codemot(i_) = 52;
        return finir();
    }
    a_.lecturesmot(i_) = paire(classe(i_), c);
    a_.codemot(i_) = 104;
    a_.classemot(i_) = 15;
    finir();
}

// ---- The second look at an adjective ----------------------------------------

// An adjective word looked at again: it stays the adjective after "fort",
// "haut" or an invariable word, or before an adjective that "fort", "haut"
// or a noun follows; otherwise (an object pronoun before it read as the
// determiner) the adjective-or-noun test.
void Departage::revoiradjectif()
{
    premierexamen = false;
    classeadjectif = classe(i_);
    const bool forthaut = (commencepar(motmin, "fort") || commencepar(motmin, "haut")) && motmin.size() <= 6;
    if (forthaut)
        motapresforthaut = i_ + 1;
    if (commencepar(motavantmin, "fort") || commencepar(motavantmin, "haut") ||
        (classeavant == 3 && codeavant != 250) ||
        (classeapres == 10 && (forthaut || entre(classe(i_ + 2), 4, 8))))
        return filtrer();
    determinantavant();
    adjectifounom();
}

// The adjective or a noun rebuilt from it ("le malade"): the noun after a
// preposition or a determiner before a word that is no noun-group word or
// verb; the adjective when no determiner, preposition or adjective stands
// before it and a word follows, or when the words around it are such
// that it describes a noun; the noun otherwise.
void Departage::adjectifounom()
{
    if ((classeavant == 1 || classeavant == 2) &&
        (classeapres < 4 || (entre(classeapres, 9, 13) && (codeapres > 98 || (codeapres < 93 && codeapres != 52)))))
        return nomdadjectif();
    if (classeavant != 9 && classeavant != 10) {
        a_.classemot(i_) = classeadjectif;
        if (classeavant != 1 && classeavant != 2 && classeapres < 14)
            return filtrer();
        if (classeavant < 3) {
            if (offre(i_ + 1, 4) || offre(i_ + 1, 7))
                return filtrer();
            if (offre(i_ + 1, 1) || offre(i_ + 1, 2))
                return nomdadjectif();
        }
        int c2 = classe(i_ - 2), c3 = classe(i_ + 2);
        if (c2 > 3 || c3 == 1 || c3 > 3 || code(i_ + 2) == 250)
            return filtrer();
        return nomdadjectif();
    }
    if (entre(classeapres, 3, 8)) {
        a_.classemot(i_) = classeadjectif;
        int c2 = classe(i_ - 2), c3 = classe(i_ + 2);
        if (c2 > 3 || c3 == 1 || c3 > 3 || code(i_ + 2) == 250)
            return filtrer();
        return nomdadjectif();
    }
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
