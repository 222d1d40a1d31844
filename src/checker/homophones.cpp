// Homophones and special words: the words that sound like another word and
// that pupils often write for it, *a* for *à*, *on* for *ont*, *ça* for *sa*,
// *son* for *sont*, *quel* for *quelle*, *moi même* for *moi-même*... From
// the neighbouring words the checker decides which of the two the sentence
// needs: "il à mangé" is marked on *à* (rule 29), "il a mangé" passes and
// *a* is settled as a verb so that the words after it see a verb.
//
// `examinerspecial` is the entry for every word whose code is a special
// word's (estspecial); this file holds the frame and the homophones, motsparticuliers.cpp the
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
    if (C(a, i) != classe::determinant)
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
    if (estnominal(c))
        return K(a, i);
    if (c != classe::indecise)
        return 0;
    const Texte& l = a.lecturesessai(i);
    for (size_t k = 0; k + 1 < l.size(); k += 2) {
        const int lc = static_cast<unsigned char>(l[k]);
        if (estnominal(lc))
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

bool alecturenominale(Analyse& a, int i) { return alecture(a, i, classe::nom, classe::pronomnominal); }
bool alectureparticipe(Analyse& a, int i)
{
    return alecture(a, i, classe::verbe, classe::etre, code::participedebut, code::participefin);
}

bool alectureverbe(Analyse& a, int i) { return alecture(a, i, classe::verbe, classe::etre); }

bool sujetavant(Analyse& a, int i)
{
    const int d = K(a, i - 1);
    const Texte w = W(a, i - 1);
    return C(a, i - 1) == classe::pronom &&
           (entre(d, code::je, code::elles) || d == code::on || d == code::elleaverifier
            || d == code::ellesaverifier) &&
           w != "moi" && w != "toi";
}

// A noun or adjective reading of the plural.
bool lectureplurielle(Analyse& a, int i)
{
    return alecture(a, i, classe::nom, classe::adjectif, code::mp, code::fp) ||
           alecture(a, i, classe::nom, classe::adjectif, code::pl, code::pl) ||
           alecture(a, i, classe::nom, classe::adjectif, code::adjmp, code::adjfp) ||
           alecture(a, i, classe::nom, classe::adjectif, code::adjpl, code::adjpl);
}

int classevue(Analyse& a, int i)
{
    const int c = C(a, i);
    return c == classe::indecise && codenominal(a, i) ? classe::nom : c;
}

bool conjugue(Analyse& a, int i)
{
    if (C(a, i) < classe::verbe)
        return false;
    const Texte& l = a.lecturesessai(i);
    for (size_t k = 0; k + 1 < l.size(); k += 2) {
        const int lc = static_cast<unsigned char>(l[k]), d = static_cast<unsigned char>(l[k + 1]);
        if (lc >= classe::verbe && estconjugue(d))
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
    return code == code::tu || code == code::il || code == code::elle || code == code::elleaverifier;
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
    if (virgule || nC != classe::determinant || C(a, avant) < classe::verbe)
        return false;
    const int d = K(a, avant);
    const bool participe = estparticipe(d) && C(a, avant - 1) == classe::etre;
    // "Je vais manger a la cantine": an infinitive that a verb, a
    // preposition or an object pronoun governs is no subject of "a" (one
    // opening the sentence may be: "Partir a été dur").
    const bool infinitifregi = (estinfinitif(d) ||
                                alecture(a, avant, classe::verbe, classe::etre, code::infinitif, code::infinitif) ||
                                alecture(a, avant, classe::verbe, classe::etre, code::infinitifer, code::infinitifer)) &&
                               avant >= 2 &&
                               (C(a, avant - 1) >= classe::verbe || C(a, avant - 1) == classe::preposition ||
                                C(a, avant - 1) == classe::pronom);
    if (!participe && !infinitifregi && !(estformefinie(d) && !alecturenominale(a, avant)))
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
    // A word that no dictionary knows counts as a name ("Cette balise «
    // bundle » a un type").
    // So does a noun written with a capital inside the sentence ("ce soir,
    // Mademoiselle a congé").
    const bool inconnuavant = C(a, avant) == classe::invariable && K(a, avant) == 0 && W(a, avant).size() >= 2;
    const unsigned char initialeavant = caractere(a.motsligne(avant), 1);
    const bool nomavant = avant > 1 && C(a, avant) == classe::nom && minuscule(initialeavant) != initialeavant;
    const int pC = inconnuavant || nomavant ? classe::nompropre : C(a, avant), pc = K(a, avant);
    // A capitalised word inside the sentence is a name ("à Limoges"), even
    // when the lexicon also knows a verb written the same.
    const unsigned char initiale = caractere(a.motsligne(m + 1), 1);
    const int nC = minuscule(initiale) != initiale ? classe::nompropre : C(a, m + 1);
    const int nc = K(a, m + 1);
    const Texte wp = W(a, avant), ws = W(a, m + 1);
    if (wp == "tout" && ws == "fait") {
        // "tout à fait"
        if (code == code::a)
            signaler(a, regle::aoua);
        else
            resoudre(a, classe::preposition, code::aaccent);
        return;
    }
    // "Il commence à mangé": after a conjugated verb that is neither "être"
    // nor "avoir", before a participle that sounds like an infinitive, the
    // preposition is right and the participle is the fault (rule 3 on it).
    // Not after a word that may be a noun ("Toute la classe a ri"), nor
    // when a relative clause may be the subject ("ce que je pense a
    // changé").
    if (C(a, avant) == classe::verbe && entre(pc, code::verbeje, code::verbeils) && !virgule &&
        !alecturenominale(a, avant) &&
        C(a, m + 1) >= classe::verbe && estparticipeconfondable(nc)) {
        bool relative = false;
        for (int k = 1; k < avant; ++k) {
            const Texte w = W(a, k);
            relative |= w == "qui" || w == "que" || w == "qu'";
        }
        if (!relative) {
            if (code == code::a)
                signaler(a, regle::aoua);
            else
                resoudre(a, classe::preposition, code::aaccent);
            return;
        }
    }
    // "à tort", "à peine", "à moitié": "à" opening an adverbial phrase is
    // the preposition ("Bien à tort").
    if (ouvrelocutionadverbiale(a, m)) {
        if (code == code::a)
            signaler(a, regle::aoua);
        else
            resoudre(a, classe::preposition, code::aaccent);
        return;
    }
    // "à n'importe quel moment": the preposition.
    if (ws == "n'" && W(a, m + 2) == "importe") {
        if (code == code::a)
            signaler(a, regle::aoua);
        else
            resoudre(a, classe::preposition, code::aaccent);
        return;
    }
    int v = 0;
    // "Quel âge a ton frère ?", "Et quel âge a madame Savilia ? demandai-je":
    // a question opened by "quel" and its noun puts the subject after the
    // verb.
    {
        int q = avant;
        while (q >= 1 && estadjectival(C(a, q)))
            --q;
        const int debut = (W(a, 1) == "et" || W(a, 1) == "mais") ? 2 : 1;
        bool question = false;
        for (int k = m; k <= a.nombremots && !question; ++k)
            question = signeapres(a, k) == '?';
        if (q == debut + 1 && entre(C(a, q), classe::nom, classe::noncomptable) && commence(W(a, debut), "quel") &&
            question &&
            !alecture(a, m + 1, classe::verbe, classe::etre, code::infinitif, code::infinitif) &&
            !alecture(a, m + 1, classe::verbe, classe::etre, code::infinitifer, code::infinitifer)) {
            if (code == code::aaccent)
                signaler(a, regle::aoua);
            else
                resoudre(a, classe::verbe, code::avoiril);
            return;
        }
    }
    // "qui a été obligé de partir et a dû coucher": after "et", "ou",
    // "mais", before a past participle, the verb; so past adverbs and
    // adverbial phrases ("et a encore pleuré", "et a de nouveau fondu en
    // larmes").
    int p = m + 1;
    for (bool avance = true; avance && p <= a.nombremots;) {
        avance = false;
        if (C(a, p) == classe::invariable && K(a, p) != code::ouvreproposition) {
            ++p;
            avance = true;
            continue;
        }
        for (int fin = p + 1; fin <= a.nombremots && fin <= p + 3 && !avance; ++fin)
            if (debutlocutionadverbiale(a, fin) == p) {
                p = fin + 1;
                avance = true;
            }
    }
    const bool verbecoordonne = (pc == code::et || pc == code::ou || pc == code::mais) && p <= a.nombremots &&
                                C(a, p) >= classe::verbe && estparticipe(K(a, p));
    // "La maîtresse nous a dit", "Papa lui a donné": after an object
    // pronoun, before a word that may be a participle, the verb.
    const bool apresobjet = pC == classe::pronom &&
                            (pc == code::nous || pc == code::vous || pc == code::lui || pc == code::me ||
                             pc == code::te || wp == "leur") &&
                            alecture(a, m + 1, classe::verbe, classe::etre, code::participedebut, code::participefin);
    // A subject pronoun set after its verb ("dit-il à son agent",
    // "Crois-tu à une grève ?") is no subject of "a"; before "été" the word
    // is always the verb, and so after "tout" or "rien" before a participle
    // ("tout a été dit", "rien a changé").
    const bool pronominverse = pC == classe::pronom && avant >= 2 && K(a, avant - 1) == code::traitdunion;
    // ("Les trois heures qu'a duré le voyage": after "qu'", before a
    // participle, the verb too; "Il n'a qu'à partir" keeps the preposition.)
    const bool apresrien = (wp == "tout" || wp == "rien" || wp == "qu'") &&
                           alecture(a, m + 1, classe::verbe, classe::etre, code::participedebut, code::participefin);
    // ("Parles-en à ta mère", "Vas-y à pied": "en" and "y" joined to an
    // order by a hyphen say nothing of a verb after them.)
    const bool enouy = (wp == "y" || wp == "en") && K(a, avant - 1) != code::traitdunion;
    // "« Jette ça ! » a déclaré maman": opening a sentence, before a
    // participle, the verb.
    const bool debutparticipe =
        m == 1 && alecture(a, m + 1, classe::verbe, classe::etre, code::participedebut, code::participefin);
    if (verbecoordonne || apresobjet || apresrien || debutparticipe || ws == "\xE9t\xE9" || enouy || pc == code::ne ||
        (pronomsujetsingulier(pc) && wp != "ce" && !pronominverse) || pc == code::elidey
        || ws == "tu" || nc == code::traitdunion || estpronomtrait(nc) || entre(nc, code::avecetre, code::participefin)
        || (avoirnom(ws) && !alecture(a, m + 2, classe::verbe, classe::etre, code::infinitif, code::infinitif) &&
            !alecture(a, m + 2, classe::verbe, classe::etre, code::infinitifer, code::infinitifer))) {
        // ("à mal faire": "avoir mal" wants no infinitive after it.)
        v = 1;
    } else if (m == a.majusculeinitiale) {
        // "A" opening a sentence: pupils leave the accent off capitals.
        resoudre(a, classe::preposition, code::aaccent);
        return;
    } else if ((pC > classe::pronom && (nC > classe::etre || nC == classe::preposition))
               || (pC == classe::pronom && K(a, avant - 1) == code::traitdunion)
               || (m < a.nombremots && nC == classe::aucune) || nc == code::elideest || nC == classe::pronom
               || (entre(nC, classe::nom, classe::pronomnominal) && pC != classe::pronom && pC != classe::nompropre)
               || (pC == classe::invariable && !virgule)
               || ((pC == classe::aucune || pC == classe::preposition) && nc != code::traitdunion
                   && !estpronomtrait(nc))
               // "je vais a la piscine", "elles sont parties a la plage": after
               // a verb, before a determiner, the preposition.
               || apresverbe(a, avant, virgule, nC)) {
        v = 2;
    } else {
        // "Il a de la chance": before "de" the verb, but not after an
        // adjective that takes "à" ("semblables à de petites fleurs").
        // (Not with nothing before that could be its subject: "Et, à
        // d'autres heures, je passais".)
        bool sujet = false;
        for (int g = 1; g < m && !sujet; ++g)
            sujet = entre(C(a, g), classe::nom, classe::pronomnominal) || C(a, g) == classe::pronom;
        if (nC == classe::preposition && a.lecturesessai(m + 1).size() <= 2 && !estadjectival(pC) && sujet) {
            v = 1;
        } else {
            // A subject pronoun a few words back, past adverbs and pronouns.
            for (int k = m - 1, n = 0; k >= 1 && n < 3; --k, ++n) {
                if (C(a, k) == classe::pronom
                    && ((K(a, k) >= code::il && K(a, k) < code::nous) || K(a, k) == code::elleaverifier)) {
                    v = 1;
                    break;
                }
                if (!((C(a, k) == classe::invariable && K(a, k) != code::ouvreproposition)
                      || C(a, k) == classe::pronom))
                    break;
            }
            // What follows: an infinitive wants the preposition, a verb the verb.
            // A word that also reads as a noun ("une armoire à glace") is no
            // evidence of a verb.
            for (int k = m + 1, n = 0; n < 4; ++k, ++n) {
                if (C(a, k) == classe::invariable && K(a, k) != code::ouvreproposition)
                    continue;
                if (K(a, k) == code::infinitifer || K(a, k) == code::infinitif)
                    v = 2;
                else if ((C(a, k) == classe::verbe || C(a, k) == classe::etre) && !alecturenominale(a, k))
                    v = 1;
                break;
            }
        }
    }
    if ((code == code::a && v == 2) || (code == code::aaccent && v == 1)) {
        signaler(a, regle::aoua);
        return;
    }
    if (code == code::a)
        resoudre(a, classe::verbe, code::avoiril);
    else
        resoudre(a, classe::preposition, code::aaccent);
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
    // "Avec les rois on a la guerre", "Tout à coup on se réveillait": after
    // a complement of place or time, "on" is the subject.
    const bool complementavant = code == code::on && entre(pC, classe::nom, classe::adjectif) && groupecomplement(a, m - 1);
    // "qui ont", "qui nous ont": after "qui" and object pronouns, the verb.
    bool apresqui = false;
    {
        int k = m - 1;
        while (k >= 1 && C(a, k) == classe::pronom && K(a, k) != code::qui && W(a, k) != "qui" &&
               (K(a, k) == code::nous || K(a, k) == code::vous || entre(K(a, k), code::en, code::eux) ||
                estobjet(K(a, k))))
            --k;
        apresqui = k >= 1 && W(a, k) == "qui";
    }
    // "ont" is never followed by "ne": "venues on ne savait d'o\xF9"; nor
    // by an object pronoun before its verb ("au premier abord on lui en
    // eût donné davantage", "; on l'y avait revu").
    const Texte& w2 = W(a, m + 2);
    const bool objetpuisverbe = ws == "lui" || ws == "leur" || ws == "me" || ws == "m'" || ws == "te" || ws == "t'" ||
                                ws == "se" || ws == "s'" ||
                                ((ws == "l'" || ws == "le" || ws == "la" || ws == "les") &&
                                 (w2 == "y" || w2 == "en" || C(a, m + 2) >= classe::verbe));
    // (A noun just before, not in a complement, still asks for the verb:
    // "Le chien on le voit" gets rule 30.)
    const bool nomavant = entre(pC, classe::nom, classe::adjectif) && m > 2 && !complementavant;
    if (ws == "ne" || (code == code::on && objetpuisverbe && !nomavant)) {
        v = 0;
    } else if (pc == code::ils || pc == code::elles || pc == code::ellesaverifier || apresqui || nomavant) {
        v = 1;
    } else if (nc != code::ne && ws != "en" && nc != code::nous && nc != code::vous) {
        bool sauf = (nC > classe::pronom && nc > code::nombre) || ws == "y"
                    || (nC == classe::pronom && (nc == code::nous || nc == code::vous || nc > code::en))
                    || entre(nc, code::sen, code::libremilieu) || nc < code::infinitifer || estimperatif(nc)
                    || conjugue(a, m + 1) || pc == code::traitdunion || dernieroctet(a, m + 1) == repere::participe;
        if (!sauf) {
            if (entre(nC, classe::invariable, classe::adjectif) || entre(nc, code::infinitifer, code::participefin)
                || (nC == classe::pronom && (nc == code::il || nc == code::elle || nc == code::ils || nc == code::elles
                                             || nc == code::elleaverifier || nc == code::ellesaverifier)))
                v = 1;
            if (nC == classe::determinant) {
                v = 1;
                if (commence(ws, "l") && C(a, m + 2) >= classe::verbe)
                    v = 2;
            }
        }
    }
    if ((code == code::on && v == 1) || (code == code::ont && v == 0)) {
        signaler(a, regle::onouont);
        return;
    }
    if (code == code::on && a.personneverbe == 0 && entre(pC, classe::nom, classe::pronomnominal) &&
        !complementavant) {
        a.typedoublesujet = 1;
        signaler(a, regle::unseulsujet);
        return;
    }
    if (code == code::on)
        resoudre(a, classe::pronom, code::il);
    else
        resoudre(a, classe::verbe, code::avoirils);
}

// ---- ça / sa (rule 71) ----------------------------------------------------------
void caousa(Analyse& a)
{
    const int m = a.motcourant;
    const int nC = C(a, m + 1), nc = K(a, m + 1);
    const Texte ws = W(a, m + 1);
    // "y" and "en" are pronouns for this test: "ça y est", "ça en vaut la peine".
    bool nominal = entre(nC, classe::invariable, classe::adjectif) && nc != code::ne && ws != "y" && ws != "en";
    // After a verb or a preposition "ça" is no subject: a word that may be a
    // noun is one ("elle prend ça trousse").
    if (classevue(a, m + 1) == classe::nom && (C(a, m - 1) >= classe::verbe || C(a, m - 1) == classe::preposition))
        nominal = true;
    if (a.premierelettre == 's' || commence(W(a, m), "s")) {
        if (nominal || classevue(a, m + 1) == classe::nom)
            resoudre(a, classe::determinant, code::detfs);
        else
            signaler(a, regle::saouca);
    } else {
        if (!nominal)
            resoudre(a, classe::pronomnominal, code::ms);
        else
            signaler(a, regle::saouca);
    }
}

// ---- son / sont (rule 31) --------------------------------------------------------
void sonousont(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    const int pC = C(a, m - 1), pc = K(a, m - 1);
    const int nC = C(a, m + 1);
    if (code == code::son) {
        int k = m - 1;
        while (k >= 1 && (C(a, k) == classe::adjectif || (C(a, k) == classe::invariable && K(a, k) < code::a)))
            --k;
        const int P = C(a, k);
        a.classeresolue = classe::determinant;
        a.coderesolu = code::detsg;
        if (pc == code::et && entre(nC, classe::nom, classe::adjectif)) {
            resoudre(a, classe::determinant, code::detsg);
            return;
        }
        // After a preposition, before its noun or adjective: the
        // determiner ("tout de son long", "mange d'ordinaire son pain");
        // so also before a noun that is an infinitive too ("son goûter",
        // "son devoir"), which never follows "sont".
        if ((P == classe::preposition && entre(classevue(a, m + 1), classe::nom, classe::adjectif)) ||
            (alecturenominale(a, m + 1) && alecture(a, m + 1, classe::verbe, classe::etre, code::infinitifer,
                                                    code::infinitifer))) {
            resoudre(a, classe::determinant, code::detsg);
            return;
        }
        if ((P == classe::preposition && !entre(nC, classe::nom, classe::adjectif)) || P == classe::determinant) {
            // "le son du piano": the noun.
            a.classemot(m) = classe::nom;
            a.codemot(m) = code::ms;
            accepter(a);
            return;
        }
    } else {
        a.classeresolue = classe::etre;
        a.coderesolu = code::etreils;
    }
    // (Past adverbs, also those not settled yet: "Les archives sont
    // au-dessus".)
    int n = m + 1;
    while (n <= a.nombremots &&
           ((C(a, n) == classe::invariable && K(a, n) != code::ouvreproposition) ||
            (C(a, n) == classe::indecise && alecture(a, n, classe::invariable, classe::invariable) &&
             !alecturenominale(a, n))))
        ++n;
    const int NC = classevue(a, n), NK = NC == C(a, n) ? K(a, n) : codenominal(a, n);
    int v = 0;
    bool resolu = false;
    if (pc == code::ils || pc == code::elles || pc == code::il || pc == code::elle || pc == code::elleaverifier
        || pc == code::ellesaverifier || NC == classe::pronom || NC < classe::invariable
        || (NC >= classe::verbe && NK != code::infinitifer && NK != code::participepresent && NK < code::infinitif)
        || pc == code::ne || NK == code::traitdunion || (n > m + 1 && K(a, n) == code::ouvreproposition)) {
        v = 1;
    } else if ((pC == classe::nom || pC == classe::adjectif) && NC == classe::nom) {
        // "Les enfants son rois": "sont" between two plurals; "son" before
        // a singular noun, or after a word with no plural, is the
        // determiner ("à ses amis son prochain départ", "elle-même son
        // enfant", "toute son attention"). "sont" stays before any noun
        // ("ils sont partie prenante").
        v = code == code::sont || (lectureplurielle(a, m - 1) && lectureplurielle(a, n)) ? 1 : 0;
    } else if ((NC == classe::participe || NC == classe::adjectif) && C(a, n + 1) <= classe::invariable) {
        v = 1;
    } else if ((pC >= classe::verbe || W(a, m - 1) == "pas") && entre(NC, classe::nom, classe::pronomnominal)
               && NC != classe::quantite && a.antecedentqui == 0) {
        // After a verb, "son" before its noun ("il a mangé son pain"); a
        // word of quantity ("trop", "peu", "beaucoup") follows "sont", never
        // the determiner ("les chaussures que tu m'as prêtées sont trop
        // petites").
        v = 0;
    } else if (pc == code::et && entre(C(a, m - 2), classe::nom, classe::pronomnominal) && NC > classe::invariable
               && NK < 11) {
        // the verdict stays
    } else if (pC > classe::determinant && pc < code::ne && entre(NC, classe::nom, classe::adjectif)) {
        resolu = true;
    } else if (((pC == classe::invariable && pc != code::ouvreproposition) || entre(pc, code::verbetu, code::avoirvous))
               && (a.antecedentqui || a.antecedentque)) {
        v = 1;
    }
    // "les joues de l'oreiller qui, pleines et fraîches, sont comme": the
    // verb of "qui", past an aside of adjectives.
    if (code == code::sont && v == 0) {
        int g = m - 1;
        while (g >= 1 && (W(a, g) == "," || estadjectival(C(a, g)) || C(a, g) == classe::invariable ||
                          K(a, g) == code::et))
            --g;
        if (g >= 1 && g < m - 1 && W(a, g) == "qui")
            v = 1;
    }
    if (!resolu && ((code == code::son && v == 1) || (code == code::sont && v == 0))) {
        signaler(a, regle::sonousont);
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
    if (pc == code::ils || pc == code::elles || pc == code::ellesaverifier) {
        v = 1;
    } else if (code == code::nont || entre(C(a, m - 1), classe::nom, classe::pronom)) {
        // "non pas un frisson" after a comma is right: for "non" the words
        // after count only when a subject may stand before it.
        int n = m + 1;
        auto negation = [](const Texte& w) {
            return w == "pas" || w == "jamais" || w == "point" || w == "gu\xE8re" || commence(w, "aucu") ||
                   commence(w, "pers") || commence(w, "rien");
        };
        if (C(a, n) == classe::invariable && K(a, n) != code::ouvreproposition && !negation(W(a, n)))
            ++n;
        const Texte w = W(a, n);
        // ("Les femmes n'ont point de caste", "ils n'ont guère de temps".)
        if (negation(w) || K(a, n) == code::ete)
            v = 1;
    }
    if (code == code::nont && v == 1) {
        resoudre(a, classe::verbe, code::avoirils);
        return;
    }
    if (code == code::non && v == 0) {
        regler(a, classe::invariable, code::invariable);
        return;
    }
    signaler(a, regle::nonounont);
}

// ---- s' and se (rule 37) -------------------------------------------------------------
void seelide(Analyse& a)
{
    const int m = a.motcourant;
    const int pC = C(a, m - 1), pc = K(a, m - 1);
    // "s'en va", "s'y trouve": the verb comes after "en" or "y".
    int n = (W(a, m + 1) == "en" || W(a, m + 1) == "y") ? m + 2 : m + 1;
    // Past an adverb or an object pronoun: "de se bien représenter", "au
    // lieu de se les mettre".
    auto objet = [&](int k) {
        const Texte w = W(a, k);
        return w == "le" || w == "la" || w == "les" || w == "l'" || w == "lui" || w == "leur";
    };
    while (n < a.nombremots && ((C(a, n) == classe::invariable && K(a, n) == code::invariable) || objet(n)))
        ++n;
    int nC = C(a, n);
    const int nc = K(a, n);
    // A word the settling read as a noun may still be the verb ("se fût
    // élancé"); after a subject the verb reading is tried.
    if (nC < classe::verbe && m > 1 && alectureverbe(a, n))
        nC = classe::verbe;
    a.numeroregle = regle::ceouse;
    if (K(a, m + 1) == code::il || K(a, m + 1) == code::ils) {
        // "s'il": the elided "si".
        a.apressi = questionindirecte(a, m) ? 0 : -1;
        a.classemot(m) = classe::aucune;
        suivre(a);
        return;
    }
    // "Ils se son battus": "son" for "sont" before a participle is the
    // fault, marked on it; "se" is right.
    if (W(a, n) == "son" && n < a.nombremots && alectureparticipe(a, n + 1)) {
        resoudre(a, classe::pronom, code::se);
        return;
    }
    if (nC < classe::verbe || entre(nc, code::avoirje, code::avoirvous)) {
        signaler(a, regle::ceouse);
        return;
    }
    // "Se livre est à moi": at the start of a sentence, a word that may be a
    // noun after "se" is one.
    // (Not before a present participle: "Se voyant découvert, il partit".)
    if (m == 1 && alecturenominale(a, n) && nc != code::infinitifer && nc != code::infinitif &&
        nc != code::participepresent && K(a, n + 1) != code::traitdunion) {
        signaler(a, regle::ceouse);
        return;
    }
    // "ils s'étaient relâchés": a form of "être" after "se" is the
    // pronominal verb's auxiliary before its participle ("Se sont mes
    // amis" wants "ce").
    int apresetre = n + 1;
    while (apresetre <= a.nombremots && C(a, apresetre) == classe::invariable)
        ++apresetre;
    const bool auxiliaire = nC == classe::etre && apresetre <= a.nombremots &&
                            (estadjectival(C(a, apresetre)) || estparticipe(K(a, apresetre)));
    if (auxiliaire || nc < code::etreje || entre(nc, code::infinitifer, code::participepresent)
        || entre(nc, code::imperatifpluriel, code::infinitif) || pc == code::ne
        || (((pC == classe::pronom && entre(pc, code::il, code::ils))
             || entre(pC, classe::invariable, classe::adjectif))
            && estparticipe(nc))
        // "Ils sont partis se promené": after a verb, "se" and a participle
        // that sounds like the infinitive; the fault is the participle.
        || (pC >= classe::verbe && estparticipeconfondable(nc))) {
        resoudre(a, classe::pronom, code::se);
        return;
    }
    for (int k = n + 1; k <= a.nombremots + 1; ++k) {
        const int c = C(a, k), d = K(a, k);
        if ((c == classe::invariable && d != code::ouvreproposition) || d == code::il || d == code::elle
            || d == code::ils || d == code::elles || d == code::on || d == code::elleaverifier
            || d == code::ellesaverifier)
            continue;
        if (c == classe::verbe) {
            resoudre(a, classe::pronom, code::se);
            return;
        }
        break;
    }
    signaler(a, regle::ceouse);
}

// ---- ce (rule 37) ---------------------------------------------------------------------
void ce(Analyse& a)
{
    const int m = a.motcourant;
    // "Est-ce une paysanne ?": "ce" inverted after its verb is the pronoun.
    if (m >= 3 && K(a, m - 1) == code::traitdunion && C(a, m - 2) >= classe::verbe) {
        regler(a, classe::pronomnominal, code::ms);
        return;
    }
    int nC = classevue(a, m + 1);
    const int nc = K(a, m + 1);
    // "il ce lave": after a subject pronoun, a word that may be a verb is one.
    if (sujetavant(a, m) && alectureverbe(a, m + 1))
        nC = classe::verbe;
    if ((nC == classe::invariable && nc != code::ne) || entre(nC, classe::nom, classe::adjectif)
        || nC == classe::determinant) {
        resoudre(a, classe::determinant, code::detms);
        return;
    }
    int lc = classe::pronom, ld = code::il;
    a.numeroregle = regle::ceouse;
    int n1 = m + 1;
    while (n1 <= a.nombremots && C(a, n1) == classe::invariable && K(a, n1) != code::ne)
        ++n1;
    int n2 = n1 + 1;
    while (n2 <= a.nombremots && C(a, n2) == classe::invariable)
        ++n2;
    bool change = false;
    if (((nc == code::sont || nc == code::etreils) && C(a, n2) < classe::verbe)
        || (K(a, n1) == code::ne && (K(a, n2) == code::sont || K(a, n2) == code::etreils))) {
        lc = classe::pronomnominal, ld = code::pl, change = true;
    } else if ((nc == code::etreil && C(a, n2) < classe::verbe) || nc == code::ne
               || (C(a, n1) == classe::etre && K(a, n1) == code::verbeil) || nc == code::qui || nc == code::que) {
        lc = classe::pronomnominal, ld = code::ms, change = true;
    }
    // "ce devait être", "ce doit être": a verb before the infinitive "être".
    if (!change && C(a, n1) >= classe::verbe && n1 == m + 1) {
        int k = n1 + 1;
        while (k <= a.nombremots && C(a, k) == classe::invariable && K(a, k) == code::invariable)
            ++k;
        if (W(a, k) == "\xEAtre")
            change = true, lc = classe::pronomnominal, ld = code::ms;
    }
    if (!change && C(a, n1) >= classe::verbe) {
        if (!entre(nc, code::etreje, code::etreils)) {
            signaler(a, regle::ceouse);
            return;
        }
        int k = m + 2;
        while (k <= a.nombremots && C(a, k) == classe::invariable && K(a, k) != code::ouvreproposition
               && K(a, k) != code::traitdunion)
            ++k;
        const int c = C(a, k);
        // "se" is meant after its subject ("il c'est lavé", "le chat c'est
        // caché"); opening a clause, "ce" before "être" and a participle is
        // right ("Lorsqu'il cuvait, c'était fini").
        const int pc = C(a, m - 1);
        const bool apressujet = sujetavant(a, m) || entre(pc, classe::nom, classe::pronomnominal);
        if (apressujet && !(c < classe::invariable || entre(c, classe::nom, classe::adjectif)
                            || (c == classe::pronom && !entre(K(a, k), code::il, code::elles)))) {
            signaler(a, regle::ceouse);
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
    a.codemot(m) = commence(w, "c") ? code::detpl : code::nombre;
    const int s1 = K(a, m + 1);
    // A comma ends the number: "quatre cents, quatre mille".
    const int s2 = W(a, m + 1) == "," ? 0 : K(a, m + 2);
    const int p1 = K(a, m - 1), p2 = m >= 2 ? K(a, m - 2) : 0;
    // "quatre-vingts" read whole is multiplied.
    // ("neuf" is also an adjective: any number reading of the word before
    // counts.)
    auto nombre = [&](int k) {
        const Texte& l = a.lecturesmot(k);
        for (std::size_t q = 0; q + 1 < l.size(); q += 2)
            if (static_cast<unsigned char>(l[q + 1]) == code::nombre)
                return true;
        return false;
    };
    const bool multiplie =
        p1 == code::nombre || p2 == code::nombre || (m >= 2 && nombre(m - 1)) || w.find('-') != Texte::npos;
    if (finit(w, "s")) {
        if (!multiplie || s2 == code::nombre || s1 == code::nombre || s1 == code::detms || s1 == code::detfs)
            signaler(a, regle::centsanss);
        else
            accepter(a);
    } else {
        if (s2 != code::nombre && multiplie && !entre(s1, code::detms, code::nombre) && s1 != code::mille
            && s1 != code::traitdunion)
            signaler(a, regle::centavecs);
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
    a.numeroregle = regle::demitrait;
    // "à demi", "à nu": the adverb, written apart ("incliné à demi devant lui").
    if (W(a, m - 1) == "\xE0" && code == code::demims) {
        regler(a, classe::invariable, code::invariable);
        return;
    }
    // ("pieds nus sur le sable": after its noun the word is the adjective,
    // and "sur" is no noun.)
    if (entre(nC, classe::nom, classe::adjectif) && !entre(C(a, m - 1), classe::nom, classe::noncomptable) &&
        !estpreposition(W(a, m + 1))) {
        signaler(a, regle::demitrait);
        return;
    }
    if (nc == code::traitdunion) {
        if (entre(C(a, m + 2), classe::nom, classe::adjectif) || alecturenominale(a, m + 2)) {
            if (code == code::demims)
                regler(a, classe::invariable, code::invariable);
            else
                signaler(a, regle::demiinvariable);
        } else {
            signaler(a, regle::demitrait);
        }
        return;
    }
    // demi, demie, demis, demies: the adjective of the same form.
    const int adjectif = code - code::demims + code::adjms;
    a.classeresolue = classe::adjectif;
    a.coderesolu = adjectif;
    if (caractere(W(a, m), 2) == 'u') {
        resoudre(a, classe::adjectif, adjectif);
        return;
    }
    if (K(a, m - 1) == code::et) {
        int k = m - 2;
        while (k >= 1
               && ((C(a, k) == classe::invariable && K(a, k) != code::ouvreproposition) || estadjectival(C(a, k))
                   || estparticipe(K(a, k))))
            --k;
        if (k >= 1) {
            if (entre(C(a, k), classe::nom, classe::pronomnominal) && adjectif > code::adjfs)
                signaler(a, regle::etdemisingulier);
            else
                suivre(a);
            return;
        }
    }
    const int nom = code - code::demims + code::ms;
    if (nom == code::ms || nom == code::mp)
        signaler(a, regle::etdemi);
    else
        resoudre(a, classe::nom, nom);
}

// ---- au, aux (rule 44) -------------------------------------------------------------------
void auouaux(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    const Texte ws = W(a, m + 1);
    if (code == code::au && (ws == "plus" || ws == "moins") && !estadjectival(C(a, m + 2))) {
        suivre(a);
        return;
    }
    // "au loin", "au dehors": "au" and an adverb; a noun group after them
    // is no noun of "au" ("On voyait au loin les tours").
    if (code == code::au && C(a, m + 1) == classe::invariable && K(a, m + 1) != code::ouvreproposition &&
        C(a, m + 2) == classe::determinant) {
        suivre(a);
        return;
    }
    int k = m + 1, retenu = 0;
    while (k <= a.nombremots
           && (C(a, k) == classe::determinant || (C(a, k) == classe::invariable && K(a, k) != code::ouvreproposition)
               || estadjectival(C(a, k)))) {
        if (estadjectival(C(a, k)))
            retenu = K(a, k) - code::decalageadjectif;
        ++k;
    }
    int pris = retenu;
    if (entre(C(a, k), classe::nom, classe::participe) || nominal(a, k)) {
        pris = entre(C(a, k), classe::nom, classe::participe) ? K(a, k) : codenominal(a, k);
        if (a.lecturesessai(k).size() > 3)
            pris = acode(a, k, code::ms) ? code::ms : acode(a, k, code::fs) ? code::fs : 0;
    }
    if (code == code::au && (pris == code::fs || pris == code::mp || pris == code::fp || pris == code::pl)) {
        signaler(a, regle::auaux);
        return;
    }
    resoudre(a, classe::determinant, code == code::au ? code::detms : code::detpl);
}

// ---- même, mêmes (rules 45, 46) -------------------------------------------------------------
void meme(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    const int pC = C(a, m - 1), pc = K(a, m - 1);
    a.numeroregle = regle::moimeme;
    bool adjectif = false;
    if (m > 1) {
        const Texte wp = W(a, m - 1);
        if (pC == classe::pronom
            && (wp == "moi" || wp == "toi" || wp == "lui" || wp == "elle" || wp == "nous" || wp == "vous"
                || wp == "eux" || wp == "elles" || wp == "soi")) {
            // "moi même": the hyphen is missing ("en même temps" is right).
            signaler(a, regle::moimeme);
            return;
        }
        if (pC == classe::determinant
            || (!(m == 2 || C(a, m + 1) == classe::nompropre) && pc == code::traitdunion
                && C(a, m - 2) == classe::pronom))
            adjectif = true;
    }
    // "leurs imperfections mêmes", "les enfants mêmes": after a plural noun
    // "mêmes" is the adjective that agrees with it.
    if (code == code::memes && m > 1 && entre(pC, classe::nom, classe::pronomnominal) &&
        (pc == code::mp || pc == code::fp || pc == code::pl))
        adjectif = true;
    if (adjectif) {
        resoudre(a, classe::adjectif, code - code::meme + code::adjsg); // même: singular, mêmes: plural
        return;
    }
    if (code == code::meme)
        resoudre(a, classe::invariable, code::invariable);
    else
        signaler(a, regle::memeinvariable);
}

// ---- elle, elles after "qu'" (rule 47) -------------------------------------------------------
void ellequ(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    const int lecture = code == code::elleaverifier ? code::elle : code::elles;
    if (K(a, m - 1) != code::que) {
        resoudre(a, classe::pronom, lecture);
        return;
    }
    // At the head of the sentence (after "et", "mais"...), "Qu'elle est la
    // couleur ?" asks "quelle"; inside it "je sais qu'elle est la
    // meilleure" may be either, and is left alone.
    bool debut = true;
    for (int k = m - 2; k >= 1; --k)
        if (!(C(a, k) == classe::invariable && K(a, k) != code::ouvreproposition))
            debut = false;
    bool faute = entre(C(a, m + 1), classe::nom, classe::adjectif) ||
                 (debut && C(a, m + 1) == classe::etre && C(a, m + 2) == classe::determinant);
    // "s'en", "l'y": an elided object pronoun not yet cut from what follows.
    auto elide = [&](int v) {
        const Texte w = W(a, v);
        return w.size() >= 2 && w[1] == '\'' && (w[0] == 'l' || w[0] == 'm' || w[0] == 's' || w[0] == 't');
    };
    // "Et maintenant qu'elle avait payé", "Qu'elle vienne", "sans qu'elle
    // s'en aperçût": a conjugated verb after the pronoun keeps it (past
    // "ne" and the object pronouns).
    int v = m + 1;
    while (v <= a.nombremots && (K(a, v) == code::ne || (C(a, v) == classe::pronom && v > m + 1) ||
                                 W(a, v) == "le" || W(a, v) == "la" || W(a, v) == "les" || W(a, v) == "lui" ||
                                 W(a, v) == "leur" || W(a, v) == "y" || W(a, v) == "en" || W(a, v) == "se" ||
                                 W(a, v) == "me" || W(a, v) == "te" || W(a, v) == "nous" || W(a, v) == "vous" ||
                                 elide(v)))
        ++v;
    const bool verbe = v <= a.nombremots && estverbe(C(a, v)) && (conjugue(a, v) || C(a, v) == classe::etre);
    if (!faute && !verbe && debut && v == m + 1)
        faute = true;
    if (faute)
        signaler(a, regle::quellequelleapres);
    else
        resoudre(a, classe::pronom, lecture);
}

// ---- quel, quelle, quels, quelles (rules 16, 18, 19) -----------------------------------------
void quel(Analyse& a)
{
    const int m = a.motcourant;
    const int code = K(a, m);
    static constexpr int lectures[] = {code::detms, code::detfs, code::detmp, code::detfp};
    const int lecture = lectures[code - code::quel];
    const int pC = C(a, m - 1);
    const Texte wp = W(a, m - 1);
    const int nC = C(a, m + 1), nc = K(a, m + 1);
    a.numeroregle = regle::quel;
    // "tel quel", "telle quelle": the pair agrees with itself.
    if (commence(wp, "tel") && wp.size() <= 6) {
        const bool feminin = commence(wp, "telle"), pluriel = finit(wp, "s");
        const int attendu = feminin ? (pluriel ? code::quelles : code::quelle) : (pluriel ? code::quels : code::quel);
        if (code == attendu)
            regler(a, classe::adjectif, code - code::quel + code::adjms);
        else
            signaler(a, regle::quel);
        return;
    }
    if (pC == classe::determinant && (commence(wp, "a") || commence(wp, "d") || commence(wp, "l"))) {
        signaler(a, regle::lequel);
        return;
    }
    // "Quelle ne fut pas ma surprise !": "ne", a form of "être", "pas" and
    // the noun group that "quelle" asks about.
    if (nc == code::ne && C(a, m + 2) == classe::etre && W(a, m + 3) == "pas" &&
        C(a, m + 4) == classe::determinant) {
        resoudre(a, classe::determinant, lecture);
        return;
    }
    if (nc == code::ne || nC == classe::pronom || nC == classe::verbe) {
        signaler(a, regle::quellequelle);
        return;
    }
    int debut = m + 1;
    int nom = 0;
    if (nC == classe::aucune) {
        if (!commence(W(a, m + 1), "qu")) {
            debut = m + 2;
        } else if (C(a, m + 1) != classe::etre && C(a, m + 2) != classe::etre) {
            regler(a, classe::determinant, lecture);
            return;
        } else {
            for (int k = m + 2;; k += 2) {
                if (k > a.nombremots) {
                    signaler(a, regle::quel);
                    return;
                }
                if (C(a, k) == classe::pronom || entre(C(a, k), classe::nom, classe::pronomnominal)) {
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
    // "Quels que soient tes choix": "que" and a form of "être" bring the
    // noun.
    if (nom == 0 && debut == m + 1 && (W(a, m + 1) == "que" || W(a, m + 1) == "qu'"))
        debut = m + 2;
    if (nom == 0) {
        // "Quel est ton nom ?": a form of "être" just after brings the noun.
        int k = debut;
        while (k <= a.nombremots && (C(a, k) == classe::etre || aclasse(a, k, classe::etre)))
            ++k;
        for (;; ++k) {
            if (k > a.nombremots) {
                signaler(a, regle::quel);
                return;
            }
            const int c = C(a, k);
            if (nominal(a, k) || (k > debut && c == classe::pronom && aclasse(a, debut, classe::etre))) {
                // "Quel est-il ?": the pronoun after "être" is what "quel" asks.
                nom = k;
                break;
            }
            if (c == classe::preposition || c == classe::pronom || c >= classe::verbe) {
                signaler(a, regle::quel);
                return;
            }
        }
    }
    const int d = C(a, nom) == classe::pronom ? K(a, nom) : codenominal(a, nom);
    bool accord = false;
    switch (code) {
    case code::quel: accord = d == code::ms || d == code::sg || d == code::il || d == code::on; break;
    case code::quelle: accord = d == code::sg || d == code::fs || d == code::elle || d == code::elleaverifier; break;
    case code::quels: accord = d == code::mp || d == code::pl || d == code::ils; break;
    default: accord = d == code::pl || d == code::fp || d == code::elles || d == code::ellesaverifier; break;
    }
    if (accord)
        regler(a, classe::determinant, lecture);
    else
        signaler(a, regle::quel);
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
    case code::a: case code::aaccent: aoua(a); break;
    case code::on: case code::ont: onouont(a); break;
    case code::sa: caousa(a); break;
    case code::son: case code::sont: sonousont(a); break;
    case code::libre141: case code::libre158: case code::libre167: case code::libre168: accepter(a); break;
    case code::non: case code::nont: nonounont(a); break;
    case code::seelide: seelide(a); break;
    case code::ce: ce(a); break;
    case code::cent: case code::vingt: cesousest(a); break;
    case code::demims: case code::demifs: case code::demimp: case code::demifp: demi(a); break;
    case code::au: case code::aux: auouaux(a); break;
    case code::meme: case code::memes: meme(a); break;
    case code::elleaverifier: case code::ellesaverifier: ellequ(a); break;
    case code::quel: case code::quelle: case code::quels: case code::quelles: quel(a); break;
    default: return examinermotsspeciaux(a);
    }
    return a.reprise;
}

} // namespace tavlin
