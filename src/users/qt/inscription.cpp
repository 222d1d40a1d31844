/*
 * Builds and drives the registration manager screen in mode 0, 1, 2 or 4, titled register, modify
 * one registration, delete registrations, or change the options of a whole group. construire
 * creates every widget once, disposermode relabels and moves them for the mode, and reinitialiser
 * brings the screen back to group entry. choisirgroupe opens a group through gestion_, then
 * preparer enables the list and card the mode needs. Button clicks go through cliquercommande3 and
 * cliquercommande4 to cartemode01, suppression, toutungroupe or choisireleve. Most screen changes
 * are queued with QTimer::singleShot so they run after the current handler returns, and
 * retouridentification resets shared state and hands over to the identification screen.
 */
#include "users/qt/inscription.h"

#include "shell/echelle.h"
#include "shell/menus.h"
#include "shell/qt/echelle_qt.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/message.h"
#include "shell/qt/qtexte.h"
#include "users/dossiers.h"
#include "users/fiche.h"
#include "users/qt/feuille1.h"
#include "users/qt/filtres.h"

#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace tavlin {

namespace {

const QColor sarcelle(0x00, 0x80, 0x80);
const QColor gris(0xC0, 0xC0, 0xC0);

// Texts shown in message boxes go through here so CR LF pairs become single line breaks.
QString q(std::string_view texte)
{
    QString t = versqstring(texte);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

// A grey panel with a dark edge.
QFrame* fond(QWidget* parent, const QString& nom)
{
    auto* f = new QFrame(parent);
    f->setObjectName(nom);
    f->setFrameStyle(QFrame::Box | QFrame::Plain);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, gris);
    f->setPalette(p);
    return f;
}

// Strips mnemonic ampersands for accessible names, so "&Changer de &groupe" reads "Changer de
// groupe".
QString sanspartage(QString texte)
{
    return texte.remove(QLatin1Char('&'));
}

} // namespace

// ---------------------------------------------------------------------------
// ChampInscription

ChampInscription::ChampInscription(int champ, Inscription& ecran, QWidget* parent)
    : QLineEdit(parent), champ_(champ), ecran_(ecran)
{
    // Fields 1 and 2 are the names. Field 0 (group) and field 3 (level) take two digits, matching
    // the two-digit cut of FiltreChiffres.
    const bool nom = champ == 1 || champ == 2;
    setMaxLength(nom ? longueurnom : 2);
    if (nom)
        setValidator(new FiltreFiche(champ, longueurnom, this));
    else
        setValidator(new FiltreChiffres(this));
    // With the menu and drop routes closed, text that still arrives in one piece is rewritten by
    // the validator.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
}

void ChampInscription::keyPressEvent(QKeyEvent* evenement)
{
    // Enter on any field, and Down on any field but the group field, go through toucheentree,
    // which validates before moving on. Up goes back. On the group field, Down and Up fall through
    // to normal handling.
    switch (evenement->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        evenement->accept();
        ecran_.toucheentree(champ_);
        return;
    case Qt::Key_Down:
        if (champ_ != 0) {
            evenement->accept();
            ecran_.toucheentree(champ_);
            return;
        }
        break;
    case Qt::Key_Up:
        if (champ_ != 0) {
            evenement->accept();
            ecran_.touchehaut(champ_);
            return;
        }
        break;
    default:
        break;
    }
    // The level field takes digits, as the group's does.
    const int sorte = champ_ == 1 || champ_ == 2 ? champ_ : static_cast<int>(champgroupe);
    // True whenever the key types text, even if filtering leaves nothing. Control keys and
    // shortcuts fall through to QLineEdit.
    if (taperdansfiche(*this, *evenement, sorte))
        return;
    QLineEdit::keyPressEvent(evenement);
}

void ChampInscription::focusInEvent(QFocusEvent* evenement)
{
    QLineEdit::focusInEvent(evenement);
    // Coming back from a message box or another window is no new entry.
    ecran_.entreechamp(champ_, evenement->reason() == Qt::ActiveWindowFocusReason);
}

// ---------------------------------------------------------------------------
// GrilleGroupes

