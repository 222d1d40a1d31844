/*
 * Moves a pupil's identity and options between the shared state and the disk. optionsdeletat and
 * mettreoptions copy the same eight fields in each direction. The state-level lireoptions and
 * ecrireoptions wrap the file-level routines of the same names around those copies and keep
 * erreurfichier as their shared result. accepterfiche, inscrireeleve and preparerdossiercommun
 * chain these calls: they set the folder paths in the state first, then create folders, then read
 * or write the option file.
 */
#include "users/identification.h"

#include "checker/lexique.h"
#include "users/dossiers.h"
#include "users/fiche.h"

#include <algorithm>

namespace tavlin {

void nomdossiereleve(EtatPartage& etat)
{
    CheminsEleve c = cheminseleve(etat.dossiergroupe, etat.nom, etat.prenom);
    etat.dossierutilisateur = c.dossierutilisateur;
    etat.fichieroptions = c.fichieroptions;
    etat.fichierpropres = c.fichierpropres;
}

OptionsEleve optionsdeletat(const EtatPartage& etat)
{
    OptionsEleve o;
    o.prenom = etat.prenom;
    o.nom = etat.nom;
    o.graphieeleve = etat.graphieeleve;
    o.dessinsvisibles = etat.dessinsvisibles;
    o.niveaueleve = etat.niveaueleve;
    o.petitscaracteres = etat.petitscaracteres;
    o.dossierimport = etat.dossierimport;
    o.dossierexport = etat.dossierexport;
    return o;
}

void mettreoptions(EtatPartage& etat, const OptionsEleve& o)
{
    etat.prenom = o.prenom;
    etat.nom = o.nom;
    etat.graphieeleve = o.graphieeleve;
    etat.dessinsvisibles = o.dessinsvisibles;
    etat.niveaueleve = o.niveaueleve;
    etat.petitscaracteres = o.petitscaracteres;
    etat.dossierimport = o.dossierimport;
    etat.dossierexport = o.dossierexport;
}

std::int16_t lireoptions(EtatPartage& etat, std::string_view dossier, std::int16_t nomsseulement)
{
    // The read starts from the state's current options, and whatever it leaves is copied back even
    // when it fails.
    OptionsEleve options = optionsdeletat(etat);
    NomsPropres noms;
    bool propreslus = false;
    etat.erreurfichier = lireoptions(dossier, nomsseulement != 0, etat.fichierpropres, options, noms, &propreslus);
    mettreoptions(etat, options);
    // Proper names reach the lexicon only when the read reports that it loaded them and a lexicon
    // is attached to the state.
    if (propreslus && etat.lexique)
        etat.lexique->chargernomspropres(noms[0], noms[1]);
    return etat.erreurfichier;
}

void ecrireoptions(EtatPartage& etat, std::string_view fichieroptions, const FonctionReessai& reessayer)
{
    std::optional<std::int16_t> erreur = ecrireoptions(fichieroptions, optionsdeletat(etat), etat.dossierutilisateur,
                                                       etat.dossierlogiciel, reessayer);
    // An empty result means nothing was written, and erreurfichier keeps its earlier value.
    if (erreur)
        etat.erreurfichier = *erreur;
}

ResultatFiche accepterfiche(EtatPartage& etat, std::string_view groupetape, std::string_view prenomtape,
                            std::string_view nomtape)
{
    etat.prenom = sansblancs(prenomtape);
    etat.nom = sansblancs(nomtape);
    const Texte groupe = sansblancs(groupetape);
    // Only the first longueurgroupe (2) characters give the number, while the group folder below
    // is named from the whole text.
    etat.numerogroupe = static_cast<std::int16_t>(valeurtexte(gauche(groupe, longueurgroupe)));
    // The names and the number are stored before this check, so they are in the state even when
    // there is no users' folder.
    if (etat.dossiereleves.empty())
        return ResultatFiche::sansdossier;

    // With registration closed, an unknown pupil must leave nothing on disk.
    const bool inscriptionouverte = etat.inscriptionfermee == 0;
    const Texte dossiergroupe = dossierdugroupe(etat.dossiereleves, groupe);
    // A group folder that is a link could lead outside the pupils' tree (and
    // past the count of its pupils): it is never entered nor created through.
    if (estlien(dossiergroupe))
        return ResultatFiche::groupelien;
    // With registration closed, nothing is created and no disk error is reported; the steps that
    // follow run on whatever already exists.
    if (inscriptionouverte) {
        creerdossier(dossiergroupe);
        std::error_code erreur;
        if (!std::filesystem::is_directory(cheminsysteme(dossiergroupe), erreur))
            return ResultatFiche::disqueinaccessible;
    }
    etat.dossiergroupe = dossiergroupe;
    nomdossiereleve(etat);

    // The sweep removes the folders of unfinished registrations and counts
    // the pupils (a group folder that cannot be listed counts none).
    const int eleves = std::max(0, balayergroupe(etat.dossiergroupe));
    // A full group turns away only a pupil with no readable option file, so a known pupil still
    // gets in when the count has reached elevesmaximum.
    if (!fichierlisible(etat.fichieroptions) && eleves >= elevesmaximum)
        return ResultatFiche::groupeplein;

    if (estlien(etat.dossierutilisateur))
        return ResultatFiche::elevelien; // the pupil's folder is a link: never entered
    if (inscriptionouverte)
        creerdossier(etat.dossierutilisateur);
    // 2 means a damaged file; 1 and any other code are treated as an unknown pupil.
    switch (lireoptions(etat, etat.dossierutilisateur, 0)) {
    case 0:
        return ResultatFiche::eleveconnu;
    case 2:
        return ResultatFiche::fichierabime;
    default:
        return ResultatFiche::eleveinconnu;
    }
}

std::int16_t inscrireeleve(EtatPartage& etat, std::int16_t niveau, const FonctionReessai& reessayer)
{
    etat.niveaueleve = niveau;
    // A link in place of the group's or the pupil's folder is never written into.
    if (!dossierreel(etat.dossiergroupe))
        return 1;
    creerdossier(etat.dossierutilisateur);
    if (!dossierreel(etat.dossierutilisateur))
        return 1;
    // Reset first because ecrireoptions leaves erreurfichier unchanged when it writes nothing; a
    // stale error would otherwise end the registration.
    etat.erreurfichier = 0;
    ecrireoptions(etat, etat.fichieroptions, reessayer);
    if (etat.erreurfichier != 0)
        return etat.erreurfichier;
    // Reading back checks the file just written and loads its proper names; the read's code is the
    // result.
    return lireoptions(etat, etat.dossierutilisateur, 0);
}

bool preparerdossiercommun(EtatPartage& etat, const FonctionReessai& reessayer)
{
    if (etat.dossiereleves.empty())
        return false;
    CheminsEleve c = cheminsdossier(dossiercommun(etat.dossiereleves));
    etat.dossierutilisateur = c.dossierutilisateur;
    creerdossier(etat.dossierutilisateur);
    etat.fichieroptions = c.fichieroptions;
    etat.fichierpropres = c.fichierpropres;
    // Each read loads the level saved in the file, so the default level is put back after it.
    lireoptions(etat, etat.dossierutilisateur, 0);
    etat.niveaueleve = etat.niveaudefaut;
    // Any read error, a first use included, rewrites the file with the common names and the
    // default letter style, then reads it again.
    if (etat.erreurfichier != 0) {
        etat.nom = "Dossier commun";
        etat.prenom = "Dossier commun";
        etat.graphieeleve = etat.graphiedefaut;
        ecrireoptions(etat, etat.fichieroptions, reessayer);
        lireoptions(etat, etat.dossierutilisateur, 0);
        etat.niveaueleve = etat.niveaudefaut;
    }
    // The letter style is reset even after a good read, so the common folder never keeps a style
    // saved in its file.
    etat.graphieeleve = etat.graphiedefaut;
    return true;
}

} // namespace tavlin
