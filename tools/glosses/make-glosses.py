#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes glosses/<lang>.txt (the meaning of each verb) beside the bundled
verb sets, from the FreeDict English-X dictionaries, with the hand-made
corrections of fixes/<lang>.txt laid over them.

Needs Python 3 and the Debian packages dict-freedict-eng-deu, -fra, -spa,
-ita, -por, -rus, -tur (the .dict.dz and .index files in /usr/share/dictd).
Run it once after the verb sets change, then review the result:

    tools/glosses/make-glosses.py [--dict-dir DIR] [LANG ...]

eng-pol is not used: its text is under the GFDL, which the GPL-3 program's
data may not take in (see data/glosses/LICENSES).
"""

import argparse
import gzip
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
SETS = [ROOT / "data", ROOT / "data" / "en-GB"]
FIXES = pathlib.Path(__file__).resolve().parent / "fixes"
WIDTH = 25  # the infinitive column, as in the verb files
MAX_MEANING = 40  # what fits the label beside the question

# Language code of the file: FreeDict's code and the endings of an infinitive.
LANGUAGES = {
    "de": ("deu", ("en", "ern", "eln", "tun", "sein")),
    "fr": ("fra", ("er", "ir", "re", "oir")),
    "es": ("spa", ("ar", "er", "ir", "arse", "erse", "irse")),
    "it": ("ita", ("are", "ere", "ire", "arsi", "ersi", "irsi", "rre")),
    "pt": ("por", ("ar", "er", "ir", "or", "ôr")),
    "ru": ("rus", ("ть", "ться", "ти", "чь", "чься", "тись")),
    "tr": ("tur", ("mak", "mek")),
}

OBJECTS = ("", " sth", " sb", " sbsth", " sb sth", " oneself")

B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"


def b64(text):
    n = 0
    for c in text:
        n = n * 64 + B64.index(c)
    return n


def load_dictionary(folder, code):
    """Headword (lower case) -> the entries' texts, in the dictionary's order."""
    data = gzip.open(folder / f"freedict-eng-{code}.dict.dz").read()
    entries = {}
    with open(folder / f"freedict-eng-{code}.index", encoding="utf-8") as index:
        for line in index:
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 3:
                continue
            offset, size = b64(fields[1]), b64(fields[2])
            text = data[offset : offset + size].decode("utf-8", "replace")
            entries.setdefault(fields[0].lower(), []).append(text)
    return entries


def infinitives():
    verbs = []
    for folder in SETS:
        for name in ("regular.txt", "irregular.txt"):
            for line in (folder / name).read_text(encoding="latin-1").splitlines():
                inf = line[:WIDTH].strip().rstrip("*")
                if inf and inf not in verbs:
                    verbs.append(inf)
    return verbs


def clean(item):
    item = re.sub(r"<[^>]*>|\[[^\]]*\]|\([^)]*\)|\{[^}]*\}", " ", item)
    item = re.sub(r"^\d+\.\s*", "", item.strip())
    # Ding's object markers: "etw. kaufen" is "kaufen" to a learner.
    item = re.sub(r"(?<!\S)(etw|jdn|jdm|jds|jd)\.(/(etw|jdn|jdm)\.)?\s*", "", item)
    return " ".join(item.split()).strip(" ,;.")


def split_items(line):
    # Commas inside brackets do not part items.
    items, depth, start = [], 0, 0
    for i, c in enumerate(line):
        depth += c in "([<{"
        depth -= c in ")]>}"
        if depth == 0 and c in ",;":
            items.append(line[start:i])
            start = i + 1
    items.append(line[start:])
    return [c for c in map(clean, items) if c]


def is_verb(item, endings):
    words = item.split()
    return bool(words) and any(w.lower().endswith(endings) for w in (words[0], words[-1]))


def sense_lines(entry):
    """The translation lines of an entry: after the headword line, up to the
    first example, note or cross-reference."""
    lines = entry.split("\n")[1:]
    senses = []
    for line in lines:
        stripped = line.strip()
        if not stripped:
            continue
        if line.startswith(" ") or stripped.startswith(("see:", "Synonym", "Note:", '"')):
            if senses:
                break
            continue
        senses.append(stripped)
    return senses


def german_score(entry):
    head = entry.split("\n", 1)[0]
    if "<v" not in "\n".join(entry.split("\n", 2)[:2]):
        return None
    body = entry.split("\n", 2)
    first = body[1] if len(body) > 1 else ""
    score = 3 * ("(" in head)  # the entry with the conjugated forms is the main one
    score += min(entry.count('"  - '), 8)  # examples: a sense in common use
    score -= 4 * bool(re.search(r"\[[^\]]*\]", first))  # a special field or register
    score -= 2 * ("Note:" in entry.split("\n  ", 1)[0])
    return score


def meaning(entries, endings, german):
    if german:
        scored = [(german_score(e), -i, e) for i, e in enumerate(entries)]
        scored = [s for s in scored if s[0] is not None]
        entries = [e for _, _, e in sorted(scored, reverse=True)]
    chosen = []
    for entry in entries:
        for sense in sense_lines(entry):
            for item in split_items(sense):
                if is_verb(item, endings) and item not in chosen:
                    chosen.append(item)
                if len(chosen) == 2:
                    break
            if chosen:
                break  # the first sense that has a verb gives the meaning
        if chosen:
            break
    text = ", ".join(chosen[:2])
    if len(text) > MAX_MEANING and chosen:
        text = chosen[0]
    return text if len(text) <= MAX_MEANING else ""


def read_fixes(lang):
    """infinitive -> meaning ("-" drops the generated one)."""
    path = FIXES / f"{lang}.txt"
    fixes = {}
    if path.exists():
        for line in path.read_text(encoding="utf-8").splitlines():
            if not line.strip() or line.startswith("#"):
                continue
            fixes[line[:WIDTH].strip()] = line[WIDTH:].strip()
    return fixes


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--dict-dir", default="/usr/share/dictd", type=pathlib.Path)
    parser.add_argument("languages", nargs="*", default=list(LANGUAGES))
    args = parser.parse_args()
    verbs = infinitives()
    for lang in args.languages:
        if lang not in LANGUAGES:
            sys.exit(f"no dictionary for {lang!r}; known: {' '.join(LANGUAGES)}")
        code, endings = LANGUAGES[lang]
        dictionary = load_dictionary(args.dict_dir, code)
        fixes = read_fixes(lang)
        unknown = sorted(set(fixes) - set(verbs))
        if unknown:
            sys.exit(f"fixes/{lang}.txt names verbs of no set: {' '.join(unknown)}")
        table = {}
        for verb in verbs:
            # Ding lists a verb with an object under "buy sth." (the index drops the dot).
            entries = [e for key in OBJECTS for e in dictionary.get(verb + key, [])]
            text = fixes.get(verb) or meaning(entries, endings, lang == "de")
            if text and text != "-":
                table[verb] = text
        for folder in SETS:
            mine = set()
            for name in ("regular.txt", "irregular.txt"):
                for line in (folder / name).read_text(encoding="latin-1").splitlines():
                    mine.add(line[:WIDTH].strip().rstrip("*"))
            lines = [f"{v:<{WIDTH}}{table[v]}\n" for v in sorted(table) if v in mine]
            out = folder / "glosses"
            out.mkdir(exist_ok=True)
            (out / f"{lang}.txt").write_text("".join(lines), encoding="utf-8")
        print(f"{lang}: {len(table)} of {len(verbs)} verbs, {len(fixes)} fixed by hand")
    # Each set carries the record of where its meanings come from.
    licences = (SETS[0] / "glosses" / "LICENSES").read_bytes()
    for folder in SETS[1:]:
        (folder / "glosses" / "LICENSES").write_bytes(licences)


if __name__ == "__main__":
    main()
