#!/usr/bin/python3
"""Checks the translations in translations/*.ts.

    checktranslations.py tiers      [--source DIR] [--lupdate P] [--lrelease P]
    checktranslations.py marks      [--source DIR]
    checktranslations.py spelling   [--source DIR] [--hunspell P]

tiers:    lrelease's finished and unfinished counts of each file agree with
          the file, tier A has nothing unfinished, every text the language's
          tier covers (tiers.json, textkinds.py) is finished, and no safety
          text is translated outside tier A.
marks:    every finished translation keeps each %1-%9 as often as the
          source, the number of line breaks and of "&&", has at most one
          mnemonic "&", and keeps the names that are never translated.
spelling: hunspell with Debian's dictionary of each language finds no
          unknown word in the translations, less allow/common.txt (names
          and abbreviations) and allow/<language>.txt.
Each failure is printed as "language: context: source: what"; the exit code
is 1 when any check failed.
"""
import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import textkinds  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

# Debian's hunspell dictionary for each file that has one ("sk" holds Slovenian).
DICTIONARIES = {
    "de": "de_DE", "es": "es_ES", "fr": "fr_FR", "it": "it_IT", "pt": "pt_BR", "ru": "ru_RU",
    "hu": "hu_HU", "sv": "sv_SE", "cz": "cs_CZ", "pl": "pl_PL", "nl": "nl_NL", "vi": "vi_VN",
    "no": "nb_NO", "sk": "sl_SI", "tr": "tr_TR", "hi": "hi_IN", "ko": "ko_KR",
}


def ts_files(source):
    return sorted(glob.glob(os.path.join(source, "translations", "mynewcalbruneth_*.ts")))


def check_tiers(args):
    rules = textkinds.load_rules()
    texts = textkinds.collect(args.source, args.lupdate)
    failures = []
    for ts in ts_files(args.source):
        language = textkinds.language_of(ts)
        tier_name, tier = textkinds.tier_of(rules, language)
        messages = textkinds.read_ts(ts)
        finished = sum(1 for f, _ in messages.values() if f)
        unfinished = len(messages) - finished
        with tempfile.TemporaryDirectory() as scratch:
            out = subprocess.run([args.lrelease, ts, "-qm", os.path.join(scratch, "x.qm")],
                                 capture_output=True, text=True, check=True).stdout
        m = re.search(r"Generated (\d+) translation\(s\) \((\d+) finished and (\d+) unfinished\)", out)
        ignored = re.search(r"Ignored (\d+) untranslated source text\(s\)", out)
        if not m:
            failures.append("%s: lrelease said nothing of its counts: %s" % (language, out.strip()))
            continue
        lr_finished = int(m.group(2))
        lr_unfinished = int(m.group(3)) + (int(ignored.group(1)) if ignored else 0)
        if (lr_finished, lr_unfinished) != (finished, unfinished):
            failures.append("%s: lrelease counts %d finished, %d unfinished; the file holds %d and %d"
                            % (language, lr_finished, lr_unfinished, finished, unfinished))
        if tier_name == "A" and lr_unfinished:
            failures.append("%s: tier A, but lrelease counts %d unfinished" % (language, lr_unfinished))
        for key, (done, translation) in sorted(messages.items()):
            if not done and translation:
                failures.append("%s: %s: %r: unfinished but holds %r (a guess of lupdate?): finish it or empty it"
                                % (language, key[0], key[1], translation))
        needed = 0
        for key, entry in sorted(texts.items()):
            done = messages.get(key, (False, ""))[0]
            if textkinds.covered(entry, tier):
                needed += 1
                if not done:
                    failures.append("%s: %s: %r: unfinished, but tier %s covers %s texts"
                                    % (language, key[0], key[1], tier_name, "/".join(sorted(entry["kinds"]))))
            elif entry["safety"] and not tier["safety"] and done:
                failures.append("%s: %s: %r: a safety text translated outside tier A (leave it unfinished)"
                                % (language, key[0], key[1]))
        print("%-6s tier %s: %3d finished, %3d unfinished (lrelease), %3d texts covered by the tier"
              % (language, tier_name, lr_finished, lr_unfinished, needed))
    return failures


def mnemonics(text):
    return len(re.findall(r"(?<!&)&(?!&)", text.replace("&&", "")))


def check_marks(args):
    rules = textkinds.load_rules()
    names = rules["untranslated"]["names"]
    failures = []
    for ts in ts_files(args.source):
        language = textkinds.language_of(ts)
        for (context, source, _), (done, translation) in sorted(textkinds.read_ts(ts).items()):
            if not done:
                continue
            where = "%s: %s: %r" % (language, context, source)
            for n in range(1, 10):
                marker = re.compile(r"%%%d(?!\d)" % n)
                a, b = len(marker.findall(source)), len(marker.findall(translation))
                if a != b:
                    failures.append("%s: %%%d appears %d time(s), in the translation %d" % (where, n, a, b))
            for mark, what in (("\n", "line breaks"), ("&&", '"&&"')):
                if source.count(mark) != translation.count(mark):
                    failures.append("%s: %d %s, in the translation %d"
                                    % (where, source.count(mark), what, translation.count(mark)))
            if mnemonics(translation) > 1:
                failures.append("%s: more than one mnemonic \"&\" in %r" % (where, translation))
            for name in names:
                if name in source and name not in translation:
                    failures.append("%s: the name %s must stay in the translation" % (where, name))
    return failures


