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

// Word k has readings of both numbers ("gros", "vieux", "heureux").
bool deuxnombres(Analyse& a, int k)
{
    bool sing = false, plur = false;
    const Texte l = lecturesdumot(a, k);
    for (std::size_t q = 0; q + 1 < l.size(); q += 2) {
        int co = static_cast<unsigned char>(l[q + 1]);
        if (estgenrenombreadjectif(co))
            co -= code::decalageadjectif;
        sing = sing || singulier(co);
        plur = plur || pluriel(co);
    }
    return sing && plur;
}
bool determinantpluriel(int c) { return c == code::detmp || c == code::detfp || c == code::detpl || c == code::nombre; }

// Word i has a reading of code x.
bool alecturecode(Analyse& a, int i, int x)
{
    const Texte& l = a.lecturesessai(i);
    for (std::size_t k = 0; k + 1 < l.size(); k += 2)
        if (static_cast<unsigned char>(l[k + 1]) == x)
            return true;
    return false;
}

// Word i, inside the sentence, is written with a capital: a name.
bool majusculeinterieure(Analyse& a, int i) { return i >= 2 && ecritavecmajuscule(a, i); }

// "du", "des", "au", "aux": a preposition and an article in one word.
bool estcontraction(const Texte& m) { return m == "du" || m == "des" || m == "au" || m == "aux"; }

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
    // Inflection models 133, 137 and 156 of the lexicon, or readings the settling rebuilt.
    return m == 133 || m == 137 || m == 156 ||
           (!l.empty() && static_cast<unsigned char>(l.back()) == repere::reconstruite);
}

int reglegenre(int d, int code)
{
    if ((d == code::detms && code == code::fs) || (d == code::detmp && code == code::fp))
        return regle::nommasculin;
    if ((d == code::detfs && code == code::ms) || (d == code::detfp && code == code::mp))
        return regle::nomfeminin;
    return 0;
}

