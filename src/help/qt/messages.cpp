/*
 * Implements the shared dialog `messages`, a child widget of the main window that draws its own
 * texts and switches panel by mode. The panels are a rule's statement (modes 1 and 10), the level
 * table (2), the file panel for opening, saving and deleting texts (3 and 14), a silent wait (9)
 * and the save notice (0). ouvrir unloads any previous form, builds the new one hidden and defers
 * premiertic, which picks the panel from mode_. Each panel fills impressions_, a list of placed
 * texts that paintEvent draws over fond_, and places the form with placerpixels. continuer and
 * retour set ferme_ so the form gives the sheet back only once, then reactivate the sheet and
 * unload the form.
 */
#include "help/qt/messages.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <map>

#include "checker/lexique.h"
#include "help/enonce.h"
#include "sheet/fichierstexte.h"
#include "sheet/qt/textes.h"
#include "commun/chemins.h"
#include "shell/echelle.h"
#include "shell/qt/crochets.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/message.h"
#include "shell/qt/qtexte.h"

namespace tavlin {

namespace {

// courant finds the form by this object name, and decharger unloads it by the same name.
const QString nomformulaire = QStringLiteral("messages");

// Colours of the form (the program's palette).
const QColor bleu(0, 0, 255);           // the design background
const QColor jauneclair(255, 255, 192); // panels of texts and notices
const QColor fondenonce(0, 192, 192);   // the statement of a rule
const QColor gris(192, 192, 192);
const QColor jaune(255, 255, 0);
// textesrouges picks red runs by equality with this exact colour, so a run counts as red only when
// printed with this value.
const QColor rouge(255, 0, 0);

// The statement last read: shown again when messages.ecr cannot be read.
Texte& enonceregle()
{
    // The function-local static outlives each form, so a later statement can fall back on the one
    // read before it. It starts empty.
    static Texte enonce;
    return enonce;
}

// A name of the file list as the program keeps it (Windows-1252).
Texte nomliste(const QListWidgetItem* item)
{
    return depuisqstring(item->text());
}

// A line box of the sheet for the fallback when the sheet gives no access.
QLineEdit* boitefeuille(MDI1& mdi, int boite)
{
    // The sheet is looked up by its screen name. Its line boxes are found by the object names
    // "Text1(n)".
    QWidget* feuille = mdi.ecran(QStringLiteral("feuille4"));
    if (feuille == nullptr)
        return nullptr;
    return feuille->findChild<QLineEdit*>(QStringLiteral("Text1(%1)").arg(boite));
}

} // namespace

// --- Picture buttons -------------------------------------------------------------

BoutonImage::BoutonImage(int numero, QWidget* parent) : QWidget(parent), numero_(numero)
{
    setObjectName(QStringLiteral("Image5(%1)").arg(numero));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void BoutonImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!image_.isNull())
        p.drawPixmap(rect(), image_);
    // XOR with white inverts every pixel of the picture while the button is held.
    if (enfonce_) {
        // Pressed: the picture inverted, as drawing in invert mode shows it.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.fillRect(rect(), Qt::white);
    }
}

void BoutonImage::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    enfonce_ = true;
    update();
}

void BoutonImage::mouseReleaseEvent(QMouseEvent* e)
{
    // A release counts only after a press on this button. The signal is sent only when the release
    // is inside it, so dragging off the button cancels the click.
    if (!enfonce_)
        return;
    enfonce_ = false;
    update();
    if (rect().contains(e->position().toPoint()))
        emit relache(numero_);
}

