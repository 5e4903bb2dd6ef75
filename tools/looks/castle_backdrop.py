"""The castle's background: a hall of dark stone lit from below by lava.

Depths, back to front: the far wall with barred, arched windows onto the night; a
colonnade of arches with banners; embers rising from the lava; chains hanging from the
vault and rubble at the bottom.
"""
import math

from backdrop_kit import HALF_PX, VIEW_PX, glow_towards, halves, put, speck_parts, specks
from common import Mask, Picture, OUTLINE, dither

STONE = {"light": "#3a4466", "face": "#2e3656", "shade": "#232a46", "mortar": "#1a1c2c"}
NIGHT = "#141830"
LAVA_GLOW = "#b13e53"


def far_wall():
    pic = Picture(HALF_PX, VIEW_PX)
    for y in range(VIEW_PX):
        row, in_row = divmod(y, 12)
        for x in range(HALF_PX):
            in_block = (x + (12 if row % 2 else 0)) % 24
            if in_row == 11 or in_block == 23:
                c = STONE["mortar"]
            elif in_row == 0 or in_block == 0:
                c = STONE["light"]
            elif in_row == 10 or in_block == 22:
                c = STONE["shade"]
            else:
                c = STONE["face"] if (x * 7 + y * 13 + row * 5) % 23 else STONE["shade"]
            pic.px[y][x] = c
    for cx in (48, 144):
        window(pic, cx, top=46, width=20, height=64)
    glow_towards(pic, LAVA_GLOW, 70, 0.45)
    return pic


def window(pic, cx, top, width, height):
    half = width / 2
    opening = Mask(pic.w, pic.h).box(cx - half, top + half, cx + half, top + height).disc(cx, top + half, half)
    frame = Mask(pic.w, pic.h).box(cx - half - 2, top + half, cx + half + 2, top + height + 3)
    frame.disc(cx, top + half, half + 2)
    for x, y in frame.cells():
        pic.px[y][x] = "#566c86" if x < cx else "#3e4a6a"
    for x, y in opening.cells():
        pic.px[y][x] = NIGHT
    pic.set(cx - 5, top + 20, "#94b0c2")  # a star through the bars
    pic.set(cx + 4, top + 34, "#73eff7")
    for x in range(int(cx - half) + 3, int(cx + half), 5):
        for y in range(top, top + height):
            if (x, y) in opening:
                pic.px[y][x] = OUTLINE
    for x in range(int(cx - half) - 2, int(cx + half) + 3):
        pic.set(x, top + height + 1, "#94b0c2")  # the sill catches the light
        pic.set(x, top + height + 2, "#566c86")


def colonnade():
    pic = Picture(HALF_PX, VIEW_PX)
    vault = Mask(HALF_PX, VIEW_PX).box(0, 0, HALF_PX, 40)
    arches = Mask(HALF_PX, VIEW_PX).disc(48, 44, 36).disc(144, 44, 36)
    for x, y in vault.cells():
        if (x, y) not in arches:
            pic.px[y][x] = "#3e4a6a" if y < 36 or (x + y) % 3 else "#566c86"
    for x, y in arches.cells():  # the arch's lit edge
        if y < 40 and any((x + dx, y + dy) not in arches for dx, dy in ((0, -1), (1, 0), (-1, 0))):
            pic.px[y][x] = "#566c86" if x % 96 < 48 else "#29304e"
    for px in (0, 96):
        pillar(pic, px)
    banner(pic, 48)
    glow_towards(pic, LAVA_GLOW, 80, 0.4)
    return pic


def pillar(pic, cx, width=22):
    half = width // 2
    for y in range(36, VIEW_PX):
        capital = y < 46 or y >= VIEW_PX - 12
        reach = half + (3 if capital else 0)
        for dx in range(-reach, reach):
            t = (dx + reach) / (2 * reach)
            if capital and (y in (45, VIEW_PX - 12)):
                c = OUTLINE
            elif t < 0.18:
                c = "#7d97aa" if capital else "#566c86"
            elif t > 0.75:
                c = "#29304e" if not dither(dx, y) or t > 0.85 else "#3e4a6a"
            else:
                c = "#566c86" if capital else "#3e4a6a"
            if not capital and (y - 36) % 30 == 0:
                c = "#29304e"  # the drums of the shaft
            put(pic, cx + dx, y, c)
        put(pic, cx - reach - 1, y, OUTLINE)
        put(pic, cx + reach, y, OUTLINE)


