#!/usr/bin/env python3
"""Rebuilds the machine's part of the correct-French corpus from the French
manual pages and the French message catalogues of the programs installed
here: running prose only (no option lists, commands,
paths or markup), each paragraph once. A page goes whole to the tuned part
(reglage) or to the held-out part (reserve), by a hash of its name, so that
the held-out part is never seen while tuning.

    scripts/extraire-francais-machine.py
"""
import gettext, glob, gzip, os, re, subprocess, hashlib, sys
RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MOT = re.compile(r"[A-Za-zÀ-ÖØ-öø-ÿŒœ]+")
def francais(t):
    m = MOT.findall(t.lower())
    fr = sum(x in ("le","la","les","de","des","est","et","un","une","pour","que") for x in m)
    en = sum(x in ("the","of","and","is","to","for","with","this","that","be") for x in m)
    return fr >= 3 and fr > 3*en
# The French pages of every folder of the manual search path.
chemins = subprocess.run(["manpath"], capture_output=True, text=True).stdout.strip().split(":")
pages = sorted(p for c in chemins if c for p in glob.glob(os.path.join(c, "fr", "man*", "*.gz")))
vus = set(); sorties = {"reglage": [], "reserve": []}
for p in pages:
    r = subprocess.run(["groff","-k","-Kutf8","-man","-Tutf8","-rHY=0","-rLL=3000n","-P","-cbou"], input=gzip.open(p).read(), capture_output=True)
    t = r.stdout.decode("utf-8","replace")
    paras = []
    for par in re.split(r"\n\s*\n", t):
        s = " ".join(l.strip() for l in par.splitlines())
        s = re.sub(r"\s+", " ", s).strip()
        if len(s) < 80 or not s.endswith(".") : continue
        if re.search(r"[=/<>{}\[\]_$|\\@#*~`^%+]|::|--|\s-\w|\w\(\d|\.\w|\"|'\w+'", s): continue
        s = re.sub(r"\b([lLdDjJnNsScCmMtT]|[Qq]u)' ", r"\1'", s)
        # A section heading run into its first paragraph ("DESCRIPTION Ce
        # programme...") is not prose.
        s = re.sub(r"^[A-ZÀ-Þ]{3,} (?=[A-ZÀ-Þ])", "", s)
        s = re.sub(r" ([,.])", r"\1", s)
        if len(re.findall(r"\b[A-Z]{2,}\b", s)) > 1: continue
        if "traduction" in s and ("Veuillez" in s or "française" in s): continue
        # A definition list's entry (a term, then its text) or a bullet is not running prose.
        if not re.match(r"[A-ZÀ-ÖØ-Þ]", s) or re.match(r"\S+:", s): continue
        if not francais(s): continue
        if s in vus: continue
        vus.add(s); paras.append(s)
    if not paras: continue
    nom = os.path.basename(p)
    partie = "reserve" if int(hashlib.md5(nom.encode()).hexdigest(),16) % 5 < 2 else "reglage"
    sorties[partie].extend(paras)
def ecrire(sorties, nom):
    for k, v in sorties.items():
        txt = "\n\n".join(v) + "\n"
        open(os.path.join(RACINE, "tests/checker/corpus/francais-correct", k, nom), "w").write(txt)
        print(nom, k, len(MOT.findall(txt)), len(v))
ecrire(sorties, "pages-de-manuel.txt")

# The French message catalogues of the programs: whole sentences only, without
# placeholders or markup, a catalogue going whole to one part.
sorties = {"reglage": [], "reserve": []}
# The system's data folders, as the XDG base directories name them.
dossiers = [d for d in os.environ.get("XDG_DATA_DIRS", "/usr/local/share:/usr/share").split(":") if d]
for mo in sorted(p for d in dossiers for p in glob.glob(os.path.join(d, "locale", "fr", "LC_MESSAGES", "*.mo"))):
    nom = os.path.basename(mo)
    if nom.startswith("iso_"):
        continue
    try:
        catalogue = gettext.GNUTranslations(open(mo, "rb"))._catalog
    except Exception:
        continue
    partie = "reserve" if int(hashlib.md5(nom.encode()).hexdigest(), 16) % 5 < 2 else "reglage"
    for v in sorted(x for x in catalogue.values() if isinstance(x, str)):
        s = re.sub(r"\s+", " ", v).strip()
        if len(s) < 60 or not s.endswith(".") or not re.match(r"[A-ZÀ-ÖØ-Þ]", s):
            continue
        if re.search(r"[=/<>{}\[\]_$|\\@#*~`^%+&]|::|--|\s-\w|\w\(\d|\.\w|\"|'\w+'", s) or s in vus:
            continue
        vus.add(s)
        sorties[partie].append(s)
ecrire(sorties, "messages-des-programmes.txt")