QPixmap imagefichier(int numero, int cote)
{
    QPixmap image(cote, cote);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The pictures are drawn on a 64-unit grid scaled to the requested side. Numbers 0 to 2 have
    // their own picture and every other number draws the back-to-text arrow.
    p.scale(cote / 64.0, cote / 64.0);
    QPen trait(QColor(30, 30, 30), 2.5);
    p.setPen(trait);
    switch (numero) {
    case 0: { // open a text: a folder with a sheet coming out
        p.setBrush(QColor(240, 190, 60));
        p.drawRoundedRect(QRectF(6, 18, 52, 38), 3, 3);
        p.drawRect(QRectF(6, 12, 20, 8));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(16, 6, 32, 34));
        for (int y = 14; y <= 30; y += 6)
            p.drawLine(QPointF(21, y), QPointF(43, y));
        p.setBrush(QColor(250, 210, 90));
        QPainterPath devant;
        devant.moveTo(6, 56);
        devant.lineTo(14, 30);
        devant.lineTo(62, 30);
        devant.lineTo(58, 56);
        devant.closeSubpath();
        p.drawPath(devant);
        break;
    }
    case 1: { // save: a disk
        p.setBrush(QColor(40, 90, 200));
        QPainterPath disque;
        disque.moveTo(8, 8);
        disque.lineTo(48, 8);
        disque.lineTo(56, 16);
        disque.lineTo(56, 56);
        disque.lineTo(8, 56);
        disque.closeSubpath();
        p.drawPath(disque);
        p.setBrush(QColor(220, 220, 220));
        p.drawRect(QRectF(18, 8, 26, 16));
        p.setBrush(QColor(40, 90, 200));
        p.drawRect(QRectF(34, 11, 6, 10));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(15, 32, 34, 24));
        p.drawLine(QPointF(20, 40), QPointF(44, 40));
        p.drawLine(QPointF(20, 47), QPointF(44, 47));
        break;
    }
    case 2: { // delete: a bin with a red cross
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(QRectF(14, 18, 36, 40));
        p.drawRect(QRectF(10, 12, 44, 6));
        p.drawRect(QRectF(26, 6, 12, 6));
        for (int x = 22; x <= 42; x += 10)
            p.drawLine(QPointF(x, 24), QPointF(x, 52));
        p.setPen(QPen(QColor(220, 0, 0), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 26), QPointF(56, 58));
        p.drawLine(QPointF(56, 26), QPointF(8, 58));
        break;
    }
    default: { // back to the text: a sheet with a green arrow
        p.setBrush(Qt::white);
        p.drawRect(QRectF(22, 6, 34, 50));
        for (int y = 16; y <= 46; y += 8)
            p.drawLine(QPointF(27, y), QPointF(51, y));
        p.setPen(QPen(QColor(20, 120, 20), 2.5));
        p.setBrush(QColor(40, 170, 40));
        QPainterPath fleche;
        fleche.moveTo(4, 38);
        fleche.lineTo(22, 22);
        fleche.lineTo(22, 31);
        fleche.lineTo(40, 31);
        fleche.lineTo(40, 45);
        fleche.lineTo(22, 45);
        fleche.lineTo(22, 54);
        fleche.closeSubpath();
        p.drawPath(fleche);
        break;
    }
    }
    return image;
}

// --- The form -------------------------------------------------------------------

Messages* Messages::courant(MDI1& mdi)
{
    return qobject_cast<Messages*>(mdi.ecran(nomformulaire));
}

Messages* Messages::ouvrir(MDI1& mdi, const DemandeAide& demande)
{
    if (Messages* ancien = courant(mdi)) {
        // Setting ferme_ on the old form makes its deferred premiertic, continuer and retour do
        // nothing while it is being unloaded.
        ancien->ferme_ = true;
        mdi.decharger(nomformulaire);
    }
    // A child of the main window laid over its area, above every screen
    // whatever screen gets activated meanwhile.
    auto* forme = new Messages(mdi, demande);
    forme->setParent(&mdi);
    // The form stays hidden until its panel has placed it; montrer shows it.
    forme->hide();
    // Each mode builds its panel once the form is there.
    QTimer::singleShot(0, forme, [forme] { forme->premiertic(); });
    return forme;
}

