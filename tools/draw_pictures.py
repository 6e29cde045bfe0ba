#!/usr/bin/env python3
"""Draws Orvalin's pictures and icons into resources/.

The artwork lives as code so it can be regenerated or retouched without an
image editor, and only the standard library is used so any build machine
can rerun it.  Usage:  python3 tools/draw_pictures.py [output-dir]
"""

import math
import os
import random
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, 'resources')


# --------------------------------------------------------------------------
# Pixel font.  Glyphs are trimmed to their inked columns when drawn, which
# gives proportional spacing and lets long lines fit narrow pictures.
# --------------------------------------------------------------------------

FONT = {
    'A': ['.###.', '#...#', '#...#', '#####', '#...#', '#...#', '#...#'],
    'B': ['####.', '#...#', '#...#', '####.', '#...#', '#...#', '####.'],
    'C': ['.###.', '#...#', '#....', '#....', '#....', '#...#', '.###.'],
    'D': ['####.', '#...#', '#...#', '#...#', '#...#', '#...#', '####.'],
    'E': ['#####', '#....', '#....', '####.', '#....', '#....', '#####'],
    'F': ['#####', '#....', '#....', '####.', '#....', '#....', '#....'],
    'G': ['.###.', '#...#', '#....', '#.###', '#...#', '#...#', '.####'],
    'H': ['#...#', '#...#', '#...#', '#####', '#...#', '#...#', '#...#'],
    'I': ['###', '.#.', '.#.', '.#.', '.#.', '.#.', '###'],
    'J': ['..###', '...#.', '...#.', '...#.', '...#.', '#..#.', '.##..'],
    'K': ['#...#', '#..#.', '#.#..', '##...', '#.#..', '#..#.', '#...#'],
    'L': ['#....', '#....', '#....', '#....', '#....', '#....', '#####'],
    'M': ['#...#', '##.##', '#.#.#', '#.#.#', '#...#', '#...#', '#...#'],
    'N': ['#...#', '#...#', '##..#', '#.#.#', '#..##', '#...#', '#...#'],
    'O': ['.###.', '#...#', '#...#', '#...#', '#...#', '#...#', '.###.'],
    'P': ['####.', '#...#', '#...#', '####.', '#....', '#....', '#....'],
    'Q': ['.###.', '#...#', '#...#', '#...#', '#.#.#', '#..#.', '.##.#'],
    'R': ['####.', '#...#', '#...#', '####.', '#.#..', '#..#.', '#...#'],
    'S': ['.####', '#....', '#....', '.###.', '....#', '....#', '####.'],
    'T': ['#####', '..#..', '..#..', '..#..', '..#..', '..#..', '..#..'],
    'U': ['#...#', '#...#', '#...#', '#...#', '#...#', '#...#', '.###.'],
    'V': ['#...#', '#...#', '#...#', '#...#', '#...#', '.#.#.', '..#..'],
    'W': ['#...#', '#...#', '#...#', '#.#.#', '#.#.#', '##.##', '#...#'],
    'X': ['#...#', '#...#', '.#.#.', '..#..', '.#.#.', '#...#', '#...#'],
    'Y': ['#...#', '#...#', '.#.#.', '..#..', '..#..', '..#..', '..#..'],
    'Z': ['#####', '....#', '...#.', '..#..', '.#...', '#....', '#####'],
    '0': ['.###.', '#...#', '#..##', '#.#.#', '##..#', '#...#', '.###.'],
    '1': ['..#..', '.##..', '..#..', '..#..', '..#..', '..#..', '.###.'],
    '2': ['.###.', '#...#', '....#', '...#.', '..#..', '.#...', '#####'],
    '3': ['#####', '...#.', '..#..', '...#.', '....#', '#...#', '.###.'],
    '4': ['...#.', '..##.', '.#.#.', '#..#.', '#####', '...#.', '...#.'],
    '5': ['#####', '#....', '####.', '....#', '....#', '#...#', '.###.'],
    '6': ['..##.', '.#...', '#....', '####.', '#...#', '#...#', '.###.'],
    '7': ['#####', '....#', '...#.', '..#..', '.#...', '.#...', '.#...'],
    '8': ['.###.', '#...#', '#...#', '.###.', '#...#', '#...#', '.###.'],
    '9': ['.###.', '#...#', '#...#', '.####', '....#', '...#.', '.##..'],
    '.': ['.', '.', '.', '.', '.', '.', '#'],
    ':': ['.', '.', '#', '.', '.', '#', '.'],
    '!': ['#', '#', '#', '#', '#', '.', '#'],
    '-': ['...', '...', '...', '###', '...', '...', '...'],
    '_': ['.....', '.....', '.....', '.....', '.....', '.....', '#####'],
    '>': ['#...', '.#..', '..#.', '...#', '..#.', '.#..', '#...'],
    '/': ['....#', '....#', '...#.', '..#..', '.#...', '#....', '#....'],
    '\\': ['#....', '#....', '.#...', '..#..', '...#.', '....#', '....#'],
}
SPACE_WIDTH = 3
FONT_HEIGHT = 7


def glyph_columns(ch):
    """Returns (first, last+1) of the inked columns; blanks keep full width."""
    rows = FONT[ch]
    used = [x for x in range(len(rows[0])) if any(r[x] == '#' for r in rows)]
    if not used:
        return 0, len(rows[0])
    return used[0], used[-1] + 1


def text_width(s, scale, gap=1):
    width = 0
    for i, ch in enumerate(s):
        if ch == ' ':
            width += SPACE_WIDTH * scale
        else:
            a, b = glyph_columns(ch)
            width += (b - a) * scale
        if i < len(s) - 1:
            width += gap
    return width


# --------------------------------------------------------------------------
# Canvas: premultiplied RGBA floats with optional supersampling.  Drawing
# coordinates are always in output pixels; the supersampling factor only
# changes how finely edges are resolved before downsample() averages them.
# --------------------------------------------------------------------------

def lerp(a, b, t):
    return a + (b - a) * t


def mix(c0, c1, t):
    return tuple(lerp(c0[i], c1[i], t) for i in range(3))


def ramp(stops, t):
    """Piecewise-linear colour ramp over [(position, colour), ...]."""
    if t <= stops[0][0]:
        return stops[0][1]
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        if t <= p1:
            return mix(c0, c1, (t - p0) / (p1 - p0))
    return stops[-1][1]


