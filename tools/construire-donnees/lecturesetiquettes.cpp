// From the Dicollecte tags to the checker's readings.
//
// Tags look like ":N:f:s", ":N:A:e:p", ":V1_it_q__a:Ip:Sp:1s:3s",
// ":V3_i_____a:Q:e:i", ":G:D:m:s", ":G:Os:O3:m:s"; a sub-dictionary mark
// ("/*", "/M", ...) ends them and ";..." or "#..." adds notes.
//
// Classes and codes given here:
//   common noun        class 4, 93 m.s., 94 f.s., 95 m.p., 96 f.p., 97 e.s., 98 e.p.
//                      (number "i": both numbers)
//   adjective          class 10, the same six values plus 6 (99 to 104)
//   verb               class 12 ("être": class 13)
//     finite forms     33 + person for ordinary verbs, 39 + person for "être",
//                      45 + person for "avoir" (person 0 = je ... 5 = ils);
//                      every tense alike, the imperfect subjunctive included
//                      ("qu'il fût", "qu'ils eussent": literary prose uses it)
//     infinitive       51 when it ends in "er" (it sounds like the participle
//                      and is checked as such), 92 otherwise
//     present part.    52
//     past participle  53 to 88: the verb's group of four (groupeparticipe),
//                      plus 0 m.s., 1 f.s., 2 m.p., 3 f.p.; an invariable
//                      participle ("dormi") has the m.s. code only
//     imperative       91 singular (2s), 90 plural (1p, 2p)
//   preposition        class 1, code 105
//   determiner         class 2: 128 m.s., 129 f.s., 130 e.s., 126 m.p., 127 f.p., 131 e.p.
//   number word        class 2, code 132
//   pronoun            class 11: 120 third person singular, 121 plural
//                      (the personal pronouns get their own codes in the
//                      function-word table)
//   relative "dont"    class 3, code 251 (it opens a clause)
//   conjunction        class 3, code 251 (tags Cc, Cs; "sinon", tagged C
//                      alone, is left out: its model would take the place
//                      of one that "fût" and "es" need, the model table
//                      being full)
//   adverb, interjection, word of a set phrase ("afin", "emblée")  class 3, code 105
//   abbreviation of a title ("Mme", "Mlle", "MM", "Mgr")  class 5, code 97, as a proper name
//   Roman numeral ("XIV")                class 3, code 105
#include "lecturesetiquettes.h"

#include <vector>

