// The analysis state of the checker: one sentence cut into words, the
// readings of every word, the context of the word under examination and the
// sentence state that the rule families share. The checker's front,
// `Correcteur` (correcteur.h), owns one `Analyse`; the text it checks (lines
// and their parallel marks strings) is attached to it, not owned.
//
// Per-word tables have 60 entries: index 0 is a blank word before the
// sentence, words 1 to `nombremots` (at most 50, 51 in a whole-text check)
// are the sentence, and the six entries after the last word are blank
// padding words so that a rule may look a few words beyond either end. Any
// access outside 0..59 throws `HorsTable`; every routine of the checker
// catches it at its own boundary and ends the way the routine's failure is
// meant to end (no exception ever leaves the checker).
#pragma once

#include "checker/dictionnaires.h"
#include "checker/marques.h"
#include "commun/texte.h"

#include <array>
#include <functional>
#include <vector>

namespace tavlin {

// A look outside the per-word tables.
struct HorsTable {};

inline constexpr int taillemots = 60;   // entries 0..59 of the per-word tables
inline constexpr int motsmaximum = 50;  // words of a sentence

// Continuation codes between the checking pass and `examinermot`
// (value of `reprise` on entry to `examinermot`).
namespace entree {
inline constexpr int nouveaumot = 0;
inline constexpr int classe = 1;         // class dispatch with the present reading
inline constexpr int pronom = 2;         // pronoun block, placement after a verb
inline constexpr int nom = 3;            // noun block after its double-subject test
inline constexpr int determinant = 4;    // determiner block after its double-subject test
inline constexpr int resumesujet = 5;    // subject summary of the verb block
inline constexpr int lecturesuivante = 6; // try the next reading
inline constexpr int resolu = 7;         // give classeresolue/coderesolu, then accept
inline constexpr int accepter = 8;       // accept the word as it is
inline constexpr int recherchesujet = 9; // subject search from its start
} // namespace entree

// Outcomes of `examinermot` (value of `reprise` on return; 133..202 hand the
// word to `examinerspecial`) and of every rule block.
namespace issue {
inline constexpr int accepte = 1;  // word accepted, next word
inline constexpr int rejete = 2;   // reading rejected; numeroregle may hold a rule
inline constexpr int signale = 3;  // report: revoirlecture, then mark numeroregle
inline constexpr int fini = 5;     // no word left
} // namespace issue

// Outcomes of `examinerspecial` (value of `reprise` on return).
namespace issuespecial {
inline constexpr int reexaminer = 1; // resolved: examinermot again by its class (entry 1)
inline constexpr int rejete = 2;     // reading rejected
inline constexpr int signale = 3;    // report numeroregle
inline constexpr int suivant = 4;    // accepted, next word
inline constexpr int regle = 7;      // settle as classeresolue/coderesolu (entry 7)
inline constexpr int accepte = 8;    // accepted unchanged (entry 8)
} // namespace issuespecial

// ---- Sentence state of the rule families ------------------------------------
// What a family carries from word to word within a sentence, in a struct of
// its own held by Analyse and cleared with the rest at each sentence
// (remettrephrase). The participles, the homophones and the special words
// keep none; a family that needs some adds its struct here.

// The verb block (sujetverbe.cpp).
struct EtatVerbe {
    // The subject in hand came through two subjects joined by "et"
    // (sujetsjoints): when the verb does not agree with it, the search runs
    // once more without them.
    bool sujetparjoints = false;
    // The subject in hand was found past a preposition, a determiner, a
    // comma or another clause: a verb that does not agree with it is not
    // marked.
    bool sujetincertain = false;
    // The subject in hand is a noun group that follows a verb, whose object
    // it may be ("les linges enfermant les bouteilles étaient"): it gives
    // the verb after it its number, not its gender.
    bool sujetobjet = false;
    // The subjects in hand are joined by "ni ... ni": the verb may be
    // singular as well as plural.
    bool sujetsni = false;
    // The index of a "qui" whose antecedent was not seen ("et qui", ", qui"
    // far from its noun): the verb it is the subject of may be singular or
    // plural. 0 when none. Written by the relatives (motsparticuliers.cpp).
    int quiouvert = 0;
    // The subject of the last verb accepted with a subject was "vous" (one
    // person or several: anything agrees with it). Written by the verb
    // block; the participles and the noun group read it through
    // accord::sujetaccord.
    bool sujetvous = false;
};

// The noun group (groupenominal.cpp).
struct EtatGroupeNominal {
    // The word that the verb block handed back to the noun group (a noun
    // that the settling had read as a verb), 0 when none. Written by the
    // verb block; the noun's gender test looks at it, as the determiner
    // before it did not see it as a noun.
    int motrendu = 0;
};

class Analyse {
public:
    explicit Analyse(const Dictionnaires* dictionnaires = nullptr);

