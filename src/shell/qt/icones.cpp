// Every picture the program draws itself instead of shipping image files.
#include "shell/qt/icones.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "shell/qt/echelle_qt.h"

namespace tavlin {

// A 32 x 32 picture on a transparent ground, in pixel coordinates: a brown panel with a yellow
// knob and a green arrow pointing right. `imagesortie` and `imageoutil` scale it to their size.
QPixmap dessinerimagesortie()
{
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 50, 20), 2));
    p.setBrush(QColor(180, 120, 60));
    p.drawRect(4, 3, 14, 26);
    p.setBrush(QColor(250, 220, 80));
    p.drawEllipse(QPointF(15, 17), 1.5, 1.5);
    p.setPen(QPen(QColor(0, 120, 0), 3));
    p.drawLine(16, 12, 28, 12);
    p.drawLine(24, 8, 28, 12);
    p.drawLine(24, 16, 28, 12);
    return image;
}

// Fills the whole size with the background, then draws the 32 x 32 picture into the rectangle
// inset 4 px on each side, smoothed because it is scaled: a 48 x 48 size gives a 40 x 40 picture
// at (4, 4).
QPixmap imagesortie(QSize taille, const QColor& arriereplan)
{
    QPixmap image(taille);
    image.fill(arriereplan);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(image.rect().adjusted(4, 4, -4, -4), dessinerimagesortie());
    return image;
}

// A tool button face of side `cote` on the blue band, drawn on a 100-unit grid scaled by u = cote
// / 100. With cote 50, u is 0.5 and the card spans 4 to 46 px. Index 4 draws proper names, 5
// letter sizes and 6 a picture, as `Ecrans::outil` numbers them; any index outside 0..6 leaves the
// bare blue square.
QPixmap imageoutil(int i, int cote, const QString& numeropage, const QPixmap& sortie)
{
    QPixmap im(cote, cote);
    im.fill(QColor(0, 0, 255)); // the tool band
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    const double u = cote / 100.0;
    auto carte = [&](const QColor& c) {
        p.setPen(QPen(Qt::black, 2 * u));
        p.setBrush(c);
        p.drawRoundedRect(QRectF(8 * u, 8 * u, 84 * u, 84 * u), 6 * u, 6 * u);
    };
    switch (i) {
    case 0:
        carte(QColor(240, 240, 240));
        // With a null `sortie`, the card stays empty.
        if (!sortie.isNull())
            p.drawPixmap(QRectF(18 * u, 18 * u, 64 * u, 64 * u), sortie, sortie.rect());
        break;
    case 1: {
        carte(QColor(250, 250, 250));
        p.setBrush(QColor(90, 90, 90));
        p.drawRect(QRectF(20 * u, 45 * u, 60 * u, 28 * u));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(30 * u, 58 * u, 40 * u, 26 * u));
        QFont fnum(QStringLiteral("Liberation Sans"));
        fnum.setBold(true);
        // The page number never goes below 8 px: with cote 30, 24 x 0.3 = 7.2 becomes 7, then 8.
        fnum.setPixelSize(std::max(8, static_cast<int>(24 * u)));
        p.setFont(fnum);
        p.setPen(QColor(0, 0, 160));
        p.drawText(QRectF(8 * u, 10 * u, 84 * u, 32 * u), Qt::AlignCenter, numeropage);
        break;
    }
    case 2:
        carte(QColor(250, 250, 250));
        p.setBrush(QColor(250, 200, 60));
        p.drawRect(QRectF(18 * u, 35 * u, 64 * u, 42 * u));
        p.drawRect(QRectF(18 * u, 28 * u, 26 * u, 9 * u));
        break;
    case 3:
        carte(QColor(250, 250, 250));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(28 * u, 18 * u, 44 * u, 62 * u));
        p.setPen(QPen(QColor(0, 120, 0), 3 * u));
        p.drawLine(QPointF(50 * u, 38 * u), QPointF(50 * u, 62 * u));
        p.drawLine(QPointF(38 * u, 50 * u), QPointF(62 * u, 50 * u));
        break;
    case 4: {
        carte(QColor(255, 245, 210));
        QFont fn(QStringLiteral("Liberation Sans"));
        fn.setBold(true);
        fn.setPixelSize(std::max(8, static_cast<int>(22 * u)));
        p.setFont(fn);
        p.setPen(QColor(255, 0, 0));
        // The proper names are drawn in red.
        p.drawText(QPointF(18 * u, 40 * u), QStringLiteral("Luc"));
        p.drawText(QPointF(14 * u, 74 * u), QStringLiteral("Lise"));
        break;
    }
    case 5: {
        carte(QColor(255, 245, 210));
        QFont petit(QStringLiteral("Liberation Sans"));
        // The small word's floor is 6 px and the large word's is 8 px. On a tiny button both are
        // clamped, and the two sizes still differ.
        petit.setPixelSize(std::max(6, static_cast<int>(12 * u)));
        p.setFont(petit);
        p.setPen(Qt::black);
        p.drawText(QPointF(32 * u, 35 * u), QStringLiteral("bébé"));
        QFont gros(QStringLiteral("Liberation Sans"));
        gros.setBold(true);
        gros.setPixelSize(std::max(8, static_cast<int>(22 * u)));
        p.setFont(gros);
        p.drawText(QPointF(14 * u, 72 * u), QStringLiteral("bébé"));
        break;
    }
    case 6:
        carte(QColor(200, 230, 255));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 210, 0));
        p.drawEllipse(QPointF(70 * u, 30 * u), 10 * u, 10 * u);
        p.setBrush(QColor(200, 60, 40));
        {
            QPainterPath toit;
            toit.moveTo(22 * u, 55 * u);
            toit.lineTo(42 * u, 35 * u);
            toit.lineTo(62 * u, 55 * u);
            toit.closeSubpath();
            p.drawPath(toit);
        }
        p.setBrush(QColor(240, 230, 200));
        p.drawRect(QRectF(27 * u, 55 * u, 30 * u, 25 * u));
        break;
    default:
        break;
    }
    return im;
}

