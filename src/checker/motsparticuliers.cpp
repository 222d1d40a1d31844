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
// marker repere::reconstruite after them): "les blessés", "des invités".
void nominaliser(Analyse& a, int k)
{
    const Texte& l = a.lecturesessai(k);
    Texte nouvelles;
    int dernier = 0;
    for (size_t p = 0; p + 1 < l.size(); p += 2) {
        int c = static_cast<unsigned char>(l[p + 1]);
        if (estparticipe(c)) {
            dernier = (c - 1) % 4 + code::ms;
            nouvelles += paire(classe::nom, dernier);
        }
    }
    if (nouvelles.empty())
        return;
    a.classemot(k) = classe::nom;
    a.codemot(k) = dernier;
    a.lecturesessai(k) = nouvelles + Texte(1, static_cast<char>(repere::reconstruite));
    chargermot(a);
}

// The rule of the pair for the codes les, la to elideont (the elided pronoun
// decides: "m'" / "mes", "l'" / "les", "t'" / "tes" ...).
int reglecontraction(int code, const Texte& w)
{
    const bool m = commence(w, "m"), l = commence(w, "l");
    switch (code) {
    case code::les:
    case code::elideest: return m ? regle::mesoumest : l ? regle::lesoulest : regle::tesoutest;
    case code::la:
        if (w == "ton") return regle::tonoutont;
        if (w == "mon") return regle::monoumont;
        if (w == "ta") return regle::taouta;
        if (w == "la" || w == "le") return regle::laoula;
        return regle::maouma;
    case code::elideai: return l ? regle::lesoulai : regle::tesoutai;
    case code::elidees: return m ? regle::mesoumes : l ? regle::lesoutes : regle::tesoutes;
    case code::elideas: return m ? regle::mesoumas : l ? regle::laoulas : regle::taoutas;
    case code::elidea: return m ? regle::maouma : l ? regle::laoula : regle::taouta;
    default: return m ? regle::monoumont : regle::tonoutont; // code::elideont
    }
}

bool conjugue(int code) { return estconjugue(code); }

