// capture-fichiers FOLDER: opens the main window with the writing sheet on a
// sample text whose marks are set by hand, then saves pictures of the whole
// screen: the statement of a rule after a right click on its word
// (aide-regle.png, aide-85.png), the file panel (panneau-fichiers.png), its
// list of texts (panneau-ouvrir.png), its name box (panneau-enregistrer.png)
// and the table of grammar levels (niveaux.png). The statements are those of
// the shipped data folder; the pupil's folder is a temporary one.
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <vector>

#include "checker/marques.h"
#include "commun/chemins.h"
#include "help/qt/installation_help.h"
#include "sheet/fichierstexte.h"
#include "sheet/qt/feuille4.h"
#include "sheet/qt/installation_sheet.h"
#include "shell/etat_partage.h"
#include "shell/qt/cadremessages.h"
#include "shell/qt/mdi1.h"

using namespace tavlin;

namespace {

void marquer(Texte& m, int colonne, int longueur, int regle)
{
    ecriremarque(m, colonne, marqueregle(longueur, regle));
}

void cliquer(QWidget* w, QPointF pos, Qt::MouseButton bouton)
{
    QMouseEvent appui(QEvent::MouseButtonPress, pos, w->mapToGlobal(pos), bouton, bouton, Qt::NoModifier);
    QApplication::sendEvent(w, &appui);
    QMouseEvent lache(QEvent::MouseButtonRelease, pos, w->mapToGlobal(pos), bouton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &lache);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QTemporaryDir eleve;
    EtatPartage etat;
    MDI1 mdi(etat);
    installersheet(mdi);
    installerhelp(mdi);
    etat.dossierlogiciel = avecseparateur(depuischeminfs(std::filesystem::path(TAVLIN_DONNEES_SOURCE)));
    etat.dossierutilisateur = avecseparateur(depuischeminfs(std::filesystem::path(eleve.path().toStdString())));
    for (const char* nom : {"Mon chat", "La sortie au mus\xE9" "e", "Le voyage"}) {
        TexteEtMarques t{"Un texte.\r\n", "           "};
        enregistrerfichiers(cheminfs(etat.dossierutilisateur), nom, t);
    }
    if (QScreen* ecran = QGuiApplication::primaryScreen())
        mdi.setGeometry(ecran->geometry());
    mdi.showMaximized();

    Feuille4* f = nullptr;
    auto photo = [&](const char* nom) {
        QScreen* ecran = QGuiApplication::primaryScreen();
        QPixmap image = ecran != nullptr ? ecran->grabWindow(0) : mdi.grab();
        if (image.isNull())
            image = mdi.grab();
        image.save(QDir(dossier).filePath(QString::fromUtf8(nom) + QStringLiteral(".png")));
    };
    auto clicdroit = [&](int boite, const QString& avant) {
        BoiteLigne* b = f->boite(boite);
        const double x = b->origine() + b->fontMetrics().horizontalAdvance(avant) + 4;
        cliquer(b, QPointF(x, b->height() / 2.0), Qt::RightButton);
    };
    // Back to the text from the file panel: its "Annuler" button.
    auto retour = [&] {
        if (Messages* m = Messages::courant(mdi))
            if (auto* b = m->findChild<QPushButton*>(QStringLiteral("Command1(1)")))
                b->click();
    };
    auto continuer = [&] {
        if (Messages* m = Messages::courant(mdi)) {
            if (auto* b = m->findChild<QPushButton*>(QStringLiteral("Command1(0)")); b != nullptr && b->isVisible())
                b->click();
            else
                m->continuer();
        }
    };

    std::vector<std::pair<int, std::function<void()>>> etapes = {
        {300,
         [&] {
             f = Feuille4::ouvrir(mdi);
             std::vector<Texte> p = {depuisutf8("le chat dort dans le jardin."),
                                     depuisutf8("Les enfants parlent de lui avec leurs amis."), ""};
             std::vector<Texte> m(p.size());
             for (size_t i = 0; i < p.size(); ++i)
                 m[i] = Texte(p[i].size(), ' ');
             marquer(m[0], 1, 2, 73);
             marquer(m[1], 24, 3, 85);
             f->texte().definirparagraphes(p, m);
             f->reafficher(true);
         }},
        {300, [&] { clicdroit(1, QStringLiteral("l")); }},
        {400, [&] { photo("aide-regle"); continuer(); }},
        {300, [&] { clicdroit(2, QStringLiteral("Les enfants parlent de l")); }},
        {400, [&] { photo("aide-85"); continuer(); }},
        {300, [&] { f->actionoutil(2); }},
        {400, [&] { photo("panneau-fichiers"); }},
        {100,
         [&] {
             if (Messages* m = Messages::courant(mdi))
                 if (QWidget* image = m->findChild<QWidget*>(QStringLiteral("Image5(0)")))
                     cliquer(image, QPointF(10, 10), Qt::LeftButton);
         }},
        {400, [&] { photo("panneau-ouvrir"); retour(); }},
        // Fichier "Enregistrer": the name box at once.
        {300, [&] { mdi.cliquerquitter(2); }},
        {400, [&] { photo("panneau-enregistrer"); retour(); }},
        {300, [&] { mdi.ecrans().messages(mdi, ModeMessages::niveaux, {}); }},
        {400, [&] { photo("niveaux"); application.quit(); }},
    };
    int attente = 0;
    for (auto& [delai, action] : etapes) {
        attente += delai;
        QTimer::singleShot(attente, &mdi, action);
    }
    return application.exec();
}
