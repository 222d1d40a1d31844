// Subject and verb agreement: the verb block of the word examination.
// Catches a verb that does not agree with its subject ("Les enfants mange."
// rule 2), an infinitive where a conjugated form or participle is needed
// ("il a manger", rule 12), two conjugated verbs in a row ("vous allez
// mangez", rule 3), "peut être" / "peu" confusions (rules 21, 53), the
// hyphen of "vas-y" (rule 80), the imperative (rule 81) and the conditional
// after "si" (rule 90).
//
// Not written yet: every verb reading is accepted, except that past
// participles go on to their own block.
#include "checker/familles.h"

namespace tavlin {

int examinerverbe(Analyse& a)
{
    const int code = a.codecourant;
    if (code >= 53 && code != 90 && code != 91 && code != 92)
        return examinerparticipe(a);
    return issue::accepte;
}

int recherchesujet(Analyse& /*a*/)
{
    return issue::accepte;
}

int resumesujet(Analyse& /*a*/)
{
    return issue::accepte;
}

void sujetsjoints(Analyse& a, int& /*compte*/, int& /*index*/, int& /*sens*/, int& /*tete*/)
{
    a.sujettrouve = 0;
}

void noyaunominal(Analyse& a, int& index, int& tete, int& absent)
{
    tete = index;
    absent = 0;
    a.coderesolu = a.codemot(index);
}

} // namespace tavlin
