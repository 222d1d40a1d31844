// The pictures under words (offscreen platform, the real data files): the
// pupil turns pictures on over a text full of nouns and the sheet is drawn
// with its pictures; and the pictures of a printed page painted on paper.
#if TAVLIN_BENCH_ECRANS

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <filesystem>
#include <memory>

#include "checker/lexique.h"
#include "sheet/dessins.h"
#include "sheet/qt/dessins_feuille.h"
#include "sheet/qt/feuille4.h"
#include "shell/etat_partage.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/message.h"

namespace {

using namespace tavlin;

const std::filesystem::path donnees{TAVLIN_DONNEES_SOURCE};

void application()
{
    static int argc = 1;
    static char nom[] = "tavlin_bench";
    static char* argv[] = {nom, nullptr};
    if (QApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
    static const bool table = [] {
        TableDessins t;
        t.charger(donnees);
        definirtabledessins(t);
        return true;
    }();
    (void)table;
}

// A text whose every other word is an illustrated noun.
Texte texteillustre(int phrases)
{
    static const char* noms[] = {"chat", "pomme", "maison", "voiture", "soleil", "arbre", "lapin", "gâteau",
                                 "ballon", "fleur", "poisson", "train", "livre", "chien", "vélo", "lune"};
    Texte t;
    for (int i = 0; i < phrases; ++i) {
        t += "Le ";
        t += noms[i % 16];
        t += " et le ";
        t += noms[(i + 5) % 16];
        t += " et la ";
        t += noms[(i + 9) % 16];
        t += ". ";
    }
    t.pop_back();
    return normaliserentree(t);
}

void DessinsMontrerEtDessinerLaFeuille(benchmark::State& state)
{
    application();
    remplacermessage([](QWidget*, const QString&, const QString&, IconeMessage, BoutonsMessage) {
        return ReponseMessage::ok;
    });
    EtatPartage etat;
    auto mdi = std::make_unique<MDI1>(etat);
    auto lexique = std::make_shared<Lexique>();
    if (!lexique->charger(donnees)) {
        state.SkipWithError("data files missing");
        return;
    }
    etat.lexique = lexique;
    etat.niveaueleve = 18;
    mdi->resize(1024, 768);
    mdi->show();
    Feuille4* f = Feuille4::ouvrir(*mdi);
    f->texte().definirparagraphes({texteillustre(40)}, {});
    f->verifier(1, f->texte().derniereligne);
    f->reafficher(true);
    int dessins = 0;
    for (auto _ : state) {
        f->actionoutil(6); // pictures on: the new layout and every picture drawn
        f->repaint();
        state.PauseTiming();
        dessins = 0;
        for (int k = 0; k < 3; ++k)
            dessins += static_cast<int>(f->dessinsboite(k).size());
        f->actionoutil(6);
        f->repaint();
        state.ResumeTiming();
    }
    state.counters["dessins"] = dessins;
    mdi.reset();
}
BENCHMARK(DessinsMontrerEtDessinerLaFeuille)->Unit(benchmark::kMillisecond);
// The very first time in a run (the emoji font opened, each picture drawn
// once): run alone, --benchmark_filter=DessinsMontrer.*/iterations:1$
BENCHMARK(DessinsMontrerEtDessinerLaFeuille)->Iterations(1)->Unit(benchmark::kMillisecond);

void DessinsPageImprimee(benchmark::State& state)
{
    application();
    // A page of 8 lines of 7 pictures at 300 dots an inch (a twip is 1/1440
    // inch): what printing one page asks of the drawing.
    const double echelle = 300.0 / 1440.0;
    QImage page(2480, 3508, QImage::Format_RGB32);
    Texte ligne(80, 'a');
    Texte marques(80, ' ');
    for (int c = 1, p = 1; c < 75; c += 11, p += 97)
        ecriremarque(marques, c, marqueimage(p));
    const FonctionLargeur largeur = [](std::string_view s) { return 25.0 * static_cast<double>(s.size()); };
    int dessins = 0;
    for (auto _ : state) {
        page.fill(Qt::white);
        QPainter p(&page);
        dessins = 0;
        for (int l = 0; l < 8; ++l)
            dessins += static_cast<int>(
                peindredessins(p, ligne, marques, largeur,
                               misedessinspapier(QPointF(1400 * echelle, (1000 + l * 1434) * echelle), echelle))
                    .size());
    }
    state.counters["dessins"] = dessins;
}
BENCHMARK(DessinsPageImprimee)->Unit(benchmark::kMillisecond);

} // namespace

#endif
