#!/usr/bin/env python3
"""Writes the style-record fixtures of tests/core from first principles.

The archive items come from tests/support/archive_encoder.py, kept apart from
the program's code, so the tests compare the records against an independent
reading of the layout in docs/file-format.md. Every fixture is the archive
head, one record, and the sentinel int 0x5EED1E55 after it, which tells the
test that a reader stopped exactly at the end of the record.

Run: python3 make_fixtures.py [output folder]   (default: this folder)
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "support"))
import archive_encoder as ae  # noqa: E402

SENTINEL = 0x5EED1E55


class Archive(ae.Archive):
    """The archive head and the record's items; `finish` adds the sentinel."""

    def finish(self):
        self.int(SENTINEL)
        return self.bytes()


def alpha_of(c):
    return 0 if c is None else c[3]


# ---- The style values; tests/core/LoomStyle_test.cpp builds the same ones ----

def full_style():
    s = {}
    r5 = range(5)
    s["textColour"] = [(10 + i, 20 + i, 30 + i, 255) for i in r5]
    s["fontName"] = "Verdana, \"Sans\" | \u00fc \U0001D11E"
    s["fontSize"] = 14
    s["bold"], s["italic"], s["underline"] = True, False, True
    s["backgroundColour"] = [(40 + i, 50 + i, 60 + i, 100 + i) for i in r5]
    s["backgroundImage"] = ["images/bg%d.png" % i for i in r5]
    s["backgroundMode"] = [i + 1 for i in r5]
    s["backgroundRepeat"] = [5 - i for i in r5]
    s["backgroundHAlign"] = [i % 3 for i in r5]
    s["backgroundVAlign"] = [(i + 1) % 3 for i in r5]
    s["backgroundAlpha"] = [100 + i for i in r5]
    s["backgroundSize"] = ["%dpx 50%%" % (10 + i) for i in r5]
    s["gradientColour"] = [(70 + i, 80 + i, 90 + i, 255) for i in r5]
    s["backgroundLevel"] = [200 + i for i in r5]
    s["gradientStyle"] = [7 + i for i in r5]
    s["backgroundText"] = ["text%d" % i for i in r5]
    s["gradientName"] = ["grad%d" % i for i in r5]
    s["patternStyle"] = [11 + i for i in r5]
    s["opacity"], s["textAlign"], s["extraValue"] = 55, 3, -7
    s["borderColour"] = [(100 + i, 110 + i, 120 + i, 255) for i in r5]
    s["borderAlpha"] = [130 + i for i in r5]
    s["themeBorderCode"], s["cornerRadius"] = 2, 6
    s["sideBorderColour"] = [(140 + i, 150 + i, 160 + i, 255) for i in r5]
    s["sideBorderAlpha"] = [170 + i for i in r5]
    s["sideBorderStyle"] = [i + 5 for i in r5]
    s["cornerRadii"] = [i + 1 for i in r5]
    s["shadowBlur"], s["shadowOffsetX"], s["shadowOffsetY"] = 4, -3, 2
    s["shadowColour"] = (1, 2, 3, 77)
    s["shadowType"], s["shadowSpread"] = 2, 9
    s["shadowGradientColour"] = (4, 5, 6, 255)
    s["shadowGradientValue"], s["shadowGradientStyle"] = 128, 3
    s["shadowGradientName"] = "sg"
    s["extraPair"] = [12, 999]
    s["padding"] = [1, 2, 3, 4]
    s["margin"] = [5, 6, 7, -8]
    s["flexGrow"], s["flexShrink"] = 2, 3
    s["flexBasis"], s["flexOrder"] = "30%", "-1"
    s["flexAlignSelf"] = 2
    s["flexMinWidth"], s["flexMinHeight"] = "100px", "2em"
    s["dividerHeight"] = [60, 70]
    s["dividerOffset"] = ["10", "-5"]
    s["layoutValues"] = [28, 1, 2, 3]
    s["secondFontSize"], s["secondFontName"] = 12, "Georgia"
    s["secondBold"], s["secondItalic"], s["secondUnderline"] = False, True, True
    return s


