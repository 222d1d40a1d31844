#!/usr/bin/env bash
# Journey: a damaged program folder on the real program. With mots.dic cut in
# half the start-up names the file in a message and the program ends cleanly
# once the message is closed. With a folder in place of niveaux.ecr (an
# optional file: the built-in rule ages stand in for it, without a word) the
# program starts normally instead of ending on a crash.
. "$(dirname "$0")/commun.sh"

demarrer_ecran
preparer_dossier
premier_demarrage
quitter_par_menu

etape "niveaux.ecr is a folder: the program starts with the built-in ages"
mv "$PROGRAMME/niveaux.ecr" "$SCRATCH/niveaux.ecr"
mkdir "$PROGRAMME/niveaux.ecr"
redemarrer
quitter_par_menu
rmdir "$PROGRAMME/niveaux.ecr"
mv "$SCRATCH/niveaux.ecr" "$PROGRAMME/niveaux.ecr"

etape "mots.dic cut in half: a message at the start"
taille=$(stat -c %s "$PROGRAMME/mots.dic")
truncate -s $((taille / 2)) "$PROGRAMME/mots.dic"
lancer
attendre_fenetre '^Message'
capture message >/dev/null
ecran_identification "$(capture sans-identification)" && echouer "the identification screen came with a damaged mots.dic"

etape "OK on the message: the program ends cleanly"
timeout 5 xdotool windowfocus --sync "$FENETRE" 2>/dev/null || xdotool windowfocus "$FENETRE"
touche Return
attendre_fin_programme

reussir
