/*
 * Builds a help request by copying the clicked word, its neighbours and its place from the click,
 * and the page position from the sheet's text. The rule number and click offset come from the
 * caller.
 */
#include "help/demandeaide.h"

#include "sheet/texte_feuille.h"

namespace tavlin {

DemandeAide demandeaide(const TexteFeuille& texte, const ClicAide& clic, std::int16_t numeroregle,
                        std::int16_t xclic)
{
    DemandeAide d;
    d.numeroregle = numeroregle;
    d.xclic = xclic;
    d.motavant = clic.motavant;
    d.mot = clic.mot;
    d.motapres = clic.motapres;
    d.lignecourante = texte.lignecourante;
    d.premiereligne = texte.premiereligne;
    d.lignesparpage = texte.lignesparpage;
    d.ligne = clic.ligne;
    d.colonne = clic.colonne;
    d.longueur = clic.longueur;
    return d;
}

} // namespace tavlin
