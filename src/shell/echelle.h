// The display scale. Every form is designed in twips for a 640 x 480 screen
// (15 twips a pixel) and every design place, size and font size goes through
// the helpers below, so that all screens grow the same way on a larger
// display.
#pragma once

#include <cstdint>

namespace tavlin {

struct EtatPartage;

// min(width / 640, height / 480) * (twips per pixel / 15), kept within
// [1, 3.2]. Sizes in pixels.
float calculerfacteurecran(int largeurpixels, int hauteurpixels, int twipsparpixel);
// 15 / twips per pixel, at least 1.
float calculerfacteurpixel(int twipsparpixel);
// Twips per pixel from the screen's logical dots per inch (1440 twips an
// inch), rounded; 15 for anything unusable.
int twipsdepuisdpi(double pointsparpouce);

// Sets facteurecran, facteurpixel, facteurpolice and twipsparpixel of the
// state from the real screen (or the one a test gives).
void calculerechelle(EtatPartage& etat, int largeurpixels, int hauteurpixels, int twipsparpixel);

// A design length in twips, scaled by `facteurecran`, in pixels (rounded to
// the nearest whole pixel).
int echelle(double twips, float facteurecran, int twipsparpixel = 15);
// The same with the scale of the state.
int echelle(double twips, const EtatPartage& etat);

// A design rectangle in twips and its place in pixels.
struct RectangleTwips {
    double gauche = 0, haut = 0, largeur = 0, hauteur = 0;
};
struct RectanglePixels {
    int gauche = 0, haut = 0, largeur = 0, hauteur = 0;
};
// `decalage` (pixels) is added to the left, to centre a full-screen form.
RectanglePixels echelle(const RectangleTwips& design, const EtatPartage& etat, int decalage = 0);

// A font size in points scaled by facteurecran (sizes are kept in points:
// the toolkit already applies the screen's dots per inch).
double echellepolice(double points, const EtatPartage& etat);

// Left offset in pixels that centres a full-screen form of the given design
// width across a screen of the given width in pixels.
int decalagecentre(double largeurtwips, int largeurecranpixels, const EtatPartage& etat);

} // namespace tavlin
