#!/usr/bin/python3
"""Writes the DXF logo fixtures with ezdxf and, beside each, ezdxf's own
geometry of what a logo must show, flattened to point lists.

For every theme and DXF version ezdxf can write it in, NAME_VERSION.dxf is the
drawing and NAME_VERSION.json holds:
  outlines: [{label, points: [[x, y], ...], tolerance?}] in DXF coordinates
            (y up), one per entity a logo draws, from ezdxf.path / ezdxf.math;
            tolerance, where given, is how far ezdxf's points may lie from
            the importer's straight segments;
  layers:   the layer names the drawing defines;
  messages: what the importer must report about entities it leaves out.

Splines use open uniform knots and no weights, the curve the importer
evaluates, so ezdxf's evaluation of the file's own knots is the same curve.
The closed spline's reference is ezdxf.math.BSpline over the control points
wrapped by the degree with uniform knots, evaluated over its closed domain
(the file stores the plain control points and the closed flag).

Run with Debian's interpreter: /usr/bin/python3 make_dxf_fixtures.py
"""
import json
import os

import ezdxf
from ezdxf import path as ezpath
from ezdxf.math import BSpline, open_uniform_knot_vector

HERE = os.path.dirname(os.path.abspath(__file__))
VERSIONS = ["R12", "R2000", "R2013"]
FLATTENING = 0.002  # largest distance of ezdxf's points from its true curve


def flattened(entity):
    return [[round(v.x, 9), round(v.y, 9)] for v in ezpath.make_path(entity).flattening(FLATTENING)]


class Fixture:
    def __init__(self, version):
        self.doc = ezdxf.new(version)
        self.msp = self.doc.modelspace()
        self.outlines = []
        self.messages = []

    def drawn(self, label, entity, points=None, tolerance=None):
        outline = {"label": label, "points": points if points is not None else flattened(entity)}
        if tolerance is not None:
            outline["tolerance"] = tolerance
        self.outlines.append(outline)

    def save(self, name, version):
        base = os.path.join(HERE, "%s_%s" % (name, version))
        self.doc.saveas(base + ".dxf")
        layers = [layer.dxf.name for layer in self.doc.layers]
        with open(base + ".json", "w") as out:
            json.dump({"outlines": self.outlines, "layers": layers, "messages": self.messages}, out, separators=(",", ":"))


def curves(f, version):
    f.drawn("LINE", f.msp.add_line((0, 0), (10, 5)))
    f.drawn("ARC across 0 degrees", f.msp.add_arc((30, 10), 8, 350, 10))
    f.drawn("ARC 300 to 60 degrees", f.msp.add_arc((30, 30), 6, 300, 60))
    f.drawn("ARC 30 to 200 degrees", f.msp.add_arc((55, 30), 5, 30, 200))
    f.drawn("CIRCLE", f.msp.add_circle((60, 10), 6))
    return True


def ellipses(f, version):
    if version == "R12":
        return False
    f.drawn("full ELLIPSE", f.msp.add_ellipse((0, 0), (20, 10), 0.4))
    f.drawn("partial ELLIPSE", f.msp.add_ellipse((50, 0), (0, 15), 0.5, 1.0, 4.5))
    f.drawn("ELLIPSE across 0", f.msp.add_ellipse((90, 0), (12, -3), 0.6, 5.5, 1.2))
    return True


def rounded_turns(f, version):
    """Full turns whose end a writing program rounded at nine decimals: up
    (2 pi as 6.283185308, a fraction of a turn past it) and down; degrees
    converted from such radians. Beside them an arc of a few thousandths of
    a radian, which stays one."""
    arc = f.msp.add_arc((0, 0), 5, 0, 90)
    arc.dxf.end_angle = 360.000000047  # 6.283185308 radians in degrees
    f.drawn("ARC ending past 360 degrees by the rounding", arc)
    if version == "R12":
        return True
    for label, centre, start, end in [
            ("ELLIPSE ending at 2 pi rounded up", (20, 0), 0.0, 6.283185308),
            ("ELLIPSE ending at 2 pi rounded down", (50, 0), 0.0, 6.283185307),
            ("ELLIPSE a rounded turn after its start", (80, 0), 1.2, 7.483185308),
            ("ELLIPSE arc of 0.002 radians", (110, 0), 0.5, 0.502)]:
        ellipse = f.msp.add_ellipse(centre, (10, 4), 0.5)
        ellipse.dxf.start_param = start
        ellipse.dxf.end_param = end
        f.drawn(label, ellipse)
    return True


def polylines(f, version):
    if version != "R12":
        f.drawn("LWPOLYLINE open", f.msp.add_lwpolyline([(0, 0), (10, 0), (15, 8), (25, 2)]))
        f.drawn("LWPOLYLINE closed", f.msp.add_lwpolyline([(30, 0), (40, 0), (40, 10), (30, 10)], close=True))
    f.drawn("POLYLINE open", f.msp.add_polyline2d([(0, 20), (8, 28), (16, 20), (24, 28)]))
    f.drawn("POLYLINE closed", f.msp.add_polyline2d([(30, 20), (42, 20), (36, 30)], close=True))
    return True


