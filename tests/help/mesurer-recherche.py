#!/usr/bin/env python3
"""Measures the dictionary search on a list of children's misspellings.

    tests/help/mesurer-recherche.py TAVLIN-LEXIQUE DOSSIER [LISTE] [--hunspell] [--source lettres|sons]

LISTE (default: tests/help/donnees/fautes-enfants.tsv) holds one
misspelling a line, a tab, the intended word. For each misspelling that the
lexicon does not know (the word the sheet underlines in yellow), the command
`tavlin-lexique --chercher` is run; the script prints how often the
intended word is among the proposals and how often it is first. With
--hunspell the same is measured with `hunspell -d fr -a` for comparison.
Lines whose misspelling is a known word, or whose intended word the
lexicon does not know, are counted apart and left out.
"""
import subprocess
import sys
from pathlib import Path


def lire(liste):
    paires, vus = [], set()
    for ligne in Path(liste).read_text(encoding="utf-8").splitlines():
        if not ligne.strip() or ligne.startswith("#"):
            continue
        faute, voulu = ligne.split("\t")
        if (faute, voulu) not in vus:
            vus.add((faute, voulu))
            paires.append((faute, voulu))
    return paires


def connus(outil, dossier, mots):
    sortie = subprocess.run([outil, "--dossier", dossier, *mots], capture_output=True, text=True).stdout
    inconnus = {l.split("\t")[0] for l in sortie.splitlines() if l.endswith("\tinconnu")}
    return {m: m.lower() not in inconnus for m in mots}


def propositions(outil, dossier, mot, source):
    commande = [outil, "--dossier", dossier, "--chercher", mot]
    if source:
        commande.append("--" + source)
    sortie = subprocess.run(commande, capture_output=True, text=True).stdout
    return [l.split("\t")[0] for l in sortie.splitlines()]


def hunspell(mots):
    entree = "\n".join(mots) + "\n"
    sortie = subprocess.run(["hunspell", "-d", "fr", "-a"], input=entree, capture_output=True, text=True).stdout
    blocs = sortie.split("\n\n")
    resultats = []
    lignes = [l for l in sortie.splitlines()[1:]]
    for l in lignes:
        if not l:
            continue
        if l.startswith("&"):
            resultats.append([s.strip() for s in l.split(":", 1)[1].split(",")])
        elif l.startswith("#"):
            resultats.append([])
        else:  # * + - : the word is known
            resultats.append(None)
    return resultats


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    source = None
    if "--source" in sys.argv:
        source = sys.argv[sys.argv.index("--source") + 1]
        args.remove(source)
    outil, dossier = args[0], args[1]
    liste = args[2] if len(args) > 2 else str(Path(__file__).parent / "donnees" / "fautes-enfants.tsv")
    paires = lire(liste)
    connaissance = connus(outil, dossier, sorted({m for p in paires for m in p if " " not in m}))
    gardees = [(f, v) for f, v in paires if f != v and not connaissance.get(f, True) and connaissance.get(v, False)]
    ecartees = len(paires) - len(gardees)
    dans, premier, manques = 0, 0, []
    for faute, voulu in gardees:
        p = propositions(outil, dossier, faute, source)
        if voulu in p:
            dans += 1
            if p[0] == voulu:
                premier += 1
        else:
            manques.append((faute, voulu, p[:3]))
    n = len(gardees)
    print(f"Tavlin: {n} fautes ({ecartees} lignes écartées): parmi les propositions {dans} ({100*dans/n:.1f} %), "
          f"en premier {premier} ({100*premier/n:.1f} %)")
    if "--manques" in sys.argv:
        for m in manques:
            print("  manque:", *m)
    if "--hunspell" in sys.argv:
        r = hunspell([f for f, _ in gardees])
        hd = hp = 0
        for (faute, voulu), s in zip(gardees, r):
            if s and voulu in s:
                hd += 1
                if s[0] == voulu:
                    hp += 1
        print(f"Hunspell fr: parmi les propositions {hd} ({100*hd/n:.1f} %), en premier {hp} ({100*hp/n:.1f} %)")


if __name__ == "__main__":
    main()
