#!/usr/bin/env python3
"""Measures the checker on the corpora of the repository with tavlin-verifier.

    scripts/mesurer-correcteur.py [BUILD] [--details] [--donnees DOSSIER] [--texte FICHIER]...

BUILD is the build folder (default: build). Prints, one line per corpus:
- the pupils' corpora (tests/checker/corpus/*.txt): errors caught on the
  right word, errors missed, rule marks on correct sentences (false alarms)
  and extra rule marks inside faulty sentences;
- the texts of correct French (bench/horla.txt, tests/checker/corpus/
  francais-correct/reglage and reserve, and the French manual pages of the
  machine when there are any): rule marks and unknown-word marks per 1,000
  words, and among the unknown words those that hunspell's French dictionary
  accepts ("admis", when hunspell is installed). The part "reserve" is only
  measured, never tuned on.
--details also lists every miss and every false alarm. --texte measures one
more text of correct French as the others (one paragraph a line; lines
starting with "# " are left out, so that a text may name its sources).
--donnees reads the data files of another folder (a lexicon just rebuilt)
instead of data/.
"""
import collections
import glob
import gzip
import os
import re
import subprocess
import sys
import tempfile

RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TEXTES = [sys.argv[k + 1] for k in range(1, len(sys.argv) - 1) if sys.argv[k] == "--texte"]
AUTRESDONNEES = [sys.argv[k + 1] for k in range(1, len(sys.argv) - 1) if sys.argv[k] == "--donnees"]
args = [a for k, a in enumerate(sys.argv[1:], 1)
        if not a.startswith("--") and sys.argv[k - 1] not in ("--texte", "--donnees")]
DETAILS = "--details" in sys.argv
BUILD = os.path.abspath(args[0]) if args else os.path.join(RACINE, "build")
VERIFIER = os.path.join(BUILD, "tools", "tavlin-verifier", "tavlin-verifier")
DONNEES = os.path.abspath(AUTRESDONNEES[-1]) if AUTRESDONNEES else os.path.join(RACINE, "data")


def verifier(chemin):
    """Marks of a text: {paragraph: [(position, word, kind, rule)]}."""
    r = subprocess.run([VERIFIER, "--dossier", DONNEES, chemin], capture_output=True, text=True)
    if r.returncode not in (0, 1):
        sys.exit("tavlin-verifier: " + r.stderr)
    marques = collections.defaultdict(list)
    for ligne in r.stdout.splitlines():
        c = ligne.split("\t")
        regle = int(c[4]) if c[3] == "règle" and c[4] else 0
        marques[int(c[0])].append((int(c[1]), c[2], c[3], regle))
    return marques


def lirecorpus(chemin):
    """Sentences of a pupils' corpus: (text, {position: rule or 0}).
    A faulty word carries its rule in braces after it ("enfant{11}") or a
    star before it ("*a")."""
    phrases = []
    for ligne in open(chemin, encoding="utf-8"):
        ligne = ligne.rstrip("\r\n")
        if not ligne.strip() or ligne.startswith("#"):
            continue
        texte, fautes, debut = "", {}, 1
        k = 0
        while k < len(ligne):
            c = ligne[k]
            if c == "{":
                fin = ligne.index("}", k)
                n = ligne[k + 1:fin]
                fautes[debut] = int(n) if n else 0
                k = fin + 1
                continue
            if c == "*":
                fautes[len(texte) + 1] = 0
                k += 1
                continue
            if c in " '-’":
                debut = len(texte) + 2
            texte += c
            k += 1
        phrases.append((texte, fautes))
    return phrases


def mesurercorpus(chemin):
    phrases = lirecorpus(chemin)
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False, encoding="utf-8") as f:
        for texte, _ in phrases:
            f.write(texte + "\n")
        nom = f.name
    marques = verifier(nom)
    os.unlink(nom)
    fautes = trouvees = bonnes = fausses = phrasesfausses = entrop = 0
    rapport = []
    for i, (texte, attendues) in enumerate(phrases, 1):
        regles = {p: r for p, _, sorte, r in marques.get(i, []) if sorte == "règle"}
        desc = " ".join(f"{m}:{r or '?'}" for _, m, _, r in marques.get(i, []))
        if not attendues:
            if regles:
                fausses += len(regles)
                phrasesfausses += 1
                rapport.append(f"  fausse alerte : {texte} -> {desc}")
            continue
        for pos, regle in attendues.items():
            fautes += 1
            if pos in regles:
                trouvees += 1
                if regle == 0 or regles[pos] == regle:
                    bonnes += 1
                else:
                    rapport.append(f"  autre règle : {texte} (attendue {regle}) -> {desc}")
            else:
                rapport.append(f"  manquée : {texte} -> {desc}")
        entrop += sum(1 for p in regles if p not in attendues)
    print(f"{os.path.basename(chemin):28} {fautes:4} fautes {trouvees:4} trouvées ({bonnes} bonne règle) "
          f"{fautes - trouvees:3} manquées  {fausses:3} fausses alertes ({phrasesfausses} phrases justes)  "
          f"{entrop:3} en trop")
    if DETAILS:
        print("\n".join(rapport))


