#include "sheet/fichierstexte.h"

#include "checker/marques.h"
#include "commun/fichiers.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tavlin {

namespace fs = std::filesystem;

namespace {

// The longest saved name, in characters.
constexpr size_t longueurnommaximum = 80;

// The character that ends a paragraph inside the sheet's lines.
constexpr char finparagraphe = '\x7f';

PanneEnregistrement& panneenregistrement()
{
    static PanneEnregistrement panne;
    return panne;
}

bool panne(EtapeEnregistrement etape)
{
    const auto& p = panneenregistrement();
    return p && p(etape);
}

Texte lignenumero(std::span<const Texte> lignes, int i)
{
    if (i < 0 || static_cast<size_t>(i) >= lignes.size())
        return {};
    return lignes[static_cast<size_t>(i)];
}

bool contientmarque(std::string_view ligne)
{
    return ligne.find(finparagraphe) != std::string_view::npos;
}

// The marks cut or padded with blanks to `longueur`.
Texte ajuster(std::string_view marques, size_t longueur)
{
    Texte m(marques.substr(0, std::min(marques.size(), longueur)));
    m.resize(longueur, ' ');
    return m;
}

bool renommer(const fs::path& de, const fs::path& vers)
{
    std::error_code ec;
    fs::rename(de, vers, ec);
    return !ec;
}

void retirer(const fs::path& chemin)
{
    std::error_code ec;
    fs::remove(chemin, ec);
}

bool existe(const fs::path& chemin)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(chemin, ec));
}

// Line ends, tabs and control characters of a Windows-1252 text: every line
// end becomes CR LF, a tab a space, any other control character (the
// paragraph mark included) the stand-in.
Texte normaliserfins(std::string_view s, int& remplaces)
{
    Texte sortie;
    sortie.reserve(s.size() + s.size() / 16 + 2);
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '\r') {
            sortie += "\r\n";
            if (i + 1 < s.size() && s[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            sortie += "\r\n";
        } else if (c == '\t') {
            sortie += ' ';
        } else if (c < 32 || c == 127) {
            sortie += static_cast<char>(remplacantimport);
            ++remplaces;
        } else {
            sortie += static_cast<char>(c);
        }
    }
    if (sortie.size() < 2 || sortie.compare(sortie.size() - 2, 2, "\r\n") != 0)
        sortie += "\r\n";
    return sortie;
}

// True when the text holds only CR LF pairs as control characters.
bool finspropres(std::string_view s)
{
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '\r') {
            if (i + 1 >= s.size() || s[i + 1] != '\n')
                return false;
            ++i;
        } else if (c < 32 || c == 127) {
            return false;
        }
    }
    return true;
}

// UTF-16 (after its byte-order mark) to UTF-8; broken pairs give U+FFFD.
std::string utf16versutf8(std::string_view octets, bool petitboutiste)
{
    std::string sortie;
    sortie.reserve(octets.size());
    auto unite = [&](size_t k) -> char32_t {
        auto a = static_cast<unsigned char>(octets[k]);
        auto b = static_cast<unsigned char>(octets[k + 1]);
        return petitboutiste ? char32_t(a | (b << 8)) : char32_t((a << 8) | b);
    };
    size_t i = 0;
    while (i + 1 < octets.size()) {
        char32_t u = unite(i);
        i += 2;
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 < octets.size()) {
                char32_t v = unite(i);
                if (v >= 0xDC00 && v <= 0xDFFF) {
                    i += 2;
                    ajouterutf8(sortie, 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00));
                    continue;
                }
            }
            u = 0xFFFD;
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            u = 0xFFFD;
        }
        ajouterutf8(sortie, u);
    }
    if (i < octets.size())
        ajouterutf8(sortie, 0xFFFD);
    return sortie;
}

Texte clenom(const fs::path& p)
{
    Texte nom = depuisutf8(p.filename().string());
    return minuscules(sansaccents(nom));
}

} // namespace

void definirpanneenregistrement(PanneEnregistrement p)
{
    panneenregistrement() = std::move(p);
}

// --- Building ----------------------------------------------------------------