// Settling the code of a noun from its neighbours.
int reglercode(Analyse& a, int i, int D)
{
    const int code = C(a, i);
    if (nombrelectures(a, i) < 2)
        return accepter(a);
    const bool autrenombre = (code == code::ms && alecturecode(a, i, code::mp)) ||
                             (code == code::mp && alecturecode(a, i, code::ms)) ||
                             (code == code::fs && alecturecode(a, i, code::fp)) ||
                             (code == code::fp && alecturecode(a, i, code::fs));
    const bool ouvert = code == code::sg || code == code::pl;
    if (!((code >= code::ms && code <= code::fp && autrenombre && !estcodedeterminant(D)) || (ouvert && D != 0)))
        return accepter(a);
    int P = 0;
    if (!(D >= code::detmp && D <= code::detfs)) {
        const int kp = K(a, i - 1);
        if (estadjectival(kp)) {
            P = C(a, i - 1);
        } else {
            int j = i + 1;
            while (j <= a.nombremots && (K(a, j) == classe::invariable || K(a, j) == classe::determinant))
                ++j;
            const int kj = K(a, j);
            const int cj = C(a, j);
            if (estadjectival(kj))
                P = cj;
            else if (kj >= classe::verbe && participe(cj))
                P = forme(cj) + code::adjms;
            else
                return accepter(a);
        }
    }
    const bool plur = determinantpluriel(D);
    const bool sing = D >= code::detms && D <= code::detsg;
    auto feminin = [&]() {
        if (D == code::detfs || (P == code::adjfs && !plur))
            return code::fs;
        if (D == code::detfp || (P == code::adjfp && !sing))
            return code::fp;
        return 0;
    };
    auto masculin = [&]() {
        if (D == code::detms || (P == code::adjms && !plur))
            return code::ms;
        if (D == code::detmp || (P == code::adjmp && !sing))
            return code::mp;
        return 0;
    };
    int nouveau = 0;
    if (code == code::fs || code == code::fp || ouvert)
        nouveau = feminin();
    if (!nouveau && (code == code::ms || code == code::mp || ouvert))
        nouveau = masculin();
    if (nouveau && alecturecode(a, i, nouveau))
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
    // The first word of an adverbial phrase ("ligne à ligne", "pas à pas")
    // agrees with no determiner or noun before it (such phrases have "à"
    // for second word).
    if (i < a.nombremots && a.motmin(i + 1) == "\xE0" && ouvrelocutionadverbiale(a, i))
        return accepter(a);
    // A word whose readings the settling rewrote, a code that is no gender
    // and number, or a noun after a clause opener is accepted.
    const Texte& l = a.lecturesessai(i);
    if ((!l.empty() && static_cast<unsigned char>(l.back()) == repere::modifiee) || !estgenrenombre(code) ||
        C(a, i - 1) == code::ouvreproposition)
        return accepter(a);
    // Quantity words and "mille" are not counted nouns.
    if (K(a, i) == classe::quantite || a.motmin(i) == "mille")
        return accepter(a);
    // A common noun written with a capital inside the sentence is a name
    // ("le vaste Paris", "la rue Saint-Roch", "les Sauvage"): its number and
    // gender are its own, and the determiner before it gives its number.
    if (K(a, i) == classe::nom) {
        // A word all in capitals is no name ("les FICHIERs").
        if (ecritcommeunnom(a, i)) {
            int j = i - 1;
            while (j >= 1 && estadjectival(K(a, j)))
                --j;
            const bool pl = K(a, j) == classe::determinant && (C(a, j) == code::detmp || C(a, j) == code::detfp ||
                                                                C(a, j) == code::detpl || C(a, j) == code::nombre);
            changer(a, i, classe::nom, pl ? code::pl : code::sg);
            return accepter(a);
        }
    }
    // Rule 76: "Avec Paul Marie vient": a double subject.
    if (K(a, 1) == classe::preposition && K(a, i) == classe::nompropre && i <= 5 && K(a, i - 1) == classe::nom
        && (K(a, i + 1) > classe::pronom || C(a, i + 1) == code::ne) && !groupecomplement(a, i - 1)) {
        a.typedoublesujet = 4;
        return signaler(a, regle::unseulsujet);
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
    if (estnominal(k))
        return examinernom(a);
    if (k == classe::determinant)
        return examinerdeterminant(a);
    if (estadjectival(k))
        return examinerparticipeadjectif(a);
    if (k == classe::aucune)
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
    if (classe != classe::nompropre && objet(C(a, i - 1))) {
        const int c2 = C(a, i - 2);
        const bool pronom2 = K(a, i - 2) == classe::pronom && (c2 == code::nous || c2 == code::vous ||
                                                                (c2 >= code::en && c2 <= code::se));
        if (!pronom2)
            changer(a, i - 1, classe::determinant, C(a, i - 1) + code::decalageobjet);
    }
    // Rule 28: after a word of the participle class the noun stays singular.
    if (K(a, i - 1) == classe::participe && pluriel(code))
        return rejeter(a, regle::singulierapres);
    // A proper noun whose last reading is no adjective is accepted; after
    // a plural determiner it is the plural of a family ("les Bonaparte",
    // "les deux Dumas"), which the verb agrees with.
    if (classe == classe::nompropre && dernierecode(a, i) < code::adjms) {
        int j = i - 1;
        while (j >= 1 && (estadjectival(K(a, j)) || (K(a, j) == classe::determinant && C(a, j) == code::nombre)))
            --j;
        if (j < i - 1 || K(a, j) == classe::determinant)
            if (K(a, j) == classe::determinant && determinantpluriel(C(a, j)))
                changer(a, i, classe::nompropre, code::pl);
        return accepter(a);
    }
    a.numeroregle = regle::nompluriel;

    // The number context.
    enum { aucun, sing, plur } contexte = aucun;
    int D = 0;            // determiner found
    int regle = 0;        // regle::noncomptable when set
    const int cp = C(a, i - 1);
    const int kp = K(a, i - 1);
    auto peutetreadjectif = [&](int j) {
        const Texte& lm = a.lecturesmot(j);
        for (std::size_t k = 0; k + 1 < lm.size(); k += 2)
            if (static_cast<unsigned char>(lm[k]) == classe::adjectif)
                return true;
        return false;
    };
    if (nominal(kp) && !peutetreadjectif(i - 1)) {
        // A noun after a noun ("deux heures environ") takes no number from
        // it; an adjective read as a noun ("des pommes rouge") does.
        bool adjectif = false;
        const Texte& lm = a.lecturesmot(i);
        for (std::size_t k = 0; k + 1 < lm.size(); k += 2)
            if (static_cast<unsigned char>(lm[k]) == classe::adjectif)
                adjectif = true;
        if (!adjectif)
            return accepter(a);
        // "sa robe bleu": the adjective reading of its form is checked
        // against the noun, gender included.
        if (classe == classe::nom && estgenrenombre(code) && estgenrenombre(cp)) {
            const Texte& lm2 = a.lecturesmot(i);
            for (std::size_t k = 0; k + 1 < lm2.size(); k += 2)
                if (static_cast<unsigned char>(lm2[k]) == classe::adjectif &&
                    static_cast<unsigned char>(lm2[k + 1]) == code + code::decalageadjectif) {
                    changer(a, i, classe::adjectif, code + code::decalageadjectif);
                    return examinerparticipeadjectif(a);
                }
        }
        contexte = pluriel(cp) ? plur : singulier(cp) ? sing : aucun;
    } else {
        if (classe == classe::pronomnominal && commence(a.motmin(i), "cert") && singulier(code))
            return rejeter(a, regle::nompluriel);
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
                if (a.modelemot(i) == 133 && dernierecode(a, i - 1) <= code::librefin) {
                    changer(a, i, classe::adjectif, code + code::decalageadjectif);
                    return testattribut(a, regle::accordadjectif, OrigineAttribut::attributnom, S);
                }
                return accepter(a);
            };
            if (k == classe::etre && classe >= classe::nom && classe <= classe::quantite && !estadjectival(K(a, i + 1)))
                return attribut(sujetaccord(a));
            // "de quelque scientifique promenade": a singular determiner.
            if (a.motmin(j) == "quelque") {
                if (!marque(a, j))
                    contexte = sing;
                break;
            }
            if (k == classe::invariable && c < code::nont)
                continue;
            if (objet(c) && k == classe::pronom) {
                changer(a, j, classe::determinant, c + code::decalageobjet);
                // read again as a determiner
                ++j;
                continue;
            }
            if (estadjectival(k)) {
                adjectifvu = j;
                continue;
            }
            // "la vieille dames": an adjective read as a noun before it.
            if (nominal(k) && j == i - 1 && peutetreadjectif(j)) {
                adjectifvu = j;
                continue;
            }
            if (k == classe::pronom && m != "en")
                return attribut(c);
            // "le 6 juillet": a date; "la trente-cinquième édition".
            // "1,5 litre": a decimal number leaves the number open.
            if (k == classe::determinant && std::isdigit(static_cast<unsigned char>(caractere(m, 1)))
                && ((C(a, j - 1) >= code::detms && C(a, j - 1) <= code::detsg) || m.find(',') != Texte::npos))
                return accepter(a);
            if (finit(m, "i\xE8me") || finit(m, "i\xE8mes"))
                return accepter(a);
            if (k == classe::determinant && determinantpluriel(c)) {
                contexte = plur;
                D = c;
                if (testgenre(a, i))
                    if (const int r = reglegenre(c, code))
                        return rejeter(a, r);
                break;
            }
            if (k == classe::determinant && c == code::detsg) {
                contexte = sing;
                D = c;
                break;
            }
            if (k == classe::determinant && (m == "notre" || m == "votre" || m == "leur")) {
                contexte = sing;
                D = code::detsg;
                break;
            }
            if (k == classe::determinant && (c == code::detms || c == code::detfs)) {
                contexte = sing;
                D = c;
                // The determiner's own check did not see this noun (it was
                // read as a verb then): the noun is told.
                if (testgenre(a, i) || (j == i - 1 && a.etatgroupenominal.motrendu == i && !marque(a, j)))
                    if (const int r = reglegenre(c, code)) {
                        // A noun of both genders ("une souris", read back
                        // from a verb with its masculine reading) takes the
                        // determiner's.
                        const int voulu = c == code::detms ? code::ms : code::fs;
                        const Texte l = lecturesdumot(a, i);
                        bool autre = false;
                        for (std::size_t q = 0; q + 1 < l.size(); q += 2)
                            autre |= static_cast<unsigned char>(l[q]) == classe::nom &&
                                     static_cast<unsigned char>(l[q + 1]) == voulu;
                        if (!autre)
                            return rejeter(a, r);
                        changer(a, i, classe, voulu);
                        code = voulu;
                    }
                break;
            }
            if (m == "en" || c == code::de || m == "de" || m == "d'") {
                // "de belles pommes": de, then an adjective, after a verb.
                if (adjectifvu && adjectifvu - j <= 2) {
                    const int kav = K(a, j - 1);
                    const int cadj = C(a, adjectifvu);
                    // After a verb, "de" and a singular adjective are a
                    // preposition and its group: "levées de bonne heure",
                    // "rire de bon cœur".
                    if ((kav > classe::pronom || kav == classe::aucune) &&
                        (cadj == code::adjms || cadj == code::adjfs || cadj == code::ms || cadj == code::fs))
                        break;
                    if (kav > classe::pronom || kav == classe::aucune)
                        contexte = plur;
                    else if (deuxnombres(a, adjectifvu))
                        break; // "tant de gros livres": "gros" says no number
                    else
                        contexte = C(a, adjectifvu) % 100 > 0 &&
                                      (C(a, adjectifvu) == code::mp || C(a, adjectifvu) == code::fp ||
                                       C(a, adjectifvu) == code::pl ||
                                       (C(a, adjectifvu) > code::adjfs && C(a, adjectifvu) != code::adjsg))
                                  ? plur
                                  : sing;
                    break;
                }
                if (classe == classe::noncomptable) {
                    regle = regle::noncomptable;
                    contexte = sing;
                    break;
                }
                // Otherwise no number: "beaucoup de chats" and "peu de pain"
                // both stand, "une boîte de crayons" too.
                break;
            }
            if (k == classe::verbe && !infinitif(c) && c != code::participepresent && a.modelemot(i) == 133) {
                int g = j - 1;
                while (g >= 1 && (K(a, g) == classe::invariable || K(a, g) == classe::etre))
                    --g;
                const int cg = C(a, g);
                if ((K(a, g) == classe::pronom && cg >= code::me && cg <= code::se)
                    || ((cg == code::nous || cg == code::vous) && C(a, g - 1) == cg))
                    return attribut(sujetaccord(a));
                return accepter(a);
            }
            if (adjectifvu && !nominal(k) && !deuxnombres(a, adjectifvu)) {
                int ca = C(a, adjectifvu);
                if (estgenrenombre(ca))
                    ca += code::decalageadjectif;
                contexte = ca > code::adjfs && ca != code::adjsg ? plur : sing;
            }
            break;
        }
    }
    // A determiner already marked ("Leur livres" where "leur" is the
    // fault): the pupil is told once.
    for (int j = i - 1; j >= 1 && j >= i - 3; --j)
        if (K(a, j) == classe::determinant && marque(a, j))
            return accepter(a);
    // A noun written the same in both numbers ("des bois", "les souris")
    // takes the reading of the number its context asks.
    if ((contexte == plur && singulier(code)) || (contexte == sing && pluriel(code))) {
        const Texte l = lecturesdumot(a, i);
        int autre = 0;
        for (std::size_t q = 0; q + 1 < l.size(); q += 2) {
            const int cl = static_cast<unsigned char>(l[q]), co = static_cast<unsigned char>(l[q + 1]);
            if (cl == classe && estgenrenombre(co) && (contexte == plur ? pluriel(co) : singulier(co)) &&
                (autre == 0 || co == (contexte == plur ? code + 2 : code - 2)))
                autre = co;
        }
        if (autre) {
            changer(a, i, classe, autre);
            code = autre;
        }
    }
    // The noun that ends a set adverbial phrase is written as the phrase
    // is ("D'autre part", "tout le temps").
    if (((contexte == plur && singulier(code)) || (contexte == sing && pluriel(code))) &&
        debutlocutionadverbiale(a, i))
        return accepter(a);
    // Agreement in number.
    if (contexte == plur && singulier(code))
        return rejeter(a, regle::nompluriel);
    if (contexte == sing && pluriel(code))
        return rejeter(a, regle ? regle : regle::nomsingulier);
    // Adjustments.
    if (classe == classe::pronomnominal && code == code::mp &&
        (D == code::nombre ||
         (K(a, i - 1) == classe::determinant &&
          std::isdigit(static_cast<unsigned char>(caractere(a.motmin(i - 1), 1))))))
        changer(a, i, classe, code::ms);
    const Texte m = a.motmin(i);
    if (m == "plupart" || (m == "nombre" && K(a, i - 1) == classe::aucune)) {
        changer(a, i, classe, code::pl);
        return accepter(a);
    }
    return reglercode(a, i, D);
}

