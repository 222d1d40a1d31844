// The lexicon: loading time of all the data files, the memory they take, and
// the cost of looking up the words of a real text in the order of the
// checking pass.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "checker/lexique.h"
#include "commun/texte.h"

using namespace tavlin;

namespace {

long residentko()
{
    std::ifstream f("/proc/self/statm");
    long pages = 0, resident = 0;
    f >> pages >> resident;
    return resident * 4;
}

// A pupil's text, written in UTF-8 and read as the checker reads text.
std::vector<Texte> motsdutexte()
{
    const Texte texte = depuisutf8(
        "il était une fois un petit garçon qui habitait dans une grande maison avec ses parents et sa sœur "
        "un jour il est parti se promener dans la forêt il a vu un loup qui mangeait des fraises le loup lui a "
        "dit bonjour et ils sont devenus amis ensuite ils ont joué ensemble jusqu au soir quand il est rentré "
        "chez lui sa maman l attendait elle était inquiète mais elle était contente de le revoir nous sommes "
        "allés à la piscine avec la classe nous avons nagé et nous nous sommes bien amusés les filles ont "
        "ri quand le maître est tombé dans l eau demain j irai chez ma grand-mère elle habite à la campagne "
        "elle a des poules des lapins et un gros chien les enfants jouent au ballon dans la cour de récréation "
        "le chat dort sur le canapé la souris s est cachée sous le lit");
    std::vector<Texte> mots;
    std::istringstream in(texte);
    std::string w;
    while (in >> w)
        mots.push_back(w);
    return mots;
}

// The lookups of the checking pass for one word.
int chercher(const Lexique& lx, const Texte& mot)
{
    LecturesMot m;
    if (mot.size() == 1)
        return 0;
    if (mot.size() <= 3 && lx.chercherlecturescourtes(mot, static_cast<int>(mot.size()), m))
        return m.classemot;
    lx.chercherlectureslexique(mot, m);
    return m.classemot;
}

void BM_ChargementDesFichiers(benchmark::State& state)
{
    for (auto _ : state) {
        Lexique lx;
        if (!lx.charger(TAVLIN_DONNEES_SOURCE)) {
            state.SkipWithError("data files missing");
            break;
        }
        benchmark::DoNotOptimize(lx.tailleindex());
    }
}
BENCHMARK(BM_ChargementDesFichiers)->Unit(benchmark::kMillisecond);

// The memory the loaded lexicon holds: its tables' bytes (the resident
// memory of a process is no fair measure here: the heap keeps what earlier
// benchmarks freed).
void BM_MemoireDuLexique(benchmark::State& state)
{
    double octets = 0;
    for (auto _ : state) {
        Lexique lx;
        lx.charger(TAVLIN_DONNEES_SOURCE);
        octets = static_cast<double>(lx.lexique().capacity() + lx.digrammes().capacity() + lx.alphabet().capacity() +
                                     lx.accents().capacity() + lx.indexlexique().capacity() + 65536 + 256);
        for (int k = 0; k <= 280; ++k)
            octets += static_cast<double>(sizeof(Texte) + lx.textecodes(k).capacity());
        for (int n = 0; n <= 255; ++n)
            octets += static_cast<double>(sizeof(Texte) + lx.modele(n).capacity());
        for (int n = 1; n <= 3; ++n)
            octets += static_cast<double>(lx.motscourts(n).capacity());
    }
    state.counters["Mo_tenus"] = octets / (1024.0 * 1024.0);
    state.counters["Mo_residents_du_processus"] = static_cast<double>(residentko()) / 1024.0;
}
BENCHMARK(BM_MemoireDuLexique)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RechercheDesMotsDUnTexte(benchmark::State& state)
{
    Lexique lx;
    lx.charger(TAVLIN_DONNEES_SOURCE);
    const std::vector<Texte> mots = motsdutexte();
    for (auto _ : state)
        for (const Texte& m : mots)
            benchmark::DoNotOptimize(chercher(lx, m));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * mots.size()));
    state.counters["ns_par_mot"] = benchmark::Counter(static_cast<double>(state.iterations() * mots.size()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RechercheDesMotsDUnTexte);

} // namespace