TexteEtMarques construiretexte(std::span<const Texte> lignes, std::span<const Texte> marqueslignes)
{
    TexteEtMarques r;
    for (int i = 1; i <= dernierelignesauvee; ++i) {
        Texte ligne = lignenumero(lignes, i);
        if (ligne.empty()) {
            if (lignenumero(lignes, i + 1).empty())
                break;
            continue; // an empty line followed by text joins nothing
        }
        Texte marques = lignenumero(marqueslignes, i);
        Texte piece = droitesansblancs(ligne);
        // A continuation line loses its leading blanks, its marks alike.
        Texte precedente = lignenumero(lignes, i - 1);
        if (i > 1 && !precedente.empty() && !contientmarque(precedente)) {
            size_t debut = 0;
            while (debut < piece.size() && piece[debut] == ' ')
                ++debut;
            piece.erase(0, debut);
            marques.erase(0, std::min(debut, marques.size()));
        }
        size_t p = piece.find(finparagraphe);
        if (p != Texte::npos) {
            piece = droitesansblancs(std::string_view(piece).substr(0, p));
            Texte m = ajuster(marques, piece.size() + 1); // CR keeps the mark's column
            m += ' ';                                      // LF: a blank
            r.texte += piece;
            r.texte += "\r\n";
            r.marques += m;
        } else {
            piece += ' ';
            r.texte += piece;
            r.marques += ajuster(marques, piece.size());
        }
    }
    return r;
}

// --- Reading ---------------------------------------------------------------------

bool lirefichier(const fs::path& chemin, std::string& contenu)
{
    return lirefichierdisque(chemin, contenu, 64u << 20);
}

bool marquesvalides(std::string_view texte, std::string_view marques)
{
    if (texte.size() != marques.size())
        return false;
    size_t s = 0;
    while (s < marques.size()) {
        unsigned char c = static_cast<unsigned char>(marques[s]);
        if (c < 32)
            return false; // marks are written with blanks; zeros or controls are damage
        if (sansmarque(c)) { // a blank: no mark
            ++s;
            continue;
        }
        const int colonne = static_cast<int>(s) + 1;
        if (!marquevalide(marques, colonne))
            return false; // a byte that starts no mark, or a mark the program never writes
        char t = texte[s];
        if (t == '\r' || t == '\n')
            return false; // no word starts on a line end
        if (texte[s + 1] == '\n')
            return false;
        s += 2;
    }
    return true;
}

TexteLu liretexte(const fs::path& chemintexte)
{
    TexteLu r;
    std::string texte;
    if (!lirefichier(chemintexte, texte))
        return r;
    r.lu = true;
    std::string marques;
    Texte chemin = chemintexte.string();
    fs::path cheminmarques = chemin.size() >= 3 ? fs::path(chemin.substr(0, chemin.size() - 3) + "ima") : fs::path();
    if (cheminmarques.empty() || !lirefichier(cheminmarques, marques))
        marques.clear();
    bool marquesbonnes = marquesvalides(texte, marques);

    // A text that did not come from here (no sound marks, other line ends or
    // encoding) is read as an imported one.
    if (!finspropres(texte) || (!marquesbonnes && estutf8(texte))) {
        r.texte = decoderimport(texte).texte;
        r.marques.assign(r.texte.size(), ' ');
        r.averifier = true;
    } else {
        r.texte = std::move(texte);
        r.marques = std::move(marques);
        if (!marquesbonnes)
            r.marques.clear();
    }
    while (r.texte.size() >= 4 && r.texte.compare(r.texte.size() - 4, 4, "\r\n\r\n") == 0) {
        r.texte.resize(r.texte.size() - 4);
        r.marques.resize(r.marques.size() >= 4 ? r.marques.size() - 4 : 0);
    }
    if (r.texte.size() < 2 || r.texte.compare(r.texte.size() - 2, 2, "\r\n") != 0) {
        r.texte += "\r\n";
        r.marques += "  ";
    }
    if (!marquesbonnes || r.marques.size() != r.texte.size()) {
        r.marques.assign(r.texte.size(), ' ');
        r.averifier = true;
    }
    return r;
}

// --- Writing -----------------------------------------------------------------------

fs::path chemindansdossier(const fs::path& dossier, std::string_view nom1252)
{
    return dossier / fs::path(versutf8(nom1252));
}

