#include "modeles.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "checker/lexique.h"

namespace tavlin::construction {

namespace {

// A model's line of donnee.dic: its pairs as bytes, ordered so that the
// reading scan, which stops at an ending code found in a feature position,
// still meets every pair of an ending before any feature byte of the same
// value.
std::string textemodele(const std::set<Paire>& paires)
{
    std::vector<Paire> bas, haut;
    for (const Paire& p : paires)
        (p.second >= 226 ? haut : bas).push_back(p);
    std::string r;
    for (const auto* v : {&bas, &haut})
        for (const Paire& p : *v) {
            r += static_cast<char>(p.first);
            r += static_cast<char>(p.second);
        }
    return r;
}

// The class byte of the entry that holds a reading: its class. (Nouns could
// share class 10 entries with the adjectives, since the lookup reads codes
// 93 to 98 of class 10 as class 4, but separate entries share their models
// better and hold a few hundred more forms.)
int entreeclasse(const Paire& p)
{
    return p.first;
}

// The weight added to a set of readings used by a frequent word: as much
// as a set shared by a thousand stems. (Measured: with an absolute priority
// the rare sets of a few frequent words push out sets shared by thousands of
// stems and 1,500 forms are lost; with this weight every frequent word keeps
// its readings and the most forms are held.)
long bonusimportant()
{
    return 3000;
}

// The weight of a proper name's stem: proper names are frequent in prose,
// far more than most rare common forms, and their sets are few (one reading
// for each ending: "Poitiers", "Lyon", "Albert"), but they must not take the
// models of frequent words ("trente" needs a set of a few stems).
// (Measured: at 30, 1,718 names of the lexicon are left out and 474 other
// forms more than with no weight; at 60, 1,582 and 664; at 100, 1,426 and
// 914, the more entries of cut stems crowding the index windows.)
long poidsnom()
{
    return 60;
}

// How many models are kept for pieces of readings rather than whole sets.
// (Measured on the lexicon: with 30 or 45 pieces a common word stays
// unknown; from 60 on every common word is held, 100 holds the most forms.)
constexpr size_t modelespieces = 60;

// The greedy cover of a set of pairs by models: the largest model that fits
// in what is left, again and again. Returns what no model covers.
std::set<Paire> couvrir(const std::set<Paire>& s, const std::vector<std::set<Paire>>& dictionnaire,
                        std::vector<std::set<Paire>>& parts)
{
    std::set<Paire> reste = s;
    while (!reste.empty()) {
        const std::set<Paire>* meilleur = nullptr;
        for (const auto& d : dictionnaire)
            if (d.size() <= reste.size() && (!meilleur || d.size() > meilleur->size()) &&
                std::includes(reste.begin(), reste.end(), d.begin(), d.end()))
                meilleur = &d;
        if (!meilleur)
            break;
        parts.push_back(*meilleur);
        for (const Paire& p : *meilleur)
            reste.erase(p);
    }
    return reste;
}

// A better cover than the greedy one, when the greedy one leaves pairs out:
// a search over the models that fit in the set, each uncovered pair in turn
// taken by one of the models that hold it or left out, for the cover that
// leaves the fewest pairs out, then takes the fewest models ("après-midi",
// "après-midis": the model of the names "Rouen, Rouens" taken first leaves
// "les après-midi" out; that of "sans-abri" and a model of one plural hold
// all).
// The search stops after a bounded number of steps: the sets of verbs are
// large.
std::set<Paire> couvrirmieux(const std::set<Paire>& s, const std::vector<std::set<Paire>>& ensembles,
                             std::vector<std::set<Paire>>& parts)
{
    std::vector<const std::set<Paire>*> candidats;
    for (const auto& d : ensembles)
        if (!d.empty() && std::includes(s.begin(), s.end(), d.begin(), d.end()))
            candidats.push_back(&d);
    std::stable_sort(candidats.begin(), candidats.end(),
                     [](const auto* a, const auto* b) { return a->size() > b->size(); });
    std::vector<const std::set<Paire>*> meilleures, courantes;
    size_t meilleurslaisses = s.size() + 1, meilleursparts = 0;  // none found yet
    long etapes = 0;
    const auto chercher = [&](auto&& soi, std::set<Paire>& reste, size_t laisses) -> void {
        if (++etapes > 20000)
            return;
        if (reste.empty()) {
            if (laisses < meilleurslaisses || (laisses == meilleurslaisses && courantes.size() < meilleursparts)) {
                meilleures = courantes;
                meilleurslaisses = laisses;
                meilleursparts = courantes.size();
            }
            return;
        }
        // One more step adds a model or leaves a pair out.
        if (laisses > meilleurslaisses || (laisses == meilleurslaisses && courantes.size() + 1 >= meilleursparts))
            return;
        const Paire premiere = *reste.begin();
        for (const auto* d : candidats) {
            if (!d->count(premiere) || !std::includes(reste.begin(), reste.end(), d->begin(), d->end()))
                continue;
            for (const Paire& p : *d)
                reste.erase(p);
            courantes.push_back(d);
            soi(soi, reste, laisses);
            courantes.pop_back();
            reste.insert(d->begin(), d->end());
        }
        reste.erase(premiere);
        soi(soi, reste, laisses + 1);
        reste.insert(premiere);
    };
    std::set<Paire> reste = s;
    chercher(chercher, reste, 0);
    parts.clear();
    std::set<Paire> meilleurreste = s;
    for (const auto* d : meilleures) {
        parts.push_back(*d);
        for (const Paire& p : *d)
            meilleurreste.erase(p);
    }
    return meilleurreste;
}

// The cover of a set by the models as the entries are written: the whole
// models by the greedy cover, then the pieces in the order chosen, each
// taken when what is left holds it; when that leaves pairs out, the search
// above if it leaves fewer out, or as many with fewer models. (Measured,
// the swaps of models weighing the covers so: entries of mots.dic 194,595
// -> 190,842, forms that lose every reading 5,289 -> 5,208.) Returns what no
// model covers.
std::set<Paire> couvrirparmodeles(const std::set<Paire>& s, const std::vector<std::set<Paire>>& ensembles,
                                  size_t entiers, std::vector<std::set<Paire>>& parts)
{
    const std::vector<std::set<Paire>> modelesentiers(ensembles.begin(),
                                                      ensembles.begin() + static_cast<long>(std::min(entiers, ensembles.size())));
    std::set<Paire> reste = couvrir(s, modelesentiers, parts);
    for (size_t i = entiers; i < ensembles.size() && !reste.empty(); ++i)
        if (std::includes(reste.begin(), reste.end(), ensembles[i].begin(), ensembles[i].end())) {
            parts.push_back(ensembles[i]);
            for (const Paire& p : ensembles[i])
                reste.erase(p);
        }
    if (!reste.empty()) {
        std::vector<std::set<Paire>> autres;
        std::set<Paire> r = couvrirmieux(s, ensembles, autres);
        if (r.size() < reste.size() || (r.size() == reste.size() && autres.size() < parts.size())) {
            parts = autres;
            return r;
        }
    }
    return reste;
}

// Readings left out, counted apart for the common words, the other frequent
// words and the rest, and compared in that order: one reading of a common
// word outweighs any number of rarer ones.
struct Pertes {
    long courantes = 0, importantes = 0, autres = 0;
    long entrees = 0;  // the entries of mots.dic added
    long coupes = 0;   // of them, those of common words
    Pertes& operator+=(const Pertes& p)
    {
        courantes += p.courantes;
        importantes += p.importantes;
        autres += p.autres;
        entrees += p.entrees;
        coupes += p.coupes;
        return *this;
    }
    Pertes operator-(const Pertes& p) const
    {
        return {courantes - p.courantes, importantes - p.importantes, autres - p.autres, entrees - p.entrees,
                coupes - p.coupes};
    }
    // The readings of n pairs lost by each stem, and `parts` entries more for each.
    Pertes fois(long n, long parts = 0) const
    {
        return {courantes * n, importantes * n, autres * n, (courantes + importantes + autres) * parts,
                courantes * parts};
    }
    // A rare reading given back is worth `coutentree` entries of mots.dic:
    // entries fill the windows of the index, and a full window leaves
    // whole stems out.
    long rares() const { return autres * coutentree + entrees; }
    // Compared by weight, but a loss of a rarer kind never pays for a
    // reading of a more common kind.
    // A common word's stem cut over one more entry weighs as ten rare
    // readings: a noun cut so loses its picture (the entry of "chats" apart
    // from that of "chat" has none).
    long valeur() const
    {
        return courantes * 100 * 100 * coutentree + importantes * 100 * coutentree + coupes * 10 * coutentree +
               rares();
    }
    bool operator<(const Pertes& p) const
    {
        return valeur() < p.valeur();
    }
    // A change worth making: it keeps more than it loses, and loses no
    // reading of a kind more common than every kind it gains.
    bool vaut() const
    {
        return valeur() < 0 && courantes <= 0 && (courantes < 0 || importantes <= 0);
    }
    // (Measured: at 4, the forms that lose every reading go from 3,658 to
    // 3,583; with no cost for entries, mots.dic takes 70,000 entries more and
    // the full windows lose 5,400 forms.)
    static constexpr long coutentree = 4;
};

// Swaps models for pieces while a swap keeps more readings: the piece that
// gives back the most readings takes the place of the model whose loss
// costs least, as long as the readings lost weigh less than those given
// back, common words first (a common word's reading is never given for
// rarer ones). The greedy choice above weighs a set by its stems; this
// weighs each reading, so that a pair missing from a hundred rare stems
// ("requise", "clos", "aiguë") gets a model a set of two stems held.
void echangermodeles(const std::map<std::set<Paire>, Pertes>& parensemble, std::vector<std::set<Paire>>& ensembles,
                     size_t& entiers, Rapport& rapport)
{
    struct Etat {
        std::set<Paire> reste;
        std::vector<std::set<Paire>> parts;
    };
    std::vector<std::pair<const std::set<Paire>*, Pertes>> sets;
    for (const auto& [s, n] : parensemble)
        sets.push_back({&s, n});
    auto couverture = [&](const std::set<Paire>& s) {
        Etat e;
        e.reste = couvrirparmodeles(s, ensembles, entiers, e.parts);
        return e;
    };
    auto total = [&](const std::vector<Etat>& etats) {
        Pertes t;
        for (size_t i = 0; i < sets.size(); ++i)
            t += sets[i].second.fois(static_cast<long>(etats[i].reste.size()));
        return t;
    };
    std::vector<Etat> etats;
    for (const auto& [s, n] : sets)
        etats.push_back(couverture(*s));
    const Pertes avant = total(etats);
    long echanges = 0;
    for (int tour = 0; tour < 400; ++tour) {
        // The candidate pieces: each remainder, its pairs of one ending, each pair.
        std::map<std::set<Paire>, Pertes> gains;
        for (size_t i = 0; i < sets.size(); ++i) {
            const std::set<Paire>& r = etats[i].reste;
            if (r.empty())
                continue;
            std::set<std::set<Paire>> candidats{r};
            std::map<int, std::set<Paire>> parterminaison;
            for (const Paire& p : r) {
                candidats.insert({p});
                parterminaison[p.first].insert(p);
            }
            for (const auto& [t, g] : parterminaison)
                candidats.insert(g);
            for (const auto& c : candidats)
                gains[c];
        }
        for (auto& [c, g] : gains)
            for (size_t i = 0; i < sets.size(); ++i)
                if (std::includes(etats[i].reste.begin(), etats[i].reste.end(), c.begin(), c.end()))
                    g += sets[i].second.fois(static_cast<long>(c.size()), -1);
        std::vector<std::pair<long, const std::set<Paire>*>> ordre;
        for (const auto& [c, g] : gains)
            ordre.push_back({g.valeur(), &c});
        std::sort(ordre.begin(), ordre.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : *a.second < *b.second;
        });
        // The users of each model.
        std::vector<std::vector<size_t>> usagers(ensembles.size());
        std::map<std::set<Paire>, size_t> rang;
        for (size_t m = 0; m < ensembles.size(); ++m)
            rang[ensembles[m]] = m;
        for (size_t i = 0; i < sets.size(); ++i)
            for (const auto& part : etats[i].parts)
                if (usagers[rang.at(part)].empty() || usagers[rang.at(part)].back() != i)
                    usagers[rang.at(part)].push_back(i);
        bool fait = false;
        for (size_t k = 0; k < ordre.size() && k < 24 && !fait; ++k) {
            const std::set<Paire>& c = *ordre[k].second;
            const Pertes& gain = gains.at(c);
            Pertes meilleure;
            size_t retire = ensembles.size();
            for (size_t m = 0; m < ensembles.size(); ++m) {
                // The change when m leaves and c comes last: the users of m
                // are covered again; the others gain c where it fits.
                if (usagers[m].empty()) {
                    const Pertes delta = Pertes{} - gain;
                    if (retire == ensembles.size() || delta < meilleure) {
                        meilleure = delta;
                        retire = m;
                    }
                    continue;
                }
                std::vector<std::set<Paire>> essai = ensembles;
                essai.erase(essai.begin() + static_cast<long>(m));
                essai.push_back(c);
                const size_t e = m < entiers ? entiers - 1 : entiers;
                Pertes delta;
                for (size_t i : usagers[m]) {
                    std::vector<std::set<Paire>> parts;
                    const std::set<Paire> r = couvrirparmodeles(*sets[i].first, essai, e, parts);
                    delta += sets[i].second.fois(static_cast<long>(r.size()) - static_cast<long>(etats[i].reste.size()),
                                                 static_cast<long>(parts.size()) - static_cast<long>(etats[i].parts.size()));
                    if (std::includes(etats[i].reste.begin(), etats[i].reste.end(), c.begin(), c.end()))
                        delta += sets[i].second.fois(static_cast<long>(c.size()), -1);  // counted in the gain
                }
                delta = delta - gain;
                if (retire == ensembles.size() || delta < meilleure) {
                    meilleure = delta;
                    retire = m;
                }
            }
            if (retire == ensembles.size() || !meilleure.vaut())
                continue;
            if (std::getenv("TAVLIN_RAPPORT_PERTES"))
                rapport << "échange: " << meilleure.courantes << " " << meilleure.importantes << " " << meilleure.autres
                        << " " << meilleure.entrees << "\n";
            ensembles.erase(ensembles.begin() + static_cast<long>(retire));
            if (retire < entiers)
                --entiers;
            ensembles.push_back(c);
            for (size_t i = 0; i < sets.size(); ++i)
                etats[i] = couverture(*sets[i].first);
            ++echanges;
            fait = true;
        }
        if (!fait)
            break;
    }
    const Pertes apres = total(etats);
    rapport << "échanges de modèles: " << echanges << "; lectures écartées (mots courants, fréquents, autres) "
            << avant.courantes << ", " << avant.importantes << ", " << avant.autres << " ramenées à "
            << apres.courantes << ", " << apres.importantes << ", " << apres.autres << "\n";
}

// Chooses at most `limite` sets of pairs to become models: in `entiers`,
// how many of them (the first) are whole sets, the others being pieces.
std::vector<std::set<Paire>> choisirensembles(const Radicaux& radicaux, size_t limite, size_t& entiers,
                                              Rapport& rapport)
{
    const auto& parradical = radicaux.paires;
    // The weight of a set: the stems that use it, times its size (what a
    // model saves), more for the sets of frequent words.
    std::map<std::set<Paire>, long> poids;
    std::set<std::set<Paire>> ensemblesimportants;
    // Per set, its stems for the pieces: a common word's counts for 10,000,
    // another frequent word's for 100.
    std::map<std::set<Paire>, long> formes;
    for (const auto& [k, pp] : parradical) {
        // The stems of rare forms (the imperfect subjunctive) take the
        // models the others need and never weigh in their choice: a model
        // for them would push out the sets of words prose uses more.
        bool important = radicaux.importants.count(k) > 0;
        const bool nom = radicaux.noms.count(k) > 0;
        formes[pp] += radicaux.courants.count(k) ? 10000 : important ? 100 : nom ? poidsnom() : 1;
        poids[pp] += static_cast<long>(pp.size() + 1) + (important ? bonusimportant() : nom ? poidsnom() : 0L);
        // The words of the function-word table, one word or two for each of
        // its readings ("quand", "nous"): they get a model first, or the word
        // would be lost.
        if (radicaux.outils.count(k))
            poids[pp] += 1000 * bonusimportant();
        if (important)
            ensemblesimportants.insert(pp);
    }
    // Greedy: the heaviest remainder that the models so far leave uncovered
    // becomes a model, until all are covered or the models are used up
    // (but for the last ones, kept for the pieces below).
    const size_t pieces = std::min(limite, modelespieces);
    std::vector<std::set<Paire>> dictionnaire;
    while (dictionnaire.size() + pieces < limite) {
        std::map<std::set<Paire>, long> restes;
        for (const auto& [s, n] : poids) {
            std::vector<std::set<Paire>> parts;
            std::set<Paire> r = couvrir(s, dictionnaire, parts);
            if (!r.empty())
                restes[r] += n;
        }
        if (restes.empty())
            break;
        const std::set<Paire>* choix = nullptr;
        long meilleur = -1;
        for (const auto& [r, n] : restes)
            if (n > meilleur) {
                meilleur = n;
                choix = &r;
            }
        dictionnaire.push_back(*choix);
    }
    // The readings that the whole models leave uncovered: the last models
    // are pieces (a remainder, the readings of one ending in it, or one
    // pair), each chosen for the readings it gives back, counted over the
    // stems. A stem whose set no model covers whole is written as several
    // entries and keeps the readings its models cover: the pieces complete
    // it ("ans", "gens", "vrai" were lost with their stems when one rare form
    // of the stem had no model).
    std::map<std::set<Paire>, long> restes;
    for (const auto& [s, n] : formes) {
        std::vector<std::set<Paire>> parts;
        std::set<Paire> r = couvrir(s, dictionnaire, parts);
        if (!r.empty())
            restes[r] += n;
    }
    entiers = dictionnaire.size();
    size_t morceaux = 0;
    while (dictionnaire.size() < limite && !restes.empty()) {
        std::map<Paire, std::vector<const std::pair<const std::set<Paire>, long>*>> parpaire;
        std::set<std::set<Paire>> candidats;
        for (const auto& e : restes) {
            std::map<int, std::set<Paire>> parterminaison;
            for (const Paire& p : e.first) {
                parpaire[p].push_back(&e);
                parterminaison[p.first].insert(p);
                candidats.insert({p});
            }
            candidats.insert(e.first);
            for (const auto& [t, groupe] : parterminaison)
                candidats.insert(groupe);
        }
        const std::set<Paire>* choix = nullptr;
        long meilleur = 0;
        for (const auto& c : candidats) {
            long gain = 0;
            for (const auto* e : parpaire[*c.begin()])
                if (std::includes(e->first.begin(), e->first.end(), c.begin(), c.end()))
                    gain += e->second * static_cast<long>(c.size());
            if (gain > meilleur) {
                meilleur = gain;
                choix = &c;
            }
        }
        if (!choix)
            break;
        const std::set<Paire> piece = *choix;
        if (std::getenv("TAVLIN_RAPPORT_PERTES")) {
            rapport << "morceau (" << meilleur << "):";
            for (const Paire& p : piece)
                rapport << " " << p.first << "/" << p.second;
            rapport << "\n";
        }
        dictionnaire.push_back(piece);
        ++morceaux;
        std::map<std::set<Paire>, long> suivants;
        for (const auto& [r, n] : restes) {
            std::set<Paire> reste = r;
            if (std::includes(r.begin(), r.end(), piece.begin(), piece.end()))
                for (const Paire& p : piece)
                    reste.erase(p);
            if (!reste.empty())
                suivants[reste] += n;
        }
        restes = std::move(suivants);
    }
    std::map<std::set<Paire>, Pertes> parensemble;
    for (const auto& [k, pp] : parradical) {
        Pertes& p = parensemble[pp];
        if (radicaux.courants.count(k))
            p.courantes += 1;
        else if (radicaux.importants.count(k))
            p.importantes += 1;
        else
            p.autres += radicaux.noms.count(k) ? poidsnom() : 1;
    }
    echangermodeles(parensemble, dictionnaire, entiers, rapport);
    rapport << "ensembles de lectures: " << poids.size() << " (" << ensemblesimportants.size()
            << " pour les mots fréquents), modèles: " << dictionnaire.size() << " (dont " << morceaux
            << " morceaux; restes encore sans modèle: " << restes.size() << ")\n";
    return dictionnaire;
}

// The pair table: the 201 most frequent aligned letter pairs of the stems,
// always including the pairs that hold a letter outside the alphabet.
std::vector<std::string> choisirpaires(const std::vector<std::string>& radicaux, Rapport& rapport)
{
    std::map<std::string, long> compte;
    std::map<std::string, long> obligatoires;
    for (const std::string& r : radicaux)
        for (size_t i = 0; i + 1 < r.size(); i += 2) {
            std::string p = r.substr(i, 2);
            compte[p] += 1;
            if (alphabetlettres.find(p[0]) == std::string::npos || alphabetlettres.find(p[1]) == std::string::npos)
                obligatoires[p] += 1;
        }
    std::vector<std::pair<long, std::string>> tri;
    for (const auto& [p, n] : compte)
        if (!obligatoires.count(p))
            tri.push_back({-n, p});
    std::sort(tri.begin(), tri.end());
    std::vector<std::string> paires;
    for (const auto& [p, n] : obligatoires)
        paires.push_back(p);
    for (const auto& [n, p] : tri) {
        if (paires.size() >= 201)
            break;
        paires.push_back(p);
    }
    std::sort(paires.begin(), paires.end());
    rapport << "paires de lettres: " << paires.size() << " (dont " << obligatoires.size() << " obligatoires)\n";
    return paires;
}

// The bytes of a stem: each aligned letter pair by its code in the pair
// table, else its two letters by theirs. A letter that neither the alphabet
// nor a pair can write is lost, so the key no longer reads back as the stem
// (the stem is then left out).
std::string encoder(const std::string& radical, const std::map<std::string, int>& codepaire,
                    const std::map<char, int>& codelettre)
{
    std::string cle;
    for (size_t i = 0; i < radical.size(); i += 2) {
        if (i + 1 < radical.size()) {
            auto p = codepaire.find(radical.substr(i, 2));
            if (p != codepaire.end()) {
                cle += static_cast<char>(p->second);
                continue;
            }
            auto a = codelettre.find(radical[i]);
            if (a == codelettre.end())
                continue;
            cle += static_cast<char>(a->second);
            auto b = codelettre.find(radical[i + 1]);
            if (b != codelettre.end())
                cle += static_cast<char>(b->second);
        } else {
            auto a = codelettre.find(radical[i]);
            if (a != codelettre.end())
                cle += static_cast<char>(a->second);
        }
    }
    return cle;
}

// The letters a stem's bytes stand for.
std::string decoder(const std::string& cle, const CodageRadicaux& codage)
{
    std::string decode;
    for (unsigned char b : cle)
        decode += b <= 54 ? std::string(1, alphabetlettres[b - 15]) : codage.paires[b - 55];
    return decode;
}

// A held form cut as mots.dic holds it: its stem (the form without the
// ending the program's lists find; a stem shorter than two letters gets a
// "-" after it), and in `t` its ending.
std::string radicaldeforme(const std::string& mot, Terminaison& t)
{
    t = terminaisonmot(mot);
    std::string radical = mot.substr(0, mot.size() - static_cast<size_t>(t.longueur));
    if (radical.size() < 2)
        radical += '-';
    return radical;
}

} // namespace

