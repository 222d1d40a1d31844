/*
 * Switches the display mode through the xrandr program and switches it back. changerresolution
 * checks the marker file, the X11 platform and an xrandr query before it runs xrandr with an
 * output and a mode. retablirresolution runs it again with the size kept in the state, so both
 * share the resolutionchangee flag.
 */
#include "shell/qt/resolution.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

#include "shell/affichage640.h"

namespace tavlin {
namespace {

bool lancerxrandr(const QStringList& arguments, QString* sortie)
{
    const QString programme = QStandardPaths::findExecutable(QStringLiteral("xrandr"));
    if (programme.isEmpty())
        return false;
    QProcess processus;
    processus.start(programme, arguments);
    // xrandr gets five seconds to end; past that the process is killed and given one more second,
    // and the call counts as failed.
    if (!processus.waitForFinished(5000)) {
        processus.kill();
        processus.waitForFinished(1000);
        return false;
    }
    if (sortie != nullptr)
        *sortie = QString::fromLocal8Bit(processus.readAllStandardOutput());
    // Success needs both a normal exit and a zero exit code; the output is read only when the
    // caller passed somewhere to put it.
    return processus.exitStatus() == QProcess::NormalExit && processus.exitCode() == 0;
}

} // namespace

void changerresolution(EtatPartage& etat, int largeur, int hauteur)
{
    // Cleared first, so each early return below leaves 0.
    etat.resolutionchangee = 0;
    if (!tail640present(etat.dossierlogiciel))
        return;
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        return;
    QString requete;
    if (!lancerxrandr({QStringLiteral("--query")}, &requete))
        return;
    const SortieEcran sortie = lirexrandr(requete.toStdString(), largeur, hauteur);
    if (sortie.nom.empty() || !sortie.modeoffert)
        return;
    const QString mode = QStringLiteral("%1x%2").arg(largeur).arg(hauteur);
    if (lancerxrandr({QStringLiteral("--output"), QString::fromStdString(sortie.nom),
                      QStringLiteral("--mode"), mode},
                     nullptr))
        etat.resolutionchangee = -1;
}

void retablirresolution(EtatPartage& etat)
{
    changerresolution(etat, etat.largeurecran, etat.hauteurecran);
}

} // namespace tavlin