QPixmap imagefichier(int numero, int cote)
{
    QPixmap image(cote, cote);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(cote / 64.0, cote / 64.0);
    QPen trait(QColor(30, 30, 30), 2.5);
    p.setPen(trait);
    switch (numero) {
    case 0: { // open a text: a folder with a sheet coming out
        p.setBrush(QColor(240, 190, 60));
        p.drawRoundedRect(QRectF(6, 18, 52, 38), 3, 3);
        p.drawRect(QRectF(6, 12, 20, 8));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(16, 6, 32, 34));
        // The lines fall at y = 14, 20 and 26, so there are three.
        for (int y = 14; y <= 30; y += 6)
            p.drawLine(QPointF(21, y), QPointF(43, y));
        // The front is drawn after the sheet and covers its lower part, so the sheet seems to come
        // out of the folder.
        p.setBrush(QColor(250, 210, 90));
        QPainterPath devant;
        devant.moveTo(6, 56);
        devant.lineTo(14, 30);
        devant.lineTo(62, 30);
        devant.lineTo(58, 56);
        devant.closeSubpath();
        p.drawPath(devant);
        break;
    }
    case 1: { // save: a disk
        p.setBrush(QColor(40, 90, 200));
        QPainterPath disque;
        disque.moveTo(8, 8);
        disque.lineTo(48, 8);
        disque.lineTo(56, 16);
        disque.lineTo(56, 56);
        disque.lineTo(8, 56);
        disque.closeSubpath();
        p.drawPath(disque);
        p.setBrush(QColor(220, 220, 220));
        p.drawRect(QRectF(18, 8, 26, 16));
        p.setBrush(QColor(40, 90, 200));
        p.drawRect(QRectF(34, 11, 6, 10));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(15, 32, 34, 24));
        p.drawLine(QPointF(20, 40), QPointF(44, 40));
        p.drawLine(QPointF(20, 47), QPointF(44, 47));
        break;
    }
    case 2: { // delete: a bin with a red cross
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(QRectF(14, 18, 36, 40));
        p.drawRect(QRectF(10, 12, 44, 6));
        p.drawRect(QRectF(26, 6, 12, 6));
        // Three ribs, at x = 22, 32 and 42.
        for (int x = 22; x <= 42; x += 10)
            p.drawLine(QPointF(x, 24), QPointF(x, 52));
        // Drawn last, over the bin, with a thick red pen with round ends.
        p.setPen(QPen(QColor(220, 0, 0), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 26), QPointF(56, 58));
        p.drawLine(QPointF(56, 26), QPointF(8, 58));
        break;
    }
    default: { // back to the text: a sheet with a green arrow
        p.setBrush(Qt::white);
        p.drawRect(QRectF(22, 6, 34, 50));
        // Four lines, at y = 16, 24, 32 and 40.
        for (int y = 16; y <= 46; y += 8)
            p.drawLine(QPointF(27, y), QPointF(51, y));
        p.setPen(QPen(QColor(20, 120, 20), 2.5));
        p.setBrush(QColor(40, 170, 40));
        // The arrow's tip is at the left, at (4, 38), halfway between y 22 and 54. Its shaft runs
        // from x 22 to 40, over the sheet's left edge.
        QPainterPath fleche;
        fleche.moveTo(4, 38);
        fleche.lineTo(22, 22);
        fleche.lineTo(22, 31);
        fleche.lineTo(40, 31);
        fleche.lineTo(40, 45);
        fleche.lineTo(22, 45);
        fleche.lineTo(22, 54);
        fleche.closeSubpath();
        p.drawPath(fleche);
        break;
    }
    }
    return image;
}

