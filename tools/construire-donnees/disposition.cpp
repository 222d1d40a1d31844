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

// The largest unit a window can take, filler before it included.
constexpr long tailleunitemax = 640;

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
    // compounds with a hyphen first, then the longest stems (the rarest words).
    auto tailler = [&](Unite& u, long limite) {
        if (u.taille <= limite)
            return;
        std::map<CleRadical, long> taillecle;
        for (size_t i : u.membres)
            taillecle[{entrees[i].radical, entrees[i].classe}] += static_cast<long>(entrees[i].cle.size()) + 2;
        std::vector<CleRadical> ordre;
        for (const auto& [k, t] : taillecle)
            ordre.push_back(k);
        std::sort(ordre.begin(), ordre.end(), [](const auto& a, const auto& b) {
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
            u.taille += static_cast<long>(entrees[i].cle.size()) + 2;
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
            d.lexique += entrees[i].cle;
            d.lexique += static_cast<char>(entrees[i].classe);
            d.lexique += static_cast<char>(entrees[i].modele);
        }
    };

    // A cell takes units while they end before the earliest start of the
    // next cell's window; the next cell then begins there (filler before
    // it), so that it has its whole window for its units.
    long j = 0;
    for (Unite& u : unites) {
        if (u.membres.empty())
            continue;
        long pos = static_cast<long>(d.lexique.size()) + 1;
        if (j == 0) {
            j = 1;
            d.index += u.cellule;
            placer(u);
            continue;
        }
        long debutsuivant = 292 * (j + 1) - 457;
        if (pos + u.taille - 1 < debutsuivant) {
            placer(u);
            continue;
        }
        if (pos < debutsuivant) {
            ajouterbourrage(std::max(3L, debutsuivant - pos));
            pos = static_cast<long>(d.lexique.size()) + 1;
        }
        ++j;
        tailler(u, 292 * j + 192 - pos + 1);
        d.index += u.cellule;
        placer(u);
    }
    // A last cell above every stem: the lookup never returns the last cell.
    d.index += std::string(6, '\xFF');
    return d;
}

} // namespace tavlin::construction
