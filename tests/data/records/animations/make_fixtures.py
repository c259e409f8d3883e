#!/usr/bin/env python3
"""Writes the fixtures of the animation and key-frame records and of the
animations data file straight from the layouts in docs/file-format.md,
independently of the C++ writers. Run from this folder; the files are checked
in."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "support"))
from archive_encoder import HEAD, item_int as i, item_string as s  # noqa: E402

# A marker after each stream shows where the reader has to stop.
TAIL = i(0x5A5A)


def write(name, data):
    with open(name, "wb") as fh:
        fh.write(data)


# --- Archive records -------------------------------------------------------

def animation(name, direction=0, duration=1000, delay=0, timing=0, iterations=-1, fill=0, play=0):
    return s(name) + i(direction) + i(duration) + i(delay) + i(timing) + i(iterations) + i(fill) + i(play)


ANIMATIONS = [
    animation("fade"),
    animation("slide-in", 3, 2500, 250, 28, 3, 1, 1),
    animation("caf\u00e9 \U0001F600", 1, -1, -2147483648, 5, 0, 3, 0),
    animation("", 2, 2147483647, 0, 99, -7, -1, 5),
]


def transition(delay, duration, timing, trigger, prop, value):
    return i(delay) + i(duration) + i(timing) + i(trigger) + s(prop) + s(value)


TRANSITIONS = [
    transition(0, 500, 0, 6, "all", ""),
    transition(3, 100, 0, 9, "opacity", "0"),
]

write("animation_list.bin", HEAD + i(len(ANIMATIONS)) + b"".join(ANIMATIONS) + TAIL)
# An owner's two lists: transitions, then animations (format 290 and later).
write("object_lists.bin", HEAD + i(len(TRANSITIONS)) + b"".join(TRANSITIONS)
      + i(len(ANIMATIONS)) + b"".join(ANIMATIONS) + TAIL)


def keyframe(position, prop, value, reserved):
    return i(position) + s(prop) + s(value) + s(reserved)


write("keyframe_records.bin", HEAD
      + keyframe(0, "all", "", "")
      + keyframe(50, "transform", "45,1.0,1.0,0,0,10,5em", "kept")
      + keyframe(-3, "background-color", "#FF0000", "\u00e9|\U0001F600")
      + TAIL)

# --- The animations data file ----------------------------------------------


def start_tag(name, attrs):
    text = "<" + name
    if attrs:
        text += " " + "".join('%s="%s" ' % (k, v) for k, v in attrs)
    return text + ">"


def data_file(sets, root="animations"):
    out = '<?xml version="1.0" encoding="UTF-8"?>\r\n'
    if not sets:
        return out + start_tag(root, []) + "</" + root + ">\r\n"
    out += start_tag(root, []) + "\r\n"
    for name, alias, frames in sets:
        out += "\t" + start_tag("animation", [("name", name), ("alias", alias)])
        if frames:
            out += "\r\n"
            for pos, prop, value in frames:
                out += "\t\t" + start_tag("keyframe", [("position", pos), ("property", prop),
                                                       ("value", value)])
                out += "\t\t</keyframe>\r\n"
            out += "\t</animation>\r\n"
        else:
            out += "\t</animation>\r\n"
    out += "</" + root + ">\r\n"
    return out


SETS = [
    ("fade", "Fade", [("0", "opacity", "0"), ("100", "opacity", "1")]),
    ("spin-3d", "", [("0", "transform-3d", "0,0,0,1.0,1.0,1.0,0,0,0,"),
                     ("50", "transform-3d", "30,30,90,1.5,1.5,1.0,10,0,5em,500"),
                     ("50", "width", "120"),
                     ("100", "transform-3d", "360,0,0,1.0,1.0,1.0,0,0,0,")]),
    ("empty", "Nothing \u00e9\u4e2d\U0001F600", []),
    ("fade", "Second fade", [("100", "color", "#00FF00")]),
    ("escaped", "a &amp; b &lt;c&gt; &quot;q&quot;", [("-5", "font-family", "&quot;Open Sans&quot;, serif")]),
]

write("animations.dat", data_file(SETS).encode("utf-8"))
write("empty.dat", data_file([]).encode("utf-8"))
