/*
 * Keeps one open group of the pupils' folders and the list of its registered pupils, and changes
 * both on disk for the registration manager. ouvrirgroupe sets numerogroupe_ and dossiergroupe_
 * and fills eleves_ through listergroupe, each entry being a pupil folder with its sort key.
 * inscrire, modifier, appliquergroupe and the deletions then work on that list, so a group must be
 * opened before them. Every path is checked by dansarbre to lie one level (a group) or two (a
 * pupil) below the users' folder. Entries are examined with symlink_status, so links are seen as
 * themselves and never followed.
 */
#include "users/inscription.h"

#include "commun/chemins.h"
#include "users/dossiers.h"
#include "users/fiche.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

namespace tavlin {

namespace fs = std::filesystem;

namespace {

// The path without its final separator, so that a link named by it is
// looked at as the link itself.
fs::path systeme(std::string_view chemin)
{
    // A path of a single character, such as the root, keeps its separator.
    while (chemin.size() > 1 && chemin.back() == separateur)
        chemin.remove_suffix(1);
    return cheminsysteme(chemin);
}

// symlink_status reads a final link itself rather than its target; the error_code form does not
// throw, and a failure gives the type none or not_found.
fs::file_type typesanslien(const fs::path& chemin)
{
    std::error_code erreur;
    return fs::symlink_status(chemin, erreur).type();
}

// A dangling link counts as existing here, since its own status is read; only not_found and none
// count as absent.
bool existe(const fs::path& chemin)
{
    const fs::file_type type = typesanslien(chemin);
    return type != fs::file_type::not_found && type != fs::file_type::none;
}

// "tavlin#" + two digits, or "tavlin#100".
bool nomdegroupe(std::string_view nom)
{
    constexpr std::string_view debut = "tavlin#";
    // "tavlin#07" and "tavlin#100" pass; "tavlin#7", "tavlin#101" and "tavlin#0a" do not.
    if (nom.substr(0, debut.size()) != debut)
        return false;
    const std::string_view chiffres = nom.substr(debut.size());
    if (chiffres == "100")
        return true;
    return chiffres.size() == 2 && chiffres[0] >= '0' && chiffres[0] <= '9' && chiffres[1] >= '0'
        && chiffres[1] <= '9';
}

Texte groupesurdeuxchiffres(int numero)
{
    // 7 gives "07", 42 gives "42", and 100 gives "100", the only three-digit group nomdegroupe
    // accepts.
    Texte t = numero < 10 ? "0" : "";
    t += std::to_string(numero);
    return t;
}

Texte cleeleve(std::string_view nom, std::string_view prenom)
{
    // Last name first, so the byte-order sort of trierliste orders pupils by last name, then by
    // first name.
    return sansblancs(nom) + " " + sansblancs(prenom);
}

OptionsEleve lireoptionsdossier(std::string_view dossier, bool nomsseulement)
{
    OptionsEleve options;
    NomsPropres noms;
    // No proper-names file is given and the return code is dropped, so a failed read shows only
    // through the names it leaves.
    lireoptions(dossier, nomsseulement, std::string_view(), options, noms);
    return options;
}

} // namespace

std::vector<int> groupescrees(std::string_view dossiereleves)
{
    std::vector<int> groupes;
    if (dossiereleves.empty())
        return groupes;
    // Only 00 to 99 are probed; a group counts when dossierreel accepts its folder.
    for (int numero = 0; numero < 100; ++numero)
        if (dossierreel(dossierdugroupe(dossiereleves, groupesurdeuxchiffres(numero))))
            groupes.push_back(numero);
    return groupes;
}

bool dansarbre(std::string_view dossiereleves, std::string_view dossier, int profondeur)
{
    if (dossiereleves.empty() || dossier.empty() || profondeur < 1 || profondeur > 2)
        return false;
    // Comparing with the root plus its separator keeps a sibling such as "/eleves2" from matching
    // the root "/eleves".
    const Texte racine = avecseparateur(Texte(dossiereleves));
    while (dossier.size() > 1 && dossier.back() == separateur)
        dossier.remove_suffix(1);
    // A path equal to or shorter than the root is not inside it.
    if (dossier.size() <= racine.size() || dossier.substr(0, racine.size()) != racine)
        return false;
    std::vector<std::string_view> parties;
    std::string_view reste = dossier.substr(racine.size());
    // Example with the root "/e/": "/e/tavlin#03/DURAND/" loses its final separator and splits
    // into "tavlin#03" and "DURAND", so it passes only at depth 2; a doubled separator leaves an
    // empty part, which is refused below.
    while (true) {
        const std::size_t fin = reste.find(separateur);
        parties.push_back(reste.substr(0, fin));
        if (fin == std::string_view::npos)
            break;
        reste.remove_prefix(fin + 1);
    }
    if (static_cast<int>(parties.size()) != profondeur)
        return false;
    for (std::string_view partie : parties)
        if (partie.empty() || partie == "." || partie == "..")
            return false;
    if (!nomdegroupe(parties[0]))
        return false;
    // A pupil's folder is reached only through a group folder that is a real
    // folder: a group that is a link leads who knows where.
    return profondeur == 1 || dossierreel(racine + Texte(parties[0]));
}

Inscriptions::Inscriptions(Texte dossiereleves, Texte dossierlogiciel)
    : dossiereleves_(std::move(dossiereleves)), dossierlogiciel_(std::move(dossierlogiciel))
{
}

// Once the group is forgotten, every later call that checks dossiergroupe_ with dansarbre refuses,
// since an empty path is never inside the tree.
void Inscriptions::fermergroupe()
{
    numerogroupe_ = 0;
    dossiergroupe_.clear();
    eleves_.clear();
}

bool Inscriptions::listergroupe(int mode)
{
    // The list is emptied first, so a group that is not a real folder, or cannot be listed, leaves
    // it empty and gives false.
    eleves_.clear();
    if (!dossierreel(dossiergroupe_))
        return false;
    std::error_code erreur;
    fs::directory_iterator it(systeme(dossiergroupe_), erreur), fin;
    if (erreur)
        return false;
    // The folders first, in the order of their names, so that the same
    // group always gives the same list; links are left out.
    std::vector<fs::path> dossiers;
    // An error part way through ends the scan quietly and keeps the folders found so far.
    for (; !erreur && it != fin; it.increment(erreur))
        if (typesanslien(it->path()) == fs::file_type::directory)
            dossiers.push_back(it->path().filename());
    std::sort(dossiers.begin(), dossiers.end());
    for (const fs::path& nom : dossiers) {
        // At most elevesliste entries are kept, taken from the start of the name order.
        if (static_cast<int>(eleves_.size()) >= elevesliste)
            break;
        // Paths carry a final separator; dossierpris compares texts exactly, so a path built
        // elsewhere matches an entry only when it is written the same way.
        const Texte dossier = dossiergroupe_ + depuischeminfs(nom) + separateur;
        const OptionsEleve options = lireoptionsdossier(dossier, true);
        // A folder whose option file gives neither name is left out of the list.
        if (options.prenom.empty() && options.nom.empty())
            continue;
        eleves_.push_back({dossier, cleeleve(options.nom, options.prenom)});
    }
    // Modes 1 and 2 reorder the list by key; any other mode keeps the folder-name order.
    if (mode == 1 || mode == 2) {
        std::vector<Texte> cles, chemins;
        for (const EleveInscrit& e : eleves_) {
            cles.push_back(e.cle);
            chemins.push_back(e.dossier);
        }
        trierliste(cles, chemins, static_cast<int>(eleves_.size()));
        for (std::size_t i = 0; i < eleves_.size(); ++i)
            eleves_[i] = {chemins[i], cles[i]};
    }
    return true;
}

OuvertureGroupe Inscriptions::ouvrirgroupe(std::string_view groupetape, int mode)
{
    const Texte groupe = sansblancs(groupetape);
    // Here the whole text gives the number, not just its first two characters.
    numerogroupe_ = static_cast<int>(valeurtexte(groupe));
    dossiergroupe_ = dossierdugroupe(dossiereleves_, groupe);
    eleves_.clear();
    // Only a group number names a group folder; nothing else is ever made.
    if (dossiereleves_.empty() || !dansarbre(dossiereleves_, dossiergroupe_, 1))
        return mode == 0 ? OuvertureGroupe::inaccessible : OuvertureGroupe::illisible;
    // Modes 0 and 4 create the folder only when nothing at all is at the path; existe reads the
    // entry itself, so a link or a file there is left alone.
    if (mode == 0 || mode == 4) {
        // A link in the place of the group folder is never made a group.
        if (!existe(systeme(dossiergroupe_)))
            creerdossier(dossiergroupe_);
    }
    const bool liste = listergroupe(mode);
    // Mode 0 ignores whether the listing worked: a real folder is open, even when empty, unless it
    // already holds elevesmaximum pupils.
    if (mode == 0) {
        if (!dossierreel(dossiergroupe_))
            return OuvertureGroupe::inaccessible;
        if (nombreeleves() >= elevesmaximum)
            return OuvertureGroupe::plein;
        return OuvertureGroupe::ouvert;
    }
    // Other modes report a failed listing as illisible and an empty list as vide.
    if (!liste)
        return OuvertureGroupe::illisible;
    if (eleves_.empty())
        return OuvertureGroupe::vide;
    return OuvertureGroupe::ouvert;
}

void Inscriptions::retirergroupevide()
{
    if (!dansarbre(dossiereleves_, dossiergroupe_, 1) || !dossierreel(dossiergroupe_))
        return;
    const fs::path groupe = systeme(dossiergroupe_);
    std::vector<fs::path> restes;
    std::error_code erreur;
    // A subfolder without option.ind is an unfinished registration and is deleted; links inside
    // are not directories under symlink_status, so they are kept.
    for (fs::directory_iterator it(groupe, erreur), fin; !erreur && it != fin; it.increment(erreur))
        if (typesanslien(it->path()) == fs::file_type::directory && !existe(it->path() / "option.ind"))
            restes.push_back(it->path().filename());
    for (const fs::path& nom : restes)
        effacerdossier(dossiergroupe_ + depuischeminfs(nom) + separateur);
    fs::remove(groupe, erreur); // fails, harmlessly, while something is left in it
}

bool Inscriptions::dossierpris(const Texte& dossier, int sauf) const
{
    // sauf is an index to skip: -1 checks every entry, and modifier passes the pupil's own index
    // so that its current folder does not count against it.
    for (int i = 0; i < nombreeleves(); ++i)
        if (i != sauf && eleves_[static_cast<std::size_t>(i)].dossier == dossier)
            return true;
    return false;
}

ResultatFicheInscription Inscriptions::inscrire(std::string_view prenom, std::string_view nom, std::int16_t niveau,
                                                std::int16_t graphie, const OptionsEleve& session,
                                                const FonctionReessaiInscription& reessayer)
{
    const Texte p = sansblancs(prenom);
    const Texte n = sansblancs(nom);
    // The trimmed names must be non-empty, and the open group must lie inside the tree and be a
    // real folder, before any path is built.
    if (p.empty() || n.empty() || !dansarbre(dossiereleves_, dossiergroupe_, 1) || !dossierreel(dossiergroupe_))
        return ResultatFicheInscription::echec;
    const CheminsEleve c = cheminseleve(dossiergroupe_, n, p);
    if (dossierpris(c.dossierutilisateur, -1))
        return ResultatFicheInscription::endouble;
    // The same folder on disk that is not in the list: a registration whose
    // names could not be read, or a link; it is someone's, never written over.
    const fs::path dossier = systeme(c.dossierutilisateur);
    const bool nouveau = !existe(dossier);
    // An existing entry that is not a plain folder, or a folder that already holds option.ind, is
    // taken; an existing folder without that file, left by an unfinished registration, is reused.
    if (!nouveau && (typesanslien(dossier) != fs::file_type::directory || existe(dossier / "option.ind")))
        return ResultatFicheInscription::endouble;
    creerdossier(c.dossierutilisateur);
    if (!dossierreel(c.dossierutilisateur))
        return ResultatFicheInscription::echec;
    OptionsEleve options = session;
    options.prenom = p;
    options.nom = n;
    options.niveaueleve = niveau;
    options.graphieeleve = graphie;
    const auto erreur = ecrireoptions(c.fichieroptions, options, c.dossierutilisateur, dossierlogiciel_, reessayer);
    // Both an empty result and a non-zero code count as failure; the folder is deleted only when
    // this call created it.
    if (!erreur || *erreur != 0) {
        if (nouveau)
            effacerdossier(c.dossierutilisateur); // nothing of the pupil's is in it yet
        return ResultatFicheInscription::echec;
    }
    // The new entry goes at the end, unsorted; the list is re-sorted only by listergroupe or by a
    // rename in modifier.
    eleves_.push_back({c.dossierutilisateur, cleeleve(n, p)});
    return ResultatFicheInscription::enregistree;
}

OptionsEleve Inscriptions::lireeleve(int index) const
{
    // An index out of range gives default options.
    if (index < 0 || index >= nombreeleves())
        return {};
    return lireoptionsdossier(eleves_[static_cast<std::size_t>(index)].dossier, false);
}

ResultatFicheInscription Inscriptions::modifier(int& index, const OptionsEleve& origine, std::string_view prenom,
                                                std::string_view nom, std::int16_t niveau, std::int16_t graphie,
                                                const FonctionReessaiInscription& reessayer)
{
    if (index < 0 || index >= nombreeleves())
        return ResultatFicheInscription::echec;
    const Texte p = sansblancs(prenom);
    const Texte n = sansblancs(nom);
    if (p.empty() || n.empty())
        return ResultatFicheInscription::echec;
    const Texte ancien = eleves_[static_cast<std::size_t>(index)].dossier;
    if (!dansarbre(dossiereleves_, ancien, 2) || !dossierreel(ancien))
        return ResultatFicheInscription::echec;
    OptionsEleve options = origine;
    // change is set by a new level or letter style, or below by new names; with no change, nothing
    // is written and inchangee is returned.
    bool change = graphie != origine.graphieeleve || niveau != origine.niveaueleve;
    options.niveaueleve = niveau;
    options.graphieeleve = graphie;
    Texte dossier = ancien;
    // Names are compared after trimming blanks from the input, so added spaces alone change
    // nothing.
    const bool nouveauxnoms = p != origine.prenom || n != origine.nom;
    if (nouveauxnoms) {
        change = true;
        const Texte cible = cheminseleve(dossiergroupe_, n, p).dossierutilisateur;
        if (dossierpris(cible, index))
            return ResultatFicheInscription::endouble;
        // When the new names give the same folder path as before, no rename happens and only the
        // names in the file change.
        if (cible != ancien) {
            // Another folder of that name on disk is someone else's.
            if (existe(systeme(cible)))
                return ResultatFicheInscription::endouble;
            if (!dansarbre(dossiereleves_, cible, 2))
                return ResultatFicheInscription::echec;
            std::error_code erreur;
            // The folder is renamed before the file is written, so the new option file is written
            // into the renamed folder.
            fs::rename(systeme(ancien), systeme(cible), erreur);
            if (erreur)
                return ResultatFicheInscription::echec;
            dossier = cible;
        }
        options.prenom = p;
        options.nom = n;
    }
    if (!change)
        return ResultatFicheInscription::inchangee;
    const auto erreur = ecrireoptions(dossier + "option.ind", options, dossier, dossierlogiciel_, reessayer);
    // Only a returned non-zero code is a failure here; the folder is then renamed back, and any
    // error from that rename is ignored.
    if (erreur && *erreur != 0) {
        if (dossier != ancien) {
            // The names could not be written: the folder goes back to the
            // name its option file still gives.
            std::error_code ignore;
            fs::rename(systeme(dossier), systeme(ancien), ignore);
        }
        return ResultatFicheInscription::echec;
    }
    // After a rename the list is re-sorted, and index moves to the entry whose path is the pupil's
    // folder, so the caller's selection follows the pupil.
    if (nouveauxnoms) {
        eleves_[static_cast<std::size_t>(index)] = {dossier, cleeleve(n, p)};
        std::vector<Texte> cles, chemins;
        for (const EleveInscrit& e : eleves_) {
            cles.push_back(e.cle);
            chemins.push_back(e.dossier);
        }
        trierliste(cles, chemins, nombreeleves());
        for (std::size_t i = 0; i < eleves_.size(); ++i) {
            eleves_[i] = {chemins[i], cles[i]};
            if (chemins[i] == dossier)
                index = static_cast<int>(i);
        }
    }
    return ResultatFicheInscription::enregistree;
}

int Inscriptions::appliquergroupe(std::int16_t niveau, std::int16_t graphie,
                                  const FonctionReessaiInscription& reessayer)
{
    int echecs = 0;
    for (const EleveInscrit& eleve : eleves_) {
        // Entries outside the tree, or no longer real folders, count as failures without anything
        // being written.
        if (!dansarbre(dossiereleves_, eleve.dossier, 2) || !dossierreel(eleve.dossier)) {
            ++echecs;
            continue;
        }
        // Each pupil's full options are read and only the level and letter style are changed
        // before writing back; the result counts the pupils not written, 0 when every write
        // succeeded.
        OptionsEleve options = lireoptionsdossier(eleve.dossier, false);
        options.niveaueleve = niveau;
        options.graphieeleve = graphie;
        const auto erreur =
            ecrireoptions(eleve.dossier + "option.ind", options, eleve.dossier, dossierlogiciel_, reessayer);
        if (!erreur || *erreur != 0)
            ++echecs;
    }
    return echecs;
}

bool Inscriptions::supprimereleves(std::vector<int> indexes)
{
    // Sorting and removing duplicates deletes each pupil once: {3, 1, 3} becomes {1, 3}. Indexes
    // refer to the list as it was when the call began.
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    std::vector<bool> supprime(eleves_.size(), false);
    bool reussi = true;
    for (int i : indexes) {
        if (i < 0 || i >= nombreeleves())
            continue;
        const Texte& dossier = eleves_[static_cast<std::size_t>(i)].dossier;
        // The first failure ends the work: with {1, 3}, if deleting 3 fails, 1 still leaves the
        // list, 3 stays in it, and the result is false.
        if (!dansarbre(dossiereleves_, dossier, 2) || effacerdossier(dossier) != 0) {
            reussi = false;
            break;
        }
        supprime[static_cast<std::size_t>(i)] = true;
    }
    // Those deleted leave the list, even when a later one stopped the work:
    // the list never shows a pupil who is no longer there.
    std::vector<EleveInscrit> restants;
    for (std::size_t i = 0; i < eleves_.size(); ++i)
        if (!supprime[i])
            restants.push_back(eleves_[i]);
    eleves_ = std::move(restants);
    return reussi;
}

bool Inscriptions::supprimergroupe()
{
    // Only a path exactly one level inside the tree is ever deleted.
    if (!dansarbre(dossiereleves_, dossiergroupe_, 1))
        return false;
    if (effacerrepertoire(dossiergroupe_) != 0)
        return false;
    // The flag tells of the last pupil folder only: any folder still there
    // is a pupil who could not be deleted.
    std::error_code erreur;
    for (fs::directory_iterator it(systeme(dossiergroupe_), erreur), fin; !erreur && it != fin; it.increment(erreur))
        if (typesanslien(it->path()) == fs::file_type::directory)
            return false;
    // The list is cleared only once no pupil folder remains.
    eleves_.clear();
    std::error_code ignore;
    fs::remove(systeme(dossiergroupe_), ignore); // a file left in it keeps it, silently
    return true;
}

bool Inscriptions::supprimertouslesgroupes()
{
    bool reussi = true;
    // Numbers 0 to 100 inclusive, so the last one builds "tavlin#100".
    for (int numero = 0; numero <= 100; ++numero) {
        const Texte groupe = avecseparateur(dossiereleves_) + "tavlin#" + groupesurdeuxchiffres(numero) + separateur;
        const fs::path chemin = systeme(groupe);
        // A path with nothing at it, or one outside the tree, is skipped and does not count as a
        // failure.
        if (!existe(chemin) || !dansarbre(dossiereleves_, groupe, 1))
            continue;
        if (effacerrepertoire(groupe) != 0)
            reussi = false;
        std::error_code erreur;
        fs::remove(chemin, erreur);
        // A group fails when effacerrepertoire reports an error or anything is left at its path;
        // the loop then goes on to the next group.
        if (existe(chemin))
            reussi = false;
    }
    // The list is cleared even when some group could not be deleted.
    eleves_.clear();
    return reussi;
}

} // namespace tavlin
