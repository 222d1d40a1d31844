/*
 * Carries out the Edition menu's clipboard items on the writing sheet, between the system
 * clipboard and the sheet's text model. A cut or a copy puts the taken text on the clipboard as
 * plain text and keeps it, marks included, as the sheet's last copy. A paste hands the clipboard's
 * text and that copy to the model, then checks and redraws. Each path ends with a redraw that
 * places the caret or with the keyboard handed back.
 */
#include "sheet/qt/copiercoller.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "sheet/pressepapiers.h"
#include "sheet/qt/feuille4.h"
#include "shell/etat_partage.h"
#include "shell/menus.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/message.h"
#include "shell/qt/qtexte.h"

namespace tavlin {

namespace {

// After a cut or a paste: the boxes refilled from the first shown line and
// redrawn, the text changed, the caret at the start of box `boite`.
void reafficher(Feuille4& f, std::int16_t boite)
{
    f.etat().textemodifie = -1;
    f.texte().textemodifie = true;
    f.reafficher(false);
    f.reprendrefocus(boite, 0);
}

void prendre(Feuille4& f, ArticleEdition article)
{
    QClipboard* presse = QApplication::clipboard();
    const Prise prise = prendretexte(f.texte(), article, f.boitecourante());
    // When nothing was taken (a one-line whole text, or no paragraph), the clipboard keeps what it
    // held.
    if (!prise.prise || presse == nullptr) {
        f.rendreclavier();
        return;
    }
    presse->clear();
    presse->setText(versqstring(prise.copie.texte));
    // Kept with its marks: a later paste compares the clipboard with this copy to restore its
    // underlines without checking.
    f.dernierecopie() = prise.copie;
    // Paste is enabled now that the clipboard holds text.
    if (QAction* coller = f.mdi().article(Tableau::edition, static_cast<int>(ArticleEdition::coller)))
        coller->setEnabled(true);
    if (prise.coupe)
        reafficher(f, prise.boite);
    else
        f.rendreclavier();
}

void coller(Feuille4& f)
{
    QClipboard* presse = QApplication::clipboard();
    const QMimeData* donnees = presse != nullptr ? presse->mimeData() : nullptr;
    if (donnees == nullptr || !donnees->hasText() || donnees->text().isEmpty()) {
        f.rendreclavier();
        return;
    }
    // toStdString gives UTF-8, the form textepourcoller compares and decodes.
    const ACopier a = textepourcoller(donnees->text().toStdString(), f.dernierecopie());
    if (a.remplaces > 0)
        afficherMessage(&f, QString::fromUtf8("Certains caractères de ce texte n'existent pas dans Tavlin :") +
                                QStringLiteral("\r\n") + QString::fromUtf8("ils sont remplacés par « ¤ »."));
    // Only texts over 10000 bytes show the progress panel while coller wraps them.
    const bool panneau = a.copie.texte.size() > 10000;
    if (panneau)
        f.montrerprogression(QStringLiteral("J'examine le texte."));
    const Collage r = tavlin::coller(f.texte(), a.copie, f.boitecourante(),
                                     [&f](int p) { f.afficherpourcentage(p); });
    if (panneau)
        f.cacherprogression();
    // coller has already put the sheet's lines back, so only the message and the keyboard remain.
    if (r.troplong) {
        afficherMessage(&f, QString::fromUtf8("Ce texte est trop long pour entrer dans la feuille : "
                                              "il n'a pas été collé."));
        f.rendreclavier();
        return;
    }
    if (!r.colle) {
        f.rendreclavier();
        return;
    }
    // Text that is not the sheet's own last copy is checked, over the lines it filled.
    if (a.averifier)
        f.verifier(r.lignedebut, r.lignefin);
    f.cacherprogression();
    reafficher(f, r.boite);
    if (r.tronque)
        afficherMessage(&f, QString::fromUtf8("Ce texte est trop long pour entrer dans la feuille : "
                                              "seul son début a été collé."));
}

} // namespace

void copier_coller(Feuille4& f, std::int16_t article)
{
    switch (static_cast<ArticleEdition>(article)) {
    case ArticleEdition::couperparagraphe:
    case ArticleEdition::copierparagraphe:
    case ArticleEdition::coupertout:
    case ArticleEdition::copiertout:
        prendre(f, static_cast<ArticleEdition>(article));
        return;
    case ArticleEdition::coller:
        coller(f);
        return;
    }
    // Any other index only hands the keyboard back.
    f.rendreclavier();
}

} // namespace tavlin
