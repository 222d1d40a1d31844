// Checking a whole text (`vérifier`): every sentence from the start of the
// first line to the last line, with the progress reported at each tenth.
#include "checker/analyse.h"

#include <cmath>

namespace tavlin {

namespace {

// The rest of line k after column c (at most `longueur` characters), with
// its blanks trimmed, is empty or the paragraph mark alone.
bool restevide(const Analyse& a, int k, int c, int longueur)
{
    std::string_view l = a.ligne(k);
    int fin = std::min(static_cast<int>(l.size()), c + longueur);
    for (int col = c + 1; col <= fin; ++col) {
        int x = caractere(l, col);
        if (x != ' ' && x != marqueparagraphe)
            return false;
    }
    int nonblancs = 0;
    for (int col = c + 1; col <= fin; ++col)
        if (caractere(l, col) == marqueparagraphe)
            ++nonblancs;
    return nonblancs <= 1;
}

bool finphrase(int x)
{
    return x == ':' || x == ';' || x == '!' || x == '.' || x == '?' || x == marqueparagraphe || x == '"' ||
           x == 0x85; // the ellipsis ends a sentence too
}

} // namespace

void verifier(Analyse& a, int& premiere, int derniere)
{
    const int nombre = derniere - premiere + 1;
    const bool panneau = nombre > 20;
    if (panneau && a.progression)
        a.progression(0);
    a.colonnelecture = 0;
    a.verificationcomplete = -1;
    int montre = 0;
    int ligne = premiere;
    // Each round reads at least one character further, so a text of n lines
    // of at most longueurligne characters needs at most that many rounds.
    long garde = static_cast<long>(std::max(1, nombre)) * (a.longueurligne + 2) + 10;
    while (garde-- > 0) {
        a.majusculeattendue = 1;
        if (nombre > 0) {
            int p = static_cast<int>(std::lround((ligne - premiere + 1) * 100.0 / nombre));
            if (p > montre && p % 10 == 0) {
                montre = p;
                if (panneau && a.progression)
                    a.progression(p);
            }
        }
        if (a.ligne(ligne + 1).empty() && restevide(a, ligne, a.colonnelecture, a.longueurligne))
            break;
        const int ligneavant = ligne;
        const int colonneavant = a.colonnelecture;
        a.lignedebut = ligne;
        correction(a);
        if (a.apresphrase)
            a.apresphrase(a);
        // The last line: stop once nothing but blanks is left on it (the
        // sentences after the first one on that line are checked too).
        if (a.lignelecture > derniere ||
            (a.lignelecture == derniere && restevide(a, derniere, a.colonnelecture, a.longueurligne)))
            break;
        if (a.lignelecture == ligneavant && a.debutderniermot == colonneavant)
            ++a.debutderniermot;
        a.colonnelecture = a.debutderniermot;
        ligne = a.lignelecture;
        // The next sentence end.
        bool trouve = false;
        bool arret = false;
        while (ligne <= derniere) {
            std::string_view l = a.ligne(ligne);
            if (l.empty()) {
                arret = true;
                break;
            }
            int fin = std::min(static_cast<int>(l.size()), a.longueurligne - 1);
            for (int col = a.colonnelecture + 1; col <= fin; ++col)
                if (finphrase(caractere(l, col))) {
                    a.colonnelecture = col;
                    trouve = true;
                    break;
                }
            if (trouve)
                break;
            ++ligne;
            a.colonnelecture = 0;
        }
        if (arret || !trouve)
            break;
    }
    premiere = ligne;
    a.verificationcomplete = 0;
    if (panneau && a.progression)
        a.progression(-1);
}

} // namespace tavlin
