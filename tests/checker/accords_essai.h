// Helpers for the agreement families' tests: a vocabulary of the words their
// sentences use, added to the checker's hand-made test vocabulary, and a
// readable dump of a checked sentence for failure messages.
#pragma once

#include "correction_essai.h"

#include <sstream>
#include <string>

namespace tavlin::essai {

// Every word of the sentence just checked, with its class and code, and
// the rule marks: "Le(2/128) chat(4/93) dort(12/35) | 1:9:r2".
inline std::string detailsphrase(Feuille& f, bool lectures = false)
{
    std::ostringstream o;
    for (int i = 1; i <= f.a.nombremots; ++i)
    {
        o << f.a.motsligne(i) << '(' << f.a.classemot(i) << '/' << f.a.codemot(i);
        if (lectures) {
            o << ':';
            for (unsigned char c : f.a.lecturesessai(i))
                o << ' ' << int(c);
        }
        o << ") ";
    }
    o << "|";
    for (const auto& m : f.toutesmarques())
        o << ' ' << m;
    return o.str();
}

} // namespace tavlin::essai

namespace tavlin::essai {

// The rule marks of a checked one-line text as "word:rule", in text order.
inline std::vector<std::string> reglesmots(Feuille& f)
{
    std::vector<std::string> r;
    for (size_t k = 1; k < f.marques.size(); ++k)
        for (int c = 1; c <= static_cast<int>(f.marques[k].size()); ++c) {
            Marque m = liremarque(f.marques[k], c);
            if (m.sorte != Marque::regle)
                continue;
            Texte mot;
            for (int p = c; p <= static_cast<int>(f.lignes[k].size()); ++p) {
                const char ch = f.lignes[k][p - 1];
                if (ch == ' ' || ch == '.' || ch == ',' || ch == '\x7F' || ch == '!' || ch == '?')
                    break;
                mot += ch;
            }
            r.push_back(mot + ":" + std::to_string(m.valeur));
        }
    return r;
}

// The words of the agreement tests, with the readings the lexicon gives
// them. Past participles come in groups of four codes (masculine singular,
// feminine singular, masculine plural, feminine plural): 53 verbs always
// with "se", 57 verbs with a direct object, 61 verbs without one, 65
// participles that never change, 69 verbs conjugated with "être"; 73 and
// up the same groups for participles written like a conjugated form.
inline void vocabulaireaccords(DictionnairesEssai& d)
{
    // Pronouns and small words.
    d.ajouter("nous", {{11, 112}});
    d.ajouter("vous", {{11, 113}});
    d.ajouter("se", {{11, 119}});
    d.ajouter("me", {{11, 117}});
    d.ajouter("on", {{11, 135}});
    d.ajouter("des", {{2, 132}});
    d.ajouter("mon", {{2, 128}});
    d.ajouter("ma", {{2, 129}});
    d.ajouter("sa", {{2, 129}});
    d.ajouter("deux", {{2, 131}});
    d.ajouter("trois", {{2, 131}});
    d.ajouter("dans", {{1, 105}});
    d.ajouter("avec", {{1, 105}});
    d.ajouter("pour", {{1, 105}});
    d.ajouter("hier", {{3, 105}});
    d.ajouter("bien", {{3, 105}});
    d.ajouter("tout", {{3, 105}});
    d.ajouter("monde", {{4, 93}});
    // "être" and "avoir".
    d.ajouter("est", {{13, 41}});
    d.ajouter("sont", {{13, 44}});
    d.ajouter("sommes", {{13, 42}});
    d.ajouter("ai", {{12, 45}});
    d.ajouter("as", {{12, 46}});
    d.ajouter("avons", {{12, 48}});
    d.ajouter("ont", {{12, 50}});
    // Nouns.
    d.ajouter("chatte", {{4, 94}});
    d.ajouter("chiens", {{4, 95}});
    d.ajouter("maison", {{4, 94}});
    d.ajouter("maisons", {{4, 96}});
    d.ajouter("pomme", {{4, 94}});
    d.ajouter("pommes", {{4, 96}});
    d.ajouter("enfant", {{4, 97}});
    d.ajouter("enfants", {{4, 98}});
    d.ajouter("robe", {{4, 94}});
    d.ajouter("robes", {{4, 96}});
    d.ajouter("fleur", {{4, 94}});
    d.ajouter("fleurs", {{4, 96}});
    d.ajouter("cour", {{4, 94}});
    d.ajouter("fille", {{4, 94}});
    d.ajouter("filles", {{4, 96}});
    d.ajouter("gar\xE7on", {{4, 93}});
    d.ajouter("g\xE2teau", {{4, 93}});
    d.ajouter("soupe", {{4, 94}});
    d.ajouter("m\xE8re", {{4, 94}});
    d.ajouter("p\xE8re", {{4, 93}});
    d.ajouter("pierre", {{4, 94}});
    d.nompropre("pierre", 93);
    d.nompropre("paul", 93);
    d.nompropre("marie", 94);
    // Adjectives.
    d.ajouter("belle", {{10, 100}});
    d.ajouter("belles", {{10, 102}});
    d.ajouter("beau", {{10, 99}});
    d.ajouter("petit", {{10, 99}});
    d.ajouter("petite", {{10, 100}});
    d.ajouter("petits", {{4, 95}, {10, 101}});
    d.ajouter("petites", {{4, 96}, {10, 102}});
    d.ajouter("noir", {{4, 93}, {10, 99}});
    d.ajouter("noirs", {{4, 95}, {10, 101}});
    d.ajouter("noire", {{4, 94}, {10, 100}});
    d.ajouter("content", {{10, 99}, {12, 38}});
    d.ajouter("contente", {{10, 100}});
    d.ajouter("contents", {{10, 101}});
    d.ajouter("contentes", {{10, 102}});
    // Verbs.
    d.ajouter("mangent", {{12, 38}});
    d.ajouter("manges", {{12, 34}});
    d.ajouter("mangeons", {{12, 36}, {12, 90}});
    d.ajouter("mangez", {{12, 37}, {12, 90}});
    d.ajouter("manger", {{12, 51}});
    d.ajouter("mang\xE9", {{12, 57}});
    d.ajouter("mang\xE9" "e", {{12, 58}});
    d.ajouter("mang\xE9s", {{12, 59}});
    d.ajouter("mang\xE9" "es", {{12, 60}});
    d.ajouter("joue", {{12, 33}, {12, 35}, {12, 91}});
    d.ajouter("jouent", {{12, 38}});
    d.ajouter("allez", {{12, 37}, {12, 90}});
    d.ajouter("va", {{12, 35}, {12, 91}});
    d.ajouter("parti", {{4, 93}, {12, 69}});
    d.ajouter("partie", {{4, 94}, {12, 70}});
    d.ajouter("partis", {{4, 95}, {12, 71}});
    d.ajouter("parties", {{4, 96}, {12, 72}});
    d.ajouter("lav\xE9", {{12, 57}});
    d.ajouter("lav\xE9" "e", {{12, 58}});
    d.ajouter("enfui", {{12, 53}});
    d.ajouter("enfuie", {{12, 54}});
    d.ajouter("vu", {{12, 57}});
    d.ajouter("vus", {{12, 59}});
    d.ajouter("fait", {{12, 35}, {12, 77}});
    d.ajouter("faite", {{12, 78}});
    d.ajouter("faire", {{12, 51}});
    d.ajouter("except\xE9", {{12, 57}});
    d.ajouter("except\xE9s", {{12, 59}});
    d.ajouter("pass\xE9", {{4, 93}, {12, 57}});
    d.ajouter("brod\xE9", {{12, 57}});
    d.ajouter("brod\xE9" "es", {{12, 60}});
    d.ajouter("dort", {{12, 35}});
    d.ajouter("dorment", {{12, 38}});
    d.ajouter("\xE9t\xE9", {{12, 65}, {4, 93}});
}

} // namespace tavlin::essai
