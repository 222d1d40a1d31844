/*
 * Holds the one function behind `afficherMessage`, which starts as a real `QMessageBox` and can be
 * swapped with `remplacermessage`. The real box maps the icon and button choices to Qt, beeps when
 * there is an icon, and turns the clicked button into a `ReponseMessage`.
 */
#include "shell/qt/message.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace tavlin {
namespace {

ReponseMessage boitereelle(QWidget* parent, const QString& titre, const QString& texte,
                           IconeMessage icone, BoutonsMessage boutons)
{
    QMessageBox boite(parent);
    boite.setWindowTitle(titre);
    QString lignes = texte;
    // Qt wants plain line feeds, while the program writes CR LF.
    lignes.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    boite.setText(lignes);
    switch (icone) {
    case IconeMessage::aucune: boite.setIcon(QMessageBox::NoIcon); break;
    case IconeMessage::exclamation: boite.setIcon(QMessageBox::Warning); break;
    case IconeMessage::question: boite.setIcon(QMessageBox::Question); break;
    case IconeMessage::information: boite.setIcon(QMessageBox::Information); break;
    }
    QPushButton* ok = nullptr;
    QPushButton* oui = nullptr;
    QPushButton* non = nullptr;
    QPushButton* reessayer = nullptr;
    QPushButton* annuler = nullptr;
    switch (boutons) {
    case BoutonsMessage::ok:
        ok = boite.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        boite.setDefaultButton(ok);
        break;
    case BoutonsMessage::ouinon:
    case BoutonsMessage::ouinonparnon:
        oui = boite.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
        non = boite.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
        boite.setDefaultButton(boutons == BoutonsMessage::ouinon ? oui : non);
        boite.setEscapeButton(non);
        break;
    case BoutonsMessage::reessayerannuler:
        reessayer = boite.addButton(QStringLiteral("&Réessayer"), QMessageBox::AcceptRole);
        annuler = boite.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
        boite.setDefaultButton(reessayer);
        boite.setEscapeButton(annuler);
        break;
    }
    // A box with no icon is shown silently.
    if (icone != IconeMessage::aucune)
        QApplication::beep();
    boite.exec();
    auto* choisi = boite.clickedButton();
    if (choisi != nullptr && choisi == oui) return ReponseMessage::oui;
    if (choisi != nullptr && choisi == non) return ReponseMessage::non;
    if (choisi != nullptr && choisi == reessayer) return ReponseMessage::reessayer;
    // No recognised button was clicked, for example when the box was closed another way. Then
    // Oui/Non counts as "non", Réessayer/Annuler as "annuler" and OK as "ok".
    if (boutons == BoutonsMessage::ouinon || boutons == BoutonsMessage::ouinonparnon)
        return ReponseMessage::non;
    if (boutons == BoutonsMessage::reessayerannuler) return ReponseMessage::annuler;
    return ReponseMessage::ok;
}

FonctionMessage& fonctioncourante()
{
    // Function-local static, so the real box is in place before the first message is shown.
    static FonctionMessage fonction = boitereelle;
    return fonction;
}

} // namespace

ReponseMessage afficherMessage(QWidget* parent, const QString& texte, IconeMessage icone,
                               BoutonsMessage boutons, const QString& titre)
{
    // The title comes after the text in `afficherMessage` but before it in `FonctionMessage`, so
    // the arguments are reordered here.
    return fonctioncourante()(parent, titre, texte, icone, boutons);
}

FonctionMessage remplacermessage(FonctionMessage nouvelle)
{
    FonctionMessage ancienne = fonctioncourante();
    // An empty function puts the real box back, so the stored function is never empty.
    fonctioncourante() = nouvelle ? std::move(nouvelle) : FonctionMessage(boitereelle);
    return ancienne;
}

} // namespace tavlin