namespace tavlin::construction {

namespace {

std::vector<std::string> couper(const std::string& etiquettes)
{
    std::vector<std::string> morceaux;
    std::string courant;
    for (char c : etiquettes) {
        if (c == ':') {
            if (!courant.empty())
                morceaux.push_back(courant);
            courant.clear();
        } else {
            courant += c;
        }
    }
    if (!courant.empty())
        morceaux.push_back(courant);
    return morceaux;
}

bool contient(const std::vector<std::string>& v, const char* s)
{
    for (const auto& x : v)
        if (x == s)
            return true;
    return false;
}

// Gender-number codes from the tags m/f/e and s/p/i, from base 93.
std::set<int> genrenombre(const std::vector<std::string>& t)
{
    int genre = contient(t, "m") ? 0 : contient(t, "f") ? 1 : 2;  // e or none: open gender
    bool singulier = contient(t, "s") || contient(t, "i");
    bool pluriel = contient(t, "p") || contient(t, "i");
    if (!singulier && !pluriel)
        singulier = pluriel = true;
    std::set<int> codes;
    static constexpr int s[] = {93, 94, 97}, p[] = {95, 96, 98};
    if (singulier)
        codes.insert(s[genre]);
    if (pluriel)
        codes.insert(p[genre]);
    return codes;
}

// Determiner codes: 128 m.s., 129 f.s., 130 e.s., 126 m.p., 127 f.p., 131 e.p.
std::set<int> codesdeterminant(const std::vector<std::string>& t)
{
    std::set<int> codes;
    for (int c : genrenombre(t)) {
        switch (c) {
        case 93: codes.insert(128); break;
        case 94: codes.insert(129); break;
        case 97: codes.insert(130); break;
        case 95: codes.insert(126); break;
        case 96: codes.insert(127); break;
        default: codes.insert(131); break;
        }
    }
    return codes;
}

bool finitenparticipeconfondable(const std::string& p)
{
    if (p.empty())
        return false;
    unsigned char c = static_cast<unsigned char>(p.back());
    // é, i, u, û, ï: the participle sounds like the infinitive or a finite form.
    return c == 0xE9 || c == 'i' || c == 'u' || c == 0xFB || c == 0xEF;
}

} // namespace

// The nine groups of four past-participle codes, by how the participle agrees.
// Groups 53 to 72 are verbs whose participle ends in é, i or u (it can be
// mistaken for the infinitive or a finite form: "il a manger", "il fini");
// groups 73 to 88 the others ("pris", "fait", "mort").
//
//   53 / 73  transitive verbs that can be pronominal ("laver", "voir"): in a
//            pronominal use the agreement may depend on an object the checker
//            cannot see ("elle s'est lavé les mains"), so they get the careful
//            message 85
//   57 / 77  transitive verbs that are never pronominal, and verbs that are
//            only pronominal ("s'évanouir": agree with the subject);
//            77 also holds the être verbs whose participle is not confusable
//   61 / 81  verbs with both a direct and an indirect object ("donner",
//            "dire"): a pronoun before "avoir" may be either, so only "que"
//            gives the object
//   65 / 85  verbs without a direct object ("dormir", "parler à", "plaire"):
//            the participle stays masculine singular after "avoir" and in
//            pronominal use ("elles se sont plu")
//   69       verbs conjugated with "être" ("aller", "tomber", "partir", "venir")
//
// The flags after "V" are: group digit, a mark, then i (intransitive), t
// (direct object), n (indirect object), the pronominal use (p, r: only
// pronominal; q, u, v, e, x: may be pronominal), m (impersonal), then the
// auxiliaries e and a ("zz" when unknown, taken as "avoir").
int groupeparticipe(const std::string& drapeaux, const std::string& participe, const std::string& lemme)
{
    auto drapeau = [&](size_t i) { return i < drapeaux.size() ? drapeaux[i] : '_'; };
    const bool confondable = finitenparticipeconfondable(participe.empty() ? lemme : participe);
    const bool transitif = drapeau(3) == 't';
    const bool indirect = drapeau(4) == 'n';
    const char pronominal = drapeau(5);
    const bool pronominalseul = (pronominal == 'p' || pronominal == 'r') && drapeau(2) != 'i' && !transitif && !indirect;
    const bool pronominalpossible = pronominal != '_';
    const bool auxetre = drapeau(7) == 'e' && drapeau(8) != 'a';
    if (auxetre && !pronominalseul)
        return confondable ? 69 : 77;
    if (pronominalseul)
        return confondable ? 57 : 77;
    if (transitif && indirect)
        return confondable ? 61 : 81;
    if (transitif && pronominalpossible)
        return confondable ? 53 : 73;
    if (transitif)
        return confondable ? 57 : 77;
    return confondable ? 65 : 85;
}

std::set<Paire> lectures(const std::string& forme, const std::string& lemme, const std::string& etiquettesbrutes,
                         const std::map<std::string, Verbe>& verbes)
{
    std::set<Paire> r;
    std::string etiquettes = etiquettesbrutes;
    size_t barre = etiquettes.find('/');
    if (barre != std::string::npos)
        etiquettes.resize(barre);
    // Notes: ";S" is a symbol (units), left out; others are ignored.
    size_t note = etiquettes.find_first_of(";#");
    if (note != std::string::npos) {
        if (etiquettes.compare(note, 2, ";S") == 0)
            return r;
        etiquettes.resize(note);
    }
    const std::vector<std::string> t = couper(etiquettes);
    if (t.empty())
        return r;
    const std::string& premier = t[0];

    if (premier.size() >= 2 && premier[0] == 'V' && premier[1] >= '0' && premier[1] <= '3') {
        const std::string drapeaux = premier.substr(1);
        const bool etre = lemme == "\xEAtre";
        const bool avoir = lemme == "avoir";
        const int classe = etre ? 13 : 12;
        const int serie = etre ? 39 : avoir ? 45 : 33;
        int groupe = 57;
        auto v = verbes.find(lemme);
        if (v != verbes.end())
            groupe = v->second.groupe;
        else
            groupe = groupeparticipe(drapeaux, "", lemme);
        bool imparfaitsubjonctif = contient(t, "Sq");
        bool autremode = false;
        for (const char* m : {"Ip", "Iq", "Is", "If", "K", "Sp"})
            if (contient(t, m))
                autremode = true;
        for (size_t i = 1; i < t.size(); ++i) {
            const std::string& x = t[i];
            if (x == "Y") {
                bool er = forme.size() >= 2 && forme.compare(forme.size() - 2, 2, "er") == 0;
                r.insert({classe, (er && !etre && !avoir) ? 51 : 92});
            } else if (x == "P") {
                r.insert({classe, 52});
            } else if (x == "Q") {
                for (int c : genrenombre(t)) {
                    // 93 m.s., 94 f.s., 95 m.p., 96 f.p.; open gender (invariable
                    // participle) keeps the masculine forms.
                    int f = c == 93 || c == 97 ? 0 : c == 94 ? 1 : c == 95 || c == 98 ? 2 : 3;
                    if (contient(t, "e") && contient(t, "i") && f != 0)
                        continue;
                    r.insert({classe, groupe + f});
                }
            } else if (x == "E") {
                if (contient(t, "2s"))
                    r.insert({classe, 91});
                if (contient(t, "1p") || contient(t, "2p"))
                    r.insert({classe, 90});
            }
        }
        if (autremode || imparfaitsubjonctif) {
            static const char* personnes[] = {"1s", "2s", "3s", "1p", "2p", "3p"};
            for (int p = 0; p < 6; ++p) {
                bool present = contient(t, personnes[p]) || (p == 5 && contient(t, "3p!"));
                if (!present)
                    continue;
                r.insert({classe, serie + p});
            }
        }
        return r;
    }

    if (premier == "T") {
        // A title's abbreviation ("Mme", "Mgr"): read as the proper names
        // it stands before ("Mme Forestier"), so that the name is not taken
        // for an adjective after a noun; a plural one ("Mmes", "MM") as a
        // plural proper name.
        r.insert({5, contient(t, "p") ? 98 : 97});
        return r;
    }
    if (premier == "Br") {  // a Roman numeral ("Louis XIV", "chapitre XII"): invariable
        r.insert({3, 105});
        return r;
    }
    if (premier == "M1" || premier == "M2" || premier == "MP" ||
        premier[0] == 'Z' || premier[0] == '@' || premier[0] == 'H')
        return r;
    // Words that live in set phrases only ("d'emblée", "à jeun", "afin de"):
    // invariable.
    if (premier[0] == 'L' || premier.rfind("\xC3\x89", 0) == 0) {
        r.insert({3, 105});
        return r;
    }

    if (premier == "G") {
        for (size_t i = 1; i < t.size(); ++i) {
            const std::string& x = t[i];
            if (x == "R" || x == "Rv")
                r.insert({1, 105});
            else if (x == "D" || x == "Dd" || x == "Dp" || x == "Di" || x == "Dn" || x == "De")
                for (int c : codesdeterminant(t))
                    r.insert({2, c});
            else if (x == "C" || x == "Cc" || x == "Cs")  // "C": a conjunction of neither kind ("sinon")
                r.insert({3, 251});
            else if (x == "W" || x == "X" || x == "U" || x.rfind("\xC3\x89", 0) == 0)
                r.insert({3, 105});
            else if (x == "Or" && !contient(t, "m") && !contient(t, "f") && !contient(t, "e"))
                r.insert({3, 251});
            else if (x.size() == 2 && x[0] == 'O' && x != "O1" && x != "O2" && x != "O3" && x != "Ov")
                r.insert({11, contient(t, "p") ? 121 : 120});
        }
        return r;
    }

    bool nom = false, adjectif = false;
    for (const auto& x : t) {
        if (x == "N")
            nom = true;
        else if (x == "A")
            adjectif = true;
        else if (x == "W" || x == "J")
            r.insert({3, 105});
        else if (x == "B")
            r.insert({2, 132});
    }
    if (nom)
        for (int c : genrenombre(t))
            r.insert({4, c});
    if (adjectif)
        for (int c : genrenombre(t))
            r.insert({10, c + 6});
    return r;
}

} // namespace tavlin::construction
