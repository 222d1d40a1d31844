/*
 * Builds the guide screen and prints the guide. Document::ouvrir replaces any open guide screen,
 * shows a new one and then calls charger, which fills the text box from tavlin.txt; the two
 * buttons call imprimer and quitter. imprimer turns the box's text back into Windows-1252 with CR
 * LF paragraphs and passes it to imprimerguide. imprimerguide measures with the printer's font,
 * lays the pages out through mettreenpageguide and draws them in twips scaled to printer pixels.
 */
#include "editors/qt/document.h"

#include <cmath>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "commun/fichiers.h"
#include "editors/guide.h"
#include "shell/menus.h"
#include "shell/qt/echelle_qt.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/message.h"
#include "shell/qt/qtexte.h"

namespace tavlin {

namespace {
const QColor sarcelle(0, 128, 128);
}

Document::Document(MDI1& mdi) : mdi_(mdi)
{
    setObjectName(QStringLiteral("document"));
    // With WA_DeleteOnClose, Qt frees the widget when it is closed; the children created with this
    // as parent go with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, sarcelle);
    setPalette(fond);
    const EtatPartage& e = mdi.etat();
    texte1_ = new QPlainTextEdit(this);
    texte1_->setObjectName(QStringLiteral("Texte1"));
    texte1_->setAccessibleName(QStringLiteral("Guide"));
    texte1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The tab distance is eight space widths of the font in place before the setFont call below.
    texte1_->setTabStopDistance(QFontMetricsF(texte1_->font()).horizontalAdvance(QLatin1Char(' ')) * 8);
    // Arial at 11, or the free face that stands for it; Times New Roman at
    // 12 when neither is there.
    const QString arial = famillepolice(3);
    texte1_->setFont(arial.isEmpty() ? policeechelle(e, QStringLiteral("Times New Roman"), 12)
                                     : policeechelle(e, arial, 11));
    texte1_->hide();
    // placer works in twips; the box stays hidden until charger has filled it.
    placer(texte1_, e, 120, 120, 6615, 6135);
    const QString libelles[2] = {QStringLiteral("Imprimer"), QStringLiteral("Quitter")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(libelles[i], this);
        b->setObjectName(QStringLiteral("Commande1(%1)").arg(i));
        b->setFont(policeechelle(e, famillepolice(3), 9));
        placer(b, e, 7560, i == 0 ? 3960 : 4440, 1455, 375);
        // i is captured by value, so button 0 prints through the dialog and button 1 leaves.
        connect(b, &QPushButton::clicked, this, [this, i] { i == 0 ? imprimer() : quitter(); });
    }
}

Document* Document::ouvrir(MDI1& mdi)
{
    // Unloading any earlier "document" first keeps a single guide screen open.
    mdi.decharger(QStringLiteral("document"));
    mdi.etat().ecrancourant = 0;
    auto* d = new Document(mdi);
    mdi.afficherenfant(d, 9525, 6450);
    mdi.appliquermenus(EcranMenus::gestion);
    d->charger();
    return d;
}

void Document::charger()
{
    const Texte chemin = mdi_.etat().dossierlogiciel + "tavlin.txt";
    std::string contenu;
    // The file is read with a limit of 4u << 20 = 4,194,304 bytes; on failure the message appears
    // and the box is still shown, empty.
    if (lirefichier(chemin, contenu, 4u << 20)) {
        texte1_->setPlainText(versqstring(contenu));
    } else {
        afficherMessage(this, QStringLiteral("Le fichier « %1 » est absent ou défectueux.").arg(versqstring(chemin)),
                        IconeMessage::aucune);
    }
    texte1_->show();
    texte1_->setFocus();
}

void Document::imprimer(QPrinter* imprimante)
{
    // The box holds '\n' line ends; they become CR LF and the text is converted to the
    // Windows-1252 form that imprimerguide takes.
    const std::string texte = depuisqstring(texte1_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    if (imprimante != nullptr) {
        imprimerguide(*imprimante, texte, texte1_->font());
    } else {
        // Without a given printer, a high-resolution printer is set up through the dialog;
        // cancelling prints nothing.
        QPrinter choisie(QPrinter::HighResolution);
        QPrintDialog dialogue(&choisie, this);
        if (dialogue.exec() == QDialog::Accepted)
            imprimerguide(choisie, texte, texte1_->font());
    }
    texte1_->setFocus();
}

void Document::quitter()
{
    // mdi_ is copied to a local before decharger unloads this screen, and only the local is used
    // afterwards.
    MDI1& mdi = mdi_;
    mdi.decharger(QStringLiteral("document"));
    mdi.ecrans().identification(mdi);
}

bool imprimerguide(QPrinter& imprimante, const std::string& texte, const QFont& police)
{
    // In full-page mode coordinates start at the paper's corner, so the guide's own margins in
    // twips are the only margins.
    imprimante.setFullPage(true);
    QPainter p;
    if (!p.begin(&imprimante))
        return false;
    // Twips on the page to the printer's pixels.
    const double ppt = imprimante.resolution() / 1440.0;
    QFont face(police.family());
    face.setBold(false);
    // The printed size follows the face, not the screen size: 11 points for the famillepolice(3)
    // face, 12 for any other.
    face.setPointSizeF(police.family() == famillepolice(3) ? 11 : 12);
    p.setFont(face);
    p.setPen(Qt::black);
    const QFontMetricsF mesure(face, &imprimante);
    const QRectF page = imprimante.paperRect(QPrinter::DevicePixel);
    MiseEnPageGuide m;
    // Only the page size comes from the paper; margins, line height and tab stops keep their
    // MiseEnPageGuide defaults.
    m.largeurpage = page.width() / ppt;
    m.hauteurpage = page.height() / ppt;
    // The same printer-metric width, converted back to twips, serves both the line breaking and
    // the tab positions in the drawing below.
    m.largeur = [&](std::string_view s) { return mesure.horizontalAdvance(versqstring(s)) / ppt; };
    const std::vector<PageGuide> pages = mettreenpageguide(texte, m);
    for (std::size_t n = 0; n < pages.size(); ++n) {
        // The first page is already open after begin, so newPage is called only from the second
        // page on.
        if (n > 0 && !imprimante.newPage())
            return false;
        for (const LigneGuide& l : pages[n].lignes) {
            // A tab moves to the next stop after the left margin.
            double x = 0;
            std::size_t debut = 0;
            while (debut <= l.texte.size()) {
                const std::size_t tab = l.texte.find('\t', debut);
                const Texte morceau = l.texte.substr(debut, tab == Texte::npos ? Texte::npos : tab - debut);
                // Each line's y is its top, so the font ascent is added to reach the baseline; x
                // restarts at the margin for each line.
                p.drawText(QPointF((m.marge + x) * ppt, l.y * ppt + mesure.ascent()), versqstring(morceau));
                x += m.largeur(morceau);
                if (tab == Texte::npos)
                    break;
                // A tab goes to the next multiple of 1200 twips even when x is already on one, so
                // x = 1200 moves to 2400.
                x = (std::floor(x / m.tabulation) + 1) * m.tabulation;
                debut = tab + 1;
            }
        }
        if (pages[n].numero >= 2) {
            const QString numero = QString::number(pages[n].numero);
            // The number starts 100 twips left of the page centre, on the line at lignenumero.
            p.drawText(QPointF((m.largeurpage / 2 - 100) * ppt, m.lignenumero() * ppt + mesure.ascent()), numero);
        }
    }
    return p.end();
}

} // namespace tavlin
