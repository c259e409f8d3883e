#!/usr/bin/env python3
"""Writes the named-style record fixtures of tests/core/Style_test.cpp.

The archive items come from tests/support/archive_encoder.py, written from
docs/file-format.md and kept apart from the program's code, so a field-order
slip in the program shows as a byte difference. Every fixture is the archive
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
CURRENT = 1310


class Archive(ae.Archive):
    """The archive head and the record's items; `finish` adds the sentinel."""

    def finish(self):
        self.int(SENTINEL)
        return self.bytes()


def alpha_of(c):
    if c is None:
        return 0
    return c[3] if len(c) > 3 else 255


BLACK = (0, 0, 0, 255)


def default_style():
    return {
        "name": "", "spareNumber": -1, "tag": "",
        "textColour": None, "backgroundColour": None, "borderColour": None,
        "borderWidth": "", "borderStyle": 0, "backgroundImage": "",
        "backgroundRepeat": 0, "backgroundHAlign": 0, "backgroundVAlign": 0,
        "bold": "", "italic": "", "strikeOut": "", "underline": "", "fontFamily": "", "fontSize": "",
        "marginLeft": "", "marginTop": "", "marginRight": "", "marginBottom": "",
        "paddingLeft": "", "paddingTop": "", "paddingRight": "", "paddingBottom": "",
        "extraCss": "",
        "borderRadius": 0, "boxShadowBlur": 0, "boxShadowOffsetX": 0, "boxShadowOffsetY": 0,
        "boxShadowColour": BLACK,
        "animationName": "", "animationDirection": 0, "animationDuration": 500, "animationDelay": 0,
        "animationTiming": 0, "animationIterations": -1, "transitionDelay": 0, "transitionDuration": 500,
        "transitionTiming": 0, "transitionProperty": "",
        "textShadowBlur": 0, "textShadowOffsetX": 0, "textShadowOffsetY": 0, "textShadowColour": BLACK,
        "textShadowAlpha": 255, "textAlign": 0, "backgroundSize": "", "animationFillMode": 0,
        "animationPaused": 0,
        "variants": [],
        "gradientColour": None, "gradientStyle": 0, "cursor": "",
        "sideBorderWidth": [1] * 4, "sideBorderColour": [BLACK] * 4, "sideBorderAlpha": [255] * 4,
        "sideBorderStyle": [3] * 4, "cornerRadius": [0] * 4,
        "extraNumber": 0,
        "filter": [0, 100, 100, 0, 0, 0, 100, 0], "backdropFilter": [0, 100, 100, 0, 0, 0, 100, 0],
        "strokeWidth": 0, "strokeColour": BLACK, "strokeAlpha": 255,
        "darkBackgroundColour": None, "darkBorderColour": None, "darkShadowColour": None,
        "darkGradientColour": None, "darkTextColour": None, "darkTextShadowColour": None,
        "darkStrokeColour": None,
        "laterInt1": 0, "laterColour": None, "laterInt2": 0, "laterInt3": 0, "laterText": "",
        "laterInt4": 0, "laterInt5": 0,
    }


FULL_NAME = "Heading \"Big\" | \u00fc \U0001D11E"


def variant(width, orientation, k):
    """A variant as tests/core/Style_test.cpp builds it (Variant(width, orientation, k))."""
    v = default_style()
    v["name"] = FULL_NAME
    v["fontSize"] = str(10 + k)
    v["textColour"] = (k, 2 * k, 3 * k, 255)
    v["backgroundColour"] = (200, 100 + k, 50, 64 + k)
    v["marginTop"] = "-1"
    v["filter"] = [k, 100, 100, 0, 0, 0, 100, 0]
    v["laterText"] = "v%d" % k
    v["width"], v["orientation"] = width, orientation
    return v


