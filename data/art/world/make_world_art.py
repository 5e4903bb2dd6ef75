#!/usr/bin/env python3
"""Writes the pixel art and the animation controllers of the world objects.

    python3 data/art/world/make_world_art.py

Bricks and reward boxes come in the looks of the five worlds: each is drawn once here
with letters for its shades and coloured by a palette per look. Out come
data/art/world/{blocks,reward_box,collectables,spring,platforms}.art and the controllers
in data/anim/world/. Edit the drawings, palettes or timings here and run it again; do
not edit the output by hand.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ANIM_DIR = os.path.join(HERE, "..", "..", "anim", "world")

OUTLINE = "#1a1c2c"

# ---------------------------------------------------------------------------------------
# Writing .art files


class ArtFile:
    def __init__(self, name, comment):
        self.name = name
        self.lines = [f"# {comment}", "# Written by make_world_art.py beside this file; edit that and run it again.", ""]
        self.colours = {}

    def sprite(self, name, frames, palette, pivot="center", note=None):
        """frames: lists of rows; palette: letter -> colour (per sprite, may repeat letters)."""
        width, height = len(frames[0][0]), len(frames[0])
        used = sorted({c for f in frames for row in f for c in row} - {"."})
        for f in frames:
            assert len(f) == height, f"{name}: frames differ in height"
            for row in f:
                assert len(row) == width, f"{name}: row '{row}' is {len(row)} wide, not {width}"
        for letter in used:
            colour = palette[letter]
            if self.colours.get(letter) != colour:
                self.lines.append(f"color {letter} {colour}")
                self.colours[letter] = colour
        if note:
            self.lines.append(f"# {note}")
        self.lines.append(f"sprite {name}")
        self.lines.append(f"pivot {pivot}")
        for f in frames:
            self.lines.append("frame")
            self.lines.extend(f)
            self.lines.append("")

    def write(self):
        with open(os.path.join(HERE, self.name), "w") as out:
            out.write("\n".join(self.lines).rstrip() + "\n")


def recolour(rows, mapping):
    return ["".join(mapping.get(c, c) for c in row) for row in rows]


def to_json(value, indent=0, width=110):
    """JSON with every part that fits on a line written on one line."""
    one = json.dumps(value, separators=(", ", ": "))
    if len(one) + indent <= width or not isinstance(value, (dict, list)) or not value:
        return one
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        items = [f"{pad}{json.dumps(k)}: {to_json(v, indent + 2, width)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + to_json(v, indent + 2, width) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def write_controller(name, controller):
    os.makedirs(ANIM_DIR, exist_ok=True)
    with open(os.path.join(ANIM_DIR, name + ".json"), "w") as out:
        out.write(to_json(controller) + "\n")


def frames_track(frames, target=None):
    """frames: [(sprite, seconds), ...]"""
    track = {"type": "sprite", "frames": [{"sprite": s, "duration": d} for s, d in frames]}
    if target:
        track["target"] = target
    return track


def still(sprite, target=None):
    track = {"type": "sprite", "frames": [{"sprite": sprite, "duration": 0.1}]}
    if target:
        track["target"] = target
    return track


def when(param, value=True):
    return {"param": param, "equals": value}


# ---------------------------------------------------------------------------------------
# The looks of the five worlds

# Bricks: H highlight, L face, T speckle, S shade, D mortar.
BRICK_LOOKS = {
    "green": {"H": "#e8875a", "L": "#c0583a", "T": "#a84a30", "S": "#8c3a28", "D": "#5a2e26"},
    "desert": {"H": "#ffe6a0", "L": "#e0b060", "T": "#c9974a", "S": "#a8783a", "D": "#6e4a26"},
    "castle": {"H": "#c2d3de", "L": "#94b0c2", "T": "#7d97aa", "S": "#566c86", "D": "#333c57"},
    "ice": {"H": "#f0feff", "L": "#9ae6f2", "T": "#73cfe6", "S": "#41a6f6", "D": "#29366f"},
    "underground": {"H": "#6b95f2", "L": "#3b5dc9", "T": "#3350b0", "S": "#29366f", "D": "#1a1c2c"},
}
BRICK_ORDER = ["green", "desert", "castle", "ice", "underground"]  # BreakableBlock.world 0..4

BRICK = [
    "HHHHHHHDHHHHHHHD",
    "HLLLLLLDHLLLLLLD",
    "HLLTLLLDHLLLLTLD",
    "HLLLLLLDHLTLLLLD",
    "HLLLLLLDHLLLLLLD",
    "HLLLLTLDHLLLLLLD",
    "LSSSSSSDLSSSSSSD",
    "DDDDDDDDDDDDDDDD",
    "HHHDHHHHHHHDHHHH",
    "LLLDHLLLLLLDHLLL",
    "LTLDHLLLTLLDHLLL",
    "LLLDHLLLLLLDHLTL",
    "LLLDHLTLLLLDHLLL",
    "LLLDHLLLLLLDHLLL",
    "SSSDLSSSSSSDLSSS",
    "DDDDDDDDDDDDDDDD",
]

# Looks with a drawing of their own (the others use BRICK): the castle's dressed stone in
# three courses, and a block of ice with a crack of light across it.
BRICK_SHAPES = {
    "castle": [
        "HHHHHHHHHHHHHHHD",
        "HLLLLLLLLLLLLLSD",
        "HLLTLLLLLLLLTLSD",
        "HLLLLLLLLLLLLLSD",
        "HSSSSSSSSSSSSSSD",
        "DDDDDDDDDDDDDDDD",
        "HHHHHHHDHHHHHHHD",
        "HLLLLLSDHLLLLLSD",
        "HLTLLLSDHLLLTLSD",
        "HLLLLLSDHLLLLLSD",
        "HSSSSSSDHSSSSSSD",
        "DDDDDDDDDDDDDDDD",
        "HHHHHHHHHHHHHHHD",
        "HLLLLLLLTLLLLLSD",
        "HSSSSSSSSSSSSSSD",
        "DDDDDDDDDDDDDDDD",
    ],
    "ice": [
        "HHHHHHHHHHHHHHHD",
        "HHHLLLLLLLLLLLSD",
        "HHLHLLLLLLLLLLSD",
        "HLHLLLLLLLLLLLSD",
        "HLLLLLLLLLLLLLSD",
        "HLLLLLLLLLTLLLSD",
        "HLLLLLLLLTTLLLSD",
        "HLLLLLLLTTLLLLSD",
        "HLLLLLLTTLLLLLSD",
        "HLLLLLTTLLLLLLSD",
        "HLLLLTTLLLLLLLSD",
        "HLLLLTLLLLLLLLSD",
        "HLLLLLLLLLLLLHSD",
        "HLLLLLLLLLLLHLSD",
        "HSSSSSSSSSSSSSSD",
        "DDDDDDDDDDDDDDDD",
    ],
}

DEBRIS = [
    ".HHHD.",
    "HLLLSD",
    "HLTLSD",
    "LSSSSD",
    ".DDDD.",
]

# Reward boxes. The full box is one look for every world; the empty box has one per
# world (and "A", the plain box's).
BOX_FULL = [
    "KKKKKKKKKKKKKKKK",
    "KwwyyyyyyyyyyyYK",
    "KwrYyyyyyyyyrYOK",
    "KyYYyyyccyyyYYOK",
    "KyyyyyccCCyyyyOK",
    "KyyyyccgCCbyyyOK",
    "KyyyycgcCCbbyyOK",
    "KyyyyccCCbbbyyOK",
    "KyyyyyCCCbbyyyOK",
    "KyyyyyyCbbyyyyOK",
    "KyyyyyyybyyyyyOK",
    "KyyYyyyyyyyyYyOK",
    "KyrYYYYYYYYYrYOK",
    "KyYYYYYYYYYYYYOK",
    "KOOOOOOOOOOOOOOK",
    "KKKKKKKKKKKKKKKK",
]
BOX_FULL_PALETTE = {"K": OUTLINE, "w": "#fff4c8", "y": "#ffcd75", "Y": "#f7a41b", "O": "#c0701e", "r": "#8a4a10",
                    "c": "#73eff7", "C": "#41a6f6", "b": "#29366f", "g": "#f4f4f4"}
# A glint runs round the gem: the frames of the full box's shimmer.
BOX_SPARKLE = [(1, 12, "g"), (2, 11, "g"), (2, 13, "g"), (3, 12, "g")]

BOX_EMPTY = [
    "KKKKKKKKKKKKKKKK",
    "KLLLLLLLLLLLLLMK",
    "KLrMMMMMMMMMMrSK",
    "KLMMMMMMMMMMMMSK",
    "KLMMSSSSSSSSLMSK",
    "KLMMSMMMMMMMLMSK",
    "KLMMSMMMMMMMLMSK",
    "KLMMSMMMMMMMLMSK",
    "KLMMSMMMMMMMLMSK",
    "KLMMSMMMMMMMLMSK",
    "KLMMSMMMMMMMLMSK",
    "KLMMSLLLLLLLLMSK",
    "KLMMMMMMMMMMMMSK",
    "KLrMMMMMMMMMMrSK",
    "KMSSSSSSSSSSSSSK",
    "KKKKKKKKKKKKKKKK",
]
BOX_EMPTY_LOOKS = {
    "A": {"L": "#c08a52", "M": "#9a6a3a", "S": "#6b4424", "r": "#3b2418"},
    "green": {"L": "#7fb86a", "M": "#4f8a4a", "S": "#2f5a36", "r": "#1e3a26"},
    "desert": {"L": "#f0c878", "M": "#c9974a", "S": "#8a6430", "r": "#5a3e1e"},
    "castle": {"L": "#b0c4d2", "M": "#7d97aa", "S": "#4a5a70", "r": "#2a3048"},
    "underground": {"L": "#5a7ad8", "M": "#3b5dc9", "S": "#29366f", "r": "#141a30"},
    "winter": {"L": "#e0f8ff", "M": "#9ad8ee", "S": "#5aa8d0", "r": "#2a5a8a"},
}
HIDDEN_WORLDS = ["green", "desert", "castle", "underground", "winter"]  # appearance 10..14

EMPTY16 = ["." * 16 for _ in range(16)]


# ---------------------------------------------------------------------------------------
# Collectables

GLITTER_PALETTE = {"w": "#fff4c8", "y": "#ffcd75", "Y": "#f7a41b"}


def glitter_frame(near, far, diagonal, gap=0):
    """A star of rays: `near` bright pixels from the centre, then `far` pale ones."""
    n = 13
    c = n // 2
    grid = [["."] * n for _ in range(n)]
    if gap == 0:
        grid[c][c] = "w"
    for r in range(1 + gap, near + far + 1):
        colour = "w" if r <= near else ("y" if r <= near + far - 1 else "Y")
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            x, y = c + dx * r, c + dy * r
            if 0 <= x < n and 0 <= y < n:
                grid[y][x] = colour
    if diagonal:
        for dx, dy in ((1, 1), (1, -1), (-1, 1), (-1, -1)):
            grid[c + dy * diagonal][c + dx * diagonal] = "y"
    return ["".join(row) for row in grid]


GLITTER = [
    glitter_frame(1, 1, 0),
    glitter_frame(2, 2, 2),
    glitter_frame(1, 3, 3, gap=1),
    glitter_frame(0, 2, 4, gap=4),
]

# The growth food: a fruit whose leaves bob (two tops on one body).
FOOD_LEAVES = [
    [
        "................",
        "....KK..Ks.KK...",
        "...KGGK.KsKggK..",
        "...KGggKKsggdK..",
        "....KKggsgdKK...",
    ],
    [
        "................",
        "...KK...Ks..KK..",
        "..KGGK..KsKggK..",
        "..KGggKKKsggdK..",
        "...KKggKsgdKK...",
    ],
]
FOOD_BODY = [
    ".....KKKsKKK....",
    "....KKlwrrrKK...",
    "...KlwwrrrrrRK..",
    "..KlwwrrrrrrrRK.",
    "..KlwrrrrrrrrRK.",
    "..KlrrrrrrrrRRK.",
    "..KrrrrrrrrrRRK.",
    "...KrrrrrrrRRK..",
    "...KRrrrrrRRRK..",
    "....KKRRRRRKK...",
    "......KKKKK.....",
]
FOOD = [top + FOOD_BODY for top in FOOD_LEAVES]
FOOD_PALETTE = {"K": OUTLINE, "r": "#d04848", "R": "#8c2b3a", "l": "#f07a6a", "w": "#f4f4f4", "g": "#38b764",
                "G": "#a7f070", "d": "#257179", "s": "#6e3e2a"}

STAR = [
    ".......KK.......",
    "......KwyK......",
    "......KyyK......",
    ".....KyyyYK.....",
    "KKKKKKyyyYKKKKKK",
    "KwyyyyyyyyyyyyYK",
    ".KyyyyKyyKyyyYK.",
    "..KyyyKyyKyyYK..",
    "...KyyyyyyyYK...",
    "...KyyyyyyyYK...",
    "..KyyyyYYyyyYK..",
    "..KyyyYKKYyyYK..",
    ".KyyyYK..KYyyOK.",
    ".KyyYK....KYYOK.",
    ".KYOK......KOOK.",
    ".KKK........KKK.",
]
# The star's glow: its colours cycle.
STAR_GLOWS = [
    {"K": OUTLINE, "w": "#ffffff", "y": "#ffcd75", "Y": "#f7a41b", "O": "#c0701e"},
    {"K": OUTLINE, "w": "#ffffff", "y": "#fff4c8", "Y": "#ffcd75", "O": "#f7a41b"},
    {"K": OUTLINE, "w": "#fff4c8", "y": "#ef7d57", "Y": "#d04848", "O": "#8c2b3a"},
    {"K": OUTLINE, "w": "#ffffff", "y": "#fff4c8", "Y": "#ffcd75", "O": "#f7a41b"},
]

# ---------------------------------------------------------------------------------------
# The spring: a plate on a coil on a base, compressed 0, 2, 4 and 6 pixels.

SPRING_PLATE = [
    ".KKKKKKKKKKKKKK.",
    ".KllllllllllllK.",
    ".KrrrrrrrrrrrrK.",
]
SPRING_COIL = ["...KggggggggK...", "....KGGGGGGK...."]
SPRING_BASE = [
    "..KKKKKKKKKKKK..",
    "..KddddddddddK..",
    "..KKKKKKKKKKKK..",
]
SPRING_PALETTE = {"K": OUTLINE, "l": "#ef7d57", "r": "#b13e53", "g": "#c2d3de", "G": "#566c86", "d": "#566c86"}
SPRING_STEPS = [0, 2, 4, 6]  # pixels of compression per frame; the drop distances follow them


def spring_frame(compression):
    coil_rows = 10 - compression
    coil = [SPRING_COIL[i % 2] for i in range(coil_rows)]
    return ["." * 16] * compression + SPRING_PLATE + coil + SPRING_BASE


# ---------------------------------------------------------------------------------------
# Platforms, three tiles by half a tile


def deck(width, light, middle, shade, bolt, extra=None):
    rows = [
        "K" * width,
        "K" + light * (width - 2) + "K",
    ]
    for r in range(4):
        row = ["K"] + [middle] * (width - 2) + ["K"]
        if r in (1, 2):
            for x in range(8, width - 8, 8):
                row[x] = bolt
        rows.append("".join(row))
    rows.append("K" + shade * (width - 2) + "K")
    rows.append("K" * width)
    rows = [list(r) for r in rows]
    if extra:
        extra(rows)
    return ["".join(r) for r in rows]


def with_lamps(colour):
    def paint(rows):
        for x in (2, 3, 44, 45):
            for y in (2, 3):
                rows[y][x] = colour
    return paint


def with_arrow(colour):
    def paint(rows):
        # a chevron pointing down in the middle
        for dx, y in ((-3, 2), (-2, 3), (-1, 4), (0, 5), (1, 4), (2, 3), (3, 2)):
            rows[y][24 + dx] = colour
            rows[y][23 + dx] = colour
    return paint


def with_cracks(level):
    cracks = [(10, 2), (11, 3), (11, 4), (30, 3), (31, 4), (31, 5)]
    more = [(19, 2), (20, 3), (19, 4), (38, 2), (37, 3), (5, 4), (6, 5)]

    def paint(rows):
        for x, y in cracks + (more if level else []):
            rows[y][x] = "c"
    return paint


PLATFORM_PALETTES = {
    "moving": {"K": OUTLINE, "w": "#c2d3de", "m": "#94b0c2", "M": "#566c86", "b": "#333c57", "y": "#ffcd75",
               "o": "#8a4a10"},
    "elevator": {"K": OUTLINE, "w": "#a7f0e0", "m": "#38b7a4", "M": "#257179", "b": "#1e4a50", "y": "#ffcd75",
                 "o": "#8a6a30"},
    "falling": {"K": OUTLINE, "w": "#f0d0a0", "m": "#c98a52", "M": "#a0643c", "b": "#6e3e2a", "c": "#3b2418"},
}


# ---------------------------------------------------------------------------------------
# The drawings


def write_blocks():
    art = ArtFile("blocks.art", "Breakable bricks in the five world looks, and their debris.")
    for look in BRICK_ORDER:
        palette = dict(BRICK_LOOKS[look])
        art.sprite(f"brick_{look}", [BRICK_SHAPES.get(look, BRICK)], palette)
        art.sprite(f"brick_{look}_debris", [DEBRIS], palette)
    art.write()


def write_reward_box():
    art = ArtFile("reward_box.art", "Reward boxes: the full box with its shimmer, the empty box per look, the hidden box.")
    frames = [BOX_FULL]
    for y, x, c in BOX_SPARKLE:
        f = [list(r) for r in BOX_FULL]
        f[y][x] = c
        frames.append(["".join(r) for r in f])
    art.sprite("rewardbox_full", frames[:3], BOX_FULL_PALETTE, note="rewardbox_full_0 plain, _1 and _2 the glint")
    for look, colours in BOX_EMPTY_LOOKS.items():
        art.sprite(f"rewardbox_empty_{look}", [BOX_EMPTY], dict(colours, K=OUTLINE))
    art.sprite("rewardbox_hidden", [EMPTY16], {}, note="nothing to see: the box is there, solid, until knocked")
    art.write()


def write_collectables():
    art = ArtFile("collectables.art", "The sparkle of a taken coin, the growth food and the star.")
    art.sprite("coin_glitter", GLITTER, GLITTER_PALETTE)
    art.sprite("food", FOOD, FOOD_PALETTE, pivot="bottom")
    # The glow: each frame is drawn with letters of its own, so one sprite holds all four.
    palette = {}
    sub = ["abcd", "efgh", "ijkl", "mnop"]
    frames = []
    for i, glow in enumerate(STAR_GLOWS):
        w, y, Y, O = sub[i]
        frames.append(recolour(STAR, {"w": w, "y": y, "Y": Y, "O": O}))
        palette.update({w: glow["w"], y: glow["y"], Y: glow["Y"], O: glow["O"]})
    palette["K"] = OUTLINE
    art.sprite("star", frames, palette, pivot="bottom")
    art.write()


def write_spring():
    art = ArtFile("spring.art", "The spring, at rest and compressed by 2, 4 and 6 pixels (spring_0 .. spring_3).")
    art.sprite("spring", [spring_frame(c) for c in SPRING_STEPS], SPRING_PALETTE, pivot="bottom")
    art.write()


def write_platforms():
    art = ArtFile("platforms.art", "Platforms, three tiles wide: the shuttle, the elevator and the falling one.")
    p = PLATFORM_PALETTES
    art.sprite("platform_moving", [deck(48, "w", "m", "M", "b", with_lamps("y")),
                                   deck(48, "w", "m", "M", "b", with_lamps("o"))], p["moving"],
               note="platform_moving_0 / _1: its lamps blink")
    art.sprite("platform_elevator", [deck(48, "w", "m", "M", "b", with_arrow("y")),
                                     deck(48, "w", "m", "M", "b", with_arrow("o"))], p["elevator"],
               note="platform_elevator_0 / _1: the arrow blinks")
    art.sprite("platform_falling", [deck(48, "w", "m", "M", "b", with_cracks(0)),
                                    deck(48, "w", "m", "M", "b", with_cracks(1))], p["falling"],
               note="platform_falling_0 whole, _1 cracking")
    art.write()


# ---------------------------------------------------------------------------------------
# The controllers

BUMP_UP = 0.3  # how far a knocked block jumps, in units
BUMP_TIME = 0.14


def bump_track():
    return {"type": "offset", "keys": [[0, [0, 0]], [round(BUMP_TIME * 0.45, 3), [0, BUMP_UP]], [BUMP_TIME, [0, 0]]]}


def debris_tracks(look):
    """Four pieces fly from the brick's quarters in arcs and fall out of the view."""
    tracks = []
    pieces = [("Debris0", -1, 1), ("Debris1", 1, 1), ("Debris2", -1, 0), ("Debris3", 1, 0)]
    length = 0.8
    for name, side, upper in pieces:
        vx, vy, g = 3.2 * side, 9.0 if upper else 6.0, 32.0
        keys = []
        t = 0.0
        while t <= length + 1e-6:
            keys.append([round(t, 2), [round(vx * t, 3), round(vy * t - 0.5 * g * t * t, 3)]])
            t += 0.1
        tracks.append(still(f"brick_{look}_debris", name))
        tracks.append({"type": "offset", "target": name, "keys": keys})
        tracks.append({"type": "scale", "target": name, "hold": True,
                       "keys": [[round(i * 0.1, 2), [1 if (i + upper) % 2 == 0 else -1, 1]] for i in range(9)]})
        tracks.append({"type": "active", "target": name, "keys": [[0, True], [length, False]]})
    return tracks, length


