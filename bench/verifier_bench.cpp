// Speed of the checker: the sentence around the caret checked again after a
// key (a 15-word sentence), and a whole text checked at once (Le Horla, 9 476 words, in bench/horla.txt; another text
// through the TAVLIN_TEXTE environment variable).
#include "checker/correcteur.h"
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

// Loads the lexicon once. It returns null when the data files do not load, and each benchmark then
// skips.
const Lexique* lexique()
{
    static Lexique l;
    static bool charge = l.charger(TAVLIN_DONNEES_SOURCE);
    return charge ? &l : nullptr;
}

// Reads the file's raw bytes. A missing file gives an empty string, which VerifierLeHorla treats
// as no text.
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
    // Without TAVLIN_TEXTE, the text is bench/horla.txt beside the data folder.
    return fs::path(TAVLIN_DONNEES_SOURCE).parent_path() / "bench" / "horla.txt";
}

void Correction15Mots(benchmark::State& etat)
{
    const Lexique* l = lexique();
    if (!l) {
        etat.SkipWithError("no data files");
        return;
    }
    Correcteur correcteur(*l);
    std::vector<Texte> lignes{"", depuisutf8("Le petit chat de la voisine mange les souris grises qui dorment dans le jardin.\x7F")};
    std::vector<Texte> marques{"", Texte(lignes[1].size(), ' ')};
    Endroit endroit;
    endroit.lignefin = 1;
    endroit.colonnefin = static_cast<int>(lignes[1].size());
    int mots = 0;
    for (auto _ : etat) {
        // Marks are blanked before every pass so that each correction starts from an unmarked
        // sentence.
        std::fill(marques[1].begin(), marques[1].end(), ' ');
        mots = correcteur.corriger(lignes, marques, endroit).nombremots();
        benchmark::DoNotOptimize(marques[1].data());
    }
    etat.counters["mots"] = mots;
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
    Disposition d = disposertexte(normaliserentree(brut));
    long mots = 0;
    for (auto _ : etat) {
        // Fresh copies of the lines and blank marks are made each iteration so every pass checks
        // the same text. Slot 0 stays empty because lines count from 1.
        std::vector<Texte> lignes = d.lignes;
        std::vector<Texte> marques(lignes.size());
        for (size_t k = 1; k < lignes.size(); ++k)
            marques[k] = Texte(lignes[k].size(), ' ');
        Correcteur correcteur(*l);
        // The count is reset each pass, so the counter holds the words of one pass, summed
        // sentence by sentence through the callback.
        mots = 0;
        SuiviVerification suivi;
        suivi.apresphrase = [&](const PhraseLue& phrase) { mots += phrase.nombremots(); };
        correcteur.verifier(lignes, marques, 1, d.nombrelignes(), 120, suivi);
        benchmark::DoNotOptimize(marques.data());
    }
    etat.counters["mots"] = static_cast<double>(mots);
    // An iteration-invariant rate multiplies the words of one pass by the iterations and divides
    // by the time, giving words per second.
    etat.counters["mots/s"] = benchmark::Counter(static_cast<double>(mots), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(VerifierLeHorla)->Unit(benchmark::kMillisecond);

} // namespace
