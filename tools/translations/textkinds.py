#!/usr/bin/python3
"""Sorts the program's translatable texts into kinds and tiers.

lupdate is run over the sources and forms into a scratch .ts that keeps the
locations; each location is classified by the rules of tiers.json (the
widget class and property of a .ui text, the statement around tr() in code).
A text found in several places takes every kind it has; it is a safety text
when any of its places is.

    textkinds.py --source DIR [--lupdate PATH] [--list] [--todo LANG]
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import xml.parsers.expat

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_DIRS = ["app", "canvas", "widgets", "panels", "dialogs", "forms", "model", "content", "link", "xmlfiles"]


def load_rules():
    with open(os.path.join(HERE, "tiers.json"), encoding="utf-8") as f:
        return json.load(f)


def language_of(ts_path):
    base = os.path.basename(ts_path)[:-3]
    return base.split("_", 1)[1]


def tier_of(rules, language):
    for name, tier in rules["tiers"].items():
        if language in tier["languages"]:
            return name, tier
    raise SystemExit("language %s is in no tier of tiers.json" % language)


class UiForm:
    """The kind of every translatable string of one .ui file, by line."""

    def __init__(self, path, rules):
        self.kinds = {}
        ui = rules["ui"]
        stack = []
        parser = xml.parsers.expat.ParserCreate()

        def start(tag, attrs):
            line = parser.CurrentLineNumber
            stack.append((tag, attrs))
            if tag in ("addaction",):
                return
            if tag == "string" and attrs.get("notr") != "true":
                self.kinds.setdefault(line, set()).add(self._kind(stack, ui))
            for attr, kind in ui["attributes"].items():
                if tag == "attribute" and attrs.get("name") == attr:
                    pass

        def end(tag):
            stack.pop()

        parser.StartElementHandler = start
        parser.EndElementHandler = end
        with open(path, "rb") as f:
            parser.Parse(f.read(), True)

    @staticmethod
    def _kind(stack, ui):
        # The element that holds the string: a property, an attribute (tab
        # titles), or an item of a list widget.
        holder_class = None
        prop = None
        in_item = False
        for tag, attrs in reversed(stack[:-1]):
            if prop is None and tag in ("property", "attribute"):
                prop = (tag, attrs.get("name"))
            if tag == "item":
                in_item = True
            if tag == "widget":
                holder_class = attrs.get("class")
                break
            if tag == "action":
                holder_class = "action"
                break
        if in_item and holder_class not in ("QMenu",):
            if prop and prop[1] in ui["properties"] and ui["properties"][prop[1]] == "tooltip":
                return "tooltip"
            return ui["item"]
        if prop:
            tag, name = prop
            if tag == "attribute" and name in ui["attributes"]:
                return ui["attributes"][name]
            if name in ui["properties"]:
                if name == "title" and holder_class == "QMenu":
                    return "menu"
                return ui["properties"][name]
        return ui["classes"].get(holder_class, ui["default"])


TR_LITERAL = re.compile(r'\b(?:tr|translate|QT_TR_NOOP|QT_TRANSLATE_NOOP)\s*\(\s*(?:"(?:[^"\\]|\\.)*"\s*,\s*)?"((?:[^"\\]|\\.)*)"')


def unescape_literal(text):
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def sentences(text):
    """The number of sentences of a message: a stop followed by more text starts another."""
    parts = re.split(r"[.!?](?:\s+|$)", text.strip())
    return max(1, len([p for p in parts if p.strip()]))


class Classifier:
    def __init__(self, source_dir, rules):
        self.source_dir = source_dir
        self.rules = rules
        self.forms = {}
        self.files = {}
        code = rules["code"]
        self.patterns = [(re.compile(p), k) for p, k in code["patterns"]]
        self.safety_text = re.compile(rules["safety"]["text"], re.IGNORECASE)

    def _statement(self, path, line):
        """The statement holding a tr() call at this line: back to the last ; { or } before it and on to the next ;."""
        lines = self.files.get(path)
        if lines is None:
            with open(path, encoding="utf-8", errors="replace") as f:
                lines = f.read().split("\n")
            self.files[path] = lines
        i = line - 1
        before = lines[i]
        j = i - 1
        while j >= 0 and j > i - 4 and not re.search(r"[;{}]\s*(//.*)?$", lines[j]) and not lines[j].strip().startswith(("case ", "//")):
            before = lines[j] + " " + before
            j -= 1
        after = ""
        k = i
        while k < len(lines) and k < i + 4 and ";" not in lines[k]:
            k += 1
            if k < len(lines):
                after += " " + lines[k]
        return before + after

    def kind_at(self, context, source, path, line):
        if path.endswith(".ui"):
            form = self.forms.get(path)
            if form is None:
                form = self.forms[path] = UiForm(path, self.rules)
            kinds = form.kinds.get(line)
            if kinds:
                return sorted(kinds)[0]
            return self.rules["ui"]["default"]
        code = self.rules["code"]
        if context in code["contexts"]:
            return code["contexts"][context]
        statement = self._statement(path, line)
        # A question box takes its message first and its button captions after it.
        box = re.search(code["boxes"], statement)
        if box:
            after = statement[box.end():]
            texts = [unescape_literal(t) for t in TR_LITERAL.findall(after)]
            message_first = TR_LITERAL.match(after.lstrip()) is not None
            if source in texts and (not message_first or texts.index(source) > 0):
                return "button"
        for pattern, kind in self.patterns:
            if pattern.search(statement):
                return kind
        return "sentence" if sentences(source) <= 1 else "message"

    def is_safety(self, kinds, source, paths):
        if not kinds & {"sentence", "message"}:
            return False
        if self.safety_text.search(source):
            return True
        return any(part in os.path.basename(p) for p in paths for part in self.rules["safety"]["files"])


def collect(source_dir, lupdate="lupdate"):
    """Every text of the sources: {(context, source): {"kinds": set, "safety": bool, "places": [...]}}."""
    rules = load_rules()
    classifier = Classifier(source_dir, rules)
    dirs = [d for d in SOURCE_DIRS if os.path.isdir(os.path.join(source_dir, d))]
    with tempfile.TemporaryDirectory() as scratch:
        ts = os.path.join(scratch, "located_xx.ts")
        subprocess.run([lupdate, "-locations", "absolute", "-silent"] + dirs + ["-ts", ts],
                       cwd=source_dir, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        root = ET.parse(ts).getroot()
        texts = {}
        for context in root.iter("context"):
            name = context.find("name").text
            for message in context.iter("message"):
                source = message.find("source").text or ""
                comment = message.find("comment")
                key = (name, source, comment.text if comment is not None else None)
                entry = texts.setdefault(key, {"kinds": set(), "places": []})
                for location in message.findall("location"):
                    path = os.path.normpath(os.path.join(scratch, location.get("filename")))
                    line = int(location.get("line"))
                    entry["kinds"].add(classifier.kind_at(name, source, path, line))
                    entry["places"].append("%s:%d" % (os.path.relpath(path, source_dir), line))
                if not entry["kinds"]:
                    entry["kinds"].add(rules["code"]["default"])
        for (name, source, _), entry in texts.items():
            entry["safety"] = classifier.is_safety(entry["kinds"], source, entry["places"])
    return texts


def covered(entry, tier):
    if entry["safety"] and not tier["safety"]:
        return False
    return bool(entry["kinds"] & set(tier["kinds"]))


def read_ts(path):
    """{(context, source, comment): (finished, translation)} of a .ts file;
    an unfinished entry keeps the text lupdate may have guessed for it."""
    result = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.find("name").text
        for message in context.iter("message"):
            source = message.find("source").text or ""
            comment = message.find("comment")
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("obsolete", "vanished"):
                continue
            finished = kind is None and translation.text is not None
            result[(name, source, comment.text if comment is not None else None)] = (finished, translation.text or "")
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--source", default=os.path.normpath(os.path.join(HERE, "..", "..")))
    parser.add_argument("--lupdate", default="lupdate")
    parser.add_argument("--list", action="store_true", help="print every text with its kinds")
    parser.add_argument("--todo", metavar="LANG", help="print the texts LANG's tier needs that are unfinished")
    args = parser.parse_args()
    texts = collect(args.source, args.lupdate)
    if args.list:
        for (context, source, _), entry in sorted(texts.items()):
            print("%s\t%s%s\t%r\t%s" % (context, ",".join(sorted(entry["kinds"])),
                                        " SAFETY" if entry["safety"] else "", source, " ".join(entry["places"])))
    if args.todo:
        rules = load_rules()
        _, tier = tier_of(rules, args.todo)
        ts = read_ts(os.path.join(args.source, "translations", "mynewcalbruneth_%s.ts" % args.todo))
        for key, entry in sorted(texts.items()):
            if covered(entry, tier) and not ts.get(key, (False, ""))[0]:
                print("%s\t%r" % (key[0], key[1]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
