// Settling ambiguous words (`departager`): for each word whose readings
// still disagree on the class, chooses the reading that its neighbours make
// likely ("la marche" a noun, "il marche" a verb, "en marchant" a gerund);
// for settled words, corrects the number of a noun that is both singular and
// plural and reconsiders verbs that carry participle or adjective codes. It
// reports no rule itself but may give a word class 15 with a code 104 to
// 108, which the word examination reports as rules 63 to 67.
//
// The steps are numbered as in the settling procedure they follow; each
// word runs through a small state machine (`etape`) whose states are those
// steps, so that every jump between steps stays visible.
#include "checker/analyse.h"

#include <algorithm>

namespace tavlin {

namespace {

inline bool entre(int x, int b, int h) { return x >= b && x <= h; }

bool commencepar(std::string_view s, std::string_view debut) { return s.substr(0, debut.size()) == debut; }

Texte finde(std::string_view s, size_t n) { return Texte(s.size() > n ? s.substr(s.size() - n) : s); }

enum Depuis { depuis9, depuis20, depuis24, depuis38 };

class Departage {
public:
    explicit Departage(Analyse& a) : a_(a) {}
    void mot(int i);

    int motapresforthaut = -1; // kept for the whole call

private:
    Analyse& a_;
    int i_ = 0;
    // Neighbours (P, p before; S, s after) and the words in lower case.
    int P = 0, p = 0, S = 0, s = 0;
    Texte w, wp, ws;
    // Summary of the readings.
    int RP = 0, RD = 0, RI = 0, RZ = 0, RR = 0, R5 = 0, N = 0, n = 0, A = 0, av = 0, V = 0, v = 0, PP = 0;
    bool lm = false;        // lecturesmodifiees
    bool indice = false;    // indiceparticipe
    bool premierexamen = true;
    bool depuis33 = false;  // the word came from step 33 (a settled verb)
    bool ac = false;
    bool offert = false;    // the last next-word test
    int j = 0;              // the word before, past adverbs (step 9)
    int C2 = 0, K2 = 0;
    bool ae = false;
    bool fini = false;

    int classe(int k) { return a_.classemot(k); }
    int code(int k) { return a_.codemot(k); }
    bool adverbe(int k) { return classe(k) == 3 && code(k) <= 249; }
    bool offre(int k, int x) { return a_.offre(k, x); }

    void resume();
    // Common outcomes; each returns the next step.
    int regler(int c)
    {
        a_.classemot(i_) = c;
        return 35;
    }
    int finir();
    int reconstruire(int c, int base, int decalage, int bas, int haut, int modulo);
    int nomdeparticipe() { return reconstruire(4, 93, 1, 52, 89, 4); }
    int adjectifdeparticipe() { return reconstruire(10, 99, 1, 52, 89, 4); }
    int nomdadjectif() { return reconstruire(4, 93, 3, 98, 105, 6); }
    int invariable(bool code200);
    int fixer(int c, int d)
    {
        a_.classemot(i_) = c;
        a_.codemot(i_) = d;
        return finir();
    }
    void determinant(int k, int d, bool lectures)
    {
        a_.classemot(k) = 2;
        a_.codemot(k) = d;
        if (lectures)
            a_.lecturesessai(k) = paire(2, d);
    }

    int etape(int e);
    int etape8();
    int etape10();
    int etape13();
    int etape16();
    int etape17();
    int etape18();
    int etape19();
    int etape21(bool gerondif, int c);
    int etape22(bool pronom);
    int etape22c();
    int etape22d(int k, int Pk, int pk, int C2k);
    int etape24();
    int etape25();
    int etape27();
    int etape28();
    int etape30();
    int etape32(Depuis depuis);
    int etape33();
    int etape33b();
    int etape34(int c);
    int etape34b(int c);
    int etape35();
    int etape36();
    int etape36b(bool direct);
    int etape36c();
    int etape36d();
    int etape37();
    int etape38();
};

// Pseudo-steps for the end of a word.
constexpr int FIN = 0;
constexpr int INDECIS = 1000;

int Departage::finir()
{
    Texte l = paire(a_.classemot(i_), a_.codemot(i_));
    if (lm)
        l += static_cast<char>(40);
    a_.lecturesessai(i_) = l;
    if (a_.classemot(i_) < 15)
        a_.lecturesmot(i_) = l;
    return FIN;
}

int Departage::reconstruire(int c, int base, int decalage, int bas, int haut, int modulo)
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
    if (lm)
        a_.lecturesmot(i_) = nouveau;
    return FIN;
}

int Departage::invariable(bool code200)
{
    return fixer(3, (code200 && RI == 200) ? 200 : 105);
}

void Departage::resume()
{
    RP = RD = RI = RZ = RR = R5 = N = n = A = av = V = v = PP = 0;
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
        case 0: RZ = d; break;
        case 1: RP = d; break;
        case 2: RD = d; break;
        case 3: RI = d; break;
        case 5: R5 = 5; break;
        case 11: RR = d; break;
        case 4: case 6: case 7: case 8:
            if (N == 0 || (N == 4 && c >= 6))
                N = c;
            n = d;
            break;
        case 9: case 10:
            A = c;
            av = d;
            break;
        case 12: case 13:
            V = c;
            v = d;
            if (entre(d, 53, 88))
                PP = d;
            break;
        default:
            // Class 15 readings (always wrong) settle nothing here.
            break;
        }
    }
}

