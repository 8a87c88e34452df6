#!/usr/bin/python3
"""Moves translated messages from one context to another in translations/*.ts.

    movecontext.py MOVES.json [--source DIR] [--check]

MOVES.json names the two contexts and the source texts (exactly as the code
has them, after C++ string joining; no XML escaping):

    {"from": "MachineSession", "to": "CounterReadBack",
     "move": ["text used only by the new context", ...],
     "copy": ["text both contexts use", ...]}

For every translations/*.ts file, each listed message of the "from" context
is placed in the "to" context with its translation, its state (finished,
unfinished, vanished, obsolete), comments and numerus forms as they are;
"move" messages leave the "from" context, "copy" messages stay there too.
A message the "to" context holds already is kept as it is, unless that one is
unfinished and the moved one is not. The "to" context is made where missing,
in name order among the others. Everything else in the file stays byte for
byte, so the result is what lupdate would write for the moved code.

A listed text that a file's "from" context does not hold is reported and
left alone (an earlier run may have moved it). --check changes nothing and
exits 1 when some file still has a listed message to move.

Runs again safely: a second run finds nothing left to move.
"""
import argparse
import glob
import html
import json
import os
import re
import sys

CONTEXT = re.compile(r"<context>\n.*?</context>\n", re.S)
NAME = re.compile(r"^\s*<name>(.*?)</name>\n", re.M)
MESSAGE = re.compile(r"    <message[ >].*?</message>\n", re.S)
SOURCE = re.compile(r"<source>(.*?)</source>", re.S)


def unescape(text):
    return html.unescape(text)


def source_of(message):
    match = SOURCE.search(message)
    return unescape(match.group(1)) if match else None


def is_unfinished(message):
    return 'type="unfinished"' in message


class Context:
    def __init__(self, text):
        name = NAME.search(text)
        self.name = unescape(name.group(1))
        self.head = text[: name.end()]
        self.messages = MESSAGE.findall(text)
        if self.head + "".join(self.messages) + "</context>\n" != text:
            raise ValueError("context %s is not in lupdate's layout" % self.name)

    def text(self):
        return self.head + "".join(self.messages) + "</context>\n"

    def find(self, source):
        for i, message in enumerate(self.messages):
            if source_of(message) == source:
                return i
        return -1


def empty_context(name):
    escaped = html.escape(name, quote=False)
    return Context("<context>\n    <name>%s</name>\n</context>\n" % escaped)


def move_in_text(text, moves, report):
    """Returns the moved text and the number of messages moved or copied."""
    spans = [m.span() for m in CONTEXT.finditer(text)]
    if not spans:
        return text, 0
    head, tail = text[: spans[0][0]], text[spans[-1][1]:]
    pieces = [text[a:b] for a, b in spans]
    between = [text[spans[i][1]: spans[i + 1][0]] for i in range(len(spans) - 1)]
    if any(between):
        raise ValueError("text between contexts")
    contexts = [Context(piece) for piece in pieces]
    by_name = {c.name: c for c in contexts}
    source = by_name.get(moves["from"])
    if source is None:
        for text_ in moves.get("move", []) + moves.get("copy", []):
            report("no context %s for %r" % (moves["from"], text_))
        return text, 0
    target = by_name.get(moves["to"])
    if target is None:
        target = empty_context(moves["to"])
        contexts.append(target)
        contexts.sort(key=lambda c: c.name)
    changed = 0
    for kind in ("move", "copy"):
        for wanted in moves.get(kind, []):
            index = source.find(wanted)
            if index < 0:
                report("%s has no %r" % (moves["from"], wanted))
                continue
            message = source.messages[index]
            there = target.find(wanted)
            if there < 0:
                target.messages.append(message)
                changed += 1
            elif is_unfinished(target.messages[there]) and not is_unfinished(message):
                target.messages[there] = message
                changed += 1
            if kind == "move":
                del source.messages[index]
                changed += 1
    # A context left without messages goes, as lupdate drops it.
    contexts = [c for c in contexts if c.messages]
    return head + "".join(c.text() for c in contexts) + tail, changed


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("moves")
    parser.add_argument("--source", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    with open(args.moves, encoding="utf-8") as f:
        moves = json.load(f)
    files = sorted(glob.glob(os.path.join(args.source, "translations", "*.ts")))
    if not files:
        print("no translations/*.ts under %s" % args.source, file=sys.stderr)
        return 1
    pending = False
    for path in files:
        with open(path, encoding="utf-8", newline="") as f:
            text = f.read()
        name = os.path.basename(path)
        notes = []
        moved, changed = move_in_text(text, moves, notes.append)
        for note in notes:
            print("%s: %s" % (name, note))
        if not changed:
            continue
        pending = True
        print("%s: %d changes" % (name, changed))
        if not args.check:
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(moved)
    return 1 if args.check and pending else 0


if __name__ == "__main__":
    sys.exit(main())
