// Noun group agreement: determiners, nouns and adjectives. Catches a
// plural determiner before a singular noun ("les chat", rule 11), the
// reverse (rule 7), the gender of a determiner ("un maison", rules 5, 6,
// 23, 24), an adjective that does not agree with its noun (rule 26),
// "fort"/"haut" used as adverbs (rules 27, 87) and a subject repeated by a
// pronoun (rule 76).
//
// Not written yet: every word of the noun group is accepted.
#include "checker/familles.h"

namespace tavlin {

int examinergroupenominal(Analyse& /*a*/)
{
    return issue::accepte;
}

int groupenominalnom(Analyse& /*a*/)
{
    return issue::accepte;
}

int groupenominaldeterminant(Analyse& /*a*/)
{
    return issue::accepte;
}

} // namespace tavlin
