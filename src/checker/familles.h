// The hand-over points between the word examination (`examinermot`,
// `examinerspecial`) and the rule families. Each family lives in its own
// file and fills only the functions declared for it here:
//
//   sujetverbe.cpp     verb block: subject and verb agreement, imperatives,
//                      infinitives, "si" + conditional (rules 2, 3, 12, 21,
//                      53, 80, 81, 90); also sujetsjoints, noyaunominal
//   participes.cpp     past participles and the attribute test (rules 3, 8,
//                      9, 10, 25, 26, 85, 86, 88)
//   groupenominal.cpp  noun group: determiner, noun and adjective agreement
//                      (rules 5, 6, 7, 11, 22, 23, 24, 26, 27, 28, 62, 68,
//                      76, 87)
//   homophones.cpp     examinerspecial's frame and the homophones, codes
//                      code::a to code::quelles (rules 16, 18, 19, 29, 30,
//                      31, 34, 37, 38, 39, 44, 45, 46, 47, 71, 76, 93, 94,
//                      95, 103)
//   motsparticuliers.cpp   codes les, la to elideont, ces to cest and leurs to
//                      notre (code::): contractions, relatives, leur/leurs
//                      and the other special words
//
// The contract of a block (every function returning an int here):
// - On entry the context of the current word (`motcourant`) is loaded
//   (chargermot) and `numeroregle` is 0, unless the block is entered again
//   after a report (entries 2 to 5 and 9).
// - It returns an outcome: issue::accepte (1) the word is accepted;
//   issue::rejete (2) the reading under trial is rejected, `numeroregle` may
//   hold the rule (the next reading is then tried); issue::signale (3) the
//   rule in `numeroregle` is reported on the current word (0: readings are
//   only settled). Any other value is handed to the checking pass as the
//   `reprise` of `examinermot` (e.g. the code of a special word, see
//   estspecial, to go to examinerspecial).
// - A block may read and write every per-word table and the sentence state
//   of `Analyse` (personneverbe, accordsujet, ...), and keep its own
//   sentence state in a struct of its own in `Analyse` (a.etatverbe,
//   a.etatgroupenominal; see analyse.h), cleared at each sentence.
// - A look outside the per-word tables throws HorsTable: the frame catches
//   it and ends the word's examination the way a failure ends it (accepted;
//   for a special word, the report outcome with the rule found so far).
//   Blocks need not catch it themselves.
// - examinerspecial's blocks return its outcomes (issuespecial::...).
// - Helpers at hand: chargermot, chercherverbe, analysermots (analyse.h),
//   a.offre(i, x), a.motmin(i), a.inserermot(i) (to split a contracted
//   word), a.ligne(k) and a.marques(k) (the text and its marks), and
//   a.dico->modele(n), a.dico->textecode(k) (inflection models and code
//   texts of the lexicon).
// - Tests: tests/checker/correction_essai.h gives a small vocabulary
//   (DictionnairesEssai) and a sheet (Feuille) to run sentences through the
//   whole pass without the data files; a family's tests go in
//   tests/checker/<family>_test.cpp.
#pragma once

#include "checker/analyse.h"
#include "checker/codes.h"

namespace tavlin {

// ---- examinermot.cpp -------------------------------------------------------
// The noun group that ends at word `fin` says where or when rather than who
// (after a preposition, or a noun of time): a word after it that could
// repeat the subject does not (rule 76).
bool groupecomplement(Analyse& a, int fin);
// A preposition written as an invariable word ("sans", "dans", "pour"):
// the words after it head a complement of their own.
bool estpreposition(const Texte& m);
// Word i is written with a capital (in Windows-1252).
bool ecritavecmajuscule(Analyse& a, int i);
// The last character before word i on its line that is not a blank (a
// dash, a bracket, a comma...), 0 when none.
unsigned char signeavant(Analyse& a, int i);
// The first character after word i on its line that is not a blank ("?"
// after the last word of a question), 0 when none.
unsigned char signeapres(Analyse& a, int i);
// "si" at word `si` asks a question after a verb of asking, knowing or
// seeing ("voir s'il viendrait", "je ne sais pas si"): a conditional may
// follow it.
bool questionindirecte(Analyse& a, int si);
// Word i begins with a capital (the accented capitals included).
bool commenceparcapitale(Analyse& a, int i);
// Word i is written as a name inside the sentence: not its first word, a
// capital, then a small letter ("Paris", "Saint"; not "FICHIERS").
bool ecritcommeunnom(Analyse& a, int i);
// An adverbial phrase of several words ending at word `fin` ("un peu", "à
// peine", "tout de suite"): its first word, or 0.
int debutlocutionadverbiale(Analyse& a, int fin);
// Word `debut` opens an adverbial phrase of several words.
bool ouvrelocutionadverbiale(Analyse& a, int debut);
// A noun group of time ending at word `fin` right after a verb other than
// "être", a participle or a noun ("resta quelques heures"): its first
// word, or 0.
int debutcomplementdetemps(Analyse& a, int fin);

// ---- sujetverbe.cpp --------------------------------------------------------
// classe::verbe and classe::etre words (every verb reading), from the class dispatch.
int examinerverbe(Analyse& a);
// Entry 9: the subject search from its start.
int recherchesujet(Analyse& a);
// Entry 5: the subject summary (sujettrouve already set).
int resumesujet(Analyse& a);
// Two subjects joined by "et" (see the verb block); all four in and out.
void sujetsjoints(Analyse& a, int& compte, int& index, int& sens, int& tete);
// The head noun of the noun group ending at `index`; all three in and out.
void noyaunominal(Analyse& a, int& index, int& tete, int& absent);

// ---- participes.cpp --------------------------------------------------------
// Past participles (codes from code::participedebut), from the verb block.
int examinerparticipe(Analyse& a);
// Where the attribute test was asked from: the participle used alone, the
// participle-adjective step of the noun group, or the noun block's
// attribute case.
enum class OrigineAttribut { participe, adjectif, attributnom };
// A noun of time: with its determiner it says when, and is neither an
// object nor a subject ("elle s'est réveillée ce matin", "le soir il lit").
bool nomdetemps(const Texte& m);
// The attribute test of a participle or adjective (estadjectival) against
// its subject, with the rule prepared (regle::participeetre, vuexcepte or
// accordadjectif) and a subject code already known (0: search).
int testattribut(Analyse& a, int regle, OrigineAttribut origine, int sujet = 0);

// ---- groupenominal.cpp -----------------------------------------------------
// Classes aucune, determinant and nom to adjectif, from the class dispatch.
int examinergroupenominal(Analyse& a);
// Entry 3: the noun block after its double-subject test.
int groupenominalnom(Analyse& a);
// Entry 4: the determiner block after its double-subject test.
int groupenominaldeterminant(Analyse& a);

// ---- homophones.cpp ----------------------------------------------------------
// examinerspecial's work for the current word: returns the outcome that
// examinerspecial puts in `reprise` (issuespecial::...). It dispatches on
// codecourant and hands codes les, la to elideont, ces to cest and leurs to
// notre to examinermotsspeciaux.
int examinerhomophone(Analyse& a);

// ---- motsparticuliers.cpp --------------------------------------------------------
int examinermotsspeciaux(Analyse& a);

} // namespace tavlin
