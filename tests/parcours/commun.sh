# Shared by the journeys: a virtual screen, the program started in a scratch
# program folder, keys and clicks through xdotool, screenshots and the
# colours counted in them. Sourced by each journey script, which gets the
# program and the source tree as its two arguments:
#     tests/parcours/<journey>.sh BUILD/tavlin SOURCE_TREE
#
# The screen is always 1024 x 768: the places clicked below (a picture of the
# identification screen, a button of the settings screen) are those of the
# program's layout at that size. Every wait polls the screen, a window or a
# file with a limit; nothing waits a fixed time alone.
#
# TAVLIN_PARCOURS_GARDER=1 keeps the screenshots of a journey that passed too.
#
# Exit codes: 0 passed, 1 failed (the screenshots of every step are kept and
# their folder is printed), 77 skipped (no Xvfb, xdotool or ImageMagick).

set -uo pipefail

TAVLIN=${1:?"the program (build/tavlin) as first argument"}
SOURCES=${2:?"the source tree as second argument"}
TAVLIN=$(realpath "$TAVLIN")
SOURCES=$(realpath "$SOURCES")

for outil in Xvfb xdotool import convert; do
  if ! command -v "$outil" >/dev/null 2>&1; then
    echo "SKIP: $outil is missing (Debian: xvfb, xdotool, imagemagick)"
    exit 77
  fi
done

JOURNEE=$(basename "$0" .sh)
SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/tavlin-$JOURNEE.XXXXXX")
PROGRAMME="$SCRATCH/programme"
ETAPE=0
PID_TAVLIN=""
PID_XVFB=""
REUSSI=0
DEBUT=$(date +%s)

# Each helper's limit, in seconds: a step that normally takes a second or two
# on a loaded machine gets twenty.
LIMITE=${TAVLIN_PARCOURS_LIMITE:-20}

terminer() {
  if [ -n "$PID_TAVLIN" ] && kill -0 "$PID_TAVLIN" 2>/dev/null; then
    kill "$PID_TAVLIN" 2>/dev/null
    wait "$PID_TAVLIN" 2>/dev/null
  fi
  if [ -n "$PID_XVFB" ]; then
    kill "$PID_XVFB" 2>/dev/null
    wait "$PID_XVFB" 2>/dev/null
  fi
  if [ "$REUSSI" = 1 ] && [ -z "${TAVLIN_PARCOURS_GARDER:-}" ]; then
    rm -rf "$SCRATCH"
  else
    echo "The screenshots of each step and the program's output are kept in: $SCRATCH"
  fi
}
trap terminer EXIT

etape() {
  ETAPE=$((ETAPE + 1))
  printf '[%3ss] %02d %s\n' "$(($(date +%s) - DEBUT))" "$ETAPE" "$*"
}

# A screenshot of the whole screen, numbered with the current step.
capture() {
  local fichier
  fichier=$(printf '%s/%02d-%s.png' "$SCRATCH" "$ETAPE" "$1")
  import -window root "$fichier" 2>/dev/null
  echo "$fichier"
}

echouer() {
  local derniere
  derniere=$(capture echec)
  echo "FAILED at step $ETAPE: $*"
  echo "Last screen: $derniere"
  if [ -f "$SCRATCH/tavlin.log" ]; then
    echo "--- the program's output:"
    tail -n 20 "$SCRATCH/tavlin.log"
  fi
  exit 1
}

