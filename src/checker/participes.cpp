// Past participles and attributes: after "être" a participle agrees with
// the subject ("elle est parti" -> rule 9), after "avoir" with a direct
// object placed before it ("j'ai mangés" -> rule 8), in a pronominal verb as
// the object is placed ("elle s'est lavé" -> rule 10 or 85); "fait" before
// an infinitive stays as it is (rule 86); a participle cannot stand for a
// conjugated verb or an infinitive ("il mangé" -> rule 3); "excepté" and its
// kin before a noun do not change (rule 25). The attribute test checks an
// adjective against the subject it describes ("ma mère est content" -> 26).
#include "checker/accords.h"

namespace tavlin {

using namespace accord;

namespace {

// Does the expected gender-number E agree with participle form f?
bool participeaccorde(int f, int E)
{
    switch (f) {
    case 0: return E == 93 || E == 97 || E == 107 || E == 108 || E == 109 || E == 120;
    case 1: return E == 94 || E == 97 || E == 107 || E == 108 || E == 110 || E == 169;
    case 2: return E == 95 || E == 98 || E == 112 || E == 113 || E == 114 || E == 121;
    default: return E == 96 || E == 98 || E == 112 || E == 113 || E == 115;
    }
}

bool groupe(int c, int bas, int haut) { return c >= bas && c <= haut; }
bool invariablesaccord(int c) { return groupe(c, 65, 68) || groupe(c, 85, 88); }

int adjectif(Analyse& a, int i);

// Conjugated forms of the verbs that pupils follow with an infinitive.
bool prendinfinitif(const Texte& m)
{
    static const char* const formes[] = {
        "vais", "vas", "va", "allons", "allez", "vont",
        "veux", "veut", "voulons", "voulez", "veulent",
        "peux", "peut", "pouvons", "pouvez", "peuvent",
        "dois", "doit", "devons", "devez", "doivent",
        "sais", "sait", "savons", "savez", "savent", "faut",
        "aime", "aimes", "aimons", "aimez", "aiment",
        "adore", "adores", "adorons", "adorez", "adorent",
        "pr\xE9" "f\xE8re", "pr\xE9" "f\xE8res", "pr\xE9" "f\xE9rons", "pr\xE9" "f\xE9rez", "pr\xE9" "f\xE8rent",
        "ose", "oses", "osons", "osez", "osent",
        "viens", "vient", "venons", "venez", "viennent",
    };
    for (const char* f : formes)
        if (m == f)
            return true;
    return false;
}
int testregle3(Analyse& a, int i, int W, int V, int codeW);

// Agreement of the participle with the expected gender-number E.
int accordparticipe(Analyse& a, int i, int E, int regle)
{
    const int c = C(a, i);
    const int f = forme(c);
    a.formeverbale = 11 + f;
    if (participeaccorde(f, E) || E == 113)
        return accepter(a);
    const Texte& l = a.lecturesessai(i);
    for (std::size_t k = 0; k + 1 < l.size(); k += 2) {
        const int cl = static_cast<unsigned char>(l[k]);
        const int co = static_cast<unsigned char>(l[k + 1]);
        if (cl >= 12 && participe(co) && co != c)
            return rejeter(a, regle);
    }
    return signaler(a, regle);
}

// A word after the participle, past invariable words.
int apresinvariables(Analyse& a, int i)
{
    int j = i + 1;
    while (j <= a.nombremots && K(a, j) == 3 && C(a, j) != 251)
        ++j;
    return j;
}

// A direct object after the participle ("elle s'est lavé les mains").
bool objetapres(Analyse& a, int i)
{
    const int c = C(a, i);
    const int j = apresinvariables(a, i);
    const int k = K(a, j);
    const Texte m = a.motmin(j);
    if (k == 9 || k == 10)
        return false;
    if (k == 2 && m != "aux" && m != "au" && m != "du")
        return true;
    if (objet(C(a, j)))
        return true;
    if ((groupe(c, 61, 68) || c > 81) && ((k == 0 && j <= a.nombremots) || C(a, j) == 249))
        return true;
    return false;
}

// The antecedent of "te", "l'" or "les" before "avoir".
int antecedentobjet(Analyse& a, int i, int pronom)
{
    const bool pluriel = pronom == 125;
    auto retenu = [&](int code) {
        const bool pl = accord::pluriel(code);
        if (pl == pluriel)
            return code;
        return pluriel ? 98 : 97;
    };
    auto groupeprepose = [&](int j) {
        int g = j - 1;
        while (g >= 1 && (K(a, g) == 2 || K(a, g) == 9 || K(a, g) == 10)) {
            const Texte m = a.motmin(g);
            if (m == "au" || m == "aux")
                return true;
            --g;
        }
        return g >= 1 && K(a, g) == 1;
    };
    const int sujet = a.indexsujet;
    const bool qui = sujet >= 1 && a.motmin(sujet) == "qui";
    if (sujet >= 1 && !qui) {
        for (int j = sujet - 1; j >= 1; --j) {
            const int k = K(a, j);
            if (k == 3 || k == 9 || k == 10 || participe(C(a, j)) || a.motmin(j) == ",")
                continue;
            if (nominal(k)) {
                if (groupeprepose(j))
                    break;
                int n = 0, ind = j, sens = -1, tete = 0;
                sujetsjoints(a, n, ind, sens, tete);
                if (n == 1 && a.sujettrouve)
                    return retenu(a.sujettrouve);
                int ind2 = j, t = j, absent = 1;
                noyaunominal(a, ind2, t, absent);
                return retenu(absent == 0 ? a.coderesolu : C(a, j));
            }
            break;
        }
    }
    for (int j = i + 1; j <= a.nombremots; ++j) {
        const int k = K(a, j);
        const int c = C(a, j);
        if (k == 3 || k == 9 || k == 10 || (k == 2 && c != 163 && c != 164))
            continue;
        if (nominal(k) && !groupeprepose(j))
            return retenu(c);
        break;
    }
    return pluriel ? 98 : 97;
}

// After "être".
int apresetre(Analyse& a, int i, int aux, bool auxinfinitif)
{
    const int c = C(a, i);
    int regle = 9;
    int g = aux - 1;
    while (g >= 1 && K(a, g) == 3 && C(a, g) < 250)
        --g;
    const int r = g >= 1 ? C(a, g) : 0;
    bool reflechi = false;
    const int pv = a.personneverbe;
    if ((r == 117 && pv == 1) || (r == 118 && pv == 2) || (r == 119 && (pv == 3 || pv == 6)))
        reflechi = true;
    if ((r == 112 && pv == 4) || (r == 113 && pv == 5)) {
        int h = g - 1;
        if (C(a, h) == 250)
            --h;
        reflechi = C(a, h) == r;
    }
    if (reflechi && !auxinfinitif) {
        regle = 10;
        if (invariablesaccord(c))
            return accordparticipe(a, i, 93, regle);
        bool parlesujet = false;
        if (groupe(c, 53, 56) || groupe(c, 73, 76)) {
            regle = 85;
            parlesujet = true;
        } else if (a.antecedentque > 92) {
            int que = 0;
            for (int h = i - 1; h >= 1; --h)
                if (C(a, h) == 178) {
                    que = h;
                    break;
                }
            int conj = 0;
            for (int h = que + 1; que && h < i; ++h)
                if (C(a, h) < 51)
                    ++conj;
            if (que && conj <= 1)
                return accordparticipe(a, i, a.antecedentque, regle);
            parlesujet = true;
        } else {
            const int j = apresinvariables(a, i);
            if (infinitif(C(a, j)) && forme(c) == 0)
                return accepter(a);
            const int kj = K(a, i + 1);
            if (commence(a.motmin(i), "fait") && kj != 9 && kj != 10 && !participe(C(a, i + 1)))
                return accordparticipe(a, i, 93, regle);
            parlesujet = true;
        }
        if (parlesujet) {
            if (a.accordsujet == 0)
                goto sanssujet;
            if (objetapres(a, i))
                return accordparticipe(a, i, 93, regle);
            return accordparticipe(a, i, sujetaccord(a), regle);
        }
    }
    if (a.accordsujet != 0)
        return accordparticipe(a, i, sujetaccord(a), regle);
sanssujet:
    changer(a, i, 10, (c - 1) % 4 + 99);
    return testattribut(a, regle, OrigineAttribut::participe, 0);
}

// After "avoir".
int apresavoir(Analyse& a, int i, int aux)
{
    const int c = C(a, i);
    const int regle = 8;
    if (invariablesaccord(c))
        return accordparticipe(a, i, 93, regle);
    const int j = apresinvariables(a, i);
    if (C(a, j) == 51 || (C(a, j) == 92 && forme(c) == 0))
        return accepter(a);
    if (a.antecedentque > 92) {
        const int q = a.antecedentque;
        const bool lisible = (q >= 93 && q <= 98) || (q >= 107 && q <= 121);
        return accordparticipe(a, i, lisible ? q : 93, regle);
    }
    if (c < 81 && !groupe(c, 61, 64)) {
        if (aux < 3)
            return accordparticipe(a, i, 93, regle);
        const int avant = aux - 1;
        const int k = K(a, avant);
        const int r = C(a, avant);
        if (k != 11 || groupe(r, 107, 110) || r == 114 || r == 115 || r == 122 || r == 108 + a.personneverbe)
            return accordparticipe(a, i, 93, regle);
        if (r == 117)
            return accordparticipe(a, i, 97, regle);
        if (r == 123)
            return accordparticipe(a, i, 94, regle);
        if (r == 118 || r == 124 || r == 125)
            return accordparticipe(a, i, antecedentobjet(a, i, r), regle);
        if (r == 113)
            return accordparticipe(a, i, 113, regle);
        const int E = r == 112 ? 98 : 93;
        return accordparticipe(a, i, objetapres(a, i) ? 93 : E, regle);
    }
    return accordparticipe(a, i, 93, regle);
}

// No auxiliary.
int sansauxiliaire(Analyse& a, int i)
{
    const int c = C(a, i);
    {
        const int c2 = C(a, i - 2);
        const bool pronom2 = K(a, i - 2) == 11 && (c2 == 112 || c2 == 113 || groupe(c2, 116, 119));
        if (!pronom2 && objet(C(a, i - 1)))
            changer(a, i - 1, 2, C(a, i - 1) + 6);
    }
    auto nom = [&](void) {
        changer(a, i, 4, forme(c) + 93);
        return examinernom(a);
    };
    for (int j = i - 1;; --j) {
        if (j < 1) {
            const Texte m = a.motmin(i);
            const int L = static_cast<int>(m.size());
            const int debut = std::abs(L - 3) + 1;
            if (position(debut, m, "i") == 0 || C(a, i + 1) == 251)
                return adjectif(a, i);
            return accepter(a);
        }
        const int k = K(a, j);
        const int cj = C(a, j);
        if (cj == 179 || cj == 181 || cj == 251 || cj == 252) {
            const int kav = K(a, j - 1);
            if (kav == 9 || kav == 10)
                return adjectif(a, i);
            for (int v = j - 1; v >= 1; --v)
                if (K(a, v) > 11) {
                    const int cv = C(a, v);
                    return testregle3(a, i, v, v - 1, infinitif(cv) ? cv : 0);
                }
            return adjectif(a, i);
        }
        if (k == 3 || k == 11)
            continue;
        if (nominal(k) || k == 13)
            return adjectif(a, i);
        if (cj == 249) {
            const int kav = K(a, j - 1);
            if ((c > 69 && j <= 2) || kav == 6 || (forme(c) != 1 && (kav == 4 || kav == 7)))
                return nom();
            return testregle3(a, i, j, j - 1, cj);
        }
        if (k == 2) {
            if (cj == 180 || cj == 140 || cj == 151)
                changer(a, j, 2, 131);
            return nom();
        }
        if (k == 10) {
            if (nominal(K(a, j - 1)))
                return adjectif(a, i);
            return nom();
        }
        return testregle3(a, i, j, j - 1, cj);
    }
}

// Rule 3: a participle where an infinitive or a conjugated form is needed.
int testregle3(Analyse& a, int i, int W, int V, int codeW)
{
    const int c = C(a, i);
    // The word before already marked ("il à mangé"): told once, there.
    if (W >= 1 && marque(a, W))
        return accepter(a);
    // After a comma the participle describes someone ("je rouvris les
    // yeux, réveillé par..."); after a form of "avoir" the lexicon does
    // not hold ("j'eusse pu") it is left alone.
    if (a.motmin(i - 1) == "," )
        return adjectif(a, i);
    if (commence(a.motmin(W), "eu") || commence(a.motmin(W), "e\xFB"))
        return accepter(a);
    for (int j = W + 1; j < i; ++j)
        if (marque(a, j))
            return accepter(a); // an unknown word between: nothing is sure

    if (groupe(c, 53, 72)) {
        const int kW = K(a, W);
        const int kV = V >= 0 ? K(a, V) : 0;
        const bool verbeV = kV == 12 || kV == 13 || (V >= 0 && a.motmin(V) == "pas");
        const bool verbeW = kW == 12 || kW == 13;
        // A conjugated verb before the participle wants an infinitive only
        // when it is one that takes one ("il va mangé", "je veux mangé");
        // "je rentre désolé", "elle reste assise" hold an adjective.
        const bool verbemodal = groupe(codeW, 33, 38) && kW == 12 && prendinfinitif(a.motmin(W));
        const bool pronomsujet = kW == 11 && groupe(C(a, W), 107, 115);
        if ((verbeV && verbeW && verbemodal) || pronomsujet || verbemodal || codeW == 51 || codeW == 92 || codeW == 52
            || (kW < 3 && codeW != 177 && a.motmin(W) != "qui"))
            return rejeter(a, 3);
    }
    return adjectif(a, i);
}

// The participle used as an adjective.
int adjectif(Analyse& a, int i)
{
    const int c = C(a, i);
    const int f = forme(c);
    const int codeadj = f + 99;
    const Texte m = a.motmin(i);
    int coupe = f == 1 || f == 2 ? 1 : f == 3 ? 2 : 0;
    const Texte tige = gauche(m, static_cast<int>(m.size()) - coupe);
    if (tige == "entendu" || tige == "except\xE9" || tige == "suppos\xE9" || tige == "pass\xE9") {
        const bool apresverbe = K(a, i - 1) == 3 && K(a, i - 2) > 11;
        if (!apresverbe) {
            const int ks = K(a, i + 1);
            const int cs = C(a, i + 1);
            if (a.motmin(i - 1) == "bien" || cs == 178 || ks == 11 || ks == 2 || ks == 10 || ks == 9 || objet(cs)) {
                if (f == 0) {
                    changer(a, i, 1, 105);
                    return accepter(a);
                }
                // Reported as rule 25 ("vu", "excepté" do not change): the
                // statement of rule 88 is the capital of a people's
                // adjective, which the checking pass raises.
                changer(a, i, 10, codeadj);
                return signaler(a, 25);
            }
        }
    }
    changer(a, i, 10, codeadj);
    return examinerparticipeadjectif(a);
}

} // namespace

// ---- The participle block ---------------------------------------------------------

int examinerparticipe(Analyse& a)
{
    const int i = a.motcourant;
    const int c = C(a, i);
    if (c > 88)
        return accepter(a);
    {
        // A participle reading that cannot stand here gives way to the
        // word's other readings; a word that is only a participle goes on,
        // so that "il mangé" is told what form it needs (rule 3).
        const Texte& l = a.lecturesessai(i);
        if (!l.empty() && static_cast<unsigned char>(l.back()) == 30) {
            bool autre = false;
            for (std::size_t k = 0; k + 1 < l.size(); k += 2)
                if (!participe(static_cast<unsigned char>(l[k + 1])))
                    autre = true;
            if (autre)
                return rejeter(a, 2);
        }
    }
    if (commence(a.motmin(i), "fait") && infinitif(C(a, i + 1)))
        return accordparticipe(a, i, 93, 86);
    // After a determiner, or an adjective after its determiner ("la petite
    // cité"), the participle is a noun.
    auto adjectifpossible = [&](int j) {
        const Texte& l = a.lecturesmot(j);
        for (std::size_t k = 0; k + 1 < l.size(); k += 2)
            if (static_cast<unsigned char>(l[k]) == 10)
                return true;
        return K(a, j) == 9 || K(a, j) == 10;
    };
    if (K(a, i - 1) == 2 || (K(a, i - 1) >= 4 && K(a, i - 1) <= 10 && K(a, i - 2) == 2 && adjectifpossible(i - 1))) {
        changer(a, i, 4, forme(c) + 93);
        return examinernom(a);
    }

    // What stands before.
    {
        int j = i - 1;
        bool passe = false;
        while (j >= 1 && ((K(a, j) == 3 && C(a, j) != 251) || K(a, j) == 6 || (passe && K(a, j) == 2))) {
            passe = true;
            --j;
        }
        if (j < 1 || nominal(K(a, j)))
            return adjectif(a, i);
        if (K(a, j) == 11 && groupe(c, 53, 68) && C(a, j - 1) != 248)
            return testregle3(a, i, j, i - 1, C(a, j));
    }

    // Looking for the auxiliary.
    for (int j = i - 1;; --j) {
        if (j < 1)
            return sansauxiliaire(a, i);
        const int k = K(a, j);
        const int cj = C(a, j);
        const Texte m = a.motmin(j);
        if ((k == 3 && groupe(cj, 179, 182)) || cj == 251 || cj == 252 || k == 1)
            return sansauxiliaire(a, i);
        if (k == 3 || k == 6)
            continue;
        if (k == 11 && (cj <= 106 || cj > 115))
            continue;
        if (k == 11 && groupe(cj, 107, 115) && C(a, j - 1) == 248)
            continue;
        if (m == "\xEAtre" && C(a, j - 1) == 248 && a.motmin(j - 2) == "peut")
            continue;
        if ((groupe(cj, 39, 44) && k >= 12) || m == "\xEAtre" || m == "etre" || (k == 13 && cj == 45))
            return apresetre(a, i, j, m == "\xEAtre" || m == "etre" || (k == 13 && cj == 45));
        if ((groupe(cj, 45, 50) && k >= 12) || m == "avoir" || m == "ayant") {
            a.numeroregle = 8;
            return apresavoir(a, i, j);
        }
        return sansauxiliaire(a, i);
    }
}

// ---- The attribute test -------------------------------------------------------------

bool attributaccorde(int code, int S)
{
    // "vous" may be one person spoken to politely: any form goes.
    if (code - S == 6 || S == 113)
        return true;
    switch (code) {
    case 103: return S == 93 || S == 94 || (S >= 107 && S <= 110) || (S >= 117 && S <= 124 && S != 121);
    case 104: return S == 95 || S == 96 || (S >= 112 && S <= 115) || S == 121 || S == 125;
    case 99: return S == 97 || (S >= 107 && S <= 109) || S == 120 || S == 122 || S == 124;
    case 100: return S == 97 || S == 107 || S == 108 || S == 110 || S == 123 || S == 124;
    case 101: return S == 98 || (S >= 112 && S <= 114) || S == 121 || S == 125;
    case 102: return S == 98 || S == 112 || S == 113 || S == 115 || S == 125;
    default: return false;
    }
}

int testattribut(Analyse& a, int regle, OrigineAttribut origine, int sujet)
{
    const int i = a.motcourant;
    const int code = C(a, i);
    int S = 93;
    if (sujet != 0) {
        S = sujet;
    } else if (i == 1 && C(a, 2) == 178) {
        S = 93;
    } else if (commence(a.motmin(i), "vu") || commence(a.motmin(i), "ex") || commence(a.motmin(i), "ci")) {
        regle = 25;
        S = 93;
    } else {
        int dernier251 = 0;
        bool trouve = false;
        for (int j = i + 1; j <= a.nombremots; ++j) {
            const int k = K(a, j);
            const int c = C(a, j);
            const Texte m = a.motmin(j);
            if (c == 251)
                dernier251 = j;
            if (k == 11 && c >= 107 && c <= 115 && m != "moi" && m != "toi") {
                S = c;
                trouve = true;
                break;
            }
            if (k > 11 && (c <= 50 || c > 132 || c == 90 || c == 91)) {
                if (dernier251) {
                    for (int g = dernier251 + 1; g < j; ++g) {
                        const int kg = K(a, g);
                        if (kg == 2 || kg == 9 || kg == 10)
                            continue;
                        if (nominal(kg)) {
                            S = C(a, g);
                            trouve = true;
                        }
                        break;
                    }
                }
                if (!trouve) {
                    for (int g = j - 1; g > i; --g) {
                        if (nominal(K(a, g))) {
                            int n = 0, ind = g, sens = -1, tete = 0;
                            sujetsjoints(a, n, ind, sens, tete);
                            if (n == 1 && a.sujettrouve) {
                                S = a.sujettrouve;
                            } else {
                                int ind2 = g, t = g, absent = 1;
                                noyaunominal(a, ind2, t, absent);
                                S = absent == 0 ? a.coderesolu : C(a, g);
                            }
                            trouve = true;
                            break;
                        }
                    }
                }
                break;
            }
        }
        if (!trouve)
            return accepter(a);
    }
    bool accorde = attributaccorde(code, S);
    if (!accorde && K(a, i) <= 8 && a.modelemot(i) != 133) {
        if ((code == 101 || code == 102) && (S == 95 || S == 96 || (S >= 112 && S <= 115) || S == 121 || S == 125))
            accorde = true;
        if (code < 101 && (S == 93 || (S >= 107 && S <= 110) || (S >= 117 && S <= 124 && S != 121)))
            accorde = true;
    }
    if (accorde)
        return accepter(a);
    if (origine == OrigineAttribut::adjectif && regle != 25)
        return rejeter(a, 26);
    a.dernierrelu = i;
    a.classerelue = K(a, i);
    return signaler(a, regle);
}

} // namespace tavlin
