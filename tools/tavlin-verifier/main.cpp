// tavlin-verifier: checks French texts as the writing sheet does and prints
// one line per mark.
//
//   tavlin-verifier [--dossier DIR] [--niveau N] [--noms FICHIER] [--details] [FICHIER...]
//
// Each file (standard input when none) is read and checked paragraph by
// paragraph, so that a text of any length is checked in bounded memory. Each
// paragraph is read as UTF-8 when it is valid UTF-8, as Windows-1252
// otherwise, laid out in lines of 80 characters (the width that stands in for
// the sheet's font; see checker/disposition.h) and checked sentence by
// sentence (a paragraph mark ends a sentence, so no sentence spans two
// paragraphs). Output, tab-separated, one line per mark:
//
//   paragraph (from 1)  position of the word in the paragraph (from 1)
//   word as written     "orthographe" or "règle"
//   rule number (empty for orthographe)   rule title from règles.txt
//
// With several files, each line starts with the file's name and a tab.
// --dossier: the folder holding the data files (default: the current folder
// when it has them). --niveau N (1 to 18, default 18): leaves out the rule
// marks that the sheet would not draw for a pupil of that level. --noms: a
// proper-name file in the option-file format (two lines: masculine names,
// feminine names; default: propre.ecr of the data folder). --details: also
// prints, before each paragraph's marks, every word of each sentence with
// its class and code, on lines starting with "#".
//
// Only regular files and standard input are read. A text may be of any
// length; one paragraph holds at most 1 MB (taillemaxparagraphe): a longer
// one (endless input without a line end, such as /dev/zero) stops the command
// with exit status 2 once that much has been read, after the marks of the
// paragraphs before it.
//
// Exit status: 0 no mark, 1 marks, 2 usage error, unreadable file, a path
// that is not a regular file, or a paragraph over the size limit.
#include "checker/correcteur.h"
#include "checker/disposition.h"
#include "checker/lexique.h"
#include "commun/fichiers.h"
#include "commun/texte.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace tavlin;

namespace {

constexpr int largeurlecture = 120; // columns the checker reads in a line

// The longest paragraph checked, from a file or standard input.
constexpr std::size_t taillemaxparagraphe = 1u << 20;

void usage()
{
    std::cerr << "usage : tavlin-verifier [--dossier DOSSIER] [--niveau N] [--noms FICHIER] [--details] [FICHIER...]\n"
                 "  --dossier DOSSIER  dossier des fichiers de données (mots.dic, donnee.dic, dic.dic, ...)\n"
                 "  --niveau N         niveau de grammaire de 1 à 18 (18 par défaut)\n"
                 "  --noms FICHIER     liste de noms propres (propre.ecr du dossier par défaut)\n"
                 "  --details          affiche aussi chaque mot avec sa classe et son code\n"
                 "FICHIER : un fichier ordinaire, ou - pour l'entrée standard (lue quand il n'y a aucun fichier).\n"
                 "Le texte est lu et vérifié paragraphe par paragraphe, en mémoire bornée : sa longueur n'est\n"
                 "pas limitée, mais un paragraphe (jusqu'à la fin de ligne) ne dépasse pas 1 Mo.\n"
                 "Statut de sortie : 0 aucune marque, 1 des marques, 2 erreur.\n";
}

bool estutf8valide(std::string_view s)
{
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size())
            return false;
        for (int k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += n;
    }
    return true;
}

// Text from outside, UTF-8 or Windows-1252, into the checker's bytes.
Texte texteentrant(const std::string& brut)
{
    if (estutf8valide(brut))
        return normaliserentree(brut);
    return normaliserentree(versutf8(brut));
}

struct Options {
    fs::path dossier;
    bool dossierdonne = false;
    int niveau = 18;
    fs::path noms;
    bool details = false;
    std::vector<std::string> fichiers;
};

