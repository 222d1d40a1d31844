/*
 * Keeps the teacher and manager passwords. liremotpasse reads the motpasse file into droitsmenus
 * and the two stored hashes of the shared state. A file in the older scrambled form is unscrambled
 * with the state's clebrouillage, hashed with libsodium's crypto_pwhash_str and written back at
 * once in the hashed form, so the key must be in the state before the file is read.
 * verifiermotpasse checks a typed password against a stored hash, and ecriremotpasse writes the
 * three lines back, readable and writable only by the owner.
 */
#include "shell/motpasse.h"

#include <algorithm>
#include <filesystem>
#include <sodium.h>

#include "commun/champs.h"
#include "commun/chemins.h"
#include "commun/fichiers.h"
#include "shell/etat_partage.h"

namespace tavlin {
namespace {

bool sodiumpret()
{
    // sodium_init runs once through a function-local static; if it failed, every hash comes out
    // empty and every check false.
    static const bool pret = sodium_init() >= 0;
    return pret;
}

// The lines of the file, without their CR LF (a bare LF is accepted too).
std::vector<std::string_view> lignes(std::string_view contenu)
{
    // "a\r\n\r\nb\r\n" gives "a", "", "b": a final line end adds no empty line.
    std::vector<std::string_view> resultat;
    while (!contenu.empty()) {
        const std::size_t fin = contenu.find('\n');
        std::string_view ligne = contenu.substr(0, fin);
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.remove_suffix(1);
        resultat.push_back(ligne);
        if (fin == std::string_view::npos)
            break;
        contenu.remove_prefix(fin + 1);
    }
    return resultat;
}

bool estempreinte(std::string_view ligne)
{
    return !ligne.empty() && ligne.front() == '$';
}

// A stored form as the hashing library writes it: its prefix, no control
// character, not longer than the library's own size.
bool empreintevalide(std::string_view ligne)
{
    // An empty line stands for a password that is not set and is accepted.
    if (ligne.empty())
        return true;
    // "$argon2id$v=19$m=...,t=...,p=...$salt$hash": six parts.
    if (ligne.size() >= crypto_pwhash_STRBYTES || ligne.size() < 60 || ligne.substr(0, 12) != "$argon2id$v="
        || std::count(ligne.begin(), ligne.end(), '$') != 5)
        return false;
    // Only the printable characters from '!' to '~' are allowed, so a space or a control character
    // rejects the line.
    for (unsigned char c : ligne)
        if (c < 33 || c > 126)
            return false;
    return true;
}

} // namespace

// Each byte is shifted by its 1-based position times pas, plus decalage, wrapping at 256: with pas
// 2 and decalage 3, "AB" becomes "FI".
Texte brouiller(std::string_view motpasse, const CleBrouillage& cle)
{
    Texte resultat(motpasse);
    for (std::size_t i = 0; i < resultat.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        resultat[i] = static_cast<char>(
            static_cast<unsigned char>(resultat[i]) + k * cle.pas + cle.decalage);
    }
    return resultat;
}

// The exact inverse of brouiller: 'F' - (1 * 2 + 3) gives 'A' back.
Texte debrouiller(std::string_view brouille, const CleBrouillage& cle)
{
    Texte resultat(brouille);
    for (std::size_t i = 0; i < resultat.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        resultat[i] = static_cast<char>(
            static_cast<unsigned char>(resultat[i]) - k * cle.pas - cle.decalage);
    }
    return resultat;
}

CleBrouillage lirecontenucle(std::string_view contenu)
{
    CleBrouillage cle;
    std::int16_t pas = 0, decalage = 0;
    LecteurChamps lecteur(contenu);
    // The key is kept only when both integers read, are not negative and 12 * pas + decalage stays
    // within decalagemaximal; otherwise the default CleBrouillage is returned.
    if (lecteur.lireEntier(pas) && lecteur.lireEntier(decalage) && pas >= 0 && decalage >= 0
        && 12 * pas + decalage <= decalagemaximal) {
        cle.pas = pas;
        cle.decalage = decalage;
    }
    return cle;
}

CleBrouillage lirecle(std::string_view dossierlogiciel)
{
    std::string contenu;
    // The file is read up to 1 KiB; a missing or unreadable file gives the default key.
    if (!lirefichier(Texte(dossierlogiciel) + "motpasse.cle", contenu, 1u << 10))
        return {};
    return lirecontenucle(contenu);
}

Texte empreintemotpasse(std::string_view clair)
{
    // An empty password gives an empty hash, the form of a password that is not set.
    if (clair.empty() || !sodiumpret())
        return {};
    char empreinte[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(empreinte, clair.data(), clair.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return {};
    return Texte(empreinte);
}

bool verifiermotpasse(std::string_view empreinte, std::string_view clair)
{
    if (empreinte.empty() || clair.empty() || !sodiumpret() || !empreintevalide(empreinte))
        return false;
    // The copy gives the library the terminated string it needs, which a string_view need not be.
    const std::string terminee(empreinte);
    return crypto_pwhash_str_verify(terminee.c_str(), clair.data(), clair.size()) == 0;
}

void liremotpasse(EtatPartage& etat)
{
    std::string contenu;
    // A missing file leaves no password and every right at '0', and sets erreurfichier.
    if (!lirefichier(etat.fichiermotpasse, contenu, 1u << 16)) {
        etat.erreurfichier = 1;
        etat.droitsmenus = Texte(15, '0');
        etat.motpasseenseignant.clear();
        etat.motpassegestionnaire.clear();
        return;
    }
    if (liremotpassecontenu(etat, contenu)) {
        // Failing to upgrade the file now is no fault: it is tried again at
        // the next start, and the rights screen writes it hashed.
        ecriremotpasse(etat);
    }
}

bool liremotpassecontenu(EtatPartage& etat, std::string_view contenu)
{
    // Reset first, so that every failure below leaves no password and all rights at '0'.
    etat.erreurfichier = 0;
    etat.droitsmenus = Texte(15, '0');
    etat.motpasseenseignant.clear();
    etat.motpassegestionnaire.clear();

    const auto l = lignes(contenu);
    if (l.size() >= 3 && (l[1].empty() || estempreinte(l[1])) && (l[2].empty() || estempreinte(l[2]))) {
        // The hashed form.
        if (!empreintevalide(l[1]) || !empreintevalide(l[2]) || l[0].find(',') != std::string_view::npos) {
            etat.erreurfichier = 1;
            return false;
        }
        etat.droitsmenus = Texte(l[0]);
        etat.motpasseenseignant = Texte(l[1]);
        etat.motpassegestionnaire = Texte(l[2]);
        // Already hashed, so there is nothing to write back.
        return false;
    }

    // The old scrambled form, read as three comma-delimited items.
    Texte droits, enseignant, gestionnaire;
    LecteurChamps lecteur(contenu);
    if (!(lecteur.lireTexte(droits) && lecteur.lireTexte(enseignant) && lecteur.lireTexte(gestionnaire))) {
        etat.erreurfichier = 1;
        return false;
    }
    // Uses the key already in the state; a wrong key gives wrong clear passwords, which are still
    // hashed.
    enseignant = debrouiller(enseignant, etat.clebrouillage);
    gestionnaire = debrouiller(gestionnaire, etat.clebrouillage);
    etat.droitsmenus = droits;
    etat.motpasseenseignant = empreintemotpasse(enseignant);
    etat.motpassegestionnaire = empreintemotpasse(gestionnaire);
    // The clear forms go as soon as they are hashed.
    sodium_memzero(enseignant.data(), enseignant.size());
    sodium_memzero(gestionnaire.data(), gestionnaire.size());
    // True when at least one password was hashed; two empty old passwords leave the file in its
    // old form.
    return !etat.motpasseenseignant.empty() || !etat.motpassegestionnaire.empty();
}

Texte textemotpasse(std::string_view droits, std::string_view empreinteenseignant,
                    std::string_view empreintegestionnaire)
{
    // Three lines, each ending with finligne, which lignes reads back.
    Texte t(droits);
    t += finligne;
    t += empreinteenseignant;
    t += finligne;
    t += empreintegestionnaire;
    t += finligne;
    return t;
}

bool ecriremotpasse(const EtatPartage& etat)
{
    return ecrirefichiermotpasse(etat.fichiermotpasse, etat.droitsmenus, etat.motpasseenseignant,
                                 etat.motpassegestionnaire);
}

bool ecrirefichiermotpasse(const Texte& chemin, std::string_view droits, std::string_view empreinteenseignant,
                           std::string_view empreintegestionnaire)
{
    // An empty path writes nothing.
    if (chemin.empty() || !ecrirefichier(chemin, textemotpasse(droits, empreinteenseignant, empreintegestionnaire)))
        return false;
    std::error_code erreur;
    // replace leaves only owner read and write; a failure here gives false even though the file
    // was written.
    std::filesystem::permissions(cheminfs(chemin),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, erreur);
    return !erreur;
}

} // namespace tavlin
