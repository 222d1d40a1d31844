/*
 * Edits two proper-name lists, masculine and feminine, in two plain-text boxes that are loaded
 * from chemin_ and saved back to it. A non-empty path makes it the pupil's own list (eleve_):
 * writing font, pupil wording, and the checker reloaded after saving. An empty path edits
 * propre.ecr in the software folder for the manager. One event filter serves the lists, the twelve
 * accented-letter labels and the two images: typed keys pass through caracterepropre, letter
 * clicks go to the last list used, and releasing an image saves or quits through partir, which
 * unloads the screen.
 */
#include "editors/qt/nompropre.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QTextBlock>
#include <QTimer>

#include "checker/lexique.h"
#include "editors/nomspropres.h"
#include "shell/qt/echelle_qt.h"
#include "shell/qt/icones.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/message.h"
#include "shell/qt/qtexte.h"

namespace tavlin {

namespace {

const QColor sarcelle(0, 128, 128);
// Typing and the letter labels add nothing once a list holds this many characters.
constexpr int maxcaractereslistes = 5000;
// The accented letters of the twelve buttons (àâéèêëîïôùûç).
constexpr std::string_view lettresboutons = "\xE0\xE2\xE9\xE8\xEA\xEB\xEE\xEF\xF4\xF9\xFB\xE7";

// Returns the byte just before the cursor, or 0 at the start of the text or when converting it
// gives nothing; it decides capitals and what caracterepropre allows.
unsigned char caractereavant(const QPlainTextEdit* liste)
{
    const QTextCursor c = liste->textCursor();
    if (c.position() == 0)
        return 0;
    const QString texte = liste->toPlainText();
    const Texte avant = depuisqstring(texte.mid(c.position() - 1, 1));
    return avant.empty() ? 0 : static_cast<unsigned char>(avant[0]);
}

} // namespace

NomPropre::NomPropre(MDI1& mdi, const Texte& chemin)
    : mdi_(mdi), etat_(mdi.etat()), chemin_(chemin), eleve_(!chemin.empty())
{
    setObjectName(QStringLiteral("nompropre"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, sarcelle);
    setPalette(fond);
    const EtatPartage& e = etat_;

    const QString face = e.policeecriture.empty() ? famillepolice(0) : versqstring(e.policeecriture);
    const QString titres[2] = {QStringLiteral("Noms masculins"), QStringLiteral("Noms féminins")};
    for (int i = 0; i < 2; ++i) {
        auto* titre = new QLabel(titres[i], this);
        titre->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        titre->setFont(policeechelle(e, famillepolice(3), 13.5, true));
        titre->setStyleSheet(QStringLiteral("color: blue;"));
        placer(titre, e, i == 0 ? 1000 : 5940, 120, 3600, 360);
        auto* l = new QPlainTextEdit(this);
        l->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        l->setAccessibleName(titres[i]);
        l->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        l->setAcceptDrops(false);
        l->setContextMenuPolicy(Qt::NoContextMenu);
        l->setTabChangesFocus(true);
        l->installEventFilter(this);
        // The viewport is filtered too because mouse clicks land on it, not on the edit; Tab
        // leaves the list instead of typing a tab.
        l->viewport()->installEventFilter(this);
        placer(l, e, i == 0 ? 120 : 4920, 480, 4575, 4455);
        // Only the pupil's lists get the larger writing font.
        if (eleve_)
            l->setFont(policeechelle(e, face, 14));
        listes_[static_cast<size_t>(i)] = l;
    }

    label3_ = new QLabel(this);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setWordWrap(true);
    label3_->setStyleSheet(QStringLiteral("color: blue;"));
    label3_->installEventFilter(this);
    placer(label3_, e, 1320, 5000, 6975, 780);
    if (eleve_) {
        label3_->setText(QStringLiteral("Ajoute des noms propres à ton dictionnaire.\nQuand tu as terminé, clique sur "
                                        "la disquette."));
        label3_->setFont(policeechelle(e, face, 14));
    } else {
        // The manager's path replaces the empty one, so eleve_ stays the only record of how the
        // screen was opened.
        chemin_ = e.dossierlogiciel + "propre.ecr";
        label3_->setText(QStringLiteral("Les noms propres de ces listes deviendront le dictionnaire des noms propres "
                                        "de chaque nouvelle inscription. L'utilisateur pourra en ajouter des "
                                        "nouveaux."));
        label3_->setFont(policeechelle(e, famillepolice(3), 9));
        mdi_.setWindowTitle(QStringLiteral("Modifier la liste des noms propres"));
    }

    for (int k = 0; k < 12; ++k) {
        // Label k shows byte k of lettresboutons, 400 units after the previous one: label 11 sits
        // at 2400 + 4400 = 6800.
        auto* b = new QLabel(versqstring(std::string_view(lettresboutons).substr(static_cast<size_t>(k), 1)), this);
        b->setObjectName(QStringLiteral("Label4(%1)").arg(k));
        b->setAlignment(Qt::AlignCenter);
        b->setAutoFillBackground(true);
        b->setStyleSheet(QStringLiteral("background: red; color: white;"));
        b->setFont(policeechelle(e, face, 12, true));
        b->installEventFilter(this);
        placer(b, e, 2400 + 400 * k, 5800, 350, 410);
        lettres_[static_cast<size_t>(k)] = b;
    }
    // Both images are 975 units square, converted to pixels once; image 0 is a file picture, image
    // 1 comes from imagesortie with the screen's background colour.
    const QSize cote = rectangleecran(e, 0, 0, 975, 975).size();
    for (int i = 0; i < 2; ++i) {
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("Image5(%1)").arg(i));
        image->setPixmap(i == 0 ? imagefichier(1, cote.width()) : imagesortie(cote, sarcelle));
        image->setScaledContents(true);
        image->setMouseTracking(true);
        image->installEventFilter(this);
        placer(image, e, i == 0 ? 120 : 8520, 5160, 975, 975);
        images_[static_cast<size_t>(i)] = image;
    }
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setStyleSheet(QStringLiteral("color: white;"));
    label2_->setFont(policeechelle(e, famillepolice(3), 10, true));
    placer(label2_, e, 120, 6240, 9375, 375);
    setMouseTracking(true);

    const std::array<Texte, 2> lu = lirelistespropres(chemin_);
    for (int i = 0; i < 2; ++i)
        listes_[static_cast<size_t>(i)]->setPlainText(versqstring(lu[static_cast<size_t>(i)]));
}

NomPropre* NomPropre::ouvrir(MDI1& mdi, const Texte& chemin)
{
    mdi.decharger(QStringLiteral("nompropre"));
    mdi.etat().ecrancourant = 0;
    auto* ecran = new NomPropre(mdi, chemin);
    mdi.afficherenfant(ecran, 9600, 6660);
    // The manager's use comes from the management menu: its menus stay
    // closed as for every management screen.
    if (!ecran->eleve_)
        mdi.appliquermenus(EcranMenus::gestion);
    mdi.appliquermenus(EcranMenus::nompropre);
    ecran->listes_[0]->setFocus();
    return ecran;
}

bool NomPropre::eventFilter(QObject* objet, QEvent* ev)
{
    for (int i = 0; i < 2; ++i) {
        QPlainTextEdit* l = listes_[static_cast<size_t>(i)];
        // During construction label2_ or a list can still be null, so the filter stops and lets
        // the event pass on.
        if (l == nullptr || label2_ == nullptr)
            break; // still being built
        // A click in a list's text area makes that list the target of the letter labels, as focus
        // or a key press does below.
        if (objet == l->viewport() && ev->type() == QEvent::MouseButtonPress)
            derniereliste_ = i;
        if (objet != l)
            continue;
        if (ev->type() == QEvent::FocusIn || ev->type() == QEvent::KeyPress)
            derniereliste_ = i;
        if (ev->type() == QEvent::Enter)
            label2_->clear();
        if (ev->type() != QEvent::KeyPress)
            return false;
        auto* touche = static_cast<QKeyEvent*>(ev);
        const int k = touche->key();
        // Return never breaks a line in a list; it moves focus to the other list.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            listes_[static_cast<size_t>(1 - i)]->setFocus();
            return true;
        }
        if (k == Qt::Key_Backspace || k == Qt::Key_Delete || touche->text().isEmpty())
            return false;
        // Everything typed goes through the name rules; shortcuts (paste
        // included) are control characters and are refused.
        const Texte tape = depuisqstring(touche->text());
        // A key whose text is not exactly one byte, or one typed into a full list, is swallowed
        // with nothing inserted.
        if (tape.size() != 1 || l->toPlainText().size() >= maxcaractereslistes)
            return true;
        // caracterepropre gets the typed byte and the one before the cursor, and either gives the
        // byte to insert or refuses it; a refused key is still consumed.
        if (std::optional<unsigned char> c = caracterepropre(static_cast<unsigned char>(tape[0]), caractereavant(l)))
            l->insertPlainText(versqstring(Texte(1, static_cast<char>(*c))));
        return true;
    }
    for (int k = 0; k < 12; ++k) {
        if (objet == lettres_[static_cast<size_t>(k)] && ev->type() == QEvent::MouseButtonPress) {
            cliquerlettre(k);
            return true;
        }
    }
    for (int i = 0; i < 2; ++i) {
        QLabel* image = images_[static_cast<size_t>(i)];
        if (objet != image)
            continue;
        // Hovering shows the image's hint, left-aligned for the save image and right-aligned for
        // the exit one; the event still reaches the image.
        if (ev->type() == QEvent::Enter || ev->type() == QEvent::MouseMove) {
            label2_->setText(i == 0 ? QStringLiteral("Enregistrer les modifications")
                                    : QStringLiteral("Quitter sans enregistrer les modifications"));
            label2_->setAlignment(i == 0 ? Qt::AlignLeft : Qt::AlignRight);
        } else if (ev->type() == QEvent::MouseButtonPress) {
            // Press inverts the picture and release inverts it back, giving a pressed look.
            image->setPixmap(inverserimage(image->pixmap()));
            return true;
        } else if (ev->type() == QEvent::MouseButtonRelease) {
            image->setPixmap(inverserimage(image->pixmap()));
            // Leaving deletes this screen: after the event is done with it.
            QTimer::singleShot(0, this, [this, i] { i == 0 ? enregistrer() : quitter(); });
            return true;
        }
        return false;
    }
    if (objet == label3_ && ev->type() == QEvent::Enter)
        label2_->clear();
    return QWidget::eventFilter(objet, ev);
}