# A virtual screen on a free display (the server picks it and tells us),
# without key auto-repeat: on a loaded machine xdotool can hold a key down
# longer than the repeat delay, and a letter would come twice.
demarrer_ecran() {
  local fd_fichier="$SCRATCH/affichage"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -r 3>"$fd_fichier" >"$SCRATCH/xvfb.log" 2>&1 &
  PID_XVFB=$!
  local fin=$((SECONDS + LIMITE))
  while [ ! -s "$fd_fichier" ] || ! grep -q '^[0-9]' "$fd_fichier"; do
    kill -0 "$PID_XVFB" 2>/dev/null || { cat "$SCRATCH/xvfb.log"; echouer "Xvfb did not start"; }
    [ $SECONDS -lt $fin ] || echouer "Xvfb gave no display number"
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$fd_fichier")"
  local n=0
  until xdotool getmouselocation >/dev/null 2>&1; do
    n=$((n + 1)); [ $n -lt 100 ] || echouer "the display $DISPLAY does not answer"
    sleep 0.1
  done
  if command -v xset >/dev/null 2>&1; then
    xset r off
  fi
}

# A scratch program folder filled from the shipped data, as a new
# installation has it: no settings file yet.
preparer_dossier() {
  "$SOURCES/scripts/prepare-program-folder.sh" "$PROGRAMME" >/dev/null || echouer "cannot fill $PROGRAMME"
  rm -f "$PROGRAMME/defaut" "$PROGRAMME/defaut1"
  mkdir -p "$SCRATCH/home" "$SCRATCH/runtime"
  chmod 700 "$SCRATCH/runtime"
}

# Starts the program in the program folder, on the virtual screen, with a
# home of its own (the user's data folder must not be the one it uses) and
# no print server (a journey that prints must never reach a real printer:
# the program then prints into a PDF).
lancer() {
  (cd "$PROGRAMME" && exec env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb HOME="$SCRATCH/home" \
     XDG_RUNTIME_DIR="$SCRATCH/runtime" XDG_DATA_HOME="$SCRATCH/home/.local/share" \
     CUPS_SERVER="$SCRATCH/sans-imprimante" \
     "$TAVLIN" >>"$SCRATCH/tavlin.log" 2>&1) &
  PID_TAVLIN=$!
}

attendre_fin_programme() {
  local fin=$((SECONDS + LIMITE))
  while kill -0 "$PID_TAVLIN" 2>/dev/null; do
    [ $SECONDS -lt $fin ] || echouer "the program did not end"
    sleep 0.1
  done
  wait "$PID_TAVLIN" 2>/dev/null
  local code=$?
  PID_TAVLIN=""
  [ $code -eq 0 ] || echouer "the program ended with code $code"
}

# Waits for a visible window whose title matches (a regular expression);
# FENETRE is its id.
FENETRE=""
attendre_fenetre() {
  FENETRE=$(timeout "$LIMITE" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n1)
  [ -n "$FENETRE" ] || echouer "no window titled '$1'"
}

# Gives the keyboard to the program's visible main window (there is no window
# manager to do it).
clavier() {
  attendre_fenetre '^TAVLIN'
  timeout 5 xdotool windowfocus --sync "$FENETRE" 2>/dev/null || xdotool windowfocus "$FENETRE"
}

# Answers the program's message box (titled "Message") by a key: the box is
# given the keyboard, shown on the step's screenshot, answered, and waited
# for until it is gone.
repondre_message() {
  local touche=$1 nom=$2 boite
  attendre_fenetre '^Message$'
  boite=$FENETRE
  timeout 5 xdotool windowfocus --sync "$boite" 2>/dev/null || xdotool windowfocus "$boite"
  capture "$nom" >/dev/null
  xdotool key --delay 80 "$touche"
  local fin=$((SECONDS + LIMITE))
  while xdotool search --onlyvisible --name '^Message$' 2>/dev/null | grep -qx "$boite"; do
    [ $SECONDS -lt $fin ] || echouer "the message box stayed after $touche"
    sleep 0.1
  done
}

taper() {
  xdotool type --delay 80 "$1"
}

touche() {
  xdotool key --delay 80 "$@"
}

cliquer() {
  xdotool mousemove --sync "$1" "$2"
  xdotool click 1
}

