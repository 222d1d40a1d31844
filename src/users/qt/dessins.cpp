/*
 * Paints a folder picture into a pixmap of the given size, and gives the colour negative of a
 * picture. Every shape is placed as a fraction of the width and height. The back, sheets, front,
 * figures and caption are painted in that order, so each later layer covers the earlier ones. A
 * common folder gets blue tints, three fanned sheets and three figures; the other folder gets
 * yellow tints, one sheet, a pencil and one figure.
 */
#include "users/qt/dessins.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace tavlin {

namespace {

// One sheet of lined paper, slightly turned.
void dessinerpage(QPainter& p, const QRectF& page, double angle)
{
    // The save and restore keep the turn and the pens local to this sheet.
    p.save();
    p.translate(page.center());
    p.rotate(angle);
    // The sheet is centred on the origin so that the rotation turns it about its own centre.
    QRectF r(-page.width() / 2, -page.height() / 2, page.width(), page.height());
    p.setPen(QPen(QColor(120, 120, 140), 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(QPen(QColor(120, 170, 230), 1));
    // Ruled lines start 22% down and are 13% of the height apart, and none is drawn within 3
    // pixels of the bottom; a sheet 100 high gets lines at 22, 35, 48, 61, 74 and 87 from its top.
    for (double y = r.top() + r.height() * 0.22; y < r.bottom() - 3; y += r.height() * 0.13)
        p.drawLine(QPointF(r.left() + 4, y), QPointF(r.right() - 4, y));
    p.restore();
}

} // namespace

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
    // The tab is the left part, from 0.06 to 0.40 of the width, whose top edge is at 0.22, above
    // the 0.28 of the rest.
    dos.lineTo(l * 0.40, h * 0.22);
    dos.closeSubpath();
    p.setPen(QPen(trait, 2));
    p.setBrush(fond);
    p.drawPath(dos);

    // Sheets standing out of the folder.
    if (commun) {
        dessinerpage(p, QRectF(l * 0.14, h * 0.12, l * 0.36, h * 0.40), -8);
        dessinerpage(p, QRectF(l * 0.32, h * 0.08, l * 0.36, h * 0.40), 0);
        dessinerpage(p, QRectF(l * 0.50, h * 0.12, l * 0.36, h * 0.40), 8);
    } else {
        dessinerpage(p, QRectF(l * 0.24, h * 0.08, l * 0.48, h * 0.44), 3);
        // A pencil across the sheet.
        p.save();
        // The pencil is drawn about its own origin: the body runs from -0.16h to 0.10h and the
        // point reaches 0.16h, all turned 40 degrees.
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
    // The front is wider at the top (0.04 to 0.96) than at the bottom, and it starts at 0.40 of
    // the height, so it hides the lower part of the sheets.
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
            // The three figures are centred at 0.32, 0.50 and 0.68 of the width.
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
    // For example, a factor of 0.5 gives 5 pixels, which is raised to the floor of 8.
    police.setPixelSize(std::max(8, static_cast<int>(11 * facteurpolice)));
    p.setFont(police);
    p.setPen(Qt::black);
    const double haut1 = 113 * facteurpolice;
    const double haut2 = 128 * facteurpolice;
    // The design tops 113 and 128 are scaled, and adding the ascent turns them into the baselines
    // that drawText takes.
    p.drawText(QPointF(x1 * facteurpolice, haut1 + p.fontMetrics().ascent()), mot1);
    p.drawText(QPointF(x2 * facteurpolice, haut2 + p.fontMetrics().ascent()), mot2);
    return image;
}

QPixmap inverserimage(const QPixmap& image)
{
    // The image is converted to ARGB32 before inverting; InvertRgb leaves the alpha channel as it
    // is.
    QImage negatif = image.toImage().convertToFormat(QImage::Format_ARGB32);
    negatif.invertPixels(QImage::InvertRgb);
    return QPixmap::fromImage(negatif);
}

} // namespace tavlin
