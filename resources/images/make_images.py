#!/usr/bin/env python3
"""Writes the program's images into this folder.

Toolbar and panel icons are either recoloured icons of the Tango icon theme
(Debian package tango-icon-theme, public domain) or simple shapes drawn here
as SVG text. rsvg-convert (librsvg2-bin) renders them to PNG; ImageMagick
makes the window icon (.ico) and the JPEG pictures. The splash, banner and
About pictures all come from one drawing of ours (no text in it).

Run from anywhere: python3 resources/images/make_images.py [--out FOLDER]
(--out writes elsewhere, so a test can compare with the committed files).
"""
import colorsys
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = HERE
TANGO = "/usr/share/icons/Tango/scalable"
ICON_PX = 96
# The size the toolbars show their icons at: each icon is also written at
# it, as "<name>-50.png", so that a toolbar reads no more than it shows.
TOOLBAR_PX = 50

# Target colours, as (hue, lightness, saturation) for the recolouring.
COLOURS = {
    "green": "#047537",       # rgb(4,117,55)
    "darkgreen": "#024a22",
    "orange": "#ff5500",
    "black": "#1a1a1a",
}


def hex_to_rgb(text):
    text = text.lstrip("#")
    if len(text) == 3:
        text = "".join(c * 2 for c in text)
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def rgb_to_hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(c * 255))) for c in rgb)


def recolour_value(value, target):
    """One colour of a Tango icon moved to the target colour: coloured parts
    take the target's hue and saturation and keep their relative lightness;
    greys, white and black stay as they are (outlines and highlights)."""
    r, g, b = hex_to_rgb(value)
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    if s < 0.18 or l > 0.95 or l < 0.05:
        return value
    th, tl, ts = colorsys.rgb_to_hls(*hex_to_rgb(COLOURS[target]))
    if target == "black":
        nl = min(0.75, max(0.05, 0.12 + (l - 0.3) * 0.7))
        return rgb_to_hex(colorsys.hls_to_rgb(th, nl, 0.0))
    nl = min(0.9, max(0.05, tl + (l - 0.45) * 0.9))
    return rgb_to_hex(colorsys.hls_to_rgb(th, nl, ts))


def recolour_svg(text, target):
    def rgb_sub(m):
        parts = [int(p) / 255.0 for p in m.group(1).split(",")]
        return recolour_value(rgb_to_hex(parts), target)
    text = re.sub(r"rgb\(\s*(\d+\s*,\s*\d+\s*,\s*\d+)\s*\)", rgb_sub, text)
    return re.sub(r"#[0-9a-fA-F]{6}\b|#[0-9a-fA-F]{3}\b",
                  lambda m: recolour_value(m.group(0), target), text)


# Icons from the Tango theme: output name -> (theme file, colour).
TANGO_ICONS = {
    "Open_Green.png": ("actions/document-open.svg", "green"),
    "SaveDesign-green.png": ("actions/document-save.svg", "green"),
    "Undo-green.png": ("actions/edit-undo.svg", "green"),
    "Undo.png": ("actions/edit-undo.svg", "black"),
    "Redo-green.png": ("actions/edit-redo.svg", "green"),
    "Redo.png": ("actions/edit-redo.svg", "black"),
    "Deletenew-green.png": ("actions/edit-delete.svg", "green"),
    "Deletenew-black.png": ("actions/edit-delete.svg", "black"),
    "ZoomAll.png": ("actions/edit-find.svg", "black"),
    "ZoomAll-Orange.png": ("actions/edit-find.svg", "orange"),
    "Joystick-orange.png": ("devices/input-gaming.svg", "orange"),
    "Wifi-green.png": ("devices/network-wireless.svg", "green"),
    "InsertBarcodePrinter.png": ("devices/printer.svg", "black"),
    "Quit_green1.png": ("actions/system-log-out.svg", "green"),
    "toparrow-orange.png": ("actions/go-up.svg", "orange"),
    "downarrow-orange.png": ("actions/go-down.svg", "orange"),
    "rightarrow-black.png": ("actions/go-next.svg", "black"),
    "leftarrow-black.png": ("actions/go-previous.svg", "black"),
}


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">'
            + body + "</svg>")


# Our own drawings, with C standing for the colour.
def draw_text(c):  # a bold T on a line
    return svg(f'<rect x="10" y="8" width="28" height="7" rx="1" fill="{c}"/>'
               f'<rect x="20.5" y="8" width="7" height="30" rx="1" fill="{c}"/>'
               f'<rect x="6" y="41" width="36" height="3" fill="{c}" opacity="0.6"/>')


