"""Pixel art from simple shapes, for the art scripts beside it (enemies/, hazards/).

A picture is a list of shapes painted in order on a small canvas. Each shape fills the
pixels whose centres lie inside it with its colour, lights its top and left rim and
darkens its bottom and right rim (light falls from the top left), and draws its own
edge in the outline colour, so a shape painted over another gets a line between them.
Single pixels (eyes, teeth, sparks) go on top with `dot`. `Sprite.art()` writes the
`.art` text (data/art/README.md); `write_preview` draws sprites into a PNG so a drawing
can be looked at without the game.

    pic = Picture(16, 16)
    pic.ellipse(8, 9, 6, 5, "G", light="g", dark="t")
    pic.dot(5, 7, "w")
"""
import math
import struct
import zlib

OUTLINE = "K"


class Picture:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [["." for _ in range(w)] for _ in range(h)]

    def copy(self):
        p = Picture(self.w, self.h)
        p.px = [row[:] for row in self.px]
        return p

    # Shapes ----------------------------------------------------------------------------
    def shape(self, inside, fill, light=None, dark=None, outline=OUTLINE):
        mask = [[inside(x + 0.5, y + 0.5) for x in range(self.w)] for y in range(self.h)]

        def m(x, y):
            return 0 <= x < self.w and 0 <= y < self.h and mask[y][x]

        for y in range(self.h):
            for x in range(self.w):
                if not mask[y][x]:
                    continue
                edge = not (m(x - 1, y) and m(x + 1, y) and m(x, y - 1) and m(x, y + 1))
                if edge and outline:
                    self.px[y][x] = outline
                    continue
                lit = not m(x, y - 2) or not m(x - 2, y)
                shaded = not m(x, y + 2) or not m(x + 2, y)
                c = fill
                if lit and not shaded and light:
                    c = light
                elif shaded and not lit and dark:
                    c = dark
                self.px[y][x] = c
        return self

    def ellipse(self, cx, cy, rx, ry, fill, light=None, dark=None, outline=OUTLINE):
        return self.shape(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0, fill, light, dark,
                          outline)

    def rect(self, x0, y0, x1, y1, fill, light=None, dark=None, outline=OUTLINE):
        return self.shape(lambda x, y: x0 <= x < x1 and y0 <= y < y1, fill, light, dark, outline)

    def poly(self, points, fill, light=None, dark=None, outline=OUTLINE):
        def inside(x, y):
            n, hit = len(points), False
            for i in range(n):
                (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
                if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                    hit = not hit
            return hit

        return self.shape(inside, fill, light, dark, outline)

    def dot(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c
        return self

    def dots(self, points, c):
        for x, y in points:
            self.dot(x, y, c)
        return self

    def line(self, x0, y0, x1, y1, c):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            self.dot(round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n), c)
        return self

    # Whole-picture changes -------------------------------------------------------------
    def flipped_v(self):
        p = self.copy()
        p.px = [row[:] for row in reversed(self.px)]
        return p

    def flipped_h(self):
        p = self.copy()
        p.px = [list(reversed(row)) for row in self.px]
        return p

    def shifted(self, dx, dy):
        p = Picture(self.w, self.h)
        for y in range(self.h):
            for x in range(self.w):
                sx, sy = x - dx, y - dy
                if 0 <= sx < self.w and 0 <= sy < self.h:
                    p.px[y][x] = self.px[sy][sx]
        return p

    def squashed(self, rows):
        """Squeezed to `rows` rows high, standing on the bottom row (a flattened look)."""
        p = Picture(self.w, self.h)
        used = [y for y in range(self.h) if any(c != "." for c in self.px[y])]
        if not used:
            return p
        top, bottom = used[0], used[-1]
        span = bottom - top + 1
        for i in range(rows):
            src = top + min(span - 1, round(i * (span - 1) / max(rows - 1, 1)))
            p.px[self.h - rows + i] = self.px[src][:]
        return p

    def recolored(self, mapping):
        p = self.copy()
        p.px = [[mapping.get(c, c) for c in row] for row in self.px]
        return p

    def rows(self):
        return ["".join(r) for r in self.px]


class Sprite:
    def __init__(self, name, frames, pivot="bottom", note=""):
        self.name, self.frames, self.pivot, self.note = name, frames, pivot, note

    def art(self):
        out = []
        if self.note:
            out.append("# " + self.note)
        out += ["sprite " + self.name, "pivot " + self.pivot]
        for f in self.frames:
            out.append("frame")
            out += f.rows()
            out.append("")
        return "\n".join(out)


def write_art(path, header, palette, sprites):
    """palette: list of (char, colour, note)."""
    lines = ["# " + h for h in header]
    lines += ["color %s %s   %s" % (c, col, note) for c, col, note in palette]
    lines.append("")
    for s in sprites:
        lines.append(s.art())
    with open(path, "w") as f:
        f.write("\n".join(lines).rstrip() + "\n")


def _hex(col):
    col = col.lstrip("#")
    if len(col) == 3:
        col = "".join(ch * 2 for ch in col)
    r, g, b = int(col[0:2], 16), int(col[2:4], 16), int(col[4:6], 16)
    a = int(col[6:8], 16) if len(col) == 8 else 255
    return r, g, b, a


def write_preview(path, palette, sprites, scale=6, background=(96, 150, 200), width_px=120):
    """All frames of all sprites, a sprite's frames side by side, packed into rows, as a PNG."""
    colours = {c: _hex(col) for c, col, _ in palette}
    placed, x, y, row_h = [], 0, 0, 0
    for s in sprites:
        w = sum(p.w + 2 for p in s.frames) + 2
        h = max(p.h for p in s.frames) + 2
        if x and x + w > width_px:
            x, y, row_h = 0, y + row_h, 0
        ox = x
        for p in s.frames:
            placed.append((p, ox + 1, y + 1))
            ox += p.w + 2
        x += w
        row_h = max(row_h, h)
    width, height = width_px * scale, (y + row_h) * scale
    img = [[background + (255,) for _ in range(width)] for _ in range(height)]
    for p, px0, py0 in placed:
        for yy in range(p.h):
            for xx in range(p.w):
                c = p.px[yy][xx]
                if c == ".":
                    continue
                r, g, b, a = colours[c]
                k = a / 255.0
                for sy in range(scale):
                    for sx in range(scale):
                        X, Y = (px0 + xx) * scale + sx, (py0 + yy) * scale + sy
                        if X >= width or Y >= height:
                            continue
                        br, bg, bb, _ = img[Y][X]
                        img[Y][X] = (round(r * k + br * (1 - k)), round(g * k + bg * (1 - k)),
                                     round(b * k + bb * (1 - k)), 255)
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in img)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def arc_points(cx, cy, r, a0, a1, n):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / (n - 1))),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / (n - 1)))) for i in range(n)]
