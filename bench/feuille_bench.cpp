// The writing sheet's text model: a key typed in the middle of a long
// paragraph (model update, re-wrap of the paragraph, check trigger), and
// opening a text of 1000 lines (wrapping). Widths come from a table of
// proportional advances (an Arial-like font at 18 points), summed per piece
// as the screen's font metrics would measure them.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "sheet/texte_feuille.h"

namespace {

using namespace tavlin;

const std::array<double, 256>& avances()
{
    static const std::array<double, 256> a = [] {
        std::array<double, 256> t{};
        for (int c = 0; c < 256; ++c)
            t[c] = 150; // twips of a typical letter
        for (unsigned char c : std::string("iljt.,;:!'| "))
            t[c] = 75;
        for (unsigned char c : std::string("mwMW"))
            t[c] = 250;
        return t;
    }();
    return a;
}

double largeur(std::string_view s)
{
    const auto& a = avances();
    double w = 0;
    for (unsigned char c : s)
        w += a[c];
    return w;
}

Texte phrase(int i)
{
    static const char* mots[] = {"les", "enfants", "jouent", "dans", "la", "cour", "de", "récréation",
                                 "pendant", "que", "le", "maître", "prépare", "une", "leçon"};
    Texte t;
    for (int k = 0; k < 12; ++k) {
        t += mots[(i + k * 7) % 15];
        t += ' ';
    }
    t.back() = '.';
    return t + " ";
}

// A sentence check stand-in that reads the stretch like the checking pass
// does (every character of it once) and writes a mark on its first word.
ResultatCorrection lire(TexteFeuille& t, const EtendueVerification& e)
{
    ResultatCorrection r;
    int n = 0;
    for (int l = e.lignedebut; l <= e.lignefin; ++l)
        for (char c : t.ligne(l))
            n += c == ' ';
    r.motcourant = static_cast<int16_t>(n);
    benchmark::DoNotOptimize(n);
    return r;
}

void ToucheAuMilieuDUnLongParagraphe(benchmark::State& state)
{
    TexteFeuille t;
    t.largeur = largeur;
    t.largeurligne = 9050 * 1.6;
    t.correction = lire;
    Texte paragraphe;
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i)
        paragraphe += phrase(i);
    t.definirparagraphes({paragraphe}, {});
    const int16_t milieu = static_cast<int16_t>(t.derniereligne / 2);
    state.counters["lignes"] = t.derniereligne;
    for (auto _ : state) {
        t.lignecourante = milieu;
        t.premiereligne = milieu;
        t.textemodifie = true;
        Effet e = t.taper('x', 3);
        // A space right after: the check of the sentence runs.
        e = t.taper(' ', e.colonnecurseur);
        e = t.retourarriere(e.colonnecurseur);
        e = t.retourarriere(e.colonnecurseur);
        benchmark::DoNotOptimize(e);
    }
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(ToucheAuMilieuDUnLongParagraphe)->Arg(20)->Arg(100)->Arg(250)->Unit(benchmark::kMicrosecond);

void OuvrirUnTexteDeMilleLignes(benchmark::State& state)
{
    std::vector<Texte> paragraphes;
    for (int i = 0; i < 500; ++i)
        paragraphes.push_back(phrase(i) + phrase(i + 1));
    TexteFeuille t;
    t.largeur = largeur;
    t.largeurligne = 9050 * 1.6;
    for (auto _ : state) {
        t.definirparagraphes(paragraphes, {});
        benchmark::DoNotOptimize(t.derniereligne);
    }
    state.counters["lignes"] = t.derniereligne;
}
BENCHMARK(OuvrirUnTexteDeMilleLignes)->Unit(benchmark::kMillisecond);

} // namespace