void Departage::mot(int i)
{
    i_ = i;
    premierexamen = true;
    lm = indice = depuis33 = ac = offert = ae = false;
    // A settled word has no summary (every value 0).
    RP = RD = RI = RZ = RR = R5 = N = n = A = av = V = v = PP = 0;
    j = i - 1;
    C2 = K2 = 0;
    P = classe(i - 1);
    p = code(i - 1);
    S = classe(i + 1);
    s = code(i + 1);
    w = a_.motmin(i);
    wp = a_.motmin(i - 1);
    ws = a_.motmin(i + 1);
    int e = classe(i) < 14 ? 33 : 3;
    if (classe(i) == 15)
        return; // every reading is always wrong: left for the examination
    // Each word takes a bounded number of steps.
    for (int garde = 0; garde < 200 && e != FIN; ++garde)
        e = etape(e);
}

int Departage::etape(int e)
{
    switch (e) {
    case INDECIS:
        a_.classemot(i_) = 300;
        return 37;
    case 3:
        resume();
        // 4. A capitalised word that may be a proper noun.
        if (R5 && caractere(a_.motsligne(i_), 1) < '[') {
            lm = true;
            return regler(5);
        }
        // 5.
        return v != 0 ? 6 : 24;
    case 6:
        if (i_ == a_.dernierrelu) {
            a_.classemot(i_) = a_.classerelue;
            a_.lecturesessai(i_) = a_.lecturesmot(i_);
            return 35;
        }
        if (v == 52)
            return etape21(true, 0);
        if (PP) {
            if (RI && S == 0)
                return invariable(false);
            return 7;
        }
        if (w == "suis") {
            V = 13;
            lm = true;
            return 15;
        }
        return etape16();
    case 7:
        if (w == "plus") {
            if (s == 249)
                return fixer(6, 95);
            return invariable(false);
        }
        return etape8();
    case 9: {
        // Walk back over adverbs: the word reached is the word before.
        j = i_ - 1;
        while (j > 0 && adverbe(j))
            --j;
        P = classe(j);
        p = code(j);
        if (p > 250 || p == 179 || p == 181 || p == 182 || i_ == motapresforthaut || (s == 178 && i_ == 1)) {
            lm = true;
            return 15;
        }
        if (P == 11 && j > 2 && code(j - 1) == 248)
            return etape13();
        if (!depuis33)
            return etape32(depuis9);
        return etape10();
    }
    case 12: {
        Texte cinq = finde(w, 5);
        if (cinq.find("enu") != Texte::npos || cinq.find("vu") != Texte::npos) {
            a_.ponctuationfinale = 0;
            return 121; // 12b
        }
        if (p == 250 || P == 11) {
            lm = true;
            if (p < 111 || entre(p, 126, 250))
                indice = true;
            return 14;
        }
        if (s == 248 || (P == 5 && p < 95))
            return 14;
        return 121;
    }
    case 121: { // 12b
        if (depuis33 || entre(P, 4, 8) || ((P == 9 || P == 10) && n == 0))
            return 15;
        const Texte essai = a_.lecturesessai(i_);
        for (size_t k = 0; k + 1 < essai.size(); k += 2) {
            int d = static_cast<unsigned char>(essai[k + 1]);
            a_.lecturesmot(i_) += paire(4, 93 + ((d - 1) % 4 + 4) % 4);
        }
        if (i_ == a_.dernierrelu)
            return 6;
        if (i_ > 2 && p == 249 && classe(i_ - 2) == 6) {
            lm = true;
            return 23;
        }
        return etape13();
    }
    case 14:
        if (code(i_) > 72 || PP > 72)
            indice = true;
        return 15;
    case 15: {
        // The verb.
        if (w == "sommes") {
            lm = true;
            int pp = p == 250 ? code(i_ - 2) : p;
            int ss = s == 248 ? code(i_ + 2) : s;
            V = (pp == 108 || ss == 108) ? 12 : 13;
            if (!(P > 3 || s == 248)) {
                const Texte& l = a_.lecturesessai(i_);
                for (size_t k = 0; k + 1 < l.size(); k += 2)
                    if (static_cast<unsigned char>(l[k + 1]) < 51)
                        indice = true;
            }
        }
        return regler(V);
    }
    case 20:
        if (offre(i_, 35))
            return 15;
        return 201;
    case 201: // 20b
        if (!entre(P, 4, 8))
            return etape32(depuis20);
        lm = true;
        return adjectifdeparticipe();
    case 23:
        if (n)
            return regler(N);
        return nomdeparticipe();
    case 24:
        return etape24();
    case 31:
        return regler(A);
    case 33:
        return etape33();
    case 331:
        return etape33b();
    case 35:
        return etape35();
    case 37:
        return etape37();
    default:
        return FIN;
    }
}

