// A small hand-made vocabulary for the checker's tests, so that every step
// of the checking pass can be tried without the data files: words are given
// with their readings (class, code pairs) in the record or lexicon where the
// real dictionaries hold them, and looked up with the same class and code
// rules as the real lookups.
#pragma once

#include "checker/analyse.h"
#include "checker/disposition.h"

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tavlin::essai {

using Paires = std::initializer_list<std::pair<int, int>>;

class DictionnairesEssai : public Dictionnaires {
public:
    DictionnairesEssai();

    // Adds a word (Windows-1252, lower case): record 1 to 3 of the short
    // words, or the lexicon (0).
    void ajouter(const Texte& mot, Paires lectures, int record = -1, int image = 0, int imageverbe = 0)
    {
        if (record < 0)
            record = mot.size() <= 3 ? static_cast<int>(mot.size()) : 0;
        Entree& e = (record == 0 ? lexique_ : courts_[record])[mot];
        e.lectures.clear();
        for (auto [c, d] : lectures)
            e.lectures += paire(c, d);
        e.image = image;
        e.imageverbe = imageverbe;
    }
    void retirer(const Texte& mot)
    {
        lexique_.erase(mot);
        for (auto& r : courts_)
            r.erase(mot);
    }
    void nompropre(const Texte& mot, int code) { noms_[mot] = code; }

    Recherche chercherlecturescourtes(std::string_view mot, int n) const override
    {
        if (n < 1 || n > 3)
            return {};
        return trouver(courts_[n], mot, true);
    }
    Recherche chercherlectureslexique(std::string_view mot) const override
    {
        return trouver(lexique_, mot, false);
    }
    int cherchernompropre(std::string_view mot) const override
    {
        auto it = noms_.find(Texte(mot));
        return it == noms_.end() ? 0 : it->second;
    }
    Accent accent(unsigned char c) const override { return accentwindows1252(c); }

private:
    struct Entree {
        Texte lectures;
        int image = 0, imageverbe = 0;
    };
    std::map<Texte, Entree> courts_[4];
    std::map<Texte, Entree> lexique_;
    std::map<Texte, int> noms_;

    static Recherche trouver(const std::map<Texte, Entree>& m, std::string_view mot, bool court)
    {
        Recherche r;
        auto it = m.find(Texte(mot));
        if (it == m.end() || it->second.lectures.empty())
            return r;
        r.trouve = true;
        r.lectures = it->second.lectures;
        r.image = it->second.image;
        r.imageverbe = it->second.imageverbe;
        const Texte& l = r.lectures;
        for (size_t k = 0; k + 1 < l.size(); k += 2) {
            int c = static_cast<unsigned char>(l[k]), d = static_cast<unsigned char>(l[k + 1]);
            if (k == 0) {
                r.classe = c;
                r.code = d;
            } else if (c != r.classe || r.classe == 300) {
                r.classe = 300;
                r.code = court ? 0 : d;
            } else {
                r.code = d;
            }
        }
        return r;
    }
};

inline DictionnairesEssai::DictionnairesEssai()
{
    // Short words, record 2 (with the one-character words), record 3.
    ajouter(Texte("a") + '\xC8', {{12, 133}}, 2);
    ajouter(Texte("\xE0") + '\xC8', {{1, 134}}, 2);
    ajouter(Texte(",") + '\xC8', {{3, 251}}, 2);
    ajouter("le", {{2, 128}, {11, 122}});
    ajouter("la", {{2, 129}, {11, 123}});
    ajouter("l'", {{2, 130}, {11, 124}});
    ajouter("les", {{2, 131}, {11, 125}});
    ajouter("un", {{2, 128}});
    ajouter("une", {{2, 129}});
    ajouter("de", {{1, 249}});
    ajouter("ne", {{3, 250}});
    ajouter("et", {{3, 252}});
    ajouter("en", {{1, 180}, {11, 121}});
    ajouter("ce", {{2, 128}});
    ajouter("il", {{11, 109}});
    ajouter("ils", {{11, 114}});
    ajouter("tu", {{11, 108}});
    ajouter("je", {{11, 107}});
    ajouter("moi", {{11, 107}});
    ajouter("toi", {{11, 108}});
    ajouter("que", {{3, 178}});
    ajouter("qui", {{3, 177}});
    ajouter("l\xE0", {{3, 105}});
    ajouter("\xEEle", {{4, 94}});
    ajouter("va", {{12, 35}, {12, 91}});
    ajouter("dis", {{12, 33}, {12, 34}, {12, 91}});
    ajouter("vu", {{12, 53}});
    ajouter("dit", {{12, 35}});
    ajouter("voit", {{12, 35}});
    ajouter("mes", {{2, 131}});
    // Whole tokens of record 1.
    ajouter("t-il", {{11, 254}}, 1);
    ajouter("t-elle", {{11, 255}}, 1);
    // The lexicon.
    ajouter("elle", {{11, 110}});
    ajouter("elles", {{11, 115}});
    ajouter("chat", {{4, 93}}, 0, 12);
    ajouter("chats", {{4, 95}});
    ajouter("chien", {{4, 93}});
    ajouter("jour", {{4, 93}});
    ajouter("arbre", {{4, 93}});
    ajouter("livres", {{4, 95}});
    ajouter("dort", {{12, 35}});
    ajouter("dorment", {{12, 38}});
    ajouter("mange", {{12, 33}, {12, 35}, {12, 91}});
    ajouter("prend", {{12, 35}});
    ajouter("viens", {{12, 33}, {12, 34}, {12, 91}});
    ajouter("marche", {{4, 94}, {12, 33}, {12, 35}, {12, 91}});
    ajouter("marchant", {{12, 52}, {4, 93}});
    ajouter("suis", {{13, 39}, {12, 33}});
    ajouter("\xEAtre", {{13, 51}, {4, 93}});
    ajouter("avoir", {{12, 51}, {4, 93}});
    ajouter("plus", {{3, 105}, {12, 53}});
    ajouter("presque", {{3, 105}});
    ajouter("puisque", {{3, 251}});
    ajouter("aujourd'hui", {{3, 105}});
    ajouter("quelqu'un", {{11, 121}});
    ajouter("souris", {{4, 94}, {4, 96}});
    ajouter("grande", {{10, 100}});
    ajouter("kg", {{4, 98}});
    ajouter("parmis", {{15, 111}});
    ajouter("quelque", {{2, 130}, {3, 105}});
}

// A text laid out in lines, its marks, and an analysis state over them.
struct Feuille {
    DictionnairesEssai dico;
    std::vector<Texte> lignes{""};
    std::vector<Texte> marques{""};
    Analyse a{&dico};

    // Lines as the sheet holds them (each paragraph's last line ends with
    // the paragraph mark, written "|" here for readability).
    void texte(std::initializer_list<std::string> ls)
    {
        lignes.assign(1, "");
        for (std::string l : ls) {
            for (char& c : l)
                if (c == '|')
                    c = '\x7F';
            lignes.push_back(l);
        }
        marques.assign(lignes.size(), "");
        for (size_t k = 1; k < lignes.size(); ++k)
            marques[k] = Texte(lignes[k].size(), ' ');
        a.attacher(lignes, marques);
        a.longueurligne = 120;
    }
    // A text of paragraphs, laid out as the command-line checker does.
    void paragraphes(std::string_view t, int largeur = largeurdisposition)
    {
        Disposition d = disposertexte(t, largeur);
        lignes = d.lignes;
        marques.assign(lignes.size(), "");
        for (size_t k = 1; k < lignes.size(); ++k)
            marques[k] = Texte(lignes[k].size(), ' ');
        a.attacher(lignes, marques);
        a.longueurligne = 120;
    }
    // Interactive check of the sentence that starts after column `colonne`
    // of line `ligne`, up to the end of the text.
    void corriger(int ligne = 1, int colonne = 0, int majuscule = 1)
    {
        a.lignedebut = ligne;
        a.colonnelecture = colonne;
        a.lignefin = static_cast<int>(lignes.size()) - 1;
        a.colonnefin = 1000;
        a.verificationcomplete = 0;
        a.majusculeattendue = majuscule;
        correction(a);
    }
    void verifiertout()
    {
        int premiere = 1;
        a.lignefin = static_cast<int>(lignes.size()) - 1;
        verifier(a, premiere, a.lignefin);
    }
    std::vector<std::string> mots()
    {
        std::vector<std::string> r;
        for (int i = 1; i <= a.nombremots; ++i)
            r.push_back(a.motsligne(i));
        return r;
    }
    // Every spelling or rule mark of the text: "line:column:o" or
    // "line:column:rN".
    std::vector<std::string> toutesmarques() const
    {
        std::vector<std::string> r;
        for (size_t k = 1; k < marques.size(); ++k)
            for (int c = 1; c <= static_cast<int>(marques[k].size()); ++c) {
                Marque m = liremarque(marques[k], c);
                if (m.sorte == Marque::orthographe)
                    r.push_back(std::to_string(k) + ":" + std::to_string(c) + ":o");
                else if (m.sorte == Marque::regle)
                    r.push_back(std::to_string(k) + ":" + std::to_string(c) + ":r" + std::to_string(m.valeur));
            }
        return r;
    }
};

} // namespace tavlin::essai
