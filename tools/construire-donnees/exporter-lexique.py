#!/usr/bin/python3
"""Writes the French lexicon of the python3-grammalecte package (the
Dicollecte lexicon, all spelling variants) as a plain table that the data
builder reads: one inflected form a line, "form<TAB>lemma<TAB>tags", UTF-8,
sorted so that the same lexicon always gives the same bytes.

Usage: exporter-lexique.py OUTPUT.tsv
"""
import sys

from grammalecte.graphspell.ibdawg import IBDAWG


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: exporter-lexique.py SORTIE.tsv\n")
        return 2
    dictionnaire = IBDAWG("fr-allvars.json")
    lignes = sorted("\t".join(entree) for entree in dictionnaire.select())
    with open(sys.argv[1], "w", encoding="utf-8", newline="\n") as sortie:
        sortie.write("# " + dictionnaire.sDicName + " " + dictionnaire.sDate + "\n")
        for ligne in lignes:
            sortie.write(ligne + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
