#!/usr/bin/env python3
"""Independent reference for the image buffer and filter tests.

Writes and reads PNG files from their bytes alone (zlib + struct, no imaging
library) and computes the expected pixels of the buffer operations with plain
integer arithmetic, so the C++ results can be compared pixel by pixel.

Raw pictures exchanged with the tests: a text line "LOOMRGBA <w> <h> <A|N>\n"
(A: the picture has an alpha plane, N: it has none and every alpha byte is
255) followed by w * h * 4 bytes R, G, B, A in rows from the top.
"""

import math
import struct
import sys
import zlib


# ---- raw pictures ----

class Pic:
    def __init__(self, w, h, has_alpha, px=None):
        self.w, self.h, self.has_alpha = w, h, has_alpha
        self.px = px if px is not None else [[0, 0, 0, 255] for _ in range(w * h)]

    def at(self, x, y):
        return self.px[y * self.w + x]


def read_raw(path):
    with open(path, 'rb') as f:
        data = f.read()
    nl = data.index(b'\n')
    magic, w, h, a = data[:nl].decode().split()
    assert magic == 'LOOMRGBA'
    w, h = int(w), int(h)
    body = data[nl + 1:]
    assert len(body) == w * h * 4, 'raw size'
    px = [list(body[i * 4:i * 4 + 4]) for i in range(w * h)]
    return Pic(w, h, a == 'A', px)


def write_raw(pic, path):
    body = bytearray()
    for p in pic.px:
        body += bytes(p if pic.has_alpha else p[:3] + [255])
    with open(path, 'wb') as f:
        f.write(('LOOMRGBA %d %d %s\n' % (pic.w, pic.h, 'A' if pic.has_alpha else 'N')).encode())
        f.write(bytes(body))


# ---- PNG ----

def png_chunk(kind, payload):
    return struct.pack('>I', len(payload)) + kind + payload + struct.pack('>I', zlib.crc32(kind + payload))


def write_png(pic, path):
    channels = 4 if pic.has_alpha else 3
    raw = bytearray()
    for y in range(pic.h):
        row = bytearray()
        for x in range(pic.w):
            row += bytes(pic.at(x, y)[:channels])
        # Rows alternate between filter 0 (none) and filter 1 (sub) so the
        # reader under test decodes both.
        if y % 2:
            sub = bytearray(row)
            for i in range(channels, len(row)):
                sub[i] = (row[i] - row[i - channels]) & 255
            raw += b'\x01' + sub
        else:
            raw += b'\x00' + row
    header = struct.pack('>IIBBBBB', pic.w, pic.h, 8, 6 if pic.has_alpha else 2, 0, 0, 0)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + png_chunk(b'IHDR', header) +
                png_chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + png_chunk(b'IEND', b''))


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(path):
    with open(path, 'rb') as f:
        data = f.read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
    pos, idat, palette, trns = 8, b'', None, None
    while pos < len(data):
        n, = struct.unpack('>I', data[pos:pos + 4])
        kind, payload = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + n]
        crc, = struct.unpack('>I', data[pos + 8 + n:pos + 12 + n])
        assert crc == zlib.crc32(kind + payload), 'bad CRC'
        if kind == b'IHDR':
            w, h, depth, ctype, _, _, interlace = struct.unpack('>IIBBBBB', payload)
            assert depth == 8 and interlace == 0, 'unsupported PNG'
        elif kind == b'PLTE':
            palette = payload
        elif kind == b'tRNS':
            trns = payload
        elif kind == b'IDAT':
            idat += payload
        pos += 12 + n
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[ctype]
    raw = zlib.decompress(idat)
    stride = w * channels
    prev = bytearray(stride)
    rows = []
    i = 0
    for _ in range(h):
        ftype = raw[i]
        line = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for k in range(stride):
            a = line[k - channels] if k >= channels else 0
            b = prev[k]
            c = prev[k - channels] if k >= channels else 0
            if ftype == 1:
                line[k] = (line[k] + a) & 255
            elif ftype == 2:
                line[k] = (line[k] + b) & 255
            elif ftype == 3:
                line[k] = (line[k] + ((a + b) >> 1)) & 255
            elif ftype == 4:
                line[k] = (line[k] + paeth(a, b, c)) & 255
        rows.append(line)
        prev = line
    px = []
    for line in rows:
        for x in range(w):
            s = line[x * channels:(x + 1) * channels]
            if ctype == 0:
                px.append([s[0], s[0], s[0], 255])
            elif ctype == 2:
                px.append([s[0], s[1], s[2], 255])
            elif ctype == 3:
                p = palette[s[0] * 3:s[0] * 3 + 3]
                alpha = trns[s[0]] if trns is not None and s[0] < len(trns) else 255
                px.append([p[0], p[1], p[2], alpha])
            elif ctype == 4:
                px.append([s[0], s[0], s[0], s[1]])
            else:
                px.append(list(s))
    return Pic(w, h, ctype in (4, 6) or trns is not None, px)


