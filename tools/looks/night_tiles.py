"""The fifth world's tiles: mossy cobbles on dark earth, old castle stone, ruined walls,
broken pillars, gravestones and iron railings, and its moving scenery: lanterns whose
flames waver and fireflies."""
import math

from common import Picture, OUTLINE
from tile_kit import SIZE, blank, edge, masonry, rough

COBBLE = {"light": "#8a9ab0", "face": "#566c86", "shade": "#3e4a6a", "mortar": "#1a1c2c"}
STONE = {"light": "#566c86", "face": "#3e4a6a", "shade": "#2e3656", "mortar": "#1a1c2c", "speck": "#333c57"}
MOSS = ("#5fae62", "#2f7a5a", "#1e4a44")
EARTH = ("#29304e", "#333c5c", "#20253a")


def cobbles():
    """Rounded stones a row deep: a pattern of four across, every stone lit on top."""
    pic = rough(EARTH, seed=3, density=0.2)
    for cx, cy, rx in ((2, 3, 3.2), (8, 2.5, 3.4), (13.5, 3.2, 3.0), (5, 7.5, 3.0), (11, 7.2, 3.3), (16, 7.5, 2)):
        for y in range(0, 11):
            for x in range(SIZE):
                for shift in (-SIZE, 0, SIZE):
                    d = ((x + 0.5 - cx - shift) / rx) ** 2 + ((y + 0.5 - cy) / 2.6) ** 2
                    if d <= 1:
                        top = y + 0.5 < cy - 0.9
                        pic.px[y][x] = COBBLE["light"] if top else COBBLE["shade"] if d > 0.6 else COBBLE["face"]
    for x in range(SIZE):  # moss in the cracks on top
        if x % 5 in (1, 2):
            pic.px[0][x] = MOSS[0]
            pic.px[1][x] = MOSS[1]
    return pic


def stone():
    return masonry(STONE, rows=(5, 5, 6), widths=(10, 6, 12), stagger=3, speckle=0.08, seed=4)


def ruin_block():
    """A worn block of castle stone with a crack and a tuft of moss."""
    pic = masonry(STONE, rows=(16,), widths=(16,), stagger=0)
    for y in range(SIZE):
        pic.px[y][0] = STONE["light"]
    for x in range(SIZE):
        pic.px[0][x] = STONE["light"]
    for x, y in ((9, 3), (8, 4), (8, 5), (9, 6), (10, 7), (10, 8), (9, 9)):
        pic.px[y][x] = OUTLINE
    for x, y in ((2, 1), (3, 1), (4, 1), (3, 2)):
        pic.px[y][x] = MOSS[0] if y == 1 else MOSS[1]
    return pic


def broken_pillar(top):
    pic = blank()
    for y in range(SIZE):
        for x in range(3, 13):
            t = (x - 3) / 9
            pic.px[y][x] = STONE["light"] if t < 0.2 else STONE["shade"] if t > 0.7 else STONE["face"]
        pic.px[y][2] = OUTLINE
        pic.px[y][13] = OUTLINE
    if top:
        for x in range(SIZE):
            cut = 4 + int(round(3 * math.sin(x * 1.3 + 1)))
            for y in range(cut):
                pic.px[y][x] = None
            if 2 <= x <= 13:
                pic.px[cut][x] = OUTLINE
        for x in (4, 5):  # ivy
            for y in range(8, 14):
                pic.px[y][x + (y % 2)] = MOSS[1]
    return pic


def gravestone():
    pic = blank()
    for y in range(3, SIZE):
        for x in range(3, 13):
            dx = x + 0.5 - 8
            if y < 8 and dx * dx + (y - 8) ** 2 > 25:
                continue
            edge_ = dx < -3.5 or y == 3
            pic.px[y][x] = STONE["light"] if edge_ else STONE["face"] if dx < 3 else STONE["shade"]
    for y in range(5, SIZE):  # outline
        for x in range(2, 14):
            if pic.px[y][x] is None and any(0 <= x + d < SIZE and pic.px[y][x + d] not in (None, OUTLINE)
                                            for d in (-1, 1)):
                pic.px[y][x] = OUTLINE
    for x in range(6, 10):
        pic.px[7][x] = STONE["shade"]  # the worn cross
    for y in range(5, 11):
        pic.px[y][8] = STONE["shade"]
    for x in range(1, 15):
        pic.px[15][x] = MOSS[1]
    return pic


def railing():
    pic = blank()
    for x in range(1, SIZE, 4):
        for y in range(3, SIZE):
            pic.px[y][x] = "#3e4a6a" if y > 3 else OUTLINE
        pic.px[2][x] = OUTLINE  # the spikes
        pic.px[1][x] = "#566c86"
    for y in (5, 13):
        for x in range(SIZE):
            pic.px[y][x] = "#3e4a6a"
    return pic


