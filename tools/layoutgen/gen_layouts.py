#!/usr/bin/env python3
"""Writes the key-layout files and the default custom-light files of images/configDir.

The layouts are described here once, in key units, so that the seven models stay consistent with each
other and with the default custom lights; the files are then laid out in the exact text form the
program reads (CR LF, tab indents, "00" in blank cells, 8-bit labels in the international row).
Which models there are, their sizes and which key grid and side-light ring each has come from the
supported-model table (platform/sdk/data/supported_models.json, each model's "layout").
Run it from anywhere: python3 tools/layoutgen/gen_layouts.py [--out FOLDER] [--table FILE];
corvyn-layout-check then validates the result (test_layout_regeneration checks that the committed
files are what this writes).
"""

import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "images", "configDir"))
TABLE = os.path.normpath(os.path.join(HERE, "..", "..", "platform", "sdk", "data", "supported_models.json"))

# ---------------------------------------------------------------------------------------------
# Key tables: name -> (HID usage code, Windows virtual-key code or the program's own code, label)
# The label is the stored "Character" value. The backslash key stores double quote + bar and the
# apostrophe key a lone double quote: the reader re-escapes labels, which turns them into "\|" and
# (for 52) a fixed "' \"".
K = {}


def key(name, dec, vk, label=None):
    K[name] = (dec, vk, label if label is not None else name)


key("Esc", 41, 27)
for i in range(12):
    key("F%d" % (i + 1), 58 + i, 112 + i)
key("PrtSc", 70, 44)
key("ScrLk", 71, 145)
key("Pause", 72, 19)
key("`", 53, 192, "`~")
for i, sym in enumerate("!@#$%^&*("):
    key(str(i + 1), 30 + i, 49 + i, "%d%s" % (i + 1, sym))
key("0", 39, 48, "0)")
key("-", 45, 189, "-_")
key("=", 46, 187, "=+")
key("Backspace", 42, 8)
key("Tab", 43, 9)
for ch in "ABCDEFGHIJKLMNOPQRSTUVWXYZ":
    key(ch, 4 + ord(ch) - ord("A"), ord(ch))
key("[", 47, 219, "[{")
key("]", 48, 221, "]}")
key("\\", 49, 220, '"|')
key("Caps", 57, 20)
key(";", 51, 186, "; :")
key("'", 52, 222, '"')
key("Enter", 40, 999)
key("LShift", 225, 160, "Shift")
key(",", 54, 188, ",<")
key(".", 55, 190, ".>")
key("/", 56, 191, "/?")
key("RShift", 229, 161, "Shift")
key("LCtrl", 224, 162, "Ctrl")
key("LWin", 227, 91, "Win")
key("LAlt", 226, 164, "Alt")
key("Space", 44, 32)
key("RAlt", 230, 165, "Alt")
key("Fn", -10, -1)
key("Menu", 101, 93)
key("RCtrl", 228, 163, "Ctrl")
key("Ins", 73, 45)
key("Home", 74, 36)
key("PgUp", 75, 33)
key("Del", 76, 46)
key("End", 77, 35)
key("PgDn", 78, 34)
key("Up", 82, 38)
key("Left", 80, 37)
key("Down", 81, 40)
key("Right", 79, 39)
key("Num", 83, 144)
key("KP/", 84, 111, "/")
key("KP*", 85, 106, "*")
key("KP-", 86, 109, "-")
key("KP+", 87, 107, "+")
key("KPEnter", 88, 998, "Enter")
for i in range(1, 10):
    key("KP%d" % i, 88 + i, 96 + i, str(i))
key("KP0", 98, 96, "0")
key("KP.", 99, 110, ".")
# Media keys of the 108-key boards: the HID usage codes the keyboard reports for them (the download
# gives these four their media function), with the Windows virtual keys of the same functions. The
# soft keyboard's own media codes (401-418) are not layout codes; the checker refuses them.
key("Cal", 215, 183)
key("Mute", 127, 173)
key("VOL -", 129, 174)
key("VOL +", 128, 175)

# ---------------------------------------------------------------------------------------------
# Layout description: rows of (key name, x in units, width in units, matrix column[, height in rows])


