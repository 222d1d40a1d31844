// The data builder: from the exported French lexicon (see
// exporter-lexique.py) and the hand-written sources of data/sources/, writes
// the checker's data files mots.dic, donnee.dic, dic.dic, niveaux.ecr,
// messages.ecr, règles.txt and propre.ecr, and the table of the pictures
// under words dessins.tab. The same inputs always give the
// same bytes: every container is ordered, nothing depends on time or place.
//
//   construire-donnees --lexique LEXIQUE.tsv --sources DIR --sortie DIR
//                      [--annotations FR.XML] [--verifier] [--rapport FICHIER]
//
// --annotations names the French emoji annotations (CLDR annotations/fr.xml)
// from which the nouns get their pictures (images.h); without it no word
// has one.
//
// --verifier loads the written files with the program's own lookups and
// checks every form meant to be held: each gives exactly its readings.
//
// The work goes in order: the sources (sources.h), the forms and their
// readings (formes.h), the models and entries of mots.dic (modeles.h) and
// their layout (disposition.h), the bytes of every file and their writing
// (fichiers.h), and the check (verification.h).
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "construction.h"
#include "disposition.h"
#include "fichiers.h"
#include "formes.h"
#include "images.h"
#include "modeles.h"
#include "sources.h"
#include "verification.h"

namespace fs = std::filesystem;

