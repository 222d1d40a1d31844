// The agreement families of the word examination: subject and verb
// (sujetverbe.cpp), past participles and attributes (participes.cpp) and the
// noun group (groupenominal.cpp), with the few helpers they share. Each
// block returns an outcome of `issue` (accepted, reading rejected, report)
// and leaves the rule in `numeroregle`.
#pragma once

#include "checker/familles.h"

namespace tavlin {

// The hand-over functions (examinerverbe, examinerparticipe, testattribut,
// examinergroupenominal, ...) are declared in familles.h; here are the
// blocks and helpers the three families share between them.

// The attribute test's comparison table: does a participle-adjective code
// agree with the subject code S?
bool attributaccorde(int code, int sujet);

// The blocks of the noun group, by class of the word.
int examinernom(Analyse& a);                 // classes 4 to 8
int examinerdeterminant(Analyse& a);         // class 2
int examinerparticipeadjectif(Analyse& a);   // classes 9 and 10
int examinerclassezero(Analyse& a);          // class 0 with a code 93 to 98

// ---- Shared helpers -------------------------------------------------------------
namespace accord {
// Class and code of word i, 0 outside the per-word tables: the families look
// a few words before the first and after the last word, where a missing word
// simply counts as nothing.
inline int K(Analyse& a, int i) { return i >= 0 && i < taillemots ? a.classemot(i) : 0; }
inline int C(Analyse& a, int i) { return i >= 0 && i < taillemots ? a.codemot(i) : 0; }
// The gender-number of the last verb's subject, or 113 when that subject
// was "vous" (one person or several: anything agrees with it).
inline int sujetaccord(Analyse& a) { return a.etatfamilles[0][3] ? 113 : a.accordsujet; }
// Outcomes that also keep `numeroregle` in step.
int accepter(Analyse& a);
int rejeter(Analyse& a, int regle);
int signaler(Analyse& a, int regle);
// Gives word i a new class and code; the context follows when i is the
// current word.
void changer(Analyse& a, int i, int classe, int code);
// Conjugated forms: 33 to 50, and the imperatives 90, 91.
inline bool conjugue(int code) { return (code >= 33 && code <= 50) || code == 90 || code == 91; }
inline bool participe(int code) { return code >= 53 && code <= 88; }
inline bool infinitif(int code) { return code == 51 || code == 92; }
inline bool nominal(int classe) { return classe >= 4 && classe <= 8; }
inline bool objet(int code) { return code >= 122 && code <= 125; }
inline bool pluriel(int code) { return code == 95 || code == 96 || code == 98; }
inline bool singulier(int code) { return code == 93 || code == 94 || code == 97; }
// The form of a participle code: 0 masculine singular, 1 feminine singular,
// 2 masculine plural, 3 feminine plural.
inline int forme(int code) { return ((code - 53) % 4 + 4) % 4; }
// The word's text starts / ends with a Windows-1252 text.
bool commence(std::string_view mot, std::string_view debut);
bool finit(std::string_view mot, std::string_view fin);
// Word i has at least one reading (a pair of class and code).
bool alecture(Analyse& a, int i);
// The first reading of word i (class, code), 0 when none.
int premiereclasse(Analyse& a, int i);
// True when the readings of word i hold a reading of class c.
bool alectureclasse(Analyse& a, int i, int c);
// Rule mark already written at word i's column (spelling or rule).
bool marque(Analyse& a, int i);
} // namespace accord

} // namespace tavlin
