/*
 * Builds the names and paths of the group, common and pupil folders as text, and does the disk
 * work on them through std::filesystem. The naming functions never touch the disk. The removal and
 * scan functions look at entries with symlink_status, so links are removed as links or skipped
 * rather than entered. Disk errors go into std::error_code values and come back only as the 0/1
 * flags or the -1 count.
 */
#include "users/dossiers.h"

#include "commun/fichiers.h"

#include <fstream>
#include <system_error>
#include <vector>

namespace tavlin {

namespace fs = std::filesystem;

fs::path cheminsysteme(std::string_view chemin)
{
    return cheminfs(Texte(chemin));
}

Texte nomdossiergroupe(std::string_view groupetape)
{
    Texte avantzero = "0";
    avantzero += groupetape;
    Texte nom = "tavlin#";
    // droite keeps the last two characters: "5" gives "05", "05" gives "005" and then "05", and
    // "123" gives "23".
    nom += droite(avantzero, 2);
    return nom;
}

Texte dossierdugroupe(std::string_view dossiereleves, std::string_view groupetape)
{
    return avecseparateur(Texte(dossiereleves)) + nomdossiergroupe(groupetape) + separateur;
}

Texte dossiercommun(std::string_view dossiereleves)
{
    return avecseparateur(Texte(dossiereleves)) + "tavlin#100" + separateur + "commun" + separateur;
}

namespace {

// One name's share of the folder name: its first six kept characters, and
// the sum of the values of all its kept characters with their count.
struct PartNom {
    Texte debut;
    int somme = 0;
    int gardes = 0;
};

PartNom partdunom(std::string_view nom)
{
    // Accented capitals and the letters they fold to, place for place.
    static constexpr std::string_view accentuees = "\xC2\xC0\xC9\xC8\xCA\xCE\xD4\xDB\xD9\xC7"; // ÂÀÉÈÊÎÔÛÙÇ
    static constexpr std::string_view simples = "AAEEEIOUUC";
    PartNom part;
    // Only the first 24 characters of the upper-cased name are looked at, whether they are kept or
    // not.
    Texte majuscule = gauche(majuscules(nom), 24);
    for (char brut : majuscule) {
        unsigned char c = static_cast<unsigned char>(brut);
        // A capital found in the first table is replaced by the letter at the same place in the
        // second.
        size_t place = accentuees.find(static_cast<char>(c));
        if (place != std::string_view::npos)
            c = static_cast<unsigned char>(simples[place]);
        int valeur;
        if (c >= '0' && c <= '9')
            valeur = c - 47; // 1 to 10
        else if (c >= 'A' && c <= 'Z')
            valeur = c - 54; // 11 to 36
        else
            continue; // spaces, apostrophes, hyphens and the rest
        if (part.debut.size() < 6)
            part.debut += static_cast<char>(c);
        // For JEAN: J 20, E 15, A 11 and N 24 give a somme of 70 and a gardes of 4.
        part.somme += valeur;
        ++part.gardes;
    }
    return part;
}

char caracterecode(int valeur)
{
    // Values 0 to 25 become 'A' to 'Z' and 26 to 35 become '0' to '9', one character for each
    // base-36 digit.
    return static_cast<char>(valeur <= 25 ? valeur + 65 : valeur + 22);
}

Texte codedunom(const PartNom& part)
{
    Texte code;
    // The sum is written as two base-36 digits: JEAN's 70 is 1 and 34, giving "B8", and DUPONT's
    // 150 is 4 and 6, giving "EG". At most 24 characters worth 36 each keep the sum below 864, so
    // the first digit stays at 24 or less.
    code += caracterecode(part.somme / 36);
    code += caracterecode(part.somme % 36);
    return code;
}

} // namespace

Texte nomdossiereleve(std::string_view nom, std::string_view prenom)
{
    PartNom partnom = partdunom(nom);
    PartNom partprenom = partdunom(prenom);
    int total = partnom.gardes + partprenom.gardes;
    Texte dossier = partnom.debut;
    dossier += ' ';
    dossier += partprenom.debut;
    dossier += '-';
    dossier += codedunom(partnom);
    dossier += codedunom(partprenom);
    // The last letter is the kept characters of both names counted modulo 26: DUPONT JEAN keeps
    // 10, which gives 'K'.
    dossier += static_cast<char>(total % 26 + 65);
    return dossier;
}

CheminsEleve cheminsdossier(std::string_view dossierutilisateur)
{
    CheminsEleve c;
    c.dossierutilisateur = avecseparateur(Texte(dossierutilisateur));
    c.fichieroptions = c.dossierutilisateur + "option.ind";
    c.fichierpropres = c.dossierutilisateur + "propre.ind";
    return c;
}

CheminsEleve cheminseleve(std::string_view dossiergroupe, std::string_view nom, std::string_view prenom)
{
    return cheminsdossier(avecseparateur(Texte(dossiergroupe)) + nomdossiereleve(nom, prenom));
}

void creerdossier(std::string_view chemin)
{
    if (chemin.empty())
        return;
    std::error_code erreur;
    fs::create_directories(cheminsysteme(chemin), erreur);
}

namespace {

bool estvraidossier(const fs::path& chemin)
{
    std::error_code erreur;
    // symlink_status does not follow links, so a link to a folder is not taken as a folder here;
    // on an error the type is not directory either.
    return fs::symlink_status(chemin, erreur).type() == fs::file_type::directory;
}

// Removes the files and links directly in a real folder; leaves sub-folders.
void effacerfichiers(const fs::path& dossier)
{
    std::error_code erreur;
    fs::directory_iterator it(dossier, erreur), fin;
    for (; !erreur && it != fin; it.increment(erreur)) {
        std::error_code e;
        fs::file_type type = it->symlink_status(e).type();
        // An entry whose status could not be read (e set) is skipped, as are sub-folders and
        // entries already gone; every other type is removed.
        if (!e && type != fs::file_type::directory && type != fs::file_type::not_found)
            fs::remove(it->path(), e);
    }
}

// The path without its final separator, so that a link named by it is
// looked at as the link itself.
fs::path sansseparateurfinal(std::string_view chemin)
{
    while (chemin.size() > 1 && chemin.back() == separateur)
        chemin.remove_suffix(1);
    return cheminsysteme(chemin);
}

} // namespace

namespace {

std::int16_t effacerdossiersysteme(const fs::path& chemin)
{
    if (!estvraidossier(chemin))
        return 1;
    effacerfichiers(chemin);
    std::error_code erreur;
    // The removal fails on a folder that still holds a sub-folder, since only its files were
    // removed before.
    if (!fs::remove(chemin, erreur) || erreur)
        return 1;
    return 0;
}

// The real folders directly inside a folder (links excluded), listed before
// anything is removed so that removals do not disturb the listing.
std::vector<fs::path> sousdossiers(const fs::path& dossier, bool& liste)
{
    std::vector<fs::path> dossiers;
    std::error_code erreur;
    fs::directory_iterator it(dossier, erreur), fin;
    // liste tells the caller whether the folder could be opened at all, which an empty result
    // alone cannot show.
    liste = !erreur;
    for (; !erreur && it != fin; it.increment(erreur)) {
        std::error_code e;
        if (it->symlink_status(e).type() == fs::file_type::directory)
            dossiers.push_back(it->path());
    }
    return dossiers;
}

} // namespace

namespace {

bool estlien(const fs::path& chemin)
{
    std::error_code erreur;
    return fs::symlink_status(chemin, erreur).type() == fs::file_type::symlink;
}

// Removes a link itself, never what it points to.
std::int16_t effacerlien(const fs::path& chemin)
{
    std::error_code erreur;
    // Both the returned bool and the error are checked: a path already gone gives false with no
    // error, and that counts here as a failure.
    return fs::remove(chemin, erreur) && !erreur ? 0 : 1;
}

} // namespace

bool dossierreel(std::string_view chemin)
{
    return !chemin.empty() && estvraidossier(sansseparateurfinal(chemin));
}

bool estlien(std::string_view chemin)
{
    return !chemin.empty() && estlien(sansseparateurfinal(chemin));
}

std::int16_t effacerdossier(std::string_view dossier)
{
    if (dossier.empty())
        return 1;
    const fs::path chemin = sansseparateurfinal(dossier);
    // The link test runs on the path without its final separator, so a link to a folder is removed
    // itself and its target is never emptied.
    if (estlien(chemin))
        return effacerlien(chemin);
    return effacerdossiersysteme(chemin);
}

std::int16_t effacerrepertoire(std::string_view dossiergroupe)
{
    fs::path groupe = sansseparateurfinal(dossiergroupe);
    std::int16_t drapeau = 0;
    if (dossiergroupe.empty())
        return drapeau;
    if (estlien(groupe))
        return effacerlien(groupe);
    if (!estvraidossier(groupe))
        return drapeau;
    // Links standing for pupils' folders go as links.
    std::error_code erreur;
    // The links inside the group are removed first, as links, before the real sub-folders are
    // listed.
    for (fs::directory_iterator it(groupe, erreur), fin; !erreur && it != fin; it.increment(erreur))
        if (estlien(it->path()))
            drapeau = effacerlien(it->path());
    bool liste = false;
    for (const fs::path& d : sousdossiers(groupe, liste))
        drapeau = effacerdossiersysteme(d);
    return drapeau;
}

bool fichierlisible(std::string_view fichier)
{
    return !fichier.empty() && fichierlisibledisque(cheminsysteme(fichier));
}

int balayergroupe(std::string_view dossiergroupe)
{
    fs::path groupe = sansseparateurfinal(dossiergroupe);
    if (dossiergroupe.empty() || !estvraidossier(groupe))
        return -1;
    bool liste = false;
    std::vector<fs::path> dossiers = sousdossiers(groupe, liste);
    if (!liste)
        return -1;
    int eleves = 0;
    for (const fs::path& dossier : dossiers) {
        // The check comes before each folder, so counting stops once 41 pupils are counted; the
        // folders after that are neither looked at nor cleaned.
        if (eleves > elevesmaximum)
            break;
        fs::path options = dossier / "option.ind";
        std::error_code e;
        // status follows links, so an "option.ind" that is a link to a regular file that opens
        // also counts.
        fs::file_type type = fs::status(options, e).type();
        if (type == fs::file_type::regular) {
            std::ifstream f(options, std::ios::binary);
            if (f.is_open())
                ++eleves;
            continue; // there but unreadable: kept, never deleted
        }
        // Only a name that is not there at all leads to cleaning; a dangling link or any other
        // entry named option.ind leaves the folder as it is.
        if (fs::symlink_status(options, e).type() == fs::file_type::not_found) {
            // No option file at all: a registration that was never finished.
            effacerfichiers(dossier);
            std::error_code ignore;
            fs::remove(dossier, ignore);
        }
    }
    return eleves;
}

} // namespace tavlin
