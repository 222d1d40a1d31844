// Past participles and attributes: after "être" a participle agrees with
// the subject ("elle est parti" -> rule 9), after "avoir" with a direct
// object placed before it ("j'ai mangés" -> rule 8), in a pronominal verb as
// the object is placed ("elle s'est lavé" -> rule 10 or 85); "fait" before
// an infinitive stays as it is (rule 86); a participle cannot stand for a
// conjugated verb or an infinitive ("il mangé" -> rule 3); "excepté" and its
// kin before a noun do not change (rule 25). The attribute test checks an
// adjective against the subject it describes ("ma mère est content" -> 26).
#include "checker/accords.h"

#include <unordered_set>

namespace tavlin {

using namespace accord;

// A noun of time: with its determiner it says when, and is no object
// ("elle s'est réveillée ce matin", "il a dormi toute la nuit").
bool nomdetemps(const Texte& m)
{
    static const std::unordered_set<Texte> noms = {
        "matin", "soir", "nuit", "jour", "journ\xE9" "e", "soir\xE9" "e", "matin\xE9" "e", "semaine", "mois",
        "ann\xE9" "e", "an", "apr\xE8" "s-midi", "hiver", "\xE9" "t\xE9", "automne", "printemps", "week-end",
        "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche", "fois", "midi", "minuit",
        "instant", "moment", "heure", "minute", "seconde", "si\xE8" "cle", "veille", "lendemain",
    };
    if (noms.count(m))
        return true;
    // Their plurals ("les matins", "des heures").
    if (m.size() > 2 && (m.back() == 's' || m.back() == 'x'))
        return noms.count(m.substr(0, m.size() - 1)) > 0;
    return false;
}

int accord::nomduparticipe(Analyse& a, int i, int c)
{
    const int parforme = forme(c) + code::ms;
    const Texte l = lecturesdumot(a, i);
    // The noun reading of the participle's own form first, else one of its
    // number, else any.
    int choix = 0;
    for (size_t k = 0; k + 1 < l.size(); k += 2) {
        const int d = static_cast<unsigned char>(l[k + 1]);
        if (static_cast<unsigned char>(l[k]) != classe::nom || !estgenrenombre(d))
            continue;
        if (d == parforme)
            return d;
        if (choix == 0 || (pluriel(d) == pluriel(parforme) && pluriel(choix) != pluriel(parforme)))
            choix = d;
    }
    return choix ? choix : parforme;
}

namespace {

// Does the expected gender-number E agree with participle form f?
bool participeaccorde(int f, int E)
{
    switch (f) {
    case 0: return E == code::ms || E == code::sg || E == code::je || E == code::tu || E == code::il || E == code::lui;
    case 1: return E == code::fs || E == code::sg || E == code::je || E == code::tu || E == code::elle ||
                   E == code::elleaverifier;
    case 2: return E == code::mp || E == code::pl || E == code::nous || E == code::vous || E == code::ils ||
                   E == code::eux;
    default: return E == code::fp || E == code::pl || E == code::nous || E == code::vous || E == code::elles;
    }
}

bool groupe(int c, int bas, int haut) { return c >= bas && c <= haut; }
bool invariablesaccord(int c) { return estgroupe(c, code::sansobjet) || estgroupe(c, code::sansobjetnet); }

int adjectif(Analyse& a, int i);

// Conjugated forms of the verbs that pupils follow with an infinitive, and
// with nothing else that could look like a participle ("je rentre désolé",
// "elle reste assise", "il semble fatigué" hold an adjective). This departs
// from taking any conjugated verb before the participle as one that wants
// an infinitive: with any verb, the open cases gain "J'espère gagné le
// match" (now in this list) but bench/horla.txt goes from 1.36 to 2.41 rule
// marks per 1,000 words (rule 3 ×10), the correct-French tuning part from
// 7.10 to 8.24, the held-out part from 8.43 to 8.93, and a literary tuning
// text from 4.23 to 5.72; the pupils' corpora catch nothing more.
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
        "esp\xE8" "re", "esp\xE8" "res", "esp\xE9" "rons", "esp\xE9" "rez", "esp\xE8" "rent",
        "souhaite", "souhaites", "souhaitons", "souhaitez", "souhaitent",
        "d\xE9" "sire", "d\xE9" "sires", "d\xE9" "sirons", "d\xE9" "sirez", "d\xE9" "sirent",
        "d\xE9" "teste", "d\xE9" "testes", "d\xE9" "testons", "d\xE9" "testez", "d\xE9" "testent",
    };
    for (const char* f : formes)
        if (m == f)
            return true;
    return false;
}
int testinfinitif(Analyse& a, int i, int W, int V, int codeW);

// Agreement of the participle with the expected gender-number E.
int accordparticipe(Analyse& a, int i, int E, int regle)
{
    const int c = C(a, i);
    const int f = forme(c);
    a.formeverbale = 11 + f;
    if (participeaccorde(f, E) || E == code::vous)
        return accepter(a);
    const Texte& l = a.lecturesessai(i);
    for (std::size_t k = 0; k + 1 < l.size(); k += 2) {
        const int cl = static_cast<unsigned char>(l[k]);
        const int co = static_cast<unsigned char>(l[k + 1]);
        if (cl >= classe::verbe && participe(co) && co != c)
            return rejeter(a, regle);
    }
    return signaler(a, regle);
}

// A word after the participle, past invariable words (but for the words
// that open another clause: "quand", "si", "mais", "et", "ou").
int apresinvariables(Analyse& a, int i)
{
    int j = i + 1;
    while (j <= a.nombremots && K(a, j) == classe::invariable && C(a, j) != code::ouvreproposition &&
           C(a, j) != code::quand && C(a, j) != code::si && C(a, j) != code::mais && C(a, j) != code::et &&
           C(a, j) != code::ou)
        ++j;
    return j;
}

