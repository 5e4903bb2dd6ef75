#!/usr/bin/env python3
"""Writes the art and animation controllers of the five bosses.

    python3 data/art/enemies/make_bosses.py [--preview /tmp/bosses.png]

Each boss is drawn from shapes (data/art/shapes.py), facing left as all our monsters do,
two to three and a half times the small character's height: two walking frames, a
jumping frame, a hurt frame (the flash) and a dead frame. Out come
data/art/enemies/boss_<kind>.art and data/anim/enemies/boss_<kind>.json. Edit the
drawings here and run it again; do not edit the output by hand.

The controllers: the walking state (named as the Boss plays it when it appears), the
jump while "isJumping", the flash while "isHurt" (its end calls NotRed, which ends the
harmless time's flash and clears "isHurt"), the death when "isDying".
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from shapes import Picture, Sprite  # noqa: E402
from make_enemies import PALETTE, write_kinds  # noqa: E402

ANIM_DIR = os.path.join(HERE, "..", "..", "anim", "enemies")
FLASH_SECONDS = 1.0  # the boss's HarmlessDuration in the templates
FLASH = {c: "w" for c, _, _ in PALETTE if c not in ("K", "w")}
FLASH.update({"K": "r"})


def legs(p, step, jumping, tucked, lefts, top, bottom, width, colours):
    """Two block legs that take turns stepping forward by two; both `tucked` in a jump."""
    a, b = (tucked, tucked) if jumping else ((0, 2) if step else (2, 0))
    p.rect(lefts[0] - a, top, lefts[0] + width - a, bottom, *colours)
    p.rect(lefts[1] + b, top, lefts[1] + width + b, bottom, *colours)
    return p


def parts(p, lift, ellipses):
    """A body drawn from ellipses (x, y, rx, ry, fill, light, dark) in order, lifted by `lift`."""
    for x, y, rx, ry, *colours in ellipses:
        p.ellipse(x, y - lift, rx, ry, *colours)
    return p


def eye(p, x, y, pupil="K", white="w"):
    """A two-by-two eye looking left."""
    p.rect(x, y, x + 2, y + 2, white, outline=None)
    p.dot(x, y + 1, pupil).dot(x, y, pupil)
    return p


# ---------------------------------------------------------------------------------------
# 1 the bug: a beetle with a teal shell, mandibles in front

def bug(step, jumping=False):
    p = Picture(46, 36)
    lift = 3 if jumping else 0
    # six legs, in two sets that take turns
    for i, x in enumerate((12, 22, 32)):
        fwd = (1 if (i + step) % 2 else -1) * (0 if jumping else 2)
        p.line(x, 25 - lift, x - 3 + fwd, 34 - lift, "K").line(x + 1, 25 - lift, x - 2 + fwd, 34 - lift, "S")
        p.line(x - 3 + fwd, 34 - lift, x - 5 + fwd, 34 - lift, "K")
    p.ellipse(26, 18 - lift, 18.5, 11.5, "t", "G", "n")  # the shell
    p.line(26, 7 - lift, 28, 29 - lift, "K")  # the seam of the wing cases
    p.dots([(18, 11 - lift), (19, 11 - lift), (17, 12 - lift), (33, 11 - lift), (34, 11 - lift), (35, 12 - lift)], "g")
    p.dots([(20, 22 - lift), (36, 21 - lift), (37, 22 - lift)], "G")
    p.ellipse(10, 22 - lift, 7.5, 6.5, "S", "s", "K")  # the head
    eye(p, 5, 19 - lift, "r", "y")
    eye(p, 11, 18 - lift, "r", "y")
    # mandibles, open and shut as it walks
    gap = 1 if step else 3
    p.poly([(4, 24 - lift), (0, 24 - lift - gap), (1, 26 - lift - gap), (4, 26 - lift)], "y", None, "Y")
    p.poly([(4, 26 - lift), (0, 28 - lift + gap), (1, 29 - lift + gap), (5, 28 - lift)], "y", None, "Y")
    # antennae
    p.line(8, 16 - lift, 3, 9 - lift, "K").line(12, 16 - lift, 10, 8 - lift, "K")
    p.dots([(3, 8 - lift), (10, 7 - lift)], "y")
    return p


# ---------------------------------------------------------------------------------------
# 2 the bear: brown, standing up, claws out

def bear(step, jumping=False):
    p = Picture(40, 44)
    lift = 2 if jumping else 0
    legs(p, step, jumping, -2, (11, 23), 34 - lift, 43 - lift, 8, ("e", "E", "d"))
    fur, pale = ("e", "E", "d"), ("E", "y", "e")
    parts(p, lift, [(21, 27, 14, 12, *fur),  # the body
                    (19, 29, 8, 7, *pale),  # the belly
                    (17, 13, 10, 9, *fur),  # the head
                    (10, 6, 3.5, 3.5, *fur), (23, 5, 3.5, 3.5, *fur),  # ears
                    (9, 16, 5, 3.8, *pale)])  # the snout
    p.dots([(10, 6 - lift), (23, 5 - lift)], "M")
    p.rect(5, 13 - lift, 8, 15 - lift, "K", outline=None)  # the nose
    eye(p, 12, 10 - lift)
    eye(p, 18, 10 - lift)
    p.line(10, 9 - lift, 13, 8 - lift, "K").line(17, 8 - lift, 20, 9 - lift, "K")  # a frown
    p.line(6, 19 - lift, 11, 19 - lift, "K").dots([(7, 20 - lift), (10, 20 - lift)], "w")  # the mouth and fangs
    # arms held out in front, claws up when it jumps
    arm = -6 if jumping else (1 if step else -1)
    p.ellipse(8, 26 + arm - lift, 4.5, 6, "e", "E", "d")
    p.dots([(4, 21 + arm - lift), (6, 20 + arm - lift), (8, 20 + arm - lift)], "w")
    return p


# ---------------------------------------------------------------------------------------
# 3 the stone: a grey boulder on stumpy legs with glowing eyes

def stone(step, jumping=False, lava=False):
    p = Picture(44, 44)
    lift = 2 if jumping else 0
    body, light, dark = ("S", "s", "n") if lava else ("s", "W", "S")
    legs(p, step, jumping, 0, (10, 25), 35 - lift, 43 - lift, 9, (body, light, dark))
    p.poly([(4, 30), (2, 18), (8, 7), (20, 2), (34, 4), (42, 14), (41, 30), (34, 38), (12, 38)], body, light, dark)
    p.px = p.shifted(0, -lift).px
    # cracks
    crack = "o" if lava else "S"
    p.line(30, 6 - lift, 27, 14 - lift, crack).line(27, 14 - lift, 31, 20 - lift, crack)
    p.line(36, 24 - lift, 32, 30 - lift, crack).line(18, 30 - lift, 22, 35 - lift, crack)
    # a brow over two glowing eyes, and a stony grin
    p.rect(5, 12 - lift, 20, 14 - lift, dark, outline=None)
    glow = "y" if lava else "o"
    p.rect(7, 15 - lift, 10, 18 - lift, glow, outline="K").rect(14, 15 - lift, 17, 18 - lift, glow, outline="K")
    p.dots([(7, 16 - lift), (14, 16 - lift)], "w")
    p.rect(6, 23 - lift, 18, 26 - lift, "K", outline=None)
    for x in (7, 10, 13, 16):
        p.dot(x, 23 - lift, "W").dot(x, 25 - lift, "W")
    # arms: two rocks that swing
    arm = -5 if jumping else (2 if step else -2)
    p.ellipse(4, 27 + arm - lift, 4, 4.5, body, light, dark)
    p.ellipse(40, 26 - arm - lift, 4, 4.5, body, light, dark)
    if lava:
        # a crown of spikes and glowing seams
        for x in (12, 20, 28):
            p.poly([(x - 3, 5 - lift), (x, -1 - lift), (x + 3, 5 - lift)], "r", "o", "R")
        p.line(10, 31 - lift, 16, 28 - lift, "o").line(35, 10 - lift, 39, 16 - lift, "y")
    return p


# ---------------------------------------------------------------------------------------
# 4 the kong: a big ape, dark fur, pale face, knuckles on the ground

def kong(step, jumping=False):
    p = Picture(48, 48)
    lift = 3 if jumping else 0
    legs(p, step, jumping, -1, (24, 35), 38 - lift, 47 - lift, 8, ("p", "P", "K"))
    fur = ("p", "P", "K")
    parts(p, lift, [(31, 26, 15, 14, *fur),  # the back
                    (27, 30, 8, 8, "m", "w", "M"),  # the chest
                    (17, 15, 10.5, 10, *fur),  # the head
                    (13, 18, 7, 6, "E", "y", "e")])  # the face
    p.rect(8, 11 - lift, 22, 13 - lift, "K", outline=None)  # the brow
    eye(p, 10, 13 - lift, "r")
    eye(p, 16, 13 - lift, "r")
    p.dots([(9, 18 - lift), (12, 18 - lift)], "K")  # nostrils
    p.rect(8, 21 - lift, 17, 23 - lift, "K", outline=None)  # the mouth
    p.dots([(9, 21 - lift), (16, 21 - lift)], "w")
    # long arms reaching the ground in front (raised when it jumps)
    if jumping:
        p.poly([(6, 6), (2, 2), (9, 1), (14, 12), (10, 16)], "p", "P", "K")
        p.ellipse(4, 3, 4, 3.5, "E", "y", "e")
    else:
        reach = 2 if step else 0
        p.poly([(15, 24), (5 - reach, 38), (10 - reach, 45), (14 - reach, 44), (22, 30)], "p", "P", "K")
        p.ellipse(9 - reach, 44, 5, 3.5, "E", "y", "e")
    return p


# ---------------------------------------------------------------------------------------

def frames_for(kind):
    if kind == "bug":
        return [bug(0), bug(1)], bug(0, True)
    if kind == "bear":
        return [bear(0), bear(1)], bear(0, True)
    if kind == "stone":
        return [stone(0), stone(1)], stone(0, True)
    if kind == "kong":
        return [kong(0), kong(1)], kong(0, True)
    return [stone(0, lava=True), stone(1, lava=True)], stone(0, True, lava=True)


# kind → (file name, the walking state the Boss plays for it, what it is)
KINDS = [
    ("bug", "boss_bug_walking", "the green world's boss: a beetle with a teal shell"),
    ("bear", "boss_bear_walking", "the ice world's boss: a brown bear on its hind legs"),
    ("stone", "boss_stone_walking", "the desert's boss: a boulder with glowing eyes"),
    ("kong", "boss_kong_walking", "the fourth world's boss: a great ape"),
    ("strongstone", "boss_stone_walking", "the last boss: a dark stone with a crown of spikes and lava seams"),
]


def names(sprite, count):
    return [sprite] if count == 1 else ["%s_%d" % (sprite, i) for i in range(count)]


def controller(kind, walking, note):
    base = "boss_" + kind
    walk = names(base + "_walk", 2)
    hurt_frames = []
    flashes = int(FLASH_SECONDS / 0.1)
    for i in range(flashes):
        hurt_frames.append(base + "_hurt" if i % 2 == 0 else walk[(i // 2) % 2])
    dying_frames = [base + "_hurt", walk[0], base + "_hurt", walk[0], base + "_hurt"]
    return {
        "comment": "The boss %s (%s): walks, jumps while \"isJumping\", flashes while \"isHurt\" (calling NotRed at "
                   "the flash's end), turns over and fades when \"isDying\". Written by "
                   "data/art/enemies/make_bosses.py." % (kind, note),
        "parameters": {"isJumping": False, "isHurt": False, "isDying": False},
        "entry": walking,
        "anyState": [{"to": "dying", "when": [{"param": "isDying", "equals": True}]},
                     {"to": "hurt", "when": [{"param": "isHurt", "equals": True}, {"param": "isDying", "equals": False}]}],
        "states": {
            walking: {"loop": True, "tracks": [{"type": "sprite", "frameDuration": 0.2, "frames": walk}],
                      "transitions": [{"to": "jumping", "when": [{"param": "isJumping", "equals": True}]}]},
            "jumping": {"loop": True, "tracks": [{"type": "sprite", "frameDuration": 0.2, "frames": [base + "_jump"]}],
                        "length": 0.2,
                        "transitions": [{"to": walking, "when": [{"param": "isJumping", "equals": False}]}]},
            "hurt": {"length": FLASH_SECONDS,
                     "tracks": [{"type": "sprite", "frameDuration": 0.1, "frames": hurt_frames}],
                     "events": [{"time": "end", "operation": "NotRed"}],
                     "transitions": [{"to": "jumping", "when": [{"param": "isHurt", "equals": False},
                                                                {"param": "isJumping", "equals": True}]},
                                     {"to": walking, "when": [{"param": "isHurt", "equals": False}]}]},
            "dying": {"length": 2.0,
                      "tracks": [{"type": "sprite", "frameDuration": 0.12,
                                  "frames": dying_frames + [{"sprite": base + "_dead", "duration": 0.1}]},
                                 {"type": "alpha", "keys": [[0, 1], [1.2, 1], [2.0, 0]]}],
                      "events": [{"time": "end", "operation": "DyingCompleted"}]},
        },
    }


def build():
    out = {}
    for kind, walking, note in KINDS:
        walk, jump = frames_for(kind)
        base = "boss_" + kind
        sprites = [Sprite(base + "_walk", walk, note=note), Sprite(base + "_jump", [jump]),
                   Sprite(base + "_hurt", [walk[0].recolored(FLASH)]), Sprite(base + "_dead", [walk[0].flipped_v()])]
        out[base] = (sprites, controller(kind, walking, note))
    return out


def main():
    write_kinds(build(), "make_bosses.py", preview_scale=4, preview_width=240)


if __name__ == "__main__":
    main()
