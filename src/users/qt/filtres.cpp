/*
 * Filters for the card fields. FiltreFiche passes whatever reaches a name field through
 * normaliserentree and textefiche, then cuts it to the field's length. FiltreChiffres keeps at
 * most two digits. frappefiche and taperdansfiche turn a single key press into the text a field
 * takes. Both validators rewrite the input and return Acceptable, so input is reduced but never
 * refused.
 */
#include "users/qt/filtres.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "commun/texte.h"
#include "shell/qt/qtexte.h"
#include "users/fiche.h"

namespace tavlin {

QValidator::State FiltreFiche::validate(QString& entree, int& position) const
{
    const QString filtre = filtrer(entree);
    if (filtre != entree) {
        // The text left of the caret is filtered on its own, and its filtered length is where the
        // caret lands in the rewritten text. It is capped at the filtered length.
        position = std::min<int>(filtrer(entree.left(position)).size(), filtre.size());
        entree = filtre;
    }
    return Acceptable;
}

QString FiltreFiche::filtrer(const QString& texte) const
{
    return versqstring(gauche(textefiche(champ_, normaliserentree(texte.toStdString(), 0)), longueur_));
}

QValidator::State FiltreChiffres::validate(QString& entree, int& position) const
{
    QString chiffres;
    for (QChar c : entree)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            chiffres += c;
    // Non-digits are dropped before the cut, so "1a23" becomes "123" and then "12".
    chiffres.truncate(2);
    if (chiffres != entree) {
        entree = chiffres;
        position = std::min<int>(position, chiffres.size());
    }
    return Acceptable;
}

std::optional<Texte> frappefiche(const QKeyEvent& touche, int champ, bool audebut)
{
    const QString texte = touche.text();
    const bool commande = touche.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // A key with no text, a control character, DEL or a Ctrl/Alt/Meta chord yields nullopt, so the
    // field handles it as usual.
    if (texte.isEmpty() || texte.front() < QLatin1Char(' ') || texte.front() == QChar(0x7F) || commande)
        return std::nullopt;
    Texte garde = textefiche(champ, normaliserentree(texte.toStdString(), 0));
    // Outside the group field, a space typed at the very start is dropped, so a name cannot begin
    // with a space.
    if (champ != champgroupe && audebut && !garde.empty() && garde.front() == ' ')
        garde.erase(0, 1);
    return garde;
}

bool taperdansfiche(QLineEdit& ligne, QKeyEvent& touche, int champ)
{
    const std::optional<Texte> garde = frappefiche(touche, champ, ligne.cursorPosition() == 0);
    if (!garde)
        return false;
    // The key is consumed even when filtering leaves nothing, so a refused character is swallowed
    // instead of reaching QLineEdit.
    touche.accept();
    if (!garde->empty())
        ligne.insert(versqstring(*garde));
    return true;
}

} // namespace tavlin