// Word j has a common-noun reading and no adjective one ("mal", "peur";
// not "belle").
bool nomsansadjectif(Analyse& a, int j)
{
    const Texte l = lecturesdumot(a, j);
    bool nom = false;
    for (std::size_t q = 0; q + 1 < l.size(); q += 2) {
        const int cl = static_cast<unsigned char>(l[q]);
        if (estadjectival(cl))
            return false;
        nom |= cl == classe::nom;
    }
    return nom;
}

// A direct object after the participle ("elle s'est lavé les mains"); a
// noun of time with its determiner is none ("elle s'est réveillée ce matin").
bool objetapres(Analyse& a, int i)
{
    const int c = C(a, i);
    const int j = apresinvariables(a, i);
    const int k = K(a, j);
    const Texte m = a.motmin(j);
    if (estadjectival(k))
        return false;
    // "s'est ouverte toute seule": "tout" before an adjective is the adverb
    // ("elle s'est lavé toute la figure" has its object).
    if (commence(m, "tout") && j + 1 <= a.nombremots) {
        const Texte l = lecturesdumot(a, j + 1);
        for (std::size_t q = 0; q + 1 < l.size(); q += 2)
            if (estadjectival(static_cast<unsigned char>(l[q])))
                return false;
    }
    // "elles se sont endormies tout de suite", "à peine": an adverbial
    // phrase is no object.
    if (ouvrelocutionadverbiale(a, j))
        return false;
    // "Nous nous sommes promenés le long de la rivière": a preposition in
    // several words.
    if (m == "le" && a.motmin(j + 1) == "long" &&
        (a.motmin(j + 2) == "de" || a.motmin(j + 2) == "d'" || a.motmin(j + 2) == "du" || a.motmin(j + 2) == "des"))
        return false;
    if (k == classe::determinant && m != "aux" && m != "au" && m != "du") {
        int n = j + 1;
        while (n <= a.nombremots && (K(a, n) == classe::determinant || estadjectival(K(a, n))))
            ++n;
        return !(n <= a.nombremots && nomdetemps(a.motmin(n)));
    }
    if (objet(C(a, j)))
        return true;
    // "avoir eu tant de peine", "beaucoup de": a word of quantity and "de".
    if (C(a, j) == code::de && j > i + 1 && K(a, j - 1) == classe::invariable)
        return true;
    if (((c >= code::doubleobjet && c < code::avecetre) || c > code::doubleobjetnet) &&
        ((k == classe::aucune && j <= a.nombremots) || C(a, j) == code::de))
        return true;
    return false;
}

// A clause follows the participle: "que" or "de" and an infinitive.
bool propositionapres(Analyse& a, int i)
{
    for (int j = i + 1; j <= a.nombremots && j <= i + 3; ++j) {
        const Texte m = a.motmin(j);
        if (m == "que" || m == "qu'")
            return true;
        if (m == "de" || m == "d'")
            return j < a.nombremots && infinitif(C(a, j + 1));
        if (K(a, j) != classe::invariable)
            return false;
    }
    return false;
}

