// Drawing the pictures under words: each picture is the colour emoji of its
// number (sheet/dessins.h), drawn with the colour emoji font into a grey
// box framed in black, under the word that carries its mark. The same
// function paints them on the sheet and on paper.
#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <string_view>
#include <vector>

#include "sheet/dessins.h"
#include "sheet/texte_feuille.h"

namespace tavlin {

// Where and how large the pictures of one line are.
struct MiseDessins {
    // Where the line's text starts (x) and where its pictures' tops are (y),
    // in the painter's units.
    QPointF origine;
    // Painter units per design twip (on the sheet facteurecran / 15 pixels).
    double echelle = 1.0 / 15.0;
    // A picture box, in design twips: 1400 x 1275 on the sheet, 1000 x 920
    // on paper.
    QSizeF boite{1400, 1275};
    // Least distance from one picture to the next on a line, design twips
    // (1250 on the sheet, 1000 on paper).
    double ecart = 1250;
    // Most pictures on a line (7 on the sheet), 0 for no limit (paper).
    int maximum = 7;
    // The box's grey background (the sheet's colour); paper stays white.
    bool fond = true;
};

// The sheet's and the paper's settings.
MiseDessins misedessinsfeuille(QPointF origine, double echelle);
MiseDessins misedessinspapier(QPointF origine, double echelle);

// One picture as placed: its box in the painter's units, the column of its
// word and its number.
struct DessinPeint {
    QRectF boite;
    int colonne = 0;
    int image = 0;
};

// The pictures of one line: `largeur` measures a piece of the line in the
// painter's units.
std::vector<DessinPeint> placerdessinsligne(std::string_view ligne, std::string_view marques,
                                           const FonctionLargeur& largeur, const MiseDessins& mise);

// Paints the pictures of one line (its text and its marks) into `p`, and
// gives where they went. Printing calls it for each printed line with the
// printer's width function, misedessinspapier and the printer's scale.
std::vector<DessinPeint> peindredessins(QPainter& p, std::string_view ligne, std::string_view marques,
                                       const FonctionLargeur& largeur, const MiseDessins& mise);

// Paints one picture into a box, its emoji from the program's table (only
// the frame when the table or the font has none).
void peindredessin(QPainter& p, const QRectF& boite, int image, bool fond);

} // namespace tavlin
