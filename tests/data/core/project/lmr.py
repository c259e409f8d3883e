#!/usr/bin/env python3
"""Independent encoder/decoder of the project file (.lmr) for the tests.

Written from the layout in docs/file-format.md ("Binary archive", "Project
file"), not from the program's code.

  lmr.py encode SPEC.json OUT.lmr   write a project file from a JSON spec
  lmr.py decode IN.lmr              print what the file holds as JSON

The spec: {"version": 1310, "fields": {name: value, ...}, "items": [node],
"page": "path of one page record's bytes"}; a node is {"name", "id",
"folder", "external", "path", "children": [node]}. Every node gets the page
record bytes (only meaningful for files of the current version). Hyperlink
styles and named styles are written as empty lists.

The decoder reads the head, the tree (page records skipped by their object
markers and counted), the style counts, the settings between and after the
style lists when both lists are empty, and otherwise the fixed tail of a
current-version file read backwards.
"""
import json
import os
import struct
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
import archive_encoder as ae  # noqa: E402

# (member, form, from-version) in file order, after the named styles.
HEAD_FIELDS = [("publishScope", "i"), ("reservedString1", "s"), ("publishLocation", "s"),
               ("reservedString2", "s"), ("reservedString3", "s"), ("reservedFlag1", "b"),
               ("createSitemap", "b"), ("siteAddress", "s"), ("reservedNumber1", "i"),
               ("reservedNumber2", "i")]
TAIL_FIELDS = [
    ("obsolete19", "s", 100), ("generateSearchIndex", "b", 100), ("searchIndexFileName", "s", 100),
    ("searchIndexSource", "i", 100), ("searchIndexUniqueWords", "b", 100),
    ("customColours", "colours16", 103),
    ("searchIndexAbsoluteLinks", "b", 188), ("baseUrl", "s", 188), ("webFonts", "a", 188),
    ("includePageNameInIds", "b", 188), ("reservedFlag2", "b", 188), ("externalPageCss", "b", 188),
    ("syncMySqlSettings", "b", 188), ("singleGlobalCss", "b", 188), ("css3Gradients", "b", 188),
    ("obsoleteHtmlFlag", "b", 188), ("webFontMode", "i", 188), ("optimizeInlineStyles", "b", 188),
    ("keepInlineStyles", "b", 290), ("includeVisibility", "b", 290),
    ("siteVariables", "a", 400), ("externalPageScripts", "b", 400), ("scriptsToEnd", "b", 400),
    ("htmlFormatting", "i", 400), ("cssFormatting", "i", 400), ("jsFormatting", "i", 400),
    ("semanticTags", "b", 480), ("cssToEnd", "b", 480), ("hideWithDisplay", "b", 480),
    ("asyncScripts", "b", 580), ("userRoles", "a", 580), ("reservedNumber3", "i", 580),
    ("searchIndexAllText", "b", 580),
    ("iconFontsDisabled", "b", 680), ("fileTypes", "a", 680), ("mruPage", "s", 680),
    ("cacheBusting", "b", 780),
    ("createRobotsTxt", "b", 880), ("robotsTxtRule", "i", 880), ("imageSizeAttributes", "b", 880),
    ("microdata", "b", 880), ("ecommerceAccounts", "s", 880),
    ("darkColourScheme", "i", 980), ("fontAwesomeVersion", "i", 1080),
    ("customHtmlComments", "b", 1280), ("mobileViewWidth", "i", 1280),
]
DEFAULTS = {"i": 0, "s": "", "b": False, "a": [], "colours16": [None] * 16}


# ---- encoding ----------------------------------------------------------------
e_int = ae.item_int
e_str = ae.item_string
e_bool = ae.item_bool
e_colour = ae.colour_record
e_list = ae.string_list_record


def e_field(form, v):
    if form == "i":
        return e_int(v)
    if form == "s":
        return e_str(v)
    if form == "b":
        return e_bool(v)
    if form == "a":
        return e_list(v)
    if form == "colours16":
        return b"".join(e_colour(c) for c in v)
    raise ValueError(form)


