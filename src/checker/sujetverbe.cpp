// Subject and verb: a conjugated verb must agree in person with its subject
// ("Les enfants mange." -> rule 2 on "mange"), an imperative must be written
// as one, an infinitive must stand where an infinitive can stand ("il a
// manger" -> rule 12), two conjugated verbs in a row ("vous allez mangez" ->
// rule 3), and no conditional after "si" (rule 90). The subject found here
// (person and gender-number) stays in the sentence state for the
// participles and the special words that come after the verb.
#include "checker/accords.h"

#include <cctype>
#include <unordered_set>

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
    // A spelling mark or a rule mark; pictures do not count, nor the marks
    // of a missing capital: "les chien mange." still gets its agreement
    // marks (a pupil of eight forgets the capital, not only the agreement).
    const Marque x = liremarque(*m, a.colonnemot(i));
    if (x.sorte == Marque::regle)
        return x.valeur != regle::majusculephrase && x.valeur != regle::nompropre && x.valeur != regle::nompeuple &&
               x.valeur != regle::adjectifmajuscule;
    return x.sorte == Marque::orthographe;
}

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

} // namespace accord

using namespace accord;

namespace {

// The subject pronouns that match person p (row of the table), and the
// stressed pronoun that does not count after the verb.
struct Ligne {
    int a, b, c, d;
    std::string_view s;
};
Ligne lignepersonne(int p)
{
    switch (p) {
    case 1: return {code::je, code::je, code::je, code::je, "moi"};
    case 2: return {code::tu, code::tu, code::tu, code::tu, "toi"};
    case 3: return {code::elle, code::elleaverifier, code::on, code::il, ""};
    case 4: return {code::nous, code::nous, code::nous, code::nous, ""};
    case 5: return {code::vous, code::vous, code::vous, code::vous, ""};
    default: return {code::elles, code::ellesaverifier, code::ils, code::ils, ""};
    }
}
bool dansligne(const Ligne& l, int code)
{
    return code == l.a || code == l.b || code == l.c || code == l.d;
}

// A name read as an adjective-like word (adjective codes) stands for the
// noun code six below as a subject.
int codenom(int c) { return estgenrenombreadjectif(c) ? c - code::decalageadjectif : c; }

int personne(int code) { return indicepersonne(code) + 1; }

bool joignant(int code)
{
    return code == code::ouvreproposition || code == code::et || code == code::mais || code == code::ou;
}

// Object pronouns as the walks pass them: classe::pronom with a code above code::en,
// and "nous", "vous".
bool pronomsujet(int c)
{
    return (c >= code::je && c <= code::elles) || c == code::lui || c == code::eux || c == code::on ||
           c == code::elleaverifier || c == code::ellesaverifier || estpronomtrait(c);
}
bool pronomobjet(Analyse& a, int j)
{
    if (K(a, j) != classe::pronom)
        return false;
    const int c = C(a, j);
    const Texte m = a.motmin(j);
    return !pronomsujet(c) || c == code::nous || c == code::vous || m == "lui" || m == "leur";
}

// The agreement table of the subject summary.
bool sujetaccorde(int p, int s)
{
    switch (p) {
    case 1: return s == code::je;
    case 2: return s == code::tu;
    case 3:
        return s == code::il || s == code::elle || s == code::elleaverifier || s == code::on || s == code::lui ||
               s == code::ms || s == code::fs || s == code::sg;
    case 4: return s == code::nous;
    case 5: return s == code::vous;
    case 6:
        return s == code::ils || s == code::elles || s == code::ellesaverifier || s == code::eux || s == code::mp ||
               s == code::fp || s == code::pl;
    default: return false;
    }
}

int accordde(int s)
{
    switch (s) {
    case code::je: case code::tu: case code::sg: case code::lui: return code::sg;
    case code::il: case code::on: case code::ms: return code::ms;
    case code::elle: case code::elleaverifier: case code::fs: return code::fs;
    case code::nous: case code::vous: case code::eux: case code::pl: return code::pl;
    case code::ils: case code::mp: return code::mp;
    case code::elles: case code::ellesaverifier: case code::fp: return code::fp;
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
    // "vous" may be one person: what agrees with it is left open; so does
    // "on", which may stand for "nous" ("qu'on ne serait jamais libres",
    // "on est contents").
    if (sujet)
        a.etatverbe.sujetvous = sujet == code::vous || (a.indexsujet >= 1 && a.indexsujet < a.motcourant &&
                                                        a.motmin(a.indexsujet) == "on" && sujet == code::il);
    return accepter(a);
}

// --- Rule 90: a conditional form after "si" ---------------------------------
// The word's inflection model holds the ending codes 243 and 236 of the
// lexicon, and the word ends with one of the ending texts 226, 228, 230, 234
// or 238 (textecode: ending code + 26).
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
        if (C(a, j) == code::ouvreproposition) {
            ++n;
            k = j;
        }
        if (K(a, j) > classe::pronom)
            verbeavant = true;
        if (K(a, j) == classe::aucune)
            zeroavant = true;
    }
    if (n == 1 && !verbeavant && !zeroavant && a.personneverbe == 0)
        return true;
    return n == 1 && K(a, 1) == classe::aucune && (a.personneverbe == 12 || a.personneverbe == 14) && k >= i - 2;
}

int accepterimperatif(Analyse& a, int code)
{
    a.personneverbe = code == code::imperatifpluriel ? 14 : 12;
    a.accordsujet = code == code::imperatifpluriel ? code::pl : code::sg;
    a.formeverbale = 0;
    return accepter(a);
}

int imperatif(Analyse& a, int i, int code)
{
    const Texte mot = a.motmin(i);
    int suivant = i + 1;
    if (C(a, suivant) == code::traitdunion)
        ++suivant;
    const int N = C(a, suivant);
    const Texte motN = a.motmin(suivant);
    if (code == code::imperatifpluriel) {
        // "vous" or "nous" after the verb is its subject ("mangez vous"),
        // unless an infinitive follows it: then it is that infinitive's
        // object ("Veuillez vous référer", "Allons nous promener").
        if ((((finit(mot, "es") || finit(mot, "ez")) && N == code::vous) || (finit(mot, "ns") && N == code::nous)) &&
            !infinitif(C(a, suivant + 1)))
            return rejeter(a, regle::accordverbe);
    } else {
        if ((N >= code::je && N <= code::elle && !finit(motN, "i")) || N == code::ils || N == code::elles ||
            N == code::on || N == code::elleaverifier || N == code::ellesaverifier)
            return rejeter(a, regle::accordverbe);
    }
    const int c1 = C(a, i - 1);
    const bool imperatifavant = a.personneverbe == 12 || a.personneverbe == 14;
    if (i == 1)
        return accepterimperatif(a, code);
    if (i == 2 && c1 == code::ne)
        return accepterimperatif(a, code);
    // "Ne le dis pas", "Ne le lui dis pas", "Ne m'en parle plus": "ne" and
    // object pronouns only before the order.
    if (i >= 3 && C(a, 1) == code::ne) {
        bool objets = true;
        for (int g = 2; g < i && objets; ++g)
            objets = K(a, g) == classe::pronom || a.motmin(g) == "en" || a.motmin(g) == "y";
        if (objets)
            return accepterimperatif(a, code);
    }
    if (i == 2 && K(a, 1) == classe::invariable && C(a, i + 1) != code::traitdunion && K(a, i + 1) != classe::pronom)
        return accepterimperatif(a, code);
    if (c1 == code::ouvreproposition && code == code::imperatifpluriel)
        return accepterimperatif(a, code);
    // "Silence et écoutons": after "et" or "ou", a form of "nous" or "vous"
    // with no such pronoun before it in the sentence is an order.
    if ((c1 == code::et || c1 == code::ou) && code == code::imperatifpluriel) {
        bool pronom = false;
        for (int g = 1; g < i; ++g)
            pronom |= a.motmin(g) == "nous" || a.motmin(g) == "vous";
        if (!pronom)
            return accepterimperatif(a, code);
    }
    // "Range ta chambre ou fais tes devoirs": after "et" or "ou", an
    // imperative joined to a first word that may be one.
    if ((c1 == code::et || c1 == code::ou) && K(a, i + 1) != classe::pronom &&
        (a.offre(1, code::imperatifsingulier) || a.offre(1, code::imperatifpluriel)))
        return accepterimperatif(a, code);
    if (imperatifavant && (c1 == code::ouvreproposition || c1 == code::et || c1 == code::ou
                           || (c1 == code::ne && i >= 3
                               && (C(a, i - 2) == code::ouvreproposition || C(a, i - 2) == code::et
                                   || C(a, i - 2) == code::ou))))
        return accepterimperatif(a, code);
    // After a comma, unless a subject pronoun is inverted after it: "mon
    // gars, crois-moi" ("moi", "toi" are the imperative's object).
    const Texte& inverse = a.motmin(i + 2);
    if (c1 == code::ouvreproposition &&
        (C(a, i + 1) != code::traitdunion || !(C(a, i + 2) >= code::je && C(a, i + 2) <= code::elles) ||
         inverse == "moi" || inverse == "toi"))
        return accepterimperatif(a, code);
    if (imperatifavant && i <= 9)
        return testcompte(a, i) ? accepterimperatif(a, code) : rejeter(a, regle::accordverbe);
    if (i <= 6) {
        int j = i - 1;
        while (j >= 1 && K(a, j) == classe::invariable && C(a, j) != code::ouvreproposition)
            --j;
        if (j < 1)
            return accepterimperatif(a, code);
        if (C(a, j) == code::ouvreproposition && j > 1)
            return testcompte(a, i) ? accepterimperatif(a, code) : rejeter(a, regle::accordverbe);
    }
    return rejeter(a, regle::accordverbe);
}

// Rule 80 and the imperative written with "-y" or "-en" (first word only).
// Returns 0 when the verb goes on with the ordinary checks.
int traitdunion(Analyse& a, int i, int code, int& codeimperatif)
{
    codeimperatif = estimperatif(code) ? code : 0;
    if (i != 1)
        return 0;
    const Texte s1 = a.motmin(2);
    if (s1 == "y" || s1 == "en") {
        // "Va en classe": "en" is then a preposition before its noun, not
        // the pronoun that the hyphen would join.
        if (s1 == "en" && nominal(K(a, 3)))
            return 0;
        if (!infinitif(C(a, 3)))
            return signaler(a, regle::traitimperatif);
        return 0;
    }
    if (C(a, 2) == code::traitdunion && (a.motmin(3) == "y" || a.motmin(3) == "en")) {
        if (infinitif(C(a, 4))) {
            a.motcourant = 2;
            a.changermot(2, "y");
            chargermot(a);
            return signaler(a, regle::traitimperatif);
        }
        const Texte mot = a.motmin(1);
        if (!finit(mot, "s") && !finit(mot, "z"))
            return signaler(a, regle::traitimperatif);
        codeimperatif = finit(mot, "z") ? code::imperatifpluriel : code::imperatifsingulier;
    }
    return 0;
}

