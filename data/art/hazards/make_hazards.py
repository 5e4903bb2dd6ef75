#!/usr/bin/env python3
"""Writes the art and animation controllers of the hazards and of the character's fireballs.

    python3 data/art/hazards/make_hazards.py [--preview /tmp/hazards.png]

Drawn from shapes (data/art/shapes.py): the cannon in its two looks with its smoke, its
bullet, the leaping lava ball, the fire bars (long and short, on land and under water),
the pipe plant and its pipe, spikes, the bubble, the stone totem obstacle, and the
character's fireball for each skin with its burst. Out come data/art/hazards/*.art and
data/anim/hazards/*.json. Edit the drawings here and run it again; do not edit the
output by hand.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from shapes import Picture, Sprite, write_art, write_preview  # noqa: E402

ANIM_DIR = os.path.join(HERE, "..", "..", "anim", "hazards")

PALETTE = [
    ("K", "#1a1c2c", "outline"),
    ("w", "#f4f4f4", "white"),
    ("W", "#94b0c2", "light grey"),
    ("s", "#566c86", "grey"),
    ("S", "#333c57", "dark grey"),
    ("r", "#b13e53", "red"),
    ("R", "#6e2a3c", "dark red"),
    ("o", "#ef7d57", "orange"),
    ("y", "#ffcd75", "yellow"),
    ("Y", "#e0a050", "yellow, shade"),
    ("g", "#a7f070", "light green"),
    ("G", "#38b764", "green"),
    ("t", "#257179", "teal"),
    ("n", "#29366f", "navy"),
    ("b", "#3b5dc9", "blue"),
    ("c", "#41a6f6", "light blue"),
    ("C", "#73eff7", "cyan"),
    ("p", "#5d275d", "purple"),
    ("P", "#9a4fb0", "light purple"),
    ("m", "#f29ac0", "pink"),
    ("e", "#8a5a32", "brown"),
    ("E", "#c89a64", "light brown"),
    ("h", "#ffffff80", "white, half seen"),
    ("H", "#c7f6ff90", "light cyan, half seen"),
    ("x", "#94b0c2a0", "smoke"),
    ("X", "#f4f4f4c0", "smoke, light"),
]

# ---------------------------------------------------------------------------------------
# Flames


def flame_ball(size, core, mid, rim, phase):
    """A ball of fire: a rim, a middle and a hot core, its tongues flickering with the phase."""
    p = Picture(size, size)
    c = size / 2
    r = size / 2 - 0.6
    p.ellipse(c, c, r, r, rim, None, None)
    p.ellipse(c - 0.3, c + 0.3, r - 1.1, r - 1.1, mid, None, None, outline=None)
    p.ellipse(c - 0.6, c + 0.6, max(r - 2.4, 0.9), max(r - 2.4, 0.9), core, None, None, outline=None)
    # tongues on top, trading places with the phase
    for i in range(3):
        x = int(c - 2 + i * 2 + (phase % 2))
        if 0 <= x < size:
            p.dot(x, 0 if (i + phase) % 2 == 0 else 1, rim)
    return p


def shuriken(phase):
    p = Picture(8, 8)
    if phase % 2 == 0:
        rows = ["...K....", "..KmK...", "..KPK.K.", "KKKPKKmK", "KmPKPPPK", ".K.KPK..", "...KpK..", "....K..."]
    else:
        rows = ["KK....K.", "KmK..KmK", ".KPKKPK.", "..KPpK..", "..KpPK..", ".KPKKPK.", "KpK..KpK", ".K....KK"]
    for y, row in enumerate(rows):
        for x, c in enumerate(row):
            if c != ".":
                p.dot(x, y, c)
    return p


def burst(step):
    p = Picture(12, 12)
    r = 2 + step * 1.6
    p.ellipse(6, 6, r, r, "o" if step < 2 else "x", None, None, outline=None)
    p.ellipse(6, 6, max(r - 1.5, 0.8), max(r - 1.5, 0.8), "y" if step < 2 else "X", None, None, outline=None)
    for a in range(0, 360, 45):
        x = 6 + (r + 1.2) * math.cos(math.radians(a + step * 20))
        y = 6 + (r + 1.2) * math.sin(math.radians(a + step * 20))
        p.dot(int(x), int(y), "y" if step < 2 else "X")
    return p


FIREBALL_LOOKS = {
    "defaultskin": ("y", "o", "r"),
    "bear": ("y", "E", "e"),
    "gentleman": ("w", "C", "b"),
}


def player_fireballs():
    sprites, states = [], {}
    for skin, (core, mid, rim) in FIREBALL_LOOKS.items():
        name = "player_fireball_" + skin
        sprites.append(Sprite(name, [flame_ball(8, core, mid, rim, i) for i in range(2)], pivot="center"))
        states[name] = flight_state(name)
    sprites.append(Sprite("player_fireball_ninja", [shuriken(i) for i in range(2)], pivot="center"))
    states["player_fireball_ninja"] = flight_state("player_fireball_ninja")
    sprites.append(Sprite("player_fireball_burst", [burst(i) for i in range(3)], pivot="center"))
    states["burst"] = {
        "length": 0.18,
        "tracks": [{"type": "sprite", "frameDuration": 0.06,
                    "frames": ["player_fireball_burst_0", "player_fireball_burst_1", "player_fireball_burst_2"]}],
        "events": [{"time": "end", "operation": "DestroyIt"}],
    }
    controller = {
        "comment": "The character's fireball: a flight state per skin (the code plays the one of the skin worn), "
                   "the burst on \"isExploding\", whose end switches the fireball off (DestroyIt).",
        "parameters": {"isExploding": False},
        "entry": "player_fireball_defaultskin",
        "states": states,
        "anyState": [{"to": "burst", "when": [{"param": "isExploding", "equals": True}]}],
    }
    return sprites, controller


def flight_state(name):
    return {"loop": True, "tracks": [{"type": "sprite", "frameDuration": 0.07, "frames": [name + "_0", name + "_1"]}]}


# ---------------------------------------------------------------------------------------
# Cannon and its bullet


def cannon(metal, light, dark, band):
    p = Picture(16, 16)
    p.rect(0, 4, 9, 11, metal, light, dark)  # the barrel, towards the left
    p.rect(0, 3, 3, 12, band, light, dark)  # the muzzle ring
    p.rect(0.5, 6, 1.5, 9, "K", outline=None)
    p.ellipse(10, 8, 5.5, 5.5, metal, light, dark)  # the body
    p.dots([(8, 5), (9, 4), (10, 4)], light)
    p.rect(3, 12, 15, 16, "e", "E", "K")  # the carriage
    p.ellipse(6, 13.5, 2.5, 2.5, "S", "s", "K")  # its wheels
    p.ellipse(12, 13.5, 2.5, 2.5, "S", "s", "K")
    p.dots([(6, 13), (12, 13)], "W")
    return p


def smoke(step):
    p = Picture(12, 12)
    for i, (x, y, r) in enumerate(((7, 6, 2.2), (4, 5, 2.8), (5, 8, 2.0))):
        rr = r + step * 0.9
        p.ellipse(x - step * 1.2, y, rr, rr, "x", None, None, outline=None)
        p.ellipse(x - step * 1.2 - 0.5, y - 0.5, max(rr - 1.2, 0.6), max(rr - 1.2, 0.6), "X", None, None,
                  outline=None)
    return p


def bullet(phase):
    p = Picture(16, 10)
    p.poly([(11, 2), (15.5, 0), (15.5, 10), (11, 8)], "S", "s", "K")  # fins
    p.ellipse(7, 5, 6.5, 4.4, "S", "s", "K")
    p.rect(9, 1, 11, 9, "r", None, "R")  # a red band
    p.dots([(3, 3), (4, 3)], "w")
    p.dot(3, 3, "K")
    p.dots([(3, 6), (4, 7), (5, 7)], "W")  # a grim mouth
    # the flame behind it
    for y in range(3, 7):
        if (y + phase) % 2 == 0:
            p.dot(15, y, "o")
    return p


def cannon_art():
    sprites = [
        Sprite("cannon_normal", [cannon("S", "s", "K", "W")]),
        Sprite("cannon_ice", [cannon("c", "C", "b", "w")]),
        Sprite("cannon_smoke", [smoke(i) for i in range(3)], pivot="center"),
        Sprite("cannon_shell", [bullet(i) for i in range(2)], pivot="center"),
    ]
    cannon_anim = {
        "comment": "The cannon: still, and a puff of smoke at the muzzle with a small kick back each time a bullet "
                   "leaves (\"fire\"). The cannon's own picture is set by the code (cannonNo).",
        "parameters": {"fire": "trigger"},
        "entry": "still",
        "states": {
            "still": {"tracks": [{"type": "active", "target": "Smoke", "keys": [[0, False]]}]},
            "fire": {
                "length": 0.36,
                "tracks": [
                    {"type": "active", "target": "Smoke", "keys": [[0, True], [0.36, False]]},
                    {"type": "sprite", "target": "Smoke", "frameDuration": 0.12,
                     "frames": ["cannon_smoke_0", "cannon_smoke_1", "cannon_smoke_2"]},
                    {"type": "offset", "keys": [[0, [0, 0]], [0.05, [0.12, 0]], [0.2, [0, 0]]]},
                ],
                "transitions": [{"to": "still", "exitTime": True}],
            },
        },
        "anyState": [{"to": "fire", "when": [{"param": "fire"}], "toSelf": True}],
    }
    shell_anim = {
        "comment": "The cannon's bullet: its flame flickering behind it.",
        "entry": "fly",
        "states": {"fly": {"loop": True, "tracks": [{"type": "sprite", "frameDuration": 0.08,
                                                     "frames": ["cannon_shell_0", "cannon_shell_1"]}]}},
    }
    return sprites, {"cannon": cannon_anim, "cannon_shell": shell_anim}


# ---------------------------------------------------------------------------------------
# Fire: the leaping lava ball and the fire bars


def lava_ball(phase):
    p = Picture(14, 14)
    p.ellipse(7, 8, 6, 5.6, "r", "o", "R")
    p.ellipse(6.5, 8.5, 4, 3.6, "o", None, None, outline=None)
    p.ellipse(6, 9, 2.2, 2, "y", None, None, outline=None)
    for i, x in enumerate((3, 6, 9, 11)):  # tongues of fire on top
        h = 2 + (i + phase) % 2
        p.line(x, 3, x, 3 - h, "o" if i % 2 else "r")
    p.dots([(4, 7), (5, 7), (8, 7), (9, 7)], "K")  # angry eyes
    p.dots([(4, 6), (9, 6)], "R")
    return p


def fire_bar(balls, core, mid, rim, phase):
    p = Picture(8 * balls, 8)
    for i in range(balls):
        ball = flame_ball(8, core, mid, rim, phase + i)
        for y in range(8):
            for x in range(8):
                if ball.px[y][x] != ".":
                    p.px[y][8 * i + x] = ball.px[y][x]
    return p


FIRE_BARS = {
    "long_ground": (6, ("y", "o", "r")),
    "short_ground": (4, ("y", "o", "r")),
    "long_sea": (6, ("w", "C", "b")),
    "short_sea": (4, ("w", "C", "b")),
}


def fire_art():
    sprites = [Sprite("updown_fireball", [lava_ball(i) for i in range(2)], pivot="center")]
    states = {}
    for variant, (balls, colours) in FIRE_BARS.items():
        name = "fire_stick_" + variant
        sprites.append(Sprite(name, [fire_bar(balls, *colours, i) for i in range(3)], pivot="4 4"))
        states[variant] = {"loop": True, "tracks": [{"type": "sprite", "frameDuration": 0.08,
                                                     "frames": [name + "_%d" % i for i in range(3)]}]}
    stick_anim = {
        "comment": "The fire bar glowing: a state per look (long or short, on land or under water), played by name "
                   "by the code once it has picked the look.",
        "entry": "long_ground",
        "states": states,
    }
    lava_anim = {
        "comment": "The leaping lava ball, flickering.",
        "entry": "flicker",
        "states": {"flicker": {"loop": True, "tracks": [{"type": "sprite", "frameDuration": 0.1,
                                                         "frames": ["updown_fireball_0", "updown_fireball_1"]}]}},
    }
    return sprites, {"updown_fireball": lava_anim, "fire_stick": stick_anim}


# ---------------------------------------------------------------------------------------
# The pipe plant


def pipe():
    p = Picture(32, 32)
    p.rect(2, 8, 30, 32, "G", "g", "t")
    p.rect(0, 0, 32, 9, "G", "g", "t")  # the rim
    for x in (6, 7):
        p.line(x, 10, x, 31, "g")
        p.line(x, 1, x, 7, "g")
    p.line(26, 10, 26, 31, "t")
    return p


def plant(open_mouth):
    p = Picture(16, 28)
    p.rect(7, 14, 9, 28, "G", None, "t")  # the stem
    p.ellipse(4, 19, 3.6, 1.8, "G", "g", "t")  # leaves
    p.ellipse(12, 22, 3.6, 1.8, "G", "g", "t")
    if open_mouth:
        p.ellipse(8, 7, 7.2, 6.5, "r", "o", "R")
        p.poly([(2, 6), (14, 6), (8, 11.5)], "R", None, None)  # the mouth
        p.dots([(4, 6), (6, 6), (10, 6), (12, 6), (5, 9), (11, 9)], "w")  # teeth
    else:
        p.ellipse(8, 7.5, 6.2, 6.5, "r", "o", "R")
        p.line(3, 8, 13, 8, "K")
        p.dots([(5, 7), (8, 7), (11, 7), (6, 9), (10, 9)], "w")
    for x, y in ((4, 3), (11, 3), (3, 11), (12, 12)):  # spots
        p.dot(x, y, "w")
    return p


def plant_art():
    sprites = [Sprite("tube_pipe", [pipe()]),
               Sprite("tube_plant", [plant(False), plant(True)])]
    anim = {
        "comment": "The pipe plant: it rises out of its pipe biting, waits, and sinks back, over and over; the "
                   "motion is this animation (the offset moves the plant up from inside the pipe).",
        "entry": "cycle",
        "states": {
            "cycle": {
                "length": 4.0,
                "loop": True,
                "tracks": [
                    {"type": "offset", "keys": [[0, [0, 0]], [0.8, [0, 1.75]], [2.0, [0, 1.75]], [2.8, [0, 0]],
                                                [4.0, [0, 0]]]},
                    {"type": "sprite", "frames": [{"sprite": "tube_plant_0", "duration": 0.9},
                                                  {"sprite": "tube_plant_1", "duration": 0.2},
                                                  {"sprite": "tube_plant_0", "duration": 0.2},
                                                  {"sprite": "tube_plant_1", "duration": 0.2},
                                                  {"sprite": "tube_plant_0", "duration": 0.2},
                                                  {"sprite": "tube_plant_1", "duration": 0.2},
                                                  {"sprite": "tube_plant_0", "duration": 2.1}]},
                ],
            }
        },
    }
    return sprites, {"tube_trap": anim}


# ---------------------------------------------------------------------------------------
# Spikes, the bubble, the totem


def spikes():
    p = Picture(16, 8)
    p.rect(0, 5, 16, 8, "S", "s", "K")
    spike = ["...K", "..KW", "..Kw", ".KwW", ".KwW", "KwWs"]
    for i in range(2):
        for y, row in enumerate(spike):
            for x, c in enumerate(row):
                if c != ".":
                    p.dot(i * 8 + x, y, c)
                    mirrored = {"w": "W", "W": "s", "s": "S"}.get(c, c)
                    p.dot(i * 8 + 7 - x, y, mirrored)
    return p


def bubble(size):
    p = Picture(8, 8)
    c = 4
    p.ellipse(c, c, size, size, "H", None, None, outline="W")
    p.dots([(c - 2, c - 2), (c - 1, c - 3)], "w")
    return p


def totem(lit):
    p = Picture(16, 32)
    p.rect(1, 0, 15, 32, "s", "W", "S")
    for y in (10, 21):
        p.line(1, y, 14, y, "K")
    eye = "y" if lit else "S"
    for y0 in (3, 14, 25):
        p.rect(3, y0, 6, y0 + 3, eye, outline="K")
        p.rect(10, y0, 13, y0 + 3, eye, outline="K")
        if lit:
            p.dots([(4, y0 + 1), (11, y0 + 1)], "w")
    p.rect(5, 7, 11, 9, "S", outline="K")  # a mouth
    p.rect(5, 18, 11, 20, "S", outline="K")
    p.rect(5, 29, 11, 31, "S", outline="K")
    return p


def other_art():
    sprites = [Sprite("spike", [spikes()]),
               Sprite("bubble", [bubble(3.2)], pivot="center"),
               Sprite("obstacle_totem", [totem(False), totem(True)])]
    totem_anim = {
        "comment": "The stone totem: its eyes glow and go dark, whatever the game does (an obstacle is never frozen).",
        "entry": "glow",
        "states": {"glow": {"loop": True, "tracks": [{"type": "sprite", "frames": [
            {"sprite": "obstacle_totem_0", "duration": 1.2}, {"sprite": "obstacle_totem_1", "duration": 0.6}]}]}},
    }
    return sprites, {"obstacle_totem": totem_anim}


def main():
    groups = {
        "player_fireball": player_fireballs(),
        "cannon": cannon_art(),
        "fire": fire_art(),
        "tube_trap": plant_art(),
        "spike_bubble_totem": other_art(),
    }
    every = []
    os.makedirs(ANIM_DIR, exist_ok=True)
    for name, (sprites, controllers) in groups.items():
        write_art(os.path.join(HERE, name + ".art"),
                  ["%s. Written by make_hazards.py beside this file; do not edit by hand." % name], PALETTE, sprites)
        if name == "player_fireball":
            controllers = {"player_fireball": controllers}
        for cname, c in controllers.items():
            with open(os.path.join(ANIM_DIR, cname + ".json"), "w") as f:
                json.dump(c, f, indent=2)
                f.write("\n")
        every += sprites
    if "--preview" in sys.argv:
        write_preview(sys.argv[sys.argv.index("--preview") + 1], PALETTE, every, width_px=200)


if __name__ == "__main__":
    main()
