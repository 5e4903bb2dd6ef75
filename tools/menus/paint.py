"""Pixel pictures in memory and their text form (the .art format of data/art/README.md).

A Picture is a grid of colours ("#rrggbb" or "#rrggbbaa" text, None for transparent).
Shapes are drawn into masks first and then shaded and outlined, so everything we draw
shares one look: a dark outline, light from the top left.
"""
import math
import random

OUTLINE = "#1a1c2c"

# Characters a palette may use: printable ASCII without '.', '#' and the space.
PALETTE_CHARS = [chr(c) for c in range(0x21, 0x7F) if chr(c) not in ".#"]


class Picture:
    def __init__(self, w, h, fill=None):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def inside(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def get(self, x, y):
        return self.px[y][x] if self.inside(x, y) else None

    def set(self, x, y, colour):
        x, y = int(x), int(y)
        if self.inside(x, y) and colour is not None:
            self.px[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, int(y0)), min(self.h, int(y1))):
            for x in range(max(0, int(x0)), min(self.w, int(x1))):
                self.px[y][x] = colour

    def paste(self, other, ox, oy):
        for y in range(other.h):
            for x in range(other.w):
                c = other.px[y][x]
                if c is not None:
                    self.set(ox + x, oy + y, c)

    def mirrored(self):
        p = Picture(self.w, self.h)
        p.px = [list(reversed(row)) for row in self.px]
        return p

    def copy(self):
        p = Picture(self.w, self.h)
        p.px = [list(row) for row in self.px]
        return p