# How many pixels of one exact colour (#RRGGBB) an image has in a region
# (WxH+X+Y).
compter() {
  local image=$1 couleur=${2^^} region=$3
  convert "$image" -crop "$region" +repage -alpha off -depth 8 -format %c histogram:info:- 2>/dev/null \
    | awk -v c="$couleur" '{ for (i = 2; i <= NF; i++) if ($i == c) { n += $1; break } } END { print n + 0 }'
}

# Polls the screen until a condition on it holds. The condition is a shell
# function given the current screenshot; the last screenshot is kept under the
# step's name.
attendre_ecran() {
  local description=$1 condition=$2 nom=$3
  local fin=$((SECONDS + LIMITE)) image="$SCRATCH/courant.png"
  while :; do
    import -window root "$image" 2>/dev/null
    if [ -s "$image" ] && "$condition" "$image"; then
      cp "$image" "$(printf '%s/%02d-%s.png' "$SCRATCH" "$ETAPE" "$nom")"
      return 0
    fi
    kill -0 "$PID_TAVLIN" 2>/dev/null || echouer "the program ended while waiting for: $description"
    [ $SECONDS -lt $fin ] || echouer "waited ${LIMITE}s for: $description"
    sleep 0.2
  done
}

attendre_fichier() {
  local fin=$((SECONDS + LIMITE))
  until [ -e "$1" ]; do
    [ $SECONDS -lt $fin ] || echouer "no file $1"
    sleep 0.1
  done
}

# --- What the screens look like at 1024 x 768 ------------------------------------

# The first-run notice: the grey rounded panel over the picture.
ecran_avis() { [ "$(compter "$1" '#C0C0C0' 520x220+262+428)" -gt 40000 ]; }
# The settings screen: its navy heading.
ecran_parametres() { [ "$(compter "$1" '#000080' 700x24+20+36)" -gt 500 ]; }
# The identification screen: its light green everywhere.
ecran_identification() { [ "$(compter "$1" '#80FF80' 1024x700+0+20)" -gt 300000 ]; }
# The identification card open (grey card on the green).
ecran_fiche() { ecran_identification "$1" && [ "$(compter "$1" '#C0C0C0' 560x250+228+305)" -gt 60000 ]; }
# "Nouvelle inscription ?", the red frame.
ecran_inscription() { [ "$(compter "$1" '#E00000' 500x200+172+475)" -gt 40000 ]; }
# "Choix des leçons", the blue frame.
ecran_niveau() { [ "$(compter "$1" '#2040C0' 1024x700+0+20)" -gt 40000 ]; }
# The writing sheet: its blue band of tools.
ecran_feuille() {
  [ "$(compter "$1" '#0000FF' 1024x180+0+580)" -gt 50000 ] \
    && [ "$(compter "$1" '#C0C0C0' 1020x540+2+22)" -gt 400000 ]
}
# The panel of the file name, or of the list of texts (light yellow).
ecran_panneau_jaune() { [ "$(compter "$1" '#FFFFC0' 1024x700+0+20)" -gt 20000 ]; }

# The help panel over the sheet (a rule's statement, teal).
ecran_aide() { [ "$(compter "$1" '#00C0C0' 1024x740+0+20)" -gt 30000 ]; }
sans_aide() { feuille_soulignee "$1" && [ "$(compter "$1" '#00C0C0' 1024x740+0+20)" -eq 0 ]; }

# The underlines on the sheet's writing area (above the band): red for a
# broken rule, yellow for an unknown word.
ROUGE_MIN=60
JAUNE_MIN=60
rouges() { compter "$1" '#FF0000' 1020x540+2+22; }
jaunes() { compter "$1" '#FFFF00' 1020x540+2+22; }
feuille_soulignee() {
  ecran_feuille "$1" && [ "$(rouges "$1")" -ge $ROUGE_MIN ] && [ "$(jaunes "$1")" -ge $JAUNE_MIN ]
}
feuille_vide() {
  ecran_feuille "$1" && [ "$(rouges "$1")" -eq 0 ] && [ "$(jaunes "$1")" -eq 0 ] \
    && [ "$(compter "$1" '#000000' 1020x540+2+22)" -lt 50 ]
}

