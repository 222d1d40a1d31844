// The hooks through which the main window and the start-up open the screens
// of the other parts of the program. Each hook is defined in the owning
// part's qt folder, in a file of its own that only that part edits:
//
//   src/users/qt/crochets_users.cpp       identification, settings screen,
//                                         password prompt, management
//                                         screens, the user's options
//   src/sheet/qt/crochets_sheet.cpp       the writing sheet and its menu actions
//   src/sheet/qt/crochets_textes.cpp      texts on disk: new, import, export,
//                                         the question that saves a text
//   src/help/qt/crochets_help.cpp         the shared dialog `messages`
//   src/editors/qt/crochets_editors.cpp   rule statements, proper names,
//                                         rule ages, guide pages
//
// Until a part is built its hooks do nothing harmful: a screen that does not
// exist yet says so in a message, and an action on a screen that is not
// there does nothing.
//
// Every screen reaches the shared state through the main window it is given:
// `mdi.etat()`. Screens set their objectName to their form's name
// ("Feuille1", "feuille4", "messages", "parametre", "motpasse", "motpasrep",
// "nompropre", "inscription", "grammaire", "niveau", "document") so that the
// main window can find and unload them (MDI1::ecran, MDI1::decharger).
#pragma once

#include <cstdint>

namespace tavlin {

class MDI1;

// --- Users, access and settings (src/users/qt/crochets_users.cpp).
// Loads and shows the identification screen `Feuille1` inside the main
// window; it applies its menus itself (MDI1::appliquermenus).
void ouvriridentification(MDI1& mdi);
// Loads the management settings screen `parametre` (first run: the state's
// menudemande is -99).
void ouvrirparametre(MDI1& mdi);
// Loads the password prompt `motpasrep` and gives its field the focus; it
// calls ouvrirgestion once answered.
void demandermotpasse(MDI1& mdi);
// Checks the access and opens the management screen that `menudemande`
// names (index of the Gestionnaire item, 99 for the guide).
void ouvrirgestion(MDI1& mdi, std::int16_t menudemande, std::int16_t index);
// Saves the current user's options into the state's fichieroptions.
void ecrireoptions(MDI1& mdi);

// --- Writing sheet (src/sheet/qt/crochets_sheet.cpp).
// Loads the writing sheet `feuille4` for the identified user.
void ouvrirfeuille4(MDI1& mdi);
// Edition menu item `index` on the sheet: copy and paste (0, 1, 3, 4, 6).
void copier_coller(MDI1& mdi, std::int16_t index);
// The sheet's tool-button handler called from a menu (button code 3: no
// press effect drawn): 4 proper names, 5 letter size, 6 pictures.
void boutonoutil(MDI1& mdi, std::int16_t outil);
// Hides the sheet's progress panel `Picture2`.
void cacherprogression(MDI1& mdi);
// Enables or disables the sheet (disabled while `messages` is up).
void activerfeuille4(MDI1& mdi, bool actif);

// --- Texts on disk (src/sheet/qt/crochets_textes.cpp).
void nouveautexte(MDI1& mdi);
void importer(MDI1& mdi);
void exporter(MDI1& mdi);
// Asks "Désires-tu enregistrer le texte que tu viens de modifier?" when the
// text changed, and saves it if so.
void sauvetexte(MDI1& mdi);

// --- Help for the writer (src/help/qt/crochets_help.cpp).
// Loads the shared dialog `messages` in the state's modemessages with its
// parametremessages.
void ouvrirmessages(MDI1& mdi);

// --- Content editors (src/editors/qt/crochets_editors.cpp).
void ouvrirgrammaire(MDI1& mdi);  // rule statements
void ouvrirniveau(MDI1& mdi);     // rule ages
void ouvrirnompropre(MDI1& mdi);  // proper-name lists (the state's chemintravail)
void ouvrirdocument(MDI1& mdi);   // guide pages

} // namespace tavlin