// Inserts the accented letter at the cursor of the last list used, without caracterepropre. At the
// start of the text or after a space it goes through majuscule, so clicking é first gives its
// capital. Focus returns to the list so typing goes on there.
void NomPropre::cliquerlettre(int k)
{
    QPlainTextEdit* l = listes_[static_cast<size_t>(derniereliste_)];
    if (l->toPlainText().size() >= maxcaractereslistes)
        return;
    const unsigned char avant = caractereavant(l);
    unsigned char c = static_cast<unsigned char>(lettresboutons[static_cast<size_t>(k)]);
    if (avant == 0 || avant == ' ')
        c = majuscule(c);
    l->insertPlainText(versqstring(Texte(1, static_cast<char>(c))));
    l->setFocus();
}

void NomPropre::enregistrer()
{
    std::array<Texte, 2> rangees;
    bool erreur = false;
    // Each list is arranged by rangerlistepropres and shown arranged; the loop stops at the first
    // list found too large, leaving the second as typed, and nothing is written.
    for (int i = 0; i < 2 && !erreur; ++i) {
        QPlainTextEdit* l = listes_[static_cast<size_t>(i)];
        bool trop = false;
        rangees[static_cast<size_t>(i)] = rangerlistepropres(depuisqstring(l->toPlainText()), trop);
        erreur = trop;
        if (!trop)
            l->setPlainText(versqstring(rangees[static_cast<size_t>(i)]));
    }
    if (!erreur)
        erreur = !ecrirelistespropres(chemin_, rangees);
    // A failed arrangement or write is reported with the path; either way the screen leaves, so
    // unsaved changes are dropped.
    if (erreur) {
        afficherMessage(this, QStringLiteral("Impossible d'enregistrer le fichier «%1».").arg(versqstring(chemin_)),
                        IconeMessage::exclamation);
    } else if (eleve_ && etat_.lexique) {
        // The checker knows the pupil's new names at once.
        etat_.lexique->chargernomspropres(rangees[0], rangees[1]);
    }
    partir();
}

void NomPropre::quitter() { partir(); }

void NomPropre::partir()
{
    MDI1& mdi = mdi_;
    // mdi_ and eleve_ are copied before decharger, which can delete this screen; no member may be
    // read after it.
    const bool eleve = eleve_;
    // The writing sheet watches this screen go and takes the pupil back;
    // the manager goes back to the identification screen.
    mdi.decharger(QStringLiteral("nompropre"));
    if (!eleve) {
        mdi.ecrans().identification(mdi);
        mdi.setWindowTitle(QStringLiteral("TAVLIN"));
    }
}

} // namespace tavlin
