/*
 * Builds and drives the identification screen, sized from a design in twips scaled through the
 * shared state of `mdi_`. The constructor has `construire` create every widget, then hides the
 * card so that only the activity pictures show. Releasing a picture calls `activer`: the personal
 * folder shows the card, the common folder opens directly, and the exit picture quits. The card's
 * fields call back into `Feuille1` on focus and on each key, and OK runs `accepterfiche`, whose
 * result picks a message, the unknown-pupil frame or the session. In the frame, a yes leads to the
 * level frame and `validerniveau`; every successful path ends in `debuttexte`, which unloads this
 * screen.
 */
#include "users/qt/feuille1.h"

#include "shell/echelle.h"
#include "shell/menus.h"
#include "shell/polices.h"
#include "shell/qt/echelle_qt.h"
#include "shell/qt/icones.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/message.h"
#include "shell/qt/qtexte.h"
#include "shell/qt/quitter.h"
#include "users/fiche.h"
#include "users/identification.h"
#include "users/qt/filtres.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace tavlin {

namespace {

// Background of the sheet, and also the opaque background the folder and exit pictures are drawn
// on, so that the pictures blend into the window.
const QColor fondfeuille(0x80, 0xFF, 0x80);

// Besides converting, turns each CR LF pair into one Qt newline, as needed by texts such as the
// one in `signalerinconnu`; for example "a\r\nb" becomes "a\nb".
QString q(std::string_view texte)
{
    QString t = versqstring(texte);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

// Text from the keyboard or the clipboard, as Windows-1252 bytes: typographic
// apostrophes and Unicode spaces and hyphens made plain, any other character
// the code page lacks dropped.
Texte depuisentree(const QString& texte)
{
    return normaliserentree(texte.toStdString(), 0);
}

// The grey rounded card behind the fields.
class Forme : public QWidget {
public:
    // Transparent to the mouse, so moves over the card reach `Feuille1::mouseMoveEvent` and hide
    // the hover text.
    Forme(int epaisseur, QWidget* parent) : QWidget(parent), epaisseur_(epaisseur)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, epaisseur_));
        p.setBrush(QColor(0xC0, 0xC0, 0xC0));
        // Insetting the rectangle by half the pen width keeps the whole stroke inside the widget;
        // without it, half the border would be clipped.
        const double demi = epaisseur_ / 2.0;
        // The corner radius is an eighth of the shorter side. At 15 twips a pixel, the card of
        // 5415 x 2520 twips is 361 x 168 pixels, which gives a radius of 21.
        const double rayon = std::min(width(), height()) / 8.0;
        p.drawRoundedRect(QRectF(rect()).adjusted(demi, demi, -demi, -demi), rayon, rayon);
    }

private:
    // Border width in pixels, as given by the caller; `construire` passes at least 1.
    int epaisseur_;
};

// Indexed by position in `construire`'s picture loop (0, 1, 2), not by the picture indices 0, 1
// and 12. The leading newline moves the two folder texts down one line of `label2_`. The exit text
// has none and is centred by the hover handler.
const char* const textessurvol[3] = {
    "\nPour lire les textes de ce dossier,\ntu devras t'identifier.",
    "\nTout le monde pourra lire les textes\nécrits dans ce dossier.",
    "Quitter le logiciel. ",
};

} // namespace

// True only when the user picks Retry. It serves as the retry callback of the loops in
// `accepterfiche`, `inscrireeleve` and `preparerdossiercommun`.
bool reessayerecriture(QWidget* parent)
{
    return afficherMessage(parent, QStringLiteral("Impossible d'écrire sur le disque."), IconeMessage::exclamation,
                           BoutonsMessage::reessayerannuler)
        == ReponseMessage::reessayer;
}

// ---------------------------------------------------------------------------
// ImageActivite

