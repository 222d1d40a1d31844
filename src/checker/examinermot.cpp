// Word examination: chooses which reading of the current word is examined,
// applies the rules that concern the word alone, and hands the word to the
// family that owns its class. Catches "presqu'elle" (rule 82: only
// "presqu'île" is elided), "ce jour là" (rule 77: "là" after a noun takes a
// hyphen), words the lexicon marks as always wrong (classe::toujoursfaux), and the
// place of personal pronouns: "Le chat il dort." (rule 76), "viens tu"
// (rule 1), "mange-il" (rule 4), "prend-t-il" (rule 69), "Mange-t-ils ?"
// after a singular verb (rule 84).
//
// The routine is entered with `reprise` (see entree:: in analyse.h) and
// returns its outcome in `reprise` (issue::, or the code of a special word,
// see estspecial, for examinerspecial).
#include "checker/familles.h"

#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tavlin {

// The noun group that ends at word `fin` says where or when rather than
// who: it follows a preposition ("Tout à coup elle", "D'abord elle", "Pour
// dix francs tu", "de l'autre côté elle") or its noun is a noun of time
// ("Tout le jour j'ai voulu", "Le soir il lit"). A subject pronoun after
// such a group is the sentence's only subject. A complement of a noun
// with "de" belongs to that noun: "Le chien de mon oncle il aboie" repeats
// its subject. This narrows rule 76 (any noun-group word before the
// pronoun): bench/horla.txt 76×3 -> none (2.51 -> 2.20 rule marks per
// 1,000 words), a literary tuning text of 8,700 words 76×6 -> none; the
// agreement corpus keeps its double subjects ("Le chien de mon oncle il").
bool groupecomplement(Analyse& a, int fin)
{
    // An adverbial phrase ("La plupart du temps ils étaient seuls").
    if (debutlocutionadverbiale(a, fin))
        return true;
    int j = fin;
    for (;;) {
        const int dernier = j;
        while (j >= 1 && (estnominal(a.classemot(j)) || estadjectival(a.classemot(j)) ||
                          estdeterminant(a.classemot(j)) || nomdetemps(a.motmin(j)))) {
            // (A noun of time settled as an adverb too: "Lundi dernier il a
            // plu".)
            if (nomdetemps(a.motmin(j)) && (estnominal(a.classemot(j)) || a.classemot(j) == classe::invariable))
                return true;
            --j;
        }
        // "Quelles jolies fleurs tu as cueillies !": the group opened by
        // "quel" is the object placed first.
        if (j < dernier && a.motmin(j + 1).size() <= 7 && a.motmin(j + 1).rfind("quel", 0) == 0)
            return true;
        // "au premier abord", "aux beaux jours": "au" and "aux" hold the
        // preposition.
        if (j < dernier && (a.motmin(j + 1) == "au" || a.motmin(j + 1) == "aux"))
            return true;
        if (j < 1 || j == dernier ||
            !(a.classemot(j) == classe::preposition ||
              (a.classemot(j) == classe::invariable && estpreposition(a.motmin(j)))))
            return false;
        if (a.codemot(j) != code::de || j < 2 || !estnominal(a.classemot(j - 1)))
            return true;
        --j;
    }
}

// The prepositions that the lexicon writes as invariable words (code
// invariable, like the adverbs): "sans", "pour", "dans". "à" and "de" have
// a class of their own.
bool ecritavecmajuscule(Analyse& a, int j)
{
    const Texte& w = a.motsligne(j);
    const unsigned char l = w.empty() ? 0 : static_cast<unsigned char>(w.front());
    return (l >= 'A' && l <= 'Z') || (l >= 0xC0 && l <= 0xDE && l != 0xD7);
}

