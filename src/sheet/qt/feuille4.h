// The writing sheet `feuille4`: a column of single-line boxes `Text1(1..16)`
// showing the lines of the text model, coloured underlines drawn on the
// sheet below each box, the tool bar band with its seven tool buttons, the
// fourteen letter buttons, the hint line and the progress panel.
//
// The boxes never edit their own text: every key and letter button goes to
// the text model (sheet/texte_feuille.h), and the boxes show what it says.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "checker/correcteur.h"
#include "help/demandeaide.h"
#include "sheet/qt/dessins_feuille.h"
#include "sheet/qt/textes.h"
#include "shell/qt/ecrans.h"
#include "sheet/pressepapiers.h"
#include "sheet/texte_feuille.h"

class QScrollBar;

namespace tavlin {

class MDI1;
struct EtatPartage;
class Feuille4;

// One line box: shows one line; keys, input-method text and clicks go to the
// sheet.
class BoiteLigne : public QLineEdit {
    Q_OBJECT
public:
    BoiteLigne(Feuille4* feuille, int index);
    int index() const { return index_; }
    // x of the text's first character in the box, pixels.
    double origine() const;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    friend class Feuille4;
    void toucheparent(QKeyEvent* e) { QLineEdit::keyPressEvent(e); }
    void sourisparent(QMouseEvent* e) { QLineEdit::mousePressEvent(e); }
    Feuille4* feuille_;
    int index_;
};

// A tool button of the band (`Image5(i)`): a picture, pressed look while the
// mouse button is down, its hint in the hint line.
class BoutonOutil : public QWidget {
    Q_OBJECT
public:
    BoutonOutil(Feuille4* feuille, int index);
    void definirimage(const QPixmap& image);
    bool enfonce() const { return enfonce_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    Feuille4* feuille_;
    int index_;
    QPixmap image_;
    bool enfonce_ = false;
};

class Feuille4 : public QWidget, public FeuilleTextes {
    Q_OBJECT
public:
    explicit Feuille4(MDI1& mdi);
    ~Feuille4() override;

    // The sheet inside the main window, or nullptr.
    static Feuille4* trouver(MDI1& mdi);
    // Builds and shows the sheet in the main window on an empty text (the
    // sheet already there, if any).
    static Feuille4* ouvrir(MDI1& mdi);

    MDI1& mdi() { return mdi_; }
    EtatPartage& etat();
    TexteFeuille& texte() { return texte_; }

    // ---- For the texts on disk (FeuilleTextes) ---------------------------
    QWidget* fenetre() override { return this; }
    std::vector<Texte>& lignes() override { return texte_.lignes; }
    std::vector<Texte>& marqueslignes() override { return texte_.marqueslignes; }
    // Wraps a text (paragraphs ended by CR LF) from line d; the progress
    // panel shows for texts over 10000 characters.
    std::int16_t partition(std::int16_t d, Texte texte, Texte marques, bool insertion) override;
    // The checking pass (`vérifier`) over lines debut..fin, with its panel.
    void verifier(std::int16_t debut, std::int16_t fin) override;
    // A new text: layout, every line emptied, boxes shown, focus to box 1.
    void vider() override;
    // After the text changed as a whole (open, paste): boxes refilled from
    // line 1 (or from the first shown line), underlines redrawn.
    void reafficher(bool depuisdebut) override;
    void reafficher() { reafficher(true); }
    std::int16_t lignecourante() override { return texte_.lignecourante; }
    std::int16_t boitecourante() override;
    // The messages form closed: box `boite` gets the focus and the caret at
    // `position` (kept where it was when negative).
    void placercurseur(std::int16_t boite, std::int16_t position) override;
    void activer(bool actif) override { setEnabled(actif); }
    // Redraws every shown box's underlines.
    void rafraichir() override;
    bool boitevide(std::int16_t boite) override;
    void effacerindication() override { label3_->clear(); }

