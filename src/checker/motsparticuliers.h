// Shared helpers of the two families that examine the special words
// (homophones.cpp: a/à, on/ont, ça/sa, son/sont, quel..., même, demi...;
// motsparticuliers.cpp: ton/t'ont, la/l'a, c'est/s'est, leur/leurs, qui/que and
// the other function words). Both plug into `examinerspecial`: each case
// leaves its outcome in `reprise` and, for a report, the rule in
// `numeroregle`.
#pragma once

#include "checker/analyse.h"
#include "checker/codes.h"

#include <string_view>

namespace tavlin::special {

// Outcomes of a special word (value left in `reprise`).
inline constexpr int reexaminer = 1; // resolved: examined again by its class
inline constexpr int rejete = 2;     // reading rejected
inline constexpr int signale = 3;    // report numeroregle
inline constexpr int suivant = 4;    // accepted, next word
inline constexpr int regle = 7;      // settle as classeresolue/coderesolu
inline constexpr int intact = 8;     // accepted unchanged

// Class, code and lower-case text of word i (the tables throw HorsTable
// outside 0..59; the caller of the family catches it).
inline int C(Analyse& a, int i) { return a.classemot(i); }
inline int K(Analyse& a, int i) { return a.codemot(i); }
inline Texte W(Analyse& a, int i) { return a.motmin(i); }

bool commence(std::string_view mot, std::string_view debut);
bool finit(std::string_view mot, std::string_view fin);
inline bool entre(int x, int bas, int haut) { return x >= bas && x <= haut; }

// A number written in digits (a determiner whose first character is a digit).
bool estnombre(Analyse& a, int i);
// The last byte of word i's working readings (0 when none): the markers 20,
// 30 and 40 that the settling leaves there.
int dernieroctet(Analyse& a, int i);
// True when the working readings of word i hold a reading of class c, or one
// of code d.
bool aclasse(Analyse& a, int i, int c);
bool acode(Analyse& a, int i, int d);
// Word i as a noun: its code when it is a noun-group word (class 4 to 8),
// or, while its readings are still undecided (class 300), the code of its
// first nominal reading; 0 otherwise.
int codenominal(Analyse& a, int i);
inline bool nominal(Analyse& a, int i) { return codenominal(a, i) != 0; }
// Every reading of word i: those the settling kept and those the
// dictionaries give the word.
Texte touteslectures(Analyse& a, int i);
// Word i has a nominal reading (class 4 to 8), a participle reading, among
// all its readings.
bool alecturenominale(Analyse& a, int i);
bool alectureparticipe(Analyse& a, int i);
// Word i has a reading of a class in [cmin, cmax] with a code in [dmin, dmax].
bool alecture(Analyse& a, int i, int cmin, int cmax, int dmin = 0, int dmax = 255);
// Word i has a verb reading (class 12 or more) among all its readings.
bool alectureverbe(Analyse& a, int i);
// The word before word i is a subject pronoun (je, tu, il, elle, on, nous,
// vous, ils, elles): a word after it that may be a verb is read as one.
bool sujetavant(Analyse& a, int i);
// The class of word i as the homophones read it: a word still undecided
// (class 300) that has a nominal reading counts as a noun (4).
int classevue(Analyse& a, int i);
// Word i is a verb with a conjugated reading (33 to 50, 90, 91) among its
// readings, whatever reading the settling put last.
bool conjugue(Analyse& a, int i);
// The class of the first reading of word i (0 when none).
int premiereclasse(Analyse& a, int i);

// Outcomes. `resoudre`: the current word takes the reading c/d and is
// examined again by its class (the next four words are settled again first
// when the checking pass asked for it). `regler`: settle as c/d (outcome 7).
void resoudre(Analyse& a, int c, int d);
void regler(Analyse& a, int c, int d);
void signaler(Analyse& a, int r);
void accepter(Analyse& a);     // outcome 1, nothing changed
void suivre(Analyse& a);       // outcome 4
void laisser(Analyse& a);      // outcome 8

// The look-ahead over the following words that several codes share: a
// participle after a determiner-like word is turned into a noun when the
// sentence asks for it. Returns the flag F (the verb reading of "les", "la"
// is the likely one).
bool anticipation(Analyse& a);
// Splits the current word after its first two characters ("t'", "l'", "c'"
// ...): the current word takes class c1/code d1, a new word is inserted after
// it with `texte`, class c2 and code d2 (one reading). Outcome 4: the
// checking pass goes on with the new word. False when the tables are full
// (the word is then accepted as it stands).
bool scinder(Analyse& a, int c1, int d1, std::string_view texte, int c2, int d2);

// The cases of the special words, one routine a code family.
void aoua(Analyse& a);                 // 133, 134
void onouont(Analyse& a);              // 135, 136
void caousa(Analyse& a);               // 137
void sonousont(Analyse& a);            // 138, 139
void nonounont(Analyse& a);            // 149, 150
void seelide(Analyse& a);              // 154
void ce(Analyse& a);                   // 155
void cesousest(Analyse& a);            // 156, 157
void demi(Analyse& a);                 // 159 to 162
void auouaux(Analyse& a);              // 163, 164
void meme(Analyse& a);                 // 165, 166
void ellequ(Analyse& a);               // 169, 170
void quel(Analyse& a);                 // 171 to 174

void determinantoupronom(Analyse& a, bool avecanticipation); // 140, 142 to 148
void avecest(Analyse& a);              // 151 to 153
void leur(Analyse& a);                 // 175, 176
void relatif(Analyse& a);              // 177, 178
void maisoumes(Analyse& a);            // 179, 180
void ouououu(Analyse& a);              // 181, 182
void peu(Analyse& a);                  // 183
void plutot(Analyse& a);               // 184
void quandouquant(Analyse& a);         // 185, 186
void sansousen(Analyse& a);            // 187 to 189
void siouni(Analyse& a);               // 190 to 192
void tout(Analyse& a);                 // 196 to 199
void ete(Analyse& a);                  // 200
void mille(Analyse& a);                // 201
void notre(Analyse& a);                // 202

} // namespace tavlin::special
