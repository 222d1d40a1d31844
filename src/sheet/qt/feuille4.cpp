// The writing sheet on screen. Layout values come in design twips (for a
// 640 x 480 screen) and go through the scaling helpers; the text, the caret
// rules and the check trigger are the text model's.
#include "sheet/qt/feuille4.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "checker/lexique.h"
#include "shell/echelle.h"
#include "shell/etat_partage.h"
#include "shell/menus.h"
#include "shell/qt/icones.h"
#include "shell/qt/ecrannonconstruit.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/qtexte.h"
#include "shell/qt/quitter.h"

namespace tavlin {

namespace {

// The sheet's grey, also used below as the line boxes' base and highlight colours, so that any
// selection a box makes for a moment looks the same as plain text.
const QColor couleurfond(0xC0, 0xC0, 0xC0);
const QColor couleurbande(0, 0, 255);
const QColor jaune(255, 255, 0);
const QColor rouge(255, 0, 0);

// The paragraph mark is kept in the boxes as a character of no width, so
// that the box's caret positions stay those of the line.
constexpr char16_t marqueaffichee = 0x200B;

// Built once, on first use: each byte value is converted on its own through versqstring and keeps
// the first character it gives, or '?' when the conversion gives nothing. A byte therefore always
// maps to exactly one QChar.
const std::array<QChar, 256>& tablecp1252()
{
    static const std::array<QChar, 256> table = [] {
        std::array<QChar, 256> t{};
        for (int c = 0; c < 256; ++c) {
            const QString s = versqstring(std::string(1, static_cast<char>(c)));
            t[static_cast<size_t>(c)] = s.isEmpty() ? QChar(u'?') : s.at(0);
        }
        // Overrides whatever the paragraph mark's byte converted to, so the mark shows as the
        // zero-width character and adds nothing to measured widths.
        t[marqueparagraphe] = QChar(marqueaffichee);
        return t;
    }();
    return table;
}

// Gives one QChar per byte, so index i of the result is column i+1 of the model's line. This is
// what lets a box's cursorPosition() be used directly as a caret column in the text model, and
// q.left(n) measure the first n bytes.
QString enqstring(std::string_view s)
{
    const auto& table = tablecp1252();
    // Left uninitialized because the loop below fills every slot.
    QString q(static_cast<qsizetype>(s.size()), Qt::Uninitialized);
    for (size_t i = 0; i < s.size(); ++i)
        q[static_cast<qsizetype>(i)] = table[static_cast<unsigned char>(s[i])];
    return q;
}

// The name a panel of the shared dialog is reported under while this
// version does not offer it.
QString nompanneau(ModeMessages mode)
{
    // The rule report and the rule statement share one title, so both modes are reported under the
    // same name.
    switch (mode) {
    case ModeMessages::rapport:
    case ModeMessages::regle:
        return QStringLiteral("Énoncé de la règle");
    case ModeMessages::dictionnaire:
        return QStringLiteral("Dictionnaire");
    case ModeMessages::fichiers:
        return QStringLiteral("Fichiers");
    case ModeMessages::nouveauoucompte:
        return QStringLiteral("Nouveau texte, compter les mots");
    case ModeMessages::impression:
        return QStringLiteral("Imprimer");
    default:
        return QStringLiteral("Messages");
    }
}

const char* const indications[7] = {
    "Quitter le logiciel.",
    "Imprimer ce texte.",
    "Récupérer un texte déjà écrit, enregistrer le texte ci-dessus ou détruire des fichiers.",
    "Commencer un nouveau texte, compter les mots",
    "Modifier le dictionnaire des noms propres.",
    "Diminuer ou augmenter la taille des lettres.",
    "Afficher ou enlever les dessins sous les mots.",
};

} // namespace

// ---------------------------------------------------------------------------
// Line boxes

BoiteLigne::BoiteLigne(Feuille4* feuille, int index)
    : QLineEdit(feuille), feuille_(feuille), index_(index)
{
    // Boxes are numbered 1 to 16, and the index given here is what focusboite and the key handlers
    // turn back into a text line: premiereligne + index - 1.
    setObjectName(QStringLiteral("Text1(%1)").arg(index));
    setFrame(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_InputMethodEnabled, true);
    QPalette p = palette();
    p.setColor(QPalette::Base, couleurfond);
    p.setColor(QPalette::Text, Qt::black);
    // Highlight equals the base colour, so a selection that exists briefly before being dropped is
    // not seen.
    p.setColor(QPalette::Highlight, couleurfond);
    p.setColor(QPalette::HighlightedText, Qt::black);
    setPalette(p);
    setAccessibleName(QStringLiteral("Ligne %1").arg(index));
}

// The x of the text's first character inside the box, in pixels. It is worked back from the caret:
// the centre of the caret rectangle minus the advance of the text before the caret, so it follows
// whatever inner margin or scroll the line edit applies. Example: caret at column 3, caret centre
// at 40 px, first three characters 30 px wide, gives 10.5.
double BoiteLigne::origine() const
{
    const QRect r = cursorRect();
    const QFontMetricsF fm(font());
    return r.center().x() - fm.horizontalAdvance(text().left(cursorPosition())) + 0.5;
}

bool BoiteLigne::event(QEvent* e)
{
    // Tab must not move the focus: it is a key like the others (swallowed).
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            // Sent on to keyPressEvent and so to the sheet, which gives the model code 9.
            // Returning true keeps QLineEdit from using Tab for focus changes.
            keyPressEvent(k);
            return true;
        }
    }
    // The box's own editing shortcuts (undo, paste, cut) never run.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Accepting the override makes Qt deliver the Ctrl key as an ordinary key press to this
        // box instead of firing a shortcut. toucheboite then turns Ctrl+letter into a control code
        // for the model.
        if (k->modifiers() & Qt::ControlModifier) {
            e->accept();
            return true;
        }
    }
    return QLineEdit::event(e);
}

// Every key goes to the sheet. The line edit's own editing runs only for what the sheet hands back
// through toucheparent.
void BoiteLigne::keyPressEvent(QKeyEvent* e) { feuille_->toucheboite(this, e); }

void BoiteLigne::keyReleaseEvent(QKeyEvent* e)
{
    // No selection is ever kept.
    if (hasSelectedText())
        setCursorPosition(cursorPosition());
    // Accepted so that the release is not passed on to the parent.
    e->accept();
}

void BoiteLigne::inputMethodEvent(QInputMethodEvent* e)
{
    // Composed characters (dead keys, input methods) are typed like keys.
    if (!e->commitString().isEmpty())
        feuille_->caracteresboite(this, e->commitString());
    // Preedit text is never shown in the box: only the committed string reaches the model.
    e->accept();
}

// The sheet decides between moving the caret and asking for help, depending on the button and the
// help setting.
void BoiteLigne::mousePressEvent(QMouseEvent* e) { feuille_->sourisboite(this, e); }

void BoiteLigne::mouseMoveEvent(QMouseEvent* e)
{
    // Keeps the hint line current and runs a check that is waiting.
    feuille_->survol();
    e->accept(); // no drag selection
}

void BoiteLigne::mouseReleaseEvent(QMouseEvent* e)
{
    // The line edit's own release runs first. Any selection it leaves is then dropped by putting
    // the caret back where it is.
    QLineEdit::mouseReleaseEvent(e);
    if (hasSelectedText())
        setCursorPosition(cursorPosition());
}

void BoiteLigne::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept(); // no word selection
    // Handled as a plain click, which keeps the caret before the line's end and the paragraph
    // mark.
    feuille_->cliqueboite(this);
}

