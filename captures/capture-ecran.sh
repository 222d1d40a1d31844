#!/usr/bin/env bash
# Starts the real program under Xvfb in a given program folder, waits, and
# saves a screenshot of the whole virtual screen as a PNG.
#
#   captures/capture-ecran.sh [-t 1024x768] [-a 6] [-p build/tavlin] DOSSIER IMAGE.png
#
#   -t  screen size (default 1024x768)
#   -a  seconds to wait before the shot (default 6: the splash stays about 4 s);
#       a list such as "2,7" saves IMAGE-2.png and IMAGE-7.png from one run
#   -p  the program (default build/tavlin)
# Needs xvfb-run, xwd and ImageMagick's convert (scripts/setup-debian.sh).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
taille=1024x768
attentes=6
programme="$racine/build/tavlin"
usage="usage: $0 [-t LxH] [-a secondes[,secondes...]] [-p programme] DOSSIER IMAGE.png"
while getopts "t:a:p:" option; do
  case "$option" in
    t) taille="$OPTARG" ;;
    a) attentes="$OPTARG" ;;
    p) programme="$(realpath "$OPTARG")" ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -eq 2 ] || { echo "$usage" >&2; exit 2; }
dossier="$(realpath "$1")"
image="$(realpath -m "$2")"
[ -x "$programme" ] || { echo "$programme: not built (scripts/build.sh)" >&2; exit 1; }
[ -d "$dossier" ] || { echo "$dossier: no such folder" >&2; exit 1; }
for outil in xvfb-run xwd convert; do
  command -v "$outil" >/dev/null || { echo "$outil missing: run scripts/setup-debian.sh" >&2; exit 1; }
done

export TAVLIN_CAPTURE_PROGRAMME="$programme" TAVLIN_CAPTURE_DOSSIER="$dossier" \
       TAVLIN_CAPTURE_IMAGE="$image" TAVLIN_CAPTURE_ATTENTES="$attentes"
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 ${taille}x24" bash -c '
  set -u
  cd "$TAVLIN_CAPTURE_DOSSIER"
  "$TAVLIN_CAPTURE_PROGRAMME" >/dev/null 2>&1 &
  pid=$!
  IFS=, read -ra liste <<< "$TAVLIN_CAPTURE_ATTENTES"
  ecoule=0
  for a in "${liste[@]}"; do
    sleep $(( a - ecoule > 0 ? a - ecoule : 0 ))
    ecoule=$a
    if [ ${#liste[@]} -gt 1 ]; then
      sortie="${TAVLIN_CAPTURE_IMAGE%.png}-$a.png"
    else
      sortie="$TAVLIN_CAPTURE_IMAGE"
    fi
    xwd -root -silent | convert xwd:- png:"$sortie"
    echo "$sortie"
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
'
