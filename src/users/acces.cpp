/*
 * Helpers for the access checks and the rights screen. Of these, only niveaudonne reads the shared
 * state, and only for the two stored passwords.
 */
#include "users/acces.h"

#include "shell/etat_partage.h"
#include "shell/motpasse.h"

namespace tavlin {

std::int16_t niveaudonne(const EtatPartage& etat, std::string_view reponse)
{
    std::int16_t niveau = 0;
    if (reponse.empty())
        return niveau;
    if (verifiermotpasse(etat.motpasseenseignant, reponse))
        niveau = 1;
    // This is checked after the teacher's password, so an answer that matches both stored
    // passwords gives 2.
    if (verifiermotpasse(etat.motpassegestionnaire, reponse))
        niveau = 2;
    return niveau;
}

bool accesaccorde(std::int16_t niveaurequis, std::int16_t niveauacces, std::int16_t menudemande)
{
    // For example, asked 1 with 2 proved passes; asked 2 with 1 proved passes only for the guide's
    // request (99); with 0 proved, any level above 0 fails.
    if (niveaurequis == 0 || niveaurequis == niveauacces || niveauacces == 2)
        return true;
    return menudemande == demandeguide && niveauacces != 0;
}

char caracteremotpasse(char c)
{
    // Only ASCII letters are raised to capitals; any other byte, accented or not, is refused
    // below.
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == ':' || c == '\\')
        return c;
    return 0;
}

Texte filtremotpasse(std::string_view texte)
{
    Texte resultat;
    for (char c : texte)
        if (const char garde = caracteremotpasse(c); garde != 0 && resultat.size() < longueurmotpasse)
            resultat += garde;
    return resultat;
}

Texte droitschoisis(std::string_view droits, const std::int16_t (&choix)[8])
{
    Texte resultat(droits);
    // A shorter string is replaced by 15 spaces rather than padded, so its own characters are not
    // kept.
    if (resultat.size() < 15)
        resultat = Texte(15, ' ');
    for (int i = 0; i < 8; ++i)
        resultat[static_cast<std::size_t>(positionsdroits[i] - 1)] = static_cast<char>('0' + choix[i]);
    return resultat;
}

MotPasseManquant motpassemanquant(const std::int16_t (&choix)[8], bool enseignantvide, bool gestionnairevide)
{
    bool enseignant = false, gestionnaire = false;
    for (std::int16_t c : choix) {
        enseignant = enseignant || c == 1;
        gestionnaire = gestionnaire || c == 2;
    }
    if (enseignant && enseignantvide)
        return MotPasseManquant::enseignant;
    if (gestionnaire && gestionnairevide)
        return MotPasseManquant::gestionnaire;
    return MotPasseManquant::aucun;
}

Texte empreintechamp(std::string_view champ, const Texte& empreinteactuelle)
{
    if (champ == marquemotpasse)
        return empreinteactuelle;
    // Blanks are removed before the filter, and the hash is taken of whatever remains.
    const Texte motpasse = filtremotpasse(sansblancs(champ));
    return empreintemotpasse(motpasse);
}

} // namespace tavlin
