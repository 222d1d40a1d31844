#!/usr/bin/env bash
# Journey: a school's first start. In a fresh program folder the program shows
# the first-run notice; "Continuer" leads to the management settings; saving
# them writes the settings files and opens the identification screen. Started
# again, the program goes straight to the identification screen.
. "$(dirname "$0")/commun.sh"

demarrer_ecran
preparer_dossier
premier_demarrage

etape "quit from the Fichier menu"
quitter_par_menu

etape "start again: the identification screen, no notice"
redemarrer

etape "quit by the identification screen's exit picture"
# The door picture acts when the button is released over it.
cliquer 502 122
attendre_fin_programme
[ -s "$PROGRAMME/defaut" ] && [ -s "$PROGRAMME/defaut1" ] || echouer "the settings files are gone"

reussir