// The antecedent of "te", "l'" or "les" before "avoir".
int antecedentobjet(Analyse& a, int i, int pronom)
{
    const bool pluriel = pronom == code::objetles;
    auto retenu = [&](int code) {
        const bool pl = accord::pluriel(code);
        if (pl == pluriel)
            return code;
        return pluriel ? code::pl : code::sg;
    };
    auto groupeprepose = [&](int j) {
        int g = j - 1;
        while (g >= 1 && (K(a, g) == classe::determinant || estadjectival(K(a, g)))) {
            const Texte m = a.motmin(g);
            if (m == "au" || m == "aux")
                return true;
            --g;
        }
        return g >= 1 && K(a, g) == classe::preposition;
    };
    const int sujet = a.indexsujet;
    const bool qui = sujet >= 1 && a.motmin(sujet) == "qui";
    if (sujet >= 1 && !qui) {
        for (int j = sujet - 1; j >= 1; --j) {
            const int k = K(a, j);
            if (k == classe::invariable || estadjectival(k) || participe(C(a, j)) || a.motmin(j) == ",")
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
        if (k == classe::invariable || estadjectival(k) ||
            (k == classe::determinant && c != code::au && c != code::aux))
            continue;
        if (nominal(k) && !groupeprepose(j))
            return retenu(c);
        break;
    }
    return pluriel ? code::pl : code::sg;
}

// The auxiliary is the infinitive "être" or "avoir" that no conjugated verb
// governs right before it ("pour être", "sans avoir", "d'être"; not "elles
// veulent être"): the sentence's subject need not be its own.
bool infinitifsansverbe(Analyse& a, int aux, bool auxinfinitif)
{
    if (!auxinfinitif)
        return false;
    int g = aux - 1;
    while (g >= 1 &&
           (K(a, g) == classe::invariable || C(a, g) == code::ne || (K(a, g) == classe::pronom && objet(C(a, g)))) &&
           !estpreposition(a.motmin(g)))
        --g;
    return g >= 1 && !(K(a, g) >= classe::verbe && estconjugue(C(a, g)));
}

// After "être".
int apresetre(Analyse& a, int i, int aux, bool auxinfinitif)
{
    const int c = C(a, i);
    int regle = regle::participeetre;
    int g = aux - 1;
    while (g >= 1 && K(a, g) == classe::invariable && C(a, g) < code::ne)
        --g;
    const int r = g >= 1 ? C(a, g) : 0;
    bool reflechi = false;
    const int pv = a.personneverbe;
    if ((r == code::me && pv == 1) || (r == code::te && pv == 2) || (r == code::se && (pv == 3 || pv == 6)))
        reflechi = true;
    if ((r == code::nous && pv == 4) || (r == code::vous && pv == 5)) {
        int h = g - 1;
        if (C(a, h) == code::ne)
            --h;
        reflechi = C(a, h) == r;
    }
    if (reflechi && !auxinfinitif) {
        regle = regle::participese;
        if (invariablesaccord(c))
            return accordparticipe(a, i, code::ms, regle);
        bool parlesujet = false;
        // "la vie qu'il s'est faite", "les règles qu'elle s'est fixées":
        // "que" placed before is the object the participle agrees with.
        if (a.antecedentque >= code::ms && (estgroupe(c, code::pronominal) || estgroupe(c, code::pronominalnet))) {
            int que = 0;
            for (int h = i - 1; h >= 1 && !que; --h)
                if (C(a, h) == code::que)
                    que = h;
            int conj = 0;
            for (int h = que + 1; que && h < i; ++h)
                if (C(a, h) < code::infinitifer)
                    ++conj;
            if (que && conj <= 1 && participeaccorde(forme(c), a.antecedentque))
                return accepter(a);
        }
        // "Ma sœur s'est fait mal", "ils se sont fait peur": "fait" before a
        // noun without its determiner has that noun for object.
        if (commence(a.motmin(i), "fait") && i < a.nombremots && nomsansadjectif(a, i + 1) &&
            !nomdetemps(a.motmin(i + 1)))
            return accordparticipe(a, i, code::ms, regle);
        // "Elle s'est vu offrir un cadeau", "ils s'y étaient vu clouer": a
        // participle left as it is before an infinitive may stand.
        if (forme(c) == 0 && infinitif(C(a, apresinvariables(a, i))))
            return accepter(a);
        if (estgroupe(c, code::pronominal) || estgroupe(c, code::pronominalnet)) {
            regle = regle::participepronominal;
            parlesujet = true;
        } else if (a.antecedentque >= code::ms) {
            int que = 0;
            for (int h = i - 1; h >= 1; --h)
                if (C(a, h) == code::que) {
                    que = h;
                    break;
                }
            int conj = 0;
            for (int h = que + 1; que && h < i; ++h)
                if (C(a, h) < code::infinitifer)
                    ++conj;
            if (que && conj <= 1)
                return accordparticipe(a, i, a.antecedentque, regle);
            parlesujet = true;
        } else {
            const int j = apresinvariables(a, i);
            if (infinitif(C(a, j)) && forme(c) == 0)
                return accepter(a);
            const int kj = K(a, i + 1);
            if (commence(a.motmin(i), "fait") && !estadjectival(kj) && !participe(C(a, i + 1)))
                return accordparticipe(a, i, code::ms, regle);
            // A verb taking a direct and an indirect object: "se" may be
            // the indirect one, and the participle then stays as it is
            // ("elles se sont parlé", "ils se sont écrit").
            if ((estgroupe(c, code::doubleobjet) || estgroupe(c, code::doubleobjetnet)) && forme(c) == 0)
                return accepter(a);
            parlesujet = true;
        }
        if (parlesujet) {
            if (a.accordsujet == 0)
                goto sanssujet;
            // "Elle s'était assurée que…", "ils s'étaient proposé
            // d'envoyer…": before a clause, "se" is the direct object of
            // some verbs and the indirect one of others, so the participle
            // may agree or not.
            if (regle == regle::participepronominal && propositionapres(a, i))
                return accepter(a);
            if (objetapres(a, i))
                return accordparticipe(a, i, code::ms, regle);
            return accordparticipe(a, i, sujetaccord(a), regle);
        }
    }
    // "on" may stand for "nous": the participle agrees either way ("on est
    // allés", "on est allé"). "personne" before "ne" is the indefinite
    // pronoun, masculine singular ("personne n'est venu").
    if (a.indexsujet >= 1 && a.indexsujet < i) {
        const Texte s = a.motmin(a.indexsujet);
        if (s == "on")
            return accepter(a);
        if (s == "personne" && C(a, a.indexsujet + 1) == code::ne)
            return accordparticipe(a, i, code::ms, regle);
    }
    // "il lui suffisait de donner la main à Pierre pour être satisfaite":
    // the infinitive "être" may have for subject another word than the
    // sentence's; the words before are tried.
    if (a.accordsujet != 0 && !(infinitifsansverbe(a, aux, auxinfinitif) &&
                                !participeaccorde(forme(c), sujetaccord(a))))
        return accordparticipe(a, i, sujetaccord(a), regle);
sanssujet:
    // "Nadia, après avoir été emmenée": an infinitive's participle agrees
    // with the subject of the sentence, which may stand before the clause.
    if (auxinfinitif)
        for (int g = 1; g < aux; ++g)
            if ((nominal(K(a, g)) && participeaccorde(forme(c), C(a, g))) ||
                (K(a, g) == classe::pronom && participeaccorde(forme(c), C(a, g))))
                return accepter(a);
    changer(a, i, classe::adjectif, (c - 1) % 4 + code::adjms);
    return testattribut(a, regle, OrigineAttribut::participe, 0);
}

// Word h has a noun reading that a participle of form f agrees with.
bool unenomaccorde(Analyse& a, int h, int f)
{
    const Texte& l = a.lecturesmot(h);
    for (std::size_t q = 0; q + 1 < l.size(); q += 2)
        if (static_cast<unsigned char>(l[q]) == classe::nom &&
            participeaccorde(f, static_cast<unsigned char>(l[q + 1])))
            return true;
    return false;
}

// After "avoir".
int apresavoir(Analyse& a, int i, int aux)
{
    const int c = C(a, i);
    const int regle = regle::participeavoir;
    if (invariablesaccord(c))
        return accordparticipe(a, i, code::ms, regle);
    const int j = apresinvariables(a, i);
    if (C(a, j) == code::infinitifer || (C(a, j) == code::infinitif && forme(c) == 0))
        return accepter(a);
    // "ces boîtes que sa tante lui a appris à peindre": before "à" or "de"
    // and an infinitive, "que" may be the infinitive's object; the
    // participle stays as it is.
    if (forme(c) == 0 && (a.motmin(j) == "\xE0" || a.motmin(j) == "de" || a.motmin(j) == "d'") &&
        infinitif(C(a, j + 1)))
        return accepter(a);
    // The antecedent of "que" is the object of the participle only in the
    // clause that "que" opens: not past another conjugated verb ("la rue,
    // qu'elle finit par suivre, après avoir regardé"), nor when the
    // participle has an object of its own after it ("qu'elle avait eu tant
    // de peine à réunir").
    bool queproche = a.antecedentque >= code::ms;
    if (queproche) {
        int g = aux - 1;
        while (g >= 1 && C(a, g) != code::que)
            --g;
        // A verb right before an infinitive "avoir" is its modal ("que
        // Sylvie pouvait avoir lue").
        const bool auxinfinitif = C(a, aux) == code::infinitif || C(a, aux) == code::infinitifer;
        auto modal = [&](int h) {
            // Only participles and adverbs between it and "avoir" ("aurait pu avoir").
            for (int x = h + 1; x < aux; ++x)
                if (!((K(a, x) >= classe::verbe && participe(C(a, x))) || K(a, x) == classe::invariable))
                    return false;
            return auxinfinitif;
        };
        for (int h = g + 1; h < aux && queproche; ++h)
            queproche = !(K(a, h) > classe::pronom && estformefinie(C(a, h))) || modal(h);
        // An object pronoun before the auxiliary is the object: "que" is
        // not ("trois ans que la frégate l'avait repêché").
        if ((forme(c) == 0 && objetapres(a, i)) ||
            (K(a, aux - 1) == classe::pronom && objet(C(a, aux - 1))))
            queproche = false;
    }
    if (queproche) {
        const int q = a.antecedentque;
        const bool lisible = estgenrenombre(q) || (q >= code::je && q <= code::eux);
        // "cette rivière de diamants que tu m'as prêtée": any noun of the
        // chain of complements before "que" may be the antecedent.
        if (lisible && !participeaccorde(forme(c), q)) {
            int g = i - 1;
            while (g >= 1 && C(a, g) != code::que)
                --g;
            for (int h = g - 1; h >= 1 && h >= g - 8; --h) {
                const int kh = K(a, h);
                if (nominal(kh) && participeaccorde(forme(c), C(a, h)))
                    return accordparticipe(a, i, C(a, h), regle);
                // "une petite coupe de bois que je n'ai pas vendue": a word
                // after a determiner that was taken for a verb may still be
                // the noun.
                // (Or after an adjective taken for a noun: "une petite coupe".)
                const bool apresdeterminant = h >= 2 && (K(a, h - 1) == classe::determinant ||
                                                         estadjectival(K(a, h - 1)) || nominal(K(a, h - 1)));
                if (!nominal(kh) && apresdeterminant && unenomaccorde(a, h, forme(c)))
                    return accepter(a);
                // ("sa besogne d'élagueur, qu'il avait reprise": past the comma
                // before "que".)
                if (!(nominal(kh) || kh == classe::determinant || estadjectival(kh) || C(a, h) == code::de ||
                      (h == g - 1 && a.motmin(h) == ",") || apresdeterminant))
                    break;
            }
        }
        return accordparticipe(a, i, lisible ? q : code::ms, regle);
    }
    // The object placed first with "quel" or "combien de": "Quels beaux
    // dessins vous avez faits !", "Combien de bonbons as-tu mangés ?".
    {
        int n = 0;
        for (int g = 1; g < aux && !n; ++g) {
            const Texte m = a.motmin(g);
            int d = 0;
            if (commence(m, "quel") && m.size() <= 7)
                d = g + 1;
            else if (m == "combien" && (C(a, g + 1) == code::de || a.motmin(g + 1) == "d'"))
                d = g + 2;
            if (!d)
                continue;
            while (d < aux && (estadjectival(K(a, d)) || K(a, d) == classe::determinant))
                ++d;
            // "Combien de fois m'a-t-il répété": "fois" says how often, and
            // is never the object.
            if (d < aux && nominal(K(a, d)) && a.motmin(d) != "fois")
                n = d;
            else
                break;
        }
        if (n) {
            bool sujetseul = true;
            for (int g = n + 1; g < aux; ++g)
                sujetseul &= K(a, g) == classe::pronom || C(a, g) == code::ne || C(a, g) == code::traitdunion;
            // The subject pronoun may also follow the auxiliary ("as-tu"),
            // or a name the participle ("Quelle robe a choisie Marie ?").
            // Without one, the group placed first is the subject: "Quelle
            // heure a sonné ?", "Quelle voiture a gagné la course ?".
            bool sujet = n + 1 < aux || C(a, aux + 1) == code::traitdunion || estpronomtrait(C(a, aux + 1)) ||
                         (i < a.nombremots && K(a, i + 1) == classe::nompropre);
            if (sujetseul && sujet && estgenrenombre(C(a, n)))
                return accordparticipe(a, i, C(a, n), regle);
        }
    }
    // A verb taking a direct and an indirect object ("donner", "montrer")
    // agrees only with "le", "la", "l'", "les" before it ("il les a
    // donnés"): "me", "te", "nous", "vous" may be its indirect object ("il
    // nous a donné un livre"). "leur" or "lui" before the auxiliary is an
    // indirect object, which the participle never agrees with ("je leur ai
    // prêté mes crayons"); a direct object pronoun may stand before it ("il
    // les leur a prêtés").
    const bool doubleobjet = estgroupe(c, code::doubleobjet) || estgroupe(c, code::doubleobjetnet);
    if ((c < code::doubleobjetnet || doubleobjet) && aux >= 3) {
        int avant = aux - 1;
        const Texte indirect = a.motmin(avant);
        if ((indirect == "leur" || indirect == "lui") && K(a, avant) == classe::pronom) {
            const Texte m = avant > 1 ? a.motmin(avant - 1) : Texte();
            if (m != "le" && m != "la" && m != "l'" && m != "les")
                return accordparticipe(a, i, code::ms, regle);
            --avant;
            if (K(a, avant) == classe::determinant)
                changer(a, avant, classe::pronom, C(a, avant) - code::decalageobjet);
        }
        const int k = K(a, avant);
        const int r = C(a, avant);
        // "me", "te", "nous", "vous" before a verb taking two objects may be
        // the direct one too ("les enfants qui nous ont aidés").
        if (doubleobjet && k == classe::pronom && (r == code::nous || r == code::vous || r == code::me || r == code::te) &&
            (forme(c) == 0 || participeaccorde(forme(c), r == code::me || r == code::te ? code::sg : code::pl)))
            return accepter(a);
        if (k != classe::pronom || groupe(r, code::je, code::elle) || r == code::ils || r == code::elles ||
            r == code::objetle || r == code::tu + a.personneverbe || (doubleobjet && !objet(r)))
            return accordparticipe(a, i, code::ms, regle);
        if (r == code::me)
            return accordparticipe(a, i, code::sg, regle);
        if (r == code::objetla)
            return accordparticipe(a, i, code::fs, regle);
        // "l'" hides the gender of what it stands for: a singular
        // participle of either gender agrees with it ("avant qu'il l'eût
        // exercée", "on l'a remarqué"); its antecedent, sought among the
        // nouns around, is too often another noun.
        if (r == code::objetl && forme(C(a, i)) <= 1)
            return accordparticipe(a, i, code::sg, regle);
        // So does "les" for a plural participle ("ces choses, je les ai
        // regrettées": the noun found around is often another one).
        if (r == code::objetles && forme(C(a, i)) >= 2)
            return accordparticipe(a, i, code::pl, regle);
        if (r == code::te || r == code::objetl || r == code::objetles)
            return accordparticipe(a, i, antecedentobjet(a, i, r), regle);
        if (r == code::vous)
            return accordparticipe(a, i, code::vous, regle);
        const int E = r == code::nous ? code::pl : code::ms;
        return accordparticipe(a, i, objetapres(a, i) ? code::ms : E, regle);
    }
    return accordparticipe(a, i, code::ms, regle);
}

// No auxiliary.
int sansauxiliaire(Analyse& a, int i)
{
    const int c = C(a, i);
    {
        const int c2 = C(a, i - 2);
        const bool pronom2 = K(a, i - 2) == classe::pronom &&
                               (c2 == code::nous || c2 == code::vous || groupe(c2, code::en, code::se));
        if (!pronom2 && objet(C(a, i - 1)))
            changer(a, i - 1, classe::determinant, C(a, i - 1) + code::decalageobjet);
    }
    auto nom = [&](void) {
        changer(a, i, classe::nom, nomduparticipe(a, i, c));
        return examinernom(a);
    };
    for (int j = i - 1;; --j) {
        if (j < 1) {
            const Texte m = a.motmin(i);
            const int L = static_cast<int>(m.size());
            const int debut = std::abs(L - 3) + 1;
            if (position(debut, m, "i") == 0 || C(a, i + 1) == code::ouvreproposition)
                return adjectif(a, i);
            return accepter(a);
        }
        const int k = K(a, j);
        const int cj = C(a, j);
        if (cj == code::mais || cj == code::ou || cj == code::ouvreproposition || cj == code::et) {
            const int kav = K(a, j - 1);
            // "L'homme, vêtu de sa blouse bleue et coiffé d'un képi": joined
            // to a participle of its form set after a comma, not to the
            // adjective before "et".
            if (cj == code::et && estadjectival(kav))
                for (int g = j - 2; g >= 2; --g) {
                    const int cg = C(a, g);
                    const int fg = participe(cg) ? forme(cg)
                                   : (estadjectival(K(a, g)) && cg >= code::adjms && cg <= code::adjfp) ? cg - code::adjms
                                                                                                   : -1;
                    if (fg == forme(c) && a.motmin(g - 1) == ",")
                        return accepter(a);
                }
            if (estadjectival(kav))
                return adjectif(a, i);
            // "Il a voulu partir trop tôt, et déclaré qu'il avait faim": after
            // "et", "ou", "mais", a participle shares the auxiliary of a
            // participle before them.
            if (cj != code::ouvreproposition)
                for (int g = j - 1; g >= 2; --g) {
                    if (!(K(a, g) >= classe::verbe && participe(C(a, g))))
                        continue;
                    int h = g - 1;
                    while (h >= 1 && (K(a, h) == classe::invariable || K(a, h) == classe::pronom))
                        --h;
                    const int ch = C(a, h);
                    if (h >= 1 && K(a, h) >= classe::verbe &&
                        (groupe(ch, code::avoirje, code::avoirils) || groupe(ch, code::etreje, code::etreils)))
                        return accepter(a);
                }
            for (int v = j - 1; v >= 1; --v)
                if (K(a, v) > classe::pronom) {
                    const int cv = C(a, v);
                    return testinfinitif(a, i, v, v - 1, infinitif(cv) ? cv : 0);
                }
            return adjectif(a, i);
        }
        if (k == classe::invariable || k == classe::pronom)
            continue;
        if (nominal(k) || k == classe::etre)
            return adjectif(a, i);
        if (cj == code::de) {
            const int kav = K(a, j - 1);
            if ((c > code::avecetre && j <= 2) || kav == classe::quantite ||
                (forme(c) != 1 && (kav == classe::nom || kav == classe::noncomptable)))
                return nom();
            return testinfinitif(a, i, j, j - 1, cj);
        }
        if (k == classe::determinant) {
            if (cj == code::mes || cj == code::les || cj == code::ces)
                changer(a, j, classe::determinant, code::detpl);
            return nom();
        }
        if (k == classe::adjectif) {
            if (nominal(K(a, j - 1)))
                return adjectif(a, i);
            return nom();
        }
        return testinfinitif(a, i, j, j - 1, cj);
    }
}

// Rule 3: a participle where an infinitive or a conjugated form is needed.
int testinfinitif(Analyse& a, int i, int W, int V, int codeW)
{
    const int c = C(a, i);
    // The word before already marked ("il à mangé"): told once, there.
    if (W >= 1 && marque(a, W))
        return accepter(a);
    // After a comma the participle describes someone ("je rouvris les
    // yeux, réveillé par..."); after a form of "avoir" the lexicon does
    // not hold ("j'eusse pu") it is left alone.
    // (Past adverbs too: "un mauvais tour, bien joué, donne".)
    {
        int g = i - 1;
        while (g >= 1 && K(a, g) == classe::invariable && C(a, g) != code::ouvreproposition)
            --g;
        if (a.motmin(g) == ",")
            return adjectif(a, i);
    }
    if (commence(a.motmin(W), "eu") || commence(a.motmin(W), "e\xFB"))
        return accepter(a);
    for (int j = W + 1; j < i; ++j)
        if (marque(a, j))
            return accepter(a); // an unknown word between: nothing is sure

    if (estparticipeconfondable(c)) {
        const int kW = K(a, W);
        const int kV = V >= 0 ? K(a, V) : 0;
        const bool verbeV = estverbe(kV) || (V >= 0 && a.motmin(V) == "pas");
        const bool verbeW = estverbe(kW);
        // A conjugated verb before the participle wants an infinitive only
        // when it is one that takes one ("il va mangé", "je veux mangé");
        // "je rentre désolé", "elle reste assise" hold an adjective.
        const bool verbemodal = groupe(codeW, code::verbeje, code::verbeils) &&
                                kW == classe::verbe && prendinfinitif(a.motmin(W));
        const bool pronomsujet = kW == classe::pronom && groupe(C(a, W), code::je, code::elles);
        // After an infinitive or a present participle, a participle that
        // agrees with someone is an attribute ("se trouver mêlée à elles",
        // "à les voir si facilement abusées", "se sentant née pour"): only
        // the masculine singular form is taken for the infinitive. (Taking
        // every form, as first planned: bench/horla.txt 1.26 -> 1.36 rule
        // marks per 1,000 words, correct-French tuning part 6.93 -> 7.10,
        // held-out part 8.23 -> 8.27, literary texts 3.43 -> 3.66 and
        // 5.17 -> 5.29; no pupil's error more.)
        const bool apresinfinitif = (codeW == code::infinitifer || codeW == code::infinitif ||
                                     codeW == code::participepresent) && forme(c) == 0;
        // "Ils sont partis se promené", "il va se lavé": a verb, then
        // "se" with no auxiliary, then the form that sounds like the
        // infinitive.
        const bool reflechiapresverbe = kW == classe::pronom && C(a, W) == code::se && W >= 2 &&
                                        estverbe(K(a, W - 1));
        if ((verbeV && verbeW && verbemodal) || pronomsujet || verbemodal || apresinfinitif || reflechiapresverbe
            || (kW < classe::invariable && codeW != code::qui && a.motmin(W) != "qui" &&
                a.motmin(W) != "moins" && a.motmin(W) != "plus" && // "plus ou moins fatigués"
                a.motmin(W) != "voil\xE0" && a.motmin(W) != "voici")) // "Me voilà ruinée"
            return rejeter(a, regle::infinitifapresverbe);
    }
    return adjectif(a, i);
}

// The participle used as an adjective.
int adjectif(Analyse& a, int i)
{
    const int c = C(a, i);
    const int f = forme(c);
    const int codeadj = f + code::adjms;
    const Texte m = a.motmin(i);
    int coupe = f == 1 || f == 2 ? 1 : f == 3 ? 2 : 0;
    const Texte tige = gauche(m, static_cast<int>(m.size()) - coupe);
    if (tige == "entendu" || tige == "except\xE9" || tige == "suppos\xE9" || tige == "pass\xE9") {
        const bool apresverbe = K(a, i - 1) == classe::invariable && K(a, i - 2) > classe::pronom;
        if (!apresverbe) {
            const int ks = K(a, i + 1);
            const int cs = C(a, i + 1);
            if (a.motmin(i - 1) == "bien" || cs == code::que || ks == classe::pronom ||
                ks == classe::determinant || estadjectival(ks) || objet(cs)) {
                if (f == 0) {
                    changer(a, i, classe::preposition, code::invariable);
                    return accepter(a);
                }
                // Reported as rule 25 ("vu", "excepté" do not change), not
                // 88 as first planned: the statement of rule 88 is the
                // capital of a people's adjective, which the checking pass
                // raises, and would tell the pupil nothing of this fault.
                // Measured: the agreement corpus gets "Exceptés les
                // enfants" with its right rule (144 of 147 errors with the
                // right rule; 143 with 88), nothing else changes.
                changer(a, i, classe::adjectif, codeadj);
                return signaler(a, regle::vuexcepte);
            }
        }
    }
    changer(a, i, classe::adjectif, codeadj);
    return examinerparticipeadjectif(a);
}

} // namespace

