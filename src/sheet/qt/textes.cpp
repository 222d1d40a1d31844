/*
 * Connects the writing sheet's text operations to disk and to the user: new, open, save, import
 * and export. Each routine works through one FeuilleTextes held in a process-wide pointer and
 * returns without effect when none is registered. Reading and importing go through the sheet's
 * partition and verifier. Import and export ask for a path through replaceable dialog callbacks
 * and remember the chosen folder for the run. Open and import count non-blank characters before
 * and after wrapping to detect text that did not fit in the sheet's visible lines.
 */
#include "sheet/qt/textes.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <algorithm>
#include <filesystem>

#include "commun/chemins.h"
#include "sheet/fichierstexte.h"
#include "sheet/qt/panneaufichiers.h"
#include "shell/qt/cadremessages.h"
#include "shell/qt/dialoguefichier.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/message.h"
#include "shell/qt/qtexte.h"

namespace tavlin {

namespace fs = std::filesystem;

namespace {

// Paragraph mark searched for in the sheet's lines when counting paragraphs and inserting.
constexpr char paragraphe = '\x7f';
constexpr int lignesvisibles = 1000; // the sheet never shows a line past this one

// Function-local static, initialised on first use. definirfeuilletextes writes it, and both
// feuilletextes overloads read it.
FeuilleTextes*& feuillecourante()
{
    static FeuilleTextes* feuille = nullptr;
    return feuille;
}

QString filtre()
{
    // Qt name filter: a description followed by the pattern in parentheses.
    return QStringLiteral("*.txt (*.txt)");
}

// The proposed name, the third argument, is not used when opening.
QString ouverturesysteme(QWidget* parent, const QString& dossier, const QString&)
{
    return choisirfichier(parent, SensFichier::ouvrir, dossier, filtre(), QFileDialog::ReadOnly);
}

QString enregistrementsysteme(QWidget* parent, const QString& dossier, const QString& nom)
{
    // No question before an existing file is replaced: the pupil chose it.
    return choisirfichier(parent, SensFichier::enregistrer, QDir(dossier).filePath(nom), filtre(),
                          QFileDialog::DontConfirmOverwrite);
}

ChoixFichier& choixouverture()
{
    // Starts as the system dialog. remplacerchoixouverture swaps it, and an empty function brings
    // the default back.
    static ChoixFichier choix = ouverturesysteme;
    return choix;
}

ChoixFichier& choixenregistrement()
{
    static ChoixFichier choix = enregistrementsysteme;
    return choix;
}

// The characters that wrapping never moves nor changes: everything but
// blanks, line ends and paragraph marks. Comparing their number before and
// after a wrap tells whether anything was left out.
size_t caracteresporteurs(std::string_view s)
{
    // Counts every byte except blank, CR, LF and the paragraph mark. For example, "a b\r\n" gives
    // 2.
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) {
        return c != ' ' && c != '\r' && c != '\n' && c != paragraphe;
    }));
}

size_t caracteresporteurs(const std::vector<Texte>& lignes, int premiere, int derniere)
{
    size_t n = 0;
    // The range is inclusive and starts no lower than 0. It stops at the vector's last element
    // even when derniere goes past it.
    for (int i = std::max(premiere, 0); i <= derniere && i < static_cast<int>(lignes.size()); ++i)
        n += caracteresporteurs(lignes[static_cast<size_t>(i)]);
    return n;
}

// The folder part of a path, with its separator.
Texte dossierde(const QString& chemin)
{
    // parent_path drops the file name. For "/a/b/t.txt" the result is "/a/b" with its separator
    // added.
    const fs::path p(chemin.toStdString());
    return avecseparateur(depuischeminfs(p.parent_path()));
}

QString dossierpersonnel()
{
    return QDir::homePath();
}

// The folder last chosen for an import or an export, exactly as the system
// names it. The state keeps folders as Windows-1252 text (they go into the
// pupil's option file): a folder whose name that cannot hold (日本) is
// remembered here for the run, and the state keeps its previous folder
// rather than a name with "?" that leads elsewhere.
struct DossierChoisi {
    Texte tenu;    // the state's folder when it was chosen
    QString exact; // the folder on disk
};
DossierChoisi& dossierchoisi(bool exportation)
{
    // Slot 0 serves import and slot 1 serves export. Both live for the whole process.
    static DossierChoisi choisis[2];
    return choisis[exportation ? 1 : 0];
}