    // ---- What is checked -------------------------------------------------
    const Dictionnaires* dico = nullptr;
    // The text: lines 1..n (element 0 unused) and their marks strings, kept
    // the same length by the caller. Not owned.
    std::vector<Texte>* lignes = nullptr;
    std::vector<Texte>* marqueslignes = nullptr;
    void attacher(std::vector<Texte>& lesLignes, std::vector<Texte>& lesMarques)
    {
        lignes = &lesLignes;
        marqueslignes = &lesMarques;
    }
    // Line k of the text ("" outside the text) and its marks.
    std::string_view ligne(int k) const
    {
        if (!lignes || k < 1 || k >= static_cast<int>(lignes->size()))
            return {};
        return (*lignes)[static_cast<size_t>(k)];
    }
    Texte* marques(int k) const; // nullptr outside the text
    int nombrelignes() const { return lignes ? static_cast<int>(lignes->size()) - 1 : 0; }

    // ---- Per-word tables (index 0..59, else HorsTable) -------------------
    const Texte& motsligne(int i) const { return motslignes_[verifier(i)]; }
    // Sets the text of word i, and its lower case with it.
    void changermot(int i, Texte texte);
    int& classemot(int i) { return classes_[verifier(i)]; }
    int& codemot(int i) { return codes_[verifier(i)]; }
    Texte& lecturesmot(int i) { return lecturesmots_[verifier(i)]; }
    Texte& lecturesessai(int i) { return lecturesessais_[verifier(i)]; }
    int& colonnemot(int i) { return colonnes_[verifier(i)]; }
    int& lignemot(int i) { return lignesmots_[verifier(i)]; }
    int& modelemot(int i) { return modeles_[verifier(i)]; }
    int& imagemot(int i) { return images_[verifier(i)]; }
    int& imageverbe(int i) { return imagesverbes_[verifier(i)]; }

    // Clears entries 0..59 (empty strings, zeros) and sets the blank word 0.
    void viderphrase();
    // Sets the six padding words after the last word.
    void remplirfin();
    // Inserts a blank word at index i (the later words move one place right,
    // nombremots grows); false when the tables are full.
    bool inserermot(int i);
    // Lower-case text of word i ("" outside the tables).
    const Texte& motmin(int i) const
    {
        static const Texte vide;
        return i < 0 || i >= taillemots ? vide : motsmin_[static_cast<size_t>(i)];
    }
    // True when the readings of word i hold the byte x anywhere (class or
    // code position): "word i offers x".
    bool offre(int i, int x);

    // ---- Sentence reading state -----------------------------------------
    int nombremots = 0;
    int motcourant = 0;
    int lignedebut = 1;
    int colonnelecture = 0;
    int lignelecture = 1;
    int lignefin = 1;
    int colonnefin = 0;
    int verificationcomplete = 0;
    int majusculeattendue = 1;
    int debutderniermot = 0;
    int longueurligne = 120;
    int phraseterminee = 0;
    int majusculeinitiale = 0;
    int ponctuationfinale = 0;
    int rangdansmot = 1;
    int relecturesuivants = 0;
    int premiermotarevoir = 1;
    int derniermotarevoir = 0;
    int dernierrelu = 0;
    int classerelue = 0;
    int reprise = 0;
    int etatdemande = 0;
    int numeroregle = 0;
    int lectureessai = 0;

    // ---- Context of the current word (chargermot) ------------------------
    int classecourante = 0, codecourant = 0;
    int classeprecedente = 0, codeprecedent = 0;
    int classesuivante = 0, codesuivant = 0;
    unsigned char premierelettre = 0, dernierelettre = 0;

