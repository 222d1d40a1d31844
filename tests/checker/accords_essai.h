// Helpers for the agreement families' tests: a vocabulary of the words their
// sentences use, added to the checker's hand-made test vocabulary, and a
// readable dump of a checked sentence for failure messages.
#pragma once

#include "correction_essai.h"

#include <sstream>
#include <string>

namespace tavlin::essai {

// Every word of the sentence just checked, with its class and code, and
// the rule marks: "Le(2/128) chat(4/93) dort(12/35) | 1:9:r2".
inline std::string detailsphrase(Feuille& f, bool lectures = false)
{
    std::ostringstream o;
    for (int i = 1; i <= f.a.nombremots; ++i)
    {
        o << f.a.motsligne(i) << '(' << f.a.classemot(i) << '/' << f.a.codemot(i);
        if (lectures) {
            o << ':';
            for (unsigned char c : f.a.lecturesessai(i))
                o << ' ' << int(c);
        }
        o << ") ";
    }
    o << "|";
    for (const auto& m : f.toutesmarques())
        o << ' ' << m;
    return o.str();
}

} // namespace tavlin::essai
