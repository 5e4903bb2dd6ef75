#!/usr/bin/env python3
"""Writes the pixel art and the animations of the green world's scenery.

    python3 data/art/world/make_scenery_art.py

Flowers and grass sway in the wind (each stem bends, its head or tip moving a pixel to
either side and back); a butterfly flaps along a small loop; a signpost points the way.
Out come data/art/world/scenery.art and data/anim/world/scenery_*.json. Edit the shapes
or timings here and run it again; do not edit the output by hand.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ANIM_DIR = os.path.join(HERE, "..", "..", "anim", "world")

PALETTE = [
    ("K", "#1a1c2c", "outline"),
    ("g", "#38b764", "stem, leaf"),
    ("G", "#a7f070", "leaf, light"),
    ("d", "#257179", "stem, shade"),
    ("r", "#e04848", "petal, red"),
    ("R", "#a02c3c", "petal, red shade"),
    ("y", "#ffe08a", "petal, yellow"),
    ("Y", "#f7b21b", "petal, yellow shade"),
    ("p", "#ff9ad5", "petal, pink"),
    ("P", "#c8509a", "petal, pink shade"),
    ("w", "#f4f4f4", "petal, white"),
    ("o", "#f7b21b", "flower heart"),
    ("b", "#6b4f3a", "wood"),
    ("c", "#c98a52", "wood, light"),
    ("B", "#4a3426", "wood, shade"),
    ("u", "#73eff7", "wing, light"),
    ("U", "#41a6f6", "wing"),
]

# Sway positions a stem goes through: lean left, upright, lean right, upright.
SWAY = [-1, 0, 1, 0]


def blank(w, h):
    return [["."] * w for _ in range(h)]


def put(canvas, x, y, c):
    if 0 <= y < len(canvas) and 0 <= x < len(canvas[0]):
        canvas[y][x] = c


def outline(canvas, around=None):
    """Puts the outline colour on the empty pixels beside the coloured ones (beside the
    colours in `around` only, when given)."""
    h, w = len(canvas), len(canvas[0])

    def coloured(c):
        return c not in ".K" and (around is None or c in around)
    edge = [(x, y) for y in range(h) for x in range(w) if canvas[y][x] == "."
            and any(0 <= x + dx < w and 0 <= y + dy < h and coloured(canvas[y + dy][x + dx])
                    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))]
    for x, y in edge:
        canvas[y][x] = "K"


def rows(canvas):
    return ["".join(r) for r in canvas]


def stem(canvas, base_x, height, lean, colour="g"):
    """A stem from the bottom row up `height` pixels; its top leans by `lean` pixels.
    Returns the top's x and y."""
    bottom = len(canvas) - 1
    x = base_x
    for i in range(height):
        t = i / max(1, height - 1)
        x = base_x + round(lean * t * t)  # the stem bends most near the top
        put(canvas, x, bottom - i, colour)
    return x, bottom - height + 1


# ---------------------------------------------------------------------------------------
# Flowers: three on one clump, each swaying a little behind the one before.

FLOWERS = [  # base x, stem height, petal, petal shade, phase
    (3, 6, "r", "R", 0),
    (9, 9, "y", "Y", 1),
    (15, 5, "p", "P", 2),
]

# A head: petals round a heart, the lower right in shade (light falls from the top left).
HEAD = [".aa.",
        "aoab",
        "abbb",
        ".bb."]


def flower_frame(step):
    c = blank(20, 14)
    for base_x, height, petal, shade, phase in FLOWERS:
        lean = SWAY[(step + phase) % len(SWAY)]
        x, y = stem(c, base_x, height, lean, "d")
        put(c, base_x + 1, len(c) - 2, "g")  # leaves low on the stem
        put(c, base_x - 1, len(c) - 3, "G")
        for dy, row in enumerate(HEAD):
            for dx, ch in enumerate(row):
                if ch != ".":
                    put(c, x - 1 + dx, y - 4 + dy, {"a": petal, "b": shade, "o": "o"}[ch])
    outline(c, around="rRyYpPo")
    return rows(c)


# ---------------------------------------------------------------------------------------
# Grass: a tuft of blades of different heights, their tips bending with the wind; each
# blade has a light side and a dark one, and no outline, so the tuft sits in the ground.

BLADES = [(1, 5, 0), (4, 8, 1), (7, 6, 2), (10, 9, 1), (13, 5, 3)]