def run(names, x, col, width=1.0):
    """Consecutive 1-unit (or `width`) keys from x, matrix columns from col."""
    out = []
    for n in names:
        out.append((n, x, width, col))
        x += width
        col += 1
    return out


F_ROW = ["Esc"] + ["F%d" % i for i in range(1, 13)]
NUM_ROW = ["`", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "="]
Q_ROW = ["Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "[", "]"]
A_ROW = ["A", "S", "D", "F", "G", "H", "J", "K", "L", ";", "'"]
Z_ROW = ["Z", "X", "C", "V", "B", "N", "M", ",", ".", "/"]


def f_row_full():
    r = [("Esc", 0, 1, 0)]
    r += run(["F1", "F2", "F3", "F4"], 2, 1)
    r += run(["F5", "F6", "F7", "F8"], 6.5, 5)
    r += run(["F9", "F10", "F11", "F12"], 11, 9)
    return r


def alpha_rows(enter_col=14):
    """Rows 1 to 4 of the 15-unit main block with the matrix columns the default custom lights use."""
    num = run(NUM_ROW, 0, 0) + [("Backspace", 13, 2, 13)]
    q = [("Tab", 0, 1.5, 0)] + run(Q_ROW, 1.5, 1) + [("\\", 13.5, 1.5, 14)]
    a = [("Caps", 0, 1.75, 0)] + run(A_ROW, 1.75, 2) + [("Enter", 12.75, 2.25, enter_col)]
    z = [("LShift", 0, 2.25, 0)] + run(Z_ROW, 2.25, 2)
    return num, q, a, z


def layout_full(media):
    f = f_row_full() + run(["PrtSc", "ScrLk", "Pause"], 15.25, 15)
    if media:
        f += run(["Cal", "Mute", "VOL -", "VOL +"], 18.5, 18)
    num, q, a, z = alpha_rows()
    num += run(["Ins", "Home", "PgUp"], 15.25, 15) + run(["Num", "KP/", "KP*", "KP-"], 18.5, 18)
    q += run(["Del", "End", "PgDn"], 15.25, 15) + run(["KP7", "KP8", "KP9"], 18.5, 18)
    q += [("KP+", 21.5, 1, 21, 2)]
    a += run(["KP4", "KP5", "KP6"], 18.5, 18)
    z += [("RShift", 12.25, 2.75, 13), ("Up", 16.25, 1, 16)]
    z += run(["KP1", "KP2", "KP3"], 18.5, 18) + [("KPEnter", 21.5, 1, 21, 2)]
    b = [("LCtrl", 0, 1.25, 0), ("LWin", 1.25, 1.25, 1), ("LAlt", 2.5, 1.25, 2), ("Space", 3.75, 6.25, 6)]
    b += [("RAlt", 10, 1.25, 10), ("Fn", 11.25, 1.25, 11), ("Menu", 12.5, 1.25, 12), ("RCtrl", 13.75, 1.25, 13)]
    b += run(["Left", "Down", "Right"], 15.25, 15) + [("KP0", 18.5, 2, 18), ("KP.", 20.5, 1, 20)]
    return dict(units=(22.5, 6.5), rows=[f, num, q, a, z, b], row_y=[0, 1.5, 2.5, 3.5, 4.5, 5.5])


def layout_98():
    # 96 %-style: the arrow cluster tucks under the right shift, the numpad stays on the right.
    f = f_row_full() + run(["PrtSc", "Del", "PgUp", "PgDn"], 15.5, 18)
    num, q, a, z = alpha_rows()
    num += run(["Num", "KP/", "KP*", "KP-"], 15.5, 18)
    q += run(["KP7", "KP8", "KP9"], 15.5, 18) + [("KP+", 18.5, 1, 21, 2)]
    a += run(["KP4", "KP5", "KP6"], 15.5, 18)
    z += [("RShift", 12.25, 1.75, 13), ("Up", 14.25, 1, 14)]
    z += run(["KP1", "KP2", "KP3"], 15.5, 18) + [("KPEnter", 18.5, 1, 21, 2)]
    b = [("LCtrl", 0, 1.25, 0), ("LWin", 1.25, 1.25, 1), ("LAlt", 2.5, 1.25, 2), ("Space", 3.75, 6.25, 6)]
    b += [("RAlt", 10, 1, 10), ("Fn", 11, 1, 11), ("RCtrl", 12, 1, 12)]
    b += [("Left", 13.25, 1, 13), ("Down", 14.25, 1, 14), ("Right", 15.5, 1, 15)]
    b += [("KP0", 16.5, 1, 19), ("KP.", 17.5, 1, 20)]
    return dict(units=(19.5, 6.25), rows=[f, num, q, a, z, b], row_y=[0, 1.25, 2.25, 3.25, 4.25, 5.25])


def layout_82():
    # 75 %: one column of navigation keys on the right, arrows under the right shift.
    # 75 % boards pack the function row: twelve keys of one unit after Esc with small group gaps.
    f = [("Esc", 0, 1, 0)]
    f += run(["F1", "F2", "F3", "F4"], 1.25, 1)
    f += run(["F5", "F6", "F7", "F8"], 5.5, 5)
    f += run(["F9", "F10", "F11", "F12"], 9.75, 9)
    f += [("Del", 15, 1, 16)]
    num, q, a, z = alpha_rows()
    num += [("Home", 15, 1, 16)]
    q += [("PgUp", 15, 1, 16)]
    a += [("PgDn", 15, 1, 16)]
    z += [("RShift", 12.25, 1.75, 13), ("Up", 14, 1, 15), ("End", 15, 1, 16)]
    b = [("LCtrl", 0, 1.25, 0), ("LWin", 1.25, 1.25, 1), ("LAlt", 2.5, 1.25, 2), ("Space", 3.75, 6.25, 6)]
    b += [("RAlt", 10, 1, 10), ("Fn", 11, 1, 11), ("RCtrl", 12, 1, 12)]
    b += run(["Left", "Down", "Right"], 13, 14)
    return dict(units=(16, 6.25), rows=[f, num, q, a, z, b], row_y=[0, 1.25, 2.25, 3.25, 4.25, 5.25])


def layout_66():
    # 65 % without a function row: matrix row 0 stays empty; Esc takes the grave key's place.
    num = [("Esc", 0, 1, 0)] + run(NUM_ROW[1:], 1, 1) + [("Backspace", 13, 2, 13), ("Del", 15, 1, 15)]
    _, q, a, z = alpha_rows()
    q += [("PgUp", 15, 1, 15)]
    a += [("PgDn", 15, 1, 15)]
    z += [("RShift", 12.25, 1.75, 13), ("Up", 14, 1, 16), ("End", 15, 1, 17)]
    b = [("LCtrl", 0, 1.5, 0), ("LWin", 1.5, 1.5, 1), ("LAlt", 3, 1.5, 2), ("Space", 4.5, 7, 6)]
    b += [("Fn", 11.5, 1.5, 11)]
    b += [("Left", 13, 1, 15), ("Down", 14, 1, 16), ("Right", 15, 1, 17)]
    return dict(units=(16, 5), rows=[[], num, q, a, z, b], row_y=[0, 0, 1, 2, 3, 4])


# ---------------------------------------------------------------------------------------------
# Models, from the supported-model table: size in pixels at zoom 1.0 (the key area less its
# margin), key grid, side-light ring.

KEY_GRIDS = {
    "full": lambda: layout_full(False),
    "full-media": lambda: layout_full(True),
    "98": layout_98,
    "82": layout_82,
    "66": layout_66,
}


def models_of(table_path):
    """(code, intro, hidDeviceType, width, height, layout, side-light plan) of every model with a layout."""
    with open(table_path, encoding="utf-8") as fh:
        table = json.load(fh)
    models = []
    for m in table["models"]:
        lay = m.get("layout")
        if lay is None:
            continue
        if lay["keyGrid"] not in KEY_GRIDS:
            raise SystemExit("%s: unknown key grid %r" % (m["model"], lay["keyGrid"]))
        models.append((m["model"], lay["introduction"], lay["hidDeviceType"], lay["width"], lay["height"],
                       KEY_GRIDS[lay["keyGrid"]](), lay["sideRing"]))
    return models

CASE_SIDE = 12  # case border left and right of the key block
CASE_BOTTOM = 12
GAP = 3  # pixels between two neighbouring key caps


def place(model):
    code, intro, devtype, W, H, lay, side = model
    ux, uy = lay["units"]
    top = 24 if H >= 215 else 20  # room for the status lights above the keys
    unit = min((W - 2 * CASE_SIDE) / ux, (H - top - CASE_BOTTOM) / uy)
    ox = (W - ux * unit) / 2.0
    oy = top + ((H - top - CASE_BOTTOM) - uy * unit) / 2.0
    grid = [[None] * 22 for _ in range(6)]
    for r, row in enumerate(lay["rows"]):
        for entry in row:
            name, x, w, col = entry[:4]
            h = entry[4] if len(entry) > 4 else 1
            y = lay["row_y"][r]
            # a key that spans two rows ends where the next row's keys end
            y_end = y + 1 if h == 1 else lay["row_y"][r + h - 1] + 1
            px0 = int(round(ox + x * unit + GAP / 2.0))
            px1 = int(round(ox + (x + w) * unit - GAP / 2.0))
            py0 = int(round(oy + y * unit + GAP / 2.0))
            py1 = int(round(oy + y_end * unit - GAP / 2.0))
            assert grid[r][col] is None, (code, r, col, name)
            dec, vk, label = K[name]
            grid[r][col] = (px0, py0, px1 - px0, py1 - py0, dec, vk, label)
    return grid


def side_plan(plan, W, H):
    """Side-light segments as (PosX, PosY, Width, Height, SidePosition), ring order clockwise."""

    def split(start, end, n):
        if n == 0:
            return []
        edges = [int(round(start + (end - start) * i / n)) for i in range(n + 1)]
        return [(edges[i], edges[i + 1] - edges[i]) for i in range(n)]

    segs = []

    def ring(top, right, bottom, left, along_top, along_side):
        for p, ln in split(along_top[0], along_top[1], top):
            segs.append((p, -10, ln, 10, 3))
        for p, ln in split(along_side[0], along_side[1], right):
            segs.append((W, p, 10, ln, 2))
        for p, ln in reversed(split(along_top[0], along_top[1], bottom)):
            segs.append((p, H, ln, 10, 4))
        for p, ln in reversed(split(along_side[0], along_side[1], left)):
            segs.append((-10, p, 10, ln, 1))

    if plan == "t41":
        # 17 segments: a light bar under the keys and short strips on both flanks
        ring(0, 2, 13, 2, (0, W), (0, H))
        return segs, 33
    if plan == "pl215":
        # full ring; the flank strips run 5 pixels past the top and bottom edges
        ring(20, 5, 21, 5, (0, W), (-5, H + 5))
        return segs, 51
    if plan == "q28":
        # full ring; the top and bottom bars reach into the corners
        ring(15, 7, 16, 7, (-10, W + 10), (0, H))
        return segs, 45
    return [], 0


# ---------------------------------------------------------------------------------------------
# Writers

CRLF = b"\r\n"


def jstr(value):
    if isinstance(value, bytes):
        raw = value
    else:
        raw = value.replace("\\", "\\\\").replace('"', '\\"').encode("utf-8")
    return b'"' + raw + b'"'


def num(v, blank=False):
    return b"00" if blank else str(v).encode()


def obj(fields, indent):
    tab = b"\t" * indent
    lines = [tab + b"{"]
    for i, (k, v) in enumerate(fields):
        sep = b"," if i + 1 < len(fields) else b""
        lines.append(tab + b"\t" + jstr(k) + b": " + v + sep)
    lines.append(tab + b"}")
    return lines


INTL = [  # the international keys of row 7, labels in the double-byte 8-bit encoding
    (137, 981, "￥|"), (50, 220, "#~"), (100, 226, "《》"), (135, 984, "ろ"), (139, 986, "無変換"),
    (145, 2350, "汉字"), (144, 2360, "韩/英"), (138, 987, "变换"), (136, 988, "カタカナ"),
]


def write_layout(model):
    code, intro, devtype, W, H, lay, side = model
    grid = place(model)
    segs, nseg = side_plan(side, W, H)
    keyboard = [
        ("KeyboardIntroduction", jstr(intro)),
        ("sideLightHave", num(1 if side else 0)),
        ("supportOnboard", num(1)),
        ("specialEnterKey", num(0)),
        ("showOnboardSelect", num(1)),
        ("specialEnterKeyShape", num(0)),
        ("flag", jstr("true")),
        ("sideLightNum", num(nseg)),
        ("hidDeviceType", num(devtype)),
    ]
    out = [b"{", b'\t"Keyboard": {']
    for i, (k, v) in enumerate(keyboard):
        out.append(b"\t\t" + jstr(k) + b": " + v + (b"," if i + 1 < len(keyboard) else b""))
    out.append(b"\t},")

    rows = []
    if side:
        entries = []
        for i in range(nseg):
            if i < len(segs):
                x, y, w, h, pos = segs[i]
                valid = 1
            else:
                x, y, w, h, pos, valid = -1, -1, 0, 0, 0, 0
            entries.append([
                ("PosX", num(x)), ("PosY", num(y)), ("Width", num(w, w == 0)), ("Height", num(h, h == 0)),
                ("Index", num(i + 1)), ("validStatus", num(valid)), ("SidePosition", num(pos)),
                ("Mark", jstr("0x%02X" % (i + 1))),
            ])
        rows.append(("EveryKeyInfo_Row00", entries))
    for r in range(6):
        entries = []
        for c in range(22):
            cell = grid[r][c]
            if cell is None:
                entries.append([
                    ("PosX", b"-1"), ("PosY", b"-1"), ("Width", b"00"), ("Height", b"00"), ("Dec", b"00"),
                    ("qtDec", b"00"), ("Character", jstr("-")),
                ])
            else:
                x, y, w, h, dec, vk, label = cell
                entries.append([
                    ("PosX", num(x)), ("PosY", num(y)), ("Width", num(w)), ("Height", num(h)), ("Dec", num(dec)),
                    ("qtDec", num(vk)), ("Character", label_bytes(label)),
                ])
        rows.append(("EveryKeyInfo_Row0%d" % (r + 1), entries))
    intl = []
    for dec, vk, label in INTL:
        raw = label.encode("gbk")
        assert b'"' not in raw and b"\\" not in raw
        intl.append([
            ("PosX", b"-1"), ("PosY", b"-1"), ("Width", b"00"), ("Height", b"00"), ("Dec", num(dec)),
            ("qtDec", num(vk)), ("Character", jstr(raw)),
        ])
    rows.append(("EveryKeyInfo_Row07", intl))

    for ri, (name, entries) in enumerate(rows):
        out.append(b"\t" + jstr(name) + b": [")
        for ei, e in enumerate(entries):
            lines = obj(e, 2)
            if ei + 1 < len(entries):
                lines[-1] += b","
            out += lines
        out.append(b"\t]" + (b"," if ri + 1 < len(rows) else b""))
    out.append(b"}")
    path = os.path.join(OUT, "KeyInfo_%s.config" % code)
    with open(path, "wb") as fh:
        fh.write(CRLF.join(out) + CRLF)
    keys = sum(1 for row in grid for c in row if c is not None)
    print("%s: %d keys, %d side entries (%d valid)" % (path, keys, nseg, len(segs)))


def label_bytes(label):
    # Labels are written as their stored value; a lone double quote or the backslash key's
    # double-quote-bar are escaped the way JSON needs it.
    return jstr(label)


# ---------------------------------------------------------------------------------------------
# Default custom lights

ALPHA = [
    (2, [(20, "Q", 1), (26, "W", 2), (8, "E", 3), (21, "R", 4), (23, "T", 5), (28, "Y", 6), (24, "U", 7),
         (12, "I", 8), (18, "O", 9), (19, "P", 10), (47, "[{", 11), (48, "]}", 12), (49, "\\|", 14)]),
    (3, [(4, "A", 2), (22, "S", 3), (7, "D", 4), (9, "F", 5), (10, "G", 6), (11, "H", 7), (13, "J", 8),
         (14, "K", 9), (15, "L", 10), (51, "; :", 11), (52, "' \"", 12)]),
    (4, [(29, "Z", 2), (27, "X", 3), (6, "C", 4), (25, "V", 5), (5, "B", 6), (17, "N", 7), (16, "M", 8),
         (54, ",<", 9), (55, ".>", 10), (56, "/?", 11)]),
]
WASD = [(26, "W", 2, 2), (4, "A", 3, 2), (22, "S", 3, 3), (7, "D", 3, 4)]
ARROWS = {  # file suffix -> Up, Left, Down, Right cells
    "": [(4, 16), (5, 15), (5, 16), (5, 17)],
    "_84": [(4, 14), (5, 13), (5, 14), (5, 15)],
    "_68": [(4, 14), (5, 13), (5, 14), (5, 15)],
    "_98": [(4, 14), (5, 13), (5, 14), (5, 15)],
    "_82": [(4, 15), (5, 14), (5, 15), (5, 16)],
    "_83": [(4, 15), (5, 14), (5, 15), (5, 16)],
    "_61": None,
}


def xml_attr(s):
    return s.replace("&", "&amp;").replace('"', "&quot;").replace("<", "&lt;").replace(">", "&gt;")


def write_custom(suffix):
    blue, red = (0, 0, 255), (255, 0, 0)
    if suffix == "_34":
        pad = [(95, "Num 7", 2, 3), (96, "Num 8", 2, 4), (97, "Num 9", 2, 5), (92, "Num 4", 3, 3),
               (93, "Num 5", 3, 4), (94, "Num 6", 3, 5), (89, "Num 1", 4, 3), (90, "Num 2", 4, 4),
               (91, "Num 3", 4, 5), (98, "Num 0", 5, 3), (99, "Num .Del", 5, 5)]
        first = pad
        second = [(82, "Up", 4, 1), (80, "Left", 5, 0), (81, "Down", 5, 1), (79, "Right", 5, 2)]
        names = ("Numpad", "Arrows")
    else:
        first = [(c, n, row, col) for row, items in ALPHA for (c, n, col) in items]
        second = list(WASD)
        cells = ARROWS[suffix]
        if cells:
            for (c, n), (row, col) in zip([(82, "Up"), (80, "Left"), (81, "Down"), (79, "Right")], cells):
                second.append((c, n, row, col))
        names = ("Alphabets", "WASD+Arrows")
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<customLight>"]
    for idx in range(5):
        if idx < 2:
            name, using, slot = names[idx], "Using", idx
        else:
            name, using, slot = "Custom %d" % (idx + 1), "UnUsing", -1
        lines.append('\t<customLed index="%d" name="%s" isUsing="%s" usingFlagIndex="%d">' % (idx, name, using, slot))
        items = first if idx == 0 else second if idx == 1 else []
        colour = blue if idx == 0 else red
        for c, n, row, col in items:
            lines.append('\t\t<item keyCode="%d" codeName="%s" indexX="%d" indexY="%d" colorR="%d" colorG="%d" '
                         'colorB="%d" transparentNum="128"/>' % ((c, xml_attr(n), row, col) + colour))
        lines.append("\t</customLed>")
    lines.append("</customLight>")
    path = os.path.join(OUT, "customLightDefaultConfig%s.xml" % suffix)
    with open(path, "w", encoding="utf-8", newline="\n") as fh:
        fh.write("\n".join(lines) + "\n")
    print(path)


def main():
    global OUT
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=OUT, help="folder to write to (default: images/configDir)")
    parser.add_argument("--table", default=TABLE, help="the supported-model table")
    args = parser.parse_args()
    OUT = args.out
    os.makedirs(OUT, exist_ok=True)
    for m in models_of(args.table):
        write_layout(m)
    for suffix in ["", "_84", "_83", "_98", "_68", "_61", "_34", "_82"]:
        write_custom(suffix)
    return 0


if __name__ == "__main__":
    sys.exit(main())