def write_breakable_block():
    states = {}
    for look in BRICK_ORDER:
        states[f"breakable_{look}_still"] = {
            "tracks": [still(f"brick_{look}")],
            "transitions": [{"to": f"breakable_{look}_break", "when": [when("isBreak")]},
                            {"to": f"breakable_{look}_bump", "when": [when("isJump")]}],
        }
        states[f"breakable_{look}_bump"] = {
            "length": BUMP_TIME,
            "tracks": [still(f"brick_{look}"), bump_track()],
            "events": [{"time": "end", "operation": "SetIsJumpBool"}],
            "transitions": [{"to": f"breakable_{look}_break", "when": [when("isBreak")]},
                            {"to": f"breakable_{look}_still", "exitTime": True}],
        }
        tracks, length = debris_tracks(look)
        states[f"breakable_{look}_break"] = {"length": length, "tracks": tracks}
    write_controller("breakable_block", {
        "comment": "A breakable brick in five looks (BreakableBlock.world): still, bumped by a normal character "
                   "(\"isJump\"; the end calls SetIsJumpBool), shattered by a super one (\"isBreak\": the brick's "
                   "picture is hidden by the code and four pieces fly off). Written by data/art/world/make_world_art.py.",
        "parameters": {"isJump": False, "isBreak": False},
        "entry": "breakable_green_still",
        "states": states,
    })


