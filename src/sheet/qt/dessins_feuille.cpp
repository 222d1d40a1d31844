/*
 * Places and paints the pictures drawn under words, on the sheet and on paper, with one placement
 * path for both. A MiseDessins holds the origin and scale and, for paper, the box size, the gap
 * between pictures, the per-line limit and whether a grey background is filled. placerdessinsligne
 * turns the shared placement walk's positions into scaled rectangles; peindredessin paints each
 * one as an emoji image inside a black frame. The images come from a cache filled once per picture
 * and size.
 */
#include "sheet/qt/dessins_feuille.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QImage>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace tavlin {

namespace {

// The sheet's grey.
const QColor gris(0xC0, 0xC0, 0xC0);

// The emoji font, when installed.
const QString& policeemoji()
{
    // The font list is searched once, on first use; an empty name means no emoji is ever drawn,
    // only frames.
    static const QString famille = [] {
        const QStringList familles = QFontDatabase::families();
        for (const QString& f : familles)
            if (f.compare(QStringLiteral("Noto Color Emoji"), Qt::CaseInsensitive) == 0)
                return f;
        return QString();
    }();
    return famille;
}

// Picture p drawn once at a side of `cote` pixels (at most 160: larger boxes
// stretch it), kept for the whole run: a page of pictures is drawn from
// these copies without laying out glyphs again.
const QImage& imageemoji(int image, int cote)
{
    static QHash<quint64, QImage> cache;
    cote = std::clamp(cote, 8, 160);
    // The side is clamped to 8..160 so it fits the low 16 bits: picture 3 at side 40 gives key 3 ×
    // 65536 + 40 = 196648.
    const quint64 cle = (static_cast<quint64>(image) << 16) | static_cast<quint64>(cote);
    auto it = cache.constFind(cle);
    if (it != cache.constEnd())
        return *it;
    // A null image is cached too when the picture has no emoji or the font is missing, so it is
    // not tried again.
    QImage img;
    const std::string& emoji = tabledessins().emoji(image);
    if (!emoji.empty() && !policeemoji().isEmpty()) {
        img = QImage(cote, cote, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QFont police(policeemoji());
        // The glyph fills three quarters of the side: a side of 160 gives a 120-pixel font.
        police.setPixelSize(std::max(6, cote * 3 / 4));
        p.setFont(police);
        p.drawText(QRect(0, 0, cote, cote), Qt::AlignCenter, QString::fromUtf8(emoji.data(), static_cast<qsizetype>(emoji.size())));
    }
    return *cache.insert(cle, img);
}

} // namespace

MiseDessins misedessinsfeuille(QPointF origine, double echelle)
{
    MiseDessins m;
    m.origine = origine;
    m.echelle = echelle;
    return m;
}

MiseDessins misedessinspapier(QPointF origine, double echelle)
{
    MiseDessins m;
    m.origine = origine;
    m.echelle = echelle;
    // Paper boxes match the printed picture size; maximum 0 places every picture the gap allows.
    m.boite = QSizeF(1000, 920);
    m.ecart = 1000;
    m.maximum = 0;
    m.fond = false;
    return m;
}

std::vector<DessinPeint> placerdessinsligne(std::string_view ligne, std::string_view marques,
                                           const FonctionLargeur& largeur, const MiseDessins& mise)
{
    std::vector<DessinPeint> r;
    const QSizeF taille(mise.boite.width() * mise.echelle, mise.boite.height() * mise.echelle);
    // The gap is scaled like the boxes, but d.x is added as placed, so largeur must measure in the
    // painted units.
    for (const DessinPlace& d : placerdessins(ligne, marques, largeur, mise.ecart * mise.echelle, mise.maximum))
        r.push_back({QRectF(QPointF(mise.origine.x() + d.x, mise.origine.y()), taille), d.colonne, d.image});
    return r;
}

void peindredessin(QPainter& p, const QRectF& boite, int image, bool fond)
{
    if (fond)
        p.fillRect(boite, gris);
    // The frame from (10, 10) to (1375, 1250) of a 1400 x 1275 box.
    const double sx = boite.width() / 1400.0, sy = boite.height() / 1275.0;
    // For a box 700 wide, sx is 0.5: the frame starts 5 pixels in and is 682.5 wide.
    const QRectF cadre(boite.x() + 10 * sx, boite.y() + 10 * sy, 1365 * sx, 1240 * sy);
    const double marge = std::max(2.0, 90 * sx);
    // The image square is the frame's smaller side less a margin of at least 2 pixels on each
    // side, centred.
    const double cote = std::min(cadre.width(), cadre.height()) - 2 * marge;
    // In very small boxes the image is skipped; the frame is still drawn.
    if (cote > 2) {
        const QRectF cible(cadre.center().x() - cote / 2, cadre.center().y() - cote / 2, cote, cote);
        // Rounded up so the cached image is never smaller than its target and is only scaled down.
        const QImage& img = imageemoji(image, static_cast<int>(std::ceil(cote)));
        if (!img.isNull()) {
            p.save();
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(cible, img);
            p.restore();
        }
    }
    p.save();
    QPen crayon(Qt::black);
    // The frame is at least one pixel wide at any scale.
    crayon.setWidthF(std::max(1.0, 15 * sx));
    crayon.setJoinStyle(Qt::MiterJoin);
    p.setPen(crayon);
    p.setBrush(Qt::NoBrush);
    p.drawRect(cadre);
    p.restore();
}

std::vector<DessinPeint> peindredessins(QPainter& p, std::string_view ligne, std::string_view marques,
                                       const FonctionLargeur& largeur, const MiseDessins& mise)
{
    std::vector<DessinPeint> r = placerdessinsligne(ligne, marques, largeur, mise);
    for (const DessinPeint& d : r)
        peindredessin(p, d.boite, d.image, mise.fond);
    return r;
}

} // namespace tavlin
