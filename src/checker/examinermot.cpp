// Word examination: chooses which reading of the current word is examined,
// applies the rules that concern the word alone, and hands the word to the
// family that owns its class. Catches "presqu'elle" (rule 82: only
// "presqu'île" is elided), "ce jour là" (rule 77: "là" after a noun takes a
// hyphen), words the lexicon marks as always wrong (class 15), and the
// place of personal pronouns: "Le chat il dort." (rule 76), "viens tu"
// (rule 1), "mange-il" (rule 4), "prend-t-il" (rule 69), "Mange-t-ils ?"
// after a singular verb (rule 84).
//
// The routine is entered with `reprise` (see entree:: in analyse.h) and
// returns its outcome in `reprise` (issue::, or a code 133 to 202 for
// examinerspecial).
#include "checker/familles.h"

namespace tavlin {

namespace {

int classelecture(const Texte& l, int k) { return static_cast<unsigned char>(l[static_cast<size_t>(k)]); }

// Step 2: the readings in the order they are tried. Readings of one class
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
            if (classe < 16) {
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

// Step 3: the next reading. Returns 0 to go on, or an outcome.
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
    if (a.classemot(i) >= 16)
        return issue::signale;
    return 0;
}

// Step 4: the elided "presqu'" and "puisqu'" (rule 82).
int motselides(Analyse& a)
{
    const Texte& m = a.motcourantmin;
    const Texte& s = a.motsuivantmin;
    const int cs = a.codesuivant;
    bool faute = false;
    if (m == "presqu'")
        faute = s.size() > 4 || milieu(s, 2, 2) != "le";
    else if (m == "puisqu'")
        faute = (s != "en" && cs < 109) ||
                (s != "un" && s != "une" && cs > 115 && cs != 135 && cs != 169 && cs != 170);
    if (faute) {
        a.numeroregle = 82;
        return issue::signale;
    }
    return 0;
}

// Step 6: prepositions and invariable words; "là" after a noun (rule 77).
// Returns 0 when the word goes on to the class dispatch.
int invariables(Analyse& a)
{
    const int i = a.motcourant;
    const int classe = a.classemot(i);
    if (classe == 1 || a.codemot(i) == 52)
        return issue::accepte;
    if (classe != 3)
        return 0;
    const int cp = a.classeprecedente;
    if (a.motcourantmin == "l\xE0" && (cp == 4 || cp == 6 || cp == 7 || cp == 8) && a.codesuivant != 182) {
        const int c = a.colonnemot(i);
        std::string_view ligne = a.ligne(a.lignemot(i));
        if (c == 1 || (caractere(ligne, c - 1) != '-' && caractere(ligne, c + 2) != '-')) {
            a.numeroregle = 77;
            return issue::signale;
        }
    }
    return issue::accepte;
}

// Steps 8 and 9: where a personal pronoun stands.
int placementpronom(Analyse& a, bool depuisentree2)
{
    const int i = a.motcourant;
    const int code = a.codemot(i);
    if (!depuisentree2) {
        // Step 8.
        if (a.codeprecedent == 248) {
            if (((code == 109 || code == 110) && a.personneverbe != 3) ||
                ((code == 114 || code == 115) && a.personneverbe != 6)) {
                a.numeroregle = 84;
                return issue::signale;
            }
        } else if (a.personneverbe == 0 && (code <= 110 || code == 114 || code == 115) &&
                   a.classeprecedente >= 4 && a.classeprecedente <= 10) {
            a.typedoublesujet = 1;
            a.numeroregle = 76;
            return issue::signale;
        }
    }

    // Step 9.1: "nous", "vous" or an object pronoun after a verb, before an
    // infinitive.
    int classep = a.classemot(i - 1), codep = a.codemot(i - 1);
    auto infinitif = [](int d) { return d == 51 || d == 92; };
    if (classep > 11 && (code == 112 || code == 113 || (code >= 117 && code <= 125))) {
        if (infinitif(a.codemot(i + 1)) || (a.classemot(i + 1) == 1 && infinitif(a.codemot(i + 2))))
            return issue::accepte;
    }
    // 9.2.
    const bool inversion = code > 253 || code == 118 || code == 109 || code == 110 || code == 169 ||
                           code == 135 || code == 170;
    // 9.3: after a hyphen, the verb two places before.
    bool verbeae = false;
    if (codep == 248 && inversion && code < 254 && i >= 3) {
        const Texte m = a.motmin(i - 2);
        unsigned char l = m.empty() ? 0 : static_cast<unsigned char>(m.back());
        if (l == 'a' || l == 'e') {
            classep = a.classemot(i - 2);
            codep = a.codemot(i - 2);
            verbeae = true;
        }
    }
    // 9.4: the joining t follows only a verb ending in "a" or "e".
    if (code > 253 && a.codemot(i - 1) == 248 && i >= 3) {
        const Texte m = a.motmin(i - 2);
        unsigned char l = m.empty() ? 0 : static_cast<unsigned char>(m.back());
        if (l != 'a' && l != 'e') {
            a.numeroregle = 69;
            return issue::signale;
        }
    }
    // 9.5: only a conjugated form, an imperative, a special word or "à"
    // before an invertible pronoun goes on.
    if (classep < 12 && !(codep == 134 && inversion))
        return issue::accepte;
    if (codep < 33 || (codep >= 51 && codep <= 131 && codep != 90 && codep != 91))
        return issue::accepte;
    // 9.6.
    const int cs = a.classemot(i + 1), ds = a.codemot(i + 1);
    if (((codep < 39 || codep == 90 || codep == 91) && cs > 8 && cs != 11 && (ds < 53 || ds > 68) &&
         !infinitif(ds)) ||
        ds == 248 || ds == 250 || (code >= 117 && code <= 119) || code == 121)
        return issue::accepte;
    // 9.7: the joining t is missing ("mange-il").
    if (verbeae && inversion) {
        a.numeroregle = 4;
        return issue::signale;
    }
    // 9.8.
    const Texte deuxavant = a.motmin(i - 2);
    if (deuxavant == "c'" || deuxavant == "ce")
        return issue::accepte;
    // 9.9: a pronoun after its verb needs the hyphen.
    if ((code >= 107 && code <= 125) || (inversion && code < 254)) {
        a.numeroregle = 1;
        return issue::signale;
    }
    return issue::accepte;
}

// Step 7: the class dispatch.
int dispatch(Analyse& a)
{
    const int i = a.motcourant;
    const int classe = a.classemot(i);
    if (classe == 15) {
        a.numeroregle = a.codemot(i) - 41;
        return issue::signale;
    }
    if (classe == 11)
        return placementpronom(a, false);
    if (classe == 0 || classe == 2 || (classe >= 4 && classe <= 10))
        return examinergroupenominal(a);
    if (classe >= 12 && classe < 16)
        return examinerverbe(a);
    return issue::accepte;
}

// Steps 6 and 7 (also entry 1 after the context is reloaded).
int parclasse(Analyse& a)
{
    int r = invariables(a);
    if (r != 0)
        return r;
    return dispatch(a);
}

// The full examination of the current word from its reading choice
// (step 3 on).
int examinerlecture(Analyse& a)
{
    if (int r = choisirlecture(a))
        return r;
    chargermot(a);
    if (int r = motselides(a))
        return r;
    // Step 5: hand-over by code.
    const int code = a.codemot(a.motcourant);
    if (code > 253)
        return dispatch(a);
    if (code >= 133 && code <= 202)
        return code;
    if (code >= 203)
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
        if (a.nombremots == 1 && a.classemot(i) != 12 && a.classemot(i) != 13)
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
