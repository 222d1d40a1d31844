#!/usr/bin/env bash
# Journey: a pupil. In a program folder set up through its first start, a new
# pupil registers on the identification card, writes a short text with
# mistakes on the writing sheet (the checker underlines them in red and
# yellow), asks help on the red word, saves the text under a name and quits. Started again, the same pupil
# identifies, opens the text, and its underlines come back.
. "$(dirname "$0")/commun.sh"

GROUPE=3
PRENOM="Zoé"
NOM="Martin"
# "chien" breaks the plural agreement (red), "kamion" and "rouje" are unknown
# words (yellow).
TEXTE="Les chien mange. Il a un kamion rouje."
NOMTEXTE="mon chien"

demarrer_ecran
preparer_dossier
premier_demarrage

etape "a new pupil fills the identification card"
remplir_fiche "$GROUPE" "$PRENOM" "$NOM"
attendre_ecran "the question 'Nouvelle inscription ?'" ecran_inscription inscription

etape "Oui: a new registration, the level choice"
touche o
attendre_ecran "the level choice" ecran_niveau niveau

etape "level 3: the writing sheet"
taper 3
touche Return
attendre_ecran "the writing sheet" feuille_vide feuille
dossier=$(find "$PROGRAMME/eleves" -name option.ind -printf '%h\n' | head -n1)
[ -n "$dossier" ] || echouer "no pupil folder with its options under $PROGRAMME/eleves"
echo "      the pupil's folder: ${dossier#"$PROGRAMME"/}"
# Names are kept in capitals without accents: "Zoé" typed whole is "ZOE".
case "$(basename "$dossier")" in
  "MARTIN ZOE-"*) ;;
  *) echouer "the pupil's folder is not MARTIN ZOE's: $(basename "$dossier")" ;;
esac

etape "the pupil writes; the mistakes are underlined"
clavier
taper "$TEXTE"
attendre_ecran "red and yellow underlines under the words" feuille_soulignee soulignes
image=$(capture soulignes)
echo "      underline pixels: red $(rouges "$image"), yellow $(jaunes "$image")"

etape "help on the red word: a right click on 'chien'"
# "chien" is the second word of the first line (the sheet's default
# settings: help with the right button).
xdotool mousemove --sync 125 42 click 3
attendre_ecran "the help panel" ecran_aide aide
touche Escape
attendre_ecran "the sheet without the help panel" sans_aide sans-aide

etape "Fichier › Enregistrer under a name"
ouvrir_fichier
touche e
attendre_ecran "the file name panel" ecran_panneau_jaune nom
# The proposed name is selected: typing replaces it.
taper "$NOMTEXTE"
touche Return
attendre_fichier "$dossier/$NOMTEXTE.txt"
attendre_ecran "the sheet back after saving" feuille_soulignee enregistre
grep -qF "$TEXTE" "$dossier/$NOMTEXTE.txt" \
  || echouer "the saved file does not hold the text: $(cat "$dossier/$NOMTEXTE.txt")"

etape "quit from the Fichier menu"
quitter_par_menu
grep -qF "$TEXTE" "$dossier/$NOMTEXTE.txt" || echouer "the text file changed at the end"

etape "start again: the same pupil identifies"
redemarrer
remplir_fiche "$GROUPE" "$PRENOM" "$NOM"
attendre_ecran "the writing sheet, empty" feuille_vide feuille
[ "$(find "$PROGRAMME/eleves" -name option.ind | wc -l)" -eq 1 ] || echouer "a second registration was made"

etape "Fichier › Ouvrir un texte: the list of texts"
clavier
ouvrir_fichier
touche o
attendre_ecran "the list of texts" ecran_panneau_jaune liste

etape "open the text: its underlines come back"
# The first text of the list is chosen; Enter opens it.
touche Return
attendre_ecran "the text with its red and yellow underlines" feuille_soulignee rouvert
image=$(capture rouvert)
echo "      underline pixels: red $(rouges "$image"), yellow $(jaunes "$image")"

etape "quit"
quitter_par_menu
grep -qF "$TEXTE" "$dossier/$NOMTEXTE.txt" || echouer "the text file changed at the end"

reussir