GrilleGroupes::GrilleGroupes(MDI1& mdi, QWidget* parent) : QWidget(parent), mdi_(mdi)
{
    setObjectName(QStringLiteral("grille"));
    // Mouse clicks pass through the drawn grid to the label, field and buttons on the same panel.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The widths and offsets are in twips and are scaled only when painting. The accessible
// description gives screen readers the group numbers the grid only draws.
void GrilleGroupes::montrer(std::vector<int> groupes, double largeur, double decalage, double gauchemessage)
{
    groupes_ = std::move(groupes);
    largeur_ = largeur;
    decalage_ = decalage;
    gauchemessage_ = gauchemessage;
    QStringList noms;
    for (int g : groupes_)
        noms << QString::number(g);
    setAccessibleDescription(groupes_.empty() ? QStringLiteral("Aucun groupe n'a été créé.") : noms.join(QLatin1Char(' ')));
    update();
}

void GrilleGroupes::paintEvent(QPaintEvent*)
{
    const EtatPartage& etat = mdi_.etat();
    QPainter p(this);
    // With no group, one red message is drawn at gauchemessage_, 700 twips down, and no grid.
    if (groupes_.empty()) {
        p.setFont(policeechelle(etat, famillepolice(3), 12, true));
        p.setPen(Qt::red);
        p.drawText(QPoint(echelle(gauchemessage_, etat), echelle(700, etat) + p.fontMetrics().ascent()),
                   QStringLiteral("Aucun groupe n'a été créé."));
        return;
    }
    p.setFont(policeechelle(etat, famillepolice(3), 8, true));
    p.setPen(Qt::black);
    const int monte = p.fontMetrics().ascent();
    for (std::size_t k = 0; k < groupes_.size(); ++k) {
        // Groups fill 20 columns, with rows 230 twips apart from 330. With k = 23 in mode 2 (width
        // 435, offset -250), column 3 and row 1 give x = 3*435 + 250 + 80 = 1635 and y = 560.
        const double x = static_cast<double>(k % 20) * largeur_ - decalage_ + 80;
        const double y = static_cast<double>(k / 20) * 230 + 330;
        const int g = groupes_[k];
        // One-digit numbers get a leading space so they line up with two-digit ones.
        const QString texte = g < 10 ? QStringLiteral(" %1").arg(g) : QString::number(g);
        p.drawText(QPoint(echelle(x, etat), echelle(y, etat) + monte), texte);
    }
}

// ---------------------------------------------------------------------------
// Inscription

Inscription::Inscription(MDI1& mdi, int mode, QWidget* parent)
    : QWidget(parent), mdi_(mdi), mode_(mode), gestion_(mdi.etat().dossiereleves, mdi.etat().dossierlogiciel)
{
    // Index 3 is empty and any mode outside 0 to 4 falls back to title 0, both here and for the
    // window title.
    static const char* const titres[5] = {"Inscrire des utilisateurs", "Modifier les options d'une inscription",
                                          "Supprimer des inscriptions", "", "Modifier les options de tout un groupe"};
    setObjectName(QStringLiteral("inscription"));
    setAccessibleName(QString::fromUtf8(titres[mode_ >= 0 && mode_ <= 4 ? mode_ : 0]));
    setAutoFillBackground(true);
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::Window, sarcelle);
    setPalette(couleurs);
    EtatPartage& etat = mdi_.etat();
    setFixedSize(echelle(largeurtwips, etat), echelle(hauteurtwips, etat));
    etat.ecrancourant = 40;
    construire();
    (etat.graphiedefaut != 0 ? option4_ : option3_)->setChecked(true);
    creerdossier(etat.dossiereleves);
    disposermode();
    mdi_.appliquermenus(EcranMenus::gestion);
    mdi_.setWindowTitle(QStringLiteral("TAVLIN -- ") + QString::fromUtf8(titres[mode_ >= 0 && mode_ <= 4 ? mode_ : 0]));
    // Deferred so the first reset runs from the event loop after the constructor has returned.
    QTimer::singleShot(1, this, [this] { reinitialiser(); });
}

void Inscription::placer(QWidget* controle, double gauche, double haut, double largeur, double hauteur)
{
    tavlin::placer(controle, mdi_.etat(), gauche, haut, largeur, hauteur);
}

// Sizes the label to its text, then puts the field 30 twips to its right, centred on it
// vertically. A 20 px label with a 24 px field puts the field's top 2 px above the label's.
void Inscription::placerapres(QLabel* etiquette, QWidget* champ, double largeur, double hauteur)
{
    const EtatPartage& etat = mdi_.etat();
    etiquette->adjustSize();
    const int hautchamp = etiquette->y() + (etiquette->height() - echelle(hauteur, etat)) / 2;
    champ->setGeometry(etiquette->x() + etiquette->width() + echelle(30, etat), hautchamp, echelle(largeur, etat),
                       echelle(hauteur, etat));
}