QString dossierpourdialogue(const Texte& dossieretat, bool exportation)
{
    const DossierChoisi& c = dossierchoisi(exportation);
    // The exact name is used only while the state still holds the folder it had when that name was
    // chosen. Once the state's folder changes, the state's own text is used.
    if (!c.exact.isEmpty() && c.tenu == dossieretat)
        return c.exact;
    return versqstring(dossieretat);
}

void retenirdossier(Texte& dossieretat, const QString& chemin, bool exportation)
{
    const QString exact = QFileInfo(chemin).absolutePath();
    const Texte tenu = dossierde(chemin);
    // The folder's Windows-1252 text is compared, with or without its trailing slash, against the
    // exact system path. The state takes the new folder only when the two agree; otherwise it
    // keeps its old one.
    if (versqstring(tenu) == exact + QLatin1Char('/') || versqstring(tenu) == exact)
        dossieretat = tenu; // Windows-1252 holds it whole
    // Pairs the state's folder, as it now stands, with the exact path, so that dossierpourdialogue
    // can recognise it on the next dialog.
    dossierchoisi(exportation) = {dossieretat, exact};
}


} // namespace

void definirfeuilletextes(FeuilleTextes* feuille)
{
    feuillecourante() = feuille;
}

FeuilleTextes* feuilletextes()
{
    return feuillecourante();
}

FeuilleTextes* feuilletextes(MDI1&)
{
    // The window argument is not used: there is one sheet for the whole process.
    return feuillecourante();
}

void fermerpanneausurfeuille(Messages& cadre)
{
    // Returns at once for a dialog that is already closed, so a second call does not re-enable or
    // redraw the sheet.
    if (cadre.ferme())
        return;
    MDI1& mdi = cadre.mdi();
    mdi.etat().redessinencours = -1;
    if (FeuilleTextes* f = feuilletextes(mdi)) {
        f->activer(true);
        f->rafraichir();
        // Position -1 leaves the caret where it was in the current box.
        f->placercurseur(f->boitecourante(), -1);
    }
    cadre.fermer();
}

void remplacerchoixouverture(ChoixFichier choix)
{
    // An empty callable brings the system dialog back.
    choixouverture() = choix ? std::move(choix) : ChoixFichier(ouverturesysteme);
}

void remplacerchoixenregistrement(ChoixFichier choix)
{
    choixenregistrement() = choix ? std::move(choix) : ChoixFichier(enregistrementsysteme);
}

void legendetexte(MDI1& mdi)
{
    const Texte& nom = mdi.etat().nomtexte;
    mdi.setWindowTitle(nom.empty() ? QStringLiteral("TAVLIN")
                                   : QStringLiteral("TAVLIN -- Nom du fichier : ") + versqstring(nom));
}

Texte nomfichierlibre(MDI1& mdi)
{
    FeuilleTextes* f = feuilletextes(mdi);
    if (f == nullptr)
        return {};
    // The base name comes from the sheet's lines. An empty one is returned as it is.
    Texte nom = nomfichier(f->lignes());
    if (nom.empty())
        return nom;
    const fs::path dossier = cheminfs(mdi.etat().dossierutilisateur);
    std::error_code ec;
    // With an error_code, exists does not throw and returns false on error, so an error counts as
    // a free name.
    auto pris = [&](const Texte& n) { return fs::exists(chemindansdossier(dossier, n + ".txt"), ec); };
    if (!pris(nom))
        return nom;
    // Tries "nom 2" up to "nom 999". When every one of them exists, the plain name is returned.
    for (int i = 2; i < 1000; ++i) {
        Texte essai = nom + " " + std::to_string(i);
        if (!pris(essai))
            return essai;
    }
    return nom;
}

void nouveautexte(MDI1& mdi)
{
    EtatPartage& etat = mdi.etat();
    FeuilleTextes* f = feuilletextes(mdi);
    if (f == nullptr)
        return;
    // The offer to save comes first, through sauvetexte, which asks only about a changed text.
    if (!etat.fichieroptions.empty() && etat.sessionouverte == -1 && !f->boitevide(1))
        sauvetexte(mdi);
    f->vider();
    etat.textemodifie = 0;
    etat.originalpartiel.clear();
    f->activer(true);
    mdi.decharger(QStringLiteral("messages"));
    f->rafraichir();
    etat.nomtexte.clear();
    // The name is cleared before the caption is rebuilt, so the caption shows plain "TAVLIN".
    legendetexte(mdi);
    f->placercurseur(1, 0);
}

