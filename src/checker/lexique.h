// The checker's knowledge of French: the lexicon (mots.dic) with its tables
// (donnee.dic), the short words (dic.dic), the rule ages (niveaux.ecr), the
// rule statements (messages.ecr), the rule titles (règles.txt) and the
// pupil's proper-name lists, with the lookups that give a word its readings.
//
// Every text here is Windows-1252 bytes; positions are 1-based where the
// program counts so. File paths are std::filesystem::path (UTF-8 on disk).
// Nothing here throws: a file that cannot be read is reported by name, a
// damaged table makes lookups find nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <string_view>
#include <vector>

#include "checker/codes.h"
#include "commun/texte.h"

namespace tavlin {

// The class given to a word whose readings have different classes and are
// not yet settled (not a byte value).
inline constexpr int classeindecise = classe::indecise;

// Number of rules (records of messages.ecr, letters of niveaux.ecr).
inline constexpr int nombreregles = 105;
// Length of one record of messages.ecr: four display lines of 35 characters.
inline constexpr int longueurenonce = 140;
inline constexpr int longueurligneenonce = 35;

// The built-in rule ages, used when niveaux.ecr is missing or not 105 letters.
inline constexpr std::string_view agespardefaut =
    "KFHKGGBLJQBHKMAMMMMMMKBBRDMMFHFKIMJJJMMKHHHDMMMLIGGLKMMOOQQOOMMKOINEKKIABAAKIJMRKOAFQQMMAKKKMMMHHHHKKKMKK";

// The largest each data file may be; a larger one is damaged. Generous
// against the files shipped (a few KB; mots.dic about 1.2 MB).
inline constexpr std::size_t taillemaxages = 64u << 10;       // niveaux.ecr
inline constexpr std::size_t taillemaxenonces = 1u << 20;     // messages.ecr
inline constexpr std::size_t taillemaxtitres = 1u << 20;      // règles.txt
inline constexpr std::size_t taillemaxmotscourts = 64u << 10; // dic.dic
inline constexpr std::size_t taillemaxlexique = 64u << 20;    // mots.dic
inline constexpr std::size_t taillemaxdonnees = 16u << 20;    // donnee.dic

// One reading of a word: class and code, each one byte.
struct Lecture {
    int classe = 0;
    int code = 0;
    friend bool operator==(const Lecture&, const Lecture&) = default;
};

// What a lookup writes into the per-word tables of the word being read.
// A lookup appends to `lecturesessai` and updates the class and code as
// the lookups of the lexicon define; start from a fresh value for a word.
struct LecturesMot {
    Texte lecturesessai;   // pairs of bytes: class, code
    int classemot = 0;     // class of the last reading, or classeindecise
    int codemot = 0;       // code (0 for short words of mixed classes)
    int modelemot = 0;     // inflection model of the last lexicon reading
    int imagemot = 0;      // picture of a non-verb reading (record 3 too)
    int imageverbe = 0;    // picture of a verb reading (real class 12 or more)

