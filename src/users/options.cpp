#include "users/options.h"

#include "commun/fichiers.h"
#include "users/dossiers.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tavlin {

namespace fs = std::filesystem;

namespace {

// A folder line longer than this is no folder: it is not taken.
constexpr std::size_t longueurcheminmaximum = 4096;
// The name fields of the identification card hold 24 characters.
constexpr std::size_t longueurnommaximum = 24;

Texte lignepropre(std::string_view texte)
{
    // A line break inside a value would shift every later line of the file.
    Texte t(texte);
    for (char& c : t)
        if (static_cast<unsigned char>(c) < 32)
            c = ' ';
    return t;
}

// Sequential reading of a text file the way the option file was always read:
// items delimited by commas or line ends for names and numbers, whole lines
// for folders.
class Lecteur {
public:
    explicit Lecteur(std::string_view octets) : octets_(octets) {}

    bool fini() const { return i_ >= octets_.size(); }

    // A whole line, without its line end (CR LF, LF or CR).
    bool ligne(Texte& sortie)
    {
        if (fini())
            return false;
        size_t debut = i_;
        while (i_ < octets_.size() && octets_[i_] != '\r' && octets_[i_] != '\n')
            ++i_;
        sortie.assign(octets_.substr(debut, i_ - debut));
        finligne();
        return true;
    }

    // A text item: leading blanks skipped; a quoted item runs to its closing
    // quote; otherwise to the next comma or line end, trailing blanks dropped.
    bool item(Texte& sortie)
    {
        sauterblancs();
        if (fini())
            return false;
        if (octets_[i_] == '"') {
            size_t fin = octets_.find('"', i_ + 1);
            if (fin == std::string_view::npos)
                fin = octets_.size();
            sortie.assign(octets_.substr(i_ + 1, fin - i_ - 1));
            i_ = fin < octets_.size() ? fin + 1 : fin;
            while (i_ < octets_.size() && octets_[i_] != ',' && octets_[i_] != '\r' && octets_[i_] != '\n')
                ++i_;
        } else {
            size_t debut = i_;
            while (i_ < octets_.size() && octets_[i_] != ',' && octets_[i_] != '\r' && octets_[i_] != '\n')
                ++i_;
            std::string_view brut = octets_.substr(debut, i_ - debut);
            while (!brut.empty() && (brut.back() == ' ' || brut.back() == '\t'))
                brut.remove_suffix(1);
            sortie.assign(brut);
        }
        delimiteur();
        return true;
    }

    // A number item: the digits with their sign, ended by a blank, a comma
    // or a line end. Fails on a text that is no 16-bit number.
    bool nombre(std::int16_t& sortie)
    {
        sauterblancs();
        if (fini())
            return false;
        size_t debut = i_;
        while (i_ < octets_.size() && octets_[i_] != ' ' && octets_[i_] != '\t' && octets_[i_] != ','
               && octets_[i_] != '\r' && octets_[i_] != '\n')
            ++i_;
        std::string_view brut = octets_.substr(debut, i_ - debut);
        sauterblancs();
        delimiteur();
        if (!brut.empty() && brut.front() == '+')
            brut.remove_prefix(1);
        int valeur = 0;
        auto [fin, erreur] = std::from_chars(brut.data(), brut.data() + brut.size(), valeur);
        if (brut.empty() || erreur != std::errc() || fin != brut.data() + brut.size() || valeur < -32768
            || valeur > 32767)
            return false;
        sortie = static_cast<std::int16_t>(valeur);
        return true;
    }

private:
    void sauterblancs()
    {
        while (i_ < octets_.size() && (octets_[i_] == ' ' || octets_[i_] == '\t'))
            ++i_;
    }
    void finligne()
    {
        if (i_ < octets_.size() && octets_[i_] == '\r')
            ++i_;
        if (i_ < octets_.size() && octets_[i_] == '\n')
            ++i_;
    }
    void delimiteur()
    {
        if (i_ < octets_.size() && octets_[i_] == ',')
            ++i_;
        else
            finligne();
    }

    std::string_view octets_;
    size_t i_ = 0;
};

bool nomsain(std::string_view nom)
{
    if (nom.empty() || nom.size() > longueurnommaximum)
        return false;
    for (char brut : nom) {
        unsigned char c = static_cast<unsigned char>(brut);
        if (c < 32 || c == 127 || c == ',' || c == '"')
            return false;
    }
    return true;
}

bool drapeau(std::int16_t valeur, std::int16_t& sortie)
{
    if (valeur != 0 && valeur != -1)
        return false;
    sortie = valeur;
    return true;
}

bool niveau(std::int16_t valeur, std::int16_t& sortie)
{
    if (valeur < 1 || valeur > 18)
        return false;
    sortie = valeur;
    return true;
}

// A folder line: the path in the system's encoding (UTF-8); a line that is
// not UTF-8 comes from an older file that held Windows-1252.
bool chemin(const Texte& valeur, Texte& sortie)
{
    if (valeur.size() > longueurcheminmaximum)
        return false;
    sortie = depuischeminutf8(valeur);
    return true;
}

} // namespace

