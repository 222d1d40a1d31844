// The shared state of the program: everything that more than one screen
// needs, under the names every screen uses.
//
// Ownership and access: the program's main() owns exactly one EtatPartage
// for the whole run and hands it by reference to the start-up form `depart`
// and to the main window `MDI1`. Screens reach it through the main window
// (`MDI1::etat()`), which every screen receives as `MDI1&`; core
// routines take it as an `EtatPartage&` parameter. There is no global copy:
// tests build their own EtatPartage.
//
// Conventions: counts, indexes, codes and levels are std::int16_t; a flag is
// an int16 holding -1 (true) or 0 (false). Every text, paths included, is a
// Texte of Windows-1252 bytes; paths are turned into UTF-8 file names only
// when a file is opened (see chemins.h). Paths of folders end with the
// platform separator.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/motpasse.h"
#include "commun/texte.h"

namespace tavlin {

// The checker's dictionaries and tables (mots.dic, donnee.dic, dic.dic, the
// rule ages of niveaux.ecr, the index, the short words, the proper names...)
// live in the checker's own object, built by the lexicon loader.
class Lexique;

struct EtatPartage {
    // --- Display and scaling (set once at start).
    float facteurecran = 1.0f;   // scale of every form, within [1, 3.2]
    float facteurpixel = 1.0f;   // 15 / twips per pixel, at least 1
    float facteurpolice = 1.0f;  // facteurecran * facteurpixel
    std::int16_t largeurecran = 0;  // screen size in pixels at start; set back at exit
    std::int16_t hauteurecran = 0;
    std::int16_t resolutionchangee = 0;  // flag: display switched to 640 x 480
    std::int32_t largeurecrantwips = 0;  // taken when the writing sheet loads
    std::int32_t largeurfeuille = 0;
    // Twips per pixel of the real screen (15 at 96 dots per inch); design
    // twips become pixels as twips * facteurecran / twipsparpixel (echelle.h).
    std::int16_t twipsparpixel = 15;

    // --- Program folder and files.
    Texte dossierlogiciel;  // the program folder, ending with the separator
    Texte fichiermotpasse;  // dossierlogiciel + "motpasse"
    Texte fichierdefaut;    // settings file being read or written; scratch otherwise

    // --- Management settings (the settings file "defaut").
    Texte dossiereleves;                    // "" = never set up
    std::int16_t niveaudefaut = 18;
    std::int16_t inscriptionfermee = 0;
    std::int16_t importpermis = -1;
    std::int16_t aideboutondroit = -1;
    std::int16_t exportpermis = -1;
    std::int16_t graphiedefaut = 0;

    // --- Access.
    Texte droitsmenus = Texte(15, '0');
    Texte motpasseenseignant;
    Texte motpassegestionnaire;
    CleBrouillage clebrouillage; // the passwords' scramble key (motpasse.cle)
    std::int16_t niveauacces = 0;
    std::int16_t niveaurequis = 0;
    std::int16_t menudemande = 0;

    // --- Current user and session.
    Texte prenom;
    Texte nom;
    std::int16_t numerogroupe = 0;
    Texte dossiergroupe;
    Texte dossierutilisateur;
    Texte fichieroptions;
    Texte fichierpropres;
    std::int16_t niveaueleve = 18;
    std::int16_t graphieeleve = 0;
    std::int16_t petitscaracteres = 0;
    std::int16_t dessinsvisibles = 0;
    Texte dossierimport;
    Texte dossierexport;
    Texte policeecriture;  // the font family really used for writing
    std::int16_t sessionouverte = 0;
    std::int16_t ecrancourant = 0;  // 1 identification, 4 writing sheet, 40 registration, 0 others

    // --- Writing sheet. The text itself and its line and caret indexes
    // (lignes, premiereligne, lignecourante, boitecourante, lignesparpage)
    // belong to the writing sheet's text model (src/sheet/), which lives as
    // long as the sheet; they are deliberately not here.
    Texte nomtexte;                     // file name of the current text, "" if never saved
    Texte originalpartiel;              // the saved name of the file whose beginning alone the
                                        // sheet holds (too long for it), "" otherwise: never saved over
    std::int16_t textemodifie = 0;
    Texte numeropage;
    std::int16_t redessinencours = 0;

    // --- Where the caret goes back on the writing sheet when the shared
    // dialog `messages` closes over it: the line box (1..16) and the caret
    // position in it. The dialog's mode and arguments are given when it is
    // opened (shell/qt/ecrans.h), not kept here.
    std::int16_t boiteretour = 0;
    std::int16_t positionretour = 0;

    // --- Checker data, loaded once at start and kept to the end. The
    // analysis state of a sentence belongs to the writing sheet.
    std::shared_ptr<Lexique> lexique;

    // --- Titles.
    Texte titremessage = "Message";

    // --- Scratch.
    std::int16_t erreurfichier = 0;  // 0 success, 1 failure, 2 damaged option file
    std::vector<Texte> listetravail;
    Texte caracteretravail;
};

} // namespace tavlin