def spline_parameters(curve, first, last, steps):
    """Evenly spread parameters plus the knots between them, so the corners
    of a degree-1 spline are points of the reference."""
    parameters = [first + (last - first) * j / steps for j in range(steps + 1)]
    parameters += [k for k in curve.knots() if first < k < last]
    return sorted(parameters)


def evaluated(curve, first, last):
    """Splines are evaluated point by point by ezdxf.math (ezdxf.path would
    approximate low degrees by cubic Beziers that overshoot corners)."""
    return [[round(v.x, 9), round(v.y, 9)] for v in (curve.point(t) for t in spline_parameters(curve, first, last, 400))]


def chord_allowance(curve, first, last, count):
    """The importer joins eight curve points per control point (evenly spread
    parameters) by straight segments; this is how far ezdxf's curve strays
    from those chords (corners of a degree-1 spline between samples are cut),
    plus a margin."""
    samples = 8 * count
    chords = [curve.point(first + (last - first) * j / (samples - 1)) for j in range(samples)]
    dense = [curve.point(t) for t in spline_parameters(curve, first, last, 4000)]

    def to_segment(p, a, b):
        ab, ap = b - a, p - a
        length2 = ab.dot(ab)
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ap.dot(ab) / length2))
        return (p - (a + ab * t)).magnitude

    worst = max(min(to_segment(p, chords[i], chords[i + 1]) for i in range(samples - 1)) for p in dense)
    return round(worst + 0.005, 4)


def open_spline(msp, points, degree):
    spline = msp.add_spline()
    spline.dxf.degree = degree
    spline.control_points = points
    spline.knots = open_uniform_knot_vector(len(points), degree + 1, normalize=False)
    return spline


def splines(f, version):
    if version == "R12":
        return False
    for label, points, degree in [
            ("SPLINE degree 1", [(0, 0), (5, 8), (10, 0), (15, 8)], 1),
            ("SPLINE degree 2", [(20, 0), (25, 10), (30, -4), (35, 10), (40, 0)], 2),
            ("SPLINE degree 3", [(50, 0), (52, 12), (60, 14), (66, 2)], 3),
            ("SPLINE degree 3, seven points", [(0, 20), (6, 34), (14, 18), (22, 36), (30, 20), (38, 34), (46, 22)], 3)]:
        spline = open_spline(f.msp, points, degree)
        curve = spline.construction_tool()
        f.drawn(label, spline, evaluated(curve, 0.0, curve.max_t),
                tolerance=chord_allowance(curve, 0.0, curve.max_t, len(points)))
    # Closed: the importer wraps the first degree control points.
    points = [(60, 20), (72, 22), (74, 34), (62, 36)]
    degree = 3
    spline = f.msp.add_spline()
    spline.dxf.degree = degree
    spline.control_points = points
    spline.knots = list(range(len(points) + degree + 1))
    spline.closed = True
    wrapped = points + points[:degree]
    order = degree + 1
    curve = BSpline(wrapped, order=order, knots=list(range(len(wrapped) + order)))
    first, last = order - 1, len(wrapped)
    f.drawn("SPLINE closed", spline, evaluated(curve, first, last),
            tolerance=chord_allowance(curve, first, last, len(wrapped)))
    return True


def spline_errors(f, version):
    if version == "R12":
        return False
    open_spline(f.msp, [(0, 0), (5, 5), (10, 0), (15, 5), (20, 0), (25, 5)], 4)
    f.messages.append("RS_Spline::update: invalid degree: 4")
    too_few = f.msp.add_spline()
    too_few.dxf.degree = 3
    too_few.control_points = [(0, 10), (5, 15), (10, 10)]
    too_few.knots = [0, 0, 0, 0, 1, 1, 1]
    f.messages.append("RS_Spline::update: not enough control points")
    f.drawn("LINE after the bad splines", f.msp.add_line((0, 20), (30, 25)))
    return True


def ignored(f, version):
    doc, msp = f.doc, f.msp
    doc.layers.add("Outline")
    doc.layers.add("Marks")
    # A block whose own entities lie near its origin, far from the drawing.
    block = doc.blocks.new("Badge")
    block.add_line((-50, -50), (-40, -40))
    block.add_circle((-45, -45), 3)
    msp.add_blockref("Badge", (200, 200))
    msp.add_text("Serial", dxfattribs={"insert": (5, 5), "height": 2})
    msp.add_point((150, -80))
    dimension = msp.add_linear_dim(base=(0, -20), p1=(0, -10), p2=(40, -10))
    dimension.render()
    if version != "R12":
        msp.add_mtext("Batch", dxfattribs={"insert": (120, 60), "char_height": 3})
        hatch = msp.add_hatch()
        hatch.paths.add_polyline_path([(100, 100), (110, 100), (110, 110)], is_closed=True)
    f.drawn("LINE on layer Outline", msp.add_line((0, 0), (40, 0), dxfattribs={"layer": "Outline"}))
    f.drawn("CIRCLE on layer Marks", msp.add_circle((20, 15), 10, dxfattribs={"layer": "Marks"}))
    return True