Messages::Messages(MDI1& mdi, const DemandeAide& demande)
    : mdi_(mdi), demande_(demande), mode_(mdi.etat().modemessages), fond_(bleu)
{
    setObjectName(nomformulaire);
    setFocusPolicy(Qt::StrongFocus);
    setFont(policeecriture(12));
    // Mode 2 takes no click: the screen that shows it keeps the focus.
    if (mode_ == 2)
        setEnabled(false);

    // Only modes 3 and 14 build the pictures, buttons, lists and name box. Every other mode builds
    // just the Continuer button.
    if (mode_ == 3 || mode_ == 14) {
        if (QWidget* feuille = mdi_.ecran(QStringLiteral("feuille4")))
            if (auto* aide = feuille->findChild<QLabel*>(QStringLiteral("Label3")))
                aide->clear();
        const char* legendes[4] = {"Ouvrir un texte", "Enregistrer ce texte", "Supprimer des textes",
                                   "Revenir au texte"};
        for (int k = 0; k < 4; ++k) {
            images_[k] = new BoutonImage(k, this);
            images_[k]->setAccessibleName(QString::fromUtf8(legendes[k]));
            images_[k]->hide();
            connect(images_[k], &BoutonImage::relache, this, &Messages::relacherimage);
        }
        for (int j = 0; j < 2; ++j) {
            commandes_[j] = new QPushButton(this);
            commandes_[j]->setObjectName(QStringLiteral("Command1(%1)").arg(j));
            commandes_[j]->setFont(policearial(12, true));
            commandes_[j]->setGeometry(px(j == 0 ? 1460 : 3500), px(5760), px(1435), px(375));
            commandes_[j]->hide();
            connect(commandes_[j], &QPushButton::clicked, this, [this, j] { cliquercommande(j); });
        }
        commandes_[0]->setText(QStringLiteral("&Ouvrir"));
        commandes_[1]->setText(QStringLiteral("&Annuler"));

        file1_ = new QListWidget(this);
        file1_->setObjectName(QStringLiteral("File1"));
        // File1 picks one text to open. File2 (below) allows several texts to be chosen for
        // deletion.
        file1_->setSelectionMode(QAbstractItemView::SingleSelection);
        file1_->setFont(policearial(10.5, true));
        file1_->hide();
        connect(file1_, &QListWidget::itemDoubleClicked, this, [this] { ouvrirchoisi(); });
        file2_ = new QListWidget(this);
        file2_->setObjectName(QStringLiteral("File2"));
        file2_->setSelectionMode(QAbstractItemView::MultiSelection);
        file2_->setFont(policearial(10.5, true));
        file2_->hide();

        text1_ = new QLineEdit(this);
        text1_->setObjectName(QStringLiteral("Text1"));
        text1_->setMaxLength(50);
        text1_->setFont(policearial(10.5, true));
        text1_->hide();
        // A refused character is dropped as it is typed or pasted.
        connect(text1_, &QLineEdit::textEdited, this, [this](const QString& t) {
            QString propre;
            int curseur = text1_->cursorPosition();
            for (int i = 0; i < t.size(); ++i) {
                Texte c = depuisqstring(t.mid(i, 1));
                // A character that does not convert gives 0, which falls under the
                // control-character test and is dropped.
                auto u = c.empty() ? 0u : static_cast<unsigned char>(c[0]);
                if (caractererefuse(u) || u < 32 || u == 127) {
                    // Each dropped character before the cursor moves the cursor back one. With a
                    // four-character text, the cursor at its end and one refused character, the
                    // box keeps three characters with the cursor at 3.
                    if (i < curseur)
                        --curseur;
                    continue;
                }
                propre += t[i];
            }
            if (propre != t) {
                text1_->setText(propre);
                text1_->setCursorPosition(std::max(0, curseur));
            }
        });
    } else {
        commandes_[0] = new QPushButton(QStringLiteral("Continuer"), this);
        commandes_[0]->setObjectName(QStringLiteral("Command1(0)"));
        commandes_[0]->setAccessibleName(QStringLiteral("Continuer"));
        commandes_[0]->setFont(policearial(12, true));
        commandes_[0]->resize(px(1435), px(375));
        commandes_[0]->hide();
        // defaut_ is the button that Enter presses in keyPressEvent.
        defaut_ = commandes_[0];
        connect(commandes_[0], &QPushButton::clicked, this, [this] { cliquercommande(0); });
    }
}

Messages::~Messages() = default;

