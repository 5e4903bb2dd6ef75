"""The fourth world's background: canyons at dusk. A sky burning from violet to orange
with the sun going down, far mesas, banded canyon walls, and near rock spires and cacti
against the light; long clouds lit from below drift by."""
import random

from backdrop_kit import HALF_PX, TILE_PX, glow_towards, gradient, halves, periodic_heights, silhouette
from common import Mask, Picture, props, wrap

SKY = [("#ffc080", 30), ("#ffa060", 28), ("#ef7d57", 30), ("#d05a52", 30), ("#b13e53", 30), ("#8a3058", 32),
       ("#5d275d", 36)]


def sun():
    r = 26
    pic = Picture(2 * r, r + 6)
    for y in range(pic.h):
        for x in range(pic.w):
            d = ((x + 0.5 - r) ** 2 + (y + 0.5 - r) ** 2) ** 0.5
            if d < r:
                band = y > r - 10 and (y - (r - 10)) % 4 == 0  # the haze cuts it in bands near the horizon
                pic.px[y][x] = None if band else "#fff0b8" if d < r * 0.55 else "#ffd890" if d < r * 0.85 \
                    else "#ffb070"
    return pic


def mesas():
    pic = Picture(HALF_PX, 110)
    rnd = random.Random(3)
    for x0, w, h in ((-10, 76, 70), (70, 40, 96), (112, 90, 54), (160, 50, 80)):
        m = props.mesa(rnd, ["#a8485a", "#86324a", "#6e2a4a"], w, h)
        for y in range(m.h):
            for x in range(m.w):
                if m.px[y][x]:
                    wrap(pic, x0 + x, pic.h - m.h + y, m.px[y][x])
    glow_towards(pic, "#ef7d57", 50, 0.3)
    return pic


def canyon():
    heights = periodic_heights(HALF_PX, 62, [(1, 16, 0.4), (2, 9, 2.5), (5, 4, 1.0)], seed=5, jag=1.2)
    # flat tops: canyon walls are cut level
    heights = [min(h, 74) for h in heights]
    return silhouette(heights, ("#e88a5a", "#c0583a", "#9a4030"), rim="#ffb070", strata=(0, 7))


def spires():
    heights = periodic_heights(HALF_PX, 24, [(1, 5, 2.0), (4, 2, 0.4)], seed=1)
    pic = silhouette(heights, ("#6e2a3a", "#4a1e34", "#3a1a30"), rim="#b13e53", top_pad=70)
    m = Mask(pic.w, pic.h)
    for cx, w, h in ((30, 12, 62), (40, 7, 40), (128, 16, 78), (142, 8, 46)):  # rock needles
        base = pic.h - 20
        m.polygon([(cx - w / 2, base), (cx - w / 5, base - h), (cx + w / 4, base - h + 4), (cx + w / 2, base)])
    for x, y in m.cells():
        pic.px[y][x] = "#b13e53" if (x - 1, y) not in m else "#4a1e34" if (x + 1) % 5 else "#3a1a30"
    rnd = random.Random(4)
    for x in (76, 96, 170):
        c = props.cactus(rnd, ["#5d275d", "#3f1a44", "#2a1030"])
        for y in range(c.h):
            for tx in range(c.w):
                if c.px[y][tx]:
                    wrap(pic, x + tx, pic.h - int(heights[x]) - c.h + y + 2, c.px[y][tx])
    return pic


def long_cloud():
    pic = Picture(90, 12)
    m = Mask(90, 12).disc(20, 7, 18, 4).disc(50, 6, 26, 5).disc(74, 8, 14, 3)
    for x, y in m.cells():
        pic.px[y][x] = "#ffc080" if (x, y + 2) not in m else "#d05a52" if (x, y - 2) not in m else "#ef7d57"
    return pic


def dusk():
    sprites = [
        ("bg_dusk_sky", gradient(SKY), "bottom"),
        ("bg_dusk_sun", sun(), "bottom"),
        ("bg_dusk_cloud", long_cloud(), "bottom"),
        ("bg_dusk_mesas", mesas(), "bottom"),
        ("bg_dusk_canyon", canyon(), "bottom"),
        ("bg_dusk_spires", spires(), "bottom"),
    ]
    depths = [
        {"name": "Sky", "speed": 1.0, "order": -400, "tiles": 3,
         "parts": [("bg_dusk_sky", (0, 0), (TILE_PX, 1)), ("bg_dusk_sun", (5, 6.6), None)]},
        {"name": "Clouds", "speed": 0.94, "order": -380, "tiles": 4, "drift": "background_drift",
         "parts": [("bg_dusk_cloud", (-7, 9.5), None), ("bg_dusk_cloud", (6, 11.2), None)]},
        {"name": "Mesas", "speed": 0.88, "order": -350, "tiles": 3, "parts": halves("bg_dusk_mesas", 2)},
        {"name": "Canyon", "speed": 0.74, "order": -300, "tiles": 3, "parts": halves("bg_dusk_canyon")},
        {"name": "Spires", "speed": 0.58, "order": -200, "tiles": 3, "parts": halves("bg_dusk_spires")},
    ]
    return sprites, depths
