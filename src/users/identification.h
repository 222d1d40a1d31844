// The pupils' folders and option files seen from the shared state: the
// routines the identification screen, the registration manager and the exit
// paths call, and the whole work of accepting an identification card, kept
// here so that it is checked without a display.
#pragma once

#include "shell/etat_partage.h"
#include "users/options.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace tavlin {

// Asked when an option file cannot be written: true to try again (Retry),
// false to give up (Cancel). An empty function gives up at once.
using FonctionReessai = std::function<bool()>;

// Sets dossierutilisateur, fichieroptions and fichierpropres from nom,
// prenom and dossiergroupe.
void nomdossiereleve(EtatPartage& etat);

// The options of the state as an option file holds them, and back.
OptionsEleve optionsdeletat(const EtatPartage& etat);
void mettreoptions(EtatPartage& etat, const OptionsEleve& options);

// Reads the folder's option file into the state, then the proper names of
// fichierpropres into the checker's lexicon. Sets and gives erreurfichier:
// 0 read, 1 unknown (nothing opened), 2 damaged.
std::int16_t lireoptions(EtatPartage& etat, std::string_view dossier, std::int16_t nomsseulement);

// Writes the state's options into the file (nothing when the path, prenom
// or nom is empty: erreurfichier is then left as it was) and makes sure the
// user's "propre.ind" exists. Sets erreurfichier: 0, or 1 after Cancel.
void ecrireoptions(EtatPartage& etat, std::string_view fichieroptions, const FonctionReessai& reessayer);

// What accepting the identification card led to.
enum class ResultatFiche {
    eleveconnu,    // options read: the writing sheet can open
    fichierabime,  // "Le fichier de cet utilisateur est abîmé."
    eleveinconnu,  // nobody of that name in the group: the unknown-pupil frame
    groupeplein,   // the group already holds 40 pupils
    sansdossier,   // the program has no users' folder (never set up)
    disqueinaccessible, // the group folder cannot be created: "Impossible
                        // d'écrire sur le disque.", Retry or Cancel
    groupelien,    // the group's folder is a symbolic link: never entered,
                   // left as it is (textedossierlien)
    elevelien,     // the same for the pupil's folder
};

// Accepting a complete card (the fields already checked, the state already
// reset): takes the names and the group, creates the group folder, sweeps
// it of unfinished registrations while counting its pupils, creates the
// pupil's folder (unless registration is closed) and reads the options.
ResultatFiche accepterfiche(EtatPartage& etat, std::string_view groupetape, std::string_view prenomtape,
                            std::string_view nomtape);

// Registers the unknown pupil of the card at the level chosen: creates the
// folder, writes the option file with the level, the default letter style
// and the session's small-letter and picture choices, and reads it back.
// Gives erreurfichier of the reading (0 when the pupil may write).
std::int16_t inscrireeleve(EtatPartage& etat, std::int16_t niveau, const FonctionReessai& reessayer);

// Prepares the common folder, which everyone may read: its folder and option
// file (created on first use with the names "Dossier commun"), always at the
// default level and letter style. False when the program has no users'
// folder.
bool preparerdossiercommun(EtatPartage& etat, const FonctionReessai& reessayer);

} // namespace tavlin