bool dossieravecdonnees(const fs::path& d)
{
    std::error_code e;
    return fs::exists(d / "mots.dic", e) && fs::exists(d / "dic.dic", e);
}

fs::path dossierpardefaut()
{
    if (dossieravecdonnees(fs::current_path()))
        return fs::current_path();
    if (const char* home = std::getenv("HOME")) {
        fs::path d = fs::path(home) / ".local/share/tavlin";
        if (dossieravecdonnees(d))
            return d;
    }
#ifdef TAVLIN_DONNEES_SOURCE
    if (dossieravecdonnees(TAVLIN_DONNEES_SOURCE))
        return TAVLIN_DONNEES_SOURCE;
#endif
    return fs::current_path();
}

struct Sortie {
    int marques = 0;
};

// Cuts a file or standard input into paragraphs (ended by CR LF, LF or CR),
// reading 64 KB at a time: what is held never exceeds one paragraph and the
// buffer.
class LecteurParagraphes {
public:
    explicit LecteurParagraphes(int fd) : fd_(fd) {}

    enum class Lu { paragraphe, fin, troplong, erreur };

    // The next paragraph, without its end, into `p`.
    Lu suivant(std::string& p)
    {
        p.clear();
        for (;;) {
            if (debut_ == fin_) {
                if (epuise_)
                    return p.empty() ? Lu::fin : Lu::paragraphe;
                ssize_t n = ::read(fd_, tampon_, sizeof tampon_);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0)
                    return Lu::erreur;
                debut_ = 0;
                fin_ = static_cast<std::size_t>(n);
                if (n == 0) {
                    epuise_ = true;
                    continue;
                }
                if (premier_) {
                    premier_ = false;
                    // A byte-order mark that opens the text is no character of it
                    // (the three bytes come in the first read of a file; a pipe
                    // that gives them apart loses nothing but this skip).
                    if (fin_ >= 3 && std::memcmp(tampon_, "\xEF\xBB\xBF", 3) == 0)
                        debut_ = 3;
                }
                continue;
            }
            if (apresretour_) {
                apresretour_ = false;
                if (tampon_[debut_] == '\n') {
                    ++debut_;
                    continue;
                }
            }
            const char* d = tampon_ + debut_;
            const std::size_t reste = fin_ - debut_;
            std::size_t k = 0;
            while (k < reste && d[k] != '\n' && d[k] != '\r')
                ++k;
            if (p.size() + k > taillemaxparagraphe)
                return Lu::troplong;
            p.append(d, k);
            debut_ += k;
            if (k < reste) {
                apresretour_ = d[k] == '\r';
                ++debut_;
                return Lu::paragraphe;
            }
        }
    }

private:
    int fd_;
    char tampon_[65536];
    std::size_t debut_ = 0, fin_ = 0;
    bool epuise_ = false;
    bool premier_ = true;
    bool apresretour_ = false; // a CR ended the last paragraph: an LF right after it goes with it
};