void BoiteLigne::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (hasSelectedText())
        setCursorPosition(cursorPosition());
    // Called after the base handler, so the sheet reads a focused box with its caret already set.
    feuille_->focusboite(this);
}

// ---------------------------------------------------------------------------
// Tool buttons

BoutonOutil::BoutonOutil(Feuille4* feuille, int index)
    : QWidget(feuille), feuille_(feuille), index_(index)
{
    setObjectName(QStringLiteral("Image5(%1)").arg(index));
    // The same hint text serves as the button's accessible name and description. The index must be
    // within the seven entries.
    setAccessibleName(QString::fromUtf8(indications[index]));
    setAccessibleDescription(QString::fromUtf8(indications[index]));
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void BoutonOutil::definirimage(const QPixmap& image)
{
    image_ = image;
    update();
}

void BoutonOutil::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The band colour is painted first, so any transparent part of the picture shows the band.
    p.fillRect(rect(), couleurbande);
    p.drawPixmap(rect(), image_);
    if (enfonce_) {
        // The pressed look: the button drawn inverted.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.fillRect(rect(), Qt::white);
    }
}

// A press clears the typing state and drops a waiting check, so nothing is checked while the tool
// runs. The action itself waits for the release.
void BoutonOutil::mousePressEvent(QMouseEvent* e)
{
    enfonce_ = true;
    update();
    feuille_->texte().lignetapee = false;
    feuille_->texte().verificationattendue = 0;
    feuille_->cacherprogression();
    e->accept();
}

void BoutonOutil::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    // A release with no press recorded on this button does nothing.
    if (!enfonce_)
        return;
    enfonce_ = false;
    update();
    // The action may close the sheet: run it once the event is over.
    const int i = index_;
    Feuille4* f = feuille_;
    // With the sheet as context object, Qt does not run the lambda if the sheet is destroyed
    // before the zero-delay timer fires.
    QTimer::singleShot(0, f, [f, i] { f->actionoutil(i, true); });
}

void BoutonOutil::enterEvent(QEnterEvent*)
{
    // Hovering a tool replaces the hint line with that tool's description.
    feuille_->indiquer(QString::fromUtf8(indications[index_]));
}

void BoutonOutil::mouseMoveEvent(QMouseEvent* e)
{
    // Taken here: the sheet under the button would put its own hint back.
    feuille_->indiquer(QString::fromUtf8(indications[index_]));
    e->accept();
}

// ---------------------------------------------------------------------------
// The sheet

Feuille4::Feuille4(MDI1& mdi) : QWidget(nullptr), mdi_(mdi)
{
    // This object name is what trouver looks for among the MDI screens, which keeps the sheet to a
    // single instance.
    setObjectName(QStringLiteral("feuille4"));
    setAccessibleName(QStringLiteral("Feuille d'écriture"));
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, couleurfond);
    setPalette(p);
    // The widgets and the empty text come first. The checking pass is attached afterwards, and
    // only if the dictionaries are already loaded.
    construire();
    preparercorrecteur();
    // The text routines (open, save, import) work on the sheet that is loaded.
    definirfeuilletextes(this);
}

// Built lazily from the shared lexicon on the first call after it is loaded. Until then the
// returned corrector is not ready, and callers test pret().
const Correcteur& Feuille4::correcteur() const
{
    if (!correcteur_.pret() && mdi_.etat().lexique)
        correcteur_ = Correcteur(*mdi_.etat().lexique);
    return correcteur_;
}

// Runs at most once, through correctionposee_. A correction function already set, for example
// through definircorrection, is left in place.
void Feuille4::preparercorrecteur()
{
    // The real checking pass, once the dictionaries are loaded; a pass set
    // before (a test's) is kept.
    if (correctionposee_ || !correcteur().pret())
        return;
    correctionposee_ = true;
    if (!texte_.correction)
        texte_.correction = correctionfeuille(correcteur_);
}

// Clears the shared pointer only if it still names this sheet, so another sheet registered since
// is not lost.
Feuille4::~Feuille4()
{
    if (feuilletextes() == this)
        definirfeuilletextes(nullptr);
}

EtatPartage& Feuille4::etat() { return mdi_.etat(); }

Feuille4* Feuille4::trouver(MDI1& mdi)
{
    return qobject_cast<Feuille4*>(mdi.ecran(QStringLiteral("feuille4")));
}

// Every layout value below is given in design twips and converted here using the shared scale
// state.
int Feuille4::pixels(double twips) const { return echelle(twips, mdi_.etat()); }

// Width in twips of a run of bytes in the sheet's current font: the pixel advance times twips per
// pixel. Example: 100 px at 15 twips per pixel gives 1500. The model's wrapping measures lines
// through this function.
double Feuille4::largeurtwips(std::string_view s) const
{
    const QFontMetricsF fm(police_);
    return fm.horizontalAdvance(enqstring(s)) * mdi_.etat().twipsparpixel;
}

QString Feuille4::montrer(const Texte& ligne) const { return enqstring(ligne); }

// Valid box numbers are 1..16; slot 0 of boites_ is never filled.
BoiteLigne* Feuille4::boite(int i) const
{
    return i >= 1 && i <= 16 ? boites_[static_cast<size_t>(i)] : nullptr;
}