// Word k as a verb: a verb class, unless a determiner stands before it and it
// also reads as a noun ("une pomme" that the settling left a verb).
bool verbe(Analyse& a, int k)
{
    if (C(a, k) < classe::verbe)
        return false;
    return !(k > 1 && C(a, k - 1) == classe::determinant && alecturenominale(a, k));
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
    while (k <= a.nombremots && (C(a, k) == classe::invariable || estnombre(a, k))) {
        if (estnombre(a, k))
            passe = true;
        ++k;
    }
    const int c = C(a, k), d = K(a, k);
    if (!(d >= code::participedebut && d < code::imperatifpluriel && c != classe::determinant && !estadjectival(c)))
        return false;
    if (passe || (code != code::cest && code != code::seelide && pC == classe::aucune)) {
        nominaliser(a, k);
        return false;
    }
    if ((w == "les" || w == "la" || w == "le")
        && (wp == "sans" || wp == a_grave || wp == "de" || wp == "pour" || (wp == "a" && m - 1 == 2)))
        return true;
    if (pC == classe::pronom && entre(pc, code::nous, code::se) && pc != code::ils && pc != code::elles
        && C(a, m + 1) == classe::verbe)
        return true;
    // After "s'est" a participle is the verb of the pronominal form,
    // whatever follows it ("Elle s'est coiffée devant le miroir").
    if (code == code::sest)
        return false;
    int j = k + 1;
    while (j <= a.nombremots && C(a, j) == classe::invariable)
        ++j;
    int ac = C(a, j);
    const Texte wa = W(a, j);
    if (wa == "du" || wa == "des")
        ac = classe::preposition;
    if ((C(a, m) == classe::determinant
         && (pC == classe::verbe
             || (ac == classe::aucune && pc != code::ne && (pC >= classe::verbe || pC < classe::nom))))
        || (estadjectival(ac) && (C(a, j + 1) > classe::pronomnominal || C(a, j + 1) < classe::nom))
        || K(a, j) == code::ne || K(a, j) == code::nont || ac >= classe::verbe
        || (pC < classe::nom && ac == classe::preposition))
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
    a.changermot(m + 1, texte.empty() ? milieu(ecrit, 3) : Texte(texte));
    a.classemot(m + 1) = c2;
    a.codemot(m + 1) = d2;
    a.lecturesessai(m + 1) = paire(c2, d2);
    a.lecturesmot(m + 1) = paire(c2, d2);
    a.lignemot(m + 1) = a.lignemot(m);
    a.colonnemot(m + 1) = a.colonnemot(m) + 2;
    a.changermot(m, gauche(ecrit, 2));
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

// ---- Determiner or elided pronoun with a verb (code::les, code::la to code::elideont) ----------
void determinantoupronom(Analyse& a, bool avecanticipation)
{
    const int m = a.motcourant;
    int code = K(a, m);
    if (code == code::detpl && avecanticipation) // "mes" sent on from its own case
        code = code::les;
    const bool f = avecanticipation ? anticipation(a) : false;
    const Texte w = W(a, m);
    const int pC = C(a, m - 1), pc = K(a, m - 1);
    const int nC = C(a, m + 1);
    int r = 0;
    // (A word with an adjective reading anywhere is no verb's rebuilt noun:
    // "elle, la vieille Françoise, avait".)
    if (m != 1 && pC < classe::verbe && !estadjectival(premiereclasse(a, m + 1)) &&
        !alecture(a, m + 1, classe::participe, classe::adjectif))
        r = dernieroctet(a, m + 1);
    if (w == "ton"
        && (pC == classe::preposition || pC == classe::determinant || nC == classe::preposition
            || nC == classe::determinant)) {
        // "le ton de sa voix": the noun.
        a.classemot(m) = classe::nom;
        a.codemot(m) = code::ms;
        accepter(a);
        return;
    }
    if (w == "l'est" && (nC <= classe::determinant || pC <= classe::preposition || W(a, m + 1) == "du")) {
        scinder(a, classe::determinant, code::detsg, "est", classe::nom, code::ms);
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
           && (estnombre(a, n)
               || (C(a, n) == classe::invariable && K(a, n) != code::ouvreproposition && K(a, n) != code::ete)
               || W(a, n) == "pas"
               || quantite(n))) {
        ++n;
        passe = true;
    }
    if (passe)
        r = dernieroctet(a, n);
    const int NC = C(a, n), NK = K(a, n);
    enum { aucun, determinant, verbe } verdict = aucun;
    // The subject pronoun of the elided verb's person just before: "tu m'es
    // cher", "tu l'es vraiment", "il m'est cher" hold the pronoun and verb.
    bool sujetdelelision = false;
    // "Cela m'est égal": a nominal pronoun is a subject of the third person.
    if (code >= code::elideai && pC == classe::pronomnominal && (code == code::elideest || code == code::elidea))
        sujetdelelision = true;
    // "Rien ne m'est plus cher", "Ce livre m'est précieux": "mes" would ask
    // for a plural noun, and an adverb, a singular adjective or a word with
    // no plural noun reading after "m'est" keep the verb.
    if (code == code::elideest && m + 1 <= a.nombremots &&
        (C(a, m + 1) == classe::invariable || alecture(a, m + 1, classe::participe, classe::adjectif, code::adjms, code::adjfs) ||
         alecture(a, m + 1, classe::participe, classe::adjectif, code::adjsg, code::adjsg) ||
         !(alecture(a, m + 1, classe::nom, classe::nom, code::mp, code::fp) ||
           alecture(a, m + 1, classe::nom, classe::nom, code::pl, code::pl))))
        sujetdelelision = true;
    if (code >= code::elideai && pC == classe::pronom) {
        switch (code) {
        case code::elideai: sujetdelelision = pc == code::je; break;
        case code::elidees: case code::elideas: sujetdelelision = pc == code::tu; break;
        case code::elideest: case code::elidea:
            sujetdelelision = pc == code::il || pc == code::elle || pc == code::on || pc == code::elleaverifier;
            break;
        default: sujetdelelision = pc == code::ils || pc == code::elles || pc == code::ellesaverifier; break;
        }
    }
    if (!sujetdelelision && !(NK == code::ete || (NC == classe::determinant && C(a, m + 2) == classe::invariable))) {
        if (code == code::les && pc == code::ouvreproposition)
            verdict = determinant;
        else if (((entre(NC, classe::determinant, classe::pronomnominal) || nominal(a, n))
                  && !(NC != classe::determinant && sujetavant(a, m) && alectureverbe(a, n))
                  && r != repere::reconstruite)
                 || pC == classe::preposition)
            verdict = determinant;
        else if (estadjectival(NC) && pC != classe::pronom && pc != code::ne
                 && (code == code::les || code == code::la || C(a, n + 1) == classe::nom
                     || entre(C(a, n + 1), classe::quantite, classe::pronomnominal)))
            verdict = determinant;
    }
    if (verdict == aucun) {
        bool pronom = false;
        if (code >= code::elideai) {
            // The elided pronoun and its verb: "t'ont vu" is "t'" + "ont".
            // (At the start of a sentence too: "M'a-t-il vu ?", "T'as vu ?".)
            // At the end of the sentence too: "je l'ai.", "il me l'a…".
            // "Ce livre m'a été offert": "été" is the participle, never the
            // noun, after these.
            if ((NC >= classe::verbe && NK > code::participepresent
                 && !entre(NK, code::imperatifpluriel, code::infinitif))
                || W(a, n) == "\xE9t\xE9" || n > a.nombremots
                || (NC == classe::pronom && (entre(NK, code::je, code::elles) || NK == code::on ||
                                             estpronomtrait(NK)))
                || sujetdelelision) {
                // The verb of each code from elideai to elideont: ai, es, as, est, a, ont.
                static constexpr int verbes[][2] = {{classe::verbe, code::avoirje}, {classe::etre, code::etretu},
                                                    {classe::verbe, code::avoirtu}, {classe::etre, code::etreil},
                                                    {classe::verbe, code::avoiril}, {classe::verbe, code::avoirils}};
                const int pronomcode = commence(w, "m") ? code::me : commence(w, "t") ? code::te : code::objetl;
                scinder(a, classe::pronom, pronomcode, {}, verbes[code - code::elideai][0],
                        verbes[code - code::elideai][1]);
                return;
            }
            verdict = verbe;
        } else if (m != 1 || NC == classe::pronom) {
            // After a subject pronoun a word that may be a verb is one ("ils
            // ton vu").
            if (NC <= classe::invariable || NC > classe::adjectif || r == repere::reconstruite
                || (sujetavant(a, m) && alectureverbe(a, n))) {
                if (w == "la" && entre(pC, classe::nom, classe::pronomnominal) && pC != classe::nompropre
                    && (NK == code::ouvreproposition || NC < classe::invariable || NC == classe::pronom)
                    && r != repere::reconstruite) {
                    signaler(a, regle::la); // "le chat la" : là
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
            const bool objet = (estparticipeconfondable(NK) && NK < code::avecetre && f && r != repere::reconstruite)
                               || ((NK <= code::participepresent || NK >= code::imperatifpluriel)
                                   && r != repere::reconstruite);
            // "le" is the object pronoun the same way ("il le mange").
            if (objet && (w == "les" || w == "la" || w == "le")) {
                resoudre(a, classe::pronom, w == "les" ? code::objetles : w == "la" ? code::objetla : code::objetle);
                return;
            }
            verdict = verbe;
        }
    }
    if (verdict == determinant && (code == code::les || code == code::la)) {
        // "le" is masculine; "mon", "ton" go before any singular noun.
        resoudre(a, classe::determinant,
                 code == code::les ? code::detpl : finit(w, "a") ? code::detfs : w == "le" ? code::detms : code::detsg);
        return;
    }
    signaler(a, reglecontraction(code, w));
}

// ---- Words with "est" (code::ces to code::cest) -----------------------------------------------
void avecest(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    // "c'est lui": a third person, a plural one for "eux" and "elles" ("C'est
    // eux qui ont gagné"). "C'est nous qui parlons", "c'est moi qui ai":
    // "moi", "toi", "nous", "vous" keep their person for the verb after
    // "qui".
    const Texte suivant = W(a, m + 1);
    if (code == code::cest && aclasse(a, m + 1, classe::pronom) && suivant != "moi" && suivant != "toi"
        && suivant != "nous" && suivant != "vous") {
        a.classemot(m + 1) = classe::pronom;
        a.codemot(m + 1) = suivant == "eux" || suivant == "elles" ? code::eux : code::lui;
    }
    anticipation(a);
    const int pC = C(a, m - 1), pc = K(a, m - 1);
    if (code == code::ces) {
        // "ces", "ses": a noun must follow, else "c'est" or "s'est" was meant.
        a.codemot(m) = code::detpl;
        a.numeroregle = regle::cestousest;
        if (pC == classe::preposition) {
            accepter(a);
            return;
        }
        // Past adverbs, numbers and "mêmes" ("ces mêmes sénateurs").
        int n = m + 1;
        while (n <= a.nombremots
               && ((C(a, n) == classe::invariable && K(a, n) != code::ouvreproposition) || estnombre(a, n) ||
                   W(a, n) == "m\xEAmes"))
            ++n;
        const int c = C(a, n), d = K(a, n);
        // "Ces Baruel étaient des cousins": a name that a verb of "ils"
        // follows is a family, and "ces" its determiner.
        const int dv = K(a, n + 1);
        if (c == classe::nompropre && C(a, n + 1) >= classe::verbe &&
            (dv == code::verbeils || dv == code::etreils || dv == code::avoirils)) {
            accepter(a);
            return;
        }
        if (n > a.nombremots || d == code::peu || d == code::tot || c == classe::nompropre
            || (c < classe::invariable && d != code::nombre) || c == classe::pronom)
            signaler(a, regle::cestousest);
        else if (d == code::nombre || entre(c, classe::nom, classe::adjectif) || nominal(a, n))
            accepter(a);
        else
            signaler(a, regle::cestousest);
        return;
    }
    if (code == code::sest) {
        // "s'est" kept whole: split before a verb, else "ses" or "c'est".
        const int nC = C(a, m + 1);
        if (m == 1) {
            signaler(a, (nC == classe::nompropre || nC < classe::invariable || nC == classe::pronom) ? regle::cestousest
                                                                                                   : regle::cesouses);
            return;
        }
        a.numeroregle = regle::cestousest;
        const bool debut = pC == classe::aucune || (pC == classe::invariable && pc != code::ne);
        const bool deuxverbes = C(a, m + 1) >= classe::verbe && C(a, m + 2) >= classe::verbe;
        if (debut && deuxverbes) {
            signaler(a, regle::cestousest);
            return;
        }
        for (int k = m + 1; k <= m + 4; ++k) {
            if (k > a.nombremots)
                break;
            // "sur lequel s'est un instant posée la chèvre": past an
            // adverbial phrase.
            {
                int fin = 0;
                for (int f = k + 1; f <= a.nombremots && f <= k + 3 && !fin; ++f)
                    if (debutlocutionadverbiale(a, f) == k)
                        fin = f;
                if (fin) {
                    k = fin;
                    continue;
                }
            }
            const Texte wk = W(a, k);
            if ((k == m + 1 && wk == "pas") || (C(a, k) == classe::invariable && K(a, k) != code::ouvreproposition)
                || wk == "on" || wk == "il"
                || wk == "elle" || K(a, k) == code::elleaverifier)
                continue;
            // A verb, but not a noun that the settling read as a verb ("il
            // prend s'est livres"); "tu", "tue" after "s'est" are the
            // participle of "se taire" ("Il s'est tu").
            const bool taire = k == m + 1 && (wk == "tu" || wk == "tue");
            if ((C(a, k) >= classe::verbe && !(alecturenominale(a, k) && !alectureparticipe(a, k)))
                || alectureparticipe(a, k) || taire) {
                if (scinder(a, classe::pronom, code::se, "est", classe::etre, code::etreil) && taire) {
                    // The word moved one place right; it is the participle.
                    // ("se taire" is only pronominal: it agrees with its subject.)
                    const int participe = code::transitifnet + (wk == "tue" ? 1 : 0);
                    a.classemot(k + 1) = classe::verbe;
                    a.codemot(k + 1) = participe;
                    a.lecturesessai(k + 1) = a.lecturesmot(k + 1) = paire(classe::verbe, participe);
                }
                return;
            }
            int j = m + 1;
            while (j <= a.nombremots && C(a, j) == classe::invariable)
                ++j;
            const int cj = C(a, j);
            signaler(a, (entre(cj, classe::nom, classe::adjectif) && cj != classe::nompropre
                         && cj != classe::pronomnominal)
                            ? regle::cesouses
                            : regle::cestousest);
            return;
        }
        a.reprise = rejete;
        return;
    }
    // code::cest, "c'est" kept whole.
    a.numeroregle = regle::cestousest;
    // Word n has no plural reading: "ces", "ses" cannot go before it.
    auto sanspluriel = [&](int n) {
        return !a.offre(n, code::mp) && !a.offre(n, code::fp) && !a.offre(n, code::pl);
    };
    bool passe = false;
    for (int k = m + 1;; ++k) {
        const int c = C(a, k), d = K(a, k);
        const Texte wk = W(a, k);
        // "c'est trop difficile": a word of quantity before the adjective.
        if (k > a.nombremots || d == code::peu || c == classe::quantite || (c == classe::invariable && passe) ||
            wk == "un" || wk == "une"
            || c == classe::determinant || c == classe::nompropre || c == classe::pronomnominal
            || (c < classe::invariable && d != code::nombre)
            || (c == classe::pronom && d != code::il && d != code::elle))
            break;
        if (c == classe::invariable && d != code::ouvreproposition) {
            passe = true;
            continue;
        }
        // "C'est minuit", "c'est maman qui": "ces", "ses" ask for a plural,
        // and before a noun that has none "c'est" is right.
        if (entre(c, classe::nom, classe::pronomnominal) && sanspluriel(k))
            break;
        if (entre(c, classe::nom, classe::pronomnominal)) {
            // "c'est livres": ces. A word that is also a participle is right
            // after "c'est" ("C'est fait").
            if (alectureparticipe(a, k)) {
                // "il c'est levé": s'est; "C'est fait… c'est fait": right.
                if (sujetavant(a, m) || (entre(pC, classe::nom, classe::pronomnominal) && !alectureparticipe(a, m - 1)))
                    signaler(a, regle::cestousest);
                else
                    break;
                return;
            }
            signaler(a, regle::cesouses);
            return;
        }
        if (estadjectival(c)) {
            // ("C'est pure folie": before a singular noun "ces" cannot be.)
            if (C(a, k + 1) < classe::nom ||
                (entre(C(a, k + 1), classe::nom, classe::pronomnominal) && sanspluriel(k + 1)))
                break;
            signaler(a, regle::cesouses);
            return;
        }
        if (c >= classe::verbe) {
            // "C'est sublime", "c'est calme": a form that is also an
            // adjective is that adjective after "c'est".
            if (conjugue(d) && !sujetavant(a, m) && alecture(a, k, classe::adjectif, classe::adjectif))
                break;
            // "il c'est blessé": s'est. "C'est fini", "c'est cassé" are right:
            // a participle after "c'est" is wrong only with a subject before.
            if (conjugue(d) || sujetavant(a, m)
                || (entre(pC, classe::nom, classe::pronomnominal) && !alectureparticipe(a, m - 1)))
                signaler(a, regle::cestousest);
            else
                break;
            return;
        }
        break;
    }
    scinder(a, classe::pronom, code::il, "est", classe::etre, code::etreil);
}

// ---- leur, leurs (rules 48, 49, 50) -------------------------------------------------------------
void leur(Analyse& a)
{
    anticipation(a);
    const int m = a.motcourant;
    const int code = K(a, m);
    const int pc = K(a, m - 1);
    const int nC = C(a, m + 1);
    a.numeroregle = regle::leurverbe;
    // "les leurs sont vieux": after "les", "leurs" is the possessive
    // pronoun, also before a verb.
    if (code == code::leurs && W(a, m - 1) == "les" && !nominal(a, m + 1)) {
        resoudre(a, classe::pronomnominal, code::pl);
        return;
    }
    // After a subject pronoun ("je leur donne", "ils ne leur parlent"),
    // "leur" is the object pronoun before its verb, whatever the next word
    // may also be ("donne" is also a noun).
    int s = m - 1;
    if (K(a, s) == code::ne)
        --s;
    const int ks = K(a, s);
    const bool apressujet = s >= 1 && C(a, s) == classe::pronom
                            && (entre(ks, code::je, code::elle) || ks == code::on || ks == code::ils
                                || ks == code::elles);
    if (apressujet || entre(nC, classe::pronom, classe::avecimage) || pc == code::traitdunion
        || (nC < classe::invariable && m < a.nombremots)
        || (nC < classe::invariable && estimperatif(pc))) {
        // Before a verb "leur" is the pronoun, which never takes an "s".
        if (code == code::leur)
            resoudre(a, classe::pronom, code::objetles);
        else
            signaler(a, regle::leurverbe);
        return;
    }
    int k = m + 1;
    while (k <= a.nombremots
           && ((C(a, k) == classe::invariable && K(a, k) != code::ouvreproposition) || estadjectival(C(a, k))))
        ++k;
    if (!nominal(a, k)) {
        // "les leurs", "le leur": the possessive pronoun stands alone.
        const Texte wp = W(a, m - 1);
        if ((wp == "les" && code == code::leurs) || ((wp == "le" || wp == "la") && code == code::leur)) {
            resoudre(a, classe::pronomnominal, code == code::leurs ? code::pl : code::sg);
            return;
        }
        signaler(a, regle::leurnom);
        return;
    }
    const int d = codenominal(a, k);
    const bool pluriel = estpluriel(d);
    const bool singulier = estsingulier(d);
    // A noun written the same in both numbers ("souris") agrees either way.
    const bool deuxnombres = (acode(a, k, code::ms) || acode(a, k, code::fs) || acode(a, k, code::sg))
                             && (acode(a, k, code::mp) || acode(a, k, code::fp) || acode(a, k, code::pl));
    if (!deuxnombres && ((pluriel && code == code::leur) || (singulier && code == code::leurs))) {
        signaler(a, regle::leurouleurs);
        return;
    }
    resoudre(a, classe::determinant, code == code::leurs ? code::detpl : code::detsg);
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
        if ((c == classe::invariable && d != code::ouvreproposition) || w == "nous" || w == "vous"
            || (c == classe::pronom && entre(d, code::en, code::objetles)) || estadjectival(c))
            continue;
        if (c == classe::preposition) {
            while (k + 1 <= a.nombremots
                   && (C(a, k + 1) == classe::determinant || entre(C(a, k + 1), classe::nom, classe::adjectif)))
                ++k;
            continue;
        }
        if (c >= classe::verbe && estparticipe(d))
            continue;
        if (c >= classe::verbe)
            a.verbequi = k;
        return;
    }
}

// Word k closes a complement after a preposition ("un personnage aux traits
// accentués", "un mouvement sur moi-même") whose noun before it has another
// number or person: "qui" may stand for either noun.
bool complementdautrenombre(Analyse& a, int k)
{
    const auto contracte = [&](int g) {
        const Texte w = W(a, g);
        return w == "au" || w == "aux" || w == "du";
    };
    int g = k - 1;
    while (g >= 1 && (C(a, g) == classe::determinant || estadjectival(C(a, g))) && !contracte(g))
        --g;
    if (g < 2 || !(C(a, g) == classe::preposition || K(a, g) == code::de || contracte(g)))
        return false;
    int h = g - 1;
    while (h >= 1 && (estadjectival(C(a, h)) || estparticipe(K(a, h))))
        --h;
    if (h < 1 || !entre(C(a, h), classe::nom, classe::pronomnominal))
        return false;
    if (C(a, k) == classe::pronom)
        return true;
    return estpluriel(K(a, h)) != estpluriel(K(a, k));
}

// The antecedent's code: the word's own, or two subjects joined by "et"
// ending there ("le chat et le chien qui jouent").
int antecedent(Analyse& a, int k)
{
    int code = K(a, k);
    if (C(a, k) != classe::pronomnominal) {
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
    if (code == code::lui || code == code::ms)
        lecture = code::il;
    else if (code == code::eux || code == code::mp)
        lecture = code::ils;
    else if (code == code::fs)
        lecture = code::elle;
    else if (code == code::fp)
        lecture = code::elles;
    chercherverbequi(a);
    regler(a, classe::pronom, lecture);
}

} // namespace

void relatif(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    const Texte w = W(a, m), wp = W(a, m - 1), ws = W(a, m + 1);
    const int pC = C(a, m - 1), pc = K(a, m - 1);
    if (finit(w, "e") && C(a, m + 1) == classe::pronom
        && (commence(ws, "e") || commence(ws, "i") || commence(ws, "o"))) {
        signaler(a, regle::quil); // "que il": qu'il
        return;
    }
    if (estadjectival(pC) && commence(wp, "tel")) {
        regler(a, classe::invariable, code::invariable);
        return;
    }
    if (commence(wp, "quel") && wp.size() <= 7 && C(a, m + 1) != classe::etre && C(a, m + 2) != classe::etre) {
        signaler(a, regle::quelque); // "quel que chose": quelque
        return;
    }
    // ", qui" right after a noun: the noun is the antecedent (below).
    const bool virguleapresnom = pc == code::ouvreproposition && W(a, m - 1) == "," && m >= 3 && estnominal(C(a, m - 2));
    if ((pc == code::ouvreproposition && !virguleapresnom) || pc == code::et || pc == code::mais || pc == code::ou) {
        if (code == code::qui) {
            // "et qui", ", qui" without an antecedent seen: its number is
            // left open to the verb.
            if (a.antecedentqui) {
                quiavec(a, a.antecedentqui);
            } else {
                a.etatverbe.quiouvert = m;
                regler(a, classe::pronom, code::il);
            }
            return;
        }
        // "ceux qui ne peuvent plus répondre et qu'on a flattés": "et
        // que" after a clause opened by "qui" shares its antecedent.
        if (!a.antecedentque && a.antecedentqui && estgenrenombre(a.antecedentqui))
            a.antecedentque = a.antecedentqui;
        if (a.antecedentque) {
            chercherverbe(a);
            laisser(a);
            return;
        }
    }
    a.verbequi = a.verbesuivant = a.antecedentque = a.antecedentqui = a.indexantecedentque = 0;
    // "avant qu'il l'eût exercée", "pendant que": after a word that may be
    // a preposition, "que" opens a clause and has no antecedent.
    if (code == code::que && m >= 2 && alecture(a, m - 1, classe::preposition, classe::preposition)) {
        laisser(a);
        return;
    }
    // "Vous rappelez-vous que": after a pronoun inverted after its verb,
    // "que" opens a clause and has no antecedent.
    if (m >= 3 && C(a, m - 1) == classe::pronom && K(a, m - 2) == code::traitdunion) {
        laisser(a);
        return;
    }
    // "Que de souvenirs nous avons partagés !": the exclamation puts the
    // object first; its noun rules the participle.
    if (code == code::que && m == 1 && (W(a, 2) == "de" || W(a, 2) == "d'") && a.nombremots >= 3 &&
        entre(C(a, 3), classe::nom, classe::noncomptable)) {
        a.antecedentque = antecedent(a, 3);
        a.indexantecedentque = 3;
        laisser(a);
        return;
    }
    // "Voilà qui suffira", "voici qui est fait": "qui" stands for a thing,
    // a masculine singular.
    if (code == code::qui && m >= 2 && (W(a, m - 1) == "voil\xE0" || W(a, m - 1) == "voici")) {
        quiavec(a, code::ms);
        return;
    }
    // "Il y en a qui pensent", "j'en connais qui mentent": "qui" after a
    // verb whose object is "en" stands for some of them, a number left open
    // to its verb.
    if (code == code::qui && m >= 3) {
        int v = m - 1;
        if (W(a, v) == "pas" || W(a, v) == "plus" || W(a, v) == "point")
            --v;
        int g = v - 1;
        while (g >= 1 && (W(a, g) == "y" || K(a, g) == code::ne))
            --g;
        if (v >= 2 && C(a, v) >= classe::verbe && g >= 1 && W(a, g) == "en") {
            a.etatverbe.quiouvert = m;
            regler(a, classe::pronom, code::il);
            return;
        }
    }
    // "ce que j'ai vu", "ce qui reste": "ce" is the antecedent.
    if (m >= 2 && W(a, m - 1) == "ce") {
        if (code == code::qui) {
            quiavec(a, code::ms);
            return;
        }
        // Its main verb may have a subject of its own ("Ce que je préfère,
        // ce sont les vacances"): "ce" only rules the participle.
        a.antecedentque = code::ms;
        laisser(a);
        return;
    }
    // "il n'y en a pas cinquante qui viennent": a number standing alone is
    // the antecedent, a plural.
    if (code == code::qui && m >= 2 && C(a, m - 1) == classe::determinant && K(a, m - 1) == code::nombre) {
        // ("celle des trois qui se sera laissé prendre": after "des", the
        // number completes the word before, and "qui" may stand for either.)
        if (m >= 3 && (W(a, m - 2) == "des" || K(a, m - 2) == code::de)) {
            a.etatverbe.quiouvert = m;
            regler(a, classe::pronom, code::il);
            return;
        }
        quiavec(a, code::pl);
        return;
    }
    // "j'en ai eu quatre, que le bon Dieu m'a retirés": so for "que".
    {
        const int n = W(a, m - 1) == "," ? m - 2 : m - 1;
        if (code == code::que && n >= 1 && C(a, n) == classe::determinant && K(a, n) == code::nombre &&
            !entre(C(a, n + 1), classe::nom, classe::adjectif)) {
            a.antecedentque = code::pl;
            a.indexantecedentque = n;
            chercherverbe(a);
            laisser(a);
            return;
        }
    }
    // "Il y en a d'autres que j'ai méritées", "les autres que tu as vus":
    // "autres" standing for the things counted is a plural antecedent of
    // either gender.
    if (code == code::que && m >= 3 && W(a, m - 1) == "autres" && !nominal(a, m - 1)) {
        a.antecedentque = code::pl;
        a.indexantecedentque = m - 1;
        chercherverbe(a);
        laisser(a);
        return;
    }
    int k = m - 1;
    for (; k >= 1; --k) {
        const int c = C(a, k), d = K(a, k);
        // "Ces souvenirs, que le temps n'avait point effacés": the comma
        // right before "que" sets the relative clause apart from its
        // antecedent.
        if (k == m - 1 && W(a, k) == "," && k >= 2 && estnominal(C(a, k - 1)))
            continue;
        if (c == classe::aucune || d == code::ouvreproposition || (c == classe::preposition && d != code::de)) {
            laisser(a);
            return;
        }
        // "ceux-ci qui": "ci" completes the word before it.
        if (c == classe::determinant || d == code::de || c == classe::invariable || estadjectival(c) || estparticipe(d)
            || W(a, k) == "ci")
            continue;
        break;
    }
    if (k < 1 || C(a, k) > classe::pronom) {
        // "les oiseaux étaient venus qui avaient tout mangé": right after
        // a verb, "qui" stands for that verb's subject.
        if (code == code::qui && k >= 1 && a.accordsujet && estgenrenombre(a.accordsujet))
            quiavec(a, a.accordsujet);
        else if (code == code::qui)
            regler(a, classe::pronom, code::il);
        else
            laisser(a);
        return;
    }
    // "Vous rappelez-vous que", "trouverons-nous aussi que": a pronoun
    // joined to its verb by a hyphen is that verb's subject, and "que"
    // opens a clause with no antecedent.
    if (!(entre(C(a, k), classe::nom, classe::pronomnominal) || C(a, k) == classe::pronom) ||
        (C(a, k) == classe::pronom && k >= 2 && K(a, k - 1) == code::traitdunion)) {
        laisser(a);
        return;
    }
    if (code == code::qui) {
        // "bateliers ou portefaix, qui désiraient": a noun written the same
        // in both numbers leaves the number open to the verb.
        const bool singulier = alecture(a, k, classe::nom, classe::pronomnominal, code::ms, code::fs) ||
                               alecture(a, k, classe::nom, classe::pronomnominal, code::sg, code::sg);
        const bool pluriel = alecture(a, k, classe::nom, classe::pronomnominal, code::mp, code::fp) ||
                             alecture(a, k, classe::nom, classe::pronomnominal, code::pl, code::pl);
        // "le chat et le chien qui jouent", "quelques marches, et un
        // grenier qui ne nous occupera pas": "qui" may stand for the two
        // nouns joined or for the last one alone, so either number agrees.
        const int code = antecedent(a, k);
        if ((singulier && pluriel) || (code != K(a, k) && estpluriel(code) != estpluriel(K(a, k))) ||
            complementdautrenombre(a, k)) {
            a.etatverbe.quiouvert = m;
            regler(a, classe::pronom, code::il);
            return;
        }
        quiavec(a, code);
        return;
    }
    a.antecedentque = antecedent(a, k);
    a.indexantecedentque = k;
    chercherverbe(a);
    laisser(a);
}

// ---- mais, mes (rule 51) ----------------------------------------------------------------------------
void maisoumes(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    const int pc = K(a, m - 1);
    if (code == code::mais) {
        int n = m + 1;
        while (n <= a.nombremots && C(a, n) == classe::invariable && K(a, n) != code::ouvreproposition)
            ++n;
        if (C(a, n) == classe::pronomnominal || C(a, n) == classe::nompropre
            || !(entre(C(a, n), classe::nom, classe::adjectif) || nominal(a, n)) || estgenrenombreadjectif(pc)
            || estparticipe(pc)) {
            suivre(a);
            return;
        }
    } else {
        a.codemot(m) = code::detpl;
    }
    anticipation(a);
    const int pC = C(a, m - 1);
    bool f = pc == code::et || pc == code::ou;
    int k = m + 1;
    while (k <= a.nombremots
           && (estnombre(a, k) || (C(a, k) == classe::invariable && K(a, k) != code::ouvreproposition)))
        ++k;
    if (estadjectival(C(a, k))) {
        // "Faites comme elle, mes chers petits enfants": an adjective and its
        // noun after the word.
        int g = k + 1;
        while (g <= a.nombremots && estadjectival(C(a, g)))
            ++g;
        if (code == code::mes && entre(C(a, g), classe::nom, classe::noncomptable))
            f = true;
        if (pC < classe::determinant || pC > classe::adjectif || C(a, k + 1) >= classe::verbe
            || (k == a.nombremots && !estadjectival(pC)) || K(a, k + 1) == code::ne)
            f = true;
    } else if (K(a, k) == code::nombre || C(a, k) == classe::nom || C(a, k) == classe::quantite
               || C(a, k) == classe::noncomptable || (C(a, k) == classe::nompropre && K(a, k) > code::fs)
               || (C(a, k) == classe::indecise && nominal(a, k))) {
        f = true;
    }
    // "mes" asks for a plural: before a noun that has no plural reading
    // ("Mais personne n'osa entrer") the word stays "mais".
    if (code == code::mais && f && C(a, k) != classe::nompropre && !a.offre(k, code::mp) &&
        !a.offre(k, code::fp) && !a.offre(k, code::pl) && K(a, k) != code::nombre)
        f = false;
    if ((code == code::mais && f) || (code == code::mes && !f)) {
        signaler(a, regle::maisoumes);
        return;
    }
    if (code == code::mais) {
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
    const Texte apres = m + 1 > a.nombremots ? Texte() : Texte(W(a, m + 1));
    const bool finphrase = apres.empty() || !estlettre(static_cast<unsigned char>(apres[0]));
    if (code == code::ou) {
        // "où" is needed before a conjugated verb, or before a subject
        // pronoun after an adverb ("je ne sais pas ou il est"); a participle
        // after "ou" is right ("rôdant autour de lui ou rêvés par lui"), and
        // so is a comma before it ("des nuages, ou la couleur du jour").
        const bool sujet = nC == classe::pronom
                           && (entre(nc, code::je, code::elles) || nc == code::on || nc == code::elleaverifier
                               || nc == code::ellesaverifier);
        // First in the sentence, before a conjugated verb even one that may
        // be a noun, it is "où" ("Ou est mon stylo ?").
        // "ou" joins two words of one kind: two participles or adjectives
        // ("vide ou omis", "analysés ou lus"), two imperatives ("glissez un
        // échantillon ou faites un clic": an imperative without its hyphen
        // never follows "où"). After a participle, an adjective or a noun,
        // "ou" before a determiner joins two noun groups ("une différence
        // soit trouvée ou la fin", "la phrase secrète ou le code"). A word
        // without readings after it is no verb ("Source ou Binary"); only
        // the end of the sentence is.
        const bool deuxparticipes = alectureparticipe(a, m + 1) && (estadjectival(pC) || alectureparticipe(a, avant));
        const bool imperatif = alecture(a, m + 1, classe::verbe, classe::etre, code::imperatifpluriel,
                                        code::imperatifsingulier)
                               && W(a, m + 2) != "-" && C(a, m + 2) != classe::pronom && m > 1;
        const bool verbeavant = verbe(a, avant) && W(a, m - 1) != "," && !alectureparticipe(a, avant)
                                && !entre(C(a, avant - 1), classe::nom, classe::adjectif);
        faute = (nC == classe::aucune && finphrase)
                || (conjugue(a, m + 1) && (!alecturenominale(a, m + 1) || m == 1) && !deuxparticipes && !imperatif)
                || (pC == classe::invariable && sujet)
                || (verbeavant && (nC == classe::determinant || nC == classe::nompropre));
    } else if (!finphrase) {
        // "où" closing its clause asks the place ("Tu vas où ?", "Tu les as
        // rangés où, tes jouets ?"): "ou" always joins something after it.
        // (Opening the sentence "o\xF9" asks the question, adverbs may follow
        // it: "O\xF9 donc couche-t-elle ?"; but "Ou bien".)
        faute = (nC == classe::invariable && (m != 1 || apres == "bien")) || (estadjectival(pC) && estadjectival(nC));
        if (!faute && a.phraseterminee) {
            bool verbe = false;
            for (int k = m + 1; k <= a.nombremots && !verbe; ++k)
                verbe = aclasse(a, k, classe::verbe) || aclasse(a, k, classe::etre) || C(a, k) == classe::verbe
                        || C(a, k) == classe::etre;
            faute = !verbe;
        }
    }
    // "ou ... ou" pairs two words of one kind ("ou du trèfle, ou du
    // regain"), and "ou" between two verbs of one person joins them ("ils
    // croyaient, ou paraissaient croire").
    if (code == code::ou && faute) {
        bool autreou = false;
        for (int k = 1; k <= a.nombremots && !autreou; ++k)
            autreou = k != m && K(a, k) == code::ou;
        int v = m - 1;
        while (v >= 1 && W(a, v) == ",")
            --v;
        const bool deuxverbes = v >= 1 && C(a, v) >= classe::verbe && conjugue(a, v) && conjugue(a, m + 1) &&
                                K(a, v) % 6 == K(a, m + 1) % 6;
        if (autreou || deuxverbes)
            faute = false;
    }
    // After a preposition or "n'importe" the word is "où" ("par où donc
    // sortir", "d'où", "n'importe où"): "ou" never follows them.
    const Texte wp = W(a, m - 1);
    if (code != code::ou && (C(a, m - 1) == classe::preposition || wp == "d'" || wp == "jusqu'" ||
                             wp == "importe" || (C(a, m - 1) == classe::invariable && estpreposition(wp))))
        faute = false;
    if (faute)
        signaler(a, regle::ououou);
    else
        suivre(a);
}

// ---- peu (rules 21, 53) ---------------------------------------------------------------------------
void peu(Analyse& a)
{
    const int m = a.motcourant;
    const int nC = C(a, m + 1), nc = K(a, m + 1);
    if (W(a, m + 1) == Analyse::auxiliaireetre) {
        signaler(a, regle::peutetre); // "il peu être": peut
        return;
    }
    int k = m - 1;
    while (k >= 1 && C(a, k) == classe::invariable && K(a, k) != code::ne && K(a, k) != code::ouvreproposition)
        --k;
    const int PC = C(a, k), PK = K(a, k);
    int lc = classe::nom, ld = code::mp;
    if (PC == classe::determinant || estadjectival(nC) || nC == classe::invariable)
        ld = code::ms;
    else if (nc == code::de)
        lc = classe::quantite;
    a.numeroregle = regle::peuoupeut;
    // "peu à peu": the adverb, both times; so is "un peu" before anything
    // but a noun ("un peu en arrière", "un peu le matin").
    if ((W(a, m + 1) == "\xE0" && W(a, m + 2) == "peu") || (W(a, m - 1) == "\xE0" && W(a, m - 2) == "peu") ||
        (W(a, m - 1) == "un" && !entre(nC, classe::nom, classe::noncomptable))) {
        regler(a, classe::invariable, code::invariable);
        return;
    }
    // "un peu" before an adverb is the adverb too: "ils sont un peu mieux
    // nourris", "elles sont un peu plus grandes".
    if ((entre(PK, code::etreje, code::avoirils) && nc != code::de) || estadjectival(nC)
        || (estparticipe(nc) && nC >= classe::verbe) || (W(a, m - 1) == "un" && nC == classe::invariable)) {
        regler(a, classe::invariable, code::invariable);
        return;
    }
    if (PK == code::ne || PC == classe::pronom || nC == classe::pronom || nc == code::infinitifer
        || nc == code::infinitif || nc == code::traitdunion
        || (entre(PC, classe::nom, classe::adjectif)
            && ((entre(nc, code::participepresent, code::participefin) && nC >= classe::verbe) || estadjectival(nC)))) {
        signaler(a, regle::peuoupeut);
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
        // "ou plutôt" (or rather) is right wherever it stands; so is
        // "plutôt" after a noun, which "plus tôt" could not qualify ("un
        // second cri, un hurlement plutôt, retentit").
        if (W(a, m - 1) == "ou" || entre(C(a, m - 1), classe::nom, classe::noncomptable) || nC >= classe::verbe ||
            estadjectival(nC)
            || (nC == classe::invariable && nc != code::ouvreproposition) || nc == code::que || nc == code::de)
            suivre(a);
        else
            signaler(a, regle::plutot);
        return;
    }
    // "plus tôt que prévu" compares: right.
    if (W(a, m - 1) == "plus" && nc != 0 && nc != code::aaccent && nc != code::que
        && !(C(a, m - 2) == classe::preposition || C(a, m - 2) == classe::determinant)
        && nc != code::ouvreproposition
        && (!(nC == classe::pronom || nC == classe::nompropre)
            || (C(a, m + 2) < classe::verbe && C(a, m + 2) != classe::invariable)))
        signaler(a, regle::plutot);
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
    const bool f = nc == code::aaccent
                   || (nc == code::a && n2 != code::traitdunion && n2 != code::il && n2 != code::elle
                       && n2 != code::elleaverifier)
                   || nc == code::au
                   || nc == code::aux;
    if ((code == code::quand && f) || (code == code::quant && !f))
        signaler(a, regle::quandouquant);
    else
        suivre(a);
}

// ---- sans, s'en: code::sansdebut to code::sen (rules 56, 57) ------------------------------------------
// "sans" (a preposition) and "s'en" (the pronouns "se" and "en", always
// just before a verb) sound alike; each is judged by the words around it.
// - "sans" is wrong just after a subject pronoun ("ne" passed) and before a
//   conjugated form that is no infinitive ("il sans va", "elle sans est
//   allée", "ils ne sans moquent pas"): no subject is followed by a
//   preposition there. Anywhere else ("il part sans manger", whatever the
//   verb before it; "sans doute", "disait-il sans cesse", "avec elle sans
//   un mot") it is right, and it reads as the invariable word it is for
//   the other rules.
// - "s'en" is wrong before a known word that has no verb reading ("s'en
//   lait"), unless an infinitive follows that word ("ne s'en point
//   soucier"); and before a word that may be a noun but no infinitive nor
//   present participle, when it follows the object of a conjugated verb
//   whose subject pronoun heads the clause ("il boit son café s'en sucre",
//   "il a bu son café s'en sucre"): that verb can have no second one
//   without a joining word. Anywhere else it is right, and it is cut into
//   "s'" and "en" as the other rules know them.
// A word read as a determiner is left to its class.
void sansousen(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    const Texte w = W(a, m);
    const int regle = commence(w, "s") ? regle::sansousen : regle::sanscentsen;
    if (C(a, m) == classe::determinant) {
        suivre(a);
        return;
    }
    // What the readings of word k allow.
    struct Lectures {
        bool verbe = false;      // a verb reading
        bool conjugue = false;   // a conjugated form
        bool auxiliaire = false; // a conjugated form of "être" or "avoir"
        bool nonfini = false;    // an infinitive or a present participle
        bool nominal = false;    // a noun, noun-like word or adjective
    };
    const auto lire = [&](int k) {
        Lectures r;
        if (k > a.nombremots || C(a, k) == classe::aucune)
            return r;
        const Texte l = touteslectures(a, k);
        for (size_t p = 0; p + 1 < l.size(); p += 2) {
            const int c = static_cast<unsigned char>(l[p]), d = static_cast<unsigned char>(l[p + 1]);
            if (!estverbe(c)) {
                r.nominal = r.nominal || estnominal(c) || estadjectival(c);
                continue;
            }
            r.verbe = true;
            const bool avoiretre = entre(d, code::etreje, code::avoirils) || d == code::a || d == code::ont
                                   || d == code::sont;
            r.conjugue = r.conjugue || estconjugue(d) || avoiretre;
            r.auxiliaire = r.auxiliaire || avoiretre;
            r.nonfini = r.nonfini || estinfinitif(d) || d == code::participepresent;
        }
        return r;
    };
    const auto sujet = [&](int k) {
        const int d = K(a, k);
        const Texte t = W(a, k);
        return C(a, k) == classe::pronom
               && (entre(d, code::je, code::elles) || d == code::on || d == code::elleaverifier
                   || d == code::ellesaverifier)
               && t != "moi" && t != "toi" && t != "qui";
    };
    const Lectures suivant = lire(m + 1);
    if (code != code::sen) {
        // The subject pronoun just before, "ne" passed; not one after a
        // hyphen ("disait-il sans cesse"). "elle", "elles",
        // "nous" and "vous" are subjects there only at the head of a clause
        // ("avec elle sans un mot" is right).
        int k = m - 1;
        if (k >= 1 && K(a, k) == code::ne)
            --k;
        bool apressujet = k >= 1 && sujet(k) && (k == 1 || K(a, k - 1) != code::traitdunion);
        const Texte s = apressujet ? W(a, k) : Texte();
        if (s == "elle" || s == "elles" || s == "nous" || s == "vous")
            apressujet = k == 1
                         || (C(a, k - 1) == classe::invariable
                             && (K(a, k - 1) == code::ouvreproposition || K(a, k - 1) == code::et
                                 || K(a, k - 1) == code::que || K(a, k - 1) == code::mais));
        if (apressujet && suivant.conjugue && !suivant.nonfini)
            signaler(a, regle);
        else
            regler(a, classe::invariable, code::invariable);
        return;
    }
    bool faute = false;
    const int nC = m < a.nombremots ? C(a, m + 1) : classe::aucune;
    if (!suivant.verbe && nC != classe::aucune && nC != classe::invariable && nC != classe::nompropre) {
        faute = !lire(m + 2).nonfini;
    } else if (suivant.verbe && !suivant.nonfini && suivant.nominal && m > 1) {
        // The noun group before "s'en", then the verb it is the object of.
        int k = m - 1;
        bool nom = false;
        while (k >= 1 && (estnominal(C(a, k)) || estadjectival(C(a, k)) || C(a, k) == classe::determinant)) {
            nom = nom || estnominal(C(a, k));
            --k;
        }
        if (nom && k >= 1 && estverbe(C(a, k))) {
            // "il a bu son café": the auxiliary before the participle.
            if (estparticipe(K(a, k)) && k > 1 && estverbe(C(a, k - 1)) && lire(k - 1).auxiliaire)
                --k;
            if (estconjugue(K(a, k)) || entre(K(a, k), code::etreje, code::avoirils) || K(a, k) == code::a
                || K(a, k) == code::ont || K(a, k) == code::sont) {
                // The subject pronoun before it, past "ne" and the object pronouns.
                int j = k - 1;
                while (j >= 1
                       && (K(a, j) == code::ne
                           || (C(a, j) == classe::pronom && entre(K(a, j), code::en, code::objetles))))
                    --j;
                // At the head of the sentence or of a clause joined by a
                // comma, "et" or "mais": after "dont", "que", "où" the
                // noun group may be the subject of what follows ("l'homme
                // dont il connaît le fils s'en charge").
                faute = j >= 1 && sujet(j)
                        && (j == 1 || W(a, j - 1) == "," || K(a, j - 1) == code::et || K(a, j - 1) == code::mais);
            }
        }
    }
    if (faute)
        signaler(a, regle);
    else
        scinder(a, classe::pronom, code::se, "en", classe::pronom, code::en);
}

// ---- si, ni, s'y, n'y (rules 58, 59, 91) --------------------------------------------------------------
void siouni(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    const Texte w = W(a, m);
    const int regle = commence(w, "n") ? regle::niouny : regle::siousy;
    int k = m + 1;
    if (W(a, k) == "en")
        k = m + 2;
    // Past the second word of a negation: "pour n'y rien mettre".
    if (W(a, k) == "rien" || W(a, k) == "plus" || W(a, k) == "jamais" || W(a, k) == "point" || W(a, k) == "pas")
        ++k;
    // A conjugated verb follows ("il n'y va pas", "il s'y trouve").
    const int d = K(a, k);
    bool f = conjugue(a, k) || d == code::a || d == code::sont;
    if (code == code::elidey
        && (d == code::infinitifer || d == code::participepresent || d == code::infinitif
            || alecture(a, k, classe::verbe, classe::etre, code::infinitifer, code::participepresent)
            || alecture(a, k, classe::verbe, classe::etre, code::infinitif, code::infinitif)))
        f = true; // "pour s'y noyer"
    // "si infirmes", "si ignorants": a word that is also an adjective or a
    // noun is no verb after "si" or "ni".
    if (code != code::elidey && f && (alecture(a, k, classe::participe, classe::adjectif) || alecturenominale(a, k))
        && d != code::a && d != code::sont)
        f = false;
    if (code == code::elidey) {
        if (f)
            resoudre(a, w == "s'y" ? classe::pronom : classe::invariable, w == "s'y" ? code::se : code::ne);
        else
            signaler(a, regle);
        return;
    }
    if (f) {
        signaler(a, regle);
        return;
    }
    const int nC = C(a, m + 1), nc = K(a, m + 1);
    if (code == code::si && nC != classe::invariable && !estadjectival(nC) && !estparticipe(nc)) {
        a.classemot(m) = classe::aucune;
        a.apressi = questionindirecte(a, m) ? 0 : -1;
        if ((nc == code::il || nc == code::ils) && commence(W(a, m + 1), "i"))
            signaler(a, regle::sil); // "si il": s'il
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
    const int nom = code - code::tout + code::ms; // tout, toute, tous, toutes: m.s., f.s., m.p., f.p.
    const int pC = C(a, m - 1), pc = K(a, m - 1);
    if (C(a, m + 1) == classe::determinant
        && (K(a, m + 1) == code::les || K(a, m + 1) == code::ces || K(a, m + 1) == code::mes))
        a.codemot(m + 1) = code::detpl;
    const int nC = C(a, m + 1), nc = K(a, m + 1);
    // "Tout m'est égal", "Tout l'a ému": before an elided pronoun and its
    // verb, "tout" is the subject.
    if (code == code::tout && entre(nc, code::elideai, code::elideont)) {
        regler(a, classe::pronomnominal, nom);
        return;
    }
    // Before "autre", "tout" is the adverb ("une tout autre id\xE9e") and
    // "toute" the determiner ("toute autre r\xE9ponse"): both stand.
    if ((code == code::tout || code == code::toute) && W(a, m + 1) == "autre") {
        resoudre(a, classe::invariable, code::invariable);
        return;
    }
    // "mais toutes ensemble nous mettront", "Nous partîmes tous ensemble":
    // before the adverb "ensemble", "tous" stands for the things or people
    // counted.
    if ((code == code::tous || code == code::toutes) && m < a.nombremots && W(a, m + 1) == "ensemble") {
        a.classemot(m + 1) = classe::invariable;
        a.codemot(m + 1) = code::invariable;
        a.lecturesessai(m + 1) = a.lecturesmot(m + 1) = paire(classe::invariable, code::invariable);
        regler(a, classe::pronomnominal, code == code::tous ? code::mp : code::fp);
        return;
    }
    bool recherche = nC == classe::determinant || nC == classe::pronomnominal
                     || (nc == code::qui && pC == classe::pronom)
                     || (estadjectival(nC) && pC == classe::determinant);
    // "ils rient tous ensemble", "nous irons tous au musée": right after a
    // verb, "tous" and "toutes" stand for the subject, unless a plural
    // determiner follows ("ils ont mangé tous les gâteaux"). "tous à coup"
    // and "tous de suite" are left to the test below.
    // (Also past the pronoun hyphened to an order: "Allons-y tous ensemble",
    // "Rangez-les tous".)
    const bool apresverbe = pC == classe::verbe || pC == classe::etre ||
                            (m >= 4 && K(a, m - 2) == code::traitdunion && C(a, m - 3) >= classe::verbe);
    if (code >= code::tous && apresverbe
        && !(nC == classe::determinant && nc == code::detpl) && nC != classe::preposition && nc != code::de) {
        regler(a, classe::pronomnominal, nom);
        return;
    }
    if (!recherche) {
        if (nc == code::et || nc == code::que) {
            regler(a, classe::pronomnominal, nom);
            return;
        }
        // "Je suis tout content": after "être", before a word that may be
        // an adjective, "tout" is the adverb, not the subject of "content".
        const bool adverbe = pC == classe::etre && alecture(a, m + 1, classe::adjectif, classe::adjectif);
        if (!adverbe &&
            (nC == classe::pronom || nc < code::infinitifer || estimperatif(nc) || nc == code::ne || nc == code::nont)) {
            a.numeroregle = regle::toutverbe;
            if ((code == code::tout || code == code::toute) && nc == code::nont) {
                signaler(a, regle::toutverbe);
                return;
            }
            int v = 0;
            if (C(a, m + 1) >= classe::verbe && conjugue(nc))
                v = m + 1;
            else if (C(a, m + 2) >= classe::verbe && conjugue(K(a, m + 2)))
                v = m + 2;
            if (v) {
                // The verb agrees when one of its conjugated readings has the
                // number of "tout" ("Tout va bien": va is also an imperative).
                const bool singulier = code <= code::toute;
                auto formes = [&](int premier, int dernier) {
                    return alecture(a, v, classe::verbe, classe::etre, premier, dernier);
                };
                const bool accord = singulier ? formes(code::verbeje, code::verbeil)
                                                    || formes(code::etreje, code::etreil)
                                                    || formes(code::avoirje, code::avoiril)
                                              : formes(code::verbenous, code::verbeils)
                                                    || formes(code::etrenous, code::etreils)
                                                    || formes(code::avoirnous, code::avoirils);
                if (!accord) {
                    signaler(a, regle::toutverbe);
                    return;
                }
            }
            regler(a, classe::pronomnominal, nom);
            return;
        }
        // "toute seule" agrees, "toute seul" does not: before a masculine
        // adjective "tout" does not change.
        if ((code == code::toute || code == code::toutes) && nC != classe::determinant
            && (alecture(a, m + 1, classe::participe, classe::adjectif, code::adjms, code::adjms)
                || alecture(a, m + 1, classe::participe, classe::adjectif, code::adjmp, code::adjmp))
            && !alecture(a, m + 1, classe::participe, classe::adjectif, code::adjfs, code::adjfs)
            && !alecture(a, m + 1, classe::participe, classe::adjectif, code::adjfp, code::adjpl)) {
            signaler(a, regle::toutinvariable);
            return;
        }
        if (pC == classe::etre || (pC == classe::invariable && C(a, m - 2) == classe::etre)) {
            resoudre(a, classe::adjectif, code - code::tout + code::adjms);
            return;
        }
        if (pc == code::detms || pc == code::detsg) {
            resoudre(a, classe::nom, nom);
            return;
        }
        if (!nominal(a, m + 1)) {
            if (code == code::tout) {
                resoudre(a, classe::invariable, code::invariable);
                return;
            }
            // "tous à coup", "tous de suite": tout. Elsewhere "tous",
            // "toute(s)" before a word that is not a noun is right: "ils
            // mangent tous", "elle est toute petite".
            const Texte ws = W(a, m + 1), w2 = W(a, m + 2);
            if ((ws == a_grave && (w2 == "coup" || w2 == "fait")) || (ws == "de" && w2 == "suite")) {
                signaler(a, regle::toutinvariable);
                return;
            }
            regler(a, classe::pronomnominal, nom);
            return;
        }
        if (code == code::tout && alecture(a, m + 1, classe::participe, classe::adjectif)) {
            // "tout entière", "tout petit": the adverb.
            resoudre(a, classe::invariable, code::invariable);
            return;
        }
        // "tout enveloppés": the adverb before a participle; "toutes
        // pareilles", "tous pareils": before an adjective of its own
        // gender and number; "de toutes parts", "de tous côtés": after a
        // preposition, before its plural noun.
        if (code == code::tout &&
            alecture(a, m + 1, classe::verbe, classe::etre, code::participedebut, code::participefin)) {
            resoudre(a, classe::invariable, code::invariable);
            return;
        }
        if ((code == code::toutes && alecture(a, m + 1, classe::participe, classe::adjectif, code::adjfp, code::adjfp))
            || (code == code::tous && alecture(a, m + 1, classe::participe, classe::adjectif, code::adjmp, code::adjmp))) {
            resoudre(a, classe::invariable, code::invariable);
            return;
        }
        if ((code == code::tous || code == code::toutes) && (pC == classe::preposition || pc == code::de)) {
            resoudre(a, classe::determinant, code::detpl);
            return;
        }
        if (K(a, m + 2) != code::de) {
            // Each form of "tout" before a noun or adjective of its gender
            // and number (or of the code common to both genders) is the
            // determiner: "tout le", "toute la", and "tous pays", "de toutes
            // parts", "toutes sortes" in the plural.
            struct FormeTout {
                int mot, genrenombre, commun, determinant;
            };
            static constexpr FormeTout formes[] = {
                {code::tout, code::ms, code::sg, code::detms},
                {code::toute, code::fs, code::sg, code::detfs},
                {code::tous, code::mp, code::pl, code::detmp},
                {code::toutes, code::fp, code::pl, code::detfp},
            };
            const FormeTout* forme = nullptr;
            for (const FormeTout& f : formes)
                if (f.mot == code)
                    forme = &f;
            int d = nc;
            for (int essai = 0; essai < 2; ++essai) {
                const int n = estgenrenombreadjectif(d) ? d - code::decalageadjectif : d;
                if (forme && (n == forme->genrenombre || n == forme->commun)) {
                    resoudre(a, classe::determinant, forme->determinant);
                    return;
                }
                if (a.lecturesessai(m + 1).size() <= 3)
                    break;
                d = code == code::tous     ? (acode(a, m + 1, code::mp) ? code::mp : 0)
                    : code == code::toutes ? (acode(a, m + 1, code::fp) ? code::fp : 0)
                    : acode(a, m + 1, code::ms) ? code::ms
                    : acode(a, m + 1, code::fs) ? code::fs
                                                : 0;
            }
            signaler(a, regle::toutnom);
            return;
        }
    }
    // "Nous sortîmes tous trois ensemble", "toutes deux": "tous" and a
    // number standing alone stand for the people counted.
    if ((code == code::tous || code == code::toutes) && m < a.nombremots && K(a, m + 1) == code::nombre &&
        (!nominal(a, m + 2) || alecture(a, m + 2, classe::invariable, classe::invariable))) {
        // ("ensemble" after them is the adverb.)
        if (m + 2 <= a.nombremots && nominal(a, m + 2)) {
            a.classemot(m + 2) = classe::invariable;
            a.codemot(m + 2) = code::invariable;
            a.lecturesessai(m + 2) = a.lecturesmot(m + 2) = paire(classe::invariable, code::invariable);
        }
        regler(a, classe::pronomnominal, code == code::tous ? code::mp : code::fp);
        return;
    }
    // The noun search.
    int k = m + 1, determinant = 0;
    while (k <= a.nombremots
           && (C(a, k) == classe::determinant || (C(a, k) == classe::invariable && K(a, k) != code::ouvreproposition)
               || estadjectival(C(a, k)))) {
        if (C(a, k) == classe::determinant)
            determinant = K(a, k);
        ++k;
    }
    if (!nominal(a, k)) {
        resoudre(a, classe::adjectif, code - code::tout + code::adjms);
        return;
    }
    a.numeroregle = regle::touttous;
    if (determinant == code::detpl && (code == code::tout || code == code::toute)) {
        signaler(a, regle::touttous); // "tout les enfants": tous
        return;
    }
    // "tout le jour", "toute la nuit", and before an elided "l'", which says
    // no gender, either: "tout l'après-midi", "toute l'année".
    if ((determinant == code::detms && code == code::tout) || (determinant == code::detfs && code == code::toute)
        || (determinant == code::detsg && code <= code::toute)) {
        regler(a, classe::determinant, determinant);
        return;
    }
    const int d = codenominal(a, k);
    if (d == nom || (d == code::sg && code <= code::toute) || (d == code::pl && code >= code::tous) || acode(a, k, nom))
        regler(a, classe::nom, d);
    else
        signaler(a, regle::touttous);
}

// ---- été (code::ete) ---------------------------------------------------------------------------------------
void ete(Analyse& a)
{
    const int m = a.motcourant;
    if (m > 1 && !entre(C(a, m - 1), classe::nom, classe::adjectif)) {
        for (int k = m - 1; k >= 1 && k >= m - 3; --k) {
            if (entre(K(a, k), code::avoirje, code::avoirils)) {
                // "il a été": the auxiliary is a form of "être" here.
                a.classemot(k) = classe::etre;
                a.codemot(k) -= code::avoirje - code::etreje;
                regler(a, classe::invariable, code::invariable);
                return;
            }
            // "après avoir été emmenée", "ayant été": the infinitive and
            // the present participle of the auxiliary too.
            if (C(a, k) >= classe::verbe && (W(a, k) == "avoir" || W(a, k) == "ayant")) {
                a.classemot(k) = classe::etre;
                regler(a, classe::invariable, code::invariable);
                return;
            }
        }
    }
    resoudre(a, classe::noncomptable, code::ms);
}

// ---- mille (rule 20) ------------------------------------------------------------------------------------
void mille(Analyse& a)
{
    const int m = a.motcourant;
    const int nC = C(a, m + 1), nc = K(a, m + 1);
    // After a number ("huit mille étaient morts") the number too.
    const bool f = C(a, m - 1) >= classe::verbe || m == 1 || entre(nC, classe::nom, classe::adjectif)
                   || (C(a, m - 1) == classe::determinant && K(a, m - 1) == code::nombre)
                   || nc == code::detpl || nc == code::nombre
                   || (nc == code::et && C(a, m + 2) == classe::determinant);
    if (finit(W(a, m), "s")) {
        if (f)
            signaler(a, regle::mille);
        else
            resoudre(a, classe::nom, code::mp);
    } else {
        resoudre(a, f ? classe::determinant : classe::nom, f ? code::detpl : code::ms);
    }
}

// ---- notre, votre (rule 79) -------------------------------------------------------------------------------
void notre(Analyse& a)
{
    const int m = a.motcourant;
    // "notre", "votre" are singular of either gender ("notre maison").
    a.codemot(m) = code::detsg;
    int k = m - 1;
    while (k >= 1 && (C(a, k) == classe::invariable || W(a, k) == "pas"))
        --k;
    // A word that may be a noun or an adjective after it is its noun group
    // ("c'est votre affaire", though "affaire" is also a verb).
    if (k >= 1 && entre(K(a, k), code::etreje, code::avoirils)
        && !entre(C(a, m + 1), classe::invariable, classe::adjectif) && !alecturenominale(a, m + 1)
        && !alecture(a, m + 1, classe::participe, classe::adjectif))
        signaler(a, regle::notre); // "c'est notre": le nôtre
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
    case code::les: case code::la: determinantoupronom(a, true); break;
    case code::elideai: case code::elidees: case code::elideas: case code::elideest: case code::elidea:
    case code::elideont: determinantoupronom(a, false); break;
    case code::ces: case code::sest: case code::cest: avecest(a); break;
    case code::leurs: case code::leur: leur(a); break;
    case code::qui: case code::que: relatif(a); break;
    case code::mais: case code::mes: maisoumes(a); break;
    case code::ou: case code::ouaccent: ouououu(a); break;
    case code::peu: peu(a); break;
    case code::tot: plutot(a); break;
    case code::quand: case code::quant: quandouquant(a); break;
    case code::sansdebut: case code::sansmilieu: case code::sen: sansousen(a); break;
    case code::si: case code::ni: case code::elidey: siouni(a); break;
    case code::libredebut: case code::libremilieu: case code::librefin: accepter(a); break;
    case code::tout: case code::toute: case code::tous: case code::toutes: tout(a); break;
    case code::ete: ete(a); break;
    case code::mille: mille(a); break;
    case code::notre: notre(a); break;
    default: suivre(a); break;
    }
    return a.reprise;
}

} // namespace tavlin