// Paragraphs checked together, laid out as one text. A sentence that starts
// after a ':', ';' or '!' ending a paragraph reads on into the next non-empty
// paragraph, so a batch is checked after the last non-empty paragraph of the
// one before it (and the empty ones after that), whose marks were printed
// then: each paragraph is checked as it is in the whole text.
class Lot {
public:
    // Nothing but blanks and control characters: laid out as an empty paragraph.
    static bool estblanc(const Texte& p)
    {
        return std::all_of(p.begin(), p.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u <= ' ' || u == 127;
        });
    }

    // Paragraphs gathered before a check: about 256 KB of text (ending on a
    // paragraph with a word in it), at most 4 MB or 4096 paragraphs, so that
    // the lines and their marks stay small.
    static constexpr std::size_t taillecible = 256u << 10;
    static constexpr std::size_t taillemax = 4u << 20;
    static constexpr int paragraphesmax = 4096;
    // Empty paragraphs kept after the context's last non-empty one.
    static constexpr int videscontexte = 8;

    void ajouter(Texte paragraphe)
    {
        taille_ += paragraphe.size() + 1;
        paragraphes_.push_back(std::move(paragraphe));
    }
    bool plein() const
    {
        return paragraphes_.size() >= static_cast<std::size_t>(paragraphesmax) || taille_ >= taillemax ||
               (taille_ >= taillecible && !estblanc(paragraphes_.back()));
    }
    bool vide() const { return paragraphes_.empty(); }

    // Checks the gathered paragraphs, prints their marks, and keeps what the
    // next batch needs before it.
    void verifier(const Options& o, Correcteur& correcteur, const std::vector<TitreRegle>& titres,
                  const std::string& prefixe, Sortie& sortie)
    {
        // Each paragraph followed by its end, so that an empty last paragraph
        // counts; the layout adds the empty paragraph that ends a text.
        Texte texte;
        texte.reserve(taille_ + tailleavant_);
        for (const Texte& p : avant_)
            (texte += p) += '\n';
        for (const Texte& p : paragraphes_)
            (texte += p) += '\n';
        const int contexte = static_cast<int>(avant_.size());
        const int dernier = contexte + static_cast<int>(paragraphes_.size());
        verifiertexte(texte, contexte, dernier, o, correcteur, titres, prefixe, sortie);
        premier_ += static_cast<int>(paragraphes_.size());

        // The context of the next batch: the last paragraph with a word in
        // it and the blank ones after it (as empty ones: laid out the same).
        std::vector<Texte> tous;
        tous.reserve(avant_.size() + paragraphes_.size());
        for (Texte& p : avant_)
            tous.push_back(std::move(p));
        for (Texte& p : paragraphes_)
            tous.push_back(std::move(p));
        avant_.clear();
        tailleavant_ = 0;
        std::size_t k = tous.size();
        while (k > 0 && estblanc(tous[k - 1]))
            --k;
        if (k > 0) {
            tailleavant_ = tous[k - 1].size() + 1;
            avant_.push_back(std::move(tous[k - 1]));
            const std::size_t vides = std::min<std::size_t>(tous.size() - k, videscontexte);
            avant_.resize(1 + vides);
            tailleavant_ += vides;
        }
        paragraphes_.clear();
        taille_ = 0;
    }