def grass_frame(step):
    c = blank(16, 10)
    for base_x, height, phase in BLADES:
        lean = SWAY[(step + phase) % len(SWAY)]
        stem(c, base_x + 1, height - 1, lean, "g")  # the blade's shaded side
        stem(c, base_x, height, lean, "G")
    for x in range(len(c[0])):  # the roots, in the shade of the blades
        if c[-1][x] != ".":
            c[-1][x] = "d"
    return rows(c)


# ---------------------------------------------------------------------------------------
# Butterfly: wings open, half, closed.

BUTTERFLY = [
    ["KK...KK",
     "KuK.KuK",
     "KUuKuUK",
     ".KUKUK.",
     "KUK.KUK",
     ".K...K."],
    [".......",
     ".KK.KK.",
     ".KuKuK.",
     ".KUKUK.",
     "..KKK..",
     "...K..."],
    [".......",
     "..K.K..",
     "..KuK..",
     "..KUK..",
     "...K...",
     "......."],
]

SIGNPOST = [
    "KKKKKKKKKKKK....",
    "KccccccccccKK...",
    "KccccccKccccKK..",
    "KcKKKKKKKKcccKK.",
    "KcKKKKKKKKKccccK",
    "KcKKKKKKKKcccKK.",
    "KbbbbbbKbbbbKK..",
    "KBBBBBBBBBBKK...",
    "KKKKKbbKKKKK....",
    ".....KbcK.......",
    ".....KbcK.......",
    ".....KbcK.......",
    ".....KbcK.......",
    ".....KbcK.......",
    "....KKBbKK......",
    "...KBBBBBBK.....",
]


def art():
    used_colours = {}
    lines = ["# The green world's scenery: flowers and grass swaying, a butterfly, a signpost.",
             "# Written by make_scenery_art.py beside this file; edit that and run it again.", ""]
    for letter, colour, note in PALETTE:
        lines.append(f"color {letter} {colour}   {note}")
        used_colours[letter] = colour
    lines.append("")

    def sprite(name, frames, pivot="bottom"):
        lines.append(f"sprite {name}")
        lines.append(f"pivot {pivot}")
        for f in frames:
            width = len(f[0])
            assert all(len(r) == width for r in f), name
            assert all(ch in used_colours or ch == "." for r in f for ch in r), name
            lines.append("frame")
            lines.extend(f)
            lines.append("")

    sprite("scenery_flowers", [flower_frame(s) for s in range(len(SWAY))])
    sprite("scenery_grass", [grass_frame(s) for s in range(len(SWAY))])
    sprite("scenery_butterfly", BUTTERFLY, "center")
    sprite("scenery_signpost", [SIGNPOST])
    with open(os.path.join(HERE, "scenery.art"), "w") as out:
        out.write("\n".join(lines).rstrip() + "\n")


def sway_controller(sprite, comment, frame_seconds):
    frames = [f"{sprite}_{i}" for i in range(len(SWAY))]
    return {"comment": comment,
            "states": {"sway": {"loop": True, "tracks": [
                {"type": "sprite", "frameDuration": frame_seconds, "frames": frames}]}}}


def anims():
    controllers = {
        "scenery_flowers": sway_controller(
            "scenery_flowers", "Flowers swaying in the wind, each stem a step behind its neighbour.", 0.4),
        "scenery_grass": sway_controller(
            "scenery_grass", "A tuft of grass bending back and forth in the wind.", 0.3),
        "scenery_butterfly": {
            "comment": "A butterfly flapping along a small loop above the ground: out right and up, back "
                       "left and down, six seconds a round.",
            "states": {"flutter": {"length": 6, "loop": True, "tracks": [
                # a sprite track plays its frames once: the flaps are written out for the round
                {"type": "sprite", "frameDuration": 0.1, "frames": [
                    f"scenery_butterfly_{i}" for i in (0, 1, 2, 1)] * 15},
                {"type": "offset", "keys": [[0, [0, 0]], [1, [0.8, 0.5]], [2, [1.6, 0.2]], [3, [2.0, 0.9]],
                                            [4, [1.2, 1.3]], [5, [0.4, 0.7]], [6, [0, 0]]]}]}}},
    }
    for name, controller in controllers.items():
        with open(os.path.join(ANIM_DIR, name + ".json"), "w") as out:
            json.dump(controller, out, indent=1)
            out.write("\n")


if __name__ == "__main__":
    art()
    anims()