    // The readings as pairs, in order.
    std::vector<Lecture> lectures() const;
};

// One entry of mots.dic, decoded for the dictionary search and the look-up
// command.
struct EntreeLexique {
    int position = 0;      // 1-based byte where the entry starts in mots.dic
    int longueur = 0;      // bytes of the entry (stem, class, model, extras)
    Texte cle;             // the encoded stem bytes
    Texte radical;         // the stem in letters (trailing "-" dropped)
    int classe = 0;        // the class byte (14: see classereelle)
    int modele = 0;        // model byte 1..255
    int classereelle = 0;  // class byte, or the real class of a class 14 entry
    int image = 0;         // picture number of a class 14 entry, 0 otherwise
    // The words the entry stands for, with the reading each gives:
    // stem + the text of the ending code, one per pair of the model.
    struct Forme {
        Texte mot;
        int codefin = 0;   // ending code 226..254
        Lecture lecture;
    };
    std::vector<Forme> formes;
};

// A line of règles.txt: the rule number (0 when the line has no number) and
// its title (at most 80 characters, trailing blanks removed).
struct TitreRegle {
    int numero = 0;
    Texte titre;
};

// The ending of a word by the program's lists: its code 226..254 and the
// length of the ending removed (0 for code 254).
struct Terminaison {
    int code = 254;
    int longueur = 0;
};
Terminaison terminaisonmot(std::string_view mot);

// Accent folding of the lexicon index: é è ë ê -> e, à â ä -> a, ù û ü -> u,
// î ï -> i, ô ö -> o, ç -> c; other characters unchanged.
Texte plierindex(std::string_view s);

// "Le fichier «" + chemin + "» est absent ou défectueux." in UTF-8.
std::string messagefichierdefectueux(const std::filesystem::path& chemin);

// The rule ages: letter n is the age of rule n. The first line of
// niveaux.ecr in `dossier`, or the built-in default when the file is
// missing, unreadable or its line is not 105 characters long. Which rules a
// pupil of a given level sees is `Correcteur::reglepermise`.
Texte lireages(const std::filesystem::path& dossier);

// Record `numeroregle` of messages.ecr in `dossier` into `enonceregle`
// (140 characters). Does nothing and returns true when numeroregle <= 0.
// Returns false (enonceregle unchanged) when the record cannot be read.
bool lireenonce(const std::filesystem::path& dossier, int numeroregle, Texte& enonceregle);

// The lines of règles.txt in `dossier`, in file order; empty when missing.
std::vector<TitreRegle> liretitres(const std::filesystem::path& dossier);
// Title of rule n, empty when the file does not list it.
Texte titreregle(const std::vector<TitreRegle>& titres, int n);

// The structure checks made when the data files are loaded: a file that
// fails is damaged (cut, emptied, overwritten) and named to the user.
// dic.dic: three records of 210 bytes, no zero byte, each ending in blanks.
bool motscourtssains(std::string_view contenu);
// donnee.dic: its lines all there; the letter-pair lines in threes, an
// alphabet and an accent table; every inflection model a run of pairs whose
// ending codes are 226..254; an index of 6-byte cells in ascending order.
bool donneessaines(std::string_view contenu);

class Lexique {
public:
    // --- Loading -------------------------------------------------------
    // Loads everything from the program folder in the start-up order:
    // the ages (niveaux.ecr, silently defaulted), then proves that
    // messages.ecr and règles.txt exist, reads dic.dic, then mots.dic and
    // donnee.dic. On failure returns false and fichierdefectueux() is the
    // full path of the first file that is missing or cannot be read.
    bool charger(const std::filesystem::path& dossier);
    // The two halves of that order (start-up shows its splash between them).
    bool chargerdebut(const std::filesystem::path& dossier);
    bool chargerlexique(const std::filesystem::path& dossier);
    // mots.dic as loaded against the tables of donnee.dic: its size is the
    // one the index's cells cover, and it reads to its last byte as entries
    // (a stem of bytes above 14, a class byte 1..14, a model byte 1..255 that
    // names a model of the tables, two bytes above 32 after class 14).
    bool lexiquecoherent() const;
    // Path of the file that failed, and the message to show for it.
    const std::filesystem::path& fichierdefectueux() const { return fichierdefectueux_; }
    std::string messageerreur() const { return messagefichierdefectueux(fichierdefectueux_); }

    // From bytes already read (used by the loaders above, the tests and the
    // fuzz targets). These take any content (a damaged table only makes
    // lookups find nothing); the loaders check the structure first.
    void lirelexique(std::string contenu);
    void liredonnees(std::string_view contenu);
    void liremotscourts(std::string_view contenu);
    void lireagesregles(std::string_view premiereligne);

    // The pupil's proper names (the two lines of propre.ind), each name
    // followed by one blank; stored in lower case.
    void chargernomspropres(std::string_view masculins, std::string_view feminins);

    // --- Lookups -------------------------------------------------------
    // Short word of 1 to 3 characters (lower case, with accents) in record
    // n (1..3). Appends its readings to `mot`; returns whether one was found.
    bool chercherlecturescourtes(std::string_view motmin, int n, LecturesMot& mot) const;
    LecturesMot chercherlecturescourtes(std::string_view motmin, int n) const;
    // Word of 2 characters or more (lower case, with accents, trailing full
    // stops removed) in the lexicon.
    bool chercherlectureslexique(std::string_view motmin, LecturesMot& mot) const;
    LecturesMot chercherlectureslexique(std::string_view motmin) const;
    // 93 when the word is a masculine proper name, 94 feminine, 0 otherwise.
    int cherchernompropre(std::string_view mot) const;