    // ---- For the other parts of the program ---------------------------
    // The word `ancien` at line `ligne`, column `colonne` (1-based), `longueur`
    // characters, becomes `nouveau` (with the old word's capital); the
    // paragraph is wrapped again and the sentence checked. Nothing happens
    // when the line no longer holds the old word there.
    void remplacermot(int ligne, int colonne, int longueur, const Texte& ancien, Texte nouveau);
    // Same as placercurseur, enabling the sheet first.
    void reprendrefocus(int boite, int position);
    // The proper-name editor opened from the sheet has gone: the sheet is
    // enabled again, its menus back, the text checked with the new names.
    void retourpropres();
    // The sheet enabled again with the keyboard in the current box, the
    // caret where it was (after an action that opened nothing).
    void rendreclavier();
    // The progress panel `Picture2`: a message, then percentages.
    void montrerprogression(const QString& message);
    void afficherpourcentage(int pourcentage);
    void cacherprogression();
    bool progressionvisible() const;
    // The checking pass that marks the sentence around the caret (the real
    // one is set at load when the dictionaries are there).
    void definircorrection(FonctionCorrection correction);
    // The sheet's checker: built on the lexicon as soon as it is loaded
    // (it may come after the sheet opened); until then it has no
    // dictionaries and filters the marks by the built-in rule ages.
    const Correcteur& correcteur() const;
    // What the last help click found (word, words around, rule) and the rule
    // of a mode-1 report (74, 83).
    const ClicAide& derniereaide() const { return derniereaide_; }
    int16_t numeroregle() const { return numeroregle_; }
    // What the shared dialog is given for the request in hand.
    DemandeAide demandeaide() const;
    // Tool buttons: 0 leave, 1 print, 2 files, 3 new text/word count,
    // 4 proper names, 5 letter size, 6 pictures; `menu` skips the press look.
    void actionoutil(int i, bool menu = false);
    // Writes the two Affichage captions.
    void libellesmenus();
    // The layout in use (lines per printed page, line spacing on paper) and
    // the line boxes' font, for printing.
    const MiseEnPage& miseenpagecourante() const { return page_; }
    const QFont& policelignes() const { return police_; }
    // The text this sheet last put on the clipboard, with its marks (empty
    // when the sheet loads).
    TexteCopie& dernierecopie() { return dernierecopie_; }

    // ---- Looking at the screen (tests) --------------------------------
    BoiteLigne* boite(int i) const; // 1..16
    QScrollBar* barre() const { return vscroll_; }
    QLabel* ligneaide() const { return label3_; }
    int redessins() const { return redessins_; }
    int yfinpage() const { return yfinpage_; }
    // The underlines as drawn: box k (0-based), x1, x2, y, colour.
    struct Soulignement {
        int boite, x1, x2, y;
        QColor couleur;
    };
    std::vector<Soulignement> soulignements() const;
    // The pictures as drawn under shown box k (0-based), in the sheet's
    // pixels; none while pictures are hidden.
    std::vector<DessinPeint> dessinsboite(int k) const;

    // ---- Handlers of the boxes ------------------------------------------
    void toucheboite(BoiteLigne* b, QKeyEvent* e);
    void caracteresboite(BoiteLigne* b, const QString& texte);
    void sourisboite(BoiteLigne* b, QMouseEvent* e);
    void focusboite(BoiteLigne* b);
    void cliqueboite(BoiteLigne* b);
    void survol();
    void indiquer(const QString& texte);
    void cliquerlettre(int k);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void construire();
    void preparercorrecteur();
    void miseenpage();
    void redisposer();
    void remplirboites();
    void redessinerboite(int k);
    // The marks of shown box k without their trailing blanks.
    Texte marquesvisibles(int k) const;
    void appliquer(const Effet& e);
    // Disables the sheet and opens the shared dialog in `mode` with the
    // request in hand.
    void ouvrirmessages(ModeMessages mode);
    void aide(BoiteLigne* b, double xpixels, Qt::MouseButton bouton);
    void click();
    void defiler(int valeur);
    void majbarre();
    void majsautpage();
    void majnumeropage();
    int pixels(double twips) const;
    double largeurtwips(std::string_view s) const;
    QString montrer(const Texte& ligne) const;
    QRect bande(int k) const;
    std::vector<Soulignement> soulignementsboite(int k, const Texte& marques) const;

    MDI1& mdi_;
    TexteFeuille texte_;
    MiseEnPage page_;
    QFont police_;
    std::array<BoiteLigne*, 17> boites_{};
    std::array<Texte, 17> marquesdessinees_;
    std::array<BoutonOutil*, 7> outils_{};
    std::array<QLabel*, 14> lettres_{};
    QScrollBar* vscroll_ = nullptr;
    QLabel* label3_ = nullptr;
    QWidget* picture2_ = nullptr;
    QLabel* texteprogression_ = nullptr;
    QLabel* label2_ = nullptr;
    QString texteaide_;
    int niveau_ = 18; // the pupil's grammar level
    int yfinpage_ = 0;
    int redessins_ = 0;
    int16_t numeroregle_ = 0;
    int16_t xclic_ = 0; // the last help click, twips from the start of its line
    bool defilementencours_ = false;
    ClicAide derniereaide_;
    TexteCopie dernierecopie_;
    mutable Correcteur correcteur_;
    bool correctionposee_ = false; // the real checking pass was given to the text model
};

} // namespace tavlin