namespace {

// One sheet of lined paper, slightly turned.
void dessinerpage(QPainter& p, const QRectF& page, double angle)
{
    // `save` and `restore` keep the turn from reaching the caller's painter. The sheet turns about
    // its own centre.
    p.save();
    p.translate(page.center());
    p.rotate(angle);
    QRectF r(-page.width() / 2, -page.height() / 2, page.width(), page.height());
    p.setPen(QPen(QColor(120, 120, 140), 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(QPen(QColor(120, 170, 230), 1));
    // The rules start at 22% of the height, repeat every 13% and stop 3 px above the bottom. A
    // sheet 40 high gets six rules, from -11.2 to 14.8 in steps of 5.2.
    for (double y = r.top() + r.height() * 0.22; y < r.bottom() - 3; y += r.height() * 0.13)
        p.drawLine(QPointF(r.left() + 4, y), QPointF(r.right() - 4, y));
    p.restore();
}

} // namespace

// The folder's shapes are fractions of `taille`, so they fit any size. The caption's places are
// design values multiplied by `facteurpolice`: `x1` and `x2` across, and tops 113 and 128. With
// `commun` it is blue, holds three fanned sheets and has three figures; otherwise it is yellow,
// holds one sheet and a pencil, and has one figure.
QPixmap dessinerdossier(QSize taille, const QColor& arriereplan, bool commun, float facteurpolice,
                        const QString& mot1, const QString& mot2, double x1, double x2)
{
    QPixmap image(taille);
    image.fill(arriereplan);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double l = taille.width();
    const double h = taille.height();
    const QColor fond = commun ? QColor(90, 160, 235) : QColor(250, 200, 70);
    const QColor face = commun ? QColor(120, 185, 250) : QColor(255, 220, 110);
    const QColor trait = commun ? QColor(30, 70, 140) : QColor(150, 100, 20);

    // Back of the folder with its tab.
    QPainterPath dos;
    dos.moveTo(l * 0.06, h * 0.22);
    dos.lineTo(l * 0.06, h * 0.92);
    dos.lineTo(l * 0.94, h * 0.92);
    dos.lineTo(l * 0.94, h * 0.28);
    dos.lineTo(l * 0.48, h * 0.28);
    dos.lineTo(l * 0.40, h * 0.22);
    dos.closeSubpath();
    p.setPen(QPen(trait, 2));
    p.setBrush(fond);
    p.drawPath(dos);

    // Sheets standing out of the folder.
    if (commun) {
        // The three sheets turn by -8, 0 and 8 degrees around their own centres.
        dessinerpage(p, QRectF(l * 0.14, h * 0.12, l * 0.36, h * 0.40), -8);
        dessinerpage(p, QRectF(l * 0.32, h * 0.08, l * 0.36, h * 0.40), 0);
        dessinerpage(p, QRectF(l * 0.50, h * 0.12, l * 0.36, h * 0.40), 8);
    } else {
        dessinerpage(p, QRectF(l * 0.24, h * 0.08, l * 0.48, h * 0.44), 3);
        // A pencil across the sheet.
        p.save();
        // The pencil's origin sits near the sheet's top right, turned 40 degrees: body first, then
        // the point below it.
        p.translate(l * 0.70, h * 0.22);
        p.rotate(40);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(240, 120, 40));
        p.drawRect(QRectF(-l * 0.03, -h * 0.16, l * 0.06, h * 0.26));
        QPolygonF pointe;
        pointe << QPointF(-l * 0.03, h * 0.10) << QPointF(l * 0.03, h * 0.10) << QPointF(0, h * 0.16);
        p.setBrush(QColor(245, 215, 170));
        p.drawPolygon(pointe);
        p.restore();
    }

    // Front of the folder.
    QPainterPath avant;
    // The front is drawn after the sheets and hides their lower part. It is wider at the top (4%
    // to 96%) than at the bottom (10% to 90%).
    avant.moveTo(l * 0.04, h * 0.40);
    avant.lineTo(l * 0.10, h * 0.92);
    avant.lineTo(l * 0.90, h * 0.92);
    avant.lineTo(l * 0.96, h * 0.40);
    avant.closeSubpath();
    p.setPen(QPen(trait, 2));
    p.setBrush(face);
    p.drawPath(avant);

    if (commun) {
        // Little figures on the front: a folder for everyone.
        p.setPen(Qt::NoPen);
        const QColor teintes[3] = {QColor(220, 60, 60), QColor(40, 150, 70), QColor(150, 70, 190)};
        for (int i = 0; i < 3; ++i) {
            // The figures are centred at 32%, 50% and 68% of the width.
            const double cx = l * (0.32 + 0.18 * i);
            p.setBrush(teintes[i]);
            p.drawEllipse(QPointF(cx, h * 0.50), l * 0.035, l * 0.035);
            p.drawRoundedRect(QRectF(cx - l * 0.05, h * 0.54, l * 0.10, h * 0.08), 4, 4);
        }
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 110, 200));
        p.drawEllipse(QPointF(l * 0.50, h * 0.50), l * 0.04, l * 0.04);
        p.drawRoundedRect(QRectF(l * 0.44, h * 0.545, l * 0.12, h * 0.08), 4, 4);
    }

    // The caption, printed at its design places.
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setBold(true);
    // The caption font never goes below 8 px: factor 1.5 gives 16 px, since 16.5 is truncated.
    police.setPixelSize(std::max(8, static_cast<int>(11 * facteurpolice)));
    p.setFont(police);
    p.setPen(Qt::black);
    const double haut1 = 113 * facteurpolice;
    const double haut2 = 128 * facteurpolice;
    // The ascent is added so that the text's top, not its baseline, lies at the design height.
    // With factor 1.5, the two tops are at 169.5 and 192.
    p.drawText(QPointF(x1 * facteurpolice, haut1 + p.fontMetrics().ascent()), mot1);
    p.drawText(QPointF(x2 * facteurpolice, haut2 + p.fontMetrics().ascent()), mot2);
    return image;
}

