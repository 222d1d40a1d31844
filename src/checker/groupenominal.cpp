// The noun group: a determiner and its noun agree in gender ("le maison"
// -> rule 23 on "le", "la chien" -> rule 24) and in number ("les enfant" ->
// rule 11, "un chats" -> rule 7); an adjective or a participle used as one
// agrees with the noun it describes ("des robes brodé" -> rule 26). The
// block also settles the gender of nouns such as "élève" from their
// neighbours and gives back to "le", "la", "les" their determiner reading
// when a noun follows.
#include "checker/accords.h"

namespace tavlin {

using namespace accord;

namespace {

bool determinantpluriel(int c) { return c == 126 || c == 127 || c == 131 || c == 132; }

bool lectures93a98(Analyse& a, int i, int x)
{
    const Texte& l = a.lecturesessai(i);
    for (std::size_t k = 0; k + 1 < l.size(); k += 2)
        if (static_cast<unsigned char>(l[k + 1]) == x)
            return true;
    return false;
}

int nombrelectures(Analyse& a, int i) { return static_cast<int>(a.lecturesessai(i).size() / 2); }

// The last reading's code of word i.
int dernierecode(Analyse& a, int i)
{
    const Texte& l = a.lecturesessai(i);
    if (l.size() < 2)
        return 0;
    const std::size_t n = l.size() / 2 * 2;
    return static_cast<unsigned char>(l[n - 1]);
}

// Gives word i the reading of its readings with code x when it has one.
void choisirlecture(Analyse& a, int i, int x)
{
    const Texte& l = a.lecturesessai(i);
    for (std::size_t k = 0; k + 1 < l.size(); k += 2)
        if (static_cast<unsigned char>(l[k + 1]) == x) {
            changer(a, i, static_cast<unsigned char>(l[k]), x);
            return;
        }
}

// The gender test of the noun block applies to nouns whose feminine and
// masculine are two forms of one word (chien, chienne).
bool testgenre(Analyse& a, int i)
{
    const int m = a.modelemot(i);
    const Texte& l = a.lecturesessai(i);
    return m == 133 || m == 137 || m == 156 || (!l.empty() && static_cast<unsigned char>(l.back()) == 20);
}

int reglegenre(int d, int code)
{
    if ((d == 128 && code == 94) || (d == 126 && code == 96))
        return 5;
    if ((d == 129 && code == 93) || (d == 127 && code == 95))
        return 6;
    return 0;
}

// Settling the code of a noun from its neighbours.
int reglercode(Analyse& a, int i, int D)
{
    const int code = C(a, i);
    if (nombrelectures(a, i) < 2)
        return accepter(a);
    const bool autrenombre = (code == 93 && lectures93a98(a, i, 95)) || (code == 95 && lectures93a98(a, i, 93))
                             || (code == 94 && lectures93a98(a, i, 96)) || (code == 96 && lectures93a98(a, i, 94));
    const bool ouvert = code == 97 || code == 98;
    if (!((code >= 93 && code <= 96 && autrenombre && !(D >= 126 && D <= 132)) || (ouvert && D != 0)))
        return accepter(a);
    int P = 0;
    if (!(D >= 126 && D <= 129)) {
        const int kp = K(a, i - 1);
        if (kp == 9 || kp == 10) {
            P = C(a, i - 1);
        } else {
            int j = i + 1;
            while (j <= a.nombremots && (K(a, j) == 3 || K(a, j) == 2))
                ++j;
            const int kj = K(a, j);
            const int cj = C(a, j);
            if (kj == 9 || kj == 10)
                P = cj;
            else if (kj >= 12 && participe(cj))
                P = forme(cj) + 99;
            else
                return accepter(a);
        }
    }
    const bool plur = determinantpluriel(D);
    const bool sing = D >= 128 && D <= 130;
    auto feminin = [&]() {
        if (D == 129 || (P == 100 && !plur))
            return 94;
        if (D == 127 || (P == 102 && !sing))
            return 96;
        return 0;
    };
    auto masculin = [&]() {
        if (D == 128 || (P == 99 && !plur))
            return 93;
        if (D == 126 || (P == 101 && !sing))
            return 95;
        return 0;
    };
    int nouveau = 0;
    if (code == 94 || code == 96 || ouvert)
        nouveau = feminin();
    if (!nouveau && (code == 93 || code == 95 || ouvert))
        nouveau = masculin();
    if (nouveau && lectures93a98(a, i, nouveau))
        changer(a, i, K(a, i), nouveau);
    else if (nouveau && ouvert)
        changer(a, i, K(a, i), nouveau);
    return accepter(a);
}

// The noun block after its double-subject test (entry 3).
int nomsuite(Analyse& a);

} // namespace

// ---- Nouns ------------------------------------------------------------------------

int examinernom(Analyse& a)
{
    const int i = a.motcourant;
    const int code = C(a, i);
    // A word whose readings the settling rewrote, a code that is no gender
    // and number, or a noun after a clause opener is accepted.
    const Texte& l = a.lecturesessai(i);
    if ((!l.empty() && static_cast<unsigned char>(l.back()) == 40) || code < 93 || code > 98 || C(a, i - 1) == 251)
        return accepter(a);
    // Quantity words and "mille" are not counted nouns.
    if (K(a, i) == 6 || a.motmin(i) == "mille")
        return accepter(a);
    // Rule 76: "Avec Paul Marie vient": a double subject.
    if (K(a, 1) == 1 && K(a, i) == 5 && i <= 5 && K(a, i - 1) == 4
        && (K(a, i + 1) > 11 || C(a, i + 1) == 250)) {
        a.typedoublesujet = 4;
        return signaler(a, 76);
    }
    return nomsuite(a);
}

int groupenominalnom(Analyse& a)
{
    return nomsuite(a);
}

int examinergroupenominal(Analyse& a)
{
    const int k = K(a, a.motcourant);
    if (k >= 4 && k <= 8)
        return examinernom(a);
    if (k == 2)
        return examinerdeterminant(a);
    if (k == 9 || k == 10)
        return examinerparticipeadjectif(a);
    if (k == 0)
        return examinerclassezero(a);
    return accepter(a);
}

namespace {

int nomsuite(Analyse& a)
{
    const int i = a.motcourant;
    int code = C(a, i);
    const int classe = K(a, i);
    // An object pronoun before the noun is its determiner, unless "nous",
    // "vous", "en", "me", "te" or "se" stands before it.
    if (classe != 5 && objet(C(a, i - 1))) {
        const int c2 = C(a, i - 2);
        const bool pronom2 = K(a, i - 2) == 11 && (c2 == 112 || c2 == 113 || (c2 >= 116 && c2 <= 119));
        if (!pronom2)
            changer(a, i - 1, 2, C(a, i - 1) + 6);
    }
    // Rule 28: after a word of the participle class the noun stays singular.
    if (K(a, i - 1) == 9 && pluriel(code))
        return rejeter(a, 28);
    // A proper noun whose last reading is no adjective is accepted.
    if (classe == 5 && dernierecode(a, i) < 99)
        return accepter(a);
    a.numeroregle = 11;

    // The number context.
    enum { aucun, sing, plur } contexte = aucun;
    int D = 0;            // determiner found
    int regle = 0;        // rule 22 when set
    const int cp = C(a, i - 1);
    const int kp = K(a, i - 1);
    auto peutetreadjectif = [&](int j) {
        const Texte& lm = a.lecturesmot(j);
        for (std::size_t k = 0; k + 1 < lm.size(); k += 2)
            if (static_cast<unsigned char>(lm[k]) == 10)
                return true;
        return false;
    };
    if (nominal(kp) && !peutetreadjectif(i - 1)) {
        // A noun after a noun ("deux heures environ") takes no number from
        // it; an adjective read as a noun ("des pommes rouge") does.
        bool adjectif = false;
        const Texte& lm = a.lecturesmot(i);
        for (std::size_t k = 0; k + 1 < lm.size(); k += 2)
            if (static_cast<unsigned char>(lm[k]) == 10)
                adjectif = true;
        if (!adjectif)
            return accepter(a);
        // "sa robe bleu": the adjective reading of its form is checked
        // against the noun, gender included.
        if (classe == 4 && code >= 93 && code <= 98 && (cp >= 93 && cp <= 98)) {
            const Texte& lm2 = a.lecturesmot(i);
            for (std::size_t k = 0; k + 1 < lm2.size(); k += 2)
                if (static_cast<unsigned char>(lm2[k]) == 10 && static_cast<unsigned char>(lm2[k + 1]) == code + 6) {
                    changer(a, i, 10, code + 6);
                    return examinerparticipeadjectif(a);
                }
        }
        contexte = pluriel(cp) ? plur : singulier(cp) ? sing : aucun;
    } else {
        if (classe == 8 && commence(a.motmin(i), "cert") && singulier(code))
            return rejeter(a, 11);
        int adjectifvu = 0; // index of the remembered participle-adjective
        for (int j = i - 1;; --j) {
            if (j < 1)
                break;
            const int k = K(a, j);
            const int c = C(a, j);
            const Texte m = a.motmin(j);
            if (finit(m, "i\xE8me") || finit(m, "i\xE8mes"))
                return accepter(a);
            auto attribut = [&](int S) {
                if (a.modelemot(i) == 133 && dernierecode(a, i - 1) <= 195) {
                    changer(a, i, 10, code + 6);
                    return testattribut(a, 26, OrigineAttribut::attributnom, S);
                }
                return accepter(a);
            };
            if (k == 13 && classe >= 4 && classe <= 6 && K(a, i + 1) != 9 && K(a, i + 1) != 10)
                return attribut(sujetaccord(a));
            if (k == 3 && c < 150)
                continue;
            if (objet(c) && k == 11) {
                changer(a, j, 2, c + 6);
                // read again as a determiner
                ++j;
                continue;
            }
            if (k == 9 || k == 10) {
                adjectifvu = j;
                continue;
            }
            // "la vieille dames": an adjective read as a noun before it.
            if (nominal(k) && j == i - 1 && peutetreadjectif(j)) {
                adjectifvu = j;
                continue;
            }
            if (k == 11 && m != "en")
                return attribut(c);
            // "le 6 juillet": a date; "la trente-cinquième édition".
            // "1,5 litre": a decimal number leaves the number open.
            if (k == 2 && std::isdigit(static_cast<unsigned char>(caractere(m, 1)))
                && ((C(a, j - 1) >= 128 && C(a, j - 1) <= 130) || m.find(',') != Texte::npos))
                return accepter(a);
            if (finit(m, "i\xE8me") || finit(m, "i\xE8mes"))
                return accepter(a);
            if (k == 2 && determinantpluriel(c)) {
                contexte = plur;
                D = c;
                if (testgenre(a, i))
                    if (const int r = reglegenre(c, code))
                        return rejeter(a, r);
                break;
            }
            if (k == 2 && c == 130) {
                contexte = sing;
                D = c;
                break;
            }
            if (k == 2 && (m == "notre" || m == "votre" || m == "leur")) {
                contexte = sing;
                D = 130;
                break;
            }
            if (k == 2 && (c == 128 || c == 129)) {
                contexte = sing;
                D = c;
                // The determiner's own check did not see this noun (it was
                // read as a verb then): the noun is told.
                if (testgenre(a, i) || (j == i - 1 && a.etatgroupenominal.motrendu == i && !marque(a, j)))
                    if (const int r = reglegenre(c, code))
                        return rejeter(a, r);
                break;
            }
            if (m == "en" || c == 249 || m == "de" || m == "d'") {
                // "de belles pommes": de, then an adjective, after a verb.
                if (adjectifvu && adjectifvu - j <= 2) {
                    const int kav = K(a, j - 1);
                    if (kav > 11 || kav == 0)
                        contexte = plur;
                    else
                        contexte = C(a, adjectifvu) % 100 > 0 && (C(a, adjectifvu) == 95 || C(a, adjectifvu) == 96 || C(a, adjectifvu) == 98 || (C(a, adjectifvu) > 100 && C(a, adjectifvu) != 103)) ? plur : sing;
                    break;
                }
                if (classe == 7) {
                    regle = 22;
                    contexte = sing;
                    break;
                }
                // Otherwise no number: "beaucoup de chats" and "peu de pain"
                // both stand, "une boîte de crayons" too.
                break;
            }
            if (k == 12 && !infinitif(c) && c != 52 && a.modelemot(i) == 133) {
                int g = j - 1;
                while (g >= 1 && (K(a, g) == 3 || K(a, g) == 13))
                    --g;
                const int cg = C(a, g);
                if ((K(a, g) == 11 && cg >= 117 && cg <= 119)
                    || ((cg == 112 || cg == 113) && C(a, g - 1) == cg))
                    return attribut(sujetaccord(a));
                return accepter(a);
            }
            if (adjectifvu && !nominal(k)) {
                int ca = C(a, adjectifvu);
                if (ca >= 93 && ca <= 98)
                    ca += 6;
                contexte = ca > 100 && ca != 103 ? plur : sing;
            }
            break;
        }
    }
    // A determiner already marked ("Leur livres" where "leur" is the
    // fault): the pupil is told once.
    for (int j = i - 1; j >= 1 && j >= i - 3; --j)
        if (K(a, j) == 2 && marque(a, j))
            return accepter(a);
    // Agreement in number.
    if (contexte == plur && singulier(code))
        return rejeter(a, 11);
    if (contexte == sing && pluriel(code))
        return rejeter(a, regle ? regle : 7);
    // Adjustments.
    if (classe == 8 && code == 95 && (D == 132 || (K(a, i - 1) == 2 && std::isdigit(static_cast<unsigned char>(caractere(a.motmin(i - 1), 1))))))
        changer(a, i, classe, 93);
    const Texte m = a.motmin(i);
    if (m == "plupart" || (m == "nombre" && K(a, i - 1) == 0)) {
        changer(a, i, classe, 98);
        return accepter(a);
    }
    return reglercode(a, i, D);
}

// ---- Determiners ------------------------------------------------------------------

int determinantsuite(Analyse& a);

} // namespace

int examinerdeterminant(Analyse& a)
{
    const int i = a.motcourant;
    const Texte m = a.motmin(i);
    // Rule 76: "Hier mon chat le chien l'a mordu".
    const bool nombre = !m.empty() && std::isdigit(static_cast<unsigned char>(m[0]));
    if (!commence(m, "d") && !commence(m, "a") && !nombre && i > 3 && i <= 7 && a.personneverbe == 0
        && K(a, 1) < 11 && premiereclasse(a, i - 1) == 4
        && (K(a, i + 1) == 4 || (K(a, i + 1) == 10 && K(a, i + 2) == 4))) {
        a.typedoublesujet = 3;
        return signaler(a, 76);
    }
    return determinantsuite(a);
}

int groupenominaldeterminant(Analyse& a) { return determinantsuite(a); }

namespace {

int determinantsuite(Analyse& a)
{
    const int i = a.motcourant;
    const Texte m = a.motmin(i);
    // "notre", "votre", "leur" are of either gender.
    const int code = (m == "notre" || m == "votre" || m == "leur") && C(a, i) == 128 ? 130 : C(a, i);
    // "du moins", "de moins".
    if (commence(m, "d") && a.motmin(i + 1) == "moins")
        return accepter(a);
    // Rule 62: two determiners in a row.
    {
        const int cp = C(a, i - 1);
        const int cpp = C(a, i - 2);
        const int cs = C(a, i + 1);
        // Numbers written in words ("quatre cents", "deux mille") are no
        // determiners in a row.
        const Texte ms = a.motmin(i + 1);
        const bool nombre = commence(ms, "cent") || commence(ms, "vingt") || commence(ms, "mille") || commence(m, "quatre");
        if (!nombre
            && ((code == 131 && cp == 248 && cpp == 132) || (code == 132 && (cs == 132 || cs == 156)) || (code == 132 && cp == 132)
                || (code == 132 && cp == 248 && cpp != 132)))
            return signaler(a, 62);
    }
    // "les uns", "quelques-unes".
    if (commence(m, "un")) {
        const int cp = C(a, i - 1);
        const int cpp = C(a, i - 2);
        if (cp == 131 || cp == 132 || ((cp == 252 || cp == 248) && (cpp == 131 || cpp == 132))) {
            changer(a, i, 2, 131);
            return accepter(a);
        }
    }
    // A number word between a determiner and a verb stands as a noun ("les
    // deux partent").
    if (code == 132 && K(a, i - 1) == 2) {
        const int ks = K(a, i + 1);
        const int kss = K(a, i + 2);
        if (ks > 11 || C(a, i + 1) == 250 || ((ks == 3 || ks == 11) && kss > 11)) {
            changer(a, i, 4, 98);
            return accepter(a);
        }
    }
    // "l'un", "l'une".
    if (code == 130 && (C(a, i + 1) == 128 || C(a, i + 1) == 129)) {
        changer(a, i + 1, 8, C(a, i + 1) == 128 ? 93 : 94);
        return accepter(a);
    }
    // The noun, up to four words on.
    int n = 0;
    for (int j = i + 1; j <= i + 4 && j <= a.nombremots; ++j) {
        const int k = K(a, j);
        const int c = C(a, j);
        const Texte mj = a.motmin(j);
        if (k == 3 && (c == 251 || c == 252 || c == 177 || c == 178 || c >= 179))
            break;
        if (k == 3 || k == 9 || k == 10)
            continue;
        if (k == 2 && mj.size() < 4 && !commence(mj, "au") && !commence(mj, "du"))
            continue;
        if (nominal(k)) {
            n = j;
            // "cette double vie": a word that may be an adjective, before a
            // noun, leaves the gender to that noun.
            if (nominal(K(a, j + 1))) {
                const Texte& lm = a.lecturesmot(j);
                for (std::size_t q = 0; q + 1 < lm.size(); q += 2)
                    if (static_cast<unsigned char>(lm[q]) == 10)
                        n = j + 1;
            }
        }
        break;
    }
    if (!n)
        return accepter(a);
    if (nombrelectures(a, n) >= 2) {
        // The reading of the determiner's number, of its gender when the noun
        // has one (la tour, le tour), else the masculine one first.
        const bool sing = code >= 128 && code <= 130;
        const int masc = sing ? 93 : 95;
        const int fem = sing ? 94 : 96;
        const bool determinantfeminin = code == 127 || code == 129;
        const bool determinantmasculin = code == 126 || code == 128;
        if (determinantfeminin && lectures93a98(a, n, fem))
            choisirlecture(a, n, fem);
        else if (determinantmasculin && lectures93a98(a, n, masc))
            choisirlecture(a, n, masc);
        else if (lectures93a98(a, n, masc))
            choisirlecture(a, n, masc);
        else if (lectures93a98(a, n, fem))
            choisirlecture(a, n, fem);
    }
    // Gender.
    const int cn = C(a, n);
    if ((code == 126 || code == 128) && (cn == 94 || cn == 96))
        return signaler(a, 23);
    if ((code == 127 || code == 129) && (cn == 93 || cn == 95))
        return signaler(a, 24);
    if (code == 128 && cn == 97)
        changer(a, n, K(a, n), 93);
    else if (code == 129 && cn == 97)
        changer(a, n, K(a, n), 94);
    else if (code == 126 && cn == 98)
        changer(a, n, K(a, n), 95);
    else if (code == 127 && cn == 98)
        changer(a, n, K(a, n), 96);
    return accepter(a);
}

} // namespace

// ---- Participle-adjectives ------------------------------------------------------------

int examinerparticipeadjectif(Analyse& a)
{
    const int i = a.motcourant;
    const int code = C(a, i);
    const Texte m = a.motmin(i);
    if (code < 99 || code > 104)
        return accepter(a);
    // "tout" and its forms belong to the special words; ordinals such as
    // "trente-cinquième" are left alone.
    if (commence(m, "tout") || finit(m, "i\xE8me") || finit(m, "i\xE8mes"))
        return accepter(a);
    const int ks = K(a, i + 1);
    const int cs = C(a, i + 1);
    // Rule 68: "neufs" to count.
    if (m == "neufs" && ks >= 4 && ks <= 10)
        return signaler(a, 68);
    a.numeroregle = 26;
    // After a determiner, before a verb: a noun ("les petits jouent").
    if (K(a, i - 1) == 2 && ((ks >= 9 && ks <= 13) || ks < 4)) {
        changer(a, i, 4, code - 6);
        return accepter(a);
    }
    // An attribute placed first ("Contents, les enfants partent").
    if (!(ks >= 4 && ks <= 10)) {
        int j = i - 1;
        while (j >= 1 && K(a, j) == 3)
            --j;
        if (j < 1 || K(a, j) == 0)
            return testattribut(a, 26, OrigineAttribut::adjectif, 0);
    }
    // "fort" and "haut" used as adverbs.
    if (commence(m, "fort")) {
        const int c1 = premiereclasse(a, i + 1);
        if (participe(cs) || (ks == 3 && cs < 200) || c1 == 10 || cs == 183) {
            if (code == 99 || m == "fort") {
                changer(a, i, 3, 105);
                return accepter(a);
            }
            return signaler(a, 27);
        }
    }
    if (commence(m, "haut")) {
        const int c1 = premiereclasse(a, i + 1);
        if (c1 == 10 || participe(cs)) {
            if (code == 99 || m == "haut") {
                changer(a, i, 3, 105);
                return accepter(a);
            }
            return signaler(a, 87);
        }
    }

    // An adjective after a comma ("je m'éveille, affolé") may describe a
    // subject far before it: it is left alone.
    if (a.motmin(i - 1) == ",")
        return accepter(a);
    // The noun it qualifies.
    int attendu = 0;
    int W = 0;
    const int kp = K(a, i - 1);
    const int cp = C(a, i - 1);
    auto codeW = [&](int w) {
        int c = C(a, w);
        if (nombrelectures(a, w) >= 2) {
            if (lectures93a98(a, w, 93) && lectures93a98(a, w, 94))
                c = 97;
            else if (lectures93a98(a, w, 95) && lectures93a98(a, w, 96))
                c = 98;
        }
        // "le chat et la chatte noirs": two nouns joined by "et".
        if (w >= 5 && C(a, w - 2) == 252 && K(a, w - 1) == 2 && nominal(K(a, w - 3))
            && K(a, w - 4) == 2) {
            const int autre = C(a, w - 3);
            if (autre == 93 || autre == 95 || c == 93 || c == 95)
                return 95;
            return c > 96 ? 98 : 96;
        }
        return c;
    };
    bool chercherdepuis = false;
    int depart = i;
    if ((kp == 9 || kp == 10) && (K(a, i - 2) == 4 || K(a, i - 2) == 6) && ks == 5) {
        W = i - 2;
    } else if (kp == 9 || kp == 10) {
        const int k2 = K(a, i - 2);
        if (nominal(k2)) {
            chercherdepuis = true;
            depart = i - 1;
        } else if (k2 == 13) {
            attendu = sujetaccord(a) ? sujetaccord(a) : 93;
        } else {
            attendu = cp - 6;
        }
    } else if (cp == 179 || cp == 181 || cp == 251 || cp == 252) {
        const int kav = K(a, i - 2);
        const int cav = C(a, i - 2);
        if (kav == 9 || kav == 10)
            attendu = cav - 6;
        else if (kav >= 12 && participe(cav))
            attendu = forme(cav) + 93;
        else if (cp == 251) {
            chercherdepuis = true;
            depart = i - 1;
        } else
            return accepter(a);
    } else {
        chercherdepuis = true;
    }
    if (chercherdepuis) {
        for (int j = depart - 1; j >= 1; --j) {
            const int k = K(a, j);
            const int c = C(a, j);
            if (k == 3 && (c == 251 || c == 177 || c == 178))
                return accepter(a);
            // "se disant poursuivis", "le trop petit".
            if (c == 52 || k == 6)
                return accepter(a);
            if (k == 3 && c != 252)
                continue;
            if (k == 9 || k == 10 || (k >= 12 && participe(c)))
                continue;
            if (c == 252 && (K(a, j - 1) == 4 || K(a, j - 1) == 6)) {
                changer(a, i, 4, code - 6);
                return accepter(a);
            }
            if (k == 11 && objet(c)) {
                changer(a, j, 2, c + 6);
                ++j;
                continue;
            }
            if (k == 2) {
                const int k1 = K(a, j + 1);
                const int k2 = K(a, j + 2);
                if ((k1 > 8 && !(k2 >= 4 && k2 <= 7)) || C(a, j + 1) == 250) {
                    changer(a, i, 4, code - 6);
                    return examinernom(a);
                }
                if ((code == 99 && c == 128) || (code == 100 && c == 129) || (code == 101 && c == 126) || (code == 102 && c == 127))
                    return accepter(a);
                break;
            }
            if (nominal(k)) {
                W = j;
                break;
            }
            if (k == 11) {
                attendu = c;
                break;
            }
            if (k == 13) {
                attendu = sujetaccord(a) ? sujetaccord(a) : 93;
                break;
            }
            // "elle a froid": no attribute after "avoir".
            // Only the verbs that link a subject and its adjective
            // ("elle semble fatiguée", "il devient grand"); "ils courent
            // vite" holds an adverb.
            const Texte mv = a.motmin(j);
            const bool copule = commence(mv, "sembl") || commence(mv, "para") || commence(mv, "devien")
                                || commence(mv, "deven") || commence(mv, "devin") || commence(mv, "rest")
                                || commence(mv, "demeur");
            if (k == 12 && c != 92 && !(c >= 45 && c <= 50) && copule) {
                int g = j - 1;
                while (g >= 1 && (K(a, g) == 3 || C(a, g) == 250))
                    --g;
                int cg = C(a, g);
                // "je me croirais fou": the reflexive stands for the subject.
                if (K(a, g) == 11 && cg >= 117 && cg <= 119) {
                    int h = g - 1;
                    while (h >= 1 && (K(a, h) == 3 || C(a, h) == 250))
                        --h;
                    cg = K(a, h) == 11 ? C(a, h) : (a.accordsujet ? a.accordsujet : 0);
                    if (!cg)
                        return accepter(a);
                }
                if (cg == 154)
                    cg = a.accordsujet;
                if (a.motmin(g) == "qui")
                    return accepter(a);
                if ((K(a, g) == 11 || (nominal(K(a, g)) && cg == a.accordsujet)) && ((cg >= 93 && cg <= 98) || (cg >= 107 && cg <= 121 && cg != 116) || cg == 135 || cg == 169 || cg == 170)) {
                    attendu = cg;
                    break;
                }
                if (K(a, g) == 13) {
                    attendu = sujetaccord(a) ? sujetaccord(a) : 93;
                    break;
                }
            }
            break;
        }
    }
    if (W) {
        // A noun already marked ("les chat noirs"): the pupil is told once.
        if (marque(a, W))
            return accepter(a);
        attendu = codeW(W);
    }
    // Nothing on the left: the noun after it, when a determiner stands
    // before the adjective ("une belle maison"; "j'ai grand peur" is left).
    if (!attendu) {
        int g = i - 1;
        while (g >= 1 && (K(a, g) == 3 || K(a, g) == 9 || K(a, g) == 10) && C(a, g) != 251)
            --g;
        if (K(a, g) != 2)
            return accepter(a);
        for (int j = i + 1; j <= a.nombremots; ++j) {
            const int k = K(a, j);
            const int c = C(a, j);
            if (k == 3 || k == 9 || k == 10)
                continue;
            if (nominal(k)) {
                attendu = codeW(j);
                // "les grandes maison": the adjective follows its
                // determiner's number; the noun gets its own mark.
                int g = i - 1;
                while (g >= 1 && (K(a, g) == 3 || K(a, g) == 9 || K(a, g) == 10))
                    --g;
                const int D = K(a, g) == 2 ? C(a, g) : 0;
                if (determinantpluriel(D) && singulier(attendu))
                    attendu = attendu == 97 ? 98 : attendu + 2;
                else if (D >= 128 && D <= 130 && pluriel(attendu))
                    attendu = attendu == 98 ? 97 : attendu - 2;
                break;
            }
            if (k >= 12 && c >= 53 && c <= 87) {
                changer(a, j, 4, forme(c) + 93);
                return accepter(a);
            }
            return accepter(a);
        }
        if (!attendu)
            return accepter(a);
    }
    // The adjective agrees with the gender and number expected.
    if (attributaccorde(code, attendu))
        return accepter(a);
    return rejeter(a, 26);
}

// ---- Class 0 words with a gender-number code ----------------------------------------------

int examinerclassezero(Analyse& a)
{
    const int i = a.motcourant;
    const int code = C(a, i);
    const Texte m = a.motmin(i);
    if (code < 93 || code > 98)
        return accepter(a);
    a.antecedentque = 0;
    const int ks = K(a, i + 1);
    const int cs = C(a, i + 1);
    if (finit(m, "n") && (ks == 9 || ks == 10 || (ks >= 12 && participe(cs)))) {
        changer(a, i, 3, code);
        return accepter(a);
    }
    if (!finit(m, "l") && !finit(m, "s") && !finit(m, "e"))
        return accepter(a);
    auto nom = [&](void) {
        changer(a, i, 4, code);
        if (i == 1 && !a.lecturesessai(1).empty())
            a.lecturesessai(1)[0] = static_cast<char>(4);
        return accepter(a);
    };
    if (K(a, i - 1) == 1 || (ks < 12 && cs != 154 && cs != 250)) {
        a.numeroregle = 26;
        if (ks == 1) {
            for (int j = i + 2; j <= a.nombremots; ++j) {
                const int k = K(a, j);
                if (k == 2 || (k == 3 && C(a, j) != 251) || k == 9 || k == 10)
                    continue;
                if (k >= 3 && k <= 8) {
                    const int c = C(a, j);
                    const bool masc = code == 93 || code == 95;
                    const bool fem = code == 94 || code == 96;
                    if ((masc && (c == 94 || c == 96)) || (fem && (c == 93 || c == 95)))
                        return signaler(a, 26);
                }
                break;
            }
            return nom();
        }
        for (int j = i - 1; j >= 1; --j) {
            const int k = K(a, j);
            if (k == 9 || k == 10 || (k == 3 && C(a, j) != 251) || k == 1)
                continue;
            if (nominal(k) || k == 11) {
                const int c = C(a, j);
                if (C(a, j - 1) != 249 || c == code) {
                    changer(a, i, 10, code + 6);
                    if (K(a, i - 1) != 1)
                        a.antecedentque = c;
                    const int garde = a.verbesuivant;
                    a.verbesuivant = 0;
                    chercherverbe(a);
                    if (a.verbesuivant) {
                        a.verbequi = a.verbesuivant;
                        a.antecedentqui = c;
                    } else {
                        a.verbesuivant = garde;
                    }
                    if (attributaccorde(code + 6, c))
                        return accepter(a);
                    return signaler(a, 26);
                }
            }
            break;
        }
    }
    return nom();
}

} // namespace tavlin
