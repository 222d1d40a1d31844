/*
 * The frame of the shared `messages` dialog is a child of the main window, found by its object
 * name, and holds at most one panel built from the panel table for its mode. ouvrir unloads any
 * earlier frame, builds the new one hidden, and defers the panel's start to a zero-delay timer.
 * Panels then print texts at pixel places and place and show the frame. They end it through
 * continuer or fermer, both guarded by ferme_ so that only the first close unloads. Keys and
 * clicks go to the panel first.
 */
#include "shell/qt/cadremessages.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMdiArea>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <map>

#include "shell/echelle.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/qtexte.h"

namespace tavlin {

namespace {

const QString nomformulaire = QStringLiteral("messages");

} // namespace

const QColor Messages::bleu(0, 0, 255);
const QColor Messages::jauneclair(255, 255, 192);
const QColor Messages::rouge(255, 0, 0);

Messages* Messages::courant(MDI1& mdi)
{
    return qobject_cast<Messages*>(mdi.ecran(nomformulaire));
}

Messages* Messages::ouvrir(MDI1& mdi, ModeMessages mode, const ParametresMessages& parametres)
{
    if (Messages* ancien = courant(mdi)) {
        // Marked closed before unloading, so its pending first tick and any later continuer or
        // fermer on it do nothing.
        ancien->ferme_ = true;
        mdi.decharger(nomformulaire);
    }
    // A child of the main window laid over its area, above every screen
    // whatever screen gets activated meanwhile.
    auto* forme = new Messages(mdi, mode, parametres);
    forme->setParent(&mdi);
    forme->hide();
    // The panel fills the form once the form is there.
    QTimer::singleShot(0, forme, [forme] { forme->premiertic(); });
    return forme;
}

Messages::Messages(MDI1& mdi, ModeMessages mode, const ParametresMessages& parametres)
    : mdi_(mdi), mode_(mode), fond_(bleu)
{
    setObjectName(nomformulaire);
    setFocusPolicy(Qt::StrongFocus);
    setFont(policeecriture(12));
    const auto& panneaux = mdi.ecrans().panneaux;
    // A mode missing from the table, or one with an empty factory, leaves panneau_ null;
    // premiertic deals with that case.
    if (auto it = panneaux.find(mode); it != panneaux.end() && it->second)
        panneau_ = it->second(*this, mode, parametres);
}

Messages::~Messages() = default;

int Messages::px(double twips) const
{
    return echelle(twips, mdi_.etat());
}

QPushButton* Messages::creercontinuer()
{
    auto* bouton = new QPushButton(QStringLiteral("Continuer"), this);
    bouton->setObjectName(QStringLiteral("Command1(0)"));
    bouton->setAccessibleName(QStringLiteral("Continuer"));
    bouton->setFont(policearial(12, true));
    bouton->resize(px(1435), px(375));
    bouton->hide();
    // While the button stays hidden, Enter does not press it; a panel has to show it first.
    definirdefaut(bouton);
    connect(bouton, &QPushButton::clicked, this, [this] { continuer(); });
    return bouton;
}

QFont Messages::policearial(double points, bool gras) const
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(echellepolice(points, mdi_.etat()));
    f.setBold(gras);
    return f;
}

QFont Messages::policeecriture(double points) const
{
    const Texte& nom = mdi_.etat().policeecriture;
    // An empty family name in the state falls back to Arial.
    QFont f(nom.empty() ? QStringLiteral("Arial") : versqstring(nom));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(echellepolice(points, mdi_.etat()));
    return f;
}

void Messages::placer(double largeur, double hauteur, double haut)
{
    placerpixels(px(largeur), px(hauteur), px(haut), -1);
}