// ---- Determiners ------------------------------------------------------------------

int determinantsuite(Analyse& a);

} // namespace

namespace {

// Before word `fin`, in the same clause, stands a participle right after
// "avoir" (past adverbs).
bool participeapresauxiliaire(Analyse& a, int fin)
{
    for (int j = fin; j >= 2; --j) {
        const int k = K(a, j), c = C(a, j);
        if (k == classe::aucune || c == code::ouvreproposition || c == code::que || c == code::qui)
            return false;
        if (!(k >= classe::verbe && participe(c))) {
            if (k > classe::pronom && estconjugue(c))
                return false;
            continue;
        }
        int g = j - 1;
        while (g >= 1 && K(a, g) == classe::invariable && C(a, g) != code::ouvreproposition)
            --g;
        const int cg = C(a, g);
        // (Only after "avoir": after "être" each participle agrees.)
        const bool avoir = (cg >= code::avoirje && cg <= code::avoirils) || a.motmin(g) == "avoir";
        if (K(a, g) > classe::pronom && avoir)
            return true;
    }
    return false;
}

// A word before word i already carries a mark ("Ma mère ma donné un
// bonbon": the pupil is told once, on "ma"). (A determiner written with a
// capital inside the sentence opens a new one after a title that has no
// full stop: "Options de filtrage Les options suivantes".)
bool marqueavant(Analyse& a, int i)
{
    for (int j = 1; j < i; ++j)
        if (marque(a, j))
            return true;
    return false;
}

// A title of address, which takes an article and a noun after it ("monsieur
// le comte", "madame la directrice").
bool titre(const Texte& m)
{
    return m == "monsieur" || m == "madame" || m == "mademoiselle" || m == "messieurs" || m == "mesdames" ||
           m == "mesdemoiselles" || m == "monseigneur";
}

} // namespace

