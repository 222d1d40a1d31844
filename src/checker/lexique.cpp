// First version: the interface compiles; bodies follow.
#include "checker/lexique.h"

namespace tavlin {

std::vector<Lecture> LecturesMot::lectures() const {
    std::vector<Lecture> r;
    for (size_t i = 0; i + 1 < lecturesessai.size(); i += 2)
        r.push_back({static_cast<unsigned char>(lecturesessai[i]), static_cast<unsigned char>(lecturesessai[i + 1])});
    return r;
}
Terminaison terminaisonmot(std::string_view) { return {}; }
Texte plierindex(std::string_view s) { return Texte(s); }
std::string messagefichierdefectueux(const std::filesystem::path& chemin) {
    return "Le fichier \xC2\xAB" + chemin.string() + "\xC2\xBB est absent ou d\xC3\xA9" "fectueux.";
}
Texte lireages(const std::filesystem::path&) { return Texte(agespardefaut); }
bool reglepermise(std::string_view, int, int) { return false; }
bool lireenonce(const std::filesystem::path&, int, Texte&) { return true; }
std::vector<TitreRegle> liretitres(const std::filesystem::path&) { return {}; }
Texte titreregle(const std::vector<TitreRegle>&, int) { return {}; }

bool Lexique::charger(const std::filesystem::path& d) { return chargerdebut(d) && chargerlexique(d); }
bool Lexique::chargerdebut(const std::filesystem::path&) { return false; }
bool Lexique::chargerlexique(const std::filesystem::path&) { return false; }
void Lexique::lirelexique(std::string contenu) { lexique_ = std::move(contenu); }
void Lexique::liredonnees(std::string_view) {}
void Lexique::liremotscourts(std::string_view) {}
void Lexique::lireagesregles(std::string_view) {}
void Lexique::chargernomspropres(std::string_view, std::string_view) {}
bool Lexique::chercherlecturescourtes(std::string_view, int, LecturesMot&) const { return false; }
LecturesMot Lexique::chercherlecturescourtes(std::string_view m, int n) const { LecturesMot r; chercherlecturescourtes(m, n, r); return r; }
bool Lexique::chercherlectureslexique(std::string_view, LecturesMot&) const { return false; }
LecturesMot Lexique::chercherlectureslexique(std::string_view m) const { LecturesMot r; chercherlectureslexique(m, r); return r; }
int Lexique::cherchernompropre(std::string_view) const { return 0; }
Texte Lexique::encoderradical(std::string_view) const { return {}; }
int Lexique::celluleindex(std::string_view) const { return 0; }
std::pair<int, int> Lexique::fenetre(int) const { return {1, 0}; }
std::pair<int, int> Lexique::fenetrelarge(int) const { return {1, 0}; }
std::vector<EntreeLexique> Lexique::decoderentrees(int, int) const { return {}; }
std::vector<EntreeLexique> Lexique::decodercellule(int) const { return {}; }
Texte Lexique::textestem(int) const { return {}; }
Texte Lexique::texteterminaison(int) const { return {}; }
Texte Lexique::textecodes(int) const { return {}; }
Texte Lexique::modele(int) const { return {}; }
Texte Lexique::motscourts(int) const { return {}; }
Lexique::Accent Lexique::chercheraccent(unsigned char) const { return {}; }

} // namespace tavlin