void Feuille4::construire()
{
    EtatPartage& e = etat();
    const float f = e.facteurecran;
    // The design size 9585 x 6960 twips, converted to pixels.
    resize(pixels(9585), pixels(6960));

    // A fresh sheet: no file error, the caret's way back at the start, the
    // sheet in front.
    e.erreurfichier = 0;
    e.positionretour = 0;
    e.boiteretour = 0;
    e.ecrancourant = 4;
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        e.largeurecrantwips = ecran->size().width() * e.twipsparpixel;
    // Example: facteurecran 1.5 gives 9585 × 1.5 = 14377.5, and lround makes it 14378.
    e.largeurfeuille = static_cast<int32_t>(std::lround(9585.0 * f));
    texte_.vider();
    texte_.lignemax = lignemaximale;
    // The pupil's level is kept within 1..18 before it filters which marks are shown.
    niveau_ = std::clamp<int>(e.niveaueleve, 1, 18);
    // Captures the sheet, so wrapping always measures with police_ as it stands; miseenpage
    // changes its size later.
    texte_.largeur = [this](std::string_view s) { return largeurtwips(s); };

    QString famille = versqstring(e.policeecriture);
    // Andika is used when no writing font is set in the shared state.
    if (famille.isEmpty())
        famille = QStringLiteral("Andika");
    police_ = QFont(famille);

    // Line boxes.
    for (int i = 1; i <= 16; ++i) {
        auto* b = new BoiteLigne(this, i);
        b->hide();
        boites_[static_cast<size_t>(i)] = b;
    }
    // Scroll bar.
    vscroll_ = new QScrollBar(Qt::Vertical, this);
    vscroll_->setObjectName(QStringLiteral("VScroll1"));
    vscroll_->setGeometry(pixels(9310), 0, pixels(255), pixels(5295));
    // Minimum and maximum stay at 1 until majbarre sets the real range.
    vscroll_->setMinimum(1);
    vscroll_->setMaximum(1);
    vscroll_->hide();
    vscroll_->setFocusPolicy(Qt::NoFocus);
    // A value set by majbarre is ignored in defiler through defilementencours_. A value set by the
    // user scrolls the lines.
    connect(vscroll_, &QScrollBar::valueChanged, this, [this](int v) { defiler(v); });

    // Tool buttons on the band.
    for (int i = 0; i < 7; ++i) {
        auto* b = new BoutonOutil(this, i);
        b->setGeometry(pixels(985.0 * i + 50), pixels(5340), pixels(975), pixels(975));
        outils_[static_cast<size_t>(i)] = b;
    }
    // Letter buttons.
    const QString lettres = versqstring(lettresaccentuees);
    QFont policelettres(famille);
    policelettres.setPointSizeF(echellepolice(18, e));
    // Two rows of seven: i % 7 gives the column and i / 7 the row. Example: i = 9 is column 2, row
    // 1, placed at 7720 x 5860 twips. The string must hold at least 14 letters.
    for (int i = 0; i < 14; ++i) {
        auto* l = new QLabel(lettres.mid(i, 1), this);
        l->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        l->setGeometry(pixels((i % 7) * 360.0 + 7000), pixels((i / 7) * 460.0 + 5400), pixels(310), pixels(410));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(policelettres);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, rouge);
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
        l->setAccessibleName(QStringLiteral("Écrire « %1 ».").arg(lettres.mid(i, 1)));
        l->setCursor(Qt::PointingHandCursor);
        // Presses and hovering on these labels are handled in eventFilter.
        l->installEventFilter(this);
        l->setMouseTracking(true);
        lettres_[static_cast<size_t>(i)] = l;
    }
    // Hint line.
    label3_ = new QLabel(this);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setGeometry(pixels(120), pixels(6320), pixels(9255), pixels(375));
    QFont arial(QStringLiteral("Liberation Sans"));
    arial.setPointSizeF(echellepolice(10.5, e));
    arial.setBold(true);
    label3_->setFont(arial);
    QPalette pl = label3_->palette();
    pl.setColor(QPalette::WindowText, Qt::white);
    label3_->setPalette(pl);
    // Lowered so the tool buttons and the progress panel are drawn above the hint line.
    label3_->lower();
    // Progress panel.
    picture2_ = new QWidget(this);
    picture2_->setObjectName(QStringLiteral("Picture2"));
    picture2_->setGeometry(pixels(1560), pixels(5040), pixels(6615), pixels(735));
    picture2_->setAutoFillBackground(true);
    QPalette pp = picture2_->palette();
    pp.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x80));
    picture2_->setPalette(pp);
    QFont grande(QStringLiteral("Liberation Sans"));
    grande.setPointSizeF(echellepolice(24, e));
    grande.setBold(true);
    texteprogression_ = new QLabel(picture2_);
    texteprogression_->setFont(grande);
    texteprogression_->move(pixels(250), pixels(90));
    QPalette pb = texteprogression_->palette();
    pb.setColor(QPalette::WindowText, Qt::blue);
    texteprogression_->setPalette(pb);
    auto* line1 = new QWidget(picture2_);
    line1->setObjectName(QStringLiteral("Line1"));
    // At least one pixel wide, so the divider does not vanish on a small scale.
    line1->setGeometry(pixels(4800), 0, std::max(1, pixels(15)), pixels(735));
    line1->setAutoFillBackground(true);
    QPalette plig = line1->palette();
    plig.setColor(QPalette::Window, Qt::black);
    line1->setPalette(plig);
    label2_ = new QLabel(picture2_);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setFont(grande);
    label2_->move(pixels(4920), pixels(100));
    QPalette pr = label2_->palette();
    pr.setColor(QPalette::WindowText, rouge);
    label2_->setPalette(pr);
    // Shown only by montrerprogression during long checks or partitions.
    picture2_->hide();

    // The hint line says which mouse button asks for help; the text starts
    // unchanged and unnamed, in an open writing session.
    texteaide_ = QStringLiteral("Cliquer sur les mots soulignés avec le bouton ")
        + (e.aideboutondroit == -1 ? QStringLiteral("droit ") : QString())
        + QStringLiteral("de la souris.");
    label3_->setText(texteaide_);
    // The shared flags use -1 for on and 0 for off, as everywhere else in this file.
    e.textemodifie = 0;
    e.sessionouverte = -1;
    e.nomtexte.clear();

    miseenpage();
}

// Leaves every box hidden. Callers that need visible boxes, such as redisposer and vider, show
// them afterwards.
void Feuille4::miseenpage()
{
    EtatPartage& e = etat();
    texte_.lignetapee = false;
    texte_.verificationattendue = 0;
    for (int i = 1; i <= 16; ++i)
        boites_[static_cast<size_t>(i)]->hide();
    yfinpage_ = 0;
    // "-" stands for nothing drawn. Underlines and pictures skip such lines, and the next
    // redessinerboite always finds a difference and draws again.
    for (auto& m : marquesdessinees_)
        m = "-";
    // The page geometry depends on the small-letters and pictures settings, and it feeds both the
    // model (lines per page, line length) and the boxes' placement.
    page_ = calculermiseenpage(e.petitscaracteres == -1, e.dessinsvisibles == -1, 0);
    texte_.lignesparpage = page_.lignesparpage;
    texte_.longueurligne = page_.longueurligne;
    // The model's wrapping width: 9050 design twips times the screen factor.
    texte_.largeurligne = std::round(9050.0 * e.facteurecran);
    police_.setPointSizeF(echellepolice(page_.taillelettres, e));
    // One box more than lines per page, with sixteen at most. Box j sits at (j - 1) × interligne
    // twips.
    for (int j = 1; j <= page_.lignesparpage + 1 && j <= 16; ++j) {
        BoiteLigne* b = boites_[static_cast<size_t>(j)];
        b->setFont(police_);
        b->setGeometry(pixels(60), pixels((j - 1) * static_cast<double>(page_.interligne)), pixels(9240),
                       pixels(page_.hauteurboite));
        b->setText(montrer(texte_.ligne(texte_.premiereligne + j - 1)));
    }
    setFont(police_);
    vscroll_->setPageStep(page_.lignesparpage);
    update();
}

void Feuille4::libellesmenus()
{
    const EtatPartage& e = mdi_.etat();
    // Each menu label offers the opposite of the current setting. Items missing from the menu are
    // skipped.
    if (QAction* a = mdi_.article(Tableau::affichage, 0))
        a->setText(e.petitscaracteres == -1 ? QStringLiteral("Écrire en gros &caractères")
                                            : QStringLiteral("Écrire en petits &caractères"));
    if (QAction* a = mdi_.article(Tableau::affichage, 1))
        a->setText(e.dessinsvisibles == -1 ? QStringLiteral("Cacher les &dessins")
                                           : QStringLiteral("Montrer les &dessins"));
}

Feuille4* Feuille4::ouvrir(MDI1& mdi)
{
    // Only one sheet exists: a second call returns the one already open.
    if (Feuille4* deja = trouver(mdi))
        return deja;
    auto* f = new Feuille4(mdi);
    mdi.appliquermenus(EcranMenus::feuille4);
    mdi.montrerniveau();
    f->libellesmenus();
    const QPixmap sortie = mdi.imagesortie();
    const int cote = f->pixels(975);
    for (int i = 0; i < 7; ++i)
        f->outils_[static_cast<size_t>(i)]->definirimage(imageoutil(i, cote, QStringLiteral("1"), sortie));
    mdi.afficherenfant(f, 9585, 6960);
    // nouveautexte: an empty text, the boxes shown.
    f->texte_.vider();
    // Starts from the top, which also shows and focuses the boxes.
    f->reafficher(true);
    return f;
}

