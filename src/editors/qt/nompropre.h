// The proper-name lists screen `nompropre`: two lists (masculine and
// feminine names) edited by the manager for every new pupil folder
// ("propre.ecr" of the program folder) or by a pupil for his own dictionary
// ("propre.ind" of his folder), from the writing sheet.
#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>
#include <array>

#include "commun/texte.h"

namespace tavlin {

class MDI1;
struct EtatPartage;

class NomPropre : public QWidget {
public:
    // `chemin`: the pupil's "propre.ind"; empty for the manager's master
    // lists of the program folder.
    NomPropre(MDI1& mdi, const Texte& chemin);

    // Builds the screen in the main window and shows it.
    static NomPropre* ouvrir(MDI1& mdi, const Texte& chemin);

    // Saves the two lists (sorted, each name once) and leaves; on failure
    // the message says so and the screen is left as after quitting.
    void enregistrer();
    // Leaves without saving.
    void quitter();

    QPlainTextEdit* liste(int i) const { return listes_[static_cast<size_t>(i)]; }
    bool eleve() const { return eleve_; }

protected:
    bool eventFilter(QObject* objet, QEvent* ev) override;

private:
    void cliquerlettre(int k);
    void partir();

    MDI1& mdi_;
    EtatPartage& etat_;
    Texte chemin_;
    bool eleve_;
    int derniereliste_ = 0;
    std::array<QPlainTextEdit*, 2> listes_{};
    std::array<QLabel*, 12> lettres_{};
    std::array<QLabel*, 2> images_{};
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
};

} // namespace tavlin
