/*
 * Builds the editor of rule statements and drives its two modes. ouvrir reads the rule titles
 * through lireliste; when there are none, it returns to the identification screen. modeliste shows
 * the list and the number box, and choisirregle reads the chosen number, loads that rule's
 * statement into four line boxes and switches to edit mode. The three lower buttons go through
 * commande: save and go back to the list, save and leave, or leave without saving. numeros_ maps a
 * list position to a rule number, and choisi_ keeps the last chosen position between the two
 * modes.
 */
#include "editors/qt/grammaire.h"

#include <QKeyEvent>
#include <QTimer>

#include "checker/lexique.h"
#include "commun/chemins.h"
#include "editors/regles.h"
#include "shell/menus.h"
#include "shell/qt/echelle_qt.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/message.h"
#include "shell/qt/qtexte.h"

namespace tavlin {

namespace {
const QColor fondediteur(0, 128, 128);
}

Grammaire::Grammaire(MDI1& mdi) : mdi_(mdi)
{
    setObjectName(QStringLiteral("grammaire"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, fondediteur);
    fond.setColor(QPalette::WindowText, Qt::white);
    setPalette(fond);
    const EtatPartage& e = mdi.etat();
    const QFont police = policeechelle(e, famillepolice(3), 9);
    const QFont gras = policeechelle(e, famillepolice(3), 10, true);

    etiquette6_ = new QLabel(QStringLiteral("Règles grammaticales"), this);
    etiquette6_->setObjectName(QStringLiteral("Etiquette6"));
    etiquette6_->setFont(gras);
    placer(etiquette6_, e, 120, 120, 4400, 300);
    saisie_ = new QLineEdit(this);
    saisie_->setObjectName(QStringLiteral("Liste1"));
    etiquette6_->setBuddy(saisie_);
    saisie_->setFont(police);
    // The filter lets eventFilter move through the list and choose with Enter while this box keeps
    // the focus.
    saisie_->installEventFilter(this);
    placer(saisie_, e, 120, 480, 4400, 330);
    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("Liste1.liste"));
    liste_->setFont(police);
    // The list never takes the focus; it is driven from saisie_ by the arrow keys, and by the
    // mouse.
    liste_->setFocusPolicy(Qt::NoFocus);
    placer(liste_, e, 120, 810, 4400, 5340);
    // Selecting a row copies its text, which starts with its 1-based position, into the box, where
    // choisirregle reads it as the number.
    connect(liste_, &QListWidget::currentRowChanged, this, [this](int r) {
        if (r >= 0)
            saisie_->setText(liste_->item(r)->text());
    });
    connect(liste_, &QListWidget::itemDoubleClicked, this, [this] { choisirregle(); });
    choisir_ = new QPushButton(QStringLiteral("&Choisir"), this);
    choisir_->setObjectName(QStringLiteral("Commande1"));
    choisir_->setFont(police);
    placer(choisir_, e, 4680, 480, 1500, 375);
    connect(choisir_, &QPushButton::clicked, this, [this] { choisirregle(); });

    label1_ = new QLabel(QStringLiteral("Modifier l'énoncé de la règle en respectant les règles ci-dessous."), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setFont(gras);
    label1_->setWordWrap(true);
    // Label1 sits at the same place as choisir_; modeliste shows only choisir_ and choisirregle
    // shows only the label, so the two are never visible together.
    placer(label1_, e, 4680, 480, 4800, 600);
    for (int i = 0; i < 4; ++i) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QStringLiteral("Texte2(%1)").arg(i));
        b->setAccessibleName(QStringLiteral("Énoncé, ligne %1").arg(i + 1));
        b->setMaxLength(longueurligneenonce);
        b->setFont(policeechelle(e, QStringLiteral("Courier New"), 10));
        b->installEventFilter(this);
        placer(b, e, 4680, 1200 + 375 * i, 4800, 345);
        boites_[static_cast<size_t>(i)] = b;
    }
    etiquette7_ = new QLabel(this);
    etiquette7_->setObjectName(QStringLiteral("Etiquette7"));
    etiquette7_->setWordWrap(true);
    etiquette7_->setFont(police);
    etiquette7_->setText(QStringLiteral(
        "Chaque ligne peut contenir 35 caractères.\n\nLe chiffre « 5 » sera  placé par le mot mal écrit, un « 4 » "
        "désigne le mot placé avant la faute et un « 6 » le mot après la faute.\nLe « 1 » indique que les lettres qui "
        "suivent seront affichées en noir, tandis que le « 2 » les écrira les caractères en rouge."));
    placer(etiquette7_, e, 4680, 2800, 4800, 2000);
    const QString libelles[3] = {QStringLiteral("&Choisir une autre règle  "),
                                 QStringLiteral("&Enregistrer et quitter     "), QStringLiteral("&Quitter l'éditeur")};
    for (int i = 0; i < 3; ++i) {
        auto* c = new QPushButton(libelles[i], this);
        c->setObjectName(QStringLiteral("Commande3(%1)").arg(i + 3));
        c->setFont(police);
        // i % 2 picks the column and i / 2 the row, so buttons 3 and 4 share the first row and
        // button 5 starts the second.
        placer(c, e, 4680 + 2460 * (i % 2), 5160 + 540 * (i / 2), 2340, 450);
        connect(c, &QPushButton::clicked, this, [this, i] { commande(i + 3); });
        commandes_[static_cast<size_t>(i)] = c;
    }
}

