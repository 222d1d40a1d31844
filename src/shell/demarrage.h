// The start-up: where the program folder is, which data files are checked
// and loaded in which order, what is said when one is missing, and how long
// the splash picture stays. The start-up form `depart` is a thin shell over
// these routines.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "commun/texte.h"

namespace tavlin {

struct EtatPartage;

// --- The program folder.
// The data files whose presence makes a folder the program folder.
extern const char* const fichiersdonnees[6];
// True when the folder holds at least one of the data files.
bool afichiersdonnees(const std::filesystem::path& dossier);
// The user's data folder: $XDG_DATA_HOME/tavlin, else ~/.local/share/tavlin
// ("" when neither variable is set).
std::filesystem::path dossierdonneesutilisateur();
// The folders that hold the shipped read-only copy of the data files, in the
// order they are tried: $TAVLIN_DONNEES_SOURCE, then the installed copy
// beside the program (`share/tavlin` next to the folder `dossierprogramme`
// that holds the executable, "bin/"), then the folder the program was built
// from.
std::vector<std::filesystem::path> sourcesdonnees(const std::filesystem::path& dossierprogramme = {});
// Copies into `dossier` every shipped file of `source` that is not there yet
// (files already there are kept: teachers edit some of them), and replaces
// the lexicon's files (mots.dic, donnee.dic, dic.dic, dessins.tab) that
// differ from the shipped ones, so that an upgrade brings its lexicon. Gives
// the number of files copied, -1 when the folder cannot be made.
int remplirdossier(const std::filesystem::path& dossier, const std::filesystem::path& source);
// The program folder: `courant` when it holds the data files; otherwise the
// user's data folder, made and filled from the first source that has the
// files. When that cannot be done, `courant` (the start-up then says which
// file is missing). Given with its final separator.
Texte trouverdossierlogiciel(const std::filesystem::path& courant,
                             const std::filesystem::path& donneesutilisateur,
                             const std::vector<std::filesystem::path>& sources);

// --- What the start-up loads. The loaders give false on a failure. Tests
// may pass their own; chargeurspardefaut() loads into the Lexique held by
// EtatPartage::lexique (made at the first load).
struct ChargeursDemarrage {
    // niveaux.ecr: the rule ages; a missing or wrong file gives the built-in
    // default, never an error.
    std::function<void(EtatPartage&, const Texte& chemin)> lireages;
    // dic.dic: three records of 210 characters (false when damaged).
    std::function<bool(EtatPartage&, const Texte& chemin)> liredic;
    // The three picture banks.
    std::function<bool(EtatPartage&)> chargerdessins;
    // mots.dic read whole into the lexicon.
    std::function<bool(EtatPartage&, const Texte& chemin)> lirelexique;
    // donnee.dic read whole and cut into its tables (false when damaged).
    std::function<bool(EtatPartage&, const Texte& chemin)> liredonnees;
    // Once both are read: mots.dic agrees with donnee.dic's tables (false
    // names mots.dic as damaged).
    std::function<bool(EtatPartage&)> verifierlexique;
};
ChargeursDemarrage chargeurspardefaut();

// A step's outcome: on failure, the path to show in the message.
struct ResultatChargement {
    bool reussi = true;
    Texte chemin;
};

// The start-up form's Load, from the program folder on (dossierlogiciel is
// set): the password file's name, the rule ages, the proof that
// messages.ecr and règles.txt exist, dic.dic, the password file.
ResultatChargement chargementdepart(EtatPartage& etat, const ChargeursDemarrage& chargeurs);
// The first tick: the picture banks, mots.dic, donnee.dic.
ResultatChargement chargementdonnees(EtatPartage& etat, const ChargeursDemarrage& chargeurs);

// "Le fichier «" + chemin + "» est absent ou défectueux."
Texte messagefichierabsent(const Texte& chemin);

// The splash wait in milliseconds: 5500 minus the time spent loading, at
// most 4000; 50 when that comes under 2. Clocks in seconds since midnight,
// so a start just before midnight gives a negative time and the cap.
int attentesplash(double heuredepart, double maintenant);
// The local clock in seconds since midnight.
double secondesdepuisminuit();

// The first-run path: menudemande -99 and the pupils' folder proposed by
// the settings screen (the current folder).
void preparerpremierdemarrage(EtatPartage& etat, const Texte& dossiercourant);
// The first-run message, CR LF between its lines.
Texte messagepremierdemarrage();

} // namespace tavlin
