// The writing sheet `feuille4` as the text routines and the shared dialog
// see it: its text model, its boxes, and the whole-text check run by the
// checker on its lines.
#include "sheet/qt/textes.h"

#include <QApplication>
#include <algorithm>
#include <memory>

#include "sheet/qt/verification_textes.h"
#include "sheet/qt/feuille4.h"
#include "shell/etat_partage.h"
#include "shell/qt/mdi1.h"

namespace tavlin {

namespace {

class TextesFeuille4 : public FeuilleTextes {
public:
    explicit TextesFeuille4(Feuille4& f) : f_(f) {}

    QWidget* fenetre() override { return &f_; }
    std::vector<Texte>& lignes() override { return f_.texte().lignes; }
    std::vector<Texte>& marqueslignes() override { return f_.texte().marqueslignes; }

    std::int16_t partition(std::int16_t d, Texte texte, Texte marques, bool insertion) override
    {
        bool panneau = false;
        f_.texte().partition(d, std::move(texte), std::move(marques), insertion, [&](int p) {
            if (!panneau) {
                f_.montrerprogression(QStringLiteral("J'examine le texte."));
                panneau = true;
            }
            f_.afficherpourcentage(p);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        f_.cacherprogression();
        return d;
    }

    void verifier(std::int16_t debut, std::int16_t fin) override
    {
        const auto& lexique = f_.etat().lexique;
        if (!lexique)
            return;
        verifierlignes(*lexique, f_.texte().lignes, f_.texte().marqueslignes, f_.texte().longueurligne, debut, fin,
                       [this](int p) {
                           if (p == 0)
                               f_.montrerprogression(QStringLiteral("J'examine le texte."));
                           else if (p < 0)
                               f_.cacherprogression();
                           else
                               f_.afficherpourcentage(p);
                           QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                       });
        f_.cacherprogression();
    }

    void vider() override
    {
        f_.texte().vider();
        f_.texte().verificationattendue = 0;
        f_.texte().colonnefin = 0;
        f_.reafficher();
    }

    void reafficher(bool) override { f_.reafficher(); }
    std::int16_t lignecourante() override { return f_.texte().lignecourante; }
    std::int16_t boitecourante() override
    {
        const auto& t = f_.texte();
        return static_cast<std::int16_t>(std::clamp(t.lignecourante - t.premiereligne + 1, 1, t.lignesparpage + 1));
    }
    void placercurseur(std::int16_t boite, std::int16_t position) override
    {
        if (position < 0) {
            BoiteLigne* b = f_.boite(std::clamp<int>(boite, 1, f_.texte().lignesparpage + 1));
            position = b != nullptr ? static_cast<std::int16_t>(b->cursorPosition()) : 0;
        }
        f_.reprendrefocus(boite, position);
    }
    void activer(bool actif) override { f_.setEnabled(actif); }
    void rafraichir() override { f_.rafraichir(); }
    bool boitevide(std::int16_t boite) override
    {
        BoiteLigne* b = f_.boite(boite);
        return b == nullptr || b->text().isEmpty();
    }

private:
    Feuille4& f_;
};

} // namespace

FeuilleTextes* textesfeuille4(MDI1& mdi)
{
    static std::unique_ptr<TextesFeuille4> vue;
    static Feuille4* vu = nullptr;
    Feuille4* f = Feuille4::trouver(mdi);
    if (f == nullptr)
        return nullptr;
    if (f != vu || !vue) {
        vue = std::make_unique<TextesFeuille4>(*f);
        vu = f;
    }
    return vue.get();
}

} // namespace tavlin