QPixmap inverserimage(const QPixmap& image)
{
    // After converting to ARGB32, `InvertRgb` flips the colour channels and leaves alpha. So (250,
    // 200, 70) becomes (5, 55, 185), and transparent pixels stay transparent.
    QImage negatif = image.toImage().convertToFormat(QImage::Format_ARGB32);
    negatif.invertPixels(QImage::InvertRgb);
    return QPixmap::fromImage(negatif);
}

QPixmap imagedepart(const QSize& taille)
{
    // An invalid or empty size falls back to the 660 x 478 design size. Another size stretches the
    // drawing on each axis separately.
    QPixmap image(taille.isValid() && !taille.isEmpty() ? taille : QSize(660, 478));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Drawn on a 660 x 478 design grid, scaled to the picture.
    p.scale(image.width() / 660.0, image.height() / 478.0);

    // The gradient fills the whole design grid, so every pixel of the unfilled pixmap gets
    // painted.
    QLinearGradient ciel(0, 0, 0, 478);
    ciel.setColorAt(0, QColor(0xcf, 0xe8, 0xff));
    ciel.setColorAt(1, QColor(0xff, 0xf3, 0xc8));
    p.fillRect(QRectF(0, 0, 660, 478), ciel);

    // A lined sheet of paper, slightly turned.
    p.save();
    // The sheet is centred at (330, 250) and turned -2.5 degrees. A translucent black copy, offset
    // by 6, is drawn first as its shadow.
    p.translate(330, 250);
    p.rotate(-2.5);
    const QRectF feuille(-230, -215, 460, 415);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(feuille.translated(6, 6), 8, 8);
    p.setBrush(Qt::white);
    p.drawRoundedRect(feuille, 8, 8);
    p.setPen(QPen(QColor(0x9c, 0xc3, 0xe6), 1.2));
    // Rules every 26 units from -163 up to 175 give fourteen lines.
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
    // The underline is eight quadratic arcs, each 24 units wide, from x -95 to 97. Their control
    // points alternate between y -128 and -120 around the baseline at -124, so the line waves up,
    // then down.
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
        // Moving to the block's centre (x + 25, y + 25) makes each block turn about its own
        // middle.
        p.translate(c.x + 25, c.y + 25);
        p.rotate(c.angle);
        p.setPen(QPen(c.couleur.darker(140), 2));
        p.setBrush(c.couleur);
        p.drawRoundedRect(QRectF(-25, -25, 50, 50), 7, 7);
        p.setFont(lettre);
        p.setPen(Qt::white);
        // The letter's box starts 2 units above the block's top.
        p.drawText(QRectF(-25, -27, 50, 50), Qt::AlignCenter, QString::fromUtf8(c.lettre));
        p.restore();
    }

    // A pencil across the bottom right corner.
    p.save();
    // The pencil is turned -35 degrees about (560, 380). From right to left come the eraser, the
    // ferrule (drawn over the eraser's left edge), the body, the bare wood and the lead. The wood
    // and the lead share the tip at x -92.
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
