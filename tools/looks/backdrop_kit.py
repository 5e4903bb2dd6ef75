"""The pieces a world's background is made of, shared by the looks in backdrops.py.

A background is depths (ScrollingBackground groups) of equal tiles one screen (24 units,
384 pixels) wide. A depth is described as

    {"name": "FarWall", "speed": 0.9, "order": -300, "tiles": 3, "drift": None,
     "parts": [(sprite, (x, y), scale), ...]}

where the parts are the pictures of one tile, placed from the tile's middle (x) and the
level's bottom (y), in units. Pictures that repeat side by side are 192 pixels wide and
placed twice a tile, so they join without a seam wherever a tile ends.

Moving scenery uses a drift: the depth's Animator moves the whole group by one period of
its pattern and starts over, which looks the same since the pattern repeats.
"""
import math
import random

from common import Noise, Picture, mix, wrap, dither

TILE_UNITS = 24
TILE_PX = TILE_UNITS * 16
HALF_PX = TILE_PX // 2
VIEW_PX = 216

# The pattern of falling or rising specks: 6 x 6.75 units, four across and three up a tile.
SPECK_W, SPECK_H = 96, 108


def gradient(bands):
    """A one pixel wide sky, `bands` from the bottom up as (colour, rows); stretched to a tile."""
    pic = Picture(1, VIEW_PX)
    rows = []
    for i, (colour, n) in enumerate(bands):
        below = bands[i - 1][0] if i else colour
        rows += [below if r in (1, 3) else colour for r in range(n)]
    rows += [bands[-1][0]] * max(0, VIEW_PX - len(rows))
    for y, colour in enumerate(rows[:VIEW_PX]):
        pic.px[VIEW_PX - 1 - y][0] = colour
    return pic


def silhouette(heights, tones, rim=None, top_pad=0, strata=None):
    """Land of the given heights (pixels from the bottom, one a column), lit from the left:
    tones = (light, fill, shade). The rim is the top edge's colour; `strata` draws bands."""
    w = len(heights)
    h = int(math.ceil(max(heights))) + 2 + top_pad
    pic = Picture(w, h)
    light, fill, dark = tones
    for x in range(w):
        top = heights[x]
        slope = heights[(x + 1) % w] - heights[x - 1]
        ht = int(round(top))
        for d in range(ht):
            y = h - 1 - (ht - 1 - d)  # d = 0 is the top pixel
            if d == 0:
                colour = rim or light
            elif slope > 0.5 and d < 3:
                colour = light
            elif slope < -0.5 and (d < 2 + int(-slope * 3) or (d < 5 + int(-slope * 3) and dither(x, y))):
                colour = dark
            else:
                colour = fill
            if strata and d > 1 and colour == fill:
                band = (h - 1 - y + strata[0]) % strata[1]
                if band == 0:
                    colour = dark
                elif band == 1 and dither(x, y):
                    colour = dark
            pic.px[y][x] = colour
    return pic


def periodic_heights(w, base, waves, seed=0, jag=0.0):
    """Heights as a sum of sines that repeat within w; `jag` adds a rough edge."""
    rnd = random.Random(seed)
    rough = [rnd.uniform(-jag, jag) for _ in range(w)]
    out = []
    for x in range(w):
        v = base
        for k, amplitude, phase in waves:
            v += amplitude * math.sin(2 * math.pi * k * x / w + phase)
        out.append(v + rough[x])
    return out


def peaks(w, base, spots, seed=0):
    """Mountain heights: sharp peaks (x, height, steepness) that repeat within w."""
    noise = Noise(seed, period=w)
    out = []
    for x in range(w):
        h = 0
        for px, ph, steep in spots:
            for shift in (-w, 0, w):
                h = max(h, ph - abs(x - px - shift) * steep)
        out.append(max(base, h) + 3 * (noise.value(x, 1, 8) - 0.5))
    return out


def snow_caps(pic, heights, snow, depth_of):
    """Whitens the tops of a silhouette down to depth_of(height) pixels, with a ragged,
    dithered lower edge; the slopes turned from the light take the second colour."""
    h = pic.h
    w = len(heights)
    for x, top in enumerate(heights):
        ht = int(round(top))
        d = depth_of(top) * (0.75 + 0.25 * math.sin(x * 0.9) + 0.15 * math.sin(x * 2.3))
        away = heights[(x + 1) % w] - heights[x - 1] < -0.4
        for k in range(int(d)):
            y = h - ht + k
            if 0 <= y < h and pic.px[y][x] is not None:
                if k >= d - 2 and not dither(x, y):
                    continue
                pic.px[y][x] = snow[1] if away and k > 0 else snow[0]


def specks(seed, count, draw):
    """A pattern of small things scattered over SPECK_W x SPECK_H, repeating both ways."""
    rnd = random.Random(seed)
    pic = Picture(SPECK_W, SPECK_H)
    for _ in range(count):
        draw(pic, rnd.randrange(SPECK_W), rnd.randrange(SPECK_H), rnd)
    return pic


def put(pic, x, y, colour):
    """A pixel that wraps both ways (for the speck patterns)."""
    wrap(pic, x, y % pic.h, colour)


def speck_parts(sprite, falling):
    """Where a tile carries its speck pattern: four across and three up, starting a
    pattern below the view for rising specks and above it for falling ones."""
    rows = (0, 6.75, 13.5) if falling else (-6.75, 0, 6.75)
    return [(sprite, (x, y), None) for y in rows for x in (-9, -3, 3, 9)]


def halves(sprite, y=0):
    """A 192 pixel picture placed twice a tile."""
    return [(sprite, (-6, y), None), (sprite, (6, y), None)]


def glow_towards(pic, colour, rows, strength, steps=4):
    """Tints the bottom `rows` of a picture towards a colour (light from below: lava, sunset),
    in a few steps dithered into each other, so it stays a handful of colours."""
    bayer = ((0, 2), (3, 1))
    for y in range(max(0, pic.h - rows), pic.h):
        t = steps * strength * (y - (pic.h - rows)) / max(1, rows)
        for x in range(pic.w):
            c = pic.px[y][x]
            if c is not None and len(c) == 7:
                step = int(t) + (1 if t - int(t) > (bayer[y % 2][x % 2] + 0.5) / 4 else 0)
                pic.px[y][x] = mix(c, colour, step / steps)
