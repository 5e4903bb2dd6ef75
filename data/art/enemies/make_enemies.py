#!/usr/bin/env python3
"""Writes the art and animation controllers of the snail and the enemy variants.

    python3 data/art/enemies/make_enemies.py [--preview /tmp/enemies.png]

Each kind is drawn from shapes (data/art/shapes.py), facing left as all our monsters do:
its moving frames, its flattened frame (stomped) and its knocked-out frame (upside
down). Out come data/art/enemies/<kind>.art and data/anim/enemies/<kind>.json. Edit the
drawings here and run it again; do not edit the output by hand.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from shapes import Picture, Sprite, write_art, write_preview  # noqa: E402

ANIM_DIR = os.path.join(HERE, "..", "..", "anim", "enemies")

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
    ("M", "#c0587e", "dark pink"),
    ("d", "#5d3a2a", "dark brown"),
    ("e", "#8a5a32", "brown"),
    ("E", "#c89a64", "light brown"),
]


def eye(pic, x, y, big=False):
    """A white eye with its pupil towards the left (the way the monsters look)."""
    pic.dot(x, y, "w").dot(x + 1, y, "w")
    if big:
        pic.dot(x, y + 1, "K").dot(x + 1, y + 1, "w")
    else:
        pic.dot(x, y, "K")
    return pic


# ---------------------------------------------------------------------------------------
# Snail: a shell on a soft body; the purple one is the same in other colours.

def snail_body(stretch):
    p = Picture(16, 16)
    x = 1 - stretch
    p.ellipse(9, 14, 7, 2.2, "y", "y", "Y")  # the foot
    p.ellipse(x + 3.5, 11.5, 3, 3.6, "y", "y", "Y")  # the head
    p.rect(x + 1, 13, 10, 15, "y", None, "Y", outline=None)
    p.rect(x, 15, 15, 16, "K", outline=None)
    # eye stalks up to the eyes, the left one lower
    p.line(x + 2, 5, x + 2, 8, "K").line(x + 5, 4, x + 5, 8, "K")
    p.rect(x + 1, 3, x + 4, 6, "w", outline="K")
    p.rect(x + 4, 2, x + 7, 5, "w", outline="K")
    p.rect(x + 2, 4, x + 3, 5, "w", outline=None).rect(x + 5, 3, x + 6, 4, "w", outline=None)
    p.dots([(x + 1, 4), (x + 4, 3)], "K")
    p.dots([(x + 2, 11), (x + 3, 12)], "K")  # eye-less face: a smile
    return p


def snail_shell(p, dy=0):
    p.ellipse(10.5, 7.5 + dy, 5.3, 5.2, "G", "g", "t")
    # the spiral
    p.dots([(10, 5 + dy), (11, 5 + dy), (12, 6 + dy), (12, 7 + dy), (12, 8 + dy), (11, 9 + dy), (10, 9 + dy),
            (9, 8 + dy), (9, 7 + dy), (10, 7 + dy)], "K")
    p.dots([(8, 4 + dy), (7, 5 + dy)], "g")
    return p


def snail_frames():
    walk0 = snail_shell(snail_body(0))
    walk1 = snail_shell(snail_body(1).shifted(0, 0), dy=-1)
    shell = Picture(16, 16)
    snail_shell(shell, dy=3)
    shell.rect(6, 14, 15, 16, "Y", None, None)  # the foot drawn in
    backing = shell.copy()
    eye(backing, 5, 11)
    backing.rect(4, 12, 7, 15, "y", None, "Y")
    eye(backing, 4, 11)
    dead = shell.flipped_v()
    return walk0, walk1, shell, backing, dead


PURPLE = {"G": "P", "g": "m", "t": "p"}


def snail():
    walk0, walk1, shell, backing, dead = snail_frames()
    sprites = [
        Sprite("snail_walk", [walk0, walk1]),
        Sprite("snail_shell", [shell]),
        Sprite("snail_backing", [backing, shell]),
        Sprite("snail_dead", [dead]),
        Sprite("snail_purple_walk", [walk0.recolored(PURPLE), walk1.recolored(PURPLE)]),
        Sprite("snail_purple_shell", [shell.recolored(PURPLE)]),
        Sprite("snail_purple_backing", [backing.recolored(PURPLE), shell.recolored(PURPLE)]),
        Sprite("snail_purple_dead", [dead.recolored(PURPLE)]),
    ]
    return sprites


def snail_controller():
    states = {}
    for purple in (False, True):
        k = "purple_" if purple else ""
        w = "snail_" + k
        other = "snail_" if purple else "snail_purple_"
        states[w + "walk"] = {
            "loop": True,
            "tracks": [{"type": "sprite", "frameDuration": 0.25, "frames": [w + "walk_0", w + "walk_1"]}],
            "transitions": [{"to": w + "dead", "when": [{"param": "isDying", "equals": True}]},
                            {"to": w + "shell", "when": [{"param": "isShelled", "equals": True}]},
                            {"to": other + "walk", "when": [{"param": "isPurple", "equals": not purple}]}],
        }
        states[w + "shell"] = {
            "tracks": [{"type": "sprite", "frames": [{"sprite": w + "shell", "duration": 0.1}]}],
            "transitions": [{"to": w + "dead", "when": [{"param": "isDying", "equals": True}]},
                            {"to": w + "backing", "when": [{"param": "isBacking", "equals": True}]},
                            {"to": w + "walk", "when": [{"param": "isShelled", "equals": False}]}],
        }
        states[w + "backing"] = {
            "loop": True,
            "tracks": [{"type": "sprite", "frameDuration": 0.12, "frames": [w + "backing_0", w + "backing_1"]}],
            "transitions": [{"to": w + "dead", "when": [{"param": "isDying", "equals": True}]},
                            {"to": w + "walk", "when": [{"param": "isShelled", "equals": False}]},
                            {"to": w + "shell", "when": [{"param": "isBacking", "equals": False}]}],
        }
        states[w + "dead"] = {"tracks": [{"type": "sprite", "frames": [{"sprite": w + "dead", "duration": 0.1}]}]}
    return {
        "comment": "The snail (green, or purple with \"isPurple\"): walking, in its shell (\"isShelled\"), coming out "
                   "(\"isBacking\", eyes peeking), knocked out (\"isDying\", the shell upside down).",
        "parameters": {"isPurple": False, "isShelled": False, "isBacking": False, "isDying": False},
        "entry": "snail_walk",
        "states": states,
    }


# ---------------------------------------------------------------------------------------
# Flyers and swimmers

def bird_wing(p, up, cx, cy, fill, light, dark):
    if up:
        p.ellipse(cx + 1, cy - 3, 2.6, 3.4, fill, light, dark)
    else:
        p.ellipse(cx + 1, cy + 1.5, 3.6, 2.2, fill, light, dark)
    return p


def beak(p, x, y, fill="o"):
    p.dots([(x, y), (x + 1, y), (x + 1, y - 1), (x + 2, y - 1), (x + 1, y + 1), (x + 2, y + 1)], fill)
    p.dot(x - 1, y, "K")
    return p


def birdy_frame(up):
    p = Picture(16, 14)
    p.poly([(11, 7), (15.5, 4.5), (15.5, 9.5), (11, 10)], "r", "o", "R")  # tail
    p.ellipse(7.5, 8.5, 5.6, 4.4, "r", "o", "R")
    p.ellipse(5.5, 10, 2.8, 2, "y", None, "Y")  # belly
    beak(p, 1, 8)
    eye(p, 4, 6)
    bird_wing(p, up, 8, 8, "R", "r", "R")
    p.dots([(6, 13), (9, 13)], "o")
    return p


def bombbird_frame(up):
    p = Picture(16, 16)
    p.ellipse(8.5, 13, 3.2, 2.8, "s", "W", "S")  # the stone it carries
    p.dot(7, 12, "W")
    p.dots([(7, 10), (10, 10)], "o")  # claws
    p.poly([(11.5, 5), (16, 2), (16, 8), (11.5, 9)], "n", "b", "n")
    p.ellipse(8, 7, 6.5, 4.6, "b", "c", "n")
    beak(p, 1, 7)
    eye(p, 3, 5)
    p.dots([(2, 4), (3, 4), (4, 3), (5, 4)], "K")  # a frown
    bird_wing(p, up, 8, 6, "n", "b", "n")
    return p


def looping_frame(phase):
    """A floating eye with small wings."""
    p = Picture(16, 16)
    bird_wing(p, phase == 0, 9, 6, "W", "w", "s")
    p.ellipse(7, 8, 5.5, 5.5, "P", "m", "p")
    p.ellipse(6, 7.5, 3, 3, "w", None, "W")
    p.dots([(5, 7), (5, 8), (6, 7), (6, 8)], "K")
    p.dot(6, 6, "w")
    p.dots([(4, 13), (7, 14), (10, 13)], "p")
    return p


def wasp_frame(up):
    p = Picture(16, 14)
    p.poly([(14, 8), (16, 9), (14, 10)], "S")  # sting
    p.ellipse(10, 9, 4.6, 3.4, "y", None, "Y")
    for x in (9, 11):
        p.line(x, 6, x, 11, "K")
    p.ellipse(4.5, 8, 3.4, 3.2, "y", None, "Y")
    eye(p, 2, 7)
    p.dots([(3, 4), (2, 3), (5, 4), (6, 3)], "K")  # feelers
    w = Picture(16, 14)
    if up:
        w.ellipse(8, 3.5, 2.5, 3.5, "w", None, "W")
        w.ellipse(11, 3.5, 2.5, 3, "w", None, "W")
    else:
        w.ellipse(8.5, 5, 3.5, 2, "w", None, "W")
        w.ellipse(11.5, 5, 3, 1.8, "w", None, "W")
    for y in range(14):
        for x in range(16):
            if w.px[y][x] != "." and p.px[y][x] == ".":
                p.px[y][x] = w.px[y][x]
    return p


def seahorse_frame(phase):
    p = Picture(12, 16)
    p.poly([(6, 10), (9, 14), (7, 15.5), (5, 14), (7, 13)], "y", None, "Y")  # curled tail
    p.ellipse(6, 8, 3, 3.8, "y", None, "Y")
    p.ellipse(5, 3.5, 2.8, 2.6, "y", None, "Y")
    p.rect(0.5, 3, 3, 5, "y", None, "Y")  # snout
    p.poly([(8, 5), (11, 6 + phase), (9, 9)], "o", None, "r")  # back fin
    for y in (7, 9, 11):
        p.dot(5, y, "Y")
    eye(p, 4, 2)
    p.dots([(7, 0), (6, 1)], "o")
    return p


def fishy_frame(phase):
    p = Picture(16, 12)
    p.poly([(11, 6), (16, 2 + phase), (15, 6), (16, 10 - phase)], "o", "y", "r")  # tail
    p.ellipse(7, 6, 6.4, 4.4, "o", "y", "r")
    p.poly([(6, 2.5), (9, 0.5), (10, 2.5)], "r")  # fin
    p.ellipse(3.5, 7.5, 1.4, 0.9, "R")  # mouth
    eye(p, 3, 4, big=True)
    p.line(8, 4, 8, 8, "r")
    return p


def octopus_frame(up, phase):
    p = Picture(16, 16)
    if up:  # tentacles trailing below, streamlined
        for i, x in enumerate((4, 7, 9, 12)):
            p.rect(x - 1, 9, x + 2, 16 - (i + phase) % 2, "m", None, "M")
        p.ellipse(8, 6, 5, 5.8, "m", None, "M")
    else:  # spread out, sinking
        for i, (x0, x1) in enumerate(((1, 4), (4.5, 6.5), (9.5, 11.5), (12, 15))):
            p.poly([(x0 + 1, 9), (x1, 9), (x1 + (1 if x0 > 8 else -1) * phase, 15), (x0 + (1 if x0 > 8 else -1) * phase, 15)],
                   "m", None, "M")
        p.ellipse(8, 7, 6, 5.5, "m", None, "M")
    eye(p, 5, 5, big=True)
    eye(p, 9, 5, big=True)
    p.dots([(6, 2), (7, 2)], "w")
    return p


def spider_frame(phase):
    p = Picture(16, 12)
    for i, x in enumerate((1, 3, 12, 14)):
        up = (i + phase) % 2
        d = -1 if x < 8 else 1
        p.line(8 + d * 2, 6, x, 3 + up, "K")
        p.line(x, 3 + up, x + d, 9 + up, "K")
    p.ellipse(8, 5.5, 4.5, 4.2, "S", "s", "K")
    p.ellipse(8, 9, 3, 2.4, "S", "s", "K")
    p.dots([(6, 8), (9, 8)], "r")
    p.dots([(7, 9), (8, 9)], "w")
    p.dots([(7, 3), (8, 3)], "s")
    return p


# ---------------------------------------------------------------------------------------
# Jumpy: a frog

def jumpy_frame(jumping):
    p = Picture(16, 16)
    if jumping:
        p.poly([(9, 9), (15.5, 13), (15, 15), (10, 12)], "G", "g", "t")  # stretched legs
        p.ellipse(7, 8, 5.5, 4.2, "G", "g", "t")
        p.poly([(2, 10), (0, 14), (2, 14), (4, 11)], "G", "g", "t")
    else:
        p.ellipse(12, 13, 3.4, 2.6, "G", "g", "t")  # folded hind leg
        p.ellipse(7.5, 11, 6, 4.2, "G", "g", "t")
        p.rect(3, 13, 5, 16, "G", None, "t")
    p.ellipse(5, 10 if not jumping else 7, 3.2, 2, "y", None, "Y")  # throat
    top = 6 if not jumping else 3
    p.ellipse(4, top + 1, 2.2, 2.2, "G", "g", "t")
    p.ellipse(8, top + 1, 2.2, 2.2, "G", "g", "t")
    eye(p, 3, top + 1)
    eye(p, 7, top + 1)
    return p


# ---------------------------------------------------------------------------------------

def frame_names(sprite, count):
    """The names of a sprite's frames: a sprite of one frame goes by its own name."""
    return [sprite] if count == 1 else ["%s_%d" % (sprite, i) for i in range(count)]