// ---- The participle block ---------------------------------------------------------

int examinerparticipe(Analyse& a)
{
    const int i = a.motcourant;
    const int c = C(a, i);
    if (c > code::participefin)
        return accepter(a);
    // A participle written with a capital inside the sentence (not all in
    // capitals) is a name: "madame Savilia de Franchi".
    if (ecritcommeunnom(a, i)) {
        changer(a, i, classe::nompropre, code::sg);
        return accepter(a);
    }
    {
        // A participle reading that cannot stand here gives way to the
        // word's other readings; a word that is only a participle goes on,
        // so that "il mangé" is told what form it needs (rule 3).
        const Texte& l = a.lecturesessai(i);
        if (!l.empty() && static_cast<unsigned char>(l.back()) == repere::participe) {
            bool autre = false;
            for (std::size_t k = 0; k + 1 < l.size(); k += 2)
                if (!participe(static_cast<unsigned char>(l[k + 1])))
                    autre = true;
            if (autre)
                return rejeter(a, regle::accordverbe);
        }
    }
    if (commence(a.motmin(i), "fait") && infinitif(C(a, i + 1)))
        return accordparticipe(a, i, code::ms, regle::faitinfinitif);
    // After a determiner, or an adjective after its determiner ("la petite
    // cité"), the participle is a noun.
    auto adjectifpossible = [&](int j) {
        const Texte& l = a.lecturesmot(j);
        for (std::size_t k = 0; k + 1 < l.size(); k += 2)
            if (static_cast<unsigned char>(l[k]) == classe::adjectif)
                return true;
        return estadjectival(K(a, j));
    };
    // (Not after an adverbial phrase: "Ses yeux, un instant animés".)
    if ((K(a, i - 1) == classe::determinant ||
         (K(a, i - 1) >= classe::nom && K(a, i - 1) <= classe::adjectif && K(a, i - 2) == classe::determinant &&
          adjectifpossible(i - 1))) &&
        !debutlocutionadverbiale(a, i - 1)) {
        changer(a, i, classe::nom, nomduparticipe(a, i, c));
        return examinernom(a);
    }

    // What stands before.
    {
        int j = i - 1;
        bool passe = false;
        while (j >= 1) {
            if (const int d = debutlocutionadverbiale(a, j)) {
                passe = true;
                j = d - 1;
                continue;
            }
            if (!((K(a, j) == classe::invariable && C(a, j) != code::ouvreproposition) ||
                  K(a, j) == classe::quantite || (passe && K(a, j) == classe::determinant)))
                break;
            passe = true;
            --j;
        }
        if (j < 1 || nominal(K(a, j)))
            return adjectif(a, i);
        if (K(a, j) == classe::pronom && estparticipeconfondable(c) && c < code::avecetre &&
            C(a, j - 1) != code::traitdunion)
            return testinfinitif(a, i, j, i - 1, C(a, j));
    }

    // Looking for the auxiliary.
    for (int j = i - 1;; --j) {
        if (j < 1)
            return sansauxiliaire(a, i);
        // "Huit jours étaient à peine écoulés": an adverbial phrase.
        if (const int d = debutlocutionadverbiale(a, j)) {
            j = d;
            continue;
        }
        // "J'ai si peu travaillé": "si" before an adverb says how much.
        if (a.motmin(j) == "si" && j + 1 < i &&
            (K(a, j + 1) == classe::invariable || K(a, j + 1) == classe::quantite))
            continue;
        const int k = K(a, j);
        const int cj = C(a, j);
        const Texte m = a.motmin(j);
        if ((k == classe::invariable && groupe(cj, code::mais, code::ouaccent)) || cj == code::ouvreproposition ||
            cj == code::et || k == classe::preposition)
            return sansauxiliaire(a, i);
        // "il n'y avait ni morts ni blessés": after "ni" the participle is
        // a noun.
        if (cj == code::ni && j == i - 1) {
            changer(a, i, classe::nom, nomduparticipe(a, i, c));
            return examinernom(a);
        }
        // "après avoir été emmenée", "ayant été vus": the participle of
        // "être" is the auxiliary.
        if (m == "\xE9t\xE9" && k == classe::invariable && j >= 2 &&
            (a.motmin(j - 1) == "avoir" || a.motmin(j - 1) == "ayant"))
            return apresetre(a, i, j, true);
        if (k == classe::invariable || k == classe::quantite)
            continue;
        if (k == classe::pronom && (cj < code::je || cj > code::elles))
            continue;
        if (k == classe::pronom && groupe(cj, code::je, code::elles) && C(a, j - 1) == code::traitdunion)
            continue;
        if (m == "\xEAtre" && C(a, j - 1) == code::traitdunion && a.motmin(j - 2) == "peut")
            continue;
        if ((groupe(cj, code::etreje, code::etreils) && k >= classe::verbe) || m == "\xEAtre" || m == "etre" ||
            (k == classe::etre && cj == code::avoirje))
            return apresetre(a, i, j, m == "\xEAtre" || m == "etre" || (k == classe::etre && cj == code::avoirje));
        if ((groupe(cj, code::avoirje, code::avoirils) && k >= classe::verbe) || m == "avoir" || m == "ayant") {
            a.numeroregle = regle::participeavoir;
            return apresavoir(a, i, j);
        }
        return sansauxiliaire(a, i);
    }
}