void Inscription::construire()
{
    const EtatPartage& etat = mdi_.etat();
    const QString arial = famillepolice(3);
    const QFont etiquettes = policeechelle(etat, arial, 8.25, true);
    const QFont champs = policeechelle(etat, arial, 9.75, true);
    const QFont boutons = policeechelle(etat, arial, 8.25, true);
    setFont(etiquettes);

    // The grey backgrounds of the list and of the card.
    forme1_2_ = fond(this, QStringLiteral("Forme1(2)"));
    // Positions and sizes here are in twips, scaled by placer through the shared state.
    placer(forme1_2_, 240, 240, 2535, 6135);
    forme1_1_ = fond(this, QStringLiteral("Forme1(1)"));
    placer(forme1_1_, 3000, 2520, 6375, 3855);

    // The group panel.
    image2_ = fond(this, QStringLiteral("Image2"));
    image2_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    placer(image2_, 3000, 240, 6375, 1935);
    // Created before the panel's label, field and buttons, so those are stacked above the drawn
    // grid.
    grille_ = new GrilleGroupes(mdi_, image2_);
    grille_->setGeometry(image2_->rect());
    etiquette1_0_ = new QLabel(QStringLiteral("Liste  des groupes déjà créés"), image2_);
    etiquette1_0_->setObjectName(QStringLiteral("Etiquette1(0)"));
    etiquette1_0_->setFont(etiquettes);
    placer(etiquette1_0_, 1900, 60);
    etiquette2_ = new QLabel(QStringLiteral("Numéro du groupe (0 à 99) : "), image2_);
    etiquette2_->setObjectName(QStringLiteral("Etiquette2"));
    etiquette2_->setFont(etiquettes);
    placer(etiquette2_, 240, 1470);
    eleve_[0] = new ChampInscription(0, *this, image2_);
    eleve_[0]->setObjectName(QStringLiteral("élève(0)"));
    eleve_[0]->setAccessibleName(QStringLiteral("Numéro du groupe"));
    eleve_[0]->setFont(champs);
    etiquette2_->setBuddy(eleve_[0]);
    commande1_ = new QPushButton(QStringLiteral("&OK"), image2_);
    commande1_->setObjectName(QStringLiteral("Commande1"));
    commande2_ = new QPushButton(QStringLiteral("&Quitter"), image2_);
    commande2_->setObjectName(QStringLiteral("Commande2"));
    // autoDefault lets Enter press a focused button.
    for (QPushButton* b : {commande1_, commande2_}) {
        b->setFont(boutons);
        b->setAutoDefault(true);
        b->setAccessibleName(sanspartage(b->text()));
    }
    placer(commande1_, 3600, 1440, 975, 375);
    placer(commande2_, 4800, 1440, 975, 375);
    connect(commande1_, &QPushButton::clicked, this, [this] { choisirgroupe(); });
    connect(commande2_, &QPushButton::clicked, this, [this] { retouridentification(); });

    // The pupil list and its title.
    etiquette3_ = new QLabel(this);
    etiquette3_->setObjectName(QStringLiteral("Etiquette3"));
    etiquette3_->setFont(policeechelle(etat, arial, 9.75, true));
    etiquette3_->setAlignment(Qt::AlignCenter);
    etiquette3_->setAutoFillBackground(true);
    {
        QPalette p = etiquette3_->palette();
        p.setColor(QPalette::Window, gris);
        etiquette3_->setPalette(p);
    }
    // Inset 15 twips inside the grey list background.
    placer(etiquette3_, 240 + 15, 290, 2535 - 30, 375);
    // The screen filters events on each list and on its viewport. Key presses arrive at the list,
    // mouse releases at the viewport.
    auto liste = [&](const QString& nom) {
        auto* l = new QListWidget(this);
        l->setObjectName(nom);
        l->setAccessibleName(QStringLiteral("Nom des élèves"));
        l->setFont(policeechelle(etat, arial, 8.25, true));
        l->installEventFilter(this);
        l->viewport()->installEventFilter(this);
        return l;
    };
    liste1_ = liste(QStringLiteral("Liste1"));
    // Only liste1_ sorts. liste2_ and liste3_ keep the order of gestion_.eleves(), so a row number
    // is the pupil index passed to lireeleve, modifier and supprimereleves.
    liste1_->setSortingEnabled(true);
    liste1_->setSelectionMode(QAbstractItemView::SingleSelection);
    placer(liste1_, 360, 600, 2295, 5490);
    liste2_ = liste(QStringLiteral("Liste2"));
    liste2_->setSelectionMode(QAbstractItemView::SingleSelection);
    placer(liste2_, 360, 600, 2295, 5100);
    liste2_->hide();
    liste3_ = liste(QStringLiteral("Liste3"));
    liste3_->setSelectionMode(QAbstractItemView::MultiSelection);
    // Items run down and wrap into columns. disposermode sets the grid size that makes two
    // columns.
    liste3_->setFlow(QListView::TopToBottom);
    liste3_->setWrapping(true);
    liste3_->setResizeMode(QListView::Adjust);
    liste3_->hide();

    // The hint.
    image3_ = new QFrame(this);
    image3_->setObjectName(QStringLiteral("Image3"));
    image3_->setFrameStyle(QFrame::Box | QFrame::Plain);
    image3_->setAutoFillBackground(true);
    {
        QPalette p = image3_->palette();
        p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
        image3_->setPalette(p);
    }
    placer(image3_, 2760, 2040, 2175, 640);
    etiquette4_ = new QLabel(QStringLiteral("Choisir un des noms de la liste."), image3_);
    etiquette4_->setObjectName(QStringLiteral("Etiquette4"));
    etiquette4_->setFont(etiquettes);
    etiquette4_->setWordWrap(true);
    etiquette4_->setAlignment(Qt::AlignCenter);
    etiquette4_->setGeometry(image3_->rect().adjusted(4, 2, -4, -2));
    image3_->hide();

    // The card.
    etiquette1_1_ = new QLabel(QStringLiteral("Fiche d'inscription #"), this);
    etiquette1_1_->setObjectName(QStringLiteral("Etiquette1(1)"));
    etiquette1_1_->setFont(policeechelle(etat, arial, 9.75, true));
    etiquette1_1_->setAutoFillBackground(true);
    etiquette1_1_->setFrameStyle(QFrame::Box | QFrame::Plain);
    {
        QPalette p = etiquette1_1_->palette();
        p.setColor(QPalette::Window, gris);
        etiquette1_1_->setPalette(p);
    }
    placer(etiquette1_1_, 5040, 2400);
    etiquette1_1_->hide();
    // The level field, eleve_[3], gets no position here. disposermode sets it with placerapres
    // once its label is final.
    const char* const libelles[3] = {"Prénom :", "Nom :", "Niveau de vérification grammaticale : "};
    const double placesinfo[3][2] = {{3120, 2760}, {3240, 3180}, {3240, 3750}};
    const char* const noms[3] = {"Prénom", "Nom", "Niveau de vérification grammaticale"};
    for (int i = 0; i < 3; ++i) {
        info_[i] = new QLabel(QString::fromUtf8(libelles[i]), this);
        info_[i]->setObjectName(QStringLiteral("info(%1)").arg(i));
        info_[i]->setFont(etiquettes);
        placer(info_[i], placesinfo[i][0], placesinfo[i][1]);
        eleve_[i + 1] = new ChampInscription(i + 1, *this, this);
        eleve_[i + 1]->setObjectName(QStringLiteral("élève(%1)").arg(i + 1));
        eleve_[i + 1]->setAccessibleName(QString::fromUtf8(noms[i]));
        eleve_[i + 1]->setFont(champs);
        info_[i]->setBuddy(eleve_[i + 1]);
    }
    placer(eleve_[1], 4320, 2700, 3735, 360);
    placer(eleve_[2], 4320, 3120, 3735, 360);
    etiquette5_ = new QLabel(QStringLiteral("La graphie de la lettre « a » sera ..."), this);
    etiquette5_->setObjectName(QStringLiteral("Etiquette5(0)"));
    etiquette5_->setFont(etiquettes);
    placer(etiquette5_, 3240, 4370);
    image4_ = fond(this, QStringLiteral("Image4(0)"));
    placer(image4_, 6960, 4200, 1815, 495);
    option3_ = new QRadioButton(QStringLiteral("a"), image4_);
    option3_->setObjectName(QStringLiteral("Option1(3)"));
    option3_->setAccessibleName(QStringLiteral("a ordinaire"));
    option3_->setFont(policeechelle(etat, arial, 13.5));
    placer(option3_, 90, 30, 780, 435);
    option4_ = new QRadioButton(QStringLiteral("a"), image4_);
    option4_->setObjectName(QStringLiteral("Option1(4)"));
    option4_->setAccessibleName(QStringLiteral("a scolaire"));
    option4_->setFont(policeechelle(etat, famillepolice(0), 14.25, true));
    option4_->font();
    {
        QFont f = option4_->font();
        f.setItalic(true);
        option4_->setFont(f);
    }
    placer(option4_, 960, 30, 780, 435);
    // Watching the radio buttons lets Enter move on to the first card button.
    option3_->installEventFilter(this);
    option4_->installEventFilter(this);

    // commande3_ index 0 goes on or saves, 1 corrects, 2 changes group, 3 cancels and 4 quits. The
    // labels change per mode. All start disabled, and preparer or choisireleve enables them.
    const char* const textes3[5] = {"Inscription &suivante", "&Corriger", "&Changer de &groupe", "&Annuler",
                                    "&Quitter"};
    const double places3[5][3] = {
        {3720, 4920, 2295}, {6240, 4920, 1215}, {3720, 5400, 2295}, {6240, 5400, 1215}, {7680, 5400, 975}};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(textes3[i]), this);
        b->setObjectName(QStringLiteral("Commande3(%1)").arg(i));
        b->setAccessibleName(sanspartage(b->text()));
        b->setFont(boutons);
        b->setAutoDefault(true);
        b->setEnabled(false);
        placer(b, places3[i][0], places3[i][1], places3[i][2], 375);
        connect(b, &QPushButton::clicked, this, [this, i] { cliquercommande3(i); });
        commande3_[static_cast<std::size_t>(i)] = b;
    }
    // Buttons 1 and 2 stay hidden unless disposermode shows them for a mode other than 4.
    commande3_[1]->hide();
    commande3_[2]->hide();
    const char* const textes4[2] = {"&Choisir", "&Annuler"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(textes4[i]), this);
        b->setObjectName(QStringLiteral("Commande4(%1)").arg(i));
        b->setAccessibleName(sanspartage(b->text()));
        b->setFont(boutons);
        b->setAutoDefault(true);
        // commande4_ stays hidden until reinitialiser shows it in modes 1 and 2.
        placer(b, i == 0 ? 480 : 1560, 5880, 975, 360);
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, i] { cliquercommande4(i); });
        commande4_[static_cast<std::size_t>(i)] = b;
    }
    // Tab runs through the card in reading order, from the names through level and graphie to the
    // first button.
    setTabOrder(eleve_[1], eleve_[2]);
    setTabOrder(eleve_[2], eleve_[3]);
    setTabOrder(eleve_[3], option3_);
    setTabOrder(option3_, option4_);
    setTabOrder(option4_, commande3_[0]);
}

