/*
 * Builds the file panel of the shared dialog and carries out opening, saving and deleting the
 * pupil's texts. BoutonImage is a picture widget that reports its index when a press that began on
 * it ends inside it. PanneauFichiers creates all its widgets hidden in the constructor. commencer
 * either shows the four buttons, or, when the mode is the action at once, fills the lists and
 * releases the chosen button itself. relacherimage lays out the form for the action kept in
 * action_. cliquercommande sends the first command to that action and the second back to the
 * sheet. Opening and saving end in retour once they go ahead, while deletion stays on its list for
 * further choices.
 */
#include "sheet/qt/panneaufichiers.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <filesystem>

#include "commun/chemins.h"
#include "sheet/fichierstexte.h"
#include "sheet/qt/textes.h"
#include "shell/qt/icones.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/message.h"
#include "shell/qt/qtexte.h"

namespace tavlin {

namespace {

const char* const legendes[4] = {"Ouvrir un texte", "Enregistrer ce texte", "Supprimer des textes",
                                 "Revenir au texte"};

// A name of the file list as the program keeps it (Windows-1252).
Texte nomliste(const QListWidgetItem* item)
{
    // The lists hold file names as QString, and this turns them back into the program's text form
    // so they can be compared with the shared state's name.
    return depuisqstring(item->text());
}

} // namespace

// --- Picture buttons -------------------------------------------------------------

BoutonImage::BoutonImage(int numero, QWidget* parent) : QWidget(parent), numero_(numero)
{
    setObjectName(QStringLiteral("Image5(%1)").arg(numero));
    setCursor(Qt::PointingHandCursor);
    // The buttons never take the keyboard focus and act by mouse only, so Escape still reaches the
    // panel's touche.
    setFocusPolicy(Qt::NoFocus);
}

void BoutonImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!image_.isNull())
        p.drawPixmap(rect(), image_);
    if (enfonce_) {
        // Pressed: the picture inverted, as drawing in invert mode shows it.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.fillRect(rect(), Qt::white);
    }
}

void BoutonImage::mousePressEvent(QMouseEvent* e)
{
    // Only the left button presses it. After a right or middle press the release finds enfonce_
    // false and does nothing.
    if (e->button() != Qt::LeftButton)
        return;
    enfonce_ = true;
    update();
}

void BoutonImage::mouseReleaseEvent(QMouseEvent* e)
{
    // A release counts only after a press on this very button. Releasing outside its rectangle
    // clears the pressed look without emitting.
    if (!enfonce_)
        return;
    enfonce_ = false;
    update();
    if (rect().contains(e->position().toPoint()))
        emit relache(numero_);
}

// --- The panel -------------------------------------------------------------------

PanneauFichiers::PanneauFichiers(Messages& cadre, ModeMessages mode, ActionFichier action)
    : cadre_(cadre), mode_(mode), action_(action)
{
    // The panel covers what the sheet's hint line points at.
    if (FeuilleTextes* f = feuilletextes(cadre_.mdi()))
        f->effacerindication();
    // Four buttons, numbered 0 to 3 like legendes. relacherimage turns that number straight into
    // the ActionFichier it runs.
    for (int k = 0; k < 4; ++k) {
        images_[k] = new BoutonImage(k, &cadre_);
        images_[k]->setAccessibleName(QString::fromUtf8(legendes[k]));
        images_[k]->hide();
        QObject::connect(images_[k], &BoutonImage::relache, &cadre_, [this](int n) { relacherimage(n); });
    }
    // The two commands are shared by every action. Command 0 carries out the action and command 1
    // always goes back (see cliquercommande). relacherimage changes their text and place for each
    // action.
    for (int j = 0; j < 2; ++j) {
        commandes_[j] = new QPushButton(&cadre_);
        commandes_[j]->setObjectName(QStringLiteral("Command1(%1)").arg(j));
        commandes_[j]->setFont(cadre_.policearial(12, true));
        commandes_[j]->setGeometry(cadre_.px(j == 0 ? 1460 : 3500), cadre_.px(5760), cadre_.px(1435),
                                   cadre_.px(375));
        commandes_[j]->hide();
        QObject::connect(commandes_[j], &QPushButton::clicked, &cadre_, [this, j] { cliquercommande(j); });
    }
    // The & marks the keyboard shortcut letter. It is stripped again when the accessible names are
    // set.
    commandes_[0]->setText(QStringLiteral("&Ouvrir"));
    commandes_[1]->setText(QStringLiteral("&Annuler"));

    file1_ = new QListWidget(&cadre_);
    file1_->setObjectName(QStringLiteral("File1"));
    file1_->setAccessibleName(QStringLiteral("Textes à ouvrir"));
    // Opening takes a single text, whereas the deletion list allows several to be chosen.
    file1_->setSelectionMode(QAbstractItemView::SingleSelection);
    file1_->setFont(cadre_.policearial(10.5, true));
    file1_->hide();
    QObject::connect(file1_, &QListWidget::itemDoubleClicked, &cadre_, [this] { ouvrirchoisi(); });
    file2_ = new QListWidget(&cadre_);
    file2_->setObjectName(QStringLiteral("File2"));
    file2_->setAccessibleName(QStringLiteral("Textes à supprimer"));
    file2_->setSelectionMode(QAbstractItemView::MultiSelection);
    file2_->setFont(cadre_.policearial(10.5, true));
    file2_->hide();

    text1_ = new QLineEdit(&cadre_);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setAccessibleName(QStringLiteral("Nom du texte"));
    text1_->setMaxLength(50);
    text1_->setFont(cadre_.policearial(10.5, true));
    text1_->hide();
    // A character that a file name cannot hold is dropped as it is typed or
    // pasted.
    QObject::connect(text1_, &QLineEdit::textEdited, &cadre_, [this](const QString& t) {
        QString propre;
        // Each character is converted to the program's encoding and tested on its first byte. A
        // byte refused by caractererefuse, a control byte (below 32 or 127), or a character that
        // does not convert (empty, read as 0) is dropped. Each one dropped before the caret moves
        // the caret one place left; for example, a caret at 5 with two dropped characters before
        // it ends at 3.
        int curseur = text1_->cursorPosition();
        for (int i = 0; i < t.size(); ++i) {
            Texte c = depuisqstring(t.mid(i, 1));
            auto u = c.empty() ? 0u : static_cast<unsigned char>(c[0]);
            if (caractererefuse(u) || u < 32 || u == 127) {
                if (i < curseur)
                    --curseur;
                continue;
            }
            propre += t[i];
        }
        // The box is rewritten only when something was dropped, so ordinary typing is left
        // untouched.
        if (propre != t) {
            text1_->setText(propre);
            text1_->setCursorPosition(std::max(0, curseur));
        }
    });
}

