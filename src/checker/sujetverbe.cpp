// Subject and verb: a conjugated verb must agree in person with its subject
// ("Les enfants mange." -> rule 2 on "mange"), an imperative must be written
// as one, an infinitive must stand where an infinitive can stand ("il a
// manger" -> rule 12), two conjugated verbs in a row ("vous allez mangez" ->
// rule 3), and no conditional after "si" (rule 90). The subject found here
// (person and gender-number) stays in the sentence state for the
// participles and the special words that come after the verb.
#include "checker/accords.h"

#include <cctype>

namespace tavlin {

namespace accord {

int accepter(Analyse& a)
{
    a.numeroregle = 0;
    return issue::accepte;
}

int rejeter(Analyse& a, int regle)
{
    a.numeroregle = regle;
    return issue::rejete;
}

int signaler(Analyse& a, int regle)
{
    a.numeroregle = regle;
    return issue::signale;
}

void changer(Analyse& a, int i, int classe, int code)
{
    a.classemot(i) = classe;
    a.codemot(i) = code;
    if (i == a.motcourant) {
        a.classecourante = classe;
        a.codecourant = code;
    } else if (i == a.motcourant - 1) {
        a.classeprecedente = classe;
        a.codeprecedent = code;
    } else if (i == a.motcourant + 1) {
        a.classesuivante = classe;
        a.codesuivant = code;
    }
}

bool commence(std::string_view mot, std::string_view debut)
{
    return mot.size() >= debut.size() && mot.substr(0, debut.size()) == debut;
}

bool finit(std::string_view mot, std::string_view fin)
{
    return mot.size() >= fin.size() && mot.substr(mot.size() - fin.size()) == fin;
}

bool alecture(Analyse& a, int i)
{
    return a.lecturesessai(i).size() >= 2;
}

int premiereclasse(Analyse& a, int i)
{
    const Texte& l = a.lecturesessai(i);
    return l.size() >= 2 ? static_cast<unsigned char>(l[0]) : 0;
}

bool alectureclasse(Analyse& a, int i, int c)
{
    const Texte& l = a.lecturesessai(i);
    for (std::size_t k = 0; k + 1 < l.size(); k += 2)
        if (static_cast<unsigned char>(l[k]) == c)
            return true;
    return false;
}

bool marque(Analyse& a, int i)
{
    Texte* m = a.marques(a.lignemot(i));
    if (!m)
        return false;
    // A spelling mark (35 to 77) or a rule mark (80 to 118); pictures do
    // not count.
    const unsigned char c1 = caractere(*m, a.colonnemot(i));
    return c1 >= 35 && c1 <= 119;
}

} // namespace accord

using namespace accord;

namespace {

Texte lecturesdumot(Analyse& a, int i);

// The subject pronouns that match person p (row of the table), and the
// stressed pronoun that does not count after the verb.
struct Ligne {
    int a, b, c, d;
    std::string_view s;
};
Ligne lignepersonne(int p)
{
    switch (p) {
    case 1: return {107, 107, 107, 107, "moi"};
    case 2: return {108, 108, 108, 108, "toi"};
    case 3: return {110, 169, 135, 109, ""};
    case 4: return {112, 112, 112, 112, ""};
    case 5: return {113, 113, 113, 113, ""};
    default: return {115, 170, 114, 114, ""};
    }
}
bool dansligne(const Ligne& l, int code)
{
    return code == l.a || code == l.b || code == l.c || code == l.d;
}

// A name read as an adjective-like word (codes 99 to 104) stands for the
// noun code six below as a subject.
int codenom(int c) { return c >= 99 && c <= 104 ? c - 6 : c; }

int personne(int code) { return ((code - 33) % 6 + 6) % 6 + 1; }

bool joignant(int code) { return code == 251 || code == 252 || code == 179 || code == 181; }

// Object pronouns as the walks pass them: class 11 with a code above 116,
// and "nous", "vous".
bool pronomsujet(int c)
{
    return (c >= 107 && c <= 115) || c == 120 || c == 121 || c == 135 || c == 169 || c == 170 || c >= 254;
}
bool pronomobjet(Analyse& a, int j)
{
    if (K(a, j) != 11)
        return false;
    const int c = C(a, j);
    const Texte m = a.motmin(j);
    return !pronomsujet(c) || c == 112 || c == 113 || m == "lui" || m == "leur";
}

// The agreement table of the subject summary.
bool sujetaccorde(int p, int s)
{
    switch (p) {
    case 1: return s == 107;
    case 2: return s == 108;
    case 3: return s == 109 || s == 110 || s == 169 || s == 135 || s == 120 || s == 93 || s == 94 || s == 97;
    case 4: return s == 112;
    case 5: return s == 113;
    case 6: return s == 114 || s == 115 || s == 170 || s == 121 || s == 95 || s == 96 || s == 98;
    default: return false;
    }
}

int accordde(int s)
{
    switch (s) {
    case 107: case 108: case 97: case 120: return 97;
    case 109: case 135: case 93: return 93;
    case 110: case 169: case 94: return 94;
    case 112: case 113: case 121: case 98: return 98;
    case 114: case 95: return 95;
    case 115: case 170: case 96: return 96;
    default: return 0;
    }
}

// Accepting a conjugated verb with the subject it agrees with.
int accepterverbe(Analyse& a, int p, int sujet)
{
    a.personneverbe = p;
    a.formeverbale = 0;
    const int g = accordde(sujet);
    if (g)
        a.accordsujet = g;
    // "vous" may be one person: what agrees with it is left open.
    if (sujet)
        a.etatverbe.sujetvous = sujet == 113;
    return accepter(a);
}

// --- Rule 90: a conditional form after "si" ---------------------------------
bool conditionnelapressi(Analyse& a, int i)
{
    const Texte modele = a.dico ? a.dico->modele(a.modelemot(i)) : Texte{};
    bool a243 = false, a236 = false;
    for (std::size_t k = 0; k + 1 < modele.size(); k += 2) {
        const int fin = static_cast<unsigned char>(modele[k]);
        a243 |= fin == 243;
        a236 |= fin == 236;
    }
    if (!a243 || !a236)
        return false;
    const Texte mot = a.motmin(i);
    auto fin = [&](int n, int k) {
        const Texte t = a.dico->textecode(k);
        return !t.empty() && droite(mot, n) == t && static_cast<int>(t.size()) == n;
    };
    return fin(5, 252) || fin(4, 254) || fin(3, 256) || fin(3, 260) || fin(3, 264);
}

// --- Second person and imperatives ------------------------------------------
int imperatif(Analyse& a, int i, int code);

// Count test of the imperatives.
bool testcompte(Analyse& a, int i)
{
    int n = 0, k = 0;
    bool verbeavant = false, zeroavant = false;
    for (int j = 1; j < i; ++j) {
        if (C(a, j) == 251) {
            ++n;
            k = j;
        }
        if (K(a, j) > 11)
            verbeavant = true;
        if (K(a, j) == 0)
            zeroavant = true;
    }
    if (n == 1 && !verbeavant && !zeroavant && a.personneverbe == 0)
        return true;
    return n == 1 && K(a, 1) == 0 && (a.personneverbe == 12 || a.personneverbe == 14) && k >= i - 2;
}

int accepterimperatif(Analyse& a, int code)
{
    a.personneverbe = code == 90 ? 14 : 12;
    a.accordsujet = code == 90 ? 98 : 97;
    a.formeverbale = 0;
    return accepter(a);
}

int imperatif(Analyse& a, int i, int code)
{
    const Texte mot = a.motmin(i);
    int suivant = i + 1;
    if (C(a, suivant) == 248)
        ++suivant;
    const int N = C(a, suivant);
    const Texte motN = a.motmin(suivant);
    if (code == 90) {
        if (((finit(mot, "es") || finit(mot, "ez")) && N == 113) || (finit(mot, "ns") && N == 112))
            return rejeter(a, 2);
    } else {
        if ((N >= 107 && N <= 110 && !finit(motN, "i")) || N == 114 || N == 115 || N == 135 || N == 169 || N == 170)
            return rejeter(a, 2);
    }
    const int c1 = C(a, i - 1);
    const bool imperatifavant = a.personneverbe == 12 || a.personneverbe == 14;
    if (i == 1)
        return accepterimperatif(a, code);
    if (i == 2 && c1 == 250)
        return accepterimperatif(a, code);
    if (i == 3 && C(a, 1) == 250 && K(a, 2) == 11)
        return accepterimperatif(a, code);
    if (i == 2 && K(a, 1) == 3 && C(a, i + 1) != 248 && K(a, i + 1) != 11)
        return accepterimperatif(a, code);
    if (c1 == 251 && code == 90)
        return accepterimperatif(a, code);
    if (imperatifavant && (c1 == 251 || c1 == 252 || c1 == 181
                           || (c1 == 250 && i >= 3 && (C(a, i - 2) == 251 || C(a, i - 2) == 252 || C(a, i - 2) == 181))))
        return accepterimperatif(a, code);
    if (c1 == 251 && !(C(a, i + 2) >= 107 && C(a, i + 2) <= 115))
        return accepterimperatif(a, code);
    if (imperatifavant && i <= 9)
        return testcompte(a, i) ? accepterimperatif(a, code) : rejeter(a, 2);
    if (i <= 6) {
        int j = i - 1;
        while (j >= 1 && K(a, j) == 3 && C(a, j) != 251)
            --j;
        if (j < 1)
            return accepterimperatif(a, code);
        if (C(a, j) == 251 && j > 1)
            return testcompte(a, i) ? accepterimperatif(a, code) : rejeter(a, 2);
    }
    return rejeter(a, 2);
}

// Rule 80 and the imperative written with "-y" or "-en" (first word only).
// Returns 0 when the verb goes on with the ordinary checks.
int traitdunion(Analyse& a, int i, int code, int& codeimperatif)
{
    codeimperatif = code == 90 || code == 91 ? code : 0;
    if (i != 1)
        return 0;
    const Texte s1 = a.motmin(2);
    if (s1 == "y" || s1 == "en") {
        // "Va en classe": "en" is then a preposition before its noun, not
        // the pronoun that the hyphen would join.
        if (s1 == "en" && nominal(K(a, 3)))
            return 0;
        if (!infinitif(C(a, 3)))
            return signaler(a, 80);
        return 0;
    }
    if (C(a, 2) == 248 && (a.motmin(3) == "y" || a.motmin(3) == "en")) {
        if (infinitif(C(a, 4))) {
            a.motcourant = 2;
            a.motsligne(2) = "y";
            chargermot(a);
            return signaler(a, 80);
        }
        const Texte mot = a.motmin(1);
        if (!finit(mot, "s") && !finit(mot, "z"))
            return signaler(a, 80);
        codeimperatif = finit(mot, "z") ? 90 : 91;
    }
    return 0;
}

// --- "peut", "peut-être", "importe" -----------------------------------------
// Returns 0 when the ordinary check goes on.
int peutimporte(Analyse& a, int i)
{
    const Texte mot = a.motmin(i);
    if (mot == "peut") {
        if (a.motmin(i - 1) == "un" || C(a, i + 1) == 249)
            return signaler(a, 53);
        if (C(a, i + 1) == 248 && a.motmin(i + 2) == "\xEAtre") {
            const int cp = C(a, i - 1);
            const int kp = K(a, i - 1);
            if (cp != 250 && !(cp >= 107 && cp <= 110) && !nominal(kp)) {
                a.motcourant = i + 2;
                chargermot(a);
                return accepter(a);
            }
            return signaler(a, 21);
        }
        if (a.motmin(i + 1) == "\xEAtre") {
            const int kp = K(a, i - 1);
            const int cp = C(a, i - 1);
            int apres = i + 2;
            if (C(a, apres) == 250)
                ++apres;
            if ((kp > 10 && cp != 109 && cp != 110) || K(a, apres) == 0 || i == 1 || kp < 3 || cp == 251)
                return signaler(a, 21);
        }
    } else if (mot == "importe") {
        const int cs = C(a, i + 1);
        if (C(a, i - 1) == 250 && ((cs >= 171 && cs <= 174) || K(a, i + 1) == 0)) {
            changer(a, i, 3, C(a, i));
            return accepter(a);
        }
    }
    return 0;
}

// --- Agreement test ---------------------------------------------------------
int testaccord(Analyse& a, int i, int p);

// Rule 81: a second-person form where an imperative was meant.
bool imperatifvoulu(Analyse& a, int i)
{
    const Texte mot = a.motmin(i);
    if (!(mot == "vas" || finit(mot, "es")) || C(a, i + 1) == 248)
        return false;
    if (i == 1)
        return true;
    if (i == 2 && C(a, 1) == 250)
        return true;
    if (K(a, 1) == 5 && C(a, 2) == 251 && (i == 3 || (i == 4 && C(a, 3) == 250)))
        return true;
    return false;
}

bool rattrapage(Analyse& a, int i, int p);

int nomouadjectif(Analyse& a, int i);

// True when the reading under trial is the word's last one: the other
// readings of the dictionaries are then worth a look before a mark.
bool dernierelecture(Analyse& a, int i)
{
    const int n = static_cast<int>(a.lecturesessai(i).size() / 2);
    return n <= 1 || a.lectureessai >= 2 * n;
}

int echec(Analyse& a, int i, int p)
{
    // The word before already marked ("tout à coup je commençai" where "je"
    // was marked): the pupil is told once.
    {
        int j = i - 1;
        while (j >= 1 && (pronomobjet(a, j) || C(a, j) == 250))
            --j;
        if (j >= 1 && marque(a, j))
            return accepterverbe(a, p, 0);
    }
    if (p >= 3 && a.etatverbe.sujetincertain) {
        // The subject could not be seen (see the walk): no mark.
        if (const int r = dernierelecture(a, i) ? nomouadjectif(a, i) : 0)
            return r;
        return accepterverbe(a, p, p <= 3 ? 97 : 98);
    }
    if (dernierelecture(a, i))
        if (const int r = nomouadjectif(a, i))
            return r;
    if (rattrapage(a, i, p))
        return K(a, i) >= 12 ? accepterverbe(a, p, a.sujettrouve) : accepter(a);
    int regle = 2;
    if (p == 2 && imperatifvoulu(a, i))
        regle = 81;
    return rejeter(a, regle);
}

// --- The subject to the left and to the right --------------------------------
enum class Trouve { rien, sujet, accepte, rejete };

// The search to the right of the verb (persons 3 to 6).
Trouve chercheradroite(Analyse& a, int i, int p)
{
    int j = i + 1;
    if (C(a, j) == 248)
        return Trouve::rien;
    if (participe(C(a, j)) || infinitif(C(a, j)))
        ++j;
    for (; j <= a.nombremots; ++j) {
        int k = K(a, j);
        int c = C(a, j);
        const Texte m = a.motmin(j);
        // Participles, "et" and "de" before the subject ("où sont nés et
        // morts ses aïeux", "que soutiennent de frêles colonnes").
        if ((k >= 12 && participe(c)) || c == 249 || c == 252)
            continue;
        // A noun that settling read as a verb ("ces influences").
        if (k >= 12 && K(a, j - 1) == 2) {
            const Texte l = lecturesdumot(a, j);
            for (std::size_t q = 0; q + 1 < l.size(); q += 2)
                if (static_cast<unsigned char>(l[q]) == 4 && static_cast<unsigned char>(l[q + 1]) >= 93
                    && static_cast<unsigned char>(l[q + 1]) <= 98) {
                    k = 4;
                    c = static_cast<unsigned char>(l[q + 1]);
                }
        }
        if (k == 2) {
            if (m.size() <= 3 && caractere(m, 2) == 'u' && a.motmin(j + 1).size() <= 3)
                return Trouve::rien;
            continue;
        }
        if (k == 3 || k == 9 || k == 10)
            continue;
        if ((nominal(k) || k == 11) && m != "t") {
            int n = 0, ind = j, sens = 1, tete = 0;
            sujetsjoints(a, n, ind, sens, tete);
            a.sujettrouve = n == 1 && a.sujettrouve ? a.sujettrouve : codenom(c);
            a.indexsujet = j;
            a.etatverbe.sujetincertain = true;
            if (p == 3 || p == 6) {
                int av = i - 1;
                if (C(a, av) == 250)
                    --av;
                if (K(a, av) == 11 && av >= 1)
                    return Trouve::rejete;
            }
            return Trouve::sujet;
        }
        return Trouve::rien;
    }
    return Trouve::rien;
}

// A noun-group head preceded by a preposition, "au" or "aux" is a complement;
// returns the index of that word, 0 when the group is no complement.
int complement(Analyse& a, int tete)
{
    int j = tete - 1;
    while (j >= 1) {
        const int k = K(a, j);
        const Texte m = a.motmin(j);
        if (k == 2 && m != "au" && m != "aux") {
            --j;
            continue;
        }
        if (k == 9 || k == 10) {
            --j;
            continue;
        }
        break;
    }
    if (j < 1)
        return 0;
    const Texte m = a.motmin(j);
    return K(a, j) == 1 || m == "au" || m == "aux" ? j : 0;
}

Trouve sujetgauche(Analyse& a, int i, int p, bool& joint)
{
    // Walking left for a noun. A subject found past a preposition, a
    // determiner, a comma or another clause is an uncertain one: a verb that
    // does not agree with it is not marked.
    bool passe = false;
    bool& incertain = a.etatverbe.sujetincertain;
    for (int j = i - 1; j >= 1; --j) {
        const int k = K(a, j);
        const int c = C(a, j);
        const Texte m = a.motmin(j);
        const bool apreset = C(a, j - 1) == 252;
        const bool pronomapreset = apreset && (m == "moi" || m == "toi" || (c >= 110 && c <= 113) || c == 115 || c == 120 || c == 121);
        if (nominal(k) || (k == 11 && pronomapreset)) {
            incertain = passe ? 1 : 0;
            if (C(a, j - 1) == 249 && j >= 3 && K(a, j - 2) < 2 && K(a, j - 3) < 2) {
                a.sujettrouve = c;
                a.indexsujet = j;
                return Trouve::sujet;
            }
            int n = 0, ind = j, sens = -1, tete = 0;
            sujetsjoints(a, n, ind, sens, tete);
            if (n == 1 && a.sujettrouve) {
                joint = true;
                a.indexsujet = j;
                return Trouve::sujet;
            }
            int ind2 = j, tete2 = j, absent = 1;
            noyaunominal(a, ind2, tete2, absent);
            int code = a.coderesolu;
            if (absent == 0) {
                // "Dans la cour jouent les enfants": a complement that opens
                // the sentence leaves the subject after the verb.
                const int prep = complement(a, tete2);
                if (prep) {
                    if (tete2 == 1 || prep == 1)
                        return chercheradroite(a, i, p);
                    return Trouve::rien;
                }
            }
            if (absent == 1)
                code = c;
            a.sujettrouve = codenom(code);
            a.indexsujet = tete2;
            return Trouve::sujet;
        }
        if ((k == 9 || k == 10) && K(a, j - 1) == 2) {
            changer(a, j, 4, c - 6);
            ++j; // examine it again as a noun
            continue;
        }
        if (k == 11 && C(a, j - 1) == 249 && !pronomobjet(a, j)) {
            // "Une d'elles me frappa", "aucun d'eux ne ressemble": the word
            // before "de" is the subject.
            const int g = j - 2;
            const int kg = K(a, g);
            const int cg = C(a, g);
            int code = 0;
            if (kg == 2 && cg >= 126 && cg <= 131)
                code = cg == 126 ? 95 : cg == 127 ? 96 : cg == 128 ? 93 : cg == 129 ? 94 : cg == 130 ? 97 : 98;
            else if (kg == 11 && pronomsujet(cg))
                code = cg;
            else if (nominal(kg))
                code = cg;
            if (code) {
                a.sujettrouve = codenom(code);
                a.indexsujet = g;
                incertain = passe ? 1 : 0;
                return Trouve::sujet;
            }
            return Trouve::rien;
        }
        if (k == 11 && K(a, j - 1) == 1) {
            // "mon œil à moi ne peut": a pronoun after a preposition.
            passe = true;
            continue;
        }
        if (k == 11) {
            if (!pronomobjet(a, j) && C(a, j - 1) != 248) {
                incertain = passe ? 1 : 0;
                a.sujettrouve = c >= 254 ? c - 145 : c;
                a.indexsujet = j;
                return Trouve::sujet;
            }
            // "Le sommeil m'a saisi": the object pronoun is passed.
            continue;
        }
        if (c == 251) {
            incertain = 1;
            // Go on to the left of the clause it opens, past its verb.
            int v = j + 1;
            while (v < i && !(K(a, v) > 11 && conjugue(C(a, v))))
                ++v;
            for (int g = j - 1; g >= 1; --g) {
                const int kg = K(a, g);
                const int cg = C(a, g);
                const Texte mg = a.motmin(g);
                if (kg == 0 || !alecture(a, g))
                    return Trouve::rien;
                const bool et = C(a, g - 1) == 252;
                if (nominal(kg) || (kg == 11 && et && (mg == "moi" || mg == "toi" || (cg >= 110 && cg <= 113) || cg == 115 || cg == 120 || cg == 121))) {
                    int ind2 = g, tete2 = g, absent = 1;
                    noyaunominal(a, ind2, tete2, absent);
                    a.sujettrouve = codenom(absent == 0 ? a.coderesolu : cg);
                    a.indexsujet = tete2;
                    return Trouve::sujet;
                }
            }
            return Trouve::rien;
        }
        if (k > 11 && conjugue(c)) {
            incertain = 1;
            // "La maison où il habite est grande": past a relative clause,
            // its antecedent is the subject.
            for (int r = j - 1; r >= 1 && r >= j - 6; --r) {
                const Texte mr = a.motmin(r);
                if (mr == "o\xF9" || mr == "que" || mr == "qu'" || mr == "dont" || C(a, r) == 182) {
                    int g = r - 1;
                    while (g >= 1 && (a.motmin(g) == "," || K(a, g) == 9 || K(a, g) == 10))
                        --g;
                    if (g >= 1 && nominal(K(a, g))) {
                        int ind = g, tete = g, absent = 1;
                        noyaunominal(a, ind, tete, absent);
                        a.sujettrouve = codenom(absent == 0 ? a.coderesolu : C(a, g));
                        a.indexsujet = tete;
                        return Trouve::sujet;
                    }
                    break;
                }
                if (K(a, r) == 0 || C(a, r) == 251)
                    break;
            }
            if (a.accordsujet != 0 && sujetaccorde(p, a.accordsujet))
                return Trouve::accepte;
            if (a.antecedentqui) {
                a.sujettrouve = a.antecedentqui;
                return Trouve::sujet;
            }
            if (a.antecedentque) {
                a.sujettrouve = a.antecedentque;
                return Trouve::sujet;
            }
            return Trouve::rien;
        }
        if (k == 2 || k == 1 || c == 249)
            passe = true;
        if (k == 3 || k == 2 || k == 1 || k == 9 || k == 10 || c == 249 || infinitif(c) || participe(c) || c == 250)
            continue;
        // A word the walk cannot read ("et" taken as joining two clauses, a
        // word without readings): the subject is out of sight.
        incertain = 1;
        return Trouve::rien;
    }
    return Trouve::rien;
}

int recherche(Analyse& a, bool sansjoints);

int apresrecherche(Analyse& a, int i, int p, Trouve t)
{
    if (t == Trouve::accepte)
        return accepterverbe(a, p, 0);
    if (t == Trouve::rejete)
        return rejeter(a, 2);
    if (t == Trouve::sujet)
        return testaccord(a, i, p);
    return 0;
}

int recherche(Analyse& a, bool sansjoints)
{
    const int i = a.motcourant;
    const int code = C(a, i);
    const int p = personne(code);
    const Ligne ligne = lignepersonne(p);
    a.etatverbe.sujetparjoints = false;
    a.etatverbe.sujetincertain = false;

    // The pronoun just after the verb.
    {
        int s = i + 1;
        if (C(a, s) == 248)
            ++s;
        const Texte ms = a.motmin(s);
        const int cs = C(a, s);
        if ((ms == "je" || ms == "tu") && cs - p != 106)
            return rejeter(a, 2);
        int candidat = cs > 253 ? cs - 145 : cs;
        // "était-ce", "est-ce": the inverted "ce" is the subject.
        if (s == i + 2 && ms == "ce") {
            a.sujettrouve = 93;
            a.indexsujet = s;
            return testaccord(a, i, p);
        }
        if (K(a, s) == 11 && dansligne(ligne, candidat) && (ligne.s.empty() || ms != ligne.s)) {
            a.sujettrouve = candidat;
            a.indexsujet = s;
            return testaccord(a, i, p);
        }
    }

    // Two verbs in a row.
    if (finit(a.motmin(i), "z") && i >= 3 && !joignant(C(a, i - 1)) && !joignant(C(a, i - 2))) {
        const int k1 = K(a, i - 1), k2 = K(a, i - 2), k3 = i >= 4 ? K(a, i - 3) : 0;
        const bool v1 = k1 == 12 || k1 == 13;
        const bool v2 = k2 == 12 || k2 == 13;
        const bool v3 = k3 == 12 || k3 == 13;
        // A subject pronoun before the second verb makes it a verb of its own
        // ("vous lisez, vous écrivez").
        const bool sujet1 = k1 == 11 && C(a, i - 1) >= 107 && C(a, i - 1) <= 115 && !v2;
        if (!sujet1 && (v1 || ((k1 == 11 || k1 == 3) && v2) || (k1 == 11 && (v2 || k2 == 3) && v3)))
            return signaler(a, 3);
    }

    // Walk left for a subject pronoun.
    if (!sansjoints && a.sujetjoint2 && dansligne(ligne, a.sujettrouve)) {
        a.indexsujet = a.sujetjoint2;
        return testaccord(a, i, p);
    }
    int joint = 0;
    bool pronomtrouve = false;
    bool deuxiemevu = false;
    for (int j = i - 1; j >= 1; --j) {
        if (!sansjoints && j == a.sujetjoint2 && a.sujetjoint2 && !deuxiemevu && a.sujettrouve) {
            deuxiemevu = true;
            a.etatverbe.sujetparjoints = true;
            a.indexsujet = j;
            return testaccord(a, i, p);
        }
        const int c = C(a, j);
        const int k = K(a, j);
        const Texte m = a.motmin(j);
        if (c == 251 || c == 252 || c == 179) {
            joint = j;
            break;
        }
        const int cc = c > 253 ? c - 145 : c;
        if (k == 11 && dansligne(ligne, cc) && (ligne.s.empty() || m != ligne.s)) {
            if (cc > 111) {
                const int kav = K(a, j - 1);
                if (kav == 1 || C(a, j - 1) == 249)
                    return rejeter(a, 2);
                if (cc == 112 && finit(a.motmin(i), "rons") && a.motmin(j - 1) != "nous") {
                    int g = j - 1;
                    bool passe = false;
                    while (g >= 1 && K(a, g) >= 2 && K(a, g) <= 10 && K(a, g) != 3) {
                        passe = true;
                        --g;
                    }
                    if (passe) {
                        const int kg = K(a, g);
                        if (!(kg == 1 || C(a, g) == 251 || kg == 0))
                            return rejeter(a, 2);
                    }
                }
            }
            a.sujettrouve = cc;
            a.indexsujet = j;
            pronomtrouve = true;
            break;
        }
        // "Nous mangez": "nous" or "vous" with nothing before it that could
        // be the subject is the subject.
        if (k == 11 && (cc == 112 || cc == 113)) {
            int g = j - 1;
            while (g >= 1 && (C(a, g) == 250 || pronomobjet(a, g)))
                --g;
            const bool autre = g >= 1 && (nominal(K(a, g)) || (K(a, g) == 11 && pronomsujet(C(a, g))));
            if (!autre && (g < 1 || K(a, g) == 3 || K(a, g) == 0)) {
                a.sujettrouve = cc;
                a.indexsujet = j;
                pronomtrouve = true;
                break;
            }
        }
        if (pronomobjet(a, j) || (k == 11 && C(a, j - 1) == 248))
            continue;
        if (k == 2 && commence(m, "l"))
            continue;
        if (k == 3)
            continue;
        break;
    }
    if (pronomtrouve)
        return testaccord(a, i, p);

    // Coordination with the verb before.
    {
        int j = i - 1;
        while (j >= 1 && ((K(a, j) == 3 && !joignant(C(a, j))) || pronomobjet(a, j)))
            --j;
        if (j >= 2 && joignant(C(a, j)) && p == a.personneverbe) {
            bool conjugueavant = false;
            for (int g = 1; g < j; ++g)
                if (K(a, g) > 11 && conjugue(C(a, g)))
                    conjugueavant = true;
            if (conjugueavant)
                return accepterverbe(a, p, 0);
        }
    }

    // Persons 1 and 2 need their pronoun.
    if (p <= 2)
        return echec(a, i, p);

    // The noun subject.
    for (int j = i - 1;; --j) {
        if (j < 0)
            break;
        const int k = K(a, j);
        const int c = C(a, j);
        const Texte m = a.motmin(j);
        if (c == 177 || m == "qui")
            break;
        if ((m == "mieux" && j == i - 1) || (c == 178 && a.motmin(j - 1) == a.motmin(i))) {
            a.sujettrouve = 93;
            return testaccord(a, i, p);
        }
        if (infinitif(c))
            continue;
        if ((k == 3 && c != 251) || pronomobjet(a, j))
            continue;
        if (c == 251) {
            const int ks = K(a, j + 1);
            const Texte ms = a.motmin(j + 1);
            const bool courtu = ms.size() <= 3 && caractere(ms, 2) == 'u';
            if ((ks == 5 || (ks == 2 && !courtu))) {
                bool autre = false;
                for (int g = i + 1; g <= i + 4 && g <= a.nombremots; ++g) {
                    if (C(a, g) == 251) {
                        autre = true;
                        break;
                    }
                    if (K(a, g) < 2 || K(a, g) > 10)
                        break;
                }
                if (autre) {
                    const Trouve t = chercheradroite(a, i, p);
                    if (t != Trouve::rien)
                        return apresrecherche(a, i, p, t);
                }
            }
            break;
        }
        if (k == 2 || (k == 0 && m != "et") || !alecture(a, j) || (k == 10 && commence(m, "quel"))) {
            const Trouve t = chercheradroite(a, i, p);
            if (t != Trouve::rien)
                return apresrecherche(a, i, p, t);
            break;
        }
        break;
    }

    // The verb that follows a "que".
    if (i == a.verbesuivant && a.antecedentque) {
        a.sujettrouve = a.antecedentque;
        return testaccord(a, i, p);
    }

    // Walking left for a noun.
    {
        bool parjoints = false;
        const Trouve t = sujetgauche(a, i, p, parjoints);
        if (parjoints && !sansjoints)
            a.etatverbe.sujetparjoints = true;
        if (t != Trouve::rien)
            return apresrecherche(a, i, p, t);
    }

    // Nothing found.
    if (i == a.verbequi && a.antecedentqui) {
        a.sujettrouve = a.antecedentqui;
        return testaccord(a, i, p);
    }
    if (a.verbequi && a.verbequi < i && a.antecedentqui && p == a.personneverbe) {
        bool autre = false;
        for (int g = 1; g < a.verbequi; ++g)
            if (K(a, g) > 11 && conjugue(C(a, g)))
                autre = true;
        if (!autre) {
            a.sujettrouve = a.antecedentqui;
            return testaccord(a, i, p);
        }
    }
    if (a.motmin(1) == "qui" && p == a.personneverbe) {
        a.sujettrouve = 93;
        return testaccord(a, i, p);
    }
    if (joint && p == a.personneverbe && p >= 1 && p <= 6)
        return accepterverbe(a, p, 0);
    return echec(a, i, p);
}

// Before a verb is marked, the readings where the subject first found is
// not the real one: true when the verb agrees after all (sujettrouve then
// holds the subject).
bool rattrapage(Analyse& a, int i, int p)
{
    // "les racines, qui attachent": the antecedent of "qui" across a
    // comma or an adjective.
    const int s = a.indexsujet;
    if (s >= 1 && s < i && a.motmin(s) == "qui") {
        for (int j = s - 1; j >= 1; --j) {
            const int k = K(a, j);
            const int c = C(a, j);
            if (a.motmin(j) == "," || k == 9 || k == 10 || (k >= 12 && participe(c)))
                continue;
            int code = 0;
            if (nominal(k)) {
                int ind = j, tete = j, absent = 1;
                noyaunominal(a, ind, tete, absent);
                code = codenom(absent == 0 ? a.coderesolu : c);
            } else if (k == 11 && pronomsujet(c)) {
                code = c;
            } else if (a.motmin(j) == "ce") {
                code = 93;
            }
            if (code && sujetaccorde(p, code)) {
                a.sujettrouve = code;
                return true;
            }
            // "l'allée des rosiers d'automne qui commencent": any noun of
            // the chain of complements may be the antecedent.
            if (nominal(k)) {
                for (int g = j; g >= 1 && g >= j - 6; --g) {
                    const int kg = K(a, g);
                    if (nominal(kg) && sujetaccorde(p, codenom(C(a, g)))) {
                        a.sujettrouve = codenom(C(a, g));
                        return true;
                    }
                    if (!(nominal(kg) || kg == 2 || kg == 1 || kg == 9 || kg == 10 || C(a, g) == 249))
                        break;
                }
            }
            break;
        }
    }
    // The subject after the verb: "où sont nés ses aïeux", "que
    // soutiennent de frêles colonnes", "d'où viennent ces influences".
    {
        int j = i - 1;
        while (j >= 1 && (pronomobjet(a, j) || C(a, j) == 250))
            --j;
        const Texte m = a.motmin(j);
        const int c = C(a, j);
        if (c == 182 || c == 178 || m == "o\xF9" || m == "que" || m == "qu'" || j < 1 || (K(a, j) == 3 && c != 251)) {
            const int garde = a.sujettrouve, gardeindex = a.indexsujet;
            const bool gardeincertain = a.etatverbe.sujetincertain;
            if (chercheradroite(a, i, p) == Trouve::sujet && sujetaccorde(p, a.sujettrouve))
                return true;
            a.sujettrouve = garde;
            a.indexsujet = gardeindex;
            a.etatverbe.sujetincertain = gardeincertain;
        }
    }
    return false;
}

// "pleins de cloches", "des carottes", "les filles sont contentes": a word
// that may be a noun or an adjective, read as a verb after a determiner, a
// preposition, an adjective after its determiner, or a form of "être", is
// that noun or adjective, and the noun group checks it. Returns 0 when the
// word stays a verb.
// Every reading the dictionaries give word i (settling may have kept only
// some of them in its tables).
Texte lecturesdumot(Analyse& a, int i)
{
    Texte l = a.lecturesmot(i);
    if (a.dico) {
        const Texte m = a.motmin(i);
        Recherche r;
        if (m.size() >= 2 && m.size() <= 3)
            r = a.dico->chercherlecturescourtes(m, static_cast<int>(m.size()));
        if (!r.trouve && m.size() >= 2)
            r = a.dico->chercherlectureslexique(m);
        if (r.trouve)
            l = r.lectures;
    }
    return l;
}

int nomouadjectif(Analyse& a, int i)
{
    const int kp = K(a, i - 1);
    int j = i - 1;
    while (j >= 1 && ((K(a, j) == 3 && C(a, j) != 251) || C(a, j) == 250 || a.motmin(j) == "pas" || a.motmin(j) == "si"))
        --j;
    const bool apresetre = K(a, j) == 13;
    auto adjectifpossible = [&](int j) {
        const Texte lj = lecturesdumot(a, j);
        for (std::size_t k = 0; k + 1 < lj.size(); k += 2)
            if (static_cast<unsigned char>(lj[k]) == 10)
                return true;
        return false;
    };
    const bool apresdeterminant = kp == 1 || kp == 2 || C(a, i - 1) == 249 || a.motmin(i - 1) == "en"
                                  || ((kp == 9 || kp == 10 || (nominal(kp) && adjectifpossible(i - 1))) && K(a, i - 2) == 2);
    // After a noun ("des doutes vagues", "à date fixe"), after "et" or a
    // comma that follow an adjective ("stériles et faux"), or opening the
    // sentence ("Querelles parmi mes domestiques").
    const bool apresadjectif = (C(a, i - 1) == 252 || a.motmin(i - 1) == ",") && (K(a, i - 2) == 9 || K(a, i - 2) == 10);
    const bool apresnom = nominal(kp) || i == 1 || apresadjectif;
    const Texte l = lecturesdumot(a, i);
    // A word that may also be invariable or a preposition ("puis",
    // "contre"), when no subject suits its verb reading, is that word.
    for (std::size_t k = 0; k + 1 < l.size(); k += 2) {
        const int cl = static_cast<unsigned char>(l[k]);
        if (cl == 1 || cl == 3) {
            changer(a, i, cl, static_cast<unsigned char>(l[k + 1]));
            a.lecturesessai(i) = l.substr(k, 2);
            return accepter(a);
        }
    }
    // A capital inside the sentence: a name ("à Limoges").
    if (i > 1 && !a.motsligne(i).empty() && caractere(a.motsligne(i), 1) >= 'A' && caractere(a.motsligne(i), 1) <= 'Z') {
        changer(a, i, 5, 97);
        return accepter(a);
    }
    if (!apresetre && !apresdeterminant && !apresnom)
        return 0;
    if (!apresetre && !apresdeterminant && i > 1) {
        // After a noun only an adjective that agrees with it is taken.
        for (std::size_t k = 0; k + 1 < l.size(); k += 2) {
            const int cl = static_cast<unsigned char>(l[k]);
            const int co = static_cast<unsigned char>(l[k + 1]);
            if (cl == 10 && co >= 99 && co <= 104 && (apresadjectif || attributaccorde(co, C(a, i - 1)))) {
                changer(a, i, cl, co);
                a.lecturesessai(i) = l.substr(k, 2);
                return accepter(a);
            }
        }
        return 0;
    }
    int choix = -1;
    for (std::size_t k = 0; k + 1 < l.size(); k += 2) {
        const int cl = static_cast<unsigned char>(l[k]);
        const int co = static_cast<unsigned char>(l[k + 1]);
        const bool nom = cl == 4 && co >= 93 && co <= 98;
        const bool adj = cl == 10 && co >= 99 && co <= 104;
        const bool adjectifdabord = apresetre || (apresnom && !apresdeterminant && i > 1);
        if ((adjectifdabord && adj) || (!adjectifdabord && nom)) {
            choix = static_cast<int>(k);
            break;
        }
        if ((nom || adj) && choix < 0)
            choix = static_cast<int>(k);
    }
    if (choix < 0)
        return 0;
    const int cl = static_cast<unsigned char>(l[static_cast<std::size_t>(choix)]);
    const int co = static_cast<unsigned char>(l[static_cast<std::size_t>(choix) + 1]);
    changer(a, i, cl, co);
    a.lecturesessai(i) = paire(cl, co);
    a.lecturesmot(i) = paire(cl, co);
    a.numeroregle = 0;
    a.etatgroupenominal.motrendu = i; // the noun group's gender test looks at it
    const int r = examinergroupenominal(a);
    if (r == issue::rejete) {
        // The noun or adjective reading is the word's last: its rule is
        // reported as it stands, the verb readings are not tried again.
        a.dernierrelu = i;
        a.classerelue = cl;
        return a.numeroregle ? issue::signale : accepter(a);
    }
    return r;
}

int testaccord(Analyse& a, int i, int p)
{
    if (sujetaccorde(p, a.sujettrouve))
        return accepterverbe(a, p, a.sujettrouve);
    // A subject already marked ("Les chat dorment"): the pupil is told once,
    // on the noun, and the verb is left alone.
    if (a.indexsujet >= 1 && a.indexsujet < i && marque(a, a.indexsujet))
        return accepterverbe(a, p, p <= 3 ? 97 : 98);
    if (p == 2 && imperatifvoulu(a, i))
        return rejeter(a, 81);
    if (dernierelecture(a, i))
        if (const int r = nomouadjectif(a, i))
            return r;
    if (rattrapage(a, i, p))
        return K(a, i) >= 12 ? accepterverbe(a, p, a.sujettrouve) : accepter(a);
    if (a.etatverbe.sujetincertain)
        return accepterverbe(a, p, p <= 3 ? 97 : 98);
    if (a.etatverbe.sujetparjoints) {
        // The joined subjects did not agree: search once more without them.
        a.etatverbe.sujetparjoints = false;
        a.sujetjoint2 = 0;
        a.sujettrouve = 0;
        return recherche(a, true);
    }
    return rejeter(a, 2);
}

// --- The infinitive -----------------------------------------------------------
int infinitifverbe(Analyse& a, int i)
{
    // A joining word after an infinitive: coordinated infinitives.
    {
        int j = i - 1;
        while (j >= 1 && ((K(a, j) == 3 && !joignant(C(a, j)) && !(C(a, j) >= 179 && C(a, j) <= 182)) || pronomobjet(a, j)))
            --j;
        if (j >= 2 && joignant(C(a, j)) && a.formeverbale == 1)
            return accepter(a);
    }
    // "vous" before with nothing before it: a conjugated form was meant.
    if (C(a, i - 1) == 113 && K(a, i - 2) == 0)
        return rejeter(a, 2);
    if (i >= 3 && C(a, i - 2) == 113 && (K(a, i - 1) == 11 || C(a, i - 1) == 250) && K(a, i - 3) == 0)
        return rejeter(a, 2);

    auto accepteravant = [&](void) {
        a.formeverbale = 1;
        if (i <= 2 || C(a, i - 1) == 252)
            changer(a, i, 8, 93);
        return accepter(a);
    };
    for (int j = i - 1; j >= i - 4 && j >= 0; --j) {
        const int k = K(a, j);
        const int c = C(a, j);
        const Texte m = a.motmin(j);
        if (k == 0)
            return accepter(a);
        if ((c == 177 || m == "qui") && (K(a, j - 1) == 0 || K(a, j - 1) == 1))
            return accepter(a);
        // "sans lever", "pour voir"; "j'ai été dîner".
        if (m == "sans" || m == "pour" || m == "par" || m == "avant" || m == "apr\xE8s")
            return accepteravant();
        if (m == "\xE9t\xE9")
            return accepter(a);
        if (m == "avoir" || m == "\xEAtre" || m == "ayant" || k == 13 || (c >= 39 && c <= 50 && k > 11))
            return rejeter(a, 12);
        if (k < 3 || k == 11 || k == 12)
            return accepteravant();
        if ((c >= 179 && c <= 182) || c == 251 || c == 252) {
            for (int g = j - 1; g >= 1; --g) {
                if (K(a, g) > 11) {
                    if (participe(C(a, g)))
                        return rejeter(a, 12);
                    break;
                }
            }
            break;
        }
    }
    bool conjugueephrase = false;
    for (int g = 1; g <= a.nombremots; ++g) {
        const int cg = C(a, g);
        if (K(a, g) > 11 && (cg < 51 || cg > 131))
            conjugueephrase = true;
    }
    if (!conjugueephrase)
        return accepter(a);
    for (int g = i + 1; g <= a.nombremots; ++g) {
        const int kg = K(a, g);
        if (kg == 3 || kg == 11)
            continue;
        if (kg > 11)
            return accepteravant();
        break;
    }
    return rejeter(a, 12);
}

} // namespace

// ---- The verb block ---------------------------------------------------------------

int examinerverbe(Analyse& a)
{
    const int i = a.motcourant;
    const int code = C(a, i);

    // An article "le", "la", "l'", "les" right before a verb is the object
    // pronoun.
    {
        const Texte mp = a.motmin(i - 1);
        const int cp = C(a, i - 1);
        if (K(a, i - 1) == 2 && cp >= 128 && cp <= 131 && (mp == "le" || mp == "la" || mp == "l'" || mp == "les"))
            changer(a, i - 1, 11, cp - 6);
    }
    if (code == 92) {
        a.formeverbale = 1;
        return accepter(a);
    }
    if (code == 51) {
        a.numeroregle = 12;
        return infinitifverbe(a, i);
    }
    if (code != 90 && code != 91) {
        if (code >= 53)
            return examinerparticipe(a);
        // Right after a conjugated "être" no conjugated verb stands: "les
        // enfants sont content" holds an adjective.
        {
            // ("nous sommes si infirmes": "si" may have been set aside as
            // class 0 by the special words.)
            int j = i - 1;
            while (j >= 1 && ((K(a, j) == 3 && C(a, j) != 251) || C(a, j) == 250 || a.motmin(j) == "pas" || a.motmin(j) == "si"))
                --j;
            if (j >= 1 && K(a, j) == 13 && C(a, j) >= 39 && C(a, j) <= 44 && code >= 33 && code <= 50)
                if (const int r = nomouadjectif(a, i))
                    return r;
            // Nor right after a determiner ("sa robe", "des carottes").
            const Texte mp = a.motmin(i - 1);
            if (K(a, i - 1) == 2 && K(a, i) == 12 && code >= 33 && code <= 50 && mp != "ce" && mp != "c'" && mp != "le"
                && mp != "la" && mp != "les" && mp != "l'" && !commence(mp, "quel")
                && !std::isdigit(static_cast<unsigned char>(caractere(mp, 1))))
                if (const int r = nomouadjectif(a, i))
                    return r;
        }
        if (a.motmin(i - 1) == "en")
            changer(a, i - 1, 3, C(a, i - 1));
        if (code < 33)
            return accepter(a);
        if (a.apressi && conditionnelapressi(a, i)) {
            a.apressi = 0;
            return signaler(a, 90);
        }
    }
    return recherchesujet(a);
}

int recherchesujet(Analyse& a)
{
    const int i = a.motcourant;
    const int code = C(a, i);
    // A fresh search: no subject yet, rule 2 prepared, and the subjects
    // joined by "et" before the verb looked for.
    a.apressi = 0;
    a.sujetjoint2 = 0;
    a.sujettrouve = 0;
    a.numeroregle = 2;
    {
        int n = 0, ind = i, sens = -1, tete = 0;
        sujetsjoints(a, n, ind, sens, tete);
        if (n != 1)
            a.sujettrouve = 0;
    }
    const int p = personne(code);
    if (code != 90 && code != 91 && i >= 3 && C(a, i - 1) == 181) {
        const int c2 = C(a, i - 2);
        if (c2 >= 33 && c2 <= 50 && personne(c2) == p && !marque(a, i - 2))
            return accepter(a);
    }

    // Second person and imperatives.
    if (p == 2 || code == 90 || code == 91) {
        int codeimperatif = 0;
        if (const int r = traitdunion(a, i, code, codeimperatif))
            return r;
        if (codeimperatif) {
            const int r = imperatif(a, i, codeimperatif);
            if (r == issue::rejete && dernierelecture(a, i)) {
                const int regle = a.numeroregle;
                if (const int r2 = nomouadjectif(a, i))
                    return r2;
                a.numeroregle = regle;
            }
            return r;
        }
    }
    // "peut" and "importe".
    if (p == 3 && code != 90 && code != 91)
        if (const int r = peutimporte(a, i))
            return r;
    return recherche(a, false);
}

int resumesujet(Analyse& a)
{
    // After a report on a conjugated verb the checking pass gives the
    // verb's own person as its subject: only the summary is made.
    const int code = C(a, a.motcourant);
    if (code < 33 || code > 50)
        return accepter(a);
    return accepterverbe(a, personne(code), a.sujettrouve);
}

// ---- sujetsjoints -------------------------------------------------------------------

void sujetsjoints(Analyse& a, int& nombre, int& indice, int& sens, int& tete)
{
    a.sujettrouve = 0;
    if (sens != 1 && sens != -1)
        return;
    int j = indice;
    // Step over words that are read and are not conjugated forms, up to "et".
    for (;;) {
        j += sens;
        if (j < 1 || j > a.nombremots) {
            indice = j - sens;
            return;
        }
        const int k = K(a, j);
        const int c = C(a, j);
        if (c == 252)
            break;
        if (k == 0 || !alecture(a, j) || conjugue(c) || (c <= 50 && k > 11)) {
            indice = j;
            return;
        }
    }
    const int et = j;
    indice = et;
    // Two clauses joined by "et": a conjugated verb on each side.
    auto verbede = [&](int depart, int pas) {
        for (int g = depart + pas; g >= 1 && g <= a.nombremots; g += pas) {
            if (K(a, g) == 0)
                return false;
            if (K(a, g) > 11 && conjugue(C(a, g)))
                return true;
        }
        return false;
    };
    if (verbede(et, -1) && verbede(et, 1) && K(a, a.motcourant) > 11) {
        a.classemot(et) = 0;
        return;
    }
    // The second subject: the first noun or pronoun after "et".
    int second = 0;
    for (int g = et + 1; g <= a.nombremots; ++g) {
        const int k = K(a, g);
        if (k == 1 || k == 0 || (k > 11 && conjugue(C(a, g))))
            return;
        if (nominal(k) || k == 11) {
            second = g;
            break;
        }
    }
    if (!second)
        return;
    // The first subject: the head noun of the first noun or pronoun before.
    int premier = 0;
    for (int g = et - 1; g >= 1; --g) {
        const int k = K(a, g);
        if (k == 0 || C(a, g) <= 50)
            return;
        if (nominal(k) || k == 11) {
            premier = g;
            break;
        }
    }
    if (!premier)
        return;
    int ind = premier, t = premier, absent = 1;
    const int gardecode = a.coderesolu;
    noyaunominal(a, ind, t, absent);
    const int S = absent == 0 ? a.coderesolu : C(a, premier);
    a.coderesolu = gardecode;
    const int T = C(a, second);
    const int somme = S + T;
    int combine;
    if (somme < 197) {
        combine = 95;
        if (somme == 188 || (somme == 192 && (S == 96 || T == 96)) || (somme == 190 && (S == 94 || T == 94)))
            combine = 96;
        if (somme > 194 || (somme == 194 && (S == 97 || T == 97)))
            combine = 98;
    } else {
        auto un = [&](int x) { return S == x || T == x; };
        auto fem = [](int x) { return x == 110 || x == 115 || x == 169 || x == 170; };
        if (un(107) || un(112))
            combine = 112;
        else if (un(108) || un(113))
            combine = 113;
        else if ((fem(S) && (T == 94 || T == 96)) || (fem(T) && (S == 94 || S == 96)))
            combine = 96;
        else
            combine = 95;
    }
    a.sujettrouve = combine;
    a.sujetjoint1 = t;
    a.sujetjoint2 = second;
    tete = t;
    nombre = 1;
}

// ---- noyaunominal -------------------------------------------------------------------

void noyaunominal(Analyse& a, int& indice, int& tete, int& absent)
{
    const int depart = indice;
    tete = depart;
    absent = 1;
    try {
        int j = depart;
        bool continuer = false; // the walk goes on over classes 1 to 10
        for (;;) {
            const int jp = j - 1;
            if (jp < 1)
                break;
            indice = jp;
            const int k = K(a, jp);
            const int c = C(a, jp);
            const Texte m = a.motmin(jp);
            if (k == 0 || c == 179 || c == 251)
                break;
            if (c == 249 && (a.motmin(jp - 1) == "peu" || a.motmin(jp - 1) == "beaucoup" || K(a, jp - 1) == 6)) {
                a.coderesolu = C(a, depart);
                absent = 1;
                return;
            }
            if (k == 3 || (k >= 9 && k <= 11) || (c >= 53 && c <= 89)) {
                j = jp;
                continue;
            }
            if (k == 2) {
                if (!commence(m, "d") && !commence(m, "a")) {
                    if (K(a, jp - 1) == 1) {
                        j = jp;
                        continue;
                    }
                    break;
                }
                continuer = true;
            } else if (k == 1) {
                continuer = true;
            } else if (nominal(k)) {
                const int kav = K(a, jp - 1);
                bool devient = (kav != 3 && kav != 11) || m == "peu";
                if (k == 5 && !(kav == 4 || kav == 6 || kav == 7 || kav == 8))
                    devient = false;
                if (devient) {
                    tete = jp;
                    j = jp;
                    continue;
                }
                continuer = true;
            } else {
                break;
            }
            if (continuer) {
                const int kav = K(a, jp - 1);
                const int cav = C(a, jp - 1);
                if ((kav >= 1 && kav <= 10) || (cav >= 53 && cav <= 89)) {
                    j = jp;
                    continuer = false;
                    continue;
                }
                break;
            }
        }
    } catch (const HorsTable&) {
    }
    try {
        a.coderesolu = C(a, tete);
    } catch (const HorsTable&) {
    }
    absent = 0;
}

} // namespace tavlin
