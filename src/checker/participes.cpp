// Past participles and attributes: the participle block of the word
// examination and the attribute test. Catches a participle that does not
// agree after "être" ("elle est parti", rule 9), after "avoir" with an
// object placed before it (rule 10), in a pronominal verb (rules 85, 86), a
// participle where an infinitive is needed ("il va mangé", rule 3), and an
// adjective that does not agree with its subject ("les filles sont
// content", rule 26).
//
// Not written yet: every participle is accepted and every attribute agrees.
#include "checker/familles.h"

namespace tavlin {

int examinerparticipe(Analyse& /*a*/)
{
    return issue::accepte;
}

int testattribut(Analyse& /*a*/, int /*regle*/, OrigineAttribut /*origine*/, int /*sujet*/)
{
    return issue::accepte;
}

} // namespace tavlin
