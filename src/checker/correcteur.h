// The checker's front: the one class through which the writing sheet, the
// help, the command-line checker, the fuzz targets and the benchmarks check
// French text. It is built from the loaded data (the dictionaries and the
// rule ages) and
//
// - checks the sentence at a place in the lines of a text, as the sheet does
//   after each key (`corriger`), or every sentence of a range of lines, as
//   the sheet does for a whole text and the command-line checker for a file
//   (`verifier`), writing the marks (checker/marques.h) into the marks
//   string of each line;
// - says which marks a pupil of a given grammar level sees
//   (`marquevisible`, `reglepermise`).
//
// The analysis state and the rule families behind it are the checker's own
// business (analyse.h, familles.h); nothing outside src/checker/ includes
// them.
//
// The text is given as the sheet holds it: lines 1 to n (element 0 unused),
// each paragraph's last line ending with the paragraph mark, and a marks
// string per line, as long as its line. No exception leaves a check.
#pragma once

#include "checker/dictionnaires.h"
#include "checker/lexique.h"
#include "checker/marques.h"
#include "commun/texte.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace tavlin {

class Analyse;

// Where the sentence to check lies: it starts after column `colonne` of line
// `ligne` (0: at the line's start), and the reading stops at column
// `colonnefin` of line `lignefin` when the sentence has not ended before.
struct Endroit {
    int ligne = 1;
    int colonne = 0;
    int lignefin = 1;
    int colonnefin = 0;
    bool majuscule = true; // the sentence must start with a capital
};

// The sentence a check has just read. Word 0 is a blank before the
// sentence, words 1 to nombremots() are the sentence and the places after it
// are blank. A view into its Correcteur: read it before the next check.
class PhraseLue {
public:
    static constexpr int places = 60; // words 0 to 59

    int nombremots() const;
    // Word i as written, its line and first column, its class and code once
    // the rules have settled them; "" or 0 outside 0 to places - 1.
    std::string_view mot(int i) const;
    int ligne(int i) const;
    int colonne(int i) const;
    int classe(int i) const;
    int code(int i) const;
    // The sentence has more than 50 words: nothing was marked (the sheet
    // reports rule 83).
    bool troplongue() const;
    // The word at which the rules stopped: one past the last word when
    // every word was examined.
    int motcourant() const;

private:
    friend class Correcteur;
    explicit PhraseLue(Analyse& analyse) : analyse_(&analyse) {}
    Analyse* analyse_;
};

// What a check of a range of lines reports while it runs.
struct SuiviVerification {
    // With more than 20 lines: 0 when the check starts, the percentage at
    // each tenth (10, 20, ...) and -1 when it ends.
    std::function<void(int)> progression;
    // After each sentence, with its words (the command-line checker prints
    // them with --details).
    std::function<void(const PhraseLue&)> apresphrase;
};

class Correcteur {
public:
    // Without dictionaries every word is unknown; the rule ages are those
    // given, or the built-in ones.
    explicit Correcteur(std::string_view agesregles = agespardefaut);
    // The loaded lexicon: its words, the short words, the pupil's proper
    // names and its rule ages (read at each question, so that ages changed
    // in the lexicon count at once). The lexicon must outlive the Correcteur.
    explicit Correcteur(const Lexique& lexique);
    // Other dictionaries (tests, fuzzing) with the rule ages given. The
    // dictionaries must outlive the Correcteur.
    explicit Correcteur(const Dictionnaires& dictionnaires, std::string_view agesregles = agespardefaut);
    Correcteur(Correcteur&&) noexcept;
    Correcteur& operator=(Correcteur&&) noexcept;
    ~Correcteur();

    // Whether it has dictionaries to look words up in.
    bool pret() const { return dictionnaires_ != nullptr; }

    // ---- Checking ----------------------------------------------------------
    // Checks the sentence at `endroit` and writes its marks; the caller has
    // blanked the marks of the stretch. At most `longueurligne` columns of a
    // line are read.
    PhraseLue corriger(std::vector<Texte>& lignes, std::vector<Texte>& marques, const Endroit& endroit,
                       int longueurligne = 120);
    // Checks every sentence from the start of line `premiere` to the end of
    // line `derniere` and gives the line where the check ended.
    int verifier(std::vector<Texte>& lignes, std::vector<Texte>& marques, int premiere, int derniere,
                 int longueurligne = 120, const SuiviVerification& suivi = {});

    // ---- What a pupil sees -------------------------------------------------
    // A rule from 1 to 106 applies to a pupil of grammar level `niveau`
    // (1 to 18) when its age letter is not after letter niveau + 64 ('A' for
    // level 1); a rule that the ages do not list has no age.
    bool reglepermise(int regle, int niveau) const;
    // The underlines that pupil sees: every spelling mark, and the rule marks
    // of the rules that apply to them. A picture mark is no underline (its
    // picture shows under the word when the pupil has pictures on).
    bool marquevisible(const Marque& marque, int niveau) const;
    // The age letter of each rule, rule n at position n.
    std::string_view agesregles() const;

private:
    std::unique_ptr<Dictionnaires> propres_; // the lexicon's, when built from one
    const Dictionnaires* dictionnaires_ = nullptr;
    const Lexique* lexique_ = nullptr;
    Texte ages_;
    std::unique_ptr<Analyse> analyse_;
};

} // namespace tavlin