    // --- The index and decoding -----------------------------------------
    // The stem of a word as the lookup encodes it (key bytes).
    Texte encoderradical(std::string_view radical) const;
    // The index cell (1..tailleindex) that the lookup reads for a word, 0
    // when there is no index.
    int celluleindex(std::string_view motmin) const;
    // The 1-based first byte and the length of the 650-byte window of cell j
    // (clipped to mots.dic), and the wider 3000-byte window of the search.
    std::pair<int, int> fenetre(int cellule) const;
    std::pair<int, int> fenetrelarge(int cellule) const;
    // Entries that start inside [debut, debut + longueur) of mots.dic.
    std::vector<EntreeLexique> decoderentrees(int debut, int longueur) const;
    // The entries of the window of a word's cell.
    std::vector<EntreeLexique> decodercellule(int cellule) const;
    // Letters of a code: a stem byte b (15..255) or an ending code e (226..254).
    Texte textestem(int octet) const;
    Texte texteterminaison(int codefin) const;

    // --- Tables as loaded (read-only) -----------------------------------
    const Texte& lexique() const { return lexique_; }
    const Texte& digrammes() const { return digrammes_; }
    const Texte& alphabet() const { return alphabet_; }
    const Texte& accents() const { return accents_; }
    // textecodes(k), k = 11..280; empty outside.
    Texte textecodes(int k) const;
    // modeles(n), n = 1..255; empty outside.
    Texte modele(int n) const;
    const Texte& indexlexique() const { return indexlexique_; }
    int tailleindex() const { return static_cast<int>(indexlexique_.size() / 6); }
    // motscourts(n), n = 1..3: the character of code 2 then the record.
    Texte motscourts(int n) const;
    const Texte& agesregles() const { return agesregles_; }
    void changeragesregles(Texte ages) { agesregles_ = std::move(ages); }
    const Texte& nomspropres(int n) const { return n == 0 ? nomsmasculins_ : nomsfeminins_; }

    // The accent cell of a character above 122: the letter written into the
    // word (code 0 when the character is not in `accents` or acts as a
    // separator), whether it is a capital, and the plain letter.
    struct Accent {
        bool connu = false;       // found in the table
        bool separateur = false;  // first value over 254
        bool majuscule = false;
        unsigned char lettre = 0; // lower-case letter written into the word
        unsigned char simple = 0; // plain letter for the bare-ending test
    };
    Accent chercheraccent(unsigned char c) const;

    // --- The same look-ups, kept by word ------------------------------
    // A text asks for the same words again and again: these give what
    // chercherlectureslexique, chercherlecturescourtes and cherchernompropre
    // give, from the answers already found (every loader forgets them).
    struct Trouvaille {
        bool trouve = false;
        LecturesMot mot;
    };
    const Trouvaille& lectureslexiquegardees(std::string_view motmin) const;
    const Trouvaille& lecturescourtesgardees(std::string_view motmin, int n) const;
    int nompropregarde(std::string_view motmin) const;

private:
    // Looked up by string_view, with no key made for the search.
    struct Hachage {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <typename T>
    using ParMot = std::unordered_map<std::string, T, Hachage, std::equal_to<>>;
    struct Memoire {
        ParMot<Trouvaille> lexique;
        ParMot<Trouvaille> courts[4]; // by the record asked for, 1 to 3
        ParMot<int> noms;
    };
    // Shared by the copies of one loaded lexicon (their contents are the
    // same); a loader gives the lexicon a fresh one.
    mutable std::shared_ptr<Memoire> memoire_ = std::make_shared<Memoire>();
    void oublier() { memoire_ = std::make_shared<Memoire>(); }

    std::filesystem::path fichierdefectueux_;
    Texte lexique_;
    Texte digrammes_;
    Texte alphabet_;
    Texte accents_;
    std::vector<Texte> textecodes_;  // index 0..280
    std::vector<Texte> modeles_;     // index 0..255
    Texte indexlexique_;
    Texte motscourts_[3];
    Texte agesregles_{agespardefaut};
    Texte nomsmasculins_;
    Texte nomsfeminins_;
    // Code of each letter-pair: pairs_[a*256+b] = 54 + cell, 0 when absent;
    // lettres_[c] = 14 + position in alphabet, 0 when absent.
    std::vector<unsigned char> paires_;
    unsigned char lettres_[256] = {};
};

} // namespace tavlin
