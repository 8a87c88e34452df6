#!/usr/bin/python3
"""Builds the program's built-in fonts.

Stroke shapes come from the public-domain Hershey fonts as Debian ships them
(package hershey-fonts-data); the 5x7 dot font is drawn by hand in
dot5x7.py. Run it from anywhere:

    /usr/bin/python3 resources/fonts/generate.py [--out FOLDER]

The output is deterministic, so the committed files can be checked by
running it again and comparing bytes.
"""

import argparse
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import dot5x7  # noqa: E402

HERSHEY = '/usr/share/hershey-fonts'

# ".mod"/".dot" layout: 224 glyphs from the space (codes 32..255), strokes
# from byte BASE - 1 on. Codes without a shape get offset 0 (the shared end
# mark at BASE - 1) and width 0.
FIRST_CODE = 32
GLYPH_COUNT = 224
BASE = 785
HEADER_SIZE = 13


# ---------------------------------------------------------------- Hershey

def read_hershey(name):
    """Returns the glyphs of one .jhf file in file order: (left, right,
    strokes) with strokes lists of (x, y) points, y pointing down as in the
    file. The first 95 are the printable ASCII range from the space."""
    with open(os.path.join(HERSHEY, name), encoding='latin-1') as f:
        lines = f.read().split('\n')
    glyphs = []
    i = 0
    while i < len(lines):
        record = lines[i]
        i += 1
        if not record.strip():
            continue
        pairs = int(record[5:8])
        while len(record) < 8 + 2 * pairs and i < len(lines):
            record += lines[i]
            i += 1
        body = record[8:8 + 2 * pairs]
        left = ord(body[0]) - ord('R')
        right = ord(body[1]) - ord('R')
        strokes = []
        current = []
        for k in range(2, len(body), 2):
            pair = body[k:k + 2]
            if pair == ' R':
                if current:
                    strokes.append(current)
                current = []
                continue
            current.append((ord(pair[0]) - ord('R'), ord(pair[1]) - ord('R')))
        if current:
            strokes.append(current)
        glyphs.append((left, right, strokes))
    return glyphs


def ink_range(strokes):
    xs = [x for stroke in strokes for x, _ in stroke]
    return (min(xs), max(xs)) if xs else None


# The 96th Roman Simplex glyph is a small raised circle: the degree sign.
DEGREE_SIGN = 176


def coded_glyphs(source):
    """(code, glyph) for the printable ASCII range and, from Roman Simplex,
    the degree sign."""
    glyphs = read_hershey(source)
    coded = [(FIRST_CODE + k, glyph) for k, glyph in enumerate(glyphs[:95])]
    if source == 'rowmans.jhf':
        # Roman Simplex has an up arrow where ASCII has the caret; the sans
        # font of the same size has the caret.
        caret = ord('^') - FIRST_CODE
        coded[caret] = (ord('^'), read_hershey('futural.jhf')[caret])
        coded.append((DEGREE_SIGN, glyphs[95]))
    return coded


# In the simplex fonts capitals stand from y = -12 to the baseline y = 9.
HERSHEY_BASELINE = 9
HERSHEY_CAP = 21


def to_font_units(glyph, scale_x, scale_y):
    """Moves a Hershey glyph onto the baseline with y up and its ink from
    x = 0, scaled (unrounded). Returns (strokes, ink width)."""
    _, _, strokes = glyph
    ink = ink_range(strokes)
    if ink is None:
        return [], 0.0
    moved = [[((x - ink[0]) * scale_x, (HERSHEY_BASELINE - y) * scale_y) for x, y in s] for s in strokes]
    return moved, (ink[1] - ink[0]) * scale_x


# ---------------------------------------------------------------- ".mod"

def step_byte(value, flag):
    assert -64 <= value <= 63, value
    return (value & 0x7F) | (0x80 if flag else 0)


def stroke_steps(strokes):
    """Pen moves carry flag A alone, drawn strokes both flags."""
    out = bytearray()
    for stroke in strokes:
        x, y = stroke[0]
        out += bytes([step_byte(x, True), step_byte(y, False)])
        # A lone point becomes a one-unit stroke: a line to the point it
        # starts from would vanish from the outline.
        points = stroke[1:] or [(x + 1, y)]
        for x, y in points:
            out += bytes([step_byte(x, True), step_byte(y, True)])
    return bytes(out)


def dot_steps(dots):
    """A move to the first dot, then each further dot with flag B alone. The
    reader drops a flag-B step right in front of the end mark, so the last
    dot is written twice to keep it."""
    out = bytearray()
    x, y = dots[0]
    out += bytes([step_byte(x, True), step_byte(y, False)])
    for x, y in dots[1:] + dots[-1:]:
        out += bytes([step_byte(x, False), step_byte(y, True)])
    return bytes(out)


END_MARK = b'\x00\x00'