def banner(pic, cx):
    top, length, half = 14, 54, 8
    for y in range(top, top + length + half):
        for dx in range(-half, half):
            cut = y - (top + length)  # the hem is cut in a V
            if cut > 0 and abs(dx + 0.5) < cut:
                continue
            if cut > -2 and abs(dx + 0.5) >= cut - 2 and cut > -2:
                c = "#ffcd75"
            elif dx == -half or dx == half - 1:
                c = OUTLINE
            elif dx < -half + 3:
                c = "#ef7d57"
            elif dx > half - 4:
                c = "#7a2a3a"
            else:
                c = "#b13e53"
            pic.set(cx + dx, y, c)
    for y in range(top, top + 3):
        for dx in range(-half - 2, half + 2):
            pic.set(cx + dx, y, "#8a5a32" if y > top else "#c88e52")  # the rod
    gem = Mask(pic.w, pic.h).polygon([(cx, top + 18), (cx + 5, top + 25), (cx, top + 33), (cx - 5, top + 25)])
    for x, y in gem.cells():
        pic.px[y][x] = "#ffcd75" if x < cx else "#f7a41b"


def chains():
    pic = Picture(HALF_PX, 96)
    for cx, length in ((28, 62), (112, 38), (164, 84)):
        for y in range(0, length):
            link = (y // 4) % 2
            if link:
                for dx in (-1, 0, 1):
                    pic.set(cx + dx, y, "#566c86" if y % 4 in (0, 3) else OUTLINE)
                pic.set(cx - 2, y, OUTLINE)
                pic.set(cx + 2, y, OUTLINE)
            else:
                pic.set(cx, y, "#7d97aa" if y % 4 == 1 else "#3e4a6a")
                pic.set(cx - 1, y, OUTLINE)
                pic.set(cx + 1, y, OUTLINE)
        ring = Mask(pic.w, pic.h).disc(cx, length + 4, 5)
        hole = Mask(pic.w, pic.h).disc(cx, length + 4, 3)
        for x, y in ring.cells():
            pic.px[y][x] = OUTLINE if (x, y) in hole and False else ("#7d97aa" if x < cx else "#3e4a6a")
        for x, y in hole.cells():
            pic.px[y][x] = None
    return pic


def rubble():
    w, h = HALF_PX, 30
    pic = Picture(w, h)
    for x in range(w):
        top = 14 + 5 * math.sin(2 * math.pi * x / w * 3 + 1) + 3 * math.sin(2 * math.pi * x / w * 7)
        for y in range(int(h - top), h):
            d = y - (h - top)
            pic.px[y][x] = "#ef7d57" if d < 1 else LAVA_GLOW if d < 2.5 else "#3a2030" if d < 6 else "#20253a"
    return pic


def ember(pic, x, y, rnd):
    colour = rnd.choice(("#ffcd75", "#f7a41b", "#ef7d57"))
    put(pic, x, y, colour)
    if rnd.random() < 0.4:
        put(pic, x, y + 1, "#b13e53")


def castle():
    sprites = [
        ("bg_castle_wall", far_wall(), "bottom"),
        ("bg_castle_colonnade", colonnade(), "bottom"),
        ("bg_castle_embers", specks(31, 10, ember), "bottom"),
        ("bg_castle_chains", chains(), (96, 0)),
        ("bg_castle_rubble", rubble(), "bottom"),
    ]
    depths = [
        {"name": "FarWall", "speed": 0.9, "order": -400, "tiles": 3, "parts": halves("bg_castle_wall")},
        {"name": "Colonnade", "speed": 0.75, "order": -300, "tiles": 3, "parts": halves("bg_castle_colonnade")},
        {"name": "Embers", "speed": 0.7, "order": -250, "tiles": 4, "drift": "background_rise",
         "parts": speck_parts("bg_castle_embers", falling=False)},
        {"name": "Chains", "speed": 0.55, "order": -200, "tiles": 3,
         "parts": halves("bg_castle_chains", 13.5) + halves("bg_castle_rubble")},
    ]
    return sprites, depths
