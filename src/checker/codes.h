// The lexicon's vocabulary as the checker tests it: the classes and codes of
// a word's readings (each one byte, class first; see data/sources/
// mots-outils.txt and tools/construire-donnees/lecturesetiquettes.cpp for
// the words that carry them), the marker bytes that the settling appends to
// a word's working readings, the rule numbers, and the small predicates that
// combine them.
//
// Every name is a constant expression and every predicate an inline
// constexpr function: the rules compare readings as numbers, exactly as
// before, only under a name.
//
// Short forms in the names: m masculine, f feminine, s singular, p plural;
// "sg" and "pl" a singular or plural of open gender (either gender).
#pragma once

namespace tavlin {

// ---- Classes ---------------------------------------------------------------
namespace classe {
inline constexpr int aucune = 0;         // no reading: unknown word not guessed, padding after the sentence
inline constexpr int preposition = 1;
inline constexpr int determinant = 2;    // also every number written in digits
inline constexpr int invariable = 3;     // adverbs, conjunctions, a letter alone, the hyphen, an unknown word guessed
inline constexpr int nom = 4;            // common noun
inline constexpr int nompropre = 5;      // proper noun (the pupil's names; an unknown word with a capital)
inline constexpr int quantite = 6;       // word of quantity: "beaucoup", "trop", "peu"
inline constexpr int noncomptable = 7;   // noun that is not counted: "lait", "farine", "laine"
inline constexpr int pronomnominal = 8;  // nominal pronoun: "cela", "celui", "chacun"
inline constexpr int participe = 9;      // participle read as an adjective
inline constexpr int adjectif = 10;
inline constexpr int pronom = 11;        // personal pronoun
inline constexpr int verbe = 12;
inline constexpr int etre = 13;          // the verb "être"
inline constexpr int avecimage = 14;     // mots.dic only: an entry whose real class and picture follow
inline constexpr int toujoursfaux = 15;  // a word always wrong (its code gives the rule, see reglefaute)
inline constexpr int indecise = 300;     // not a byte: readings of different classes not yet settled
} // namespace classe

// Nominal classes, 4 to 8: nouns and the words that stand as nouns.
inline constexpr bool estnominal(int c) { return c >= classe::nom && c <= classe::pronomnominal; }
// Participle or adjective, 9 and 10.
inline constexpr bool estadjectival(int c) { return c == classe::participe || c == classe::adjectif; }
inline constexpr bool estdeterminant(int c) { return c == classe::determinant; }
// A verb, 12 ("avoir" and the others) or 13 ("être").
inline constexpr bool estverbe(int c) { return c == classe::verbe || c == classe::etre; }

// ---- Codes -----------------------------------------------------------------
namespace code {
// Finite verb forms, 33 to 50: a series of six persons (je, tu, il, nous,
// vous, ils) for the ordinary verbs, one for "être", one for "avoir"; every
// tense alike.
inline constexpr int verbeje = 33;
inline constexpr int verbetu = 34;
inline constexpr int verbeil = 35;
inline constexpr int verbenous = 36;
inline constexpr int verbevous = 37;
inline constexpr int verbeils = 38;
inline constexpr int etreje = 39;       // suis, étais...
inline constexpr int etretu = 40;       // es
inline constexpr int etreil = 41;       // est
inline constexpr int etrenous = 42;
inline constexpr int etrevous = 43;
inline constexpr int etreils = 44;      // sont
inline constexpr int avoirje = 45;      // ai
inline constexpr int avoirtu = 46;      // as
inline constexpr int avoiril = 47;      // a (the verb), eut...
inline constexpr int avoirnous = 48;
inline constexpr int avoirvous = 49;
inline constexpr int avoirils = 50;     // ont
inline constexpr int conjuguedebut = verbeje;
inline constexpr int conjuguefin = avoirils;
// Other verb forms.
inline constexpr int infinitifer = 51;        // infinitive in "-er" (sounds like the participle)
inline constexpr int participepresent = 52;
// Past participles, 53 to 88: groups of four (m.s., f.s., m.p., f.p.) by
// how the participle agrees. Groups 53 to 72 hold participles in é, i, u
// that can be mistaken for an infinitive or a finite form; 73 to 88 the
// others.
inline constexpr int participedebut = 53;
inline constexpr int pronominal = 53;          // transitive, may be pronominal ("laver")
inline constexpr int transitif = 57;           // transitive, never pronominal; or only pronominal
inline constexpr int doubleobjet = 61;         // direct and indirect object ("donner")
inline constexpr int sansobjet = 65;           // no direct object ("dormir", "parler")
inline constexpr int avecetre = 69;            // conjugated with "être" ("aller", "tomber")
inline constexpr int participeconfondablefin = 72;
inline constexpr int pronominalnet = 73;       // the same groups, participle not confusable ("pris")
inline constexpr int transitifnet = 77;
inline constexpr int doubleobjetnet = 81;
inline constexpr int sansobjetnet = 85;
inline constexpr int participefin = 88;
inline constexpr int imperatifpluriel = 90;    // (nous, vous)
inline constexpr int imperatifsingulier = 91;  // (tu)
inline constexpr int infinitif = 92;           // an infinitive not in "-er"

// Gender and number (nouns, nominal words, the subject's agreement).
inline constexpr int ms = 93;
inline constexpr int fs = 94;
inline constexpr int mp = 95;
inline constexpr int fp = 96;
inline constexpr int sg = 97;
inline constexpr int pl = 98;
// The same six plus 6: adjectives, and names read after a noun.
inline constexpr int decalageadjectif = 6;
inline constexpr int adjms = 99;
inline constexpr int adjfs = 100;
inline constexpr int adjmp = 101;
inline constexpr int adjfp = 102;
inline constexpr int adjsg = 103;
inline constexpr int adjpl = 104;

inline constexpr int invariable = 105;  // adverbs, prepositions, a letter alone

// Personal pronouns.
inline constexpr int je = 107;          // je, moi
inline constexpr int tu = 108;          // tu, toi
inline constexpr int il = 109;
inline constexpr int elle = 110;
inline constexpr int nous = 112;
inline constexpr int vous = 113;
inline constexpr int ils = 114;
inline constexpr int elles = 115;
inline constexpr int en = 116;          // the pronoun "en"
inline constexpr int me = 117;
inline constexpr int te = 118;
inline constexpr int se = 119;
inline constexpr int lui = 120;         // other third-person singular ("lui")
inline constexpr int eux = 121;         // other third-person plural ("eux")
inline constexpr int objetle = 122;     // object pronouns "le", "la", "l'", "les":
inline constexpr int objetla = 123;     // the determiner codes 128 to 131 minus 6
inline constexpr int objetl = 124;
inline constexpr int objetles = 125;
inline constexpr int decalageobjet = 6; // determiner code - object pronoun code

// Determiners.
inline constexpr int detmp = 126;
inline constexpr int detfp = 127;
inline constexpr int detms = 128;       // le, un, du, cet
inline constexpr int detfs = 129;       // une, cette
inline constexpr int detsg = 130;       // l', chaque; a number in digits that reads 0 or 1
inline constexpr int detpl = 131;       // des, nos; any other number in digits
inline constexpr int nombre = 132;      // plusieurs, quelques; the number words

// Homophones and special words, 133 to 202, each examined by its word.
inline constexpr int specialdebut = 133;
inline constexpr int a = 133;           // "a" (the verb, il a)
inline constexpr int aaccent = 134;     // "à"
inline constexpr int on = 135;
inline constexpr int ont = 136;
inline constexpr int sa = 137;          // "sa", "ça"
inline constexpr int son = 138;
inline constexpr int sont = 139;
inline constexpr int les = 140;         // "les", "tes": determiner, or pronoun before a verb
inline constexpr int libre141 = 141;    // accepted as it stands
inline constexpr int la = 142;          // "la", "ma", "ta", "mon", "ton"
inline constexpr int elideai = 143;     // "l'ai", "t'ai"
inline constexpr int elidees = 144;     // "t'es"
inline constexpr int elideas = 145;     // "t'as", "m'as", "l'as"
inline constexpr int elideest = 146;    // "t'est", "m'est", "l'est"
inline constexpr int elidea = 147;      // "l'a", "m'a", "t'a"
inline constexpr int elideont = 148;    // "t'ont", "m'ont"
inline constexpr int non = 149;
inline constexpr int nont = 150;        // "n'ont"
inline constexpr int ces = 151;         // "ces", "ses"
inline constexpr int sest = 152;        // "s'est"
inline constexpr int cest = 153;        // "c'est"
inline constexpr int seelide = 154;     // "se", "s'"
inline constexpr int ce = 155;
inline constexpr int cent = 156;        // "cent", "cents"
inline constexpr int vingt = 157;       // "vingt", "vingts", "quatre-vingt(s)"
inline constexpr int libre158 = 158;    // accepted as it stands
inline constexpr int demims = 159;      // "demi", "nu"; then f.s., m.p., f.p.
inline constexpr int demifs = 160;
inline constexpr int demimp = 161;
inline constexpr int demifp = 162;
inline constexpr int au = 163;
inline constexpr int aux = 164;
inline constexpr int meme = 165;        // "même"
inline constexpr int memes = 166;       // "mêmes"
inline constexpr int libre167 = 167;    // accepted as it stands
inline constexpr int libre168 = 168;    // accepted as it stands
inline constexpr int elleaverifier = 169;   // "elle", examined after "qu'", then 110
inline constexpr int ellesaverifier = 170;  // "elles", examined after "qu'", then 115
inline constexpr int quel = 171;
inline constexpr int quelle = 172;
inline constexpr int quels = 173;
inline constexpr int quelles = 174;
inline constexpr int leurs = 175;
inline constexpr int leur = 176;
inline constexpr int qui = 177;
inline constexpr int que = 178;
inline constexpr int mais = 179;
inline constexpr int mes = 180;
inline constexpr int ou = 181;          // "ou"
inline constexpr int ouaccent = 182;    // "où"
inline constexpr int peu = 183;
inline constexpr int tot = 184;         // "tôt", "plutôt"
inline constexpr int quand = 185;
inline constexpr int quant = 186;
inline constexpr int sansdebut = 187;   // the words of "sans", "cent", "s'en": 187 to 189
inline constexpr int sansmilieu = 188;
inline constexpr int sen = 189;         // "s'en"
inline constexpr int si = 190;
inline constexpr int ni = 191;
inline constexpr int elidey = 192;      // "s'y", "n'y"
inline constexpr int libredebut = 193;  // 193 to 195 accepted as they stand
inline constexpr int libremilieu = 194;
inline constexpr int librefin = 195;
inline constexpr int tout = 196;
inline constexpr int toute = 197;
inline constexpr int tous = 198;
inline constexpr int toutes = 199;
inline constexpr int ete = 200;         // "été"
inline constexpr int mille = 201;       // "mille", "milles"
inline constexpr int notre = 202;       // "notre", "votre"
inline constexpr int specialfin = 202;
// The homophones' family takes 133 to 174, the special words' 175 to 202.
inline constexpr int homophonefin = 174;

inline constexpr int traitdunion = 248; // the hyphen taken as a word
inline constexpr int de = 249;
inline constexpr int ne = 250;          // the negation "ne", "n'"
inline constexpr int ouvreproposition = 251; // a word that opens a clause; the comma
inline constexpr int et = 252;
inline constexpr int til = 254;         // "t-il": the pronoun's code + 145
inline constexpr int telle = 255;       // "t-elle"
inline constexpr int decalagetrait = 145;
} // namespace code

// The person of a finite form, 0 (je) to 5 (ils), whatever its series.
inline constexpr int indicepersonne(int c) { return ((c - code::conjuguedebut) % 6 + 6) % 6; }
// Finite forms 33 to 50, without the imperatives.
inline constexpr bool estformefinie(int c) { return c >= code::conjuguedebut && c <= code::conjuguefin; }
inline constexpr bool estimperatif(int c) { return c == code::imperatifpluriel || c == code::imperatifsingulier; }
// Finite forms and the imperatives.
inline constexpr bool estconjugue(int c) { return estformefinie(c) || estimperatif(c); }
inline constexpr bool estinfinitif(int c) { return c == code::infinitifer || c == code::infinitif; }
inline constexpr bool estparticipe(int c) { return c >= code::participedebut && c <= code::participefin; }
// A participle in é, i, u that sounds like an infinitive or a finite form.
inline constexpr bool estparticipeconfondable(int c)
{
    return c >= code::participedebut && c <= code::participeconfondablefin;
}
// A participle of the group of four that starts at `premier` (code::pronominal...).
inline constexpr bool estgroupe(int c, int premier) { return c >= premier && c <= premier + 3; }
// The form of a participle code: 0 m.s., 1 f.s., 2 m.p., 3 f.p.
inline constexpr int formeparticipe(int c) { return ((c - code::participedebut) % 4 + 4) % 4; }
// Gender and number 93 to 98, and their adjective form 99 to 104.
inline constexpr bool estgenrenombre(int c) { return c >= code::ms && c <= code::pl; }
inline constexpr bool estgenrenombreadjectif(int c) { return c >= code::adjms && c <= code::adjpl; }
inline constexpr bool estsingulier(int c) { return c == code::ms || c == code::fs || c == code::sg; }
inline constexpr bool estpluriel(int c) { return c == code::mp || c == code::fp || c == code::pl; }
// The object pronouns "le", "la", "l'", "les".
inline constexpr bool estobjet(int c) { return c >= code::objetle && c <= code::objetles; }
// Determiner codes 126 to 132.
inline constexpr bool estcodedeterminant(int c) { return c >= code::detmp && c <= code::nombre; }
// A homophone or special word, 133 to 202.
inline constexpr bool estspecial(int c) { return c >= code::specialdebut && c <= code::specialfin; }
// "t-il", "t-elle", and the pronoun they stand for.
inline constexpr bool estpronomtrait(int c) { return c >= code::til; }
inline constexpr int sanstrait(int c) { return c - code::decalagetrait; }

// ---- Markers of the working readings ---------------------------------------
// A byte the settling appends after the pairs of a word's working readings.
namespace repere {
inline constexpr int reconstruite = 20; // the readings were rebuilt to one class
inline constexpr int participe = 30;    // a participle reading is likely
inline constexpr int modifiee = 40;     // the readings were changed
} // namespace repere

// ---- Rules -----------------------------------------------------------------
// The rule numbers the checker reports (record of messages.ecr, letter of
// niveaux.ecr).
namespace regle {
inline constexpr int traitpronom = 1;            // a pronoun after its verb needs the hyphen ("viens tu")
inline constexpr int accordverbe = 2;            // the verb agrees with its subject
inline constexpr int infinitifapresverbe = 3;
inline constexpr int tjoint = 4;                 // the joining t is missing ("mange-il")
inline constexpr int nommasculin = 5;            // masculine noun after a masculine determiner
inline constexpr int nomfeminin = 6;
inline constexpr int nomsingulier = 7;
inline constexpr int participeavoir = 8;
inline constexpr int participeetre = 9;
inline constexpr int participese = 10;           // participle of a verb with "se"
inline constexpr int nompluriel = 11;
inline constexpr int participeinfinitif = 12;    // the participle, not the infinitive
inline constexpr int lesoutes = 13;              // "les" or "l'es"
inline constexpr int nompeuple = 14;             // a people's name takes a capital
inline constexpr int nompropre = 15;             // a proper noun takes a capital
inline constexpr int quellequelle = 16;          // "qu'elle" written "quelle"
inline constexpr int quelque = 17;
inline constexpr int quel = 18;
inline constexpr int lequel = 19;
inline constexpr int mille = 20;
inline constexpr int peutetre = 21;
inline constexpr int noncomptable = 22;          // a noun not counted stays singular
inline constexpr int determinantmasculin = 23;   // masculine determiner before a feminine noun
inline constexpr int determinantfeminin = 24;
inline constexpr int vuexcepte = 25;             // "vu", "ci-joint", "excepté" do not change
inline constexpr int accordadjectif = 26;
inline constexpr int fort = 27;
inline constexpr int singulierapres = 28;        // after this word the noun stays singular
inline constexpr int aoua = 29;
inline constexpr int onouont = 30;
inline constexpr int sonousont = 31;
inline constexpr int mesoumes = 32;              // "mes" or "m'es"
inline constexpr int monoumont = 33;
inline constexpr int nonounont = 34;
inline constexpr int cesouses = 35;
inline constexpr int cestousest = 36;
inline constexpr int ceouse = 37;
inline constexpr int centsanss = 38;
inline constexpr int centavecs = 39;
inline constexpr int tesoutes = 40;              // "tes" or "t'es"
inline constexpr int taouta = 41;
inline constexpr int tonoutont = 42;
inline constexpr int laoula = 43;
inline constexpr int auaux = 44;
inline constexpr int moimeme = 45;
inline constexpr int memeinvariable = 46;
inline constexpr int quellequelleapres = 47;     // "quelle" written "qu'elle"
inline constexpr int leurverbe = 48;
inline constexpr int leurnom = 49;
inline constexpr int leurouleurs = 50;
inline constexpr int maisoumes = 51;
inline constexpr int ououou = 52;
inline constexpr int peuoupeut = 53;
inline constexpr int plutot = 54;
inline constexpr int quandouquant = 55;
inline constexpr int sanscentsen = 56;
inline constexpr int sansousen = 57;
inline constexpr int siousy = 58;
inline constexpr int niouny = 59;
inline constexpr int toutnom = 60;
inline constexpr int toutinvariable = 61;
inline constexpr int deuxdeterminants = 62;
inline constexpr int neuf = 68;
inline constexpr int tjointinutile = 69;         // a joining t after a verb not in "a", "e" ("prend-t-il")
inline constexpr int touttous = 70;
inline constexpr int saouca = 71;
inline constexpr int majusculephrase = 73;
inline constexpr int texteplein = 74;
inline constexpr int unseulsujet = 76;
inline constexpr int la = 77;                    // "là" with its accent or hyphen
inline constexpr int toutverbe = 78;
inline constexpr int notre = 79;
inline constexpr int traitimperatif = 80;        // "vas-y", "prends-en"
inline constexpr int imperatifsanss = 81;
inline constexpr int presqu = 82;                // only "presqu'île" is elided
inline constexpr int phraselongue = 83;
inline constexpr int personneinversion = 84;     // the pronoun after a hyphen is not the verb's person
inline constexpr int participepronominal = 85;
inline constexpr int faitinfinitif = 86;
inline constexpr int haut = 87;
inline constexpr int adjectifmajuscule = 88;
inline constexpr int siconditionnel = 90;
inline constexpr int sil = 91;
inline constexpr int quil = 92;
inline constexpr int demitrait = 93;             // "demi-", "nu-" with a hyphen
inline constexpr int etdemi = 94;
inline constexpr int etdemisingulier = 95;
inline constexpr int taoutas = 96;
inline constexpr int maouma = 97;
inline constexpr int mesoumas = 98;
inline constexpr int laoulas = 99;
inline constexpr int mesoumest = 100;
inline constexpr int tesoutest = 101;
inline constexpr int lesoulest = 102;
inline constexpr int demiinvariable = 103;
inline constexpr int tesoutai = 104;
inline constexpr int lesoulai = 105;
} // namespace regle

// A word of class 15 breaks the rule of its code minus 41.
inline constexpr int decalagefaute = 41;
inline constexpr int reglefaute(int c) { return c - decalagefaute; }

// ---- Added with the settling (departager.cpp) ------------------------------
// The rules that the settling finds broken: it gives the word class 15 and
// the code codefaute(rule), and the word examination reports the rule.
namespace regle {
inline constexpr int participepresentinvariable = 63; // a present participle does not agree
inline constexpr int ensemblepersonne = 64;           // "ensemble", "personne" standing alone take no s
inline constexpr int quelqueinvariable = 65;          // "quelque" before a number or "... que" takes no s
inline constexpr int quelquespluriel = 66;            // "quelques" before a noun
inline constexpr int quelquesoit = 67;                // "quel que soit" in three words
} // namespace regle
inline constexpr int codefaute(int r) { return r + decalagefaute; }

} // namespace tavlin
