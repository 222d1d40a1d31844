// Speed of the checking pass: the sentence around the caret checked again
// after a key (one correction of a 15-word sentence), and a whole text
// checked at once (Le Horla, 9 476 words, in bench/horla.txt; another text
// through the TAVLIN_TEXTE environment variable).
#include "checker/analyse.h"
#include "checker/dictionnaireslexique.h"
#include "checker/disposition.h"
#include "checker/lexique.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace tavlin;
namespace fs = std::filesystem;

namespace {

const Lexique* lexique()
{
    static Lexique l;
    static bool charge = l.charger(TAVLIN_DONNEES_SOURCE);
    return charge ? &l : nullptr;
}

std::string lire(const fs::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

fs::path chemintexte()
{
    if (const char* t = std::getenv("TAVLIN_TEXTE"))
        return t;
    return fs::path(TAVLIN_DONNEES_SOURCE).parent_path() / "bench" / "horla.txt";
}

void Correction15Mots(benchmark::State& etat)
{
    const Lexique* l = lexique();
    if (!l) {
        etat.SkipWithError("no data files");
        return;
    }
    DictionnairesLexique dico(*l);
    std::vector<Texte> lignes{"", depuisutf8("Le petit chat de la voisine mange les souris grises qui dorment dans le jardin.\x7F")};
    std::vector<Texte> marques{"", Texte(lignes[1].size(), ' ')};
    Analyse a(&dico);
    a.attacher(lignes, marques);
    for (auto _ : etat) {
        std::fill(marques[1].begin(), marques[1].end(), ' ');
        a.lignedebut = 1;
        a.colonnelecture = 0;
        a.lignefin = 1;
        a.colonnefin = static_cast<int>(lignes[1].size());
        a.verificationcomplete = 0;
        a.majusculeattendue = 1;
        correction(a);
        benchmark::DoNotOptimize(marques[1].data());
    }
    etat.counters["mots"] = a.nombremots;
}
BENCHMARK(Correction15Mots);

void VerifierLeHorla(benchmark::State& etat)
{
    const Lexique* l = lexique();
    std::string brut = lire(chemintexte());
    if (!l || brut.empty()) {
        etat.SkipWithError("no data files or no text");
        return;
    }
    DictionnairesLexique dico(*l);
    Disposition d = disposertexte(normaliserentree(brut));
    long mots = 0;
    for (auto _ : etat) {
        std::vector<Texte> lignes = d.lignes;
        std::vector<Texte> marques(lignes.size());
        for (size_t k = 1; k < lignes.size(); ++k)
            marques[k] = Texte(lignes[k].size(), ' ');
        Analyse a(&dico);
        a.attacher(lignes, marques);
        mots = 0;
        a.apresphrase = [&](Analyse& x) { mots += x.nombremots; };
        int premiere = 1;
        a.lignefin = d.nombrelignes();
        verifier(a, premiere, a.lignefin);
        benchmark::DoNotOptimize(marques.data());
    }
    etat.counters["mots"] = static_cast<double>(mots);
    etat.counters["mots/s"] = benchmark::Counter(static_cast<double>(mots), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(VerifierLeHorla)->Unit(benchmark::kMillisecond);

} // namespace
