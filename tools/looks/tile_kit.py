"""Drawing 16x16 tiles: masonry, rough ground with a surface on top, and the ends of a
surface where it meets a pit. Tiles join their neighbours: every pattern here repeats
every 16 pixels across (and fills repeat down).
"""
import math
import random

from common import Picture

SIZE = 16


def blank():
    return Picture(SIZE, SIZE)


def masonry(tones, rows=(8, 8), widths=(8, 8), stagger=4, speckle=0, seed=0, pic=None, top=0):
    """Stone blocks in courses: tones = {light, face, shade, mortar[, speck]}. Course k has
    blocks `widths[k]` wide shifted by k * stagger; the joints are mortar, each block lit on
    its top and left edge and shaded on the bottom and right."""
    pic = pic or blank()
    rnd = random.Random(seed)
    y = top
    k = 0
    while y < SIZE:
        h = rows[k % len(rows)]
        w = widths[k % len(widths)]
        shift = (k * stagger) % w
        for dy in range(h):
            if y + dy >= SIZE:
                break
            for x in range(SIZE):
                bx = (x + shift) % w
                if dy == h - 1 or bx == w - 1:
                    c = tones["mortar"]
                elif dy == 0 or bx == 0:
                    c = tones["light"]
                elif dy == h - 2 or bx == w - 2:
                    c = tones["shade"]
                else:
                    c = tones["face"]
                    if speckle and rnd.random() < speckle:
                        c = tones.get("speck", tones["shade"])
                pic.px[y + dy][x] = c
        y += h
        k += 1
    return pic


def rough(tones, seed, density=0.12, pic=None, from_row=0):
    """A fill of earth, sand or rock: tones = (fill, light, dark), speckled so it tiles."""
    pic = pic or blank()
    rnd = random.Random(seed)
    fill, light, dark = tones
    for y in range(from_row, SIZE):
        for x in range(SIZE):
            r = rnd.random()
            pic.px[y][x] = light if r < density / 2 else dark if r < density else fill
    return pic


def surface(pic, profile, tones, thickness=3):
    """Lays a surface (grass, snow, sand) over the tile's top: `profile` gives for each
    column how many pixels it reaches down; tones = (light, mid, dark). The top row is the
    lit edge, the lowest pixel of each column the dark lip."""
    light, mid, dark = tones
    for x in range(SIZE):
        depth = thickness + profile[x]
        for y in range(depth):
            pic.px[y][x] = light if y == 0 else dark if y == depth - 1 else mid
    return pic


def wavy(amplitude, period=16, phase=0.0, seed=0, jitter=0):
    """A surface profile: a wave that repeats within the tile, with a little jitter."""
    rnd = random.Random(seed)
    return [max(0, int(round(amplitude * (1 + math.sin(2 * math.pi * x / period + phase)) / 2
                             + (rnd.randint(0, jitter) if jitter else 0)))) for x in range(SIZE)]


def edge(pic, side, outline, cut=3):
    """The end of a surface over a pit: the outer column darkened and the top corner cut."""
    xs = range(SIZE) if side == "left" else range(SIZE - 1, -1, -1)
    first = next(iter(xs))
    for y in range(SIZE):
        pic.px[y][first] = outline
    for k in range(cut):
        for y in range(cut - k):
            pic.px[y][first + (k if side == "left" else -k)] = None
    for k in range(cut):
        x = first + (k if side == "left" else -k)
        y = cut - k
        if 0 <= y < SIZE:
            pic.px[y][x] = outline
    return pic


def copy(pic):
    return pic.copy()
