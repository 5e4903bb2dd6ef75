"""The fifth world's background: a night kingdom of ruins and castles. A deep sky with the
moon and twinkling stars, castles on the far hills with lit windows, ruined walls and
arches nearer, and dead trees, broken pillars and lanterns in front; dark clouds pass."""
import random

from backdrop_kit import HALF_PX, TILE_PX, VIEW_PX, gradient, halves, periodic_heights, silhouette
from common import Mask, Picture, props, wrap, OUTLINE

SKY = [("#29366f", 36), ("#232c5e", 34), ("#1e2646", 36), ("#181e3a", 36), ("#141830", 36), ("#0c0e1c", 38)]
WINDOW = "#ffcd75"


STARS_W, STARS_H = 96, 88  # a patch of sky, four across and two up a tile


def stars(frame):
    """A patch of stars, one frame of their twinkle: each star has its own rhythm."""
    pic = Picture(STARS_W, STARS_H)
    rnd = random.Random(21)
    for _ in range(22):
        x, y = rnd.randrange(STARS_W), rnd.randrange(1, STARS_H - 1)
        rhythm = rnd.randrange(3)
        bright = (frame + rhythm) % 3 == 0
        big = rnd.random() < 0.25
        pic.px[y][x] = "#ffffff" if bright else rnd.choice(("#94b0c2", "#73eff7", "#c8d4e0"))
        if big and bright:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                wrap(pic, x + dx, y + dy, "#94b0c2")
    return pic


def moon():
    r = 14
    pic = Picture(2 * r + 2, 2 * r + 2)
    m = Mask(pic.w, pic.h).disc(r + 1, r + 1, r)
    bite = Mask(pic.w, pic.h).disc(r + 8, r - 4, r - 1)
    for x, y in m.cells():
        if (x, y) not in bite:
            pic.px[y][x] = "#f4f4f4" if x < r - 3 else "#dfe6f0"
    for x, y in ((r - 4, r + 4), (r - 1, r + 8), (r - 6, r - 2)):
        pic.px[y][x] = "#c8d4e0"
    return pic


def castles():
    heights = periodic_heights(HALF_PX, 64, [(1, 10, 1.0), (2, 5, 0.2)])
    pic = silhouette(heights, ("#333c57", "#2a3048", "#20253a"), top_pad=70)
    rnd = random.Random(9)
    for x0, big in ((20, True), (120, True)):
        c = props.castle(rnd, ["#2e3656", "#262c48", "#1e2238"], ["#3f1a44", "#2a1030", "#1a0c22"], big=big)
        for y in range(c.h):
            for x in range(c.w):
                col = c.px[y][x]
                if col:
                    if col == "#ffcd75":
                        col = WINDOW
                    wrap(pic, x0 + x, pic.h - int(heights[x0 + c.w // 2]) - c.h + y + 3, col)
    return pic


def ruins():
    heights = periodic_heights(HALF_PX, 20, [(1, 4, 2.0), (3, 2, 0.5)])
    pic = silhouette(heights, ("#3a4466", "#2e3656", "#232a46"), top_pad=86)
    m = Mask(pic.w, pic.h)
    base = pic.h - 14
    m.box(10, base - 72, 70, base)  # a wall with an arch, its top broken
    hole = Mask(pic.w, pic.h).box(26, base - 36, 54, base).disc(40, base - 36, 14)
    for x in range(10, 70):
        broken = int(6 * abs(((x * 7) % 13) / 13 - 0.5) + (x - 10) * 0.2)
        for y in range(base - 72, base - 72 + broken):
            m.on[y][x] = False
    for x, y in list(m.cells()):
        if (x, y) in hole:
            m.on[y][x] = False
    m.box(118, base - 74, 134, base).box(115, base - 78, 137, base - 72)  # a lone tower of a gate
    m.box(150, base - 30, 184, base)
    for x, y in m.cells():
        lit = (x - 1, y) not in m or (x, y - 1) not in m
        brick = (y % 6 == 0) or ((x + (y // 6) * 4) % 10 == 0)
        pic.px[y][x] = "#566c86" if lit else "#29304e" if brick else "#3a4466"
    pic.px[base - 50][124] = WINDOW
    pic.px[base - 49][124] = WINDOW
    return pic


def graveyard():
    heights = periodic_heights(HALF_PX, 22, [(1, 5, 0.7), (3, 2, 1.6)], seed=3)
    pic = silhouette(heights, ("#232a46", "#1a1e34", "#141830"), rim="#333c57", top_pad=40)
    rnd = random.Random(5)
    things = [(20, props.dead_tree(rnd, ["#333c57", "#232a46", "#141830"])),
              (62, props.pillar(rnd, ["#3a4466", "#2a3048", "#1e2238"], h=22)),
              (100, props.pillar(rnd, ["#3a4466", "#2a3048", "#1e2238"], h=10)),
              (140, props.dead_tree(rnd, ["#333c57", "#232a46", "#141830"])),
              (176, props.pillar(rnd, ["#3a4466", "#2a3048", "#1e2238"], h=14))]
    for x0, thing in things:
        scale = 2 if thing.h < 24 else 1
        ground = pic.h - int(round(heights[x0]))
        for y in range(thing.h * scale):
            for x in range(thing.w * scale):
                c = thing.px[y // scale][x // scale]
                if c:
                    wrap(pic, x0 - thing.w * scale // 2 + x, ground - thing.h * scale + y + 2, c)
    return pic


def dark_cloud():
    pic = Picture(70, 14)
    m = Mask(70, 14).disc(16, 8, 14, 5).disc(38, 6, 18, 6).disc(58, 9, 11, 4)
    for x, y in m.cells():
        pic.px[y][x] = "#3a4466" if (x, y - 1) not in m else "#232a46" if (x, y + 2) not in m else "#2e3656"
    return pic


def night():
    sprites = [
        ("bg_night_sky", gradient(SKY), "bottom"),
        ("bg_night_stars", [stars(f) for f in range(3)], "bottom"),
        ("bg_night_moon", moon(), "center"),
        ("bg_night_cloud", dark_cloud(), "bottom"),
        ("bg_night_castles", castles(), "bottom"),
        ("bg_night_ruins", ruins(), "bottom"),
        ("bg_night_graveyard", graveyard(), "bottom"),
    ]
    depths = [
        {"name": "Sky", "speed": 1.0, "order": -400, "tiles": 3,
         "parts": [("bg_night_sky", (0, 0), (TILE_PX, 1)), ("bg_night_moon", (6.5, 10.6), None)]},
        {"name": "Stars", "speed": 1.0, "order": -390, "tiles": 3,
         "parts": [("bg_night_stars_0", (x, y), None) for y in (2.5, 8) for x in (-9, -3, 3, 9)],
         "twinkle": ["bg_night_stars_0", "bg_night_stars_1", "bg_night_stars_2"]},
        {"name": "Clouds", "speed": 0.93, "order": -380, "tiles": 4, "drift": "background_drift",
         "parts": [("bg_night_cloud", (-5, 9.0), None), ("bg_night_cloud", (7, 11.5), None)]},
        {"name": "Castles", "speed": 0.88, "order": -350, "tiles": 3, "parts": halves("bg_night_castles")},
        {"name": "Ruins", "speed": 0.74, "order": -300, "tiles": 3, "parts": halves("bg_night_ruins")},
        {"name": "Graveyard", "speed": 0.58, "order": -200, "tiles": 3, "parts": halves("bg_night_graveyard")},
    ]
    return sprites, depths
