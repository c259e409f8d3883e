#!/usr/bin/env python3
"""Writes the menu item, headline and file item fixtures of this folder.

The bytes are laid out here from the archive's item forms alone (tag byte,
big-endian payload; see docs/file-format.md), independently of the program's
own writer, so the tests can check the writer and the reader against them.
Run it from anywhere: python3 make_fixtures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "support"))
from archive_encoder import HEAD, item_bool as b, item_datetime, item_int as i, item_string as s  # noqa: E402


def t(year, month, day, hour, minute, second, ms):
    # month 1..12 here; the archive counts from 0
    return item_datetime(day, month - 1, year, hour, minute, second, ms)


# --- Menu items -------------------------------------------------------------
# A menu item: text, link, target, image, title, child count, children; then
# from 480 the event count and events; with a document from 580 relFlags and
# from 980 roles and accessMode.

def menu_item(item, version, with_document=True):
    out = s(item["text"]) + s(item["link"]) + s(item["target"]) + s(item["image"]) + s(item["title"])
    out += i(len(item["children"]))
    for child in item["children"]:
        out += menu_item(child, version, with_document)
    if version >= 480:
        out += i(0)  # no events in these fixtures
    if with_document:
        if version >= 580:
            out += i(item["rel"])
        if version >= 980:
            out += s(item["roles"]) + i(item["access"])
    return out


def item(text, link="", target="", image="", title="", rel=0, roles="", access=0, children=()):
    return dict(text=text, link=link, target=target, image=image, title=title, rel=rel, roles=roles,
                access=access, children=list(children))


# Two top-level items: a tree three levels deep with non-ASCII texts (one
# outside the Basic Multilingual Plane), and a protected item.
MENU = [
    item("Home", "smartlink://page00001", "_self", "home.png", "Start^Home page", rel=3, children=[
        item("Caf\u00e9 \u2615", "https://example.com/a|b", "_blank", "fa-coffee", "", rel=16, children=[
            item("Deep \U0001F600", "mailto:x@example.com", access=1),
        ]),
        item("----------"),
    ]),
    item("Members", "javascript:popupwnd('members.html','no','no','no','no','no','no','10','10','400','300')",
         rel=6, roles="admin| editor |o'neil", access=3),
]


def menu_stream(version, with_document=True):
    return HEAD + b"".join(menu_item(m, version, with_document) for m in MENU)


# --- Headlines --------------------------------------------------------------
# An 'i' count, then per headline: 'i' mark (100; readers ignore it), subject,
# description, link, enclosure, 't' date.

def headline(mark, subject, description, link, enclosure, date):
    return i(mark) + s(subject) + s(description) + s(link) + s(enclosure) + t(*date)


HEADLINES = HEAD + i(2) + \
    headline(100, "First", "Line one\r\nLine two\n\ttabbed", "smartlink://page00042", "/home/u/news/a.mp3",
             (2024, 2, 29, 13, 45, 7, 250)) + \
    headline(99, "Second \u00fc", "", "http://", "", (1999, 12, 31, 23, 59, 59, 0))


# --- File items -------------------------------------------------------------
# name, path, 'b' folder, 'i' child count, children (no document: path as is).

def file_item(name, path, folder, children=()):
    return s(name) + s(path) + b(folder) + i(len(children)) + b"".join(children)


F1 = file_item("one.txt", "/data/one.txt", False)
F2 = file_item("two.pdf", "/data/sub/two.pdf", False)
B = file_item("B", "", True, [F2])
A = file_item("A", "", True, [F1, B])
# A file entry that carries children (drag and drop can make one).
FC = file_item("c.css", "/data/c.css", False, [file_item("d.png", "/data/d.png", False)])
FILES = HEAD + i(2) + A + FC


FIXTURES = {
    "menu_v1310_tree.bin": menu_stream(1310),
    "menu_v980_tree.bin": menu_stream(980),
    "menu_v979_tree.bin": menu_stream(979),
    "menu_v579_tree.bin": menu_stream(579),
    "menu_v479_tree.bin": menu_stream(479),
    "menu_v1310_nodoc_tree.bin": menu_stream(1310, with_document=False),
    "headline_list.bin": HEADLINES,
    "fileitem_tree.bin": FILES,
}

if __name__ == "__main__":
    for name, data in FIXTURES.items():
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)
