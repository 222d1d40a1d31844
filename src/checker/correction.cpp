// The checking pass: `correction` reads one sentence from the text lines,
// cuts it into words, looks every word up, marks the unknown words and the
// missing capitals, then drives the rule families word by word and writes a
// mark on every faulty word. Also here: the marking step `revoirlecture`,
// `analysermots`, `chargermot` and `chercherverbe`.
#include "checker/analyse.h"
#include "checker/codes.h"

#include <algorithm>
#include <vector>

namespace tavlin {

namespace {

bool estchiffre(int c) { return c >= '0' && c <= '9'; }

// The number that the leading digits of two characters write (0 when the
// first is no digit).
int valeurchiffres(int c1, int c2)
{
    if (!estchiffre(c1))
        return 0;
    int v = c1 - '0';
    if (estchiffre(c2))
        v = v * 10 + (c2 - '0');
    return v;
}

// Guessed noun code for an unknown word after a determiner or adjective of
// code d (the previous word ends in `fin`).
int codedevine(int d, unsigned char fin)
{
    switch (d) {
    case code::adjms: case code::detms: case code::son: case code::ce: case code::quel: case code::tout:
        return code::ms;
    case code::adjfs: case code::detfs: case code::sa: case code::quelle: case code::toute:
        return code::fs;
    case code::adjmp: case code::il: case code::detmp: case code::quels: case code::tous:
        return code::mp;
    case code::adjfp: case code::detfp: case code::quelles: case code::toutes:
        return code::fp;
    case code::adjsg: case code::detsg: case code::au: case code::leur:
        return code::sg;
    case code::adjpl: case code::detpl: case code::nombre: case code::les: case code::ces: case code::cent:
    case code::vingt: case code::aux: case code::leurs: case code::mes: case code::mille:
        return code::pl;
    case code::la:
        if (fin == 'n')
            return code::ms;
        if (fin == 'a')
            return code::fs;
        return code::sg;
    default: return code::sg;
    }
}

// Reads one sentence into the per-word tables. Kept as an object so that the
// character loop and the end-of-word steps share the state of the word
// being read.
class Lecteur {
public:
    explicit Lecteur(Analyse& a) : a_(a) {}
    // Returns false when the sentence has more than 50 words in interactive
    // checking (numeroregle = regle::phraselongue, nothing marked).
    bool lire();

private:
    Analyse& a_;
    // The word being read.
    Texte brut_;    // as typed
    Texte w_;       // lower case
    Texte simple_;  // plain letters
    int rangapostrophe_ = 0;
    int ranghyphen_ = 0;
    bool majuscule_ = false;
    bool nombre_ = false;
    bool abreviation_ = false;
    int points_ = 0;
    bool finphrase_ = false;
    // Sentence flags as they were when the word started, put back when the
    // word is cut and the rest read again.
    int sauvemajuscule_ = 0, sauveterminee_ = 0, sauveponctuation_ = 0;
    bool nompropre_ = false; // found in the pupil's proper names
    // Marks found while reading, written once the whole sentence is read
    // (a sentence of more than 50 words writes none, and a later word's
    // blanking never cuts a mark in two).
    struct Attente {
        int ligne, colonne;
        Texte marque;
    };
    std::vector<Attente> attente_;

public:
    void ecrireattente()
    {
        for (const Attente& x : attente_)
            if (Texte* m = a_.marques(x.ligne))
                ecriremarque(*m, x.colonne, x.marque);
        attente_.clear();
    }

private:

