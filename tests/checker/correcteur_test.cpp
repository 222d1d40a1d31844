// The checker's front as its users see it: a sentence checked at a place in
// the lines, a range of lines checked with its progress, which marks a pupil
// of a level sees, and the marks read back.
#include "checker/correcteur.h"
#include "checker/correction_essai.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tavlin;
using namespace tavlin::essai;

namespace {

// Lines as the sheet holds them ("|" stands for the paragraph mark), with
// blank marks.
struct Lignes {
    std::vector<Texte> lignes{""};
    std::vector<Texte> marques{""};

    explicit Lignes(std::initializer_list<std::string> ls)
    {
        for (std::string l : ls) {
            for (char& c : l)
                if (c == '|')
                    c = '\x7F';
            lignes.push_back(l);
            marques.emplace_back(l.size(), ' ');
        }
    }
    explicit Lignes(const Disposition& d) : lignes(d.lignes)
    {
        marques.assign(lignes.size(), "");
        for (size_t k = 1; k < lignes.size(); ++k)
            marques[k] = Texte(lignes[k].size(), ' ');
    }
    int derniere() const { return static_cast<int>(lignes.size()) - 1; }
    // "column:o" or "column:rN" for each spelling or rule mark of line k.
    std::vector<std::string> marquesligne(int k) const
    {
        std::vector<std::string> r;
        const Texte& m = marques[static_cast<size_t>(k)];
        for (int c = 1; c <= static_cast<int>(m.size()); ++c) {
            const Marque x = liremarque(m, c);
            if (x.sorte == Marque::orthographe)
                r.push_back(std::to_string(c) + ":o");
            else if (x.sorte == Marque::regle)
                r.push_back(std::to_string(c) + ":r" + std::to_string(x.valeur));
        }
        return r;
    }
};

using Marques = std::vector<std::string>;

TEST(Correcteur, UneSeulePhraseAutourDUnEndroit)
{
    DictionnairesEssai dico;
    Correcteur correcteur(dico);
    EXPECT_TRUE(correcteur.pret());
    Lignes t({"Le chat zorglu. le chien zorglu ! Il dort.|"});

    // The second sentence only: the first keeps its blank marks.
    Endroit e;
    e.colonne = 15;
    e.colonnefin = 1000;
    const PhraseLue p = correcteur.corriger(t.lignes, t.marques, e);
    EXPECT_EQ(t.marquesligne(1), (Marques{"17:r73", "26:o"}));
    EXPECT_FALSE(p.troplongue());
    ASSERT_GE(p.nombremots(), 3);
    EXPECT_EQ(p.mot(1), "le");
    EXPECT_EQ(p.colonne(1), 17);
    EXPECT_EQ(p.ligne(1), 1);
    EXPECT_EQ(p.mot(3), "zorglu");
    EXPECT_EQ(p.colonne(3), 26);
    EXPECT_EQ(p.classe(2), 4); // "chien", a noun
    EXPECT_EQ(p.code(2), 93);
    // Outside the word places: nothing, and no fault.
    EXPECT_EQ(p.mot(-1), "");
    EXPECT_EQ(p.colonne(PhraseLue::places), 0);

    // Without a capital asked for, only the unknown word.
    t = Lignes({"Le chat zorglu. le chien zorglu ! Il dort.|"});
    e.majuscule = false;
    correcteur.corriger(t.lignes, t.marques, e);
    EXPECT_EQ(t.marquesligne(1), (Marques{"26:o"}));

    // More than 50 words: reported, nothing marked.
    std::string longue = "le";
    for (int k = 0; k < 50; ++k)
        longue += " zorglu";
    t = Lignes(disposertexte(longue + "."));
    Endroit tout;
    tout.lignefin = t.derniere();
    tout.colonnefin = 1000;
    EXPECT_TRUE(correcteur.corriger(t.lignes, t.marques, tout).troplongue());
    for (int k = 1; k <= t.derniere(); ++k)
        EXPECT_TRUE(t.marquesligne(k).empty()) << k;
}

TEST(Correcteur, UneSuiteDeLignesAvecSaProgression)
{
    DictionnairesEssai dico;
    std::string texte;
    for (int k = 1; k <= 25; ++k)
        texte += k == 3 ? "le chat zorglu.\n" : "Le chat dort.\n";
    Lignes t(disposertexte(texte));
    Correcteur correcteur(dico);
    std::vector<int> pourcentages;
    std::vector<std::string> premiersmots;
    SuiviVerification suivi;
    suivi.progression = [&](int p) { pourcentages.push_back(p); };
    suivi.apresphrase = [&](const PhraseLue& p) {
        premiersmots.push_back(std::to_string(p.ligne(1)) + ":" + std::string(p.mot(1)));
    };
    correcteur.verifier(t.lignes, t.marques, 1, 25, 120, suivi);

    EXPECT_EQ(t.marquesligne(3), (Marques{"1:r73", "9:o"}));
    for (int k : {1, 2, 4, 25})
        EXPECT_TRUE(t.marquesligne(k).empty()) << k;
    // One call after each sentence, in order.
    ASSERT_EQ(premiersmots.size(), 25u);
    EXPECT_EQ(premiersmots[0], "1:Le");
    EXPECT_EQ(premiersmots[2], "3:le");
    EXPECT_EQ(premiersmots[24], "25:Le");
    // More than 20 lines: the panel comes (0), tenths, and goes (-1).
    ASSERT_GE(pourcentages.size(), 3u);
    EXPECT_EQ(pourcentages.front(), 0);
    EXPECT_EQ(pourcentages.back(), -1);
    for (size_t k = 1; k + 1 < pourcentages.size(); ++k)
        EXPECT_EQ(pourcentages[k] % 10, 0) << k;

    // Twenty lines or fewer: no panel, the marks all the same.
    Lignes courtes(disposertexte("le chat dort.\nLe chat zorglu.\n"));
    pourcentages.clear();
    correcteur.verifier(courtes.lignes, courtes.marques, 1, courtes.derniere(), 120, suivi);
    EXPECT_TRUE(pourcentages.empty());
    EXPECT_EQ(courtes.marquesligne(1), (Marques{"1:r73"}));
    EXPECT_EQ(courtes.marquesligne(2), (Marques{"9:o"}));
}

TEST(Correcteur, LesMarquesQueVoitUnEleveDeCeNiveau)
{
    Texte ages(105, 'A');
    ages[4] = 'C';  // rule 5 from level 3
    ages[9] = 'R';  // rule 10 at level 18 only
    const Correcteur correcteur(ages);
    EXPECT_FALSE(correcteur.pret());
    const Marque orthographe{Marque::orthographe, 4, 0};
    auto regle = [](int r) { return Marque{Marque::regle, 4, r}; };
    struct Cas {
        Marque marque;
        int niveau;
        bool vue;
    };
    const std::vector<Cas> cas = {
        {orthographe, 1, true},
        {regle(1), 1, true},
        {regle(5), 2, false},
        {regle(5), 3, true},
        {regle(10), 17, false},
        {regle(10), 18, true},
        {regle(0), 18, false},
        {regle(106), 1, true},   // beyond the ages: a rule of no age
        {regle(107), 18, false}, // no mark names it
        {Marque{Marque::image, 0, 1163}, 18, false},
        {Marque{}, 18, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(correcteur.marquevisible(c.marque, c.niveau), c.vue)
            << "sorte " << c.marque.sorte << " valeur " << c.marque.valeur << " niveau " << c.niveau;
    }

    // The built-in ages: level 1 sees only the rules of age A, level 18 all.
    const Correcteur defaut;
    for (int r = 1; r <= nombreregles; ++r) {
        EXPECT_EQ(defaut.reglepermise(r, 1), agespardefaut[static_cast<size_t>(r - 1)] == 'A') << r;
        EXPECT_TRUE(defaut.reglepermise(r, 18)) << r;
    }

    // Built on a lexicon, the lexicon's ages as they are now.
    Lexique lexique;
    const Correcteur surlexique(lexique);
    EXPECT_EQ(surlexique.agesregles(), agespardefaut);
    lexique.changeragesregles(Texte(105, 'B'));
    EXPECT_FALSE(surlexique.reglepermise(1, 1));
    EXPECT_TRUE(surlexique.reglepermise(1, 2));
}

TEST(Marques, LectureDesDeuxCaracteres)
{
    struct Cas {
        Texte marques;
        Marque::Sorte sorte;
        int longueur, valeur;
        bool valide;
    };
    const std::vector<Cas> cas = {
        {marqueorthographe(5), Marque::orthographe, 5, 0, true},
        {marqueorthographe(60), Marque::orthographe, 43, 0, true}, // capped
        {marqueregle(3, 73), Marque::regle, 3, 73, true},
        {marqueregle(50, 106), Marque::regle, 39, 106, true},
        {marqueregle(2, 107), Marque::regle, 2, 107, false},        // no rule 107 on a mark
        {Texte{static_cast<char>(82), static_cast<char>(140)}, Marque::regle, 3, 0, false},
        {marqueimage(1163), Marque::image, 0, 1163, true},
        {Texte{static_cast<char>(120), static_cast<char>(240)}, Marque::image, 0, 100, false},
        {"  ", Marque::aucune, 0, 0, false},
        {Texte{static_cast<char>(140), ' '}, Marque::aucune, 0, 0, false},
        {Texte(1, static_cast<char>(40)), Marque::orthographe, 6, 0, false}, // half a mark
    };
    for (const Cas& c : cas) {
        const Marque m = liremarque(c.marques, 1);
        EXPECT_EQ(m.sorte, c.sorte) << c.valeur;
        EXPECT_EQ(m.longueur, c.longueur) << c.valeur;
        EXPECT_EQ(m.valeur, c.valeur) << c.valeur;
        EXPECT_EQ(marquevalide(c.marques, 1), c.valide) << c.valeur;
        EXPECT_EQ(sansmarque(static_cast<unsigned char>(c.marques[0])), c.sorte == Marque::aucune &&
                                                                              c.marques[0] == ' ');
    }
    // Written into a marks string at a column, read back there.
    Texte m;
    ecriremarque(m, 4, marqueregle(5, 12));
    EXPECT_EQ(m.size(), 5u);
    EXPECT_EQ(liremarque(m, 4).valeur, 12);
    EXPECT_EQ(liremarque(m, 1).sorte, Marque::aucune);

    // The word under a mark: its length, or to the word's end when capped.
    const std::string long50(50, 'x');
    const Texte ligne = "le " + long50 + ", fin";
    EXPECT_EQ(motsouslamarque(ligne, 1, liremarque(marqueorthographe(2), 1)), "le");
    EXPECT_EQ(motsouslamarque(ligne, 4, liremarque(marqueorthographe(50), 1)), long50);
    EXPECT_EQ(motsouslamarque(ligne, 4, liremarque(marqueregle(50, 3), 1)), long50);
}

} // namespace