int Departage::etape8()
{
    if (RR) {
        if (!(S > 10 || s == 250 || p == 251 || p == 248 || i_ < 3)) {
            int k = i_ - 1;
            bool passe = false;
            while (k > 0 && adverbe(k)) {
                --k;
                passe = true;
            }
            int d = code(k);
            if (k > (passe ? 2 : 1) && (d == 144 || d == 146 || d == 152 || d == 153))
                return 15;
        }
        return regler(11);
    }
    return 9;
}

int Departage::etape10()
{
    ae = false;
    const bool L = caractere(a_.motmin(j), 1) == 'l';
    if (j > 1) {
        bool tester = true;
        if (L && (p == 140 || p == 142)) {
            int k = j;
            while (k < taillemots - 1 &&
                   ((classe(k) == 3 && code(k) != 251 && code(k) != 200) || a_.motmin(k) == "pas"))
                ++k;
            tester = classe(k) < 12;
        }
        if (tester) {
            int cm = classe(j - 1);
            if (cm > 11 || (cm < 4 && code(j - 1) != 250)) {
                ae = true;
            } else if (L && (p == 140 || p == 142)) {
                a_.classemot(j) = 11;
                a_.codemot(j) = 123;
                a_.lecturesessai(j) = paire(11, 123);
                return 15;
            }
        }
    }
    // 11.
    if (p == 140)
        p = 125;
    else if (p == 142)
        p = (!wp.empty() && wp.back() == 'a') ? 123 : 122;
    if (ae && entre(p, 122, 125)) {
        determinant(j, p + 6, true);
        P = 2;
    }
    if ((P == 10 && n) || (P == 2 && (p > 153 || p < 138 || ae)))
        return 23;
    return 12;
}

int Departage::etape13()
{
    const int M = j < 2 ? 0 : classe(j - 1);
    if (depuis33 || P == 12 || P == 13 || (M == 11 && P == 2)) {
        lm = true;
        return 15;
    }
    const Texte t = finde(a_.motmin(j), 3);
    if ((n && PP > 68) || (p != 249 && p != 134 && ((t != "ans" && t != "our") || P != 1))) {
        if (p == 140 || p == 142 || p == 180) {
            if (M == 1 && t != "les" && t != "la") {
                lm = true;
                return 23;
            }
        } else if (!entre(p, 151, 153)) {
            return P < 3 ? 201 : 20;
        } else if (M == 1 || M == 2) {
            return 23;
        }
    }
    return 15;
}

int Departage::etape16()
{
    if (N == 8 && p != 250 && p != 109 && p != 110) {
        lm = true;
        return 23;
    }
    if (w == "avoir" || w == Analyse::auxiliaireetre) {
        lm = true;
        if (P == 2 || P == 10 || entre(p, 122, 125))
            return 23;
        return 15;
    }
    if (s == 248) {
        lm = true;
        if (offre(i_ + 2, 11))
            return 15;
        return INDECIS;
    }
    if (av) {
        if (P == 13 && v == 51)
            return 31;
        if (s > 253 || s == 248 || p == 250 || P == 5 || P == 11 ||
            a_.lecturesessai(i_ + 1).find('\x02') != Texte::npos)
            return regler(V);
    }
    if (n == 0)
        return etape17();
    if (p == 251 && S != 11 && s != 248 && a_.lecturesessai(i_).find('\x22') != Texte::npos)
        return regler(V);
    if (P > 11 || (P == 3 && p != 250) || P == 1) {
        lm = true;
        return 15;
    }
    return etape17();
}

