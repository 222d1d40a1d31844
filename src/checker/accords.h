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
int examinernom(Analyse& a);                 // nominal classes (estnominal)
int examinerdeterminant(Analyse& a);         // classe::determinant
int examinerparticipeadjectif(Analyse& a);   // classe::participe and classe::adjectif
int examinerclassezero(Analyse& a);          // classe::aucune with a gender-number code

// ---- Shared helpers -------------------------------------------------------------
namespace accord {
// Class and code of word i, 0 outside the per-word tables: the families look
// a few words before the first and after the last word, where a missing word
// simply counts as nothing.
inline int K(Analyse& a, int i) { return i >= 0 && i < taillemots ? a.classemot(i) : 0; }
inline int C(Analyse& a, int i) { return i >= 0 && i < taillemots ? a.codemot(i) : 0; }
// The gender-number of the last verb's subject, or code::vous when that
// subject was "vous" (one person or several: anything agrees with it).
inline int sujetaccord(Analyse& a) { return a.etatverbe.sujetvous ? code::vous : a.accordsujet; }
// Outcomes that also keep `numeroregle` in step.
int accepter(Analyse& a);
int rejeter(Analyse& a, int regle);
int signaler(Analyse& a, int regle);
// Gives word i a new class and code; the context follows when i is the
// current word.
void changer(Analyse& a, int i, int classe, int code);
// Short names of the predicates of codes.h: conjugated forms (with the
// imperatives), participles, infinitives, nominal classes, object pronouns,
// plural and singular gender-numbers, the form of a participle code (0 m.s.,
// 1 f.s., 2 m.p., 3 f.p.).
inline bool conjugue(int code) { return estconjugue(code); }
inline bool participe(int code) { return estparticipe(code); }
inline bool infinitif(int code) { return estinfinitif(code); }
inline bool nominal(int classe) { return estnominal(classe); }
inline bool objet(int code) { return estobjet(code); }
inline bool pluriel(int code) { return estpluriel(code); }
inline bool singulier(int code) { return estsingulier(code); }
inline int forme(int code) { return formeparticipe(code); }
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
// Every reading the dictionaries give word i (settling may have kept only
// some of them in its tables).
Texte lecturesdumot(Analyse& a, int i);
// The noun code of word i read as a noun where the participle of code c
// stood: the gender and number of its own noun reading when it is a noun
// of its own ("la petite cité", not the participle of "citer"), else the
// participle's form.
int nomduparticipe(Analyse& a, int i, int c);
} // namespace accord

} // namespace tavlin
