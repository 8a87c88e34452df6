#!/usr/bin/python3
"""Writes the PLT logo fixtures as the programs that make plotter files write
them and, beside each, the strokes a pen plotter draws for it.

Each fixture starts from plain geometry (polylines in plotter units or, for
the instrument plot, in the plot's own user units). The geometry is written
out with HP-GL/2 commands as HP defines them, and NAME.json holds what the
pen traces:
  segments: [[x1, y1, x2, y2], ...] every pen-down stroke, in plotter units
            (1/40 mm, y up), whatever direction and order the plotter takes;
  dots:     [[x, y], ...] points the pen is lowered on without moving.
Fills are traced by no outline of their own: a polygon that is only filled
(PM ... FP) adds no segment; one that is edged (EP) adds its closed edges.

  cad_plot.plt       an HPGL/2 plot as a CAD program's plot dialog writes
                     it: job language lines and escapes around it, BP, PS,
                     NP, PC, PW, LA, TR set-up, polylines encoded with PE in
                     base 64 and base 32 with fraction bits, filled and
                     edged polygons (PM0/PM1/PM2, FT, FP, EP) with the
                     mnemonics glued as such writers glue them ("PM2FTFPPE"),
                     a flag byte with its eighth bit set and bytes PE
                     ignores, set-up commands between pen-down strokes and
                     an edged rectangle (EA).
  instrument_sc.plt  an HP-GL plot as measuring instruments write it: IN,
                     IP to the plot's corners, SC to its own grid, lines in
                     user units, absolute and relative, line types and a
                     label.

Run with Debian's interpreter: /usr/bin/python3 make_plt_fixtures.py
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))


class Strokes:
    """What the pen traces, in plotter units."""

    def __init__(self):
        self.segments = []
        self.dots = []

    def polyline(self, points, closed=False):
        pts = list(points) + ([points[0]] if closed and points[0] != points[-1] else [])
        for a, b in zip(pts, pts[1:]):
            self.segments.append([a[0], a[1], b[0], b[1]])

    def save(self, name):
        with open(os.path.join(HERE, name + ".json"), "w") as out:
            json.dump({"segments": self.segments, "dots": self.dots}, out, separators=(",", ":"))


# HP-GL/2 encoded polylines: each number with its sign in the lowest bit,
# lowest digit first, in base 64 (63-126 more digits follow, 191-254 the
# last) or, after the "7" flag, base 32 (63-94 and 95-126).
def encode_number(value, base):
    n = 2 * value if value >= 0 else 2 * -value + 1
    out = bytearray()
    while True:
        digit = n % base
        n //= base
        if n == 0:
            out.append((191 if base == 64 else 95) + digit)
            return bytes(out)
        out.append(63 + digit)


def encode_polyline(points, base=64, fraction_bits=0, flag_bit=0):
    """PE data for a polyline: a pen-up absolute move to its first point,
    then steps relative to the point before. flag_bit sets the eighth bit
    on the flags, as 8-bit writers may."""
    scale = 1 << fraction_bits
    raw = [(round(x * scale), round(y * scale)) for x, y in points]
    assert all(abs(a / scale - x) < 1e-9 and abs(b / scale - y) < 1e-9 for (a, b), (x, y) in zip(raw, points))

    def flag(c):
        return bytes([ord(c) | flag_bit])

    data = bytearray()
    if base == 32:
        data += flag("7")
    if fraction_bits:
        data += flag(">") + encode_number(fraction_bits, base)
    data += flag("<") + flag("=") + encode_number(raw[0][0], base) + encode_number(raw[0][1], base)
    for (x0, y0), (x1, y1) in zip(raw, raw[1:]):
        data += encode_number(x1 - x0, base) + encode_number(y1 - y0, base)
    return bytes(data)


def pe(points, **kwargs):
    return b"PE" + encode_polyline(points, **kwargs) + b";"


def coordinates(points):
    return ",".join("%g,%g" % p for p in points).encode()


def circle_points(cx, cy, r, steps):
    return [(round(cx + r * math.cos(2 * math.pi * i / steps)), round(cy + r * math.sin(2 * math.pi * i / steps)))
            for i in range(steps)] + [(cx + r, cy)]


def cad_plot():
    s = Strokes()
    out = bytearray()
    out += b"\x1b%-12345X@PJL JOB NAME=\"plate PA-12\"\r\n@PJL SET PAPER=A4\r\n@PJL SET ORIENTATION=LANDSCAPE\r\n"
    out += b"@PJL ENTER LANGUAGE=HPGL2\r\n\x1bE\x1b%0B"
    out += b'BP1,"plate PA-12 PD0,0",5,1;IN;PS11880,8400;RO0;QL100;NP8;'
    out += b"PC1,0,0,0;PC2,255,0,0;PC3,0,0,255;PW0.35,1;PW0.25,2;PW0.18,3;LA1,4,2,4,3,5;TR0;SP1;"

    # The plate's outline, a closed polyline in base 64.
    plate = [(0, 0), (8000, 0), (8000, 4000), (0, 4000), (0, 0)]
    out += pe(plate)
    s.polyline(plate)

    # A filled-only region (a solid hatch), then an outline glued behind the
    # fill: "PM2FTFPPE".
    filled = [(500, 500), (2500, 500), (2500, 1500), (500, 1500), (500, 500)]
    mark = [(3000, 500), (3713, 1117), (4201, 533), (5000, 1500), (7000, 700)]
    out += b"PM0" + pe(filled) + b"PM2FTFP" + pe(mark)
    s.polyline(mark)

    # A polygon with a hole, filled and edged: both edges, closed.
    outer = [(1000, 2000), (3000, 2000), (3000, 3500), (1000, 3500)]
    hole = [(1500, 2500), (2500, 2500), (2000, 3200)]
    out += b"PU1000,2000;PM0;PD" + coordinates(outer[1:]) + b";PM1;PU1500,2500;PD" + coordinates(hole[1:])
    out += b";PM2;FT1;FP;LA1,4,2,4;EP;"
    s.polyline(outer, closed=True)
    s.polyline(hole, closed=True)

    # A circle's chords in base 32 with fraction bits, on pen 2.
    ring = [(x / 4, y / 4) for x, y in circle_points(5500 * 4, 2800 * 4, 500 * 4, 24)]
    out += b"SP2;PW0.25;" + pe(ring, base=32, fraction_bits=2)
    s.polyline(ring)

    # An 8-bit writer: flags with the eighth bit, and bytes 128-160 and 255
    # that PE ignores between them.
    zigzag = [(4000, 3000), (4300, 3600), (4600, 3000), (4900, 3600), (5200, 3000)]
    data = bytearray(encode_polyline(zigzag, flag_bit=0x80))
    data[3:3] = b"\x80\xa0"
    data[-2:-2] = b"\xff"
    out += b"PE" + bytes(data) + b";"
    s.polyline(zigzag)

    # Plain pen commands with set-up commands between them, the pen down.
    steps = [(6000, 2000), (7500, 2000), (7500, 3500), (6000, 3500)]
    out += b"SP1;PA;PU6000,2000;PD7500,2000;PC1,255,0,0;PW0.5,1;LA1,4,2,4;PS11880,8400;NP8;SI0.2,0.3;"
    out += b"DI1,0;TR0;PD7500,3500;SP3;PD6000,3500;PU;"
    s.polyline(steps)

    # An edged rectangle, drawn whatever the pen, and a dot.
    out += b"PU200,3600;EA700,3900;PU7800,200;PD;PU;"
    s.polyline([(200, 3600), (700, 3600), (700, 3900), (200, 3900)], closed=True)
    s.dots.append([7800, 200])

    out += b"SP0;PG;\x1b%0A\x1bE\x1b%-12345X@PJL EOJ\r\n\x1b%-12345X"
    with open(os.path.join(HERE, "cad_plot.plt"), "wb") as f:
        f.write(bytes(out))
    s.save("cad_plot")


def instrument_sc():
    # P1 and P2 as an instrument sets them, the plot's grid in user units.
    p1, p2 = (250, 596), (10250, 7796)
    user = (0, 1000, -50, 50)  # SC xmin,xmax,ymin,ymax

    def plotter(u):
        return (p1[0] + (u[0] - user[0]) * (p2[0] - p1[0]) / (user[1] - user[0]),
                p1[1] + (u[1] - user[2]) * (p2[1] - p1[1]) / (user[3] - user[2]))

    s = Strokes()
    out = bytearray(b"IN;DF;IP%d,%d,%d,%d;SC%d,%d,%d,%d;SP1;\n" % (p1 + p2 + user))
    frame = [(0, -50), (1000, -50), (1000, 50), (0, 50), (0, -50)]
    out += b"PU%g,%g;PD" % frame[0] + coordinates(frame[1:]) + b";\n"
    s.polyline([plotter(p) for p in frame])
    # Grid lines, dashed on paper, drawn with relative steps.
    out += b"LT2,1;"
    for x in range(100, 1000, 100):
        out += b"PA;PU%d,-50;PR;PD0,25,0,25,0,25,0,25;\n" % x
        s.polyline([plotter((x, -50 + 25 * i)) for i in range(5)])
    out += b"LT;PA;SP2;DT\x03;PU20,40;LBdB(S21) 10,0 PD\x03;\n"
    # The measured trace.
    trace = [(x, round(40 * math.exp(-((x - 500) / 180.0) ** 2) - 30, 2)) for x in range(0, 1001, 50)]
    out += b"PU%g,%g;PD" % trace[0] + coordinates(trace[1:]) + b";\n"
    s.polyline([plotter(p) for p in trace])
    # A marker drawn as relative steps in user units.
    out += b"PU500,10;PR;PD10,0,0,5,-10,0,0,-5;PA;PU;SP0;\n"
    s.polyline([plotter(p) for p in [(500, 10), (510, 10), (510, 15), (500, 15), (500, 10)]])
    with open(os.path.join(HERE, "instrument_sc.plt"), "wb") as f:
        f.write(bytes(out))
    s.save("instrument_sc")


if __name__ == "__main__":
    cad_plot()
    instrument_sc()
