// Editing the sheet's text from the keyboard: every key that changes text
// comes here (the line boxes never edit themselves), the paragraph is
// re-wrapped, the caret put back, and the sentence around it re-checked.
#include "sheet/texte_feuille.h"

#include <algorithm>

namespace tavlin {

namespace {

size_t positionparagraphe(std::string_view s)
{
    return s.find(static_cast<char>(marqueparagraphe));
}

Texte droitenettoye(std::string_view s)
{
    size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ')
        --n;
    return Texte(s.substr(0, n));
}

int16_t positionseparateur(unsigned char c)
{
    size_t p = separateurs.find(static_cast<char>(c));
    return p == Texte::npos ? 0 : static_cast<int16_t>(p + 1);
}

// What the check trigger reports, carried into the effect of a key.
void reporter(Effet& e, const Effet& verification)
{
    e.verifie = verification.verifie;
    e.modemessages = verification.modemessages;
    e.numeroregle = verification.numeroregle;
}

// The end of every edit that changed the text: the caret's new column, the
// check of the sentence around it, and marks cut or padded to their lines.
Effet verifierapres(TexteFeuille& t, Effet e, int16_t caret)
{
    e.colonnecurseur = caret;
    reporter(e, t.declencheurverification(caret));
    t.ajustertoutesmarques();
    return e;
}

} // namespace

bool TexteFeuille::textplein() const
{
    return lignecourante > lignemax || !ligne(lignemax).empty();
}

Effet TexteFeuille::rapport74(int16_t caret)
{
    Effet e;
    e.colonnecurseur = caret;
    e.modemessages = 1;
    e.numeroregle = 74;
    e.bip = false;
    return e;
}

// The first shown line follows the caret down below the last box.
void TexteFeuille::garderpremiereligne()
{
    if (lignecourante > premiereligne + lignesparpage)
        premiereligne = static_cast<int16_t>(lignecourante - lignesparpage);
    if (lignecourante < premiereligne)
        premiereligne = lignecourante;
    premiereligne = std::clamp<int16_t>(premiereligne, 1, lignemax);
}

void TexteFeuille::rejoindreparagraphe(int16_t& caret)
{
    if (ligne(lignecourante).empty() && ligne(lignecourante + 1).empty())
        return;
    // A continuation line starts the re-wrap one line higher, so that a word
    // that now fits at the end of the line above goes back up.
    int debut = lignecourante;
    if (debut > 1 && !ligne(debut - 1).empty() && positionparagraphe(ligne(debut - 1)) == Texte::npos)
        --debut;
    rewrapper(debut, lignecourante, caret);
    if (lignecourante < 1)
        lignecourante = 1;
    chercherderniereligne();
}

Effet TexteFeuille::touche(int code, int16_t caret)
{
    if (code == 13)
        return entree(caret);
    if (code == 8)
        return retourarriere(caret);
    if ((code >= 32 && code <= 126) || (code >= 128 && code <= 159) || (code >= 161 && code <= 255))
        return taper(static_cast<unsigned char>(code), caret);
    // Tab, the control keys, the paragraph mark and the non-breaking space are
    // swallowed; on a full text they too bring the statement of rule 74.
    textemodifie = true;
    if (textplein())
        return rapport74(caret);
    Effet e;
    e.colonnecurseur = caret;
    return e;
}

Effet TexteFeuille::taper(unsigned char caractere, int16_t caret)
{
    textemodifie = true;
    if (textplein())
        return rapport74(caret);
    int n = lignecourante;
    Effet e;
    lignetapee = true;
    ajustermarques(n);
    Texte& l = lignes[n];
    int v = std::clamp<int>(caret, 0, static_cast<int>(l.size()));
    size_t p = positionparagraphe(l);
    if (p != Texte::npos && v > static_cast<int>(p))
        v = static_cast<int>(p);
    // After the break space of a line that its paragraph continues, the
    // character starts a word of its own: the line gets its break space
    // back after it, so that it is never glued to the next line's first word.
    const bool apresespace = v == static_cast<int>(l.size()) && p == Texte::npos && !l.empty()
        && l.back() == ' ' && caractere != ' ' && !ligne(n + 1).empty();
    l.insert(l.begin() + v, static_cast<char>(caractere));
    marqueslignes[n].insert(marqueslignes[n].begin() + v, ' ');
    if (apresespace) {
        l.push_back(' ');
        marqueslignes[n].push_back(' ');
    }
    int16_t s = static_cast<int16_t>(v + 1);
    verificationattendue = positionseparateur(caractere);
    lignefin = lignecourante;
    colonnefin = s;
    int16_t nouveaucaret = s;
    size_t marque = positionparagraphe(l);
    std::string_view visible(l);
    if (marque != Texte::npos)
        visible = visible.substr(0, marque);
    // A space typed in a line that continues a paragraph may let the line's
    // first word go back up to the end of the line above.
    bool remonte = false;
    if (caractere == ' ' && n > 1 && !ligne(n - 1).empty()
        && positionparagraphe(ligne(n - 1)) == Texte::npos) {
        size_t espace = l.find(' ');
        Texte essai = droitenettoye(ligne(n - 1)) + " " + l.substr(0, espace);
        // A space typed at the very start of such a line is the break space
        // again: the re-wrap drops it.
        remonte = espace == 0 || (espace != Texte::npos && mesurer(essai) < largeurligne);
    }
    if (remonte || mesurer(droitenettoye(visible)) >= largeurligne) {
        rejoindreparagraphe(nouveaucaret);
        lignefin = lignecourante;
        colonnefin = std::max<int16_t>(1, nouveaucaret);
        garderpremiereligne();
        e.toutrafraichir = true;
    }
    return verifierapres(*this, e, nouveaucaret);
}

Effet TexteFeuille::entree(int16_t caret)
{
    textemodifie = true;
    if (lignecourante >= lignemax || !ligne(lignemax).empty())
        return rapport74(caret);
    int n = lignecourante;
    ajustermarques(n);
    Texte ancienne = lignes[n];
    Texte anciennesmarques = marqueslignes[n];
    int v = std::clamp<int>(caret, 0, static_cast<int>(ancienne.size()));
    size_t p = positionparagraphe(ancienne);
    if (p != Texte::npos && v > static_cast<int>(p))
        v = static_cast<int>(p);
    lignes[n] = ancienne.substr(0, v) + static_cast<char>(marqueparagraphe);
    marqueslignes[n] = anciennesmarques.substr(0, v) + " ";
    insererligne(n + 1);
    lignefin = lignecourante;
    colonnefin = static_cast<int16_t>(v + 1);
    verificationattendue = 1;
    ++lignecourante;
    Texte reste = ancienne.substr(v);
    Texte restemarques = anciennesmarques.substr(v);
    if (droitenettoye(reste).empty()) {
        // At the end of a paragraph (or of the text) the new line is an empty
        // paragraph.
        // After a break space too: the paragraph ends at the caret and an
        // empty paragraph comes before the words that followed the break.
        reste = Texte(1, static_cast<char>(marqueparagraphe));
        restemarques = " ";
    }
    lignes[lignecourante] = reste;
    marqueslignes[lignecourante] = restemarques;
    ajustermarques(lignecourante);
    garderpremiereligne();
    int16_t c = 0;
    rejoindreparagraphe(c);
    garderpremiereligne();
    Effet e;
    Effet a = declencheurverification(0);
    colonnefin = 1;
    lignefin = lignecourante;
    verificationattendue = 1;
    Effet b = declencheurverification(0);
    verificationattendue = 0;
    e.verifie = a.verifie || b.verifie;
    e.modemessages = a.modemessages ? a.modemessages : b.modemessages;
    e.numeroregle = a.modemessages ? a.numeroregle : b.numeroregle;
    e.colonnecurseur = c;
    e.toutrafraichir = true;
    ajustertoutesmarques();
    return e;
}

Effet TexteFeuille::retourarriere(int16_t caret)
{
    textemodifie = true;
    if (textplein())
        return rapport74(caret);
    Effet e;
    e.colonnecurseur = caret;
    int s = caret + 1;
    if (lignecourante < 2 && s == 1)
        return e;
    if (s == 1 && lignecourante == premiereligne)
        premiereligne = std::max<int16_t>(1, static_cast<int16_t>(premiereligne - 1));
    if (s == 1) {
        int precedente = lignecourante - 1;
        if (precedente < 1) {
            lignecourante = 1;
            return e;
        }
        if (droitenettoye(ligne(precedente)).empty())
            return e;
        lignecourante = static_cast<int16_t>(precedente);
        s = static_cast<int>(ligne(precedente).size()) + 1;
        e.toutrafraichir = true;
    }
    int n = lignecourante;
    ajustermarques(n);
    Texte& l = lignes[n];
    if (s - 1 > static_cast<int>(l.size()))
        s = static_cast<int>(l.size()) + 1;
    if (s < 2)
        return e;
    l.erase(static_cast<size_t>(s - 2), 1);
    marqueslignes[n].erase(static_cast<size_t>(s - 2), 1);
    int16_t nouveaucaret = static_cast<int16_t>(s - 2);
    int avant = lignecourante;
    rejoindreparagraphe(nouveaucaret);
    if (lignecourante != avant)
        e.toutrafraichir = true;
    // The column of the character that now follows the caret (the one
    // that came after the removed character).
    colonnefin = static_cast<int16_t>(std::max(1, nouveaucaret + 1));
    lignefin = lignecourante;
    verificationattendue = 1;
    if (positionseparateur(caractere(ligne(lignefin), colonnefin)) > 0)
        colonnefin = static_cast<int16_t>(std::max(1, colonnefin - 1));
    garderpremiereligne();
    e.toutrafraichir = true;
    return verifierapres(*this, e, nouveaucaret);
}

Effet TexteFeuille::supprimer(int16_t caret)
{
    textemodifie = true;
    Effet e;
    int n = lignecourante;
    caret = couperapresfin(n, caret);
    e.colonnecurseur = caret;
    ajustermarques(n);
    Texte& l = lignes[n];
    int t = static_cast<int>(l.size());
    int c = std::clamp<int>(caret, 0, t);
    if (t == c + 1 && t > 0 && l.back() == ' ')
        --t;
    int16_t nouveaucaret = static_cast<int16_t>(c);
    if (t < c + 1) {
        // At the end of the line: the first character of the next line goes
        // (never the break space of this one).
        if (n + 1 <= nombrelignes && !lignes[n + 1].empty()) {
            ajustermarques(n + 1);
            lignes[n + 1].erase(0, 1);
            marqueslignes[n + 1].erase(0, std::min<size_t>(1, marqueslignes[n + 1].size()));
        }
    } else {
        l.erase(static_cast<size_t>(c), 1);
        marqueslignes[n].erase(static_cast<size_t>(c), 1);
    }
    colonnefin = static_cast<int16_t>(c + 1);
    lignefin = lignecourante;
    verificationattendue = 1;
    rejoindreparagraphe(nouveaucaret);
    lignefin = lignecourante;
    colonnefin = static_cast<int16_t>(std::max(1, nouveaucaret + 1));
    if (positionseparateur(caractere(ligne(lignefin), colonnefin)) > 0)
        colonnefin = static_cast<int16_t>(std::max(1, colonnefin - 1));
    garderpremiereligne();
    e.toutrafraichir = true;
    return verifierapres(*this, e, nouveaucaret);
}

// ---- Moving --------------------------------------------------------------

bool TexteFeuille::verificationenattente() const
{
    return lignefin > 0 && colonnefin >= 0 && textemodifie && lignetapee;
}

Effet TexteFeuille::verifierenattente()
{
    Effet e;
    if (!verificationenattente())
        return e;
    verificationattendue = std::max<int16_t>(verificationattendue, 1);
    return declencheurverification(0);
}

namespace {
// The check owed to the line that the caret leaves.
void verifierdepart(TexteFeuille& t, int16_t g, int16_t h, Effet& e)
{
    if (!t.lignetapee)
        return;
    int16_t courante = t.lignecourante;
    t.lignefin = g;
    t.colonnefin = h;
    t.verificationattendue = 1;
    reporter(e, t.declencheurverification(0));
    t.lignecourante = courante;
}

int16_t finvisible(const Texte& l)
{
    size_t p = l.find(static_cast<char>(marqueparagraphe));
    return static_cast<int16_t>(p == Texte::npos ? l.size() : p);
}
} // namespace

Effet TexteFeuille::bas(int16_t caret)
{
    Effet e;
    e.colonnecurseur = caret;
    if (lignecourante >= lignemax)
        return e;
    int16_t g = lignecourante;
    int16_t h = static_cast<int16_t>(caret + 1);
    if (ligne(lignecourante + 1).empty()) {
        e.bip = true;
        return e;
    }
    ++lignecourante;
    if (lignecourante > premiereligne + lignesparpage) {
        ++premiereligne;
        e.toutrafraichir = true;
    }
    e.colonnecurseur = 0;
    verifierdepart(*this, g, h, e);
    return e;
}

Effet TexteFeuille::haut(int16_t caret, bool versfin)
{
    Effet e;
    e.colonnecurseur = caret;
    int16_t g = lignecourante;
    int16_t h = static_cast<int16_t>(caret + 1);
    if (lignecourante <= premiereligne) {
        if (premiereligne < 2) {
            e.bip = true;
            return e;
        }
        --premiereligne;
        e.toutrafraichir = true;
    }
    if (lignecourante > 1)
        --lignecourante;
    e.colonnecurseur = versfin ? finvisible(ligne(lignecourante)) : 0;
    verifierdepart(*this, g, h, e);
    return e;
}

Effet TexteFeuille::droite(int16_t caret)
{
    const Texte& l = ligne(lignecourante);
    if (caret < finvisible(l)) {
        Effet e;
        e.consomme = false;
        e.colonnecurseur = static_cast<int16_t>(caret + 1);
        if (lignetapee) {
            lignefin = lignecourante;
            colonnefin = static_cast<int16_t>(caret + 1);
            verificationattendue = 1;
            Effet v = declencheurverification(caret);
            e.verifie = v.verifie;
        }
        return e;
    }
    return bas(caret);
}

Effet TexteFeuille::gauche(int16_t caret)
{
    if (caret <= 0)
        return haut(caret, true);
    Effet e;
    e.consomme = false;
    e.colonnecurseur = static_cast<int16_t>(caret - 1);
    if (lignetapee) {
        lignefin = lignecourante;
        colonnefin = static_cast<int16_t>(caret + 1);
        verificationattendue = 1;
        Effet v = declencheurverification(caret);
        e.verifie = v.verifie;
    }
    return e;
}

Effet TexteFeuille::pagesuivante(int16_t caret)
{
    Effet e;
    e.colonnecurseur = caret;
    int16_t g = lignecourante;
    int16_t h = static_cast<int16_t>(caret + 1);
    chercherderniereligne();
    int n = derniereligne;
    int i = lignecourante - premiereligne + 1;
    bool derniere = false;
    if (premiereligne + lignesparpage >= n) {
        lignecourante = static_cast<int16_t>(n);
        e.bip = true;
        e.colonnecurseur = finvisible(ligne(n));
        verifierdepart(*this, g, h, e);
        return e;
    }
    int premiere = premiereligne + lignesparpage;
    if (premiere < 1)
        premiere = 1;
    if (n < premiere + i) {
        premiere = n - lignesparpage;
        i = n - premiere + 1;
        derniere = true;
        if (premiere < 1)
            premiere = std::max(1, n - i);
    }
    if (premiere > lignemax - 1)
        premiere -= lignesparpage;
    premiereligne = static_cast<int16_t>(std::max(1, premiere));
    lignecourante = static_cast<int16_t>(std::max(1, premiereligne + i - 1));
    e.toutrafraichir = true;
    e.colonnecurseur = derniere ? finvisible(ligne(lignecourante)) : 0;
    verifierdepart(*this, g, h, e);
    return e;
}

Effet TexteFeuille::pageprecedente(int16_t caret)
{
    Effet e;
    e.colonnecurseur = caret;
    int16_t g = lignecourante;
    int16_t h = static_cast<int16_t>(caret + 1);
    int i = lignecourante - premiereligne + 1;
    if (premiereligne < 2 && i < 2) {
        e.bip = true;
        return e;
    }
    if (premiereligne == 1)
        i = 1;
    premiereligne = static_cast<int16_t>(std::max(1, premiereligne - lignesparpage));
    lignecourante = static_cast<int16_t>(std::max(1, premiereligne + i - 1));
    e.toutrafraichir = true;
    e.colonnecurseur = 0;
    verifierdepart(*this, g, h, e);
    return e;
}

} // namespace tavlin