Enregistrement enregistrerfichiers(const fs::path& dossier, std::string_view nom, const TexteEtMarques& contenu)
{
    // Without a folder (nobody identified) the name alone would be a path in
    // the current folder: a text is never saved there.
    Texte nomsur = nomenregistrement(nom);
    if (nomsur.empty() || dossier.empty())
        return Enregistrement::echec;
    const fs::path cheminTexte = chemindansdossier(dossier, nomsur + ".txt");
    const fs::path cheminMarques = chemindansdossier(dossier, nomsur + ".ima");

    // First the new text beside the old one, in a fresh scratch file.
    fs::path nouveauTexte;
    if (panne(EtapeEnregistrement::ecrituretexte) ||
        (nouveauTexte = ecrireprovisoire(cheminTexte, contenu.texte)).empty()) {
        retirer(nouveauTexte);
        return Enregistrement::echec;
    }
    // The new marks beside the old ones; without them the text is still saved.
    bool marques = contenu.marques.size() == contenu.texte.size();
    fs::path nouvellesMarques;
    if (marques && (panne(EtapeEnregistrement::ecrituremarques) ||
                    (nouvellesMarques = ecrireprovisoire(cheminMarques, contenu.marques)).empty())) {
        retirer(nouvellesMarques);
        marques = false;
    }
    // The old marks are set aside, so that they never stand beside the new
    // text, and can be put back if the text cannot be replaced. Their place
    // aside is a fresh name too: renaming onto it never replaces another file.
    bool misdecote = false;
    fs::path anciennesMarques;
    if (existe(cheminMarques)) {
        anciennesMarques = ecrireprovisoire(cheminMarques, {});
        if (panne(EtapeEnregistrement::retraitmarques) || anciennesMarques.empty() ||
            !renommer(cheminMarques, anciennesMarques)) {
            retirer(anciennesMarques);
            retirer(nouveauTexte);
            retirer(nouvellesMarques);
            return Enregistrement::echec;
        }
        misdecote = true;
    }
    // The text replaces the old one in one step.
    if (panne(EtapeEnregistrement::remplacementtexte) || !renommer(nouveauTexte, cheminTexte)) {
        if (misdecote)
            renommer(anciennesMarques, cheminMarques);
        retirer(nouveauTexte);
        retirer(nouvellesMarques);
        return Enregistrement::echec;
    }
    // Then its marks.
    if (marques && (panne(EtapeEnregistrement::remplacementmarques) ||
                    !renommer(nouvellesMarques, cheminMarques))) {
        retirer(nouvellesMarques);
        marques = false;
    }
    if (misdecote)
        retirer(anciennesMarques);
    synchroniserdossier(dossier);
    return marques ? Enregistrement::reussi : Enregistrement::marquesperdues;
}

bool exportertexte(const fs::path& cible, std::string_view texte)
{
    std::error_code ec;
    if (cible.filename().empty() || fs::is_directory(cible, ec))
        return false;
    fs::path nouveau;
    if (panne(EtapeEnregistrement::ecrituretexte) || (nouveau = ecrireprovisoire(cible, texte, Acces::tous)).empty()) {
        retirer(nouveau);
        return false;
    }
    if (panne(EtapeEnregistrement::remplacementtexte) || !renommer(nouveau, cible)) {
        retirer(nouveau);
        return false;
    }
    synchroniserdossier(cible.parent_path());
    return true;
}

// --- Names ---------------------------------------------------------------------------

bool caractererefuse(unsigned char c)
{
    // ".:?|\@/&><*¯µ~{][}¶§¾½¼³²¦¬¤¢£±#¸`^¨~" and the double quote, in Windows-1252.
    static constexpr std::string_view refuses =
        ".:?|\\@/&><*\xAF\xB5~{][}\xB6\xA7\xBE\xBD\xBC\xB3\xB2\xA6\xAC\xA4\xA2\xA3\xB1#\xB8`^\xA8\"";
    return refuses.find(static_cast<char>(c)) != std::string_view::npos;
}

Texte nomenregistrement(std::string_view nomtexte)
{
    Texte nom(nomtexte);
    size_t point = nom.find('.', 1);
    if (point != Texte::npos)
        nom.resize(point);
    for (char& c : nom) {
        auto u = static_cast<unsigned char>(c);
        if (caractererefuse(u) || u < 32 || u == 127)
            c = ' ';
    }
    nom = sansblancs(nom);
    // File systems take 255 bytes a name; a character takes up to 3 in UTF-8.
    if (nom.size() > longueurnommaximum)
        nom = droitesansblancs(std::string_view(nom).substr(0, longueurnommaximum));
    return nom;
}

Texte nomdudebut(std::string_view nomtexte)
{
    static constexpr std::string_view suffixe = " (d\xE9" "but)";
    Texte base(nomtexte);
    const size_t txt = minuscules(base).rfind(".txt");
    if (txt != Texte::npos && txt + 4 == base.size())
        base.resize(txt);
    base = nomenregistrement(base);
    if (base.size() + suffixe.size() > longueurnommaximum)
        base = droitesansblancs(std::string_view(base).substr(0, longueurnommaximum - suffixe.size()));
    return base + Texte(suffixe);
}

