#!/usr/bin/env python3
"""Writes the archive fixtures from the byte layout alone, independently of
the C++ writer: v1_mixed.bin (every item kind, an object, the colour and
string-list records) and the seed inputs of the archive fuzz target.

Run from anywhere: python3 tests/data/archive/make_fixtures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, "tests", "support"))
from archive_encoder import (  # noqa: E402
    ENTER, HEAD as HEADER, LEAVE, colour_record, item_array, item_bool, item_datetime, item_double,
    item_int, item_intint, item_record, item_string, item_u8, item_u16, item_u32, item_u64,
    string_list_record, u8)


MIXED = b"".join([
    HEADER,
    item_bool(True),
    item_u8(0xAB),
    item_u16(0x1234),
    item_u32(0xDEADBEEF),
    item_u64(0x0123456789ABCDEF),
    item_int(-123456),
    item_intint(10, -20),
    item_double(1.0 / 3.0),
    item_double(-2.5e-310),
    item_string("Gr\u00fc\u00dfe, \U0001F600!"),
    item_string(""),
    item_array(["one", "", "zwei \u00e9"]),
    item_record(bytes(range(256))),
    item_datetime(15, 2, 2021, 13, 45, 30, 250),
    ENTER, item_int(7), item_string("inner"), LEAVE,
    colour_record((10, 20, 30)),
    string_list_record(["x", "y"]),
])

# Operation bytes of the fuzz target (fuzz/archive_fuzz.cpp): the input is one
# byte n, n operation bytes, then the stream.
OP = {"bool": 0, "u8": 1, "u16": 2, "u32": 3, "u64": 4, "int": 5, "intint": 6, "double": 7,
      "string": 8, "array": 9, "record": 10, "datetime": 11, "enter": 12, "leave": 13,
      "colour": 14, "strlist": 15}


def fuzz_input(ops, stream):
    codes = bytes(OP[o] for o in ops)
    return u8(len(codes)) + codes + stream


MIXED_OPS = ["bool", "u8", "u16", "u32", "u64", "int", "intint", "double", "double", "string",
             "string", "array", "record", "datetime", "enter", "int", "string", "leave", "colour",
             "strlist"]

OBJECTS = b"".join([
    HEADER,
    ENTER, item_int(1), ENTER, item_string("nested"), item_double(2.0), LEAVE, item_bool(False), LEAVE,
    item_string("after"),
])


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def main():
    write(os.path.join(HERE, "v1_mixed.bin"), MIXED)
    corpus = os.path.join(ROOT, "fuzz", "corpus", "archive")
    os.makedirs(corpus, exist_ok=True)
    write(os.path.join(corpus, "mixed"), fuzz_input(MIXED_OPS, MIXED))
    # Reads only the first field of the outer object, then leaves it.
    write(os.path.join(corpus, "objects"), fuzz_input(["enter", "int", "leave", "string"], OBJECTS))
    write(os.path.join(corpus, "header_only"), fuzz_input(["bool"], HEADER))
    write(os.path.join(corpus, "colour_list"),
          fuzz_input(["colour", "colour", "strlist"],
                     HEADER + colour_record(None) + colour_record((1, 2, 3)) + string_list_record(["a", "\u20ac"])))


if __name__ == "__main__":
    main()