int Departage::etape17()
{
    if (p == 179 || p == 181 || p == 251 || p == 252)
        return 15;
    if ((P == 0 && RI == 0) || p == 250 || p == 182 || ((P > 10 || P == 1 || P == 3) && (v == 51 || v == 92))) {
        lm = true;
        return 15;
    }
    if (P != 11 || entre(p, 122, 125))
        return etape18();
    if (code(i_ - 2) == 248) {
        ac = true;
        return etape18();
    }
    lm = true;
    return 15;
}

int Departage::etape18()
{
    C2 = i_ < 3 ? -1 : classe(i_ - 2);
    K2 = i_ < 3 ? 0 : code(i_ - 2);
    if (entre(p, 122, 125) && (C2 > 11 || i_ == 2 || (C2 >= 0 && C2 < 4 && K2 != 250))) {
        determinant(i_ - 1, p + 6, false);
        p = p + 6;
        P = 2;
    }
    if (n) {
        if (P == 2) {
            if (C2 == 1)
                return regler(N);
            return etape22(true);
        }
        offert = offre(i_ + 1, 12) || offre(i_ + 1, 13);
        return etape19();
    }
    return etape30();
}

int Departage::etape19()
{
    if ((w == "sommes" && P != 2) || (P == 1 && wp == "en" && classe(i_ - 2) == 11)) {
        lm = true;
        return 15;
    }
    if (offert || P > 11 || s == 250 || P == 1 || ac || S == 9 || S == 10 || S == 12 || S == 13) {
        lm = true;
        return INDECIS;
    }
    const int c = a_.colonnemot(i_);
    if (c >= 4) {
        std::string_view ligne = a_.ligne(a_.lignemot(i_));
        for (int col = c - 3; col <= c - 1; ++col)
            if (caractere(ligne, col) == '-') {
                lm = true;
                return INDECIS;
            }
    }
    if ((entre(P, 4, 8) && av == 0) || (entre(C2, 4, 8) && (P == 9 || P == 10))) {
        lm = true;
        return 15;
    }
    if ((P == 0 && (S == 9 || S == 10 || entre(s, 53, 88))) || P == 9 || P == 10 || (av == 0 && C2 == 2) || C2 == 3)
        return INDECIS;
    if (P == 11)
        return etape22c();
    if (av)
        return etape30();
    return 15;
}

// 21. Present participle and gerund; `gerondif` from step 6, otherwise the
// adjective-code mode from step 33 with the word's code c.
int Departage::etape21(bool gerondif, int c)
{
    bool g = false;
    int retenu = 0;
    const bool articleapres = entre(classe(i_ + 2), 4, 10) && (ws == "la" || ws == "le" || ws == "l'" || ws == "les");
    // P and p stay those of the word before; the walk only looks for the
    // first word that is not a determiner beginning with "l".
    for (int k = i_ - 1; k >= 0; --k) {
        const int pk = code(k);
        if (a_.motmin(k) == "en" || pk == 250 || (S == 2 && P != 2 && P != 10) || articleapres) {
            g = false;
            break;
        }
        if (entre(pk, 122, 125)) {
            determinant(k, pk + 6, false);
            if (k == i_ - 1) {
                P = 2;
                p = pk + 6;
            }
        }
        if (!(classe(k) == 2 && caractere(a_.motmin(k), 1) == 'l')) {
            bool offre2 = offre(i_ + 1, 2);
            g = !((P == 11 && i_ > 2) || P == 0 || (ws != "au" && ws != "du" && entre(P, 4, 8) && offre2));
            break;
        }
        retenu = k;
    }
    if (!g && retenu > 1) {
        a_.classemot(retenu) = 11;
        a_.codemot(retenu) = 122;
    }
    if (gerondif) {
        if (!g) {
            a_.classemot(i_) = V;
            a_.codemot(i_) = 52;
            return finir();
        }
        for (int tour = 0; tour < 2; ++tour) {
            if (n > 1 && (P == 2 || entre(p, 122, 125) || P == 10 || S == 9 || S == 10 || P == 1)) {
                a_.classemot(i_) = 4;
                a_.codemot(i_) = 93;
                return FIN;
            }
            if (av == 0) {
                if (RI)
                    return invariable(false);
                if (RP)
                    return regler(1);
                a_.classemot(i_) = V;
                a_.codemot(i_) = 52;
                return finir();
            }
            if (P != 13 && (!entre(P, 3, 8) || p > 249)) {
                n = av - 6;
                av = 0;
                continue;
            }
            a_.classemot(i_) = 10;
            a_.codemot(i_) = 99;
            return FIN;
        }
        return FIN;
    }
    // Adjective-code mode.
    if (g || c % 2 == 0) {
        if (c != 93 || P == 1 || P == 2 || P == 3 || P == 9 || P == 10)
            return etape34(c);
        return finir();
    }
    return etape34b(c);
}

