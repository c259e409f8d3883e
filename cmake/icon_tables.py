#!/usr/bin/env python3
"""Builds the icon tables and the shipped icon fonts from the npm packages.

The program's icon lists (src/util/icontables/*.txt) give every icon's name and
order; the code points come from the fonts themselves, through the metadata of
the npm packages pinned by the root package-lock.json:

  font-awesome                    Font Awesome 4: less/variables.less, fonts/
  @fortawesome/fontawesome-free   Font Awesome 7: metadata/icon-families.json,
                                  metadata/shims.yml, webfonts/*.woff2
  material-icons                  Material Icons: css/_codepoints.scss,
                                  iconfont/material-icons.woff2

Writes FontAwesomeTables.inc and MaterialIconsTable.inc (C++ array
initialisers) into --out-dir, copies or converts the fonts into --data-dir
("fontawesome", "fontawesome7", "materialicons") and writes a report of the
names the metadata lacks. Fails loudly when node_modules is missing or does
not match the lock file.
"""

import argparse
import json
import os
import re
import shutil
import sys

PACKAGES = ["font-awesome", "@fortawesome/fontawesome-free", "material-icons"]

FA_DEFAULT = 0xF015  # "home"
MATERIAL_DEFAULT = 0xE88A  # "home"


def fail(message):
    sys.stderr.write("icon_tables: error: %s\n" % message)
    sys.exit(1)


def check_node_modules(root):
    lock_path = os.path.join(root, "package-lock.json")
    try:
        with open(lock_path, encoding="utf-8") as f:
            lock = json.load(f)
    except OSError as e:
        fail("cannot read %s: %s" % (lock_path, e))
    for name in PACKAGES:
        entry = lock.get("packages", {}).get("node_modules/" + name)
        if not entry:
            fail("package-lock.json does not pin %s" % name)
        manifest = os.path.join(root, "node_modules", name, "package.json")
        if not os.path.isfile(manifest):
            fail("%s is missing: run 'npm ci --no-audit --no-fund' in %s (scripts/install-deps does)"
                 % (manifest, root))
        with open(manifest, encoding="utf-8") as f:
            installed = json.load(f).get("version")
        if installed != entry.get("version"):
            fail("node_modules/%s is %s but package-lock.json pins %s: run 'npm ci --no-audit --no-fund'"
                 % (name, installed, entry.get("version")))