def mod_file(top, glyphs):
    """glyphs: {code: (width, step bytes)}; returns the file bytes."""
    offsets = [0] * GLYPH_COUNT
    widths = [0] * GLYPH_COUNT
    strokes = bytearray(END_MARK)  # offset 0: the shared empty glyph
    for code in range(FIRST_CODE, FIRST_CODE + GLYPH_COUNT):
        if code not in glyphs:
            continue
        width, steps = glyphs[code]
        i = code - FIRST_CODE
        widths[i] = width
        if steps:
            offsets[i] = len(strokes)
            strokes += steps + END_MARK
    assert len(strokes) < 0x10000
    header = struct.pack('<hbHBBB5x', GLYPH_COUNT, FIRST_CODE, BASE, 0, top, 0)
    assert len(header) == HEADER_SIZE
    tables = struct.pack('<%dH' % GLYPH_COUNT, *offsets) + bytes(widths)
    filler = bytes(BASE - 1 - HEADER_SIZE - len(tables))
    return header + tables + filler + bytes(strokes)


def simplify(stroke, tolerance):
    """Douglas-Peucker: keeps the points that stray more than the tolerance
    from the chord, so small curves become a few clean segments before
    rounding."""
    if len(stroke) < 3:
        return list(stroke)
    (x0, y0), (x1, y1) = stroke[0], stroke[-1]
    length = ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5
    worst, far = -1.0, 0
    for k in range(1, len(stroke) - 1):
        x, y = stroke[k]
        if length == 0:
            d = ((x - x0) ** 2 + (y - y0) ** 2) ** 0.5
        else:
            d = abs((x1 - x0) * (y0 - y) - (x0 - x) * (y1 - y0)) / length
        if d > worst:
            worst, far = d, k
    if worst <= tolerance:
        return [stroke[0], stroke[-1]]
    return simplify(stroke[:far + 1], tolerance)[:-1] + simplify(stroke[far:], tolerance)


def round_stroke(stroke, tolerance=0.0):
    """Rounds to the integer grid and drops repeated and collinear points."""
    points = []
    for x, y in simplify(stroke, tolerance):
        p = (int(round(x)), int(round(y)))
        if not points or points[-1] != p:
            points.append(p)
    kept = points[:1]
    for k in range(1, len(points) - 1):
        a, b, c = kept[-1], points[k], points[k + 1]
        cross = (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0])
        onward = (b[0] - a[0]) * (c[0] - b[0]) + (b[1] - a[1]) * (c[1] - b[1]) > 0
        if cross != 0 or not onward:
            kept.append(b)
    if len(points) > 1:
        kept.append(points[-1])
    return kept


def stroke_font(source, top, space_width, tolerance=0.0):
    glyphs = {}
    scale = top / HERSHEY_CAP
    for code, glyph in coded_glyphs(source):
        strokes, width = to_font_units(glyph, scale, scale)
        strokes = [round_stroke(s, tolerance) for s in strokes]
        if code == 32:
            glyphs[code] = (space_width, b'')
        else:
            glyphs[code] = (int(round(width)), stroke_steps(strokes))
    return mod_file(top, glyphs)


# ---------------------------------------------------------------- ".dot"

def thin_chain(chain):
    """Drops the corner dot of a stair step (its neighbours in the chain
    touch diagonally), so sampled diagonals come out as clean dot lines."""
    out = []
    for p in chain:
        if len(out) >= 2 and abs(out[-2][0] - p[0]) == 1 and abs(out[-2][1] - p[1]) == 1:
            out.pop()
        out.append(p)
    return out


def sample_dots(strokes):
    """Dots on the integer grid along each stroke, in drawing order, each
    grid point once."""
    dots = []
    seen = set()
    for stroke in strokes:
        chain = []
        pieces = list(zip(stroke, stroke[1:])) or [(stroke[0], stroke[0])]
        for (x0, y0), (x1, y1) in pieces:
            n = max(1, int(max(abs(x1 - x0), abs(y1 - y0)) * 4))
            for t in range(n + 1):
                p = (int(round(x0 + (x1 - x0) * t / n)), int(round(y0 + (y1 - y0) * t / n)))
                if not chain or chain[-1] != p:
                    chain.append(p)
        for p in thin_chain(chain):
            if p not in seen:
                seen.add(p)
                dots.append(p)
    return dots


def sampled_dot_font(source, columns, rows):
    """Samples Hershey strokes onto a columns x rows grid: the cap height
    fills the rows, and glyphs wider than the cell are narrowed to fit."""
    top = rows - 1
    cell = columns - 1
    scale_y = top / HERSHEY_CAP
    glyphs = {}
    for code, glyph in coded_glyphs(source):
        ink = ink_range(glyph[2])
        if ink is None:
            glyphs[code] = (cell, b'')
            continue
        scale_x = scale_y
        if (ink[1] - ink[0]) * scale_x > cell:
            scale_x = cell / (ink[1] - ink[0])
        strokes, width = to_font_units(glyph, scale_x, scale_y)
        shift = (cell - width) / 2
        strokes = [[(x + shift, y) for x, y in s] for s in strokes]
        glyphs[code] = (cell, dot_steps(sample_dots(strokes)))
    return mod_file(top, glyphs)


