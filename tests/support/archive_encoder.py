"""Byte encoder (and a small reader) of the program's binary archive, for the
scripts that write test fixtures and for the test-time helpers.

Written from the layout in docs/file-format.md ("Binary archive") and kept
apart from the program's own writer, so a slip on either side shows up as a
byte difference. Everything is big-endian.

A stream is an untagged header string, an untagged uint32 version, then tagged
items. The program always writes the empty header and version 1, so `HEAD` is
what every fixture starts with.

Two ways to build bytes:

  * item functions that return the bytes of one item:
        HEAD + item_int(3) + item_string("x") + ENTER + ... + LEAVE
  * the `Archive` builder, whose methods append one item each and return the
    builder, so calls may chain:
        a = Archive(); a.int(3).str("x"); data = a.bytes()

Scripts import it after putting this folder on sys.path:

    sys.dont_write_bytecode = True
    sys.path.insert(0, os.path.join(HERE, "..", "..", "support"))
    import archive_encoder as ae
"""
import math
import struct

# ---- Untagged payloads ----------------------------------------------------------


def u8(v):
    return struct.pack(">B", v)


def u16(v):
    return struct.pack(">H", v)


def u32(v):
    """A 32-bit value; negative numbers are taken as their two's complement."""
    if not -(1 << 31) <= v < (1 << 32):
        raise ValueError("%d does not fit 32 bits" % v)
    return struct.pack(">I", v & 0xFFFFFFFF)


def u64(v):
    if not -(1 << 63) <= v < (1 << 64):
        raise ValueError("%d does not fit 64 bits" % v)
    return struct.pack(">Q", v & 0xFFFFFFFFFFFFFFFF)