def smoothstep(e0, e1, x):
    t = min(1.0, max(0.0, (x - e0) / (e1 - e0)))
    return t * t * (3 - 2 * t)


class Canvas:
    def __init__(self, w, h, ss=1, fill=None):
        self.w, self.h, self.ss = w, h, ss
        self.W, self.H = w * ss, h * ss
        n = self.W * self.H
        if fill is None:
            r = g = b = a = 0.0
        else:
            r, g, b = (float(v) for v in fill)
            a = 1.0
        self.r, self.g, self.b, self.a = [r] * n, [g] * n, [b] * n, [a] * n

    # -- low level -------------------------------------------------------
    def _put(self, i, col, a):
        if a >= 1.0:
            self.r[i], self.g[i], self.b[i], self.a[i] = col[0], col[1], col[2], 1.0
            return
        if a <= 0.0:
            return
        k = 1.0 - a
        self.r[i] = col[0] * a + self.r[i] * k
        self.g[i] = col[1] * a + self.g[i] * k
        self.b[i] = col[2] * a + self.b[i] * k
        self.a[i] = a + self.a[i] * k

    def _span(self, iy, ix0, ix1, col, a):
        if iy < 0 or iy >= self.H:
            return
        ix0, ix1 = max(ix0, 0), min(ix1, self.W)
        base = iy * self.W
        s = self.ss
        if callable(col):
            ly = (iy + 0.5) / s
            for ix in range(ix0, ix1):
                self._put(base + ix, col((ix + 0.5) / s, ly), a)
        else:
            for ix in range(ix0, ix1):
                self._put(base + ix, col, a)

    def _xspan(self, iy, xa, xb, col, a):
        s = self.ss
        self._span(iy, math.ceil(xa * s - 0.5), math.ceil(xb * s - 0.5), col, a)

    # -- shapes ----------------------------------------------------------
    def rect(self, x0, y0, x1, y1, col, a=1.0):
        s = self.ss
        for iy in range(round(y0 * s), round(y1 * s)):
            self._span(iy, round(x0 * s), round(x1 * s), col, a)

    def px(self, x, y, col, a=1.0):
        self.rect(x, y, x + 1, y + 1, col, a)

    def frame(self, x0, y0, x1, y1, col, t=1, a=1.0):
        self.rect(x0, y0, x1, y0 + t, col, a)
        self.rect(x0, y1 - t, x1, y1, col, a)
        self.rect(x0, y0 + t, x0 + t, y1 - t, col, a)
        self.rect(x1 - t, y0 + t, x1, y1 - t, col, a)

    def bevel(self, x0, y0, x1, y1, face, light, dark, t=1):
        """Raised box: light top/left edges, dark bottom/right edges."""
        self.rect(x0, y0, x1, y1, face)
        self.rect(x0, y0, x1, y0 + t, light)
        self.rect(x0, y0, x0 + t, y1, light)
        self.rect(x0, y1 - t, x1, y1, dark)
        self.rect(x1 - t, y0, x1, y1, dark)

    def poly(self, pts, col, a=1.0):
        s = self.ss
        ys = [p[1] for p in pts]
        iy0 = max(0, math.floor(min(ys) * s))
        iy1 = min(self.H, math.ceil(max(ys) * s))
        edges = list(zip(pts, pts[1:] + pts[:1]))
        for iy in range(iy0, iy1):
            yc = (iy + 0.5) / s
            xs = []
            for (xa, ya), (xb, yb) in edges:
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for k in range(0, len(xs) - 1, 2):
                self._xspan(iy, xs[k], xs[k + 1], col, a)

    def ellipse(self, cx, cy, rx, ry, col, a=1.0):
        s = self.ss
        for iy in range(max(0, math.floor((cy - ry) * s)), min(self.H, math.ceil((cy + ry) * s))):
            dy = ((iy + 0.5) / s - cy) / ry
            if abs(dy) >= 1:
                continue
            hw = rx * math.sqrt(1 - dy * dy)
            self._xspan(iy, cx - hw, cx + hw, col, a)

    def round_rect(self, x0, y0, x1, y1, r, col, a=1.0):
        s = self.ss
        for iy in range(max(0, round(y0 * s)), min(self.H, round(y1 * s))):
            yc = (iy + 0.5) / s
            inset = 0.0
            if yc < y0 + r:
                d = y0 + r - yc
                inset = r - math.sqrt(max(0.0, r * r - d * d))
            elif yc > y1 - r:
                d = yc - (y1 - r)
                inset = r - math.sqrt(max(0.0, r * r - d * d))
            self._xspan(iy, x0 + inset, x1 - inset, col, a)

    def stroke(self, pts, radii, col, a=1.0):
        """Thick polyline with per-point radius; every pixel is hit once so
        translucent strokes do not darken where segments overlap."""
        s = self.ss
        hit = bytearray(self.W * self.H)
        for (p, q), (ra, rb) in zip(zip(pts, pts[1:]), zip(radii, radii[1:])):
            rmax = max(ra, rb)
            ix0 = max(0, math.floor((min(p[0], q[0]) - rmax) * s))
            ix1 = min(self.W, math.ceil((max(p[0], q[0]) + rmax) * s))
            iy0 = max(0, math.floor((min(p[1], q[1]) - rmax) * s))
            iy1 = min(self.H, math.ceil((max(p[1], q[1]) + rmax) * s))
            dx, dy = q[0] - p[0], q[1] - p[1]
            ll = dx * dx + dy * dy or 1e-9
            for iy in range(iy0, iy1):
                yc = (iy + 0.5) / s
                base = iy * self.W
                for ix in range(ix0, ix1):
                    if hit[base + ix]:
                        continue
                    xc = (ix + 0.5) / s
                    t = ((xc - p[0]) * dx + (yc - p[1]) * dy) / ll
                    t = min(1.0, max(0.0, t))
                    ex, ey = xc - p[0] - t * dx, yc - p[1] - t * dy
                    r = lerp(ra, rb, t)
                    if ex * ex + ey * ey <= r * r:
                        hit[base + ix] = 1
        for i, h in enumerate(hit):
            if h:
                self._put(i, col, a)

    def shade(self, fn, x0=0, y0=0, x1=None, y1=None):
        """Per-pixel painter: fn(x, y) returns (colour, alpha) or None."""
        s = self.ss
        x1 = self.w if x1 is None else x1
        y1 = self.h if y1 is None else y1
        for iy in range(max(0, round(y0 * s)), min(self.H, round(y1 * s))):
            yc = (iy + 0.5) / s
            base = iy * self.W
            for ix in range(max(0, round(x0 * s)), min(self.W, round(x1 * s))):
                res = fn((ix + 0.5) / s, yc)
                if res is not None:
                    self._put(base + ix, res[0], res[1])

    def text(self, x, y, s, scale, col, gap=1, a=1.0):
        cx = x
        for ch in s:
            if ch == ' ':
                cx += SPACE_WIDTH * scale + gap
                continue
            rows = FONT[ch]
            c0, c1 = glyph_columns(ch)
            for ry, row in enumerate(rows):
                for rx in range(c0, c1):
                    if row[rx] == '#':
                        px = cx + (rx - c0) * scale
                        py = y + ry * scale
                        self.rect(px, py, px + scale, py + scale, col, a)
            cx += (c1 - c0) * scale + gap

    # -- layers ----------------------------------------------------------
    def paste(self, src, dx=0, dy=0, tint=None, alpha=1.0):
        """Composites src (same supersampling) over this canvas at an offset
        in output pixels; tint turns it into a flat-coloured silhouette."""
        assert src.ss == self.ss
        ox, oy = round(dx * self.ss), round(dy * self.ss)
        for sy in range(src.H):
            ty = sy + oy
            if ty < 0 or ty >= self.H:
                continue
            for sx in range(src.W):
                tx = sx + ox
                if tx < 0 or tx >= self.W:
                    continue
                i = sy * src.W + sx
                sa = src.a[i] * alpha
                if sa <= 0:
                    continue
                if tint is None:
                    sr, sg, sb = src.r[i] * alpha, src.g[i] * alpha, src.b[i] * alpha
                else:
                    sr, sg, sb = tint[0] * sa, tint[1] * sa, tint[2] * sa
                j = ty * self.W + tx
                k = 1.0 - sa
                self.r[j] = sr + self.r[j] * k
                self.g[j] = sg + self.g[j] * k
                self.b[j] = sb + self.b[j] * k
                self.a[j] = sa + self.a[j] * k

    def downsample(self):
        s = self.ss
        out = Canvas(self.w, self.h, 1)
        n = float(s * s)
        for y in range(self.h):
            for x in range(self.w):
                r = g = b = a = 0.0
                for yy in range(y * s, y * s + s):
                    base = yy * self.W + x * s
                    for i in range(base, base + s):
                        r += self.r[i]
                        g += self.g[i]
                        b += self.b[i]
                        a += self.a[i]
                j = y * self.w + x
                out.r[j], out.g[j], out.b[j], out.a[j] = r / n, g / n, b / n, a / n
        return out

    def rgba(self, x, y):
        """Straight (non-premultiplied) 8-bit RGBA of an output pixel."""
        assert self.ss == 1
        i = y * self.W + x
        a = self.a[i]
        if a <= 0.0:
            return 0, 0, 0, 0
        return tuple(max(0, min(255, int(round(v / a)))) for v in
                     (self.r[i], self.g[i], self.b[i])) + (max(0, min(255, int(round(a * 255)))),)

    def rgb_over_black(self, x, y):
        i = y * self.W + x
        return tuple(max(0, min(255, int(round(v)))) for v in (self.r[i], self.g[i], self.b[i]))