bool ouvrirtexte(MDI1& mdi)
{
    EtatPartage& etat = mdi.etat();
    FeuilleTextes* f = feuilletextes(mdi);
    if (f == nullptr)
        return false;
    // The folder text and the name are joined as they are, with no separator added between them.
    const TexteLu lu = liretexte(cheminfs(etat.dossierutilisateur + etat.nomtexte));
    if (!lu.lu) {
        afficherMessage(f->fenetre(), QStringLiteral("Impossible de lire ce texte."));
        return false;
    }
    auto& lignes = f->lignes();
    auto& marques = f->marqueslignes();
    // Element 0 is not a line, so clearing starts at 1.
    for (size_t i = 1; i < lignes.size(); ++i)
        lignes[i].clear();
    for (size_t i = 1; i < marques.size(); ++i)
        marques[i].clear();
    const std::int16_t fin = f->partition(1, lu.texte, lu.marques, false);
    if (lu.averifier) {
        for (size_t i = 1; i < lignes.size() && i < marques.size(); ++i)
            marques[i].assign(lignes[i].size(), ' ');
        f->verifier(1, fin);
    }
    f->reafficher(true);

    // A text longer than the sheet: what could not be shown is said, and the
    // part shown takes another name so that saving it never shortens the file.
    const size_t portes = caracteresporteurs(lu.texte);
    // Fewer non-blank characters in the visible lines than in the file means the end did not fit.
    if (caracteresporteurs(lignes, 1, lignesvisibles) < portes) {
        // Counts the paragraphs shown whole, then skips as many CR LF pairs in the file. For
        // example, two complete paragraphs put debut just after the second CR LF, at the start of
        // the first paragraph not shown.
        int complets = 0;
        for (int i = 1; i <= lignesvisibles && i < static_cast<int>(lignes.size()); ++i)
            if (lignes[static_cast<size_t>(i)].find(paragraphe) != Texte::npos)
                ++complets;
        size_t debut = 0;
        for (int k = 0; k < complets && debut != Texte::npos; ++k) {
            debut = lu.texte.find("\r\n", debut);
            if (debut != Texte::npos)
                debut += 2;
        }
        // Runs up to the next CR LF. With none, npos minus debut takes the rest of the text.
        Texte suite = debut == Texte::npos ? Texte() : lu.texte.substr(debut, lu.texte.find("\r\n", debut) - debut);
        // A long quote is cut to 40 bytes and followed by the single byte \x85.
        if (suite.size() > 40)
            suite = suite.substr(0, 40) + "\x85";
        const Texte nouveau = nomdudebut(etat.nomtexte);
        afficherMessage(f->fenetre(),
                        QString::fromUtf8("Ce texte est trop long pour la feuille : seul son début est ouvert.") +
                            QStringLiteral("\r\n") + QString::fromUtf8("La fin, à partir de « ") + versqstring(suite) +
                            QString::fromUtf8(" », n'est pas montrée.") + QStringLiteral("\r\n") +
                            QString::fromUtf8("Le fichier « ") + versqstring(etat.nomtexte) +
                            QString::fromUtf8(" » reste entier ; le début ouvert s'appelle « ") +
                            versqstring(nouveau) + QString::fromUtf8(" »."),
                        IconeMessage::information);
        // The fact goes with the text, not only in its name: whatever name
        // a save is later given, it never goes over the whole file.
        etat.originalpartiel = nomenregistrement(etat.nomtexte);
        etat.nomtexte = nouveau + ".txt";
    } else {
        etat.originalpartiel.clear();
    }

    mdi.decharger(QStringLiteral("messages"));
    f->activer(true);
    f->placercurseur(1, 0);
    legendetexte(mdi);
    return true;
}