// 22. A pronoun before a verb; the pronoun variant (from step 18) or the
// determiner variant (from step 30).
int Departage::etape22(bool pronom)
{
    const Texte& t = wp;
    bool reussi;
    int x = -1;
    if (t == "le" || t == "l'")
        x = p - 6;
    else if (t == "les" || t == "leur")
        x = 125;
    else if (t == "la")
        x = 123;
    if (x >= 0) {
        int k2 = i_ > 2 ? code(i_ - 2) : 0;
        int c2 = i_ > 2 ? classe(i_ - 2) : 0;
        if ((i_ > 2 && (k2 == 250 || entre(c2, 4, 10) || entre(k2, 107, 115))) || (i_ <= 2 && (s == 248 || S == 11))) {
            a_.classemot(i_ - 1) = 11;
            a_.codemot(i_ - 1) = x;
            reussi = false;
        } else {
            reussi = true;
        }
    } else {
        reussi = !(entre(p, 196, 199) && s != 249 && s != 250 && S <= 8);
    }
    if (pronom) {
        if (reussi) {
            lm = true;
            return INDECIS;
        }
        return etape22c();
    }
    if (reussi && !entre(p, 154, 157) && !entre(p, 171, 176)) {
        // 22b.
        if (S != 2 && S != 3)
            return 31;
        return etape22d(i_ - 1, P, p, C2);
    }
    return etape22c();
}

// 22c. The test of 22d is made on the word two before (its class for P, the
// class of the word three before for C2). Choice: when it holds, it is that
// word two before which is read as a noun (class 4, its adjective code
// 99..104 lowered by 6 to 93..98), as 22b turns the word before into a noun
// with its own code; a code outside 99..104 is left as it is.
int Departage::etape22c()
{
    if (i_ < 3)
        return 15;
    int k = i_ - 2;
    int Pk = classe(k);
    int C2k = i_ < 4 ? 0 : classe(i_ - 3);
    return etape22d(k, Pk, code(k), C2k);
}

// 22d on word k (its class Pk, code pk; C2k the class of the word before it).
int Departage::etape22d(int k, int Pk, int pk, int C2k)
{
    if ((Pk == 9 || Pk == 10) && (C2k == 2 || entre(C2k, 4, 8)) && entre(pk, 99, 104) && k >= 1) {
        a_.classemot(k) = 4;
        a_.codemot(k) = pk - 6;
        a_.lecturesessai(k) = paire(4, pk - 6);
    }
    return 15;
}

int Departage::etape24()
{
    if (n) {
        if (RP) {
            if (w == "sous" && entre(S, 4, 13) && S != 11)
                return invariable(true);
            if (S > 13 || P > 10 || entre(s, 53, 88) || (P == 3 && p != 250) || (S == 1 && s != 249) || S == 2 ||
                S == 5 || S == 8 || S == 11)
                return regler(1);
        }
        return etape32(depuis24);
    }
    if (av) {
        if (RD)
            return etape25();
        // 26.
        if (RP && ((P != 2 && P != 10 && p != 252) || S == 2 || S == 5 || S == 8 || S == 11))
            return regler(1);
        if (RI && i_ == 1)
            return regler(3);
        return 31;
    }
    if (RD)
        return etape27();
    // 29.
    if (RR) {
        // A word that is a preposition or a pronoun ("en") is the pronoun
        // only before a verb or a hyphen ("j'en veux", "va-t'en"); before a
        // noun it is the preposition: "ils tombent en automne".
        if (RP && s != 248 && !offre(i_ + 1, 12) && !offre(i_ + 1, 13))
            return regler(1);
        if (RZ && P == 11)
            return regler(0);
        return regler(11);
    }
    return FIN;
}

