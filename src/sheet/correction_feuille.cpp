// The check trigger's stretch handed to the checker: the sentence at the
// stretch is checked in the sheet's lines and marks, and what the trigger
// needs afterwards (rule 83, the words read with their columns and classes)
// is given back.
#include "sheet/texte_feuille.h"

namespace tavlin {

FonctionCorrection correctionfeuille(Correcteur& correcteur)
{
    return [&correcteur](TexteFeuille& t, const EtendueVerification& e) {
        Endroit endroit;
        endroit.ligne = e.lignedebut;
        endroit.colonne = e.colonnelecture;
        endroit.lignefin = e.lignefin;
        endroit.colonnefin = e.colonnefin;
        endroit.majuscule = e.majusculeattendue != 0;
        const PhraseLue phrase = correcteur.corriger(t.lignes, t.marqueslignes, endroit, t.longueurligne);
        ResultatCorrection r;
        r.numeroregle = phrase.troplongue() ? 83 : 0;
        r.motcourant = static_cast<int16_t>(phrase.motcourant());
        r.colonnemot.resize(PhraseLue::places);
        r.classemot.resize(PhraseLue::places);
        for (int i = 0; i < PhraseLue::places; ++i) {
            r.colonnemot[static_cast<size_t>(i)] = static_cast<int16_t>(phrase.colonne(i));
            r.classemot[static_cast<size_t>(i)] = static_cast<int16_t>(phrase.classe(i));
        }
        return r;
    };
}

} // namespace tavlin