    // ---- Sentence state of the rule families (reset for each sentence) ----
    int personneverbe = 0;
    int accordsujet = 0;
    int formeverbale = 0;
    int sujettrouve = 0;
    int indexsujet = 0;
    int sujetjoint1 = 0;
    int sujetjoint2 = 0;
    int antecedentqui = 0;
    int verbequi = 0;
    int antecedentque = 0;
    int indexantecedentque = 0; // the word of that antecedent, 0 when none
    int verbesuivant = 0;
    int apressi = 0;
    int typedoublesujet = 0;
    int classeresolue = 0;
    int coderesolu = 0;
    // The families' own sentence state (see EtatVerbe above).
    EtatVerbe etatverbe;
    EtatGroupeNominal etatgroupenominal;
    void remettrephrase(); // clears all of the above

    // ---- Constants set when the sheet loads -------------------------------
    static constexpr std::string_view separateurs = " ,:;!.?\x7F\"";
    static constexpr std::string_view ponctuations = ".,?;:!\x7F\"";
    // True when w is a bare ending, which alone is no word.
    static bool terminaisonseule(std::string_view w)
    {
        static constexpr std::string_view liste[] = {"ez",  "ts",   "ais",  "ion",  "ons", "ent",
                                                     "iez", "aits", "ions", "ents", "onts"};
        if (w.size() < 2 || w.size() > 4)
            return false;
        for (std::string_view t : liste)
            if (t == w)
                return true;
        return false;
    }
    static constexpr std::string_view motstrait =
        "je tu il ils elle elles nous vous ci l\xE0 m\xEAme m\xEAmes toi moi leur le la les on t-il t-elle t-on t t'  ";
    static constexpr std::string_view auxiliaireetre = "\xEAtre";
    static constexpr std::string_view auxiliaireavoir = "avoir";

    // ---- Checking a whole text --------------------------------------------
    // Called by verifier when the stretch holds more than 20 lines: with 0
    // when the progress panel appears, with the percentage at each tenth
    // (10, 20, ...; the sheet shows it and lets pending events through), and
    // with -1 when the check ends and the panel goes.
    std::function<void(int)> progression;
    // Called by verifier after each sentence was checked (the command-line
    // checker prints the words of the sentence with it).
    std::function<void(Analyse&)> apresphrase;
    // Writes set here: the last rule mark written by the driver (line, column).
    int lignederniereregle = 0, colonnederniereregle = 0, motderniereregle = 0;

private:
    static int verifier(int i)
    {
        if (i < 0 || i >= taillemots)
            throw HorsTable{};
        return i;
    }
    std::array<Texte, taillemots> motslignes_;
    // Each word in lower case, set together with motslignes_: the families ask
    // for it many times a word.
    std::array<Texte, taillemots> motsmin_;
    std::array<int, taillemots> classes_{};
    std::array<int, taillemots> codes_{};
    std::array<Texte, taillemots> lecturesmots_;
    std::array<Texte, taillemots> lecturesessais_;
    std::array<int, taillemots> colonnes_{};
    std::array<int, taillemots> lignesmots_{};
    std::array<int, taillemots> modeles_{};
    std::array<int, taillemots> images_{};
    std::array<int, taillemots> imagesverbes_{};
};

// Byte helpers for reading strings (a class or code as the number it is).
inline int octet(std::string_view s, int pos) { return caractere(s, pos); }
inline Texte paire(int classe, int code)
{
    return Texte{static_cast<char>(static_cast<unsigned char>(classe)), static_cast<char>(static_cast<unsigned char>(code))};
}

// ---- The checking pass -----------------------------------------------------
// Reads and checks one sentence (see correction.cpp).
void correction(Analyse& a);
// The first half of correction: reads one sentence into the word tables,
// looks its words up and writes the spelling and capital marks. False when
// the sentence has more than 50 words in interactive checking (numeroregle
// is then 83 and nothing is marked).
bool lirephrase(Analyse& a);
// Checks every sentence from the start of line `premiere` to line
// `derniere` (the caller sets lignefin to the text's last line).
void verifier(Analyse& a, int& premiere, int derniere);
void chargermot(Analyse& a);
void chercherverbe(Analyse& a);
void analysermots(Analyse& a);
void revoirlecture(Analyse& a);
void departager(Analyse& a);
void examinermot(Analyse& a);
void examinerspecial(Analyse& a);

} // namespace tavlin
