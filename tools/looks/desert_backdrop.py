"""The desert world's two backgrounds.

On land (its dry stretches): a hot sky with the sun, pyramids far off, dunes, and nearer
dunes with palms and cacti; pale clouds drift. Under water (most of its levels): the
light from the surface, beams of it, sunken ruins far off, a seabed of dunes with weed and
coral, bubbles rising, and the water's rippling surface just below the top of the view.
"""
import math
import random

from backdrop_kit import HALF_PX, TILE_PX, VIEW_PX, glow_towards, gradient, halves, periodic_heights, put, silhouette, \
    speck_parts, specks
from common import Mask, Picture, props, wrap, OUTLINE

SKY = [("#fcecc0", 36), ("#f8e0b0", 30), ("#bce4f0", 30), ("#94d4f4", 34), ("#73c4f4", 38), ("#55b0f0", 48)]
WATER = [("#1e3a6a", 40), ("#224a7a", 40), ("#275a8c", 40), ("#2c6c9c", 36), ("#3380ae", 30), ("#3a94c0", 30)]
CLOUD = {"light": "#ffffff", "fill": "#fdf4e4", "shade": "#f0dcc0"}


def pyramids():
    pic = Picture(HALF_PX, 96)
    stone = ["#f0d098", "#d8ac6a", "#b88a50"]
    for x0, w, h in ((10, 100, 62), (96, 70, 42), (150, 56, 34)):
        p = props.pyramid(None, stone, w, h)
        for y in range(p.h):
            for x in range(p.w):
                if p.px[y][x]:
                    wrap(pic, x0 + x, pic.h - p.h + y, p.px[y][x])
    for x in range(HALF_PX):  # the sand they stand in
        for y in range(pic.h - 6, pic.h):
            pic.px[y][x] = "#ecc884" if y > pic.h - 5 else "#f4d8a0"
    return pic


def dunes(base, amp, tones, seed, pad=0):
    heights = periodic_heights(HALF_PX, base, [(1, amp, 0.7 + seed), (2, amp * 0.5, 2.2 + seed), (3, amp * 0.2, seed)])
    return heights, silhouette(heights, tones, rim=tones[0], top_pad=pad)


def oasis():
    heights, pic = dunes(34, 9, ("#fce4a4", "#f2cf86", "#dcaa62"), 1.3, pad=34)
    rnd = random.Random(6)
    for x, kind in ((22, "palm"), (60, "cactus"), (118, "palm"), (136, "palm"), (176, "cactus")):
        thing = props.palm(rnd, ["#a7f070", "#38b764", "#257179"], ["#d8a062", "#a8703e", "#6e4626"]) \
            if kind == "palm" else props.cactus(rnd, ["#7fd35e", "#38b764", "#257179"])
        ground = pic.h - int(round(heights[x]))
        for y in range(thing.h):
            for tx in range(thing.w):
                c = thing.px[y][tx]
                if c:
                    wrap(pic, x - thing.w // 2 + tx, ground - thing.h + y + 2, c)
    glow_towards(pic, "#b8804a", 30, 0.8)  # darker below, so that pits read as pits
    return pic


def cloud(w, h, circles):
    pic = Picture(w, h)
    m = Mask(w, h)
    for cx, cy, r in circles:
        m.disc(cx, cy, r)
    for x, y in m.cells():
        if y >= h - 2:
            continue
        top = (x, y - 2) not in m
        pic.px[y][x] = CLOUD["light"] if top else CLOUD["shade"] if y > h - 5 else CLOUD["fill"]
    return pic


def sun():
    r = 16
    pic = Picture(2 * r + 8, 2 * r + 8)
    c = r + 4
    for y in range(pic.h):
        for x in range(pic.w):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c)
            if d < r:
                pic.px[y][x] = "#fffbe8" if d < r * 0.6 else "#fff0b8"
            elif d < r + 3 and (x + y) % 2:
                pic.px[y][x] = "#fff4c8"
    return pic


def desert():
    sprites = [
        ("bg_desert_sky", gradient(SKY), "bottom"),
        ("bg_desert_sun", sun(), "center"),
        ("bg_desert_cloud", cloud(56, 20, [(12, 12, 8), (26, 9, 10), (42, 12, 8)]), "bottom"),
        ("bg_desert_pyramids", pyramids(), "bottom"),
        ("bg_desert_dunes", dunes(60, 14, ("#f8dca0", "#eec27c", "#d8a864"), 0.2)[1], "bottom"),
        ("bg_desert_oasis", oasis(), "bottom"),
    ]
    depths = [
        {"name": "Sky", "speed": 1.0, "order": -400, "tiles": 3,
         "parts": [("bg_desert_sky", (0, 0), (TILE_PX, 1)), ("bg_desert_sun", (7.5, 10.5), None)]},
        {"name": "Clouds", "speed": 0.93, "order": -380, "tiles": 4, "drift": "background_drift",
         "parts": [("bg_desert_cloud", (-6, 10.8), None), ("bg_desert_cloud", (5, 11.8), None)]},
        {"name": "Pyramids", "speed": 0.88, "order": -350, "tiles": 3, "parts": halves("bg_desert_pyramids", 2.2)},
        {"name": "Dunes", "speed": 0.75, "order": -300, "tiles": 3, "parts": halves("bg_desert_dunes")},
        {"name": "Oasis", "speed": 0.6, "order": -200, "tiles": 3, "parts": halves("bg_desert_oasis")},
    ]
    return sprites, depths


# Under water --------------------------------------------------------------------------

BEAMS_PX = 150  # the beams fade out before the seabed: no picture below that, nothing to draw