void PanneauFichiers::commencer()
{
    if (mode_ == ModeMessages::actionfichier) {
        // From the Fichier menu: the chosen button is released at once.
        mode_ = ModeMessages::fichiers;
        cadre_.definirmode(mode_);
        // The lists are filled first, as montrerboutons would have done, because the open and
        // delete forms show them at once.
        remplirlistes();
        relacherimage(static_cast<int>(action_));
        return;
    }
    montrerboutons();
}

bool PanneauFichiers::touche(QKeyEvent* e)
{
    if (e->key() != Qt::Key_Escape)
        return false;
    retour();
    return true;
}

void PanneauFichiers::remplirlistes()
{
    // Both lists get the same names, read again from the pupil's folder each time, so a deletion
    // shows at once.
    const auto dossier = cheminfs(cadre_.mdi().etat().dossierutilisateur);
    for (QListWidget* liste : {file1_, file2_}) {
        liste->clear();
        for (const auto& nom : listetextes(dossier))
            liste->addItem(QString::fromStdString(nom.string()));
    }
}

void PanneauFichiers::montrerboutons()
{
    cadre_.definirfond(Messages::bleu);
    cadre_.effacer();
    cadre_.placer(5600, 3200, 2050);
    const QFont police = cadre_.policearial(10, true);
    const QFontMetricsF mesure(police);
    for (int k = 0; k < 4; ++k) {
        // A two-by-two grid: k = 0 to 3 gives x = 990, 3490, 990, 3490 and y = 200, 200, 1800,
        // 1800. The captions go at y + 950, centered on x + 488.
        const int x = (k % 2) * 2500 + 990;
        const int y = (k / 2) * 1600 + 200;
        images_[k]->setGeometry(cadre_.px(x), cadre_.px(y), cadre_.px(975), cadre_.px(975));
        images_[k]->definirimage(imagefichier(k, cadre_.px(975)));
        images_[k]->show();
        const QString legende = QString::fromUtf8(legendes[k]);
        cadre_.imprimerpixels(cadre_.px(x + 488) - mesure.horizontalAdvance(legende) / 2, cadre_.px(y + 950), legende,
                              Qt::white, police);
    }
    remplirlistes();
    cadre_.setAccessibleName(QStringLiteral("Fichiers"));
    cadre_.montrer();
    cadre_.setFocus();
}

