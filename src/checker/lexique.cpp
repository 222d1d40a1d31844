// Loading of the checker's data files and the lookups that give a word its
// readings. Every access to file content is bounds-checked: a damaged file
// makes a lookup find nothing, never read outside its buffer.
#include "checker/lexique.h"

#include "commun/fichiers.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace tavlin {

namespace {

// Byte at 1-based position pos of s, 0 outside.
inline unsigned char octet(std::string_view s, long pos)
{
    return (pos >= 1 && pos <= static_cast<long>(s.size())) ? static_cast<unsigned char>(s[pos - 1]) : 0;
}

// 1-based position of `cherche` in s from `debut`, 0 when absent.
inline long trouver(std::string_view s, std::string_view cherche, long debut)
{
    if (debut < 1 || cherche.empty() || debut > static_cast<long>(s.size()))
        return 0;
    size_t p = s.find(cherche, static_cast<size_t>(debut - 1));
    return p == std::string_view::npos ? 0 : static_cast<long>(p) + 1;
}

std::filesystem::path nomfichier(std::string_view utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// The ending lists, exactly as the lookup tries them.
constexpr std::string_view liste5 = "aient \xE8rent ";
constexpr std::string_view liste4 = "ions ents onts aits ";
constexpr std::string_view liste3 = "iez ent ait ons ont ion ais tes ses ";
constexpr std::string_view liste2 = "ts as ai es ez on te se ";
constexpr std::string_view liste1 = "aestx";

} // namespace

// Readings are kept as consecutive byte pairs (class, then code). A trailing odd byte is not
// turned into a reading.
std::vector<Lecture> LecturesMot::lectures() const
{
    std::vector<Lecture> r;
    for (size_t i = 0; i + 1 < lecturesessai.size(); i += 2)
        r.push_back({static_cast<unsigned char>(lecturesessai[i]), static_cast<unsigned char>(lecturesessai[i + 1])});
    return r;
}

// Tries the four ending lists, longest first, then the single letters. Within a list every entry
// is `longueur` bytes plus a blank, so an entry starting at 1-based p is entry p / largeur. For
// example, "parlions" gives the key "ions ", found at p 1 of liste4, so the code is 1/5 + 228 =
// 228 and the length is 4. The bases make the codes run on without gaps: 226–227, 228–231,
// 232–240, 241–248, then 249–253 for the letters, and 254 when nothing matches.
Terminaison terminaisonmot(std::string_view mot)
{
    struct Liste {
        std::string_view texte;
        int longueur;
        int largeur;
        int base;
    };
    static constexpr Liste listes[] = {
        {liste5, 5, 6, 226}, {liste4, 4, 5, 228}, {liste3, 3, 4, 232}, {liste2, 2, 3, 241}};
    const int n = static_cast<int>(mot.size());
    for (const Liste& l : listes) {
        // A word shorter than the list's endings uses the whole word as its key.
        int k = std::min(l.longueur, n);
        std::string cle(mot.substr(static_cast<size_t>(n - k)));
        cle += ' ';
        long p = trouver(l.texte, cle, 1);
        if (p > 0)
            return {static_cast<int>(p / l.largeur) + l.base, k};
    }
    if (n > 0) {
        // The position in "aestx" is 0-based, so 'a' gives 249 and 'x' gives 253, always with an
        // ending length of 1.
        size_t p = liste1.find(mot.back());
        if (p != std::string_view::npos)
            return {248 + static_cast<int>(p) + 1, 1};
    }
    return {254, 0};
}

// Replaces each listed high byte with the plain letter shown and leaves every other byte as it is.
// The length never changes.
Texte plierindex(std::string_view s)
{
    Texte r(s);
    for (char& ch : r) {
        switch (static_cast<unsigned char>(ch)) {
        case 0xE9: case 0xE8: case 0xEB: case 0xEA: ch = 'e'; break;
        case 0xE0: case 0xE2: case 0xE4: ch = 'a'; break;
        case 0xF9: case 0xFB: case 0xFC: ch = 'u'; break;
        case 0xEE: case 0xEF: ch = 'i'; break;
        case 0xF4: case 0xF6: ch = 'o'; break;
        case 0xE7: ch = 'c'; break;
        default: break;
        }
    }
    return r;
}

// The path goes into the message in its UTF-8 form, between the quote bytes shown.
std::string messagefichierdefectueux(const std::filesystem::path& chemin)
{
    std::u8string u = chemin.u8string();
    return "Le fichier \xC2\xAB" + std::string(u.begin(), u.end()) + "\xC2\xBB est absent ou d\xC3\xA9" "fectueux.";
}

// --- Rule ages, statements, titles ---------------------------------------

Texte lireages(const std::filesystem::path& dossier)
{
    std::string contenu;
    // Only the first line counts, cut at the first CR or LF. A read failure or a line whose length
    // is not exactly nombreregles falls back to the defaults, so this never fails.
    if (!lirefichierdisque(dossier / "niveaux.ecr", contenu, taillemaxages))
        return Texte(agespardefaut);
    size_t fin = contenu.find_first_of("\r\n");
    std::string ligne = contenu.substr(0, fin);
    if (ligne.size() != static_cast<size_t>(nombreregles))
        return Texte(agespardefaut);
    return ligne;
}

bool lireenonce(const std::filesystem::path& dossier, int numeroregle, Texte& enonceregle)
{
    // A rule number of 0 or less is not an error, and enonceregle is left untouched.
    if (numeroregle <= 0)
        return true;
    std::string contenu;
    if (!lirefichierdisque(dossier / "messages.ecr", contenu, taillemaxenonces))
        return false;
    // Statements are fixed-width records. Rule 3 starts at 2 × longueurenonce, and the whole
    // record must lie inside the file, otherwise the result is false.
    const size_t debut = static_cast<size_t>(numeroregle - 1) * longueurenonce;
    if (debut + longueurenonce > contenu.size())
        return false;
    Texte enregistrement = contenu.substr(debut, longueurenonce);
    enonceregle = std::move(enregistrement);
    return true;
}

std::vector<TitreRegle> liretitres(const std::filesystem::path& dossier)
{
    std::vector<TitreRegle> titres;
    std::string contenu;
    if (!lirefichierdisque(dossier / nomfichier("r\xC3\xA8gles.txt"), contenu, taillemaxtitres))
        return titres;
    size_t debut = 0;
    // Every LF-ended line gives one entry, blank lines included. A CR left before the LF is
    // dropped.
    while (debut < contenu.size()) {
        size_t fin = contenu.find('\n', debut);
        std::string ligne = contenu.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
        debut = fin == std::string::npos ? contenu.size() : fin + 1;
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        TitreRegle t;
        // Characters 1 to 3 as a number (leading blanks allowed).
        std::string tete = ligne.substr(0, 3);
        // Digits are read from the first non-blank byte and stop at the first non-digit. " 7 x"
        // gives 7, and "12 Accord" gives 12 with the title "Accord".
        size_t i = tete.find_first_not_of(' ');
        while (i != std::string::npos && i < tete.size() && tete[i] >= '0' && tete[i] <= '9') {
            t.numero = t.numero * 10 + (tete[i] - '0');
            ++i;
        }
        // The title is at most the 80 bytes that follow the first three, with trailing blanks
        // trimmed.
        t.titre = ligne.size() > 3 ? ligne.substr(3, 80) : std::string();
        while (!t.titre.empty() && t.titre.back() == ' ')
            t.titre.pop_back();
        titres.push_back(std::move(t));
    }
    return titres;
}

Texte titreregle(const std::vector<TitreRegle>& titres, int n)
{
    // Returns the first title with that number. For n of 0 or less it returns an empty title, even
    // if a line carries 0.
    for (const TitreRegle& t : titres)
        if (t.numero == n && n > 0)
            return t.titre;
    return {};
}

// --- Loading -------------------------------------------------------------

bool Lexique::charger(const std::filesystem::path& dossier)
{
    oublier();
    // The second step runs only if the first succeeds. Each step calls oublier first.
    return chargerdebut(dossier) && chargerlexique(dossier);
}

bool Lexique::chargerdebut(const std::filesystem::path& dossier)
{
    oublier();
    fichierdefectueux_.clear();
    // Ages fall back to their defaults, so a bad niveaux.ecr never stops loading.
    agesregles_ = lireages(dossier);
    std::string contenu;
    // Statements and titles are only checked here for being readable within their size limit. They
    // are read later, on demand, by lireenonce and liretitres.
    for (auto [nom, taillemax] : {std::pair{"messages.ecr", taillemaxenonces}, std::pair{"r\xC3\xA8gles.txt", taillemaxtitres}}) {
        std::filesystem::path chemin = dossier / nomfichier(nom);
        if (!fichierlisibledisque(chemin, taillemax)) {
            // fichierdefectueux_ keeps the first file that failed, for messagefichierdefectueux.
            fichierdefectueux_ = chemin;
            return false;
        }
    }
    std::filesystem::path chemin = dossier / "dic.dic";
    if (!lirefichierdisque(chemin, contenu, taillemaxmotscourts) || !motscourtssains(contenu)) {
        fichierdefectueux_ = chemin;
        return false;
    }
    liremotscourts(contenu);
    return true;
}

bool Lexique::chargerlexique(const std::filesystem::path& dossier)
{
    oublier();
    fichierdefectueux_.clear();
    std::string contenu;
    std::filesystem::path chemin = dossier / "mots.dic";
    // mots.dic is read first because lexiquecoherent needs both it and the tables from donnee.dic.
    if (!lirefichierdisque(chemin, contenu, taillemaxlexique)) {
        fichierdefectueux_ = chemin;
        return false;
    }
    lirelexique(std::move(contenu));
    chemin = dossier / "donnee.dic";
    if (!lirefichierdisque(chemin, contenu, taillemaxdonnees) || !donneessaines(contenu)) {
        fichierdefectueux_ = chemin;
        return false;
    }
    liredonnees(contenu);
    // The lexicon is checked against the index and model count of donnee.dic. A mismatch is put
    // down to mots.dic.
    if (!lexiquecoherent()) {
        fichierdefectueux_ = dossier / "mots.dic";
        return false;
    }
    return true;
}

// --- Structure checks ------------------------------------------------------

bool motscourtssains(std::string_view contenu)
{
    // Entries cannot be walked one by one (a class 11 entry carries an
    // extra byte, and fillers stand between words), so the check holds to
    // what every record shows: its size, no zero byte (no class or code is
    // 0), and blanks for its unused end.
    constexpr size_t longueurenregistrement = 210;
    // The file must be exactly three 210-byte records (630 bytes) with no zero byte, and the last
    // byte of each record must be a blank.
    if (contenu.size() != 3 * longueurenregistrement || contenu.find('\0') != std::string_view::npos)
        return false;
    for (size_t n = 1; n <= 3; ++n)
        if (contenu[n * longueurenregistrement - 1] != ' ')
            return false;
    return true;
}

namespace {

// The lines of donnee.dic as the loader cuts them (at CR, two bytes skipped).
std::vector<std::string_view> lignesdonnees(std::string_view contenu, size_t maximum)
{
    std::vector<std::string_view> lignes;
    size_t debut = 0;
    // Each line ends at a CR and the next line begins two bytes later, which skips an LF. A final
    // line without a CR runs to the end. At most `maximum` lines are cut.
    while (debut < contenu.size() && lignes.size() < maximum) {
        size_t fin = contenu.find('\r', debut);
        if (fin == std::string_view::npos)
            fin = contenu.size();
        lignes.push_back(contenu.substr(debut, fin - debut));
        debut = fin + 2;
    }
    return lignes;
}

constexpr size_t lignesdonneesutiles = 536;
constexpr size_t ligneindex = 536;
constexpr size_t premieremodele = 280;
constexpr int nombremodeles = 255;
// Cell j's window starts at byte j × 292 − 457 of mots.dic and is at most 650 bytes long.
constexpr long pascellule = 292;      // bytes of mots.dic a cell of the index stands for
constexpr long reculfenetre = 457;    // a cell's window starts this far before its place
constexpr long longueurfenetre = 650;

} // namespace

bool donneessaines(std::string_view contenu)
{
    // Checks that the file has what liredonnees and the lookups index without further checks.
    const auto lignes = lignesdonnees(contenu, lignesdonneesutiles);
    if (lignes.size() < lignesdonneesutiles)
        return false;
    for (size_t k = 0; k < 3; ++k)
        if (lignes[k].empty() || lignes[k].size() % 3 != 0)
            return false;
    if (lignes[3].empty() || lignes[3].size() > 40 || lignes[4].empty())
        return false;
    for (int n = 1; n <= nombremodeles; ++n) {
        const std::string_view m = lignes[premieremodele - 1 + static_cast<size_t>(n) - 1];
        if (m.size() % 2 != 0)
            return false;
        // Models are (ending code, reading code) pairs. Each ending code must be one that
        // terminaisonmot can return (226–254).
        for (size_t i = 0; i < m.size(); i += 2) {
            const auto fin = static_cast<unsigned char>(m[i]);
            if (fin < 226 || fin > 254)
                return false;
        }
    }
    const std::string_view index = lignes[ligneindex - 1];
    // The index line ends with its line end: a file cut inside it is damaged.
    const size_t finindex = static_cast<size_t>(index.data() - contenu.data()) + index.size();
    // Cells are 6 bytes, and the index line must be followed by a CR inside the file.
    if (index.empty() || index.size() % 6 != 0 || finindex >= contenu.size() || contenu[finindex] != '\r')
        return false;
    for (size_t i = 6; i < index.size(); i += 6)
        if (index.substr(i - 6, 6) > index.substr(i, 6))
            return false; // the search halves it: it must be in order
    return true;
}

bool Lexique::lexiquecoherent() const
{
    const long cellules = tailleindex();
    const long taille = static_cast<long>(lexique_.size());
    // Checks that the windows cover the lexicon. With 100 cells, byte 99 × 292 − 457 = 28451 must
    // lie inside the lexicon, and its size must not exceed 29200 − 457 + 650 = 29393.
    if (cellules < 1 || taille < 1)
        return false;
    // Every cell but the last starts its window inside the lexicon, and the
    // lexicon ends inside the last window.
    if ((cellules - 1) * pascellule - reculfenetre >= taille ||
        taille > cellules * pascellule - reculfenetre + longueurfenetre)
        return false;
    const std::string_view lx = lexique_;
    size_t p = 0;
    // Walks every entry. An entry is a non-empty key of bytes above 14, a class byte 1–14 and a
    // model byte naming a loaded model. Class 14 adds two bytes, each at least 33.
    while (p < lx.size()) {
        size_t q = p;
        while (q < lx.size() && static_cast<unsigned char>(lx[q]) > 14)
            ++q;
        if (q == p || q + 1 >= lx.size())
            return false;
        const auto classe = static_cast<unsigned char>(lx[q]);
        const auto numero = static_cast<unsigned char>(lx[q + 1]);
        if (classe < 1 || numero < 1 || static_cast<size_t>(numero) >= modeles_.size())
            return false;
        p = q + 2;
        if (classe == 14) {
            if (p + 2 > lx.size() || static_cast<unsigned char>(lx[p]) < 33 ||
                static_cast<unsigned char>(lx[p + 1]) < 33)
                return false;
            p += 2;
        }
    }
    return true;
}

void Lexique::lirelexique(std::string contenu)
{
    oublier();
    // The buffer is taken by value and moved in, so the caller's string is not copied again.
    lexique_ = std::move(contenu);
}

void Lexique::liredonnees(std::string_view contenu)
{
    oublier();
    // Cut at each CR; after each line the reading skips two characters.
    std::vector<std::string_view> lignes;
    lignes.reserve(540);
    size_t debut = 0;
    // Splits lines the same way lignesdonnees does, capped at 537 lines. A missing line reads as
    // empty.
    while (debut < contenu.size() && lignes.size() < 537) {
        size_t fin = contenu.find('\r', debut);
        if (fin == std::string_view::npos)
            fin = contenu.size();
        lignes.push_back(contenu.substr(debut, fin - debut));
        debut = fin + 2;
    }
    auto ligne = [&](size_t n) -> std::string_view { return n >= 1 && n <= lignes.size() ? lignes[n - 1] : std::string_view(); };

    digrammes_ = Texte(ligne(1)) + Texte(ligne(2)) + Texte(ligne(3));
    alphabet_ = Texte(ligne(4));
    accents_ = Texte(ligne(5));
    // Text codes are kept at their line numbers, 11–279. Indexes 0–10 and 280 stay empty, so
    // textecodes(k) can be indexed directly with the values textestem and texteterminaison
    // compute.
    textecodes_.assign(281, Texte());
    for (int k = 11; k <= 279; ++k)
        textecodes_[k] = Texte(ligne(static_cast<size_t>(k)));
    modeles_.assign(256, Texte());
    for (int n = 1; n <= 255; ++n)
        modeles_[n] = Texte(ligne(static_cast<size_t>(n + 279)));
    indexlexique_ = Texte(ligne(536));

    // The digram table maps byte pair a,b (at index a × 256 + b) to 54 + k for the k-th triple,
    // whose third byte is ignored. The first occurrence of a pair wins. For example, triple 1
    // gives code 55, and k stops at 201 so codes stay within 255.
    paires_.assign(65536, 0);
    for (int k = 1; 3 * k - 1 <= static_cast<int>(digrammes_.size()) && 54 + k <= 255; ++k) {
        unsigned a = octet(digrammes_, 3 * k - 2), b = octet(digrammes_, 3 * k - 1);
        if (paires_[a * 256 + b] == 0)
            paires_[a * 256 + b] = static_cast<unsigned char>(54 + k);
    }
    // Alphabet letter p gets code 14 + p (15–54). The codes stay apart from the pair codes
    // (55–255), and all of them stay above 14, the largest class byte, so keys never contain a
    // class byte.
    std::fill(std::begin(lettres_), std::end(lettres_), 0);
    for (int p = 1; p <= static_cast<int>(alphabet_.size()) && p <= 40; ++p) {
        unsigned char c = octet(alphabet_, p);
        if (lettres_[c] == 0)
            lettres_[c] = static_cast<unsigned char>(14 + p);
    }
}

void Lexique::liremotscourts(std::string_view contenu)
{
    oublier();
    for (int n = 0; n < 3; ++n) {
        // Each record is padded with blanks to 210 bytes, then prefixed with byte 2. The first
        // word therefore starts at position 2, and the check two bytes before a match falls
        // outside the record.
        Texte enregistrement(210, ' ');
        size_t debut = static_cast<size_t>(n) * 210;
        if (debut < contenu.size()) {
            std::string_view partie = contenu.substr(debut, 210);
            std::copy(partie.begin(), partie.end(), enregistrement.begin());
        }
        motscourts_[n] = Texte(1, '\x02') + enregistrement;
    }
}

void Lexique::lireagesregles(std::string_view premiereligne)
{
    // Uses the same length rule as lireages. The value is taken only if it is exactly nombreregles
    // bytes long.
    agesregles_ = premiereligne.size() == static_cast<size_t>(nombreregles) ? Texte(premiereligne) : Texte(agespardefaut);
}

void Lexique::chargernomspropres(std::string_view masculins, std::string_view feminins)
{
    oublier();
    nomsmasculins_ = minuscules(masculins);
    nomsfeminins_ = minuscules(feminins);
}

// --- Lookups -------------------------------------------------------------

namespace {

// Appends a reading and updates the class and code as the lexicon lookup does.
void ajouterlecturelexique(LecturesMot& mot, int classe, int code)
{
    // The class becomes classeindecise as soon as any earlier reading has another class. The code
    // is always that of the newest reading.
    bool autreclasse = false;
    for (size_t i = 0; i + 1 < mot.lecturesessai.size(); i += 2)
        if (static_cast<unsigned char>(mot.lecturesessai[i]) != classe)
            autreclasse = true;
    mot.lecturesessai += static_cast<char>(classe);
    mot.lecturesessai += static_cast<char>(code);
    mot.classemot = autreclasse ? classeindecise : classe;
    mot.codemot = code;
}

} // namespace

bool Lexique::chercherlecturescourtes(std::string_view motmin, int n, LecturesMot& mot) const
{
    // Only records 1–3 exist. An empty word finds nothing.
    if (n < 1 || n > 3 || motmin.empty())
        return false;
    const std::string_view r = motscourts_[n - 1];
    const long longueur = static_cast<long>(r.size());
    const long l = static_cast<long>(motmin.size());
    bool trouve = false;
    long s = 1;
    while (true) {
        long p = trouver(r, motmin, s);
        // A match must leave room for its class and code bytes before the record's last two bytes.
        if (p == 0 || p + l > longueur - 2)
            break;
        // A match counts as the start of a word only if the byte two before it is a class or code
        // (14 or less). The exceptions are p = 3, or a class-11 entry whose code byte sits there
        // and whose extra byte sits just before the match.
        if (p - 2 >= 1 && octet(r, p - 2) > 14 && !(p - 3 == 0 || octet(r, p - 3) == 11)) {
            s = p + l;
            continue;
        }
        int c = octet(r, p + l);
        // A key byte after the match means it is only the front of a longer word, so the search
        // retries one byte further on.
        if (c > 14) {
            s = p + 1;
            continue;
        }
        int d = octet(r, p + l + 1);
        // A class-11 entry whose code is 104 or less is reclassed: codes 99–104 become class 10,
        // and lower codes become class 4. For example, code 100 gives class 10.
        if (c == 11 && d <= 104)
            c = d > 98 ? 10 : 4;
        const bool premiere = mot.lecturesessai.size() < 2;
        mot.lecturesessai += static_cast<char>(c);
        mot.lecturesessai += static_cast<char>(d);
        if (n == 3 && l == 3 && p < 13)
            mot.imagemot = p == 2 ? 731 : p == 7 ? 649 : 825;
        // The first reading sets both class and code. A later reading of another class makes the
        // word undecided and clears the code. This differs from ajouterlecturelexique, which keeps
        // the last code.
        if (premiere) {
            mot.classemot = c;
            mot.codemot = d;
        } else if (c != mot.classemot) {
            mot.classemot = classeindecise;
            mot.codemot = 0;
        }
        trouve = true;
        // Resumes after this entry's class and code bytes.
        s = p + l + 2;
        if (s >= longueur - 2)
            break;
    }
    return trouve;
}

LecturesMot Lexique::chercherlecturescourtes(std::string_view motmin, int n) const
{
    LecturesMot r;
    chercherlecturescourtes(motmin, n, r);
    return r;
}

Texte Lexique::encoderradical(std::string_view radical) const
{
    Texte cle;
    // With no digram table (donnee.dic not read) the key is empty, and chercherlectureslexique
    // then finds nothing.
    if (paires_.empty())
        return cle;
    const size_t n = radical.size();
    // The stem is read two bytes at a time. A known pair becomes one pair code; otherwise each
    // byte becomes its letter code. If the first byte has no letter code, both bytes are dropped,
    // and an unknown second byte alone is dropped. A lone last byte becomes its letter code if it
    // has one.
    for (size_t i = 0; i < n; i += 2) {
        unsigned char a = static_cast<unsigned char>(radical[i]);
        if (i + 1 < n) {
            unsigned char b = static_cast<unsigned char>(radical[i + 1]);
            if (unsigned char code = paires_[a * 256u + b]) {
                cle += static_cast<char>(code);
                continue;
            }
            if (!lettres_[a])
                continue;
            cle += static_cast<char>(lettres_[a]);
            if (lettres_[b])
                cle += static_cast<char>(lettres_[b]);
        } else if (lettres_[a]) {
            cle += static_cast<char>(lettres_[a]);
        }
    }
    return cle;
}

namespace {

// The binary search of the index: the cell for a folded stem.
int chercherindex(std::string_view index, int taille, std::string_view plie)
{
    if (taille < 1)
        return 0;
    // Cells are 1-based. The loop ends when mid equals lo, after an exact match has set lo to mid
    // or once hi is at most lo + 1. With 4 cells and a stem between cells 2 and 3, mid goes 2 (lo
    // = 2), then 3 (hi = 3), then 2 again, so cell 2 is returned.
    int lo = 1, hi = taille;
    while (true) {
        int mid = (lo + hi) / 2;
        std::string_view cellule = index.substr(static_cast<size_t>(mid - 1) * 6, 6);
        int comparaison = plie.compare(cellule);
        if (comparaison == 0)
            lo = mid;
        if (mid == lo)
            break;
        if (comparaison < 0)
            hi = mid;
        else
            lo = mid;
    }
    return lo;
}

Texte radicalde(std::string_view motmin, const Terminaison& t)
{
    // terminaisonmot never returns a length above the word's size, so this cut cannot underflow.
    Texte radical(motmin.substr(0, motmin.size() - static_cast<size_t>(t.longueur)));
    // Stems shorter than 2 bytes get a '-'. For example, "ont" loses its 3-byte ending and becomes
    // "-".
    if (radical.size() < 2)
        radical += '-';
    return radical;
}

} // namespace

int Lexique::celluleindex(std::string_view motmin) const
{
    if (motmin.empty())
        return 0;
    Texte radical = radicalde(motmin, terminaisonmot(motmin));
    // Finds the same cell as chercherlectureslexique, through the same ending, stem and folding.
    return chercherindex(indexlexique_, tailleindex(), plierindex(radical));
}

std::pair<int, int> Lexique::fenetre(int cellule) const
{
    // For example, cell 1 gives 292 − 457, which is below 1, so the window starts at 1. Cell 10
    // starts at 2463. The length is clipped so that the window ends at the end of the lexicon.
    long debut = std::max(1L, static_cast<long>(cellule) * 292 - 457);
    long taille = static_cast<long>(lexique_.size());
    long longueur = debut > taille ? 0 : std::min(650L, taille - debut + 1);
    return {static_cast<int>(debut), static_cast<int>(longueur)};
}

std::pair<int, int> Lexique::fenetrelarge(int cellule) const
{
    // Same as fenetre but 1650 bytes earlier and up to 3000 bytes long.
    long debut = std::max(1L, static_cast<long>(cellule) * 292 - 1650);
    long taille = static_cast<long>(lexique_.size());
    long longueur = debut > taille ? 0 : std::min(3000L, taille - debut + 1);
    return {static_cast<int>(debut), static_cast<int>(longueur)};
}

bool Lexique::chercherlectureslexique(std::string_view motmin, LecturesMot& mot) const
{
    // Words under 2 bytes are not looked up in the lexicon.
    if (motmin.size() < 2)
        return false;
    const Terminaison t = terminaisonmot(motmin);
    const Texte radical = radicalde(motmin, t);
    const Texte cle = encoderradical(radical);
    if (cle.empty())
        return false;
    const int j = chercherindex(indexlexique_, tailleindex(), plierindex(radical));
    if (j < 1)
        return false;
    const auto [debut, longueur] = fenetre(j);
    if (longueur <= 0)
        return false;
    const std::string_view w = std::string_view(lexique_).substr(static_cast<size_t>(debut - 1), static_cast<size_t>(longueur));
    const long lw = static_cast<long>(w.size());
    const long lk = static_cast<long>(cle.size());
    const char codefin = static_cast<char>(t.code);
    bool trouve = false;
    long s = 1;
    while (true) {
        long p = trouver(w, cle, s);
        if (p == 0)
            break;
        long q = p + lk;
        if (q + 1 > lw)
            break;
        // A key byte after the match means the match is only part of a longer key.
        if (octet(w, q) > 14) {
            s = p + 1;
            continue;
        }
        // An entry starts after its model byte, with its class byte two back. For a class-14
        // entry, its two extra bytes stand there and its class byte is four back. A match near the
        // window start is accepted.
        if (p - 2 >= 1 && octet(w, p - 2) > 14 && !(p - 4 >= 1 && octet(w, p - 4) == 14)) {
            s = p + 1;
            continue;
        }
        const int c = octet(w, q);
        const int m = octet(w, q + 1);
        const long suite = q + 2;
        // Model bytes outside 1–255, or a model table that was never loaded, give an empty model
        // and no reading.
        const std::string_view modele = m >= 1 && m <= 255 && !modeles_.empty() ? std::string_view(modeles_[m]) : std::string_view();
        size_t depart = 0;
        while (depart < modele.size()) {
            // The model is searched for the word's ending code at even 0-based offsets. Each hit
            // adds one reading, and a hit on an odd offset, which is a reading-code byte, ends the
            // scan.
            size_t occ = modele.find(codefin, depart);
            if (occ == std::string_view::npos || occ % 2 == 1)  // 0-based odd = 1-based even
                break;
            int code = occ + 1 < modele.size() ? static_cast<unsigned char>(modele[occ + 1]) : 0;
            int classe = c;
            if (c == 14 && suite <= lw) {
                int b1 = octet(w, suite), b2 = octet(w, suite + 1);
                if (b1 < 33 || b2 < 33)
                    break;
                // The two bytes hold v = (b1 − 33) × 208 + (b2 − 33). For example, b1 = 43 and b2
                // = 53 give v = 2100, which is class 1 with image 100. Classes 12 and above store
                // the image as the verb's.
                int v = (b1 - 33) * 208 + (b2 - 33);
                classe = v / 2000;
                if (classe >= 12)
                    mot.imageverbe = v % 2000;
                else
                    mot.imagemot = v % 2000;
            }
            // Class 10 with codes 93–98 reads as class 4, as in decoderentrees.
            if (classe == 10 && code >= 93 && code <= 98)
                classe = 4;
            ajouterlecturelexique(mot, classe, code);
            mot.modelemot = m;
            trouve = true;
            depart = occ + 2;
        }
        // Resumes just after this entry, skipping the two extra bytes of class 14.
        s = suite + (c == 14 ? 2 : 0);
    }
    return trouve;
}

LecturesMot Lexique::chercherlectureslexique(std::string_view motmin) const
{
    LecturesMot r;
    chercherlectureslexique(motmin, r);
    return r;
}

int Lexique::cherchernompropre(std::string_view mot) const
{
    if (mot.empty())
        return 0;
    // Lowercases the name and appends a blank. Finding it in the masculine list gives 93,
    // otherwise the feminine list gives 94, otherwise 0.
    Texte cle = minuscules(mot) + " ";
    if (nomsmasculins_.find(cle) != Texte::npos)
        return 93;
    if (nomsfeminins_.find(cle) != Texte::npos)
        return 94;
    return 0;
}

// --- Tables and decoding -------------------------------------------------

Texte Lexique::textecodes(int k) const
{
    return k >= 0 && k < static_cast<int>(textecodes_.size()) ? textecodes_[k] : Texte();
}

Texte Lexique::modele(int n) const
{
    return n >= 1 && n < static_cast<int>(modeles_.size()) ? modeles_[n] : Texte();
}

Texte Lexique::motscourts(int n) const
{
    return n >= 1 && n <= 3 ? motscourts_[n - 1] : Texte();
}

Texte Lexique::textestem(int octetstem) const
{
    return textecodes(octetstem - 4);
}

Texte Lexique::texteterminaison(int codefin) const
{
    if (codefin == 254)
        return {};
    return textecodes(codefin + 26);
}

Lexique::Accent Lexique::chercheraccent(unsigned char c) const
{
    Accent a;
    // Accents come in 7-byte records: a byte, then two three-character numbers in which non-digits
    // are skipped. A byte with no record gives a default Accent.
    for (size_t i = 0; i + 7 <= accents_.size(); i += 7) {
        if (static_cast<unsigned char>(accents_[i]) != c)
            continue;
        auto nombre = [&](size_t debut) {
            int v = 0;
            for (size_t k = debut; k < debut + 3; ++k) {
                char d = accents_[k];
                if (d >= '0' && d <= '9')
                    v = v * 10 + (d - '0');
            }
            return v;
        };
        int premier = nombre(i + 1), second = nombre(i + 4);
        a.connu = true;
        // Records starting at 1-based position 92 or later, i.e. from the 14th record on, are
        // capital letters. Their letter is the first number plus 32.
        a.majuscule = i + 1 >= 92;
        if (!a.majuscule && premier > 254) {
            a.separateur = true;
            return a;
        }
        int lettre = a.majuscule ? premier + 32 : premier;
        a.lettre = static_cast<unsigned char>(std::clamp(lettre, 0, 255));
        a.simple = static_cast<unsigned char>(std::clamp(second, 0, 255));
        return a;
    }
    return a;
}

std::vector<EntreeLexique> Lexique::decoderentrees(int debut, int longueur) const
{
    std::vector<EntreeLexique> entrees;
    const std::string_view lx = lexique_;
    const long taille = static_cast<long>(lx.size());
    // fin is inclusive. An entry starting at or before it is decoded whole, even if it runs past
    // the window.
    const long fin = std::min<long>(taille, static_cast<long>(debut) + longueur - 1);
    // Start a little before the window, just after a class byte and its
    // model byte, so that the entries are read in step without walking the
    // whole lexicon.
    long p = 1;
    // If no byte of 14 or less lies between debut − 700 and debut, or debut is at most 700,
    // decoding walks from the start of the lexicon. Entries before debut are still parsed to keep
    // in step, but are not returned.
    if (debut > 700) {
        long q = debut - 700;
        while (q < debut && octet(lx, q) > 14)
            ++q;
        if (q < debut)
            p = q + (octet(lx, q) == 14 ? 4 : 2);
    }
    while (p <= taille && p <= fin) {
        long q = p;
        while (q <= taille && octet(lx, q) > 14)
            ++q;
        if (q + 1 > taille)
            break;
        EntreeLexique e;
        e.position = static_cast<int>(p);
        // The key is stored as its raw code bytes. The readable stem is rebuilt below.
        e.cle = Texte(lx.substr(static_cast<size_t>(p - 1), static_cast<size_t>(q - p)));
        e.classe = octet(lx, q);
        e.modele = octet(lx, q + 1);
        e.classereelle = e.classe;
        long suivant = q + 2;
        if (e.classe == 14) {
            int b1 = octet(lx, suivant), b2 = octet(lx, suivant + 1);
            if (b1 >= 33 && b2 >= 33) {
                int v = (b1 - 33) * 208 + (b2 - 33);
                e.classereelle = v / 2000;
                e.image = v % 2000;
            }
            suivant += 2;
        }
        e.longueur = static_cast<int>(suivant - p);
        if (p >= debut) {
            for (unsigned char b : e.cle)
                e.radical += textestem(b);
            // Drops the '-' that radicalde adds to short stems.
            if (!e.radical.empty() && e.radical.back() == '-')
                e.radical.pop_back();
            const Texte m = modele(e.modele);
            // Each model pair gives one form: stem + ending text, with the pair's reading code.
            for (size_t i = 0; i + 1 < m.size(); i += 2) {
                EntreeLexique::Forme f;
                f.codefin = static_cast<unsigned char>(m[i]);
                f.mot = e.radical + texteterminaison(f.codefin);
                int classe = e.classereelle;
                int code = static_cast<unsigned char>(m[i + 1]);
                if (classe == 10 && code >= 93 && code <= 98)
                    classe = 4;
                f.lecture = {classe, code};
                e.formes.push_back(std::move(f));
            }
            entrees.push_back(std::move(e));
        }
        p = suivant;
    }
    return entrees;
}

std::vector<EntreeLexique> Lexique::decodercellule(int cellule) const
{
    const auto [debut, longueur] = fenetre(cellule);
    return decoderentrees(debut, longueur);
}

namespace {

template <typename M>
void borner(M& m)
{
    // Once a cache holds more than 50000 entries, it is emptied before the next insertion.
    // References returned earlier by these lookups do not survive that emptying.
    if (m.size() > 50000)
        m.clear();
}

} // namespace

const Lexique::Trouvaille& Lexique::lectureslexiquegardees(std::string_view motmin) const
{
    // The cache is reached through memoire_, so a const Lexique can still fill it. Both found and
    // not-found results are stored.
    auto& m = memoire_->lexique;
    if (auto it = m.find(motmin); it != m.end())
        return it->second;
    Trouvaille t;
    t.trouve = chercherlectureslexique(motmin, t.mot);
    borner(m);
    return m.emplace(std::string(motmin), std::move(t)).first->second;
}

const Lexique::Trouvaille& Lexique::lecturescourtesgardees(std::string_view motmin, int n) const
{
    // An out-of-range record number returns one shared, empty result.
    if (n < 1 || n > 3) {
        static const Trouvaille rien;
        return rien;
    }
    auto& m = memoire_->courts[n];
    if (auto it = m.find(motmin); it != m.end())
        return it->second;
    Trouvaille t;
    t.trouve = chercherlecturescourtes(motmin, n, t.mot);
    borner(m);
    return m.emplace(std::string(motmin), std::move(t)).first->second;
}

int Lexique::nompropregarde(std::string_view mot) const
{
    auto& m = memoire_->noms;
    if (auto it = m.find(mot); it != m.end())
        return it->second;
    // The name is wrapped in blanks, and a blank is put before each list, so only whole entries
    // match, including an entry at the start of a list.
    const Texte cherche = " " + minuscules(mot) + " ";
    int r = 0;
    if ((" " + nomspropres(0)).find(cherche) != Texte::npos)
        r = 93;
    else if ((" " + nomspropres(1)).find(cherche) != Texte::npos)
        r = 94;
    borner(m);
    m.emplace(std::string(mot), r);
    return r;
}

} // namespace tavlin