# --------------------------------------------------------------------------
# File writers
# --------------------------------------------------------------------------

def write_bmp24(canvas, path):
    w, h = canvas.w, canvas.h
    stride = (w * 3 + 3) & ~3
    pad = b'\0' * (stride - w * 3)
    rows = []
    for y in range(h - 1, -1, -1):          # positive height: bottom row first
        row = bytearray()
        for x in range(w):
            r, g, b = canvas.rgb_over_black(x, y)
            row += bytes((b, g, r))
        rows.append(bytes(row) + pad)
    data = b''.join(rows)
    info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    header = struct.pack('<2sIHHI', b'BM', 14 + 40 + len(data), 0, 0, 14 + 40)
    with open(path, 'wb') as f:
        f.write(header + info + data)


def png_bytes(canvas):
    raw = bytearray()
    for y in range(canvas.h):
        raw.append(0)
        for x in range(canvas.w):
            raw += bytes(canvas.rgba(x, y))

    def chunk(tag, body):
        return (struct.pack('>I', len(body)) + tag + body +
                struct.pack('>I', zlib.crc32(tag + body) & 0xffffffff))

    ihdr = struct.pack('>IIBBBBB', canvas.w, canvas.h, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', ihdr) +
            chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + chunk(b'IEND', b''))


def write_png(canvas, path):
    with open(path, 'wb') as f:
        f.write(png_bytes(canvas))


