#!/usr/bin/env bash
# Fills a writable program folder (default build/programme) with the shipped
# data files. Files already there are kept: teachers edit some of them
# (rule statements, rule ages, proper names, settings).
set -euo pipefail
cd "$(dirname "$0")/.."
dest="${1:-build/programme}"
mkdir -p "$dest"
for f in data/*; do
  [ -f "$f" ] || continue
  case "$(basename "$f")" in
    *.md|*.txt.source|sources*|LICENCE*|*.tsv|*.csv) continue ;;
  esac
  [ -e "$dest/$(basename "$f")" ] || cp "$f" "$dest/"
done
echo "$dest"
