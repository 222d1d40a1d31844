// The registration manager's work on the pupils' tree, without a display:
// which groups exist, the pupils of one group, registering a pupil, changing
// one pupil's names, level and letter style (renaming the folder), applying
// a level and a letter style to a whole group, and the three deletions.
//
// Every folder it deletes, renames or writes into is first checked to lie
// inside the users' folder, in the place a group or a pupil folder has
// there; symbolic links are never followed (a link standing for a pupil or
// a group is removed as a link, never listed, never written through).
#pragma once

#include "commun/texte.h"
#include "users/options.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace tavlin {

// The most entries the pupil list takes from a group folder.
inline constexpr int elevesliste = 51;

// One pupil of the list: the folder (with its final separator) and the key
// shown, last name + " " + first name.
struct EleveInscrit {
    Texte dossier;
    Texte cle;
};

// The groups 0 to 99 whose folder is a real folder of the users' folder, in
// increasing order.
std::vector<int> groupescrees(std::string_view dossiereleves);

// True when `dossier` is, once its final separator is put aside, the folder
// of a group ("tavlin#00" to "tavlin#100") directly in the users' folder
// (profondeur 1), or a folder directly inside such a group folder that is
// itself a real folder, not a link (profondeur 2). Only names are looked at
// besides the group folder; "." and ".." never pass.
bool dansarbre(std::string_view dossiereleves, std::string_view dossier, int profondeur);

// What choosing a group gave.
enum class OuvertureGroupe {
    ouvert,     // listed (perhaps no pupil in mode 0)
    illisible,  // the folder cannot be listed (modes 1, 2, 4): "Écrire le numéro..."
    vide,       // no pupil (modes 1, 2, 4): the group is to be removed
    plein,      // mode 0 with 40 pupils or more
    inaccessible, // mode 0: the group folder cannot be made or is a link
};

// What saving a registration card gave.
enum class ResultatFicheInscription {
    enregistree, // written
    endouble,    // another pupil of the group has the same folder
    echec,       // the option file could not be written (Cancel) or the
                 // folder could not be made or renamed: nothing changed
    inchangee,   // mode 1: nothing differed, nothing written
};

// Asked when an option file cannot be written: Retry (true) or Cancel.
using FonctionReessaiInscription = std::function<bool()>;

class Inscriptions {
public:
    // The users' folder and the program folder (for "propre.ecr").
    Inscriptions(Texte dossiereleves, Texte dossierlogiciel);

    // Choosing a group from the group field as typed (trimmed digits). Modes:
    // 0 register, 1 change one, 2 delete, 4 whole group. Modes 0 and 4 create
    // the group folder. The pupils are listed (names-only reading), at most
    // `elevesliste`; folders whose names cannot be read are left out. In
    // modes 1 and 2 the list is sorted by its keys (byte order).
    OuvertureGroupe ouvrirgroupe(std::string_view groupetape, int mode);
    // Removes an empty group: the left-overs of unfinished registrations (real
    // folders without "option.ind") and then the group folder if nothing
    // else is in it. A folder whose option file is there but unreadable, a
    // link, a file: all kept, and the group with them.
    void retirergroupevide();

    int numerogroupe() const { return numerogroupe_; }
    const Texte& dossiergroupe() const { return dossiergroupe_; }
    const std::vector<EleveInscrit>& eleves() const { return eleves_; }
    int nombreeleves() const { return static_cast<int>(eleves_.size()); }

    // Mode 0: registers a new pupil with these names (trimmed), level and
    // letter style (-1 school "a", 0 plain); `session` gives the picture and
    // small-letter choices and the import and export folders written with
    // them. The new pupil joins the list at its end.
    ResultatFicheInscription inscrire(std::string_view prenom, std::string_view nom, std::int16_t niveau,
                                      std::int16_t graphie, const OptionsEleve& session,
                                      const FonctionReessaiInscription& reessayer);

    // Mode 1: reads every option of the pupil at `index` of the list (names
    // of the pupil list kept when the file says nothing better).
    OptionsEleve lireeleve(int index) const;
    // Mode 1: saves the card of the pupil at `index` whose options were
    // `origine` (as read by lireeleve). New names that lead to another
    // folder rename the pupil's folder (its texts go with it) and the list is
    // sorted again; `index` then gives the pupil's new place.
    ResultatFicheInscription modifier(int& index, const OptionsEleve& origine, std::string_view prenom,
                                      std::string_view nom, std::int16_t niveau, std::int16_t graphie,
                                      const FonctionReessaiInscription& reessayer);

    // Mode 4: writes the level and the letter style into every listed
    // pupil's option file, every other option kept. Gives the number of
    // files that could not be written.
    int appliquergroupe(std::int16_t niveau, std::int16_t graphie, const FonctionReessaiInscription& reessayer);

    // Mode 2: deletes the pupils at these indexes of the list (folders and
    // texts), in list order, stopping at the first failure. The deleted ones
    // leave the list. False when one could not be deleted.
    bool supprimereleves(std::vector<int> indexes);
    // Mode 2: deletes every pupil of the group, then the group folder. The
    // list is emptied when every pupil went. False on a failure.
    bool supprimergroupe();
    // Every group 0 to 99 and the common folder's parent "tavlin#100": the
    // pupil folders, then the group folder; a failure moves on to the next.
    // False when some folder stayed.
    bool supprimertouslesgroupes();

    // Forgets the chosen group.
    void fermergroupe();

private:
    bool listergroupe(int mode);
    bool dossierpris(const Texte& dossier, int sauf) const;

    Texte dossiereleves_;
    Texte dossierlogiciel_;
    int numerogroupe_ = 0;
    Texte dossiergroupe_;
    std::vector<EleveInscrit> eleves_;
};

} // namespace tavlin