int examinerdeterminant(Analyse& a)
{
    const int i = a.motcourant;
    const Texte m = a.motmin(i);
    // Rule 76: "Hier mon chat le chien l'a mordu".
    const bool nombre = !m.empty() && std::isdigit(static_cast<unsigned char>(m[0]));
    if (!commence(m, "d") && !commence(m, "a") && !nombre && i > 3 && i <= 7 && a.personneverbe == 0
        && K(a, 1) < classe::pronom && premiereclasse(a, i - 1) == classe::nom
        && (K(a, i + 1) == classe::nom || (K(a, i + 1) == classe::adjectif && K(a, i + 2) == classe::nom))
        && !groupecomplement(a, i - 1) && !titre(a.motmin(i - 1)) && !marqueavant(a, i) &&
        !ecritavecmajuscule(a, i)) {
        a.typedoublesujet = 3;
        return signaler(a, regle::unseulsujet);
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
    const int code = (m == "notre" || m == "votre" || m == "leur") && C(a, i) == code::detms ? code::detsg : C(a, i);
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
            && ((code == code::detpl && cp == code::traitdunion && cpp == code::nombre)
                || (code == code::nombre && (cs == code::nombre || cs == code::cent))
                || (code == code::nombre && cp == code::nombre)
                || (code == code::nombre && cp == code::traitdunion && cpp != code::nombre)))
            return signaler(a, regle::deuxdeterminants);
    }
    // "les uns", "quelques-unes".
    if (commence(m, "un")) {
        const int cp = C(a, i - 1);
        const int cpp = C(a, i - 2);
        if (cp == code::detpl || cp == code::nombre ||
            ((cp == code::et || cp == code::traitdunion) && (cpp == code::detpl || cpp == code::nombre))) {
            changer(a, i, classe::determinant, code::detpl);
            return accepter(a);
        }
    }
    // A number word between a determiner and a verb stands as a noun ("les
    // deux partent").
    if (code == code::nombre && K(a, i - 1) == classe::determinant) {
        const int ks = K(a, i + 1);
        const int kss = K(a, i + 2);
        if (ks > classe::pronom || C(a, i + 1) == code::ne ||
            ((ks == classe::invariable || ks == classe::pronom) && kss > classe::pronom)) {
            changer(a, i, classe::nom, code::pl);
            return accepter(a);
        }
    }
    // "l'un", "l'une".
    if (code == code::detsg && (C(a, i + 1) == code::detms || C(a, i + 1) == code::detfs)) {
        changer(a, i + 1, classe::pronomnominal, C(a, i + 1) == code::detms ? code::ms : code::fs);
        return accepter(a);
    }
    // The noun, up to four words on.
    int n = 0;
    for (int j = i + 1; j <= i + 4 && j <= a.nombremots; ++j) {
        const int k = K(a, j);
        const int c = C(a, j);
        const Texte mj = a.motmin(j);
        if (k == classe::invariable && (c == code::ouvreproposition || c == code::et || c == code::qui ||
                                        c == code::que || c >= code::mais))
            break;
        if (k == classe::invariable || estadjectival(k))
            continue;
        // "le long des murs", "la plus belle des fleurs": an adjective before
        // "des" is this determiner's noun, "des" opening its complement.
        if (mj == "des" && j - 1 > i && estadjectival(K(a, j - 1)) && estgenrenombreadjectif(C(a, j - 1))) {
            n = j - 1;
            changer(a, n, classe::nom, C(a, n) - code::decalageadjectif);
            break;
        }
        // A determiner after an adjective opens another group ("du Cher une
        // bonne veuve").
        if (k == classe::determinant && mj.size() < 4 && !commence(mj, "au") && !commence(mj, "du") &&
            !(j - 1 > i && estadjectival(K(a, j - 1))))
            continue;
        if (nominal(k)) {
            n = j;
            // "cette double vie": a word that may be an adjective, before a
            // noun, leaves the gender to that noun.
            // So too before a word read otherwise that is also a noun
            // ("la triple enceinte", "une large avenue").
            bool nomapres = nominal(K(a, j + 1));
            if (!nomapres && j + 1 <= a.nombremots && (estadjectival(K(a, j + 1)) || estverbe(K(a, j + 1)))) {
                const Texte l2 = lecturesdumot(a, j + 1);
                for (std::size_t q = 0; q + 1 < l2.size(); q += 2)
                    nomapres |= static_cast<unsigned char>(l2[q]) == classe::nom;
            }
            if (nomapres) {
                const Texte& lm = a.lecturesmot(j);
                for (std::size_t q = 0; q + 1 < lm.size(); q += 2)
                    if (static_cast<unsigned char>(lm[q]) == classe::adjectif)
                        n = j + 1;
            }
            // "une drôle d'histoire": such a word before "de" and a noun
            // is no noun of its own.
            if (C(a, j + 1) == code::de && nominal(K(a, j + 2))) {
                const Texte& lm = a.lecturesmot(j);
                for (std::size_t q = 0; q + 1 < lm.size(); q += 2)
                    if (static_cast<unsigned char>(lm[q]) == classe::adjectif)
                        return accepter(a);
            }
        }
        break;
    }
    if (!n)
        return accepter(a);
    if (nombrelectures(a, n) >= 2) {
        // The reading of the determiner's number, of its gender when the noun
        // has one (la tour, le tour), else the masculine one first.
        const bool sing = code >= code::detms && code <= code::detsg;
        const int masc = sing ? code::ms : code::mp;
        const int fem = sing ? code::fs : code::fp;
        const bool determinantfeminin = code == code::detfp || code == code::detfs;
        const bool determinantmasculin = code == code::detmp || code == code::detms;
        if (determinantfeminin && alecturecode(a, n, fem))
            choisirlecture(a, n, fem);
        else if (determinantmasculin && alecturecode(a, n, masc))
            choisirlecture(a, n, masc);
        else if (alecturecode(a, n, masc))
            choisirlecture(a, n, masc);
        else if (alecturecode(a, n, fem))
            choisirlecture(a, n, fem);
    }
    // Gender. A noun written with a capital (not all in capitals) is a name
    // whose gender the lexicon does not give: "la Suède", "le Havre".
    const int cn = C(a, n);
    if (ecritcommeunnom(a, n))
        return accepter(a);
    // "Nous lui en ferons une demain", "j'en ai vu un hier": after a verb
    // that "en" goes with, "un", "une" stand for the thing and determine
    // no noun of the other gender.
    if (n > i && (a.motmin(i) == "un" || a.motmin(i) == "une") && i >= 3 && K(a, i - 1) >= classe::verbe &&
        estconjugue(C(a, i - 1))) {
        int g = i - 2;
        while (g >= 1 && (K(a, g) >= classe::verbe || a.motmin(g) == "pas" || C(a, g) == code::ne))
            --g;
        if (g >= 1 && a.motmin(g) == "en")
            return accepter(a);
    }
    // "et la regardant", "la levant sur le tronc": "le", "la", "les" before
    // a present participle are its object pronoun, whatever noun ("le
    // levant") the word may also be.
    if (n == i + 1 && (a.motmin(i) == "la" || a.motmin(i) == "le" || a.motmin(i) == "les")) {
        const Texte& l = a.lecturesmot(n);
        for (std::size_t q = 0; q + 1 < l.size(); q += 2)
            if (static_cast<unsigned char>(l[q]) >= classe::verbe &&
                static_cast<unsigned char>(l[q + 1]) == code::participepresent)
                return accepter(a);
    }
    if ((code == code::detmp || code == code::detms) && (cn == code::fs || cn == code::fp))
        return signaler(a, regle::determinantmasculin);
    if ((code == code::detfp || code == code::detfs) && (cn == code::ms || cn == code::mp))
        return signaler(a, regle::determinantfeminin);
    if (code == code::detms && cn == code::sg)
        changer(a, n, K(a, n), code::ms);
    else if (code == code::detfs && cn == code::sg)
        changer(a, n, K(a, n), code::fs);
    else if (code == code::detmp && cn == code::pl)
        changer(a, n, K(a, n), code::mp);
    else if (code == code::detfp && cn == code::pl)
        changer(a, n, K(a, n), code::fp);
    return accepter(a);
}

} // namespace