def draw_curvetext(c):  # dots along an arc
    dots = "".join(f'<circle cx="{24 + 18 * x:.2f}" cy="{40 - 18 * y:.2f}" r="3.2" fill="{c}"/>'
                   for x, y in [(-0.94, 0.34), (-0.77, 0.64), (-0.5, 0.87), (-0.17, 0.98),
                                (0.17, 0.98), (0.5, 0.87), (0.77, 0.64), (0.94, 0.34)])
    return svg(f'<path d="M6 40 A18 18 0 0 1 42 40" fill="none" stroke="{c}" stroke-width="2" opacity="0.5"/>'
               + dots)


def draw_vector(c):  # a pen curve with its nodes
    return svg(f'<path d="M6 38 C14 6 34 42 42 10" fill="none" stroke="{c}" stroke-width="4" stroke-linecap="round"/>'
               f'<rect x="2" y="34" width="8" height="8" fill="none" stroke="{c}" stroke-width="2"/>'
               f'<rect x="38" y="6" width="8" height="8" fill="none" stroke="{c}" stroke-width="2"/>')


def draw_point(c):  # a cross hair over a dot
    return svg(f'<circle cx="24" cy="24" r="7" fill="{c}"/>'
               f'<circle cx="24" cy="24" r="15" fill="none" stroke="{c}" stroke-width="2.5"/>'
               f'<path d="M24 3 V13 M24 35 V45 M3 24 H13 M35 24 H45" stroke="{c}" stroke-width="3"/>')


def draw_matrix(c, finder):  # a small two-dimensional code
    cells = [(0, 0), (2, 0), (4, 0), (1, 1), (3, 1), (0, 2), (4, 2), (2, 3), (3, 3), (1, 4), (4, 4),
             (0, 5), (2, 5), (5, 1), (5, 3), (5, 5), (3, 5), (5, 0)]
    if finder == "L":  # solid left and bottom edges, cells in the square they open
        body = "".join(f'<rect x="{12 + 5 * x}" y="{6 + 5 * y}" width="5" height="5" fill="{c}"/>'
                       for x, y in cells)
        return svg(body + f'<rect x="6" y="6" width="5" height="36" fill="{c}"/>'
                   f'<rect x="6" y="37" width="36" height="5" fill="{c}"/>')
    # Three square eyes in the corners, cells only where no eye is.
    eyes = [(4, 4), (32, 4), (4, 32)]
    body = ""
    for x, y in eyes:
        body += (f'<rect x="{x + 1.5}" y="{y + 1.5}" width="9" height="9" fill="none" stroke="{c}" stroke-width="3"/>'
                 f'<rect x="{x + 4}" y="{y + 4}" width="4" height="4" fill="{c}"/>')
    for i in range(7):
        for j in range(7):
            x, y = 7 + 5 * i, 7 + 5 * j
            if any(ex - 2 < x + 5 and x < ex + 14 and ey - 2 < y + 5 and y < ey + 14 for ex, ey in eyes):
                continue
            if (i * 7 + j * 11 + i * j * 5) % 5 < 3:
                body += f'<rect x="{x}" y="{y}" width="5" height="5" fill="{c}"/>'
    return svg(body)


def draw_switch(c):  # a push button in a frame
    return svg(f'<rect x="5" y="14" width="38" height="26" rx="4" fill="none" stroke="{c}" stroke-width="3"/>'
               f'<circle cx="24" cy="27" r="8" fill="{c}"/>'
               f'<rect x="21" y="4" width="6" height="10" fill="{c}"/>')


def draw_properties(c):  # a sheet of settings rows with sliders
    body = f'<rect x="7" y="4" width="34" height="40" rx="3" fill="none" stroke="{c}" stroke-width="3"/>'
    for y, x in ((13, 28), (24, 16), (35, 24)):
        body += (f'<rect x="12" y="{y - 1}" width="24" height="3" fill="{c}" opacity="0.55"/>'
                 f'<circle cx="{x}" cy="{y + 0.5}" r="4" fill="{c}"/>')
    return svg(body)


def draw_list(c):  # bullet list
    body = ""
    for i, y in enumerate((10, 22, 34)):
        body += (f'<rect x="5" y="{y}" width="7" height="7" fill="{c}"/>'
                 f'<rect x="16" y="{y + 1}" width="{27 - 4 * i}" height="5" rx="1" fill="{c}"/>')
    return svg(body)


def draw_connect(c, joined):  # two plug halves, apart or joined
    gap = 0 if joined else 7
    return svg(f'<rect x="{6 - gap}" y="17" width="14" height="14" rx="2" fill="{c}"/>'
               f'<path d="M{20 - gap} 20 H{25 - gap} M{20 - gap} 28 H{25 - gap}" stroke="{c}" stroke-width="3"/>'
               f'<rect x="{26 + gap}" y="15" width="16" height="18" rx="2" fill="{c}"/>'
               f'<path d="M2 24 H{6 - gap} M{42 + gap} 24 H46" stroke="{c}" stroke-width="3"/>'
               + ("" if joined else f'<path d="M20 8 L28 40" stroke="{c}" stroke-width="2.5" opacity="0.7"/>'))