# ---- test pictures ----

def lcg(seed):
    state = seed & 0xFFFFFFFF
    while True:
        state = (state * 1103515245 + 12345) & 0xFFFFFFFF
        yield (state >> 16) & 255


def generate(kind, w, h, with_alpha, seed=1):
    pic = Pic(w, h, with_alpha)
    rnd = lcg(seed)
    for y in range(h):
        for x in range(w):
            if kind == 'grad':
                p = [(x * 255) // max(1, w - 1), (y * 255) // max(1, h - 1), (x * 7 + y * 13) & 255,
                     (x * 31 + y * 17) & 255]
            elif kind == 'quads':
                left, top = x < w // 2, y < h // 2
                p = {(True, True): [255, 0, 0], (False, True): [0, 255, 0], (True, False): [0, 0, 255],
                     (False, False): [255, 255, 0]}[(left, top)] + [255]
            elif kind == 'noise':
                p = [next(rnd), next(rnd), next(rnd), next(rnd)]
            else:
                raise SystemExit('unknown pattern ' + kind)
            if not with_alpha:
                p[3] = 255
            pic.px[y * w + x] = p
    return pic


# ---- operations ----

def expand(pic, left, top, right, bottom, c):
    w, h = left + pic.w + right, top + pic.h + bottom
    out = Pic(w, h, True)
    for y in range(h):
        for x in range(w):
            inside = left <= x < left + pic.w and top <= y < top + pic.h
            if inside:
                s = pic.at(x - left, y - top)
                alpha = s[3] if pic.has_alpha else (255 if c[3] == 0 else c[3])
                out.px[y * w + x] = s[:3] + [alpha]
            else:
                out.px[y * w + x] = list(c)
    return out


def crop(pic, left, top, right, bottom, mask):
    w, h = right - left, bottom - top
    out = Pic(w, h, pic.has_alpha)
    for y in range(h):
        for x in range(w):
            sx, sy = x + left, y + top
            if 0 <= sx < pic.w and 0 <= sy < pic.h:
                out.px[y * w + x] = list(pic.at(sx, sy))
            else:
                # Outside the old picture: the mask colour, with the alpha the
                # tests do not look at set to 0.
                out.px[y * w + x] = list(mask) + [0]
    return out