namespace {

// Saves the sheet's text, or exports it when `exportation` names a path.
bool enregistrer(MDI1& mdi, const fs::path* exportation)
{
    EtatPartage& etat = mdi.etat();
    FeuilleTextes* f = feuilletextes(mdi);
    if (f == nullptr)
        return false;
    const TexteEtMarques contenu = construiretexte(f->lignes(), f->marqueslignes());
    QWidget* parent = f->fenetre();
    // Loops until the write succeeds or the user declines the retry.
    for (;;) {
        bool ecrit = false;
        if (exportation != nullptr) {
            // The file name is cut before its first "." and gets ".txt";
            // the folders of the path are kept as they are.
            fs::path cible = *exportation;
            std::string nom = cible.filename().string();
            // The search starts at index 1, so a leading dot is kept and only a later dot cuts.
            // For example, "rapport.v2.doc" becomes "rapport.txt".
            const size_t point = nom.find('.', 1);
            if (point != std::string::npos)
                nom.resize(point);
            cible.replace_filename(nom + ".txt");
            // A name cut to nothing counts as not written and leads to the retry question.
            ecrit = !nom.empty() && exportertexte(cible, contenu.texte);
        } else {
            // Texts live in the pupil's folder and nowhere else.
            etat.nomtexte = nomenregistrement(etat.nomtexte);
            // Compared in lower case, so a name that differs only in case still counts as the
            // partly opened file.
            if (!etat.originalpartiel.empty() &&
                minuscules(etat.nomtexte) == minuscules(nomenregistrement(etat.originalpartiel))) {
                // The sheet holds only the beginning of that file: it goes
                // beside it under the beginning's name.
                const Texte original = etat.nomtexte;
                etat.nomtexte = nomdudebut(etat.originalpartiel);
                afficherMessage(parent,
                                QString::fromUtf8("La feuille ne tient que le début de « ") + versqstring(original) +
                                    QString::fromUtf8(" » : il est enregistré sous « ") +
                                    versqstring(etat.nomtexte) + QString::fromUtf8(" »."),
                                IconeMessage::information);
            }
            // Without a name or a pupil's folder nothing is written, and the retry question
            // follows.
            ecrit = !etat.nomtexte.empty() && !etat.dossierutilisateur.empty() &&
                    enregistrerfichiers(cheminfs(etat.dossierutilisateur), etat.nomtexte, contenu) !=
                        Enregistrement::echec;
        }
        if (ecrit) {
            // Only a successful write marks the text as unchanged.
            etat.textemodifie = 0;
            return true;
        }
        // Nothing changed on disk: the pupil may free the disk and try again.
        if (afficherMessage(parent, QStringLiteral("Impossible d'enregistrer le texte."), IconeMessage::exclamation,
                            BoutonsMessage::reessayerannuler) != ReponseMessage::reessayer)
            return false;
    }
}

} // namespace

bool enregistretexte(MDI1& mdi)
{
    return enregistrer(mdi, nullptr);
}

bool enregistretexte(MDI1& mdi, const fs::path& chemin)
{
    return enregistrer(mdi, &chemin);
}

bool sauvetexteavecavis(MDI1& mdi)
{
    EtatPartage& etat = mdi.etat();
    // Reuses the dialog that is already up, or opens it in notice mode.
    Messages* forme = Messages::courant(mdi);
    if (forme == nullptr)
        forme = Messages::ouvrir(mdi, ModeMessages::avis);
    avisenregistrement(*forme);
    // Leading and trailing blanks are trimmed from the name. A name made only of blanks stops the
    // save and gives false.
    while (!etat.nomtexte.empty() && etat.nomtexte.front() == ' ')
        etat.nomtexte.erase(0, 1);
    while (!etat.nomtexte.empty() && etat.nomtexte.back() == ' ')
        etat.nomtexte.pop_back();
    if (etat.nomtexte.empty())
        return false;
    return enregistretexte(mdi);
}

void sauvetexte(MDI1& mdi)
{
    EtatPartage& etat = mdi.etat();
    // Asks only on screen 4, with textemodifie at -1 (the value importer sets after a change) and
    // a sheet loaded.
    if (etat.ecrancourant == 4 && etat.textemodifie == -1 && feuilletextes(mdi) != nullptr) {
        if (afficherMessage(feuilletextes(mdi)->fenetre(),
                            QString::fromUtf8("Désires-tu enregistrer le texte que tu viens de modifier?"),
                            IconeMessage::question, BoutonsMessage::ouinon) == ReponseMessage::oui) {
            if (etat.nomtexte.empty())
                etat.nomtexte = nomfichierlibre(mdi);
            if (!etat.nomtexte.empty() && sauvetexteavecavis(mdi))
                legendetexte(mdi);
        }
    }
    // The messages form is unloaded whatever the answer, and also when no question was asked.
    mdi.decharger(QStringLiteral("messages"));
}

