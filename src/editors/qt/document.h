// The guide screen `document`: tavlin.txt of the program folder in a
// scrolling text box, printed with the guide's own page layout
// (editors/guide.h).
#pragma once

#include <QPlainTextEdit>
#include <QWidget>

class QPrinter;

namespace tavlin {

class MDI1;

class Document : public QWidget {
public:
    explicit Document(MDI1& mdi);
    static Document* ouvrir(MDI1& mdi);

    QPlainTextEdit* texte() const { return texte1_; }
    // Prints the text as shown on `imprimante`; without one, the printer
    // chosen in the print dialog.
    void imprimer(QPrinter* imprimante = nullptr);
    void quitter();

private:
    void charger();

    MDI1& mdi_;
    QPlainTextEdit* texte1_ = nullptr;
};

// Prints a guide text (Windows-1252, CR LF paragraphs) on the printer in
// the given face: false when the printer cannot be used.
bool imprimerguide(QPrinter& imprimante, const std::string& texte, const QFont& police);

} // namespace tavlin
