// The system's file dialog, as every screen opens it: in French, with the
// columns of its detail view wide enough for their French headings
// ("Dernière modification" is twice as long as "Date Modified").
#pragma once

#include <QFileDialog>
#include <QString>

class QWidget;

namespace tavlin {

enum class SensFichier { ouvrir, enregistrer };

// The path chosen, or an empty string when the pupil gave up. `chemin` is
// the folder shown, or for saving the folder and proposed name.
QString choisirfichier(QWidget* parent, SensFichier sens, const QString& chemin, const QString& filtre,
                       QFileDialog::Options options = {});

// Widens the detail view's columns of a file dialog built with Qt's own
// widgets so that no heading is cut; does nothing to a desktop's native
// dialog, which has no such widgets. The dialog grows to hold them.
void elargircolonnes(QFileDialog& dialogue);

} // namespace tavlin