def full_style():
    """The style tests/core/Style_test.cpp builds as FullStyle()."""
    s = default_style()
    s.update({
        "name": FULL_NAME, "spareNumber": 7, "tag": "h2",
        "textColour": (1, 2, 3, 255), "backgroundColour": (4, 5, 6, 128), "borderColour": (7, 8, 9, 255),
        "borderWidth": "3", "borderStyle": 10, "backgroundImage": "images/bg%7C1.png",
        "backgroundRepeat": 3, "backgroundHAlign": 1, "backgroundVAlign": 2,
        "bold": "True", "italic": "False", "strikeOut": "True", "underline": "True",
        "fontFamily": "Verdana", "fontSize": "18",
        "marginLeft": "1px", "marginTop": "2px", "marginRight": "4px", "marginBottom": "3px",
        "paddingLeft": "5px", "paddingTop": "6px", "paddingRight": "8px", "paddingBottom": "7px",
        "extraCss": "letter-spacing: 2px;line-height: 1.5;",
        "borderRadius": 11, "boxShadowBlur": 12, "boxShadowOffsetX": -3, "boxShadowOffsetY": 4,
        "boxShadowColour": (20, 21, 22, 255),
        "animationName": "bounce", "animationDirection": 1, "animationDuration": 1200, "animationDelay": 300,
        "animationTiming": 4, "animationIterations": 3, "transitionDelay": 50, "transitionDuration": 750,
        "transitionTiming": 2, "transitionProperty": "all",
        "textShadowBlur": 5, "textShadowOffsetX": 1, "textShadowOffsetY": 2, "textShadowColour": (40, 41, 42, 255),
        "textShadowAlpha": 200, "textAlign": 4, "backgroundSize": "cover", "animationFillMode": 3,
        "animationPaused": 1,
        "variants": [variant(768, 0, 1), variant(480, 2, 2)],
        "gradientColour": (60, 61, 62, 90), "gradientStyle": 6, "cursor": "pointer",
        "sideBorderWidth": [2, 3, 4, 5],
        "sideBorderColour": [(70 + i, 80 + i, 90 + i, 255) for i in range(4)],
        "sideBorderAlpha": [101, 102, 103, 104], "sideBorderStyle": [1, 2, 4, 8], "cornerRadius": [6, 7, 8, 9],
        "extraNumber": 13,
        "filter": [1, 90, 110, 20, 45, 10, 120, 30], "backdropFilter": [2, 80, 120, 30, 90, 20, 130, 40],
        "strokeWidth": 2, "strokeColour": (50, 51, 52, 255), "strokeAlpha": 180,
        "darkBackgroundColour": (110, 111, 112, 255), "darkBorderColour": (113, 114, 115, 255),
        "darkShadowColour": (116, 117, 118, 255), "darkGradientColour": (119, 120, 121, 255),
        "darkTextColour": (122, 123, 124, 255), "darkTextShadowColour": (125, 126, 127, 255),
        "darkStrokeColour": (128, 129, 130, 255),
        "laterInt1": 14, "laterColour": (30, 31, 32, 255), "laterInt2": 15, "laterInt3": 16, "laterText": "later",
        "laterInt4": 17, "laterInt5": -18,
    })
    return s


def notset_style():
    """FillNotSet() of the test: every "not set" a style can hold."""
    s = default_style()
    s.update({
        "name": "plain", "fontSize": "-1", "boxShadowColour": None, "textShadowColour": None,
        "strokeColour": None, "sideBorderColour": [None, BLACK, None, (1, 1, 1, 255)],
        "marginLeft": "-1", "paddingRight": "-1",
    })
    return s


