/*
 * Fills the main window's table of screens with the writing sheet's entries. The entries that act
 * on a sheet look it up through the window each time they run and do nothing when none is found,
 * so the table can be filled before any sheet exists. The other entries are handed straight to the
 * text routines. It also keeps the paste item in step with the clipboard, gives the printing code
 * its picture painter, and registers the factories that build the file panel and the count panel
 * for their modes of the shared dialog.
 */
#include "sheet/qt/installation_sheet.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>

#include "sheet/qt/copiercoller.h"
#include "sheet/qt/dessins_feuille.h"
#include "sheet/qt/imprimante.h"
#include "sheet/qt/feuille4.h"
#include "sheet/qt/panneaucompte.h"
#include "sheet/qt/panneauimpression.h"
#include "sheet/qt/panneaufichiers.h"
#include "sheet/qt/textes.h"
#include "shell/menus.h"
#include "shell/qt/mdi1.h"

namespace tavlin {

void installersheet(MDI1& mdi)
{
    Ecrans& e = mdi.ecrans();
    // Only this entry opens a sheet; the others below work on one that already exists.
    e.feuille = [](MDI1& m) { Feuille4::ouvrir(m); };
    e.outil = [](MDI1& m, std::int16_t outil) {
        if (Feuille4* f = Feuille4::trouver(m))
            f->actionoutil(outil, true);
    };
    e.cacherprogression = [](MDI1& m) {
        if (Feuille4* f = Feuille4::trouver(m))
            f->cacherprogression();
    };
    e.copiercoller = [](MDI1& m, std::int16_t article) {
        if (Feuille4* f = Feuille4::trouver(m))
            copier_coller(*f, article);
    };
    // While the sheet is in front, "Coller" follows the clipboard: text
    // copied in another program can be pasted at once.
    if (QClipboard* presse = QApplication::clipboard()) {
        // The window is the connection's context object, so Qt drops the connection when the
        // window is destroyed. The lambda holds the window by reference and depends on that.
        QObject::connect(presse, &QClipboard::dataChanged, &mdi, [&mdi, presse] {
            QAction* coller = mdi.article(Tableau::edition, 6);
            // The item is changed only while screen 4 is current and a sheet exists, so another
            // screen's paste item is left alone. Empty clipboard text disables it.
            if (coller != nullptr && mdi.etat().ecrancourant == 4 && Feuille4::trouver(mdi) != nullptr)
                coller->setEnabled(!presse->text().isEmpty());
        });
    }
    // The pictures under words on paper: each in its place, framed, on white.
    definirpeintreimageimprimee(
        [](QPainter& p, const QRectF& cadre, int numero) { peindredessin(p, cadre, numero, false); });
    e.activerfeuille = [](MDI1& m, bool actif) {
        if (Feuille4* f = Feuille4::trouver(m))
            f->setEnabled(actif);
    };
    // The sheet the text routines work on: the writing sheet, or a test's.
    e.remplacermot = [](MDI1& m, std::int16_t ligne, std::int16_t colonne, std::int16_t longueur,
                        const Texte& ancien, const Texte& nouveau) {
        if (Feuille4* f = Feuille4::trouver(m))
            f->remplacermot(ligne, colonne, longueur, ancien, nouveau);
    };
    e.rendrefeuille = [](MDI1& m) {
        // Giving the sheet back enables it, redraws it, then puts the caret at the box and
        // position saved in the shared state.
        if (FeuilleTextes* f = feuilletextes(m)) {
            f->activer(true);
            f->rafraichir();
            f->placercurseur(m.etat().boiteretour, m.etat().positionretour);
        }
    };

    e.nouveautexte = [](MDI1& m) { nouveautexte(m); };
    e.importer = [](MDI1& m) { importer(m); };
    e.exporter = [](MDI1& m) { exporter(m); };
    e.sauvetexte = [](MDI1& m) { sauvetexte(m); };

    // One factory serves both file modes, and the panel's commencer tells them apart by the mode
    // it is given. The action to run at once comes from the parameters.
    const FabriquePanneau fichiers = [](Messages& cadre, ModeMessages mode, const ParametresMessages& parametres) {
        return std::make_unique<PanneauFichiers>(cadre, mode, parametres.action);
    };
    e.panneaux[ModeMessages::fichiers] = fichiers;
    e.panneaux[ModeMessages::actionfichier] = fichiers;
    e.panneaux[ModeMessages::impression] = [](Messages& cadre, ModeMessages, const ParametresMessages&) {
        return std::make_unique<PanneauImpression>(cadre);
    };
    // The same holds for the count panel: its mode decides between the three buttons and the count
    // at once.
    const FabriquePanneau compte = [](Messages& cadre, ModeMessages mode, const ParametresMessages&) {
        return std::make_unique<PanneauCompte>(cadre, mode);
    };
    e.panneaux[ModeMessages::nouveauoucompte] = compte;
    e.panneaux[ModeMessages::comptage] = compte;
}

} // namespace tavlin
