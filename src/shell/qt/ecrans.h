// The table of screens: how the parts of the program meet. The main window
// owns one `Ecrans`; at start each part installs the screens and actions it
// provides (`installerusers`, `installersheet`, `installerhelp`,
// `installereditors`, each declared in its part's qt folder and called from
// main.cpp). A part opens another part's screen only through this table, so
// that no part needs another's headers and a test can put a stand-in in any
// entry.
//
// An entry that nobody installed says, in a message, that its screen is not
// available in this version; an action on a screen that is not there (the
// sheet's tool buttons, the clipboard, saving the options) does nothing.
//
// Every screen reaches the shared state through the main window it is given
// (`mdi.etat()`) and sets its objectName to its form's name ("Feuille1",
// "feuille4", "messages", "parametre", "motpasse", "motpasrep", "nompropre",
// "inscription", "grammaire", "niveau", "document") so that the main window
// can find and unload it (MDI1::ecran, MDI1::decharger).
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "commun/texte.h"
#include "help/demandeaide.h"
#include "shell/qt/ecrannonconstruit.h"

namespace tavlin {

class MDI1;
class Messages;
class PanneauMessages;

// What the shared dialog `messages` shows. The values are those the text
// model gives for a help click or a report (sheet/texte_feuille.h).
enum class ModeMessages : std::int16_t {
    avis = 0,            // no panel: the save notice, drawn by whoever saves
    rapport = 1,         // the statement of a record the editor reports (74 text full, 83 sentence too long)
    niveaux = 2,         // the table of grammar levels beside a level field
    fichiers = 3,        // the file panel: open, save, delete a text, or back to it
    nouveauoucompte = 4, // a new text or the word count
    impression = 7,      // printing
    dictionnaire = 8,    // a word in no dictionary: the dictionary search
    silencieux = 9,      // a help click on no mark: the caret moves there, nothing shown
    regle = 10,          // the statement of the rule a clicked word breaks
    actionfichier = 14,  // one action of the file panel at once, from the Fichier menu
    comptage = 15,       // the word count at once
};

// The actions of the file panel, in the order of its picture buttons.
enum class ActionFichier : std::int16_t { ouvrir = 0, enregistrer = 1, supprimer = 2, retour = 3 };

// What the shared dialog is opened with besides its mode.
struct ParametresMessages {
    ActionFichier action = ActionFichier::ouvrir; // mode actionfichier
    DemandeAide aide;                             // the help modes
};

// Builds a panel of the shared dialog inside its frame.
using FabriquePanneau =
    std::function<std::unique_ptr<PanneauMessages>(Messages& cadre, ModeMessages mode, const ParametresMessages&)>;

// One entry of the table: a screen or an action with its arguments. Calling
// an entry that is not installed shows the "not yet available" message
// under the entry's name, or does nothing for an entry without a name.
template <typename... Arguments>
class Entree {
public:
    using Fonction = std::function<void(MDI1&, Arguments...)>;

    explicit Entree(const char* nom = nullptr) : nom_(nom) {}
    Entree& operator=(Fonction fonction)
    {
        fonction_ = std::move(fonction);
        return *this;
    }
    bool installee() const { return static_cast<bool>(fonction_); }
    void operator()(MDI1& mdi, Arguments... arguments) const
    {
        if (fonction_)
            fonction_(mdi, arguments...);
        else if (nom_ != nullptr)
            ecrannonconstruit(mdi, QString::fromUtf8(nom_));
    }

private:
    const char* nom_;
    Fonction fonction_;
};

struct Ecrans {
    // --- Users, access and settings (src/users/qt).
    // The identification screen `Feuille1` in the main window; it applies
    // its menus itself.
    Entree<> identification{"Identification"};
    // The management settings screen `parametre` (first run).
    Entree<> parametre{"Paramètres de gestion"};
    // The password prompt `motpasrep`; once answered it opens the
    // management screen of the state's `menudemande`.
    Entree<> motpasse{"Mot de passe"};
    // The management screen of a Gestionnaire item: `menudemande` (99 for
    // the guide) and the item's index.
    Entree<std::int16_t, std::int16_t> gestion{"Gestionnaire"};
    // Saves the current user's options into the state's `fichieroptions`.
    Entree<> ecrireoptions;

    // --- Writing sheet (src/sheet/qt).
    // The writing sheet `feuille4` for the identified user.
    Entree<> feuille{"Feuille d'écriture"};
    // Edition item on the sheet: cut and copy a paragraph or the whole text,
    // paste (the item's index: 0, 1, 3, 4, 6).
    Entree<std::int16_t> copiercoller;
    // A tool button of the sheet used from a menu: 4 proper names, 5 letter
    // size, 6 pictures.
    Entree<std::int16_t> outil;
    // Hides the sheet's progress panel.
    Entree<> cacherprogression;
    // Enables or disables the sheet (disabled while the shared dialog is up).
    Entree<bool> activerfeuille;
    // The shared dialog closed over the sheet: the sheet enabled, redrawn,
    // the caret back where the state's boiteretour and positionretour say.
    Entree<> rendrefeuille;
    // The dictionary's choice: the word `ancien` at line, column (1-based)
    // and length is replaced by `nouveau` (keeping its capital) and its
    // sentence checked again; nothing when the word is no longer there.
    Entree<std::int16_t, std::int16_t, std::int16_t, const Texte&, const Texte&> remplacermot;

    // --- Texts on disk (src/sheet/qt).
    Entree<> nouveautexte{"Nouveau texte"};
    Entree<> importer{"Importer un texte"};
    Entree<> exporter{"Exporter ce texte"};
    // Asks "Désires-tu enregistrer le texte que tu viens de modifier?" when
    // the text on the sheet changed, and saves it if so.
    Entree<> sauvetexte;

    // --- The shared dialog `messages`.
    // Opens it in a mode; the main window installs its own frame, which
    // takes the mode's panel from `panneaux`.
    Entree<ModeMessages, const ParametresMessages&> messages{"Messages"};
    // The panel of each mode, installed by the part that provides it: the
    // help (src/help/qt), the file, print and word-count panels
    // (src/sheet/qt). A mode without a panel gives the sheet back at once.
    std::map<ModeMessages, FabriquePanneau> panneaux;

    // --- Content editors (src/editors/qt).
    Entree<> grammaire{"Énoncé des règles"};
    Entree<> niveau{"Niveau des règles"};
    // The proper-name lists of a file: the pupil's own list, or "" for the
    // manager's master lists.
    Entree<const Texte&> nompropre{"Noms propres"};
    Entree<> document{"Guide"};
};

} // namespace tavlin
