#!/usr/bin/env python3
"""Writes the seven application style sheets StyleSheettovi1.css ..
StyleSheettovi7.css from one template and the size table below, and the
two arrow pictures the spin and combo box buttons show (arrow-up.png,
arrow-down.png: black triangles on a clear ground, drawn here).

    python3 make_stylesheets.py [output folder]

The output folder defaults to the folder of this script. The sheets are
plain ASCII with Unix line endings, so a run reproduces the committed files
byte for byte.

Every sheet has the same rules; only the sizes differ. Sizes in the table
are the outer sizes a person sees: Qt adds borders and padding to a
min-width or min-height, so the template takes them off again.
"""

import os
import struct
import sys
import zlib

# Each sheet is at least as large as the one before it in every size.
# sheet: (text font, list font, button min height, button min width,
#         edit/combo/indicator height and spin button side,
#         vertical scroll bar width, horizontal scroll bar height)
SIZES = {
    1: (15, 15, 30, 40, 30, 26, 28),
    2: (20, 20, 40, 60, 40, 38, 38),
    3: (22, 35, 50, 100, 50, 45, 45),
    4: (25, 40, 55, 110, 55, 45, 45),
    5: (28, 50, 60, 120, 60, 50, 50),
    6: (36, 50, 80, 160, 80, 65, 65),
    7: (45, 70, 100, 200, 100, 80, 80),
}

GREEN = "rgb(4, 117, 55)"
BUTTON_BORDER = 2      # px, around every push button
BUTTON_PADDING_X = 4   # px, keeps the text off the rounded corners
FOCUS_BORDER = 4       # px, the border of the button with the keyboard focus
EDIT_BORDER = 1        # px, around the edit fields
BOX_BORDER = 2         # px, around a message box

TEMPLATE = """\
/* Application style sheet {sheet} of 7, written by make_stylesheets.py. */

QWidget {{
    background-color: white;
    selection-background-color: {green};
    selection-color: white;
    font-family: "Ubuntu";
    font-size: {text}px;
}}

/* Push buttons */
QPushButton {{
    border: {button_border}px solid #8f8f91;
    border-radius: 6px;
    color: white;
    background-color: {green};
    padding: 0px {button_padding_x}px;
    min-height: {button_content_height}px;
    min-width: {button_content_width}px;
}}
QPushButton:default {{
    border-color: navy;
}}
QPushButton:focus {{
    border-width: {focus_border}px;
    padding: 0px {focus_padding_x}px;
}}
QPushButton:checked {{
    color: black;
    background-color: white;
}}
QPushButton:pressed:focus {{
    color: black;
    background-color: white;
}}
QPushButton:disabled {{
    color: black;
    background-color: gray;
}}
QPushButton:flat {{
    border: none;
}}

/* Labels and edit fields */
QLabel {{
    color: black;
}}
QLabel:disabled {{
    color: gray;
}}
QLineEdit, QSpinBox, QDoubleSpinBox, QDateEdit, QTimeEdit, QDateTimeEdit, QComboBox {{
    color: black;
    border: {edit_border}px solid gray;
    padding: 0px 2px;
    min-height: {edit_content_height}px;
}}
/* The editor inside a spin, date, time or combo box takes its frame from the box */
QAbstractSpinBox QLineEdit, QComboBox QLineEdit {{
    border: none;
    padding: 0px;
    min-height: 0px;
}}
QLineEdit:disabled, QSpinBox:disabled, QDoubleSpinBox:disabled, QDateEdit:disabled,
QTimeEdit:disabled, QDateTimeEdit:disabled, QComboBox:disabled {{
    color: gray;
}}

/* Spin, date and time boxes: up button on the left, down button on the right;
   wide enough for the buttons and a few characters */
QSpinBox, QDoubleSpinBox {{
    min-width: {spin_width}px;
}}
QDateEdit, QTimeEdit, QDateTimeEdit {{
    min-width: {date_width}px;
}}
QSpinBox::up-button, QDoubleSpinBox::up-button, QDateEdit::up-button,
QTimeEdit::up-button, QDateTimeEdit::up-button {{
    subcontrol-origin: border;
    subcontrol-position: center left;
    width: {edit_height}px;
    height: {edit_height}px;
    border: {edit_border}px solid gray;
    background-color: rgb(235, 235, 235);
}}
QSpinBox::down-button, QDoubleSpinBox::down-button, QDateEdit::down-button,
QTimeEdit::down-button, QDateTimeEdit::down-button {{
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: {edit_height}px;
    height: {edit_height}px;
    border: {edit_border}px solid gray;
    background-color: rgb(235, 235, 235);
}}
QSpinBox::up-arrow, QDoubleSpinBox::up-arrow, QDateEdit::up-arrow, QTimeEdit::up-arrow,
QDateTimeEdit::up-arrow, QSpinBox::down-arrow, QDoubleSpinBox::down-arrow, QDateEdit::down-arrow,
QTimeEdit::down-arrow, QDateTimeEdit::down-arrow, QComboBox::down-arrow {{
    width: {arrow}px;
    height: {arrow}px;
}}
QSpinBox::up-arrow, QDoubleSpinBox::up-arrow, QDateEdit::up-arrow, QTimeEdit::up-arrow,
QDateTimeEdit::up-arrow {{
    image: url(:/Calbruneth/Sheets/arrow-up.png);
}}
QSpinBox::down-arrow, QDoubleSpinBox::down-arrow, QDateEdit::down-arrow, QTimeEdit::down-arrow,
QDateTimeEdit::down-arrow, QComboBox::down-arrow {{
    image: url(:/Calbruneth/Sheets/arrow-down.png);
}}
QSpinBox::up-button:pressed, QDoubleSpinBox::up-button:pressed, QDateEdit::up-button:pressed,
QTimeEdit::up-button:pressed, QDateTimeEdit::up-button:pressed,
QSpinBox::down-button:pressed, QDoubleSpinBox::down-button:pressed, QDateEdit::down-button:pressed,
QTimeEdit::down-button:pressed, QDateTimeEdit::down-button:pressed {{
    background-color: {green};
}}

/* Combo boxes */
QComboBox:focus {{
    color: {green};
    border-color: {green};
}}
QComboBox::drop-down {{
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: {edit_height}px;
    height: {edit_height}px;
    border: {edit_border}px solid gray;
    background-color: rgb(235, 235, 235);
}}
QComboBox QAbstractItemView {{
    color: black;
    selection-background-color: {green};
    selection-color: white;
}}

/* Check boxes and radio buttons */
QCheckBox, QRadioButton {{
    color: black;
    spacing: 5px;
}}
QCheckBox:disabled, QRadioButton:disabled {{
    color: gray;
}}
QCheckBox::indicator, QRadioButton::indicator {{
    width: {edit_height}px;
    height: {edit_height}px;
}}

/* Message boxes: a frame sets them apart from the form they stand over */
QMessageBox {{
    border: {box_border}px solid {green};
}}

/* Status bar */
QStatusBar, QStatusBar QLabel {{
    color: black;
}}

/* Lists */
QListWidget {{
    color: black;
    font-size: {list_font}px;
    selection-background-color: {green};
    selection-color: black;
}}

/* Scroll bars: grey groove, rounded handle shaded from green to white */
QScrollBar:vertical {{
    border: none;
    background: rgb(200, 200, 200);
    width: {scroll_vertical}px;
    margin: 0px;
}}
QScrollBar:horizontal {{
    border: none;
    background: rgb(200, 200, 200);
    height: {scroll_horizontal}px;
    margin: 0px;
}}
QScrollBar::handle:vertical {{
    border: 1px solid gray;
    border-radius: 6px;
    background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0,
                                stop: 0.55 rgba(4, 117, 55, 255), stop: 1 white);
    min-height: {scroll_vertical}px;
}}
QScrollBar::handle:horizontal {{
    border: 1px solid gray;
    border-radius: 6px;
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
                                stop: 0.55 rgba(4, 117, 55, 255), stop: 1 white);
    min-width: {scroll_horizontal}px;
}}
QScrollBar::handle:disabled {{
    background: gray;
}}
QScrollBar::add-line, QScrollBar::sub-line {{
    border: none;
    background: none;
    width: 0px;
    height: 0px;
}}
QScrollBar::add-page, QScrollBar::sub-page {{
    background: none;
}}
"""


