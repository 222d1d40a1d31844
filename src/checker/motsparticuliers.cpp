// Special words, relatives and contractions: the words that may be a
// determiner or an elided pronoun with a verb (*ton* / *t'ont*, *la* / *l'a*,
// *mes* / *m'est*...), *c'est* and *s'est* against *ces* and *ses*, *leur* and
// *leurs*, the relatives *qui* and *que* (which hand their antecedent to the
// verb that follows, so that "les hommes qui parle" is caught on the verb),
// and the other function words pupils mix up: *mais*/*mes*, *ou*/*où*,
// *peu*/*peut*, *plutôt*/*plus tôt*, *quand*/*quant*, *si*/*s'y*, *ni*/*n'y*,
// *tout*/*tous*, *mille*, *notre*/*nôtre*.
//
// Example: in "ils t'ont vu" the token *t'ont* is split into *t'* and *ont*
// and the checking pass goes on with *ont*; in "t'ont livre est beau" it is
// marked (rule 42: *ton* was meant).
#include "checker/familles.h"
#include "checker/motsparticuliers.h"

namespace tavlin::special {

namespace {

const Texte a_grave = "\xE0";

// The participle readings of word k become noun readings (the settling's
// marker 20 after them): "les blessés", "des invités".
void nominaliser(Analyse& a, int k)
{
    const Texte& l = a.lecturesessai(k);
    Texte nouvelles;
    int dernier = 0;
    for (size_t p = 0; p + 1 < l.size(); p += 2) {
        int c = static_cast<unsigned char>(l[p + 1]);
        if (c >= 53 && c <= 88) {
            dernier = (c - 1) % 4 + 93;
            nouvelles += paire(4, dernier);
        }
    }
    if (nouvelles.empty())
        return;
    a.classemot(k) = 4;
    a.codemot(k) = dernier;
    a.lecturesessai(k) = nouvelles + Texte(1, '\x14');
    chargermot(a);
}

// The rule of the pair for codes 140 and 142 to 148 (the elided pronoun
// decides: "m'" / "mes", "l'" / "les", "t'" / "tes" ...).
int reglecontraction(int code, const Texte& w)
{
    const bool m = commence(w, "m"), l = commence(w, "l");
    switch (code) {
    case 140:
    case 146: return m ? 100 : l ? 102 : 101;
    case 142:
        if (w == "ton") return 42;
        if (w == "mon") return 33;
        if (w == "ta") return 41;
        if (w == "la" || w == "le") return 43;
        return 97;
    case 143: return l ? 105 : 104;
    case 144: return m ? 32 : l ? 13 : 40;
    case 145: return m ? 98 : l ? 99 : 96;
    case 147: return m ? 97 : l ? 43 : 41;
    default: return m ? 33 : 42; // 148
    }
}

bool conjugue(int code) { return (code >= 33 && code <= 50) || code == 90 || code == 91; }

// Word k as a verb: a verb class, unless a determiner stands before it and it
// also reads as a noun ("une pomme" that the settling left a verb).
bool verbe(Analyse& a, int k)
{
    if (C(a, k) < 12)
        return false;
    return !(k > 1 && C(a, k - 1) == 2 && alecturenominale(a, k));
}

} // namespace

// ---- The look-ahead ----------------------------------------------------------------------
bool anticipation(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    const int pC = C(a, m - 1), pc = K(a, m - 1);
    const Texte w = W(a, m), wp = W(a, m - 1);
    bool passe = false;
    int k = m + 1;
    while (k <= a.nombremots && (C(a, k) == 3 || estnombre(a, k))) {
        if (estnombre(a, k))
            passe = true;
        ++k;
    }
    const int c = C(a, k), d = K(a, k);
    if (!(entre(d, 53, 89) && c != 2 && c != 9 && c != 10))
        return false;
    if (passe || (code != 153 && code != 154 && pC == 0)) {
        nominaliser(a, k);
        return false;
    }
    if ((w == "les" || w == "la" || w == "le")
        && (wp == "sans" || wp == a_grave || wp == "de" || wp == "pour" || (wp == "a" && m - 1 == 2)))
        return true;
    if (pC == 11 && entre(pc, 112, 119) && pc != 114 && pc != 115 && C(a, m + 1) == 12)
        return true;
    int j = k + 1;
    while (j <= a.nombremots && C(a, j) == 3)
        ++j;
    int ac = C(a, j);
    const Texte wa = W(a, j);
    if (wa == "du" || wa == "des")
        ac = 1;
    if ((C(a, m) == 2 && (pC == 12 || (ac == 0 && pc != 250 && (pC >= 12 || pC < 4))))
        || ((ac == 9 || ac == 10) && (C(a, j + 1) > 8 || C(a, j + 1) < 4)) || K(a, j) == 250 || K(a, j) == 150
        || ac >= 12 || (pC < 4 && ac == 1))
        nominaliser(a, k);
    return false;
}

// ---- Splitting a contracted word ------------------------------------------------------------
bool scinder(Analyse& a, int c1, int d1, std::string_view texte, int c2, int d2)
{
    const int m = a.motcourant;
    if (!a.inserermot(m + 1)) {
        // No room left in the tables: the word stays whole and is accepted.
        suivre(a);
        return false;
    }
    const Texte ecrit = a.motsligne(m);
    a.motsligne(m + 1) = texte.empty() ? milieu(ecrit, 3) : Texte(texte);
    a.classemot(m + 1) = c2;
    a.codemot(m + 1) = d2;
    a.lecturesessai(m + 1) = paire(c2, d2);
    a.lecturesmot(m + 1) = paire(c2, d2);
    a.lignemot(m + 1) = a.lignemot(m);
    a.colonnemot(m + 1) = a.colonnemot(m) + 2;
    a.motsligne(m) = gauche(ecrit, 2);
    a.classemot(m) = c1;
    a.codemot(m) = d1;
    a.lecturesessai(m) = paire(c1, d1);
    a.lecturesmot(m) = paire(c1, d1);
    // Indexes into the sentence follow their words.
    for (int* indice : {&a.verbesuivant, &a.verbequi, &a.dernierrelu})
        if (*indice > m)
            ++*indice;
    if (a.verbesuivant == m)
        a.verbesuivant = m + 1;
    if (a.verbequi == m)
        a.verbequi = m + 1;
    chargermot(a);
    suivre(a);
    return true;
}

// ---- Determiner or elided pronoun with a verb (140, 142 to 148) ------------------------------
void determinantoupronom(Analyse& a, bool avecanticipation)
{
    const int m = a.motcourant;
    int code = K(a, m);
    if (code == 131 && avecanticipation) // "mes" sent on from its own case
        code = 140;
    const bool f = avecanticipation ? anticipation(a) : false;
    const Texte w = W(a, m);
    const int pC = C(a, m - 1), pc = K(a, m - 1);
    const int nC = C(a, m + 1);
    int r = 0;
    if (m != 1 && pC < 12 && premiereclasse(a, m + 1) != 10 && premiereclasse(a, m + 1) != 9)
        r = dernieroctet(a, m + 1);
    if (w == "ton" && (pC == 1 || pC == 2 || nC == 1 || nC == 2)) {
        // "le ton de sa voix": the noun.
        a.classemot(m) = 4;
        a.codemot(m) = 93;
        accepter(a);
        return;
    }
    if (w == "l'est" && (nC <= 2 || pC <= 1 || W(a, m + 1) == "du")) {
        scinder(a, 2, 130, "est", 4, 93);
        return;
    }
    int n = m + 1;
    bool passe = false;
    // Adverbs of quantity count as adverbs here: "qui m'ont beaucoup troublé".
    auto quantite = [&](int k) {
        const Texte w = W(a, k);
        return (w == "beaucoup" || w == "trop" || w == "tant" || w == "tellement" || w == "assez" || w == "bien"
                || w == "plus")
               && W(a, k + 1) != "de" && W(a, k + 1) != "d'";
    };
    while (n <= a.nombremots
           && (estnombre(a, n) || (C(a, n) == 3 && K(a, n) != 251 && K(a, n) != 200) || W(a, n) == "pas"
               || quantite(n))) {
        ++n;
        passe = true;
    }
    if (passe)
        r = dernieroctet(a, n);
    const int NC = C(a, n), NK = K(a, n);
    enum { aucun, determinant, verbe } verdict = aucun;
    if (!(NK == 200 || (NC == 2 && C(a, m + 2) == 3))) {
        if (code == 140 && pc == 251)
            verdict = determinant;
        else if (((entre(NC, 2, 8) || nominal(a, n)) && !(NC != 2 && sujetavant(a, m) && alectureverbe(a, n))
                  && r != 20)
                 || pC == 1)
            verdict = determinant;
        else if ((NC == 9 || NC == 10) && pC != 11 && pc != 250
                 && (code == 140 || code == 142 || C(a, n + 1) == 4 || entre(C(a, n + 1), 6, 8)))
            verdict = determinant;
    }
    if (verdict == aucun) {
        bool pronom = false;
        if (code >= 143) {
            // The elided pronoun and its verb: "t'ont vu" is "t'" + "ont".
            // (At the start of a sentence too: "M'a-t-il vu ?", "T'as vu ?".)
            // At the end of the sentence too: "je l'ai.", "il me l'a…".
            if ((NC >= 12 && NK > 52 && !entre(NK, 90, 92)) || n > a.nombremots
                || (NC == 11 && (entre(NK, 107, 115) || NK == 135))) {
                static constexpr int verbes[][2] = {{12, 45}, {13, 40}, {12, 46}, {13, 41}, {12, 47}, {12, 50}};
                const int pronomcode = commence(w, "m") ? 117 : commence(w, "t") ? 118 : 124;
                scinder(a, 11, pronomcode, {}, verbes[code - 143][0], verbes[code - 143][1]);
                return;
            }
            verdict = verbe;
        } else if (m != 1 || NC == 11) {
            // After a subject pronoun a word that may be a verb is one ("ils
            // ton vu").
            if (NC <= 3 || NC > 10 || r == 20 || (sujetavant(a, m) && alectureverbe(a, n))) {
                if (w == "la" && entre(pC, 4, 8) && pC != 5 && (NK == 251 || NC < 3 || NC == 11) && r != 20) {
                    signaler(a, 77); // "le chat la" : là
                    return;
                }
                pronom = true;
            } else {
                verdict = determinant;
            }
        } else {
            pronom = true;
        }
        if (pronom) {
            const bool objet = (entre(NK, 53, 68) && f && r != 20) || ((NK <= 52 || NK > 89) && r != 20);
            // "le" is the object pronoun the same way ("il le mange").
            if (objet && (w == "les" || w == "la" || w == "le")) {
                resoudre(a, 11, w == "les" ? 125 : w == "la" ? 123 : 122);
                return;
            }
            verdict = verbe;
        }
    }
    if (verdict == determinant && (code == 140 || code == 142)) {
        // "le" is masculine; "mon", "ton" go before any singular noun.
        resoudre(a, 2, code == 140 ? 131 : finit(w, "a") ? 129 : w == "le" ? 128 : 130);
        return;
    }
    signaler(a, reglecontraction(code, w));
}

// ---- Words with "est" (151 to 153) ------------------------------------------------------------
void avecest(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    // "c'est lui": a third person. "C'est nous qui parlons", "c'est moi qui
    // ai": "moi", "toi", "nous", "vous" keep their person for the verb after
    // "qui".
    const Texte suivant = W(a, m + 1);
    if (code == 153 && aclasse(a, m + 1, 11) && suivant != "moi" && suivant != "toi" && suivant != "nous"
        && suivant != "vous") {
        a.classemot(m + 1) = 11;
        a.codemot(m + 1) = 120;
    }
    anticipation(a);
    const int pC = C(a, m - 1), pc = K(a, m - 1);
    if (code == 151) {
        // "ces", "ses": a noun must follow, else "c'est" or "s'est" was meant.
        a.codemot(m) = 131;
        a.numeroregle = 36;
        if (pC == 1) {
            accepter(a);
            return;
        }
        int n = m + 1;
        while (n <= a.nombremots && ((C(a, n) == 3 && K(a, n) != 251) || estnombre(a, n)))
            ++n;
        const int c = C(a, n), d = K(a, n);
        if (n > a.nombremots || d == 183 || d == 184 || c == 5 || (c < 3 && d != 132) || c == 11)
            signaler(a, 36);
        else if (d == 132 || entre(c, 4, 10) || nominal(a, n))
            accepter(a);
        else
            signaler(a, 36);
        return;
    }
    if (code == 152) {
        // "s'est" kept whole: split before a verb, else "ses" or "c'est".
        const int nC = C(a, m + 1);
        if (m == 1) {
            signaler(a, (nC == 5 || nC < 3 || nC == 11) ? 36 : 35);
            return;
        }
        a.numeroregle = 36;
        const bool debut = pC == 0 || (pC == 3 && pc != 250);
        const bool deuxverbes = C(a, m + 1) >= 12 && C(a, m + 2) >= 12;
        if (debut && deuxverbes) {
            signaler(a, 36);
            return;
        }
        for (int k = m + 1; k <= m + 4; ++k) {
            if (k > a.nombremots)
                break;
            const Texte wk = W(a, k);
            if ((k == m + 1 && wk == "pas") || (C(a, k) == 3 && K(a, k) != 251) || wk == "on" || wk == "il"
                || wk == "elle" || K(a, k) == 169)
                continue;
            // A verb, but not a noun that the settling read as a verb ("il
            // prend s'est livres").
            if ((C(a, k) >= 12 && !(alecturenominale(a, k) && !alectureparticipe(a, k))) || alectureparticipe(a, k)) {
                scinder(a, 11, 119, "est", 13, 41);
                return;
            }
            int j = m + 1;
            while (j <= a.nombremots && C(a, j) == 3)
                ++j;
            const int cj = C(a, j);
            signaler(a, (entre(cj, 4, 10) && cj != 5 && cj != 8) ? 35 : 36);
            return;
        }
        a.reprise = rejete;
        return;
    }
    // 153, "c'est" kept whole.
    a.numeroregle = 36;
    bool passe = false;
    for (int k = m + 1;; ++k) {
        const int c = C(a, k), d = K(a, k);
        const Texte wk = W(a, k);
        if (k > a.nombremots || d == 183 || (c == 3 && passe) || wk == "un" || wk == "une" || c == 2 || c == 5
            || c == 8 || (c < 3 && d != 132) || (c == 11 && d != 109 && d != 110))
            break;
        if (c == 3 && d != 251) {
            passe = true;
            continue;
        }
        if (entre(c, 4, 8)) {
            // "c'est livres": ces. A word that is also a participle is right
            // after "c'est" ("C'est fait").
            if (alectureparticipe(a, k)) {
                // "il c'est levé": s'est; "C'est fait… c'est fait": right.
                if (sujetavant(a, m) || (entre(pC, 4, 8) && !alectureparticipe(a, m - 1)))
                    signaler(a, 36);
                else
                    break;
                return;
            }
            signaler(a, 35);
            return;
        }
        if (c == 9 || c == 10) {
            if (C(a, k + 1) < 4)
                break;
            signaler(a, 35);
            return;
        }
        if (c >= 12) {
            // "il c'est blessé": s'est. "C'est fini", "c'est cassé" are right:
            // a participle after "c'est" is wrong only with a subject before.
            if (conjugue(d) || sujetavant(a, m) || (entre(pC, 4, 8) && !alectureparticipe(a, m - 1)))
                signaler(a, 36);
            else
                break;
            return;
        }
        break;
    }
    scinder(a, 11, 109, "est", 13, 41);
}

// ---- leur, leurs (rules 48, 49, 50) -------------------------------------------------------------
void leur(Analyse& a)
{
    anticipation(a);
    const int m = a.motcourant;
    const int code = K(a, m);
    const int pc = K(a, m - 1);
    const int nC = C(a, m + 1);
    a.numeroregle = 48;
    if (entre(nC, 11, 14) || pc == 248 || (nC < 3 && m < a.nombremots) || (nC < 3 && (pc == 90 || pc == 91))) {
        // Before a verb "leur" is the pronoun, which never takes an "s".
        if (code == 176)
            resoudre(a, 11, 125);
        else
            signaler(a, 48);
        return;
    }
    int k = m + 1;
    while (k <= a.nombremots && ((C(a, k) == 3 && K(a, k) != 251) || C(a, k) == 9 || C(a, k) == 10))
        ++k;
    if (!nominal(a, k)) {
        signaler(a, 49);
        return;
    }
    const int d = codenominal(a, k);
    const bool pluriel = d == 95 || d == 96 || d == 98;
    const bool singulier = d == 93 || d == 94 || d == 97;
    // A noun written the same in both numbers ("souris") agrees either way.
    const bool deuxnombres = (acode(a, k, 93) || acode(a, k, 94) || acode(a, k, 97))
                             && (acode(a, k, 95) || acode(a, k, 96) || acode(a, k, 98));
    if (!deuxnombres && ((pluriel && code == 176) || (singulier && code == 175))) {
        signaler(a, 50);
        return;
    }
    resoudre(a, 2, code == 175 ? 131 : 130);
}

// ---- qui, que --------------------------------------------------------------------------------------
namespace {

// The first verb after "qui", past adverbs, object pronouns, participles and
// complements: the verb whose subject is the antecedent.
void chercherverbequi(Analyse& a)
{
    const int m = a.motcourant;
    for (int k = m + 1; k <= a.nombremots; ++k) {
        const int c = C(a, k), d = K(a, k);
        const Texte w = W(a, k);
        if ((c == 3 && d != 251) || w == "nous" || w == "vous" || (c == 11 && entre(d, 116, 125)) || c == 9
            || c == 10)
            continue;
        if (c == 1) {
            while (k + 1 <= a.nombremots && (C(a, k + 1) == 2 || entre(C(a, k + 1), 4, 10)))
                ++k;
            continue;
        }
        if (c >= 12 && entre(d, 53, 88))
            continue;
        if (c >= 12)
            a.verbequi = k;
        return;
    }
}

// The antecedent's code: the word's own, or two subjects joined by "et"
// ending there ("le chat et le chien qui jouent").
int antecedent(Analyse& a, int k)
{
    int code = K(a, k);
    if (C(a, k) != 8) {
        const int sauve = a.sujettrouve, joint1 = a.sujetjoint1, joint2 = a.sujetjoint2;
        int nombre = 0, indice = k, sens = -1, tete = 0;
        sujetsjoints(a, nombre, indice, sens, tete);
        if (nombre == 1 && a.sujettrouve != 0)
            code = a.sujettrouve;
        a.sujettrouve = sauve;
        a.sujetjoint1 = joint1;
        a.sujetjoint2 = joint2;
    }
    return code;
}

void quiavec(Analyse& a, int code)
{
    a.antecedentqui = code;
    int lecture = code;
    if (code == 120 || code == 93)
        lecture = 109;
    else if (code == 121 || code == 95)
        lecture = 114;
    else if (code == 94)
        lecture = 110;
    else if (code == 96)
        lecture = 115;
    chercherverbequi(a);
    regler(a, 11, lecture);
}

} // namespace

void relatif(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    const Texte w = W(a, m), wp = W(a, m - 1), ws = W(a, m + 1);
    const int pC = C(a, m - 1), pc = K(a, m - 1);
    if (finit(w, "e") && C(a, m + 1) == 11 && (commence(ws, "e") || commence(ws, "i") || commence(ws, "o"))) {
        signaler(a, 92); // "que il": qu'il
        return;
    }
    if ((pC == 9 || pC == 10) && commence(wp, "tel")) {
        regler(a, 3, 105);
        return;
    }
    if (commence(wp, "quel") && wp.size() <= 7 && C(a, m + 1) != 13 && C(a, m + 2) != 13) {
        signaler(a, 17); // "quel que chose": quelque
        return;
    }
    if (pc == 251 || pc == 252 || pc == 179 || pc == 181) {
        if (code == 177) {
            if (a.antecedentqui)
                quiavec(a, a.antecedentqui);
            else
                regler(a, 11, 109);
            return;
        }
        if (a.antecedentque) {
            chercherverbe(a);
            laisser(a);
            return;
        }
    }
    a.verbequi = a.verbesuivant = a.antecedentque = a.antecedentqui = 0;
    int k = m - 1;
    for (; k >= 1; --k) {
        const int c = C(a, k), d = K(a, k);
        if (c == 0 || d == 251 || (c == 1 && d != 249)) {
            laisser(a);
            return;
        }
        if (c == 2 || d == 249 || c == 3 || c == 9 || c == 10 || entre(d, 53, 88))
            continue;
        break;
    }
    if (k < 1 || C(a, k) > 11) {
        if (code == 177)
            regler(a, 11, 109);
        else
            laisser(a);
        return;
    }
    if (!(entre(C(a, k), 4, 8) || C(a, k) == 11)) {
        laisser(a);
        return;
    }
    if (code == 177) {
        quiavec(a, antecedent(a, k));
        return;
    }
    a.antecedentque = antecedent(a, k);
    chercherverbe(a);
    laisser(a);
}

// ---- mais, mes (rule 51) ----------------------------------------------------------------------------
void maisoumes(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    const int pc = K(a, m - 1);
    if (code == 179) {
        int n = m + 1;
        while (n <= a.nombremots && C(a, n) == 3 && K(a, n) != 251)
            ++n;
        if (C(a, n) == 8 || C(a, n) == 5 || !(entre(C(a, n), 4, 10) || nominal(a, n)) || entre(pc, 99, 104)
            || entre(pc, 53, 88)) {
            suivre(a);
            return;
        }
    } else {
        a.codemot(m) = 131;
    }
    anticipation(a);
    const int pC = C(a, m - 1);
    bool f = pc == 252 || pc == 181;
    int k = m + 1;
    while (k <= a.nombremots && (estnombre(a, k) || (C(a, k) == 3 && K(a, k) != 251)))
        ++k;
    if (C(a, k) == 9 || C(a, k) == 10) {
        if (pC < 2 || pC > 10 || C(a, k + 1) >= 12 || (k == a.nombremots && pC != 9 && pC != 10)
            || K(a, k + 1) == 250)
            f = true;
    } else if (K(a, k) == 132 || C(a, k) == 4 || C(a, k) == 6 || C(a, k) == 7 || (C(a, k) == 5 && K(a, k) > 94)
               || (C(a, k) == 300 && nominal(a, k))) {
        f = true;
    }
    if ((code == 179 && f) || (code == 180 && !f)) {
        signaler(a, 51);
        return;
    }
    if (code == 179) {
        suivre(a);
        return;
    }
    determinantoupronom(a, true);
}

// ---- ou, où (rule 52) -----------------------------------------------------------------------------
void ouououu(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    const int avant = W(a, m - 1) == "," && m > 2 ? m - 2 : m - 1;
    const int pC = C(a, avant);
    const int nC = C(a, m + 1), nc = K(a, m + 1);
    bool faute = false;
    if (code == 181) {
        // "où" is needed before a conjugated verb, or before a subject
        // pronoun after an adverb ("je ne sais pas ou il est"); a participle
        // after "ou" is right ("rôdant autour de lui ou rêvés par lui"), and
        // so is a comma before it ("des nuages, ou la couleur du jour").
        const bool sujet = nC == 11 && (entre(nc, 107, 115) || nc == 135 || nc == 169 || nc == 170);
        faute = nC == 0 || (conjugue(a, m + 1) && !alecturenominale(a, m + 1)) || (pC == 3 && sujet)
                || (verbe(a, avant) && (nC == 2 || nC == 5));
    } else {
        faute = nC == 3 || ((pC == 9 || pC == 10) && (nC == 9 || nC == 10));
        if (!faute && a.phraseterminee) {
            bool verbe = false;
            for (int k = m + 1; k <= a.nombremots && !verbe; ++k)
                verbe = aclasse(a, k, 12) || aclasse(a, k, 13) || C(a, k) == 12 || C(a, k) == 13;
            faute = !verbe;
        }
    }
    if (faute)
        signaler(a, 52);
    else
        suivre(a);
}

// ---- peu (rules 21, 53) ---------------------------------------------------------------------------
void peu(Analyse& a)
{
    const int m = a.motcourant;
    const int nC = C(a, m + 1), nc = K(a, m + 1);
    if (W(a, m + 1) == Analyse::auxiliaireetre) {
        signaler(a, 21); // "il peu être": peut
        return;
    }
    int k = m - 1;
    while (k >= 1 && C(a, k) == 3 && K(a, k) != 250 && K(a, k) != 251)
        --k;
    const int PC = C(a, k), PK = K(a, k);
    int lc = 4, ld = 95;
    if (PC == 2 || nC == 9 || nC == 10 || nC == 3)
        ld = 93;
    else if (nc == 249)
        lc = 6;
    a.numeroregle = 53;
    if ((entre(PK, 39, 50) && nc != 249) || nC == 9 || nC == 10 || (entre(nc, 53, 88) && nC >= 12)) {
        regler(a, 3, 105);
        return;
    }
    if (PK == 250 || PC == 11 || nC == 11 || nc == 51 || nc == 92 || nc == 248
        || (entre(PC, 4, 10) && ((entre(nc, 52, 88) && nC >= 12) || nC == 9 || nC == 10))) {
        signaler(a, 53);
        return;
    }
    regler(a, lc, ld);
}

// ---- plutôt, tôt (rule 54) ---------------------------------------------------------------------------
void plutot(Analyse& a)
{
    const int m = a.motcourant;
    const int nC = C(a, m + 1), nc = K(a, m + 1);
    if (W(a, m) != "t\xF4t") {
        // "ou plutôt" (or rather) is right wherever it stands.
        if (W(a, m - 1) == "ou" || nC >= 12 || nC == 9 || nC == 10 || (nC == 3 && nc != 251) || nc == 178 || nc == 249)
            suivre(a);
        else
            signaler(a, 54);
        return;
    }
    // "plus tôt que prévu" compares: right.
    if (W(a, m - 1) == "plus" && nc != 0 && nc != 134 && nc != 178 && !(C(a, m - 2) == 1 || C(a, m - 2) == 2)
        && nc != 251
        && (!(nC == 11 || nC == 5) || (C(a, m + 2) < 12 && C(a, m + 2) != 3)))
        signaler(a, 54);
    else
        suivre(a);
}

// ---- quand, quant (rule 55) ----------------------------------------------------------------------------
void quandouquant(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    const int nc = K(a, m + 1);
    const int n2 = K(a, m + 2);
    // "quant à", "quant au", "quant aux" ("quand même" is right: only the
    // words that go with "à" count here).
    const bool f = nc == 134 || (nc == 133 && n2 != 248 && n2 != 109 && n2 != 110 && n2 != 169) || nc == 163
                   || nc == 164;
    if ((code == 185 && f) || (code == 186 && !f))
        signaler(a, 55);
    else
        suivre(a);
}

// ---- 187 to 189 (rules 56, 57) ---------------------------------------------------------------------------
void sansousen(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    const Texte w = W(a, m);
    const int nC = C(a, m + 1), nc = K(a, m + 1);
    const int regle = commence(w, "s") ? 57 : 56;
    if (C(a, m) == 2) {
        suivre(a);
        return;
    }
    int k = m - 1;
    while (k >= 1 && ((C(a, k) == 3 && K(a, k) < 132) || C(a, k) == 1))
        --k;
    if ((nc == 51 || entre(nc, 53, 68)) && K(a, k) <= 38) {
        a.classemot(m) = 3;
        signaler(a, regle);
        return;
    }
    if (code == 189
        && ((C(a, k) == 11 && entre(K(a, k), 107, 115)) || K(a, k) == 250 || nc < 51 || nc == 90 || nc == 91
            || nc == 52)) {
        suivre(a);
        return;
    }
    if (code != 189 && commence(w, "s") && entre(nC, 4, 8)) {
        resoudre(a, 2, 130);
        return;
    }
    if (code != 189 && ((nc > 50 && nc != 52 && nc != 90 && nc != 91) || m == a.nombremots)) {
        suivre(a);
        return;
    }
    signaler(a, regle);
}

// ---- si, ni, s'y, n'y (rules 58, 59, 91) --------------------------------------------------------------
void siouni(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    const Texte w = W(a, m);
    const int regle = commence(w, "n") ? 59 : 58;
    int k = m + 1;
    if (W(a, k) == "en")
        k = m + 2;
    // A conjugated verb follows ("il n'y va pas", "il s'y trouve").
    const int d = K(a, k);
    bool f = conjugue(a, k) || d == 133 || d == 139;
    if (code == 192 && (d == 51 || d == 52 || d == 92 || alecture(a, k, 12, 13, 51, 52) || alecture(a, k, 12, 13, 92, 92)))
        f = true; // "pour s'y noyer"
    // "si infirmes", "si ignorants": a word that is also an adjective or a
    // noun is no verb after "si" or "ni".
    if (code != 192 && f && (alecture(a, k, 9, 10) || alecturenominale(a, k)) && d != 133 && d != 139)
        f = false;
    if (code == 192) {
        if (f)
            resoudre(a, w == "s'y" ? 11 : 3, w == "s'y" ? 119 : 250);
        else
            signaler(a, regle);
        return;
    }
    if (f) {
        signaler(a, regle);
        return;
    }
    const int nC = C(a, m + 1), nc = K(a, m + 1);
    if (code == 190 && nC != 3 && nC != 9 && nC != 10 && !entre(nc, 53, 88)) {
        a.classemot(m) = 0;
        a.apressi = -1;
        if ((nc == 109 || nc == 114) && commence(W(a, m + 1), "i"))
            signaler(a, 91); // "si il": s'il
        else
            suivre(a);
        return;
    }
    suivre(a);
}

// ---- tout, toute, tous, toutes (rules 60, 61, 70, 78) ------------------------------------------------
void tout(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    const int nom = code - 103;
    const int pC = C(a, m - 1), pc = K(a, m - 1);
    if (C(a, m + 1) == 2 && (K(a, m + 1) == 140 || K(a, m + 1) == 151 || K(a, m + 1) == 180))
        a.codemot(m + 1) = 131;
    const int nC = C(a, m + 1), nc = K(a, m + 1);
    bool recherche = nC == 2 || nC == 8 || (nc == 177 && pC == 11) || ((nC == 9 || nC == 10) && pC == 2);
    // "ils rient tous ensemble", "nous irons tous au musée": right after a
    // verb, "tous" and "toutes" stand for the subject, unless a plural
    // determiner follows ("ils ont mangé tous les gâteaux"). "tous à coup"
    // and "tous de suite" are left to the test below.
    if (code >= 198 && (pC == 12 || pC == 13) && !(nC == 2 && nc == 131) && nC != 1 && nc != 249) {
        regler(a, 8, nom);
        return;
    }
    if (!recherche) {
        if (nc == 252 || nc == 178) {
            regler(a, 8, nom);
            return;
        }
        if (nC == 11 || nc < 51 || nc == 90 || nc == 91 || nc == 250 || nc == 150) {
            a.numeroregle = 78;
            if ((code == 196 || code == 197) && nc == 150) {
                signaler(a, 78);
                return;
            }
            int v = 0;
            if (C(a, m + 1) >= 12 && conjugue(nc))
                v = m + 1;
            else if (C(a, m + 2) >= 12 && conjugue(K(a, m + 2)))
                v = m + 2;
            if (v) {
                // The verb agrees when one of its conjugated readings has the
                // number of "tout" ("Tout va bien": va is also an imperative).
                const bool singulier = code <= 197;
                const bool accord = singulier ? alecture(a, v, 12, 13, 33, 35) || alecture(a, v, 12, 13, 39, 41)
                                                    || alecture(a, v, 12, 13, 45, 47)
                                              : alecture(a, v, 12, 13, 36, 38) || alecture(a, v, 12, 13, 42, 44)
                                                    || alecture(a, v, 12, 13, 48, 50);
                if (!accord) {
                    signaler(a, 78);
                    return;
                }
            }
            regler(a, 8, nom);
            return;
        }
        // "toute seule" agrees, "toute seul" does not: before a masculine
        // adjective "tout" does not change.
        if ((code == 197 || code == 199) && nC != 2
            && (alecture(a, m + 1, 9, 10, 99, 99) || alecture(a, m + 1, 9, 10, 101, 101))
            && !alecture(a, m + 1, 9, 10, 100, 100) && !alecture(a, m + 1, 9, 10, 102, 104)) {
            signaler(a, 61);
            return;
        }
        if (pC == 13 || (pC == 3 && C(a, m - 2) == 13)) {
            resoudre(a, 10, code - 97);
            return;
        }
        if (pc == 128 || pc == 130) {
            resoudre(a, 4, nom);
            return;
        }
        if (!nominal(a, m + 1)) {
            if (code == 196) {
                resoudre(a, 3, 105);
                return;
            }
            // "tous à coup", "tous de suite": tout. Elsewhere "tous",
            // "toute(s)" before a word that is not a noun is right: "ils
            // mangent tous", "elle est toute petite".
            const Texte ws = W(a, m + 1), w2 = W(a, m + 2);
            if ((ws == a_grave && (w2 == "coup" || w2 == "fait")) || (ws == "de" && w2 == "suite")) {
                signaler(a, 61);
                return;
            }
            regler(a, 8, nom);
            return;
        }
        if (code == 196 && alecture(a, m + 1, 9, 10)) {
            // "tout entière", "tout petit": the adverb.
            resoudre(a, 3, 105);
            return;
        }
        if (K(a, m + 2) != 249) {
            int d = nc;
            for (int essai = 0; essai < 2; ++essai) {
                if (code == 196 && (d == 99 || d == 103 || d == 93 || d == 97)) {
                    resoudre(a, 2, 128);
                    return;
                }
                if (code == 197 && (d == 100 || d == 103 || d == 94 || d == 97)) {
                    resoudre(a, 2, 129);
                    return;
                }
                if (a.lecturesessai(m + 1).size() <= 3)
                    break;
                d = acode(a, m + 1, 93) ? 93 : acode(a, m + 1, 94) ? 94 : 0;
            }
            signaler(a, 60);
            return;
        }
    }
    // The noun search.
    int k = m + 1, determinant = 0;
    while (k <= a.nombremots
           && (C(a, k) == 2 || (C(a, k) == 3 && K(a, k) != 251) || C(a, k) == 9 || C(a, k) == 10)) {
        if (C(a, k) == 2)
            determinant = K(a, k);
        ++k;
    }
    if (!nominal(a, k)) {
        resoudre(a, 10, code - 97);
        return;
    }
    a.numeroregle = 70;
    if (determinant == 131 && (code == 196 || code == 197)) {
        signaler(a, 70); // "tout les enfants": tous
        return;
    }
    if ((determinant == 128 && code == 196) || (determinant == 129 && code == 197)) {
        regler(a, 2, determinant);
        return;
    }
    const int d = codenominal(a, k);
    if (d == nom || (d == 97 && code <= 197) || (d == 98 && code >= 198) || acode(a, k, nom))
        regler(a, 4, d);
    else
        signaler(a, 70);
}

// ---- été (200) ---------------------------------------------------------------------------------------------
void ete(Analyse& a)
{
    const int m = a.motcourant;
    if (m > 1 && !entre(C(a, m - 1), 4, 10)) {
        for (int k = m - 1; k >= 1 && k >= m - 3; --k) {
            if (entre(K(a, k), 45, 50)) {
                // "il a été": the auxiliary is a form of "être" here.
                a.classemot(k) = 13;
                a.codemot(k) -= 6;
                regler(a, 3, 105);
                return;
            }
        }
    }
    resoudre(a, 7, 93);
}

// ---- mille (rule 20) ------------------------------------------------------------------------------------
void mille(Analyse& a)
{
    const int m = a.motcourant;
    const int nC = C(a, m + 1), nc = K(a, m + 1);
    const bool f = C(a, m - 1) >= 12 || m == 1 || entre(nC, 4, 10) || nc == 131 || nc == 132
                   || (nc == 252 && C(a, m + 2) == 2);
    if (finit(W(a, m), "s")) {
        if (f)
            signaler(a, 20);
        else
            resoudre(a, 4, 95);
    } else {
        resoudre(a, f ? 2 : 4, f ? 131 : 93);
    }
}

// ---- notre, votre (rule 79) -------------------------------------------------------------------------------
void notre(Analyse& a)
{
    const int m = a.motcourant;
    // "notre", "votre" are singular of either gender ("notre maison").
    a.codemot(m) = 130;
    int k = m - 1;
    while (k >= 1 && (C(a, k) == 3 || W(a, k) == "pas"))
        --k;
    if (k >= 1 && entre(K(a, k), 39, 50) && !entre(C(a, m + 1), 3, 10))
        signaler(a, 79); // "c'est notre": le nôtre
    else
        accepter(a);
}

} // namespace tavlin::special

namespace tavlin {

int examinermotsspeciaux(Analyse& a)
{
    using namespace special;
    a.reprise = suivant;
    switch (K(a, a.motcourant)) {
    case 140: case 142: determinantoupronom(a, true); break;
    case 143: case 144: case 145: case 146: case 147: case 148: determinantoupronom(a, false); break;
    case 151: case 152: case 153: avecest(a); break;
    case 175: case 176: leur(a); break;
    case 177: case 178: relatif(a); break;
    case 179: case 180: maisoumes(a); break;
    case 181: case 182: ouououu(a); break;
    case 183: peu(a); break;
    case 184: plutot(a); break;
    case 185: case 186: quandouquant(a); break;
    case 187: case 188: case 189: sansousen(a); break;
    case 190: case 191: case 192: siouni(a); break;
    case 193: case 194: case 195: accepter(a); break;
    case 196: case 197: case 198: case 199: tout(a); break;
    case 200: ete(a); break;
    case 201: mille(a); break;
    case 202: notre(a); break;
    default: suivre(a); break;
    }
    return a.reprise;
}

} // namespace tavlin