def write_reward_box_controller():
    shimmer = frames_track([("rewardbox_full_0", 0.9), ("rewardbox_full_1", 0.08), ("rewardbox_full_2", 0.08),
                            ("rewardbox_full_0", 0.5), ("rewardbox_full_1", 0.08)])
    states = {
        "rewardbox_A_active": {
            "loop": True,
            "tracks": [shimmer],
            "transitions": [{"to": "rewardbox_bump_empty_A", "when": [when("isJump"), when("isExhausted")]},
                            {"to": "rewardbox_bump_A", "when": [when("isJump")]}],
        },
        "rewardbox_bump_A": {
            "length": BUMP_TIME,
            "tracks": [still("rewardbox_full_0"), bump_track()],
            "events": [{"time": "end", "operation": "SetIsJumpBool"}],
            "transitions": [{"to": "rewardbox_empty_A", "when": [when("isExhausted")], "exitTime": True},
                            {"to": "rewardbox_A_active", "exitTime": True}],
        },
        "rewardbox_FakeHiden": {
            "tracks": [still("rewardbox_hidden")],
            "transitions": [{"to": "rewardbox_bump_empty_A", "when": [when("isJump"), when("isExhausted")]},
                            {"to": "rewardbox_bump_A", "when": [when("isJump")]}],
        },
    }
    for look in BOX_EMPTY_LOOKS:
        states[f"rewardbox_bump_empty_{look}"] = {
            "length": BUMP_TIME,
            "tracks": [still(f"rewardbox_empty_{look}"), bump_track()],
            "events": [{"time": "end", "operation": "SetIsJumpBool"}],
            "transitions": [{"to": f"rewardbox_empty_{look}", "exitTime": True}],
        }
        states[f"rewardbox_empty_{look}"] = {"tracks": [still(f"rewardbox_empty_{look}")]}
    for look in HIDDEN_WORLDS:
        states[f"rewardbox_hidden_{look}"] = {
            "tracks": [still("rewardbox_hidden")],
            "transitions": [{"to": f"rewardbox_bump_empty_{look}", "when": [when("isActive"), when("isExhausted")]},
                            {"to": "rewardbox_bump_A", "when": [when("isActive")]}],
        }
    write_controller("reward_box", {
        "comment": "A reward box: full (\"rewardbox_A_active\", shimmering), fake-hidden (\"rewardbox_FakeHiden\", "
                   "not to be seen) or hidden in a world's look (\"rewardbox_hidden_<world>\"). A knock bumps it "
                   "(\"isJump\"; the end calls SetIsJumpBool), a hidden one appears (\"isActive\"), and an emptied "
                   "one (\"isExhausted\") keeps the empty look of its kind: the plain empty box, or the empty box of "
                   "the hidden box's world. Written by data/art/world/make_world_art.py.",
        "parameters": {"isActive": False, "isJump": False, "isExhausted": False},
        "entry": "rewardbox_A_active",
        "states": states,
    })


