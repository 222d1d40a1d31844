// A stand-in for the checking pass in the sheet's tests: a word outside a
// small word list gets a spelling mark, a sentence that must start with a
// capital and does not gets a mark of rule 73 on its first word, and more
// than 50 words give rule 83. It reads exactly the stretch the trigger hands
// over, so the tests see which stretch that was.
#pragma once

#include "sheet/texte_feuille.h"

#include <set>
#include <string>
#include <vector>

namespace tavlin::essai {

struct CorrecteurFactice {
    std::set<Texte> connus{"les", "enfants", "jouent", "dans", "la", "cour", "le",
                           "chat", "dort", "il", "a", "un", "une", "et", "mange", "pomme"};
    std::vector<EtendueVerification> appels;

    ResultatCorrection operator()(TexteFeuille& t, const EtendueVerification& e)
    {
        appels.push_back(e);
        ResultatCorrection r;
        r.colonnemot.assign(60, 0);
        r.classemot.assign(60, 0);
        int mots = 0;
        bool premier = true;
        for (int n = e.lignedebut; n <= e.lignefin; ++n) {
            const Texte& l = t.ligne(n);
            int debut = n == e.lignedebut ? e.colonnelecture + 1 : 1;
            int fin = n == e.lignefin ? e.colonnefin : static_cast<int>(l.size());
            fin = std::min<int>(fin, static_cast<int>(l.size()));
            int k = debut;
            while (k <= fin) {
                unsigned char c = caractere(l, k);
                bool chiffre = c >= '0' && c <= '9';
                if (!caracteremot(c) && !chiffre) {
                    ++k;
                    continue;
                }
                int s = k;
                while (k <= fin && (caracteremot(caractere(l, k)) || (caractere(l, k) >= '0' && caractere(l, k) <= '9')))
                    ++k;
                Texte mot = milieu(l, s, k - s);
                ++mots;
                if (mots > 50) {
                    r.numeroregle = 83;
                    return r;
                }
                if (mots < 60) {
                    r.colonnemot[mots] = static_cast<int16_t>(s);
                    r.classemot[mots] = chiffre ? 2 : 1;
                }
                Texte& m = t.marqueslignes[n];
                if (static_cast<int>(m.size()) < s + 1)
                    m.resize(static_cast<size_t>(s + 1), ' ');
                int L = static_cast<int>(mot.size());
                if (premier && e.majusculeattendue == 1 && c >= 'a' && c <= 'z') {
                    m[s - 1] = static_cast<char>(79 + std::min(L, 39));
                    m[s] = static_cast<char>(140 + 73);
                } else if (!chiffre && !connus.count(minuscules(mot))) {
                    m[s - 1] = static_cast<char>(34 + std::min(L, 43));
                    m[s] = ' ';
                } else if (chiffre) {
                    m[s - 1] = static_cast<char>(34 + std::min(L, 43));
                }
                premier = false;
            }
        }
        r.motcourant = static_cast<int16_t>(mots + 1);
        return r;
    }
};

} // namespace tavlin::essai
