"""The fourth world's tiles: red canyon rock under orange dust, banded rock below, blocks
of cut rock, wooden bridge posts, bleached bones, and its moving scenery: a tumbleweed
rolling on the spot and dust devils' shimmer."""
import math
import random

from common import Picture, OUTLINE
from tile_kit import SIZE, blank, edge, masonry, rough, surface, wavy

DUST = ("#ffb070", "#ef7d57", "#8a3a30")
ROCK = ("#9a4030", "#b8583a", "#7a3030")
CUT = {"light": "#ef9a6a", "face": "#c45c3e", "shade": "#9a4030", "mortar": "#5d2a2a", "speck": "#a84a36"}


def banded(seed, pic=None):
    pic = rough(ROCK, seed=seed, density=0.16, pic=pic)
    for y in range(SIZE):
        band = y % 8
        for x in range(SIZE):
            if band == 3 or (band == 4 and (x + y) % 2):
                pic.px[y][x] = "#9a4030"
            elif band == 7 and x % 5 == 1:
                pic.px[y][x] = "#e88a5a"
    return pic


def ground():
    pic = banded(1)
    return surface(pic, wavy(2, period=16, phase=2.1, seed=4, jitter=1), DUST, thickness=3)


def block():
    pic = masonry(CUT, rows=(8, 8), widths=(16, 16), stagger=8, speckle=0.05, seed=6)
    for x, y in ((4, 3), (5, 4), (11, 11), (12, 12)):  # chisel marks
        pic.px[y][x] = CUT["shade"]
    return pic


def planks():
    """A wooden walkway's deck, for bridges over the canyon."""
    pic = blank()
    for y in range(SIZE):
        for x in range(SIZE):
            board = y // 4
            edge_row = y % 4 == 3
            c = "#5e3a1e" if edge_row else "#c88e52" if y % 4 == 0 else "#a8703e"
            if not edge_row and (x + board * 5) % 16 == 0:
                c = "#5e3a1e"  # the ends of the boards, staggered
            pic.px[y][x] = c
    for y in (1, 5, 9, 13):
        pic.px[y][3] = OUTLINE  # nails
        pic.px[y][12] = OUTLINE
    return pic


def post(top):
    pic = blank()
    for y in range(SIZE):
        for x in range(5, 11):
            pic.px[y][x] = "#c88e52" if x == 5 else "#5e3a1e" if x == 10 else "#a8703e"
        pic.px[y][4] = OUTLINE
        pic.px[y][11] = OUTLINE
    if top:
        for x in range(4, 12):
            pic.px[0][x] = OUTLINE
        for y in (5, 6):  # a rope round it
            for x in range(4, 12):
                pic.px[y][x] = "#e8b878" if y == 5 else "#b08048"
    return pic


def bones():
    """A cow's skull and a bone lying on the ground."""
    pic = blank()
    rows = [
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "..K.......K.....",
        "..KwK...KwK.....",
        "...KwwwwwK......",
        "...KwKwKwK......",
        "....KwwwK.......",
        "....KwwwK....KK.",
        ".....KKK..KKKwwK",
        "..........KwwwK.",
        "...........KK...",
    ]
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch == "K":
                pic.px[y][x] = OUTLINE
            elif ch == "w":
                pic.px[y][x] = "#f4e8d0"
    return pic


def tumbleweed_frames():
    """A tumbleweed turning: four frames 14 x 14, a quarter turn apart."""
    rnd = random.Random(7)
    twigs = [(rnd.uniform(0, 2 * math.pi), rnd.uniform(2, 6.3)) for _ in range(40)]
    frames = []
    for f in range(4):
        pic = Picture(14, 14)
        turn = f * math.pi / 8
        for a, r in twigs:
            for s in range(3):
                x = 7 + math.cos(a + turn + s * 0.25) * (r - s * 0.6)
                y = 7 + math.sin(a + turn + s * 0.25) * (r - s * 0.6)
                pic.set(x, y, "#c88e52" if s == 0 else "#8a5a32")
        frames.append(pic)
    return frames


def tiles():
    return [
        ("tile_dusk_ground", ground()),
        ("tile_dusk_fill", banded(2)),
        ("tile_dusk_block", block()),
        ("tile_dusk_ground_left", edge(ground(), "left", "#5d2a2a")),
        ("tile_dusk_ground_right", edge(ground(), "right", "#5d2a2a")),
        ("tile_dusk_planks", planks()),
        ("tile_dusk_post_top", post(True)),
        ("tile_dusk_post", post(False)),
        ("tile_dusk_bones", bones()),
    ]


def scenery():
    return [("tumbleweed", tumbleweed_frames(), "bottom")]


def templates():
    return [{
        "comment": "A tumbleweed stirring in the evening wind: it rolls to and fro on the spot where its point is "
                   "placed (on the ground). Nothing in it collides.",
        "name": "Tumbleweed",
        "components": [{"type": "SpriteRenderer", "sprite": "tumbleweed_0", "sortingLayer": "Background",
                        "order": 6},
                       {"type": "Animator", "controller": "tumbleweed"}, {"type": "MovingBGObject"}],
    }]


def controllers():
    roll = [{"sprite": f"tumbleweed_{i % 4}", "duration": 0.12} for i in range(8)]
    back = [{"sprite": f"tumbleweed_{(8 - i) % 4}", "duration": 0.12} for i in range(8)]
    length = 0.12 * 16
    return [("tumbleweed", {
        "comment": "A tumbleweed rolling a little way right and back again.",
        "states": {"roll": {"loop": True, "length": round(length, 2), "tracks": [
            {"type": "sprite", "frames": roll + back},
            {"type": "offset", "keys": [[0, [0, 0]], [0.96, [0.9, 0]], [round(length, 2), [0, 0]]]}]}},
    })]