// --- "peut", "peut-être", "importe" -----------------------------------------
// Returns 0 when the ordinary check goes on.
int peutimporte(Analyse& a, int i)
{
    const Texte mot = a.motmin(i);
    if (mot == "peut") {
        if (a.motmin(i - 1) == "un" || C(a, i + 1) == code::de)
            return signaler(a, regle::peuoupeut);
        if (C(a, i + 1) == code::traitdunion && a.motmin(i + 2) == "\xEAtre") {
            const int cp = C(a, i - 1);
            const int kp = K(a, i - 1);
            if (cp != code::ne && !(cp >= code::je && cp <= code::elle) && !nominal(kp)) {
                a.motcourant = i + 2;
                chargermot(a);
                return accepter(a);
            }
            return signaler(a, regle::peutetre);
        }
        if (a.motmin(i + 1) == "\xEAtre") {
            const int kp = K(a, i - 1);
            const int cp = C(a, i - 1);
            int apres = i + 2;
            if (C(a, apres) == code::ne)
                ++apres;
            if ((kp > classe::adjectif && cp != code::il && cp != code::elle) || K(a, apres) == classe::aucune ||
                i == 1 || kp < classe::invariable || cp == code::ouvreproposition)
                return signaler(a, regle::peutetre);
        }
    } else if (mot == "importe") {
        const int cs = C(a, i + 1);
        if (C(a, i - 1) == code::ne && ((cs >= code::quel && cs <= code::quelles) || K(a, i + 1) == classe::aucune)) {
            changer(a, i, classe::invariable, C(a, i));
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
    if (!(mot == "vas" || finit(mot, "es")) || C(a, i + 1) == code::traitdunion)
        return false;
    if (i == 1)
        return true;
    if (i == 2 && C(a, 1) == code::ne)
        return true;
    if (K(a, 1) == classe::nompropre && C(a, 2) == code::ouvreproposition &&
        (i == 3 || (i == 4 && C(a, 3) == code::ne)))
        return true;
    return false;
}

bool rattrapage(Analyse& a, int i, int p);

int nomouadjectif(Analyse& a, int i);
int prendrelecture(Analyse& a, int i, int cl, int co);

// A form of the first or second person with no "je" or "tu" before it is
// seldom a verb when the word is also a noun: "le fichier requis", "à
// partir de paquets sources", "deux ou plus virgules". The noun reading is
// taken unless a subject stands before the word: a subject pronoun ("il
// joues"), or a noun group that is neither the complement of a preposition
// nor the object of a verb before it, whatever the verb's form ("les
// enfants joues").
int nomsanssujet(Analyse& a, int i)
{
    int j = i - 1;
    while (j >= 1 && (pronomobjet(a, j) || C(a, j) == code::ne))
        --j;
    if (j >= 1 && K(a, j) == classe::pronom)
        return 0;
    if (j >= 1 && nominal(K(a, j))) {
        // The start of the noun group before the word.
        int g = j - 1;
        while (g >= 1 && (K(a, g) == classe::determinant || estadjectival(K(a, g)) || nominal(K(a, g))) &&
               C(a, g) != code::de && a.motmin(g) != "au" && a.motmin(g) != "aux")
            --g;
        // Past adverbs to the verb ("il ne contient pas le fichier requis").
        int v = g;
        while (v >= 1 && K(a, v) == classe::invariable && C(a, v) == code::invariable)
            --v;
        const bool complementounobjet = g >= 1 && (K(a, g) == classe::preposition || C(a, g) == code::de ||
                                                  a.motmin(g) == "au" || a.motmin(g) == "aux" ||
                                                  (v >= 1 && estverbe(K(a, v))));
        if (!complementounobjet)
            return 0;
    }
    const Texte l = lecturesdumot(a, i);
    // The noun's number follows the noun before it when it can ("les
    // paquets sources"), else the first noun reading.
    int choix = -1;
    for (std::size_t k = 0; k + 1 < l.size(); k += 2) {
        const int cl = static_cast<unsigned char>(l[k]);
        const int co = static_cast<unsigned char>(l[k + 1]);
        if (cl != classe::nom || !estgenrenombre(co))
            continue;
        if (choix < 0 || (j >= 1 && nominal(K(a, j)) && pluriel(co) == pluriel(C(a, j))))
            choix = static_cast<int>(k);
    }
    if (choix < 0)
        return 0;
    return prendrelecture(a, i, static_cast<unsigned char>(l[static_cast<std::size_t>(choix)]),
                          static_cast<unsigned char>(l[static_cast<std::size_t>(choix) + 1]));
}

// True when the reading under trial is the word's last one: the other
// readings of the dictionaries are then worth a look before a mark.
bool dernierelecture(Analyse& a, int i)
{
    const int n = static_cast<int>(a.lecturesessai(i).size() / 2);
    return n <= 1 || a.lectureessai >= 2 * n;
}

// The word right before verb i (past "ne" and the object pronouns) is a
// common word written with a capital: a name the lexicon reads as a noun or
// an adjective ("Paris avait", "Germain parlait"), the verb's subject, whose
// number is left open.
bool nomencapitale(Analyse& a, int i)
{
    int j = i - 1;
    while (j >= 1 && (pronomobjet(a, j) || C(a, j) == code::ne))
        --j;
    if (j < 1 || K(a, j) == classe::nompropre || !(nominal(K(a, j)) || estadjectival(K(a, j))))
        return false;
    const Texte& w = a.motsligne(j);
    if (w.empty() || !(caractere(w, 1) >= 'A' && caractere(w, 1) <= 'Z') ) {
        if (w.empty())
            return false;
        const unsigned char c = static_cast<unsigned char>(w[0]);
        // Capitals with an accent (Windows-1252 0xC0 to 0xDE).
        if (!(c >= 0xC0 && c <= 0xDE && c != 0xD7))
            return false;
    }
    // The first word of the sentence after its determiner-less start: a
    // name only when nothing else before could be the subject.
    return j > 1 || i == 2 || (C(a, j + 1) == code::ne && i == 3);
}

int echec(Analyse& a, int i, int p)
{
    if (p >= 3 && nomencapitale(a, i))
        return accepterverbe(a, p, p <= 3 ? code::sg : code::pl);
    // The word before already marked ("tout à coup je commençai" where "je"
    // was marked): the pupil is told once.
    {
        int j = i - 1;
        while (j >= 1 && (pronomobjet(a, j) || C(a, j) == code::ne))
            --j;
        if (j >= 1 && marque(a, j))
            return accepterverbe(a, p, 0);
        // A verb of the third person that opens the sentence, with no
        // subject after it either: a sentence without a subject, as notes,
        // help texts and captions write them ("Définit des variables
        // locales.", "Peut être utilisé pour des essais.", "N'a pas pu créer
        // le fichier."). No subject, no agreement to check. Before a hyphen
        // the verb is an order ("Va-y") and the imperative's rules hold.
        if (j < 1 && (p == 3 || p == 6) && C(a, i + 1) != code::traitdunion)
            return accepterverbe(a, p, p == 3 ? code::sg : code::pl);
    }
    if (p >= 3 && a.etatverbe.sujetincertain) {
        // The subject could not be seen (see the walk): no mark.
        if (const int r = dernierelecture(a, i) ? nomouadjectif(a, i) : 0)
            return r;
        return accepterverbe(a, p, p <= 3 ? code::sg : code::pl);
    }
    if (dernierelecture(a, i))
        if (const int r = nomouadjectif(a, i))
            return r;
    if (p <= 2 && dernierelecture(a, i) && !imperatifvoulu(a, i))
        if (const int r = nomsanssujet(a, i))
            return r;
    if (rattrapage(a, i, p))
        return K(a, i) >= classe::verbe ? accepterverbe(a, p, a.sujettrouve) : accepter(a);
    int regle = regle::accordverbe;
    if (p == 2 && imperatifvoulu(a, i))
        regle = regle::imperatifsanss;
    return rejeter(a, regle);
}

// --- The subject to the left and to the right --------------------------------
enum class Trouve { rien, sujet, accepte, rejete };

// The verb i of person p (1, 2, 4 or 5) follows "et", "mais", "ou", a
// comma or "qui" (past "ne" and object pronouns), and a pronoun of its
// person stands before in the sentence ("je", "tu", "moi", "toi" for the
// forms of "je" and "tu", which are often the same; "nous", "vous").
bool pronomdejadit(Analyse& a, int i, int p)
{
    int j = i - 1;
    while (j >= 1 && (C(a, j) == code::ne || pronomobjet(a, j)))
        --j;
    if (j < 2 || !(joignant(C(a, j)) || C(a, j) == code::qui || a.motmin(j) == "qui"))
        return false;
    for (int g = j - 1; g >= 1; --g) {
        if (K(a, g) != classe::pronom)
            continue;
        const Texte m = a.motmin(g);
        if (p <= 2 && (m == "je" || m == "j'" || m == "tu" || m == "moi" || m == "toi"))
            return true;
        if ((p == 4 && m == "nous") || (p == 5 && m == "vous"))
            return true;
    }
    return false;
}

// A word from `debut` to before `fin` opens a clause of its own ("que",
// "qui", "dont", "où", "quand", "lorsque", "si", "car").
bool autrepropositionapres(Analyse& a, int debut, int fin)
{
    for (int g = std::max(debut, 1); g < fin; ++g) {
        const Texte& m = a.motmin(g);
        if (m == "que" || m == "qu'" || m == "qui" || m == "dont" || m == "o\xF9" || m == "quand" ||
            m == "lorsque" || m == "lorsqu'" || m == "puisque" || m == "puisqu'" || m == "si" || m == "s'" ||
            m == "car")
            return true;
    }
    return false;
}

// The noun group of word j (its head or a complement) comes after another
// noun group with its determiner and a comma: "leur instinct, leur
// souplesse d'esprit".
bool listeavant(Analyse& a, int j)
{
    int g = j;
    // Back to the start of the group, past a complement with "de".
    while (g >= 2 && (K(a, g - 1) == classe::determinant || estadjectival(K(a, g - 1)) || nominal(K(a, g - 1)) ||
                      C(a, g - 1) == code::de))
        --g;
    if (g < 3 || a.motmin(g - 1) != "," || K(a, g) != classe::determinant)
        return false;
    int h = g - 2;
    while (h >= 1 && estadjectival(K(a, h)))
        --h;
    if (h < 2 || !nominal(K(a, h)))
        return false;
    int d = h;
    while (d >= 2 && (K(a, d - 1) == classe::determinant || estadjectival(K(a, d - 1)) || nominal(K(a, d - 1)) ||
                      C(a, d - 1) == code::de))
        --d;
    return d < h && K(a, d) == classe::determinant;
}

// The verb i (past "ne" and its object pronouns) comes right after an aside
// closed by a dash or a bracket.
bool apresincise(Analyse& a, int i)
{
    int j = i;
    while (j >= 2 && (C(a, j - 1) == code::ne || pronomobjet(a, j - 1)))
        --j;
    const unsigned char x = signeavant(a, j);
    return x == 0x97 || x == 0x96 || x == ')';
}

// Word j is "nous" or "vous" and the verb's person p is not its own: it can
// only be the verb's object ("Elle entra et nous salua", "que nous montre
// le film").
bool nousvousdautrepersonne(Analyse& a, int j, int p)
{
    return (C(a, j) == code::nous && p != 4) || (C(a, j) == code::vous && p != 5);
}

// Word j follows a preposition ("avec eux", "derrière lui").
bool apresposition(Analyse& a, int j)
{
    return j >= 2 && (K(a, j - 1) == classe::preposition ||
                      (K(a, j - 1) == classe::invariable && estpreposition(a.motmin(j - 1))));
}

// The collective nouns and nouns of quantity, which may leave the agreement
// to their complement: "la plupart des enfants sont", "une dizaine d'oiseaux
// picorent".
bool nomcollectif(const Texte& m)
{
    static const char* const noms[] = {
        "moiti\xE9", "tiers", "quart", "plupart", "majorit\xE9", "minorit\xE9", "totalit\xE9", "partie", "reste",
        "foule", "multitude", "infinit\xE9", "quantit\xE9", "nombre", "masse", "tas", "s\xE9rie", "groupe",
        "bande", "troupe", "troupeau", "poign\xE9" "e", "dizaine", "douzaine", "quinzaine", "vingtaine",
        "trentaine", "quarantaine", "cinquantaine", "soixantaine", "centaine", "millier", "million",
        "milliard", "ensemble", "nu\xE9" "e", "essaim", "vol\xE9" "e", "peu",
    };
    for (const char* n : noms)
        if (m == n)
            return true;
    return false;
}

// "Près de mille personnes", "près de la moitié des élèves": "près" and
// the "de" at word `de`, before a number or a noun of quantity, say
// "almost", and the group after them is the subject.
bool presdequantite(Analyse& a, int de)
{
    if (de < 2 || C(a, de) != code::de || a.motmin(de - 1) != "pr\xE8s")
        return false;
    int g = de + 1;
    const int n = C(a, g);
    if (n == code::nombre || n == code::cent || n == code::vingt || a.motmin(g) == "mille" ||
        std::isdigit(caractere(a.motmin(g), 1)))
        return true;
    while (g < a.nombremots && K(a, g) == classe::determinant)
        ++g;
    return nomcollectif(a.motmin(g));
}

// The index of the "de" ("du", "des") that ends a compound preposition
// opening the sentence, 0 when there is none: "Près de la fenêtre",
// "Au-dessus de la porte" (an adverb), "En face de l'église", "À côté du
// puits" (a preposition and a bare noun), "Le long du mur".
int finlocutionprepositive(Analyse& a)
{
    auto de = [&](int j) { return C(a, j) == code::de || a.motmin(j) == "du" || a.motmin(j) == "des"; };
    const Texte& m1 = a.motmin(1);
    // "Alors de grands cris s'élevèrent", "Puis du sang coula": after an
    // adverb that forms no preposition, or before an adjective, "de" is the
    // article of the subject.
    static const std::unordered_set<Texte> adverbes = {
        "pr\xE8s", "loin", "autour", "aupr\xE8s", "hors", "lors", "au-dessus", "au-dessous", "au-del\xE0",
        "vis-\xE0-vis", "proche",
    };
    if (de(2))
        return adverbes.count(m1) && !estadjectival(K(a, 3)) && !presdequantite(a, 2) ? 2 : 0;
    if (!de(3) || estadjectival(K(a, 4)))
        return 0;
    if (m1 == "le" && a.motmin(2) == "long")
        return 3;
    return (K(a, 1) == classe::preposition || m1 == "au" || m1 == "en") &&
                   (K(a, 2) == classe::nom || K(a, 2) == classe::invariable)
               ? 3
               : 0;
}

// The noun at word `tete` heads a group that directly follows a compound
// preposition that opens the sentence: like a simple one there, it leaves
// the subject after the verb ("Près de la fenêtre dormait un chat", "Le
// long du mur grimpaient des rosiers").
bool groupeapreslocutionprepositive(Analyse& a, int tete)
{
    const int f = finlocutionprepositive(a);
    if (!f || tete <= f)
        return false;
    // Its nouns may take complements with "de" ("Au-dessus de la cheminée de
    // la pièce principale se trouve"); a determiner that no "de" brings
    // opens another group.
    for (int g = f + 1; g < tete; ++g) {
        const int k = K(a, g);
        const Texte& m = a.motmin(g);
        const bool de = C(a, g) == code::de || m == "du" || m == "des" || m == "d'";
        if (de || estadjectival(k) || (nominal(k) && g > f + 1))
            continue;
        if (k == classe::determinant && (g == f + 1 || C(a, g - 1) == code::de || a.motmin(g - 1) == "d'"))
            continue;
        return false;
    }
    return true;
}

// The search to the right of the verb (persons 3 to 6).
Trouve chercheradroite(Analyse& a, int i, int p)
{
    int j = i + 1;
    if (C(a, j) == code::traitdunion)
        return Trouve::rien;
    if (participe(C(a, j)) || infinitif(C(a, j)))
        ++j;
    for (; j <= a.nombremots; ++j) {
        int k = K(a, j);
        int c = C(a, j);
        const Texte m = a.motmin(j);
        // Participles, "et" and "de" before the subject ("où sont nés et
        // morts ses aïeux", "que soutiennent de frêles colonnes").
        if ((k >= classe::verbe && participe(c)) || c == code::de || c == code::et)
            continue;
        // A noun that settling read as a verb ("ces influences").
        if (k >= classe::verbe && K(a, j - 1) == classe::determinant) {
            const Texte l = lecturesdumot(a, j);
            for (std::size_t q = 0; q + 1 < l.size(); q += 2)
                if (static_cast<unsigned char>(l[q]) == classe::nom
                                        && estgenrenombre(static_cast<unsigned char>(l[q + 1]))) {
                    k = classe::nom;
                    c = static_cast<unsigned char>(l[q + 1]);
                }
        }
        if (k == classe::determinant) {
            if (m.size() <= 3 && caractere(m, 2) == 'u' && a.motmin(j + 1).size() <= 3)
                return Trouve::rien;
            continue;
        }
        if (k == classe::invariable || estadjectival(k))
            continue;
        if ((nominal(k) || k == classe::pronom) && m != "t") {
            int n = 0, ind = j, sens = 1, tete = 0;
            sujetsjoints(a, n, ind, sens, tete);
            a.sujettrouve = n == 1 && a.sujettrouve ? a.sujettrouve : codenom(c);
            a.indexsujet = j;
            a.etatverbe.sujetincertain = true;
            if (p == 3 || p == 6) {
                int av = i - 1;
                if (C(a, av) == code::ne)
                    --av;
                // An object pronoun before the verb is no subject ("s'écria
                // le professeur", "Au loin s'étendaient les routes").
                // Nor is a pronoun after a preposition ("Derrière eux venait
                // la grosse Jeannette").
                if (K(a, av) == classe::pronom && av >= 1 && !apresposition(a, av) &&
                    (!pronomobjet(a, av) || C(a, av) == code::nous || C(a, av) == code::vous))
                    return Trouve::rejete;
            }
            return Trouve::sujet;
        }
        return Trouve::rien;
    }
    return Trouve::rien;
}

// The gender-number code that a determiner standing for a noun carries
// ("aucune", "plusieurs"); 0 for the other codes.
int codededeterminant(int cg)
{
    return cg == code::detmp   ? code::mp
           : cg == code::detfp ? code::fp
           : cg == code::detms ? code::ms
           : cg == code::detfs ? code::fs
           : cg == code::detsg ? code::sg
           : cg == code::detpl ? code::pl
                               : 0;
}

// The gender-number `code` of the noun at word j, with its gender left
// open when the noun is of both genders in that number ("les souris", which
// the dictionaries give as feminine and masculine).
int genreouvert(Analyse& a, int j, int code)
{
    // Only a word with several readings may be of both genders.
    if (code < code::ms || code > code::fp || a.lecturesmot(j).size() < 4)
        return code;
    const bool pl = pluriel(code);
    const Texte& l = a.lecturesmot(j);
    bool m = false, f = false;
    for (std::size_t k = 0; k + 1 < l.size(); k += 2) {
        const int cl = static_cast<unsigned char>(l[k]), co = static_cast<unsigned char>(l[k + 1]);
        if (cl != classe::nom || pluriel(co) != pl)
            continue;
        m |= co == code::ms || co == code::mp;
        f |= co == code::fs || co == code::fp;
    }
    return m && f ? (pl ? code::pl : code::sg) : code;
}

// A noun-group head preceded by a preposition, "au" or "aux" is a complement;
// returns the index of that word, 0 when the group is no complement.
int complement(Analyse& a, int tete)
{
    int j = tete - 1;
    while (j >= 1) {
        const int k = K(a, j);
        const Texte m = a.motmin(j);
        // "Au moins un fichier doit être donné": an adverbial phrase before
        // the group is no preposition of it.
        if (j < tete - 1 && debutlocutionadverbiale(a, j))
            return 0;
        if (k == classe::determinant && m != "au" && m != "aux") {
            --j;
            continue;
        }
        // "de toutes les entrées": "tout" before a determiner.
        if (commence(m, "tout") && m.size() <= 6 && K(a, j + 1) == classe::determinant) {
            --j;
            continue;
        }
        if (estadjectival(k)) {
            --j;
            continue;
        }
        break;
    }
    if (j < 1)
        return 0;
    const Texte m = a.motmin(j);
    // "de" before an adjective and its noun is the plural article ("De
    // nombreux octets doivent être générés").
    // That article may follow a preposition of its own ("sous d'autres
    // rapports", "avec de grands yeux"), which makes the group a complement.
    if (C(a, j) == code::de && estadjectival(K(a, j + 1)))
        return j >= 2 && (K(a, j - 1) == classe::preposition ||
                          (K(a, j - 1) == classe::invariable && estpreposition(a.motmin(j - 1))))
                   ? j - 1
                   : 0;
    return K(a, j) == classe::preposition || m == "au" || m == "aux" ? j : 0;
}

Trouve sujetgauche(Analyse& a, int i, int p, bool& joint)
{
    // Walking left for a noun. A subject found past a preposition, a
    // determiner, a comma or another clause is an uncertain one: a verb that
    // does not agree with it is not marked. (Measured: marking it too finds
    // one more pupil's fault in 210 and raises the rule marks on edited
    // prose from 3.7 to 4.9 per 1,000 words on bench/horla.txt, 9.4 to 11.6
    // and 10.7 to 12.9 on the two parts of the correct-French corpus.)
    bool passe = false;
    bool& incertain = a.etatverbe.sujetincertain;
    for (int j = i - 1; j >= 1; --j) {
        // "Ces deux êtres rencontrés le même jour devaient": a complement
        // of time is no subject.
        if (const int d = debutcomplementdetemps(a, j)) {
            j = d;
            continue;
        }
        // "puis bzr est utilisé": a word that no dictionary knows, right
        // before the verb, is taken for its subject, a name of either
        // gender.
        if (K(a, j) == classe::invariable && C(a, j) == 0 && a.motmin(j).size() >= 2) {
            int g = j + 1;
            while (g < i && (pronomobjet(a, g) || C(a, g) == code::ne))
                ++g;
            if (g == i) {
                a.sujettrouve = code::sg;
                a.indexsujet = j;
                incertain = 1;
                return Trouve::sujet;
            }
        }
        // "Certains d'entre eux sont partis", "chacun d'entre nous sait":
        // the word before "d'entre" is the subject, of its own number.
        const Texte& mj = a.motmin(j);
        if ((mj == "eux" || mj == "elles" || mj == "nous" || mj == "vous") && j >= 4 && a.motmin(j - 1) == "entre" &&
            (a.motmin(j - 2) == "d'" || C(a, j - 2) == code::de)) {
            const int q = j - 3;
            const Texte& mq = a.motmin(q);
            const int cq = C(a, q);
            const bool pl = pluriel(cq) || cq == code::detpl || cq == code::detmp || cq == code::detfp ||
                            cq == code::nombre || cq == code::adjmp || cq == code::adjfp || mq == "beaucoup" ||
                            mq == "plupart" || mq == "plusieurs" || mq == "peu" || mq == "combien";
            a.sujettrouve = pl ? code::pl : code::sg;
            a.indexsujet = q;
            incertain = 1;
            return Trouve::sujet;
        }
        const int k = K(a, j);
        const int c = C(a, j);
        const Texte m = a.motmin(j);
        const bool apreset = C(a, j - 1) == code::et;
        const bool pronomapreset = apreset && (m == "moi" || m == "toi" || (c >= code::elle && c <= code::vous) ||
                                               c == code::elles || c == code::lui || c == code::eux);
        if (nominal(k) || (k == classe::pronom && pronomapreset)) {
            incertain = passe ? 1 : 0;
            if (C(a, j - 1) == code::de && j >= 3 && K(a, j - 2) < classe::determinant &&
                K(a, j - 3) < classe::determinant) {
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
            // "chacun des deux en vaut mille", "aucune des filles ne savait":
            // the word before "des" is the subject, a singular.
            {
                int g = tete2 - 1;
                while (g >= 1 && (K(a, g) == classe::determinant || estadjectival(K(a, g))) &&
                       a.motmin(g) != "des" && a.motmin(g) != "du")
                    --g;
                const Texte& mg = a.motmin(g);
                const Texte& avant = a.motmin(g - 1);
                if (g >= 2 && (mg == "des" || mg == "du" || C(a, g) == code::de || mg == "d'") &&
                    (avant == "chacun" || avant == "chacune" || avant == "aucun" || avant == "aucune")) {
                    a.sujettrouve = avant == "chacun" || avant == "aucun" ? code::ms : code::fs;
                    a.indexsujet = g - 1;
                    return Trouve::sujet;
                }
            }
            if (absent == 0) {
                // "Dans la cour jouent les enfants": a complement that opens
                // the sentence leaves the subject after the verb.
                int prep = complement(a, tete2);
                if (presdequantite(a, prep))
                    prep = 0;
                if (groupeapreslocutionprepositive(a, j))
                    return chercheradroite(a, i, p);
                // "Combien d'enfants sont venus ?", "Tant de gens pensent":
                // after a word of quantity and "de" the noun is the subject.
                // So it is after "que" ("Que de gens sont venus !", "je crois
                // que de telles choses arrivent"), and after "plus" and
                // "moins" ("Moins de dix personnes ont répondu").
                // "Puis de l'eau coula", "Soudain de la fumée sortit": after
                // adverbs alone, "de la" and "de l'" may be the partitive
                // article of the subject, or a preposition ("Alors de la
                // cuisine sortirent deux enfants"): an uncertain subject.
                if (prep >= 2 && C(a, prep) == code::de) {
                    const Texte& q = a.motmin(prep - 1);
                    bool partitif = K(a, prep + 1) == classe::determinant && C(a, prep + 1) != code::detpl;
                    for (int g = 1; g < prep && partitif; ++g)
                        partitif = K(a, g) == classe::invariable && !estpreposition(a.motmin(g));
                    if (K(a, prep - 1) == classe::quantite || q == "combien" || q == "tant" || q == "autant" ||
                        q == "beaucoup" || q == "trop" || q == "assez" || q == "peu" || q == "que" || q == "plus" ||
                        q == "moins" || partitif) {
                        if (partitif)
                            incertain = 1;
                        // (The group's head: "Beaucoup d'habitants du village
                        // ont", not its complement.)
                        a.sujettrouve = codenom(C(a, tete2));
                        a.indexsujet = tete2;
                        return Trouve::sujet;
                    }
                }
                if (prep) {
                    if (tete2 == 1 || prep == 1)
                        return chercheradroite(a, i, p);
                    // "Les données depuis un tel dépôt ne peuvent", "le chat
                    // sur le toit dort": the complement belongs to a noun
                    // before its preposition, and the walk goes on there.
                    // "Aucune de ces commandes ne permet", "plusieurs de ces
                    // chats dorment": a determiner standing alone before "de"
                    // is the subject.
                    const Texte mp = a.motmin(prep);
                    if (prep >= 2 && (C(a, prep) == code::de || mp == "des" || mp == "du") &&
                        K(a, prep - 1) == classe::determinant &&
                        (prep == 2 || K(a, prep - 2) != classe::determinant)) {
                        const int code = codededeterminant(C(a, prep - 1));
                        if (code && sujetaccorde(p, code)) {
                            a.sujettrouve = code;
                            a.indexsujet = prep - 1;
                            return Trouve::sujet;
                        }
                    }
                    j = prep;
                    continue;
                }
            }
            if (absent == 1)
                code = C(a, tete2);
            // A noun of quantity with its complement ("la moitié des pommes",
            // "une foule de curieux") lets the verb agree with either.
            // (Of the same number, the two leave the gender open: "La
            // moitié du ciel était voilée".)
            if (absent == 0 && tete2 < j && nomcollectif(a.motmin(tete2)) && sujetaccorde(p, codenom(c))) {
                const int complement = codenom(c), tete = codenom(C(a, tete2));
                a.sujettrouve = complement;
                if (complement != tete && complement >= code::ms && complement <= code::fp && tete >= code::ms &&
                    tete <= code::fp && pluriel(complement) == pluriel(tete))
                    a.sujettrouve = pluriel(tete) ? code::pl : code::sg;
                a.indexsujet = j;
                return Trouve::sujet;
            }
            a.sujettrouve = genreouvert(a, tete2, codenom(code));
            a.indexsujet = tete2;
            // The noun group is the object of a verb before it ("les
            // personnes à qui j'ai raconté cette aventure se sont
            // moquées"): the subject of this verb is out of sight.
            {
                int g = std::min(tete2, j) - 1;
                while (g >= 1 && (K(a, g) == classe::determinant || estadjectival(K(a, g)) ||
                                  (K(a, g) == classe::invariable && C(a, g) == code::invariable)))
                    --g;
                if (g >= 1 && K(a, g) >= classe::verbe && C(a, g) != code::de) {
                    incertain = 1;
                    a.etatverbe.sujetobjet = true;
                }
            }
            return Trouve::sujet;
        }
        if (estadjectival(k) && K(a, j - 1) == classe::determinant) {
            changer(a, j, classe::nom, c - code::decalageadjectif);
            ++j; // examine it again as a noun
            continue;
        }
        if (k == classe::pronom && C(a, j - 1) == code::de && !pronomobjet(a, j)) {
            // "Une d'elles me frappa", "aucun d'eux ne ressemble": the word
            // before "de" is the subject.
            const int g = j - 2;
            const int kg = K(a, g);
            const int cg = C(a, g);
            int code = 0;
            if (kg == classe::determinant && cg >= code::detmp && cg <= code::detpl)
                code = cg == code::detmp   ? code::mp
                       : cg == code::detfp ? code::fp
                       : cg == code::detms ? code::ms
                       : cg == code::detfs ? code::fs
                       : cg == code::detsg ? code::sg
                                           : code::pl;
            else if (kg == classe::pronom && pronomsujet(cg))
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
        if (k == classe::pronom && K(a, j - 1) == classe::preposition) {
            // "mon œil à moi ne peut", "les cadeaux pour moi sont": a pronoun
            // after a preposition completes the noun before it, which stays
            // a certain subject (the preposition is passed with it).
            --j;
            continue;
        }
        // "celui-ci", "ceux-là": "ci" completes the word before it.
        if (k == classe::pronom && a.motmin(j) == "ci")
            continue;
        if (k == classe::pronom) {
            if (!pronomobjet(a, j) && C(a, j - 1) != code::traitdunion) {
                incertain = passe ? 1 : 0;
                a.sujettrouve = estpronomtrait(c) ? sanstrait(c) : c;
                a.indexsujet = j;
                return Trouve::sujet;
            }
            // "Le sommeil m'a saisi": the object pronoun is passed.
            continue;
        }
        if (c == code::ouvreproposition) {
            incertain = 1;
            // Go on to the left of the clause it opens, past its verb.
            int v = j + 1;
            while (v < i && !(K(a, v) > classe::pronom && conjugue(C(a, v))))
                ++v;
            for (int g = j - 1; g >= 1; --g) {
                const int kg = K(a, g);
                const int cg = C(a, g);
                const Texte mg = a.motmin(g);
                if (kg == classe::aucune || !alecture(a, g))
                    return Trouve::rien;
                const bool et = C(a, g - 1) == code::et;
                if (nominal(kg) || (kg == classe::pronom && et &&
                                    (mg == "moi" || mg == "toi" || (cg >= code::elle && cg <= code::vous) ||
                                     cg == code::elles || cg == code::lui || cg == code::eux))) {
                    int ind2 = g, tete2 = g, absent = 1;
                    noyaunominal(a, ind2, tete2, absent);
                    // "La petite boutique, au rez-de-chaussée, était": a
                    // complement set between commas is passed.
                    if (const int prep = complement(a, tete2); prep >= 2 && a.motmin(prep - 1) == ",") {
                        g = prep - 1;
                        continue;
                    }
                    a.sujettrouve = codenom(absent == 0 ? a.coderesolu : cg);
                    a.indexsujet = tete2;
                    return Trouve::sujet;
                }
            }
            return Trouve::rien;
        }
        if (k > classe::pronom && conjugue(c)) {
            incertain = 1;
            // "La maison où il habite est grande": past a relative clause,
            // its antecedent is the subject.
            for (int r = j - 1; r >= 1 && r >= j - 6; --r) {
                const Texte mr = a.motmin(r);
                if (mr == "o\xF9" || mr == "que" || mr == "qu'" || mr == "dont" || C(a, r) == code::ouaccent) {
                    int g = r - 1;
                    while (g >= 1 && (a.motmin(g) == "," || estadjectival(K(a, g))))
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
                if (K(a, r) == classe::aucune || C(a, r) == code::ouvreproposition)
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
        // "D'autres viendront", "et d'autres prenaient sa place": "d'autres"
        // standing alone is a plural subject.
        // So "plusieurs" ("Plusieurs étaient allongées").
        if (((m == "autres" && j >= 2 && a.motmin(j - 1) == "d'") || m == "plusieurs") && !nominal(K(a, j + 1))) {
            a.sujettrouve = code::pl;
            a.indexsujet = j;
            return Trouve::sujet;
        }
        // "Tous deux se mirent à rire": a number standing for its nouns.
        if (k == classe::determinant && c == code::nombre && j + 1 < i && !nominal(K(a, j + 1)) &&
            !estadjectival(K(a, j + 1)) && K(a, j + 1) != classe::determinant) {
            a.sujettrouve = code::pl;
            a.indexsujet = j;
            return Trouve::sujet;
        }
        if (k == classe::determinant || k == classe::preposition || c == code::de ||
            (k == classe::invariable && estpreposition(m)))
            passe = true;
        if (k == classe::invariable || k == classe::determinant || k == classe::preposition || estadjectival(k) ||
            c == code::de || infinitif(c) || participe(c) || c == code::ne)
            continue;
        // A word the walk cannot read ("et" taken as joining two clauses, a
        // word without readings): the subject is out of sight.
        incertain = 1;
        return Trouve::rien;
    }
    return Trouve::rien;
}

// Word `virgule` is the first comma of the sentence.
bool premierevirgule(Analyse& a, int virgule)
{
    for (int g = 1; g < virgule; ++g)
        if (a.motmin(g) == ",")
            return false;
    return true;
}

// The sentence opens with a subordinating word ("quand", "si", "lorsque",
// "comme", "puisque") and its first comma is word `virgule`.
bool ouvresubordonnee(Analyse& a, int virgule)
{
    if (!premierevirgule(a, virgule))
        return false;
    const Texte& m = a.motmin(1);
    return m == "quand" || m == "si" || m == "s'" || m == "lorsque" || m == "lorsqu'" || m == "comme" ||
           m == "puisque" || m == "puisqu'";
}

// The sentence opens with a preposition, or a participle or adjective
// without a determiner, and its first comma is word `virgule`: an
// introductory phrase ends there. With `liste`, any comma before which no
// finite verb stands may end it (the phrase's list holds commas of its
// own: "Isolée dans sa voilette, ses fourrures et son manchon,").
bool ouverturecomplement(Analyse& a, int virgule, bool liste = false)
{
    if (!liste && !premierevirgule(a, virgule))
        return false;
    for (int g = 1; liste && g < virgule; ++g)
        if (K(a, g) >= classe::verbe && estconjugue(C(a, g)))
            return false;
    const int k = K(a, 1);
    const Texte& m1 = a.motmin(1);
    return k == classe::preposition || estpreposition(m1) || m1 == "au" || m1 == "aux" || estadjectival(k) ||
           (k >= classe::verbe && participe(C(a, 1)));
}

int recherche(Analyse& a, bool sansjoints);
int nomsenttete(Analyse& a, int i);

int apresrecherche(Analyse& a, int i, int p, Trouve t)
{
    if (t == Trouve::accepte)
        return accepterverbe(a, p, 0);
    if (t == Trouve::rejete)
        return rejeter(a, regle::accordverbe);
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
    a.etatverbe.sujetobjet = false;
    a.etatverbe.sujetsni = false;

    // The pronoun just after the verb.
    {
        int s = i + 1;
        if (C(a, s) == code::traitdunion)
            ++s;
        const Texte ms = a.motmin(s);
        const int cs = C(a, s);
        if ((ms == "je" || ms == "tu") && K(a, s) == classe::pronom && cs - p != code::je - 1)
            return rejeter(a, regle::accordverbe);
        int candidat = estpronomtrait(cs) ? sanstrait(cs) : cs;
        // "était-ce", "est-ce": the inverted "ce" is the subject.
        if (s == i + 2 && ms == "ce") {
            a.sujettrouve = code::ms;
            a.indexsujet = s;
            return testaccord(a, i, p);
        }
        if (K(a, s) == classe::pronom && dansligne(ligne, candidat) && (ligne.s.empty() || ms != ligne.s)) {
            a.sujettrouve = candidat;
            a.indexsujet = s;
            return testaccord(a, i, p);
        }
    }

    // Two verbs in a row.
    if (finit(a.motmin(i), "z") && i >= 3 && !joignant(C(a, i - 1)) && !joignant(C(a, i - 2))) {
        const int k1 = K(a, i - 1), k2 = K(a, i - 2), k3 = i >= 4 ? K(a, i - 3) : 0;
        const bool v1 = estverbe(k1);
        const bool v2 = estverbe(k2);
        const bool v3 = estverbe(k3);
        // A subject pronoun before the second verb makes it a verb of its own
        // ("vous lisez, vous écrivez").
        const bool sujet1 = k1 == classe::pronom && C(a, i - 1) >= code::je && C(a, i - 1) <= code::elles && !v2;
        if (!sujet1 && (v1 || ((k1 == classe::pronom || k1 == classe::invariable) && v2) ||
                        (k1 == classe::pronom && (v2 || k2 == classe::invariable) && v3)))
            return signaler(a, regle::infinitifapresverbe);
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
        if (c == code::ouvreproposition || c == code::et || c == code::mais) {
            joint = j;
            break;
        }
        const int cc = estpronomtrait(c) ? sanstrait(c) : c;
        if (k == classe::pronom && dansligne(ligne, cc) && (ligne.s.empty() || m != ligne.s)) {
            // "Deux d'entre elles ont chanté": the pronoun after "entre"
            // is no subject (the walk left finds the word before "d'entre").
            if (a.motmin(j - 1) == "entre")
                break;
            if (cc >= code::nous) {
                const int kav = K(a, j - 1);
                // (A word that may be a preposition right after a noun is its
                // adjective: "Le dimanche suivant nous sommes partis".)
                if ((kav == classe::preposition && !(j >= 3 && nominal(K(a, j - 2)))) || C(a, j - 1) == code::de)
                    return rejeter(a, regle::accordverbe);
                if (cc == code::nous && finit(a.motmin(i), "rons") && a.motmin(j - 1) != "nous") {
                    int g = j - 1;
                    bool passe = false;
                    while (g >= 1 && K(a, g) >= classe::determinant && K(a, g) <= classe::adjectif &&
                           K(a, g) != classe::invariable) {
                        passe = true;
                        --g;
                    }
                    if (passe) {
                        const int kg = K(a, g);
                        if (!(kg == classe::preposition || C(a, g) == code::ouvreproposition || kg == classe::aucune))
                            return rejeter(a, regle::accordverbe);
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
        if (k == classe::pronom && (cc == code::nous || cc == code::vous)) {
            int g = j - 1;
            while (g >= 1 && (C(a, g) == code::ne || pronomobjet(a, g)))
                --g;
            // A word right after a determiner heads a noun group, whatever
            // it was settled as ("qu'il a fait cet été nous a épuisés").
            bool autre = g >= 1 && (nominal(K(a, g)) || (K(a, g) == classe::pronom && pronomsujet(C(a, g))) ||
                                    (g >= 2 && K(a, g - 1) == classe::determinant));
            // "Le pavillon qu'elle habitait, nous apparut": past a comma,
            // a noun before it may be the subject.
            if (g >= 1 && C(a, g) == code::ouvreproposition)
                for (int h = g - 1; h >= 1 && !autre; --h)
                    autre = nominal(K(a, h));
            // "Elle entra et nous salua", "les images que nous montre le
            // film": after "et", "mais" or "ou" that follow another verb, or
            // after "que", "nous" or "vous" before a verb of another person
            // is its object.
            bool objet = false;
            if (g >= 1 && nousvousdautrepersonne(a, j, p)) {
                const int cg = C(a, g);
                objet = cg == code::que;
                for (int h = g - 1; h >= 1 && !objet && (cg == code::et || cg == code::mais || cg == code::ou); --h)
                    objet = K(a, h) >= classe::verbe && estconjugue(C(a, h));
            }
            if (!autre && !objet && (g < 1 || K(a, g) == classe::invariable || K(a, g) == classe::aucune)) {
                a.sujettrouve = cc;
                a.indexsujet = j;
                pronomtrouve = true;
                break;
            }
        }
        if (pronomobjet(a, j) || (k == classe::pronom && C(a, j - 1) == code::traitdunion))
            continue;
        // "Vous-mêmes l'avez dit": "-même" belongs to the pronoun before.
        if (commence(m, "m\xEAme") && C(a, j - 1) == code::traitdunion)
            continue;
        if (k == classe::determinant && commence(m, "l"))
            continue;
        if (k == classe::invariable)
            continue;
        break;
    }
    if (pronomtrouve)
        return testaccord(a, i, p);

    // Coordination with the verb before.
    {
        int j = i - 1;
        while (j >= 1 && ((K(a, j) == classe::invariable && !joignant(C(a, j))) || pronomobjet(a, j)))
            --j;
        if (j >= 2 && joignant(C(a, j)) && p == a.personneverbe) {
            bool conjugueavant = false;
            for (int g = 1; g < j; ++g)
                if (K(a, g) > classe::pronom && conjugue(C(a, g)))
                    conjugueavant = true;
            if (conjugueavant)
                return accepterverbe(a, p, 0);
        }
    }

    // A verb of the persons of "je", "tu", "nous", "vous" after "et",
    // "mais", "ou", a comma or "qui", with no pronoun of its own, shares the
    // one said before in the sentence ("Je montai l'échelle, et fis
    // quelques pas", "vous qui disiez").
    if (p != 3 && p != 6 && pronomdejadit(a, i, p))
        return accepterverbe(a, p, 0);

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
        if (c == code::qui || m == "qui")
            break;
        if ((m == "mieux" && j == i - 1) || (c == code::que && a.motmin(j - 1) == a.motmin(i))) {
            a.sujettrouve = code::ms;
            return testaccord(a, i, p);
        }
        if (infinitif(c))
            continue;
        // "Derrière eux venait la grosse Jeannette", "Avec lui venaient ses
        // fils": a pronoun after a preposition is its complement, and the
        // subject follows the verb.
        // (Past "se": "Parmi eux se trouvait un vieil homme".)
        if (k == classe::pronom && (j == i - 1 || (j == i - 2 && a.motmin(i - 1) == "se")) &&
            apresposition(a, j)) {
            const Trouve t = chercheradroite(a, i, p);
            if (t != Trouve::rien)
                return apresrecherche(a, i, p, t);
            break;
        }
        // "Tout a été dit", "Alors rien n'a changé": "tout" and "rien"
        // opening the clause are its subject, a masculine singular.
        if ((m == "tout" || m == "rien") &&
            (j == 1 || K(a, j - 1) == classe::invariable || K(a, j - 1) == classe::aucune)) {
            a.sujettrouve = code::ms;
            a.indexsujet = j;
            return testaccord(a, i, p);
        }
        if ((k == classe::invariable && c != code::ouvreproposition) || pronomobjet(a, j))
            continue;
        if (c == code::ouvreproposition) {
            const int ks = K(a, j + 1);
            const Texte ms = a.motmin(j + 1);
            const bool courtu = ms.size() <= 3 && caractere(ms, 2) == 'u';
            if ((ks == classe::nompropre || (ks == classe::determinant && !courtu))) {
                bool autre = false;
                for (int g = i + 1; g <= i + 4 && g <= a.nombremots; ++g) {
                    if (C(a, g) == code::ouvreproposition) {
                        autre = true;
                        break;
                    }
                    if (K(a, g) < classe::determinant || K(a, g) > classe::adjectif)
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
        if (k == classe::determinant || (k == classe::aucune && m != "et") || !alecture(a, j) ||
            (k == classe::adjectif && commence(m, "quel"))) {
            const Trouve t = chercheradroite(a, i, p);
            if (t != Trouve::rien)
                return apresrecherche(a, i, p, t);
            break;
        }
        break;
    }

    // The verb that follows a "que" clause has the antecedent of "que" for
    // subject, or the noun whose complement the antecedent is ("La maison
    // de mes grands-parents, que j'aimais tant, a été vendue"); not when
    // another clause opens before it ("trois jacinthes que mon père avait
    // plantées, et que la mort l'a empêché de voir"): the walk left decides.
    // Not when a name or a noun group after a comma stands right before the
    // verb ("ces cœurs que son père faisait battre, Thérèse comprenait", "À
    // mesure qu'il avançait en âge, des dissemblances se remarquaient").
    int avantverbe = i - 1;
    while (avantverbe >= 1 && (pronomobjet(a, avantverbe) || C(a, avantverbe) == code::ne))
        --avantverbe;
    bool nomapresvirgule = avantverbe >= 2 && K(a, avantverbe) == classe::nompropre && a.motmin(avantverbe - 1) == ",";
    if (!nomapresvirgule && avantverbe >= 3 && nominal(K(a, avantverbe - (estadjectival(K(a, avantverbe)) ? 1 : 0)))) {
        int g = avantverbe;
        while (g >= 1 && (nominal(K(a, g)) || estadjectival(K(a, g))))
            --g;
        nomapresvirgule = g >= 2 && K(a, g) == classe::determinant && a.motmin(g - 1) == ",";
    }
    if (i == a.verbesuivant && a.antecedentque && !autrepropositionapres(a, a.indexantecedentque + 2, i) &&
        !nomapresvirgule) {
        a.sujettrouve = a.antecedentque;
        if (!sujetaccorde(p, a.antecedentque) && a.indexantecedentque >= 1) {
            int indice = a.indexantecedentque, tete = indice, absent = 1;
            const int garde = a.coderesolu;
            noyaunominal(a, indice, tete, absent);
            if (absent == 0 && tete != a.indexantecedentque && sujetaccorde(p, a.coderesolu))
                a.sujettrouve = a.coderesolu;
            a.coderesolu = garde;
            // "Le peu de choses qu'il possédait tenait dans une valise": the
            // word of quantity before "de" may rule the verb too.
            const int q = a.indexantecedentque;
            if (q >= 3 && (C(a, q - 1) == code::de || a.motmin(q - 1) == "d'") && nomcollectif(a.motmin(q - 2)))
                a.sujettrouve = p == 3 ? code::ms : a.sujettrouve;
        }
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
            if (K(a, g) > classe::pronom && conjugue(C(a, g)))
                autre = true;
        if (!autre) {
            a.sujettrouve = a.antecedentqui;
            return testaccord(a, i, p);
        }
    }
    if (a.motmin(1) == "qui" && p == a.personneverbe) {
        a.sujettrouve = code::ms;
        return testaccord(a, i, p);
    }
    if (joint && p == a.personneverbe && p >= 1 && p <= 6)
        return accepterverbe(a, p, 0);
    // "Lui aussi voulait partir", "Eux seuls savaient": a stressed pronoun
    // that opens the clause, set apart by "aussi" or "seul", is the
    // subject.
    {
        int j = i - 1;
        auto tonique = [&](const Texte& m) { return m == "lui" || m == "eux" || m == "elle" || m == "elles"; };
        while (j >= 1 && (C(a, j) == code::ne || a.motmin(j) == "aussi" || commence(a.motmin(j), "seul") ||
                          a.motmin(j) == "m\xEAme" || C(a, j) == code::traitdunion ||
                          (pronomobjet(a, j) && !tonique(a.motmin(j)))))
            --j;
        const Texte& m = a.motmin(j);
        if (j >= 1 && j < i - 1 && (j == 1 || a.motmin(j - 1) == ",") &&
            (((m == "lui" || m == "elle") && p == 3) || ((m == "eux" || m == "elles") && p == 6))) {
            a.sujettrouve = p == 3 ? code::sg : code::pl;
            return testaccord(a, i, p);
        }
    }
    // "Sabine se représentait", "Blanche et Rose se lèvent": names that
    // open the sentence without a determiner, though the lexicon also knows
    // them as common words, are the subject; one name is a third person
    // singular, several a plural.
    if (const int noms = nomsenttete(a, i); noms && (p == 3 || p == 6) && (p == 6) == (noms > 1)) {
        a.sujettrouve = noms > 1 ? code::pl : code::sg;
        return testaccord(a, i, p);
    }
    return echec(a, i, p);
}

// The words before verb i, past its object pronouns and "ne", are only
// capitalised words joined by "et" or commas: how many, else 0.
int nomsenttete(Analyse& a, int i)
{
    int j = i - 1;
    while (j >= 1 && (pronomobjet(a, j) || C(a, j) == code::ne))
        --j;
    int noms = 0;
    for (; j >= 1; --j) {
        if (ecritavecmajuscule(a, j)) {
            if (!(nominal(K(a, j)) || estadjectival(K(a, j)) || K(a, j) == classe::invariable))
                return 0;
            ++noms;
        } else if (!(C(a, j) == code::et || a.motmin(j) == ",") || noms == 0) {
            return 0;
        }
    }
    return noms;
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
            if (a.motmin(j) == "," || estadjectival(k) || (k >= classe::verbe && participe(c)))
                continue;
            int code = 0;
            // A name the dictionaries lack ("les Tuvache, qui avaient"):
            // its number is left open.
            if (nominal(k) && marque(a, j)) {
                a.sujettrouve = p <= 3 ? code::sg : code::pl;
                return true;
            }
            if (nominal(k)) {
                int ind = j, tete = j, absent = 1;
                noyaunominal(a, ind, tete, absent);
                code = codenom(absent == 0 ? a.coderesolu : c);
            } else if (k == classe::pronom && pronomsujet(c)) {
                code = c;
            } else if (a.motmin(j) == "ce") {
                code = code::ms;
            }
            if (code && sujetaccorde(p, code)) {
                a.sujettrouve = code;
                return true;
            }
            // "un des saules qui sert": "un" before "des" may be the
            // antecedent.
            if (nominal(k) && (p == 3) && j >= 3 && a.motmin(j - 1) == "des" &&
                (a.motmin(j - 2) == "un" || a.motmin(j - 2) == "une")) {
                a.sujettrouve = a.motmin(j - 2) == "un" ? code::ms : code::fs;
                return true;
            }
            // "l'allée des rosiers d'automne qui commencent": any noun of
            // the chain of complements may be the antecedent, also past a
            // participle set between commas ("des considérations de
            // sécurité, associées au transport, qui ont présidé").
            if (nominal(k)) {
                for (int g = j; g >= 1 && g >= j - 9; --g) {
                    const int kg = K(a, g);
                    if (nominal(kg) && sujetaccorde(p, codenom(C(a, g)))) {
                        a.sujettrouve = codenom(C(a, g));
                        return true;
                    }
                    if (!(nominal(kg) || kg == classe::determinant || kg == classe::preposition || estadjectival(kg) ||
                          C(a, g) == code::de || a.motmin(g) == "," || (kg >= classe::verbe && participe(C(a, g)))))
                        break;
                }
            }
            break;
        }
    }
    // An infinitive opening the sentence is the subject of a third-person
    // singular verb when no other conjugated verb stands between them
    // ("Manger des pommes est bon", "Enlever ces paquets peut casser").
    if (p == 3) {
        int d = 1;
        while (d < i && (C(a, d) == code::ne || a.motmin(d) == "pas" || K(a, d) == classe::pronom))
            ++d;
        if (d < i && infinitif(C(a, d))) {
            bool autre = false;
            for (int g = d + 1; g < i && !autre; ++g)
                autre = K(a, g) > classe::pronom && conjugue(C(a, g));
            if (!autre) {
                a.sujettrouve = code::ms;
                return true;
            }
        }
    }
    // The subject found after "de" and its determiner alone before "de"
    // ("chacune des branches porte"): that determiner is the subject.
    if (s >= 2 && s < i) {
        int j = s - 1;
        while (j >= 1 && (K(a, j) == classe::determinant || estadjectival(K(a, j))) && C(a, j) != code::de &&
               a.motmin(j) != "des" && a.motmin(j) != "du")
            --j;
        const Texte md = a.motmin(j);
        if (j >= 2 && (C(a, j) == code::de || md == "des" || md == "du") && K(a, j - 1) == classe::determinant &&
            (j == 2 || K(a, j - 2) != classe::determinant)) {
            const int code = codededeterminant(C(a, j - 1));
            if (code && sujetaccorde(p, code)) {
                a.sujettrouve = code;
                return true;
            }
        }
    }
    // The subject after the verb: "où sont nés ses aïeux", "que
    // soutiennent de frêles colonnes", "d'où viennent ces influences",
    // past "nous" or "vous" that the verb's person makes its object ("que
    // nous montre le film").
    {
        int j = i - 1;
        while (j >= 1 && (pronomobjet(a, j) || C(a, j) == code::ne || nousvousdautrepersonne(a, j, p)))
            --j;
        const Texte m = a.motmin(j);
        const int c = C(a, j);
        // (So after "auquel", "lesquels" and the other relatives with a
        // preposition: "auxquels succédait un silence".)
        const bool lequel = m.find("quel") != Texte::npos &&
                            (commence(m, "le") || commence(m, "la") || commence(m, "au") || commence(m, "du") ||
                             commence(m, "de"));
        if (c == code::ouaccent || c == code::que || m == "o\xF9" || m == "que" || m == "qu'" || j < 1 || lequel ||
            (K(a, j) == classe::invariable && c != code::ouvreproposition) || debutlocutionadverbiale(a, j)) {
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
// An adjective of code `co` agrees with one of the noun readings of word j
// ("des souris grises": "souris" is also feminine plural).
bool accordeavecunelecture(Analyse& a, int j, int co)
{
    const Texte l = lecturesdumot(a, j);
    for (std::size_t q = 0; q + 1 < l.size(); q += 2)
        if (static_cast<unsigned char>(l[q]) == classe::nom && attributaccorde(co, static_cast<unsigned char>(l[q + 1])))
            return true;
    return false;
}

int nomouadjectif(Analyse& a, int i)
{
    const int kp = K(a, i - 1);
    int j = i - 1;
    while (j >= 1 && ((K(a, j) == classe::invariable && C(a, j) != code::ouvreproposition) || C(a, j) == code::ne ||
                      a.motmin(j) == "pas" || a.motmin(j) == "si"))
        --j;
    const bool apresetre = K(a, j) == classe::etre;
    // "je n'ai pas envie": after "avoir" no conjugated verb follows, the
    // word is its noun.
    const bool apresavoir = K(a, j) == classe::verbe && C(a, j) >= code::avoirje && C(a, j) <= code::avoirils;
    auto adjectifpossible = [&](int j) {
        const Texte lj = lecturesdumot(a, j);
        for (std::size_t k = 0; k + 1 < lj.size(); k += 2)
            if (static_cast<unsigned char>(lj[k]) == classe::adjectif)
                return true;
        return false;
    };
    // A noun that may be an adjective after its determiner ("les petits")
    // leaves the word after it a noun, unless the noun is plural and the
    // word a singular verb: "Mes parents part" is the verb that does not
    // agree with its subject.
    auto nomavantpluriel = [&]() {
        // "Les vieilles dame marchent": a verb after it is the verb.
        if (!nominal(kp) || !pluriel(C(a, i - 1)) || (estverbe(K(a, i + 1)) && conjugue(C(a, i + 1))))
            return false;
        const Texte l = lecturesdumot(a, i);
        for (std::size_t k = 0; k + 1 < l.size(); k += 2)
            if (estverbe(static_cast<unsigned char>(l[k])) && estformefinie(static_cast<unsigned char>(l[k + 1])) &&
                personne(static_cast<unsigned char>(l[k + 1])) == 3)
                return true;
        return false;
    };
    const bool apresdeterminant = apresavoir || kp == classe::preposition || kp == classe::determinant || C(a, i - 1) == code::de ||
                                  a.motmin(i - 1) == "en" ||
                                  ((estadjectival(kp) || (nominal(kp) && adjectifpossible(i - 1) && !nomavantpluriel())) &&
                                   K(a, i - 2) == classe::determinant);
    // After a noun ("des doutes vagues", "à date fixe"), after "et" or a
    // comma that follow an adjective ("stériles et faux"), or opening the
    // sentence ("Querelles parmi mes domestiques").
    const bool apresadjectif = (C(a, i - 1) == code::et || a.motmin(i - 1) == ",") && estadjectival(K(a, i - 2));
    const bool apresnom = nominal(kp) || i == 1 || apresadjectif;
    const Texte l = lecturesdumot(a, i);
    // A word that may also be invariable or a preposition ("puis",
    // "contre"), when no subject suits its verb reading, is that word.
    for (std::size_t k = 0; k + 1 < l.size(); k += 2) {
        const int cl = static_cast<unsigned char>(l[k]);
        if (cl == classe::preposition || cl == classe::invariable) {
            changer(a, i, cl, static_cast<unsigned char>(l[k + 1]));
            a.lecturesessai(i) = l.substr(k, 2);
            return accepter(a);
        }
    }
    // A capital inside the sentence: a name ("à Limoges").
    if (i > 1 && !a.motsligne(i).empty() && caractere(a.motsligne(i), 1) >= 'A' && caractere(a.motsligne(i), 1) <= 'Z') {
        changer(a, i, classe::nompropre, code::sg);
        return accepter(a);
    }
    if (!apresetre && !apresdeterminant && !apresnom)
        return 0;
    if (!apresetre && !apresdeterminant && i > 1) {
        // After a noun only an adjective that agrees with it is taken.
        for (std::size_t k = 0; k + 1 < l.size(); k += 2) {
            const int cl = static_cast<unsigned char>(l[k]);
            const int co = static_cast<unsigned char>(l[k + 1]);
            if (cl == classe::adjectif && estgenrenombreadjectif(co) &&
                (apresadjectif || attributaccorde(co, C(a, i - 1)) || accordeavecunelecture(a, i - 1, co))) {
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
        const bool nom = cl == classe::nom && estgenrenombre(co);
        const bool adj = cl == classe::adjectif && estgenrenombreadjectif(co);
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
    return prendrelecture(a, i, static_cast<unsigned char>(l[static_cast<std::size_t>(choix)]),
                          static_cast<unsigned char>(l[static_cast<std::size_t>(choix) + 1]));
}

// Word i taken with its noun or adjective reading (cl, co), which the noun
// group then examines.
int prendrelecture(Analyse& a, int i, int cl, int co)
{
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
    if (a.etatverbe.sujetsni && p == 3)
        return accepterverbe(a, p, code::sg);
    if (a.etatverbe.quiouvert && a.indexsujet == a.etatverbe.quiouvert && (p == 3 || p == 6))
        return accepterverbe(a, p, p == 3 ? code::sg : code::pl);
    // An uncertain subject gives its number only: the participle or
    // adjective after "être" is not checked against the gender of a noun
    // that may not be the subject ("Les linges enfermant les bouteilles
    // étaient demeurés").
    if (sujetaccorde(p, a.sujettrouve))
        return accepterverbe(a, p,
                             a.etatverbe.sujetobjet && p >= 3 ? (pluriel(a.sujettrouve) ? code::pl : code::sg)
                                                                  : a.sujettrouve);
    // A subject already marked ("Les chat dorment"): the pupil is told once,
    // on the noun, and the verb is left alone. (Measured: marking the verb
    // too finds no more faults, puts a second mark in 17 faulty sentences of
    // the agreement corpus, and raises the rule marks on correct prose from
    // 9.4 to 10.0 and 10.7 to 11.2 per 1,000 words.)
    if (a.indexsujet >= 1 && a.indexsujet < i && marque(a, a.indexsujet))
        return accepterverbe(a, p, p <= 3 ? code::sg : code::pl);
    // A word no dictionary knows right before the verb (past "ne" and the
    // object pronouns) is most likely its subject, a name the lexicon lacks
    // ("les tâches que dpkg ne peut pas", "apt-mark retourne"); the noun
    // found further left is not. Its number is left open.
    {
        int j = i - 1;
        while (j >= 1 && (pronomobjet(a, j) || C(a, j) == code::ne))
            --j;
        if (j >= 1 && j > a.indexsujet && K(a, j) == classe::invariable && C(a, j) == 0 && marque(a, j))
            return accepterverbe(a, p, p <= 3 ? code::sg : code::pl);
    }
    if (p >= 3 && a.indexsujet < i && nomencapitale(a, i))
        return accepterverbe(a, p, p <= 3 ? code::sg : code::pl);
    if (p == 2 && imperatifvoulu(a, i))
        return rejeter(a, regle::imperatifsanss);
    if (dernierelecture(a, i))
        if (const int r = nomouadjectif(a, i))
            return r;
    if (rattrapage(a, i, p))
        return K(a, i) >= classe::verbe ? accepterverbe(a, p, a.sujettrouve) : accepter(a);
    if (a.etatverbe.sujetincertain)
        return accepterverbe(a, p, p <= 3 ? code::sg : code::pl);
    // "Les enfants — je l'ai vu moi-même — jouaient dehors": an aside
    // between dashes or brackets right before the verb hides its subject.
    if (apresincise(a, i))
        return accepterverbe(a, p, 0);
    // "Leur finesse, leur instinct, leur souplesse d'esprit sont": noun
    // groups listed with commas before the subject make a plural subject.
    if (p == 6 && a.indexsujet >= 1 && a.indexsujet < i && listeavant(a, a.indexsujet))
        return accepterverbe(a, p, code::pl);
    if (a.etatverbe.sujetparjoints) {
        // The joined subjects did not agree: search once more without them.
        a.etatverbe.sujetparjoints = false;
        a.sujetjoint2 = 0;
        a.sujettrouve = 0;
        return recherche(a, true);
    }
    return rejeter(a, regle::accordverbe);
}

// --- The infinitive -----------------------------------------------------------
// "un verger", "mon goûter", "un souvenir ému": after a determiner that is no
// object pronoun ("le", "la", "les", "leur" may stand before an infinitive),
// a word that is also a noun is that noun. Returns the outcome, or 0.
int nomapresdeterminant(Analyse& a, int i)
{
    const Texte& m = a.motmin(i - 1);
    if (K(a, i - 1) != classe::determinant || m == "le" || m == "la" || m == "les" || m == "l'" || m == "leur")
        return 0;
    const Texte l = lecturesdumot(a, i);
    for (std::size_t q = 0; q + 1 < l.size(); q += 2)
        if (static_cast<unsigned char>(l[q]) == classe::nom && estgenrenombre(static_cast<unsigned char>(l[q + 1])))
            return prendrelecture(a, i, classe::nom, static_cast<unsigned char>(l[q + 1]));
    return 0;
}

int infinitifverbe(Analyse& a, int i)
{
    // A joining word after an infinitive: coordinated infinitives.
    {
        int j = i - 1;
        while (j >= 1 && ((K(a, j) == classe::invariable && !joignant(C(a, j)) &&
                           !(C(a, j) >= code::mais && C(a, j) <= code::ouaccent)) ||
                          pronomobjet(a, j)))
            --j;
        if (j >= 2 && joignant(C(a, j)) && a.formeverbale == 1)
            return accepter(a);
    }
    // "vous" before with nothing before it: a conjugated form was meant.
    if (C(a, i - 1) == code::vous && K(a, i - 2) == classe::aucune)
        return rejeter(a, regle::accordverbe);
    if (i >= 3 && C(a, i - 2) == code::vous && (K(a, i - 1) == classe::pronom || C(a, i - 1) == code::ne) &&
        K(a, i - 3) == classe::aucune)
        return rejeter(a, regle::accordverbe);

    auto accepteravant = [&](void) {
        a.formeverbale = 1;
        if (i <= 2 || C(a, i - 1) == code::et)
            changer(a, i, classe::pronomnominal, code::ms);
        return accepter(a);
    };
    for (int j = i - 1; j >= i - 4 && j >= 0; --j) {
        const int k = K(a, j);
        const int c = C(a, j);
        const Texte m = a.motmin(j);
        if (k == classe::aucune)
            return accepter(a);
        if ((c == code::qui || m == "qui") && (K(a, j - 1) == classe::aucune || K(a, j - 1) == classe::preposition))
            return accepter(a);
        // "sans lever", "pour voir"; "j'ai été dîner".
        if (m == "sans" || m == "pour" || m == "par" || m == "avant" || m == "apr\xE8s")
            return accepteravant();
        if (m == "\xE9t\xE9")
            return accepter(a);
        // "Je ne sais où aller", "que faire ?": an infinitive of a
        // question; "c'est mourir un peu": an infinitive as attribute of "ce".
        if (j == i - 1 && (m == "o\xF9" || m == "comment" || m == "quoi" || m == "que" || m == "qu'" ||
                           m == "pourquoi" || m == "combien"))
            return accepteravant();
        // (Also past "ne" and the negation: "Ce n'est pas tricher".)
        if (k == classe::etre &&
            (a.motmin(j - 1) == "c'" || (C(a, j - 1) == code::ne && (a.motmin(j - 2) == "c'" || a.motmin(j - 2) == "ce"))))
            return accepteravant();
        if (j == i - 1)
            if (const int r = nomapresdeterminant(a, i))
                return r;
        // "Mon grand-père était boulanger": after "être", a word that is
        // also a noun is that noun, the attribute.
        if (k == classe::etre && j == i - 1) {
            const Texte l = lecturesdumot(a, i);
            for (std::size_t q = 0; q + 1 < l.size(); q += 2)
                if (static_cast<unsigned char>(l[q]) == classe::nom && estgenrenombre(static_cast<unsigned char>(l[q + 1])))
                    return prendrelecture(a, i, classe::nom, static_cast<unsigned char>(l[q + 1]));
        }
        // A participle right before governs the infinitive: "elle s'est
        // fait gronder", "je les ai laiss\xE9s partir".
        if (j == i - 1 && k != classe::etre) {
            const Texte& l = a.lecturesmot(j);
            for (std::size_t q = 0; q + 1 < l.size(); q += 2)
                if (static_cast<unsigned char>(l[q]) >= classe::verbe && participe(static_cast<unsigned char>(l[q + 1])))
                    return accepteravant();
        }
        // "Elle avait beau crier": "avoir beau" asks for the infinitive.
        if (a.motmin(i - 1) == "beau" && j == i - 2 && k == classe::verbe)
            return accepteravant();
        if (m == "avoir" || m == "\xEAtre" || m == "ayant" || k == classe::etre ||
            (c >= code::etreje && c <= code::avoirils && k > classe::pronom))
            return rejeter(a, regle::participeinfinitif);
        if (k < classe::invariable || k == classe::pronom || k == classe::verbe)
            return accepteravant();
        if ((c >= code::mais && c <= code::ouaccent) || c == code::ouvreproposition || c == code::et) {
            // "Retenir ce qui n'est plus, anticiper sur ce qui n'est pas
            // encore": after a sentence that opens with an infinitive, an
            // infinitive past a comma continues the list.
            if (c == code::ouvreproposition && infinitif(C(a, 1)))
                return accepteravant();
            // "Quand deux versions ont la même priorité, installer la plus
            // récente", "Sans argument, afficher l'aide": after a clause or
            // a phrase that opens the sentence, an infinitive right after the
            // comma gives an instruction.
            if (j == i - 1 && a.motmin(j) == "," && (ouverturecomplement(a, j) || ouvresubordonnee(a, j)))
                return accepteravant();
            // "Je ne puis, je l'avoue, trouver", "ce champ pourrait, dans le
            // futur, entrer en conflit": past an aside between commas, the
            // verb before it governs the infinitive ("Il a, je crois,
            // mangé" keeps its auxiliary).
            if (j == i - 1 && a.motmin(j) == ",") {
                int virgule = j - 1;
                while (virgule >= 1 && virgule >= j - 6 && a.motmin(virgule) != ",")
                    --virgule;
                int h = virgule - 1;
                while (h >= 1 && (K(a, h) == classe::invariable || C(a, h) == code::ne || pronomobjet(a, h)))
                    --h;
                const int ch = C(a, h);
                if (virgule >= 2 && a.motmin(virgule) == "," && h >= 1 && K(a, h) > classe::pronom &&
                    estconjugue(ch) && !(ch >= code::etreje && ch <= code::avoirils))
                    return accepteravant();
            }
            for (int g = j - 1; g >= 1; --g) {
                if (K(a, g) > classe::pronom) {
                    // "Elle aurait pu, comme tant d'autres, quitter la ville":
                    // a participle that takes an infinitive.
                    const Texte& mg = a.motmin(g);
                    const bool modal = mg == "pu" || mg == "voulu" || mg == "d\xFB" || mg == "su" || mg == "os\xE9" ||
                                       mg == "failli" || mg == "cru" || mg == "pens\xE9";
                    if (participe(C(a, g)) && !modal)
                        return rejeter(a, regle::participeinfinitif);
                    if (participe(C(a, g)))
                        return accepteravant();
                    // "Il faut donc utiliser", "on pourrait alors partir": a
                    // word such as "donc" between a conjugated verb and the
                    // infinitive it governs.
                    const int cg = C(a, g);
                    if (a.motmin(j) != "," && c == code::ouvreproposition && estconjugue(cg) &&
                        !(cg >= code::etreje && cg <= code::avoirils))
                        return accepteravant();
                    break;
                }
            }
            break;
        }
    }
    bool conjugueephrase = false;
    for (int g = 1; g <= a.nombremots; ++g) {
        const int cg = C(a, g);
        if (K(a, g) > classe::pronom && (cg < code::infinitifer || cg > code::detpl))
            conjugueephrase = true;
    }
    if (!conjugueephrase)
        return accepter(a);
    for (int g = i + 1; g <= a.nombremots; ++g) {
        const int kg = K(a, g);
        if (kg == classe::invariable || kg == classe::pronom)
            continue;
        if (kg > classe::pronom)
            return accepteravant();
        break;
    }
    return rejeter(a, regle::participeinfinitif);
}

} // namespace

// ---- The verb block ---------------------------------------------------------------

namespace {
// "Il a mange sa soupe", "Elle est partit": right after a conjugated
// "avoir" or "être" (past "ne", "pas" and adverbs), a word that the
// dictionary knows only as a conjugated form stands where the participle
// goes.
bool formefinieapresauxiliaire(Analyse& a, int i)
{
    int j = i - 1;
    while (j >= 1 && ((K(a, j) == classe::invariable && C(a, j) == code::invariable && !estpreposition(a.motmin(j))) ||
                      C(a, j) == code::ne || a.motmin(j) == "pas"))
        --j;
    if (j < 1 || !((K(a, j) == classe::etre && C(a, j) >= code::etreje && C(a, j) <= code::etreils) ||
                   (K(a, j) == classe::verbe && C(a, j) >= code::avoirje && C(a, j) <= code::avoirils)))
        return false;
    // "il y a", "qu'y a-t-il": "y" before "avoir" makes no compound tense;
    // nor does "soit" that joins two words ("soit inhérente, soit existe").
    if ((j >= 2 && a.motmin(j - 1) == "y") || a.motmin(j) == "soit")
        return false;
    const Texte l = lecturesdumot(a, i);
    if (l.empty())
        return false;
    for (std::size_t q = 0; q + 1 < l.size(); q += 2) {
        const int cl = static_cast<unsigned char>(l[q]), co = static_cast<unsigned char>(l[q + 1]);
        if (!estverbe(cl) || !estconjugue(co))
            return false;
    }
    return true;
}
} // namespace

// Past the complements of word i (prepositions, determiners, nouns and
// adjectives, an aside between brackets) comes a word that can only be a
// conjugated verb.
bool verbeapresgroupe(Analyse& a, int i)
{
    for (int g = i + 1; g <= a.nombremots; ++g) {
        const Texte& m = a.motmin(g);
        if (m == "(" || m == ")")
            continue;
        const Texte& l = a.lecturesessai(g);
        bool verbe = !l.empty(), autre = l.empty();
        for (std::size_t k = 0; k + 1 < l.size(); k += 2) {
            const int cl = static_cast<unsigned char>(l[k]), co = static_cast<unsigned char>(l[k + 1]);
            if (cl >= classe::verbe && estconjugue(co))
                continue;
            verbe = false;
            if (!(cl == classe::preposition || cl == classe::determinant || nominal(cl) || estadjectival(cl) ||
                  (cl == classe::invariable && co != code::ouvreproposition && co != code::et && co != code::que &&
                   co != code::qui) ||
                  (cl >= classe::verbe && participe(co))))
                autre = true;
        }
        if (verbe)
            return true;
        if (autre)
            return false;
    }
    return false;
}

int examinerverbe(Analyse& a)
{
    const int i = a.motcourant;
    const int code = C(a, i);

    // An article "le", "la", "l'", "les" right before a verb is the object
    // pronoun. But the object pronoun stands before its verb with the
    // subject before it ("il la mange") or before an infinitive ("il veut la
    // manger"); first in the sentence only in an inverted question ("La
    // mange-t-il ?"). First in the sentence, or after a conjugated verb, the
    // article stays the article and a word that may be a noun is tried as
    // the noun ("La pomme que j'ai mangée", "J'aime la pomme que tu as
    // mangée": "pomme" is also a form of "pommer").
    {
        const Texte mp = a.motmin(i - 1);
        const int cp = C(a, i - 1);
        if (K(a, i - 1) == classe::determinant && cp >= code::detms && cp <= code::detpl &&
            (mp == "le" || mp == "la" || mp == "l'" || mp == "les")) {
            // (Past adverbs only: "Déjà cependant le bruit du rabot".)
            bool adverbes = i > 2;
            for (int g = 1; g < i - 1 && adverbes; ++g)
                adverbes = K(a, g) == classe::invariable && C(a, g) != code::ne;
            const bool debut = (i == 2 || adverbes) && C(a, i + 1) != code::traitdunion;
            const bool apresverbe = i > 2 && K(a, i - 2) >= classe::verbe && estconjugue(C(a, i - 2)) &&
                                    !infinitif(code);
            // Nor right after a word that opens a clause: the clause's
            // subject would stand between ("quand la barre d'outils est
            // horizontale", "si la porte s'ouvre"; but "qu'il la mange").
            const int co = C(a, i - 2);
            const bool apresouvrant = i > 2 && estconjugue(code) &&
                                      (co == code::que || co == code::quand || co == code::si ||
                                       (co == code::ouvreproposition && a.motmin(i - 2) != ","));
            // Nor can a conjugated verb follow the pronoun's verb at once:
            // "Le chat et la chatte mange." ("chatte" is also a form of
            // "chatter"); nor its infinitive: "\xC0 table, le d\xEEner est servi".
            bool verbeensuite = i < a.nombremots && (estconjugue(code) || infinitif(code));
            {
                const Texte& s = a.lecturesessai(i + 1);
                bool conjuguee = false;
                for (std::size_t k = 0; verbeensuite && k + 1 < s.size(); k += 2) {
                    const int cl = static_cast<unsigned char>(s[k]), co = static_cast<unsigned char>(s[k + 1]);
                    if (cl < classe::verbe || cl > classe::etre)
                        verbeensuite = false;
                    else if (estconjugue(co))
                        conjuguee = true;
                }
                verbeensuite = verbeensuite && conjuguee;
            }
            // After a comma the pronoun may share a subject said before ("Il
            // prend la pomme, la regarde"); but a verb that only its
            // complements part from it makes the word the noun it follows
            // (", la ligne du terminal (liée au login) est utilisée").
            const bool apresvirgule = i > 2 && a.motmin(i - 2) == "," && estconjugue(code) && verbeapresgroupe(a, i);
            bool nom = false;
            const Texte& l = a.lecturesessai(i);
            for (std::size_t k = 0; k + 1 < l.size(); k += 2)
                if (nominal(static_cast<unsigned char>(l[k])))
                    nom = true;
            if ((debut || apresverbe || apresouvrant || verbeensuite || apresvirgule) && nom) {
                // The readings not tried yet: the nominal ones first, so
                // that the noun keeps its gender ("porte" is a feminine noun
                // before an adjective for either gender).
                Texte& e = a.lecturesessai(i);
                const std::size_t depart = static_cast<std::size_t>(std::max(0, a.lectureessai));
                if (depart < e.size()) {
                    Texte nominales, autres;
                    std::size_t k = depart;
                    for (; k + 1 < e.size(); k += 2)
                        (nominal(static_cast<unsigned char>(e[k])) ? nominales : autres) += e.substr(k, 2);
                    e = e.substr(0, depart) + nominales + autres + e.substr(k);
                }
                return rejeter(a, 0);
            }
            changer(a, i - 1, classe::pronom, cp - code::decalageobjet);
        }
    }
    if (code == code::infinitif) {
        if (const int r = nomapresdeterminant(a, i))
            return r;
        a.formeverbale = 1;
        return accepter(a);
    }
    if (code == code::infinitifer) {
        a.numeroregle = regle::participeinfinitif;
        return infinitifverbe(a, i);
    }
    // (Not before a hyphen: "Nous avons rendez-vous" holds a compound noun.)
    if (estconjugue(code) && formefinieapresauxiliaire(a, i) && C(a, i + 1) != code::traitdunion)
        return rejeter(a, regle::participeinfinitif);
    if (!estimperatif(code)) {
        if (code >= code::participedebut)
            return examinerparticipe(a);
        // Right after a conjugated "être" no conjugated verb stands: "les
        // enfants sont content" holds an adjective.
        {
            // ("nous sommes si infirmes": "si" may have been set aside as
            // classe::aucune by the special words.)
            int j = i - 1;
            while (j >= 1 && ((K(a, j) == classe::invariable && C(a, j) != code::ouvreproposition) ||
                              C(a, j) == code::ne || a.motmin(j) == "pas" || a.motmin(j) == "si"))
                --j;
            if (j >= 1 && K(a, j) == classe::etre && C(a, j) >= code::etreje && C(a, j) <= code::etreils &&
                estformefinie(code))
                if (const int r = nomouadjectif(a, i))
                    return r;
            // Nor right after a determiner ("sa robe", "des carottes").
            const Texte mp = a.motmin(i - 1);
            if (K(a, i - 1) == classe::determinant && K(a, i) == classe::verbe && estformefinie(code) && mp != "ce" &&
                mp != "c'" && mp != "le"
                && mp != "la" && mp != "les" && mp != "l'" && !commence(mp, "quel")
                && !std::isdigit(static_cast<unsigned char>(caractere(mp, 1))))
                if (const int r = nomouadjectif(a, i))
                    return r;
        }
        if (a.motmin(i - 1) == "en")
            changer(a, i - 1, classe::invariable, C(a, i - 1));
        if (code < code::conjuguedebut)
            return accepter(a);
        if (a.apressi && conditionnelapressi(a, i)) {
            a.apressi = 0;
            return signaler(a, regle::siconditionnel);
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
    a.numeroregle = regle::accordverbe;
    {
        int n = 0, ind = i, sens = -1, tete = 0;
        sujetsjoints(a, n, ind, sens, tete);
        if (n != 1)
            a.sujettrouve = 0;
    }
    const int p = personne(code);
    if (!estimperatif(code) && i >= 3 && C(a, i - 1) == code::ou) {
        const int c2 = C(a, i - 2);
        if (estformefinie(c2) && personne(c2) == p && !marque(a, i - 2))
            return accepter(a);
    }

    // Second person and imperatives.
    if (p == 2 || estimperatif(code)) {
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
    if (p == 3 && !estimperatif(code))
        if (const int r = peutimporte(a, i))
            return r;
    return recherche(a, false);
}

int resumesujet(Analyse& a)
{
    // After a report on a conjugated verb the checking pass gives the
    // verb's own person as its subject: only the summary is made.
    const int code = C(a, a.motcourant);
    if (!estformefinie(code))
        return accepter(a);
    return accepterverbe(a, personne(code), a.sujettrouve);
}

// ---- sujetsjoints -------------------------------------------------------------------

namespace {

// The noun group ending at word `fin` is a complement with "de" ("des
// murs", "de la voisine", "du jardin") after a noun.
bool complementavant(Analyse& a, int fin)
{
    auto contraction = [&](int g) {
        const Texte& m = a.motmin(g);
        return m == "du" || m == "des";
    };
    if (fin < 3 || !nominal(K(a, fin)))
        return false;
    int g = fin - 1;
    while (g >= 1 && estadjectival(K(a, g)))
        --g;
    if (g >= 1 && K(a, g) == classe::determinant && !contraction(g))
        --g;
    if (g < 2 || !(C(a, g) == code::de || contraction(g)))
        return false;
    int h = g - 1;
    while (h >= 1 && estadjectival(K(a, h)))
        --h;
    return h >= 1 && nominal(K(a, h));
}

} // namespace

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
        // "Le chat ou le chien ont mangé": "ou" before a second noun group
        // joins two subjects that take either number. (Measured: technical
        // corpus 6.31 -> 6.27 and held-out part 7.46 -> 7.38 rule marks per
        // 1,000 words, manual pages 13.16 -> 13.05; pupils' corpora keep
        // every error they caught.)
        if (c == code::et ||
            (c == code::ou && j < a.nombremots && (K(a, j + 1) == classe::determinant || nominal(K(a, j + 1)))))
            break;
        // "Ni Paul ni Marie ne sont venus": the second "ni" joins two
        // subjects as "et" does.
        if (c == code::ni && K(a, j) == classe::invariable) {
            bool autre = false;
            for (int g = 1; g < j; ++g)
                autre |= C(a, g) == code::ni && K(a, g) == classe::invariable;
            if (autre)
                break;
        }
        // "Isolée dans sa voilette, ses fourrures et son manchon, Marie
        // marchait", "Selon ses goûts et ceux des autres, l'enfant
        // choisira": the nouns of a phrase that opens the sentence with a
        // preposition or a participle, before the comma, join no subject.
        // So the nouns of an opening clause ("Quand j'ai refermé mes livres
        // et mes cahiers, l'air que je respire m'est une récompense").
        if (sens == -1 && a.motmin(j) == "," && (ouverturecomplement(a, j, true) || ouvresubordonnee(a, j)))
            return;
        // "des poses que la vibration de l'air faisait": the subject of a
        // relative clause joins nothing before "que".
        if (sens == -1 && (c == code::que || c == code::qui || a.motmin(j) == "que" || a.motmin(j) == "qu'")) {
            indice = j - sens;
            return;
        }
        // "Marie-Louise": the hyphen inside a compound name.
        if (c == code::traitdunion && ecritavecmajuscule(a, j - 1) && ecritavecmajuscule(a, j + 1))
            continue;
        if (k == classe::aucune || !alecture(a, j) || conjugue(c) || (c <= code::conjuguefin && k > classe::pronom)) {
            indice = j;
            return;
        }
    }
    const int et = j;
    indice = et;
    // Two clauses joined by "et" (or ", et"): a conjugated verb on each
    // side. A verb before another comma, "que" or "qui" belongs to a clause
    // of its own ("Il part, le chat et le chien dorment", "que les scripts
    // sont exécutés et que son contenu et son état sont enregistrés").
    // ", et" itself joins clauses: the verb before may stand past other
    // commas ("grâce à son travail surtout, et notre professeur m'a dit").
    const bool virguleet = et >= 2 && C(a, et - 1) == code::ouvreproposition;
    auto verbede = [&](int depart, int pas) {
        for (int g = depart + pas; g >= 1 && g <= a.nombremots; g += pas) {
            if (K(a, g) == classe::aucune ||
                (pas < 0 && g < depart - 1 &&
                 ((C(a, g) == code::ouvreproposition && !virguleet) || C(a, g) == code::qui ||
                  ((C(a, g) == code::que || C(a, g) == code::ouaccent) &&
                   (K(a, g + 1) == classe::determinant || K(a, g + 1) == classe::pronom)))))
                return false;
            if (K(a, g) > classe::pronom && conjugue(C(a, g)))
                return true;
        }
        return false;
    };
    if (verbede(et, -1) && verbede(et, 1) && K(a, a.motcourant) > classe::pronom) {
        a.classemot(et) = classe::aucune;
        return;
    }
    // The second subject: the first noun or pronoun after "et", in the
    // same clause ("et si basses qu'une crue les eût submergées" joins no
    // subject).
    int second = 0;
    for (int g = et + 1; g <= a.nombremots; ++g) {
        const int k = K(a, g);
        const int c = C(a, g);
        if (k == classe::preposition || k == classe::aucune || (k > classe::pronom && conjugue(c)) ||
            c == code::que || c == code::qui || c == code::ouvreproposition)
            return;
        if (nominal(k) || k == classe::pronom) {
            second = g;
            break;
        }
    }
    if (!second)
        return;
    // "Les serviteurs, et cela arrive, sont": "cela", "ceci", "ça" take
    // up a whole clause and join no noun as a second subject.
    {
        const Texte& ms = a.motmin(second);
        if (K(a, second) == classe::pronomnominal && (ms == "cela" || ms == "ceci" || ms == "\xE7" "a"))
            return;
    }
    // The first subject: the head noun of the first noun or pronoun before.
    int premier = 0;
    for (int g = et - 1; g >= 1; --g) {
        const int k = K(a, g);
        if (k == classe::aucune || C(a, g) <= code::avoirils)
            return;
        if (nominal(k) || k == classe::pronom) {
            premier = g;
            break;
        }
    }
    if (!premier)
        return;
    // "La couleur des murs et des portes", "les fichiers des paquets et
    // sources": two complements of one noun, no joined subject.
    {
        const Texte& apreset = a.motmin(et + 1);
        if ((C(a, et + 1) == code::de || apreset == "du" || apreset == "des" || nominal(K(a, et + 1))) &&
            complementavant(a, premier))
            return;
    }
    // "Une claire et tiède matinée": "et" between two adjectives of one
    // noun joins no subjects (the first may have been taken for a noun).
    if (premier == et - 1 && premier >= 2 && K(a, premier - 1) == classe::determinant &&
        (estadjectival(K(a, et + 1)) || alectureclasse(a, et + 1, classe::adjectif))) {
        int n = et + 1;
        while (n < a.nombremots && (estadjectival(K(a, n)) || alectureclasse(a, n, classe::adjectif)) &&
               !(n > et + 1 && nominal(K(a, n))))
            ++n;
        if (n > et + 1 && nominal(K(a, n)))
            return;
    }
    int ind = premier, t = premier, absent = 1;
    const int gardecode = a.coderesolu;
    noyaunominal(a, ind, t, absent);
    int S = absent == 0 ? a.coderesolu : C(a, premier);
    // "Ses pieds, ses mains et sa tête": noun groups listed with commas
    // before the first subject join it; one masculine makes them masculine.
    {
        int g = premier;
        while (g >= 2 && (K(a, g - 1) == classe::determinant || estadjectival(K(a, g - 1))))
            --g;
        bool liste = false, masculin = S == code::ms || S == code::mp;
        while (g >= 3 && C(a, g - 1) == code::ouvreproposition && a.motmin(g - 1) == ",") {
            int h = g - 2;
            while (h >= 1 && estadjectival(K(a, h)))
                --h;
            if (h < 2 || !nominal(K(a, h)))
                break;
            int d = h;
            while (d >= 2 && (K(a, d - 1) == classe::determinant || estadjectival(K(a, d - 1))))
                --d;
            if (d == h)
                break; // a listed group has its determiner
            liste = true;
            masculin = masculin || C(a, h) == code::ms || C(a, h) == code::mp;
            g = d;
        }
        if (liste)
            S = masculin ? code::mp : code::fp;
    }
    a.coderesolu = gardecode;
    const int T = C(a, second);
    const int somme = S + T;
    int combine;
    // Two gender-numbers: their sum tells the pair.
    if (somme <= code::pl + code::pl) {
        combine = code::mp;
        if (somme == code::fs + code::fs || (somme == code::fp + code::fp && (S == code::fp || T == code::fp)) ||
            (somme == code::fs + code::fp && (S == code::fs || T == code::fs)))
            combine = code::fp;
        if (somme > code::sg + code::sg || (somme == code::sg + code::sg && (S == code::sg || T == code::sg)))
            combine = code::pl;
    } else {
        auto un = [&](int x) { return S == x || T == x; };
        auto fem = [](int x) {
            return x == code::elle || x == code::elles || x == code::elleaverifier || x == code::ellesaverifier;
        };
        if (un(code::je) || un(code::nous))
            combine = code::nous;
        else if (un(code::tu) || un(code::vous))
            combine = code::vous;
        else if ((fem(S) && (T == code::fs || T == code::fp)) || (fem(T) && (S == code::fs || S == code::fp)))
            combine = code::fp;
        else
            combine = code::mp;
    }
    a.sujettrouve = combine;
    // "Ni l'un ni l'autre ne voulut": with "ni" the verb may also stay
    // singular.
    a.etatverbe.sujetsni = C(a, et) == code::ni || C(a, et) == code::ou;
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
        bool continuer = false; // the walk goes on over classes preposition to adjectif
        for (;;) {
            const int jp = j - 1;
            if (jp < 1)
                break;
            indice = jp;
            const int k = K(a, jp);
            const int c = C(a, jp);
            const Texte m = a.motmin(jp);
            // A word that opens a clause ends the group: "le système
            // quand d'autres utilisateurs sont connectés".
            if (k == classe::aucune || c == code::mais || c == code::ouvreproposition || c == code::que ||
                c == code::quand || c == code::qui || c == code::ouaccent)
                break;
            // ("Beaucoup d'habitants du village": the noun after "de", not
            // its complement, heads the group.)
            if (c == code::de &&
                (a.motmin(jp - 1) == "peu" || a.motmin(jp - 1) == "beaucoup" || K(a, jp - 1) == classe::quantite)) {
                a.coderesolu = C(a, tete);
                absent = 1;
                return;
            }
            if (k == classe::invariable || (k >= classe::participe && k <= classe::pronom) ||
                (c >= code::participedebut && c < code::imperatifpluriel)) {
                j = jp;
                continue;
            }
            if (k == classe::determinant) {
                if (!commence(m, "d") && !commence(m, "a")) {
                    if (K(a, jp - 1) == classe::preposition) {
                        j = jp;
                        continue;
                    }
                    // "L'un des trois enfants est": a number after "des".
                    if (K(a, jp - 1) == classe::determinant && commence(a.motmin(jp - 1), "d")) {
                        j = jp;
                        continue;
                    }
                    // "La date de tous les fichiers est": "tous", "toutes"
                    // before the determiner of a complement.
                    const Texte& avant = a.motmin(jp - 1);
                    if ((avant == "tous" || avant == "toutes") && K(a, jp - 2) == classe::preposition) {
                        j = jp - 1;
                        continue;
                    }
                    break;
                }
                continuer = true;
            } else if (k == classe::preposition) {
                continuer = true;
            } else if (nominal(k)) {
                const int kav = K(a, jp - 1);
                bool devient = (kav != classe::invariable && kav != classe::pronom) || m == "peu";
                if (k == classe::nompropre && !(estnominal(kav) && kav != classe::nompropre))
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
                // "La couleur des murs et des portes est": two complements
                // joined by "et" belong to the noun before the first.
                if (C(a, jp - 1) == code::et && (c == code::de || m == "du" || m == "des") &&
                    complementavant(a, jp - 2)) {
                    j = jp - 1;
                    continuer = false;
                    continue;
                }
                const int kav = K(a, jp - 1);
                const int cav = C(a, jp - 1);
                if ((kav >= classe::preposition && kav <= classe::adjectif) ||
                    (cav >= code::participedebut && cav < code::imperatifpluriel)) {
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