def walker(name, frames, frame_duration, note):
    """A kind with moving frames, a flattened frame and a knocked-out frame."""
    base = frames[0]
    flat = base.squashed(max(4, base.h // 3))
    sprites = [Sprite(name + "_move", frames, note=note), Sprite(name + "_flat", [flat]),
               Sprite(name + "_dead", [base.flipped_v()])]
    controller = {
        "comment": "The %s: moving (%d frames), flattened when stomped (\"isStomped\"), upside down when knocked "
                   "out (\"isKilled\"). Written by data/art/enemies/make_enemies.py." % (name, len(frames)),
        "parameters": {"isKilled": False, "isStomped": False},
        "entry": "move",
        "states": {
            "move": {"loop": True,
                     "tracks": [{"type": "sprite", "frameDuration": frame_duration,
                                 "frames": frame_names(name + "_move", len(frames))}],
                     "transitions": [{"to": "stomped", "when": [{"param": "isStomped", "equals": True}]},
                                     {"to": "killed", "when": [{"param": "isKilled", "equals": True}]}]},
            "stomped": {"tracks": [{"type": "sprite", "frames": [{"sprite": name + "_flat", "duration": 0.1}]}]},
            "killed": {"tracks": [{"type": "sprite", "frames": [{"sprite": name + "_dead", "duration": 0.1}]}]},
        },
    }
    return sprites, controller


def extra_state(controller, parameter, state, frames, frame_duration):
    """A second moving state while a bool parameter is on ("isUp", "isJump")."""
    c = controller
    c["parameters"][parameter] = False
    move = c["states"]["move"]
    c["states"][state] = {
        "loop": True,
        "tracks": [{"type": "sprite", "frameDuration": frame_duration, "frames": frames}],
        "transitions": move["transitions"] + [{"to": "move", "when": [{"param": parameter, "equals": False}]}],
    }
    move["transitions"] = move["transitions"] + [{"to": state, "when": [{"param": parameter, "equals": True}]}]
    c["comment"] = c["comment"].replace("moving", "moving (\"%s\": %s)" % (parameter, state))
    return c


def build():
    out = {}  # file name -> (sprites, controller)
    out["snail"] = (snail(), snail_controller())
    out["birdy"] = walker("birdy", [birdy_frame(True), birdy_frame(False)], 0.15, "A small bird, flapping")
    out["bombbird"] = walker("bombbird", [bombbird_frame(True), bombbird_frame(False)], 0.2,
                             "A big blue bird with a stone in its claws")
    out["looping"] = walker("looping", [looping_frame(0), looping_frame(1)], 0.12, "A winged eye")
    out["wasp"] = walker("wasp", [wasp_frame(True), wasp_frame(False)], 0.05, "A wasp, wings buzzing")
    out["seahorse"] = walker("seahorse", [seahorse_frame(0), seahorse_frame(1)], 0.3, "A seahorse, fin waving")
    out["fishy"] = walker("fishy", [fishy_frame(0), fishy_frame(1)], 0.2, "A fish, tail beating")
    out["spider"] = walker("spider", [spider_frame(0), spider_frame(1)], 0.2, "A spider, legs moving")
    octo_sprites, octo = walker("octopus", [octopus_frame(False, 0), octopus_frame(False, 1)], 0.3,
                                "An octopus, sinking with its arms spread")
    octo_sprites.append(Sprite("octopus_up", [octopus_frame(True, 0), octopus_frame(True, 1)]))
    out["octopus"] = (octo_sprites, extra_state(octo, "isUp", "rise", ["octopus_up_0", "octopus_up_1"], 0.1))
    jumpy_sprites, jumpy = walker("jumpy", [jumpy_frame(False)], 0.5, "A frog, sitting")
    jumpy_sprites.append(Sprite("jumpy_jump", [jumpy_frame(True)]))
    out["jumpy"] = (jumpy_sprites, extra_state(jumpy, "isJump", "jump", ["jumpy_jump"], 0.5))
    thread = Picture(1, 16)
    for y in range(16):
        thread.dot(0, y, "W")
    out["spider"][0].append(Sprite("spider_thread", [thread], pivot="top-left"))
    return out


def write_kinds(out, script, preview_scale=6, preview_width=120):
    """Writes each kind's art and controller (out: file name -> (sprites, controller)), and
    the preview PNG when --preview FILE is on the command line."""
    every = []
    for name, (sprites, controller) in out.items():
        write_art(os.path.join(HERE, name + ".art"),
                  ["%s, facing left. Written by %s beside this file; do not edit by hand." % (name, script)],
                  PALETTE, sprites)
        with open(os.path.join(ANIM_DIR, name + ".json"), "w") as f:
            json.dump(controller, f, indent=2)
            f.write("\n")
        every += sprites
    if "--preview" in sys.argv:
        write_preview(sys.argv[sys.argv.index("--preview") + 1], PALETTE, every, scale=preview_scale,
                      width_px=preview_width)


def main():
    write_kinds(build(), "make_enemies.py")


if __name__ == "__main__":
    main()
