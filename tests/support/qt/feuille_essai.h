// A small writing sheet for the screen tests of the texts and the help: the
// real text model (fixed-width letters, 100 twips each) shown in ten line
// boxes `Text1(1)`..`Text1(10)`, a stand-in checking pass that puts a mark of
// rule 12 on every word "enfant" and a spelling mark on "xyz", and a right
// click that asks for help as the sheet does.
#pragma once

#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>
#include <vector>

#include "sheet/qt/textes.h"
#include "sheet/texte_feuille.h"
#include "shell/qt/ecrans.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/qtexte.h"

namespace tavlin::essai {

class FeuilleEssai : public QWidget, public FeuilleTextes {
public:
    // The sheet serves the shell through the FeuilleTextes overrides below, once
    // definirfeuilletextes has registered it.
    explicit FeuilleEssai(MDI1& mdi) : mdi_(mdi)
    {
        setObjectName(QStringLiteral("feuille4"));
        modele.largeur = [](std::string_view s) { return 100.0 * static_cast<double>(s.size()); };
        modele.largeurligne = 6000; // 60 letters a line
        modele.vider();
        for (int i = 1; i <= 10; ++i) {
            auto* b = new QLineEdit(this);
            b->setObjectName(QStringLiteral("Text1(%1)").arg(i));
            // The boxes are stacked 35 pixels apart, box i at y = (i − 1) × 35.
            b->setGeometry(4, (i - 1) * 35, 616, 29);
            b->setFrame(false);
            b->installEventFilter(this);
            boites.push_back(b);
        }
        resize(640, 464);
        // Marks the writing screen, 4, as the current one.
        mdi.etat().ecrancourant = 4;
        definirfeuilletextes(this);
    }
    ~FeuilleEssai() override
    {
        // It unregisters only if it is still the registered sheet, so a newer sheet is left in
        // place.
        if (feuilletextes(mdi_) == this)
            definirfeuilletextes(nullptr);
    }

    // Puts a text typed by the pupil (paragraphs ended by CR LF) on the sheet.
    void ecrire(const Texte& texte)
    {
        modele.vider();
        std::int16_t d = 1;
        modele.partition(d, texte, Texte(texte.size(), ' '), false);
        verifier(1, d);
        // -1 marks the text as changed.
        mdi_.etat().textemodifie = -1;
        reafficher(true);
    }

    QWidget* fenetre() override { return this; }
    std::vector<Texte>& lignes() override { return modele.lignes; }
    std::vector<Texte>& marqueslignes() override { return modele.marqueslignes; }
    std::int16_t partition(std::int16_t d, Texte texte, Texte marques, bool insertion) override
    {
        // The model moves d in place; returning it gives the caller the last line touched.
        modele.partition(d, std::move(texte), std::move(marques), insertion);
        return d;
    }
    void verifier(std::int16_t debut, std::int16_t fin) override
    {
        ++verifications;
        // Stops at the model's end even when fin lies beyond it. Each mark line is padded with
        // spaces to its text line's length.
        for (int n = debut; n <= fin && n < static_cast<int>(modele.lignes.size()); ++n) {
            Texte& l = modele.lignes[static_cast<size_t>(n)];
            Texte& m = modele.marqueslignes[static_cast<size_t>(n)];
            m.resize(l.size(), ' ');
            for (const auto& [mot, code] : {std::pair<Texte, std::string>{"enfant", std::string("\x55\x98")},
                                            std::pair<Texte, std::string>{"xyz", std::string("\x25 ")}}) {
                // A match counts only as a whole word: the byte before and the byte after must
                // each be the line's edge or not a word character. Each match overwrites two mark
                // bytes at its start with the code.
                for (size_t p = l.find(mot); p != Texte::npos; p = l.find(mot, p + 1))
                    if ((p == 0 || !caracteremot(static_cast<unsigned char>(l[p - 1]))) &&
                        (p + mot.size() >= l.size() || !caracteremot(static_cast<unsigned char>(l[p + mot.size()]))))
                        m.replace(p, 2, code);
            }
        }
    }
    void vider() override
    {
        modele.vider();
        for (auto* b : boites)
            b->clear();
    }
    void reafficher(bool depuisdebut) override
    {
        // Box i shows line premiereligne + i, with the paragraph mark dropped from what is
        // displayed.
        if (depuisdebut)
            modele.premiereligne = 1;
        for (int i = 0; i < static_cast<int>(boites.size()); ++i) {
            Texte l = modele.ligne(modele.premiereligne + i);
            if (!l.empty() && static_cast<unsigned char>(l.back()) == marqueparagraphe)
                l.pop_back();
            boites[static_cast<size_t>(i)]->setText(versqstring(l));
        }
        modele.chercherderniereligne();
    }
    std::int16_t lignecourante() override { return modele.lignecourante; }
    std::int16_t boitecourante() override { return boite; }
    void placercurseur(std::int16_t b, std::int16_t position) override
    {
        // Boxes count from 1; other numbers are ignored.
        if (b < 1 || b > static_cast<int>(boites.size()))
            return;
        boite = b;
        modele.lignecourante = static_cast<std::int16_t>(modele.premiereligne + b - 1);
        QLineEdit* l = boites[static_cast<size_t>(b - 1)];
        l->setFocus();
        // A negative position leaves the cursor where it was.
        if (position >= 0)
            l->setCursorPosition(position);
    }
    void activer(bool actif) override { setEnabled(actif); }
    void rafraichir() override { ++redessins; update(); }
    bool boitevide(std::int16_t b) override
    {
        // A box number out of range counts as empty.
        return b < 1 || b > static_cast<int>(boites.size()) || boites[static_cast<size_t>(b - 1)]->text().isEmpty();
    }
    void effacerindication() override {}

    TexteFeuille modele;
    std::vector<QLineEdit*> boites;
    std::int16_t boite = 1;
    int verifications = 0;
    int redessins = 0;

protected:
    // A right click on a box asks for help on the word under the mouse.
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        // Only presses are examined; every other event passes through.
        if (e->type() != QEvent::MouseButtonPress)
            return false;
        auto* m = static_cast<QMouseEvent*>(e);
        auto it = std::find(boites.begin(), boites.end(), objet);
        // Only right presses on the line boxes are handled.
        if (it == boites.end() || m->button() != Qt::RightButton)
            return false;
        const int i = static_cast<int>(it - boites.begin()) + 1;
        EtatPartage& etat = mdi_.etat();
        const int n = modele.premiereligne + i - 1;
        // Pixels are turned into twips at 15 a pixel, divided by the screen factor: x = 40 at
        // factor 1 gives 600.
        const double x = m->position().x() * 15.0 / etat.facteurecran;
        // Built once and reused for every click.
        static const Correcteur touteslesregles(Texte(105, 'A'));
        ClicAide clic = modele.cliqueraide(n, x, true, touteslesregles, 18);
        // The return box and position are stored before the mode check, so they are set even when
        // no help follows.
        etat.boiteretour = static_cast<std::int16_t>(i);
        etat.positionretour = clic.positionretour;
        // Mode 0 means there is nothing to show, yet the press is still consumed.
        if (clic.modemessages == 0)
            return true;
        modele.lignecourante = static_cast<std::int16_t>(n);
        ParametresMessages p;
        p.aide = demandeaide(modele, clic, clic.numeroregle);
        // The sheet stays disabled while the messages form is open.
        setEnabled(false);
        mdi_.ecrans().messages(mdi_, static_cast<ModeMessages>(clic.modemessages), p);
        // Returning true keeps the right press from reaching the box.
        return true;
    }

private:
    MDI1& mdi_;
};

} // namespace tavlin::essai
