// The one way every screen shows a modal message box. Tests replace the
// function with remplacermessage() so that no box ever blocks them and so
// that they can read what would have been said.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace tavlin {

enum class IconeMessage { aucune, exclamation, question, information };
// The buttons of a message; `ouinonparnon` is "Oui"/"Non" with "Non" the
// default, for a question whose "Oui" loses something.
enum class BoutonsMessage { ok, ouinon, ouinonparnon, reessayerannuler };
enum class ReponseMessage { ok, oui, non, reessayer, annuler };

using FonctionMessage = std::function<ReponseMessage(
    QWidget* parent, const QString& titre, const QString& texte, IconeMessage, BoutonsMessage)>;

// Shows the box (title "Message" unless given) and gives the answer.
// Line breaks in `texte` may be CR LF, as the program writes them.
ReponseMessage afficherMessage(QWidget* parent, const QString& texte,
                               IconeMessage icone = IconeMessage::exclamation,
                               BoutonsMessage boutons = BoutonsMessage::ok,
                               const QString& titre = QStringLiteral("Message"));

// Replaces the function behind afficherMessage and gives back the one in
// place; an empty function puts the real QMessageBox back.
FonctionMessage remplacermessage(FonctionMessage nouvelle);

} // namespace tavlin
