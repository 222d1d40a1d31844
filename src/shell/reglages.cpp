/*
 * Writes and reads the settings file and applies its loading rules. textereglages builds the text
 * that ecriredefaut writes, and liredefaut reads a file and hands it to liredefautcontenu, which
 * fills the state value by value. sauverreglages and chargerreglages work on the pair of files and
 * leave the outcome in erreurfichier.
 */
#include "shell/reglages.h"

#include "commun/champs.h"
#include "commun/chemins.h"
#include "shell/etat_partage.h"
#include "commun/fichiers.h"

namespace tavlin {
namespace {

constexpr char cr = '\r';

bool estdrapeau(std::int16_t v)
{
    return v == 0 || v == -1;
}

} // namespace

Texte textereglages(const EtatPartage& etat)
{
    Texte t;
    t += cheminutf8(etat.dossiereleves); // as the system names it
    t += cr;
    t += nombretexte(etat.niveaudefaut);
    t += cr;
    t += nombretexte(etat.inscriptionfermee);
    t += cr;
    t += nombretexte(etat.importpermis);
    t += cr;
    t += nombretexte(etat.aideboutondroit);
    t += cr;
    t += nombretexte(etat.exportpermis);
    t += cr;
    t += nombretexte(etat.graphiedefaut);
    t += finligne;
    // The reserved second line.
    t += cr;
    // These three CRs end the three empty texts of the reserved line, ahead of its three zeros.
    t += cr;
    t += cr;
    t += nombretexte(0);
    t += cr;
    t += nombretexte(0);
    t += cr;
    t += nombretexte(0);
    t += finligne;
    return t;
}

void liredefaut(EtatPartage& etat, const Texte& chemin)
{
    etat.erreurfichier = 0;
    std::string contenu;
    // 1u << 20 is 1,048,576, the size limit handed to lirefichier.
    if (!lirefichier(chemin, contenu, 1u << 20)) {
        etat.erreurfichier = 1;
        return;
    }
    liredefautcontenu(etat, contenu);
}

void liredefautcontenu(EtatPartage& etat, std::string_view contenu)
{
    etat.erreurfichier = 0;
    LecteurChamps lecteur(contenu);
    auto echec = [&] { etat.erreurfichier = 1; };

    Texte texte;
    if (!lecteur.lireTexte(texte))
        return echec();
    etat.dossiereleves = depuischeminutf8(texte); // older files: Windows-1252

    std::int16_t v = 0;
    // Each value is stored as soon as it passes its check, so a later failure leaves the earlier
    // ones set; for example, a level of 19 fails after the pupils' folder has already been
    // replaced.
    if (!lecteur.lireEntier(v) || v < 1 || v > 18)
        return echec();
    etat.niveaudefaut = v;
    std::int16_t* drapeaux[] = {&etat.inscriptionfermee, &etat.importpermis, &etat.aideboutondroit,
                                &etat.exportpermis, &etat.graphiedefaut};
    for (std::int16_t* drapeau : drapeaux) {
        if (!lecteur.lireEntier(v) || !estdrapeau(v))
            return echec();
        *drapeau = v;
    }
    // The second line is read and dropped.
    for (int i = 0; i < 3; ++i)
        if (!lecteur.lireTexte(texte))
            return echec();
    for (int i = 0; i < 3; ++i)
        if (!lecteur.lireEntier(v))
            return echec();
}

void ecriredefaut(EtatPartage& etat, const Texte& chemin)
{
    etat.erreurfichier = 0;
    if (!ecrirefichier(chemin, textereglages(etat)))
        etat.erreurfichier = 1;
}

void sauverreglages(EtatPartage& etat)
{
    ecriredefaut(etat, etat.dossierlogiciel + "defaut");
    // The first file's flag is kept because the second write sets erreurfichier again: a failed
    // "defaut" stays 1 even when "defaut1" is written, and otherwise the second write decides.
    const std::int16_t premier = etat.erreurfichier;
    ecriredefaut(etat, etat.dossierlogiciel + "defaut1");
    if (premier != 0)
        etat.erreurfichier = premier;
}

void reglagespardefaut(EtatPartage& etat)
{
    etat.importpermis = -1;
    etat.graphiedefaut = 0;
    etat.niveaudefaut = 18;
    etat.aideboutondroit = -1;
    etat.inscriptionfermee = 0;
    etat.exportpermis = -1;
}

Texte reglerdossiereleves(Texte dossier)
{
    dossier = avecseparateur(std::move(dossier));
    // No floppy drives here: a path of this system never starts with "A:"
    // or "B:", so this only cuts a value written so on purpose.
    const Texte lecteur = gauche(dossier, 2);
    // The comparison keeps case: "A:/eleves/" becomes "A:" plus the separator, while "a:/eleves/"
    // is left whole.
    if (lecteur == "A:" || lecteur == "B:")
        dossier = lecteur + separateur;
    return dossier;
}

bool chargerreglages(EtatPartage& etat)
{
    reglagespardefaut(etat);
    etat.fichierdefaut = etat.dossierlogiciel + "defaut";
    liredefaut(etat, etat.fichierdefaut);
    if (etat.erreurfichier != 0) {
        liredefaut(etat, etat.fichierdefaut + "1");
        // Only a good read of the twin rewrites "defaut", and erreurfichier then holds the result
        // of that write.
        if (etat.erreurfichier == 0)
            ecriredefaut(etat, etat.fichierdefaut);
    }
    // reglagespardefaut does not touch the pupils' folder, so a read that fails before its first
    // value leaves whatever the state held; an empty folder here is the first run.
    if (etat.dossiereleves.empty())
        return true;
    etat.dossiereleves = reglerdossiereleves(etat.dossiereleves);
    return false;
}

} // namespace tavlin