void Feuille4::redisposer()
{
    texte_.premiereligne = 1;
    texte_.lignecourante = 1;
    libellesmenus();
    for (auto& m : marquesdessinees_)
        m = "-";
    yfinpage_ = 0;
    update();
    for (int j = 1; j <= texte_.lignesparpage + 1 && j <= 16; ++j) {
        boites_[static_cast<size_t>(j)]->setText(montrer(texte_.ligne(j)));
        boites_[static_cast<size_t>(j)]->show();
        redessinerboite(j - 1);
    }
    // Run after the boxes are filled, so the model's last line is up to date before focusboite
    // sets the scroll bar.
    texte_.chercherderniereligne();
    BoiteLigne* b = boites_[1];
    b->setFocus(Qt::OtherFocusReason);
    b->setCursorPosition(0);
    focusboite(b);
}

void Feuille4::reafficher(bool depuisdebut)
{
    texte_.ajustertoutesmarques();
    texte_.chercherderniereligne();
    if (depuisdebut) {
        redisposer();
    } else {
        for (auto& m : marquesdessinees_)
            m = "-";
        remplirboites();
        update();
    }
    majbarre();
}

std::int16_t Feuille4::partition(std::int16_t d, Texte texte, Texte marques, bool insertion)
{
    // The progress panel is shown only for texts over 10000 bytes. Shorter ones are split without
    // it.
    const bool panneau = texte.size() > 10000;
    if (panneau)
        montrerprogression(QStringLiteral("J'examine le texte."));
    texte_.partition(d, std::move(texte), std::move(marques), insertion,
                     [this](int p) { afficherpourcentage(p); });
    if (panneau)
        cacherprogression();
    // Returns d unchanged.
    return d;
}

// Does nothing until the dictionaries are loaded. Lines debut..fin are checked in the model's
// lines and marks, and the marks are then adjusted for display.
void Feuille4::verifier(std::int16_t debut, std::int16_t fin)
{
    preparercorrecteur();
    if (!correcteur_.pret())
        return;
    SuiviVerification suivi;
    // The convention for the progress value: 0 opens the panel, a negative value closes it, and
    // anything else is a percentage.
    suivi.progression = [this](int p) {
        if (p == 0)
            montrerprogression(QStringLiteral("Je vérifie le texte."));
        else if (p < 0)
            cacherprogression();
        else
            afficherpourcentage(p);
    };
    correcteur_.verifier(texte_.lignes, texte_.marqueslignes, debut, fin, texte_.longueurligne, suivi);
    // Hidden again whatever value the callback received last.
    cacherprogression();
    texte_.ajustertoutesmarques();
}

void Feuille4::vider()
{
    // The layout comes before emptying, because miseenpage refills the boxes from the old text.
    // Those boxes are cleared just after.
    miseenpage();
    texte_.vider();
    texte_.lignetapee = false;
    texte_.verificationattendue = 0;
    for (int j = 1; j <= texte_.lignesparpage + 1 && j <= 16; ++j) {
        boites_[static_cast<size_t>(j)]->clear();
        boites_[static_cast<size_t>(j)]->show();
    }
    // Records the now empty marks of every box and repaints the whole sheet.
    rafraichir();
    majbarre();
}

std::int16_t Feuille4::boitecourante()
{
    return static_cast<std::int16_t>(
        std::clamp(texte_.lignecourante - texte_.premiereligne + 1, 1, texte_.lignesparpage + 1));
}

void Feuille4::placercurseur(std::int16_t boite, std::int16_t position)
{
    BoiteLigne* b = this->boite(std::clamp<int>(boite, 1, texte_.lignesparpage + 1));
    b->setFocus(Qt::OtherFocusReason);
    // A negative position keeps the box's own caret. A larger one is cut to the text's length.
    if (position >= 0)
        b->setCursorPosition(std::min<int>(position, static_cast<int>(b->text().size())));
    focusboite(b);
    // The hint line, emptied by a panel, says again how help is asked.
    label3_->setText(texteaide_);
}

bool Feuille4::boitevide(std::int16_t boite)
{
    BoiteLigne* b = this->boite(boite);
    // A number with no box counts as empty.
    return b == nullptr || b->text().isEmpty();
}

DemandeAide Feuille4::demandeaide() const
{
    return tavlin::demandeaide(texte_, derniereaide_, numeroregle_, xclic_);
}

void Feuille4::remplirboites()
{
    for (int j = 1; j <= texte_.lignesparpage + 1 && j <= 16; ++j) {
        BoiteLigne* b = boites_[static_cast<size_t>(j)];
        const QString t = montrer(texte_.ligne(texte_.premiereligne + j - 1));
        // A box is rewritten only when its text changed, which keeps its caret (cut to the new
        // length) and spares a useless setText.
        if (b->text() != t) {
            const int c = b->cursorPosition();
            b->setText(t);
            b->setCursorPosition(std::min<int>(c, static_cast<int>(t.size())));
        }
        redessinerboite(j - 1);
    }
}

QRect Feuille4::bande(int k) const
{
    const int y = pixels((k * static_cast<double>(page_.interligne) + page_.decalagesoulignement));
    const int epaisseur = std::max(2, static_cast<int>(std::lround(2 * mdi_.etat().facteurecran)));
    return QRect(0, y - epaisseur - 1, pixels(9300), 2 * epaisseur + 3);
}

// Reads the marks string column by column, s being a 1-based column. Each visible spelling or
// grammar mark becomes a yellow or red segment under its columns, measured in the box's font from
// the text origin.
std::vector<Feuille4::Soulignement> Feuille4::soulignementsboite(int k, const Texte& marquesbrutes) const
{
    std::vector<Soulignement> v;
    if (marquesbrutes == "-")
        return v;
    const BoiteLigne* b = boites_[static_cast<size_t>(k + 1)];
    if (b == nullptr || !b->isVisible())
        return v;
    const Texte& ligne = texte_.ligne(texte_.premiereligne + k);
    const QString q = montrer(ligne);
    const QFontMetricsF fm(b->font());
    const double origine = b->x() + b->origine();
    const int y = pixels((k * static_cast<double>(page_.interligne) + page_.decalagesoulignement));
    const Correcteur& filtre = correcteur();
    Texte m = marquesbrutes;
    // Trailing blanks are trimmed and exactly two blanks appended, so every string read ends the
    // same way whatever it held.
    while (!m.empty() && m.back() == ' ')
        m.pop_back();
    m += "  ";
    int s = 1;
    while (s <= static_cast<int>(m.size())) {
        const Marque marque = liremarque(m, s);
        if (marque.sorte == Marque::aucune) {
            ++s;
            continue;
        }
        if (marque.sorte == Marque::image) { // pictures are drawn by their own boxes
            s += 2;
            continue;
        }
        const int longueur = marque.longueur;
        const QColor couleur = marque.sorte == Marque::orthographe ? jaune : rouge;
        if (filtre.marquevisible(marque, niveau_) && longueur > 0) {
            const double x1 = origine + fm.horizontalAdvance(q.left(s - 1));
            const double x2 = origine + fm.horizontalAdvance(q.left(s - 1 + longueur));
            // One pixel is taken off each end, so two marked words next to each other get separate
            // underlines. Example: a mark at column 5 of length 4 runs from the advance of 4
            // characters to that of 8.
            v.push_back({k, static_cast<int>(std::lround(x1 + 1)), static_cast<int>(std::lround(x2 - 1)), y, couleur});
        }
        // A mark that reports no length still advances one column, so the loop always ends.
        s += std::max(1, longueur);
    }
    return v;
}

// Drawn from the marks last recorded for each box, not from the model, so only redessinerboite and
// rafraichir change what is underlined.
std::vector<Feuille4::Soulignement> Feuille4::soulignements() const
{
    std::vector<Soulignement> v;
    for (int k = 0; k <= page_.lignesparpage && k < 16; ++k) {
        auto s = soulignementsboite(k, marquesdessinees_[static_cast<size_t>(k)]);
        v.insert(v.end(), s.begin(), s.end());
    }
    return v;
}

