#!/usr/bin/env python3
"""Writes the breakpoint-record fixtures of tests/core from first principles.

The archive items come from tests/support/archive_encoder.py and the
style-record encoder from tests/data/core/styles/make_fixtures.py (both kept
apart from the program's code); this script adds the guide-line,
breakpoint-state and breakpoint records as docs/file-format.md describes them.
Every fixture is the archive head, the record(s), and the sentinel int
0x5EED1E55 after them, which tells the test that a reader stopped exactly at
the end.

The values match the ones tests/core/BreakPoint_test.cpp builds.

Run: python3 make_fixtures.py [output folder]   (default: this folder)
"""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
_spec = importlib.util.spec_from_file_location(
    "style_fixtures", os.path.join(HERE, "..", "styles", "make_fixtures.py"))
styles = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(styles)

STYLE_VERSION = 400
style_items = styles.style_items  # the style record's items (no head, no sentinel)


def page_style():
    """The page style of a new breakpoint: font size -1, background mode -1,
    no background colour; everything else the default style."""
    s = styles.default_style()
    s["fontSize"] = -1
    s["backgroundMode"] = [-1, 0, 0, 0, 0]
    return s


def state_style():
    """The style of a new state: the default style with background mode -1."""
    s = styles.default_style()
    s["backgroundMode"] = [-1, 0, 0, 0, 0]
    return s


def guide(a, g):
    horizontal, position, locked = g
    a.bool(horizontal)
    a.int(position)
    a.bool(locked)


def state(a, st, version):
    a.int(st["id"])
    a.bool(st["visible"])
    for v in st["rect"]:
        a.int(v)
    if version >= STYLE_VERSION:
        style_items(a, st["style"], version)


def breakpoint(a, bp, version):
    a.int(bp["width"])
    a.int(bp["pageWidth"])
    a.int(bp["pageHeight"])
    a.int(len(bp["guides"]))
    for g in bp["guides"]:
        guide(a, g)
    a.int(len(bp["states"]))
    for st in bp["states"]:
        state(a, st, version)
    for v in bp["extra"]:
        a.int(v)
    a.int(bp["orientation"])
    if version >= STYLE_VERSION:
        style_items(a, bp["pageStyle"], version)


def default_breakpoint():
    return {"width": 0, "pageWidth": 0, "pageHeight": 0, "guides": [], "states": [],
            "extra": [10, 10, 80, 12, 2], "orientation": 0, "pageStyle": page_style()}


def full_breakpoint():
    """A breakpoint with a state of every kind: full style and rectangle, no
    style and no rectangle, "not set" style, and a second state of object 5."""
    page = styles.notset_style()
    page["backgroundColour"] = [(1, 2, 3, 40), None, None, None, None]
    page["backgroundMode"] = [0, 0, 0, 0, 0]
    return {
        "width": 768, "pageWidth": 740, "pageHeight": 1200,
        "guides": [(True, 120, False), (False, 300, True), (True, -1, False)],
        "states": [
            {"id": 5, "visible": True, "rect": (10, 20, 300, 40), "style": styles.full_style()},
            {"id": 7, "visible": False, "rect": (0, 0, 0, 0), "style": state_style()},
            {"id": 9, "visible": True, "rect": (-4, 0, 0, 0), "style": styles.notset_style()},
            {"id": 5, "visible": False, "rect": (1, 2, 3, 4), "style": styles.default_style()},
        ],
        "extra": [1, -2, 3, 2147483647, -2147483648],
        "orientation": 2,
        "pageStyle": page,
    }


def record(bp, version):
    a = styles.Archive()
    breakpoint(a, bp, version)
    return a.finish()


def record_list(bps, version):
    a = styles.Archive()
    a.int(len(bps))
    for bp in bps:
        breakpoint(a, bp, version)
    return a.finish()


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    files = {
        "breakpoint_v1310_full.bin": record(full_breakpoint(), 1310),
        "breakpoint_v1310_default.bin": record(default_breakpoint(), 1310),
        "breakpoint_v399_full.bin": record(full_breakpoint(), 399),
        "breakpoint_v479_full.bin": record(full_breakpoint(), 479),
        "breakpoints_v1310_list.bin": record_list([full_breakpoint(), default_breakpoint()], 1310),
    }
    for name, data in files.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