def write_collectable_controllers():
    write_controller("coin_glitter", {
        "comment": "The sparkle of a taken coin; at its end it calls DestroyIt, which switches it off.",
        "states": {"sparkle": {
            "tracks": [frames_track([(f"coin_glitter_{i}", 0.06) for i in range(4)])],
            "events": [{"time": "end", "operation": "DestroyIt"}],
        }},
    })
    keys, t = [], 0.0
    while t <= 0.6 + 1e-6:  # up out of the box, then down onto it
        keys.append([round(t, 2), [0, round(max(0.0, 17.0 * t - 22.0 * t * t), 3)]])
        t += 0.05
    write_controller("flying_coin", {
        "comment": "The coin that jumps out of a reward box: \"coin_rewarded_jump\" spins it fast while it leaps "
                   "out of the box and drops back. FlyingCoin plays it from its start at every knock.",
        "entry": "idle",
        "states": {
            "idle": {"tracks": [still("coin_0")]},
            "coin_rewarded_jump": {
                "length": 0.6,
                "tracks": [frames_track([(f"coin_{i % 4}", 0.05) for i in range(12)]),
                           {"type": "offset", "keys": keys}],
            },
        },
    })
    write_controller("transform_food", {
        "comment": "The growth food bobbing its leaves.",
        "states": {"bob": {"loop": True, "tracks": [frames_track([("food_0", 0.25), ("food_1", 0.25)])]}},
    })
    write_controller("invincible_food", {
        "comment": "The star's glow: its colours cycle.",
        "states": {"glow": {"loop": True, "tracks": [frames_track([(f"star_{i}", 0.08) for i in range(4)])]}},
    })


