"""The ice world's tiles: snow lying on glassy ice (the ground looks as slippery as it
is), ice blocks, frozen rock, icicles, snowed pines and glinting crystals."""
import math
import random

from common import Picture, OUTLINE
from tile_kit import SIZE, blank, edge, masonry, surface, wavy

ICE = {"light": "#c8fcff", "face": "#9ae6f2", "mid": "#73cfe6", "deep": "#41a6f6", "dark": "#3b5dc9"}
SNOW = ("#ffffff", "#eef6fc", "#b8d0e8")
ROCK = {"light": "#94b0c2", "face": "#6a84a8", "shade": "#566c86", "mortar": "#333c57", "speck": "#7d97aa"}


def glassy(seed=0, pic=None, from_row=0):
    """Ice: a deep blue block with pale streaks of light slanting across it, running on
    from tile to tile, and a few bright flecks."""
    pic = pic or blank()
    rnd = random.Random(seed)
    for y in range(from_row, SIZE):
        for x in range(SIZE):
            d = (x + 2 * y) % 16
            c = ICE["mid"] if y < 6 else ICE["deep"] if y < 12 or (x + y) % 2 else ICE["dark"]
            if d in (0, 1):
                c = ICE["light"]  # a streak of light across the surface
            elif d == 2:
                c = ICE["face"]
            elif rnd.random() < 0.025:
                c = "#ffffff"
            pic.px[y][x] = c
    return pic


def ground():
    pic = glassy(1)
    surface(pic, wavy(2, phase=0.8, seed=2, jitter=1), SNOW, thickness=4)
    for x in range(SIZE):  # the snow's lip throws a shadow on the ice
        y = next(y for y in range(SIZE) if pic.px[y][x] == SNOW[2]) + 1
        if y < SIZE:
            pic.px[y][x] = ICE["dark"]
    for x in (3, 4, 11):  # snow dripping over the lip
        pic.px[6][x] = SNOW[2]
    return pic


def ground_end(side):
    return edge(ground(), side, "#29366f")


def block():
    """A cube of ice: bright rim, deep middle, a shine in the top left."""
    pic = glassy(4)
    for y in range(SIZE):
        for x in range(SIZE):
            if x in (0, 15) or y in (0, 15):
                pic.px[y][x] = "#29366f"
            elif x == 1 or y == 1:
                pic.px[y][x] = ICE["light"]
            elif x == 14 or y == 14:
                pic.px[y][x] = ICE["dark"]
    for x, y in ((3, 3), (4, 3), (3, 4), (5, 3), (3, 5), (6, 4), (4, 6)):
        pic.px[y][x] = "#ffffff"
    return pic


def rock():
    return masonry(ROCK, rows=(6, 5, 5), widths=(11, 7, 13), stagger=5, speckle=0.08, seed=9)


def icicles():
    """Icicles hanging from the tile above (for the underside of a ceiling or a ledge)."""
    pic = blank()
    for x0, length in ((1, 9), (5, 14), (9, 7), (12, 11)):
        for y in range(length):
            half = 1.5 * (1 - y / length)
            for x in range(x0 - 1, x0 + 3):
                d = x + 0.5 - (x0 + 1)
                if abs(d) <= half + 0.2:
                    pic.px[y][x] = ICE["light"] if d < 0 else ICE["mid"] if y < length - 2 else ICE["face"]
        pic.px[0][x0] = "#ffffff"
    return pic


def pine(top):
    """A snowed pine, two tiles tall: the top tile and the bottom one."""
    from common import props
    tree = props.pine(random.Random(3), ["#3f9a7a", "#257179", "#1a4a52"], ["#8a5a32", "#5e3a1e", "#3a2412"],
                      snow=SNOW[:2], size=1.33)
    pic = blank()
    offset = 0 if top else SIZE
    for y in range(SIZE):
        for x in range(SIZE):
            ty = y + offset - (2 * SIZE - tree.h)
            tx = x - (SIZE - tree.w) // 2
            if 0 <= ty < tree.h and 0 <= tx < tree.w:
                pic.px[y][x] = tree.px[ty][tx]
    return pic


def snowdrift():
    """A heap of snow standing on the ground."""
    pic = blank()
    for x in range(SIZE):
        top = 9 + int(round(3 * math.cos((x - 7.5) / 8 * math.pi / 1.2)))
        top = 16 - max(2, 16 - top)
        for y in range(top, SIZE):
            pic.px[y][x] = SNOW[0] if y == top or x < 7 else SNOW[1] if y < 14 else SNOW[2]
        pic.px[top][x] = OUTLINE if x in (0, 15) else SNOW[0]
    return pic