void PanneauFichiers::relacherimage(int k)
{
    EtatPartage& etat = cadre_.mdi().etat();
    // The button number becomes the action, which is kept for cliquercommande.
    action_ = static_cast<ActionFichier>(k);
    // The dialog is hidden while it is rebuilt on light yellow, and each case shows it again with
    // montrer. The default case goes back instead.
    cadre_.cacher();
    for (auto* image : images_)
        image->hide();
    cadre_.definirfond(Messages::jauneclair);
    cadre_.effacer();
    const QFont police = cadre_.policeecriture(12);
    // The frame is named after the picture the pupil chose.
    if (k >= 0 && k < static_cast<int>(std::size(legendes)))
        cadre_.setAccessibleName(QString::fromUtf8(legendes[k]));
    switch (action_) {
    case ActionFichier::ouvrir: {
        cadre_.placer(6375, 6255, 120);
        file1_->setGeometry(cadre_.px(120), cadre_.px(360), cadre_.px(6135), cadre_.px(5310));
        cadre_.imprimer(2270, 50, QStringLiteral("Liste des textes"), Qt::black, police);
        file1_->show();
        commandes_[0]->show();
        commandes_[1]->show();
        cadre_.montrer();
        // The first text is made current so that Ouvrir works at once. An empty list leaves
        // nothing current, and ouvrirchoisi then simply goes back.
        if (file1_->count() > 0)
            file1_->setCurrentRow(0);
        cadre_.definirdefaut(commandes_[0]);
        file1_->setFocus();
        break;
    }
    case ActionFichier::enregistrer: {
        commandes_[0]->setGeometry(cadre_.px(1460), cadre_.px(1250), cadre_.px(1535), cadre_.px(375));
        commandes_[1]->setGeometry(cadre_.px(3500), cadre_.px(1250), cadre_.px(1535), cadre_.px(375));
        commandes_[0]->setText(QStringLiteral("&Enregistrer"));
        // A text that has no name yet is offered a free file name.
        Texte nom = etat.nomtexte.empty() ? nomfichierlibre(cadre_.mdi()) : etat.nomtexte;
        // The name without its ".txt".
        Texte petit = minuscules(nom);
        const size_t p = petit.find(".txt");
        if (p != Texte::npos)
            nom.resize(p);
        cadre_.placer(6575, 1800, 4000);
        text1_->setText(versqstring(nom));
        text1_->setGeometry(cadre_.px(120), cadre_.px(500), cadre_.px(6275), cadre_.px(375));
        text1_->show();
        cadre_.imprimer(120, 100, QString::fromUtf8("Écrire le nom du fichier."), Qt::black, police);
        commandes_[0]->show();
        commandes_[1]->show();
        cadre_.montrer();
        cadre_.definirdefaut(commandes_[0]);
        text1_->setFocus();
        // The proposed name is selected, so typing replaces it.
        text1_->selectAll();
        break;
    }
    case ActionFichier::supprimer: {
        commandes_[0]->setGeometry(cadre_.px(140), cadre_.px(5760), cadre_.px(3570), cadre_.px(375));
        commandes_[0]->setText(QStringLiteral("&Supprimer les textes choisis"));
        commandes_[1]->setGeometry(cadre_.px(3950), cadre_.px(5760), cadre_.px(2300), cadre_.px(375));
        commandes_[1]->setText(QStringLiteral("&Revenir au texte"));
        cadre_.placer(6375, 6255, 120);
        file2_->setGeometry(cadre_.px(120), cadre_.px(360), cadre_.px(6135), cadre_.px(5310));
        cadre_.imprimer(2370, 50, QStringLiteral("Liste des textes"), Qt::black, police);
        file2_->show();
        commandes_[0]->show();
        commandes_[1]->show();
        cadre_.montrer();
        // For deletion the default command is the back one, not the deleting one.
        cadre_.definirdefaut(commandes_[1]);
        file2_->setFocus();
        break;
    }
    default:
        retour();
        return;
    }
    // The accessible names follow the text each case set, without the & of the shortcut. The
    // default case has already returned.
    for (auto* b : commandes_)
        b->setAccessibleName(b->text().remove(QLatin1Char('&')));
}

void PanneauFichiers::cliquercommande(int j)
{
    if (j == 1) {
        retour();
        return;
    }
    switch (action_) {
    case ActionFichier::ouvrir:
        ouvrirchoisi();
        break;
    case ActionFichier::enregistrer:
        enregistrerchoisi();
        break;
    case ActionFichier::supprimer:
        supprimerchoisis();
        break;
    default:
        retour();
    }
}

