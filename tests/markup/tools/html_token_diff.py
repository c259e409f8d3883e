#!/usr/bin/env python3
"""Token-level comparison of our HTML tokenizer with two reference tokenizers.

Usage: html_token_diff.py PAGES OURS DIFFERENCES [NODE]

PAGES        a file with one page path a line
OURS         our tokenizer's tokens, one JSON line per page (written by the
             test: {"page": path, "tokens": [...]}; see OUR TOKENS below)
DIFFERENCES  the table of differences that are there by design
             (tests/data/markup/html_token_differences.tsv: id, tab, reason)
NODE         the node program (default "node"); parse5_tokens.mjs beside this
             script runs in it once over all pages while html5lib tokenizes here

Both references are run once over the whole list. Every token stream, ours
and theirs, is normalised by the rules of normalise_ours / normalise_reference
(one comment per rule), the streams are compared page by page, and every
region where ours differs from a reference is classified by the first
matching rule of CLASSIFIERS, whose ids are those of the table. A difference
no rule explains is a fault: it is listed, and the exit status is 1. The two
references are also compared with each other; a page where they disagree is
left out of the comparison (and counted), since neither can then be trusted
there.

OUR TOKENS, in source order as the tokenizer hands its nodes on:
  ["S", name, [[attr, value], ...]]  start tag (attribute names as written)
  ["E", name]                        end tag
  ["T", text]                        text between tags
  ["R", name, text]                  raw contents of a script or style
                                     element; name is the element's name
  ["P", opener, text]                a block opened by "<?": the opener as
                                     recorded ("<?php" as written, or "<?"),
                                     its contents (without "?>"); its element
                                     and end tag are no tokens of their own
  ["C", text]                        comment, the text between <!-- and -->
  ["D", text]                        declaration, the text between <! and >
  ["A", text]                        server-script block, between <% and %>

The output is a short report of "key number" lines: "pages", "references-
disagree" (pages left out), "tokens" (ours, compared), "class ID COUNT" for
each entry of the table, then "fault PAGE: ..." for each difference nothing
explains (the first 40) and "faults N".
"""

import difflib
import html
import html.entities
import json
import os
import re
import subprocess
import sys
import tempfile

from html5lib._tokenizer import HTMLTokenizer
from html5lib.constants import tokenTypes

RAW_TEXT = {"style", "xmp", "iframe", "noembed", "noframes", "noscript"}
RC_DATA = {"title", "textarea"}


def html5lib_tokens(text):
    """html5lib's tokenizer, driven like its tree builder drives it: the start
    tags of script, raw-text and RCDATA elements switch its state."""
    tokenizer = HTMLTokenizer(text)
    tokens = []
    for token in tokenizer:
        kind = token["type"]
        if kind in (tokenTypes["Characters"], tokenTypes["SpaceCharacters"]):
            tokens.append(["T", token["data"]])
        elif kind in (tokenTypes["StartTag"], tokenTypes["EmptyTag"]):
            name = token["name"]
            tokens.append(["S", name, [[k, v] for k, v in token["data"].items()]])
            if name == "script":
                tokenizer.state = tokenizer.scriptDataState
            elif name in RAW_TEXT:
                tokenizer.state = tokenizer.rawtextState
            elif name in RC_DATA:
                tokenizer.state = tokenizer.rcdataState
            elif name == "plaintext":
                tokenizer.state = tokenizer.plaintextState
        elif kind == tokenTypes["EndTag"]:
            tokens.append(["E", token["name"]])
        elif kind == tokenTypes["Comment"]:
            tokens.append(["C", token["data"]])
        elif kind == tokenTypes["Doctype"]:
            tokens.append(["DT", token["name"], token["publicId"], token["systemId"]])
        # ParseError tokens carry no content and are not compared.
    return tokens


# ---------------------------------------------------------------------------
# Normalisation

def lower_ascii(name):
    return name.translate(str.maketrans("ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz"))


def newlines(text):
    return text.replace("\r\n", "\n").replace("\r", "\n")


_ENTITY = re.compile(r"&(#[xX][0-9a-fA-F]+;?|#[0-9]+;?|[A-Za-z][A-Za-z0-9]*;?)")


