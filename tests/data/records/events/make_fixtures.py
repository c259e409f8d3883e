#!/usr/bin/env python3
"""Writes the archive fixtures of the event, transition and pop-up window
records straight from the byte layout in docs/file-format.md, independently of
the C++ writer. Run from this folder; the files are checked in."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "support"))
from archive_encoder import HEAD, item_bool as b, item_int as i, item_string as s  # noqa: E402

# Events: every field, in declaration order.
FIELDS = ["event", "action", "x", "y", "target", "value", "code", "easing", "effect", "length",
          "left", "top", "width", "height", "opacity", "duration", "reserved", "angle"]
DEFAULT = dict(event="", action=0, x=0, y=0, target="", value="", code="", easing=0, effect=0,
               length=500, left="", top="", width="", height="", opacity="", duration=500,
               reserved=0, angle="")


def event(version, **f):
    e = dict(DEFAULT, **f)
    out = (s(e["event"]) + i(e["action"]) + i(e["x"]) + i(e["y"]) + s(e["target"]) + s(e["value"])
           + s(e["code"]) + s(e["left"]) + s(e["top"]) + s(e["width"]) + s(e["height"])
           + s(e["opacity"]) + i(e["duration"]) + i(e["reserved"]) + i(e["effect"]) + i(e["length"]))
    if version >= 105:
        out += i(e["easing"])
    if version >= 290:
        out += s(e["angle"])
    return out


EVENTS = [
    dict(event="onclick", action=13, target="(self)", left="10", top="20px", width="50%",
         height="", opacity="75", duration=1200, reserved=-7, easing=32, effect=20, length=0,
         angle="45"),
    dict(event="onmouseenter", action=4, target="Box1",
         code="$('#$ID$').css('color', 'red'); // caf\u00e9 \U0001F600"),
    dict(event="ondocumentready", action=27, x=1, y=6, reserved=2147483647,
         code="p-1|2|smartlink://page00012|https://example.com/cancel|SAVE|9.95|A \u00e9 thing|img.png|Mug|1|EUR|1|1.00|0.50|0.25|2|300",
         easing=-1, effect=21, length=-2147483648),
]

# A marker after each list shows where the reader has to stop.
TAIL = i(0x5A5A)


def event_list(version, events):
    return i(len(events)) + b"".join(event(version, **e) for e in events)


def write(name, data):
    with open(name, "wb") as fh:
        fh.write(HEAD + data)


write("event_v1310_list.bin", event_list(1310, EVENTS) + TAIL)
write("event_v289_list.bin", event_list(289, EVENTS) + TAIL)
write("event_v104_list.bin", event_list(104, EVENTS) + TAIL)
# What the program writes after reading the two older files: the newest
# layout, with the fields the old files lack at their defaults.
write("event_v289_list_rewritten.bin",
      event_list(1310, [dict(e, angle="") for e in EVENTS]) + TAIL)
write("event_v104_list_rewritten.bin",
      event_list(1310, [dict(e, angle="", easing=0) for e in EVENTS]) + TAIL)


def transition(delay, duration, timing, trigger, prop, value):
    return i(delay) + i(duration) + i(timing) + i(trigger) + s(prop) + s(value)


TRANSITIONS = [
    (0, 500, 0, 6, "all", ""),
    (250, 1000, 28, 0, "transform", "45,1.0,1.5,0,0,10px,0"),
    (3, 100, 4, 9, "opacity", "0.5"),
    (-1, 0, 29, -1, "", "red, blue \u00fc"),
]
write("transition_list.bin",
      i(len(TRANSITIONS)) + b"".join(transition(*t) for t in TRANSITIONS) + TAIL)

# Pop-up window settings, only the menu bar flag set.
write("popup_menubar.bin",
      s("-1") + s("50%") + s("abc") + s("") + b(False) + b(False) + b(True) + b(False) + b(False)
      + b(False) + TAIL)