def resize(pic, w, h):
    """Normal-quality scaling of the toolkit: whole-factor shrinks average
    each block (colours of pixels with alpha 0 count as black, alpha is the
    plain mean, both truncated); every other size picks the nearest pixel
    with a 16.16 fixed-point step."""
    out = Pic(w, h, pic.has_alpha)
    if pic.w % w == 0 and pic.h % h == 0 and pic.w >= w and pic.h >= h:
        fx, fy = pic.w // w, pic.h // h
        for y in range(h):
            for x in range(w):
                block = [pic.at(x * fx + i, y * fy + j) for j in range(fy) for i in range(fx)]
                alphas = [p[3] if pic.has_alpha else 255 for p in block]
                sums = [sum(p[k] for p, a in zip(block, alphas) if a > 0) for k in range(3)]
                n = len(block)
                out.px[y * w + x] = [v // n for v in sums] + [sum(alphas) // n]
        return out
    dx, dy = (pic.w << 16) // w, (pic.h << 16) // h
    for y in range(h):
        for x in range(w):
            out.px[y * w + x] = list(pic.at((x * dx) >> 16, (y * dy) >> 16))
    return out


def draw(dst, src, mode, ox, oy, flag):
    out = Pic(dst.w, dst.h, dst.has_alpha, [list(p) for p in dst.px])
    with_alpha = src.has_alpha and (flag & 1) == 1
    if with_alpha and not out.has_alpha:
        out.has_alpha = True  # every pixel opaque: the raw already holds 255
    for j in range(src.h):
        for i in range(src.w):
            tx, ty = ox + i, oy + j
            if not (0 <= tx < dst.w and 0 <= ty < dst.h):
                continue
            s = src.at(i, j)
            a = s[3] if src.has_alpha else 255
            d = out.px[ty * dst.w + tx]
            if mode == 6:
                d[0:3] = s[0:3]
                if with_alpha:
                    d[3] = a
            elif mode == 8:
                if a == 0:
                    continue
                if a > 249:
                    d[0:3] = s[0:3]
                    if with_alpha:
                        d[3] = a
                    continue
                b = d[3] if out.has_alpha else 255
                for k in range(3):
                    d[k] = (s[k] * a + d[k] * b) // (a + b)
                if with_alpha:
                    d[3] = b + (255 - b) * a // 255
    return out


def dominant(pic, n):
    counts = {}
    for p in pic.px:
        if pic.has_alpha and p[3] < 128:
            continue
        key = (p[0] // 16) * 256 + (p[1] // 16) * 16 + p[2] // 16
        counts[key] = counts.get(key, 0) + 1
    order = sorted(counts, key=lambda k: (-counts[k], k))
    colours = [((k >> 8 & 15) * 17, (k >> 4 & 15) * 17, (k & 15) * 17) for k in order[:n]]
    while len(colours) < n:
        colours.append(colours[0] if colours else (255, 255, 255))
    return colours


def round_half_away(v):
    f = math.floor(abs(v))
    r = f + 1 if abs(v) - f >= 0.5 else f
    return r if v >= 0 else -r


def box3(pic, in_place):
    """Mean of the 3 x 3 neighbourhood, written at interior pixels only."""
    src = [list(p) for p in pic.px]
    dst = src if in_place else [list(p) for p in pic.px]
    w, h = pic.w, pic.h
    for y in range(h):
        for x in range(w):
            if 0 < x < w - 1 and 0 < y < h - 1:
                for k in range(3):
                    total = sum(src[(y + dy) * w + x + dx][k] for dy in (-1, 0, 1) for dx in (-1, 0, 1))
                    dst[y * w + x][k] = total // 9
    alpha = [p[3] if pic.has_alpha else 255 for p in pic.px]
    px = [dst[i][:3] + [alpha[i]] for i in range(w * h)]
    return Pic(w, h, True, px)


# ---- HSL ----

def f32(v):
    return struct.unpack('f', struct.pack('f', v))[0]


def rgb_to_hsl(r, g, b):
    mx, mn = max(r, g, b), min(r, g, b)
    l = (mx + mn + 1) >> 1
    if mx == mn:
        return 170, 0, l
    d = mx - mn
    s_den = 510 - mx - mn if l >= 128 else mx + mn
    s = (d * 255 + s_den // 2) // s_den
    half = d // 2
    rd, gd, bd = (((mx - c) * 42 + half) // d for c in (r, g, b))
    if r == mx:
        h = bd - gd
    elif g == mx:
        h = 85 + rd - bd
    else:
        h = 170 + gd - rd
    return h % 256, s & 255, l & 255


def hue_to_rgb(m1, m2, hue):
    if hue > 360:
        hue = f32(hue - 360)
    elif hue < 0:
        hue = f32(hue + 360)
    if hue < 60:
        return f32(m1 + f32(f32(f32(m2 - m1) * hue) / 60))
    if hue < 180:
        return m2
    if hue < 240:
        return f32(m1 + f32(f32(f32(m2 - m1) * f32(240 - hue)) / 60))
    return m1


def hsl_to_rgb(h, s_byte, l_byte):
    s = f32(s_byte / 255)
    l = f32(l_byte / 255)
    m2 = f32(l * f32(1 + s)) if l <= 0.5 else f32(f32(l + s) - f32(l * s))
    if s == 0:
        v = int(f32(l * 255))
        return v, v, v
    m1 = f32(f32(2 * l) - m2)
    hh = f32((h * 360) / 255)
    return tuple(int(f32(255 * hue_to_rgb(m1, m2, f32(hh + off)))) & 255 for off in (120, 0, -120))


def grid():
    return sorted(set(list(range(0, 256, 5)) + [1, 2, 127, 128, 129, 254]))


# ---- command line ----

def main(argv):
    cmd = argv[1]
    if cmd == 'gen':  # gen KIND W H OUT.png alpha|opaque [seed]
        seed = int(argv[7]) if len(argv) > 7 else 1
        write_png(generate(argv[2], int(argv[3]), int(argv[4]), argv[6] == 'alpha', seed), argv[5])
    elif cmd == 'png2raw':  # png2raw IN.png OUT.raw
        write_raw(read_png(argv[2]), argv[3])
    elif cmd == 'raw2png':  # raw2png IN.raw OUT.png
        write_png(read_raw(argv[2]), argv[3])
    elif cmd == 'expand':  # expand IN L T R B r g b a OUT
        n = [int(v) for v in argv[3:11]]
        write_raw(expand(read_raw(argv[2]), *n[:4], n[4:8]), argv[11])
    elif cmd == 'crop':  # crop IN L T R B mr mg mb OUT
        n = [int(v) for v in argv[3:10]]
        write_raw(crop(read_raw(argv[2]), *n[:4], n[4:7]), argv[10])
    elif cmd == 'resize':  # resize IN W H OUT
        write_raw(resize(read_raw(argv[2]), int(argv[3]), int(argv[4])), argv[5])
    elif cmd == 'draw':  # draw DST SRC mode x y flag OUT
        n = [int(v) for v in argv[4:8]]
        write_raw(draw(read_raw(argv[2]), read_raw(argv[3]), *n), argv[8])
    elif cmd == 'dominant':  # dominant IN N -> one "r g b" line per colour
        for c in dominant(read_raw(argv[2]), int(argv[3])):
            print('%d %d %d' % c)
    elif cmd == 'alphabuf':  # alphabuf IN factor -> one value per line
        pic, factor = read_raw(argv[2]), float(argv[3])
        for p in pic.px:
            print(round_half_away(p[3] * 256.0 * factor))
    elif cmd == 'box3':  # box3 IN inplace|copy OUT
        write_raw(box3(read_raw(argv[2]), argv[3] == 'inplace'), argv[4])
    elif cmd == 'hsltable':  # hsltable OUT: r g b -> h s l, 6 bytes a record
        with open(argv[2], 'wb') as f:
            for r in grid():
                for g in grid():
                    for b in grid():
                        f.write(bytes((r, g, b) + rgb_to_hsl(r, g, b)))
    elif cmd == 'rgbtable':  # rgbtable OUT: h s l -> r g b, 6 bytes a record
        with open(argv[2], 'wb') as f:
            for h in grid():
                for s in grid():
                    for l in grid():
                        f.write(bytes((h, s, l) + hsl_to_rgb(h, s, l)))
    else:
        raise SystemExit('unknown command ' + cmd)


if __name__ == '__main__':
    main(sys.argv)
