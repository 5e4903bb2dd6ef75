"""Pictures for the Tiled editor, drawn from our own art: a tileset's tiles on a grid, and
the look of a template (its sprites composed as the game places them).

A picture is a dict {(x, y): (r, g, b, a)} of the pixels it sets, in pixels from an origin,
y down; `to_rows` cuts it into rows for a PNG.
"""
import struct
import zlib

from art import CLEAR

PX = 16  # pixels a world unit


def png_bytes(rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    h, w = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in rows)
    header = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def over(dst, src):
    """`src` painted over `dst` (straight alpha)."""
    sa = src[3] / 255
    if sa >= 1 or dst[3] == 0:
        return src
    da = dst[3] / 255 * (1 - sa)
    a = sa + da
    if a <= 0:
        return CLEAR
    return tuple(round((src[i] * sa + dst[i] * da) / a) for i in range(3)) + (round(a * 255),)


def stamp(picture, sprite, at, scale=(1, 1), tint=(255, 255, 255, 255)):
    """Paints the sprite's first frame with its pivot at `at` (pixels, y down), mirrored by a
    negative scale (whole-pixel scales only: our objects are never stretched by fractions)."""
    frame = sprite.frames[0]
    px, py = sprite.pivot
    sx = -1 if scale[0] < 0 else 1
    sy = -1 if scale[1] < 0 else 1
    for y, row in enumerate(frame):
        for x, c in enumerate(row):
            if c[3] == 0:
                continue
            c = tuple(c[i] * tint[i] // 255 for i in range(4))
            tx = int(round(at[0] + (x + 0.5 - px) * sx - 0.5))
            ty = int(round(at[1] + (y + 0.5 - py) * sy - 0.5))
            picture[(tx, ty)] = over(picture.get((tx, ty), CLEAR), c)


def bounds(picture):
    xs = [x for x, _ in picture]
    ys = [y for _, y in picture]
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def to_rows(picture, left, top, width, height):
    return [[picture.get((left + x, top + y), CLEAR) for x in range(width)] for y in range(height)]


def centred(picture):
    """The picture cut so that its origin is the middle of the image (the editor then places
    the object by the middle of its picture, which is where the game puts its position)."""
    l, t, r, b = bounds(picture)
    hw, hh = max(-l, r, 1), max(-t, b, 1)
    return to_rows(picture, -hw, -hh, 2 * hw, 2 * hh)


def tile_grid(sprites, names, columns=8):
    """A tileset image: tile i in cell i (left to right, top to bottom), each sprite with its
    pivot in the middle of its cell, as the game draws a tile in the middle of its square. The
    cell is 16 pixels, or a multiple when a sprite reaches beyond its square (the tileset then
    shifts its tiles back by the difference). Returns rows, cell size, columns."""
    cell = PX
    for n in names:
        s = sprites[n]
        px, py = s.pivot
        reach = max(px, s.width - px, py, s.height - py)
        while reach > cell / 2:
            cell += PX
    columns = max(1, min(columns, len(names)))
    rows_n = (len(names) + columns - 1) // columns
    picture = {}
    for i, n in enumerate(names):
        cx = (i % columns) * cell + cell / 2
        cy = (i // columns) * cell + cell / 2
        stamp(picture, sprites[n], (cx, cy))
    return to_rows(picture, 0, 0, columns * cell, rows_n * cell), cell, columns
