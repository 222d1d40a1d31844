// The text of the writing sheet: wrapped display lines with a parallel marks
// string per line, and every editing operation a key or a button performs on
// them. No display here: the screen passes a width function (its font
// metrics) and shows what the model says; tests pass a fixed-width one.
//
// Rules of the text (1-based line indexes 1..1700, columns 1-based):
// - the character 127 (`marqueparagraphe`) ends a paragraph: it is the last
//   character of the paragraph's last line;
// - a line that is not its paragraph's last ends with exactly one space, the
//   one at which it was broken; the following line never starts with a space;
// - an empty paragraph is a line holding the paragraph mark alone;
// - the text ends at the first line that is ""; every line after it is "".
// - marqueslignes(n) is always exactly as long as lignes(n).
#pragma once

#include "checker/correcteur.h" // the checker, the marks and the paragraph mark
#include "help/demandeaide.h"
#include "commun/texte.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace tavlin {

// The paragraph mark (127) is the checker's `marqueparagraphe`.
inline constexpr int nombrelignes = 1700;   // size of lignes / marqueslignes
inline constexpr int lignemaximale = 1000;  // the text may not reach past this line
inline constexpr int longueurpartition = 75000;

// " ,:;!.?" then the paragraph mark and the double quote: the separators the
// check trigger and the checker share. Position 1 space, 2 comma, 3..9 the
// sentence ends.
extern const Texte separateurs;
// ".,?;:!" then the paragraph mark and the double quote.
extern const Texte ponctuations;
// The fourteen letter buttons of the sheet, in Windows-1252.
extern const Texte lettresaccentuees;

// Width of a piece of text in twips, measured in the sheet's font.
using FonctionLargeur = std::function<double(std::string_view)>;

// The three layouts of the sheet (design values before scaling).
struct MiseEnPage {
    int16_t lignesparpage = 9;
    int16_t interligne = 520;
    int16_t hauteurboite = 435;
    int16_t taillelettres = 18;
    int16_t longueurligne = 120;
    int16_t lignesparfeuille = 20;
    int16_t interligneimprime = 468;
    int16_t decalagesoulignement = 455;
};
// `hauteurpage`: the printer's page height in twips, or 0 when it cannot be
// asked (then 12840 twips of text are assumed).
MiseEnPage calculermiseenpage(bool petitscaracteres, bool dessinsvisibles, int hauteurpage = 0);

// The stretch handed to the checker for one sentence.
struct EtendueVerification {
    int16_t lignedebut = 0;
    int16_t colonnelecture = 0;
    int16_t lignefin = 0;
    int16_t colonnefin = 0;
    int16_t majusculeattendue = 1;
};

// What the checker tells back after one sentence: `numeroregle` 83 means the
// sentence has more than 50 words (nothing was marked); `motcourant`, and for
// each word index its column and class, let the trigger clear the mark of a
// number still being typed.
struct ResultatCorrection {
    int16_t numeroregle = 0;
    int16_t motcourant = 0;
    std::vector<int16_t> colonnemot;
    std::vector<int16_t> classemot;
};

class TexteFeuille;
// The checking pass for one sentence: reads lignes, writes marqueslignes.
using FonctionCorrection = std::function<ResultatCorrection(TexteFeuille&, const EtendueVerification&)>;
// The real checking pass on the sheet's text, by `correcteur` (owned by the
// sheet, built on the loaded dictionaries).
FonctionCorrection correctionfeuille(Correcteur& correcteur);

// What a key or a click asks of the screen once the model has changed.
struct Effet {
    bool consomme = true;        // the key is taken: the line box must not handle it
    int16_t colonnecurseur = 0;  // caret in line `lignecourante`, 0-based
    bool toutrafraichir = false; // every box must be refilled (lines moved)
    bool bip = false;
    int16_t modemessages = 0;    // 1: open the messages form on rule `numeroregle`
    int16_t numeroregle = 0;
    bool verifie = false;        // the checker ran: redraw boxes whose marks changed
};

// Where a help click landed (see `cliqueraide`).
struct ClicAide {
    int16_t modemessages = 0;    // 10 rule, 8 spelling, 9 no mark, 0 nothing
    int16_t numeroregle = 0;
    int16_t ligne = 0;
    int16_t colonne = 0;         // first column of the word
    int16_t longueur = 0;
    int16_t positionretour = 0;  // caret column under the click
    Texte mot, motavant, motapres;
};

class TexteFeuille {
public:
    TexteFeuille();

    // ---- The text -----------------------------------------------------
    std::vector<Texte> lignes;          // 0..1700, index 0 unused
    std::vector<Texte> marqueslignes;   // same indexes

    // Bounds-checked reads ("" outside 1..1700).
    const Texte& ligne(int n) const;
    const Texte& marques(int n) const;

    // ---- Layout and place ---------------------------------------------
    FonctionLargeur largeur;            // twips
    double largeurligne = 9050;         // a line's text must stay narrower
    int16_t longueurligne = 120;
    int16_t lignesparpage = 9;
    int16_t premiereligne = 1;
    int16_t lignecourante = 1;
    int16_t derniereligne = 1;
    int16_t lignemax = lignemaximale;

