#include "verification.h"

#include <iostream>

#include "checker/lexique.h"

namespace tavlin::construction {

namespace {

// The readings a lookup gives, as a multiset so that a reading given twice
// counts as a fault.
std::multiset<Paire> paireslues(const LecturesMot& lu)
{
    std::multiset<Paire> obtenu;
    for (const Lecture& l : lu.lectures())
        obtenu.insert({l.classe, l.code});
    return obtenu;
}

// Reads back each form from the lexicon; the short forms must also not be
// found in dic.dic, which the checking pass consults first. Counts the faults
// in `fautes` and the forms wrongly found in dic.dic in `faussescourtes`.
void verifierformes(const Lexique& lx, const std::map<std::string, std::set<Paire>>& tenues, Rapport& rapport,
                    long& fautes, long& faussescourtes)
{
    for (const auto& [mot, r] : tenues) {
        if (mot.size() <= 3) {
            std::string cle;
            int n = recorddumot(mot, cle);
            if (n >= 2 && lx.chercherlecturescourtes(cle, n).lectures().size() > 0) {
                ++faussescourtes;
                if (faussescourtes <= 20)
                    rapport << "trouvé à tort dans dic.dic: " << utf8(mot) << "\n";
            }
        }
        std::multiset<Paire> obtenu = paireslues(lx.chercherlectureslexique(mot));
        if (obtenu != std::multiset<Paire>(r.begin(), r.end())) {
            ++fautes;
            if (fautes <= 40) {
                rapport << "lecture fausse: " << utf8(mot) << " attendu";
                for (Paire p : r)
                    rapport << " " << p.first << "/" << p.second;
                rapport << " obtenu";
                for (Paire p : obtenu)
                    rapport << " " << p.first << "/" << p.second;
                rapport << "\n";
            }
        }
    }
}

// Reads back each short word from its record of dic.dic. The short-word
// lookup reads a class 11 reading with a code up to 104 as class 4 (codes up
// to 98) or class 10 (codes 99 to 104).
void verifiermotscourts(const Lexique& lx, const MotsCourts& courts, Rapport& rapport, long& fautes)
{
    for (int n = 1; n <= 3; ++n)
        for (const MotCourt& m : courts.places[n - 1]) {
            std::string cle;
            recorddumot(m.mot, cle);
            std::multiset<Paire> obtenu = paireslues(lx.chercherlecturescourtes(cle, n)), voulu;
            for (Paire p : m.lectures) {
                if (p.first == 11 && p.second <= 104)
                    p.first = p.second > 98 ? 10 : 4;
                voulu.insert(p);
            }
            if (obtenu != voulu) {
                ++fautes;
                rapport << "mot court faux: " << utf8(m.mot) << "\n";
            }
        }
}

} // namespace

bool verifierfichiers(const std::filesystem::path& sortie, const std::map<std::string, std::set<Paire>>& tenues,
                      const MotsCourts& courts, Rapport& rapport, bool& correct)
{
    Lexique lx;
    if (!lx.charger(sortie)) {
        std::cerr << "construire-donnees: " << lx.messageerreur() << "\n";
        return false;
    }
    long fautes = 0, faussescourtes = 0;
    verifierformes(lx, tenues, rapport, fautes, faussescourtes);
    verifiermotscourts(lx, courts, rapport, fautes);
    rapport << "vérification: " << tenues.size() << " formes du lexique et les mots courts relus, " << fautes
            << " fautes, " << faussescourtes << " mots trouvés à tort dans dic.dic\n";
    if (fautes > 0 || faussescourtes > 0)
        correct = false;
    return true;
}

} // namespace tavlin::construction