def draw_usb(c):  # the trident
    return svg(f'<path d="M24 4 V40" stroke="{c}" stroke-width="3.5"/>'
               f'<path d="M18 11 L24 3 L30 11 Z" fill="{c}"/>'
               f'<circle cx="24" cy="41" r="4.5" fill="{c}"/>'
               f'<path d="M24 30 L12 22 V15 M24 26 L36 18 V13" fill="none" stroke="{c}" stroke-width="3"/>'
               f'<circle cx="12" cy="13" r="3.5" fill="{c}"/><rect x="33" y="8" width="6" height="6" fill="{c}"/>')


def draw_mark(c):  # a stylus striking dots
    return svg(f'<path d="M18 4 H30 V20 L24 30 L18 20 Z" fill="{c}"/>'
               + "".join(f'<circle cx="{x}" cy="40" r="3" fill="{c}"/>' for x in (8, 16, 24, 32, 40)))


def draw_sync(c):  # two turning arrows
    return svg(f'<path d="M10 22 A14 14 0 0 1 36 16" fill="none" stroke="{c}" stroke-width="4"/>'
               f'<path d="M40 6 L40 20 L27 18 Z" fill="{c}"/>'
               f'<path d="M38 26 A14 14 0 0 1 12 32" fill="none" stroke="{c}" stroke-width="4"/>'
               f'<path d="M8 42 L8 28 L21 30 Z" fill="{c}"/>')


def draw_settings(c):  # a cog
    import math
    teeth = []
    for i in range(8):
        a = i * math.pi / 4
        teeth.append(f'<rect x="21" y="3" width="6" height="10" fill="{c}" transform="rotate({math.degrees(a):.0f} 24 24)"/>')
    return svg("".join(teeth) + f'<circle cx="24" cy="24" r="14" fill="{c}"/><circle cx="24" cy="24" r="6" fill="#ffffff"/>')


def draw_logo(c1, c2):  # the company mark: a ring of dots round a filled dot
    import math
    dots = "".join(f'<circle cx="{24 + 17 * math.cos(i * math.pi / 6):.2f}" cy="{24 + 17 * math.sin(i * math.pi / 6):.2f}" r="3.3" fill="{c1}"/>'
                   for i in range(12))
    return svg(dots + f'<circle cx="24" cy="24" r="9" fill="{c2}"/>')


G, K, O, D = (COLOURS[k] for k in ("green", "black", "orange", "darkgreen"))
DRAWN_ICONS = {
    "InsertText-green.png": draw_text(G), "InsertText.png": draw_text(K),
    "InsertCurveText-green.png": draw_curvetext(G), "InsertCurveText.png": draw_curvetext(K),
    "Vectornew-green.png": draw_vector(G), "Vectornew-black.png": draw_vector(K),
    "InsertPoint-green.png": draw_point(G), "InsertPoint.png": draw_point(K),
    "InsertDM-green.png": draw_matrix(G, "L"), "InsertDM.png": draw_matrix(K, "L"),
    "InsertQR-green.png": draw_matrix(G, "eyes"), "qrcode.png": draw_matrix(K, "eyes"),
    "InsertSwitch-grene.png": draw_switch(G), "InsertSwitch-Black.png": draw_switch(K),
    "Properties-green.png": draw_properties(G), "Properties.png": draw_properties(K),
    "ListofBlocks-green.png": draw_list(G), "ListofBlocks.png": draw_list(K),
    "Connect.png": draw_connect(G, True), "Connect-Black.png": draw_connect(K, True),
    "Disconnect.png": draw_connect(K, False), "Disconnect-Dark Green.png": draw_connect(D, False),
    "USB-green.png": draw_usb(G), "USB-darkgreen.png": draw_usb(D),
    "Mark.png": draw_mark(K), "Mark-darkgreen.png": draw_mark(D),
    "Sync-green.png": draw_sync(G), "Settings-green.png": draw_settings(G),
    "sorvanek.png": draw_logo(G, O),
}