def write_ico16(canvas, path, *smaller):
    """A 4-bit icon over PALETTE16 with its 1-bit AND mask for the clear pixels,
    the form every icon loader reads; smaller drawings of it follow as images of
    their own, so a 16-pixel place never shrinks the big one."""
    images = [ico_image(c) for c in (canvas,) + smaller]
    directory = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b''
    for c, image in zip((canvas,) + smaller, images):
        entries += struct.pack('<BBBBHHII', c.w % 256, c.h % 256, 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    with open(path, 'wb') as f:
        f.write(directory + entries + b''.join(images))


def ico_image(canvas):
    w, h = canvas.w, canvas.h
    xor = bytearray()
    mask = bytearray()
    mask_stride = ((w + 31) // 32) * 4
    xor_stride = ((w * 4 + 31) // 32) * 4
    for y in range(h - 1, -1, -1):
        row = bytearray(xor_stride)
        bits = bytearray(mask_stride)
        for x in range(w):
            r, g, b, a = canvas.rgba(x, y)
            if a < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
                continue
            index = PALETTE16.index((r, g, b))
            row[x // 2] |= index << (4 if x % 2 == 0 else 0)
        xor += row
        mask += bits
    palette = b''.join(bytes((b, g, r, 0)) for r, g, b in PALETTE16)
    return (struct.pack('<IiiHHIIiiII', 40, w, h * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0) +
            palette + bytes(xor) + bytes(mask))


# --------------------------------------------------------------------------
# Flames: a sum of swaying tongues.  Heat is 1 in a tongue's core near its
# base and fades to 0 at its edges and tip; a colour ramp turns it into fire.
# --------------------------------------------------------------------------

FIRE = [(0.00, (120, 0, 0)), (0.18, (190, 20, 0)), (0.38, (235, 80, 0)),
        (0.58, (255, 145, 0)), (0.78, (255, 205, 30)), (1.00, (255, 250, 190))]
FIRE_RED = [(0.00, (140, 0, 0)), (0.25, (215, 20, 0)), (0.45, (240, 70, 0)),
            (0.70, (255, 170, 0)), (0.88, (255, 225, 40)), (1.00, (255, 250, 170))]


def make_tongues(seed, width, base_y, count, h_min, h_max, w_min, w_max,
                 shift=0.0, sway=1.0):
    rng = random.Random(seed)
    tongues = []
    for i in range(count):
        cx = -0.05 * width + (i + 0.5) * 1.1 * width / count
        cx += rng.uniform(-0.25, 0.25) * width / count + shift
        tongues.append(dict(
            cx=cx, base=base_y, h=rng.uniform(h_min, h_max), hw=rng.uniform(w_min, w_max),
            amp=rng.uniform(0.3, 0.9) * sway * (1 if rng.random() < 0.5 else -1),
            ph=rng.uniform(0, 2 * math.pi), fr=rng.uniform(2.5, 5.0)))
    return tongues


def flame_heat(tongues, x, y):
    best = 0.0
    for t in tongues:
        u = (t['base'] - y) / t['h']
        if u >= 1.0:
            continue
        u = max(0.0, u)
        centre = t['cx'] + t['amp'] * t['hw'] * math.sin(t['ph'] + t['fr'] * u) * u
        half = t['hw'] * (1 - u) ** 0.8 * (0.75 + 0.25 * math.sin(math.pi * min(1.0, u * 2)))
        if half <= 0:
            continue
        d = abs(x - centre) / half
        if d >= 1.0:
            continue
        v = (1 - d * d) * (1 - u) ** 0.55
        if v > best:
            best = v
    return best


def paint_flames(canvas, tongues, stops, x0=0, y0=0, x1=None, y1=None, edge=0.12):
    def fn(x, y):
        heat = flame_heat(tongues, x, y)
        if heat <= 0:
            return None
        return ramp(stops, heat), smoothstep(0, edge, heat)
    canvas.shade(fn, x0, y0, x1, y1)


# --------------------------------------------------------------------------
# The desktop computer used on the larger pictures, drawn from its overall
# width so the same drawing serves pictures of different sizes.
# --------------------------------------------------------------------------

BEIGE = (224, 218, 198)
BEIGE_LIGHT = (246, 243, 232)
BEIGE_DARK = (172, 165, 144)
BEIGE_DEEP = (128, 122, 104)
INK = (36, 32, 28)
LED_GREEN = (40, 230, 60)
LED_AMBER = (255, 170, 20)


def draw_computer(c, cx, bottom, W, screen_top=(40, 80, 210), screen_bottom=(6, 18, 120),
                  prompt_scale=1):
    line = max(0.7, W / 110.0)          # outline weight
    kh = W * 0.20
    kb_top = bottom - kh
    case_h = W * 0.20
    case_w = W * 0.90
    case_bottom = kb_top + kh * 0.10
    case_top = case_bottom - case_h
    mon_w = W * 0.70
    mon_h = W * 0.56
    stand_h = W * 0.045
    mon_bottom = case_top - stand_h
    mon_top = mon_bottom - mon_h

    # System unit: a lid seen slightly from above, then the front panel.
    lid = case_h * 0.22
    cx0, cx1 = cx - case_w / 2, cx + case_w / 2
    c.poly([(cx0 + W * 0.03 - line, case_top - line), (cx1 - W * 0.03 + line, case_top - line),
            (cx1 + line, case_top + lid), (cx1 + line, case_bottom + line),
            (cx0 - line, case_bottom + line), (cx0 - line, case_top + lid)], INK)
    c.poly([(cx0 + W * 0.03, case_top), (cx1 - W * 0.03, case_top),
            (cx1, case_top + lid), (cx0, case_top + lid)], BEIGE_LIGHT)
    c.rect(cx0, case_top + lid, cx1, case_bottom, BEIGE)
    c.rect(cx0, case_top + lid, cx1, case_top + lid + line, BEIGE_DARK)
    c.rect(cx0, case_bottom - line * 1.5, cx1, case_bottom, BEIGE_DARK)
    # Two drive bays on the right, each with a slot and an eject button.
    bay_x0, bay_x1 = cx + case_w * 0.06, cx1 - case_w * 0.05
    face_h = case_bottom - (case_top + lid)
    for k in range(2):
        by0 = case_top + lid + face_h * (0.12 + 0.38 * k)
        by1 = by0 + face_h * 0.32
        c.rect(bay_x0, by0, bay_x1, by1, BEIGE_DARK)
        c.rect(bay_x0 + line, by0 + line, bay_x1, by1, BEIGE_LIGHT)
        c.rect(bay_x0 + line, by0 + line, bay_x1 - line, by1 - line, BEIGE)
        sy = (by0 + by1) / 2
        c.rect(bay_x0 + (bay_x1 - bay_x0) * 0.10, sy - line * 0.6,
               bay_x0 + (bay_x1 - bay_x0) * 0.72, sy + line * 0.6, INK)
        c.rect(bay_x0 + (bay_x1 - bay_x0) * 0.80, sy - line, bay_x0 + (bay_x1 - bay_x0) * 0.92,
               sy + line, BEIGE_DEEP)
    # Power switch and lamps on the left.
    mid = case_top + lid + face_h * 0.44
    pw = W * 0.06
    c.rect(cx0 + W * 0.05, mid - pw / 2, cx0 + W * 0.05 + pw, mid + pw / 2, BEIGE_DEEP)
    c.rect(cx0 + W * 0.05 + line * 0.6, mid - pw / 2 + line * 0.6, cx0 + W * 0.05 + pw,
           mid + pw / 2, BEIGE_DARK)
    lx = cx0 + W * 0.16
    c.ellipse(lx, mid, W * 0.013 + 0.4, W * 0.013 + 0.4, LED_GREEN)
    c.ellipse(lx + W * 0.05, mid, W * 0.013 + 0.4, W * 0.013 + 0.4, LED_AMBER)
    # A row of vents between lamps and bays.
    for k in range(5):
        vx = cx0 + W * 0.28 + k * W * 0.035
        c.rect(vx, mid - face_h * 0.22, vx + line, mid + face_h * 0.22, BEIGE_DARK)

    # Monitor stand.
    sw0, sw1 = mon_w * 0.22, mon_w * 0.32
    c.poly([(cx - sw0 - line, mon_bottom - 1), (cx + sw0 + line, mon_bottom - 1),
            (cx + sw1 + line, case_top + 0.2), (cx - sw1 - line, case_top + 0.2)], INK)
    c.poly([(cx - sw0, mon_bottom - 1), (cx + sw0, mon_bottom - 1),
            (cx + sw1, case_top - line * 0.3), (cx - sw1, case_top - line * 0.3)], BEIGE_DARK)

    # Monitor body with a recessed bezel and a curved-glass screen.
    mx0, mx1 = cx - mon_w / 2, cx + mon_w / 2
    rr = W * 0.035
    c.round_rect(mx0 - line, mon_top - line, mx1 + line, mon_bottom + line, rr + line, INK)
    c.round_rect(mx0, mon_top, mx1, mon_bottom, rr, BEIGE_LIGHT)
    c.round_rect(mx0 + line, mon_top + line, mx1, mon_bottom, rr, BEIGE_DARK)
    c.round_rect(mx0 + line, mon_top + line, mx1 - line, mon_bottom - line, rr, BEIGE)
    side, top, chin = mon_w * 0.09, mon_h * 0.10, mon_h * 0.17
    bx0, by0, bx1, by1 = mx0 + side, mon_top + top, mx1 - side, mon_bottom - chin
    c.round_rect(bx0 - line * 1.6, by0 - line * 1.6, bx1 + line * 1.6, by1 + line * 1.6,
                 rr * 0.8, BEIGE_DARK)
    c.round_rect(bx0 - line * 0.6, by0 - line * 0.6, bx1 + line * 1.6, by1 + line * 1.6,
                 rr * 0.8, BEIGE_LIGHT)
    c.round_rect(bx0 - line * 0.6, by0 - line * 0.6, bx1 + line * 0.6, by1 + line * 0.6,
                 rr * 0.8, (26, 26, 34))

    def glass(x, y):
        t = (y - by0) / (by1 - by0)
        col = mix(screen_top, screen_bottom, t)
        # Brighter towards the middle, as on a curved tube.
        dx = (x - (bx0 + bx1) / 2) / ((bx1 - bx0) / 2)
        dy = (y - (by0 + by1) / 2) / ((by1 - by0) / 2)
        k = 1.0 + 0.18 * max(0.0, 1 - (dx * dx + dy * dy) * 0.6)
        return tuple(min(255, v * k) for v in col)
    c.round_rect(bx0, by0, bx1, by1, rr * 0.7, glass)
    # Reflection on the glass.
    c.poly([(bx0 + 1, by0 + 1), (bx0 + (bx1 - bx0) * 0.42, by0 + 1),
            (bx0 + 1, by0 + (by1 - by0) * 0.55)], (255, 255, 255), 0.13)
    # A DOS prompt with a cursor.
    ps = prompt_scale
    tx, ty = bx0 + (bx1 - bx0) * 0.09, by0 + (by1 - by0) * 0.14
    c.text(round(tx), round(ty), 'C:\\>', ps, (200, 210, 230), gap=ps)
    cur_x = round(tx) + text_width('C:\\>', ps, ps) + ps
    c.rect(cur_x, round(ty) + 6 * ps, cur_x + 4 * ps, round(ty) + 7 * ps, (230, 235, 245))
    # Power lamp, brightness knob and a badge strip on the chin.
    cy_chin = (by1 + mon_bottom) / 2 + line * 0.5
    c.ellipse(mx1 - side * 1.2, cy_chin, W * 0.012 + 0.4, W * 0.012 + 0.4, LED_GREEN)
    c.rect(mx1 - side * 2.6, cy_chin - line * 0.6, mx1 - side * 1.8, cy_chin + line * 0.6,
           BEIGE_DEEP)
    c.rect(mx0 + side, cy_chin - line * 0.5, mx0 + side + mon_w * 0.18, cy_chin + line * 0.5,
           BEIGE_DARK)

    # Keyboard: a trapezoid seen from above, with a darker front edge.
    front = kh * 0.22
    top_half, bot_half = W * 0.43, W * 0.50
    c.poly([(cx - top_half - line, kb_top - line), (cx + top_half + line, kb_top - line),
            (cx + bot_half + line, bottom - front), (cx + bot_half + line, bottom + line),
            (cx - bot_half - line, bottom + line), (cx - bot_half - line, bottom - front)], INK)
    c.poly([(cx - top_half, kb_top), (cx + top_half, kb_top),
            (cx + bot_half, bottom - front), (cx - bot_half, bottom - front)], BEIGE)
    c.poly([(cx - top_half, kb_top), (cx + top_half, kb_top),
            (cx + top_half + 0.3, kb_top + line), (cx - top_half - 0.3, kb_top + line)],
           BEIGE_LIGHT)
    c.rect(cx - bot_half, bottom - front, cx + bot_half, bottom, BEIGE_DARK)
    rows = 5
    area0, area1 = kb_top + kh * 0.10, bottom - front - kh * 0.06
    for r in range(rows):
        ya = lerp(area0, area1, r / rows)
        yb = lerp(area0, area1, (r + 1) / rows) - max(0.6, kh * 0.04)
        half = lerp(top_half, bot_half, ((ya + yb) / 2 - kb_top) / (bottom - front - kb_top))
        xa, xb = cx - half * 0.93, cx + half * 0.93
        if r == rows - 1:
            keys = [(0.0, 0.18), (0.20, 0.30), (0.32, 0.72), (0.74, 0.84), (0.86, 1.0)]
        else:
            n = 14
            off = (0.0, 0.25, 0.5, 0.75)[r] / n
            keys = []
            edges = [0.0] + [off + k / n for k in range(1, n)] + [1.0]
            for k in range(len(edges) - 1):
                keys.append((edges[k], edges[k + 1]))
        gap_k = max(0.5, W * 0.006)
        for k0, k1 in keys:
            x0 = lerp(xa, xb, k0) + gap_k / 2
            x1 = lerp(xa, xb, k1) - gap_k / 2
            if x1 - x0 < 0.8:
                continue
            c.rect(x0, ya, x1, yb, BEIGE_DEEP)
            c.rect(x0, ya, x1 - max(0.35, line * 0.5), yb - max(0.35, line * 0.5), BEIGE_LIGHT)
    return dict(mon_top=mon_top, mon_bottom=mon_bottom, mon_x0=mx0, mon_x1=mx1,
                case_top=case_top, kb_top=kb_top)


def computer_with_shadow(c, **kw):
    """Computer on its own layer, dropped onto c with a soft dark shadow so
    it reads clearly against busy fire."""
    layer = Canvas(c.w, c.h, c.ss)
    info = draw_computer(layer, **kw)
    c.paste(layer, 3, 2, tint=(20, 0, 0), alpha=0.35)
    c.paste(layer, 2, 1, tint=(20, 0, 0), alpha=0.35)
    c.paste(layer)
    return info


# --------------------------------------------------------------------------
# Pictures
# --------------------------------------------------------------------------

SUB_GAP = 1


def draw_background():
    """Banner behind the main window; its left 143 pixels hide under the side
    picture, so everything sits in the right-hand column."""
    c = Canvas(300, 170, 1, fill=(0, 0, 0))
    white = (255, 255, 255)
    col_x0, col_x1 = 150, 300
    centre = (col_x0 + col_x1) / 2

    title, ts = 'ORVALIN', 3
    tw = text_width(title, ts, ts)
    tx = round(centre - tw / 2)
    c.text(tx, 20, title, ts, white, gap=ts)

    rule = 84
    c.rect(round(centre - rule / 2), 50, round(centre + rule / 2), 52, white)

    y = 66
    for line in ('THE UNIVERSAL', 'LAUNCHER FOR', 'DOS PROGRAMS'):
        w = text_width(line, 2, SUB_GAP)
        c.text(round(centre - w / 2), y, line, 2, white, gap=SUB_GAP)
        y += 24
    return c


def draw_default():
    ss = 3
    c = Canvas(142, 170, ss)
    c.shade(lambda x, y: (ramp([(0.0, (0, 0, 0)), (0.45, (40, 4, 0)), (1.0, (150, 30, 0))],
                               y / 170.0), 1.0))
    # A far row of dim, tall tongues behind a near row of bright ones.
    back = make_tongues(11, 142, 178, 7, 120, 165, 20, 28, sway=1.2)
    paint_flames(c, back, FIRE, edge=0.25)
    front = make_tongues(23, 142, 176, 9, 70, 130, 14, 22, shift=6, sway=1.0)
    paint_flames(c, front, FIRE, edge=0.12)
    computer_with_shadow(c, cx=71, bottom=163, W=124, prompt_scale=1)
    return c.downsample()


def draw_about_band():
    """Grey staircase: 32 bands, 4 to 6 rows each, 165 rows in all."""
    w, h, bands = 54, 165, 32
    c = Canvas(w, h, 1)
    for i in range(bands):
        y0 = (i * h) // bands
        y1 = ((i + 1) * h) // bands
        level = round(i * 255 / (bands - 1))
        c.rect(0, y0, w, y1, (level, level, level))
    return c


def draw_document(c, x, y, w, h):
    fold = w * 0.32
    c.poly([(x + 2, y + 2), (x + w - fold + 2, y + 2), (x + w + 2, y + fold + 2),
            (x + w + 2, y + h + 2), (x + 2, y + h + 2)], (60, 10, 0), 0.35)
    c.poly([(x - 1, y - 1), (x + w - fold + 0.4, y - 1), (x + w + 1, y + fold - 0.4),
            (x + w + 1, y + h + 1), (x - 1, y + h + 1)], (70, 70, 80))
    c.poly([(x, y), (x + w - fold, y), (x + w, y + fold), (x + w, y + h), (x, y + h)],
           (255, 255, 255))
    c.poly([(x + w - fold, y), (x + w, y + fold), (x + w - fold, y + fold)], (200, 200, 210))
    c.stroke([(x + w - fold, y), (x + w - fold, y + fold), (x + w, y + fold)],
             [0.5, 0.5, 0.5], (110, 110, 120))
    lines = [0.55, 0.85, 0.70, 0.85, 0.60]
    for k, frac in enumerate(lines):
        ly = y + fold + 3 + k * (h - fold - 6) / len(lines)
        right = w - 8 if k == 0 else w - 4
        c.rect(x + 4, ly, x + 4 + (right - 4) * frac, ly + 1.4, (150, 150, 160))


def bezier(p0, p1, p2, p3, t):
    u = 1 - t
    return (u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
            u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1])


def draw_arrow(c, ctrl, r0, r1, head_len, head_half):
    n = 60
    pts = [bezier(*ctrl, t=k / n) for k in range(n + 1)]
    end = pts[-1]
    dx, dy = end[0] - pts[-4][0], end[1] - pts[-4][1]
    ln = math.hypot(dx, dy)
    dx, dy = dx / ln, dy / ln
    nx, ny = -dy, dx
    tip = (end[0] + dx * head_len, end[1] + dy * head_len)
    head = [(end[0] + nx * head_half, end[1] + ny * head_half), tip,
            (end[0] - nx * head_half, end[1] - ny * head_half)]
    radii = [lerp(r0, r1, k / n) for k in range(n + 1)]
    pts_body = pts[:-1] + [(end[0] - dx * 0.5, end[1] - dy * 0.5)]
    # Shadow, dark outline, body, then a highlight along the inner edge.
    c.stroke([(p[0] + 2, p[1] + 2) for p in pts_body], [r + 1.2 for r in radii], (70, 0, 0), 0.35)
    c.poly([(p[0] + 2, p[1] + 2) for p in head], (70, 0, 0), 0.35)
    c.stroke(pts_body, [r + 1.2 for r in radii], (90, 0, 0))
    o = 1.6
    c.poly([(end[0] + nx * (head_half + o) - dx * o, end[1] + ny * (head_half + o) - dy * o),
            (tip[0] + dx * o * 1.6, tip[1] + dy * o * 1.6),
            (end[0] - nx * (head_half + o) - dx * o, end[1] - ny * (head_half + o) - dy * o)],
           (90, 0, 0))
    c.stroke(pts_body, radii, (215, 25, 20))
    c.poly(head, (215, 25, 20))
    hl = [(p[0] - 0.9, p[1] - 0.6) for p in pts[4:-6]]
    c.stroke(hl, [r * 0.35 for r in radii[4:-6]], (255, 140, 110), 0.8)


def draw_wizard_strip():
    ss = 3
    w, h = 85, 257
    c = Canvas(w, h, ss)
    c.shade(lambda x, y: (ramp([(0.0, (200, 50, 0)), (0.35, (235, 105, 0)),
                                (0.75, (250, 160, 10)), (1.0, (255, 205, 50))], y / h), 1.0))
    # Licks of flame over the whole strip, rising from two heights so the
    # upper half is fiery as well.
    high = make_tongues(5, w, 150, 5, 90, 150, 10, 16, sway=1.3)
    paint_flames(c, high, FIRE, edge=0.5)
    low = make_tongues(8, w, 262, 6, 120, 200, 11, 17, shift=3, sway=1.1)
    paint_flames(c, low, FIRE, edge=0.3)

    draw_document(c, 8, 10, 26, 34)
    draw_document(c, 48, 18, 26, 34)
    info = computer_with_shadow(c, cx=42.5, bottom=250, W=76, prompt_scale=1)
    draw_arrow(c, [(28, 50), (70, 70), (84, 128), (46, info['mon_top'] - 6)],
               3.2, 4.6, 8, 9)
    return c.downsample()


# -- 32 x 32 icons in the 16 colours of the classic palette --------------------
# Every pixel is one of these colours or clear, so the icons look as designed on
# any display and the .ico files hold them as 4-bit pictures.

BLACK, MAROON, GREEN, OLIVE = (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0)
NAVY, PURPLE, TEAL, SILVER = (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192)
GREY, RED, LIME, YELLOW = (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0)
BLUE, FUCHSIA, AQUA, WHITE = (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)
PALETTE16 = [BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER,
             GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE]

# Ordered 2 x 2 dither thresholds: a level between two bands becomes a
# checkerboard of both, the classic way to show a shade between two colours.
BAYER2 = ((0.125, 0.625), (0.875, 0.375))


def icon_flames(shift=0, variant=0):
    """Maroon edges, red bodies and yellow cores, dithered where red turns yellow."""
    c = Canvas(32, 32, 1)
    tongues = [
        dict(cx=1.0 + shift, base=33, h=29, hw=6.5, amp=0.4, ph=0.3, fr=3.5),
        dict(cx=6.5 + shift, base=33, h=33, hw=7.0, amp=-0.5, ph=1.1, fr=4.0),
        dict(cx=12.5 + shift, base=33, h=35, hw=6.5, amp=0.4, ph=2.2, fr=3.0),
        dict(cx=19.5 + shift, base=33, h=36, hw=6.5, amp=-0.4, ph=0.7, fr=3.4),
        dict(cx=25.5 + shift, base=33, h=33, hw=7.0, amp=0.5, ph=1.9, fr=3.6),
        dict(cx=31.0 + shift, base=33, h=28, hw=6.5, amp=-0.4, ph=2.6, fr=3.2),
    ]
    if variant:
        for t, dh in zip(tongues, (2, -3, -2, 2, -1, 2)):
            t['h'] += dh
            t['ph'] += 0.8
    for y in range(32):
        for x in range(32):
            heat = flame_heat(tongues, x + 0.5, y + 0.5)
            if heat <= 0.05:
                continue
            if heat < 0.18:
                colour = MAROON
            elif heat < 0.55:
                colour = RED
            elif heat < 0.72:
                colour = YELLOW if (heat - 0.55) / 0.17 > BAYER2[y % 2][x % 2] else RED
            else:
                colour = YELLOW
            c.px(x, y, colour)
    return c


def icon_computer(c, screen_variant=0):
    ink, face, light, dark = BLACK, SILVER, WHITE, GREY
    # Monitor.
    c.rect(6, 5, 26, 20, ink)
    c.bevel(7, 6, 25, 19, face, light, dark)
    c.rect(8, 7, 24, 16, ink)
    c.rect(9, 8, 23, 15, BLUE)
    for y, x0 in ((13, 10), (14, 9)):
        for x in range(x0, 23, 2):
            c.px(x, y, NAVY)
    c.px(9, 8, AQUA)
    c.rect(11, 9, 16, 10, WHITE)
    c.rect(11, 11, 14, 12, AQUA)
    if screen_variant == 0:
        c.rect(15, 11, 17, 12, WHITE)
    else:
        c.rect(11, 13, 13, 14, AQUA)
        c.rect(14, 13, 16, 14, WHITE)
    c.px(22, 17, LIME)
    # Stand.
    c.rect(12, 20, 20, 21, ink)
    c.rect(13, 20, 19, 21, dark)
    # System unit.
    c.rect(3, 21, 29, 27, ink)
    c.rect(4, 22, 28, 26, face)
    c.rect(4, 22, 28, 23, light)
    c.rect(4, 25, 28, 26, dark)
    c.rect(17, 23, 26, 24, ink)
    c.px(6, 24, LIME)
    c.px(8, 24, YELLOW)
    # Keyboard, wider at the front.
    c.rect(4, 27, 28, 28, ink)
    for y, x0, x1 in ((28, 3, 29), (29, 2, 30), (30, 1, 31)):
        c.px(x0, y, ink)
        c.px(x1 - 1, y, ink)
        c.rect(x0 + 1, y, x1 - 1, y + 1, face)
    for x in range(5, 27, 2):
        c.px(x, 28, dark)
    for x in range(4, 28, 2):
        if not 11 <= x <= 20:
            c.px(x, 29, dark)
    c.rect(11, 29, 21, 30, dark)
    c.rect(2, 30, 30, 31, dark)
    c.rect(1, 31, 31, 32, ink)


def draw_app_icon(tray=False):
    """The main window's icon; the tray's is the same scene a few pixels apart."""
    c = icon_flames(shift=2 if tray else 0, variant=1 if tray else 0)
    icon_computer(c, screen_variant=1 if tray else 0)
    return c


def draw_folder_icon():
    """A window with a navy title bar, showing a folder in its client area."""
    c = Canvas(32, 32, 1)
    for y in range(6, 30):
        for x in range(29 if y < 28 else 4, 31):
            if (x + y) % 2 == 0:
                c.px(x, y, GREY)
    for x in range(4, 31):
        for y in (28, 29):
            if (x + y) % 2 == 0:
                c.px(x, y, GREY)
    c.rect(2, 4, 29, 28, BLACK)
    c.bevel(2, 4, 28, 27, SILVER, WHITE, GREY)
    c.rect(4, 6, 26, 11, NAVY)
    for x in range(16, 26):
        for y in range(6, 11):
            if x >= 21 or (x + y) % 2 == 0:
                c.px(x, y, BLUE)
    c.rect(6, 8, 14, 9, WHITE)
    c.bevel(21, 7, 25, 10, SILVER, WHITE, BLACK)
    c.rect(4, 12, 26, 25, GREY)
    c.rect(5, 13, 26, 25, WHITE)
    # A little folder in the client area.
    c.rect(7, 15, 12, 17, OLIVE)
    c.rect(8, 16, 11, 17, YELLOW)
    c.rect(7, 16, 18, 24, OLIVE)
    c.rect(8, 17, 17, 23, YELLOW)
    c.rect(8, 17, 17, 18, WHITE)
    for y, x1 in ((17, 24), (19, 23), (21, 24)):
        c.rect(19, y, x1, y + 1, GREY)
    return c


# Small pictures, drawn pixel by pixel: each letter is one of the 16 colours, '.' is clear.
SMALL_KEY = {'k': BLACK, 'm': MAROON, 'o': OLIVE, 'n': NAVY, 's': SILVER, 'g': GREY, 'r': RED,
             'l': LIME, 'y': YELLOW, 'w': WHITE}


def from_rows(rows):
    c = Canvas(16, 16, 1)
    top = (16 - len(rows)) // 2
    for y, row in enumerate(rows):
        assert len(row) == 16, row
        for x, ch in enumerate(row):
            if ch != '.':
                c.px(x, top + y, SMALL_KEY[ch])
    return c


def draw_folder_closed():
    """The folder list's closed yellow folder."""
    return from_rows(['..kkkkk.........',
                      '.kwyyyyk........',
                      'kwyyyyyykkkkkk..',
                      'kwyyyyyyyyyyyyk.',
                      'kyyyyyyyyyyyyok.',
                      'kyyyyyyyyyyyyok.',
                      'kyyyyyyyyyyyyok.',
                      'kyyyyyyyyyyyyok.',
                      'kyyyyyyyyyyyyok.',
                      'kyyyyyyyyyyyyok.',
                      'koooooooooooook.',
                      '.kkkkkkkkkkkkkk.'])


def draw_folder_open():
    """The open folder of the folder list: its front flap tipped forward."""
    return from_rows(['..kkkkk.........',
                      '.kwyyyyk........',
                      'kwyyyyyykkkkkk..',
                      'kwyyyyyyyyyyyyk.',
                      'kyykkkkkkkkkkkkk',
                      'kyykwwwwwwwwwwwk',
                      'kykwyyyyyyyyyyk.',
                      'kykwyyyyyyyyyyk.',
                      'kkwyyyyyyyyyyk..',
                      'kkwyyyyyyyyyyk..',
                      'kwyyyyyyyyyyok..',
                      'kkkkkkkkkkkkk...'])


def draw_drive():
    """A hard disk seen from the front, its light on."""
    return from_rows(['wwwwwwwwwwwwwwwk',
                      'wsssssssssssssgk',
                      'wsgggggggsssssgk',
                      'wswwwwwwwsssssgk',
                      'wsssssssssssllgk',
                      'wsssssssssssssgk',
                      'wggggggggggggggk',
                      'kkkkkkkkkkkkkkkk'])


def draw_tray_small():
    """The tray icon at the notification area's own size: the computer in its flames."""
    return from_rows(['................',
                      '.r............r.',
                      '.rr..........rr.',
                      'ryr.kkkkkkkk.ryr',
                      'ryrrksnnnnskrryr',
                      'yyyrksnwnnskryyy',
                      'yyyrksnnnnskryyy',
                      'ryyrksssssskryyr',
                      'rryykkkkkkkkyyrr',
                      'ryyyyykggkyyyyyr',
                      'rkkkkkkkkkkkkkkr',
                      'rkwwwwwwwwwwwwgk',
                      'rkwsgsgsgsgsgsgk',
                      'rkgggggggggggggk',
                      '.kkkkkkkkkkkkkk.',
                      '................'])


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else OUT_DIR
    os.makedirs(out, exist_ok=True)
    written = []

    def keep(name):
        path = os.path.join(out, name)
        written.append(path)
        return path

    write_bmp24(draw_background(), keep('background.bmp'))
    write_bmp24(draw_default(), keep('default.bmp'))
    write_bmp24(draw_about_band(), keep('aboutband.bmp'))
    write_bmp24(draw_wizard_strip(), keep('wizardstrip.bmp'))
    for name, pic, small in (('orvalin', draw_app_icon(), ()),
                             ('tray', draw_app_icon(tray=True), (draw_tray_small(),)),
                             ('folder', draw_folder_icon(), ())):
        write_ico16(pic, keep(name + '.ico'), *small)
        write_png(pic, keep(name + '.png'))
    for name, pic in (('folderclosed', draw_folder_closed()), ('folderopen', draw_folder_open()),
                      ('drive', draw_drive())):
        write_png(pic, keep(name + '.png'))
    for path in written:
        print('%-40s %7d bytes' % (os.path.relpath(path, ROOT), os.path.getsize(path)))


if __name__ == '__main__':
    main()
