// The dictionary search: the one-time cost of the sound keys of the whole
// lexicon (computed at the first search), and one search after a click on a
// misspelt word, which must stay well under 5 ms so that the panel opens at
// once.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "checker/lexique.h"
#include "commun/texte.h"
#include "help/recherche.h"

using namespace tavlin;

namespace {

const Lexique& lexique()
{
    static const std::unique_ptr<Lexique> l = [] {
        auto x = std::make_unique<Lexique>();
        x->charger(std::filesystem::path(TAVLIN_DONNEES_SOURCE));
        return x;
    }();
    return *l;
}

// Misspellings of every kind: first letter, sounds, doubled letters, accents,
// long and short words.
const std::vector<Texte>& fautes()
{
    static const std::vector<Texte> f = [] {
        std::vector<Texte> r;
        for (const char* m : {"kamion", "bato", "éléfan", "mézon", "fotografie", "chevaus", "anfant", "jirafe",
                              "poisont", "aniversère", "exersice", "lantement", "ojourd'hui", "escargo", "fé",
                              "dinausaure"})
            r.push_back(depuisutf8(m));
        return r;
    }();
    return f;
}

void BM_ClesSonoresDuLexique(benchmark::State& state)
{
    for (auto _ : state) {
        RechercheDictionnaire r(lexique());
        r.preparer();
        benchmark::DoNotOptimize(&r);
    }
}
BENCHMARK(BM_ClesSonoresDuLexique)->Unit(benchmark::kMillisecond);

// One whole search (letters and sounds), the sound keys ready.
void BM_RechercheUnMot(benchmark::State& state)
{
    const RechercheDictionnaire r(lexique());
    r.preparer();
    size_t i = 0;
    for (auto _ : state) {
        auto p = r.chercher(fautes()[i++ % fautes().size()]);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_RechercheUnMot)->Unit(benchmark::kMicrosecond);

// The letter search alone.
void BM_RechercheLettres(benchmark::State& state)
{
    size_t i = 0;
    for (auto _ : state) {
        auto p = recherchelettres(lexique(), fautes()[i++ % fautes().size()]);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_RechercheLettres)->Unit(benchmark::kMicrosecond);

} // namespace
