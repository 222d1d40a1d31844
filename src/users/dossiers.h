// The pupils' folder tree. Under the users' folder lie the group folders
// "tavlin#00" to "tavlin#99", each holding one folder per pupil, and the
// common folder "tavlin#100/commun" that everyone may read. A pupil's folder
// name is made from the pupil's names so that it holds only capitals, digits,
// one space and one hyphen: whatever a pupil types, nothing else reaches the
// file system from a name.
//
// Paths are held as the program holds them everywhere: Windows-1252 text
// ending with the separator (shell/chemins.h); `cheminsysteme` turns one
// into a file-system path (UTF-8 on disk) at the moment the disk is touched.
#pragma once

#include "commun/chemins.h"
#include "commun/texte.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace tavlin {

// Windows-1252 path text -> file-system path (UTF-8 names on disk).
std::filesystem::path cheminsysteme(std::string_view chemin);

// A group's folder name from the group as typed: "tavlin#" + the last two
// characters of "0" + the text, so "5" and "05" both give "tavlin#05".
Texte nomdossiergroupe(std::string_view groupetape);
// The group folder with its final separator: dossiereleves + "tavlin#NN/".
Texte dossierdugroupe(std::string_view dossiereleves, std::string_view groupetape);
// The common folder: dossiereleves + "tavlin#100/commun/".
Texte dossiercommun(std::string_view dossiereleves);

// The pupil's folder name from the last name and the first name, e.g.
// DUPONT, JEAN -> "DUPONT JEAN-EGB8K". Only the first 24 characters of each
// name count; accents are folded, every character other than a letter or a
// digit is dropped.
Texte nomdossiereleve(std::string_view nom, std::string_view prenom);

// The folders a pupil's identity leads to.
struct CheminsEleve {
    Texte dossierutilisateur; // group folder + folder name + "/"
    Texte fichieroptions;     // ... + "option.ind"
    Texte fichierpropres;     // ... + "propre.ind"
};
CheminsEleve cheminseleve(std::string_view dossiergroupe, std::string_view nom, std::string_view prenom);
// The same three paths for a folder given whole (the common folder).
CheminsEleve cheminsdossier(std::string_view dossierutilisateur);

// Creates every folder along the path; failures (already there, cannot
// create) are silent: a later open or write of a file in it reports them.
void creerdossier(std::string_view chemin);

// True when the path (its final separator aside) is a real folder, not a
// link to one. A group or pupil folder that is a link is never entered: it
// could lead outside the pupils' tree.
bool dossierreel(std::string_view chemin);
// True when the path (its final separator aside) is a symbolic link, to a
// folder or to nothing.
bool estlien(std::string_view chemin);

// Deletes the files directly in the folder, then the folder. Gives the
// file-error flag: 0, or 1 when the folder could not be removed (it still
// holds a sub-folder, or is not a real folder). A symbolic link is never
// followed: a folder path that is a link is removed as a link, and links
// inside the folder are removed as links, their targets untouched.
std::int16_t effacerdossier(std::string_view dossier);

// Deletes every pupil folder of a group folder (effacerdossier on each real
// sub-folder, links removed as links); a group folder that is a link is
// removed as a link. Gives the flag of the last one (0 when there was none).
std::int16_t effacerrepertoire(std::string_view dossiergroupe);

// The most pupils a group may hold.
inline constexpr int elevesmaximum = 40;

// The scan of a group folder made at each identification: every real folder
// directly inside it whose "option.ind" opens counts as one pupil; a folder
// that has no "option.ind" at all is a left-over of an unfinished
// registration and is deleted (its files, then itself; failures ignored).
// A folder whose "option.ind" is there but cannot be opened is kept and not
// counted. Symbolic links are neither counted, followed nor deleted; plain
// files are never touched. The scan stops once more than `elevesmaximum`
// pupils are counted. Gives the count, or -1 when the folder cannot be listed.
int balayergroupe(std::string_view dossiergroupe);

// True when the file opens for reading.
bool fichierlisible(std::string_view fichier);

} // namespace tavlin