void importer(MDI1& mdi)
{
    EtatPartage& etat = mdi.etat();
    FeuilleTextes* f = feuilletextes(mdi);
    if (f == nullptr)
        return;
    // A first import starts in the home folder, with its separator.
    if (etat.dossierimport.empty())
        etat.dossierimport = avecseparateur(depuisqstring(dossierpersonnel()));
    const QString chemin = choixouverture()(f->fenetre(), dossierpourdialogue(etat.dossierimport, false), QString());
    // Puts the caret at column 0 of the last non-empty box at or above the current one, never
    // above box 1.
    auto rendre = [&] {
        std::int16_t boite = std::max<std::int16_t>(1, f->boitecourante());
        while (boite > 1 && f->boitevide(boite))
            --boite;
        f->placercurseur(boite, 0);
    };
    // A cancelled dialog returns without moving the caret.
    if (chemin.isEmpty())
        return;
    std::string octets;
    // An unreadable file leaves the remembered folder and the text's name unchanged.
    if (!lirefichier(fs::path(chemin.toStdString()), octets)) {
        rendre();
        return;
    }
    retenirdossier(etat.dossierimport, chemin, false);
    // An unnamed text takes the imported file's name.
    if (etat.nomtexte.empty())
        etat.nomtexte = depuischeminfs(fs::path(chemin.toStdString()).filename());
    const TexteImporte importe = decoderimport(octets);
    if (importe.remplaces > 0)
        afficherMessage(f->fenetre(),
                        QString::fromUtf8("Certains caractères de ce texte n'existent pas dans Tavlin :") +
                            QStringLiteral("\r\n") + QString::fromUtf8("ils sont remplacés par « ¤ »."));

    auto& lignes = f->lignes();
    auto& marques = f->marqueslignes();
    // The imported text goes in before the current paragraph.
    int d = 1;
    for (int i = std::min<int>(f->lignecourante() - 1, static_cast<int>(lignes.size()) - 1); i >= 1; --i)
        if (lignes[static_cast<size_t>(i)].find(paragraphe) != Texte::npos) {
            d = i + 1;
            break;
        }
    // Copies are kept so that a text that does not fit can be put back whole.
    const std::vector<Texte> avantlignes = lignes;
    const std::vector<Texte> avantmarques = marques;
    // What the two texts hold together. After wrapping, the visible lines must hold at least this
    // many characters.
    const size_t attendus = caracteresporteurs(lignes, 1, static_cast<int>(lignes.size()) - 1) +
                            caracteresporteurs(importe.texte);
    const std::int16_t fin =
        f->partition(static_cast<std::int16_t>(d), importe.texte, Texte(importe.texte.size(), ' '), true);
    if (caracteresporteurs(lignes, 1, lignesvisibles) < attendus) {
        // The sheet cannot hold both texts: nothing is imported, nothing lost.
        lignes = avantlignes;
        marques = avantmarques;
        f->reafficher(false);
        afficherMessage(f->fenetre(),
                        QString::fromUtf8("Ce texte est trop long pour entrer dans la feuille : il n'a pas été "
                                          "importé."));
        rendre();
        return;
    }
    // Only the inserted lines, d to fin, are checked.
    f->verifier(static_cast<std::int16_t>(d), fin);
    f->reafficher(false);
    etat.textemodifie = -1;
    rendre();
}

void exporter(MDI1& mdi)
{
    EtatPartage& etat = mdi.etat();
    FeuilleTextes* f = feuilletextes(mdi);
    if (f == nullptr)
        return;
    // A first export proposes the pupil's folder.
    if (etat.dossierexport.empty())
        etat.dossierexport = etat.dossierutilisateur;
    const QString chemin = choixenregistrement()(f->fenetre(), dossierpourdialogue(etat.dossierexport, true),
                                                 versqstring(etat.nomtexte));
    if (chemin.isEmpty())
        return;
    retenirdossier(etat.dossierexport, chemin, true);
    enregistretexte(mdi, fs::path(chemin.toStdString()));
}

} // namespace tavlin
