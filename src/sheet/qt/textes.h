// The writing sheet's texts on disk, screen side: starting a new text,
// opening, saving, importing and exporting, and the question that protects a
// changed text. The file layouts themselves are in sheet/fichierstexte.h.
#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "commun/texte.h"

class QWidget;

namespace tavlin {

class MDI1;
class Messages;

// What the text routines ask of the writing sheet. The sheet gives it when
// it loads (`definirfeuilletextes`) and takes it back when it goes; tests
// give their own.
class FeuilleTextes {
public:
    virtual ~FeuilleTextes() = default;
    // The sheet's form (parent of the file dialogs and message boxes).
    virtual QWidget* fenetre() = 0;
    // Lines 1..1700 and their marks (element 0 is not a line).
    virtual std::vector<Texte>& lignes() = 0;
    virtual std::vector<Texte>& marqueslignes() = 0;
    // Wraps a text whose paragraphs end with CR LF, with its marks, from
    // line `d` (with insertion: pushing the following lines down); gives the
    // last line written.
    virtual std::int16_t partition(std::int16_t d, Texte texte, Texte marques, bool insertion) = 0;
    // The checking pass over lines `debut` to `fin`.
    virtual void verifier(std::int16_t debut, std::int16_t fin) = 0;
    // A new text: the layout applied, every line and mark emptied, the check
    // request cleared, the boxes emptied and shown, every underline redrawn.
    virtual void vider() = 0;
    // After the text changed as a whole: the boxes refilled from line
    // `premiereligne` (1 when `depuisdebut`), redrawn, the last line and the
    // scroll bar set again.
    virtual void reafficher(bool depuisdebut) = 0;
    // The line of the caret, the box that holds it.
    virtual std::int16_t lignecourante() = 0;
    virtual std::int16_t boitecourante() = 0;
    // The caret put in line box `boite` at `position` (where it was when
    // `position` is negative); the box takes the focus.
    virtual void placercurseur(std::int16_t boite, std::int16_t position) = 0;
    virtual void activer(bool actif) = 0;
    // Every underline drawn again.
    virtual void rafraichir() = 0;
    // The box's text is empty.
    virtual bool boitevide(std::int16_t boite) = 0;
    // The hint line under the tool buttons emptied (a panel covers what it
    // points at).
    virtual void effacerindication() = 0;
};

// The sheet the text routines work on, or nullptr when none is loaded: the
// writing sheet gives itself when it loads and takes itself back when it goes.
void definirfeuilletextes(FeuilleTextes* feuille);
FeuilleTextes* feuilletextes();
// The same, for the routines of a main window.
FeuilleTextes* feuilletextes(MDI1& mdi);

// Closes a panel of the shared dialog that stands over the sheet: the sheet
// enabled and redrawn, the caret back in its box. Nothing when the dialog is
// already closed.
void fermerpanneausurfeuille(Messages& cadre);

// The system's file dialogs behind import and export; tests replace them.
// Each gives the chosen path, or "" when cancelled.
using ChoixFichier = std::function<QString(QWidget* parent, const QString& dossier, const QString& nom)>;
void remplacerchoixouverture(ChoixFichier choix);
void remplacerchoixenregistrement(ChoixFichier choix);

// `nouveautexte`: asks about a changed text, then an empty sheet.
void nouveautexte(MDI1& mdi);
// `ouvrirtexte`: opens the state's `dossierutilisateur` + `nomtexte` (the
// name as the file list shows it). False when the text could not be read
// (the sheet keeps its text).
bool ouvrirtexte(MDI1& mdi);
// `enregistretexte`: saves `nomtexte` in the pupil's folder with its marks
// (never anywhere else: without a pupil's folder nothing is written). Says
// "Impossible d'enregistrer le texte." when the text could not be written,
// and offers to try again. Gives whether the text is on disk.
bool enregistretexte(MDI1& mdi);
// The same for an export: the text alone, without marks, to `chemin` cut
// before the first "." of its file name and ending in ".txt".
bool enregistretexte(MDI1& mdi, const std::filesystem::path& chemin);
// The main window's `sauvetexte`: on the sheet, a changed text brings the
// question "Désires-tu enregistrer le texte que tu viens de modifier?"; Yes
// saves it (an unnamed text takes the name its first line proposes).
void sauvetexte(MDI1& mdi);
// The shared dialog's `sauvetexte`: the notice "J'enregistre le texte." on
// the dialog (opened for it when none is up), then the save of `nomtexte`.
bool sauvetexteavecavis(MDI1& mdi);
// `Importer` and `exporter` (Fichier menu).
void importer(MDI1& mdi);
void exporter(MDI1& mdi);

// The main window's caption for the state's text.
void legendetexte(MDI1& mdi);

// The name proposed for an unnamed text, made unique in the pupil's folder
// so that it never takes the place of another text.
Texte nomfichierlibre(MDI1& mdi);

} // namespace tavlin