void Inscription::disposermode()
{
    const EtatPartage& etat = mdi_.etat();
    const QString arial = famillepolice(3);
    if (mode_ != 4) {
        commande3_[1]->show();
        commande3_[2]->show();
    }
    if (mode_ == 1 || mode_ == 2 || mode_ == 4)
        etiquette2_->setText(QStringLiteral("Numéro du groupe désiré : "));
    // Modes 1 and 2 drop the sorted list. Mode 1 uses the unsorted liste2_, whose rows follow the
    // pupil order.
    if (mode_ == 1 || mode_ == 2) {
        liste1_->hide();
        if (mode_ == 1)
            liste2_->show();
        commande3_[0]->setText(QStringLiteral("Choisir un autre &nom"));
    }
    // Mode 4 sets only level and graphie for a group. The first button is widened for its long
    // label, and Annuler and Quitter move to close the gaps left by the hidden buttons.
    if (mode_ == 4) {
        commande3_[0]->setText(QStringLiteral("&Appliquer ces deux options à tout le groupe."));
        commande3_[0]->setFont(policeechelle(etat, arial, 10, true));
        placer(commande3_[0], 3720, 4920, 4800, 375);
        image3_->hide();
        placer(commande3_[3], 3720, 5400, 1215, 375);
        placer(commande3_[4], 7550, 5400, 975, 375);
    }
    // Mode 2 turns the screen into a deletion layout. The card is hidden, liste3_ spans the width,
    // commande4_[0] becomes the delete-all button, and commande3_ is relabelled for deletion.
    if (mode_ == 2) {
        etiquette2_->setText(QStringLiteral("Numéro du groupe : "));
        etiquette3_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        etiquette4_->setText(QStringLiteral("Choisir une ou plusieurs inscriptions."));
        etiquette4_->setFont(policeechelle(etat, arial, 10, true));
        placer(image3_, 120, 1600, 1800, 800);
        etiquette4_->setGeometry(image3_->rect().adjusted(4, 2, -4, -2));
        forme1_1_->hide();
        for (QLabel* l : info_)
            l->hide();
        for (int i = 1; i <= 3; ++i)
            eleve_[static_cast<std::size_t>(i)]->hide();
        etiquette5_->hide();
        image4_->hide();
        commande3_[4]->hide();
        commande4_[1]->hide();
        for (int i = 0; i <= 3; ++i)
            commande3_[static_cast<std::size_t>(i)]->setFont(policeechelle(etat, arial, 8, true));
        commande3_[2]->setText(QStringLiteral("Choisir un &autre groupe"));
        commande3_[3]->setText(QStringLiteral("&Quitter"));
        placer(commande3_[3], 8480, 6000, 850, 375);
        placer(forme1_2_, 120, 2120, 9350, 4600 - 120);
        placer(liste3_, 250, 2460, 9070, 3600);
        // Each cell is half the list width, so the selectable registrations run in two columns.
        liste3_->setGridSize(QSize(echelle(9070, etat) / 2 - 4, liste3_->fontMetrics().height() + 4));
        placer(etiquette3_, 3750, 2180, 6000, 260);
        etiquette3_->setAutoFillBackground(false);
        liste3_->show();
        placer(image2_, 120, 100, 9350, 1960);
        grille_->setGeometry(image2_->rect());
        placer(etiquette1_0_, 3000, 60);
        placer(etiquette2_, 150, 1560);
        placer(commande1_, 2900, 1530, 700, 375);
        placer(commande2_, 7950, 1530, 975, 375);
        commande4_[0]->setText(QStringLiteral("Supprimer tous les groupes"));
        commande4_[0]->setAccessibleName(commande4_[0]->text());
        placer(commande4_[0], 3750, 1630, 4050, 360);
        commande4_[0]->raise();
        commande3_[1]->setText(QStringLiteral("Supprimer &tout ce groupe"));
        commande3_[0]->setText(QStringLiteral("&Supprimer les inscriptions choisies"));
        placer(commande3_[0], 250, 6000, 3200, 375);
        placer(commande3_[1], 3630, 6000, 2350, 375);
        placer(commande3_[2], 6160, 6000, 2150, 375);
        for (QPushButton* b : commande3_)
            b->setAccessibleName(sanspartage(b->text()));
    }
    // Accessible names are recomputed because the labels may have changed above.
    for (QPushButton* b : commande3_)
        b->setAccessibleName(sanspartage(b->text()));
    // The group field and the level field just right of their labels.
    placerapres(etiquette2_, eleve_[0], 495, 360);
    placerapres(info_[2], eleve_[3], 495, 360);
}