std::vector<DessinPeint> Feuille4::dessinsboite(int k) const
{
    const EtatPartage& e = mdi_.etat();
    // No pictures when they are turned off, for a box number outside 0..15, or when the line has
    // nothing recorded.
    if (e.dessinsvisibles != -1 || k < 0 || k > 15 || marquesdessinees_[static_cast<size_t>(k)] == "-")
        return {};
    const BoiteLigne* b = boites_[static_cast<size_t>(k + 1)];
    if (b == nullptr || !b->isVisible())
        return {};
    const QFontMetricsF fm(b->font());
    // Measures in pixels with the box's own font, so the pictures line up with the underlined
    // words.
    const FonctionLargeur largeur = [&fm](std::string_view s) { return fm.horizontalAdvance(enqstring(s)); };
    // The tops of the pictures are 10 design twips below the underline.
    const double y = pixels(k * static_cast<double>(page_.interligne) + page_.decalagesoulignement + 10);
    return placerdessinsligne(texte_.ligne(texte_.premiereligne + k), marquesdessinees_[static_cast<size_t>(k)],
                              largeur,
                              misedessinsfeuille(QPointF(b->x() + b->origine(), y), e.facteurecran / e.twipsparpixel));
}

Texte Feuille4::marquesvisibles(int k) const
{
    Texte marques = texte_.marques(texte_.premiereligne + k);
    // Trailing characters that carry no mark are dropped, so a change only in trailing blanks does
    // not count as a change.
    while (!marques.empty() && sansmarque(static_cast<unsigned char>(marques.back())))
        marques.pop_back();
    return marques;
}

// Repaints one line only if its visible marks differ from those last drawn, and counts each redraw
// in redessins_. redessinencours is -1 while it works.
void Feuille4::redessinerboite(int k)
{
    if (k < 0 || k > 15)
        return;
    EtatPartage& e = etat();
    e.redessinencours = -1;
    // Blanks at the end of a marks string draw nothing: they do not count as
    // a change.
    const Texte marques = marquesvisibles(k);
    if (marquesdessinees_[static_cast<size_t>(k)] == marques)
        return; // unchanged: nothing is drawn again
    marquesdessinees_[static_cast<size_t>(k)] = marques;
    ++redessins_;
    update(bande(k));
    if (e.dessinsvisibles == -1) // the pictures under the line
        update(QRect(0, bande(k).y(), width(), pixels(1300)));
    e.redessinencours = 0;
}

// Records every box's current marks, without comparing, then repaints the whole sheet.
void Feuille4::rafraichir()
{
    EtatPartage& e = etat();
    e.redessinencours = -1;
    for (int k = 0; k <= texte_.lignesparpage && k < 16; ++k)
        marquesdessinees_[static_cast<size_t>(k)] = marquesvisibles(k);
    update();
    e.redessinencours = 0;
}