Grammaire* Grammaire::ouvrir(MDI1& mdi)
{
    mdi.decharger(QStringLiteral("grammaire"));
    auto* g = new Grammaire(mdi);
    // With no titles, the screen is deleted before it is ever shown and the identification screen
    // comes back.
    if (!g->lireliste()) {
        delete g;
        mdi.ecrans().identification(mdi);
        return nullptr;
    }
    EtatPartage& e = mdi.etat();
    e.ecrancourant = 0;
    mdi.afficherenfant(g, 9600, 6300);
    mdi.appliquermenus(EcranMenus::editeurregles);
    mdi.setWindowTitle(QStringLiteral("Modifier la formulation des règles grammaticales"));
    g->modeliste();
    return g;
}

bool Grammaire::lireliste()
{
    const std::filesystem::path dossier = cheminfs(mdi_.etat().dossierlogiciel);
    const std::vector<TitreRegle> titres = liretitres(dossier);
    if (titres.empty()) {
        afficherMessage(&mdi_, QString::fromStdString(messagefichierdefectueux(dossier / "r\xC3\xA8gles.txt")));
        return false;
    }
    for (const TitreRegle& t : titres) {
        numeros_.push_back(t.numero);
        // Items show their 1-based position, not the rule number; numeros_ keeps the rule number
        // at the same index.
        liste_->addItem(QStringLiteral("%1. %2").arg(numeros_.size()).arg(versqstring(t.titre)));
    }
    return true;
}

void Grammaire::modeliste()
{
    label1_->hide();
    for (QLineEdit* b : boites_)
        b->hide();
    etiquette7_->hide();
    commandes_[0]->hide();
    commandes_[1]->hide();
    commandes_[2]->setText(QStringLiteral("&Quitter l'éditeur"));
    choisir_->show();
    choisir_->setDefault(true);
    const int n = static_cast<int>(numeros_.size());
    // choisi_ is 1-based, so used as a 0-based row it selects the item after the last rule chosen;
    // before any choice, or after the last item, row 0 is selected.
    const int suivant = (choisi_ <= 0 || choisi_ >= n) ? 0 : choisi_;
    liste_->setEnabled(true);
    saisie_->setEnabled(true);
    liste_->setCurrentRow(suivant);
    saisie_->setFocus();
    // With all the text selected, a typed number replaces the copied title.
    saisie_->selectAll();
}

