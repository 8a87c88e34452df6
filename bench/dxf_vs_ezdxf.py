#!/usr/bin/python3
"""Times our DXF logo import against ezdxf.readfile on the same drawing.

Writes a drawing of mixed entities with ezdxf (lines, arcs, circles,
ellipses, light and heavy polylines, splines, texts), then times
ezdxf.readfile on it and our import (brivolte_bench's BM_DXFImportFile,
which imports the file named by BRIVOLTE_BENCH_DXF) in alternated rounds:
even rounds run ezdxf first, odd rounds ours.

Both sides are timed the same way: each round starts a fresh process for
each side, which reads the file once untimed (warm: the reader's code and
the file in the page cache, as in a program that has read a drawing
before) and then times one read with its own clock around the call alone.
With --cold the first read of the fresh process is the one timed, on both
sides. Prints our time over ezdxf's for every round and their median,
minimum and maximum, against the goal.

  /usr/bin/python3 bench/dxf_vs_ezdxf.py [--cold] [path/to/brivolte_bench] [entities] [rounds]

With --write PATH ENTITIES it only writes the drawing (the DXF peak-memory
benchmark reads it).

  /usr/bin/python3 bench/dxf_vs_ezdxf.py --write PATH ENTITIES
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile

import ezdxf
from ezdxf.math import open_uniform_knot_vector

HERE = os.path.dirname(os.path.abspath(__file__))


def write_drawing(path, count):
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    for i in range(count):
        x, y = (i % 300) * 10.0, (i // 300) * 10.0
        kind = i % 8
        if kind == 0:
            msp.add_line((x, y), (x + 7, y + 3))
        elif kind == 1:
            msp.add_arc((x, y), 4, 350, 120)
        elif kind == 2:
            msp.add_circle((x, y), 3.5)
        elif kind == 3:
            msp.add_ellipse((x, y), (4, 1), 0.5)
        elif kind == 4:
            msp.add_lwpolyline([(x + v * 1.5, y + (v % 2) * 2) for v in range(5)], close=True)
        elif kind == 5:
            msp.add_polyline2d([(x + v * 2.0, y + (v % 2) * 3) for v in range(4)])
        elif kind == 6:
            spline = msp.add_spline()
            spline.dxf.degree = 3
            spline.control_points = [(x + v * 1.2, y + (v % 2) * 4) for v in range(6)]
            spline.knots = open_uniform_knot_vector(6, 4, normalize=False)
        else:
            msp.add_text("Lot 42", dxfattribs={"insert": (x, y), "height": 2.5})
    doc.saveas(path)


# Our import over ezdxf.readfile, median of the rounds: at most this.
GOAL = 0.1

# ezdxf in a fresh interpreter, as ours runs in a fresh bench process.
EZDXF_CHILD = """
import sys, time
import ezdxf
path, cold = sys.argv[1], sys.argv[2] == "cold"
if not cold:
    ezdxf.readfile(path)
start = time.perf_counter()
ezdxf.readfile(path)
print(time.perf_counter() - start)
"""


def time_ezdxf(path, cold):
    output = subprocess.run([sys.executable, "-c", EZDXF_CHILD, path, "cold" if cold else "warm"],
                            check=True, capture_output=True, text=True).stdout
    return float(output.strip().splitlines()[-1])


def time_ours(bench, path, cold):
    env = dict(os.environ, BRIVOLTE_BENCH_DXF=path, QT_QPA_PLATFORM="offscreen", BRIVOLTE_LOOPBACK_ONLY="1")
    if cold:
        env["BRIVOLTE_BENCH_DXF_COLD"] = "1"
    output = subprocess.run([bench, "--benchmark_filter=^BM_DXFImportFile(/|$)", "--benchmark_format=json"],
                            env=env, check=True, capture_output=True, text=True).stdout
    runs = [b for b in json.loads(output)["benchmarks"] if b.get("run_type") == "iteration"]
    if not runs or runs[0].get("error_occurred"):
        sys.exit("our import did not run: %s" % output)
    unit = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[runs[0]["time_unit"]]
    return runs[0]["real_time"] * unit


def main():
    arguments = sys.argv[1:]
    if len(arguments) == 3 and arguments[0] == "--write":
        write_drawing(arguments[1], int(arguments[2]))
        return
    cold = "--cold" in arguments
    arguments = [a for a in arguments if a != "--cold"]
    bench = arguments[0] if len(arguments) > 0 else os.path.join(HERE, "..", "build", "bench", "brivolte_bench")
    count = int(arguments[1]) if len(arguments) > 1 else 100000
    rounds = max(5, int(arguments[2])) if len(arguments) > 2 else 5
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "mixed.dxf")
        write_drawing(path, count)
        size_mb = os.path.getsize(path) / 1e6
        ours, theirs = [], []
        for round_number in range(rounds):
            if round_number % 2 == 0:
                theirs.append(time_ezdxf(path, cold))
                ours.append(time_ours(bench, path, cold))
            else:
                ours.append(time_ours(bench, path, cold))
                theirs.append(time_ezdxf(path, cold))
    ratios = [o / t for o, t in zip(ours, theirs)]
    how = "cold: the first read of a fresh process" if cold else "warm: a fresh process, one untimed read first"
    print("drawing: %d entities, %.1f MB; %d alternated rounds; both sides %s" % (count, size_mb, rounds, how))
    for number, (o, t, r) in enumerate(zip(ours, theirs, ratios)):
        first = "ezdxf" if number % 2 == 0 else "ours"
        print("  round %d (%s first): ours %.0f ms, ezdxf %.0f ms, ratio %.3f" % (number + 1, first, o * 1e3, t * 1e3, r))
    print("ezdxf.readfile: median %.0f ms" % (statistics.median(theirs) * 1e3))
    print("our import:     median %.0f ms" % (statistics.median(ours) * 1e3))
    median = statistics.median(ratios)
    print("ours / ezdxf:   median %.3f [min %.3f, max %.3f]; goal: at most %.2f (%s)"
          % (median, min(ratios), max(ratios), GOAL, "met" if median <= GOAL else "not met"))


if __name__ == "__main__":
    main()