def read_lines(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if not line or line.startswith("#"):
                continue
            rows.append(line)
    return rows


def parse_shims(path):
    """metadata/shims.yml: older names mapped to newer names (and prefixes)."""
    shims = {}
    current = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if not line[0].isspace():
                current = line.strip().rstrip(":").strip("'\"")
                shims[current] = {}
            elif current is not None and ":" in line:
                key, value = line.strip().split(":", 1)
                shims[current][key.strip()] = value.strip().strip("'\"")
    return shims


def load_font(path):
    from fontTools.ttLib import TTFont
    return TTFont(path)


def font_family(font):
    names = font["name"]
    return names.getDebugName(16) or names.getDebugName(1)


def ligature_code_points(font):
    """Ligature text -> code point, from the font's GSUB ligatures."""
    cmap = font.getBestCmap()
    by_glyph = {}
    for code, glyph in cmap.items():
        by_glyph.setdefault(glyph, code)
    char_of = {glyph: chr(code) for code, glyph in cmap.items() if code < 0x80}
    result = {}
    if "GSUB" not in font:
        return result
    for lookup in font["GSUB"].table.LookupList.Lookup:
        for sub in lookup.SubTable:
            sub = getattr(sub, "ExtSubTable", sub)
            for first, ligatures in getattr(sub, "ligatures", {}).items():
                for lig in ligatures:
                    glyphs = [first] + list(lig.Component)
                    if all(g in char_of for g in glyphs) and lig.LigGlyph in by_glyph:
                        result.setdefault("".join(char_of[g] for g in glyphs), by_glyph[lig.LigGlyph])
    return result


def cff_to_truetype(font):
    """Replaces CFF outlines by TrueType (quadratic) ones, so that a font named
    .ttf is TrueType inside as well: readers of TrueType files expect the
    version 00 01 00 00 and a 'glyf' table."""
    from fontTools.pens.cu2quPen import Cu2QuPen
    from fontTools.pens.ttGlyphPen import TTGlyphPen
    from fontTools.ttLib import newTable

    order = font.getGlyphOrder()
    glyph_set = font.getGlyphSet()
    glyf = newTable("glyf")
    glyf.glyphOrder = order
    glyf.glyphs = {}
    for name in order:
        pen = TTGlyphPen(glyph_set)
        # One font unit of error; CFF contours run the other way round.
        glyph_set[name].draw(Cu2QuPen(pen, 1.0, reverse_direction=True))
        glyf.glyphs[name] = pen.glyph()
    font["loca"] = newTable("loca")
    font["glyf"] = glyf
    for tag in ("CFF ", "CFF2", "VORG"):
        if tag in font:
            del font[tag]
    maxp = newTable("maxp")
    maxp.tableVersion = 0x00010000
    for field in ("maxZones", "maxTwilightPoints", "maxStorage", "maxFunctionDefs", "maxInstructionDefs",
                  "maxStackElements", "maxSizeOfInstructions", "maxComponentElements", "maxComponentDepth"):
        setattr(maxp, field, 0)
    maxp.maxZones = 1
    font["maxp"] = maxp
    font["head"].indexToLocFormat = 0
    font["head"].glyphDataFormat = 0
    post = font["post"]
    post.formatType = 2.0
    post.extraNames = []
    post.mapping = {}
    post.glyphOrder = order
    font.sfntVersion = "\000\001\000\000"


def convert_font(source, target):
    """Writes a woff2 (or any) font as a plain TrueType file."""
    font = load_font(source)
    font.flavor = None
    if "CFF " in font or "CFF2" in font:
        cff_to_truetype(font)
    tmp = target + ".tmp"
    font.save(tmp)
    os.replace(tmp, target)
    return load_font(target)


def copy_file(source, target):
    tmp = target + ".tmp"
    shutil.copyfile(source, tmp)
    os.replace(tmp, target)


def c_string(text):
    if any(ord(c) > 0x7E or ord(c) < 0x20 for c in text):
        fail("icon name %r is not plain ASCII" % text)
    return 'L"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


def build_font_awesome(root, lists, report):
    nm = os.path.join(root, "node_modules")
    fa7_dir = os.path.join(nm, "@fortawesome", "fontawesome-free")
    with open(os.path.join(fa7_dir, "metadata", "icon-families.json"), encoding="utf-8") as f:
        families = json.load(f)
    shims = parse_shims(os.path.join(fa7_dir, "metadata", "shims.yml"))
    aliases = {}
    for key, icon in families.items():
        for alias in icon.get("aliases", {}).get("names", []):
            aliases.setdefault(alias, key)

    def fa7_code(name):
        for candidate in (name, aliases.get(name)):
            if candidate in families:
                return int(families[candidate]["unicode"], 16)
        shim = shims.get(name)
        if shim is not None:
            target = shim.get("name") or name
            target = target if target in families else aliases.get(target)
            if target in families:
                return int(families[target]["unicode"], 16)
        return None

    fa4 = {}
    with open(os.path.join(nm, "font-awesome", "less", "variables.less"), encoding="utf-8") as f:
        for m in re.finditer(r'@fa-var-([a-z0-9-]+):\s*"\\([0-9a-f]+)";', f.read()):
            fa4[m.group(1)] = int(m.group(2), 16)
    if not fa4:
        fail("no icons found in font-awesome/less/variables.less")

    old_names = read_lines(os.path.join(lists, "fontawesome4.txt"))
    old_set = set(old_names)
    styles = {"s": 0, "r": 1, "b": 2}
    new_rows = []
    missing_new = []
    for line in read_lines(os.path.join(lists, "fontawesome7.txt")):
        parts = line.split("|")
        if len(parts) != 4 or parts[1] not in styles:
            fail("bad row in fontawesome7.txt: %r" % line)
        name, style, markup, code = parts
        if code and code != "fa7":
            value = int(code, 16)
        elif not code and name in old_set and name in fa4:
            value = fa4[name]
        else:
            # A name with a trailing blank is looked up without it.
            value = fa7_code(name.strip())
            if value is None:
                missing_new.append(name)
                value = FA_DEFAULT
        new_rows.append((name, value, markup, styles[style]))
    if len(new_rows) != 2050:
        fail("fontawesome7.txt has %d rows, expected 2050" % len(new_rows))
    new_code = {}
    for name, value, _, _ in new_rows:
        new_code.setdefault(name, value)

    old_rows = []
    missing_old = []
    for name in old_names:
        if name in fa4:
            old_rows.append((name, fa4[name]))
        else:
            missing_old.append(name)
            old_rows.append((name, new_code.get(name, FA_DEFAULT)))
    if len(old_rows) != 682:
        fail("fontawesome4.txt has %d rows, expected 682" % len(old_rows))

    # Every code point should be a glyph of the font that draws it.
    fonts = {
        0: load_font(os.path.join(fa7_dir, "webfonts", "fa-solid-900.woff2")),
        1: load_font(os.path.join(fa7_dir, "webfonts", "fa-regular-400.woff2")),
        2: load_font(os.path.join(fa7_dir, "webfonts", "fa-brands-400.woff2")),
    }
    cmaps = {k: f.getBestCmap() for k, f in fonts.items()}
    no_glyph_new = ["%s U+%04X" % (n, c) for n, c, _, s in new_rows if c not in cmaps[s]]
    fa4_cmap = load_font(os.path.join(nm, "font-awesome", "fonts", "fontawesome-webfont.ttf")).getBestCmap()
    no_glyph_old = ["%s U+%04X" % (n, c) for n, c in old_rows if c not in fa4_cmap]

    report.append("Font Awesome 7 rows not in the package metadata (code point %d): %d: %s"
                  % (FA_DEFAULT, len(missing_new), ", ".join(repr(n) for n in missing_new)))
    report.append("Font Awesome 4 rows not in the package metadata (newer table's code point): %d: %s"
                  % (len(missing_old), ", ".join(missing_old)))
    report.append("Font Awesome 7 rows without a glyph in their style's font: %d: %s"
                  % (len(no_glyph_new), ", ".join(no_glyph_new)))
    report.append("Font Awesome 4 rows without a glyph in fontawesome-webfont.ttf: %d: %s"
                  % (len(no_glyph_old), ", ".join(no_glyph_old)))

    out = ["// Generated by cmake/icon_tables.py from src/util/icontables and the font packages. Do not edit.",
           "const FontAwesomeIconEntry FontAwesome7Icons[kFontAwesome7IconCount] = {"]
    for name, value, markup, style in new_rows:
        out.append("    {%s, 0x%04X, %s, %d}," % (c_string(name), value,
                                                  c_string(markup) if markup else "nullptr", style))
    out.append("};")
    out.append("const FontAwesome4IconEntry FontAwesome4Icons[kFontAwesome4IconCount] = {")
    for name, value in old_rows:
        out.append("    {%s, 0x%04X}," % (c_string(name), value))
    out.append("};")
    return "\n".join(out) + "\n"


def build_material(root, lists, report):
    pkg = os.path.join(root, "node_modules", "material-icons")
    codes = {}
    with open(os.path.join(pkg, "css", "_codepoints.scss"), encoding="utf-8") as f:
        for m in re.finditer(r'"([a-z0-9_]+)":\s*([0-9a-fA-F]+)', f.read()):
            codes.setdefault(m.group(1), int(m.group(2), 16))
    if not codes:
        fail("no code points found in material-icons/css/_codepoints.scss")
    font = load_font(os.path.join(pkg, "iconfont", "material-icons.woff2"))
    ligatures = ligature_code_points(font)
    cmap = font.getBestCmap()
    rows = []
    from_font = []
    missing = []
    for name in read_lines(os.path.join(lists, "materialicons.txt")):
        key = name.replace(" ", "_")
        if key in codes:
            value = codes[key]
        elif key in ligatures:
            value = ligatures[key]
            from_font.append(name)
        else:
            value = MATERIAL_DEFAULT
            missing.append(name)
        rows.append((name, value))
    if len(rows) != 2205:
        fail("materialicons.txt has %d rows, expected 2205" % len(rows))
    no_glyph = ["%s U+%04X" % (n, c) for n, c in rows if c not in cmap]
    report.append("Material rows not in the code point list, taken from the font's ligatures: %d: %s"
                  % (len(from_font), ", ".join(from_font)))
    report.append("Material rows found nowhere (code point %d): %d: %s"
                  % (MATERIAL_DEFAULT, len(missing), ", ".join(missing)))
    report.append("Material rows without a glyph in the font: %d: %s" % (len(no_glyph), ", ".join(no_glyph)))
    out = ["// Generated by cmake/icon_tables.py from src/util/icontables and the font package. Do not edit.",
           "const MaterialIconEntry MaterialIcons[kMaterialIconCount] = {"]
    for name, value in rows:
        out.append("    {%s, 0x%04X}," % (c_string(name), value))
    out.append("};")
    return "\n".join(out) + "\n"


def ship_fonts(root, data_dir, report):
    nm = os.path.join(root, "node_modules")
    fa4 = os.path.join(data_dir, "fontawesome")
    fa7 = os.path.join(data_dir, "fontawesome7")
    mat = os.path.join(data_dir, "materialicons")
    for d in (fa4, fa7, mat):
        os.makedirs(d, exist_ok=True)
    for name in ("fontawesome-webfont.svg", "fontawesome-webfont.ttf"):
        copy_file(os.path.join(nm, "font-awesome", "fonts", name), os.path.join(fa4, name))
    webfonts = os.path.join(nm, "@fortawesome", "fontawesome-free", "webfonts")
    for stem in ("fa-solid-900", "fa-regular-400", "fa-brands-400"):
        font = convert_font(os.path.join(webfonts, stem + ".woff2"), os.path.join(fa7, stem + ".ttf"))
        report.append("fontawesome7/%s.ttf: family %r" % (stem, font_family(font)))
    font = convert_font(os.path.join(nm, "material-icons", "iconfont", "material-icons.woff2"),
                        os.path.join(mat, "MaterialIcons-Regular.ttf"))
    report.append("materialicons/MaterialIcons-Regular.ttf: family %r" % font_family(font))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, help="source root holding package-lock.json and node_modules")
    parser.add_argument("--lists", required=True, help="folder of the icon name lists")
    parser.add_argument("--out-dir", required=True, help="folder for the generated .inc files")
    parser.add_argument("--data-dir", required=True, help="application data folder of the build")
    parser.add_argument("--report", required=True, help="report file to write")
    args = parser.parse_args()

    check_node_modules(args.root)
    try:
        import fontTools.ttLib  # noqa: F401
        import brotli  # noqa: F401
    except ImportError as e:
        fail("%s: install the Debian packages python3-fonttools and python3-brotli" % e)

    os.makedirs(args.out_dir, exist_ok=True)
    report = []
    fa = build_font_awesome(args.root, args.lists, report)
    material = build_material(args.root, args.lists, report)
    ship_fonts(args.root, args.data_dir, report)
    write_if_changed(os.path.join(args.out_dir, "FontAwesomeTables.inc"), fa)
    write_if_changed(os.path.join(args.out_dir, "MaterialIconsTable.inc"), material)
    text = "\n".join(report) + "\n"
    write_if_changed(args.report, text)
    sys.stdout.write(text)


if __name__ == "__main__":
    main()