void Grammaire::choisirregle()
{
    // The number at the start of the text: the selected title, or a number
    // typed by the teacher.
    const Texte texte = sansblancs(depuisqstring(saisie_->text()));
    long numero = 0;
    // Only leading digits are read, so "12. Accord" gives 12; the loop stops once numero reaches
    // 30000, so it never exceeds 299,999 before the min caps it.
    for (size_t i = 0; i < texte.size() && texte[i] >= '0' && texte[i] <= '9' && numero < 30000; ++i)
        numero = numero * 10 + (texte[i] - '0');
    choisi_ = static_cast<int>(std::min(numero, 30000L));
    const int n = static_cast<int>(numeros_.size());
    // Zero, no digits, or a number past the count is refused, and the screen stays in list mode.
    if (choisi_ <= 0 || choisi_ > n) {
        afficherMessage(this, QStringLiteral("Choisir un numéro\r\nentre 1 et %1.").arg(n));
        saisie_->setFocus();
        return;
    }
    // The position picks the rule number that lireliste stored from the titles.
    numeroregle_ = numeros_[static_cast<size_t>(choisi_ - 1)];
    liste_->setCurrentRow(choisi_ - 1);
    choisir_->hide();
    // When numeroregle_ is zero or less, nothing is read and enonceregle_ keeps its previous
    // content.
    if (numeroregle_ > 0 && !lireenonce(cheminfs(mdi_.etat().dossierlogiciel), numeroregle_, enonceregle_)) {
        // A statements file shorter than its records: the box starts empty.
        enonceregle_.clear();
    }
    liste_->setEnabled(false);
    saisie_->setEnabled(false);
    // decouperenregistrement gives exactly four lines, one for each box.
    const std::array<Texte, 4> lignes = decouperenregistrement(enonceregle_);
    for (int i = 0; i < 4; ++i) {
        boites_[static_cast<size_t>(i)]->setText(versqstring(lignes[static_cast<size_t>(i)]));
        boites_[static_cast<size_t>(i)]->show();
    }
    commandes_[2]->setText(QStringLiteral("&Quitter sans enregistrer"));
    label1_->show();
    etiquette7_->show();
    commandes_[0]->show();
    commandes_[1]->show();
    boites_[0]->setFocus();
}

bool Grammaire::enregistrerenonce()
{
    std::array<Texte, 4> lignes;
    bool vide = true;
    for (int i = 0; i < 4; ++i) {
        lignes[static_cast<size_t>(i)] = depuisqstring(boites_[static_cast<size_t>(i)]->text());
        // A statement counts as empty when every line holds only spaces; then nothing is saved,
        // and the caller stays in edit mode.
        vide = vide && droitesansblancs(lignes[static_cast<size_t>(i)]).empty();
    }
    if (vide) {
        afficherMessage(this, QStringLiteral("Il faut écrire une règle."), IconeMessage::information);
        boites_[0]->setFocus();
        return false;
    }
    // With no rule number, nothing is written, yet returning true lets the caller move on.
    if (numeroregle_ <= 0)
        return true;
    const Texte enregistrement = composerenregistrement(lignes);
    // enonceregle_ is updated only when the write succeeds; a failed write shows a message but
    // still returns true.
    if (!ecrireenonce(mdi_.etat().dossierlogiciel + "messages.ecr", numeroregle_, enregistrement))
        afficherMessage(this, QStringLiteral("Impossible d'écrire sur le disque."));
    else
        enonceregle_ = enregistrement;
    return true;
}

void Grammaire::commande(int i)
{
    // 3 saves and returns to the list, 4 saves and leaves, and 5 leaves without saving; a refused
    // save keeps the editor where it is.
    if (i == 3) {
        if (enregistrerenonce())
            modeliste();
    } else if (i == 4) {
        if (enregistrerenonce())
            partir();
    } else if (i == 5) {
        partir();
    }
}

void Grammaire::partir()
{
    MDI1& mdi = mdi_;
    // The main title that ouvrir changed is put back before the screen is unloaded.
    mdi.setWindowTitle(QStringLiteral("TAVLIN"));
    mdi.decharger(QStringLiteral("grammaire"));
    mdi.ecrans().identification(mdi);
}

bool Grammaire::eventFilter(QObject* objet, QEvent* ev)
{
    // Only key presses are filtered; other events go on to the base class.
    if (ev->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objet, ev);
    auto* touche = static_cast<QKeyEvent*>(ev);
    const int k = touche->key();
    if (objet == saisie_) {
        // The list follows the arrows while the text box has the focus.
        if (k == Qt::Key_Down || k == Qt::Key_Up) {
            const int r = liste_->currentRow() + (k == Qt::Key_Down ? 1 : -1);
            // At the first or last row, the arrow is swallowed and the row stays.
            if (r >= 0 && r < liste_->count())
                liste_->setCurrentRow(r);
            return true;
        }
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            choisirregle();
            return true;
        }
        // Other keys reach the box, so a number can be typed.
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (objet != boites_[static_cast<size_t>(i)])
            continue;
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down) {
            // Enter and Down move to the next line box, the fourth wrapping to the first; Up stops
            // at the first box.
            boites_[static_cast<size_t>((i + 1) % 4)]->setFocus();
            return true;
        }
        if (k == Qt::Key_Up) {
            if (i > 0)
                boites_[static_cast<size_t>(i - 1)]->setFocus();
            return true;
        }
    }
    // Keys that are not handled above are not consumed.
    return false;
}

} // namespace tavlin