# --- Steps shared by the journeys ------------------------------------------------

# A fresh folder's first start, through the notice and the settings screen,
# to the identification screen with the settings saved.
premier_demarrage() {
  etape "first start in a fresh program folder: the first-run notice"
  lancer
  attendre_fenetre '^TAVLIN$'
  attendre_ecran "the first-run notice" ecran_avis avis
  [ ! -e "$PROGRAMME/defaut" ] || echouer "a settings file exists before the settings were saved"

  etape "Continuer: the management settings"
  clavier
  touche alt+c
  attendre_fenetre '^TAVLIN -- Modifier les paramètres de gestion$'
  attendre_ecran "the settings screen" ecran_parametres parametres

  etape "save the settings: the identification screen"
  # The button "&Enregistrer ces paramètres" by its underlined letter: Alt+E
  # is also the Edition menu's, and the screen's button comes first.
  clavier
  touche alt+e
  attendre_fichier "$PROGRAMME/defaut"
  attendre_fichier "$PROGRAMME/defaut1"
  attendre_ecran "the identification screen after saving" ecran_identification identification
  [ -d "$PROGRAMME/eleves" ] || echouer "the pupils' folder was not made"
}

# The Fichier menu, opened by its key; its white box under the title.
ecran_menu_fichier() { [ "$(compter "$1" '#FFFFFF' 180x190+8+22)" -gt 25000 ]; }
ouvrir_fichier() {
  touche alt+f
  attendre_ecran "the Fichier menu" ecran_menu_fichier menu
}

quitter_par_menu() {
  clavier
  ouvrir_fichier
  touche q
  attendre_fin_programme
}

# Starting again in a folder with settings: the identification screen, never
# the notice nor the settings.
redemarrer() {
  lancer
  attendre_fenetre '^TAVLIN'
  local fin=$((SECONDS + LIMITE)) image="$SCRATCH/courant.png"
  while :; do
    import -window root "$image" 2>/dev/null
    if [ -s "$image" ]; then
      ecran_avis "$image" && { cp "$image" "$SCRATCH/$(printf %02d "$ETAPE")-avis.png"; echouer "the first-run notice came again"; }
      ecran_parametres "$image" && echouer "the settings screen came again"
      if ecran_identification "$image"; then
        cp "$image" "$(printf '%s/%02d-identification.png' "$SCRATCH" "$ETAPE")"
        break
      fi
    fi
    kill -0 "$PID_TAVLIN" 2>/dev/null || echouer "the program ended at its start"
    [ $SECONDS -lt $fin ] || echouer "waited ${LIMITE}s for the identification screen"
    sleep 0.2
  done
}

# On the identification screen: the personal folder's picture, then the card.
remplir_fiche() {
  local groupe=$1 prenom=$2 nom=$3
  # The picture "dossier personnel" acts when the button is released over it.
  cliquer 340 470
  attendre_ecran "the identification card" ecran_fiche fiche
  clavier
  taper "$groupe"; touche Return
  taper "$prenom"; touche Return
  taper "$nom"; touche Return
  # Enter moved the focus to OK; Enter presses it.
  touche Return
}

# From the registration manager: "Quitter" back to the identification
# screen, where the pupil just registered identifies and reaches an empty
# writing sheet.
quitter_gestion_et_identifier() {
  local groupe=$1 prenom=$2 nom=$3
  etape "Quitter: back to the identification screen"
  touche alt+q
  attendre_fenetre '^TAVLIN$'
  attendre_ecran "the identification screen" ecran_identification identification

  etape "the pupil identifies: the writing sheet"
  remplir_fiche "$groupe" "$prenom" "$nom"
  attendre_ecran "the writing sheet, empty" feuille_vide feuille
}

reussir() {
  REUSSI=1
  echo "PASSED in $(($(date +%s) - DEBUT))s"
  exit 0
}