Texte texteoptions(const OptionsEleve& o)
{
    Texte t;
    auto ligne = [&t](std::string_view valeur) {
        t += valeur;
        t += finligne;
    };
    ligne(lignepropre(o.prenom));
    ligne(lignepropre(o.nom));
    ligne(nombretexte(o.graphieeleve));
    ligne(nombretexte(o.dessinsvisibles));
    ligne("");
    ligne(nombretexte(o.niveaueleve));
    ligne(nombretexte(o.petitscaracteres));
    ligne(cheminutf8(lignepropre(o.dossierimport)));
    ligne(cheminutf8(lignepropre(o.dossierexport)));
    ligne(nombretexte(0));
    ligne(nombretexte(o.graphieeleve));
    ligne("");
    for (int i = 0; i < 5; ++i)
        ligne("");
    for (int i = 0; i < 5; ++i)
        ligne(nombretexte(0));
    return t;
}

LectureOptions decoderoptions(std::string_view octets, bool nomsseulement, OptionsEleve& options)
{
    Lecteur l(octets);
    Texte prenom, nom;
    if (!l.item(prenom) || !l.item(nom) || !nomsain(prenom) || !nomsain(nom))
        return LectureOptions::abimee;
    options.prenom = prenom;
    options.nom = nom;
    if (nomsseulement)
        return LectureOptions::lue;

    // Each value is taken only when it reads and is sound; the reading ends
    // at the first value that does not read, as the file then ends early.
    bool sain = true;
    std::int16_t n = 0;
    Texte texte;
    if (!l.nombre(n))
        return LectureOptions::courte;
    sain &= drapeau(n, options.graphieeleve);
    if (!l.nombre(n))
        return LectureOptions::courte;
    sain &= drapeau(n, options.dessinsvisibles);
    if (!l.item(texte))
        return LectureOptions::courte;
    if (!l.nombre(n))
        return LectureOptions::courte;
    sain &= niveau(n, options.niveaueleve);
    if (!l.nombre(n))
        return LectureOptions::courte;
    sain &= drapeau(n, options.petitscaracteres);
    if (!l.ligne(texte))
        return LectureOptions::courte;
    sain &= chemin(texte, options.dossierimport);
    if (!l.ligne(texte))
        return LectureOptions::courte;
    sain &= chemin(texte, options.dossierexport);
    if (!l.nombre(n))
        return LectureOptions::courte;
    // Line 11 holds the letter style again, and it is the one that counts.
    if (!l.nombre(n))
        return LectureOptions::courte;
    sain &= drapeau(n, options.graphieeleve);
    for (int i = 0; i < 6; ++i)
        if (!l.item(texte))
            return LectureOptions::courte;
    for (int i = 0; i < 5; ++i)
        if (!l.nombre(n))
            return LectureOptions::courte;
    return sain ? LectureOptions::lue : LectureOptions::courte;
}

NomsPropres decodernomspropres(std::string_view octets)
{
    Lecteur l(octets);
    NomsPropres noms;
    for (Texte& liste : noms) {
        Texte ligne;
        if (l.ligne(ligne))
            liste = minuscules(ligne);
    }
    return noms;
}

std::optional<std::string> lirefichier(std::string_view fichier, std::size_t limite)
{
    std::string octets;
    if (fichier.empty() || !lirefichierdisque(cheminsysteme(fichier), octets, limite))
        return std::nullopt;
    return octets;
}

std::int16_t lireoptions(std::string_view dossier, bool nomsseulement, std::string_view fichierpropres,
                         OptionsEleve& options, NomsPropres& nomspropres, bool* propreslus)
{
    if (propreslus)
        *propreslus = false;
    std::int16_t erreurfichier = 1;
    if (std::optional<std::string> octets = lirefichier(avecseparateur(Texte(dossier)) + "option.ind")) {
        erreurfichier = 2;
        LectureOptions lecture = decoderoptions(*octets, nomsseulement, options);
        if (lecture == LectureOptions::abimee)
            return 2;
        if (nomsseulement)
            return 0;
    }
    if (std::optional<std::string> propres = lirefichier(fichierpropres)) {
        nomspropres = decodernomspropres(*propres);
        erreurfichier = 0;
        if (propreslus)
            *propreslus = true;
    }
    return erreurfichier;
}

std::optional<std::int16_t> ecrireoptions(std::string_view fichieroptions, const OptionsEleve& options,
                                          std::string_view dossierutilisateur,
                                          std::string_view dossierlogiciel,
                                          const std::function<bool()>& reessayer)
{
    if (fichieroptions.empty() || options.prenom.empty() || options.nom.empty())
        return std::nullopt;
    std::int16_t erreurfichier = 0;
    const Texte octets = texteoptions(options);
    while (!ecrirefichierdisque(cheminsysteme(fichieroptions), octets, Acces::proprietaire)) {
        if (!reessayer || !reessayer()) {
            erreurfichier = 1;
            break;
        }
    }
    Texte propres = avecseparateur(Texte(dossierutilisateur)) + "propre.ind";
    std::error_code erreur;
    if (!dossierutilisateur.empty() &&
        fs::symlink_status(cheminsysteme(propres), erreur).type() == fs::file_type::not_found) {
        // Copied through a scratch file: a name placed there meanwhile is
        // never written through.
        if (std::optional<std::string> modele = lirefichier(avecseparateur(Texte(dossierlogiciel)) + "propre.ecr"))
            ecrirefichierdisque(cheminsysteme(propres), *modele, Acces::proprietaire);
    }
    return erreurfichier;
}

} // namespace tavlin