void Feuille4::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const EtatPartage& e = mdi_.etat();
    // The paint order matters: background, band, underlines, pictures, then the page-break line on
    // top.
    p.fillRect(rect(), couleurfond);
    // The tool bar band.
    p.fillRect(QRect(0, pixels(5280), pixels(9660), pixels(1590)), couleurbande);
    const int epaisseur = std::max(2, static_cast<int>(std::lround(2 * e.facteurecran)));
    for (const Soulignement& s : soulignements()) {
        p.setPen(QPen(s.couleur, epaisseur, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(s.x1, s.y, s.x2, s.y);
    }
    for (int k = 0; e.dessinsvisibles == -1 && k <= page_.lignesparpage && k < 16; ++k)
        for (const DessinPeint& d : dessinsboite(k))
            peindredessin(p, d.boite, d.image, true);
    if (yfinpage_ > 0) {
        // The page-break line is dash-dotted, at least one pixel thick.
        p.setPen(QPen(Qt::black, std::max(1, static_cast<int>(std::lround(e.facteurecran))), Qt::DashDotLine));
        p.drawLine(0, yfinpage_, pixels(9300), yfinpage_);
    }
}

void Feuille4::majsautpage()
{
    const int ancien = yfinpage_;
    yfinpage_ = 0;
    const int lpf = std::max<int>(1, page_.lignesparfeuille);
    for (int n = texte_.premiereligne; n <= texte_.premiereligne + texte_.lignesparpage; ++n)
        if (n % lpf == 0) {
            const BoiteLigne* b = boites_[static_cast<size_t>(std::clamp(n - texte_.premiereligne + 1, 1, 16))];
            int y = b->y() + b->height() + pixels(45);
            // The pictures under that line push the break 1240 twips lower.
            if (etat().dessinsvisibles == -1)
                y += pixels(1240);
            yfinpage_ = y;
            break;
        }
    // Only the two 7-pixel strips around the old and the new position are repainted, and only when
    // the break moved.
    if (ancien != yfinpage_) {
        update(QRect(0, ancien - 3, width(), 7));
        update(QRect(0, yfinpage_ - 3, width(), 7));
    }
}

void Feuille4::majnumeropage()
{
    EtatPartage& e = etat();
    const int lpf = std::max<int>(1, page_.lignesparfeuille);
    const int numero = (texte_.lignecourante - 1) / lpf + 1;
    const Texte t = std::to_string(numero);
    // The button image is redrawn only when the number's text changes.
    if (e.numeropage == t)
        return;
    e.numeropage = t;
    outils_[1]->definirimage(imageoutil(1, pixels(975), QString::fromStdString(t), QPixmap()));
}

void Feuille4::majbarre()
{
    // Example: 40 lines and 12 per page give a maximum of 28, and the bar is shown. For a text of
    // one page or less the maximum stays 1 and the bar is hidden.
    const int maximum = std::max(1, texte_.derniereligne - texte_.lignesparpage);
    // Keeps defiler from reacting to these programmatic changes.
    defilementencours_ = true;
    vscroll_->setMaximum(maximum);
    vscroll_->setVisible(texte_.derniereligne > texte_.lignesparpage);
    // The value is set only when it lies within the new range.
    if (texte_.premiereligne <= maximum)
        vscroll_->setValue(texte_.premiereligne);
    defilementencours_ = false;
}

// Makes the focused box's line the current line, then brings the page break, page number and
// scroll bar up to date. A pending redraw, marked by redessinencours, is completed first.
void Feuille4::focusboite(BoiteLigne* b)
{
    EtatPartage& e = etat();
    texte_.lignecourante = static_cast<int16_t>(texte_.premiereligne + b->index() - 1);
    if (e.redessinencours == -1)
        rafraichir();
    // The last line is never taken as lying above the first displayed line.
    if (texte_.derniereligne < texte_.premiereligne)
        texte_.derniereligne = texte_.premiereligne;
    majsautpage();
    majnumeropage();
    majbarre();
}

void Feuille4::defiler(int valeur)
{
    // Ignored while majbarre sets the bar or while the progress panel shows.
    if (defilementencours_ || progressionvisible())
        return;
    if (texte_.verificationenattente()) {
        // A waiting check runs before scrolling, with the model's modified flag merged with the
        // shared one.
        texte_.textemodifie = etat().textemodifie != 0 || texte_.textemodifie;
        texte_.verifierenattente();
    }
    texte_.premiereligne = static_cast<int16_t>(std::clamp(valeur, 1, static_cast<int>(texte_.lignemax)));
    remplirboites();
    int i = std::clamp(texte_.lignecourante - texte_.premiereligne + 1, 1, texte_.lignesparpage + 1);
    // The caret goes back up past empty lines, to the last line holding text (or box 1).
    while (i > 1 && texte_.ligne(texte_.premiereligne + i - 1).empty())
        --i;
    BoiteLigne* b = boites_[static_cast<size_t>(i)];
    b->setFocus(Qt::OtherFocusReason);
    focusboite(b);
}

// Carries out a model effect: the shared modified flag is copied back, the view is scrolled to
// keep the current line shown, the boxes are refilled and the caret placed. A beep may be sounded
// and the rule report opened.
void Feuille4::appliquer(const Effet& effet)
{
    EtatPartage& e = etat();
    e.textemodifie = texte_.textemodifie ? -1 : 0;
    if (texte_.lignecourante < texte_.premiereligne)
        texte_.premiereligne = texte_.lignecourante;
    if (texte_.lignecourante > texte_.premiereligne + texte_.lignesparpage)
        texte_.premiereligne = static_cast<int16_t>(texte_.lignecourante - texte_.lignesparpage);
    remplirboites();
    const int i = std::clamp(texte_.lignecourante - texte_.premiereligne + 1, 1, 16);
    BoiteLigne* b = boites_[static_cast<size_t>(i)];
    if (!b->hasFocus())
        b->setFocus(Qt::OtherFocusReason);
    b->setCursorPosition(effet.colonnecurseur);
    focusboite(b);
    if (effet.bip) {
        QApplication::beep();
        // After a beep the whole sheet's marks are recorded again.
        rafraichir();
    }
    if (effet.modemessages == 1) {
        numeroregle_ = effet.numeroregle;
        // The caret's position and box are stored so that the report can send the pupil back
        // there.
        e.positionretour = effet.colonnecurseur;
        e.boiteretour = static_cast<int16_t>(i);
        ouvrirmessages(ModeMessages::rapport);
    }
}

void Feuille4::ouvrirmessages(ModeMessages mode)
{
    // A panel that no part of this version provides: the pupil is told so
    // and goes on writing at once (the silent mode never has a panel).
    const auto& panneaux = mdi_.ecrans().panneaux;
    const auto panneau = panneaux.find(mode);
    // A mode with no installed panel, other than the silent one, shows the "not built" screen and
    // hands the keyboard straight back.
    if (mode != ModeMessages::silencieux && (panneau == panneaux.end() || !panneau->second)) {
        ecrannonconstruit(mdi_, nompanneau(mode));
        rendreclavier();
        return;
    }
    // The sheet stays disabled while the dialog is open. reprendrefocus or retourpropres enable it
    // again.
    setEnabled(false);
    ParametresMessages parametres;
    parametres.aide = demandeaide();
    mdi_.ecrans().messages(mdi_, mode, parametres);
}

void Feuille4::retourpropres()
{
    // Makes the sheet the current screen again and restores its menus before the whole text is
    // checked.
    etat().ecrancourant = 4;
    mdi_.appliquermenus(EcranMenus::feuille4);
    setEnabled(true);
    // The whole text is checked again, so that the names just added lose
    // their marks.
    texte_.chercherderniereligne();
    verifier(1, texte_.derniereligne);
    reafficher(false);
    placercurseur(boitecourante(), -1);
}

void Feuille4::remplacermot(int ligne, int colonne, int longueur, const Texte& ancien, Texte nouveau)
{
    // Nothing happens unless the line lies in 1..nombrelignes-1, the column and length are
    // positive, the new word is not empty, and the text still holds the old word at that place, so
    // an outdated request is ignored.
    if (ligne < 1 || ligne >= nombrelignes || colonne < 1 || longueur < 1 || nouveau.empty()
        || milieu(texte_.ligne(ligne), colonne, longueur) != ancien)
        return;
    const auto debut = static_cast<size_t>(colonne - 1);
    const auto ancienne = static_cast<size_t>(longueur);
    const unsigned char premiere = static_cast<unsigned char>(ancien[0]);
    // If the old word starts with a capital letter (a letter whose lower case differs), the new
    // word gets a capital too. Example: replacing "Chat" by "chien" writes "Chien".
    if (majuscule(premiere) == premiere && minuscule(premiere) != premiere)
        nouveau[0] = static_cast<char>(majuscule(static_cast<unsigned char>(nouveau[0])));
    texte_.ajustermarques(ligne);
    texte_.lignes[static_cast<size_t>(ligne)].replace(debut, ancienne, nouveau);
    // The marks over the new word are blanked to its length, so the marks stay aligned with the
    // line's bytes.
    texte_.marqueslignes[static_cast<size_t>(ligne)].replace(debut, ancienne, Texte(nouveau.size(), ' '));
    // The paragraph wrapped again with the caret after the new word, then
    // the sentence checked as when the pupil leaves a typed word.
    texte_.lignecourante = static_cast<int16_t>(ligne);
    // The caret goes after the new word. Example: column 5 with "chien" puts it at 9.
    auto caret = static_cast<int16_t>(debut + nouveau.size());
    texte_.rejoindreparagraphe(caret);
    texte_.textemodifie = true;
    texte_.lignetapee = true;
    texte_.lignefin = texte_.lignecourante;
    texte_.colonnefin = caret;
    texte_.verificationattendue = 1;
    Effet effet = texte_.declencheurverification(caret);
    effet.colonnecurseur = caret;
    effet.modemessages = 0;
    appliquer(effet);
    // After the effect, every box's marks are recorded again and the sheet repainted.
    rafraichir();
}

void Feuille4::reprendrefocus(int boite, int position)
{
    setEnabled(true);
    // Enables the sheet first, because focus cannot go to a box of a disabled widget.
    placercurseur(static_cast<std::int16_t>(boite), static_cast<std::int16_t>(position));
}

void Feuille4::rendreclavier() { reprendrefocus(boitecourante(), -1); }

// Turns a key in box b into a model action. The box's caret is the model's column, because each
// byte is one character. Keys with their own meaning are sent to the model as codes; other keys go
// on as typed text.
void Feuille4::toucheboite(BoiteLigne* b, QKeyEvent* ev)
{
    EtatPartage& e = etat();
    texte_.textemodifie = e.textemodifie != 0;
    texte_.lignecourante = static_cast<int16_t>(texte_.premiereligne + b->index() - 1);
    int16_t caret = static_cast<int16_t>(b->cursorPosition());
    const int touche = ev->key();
    ev->accept();
    // couperapresfin may pull the caret back, for example from beyond the paragraph mark. The box
    // is rewritten only when the caret or the text differ from the model.
    auto couper = [&] {
        const int16_t c = texte_.couperapresfin(texte_.lignecourante, caret);
        if (c != caret || b->text() != montrer(texte_.ligne(texte_.lignecourante))) {
            b->setText(montrer(texte_.ligne(texte_.lignecourante)));
            caret = c;
            b->setCursorPosition(caret);
        }
    };
    // An arrow inside the line is the box's own caret move; past its end the
    // model moves to the next or previous line.
    auto fleche = [&](const Effet& effet) {
        if (effet.consomme) {
            appliquer(effet);
            return;
        }
        // A move the model does not take is done by the line edit itself. If the model checked on
        // the way, the boxes are refilled so that new marks appear.
        b->toucheparent(ev);
        if (effet.verifie)
            remplirboites();
    };
    Effet effet;
    switch (touche) {
    case Qt::Key_Delete:
        couper();
        appliquer(texte_.supprimer(caret));
        return;
    // Right arrow does not call couper, unlike the other moves.
    case Qt::Key_Right:
        fleche(texte_.droite(caret));
        return;
    case Qt::Key_Left:
        couper();
        fleche(texte_.gauche(caret));
        return;
    case Qt::Key_Down:
        couper();
        appliquer(texte_.bas(caret));
        return;
    case Qt::Key_Up:
        couper();
        appliquer(texte_.haut(caret));
        return;
    case Qt::Key_PageDown:
        couper();
        // A page change resets every drawn line, so the next redraw draws them all.
        for (auto& m : marquesdessinees_)
            m = "-";
        appliquer(texte_.pagesuivante(caret));
        return;
    case Qt::Key_PageUp:
        couper();
        for (auto& m : marquesdessinees_)
            m = "-";
        appliquer(texte_.pageprecedente(caret));
        return;
    case Qt::Key_Home:
    case Qt::Key_End:
        couper();
        b->toucheparent(ev);
        if (touche == Qt::Key_End) {
            // Never after the paragraph mark.
            const Texte& l = texte_.ligne(texte_.lignecourante);
            // End moves the caret to the end of the box; it is brought back before the paragraph
            // mark if there is one.
            const size_t p = l.find(static_cast<char>(marqueparagraphe));
            if (p != Texte::npos && b->cursorPosition() > static_cast<int>(p))
                b->setCursorPosition(static_cast<int>(p));
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter, Backspace, Tab and Escape are sent as the control codes 13, 8, 9 and 27.
        appliquer(texte_.touche(13, caret));
        return;
    case Qt::Key_Backspace:
        appliquer(texte_.touche(8, caret));
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        appliquer(texte_.touche(9, caret));
        return;
    case Qt::Key_Escape:
        appliquer(texte_.touche(27, caret));
        return;
    default:
        break;
    }
    // Ctrl with a letter is a control key (swallowed, or rule 74 on a full
    // text), whatever text the platform gives with it, none included.
    const bool controle = (ev->modifiers() & Qt::ControlModifier) && !(ev->modifiers() & Qt::AltModifier);
    if (controle && touche >= Qt::Key_A && touche <= Qt::Key_Z) {
        // Example: Ctrl+A gives code 1 and Ctrl+C gives code 3.
        appliquer(texte_.touche(touche - Qt::Key_A + 1, caret));
        return;
    }
    const QString t = ev->text();
    if (t.isEmpty())
        return; // a modifier or a function key: nothing
    if (controle) {
        // Ctrl with a key other than a letter reaches the model as code 0.
        appliquer(texte_.touche(0, caret));
        return;
    }
    caracteresboite(b, t);
}

// Types a string one byte at a time. Each byte can move the caret to another line, so the box and
// the caret are read again after each one. Typing stops as soon as an effect opens a dialog.
void Feuille4::caracteresboite(BoiteLigne* b, const QString& t)
{
    EtatPartage& e = etat();
    texte_.textemodifie = e.textemodifie != 0;
    texte_.lignecourante = static_cast<int16_t>(texte_.premiereligne + b->index() - 1);
    int16_t caret = static_cast<int16_t>(b->cursorPosition());
    // Typographic apostrophes and Unicode spaces become the plain ones; a
    // character that Windows-1252 cannot hold is not typed.
    const Texte octets = normaliserentree(t.toStdString(), 0);
    for (unsigned char c : octets) {
        Effet effet = texte_.touche(c, caret);
        appliquer(effet);
        if (effet.modemessages != 0)
            return;
        const int i = std::clamp(texte_.lignecourante - texte_.premiereligne + 1, 1, 16);
        b = boites_[static_cast<size_t>(i)];
        caret = static_cast<int16_t>(b->cursorPosition());
    }
}

void Feuille4::cliquerlettre(int k)
{
    // Only the fourteen letter buttons, 0..13, are accepted.
    if (k < 0 || k > 13)
        return;
    const int i = std::clamp<int>(texte_.lignecourante - texte_.premiereligne + 1, 1, texte_.lignesparpage + 1);
    BoiteLigne* b = boites_[static_cast<size_t>(i)];
    EtatPartage& e = etat();
    texte_.textemodifie = e.textemodifie != 0;
    texte_.lignecourante = static_cast<int16_t>(texte_.premiereligne + i - 1);
    // The k-th byte of the letter list is typed at the caret of the current box, exactly as a key
    // would be.
    appliquer(texte_.touche(static_cast<unsigned char>(lettresaccentuees[static_cast<size_t>(k)]),
                            static_cast<int16_t>(b->cursorPosition())));
}

// Settles the caret after a click: a waiting check is run, the caret goes up from an empty line to
// the last line holding text, then it is pulled back before the line's end and the box is
// rewritten.
void Feuille4::click()
{
    if (texte_.verificationenattente()) {
        texte_.verifierenattente();
        remplirboites();
    }
    int i = std::clamp(texte_.lignecourante - texte_.premiereligne + 1, 1, texte_.lignesparpage + 1);
    if (texte_.ligne(texte_.premiereligne + i - 1).empty()) {
        while (i > 1 && texte_.ligne(texte_.premiereligne + i - 1).empty())
            --i;
    }
    texte_.lignecourante = static_cast<int16_t>(texte_.premiereligne + i - 1);
    BoiteLigne* b = boites_[static_cast<size_t>(i)];
    const int c = texte_.couperapresfin(texte_.lignecourante, static_cast<int16_t>(b->cursorPosition()));
    b->setText(montrer(texte_.ligne(texte_.lignecourante)));
    b->setFocus(Qt::MouseFocusReason);
    // The column is cut to the box's text length in case the model gives more.
    b->setCursorPosition(std::min(c, static_cast<int>(b->text().size())));
    focusboite(b);
}

void Feuille4::cliqueboite(BoiteLigne* b)
{
    // The double-clicked box's line becomes the current line before click settles the caret.
    texte_.lignecourante = static_cast<int16_t>(texte_.premiereligne + b->index() - 1);
    click();
}

void Feuille4::sourisboite(BoiteLigne* b, QMouseEvent* ev)
{
    EtatPartage& e = etat();
    const int n = texte_.premiereligne + b->index() - 1;
    const Texte& ligne = texte_.ligne(n);
    // On an empty line no help is asked. A right click there also clears the clipboard, and the
    // caret moves as in click.
    if (ligne.empty()) {
        if (ev->button() == Qt::RightButton) {
            if (QClipboard* pp = QApplication::clipboard())
                pp->clear();
        }
        ev->accept();
        // An empty box: the caret goes back to the last line of the text.
        texte_.lignecourante = static_cast<int16_t>(n);
        click();
        return;
    }
    e.boiteretour = static_cast<int16_t>(b->index());
    const bool aidegauche = e.aideboutondroit != -1;
    // When help is on the right button, a left click is an ordinary caret move, checked against
    // the line's end.
    if (ev->button() == Qt::LeftButton && !aidegauche) {
        b->sourisparent(ev);
        texte_.lignecourante = static_cast<int16_t>(n);
        const int c = texte_.couperapresfin(n, static_cast<int16_t>(b->cursorPosition()));
        if (c != b->cursorPosition())
            b->setCursorPosition(c);
        return;
    }
    ev->accept();
    // All other clicks ask for help at the click's x.
    aide(b, ev->position().x(), ev->button());
}

void Feuille4::aide(BoiteLigne* b, double xpixels, Qt::MouseButton bouton)
{
    EtatPartage& e = etat();
    if (texte_.verificationenattente()) {
        texte_.verifierenattente();
        remplirboites();
    }
    // Any messages screen still loaded is removed before a new help request.
    mdi_.decharger(QStringLiteral("messages"));
    // Whatever way the click came (a box, the sheet between boxes), the
    // caret comes back to this box when the dialog closes.
    e.boiteretour = static_cast<int16_t>(b->index());
    const int n = texte_.premiereligne + b->index() - 1;
    // The x is measured from the text's origin and turned into twips. Example: 160 px with the
    // origin at 10 px and 15 twips per pixel gives 2250.
    const double x = (xpixels - b->origine()) * e.twipsparpixel;
    xclic_ = static_cast<int16_t>(std::lround(x));
    const bool droit = bouton == Qt::RightButton;
    ClicAide r = texte_.cliqueraide(n, x, droit, correcteur(), niveau_);
    e.positionretour = r.positionretour;
    // Mode 0 means no mark is under the click: the caret moves there and no dialog opens.
    if (r.modemessages == 0) {
        // A click with the other button on no mark: the caret goes there.
        b->setFocus(Qt::MouseFocusReason);
        b->setCursorPosition(r.positionretour);
        return;
    }
    derniereaide_ = r;
    // Mode 9 leaves the rule number and the current line as they were.
    if (r.modemessages != 9) {
        numeroregle_ = r.numeroregle;
        texte_.lignecourante = static_cast<int16_t>(n);
    }
    // The text model gives the dialog's mode by its number (ecrans.h).
    ouvrirmessages(static_cast<ModeMessages>(r.modemessages));
}

void Feuille4::mousePressEvent(QMouseEvent* ev)
{
    // A click on the sheet between the boxes acts on the box above it.
    const double interligne = pixels(page_.interligne);
    // No interline, no row can be worked out, so the click is ignored.
    if (interligne <= 0)
        return;
    // Example: an interline of 40 px and a click at y = 95 give box 3.
    const int i = static_cast<int>(ev->position().y() / interligne) + 1;
    if (i < 1 || i > texte_.lignesparpage + 1 || texte_.premiereligne + i - 1 < 1)
        return;
    BoiteLigne* b = boites_[static_cast<size_t>(i)];
    const int n = texte_.premiereligne + i - 1;
    double x = ev->position().x() - b->x();
    // A click on a picture acts on the first letter of the word above it.
    for (const DessinPeint& d : dessinsboite(i - 1))
        if (d.boite.contains(ev->position()))
            x = d.boite.x() + pixels(30) - b->x();
    const double xt = (x - b->origine()) * etat().twipsparpixel;
    b->setFocus(Qt::MouseFocusReason);
    int c = texte_.colonnesous(n, xt);
    // On an empty line the caret settles as in click, and no help is asked.
    if (texte_.ligne(n).empty()) {
        texte_.lignecourante = static_cast<int16_t>(n);
        click();
        return;
    }
    c = texte_.couperapresfin(n, static_cast<int16_t>(c));
    b->setCursorPosition(c);
    texte_.lignecourante = static_cast<int16_t>(n);
    const bool aidegauche = etat().aideboutondroit != -1;
    // Help is asked with the right button always, and with the left one when the setting puts help
    // on the left.
    if (ev->button() == Qt::RightButton || (aidegauche && ev->button() == Qt::LeftButton))
        aide(b, x, ev->button());
}

void Feuille4::survol()
{
    label3_->setText(texteaide_);
    // A waiting check runs only when the sheet is enabled, never while a dialog is open.
    if (texte_.verificationenattente() && isEnabled()) {
        texte_.verifierenattente();
        remplirboites();
    }
}

void Feuille4::mouseMoveEvent(QMouseEvent*) { survol(); }

void Feuille4::wheelEvent(QWheelEvent* e)
{
    // The wheel over the lines scrolls them as the scroll bar does.
    if (vscroll_->isVisible() && isEnabled())
        QApplication::sendEvent(vscroll_, e);
    e->accept();
}

void Feuille4::indiquer(const QString& texte) { label3_->setText(texte); }

bool Feuille4::eventFilter(QObject* objet, QEvent* ev)
{
    for (int k = 0; k < 14; ++k) {
        if (objet != lettres_[static_cast<size_t>(k)])
            continue;
        // A press on a letter types it and is consumed, so the label never sees it.
        if (ev->type() == QEvent::MouseButtonPress) {
            cliquerlettre(k);
            return true;
        }
        if (ev->type() == QEvent::Enter || ev->type() == QEvent::MouseMove) {
            indiquer(QStringLiteral("Écrire « %1 ».").arg(lettres_[static_cast<size_t>(k)]->text()));
            // A move stops here: the sheet under the button would put its
            // own hint back.
            return ev->type() == QEvent::MouseMove;
        }
        return false;
    }
    return QWidget::eventFilter(objet, ev);
}

// Runs the tool with index i, the same numbering as the hint table. A waiting check is dropped and
// the progress panel hidden first.
void Feuille4::actionoutil(int i, bool menu)
{
    (void)menu;
    EtatPartage& e = etat();
    texte_.lignetapee = false;
    texte_.verificationattendue = 0;
    cacherprogression();
    switch (i) {
    case 0:
        quitterlogiciel(mdi_);
        return;
    case 1:
        ouvrirmessages(ModeMessages::impression);
        return;
    case 2:
        ouvrirmessages(ModeMessages::fichiers);
        return;
    case 3:
        ouvrirmessages(ModeMessages::nouveauoucompte);
        return;
    case 4:
        // The pupil's own proper-name list. However the editor ends (saved,
        // quit, closed, or not there at all), the sheet takes the pupil back.
        // Nobody identified has no list of his own: the master lists are
        // never opened from the sheet.
        if (!mdi_.ecrans().nompropre.installee()) {
            mdi_.ecrans().nompropre(mdi_, e.fichierpropres); // says it is not there yet
            rendreclavier();
            return;
        }
        if (e.fichierpropres.empty())
            return;
        setEnabled(false);
        mdi_.ecrans().nompropre(mdi_, e.fichierpropres);
        // The sheet stays disabled until the editor window is destroyed, then retourpropres checks
        // the whole text again. If no editor window can be found, that return happens at once.
        if (QWidget* editeur = mdi_.ecran(QStringLiteral("nompropre")))
            connect(editeur, &QObject::destroyed, this, [this] { retourpropres(); });
        else
            retourpropres();
        return;
    case 5:
        e.petitscaracteres = e.petitscaracteres == -1 ? 0 : -1;
        miseenpage();
        texte_.rewrappertout();
        redisposer();
        majbarre();
        return;
    case 6:
        e.dessinsvisibles = e.dessinsvisibles == -1 ? 0 : -1;
        miseenpage();
        redisposer();
        majbarre();
        return;
    default:
        return;
    }
}

// The function set here is kept by preparercorrecteur instead of the dictionary's pass.
void Feuille4::definircorrection(FonctionCorrection correction) { texte_.correction = std::move(correction); }

void Feuille4::montrerprogression(const QString& message)
{
    texteprogression_->setText(message);
    texteprogression_->adjustSize();
    label2_->clear();
    picture2_->show();
    picture2_->raise();
    // Painted at once, because the caller goes on with long work before returning to the event
    // loop.
    picture2_->repaint();
}

void Feuille4::afficherpourcentage(int pourcentage)
{
    label2_->setText(QStringLiteral("%1 %").arg(pourcentage));
    label2_->adjustSize();
    picture2_->repaint();
    // Lets the panel paint during long work, without handling keys or clicks from the pupil.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Feuille4::cacherprogression()
{
    // Does nothing before the panel exists.
    if (picture2_ != nullptr)
        picture2_->hide();
}

bool Feuille4::progressionvisible() const { return picture2_ != nullptr && picture2_->isVisible(); }

} // namespace tavlin
