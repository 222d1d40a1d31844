#include "shell/qt/dialoguefichier.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QScreen>
#include <QTimer>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

namespace tavlin {

void elargircolonnes(QFileDialog& dialogue)
{
    auto* vue = dialogue.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!vue || !vue->model())
        return;
    QHeaderView* entete = vue->header();
    const QFontMetrics mesure(entete->font());
    // Room for the sort arrow and the section's margins on each side.
    const int marge = entete->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, entete) * 2 +
                      entete->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, entete) + 8;
    auto besoin = [&](int i) {
        return std::max(mesure.horizontalAdvance(vue->model()->headerData(i, Qt::Horizontal).toString()) + marge,
                        static_cast<const QAbstractItemView*>(vue)->sizeHintForColumn(i));
    };
    // Size, type and date take what their heading and contents need; the
    // name takes the rest of the view, never less than a readable width.
    int autres = 0;
    for (int i = 1; i < entete->count(); ++i) {
        if (entete->isSectionHidden(i))
            continue;
        entete->resizeSection(i, besoin(i));
        autres += entete->sectionSize(i);
    }
    const int nommin = std::max(besoin(0) / 2, mesure.horizontalAdvance(QStringLiteral("M")) * 16);
    const int place = vue->viewport()->width();
    entete->resizeSection(0, std::max(place - autres, nommin));
    // When the view cannot hold every column, the dialog grows (within the
    // screen) rather than hide the date behind a sideways scroll bar.
    const int manque = nommin + autres - place;
    if (manque > 0) {
        int largeur = dialogue.width() + manque;
        if (const QScreen* ecran = dialogue.screen())
            largeur = std::min(largeur, ecran->availableGeometry().width());
        dialogue.resize(largeur, dialogue.height());
        entete->resizeSection(0, std::max(vue->viewport()->width() - autres, nommin));
    }
}

QString choisirfichier(QWidget* parent, SensFichier sens, const QString& chemin, const QString& filtre,
                       QFileDialog::Options options)
{
    QFileDialog dialogue(parent, QStringLiteral("TAVLIN"), chemin, filtre);
    dialogue.setOptions(options);
    if (sens == SensFichier::enregistrer) {
        dialogue.setAcceptMode(QFileDialog::AcceptSave);
        dialogue.setFileMode(QFileDialog::AnyFile);
    } else {
        dialogue.setAcceptMode(QFileDialog::AcceptOpen);
        dialogue.setFileMode(QFileDialog::ExistingFile);
    }
    // The columns are set once the dialog is shown with its own size (Qt
    // restores the last one it kept).
    QTimer::singleShot(0, &dialogue, [&dialogue] { elargircolonnes(dialogue); });
    if (dialogue.exec() != QDialog::Accepted)
        return {};
    const QStringList choisis = dialogue.selectedFiles();
    return choisis.isEmpty() ? QString() : choisis.first();
}

} // namespace tavlin
