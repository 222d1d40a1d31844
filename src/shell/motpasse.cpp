#include "shell/motpasse.h"

#include "shell/champs.h"
#include "shell/etat_partage.h"
#include "shell/fichiers.h"

namespace tavlin {

Texte brouiller(std::string_view motpasse)
{
    Texte resultat(motpasse);
    for (std::size_t i = 0; i < resultat.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        resultat[i] = static_cast<char>(
            static_cast<unsigned char>(resultat[i]) + k * pasbrouillage + decalagebrouillage);
    }
    return resultat;
}

Texte debrouiller(std::string_view brouille)
{
    Texte resultat(brouille);
    for (std::size_t i = 0; i < resultat.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        resultat[i] = static_cast<char>(
            static_cast<unsigned char>(resultat[i]) - k * pasbrouillage - decalagebrouillage);
    }
    return resultat;
}

void liremotpasse(EtatPartage& etat)
{
    std::string contenu;
    if (!lirefichier(etat.fichiermotpasse, contenu, 1u << 16)) {
        etat.erreurfichier = 1;
        etat.droitsmenus = Texte(15, '0');
        return;
    }
    liremotpassecontenu(etat, contenu);
}

void liremotpassecontenu(EtatPartage& etat, std::string_view contenu)
{
    etat.erreurfichier = 0;
    etat.droitsmenus = Texte(15, '0');
    Texte droits;
    etat.listetravail.assign(2, Texte());
    bool reussi = true;
    {
        LecteurChamps lecteur(contenu);
        reussi = lecteur.lireTexte(droits) && lecteur.lireTexte(etat.listetravail[0])
            && lecteur.lireTexte(etat.listetravail[1]);
    }
    if (!reussi) {
        etat.erreurfichier = 1;
        etat.listetravail.clear();
        return;
    }
    etat.droitsmenus = droits;
    etat.motpasseenseignant += debrouiller(etat.listetravail[0]);
    etat.motpassegestionnaire += debrouiller(etat.listetravail[1]);
    etat.listetravail.clear();
}

Texte textemotpasse(std::string_view droits, std::string_view enseignant, std::string_view gestionnaire)
{
    Texte t(droits);
    t += finligne;
    t += brouiller(enseignant);
    t += finligne;
    t += brouiller(gestionnaire);
    t += finligne;
    return t;
}

} // namespace tavlin
