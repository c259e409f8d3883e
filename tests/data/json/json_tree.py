#!/usr/bin/env python3
"""Independent oracle for the JSON reader tests.

  json_tree.py dump FILE...      parse each FILE with Python's json module and
                                 print the element tree the reader must build
  json_tree.py make DIR COUNT    write tricky.json, tricky_utf8.json and COUNT
                                 random documents (random_NNN.json) into DIR

The tree follows the reader's mapping: the root is "JSON"; an object member
becomes a child named after the key, except that an array-valued member gives
one child per item, each named after the key; items of an array that is not a
member value are named "unknown"; primitives keep their raw text (numbers as
written, true, false, null) and strings are decoded.

Output, per file: "== NAME" then one line per element in document order,
"  " * depth + name + "=" + value, with characters below 32, "\\" and lone
surrogates written as \\uXXXX (lone surrogates as \\ufffd, as the reader's
decoder gives U+FFFD for them).
"""

import json
import os
import random
import sys


class Raw(str):
    """A primitive's raw text."""


def esc(text):
    out = []
    for ch in text:
        o = ord(ch)
        if 0xD800 <= o <= 0xDFFF:
            out.append("\\ufffd")
        elif o < 32 or ch == "\\":
            out.append("\\u%04x" % o)
        else:
            out.append(ch)
    return "".join(out)


class Node:
    def __init__(self, name=""):
        self.name = name
        self.value = ""
        self.children = []


def fill(node, value):
    if isinstance(value, tuple):  # object: ("obj", pairs)
        for key, item in value[1]:
            if isinstance(item, list):
                for sub in item:
                    child = Node(key)
                    node.children.append(child)
                    fill_item(child, sub)
            else:
                child = Node(key)
                node.children.append(child)
                fill(child, item)
    elif isinstance(value, list):
        for sub in value:
            child = Node("unknown")
            node.children.append(child)
            fill_item(child, sub)
    elif isinstance(value, Raw):
        node.value = str(value)
    else:
        node.value = value


def fill_item(node, value):
    # An item that is itself an array: its items are "unknown".
    fill(node, value)


def load(path):
    with open(path, "rb") as f:
        data = f.read()
    text = data.decode("utf-8-sig")
    return json.loads(
        text,
        object_pairs_hook=lambda pairs: ("obj", pairs),
        parse_int=Raw,
        parse_float=Raw,
        parse_constant=Raw,
    )


def restore_constants(value):
    # json maps true/false/null to Python objects; the reader keeps the words.
    if value is True:
        return Raw("true")
    if value is False:
        return Raw("false")
    if value is None:
        return Raw("null")
    if isinstance(value, tuple):
        return ("obj", [(k, restore_constants(v)) for k, v in value[1]])
    if isinstance(value, list):
        return [restore_constants(v) for v in value]
    return value


def dump(path):
    root = Node("JSON")
    fill(root, restore_constants(load(path)))
    lines = ["== " + os.path.basename(path)]

    def walk(node, depth):
        for child in node.children:
            lines.append("  " * depth + esc(child.name) + "=" + esc(child.value))
            walk(child, depth + 1)

    if root.value:
        lines.append("=" + esc(root.value))
    walk(root, 0)
    return "\n".join(lines) + "\n"


def tricky():
    return {
        "plain": "Demo",
        "escapes": "quote \" backslash \\ slash / tab \t nl \n cr \r bs \b ff \f",
        "control": "\u0001\u001f",
        "latin": "caf\u00e9 na\u00efve",
        "cjk": "\u6f22\u5b57",
        "astral": "smile \U0001F600 and \U0001D11E",
        "url": "https://example.com/a?b=1&c=<2>",
        "comment-like": "// not a comment /* nor this */",
        "numbers": [0, -0.0, 1.5e-7, 1e300, -12345678901234567890, 3.14159],
        "words": [True, False, None],
        "empty-obj": {},
        "empty-arr": [],
        "grid": [[1, 2], [], [[3]], {"k": True}],
        "nested": {"a": {"b": {"c": [{"d": "deep"}]}}},
        "key with \u00e9 and \"quote\"": "v",
        "dup": 1,
        "items": [{"id": 1, "tags": ["x", "y"]}, {"id": 2, "tags": []}],
        "deep": json.loads("[" * 60 + "\"bottom\"" + "]" * 60),
    }


def random_value(rng, depth):
    kind = rng.randrange(10 if depth < 6 else 5)
    if kind == 0:
        return rng.randrange(-10**6, 10**6)
    if kind == 1:
        return rng.uniform(-1e6, 1e6)
    if kind == 2:
        return rng.choice([True, False, None])
    if kind in (3, 4):
        alphabet = "ab \"\\/\n\t\u00e9\u4e2d\U0001F600<&>{}[],:"
        return "".join(rng.choice(alphabet) for _ in range(rng.randrange(12)))
    if kind in (5, 6, 7):
        obj = {}
        for _ in range(rng.randrange(5)):
            obj["k" + str(rng.randrange(100)) + rng.choice(["", "\u00e9", "\"", "\\n"])] = random_value(rng, depth + 1)
        return obj
    return [random_value(rng, depth + 1) for _ in range(rng.randrange(5))]


def make(folder, count):
    value = tricky()
    with open(os.path.join(folder, "tricky.json"), "w", encoding="ascii") as f:
        text = json.dumps(value, ensure_ascii=True)
        # Escaped slashes are legal JSON that json.dumps never writes.
        text = text.replace("https://example.com", "https:\\/\\/example.com")
        f.write(text)
    with open(os.path.join(folder, "tricky_utf8.json"), "w", encoding="utf-8") as f:
        f.write(json.dumps(value, ensure_ascii=False, indent=2))
    rng = random.Random(20240611)
    for i in range(count):
        with open(os.path.join(folder, "random_%03d.json" % i), "w", encoding="utf-8") as f:
            f.write(json.dumps(random_value(rng, 0), ensure_ascii=rng.random() < 0.5,
                               indent=rng.choice([None, 1])))


def main(argv):
    if len(argv) >= 3 and argv[1] == "dump":
        sys.stdout.buffer.write("".join(dump(p) for p in argv[2:]).encode("utf-8"))
        return 0
    if len(argv) == 4 and argv[1] == "make":
        make(argv[2], int(argv[3]))
        return 0
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
