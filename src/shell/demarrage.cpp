#include "shell/demarrage.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <system_error>

#include "checker/lexique.h"
#include "commun/chemins.h"
#include "shell/etat_partage.h"
#include "commun/fichiers.h"
#include "shell/motpasse.h"

namespace tavlin {

namespace fs = std::filesystem;

// "règles.txt" in UTF-8, as it is named on disk.
const char* const fichiersdonnees[6] = {"mots.dic", "donnee.dic", "dic.dic",
                                        "niveaux.ecr", "messages.ecr", "r\xc3\xa8gles.txt"};

bool afichiersdonnees(const fs::path& dossier)
{
    std::error_code erreur;
    for (const char* nom : fichiersdonnees)
        if (fs::is_regular_file(dossier / fs::path(nom), erreur))
            return true;
    return false;
}

fs::path dossierdonneesutilisateur()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/')
        return fs::path(xdg) / "tavlin";
    if (const char* maison = std::getenv("HOME"); maison != nullptr && maison[0] != '\0')
        return fs::path(maison) / ".local" / "share" / "tavlin";
    return {};
}

std::vector<fs::path> sourcesdonnees(const fs::path& dossierprogramme)
{
    std::vector<fs::path> sources;
    if (const char* env = std::getenv("TAVLIN_DONNEES_SOURCE"); env != nullptr && env[0] != '\0')
        sources.emplace_back(env);
    if (!dossierprogramme.empty())
        sources.push_back((dossierprogramme / ".." / "share" / "tavlin").lexically_normal());
#ifdef TAVLIN_DONNEES_SOURCE
    sources.emplace_back(TAVLIN_DONNEES_SOURCE);
#endif
    return sources;
}

namespace {

// The files of the source folder that the program does not ship (notes,
// the lexicon sources). The lexicon's licence notice goes with the files.
bool fichierlivre(const fs::path& fichier)
{
    const std::string nom = fichier.filename().string();
    auto finit = [&](const std::string& fin) {
        return nom.size() >= fin.size() && nom.compare(nom.size() - fin.size(), fin.size(), fin) == 0;
    };
    if (nom.empty() || nom[0] == '.')
        return false;
    if (finit(".md") || finit(".txt.source") || finit(".tsv") || finit(".csv"))
        return false;
    if (nom.rfind("sources", 0) == 0)
        return false;
    return true;
}

// The lexicon's files: no screen edits them and they only make sense
// together (the pictures' numbers in mots.dic name the lines of dessins.tab).
bool fichierlexique(const fs::path& fichier)
{
    const std::string nom = fichier.filename().string();
    return nom == "mots.dic" || nom == "donnee.dic" || nom == "dic.dic" || nom == "dessins.tab";
}

// After an upgrade the shipped lexicon is newer than the user's copy: a
// lexicon file that differs from the shipped one is replaced (atomically, so
// an interrupted start leaves the old file whole). The files teachers edit
// (statements, ages, proper names, settings) are never touched.
bool remplacerlexique(const fs::path& source, const fs::path& cible)
{
    if (!fichierlexique(source))
        return false;
    constexpr std::size_t taillemax = 64u << 20;
    std::string livre, present;
    if (!lirefichierdisque(source, livre, taillemax))
        return false;
    if (lirefichierdisque(cible, present, taillemax) && present == livre)
        return false;
    return ecrirefichierdisque(cible, livre);
}

} // namespace

int remplirdossier(const fs::path& dossier, const fs::path& source)
{
    std::error_code erreur;
    fs::create_directories(dossier, erreur);
    if (!fs::is_directory(dossier, erreur))
        return -1;
    int copies = 0;
    fs::directory_iterator it(source, erreur);
    if (erreur)
        return 0;
    for (const fs::directory_entry& entree : it) {
        std::error_code e;
        if (!entree.is_regular_file(e) || !fichierlivre(entree.path()))
            continue;
        const fs::path cible = dossier / entree.path().filename();
        if (fs::exists(cible, e)) {
            if (remplacerlexique(entree.path(), cible))
                ++copies;
            continue;
        }
        if (fs::copy_file(entree.path(), cible, e) && !e) {
            // The shipped copy may be read-only; the program folder must not.
            fs::permissions(cible, fs::perms::owner_read | fs::perms::owner_write,
                            fs::perm_options::add, e);
            ++copies;
        }
    }
    return copies;
}

Texte trouverdossierlogiciel(const fs::path& courant, const fs::path& donneesutilisateur,
                             const std::vector<fs::path>& sources)
{
    auto texte = [](const fs::path& p) { return avecseparateur(depuischeminfs(p)); };
    if (afichiersdonnees(courant) || donneesutilisateur.empty())
        return texte(courant);
    for (const fs::path& source : sources) {
        if (!afichiersdonnees(source))
            continue;
        if (remplirdossier(donneesutilisateur, source) >= 0)
            return texte(donneesutilisateur);
    }
    if (afichiersdonnees(donneesutilisateur))
        return texte(donneesutilisateur);
    return texte(courant);
}

