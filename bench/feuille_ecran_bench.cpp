// The writing sheet on screen (offscreen platform, the real font metrics of
// the writing font, the real checking pass when the data files are there):
// a key typed in the middle of a long paragraph, through the line box's key
// handler, up to the repaint of the sheet; and opening a text of 1000 lines.
#if TAVLIN_BENCH_ECRANS

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <filesystem>
#include <memory>

#include "checker/lexique.h"
#include "sheet/qt/feuille4.h"
#include "shell/etat_partage.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/message.h"

namespace {

using namespace tavlin;

// Builds the single QApplication of the process on the offscreen platform on the first call. The
// platform variable is set just before construction, because Qt reads it then. Later calls return
// the same instance.
QApplication& application()
{
    static int argc = 1;
    static char nom[] = "tavlin_bench";
    static char* argv[] = {nom, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// Loads the lexicon once for the whole run. When the data files fail to load it holds an empty
// pointer, so the sheet runs without the checking pass and the "correcteur" counter reads 0.
std::shared_ptr<Lexique> lexique()
{
    static std::shared_ptr<Lexique> l = [] {
        auto x = std::make_shared<Lexique>();
        return x->charger(std::filesystem::path(TAVLIN_DONNEES_SOURCE)) ? x : std::shared_ptr<Lexique>();
    }();
    return l;
}

// Each sentence is "Les" and 11 words taken five apart in the 16-word table. For sentence 0 they
// are indexes 5, 10, 15, 4 and so on: "cour", "que", "pomme", "la". The last trailing space is
// dropped so the paragraph ends on a full stop.
Texte paragraphe(int phrases)
{
    static const char* mots[] = {"les", "enfants", "jouent", "dans", "la", "cour", "de", "la",
                                 "maison", "pendant", "que", "le", "chat", "mange", "une", "pomme"};
    Texte t;
    for (int i = 0; i < phrases; ++i) {
        t += "Les";
        for (int k = 1; k < 12; ++k) {
            t += ' ';
            t += mots[(i + k * 5) % 16];
        }
        t += ". ";
    }
    t.pop_back();
    return t;
}

// The order matters: the application exists before any widget. Message boxes answer "ok" at once
// so nothing blocks. The message screens are replaced by a no-op after the sheet is opened.
struct Banc {
    EtatPartage etat;
    std::unique_ptr<MDI1> mdi;
    Feuille4* feuille = nullptr;
    Banc()
    {
        application();
        remplacermessage([](QWidget*, const QString&, const QString&, IconeMessage, BoutonsMessage) {
            return ReponseMessage::ok;
        });
        mdi = std::make_unique<MDI1>(etat);
        etat.lexique = lexique();
        etat.niveaueleve = 18;
        mdi->resize(1024, 768);
        mdi->show();
        feuille = Feuille4::ouvrir(*mdi);
        mdi->ecrans().messages = [](MDI1&, ModeMessages, const ParametresMessages&) {};
    }
};

// Sends a press and then a release straight to the widget with sendEvent, so both are handled
// before this returns.
void touche(QWidget* w, int cle, const QString& texte)
{
    QKeyEvent appui(QEvent::KeyPress, cle, Qt::NoModifier, texte);
    QApplication::sendEvent(w, &appui);
    QKeyEvent relache(QEvent::KeyRelease, cle, Qt::NoModifier, texte);
    QApplication::sendEvent(w, &relache);
}

// Only the two keys and their repaints are timed. Scrolling, focusing and the two backspaces that
// undo the keys run with the timer paused.
void EcranToucheAuMilieuDUnLongParagraphe(benchmark::State& state)
{
    Banc b;
    state.counters["correcteur"] = b.etat.lexique ? 1 : 0;
    b.feuille->texte().definirparagraphes({paragraphe(static_cast<int>(state.range(0)))}, {});
    b.feuille->reafficher(true);
    TexteFeuille& t = b.feuille->texte();
    const int milieu = t.derniereligne / 2;
    state.counters["lignes"] = t.derniereligne;
    for (auto _ : state) {
        state.PauseTiming();
        b.feuille->barre()->setValue(std::max(1, milieu - 2));
        // The box index counts from the first shown line, starting at 1. With milieu 50 and
        // premiereligne 48 this gives box 3.
        const int i = milieu - t.premiereligne + 1;
        BoiteLigne* boite = b.feuille->boite(i);
        boite->setFocus();
        boite->setCursorPosition(4);
        t.lignecourante = static_cast<int16_t>(milieu);
        state.ResumeTiming();
        // One letter, then a space (which checks the sentence), each with
        // its repaint.
        touche(boite, Qt::Key_X, QStringLiteral("x"));
        b.feuille->repaint();
        // A key may move the focus to another line box, so the next key goes to the focused
        // widget, falling back to the box.
        QWidget* f = QApplication::focusWidget() ? QApplication::focusWidget() : boite;
        touche(f, Qt::Key_Space, QStringLiteral(" "));
        b.feuille->repaint();
        state.PauseTiming();
        f = QApplication::focusWidget() ? QApplication::focusWidget() : boite;
        // Two backspaces remove the space and the "x", so every iteration starts from the same
        // text.
        touche(f, Qt::Key_Backspace, QString(QChar(8)));
        touche(QApplication::focusWidget() ? QApplication::focusWidget() : f, Qt::Key_Backspace, QString(QChar(8)));
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(EcranToucheAuMilieuDUnLongParagraphe)->Arg(30)->Arg(150)->Unit(benchmark::kMillisecond);

void EcranOuvrirUnTexteDeMilleLignes(benchmark::State& state)
{
    Banc b;
    std::vector<Texte> p;
    // 334 paragraphs of two sentences each; the line count really reached is reported in the
    // "lignes" counter.
    for (int i = 0; i < 334; ++i)
        p.push_back(paragraphe(2));
    for (auto _ : state) {
        b.feuille->texte().definirparagraphes(p, {});
        b.feuille->reafficher(true);
        b.feuille->repaint();
    }
    state.counters["lignes"] = b.feuille->texte().derniereligne;
}
BENCHMARK(EcranOuvrirUnTexteDeMilleLignes)->Unit(benchmark::kMillisecond);

} // namespace

#endif