def default_style():
    s = {}
    r5 = range(5)
    s["textColour"] = [None] * 5
    s["fontName"], s["fontSize"] = "Arial", 0
    s["bold"] = s["italic"] = s["underline"] = False
    s["backgroundColour"] = [None] * 5
    s["backgroundImage"] = [""] * 5
    for k in ("backgroundMode", "backgroundRepeat", "backgroundHAlign", "backgroundVAlign",
              "gradientStyle", "patternStyle"):
        s[k] = [0] * 5
    s["backgroundAlpha"] = [255] * 5
    s["backgroundSize"] = [""] * 5
    s["gradientColour"] = [None] * 5
    s["backgroundLevel"] = [255] * 5
    s["backgroundText"] = [""] * 5
    s["gradientName"] = [""] * 5
    s["opacity"], s["textAlign"], s["extraValue"] = 100, 0, 0
    s["borderColour"] = [None] * 5
    s["borderAlpha"] = [255] * 5
    s["themeBorderCode"], s["cornerRadius"] = 0, 0
    s["sideBorderColour"] = [(0, 0, 0, 255)] * 5
    s["sideBorderAlpha"] = [255] * 5
    s["sideBorderStyle"] = [3] * 5
    s["cornerRadii"] = [0] * 5
    s["shadowBlur"] = s["shadowOffsetX"] = s["shadowOffsetY"] = 0
    s["shadowColour"] = (0, 0, 0, 255)
    s["shadowType"] = s["shadowSpread"] = 0
    s["shadowGradientColour"] = (255, 255, 255, 255)
    s["shadowGradientValue"], s["shadowGradientStyle"] = 255, 0
    s["shadowGradientName"] = ""
    s["extraPair"] = [0, 1000]
    s["padding"] = [0] * 4
    s["margin"] = [0] * 4
    s["flexGrow"] = s["flexShrink"] = 0
    s["flexBasis"] = s["flexOrder"] = ""
    s["flexAlignSelf"] = 4
    s["flexMinWidth"] = s["flexMinHeight"] = ""
    s["dividerHeight"] = [50, 50]
    s["dividerOffset"] = ["0", "0"]
    s["layoutValues"] = [0] * 4
    s["secondFontSize"], s["secondFontName"] = 0, "Arial"
    s["secondBold"] = s["secondItalic"] = s["secondUnderline"] = False
    return s


def notset_style():
    """A breakpoint page style: everything that can say "not set" says it."""
    s = default_style()
    s["fontSize"] = -1
    s["secondFontSize"] = -1
    s["backgroundMode"] = [-1, 0, 0, 0, 0]
    s["padding"] = [-1] * 4
    s["margin"] = [-1] * 4
    s["shadowColour"] = None
    s["shadowGradientColour"] = None
    s["sideBorderColour"] = [None] * 5
    return s


def per_state_block(a, s, i, link_doc=False):
    a.colour(s["textColour"][i])
    a.colour(s["backgroundColour"][i])
    a.str(s["backgroundImage"][i])
    for k in ("backgroundMode", "backgroundRepeat", "backgroundHAlign", "backgroundVAlign"):
        a.int(s[k][i])
    a.int(alpha_of(s["backgroundColour"][i]))
    a.str(s["backgroundSize"][i])
    a.colour(s["gradientColour"][i])
    a.int(s["backgroundLevel"][i])
    a.int(s["gradientStyle"][i])
    a.str(s["backgroundText"][i])
    a.str(s["gradientName"][i])
    a.int(s["patternStyle"][i])
    a.colour(s["borderColour"][i])


def style_items(a, s, version):
    """Appends the style record's items as a reader of `version` expects them."""
    a.int(s["fontSize"])
    a.str(s["fontName"])
    a.bool(s["italic"]); a.bool(s["underline"]); a.bool(s["bold"])
    a.int(s["secondFontSize"])
    a.str(s["secondFontName"])
    a.bool(s["secondItalic"]); a.bool(s["secondUnderline"]); a.bool(s["secondBold"])
    for i in range(4):
        per_state_block(a, s, i)
    for k in ("opacity", "textAlign", "extraValue", "themeBorderCode", "cornerRadius"):
        a.int(s[k])
    for e in range(4):
        a.colour(s["sideBorderColour"][e])
        a.int(s["sideBorderStyle"][e])
        a.int(s["cornerRadii"][e])
    a.int(s["shadowBlur"]); a.int(s["shadowOffsetX"]); a.int(s["shadowOffsetY"])
    a.colour(s["shadowColour"])
    a.int(255 if s["shadowColour"] is None else s["shadowColour"][3])
    for v in s["layoutValues"]:
        a.int(v)
    if version < 480:
        return
    for v in s["padding"] + s["margin"]:
        a.int(v)
    if version < 580:
        return
    a.int(s["flexGrow"]); a.int(s["flexShrink"]); a.str(s["flexBasis"])
    a.int(s["flexAlignSelf"]); a.str(s["flexOrder"])
    for i in range(4):
        a.int(s["borderAlpha"][i]); a.int(s["sideBorderAlpha"][i])
    a.int(s["shadowType"]); a.str(s["flexMinWidth"]); a.str(s["flexMinHeight"])
    if version < 810:
        return
    a.int(s["dividerHeight"][0]); a.int(s["dividerHeight"][1])
    if version < 880:
        return
    a.str(s["dividerOffset"][0]); a.str(s["dividerOffset"][1])
    if version < 1280:
        return
    a.int(s["shadowSpread"])
    a.colour(s["shadowGradientColour"])
    a.int(s["shadowGradientValue"]); a.int(s["shadowGradientStyle"])
    a.str(s["shadowGradientName"])
    a.int(s["extraPair"][0]); a.int(s["extraPair"][1])


