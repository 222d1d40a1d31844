/*
 * The read path opens with `ouvrirregulier`, which checks the opened descriptor itself, then reads
 * with a bound. The write path goes `ecrireprovisoire`, then `rename`, then `synchroniserdossier`.
 * The `Texte` variants only convert through `cheminfs` first.
 */
#include "commun/fichiers.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "commun/chemins.h"

namespace tavlin {

namespace fs = std::filesystem;

namespace {

// Opens for reading without waiting on a pipe that nobody writes to, and
// checks that what was opened is a regular file of at most `taillemax` bytes.
int ouvrirregulier(const fs::path& chemin, std::size_t taillemax, std::size_t& taille)
{
    // O_NONBLOCK keeps the open of a FIFO with no writer from blocking, and O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat etat {};
    // fstat on the descriptor checks what was actually opened, not whatever the name points to by
    // the time of the check.
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode) || etat.st_size < 0 ||
        static_cast<std::uintmax_t>(etat.st_size) > taillemax) {
        ::close(fd);
        return -1;
    }
    taille = static_cast<std::size_t>(etat.st_size);
    return fd;
}

} // namespace

bool lirefichierdisque(const fs::path& chemin, std::string& contenu, std::size_t taillemax)
{
    contenu.clear();
    std::size_t taille = 0;
    int fd = ouvrirregulier(chemin, taillemax, taille);
    if (fd < 0)
        return false;
    // The file may grow while it is read: never past the bound.
    contenu.resize(taille);
    std::size_t lus = 0;
    bool bon = true;
    for (;;) {
        if (lus == contenu.size()) {
            // The buffer grows in 64 KiB steps up to taillemax + 1, so a file that grew past the
            // bound shows one byte too many. With taillemax 10 and a stat size of 8 that grows to
            // 12, the buffer becomes 11, lus reaches 11, and the call fails.
            if (contenu.size() >= taillemax + 1)
                break;
            contenu.resize(std::min<std::size_t>(taillemax + 1, contenu.size() + 65536));
        }
        ssize_t n = ::read(fd, contenu.data() + lus, contenu.size() - lus);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            bon = false;
            break;
        }
        if (n == 0)
            break;
        lus += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (!bon || lus > taillemax) {
        contenu.clear();
        // shrink_to_fit also gives back the memory of a refused read.
        contenu.shrink_to_fit();
        return false;
    }
    contenu.resize(lus);
    return true;
}

bool lirefichier(const Texte& chemin, std::string& contenu, std::size_t taillemax)
{
    return lirefichierdisque(cheminfs(chemin), contenu, taillemax);
}

bool fichierlisibledisque(const fs::path& chemin, std::size_t taillemax)
{
    std::size_t taille = 0;
    int fd = ouvrirregulier(chemin, taillemax, taille);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool fichierlisible(const Texte& chemin, std::size_t taillemax)
{
    return fichierlisibledisque(cheminfs(chemin), taillemax);
}

int ouvrirfichierordinaire(const fs::path& chemin)
{
    std::size_t taille = 0;
    // size_t(-1) leaves the size unbounded, and the size found is not used.
    return ouvrirregulier(chemin, static_cast<std::size_t>(-1), taille);
}

fs::path ecrireprovisoire(const fs::path& final, std::string_view contenu, Acces acces)
{
    // A path with no file name, such as one ending in a separator, gives no scratch file.
    if (final.filename().empty())
        return {};
    // A short name of its own, whatever the length of the final name; mkstemp
    // creates it exclusively (an existing name or a link fails) and owner-only.
    fs::path modele = final.parent_path() / ".tavlin-XXXXXX";
    std::string nom = modele.string();
    std::vector<char> tampon(nom.begin(), nom.end());
    tampon.push_back('\0');
    // mkostemp rewrites the XXXXXX in place, so the name must sit in a writable, NUL-ended buffer,
    // and the scratch path is read back from it.
    int fd = ::mkostemp(tampon.data(), O_CLOEXEC);
    if (fd < 0)
        return {};
    fs::path provisoire(tampon.data());
    bool bon = true;
    std::size_t ecrit = 0;
    while (bon && ecrit < contenu.size()) {
        ssize_t n = ::write(fd, contenu.data() + ecrit, contenu.size() - ecrit);
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes counts as a failure, which keeps the loop from spinning.
        if (n <= 0)
            bon = false;
        else
            ecrit += static_cast<std::size_t>(n);
    }
    // mkostemp creates the file as 0600. fchmod widens it to 0644 only for `Acces::tous`, and
    // umask does not apply to fchmod.
    if (bon && acces == Acces::tous && ::fchmod(fd, 0644) != 0)
        bon = false;
    if (bon && ::fsync(fd) != 0)
        bon = false;
    // A failing close also fails the write, since deferred write errors can surface there.
    if (::close(fd) != 0)
        bon = false;
    if (!bon) {
        ::unlink(provisoire.c_str());
        return {};
    }
    return provisoire;
}

void synchroniserdossier(const fs::path& dossier)
{
    // A bare file name has an empty parent, which means the current folder.
    const fs::path d = dossier.empty() ? fs::path(".") : dossier;
    int fd = ::open(d.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool ecrirefichierdisque(const fs::path& chemin, std::string_view contenu, Acces acces)
{
    const fs::path provisoire = ecrireprovisoire(chemin, contenu, acces);
    if (provisoire.empty())
        return false;
    // rename replaces the name itself: a link standing there is replaced,
    // its target untouched.
    if (::rename(provisoire.c_str(), chemin.c_str()) != 0) {
        ::unlink(provisoire.c_str());
        return false;
    }
    // Syncing the folder makes the rename itself reach the disk. Its failure is ignored and the
    // call still returns true.
    synchroniserdossier(chemin.parent_path());
    return true;
}

bool ecrirefichier(const Texte& chemin, std::string_view contenu, Acces acces)
{
    return ecrirefichierdisque(cheminfs(chemin), contenu, acces);
}

} // namespace tavlin