    // ---- Check request ------------------------------------------------
    bool textemodifie = false;
    bool lignetapee = false;
    int16_t verificationattendue = 0;
    int16_t lignefin = 0;
    int16_t colonnefin = -1;
    FonctionCorrection correction;      // empty: nothing is checked
    bool dernierreportmotslongs = false;

    // ---- Whole text ---------------------------------------------------
    // Empties every line and mark (a new text).
    void vider();
    // Wraps `texte` (paragraphs ended by CR LF) with its parallel marks from
    // line `d` on. Without insertion it overwrites lines up to 1695, with
    // insertion it pushes the following lines down (up to line 1000). On
    // return `d` is the last line written. `progression` (may be empty) gets
    // the percentage every tenth for texts over 10000 characters.
    void partition(int16_t& d, Texte texte, Texte marques, bool insertion,
                   const std::function<void(int)>& progression = {});
    // Sets the whole text from paragraphs (without their ends) and their
    // marks; every paragraph gets its mark. Used to open a text.
    void definirparagraphes(const std::vector<Texte>& paragraphes,
                            const std::vector<Texte>& marques);
    // The text as paragraphs (without the paragraph mark) and their marks,
    // the display lines joined back. The last paragraph of a text typed from
    // nothing is included even without its mark.
    void lireparagraphes(std::vector<Texte>& paragraphes, std::vector<Texte>& marques) const;
    // Re-wraps the whole text for a new width (letter size changed).
    void rewrappertout();
    // derniereligne = last non-empty line among 1..1000.
    void chercherderniereligne();
    // In line n, drops whatever follows the paragraph mark; gives the caret
    // moved before the mark when it stood after it.
    int16_t couperapresfin(int n, int16_t caret);

    // ---- Editing (caret: 0-based column in lignecourante) ---------------
    Effet taper(unsigned char caractere, int16_t caret);
    Effet entree(int16_t caret);
    Effet retourarriere(int16_t caret);
    Effet supprimer(int16_t caret);
    // Any Key Press code: dispatches to the above; swallowed codes do nothing.
    Effet touche(int code, int16_t caret);
    // Re-wraps the paragraph of the current line; gives the caret's new place.
    void rejoindreparagraphe(int16_t& caret);

    // ---- Moving (caret: 0-based, the box under the caret is lignecourante) --
    Effet bas(int16_t caret);
    Effet haut(int16_t caret, bool versfin = false);
    Effet droite(int16_t caret);
    Effet gauche(int16_t caret);
    Effet pagesuivante(int16_t caret);
    Effet pageprecedente(int16_t caret);
    // A check still owed to a typed word (the pupil reaches for the mouse).
    bool verificationenattente() const;
    Effet verifierenattente();

    // ---- Checking -----------------------------------------------------
    // Runs the check trigger for the current line; `caret` is only used to
    // report rule 83. Gives whether the checker ran.
    Effet declencheurverification(int16_t caret);

    // ---- Help click ---------------------------------------------------
    // A help click at x (twips from the box's text start) on line n, by a
    // pupil of grammar level `niveau`: only the marks `correcteur` says the
    // pupil sees can be clicked.
    ClicAide cliqueraide(int n, double x, bool boutondroit, const Correcteur& correcteur, int niveau) const;
    // Column (0-based caret) under x on line n.
    int16_t colonnesous(int n, double x) const;

    // Pads or cuts every marks string to its line (the invariant).
    void ajustermarques(int n);
    void ajustertoutesmarques();

private:
    struct Morceau {
        Texte texte, marques;
        size_t debut = 0, fin = 0; // [debut, fin) in the joined text
    };
    // Joins the paragraph from line `debut`; gives the last line joined and
    // the offset of each line's start in the joined text.
    int joindre(int debut, Texte& texte, Texte& marques, std::vector<size_t>& departs,
                std::vector<size_t>* debutspieces = nullptr) const;
    // Cuts a joined text into lines. `arret` (may be empty) is asked before
    // each line after the first, with its start in the joined text: true
    // ends the cutting there.
    std::vector<Morceau> decouper(const Texte& texte, const Texte& marques, bool continuation,
                                  size_t limite,
                                  const std::function<bool(size_t)>& arret = {}) const;
    size_t finligne(const Texte& texte, size_t pos) const;
    // Re-wraps the paragraph that holds line `ligne` from `debut`; the caret
    // (line, 0-based column) follows its character.
    void rewrapper(int debut, int16_t& lignecaret, int16_t& caret);
    void insererligne(int n);
    void supprimerligne(int n);
    bool textplein() const;
    Effet rapport74(int16_t caret);
    void garderpremiereligne();
    double mesurer(std::string_view s) const;
};

// True for the characters that make up words around a clicked word.
bool caracteremot(unsigned char c);

// The help request for record `numeroregle` after the help click `clic`,
// `xclic` twips into its line, on the sheet's text `texte` (the words come
// from the click, the place from the text's current line and page).
DemandeAide demandeaide(const TexteFeuille& texte, const ClicAide& clic, std::int16_t numeroregle,
                        std::int16_t xclic = 0);

} // namespace tavlin