void Messages::placerpixels(int largeur, int hauteur, int haut, int gauche)
{
    // Centred across the main window's area unless a left is given.
    QWidget* zone = mdi_.zone() != nullptr ? mdi_.zone()->viewport() : nullptr;
    QPoint origine;
    int largeurzone = mdi_.width();
    if (zone != nullptr) {
        origine = zone->mapTo(&mdi_, QPoint(0, 0));
        largeurzone = zone->width();
    }
    if (gauche < 0)
        gauche = std::max(0, (largeurzone - largeur) / 2);
    setGeometry(origine.x() + gauche, origine.y() + haut, largeur, hauteur);
}

int Messages::haut() const
{
    QWidget* zone = mdi_.zone() != nullptr ? mdi_.zone()->viewport() : nullptr;
    // The inverse of the origin that placerpixels adds, so a value read here can be passed back as
    // `haut`.
    return y() - (zone != nullptr ? zone->mapTo(&mdi_, QPoint(0, 0)).y() : 0);
}

void Messages::montrer()
{
    show();
    raise();
    update();
}

void Messages::cacher()
{
    hide();
}

void Messages::imprimer(double xtwips, double ytwips, const QString& texte, const QColor& couleur,
                        const QFont& police)
{
    imprimerpixels(px(xtwips), px(ytwips), texte, couleur, police);
}

void Messages::imprimerpixels(double x, double y, const QString& texte, const QColor& couleur, const QFont& police)
{
    // Texts pile up until effacer; nothing is drawn until the next paint.
    impressions_.push_back({x, y, texte, couleur, police});
}

QStringList Messages::textesimprimes() const
{
    // Grouped by line (same y), each line read from left to right.
    std::map<double, std::vector<std::pair<double, QString>>> parligne;
    for (const auto& i : impressions_)
        parligne[i.y].emplace_back(i.x, i.texte);
    QStringList lignes;
    for (auto& [y, morceaux] : parligne) {
        std::stable_sort(morceaux.begin(), morceaux.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        QString ligne;
        for (const auto& m : morceaux)
            ligne += m.second;
        lignes.append(ligne);
    }
    return lignes;
}

QStringList Messages::textesrouges() const
{
    QStringList r;
    for (const auto& i : impressions_)
        if (i.couleur == rouge)
            r.append(i.texte);
    return r;
}

void Messages::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), fond_);
    for (const auto& i : impressions_) {
        p.setFont(i.police);
        p.setPen(i.couleur);
        QFontMetricsF m(i.police);
        // The stored y is the top of the text, but drawText takes the baseline, so the ascent is
        // added.
        p.drawText(QPointF(i.x, i.y + m.ascent()), i.texte);
    }
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::NoBrush);
    // The rectangle is shrunk by one pixel so that the 1-pixel border falls inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Messages::keyPressEvent(QKeyEvent* e)
{
    if (panneau_ != nullptr && panneau_->touche(e))
        return;
    const bool entree = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (entree && defaut_ != nullptr && defaut_->isVisible()) {
        defaut_->click();
        return;
    }
    // Escape is accepted here instead of going to QWidget, which would ignore it and pass it on to
    // the main window.
    if (e->key() == Qt::Key_Escape)
        return;
    QWidget::keyPressEvent(e);
}

void Messages::mousePressEvent(QMouseEvent* e)
{
    if (panneau_ != nullptr && panneau_->clic(e))
        return;
    QWidget::mousePressEvent(e);
}

void Messages::premiertic()
{
    if (ferme_)
        return;
    if (panneau_ != nullptr)
        panneau_->commencer();
    else if (mode_ != ModeMessages::avis)
        // A mode whose panel no part installed: the sheet is given back at
        // once. The save notice is drawn by whoever saves.
        continuer();
}

void Messages::continuer()
{
    if (ferme_)
        return;
    // Set before rendrefeuille and unloading, so a call reached again during either of them
    // returns at once.
    ferme_ = true;
    mdi_.ecrans().rendrefeuille(mdi_);
    mdi_.decharger(nomformulaire);
}

void Messages::fermer()
{
    if (ferme_)
        return;
    ferme_ = true;
    // Unlike continuer, this does not give the sheet back through the table.
    mdi_.decharger(nomformulaire);
}

} // namespace tavlin
