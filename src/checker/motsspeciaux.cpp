// Special words, relatives and contractions (codes 140, 142 to 148, 151 to
// 153, 175 to 202): "ton"/"t'ont", "la"/"l'a", "ces"/"c'est"/"s'est",
// "leur"/"leurs", the relatives "qui" and "que" (which pass their
// antecedent to the verb after them), "quel"/"qu'elle" and the other
// function words. Catches, for instance, "je leurs parle" (rule 48) and
// splits a contracted word such as "l'a" into two words for the rules
// after it.
//
// Not written yet: every such word is accepted (outcome 4, next word).
#include "checker/familles.h"

namespace tavlin {

int examinermotsspeciaux(Analyse& /*a*/)
{
    return issuespecial::suivant;
}

} // namespace tavlin