void Inscription::message(const QString& texte, int icone)
{
    // icone 0 gives information, 1 exclamation, and anything else a question.
    afficherMessage(this, texte,
                    icone == 0 ? IconeMessage::information
                               : icone == 1 ? IconeMessage::exclamation : IconeMessage::question);
}

std::int16_t Inscription::graphiechoisie() const
{
    // -1 for option4_ and 0 for option3_. Readers such as choisireleve treat any nonzero value as
    // option4_.
    return option4_->isChecked() ? -1 : 0;
}

// Closes the open group and puts the screen back to group entry. Lists and card are emptied, the
// card buttons are disabled, and the group grid is redrawn from disk.
void Inscription::reinitialiser()
{
    EtatPartage& etat = mdi_.etat();
    gestion_.fermergroupe();
    elevechoisi_ = -1;
    etiquette3_->setText(mode_ == 2 ? QStringLiteral("Liste des inscriptions") : QStringLiteral("Nom des élèves"));
    liste1_->clear();
    liste2_->clear();
    liste3_->clear();
    if (mode_ == 4) {
        commande3_[1]->hide();
        commande3_[2]->hide();
    }
    for (QPushButton* b : commande3_) {
        b->setEnabled(false);
        b->setDefault(false);
    }
    eleve_[0]->clear();
    etiquette1_1_->hide();
    image3_->hide();

    // commande4_ is Choisir/Annuler in mode 1 and delete-all in mode 2, and is hidden otherwise.
    // It stays disabled until a group is open, except delete-all, enabled below.
    commande4_[0]->setVisible(mode_ == 1 || mode_ == 2);
    commande4_[1]->setVisible(mode_ == 1);
    commande4_[0]->setEnabled(false);
    commande4_[1]->setEnabled(false);
    for (int i = 1; i <= 3; ++i) {
        eleve_[static_cast<std::size_t>(i)]->clear();
        eleve_[static_cast<std::size_t>(i)]->setEnabled(false);
    }
    // Mode 4 hides both name rows, leaving only level and graphie.
    if (mode_ == 4) {
        for (int i = 0; i < 2; ++i) {
            info_[static_cast<std::size_t>(i)]->hide();
            eleve_[static_cast<std::size_t>(i + 1)]->hide();
        }
    }

    const std::vector<int> groupes = groupescrees(etat.dossiereleves);
    // Mode 2's wider panel gets wider columns, a negative offset and a message further right.
    grille_->montrer(groupes, mode_ == 2 ? 435 : 310, mode_ == 2 ? -250 : 0, mode_ == 2 ? 2950 : 1600);

    eleve_[0]->setEnabled(true);
    commande1_->setEnabled(true);
    commande2_->setEnabled(true);
    commande1_->setDefault(true);
    commande2_->setDefault(false);
    // Delete-all needs at least one group and access level 2.
    if (mode_ == 2 && !groupes.empty())
        commande4_[0]->setEnabled(etat.niveauacces == 2);
    // With no group, only mode 0 keeps OK usable. Elsewhere Quitter becomes the default button.
    if (groupes.empty() && mode_ != 0) {
        commande1_->setEnabled(false);
        commande1_->setDefault(false);
        commande2_->setDefault(true);
    }
    eleve_[0]->setFocus(Qt::OtherFocusReason);
}

void Inscription::remplirliste()
{
    // The list picked matches the one disposermode shows for the mode.
    QListWidget* liste = mode_ == 1 ? liste2_ : mode_ == 2 ? liste3_ : liste1_;
    liste->clear();
    for (const EleveInscrit& e : gestion_.eleves())
        liste->addItem(versqstring(e.cle));
}