def write_spring_controller():
    px = 1 / 16
    drops = [(SPRING_STEPS[i + 1] - SPRING_STEPS[i]) * px for i in range(3)]
    assert all(abs(d - 0.125) < 1e-9 for d in drops), "SpringJumper's drop distances in its template follow these"
    write_controller("spring", {
        "comment": "The spring: at rest; stepped on (\"isStepped\") it compresses in three steps, calling "
                   "PlayerDrops1, PlayerDrops2 and PlayerDrops3 as the plate sinks by two pixels each, then "
                   "PlayerBounces at the throw (which clears \"isStepped\") and springs back.",
        "parameters": {"isStepped": False},
        "entry": "spring_idle",
        "states": {
            "spring_idle": {
                "tracks": [still("spring_0")],
                "transitions": [{"to": "spring_compress", "when": [when("isStepped")]}],
            },
            "spring_compress": {
                "length": 0.2,
                "tracks": [frames_track([("spring_0", 0.03), ("spring_1", 0.05), ("spring_2", 0.05),
                                         ("spring_3", 0.07)])],
                "events": [{"time": 0.03, "operation": "PlayerDrops1"}, {"time": 0.08, "operation": "PlayerDrops2"},
                           {"time": 0.13, "operation": "PlayerDrops3"}, {"time": "end", "operation": "PlayerBounces"}],
                "transitions": [{"to": "spring_release", "exitTime": True}],
            },
            "spring_release": {
                "length": 0.12,
                "tracks": [frames_track([("spring_2", 0.03), ("spring_1", 0.03), ("spring_0", 0.06)])],
                "transitions": [{"to": "spring_idle", "exitTime": True}],
            },
        },
    })


