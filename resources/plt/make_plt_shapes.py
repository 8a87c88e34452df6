#!/usr/bin/python3
"""Writes the built-in logo shapes (PLT plotter text) beside this script.

Every shape is drawn here from plain geometry: one command per line, each
ended by ";" and CR LF, the two coordinates of PU/PD separated by a space.
Run it again after changing a shape: /usr/bin/python3 make_plt_shapes.py
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SIZE = 748  # the shapes are about this many plotter units high


def polyline(points):
    """A pen-up move to the first point, pen-down lines through the rest."""
    commands = ["PU%d %d" % points[0]]
    commands += ["PD%d %d" % point for point in points[1:]]
    return commands


def arc(cx, cy, radius, start_degrees, end_degrees, steps):
    points = []
    for i in range(steps + 1):
        angle = math.radians(start_degrees + (end_degrees - start_degrees) * i / steps)
        points.append((round(cx + radius * math.cos(angle)), round(cy + radius * math.sin(angle))))
    return points


def framed(commands):
    return ["IN", "SP1"] + commands + ["PU", "SP0"]


def write(name, commands):
    with open(os.path.join(HERE, name), "w", newline="") as out:
        for command in commands:
            out.write(command + ";\r\n")


def main():
    half = SIZE // 2
    # The triangle keeps its classic coordinates, one unit below the baseline.
    write("Triangle1.plt", ["SP1", "PU0 747", "PD748 -1", "PD0 -1", "PD0 747", "SP0"])
    write("Square1.plt", framed(polyline([(0, 0), (SIZE, 0), (SIZE, SIZE), (0, SIZE), (0, 0)])))
    write("Circle1.plt", framed(polyline(arc(half, half, half, 0, 360, 72))))
    arrow = [(0, 250), (500, 250), (500, 0), (SIZE, half), (500, SIZE), (500, 498), (0, 498), (0, 250)]
    write("Arrow1.plt", framed(polyline(arrow)))
    # Short logo: a square frame holding a diamond.
    square = [(0, 0), (SIZE, 0), (SIZE, SIZE), (0, SIZE), (0, 0)]
    diamond = [(half, 60), (SIZE - 60, half), (half, SIZE - 60), (60, half), (half, 60)]
    write("Logo_Short.plt", framed(polyline(square) + polyline(diamond)))
    # Long logo: a band four times as wide as high holding a zigzag.
    width = 4 * SIZE
    band = [(0, 0), (width, 0), (width, SIZE), (0, SIZE), (0, 0)]
    zigzag = [(150 + i * (width - 300) // 12, 200 if i % 2 == 0 else SIZE - 200) for i in range(13)]
    write("Logo_Long.plt", framed(polyline(band) + polyline(zigzag)))
    # Conformity mark: a C and an E, each drawn on a circle of the same size,
    # the E with its middle bar.
    c_centre = half
    e_centre = SIZE + 100 + half
    letter_c = arc(c_centre, half, half, 60, 300, 40)
    letter_e = arc(e_centre, half, half, 60, 300, 40)
    bar = [(e_centre - half, half), (e_centre + half // 2, half)]
    write("CELogo1.plt", framed(polyline(letter_c) + polyline(letter_e) + polyline(bar)))


if __name__ == "__main__":
    main()