def units(text):
    """A string without its tag: uint32 count of UTF-16 units, then the units.
    Characters above U+FFFF take two units (a surrogate pair); a lone surrogate
    in `text` is written as that one unit."""
    data = text.encode("utf-16-be", "surrogatepass")
    return u32(len(data) // 2) + data


def extended(value):
    """80-bit extended precision: sign/exponent word (bias 16383), then the
    64-bit significand with its explicit integer bit. Zero of either sign is
    ten zero bytes; NaN is written as an infinity of its sign."""
    if value == 0:
        return bytes(10)
    sign = 0x8000 if math.copysign(1.0, value) < 0 else 0
    if math.isinf(value) or math.isnan(value):
        return u16(sign | 0x7FFF) + bytes(8)
    f, e = math.frexp(abs(value))  # value = f * 2**e, 0.5 <= f < 1
    significand = int(f * 2**64)  # exact: f has at most 53 bits
    return u16(sign | (e + 16382)) + u64(significand)


def header(text="", version=1):
    """The stream head: header string and version, both untagged."""
    return units(text) + u32(version)


HEAD = header()  # 00 00 00 00 00 00 00 01

# ---- Tagged items ---------------------------------------------------------------

ENTER = b"<"  # start of an object
LEAVE = b">"  # end of an object


def item_bool(v):
    return b"b" + u8(1 if v else 0)


def item_u8(v):
    return b"c" + u8(v)


def item_u16(v):
    return b"w" + u16(v)


def item_u32(v):
    return b"l" + u32(v)


def item_u64(v):
    return b"q" + u64(v)


def item_int(v):
    """The `i` item as writers give it: size byte 4, then the int32."""
    return b"i" + u8(4) + u32(v)


def item_intint(a, b):
    """The `I` item: size byte 4, then two int32 values (x, y or width, height)."""
    return b"I" + u8(4) + u32(a) + u32(b)


def item_double(v):
    return b"d" + extended(v)


def item_string(text):
    return b"s" + units(text)


def item_array(strings):
    """The `a` item: uint32 count, then each string untagged."""
    return b"a" + u32(len(strings)) + b"".join(units(t) for t in strings)


def item_record(data):
    """The `r` item: uint32 byte length, then the bytes."""
    return b"r" + u32(len(data)) + bytes(data)


def item_datetime(day, month0, year, hour, minute, second, ms):
    """The `t` item; `month0` counts from 0 (January), the year keeps its low
    16 bits. All zeros is the invalid date."""
    return (b"t" + u8(day) + u8(month0) + u16(year & 0xFFFF) + u8(hour) + u8(minute) + u8(second)
            + u16(ms))


# ---- Records made of items ------------------------------------------------------


def colour_record(c):
    """`b` valid, then `c` red, green, blue. `c` is None (not set, written as
    false and three zeros) or a sequence (r, g, b[, a]); alpha is not stored."""
    if c is None:
        return item_bool(False) + item_u8(0) + item_u8(0) + item_u8(0)
    return item_bool(True) + b"".join(item_u8(v) for v in c[:3])


def string_list_record(strings):
    """`i` count, then one `s` item per string."""
    return item_int(len(strings)) + b"".join(item_string(t) for t in strings)


# ---- The builder ----------------------------------------------------------------


class Archive:
    """Appends items to a byte buffer, starting with `head` (HEAD by default;
    pass b"" for a bare run of items)."""

    def __init__(self, head=HEAD):
        self.data = bytearray(head)

    def raw(self, data):
        self.data += data
        return self

    def bool(self, v):
        return self.raw(item_bool(v))

    def u8(self, v):
        return self.raw(item_u8(v))

    def u16(self, v):
        return self.raw(item_u16(v))

    def u32(self, v):
        return self.raw(item_u32(v))

    def u64(self, v):
        return self.raw(item_u64(v))

    def int(self, v):
        return self.raw(item_int(v))

    def intint(self, a, b):
        return self.raw(item_intint(a, b))

    def double(self, v):
        return self.raw(item_double(v))

    def str(self, text):
        return self.raw(item_string(text))

    def array(self, strings):
        return self.raw(item_array(strings))

    def record(self, data):
        return self.raw(item_record(data))

    def datetime(self, day, month0, year, hour, minute, second, ms):
        return self.raw(item_datetime(day, month0, year, hour, minute, second, ms))

    def enter(self):
        return self.raw(ENTER)

    def leave(self):
        return self.raw(LEAVE)

    def colour(self, c):
        return self.raw(colour_record(c))

    def strlist(self, strings):
        return self.raw(string_list_record(strings))

    def bytes(self):
        return bytes(self.data)

    def __len__(self):
        return len(self.data)


# ---- Reading --------------------------------------------------------------------


class Reader:
    """Reads items back from `data`, starting at `pos`. Every failure raises
    ValueError: a cut payload, an unexpected tag, an `i` item whose size is not
    4 (the size writers give), a string that is not well-formed UTF-16."""

    def __init__(self, data, pos=0):
        self.d = data
        self.p = pos

    def at_end(self):
        return self.p >= len(self.d)

    def take(self, n):
        if self.p + n > len(self.d):
            raise ValueError("cut at %d" % self.p)
        b = self.d[self.p:self.p + n]
        self.p += n
        return b

    def tag(self, want):
        t = self.take(1).decode("latin-1")
        if t != want:
            raise ValueError("expected %r, found %r at %d" % (want, t, self.p - 1))

    def head(self):
        """The stream head; returns (header text, version)."""
        return self.units(), struct.unpack(">I", self.take(4))[0]

    def units(self):
        n = struct.unpack(">I", self.take(4))[0]
        return self.take(2 * n).decode("utf-16-be")  # a lone surrogate raises

    def bool(self):
        self.tag("b")
        return self.take(1)[0] != 0

    def u8(self):
        self.tag("c")
        return self.take(1)[0]

    def int(self):
        self.tag("i")
        size = self.take(1)[0]
        if size != 4:
            raise ValueError("int size %d" % size)
        return struct.unpack(">i", self.take(4))[0]

    def str(self):
        self.tag("s")
        return self.units()

    def colour(self):
        """(r, g, b), or None for a colour that is not set."""
        ok = self.bool()
        rgb = (self.u8(), self.u8(), self.u8())
        return rgb if ok else None

    def strlist(self):
        n = self.int()
        return [self.str() for _ in range(n)]

    def skip_item(self):
        """Skips one tagged item of any kind; returns +1 after `<`, -1 after
        `>`, 0 otherwise."""
        t = self.take(1).decode("latin-1")
        if t in "bc":
            self.take(1)
        elif t == "w":
            self.take(2)
        elif t == "l":
            self.take(4)
        elif t == "q":
            self.take(8)
        elif t == "i":
            self.take(self.take(1)[0])
        elif t == "I":
            self.take(2 * self.take(1)[0])
        elif t == "d":
            self.take(10)
        elif t == "s":
            self.take(2 * struct.unpack(">I", self.take(4))[0])
        elif t == "a":
            for _ in range(struct.unpack(">I", self.take(4))[0]):
                self.take(2 * struct.unpack(">I", self.take(4))[0])
        elif t == "r":
            self.take(struct.unpack(">I", self.take(4))[0])
        elif t == "t":
            self.take(9)
        elif t == "<":
            return 1
        elif t == ">":
            return -1
        else:
            raise ValueError("unknown tag %r at %d" % (t, self.p - 1))
        return 0

    def skip_object(self):
        """Skips `<`, everything inside (nested objects too) and its `>`."""
        self.tag("<")
        level = 1
        while level:
            level += self.skip_item()