ImageActivite::ImageActivite(int index, const QPixmap& image, QWidget* parent)
    : QLabel(parent), index_(index), image_(image)
{
    // The pixmap is already drawn at its shown size; scaling only stretches it if `placer` gives a
    // different size.
    setPixmap(image_);
    setScaledContents(true);
    // Tracking lets `mouseMoveEvent` fire with no button held, so the hover text is emitted on
    // every move.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void ImageActivite::inverser(bool inverse)
{
    inversee_ = inverse;
    // `image_` itself is never changed, so pressing again cannot invert an already inverted
    // picture.
    setPixmap(inverse ? inverserimage(image_) : image_);
}

void ImageActivite::enterEvent(QEnterEvent*)
{
    emit survolee(index_);
}

void ImageActivite::mouseMoveEvent(QMouseEvent* evenement)
{
    // Over the picture the hover text stays; the form below must not hide it.
    evenement->accept();
    // Emitted on every move, not only on entry, so the text comes back whenever the pointer moves
    // over the picture after `label2_` was hidden.
    emit survolee(index_);
}

void ImageActivite::mousePressEvent(QMouseEvent* evenement)
{
    evenement->accept();
    inverser(true);
}

void ImageActivite::mouseReleaseEvent(QMouseEvent* evenement)
{
    evenement->accept();
    // A release with no matching press on this picture does nothing.
    if (!inversee_)
        return;
    // The picture is restored before emitting, because `activer` may hide it while handling the
    // signal.
    inverser(false);
    emit relachee(index_);
}

// ---------------------------------------------------------------------------
// The fields

ChampEleve::ChampEleve(int champ, Feuille1& feuille, QWidget* parent)
    : QLineEdit(parent), champ_(champ), feuille_(feuille)
{
    // The same length limits both the field and its filter, so the two agree on how much is kept.
    const int longueur = champ == champgroupe ? longueurgroupe : longueurnom;
    setMaxLength(longueur);
    setValidator(new FiltreFiche(champ, longueur, this));
    // With no context menu and no drops, text can enter only by typing or through the Paste branch
    // below, which filters it.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
}

void ChampEleve::keyPressEvent(QKeyEvent* evenement)
{
    // Runs on every key, including Enter and the arrows. It hides the hint and leaves OK enabled
    // only in the field `champnom`.
    feuille_.touchechamp(champ_);
    switch (evenement->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        evenement->accept();
        // Moving forward goes through `allerchamp`, which checks the current field first; an
        // unfilled field keeps the focus.
        feuille_.allerchamp(champ_, +1);
        return;
    case Qt::Key_Up:
        evenement->accept();
        // Moving back is never checked; from the first field it does nothing.
        feuille_.allerchamp(champ_, -1);
        return;
    default:
        break;
    }
    if (evenement->matches(QKeySequence::Paste)) {
        // The clipboard's text goes through the filter before the field's
        // length cuts it, so that what is kept is what can be kept.
        evenement->accept();
        const Texte garde = textefiche(champ_, depuisentree(QApplication::clipboard()->text()));
        // If nothing survives the filter, nothing is inserted.
        if (!garde.empty())
            insert(versqstring(garde));
        return;
    }
    // When `taperdansfiche` reports the key as handled, the line edit's own editing is skipped.
    if (taperdansfiche(*this, *evenement, champ_))
        return;
    QLineEdit::keyPressEvent(evenement);
}

void ChampEleve::focusInEvent(QFocusEvent* evenement)
{
    // The base handler runs first so the field holds the focus before `entreechamp` changes the
    // buttons and hides the frames.
    QLineEdit::focusInEvent(evenement);
    feuille_.entreechamp(champ_);
}

ChampNiveau::ChampNiveau(Feuille1& feuille, QWidget* parent) : QLineEdit(parent), feuille_(feuille)
{
    // Two characters, so the level typed can never exceed two digits.
    setMaxLength(2);
    setValidator(new FiltreChiffres(this));
    setContextMenuPolicy(Qt::NoContextMenu);
}

void ChampNiveau::keyPressEvent(QKeyEvent* evenement)
{
    // Enter validates; `validerniveau` does nothing while the level frame is hidden.
    if (evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter) {
        evenement->accept();
        feuille_.validerniveau();
        return;
    }
    const QString texte = evenement->text();
    // A key counts as a character when its text starts at or above a space and is not DEL. Keys
    // with empty text, such as Backspace and the arrows, fall through to normal editing.
    const bool caractere = !texte.isEmpty() && texte.front() >= QLatin1Char(' ') && texte.front() != QChar(0x7F);
    if (caractere && !caractereniveau(static_cast<unsigned char>(texte.front().toLatin1()))) {
        evenement->accept(); // only digits and Backspace
        return;
    }
    QLineEdit::keyPressEvent(evenement);
}

void ChampNiveau::focusInEvent(QFocusEvent* evenement)
{
    QLineEdit::focusInEvent(evenement);
    // Coming back from a message box is no new entry into the field.
    feuille_.entreeniveau(evenement->reason() == Qt::ActiveWindowFocusReason);
}

// ---------------------------------------------------------------------------
// Feuille1

Feuille1::Feuille1(MDI1& mdi, QWidget* parent) : QWidget(parent), mdi_(mdi)
{
    setObjectName(QStringLiteral("Feuille1"));
    setAccessibleName(QStringLiteral("Identification"));
    setAutoFillBackground(true);
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::Window, fondfeuille);
    setPalette(couleurs);
    setMouseTracking(true);
    // 9600 x 6645 twips gives 640 x 443 pixels at 15 twips a pixel.
    setFixedSize(echelle(largeurtwips, mdi_.etat()), echelle(hauteurtwips, mdi_.etat()));
    // Widgets must exist before `affinscription` below touches them.
    construire();

    // The screen opens on its three pictures alone.
    mdi_.etat().ecrancourant = 1;
    mdi_.appliquermenus(EcranMenus::identification);
    affinscription(0);
}

