// Printing the writing sheet's text (`imprimer`): on the system's default
// printer with the sheet's page layout (the same lines per page as the
// page-break line on the sheet shows), the line boxes' font, the page number
// from the text's second page on, and the pictures under words when they are
// shown. A machine without a default printer (often the case in a school
// running Linux) prints into a PDF file in the pupil's folder, named after
// the text, and the pupil is told where it is.
#pragma once

#include <QRectF>
#include <QString>
#include <functional>

#include "sheet/impression.h"

class QPainter;
class QPrinter;
class QFont;

namespace tavlin {

class Feuille4;

// Paints picture `numero` of the picture banks into `cadre` (device units
// of the page) under a printed word. Until it is given, the places of the
// pictures are left blank on paper: the pictures under words are drawn by
// their own part of the sheet.
using PeintreImageImprimee = std::function<void(QPainter& peintre, const QRectF& cadre, int numero)>;
void definirpeintreimageimprimee(PeintreImageImprimee peintre);

// Whether the system has a default printer; tests replace it (an empty
// function puts the system's answer back).
void remplacerimprimantesysteme(std::function<bool()> existe);

// What the printing of the text on a printer needs from the sheet.
struct PageTexte {
    const std::vector<Texte>* lignes = nullptr;
    const std::vector<Texte>* marques = nullptr;
    int lignesparfeuille = 27;
    int interligneimprime = 468;
    int decalagesoulignement = 455;
    bool dessins = false; // the pictures under words are shown
};

// Prints the pages on `imprimante` (begun and ended here) in `police` (its
// point size is the printed size). False when the printer failed: the
// document is then cancelled.
bool imprimerpages(QPrinter& imprimante, const PageTexte& texte, const std::vector<PageImprimee>& pages,
                   const QFont& police);

// `imprimer`: the sheet's text, whole or a range of pages, then the sheet
// gets the keyboard back.
void imprimer(Feuille4& feuille, const ChoixImpression& choix);

} // namespace tavlin