def is_word_char(c):
    # Letters and the marks that belong to them (Devanagari vowel signs are marks).
    return unicodedata.category(c)[0] in "LM"


def words_of(translation):
    text = re.sub(r"%\d", " ", translation)
    text = re.sub(r"<[^>]*>", " ", text)
    text = re.sub(r"\(&\w\)", " ", text)  # "(&Y)" mnemonics of CJK and Indic texts
    text = text.replace("&&", " ").replace("&", "")
    text = re.sub(r"\(\*\.[^)]*\)", " ", text)  # file filters
    words, word = [], ""
    for i, c in enumerate(text):
        joins = c in "-'’" and word and i + 1 < len(text) and is_word_char(text[i + 1])
        if is_word_char(c) or joins:
            word += c
        elif word:
            words.append(word)
            word = ""
    if word:
        words.append(word)
    return words


def dictionary_path(dictionary, words, scratch):
    """Debian's dictionary; when the words hold combining marks (Devanagari
    vowel signs) that its affix file does not count as word characters, a
    copy of the affix file in scratch that does, so hunspell does not split
    words at their marks."""
    marks = sorted({c for w in words for c in w if unicodedata.category(c)[0] == "M"})
    if not marks:
        return dictionary
    base = None
    for folder in ("/usr/share/hunspell", "/usr/share/myspell/dicts"):
        if os.path.exists(os.path.join(folder, dictionary + ".aff")):
            base = os.path.join(folder, dictionary)
            break
    if base is None:
        return dictionary
    with open(base + ".aff", encoding="utf-8", errors="replace") as f:
        lines = f.read().split("\n")
    extra = "".join(marks)
    if any(line.startswith("WORDCHARS") for line in lines):
        lines = [line + extra if line.startswith("WORDCHARS") else line for line in lines]
    else:
        lines.insert(1, "WORDCHARS " + extra)
    target = os.path.join(scratch, dictionary)
    with open(target + ".aff", "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    os.symlink(base + ".dic", target + ".dic")
    return target


def unknown_words(hunspell, dictionary, words):
    run = subprocess.run([hunspell, "-d", dictionary, "-l", "-i", "utf-8"],
                         input="\n".join(words) + "\n", capture_output=True, text=True)
    if run.returncode != 0 or "Can't open" in run.stderr:
        raise RuntimeError(run.stderr.strip())
    return {w for w in run.stdout.split("\n") if w}


def check_spelling(args):
    failures = []
    for ts in ts_files(args.source):
        language = textkinds.language_of(ts)
        dictionary = DICTIONARIES.get(language)
        if not dictionary:
            continue
        allow = set()
        for name in ("common", language):
            allow_file = os.path.join(HERE, "allow", name + ".txt")
            if os.path.exists(allow_file):
                with open(allow_file, encoding="utf-8") as f:
                    allow |= {line.strip() for line in f if line.strip() and not line.startswith("#")}
        found = {}
        for (context, source, _), (done, translation) in sorted(textkinds.read_ts(ts).items()):
            if done:
                for word in words_of(translation):
                    found.setdefault(word, (context, source))
        if not found:
            continue
        scratch = tempfile.mkdtemp()
        try:
            dictionary = dictionary_path(dictionary, found, scratch)
            unknown = unknown_words(args.hunspell, dictionary, list(found))
            # A compound joined by hyphens ("DXF-Datei") passes when each part does.
            parts = {p for w in unknown if "-" in w for p in w.split("-") if p}
            unknown_parts = unknown_words(args.hunspell, dictionary, sorted(parts)) if parts else set()
        except RuntimeError as error:
            failures.append("%s: hunspell could not use the dictionary %s: %s" % (language, dictionary, error))
            continue
        finally:
            shutil.rmtree(scratch, ignore_errors=True)
        unknown = {w for w in unknown
                   if not ("-" in w and all(p in allow or p not in unknown_parts for p in w.split("-") if p))}
        unknown = sorted(w for w in unknown if w not in allow)
        for word in unknown:
            context, source = found.get(word, ("?", "?"))
            failures.append("%s: %s: %r: hunspell (%s) does not know \"%s\"" % (language, context, source, os.path.basename(dictionary), word))
        print("%-6s %s: %d words, %d unknown, %d allowed" % (language, os.path.basename(dictionary), len(found), len(unknown), len(allow)))
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("check", choices=["tiers", "marks", "spelling"])
    parser.add_argument("--source", default=os.path.normpath(os.path.join(HERE, "..", "..")))
    parser.add_argument("--lupdate", default="lupdate")
    parser.add_argument("--lrelease", default="lrelease")
    parser.add_argument("--hunspell", default="hunspell")
    args = parser.parse_args()
    failures = {"tiers": check_tiers, "marks": check_marks, "spelling": check_spelling}[args.check](args)
    for failure in failures:
        print("FAIL " + failure)
    print("%s: %d failure(s)" % (args.check, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
