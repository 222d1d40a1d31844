/*
 * Checks the screen-scaling helpers against worked numbers. A screen factor comes from the
 * resolution and a pixel factor from the twips per pixel, and calculerechelle stores their product
 * in an EtatPartage as the font factor. The form conversions then read that state. The tests also
 * cover the decision to switch to 640x480, the parsing of the xrandr query output, and the marker
 * file that asks for the switch.
 */
#include "shell/echelle.h"

#include <gtest/gtest.h>

#include "shell/affichage640.h"
#include "shell/etat_partage.h"
#include "support/dossier_temporaire.h"

#include <sys/stat.h>

using namespace tavlin;

TEST(Echelle, FacteurEcran)
{
    struct Cas {
        int largeur, hauteur, twips;
        float facteur, pixel;
    };
    // The screen factor is the smaller of width/640 and height/480, times 0.8 at 12 twips, kept
    // between 1 and 3.2. For example, 1280x1024 at 12 twips gives 2 x 0.8 = 1.6.
    const Cas cas[] = {
        {1024, 768, 15, 1.6f, 1.0f},
        {1280, 1024, 15, 2.0f, 1.0f},   // min(2, 2.13)
        {640, 480, 15, 1.0f, 1.0f},
        {800, 600, 12, 1.0f, 1.25f},    // 1.25 * 0.8
        {1024, 768, 12, 1.28f, 1.25f},
        {1280, 1024, 12, 1.6f, 1.25f},
        {640, 480, 12, 1.0f, 1.25f},    // 0.8 raised to 1
        {320, 200, 15, 1.0f, 1.0f},
        {7680, 4320, 15, 3.2f, 1.0f},   // kept within 3.2
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.largeur << "x" << c.hauteur << " @" << c.twips);
        EXPECT_NEAR(calculerfacteurecran(c.largeur, c.hauteur, c.twips), c.facteur, 1e-5);
        EXPECT_NEAR(calculerfacteurpixel(c.twips), c.pixel, 1e-5);
        EtatPartage etat;
        calculerechelle(etat, c.largeur, c.hauteur, c.twips);
        EXPECT_NEAR(etat.facteurpolice, c.facteur * c.pixel, 1e-5);
    }
    // A zero size falls back to 1. Twips are 1440/dpi, so 96 dpi gives 15, and zero dpi gives the
    // default 15.
    EXPECT_EQ(calculerfacteurecran(0, 0, 15), 1.0f);
    EXPECT_EQ(twipsdepuisdpi(96.0), 15);
    EXPECT_EQ(twipsdepuisdpi(120.0), 12);
    EXPECT_EQ(twipsdepuisdpi(0.0), 15);
}

TEST(Echelle, PlacesEtTaillesDesFormes)
{
    EtatPartage etat;
    // Here one twip is 1.6/15 pixel, so -250 twips gives -26.67, rounded to -27.
    calculerechelle(etat, 1024, 768, 15);
    EXPECT_EQ(echelle(9600, etat), 1024);    // a full-width form
    EXPECT_EQ(echelle(15, etat), 2);         // 1.6 rounded
    EXPECT_EQ(echelle(-250, etat), -27);
    // The offset moves only the left edge: 3240 twips give 345.6, plus 10 rounds to 356. The top,
    // 3960 twips, gives 422.4 with no shift.
    const RectanglePixels r = echelle(RectangleTwips{3240, 3960, 2920, 400}, etat, 10);
    EXPECT_EQ(r.gauche, 356);
    EXPECT_EQ(r.haut, 422);
    EXPECT_EQ(r.largeur, 311);
    EXPECT_EQ(r.hauteur, 43);
    EXPECT_NEAR(echellepolice(12, etat), 19.2, 1e-5);
    // The splash picture (9900 twips wide from -250) centred on 1024 pixels.
    EXPECT_EQ(decalagecentre(9900, 1024, etat), -16);
}

TEST(Echelle, BasculeEn640)
{
    // A switch is asked only when the width is not 640 and the pixel factor is 1.
    EXPECT_TRUE(doitchangerresolution(1024, 1.0f));
    EXPECT_FALSE(doitchangerresolution(640, 1.0f));
    EXPECT_FALSE(doitchangerresolution(1024, 1.25f));  // large fonts: never switched

    const std::string requete =
        "Screen 0: minimum 320 x 200, current 1024 x 768, maximum 8192 x 8192\n"
        "VGA-1 disconnected (normal left inverted right x axis y axis)\n"
        "   800x600       60.32\n"
        "HDMI-1 connected primary 1024x768+0+0 (normal left inverted right x axis y axis) 0mm x 0mm\n"
        "   1024x768      60.00*+\n"
        "   800x600       60.32    56.25\n"
        "   640x480       59.94\n"
        "DP-1 connected\n"
        "   640x480       59.94\n";
    // The connected HDMI-1 is named rather than the disconnected VGA-1. modeoffert is true only
    // when the asked size is listed under it.
    SortieEcran s = lirexrandr(requete, 640, 480);
    EXPECT_EQ(s.nom, "HDMI-1");
    EXPECT_TRUE(s.modeoffert);
    s = lirexrandr(requete, 1280, 1024);
    EXPECT_EQ(s.nom, "HDMI-1");
    EXPECT_FALSE(s.modeoffert);
    EXPECT_EQ(lirexrandr("", 640, 480).nom, "");
}

TEST(Echelle, Tail640EstUnFichierOrdinaire)
{
    // Its presence asks for the switch; a folder or a named pipe under that
    // name does not, and a pipe nobody writes to never holds up the start.
    using tavlin::essais::DossierTemporaire;
    DossierTemporaire d;
    EXPECT_FALSE(tail640present(d.texte()));
    d.ecrire("Tail640.oui", "");
    EXPECT_TRUE(tail640present(d.texte()));

    DossierTemporaire dossier;
    std::filesystem::create_directory(dossier.chemin() / "Tail640.oui");
    EXPECT_FALSE(tail640present(dossier.texte()));

    DossierTemporaire tube;
    ASSERT_EQ(::mkfifo((tube.chemin() / "Tail640.oui").c_str(), 0600), 0);
    EXPECT_FALSE(tail640present(tube.texte()));
}
