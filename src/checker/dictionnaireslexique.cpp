#include "checker/dictionnaireslexique.h"

namespace tavlin {

namespace {

Recherche depuis(bool trouve, const LecturesMot& m)
{
    Recherche r;
    r.trouve = trouve;
    r.lectures = m.lecturesessai;
    r.classe = m.classemot;
    r.code = m.codemot;
    r.modele = m.modelemot;
    r.image = m.imagemot;
    r.imageverbe = m.imageverbe;
    return r;
}

} // namespace

// The look-ups go through the lexicon's kept answers (a text asks for the
// same words again and again).
Recherche DictionnairesLexique::chercherlecturescourtes(std::string_view mot, int n) const
{
    const Lexique::Trouvaille& t = lexique_.lecturescourtesgardees(mot, n);
    return depuis(t.trouve && !t.mot.lecturesessai.empty(), t.mot);
}

Recherche DictionnairesLexique::chercherlectureslexique(std::string_view mot) const
{
    const Lexique::Trouvaille& t = lexique_.lectureslexiquegardees(mot);
    return depuis(t.trouve && !t.mot.lecturesessai.empty(), t.mot);
}

// A name of the pupil's lists matches only whole: "ai" is not the end of
// "hokusai", so each list is searched with a blank before the name too.
int DictionnairesLexique::cherchernompropre(std::string_view mot) const
{
    if (mot.empty())
        return 0;
    return lexique_.nompropregarde(mot);
}

Accent DictionnairesLexique::accent(unsigned char c) const
{
    // Before the lexicon's tables are loaded the accent table is empty:
    // Windows-1252 itself then says what is a letter.
    if (lexique_.accents().empty())
        return accentwindows1252(c);
    Lexique::Accent x = lexique_.chercheraccent(c);
    Accent a;
    if (!x.connu || x.separateur || x.lettre == 0)
        return a;
    a.sorte = x.majuscule ? Accent::majuscule : Accent::minuscule;
    a.lettre = x.lettre;
    a.simple = x.simple ? x.simple : x.lettre;
    return a;
}

} // namespace tavlin
