"""The desert world's tiles: rippled sand over sandstone, carved sandstone blocks, the wet
sand of the seabed, sunken columns, and its moving scenery: weed swaying under water."""
import math
import random

from common import Picture, OUTLINE
from tile_kit import SIZE, blank, edge, masonry, rough, surface, wavy

SAND = ("#fce4a4", "#f2cf86", "#a8783a")
STONE = {"light": "#f8dca0", "face": "#dcb070", "shade": "#b08048", "mortar": "#8a6430", "speck": "#c9974a"}
WET = ("#8ab0a0", "#6a9488", "#4a7468")
COLUMN = {"light": "#6aa8c0", "face": "#4a8aa8", "shade": "#346a8a", "mortar": "#1e4a6a"}


STRATA = ("#c9974a", "#dcaa62", "#a8783a")  # the sandstone under the sand


def ground():
    pic = rough(STRATA, seed=3, density=0.18)
    for y in range(SIZE):  # layers in the sand below
        if y % 6 == 5:
            for x in range(SIZE):
                if (x + y) % 3:
                    pic.px[y][x] = "#a8783a"
    return surface(pic, wavy(2, period=8, phase=0.3), SAND, thickness=4)


def fill():
    pic = rough(STRATA, seed=5, density=0.18)
    for y in range(SIZE):
        if y % 6 == 5:
            for x in range(SIZE):
                if (x + y) % 3:
                    pic.px[y][x] = "#a8783a"
    return pic


def block():
    """A carved sandstone block with a sun in its face."""
    pic = masonry(STONE, rows=(16,), widths=(16,), stagger=0)
    for y in range(SIZE):
        for x in range(SIZE):
            if x in (0,) or y in (0,):
                pic.px[y][x] = STONE["light"]
    for y in range(4, 12):
        for x in range(4, 12):
            d = math.hypot(x - 7.5, y - 7.5)
            if d < 2.2:
                pic.px[y][x] = STONE["shade"]
            elif 3 < d < 4 and (x + y) % 2 == 0:
                pic.px[y][x] = STONE["shade"]
    return pic


def brickwork():
    return masonry(STONE, rows=(5, 5, 6), widths=(8, 8), stagger=4, speckle=0.05, seed=2)


def seabed():
    pic = rough(("#5a8478", "#6a9488", "#3e6658"), seed=7, density=0.2)
    surface(pic, wavy(1, period=16, phase=1.0, seed=1, jitter=1), WET, thickness=3)
    for x, y in ((4, 6), (11, 9)):  # shells
        pic.px[y][x] = "#f4f4f4"
        pic.px[y][x + 1] = "#ef7d57"
    return pic


def seabed_fill():
    return rough(("#5a8478", "#6a9488", "#3e6658"), seed=8, density=0.2)


def column(top):
    pic = blank()
    for y in range(SIZE):
        for x in range(2, 14):
            t = (x - 2) / 11
            c = COLUMN["light"] if t < 0.2 else COLUMN["shade"] if t > 0.72 else COLUMN["face"]
            if x in (5, 9) and not top:
                c = COLUMN["shade"]  # flutes
            pic.px[y][x] = c
        pic.px[y][1] = OUTLINE
        pic.px[y][14] = OUTLINE
    if top:  # broken off: a jagged top
        for x in range(SIZE):
            cut = 5 + int(3 * math.sin(x * 1.7))
            for y in range(cut):
                pic.px[y][x] = None
            if 1 <= x <= 14:
                pic.px[cut][x] = OUTLINE
    return pic


def cactus(top):
    from common import props
    plant = props.cactus(random.Random(2), ["#7fd35e", "#38b764", "#257179"])
    pic = blank()
    for y in range(SIZE):
        for x in range(SIZE):
            ty = y + (0 if top else SIZE) - (2 * SIZE - plant.h) - 4
            tx = x - (SIZE - plant.w) // 2
            if 0 <= ty < plant.h and 0 <= tx < plant.w:
                pic.px[y][x] = plant.px[ty][tx]
    return pic


def weed_frames():
    """Weed swaying: two fronds with leaves, four frames 12 x 32."""
    frames = []
    for f in range(4):
        pic = Picture(12, 32)
        phase = f * math.pi / 2
        for x0, length, lag in ((4, 30, 0.0), (7, 22, 1.3)):
            for k in range(length):
                y = 31 - k
                x = x0 + 2.4 * math.sin(phase + lag + k * 0.17) * (k / length)
                pic.set(x - 1, y, "#257179")
                pic.set(x, y, "#38b764")
                pic.set(x + 1, y, "#a7f070" if k % 6 < 2 else "#257179")
                if k % 6 == 3 and 4 < k < length - 2:  # a leaf to either side in turn
                    side = 1 if (k // 6) % 2 else -1
                    pic.set(x + 2 * side, y - 1, "#38b764")
                    pic.set(x + 3 * side, y - 2, "#a7f070")
        frames.append(pic)
    return frames


def tiles():
    return [
        ("tile_desert_ground", ground()),
        ("tile_desert_fill", fill()),
        ("tile_desert_block", block()),
        ("tile_desert_ground_left", edge(ground(), "left", "#8a6430")),
        ("tile_desert_ground_right", edge(ground(), "right", "#8a6430")),
        ("tile_desert_brickwork", brickwork()),
        ("tile_desert_seabed", seabed()),
        ("tile_desert_seabed_fill", seabed_fill()),
        ("tile_desert_column", column(False)),
        ("tile_desert_column_top", column(True)),
        ("tile_desert_cactus_top", cactus(True)),
        ("tile_desert_cactus", cactus(False)),
    ]


def scenery():
    return [("water_weed", weed_frames(), "bottom")]


def templates():
    return [
        {"comment": "Weed swaying under water: place its point on the seabed. Drawn in front of the play, so the "
                    "character swims through it. Nothing in it collides.",
         "name": "WaterWeed",
         "components": [{"type": "SpriteRenderer", "sprite": "water_weed_0", "sortingLayer": "Foreground",
                         "order": 5},
                        {"type": "Animator", "controller": "water_weed"}, {"type": "MovingBGObject"}]},
        {"comment": "The water's surface as a ceiling: a solid strip just under the interface that keeps the "
                    "swimming character in the water. Place it as a rectangle along the whole level whose bottom "
                    "is the surface (11.75 units up in a 14-row map: from 20 to 36 pixels below its top) and set "
                    "BoxCollider.size to its size in units. Nothing of it is drawn: WaterBackground draws the "
                    "surface there.",
         "name": "WaterCeiling",
         "layer": 14,
         "components": [{"type": "Rigidbody2D", "bodyType": "Static"}, {"type": "BoxCollider", "size": [1, 1]}]},
    ]


def controllers():
    sway = [("water_weed_0", 0.3), ("water_weed_1", 0.3), ("water_weed_2", 0.3), ("water_weed_3", 0.3)]
    return [("water_weed", {
        "comment": "Weed swaying in the water.",
        "states": {"sway": {"loop": True, "tracks": [
            {"type": "sprite", "frames": [{"sprite": s, "duration": d} for s, d in sway]}]}},
    })]
