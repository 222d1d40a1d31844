#!/usr/bin/env bash
# Exports the installed lexicon, rebuilds the data files into a scratch
# folder with verification, and compares them with the shipped ones.
#   reconstruire.sh CONSTRUIRE-DONNEES DATA-DIR SCRATCH-DIR [--installer]
# With --installer the rebuilt files are copied into DATA-DIR instead.
set -euo pipefail
builder="$1"; data="$2"; scratch="$3"; mode="${4:-}"
here="$(cd "$(dirname "$0")" && pwd)"
if ! /usr/bin/python3 -c 'import grammalecte.graphspell' 2>/dev/null; then
  echo "python3-grammalecte is not installed: skipped"
  exit 77
fi
# The French emoji annotations (Debian's unicode-cldr-core) name the pictures.
annotations="$(dpkg -L unicode-cldr-core 2>/dev/null | grep '/annotations/fr\.xml$' | head -n 1 || true)"
if [ -z "$annotations" ] || [ ! -f "$annotations" ]; then
  echo "unicode-cldr-core is not installed: skipped"
  exit 77
fi
rm -rf "$scratch"; mkdir -p "$scratch/sortie"
/usr/bin/python3 "$here/exporter-lexique.py" "$scratch/lexique.tsv"
"$builder" --lexique "$scratch/lexique.tsv" --sources "$data/sources" \
  --sortie "$scratch/sortie" --annotations "$annotations" --verifier --rapport "$scratch/rapport.txt" >/dev/null || {
  cat "$scratch/rapport.txt"; exit 1; }
status=0
for f in "$scratch"/sortie/*; do
  name="$(basename "$f")"
  if [ "$mode" = "--installer" ]; then
    cp "$f" "$data/$name"
  elif ! cmp -s "$f" "$data/$name"; then
    echo "differs from the shipped file: $name"; status=1
  fi
done
tail -n 3 "$scratch/rapport.txt"
exit $status