void Inscription::choisirgroupe()
{
    // Enter in the group field reaches here through toucheentree even when OK is disabled, so the
    // button state is checked again.
    if (!commande1_->isEnabled())
        return;
    EtatPartage& etat = mdi_.etat();
    // Blanks are removed before verifierfiche checks the group field.
    const Texte groupe = sansblancs(depuisqstring(eleve_[0]->text()));
    const Texte refus = verifierfiche(0, groupe);
    if (!refus.empty()) {
        message(q(refus), 0);
        eleve_[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
    const OuvertureGroupe ouverture = gestion_.ouvrirgroupe(groupe, mode_);
    // The shared group number and folder are copied from gestion_ before the outcome is checked.
    etat.numerogroupe = static_cast<std::int16_t>(gestion_.numerogroupe());
    etat.dossiergroupe = gestion_.dossiergroupe();
    if (ouverture == OuvertureGroupe::illisible || ouverture == OuvertureGroupe::inaccessible) {
        message(ouverture == OuvertureGroupe::illisible
                    ? QStringLiteral("Écrire le numéro d'un des groupes déjà créés.")
                    : QStringLiteral("Impossible d'écrire sur le disque."),
                1);
        gestion_.fermergroupe();
        eleve_[0]->clear();
        eleve_[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
    remplirliste();
    etat.prenom.clear();
    etat.nom.clear();
    // Once the group is open, group entry is locked until reinitialiser.
    commande1_->setEnabled(false);
    commande2_->setEnabled(false);
    if (mode_ == 2)
        commande4_[0]->setEnabled(false);
    commande1_->setDefault(false);
    // A full group or an empty one leads back to group entry. An empty group is also removed
    // through gestion_.
    if (ouverture == OuvertureGroupe::plein) {
        message(q(textegroupeplein(etat.numerogroupe)), 0);
        QTimer::singleShot(1, this, [this] { reinitialiser(); });
        return;
    }
    if (ouverture == OuvertureGroupe::vide) {
        message(QStringLiteral("Le groupe %1 est vide.").arg(etat.numerogroupe)
                    + QStringLiteral("\n\nCe groupe sera supprimé."),
                1);
        gestion_.retirergroupevide();
        QTimer::singleShot(1, this, [this] { reinitialiser(); });
        return;
    }
    // preparer runs from the event loop once this click is handled.
    QTimer::singleShot(1, this, [this] { preparer(); });
}

void Inscription::preparer()
{
    const int nombre = gestion_.nombreeleves();
    if (mode_ != 2)
        etiquette3_->setText(QStringLiteral("Noms des") + (nombre > 1 ? QStringLiteral(" %1").arg(nombre) : QStringLiteral(" "))
                             + QStringLiteral(" élèves"));
    if (mode_ == 1 || mode_ == 2) {
        image3_->show();
        image3_->raise();
    }
    // Mode 1 waits for a name. The card stays empty and disabled while Choisir and Annuler are
    // enabled, Choisir as default.
    if (mode_ == 1) {
        elevechoisi_ = -1;
        for (int i = 1; i <= 3; ++i) {
            eleve_[static_cast<std::size_t>(i)]->clear();
            eleve_[static_cast<std::size_t>(i)]->setEnabled(false);
        }
        commande4_[0]->setEnabled(true);
        commande4_[1]->setEnabled(true);
        commande4_[0]->setDefault(true);
        for (QPushButton* b : commande3_)
            b->setEnabled(false);
        liste2_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (mode_ == 2) {
        // Mode 2 enables the four deletion buttons. The fifth, Quitter on the card, is hidden in
        // this mode.
        for (int i = 0; i <= 3; ++i)
            commande3_[static_cast<std::size_t>(i)]->setEnabled(true);
        commande3_[0]->setDefault(true);
        liste3_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (mode_ == 0) {
        // The new card's number is one past the count, so 7 registered pupils give "#8".
        etiquette1_1_->setText(QStringLiteral("Fiche d'inscription #") + QString::number(nombre + 1));
        etiquette1_1_->adjustSize();
        etiquette1_1_->show();
        etiquette1_1_->raise();
    }
    for (int i = 1; i <= 3; ++i)
        eleve_[static_cast<std::size_t>(i)]->setEnabled(true);
    for (QPushButton* b : commande3_) {
        b->setEnabled(true);
        b->setDefault(false);
    }
    // Mode 0 starts on the first name. Mode 4 hides the names and starts on the level.
    eleve_[mode_ == 0 ? 1 : 3]->setFocus(Qt::OtherFocusReason);
}

// Validates one card field. On success for the level field, it unloads the "messages" window. On
// failure it shows the reason and returns focus to the field.
bool Inscription::verifier(int champ)
{
    ChampInscription* c = eleve_[static_cast<std::size_t>(champ)];
    const Texte refus = verifierfiche(champ, depuisqstring(c->text()));
    if (refus.empty()) {
        if (champ == 3)
            mdi_.decharger(QStringLiteral("messages"));
        return true;
    }
    message(q(refus), 0);
    c->setFocus(Qt::OtherFocusReason);
    return false;
}

// Enter in the group field opens the group. In a card field it validates, then moves to the next
// field, or from the level to the checked radio button.
void Inscription::toucheentree(int champ)
{
    if (champ == 0) {
        choisirgroupe();
        return;
    }
    if (!verifier(champ))
        return;
    if (champ < 3)
        eleve_[static_cast<std::size_t>(champ + 1)]->setFocus(Qt::OtherFocusReason);
    else
        (option4_->isChecked() ? option4_ : option3_)->setFocus(Qt::OtherFocusReason);
}

void Inscription::touchehaut(int champ)
{
    // Up stops at the first name and skips hidden rows. In mode 4, Up from the level does nothing
    // because eleve_[2] is hidden.
    if (champ >= 2 && !eleve_[static_cast<std::size_t>(champ - 1)]->isHidden())
        eleve_[static_cast<std::size_t>(champ - 1)]->setFocus(Qt::OtherFocusReason);
}

// Entering the level field in modes 0 and 1 reopens the "messages" screen in niveaux mode.
// Entering a name field unloads it.
void Inscription::entreechamp(int champ, bool retourdeboite)
{
    if (retourdeboite)
        return;
    if (champ == 1 || champ == 2)
        mdi_.decharger(QStringLiteral("messages"));
    if (champ == 3 && (mode_ == 0 || mode_ == 1)) {
        mdi_.decharger(QStringLiteral("messages"));
        mdi_.ecrans().messages(mdi_, ModeMessages::niveaux, {});
    }
}

bool Inscription::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type type = evenement->type();
    if ((objet == option3_ || objet == option4_) && type == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        // Enter on a radio button moves focus to the first card button without pressing it. It is
        // consumed even when that button is disabled.
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            if (commande3_[0]->isEnabled())
                commande3_[0]->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    }
    if (type == QEvent::KeyPress && (objet == liste2_ || objet == liste3_)) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            // Enter acts as the default button.
            if (objet == liste2_ && commande4_[0]->isEnabled())
                cliquercommande4(0);
            else if (objet == liste3_ && commande3_[0]->isEnabled())
                cliquercommande3(0);
            // Enter on these lists is always consumed, so it never reaches the list itself.
            return true;
        }
        return false;
    }
    if (type == QEvent::MouseButtonRelease) {
        if (objet == liste1_->viewport()) {
            // Deferred so the list finishes handling the click first. In mode 4 focus goes to the
            // level field, and in mode 0 to the group field.
            QTimer::singleShot(0, this, [this] {
                if (mode_ == 4 && eleve_[3]->isEnabled())
                    eleve_[3]->setFocus(Qt::MouseFocusReason);
                else if (mode_ == 0)
                    eleve_[0]->setFocus(Qt::MouseFocusReason);
            });
        } else if (objet == liste2_->viewport() && elevechoisi_ >= 0) {
            // After a pupil has been chosen in mode 1, a click in liste2_ returns focus to the
            // first name.
            QTimer::singleShot(0, this, [this] { eleve_[1]->setFocus(Qt::MouseFocusReason); });
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void Inscription::cliquercommande3(int index)
{
    // The Enter shortcuts in eventFilter call this too, so the index and the button's enabled
    // state are checked here.
    if (index < 0 || index > 4 || !commande3_[static_cast<std::size_t>(index)]->isEnabled())
        return;
    if (mode_ == 2)
        suppression(index);
    else if (mode_ == 4)
        toutungroupe(index);
    else
        cartemode01(index);
}

// Card buttons for modes 0 and 1. Corriger returns to the first name and Annuler leaves. The other
// buttons first save the card, then go on according to the index.
void Inscription::cartemode01(int index)
{
    mdi_.decharger(QStringLiteral("messages"));
    if (index == 1) {
        eleve_[1]->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (index == 3) {
        retouridentification();
        return;
    }
    const bool videcarte = eleve_[1]->text().trimmed().isEmpty() && eleve_[2]->text().trimmed().isEmpty()
        && eleve_[3]->text().trimmed().isEmpty();
    // Nothing is saved when Changer de groupe or Quitter is pressed on an empty card, or in mode 1
    // when no pupil has been chosen.
    const bool sauver = !((index == 2 || index == 4) && videcarte) && !(mode_ == 1 && elevechoisi_ < 0);
    if (sauver) {
        // Hidden fields are skipped. The first field that fails validation stops the save.
        for (int champ = 1; champ <= 3; ++champ)
            if (!eleve_[static_cast<std::size_t>(champ)]->isHidden() && !verifier(champ))
                return;
        EtatPartage& etat = mdi_.etat();
        const Texte prenom = sansblancs(depuisqstring(eleve_[1]->text()));
        const Texte nom = sansblancs(depuisqstring(eleve_[2]->text()));
        const auto niveau = static_cast<std::int16_t>(valeurtexte(sansblancs(depuisqstring(eleve_[3]->text()))));
        const auto reessayer = [this] { return reessayerecriture(this); };
        ResultatFicheInscription resultat;
        if (mode_ == 0) {
            // A new pupil in mode 0 takes the display and folder options of the current session.
            OptionsEleve session;
            session.dessinsvisibles = etat.dessinsvisibles;
            session.petitscaracteres = etat.petitscaracteres;
            session.dossierimport = etat.dossierimport;
            session.dossierexport = etat.dossierexport;
            resultat = gestion_.inscrire(prenom, nom, niveau, graphiechoisie(), session, reessayer);
        } else {
            resultat = gestion_.modifier(elevechoisi_, origine_, prenom, nom, niveau, graphiechoisie(), reessayer);
        }
        // A duplicate name is reported and the save is abandoned, leaving the card filled.
        if (resultat == ResultatFicheInscription::endouble) {
            message(q(textenomendouble()), 0);
            eleve_[1]->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (resultat == ResultatFicheInscription::echec) {
            eleve_[1]->setFocus(Qt::OtherFocusReason); // counts as "Corriger"
            return;
        }
        // The new pupil is appended, the sorted liste1_ places it, and the card is cleared. Once
        // the count exceeds elevesmaximum - 1, the full-group message forces index 2 to return to
        // group entry.
        if (mode_ == 0) {
            liste1_->addItem(versqstring(gestion_.eleves().back().cle));
            for (int i = 1; i <= 3; ++i)
                eleve_[static_cast<std::size_t>(i)]->clear();
            if (gestion_.nombreeleves() > elevesmaximum - 1) {
                message(q(textegroupeplein(etat.numerogroupe)), 0);
                index = 2;
            }
        } else if (resultat == ResultatFicheInscription::enregistree) {
            remplirliste();
            origine_ = gestion_.lireeleve(elevechoisi_);
            liste2_->setCurrentRow(elevechoisi_);
        }
    }
    // Once saved, or when nothing needed saving: 0 prepares the next card, 1 goes back to the
    // first name, 2 restarts at group entry and 4 leaves.
    if (index == 0)
        preparer();
    else if (index == 1)
        eleve_[1]->setFocus(Qt::OtherFocusReason);
    else if (index == 2)
        QTimer::singleShot(1, this, [this] { reinitialiser(); });
    else if (index == 4)
        retouridentification();
}

// Loads the chosen row into the card. The row is the pupil index in gestion_, since liste2_ is
// unsorted.
void Inscription::choisireleve()
{
    const QList<QListWidgetItem*> choisis = liste2_->selectedItems();
    if (choisis.isEmpty()) {
        message(q(texteaidechoix(" nom", "le", "", "")), 0);
        liste2_->setFocus(Qt::OtherFocusReason);
        return;
    }
    image3_->hide(); // a name is chosen: the hint has done its work
    elevechoisi_ = liste2_->row(choisis.front());
    // origine_ keeps the record as read, and gestion_.modifier receives it with the edited values.
    origine_ = gestion_.lireeleve(elevechoisi_);
    eleve_[1]->setText(versqstring(origine_.prenom));
    eleve_[2]->setText(versqstring(origine_.nom));
    eleve_[3]->setText(QString::number(origine_.niveaueleve));
    (origine_.graphieeleve != 0 ? option4_ : option3_)->setChecked(true);
    for (int i = 1; i <= 3; ++i)
        eleve_[static_cast<std::size_t>(i)]->setEnabled(true);
    for (QPushButton* b : commande3_)
        b->setEnabled(true);
    commande4_[0]->setEnabled(false);
    commande4_[1]->setEnabled(false);
    commande4_[0]->setDefault(false);
    eleve_[1]->setFocus(Qt::OtherFocusReason);
}

// In mode 2 only index 0 (delete all groups) does anything. In mode 1, 0 is Choisir and 1 is
// Annuler, which restarts at group entry.
void Inscription::cliquercommande4(int index)
{
    if (index < 0 || index > 1 || !commande4_[static_cast<std::size_t>(index)]->isEnabled())
        return;
    if (mode_ == 2) {
        if (index == 0)
            supprimertout();
        return;
    }
    if (index == 0) {
        choisireleve();
        return;
    }
    commande4_[0]->setEnabled(false);
    commande4_[1]->setEnabled(false);
    QTimer::singleShot(1, this, [this] { reinitialiser(); });
}

// Mode 2 buttons: 0 deletes the selected registrations, 1 the whole group, 2 picks another group,
// and any other index leaves.
void Inscription::suppression(int index)
{
    image3_->hide();
    const QString debut = QStringLiteral("Désirez-vous supprimer ");
    if (index == 0) {
        QList<QListWidgetItem*> choisis = liste3_->selectedItems();
        if (choisis.isEmpty()) {
            message(q(texteaidechoix("e inscription", "la", "e", "On peut effectuer plusieurs choix.")), 0);
            liste3_->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (afficherMessage(this,
                            debut
                                + QStringLiteral("les inscriptions sélectionnées et tous les textes de ces utilisateurs?"),
                            IconeMessage::question, BoutonsMessage::ouinonparnon)
            != ReponseMessage::oui) {
            liste3_->setFocus(Qt::OtherFocusReason);
            return;
        }
        // Selected rows map straight to pupil indexes because liste3_ follows the order of
        // gestion_.eleves(). The list is refilled whether or not the deletion succeeded.
        std::vector<int> indexes;
        for (QListWidgetItem* element : choisis)
            indexes.push_back(liste3_->row(element));
        const bool reussi = gestion_.supprimereleves(indexes);
        remplirliste();
        if (!reussi)
            message(QStringLiteral("Impossible de supprimer le(s) inscription(s)"), 1);
        liste3_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (index == 1) {
        if (afficherMessage(this, debut + QStringLiteral("toutes les inscriptions et tous les textes de ce groupe?"),
                            IconeMessage::question, BoutonsMessage::ouinonparnon)
            != ReponseMessage::oui) {
            liste3_->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (!gestion_.supprimergroupe()) {
            message(QStringLiteral("Impossible de supprimer le(s) inscription(s)"), 1);
            liste3_->setFocus(Qt::OtherFocusReason);
            return;
        }
        liste3_->clear();
        QTimer::singleShot(1, this, [this] { reinitialiser(); });
        return;
    }
    if (index == 2) {
        QTimer::singleShot(1, this, [this] { reinitialiser(); });
        return;
    }
    retouridentification();
}

void Inscription::supprimertout()
{
    // Access level 2 is checked again, even though the button is only enabled at that level.
    if (mdi_.etat().niveauacces != 2)
        return;
    const QString question = QStringLiteral("Cette option permet de détruire tous les groupes.\n")
        + QStringLiteral("Désirez-vous supprimer toutes les inscriptions de tous les groupes et tous les textes "
                         "des utilisateurs?");
    if (afficherMessage(this, question, IconeMessage::question, BoutonsMessage::ouinonparnon)
        != ReponseMessage::oui) {
        eleve_[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Success or not, the screen restarts so the grid shows the groups that remain.
    if (!gestion_.supprimertouslesgroupes())
        message(QStringLiteral("Impossible de supprimer le(s) inscription(s)"), 1);
    QTimer::singleShot(1, this, [this] { reinitialiser(); });
}

// Mode 4 buttons: 3 leaves, 0 applies and restarts, and 4 applies then leaves. Quitter with an
// empty level leaves without applying. Indexes 1 and 2 are ignored.
void Inscription::toutungroupe(int index)
{
    if (index == 3) {
        retouridentification();
        return;
    }
    if (index != 0 && index != 4)
        return;
    if (index == 4 && eleve_[3]->text().trimmed().isEmpty()) {
        retouridentification();
        return;
    }
    if (!verifier(3))
        return;
    const auto niveau = static_cast<std::int16_t>(valeurtexte(sansblancs(depuisqstring(eleve_[3]->text()))));
    gestion_.appliquergroupe(niveau, graphiechoisie(), [this] { return reessayerecriture(this); });
    if (index == 0)
        QTimer::singleShot(1, this, [this] { reinitialiser(); });
    else
        retouridentification();
}

// Unloads the messages window and reinitialises the MDI. The shared names are cleared, graphie and
// level go back to their defaults and the session is marked closed. The identification screen is
// opened before this screen unloads itself by its object name.
void Inscription::retouridentification()
{
    MDI1& mdi = mdi_;
    EtatPartage& etat = mdi.etat();
    mdi.decharger(QStringLiteral("messages"));
    mdi.initialiser();
    etat.prenom.clear();
    etat.nom.clear();
    etat.graphieeleve = etat.graphiedefaut;
    etat.niveaueleve = etat.niveaudefaut;
    etat.sessionouverte = 0;
    mdi.ecrans().identification(mdi);
    mdi.decharger(objectName());
}

} // namespace tavlin