def decode_attribute(value):
    """Character references in an attribute value, decoded as a browser does:
    like text, except that a named reference without its semicolon followed by
    a letter, digit or "=" stays as written."""
    def one(match):
        ref = match.group(1)
        if ref[0] != "#" and not ref.endswith(";"):
            end = match.end()
            # The longest known name without semicolon that starts ref.
            for n in range(len(ref), 0, -1):
                if ref[:n] in html.entities.html5:
                    following = ref[n:n + 1] or value[end:end + 1]
                    if following and re.match(r"[A-Za-z0-9=]", following):
                        return match.group(0)
                    return html.entities.html5[ref[:n]] + ref[n:]
            return match.group(0)
        return html.unescape(match.group(0))
    return _ENTITY.sub(one, value)


def parse_doctype(text):
    """Name, public and system identifier of a declaration's text that starts
    with "doctype" (any case), read as a browser reads them; None otherwise."""
    m = re.match(r"(?i)doctype(?=[\s]|$)\s*", text)
    if not m:
        return None
    rest = text[m.end():]
    words = re.match(r"([^\s]*)\s*(.*)$", rest, re.S)
    name = lower_ascii(words.group(1)) if words.group(1) else None
    rest = words.group(2)
    public = system = None
    m = re.match(r"(?i)(public|system)\s*(.*)$", rest, re.S)
    if m:
        keyword = m.group(1).lower()
        quoted = re.findall(r"\"([^\"]*)\"|'([^']*)'", m.group(2))
        ids = [a or b for a, b in quoted]
        if keyword == "public":
            public = ids[0] if ids else None
            system = ids[1] if len(ids) > 1 else None
        else:
            system = ids[0] if ids else None
    return ["DT", name, public, system]


def merge_text(tokens):
    """Rule: adjacent text runs are one run (the references split characters
    into many tokens, ours splits text at a raw block's edge), and an empty run
    is no run."""
    out = []
    run = []
    for token in tokens:
        if token[0] == "T":
            run.append(token[1])
            continue
        if run:
            text = "".join(run)
            if text:
                out.append(["T", text])
            run = []
        out.append(token)
    text = "".join(run)
    if text:
        out.append(["T", text])
    return out


def normalise_ours(tokens):
    out = []
    for token in tokens:
        kind = token[0]
        if kind == "S":
            # Rule: tag and attribute names compare in lower case (ours keeps
            # them as written; browsers fold ASCII capitals).
            name = lower_ascii(token[1])
            attrs = []
            seen = set()
            for attr, value in token[2]:
                attr = lower_ascii(newlines(attr))
                # Rule: of repeated attributes the first counts, as in a
                # browser (ours keeps every one).
                if attr in seen:
                    continue
                seen.add(attr)
                # Rule: character references in values are decoded the way a
                # browser decodes them in attributes (ours keeps them raw),
                # and line ends are LF (a browser's input stream folds CR LF).
                attrs.append([attr, decode_attribute(newlines(value))])
            out.append(["S", name, attrs])
        elif kind == "E":
            # Rule: an end tag without a name ("</>") is no token: ours drops
            # it while building the tree, a browser ignores it.
            if token[1]:
                out.append(["E", lower_ascii(token[1])])
        elif kind == "T":
            # Rule: text has its character references decoded (ours keeps them
            # raw) and LF line ends.
            out.append(["T", html.unescape(newlines(token[1]))])
        elif kind == "R":
            # Rule: the raw contents of script and style are characters, as
            # the references' script-data and raw-text states give them.
            out.append(["T", newlines(token[2])])
        elif kind == "P":
            # Rule: a block opened by "<?" is to a browser a bogus comment
            # running to the first ">": "?", the opener's letters, the
            # contents and "?" when the contents hold no ">". A block with a
            # ">" inside stays a token of its own (a browser has no PHP).
            opener, contents = token[1], newlines(token[2])
            if opener and ">" not in contents:
                out.append(["C", opener[1:] + contents + "?"])
            else:
                out.append(["P", opener, contents])
        elif kind == "C":
            out.append(["C", newlines(token[1])])
        elif kind == "D":
            # Rule: a declaration that is a document type compares by its
            # name (lower case) and identifiers; any other declaration ("<!x>")
            # is a bogus comment to a browser, with the same text.
            doctype = parse_doctype(newlines(token[1]))
            out.append(doctype if doctype else ["C", newlines(token[1])])
        elif kind == "A":
            out.append(["A", newlines(token[1])])
    return merge_text(out)