Radicaux radicauxdesformes(const std::map<std::string, std::set<Paire>>& tenues,
                           const Formes& formes)
{
    Radicaux r;
    std::set<CleRadical> pasrares;
    for (const auto& [mot, lectures] : tenues) {
        Terminaison t;
        std::string radical = radicaldeforme(mot, t);
        for (const Paire& p : lectures) {
            int classe = entreeclasse(p);
            r.paires[{radical, classe}].insert({t.code, p.second});
            if (formes.importantes.count(mot))
                r.importants.insert({radical, classe});
            if (formes.courantes.count(mot))
                r.courants.insert({radical, classe});
            if (formes.outils.count(mot))
                r.outils.insert({radical, classe});
            (formes.rares.count(mot) ? r.rares : pasrares).insert({radical, classe});
            if (formes.noms.count(mot))
                r.noms.insert({radical, classe});
        }
    }
    for (const CleRadical& k : pasrares)
        r.rares.erase(k);
    return r;
}

Modeles choisirmodeles(const Radicaux& radicaux, Rapport& rapport)
{
    // Models: 15 to 255 (the bytes 1 to 14 are kept for classes, so that a
    // model byte never looks like the end of a stem), except the empty one.
    std::vector<int> numeros;
    for (int n = 15; n <= 255; ++n)
        if (n != modelevide)
            numeros.push_back(n);
    Modeles m;
    m.ensembles = choisirensembles(radicaux, numeros.size(), m.entiers, rapport);
    m.textes.resize(256);
    for (size_t i = 0; i < m.ensembles.size(); ++i) {
        m.textes[static_cast<size_t>(numeros[i])] = textemodele(m.ensembles[i]);
        m.numeros[m.ensembles[i]] = numeros[i];
    }
    return m;
}

