#include "formes.h"

#include <algorithm>

namespace tavlin::construction {

namespace {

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
        std::string reste(1, ' ');
        reste.append(w, trait + 1).append(1, ' ');
        if (motstrait.find(reste) != std::string::npos)
            return false;
        if (apostrophe != std::string::npos)
            return false;
    }
    return true;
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

// The records of dic.dic for the candidate words in order: a word goes whole
// into its record when the record still has room for all its readings, and
// is refused otherwise.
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

} // namespace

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

namespace {

// A word in lower case (Windows-1252: the capitals sit 32 below their small letters).
std::string minuscules(const std::string& w)
{
    std::string r = w;
    for (char& c : r) {
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
            c = static_cast<char>(u + 32);
    }
    return r;
}

// A Roman ordinal: capitals I, V, X, L, C, D, M, then the ending of an
// ordinal in small letters ("XIXe", "IIIes", "Ier", "IInd").
bool ordinalromain(const std::string& w)
{
    size_t n = 0;
    while (n < w.size() && std::string("IVXLCDM").find(w[n]) != std::string::npos)
        ++n;
    if (n == 0)
        return false;
    const std::string fin = w.substr(n);
    for (const char* f : {"e", "es", "er", "ers", "re", "res", "nd", "nds", "nde", "ndes", "d", "ds", "de", "des"})
        if (fin == f)
            return true;
    return false;
}

// A proper name of the lexicon ("Rouen", "France", "Guy"): a capital, then
// lower-case letters, three to twenty letters in all (no acronym, no hyphen). Its key is the form in
// lower case, which is how the checking pass looks words up.
bool nompropreadmis(const std::string& n, std::string& cle)
{
    // Two letters are too few: "Ps", "Io" in lower case are abbreviations or
    // slips far more often than names.
    if (n.size() < 3 || n.size() > 20)
        return false;
    const unsigned char c0 = static_cast<unsigned char>(n[0]);
    const bool capitale = (c0 >= 'A' && c0 <= 'Z') || std::string("\xC9\xCA\xC8\xC0\xC2\xCE\xD4\xDB\xD9\xC7\xCF\xCB\xC4\xD6\xDC").find(n[0]) != std::string::npos;
    if (!capitale)
        return false;
    const std::string accents = "\xE0\xE2\xE4\xE9\xE8\xEA\xEB\xEE\xEF\xF4\xF6\xF9\xFB\xFC\xE7";
    for (size_t i = 1; i < n.size(); ++i)
        if (!(n[i] >= 'a' && n[i] <= 'z') && accents.find(n[i]) == std::string::npos)
            return false;
    cle = n;
    cle[0] = static_cast<char>(c0 + 32);  // the capitals above sit 32 below their small letters
    return true;
}

// A verb line of the imperfect subjunctive alone, any person but the third
// singular ("aimasse", "eussent"; not "fût", nor "finisse", which is also
// the present).
bool imparfaitsubjonctifrare(const std::string& etiquettes)
{
    const std::string e = etiquettes.substr(0, etiquettes.find_first_of("/;#"));
    if (e.rfind(":V", 0) != 0 || e.find(":Sq") == std::string::npos || e.find(":3s") != std::string::npos)
        return false;
    for (const char* m : {":Ip", ":Iq", ":Is", ":If", ":K", ":Sp", ":Y", ":P", ":Q", ":E"})
        if (e.find(m) != std::string::npos)
            return false;
    return true;
}

// The lexicon's proper names are tagged M1 (first names), M2 (surnames), MP
// (places, firms) or, for a few countries and regions, N with a capital.
bool lignenompropre(const std::string& etiquettes)
{
    return etiquettes.rfind(":M1:", 0) == 0 || etiquettes.rfind(":M2:", 0) == 0 || etiquettes.rfind(":MP:", 0) == 0 ||
           etiquettes.rfind(":N:", 0) == 0;
}

} // namespace

std::map<std::string, Verbe> lireverbes(const std::vector<LigneLexique>& lignes, Rapport& rapport)
{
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
    return verbes;
}

