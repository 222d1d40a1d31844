#include "shell/qt/depart.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <filesystem>

#include "shell/affichage640.h"
#include "commun/chemins.h"
#include "shell/qt/crochets.h"
#include "shell/qt/echelle_qt.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/message.h"
#include "shell/qt/qtexte.h"
#include "shell/qt/quitter.h"
#include "shell/qt/resolution.h"
#include "shell/reglages.h"
#include "shell/version.h"

namespace tavlin {
namespace {

// Design places and sizes in twips (640 x 480 at 15 twips a pixel).
constexpr double dessingauche = -250, dessinhaut = -80, dessinlargeur = 9900, dessinhauteur = 7175;

QLabel* etiquette(QWidget* parent, const char* nom)
{
    auto* e = new QLabel(parent);
    e->setObjectName(QString::fromUtf8(nom));
    e->setAlignment(Qt::AlignCenter);
    e->setAttribute(Qt::WA_TranslucentBackground);
    e->setStyleSheet(QStringLiteral("background: transparent; color: black;"));
    return e;
}

} // namespace

Depart::Depart(EtatPartage& etat, MDI1& mdi, QWidget* parent)
    : QWidget(parent), etat_(etat), mdi_(mdi), chargeurs_(chargeurspardefaut())
{
    setObjectName(QStringLiteral("depart"));
    setWindowTitle(QStringLiteral("TAVLIN"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);

    dessin1_ = new QLabel(this);
    dessin1_->setObjectName(QStringLiteral("Dessin1"));
    dessin1_->setFrameShape(QFrame::Box);
    dessin1_->setScaledContents(true);
    dessin1_->setAccessibleName(QStringLiteral("Tavlin"));

    etiquette4_ = etiquette(this, "Etiquette4");
    etiquette4_->setText(QStringLiteral("Un atelier d'écriture pour les 6 à 14 ans"));
    etiquette3_ = etiquette(this, "Etiquette3");
    etiquette3_->setText(QStringLiteral("Écrire, se relire, apprendre"));
    etiquette2_ = etiquette(this, "Etiquette2");
    etiquette2_->setText(QStringLiteral("Tavlin, version %1").arg(QString::fromUtf8(versiontavlin)));

    forme1_ = new QFrame(this);
    forme1_->setObjectName(QStringLiteral("Forme1"));
    forme1_->hide();
    etiquette1_ = etiquette(this, "Etiquette1");
    etiquette1_->setWordWrap(true);
    etiquette1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etiquette1_->hide();
    commande1_ = new QPushButton(QStringLiteral("&Continuer"), this);
    commande1_->setObjectName(QStringLiteral("Commande1"));
    commande1_->setAccessibleName(QStringLiteral("&Continuer"));
    commande1_->hide();
    connect(commande1_, &QPushButton::clicked, this, [this] { continuer(); });

    for (QLabel* e : {etiquette2_, etiquette3_, etiquette4_, etiquette1_})
        e->setAccessibleName(e->text());
}

void Depart::mettreenpage()
{
    // Every control at (left * f + g, top * f), g centring the picture
    // across the screen; font sizes times f.
    const QScreen* ecran = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const int largeurecran = ecran != nullptr ? ecran->size().width() : 640;
    const int g = decalagecentre(dessinlargeur, largeurecran, etat_) - echelle(dessingauche, etat_);
    placer(dessin1_, etat_, dessingauche, dessinhaut, dessinlargeur, dessinhauteur, g);
    dessin1_->setPixmap(imagedepart(dessin1_->size()));
    const QString arial = famillepolice(3);
    // Our credit lines are longer than the publisher's were: each label is
    // as wide as the sheet drawn on the picture and centred on it, at the
    // height of the original line.
    placer(etiquette4_, etat_, 1500, 2160, 6400, 420, g);
    etiquette4_->setFont(policeechelle(etat_, arial, 13.5, true));
    placer(etiquette3_, etat_, 1500, 3960, 6400, 420, g);
    etiquette3_->setFont(policeechelle(etat_, arial, 13.5, true));
    placer(etiquette2_, etat_, 1500, 4440, 6400, 380, g);
    etiquette2_->setFont(policeechelle(etat_, arial, 12, true));
    placer(forme1_, etat_, 2280, 3960, 5055, 2175, g);
    forme1_->setStyleSheet(QStringLiteral("QFrame#Forme1 { background: #C0C0C0; border-radius: %1px; }")
                               .arg(echelle(300, etat_)));
    placer(etiquette1_, etat_, 2400, 4080, 4815, 1335, g);
    etiquette1_->setFont(policeechelle(etat_, arial, 10.5, true));
    placer(commande1_, etat_, 4200, 5520, 1335, 375, g);
    commande1_->setFont(policeechelle(etat_, arial, 10.5, true));
}

bool Depart::demarrer()
{
    heuredepart_ = secondesdepuisminuit();
    mdi_.initialiser();
    etat_.ecrancourant = 0;
    const QScreen* ecran = QGuiApplication::primaryScreen();
    if (ecran != nullptr) {
        etat_.largeurecran = static_cast<std::int16_t>(std::min(ecran->size().width(), 32767));
        etat_.hauteurecran = static_cast<std::int16_t>(std::min(ecran->size().height(), 32767));
    }
    if (doitchangerresolution(etat_.largeurecran, etat_.facteurpixel)) {
        changerresolution(etat_, 640, 480);
        if (etat_.resolutionchangee == -1) {
            etat_.facteurecran = 1.0f;
            // The toolkit learns the new size a moment later: lay the form
            // out again then.
            if (ecran != nullptr)
                connect(ecran, &QScreen::geometryChanged, this, [this](const QRect& zone) {
                    if (termine_)
                        return;
                    setGeometry(zone);
                    mettreenpage();
                });
        }
    }
    etat_.facteurpolice = etat_.facteurecran * etat_.facteurpixel;
    mettreenpage();
    if (ecran != nullptr)
        setGeometry(ecran->geometry());
    showMaximized();

    std::error_code erreur;
    const auto courant = std::filesystem::current_path(erreur);
    if (etat_.dossierlogiciel.empty() && !erreur)
        etat_.dossierlogiciel = avecseparateur(depuischeminfs(courant));
    const ResultatChargement resultat = chargementdepart(etat_, chargeurs_);
    if (!resultat.reussi) {
        echec(resultat.chemin);
        return false;
    }
    QTimer::singleShot(1, this, [this] { premiertick(); });
    return true;
}

void Depart::echec(const Texte& chemin)
{
    afficherMessage(this, versqstring(messagefichierabsent(chemin)), IconeMessage::exclamation,
                    BoutonsMessage::ok, versqstring(etat_.titremessage));
    termine_ = true;
    quitterlogiciel(mdi_);
}

void Depart::premiertick()
{
    if (termine_)
        return;
    const ResultatChargement resultat = chargementdonnees(etat_, chargeurs_);
    if (!resultat.reussi) {
        echec(resultat.chemin);
        return;
    }
    attente_ = attenteimposee_ ? *attenteimposee_ : attentesplash(heuredepart_, secondesdepuisminuit());
    QTimer::singleShot(attente_, this, [this] { secondtick(); });
}

void Depart::secondtick()
{
    if (termine_)
        return;
    const bool premiere = chargerreglages(etat_);
    if (!premiere) {
        termine_ = true;
        dessin1_->clear();
        mdi_.montrer();
        // The identification screen sets these menus in its Load; with the
        // main window alone they are already those of that screen.
        mdi_.appliquermenus(EcranMenus::identification);
        ouvriridentification(mdi_);
        decharger();
        return;
    }
    std::error_code erreur;
    const auto courant = std::filesystem::current_path(erreur);
    preparerpremierdemarrage(etat_, erreur ? etat_.dossierlogiciel : depuischeminfs(courant));
    etiquette1_->setText(versqstring(messagepremierdemarrage()).replace(QStringLiteral("\r\n"),
                                                                        QStringLiteral("\n")));
    etiquette1_->setAccessibleName(etiquette1_->text());
    for (QLabel* e : {etiquette2_, etiquette3_, etiquette4_})
        e->hide();
    forme1_->show();
    etiquette1_->show();
    etiquette1_->raise();
    commande1_->show();
    commande1_->raise();
    commande1_->setDefault(true);
    commande1_->setFocus();
}

void Depart::continuer()
{
    if (termine_)
        return;
    termine_ = true;
    dessin1_->clear();
    mdi_.montrer();
    ouvrirparametre(mdi_);
    decharger();
}

void Depart::decharger()
{
    hide();
    deleteLater();
}

void Depart::closeEvent(QCloseEvent* evenement)
{
    if (!termine_ && evenement->spontaneous()) {
        termine_ = true;
        quitterlogiciel(mdi_);
    }
    evenement->accept();
}

QPixmap Depart::imagedepart(const QSize& taille)
{
    QPixmap image(taille.isValid() && !taille.isEmpty() ? taille : QSize(660, 478));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Drawn on a 660 x 478 design grid, scaled to the picture.
    p.scale(image.width() / 660.0, image.height() / 478.0);

    QLinearGradient ciel(0, 0, 0, 478);
    ciel.setColorAt(0, QColor(0xcf, 0xe8, 0xff));
    ciel.setColorAt(1, QColor(0xff, 0xf3, 0xc8));
    p.fillRect(QRectF(0, 0, 660, 478), ciel);

    // A lined sheet of paper, slightly turned.
    p.save();
    p.translate(330, 250);
    p.rotate(-2.5);
    const QRectF feuille(-230, -215, 460, 415);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(feuille.translated(6, 6), 8, 8);
    p.setBrush(Qt::white);
    p.drawRoundedRect(feuille, 8, 8);
    p.setPen(QPen(QColor(0x9c, 0xc3, 0xe6), 1.2));
    for (double y = -163; y < 195; y += 26)
        p.drawLine(QPointF(-225, y), QPointF(225, y));
    p.setPen(QPen(QColor(0xe5, 0x73, 0x73), 1.5));
    p.drawLine(QPointF(-175, -213), QPointF(-175, 198));
    // The name, as written by a pupil, with a red line under it.
    QFont titre(famillepolice(0));
    titre.setPixelSize(64);
    titre.setBold(true);
    p.setFont(titre);
    p.setPen(QColor(0x1f, 0x3a, 0x93));
    p.drawText(QRectF(-200, -215, 400, 90), Qt::AlignCenter, QStringLiteral("Tavlin"));
    QPainterPath vague;
    vague.moveTo(-95, -124);
    for (int i = 0; i < 8; ++i)
        vague.quadTo(-95 + i * 24 + 6, i % 2 ? -120 : -128, -95 + (i + 1) * 24, -124);
    p.setPen(QPen(QColor(0xd3, 0x2f, 0x2f), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(vague);
    p.restore();

    // Letter blocks at the bottom left.
    const struct {
        const char* lettre;
        QColor couleur;
        double x, y, angle;
    } cubes[] = {
        {"a", QColor(0xef, 0x53, 0x50), 28, 392, -8},
        {"b", QColor(0x66, 0xbb, 0x6a), 84, 404, 6},
        {"c", QColor(0x42, 0xa5, 0xf5), 56, 340, 3},
    };
    QFont lettre(famillepolice(0));
    lettre.setPixelSize(36);
    lettre.setBold(true);
    for (const auto& c : cubes) {
        p.save();
        p.translate(c.x + 25, c.y + 25);
        p.rotate(c.angle);
        p.setPen(QPen(c.couleur.darker(140), 2));
        p.setBrush(c.couleur);
        p.drawRoundedRect(QRectF(-25, -25, 50, 50), 7, 7);
        p.setFont(lettre);
        p.setPen(Qt::white);
        p.drawText(QRectF(-25, -27, 50, 50), Qt::AlignCenter, QString::fromUtf8(c.lettre));
        p.restore();
    }

    // A pencil across the bottom right corner.
    p.save();
    p.translate(560, 380);
    p.rotate(-35);
    p.setPen(QPen(QColor(0x5d, 0x40, 0x37), 1.5));
    p.setBrush(QColor(0xf4, 0x8f, 0xb1));
    p.drawRoundedRect(QRectF(70, -11, 26, 22), 5, 5);         // eraser
    p.setBrush(QColor(0xb0, 0xbe, 0xc5));
    p.drawRect(QRectF(58, -11, 14, 22));                        // ferrule
    p.setBrush(QColor(0xff, 0xca, 0x28));
    p.drawRect(QRectF(-60, -11, 118, 22));                      // body
    QPolygonF bois;
    bois << QPointF(-60, -11) << QPointF(-92, 0) << QPointF(-60, 11);
    p.setBrush(QColor(0xff, 0xe0, 0xb2));
    p.drawPolygon(bois);
    QPolygonF mine;
    mine << QPointF(-81, -4) << QPointF(-92, 0) << QPointF(-81, 4);
    p.setBrush(QColor(0x37, 0x47, 0x4f));
    p.drawPolygon(mine);
    p.restore();
    return image;
}

} // namespace tavlin