CodageRadicaux choisircodage(const std::map<CleRadical, std::set<Paire>>& radicaux, Rapport& rapport)
{
    std::vector<std::string> lettres;
    for (const auto& [k, pp] : radicaux)
        lettres.push_back(k.first);
    CodageRadicaux c;
    c.paires = choisirpaires(lettres, rapport);
    for (size_t k = 0; k < c.paires.size(); ++k)
        c.codepaire[c.paires[k]] = 55 + static_cast<int>(k);
    for (size_t p = 0; p < alphabetlettres.size(); ++p)
        c.codelettre[alphabetlettres[p]] = 15 + static_cast<int>(p);
    return c;
}

EntreesLexique construireentrees(const Radicaux& radicaux, const Modeles& modeles, const CodageRadicaux& codage,
                                 Rapport& rapport)
{
    // Each stem and class is written as one entry per model of its cover
    // (most often one). The readings that no model covers are left out, and
    // only they: the stem keeps the others ("an", "ans" stay when the rare
    // form "ana" of the same stem has no model). A stem that its bytes do not
    // write back is left out whole.
    EntreesLexique r;
    long sansmodele = 0, nonencodable = 0, lecturessansmodele = 0;
    for (const auto& [k, pp] : radicaux.paires) {
        std::vector<std::set<Paire>> parts;
        std::set<Paire> reste = couvrirparmodeles(pp, modeles.ensembles, modeles.entiers, parts);
        std::string cle = encoder(k.first, codage.codepaire, codage.codelettre);
        const bool encodable = decoder(cle, codage) == k.first;
        if (!reste.empty() || !encodable) {
            (encodable ? sansmodele : nonencodable) += 1;
            bool important = radicaux.importants.count(k) > 0;
            if (important || std::getenv("TAVLIN_RAPPORT_PERTES")) {
                rapport << (important ? "radical fréquent amputé: " : "radical amputé: ") << utf8(k.first) << " "
                        << k.second << (encodable ? " (modèle)" : " (lettres)");
                for (Paire p : reste)
                    rapport << " " << p.first << "/" << p.second;
                rapport << "\n";
            }
            if (!encodable || parts.empty()) {
                r.perdus.insert(k);
                continue;
            }
            for (const Paire& p : reste)
                r.lecturesperdues.insert({k, p});
            lecturessansmodele += static_cast<long>(reste.size());
        }
        for (const auto& part : parts) {
            Entree e;
            e.radical = k.first;
            e.plie = plierindex(k.first);
            e.cle = cle;
            e.classe = k.second;
            e.paires = part;
            e.modele = modeles.numeros.at(part);
            e.rare = radicaux.rares.count(k) > 0;
            e.courant = radicaux.importants.count(k) > 0;
            r.entrees.push_back(std::move(e));
        }
    }
    rapport << "radicaux sans modèle pour toutes leurs lectures: " << sansmodele << " (lectures écartées: "
            << lecturessansmodele << "), radicaux impossibles à écrire: " << nonencodable << "\n";
    // The entries of one stem and class in the order of their readings, so
    // that the lookup gives a word's readings in the same order however its
    // set is cut (settling prefers the first of two readings).
    std::sort(r.entrees.begin(), r.entrees.end(), [](const Entree& a, const Entree& b) {
        return std::tie(a.plie, a.cle, a.classe, a.paires, a.modele) < std::tie(b.plie, b.cle, b.classe, b.paires, b.modele);
    });
    return r;
}

void retirerlecturesperdues(std::map<std::string, std::set<Paire>>& tenues, const std::set<CleRadical>& perdus,
                            const std::set<std::pair<CleRadical, Paire>>& lecturesperdues, Rapport& rapport)
{
    long formesamputees = 0, formesperdues = 0;
    for (auto it = tenues.begin(); it != tenues.end();) {
        Terminaison t;
        std::string radical = radicaldeforme(it->first, t);
        std::set<Paire> gardees;
        for (const Paire& p : it->second) {
            int classe = entreeclasse(p);
            if (!perdus.count({radical, classe}) && !lecturesperdues.count({{radical, classe}, {t.code, p.second}}))
                gardees.insert(p);
        }
        if (gardees.size() != it->second.size())
            ++formesamputees;
        if (gardees.empty()) {
            ++formesperdues;
            it = tenues.erase(it);
        } else {
            it->second = gardees;
            ++it;
        }
    }
    rapport << "formes qui perdent une lecture ou plus (modèle, fenêtre): " << formesamputees << ", dont "
            << formesperdues << " toutes leurs lectures\n";
}

} // namespace tavlin::construction