def e_node(node, page):
    out = e_str(node["name"]) + e_int(node["id"]) + e_bool(node.get("folder", False))
    out += e_bool(node.get("external", False)) + e_str(node.get("path", ""))
    kids = node.get("children", [])
    out += e_int(len(kids)) + b"".join(e_node(k, page) for k in kids)
    return out + page


def encode(spec):
    version = spec["version"]
    fields = spec.get("fields", {})
    page = b""
    if spec.get("page"):
        with open(spec["page"], "rb") as f:
            page = f.read()
    out = ae.HEAD
    out += e_int(version) + e_str("")
    items = spec.get("items", [])
    out += e_int(len(items)) + b"".join(e_node(n, page) for n in items)
    out += e_int(0)  # hyperlink styles
    for name, form in HEAD_FIELDS:
        out += e_field(form, fields.get(name, DEFAULTS[form]))
    out += e_int(0)  # named styles
    effective = version if 100 <= version <= 32000 else 100  # how readers take it
    for name, form, since in TAIL_FIELDS:
        if effective >= since:
            out += e_field(form, fields.get(name, DEFAULTS[form]))
    return out


# ---- decoding ----------------------------------------------------------------
class Reader(ae.Reader):
    """The archive reader, with the spec's field forms as method names."""

    def i(self):
        return self.int()

    def s(self):
        return self.str()

    def b(self):
        return self.bool()

    def a(self):
        return self.strlist()

    def colours16(self):
        return [self.colour() for _ in range(16)]

    def field(self, form):
        return getattr(self, form)()


def d_node(r, stats):
    node = {"name": r.s(), "id": r.i(), "folder": r.b(), "external": r.b(), "path": r.s()}
    n = r.i()
    node["children"] = [d_node(r, stats) for _ in range(n)]
    r.skip_object()  # the page record
    stats["pages"] += 1
    return node


def decode(data):
    if data[:8] != ae.HEAD:
        raise ValueError("bad archive head")
    r = Reader(data, 8)
    out = {"version": r.i(), "layoutString": r.s()}
    stats = {"pages": 0}
    n = r.i()
    out["items"] = [d_node(r, stats) for _ in range(n)]
    out["pageRecords"] = stats["pages"]
    out["hyperLinkStyles"] = r.i()
    fields = {}
    if out["hyperLinkStyles"] == 0:
        for name, form in HEAD_FIELDS:
            fields[name] = r.field(form)
        out["namedStyles"] = r.i()
        if out["namedStyles"] == 0:
            for name, form, since in TAIL_FIELDS:
                if out["version"] >= since:
                    fields[name] = r.field(form)
            if r.p != len(data):
                raise ValueError("%d bytes after the record" % (len(data) - r.p))
    if not fields.get("fontAwesomeVersion") and out["version"] >= 1280:
        # The fixed tail of a current file, read from its end.
        tail = [("mruPage", "s"), ("cacheBusting", "b"), ("createRobotsTxt", "b"),
                ("robotsTxtRule", "i"), ("imageSizeAttributes", "b"), ("microdata", "b"),
                ("ecommerceAccounts", "s"), ("darkColourScheme", "i"), ("fontAwesomeVersion", "i"),
                ("customHtmlComments", "b"), ("mobileViewWidth", "i")]
        # Forms have known lengths except strings: try every start that parses
        # exactly to the end.
        for start in range(len(data) - 1, 8, -1):
            try:
                t = Reader(data, start)
                vals = {name: t.field(form) for name, form in tail}
                if t.p == len(data):
                    fields.update(vals)
                    break
            except (ValueError, UnicodeDecodeError, struct.error):
                continue
    out["fields"] = fields
    return out


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "encode":
        with open(sys.argv[2]) as f:
            spec = json.load(f)
        with open(sys.argv[3], "wb") as f:
            f.write(encode(spec))
    elif len(sys.argv) == 3 and sys.argv[1] == "decode":
        with open(sys.argv[2], "rb") as f:
            data = f.read()
        try:
            print(json.dumps(decode(data), sort_keys=True))
        except ValueError as e:
            print(json.dumps({"error": str(e)}))
            return 1
    else:
        print(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