int Departage::etape25()
{
    if (commencepar(a_.motmin(i_), "neuf") && entre(p, 93, 104))
        return 31;
    if (P == 2 || entre(p, 122, 125))
        return regler(2);
    int k = i_ + 1;
    while (k < taillemots - 1 && (classe(k) == 2 || classe(k) == 3 || classe(k) == 11))
        ++k;
    if (classe(k) > 13 || code(k) == 52 || entre(code(k), 93, 104))
        return regler(2);
    // 26.
    if (RP && ((P != 2 && P != 10 && p != 252) || S == 2 || S == 5 || S == 8 || S == 11))
        return regler(1);
    if (RI && i_ == 1)
        return regler(3);
    return 31;
}

int Departage::etape27()
{
    if (RP && (S > 14 || (entre(S, 4, 9) && S != 5) || entre(s, 53, 88)))
        return regler(2);
    if (RR) {
        if (P > 11 || (P < 4 && p != 250))
            return regler(2);
        bool offre46 = offre(i_ + 1, 4) || offre(i_ + 1, 6);
        bool fixe = offre46 || S == 2 || (P == 1 && s != 52) || (s == 52 && wp != "en");
        for (int k = i_ + 1; k < taillemots; ++k) {
            int d = code(k), c = classe(k);
            if (fixe || entre(d, 93, 104) || c == 3 || (entre(d, 52, 89) && entre(p, 196, 199)))
                return regler(2);
            if (c != 2)
                return regler(11);
        }
        return regler(11);
    }
    if (RI) {
        offert = offre(i_ + 1, 13);
        return etape28();
    }
    return regler(2);
}

int Departage::etape28()
{
    const Texte t = finde(w, 3);
    if (t == "qu'" && S == 2)
        return regler(2);
    if (offert && commencepar(ws, "so"))
        return fixer(15, 108);
    const bool g = s == 132 || s == 156 || s == 157 || ((S == 3 || S == 10) && a_.motmin(i_ + 2) == "que");
    if (t == "que") {
        if (!g && (S > 14 || entre(S, 3, 10)) && ws != "chose")
            return fixer(15, 107);
        return regler(3);
    }
    if (t == "ues" && ws != "uns" && ws != "unes" && g)
        return fixer(15, 106);
    return regler(2);
}

int Departage::etape30()
{
    if (av == 0) {
        if (RP && P != 11 && p != 250)
            return fixer(1, 105);
        if (RI && p != 178 && p != 171 && (P < 4 || P > 11 || entre(S, 4, 8) || S > 14 || wp == "vice"))
            return invariable(false);
        return 15;
    }
    if (ac || p == 248 || entre(p, 159, 164) || (P == 2 && !entre(S, 4, 8)))
        return 31;
    if (P == 0 || S == 3 || S == 11)
        return etape22d(i_ - 1, P, p, C2);
    if (((P == 9 || P == 10) && s != 250 && S < 8) || P == 11 || p == 250 || s == 248) {
        lm = true;
        return etape22d(i_ - 1, P, p, C2);
    }
    if (P == 1 || P == 2 || S == 12 || S == 13) {
        lm = true;
        return 31;
    }
    offert = offre(i_ + 1, 12) || offre(i_ + 1, 13);
    if (offert || P > 8 || (P == 3 && p < 250))
        return 31;
    if (P != 2) {
        // 22b.
        if (S != 2 && S != 3)
            return 31;
        return etape22d(i_ - 1, P, p, C2);
    }
    return etape22(false);
}