int Messages::px(double twips) const
{
    // Positions and sizes are written in design twips and converted to pixels here, with the scale
    // held in the shared state.
    return echelle(twips, mdi_.etat());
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
    // The Arial family is used when no writing font has been chosen.
    QFont f(nom.empty() ? QStringLiteral("Arial") : versqstring(nom));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(echellepolice(points, mdi_.etat()));
    return f;
}

void Messages::placer(double largeur, double hauteur, double haut)
{
    // A left of -1 asks placerpixels to centre the form.
    placerpixels(px(largeur), px(hauteur), px(haut), -1);
}

void Messages::placerpixels(int largeur, int hauteur, int haut, int gauche)
{
    // Centred across the main window's area unless a left is given.
    QWidget* zone = mdi_.zone() != nullptr ? mdi_.zone()->viewport() : nullptr;
    QPoint origine;
    int largeurzone = mdi_.width();
    if (zone != nullptr) {
        // The form is a child of the main window, not of its area, so the viewport's top-left
        // corner is mapped into main-window coordinates and used as the origin.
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
    // Gives the top back relative to the viewport, undoing the offset that placerpixels adds.
    return y() - (zone != nullptr ? zone->mapTo(&mdi_, QPoint(0, 0)).y() : 0);
}

void Messages::montrer()
{
    show();
    // raise keeps the form above the screens, which are siblings under the main window.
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
    // Coordinates are converted to pixels when printed, so impressions_ always holds pixel
    // positions.
    impressions_.push_back({static_cast<double>(px(xtwips)), static_cast<double>(px(ytwips)), texte, couleur, police});
}

QStringList Messages::textesimprimes() const
{
    // Grouped by line (same y), each line read from left to right.
    std::map<double, std::vector<std::pair<double, QString>>> parligne;
    // The std::map keys are the y values, so lines come out from top to bottom. stable_sort keeps
    // the print order of runs that share an x.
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
        // Each stored y is the top of the text, so the baseline sits one ascent below it.
        p.drawText(QPointF(i.x, i.y + m.ascent()), i.texte);
    }
    if (cadre_) {
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Messages::keyPressEvent(QKeyEvent* e)
{
    const bool entree = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Record 85 is tested first, so any key closes it, even Enter or Escape.
    if ((mode_ == 1 || mode_ == 10) && demande_.numeroregle == enoncesansbouton) {
        continuer(); // record 85 has no button: any key closes it
        return;
    }
    if (entree && defaut_ != nullptr && defaut_->isVisible()) {
        defaut_->click();
        return;
    }
    // Escape closes the statement with continuer and the file panel with retour. In other modes
    // the key goes on to QWidget.
    if (e->key() == Qt::Key_Escape) {
        if (mode_ == 1 || mode_ == 10)
            continuer();
        else if (mode_ == 3)
            retour();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Messages::mousePressEvent(QMouseEvent* e)
{
    if ((mode_ == 1 || mode_ == 10) && demande_.numeroregle == enoncesansbouton) {
        continuer(); // record 85 has no button: a click on it closes it
        return;
    }
    QWidget::mousePressEvent(e);
}

void Messages::premiertic()
{
    // A newer ouvrir may have closed this form before this deferred call ran.
    if (ferme_)
        return;
    switch (mode_) {
    case 1:
    case 10:
        afficherenonce();
        break;
    case 2:
        afficherniveaux();
        break;
    case 3:
        panneaufichiers();
        break;
    case 9:
        commencersilencieux();
        break;
    case 14:
        // Mode 14 becomes mode 3 in both the form and the shared state. It fills the lists and
        // goes straight to the sub-panel named by parametremessages, skipping the page of
        // pictures.
        mode_ = 3;
        mdi_.etat().modemessages = 3;
        remplirlistes();
        relacherimage(mdi_.etat().parametremessages);
        break;
    case 0:
        break; // the save notice, drawn by its caller
    default:
        // A panel this program does not offer yet (printing, word count,
        // dictionary search): the sheet is given back at once.
        continuer();
        break;
    }
}

// --- Statement of a rule (modes 1 and 10) ------------------------------------------

void Messages::afficherenonce()
{
    const int numero = demande_.numeroregle;
    // A rule number below 1 means there is no record to show, so the sheet is given back at once.
    if (numero < 1) {
        continuer();
        return;
    }
    EtatPartage& etat = mdi_.etat();
    const std::filesystem::path dossier = cheminfs(etat.dossierlogiciel);
    Texte enonce = enonceregle();
    // If messages.ecr cannot be read, a notice is shown and the statement read last is used again.
    if (!lireenonce(dossier, numero, enonce)) {
        afficherMessage(this, QString::fromStdString(messagefichierdefectueux(dossier / "messages.ecr")));
        enonce = enonceregle();
    }
    enonceregle() = enonce;
    const auto lignes = composerenonce(enonce, numero, demande_.motavant, demande_.mot, demande_.motapres);

    fond_ = fondenonce;
    impressions_.clear();
    const QFont police = policeecriture(12);
    const QFontMetricsF mesure(police);
    double plusgrand = 0;
    for (int k = 1; k <= 4; ++k) {
        double x = px(100);
        // The four lines sit at 60, 370, 680 and 990 twips.
        const double y = px(310.0 * k - 250);
        for (const auto& morceau : lignes[static_cast<size_t>(k - 1)]) {
            const QString t = versqstring(morceau.texte);
            impressions_.push_back({x, y, t, morceau.rouge ? rouge : QColor(Qt::black), police});
            // Runs are laid from left to right, each one starting where the measured width of the
            // one before ends. plusgrand keeps the right edge of the widest line.
            x += mesure.horizontalAdvance(t);
        }
        plusgrand = std::max(plusgrand, x);
    }
    const double apres = px(310.0 * 4 - 250) + mesure.height();
    const int largeur = static_cast<int>(plusgrand) + px(250);
    // The height adds a 420-twip gap, where the Continuer button goes, and 550 twips below it.
    const int hauteur = static_cast<int>(apres) + px(420) + px(550);
    // hautenonce answers in twips, hence the px conversion on the next call.
    const int haut = hautenonce(demande_.lignecourante, demande_.premiereligne, demande_.lignesparpage, numero);

    placerpixels(largeur, hauteur, px(haut), -1);

    if (numero != enoncesansbouton) {
        QPushButton* b = commandes_[0];
        // The button is centred across the form, just below the last line.
        b->move((largeur - b->width()) / 2, static_cast<int>(apres) + px(420));
        b->show();
    }
    setAccessibleName(textesimprimes().join(QLatin1Char(' ')).simplified());
    montrer();
    // Without a button, the form itself takes the focus so that keyPressEvent receives any key.
    if (numero != enoncesansbouton)
        commandes_[0]->setFocus();
    else
        setFocus();
}

void Messages::continuer()
{
    if (ferme_)
        return;
    ferme_ = true;
    // Mode 9's timer is stopped so it cannot call continuer a second time.
    if (timer2_ != nullptr)
        timer2_->stop();
    rendrefeuille(true);
    mdi_.decharger(nomformulaire);
}

void Messages::rendrefeuille(bool redessiner)
{
    EtatPartage& etat = mdi_.etat();
    activerfeuille4(mdi_, true);
    // The sheet's interface is preferred when it exists. Otherwise the sheet widget is re-enabled
    // and the line box named by boiteretour gets the focus at positionretour.
    if (FeuilleTextes* f = feuilletextes(mdi_)) {
        f->activer(true);
        if (redessiner)
            f->rafraichir();
        f->placercurseur(etat.boiteretour, etat.positionretour);
        return;
    }
    if (QWidget* feuille = mdi_.ecran(QStringLiteral("feuille4"))) {
        feuille->setEnabled(true);
        feuille->update();
    }
    if (QLineEdit* boite = boitefeuille(mdi_, etat.boiteretour)) {
        boite->setFocus();
        boite->setCursorPosition(etat.positionretour);
    }
}

// --- Level table (mode 2) ----------------------------------------------------------

void Messages::afficherniveaux()
{
    fond_ = bleu;
    impressions_.clear();
    const int largeur = px(6800);
    QWidget* zone = mdi_.zone() != nullptr ? mdi_.zone()->viewport() : nullptr;
    const int largeurzone = zone != nullptr ? zone->width() : mdi_.width();
    // The level table is centred from an explicit left of its own; its 3200-twip height and
    // 100-twip top are fixed.
    placerpixels(largeur, px(3200), px(100), std::max(0, (largeurzone - largeur) / 2));
    const QFont police = policeecriture(10);
    QFont titre = police;
    titre.setBold(true);
    imprimer(100, 60, QString::fromUtf8("Écrire le numéro du niveau de correction grammaticale."), jaune, titre);
    const QFontMetricsF mesure(police);
    for (const auto& l : tableniveaux()) {
        const QString numero = versqstring(l.numero);
        imprimer(l.x, l.y, numero, Qt::white, police);
        // The age follows its number at a pixel x measured from the number's width. It is pushed
        // directly because imprimer takes twips.
        impressions_.push_back({px(l.x) + mesure.horizontalAdvance(numero), static_cast<double>(px(l.y)),
                                versqstring(l.age), gris, police});
    }
    setAccessibleName(QString::fromUtf8("Niveaux de correction grammaticale"));
    montrer();
}

// --- Help click on no mark (mode 9) ------------------------------------------------

void Messages::commencersilencieux()
{
    // Mode 9 never shows the form. The first tick after 500 ms sets drapeau_ and the second closes
    // the form, so the sheet comes back after about one second.
    drapeau_ = false;
    timer2_ = new QTimer(this);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    timer2_->setInterval(500);
    connect(timer2_, &QTimer::timeout, this, [this] {
        if (drapeau_) {
            timer2_->stop();
            continuer();
            return;
        }
        drapeau_ = true;
    });
    timer2_->start();
}

// --- The file panel (modes 3 and 14) -------------------------------------------------

void Messages::remplirlistes()
{
    const auto dossier = cheminfs(mdi_.etat().dossierutilisateur);
    for (QListWidget* liste : {file1_, file2_}) {
        // The null check covers modes that never build the lists.
        if (liste == nullptr)
            continue;
        liste->clear();
        for (const auto& nom : listetextes(dossier))
            liste->addItem(QString::fromStdString(nom.string()));
    }
}

void Messages::panneaufichiers()
{
    fond_ = bleu;
    impressions_.clear();
    placer(5600, 3200, 2050);
    const char* legendes[4] = {"Ouvrir un texte", "Enregistrer ce texte", "Supprimer des textes",
                               "Revenir au texte"};
    const QFont police = policearial(10, true);
    const QFontMetricsF mesure(police);
    for (int k = 0; k < 4; ++k) {
        // The pictures form a 2 × 2 grid: k % 2 gives the column (990 or 3490 twips) and k / 2 the
        // row (200 or 1800).
        const int x = (k % 2) * 2500 + 990;
        const int y = (k / 2) * 1600 + 200;
        images_[k]->setGeometry(px(x), px(y), px(975), px(975));
        images_[k]->definirimage(imagefichier(k, px(975)));
        images_[k]->show();
        const QString legende = QString::fromUtf8(legendes[k]);
        // Each caption is centred under its picture, at half of the 975-twip side, just below the
        // picture's bottom.
        impressions_.push_back({px(x + 488) - mesure.horizontalAdvance(legende) / 2, static_cast<double>(px(y + 950)),
                                legende, Qt::white, police});
    }
    remplirlistes();
    setAccessibleName(QStringLiteral("Fichiers"));
    montrer();
    setFocus();
}

void Messages::relacherimage(int k)
{
    EtatPartage& etat = mdi_.etat();
    // The choice is kept in the shared state; cliquercommande reads it to know what button 0 does.
    etat.parametremessages = static_cast<std::int16_t>(k);
    // The form is hidden while it is rearranged and shown again by montrer.
    cacher();
    for (auto* image : images_)
        if (image != nullptr)
            image->hide();
    fond_ = jauneclair;
    impressions_.clear();
    const QFont police = policeecriture(12);
    switch (k) {
    case 0: {
        placer(6375, 6255, 120);
        file1_->setGeometry(px(120), px(360), px(6135), px(5310));
        imprimer(2270, 50, QStringLiteral("Liste des textes"), Qt::black, police);
        file1_->show();
        commandes_[0]->show();
        commandes_[1]->show();
        montrer();
        // The first text is selected, because ouvrirchoisi refuses a current item that is not
        // selected.
        if (file1_->count() > 0)
            file1_->setCurrentRow(0);
        defaut_ = commandes_[0];
        file1_->setFocus();
        break;
    }
    case 1: {
        commandes_[0]->setGeometry(px(1460), px(1250), px(1535), px(375));
        commandes_[1]->setGeometry(px(3500), px(1250), px(1535), px(375));
        commandes_[0]->setText(QStringLiteral("&Enregistrer"));
        Texte nom = etat.nomtexte.empty() ? nomfichierlibre(mdi_) : etat.nomtexte;
        // The name without its ".txt".
        Texte petit = minuscules(nom);
        const size_t p = petit.find(".txt");
        if (p != Texte::npos)
            nom.resize(p);
        placer(6575, 1800, 4000);
        text1_->setText(versqstring(nom));
        text1_->setGeometry(px(120), px(500), px(6275), px(375));
        text1_->show();
        imprimer(120, 100, QString::fromUtf8("Écrire le nom du fichier."), Qt::black, police);
        commandes_[0]->show();
        commandes_[1]->show();
        montrer();
        defaut_ = commandes_[0];
        text1_->setFocus();
        text1_->selectAll();
        break;
    }
    case 2: {
        commandes_[0]->setGeometry(px(140), px(5760), px(3570), px(375));
        commandes_[0]->setText(QStringLiteral("&Supprimer les textes choisis"));
        commandes_[1]->setGeometry(px(3950), px(5760), px(2300), px(375));
        commandes_[1]->setText(QStringLiteral("&Revenir au texte"));
        placer(6375, 6255, 120);
        file2_->setGeometry(px(120), px(360), px(6135), px(5310));
        imprimer(2370, 50, QStringLiteral("Liste des textes"), Qt::black, police);
        file2_->show();
        commandes_[0]->show();
        commandes_[1]->show();
        montrer();
        // The default is "Revenir au texte", so Enter on this panel never deletes.
        defaut_ = commandes_[1];
        file2_->setFocus();
        break;
    }
    default:
        retour();
        return;
    }
    for (auto* b : commandes_)
        if (b != nullptr)
            b->setAccessibleName(b->text().remove(QLatin1Char('&')));
}

void Messages::cliquercommande(int j)
{
    // Outside the file panel every button closes the form like Continuer. In the file panel,
    // button 1 always goes back and button 0 follows the chosen action.
    if (mode_ != 3) {
        continuer();
        return;
    }
    if (j == 1) {
        retour();
        return;
    }
    switch (mdi_.etat().parametremessages) {
    case 0:
        ouvrirchoisi();
        break;
    case 1:
        enregistrerchoisi();
        break;
    case 2:
        supprimerchoisis();
        break;
    default:
        retour();
    }
}

void Messages::ouvrirchoisi()
{
    EtatPartage& etat = mdi_.etat();
    if (file1_->count() == 0) {
        retour();
        return;
    }
    QListWidgetItem* choisi = file1_->currentItem();
    if (choisi == nullptr || !choisi->isSelected()) {
        afficherMessage(this, QString::fromUtf8("Cliquer sur le bouton « Ouvrir »") + QStringLiteral("\r\n") +
                                  QString::fromUtf8("pour choisir le texte encadré."));
        return;
    }
    const Texte nom = nomliste(choisi);
    file1_->hide();
    commandes_[0]->hide();
    commandes_[1]->hide();
    cacher();
    // A textemodifie of -1 means the sheet holds changes not yet saved.
    if (etat.textemodifie == -1) {
        if (afficherMessage(this, QString::fromUtf8("Désires-tu enregistrer le texte que tu viens de modifier?"),
                            IconeMessage::question, BoutonsMessage::ouinon) == ReponseMessage::oui) {
            if (etat.nomtexte.empty())
                etat.nomtexte = nomfichierlibre(mdi_);
            if (!etat.nomtexte.empty())
                sauvetexteavecavis(mdi_);
        }
    }
    if (FeuilleTextes* f = feuilletextes(mdi_))
        f->rafraichir();
    // The name and state are kept so that a failed open can restore them.
    const Texte ancien = etat.nomtexte;
    const std::int16_t modifie = etat.textemodifie;
    etat.nomtexte = nom;
    etat.textemodifie = 0;
    if (!ouvrirtexte(mdi_)) {
        // The sheet keeps its text: it keeps its name and its state too.
        etat.nomtexte = ancien;
        etat.textemodifie = modifie;
    }
    retour();
}

void Messages::enregistrerchoisi()
{
    EtatPartage& etat = mdi_.etat();
    Texte nom = depuisqstring(text1_->text().trimmed());
    // The name is cut at its first dot after the first character: "Mon.conte.txt" gives "Mon",
    // while a leading dot is kept.
    const size_t point = nom.find('.', 1);
    if (point != Texte::npos)
        nom.resize(point);
    nom = nomenregistrement(nom);
    if (nom.empty()) {
        afficherMessage(this, QString::fromUtf8("Écrire un mot pour identifier ce texte."));
        text1_->setFocus();
        return;
    }
    etat.nomtexte = nom;
    const std::int16_t modifie = etat.textemodifie;
    // The flag is cleared before saving. If the save fails it becomes -1 again, or its former
    // non-zero value, so leaving still asks to save.
    etat.textemodifie = 0;
    commandes_[0]->hide();
    commandes_[1]->hide();
    text1_->hide();
    if (sauvetexteavecavis(mdi_))
        legendetexte(mdi_);
    else
        etat.textemodifie = modifie == 0 ? std::int16_t(-1) : modifie; // still to be saved
    retour();
}

void Messages::supprimerchoisis()
{
    EtatPartage& etat = mdi_.etat();
    const auto choisis = file2_->selectedItems();
    if (file2_->count() == 0 || choisis.isEmpty()) {
        retour();
        return;
    }
    if (afficherMessage(this, QString::fromUtf8("Veux-tu supprimer le(s) texte(s) choisi(s)?"), IconeMessage::question,
                        BoutonsMessage::ouinon) == ReponseMessage::oui) {
        std::vector<std::filesystem::path> noms;
        for (auto* item : choisis) {
            noms.emplace_back(item->text().toStdString());
            // The text on the sheet lost its file: leaving will ask to save it.
            if (!etat.nomtexte.empty() && nomenregistrement(nomliste(item)) == nomenregistrement(etat.nomtexte))
                etat.textemodifie = -1;
        }
        supprimertextes(cheminfs(etat.dossierutilisateur), noms);
        // The form stays open with refreshed lists, so more texts can be deleted.
        remplirlistes();
    }
    file2_->clearSelection();
    file2_->setFocus();
}

void Messages::retour()
{
    if (ferme_)
        return;
    ferme_ = true;
    EtatPartage& etat = mdi_.etat();
    activerfeuille4(mdi_, true);
    etat.redessinencours = -1;
    if (FeuilleTextes* f = feuilletextes(mdi_)) {
        f->activer(true);
        f->rafraichir();
        // The cursor goes to the current box, with -1 passed as the position.
        f->placercurseur(f->boitecourante(), -1);
    } else if (QWidget* feuille = mdi_.ecran(QStringLiteral("feuille4"))) {
        feuille->setEnabled(true);
        feuille->update();
    }
    mdi_.decharger(nomformulaire);
}

void Messages::avisenregistrement()
{
    fond_ = jauneclair;
    impressions_.clear();
    // Every direct child is hidden, including the buttons and lists of any panel shown before.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->hide();
    placer(3000, 1200, 2000);
    imprimer(100, 420, QStringLiteral("J'enregistre le texte."), rouge, policeecriture(14));
    montrer();
    // repaint paints now rather than on the next turn of the event loop.
    repaint();
}

} // namespace tavlin
