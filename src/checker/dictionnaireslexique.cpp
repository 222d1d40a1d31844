#include "checker/dictionnaireslexique.h"

#include "checker/codes.h"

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

// A proper name that the lexicon only knows as one (class nompropre, no
// gender) gives way to the pupil's lists when they hold it: they give the
// name its gender, which the agreement checks use.
Recherche DictionnairesLexique::chercherlectureslexique(std::string_view mot) const
{
    const Lexique::Trouvaille& t = lexique_.lectureslexiquegardees(mot);
    const Texte& l = t.mot.lecturesessai;
    const bool seulnompropre = l.size() == 2 && static_cast<unsigned char>(l[0]) == classe::nompropre;
    if (seulnompropre && lexique_.nompropregarde(mot) != 0)
        return depuis(false, LecturesMot());
    return depuis(t.trouve && !l.empty(), t.mot);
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
