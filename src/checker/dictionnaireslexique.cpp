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

template <typename T>
void borner(std::unordered_map<std::string, T>& cache)
{
    if (cache.size() > 50000)
        cache.clear();
}

} // namespace

Recherche DictionnairesLexique::chercherlecturescourtes(std::string_view mot, int n) const
{
    std::string cle(mot);
    cle += static_cast<char>('0' + n);
    if (auto it = courts_cache_.find(cle); it != courts_cache_.end())
        return it->second;
    LecturesMot m;
    bool trouve = lexique_.chercherlecturescourtes(mot, n, m);
    borner(courts_cache_);
    return courts_cache_.emplace(std::move(cle), depuis(trouve && !m.lecturesessai.empty(), m)).first->second;
}

Recherche DictionnairesLexique::chercherlectureslexique(std::string_view mot) const
{
    std::string cle(mot);
    if (auto it = lexique_cache_.find(cle); it != lexique_cache_.end())
        return it->second;
    LecturesMot m;
    bool trouve = lexique_.chercherlectureslexique(mot, m);
    borner(lexique_cache_);
    return lexique_cache_.emplace(std::move(cle), depuis(trouve && !m.lecturesessai.empty(), m)).first->second;
}

// A name of the pupil's lists matches only whole: "ai" is not the end of
// "hokusai", so each list is searched with a blank before the name too.
int DictionnairesLexique::cherchernompropre(std::string_view mot) const
{
    if (mot.empty())
        return 0;
    std::string memo(mot);
    if (auto it = noms_cache_.find(memo); it != noms_cache_.end())
        return it->second;
    const Texte cle = " " + minuscules(mot) + " ";
    int r = 0;
    if ((" " + lexique_.nomspropres(0)).find(cle) != Texte::npos)
        r = 93;
    else if ((" " + lexique_.nomspropres(1)).find(cle) != Texte::npos)
        r = 94;
    borner(noms_cache_);
    noms_cache_.emplace(std::move(memo), r);
    return r;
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