class Mask:
    """Which pixels a shape covers; shapes are unions of discs, boxes and polygons."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.on = [[False] * w for _ in range(h)]

    def __contains__(self, p):
        x, y = p
        return 0 <= x < self.w and 0 <= y < self.h and self.on[y][x]

    def disc(self, cx, cy, r, ry=None):
        ry = r if ry is None else ry
        for y in range(int(cy - ry - 1), int(cy + ry + 2)):
            for x in range(int(cx - r - 1), int(cx + r + 2)):
                if 0 <= x < self.w and 0 <= y < self.h:
                    dx, dy = (x + 0.5 - cx) / max(r, 0.01), (y + 0.5 - cy) / max(ry, 0.01)
                    if dx * dx + dy * dy <= 1.0:
                        self.on[y][x] = True
        return self

    def box(self, x0, y0, x1, y1):
        for y in range(max(0, int(y0)), min(self.h, int(y1))):
            for x in range(max(0, int(x0)), min(self.w, int(x1))):
                self.on[y][x] = True
        return self

    def polygon(self, points):
        ys = [p[1] for p in points]
        for y in range(max(0, int(min(ys))), min(self.h, int(math.ceil(max(ys))) + 1)):
            yc = y + 0.5
            xs = []
            for i in range(len(points)):
                (x1, y1), (x2, y2) = points[i], points[(i + 1) % len(points)]
                if (y1 <= yc < y2) or (y2 <= yc < y1):
                    xs.append(x1 + (yc - y1) * (x2 - x1) / (y2 - y1))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(max(0, int(round(a))), min(self.w, int(round(b)))):
                    self.on[y][x] = True
        return self

    def cells(self):
        for y in range(self.h):
            for x in range(self.w):
                if self.on[y][x]:
                    yield x, y


def shade(mask, light, mid, dark, outline=OUTLINE, rim=None, picture=None, ox=0, oy=0, bands=(0.35, 0.75),
          dither=True):
    """Fills a mask with three tones lit from the top left, and outlines it."""
    pic = picture or Picture(mask.w, mask.h)
    cells = list(mask.cells())
    if not cells:
        return pic
    xs = [c[0] for c in cells]
    ys = [c[1] for c in cells]
    x0, x1, y0, y1 = min(xs), max(xs) + 1, min(ys), max(ys) + 1
    for x, y in cells:
        # distance from the lit corner, 0..1, with the edges away from the light darker
        t = 0.55 * (x - x0) / max(1, x1 - x0) + 0.75 * (y - y0) / max(1, y1 - y0)
        edge_r = (x + 1, y) not in mask
        edge_b = (x, y + 1) not in mask
        if edge_r or edge_b:
            t += 0.35
        edge_tl = (x - 1, y) not in mask or (x, y - 1) not in mask
        if edge_tl:
            t -= 0.25
        if dither and (x + y) % 2 == 0:
            t += 0.06
        tone = light if t < bands[0] else mid if t < bands[1] else dark
        if rim and edge_tl and t < bands[0] + 0.1:
            tone = rim
        pic.set(ox + x, oy + y, tone)
    if outline:
        for x, y in cells:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                if (x + dx, y + dy) not in mask:
                    px, py = ox + x + dx, oy + y + dy
                    if pic.inside(px, py) and (picture is None or True):
                        pic.set(px, py, outline)
    return pic


def outlined(pic, outline=OUTLINE, grow=1):
    """A copy one pixel larger on every side, with an outline around everything drawn."""
    out = Picture(pic.w + 2 * grow, pic.h + 2 * grow)
    out.paste(pic, grow, grow)
    add = []
    for y in range(out.h):
        for x in range(out.w):
            if out.px[y][x] is None:
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    if out.get(x + dx, y + dy) not in (None,) and out.get(x + dx, y + dy) != outline:
                        add.append((x, y))
                        break
    for x, y in add:
        out.px[y][x] = outline
    return out


# Noise ---------------------------------------------------------------------------

class Noise:
    """Smooth value noise in 2D, tileable in x with the given period."""

    def __init__(self, seed, period=384):
        rnd = random.Random(seed)
        self.grid = {}
        self.rnd = rnd
        self.period = period

    def _at(self, ix, iy, cell):
        key = (ix % max(1, self.period // cell), iy, cell)
        if key not in self.grid:
            self.grid[key] = self.rnd.random()
        return self.grid[key]

    def value(self, x, y, cell):
        gx, gy = x / cell, y / cell
        ix, iy = int(math.floor(gx)), int(math.floor(gy))
        fx, fy = gx - ix, gy - iy
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        a, b = self._at(ix, iy, cell), self._at(ix + 1, iy, cell)
        c, d = self._at(ix, iy + 1, cell), self._at(ix + 1, iy + 1, cell)
        return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy

    def fractal(self, x, y, cells=(48, 24, 12), weights=(0.55, 0.3, 0.15)):
        return sum(w * self.value(x, y, c) for c, w in zip(cells, weights))


# Text form -----------------------------------------------------------------------

def _palette_for(frames):
    colours = []
    for f in frames:
        for row in f.px:
            for c in row:
                if c is not None and c not in colours:
                    colours.append(c)
    if len(colours) > len(PALETTE_CHARS):
        raise ValueError(f"{len(colours)} colours are more than a file's palette can name")
    return {c: PALETTE_CHARS[i] for i, c in enumerate(colours)}


class ArtFile:
    """Sprites collected for one .art file; the palette is made from the colours used."""

    def __init__(self, comment, writer="tools/make_menus.py"):
        self.comment = comment
        self.writer = writer
        self.sprites = []

    def add(self, name, frames, pivot=None, border=None):
        if isinstance(frames, Picture):
            frames = [frames]
        w, h = frames[0].w, frames[0].h
        for f in frames:
            if (f.w, f.h) != (w, h):
                raise ValueError(f"{name}: frames of different sizes")
        self.sprites.append((name, frames, pivot, border))

    def text(self):
        palette = _palette_for([f for _, frames, _, _ in self.sprites for f in frames])
        lines = [f"# {line}" if line else "#" for line in self.comment.splitlines()]
        lines.append(f"# Written by {self.writer}; change the drawing there and run it again.")
        for colour, ch in palette.items():
            lines.append(f"color {ch} {colour}")
        for name, frames, pivot, border in self.sprites:
            lines.append("")
            lines.append(f"sprite {name}")
            if pivot:
                lines.append(f"pivot {pivot}" if isinstance(pivot, str) else f"pivot {pivot[0]} {pivot[1]}")
            if border:
                lines.append("border " + " ".join(str(b) for b in border))
            for f in frames:
                lines.append("frame")
                for row in f.px:
                    lines.append("".join("." if c is None else palette[c] for c in row))
                lines.append("")
        return "\n".join(lines).rstrip() + "\n"


def from_rows(rows, palette):
    """A picture from rows of characters and a palette (character → colour; '.' is clear)."""
    pic = Picture(len(rows[0]), len(rows))
    for y, row in enumerate(rows):
        if len(row) != pic.w:
            raise ValueError(f"row {y} is {len(row)} wide, not {pic.w}")
        for x, ch in enumerate(row):
            if ch != ".":
                pic.px[y][x] = palette[ch]
    return pic


def mix(a, b, t):
    """The colour between two "#rrggbb" colours."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def save_png(pic, path, scale=1, background="#000000"):
    """A preview of a picture (for looking at a drawing without starting the game)."""
    import struct
    import zlib

    def rgb(c):
        c = c or background
        return bytes(int(c[i:i + 2], 16) for i in (1, 3, 5))

    raw = b""
    for row in pic.px:
        line = b"".join(rgb(c) * scale for c in row)
        raw += (b"\x00" + line) * scale

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", pic.w * scale, pic.h * scale, 8, 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                chunk(b"IEND", b""))