def write_platform_controllers():
    write_controller("platform_moving", {
        "comment": "The shuttle platform's lamps blink.",
        "states": {"blink": {"loop": True, "tracks": [frames_track([("platform_moving_0", 0.5),
                                                                     ("platform_moving_1", 0.5)])]}},
    })
    write_controller("platform_elevator", {
        "comment": "The elevator's arrow blinks.",
        "states": {"blink": {"loop": True, "tracks": [frames_track([("platform_elevator_0", 0.35),
                                                                     ("platform_elevator_1", 0.35)])]}},
    })
    shake = {"type": "offset", "hold": True,
             "keys": [[0, [0, 0]], [0.05, [0.0625, 0]], [0.1, [0, 0]], [0.15, [-0.0625, 0]]]}
    write_controller("platform_falling", {
        "comment": "The falling platform: a creak now and then while it waits; cracking and shaking once it "
                   "falls (\"isFalling\", set by Falling_Platform).",
        "parameters": {"isFalling": False},
        "entry": "platform_falling_idle",
        "states": {
            "platform_falling_idle": {
                "loop": True,
                "length": 2.0,
                "tracks": [frames_track([("platform_falling_0", 1.8), ("platform_falling_1", 0.1),
                                         ("platform_falling_0", 0.1)])],
                "transitions": [{"to": "platform_falling_down", "when": [when("isFalling")]}],
            },
            "platform_falling_down": {
                "loop": True,
                "length": 0.2,
                "tracks": [still("platform_falling_1"), shake],
            },
        },
    })


def main():
    write_blocks()
    write_reward_box()
    write_collectables()
    write_spring()
    write_platforms()
    write_breakable_block()
    write_reward_box_controller()
    write_collectable_controllers()
    write_spring_controller()
    write_platform_controllers()


if __name__ == "__main__":
    main()
