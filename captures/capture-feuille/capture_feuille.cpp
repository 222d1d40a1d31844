// capture-feuille FILE.png [small|pictures]: opens the main window with the
// writing sheet on a sample text whose marks are set by hand (a spelling
// mark, rule marks), then saves a picture of the whole screen.
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <filesystem>
#include <memory>

#include "checker/lexique.h"
#include "checker/marques.h"
#include "sheet/dessins.h"
#include "sheet/qt/feuille4.h"
#include "shell/etat_partage.h"
#include "shell/qt/mdi1.h"

using namespace tavlin;

namespace {

// A mark of `longueur` characters at column `colonne` (1-based): spelling
// when regle is 0, else rule `regle`.
void marquer(Texte& m, int colonne, int longueur, int regle)
{
    ecriremarque(m, colonne, regle == 0 ? marqueorthographe(longueur) : marqueregle(longueur, regle));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString fichier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("feuille.png");
    const QString mode = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    EtatPartage etat;
    MDI1 mdi(etat);
    if (mode == QLatin1String("small"))
        etat.petitscaracteres = -1;
    if (mode == QLatin1String("pictures"))
        etat.dessinsvisibles = -1;
    // Without a window manager (Xvfb) maximising does nothing: take the
    // whole screen by hand.
    if (QScreen* ecran = QGuiApplication::primaryScreen())
        mdi.setGeometry(ecran->geometry());
    mdi.showMaximized();
    // The real dictionaries when the shipped data files are there: the
    // underlines are then the checking pass's own.
    auto lexique = std::make_shared<Lexique>();
    if (lexique->charger(std::filesystem::path(TAVLIN_DONNEES_SOURCE)))
        etat.lexique = lexique;
    TableDessins dessins;
    if (dessins.charger(std::filesystem::path(TAVLIN_DONNEES_SOURCE)))
        definirtabledessins(dessins);
    QTimer::singleShot(300, &mdi, [&] {
        Feuille4* f = Feuille4::ouvrir(mdi);
        std::vector<Texte> p = {
            depuisutf8("Les enfant jouent dans la cour de l'école. Ils courent et ils rient tous "
                       "ensemble pendant la récréation."),
            depuisutf8("le maître les apelle quand la cloche sonne."),
            "",
            depuisutf8("Demain, nous irons au musée avec toute la classe."),
        };
        std::vector<Texte> m(p.size());
        for (size_t i = 0; i < p.size(); ++i)
            m[i] = Texte(p[i].size(), ' ');
        marquer(m[0], 5, 6, 23);  // "enfant": a noun group rule
        marquer(m[1], 1, 2, 73);  // "le": capital at the start
        marquer(m[1], 14, 6, 0);  // "apelle": unknown word
        if (etat.lexique) {
            f->texte().definirparagraphes(p, {});
            f->texte().chercherderniereligne();
            f->verifier(1, f->texte().derniereligne);
        } else {
            f->texte().definirparagraphes(p, m);
        }
        f->reafficher(true);
        f->boite(2)->setFocus();
        QTimer::singleShot(500, &mdi, [&] {
            QScreen* ecran = QGuiApplication::primaryScreen();
            QPixmap image = ecran != nullptr ? ecran->grabWindow(0) : mdi.grab();
            if (image.isNull())
                image = mdi.grab();
            image.save(fichier);
            application.quit();
        });
    });
    return application.exec();
}