namespace tavlin::construction {

namespace {

// What the command line asks for.
struct Options {
    fs::path lexique, sources, sortie, rapport, annotations;
    bool verifier = false;
};

// The options of the command line; nothing (with the reason on the error
// output) when one is unknown or a needed one is missing.
std::optional<Options> liroptions(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto suivant = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--lexique")
            o.lexique = suivant();
        else if (a == "--sources")
            o.sources = suivant();
        else if (a == "--sortie")
            o.sortie = suivant();
        else if (a == "--rapport")
            o.rapport = suivant();
        else if (a == "--annotations")
            o.annotations = suivant();
        else if (a == "--verifier")
            o.verifier = true;
        else {
            std::cerr << "usage: construire-donnees --lexique LEXIQUE.tsv --sources DIR --sortie DIR [--annotations FR.XML] [--verifier] [--rapport FICHIER]\n";
            return std::nullopt;
        }
    }
    if (o.lexique.empty() || o.sources.empty() || o.sortie.empty()) {
        std::cerr << "construire-donnees: --lexique, --sources et --sortie sont nécessaires\n";
        return std::nullopt;
    }
    return o;
}

// mots.dic and the tables of donnee.dic it needs: the models, the pair table
// and the index.
struct TablesLexique {
    Modeles modeles;
    CodageRadicaux codage;
    Disposition disposition;
};

// Builds mots.dic from the held forms: their stems, the models that cover
// them, the codes that write them, the entries and their layout. The stems
// that do not fit take their readings away from `tenues`, which then says
// exactly what the files give.
TablesLexique construirelexique(std::map<std::string, std::set<Paire>>& tenues,
                                const Formes& formes, const ChoixImages& images, Rapport& rapport)
{
    const Radicaux radicaux = radicauxdesformes(tenues, formes);
    TablesLexique t;
    t.modeles = choisirmodeles(radicaux, rapport);
    t.codage = choisircodage(radicaux.paires, rapport);
    EntreesLexique e = construireentrees(radicaux, t.modeles, t.codage, rapport);
    illustrerentrees(e.entrees, images, tenues, rapport);
    t.disposition = disposer(e.entrees, t.codage.codelettre.at('-'), rapport);
    e.perdus.insert(t.disposition.ecartes.begin(), t.disposition.ecartes.end());
    retirerlecturesperdues(tenues, e.perdus, e.lecturesperdues, rapport);
    rapport << "entrées: " << e.entrees.size() << ", cellules d'index: " << t.disposition.index.size() / 6
            << ", octets de bourrage: " << t.disposition.bourrage
            << ", radicaux écartés (fenêtre): " << t.disposition.ecartes.size() << "\n";
    return t;
}

// The report's account of what was written: the forms mots.dic holds, the
// first names and the size of each file.
void rapporterfichiers(Rapport& rapport, long formestenues, const Prenoms& prenoms, const FichiersDonnees& f)
{
    rapport << "formes tenues par le lexique: " << formestenues << "\n";
    rapport << "prénoms: " << prenoms.masculins.size() << " masculins, " << prenoms.feminins.size() << " féminins\n";
    rapport << "tailles: mots.dic " << f.mots.size() << ", donnee.dic " << f.donnee.size() << ", dic.dic "
            << f.dic.size() << ", messages.ecr " << f.messages.size() << ", règles.txt " << f.regles.size()
            << ", propre.ecr " << f.propre.size() << "\n";
}

// Prints the report and writes it to the --rapport file when one is named.
void publierrapport(const Rapport& rapport, const fs::path& fichier)
{
    std::string texte = rapport.texte.str();
    if (!fichier.empty())
        ecrire(fichier, texte);
    std::cout << texte;
}

// The whole build: 0 when every file is written (and checked, with
// --verifier) without a fault, 1 otherwise.
int construire(const Options& o)
{
    Rapport rapport;
    bool correct = true;

    // The sources and the lexicon.
    const TableOutils outils = liretableoutils(o.sources / "mots-outils.txt", rapport);
    const std::set<std::string> exclus = lireexclus(o.sources / "exclus.txt");
    const std::set<std::string> courantes = lireexclus(o.sources / "mots-courants.txt");
    LexiqueExporte exporte;
    if (!lirelexique(o.lexique, exporte, rapport)) {
        std::cerr << "construire-donnees: lexique illisible: " << o.lexique << "\n";
        return 1;
    }

    // The forms and their readings; the short ones go to dic.dic, the others
    // to mots.dic.
    Formes formes;
    {
        const std::map<std::string, Verbe> verbes = lireverbes(exporte.lignes, rapport);
        formes = lireformes(exporte.lignes, exclus, courantes, verbes, outils, rapport);
        std::vector<LigneLexique>().swap(exporte.lignes);
    }
    const MotsCourts courts = placermotscourts(outils, rapport);
    std::map<std::string, std::set<Paire>> tenues = formestenues(std::move(formes.lectures), courts, rapport);
    const ChoixImages images = choisirimages(o.annotations.empty() ? std::vector<Emoji>() : lireannotations(o.annotations),
                                             o.sources / "dessins.txt", tenues, rapport);
    TablesLexique lexique = construirelexique(tenues, formes, images, rapport);

    // The bytes of every file.
    FichiersDonnees f;
    f.donnee = textedonnee(lexique.codage.paires, lexique.modeles.textes, lexique.disposition.index);
    f.mots = std::move(lexique.disposition.lexique);
    f.dic = textedic(courts);
    TextesRegles regles = textesregles(liremessages(o.sources / "messages.txt", rapport, correct), rapport, correct);
    f.messages = std::move(regles.messages);
    f.regles = std::move(regles.titres);
    f.niveaux = lireniveaux(o.sources / "niveaux.txt", rapport, correct) + "\r\n";
    const Prenoms prenoms = prenomscourants(o.sources / "prenoms-courants.txt", exporte.prenoms);
    f.propre = texteprenoms(prenoms);
    if (!ecrirefichiers(o.sortie, f) || !ecrire(o.sortie / "dessins.tab", textetableimages(images))) {
        std::cerr << "construire-donnees: écriture impossible dans " << o.sortie << "\n";
        return 1;
    }
    rapporterfichiers(rapport, static_cast<long>(tenues.size()), prenoms, f);

    if (o.verifier && !verifierfichiers(o.sortie, tenues, courts, rapport, correct))
        return 1;
    publierrapport(rapport, o.rapport);
    return correct ? 0 : 1;
}

} // namespace

} // namespace tavlin::construction

int main(int argc, char** argv)
{
    const std::optional<tavlin::construction::Options> options = tavlin::construction::liroptions(argc, argv);
    if (!options)
        return 2;
    return tavlin::construction::construire(*options);
}