void PanneauFichiers::ouvrirchoisi()
{
    MDI1& mdi = cadre_.mdi();
    EtatPartage& etat = mdi.etat();
    if (file1_->count() == 0) {
        retour();
        return;
    }
    QListWidgetItem* choisi = file1_->currentItem();
    // A current item that is not selected is not opened: the message asks the pupil to choose one
    // first and the form stays.
    if (choisi == nullptr || !choisi->isSelected()) {
        afficherMessage(&cadre_, QString::fromUtf8("Cliquer sur le bouton « Ouvrir »") + QStringLiteral("\r\n") +
                                     QString::fromUtf8("pour choisir le texte encadré."));
        return;
    }
    const Texte nom = nomliste(choisi);
    file1_->hide();
    commandes_[0]->hide();
    commandes_[1]->hide();
    cadre_.cacher();
    // A textemodifie of -1 marks unsaved changes. On yes the text is saved first, under a free
    // name if it has none. If no free name is found, the save is skipped.
    if (etat.textemodifie == -1) {
        if (afficherMessage(&cadre_, QString::fromUtf8("Désires-tu enregistrer le texte que tu viens de modifier?"),
                            IconeMessage::question, BoutonsMessage::ouinon) == ReponseMessage::oui) {
            if (etat.nomtexte.empty())
                etat.nomtexte = nomfichierlibre(mdi);
            if (!etat.nomtexte.empty())
                sauvetexteavecavis(mdi);
        }
    }
    if (FeuilleTextes* f = feuilletextes(mdi))
        f->rafraichir();
    // The new name and a clean state are set before ouvrirtexte runs. If the open fails, both are
    // put back.
    const Texte ancien = etat.nomtexte;
    const std::int16_t modifie = etat.textemodifie;
    etat.nomtexte = nom;
    etat.textemodifie = 0;
    if (!ouvrirtexte(mdi)) {
        // The sheet keeps its text: it keeps its name and its state too.
        etat.nomtexte = ancien;
        etat.textemodifie = modifie;
    }
    retour();
}

void PanneauFichiers::enregistrerchoisi()
{
    MDI1& mdi = cadre_.mdi();
    EtatPartage& etat = mdi.etat();
    Texte nom = depuisqstring(text1_->text().trimmed());
    // The name is cut at the first dot after its first character, so ".notes" keeps its dot and
    // "lettre.txt" becomes "lettre".
    const size_t point = nom.find('.', 1);
    if (point != Texte::npos)
        nom.resize(point);
    // nomenregistrement can leave nothing, and then the pupil is asked for a word and the box
    // keeps the focus.
    nom = nomenregistrement(nom);
    if (nom.empty()) {
        afficherMessage(&cadre_, QString::fromUtf8("Écrire un mot pour identifier ce texte."));
        text1_->setFocus();
        return;
    }
    etat.nomtexte = nom;
    // The state is marked clean before saving. On failure, a text that was clean (0) becomes -1,
    // so leaving asks to save it, and any other earlier value is kept.
    const std::int16_t modifie = etat.textemodifie;
    etat.textemodifie = 0;
    commandes_[0]->hide();
    commandes_[1]->hide();
    text1_->hide();
    if (sauvetexteavecavis(mdi))
        legendetexte(mdi);
    else
        etat.textemodifie = modifie == 0 ? std::int16_t(-1) : modifie; // still to be saved
    retour();
}

void PanneauFichiers::supprimerchoisis()
{
    EtatPartage& etat = cadre_.mdi().etat();
    const auto choisis = file2_->selectedItems();
    if (file2_->count() == 0 || choisis.isEmpty()) {
        retour();
        return;
    }
    if (afficherMessage(&cadre_, QString::fromUtf8("Veux-tu supprimer le(s) texte(s) choisi(s)?"),
                        IconeMessage::question, BoutonsMessage::ouinon) == ReponseMessage::oui) {
        // The files are removed under the names the list shows. Both sides of the comparison with
        // the sheet's name go through nomenregistrement, so spellings that give the same saved
        // name match.
        std::vector<std::filesystem::path> noms;
        for (auto* item : choisis) {
            noms.emplace_back(item->text().toStdString());
            // The text on the sheet lost its file: leaving will ask to save it.
            if (!etat.nomtexte.empty() && nomenregistrement(nomliste(item)) == nomenregistrement(etat.nomtexte))
                etat.textemodifie = -1;
        }
        supprimertextes(cheminfs(etat.dossierutilisateur), noms);
        remplirlistes();
    }
    // After a deletion, or after a no, the selection is cleared and the list keeps the focus for
    // another choice.
    file2_->clearSelection();
    file2_->setFocus();
}

void PanneauFichiers::retour()
{
    fermerpanneausurfeuille(cadre_);
}

void avisenregistrement(Messages& cadre)
{
    cadre.definirfond(Messages::jauneclair);
    cadre.effacer();
    // Only the dialog's direct children are hidden, such as the panels' buttons, lists and name
    // box, which are all created with the dialog as parent.
    for (QWidget* w : cadre.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->hide();
    cadre.placer(3000, 1200, 2000);
    cadre.imprimer(100, 420, QStringLiteral("J'enregistre le texte."), Messages::rouge, cadre.policeecriture(14));
    cadre.montrer();
    // repaint, unlike update, paints right away, so the notice is on screen before the caller goes
    // on to save.
    cadre.repaint();
}

} // namespace tavlin
