/*
 * Turns the 640 x 480 design, measured in twips, into pixels on the real screen. calculerechelle
 * derives the scale once from the screen size and twips per pixel and stores it in the shared
 * state. The overloads that take the state, echellepolice and decalagecentre then read those
 * fields, so calculerechelle must run before any form is placed. Zero or negative inputs fall back
 * to factor 1 or to 15 twips a pixel.
 */
#include "shell/echelle.h"

#include <algorithm>
#include <cmath>

#include "shell/etat_partage.h"

namespace tavlin {

float calculerfacteurecran(int largeurpixels, int hauteurpixels, int twipsparpixel)
{
    if (twipsparpixel <= 0 || largeurpixels <= 0 || hauteurpixels <= 0)
        return 1.0f;
    // The program measures the screen in twips and divides by t * 640, which
    // comes to the size in pixels over 640.
    double facteur = static_cast<double>(largeurpixels) / 640.0;
    const double enhauteur = static_cast<double>(hauteurpixels) / 480.0;
    // The smaller ratio wins: 1920 x 1080 gives min(3, 2.25) = 2.25, so the form fits both ways.
    if (facteur > enhauteur)
        facteur = enhauteur;
    // At 10 twips a pixel, 1280 x 960 gives 2 * 10 / 15 = 1.33.
    facteur = facteur * twipsparpixel / 15.0;
    facteur = std::clamp(facteur, 1.0, 3.2);
    return static_cast<float>(facteur);
}

float calculerfacteurpixel(int twipsparpixel)
{
    if (twipsparpixel <= 0)
        return 1.0f;
    // 10 twips a pixel gives 1.5; 20 gives 0.75, raised to 1.
    return std::max(1.0f, 15.0f / static_cast<float>(twipsparpixel));
}

int twipsdepuisdpi(double pointsparpouce)
{
    // Written as a negated range so that NaN also gives 15; 96 dpi gives 15, 144 dpi gives 10.
    if (!(pointsparpouce >= 24.0 && pointsparpouce <= 1440.0))
        return 15;
    return std::max(1, static_cast<int>(std::lround(1440.0 / pointsparpouce)));
}

void calculerechelle(EtatPartage& etat, int largeurpixels, int hauteurpixels, int twipsparpixel)
{
    if (twipsparpixel <= 0)
        twipsparpixel = 15;
    // Capped at 1440 so that it fits the int16 field.
    etat.twipsparpixel = static_cast<std::int16_t>(std::min(twipsparpixel, 1440));
    etat.facteurecran = calculerfacteurecran(largeurpixels, hauteurpixels, twipsparpixel);
    etat.facteurpixel = calculerfacteurpixel(twipsparpixel);
    etat.facteurpolice = etat.facteurecran * etat.facteurpixel;
}

int echelle(double twips, float facteurecran, int twipsparpixel)
{
    if (twipsparpixel <= 0)
        twipsparpixel = 15;
    // 1500 twips at factor 2.25 and 15 twips a pixel: 1500 * 2.25 / 15 = 225 pixels.
    const double pixels = twips * static_cast<double>(facteurecran) / twipsparpixel;
    if (!std::isfinite(pixels))
        return 0;
    // The clamp keeps lround inside int range.
    return static_cast<int>(std::lround(std::clamp(pixels, -1.0e6, 1.0e6)));
}

int echelle(double twips, const EtatPartage& etat)
{
    return echelle(twips, etat.facteurecran, etat.twipsparpixel);
}

RectanglePixels echelle(const RectangleTwips& design, const EtatPartage& etat, int decalage)
{
    RectanglePixels r;
    // Only the left edge takes the offset.
    r.gauche = echelle(design.gauche, etat) + decalage;
    r.haut = echelle(design.haut, etat);
    r.largeur = echelle(design.largeur, etat);
    r.hauteur = echelle(design.hauteur, etat);
    return r;
}

double echellepolice(double points, const EtatPartage& etat)
{
    return points * static_cast<double>(etat.facteurecran);
}

int decalagecentre(double largeurtwips, int largeurecranpixels, const EtatPartage& etat)
{
    // A 9600-twip form at 2.25 is 1440 pixels; on a 1920-pixel screen the offset is 240. A form
    // wider than the screen gives a negative offset.
    return static_cast<int>(std::lround((largeurecranpixels - echelle(largeurtwips, etat)) / 2.0));
}

} // namespace tavlin