// ---- Participle-adjectives ------------------------------------------------------------

namespace {
// The word j may be written the same in another gender or number ("las et
// découragés", "des souris grises", "des bas de laine bleus"), or have
// been taken for a verb: true when one of its noun or adjective readings
// agrees with `code`.
bool unelectureaccorde(Analyse& a, int j, int code)
{
    const Texte l = lecturesdumot(a, j);
    for (std::size_t q = 0; q + 1 < l.size(); q += 2) {
        const int cl = static_cast<unsigned char>(l[q]);
        int co = static_cast<unsigned char>(l[q + 1]);
        if (estgenrenombreadjectif(co))
            co -= code::decalageadjectif;
        if ((nominal(cl) || estadjectival(cl) || estverbe(cl)) && estgenrenombre(co) && attributaccorde(code, co))
            return true;
    }
    return false;
}
} // namespace

int examinerparticipeadjectif(Analyse& a)
{
    const int i = a.motcourant;
    const int code = C(a, i);
    const Texte m = a.motmin(i);
    if (!estgenrenombreadjectif(code))
        return accepter(a);
    // "tout" and its forms belong to the special words; ordinals such as
    // "trente-cinquième" are left alone.
    if (commence(m, "tout") || finit(m, "i\xE8me") || finit(m, "i\xE8mes"))
        return accepter(a);
    const int ks = K(a, i + 1);
    const int cs = C(a, i + 1);
    // "la rue Saint-Roch", "le Grand Condé": a word with a capital inside
    // the sentence before another one is part of a name.
    if (i > 1 && i < a.nombremots && commenceparcapitale(a, i) && commenceparcapitale(a, i + 1))
        return accepter(a);
    // Rule 68: "neufs" to count.
    if (m == "neufs" && ks >= classe::nom && ks <= classe::adjectif)
        return signaler(a, regle::neuf);
    a.numeroregle = regle::accordadjectif;
    // "Impossible de résoudre les dépendances", "Inutile d'insister": an
    // adjective opening the sentence before "de" and an infinitive says "it
    // is ...", with no noun to agree with.
    if (i == 1 && (a.motmin(2) == "de" || a.motmin(2) == "d'") && a.nombremots >= 3 &&
        K(a, 3) >= classe::verbe && (C(a, 3) == code::infinitif || C(a, 3) == code::infinitifer))
        return accepter(a);
    // After "ayant" or "avoir" the participle of a compound form agrees
    // with no noun here ("ayant considéré quelle douleur").
    if (a.motmin(i - 1) == "ayant" || a.motmin(i - 1) == "avoir")
        return accepter(a);
    // "Les lettres ayant été envoyées": after "ayant été" the participle
    // agrees with the noun before "ayant"; after "avoir été", or with no
    // noun there, with a subject out of sight.
    if (i >= 3 && a.motmin(i - 1) == "\xE9t\xE9" && (a.motmin(i - 2) == "ayant" || a.motmin(i - 2) == "avoir")) {
        int g = i - 3;
        while (g >= 1 && estadjectival(K(a, g)))
            --g;
        if (a.motmin(i - 2) == "avoir" || g < 1 || !nominal(K(a, g)))
            return accepter(a);
        // "les mots de passe ayant été oubliés": the first noun of "noun de
        // noun" as well.
        for (int tour = 0; tour < 3 && g >= 1 && nominal(K(a, g)); ++tour) {
            if (unelectureaccorde(a, g, code))
                return accepter(a);
            g -= 2;
            if (g < 1 || !(C(a, g + 1) == code::de || a.motmin(g + 1) == "du" || a.motmin(g + 1) == "des"))
                break;
        }
        return rejeter(a, regle::accordadjectif);
    }
    // "une large avenue": after a determiner and a word that may be an
    // adjective, a word that is also a noun of the determiner's gender is
    // that noun.
    if (i >= 3 && nominal(K(a, i - 1)) && K(a, i - 2) == classe::determinant &&
        !attributaccorde(code, C(a, i - 1))) {
        bool adjavant = false, nomici = false;
        const Texte lp = lecturesdumot(a, i - 1), li = lecturesdumot(a, i);
        for (std::size_t q = 0; q + 1 < lp.size(); q += 2)
            adjavant |= static_cast<unsigned char>(lp[q]) == classe::adjectif;
        const int d = C(a, i - 2);
        const int voulu = d == code::detfs ? code::fs : d == code::detms ? code::ms : d == code::detfp ? code::fp
                        : d == code::detmp ? code::mp : 0;
        for (std::size_t q = 0; q + 1 < li.size(); q += 2)
            nomici |= static_cast<unsigned char>(li[q]) == classe::nom && static_cast<unsigned char>(li[q + 1]) == voulu;
        if (adjavant && nomici) {
            changer(a, i, classe::nom, voulu);
            return accepter(a);
        }
    }
    // "Elle a l'air fatiguée": after "avoir l'air" the adjective agrees
    // with the subject or with "air".
    if (a.motmin(i - 1) == "air" && a.motmin(i - 2) == "l'" && K(a, i - 3) >= classe::verbe &&
        (code == code::adjms || attributaccorde(code, sujetaccord(a))))
        return accepter(a);
    // After a determiner, before a verb: a noun ("les petits jouent"), also
    // past "plus" or "moins" ("les plus grands partent"), of the
    // determiner's number ("les plus curieux").
    const bool superlatif = (a.motmin(i - 1) == "plus" || a.motmin(i - 1) == "moins") && i >= 3 &&
                            K(a, i - 2) == classe::determinant;
    if ((K(a, i - 1) == classe::determinant || superlatif) &&
        ((ks >= classe::participe && ks <= classe::etre) || ks < classe::nom)) {
        int c = code - code::decalageadjectif;
        if (superlatif && determinantpluriel(C(a, i - 2)) && singulier(c))
            c = c == code::sg ? code::pl : c + 2;
        changer(a, i, classe::nom, c);
        return accepter(a);
    }
    // "une robe bleu clair", "des yeux vert foncé": a colour with its
    // shade is invariable, both words.
    {
        auto nuance = [&](const Texte& w) {
            return w == "clair" || w == "fonc\xE9" || w == "p\xE2le" || w == "vif" || w == "sombre";
        };
        if (nuance(a.motmin(i + 1)) || (nuance(m) && estadjectival(K(a, i - 1))))
            return accepter(a);
    }
    // The first word of an adverbial phrase ("petit à petit", "tout à
    // fait") qualifies nothing.
    if (ouvrelocutionadverbiale(a, i))
        return accepter(a);
    // "Dimanche dernier", "lundi prochain": right after a noun of time
    // (which may have been read as an adverb), the adjective qualifies it.
    if (i >= 2 && nomdetemps(a.motmin(i - 1))) {
        const Texte l = lecturesdumot(a, i - 1);
        for (std::size_t q = 0; q + 1 < l.size(); q += 2)
            if (static_cast<unsigned char>(l[q]) == classe::nom &&
                attributaccorde(code, static_cast<unsigned char>(l[q + 1])))
                return accepter(a);
    }
    // An attribute placed first ("Contents, les enfants partent"); set
    // between commas after a first word ("puis, soudain, toute lumière a
    // disparu") the word may be an adverb, and is left alone below.
    if (!(ks >= classe::nom && ks <= classe::adjectif) && !(i > 2 && a.motmin(i - 1) == ",")) {
        int j = i - 1;
        while (j >= 1 && K(a, j) == classe::invariable)
            --j;
        if (j < 1 || K(a, j) == classe::aucune)
            return testattribut(a, regle::accordadjectif, OrigineAttribut::adjectif, 0);
    }
    // "fort" and "haut" used as adverbs; after "plus", "si", "très" and the
    // like they are adjectives ("trois coups plus forts que les autres").
    const Texte& degre = a.motmin(i - 1);
    const bool apresdegre = degre == "plus" || degre == "moins" || degre == "aussi" || degre == "si" ||
                            degre == "tr\xE8s" || degre == "trop" || degre == "assez";
    if (commence(m, "fort") && !apresdegre) {
        const int c1 = premiereclasse(a, i + 1);
        if (participe(cs) || (ks == classe::invariable && cs < code::ete) || c1 == classe::adjectif ||
            cs == code::peu) {
            if (code == code::adjms || m == "fort") {
                changer(a, i, classe::invariable, code::invariable);
                return accepter(a);
            }
            return signaler(a, regle::fort);
        }
    }
    if (commence(m, "haut") && !apresdegre) {
        const int c1 = premiereclasse(a, i + 1);
        if (c1 == classe::adjectif || participe(cs)) {
            if (code == code::adjms || m == "haut") {
                changer(a, i, classe::invariable, code::invariable);
                return accepter(a);
            }
            return signaler(a, regle::haut);
        }
    }

    // An adjective after a comma ("je m'éveille, affolé") may describe a
    // subject far before it: it is left alone; so after "comme" ("les
    // symboles apparaîtront comme manquants", "utilise le résultat comme
    // entrée").
    if (a.motmin(i - 1) == "," || a.motmin(i - 1) == "comme")
        return accepter(a);
    // Right after a preposition ("une enfant sans nouvelles", "des murs
    // sans fin") the word heads a complement and qualifies no noun before.
    if (K(a, i - 1) == classe::invariable && estpreposition(a.motmin(i - 1)))
        return accepter(a);
    // The noun it qualifies.
    int attendu = 0;
    int W = 0;
    const int kp = K(a, i - 1);
    const int cp = C(a, i - 1);
    auto codeW = [&](int w) {
        int c = C(a, w);
        if (nombrelectures(a, w) >= 2) {
            if (alecturecode(a, w, code::ms) && alecturecode(a, w, code::fs))
                c = code::sg;
            else if (alecturecode(a, w, code::mp) && alecturecode(a, w, code::fp))
                c = code::pl;
        }
        // "le chat et la chatte noirs": two nouns joined by "et".
        if (w >= 5 && C(a, w - 2) == code::et && K(a, w - 1) == classe::determinant && nominal(K(a, w - 3))
            && K(a, w - 4) == classe::determinant) {
            const int autre = C(a, w - 3);
            if (autre == code::ms || autre == code::mp || c == code::ms || c == code::mp)
                return code::mp;
            return c > code::fp ? code::pl : code::fp;
        }
        return c;
    };
    bool chercherdepuis = false;
    int depart = i;
    // "regardant Véronique endormie": a name read after a noun or a verb,
    // whose gender the lexicon may not know, is what the word qualifies.
    if (estadjectival(kp) && majusculeinterieure(a, i - 1) && !majusculeinterieure(a, i))
        return accepter(a);
    // "Ses yeux, un instant animés, …": past an adverbial phrase right
    // before it; after a comma the word describes a subject far before.
    const int locution = debutlocutionadverbiale(a, i - 1);
    if (locution && a.motmin(locution - 1) == ",")
        return accepter(a);
    if (locution) {
        chercherdepuis = true;
        depart = locution;
    } else if (estadjectival(kp) && (K(a, i - 2) == classe::nom || K(a, i - 2) == classe::quantite) &&
        ks == classe::nompropre) {
        W = i - 2;
    } else if (estadjectival(kp)) {
        const int k2 = K(a, i - 2);
        if (nominal(k2)) {
            chercherdepuis = true;
            depart = i - 1;
        } else if (k2 == classe::etre) {
            attendu = sujetaccord(a) ? sujetaccord(a) : code::ms;
        } else {
            attendu = cp - code::decalageadjectif;
        }
    } else if (cp == code::mais || cp == code::ou || cp == code::ouvreproposition || cp == code::et) {
        const int kav = K(a, i - 2);
        const int cav = C(a, i - 2);
        // "Ils ont mangé des pommes vertes et bu du lait": after "et", a
        // participle goes on the compound tense of a participle before it,
        // past that one's object.
        if (cp != code::ouvreproposition && participeapresauxiliaire(a, i - 2))
            return accepter(a);
        // "rongées par les flots marins ou vernissées": after "et" or "ou",
        // the word may go with an adjective of its own form earlier in the
        // clause, past that one's complement.
        if (cp == code::et || cp == code::ou)
            for (int g = i - 3; g >= 1 && a.motmin(g) != "," && K(a, g) != classe::verbe && K(a, g) != classe::etre;
                 --g)
                if (estadjectival(K(a, g)) && C(a, g) == code)
                    return accepter(a);
        if (estadjectival(kav))
            attendu = cav - code::decalageadjectif;
        else if (kav >= classe::verbe && participe(cav))
            attendu = forme(cav) + code::ms;
        else if (cp == code::ouvreproposition) {
            chercherdepuis = true;
            depart = i - 1;
        } else
            return accepter(a);
    } else {
        chercherdepuis = true;
    }
    if (chercherdepuis) {
        for (int j = depart - 1; j >= 1; --j) {
            // An adverbial phrase ("un peu", "à peine") or a complement of
            // time after a verb that the word does not agree with ("il
            // resta quelques heures comme hébété"; "l'an dernier" agrees)
            // holds no noun it qualifies.
            if (int d = debutlocutionadverbiale(a, j)) {
                j = d;
                continue;
            }
            if (int d = debutcomplementdetemps(a, j); d && !attributaccorde(code, codeW(j))) {
                j = d;
                continue;
            }
            const int k = K(a, j);
            const int c = C(a, j);
            if (k == classe::invariable && (c == code::ouvreproposition || c == code::qui || c == code::que))
                return accepter(a);
            // "se disant poursuivis", "le trop petit".
            if (c == code::participepresent || k == classe::quantite)
                return accepter(a);
            if (k == classe::invariable && c != code::et)
                continue;
            // "Les pompiers sont arrivés très vite": past the participle of a
            // verb that links no attribute the word says how, not what.
            // ("les cheveux coupés très court": a masculine singular after an
            // adverb and a participle taken for an adjective is an adverb too.)
            const bool adverbeapresparticipe = estadjectival(k) && code == code::adjms && j == i - 2 &&
                                               K(a, i - 1) == classe::invariable;
            if (((k >= classe::verbe && participe(c)) || k == classe::participe || adverbeapresparticipe) &&
                j == i - 1 - (K(a, i - 1) == classe::invariable ? 1 : 0)) {
                const Texte& mv = a.motmin(j);
                if (!(commence(mv, "rest") || commence(mv, "devenu") || commence(mv, "demeur") ||
                      commence(mv, "paru") || commence(mv, "sembl") || commence(mv, "n\xE9")))
                    return accepter(a);
            }
            if (estadjectival(k) || (k >= classe::verbe && participe(c)))
                continue;
            if (c == code::et && (K(a, j - 1) == classe::nom || K(a, j - 1) == classe::quantite)) {
                changer(a, i, classe::nom, code - code::decalageadjectif);
                return accepter(a);
            }
            if (k == classe::pronom && objet(c)) {
                changer(a, j, classe::determinant, c + code::decalageobjet);
                ++j;
                continue;
            }
            if (k == classe::determinant) {
                const int k1 = K(a, j + 1);
                const int k2 = K(a, j + 2);
                if ((k1 > classe::pronomnominal && !(k2 >= classe::nom && k2 <= classe::noncomptable)) ||
                    C(a, j + 1) == code::ne) {
                    changer(a, i, classe::nom, code - code::decalageadjectif);
                    return examinernom(a);
                }
                if ((code == code::adjms && c == code::detms) || (code == code::adjfs && c == code::detfs) ||
                    (code == code::adjmp && c == code::detmp) || (code == code::adjfp && c == code::detfp))
                    return accepter(a);
                break;
            }
            if (nominal(k)) {
                W = j;
                break;
            }
            // "les lignes en entrée", "en partie": after "en" the word
            // heads a complement of its own and qualifies nothing before.
            if (k == classe::pronom && c == code::en)
                return accepter(a);
            if (k == classe::pronom) {
                attendu = c;
                break;
            }
            // "tout ce qu'on leur demande, c'est d'être disponibles", "elles
            // commencent à être connues": after a preposition, the subject of
            // the infinitive "être" is not always the sentence's; opening the
            // sentence it has none ("Être seule, ici, toute ma vie !").
            if (k == classe::etre && a.motmin(j) == "\xEAtre" &&
                (j == 1 || K(a, j - 1) == classe::preposition || C(a, j - 1) == code::de ||
                 (K(a, j - 1) == classe::invariable && estpreposition(a.motmin(j - 1)))))
                return accepter(a);
            if (k == classe::etre) {
                // "Les enfants était contents": the verb already marked
                // tells the fault; its attribute agrees with the subject.
                if (marque(a, j))
                    return accepter(a);
                // "Soyez prêt": the order may speak to one person.
                if (a.motmin(j) == "soyez")
                    return accepter(a);
                attendu = sujetaccord(a) ? sujetaccord(a) : code::ms;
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
            if (k == classe::verbe && c != code::infinitif && !(c >= code::avoirje && c <= code::avoirils) && copule) {
                int g = j - 1;
                while (g >= 1 && (K(a, g) == classe::invariable || C(a, g) == code::ne))
                    --g;
                int cg = C(a, g);
                // "je me croirais fou": the reflexive stands for the subject.
                if (K(a, g) == classe::pronom && cg >= code::me && cg <= code::se) {
                    int h = g - 1;
                    while (h >= 1 && (K(a, h) == classe::invariable || C(a, h) == code::ne))
                        --h;
                    cg = K(a, h) == classe::pronom ? C(a, h) : (a.accordsujet ? a.accordsujet : 0);
                    if (!cg)
                        return accepter(a);
                }
                if (cg == code::seelide)
                    cg = a.accordsujet;
                if (a.motmin(g) == "qui")
                    return accepter(a);
                if ((K(a, g) == classe::pronom || (nominal(K(a, g)) && cg == a.accordsujet)) &&
                    (estgenrenombre(cg) || (cg >= code::je && cg <= code::eux && cg != code::en) || cg == code::on ||
                     cg == code::elleaverifier || cg == code::ellesaverifier)) {
                    attendu = cg;
                    break;
                }
                if (K(a, g) == classe::etre) {
                    attendu = sujetaccord(a) ? sujetaccord(a) : code::ms;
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
        while (g >= 1 && (K(a, g) == classe::invariable || estadjectival(K(a, g))) &&
               C(a, g) != code::ouvreproposition)
            --g;
        if (K(a, g) != classe::determinant)
            return accepter(a);
        for (int j = i + 1; j <= a.nombremots; ++j) {
            const int k = K(a, j);
            const int c = C(a, j);
            if (k == classe::invariable || estadjectival(k))
                continue;
            if (nominal(k)) {
                attendu = codeW(j);
                // "les grandes maison": the adjective follows its
                // determiner's number; the noun gets its own mark.
                int g = i - 1;
                while (g >= 1 && (K(a, g) == classe::invariable || estadjectival(K(a, g))))
                    --g;
                const int D = K(a, g) == classe::determinant ? C(a, g) : 0;
                if (determinantpluriel(D) && singulier(attendu))
                    attendu = attendu == code::sg ? code::pl : attendu + 2;
                else if (D >= code::detms && D <= code::detsg && pluriel(attendu))
                    attendu = attendu == code::pl ? code::sg : attendu - 2;
                break;
            }
            if (k >= classe::verbe && c >= code::participedebut && c < code::participefin) {
                changer(a, j, classe::nom, forme(c) + code::ms);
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
    // "était pure ironie", "c'est pure folie": after a verb, right before a
    // noun without its determiner, the adjective qualifies that noun.
    if (i < a.nombremots && K(a, i - 1) >= classe::verbe && nominal(K(a, i + 1)) &&
        attributaccorde(code, C(a, i + 1)))
        return accepter(a);
    // "une palette de couleurs globale", "le fichier de configuration
    // rendu obsolète", "l'index des sources généré": after a noun and its
    // complement (a preposition, "de", "du", "des" and a noun), the
    // adjective may qualify the first noun as well as the second.
    for (int w = W, tour = 0; w && tour < 3; ++tour) {
        int j = w - 1;
        while (j >= 1 && (estadjectival(K(a, j)) ||
                          (K(a, j) == classe::determinant && !estcontraction(a.motmin(j)))))
            --j;
        if (j < 2 || !(K(a, j) == classe::preposition || C(a, j) == code::de || estcontraction(a.motmin(j))))
            break;
        int g = j - 1;
        while (g >= 1 && estadjectival(K(a, g)))
            --g;
        if (g < 1)
            break;
        // "La petite plaque d'or enfilée": a word after a determiner or
        // an adjective (or "petite" read as the noun) that was taken for a
        // verb may still be the noun the adjective qualifies.
        const bool nom = nominal(K(a, g));
        if (!nom && !(g >= 2 && (K(a, g - 1) == classe::determinant || estadjectival(K(a, g - 1)) ||
                                 nominal(K(a, g - 1)))))
            break;
        if ((nom && attributaccorde(code, codeW(g))) || unelectureaccorde(a, g, code))
            return accepter(a);
        if (!nom)
            break;
        w = g;
    }
    if (W >= 1 && unelectureaccorde(a, W, code))
        return accepter(a);
    // "des commandes shell intégrées", "une option utilisateur activée": a
    // noun set right after another, with no determiner of its own, names a
    // kind of it; the adjective may qualify the first one.
    if (W >= 2 && nominal(K(a, W - 1)) && attributaccorde(code, codeW(W - 1)))
        return accepter(a);
    // "les langues française et anglaise", "les numéros majeur et mineur":
    // singular adjectives joined by "et" or "ou" after a plural noun each
    // qualify one of the things it names.
    if (W && pluriel(attendu) && singulier(code - code::decalageadjectif) && (cs == code::et || cs == code::ou) &&
        (alecturecode(a, i + 2, code::adjms) || alecturecode(a, i + 2, code::adjfs) ||
         alecturecode(a, i + 2, code::adjsg)) &&
        attributaccorde(code, attendu == code::pl ? code::sg : attendu - 2))
        return accepter(a);
    // "Elle était depuis des heures étendue", "il est depuis deux ans
    // installé": after a form of "être" and a complement, the word is the
    // subject's attribute.
    {
        int j = i - 1;
        while (j >= 1 && (nominal(K(a, j)) || estadjectival(K(a, j)) || K(a, j) == classe::determinant))
            --j;
        if (j >= 2 && j < i - 1 &&
            (K(a, j) == classe::preposition || (K(a, j) == classe::invariable && estpreposition(a.motmin(j))))) {
            int g = j - 1;
            while (g >= 1 && K(a, g) == classe::invariable && C(a, g) != code::ouvreproposition)
                --g;
            if (g >= 1 && K(a, g) == classe::etre && sujetaccord(a) && attributaccorde(code, sujetaccord(a)))
                return accepter(a);
        }
    }
    return rejeter(a, regle::accordadjectif);
}

// ---- Class 0 words with a gender-number code ----------------------------------------------

int examinerclassezero(Analyse& a)
{
    const int i = a.motcourant;
    const int code = C(a, i);
    const Texte m = a.motmin(i);
    if (!estgenrenombre(code))
        return accepter(a);
    a.antecedentque = 0;
    const int ks = K(a, i + 1);
    const int cs = C(a, i + 1);
    if (finit(m, "n") && (estadjectival(ks) || (ks >= classe::verbe && participe(cs)))) {
        changer(a, i, classe::invariable, code);
        return accepter(a);
    }
    if (!finit(m, "l") && !finit(m, "s") && !finit(m, "e"))
        return accepter(a);
    auto nom = [&](void) {
        changer(a, i, classe::nom, code);
        if (i == 1 && !a.lecturesessai(1).empty())
            a.lecturesessai(1)[0] = static_cast<char>(classe::nom);
        return accepter(a);
    };
    if (K(a, i - 1) == classe::preposition || (ks < classe::verbe && cs != code::seelide && cs != code::ne)) {
        a.numeroregle = regle::accordadjectif;
        if (ks == classe::preposition) {
            for (int j = i + 2; j <= a.nombremots; ++j) {
                const int k = K(a, j);
                if (k == classe::determinant || (k == classe::invariable && C(a, j) != code::ouvreproposition) ||
                    estadjectival(k))
                    continue;
                if (k >= classe::invariable && k <= classe::pronomnominal) {
                    const int c = C(a, j);
                    const bool masc = code == code::ms || code == code::mp;
                    const bool fem = code == code::fs || code == code::fp;
                    if ((masc && (c == code::fs || c == code::fp)) || (fem && (c == code::ms || c == code::mp)))
                        return signaler(a, regle::accordadjectif);
                }
                break;
            }
            return nom();
        }
        for (int j = i - 1; j >= 1; --j) {
            const int k = K(a, j);
            if (estadjectival(k) || (k == classe::invariable && C(a, j) != code::ouvreproposition) ||
                k == classe::preposition)
                continue;
            if (nominal(k) || k == classe::pronom) {
                const int c = C(a, j);
                if (C(a, j - 1) != code::de || c == code) {
                    changer(a, i, classe::adjectif, code + code::decalageadjectif);
                    if (K(a, i - 1) != classe::preposition)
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
                    if (attributaccorde(code + code::decalageadjectif, c))
                        return accepter(a);
                    return signaler(a, regle::accordadjectif);
                }
            }
            break;
        }
    }
    return nom();
}

} // namespace tavlin