private:
    // Checks the text and prints the marks of its paragraphs after the first
    // `contexte`, up to `dernier`.
    void verifiertexte(const Texte& texte, int contexte, int dernier, const Options& o, Correcteur& correcteur,
                       const std::vector<TitreRegle>& titres, const std::string& prefixe, Sortie& sortie) const
    {
        Disposition d = disposertexte(texte);
        std::vector<Texte>& lignes = d.lignes;
        std::vector<Texte> marques(lignes.size());
        for (size_t k = 1; k < lignes.size(); ++k)
            marques[k] = Texte(lignes[k].size(), ' ');
        auto imprime = [&](int par) { return par > contexte && par <= dernier; };
        auto numero = [&](int par) { return premier_ + par - contexte - 1; };

        // The words of each paragraph, for --details, in the order read.
        std::vector<std::vector<std::string>> details(static_cast<size_t>(dernier - contexte));
        SuiviVerification suivi;
        if (o.details) {
            suivi.apresphrase = [&](const PhraseLue& phrase) {
                for (int i = 1; i <= phrase.nombremots() && i < PhraseLue::places; ++i) {
                    const int ligne = phrase.ligne(i);
                    if (ligne < 1 || ligne >= static_cast<int>(d.paragraphe.size()))
                        continue;
                    const int par = d.paragraphe[static_cast<size_t>(ligne)];
                    if (!imprime(par))
                        continue;
                    details[static_cast<size_t>(par - contexte - 1)].push_back(
                        "#\t" + versutf8(phrase.mot(i)) + "\t" + std::to_string(phrase.classe(i)) + "\t" +
                        std::to_string(phrase.code(i)));
                }
            };
        }
        const int derniere = d.nombrelignes();
        if (derniere >= 1)
            correcteur.verifier(lignes, marques, 1, derniere, largeurlecture, suivi);

        // Details, then marks, paragraph by paragraph.
        int k = 1;
        for (int par = contexte + 1; par <= dernier; ++par) {
            for (const std::string& l : details[static_cast<size_t>(par - contexte - 1)])
                std::cout << prefixe << l << '\n';
            while (k <= derniere && d.paragraphe[static_cast<size_t>(k)] < par)
                ++k;
            const std::string debut = prefixe + std::to_string(numero(par)) + "\t";
            for (; k <= derniere && d.paragraphe[static_cast<size_t>(k)] == par; ++k) {
                const Texte& m = marques[static_cast<size_t>(k)];
                for (int c = 1; c <= static_cast<int>(m.size()); ++c) {
                    const Marque x = liremarque(m, c);
                    if (!correcteur.marquevisible(x, o.niveau))
                        continue;
                    const Texte mot = motsouslamarque(lignes[static_cast<size_t>(k)], c, x);
                    const int pos = d.decalage[static_cast<size_t>(k)] + c;
                    std::cout << debut << pos << '\t' << versutf8(mot) << '\t';
                    if (x.sorte == Marque::orthographe)
                        std::cout << "orthographe\t\t\n";
                    else
                        std::cout << "r\xC3\xA8gle\t" << std::to_string(x.valeur) << '\t'
                                  << versutf8(titreregle(titres, x.valeur)) << '\n';
                    ++sortie.marques;
                }
            }
        }
    }

    std::vector<Texte> avant_;      // context: checked again, not printed
    std::size_t tailleavant_ = 0;
    std::vector<Texte> paragraphes_;
    std::size_t taille_ = 0;
    int premier_ = 1; // number of the batch's first paragraph in the text
};