namespace {

// The lexicon of the state, made at the first loader that needs it.
Lexique& lexiquede(EtatPartage& etat)
{
    if (!etat.lexique)
        etat.lexique = std::make_shared<Lexique>();
    return *etat.lexique;
}

} // namespace

ChargeursDemarrage chargeurspardefaut()
{
    ChargeursDemarrage c;
    c.lireages = [](EtatPartage& etat, const Texte& chemin) {
        // A missing or wrong file gives the built-in ages.
        lexiquede(etat).changeragesregles(lireages(cheminfs(chemin).parent_path()));
    };
    c.liredic = [](EtatPartage& etat, const Texte& chemin) {
        std::string contenu;
        if (!lirefichier(chemin, contenu, taillemaxmotscourts) || !motscourtssains(contenu))
            return false;
        lexiquede(etat).liremotscourts(contenu);
        return true;
    };
    // The picture banks are drawn from the emoji font when a word asks for
    // its picture; nothing is loaded ahead.
    c.chargerdessins = [](EtatPartage&) { return true; };
    c.lirelexique = [](EtatPartage& etat, const Texte& chemin) {
        std::string contenu;
        if (!lirefichier(chemin, contenu, taillemaxlexique))
            return false;
        lexiquede(etat).lirelexique(std::move(contenu));
        return true;
    };
    c.liredonnees = [](EtatPartage& etat, const Texte& chemin) {
        std::string contenu;
        if (!lirefichier(chemin, contenu, taillemaxdonnees) || !donneessaines(contenu))
            return false;
        lexiquede(etat).liredonnees(contenu);
        return true;
    };
    c.verifierlexique = [](EtatPartage& etat) { return lexiquede(etat).lexiquecoherent(); };
    return c;
}

ResultatChargement chargementdepart(EtatPartage& etat, const ChargeursDemarrage& chargeurs)
{
    etat.fichiermotpasse = etat.dossierlogiciel + "motpasse";
    if (chargeurs.lireages)
        chargeurs.lireages(etat, etat.dossierlogiciel + "niveaux.ecr");
    // Both are read only when help is asked or a title is shown: prove now
    // that they are there.
    etat.listetravail = {etat.dossierlogiciel + "messages.ecr", etat.dossierlogiciel + "r\xe8gles.txt"};
    for (const Texte& chemin : etat.listetravail) {
        const std::size_t taillemax = &chemin == &etat.listetravail.front() ? taillemaxenonces : taillemaxtitres;
        if (!fichierlisible(chemin, taillemax)) {
            ResultatChargement r{false, chemin};
            etat.listetravail.clear();
            return r;
        }
    }
    etat.listetravail.clear();
    // dic.dic is named alone in the message.
    const Texte dic = etat.dossierlogiciel + "dic.dic";
    if (!fichierlisible(dic) || (chargeurs.liredic && !chargeurs.liredic(etat, dic)))
        return {false, "dic.dic"};
    etat.clebrouillage = lirecle(etat.dossierlogiciel);
    liremotpasse(etat);
    return {};
}

ResultatChargement chargementdonnees(EtatPartage& etat, const ChargeursDemarrage& chargeurs)
{
    if (chargeurs.chargerdessins && !chargeurs.chargerdessins(etat))
        return {false, ""};
    const Texte mots = etat.dossierlogiciel + "mots.dic";
    if (!fichierlisible(mots) || (chargeurs.lirelexique && !chargeurs.lirelexique(etat, mots)))
        return {false, mots};
    const Texte donnee = etat.dossierlogiciel + "donnee.dic";
    if (!fichierlisible(donnee) || (chargeurs.liredonnees && !chargeurs.liredonnees(etat, donnee)))
        return {false, donnee};
    if (chargeurs.verifierlexique && !chargeurs.verifierlexique(etat))
        return {false, mots};
    return {};
}

Texte messagefichierabsent(const Texte& chemin)
{
    return "Le fichier \xab" + chemin + "\xbb est absent ou d\xe9" "fectueux.";
}

int attentesplash(double heuredepart, double maintenant)
{
    double attente = std::round(5500.0 - (maintenant - heuredepart) * 1000.0);
    if (!std::isfinite(attente) || attente > 4000.0)
        attente = 4000.0;
    if (attente < 2.0)
        attente = 50.0;
    return static_cast<int>(attente);
}

double secondesdepuisminuit()
{
    const auto maintenant = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(maintenant);
    std::tm local{};
    localtime_r(&t, &local);
    const auto secondes = std::chrono::duration_cast<std::chrono::milliseconds>(
        maintenant.time_since_epoch()).count() % 1000;
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + secondes / 1000.0;
}

void preparerpremierdemarrage(EtatPartage& etat, const Texte& dossiercourant)
{
    etat.menudemande = -99;
    etat.dossiereleves = avecseparateur(dossiercourant);
}

Texte messagepremierdemarrage()
{
    return Texte("Comme vous utilisez ce logiciel pour la premi\xe8re fois, nous allons vous demander "
                 "de d\xe9" "finir certaines options du logiciel.")
        + Texte(finligne) + Texte(finligne) + "Vous pourrez toujours modifier ces choix.";
}

} // namespace tavlin