int Departage::etape32(Depuis depuis)
{
    const int k2 = i_ < 3 ? 0 : code(i_ - 2);
    if (entre(p, 122, 125) && (k2 < 112 || k2 > 119 || k2 == 114 || k2 == 115)) {
        determinant(i_ - 1, p + 6, false);
        p += 6;
        P = 2;
    }
    switch (depuis) {
    case depuis9:
        return etape10();
    case depuis20:
        if (P == 2 || P == 1 || P == 9 || P == 10 || S == 9 || S == 10)
            return 23;
        return 15;
    case depuis24:
        if (RI || RZ)
            return etape36();
        if (RD) {
            if (w.size() >= 2 && finde(w, 2) == "on") {
                int k = i_ - 1;
                while (k > 0 && (classe(k) == 3 || classe(k) == 10))
                    --k;
                return regler(classe(k) == 2 ? 4 : 2);
            }
            if (w != "un" && w != "une")
                return etape36b(true);
            if (S > 13 || (entre(S, 3, 10) && s != 250) || entre(s, 51, 88) || entre(s, 93, 104))
                return etape36c();
            if (wp == "l'" || wp == "la" || wp == "les" || s == 177 || s == 178 || S == 11 || s == 250)
                return regler(N);
            int c3 = classe(i_ + 2);
            if (c3 > 11 || entre(c3, 4, 10))
                return etape36c();
            if (offre(i_ + 1, w == "une" ? 94 : 93) || offre(i_ + 1, 97))
                return etape36c();
            if (offre(i_ + 1, w == "une" ? 100 : 99) || offre(i_ + 1, 103))
                return etape36c();
            return etape36b(false);
        }
        return etape36d();
    case depuis38: {
        if ((P == 1 || P == 2) && (S < 4 || (entre(S, 9, 13) && (s > 98 || (s < 93 && s != 52)))))
            return nomdadjectif();
        if (P != 9 && P != 10) {
            a_.classemot(i_) = A;
            if (P != 1 && P != 2 && S < 14)
                return 35;
            if (P < 3) {
                if (offre(i_ + 1, 4) || offre(i_ + 1, 7))
                    return 35;
                if (offre(i_ + 1, 1) || offre(i_ + 1, 2))
                    return nomdadjectif();
            }
            int c2 = classe(i_ - 2), c3 = classe(i_ + 2);
            if (c2 > 3 || c3 == 1 || c3 > 3 || code(i_ + 2) == 250)
                return 35;
            return nomdadjectif();
        }
        if (entre(S, 3, 8)) {
            a_.classemot(i_) = A;
            int c2 = classe(i_ - 2), c3 = classe(i_ + 2);
            if (c2 > 3 || c3 == 1 || c3 > 3 || code(i_ + 2) == 250)
                return 35;
            return nomdadjectif();
        }
        return nomdadjectif();
    }
    }
    return FIN;
}

int Departage::etape33()
{
    const int c = classe(i_);
    const int d = code(i_);
    if (c == 8 && d == 137) {
        bool offre1213 = offre(i_ + 1, 12) || offre(i_ + 1, 13);
        if ((s < 248 && entre(S, 3, 10)) || (S > 13 && !offre1213))
            return etape33b();
        if (S > 10 || s == 250) {
            a_.classemot(i_) = 11;
            a_.codemot(i_) = 109;
        } else {
            a_.codemot(i_) = 93;
        }
        return finir();
    }
    if (c < 12)
        return etape33b();
    // A settled verb.
    if (d == 52)
        return FIN;
    if (entre(d, 93, 104))
        return etape21(false, d);
    if (entre(d, 53, 88)) {
        PP = d;
    } else {
        const Texte& l = a_.lecturesessai(i_);
        if (d > 50 || l.size() / 2 <= 1)
            return FIN;
        PP = 0;
        for (size_t k = 0; k + 1 < l.size(); k += 2) {
            int x = static_cast<unsigned char>(l[k + 1]);
            if (entre(x, 53, 88))
                PP = x;
        }
        if (PP == 0)
            return FIN;
    }
    V = c;
    depuis33 = true;
    return 7;
}

int Departage::etape33b()
{
    if (classe(i_) == 10 && entre(code(i_), 93, 98))
        a_.classemot(i_) = 4;
    const int c = code(i_);
    if (c >= 2 && a_.lecturesessai(i_).find(static_cast<char>(c - 2)) != Texte::npos) {
        int k = i_ - 1;
        while (k > 0 && (classe(k) == 9 || classe(k) == 10 || (classe(k) == 3 && code(i_ - 1) <= 249)))
            --k;
        const int Q = classe(k), q = code(k);
        const int f = entre(s, 53, 88) ? (s - 1) % 4 + 1 : 0;
        static constexpr int singuliers[] = {128, 129, 130, 137, 138, 142, 154, 155, 163, 165, 171, 172, 176, 188, 196, 197};
        if (Q == 2 && std::find(std::begin(singuliers), std::end(singuliers), q) != std::end(singuliers))
            a_.codemot(i_) = c - 2;
        else if (Q != 2 && (f == 1 || f == 2 || p == 99 || p == 100 || p == 103 || s == 99 || s == 100 || s == 103))
            a_.codemot(i_) = c - 2;
    }
    return FIN;
}

