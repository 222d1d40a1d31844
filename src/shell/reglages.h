// The settings file "defaut" in the program folder and its twin "defaut1"
// of the same content: the management settings, two lines of values. Values
// inside a line are separated by a CR, each line ends with CR LF; a text is
// written as it is, a number as " 18 ", " 0 ", "-1 ". Line 1: the pupils'
// folder, the default level, registration closed, import allowed, help on
// the right button, export allowed, default letter style. Line 2: three
// empty texts and three zeros, kept for later use. The pupils' folder is
// written as the system names it (UTF-8, whatever its characters); one that
// is not UTF-8 comes from an earlier version and is read as Windows-1252.
//
// The routines here never show a message: they set erreurfichier (0 success,
// 1 failure) and the caller decides.
#pragma once

#include "commun/texte.h"

namespace tavlin {

struct EtatPartage;

// The file's content for the settings in the state.
Texte textereglages(const EtatPartage& etat);

// liredefaut: reads the file at `chemin` into the seven settings. A read
// that fails part-way keeps the values read before the failure. A number
// that is not one, or out of its range (level 1..18, flags -1 or 0), is a
// failure at that value.
void liredefaut(EtatPartage& etat, const Texte& chemin);
// The same on the file's content already in memory.
void liredefautcontenu(EtatPartage& etat, std::string_view contenu);
// ecriredefaut: writes the seven settings into the file at `chemin`,
// created or replaced whole.
void ecriredefaut(EtatPartage& etat, const Texte& chemin);

// Saving the settings: "defaut", then "defaut1" with the same content, in
// the program folder. erreurfichier is 1 when either could not be written.
void sauverreglages(EtatPartage& etat);

// The settings defaults, without the pupils' folder.
void reglagespardefaut(EtatPartage& etat);

// Loading the settings at start: the defaults, then "defaut", else
// "defaut1" (which then writes "defaut" again), then the pupils' folder gets
// its final separator and a floppy-drive value ("A:" or "B:", compared with
// its case) is cut to the drive's root. Gives true when no pupils' folder
// was ever chosen: the first-run path.
bool chargerreglages(EtatPartage& etat);

// The folder rule of the last step alone (for a non-empty folder).
Texte reglerdossiereleves(Texte dossier);

} // namespace tavlin