def style_record(s, version):
    a = Archive()
    style_items(a, s, version)
    return a.finish()


def states_record(s):
    a = Archive()
    for i in range(5):
        per_state_block(a, s, i)
    return a.finish()


# ---- Background and border records --------------------------------------------

def full_background():
    return {
        "mode": 3, "colour": (12, 34, 56, 78), "gradientColour": (90, 91, 92, 255), "level": 17,
        "gradientStyle": 5, "patternStyle": 8, "gradientName": "Sunset", "text": "bg text",
        "image": "images/slide 1.jpg", "repeat": 3, "hAlign": 1, "vAlign": 2, "size": "cover",
        "extraValue": 42, "extraText": "extra \u00a6 text",
    }


def notset_background():
    b = full_background()
    b["colour"] = None
    b["gradientColour"] = None
    return b


def background_record(b, with_document, version=1310):
    a = Archive()
    a.colour(b["colour"])
    a.str(b["image"])
    for k in ("mode", "repeat", "hAlign", "vAlign"):
        a.int(b[k])
    a.int(alpha_of(b["colour"]))
    a.str(b["size"])
    a.colour(b["gradientColour"])
    a.int(b["level"]); a.int(b["gradientStyle"])
    a.str(b["text"]); a.str(b["gradientName"])
    a.int(b["patternStyle"])
    if with_document and version >= 580:
        a.int(b["extraValue"])
        if version >= 980:
            a.str(b["extraText"])
    return a.finish()


def full_border():
    return {
        "colour": (200, 100, 0, 128), "alpha": 128, "width": 3, "style": 9, "radius": 7,
        "sideWidth": [1, 2, 3, 4],
        "sideColour": [(10, 0, 0, 255), (0, 20, 0, 255), (0, 0, 30, 255), (40, 40, 40, 255)],
        "sideAlpha": [11, 22, 33, 44], "sideStyle": [1, 2, 4, 8], "cornerRadius": [5, 6, 7, 8],
    }


def border_record(b):
    a = Archive()
    a.int(b["width"]); a.int(b["style"]); a.int(b["radius"])
    a.colour(b["colour"])
    a.int(b["alpha"])
    for e in range(4):
        a.int(b["sideWidth"][e])
        a.colour(b["sideColour"][e])
        a.int(b["sideAlpha"][e]); a.int(b["sideStyle"][e]); a.int(b["cornerRadius"][e])
    return a.finish()


def easy_record():
    a = Archive()
    a.str("768")
    a.int(18)   # font size
    a.int(3)    # visibility
    a.int(2)    # alignment
    a.str("10|20|30|40")  # paddings
    a.str("1|2|3|4")      # margins
    a.int(4)    # columns
    a.str("spare")
    return a.finish()


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    files = {
        "style_v1310_full.bin": style_record(full_style(), 1310),
        "style_v1310_default.bin": style_record(default_style(), 1310),
        "style_v1310_notset.bin": style_record(notset_style(), 1310),
        "style_v1279_full.bin": style_record(full_style(), 1279),
        "style_v879_full.bin": style_record(full_style(), 879),
        "style_v809_full.bin": style_record(full_style(), 809),
        "style_v579_full.bin": style_record(full_style(), 579),
        "style_v479_full.bin": style_record(full_style(), 479),
        "states_full.bin": states_record(full_style()),
        "states_default.bin": states_record(default_style()),
        "background_doc_v1310_full.bin": background_record(full_background(), True),
        "background_doc_v979_full.bin": background_record(full_background(), True, 979),
        "background_doc_v579_full.bin": background_record(full_background(), True, 579),
        "background_nodoc_full.bin": background_record(full_background(), False),
        "background_doc_v1310_notset.bin": background_record(notset_background(), True),
        "border_full.bin": border_record(full_border()),
        "easy_full.bin": easy_record(),
    }
    for name, data in files.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