Texte nomfichier(std::span<const Texte> lignes)
{
    Texte nom;
    for (int i = 1; i <= 1000; ++i) {
        Texte ligne = lignenumero(lignes, i);
        if (ligne.empty() && lignenumero(lignes, i + 1).empty())
            break;
        Texte t = sansblancs(ligne);
        if (t.empty() || t == std::string_view(&finparagraphe, 1))
            continue;
        if (!t.empty() && t.back() == finparagraphe)
            t.pop_back();
        nom = sansblancs(t);
        break;
    }
    if (nom.size() > 51)
        nom.resize(51);
    if (nom.size() > 50) {
        for (int colonne = 51; colonne >= 20; --colonne)
            if (caractere(nom, colonne) == ' ')
                nom = gauche(nom, colonne);
    }
    for (char& c : nom) {
        auto u = static_cast<unsigned char>(c);
        if (caractererefuse(u) || u < 32 || u == 127)
            c = ' ';
    }
    size_t point = nom.find('.', 1);
    if (point != Texte::npos)
        nom.resize(point);
    return sansblancs(nom);
}

// --- Deleting ------------------------------------------------------------------------

std::vector<fs::path> listetextes(const fs::path& dossier)
{
    std::vector<fs::path> textes;
    std::error_code ec;
    for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
        std::error_code ec2;
        if (!it->is_regular_file(ec2))
            continue;
        std::string nom = it->path().filename().string();
        if (nom.size() > 4 && minuscules(nom.substr(nom.size() - 4)) == ".txt")
            textes.push_back(it->path().filename());
    }
    std::sort(textes.begin(), textes.end(), [](const fs::path& a, const fs::path& b) {
        Texte ca = clenom(a), cb = clenom(b);
        return ca != cb ? ca < cb : a.string() < b.string();
    });
    return textes;
}

int supprimertextes(const fs::path& dossier, const std::vector<fs::path>& choisis)
{
    int supprimes = 0;
    if (dossier.empty())
        return supprimes; // no pupil's folder: nothing is deleted in the current one
    for (const auto& choisi : choisis) {
        std::string nom = choisi.filename().string();
        if (nom.size() > 4 && minuscules(nom.substr(nom.size() - 4)) == ".txt")
            nom.resize(nom.size() - 4);
        else
            continue;
        if (nom.empty())
            continue;
        const std::string prefixe = nom + ".";
        std::vector<fs::path> cibles;
        std::error_code ec;
        for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
            std::string f = it->path().filename().string();
            if (f.size() <= prefixe.size() || f.compare(0, prefixe.size(), prefixe) != 0)
                continue;
            std::string extension = f.substr(prefixe.size());
            if (extension.find('.') != std::string::npos)
                continue; // "conte.v2.txt" is another text
            Texte petit = minuscules(f);
            if (petit == "option.ind" || petit == "propre.ind")
                continue; // the pupil's own settings and names, never a text's companion
            std::error_code ec2;
            if (!it->is_regular_file(ec2))
                continue;
            cibles.push_back(it->path());
        }
        for (const auto& c : cibles) {
            std::error_code ec3;
            if (fs::remove(c, ec3))
                ++supprimes;
        }
    }
    return supprimes;
}

// --- Import ---------------------------------------------------------------------------

TexteImporte decoderimport(std::string_view octets)
{
    TexteImporte r;
    std::string utf8;
    if (octets.size() >= 3 && octets.substr(0, 3) == "\xEF\xBB\xBF")
        utf8 = std::string(octets.substr(3));
    else if (octets.size() >= 2 && octets.substr(0, 2) == "\xFF\xFE")
        utf8 = utf16versutf8(octets.substr(2), true);
    else if (octets.size() >= 2 && octets.substr(0, 2) == "\xFE\xFF")
        utf8 = utf16versutf8(octets.substr(2), false);
    else if (estutf8(octets))
        utf8 = std::string(octets);
    else
        utf8 = versutf8(octets); // Windows-1252: through UTF-8 so its typographic signs are made plain
    int pertes = 0;
    Texte simple = normaliserentree(utf8, remplacantimport, &pertes);
    r.texte = normaliserfins(simple, r.remplaces);
    r.remplaces += pertes;
    return r;
}

} // namespace tavlin