def splash_drawing(width, height, light):
    """The one picture behind the splash, the banner and the About box: a
    soft field with bands of marked dots and an orange arc, no text."""
    import math
    top, bottom = ("#ffffff", "#d8eadf") if light else ("#03562a", "#011f10")
    dot = G if light else "#5fbf83"
    s = min(width, height)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">',
             f'<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
             f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>',
             f'<rect width="{width}" height="{height}" fill="url(#bg)"/>']
    # A wave of dots across the lower part, as a stylus leaves them.
    pitch = s / 28.0
    rows = 6
    for r in range(rows):
        y0 = height * 0.78 + r * pitch * 1.3
        n = int(width / pitch) + 2
        for i in range(n):
            x = i * pitch
            y = y0 + math.sin(x / width * 2 * math.pi + r * 0.5) * s * 0.05
            rad = pitch * (0.34 - r * 0.035)
            parts.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{rad:.1f}" fill="{dot}" opacity="{0.9 - r * 0.12:.2f}"/>')
    # The mark: a ring of dots round a disc, with an orange arc.
    cx, cy, ring = width / 2, height * 0.52, s * 0.16
    for i in range(24):
        a = i * math.pi / 12
        parts.append(f'<circle cx="{cx + ring * math.cos(a):.1f}" cy="{cy + ring * math.sin(a):.1f}" r="{s * 0.014:.1f}" fill="{dot}"/>')
    parts.append(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{ring * 0.55:.1f}" fill="{G if light else "#0a8a45"}"/>')
    parts.append(f'<path d="M{cx - ring * 1.35:.1f} {cy:.1f} A{ring * 1.35:.1f} {ring * 1.35:.1f} 0 0 1 {cx + ring * 1.35:.1f} {cy:.1f}" '
                 f'fill="none" stroke="{O}" stroke-width="{s * 0.018:.1f}" stroke-linecap="round"/>')
    parts.append("</svg>")
    return "".join(parts)


def run(*args):
    subprocess.run(args, check=True)


def render(svg_text, out, width, height, tmp):
    src = os.path.join(tmp, "in.svg")
    with open(src, "w", encoding="utf-8") as f:
        f.write(svg_text)
    run("rsvg-convert", "-w", str(width), "-h", str(height), "-o", out, src)


def to_jpeg(svg_text, out, width, height, tmp):
    png = os.path.join(tmp, "picture.png")
    render(svg_text, png, width, height, tmp)
    run("convert", png, "-strip", "-quality", "85", out)


def main():
    global OUT
    if len(sys.argv) == 3 and sys.argv[1] == "--out":
        OUT = os.path.abspath(sys.argv[2])
        os.makedirs(OUT, exist_ok=True)
    for tool in ("rsvg-convert", "convert"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing (packages librsvg2-bin, imagemagick)")
    if not os.path.isdir(TANGO):
        sys.exit("the Tango icons are missing (package tango-icon-theme)")
    with tempfile.TemporaryDirectory() as tmp:
        icons = {}
        for name, (source, colour) in TANGO_ICONS.items():
            with open(os.path.join(TANGO, source), encoding="utf-8") as f:
                icons[name] = recolour_svg(f.read(), colour)
        icons.update(DRAWN_ICONS)
        for name, text in icons.items():
            render(text, os.path.join(OUT, name), ICON_PX, ICON_PX, tmp)
            small = name[:-len(".png")] + f"-{TOOLBAR_PX}.png"
            render(text, os.path.join(OUT, small), TOOLBAR_PX, TOOLBAR_PX, tmp)
        # Window icon: the mark at the usual sizes, and a PNG of it.
        logo = draw_logo(G, O)
        sizes = []
        for px in (16, 32, 48, 64):
            p = os.path.join(tmp, f"logo{px}.png")
            render(logo, p, px, px, tmp)
            sizes.append(p)
        run("convert", *sizes, os.path.join(OUT, "quendaric.ico"))
        render(logo, os.path.join(OUT, "quendaric.png"), 128, 128, tmp)
        # The splash pictures, one drawing at different proportions.
        to_jpeg(splash_drawing(1280, 720, False), os.path.join(OUT, "banner-fenristal-pc.jpg"), 1280, 720, tmp)
        to_jpeg(splash_drawing(720, 1280, False), os.path.join(OUT, "splash-portrait.jpg"), 720, 1280, tmp)
        to_jpeg(splash_drawing(476, 697, True), os.path.join(OUT, "SplashLogoVyk.jpg"), 476, 697, tmp)
        render(splash_drawing(476, 697, True), os.path.join(OUT, "SplashLogoVyk-Light.png"), 476, 697, tmp)
    write_qrc()


def write_qrc():
    names = sorted(f for f in os.listdir(OUT)
                   if f.endswith((".png", ".jpg", ".ico")))
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/Calbruneth/Images">']
    lines += [f"    <file>{n}</file>" for n in names]
    # Names the start-up code uses for the portrait splash and the icon.
    lines.append('    <file alias="splash-portrait.png">splash-portrait.jpg</file>')
    lines.append('    <file alias="brivolte.png">quendaric.png</file>')
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(OUT, "images.qrc"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