def normalise_reference(tokens):
    out = []
    for token in tokens:
        if token[0] == "DT":
            # Rule: a document type without a name has none (parse5 says
            # null, html5lib says "").
            out.append(["DT", token[1] or None, token[2], token[3]])
        else:
            out.append(token)
    # Rule: the same merging of text runs as ours.
    return merge_text(out)


# ---------------------------------------------------------------------------
# Classification of differences. Each classifier gets the page's text, our
# tokens and the reference's tokens of one differing region (with the whole
# streams and the region's bounds for context) and says whether it explains it.

class Region:
    def __init__(self, ours, ref, i1, i2, j1, j2):
        self.ours_all, self.ref_all = ours, ref
        self.ours, self.ref = ours[i1:i2], ref[j1:j2]
        self.i1, self.i2, self.j1, self.j2 = i1, i2, j1, j2

    def describe(self):
        def short(tokens):
            text = json.dumps(tokens, ensure_ascii=False)
            return text if len(text) < 300 else text[:300] + "..."
        return "ours %s | reference %s" % (short(self.ours), short(self.ref))


def open_element_before(region, names):
    """The name of the last start tag before the region in the reference
    stream, when it is still open there and one of names."""
    for token in reversed(region.ref_all[:region.j1]):
        if token[0] == "E":
            return None
        if token[0] == "S":
            return token[1] if token[1] in names else None
    return None


CLASSIFIERS = {}


def classifier(name):
    def register(function):
        CLASSIFIERS[name] = function
        return function
    return register


def run_classifiers(region, table):
    for name in table:
        function = CLASSIFIERS.get(name)
        if function and function(region):
            return name
    return None


@classifier("markup-inside-raw-text-elements")
def markup_inside_raw_text_elements(region):
    """Inside iframe, noscript, noembed, noframes, xmp, title and textarea a
    browser reads everything up to the element's end tag as text; ours reads
    tags there (only script and style have raw contents). The text the
    reference sees is exactly the source of the tokens we read."""
    if not region.ref or any(t[0] != "T" for t in region.ref):
        return False
    return open_element_before(region, RAW_TEXT | RC_DATA) is not None


def texts(tokens):
    return [t[1] for t in tokens if t[0] == "T"]


@classifier("php-blocks")
def php_blocks(region):
    """A "<?php ... ?>" block that holds a ">" ("$a->b"), or one written
    inside a start tag, is one node to us; a browser, which never sees PHP
    (the server runs it first), ends a bogus comment or the tag at that ">"."""
    return any(t[0] == "P" for t in region.ours) or any(
        t[0] == "S" and any("<?" in name for name, _ in t[2]) for t in region.ours)


@classifier("words-after-end-tag-name")
def words_after_end_tag_name(region):
    """"</p class=x>": ours closes by the name and keeps the words up to ">"
    as text, so no character is lost; a browser drops them."""
    if len(region.ours) != 1 or region.ours[0][0] != "T" or region.i1 == 0:
        return False
    if region.ours_all[region.i1 - 1][0] != "E":
        return False
    ours = region.ours[0][1]
    rest = ours[ours.find(">") + 1:] if ">" in ours else None
    ref = "".join(texts(region.ref))
    return rest is not None and rest == ref and len(texts(region.ref)) == len(region.ref)


@classifier("blank-after-end-tag-slash")
def blank_after_end_tag_slash(region):
    """"</ p>": ours skips blanks around an end tag's name and closes the
    element; a browser reads a bogus comment " p" and leaves it open."""
    return (len(region.ours) == 1 and len(region.ref) == 1 and region.ours[0][0] == "E"
            and region.ref[0][0] == "C" and region.ref[0][1][:1].isspace()
            and lower_ascii(region.ref[0][1].strip()) == region.ours[0][1])


@classifier("unfinished-tag-at-end")
def unfinished_tag_at_end(region):
    """A start tag cut off by the end of the input is an element to us, with
    the attributes read so far; a browser drops it."""
    return (region.i2 == len(region.ours_all) and region.j1 == len(region.ref_all)
            and len(region.ours) == 1 and region.ours[0][0] == "S")


