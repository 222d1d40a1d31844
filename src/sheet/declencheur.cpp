// The check trigger: after a key, finds the sentence around the last edit
// (back to the previous sentence end, forward to the next), blanks its marks
// and hands it to the checking pass. A word is checked once a separator
// follows it, or when the caret leaves it.
#include "sheet/texte_feuille.h"

#include <algorithm>

namespace tavlin {

namespace {

int16_t positionseparateur(unsigned char c)
{
    if (c == 0)
        return 0;
    size_t p = separateurs.find(static_cast<char>(c));
    return p == Texte::npos ? 0 : static_cast<int16_t>(p + 1);
}

// Sentence ends: characters 3 to 9 of the separators.
bool finphrase(unsigned char c)
{
    int16_t p = positionseparateur(c);
    return p >= 3 && p <= 9;
}

Texte droitenettoye(std::string_view s)
{
    size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ')
        --n;
    return Texte(s.substr(0, n));
}

bool blanc(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

} // namespace

Effet TexteFeuille::declencheurverification(int16_t caret)
{
    Effet effet;
    effet.colonnecurseur = caret;
    if (textemodifie && lignecourante >= 1) {
        ajustermarques(lignecourante);
        if (verificationattendue != 0 && colonnefin > 0) {
            bool verifie = false;
            for (int tour = 0; tour < 1000; ++tour) {
                EtendueVerification e;
                // The end point: after a punctuation mark, step back over
                // the run of punctuation before it.
                int p = 0;
                Texte t;
                for (int garde = 0; garde < 200; ++garde) {
                    if (p > 2 || verificationattendue > 2)
                        colonnefin = static_cast<int16_t>(std::max(0, colonnefin - 1));
                    e.lignedebut = lignefin;
                    t = tavlin::gauche(ligne(e.lignedebut), colonnefin);
                    if (colonnefin == 0)
                        break;
                    p = positionseparateur(caractere(ligne(e.lignedebut), colonnefin));
                    if (p < 3)
                        break;
                }
                // The start: back to the last sentence end.
                e.majusculeattendue = 1;
                unsigned char trouve = 0;
                for (;;) {
                    e.colonnelecture = 0;
                    if (t.empty()) {
                        e.majusculeattendue = 1;
                        break;
                    }
                    int k = static_cast<int>(t.size());
                    while (k >= 1 && !finphrase(static_cast<unsigned char>(t[k - 1])))
                        --k;
                    if (k >= 1) {
                        e.colonnelecture = static_cast<int16_t>(k);
                        trouve = static_cast<unsigned char>(t[k - 1]);
                        break;
                    }
                    if (e.lignedebut <= 1)
                        break;
                    --e.lignedebut;
                    t = droitenettoye(ligne(e.lignedebut));
                }
                if (trouve != 0) {
                    e.majusculeattendue = positionseparateur(trouve) > 4 ? 1 : 0;
                }
                // A sentence end followed by blanks only: the sentence starts on
                // the next line (when there is one).
                if (blanc(milieu(ligne(e.lignedebut), e.colonnelecture + 1, longueurligne))
                    && !ligne(e.lignedebut + 1).empty()) {
                    ++e.lignedebut;
                    e.colonnelecture = 0;
                }
                // The end of the sentence: forward to the next sentence end.
                colonnefin = std::max<int16_t>(1, colonnefin);
                t = Texte(static_cast<size_t>(colonnefin - 1), ' ') + milieu(ligne(lignefin), colonnefin);
                for (int garde = 0; garde <= nombrelignes; ++garde) {
                    if (t.empty()) {
                        lignefin = static_cast<int16_t>(std::max(1, lignefin - 1));
                        colonnefin = static_cast<int16_t>(droitenettoye(ligne(lignefin)).size());
                        break;
                    }
                    int trouvee = 0;
                    for (int k = 1; k <= static_cast<int>(t.size()) && k < longueurligne; ++k)
                        if (finphrase(static_cast<unsigned char>(t[k - 1]))) {
                            trouvee = k;
                            break;
                        }
                    if (trouvee > 0) {
                        colonnefin = static_cast<int16_t>(trouvee);
                        break;
                    }
                    if (lignefin >= nombrelignes) {
                        colonnefin = static_cast<int16_t>(droitenettoye(ligne(lignefin)).size());
                        break;
                    }
                    ++lignefin;
                    t = droitenettoye(ligne(lignefin));
                }
                e.lignefin = lignefin;
                e.colonnefin = colonnefin;
                // An end found on a line before the start: the two lines change places.
                if (e.lignefin < e.lignedebut)
                    std::swap(e.lignefin, e.lignedebut);
                // The stretch is blanked, then checked.
                bool controle = false;
                if (e.lignedebut == e.lignefin) {
                    int d = e.colonnefin - e.colonnelecture - 1;
                    if (d > 0 && e.lignedebut >= 1 && e.lignedebut <= nombrelignes) {
                        Texte& m = marqueslignes[e.lignedebut];
                        if (static_cast<int>(m.size()) < e.colonnelecture + d + 1)
                            m.resize(static_cast<size_t>(e.colonnelecture + d + 1), ' ');
                        std::fill_n(m.begin() + e.colonnelecture, d, ' ');
                        controle = true;
                    }
                } else if (e.lignedebut >= 1 && e.lignefin <= nombrelignes) {
                    Texte& m = marqueslignes[e.lignedebut];
                    if (static_cast<int>(m.size()) > e.colonnelecture)
                        std::fill(m.begin() + e.colonnelecture, m.end(), ' ');
                    for (int n = e.lignedebut + 1; n < e.lignefin; ++n)
                        marqueslignes[n].assign(lignes[n].size(), ' ');
                    controle = true;
                }
                ResultatCorrection r;
                if (controle && correction) {
                    r = correction(*this, e);
                    verifie = true;
                }
                // Lines stay exactly as long as their marks.
                for (int n = std::max<int>(1, e.lignedebut); n <= e.lignefin && n <= nombrelignes; ++n)
                    ajustermarques(n);
                // A sentence of more than 50 words is reported, not marked.
                if (controle && r.numeroregle == 83) {
                    effet.modemessages = 1;
                    effet.numeroregle = 83;
                    break;
                }
                // A number still being typed at the end is not marked.
                if (controle && r.motcourant > 0) {
                    const Texte& lf = ligne(lignefin);
                    bool ponctuee = false;
                    for (size_t k = static_cast<size_t>(std::max<int>(1, colonnefin)); k <= lf.size(); ++k)
                        if (ponctuations.find(lf[k - 1]) != Texte::npos) {
                            ponctuee = true;
                            break;
                        }
                    auto colonne = [&](int w) -> int {
                        return w >= 0 && w < static_cast<int>(r.colonnemot.size()) ? r.colonnemot[w] : 0;
                    };
                    auto classe = [&](int w) -> int {
                        return w >= 0 && w < static_cast<int>(r.classemot.size()) ? r.classemot[w] : 0;
                    };
                    if (!ponctuee) {
                        int w = r.motcourant - 1;
                        Texte& m = marqueslignes[std::clamp<int>(lignefin, 1, nombrelignes)];
                        for (int garde = 0; garde < 60 && colonne(w) != 0; ++garde) {
                            unsigned char c = caractere(m, colonne(w));
                            if (c == ' ' || c == 0) {
                                if (w > 0 && colonne(w - 1) != 0 && colonne(w - 1) == colonne(w) - 2) {
                                    --w;
                                    continue;
                                }
                                break;
                            }
                            // A picture stays; any other mark under a number
                            // goes.
                            if (liremarque(m, colonne(w)).sorte == Marque::image)
                                break;
                            if (!sansmarque(c) && classe(w) == 2) {
                                int col = colonne(w);
                                if (static_cast<int>(m.size()) < col + 1)
                                    m.resize(static_cast<size_t>(col + 1), ' ');
                                m[col - 1] = ' ';
                                m[col] = ' ';
                                ajustermarques(lignefin);
                            }
                            break;
                        }
                    }
                }
                // After a punctuation mark, the next sentence too.
                if (verificationattendue < 3)
                    break;
                verificationattendue = 1;
                int16_t lignesuivante = lignefin;
                int16_t col = colonnefin;
                lignefin = lignesuivante;
                colonnefin = static_cast<int16_t>(col + 1);
            }
            colonnefin = -1;
            lignetapee = false;
            effet.verifie = verifie;
        }
    }
    verificationattendue = 0;
    lignefin = lignecourante;
    return effet;
}

} // namespace tavlin
