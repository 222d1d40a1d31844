// The check trigger's stretch handed to the checking pass: the sheet's lines
// and marks are attached to the analysis state, the stretch set, and what
// the trigger needs afterwards (rule 83, the words read) given back.
#include "sheet/texte_feuille.h"

namespace tavlin {

FonctionCorrection correctionfeuille(Analyse& analyse)
{
    return [&analyse](TexteFeuille& t, const EtendueVerification& e) {
        ResultatCorrection r;
        analyse.attacher(t.lignes, t.marqueslignes);
        analyse.lignedebut = e.lignedebut;
        analyse.colonnelecture = e.colonnelecture;
        analyse.lignefin = e.lignefin;
        analyse.colonnefin = e.colonnefin;
        analyse.majusculeattendue = e.majusculeattendue;
        analyse.verificationcomplete = 0;
        analyse.longueurligne = t.longueurligne;
        correction(analyse);
        r.numeroregle = static_cast<int16_t>(analyse.numeroregle);
        r.motcourant = static_cast<int16_t>(analyse.motcourant);
        r.colonnemot.resize(taillemots);
        r.classemot.resize(taillemots);
        for (int i = 0; i < taillemots; ++i) {
            r.colonnemot[static_cast<size_t>(i)] = static_cast<int16_t>(analyse.colonnemot(i));
            r.classemot[static_cast<size_t>(i)] = static_cast<int16_t>(analyse.classemot(i));
        }
        return r;
    };
}

} // namespace tavlin
