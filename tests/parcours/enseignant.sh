#!/usr/bin/env bash
# Journey: a teacher and a pupil, from a fresh program folder. After the
# first start, the teacher keeps every management item for the teacher on
# the rights screen and sets the teacher's password (stored hashed); the
# registration manager then asks for it (a wrong one is refused); the
# teacher registers a pupil with the keyboard. The pupil identifies, writes a short text with
# three mistakes (red and yellow underlines), prints it (with no printer, into
# a PDF in the pupil's folder, which holds the text) and quits. Started
# again, the teacher deletes the pupil through "Supprimer des inscriptions"
# and the pupil's folder is gone from the disk.
. "$(dirname "$0")/commun.sh"

command -v pdftotext >/dev/null 2>&1 || { echo "SKIP: pdftotext is missing (Debian: poppler-utils)"; exit 77; }

MOTPASSE="CLASSE24"
GROUPE=5
PRENOM="Lina"
NOM="Caron"
NIVEAU=6
# "chien" breaks the plural agreement (red), "kamion" and "rouje" are unknown
# words (yellow).
TEXTE="Les chien mange. Il a un kamion rouje."

# The rights screen and the registration manager: teal everywhere.
ecran_sarcelle() { [ "$(compter "$1" '#008080' 1024x700+0+30)" -gt 40000 ]; }
# The password prompt: its navy panel.
ecran_invite() { [ "$(compter "$1" '#000080' 1024x700+0+30)" -gt 20000 ]; }
# The registration card enabled: the first name field is white.
ecran_carte() { ecran_sarcelle "$1" && [ "$(compter "$1" '#FFFFFF' 420x50+455+305)" -gt 8000 ]; }
# The deletion screen: teal edges round grey panels and the wide white list.
ecran_suppression() {
  [ "$(compter "$1" '#008080' 1024x700+0+30)" -gt 15000 ] && [ "$(compter "$1" '#FFFFFF' 960x370+30+285)" -gt 250000 ]
}
# Its list ready: the light yellow hint is shown.
ecran_liste() { ecran_suppression "$1" && [ "$(compter "$1" '#FFFFC0' 1024x700+0+30)" -gt 5000 ]; }
# The print panel: the shared dialog's blue over the sheet.
ecran_impression() { [ "$(compter "$1" '#0000FF' 1024x560+0+20)" -gt 60000 ]; }

# Types the password in the prompt and presses Enter.
repondre_invite() {
  attendre_ecran "the password prompt" ecran_invite invite
  taper "$1"
  touche Return
}

demarrer_ecran
preparer_dossier
premier_demarrage

etape "Gestionnaire › Modifier le mot de passe: the rights screen"
clavier
touche alt+g
touche o
attendre_fenetre '^TAVLIN  -- Modifier le mot de passe$'
attendre_ecran "the rights screen" ecran_sarcelle droits

etape "every item for the teacher; the teacher's password"
# Each row starts on "Tous": Right chooses "Enseignant", Enter goes to the
# next row, and after the last row to the teacher's password.
for rangee in 1 2 3 4 5 6 7 8; do
  touche Right Return
done
taper "$MOTPASSE"
# Enter to the manager's password (left empty), Enter to "Enregistrer ces
# données", Enter presses it.
touche Return Return Return
attendre_fenetre '^TAVLIN$'
attendre_ecran "the identification screen after saving the rights" ecran_identification identification
attendre_fichier "$PROGRAMME/motpasse"
droits=$(sed -n 1p "$PROGRAMME/motpasse" | tr -d '\r')
[ "${droits:0:9}" = "111101111" ] || echouer "the rights saved: '$droits'"
grep -q '^\$argon2' "$PROGRAMME/motpasse" || echouer "the teacher's password is not stored hashed"
! grep -qi "$MOTPASSE" "$PROGRAMME/motpasse" || echouer "the teacher's password is stored in the clear"

etape "Gestionnaire › Inscrire des utilisateurs with a wrong password"
clavier
touche alt+g
touche i
repondre_invite "FAUX"
# "Mot de passe inexact": OK.
repondre_message Return inexact
attendre_ecran "the identification screen after the wrong password" ecran_identification refus
[ -z "$(xdotool search --onlyvisible --name 'Inscrire des utilisateurs' 2>/dev/null)" ] \
  || echouer "the registration manager opened on a wrong password"

