#include "disposition.h"

#include <algorithm>
#include <map>

#include "commun/texte.h"

namespace tavlin::construction {

namespace {

// The six-character cell that separates s1 < s2 (stems s1 before, s2 after),
// or "" when none can.
std::string separation(const std::string& s1, const std::string& s2)
{
    size_t d = 0;
    while (d < s1.size() && d < s2.size() && s1[d] == s2[d])
        ++d;
    size_t k = d + 1;  // the cell holds s2's first k letters
    if (k > 6 || k > s2.size())
        return {};
    if (k < 6 && s2.size() == k)
        return {};  // s2 + blanks would sort after s2
    std::string cellule = s2.substr(0, k);
    cellule.resize(6, ' ');
    return cellule;
}

// A cell that no stem uses, strictly between the last stem `avant` of a unit
// and the cell `suivante` of the next unit (whose first stem is `apres`),
// the `rang`-th of the three such cells this gives (0 to 2), or "" when
// there is none: `avant`'s letters up to where it differs from `apres`,
// then bytes above every letter (or the next letters, when the two differ
// only at their sixth).
std::string cellulevide(const std::string& avant, const std::string& apres, const std::string& suivante, int rang)
{
    size_t d = 0;
    while (d < avant.size() && d < apres.size() && avant[d] == apres[d])
        ++d;
    if (d >= 6 || d >= avant.size())
        return {};
    std::string c = avant.substr(0, d + 1);
    if (d == 5)  // the sixth letters differ: one between them ("contra" < "contrb" < "contre")
        c.back() = static_cast<char>(static_cast<unsigned char>(c.back()) + 1 + rang);
    else
        c.resize(6, static_cast<char>(0xFD + rang));
    auto octets = [](const std::string& s) { return std::basic_string<unsigned char>(s.begin(), s.end()); };
    if (!(octets(c) > octets(avant)) || !(octets(c) < octets(suivante)))
        return {};
    return c;
}

// The largest unit a window can take, filler before it included.
constexpr long tailleunitemax = 640;

// An entry written with class 14, its real class and picture in two more
// bytes: a noun's picture (unless given up for room), or a class above 14
// (a word always wrong), which no class byte can hold.
bool entreeetendue(const Entree& e, bool sansimage)
{
    return e.classe > 14 || (e.image > 0 && !sansimage);
}

// The bytes of an entry: its stem, class and model, and the two more bytes
// of an extended entry.
long tailleentree(const Entree& e, bool sansimage)
{
    return static_cast<long>(e.cle.size()) + (entreeetendue(e, sansimage) ? 4 : 2);
}

} // namespace

Disposition disposer(const std::vector<Entree>& entrees, int codebourrage, Rapport& rapport)
{
    Disposition d;
    // Units: runs of entries between possible separations.
    struct Unite {
        std::vector<size_t> membres;
        std::string cellule;
        long taille = 0;
    };
    std::vector<Unite> unites;
    // The entries whose picture is given up so that their unit fits.
    std::vector<char> sansimage(entrees.size(), 0);
    auto taille = [&](size_t i) { return tailleentree(entrees[i], sansimage[i] != 0); };
    long imagesabandonnees = 0;
    for (size_t i = 0; i < entrees.size(); ++i) {
        std::string sep;
        if (i == 0) {
            sep = entrees[0].plie.substr(0, 1);
            sep.resize(6, ' ');
        } else if (entrees[i].plie != entrees[i - 1].plie) {
            sep = separation(entrees[i - 1].plie, entrees[i].plie);
        }
        if (!sep.empty() && (unites.empty() || sep > unites.back().cellule))
            unites.push_back({{}, sep, 0});
        unites.back().membres.push_back(i);
    }
    // Leaves out stems of a unit until it takes at most `limite` bytes:
    // its pictures first, then the stems of rare forms only (the imperfect
    // subjunctive), then compounds with a hyphen, then the longest stems
    // (the rarest words).
    auto tailler = [&](Unite& u, long limite) {
        if (u.taille <= limite)
            return;
        // The pictures of the rarest nouns go first, in the order stems go.
        std::vector<size_t> illustrees;
        for (size_t i : u.membres)
            if (entrees[i].image > 0 && !sansimage[i])
                illustrees.push_back(i);
        std::sort(illustrees.begin(), illustrees.end(), [&](size_t x, size_t y) {
            const std::string& a = entrees[x].radical;
            const std::string& b = entrees[y].radical;
            const bool ta = a.find('-') != std::string::npos, tb = b.find('-') != std::string::npos;
            if (ta != tb)
                return ta;
            if (a.size() != b.size())
                return a.size() > b.size();
            return x < y;
        });
        for (size_t i : illustrees) {
            if (u.taille <= limite)
                return;
            sansimage[i] = 1;
            ++imagesabandonnees;
            u.taille -= 2;
        }
        if (u.taille <= limite)
            return;
        std::map<CleRadical, long> taillecle;
        std::set<CleRadical> rares, courants;
        for (size_t i : u.membres) {
            taillecle[{entrees[i].radical, entrees[i].classe}] += taille(i);
            if (entrees[i].rare)
                rares.insert({entrees[i].radical, entrees[i].classe});
            if (entrees[i].courant)
                courants.insert({entrees[i].radical, entrees[i].classe});
        }
        std::vector<CleRadical> ordre;
        for (const auto& [k, t] : taillecle)
            ordre.push_back(k);
        // Rare stems go first, the stems of the common words last.
        std::sort(ordre.begin(), ordre.end(), [&](const auto& a, const auto& b) {
            const bool ra = rares.count(a) > 0, rb = rares.count(b) > 0;
            if (ra != rb)
                return ra;
            const bool ca = courants.count(a) > 0, cb = courants.count(b) > 0;
            if (ca != cb)
                return cb;
            bool ta = a.first.find('-') != std::string::npos, tb = b.first.find('-') != std::string::npos;
            if (ta != tb)
                return ta;
            if (a.first.size() != b.first.size())
                return a.first.size() > b.first.size();
            return a < b;
        });
        long avant = u.taille;
        for (const auto& k : ordre) {
            if (u.taille <= limite)
                break;
            d.ecartes.insert(k);
            u.taille -= taillecle[k];
        }
        std::vector<size_t> gardes;
        for (size_t i : u.membres)
            if (!d.ecartes.count({entrees[i].radical, entrees[i].classe}))
                gardes.push_back(i);
        u.membres = gardes;
        rapport << "fenêtre trop petite pour les radicaux en « " << versutf8(u.cellule) << "»: " << avant
                << " octets ramenés à " << u.taille << "\n";
    };
    for (Unite& u : unites) {
        for (size_t i : u.membres)
            u.taille += taille(i);
        tailler(u, tailleunitemax);
    }

    auto ajouterbourrage = [&](long longueur) {
        // A filler entry: stem bytes, class 3, an empty model: never a reading.
        d.lexique += std::string(static_cast<size_t>(longueur - 2), static_cast<char>(codebourrage));
        d.lexique += static_cast<char>(3);
        d.lexique += static_cast<char>(modelevide);
        d.bourrage += longueur;
    };
    auto placer = [&](const Unite& u) {
        for (size_t i : u.membres) {
            const Entree& e = entrees[i];
            d.lexique += e.cle;
            const bool etendue = entreeetendue(e, sansimage[i] != 0);
            d.lexique += static_cast<char>(etendue ? 14 : e.classe);
            d.lexique += static_cast<char>(e.modele);
            if (etendue) {
                // Real class and picture as one number v = class * 2000 + picture,
                // in two bytes above 32: 33 + v / 208, 33 + v % 208.
                const int v = e.classe * 2000 + (sansimage[i] ? 0 : e.image);
                d.lexique += static_cast<char>(33 + v / 208);
                d.lexique += static_cast<char>(33 + v % 208);
            }
        }
    };

    // A cell takes units while they end before the earliest start of the
    // next cell's window; the next cell then begins there (filler before
    // it), so that it has its whole window for its units.
    long j = 0;
    std::string dernier;  // the folded stem of the last entry placed
    long cellulesvides = 0;
    for (Unite& u : unites) {
        if (u.membres.empty())
            continue;
        long pos = static_cast<long>(d.lexique.size()) + 1;
        if (j == 0) {
            j = 1;
            d.index += u.cellule;
            placer(u);
            dernier = entrees[u.membres.back()].plie;
            continue;
        }
        long debutsuivant = 292 * (j + 1) - 457;
        if (pos + u.taille - 1 < debutsuivant) {
            placer(u);
            dernier = entrees[u.membres.back()].plie;
            continue;
        }
        // The unit before ran into the next window, which would cut this
        // one: cells that no stem uses move the next window on, 292 bytes
        // each, until the unit has room.
        for (int rang = 0; rang < 3 && pos > debutsuivant && 292 * (j + 1) + 192 - pos + 1 < u.taille; ++rang) {
            const std::string vide = cellulevide(dernier, entrees[u.membres.front()].plie, u.cellule, rang);
            if (vide.empty())
                break;
            d.index += vide;
            ++j;
            ++cellulesvides;
            debutsuivant = 292 * (j + 1) - 457;
        }
        if (pos < debutsuivant) {
            ajouterbourrage(std::max(3L, debutsuivant - pos));
            pos = static_cast<long>(d.lexique.size()) + 1;
        } else if (pos - debutsuivant == 2 || pos - debutsuivant == 3) {
            // The window would begin inside the two extra bytes of the
            // entry before (class 14), where the lookup cannot tell that an
            // entry begins: filler between them.
            ajouterbourrage(3);
            pos = static_cast<long>(d.lexique.size()) + 1;
        }
        ++j;
        tailler(u, 292 * j + 192 - pos + 1);
        d.index += u.cellule;
        placer(u);
        dernier = entrees[u.membres.back()].plie;
    }
    rapport << "cellules d'index sans radical (pour donner sa fenêtre à une unité): " << cellulesvides << "\n";
    if (imagesabandonnees > 0)
        rapport << "dessins abandonnés faute de place dans une fenêtre: " << imagesabandonnees << "\n";
    // A last cell above every stem: the lookup never returns the last cell.
    d.index += std::string(6, '\xFF');
    return d;
}

} // namespace tavlin::construction