// ---- The attribute test -------------------------------------------------------------

bool attributaccorde(int code, int S)
{
    // "vous" may be one person spoken to politely: any form goes.
    if (code - S == code::decalageadjectif || S == code::vous)
        return true;
    switch (code) {
    case code::adjsg:
        return S == code::ms || S == code::fs || (S >= code::je && S <= code::elle) ||
               (S >= code::me && S <= code::objetl && S != code::eux);
    case code::adjpl:
        return S == code::mp || S == code::fp || (S >= code::nous && S <= code::elles) || S == code::eux ||
               S == code::objetles;
    case code::adjms:
        return S == code::sg || (S >= code::je && S <= code::il) || S == code::lui || S == code::objetle ||
               S == code::objetl;
    case code::adjfs:
        return S == code::sg || S == code::je || S == code::tu || S == code::elle || S == code::objetla ||
               S == code::objetl;
    case code::adjmp:
        return S == code::pl || (S >= code::nous && S <= code::ils) || S == code::eux || S == code::objetles;
    case code::adjfp:
        return S == code::pl || S == code::nous || S == code::vous || S == code::elles || S == code::objetles;
    default: return false;
    }
}

namespace {
// The gender and number of the first noun reading of word j, 0 when none.
int genrenombredunom(Analyse& a, int j)
{
    const Texte& l = a.lecturesessai(j);
    for (std::size_t q = 0; q + 1 < l.size(); q += 2)
        if (static_cast<unsigned char>(l[q]) == classe::nom && estgenrenombre(static_cast<unsigned char>(l[q + 1])))
            return static_cast<unsigned char>(l[q + 1]);
    return 0;
}
} // namespace