def sheet_text(sheet):
    text, list_font, button_h, button_w, edit_h, scroll_v, scroll_h = SIZES[sheet]
    return TEMPLATE.format(
        sheet=sheet,
        green=GREEN,
        text=text,
        list_font=list_font,
        button_border=BUTTON_BORDER,
        button_padding_x=BUTTON_PADDING_X,
        # The thicker focus border takes its width from the padding, not
        # from the text: a focused button keeps room for its whole text.
        focus_border=FOCUS_BORDER,
        focus_padding_x=max(0, BUTTON_PADDING_X - (FOCUS_BORDER - BUTTON_BORDER)),
        button_content_height=button_h - 2 * BUTTON_BORDER,
        button_content_width=button_w - 2 * (BUTTON_BORDER + BUTTON_PADDING_X),
        edit_border=EDIT_BORDER,
        box_border=BOX_BORDER,
        edit_height=edit_h,
        arrow=edit_h // 3,
        spin_width=2 * edit_h + 4 * text,
        date_width=2 * edit_h + 7 * text,
        edit_content_height=edit_h - 2 * EDIT_BORDER,
        scroll_vertical=scroll_v,
        scroll_horizontal=scroll_h,
    )


ARROW_SIZE = 48      # px; Qt scales the picture down to the arrow's size
ARROW_SAMPLES = 4    # per pixel and axis, for smooth edges


def arrow_png(pointing_up):
    """A black isosceles triangle, point up or down, as RGBA PNG bytes."""
    size = ARROW_SIZE
    top, bottom = size * 0.25, size * 0.75
    rows = []
    for y in range(size):
        row = bytearray([0])  # no filter
        for x in range(size):
            covered = 0
            for sy in range(ARROW_SAMPLES):
                for sx in range(ARROW_SAMPLES):
                    px = x + (sx + 0.5) / ARROW_SAMPLES
                    py = y + (sy + 0.5) / ARROW_SAMPLES
                    if not top <= py <= bottom:
                        continue
                    # Distance from the point, 0 at the point, 1 at the base.
                    depth = (py - top) / (bottom - top)
                    if not pointing_up:
                        depth = 1 - depth
                    half_width = depth * size * 0.375
                    if abs(px - size / 2) <= half_width:
                        covered += 1
            alpha = round(255 * covered / (ARROW_SAMPLES * ARROW_SAMPLES))
            row += bytes((0, 0, 0, alpha))
        rows.append(bytes(row))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    os.makedirs(folder, exist_ok=True)
    for sheet in sorted(SIZES):
        path = os.path.join(folder, "StyleSheettovi%d.css" % sheet)
        with open(path, "w", encoding="ascii", newline="\n") as out:
            out.write(sheet_text(sheet))
    for name, pointing_up in (("arrow-up.png", True), ("arrow-down.png", False)):
        with open(os.path.join(folder, name), "wb") as out:
            out.write(arrow_png(pointing_up))


if __name__ == "__main__":
    main()
