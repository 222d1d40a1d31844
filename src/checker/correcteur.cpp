/*
 * Implements the checker front: PhraseLue reads word data straight out of the Correcteur's single
 * Analyse object, so any later check overwrites what it shows. corriger and verifier load the
 * caller's lines, marks and bounds into that Analyse before running the checking pass. The
 * constructors wire in the dictionaries, the lexicon and the rule ages. reglepermise and
 * marquevisible use those ages to decide which marks a pupil's level shows.
 */
#include "checker/correcteur.h"

#include "checker/analyse.h"
#include "checker/dictionnaireslexique.h"

namespace tavlin {

// The view's word slots and the analysis tables must be the same size, because dansphrase bounds
// every accessor by taillemots.
static_assert(PhraseLue::places == taillemots);

// ---- The sentence read ---------------------------------------------------------

namespace {

// With 60 places, indexes 0 to 59 pass, while -1 or 60 make the accessors give "" or 0.
bool dansphrase(int i) { return i >= 0 && i < taillemots; }

} // namespace

int PhraseLue::nombremots() const { return analyse_->nombremots; }

std::string_view PhraseLue::mot(int i) const
{
    return dansphrase(i) ? std::string_view(analyse_->motsligne(i)) : std::string_view();
}

int PhraseLue::ligne(int i) const { return dansphrase(i) ? analyse_->lignemot(i) : 0; }
int PhraseLue::colonne(int i) const { return dansphrase(i) ? analyse_->colonnemot(i) : 0; }
int PhraseLue::classe(int i) const { return dansphrase(i) ? analyse_->classemot(i) : 0; }
int PhraseLue::code(int i) const { return dansphrase(i) ? analyse_->codemot(i) : 0; }

// A sentence of more than 50 words is the only one that leaves a rule
// number behind once it was checked.
bool PhraseLue::troplongue() const { return analyse_->numeroregle == 83; }

int PhraseLue::motcourant() const { return analyse_->motcourant; }

// ---- The checker ---------------------------------------------------------------

Correcteur::Correcteur(std::string_view agesregles)
    : ages_(agesregles), analyse_(std::make_unique<Analyse>())
{
}

// Members initialise in declaration order: propres_ exists before dictionnaires_ points at it, and
// analyse_ comes last so it receives the pointer already set.
Correcteur::Correcteur(const Lexique& lexique)
    : propres_(std::make_unique<DictionnairesLexique>(lexique)),
      dictionnaires_(propres_.get()),
      lexique_(&lexique),
      analyse_(std::make_unique<Analyse>(dictionnaires_))
{
}

Correcteur::Correcteur(const Dictionnaires& dictionnaires, std::string_view agesregles)
    : dictionnaires_(&dictionnaires), ages_(agesregles), analyse_(std::make_unique<Analyse>(dictionnaires_))
{
}

Correcteur::Correcteur(Correcteur&&) noexcept = default;
Correcteur& Correcteur::operator=(Correcteur&&) noexcept = default;
Correcteur::~Correcteur() = default;

PhraseLue Correcteur::corriger(std::vector<Texte>& lignes, std::vector<Texte>& marques, const Endroit& endroit,
                               int longueurligne)
{
    Analyse& a = *analyse_;
    a.attacher(lignes, marques);
    a.lignedebut = endroit.ligne;
    a.colonnelecture = endroit.colonne;
    a.lignefin = endroit.lignefin;
    a.colonnefin = endroit.colonnefin;
    a.majusculeattendue = endroit.majuscule ? 1 : 0;
    // Zero selects sentence-at-a-place checking: reading stops at colonnefin, and a 51st word ends
    // the pass with rule 83.
    a.verificationcomplete = 0;
    a.longueurligne = longueurligne;
    correction(a);
    return PhraseLue(a);
}

int Correcteur::verifier(std::vector<Texte>& lignes, std::vector<Texte>& marques, int premiere, int derniere,
                         int longueurligne, const SuiviVerification& suivi)
{
    Analyse& a = *analyse_;
    a.attacher(lignes, marques);
    a.longueurligne = longueurligne;
    a.lignedebut = premiere;
    a.lignefin = derniere;
    a.progression = suivi.progression;
    if (suivi.apresphrase)
        a.apresphrase = [&suivi](Analyse& x) { suivi.apresphrase(PhraseLue(x)); };
    else
        a.apresphrase = nullptr;
    tavlin::verifier(a, premiere, derniere);
    // Cleared so that a later corriger never calls back into a SuiviVerification that may no
    // longer exist.
    a.progression = nullptr;
    a.apresphrase = nullptr;
    return premiere;
}

std::string_view Correcteur::agesregles() const
{
    return lexique_ != nullptr ? std::string_view(lexique_->agesregles()) : std::string_view(ages_);
}

bool Correcteur::reglepermise(int regle, int niveau) const
{
    if (regle < 1 || regle > reglemarquemaximale)
        return false;
    const std::string_view ages = agesregles();
    // A rule past the end of the ages string gets age 0, which passes every level. For example,
    // with age 'B' (66) at level 1 the limit is 65, so the rule is hidden.
    const int age = regle <= static_cast<int>(ages.size()) ? octet(ages, regle) : 0;
    return age <= niveau + 64;
}

bool Correcteur::marquevisible(const Marque& marque, int niveau) const
{
    switch (marque.sorte) {
    case Marque::orthographe:
        return true;
    case Marque::regle:
        return reglepermise(marque.valeur, niveau);
    // Picture marks and any other sort are not shown as underlines.
    default:
        return false;
    }
}

} // namespace tavlin
