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

Recherche DictionnairesLexique::chercherlecturescourtes(std::string_view mot, int n) const
{
    LecturesMot m;
    bool trouve = lexique_.chercherlecturescourtes(mot, n, m);
    return depuis(trouve && !m.lecturesessai.empty(), m);
}

Recherche DictionnairesLexique::chercherlectureslexique(std::string_view mot) const
{
    LecturesMot m;
    bool trouve = lexique_.chercherlectureslexique(mot, m);
    return depuis(trouve && !m.lecturesessai.empty(), m);
}

// A name of the pupil's lists matches only whole: "ai" is not the end of
// "hokusai", so each list is searched with a blank before the name too.
int DictionnairesLexique::cherchernompropre(std::string_view mot) const
{
    if (mot.empty())
        return 0;
    const Texte cle = " " + minuscules(mot) + " ";
    if ((" " + lexique_.nomspropres(0)).find(cle) != Texte::npos)
        return 93;
    if ((" " + lexique_.nomspropres(1)).find(cle) != Texte::npos)
        return 94;
    return 0;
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