etape "Gestionnaire › Inscrire des utilisateurs with the teacher's password"
clavier
touche alt+g
touche i
repondre_invite "$MOTPASSE"
attendre_fenetre '^TAVLIN -- Inscrire des utilisateurs$'
attendre_ecran "the registration manager" ecran_sarcelle gestionnaire

etape "group $GROUPE: register $PRENOM $NOM at level $NIVEAU"
taper "$GROUPE"
touche Return
attendre_ecran "the card, its fields enabled" ecran_carte carte
taper "$PRENOM"; touche Return
taper "$NOM"; touche Return
taper "$NIVEAU"; touche Return
# Enter on the letter style moves to "Inscription suivante"; Enter presses it.
touche Return Return
fin=$((SECONDS + LIMITE))
until options=$(find "$PROGRAMME/eleves/tavlin#0$GROUPE" -path '*/CARON LINA-*/option.ind' 2>/dev/null | head -n1) \
  && [ -n "$options" ]; do
  [ $SECONDS -lt $fin ] || echouer "no option file for CARON LINA in group $GROUPE"
  sleep 0.1
done
dossier=$(dirname "$options")
echo "      the pupil's folder: ${dossier#"$PROGRAMME"/}"

quitter_gestion_et_identifier "$GROUPE" "$PRENOM" "$NOM"

etape "the pupil writes; the three mistakes are underlined"
clavier
taper "$TEXTE"
attendre_ecran "red and yellow underlines under the words" feuille_soulignee soulignes
image=$(capture soulignes)
echo "      underline pixels: red $(rouges "$image"), yellow $(jaunes "$image")"

etape "Fichier › Imprimer: the print panel"
ouvrir_fichier
touche i
attendre_ecran "the print panel" ecran_impression impression

etape "Imprimer: no printer, the text goes into a PDF in the pupil's folder"
# "Imprimer TOUT le texte." is chosen and has the keyboard: Enter prints.
touche Return
attendre_fenetre '^Message$'
capture message >/dev/null
fin=$((SECONDS + LIMITE))
until pdf=$(find "$dossier" -maxdepth 1 -name '*.pdf' | head -n1) && [ -n "$pdf" ]; do
  [ $SECONDS -lt $fin ] || echouer "no PDF in the pupil's folder"
  sleep 0.1
done
echo "      the PDF: ${pdf#"$PROGRAMME"/}"
imprime=$(pdftotext -layout "$pdf" - 2>/dev/null | tr -s ' ' | sed 's/^ //; s/ $//')
grep -qxF "$TEXTE" <<<"$imprime" || echouer "the PDF does not hold the text: $imprime"
# "Il n'y a pas d'imprimante sur cet ordinateur. Le texte est imprimé dans
# ce fichier, …": OK.
repondre_message Return pdf
attendre_ecran "the sheet back after printing" feuille_soulignee imprime

etape "the pupil quits, without saving the text"
clavier
ouvrir_fichier
touche q
# "Désires-tu enregistrer le texte que tu viens de modifier?": Non.
repondre_message n enregistrer
attendre_fin_programme
[ -z "$(find "$dossier" -name '*.txt')" ] || echouer "a text was saved after Non"

etape "start again: Gestionnaire › Supprimer des inscriptions, the teacher's password"
redemarrer
clavier
touche alt+g
touche s
repondre_invite "$MOTPASSE"
attendre_fenetre '^TAVLIN -- Supprimer des inscriptions$'
attendre_ecran "the deletion screen" ecran_suppression suppression

etape "group $GROUPE: the pupil chosen, the question answered Oui"
taper "$GROUPE"
touche Return
attendre_ecran "the list of the group's registrations and its hint" ecran_liste liste
# The list has the keyboard: Space chooses its first name, Enter asks.
touche space Return
# "Désirez-vous supprimer les inscriptions sélectionnées …?": Oui.
repondre_message o question
fin=$((SECONDS + LIMITE))
while [ -e "$dossier" ]; do
  [ $SECONDS -lt $fin ] || echouer "the pupil's folder is still on the disk"
  sleep 0.1
done

etape "Quitter: back to the identification screen, then quit"
# The question box gone, the main window has the keyboard again.
clavier
touche alt+q
attendre_fenetre '^TAVLIN$'
attendre_ecran "the identification screen" ecran_identification identification
[ "$(find "$PROGRAMME/eleves" -name option.ind | wc -l)" -eq 0 ] || echouer "a registration is left"
quitter_par_menu

reussir
