#!/usr/bin/env python3
"""Writes the archive fixtures from the byte layout alone, independently of
the C++ writer: v1_mixed.bin (every item kind, an object, the colour and
string-list records) and the seed inputs of the archive fuzz target.

Run from anywhere: python3 tests/data/archive/make_fixtures.py
"""
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))


def u8(v): return struct.pack(">B", v)
def u16(v): return struct.pack(">H", v)
def u32(v): return struct.pack(">I", v & 0xFFFFFFFF)
def u64(v): return struct.pack(">Q", v)


def units(text):
    data = text.encode("utf-16-be", "surrogatepass")
    return u32(len(data) // 2) + data


def extended(value):
    """80-bit extended form, big-endian: sign/exponent word, 64-bit significand."""
    if value == 0:
        return bytes(10)
    sign = 0x8000 if math.copysign(1.0, value) < 0 else 0
    if math.isinf(value) or math.isnan(value):
        return u16(sign | 0x7FFF) + bytes(8)
    f, e = math.frexp(abs(value))
    significand = int(f * 2**64)  # exact: f has at most 53 bits
    return u16(sign | (e + 16382)) + u64(significand)


HEADER = units("") + u32(1)


def item_bool(v): return b"b" + u8(1 if v else 0)
def item_u8(v): return b"c" + u8(v)
def item_u16(v): return b"w" + u16(v)
def item_u32(v): return b"l" + u32(v)
def item_u64(v): return b"q" + u64(v)
def item_int(v): return b"i" + u8(4) + u32(v)
def item_intint(a, b): return b"I" + u8(4) + u32(a) + u32(b)
def item_double(v): return b"d" + extended(v)
def item_string(t): return b"s" + units(t)
def item_array(lst): return b"a" + u32(len(lst)) + b"".join(units(t) for t in lst)
def item_record(data): return b"r" + u32(len(data)) + data


def item_datetime(day, month0, year, hour, minute, second, ms):
    return b"t" + u8(day) + u8(month0) + u16(year) + u8(hour) + u8(minute) + u8(second) + u16(ms)


def colour_record(rgb):
    if rgb is None:
        return item_bool(False) + item_u8(0) + item_u8(0) + item_u8(0)
    return item_bool(True) + item_u8(rgb[0]) + item_u8(rgb[1]) + item_u8(rgb[2])


def string_list_record(lst):
    return item_int(len(lst)) + b"".join(item_string(t) for t in lst)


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
    b"<", item_int(7), item_string("inner"), b">",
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
    b"<", item_int(1), b"<", item_string("nested"), item_double(2.0), b">", item_bool(False), b">",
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
