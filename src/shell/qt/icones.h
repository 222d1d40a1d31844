// Every picture the program draws itself instead of shipping image files:
// the button pictures of the screens, the identification screen's folders
// and the splash picture. Each is drawn at the size it is shown at, so that
// it stays sharp at every scale.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace tavlin {

// The "leave" picture, 32 x 32 on a transparent ground: a door with an arrow
// going out. The main window keeps it (`Image5`) for every exit button.
QPixmap dessinerimagesortie();
// The same, with a small margin, on an opaque ground of the given size (a
// picture that inverts whole when held pressed).
QPixmap imagesortie(QSize taille, const QColor& arriereplan);

// A tool button of the writing sheet, `cote` pixels square, on the blue of
// the tool band: 0 leave (the `sortie` picture on a card), 1 print (with the
// page number `numeropage`), 2 files, 3 new text, 4 proper names, 5 letter
// size, 6 pictures.
QPixmap imageoutil(int i, int cote, const QString& numeropage, const QPixmap& sortie);

// A picture button of the file panel, `cote` pixels square: 0 open a text,
// 1 save it, 2 delete texts, 3 back to the text.
QPixmap imagefichier(int numero, int cote);

// A folder of the identification screen: the pupil's own (`commun` false:
// one sheet and a pencil) or the common one (`commun` true: several sheets
// and several figures). The two words of its caption are printed at their
// places in design pixels (multiplied by `facteurpolice`). The picture is
// opaque, on `arriereplan`, so that it inverts whole.
QPixmap dessinerdossier(QSize taille, const QColor& arriereplan, bool commun, float facteurpolice,
                        const QString& mot1, const QString& mot2, double x1, double x2);

// The picture turned into its negative, as a picture held pressed is shown.
QPixmap inverserimage(const QPixmap& image);

// The splash picture of the start-up form at the given size: a lined sheet
// with the program's name, letter blocks and a pencil.
QPixmap imagedepart(const QSize& taille);

} // namespace tavlin
