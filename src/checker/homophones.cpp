// Homophones and special words: the words that sound like another word and
// that pupils often write for it, *a* for *à*, *on* for *ont*, *ça* for *sa*,
// *son* for *sont*, *quel* for *quelle*, *moi même* for *moi-même*... From
// the neighbouring words the checker decides which of the two the sentence
// needs: "il à mangé" is marked on *à* (rule 29), "il a mangé" passes and
// *a* is settled as a verb so that the words after it see a verb.
//
// `examinerspecial` is the entry for every word whose code lies between 133
// and 202; this file holds the frame and the homophones, motsparticuliers.cpp the
// contracted words (t'ont, l'a, c'est...), leur/leurs, qui/que and the other
// function words.
#include "checker/familles.h"
#include "checker/lexique.h"
#include "checker/motsparticuliers.h"

namespace tavlin {

namespace special {

bool commence(std::string_view mot, std::string_view debut)
{
    return mot.size() >= debut.size() && mot.substr(0, debut.size()) == debut;
}

bool finit(std::string_view mot, std::string_view fin)
{
    return mot.size() >= fin.size() && mot.substr(mot.size() - fin.size()) == fin;
}

bool estnombre(Analyse& a, int i)
{
    if (C(a, i) != 2)
        return false;
    unsigned char c = caractere(a.motsligne(i), 1);
    return c >= '0' && c <= '9';
}

int dernieroctet(Analyse& a, int i)
{
    const Texte& l = a.lecturesessai(i);
    return l.empty() ? 0 : static_cast<unsigned char>(l.back());
}

bool aclasse(Analyse& a, int i, int c)
{
    const Texte& l = a.lecturesessai(i);
    for (size_t k = 0; k + 1 < l.size(); k += 2)
        if (static_cast<unsigned char>(l[k]) == c)
            return true;
    return false;
}

bool acode(Analyse& a, int i, int d)
{
    const Texte& l = a.lecturesessai(i);
    for (size_t k = 0; k + 1 < l.size(); k += 2)
        if (static_cast<unsigned char>(l[k + 1]) == d)
            return true;
    return false;
}

int codenominal(Analyse& a, int i)
{
    const int c = C(a, i);
    if (c >= 4 && c <= 8)
        return K(a, i);
    if (c != classeindecise)
        return 0;
    const Texte& l = a.lecturesessai(i);
    for (size_t k = 0; k + 1 < l.size(); k += 2) {
        const int lc = static_cast<unsigned char>(l[k]);
        if (lc >= 4 && lc <= 8)
            return static_cast<unsigned char>(l[k + 1]);
    }
    return 0;
}

Texte touteslectures(Analyse& a, int i)
{
    // The settling keeps only the reading it chose; the dictionaries still
    // know the others.
    Texte l = a.lecturesmot(i);
    const Texte w = W(a, i);
    if (a.dico && w.size() >= 2 && w.find('\'') == Texte::npos) {
        Recherche r;
        if (w.size() <= 3)
            r = a.dico->chercherlecturescourtes(w, static_cast<int>(w.size()));
        if (!r.trouve)
            r = a.dico->chercherlectureslexique(w);
        if (r.trouve)
            l += r.lectures;
    }
    return l;
}

bool alecture(Analyse& a, int i, int classemin, int classemax, int codemin, int codemax)
{
    const Texte l = touteslectures(a, i);
    for (size_t k = 0; k + 1 < l.size(); k += 2) {
        const int c = static_cast<unsigned char>(l[k]), d = static_cast<unsigned char>(l[k + 1]);
        if (entre(c, classemin, classemax) && entre(d, codemin, codemax))
            return true;
    }
    return false;
}

bool alecturenominale(Analyse& a, int i) { return alecture(a, i, 4, 8); }
bool alectureparticipe(Analyse& a, int i) { return alecture(a, i, 12, 13, 53, 88); }

bool alectureverbe(Analyse& a, int i) { return alecture(a, i, 12, 13); }

bool sujetavant(Analyse& a, int i)
{
    const int d = K(a, i - 1);
    const Texte w = W(a, i - 1);
    return C(a, i - 1) == 11 && (entre(d, 107, 115) || d == 135 || d == 169 || d == 170) && w != "moi"
           && w != "toi";
}

int classevue(Analyse& a, int i)
{
    const int c = C(a, i);
    return c == classeindecise && codenominal(a, i) ? 4 : c;
}

bool conjugue(Analyse& a, int i)
{
    if (C(a, i) < 12)
        return false;
    const Texte& l = a.lecturesessai(i);
    for (size_t k = 0; k + 1 < l.size(); k += 2) {
        const int lc = static_cast<unsigned char>(l[k]), d = static_cast<unsigned char>(l[k + 1]);
        if (lc >= 12 && ((d >= 33 && d <= 50) || d == 90 || d == 91))
            return true;
    }
    return false;
}

int premiereclasse(Analyse& a, int i)
{
    const Texte& l = a.lecturesessai(i);
    return l.size() >= 2 ? static_cast<unsigned char>(l[0]) : 0;
}

void resoudre(Analyse& a, int c, int d)
{
    a.classeresolue = c;
    a.coderesolu = d;
    a.classemot(a.motcourant) = c;
    a.codemot(a.motcourant) = d;
    if (a.relecturesuivants) {
        a.premiermotarevoir = a.motcourant + 1;
        a.derniermotarevoir = a.motcourant + 4;
        analysermots(a);
    }
    a.numeroregle = 0;
    a.reprise = reexaminer;
}

void regler(Analyse& a, int c, int d)
{
    a.classeresolue = c;
    a.coderesolu = d;
    a.numeroregle = 0;
    a.reprise = regle;
}

void signaler(Analyse& a, int r)
{
    a.numeroregle = r;
    a.reprise = signale;
}

void accepter(Analyse& a)
{
    a.numeroregle = 0;
    a.reprise = reexaminer;
}

void suivre(Analyse& a)
{
    a.numeroregle = 0;
    a.reprise = suivant;
}

void laisser(Analyse& a)
{
    a.numeroregle = 0;
    a.reprise = intact;
}

namespace {

// "il", "elle", "tu" as the subject just before a verb form of "avoir".
bool pronomsujetsingulier(int code)
{
    return code == 108 || code == 109 || code == 110 || code == 169;
}

// The nouns that "avoir" takes with no determiner: "le chat a faim" is the
// verb, although a noun follows a noun.
bool avoirnom(const Texte& w)
{
    static const char* const noms[] = {"faim", "soif", "peur", "froid", "chaud", "mal", "raison", "tort",
                                       "besoin", "envie", "honte", "sommeil", "lieu", "confiance", "horreur"};
    for (const char* n : noms)
        if (w == n)
            return true;
    return false;
}

// "je vais a la piscine", "elles sont parties a la plage": after a
// conjugated verb, or a participle after "être", and before a determiner,
// "a" cannot be the verb. Not when a relative clause may be the subject
// ("l'arbre qu'il a vu a trois branches").
bool apresverbe(Analyse& a, int avant, bool virgule, int nC)
{
    if (virgule || nC != 2 || C(a, avant) < 12)
        return false;
    const int d = K(a, avant);
    const bool participe = entre(d, 53, 88) && C(a, avant - 1) == 13;
    if (!participe && !(entre(d, 33, 50) && !alecturenominale(a, avant)))
        return false;
    for (int k = 1; k < avant; ++k) {
        const Texte w = W(a, k);
        if (w == "qui" || w == "que" || w == "qu'")
            return false;
    }
    return true;
}

} // namespace

// ---- a / à (rule 29) ---------------------------------------------------------
void aoua(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    // A comma before is no invariable word that asks for "à": what follows
    // decides ("qui, frôlant ma peau, a ébranlé mes nerfs").
    const int avant = m - 1;
    const bool virgule = W(a, m - 1) == ",";
    const int pC = C(a, avant), pc = K(a, avant);
    // A capitalised word inside the sentence is a name ("à Limoges"), even
    // when the lexicon also knows a verb written the same.
    const unsigned char initiale = caractere(a.motsligne(m + 1), 1);
    const int nC = minuscule(initiale) != initiale ? 5 : C(a, m + 1);
    const int nc = K(a, m + 1);
    const Texte wp = W(a, avant), ws = W(a, m + 1);
    if (wp == "tout" && ws == "fait") {
        // "tout à fait"
        if (code == 133)
            signaler(a, 29);
        else
            resoudre(a, 1, 134);
        return;
    }
    int v = 0;
    if (wp == "y" || wp == "en" || pc == 250 || (pronomsujetsingulier(pc) && wp != "ce") || pc == 192
        || ws == "tu" || nc == 248 || nc > 253 || entre(nc, 69, 88) || avoirnom(ws)) {
        v = 1;
    } else if (m == a.majusculeinitiale) {
        // "A" opening a sentence: pupils leave the accent off capitals.
        resoudre(a, 1, 134);
        return;
    } else if ((pC > 11 && (nC > 13 || nC == 1)) || (pC == 11 && K(a, avant - 1) == 248)
               || (m < a.nombremots && nC == 0) || nc == 146 || nC == 11
               || (entre(nC, 4, 8) && pC != 11 && pC != 5) || (pC == 3 && !virgule)
               || ((pC == 0 || pC == 1) && nc != 248 && nc <= 253)
               // "je vais a la piscine", "elles sont parties a la plage": after
               // a verb, before a determiner, the preposition.
               || apresverbe(a, avant, virgule, nC)) {
        v = 2;
    } else {
        if (nC == 1 && a.lecturesessai(m + 1).size() <= 2) {
            v = 1;
        } else {
            // A subject pronoun a few words back, past adverbs and pronouns.
            for (int k = m - 1, n = 0; k >= 1 && n < 3; --k, ++n) {
                if (C(a, k) == 11 && (entre(K(a, k), 109, 111) || K(a, k) == 169)) {
                    v = 1;
                    break;
                }
                if (!((C(a, k) == 3 && K(a, k) != 251) || C(a, k) == 11))
                    break;
            }
            // What follows: an infinitive wants the preposition, a verb the verb.
            // A word that also reads as a noun ("une armoire à glace") is no
            // evidence of a verb.
            for (int k = m + 1, n = 0; n < 4; ++k, ++n) {
                if (C(a, k) == 3 && K(a, k) != 251)
                    continue;
                if (K(a, k) == 51 || K(a, k) == 92)
                    v = 2;
                else if ((C(a, k) == 12 || C(a, k) == 13) && !alecturenominale(a, k))
                    v = 1;
                break;
            }
        }
    }
    if ((code == 133 && v == 2) || (code == 134 && v == 1)) {
        signaler(a, 29);
        return;
    }
    if (code == 133)
        resoudre(a, 12, 47);
    else
        resoudre(a, 1, 134);
}

// ---- on / ont (rules 30 and 76) ------------------------------------------------
void onouont(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    const int pC = C(a, m - 1), pc = K(a, m - 1);
    const int nC = C(a, m + 1), nc = K(a, m + 1);
    const Texte ws = W(a, m + 1);
    int v = 0;
    if (pc == 114 || pc == 115 || pc == 170 || (entre(pC, 4, 10) && m > 2)) {
        v = 1;
    } else if (nc != 250 && ws != "en" && nc != 112 && nc != 113) {
        bool sauf = (nC > 11 && nc > 132) || ws == "y" || (nC == 11 && (nc == 112 || nc == 113 || nc > 116))
                    || entre(nc, 189, 194) || nc < 51 || nc == 90 || nc == 91 || conjugue(a, m + 1) || pc == 248
                    || dernieroctet(a, m + 1) == 30;
        if (!sauf) {
            if (entre(nC, 3, 10) || entre(nc, 51, 88)
                || (nC == 11 && (nc == 109 || nc == 110 || nc == 114 || nc == 115 || nc == 169 || nc == 170)))
                v = 1;
            if (nC == 2) {
                v = 1;
                if (commence(ws, "l") && C(a, m + 2) >= 12)
                    v = 2;
            }
        }
    }
    if ((code == 135 && v == 1) || (code == 136 && v == 0)) {
        signaler(a, 30);
        return;
    }
    if (code == 135 && a.personneverbe == 0 && entre(pC, 4, 10)) {
        a.typedoublesujet = 1;
        signaler(a, 76);
        return;
    }
    if (code == 135)
        resoudre(a, 11, 109);
    else
        resoudre(a, 12, 50);
}

// ---- ça / sa (rule 71) ----------------------------------------------------------
void caousa(Analyse& a)
{
    const int m = a.motcourant;
    const int nC = C(a, m + 1), nc = K(a, m + 1);
    const Texte ws = W(a, m + 1);
    // "y" and "en" are pronouns for this test: "ça y est", "ça en vaut la peine".
    bool nominal = entre(nC, 3, 10) && nc != 250 && ws != "y" && ws != "en";
    // After a verb or a preposition "ça" is no subject: a word that may be a
    // noun is one ("elle prend ça trousse").
    if (classevue(a, m + 1) == 4 && (C(a, m - 1) >= 12 || C(a, m - 1) == 1))
        nominal = true;
    if (a.premierelettre == 's' || commence(W(a, m), "s")) {
        if (nominal || classevue(a, m + 1) == 4)
            resoudre(a, 2, 129);
        else
            signaler(a, 71);
    } else {
        if (!nominal)
            resoudre(a, 8, 93);
        else
            signaler(a, 71);
    }
}

// ---- son / sont (rule 31) --------------------------------------------------------
void sonousont(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    const int pC = C(a, m - 1), pc = K(a, m - 1);
    const int nC = C(a, m + 1);
    if (code == 138) {
        int k = m - 1;
        while (k >= 1 && (C(a, k) == 10 || (C(a, k) == 3 && K(a, k) < 133)))
            --k;
        const int P = C(a, k);
        a.classeresolue = 2;
        a.coderesolu = 130;
        if (pc == 252 && entre(nC, 4, 10)) {
            resoudre(a, 2, 130);
            return;
        }
        if ((P == 1 && !entre(nC, 4, 10)) || P == 2) {
            // "le son du piano": the noun.
            a.classemot(m) = 4;
            a.codemot(m) = 93;
            accepter(a);
            return;
        }
    } else {
        a.classeresolue = 13;
        a.coderesolu = 44;
    }
    int n = m + 1;
    while (n <= a.nombremots && C(a, n) == 3 && K(a, n) != 251)
        ++n;
    const int NC = classevue(a, n), NK = NC == C(a, n) ? K(a, n) : codenominal(a, n);
    int v = 0;
    bool resolu = false;
    if (pc == 114 || pc == 115 || pc == 109 || pc == 110 || pc == 169 || pc == 170 || NC == 11 || NC < 3
        || (NC >= 12 && NK != 51 && NK != 52 && NK < 92) || pc == 250 || NK == 248) {
        v = 1;
    } else if ((pC == 4 || pC == 10) && NC == 4) {
        v = 1;
    } else if ((NC == 9 || NC == 10) && C(a, n + 1) <= 3) {
        v = 1;
    } else if ((pC >= 12 || W(a, m - 1) == "pas") && entre(NC, 4, 8) && a.antecedentqui == 0) {
        v = 0;
    } else if (pc == 252 && entre(C(a, m - 2), 4, 8) && NC > 3 && NK < 11) {
        // the verdict stays
    } else if (pC > 2 && pc < 250 && entre(NC, 4, 10)) {
        resolu = true;
    } else if (((pC == 3 && pc != 251) || entre(pc, 34, 49)) && (a.antecedentqui || a.antecedentque)) {
        v = 1;
    }
    if (!resolu && ((code == 138 && v == 1) || (code == 139 && v == 0))) {
        signaler(a, 31);
        return;
    }
    resoudre(a, a.classeresolue, a.coderesolu);
}

// ---- non / n'ont (rule 34) --------------------------------------------------------
void nonounont(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    const int pc = K(a, m - 1);
    int v = 0;
    if (pc == 114 || pc == 115 || pc == 170) {
        v = 1;
    } else if (code == 150 || entre(C(a, m - 1), 4, 11)) {
        // "non pas un frisson" after a comma is right: for "non" the words
        // after count only when a subject may stand before it.
        int n = m + 1;
        if (C(a, n) == 3 && K(a, n) != 251 && W(a, n) != "pas" && W(a, n) != "jamais")
            ++n;
        const Texte w = W(a, n);
        if (w == "pas" || w == "jamais" || commence(w, "aucu") || commence(w, "pers") || commence(w, "rien")
            || K(a, n) == 200)
            v = 1;
    }
    if (code == 150 && v == 1) {
        resoudre(a, 12, 50);
        return;
    }
    if (code == 149 && v == 0) {
        regler(a, 3, 105);
        return;
    }
    signaler(a, 34);
}

// ---- s' and se (rule 37) -------------------------------------------------------------
void seelide(Analyse& a)
{
    const int m = a.motcourant;
    const int pC = C(a, m - 1), pc = K(a, m - 1);
    // "s'en va", "s'y trouve": the verb comes after "en" or "y".
    const int n = (W(a, m + 1) == "en" || W(a, m + 1) == "y") ? m + 2 : m + 1;
    int nC = C(a, n);
    const int nc = K(a, n);
    // A word the settling read as a noun may still be the verb ("se fût
    // élancé"); after a subject the verb reading is tried.
    if (nC < 12 && m > 1 && alectureverbe(a, n))
        nC = 12;
    a.numeroregle = 37;
    if (K(a, m + 1) == 109 || K(a, m + 1) == 114) {
        // "s'il": the elided "si".
        a.apressi = -1;
        a.classemot(m) = 0;
        suivre(a);
        return;
    }
    if (nC < 12 || entre(nc, 45, 49)) {
        signaler(a, 37);
        return;
    }
    // "Se livre est à moi": at the start of a sentence, a word that may be a
    // noun after "se" is one.
    if (m == 1 && alecturenominale(a, n) && nc != 51 && nc != 92) {
        signaler(a, 37);
        return;
    }
    if (nc < 39 || entre(nc, 51, 52) || entre(nc, 90, 92) || pc == 250
        || (((pC == 11 && entre(pc, 109, 114)) || entre(pC, 3, 10)) && entre(nc, 53, 88))) {
        resoudre(a, 11, 119);
        return;
    }
    for (int k = n + 1; k <= a.nombremots + 1; ++k) {
        const int c = C(a, k), d = K(a, k);
        if ((c == 3 && d != 251) || d == 109 || d == 110 || d == 114 || d == 115 || d == 135 || d == 169 || d == 170)
            continue;
        if (c == 12) {
            resoudre(a, 11, 119);
            return;
        }
        break;
    }
    signaler(a, 37);
}

// ---- ce (rule 37) ---------------------------------------------------------------------
void ce(Analyse& a)
{
    const int m = a.motcourant;
    int nC = classevue(a, m + 1);
    const int nc = K(a, m + 1);
    // "il ce lave": after a subject pronoun, a word that may be a verb is one.
    if (sujetavant(a, m) && alectureverbe(a, m + 1))
        nC = 12;
    if ((nC == 3 && nc != 250) || entre(nC, 4, 10) || nC == 2) {
        resoudre(a, 2, 128);
        return;
    }
    int lc = 11, ld = 109;
    a.numeroregle = 37;
    int n1 = m + 1;
    while (n1 <= a.nombremots && C(a, n1) == 3 && K(a, n1) != 250)
        ++n1;
    int n2 = n1 + 1;
    while (n2 <= a.nombremots && C(a, n2) == 3)
        ++n2;
    bool change = false;
    if (((nc == 139 || nc == 44) && C(a, n2) < 12) || (K(a, n1) == 250 && (K(a, n2) == 139 || K(a, n2) == 44))) {
        lc = 8, ld = 98, change = true;
    } else if ((nc == 41 && C(a, n2) < 12) || nc == 250 || (C(a, n1) == 13 && K(a, n1) == 35) || nc == 177
               || nc == 178) {
        lc = 8, ld = 93, change = true;
    }
    if (!change && C(a, n1) >= 12) {
        if (!entre(nc, 39, 44)) {
            signaler(a, 37);
            return;
        }
        int k = m + 2;
        while (k <= a.nombremots && C(a, k) == 3 && K(a, k) != 251 && K(a, k) != 248)
            ++k;
        const int c = C(a, k);
        if (!(c < 3 || entre(c, 4, 10) || (c == 11 && !entre(K(a, k), 109, 115)))) {
            signaler(a, 37);
            return;
        }
    }
    regler(a, lc, ld);
}

// ---- cent(s), vingt(s) (rules 38 and 39) ------------------------------------------------
// "deux cents" but "deux cent trois", "quatre-vingts" but "quatre-vingt-dix":
// the s only when the number is multiplied and ends there.
void cesousest(Analyse& a)
{
    const int m = a.motcourant;
    const Texte w = W(a, m);
    a.codemot(m) = commence(w, "c") ? 131 : 132;
    const int s1 = K(a, m + 1);
    // A comma ends the number: "quatre cents, quatre mille".
    const int s2 = W(a, m + 1) == "," ? 0 : K(a, m + 2);
    const int p1 = K(a, m - 1), p2 = m >= 2 ? K(a, m - 2) : 0;
    // "quatre-vingts" read whole is multiplied.
    const bool multiplie = p1 == 132 || p2 == 132 || w.find('-') != Texte::npos;
    if (finit(w, "s")) {
        if (!multiplie || s2 == 132 || s1 == 132 || s1 == 128 || s1 == 129)
            signaler(a, 38);
        else
            accepter(a);
    } else {
        if (s2 != 132 && multiplie && !entre(s1, 128, 132) && s1 != 201 && s1 != 248)
            signaler(a, 39);
        else
            accepter(a);
    }
}

// ---- demi, nu (rules 93, 94, 95, 103) -----------------------------------------------------
void demi(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    const int nC = C(a, m + 1), nc = K(a, m + 1);
    a.numeroregle = 93;
    if (entre(nC, 4, 10)) {
        signaler(a, 93);
        return;
    }
    if (nc == 248) {
        if (entre(C(a, m + 2), 4, 10) || alecturenominale(a, m + 2)) {
            if (code == 159)
                regler(a, 3, 105);
            else
                signaler(a, 103);
        } else {
            signaler(a, 93);
        }
        return;
    }
    a.classeresolue = 10;
    a.coderesolu = code - 60;
    if (caractere(W(a, m), 2) == 'u') {
        resoudre(a, 10, code - 60);
        return;
    }
    if (K(a, m - 1) == 252) {
        int k = m - 2;
        while (k >= 1
               && ((C(a, k) == 3 && K(a, k) != 251) || C(a, k) == 9 || C(a, k) == 10 || entre(K(a, k), 53, 88)))
            --k;
        if (k >= 1) {
            if (entre(C(a, k), 4, 8) && code - 60 > 100)
                signaler(a, 95);
            else
                suivre(a);
            return;
        }
    }
    const int nom = code - 66;
    if (nom == 93 || nom == 95)
        signaler(a, 94);
    else
        resoudre(a, 4, nom);
}

// ---- au, aux (rule 44) -------------------------------------------------------------------
void auouaux(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    const Texte ws = W(a, m + 1);
    if (code == 163 && (ws == "plus" || ws == "moins") && !(C(a, m + 2) == 9 || C(a, m + 2) == 10)) {
        suivre(a);
        return;
    }
    int k = m + 1, retenu = 0;
    while (k <= a.nombremots
           && (C(a, k) == 2 || (C(a, k) == 3 && K(a, k) != 251) || C(a, k) == 9 || C(a, k) == 10)) {
        if (C(a, k) == 9 || C(a, k) == 10)
            retenu = K(a, k) - 6;
        ++k;
    }
    int pris = retenu;
    if (entre(C(a, k), 4, 9) || nominal(a, k)) {
        pris = entre(C(a, k), 4, 9) ? K(a, k) : codenominal(a, k);
        if (a.lecturesessai(k).size() > 3)
            pris = acode(a, k, 93) ? 93 : acode(a, k, 94) ? 94 : 0;
    }
    if (code == 163 && (pris == 94 || pris == 95 || pris == 96 || pris == 98)) {
        signaler(a, 44);
        return;
    }
    resoudre(a, 2, code == 163 ? 128 : 131);
}

// ---- même, mêmes (rules 45, 46) -------------------------------------------------------------
void meme(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    const int pC = C(a, m - 1), pc = K(a, m - 1);
    a.numeroregle = 45;
    bool adjectif = false;
    if (m > 1) {
        const Texte wp = W(a, m - 1);
        if (pC == 11
            && (wp == "moi" || wp == "toi" || wp == "lui" || wp == "elle" || wp == "nous" || wp == "vous"
                || wp == "eux" || wp == "elles" || wp == "soi")) {
            // "moi même": the hyphen is missing ("en même temps" is right).
            signaler(a, 45);
            return;
        }
        if (pC == 2 || (!(m == 2 || C(a, m + 1) == 5) && pc == 248 && C(a, m - 2) == 11))
            adjectif = true;
    }
    if (adjectif) {
        resoudre(a, 10, code - 62);
        return;
    }
    if (code == 165)
        resoudre(a, 3, 105);
    else
        signaler(a, 46);
}

// ---- elle, elles after "qu'" (rule 47) -------------------------------------------------------
void ellequ(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    const int lecture = code == 169 ? 110 : 115;
    if (K(a, m - 1) != 178) {
        resoudre(a, 11, lecture);
        return;
    }
    bool faute = m == 2 || entre(C(a, m + 1), 4, 10) || (C(a, m + 1) == 13 && C(a, m + 2) == 2);
    if (!faute) {
        faute = true;
        for (int k = m - 2; k >= 1; --k)
            if (!(C(a, k) == 3 && K(a, k) != 251))
                faute = false;
    }
    if (faute)
        signaler(a, 47);
    else
        resoudre(a, 11, lecture);
}

// ---- quel, quelle, quels, quelles (rules 16, 18, 19) -----------------------------------------
void quel(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    static constexpr int lectures[] = {128, 129, 126, 127};
    const int lecture = lectures[code - 171];
    const int pC = C(a, m - 1);
    const Texte wp = W(a, m - 1);
    const int nC = C(a, m + 1), nc = K(a, m + 1);
    a.numeroregle = 18;
    if (pC == 2 && (commence(wp, "a") || commence(wp, "d") || commence(wp, "l"))) {
        signaler(a, 19);
        return;
    }
    if (nc == 250 || nC == 11 || nC == 12) {
        signaler(a, 16);
        return;
    }
    int debut = m + 1;
    int nom = 0;
    if (nC == 0) {
        if (!commence(W(a, m + 1), "qu")) {
            debut = m + 2;
        } else if (C(a, m + 1) != 13 && C(a, m + 2) != 13) {
            regler(a, 2, lecture);
            return;
        } else {
            for (int k = m + 2;; k += 2) {
                if (k > a.nombremots) {
                    signaler(a, 18);
                    return;
                }
                if (C(a, k) == 11 || entre(C(a, k), 4, 8)) {
                    nom = k;
                    break;
                }
                if (!commence(W(a, k - 1), "qu")) {
                    debut = k;
                    break;
                }
            }
        }
    }
    if (nom == 0) {
        // "Quel est ton nom ?": a form of "être" just after brings the noun.
        int k = debut;
        while (k <= a.nombremots && (C(a, k) == 13 || aclasse(a, k, 13)))
            ++k;
        for (;; ++k) {
            if (k > a.nombremots) {
                signaler(a, 18);
                return;
            }
            const int c = C(a, k);
            if (nominal(a, k) || (k > debut && c == 11 && aclasse(a, debut, 13))) {
                // "Quel est-il ?": the pronoun after "être" is what "quel" asks.
                nom = k;
                break;
            }
            if (c == 1 || c == 11 || c >= 12) {
                signaler(a, 18);
                return;
            }
        }
    }
    const int d = C(a, nom) == 11 ? K(a, nom) : codenominal(a, nom);
    bool accord = false;
    switch (code) {
    case 171: accord = d == 93 || d == 97 || d == 109 || d == 135; break;
    case 172: accord = d == 97 || d == 94 || d == 110 || d == 169; break;
    case 173: accord = d == 95 || d == 98 || d == 114; break;
    default: accord = d == 98 || d == 96 || d == 115 || d == 170; break;
    }
    if (accord)
        regler(a, 2, lecture);
    else
        signaler(a, 18);
}

} // namespace special

// ---- The frame -------------------------------------------------------------------------
void examinerspecial(Analyse& a)
{
    a.reprise = issuespecial::suivant;
    try {
        a.reprise = examinerhomophone(a);
    } catch (const HorsTable&) {
        // A look outside the tables ends the examination with the rule found
        // so far (none: the word is only handed to the marking step).
        a.reprise = issuespecial::signale;
    }
}

int examinerhomophone(Analyse& a)
{
    using namespace special;
    a.reprise = suivant;
    // A sentence cut at its 50th word (whole-text check): the words that
    // follow are unknown, so the last words are not judged.
    if (a.nombremots > motsmaximum && a.motcourant >= motsmaximum - 1)
        return suivant;
    switch (K(a, a.motcourant)) {
    case 133: case 134: aoua(a); break;
    case 135: case 136: onouont(a); break;
    case 137: caousa(a); break;
    case 138: case 139: sonousont(a); break;
    case 141: case 158: case 167: case 168: accepter(a); break;
    case 149: case 150: nonounont(a); break;
    case 154: seelide(a); break;
    case 155: ce(a); break;
    case 156: case 157: cesousest(a); break;
    case 159: case 160: case 161: case 162: demi(a); break;
    case 163: case 164: auouaux(a); break;
    case 165: case 166: meme(a); break;
    case 169: case 170: ellequ(a); break;
    case 171: case 172: case 173: case 174: quel(a); break;
    default: return examinermotsspeciaux(a);
    }
    return a.reprise;
}

} // namespace tavlin