// Checks a whole file or standard input, a batch of paragraphs at a time.
// False (with a message) when it cannot be read to its end or holds a
// paragraph over the limit; the marks of the paragraphs before are printed.
bool verifierflux(int fd, const std::string& nom, const Options& o, const Lexique& lexique,
                  const std::vector<TitreRegle>& titres, const std::string& prefixe, Sortie& sortie)
{
    const std::string qui = nom == "-" ? std::string("l'entrée standard") : "« " + nom + " »";
    Correcteur correcteur(lexique);
    LecteurParagraphes lecteur(fd);
    Lot lot;
    std::string brut;
    for (int numero = 1;; ++numero) {
        const LecteurParagraphes::Lu lu = lecteur.suivant(brut);
        if (lu == LecteurParagraphes::Lu::paragraphe) {
            lot.ajouter(texteentrant(brut));
            if (lot.plein())
                lot.verifier(o, correcteur, titres, prefixe, sortie);
            continue;
        }
        if (!lot.vide())
            lot.verifier(o, correcteur, titres, prefixe, sortie);
        std::cout.flush();
        if (lu == LecteurParagraphes::Lu::troplong)
            std::cerr << "tavlin-verifier : le paragraphe " << numero << " de " << qui << " dépasse 1 Mo.\n";
        else if (lu == LecteurParagraphes::Lu::erreur)
            std::cerr << "tavlin-verifier : impossible de lire " << qui << ".\n";
        return lu == LecteurParagraphes::Lu::fin;
    }
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    for (int k = 1; k < argc; ++k) {
        std::string arg = argv[k];
        auto valeur = [&](std::string& v) {
            if (k + 1 >= argc) {
                std::cerr << "tavlin-verifier : l'option " << arg << " attend une valeur.\n";
                return false;
            }
            v = argv[++k];
            return true;
        };
        std::string v;
        if (arg == "--dossier") {
            if (!valeur(v))
                return usage(), 2;
            o.dossier = fs::u8path(v);
            o.dossierdonne = true;
        } else if (arg == "--niveau") {
            if (!valeur(v))
                return usage(), 2;
            char* fin = nullptr;
            long n = std::strtol(v.c_str(), &fin, 10);
            if (v.empty() || *fin != '\0' || n < 1 || n > 18) {
                std::cerr << "tavlin-verifier : le niveau doit être un nombre de 1 à 18.\n";
                return 2;
            }
            o.niveau = static_cast<int>(n);
        } else if (arg == "--noms") {
            if (!valeur(v))
                return usage(), 2;
            o.noms = fs::u8path(v);
        } else if (arg == "--details") {
            o.details = true;
        } else if (arg == "--help" || arg == "-h") {
            usage();
            return 0;
        } else if (arg == "-") {
            o.fichiers.push_back(arg);
        } else if (arg.size() > 1 && arg[0] == '-') {
            std::cerr << "tavlin-verifier : option inconnue " << arg << "\n";
            usage();
            return 2;
        } else {
            o.fichiers.push_back(arg);
        }
    }
    if (!o.dossierdonne)
        o.dossier = dossierpardefaut();

    Lexique lexique;
    if (!lexique.charger(o.dossier)) {
        std::cerr << "tavlin-verifier : " << lexique.messageerreur() << "\n";
        return 2;
    }
    fs::path noms = o.noms.empty() ? o.dossier / "propre.ecr" : o.noms;
    {
        std::string contenu;
        if (lirefichierdisque(noms, contenu, 1u << 20)) {
            Texte t = texteentrant(contenu);
            size_t fin1 = t.find_first_of("\r\n");
            Texte l1 = t.substr(0, fin1);
            Texte l2;
            if (fin1 != Texte::npos) {
                size_t debut2 = fin1 + ((t[fin1] == '\r' && fin1 + 1 < t.size() && t[fin1 + 1] == '\n') ? 2 : 1);
                size_t fin2 = t.find_first_of("\r\n", debut2);
                l2 = t.substr(debut2, fin2 == Texte::npos ? Texte::npos : fin2 - debut2);
            }
            lexique.chargernomspropres(l1, l2);
        } else if (!o.noms.empty()) {
            std::cerr << "tavlin-verifier : impossible de lire la liste de noms « " << o.noms.string() << " ».\n";
            return 2;
        }
    }
    const std::vector<TitreRegle> titres = liretitres(o.dossier);

    // Every file is opened before any is checked, so that a missing file or
    // one that is not a regular file stops the command before it prints
    // anything.
    if (o.fichiers.empty())
        o.fichiers.push_back("-");
    std::vector<int> descripteurs;
    auto fermer = [&] {
        for (int fd : descripteurs)
            if (fd != STDIN_FILENO)
                ::close(fd);
    };
    for (const std::string& nom : o.fichiers) {
        if (nom == "-") {
            descripteurs.push_back(STDIN_FILENO);
            continue;
        }
        const int fd = ouvrirfichierordinaire(fs::u8path(nom));
        if (fd < 0) {
            std::error_code e;
            const fs::file_status etat = fs::status(fs::u8path(nom), e);
            if (fs::exists(etat) && !fs::is_regular_file(etat))
                std::cerr << "tavlin-verifier : « " << nom << " » n'est pas un fichier ordinaire.\n";
            else
                std::cerr << "tavlin-verifier : impossible de lire le fichier « " << nom << " ».\n";
            fermer();
            return 2;
        }
        descripteurs.push_back(fd);
    }
    Sortie sortie;
    const bool plusieurs = o.fichiers.size() > 1;
    bool bon = true;
    for (size_t k = 0; k < o.fichiers.size() && bon; ++k)
        bon = verifierflux(descripteurs[k], o.fichiers[k], o, lexique, titres, plusieurs ? o.fichiers[k] + "\t" : "",
                           sortie);
    fermer();
    if (!bon)
        return 2;
    std::cout.flush();
    return sortie.marques > 0 ? 1 : 0;
}
