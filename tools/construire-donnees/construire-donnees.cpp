// The data builder: from the exported French lexicon (see
// exporter-lexique.py) and the hand-written sources of data/sources/, writes
// the checker's data files mots.dic, donnee.dic, dic.dic, niveaux.ecr,
// messages.ecr, règles.txt and propre.ecr. The same inputs always give the
// same bytes: every container is ordered, nothing depends on time or place.
//
//   construire-donnees --lexique LEXIQUE.tsv --sources DIR --sortie DIR
//                      [--verifier] [--rapport FICHIER]
//
// --verifier loads the written files with the program's own lookups and
// checks every form meant to be held: each gives exactly its readings.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "checker/lexique.h"
#include "lecturesetiquettes.h"
#include "commun/texte.h"

namespace fs = std::filesystem;
using namespace tavlin;
using namespace tavlin::construction;

namespace {

// ---------------------------------------------------------------- helpers

std::string lire(const fs::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

bool ecrire(const fs::path& chemin, const std::string& contenu)
{
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
    return static_cast<bool>(f);
}

std::vector<std::string> lignesde(const std::string& texte)
{
    std::vector<std::string> lignes;
    std::string courant;
    for (char c : texte) {
        if (c == '\n') {
            if (!courant.empty() && courant.back() == '\r')
                courant.pop_back();
            lignes.push_back(courant);
            courant.clear();
        } else {
            courant += c;
        }
    }
    if (!courant.empty())
        lignes.push_back(courant);
    return lignes;
}

std::vector<std::string> champs(const std::string& ligne, char sep = '\t')
{
    std::vector<std::string> r;
    std::string courant;
    for (char c : ligne) {
        if (c == sep) {
            r.push_back(courant);
            courant.clear();
        } else {
            courant += c;
        }
    }
    r.push_back(courant);
    return r;
}

std::string utf8(const std::string& w1252) { return versutf8(w1252); }

// UTF-8 to Windows-1252; false when a character cannot be held.
bool en1252(const std::string& s, std::string& sortie)
{
    int pertes = 0;
    sortie = normaliserentree(s, '?', &pertes);
    return pertes == 0;
}

// ------------------------------------------------------------- the letters

// The letters a held word may contain. Alphabet (40 letters, one byte each in
// a stem): a-z, "-", "'", and à â ç è é ê ë î ï ô û œ. The letter ù (only in
// "où", a short word) is only written inside letter pairs of the pair table. Other letters (ä ö ü ÿ æ ñ)
// are not read as letters by the checking pass (the accent table does not
// hold them), so words with them are left out.
const std::string alphabetlettres = std::string("abcdefghijklmnopqrstuvwxyz-'") +
                                    "\xE0\xE2\xE7\xE8\xE9\xEA\xEB\xEE\xEF\xF4\xFB\x9C";
const std::string lettrespaires = "\xF9";  // ù

bool lettreadmise(unsigned char c)
{
    return alphabetlettres.find(static_cast<char>(c)) != std::string::npos ||
           lettrespaires.find(static_cast<char>(c)) != std::string::npos;
}

// The accent cells of donnee.dic line 5: 13 lower-case letters, then their
// capitals. Lower case: letter code, plain letter code. Capitals: lower-case
// code minus 32, plain letter code.
std::string tableaccents()
{
    const unsigned char minuscules[13] = {0xE0, 0xE2, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEE, 0xEF, 0xF4, 0xF9, 0xFB, 0x9C};
    const unsigned char majuscules[13] = {0xC0, 0xC2, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCE, 0xCF, 0xD4, 0xD9, 0xDB, 0x8C};
    const char simples[13] = {'a', 'a', 'c', 'e', 'e', 'e', 'e', 'i', 'i', 'o', 'u', 'u', 'o'};
    std::string r;
    char cellule[16];
    for (int i = 0; i < 13; ++i) {
        std::snprintf(cellule, sizeof cellule, "%c%03d%03d", minuscules[i], minuscules[i], simples[i]);
        r += cellule;
    }
    for (int i = 0; i < 13; ++i) {
        std::snprintf(cellule, sizeof cellule, "%c%03d%03d", majuscules[i], minuscules[i] - 32, simples[i] - 32);
        r += cellule;
    }
    return r;
}

// ------------------------------------------------------------ the sources

struct LigneOutil {
    std::string mot;  // Windows-1252
    int classe = 0;
    int code = 0;
};

struct Rapport {
    std::ostringstream texte;
    template <class T>
    Rapport& operator<<(const T& v)
    {
        texte << v;
        return *this;
    }
};

std::vector<LigneOutil> liremotsoutils(const fs::path& chemin, Rapport& rapport)
{
    std::vector<LigneOutil> r;
    int numero = 0;
    for (const std::string& ligne : lignesde(lire(chemin))) {
        ++numero;
        if (ligne.empty() || ligne[0] == '#')
            continue;
        auto c = champs(ligne);
        LigneOutil l;
        if (c.size() < 3 || !en1252(c[0], l.mot)) {
            rapport << "mots-outils.txt ligne " << numero << " ignorée\n";
            continue;
        }
        l.classe = std::atoi(c[1].c_str());
        l.code = std::atoi(c[2].c_str());
        if (l.classe < 1 || l.classe > 15 || l.code < 33 || l.code > 255) {
            rapport << "mots-outils.txt ligne " << numero << ": classe ou code hors limites\n";
            continue;
        }
        r.push_back(l);
    }
    return r;
}

std::set<std::string> lireexclus(const fs::path& chemin)
{
    std::set<std::string> r;
    for (const std::string& ligne : lignesde(lire(chemin))) {
        if (ligne.empty() || ligne[0] == '#')
            continue;
        std::string mot = champs(ligne)[0];
        while (!mot.empty() && mot.back() == ' ')
            mot.pop_back();
        std::string w;
        if (!mot.empty() && en1252(mot, w))
            r.insert(w);
    }
    return r;
}

// ------------------------------------------------------------ the lexicon

struct LigneLexique {
    std::string forme, lemme, etiquettes;  // forme, lemme in Windows-1252
};

// Held sub-dictionaries: common (*), modern spelling (M), 1990 reform (R).
// Left out: classic-only variants (C), the annex (A, mostly misspellings
// kept for suggestions) and the contributors' list (X, rare and technical).
bool sousdictionnairegarde(const std::string& etiquettes)
{
    size_t barre = etiquettes.rfind('/');
    if (barre == std::string::npos || barre + 1 >= etiquettes.size())
        return true;
    char d = etiquettes[barre + 1];
    return d == '*' || d == 'M' || d == 'R';
}

// A form the checking pass can hand to the lexicon lookup as one word.
bool formeatteignable(const std::string& w)
{
    if (w.size() < 2)
        return false;
    for (unsigned char c : w)
        if (!lettreadmise(c))
            return false;
    if (w.front() == '-' || w.back() == '-' || w.front() == '\'')
        return false;
    size_t apostrophe = w.find('\'');
    if (apostrophe != std::string::npos) {
        // Cut after the apostrophe unless the word begins with "que" or "auj".
        if (w.rfind("que", 0) != 0 && w.rfind("auj", 0) != 0)
            return false;
        if (w.find('\'', apostrophe + 1) != std::string::npos)
            return false;
    }
    size_t trait = w.find('-');
    if (trait != std::string::npos) {
        // Cut before the hyphen when the rest is a word that joins a verb.
        static const std::string motstrait =
            " je tu il ils elle elles nous vous ci l\xE0 m\xEAme m\xEAmes toi moi leur le la les on t-il t-elle t-on t t' ";
        std::string reste = " " + w.substr(trait + 1) + " ";
        if (motstrait.find(reste) != std::string::npos)
            return false;
        if (apostrophe != std::string::npos)
            return false;
    }
    return true;
}

// ------------------------------------------------------------ short words

struct MotCourt {
    std::string mot;
    std::vector<Paire> lectures;
};

// dic.dic: three records of 210 bytes. Record 1: whole tokens with an
// apostrophe (or a hyphen after a lone "t") as second character; record 2:
// words of two characters, and "a", "à", "," followed by the character of
// code 200; record 3: words of three characters, after 11 bytes of code 1 so
// that no word falls on the places that carry built-in pictures.
struct MotsCourts {
    std::string enregistrements[3];
    std::vector<MotCourt> places[3];
    std::vector<std::string> refuses;  // did not fit: left to the lexicon
};

int recorddumot(const std::string& w, std::string& cle)
{
    cle = w;
    if (w.size() >= 3 && (w[1] == '\'' || (w[0] == 't' && w[1] == '-')))
        return 1;
    if (w.size() == 1) {
        cle = w + '\xC8';
        return 2;
    }
    if (w.size() == 2)
        return 2;
    if (w.size() == 3)
        return 3;
    return 0;
}

MotsCourts construiremotscourts(const std::vector<std::pair<std::string, std::vector<Paire>>>& candidats)
{
    MotsCourts m;
    m.enregistrements[2] = std::string(11, '\x01');
    for (const auto& [mot, lectures] : candidats) {
        std::string cle;
        int n = recorddumot(mot, cle);
        if (n == 0)
            continue;
        std::string octets;
        for (const Paire& p : lectures) {
            octets += cle;
            octets += static_cast<char>(p.first);
            octets += static_cast<char>(p.second);
            if (p.first == 11)
                octets += static_cast<char>(p.second);
        }
        std::string& e = m.enregistrements[n - 1];
        if (e.size() + octets.size() > 210) {
            m.refuses.push_back(mot);
            continue;
        }
        e += octets;
        m.places[n - 1].push_back({mot, lectures});
    }
    for (auto& e : m.enregistrements)
        e.resize(210, ' ');
    return m;
}

// ---------------------------------------------------------- the entries

struct Entree {
    std::string radical;  // stem letters, "-"-completed
    std::string plie;     // folded stem (sort key, index)
    std::string cle;      // encoded stem
    int classe = 0;
    std::set<Paire> paires;  // ending code, feature code
    int modele = 0;
};

// Orders the pairs of a model so that the reading scan, which stops at an
// ending code found in a feature position, still meets every pair of an
// ending before any feature byte of the same value.
std::string textemodele(const std::set<Paire>& paires)
{
    std::vector<Paire> bas, haut;
    for (const Paire& p : paires)
        (p.second >= 226 ? haut : bas).push_back(p);
    std::string r;
    for (const auto* v : {&bas, &haut})
        for (const Paire& p : *v) {
            r += static_cast<char>(p.first);
            r += static_cast<char>(p.second);
        }
    return r;
}



// The class byte of the entry that holds a reading: its class. (Nouns could
// share class 10 entries with the adjectives, since the lookup reads codes
// 93 to 98 of class 10 as class 4, but separate entries share their models
// better and hold a few hundred more forms.)
int entreeclasse(const Paire& p)
{
    return p.first;
}

// The weight added to a set of readings used by a frequent word: as much
// as a set shared by a thousand stems. (Measured: with an absolute priority
// the rare sets of a few frequent words push out sets shared by thousands of
// stems and 1,500 forms are lost; with this weight every frequent word keeps
// its readings and the most forms are held.)
long bonusimportant()
{
    return 3000;
}

// The pairs of a stem cut by kind of code.
std::vector<std::set<Paire>> parfamille(const std::set<Paire>& pp)
{
    std::set<Paire> familles[4];
    for (const Paire& p : pp) {
        int c = p.second;
        int f = c >= 33 && c <= 50 ? 0 : c >= 51 && c <= 92 ? 1 : c >= 93 && c <= 104 ? 2 : 3;
        familles[f].insert(p);
    }
    std::vector<std::set<Paire>> r;
    for (auto& f : familles)
        if (!f.empty())
            r.push_back(f);
    return r;
}


// Nouns, adjectives and other words that pupils write most (lemmas): their
// models are chosen first. The function-word table and the frequent verbs
// are added to them.
const std::set<std::string>& motsfrequents()
{
    static const std::set<std::string> v = [] {
        std::set<std::string> s;
        const char* liste[] = {
            "maison", "école", "enfant", "parent", "maman", "papa", "frère", "sœur", "ami", "amie", "copain",
            "chien", "chat", "oiseau", "cheval", "animal", "eau", "forêt", "arbre", "fleur", "jour", "nuit",
            "matin", "soir", "année", "temps", "fois", "homme", "femme", "fille", "garçon", "maître", "maîtresse",
            "classe", "livre", "histoire", "chose", "main", "tête", "œil", "pied", "porte", "table", "chocolat",
            "gâteau", "jeu", "ballon", "mer", "plage", "soleil", "pluie", "neige", "vacances", "ville", "pays",
            "monde", "grand", "petit", "beau", "bon", "gros", "joli", "vieux", "nouveau", "jeune", "content",
            "heureux", "gentil", "méchant", "noir", "blanc", "rouge", "bleu", "vert", "jaune", "tout", "tous",
            "chacun", "chez", "comment", "ensuite", "jamais", "pas", "toujours", "souvent", "beaucoup", "très",
            "trop", "assez", "encore", "déjà", "aussi", "bien", "mal", "vite", "puis", "alors", "après", "avant",
            "pendant", "depuis", "dans", "sous", "sur", "avec", "sans", "pour", "vers", "chaque", "même", "autre",
            "premier", "dernier", "seul", "rien", "personne", "quelqu'un", "aujourd'hui", "demain", "hier",
            "maintenant", "ici", "là", "loin", "près", "dehors", "dedans", "peut-être", "oui", "non", "merci",
            "bonjour", "au revoir", "fin", "début", "mot", "phrase", "texte", "lettre", "nom", "prénom", "foi",
            "après-midi", "marteau", "grand-parent", "grands-parents", "grand-père", "grand-mère", "basse-cour",
            "belle-sœur", "beau-frère", "belle-mère", "beau-père", "chauve-souris", "cerf-volant", "mille-pattes",
            "mi-temps", "arc-en-ciel", "porte-monnaie", "franc", "latin", "clos", "enclos", "canoë", "aigu",
            "petit-fils", "petite-fille", "petits-enfants", "pomme de terre", "week-end", "tee-shirt", "ex-voto",
            "sous-marin", "rez-de-chaussée", "c'est-à-dire", "peut-être", "quatre-vingt", "quatre-vingts",
            "dix-sept", "dix-huit", "dix-neuf", "vingt-et-un", "garde-manger", "casse-tête", "taille-crayon",
            "ouvre-boîte", "porte-clés", "porte-clé", "ami", "amie", "famille", "oncle", "tante", "cousin",
            "cousine", "bébé", "roi", "reine", "prince", "princesse", "château", "dragon", "sorcière", "fée",
            "loup", "renard", "lapin", "souris", "cochon", "vache", "mouton", "poule", "canard", "poisson",
            "cool", "super", "sympa", "extra", "top", "marron", "orange", "kaki", "bof", "chic", "bonhomme", "bonshommes"};
        for (const char* m : liste) {
            std::string w;
            if (en1252(m, w))
                s.insert(w);
        }
        return s;
    }();
    return v;
}

// Verbs that pupils write most: their forms get models first.
const std::set<std::string>& verbesfrequents()
{
    static const std::set<std::string> v = [] {
        std::set<std::string> s;
        const char* liste[] = {
            "être", "avoir", "aller", "faire", "dire", "pouvoir", "vouloir", "voir", "venir", "prendre", "mettre",
            "savoir", "devoir", "falloir", "partir", "sortir", "tenir", "croire", "connaître", "connaitre", "rendre",
            "vivre", "lire", "écrire", "courir", "mourir", "naître", "naitre", "ouvrir", "offrir", "recevoir",
            "suivre", "boire", "plaire", "rire", "sourire", "paraître", "paraitre", "apparaître", "apparaitre",
            "disparaître", "disparaitre", "conduire", "construire", "détruire", "peindre", "craindre", "éteindre",
            "atteindre", "rejoindre", "asseoir", "valoir", "pleuvoir", "battre", "perdre", "répondre", "descendre",
            "attendre", "entendre", "vendre", "finir", "choisir", "dormir", "servir", "sentir", "mentir", "cueillir",
            "accueillir", "fuir", "revenir", "devenir", "souvenir", "appartenir", "obtenir", "retenir", "comprendre",
            "apprendre", "surprendre", "reprendre", "permettre", "promettre", "remettre", "produire", "cuire",
            "coudre", "vaincre", "taire", "nuire", "suffire", "interdire", "envoyer", "appeler", "jeter", "acheter",
            "manger", "jouer", "aimer", "parler", "donner", "trouver", "penser", "regarder", "arriver", "passer",
            "rester", "tomber", "entrer", "rentrer", "monter", "chercher", "demander", "commencer", "travailler",
            "chanter", "danser", "nager", "lancer", "payer", "essayer", "nettoyer", "se lever", "lever", "mener",
            "amener", "emmener", "geler", "peser", "préférer", "espérer", "répéter", "compléter", "grandir",
            "réussir", "réfléchir", "remplir", "bâtir", "obéir", "rougir", "grossir", "maigrir", "punir", "guérir",
            "voler", "marcher", "sauter", "crier", "pleurer", "rêver", "laver", "habiter", "écouter", "fermer"};
        for (const char* m : liste) {
            std::string w;
            if (en1252(m, w))
                s.insert(w);
        }
        return s;
    }();
    return v;
}

// The greedy cover of a set of pairs by models: the largest model that fits
// in what is left, again and again. Returns what no model covers.
std::set<Paire> couvrir(const std::set<Paire>& s, const std::vector<std::set<Paire>>& dictionnaire,
                        std::vector<std::set<Paire>>& parts)
{
    std::set<Paire> reste = s;
    while (!reste.empty()) {
        const std::set<Paire>* meilleur = nullptr;
        for (const auto& d : dictionnaire)
            if (d.size() <= reste.size() && (!meilleur || d.size() > meilleur->size()) &&
                std::includes(reste.begin(), reste.end(), d.begin(), d.end()))
                meilleur = &d;
        if (!meilleur)
            break;
        parts.push_back(*meilleur);
        for (const Paire& p : *meilleur)
            reste.erase(p);
    }
    return reste;
}

// The atoms of a set of pairs: its pairs grouped by ending code.
std::vector<std::set<Paire>> atomesde(const std::set<Paire>& pp)
{
    std::map<int, std::set<Paire>> parfin;
    for (const Paire& p : pp)
        parfin[p.first].insert(p);
    std::vector<std::set<Paire>> r;
    for (auto& [e, a] : parfin)
        r.push_back(a);
    return r;
}

std::vector<std::set<Paire>> choisirmodeles(const std::map<std::pair<std::string, int>, std::set<Paire>>& parradical,
                                            const std::set<std::pair<std::string, int>>& importantes, size_t limite,
                                            Rapport& rapport)
{
    // The weight of a set: the stems that use it, times its size (what a
    // model saves); the sets of frequent words outweigh all others.
    std::map<std::set<Paire>, long> poids;
    std::set<std::set<Paire>> ensemblesimportants;
    for (const auto& [k, pp] : parradical) {
        bool important = importantes.count(k) > 0;
        poids[pp] += static_cast<long>(pp.size() + 1) + (important ? bonusimportant() : 0L);
        // The special codes of the homophones (133 to 202) come from the
        // function-word table, one word or two each: they get a model first,
        // or the word ("quand") would be lost.
        for (const Paire& p : pp)
            if (p.second >= 133 && p.second <= 202) {
                poids[pp] += 1000 * bonusimportant();
                break;
            }
        if (important)
            ensemblesimportants.insert(pp);
    }
    // Greedy: the heaviest remainder that the models so far leave uncovered
    // becomes a model, until all are covered or the models are used up.
    std::vector<std::set<Paire>> dictionnaire;
    while (dictionnaire.size() < limite) {
        std::map<std::set<Paire>, long> restes;
        for (const auto& [s, n] : poids) {
            std::vector<std::set<Paire>> parts;
            std::set<Paire> r = couvrir(s, dictionnaire, parts);
            if (!r.empty())
                restes[r] += n;
        }
        if (restes.empty())
            break;
        const std::set<Paire>* choix = nullptr;
        long meilleur = -1;
        for (const auto& [r, n] : restes)
            if (n > meilleur) {
                meilleur = n;
                choix = &r;
            }
        dictionnaire.push_back(*choix);
    }
    rapport << "ensembles de lectures: " << poids.size() << " (" << ensemblesimportants.size()
            << " pour les mots fréquents), modèles: " << dictionnaire.size() << "\n";
    return dictionnaire;
}

// The pair table: the 201 most frequent aligned letter pairs of the stems,
// always including the pairs that hold a letter outside the alphabet.
std::vector<std::string> choisirpaires(const std::vector<std::string>& radicaux, Rapport& rapport)
{
    std::map<std::string, long> compte;
    std::map<std::string, long> obligatoires;
    for (const std::string& r : radicaux)
        for (size_t i = 0; i + 1 < r.size(); i += 2) {
            std::string p = r.substr(i, 2);
            compte[p] += 1;
            if (alphabetlettres.find(p[0]) == std::string::npos || alphabetlettres.find(p[1]) == std::string::npos)
                obligatoires[p] += 1;
        }
    std::vector<std::pair<long, std::string>> tri;
    for (const auto& [p, n] : compte)
        if (!obligatoires.count(p))
            tri.push_back({-n, p});
    std::sort(tri.begin(), tri.end());
    std::vector<std::string> paires;
    for (const auto& [p, n] : obligatoires)
        paires.push_back(p);
    for (const auto& [n, p] : tri) {
        if (paires.size() >= 201)
            break;
        paires.push_back(p);
    }
    std::sort(paires.begin(), paires.end());
    rapport << "paires de lettres: " << paires.size() << " (dont " << obligatoires.size() << " obligatoires)\n";
    return paires;
}

std::string encoder(const std::string& radical, const std::map<std::string, int>& codepaire,
                    const std::map<char, int>& codelettre)
{
    std::string cle;
    for (size_t i = 0; i < radical.size(); i += 2) {
        if (i + 1 < radical.size()) {
            auto p = codepaire.find(radical.substr(i, 2));
            if (p != codepaire.end()) {
                cle += static_cast<char>(p->second);
                continue;
            }
            auto a = codelettre.find(radical[i]);
            if (a == codelettre.end())
                continue;
            cle += static_cast<char>(a->second);
            auto b = codelettre.find(radical[i + 1]);
            if (b != codelettre.end())
                cle += static_cast<char>(b->second);
        } else {
            auto a = codelettre.find(radical[i]);
            if (a != codelettre.end())
                cle += static_cast<char>(a->second);
        }
    }
    return cle;
}

// ----------------------------------------------------------- the layout

// The index and its windows. Cell j (1-based) is read by the lookup for
// every folded stem s with cell(j) <= s < cell(j + 1), and the lookup reads
// bytes 292 j - 457 to 292 j + 192 of mots.dic. Entries are laid out in the
// order of their folded stems; a new cell may only begin where a six-character
// cell can separate two stems (stems that share their first six letters stay
// in one cell: a "unit"). A cell is closed once its content reaches the
// earliest start of the next cell's window, and filler is added before a unit
// that would not fit, so that every unit lies inside its cell's window.
struct Disposition {
    std::string lexique;
    std::string index;
    long bourrage = 0;
    std::set<std::pair<std::string, int>> ecartes;  // stems and classes left out (too many for a window)
};

// The six-character cell that separates s1 < s2 (stems s1 before, s2 after),
// or "" when none can.
std::string separation(const std::string& s1, const std::string& s2)
{
    size_t d = 0;
    while (d < s1.size() && d < s2.size() && s1[d] == s2[d])
        ++d;
    size_t k = d + 1;  // the cell holds s2's first k letters
    if (k > 6 || k > s2.size())
        return {};
    if (k < 6 && s2.size() == k)
        return {};  // s2 + blanks would sort after s2
    std::string cellule = s2.substr(0, k);
    cellule.resize(6, ' ');
    return cellule;
}

// The largest unit a window can take, filler before it included.
constexpr long tailleunitemax = 640;

Disposition disposer(const std::vector<Entree>& entrees, int codebourrage, int modelevide, Rapport& rapport)
{
    Disposition d;
    // Units: runs of entries between possible separations.
    struct Unite {
        std::vector<size_t> membres;
        std::string cellule;
        long taille = 0;
    };
    std::vector<Unite> unites;
    for (size_t i = 0; i < entrees.size(); ++i) {
        std::string sep;
        if (i == 0) {
            sep = entrees[0].plie.substr(0, 1);
            sep.resize(6, ' ');
        } else if (entrees[i].plie != entrees[i - 1].plie) {
            sep = separation(entrees[i - 1].plie, entrees[i].plie);
        }
        if (!sep.empty() && (unites.empty() || sep > unites.back().cellule))
            unites.push_back({{}, sep, 0});
        unites.back().membres.push_back(i);
    }
    // Leaves out stems of a unit until it takes at most `limite` bytes:
    // compounds with a hyphen first, then the longest stems (the rarest words).
    auto tailler = [&](Unite& u, long limite) {
        if (u.taille <= limite)
            return;
        std::map<std::pair<std::string, int>, long> taillecle;
        for (size_t i : u.membres)
            taillecle[{entrees[i].radical, entrees[i].classe}] += static_cast<long>(entrees[i].cle.size()) + 2;
        std::vector<std::pair<std::string, int>> ordre;
        for (const auto& [k, t] : taillecle)
            ordre.push_back(k);
        std::sort(ordre.begin(), ordre.end(), [](const auto& a, const auto& b) {
            bool ta = a.first.find('-') != std::string::npos, tb = b.first.find('-') != std::string::npos;
            if (ta != tb)
                return ta;
            if (a.first.size() != b.first.size())
                return a.first.size() > b.first.size();
            return a < b;
        });
        long avant = u.taille;
        for (const auto& k : ordre) {
            if (u.taille <= limite)
                break;
            d.ecartes.insert(k);
            u.taille -= taillecle[k];
        }
        std::vector<size_t> gardes;
        for (size_t i : u.membres)
            if (!d.ecartes.count({entrees[i].radical, entrees[i].classe}))
                gardes.push_back(i);
        u.membres = gardes;
        rapport << "fenêtre trop petite pour les radicaux en « " << versutf8(u.cellule) << "»: " << avant
                << " octets ramenés à " << u.taille << "\n";
    };
    for (Unite& u : unites) {
        for (size_t i : u.membres)
            u.taille += static_cast<long>(entrees[i].cle.size()) + 2;
        tailler(u, tailleunitemax);
    }

    auto ajouterbourrage = [&](long longueur) {
        // A filler entry: stem bytes, class 3, an empty model: never a reading.
        d.lexique += std::string(static_cast<size_t>(longueur - 2), static_cast<char>(codebourrage));
        d.lexique += static_cast<char>(3);
        d.lexique += static_cast<char>(modelevide);
        d.bourrage += longueur;
    };
    auto placer = [&](const Unite& u) {
        for (size_t i : u.membres) {
            d.lexique += entrees[i].cle;
            d.lexique += static_cast<char>(entrees[i].classe);
            d.lexique += static_cast<char>(entrees[i].modele);
        }
    };

    // A cell takes units while they end before the earliest start of the
    // next cell's window; the next cell then begins there (filler before
    // it), so that it has its whole window for its units.
    long j = 0;
    for (Unite& u : unites) {
        if (u.membres.empty())
            continue;
        long pos = static_cast<long>(d.lexique.size()) + 1;
        if (j == 0) {
            j = 1;
            d.index += u.cellule;
            placer(u);
            continue;
        }
        long debutsuivant = 292 * (j + 1) - 457;
        if (pos + u.taille - 1 < debutsuivant) {
            placer(u);
            continue;
        }
        if (pos < debutsuivant) {
            ajouterbourrage(std::max(3L, debutsuivant - pos));
            pos = static_cast<long>(d.lexique.size()) + 1;
        }
        ++j;
        tailler(u, 292 * j + 192 - pos + 1);
        d.index += u.cellule;
        placer(u);
    }
    // A last cell above every stem: the lookup never returns the last cell.
    d.index += std::string(6, '\xFF');
    return d;
}

// ------------------------------------------------------------ rule texts

struct Regle {
    int numero = 0;
    std::string titre;              // Windows-1252
    std::vector<std::string> lignes;  // up to 4, each <= 35 characters
};

std::vector<Regle> liremessages(const fs::path& chemin, Rapport& rapport, bool& correct)
{
    std::vector<Regle> regles;
    int numero = 0;
    for (const std::string& brute : lignesde(lire(chemin))) {
        ++numero;
        if (!brute.empty() && brute[0] == '#')
            continue;
        std::string ligne;
        if (!en1252(brute, ligne)) {
            rapport << "messages.txt ligne " << numero << ": caractère impossible\n";
            correct = false;
            continue;
        }
        if (ligne.rfind("= ", 0) == 0) {
            Regle r;
            r.numero = std::atoi(ligne.c_str() + 2);
            regles.push_back(r);
            continue;
        }
        if (regles.empty())
            continue;
        Regle& r = regles.back();
        if (ligne.rfind("titre: ", 0) == 0) {
            r.titre = ligne.substr(7);
            continue;
        }
        if (ligne.empty() && r.lignes.empty())
            continue;
        if (ligne.empty())
            continue;
        if (ligne == ".")
            ligne.clear();  // an empty display line
        if (ligne.size() > 35 || r.lignes.size() >= 4) {
            rapport << "messages.txt ligne " << numero << ": ligne trop longue ou cinquième ligne\n";
            correct = false;
            continue;
        }
        r.lignes.push_back(ligne);
    }
    return regles;
}

// ------------------------------------------------------------ first names

// propre.ecr: masculine names, then feminine names, each followed by a blank,
// sorted as the proper-name screen sorts them (first letter without accent).
std::string listeprenoms(const std::vector<std::string>& noms)
{
    auto cle = [](const std::string& n) {
        std::string k = n;
        const std::string avec = "\xC9\xCA\xC8\xC0\xC2\xCE\xD4\xDB\xD9\xC7", sans = "EEEAAIOUUC";
        size_t p = avec.find(k[0]);
        if (p != std::string::npos)
            k[0] = sans[p];
        return k;
    };
    std::vector<std::string> tri = noms;
    std::sort(tri.begin(), tri.end(), [&](const std::string& a, const std::string& b) {
        return std::make_pair(cle(a), a) < std::make_pair(cle(b), b);
    });
    std::string ligne;
    for (const std::string& n : tri) {
        if (ligne.size() + n.size() + 1 > 5000)
            break;
        ligne += n + " ";
    }
    return ligne;
}

bool prenomadmis(const std::string& n)
{
    if (n.size() < 2 || n.size() > 12)
        return false;
    if (!(n[0] >= 'A' && n[0] <= 'Z') && std::string("\xC9\xCA\xC8\xC0\xC2\xCE\xD4\xDB\xD9\xC7").find(n[0]) == std::string::npos)
        return false;
    const std::string accents = "\xE0\xE2\xE4\xE9\xE8\xEA\xEB\xEE\xEF\xF4\xF6\xF9\xFB\xFC\xE7";
    for (size_t i = 1; i < n.size(); ++i) {
        char c = n[i];
        if (!(c >= 'a' && c <= 'z') && accents.find(c) == std::string::npos)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    fs::path fichierlexique, sources, sortie, fichierrapport;
    bool verifier = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto suivant = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--lexique")
            fichierlexique = suivant();
        else if (a == "--sources")
            sources = suivant();
        else if (a == "--sortie")
            sortie = suivant();
        else if (a == "--rapport")
            fichierrapport = suivant();
        else if (a == "--verifier")
            verifier = true;
        else {
            std::cerr << "usage: construire-donnees --lexique LEXIQUE.tsv --sources DIR --sortie DIR [--verifier] [--rapport FICHIER]\n";
            return 2;
        }
    }
    if (fichierlexique.empty() || sources.empty() || sortie.empty()) {
        std::cerr << "construire-donnees: --lexique, --sources et --sortie sont nécessaires\n";
        return 2;
    }
    Rapport rapport;
    bool correct = true;

    // --- Sources.
    const std::vector<LigneOutil> outils = liremotsoutils(sources / "mots-outils.txt", rapport);
    const std::set<std::string> exclus = lireexclus(sources / "exclus.txt");
    std::map<std::string, std::vector<Paire>> lecturesoutils;  // in file order per word
    std::vector<std::string> ordreoutils;
    for (const LigneOutil& l : outils) {
        auto& v = lecturesoutils[l.mot];
        if (v.empty())
            ordreoutils.push_back(l.mot);
        if (std::find(v.begin(), v.end(), Paire{l.classe, l.code}) == v.end())
            v.push_back({l.classe, l.code});
    }

    // --- The lexicon.
    std::string brut = lire(fichierlexique);
    if (brut.empty()) {
        std::cerr << "construire-donnees: lexique illisible: " << fichierlexique << "\n";
        return 1;
    }
    std::vector<LigneLexique> lignes;
    std::vector<std::string> prenomsm, prenomsf;
    {
        std::set<std::string> vusm, vusf;
        size_t debut = 0;
        while (debut < brut.size()) {
            size_t fin = brut.find('\n', debut);
            if (fin == std::string::npos)
                fin = brut.size();
            std::string ligne = brut.substr(debut, fin - debut);
            debut = fin + 1;
            if (ligne.empty() || ligne[0] == '#')
                continue;
            auto c = champs(ligne);
            if (c.size() != 3)
                continue;
            const std::string& e = c[2];
            // First names of the common dictionary with a gender.
            if (e.rfind(":M1:", 0) == 0 && e.size() >= 2 && e.substr(e.size() - 2) == "/*") {
                std::string n;
                if (en1252(c[0], n) && prenomadmis(n)) {
                    // Names of either gender ("Camille") go in both lists.
                    bool epicene = e.find(":e:") != std::string::npos;
                    if ((epicene || e.find(":m:") != std::string::npos) && vusm.insert(n).second)
                        prenomsm.push_back(n);
                    if ((epicene || e.find(":f:") != std::string::npos) && vusf.insert(n).second)
                        prenomsf.push_back(n);
                }
                continue;
            }
            if (!sousdictionnairegarde(e))
                continue;
            LigneLexique l;
            if (!en1252(c[0], l.forme) || !en1252(c[1], l.lemme))
                continue;
            l.etiquettes = e;
            lignes.push_back(std::move(l));
        }
    }
    std::string().swap(brut);
    rapport << "lignes du lexique gardées: " << lignes.size() << "\n";

    // Verbs: flags and masculine singular participle of each lemma.
    std::map<std::string, Verbe> verbes;
    for (const LigneLexique& l : lignes) {
        if (l.etiquettes.rfind(":V", 0) != 0)
            continue;
        size_t fin = l.etiquettes.find(':', 2);
        std::string drapeaux = l.etiquettes.substr(2, fin == std::string::npos ? std::string::npos : fin - 2);
        Verbe& v = verbes[l.lemme];
        if (v.drapeaux.empty())
            v.drapeaux = drapeaux;
        const std::string& e = l.etiquettes;
        if (e.find(":Q") != std::string::npos && (e.find(":m:s") != std::string::npos || e.find(":e:i") != std::string::npos ||
                                                  e.find(":m:i") != std::string::npos))
            if (v.participe.empty())
                v.participe = l.forme;
    }
    std::map<int, long> comptegroupes;
    for (auto& [lemme, v] : verbes) {
        v.groupe = groupeparticipe(v.drapeaux, v.participe, lemme);
        comptegroupes[v.groupe] += 1;
    }
    rapport << "verbes: " << verbes.size() << "; par groupe de participe:";
    for (const auto& [g, n] : comptegroupes)
        rapport << " " << g << "-" << g + 3 << ": " << n;
    rapport << "\n";

    // Readings of every form.
    std::map<std::string, std::set<Paire>> formes;
    std::set<std::string> importantes;  // forms whose models are chosen first
    long exclues = 0, horsatteinte = 0;
    for (const LigneLexique& l : lignes) {
        if (exclus.count(l.forme)) {
            ++exclues;
            continue;
        }
        std::set<Paire> r = lectures(l.forme, l.lemme, l.etiquettes, verbes);
        if (r.empty())
            continue;
        formes[l.forme].insert(r.begin(), r.end());
        if (verbesfrequents().count(l.lemme) || motsfrequents().count(l.lemme) || l.etiquettes.rfind(":B", 0) == 0 ||
            l.etiquettes.rfind(":G", 0) == 0)
            importantes.insert(l.forme);
    }
    std::vector<LigneLexique>().swap(lignes);
    for (const auto& [mot, v] : lecturesoutils)
        importantes.insert(mot);
    // The function-word table is the one place a word gets a special code:
    // its lines replace whatever the lexicon says of the word.
    for (const auto& [mot, v] : lecturesoutils)
        formes[mot] = std::set<Paire>(v.begin(), v.end());
    rapport << "formes lues: " << formes.size() << " (lignes écartées par exclus.txt: " << exclues << ")\n";

    // --- Short words: the function words of one to three characters, in the
    // order of the table (most frequent first).
    std::vector<std::pair<std::string, std::vector<Paire>>> candidatscourts;
    for (const std::string& mot : ordreoutils) {
        std::string cle;
        if (recorddumot(mot, cle) != 0)
            candidatscourts.push_back({mot, lecturesoutils[mot]});
    }
    MotsCourts courts = construiremotscourts(candidatscourts);
    std::set<std::string> dansmotscourts;
    for (const auto& place : courts.places)
        for (const MotCourt& m : place)
            dansmotscourts.insert(m.mot);
    for (const std::string& m : courts.refuses)
        rapport << "mot court sans place dans dic.dic (laissé au lexique): " << utf8(m) << "\n";
    rapport << "dic.dic: " << courts.places[0].size() << " + " << courts.places[1].size() << " + "
            << courts.places[2].size() << " mots\n";

    // --- Lexicon forms.
    std::map<std::string, std::set<Paire>> tenues;  // form -> expected readings
    for (const auto& [mot, r] : formes) {
        if (dansmotscourts.count(mot))
            continue;
        if (!formeatteignable(mot)) {
            ++horsatteinte;
            continue;
        }
        bool ok = true;
        for (const Paire& p : r)
            if (p.first == 10 && p.second >= 93 && p.second <= 98)
                ok = false;  // cannot be written: the lookup reads it as class 4
        if (!ok) {
            rapport << "lecture impossible à écrire: " << utf8(mot) << "\n";
            continue;
        }
        tenues[mot] = r;
    }
    std::map<std::string, std::set<Paire>>().swap(formes);
    rapport << "formes hors d'atteinte de la lecture (lettres, apostrophe, trait): " << horsatteinte << "\n";

    // Entries: per stem and entry class, the pairs (ending code, code).
    std::map<std::pair<std::string, int>, std::set<Paire>> parradical;
    std::set<std::pair<std::string, int>> clesimportantes;
    for (const auto& [mot, r] : tenues) {
        Terminaison t = terminaisonmot(mot);
        std::string radical = mot.substr(0, mot.size() - static_cast<size_t>(t.longueur));
        if (radical.size() < 2)
            radical += '-';
        for (const Paire& p : r) {
            int classe = entreeclasse(p);
            parradical[{radical, classe}].insert({t.code, p.second});
            if (importantes.count(mot))
                clesimportantes.insert({radical, classe});
        }
    }

    // Models: 15 to 255 (the bytes 1 to 14 are kept for classes, so that a
    // model byte never looks like the end of a stem), except 133, which the
    // participle rules treat apart and which stays empty (the filler model).
    std::vector<int> numeros;
    for (int n = 15; n <= 255; ++n)
        if (n != 133)
            numeros.push_back(n);
    // Models. An "atom" is the pairs of one stem for one ending code; any
    // stem can be written as one entry per atom, and a model that holds
    // several atoms saves entries. The atoms of frequent words come first,
    // then the most used atoms, then the most used whole sets (cut by kind of
    // code: finite verb forms, other verb forms, nouns and adjectives, the
    // rest), so that most stems need one entry.
    std::vector<std::set<Paire>> dictionnaire = choisirmodeles(parradical, clesimportantes, numeros.size(), rapport);
    std::vector<std::string> modeles(256);
    std::map<std::set<Paire>, int> numeromodele;
    for (size_t i = 0; i < dictionnaire.size(); ++i) {
        modeles[static_cast<size_t>(numeros[i])] = textemodele(dictionnaire[i]);
        numeromodele[dictionnaire[i]] = numeros[i];
    }

    // Pair table and alphabet.
    std::vector<std::string> radicaux;
    for (const auto& [k, pp] : parradical)
        radicaux.push_back(k.first);
    std::vector<std::string> paires = choisirpaires(radicaux, rapport);
    std::map<std::string, int> codepaire;
    for (size_t k = 0; k < paires.size(); ++k)
        codepaire[paires[k]] = 55 + static_cast<int>(k);
    std::map<char, int> codelettre;
    for (size_t p = 0; p < alphabetlettres.size(); ++p)
        codelettre[alphabetlettres[p]] = 15 + static_cast<int>(p);

    // Entries: each stem and class is written as one entry per model of its
    // cover (most often one).
    std::vector<Entree> entrees;
    std::set<std::pair<std::string, int>> perdus;  // stems and classes not held
    long sansmodele = 0, nonencodable = 0;
    for (const auto& [k, pp] : parradical) {
        std::vector<std::set<Paire>> parts;
        std::set<Paire> reste = couvrir(pp, dictionnaire, parts);
        std::string cle = encoder(k.first, codepaire, codelettre);
        std::string decode;
        for (unsigned char b : cle)
            decode += b <= 54 ? std::string(1, alphabetlettres[b - 15]) : paires[b - 55];
        if (!reste.empty() || decode != k.first) {
            (reste.empty() ? nonencodable : sansmodele) += 1;
            if (clesimportantes.count(k) || std::getenv("TAVLIN_RAPPORT_PERTES")) {
                rapport << (clesimportantes.count(k) ? "radical fréquent perdu: " : "radical perdu: ") << utf8(k.first) << " " << k.second << (reste.empty() ? " (lettres)" : " (modèle)");
                for (Paire p : reste)
                    rapport << " " << p.first << "/" << p.second;
                rapport << "\n";
            }
            perdus.insert(k);
            continue;
        }
        for (const auto& part : parts) {
            Entree e;
            e.radical = k.first;
            e.plie = plierindex(k.first);
            e.cle = cle;
            e.classe = k.second;
            e.paires = part;
            e.modele = numeromodele[part];
            entrees.push_back(std::move(e));
        }
    }
    rapport << "radicaux sans modèle: " << sansmodele << ", radicaux impossibles à écrire: " << nonencodable << "\n";
    std::sort(entrees.begin(), entrees.end(), [](const Entree& a, const Entree& b) {
        return std::tie(a.plie, a.cle, a.classe, a.modele) < std::tie(b.plie, b.cle, b.classe, b.modele);
    });
    Disposition d = disposer(entrees, codelettre['-'], 133, rapport);
    for (const auto& k : d.ecartes)
        perdus.insert(k);
    // The readings each form really has: those of its held stems.
    long formesamputees = 0, formesperdues = 0;
    for (auto it = tenues.begin(); it != tenues.end();) {
        Terminaison t = terminaisonmot(it->first);
        std::string radical = it->first.substr(0, it->first.size() - static_cast<size_t>(t.longueur));
        if (radical.size() < 2)
            radical += '-';
        std::set<Paire> gardees;
        for (const Paire& p : it->second) {
            int classe = entreeclasse(p);
            if (!perdus.count({radical, classe}))
                gardees.insert(p);
        }
        if (gardees.size() != it->second.size())
            ++formesamputees;
        if (gardees.empty()) {
            ++formesperdues;
            it = tenues.erase(it);
        } else {
            it->second = gardees;
            ++it;
        }
    }
    rapport << "formes qui perdent une lecture ou plus (modèle, fenêtre): " << formesamputees << ", dont "
            << formesperdues << " toutes leurs lectures\n";
    rapport << "entrées: " << entrees.size() << ", cellules d'index: " << d.index.size() / 6
            << ", octets de bourrage: " << d.bourrage << ", radicaux écartés (fenêtre): " << d.ecartes.size() << "\n";

    // --- donnee.dic.
    std::string donnee;
    auto ligne = [&](const std::string& s) { donnee += s + "\r\n"; };
    std::string digr;
    for (const std::string& p : paires)
        digr += p + " ";
    // Three lines of whole cells.
    size_t parligne = (paires.size() + 2) / 3;
    for (int l = 0; l < 3; ++l) {
        size_t a = std::min(paires.size(), l * parligne), b = std::min(paires.size(), (l + 1) * parligne);
        ligne(digr.substr(a * 3, (b - a) * 3));
    }
    ligne(alphabetlettres);
    ligne(tableaccents());
    ligne("Tavlin: tables du lexique");
    for (int l = 7; l <= 10; ++l)
        ligne("");
    for (int k = 11; k <= 279; ++k) {
        if (k <= 251) {
            int b = k + 4;
            ligne(b <= 54 ? (b - 15 < static_cast<int>(alphabetlettres.size()) ? std::string(1, alphabetlettres[b - 15]) : "")
                          : (b - 55 < static_cast<int>(paires.size()) ? paires[b - 55] : ""));
        } else {
            static const char* fins[] = {"aient", "\xE8rent", "ions", "ents", "onts", "aits", "iez", "ent", "ait", "ons",
                                         "ont",   "ion",     "ais",  "tes",  "ses",  "ts",   "as",  "ai",  "es",  "ez",
                                         "on",    "te",      "se",   "a",    "e",    "s",    "t",   "x"};
            ligne(fins[k - 252]);
        }
    }
    for (int n = 1; n <= 255; ++n)
        ligne(modeles[static_cast<size_t>(n)]);
    ligne("");
    ligne(d.index);
    ligne("");

    // --- Rule texts.
    std::vector<Regle> regles = liremessages(sources / "messages.txt", rapport, correct);
    std::string messages(static_cast<size_t>(nombreregles) * longueurenonce, ' ');
    std::map<int, std::string> titres;
    for (const Regle& r : regles) {
        if (r.numero < 1 || r.numero > nombreregles) {
            rapport << "messages.txt: règle " << r.numero << " hors limites\n";
            correct = false;
            continue;
        }
        for (size_t l = 0; l < r.lignes.size(); ++l)
            messages.replace(static_cast<size_t>(r.numero - 1) * longueurenonce + l * longueurligneenonce,
                             r.lignes[l].size(), r.lignes[l]);
        if (!r.titre.empty())
            titres[r.numero] = r.titre.substr(0, 80);
    }
    std::string texteregles;
    for (const auto& [n, t] : titres) {
        char tete[8];
        std::snprintf(tete, sizeof tete, "%3d", n);
        texteregles += tete + t + "\r\n";
    }

    // --- niveaux.ecr.
    std::string ages;
    for (const std::string& l : lignesde(lire(sources / "niveaux.txt")))
        if (!l.empty() && l[0] != '#') {
            ages = l;
            break;
        }
    if (ages.size() != static_cast<size_t>(nombreregles)) {
        rapport << "niveaux.txt: la ligne n'a pas 105 lettres\n";
        correct = false;
        ages = std::string(agespardefaut);
    }

    // --- propre.ecr: the common first names that the lexicon knows, with
    // its gender.
    {
        std::set<std::string> courants;
        for (const std::string& l : lignesde(lire(sources / "prenoms-courants.txt"))) {
            if (l.empty() || l[0] == '#')
                continue;
            std::string w;
            if (!en1252(l, w))
                continue;
            for (const std::string& n : champs(w, ' '))
                if (!n.empty())
                    courants.insert(n);
        }
        auto garder = [&](std::vector<std::string>& noms) {
            std::vector<std::string> r;
            for (const std::string& n : noms)
                if (courants.count(n))
                    r.push_back(n);
            noms = r;
        };
        garder(prenomsm);
        garder(prenomsf);
    }

    // --- Writing.
    fs::create_directories(sortie);
    std::string dic = courts.enregistrements[0] + courts.enregistrements[1] + courts.enregistrements[2];
    std::string propre = listeprenoms(prenomsm) + "\r\n" + listeprenoms(prenomsf) + "\r\n";
    bool ecrit = ecrire(sortie / "mots.dic", d.lexique) && ecrire(sortie / "donnee.dic", donnee) &&
                 ecrire(sortie / "dic.dic", dic) && ecrire(sortie / "niveaux.ecr", ages + "\r\n") &&
                 ecrire(sortie / "messages.ecr", messages) &&
                 ecrire(sortie / fs::path(std::u8string(u8"r\u00e8gles.txt")), texteregles) &&
                 ecrire(sortie / "propre.ecr", propre);
    if (!ecrit) {
        std::cerr << "construire-donnees: écriture impossible dans " << sortie << "\n";
        return 1;
    }
    long formescouvertes = static_cast<long>(tenues.size());
    rapport << "formes tenues par le lexique: " << formescouvertes << "\n";
    rapport << "prénoms: " << prenomsm.size() << " masculins, " << prenomsf.size() << " féminins\n";
    rapport << "tailles: mots.dic " << d.lexique.size() << ", donnee.dic " << donnee.size() << ", dic.dic " << dic.size()
            << ", messages.ecr " << messages.size() << ", règles.txt " << texteregles.size() << ", propre.ecr "
            << propre.size() << "\n";

    // --- Verification with the program's own lookups.
    if (verifier) {
        Lexique lx;
        if (!lx.charger(sortie)) {
            std::cerr << "construire-donnees: " << lx.messageerreur() << "\n";
            return 1;
        }
        long fautes = 0, faussescourtes = 0;
        auto attendu = [](const std::set<Paire>& r) {
            std::multiset<Paire> a;
            for (Paire p : r)
                a.insert(p);
            return a;
        };
        for (const auto& [mot, r] : tenues) {
            if (mot.size() <= 3) {
                std::string cle;
                int n = recorddumot(mot, cle);
                if (n >= 2 && lx.chercherlecturescourtes(cle, n).lectures().size() > 0) {
                    ++faussescourtes;
                    if (faussescourtes <= 20)
                        rapport << "trouvé à tort dans dic.dic: " << utf8(mot) << "\n";
                }
            }
            LecturesMot lu = lx.chercherlectureslexique(mot);
            std::multiset<Paire> obtenu;
            for (const Lecture& l : lu.lectures())
                obtenu.insert({l.classe, l.code});
            if (obtenu != attendu(r)) {
                ++fautes;
                if (fautes <= 40) {
                    rapport << "lecture fausse: " << utf8(mot) << " attendu";
                    for (Paire p : r)
                        rapport << " " << p.first << "/" << p.second;
                    rapport << " obtenu";
                    for (Paire p : obtenu)
                        rapport << " " << p.first << "/" << p.second;
                    rapport << "\n";
                }
            }
        }
        for (int n = 1; n <= 3; ++n)
            for (const MotCourt& m : courts.places[n - 1]) {
                std::string cle;
                recorddumot(m.mot, cle);
                LecturesMot lu = lx.chercherlecturescourtes(cle, n);
                std::multiset<Paire> obtenu, voulu;
                for (const Lecture& l : lu.lectures())
                    obtenu.insert({l.classe, l.code});
                for (Paire p : m.lectures) {
                    if (p.first == 11 && p.second <= 104)
                        p.first = p.second > 98 ? 10 : 4;
                    voulu.insert(p);
                }
                if (obtenu != voulu) {
                    ++fautes;
                    rapport << "mot court faux: " << utf8(m.mot) << "\n";
                }
            }
        rapport << "vérification: " << tenues.size() << " formes du lexique et les mots courts relus, " << fautes
                << " fautes, " << faussescourtes << " mots trouvés à tort dans dic.dic\n";
        if (fautes > 0 || faussescourtes > 0)
            correct = false;
    }

    std::string texte = rapport.texte.str();
    if (!fichierrapport.empty())
        ecrire(fichierrapport, texte);
    std::cout << texte;
    return correct ? 0 : 1;
}
