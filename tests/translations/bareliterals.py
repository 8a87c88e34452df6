#!/usr/bin/env python3
"""Fails when a text a user sees is set from a bare literal instead of tr().

Scans the window sources for the widget setters that show text and lists
every call whose argument starts with a string literal holding a letter.
A line may say why its text stays as it is with "not translated:".
"""
import os
import re
import sys

SETTERS = (r"setText|setWindowTitle|setToolTip|setPlaceholderText|showMessage|setAccessibleName|"
           r"setAccessibleDescription|setStatusTip|setWhatsThis|setTitle|setLabelText|setInformativeText|"
           r"setPrefix|setSuffix|addItem|insertItem|setTabText|setWindowIconText")
BARE = re.compile(r"\b(" + SETTERS + r")\s*\(\s*(?:QStringLiteral\s*\(|QLatin1String\s*\(|QString\s*\()?\s*"
                  r"\"[^\"]*[A-Za-z][^\"]*\"")

def main(root):
    found = []
    for folder in ("app", "canvas", "widgets", "panels", "dialogs"):
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8") as source:
                    for number, line in enumerate(source, 1):
                        if BARE.search(line) and "not translated:" not in line:
                            found.append("%s:%d: %s" % (os.path.relpath(path, root), number, line.strip()))
    for line in found:
        print(line)
    print("%d texts set from bare literals" % len(found))
    return 1 if found else 0

if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.getcwd()))