Formes lireformes(const std::vector<LigneLexique>& lignes, const std::set<std::string>& exclus,
                  const std::set<std::string>& courantes,
                  const std::map<std::string, Verbe>& verbes, const TableOutils& outils, Rapport& rapport)
{
    Formes f;
    long exclues = 0;
    std::map<std::string, std::pair<long, std::string>> sanslecture;
    std::set<std::string> nomspropres;
    std::set<std::string> pasrares;
    std::map<std::string, std::set<Paire>> capitales;
    for (const LigneLexique& l : lignes) {
        if (exclus.count(l.forme)) {
            ++exclues;
            continue;
        }
        std::string cle;
        if (lignenompropre(l.etiquettes) && nompropreadmis(l.forme, cle)) {
            nomspropres.insert(cle);
            continue;
        }
        std::set<Paire> r = lectures(l.forme, l.lemme, l.etiquettes, verbes);
        if (!r.empty() && (l.etiquettes.rfind(":T:", 0) == 0 || l.etiquettes.rfind(":Br", 0) == 0 ||
                           ordinalromain(l.forme))) {
            // A title's abbreviation, a Roman numeral or ordinal, written in
            // capitals ("Mme", "MM.", "XIV", "XIXe"): held in lower case,
            // which is how the checking pass looks words up, unless a word
            // is spelt so ("VIe" and "vie").
            capitales[minuscules(l.forme)].insert(r.begin(), r.end());
            continue;
        }
        if (r.empty()) {
            // Tags that give no reading (a symbol, an abbreviation's mark):
            // listed, so that a word never goes missing unseen.
            // Counted by kind: the first tag, and a verb's mood and person
            // (the archaic "aimé-je"), with one example each.
            std::string genre = l.etiquettes.substr(0, l.etiquettes.find_first_of("/;#"));
            if (genre.rfind(":V", 0) == 0) {
                const size_t mode = genre.find(':', 2);
                genre = ":V" + (mode == std::string::npos ? std::string() : genre.substr(mode));
            } else {
                genre = genre.substr(0, genre.find(':', 1));
            }
            auto& [n, exemple] = sanslecture[genre];
            if (n++ == 0)
                exemple = l.forme;
            continue;
        }
        f.lectures[l.forme].insert(r.begin(), r.end());
        if (imparfaitsubjonctifrare(l.etiquettes))
            f.rares.insert(l.forme);
        else
            pasrares.insert(l.forme);
        if (verbesfrequents().count(l.lemme) || motsfrequents().count(l.lemme) || courantes.count(l.forme) ||
            l.etiquettes.rfind(":B", 0) == 0 ||
            l.etiquettes.rfind(":G", 0) == 0)
            f.importantes.insert(l.forme);
    }
    // A proper name is a word of its own only when no common word is spelt
    // like it ("Pierre", "Tours", "Rose" stay the common words): it reads as
    // a proper noun of the class the checker gives an unknown word with a
    // capital, so that the sentence is read as before, and written in lower
    // case it gets the mark of a missing capital.
    long nomstenus = 0, nomscommuns = 0;
    for (const std::string& cle : nomspropres) {
        if (f.lectures.count(cle) || outils.lectures.count(cle) || exclus.count(cle)) {
            ++nomscommuns;
            continue;
        }
        f.lectures[cle] = {Paire{5, 97}};
        f.noms.insert(cle);
        ++nomstenus;
    }
    // A name is read in both numbers, as the lexicon tags it (":i"): a name
    // ending in s, x or z is its own plural ("les deux Dumas"), read as a
    // plural proper noun too; any other takes an s in the plural ("les
    // Stuarts", "les Bourbons", which the lexicon lists), held unless that
    // form is already a word or a name of its own. So the stems of names
    // share the models of the common nouns of either gender ("artiste,
    // artistes", "lynx", "sans-abri") instead of one model of their own for
    // each ending, which the model table could not give to all: 304 names in
    // -te, -se, -x ("Antoinette", "Denise", "Dreux") had none. (Measured:
    // mots.dic 223,329 entries -> 194,595, forms losing all their readings
    // 6,119 -> 5,289; with the plural in s alone, the names in s, x and z
    // singular, 5,676.)
    {
        std::set<std::string> pluriels;
        for (const std::string& cle : f.noms) {
            std::set<Paire>& r = f.lectures[cle];
            if (r != std::set<Paire>{Paire{5, 97}})
                continue;
            const char d = cle.back();
            if (d == 's' || d == 'x' || d == 'z') {
                r.insert(Paire{5, 98});
                continue;
            }
            const std::string pl = cle + "s";
            if (!f.lectures.count(pl) && !nomspropres.count(pl) && !outils.lectures.count(pl) && !exclus.count(pl))
                pluriels.insert(pl);
        }
        for (const std::string& pl : pluriels) {
            f.lectures[pl] = {Paire{5, 98}};
            f.noms.insert(pl);
        }
        rapport << "pluriels de noms propres en s: " << pluriels.size() << "\n";
    }
    for (const std::string& mot : pasrares)
        f.rares.erase(mot);
    for (const auto& [cle, r] : capitales)
        if (!f.lectures.count(cle) && !outils.lectures.count(cle) && !exclus.count(cle))
            f.lectures[cle] = r;
    rapport << "noms propres du lexique tenus en minuscules: " << nomstenus << " (" << nomscommuns
            << " laissés au mot commun de même graphie)\n";
    for (const auto& [mot, v] : outils.lectures) {
        f.importantes.insert(mot);
        f.courantes.insert(mot);
        f.outils.insert(mot);
    }
    for (const std::string& mot : courantes)
        if (f.lectures.count(mot))
            f.courantes.insert(mot);
    // The function-word table is the one place a word gets a special code:
    // its lines replace whatever the lexicon says of the word.
    for (const auto& [mot, v] : outils.lectures)
        f.lectures[mot] = std::set<Paire>(v.begin(), v.end());
    rapport << "formes lues: " << f.lectures.size() << " (lignes écartées par exclus.txt: " << exclues << ")\n";
    for (const auto& [genre, ne] : sanslecture)
        rapport << "lignes sans lecture (symboles, noms propres, formes archaïques), étiquettes " << genre << ": "
                << ne.first << " (par exemple " << utf8(ne.second) << ")\n";
    return f;
}