def drawn_dot_font(table, columns, rows):
    """A hand-drawn grid font; dots go row by row, turning at each end."""
    top = rows - 1
    glyphs = {}
    for character, pattern in table.items():
        code = ord(character)
        dots = []
        for r, row in enumerate(pattern):
            line = [(c, top - r) for c, mark in enumerate(row) if mark == '#']
            dots += line if r % 2 == 0 else line[::-1]
        glyphs[code] = (columns - 1, dot_steps(dots) if dots else b'')
    return mod_file(top, glyphs)


# ---------------------------------------------------------------- ".shm"

def shm_coordinate(value):
    v = int(round(value * 100))
    assert -32767 <= v <= 32767
    return struct.pack('<h', v)


# Hershey's Cyrillic set puts its letters on the ASCII letter positions
# (and four more on "$", "%", "&" and "`"); the digits and punctuation
# stay where ASCII has them. Its capital short I has no breve and is left
# out rather than shown as I; there is no Yo.
CYRILLIC_UPPER = {
    '$': 'Ы', 'A': 'А', 'B': 'Б', 'C': 'Э', 'D': 'Д', 'F': 'Ф', 'G': 'Г',
    'H': 'Ж', 'I': 'И', 'J': 'Ч', 'K': 'К', 'L': 'Л', 'M': 'М', 'N': 'Н',
    'O': 'О', 'P': 'П', 'Q': 'Ш', 'R': 'Р', 'S': 'С', 'T': 'Т', 'U': 'Ю',
    'V': 'В', 'W': 'Щ', 'X': 'Х', 'Y': 'У', 'Z': 'З', '[': 'Е', ']': 'Ъ',
    '^': 'Я', '_': 'Ь', '`': 'Ц',
}
CYRILLIC_LOWER = {
    '%': 'ц', '&': 'ы', 'a': 'а', 'b': 'б', 'c': 'э', 'd': 'д', 'e': 'й',
    'f': 'ф', 'g': 'г', 'h': 'ж', 'i': 'и', 'j': 'ч', 'k': 'к', 'l': 'л',
    'm': 'м', 'n': 'н', 'o': 'о', 'p': 'п', 'q': 'ш', 'r': 'р', 's': 'с',
    't': 'т', 'u': 'ю', 'v': 'в', 'w': 'щ', 'x': 'х', 'y': 'у', 'z': 'з',
    '{': 'е', '|': 'ъ', '}': 'я', '~': 'ь',
}
CYRILLIC_KEPT = ' !"#\'()*+,-./0123456789:;<=>?@\\'


def cyrillic_coded_glyphs():
    """(Unicode code, glyph) of Hershey's Cyrillic set in code order."""
    glyphs = read_hershey('cyrillic.jhf')
    letters = dict(CYRILLIC_UPPER)
    letters.update(CYRILLIC_LOWER)
    coded = []
    for k, glyph in enumerate(glyphs[:95]):
        ascii_char = chr(FIRST_CODE + k)
        if ascii_char in letters:
            coded.append((ord(letters[ascii_char]), glyph))
        elif ascii_char in CYRILLIC_KEPT:
            coded.append((ord(ascii_char), glyph))
    return sorted(coded, key=lambda entry: entry[0])


def shm_font(source, top, coded=None):
    """A ".shm" font of the printable ASCII range (or of the given coded
    glyphs): coordinates in hundredths of the font grid, the cap height
    scaled to the top."""
    scale = top / HERSHEY_CAP
    entries = []
    for code, glyph in (coded if coded is not None else coded_glyphs(source)):
        strokes, _ = to_font_units(glyph, scale, scale)
        steps = bytearray()
        for stroke in strokes:
            for n, (x, y) in enumerate(stroke):
                steps += bytes([1 if n == 0 else 2]) + shm_coordinate(x) + shm_coordinate(y)
        entries.append((code, bytes(steps)))
    header = struct.pack('<HBB', len(entries), top, 0)
    offset = len(header) + 8 * len(entries)
    directory = bytearray()
    data = bytearray()
    for code, steps in entries:
        directory += struct.pack('<HHI', code, len(steps), offset + len(data))
        data += steps
    return header + bytes(directory) + bytes(data)


# ---------------------------------------------------------------- main

def fonts():
    return {
        'STANDARD.mod': lambda: stroke_font('rowmans.jhf', 21, 16),
        'FASTFTLAN.MOD': lambda: stroke_font('rowmans.jhf', 6, 5, 0.3),
        '5x7 DOT.dot': lambda: drawn_dot_font(dot5x7.GLYPHS, 5, 7),
        '7x9 DOT.dot': lambda: sampled_dot_font('rowmans.jhf', 7, 9),
        '11x16 DOT.dot': lambda: sampled_dot_font('rowmans.jhf', 11, 16),
        'English Sans.shm': lambda: shm_font('futural.jhf', 30),
        'Krillic Sans.shm': lambda: shm_font('cyrillic.jhf', 30, cyrillic_coded_glyphs()),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--out', default=HERE, help='folder to write the fonts to')
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, build in fonts().items():
        with open(os.path.join(args.out, name), 'wb') as f:
            f.write(build())


if __name__ == '__main__':
    main()