    int car(int ligne, int colonne) const { return caractere(a_.ligne(ligne), colonne); }
    void commencermot();
    bool motcesure(int i);
    bool cinquanteetunieme();
    void blanchir(int ligne, int colonne, int longueur);
    void ecrire(int ligne, int colonne, const Texte& marque);
    void lirecaracteres();
    bool examinerpoint();
    bool initiale(std::string_view ligne);
    void finmot(int i);
    bool chercher(int i, const Texte& mot);
    void reprendre(int colonne);
    void capitales(int i);
    void genreaprestitre(int i);
    void inconnu(int i);
};

void Lecteur::blanchir(int ligne, int colonne, int longueur)
{
    Texte* m = a_.marques(ligne);
    if (!m)
        return;
    for (int c = colonne; c < colonne + longueur; ++c) {
        if (c >= 1 && c <= static_cast<int>(m->size()))
            (*m)[static_cast<size_t>(c) - 1] = ' ';
    }
}

void Lecteur::ecrire(int ligne, int colonne, const Texte& marque)
{
    if (ligne < 1 || colonne < 1)
        return;
    attente_.push_back({ligne, colonne, marque});
}

void Lecteur::commencermot()
{
    brut_.clear();
    w_.clear();
    simple_.clear();
    rangapostrophe_ = ranghyphen_ = 0;
    majuscule_ = nombre_ = abreviation_ = nompropre_ = false;
    points_ = 0;
    a_.rangdansmot = 1;
    sauvemajuscule_ = a_.majusculeattendue;
    sauveterminee_ = a_.phraseterminee;
    sauveponctuation_ = a_.ponctuationfinale;
}

// The previous word may take a hyphen as a word of its own after it.
bool Lecteur::motcesure(int i)
{
    const Texte& l = a_.lecturesessai(i);
    // A reading of "être" counts as a verb reading too: "est" is also a
    // noun, yet "est-il" is the verb and its pronoun.
    for (size_t k = 0; k + 1 < l.size(); k += 2)
        if (static_cast<unsigned char>(l[k]) == classe::verbe || static_cast<unsigned char>(l[k]) == classe::etre)
            return true;
    int c = a_.classemot(i), d = a_.codemot(i);
    return (c >= classe::pronom && c <= classe::etre) || d == code::lui || d == code::eux || d == code::nombre ||
           d == code::cent || d == code::vingt || (d >= code::demims && d <= code::demifp);
}

bool Lecteur::lire()
{
    Analyse& a = a_;
    for (;;) {
        // ---- A new word.
        ++a.nombremots;
        if (a.nombremots > motsmaximum)
            return cinquanteetunieme();
        int i = a.nombremots;
        commencermot();
        a.lignemot(i) = a.lignelecture;
        a.colonnemot(i) = a.colonnelecture + 1;
        a.debutderniermot = a.colonnelecture;
        a.lecturesessai(i).clear();
        a.lecturesmot(i).clear();
        a.classemot(i) = a.codemot(i) = 0;
        blanchir(a.lignelecture, a.colonnemot(i), 2);

        // The hyphen just read may be a word of its own.
        if (i > 1 && car(a.lignelecture, a.colonnelecture) == '-' && motcesure(i - 1)) {
            a.changermot(i, "-");
            a.classemot(i) = classe::invariable;
            a.codemot(i) = code::traitdunion;
            if (a.colonnemot(i) > 1)
                --a.colonnemot(i);
            continue;
        }

        lirecaracteres();
        finmot(i);
        if (finphrase_)
            return true;
    }
}

// A 51st word begins. Only a word that really holds characters makes the
// sentence too long (a blank before the final "!" does not): in interactive
// checking it ends the pass with rule 83; in a whole-text check the word is
// left empty and reading stops there.
bool Lecteur::cinquanteetunieme()
{
    Analyse& a = a_;
    const int i = a.nombremots;
    const size_t marquesavant = attente_.size();
    for (;;) {
        commencermot();
        a.lignemot(i) = a.lignelecture;
        a.colonnemot(i) = a.colonnelecture + 1;
        a.debutderniermot = a.colonnelecture;
        lirecaracteres();
        if (!brut_.empty()) {
            attente_.resize(marquesavant);
            a.changermot(i, Texte());
            a.classemot(i) = a.codemot(i) = 0;
            a.lecturesmot(i).clear();
            a.lecturesessai(i).clear();
            if (!a.verificationcomplete) {
                a.numeroregle = regle::phraselongue;
                return false;
            }
            return true;
        }
        if (finphrase_) {
            a.nombremots = motsmaximum;
            a.classemot(i) = a.codemot(i) = 0;
            a.lecturesessai(i).clear();
            return true;
        }
    }
}

// Where the next character to read is, after a cut: `colonne` is the last
// column taken by the word kept.
void Lecteur::reprendre(int colonne)
{
    a_.colonnelecture = colonne;
    a_.lignelecture = a_.lignemot(a_.nombremots);
    finphrase_ = false;
    a_.majusculeattendue = sauvemajuscule_;
    a_.phraseterminee = sauveterminee_;
    a_.ponctuationfinale = sauveponctuation_;
}

void Lecteur::lirecaracteres()
{
    Analyse& a = a_;
    const bool premiermot = a.nombremots == 1;
    for (;;) {
        // Past the stretch to check.
        if (!a.verificationcomplete && a.lignelecture == a.lignefin && a.colonnelecture + 1 > a.colonnefin &&
            a.lignelecture >= a.lignefin) {
            finphrase_ = true;
            return;
        }
        std::string_view ligne = a.ligne(a.lignelecture);
        // End of the line: the word ends, reading goes on at the next line.
        if (a.colonnelecture + 1 >= a.longueurligne || a.colonnelecture + 1 > static_cast<int>(ligne.size())) {
            if (a.lignelecture + 1 > a.lignefin || a.lignelecture + 1 > a.nombrelignes()) {
                finphrase_ = true;
                return;
            }
            ++a.lignelecture;
            a.colonnelecture = 0;
            if (a.rangdansmot > 1)
                return;
            // Nothing read yet: the word starts on the new line.
            a.lignemot(a.nombremots) = a.lignelecture;
            a.colonnemot(a.nombremots) = 1;
            a.debutderniermot = 0;
            continue;
        }
        ++a.colonnelecture;
        const int c = caractere(ligne, a.colonnelecture);
        const int suivant = caractere(ligne, a.colonnelecture + 1);
        const bool debut = a.rangdansmot == 1;
        auto sauter = [&] {
            // Nothing read yet: the word starts after this character.
            a.colonnemot(a.nombremots) = a.colonnelecture + 1;
            a.lignemot(a.nombremots) = a.lignelecture;
            a.debutderniermot = a.colonnelecture;
        };
        auto ajouter = [&](int lettre, int plain) __attribute__((always_inline)) {
            brut_ += static_cast<char>(c);
            w_ += static_cast<char>(lettre);
            simple_ += static_cast<char>(plain);
            ++a.rangdansmot;
        };

        if (c == ' ' || c == '#') {
            if (debut) {
                sauter();
                continue;
            }
            if (c == ' ')
                return;
            return; // "#" after letters: a separator
        }
        if (c >= 'a' && c <= 'z') {
            ajouter(c, c);
            continue;
        }
        if (c >= 'A' && c <= 'Z') {
            if (debut) {
                majuscule_ = true;
                if (premiermot)
                    a.majusculeinitiale = 1;
            }
            ajouter(c + 32, c + 32);
            continue;
        }
        if (c == 0x85) {
            // The ellipsis of pasted text ends a sentence after which no
            // capital is needed ("je l'ai... je l'ai vu").
            if (debut && premiermot) {
                // "Alors ?… alors ?…": an ellipsis that opens the sentence
                // takes its capital away too.
                a.majusculeattendue = 0;
                sauter();
                continue;
            }
            a.majusculeattendue = 0;
            a.ponctuationfinale = 1;
            finphrase_ = true;
            return;
        }
        if (c > 122 && c != marqueparagraphe) {
            Accent x = a.dico ? a.dico->accent(static_cast<unsigned char>(c)) : accentwindows1252(static_cast<unsigned char>(c));
            if (x.sorte == Accent::separateur) {
                if (debut) {
                    sauter();
                    continue;
                }
                return;
            }
            if (x.sorte == Accent::majuscule && debut) {
                majuscule_ = true;
                if (premiermot)
                    a.majusculeinitiale = 1;
            }
            ajouter(x.lettre, x.simple ? x.simple : x.lettre);
            continue;
        }
        if (c >= '[' && c <= '`') {
            if (debut) {
                sauter();
                continue;
            }
            return;
        }
        if (c == '\'') {
            if (debut) {
                sauter();
                continue;
            }
            if (rangapostrophe_ == 0) {
                rangapostrophe_ = a.rangdansmot;
                ajouter(c, c);
                continue;
            }
            return;
        }
        if (c == '-') {
            if (premiermot && debut)
                a.majusculeattendue = 0; // before the first word only
            if (debut) {
                sauter();
                continue;
            }
            if (w_ == "t" && rangapostrophe_ == 0) {
                rangapostrophe_ = 2;
                ajouter(c, c);
                continue;
            }
            if (ranghyphen_ == 0)
                ranghyphen_ = a.rangdansmot;
            ajouter(c, c);
            continue;
        }
        if (c == '(' || c == ')' || c == ',') {
            if (premiermot && debut)
                a.majusculeattendue = 0; // before the first word only
            if (debut && premiermot) {
                sauter();
                continue;
            }
            if (c == ',' && nombre_ && estchiffre(suivant)) {
                ajouter(c, c);
                continue;
            }
            if (debut) {
                ajouter(c, c); // a word by itself
                return;
            }
            --a.colonnelecture; // read again as the next word
            return;
        }
        if (estchiffre(c)) {
            if (premiermot && debut)
                a.majusculeattendue = 0; // before the first word only
            if (premiermot && debut) {
                sauter();
                continue;
            }
            if (premiermot) {
                // Digits end the sentence's first word and are dropped.
                return;
            }
            int i = a.nombremots;
            int v;
            if (suivant > '9') {
                v = 0;
                a.codemot(i) = code::detsg;
            } else {
                v = valeurchiffres(c, suivant);
            }
            int code = (v > 1 || a.codemot(i) == code::detpl || a.codemot(i - 1) == code::detpl) ? code::detpl
                                                                                                  : code::detsg;
            nombre_ = true;
            a.classemot(i) = classe::determinant;
            a.codemot(i) = code;
            a.lecturesessai(i) = paire(classe::determinant, code);
            ajouter(c, c);
            continue;
        }
        if (c == ':' || c == ';' || c == '!' || (c == '"' && !premiermot)) {
            a.majusculeattendue = 0;
            a.ponctuationfinale = 1;
            finphrase_ = true;
            return;
        }
        if (c == '.' || c == '?' || c == marqueparagraphe) {
            if (debut && premiermot) {
                sauter();
                continue;
            }
            if (c == '.' && nombre_ && estchiffre(suivant)) {
                ajouter(c, c);
                continue;
            }
            if (c == '.' && !debut && suivant != 0 && suivant != ' ' &&
                (w_.size() == 1 || abreviation_) && examinerpoint())
                continue;
            if (c == '.' && initiale(ligne))
                continue;
            a.phraseterminee = -1;
            a.majusculeattendue = 2;
            a.ponctuationfinale = 1;
            finphrase_ = true;
            return;
        }
        // Any other character.
        if (!debut) {
            if (c == '&')
                ++a.colonnelecture;
            return;
        }
        a.majusculeattendue = 1;
        finphrase_ = true;
        return;
    }
}

// A full stop directly followed by a non-blank character, after a one-letter
// word or inside an abbreviation: true when it belongs to the word.
bool Lecteur::examinerpoint()
{
    Analyse& a = a_;
    if (points_ >= 8)
        return false;
    std::string_view ligne = a.ligne(a.lignelecture);
    const int col = a.colonnelecture;
    int prochain = position(col + 1, ligne, ".");
    bool appartient;
    if (w_.size() == 1 || prochain == 0 || prochain - col < 4) {
        appartient = true;
    } else {
        int k = col + 1;
        while (k < a.longueurligne && caractere(ligne, k) == ' ')
            ++k;
        int x = (k < a.longueurligne) ? caractere(ligne, k) : 0;
        bool fin = (x >= 'A' && x <= 'Z' && w_.size() >= 3) || x == 17 || x == '.' || x == '?' || x == ';' ||
                   x == ':' || x == '!' || x == marqueparagraphe || x == '"' || x == 0;
        appartient = !fin;
    }
    if (!appartient)
        return false;
    ++points_;
    abreviation_ = true;
    brut_ += '.';
    w_ += '.';
    simple_ += '.';
    ++a.rangdansmot;
    return true;
}

// "M. le professeur": a capital letter alone, its full stop, blanks and a
// lower-case letter. The sentence does not end there: the full stop belongs
// to the abbreviation (or initial), as "M." for "Monsieur".
bool Lecteur::initiale(std::string_view ligne)
{
    // A title's abbreviation before a name or another title ("Mr. et Mrs.
    // Weldon", "Mme. Loisel", "M. Gérard") keeps its full stop whatever
    // follows.
    const bool titre = brut_ == "Mr" || brut_ == "Mrs" || brut_ == "Mme" || brut_ == "Mmes" || brut_ == "Mlle" ||
                       brut_ == "Mlles" || brut_ == "Dr" || brut_ == "Mgr" || brut_ == "MM" || brut_ == "M";
    if ((brut_.size() != 1 && !titre) || !majuscule_)
        return false;
    int k = a_.colonnelecture + 1;
    if (caractere(ligne, k) != ' ')
        return false;
    while (caractere(ligne, k) == ' ')
        ++k;
    int x = caractere(ligne, k);
    const bool lettre = (x >= 'a' && x <= 'z') || (x >= 'A' && x <= 'Z') || (x > 127 && estlettre(static_cast<unsigned char>(x)));
    // A lone capital before a word with a capital is an initial too ("J.
    // Verne", "N. S. Jésus-Christ").
    const bool initialeseule = brut_.size() == 1 && brut_ != "A" && brut_ != "Y" && brut_ != "O";
    if (!(titre || initialeseule
              ? lettre
              : ((x >= 'a' && x <= 'z') ||
                 (x > 127 && estlettre(static_cast<unsigned char>(x)) && minuscule(static_cast<unsigned char>(x)) == x))))
        return false;
    brut_ += '.';
    w_ += '.';
    simple_ += '.';
    ++a_.rangdansmot;
    abreviation_ = true;
    return true;
}

bool Lecteur::chercher(int i, const Texte& mot)
{
    if (!a_.dico)
        return false;
    blanchir(a_.lignemot(i), a_.colonnemot(i), static_cast<int>(brut_.size()));
    Recherche r;
    int n = static_cast<int>(mot.size());
    if (n >= 1 && n <= 3)
        r = a_.dico->chercherlecturescourtes(mot, n);
    if (!r.trouve && n >= 2)
        r = a_.dico->chercherlectureslexique(mot);
    if (!r.trouve)
        return false;
    a_.lecturesessai(i) = r.lectures;
    a_.lecturesmot(i) = r.lectures;
    a_.classemot(i) = r.classe;
    a_.codemot(i) = r.code;
    a_.modelemot(i) = r.modele;
    a_.imagemot(i) = r.image;
    a_.imageverbe(i) = r.imageverbe;
    return true;
}

void Lecteur::finmot(int i)
{
    Analyse& a = a_;
    // Full stops at the end of the word are removed.
    while (!w_.empty() && w_.back() == '.') {
        w_.pop_back();
        brut_.pop_back();
        simple_.pop_back();
    }
    if (w_.empty()) {
        a.classemot(i) = a.codemot(i) = 0;
        a.lecturesessai(i).clear();
        --a.nombremots;
        return;
    }
    if (nombre_) {
        // A number: classe::determinant, already coded; no lookup, no spelling mark.
        a.lecturesmot(i) = a.lecturesessai(i);
        a.changermot(i, brut_);
        capitales(i);
        return;
    }

    bool trouve = false;
    bool decide = false;   // the lookup below is done
    bool elide = false;
    int hyphenautre = 0;   // a hyphen other than the joining one
    if (ranghyphen_ > 0 && !(rangapostrophe_ == 2 && ranghyphen_ == 2))
        hyphenautre = ranghyphen_;

    auto elision = [&]() {
        // The word is cut after its apostrophe (or the hyphen of a lone "t").
        if (rangapostrophe_ == 2) {
            if (a.dico) {
                blanchir(a.lignemot(i), a.colonnemot(i), static_cast<int>(brut_.size()));
                Recherche r = a.dico->chercherlecturescourtes(w_, 1);
                if (r.trouve) {
                    a.lecturesessai(i) = a.lecturesmot(i) = r.lectures;
                    a.classemot(i) = r.classe;
                    a.codemot(i) = r.code;
                    a.imagemot(i) = r.image;
                    trouve = decide = true;
                    return;
                }
            }
        }
        if (gauche(w_, 3) == "que" || gauche(w_, 3) == "auj")
            return;
        const int r = rangapostrophe_;
        Texte premier = gauche(w_, r);
        reprendre(a.colonnemot(i) + r - 1);
        brut_ = gauche(brut_, r);
        w_ = premier;
        simple_ = gauche(simple_, r);
        elide = true;
        Texte cle = premier == "l'" ? premier : gauche(premier, r - 1) + "e";
        trouve = chercher(i, cle);
        decide = true;
    };

    // Elision.
    if ((rangapostrophe_ > 0) && hyphenautre == 0) {
        elision();
    } else if (hyphenautre > 0) {
        // A hyphen joining a word of motstrait to the word before.
        Texte apres = milieu(w_, hyphenautre + 1) + " ";
        if (Analyse::motstrait.find(apres) != std::string_view::npos) {
            reprendre(a.colonnemot(i) + hyphenautre - 1);
            w_ = gauche(w_, hyphenautre - 1);
            brut_ = gauche(brut_, hyphenautre - 1);
            simple_ = gauche(simple_, hyphenautre - 1);
            hyphenautre = 0;
            if (rangapostrophe_ > 0 && rangapostrophe_ < static_cast<int>(w_.size()) + 1)
                elision();
            else
                rangapostrophe_ = 0;
        }
    }

    bool nu = false;
    // A word not found whole is cut before its first hyphen and its first
    // part classed again (elision included: "qu'est-ce", "c'est-à-dire").
    for (int tour = 0; tour < 2 && !decide; ++tour) {
        const int n = static_cast<int>(w_.size());
        // A bare ending alone is no word.
        nu = n < 5 && Analyse::terminaisonseule(simple_);
        if (nu) {
            trouve = false;
        } else if (n == 1) {
            // One character.
            unsigned char c = static_cast<unsigned char>(w_[0]);
            int suivant = caractere(a.ligne(a.lignemot(i)), a.colonnemot(i) + 1);
            if (c == ',' || c == 0xE0 || (c == 'a' && suivant != ')')) {
                if (a.dico) {
                    blanchir(a.lignemot(i), a.colonnemot(i), 1);
                    // Record 2 of the short words holds "a", "à" and "," followed by byte 200.
                    Recherche r = a.dico->chercherlecturescourtes(w_ + static_cast<char>(200), 2);
                    if (r.trouve) {
                        a.lecturesessai(i) = a.lecturesmot(i) = r.lectures;
                        a.classemot(i) = r.classe;
                        a.codemot(i) = r.code;
                        trouve = true;
                    }
                }
            } else {
                // A letter standing alone.
                a.classemot(i) = classe::invariable;
                a.codemot(i) = code::invariable;
                a.lecturesessai(i) = a.lecturesmot(i) = paire(classe::invariable, code::invariable);
                a.changermot(i, brut_);
                // An initial ("M.", "J. Verne", a name kept back as "le
                // docteur V…") is no unknown letter.
                const bool initiale = majuscule_ && (abreviation_ || suivant == '.' || suivant == 0x85);
                // "8 h 30", "3 m", "5 g": a unit's symbol after a number
                // written in digits.
                const bool unite = i > 1 && (c == 'h' || c == 'm' || c == 'g' || c == 'l' || c == 's' || c == 't') &&
                                   estchiffre(caractere(a.motsligne(i - 1), 1));
                // "ô" is a word too: the interjection of address ("Ô mon
                // Dieu !"), frequent in written prose.
                if (c > 'a' && c != 'y' && c != 0xF4 && !initiale && !unite)
                    inconnu(i);
                return;
            }
        } else {
            // The dictionaries.
            trouve = chercher(i, w_);
            if (!trouve && ranghyphen_ > 1 && hyphenautre > 0) {
                // Not found whole: the part before the first hyphen.
                reprendre(a.colonnemot(i) + hyphenautre - 1);
                w_ = gauche(w_, hyphenautre - 1);
                brut_ = gauche(brut_, hyphenautre - 1);
                simple_ = gauche(simple_, hyphenautre - 1);
                hyphenautre = 0;
                if (rangapostrophe_ > 0 && rangapostrophe_ <= static_cast<int>(w_.size()))
                    elision();
                else
                    rangapostrophe_ = 0;
                continue;
            }
        }
        break;
    }
    {
        // The pupil's proper names.
        if (!trouve && !nu && a.dico) {
            int code = a.dico->cherchernompropre(w_);
            if (code != 0) {
                // A first name stays a name after a noun too ("grand frère
                // Félix", "dit un jour Sophie"): it needs its capital and
                // agrees with no noun. Read there as an adjective, as
                // first planned, it took rule 88 for its capital and rule
                // 26 for its gender: a literary tuning text of 8,700 words
                // had 9 such marks (7.89 -> 6.98 rule marks per 1,000),
                // the pupils' corpora none.
                a.classemot(i) = classe::nompropre;
                a.codemot(i) = code;
                a.lecturesessai(i) = a.lecturesmot(i) = paire(a.classemot(i), a.codemot(i));
                trouve = true;
                nompropre_ = true;
            }
        }
    }

    // An elided word keeps its apostrophe and is held in lower case.
    a.changermot(i, elide ? w_ : brut_);
    if (!trouve) {
        inconnu(i);
        genreaprestitre(i);
        return;
    }
    capitales(i);
    genreaprestitre(i);
}

// "Mme Gérard est venue", "M. Violette, plus nerveux": a word with a
// capital after a title of address is a name and takes the title's gender,
// whatever the lexicon gives the word.
void Lecteur::genreaprestitre(int i)
{
    Analyse& a = a_;
    if (i < 2 || !majuscule_)
        return;
    const Texte& t = a.motmin(i - 1);
    int genre = 0;
    if (t == "mme" || t == "mlle" || t == "madame" || t == "mademoiselle")
        genre = code::fs;
    else if (t == "m" || t == "monsieur")
        genre = code::ms;
    if (!genre || (a.classemot(i) == classe::nompropre && a.codemot(i) == genre))
        return;
    a.classemot(i) = classe::nompropre;
    a.codemot(i) = genre;
    a.lecturesessai(i) = a.lecturesmot(i) = paire(classe::nompropre, genre);
}

// The capitals of a found word.
void Lecteur::capitales(int i)
{
    Analyse& a = a_;
    int regle = 0;
    if (i == 1 && a.majusculeattendue == 1 && !majuscule_) {
        regle = regle::majusculephrase;
        a.majusculeattendue = 0;
    } else {
        if (a.majusculeattendue == 2)
            a.majusculeattendue = 1;
        // A proper noun: classe::nompropre, the pupil's names among them.
        if (a.classemot(i) == classe::nompropre || nompropre_) {
            int code = a.codemot(i);
            if (!estgenrenombreadjectif(code)) {
                if (!majuscule_)
                    regle = regle::nompropre;
            } else {
                bool avecdeterminant = (i == 1);
                const Texte& l = a.lecturesessai(i - 1);
                for (size_t k = 0; k + 1 < l.size(); k += 2) {
                    unsigned char cl = static_cast<unsigned char>(l[k]);
                    if (cl == classe::determinant || cl == classe::adjectif)
                        avecdeterminant = true;
                }
                if (!avecdeterminant) {
                    if (majuscule_)
                        regle = regle::adjectifmajuscule;
                } else if (majuscule_) {
                    a.classemot(i) = classe::adjectif;
                    Texte& e = a.lecturesessai(i);
                    for (size_t k = 0; k + 1 < e.size(); k += 2)
                        if (static_cast<unsigned char>(e[k]) == classe::nompropre)
                            e[k] = classe::adjectif;
                } else {
                    regle = regle::nompeuple;
                }
            }
        }
    }
    if (regle != 0) {
        a.numeroregle = regle;
        ecrire(a.lignemot(i), a.colonnemot(i), marqueregle(static_cast<int>(a.motsligne(i).size()), regle));
        a.numeroregle = 0;
    }
}

// A word that no dictionary knows: the spelling mark and a guessed reading.
void Lecteur::inconnu(int i)
{
    Analyse& a = a_;
    a.changermot(i, brut_);
    ecrire(a.lignemot(i), a.colonnemot(i), marqueorthographe(static_cast<int>(brut_.size())));
    if (w_.size() < 2) {
        if (a.lecturesessai(i).empty()) {
            a.classemot(i) = 0;
            a.codemot(i) = 0;
        }
        return;
    }
    int classe = classe::invariable, code = 0;
    if (majuscule_) {
        classe = classe::nompropre;
        code = code::sg;
    } else {
        int cp = a.classemot(i - 1);
        int d = a.codemot(i - 1);
        bool apresdeterminant = cp == classe::determinant || cp == classe::adjectif;
        if (cp == classe::indecise) {
            // Its first reading of classe::determinant, else of classe::adjectif.
            const Texte& l = a.lecturesessai(i - 1);
            int trouve2 = -1, trouve10 = -1;
            for (size_t k = 0; k + 1 < l.size(); k += 2) {
                int cl = static_cast<unsigned char>(l[k]);
                if (cl == classe::determinant && trouve2 < 0)
                    trouve2 = static_cast<unsigned char>(l[k + 1]);
                if (cl == classe::adjectif && trouve10 < 0)
                    trouve10 = static_cast<unsigned char>(l[k + 1]);
            }
            if (trouve2 >= 0) {
                apresdeterminant = true;
                d = trouve2;
            } else if (trouve10 >= 0) {
                apresdeterminant = true;
                d = trouve10;
            }
        }
        if (apresdeterminant) {
            classe = classe::nom;
            const Texte& avant = a.motsligne(i - 1);
            unsigned char fin = avant.empty() ? 0 : minuscule(static_cast<unsigned char>(avant.back()));
            code = codedevine(d, fin);
        }
    }
    a.classemot(i) = classe;
    a.codemot(i) = code;
    a.lecturesessai(i) = a.lecturesmot(i) = paire(classe, code);
}

// ---- The rule phase ----------------------------------------------------------

void marqueimagecourante(Analyse& a, int derniermarque)
{
    int i = a.motcourant;
    if (i < 1 || i > a.nombremots || i == derniermarque)
        return;
    // The picture of the reading the word was settled on: a word read as a
    // verb never shows the drawing of its noun ("il lit" is no bed).
    const int image = a.classemot(i) < classe::verbe ? a.imagemot(i) : a.imageverbe(i);
    if (image <= 0 || image > 1999)
        return;
    Texte* m = a.marques(a.lignemot(i));
    int col = a.colonnemot(i);
    if (!m || col < 1 || col >= static_cast<int>(m->size()))
        return;
    int premier = caractere(*m, col);
    if (premier >= 35 && premier <= 119)
        return; // never over a spelling or rule mark
    ecriremarque(*m, col, marqueimage(image));
}

void phasedesregles(Analyse& a)
{
    a.motcourant = 0;
    a.remettrephrase();
    a.lectureessai = 0;
    a.premiermotarevoir = 1;
    a.derniermotarevoir = a.nombremots;
    a.remplirfin();
    departager(a);

    int derniermarque = -1;
    int etape = 1;
    // A bound on the steps of one sentence, so that no combination of rule
    // outcomes can loop for ever.
    long reste = 400L * (a.nombremots + 2);
    int appelsspeciaux = 0;
    while (reste-- > 0) {
        switch (etape) {
        case 1:
            if (a.relecturesuivants) {
                a.premiermotarevoir = a.motcourant + 1;
                a.derniermotarevoir = a.motcourant + 4;
                analysermots(a);
            }
            a.reprise = 0;
            etape = 2;
            break;
        case 2:
            marqueimagecourante(a, derniermarque);
            etape = 3;
            break;
        case 3:
            examinermot(a);
            switch (a.reprise) {
            case 1: etape = 1; break;
            case 2: etape = 5; break;
            case 3: etape = 6; break;
            case 4: a.reprise = 8; etape = 4; break;
            case 5: a.numeroregle = 0; return;
            default: a.reprise = 0; etape = 4; break;
            }
            appelsspeciaux = 0;
            break;
        case 4:
            examinerspecial(a);
            switch (a.reprise) {
            case 1: case 7: case 8: etape = 2; break;
            case 2: etape = 5; break;
            case 3: etape = 6; break;
            case 4: case 5: case 6: etape = 1; break;
            default:
                a.reprise = 8;
                if (++appelsspeciaux > 8)
                    etape = 1; // a special word that never decides is accepted
                break;
            }
            break;
        case 5:
            if (a.lectureessai != 0) {
                a.reprise = 6;
                etape = 2;
            } else {
                etape = 6;
            }
            break;
        case 6: {
            a.reprise = 0;
            a.etatdemande = 0;
            const int i = a.motcourant;
            int ligne = 0, colonne = 0, longueur = 0;
            Texte mot;
            try {
                ligne = a.lignemot(i);
                colonne = a.colonnemot(i);
                mot = a.motsligne(i);
                longueur = static_cast<int>(mot.size());
            } catch (const HorsTable&) {
            }
            revoirlecture(a);
            if (a.motcourant < i) {
                etape = 1;
                break;
            }
            if (a.numeroregle != 0 && !mot.empty() && mot != " " && ligne > 0) {
                Texte* m = a.marques(ligne);
                bool ecrire = m != nullptr;
                if (ecrire) {
                    int premier = caractere(*m, colonne);
                    if (premier >= 35 && premier <= 119)
                        ecrire = false;
                    if (minuscules(mot) == "t")
                        ecrire = false;
                    try {
                        if (ecrire && i > 1 && a.lignemot(i - 1) == ligne && a.colonnemot(i - 1) >= colonne - 2 &&
                            colonne >= 3) {
                            int avant = caractere(*m, colonne - 1);
                            if (avant >= 34 && avant != 169)
                                ecrire = false;
                        }
                    } catch (const HorsTable&) {
                    }
                }
                if (ecrire) {
                    ecriremarque(*m, colonne, marqueregle(longueur, a.numeroregle));
                    derniermarque = i;
                    a.lignederniereregle = ligne;
                    a.colonnederniereregle = colonne;
                    a.motderniereregle = i;
                }
            }
            if (a.etatdemande != 0) {
                a.reprise = a.etatdemande;
                etape = 2;
            } else {
                etape = 1;
            }
            break;
        }
        default:
            return;
        }
    }
    a.numeroregle = 0;
}

} // namespace

bool lirephrase(Analyse& a)
{
    try {
        // After ":" or ";" the sentence needs no capital.
        int avant = 0;
        bool points = false; // "..." written as three full stops
        if (a.colonnelecture == 0 && a.lignedebut > 1) {
            std::string_view l = a.ligne(a.lignedebut - 1);
            for (int k = static_cast<int>(l.size()); k >= 1; --k)
                if (caractere(l, k) != ' ') {
                    avant = caractere(l, k);
                    points = avant == '.' && k >= 2 && caractere(l, k - 1) == '.';
                    break;
                }
        } else {
            const std::string_view l = a.ligne(a.lignedebut);
            avant = caractere(l, a.colonnelecture);
            points = avant == '.' && caractere(l, a.colonnelecture + 1) == '.';
        }
        // After ":" or ";" the sentence needs no capital; nor after "!",
        // as when the sentence is read on ("Ah ! si nous avions...").
        // After "?" neither: edited prose goes on in lower case after a
        // question inside its sentence ("Qui ? Moi ? moi, sans doute ?",
        // "Le poison ? mais il me verrait"). This departs from marking such
        // a word (rule 73): bench/horla.txt 3.25 -> 2.51 rule marks per
        // 1,000 words (73×7 -> none); the pupils' corpora keep every
        // error they caught (accords 130/132, homophones 79/82), as a
        // pupil's missing capital opens the text or follows a full stop.
        // Nor after an ellipsis, "…" or "..." ("Il hésita... puis il
        // partit").
        if (avant == ':' || avant == ';' || avant == '!' || avant == '?' || avant == 0x85 || points)
            a.majusculeattendue = 0;
        a.relecturesuivants = 0;
        a.lignelecture = a.lignedebut;
        a.numeroregle = 0;
        a.viderphrase();
        a.phraseterminee = 0;
        a.dernierrelu = 0;
        a.majusculeinitiale = 0;
        a.nombremots = 0;
        a.ponctuationfinale = 0;

        Lecteur lecteur(a);
        if (!lecteur.lire())
            return false; // rule 83: more than 50 words, nothing marked
        lecteur.ecrireattente();
        return true;
    } catch (const HorsTable&) {
        a.numeroregle = 0;
        return a.nombremots >= 0 && a.nombremots < taillemots - 6;
    }
}

void correction(Analyse& a)
{
    if (!lirephrase(a) || a.nombremots < 1)
        return;
    try {
        phasedesregles(a);
    } catch (const HorsTable&) {
        a.numeroregle = 0;
    }
}

// ---- Context, verbs ahead, settling ------------------------------------------

void chargermot(Analyse& a)
{
    try {
        const int i = a.motcourant;
        int classe = a.classemot(i), code = a.codemot(i);
        int classep = a.classemot(i - 1), codep = a.codemot(i - 1);
        int classes = a.classemot(i + 1), codes = a.codemot(i + 1);
        // (motsligne stops a look outside the tables.)
        a.motsligne(i);
        a.motsligne(i - 1);
        a.motsligne(i + 1);
        const Texte& m = a.motmin(i);
        a.classecourante = classe;
        a.codecourant = code;
        a.classeprecedente = classep;
        a.codeprecedent = codep;
        a.classesuivante = classes;
        a.codesuivant = codes;
        a.premierelettre = m.empty() ? 0 : static_cast<unsigned char>(m.front());
        a.dernierelettre = m.empty() ? 0 : static_cast<unsigned char>(m.back());
    } catch (const HorsTable&) {
        // The context stays as it was.
    }
}

void chercherverbe(Analyse& a)
{
    try {
        int vus = 0;
        for (int i = a.motcourant + 1; i <= a.nombremots; ++i) {
            int d = a.codemot(i);
            bool verbe = estconjugue(d) || d == code::a || d == code::ont || d == code::sont ||
                         (d >= code::elideai && d <= code::cest && d != code::non && d != code::ces);
            // "que les pipes brûlaient": a word right after an article is
            // its noun, unless a subject or "ne" stands before that word
            // ("que je les porte").
            if (verbe && i >= 2 && (a.classemot(i - 1) == classe::determinant || estobjet(a.codemot(i - 1))) &&
                (i < 3 || (a.classemot(i - 2) != classe::pronom && a.codemot(i - 2) != code::ne)))
                verbe = false;
            if (verbe && ++vus == 2) {
                a.verbesuivant = i;
                return;
            }
        }
    } catch (const HorsTable&) {
    }
}

void analysermots(Analyse& a)
{
    try {
        if (a.derniermotarevoir > a.nombremots)
            a.derniermotarevoir = a.nombremots;
        for (int i = std::max(a.premiermotarevoir, 0); i <= a.derniermotarevoir; ++i) {
            Texte& l = a.lecturesmot(i);
            if (l.size() < 2)
                continue;
            if (l.size() % 2 == 1)
                l.pop_back();
            a.lecturesessai(i) = l;
            int classe = static_cast<unsigned char>(l[0]);
            bool meme = true;
            for (size_t k = 0; k + 1 < l.size(); k += 2)
                if (static_cast<unsigned char>(l[k]) != classe)
                    meme = false;
            if (meme) {
                a.classemot(i) = classe;
                a.codemot(i) = static_cast<unsigned char>(l[l.size() - 1]);
            } else {
                a.classemot(i) = classe::indecise;
                a.codemot(i) = 0;
            }
        }
    } catch (const HorsTable&) {
    }
    departager(a);
}

// ---- The marking step ----------------------------------------------------------

void revoirlecture(Analyse& a)
{
    const int repriseentree = a.reprise;
    a.etatdemande = 0;
    a.reprise = 0;
    if (repriseentree == 1)
        return;
    try {
        const int i = a.motcourant;
        if (i < 1)
            return;
        Texte mot = a.motsligne(i);
        if (mot.empty()) {
            a.classemot(i) = classe::invariable;
            a.codemot(i) = 0;
            return;
        }
        if (minuscules(mot) == "t" && a.numeroregle != regle::tjointinutile)
            return;

        // Narrowing: a noun or adjective that may be a verb is read as the
        // verb, a verb that may be a noun or adjective as that.
        const Texte lectures = a.lecturesmot(i);
        const int classe = a.classemot(i);
        // A participle that the participle rules mark after its auxiliary
        // stays the participle ("Ma sœur est tombé." is not the noun "le
        // tombé", "La voiture est passé." not "le passé").
        const bool participeauxiliaire =
            a.classemot(i) >= classe::verbe && estparticipe(a.codemot(i)) &&
            (a.numeroregle == regle::participeetre || a.numeroregle == regle::participeavoir ||
             a.numeroregle == regle::participese || a.numeroregle == regle::participepronominal);
        bool passer = a.numeroregle == regle::unseulsujet || i == a.dernierrelu || lectures.size() < 4 ||
                      participeauxiliaire;
        if (!passer && classe == classe::nom &&
            (a.classemot(i - 1) == classe::determinant || estadjectival(a.classemot(i + 1))))
            passer = true;
        if (!passer && classe == classe::adjectif &&
            (a.classemot(i - 1) > classe::pronom ||
             (a.classemot(i - 1) == classe::invariable && a.codemot(i - 1) != code::ne)))
            passer = true;
        if (!passer && (classe == classe::nom || classe == classe::adjectif || classe == classe::verbe)) {
            Texte gardees;
            const Texte& essai = a.lecturesessai(i);
            bool participeprobable = !essai.empty() && static_cast<unsigned char>(essai.back()) == repere::participe;
            bool avecaccordadjectif = false;
            for (size_t k = 0; k + 1 < lectures.size(); k += 2) {
                int cl = static_cast<unsigned char>(lectures[k]);
                int cd = static_cast<unsigned char>(lectures[k + 1]);
                if (cl > classe::pronom && estparticipe(cd) && !participeprobable &&
                    a.numeroregle != regle::participeavoir && a.numeroregle != regle::participeetre &&
                    a.numeroregle != regle::participese) {
                    a.numeroregle = regle::accordadjectif;
                    avecaccordadjectif = true;
                }
                bool garder = (classe == classe::verbe) ? (cl == classe::nom || cl == classe::adjectif) : estverbe(cl);
                if (garder)
                    gardees += lectures.substr(k, 2);
            }
            if (!gardees.empty()) {
                int cl = static_cast<unsigned char>(gardees[gardees.size() - 2]);
                int cd = static_cast<unsigned char>(gardees[gardees.size() - 1]);
                int avant = a.classemot(i - 1);
                bool refuse =
                    avecaccordadjectif && (classe == classe::adjectif || (cl == classe::verbe && estnominal(avant)));
                if (!refuse) {
                    a.classemot(i) = cl;
                    a.codemot(i) = cd;
                    a.classecourante = cl;
                    a.codecourant = cd;
                    a.dernierrelu = i;
                    a.classerelue = cl;
                    a.lecturesmot(i) = gardees;
                    a.lecturesessai(i) = gardees;
                    a.motcourant = std::max(0, i - 2);
                    a.premiermotarevoir = a.motcourant + 1;
                    a.derniermotarevoir = a.motcourant + 4;
                    analysermots(a);
                    return;
                }
            }
        }

        // No narrowing: settle what the report says about the word.
        if (a.numeroregle == regle::siconditionnel) {
            a.etatdemande = 9;
            return;
        }
        a.relecturesuivants = 1;
        const int code = a.codecourant;
        if (code == code::les || code == code::la)
            return;
        const Texte& essai = a.lecturesessai(i);
        if (code == code::adjpl && essai.size() >= 2) {
            a.classemot(i) = static_cast<unsigned char>(essai[0]);
            a.codemot(i) = static_cast<unsigned char>(essai[essai.size() % 2 ? essai.size() - 2 : essai.size() - 1]);
        }
        if (a.numeroregle == regle::unseulsujet) {
            if (a.typedoublesujet == 1)
                a.etatdemande = 2;
            else if (a.typedoublesujet == 4)
                a.etatdemande = 3;
            else if (a.typedoublesujet == 3)
                a.etatdemande = 4;
        }
        auto dans = [&](int b, int h) { return code >= b && code <= h; };
        if (dans(code::elideai, code::elideont) || code == code::cest || code == code::ete || code == code::peu ||
            dans(code::a, code::sont) || code == code::nont || code == code::seelide || code == code::ce ||
            dans(code::au, code::leur))
            return;
        if (dans(code::invariable, code::tu) || dans(code::demims, code::demifp) || dans(code::tout, code::toutes)) {
            a.classemot(i) = classe::invariable;
            return;
        }
        if (code == code::sest) {
            a.codemot(i) = code::se;
            a.changermot(i, "s'");
            return;
        }
        if (code > code::conjuguefin) {
            a.premiermotarevoir = i + 1;
            a.derniermotarevoir = i + 4;
            analysermots(a);
            return;
        }
        // A conjugated verb: its person gives the subject for the summary.
        a.sujettrouve = indicepersonne(code) / 3 + code::sg;
        a.etatdemande = 5;
    } catch (const HorsTable&) {
        // A look outside the word tables ends the marking here.
    }
}

} // namespace tavlin
