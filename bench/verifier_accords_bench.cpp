// Checking a whole text with every rule family: vérifier over the text named
// by the environment variable TAVLIN_TEXTE_BANC (a long literary text such as
// Le Horla), with the shipped data files. Skipped when the variable is unset.
#include "checker/analyse.h"
#include "checker/dictionnaireslexique.h"
#include "checker/disposition.h"
#include "checker/lexique.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

void BM_VerifierTexteEntier(benchmark::State& etat)
{
    const char* chemin = std::getenv("TAVLIN_TEXTE_BANC");
    tavlin::Lexique lexique;
    if (!chemin || !lexique.charger(TAVLIN_DONNEES_SOURCE)) {
        etat.SkipWithError("TAVLIN_TEXTE_BANC unset or data files missing");
        return;
    }
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    const tavlin::Texte texte = tavlin::normaliserentree(o.str());
    tavlin::DictionnairesLexique dico(lexique);
    const tavlin::Disposition d = tavlin::disposertexte(texte);
    for (auto _ : etat) {
        std::vector<tavlin::Texte> lignes = d.lignes;
        std::vector<tavlin::Texte> marques(lignes.size());
        for (size_t k = 1; k < lignes.size(); ++k)
            marques[k] = tavlin::Texte(lignes[k].size(), ' ');
        tavlin::Analyse a(&dico);
        a.attacher(lignes, marques);
        a.lignefin = d.nombrelignes();
        int premiere = 1;
        tavlin::verifier(a, premiere, d.nombrelignes());
        benchmark::DoNotOptimize(marques.data());
    }
}
BENCHMARK(BM_VerifierTexteEntier)->Unit(benchmark::kMillisecond);

} // namespace
