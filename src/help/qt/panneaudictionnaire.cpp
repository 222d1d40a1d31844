#include "help/qt/panneaudictionnaire.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPushButton>
#include <memory>

#include "checker/lexique.h"
#include "shell/etat_partage.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/qtexte.h"

namespace tavlin {

namespace {

const QColor fonddictionnaire(255, 255, 128); // &H0080FFFF

// The search on the loaded lexicon, kept while that lexicon is loaded so
// that its sound keys are computed once.
const RechercheDictionnaire* recherchesur(const std::shared_ptr<Lexique>& lexique)
{
    static std::weak_ptr<Lexique> pour;
    static std::unique_ptr<RechercheDictionnaire> recherche;
    if (!lexique)
        return nullptr;
    if (pour.lock() != lexique || !recherche) {
        recherche = std::make_unique<RechercheDictionnaire>(*lexique);
        pour = lexique;
    }
    return recherche.get();
}

} // namespace

PanneauDictionnaire::PanneauDictionnaire(Messages& cadre, const DemandeAide& demande)
    : cadre_(cadre), demande_(demande)
{
    continuer_ = cadre_.creercontinuer();
}

void PanneauDictionnaire::commencer()
{
    MDI1& mdi = cadre_.mdi();
    EtatPartage& etat = mdi.etat();
    if (const RechercheDictionnaire* r = recherchesur(etat.lexique))
        propositions_ = r->chercher(demande_.mot, demande_.motavant);

    // Beside the sheet: on its right, or on its left when the click was
    // made in the right part of the line.
    QWidget* zone = mdi.zone() != nullptr ? mdi.zone()->viewport() : nullptr;
    const int largeurzone = zone != nullptr ? zone->width() : mdi.width();
    // The sheet's width is kept in twips already scaled to the screen.
    const int largeurfeuille = etat.largeurfeuille > 0 && etat.twipsparpixel > 0
                                   ? static_cast<int>(etat.largeurfeuille / etat.twipsparpixel)
                                   : cadre_.px(9585);
    const int marge = std::max(0, (largeurzone - largeurfeuille) / 2);
    const int gauche = demande_.xclic > 4000 ? marge + cadre_.px(70)
                                             : std::max(0, marge + largeurfeuille - cadre_.px(2720));

    cadre_.definirfond(fonddictionnaire);
    cadre_.effacer();
    cadre_.imprimer(500, 20, QStringLiteral("Dictionnaire"), Qt::black, cadre_.policeecriture(14));
    const QFont police = cadre_.policeecriture(12);
    const QFontMetricsF mesure(police);
    int dernier = 20;
    rectangles_.clear();
    for (size_t k = 0; k < propositions_.size(); ++k) {
        const Proposition& p = propositions_[k];
        const int y = static_cast<int>(k + 1) * 250 + 70;
        QString texte = versqstring(p.article + p.mot);
        if (mesure.horizontalAdvance(texte) > cadre_.px(2200))
            texte = versqstring(p.mot);
        cadre_.imprimer(100, y, texte, Qt::black, police);
        rectangles_.emplace_back(cadre_.px(100), cadre_.px(y), static_cast<int>(mesure.horizontalAdvance(texte)) + 1,
                                 cadre_.px(250));
        dernier = y;
    }
    const int hauteur = cadre_.px(dernier + 850);
    cadre_.placerpixels(cadre_.px(2650), hauteur, cadre_.px(100), gauche);
    continuer_->move(cadre_.px(600), cadre_.px(dernier + 350));
    continuer_->show();
    QStringList noms{QStringLiteral("Dictionnaire")};
    for (const Proposition& p : propositions_)
        noms << versqstring(p.article + p.mot);
    cadre_.setAccessibleName(noms.join(QLatin1Char(' ')));
    cadre_.setCursor(Qt::PointingHandCursor);
    cadre_.montrer();
    continuer_->setFocus();
}

QRect PanneauDictionnaire::rectangle(int k) const
{
    return k >= 0 && k < static_cast<int>(rectangles_.size()) ? rectangles_[static_cast<size_t>(k)] : QRect();
}

bool PanneauDictionnaire::touche(QKeyEvent* e)
{
    if (e->key() != Qt::Key_Escape)
        return false;
    cadre_.continuer();
    return true;
}

bool PanneauDictionnaire::clic(QMouseEvent* e)
{
    for (size_t k = 0; k < rectangles_.size(); ++k) {
        // The whole width of the panel's line takes the click.
        QRect r = rectangles_[k];
        r.setLeft(0);
        r.setRight(cadre_.width());
        if (r.contains(e->position().toPoint())) {
            choisir(static_cast<int>(k));
            return true;
        }
    }
    return false;
}

void PanneauDictionnaire::choisir(int k)
{
    if (k < 0 || k >= static_cast<int>(propositions_.size()))
        return;
    // The form goes first (the sheet enabled, its caret back), then the word
    // is put in the text and its sentence checked.
    MDI1& mdi = cadre_.mdi();
    const DemandeAide d = demande_;
    const Texte mot = propositions_[static_cast<size_t>(k)].mot;
    cadre_.continuer();
    mdi.ecrans().remplacermot(mdi, d.ligne, d.colonne, d.longueur, d.mot, mot);
}

} // namespace tavlin