def beams():
    """Light falling from the surface in slanting beams, drawn half see-through."""
    pic = Picture(HALF_PX, BEAMS_PX)
    for x0, width in ((20, 14), (70, 8), (120, 18), (168, 10)):
        for y in range(BEAMS_PX):
            fade = 1 - y / BEAMS_PX
            for dx in range(width):
                if (dx + y) % 3 == 0 and fade < 0.5:
                    continue
                a = int(0x22 * fade) + 4
                wrap(pic, x0 + dx + y // 3, y, f"#c8fcff{a:02x}")
    return pic


def ruins():
    pic = Picture(HALF_PX, 120)
    tones = ("#3a7aa0", "#2e6a90", "#275a80")
    m = Mask(HALF_PX, 120)
    for x0, h in ((14, 70), (46, 52), (132, 86), (164, 40)):  # columns, some broken
        m.box(x0, 120 - h, x0 + 12, 120)
        m.box(x0 - 2, 120 - h, x0 + 14, 120 - h + 5)
    m.box(14, 50, 58, 58)  # a lintel still lying across two of them
    arch = Mask(HALF_PX, 120).box(84, 56, 124, 120)
    hole = Mask(HALF_PX, 120).box(92, 80, 116, 120).disc(104, 80, 12)
    for x, y in arch.cells():
        if (x, y) not in hole:
            m.on[y][x] = True
    for x, y in m.cells():
        lit = (x - 1, y) not in m
        pic.px[y][x] = tones[0] if lit or (x, y - 1) not in m else tones[2] if (x + 1, y) not in m else tones[1]
    return pic


def seabed():
    heights = periodic_heights(HALF_PX, 26, [(1, 6, 0.3), (3, 3, 1.7), (5, 1.5, 0.2)])
    pic = silhouette(heights, ("#3a6a7a", "#2a5566", "#1e4050"), rim="#4a8a90", top_pad=40)
    rnd = random.Random(8)
    for x in range(0, HALF_PX, 9):  # weed
        ground = pic.h - int(round(heights[x]))
        length = rnd.randint(10, 34)
        for k in range(length):
            sway = int(round(2 * math.sin(k * 0.35 + x)))
            put(pic, x + sway, ground - k, "#1e6a5a" if k % 5 else "#2a8a6a")
            put(pic, x + sway + 1, ground - k, "#16504a")
    for x in (30, 104, 150):  # coral
        ground = pic.h - int(round(heights[x]))
        for branch in (-4, 0, 4):
            for k in range(8 + abs(branch)):
                put(pic, x + branch + (k // 4) * (1 if branch > 0 else -1 if branch < 0 else 0), ground - k,
                    "#b13e53" if k % 3 else "#ef7d57")
    return pic


def bubble(pic, x, y, rnd):
    if rnd.random() < 0.35:
        for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)):
            put(pic, x + dx, y + dy, "#a8e8f8")
        put(pic, x - 1, y - 1, "#ffffff")
    else:
        put(pic, x, y, "#a8e8f8")


def surface_waves():
    """The underside of the water's surface: a bright rippling band, one wave (48 pixels) a picture."""
    pic = Picture(48, 10)
    for x in range(48):
        crest = 3 + int(round(1.6 * math.sin(2 * math.pi * x / 48) + 0.6 * math.sin(2 * math.pi * x / 24)))
        for y in range(crest):
            pic.px[y][x] = "#73eff7a0" if y < crest - 1 else "#c8fcffe0"
        for y in range(crest, crest + 3):
            if (x + y) % 2 == 0:
                pic.px[y][x] = "#c8fcff60"
    return pic


def tint():
    pic = Picture(1, 1)
    pic.px[0][0] = "#3a94c038"
    return pic


def water():
    sprites = [
        ("bg_water_depth", gradient(WATER), "bottom"),
        ("bg_water_beams", beams(), "bottom"),
        ("bg_water_ruins", ruins(), "bottom"),
        ("bg_water_seabed", seabed(), "bottom"),
        ("bg_water_bubbles", specks(17, 14, bubble), "bottom"),
        ("bg_water_surface", surface_waves(), "bottom"),
        ("bg_water_tint", tint(), "bottom"),
    ]
    depths = [
        {"name": "Depth", "speed": 1.0, "order": -400, "tiles": 3,
         "parts": [("bg_water_depth", (0, 0), (TILE_PX, 1))]},
        {"name": "Beams", "speed": 0.95, "order": -380, "tiles": 3,
         "parts": halves("bg_water_beams", (VIEW_PX - BEAMS_PX) / 16)},
        {"name": "Ruins", "speed": 0.82, "order": -300, "tiles": 3, "parts": halves("bg_water_ruins")},
        {"name": "Seabed", "speed": 0.62, "order": -200, "tiles": 3, "parts": halves("bg_water_seabed")},
        {"name": "Bubbles", "speed": 0.6, "order": -150, "tiles": 4, "drift": "background_rise",
         "parts": speck_parts("bg_water_bubbles", falling=False)},
        # the surface stands in the level just under the interface, in front of the play, rippling along
        {"name": "Surface", "speed": 0.0, "order": 20, "tiles": 4, "drift": "background_ripple",
         "layer": "Foreground", "parts": [("bg_water_surface", (-10.5 + 3 * k, 11.6), None) for k in range(8)]},
        # everything in the water, the character too, is seen through a little blue
        {"name": "Tint", "speed": 1.0, "order": 10, "tiles": 3, "layer": "Foreground",
         "parts": [("bg_water_tint", (0, 0), (TILE_PX, VIEW_PX))]},
    ]
    return sprites, depths