int Departage::etape34(int c)
{
    if (c < 99)
        return fixer(4, c);
    bool offre47 = offre(i_ + 1, 4) || offre(i_ + 1, 7);
    a_.classemot(i_) = 10;
    a_.codemot(i_) = c;
    if (P == 10 || S == 9 || S == 10 || P == 1 || P == 2)
        return fixer(4, c - 6);
    if ((!offre47 && !entre(P, 4, 8)) || (S != 1 && S != 2) || s > 250 || (c != 99 && c != 101))
        return finir();
    return etape34b(c);
}

int Departage::etape34b(int c)
{
    if (c == 93 || c == 99) {
        a_.codemot(i_) = 52;
        return finir();
    }
    a_.lecturesmot(i_) = paire(classe(i_), c);
    a_.codemot(i_) = 104;
    a_.classemot(i_) = 15;
    return finir();
}

int Departage::etape35()
{
    const int c = classe(i_);
    bool participeseul = false;
    if (c > 11 && PP) {
        int k = i_ - 1;
        while (k > 0 && classe(k) == 3)
            --k;
        if (classe(k) > 11 && (code(k) > 132 || entre(code(k), 39, 50))) {
            indice = false;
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
        if (lm)
            a_.lecturesmot(i_) = garde;
    }
    if (c == 4)
        return etape33b();
    return 37;
}

int Departage::etape36()
{
    if (w == "bas")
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
    const bool h = (!g && ws != "plus") || (S == 11 && entre(s, 116, 168) && s != 135) || s == 112 || s == 113 ||
                   s == 249 || s == 250;
    const Texte F4 = gauche(w, 4);
    if (N == 6 && n == 95 && F4 != "ense") {
        if (h) {
            lm = true;
            return fixer(6, 95);
        }
        if (RI)
            return invariable(true);
        return fixer(0, RZ);
    }
    if (P == 2 || P == 9 || P == 10 || p == 249 || p == 164)
        return regler(N);
    if ((F4 == "ense" || F4 == "pers") && n > 94)
        return fixer(15, 105);
    if (F4 == "pers" && h)
        return fixer(8, 97);
    return invariable(true);
}

int Departage::etape36b(bool direct)
{
    if (S > 11) {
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
            return etape36c();
        if (g2 && c2)
            return INDECIS;
    }
    if ((entre(p, 122, 125) || P == 2) && N == 8 && A == 10)
        return 31;
    if ((P == 2 && milieu(wp, 2, 2) != "en") || (entre(S, 11, 13) && (s > 89 || entre(s, 33, 50)) && s != 92) ||
        s == 250)
        return INDECIS;
    return etape36c();
}

int Departage::etape36c()
{
    if (w == "un" || w == "une") {
        if (P != 2 && S != 11 && S != 0 && s != 249) {
            lm = true;
            return regler(2);
        }
        return INDECIS;
    }
    int k = i_ + 1;
    while (k < taillemots - 1 && classe(k) == 3)
        ++k;
    int c = classe(k), d = code(k);
    if (c > 14 || entre(c, 4, 10) || entre(d, 51, 89) || d == 92)
        return regler(2);
    return etape36d();
}

int Departage::etape36d()
{
    if (av) {
        if (P == 2 && entre(S, 4, 8))
            return 31;
        if (P != 2 && P != 10) {
            bool offre1213 = offre(i_ + 1, 12) || offre(i_ + 1, 13);
            if (P > 11 || entre(P, 3, 8) || entre(S, 4, 10) || (S > 14 && !offre1213))
                return 31;
            return INDECIS;
        }
    }
    return regler(N);
}

int Departage::etape37()
{
    const bool sansverbe = v == 0 || v > 50;
    const int c = classe(i_);
    if (premierexamen && sansverbe && (c == 9 || c == 10))
        return etape38();
    if (indice && wp != Analyse::auxiliaireetre && wp != Analyse::auxiliaireavoir)
        a_.lecturesessai(i_) += static_cast<char>(30);
    return FIN;
}

int Departage::etape38()
{
    premierexamen = false;
    A = classe(i_);
    const bool forthaut = (commencepar(w, "fort") || commencepar(w, "haut")) && w.size() <= 6;
    if (forthaut)
        motapresforthaut = i_ + 1;
    if (commencepar(wp, "fort") || commencepar(wp, "haut") || (P == 3 && p != 250) ||
        (S == 10 && (forthaut || entre(classe(i_ + 2), 4, 8))))
        return 35;
    return etape32(depuis38);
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
            d.mot(i);
        } catch (const HorsTable&) {
            // A look outside the word tables ends this word's settling.
        }
    }
}

} // namespace tavlin