int testattribut(Analyse& a, int regle, OrigineAttribut origine, int sujet)
{
    const int i = a.motcourant;
    const int code = C(a, i);
    int S = code::ms;
    if (sujet != 0) {
        S = sujet;
    } else if (i == 1 && C(a, 2) == code::que) {
        S = code::ms;
    } else if (i >= 2 && (a.motmin(i - 1) == "si" || a.motmin(i - 1) == "quand" || a.motmin(i - 1) == "lorsque" ||
                          a.motmin(i - 1) == "quoique")) {
        // "Si nécessaire, les enfants resteront", "Lorsque VRAI, les
        // menus sont cachés": a clause without its verb says nothing of
        // the subject after it.
        return accepter(a);
    } else if (commence(a.motmin(i), "vu") || commence(a.motmin(i), "ex") || commence(a.motmin(i), "ci")) {
        regle = regle::vuexcepte;
        S = code::ms;
    } else {
        int dernierouvrant = 0;
        bool trouve = false;
        bool subordonnee = false;
        for (int j = i + 1; j <= a.nombremots; ++j) {
            const int k = K(a, j);
            const int c = C(a, j);
            const Texte m = a.motmin(j);
            if (c == code::ouvreproposition)
                dernierouvrant = j;
            // "Défini à VRAI si l'opération est prise en charge": a clause
            // opened before any comma has a subject of its own, and the
            // word heads a sentence without a main verb.
            if (!dernierouvrant && (m == "si" || m == "s'" || m == "quand" || m == "lorsque" || m == "lorsqu'"))
                subordonnee = true;
            if (subordonnee && k > classe::pronom && (c <= code::conjuguefin || estimperatif(c)) && !dernierouvrant)
                return accepter(a);
            // ("elle" may still wait for its own examination.)
            if (k == classe::pronom && ((c >= code::je && c <= code::elles && m != "moi" && m != "toi") ||
                                        c == code::elleaverifier || c == code::ellesaverifier)) {
                S = c == code::elleaverifier ? code::elle : c == code::ellesaverifier ? code::elles : c;
                trouve = true;
                break;
            }
            // "Située dans le quartier, cette place avait perdu": a word
            // still undecided after a determiner is its noun, no verb.
            if (k == classe::indecise && K(a, j - 1) == classe::determinant && genrenombredunom(a, j))
                continue;
            if (k > classe::pronom && (c <= code::conjuguefin || c > code::nombre || estimperatif(c))) {
                if (dernierouvrant) {
                    for (int g = dernierouvrant + 1; g < j; ++g) {
                        const int kg = K(a, g);
                        if (kg == classe::determinant || estadjectival(kg))
                            continue;
                        if (nominal(kg) || (kg == classe::indecise && genrenombredunom(a, g))) {
                            S = nominal(kg) ? C(a, g) : genrenombredunom(a, g);
                            trouve = true;
                        }
                        break;
                    }
                }
                if (!trouve) {
                    for (int g = j - 1; g > i; --g) {
                        // ("Honoré, les jours suivants, repassa": a noun of
                        // time says when, and is no subject.)
                        if (nominal(K(a, g)) && nomdetemps(a.motmin(g)))
                            break;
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
    if (!accorde && K(a, i) <= classe::pronomnominal && a.modelemot(i) != 133) {
        if ((code == code::adjmp || code == code::adjfp) &&
            (S == code::mp || S == code::fp || (S >= code::nous && S <= code::elles) || S == code::eux ||
             S == code::objetles))
            accorde = true;
        if (code < code::adjmp &&
            (S == code::ms || (S >= code::je && S <= code::elle) ||
             (S >= code::me && S <= code::objetl && S != code::eux)))
            accorde = true;
    }
    if (accorde)
        return accepter(a);
    if (origine == OrigineAttribut::adjectif && regle != regle::vuexcepte)
        return rejeter(a, regle::accordadjectif);
    a.dernierrelu = i;
    a.classerelue = K(a, i);
    return signaler(a, regle);
}

} // namespace tavlin
