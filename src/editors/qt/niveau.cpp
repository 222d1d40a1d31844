/*
 * Shows every rule title beside an age box in ten fixed rows that slide over the whole list, with
 * ages_ holding each title's age text by title index. lireliste fills the titles, rule numbers and
 * ages and sizes the scroll bar. afficherrangees copies the titles from index haut_ onward into
 * the rows, with affichage_ raised so the signals fired by its own updates write nothing back.
 * Arrow and page keys in the boxes move the focused row and scroll, enregistrer checks every age
 * before building and writing them, and partir unloads the screen and returns to identification.
 */
#include "editors/qt/niveau.h"

#include <QApplication>
#include <QKeyEvent>

#include "checker/lexique.h"
#include "commun/chemins.h"
#include "editors/regles.h"
#include "shell/menus.h"
#include "shell/qt/echelle_qt.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/message.h"
#include "shell/qt/qtexte.h"

namespace tavlin {

namespace {
const QColor fondediteur(0, 128, 128);
// Rows shown at once; titres_etiquettes_ and ages_boites_ are indexed from 0 to rangees - 1, so
// this must match their size of 10.
constexpr int rangees = 10;
} // namespace

Niveau::Niveau(MDI1& mdi) : mdi_(mdi)
{
    setObjectName(QStringLiteral("niveau"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, fondediteur);
    fond.setColor(QPalette::WindowText, Qt::white);
    setPalette(fond);
    const EtatPartage& e = mdi.etat();
    const QFont police = policeechelle(e, famillepolice(3), 9);

    auto* label3 = new QLabel(this);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setFont(policeechelle(e, famillepolice(3), 9, true));
    label3->setWordWrap(true);
    label3->setText(QStringLiteral(
        "Sous la colonne « ÂGE », indiquer l'âge à partir de laquelle la règle sera vérifiée.\nChaque âge se divise "
        "en deux temps : le début et la moitié de l'âge.  Pour indiquer la moitié, ajouter le symbole « + » après le "
        "nombre.\nLes âges peuvent se situer entre 6 ans et 14 ans.\nExemples : « 6 » signifie « 6 ans » tandis que "
        "« 6+ » signifie « 6 ans et demi »."));
    placer(label3, e, 120, 60, 9300, 1320);
    const QString colonnes[2] = {QStringLiteral("Règles"), QStringLiteral("Âge")};
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(colonnes[i], this);
        l->setObjectName(QStringLiteral("Label2(%1)").arg(i));
        l->setFont(policeechelle(e, famillepolice(3), 10, true));
        l->setStyleSheet(QStringLiteral("color: red;"));
        placer(l, e, i == 0 ? 120 : 8640, 1440, 1500, 300);
    }
    for (int i = 0; i < rangees; ++i) {
        auto* t = new QLabel(this);
        t->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        t->setFont(police);
        t->setAutoFillBackground(true);
        t->setStyleSheet(QStringLiteral("background: blue; color: white; border: 1px solid black;"));
        // Rows are 375 units apart and 345 high; the scroll bar spans 375 × 10 − 30 = 3720, which
        // ends exactly at the bottom of the tenth row (9 × 375 + 345).
        placer(t, e, 120, 1800 + 375 * i, 8415, 345);
        titres_etiquettes_[static_cast<size_t>(i)] = t;
        auto* b = new QLineEdit(this);
        b->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        b->setMaxLength(3);
        b->setFont(police);
        b->installEventFilter(this);
        placer(b, e, 8640, 1800 + 375 * i, 555, 345);
        // Each edit goes straight into ages_ at title index haut_ + i, so typed ages survive
        // scrolling; nothing is written while afficherrangees refills the boxes.
        connect(b, &QLineEdit::textChanged, this, [this, i](const QString& t) {
            const size_t n = static_cast<size_t>(haut_ + i);
            if (!affichage_ && n < ages_.size())
                ages_[n] = depuisqstring(t);
        });
        ages_boites_[static_cast<size_t>(i)] = b;
    }
    barre_ = new QScrollBar(Qt::Vertical, this);
    barre_->setObjectName(QStringLiteral("VScroll1"));
    barre_->setFocusPolicy(Qt::NoFocus);
    placer(barre_, e, 9240, 1800, 255, 375 * rangees - 30);
    connect(barre_, &QScrollBar::valueChanged, this, [this](int v) {
        if (affichage_)
            return;
        // The top index is capped at the last full page, so with 25 titles it stays within 0 to
        // 15. The guard is needed because afficherrangees calls setValue itself, which would
        // otherwise re-enter this slot and redraw again.
        haut_ = std::min(v, std::max(0, nombretitres() - rangees));
        afficherrangees();
    });
    const QString libelles[2] = {QStringLiteral("&Enregistrer et quitter"),
                                 QStringLiteral("&Quitter sans enregistrer")};
    for (int i = 0; i < 2; ++i) {
        auto* c = new QPushButton(libelles[i], this);
        c->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        c->setFont(police);
        c->setFocusPolicy(Qt::TabFocus);
        placer(c, e, i == 0 ? 2400 : 5400, 5700, 2600, 450);
        connect(c, &QPushButton::clicked, this, [this, i] { i == 0 ? enregistrer() : quitter(); });
    }
}

Niveau* Niveau::ouvrir(MDI1& mdi)
{
    mdi.decharger(QStringLiteral("niveau"));
    auto* n = new Niveau(mdi);
    // When règles.txt yields no titles, the half-built screen is deleted, the user goes back to
    // identification and the caller gets nullptr.
    if (!n->lireliste()) {
        delete n;
        mdi.ecrans().identification(mdi);
        return nullptr;
    }
    mdi.etat().ecrancourant = 0;
    mdi.afficherenfant(n, 9600, 6300);
    mdi.appliquermenus(EcranMenus::editeurregles);
    mdi.setWindowTitle(QStringLiteral("Modifier le niveau des règles grammaticales"));
    n->afficherrangees();
    n->montrerligne(0);
    return n;
}

bool Niveau::lireliste()
{
    const EtatPartage& e = mdi_.etat();
    const std::filesystem::path dossier = cheminfs(e.dossierlogiciel);
    const std::vector<TitreRegle> titres = liretitres(dossier);
    if (titres.empty()) {
        afficherMessage(&mdi_, QString::fromStdString(messagefichierdefectueux(dossier / "r\xC3\xA8gles.txt")));
        return false;
    }
    // The ages in force: the checker's, or the file's when the checker is
    // not loaded. A letter that is no age shows the built-in one.
    const Texte ages = e.lexique ? e.lexique->agesregles() : lireages(dossier);
    for (const TitreRegle& t : titres) {
        titres_.push_back(t.titre);
        numeros_.push_back(t.numero);
        Texte age;
        // Only rule numbers 1 to nombreregles get an age; rule 3, for example, reads byte 2 of the
        // age string. A missing byte passes 0 to textage, and when textage gives nothing the
        // built-in age at the same index is shown. Other titles keep an empty age.
        if (t.numero >= 1 && t.numero <= nombreregles) {
            const size_t i = static_cast<size_t>(t.numero - 1);
            age = textage(i < ages.size() ? static_cast<unsigned char>(ages[i]) : 0);
            if (age.empty())
                age = textage(static_cast<unsigned char>(agespardefaut[i]));
        }
        ages_.push_back(age);
    }
    barre_->setMinimum(0);
    barre_->setPageStep(rangees);
    // The bar's maximum is the last top index: 25 titles give 15, and fewer than 10 titles give 0.
    barre_->setMaximum(std::max(0, nombretitres() - rangees));
    return true;
}

void Niveau::afficherrangees()
{
    affichage_ = true;
    for (int i = 0; i < rangees; ++i) {
        const size_t n = static_cast<size_t>(haut_ + i);
        // Rows past the last title are blanked and hidden, so a short list shows only its own
        // rows.
        const bool present = n < titres_.size();
        titres_etiquettes_[static_cast<size_t>(i)]->setText(present ? versqstring(titres_[n]) : QString());
        ages_boites_[static_cast<size_t>(i)]->setText(present ? versqstring(ages_[n]) : QString());
        // A screen reader says which rule the age box beside it belongs to.
        ages_boites_[static_cast<size_t>(i)]->setAccessibleName(
            present ? QStringLiteral("Âge de la règle : %1").arg(versqstring(titres_[n])) : QString());
        titres_etiquettes_[static_cast<size_t>(i)]->setVisible(present);
        ages_boites_[static_cast<size_t>(i)]->setVisible(present);
    }
    // Keeps the bar in step with keyboard scrolling; affichage_ stops the valueChanged slot from
    // redrawing the rows a second time.
    barre_->setValue(haut_);
    affichage_ = false;
}

void Niveau::montrerligne(int ligne)
{
    // The row is clamped to the last shown row, so with 4 titles row 9 becomes row 3. lireliste
    // refuses an empty list, so the upper bound is never below 0.
    ligneactive_ = std::clamp(ligne, 0, std::min(rangees, nombretitres()) - 1);
    QLineEdit* b = ages_boites_[static_cast<size_t>(ligneactive_)];
    b->setFocus();
    b->setCursorPosition(0);
}

// Only the age boxes are handled here. Focus entering a box makes its row active, and any event
// other than a key press is left to the box.
bool Niveau::eventFilter(QObject* objet, QEvent* ev)
{
    int ligne = -1;
    for (int i = 0; i < rangees; ++i)
        if (objet == ages_boites_[static_cast<size_t>(i)])
            ligne = i;
    if (ligne < 0)
        return QWidget::eventFilter(objet, ev);
    if (ev->type() == QEvent::FocusIn)
        ligneactive_ = ligne;
    if (ev->type() != QEvent::KeyPress)
        return false;
    auto* touche = static_cast<QKeyEvent*>(ev);
    const int k = touche->key();
    const int n = nombretitres();
    const int dernierhaut = std::max(0, n - rangees);
    if (k == Qt::Key_Down || k == Qt::Key_Return || k == Qt::Key_Enter) {
        // On the last title these keys beep: with 25 titles, top 15 and row 9 give index 24. On
        // row 9 otherwise the list scrolls by one and focus stays on row 9.
        if (haut_ + ligne >= n - 1) {
            QApplication::beep();
        } else if (ligne < rangees - 1) {
            montrerligne(ligne + 1);
        } else {
            ++haut_;
            afficherrangees();
            montrerligne(ligne);
        }
        return true;
    }
    if (k == Qt::Key_Up) {
        if (ligne > 0) {
            montrerligne(ligne - 1);
        } else if (haut_ == 0) {
            QApplication::beep();
        } else {
            --haut_;
            afficherrangees();
            montrerligne(ligne);
        }
        return true;
    }
    if (k == Qt::Key_PageDown) {
        // Page Down advances 9 rows, so the old bottom row becomes the top one; with 25 titles, a
        // top of 12 stops at 15.
        haut_ = std::min(haut_ + 9, dernierhaut);
        afficherrangees();
        montrerligne(ligne);
        return true;
    }
    if (k == Qt::Key_PageUp) {
        // Page Up goes back 10 rows. At the very top only row 0 is left to reach, so focus jumps
        // there, and when the top and the row are both 0 it just beeps.
        if (haut_ == 0 && ligne == 0) {
            QApplication::beep();
            return true;
        }
        if (haut_ == 0)
            ligne = 0;
        haut_ = std::max(0, haut_ - 10);
        afficherrangees();
        montrerligne(ligne);
        return true;
    }
    const QString texte = touche->text();
    if (k == Qt::Key_Backspace || k == Qt::Key_Delete || k == Qt::Key_Left || k == Qt::Key_Right ||
        k == Qt::Key_Home || k == Qt::Key_End || k == Qt::Key_Tab || k == Qt::Key_Backtab || texte.isEmpty())
        return false;
    // Only digits and "+" ("=" shares its key) go in an age box.
    if (texte == QStringLiteral("=") || texte == QStringLiteral("+")) {
        ages_boites_[static_cast<size_t>(ligne)]->insert(QStringLiteral("+"));
        return true;
    }
    // An ASCII digit reaches the box; every other key that types something is swallowed here.
    if (texte.size() == 1 && texte[0].isDigit() && texte[0].unicode() < 128)
        return false;
    return true;
}

void Niveau::enregistrer()
{
    const int n = nombretitres();
    for (int i = 0; i < n; ++i) {
        const Texte& age = ages_[static_cast<size_t>(i)];
        const int numero = numeros_[static_cast<size_t>(i)];
        // A title without a rule number needs no age.
        const bool sansregle = numero < 1 || numero > nombreregles;
        // An age passes when lettreage turns it into a letter, and a title without a rule number
        // may also be left blank. The first age failing both stops the save.
        if (lettreage(age) || (sansregle && sansblancs(age).empty()))
            continue;
        // The first bad age is shown with the focus in its box.
        int ligne = 0;
        haut_ = i;
        // The bad title goes on row 0 unless it falls in the last page: with 25 titles, index 20
        // gives top 15 and row 5. With fewer than 10 titles n − rangees is negative, so the top is
        // 0 and the row is the index itself.
        if (i > n - rangees) {
            haut_ = std::max(0, n - rangees);
            ligne = i - haut_;
        }
        afficherrangees();
        montrerligne(ligne);
        return;
    }
    std::vector<std::pair<int, unsigned char>> lettres;
    for (int i = 0; i < n; ++i)
        if (const auto l = lettreage(ages_[static_cast<size_t>(i)]))
            lettres.emplace_back(numeros_[static_cast<size_t>(i)], *l);
    const Texte ages = composerages(lettres);
    EtatPartage& e = mdi_.etat();
    // The loaded checker takes the new ages before the file is written, so its marks follow at
    // once; a failed write is reported, but the screen still leaves.
    if (e.lexique)
        e.lexique->changeragesregles(ages);
    if (!ecrireages(e.dossierlogiciel + "niveaux.ecr", ages))
        afficherMessage(this, QStringLiteral("Impossible d'écrire sur le disque."));
    partir();
}

void Niveau::quitter() { partir(); }

void Niveau::partir()
{
    MDI1& mdi = mdi_;
    mdi.setWindowTitle(QStringLiteral("TAVLIN"));
    mdi.decharger(QStringLiteral("niveau"));
    mdi.ecrans().identification(mdi);
}

} // namespace tavlin