def record(a, s, version, variant_record=False):
    """The style record as a reader of `version` expects it (writers use 1310)."""
    a.str(s["name"]); a.int(s["spareNumber"]); a.str(s["tag"])
    for k in ("textColour", "backgroundColour", "borderColour"):
        a.colour(s[k])
    a.str(s["borderWidth"]); a.int(s["borderStyle"]); a.str(s["backgroundImage"])
    for k in ("backgroundRepeat", "backgroundHAlign", "backgroundVAlign"):
        a.int(s[k])
    for k in ("bold", "italic", "strikeOut", "underline", "fontFamily", "fontSize",
              "marginLeft", "marginTop", "marginRight", "marginBottom",
              "paddingLeft", "paddingTop", "paddingRight", "paddingBottom", "extraCss"):
        a.str(s[k])
    while True:  # one pass; `break` is the version gate
        if version < 120:
            break
        a.int(s["borderRadius"]); a.int(s["boxShadowBlur"]); a.int(s["boxShadowOffsetX"])
        a.int(s["boxShadowOffsetY"]); a.colour(s["boxShadowColour"])
        if version < 290:
            break
        a.str(s["animationName"])
        for k in ("animationDirection", "animationDuration", "animationDelay", "animationTiming",
                  "animationIterations", "transitionDelay", "transitionDuration", "transitionTiming"):
            a.int(s[k])
        a.str(s["transitionProperty"])
        a.int(s["textShadowBlur"]); a.int(s["textShadowOffsetX"]); a.int(s["textShadowOffsetY"])
        a.colour(s["textShadowColour"]); a.int(s["textShadowAlpha"]); a.int(s["textAlign"])
        a.str(s["backgroundSize"]); a.int(s["animationFillMode"]); a.int(s["animationPaused"])
        if version < 400:
            break
        a.int(len(s["variants"]))
        for v in s["variants"]:
            record(a, v, version, True)
        if version < 580:
            break
        a.colour(s["gradientColour"]); a.int(alpha_of(s["gradientColour"])); a.int(s["gradientStyle"])
        a.str(s["cursor"]); a.int(alpha_of(s["backgroundColour"]))
        for i in range(4):
            a.int(s["sideBorderWidth"][i]); a.colour(s["sideBorderColour"][i]); a.int(s["sideBorderAlpha"][i])
            a.int(s["sideBorderStyle"][i]); a.int(s["cornerRadius"][i])
        a.int(s["extraNumber"])
        if version < 680:
            break
        for v in s["filter"] + s["backdropFilter"]:
            a.int(v)
        if version < 880:
            break
        a.int(s["strokeWidth"]); a.colour(s["strokeColour"]); a.int(s["strokeAlpha"])
        if version < 980:
            break
        for k in ("darkBackgroundColour", "darkBorderColour", "darkShadowColour", "darkGradientColour",
                  "darkTextColour", "darkTextShadowColour", "darkStrokeColour"):
            a.colour(s[k])
        if version < 1280:
            break
        a.int(s["laterInt1"]); a.colour(s["laterColour"]); a.int(s["laterInt2"]); a.int(s["laterInt3"])
        a.str(s["laterText"]); a.int(s["laterInt4"]); a.int(s["laterInt5"])
        break
    if variant_record:
        a.int(s["width"]); a.int(s["orientation"])


def one(s, version=CURRENT, variant_record=False):
    a = Archive()
    record(a, s, version, variant_record)
    return a.finish()


def prefix_through_variant_count(s):
    """Items of the style record up to (not including) the variant count."""
    a = Archive()
    v = dict(s)
    v["variants"] = []
    record(a, v, 399)
    return a


def damaged(count_bytes, body=b""):
    a = prefix_through_variant_count(full_style())
    a.raw(count_bytes)
    a.raw(body)
    return a.finish()


def deep(levels):
    """A style whose variants nest `levels` deep, each with one variant."""
    s = default_style()
    s["name"] = "deep"
    node = s
    for level in range(levels):
        v = default_style()
        v["name"] = "deep"
        v["width"], v["orientation"] = 100 + level, 0
        node["variants"] = [v]
        node = v
    return one(s)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    files = {
        "named_v1310_full.bin": one(full_style()),
        "named_v1310_default.bin": one(default_style()),
        "named_v1310_notset.bin": one(notset_style()),
        "responsive_v1310.bin": one(variant(1024, 1, 3), variant_record=True),
        # Nesting within the reader's bound (4 levels) and beyond it (5).
        "named_nested_4.bin": deep(4),
        "named_nested_5.bin": deep(5),
        # A variant count that is negative, or far larger than what follows.
        "named_count_negative.bin": damaged(ae.item_int(-1)),
        "named_count_huge.bin": damaged(ae.item_int(0x7FFFFFFF)),
        # An object marker where the first variant's name belongs.
        "named_marker_in_variant.bin": damaged(ae.item_int(1), ae.ENTER),
    }
    for version in (119, 289, 399, 400, 579, 679, 879, 979, 1279):
        files["named_v%d_full.bin" % version] = one(full_style(), version)
    for name, data in files.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
