/*
 * Prints the sheet's text on the default system printer or, when there is none, into a PDF file in
 * the pupil's folder. imprimer takes the pages to print from the choice and the layout, narrows
 * the progress panel, sets up a QPrinter and hands the text to imprimerpages, which draws each
 * page's lines, the pictures under the words and the page number. Two function-local hooks can be
 * replaced: the picture painter and the printer-existence test. Both are empty until set.
 */
#include "sheet/qt/imprimante.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <filesystem>

#include "commun/chemins.h"
#include "sheet/fichierstexte.h"
#include "sheet/qt/feuille4.h"
#include "shell/etat_partage.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/message.h"
#include "shell/qt/qtexte.h"

namespace tavlin {

namespace fs = std::filesystem;

namespace {

// Set by definirpeintreimageimprimee; while empty, imprimerpages draws no pictures.
PeintreImageImprimee& peintreimages()
{
    static PeintreImageImprimee peintre;
    return peintre;
}

// Set by remplacerimprimantesysteme; while empty, Qt's default printer decides.
std::function<bool()>& imprimantesysteme()
{
    static std::function<bool()> existe;
    return existe;
}

bool imprimanteexiste()
{
    if (imprimantesysteme())
        return imprimantesysteme()();
    return !QPrinterInfo::defaultPrinter().isNull();
}

// The folder a print without a printer goes to: the pupil's folder (the
// common folder's when it is open), or the user's documents folder when
// nobody is identified.
fs::path dossierimpression(const EtatPartage& etat)
{
    // A non-empty user folder always wins over the documents folder.
    if (!etat.dossierutilisateur.empty())
        return cheminfs(etat.dossierutilisateur);
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // When the documents location is unknown or cannot be created, the home folder is used.
    if (documents.isEmpty() || !QDir().mkpath(documents))
        documents = QDir::homePath();
    return fs::path(documents.toStdString());
}

// "conte.pdf" for the text "conte.txt" (or named after its first line when
// it was never saved), never over a file already there.
fs::path fichierpdf(const fs::path& dossier, const EtatPartage& etat, const std::vector<Texte>& lignes)
{
    // Name order: the saved name, then one made from the lines, then "texte".
    Texte nom = nomenregistrement(etat.nomtexte);
    if (nom.empty())
        nom = nomfichier(lignes);
    if (nom.empty())
        nom = "texte";
    fs::path chemin = chemindansdossier(dossier, nom + ".pdf");
    std::error_code ec;
    // Tries "nom (2).pdf" up to "nom (999).pdf". An error from exists ends the search, and after
    // 999 the last name is returned even if it exists.
    for (int i = 2; fs::exists(chemin, ec) && i < 1000; ++i)
        chemin = chemindansdossier(dossier, nom + " (" + std::to_string(i) + ").pdf");
    return chemin;
}

} // namespace

void definirpeintreimageimprimee(PeintreImageImprimee peintre) { peintreimages() = std::move(peintre); }

void remplacerimprimantesysteme(std::function<bool()> existe) { imprimantesysteme() = std::move(existe); }

bool imprimerpages(QPrinter& imprimante, const PageTexte& texte, const std::vector<PageImprimee>& pages,
                   const QFont& police)
{
    QPainter p;
    // Nothing is printed when there are no lines or the painter cannot open the printer.
    if (texte.lignes == nullptr || !p.begin(&imprimante))
        return false;
    const double resolution = imprimante.resolution();
    // 1440 twips make an inch, so at 1200 dpi 720 twips become 600 device units.
    auto unites = [resolution](double twips) { return twips * resolution / 1440.0; };
    p.setFont(police);
    p.setPen(Qt::black);
    const QFontMetricsF mesure(police, &imprimante);
    // Widths come back in twips, so imagesimprimees places pictures in the same units as
    // xtexteimprime.
    const FonctionLargeur largeur = [&mesure, resolution](std::string_view s) {
        return mesure.horizontalAdvance(versqstring(Texte(s))) * 1440.0 / resolution;
    };
    // The painter's origin is the printable area's corner; the page number
    // is placed on the whole sheet of paper.
    const QPageLayout disposition = imprimante.pageLayout();
    const QRectF papier = disposition.fullRectPixels(static_cast<int>(resolution));
    const QRectF zone = disposition.paintRectPixels(static_cast<int>(resolution));
    // The page's centre in painter coordinates: paper 1000 wide with the printable area starting
    // at 50 gives 450.
    const double milieupage = papier.width() / 2 - (zone.left() - papier.left());
    const double baspage = papier.bottom() - zone.top();
    bool premiere = true;
    for (const PageImprimee& page : pages) {
        // A failed page break aborts the whole job.
        if (!premiere && !imprimante.newPage()) {
            p.end();
            imprimante.abort();
            return false;
        }
        premiere = false;
        for (int j = 0; j < page.nombrelignes; ++j) {
            const auto o = static_cast<size_t>(page.premiereligne + j);
            // A page may ask for more lines than the text holds; printing stops at the text's end.
            if (o >= texte.lignes->size())
                break;
            // Line j of a page sits j line spacings below ytexteimprime, in twips.
            const double y = static_cast<double>(j) * texte.interligneimprime + ytexteimprime;
            const Texte ligne = ligneimprimee((*texte.lignes)[o]);
            if (!ligne.empty())
                p.drawText(QPointF(unites(xtexteimprime), unites(y) + mesure.ascent()), versqstring(ligne));
            // Pictures need them switched on and a marks line for this text line.
            if (!texte.dessins || texte.marques == nullptr || o >= texte.marques->size())
                continue;
            // The pictures under the words of this line, at their places.
            for (const ImageImprimee& image : imagesimprimees(ligne, (*texte.marques)[o], largeur)) {
                const QRectF cadre(unites(image.x), unites(y + texte.decalagesoulignement),
                                   unites(largeurimageimprimee), unites(hauteurimageimprimee));
                if (peintreimages())
                    peintreimages()(p, cadre, image.numero);
            }
        }
        if (page.numerovisible) {
            const QString numero = QString::number(page.numero);
            p.drawText(QPointF(milieupage - mesure.horizontalAdvance(numero) / 2,
                               baspage - unites(basnumeropage) + mesure.ascent()),
                       numero);
        }
    }
    // A painter that fails to end, or a printer in its error state, cancels the job.
    if (!p.end() || imprimante.printerState() == QPrinter::Error) {
        imprimante.abort();
        return false;
    }
    return true;
}

void imprimer(Feuille4& f, const ChoixImpression& choix)
{
    MDI1& mdi = f.mdi();
    EtatPartage& etat = mdi.etat();
    const MiseEnPage& miseenpage = f.miseenpagecourante();
    // No pages means nothing to print: the panel is hidden and the focus goes back.
    const std::vector<PageImprimee> pages = pagesaimprimer(f.texte().lignes, choix, miseenpage.lignesparfeuille);
    auto rendre = [&f] {
        f.cacherprogression();
        // -1 keeps the caret where it was.
        f.reprendrefocus(f.boitecourante(), -1);
    };
    if (pages.empty()) {
        rendre();
        return;
    }
    // The progress panel, narrower, says the text is being printed.
    f.montrerprogression(QStringLiteral("Impression en cours"));
    // The panel is found by object name. Its x and width in twips are turned into pixels with the
    // screen factor. It is repainted so it shows before printing blocks.
    QWidget* panneau = f.findChild<QWidget*>(QStringLiteral("Picture2"));
    QWidget* trait = f.findChild<QWidget*>(QStringLiteral("Line1"));
    QRect place;
    if (panneau != nullptr) {
        place = panneau->geometry();
        const double facteur = etat.facteurecran;
        const double pixels = facteur / etat.twipsparpixel;
        panneau->setGeometry(static_cast<int>(2300 * pixels), place.y(), static_cast<int>(5115 * pixels),
                             place.height());
        if (trait != nullptr)
            trait->hide();
        panneau->repaint();
    }

    const bool systeme = imprimanteexiste();
    QPrinter imprimante(QPrinter::HighResolution);
    fs::path pdf;
    if (systeme) {
        imprimante.setPrinterName(QPrinterInfo::defaultPrinter().printerName());
    } else {
        pdf = fichierpdf(dossierimpression(etat), etat, f.texte().lignes);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(QString::fromStdString(pdf.string()));
        // A PDF with no printer is always A4.
        imprimante.setPageSize(QPageSize(QPageSize::A4));
    }
    Texte titre = nomenregistrement(etat.nomtexte);
    imprimante.setDocName(titre.empty() ? QStringLiteral("Tavlin") : versqstring(titre));
    imprimante.setCreator(QStringLiteral("Tavlin"));

    QFont police = f.policelignes();
    // The paper letter size comes from the layout, not the screen font's size.
    police.setPointSizeF(miseenpage.taillelettres);
    PageTexte texte;
    texte.lignes = &f.texte().lignes;
    texte.marques = &f.texte().marqueslignes;
    texte.lignesparfeuille = miseenpage.lignesparfeuille;
    texte.interligneimprime = miseenpage.interligneimprime;
    texte.decalagesoulignement = miseenpage.decalagesoulignement;
    // Pictures are printed only when dessinsvisibles is -1.
    texte.dessins = etat.dessinsvisibles == -1;
    const bool reussi = imprimerpages(imprimante, texte, pages, police);

    // The panel gets its saved geometry back whether printing worked or not.
    if (panneau != nullptr) {
        panneau->setGeometry(place);
        if (trait != nullptr)
            trait->show();
    }
    rendre();
    if (!reussi) {
        // A PDF left from a failed print is removed.
        if (!pdf.empty()) {
            std::error_code ec;
            fs::remove(pdf, ec);
        }
        afficherMessage(&f, QString::fromUtf8("L'impression n'a pas pu se faire."));
    } else if (!systeme) {
        afficherMessage(&f, QString::fromUtf8("Il n'y a pas d'imprimante sur cet ordinateur.") + QStringLiteral("\r\n")
                                + QStringLiteral("\r\n")
                                + QString::fromUtf8("Le texte est imprimé dans ce fichier, à imprimer plus tard :")
                                + QStringLiteral("\r\n") + QDir::toNativeSeparators(QString::fromStdString(pdf.string())),
                        IconeMessage::information);
    }
    // The focus is given back again after the message has closed.
    f.reprendrefocus(f.boitecourante(), -1);
}

} // namespace tavlin
