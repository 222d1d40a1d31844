/*
 * Values are read in order from one shared position `pos_`: each reader skips leading blanks,
 * takes its value, then calls `finirvaleur` to consume everything up to and including the
 * delimiter, so the next call starts at the next value.
 */
#include "commun/champs.h"

namespace tavlin {
namespace {

bool estfin(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

} // namespace

void LecteurChamps::sauterespaces()
{
    while (pos_ < contenu_.size() && (contenu_[pos_] == ' ' || contenu_[pos_] == '\t'))
        ++pos_;
}

void LecteurChamps::finirvaleur()
{
    while (pos_ < contenu_.size() && !estfin(contenu_[pos_]))
        ++pos_;
    if (pos_ >= contenu_.size())
        return;
    const char fin = contenu_[pos_++];
    // CR LF is consumed as a single end, so "a\r\nb" gives two values rather than an empty one
    // between them.
    if (fin == '\r' && pos_ < contenu_.size() && contenu_[pos_] == '\n')
        ++pos_;
}

bool LecteurChamps::lireTexte(Texte& valeur)
{
    if (fini())
        return false;
    sauterespaces();
    valeur.clear();
    if (pos_ < contenu_.size() && contenu_[pos_] == '"') {
        ++pos_;
        // Without a closing quote the value runs to the end of the file. Text after the closing
        // quote is dropped by `finirvaleur`, so `"a,b"x,c` gives `a,b` and then `c`.
        const std::size_t fin = contenu_.find('"', pos_);
        const std::size_t bout = fin == std::string_view::npos ? contenu_.size() : fin;
        valeur.assign(contenu_.substr(pos_, bout - pos_));
        pos_ = fin == std::string_view::npos ? contenu_.size() : fin + 1;
        finirvaleur();
        return true;
    }
    const std::size_t debut = pos_;
    while (pos_ < contenu_.size() && !estfin(contenu_[pos_]))
        ++pos_;
    valeur.assign(contenu_.substr(debut, pos_ - debut));
    finirvaleur();
    return true;
}

bool LecteurChamps::lireEntier(std::int16_t& valeur)
{
    if (fini())
        return false;
    sauterespaces();
    bool negatif = false;
    if (pos_ < contenu_.size() && (contenu_[pos_] == '-' || contenu_[pos_] == '+')) {
        negatif = contenu_[pos_] == '-';
        ++pos_;
    }
    long nombre = 0;
    int chiffres = 0;
    while (pos_ < contenu_.size() && contenu_[pos_] >= '0' && contenu_[pos_] <= '9') {
        nombre = nombre * 10 + (contenu_[pos_] - '0');
        ++chiffres;
        ++pos_;
        // Clamping stops `nombre` from overflowing. 100000 is outside int16 whichever the sign, so
        // the range check still rejects it: "99999999" gives false.
        if (nombre > 100000)
            nombre = 100000;  // already out of range; keep counting digits only
    }
    sauterespaces();
    // "12a" is rejected, but its rest is still consumed, so the next read starts at the following
    // value.
    const bool proprefin = pos_ >= contenu_.size() || estfin(contenu_[pos_]);
    finirvaleur();
    if (chiffres == 0 || !proprefin)
        return false;
    if (negatif)
        nombre = -nombre;
    if (nombre < -32768 || nombre > 32767)
        return false;
    valeur = static_cast<std::int16_t>(nombre);
    return true;
}

} // namespace tavlin
