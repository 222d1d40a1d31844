/*
 * Resets the shared state value by value, once at start and again when a user leaves, without
 * touching any file.
 */
#include "shell/session.h"

#include "shell/etat_partage.h"
#include "shell/polices.h"

namespace tavlin {

void initialiser(EtatPartage& etat, const std::vector<std::string>& policesinstallees)
{
    etat.titremessage = "Message";
    etat.graphieeleve = etat.graphiedefaut;
    etat.nom.clear();
    etat.prenom.clear();
    etat.niveaueleve = etat.niveaudefaut;
    etat.dossierutilisateur.clear();
    etat.fichieroptions.clear();
    etat.sessionouverte = 0;
    etat.dossierexport.clear();
    etat.dossierimport.clear();
    std::int16_t code = 9;
    // The font is chosen after the user's letter style has been copied from the default one, since
    // choisirpolice works from the state.
    choisirpolice(etat, code, -1, policesinstallees);
}

void reinitialiser(EtatPartage& etat, const std::function<void()>& fermerfenetres)
{
    etat.graphieeleve = etat.graphiedefaut;
    etat.fichierdefaut.clear();
    etat.caracteretravail.clear();
    etat.dossierimport.clear();
    etat.dossierexport.clear();
    // The callback runs before the session flag, the names and the level are cleared, so the
    // screens it closes still see who was identified; an empty function is skipped.
    if (fermerfenetres)
        fermerfenetres();
    etat.sessionouverte = 0;
    etat.nom.clear();
    etat.prenom.clear();
    etat.niveaueleve = etat.niveaudefaut;
    etat.erreurfichier = 0;
    etat.positionretour = 0;
    etat.boiteretour = 0;
    etat.nomtexte.clear();
}

} // namespace tavlin