MotsCourts placermotscourts(const TableOutils& outils, Rapport& rapport)
{
    std::vector<std::pair<std::string, std::vector<Paire>>> candidats;
    for (const std::string& mot : outils.ordre) {
        std::string cle;
        const std::vector<Paire>& lectures = outils.lectures.at(mot);
        // A class above 14 (a word always wrong) has no class byte in
        // dic.dic: the word goes to the lexicon.
        const bool etendue = std::any_of(lectures.begin(), lectures.end(), [](const Paire& p) { return p.first > 14; });
        if (!etendue && recorddumot(mot, cle) != 0)
            candidats.push_back({mot, lectures});
    }
    MotsCourts courts = construiremotscourts(candidats);
    for (const std::string& m : courts.refuses)
        rapport << "mot court sans place dans dic.dic (laissé au lexique): " << utf8(m) << "\n";
    rapport << "dic.dic: " << courts.places[0].size() << " + " << courts.places[1].size() << " + "
            << courts.places[2].size() << " mots\n";
    return courts;
}

std::map<std::string, std::set<Paire>> formestenues(std::map<std::string, std::set<Paire>> formes,
                                                   const MotsCourts& courts, Rapport& rapport)
{
    std::set<std::string> dansmotscourts;
    for (const auto& place : courts.places)
        for (const MotCourt& m : place)
            dansmotscourts.insert(m.mot);
    std::map<std::string, std::set<Paire>> tenues;  // form -> expected readings
    long horsatteinte = 0;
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
    rapport << "formes hors d'atteinte de la lecture (lettres, apostrophe, trait): " << horsatteinte << "\n";
    return tenues;
}

} // namespace tavlin::construction
