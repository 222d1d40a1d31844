#include "shell/motpasse.h"

#include "commun/champs.h"
#include "shell/etat_partage.h"
#include "commun/fichiers.h"

namespace tavlin {

Texte brouiller(std::string_view motpasse, const CleBrouillage& cle)
{
    Texte resultat(motpasse);
    for (std::size_t i = 0; i < resultat.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        resultat[i] = static_cast<char>(
            static_cast<unsigned char>(resultat[i]) + k * cle.pas + cle.decalage);
    }
    return resultat;
}

Texte debrouiller(std::string_view brouille, const CleBrouillage& cle)
{
    Texte resultat(brouille);
    for (std::size_t i = 0; i < resultat.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        resultat[i] = static_cast<char>(
            static_cast<unsigned char>(resultat[i]) - k * cle.pas - cle.decalage);
    }
    return resultat;
}

CleBrouillage lirecontenucle(std::string_view contenu)
{
    CleBrouillage cle;
    std::int16_t pas = 0, decalage = 0;
    LecteurChamps lecteur(contenu);
    if (lecteur.lireEntier(pas) && lecteur.lireEntier(decalage) && pas >= 0 && decalage >= 0
        && 12 * pas + decalage <= decalagemaximal) {
        cle.pas = pas;
        cle.decalage = decalage;
    }
    return cle;
}

CleBrouillage lirecle(std::string_view dossierlogiciel)
{
    std::string contenu;
    if (!lirefichier(Texte(dossierlogiciel) + "motpasse.cle", contenu, 1u << 10))
        return {};
    return lirecontenucle(contenu);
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
    etat.motpasseenseignant += debrouiller(etat.listetravail[0], etat.clebrouillage);
    etat.motpassegestionnaire += debrouiller(etat.listetravail[1], etat.clebrouillage);
    etat.listetravail.clear();
}

Texte textemotpasse(std::string_view droits, std::string_view enseignant, std::string_view gestionnaire,
                    const CleBrouillage& cle)
{
    Texte t(droits);
    t += finligne;
    t += brouiller(enseignant, cle);
    t += finligne;
    t += brouiller(gestionnaire, cle);
    t += finligne;
    return t;
}

} // namespace tavlin