MOT = re.compile(r"[A-Za-zÀ-ÖØ-öø-ÿŒœ]+")


def admis(mots):
    """The words among `mots` that hunspell's French dictionary accepts (empty without hunspell)."""
    try:
        r = subprocess.run(["hunspell", "-d", "fr", "-G"], input="\n".join(mots), capture_output=True, text=True)
    except OSError:
        return set()
    return set(r.stdout.split())


def mesurertexte(nom, chemins):
    mots = regles = inconnus = 0
    compte = collections.Counter()
    inconnusvus = collections.Counter()
    for chemin in chemins:
        mots += len(MOT.findall(open(chemin, encoding="utf-8").read()))
        for par, liste in verifier(chemin).items():
            for pos, mot, sorte, regle in liste:
                if sorte == "règle":
                    regles += 1
                    compte[regle] += 1
                else:
                    inconnus += 1
                    inconnusvus[mot] += 1
    if not mots:
        return
    bons = admis(list(inconnusvus))
    nbons = sum(n for m, n in inconnusvus.items() if m in bons)
    print(f"{nom:28} {mots:6} mots  {1000 * regles / mots:6.2f} règles /1000  "
          f"{1000 * inconnus / mots:6.2f} inconnus /1000 ({1000 * nbons / mots:5.2f} admis)   règles: "
          + " ".join(f"{r}×{n}" for r, n in compte.most_common(8)))
    if DETAILS:
        print("   inconnus admis: " + " ".join(f"{m}×{n}" for m, n in inconnusvus.most_common() if m in bons))


def francais(texte):
    """True when a paragraph reads as French rather than English."""
    mots = MOT.findall(texte.lower())
    fr = sum(m in ("le", "la", "les", "de", "des", "est", "et", "un", "une", "pour", "que") for m in mots)
    en = sum(m in ("the", "of", "and", "is", "to", "for", "with", "this", "that", "be") for m in mots)
    return fr >= 3 and fr > 3 * en


def pagesdemanuel():
    """Prose of the French manual pages of the machine, in a temporary file."""
    try:
        chemins = subprocess.run(["manpath"], capture_output=True, text=True).stdout.strip().split(":")
    except OSError:
        return None
    pages = sorted(p for c in chemins if c for p in glob.glob(os.path.join(c, "fr", "man*", "*.gz")))
    if not pages:
        return None
    f = tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False, encoding="utf-8")
    for p in pages:
        r = subprocess.run(["groff", "-k", "-Kutf8", "-man", "-Tutf8", "-P", "-cbou"], input=gzip.open(p).read(),
                           capture_output=True)
        texte = r.stdout.decode("utf-8", "replace")
        texte = re.sub(r"-\n\s*", "", texte)
        for paragraphe in re.split(r"\n\s*\n", texte):
            lignes = [l.strip() for l in paragraphe.splitlines()]
            p2 = " ".join(lignes)
            # Keep running prose only: sentences, no option lists or commands.
            if len(p2) > 80 and p2.endswith(".") and not re.search(r"[=/<>{}\[\]_$|\\@]|--|\s-\w", p2) \
                    and not re.search(r"\b[A-Z]{3,}\b", p2) and francais(p2):
                f.write(p2 + "\n\n")
    f.close()
    return f.name


def main():
    if not os.path.exists(VERIFIER):
        sys.exit(f"build the target tavlin-verifier first ({VERIFIER})")
    print("Corpus d'élèves (fautes marquées)")
    for c in sorted(glob.glob(os.path.join(RACINE, "tests/checker/corpus/*.txt"))):
        mesurercorpus(c)
    print("Français correct (marques pour 1000 mots)")
    mesurertexte("bench/horla.txt", [os.path.join(RACINE, "bench/horla.txt")])
    correct = os.path.join(RACINE, "tests/checker/corpus/francais-correct")
    for partie in ("reglage", "reserve"):
        mesurertexte(f"francais-correct/{partie}", sorted(glob.glob(os.path.join(correct, partie, "*.txt"))))
    for texte in TEXTES:
        propre = tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False, encoding="utf-8")
        for ligne in open(texte, encoding="utf-8"):
            if not ligne.startswith("# ") and ligne.strip():
                propre.write(ligne)
        propre.close()
        mesurertexte(os.path.basename(texte), [propre.name])
        os.unlink(propre.name)
    man = pagesdemanuel()
    if man:
        mesurertexte("pages de manuel (machine)", [man])
        os.unlink(man)


main()
