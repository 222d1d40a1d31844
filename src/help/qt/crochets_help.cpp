// Hooks of the shared dialog `messages`.
#include "shell/qt/crochets.h"

#include "help/qt/messages.h"
#include "sheet/qt/feuille4.h"
#include "shell/qt/mdi1.h"

namespace tavlin {

// The help on a word takes its record, the words around the clicked word
// and the place of the current line from the writing sheet.
void ouvrirmessages(MDI1& mdi)
{
    DemandeAide demande;
    if (Feuille4* f = Feuille4::trouver(mdi)) {
        const TexteFeuille& t = f->texte();
        demande.lignecourante = t.lignecourante;
        demande.premiereligne = t.premiereligne;
        demande.lignesparpage = t.lignesparpage;
        const std::int16_t mode = mdi.etat().modemessages;
        if (mode == 10 || mode == 8) {
            const ClicAide& clic = f->derniereaide();
            demande.numeroregle = clic.numeroregle;
            demande.motavant = clic.motavant;
            demande.mot = clic.mot;
            demande.motapres = clic.motapres;
        } else if (mode == 1) {
            demande.numeroregle = f->numeroregle();
        }
    }
    Messages::ouvrir(mdi, demande);
}

} // namespace tavlin