def lantern_frames():
    """A lantern on a post whose flame wavers: three frames 10 x 26."""
    frames = []
    for f in range(3):
        pic = Picture(10, 26)
        for y in range(10, 26):
            pic.px[y][4] = "#333c57"
            pic.px[y][5] = "#232a46"
        for x in range(1, 9):
            pic.px[2][x] = OUTLINE
            pic.px[10][x] = OUTLINE
        for y in range(2, 11):
            pic.px[y][1] = OUTLINE
            pic.px[y][8] = OUTLINE
        pic.px[1][4] = OUTLINE
        pic.px[1][5] = OUTLINE
        for y in range(3, 10):
            for x in range(2, 8):
                pic.px[y][x] = "#ef7d57" if y > 7 else "#ffcd75"
        flame = [(4, 5), (5, 5), (4, 6), (5, 6), (4, 7), (5, 7), (4, 8), (5, 8)]
        tip = [(4, 4), (5, 3), (4, 3)][f]
        for x, y in flame + [tip]:
            pic.px[y][x] = "#fff4c8"
        frames.append(pic)
    return frames


def lantern_glow():
    r = 18
    pic = Picture(2 * r, 2 * r)
    for y in range(2 * r):
        for x in range(2 * r):
            d = math.hypot(x + 0.5 - r, y + 0.5 - r) / r
            if d < 1:
                a = 0x28 if d < 0.4 else 0x18 if d < 0.7 else 0x0c if (x + y) % 2 else None
                if a:
                    pic.px[y][x] = f"#ffcd75{a:02x}"
    return pic


def firefly_frames():
    """A firefly blinking: three frames 3 x 3."""
    frames = []
    for colour in ("#fff4c8", "#a7f070", None):
        pic = Picture(3, 3)
        if colour:
            pic.px[1][1] = colour
            if colour == "#fff4c8":
                for x, y in ((0, 1), (2, 1), (1, 0), (1, 2)):
                    pic.px[y][x] = "#a7f07080"
        frames.append(pic)
    return frames


def tiles():
    return [
        ("tile_night_ground", cobbles()),
        ("tile_night_fill", rough(EARTH, seed=5, density=0.2)),
        ("tile_night_block", ruin_block()),
        ("tile_night_ground_left", edge(cobbles(), "left", OUTLINE)),
        ("tile_night_ground_right", edge(cobbles(), "right", OUTLINE)),
        ("tile_night_stone", stone()),
        ("tile_night_pillar_top", broken_pillar(True)),
        ("tile_night_pillar", broken_pillar(False)),
        ("tile_night_gravestone", gravestone()),
        ("tile_night_railing", railing()),
    ]


def scenery():
    return [("lantern", lantern_frames(), "bottom"), ("lantern_glow", lantern_glow(), "center"),
            ("firefly", firefly_frames(), "center")]


def templates():
    def part(name, sprite, position, order, controller):
        return {"name": name, "position": list(position),
                "components": [{"type": "SpriteRenderer", "sprite": sprite, "sortingLayer": "Background",
                                "order": order},
                               {"type": "Animator", "controller": controller}, {"type": "MovingBGObject"}]}
    return [
        {"comment": "A lantern on a post: place its point on the ground. Its flame wavers and its light pulses. "
                    "Nothing in it collides.",
         "name": "Lantern",
         "children": [part("Glow", "lantern_glow", (0, 1.2), 5, "torch_glow"),
                      part("Lamp", "lantern_0", (0, 0), 6, "lantern")]},
        {"comment": "Fireflies: three that wander about their point and blink in turn. Nothing in them collides.",
         "name": "Fireflies",
         "children": [part(f"Fly{i}", "firefly_2", position, 7, f"firefly_{i}")
                      for i, position in enumerate(((-0.8, 0.2), (0.3, 0.9), (1.0, -0.1)))]},
    ]


def controllers():
    lantern = {"comment": "A lantern's flame wavering.",
               "states": {"burn": {"loop": True, "tracks": [{"type": "sprite", "frames": [
                   {"sprite": "lantern_0", "duration": 0.2}, {"sprite": "lantern_1", "duration": 0.15},
                   {"sprite": "lantern_2", "duration": 0.2}, {"sprite": "lantern_1", "duration": 0.15}]}]}}}
    out = [("lantern", lantern)]
    for i in range(3):
        rest = 0.6 + 0.5 * i
        length = round(rest + 1.2, 2)
        path = [[0, [0, 0]], [round(length * 0.3, 2), [0.4, 0.3]], [round(length * 0.6, 2), [-0.2, 0.5]],
                [length, [0, 0]]]
        if i % 2:
            path = [[t, [-x, y]] for t, [x, y] in path]
        out.append((f"firefly_{i}", {
            "comment": "A firefly wandering in a loop and blinking once a round.",
            "states": {"fly": {"loop": True, "length": length, "tracks": [
                {"type": "sprite", "frames": [{"sprite": "firefly_2", "duration": rest},
                                              {"sprite": "firefly_1", "duration": 0.2},
                                              {"sprite": "firefly_0", "duration": 0.6},
                                              {"sprite": "firefly_1", "duration": 0.4}]},
                {"type": "offset", "keys": path}]}},
        }))
    return out
