// The pictures of the identification screen's activities, drawn at the size
// they are shown at.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace tavlin {

// A folder: the pupil's own (`commun` false: one sheet and a pencil) or the
// common one (`commun` true: several sheets held by several hands). The two
// words of its caption are printed at their places in design pixels
// (multiplied by `facteurpolice`).
// The picture is opaque, on `arriereplan`, so that it inverts whole.
QPixmap dessinerdossier(QSize taille, const QColor& arriereplan, bool commun, float facteurpolice,
                        const QString& mot1, const QString& mot2, double x1, double x2);

// The picture turned into its negative, as a picture held pressed is shown.
QPixmap inverserimage(const QPixmap& image);

} // namespace tavlin