bool estpreposition(const Texte& m)
{
    static const std::unordered_set<Texte> mots = {
        "sans", "pour", "par", "avec", "dans", "sur", "sous", "chez", "vers", "entre", "contre", "depuis",
        "pendant", "devant", "derri\xE8re", "parmi", "selon", "malgr\xE9", "apr\xE8s", "avant", "d\xE8s",
        "envers", "durant", "hormis", "outre", "jusqu'", "jusque", "moyennant", "nonobstant", "par-dessus",
        "par-dessous", "au-dessus", "au-dessous", "aupr\xE8s", "concernant", "suivant", "touchant",
    };
    return mots.count(m) > 0;
}

bool commenceparcapitale(Analyse& a, int i)
{
    if (a.motsligne(i).empty())
        return false;
    const unsigned char c = static_cast<unsigned char>(a.motsligne(i)[0]);
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

unsigned char signeavant(Analyse& a, int i)
{
    const std::string_view ligne = a.ligne(a.lignemot(i));
    for (int c = a.colonnemot(i) - 1; c >= 1; --c)
        if (caractere(ligne, c) != ' ')
            return caractere(ligne, c);
    return 0;
}

unsigned char signeapres(Analyse& a, int i)
{
    const std::string_view ligne = a.ligne(a.lignemot(i));
    for (int c = a.colonnemot(i) + static_cast<int>(a.motsligne(i).size()); c <= static_cast<int>(ligne.size()); ++c)
        if (caractere(ligne, c) != ' ')
            return caractere(ligne, c);
    return 0;
}

bool questionindirecte(Analyse& a, int si)
{
    int j = si - 1;
    while (j >= 1 && (a.motmin(j) == "pas" || a.motmin(j) == "bien" || a.motmin(j) == "plus" || a.motmin(j) == "m\xEAme"))
        --j;
    if (j < 1 || !estverbe(a.classemot(j)))
        return false;
    const Texte m = a.motmin(j);
    for (const char* debut : {"demand", "ignor", "regard", "cherch", "v\xE9rifi", "devin", "sav", "sai", "sach",
                              "voi", "voy", "verr", "examin", "essai", "essay", "\xE9" "cout", "h\xE9sit"})
        if (m.compare(0, std::strlen(debut), debut) == 0)
            return true;
    return false;
}

bool ecritcommeunnom(Analyse& a, int i)
{
    if (i <= 1 || a.motsligne(i).size() < 2 || !commenceparcapitale(a, i))
        return false;
    const unsigned char c2 = static_cast<unsigned char>(a.motsligne(i)[1]);
    return c2 >= 'a' && minuscule(c2) == c2;
}

// Adverbial phrases made of several words, in lower case, words apart by
// a blank (an elided word keeps its apostrophe: "l'" "heure"). Their nouns
// and determiners qualify nothing: "ils sont un peu mieux nourris",
// "huit jours étaient à peine écoulés", "elle demeura un moment indécise".
int debutlocutionadverbiale(Analyse& a, int fin)
{
    static const char* const locutions[] = {
        "un peu", "\xE0 peine", "tout de suite", "tout \xE0 l' heure", "tout \xE0 fait", "\xE0 moiti\xE9",
        "\xE0 demi", "peu \xE0 peu", "de nouveau", "sans doute", "\xE0 la fois", "tout \xE0 coup",
        "tout d' un coup", "un moment", "un instant", "un temps", "au moins", "du moins", "\xE0 pr\xE9sent",
        "en effet", "\xE0 jamais", "tout au plus", "du tout", "\xE0 tort", "\xE0 nouveau", "au fond",
        "d' abord", "\xE0 peu pr\xE8s", "peu de temps", "de temps en temps", "par moments", "en m\xEAme temps",
        "une fois", "plus d' une fois", "cent fois", "mille fois", "bien des fois", "cette fois", "chaque fois",
        "tout le temps", "la plupart du temps", "c\xF4te \xE0 c\xF4te", "face \xE0 face", "tour \xE0 tour",
        "petit \xE0 petit", "mot \xE0 mot", "\xE0 pied", "\xE0 cheval", "\xE0 genoux", "par terre", "\xE0 terre",
        "en vain", "en silence", "\xE0 voix basse", "\xE0 haute voix", "\xE0 la h\xE2te", "en h\xE2te", "de loin",
        "au loin", "en face", "d' autre part", "d' une part", "\xE0 reculons", "\xE0 t\xE2tons",
        "un jour ou l' autre",
    };
    // The phrases by their last word, so that a word that ends none costs
    // one look-up.
    static const std::unordered_map<Texte, std::vector<std::vector<Texte>>> parfin = [] {
        std::unordered_map<Texte, std::vector<std::vector<Texte>>> t;
        for (const char* l : locutions) {
            std::vector<Texte> mots(1);
            for (const char* c = l; *c; ++c) {
                if (*c == ' ')
                    mots.emplace_back();
                else
                    mots.back() += *c;
            }
            t[mots.back()].push_back(std::move(mots));
        }
        return t;
    }();
    if (fin < 2)
        return 0;
    // A word, "à" and the same word again: "pas à pas", "ligne à ligne",
    // "goutte à goutte", "corps à corps".
    if (fin >= 3 && a.motmin(fin - 1) == "\xE0" && a.motmin(fin) == a.motmin(fin - 2) && a.motmin(fin).size() > 1)
        return fin - 2;
    const auto trouve = parfin.find(a.motmin(fin));
    if (trouve == parfin.end())
        return 0;
    for (const std::vector<Texte>& l : trouve->second) {
        const int n = static_cast<int>(l.size());
        if (fin - n + 1 < 1)
            continue;
        bool pareil = true;
        for (int k = 0; k + 1 < n && pareil; ++k)
            pareil = a.motmin(fin - n + 1 + k) == l[static_cast<size_t>(k)];
        if (pareil)
            return fin - n + 1;
    }
    return 0;
}

bool ouvrelocutionadverbiale(Analyse& a, int debut)
{
    // (The phrases have four words at most.)
    for (int fin = debut + 1; fin <= a.nombremots && fin <= debut + 3; ++fin)
        if (debutlocutionadverbiale(a, fin) == debut)
            return true;
    return false;
}

// A noun group of time right after a verb other than "être", a
// participle or another noun is a complement of time ("il resta quelques
// heures", "elle était restée toute la matinée", "ces deux êtres
// rencontrés le même jour", "les enfants ce matin"): its first word, or 0.
int debutcomplementdetemps(Analyse& a, int fin)
{
    if (fin < 2 || !estnominal(a.classemot(fin)) || !nomdetemps(a.motmin(fin)))
        return 0;
    // Its adjectives ("le même jour"), then its determiners ("toute la").
    int j = fin - 1;
    while (j >= 1 && estadjectival(a.classemot(j)))
        --j;
    const int determinant = j;
    while (j >= 1 && (estdeterminant(a.classemot(j)) || a.motmin(j).rfind("tout", 0) == 0))
        --j;
    if (j == determinant || j < 1 ||
        (a.classemot(j) != classe::verbe && !estadjectival(a.classemot(j)) && !estnominal(a.classemot(j))))
        return 0;
    return j + 1;
}

namespace {

int classelecture(const Texte& l, int k) { return static_cast<unsigned char>(l[static_cast<size_t>(k)]); }

// The readings in the order they are tried. Readings of one class
// in ascending code order; readings of several classes by descending class
// (verbs first), the lexicon's order kept within a class. A marker byte at
// the end (odd length) stays at the end.
void ordonnerlectures(Texte& l, int classe)
{
    const size_t paires = l.size() / 2;
    if (paires < 2)
        return;
    bool echange = true;
    while (echange) {
        echange = false;
        for (size_t k = 0; k + 1 < paires; ++k) {
            size_t g = 2 * k, d = 2 * k + 2;
            bool permuter;
            if (classe <= classe::toujoursfaux) {
                int cg = classelecture(l, static_cast<int>(g)), cd = classelecture(l, static_cast<int>(d));
                int og = classelecture(l, static_cast<int>(g + 1)), od = classelecture(l, static_cast<int>(d + 1));
                permuter = cg > cd || (cg == cd && og > od);
            } else {
                permuter = classelecture(l, static_cast<int>(g)) < classelecture(l, static_cast<int>(d));
            }
            if (permuter) {
                std::swap(l[g], l[d]);
                std::swap(l[g + 1], l[d + 1]);
                echange = true;
            }
        }
    }
}

// The next reading to try. Returns 0 to go on, or an outcome.
int choisirlecture(Analyse& a)
{
    const int i = a.motcourant;
    a.lectureessai += 2;
    const Texte& l = a.lecturesessai(i);
    if (!l.empty() && static_cast<int>(l.size()) < a.lectureessai)
        return issue::signale; // every reading tried: the last rule stands
    if (l.size() / 2 > 1) {
        a.classemot(i) = classelecture(l, a.lectureessai - 2);
        a.codemot(i) = classelecture(l, a.lectureessai - 1);
    }
    if (a.classemot(i) > classe::toujoursfaux)
        return issue::signale;
    return 0;
}

// The elided "presqu'" and "puisqu'" (rule 82).
int motselides(Analyse& a)
{
    const Texte& m = a.motmin(a.motcourant);
    if (m.empty() || m.back() != '\'')
        return 0;
    const Texte& s = a.motmin(a.motcourant + 1);
    const int cs = a.codesuivant;
    bool faute = false;
    if (m == "presqu'")
        faute = s.size() > 4 || milieu(s, 2, 2) != "le";
    else if (m == "puisqu'")
        faute = (s != "en" && cs < code::il) ||
                (s != "un" && s != "une" && cs > code::elles && cs != code::on && cs != code::elleaverifier &&
                 cs != code::ellesaverifier);
    if (faute) {
        a.numeroregle = regle::presqu;
        return issue::signale;
    }
    return 0;
}

// The noun group that ends at word j opens with "ce", "cet", "cette" or
// "ces".
bool apresdemonstratif(Analyse& a, int j)
{
    int g = j - 1;
    while (g >= 1 && estadjectival(a.classemot(g)))
        --g;
    const Texte& d = a.motmin(g);
    return g >= 1 && (d == "ce" || d == "cet" || d == "cette" || d == "ces");
}

// Prepositions and invariable words; "là" after a noun (rule 77).
// Returns 0 when the word goes on to the class dispatch.
int invariables(Analyse& a)
{
    const int i = a.motcourant;
    const int classe = a.classemot(i);
    if (classe == classe::preposition || a.codemot(i) == code::participepresent)
        return issue::accepte;
    if (classe != classe::invariable)
        return 0;
    const int cp = a.classeprecedente;
    // Only a noun that a demonstrative opens takes "-là" ("ce jour-là"):
    // "Mets le livre là", "il passait son temps là" hold the adverb.
    if (a.motmin(i) == "l\xE0" && estnominal(cp) && cp != classe::nompropre && a.codesuivant != code::ouaccent &&
        apresdemonstratif(a, i - 1)) {
        const int c = a.colonnemot(i);
        std::string_view ligne = a.ligne(a.lignemot(i));
        if (c == 1 || (caractere(ligne, c - 1) != '-' && caractere(ligne, c + 2) != '-')) {
            a.numeroregle = regle::la;
            return issue::signale;
        }
    }
    return issue::accepte;
}

// Where a personal pronoun stands: a subject pronoun after a hyphen or
// after a noun-group word, then a pronoun after its verb.
// The words before word `fin` are a noun and its participle standing apart
// ("Le cœur battant elle ouvrit", "Les yeux fermés il écoutait"): no
// subject of the verb after them.
bool constructionabsolue(Analyse& a, int fin)
{
    if (fin < 2 || !estnominal(a.classemot(fin - 1)))
        return false;
    const Texte& m = a.motmin(fin);
    if (m.size() > 4 && m.compare(m.size() - 3, 3, "ant") == 0)
        return true;
    const Texte& l = a.lecturesmot(fin);
    for (size_t q = 0; q + 1 < l.size(); q += 2)
        if (static_cast<unsigned char>(l[q]) >= classe::verbe && estparticipe(static_cast<unsigned char>(l[q + 1])))
            return true;
    return false;
}

// Word i opens an aside set between dashes or brackets: "Sa fiancée — il
// ne cessait de me le répéter — m'attendait".
bool ouvreincise(Analyse& a, int i)
{
    const unsigned char x = signeavant(a, i);
    return x == 0x97 || x == 0x96 || x == '(';
}

int placementpronom(Analyse& a, bool depuisentree2)
{
    const int i = a.motcourant;
    const int code = a.codemot(i);
    if (!depuisentree2) {
        // After a hyphen the inverted pronoun agrees with the verb's
        // person; a subject pronoun right after a noun-group word, with no
        // verb yet, doubles the subject ("Le chat il dort").
        if (a.codeprecedent == code::traitdunion) {
            if (((code == code::il || code == code::elle) && a.personneverbe != 3) ||
                ((code == code::ils || code == code::elles) && a.personneverbe != 6)) {
                a.numeroregle = regle::personneinversion;
                return issue::signale;
            }
        } else if (a.personneverbe == 0 && (code <= code::elle || code == code::ils || code == code::elles) &&
                   a.classeprecedente >= classe::nom && a.classeprecedente <= classe::adjectif &&
                   !groupecomplement(a, i - 1) && !ouvreincise(a, i) && !constructionabsolue(a, i - 1) &&
                   !ecritavecmajuscule(a, i)) {
            a.typedoublesujet = 1;
            a.numeroregle = regle::unseulsujet;
            return issue::signale;
        }
    }

    // "nous", "vous" or an object pronoun after a verb, before an
    // infinitive.
    int classep = a.classemot(i - 1), codep = a.codemot(i - 1);
    if (classep > classe::pronom &&
        (code == code::nous || code == code::vous || (code >= code::me && code <= code::objetles))) {
        if (estinfinitif(a.codemot(i + 1)) ||
            (a.classemot(i + 1) == classe::preposition && estinfinitif(a.codemot(i + 2))))
            return issue::accepte;
    }
    // A pronoun that may stand inverted after its verb ("dit-il",
    // "va-t-on").
    const bool inversion = estpronomtrait(code) || code == code::te || code == code::il || code == code::elle ||
                           code == code::elleaverifier || code == code::on || code == code::ellesaverifier;
    // After a hyphen, the verb two places before.
    bool verbeae = false;
    if (codep == code::traitdunion && inversion && !estpronomtrait(code) && i >= 3) {
        const Texte m = a.motmin(i - 2);
        unsigned char l = m.empty() ? 0 : static_cast<unsigned char>(m.back());
        if (l == 'a' || l == 'e') {
            classep = a.classemot(i - 2);
            codep = a.codemot(i - 2);
            verbeae = true;
        }
    }
    // The joining t follows only a verb ending in "a" or "e".
    if (estpronomtrait(code) && a.codemot(i - 1) == code::traitdunion && i >= 3) {
        const Texte m = a.motmin(i - 2);
        unsigned char l = m.empty() ? 0 : static_cast<unsigned char>(m.back());
        if (l != 'a' && l != 'e') {
            a.numeroregle = regle::tjointinutile;
            return issue::signale;
        }
    }
    // Only a conjugated form, an imperative, a special word or "à"
    // before an invertible pronoun goes on ("Quel âge à-t-il ?"); "à elle"
    // without a hyphen is the preposition and its pronoun ("Il pense à
    // elle", "Ce livre est à elle").
    const bool elle = code == code::elle || code == code::elleaverifier || code == code::ellesaverifier;
    if (classep < classe::verbe && !(codep == code::aaccent && inversion && (verbeae || !elle)))
        return issue::accepte;
    if (codep < code::conjuguedebut || (codep >= code::infinitifer && codep <= code::detpl && !estimperatif(codep)))
        return issue::accepte;
    // The pronoun belongs to what follows: after an ordinary verb or an
    // imperative, before an adjective or a verb form that is neither an
    // infinitive nor a participle taken for one; before a hyphen or "ne";
    // and "me", "te", "se", "eux"; "en" before an infinitive ("il faut en
    // manger").
    const int cs = a.classemot(i + 1), ds = a.codemot(i + 1);
    if (((codep < code::etreje || estimperatif(codep)) && cs > classe::pronomnominal && cs != classe::pronom &&
         (ds < code::participedebut || ds >= code::avecetre) && !estinfinitif(ds)) ||
        ds == code::traitdunion || ds == code::ne || (code >= code::me && code <= code::se) || code == code::eux ||
        (code == code::en && cs >= classe::verbe && estinfinitif(ds)))
        return issue::accepte;
    // "Il va vous le dire", "il faut nous y rendre": "nous" or "vous" after
    // a verb of another person is no inverted subject but the object of
    // what follows ("Pouvez vous le faire ?" keeps the mark).
    {
        // (Not after an order, a verb with no subject before it: "Donnez
        // nous du pain" keeps it.)
        bool sujet = false;
        for (int g = 1; g < i - 1 && !sujet; ++g)
            sujet = estnominal(a.classemot(g)) ||
                    (a.classemot(g) == classe::pronom && a.codemot(g) >= code::je && a.codemot(g) <= code::elles);
        const bool ordre = estimperatif(codep) || !sujet;
        const bool vous = code == code::vous && !ordre && codep != code::verbevous && codep != code::etrevous &&
                          codep != code::avoirvous;
        const bool nous = code == code::nous && !ordre && codep != code::verbenous && codep != code::etrenous &&
                          codep != code::avoirnous;
        // So "lui" and "leur" before "en" or "y" after a verb that is no
        // order ("Elle doit lui en vouloir", "On va leur en apporter";
        // "Donne lui le livre" keeps the mark).
        const Texte& mp = a.motmin(i);
        const Texte& ms = a.motmin(i + 1);
        const bool objet = (mp == "lui" || mp == "leur") && (ms == "en" || ms == "y") && !estimperatif(codep);
        if (vous || nous || objet)
            return issue::accepte;
    }
    // The joining t is missing ("mange-il").
    if (verbeae && inversion) {
        a.numeroregle = regle::tjoint;
        return issue::signale;
    }
    // "c'est moi", "ce sont eux".
    const Texte deuxavant = a.motmin(i - 2);
    if (deuxavant == "c'" || deuxavant == "ce")
        return issue::accepte;
    // "il m'épiait lui aussi", "nous partirons nous aussi": a stressed
    // pronoun repeating the subject stands apart from the verb.
    {
        const Texte ms = a.motmin(i + 1);
        // "il sentit quelqu'un qui", "je vis celui qui": the antecedent of
        // "qui" too.
        if (ms == "aussi" || ms == "non" || ms == "seul" || ms == "seule" || ms == "seuls" || ms == "seules" ||
            ms == "qui")
            return issue::accepte;
        // "Il y avait elle et moi", "il y avait lui, sa femme…": a pronoun
        // joined to another word by "et", "ou" or a comma is an object or
        // an attribute, never inverted.
        // ("je", "tu", "il", "ils", "on" are subjects only.)
        const Texte& mp = a.motmin(i);
        if ((ms == "et" || ms == "ou" || ms == ",") && mp != "je" && mp != "tu" && mp != "il" && mp != "ils" &&
            mp != "on")
            return issue::accepte;
    }
    // "Il y a quelqu'un", "j'étais quelqu'un": a nominal pronoun is never
    // inverted.
    if (a.motmin(i).rfind("quelqu", 0) == 0)
        return issue::accepte;
    // "Ni contre lui, ni contre elle", "entre eux": the word before is the
    // preposition that a verb is spelt like ("contrer", "entrer").
    if (estpreposition(a.motmin(i - 1)))
        return issue::accepte;
    // A pronoun after its verb needs the hyphen.
    if ((code >= code::je && code <= code::objetles) || (inversion && !estpronomtrait(code))) {
        a.numeroregle = regle::traitpronom;
        return issue::signale;
    }
    return issue::accepte;
}

// The class dispatch.
int dispatch(Analyse& a)
{
    const int i = a.motcourant;
    const int classe = a.classemot(i);
    if (classe == classe::toujoursfaux) {
        a.numeroregle = reglefaute(a.codemot(i));
        return issue::signale;
    }
    if (classe == classe::pronom)
        return placementpronom(a, false);
    if (classe == classe::aucune || classe == classe::determinant ||
        (classe >= classe::nom && classe <= classe::adjectif))
        return examinergroupenominal(a);
    if (classe >= classe::verbe && classe <= classe::toujoursfaux)
        return examinerverbe(a);
    return issue::accepte;
}

// Invariable words, then the class dispatch (also entry 1 after the context
// is reloaded).
int parclasse(Analyse& a)
{
    int r = invariables(a);
    if (r != 0)
        return r;
    return dispatch(a);
}

// The full examination of the current word from its reading choice.
int examinerlecture(Analyse& a)
{
    if (int r = choisirlecture(a))
        return r;
    chargermot(a);
    if (int r = motselides(a))
        return r;
    // Hand-over by code: the inverted pronouns to the class dispatch, the
    // special words to examinerspecial.
    const int code = a.codemot(a.motcourant);
    if (estpronomtrait(code))
        return dispatch(a);
    if (estspecial(code))
        return code;
    if (code > code::specialfin)
        return issue::accepte;
    return parclasse(a);
}

int examiner(Analyse& a, int entreemot)
{
    switch (entreemot) {
    case entree::nouveaumot: {
        ++a.motcourant;
        if (a.motcourant > a.nombremots)
            return issue::fini;
        const int i = a.motcourant;
        a.lectureessai = 0;
        a.numeroregle = 0;
        if (a.nombremots == 1 && a.classemot(i) != classe::verbe && a.classemot(i) != classe::etre)
            return issue::accepte;
        ordonnerlectures(a.lecturesessai(i), a.classemot(i));
        return examinerlecture(a);
    }
    case entree::classe:
        chargermot(a);
        return parclasse(a);
    case entree::pronom:
        chargermot(a);
        return placementpronom(a, true);
    case entree::nom:
        return groupenominalnom(a);
    case entree::determinant:
        return groupenominaldeterminant(a);
    case entree::resumesujet:
        return resumesujet(a);
    case entree::lecturesuivante:
        return examinerlecture(a);
    case entree::resolu:
        a.classemot(a.motcourant) = a.classeresolue;
        a.codemot(a.motcourant) = a.coderesolu;
        return issue::accepte;
    case entree::accepter:
        return issue::accepte;
    case entree::recherchesujet:
        return recherchesujet(a);
    default:
        return issue::accepte;
    }
}

} // namespace

void examinermot(Analyse& a)
{
    const int entreemot = a.reprise;
    try {
        a.reprise = examiner(a, entreemot);
    } catch (const HorsTable&) {
        // A look outside the word tables: the word is accepted as it is.
        a.numeroregle = 0;
        a.reprise = a.motcourant > a.nombremots ? issue::fini : issue::accepte;
    }
}

} // namespace tavlin