void Feuille1::placer(QWidget* controle, double gauche, double haut, double largeur, double hauteur)
{
    // Passes the shared state, which `echelle` also takes for scaling, so callers give only design
    // twips.
    tavlin::placer(controle, mdi_.etat(), gauche, haut, largeur, hauteur);
}

void Feuille1::construire()
{
    const EtatPartage& etat = mdi_.etat();
    // The card's texts must fit the places of a 640 x 480 design.
    QFont police = font();
    police.setFamily(QStringLiteral("DejaVu Sans"));
    // Three fonts: `police` for plain text, `gras` for labels, and `champs` at 10 points, bold,
    // for typed entries. `setFont` makes `police` the default for children that get no font of
    // their own.
    police.setPointSizeF(echellepolice(8.5, etat));
    QFont gras = police;
    gras.setBold(true);
    QFont champs = police;
    champs.setPointSizeF(echellepolice(10, etat));
    champs.setBold(true);
    setFont(police);

    // The activity pictures.
    auto taille = [&etat](double l, double h) { return QSize(echelle(l, etat), echelle(h, etat)); };
    // Drawn at the size it is placed with below (2295 x 2535 twips). The two numbers after the
    // words are their horizontal places in design pixels.
    const QPixmap personnel = dessinerdossier(taille(2295, 2535), fondfeuille, false, etat.facteurpolice,
                                              QStringLiteral("dossier"), QStringLiteral("personnel"), 47, 37);
    const QPixmap commun = dessinerdossier(taille(2295, 2535), fondfeuille, true, etat.facteurpolice,
                                           QStringLiteral("dossier"), QStringLiteral("commun"), 47, 43);
    const QPixmap sortie = imagesortie(taille(1095, 1215), fondfeuille);
    const QPixmap images[3] = {personnel, commun, sortie};
    // The indices carried by the signals; `activer` switches on these values, and object names use
    // them too, as in "Image5(12)".
    const int indices[3] = {0, 1, 12};
    const double places[3][4] = {{2040, 2520, 2295, 2535}, {5160, 2520, 2295, 2535}, {4320, 360, 1095, 1215}};
    const char* const noms[3] = {"dossier personnel", "dossier commun", "Quitter le logiciel"};
    for (int i = 0; i < 3; ++i) {
        auto* image = new ImageActivite(indices[i], images[i], this);
        image->setObjectName(QStringLiteral("Image5(%1)").arg(indices[i]));
        image->setAccessibleName(QString::fromUtf8(noms[i]));
        image->setAccessibleDescription(QString::fromUtf8(textessurvol[i]).trimmed());
        placer(image, places[i][0], places[i][1], places[i][2], places[i][3]);
        // The lambda ignores the emitted index and uses the loop position `i` to pick the text and
        // alignment.
        connect(image, &ImageActivite::survolee, this, [this, i](int) {
            label2_->setAlignment(i == 2 ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
            label2_->setText(QString::fromUtf8(textessurvol[i]));
            label2_->show();
        });
        // `label2_` is still null when these lambdas are connected; they use it only when a signal
        // fires, after it has been created.
        connect(image, &ImageActivite::relachee, this, [this](int index) { activer(index); });
        image5_[i] = image;
    }
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setFont(gras);
    // Transparent to the mouse, so the hover text never blocks the pictures beneath it.
    label2_->setAttribute(Qt::WA_TransparentForMouseEvents);
    placer(label2_, 3000, 1650, 3855, 855);
    label2_->hide();

    // The identification card.
    forme1_ = new Forme(std::max(1, echelle(45, etat)), this); // border width 3 at 15 twips a pixel
    forme1_->setObjectName(QStringLiteral("Forme1"));
    placer(forme1_, 2040, 2580, 5415, 2520);

    // Order of the array: group, last name, first name, title. The accessible names below keep
    // these one-line texts even after label 0 is split in two.
    const char* const etiquettes[4] = {"Le numéro de ton groupe : (un nombre entre 0 et 99)", "Ton nom :",
                                       "Ton prénom :", "Fiche d'identification"};
    for (int i = 0; i < 4; ++i) {
        auto* etiquette = new QLabel(QString::fromUtf8(etiquettes[i]), this);
        etiquette->setObjectName(QStringLiteral("Etiquette2(%1)").arg(i));
        etiquette->setFont(gras);
        etiquette->setAttribute(Qt::WA_TransparentForMouseEvents);
        etiquette2_[i] = etiquette;
    }
    QFont titre = gras;
    titre.setPointSizeF(echellepolice(11, etat));
    etiquette2_[3]->setFont(titre);
    // Its two halves on two lines, as the place beside the field allows.
    etiquette2_[0]->setText(QStringLiteral("Le numéro de ton groupe :\n(un nombre entre 0 et 99)"));
    for (int i = 0; i < 4; ++i)
        etiquette2_[i]->setAccessibleName(QString::fromUtf8(etiquettes[i]));
    placer(etiquette2_[3], 3480, 2640);
    // Placed with no size (the default -1). Label 2 (first name) sits above label 1 (last name),
    // matching fields 1 and 2.
    placer(etiquette2_[0], 2160, 3020);
    placer(etiquette2_[2], 2160, 3600);
    placer(etiquette2_[1], 2490, 4080);

    // Field 0 is narrow because it takes a group number of two digits. Field 1 is the first name
    // and field 2 the last name.
    const double placeschamps[3][4] = {{4800, 3080, 495, 360}, {3600, 3560, 3615, 360}, {3600, 4040, 3615, 360}};
    const char* const nomschamps[3] = {"Le numéro de ton groupe", "Ton prénom", "Ton nom"};
    for (int i = 0; i < 3; ++i) {
        auto* champ = new ChampEleve(i, *this, this);
        champ->setObjectName(QStringLiteral("élève(%1)").arg(i));
        champ->setAccessibleName(QString::fromUtf8(nomschamps[i]));
        champ->setFont(champs);
        placer(champ, placeschamps[i][0], placeschamps[i][1], placeschamps[i][2], placeschamps[i][3]);
        eleve_[i] = champ;
    }
    // The buddy pairs cross: label 2 goes with field 1 and label 1 with field 2, following the
    // placement above.
    etiquette2_[0]->setBuddy(eleve_[0]);
    etiquette2_[2]->setBuddy(eleve_[1]);
    etiquette2_[1]->setBuddy(eleve_[2]);

    commande1_ = new QPushButton(QStringLiteral("&OK"), this);
    commande1_->setObjectName(QStringLiteral("Commande1"));
    commande1_->setAccessibleName(QStringLiteral("OK"));
    // OK is the default button, but Enter in a card field is taken by `ChampEleve::keyPressEvent`
    // and never reaches it.
    commande1_->setAutoDefault(true);
    commande1_->setDefault(true);
    placer(commande1_, 3360, 4560, 855, 435);
    connect(commande1_, &QPushButton::clicked, this, [this] { accepterfiche(); });
    commande2_ = new QPushButton(QStringLiteral("&Corriger"), this);
    commande2_->setObjectName(QStringLiteral("Commande2"));
    commande2_->setAccessibleName(QStringLiteral("Corriger"));
    commande2_->setAutoDefault(true);
    placer(commande2_, 4680, 4560, 1335, 435);
    connect(commande2_, &QPushButton::clicked, this, [this] { corriger(); });
    // Tab follows the three fields, then OK, then Corriger.
    setTabOrder(eleve_[0], eleve_[1]);
    setTabOrder(eleve_[1], eleve_[2]);
    setTabOrder(eleve_[2], commande1_);
    setTabOrder(commande1_, commande2_);

    // The hint label.
    etiquette4_ = new QLabel(this);
    etiquette4_->setObjectName(QStringLiteral("Etiquette4"));
    etiquette4_->setFont(gras);
    etiquette4_->setAlignment(Qt::AlignCenter);
    etiquette4_->setAutoFillBackground(true);
    etiquette4_->setFrameStyle(QFrame::Box | QFrame::Plain);
    etiquette4_->setLineWidth(1);
    QPalette rouge = etiquette4_->palette();
    rouge.setColor(QPalette::Window, Qt::red);
    rouge.setColor(QPalette::WindowText, Qt::white);
    etiquette4_->setPalette(rouge);
    // Only this y survives, because `afficheravis` and `signalerinconnu` set the rest of the
    // geometry each time.
    placer(etiquette4_, 6030, 2880);
    etiquette4_->hide();

    // The unknown-pupil frame.
    auto cadre = [this, &gras](const QString& nom, const QString& titre, const char* couleur) {
        auto* c = new QGroupBox(titre, this);
        c->setObjectName(nom);
        c->setAccessibleName(titre);
        c->setFont(gras);
        c->setStyleSheet(QStringLiteral("QGroupBox#%1 { background-color: %2; border: 2px solid black; "
                                        "margin-top: 0px; padding-top: 0px; }"
                                        "QGroupBox#%1::title { subcontrol-origin: padding; left: 8px; top: 4px; "
                                        "color: white; }"
                                        "QGroupBox#%1 > QLabel { color: white; }")
                             .arg(nom, QString::fromUtf8(couleur)));
        c->hide();
        return c;
    };
    cadre2_ = cadre(QStringLiteral("Cadre2"), QStringLiteral("Nouvelle inscription ?"), "#E00000");
    placer(cadre2_, 1560, 4200, 4815, 2055);
    etiquette3_1_ = new QLabel(cadre2_);
    etiquette3_1_->setObjectName(QStringLiteral("Etiquette3(1)"));
    etiquette3_1_->setFont(gras);
    etiquette3_1_->setWordWrap(true);
    etiquette3_1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placer(etiquette3_1_, 120, 360, 4575, 1095);
    const char* const reponses[2] = {"&Oui", "&Non"};
    for (int i = 0; i < 2; ++i) {
        auto* bouton = new QPushButton(QString::fromUtf8(reponses[i]), cadre2_);
        bouton->setObjectName(QStringLiteral("Commande5(%1)").arg(i));
        bouton->setFont(police);
        bouton->setAccessibleName(QString::fromUtf8(reponses[i]).remove(QLatin1Char('&')));
        bouton->setAutoDefault(true);
        // The answers stay disabled until `montrerinconnu` enables them. The event filter
        // installed next handles their O and N keys and their focus.
        bouton->setEnabled(false);
        placer(bouton, i == 0 ? 960 : 2880, 1560, 975, 375);
        bouton->installEventFilter(this);
        connect(bouton, &QPushButton::clicked, this, [this, i] { repondreinconnu(i == 0); });
        commande5_[i] = bouton;
    }

    // The level choice of a new pupil.
    cadre1_ = cadre(QStringLiteral("Cadre1"), QStringLiteral("Choix des leçons"), "#2040C0");
    placer(cadre1_, 3000, 4200, 4935, 2055);
    etiquette3_0_ = new QLabel(QStringLiteral("Niveau de vérification grammatical :"), cadre1_);
    etiquette3_0_->setObjectName(QStringLiteral("Etiquette3(0)"));
    etiquette3_0_->setFont(gras);
    placer(etiquette3_0_, 240, 720);
    // Placed inside `cadre1_`, so its coordinates are relative to the frame.
    texte1_ = new ChampNiveau(*this, cadre1_);
    texte1_->setObjectName(QStringLiteral("Texte1(0)"));
    texte1_->setAccessibleName(QStringLiteral("Niveau de vérification grammatical"));
    texte1_->setFont(champs);
    placer(texte1_, 4080, 720, 615, 360);
    etiquette3_0_->setBuddy(texte1_);
    const char* const boutonsniveau[2] = {"&OK", "&Annuler"};
    for (int i = 0; i < 2; ++i) {
        auto* bouton = new QPushButton(QString::fromUtf8(boutonsniveau[i]), cadre1_);
        bouton->setObjectName(QStringLiteral("Commande4(%1)").arg(i));
        bouton->setFont(police);
        bouton->setAccessibleName(QString::fromUtf8(boutonsniveau[i]).remove(QLatin1Char('&')));
        bouton->setAutoDefault(true);
        placer(bouton, i == 0 ? 1200 : 2640, 1560, 975, 375);
        connect(bouton, &QPushButton::clicked, this, [this, i] {
            if (i == 0)
                validerniveau();
            else
                annulerniveau();
        });
        commande4_[i] = bouton;
    }
}

void Feuille1::affinscription(int montrer)
{
    // Any non-zero value shows the card, so the -1 passed by `activer` shows it.
    const bool visible = montrer != 0;
    forme1_->setVisible(visible);
    for (QLabel* etiquette : etiquette2_)
        etiquette->setVisible(visible);
    for (ChampEleve* champ : eleve_)
        champ->setVisible(visible);
    commande1_->setVisible(visible);
    commande2_->setVisible(visible);
}

void Feuille1::mouseMoveEvent(QMouseEvent* evenement)
{
    // Only moves that reach the sheet itself get here: pictures accept their own moves, and the
    // card, labels and hover text let moves pass through.
    label2_->hide();
    QWidget::mouseMoveEvent(evenement);
}

void Feuille1::activer(int image)
{
    // Both folder pictures are hidden whatever the choice, while the exit picture stays. The hover
    // text is cleared as well, so no picture can be chosen twice.
    mdi_.reinitialiser();
    image5_[0]->hide();
    image5_[1]->hide();
    label2_->clear();
    label2_->hide();
    switch (image) {
    case 12:
        quitterlogiciel(mdi_);
        break;
    case 0:
        affinscription(-1);
        eleve_[0]->setFocus(Qt::OtherFocusReason);
        break;
    case 1:
        ouvrirdossiercommun();
        break;
    // Any other index only hides the pictures.
    default:
        break;
    }
}

bool Feuille1::verifierchamp(int champ)
{
    // Out-of-range fields fail without a hint.
    if (champ < 0 || champ > 2)
        return false;
    // The field is checked without its blanks, so a field holding only spaces shows the hint that
    // names it.
    if (champcomplet(champ, sansblancs(depuisqstring(eleve_[champ]->text()))))
        return true;
    afficheravis("\xC9" "cris " + suiteavis(champ));
    return false;
}

void Feuille1::afficheravis(const Texte& texte)
{
    const EtatPartage& etat = mdi_.etat();
    const QString avis = q(texte);
    const QFontMetrics mesure(etiquette4_->font());
    // The width is the text's advance plus 200 twips, and the label is centred on x = 7700 twips.
    // At 15 twips a pixel, that is about 13 pixels of margin and a centre near pixel 513.
    const int largeur = mesure.horizontalAdvance(avis) + echelle(200, etat);
    const int gauche = echelle(7700, etat) - largeur / 2;
    // The surrounding newlines give a blank line above and below the text, which is why the height
    // is three line spacings plus 4.
    etiquette4_->setText(QLatin1Char('\n') + avis + QLatin1Char('\n'));
    etiquette4_->setGeometry(gauche, etiquette4_->y(), largeur, mesure.lineSpacing() * 3 + 4);
    etiquette4_->show();
    etiquette4_->raise();
}

void Feuille1::signalerinconnu()
{
    const EtatPartage& etat = mdi_.etat();
    etiquette4_->setText(q("Corrige le num\xE9ro du groupe\r\nou l'orthographe de ton nom."));
    const QFontMetrics mesure(etiquette4_->font());
    // A fixed box over the top of the card, two lines high plus 120 twips of margin.
    etiquette4_->setGeometry(echelle(3000, etat), echelle(2450, etat), echelle(3285, etat),
                             mesure.lineSpacing() * 2 + echelle(120, etat));
    etiquette4_->show();
    etiquette4_->raise();
}

void Feuille1::entreechamp(int champ)
{
    // Entering any card field closes the messages screen and both frames, ending an unknown-pupil
    // question or a level choice.
    mdi_.decharger(QStringLiteral("messages"));
    cadre1_->hide();
    cadre2_->hide();
    // OK is disabled on entering the group field and enabled on entering the last-name field;
    // entering the first-name field leaves it as it was.
    if (champ == champgroupe)
        commande1_->setEnabled(false);
    commande2_->setEnabled(true);
    if (champ == champnom)
        commande1_->setEnabled(true);
    commande1_->setDefault(true);
}

void Feuille1::touchechamp(int champ)
{
    etiquette4_->hide();
    commande1_->setEnabled(champ == champnom);
}

void Feuille1::allerchamp(int champ, int sens)
{
    // Backward moves are never checked; forward ones stop on an unfilled field, whose hint
    // `verifierchamp` shows.
    if (sens < 0) {
        if (champ > 0)
            eleve_[champ - 1]->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!verifierchamp(champ))
        return;
    if (champ < champnom) {
        eleve_[champ + 1]->setFocus(Qt::OtherFocusReason);
    } else {
        commande1_->setEnabled(true);
        commande1_->setDefault(true);
        commande1_->setFocus(Qt::OtherFocusReason);
    }
}

void Feuille1::corriger()
{
    // Focus then enters the group field, whose `entreechamp` keeps OK disabled.
    commande1_->setEnabled(false);
    eleve_[0]->setFocus(Qt::OtherFocusReason);
}

void Feuille1::choisirpoliceeleve()
{
    std::int16_t code = 9;
    choisirpolice(mdi_.etat(), code, -1, MDI1::policesinstallees());
}

void Feuille1::accepterfiche()
{
    // Fields are checked in order, and the first unfilled one gets the focus and its hint.
    for (int champ = 0; champ < 3; ++champ)
        if (!verifierchamp(champ)) {
            eleve_[champ]->setFocus(Qt::OtherFocusReason);
            return;
        }
    mdi_.reinitialiser();
    mdi_.initialiser();
    EtatPartage& etat = mdi_.etat();
    // The group as typed, without blanks, is kept for the question in `ecrirequestion`.
    groupetape_ = sansblancs(depuisqstring(eleve_[0]->text()));
    ResultatFiche resultat;
    // Repeats while the disk cannot be written and the user picks Retry. After Cancel, the result
    // stays `disqueinaccessible` and the switch only returns the focus.
    do {
        resultat = tavlin::accepterfiche(etat, groupetape_, depuisqstring(eleve_[1]->text()),
                                         depuisqstring(eleve_[2]->text()));
    } while (resultat == ResultatFiche::disqueinaccessible && reessayerecriture(this));
    switch (resultat) {
    case ResultatFiche::eleveconnu:
        choisirpoliceeleve();
        debuttexte();
        break;
    case ResultatFiche::fichierabime:
        // Corriger is disabled and the shared `erreurfichier` is reset once the message has been
        // shown.
        commande2_->setEnabled(false);
        afficherMessage(this, QStringLiteral("Le fichier de cet utilisateur est abîmé."), IconeMessage::exclamation);
        etat.erreurfichier = 0;
        eleve_[0]->setFocus(Qt::OtherFocusReason);
        break;
    case ResultatFiche::groupeplein:
        afficherMessage(this, q(textegroupeplein(etat.numerogroupe)), IconeMessage::information);
        eleve_[0]->setFocus(Qt::OtherFocusReason);
        break;
    case ResultatFiche::disqueinaccessible:
        eleve_[0]->setFocus(Qt::OtherFocusReason);
        break;
    case ResultatFiche::groupelien:
    case ResultatFiche::elevelien:
        afficherMessage(this, q(textedossierlien(resultat == ResultatFiche::groupelien, etat.numerogroupe)),
                        IconeMessage::exclamation);
        eleve_[0]->setFocus(Qt::OtherFocusReason);
        break;
    case ResultatFiche::sansdossier:
        afficherMessage(this, QStringLiteral("Impossible d'écrire sur le disque."), IconeMessage::exclamation);
        eleve_[0]->setFocus(Qt::OtherFocusReason);
        break;
    case ResultatFiche::eleveinconnu:
        // Corriger stays disabled while the frame asks its question.
        commande2_->setEnabled(false);
        montrerinconnu();
        break;
    }
}

void Feuille1::ecrirequestion()
{
    const EtatPartage& etat = mdi_.etat();
    // The group comes from `groupetape_`, the names from the shared state filled by
    // `tavlin::accepterfiche`. Two line ends leave a blank line before the closing sentence.
    Texte question = "Dans le groupe " + groupetape_ + ",  personne ne s'appelle " + etat.prenom + " " + etat.nom
        + "." + Texte(finligne) + Texte(finligne);
    question += etat.inscriptionfermee != 0 ? "V\xE9rifie la fiche d'identication."
                                            : "Est-ce une NOUVELLE inscription?";
    etiquette3_1_->setText(q(question));
}

void Feuille1::montrerinconnu()
{
    // With registration closed, the frame offers only Continue: No is hidden, and Yes is
    // relabelled and re-centred.
    if (mdi_.etat().inscriptionfermee != 0) {
        commande5_[1]->hide();
        commande5_[0]->setText(QStringLiteral("&Continuer"));
        commande5_[0]->setAccessibleName(QStringLiteral("Continuer"));
        placer(commande5_[0], 1700, 1560, 1500, 375);
        cadre2_->setTitle(QStringLiteral("Utilisateur inconnu"));
        cadre2_->setAccessibleName(QStringLiteral("Utilisateur inconnu"));
    }
    ecrirequestion();
    cadre2_->show();
    cadre2_->raise();
    // Both buttons are enabled here, whether or not No is shown.
    commande5_[0]->setEnabled(true);
    commande5_[1]->setEnabled(true);
    commande5_[0]->setDefault(true);
    commande5_[0]->setFocus(Qt::OtherFocusReason);
}

bool Feuille1::eventFilter(QObject* objet, QEvent* evenement)
{
    // Each time either answer button gets the focus, Yes becomes the default and the question is
    // rewritten from the current state.
    const bool bouton = objet == commande5_[0] || objet == commande5_[1];
    if (bouton && evenement->type() == QEvent::FocusIn) {
        commande5_[0]->setDefault(true);
        ecrirequestion();
    } else if (bouton && evenement->type() == QEvent::KeyPress) {
        auto* touche = static_cast<QKeyEvent*>(evenement);
        // Keys held with Ctrl or Alt go to normal handling, so Alt mnemonics such as Alt+O still
        // reach the buttons.
        if (touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return QWidget::eventFilter(objet, evenement);
        // Plain O answers yes and N answers no. With registration closed, `repondreinconnu` sends
        // both to `signalerinconnu`.
        if (touche->key() == Qt::Key_O) {
            repondreinconnu(true);
            return true;
        }
        if (touche->key() == Qt::Key_N) {
            repondreinconnu(false);
            return true;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void Feuille1::repondreinconnu(bool oui)
{
    // Once the frame is hidden, further answers do nothing, so a key and a click cannot answer
    // twice.
    if (!cadre2_->isVisible())
        return;
    cadre2_->hide();
    if (oui && mdi_.etat().inscriptionfermee == 0) {
        // Minuterie1: the level choice appears one tick later.
        QTimer::singleShot(0, this, [this] {
            cadre1_->show();
            cadre1_->raise();
            texte1_->setFocus(Qt::OtherFocusReason);
        });
        return;
    }
    // A no, or any answer while registration is closed, shows the hint and returns to the group
    // field.
    signalerinconnu();
    eleve_[0]->setFocus(Qt::OtherFocusReason);
}

void Feuille1::entreeniveau(bool retourdeboite)
{
    // A focus gained when the window is reactivated does not reopen the messages screen.
    if (retourdeboite)
        return;
    mdi_.decharger(QStringLiteral("messages"));
    // The messages screen is unloaded and then opened again in levels mode.
    mdi_.ecrans().messages(mdi_, ModeMessages::niveaux, {});
}

void Feuille1::validerniveau()
{
    if (!cadre1_->isVisible())
        return;
    const Texte niveau = depuisqstring(texte1_->text());
    // Field 3 is the level. A non-empty refusal is shown, and the focus stays in the level field.
    const Texte refus = verifierfiche(3, niveau);
    if (!refus.empty()) {
        afficherMessage(this, q(refus), IconeMessage::information);
        texte1_->setFocus(Qt::OtherFocusReason);
        return;
    }
    mdi_.decharger(QStringLiteral("messages"));
    etiquette4_->hide();
    cadre1_->hide();
    EtatPartage& etat = mdi_.etat();
    // The field holds at most two characters, so the value stays within `std::int16_t`.
    const auto valeur = static_cast<std::int16_t>(valeurtexte(sansblancs(niveau)));
    if (inscrireeleve(etat, valeur, [this] { return reessayerecriture(this); }) == 1) {
        // The option file could not be written: no session in a folder that
        // cannot keep the pupil's work; back to the card.
        eleve_[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
    choisirpoliceeleve();
    debuttexte();
}

void Feuille1::annulerniveau()
{
    mdi_.decharger(QStringLiteral("messages"));
    cadre1_->hide();
    etiquette4_->hide();
    eleve_[0]->setFocus(Qt::OtherFocusReason);
}

void Feuille1::ouvrirdossiercommun()
{
    // The retry callback lets `preparerdossiercommun` ask again while writing fails; false means
    // the user gave up or writing failed.
    if (!preparerdossiercommun(mdi_.etat(), [this] { return reessayerecriture(this); })) {
        afficherMessage(this, QStringLiteral("Impossible d'écrire sur le disque."), IconeMessage::exclamation);
        return;
    }
    choisirpoliceeleve();
    debuttexte();
}

void Feuille1::debuttexte()
{
    // Each action is disabled only if `mdi_` finds it.
    if (QAction* gestionnaire = mdi_.titre(Menu::gestionnaire))
        gestionnaire->setEnabled(false);
    if (QAction* guide = mdi_.article(Tableau::infor, 1))
        guide->setEnabled(false);
    mdi_.ecrans().feuille(mdi_);
    // The writing sheet places itself over the whole window; this screen goes.
    mdi_.decharger(QStringLiteral("Feuille1"));
}

} // namespace tavlin
