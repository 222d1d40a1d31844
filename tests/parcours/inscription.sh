#!/usr/bin/env bash
# Journey: a teacher registers a pupil. In a program folder set up through its
# first start, Gestionnaire › "Inscrire des utilisateurs" opens the
# registration manager; the teacher chooses a group and registers a pupil
# with the keyboard alone; the pupil's folder and option file are on disk;
# back on the identification screen, the pupil identifies and reaches the
# writing sheet without registering again.
. "$(dirname "$0")/commun.sh"

GROUPE=4
PRENOM="Louis"
NOM="Roy"
NIVEAU=7

# The registration manager: its teal background everywhere.
ecran_gestion() { [ "$(compter "$1" '#008080' 1024x700+0+30)" -gt 40000 ]; }
# Its card enabled: the first name field is white (a disabled field is grey).
ecran_carte() { ecran_gestion "$1" && [ "$(compter "$1" '#FFFFFF' 420x50+455+305)" -gt 8000 ]; }

demarrer_ecran
preparer_dossier
premier_demarrage

etape "Gestionnaire › Inscrire des utilisateurs"
clavier
touche alt+g
touche i
attendre_fenetre '^TAVLIN -- Inscrire des utilisateurs$'
attendre_ecran "the registration manager" ecran_gestion gestionnaire

etape "choose group $GROUPE: the registration card"
taper "$GROUPE"
touche Return
attendre_ecran "the card, its fields enabled" ecran_carte carte
[ -d "$PROGRAMME/eleves/tavlin#0$GROUPE" ] || echouer "the group folder was not made"

etape "register $PRENOM $NOM at level $NIVEAU"
taper "$PRENOM"; touche Return
taper "$NOM"; touche Return
taper "$NIVEAU"; touche Return
# Enter on the letter style moves to "Inscription suivante"; Enter presses it.
touche Return
touche Return
fin=$((SECONDS + LIMITE))
until options=$(find "$PROGRAMME/eleves/tavlin#0$GROUPE" -path '*/ROY LOUIS-*/option.ind' | head -n1) && [ -n "$options" ]; do
  [ $SECONDS -lt $fin ] || echouer "no option file for ROY LOUIS in group $GROUPE"
  sleep 0.1
done
dossier=$(dirname "$options")
echo "      the pupil's folder: ${dossier#"$PROGRAMME"/}"
[ "$(sed -n 1p "$options" | tr -d '\r')" = "LOUIS" ] || echouer "the first name in the option file: $(sed -n 1p "$options")"
[ "$(sed -n 2p "$options" | tr -d '\r')" = "ROY" ] || echouer "the last name in the option file: $(sed -n 2p "$options")"
[ "$(sed -n 6p "$options" | tr -d '\r')" = " $NIVEAU " ] || echouer "the level in the option file: $(sed -n 6p "$options")"
[ -f "$dossier/propre.ind" ] || echouer "no proper-name list in the pupil's folder"
[ "$(wc -l <"$options")" -eq 22 ] || echouer "the option file has $(wc -l <"$options") lines"

quitter_gestion_et_identifier "$GROUPE" "$PRENOM" "$NOM"
[ "$(find "$PROGRAMME/eleves" -name option.ind | wc -l)" -eq 1 ] || echouer "a second registration was made"

etape "quit"
quitter_par_menu

reussir