WATER = ("#29366f", "#1f2a55")  # the lake's body, lighter and darker


def water():
    """The surface of open water in a pit, far too cold to swim in: ripples with shards of
    ice afloat, over dark water (the rows above the surface stay clear, so the background
    shows over it as over the castle's lava)."""
    pic = blank()
    for x in range(SIZE):
        crest = 5 + int(round(math.sin(2 * math.pi * x / SIZE + 0.6)))
        for y in range(crest, SIZE):
            d = y - crest
            if d == 0:
                c = ICE["light"]
            elif d == 1:
                c = ICE["mid"]
            elif d < 4:
                c = ICE["dark"]
            elif d < 7:
                c = WATER[0] if (x + y) % 2 else ICE["dark"]
            else:
                c = WATER[0]
            pic.px[y][x] = c
    for x0, y, length in ((1, 9, 4), (9, 12, 3), (12, 8, 2)):  # glints of the sky under the surface
        for x in range(x0, x0 + length):
            pic.px[y][x] = ICE["deep"]
    for x0, width in ((2, 5), (11, 3)):  # shards of ice afloat, a shadow under each
        crest = 5 + int(round(math.sin(2 * math.pi * (x0 + width / 2) / SIZE + 0.6)))
        for x in range(x0, x0 + width):
            pic.px[crest - 1][x] = "#ffffff" if x < x0 + width - 1 else SNOW[1]
            pic.px[crest][x] = SNOW[2]
            pic.px[crest + 1][x] = ICE["dark"]
    return pic


def deep_water():
    """The water under the surface tile, darkening downwards, with a faint glint or two."""
    pic = blank()
    for y in range(SIZE):
        for x in range(SIZE):
            pic.px[y][x] = WATER[0] if y < 3 or (y < 7 and (x + y) % 2) else WATER[1]
    for x0, y, length in ((4, 4, 3), (12, 9, 2)):
        for x in range(x0, x0 + length):
            pic.px[y][x] = ICE["dark"]
    return pic


def crystal_frames():
    """A crystal of ice growing from the ground, with a glint that runs up it: 3 frames 10x14."""
    frames = []
    for f in range(3):
        pic = Picture(10, 14)
        for y in range(14):
            half = min(4.5, (y + 1) * 0.9) if y < 5 else 4.5 - (y - 5) * 0.15
            for x in range(10):
                d = x + 0.5 - 5
                if abs(d) <= half:
                    pic.px[y][x] = "#ffffff" if abs(d) < 0.8 and y < 4 else ICE["light"] if d < 0 else ICE["mid"]
            if abs(-half) > 0:
                pic.px[y][max(0, int(5 - half))] = "#29366f"
                pic.px[y][min(9, int(5 + half))] = "#29366f"
        gy = (10, 6, 2)[f]
        for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
            if 0 <= 4 + dx < 10 and 0 <= gy + dy < 14 and pic.px[gy + dy][4 + dx] not in (None, "#29366f"):
                pic.px[gy + dy][4 + dx] = "#ffffff"
        frames.append(pic)
    return frames


def tiles():
    return [
        ("tile_ice_ground", ground()),
        ("tile_ice_fill", glassy(2)),
        ("tile_ice_block", block()),
        ("tile_ice_ground_left", ground_end("left")),
        ("tile_ice_ground_right", ground_end("right")),
        ("tile_ice_rock", rock()),
        ("tile_ice_icicles", icicles()),
        ("tile_ice_pine_top", pine(True)),
        ("tile_ice_pine", pine(False)),
        ("tile_ice_snowdrift", snowdrift()),
        ("tile_ice_water", water()),
        ("tile_ice_deep_water", deep_water()),
    ]


def scenery():
    return [("ice_crystal", crystal_frames(), "bottom")]


def templates():
    return [{
        "comment": "A crystal of ice on the ground with a glint running up it now and then. Place its point on "
                   "the ground. Nothing in it collides.",
        "name": "IceCrystal",
        "components": [{"type": "SpriteRenderer", "sprite": "ice_crystal_0", "sortingLayer": "Background",
                        "order": 6},
                       {"type": "Animator", "controller": "ice_crystal"}, {"type": "MovingBGObject"}],
    }]


def controllers():
    return [("ice_crystal", {
        "comment": "An ice crystal's glint running up it, then a rest.",
        "states": {"glint": {"loop": True, "tracks": [{"type": "sprite", "frames": [
            {"sprite": "ice_crystal_0", "duration": 1.6}, {"sprite": "ice_crystal_1", "duration": 0.1},
            {"sprite": "ice_crystal_2", "duration": 0.1}]}]}},
    })]
