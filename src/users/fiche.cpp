/*
 * Filters and checks what goes into the identification card and the registration fields, and
 * builds the French notices shown about them. caracterefiche decides on each typed byte, and
 * textefiche runs a pasted text through it. valeurtexte reads the level number that verifierfiche
 * then bounds, and trierliste orders the pupil list by key. Texts are handled byte by byte, so
 * each accented letter is one byte, found by its place in the two tables.
 */
#include "users/fiche.h"

#include <algorithm>

namespace tavlin {

namespace {

// Accented letters a name may hold, small and capital, place for place.
constexpr std::string_view petitesaccentuees = "\xE2\xE0\xE9\xE8\xEA\xEE\xF4\xFB\xF9\xE7";   // âàéèêîôûùç
constexpr std::string_view capitalesaccentuees = "\xC2\xC0\xC9\xC8\xCA\xCE\xD4\xDB\xD9\xC7"; // ÂÀÉÈÊÎÔÛÙÇ

// True for any of the ten accented capitals; their bytes lie above 90, so without this test the
// last range check of caracterefiche would refuse them.
bool capitaleaccentuee(unsigned char c)
{
    return capitalesaccentuees.find(static_cast<char>(c)) != std::string_view::npos;
}

} // namespace

unsigned char caracterefiche(int champ, unsigned char c)
{
    // Enter is tested before the general control test, since '\r' (13) is below 32 and would
    // otherwise pass unchanged.
    if (c == '\r')
        return 0;
    if (c < 32)
        return c;
    // Control characters have already passed, so the group field keeps them as well as the digits;
    // any other byte, letters included, gives 0.
    if (champ == champgroupe)
        return (c >= '0' && c <= '9') ? c : 0;
    // An accented small letter becomes the capital at the same place, an accented capital stays as
    // it is, and any other byte goes through majuscule.
    size_t place = petitesaccentuees.find(static_cast<char>(c));
    if (place != std::string_view::npos)
        c = static_cast<unsigned char>(capitalesaccentuees[place]);
    else if (!capitaleaccentuee(c))
        c = majuscule(c);
    // Below '0' (48) only the space, apostrophe and hyphen survive: '.' (46) gives 0, while '-'
    // (45) is kept.
    if (c < 48 && c != ' ' && c != '\'' && c != '-')
        return 0;
    // 58 to 64 are the bytes between '9' and 'A', from ':' to '@'.
    if (c >= 58 && c <= 64)
        return 0;
    if (c > 90 && !capitaleaccentuee(c))
        return 0;
    return c;
}

Texte textefiche(int champ, std::string_view texte)
{
    Texte t;
    for (char brut : texte) {
        unsigned char c = static_cast<unsigned char>(brut);
        // Control bytes are dropped before the call, so a pasted text never brings Enter, tabs or
        // Backspace into the field, unlike typing.
        if (c < 32)
            continue;
        if (unsigned char garde = caracterefiche(champ, c))
            t += static_cast<char>(garde);
    }
    return t;
}

bool caractereniveau(unsigned char c)
{
    return (c >= '0' && c <= '9') || c == 8;
}

long valeurtexte(std::string_view texte)
{
    size_t i = 0;
    while (i < texte.size() && (texte[i] == ' ' || texte[i] == '\t'))
        ++i;
    bool negatif = false;
    // Example: " -12a" skips the blank, takes the minus, reads 12 and stops at 'a', giving -12; a
    // text with no digits gives 0.
    if (i < texte.size() && (texte[i] == '-' || texte[i] == '+'))
        negatif = texte[i++] == '-';
    long valeur = 0;
    for (; i < texte.size() && texte[i] >= '0' && texte[i] <= '9'; ++i) {
        valeur = valeur * 10 + (texte[i] - '0');
        // The cap also keeps the long from overflowing: "12345678" stops after seven digits with
        // 1234567.
        if (valeur > 1000000)
            break; // far beyond any value a field can mean
    }
    return negatif ? -valeur : valeur;
}

Texte verifierfiche(int type, std::string_view texte)
{
    switch (type) {
    case 0:
        return texte.empty() ? Texte("\xC9" "crire le num\xE9ro du groupe.") : Texte();
    case 1:
        // Length counts bytes, so a one-character name gets the notice.
        return texte.size() < 2 ? Texte("\xC9" "crire le pr\xE9nom de l'\xE9l\xE8ve.") : Texte();
    case 2:
        return texte.size() < 2 ? Texte("\xC9" "crire le nom de l'\xE9l\xE8ve.") : Texte();
    default: {
        // Blanks are removed first; "0", "19", an empty text or letters all fall outside 1 to 18
        // and give the notice.
        long niveau = valeurtexte(sansblancs(texte));
        return (niveau >= 1 && niveau <= 18) ? Texte() : Texte("\xC9" "crire un num\xE9ro entre 1 et 18.");
    }
    }
}

bool champcomplet(int champ, std::string_view texte)
{
    // The same thresholds as kinds 0 to 2 of verifierfiche: one byte for the group, two for a
    // name.
    return champ == champgroupe ? !texte.empty() : texte.size() > 1;
}

Texte suiteavis(int champ)
{
    switch (champ) {
    case champgroupe:
        return "le num\xE9ro de ton groupe.";
    case champprenom:
        return "ton pr\xE9nom.";
    default:
        return "ton nom.";
    }
}

Texte textegroupeplein(int numerogroupe)
{
    Texte nombre = nombretexte(numerogroupe);
    // The group number as a text: a space before the digits, none after.
    if (!nombre.empty() && nombre.back() == ' ')
        nombre.pop_back();
    return "Le groupe" + nombre + " contient 40 utilisateurs." + Texte(finligne) + "Choisir un autre groupe.";
}

Texte textedossierlien(bool groupe, int numerogroupe)
{
    Texte dossier = "Le dossier de cet utilisateur";
    if (groupe) {
        Texte nombre = nombretexte(numerogroupe);
        if (!nombre.empty() && nombre.back() == ' ')
            nombre.pop_back();
        dossier = "Le dossier du groupe" + nombre;
    }
    return dossier + " est un lien vers un autre endroit du disque." + Texte(finligne) +
           "Tavlin n'y entre pas et le laisse tel quel." + Texte(finligne) + "Pr\xE9venir l'enseignant.";
}

Texte textenomendouble()
{
    const Texte fl(finligne);
    return "Dans ce groupe, un autre \xE9l\xE8ve" + fl + "a le m\xEAme pr\xE9nom et le m\xEAme nom." + fl + fl
        + "Ajouter un nombre au pr\xE9nom ou au nom" + fl + "pour distinguer ces deux \xE9l\xE8ves.";
}

Texte texteaidechoix(std::string_view chose, std::string_view pronom, std::string_view accord,
                     std::string_view supplement)
{
    const Texte fl(finligne);
    const Texte c(chose), p(pronom);
    // chose follows "un" and accord follows "choisi" with no space added, so each must carry its
    // own leading text; pronom appears twice.
    Texte t = "Pour choisir un" + c + ", " + p + " pointer avec la souris" + " ou " + p
        + " placer dans la fen\xEAtre et" + " appuyer sur la barre d'espacement." + fl + fl + "Pour annuler un" + c
        + " d\xE9j\xE0 choisi" + Texte(accord) + ", " + p + " s\xE9lectionner une seconde fois.";
    // An empty supplement adds nothing, not even the blank lines.
    if (!supplement.empty())
        t += fl + fl + Texte(supplement);
    return t;
}

void trierliste(std::vector<Texte>& cles, std::vector<Texte>& dossiers, int nombre)
{
    // n is the smallest of nombre and the two sizes, so neither vector is read past its end; an n
    // of 1 or less leaves both lists unchanged.
    int n = std::min<int>(nombre, static_cast<int>(std::min(cles.size(), dossiers.size())));
    for (int i = 0; i < n - 1; ++i)
        for (int j = i + 1; j < n; ++j)
            if (cles[i] > cles[j]) { // std::string compares bytes as unsigned char
                // Both vectors are swapped at the same places, so each folder stays with its key;
                // equal keys are never swapped, because the test is strict.
                std::swap(cles[i], cles[j]);
                std::swap(dossiers[i], dossiers[j]);
            }
}

} // namespace tavlin
