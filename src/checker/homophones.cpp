// Homophones and special words (codes 133 to 174): a/à, on/ont, ça/sa,
// son/sont, ces/ses, c'est/s'est and their like. Catches the word written
// for its homophone ("il à faim", rule 29; "ils on mangé", rule 30) and
// settles the right reading of such a word so that the words after it see
// its true class.
//
// examinerspecial's frame is here: it sets reprise to 4, loads nothing more
// than the context the checking pass loaded, runs the family and turns a
// look outside the word tables into the report outcome with the rule found
// so far.
//
// Not written yet: every special word is accepted (outcome 4, next word),
// after the words of the other special family had their turn.
#include "checker/familles.h"

namespace tavlin {

void examinerspecial(Analyse& a)
{
    a.reprise = issuespecial::suivant;
    try {
        a.reprise = examinerhomophone(a);
    } catch (const HorsTable&) {
        a.reprise = issuespecial::signale;
    }
}

int examinerhomophone(Analyse& a)
{
    const int code = a.codecourant;
    if (code == 140 || (code >= 142 && code <= 148) || (code >= 151 && code <= 153) || code >= 175)
        return examinermotsspeciaux(a);
    return issuespecial::suivant;
}

} // namespace tavlin
