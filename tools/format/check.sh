#!/bin/bash
# How far the C++ files are from .clang-format: counts the files and the
# lines that `clang-format --dry-run` reports (a line counts once however
# many changes it needs); generated files are left out. Changes nothing.
#
#   tools/format/check.sh            totals over every C++ file of the tree
#   tools/format/check.sh --files    the same, with each differing file and
#                                    its count of lines
#   tools/format/check.sh RANGE      the files a git range touched (A..B, or
#                                    one commit against the work tree) that
#                                    differ, each with its count, and the
#                                    lines the range itself changed that
#                                    `git clang-format` would still change
#                                    (files are read from the work tree)
#
# CLANG_FORMAT names another binary (default clang-format, Debian's 14).
set -euo pipefail
cd "$(git rev-parse --show-toplevel)"

CLANG_FORMAT=${CLANG_FORMAT:-clang-format}
FOLDERS=(app canvas widgets panels dialogs forms model content link xmlfiles UIRelated tests fuzz bench tools)
LIST_FILES=0
RANGE=""
for arg in "$@"; do
    case "$arg" in
    --files) LIST_FILES=1 ;;
    -h | --help) sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "unknown option $arg" >&2; exit 2 ;;
    *) RANGE="$arg"; LIST_FILES=1 ;;
    esac
done

command -v "$CLANG_FORMAT" >/dev/null || { echo "$CLANG_FORMAT not found (Debian package clang-format)" >&2; exit 2; }

cpp_only() { grep -E '\.(cpp|cc|cxx|c|h|hpp)$' || true; }
if [ -n "$RANGE" ]; then
    git diff --name-only "$RANGE" >/dev/null || exit 2
    mapfile -t files < <(git diff --name-only --diff-filter=d "$RANGE" -- "${FOLDERS[@]}" | cpp_only)
else
    mapfile -t files < <(git ls-files -- "${FOLDERS[@]}" | cpp_only)
fi

# Generated files ("do not edit" in their first lines) are remade by their
# generators, never formatted by hand: they are left out and counted.
kept=()
generated=0
for file in "${files[@]}"; do
    if [ -f "$file" ] && head -n 3 "$file" | grep -qi 'do not edit'; then
        generated=$((generated + 1))
    else
        kept+=("$file")
    fi
done
files=("${kept[@]+"${kept[@]}"}")

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Each batch writes its own report: clang-format's messages from parallel
# runs would interleave in one stream.
[ ${#files[@]} -gt 0 ] && printf '%s\0' "${files[@]}" | CLANG_FORMAT=$CLANG_FORMAT xargs -0 -r -n 16 -P "$(nproc)" \
    sh -c '"$CLANG_FORMAT" --style=file --dry-run "$@" 2>"$(mktemp -p '"$out"')" || true' _
per_file=$(cat "$out"/* 2>/dev/null \
    | grep -E '^[^ :]+:[0-9]+:[0-9]+: warning: code should be clang-formatted' \
    | cut -d: -f1,2 | sort -u | cut -d: -f1 | uniq -c | sort -k2 || true)

if [ "$LIST_FILES" = 1 ] && [ -n "$per_file" ]; then
    echo "$per_file"
fi
echo "files checked: ${#files[@]} (generated files left out: $generated)"
echo "files that differ: $(grep -c . <<<"$per_file" || true)"
echo "lines that differ: $(awk '{ n += $1 } END { print n + 0 }' <<<"$per_file")"

if [ -n "$RANGE" ] && [ ${#files[@]} -gt 0 ]; then
    if [[ "$RANGE" == *..* ]]; then
        from=${RANGE%%..*}
        to=${RANGE##*..}
        to=${to#.}
        mapfile -t commits < <(git rev-parse "${from:-HEAD}" "${to:-HEAD}")
    else
        commits=("$RANGE")
    fi
    touched=$(git clang-format --binary "$(command -v "$CLANG_FORMAT")" --style file --diff "${commits[@]}" -- "${files[@]}" \
        | grep -c '^-\([^-]\|$\)' || true)
    echo "lines the range changed that differ: $touched"
fi