MIRRORED = {"extrusion": (0, 0, -1)}
TILTED = {"extrusion": (0.36, -0.48, 0.8)}


def extrusion(f, version):
    msp = f.msp
    f.drawn("LINE", msp.add_line((0, 0), (10, 5)))
    f.drawn("ARC mirrored", msp.add_arc((-20, 0), 5, 0, 90, dxfattribs=MIRRORED))
    f.drawn("CIRCLE mirrored", msp.add_circle((-40, 10), 3, dxfattribs=MIRRORED))
    f.drawn("ARC tilted", msp.add_arc((10, 20, 4), 6, 30, 250, dxfattribs=TILTED))
    f.drawn("CIRCLE tilted", msp.add_circle((-5, 30, -2), 4, dxfattribs=TILTED))
    f.drawn("POLYLINE mirrored", msp.add_polyline2d([(0, -10), (10, -10), (15, -20)], dxfattribs=MIRRORED))
    tilted = msp.add_polyline2d([(20, 0), (30, 5), (35, 15)], dxfattribs=dict(TILTED, elevation=(0, 0, 7)))
    f.drawn("POLYLINE tilted at an elevation", tilted)
    if version != "R12":
        f.drawn("LWPOLYLINE mirrored", msp.add_lwpolyline([(50, 0), (60, 0), (60, 8)], dxfattribs=MIRRORED))
        f.drawn("LWPOLYLINE tilted at an elevation",
                msp.add_lwpolyline([(0, 40), (8, 44), (12, 52)], dxfattribs=dict(TILTED, elevation=5)))
        f.drawn("ELLIPSE arc mirrored",
                msp.add_ellipse((70, 20), (6, 2), 0.5, 0.3, 2.5, dxfattribs=MIRRORED))
    return True


def paper_space(f, version):
    """A model drawn at 10 x 5, and a layout's sheet frame and title line."""
    f.drawn("LINE in model space", f.msp.add_line((0, 0), (10, 5)))
    layout = f.doc.layouts.get("Layout1")
    layout.add_line((0, 0), (400, 0))
    layout.add_circle((200, 100), 50)
    f.messages.append("2 entities in paper space (a layout) left out")
    return True


def bad_radii(f, version):
    msp = f.msp
    msp.add_circle((5, 5), 1)
    msp.add_circle((6, 6), 1)
    msp.add_arc((7, 7), 1, 0, 90)
    # Written as a careless program does; ezdxf checks nothing on saving.
    msp[0].dxf.radius = 0
    msp[1].dxf.radius = -1
    msp[2].dxf.radius = 0
    f.messages.append("3 circles or arcs with a radius not above zero left out")
    f.drawn("CIRCLE of radius 2", msp.add_circle((20, 0), 2))
    return True


def dots(f, version):
    """Lines of no length: dots a dot-peen machine strikes."""
    f.drawn("LINE of no length", f.msp.add_line((5, 5), (5, 5)), points=[[5, 5]])
    f.drawn("LINE", f.msp.add_line((0, 0), (10, 5)))
    return True


def dot_only(version):
    """Nothing but dots (a plot of measured points)."""
    doc = ezdxf.new(version)
    for x, y in [(0, 0), (10, 0), (10, 10)]:
        doc.modelspace().add_line((x, y), (x, y))
    doc.saveas(os.path.join(HERE, "dot_only_%s.dxf" % version))


THEMES = [("curves", curves), ("ellipses", ellipses), ("rounded_turns", rounded_turns), ("polylines", polylines), ("splines", splines),
          ("spline_errors", spline_errors), ("ignored", ignored), ("extrusion", extrusion),
          ("paper_space", paper_space), ("bad_radii", bad_radii), ("dots", dots)]


def layout_only(version):
    """Every entity in a layout: the drawing has no model to import."""
    doc = ezdxf.new(version)
    layout = doc.layouts.get("Layout1")
    layout.add_line((0, 0), (400, 0))
    layout.add_circle((200, 100), 50)
    doc.saveas(os.path.join(HERE, "layout_only_%s.dxf" % version))


def main():
    for version in VERSIONS:
        for name, build in THEMES:
            fixture = Fixture(version)
            if build(fixture, version):
                fixture.save(name, version)
        layout_only(version)
        dot_only(version)


if __name__ == "__main__":
    main()