@classifier("style-end-tag-inside-css-string")
def style_end_tag_inside_css_string(region):
    """A "</style>" inside a quoted CSS string does not end our style element
    (quotes count in style contents); a browser ends it there. The contents
    are the same characters either way."""
    if open_element_before(region, {"style"}) is None or len(region.ours) != 1 or region.ours[0][0] != "T":
        return False
    joined = "".join(t[1] if t[0] == "T" else "</style>" for t in region.ref if t[0] in "TE")
    return lower_ascii(joined) == lower_ascii(region.ours[0][1]) and any(t[0] == "E" for t in region.ref)


@classifier("slash-ending-unquoted-value")
def slash_ending_unquoted_value(region):
    """"<a href=page/>": ours takes the "/" before ">" off an unquoted value
    and makes the element self-closing; a browser keeps it in the value."""
    if len(region.ours) != 1 or len(region.ref) != 1:
        return False
    a, b = region.ours[0], region.ref[0]
    if a[0] != "S" or b[0] != "S" or a[1] != b[1] or len(a[2]) != len(b[2]):
        return False
    changed = [(x, y) for x, y in zip(a[2], b[2]) if x != y]
    return len(changed) == 1 and changed[0][0][0] == changed[0][1][0] and changed[0][1][1] == changed[0][0][1] + "/"


# ---------------------------------------------------------------------------

def read_table(path):
    table = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            name, _, reason = line.partition("\t")
            table[name] = reason
    return table


def compare(ours, ref):
    """The differing regions of two normalised streams."""
    if ours == ref:
        return []
    key = lambda tokens: [json.dumps(t, ensure_ascii=False) for t in tokens]
    matcher = difflib.SequenceMatcher(None, key(ours), key(ref), autojunk=False)
    return [Region(ours, ref, i1, i2, j1, j2)
            for op, i1, i2, j1, j2 in matcher.get_opcodes() if op != "equal"]


def read_jsonl(path):
    result = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.strip():
                item = json.loads(line)
                result[item["page"]] = item["tokens"]
    return result


def main():
    pages_path, ours_path, table_path = sys.argv[1:4]
    node = sys.argv[4] if len(sys.argv) > 4 else "node"
    here = os.path.dirname(os.path.abspath(__file__))
    pages = [line.rstrip("\n") for line in open(pages_path, encoding="utf-8") if line.strip()]
    table = read_table(table_path)
    unknown = [name for name in table if name not in CLASSIFIERS]
    if unknown:
        print("fault table: no rule for " + ", ".join(unknown))
        return 1

    with tempfile.TemporaryFile(mode="w+", encoding="utf-8") as parse5_out:
        node_run = subprocess.Popen([node, os.path.join(here, "parse5_tokens.mjs"), pages_path],
                                    stdout=parse5_out)
        html5lib_pages = {}
        for page in pages:
            with open(page, encoding="utf-8", errors="replace") as f:
                html5lib_pages[page] = normalise_reference(html5lib_tokens(f.read()))
        if node_run.wait() != 0:
            print("fault parse5: the node helper failed")
            return 1
        parse5_out.seek(0)
        parse5_pages = {}
        for line in parse5_out:
            if line.strip():
                item = json.loads(line)
                parse5_pages[item["page"]] = normalise_reference(item["tokens"])

    ours_pages = read_jsonl(ours_path)
    counts = {name: 0 for name in table}
    faults = []
    tokens = 0
    disagreeing = 0
    for page in pages:
        if page not in ours_pages or page not in parse5_pages:
            faults.append("fault %s: no tokens" % page)
            continue
        a, b = html5lib_pages[page], parse5_pages[page]
        if a != b:
            disagreeing += 1
            continue
        ours = normalise_ours(ours_pages[page])
        tokens += len(ours)
        for region in compare(ours, a):
            name = run_classifiers(region, table)
            if name:
                counts[name] += 1
            else:
                faults.append("fault %s: %s" % (page, region.describe()))

    print("pages %d" % len(pages))
    print("references-disagree %d" % disagreeing)
    print("tokens %d" % tokens)
    for name in table:
        print("class %s %d" % (name, counts[name]))
    for line in faults[:40]:
        print(line)
    if len(faults) > 40:
        print("... %d more faults" % (len(faults) - 40))
    print("faults %d" % len(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
