#!/usr/bin/env python3
"""Writes the character's pixel art and its two animation controllers.

    python3 data/art/characters/make_player.py

Each of the six skins is a head of its own on shared bodies: eight poses of the
small form (16x16 pixels, one world unit) and eight of the super form (16x32, two
units), each in its own colours and in the two star colourings. Out come
data/art/characters/player_<skin>.art, data/anim/player/player.json (the character's
controller) and data/anim/player/player_sprite.json (the blinking and fading of its
picture). Edit the drawings or the tables here and run it again; do not edit the
output by hand.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ART_DIR = HERE
ANIM_DIR = os.path.join(HERE, "..", "..", "anim", "player")

SKINS = ["defaultskin", "sleeper", "pirate", "bear", "gentleman", "ninja"]

# Colours by letter. K outline, h/H headwear or hair, s/S skin, c/L/C the top (main,
# light, shade), E trousers, r shoes, x/y/m details of a skin.
BASE = {"K": "#1a1c2c", "s": "#f7d3b0", "S": "#d99a6c"}
PALETTES = {
    "defaultskin": {"h": "#ef7d57", "H": "#b8453c", "c": "#3b5dc9", "L": "#6b95f2", "C": "#29366f",
                    "E": "#3a4466", "r": "#d04848"},
    "sleeper": {"h": "#5fa8e8", "H": "#3a6fb0", "x": "#ffffff", "y": "#8a5a32", "c": "#a8d8f8",
                "L": "#e0f2fe", "C": "#5f9fd6", "E": "#7fb8e6", "r": "#f0e0c0"},
    "pirate": {"h": "#c8302c", "H": "#3a200c", "x": "#f4f4f4", "y": "#4a2a12", "c": "#f4f4f4",
               "L": "#ffffff", "C": "#c8302c", "E": "#6b4a2a", "r": "#2a1a10"},
    "bear": {"h": "#8a5a32", "H": "#5e3a1e", "x": "#e0b884", "c": "#8a5a32", "L": "#a8744a",
             "C": "#5e3a1e", "E": "#6e4626", "r": "#4a2e16", "s": "#e0b884", "S": "#c09060",
             "w": "#ffffff"},
    "gentleman": {"h": "#2b2b3a", "H": "#4a2c18", "x": "#a02838", "y": "#6b4226", "m": "#4a2c18",
                  "c": "#2f3650", "L": "#f4f4f4", "C": "#1e2236", "E": "#55596a", "r": "#1a1a22"},
    "ninja": {"h": "#2a2a36", "H": "#4a4a5e", "x": "#d02c2c", "c": "#2a2a36", "L": "#4a4a5e",
              "C": "#1a1a22", "E": "#2a2a36", "r": "#121218"},
}

# Heads, 16 pixels wide and 10 tall, facing right (eyes at columns 9 and 12).
HEADS = {
    "defaultskin": [
        ".....KKKKKK.....",
        "...KKhhhhhhKK...",
        "..KhhhhhhhhhhK..",
        ".KhhhhhhhhhhhhK.",
        ".KhhhhhhhhhhhhK.",
        ".KhhhHssssssssK.",
        ".KhhHssssKssKsK.",
        ".KhhHssssKssKsK.",
        ".KhhHssssssssSK.",
        "..KHSssssssSSK..",
    ],
    "sleeper": [
        ".......KKKK.....",
        ".....KKhxhhKK...",
        "...KKhhhhxhhhK..",
        ".KKhhxhhhhhxhhK.",
        "KxxKxxxxxxxxxxK.",
        "KxxKyyysssssssK.",
        ".KK.KysssKssKsK.",
        "...KyysssKssKsK.",
        "...KyHsssssssSK.",
        "....KSsssssSSK..",
    ],
    "pirate": [
        "................",
        ".....KKKKKK.....",
        "...KKhhhhhhKK...",
        "..KhhhxhhhhxhK..",
        ".KhhhhhhhhhhhhK.",
        "KhKKhKKKKKKKKKK.",
        "KhKyHssssKsKKKK.",
        ".KKyHssssKssKKK.",
        "...KHssssssssSK.",
        "...KSssssssSSK..",
    ],
    "bear": [
        "..KKK....KKK....",
        ".KhxhKKKKhxhK...",
        ".KhhhhhhhhhhhK..",
        ".KhhhhhhhhhhhhK.",
        ".KhhhhhhhhhhhhK.",
        ".KhhhhhhhhhhhhK.",
        ".KhhhhhhwKhhxxK.",
        ".KhhHhhhwKhxxxKK",
        ".KhhHhhhhhhxxxKK",
        "..KHhhhhhhhhxxK.",
    ],
    "gentleman": [
        "....KKKKKKK.....",
        "....KhhhhhK.....",
        "....KhhhhhK.....",
        "....KxxxxxK.....",
        "..KKKKKKKKKKK...",
        ".KyyHssssssssK..",
        ".KyHsssssKssKsK.",
        ".KyHsssssKssKsK.",
        ".KyHssssmmmmmsK.",
        "..KHSssssssSSK..",
    ],
    "ninja": [
        ".....KKKKKK.....",
        "...KKhhhhhhKK...",
        "..KhhhhhhhhhhK..",
        ".KhhhhhhhhhhhhK.",
        "xKxxxxxxxxxxxxK.",
        "xxKhhhhhhhhhhhK.",
        ".xKhhhsssKssKsK.",
        "..KhhhhhhhhhhhK.",
        "..KHhhhhhhhhhhK.",
        "...KHhhhhhhhhK..",
    ],
}

# Small bodies: 6 rows under the head.
SMALL = {
    "rest": [
        "....KcLLccccK...",
        "...KLcccccccK...",
        "...KcCcccccKsK..",
        "....KCCCCCCCK...",
        "....KEEK.KEEK...",
        "....KrrrK.KrrrK.",
    ],
    "walk0": [
        "....KcLLccccK...",
        "...KLcccccccKsK.",
        "..KsKCcccccCKK..",
        "....KCCCCCCCK...",
        "...KEEK..KEEK...",
        "..KrrrK...KrrrK.",
    ],
    "walk1": [
        "....KcLLccccK...",
        "...KLccccccKsK..",
        "...KcCcccccKK...",
        "....KCCCCCCCK...",
        ".....KEEEEEK....",
        ".....KrrrrrrK...",
    ],
    "walk2": [
        "....KcLLccccK...",
        "...KsLcccccccK..",
        "...KKcCccccKsK..",
        "....KCCCCCCCK...",
        "....KEEKKEEK....",
        "...KrrrKKrrrK...",
    ],
    "jump": [
        ".KsKKcLLccccKKsK",
        "..KKLcccccccKKK.",
        "...KcCccccccK...",
        "....KCCCCCCCK...",
        "...KEEKKKEEEK...",
        "..KrrrK..KrrrK..",
    ],
    "swim0": [
        "....KcLLccccKKsK",
        "...KLccccccccKK.",
        "...KcCccccccK...",
        "..KKCCCCCCCK....",
        "KrrEEK..KEEK....",
        "KKKK....KrrK....",
    ],
    "swim1": [
        "....KcLLccccK...",
        "..KsLcccccccK...",
        "..KKcCccccccK...",
        "...KCCCCCCCKK...",
        "..KEEEKKEEEK....",
        ".KrrrK..KrrrK...",
    ],
    "die": [
        "KsKKcLLcccccKKsK",
        "KsKLccccccccKKsK",
        ".KKcCcccccccK.K.",
        "....KCCCCCCCK...",
        "....KEEK.KEEK...",
        "....KrrK..KrrK..",
    ],
}

# Super bodies: 22 rows under the head, a torso of 11 rows on legs of 11.
SUPER_TORSO = {
    "side": [
        "....KKccccKK....",
        "...KcLLcccccK...",
        "..KcLLccccccKK..",
        "..KcLcccccccKcK.",
        "..KcLcccccccKcK.",
        "..KcLcccccccKcK.",
        "..KcccccccccKcK.",
        "..KcCcccccccKsK.",
        "..KcCccccccCKKK.",
        "...KCCCCCCCCK...",
        "...KCCCCCCCCK...",
    ],
    "forward": [
        "....KKccccKK....",
        "...KcLLcccccK...",
        "..KcLLccccccK...",
        "..KcLcccccccKK..",
        "..KcLccccccKcK..",
        "..KcLcccccKccK..",
        "..KccccccKccKK..",
        "..KcCccccKssK...",
        "..KcCcccccKK....",
        "...KCCCCCCCCK...",
        "...KCCCCCCCCK...",
    ],
    "back": [
        "....KKccccKK....",
        "...KcLLcccccK...",
        "..KKLLccccccK...",
        ".KcKLcccccccK...",
        ".KcKLcccccccK...",
        "KccKLcccccccK...",
        "KcKcccccccccK...",
        "KsKcCcccccccK...",
        ".KKcCccccccCK...",
        "...KCCCCCCCCK...",
        "...KCCCCCCCCK...",
    ],
    "up": [
        "KsK.KKccccKK.KsK",
        "KcK.KcLLcccKKKcK",
        "KcKKcLLccccccKcK",
        ".KcKcLcccccccKK.",
        ".KKcLcccccccK...",
        "..KcLcccccccK...",
        "..KcccccccccK...",
        "..KcCcccccccK...",
        "..KcCccccccCK...",
        "...KCCCCCCCCK...",
        "...KCCCCCCCCK...",
    ],
    "swim": [
        "....KKccccKKKKsK",
        "...KcLLcccccccKK",
        "..KcLLccccccKKK.",
        "..KcLcccccccK...",
        "..KcLcccccccK...",
        "..KcLcccccccK...",
        "..KcccccccccK...",
        "..KcCcccccccK...",
        "..KcCccccccCK...",
        "...KCCCCCCCCK...",
        "...KCCCCCCCCK...",
    ],
    "out": [
        "KsKKKKccccKKKKsK",
        "KcccKLLccccKcccK",
        ".KKKcLLcccccKKK.",
        "..KcLcccccccK...",
        "..KcLcccccccK...",
        "..KcLcccccccK...",
        "..KcccccccccK...",
        "..KcCcccccccK...",
        "..KcCccccccCK...",
        "...KCCCCCCCCK...",
        "...KCCCCCCCCK...",
    ],
}
SUPER_LEGS = {
    "stand": [
        "...KEEEEEEEEK...",
        "...KEEEKKEEEK...",
        "...KEEEKKEEEK...",
        "...KEEK..KEEK...",
        "...KEEK..KEEK...",
        "...KEEK..KEEK...",
        "...KEEK..KEEK...",
        "...KEEK..KEEK...",
        "...KrrrK.KrrrK..",
        "...KrrrrKKrrrrK.",
        "...KKKKKKKKKKKK.",
    ],
    "stride": [
        "...KEEEEEEEEK...",
        "..KEEEKKKEEEK...",
        "..KEEK...KEEEK..",
        ".KEEK.....KEEK..",
        ".KEEK.....KEEK..",
        "KEEK.......KEEK.",
        "KEEK.......KEEK.",
        "KEEK.......KEEK.",
        "KrrK.......KrrrK",
        "KrrrK......KrrrK",
        "KKKKK......KKKKK",
    ],
    "pass": [
        "...KEEEEEEEEK...",
        "...KEEEEEEEEK...",
        "....KEEEEEEK....",
        "....KEEKEEEK....",
        "....KEEKEEEK....",
        "....KEEKEEEK....",
        "....KEEKEEEK....",
        "....KEEKEEEK....",
        "....KrrrKrrrK...",
        "....KrrrrrrrrK..",
        "....KKKKKKKKKK..",
    ],
    "stride2": [
        "...KEEEEEEEEK...",
        "...KEEEKKEEEK...",
        "..KEEEK..KEEK...",
        "..KEEK...KEEK...",
        ".KEEK....KEEK...",
        ".KEEK.....KEEK..",
        "KEEK......KEEK..",
        "KEEK.......KEEK.",
        "KrrK.......KrrK.",
        "KrrrK......KrrrK",
        "KKKKK......KKKKK",
    ],
    "tuck": [
        "...KEEEEEEEEK...",
        "...KEEEKKEEEEK..",
        "..KEEEK..KEEEK..",
        "..KEEK....KEEK..",
        "..KEEK....KEEK..",
        "..KEEK...KEEK...",
        "..KEEK...KEEK...",
        ".KrrrK..KrrrK...",
        ".KrrrrK.KrrrrK..",
        ".KKKKKK.KKKKKK..",
        "................",
    ],
    "kick": [
        "...KEEEEEEEEK...",
        "..KEEEKKKEEEK...",
        ".KEEEK...KEEK...",
        "KEEEK....KEEK...",
        "KEEK.....KEEK...",
        "KrrK.....KEEK...",
        "KKK......KEEK...",
        ".........KEEK...",
        ".........KrrrK..",
        ".........KKKKK..",
        "................",
    ],
    "kick2": [
        "...KEEEEEEEEK...",
        "...KEEEKKEEEK...",
        "...KEEK..KEEK...",
        "..KEEK...KEEK...",
        "..KEEK....KEEK..",
        ".KEEK.....KEEK..",
        ".KEEK......KEEK.",
        ".KrrK......KrrK.",
        ".KrrrK.....KrrrK",
        ".KKKKK.....KKKKK",
        "................",
    ],
}
SUPER = {
    "rest": ("side", "stand"),
    "walk0": ("forward", "stride"),
    "walk1": ("side", "pass"),
    "walk2": ("back", "stride2"),
    "jump": ("up", "tuck"),
    "swim0": ("swim", "kick"),
    "swim1": ("back", "kick2"),
    "die": ("out", "stand"),
}
POSES = ["rest", "walk0", "walk1", "walk2", "jump", "swim0", "swim1", "die"]


def closed_eyes(head):
    """The head of the dying pose: the eyes shut (upper eye pixels become skin)."""
    rows = list(head)
    rows[6] = rows[6][:9] + ("s" if rows[6][9] == "K" else rows[6][9]) + rows[6][10:12] + \
        ("s" if rows[6][12] == "K" else rows[6][12]) + rows[6][13:]
    return rows


def picture(skin, form, pose):
    head = HEADS[skin] if pose != "die" else closed_eyes(HEADS[skin])
    if form == "normal":
        body = SMALL[pose]
    else:
        torso, legs = SUPER[pose]
        body = SUPER_TORSO[torso] + SUPER_LEGS[legs]
    rows = head + body
    expected = 16 if form == "normal" else 32
    assert len(rows) == expected, (skin, form, pose, len(rows))
    for r in rows:
        assert len(r) == 16, (skin, form, pose, r)
    return rows


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(c):
    return "#%02x%02x%02x" % c


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


# The two star colourings: every colour pulled towards gold or towards pink.
STAR = {
    "stara": ((255, 206, 40), 0.6, "#7a2e00"),
    "starb": ((255, 84, 176), 0.55, "#5a0a3a"),
}


def palette(skin, variant):
    colours = dict(BASE)
    colours.update(PALETTES[skin])
    if variant == "plain":
        return colours
    tint, amount, outline = STAR[variant]
    out = {}
    for k, v in colours.items():
        out[k] = outline if k == "K" else hexc(mix(rgb(v), tint, amount))
    return out


def sprite_name(skin, form, pose, variant="plain"):
    base = f"player_{skin}_{form}_{pose}"
    return base if variant == "plain" else f"{base}_{variant}"


def write_art():
    for skin in SKINS:
        lines = [f"# The character in the skin '{skin}', facing right. Written by make_player.py: do not edit.",
                 "# Small form 16x16 (one unit), super form 16x32 (two units); each pose plain and in",
                 "# the two star colourings (_stara, _starb). The pivot is the middle of the feet.", ""]
        for variant in ["plain", "stara", "starb"]:
            colours = palette(skin, variant)
            lines.append(f"# {variant}")
            for letter, colour in colours.items():
                lines.append(f"color {letter} {colour}")
            lines.append("")
            for form in ["normal", "super"]:
                for pose in POSES:
                    rows = picture(skin, form, pose)
                    used = set("".join(rows)) - {"."}
                    missing = used - set(colours)
                    assert not missing, (skin, pose, missing)
                    lines.append(f"sprite {sprite_name(skin, form, pose, variant)}")
                    lines.append("pivot bottom")
                    lines.append("frame")
                    lines.extend(rows)
                    lines.append("")
        with open(os.path.join(ART_DIR, f"player_{skin}.art"), "w") as f:
            f.write("\n".join(lines))


# The character's controller ------------------------------------------------------------

MOTIONS = ["resting", "walking", "jumping", "floating", "swimming"]
MODES = ["", "_star", "_starend"]
WALK_FRAME = 0.09
STAR_FRAME = 0.06
STROKE_FRAME = 0.12

# Which held parameters pick each motion (all must hold).
MOTION_WHEN = {
    "swimming": [("isSwimming", True)],
    "floating": [("isSwimming", False), ("isJumping", True), ("isInWater", True)],
    "jumping": [("isSwimming", False), ("isJumping", True), ("isInWater", False)],
    "walking": [("isSwimming", False), ("isJumping", False), ("isWalking", True)],
    "resting": [("isSwimming", False), ("isJumping", False), ("isWalking", False)],
}
MODE_WHEN = {
    "": [("isInvincible", False)],
    "_star": [("isInvincible", True), ("isInvincibleEnding", False)],
    "_starend": [("isInvincible", True), ("isInvincibleEnding", True)],
}


def when(conds):
    return [{"param": p, "equals": v} for p, v in conds]


def motion_poses(motion):
    return {
        "resting": ["rest"],
        "walking": ["walk0", "walk1", "walk2", "walk1"],
        "jumping": ["jump"],
        "floating": ["swim1"],
        "swimming": ["swim0", "swim1", "swim0"],
    }[motion]


def frames_for(skin, form, motion, mode):
    poses = motion_poses(motion)
    if mode == "":
        return [sprite_name(skin, form, p) for p in poses], (WALK_FRAME if motion == "walking" else STROKE_FRAME)
    if mode == "_star":
        # Alternate the two star colourings; held poses flash between them.
        if len(poses) == 1:
            poses = poses * 2
        out = [sprite_name(skin, form, p, "stara" if i % 2 == 0 else "starb") for i, p in enumerate(poses)]
        return out, STAR_FRAME if motion != "walking" else WALK_FRAME
    # The star is ending: plain pictures come back between the star ones.
    if len(poses) == 1:
        poses = poses * 4
    elif len(poses) == 3:
        poses = poses + [poses[1]]
    out = []
    for i, p in enumerate(poses):
        variant = ["plain", "stara", "plain", "starb"][i % 4]
        out.append(sprite_name(skin, form, p, variant))
    return out, 0.1


def state_name(skin, form, motion, mode=""):
    return f"player_{skin}_{form}_{motion}{mode}"


def build_player_controller():
    states = {}
    for skin in SKINS:
        for form in ["normal", "super"]:
            dying = f"player_{skin}_{form}_dying"
            fading = f"player_{skin}_{form}_fading"
            for motion in MOTIONS:
                for mode in MODES:
                    frames, duration = frames_for(skin, form, motion, mode)
                    state = {"tracks": [{"type": "sprite", "target": "Sprite", "frames": frames,
                                         "frameDuration": duration}]}
                    if motion == "swimming":
                        # One stroke, then back to floating.
                        state["length"] = round(duration * len(frames), 4)
                        state["events"] = [{"time": "end", "operation": "NotSwimming"}]
                    elif len(frames) > 1:
                        state["loop"] = True
                        state["length"] = round(duration * len(frames), 4)
                    transitions = [
                        {"to": dying, "when": when([("isDying", True)])},
                        {"to": fading, "when": when([("isFading", True)])},
                    ]
                    if form == "normal":
                        transitions.append({"to": f"player_{skin}_growing", "when": when([("isTransitingSuper", True)])})
                    else:
                        transitions.append({"to": f"player_{skin}_shrinking",
                                            "when": when([("isTransitingNormal", True)])})
                    for other in MODES:
                        if other != mode:
                            transitions.append({"to": state_name(skin, form, motion, other),
                                                "when": when(MODE_WHEN[other])})
                    for other in MOTIONS:
                        if other != motion:
                            transitions.append({"to": state_name(skin, form, other, mode),
                                                "when": when(MOTION_WHEN[other])})
                    state["transitions"] = transitions
                    states[state_name(skin, form, motion, mode)] = state
            states[dying] = {
                "tracks": [{"type": "sprite", "target": "Sprite", "frames": [sprite_name(skin, form, "die")],
                            "frameDuration": 0.1}],
                "transitions": [{"to": state_name(skin, form, "resting"), "when": when([("isDying", False)])}],
            }
            states[fading] = {
                "length": 1.0,
                "tracks": [
                    {"type": "sprite", "target": "Sprite", "frames": [sprite_name(skin, form, "rest")],
                     "frameDuration": 0.1},
                    {"type": "alpha", "target": "Sprite", "keys": [[0, 1], [1.0, 0]]},
                ],
            }
        small, big = sprite_name(skin, "normal", "rest"), sprite_name(skin, "super", "rest")
        # Growing and shrinking flicker between the two forms, the new one winning.
        grow = [small, big, small, big, small, big, big, small, big, big]
        states[f"player_{skin}_growing"] = {
            "length": 1.0,
            "tracks": [{"type": "sprite", "target": "Sprite", "frames": grow, "frameDuration": 0.1}],
            "transitions": [
                {"to": f"player_{skin}_normal_dying", "when": when([("isDying", True)])},
                {"to": state_name(skin, "super", "resting"), "when": when([("isTransitingSuper", False)])},
            ],
        }
        shrink = [big, small, big, small, big, small, small, big, small, small]
        states[f"player_{skin}_shrinking"] = {
            "length": 1.0,
            "tracks": [{"type": "sprite", "target": "Sprite", "frames": shrink, "frameDuration": 0.1}],
            "transitions": [
                {"to": f"player_{skin}_normal_dying", "when": when([("isDying", True)])},
                {"to": state_name(skin, "normal", "resting"), "when": when([("isTransitingNormal", False)])},
            ],
        }
    return {
        "comment": ("The character. Written by data/art/characters/make_player.py: do not edit. Per skin and "
                    "form: resting, walking, jumping, floating (in water, between strokes) and swimming (one "
                    "stroke, ending in NotSwimming), each plain, with the star and with the star ending; "
                    "growing, shrinking, dying and fading. Code plays the resting state of the skin; the "
                    "parameters lead from there."),
        "parameters": {
            "isInWater": False, "isJumping": False, "isWalking": False, "isSwimming": False,
            "isBlinking": False, "isDying": False, "isTransitingSuper": False, "isTransitingNormal": False,
            "isInvincible": False, "isInvincibleEnding": False, "isFading": False, "walkSpeed": 1.0,
        },
        "entry": state_name("defaultskin", "normal", "resting"),
        "states": states,
    }


def build_sprite_controller():
    return {
        "comment": ("The character's picture: blinking after a hit or a revive, and out of the way while "
                    "the character fades at the end of a level. Written by make_player.py: do not edit."),
        "parameters": {"isBlinking": False, "isFading": False},
        "entry": "solid",
        "states": {
            "solid": {
                "tracks": [{"type": "alpha", "keys": [[0, 1]]}],
                "transitions": [{"to": "blinking", "when": when([("isBlinking", True), ("isFading", False)])},
                                {"to": "faded", "when": when([("isFading", True)])}],
            },
            "blinking": {
                "length": 0.12,
                "loop": True,
                "tracks": [{"type": "alpha", "hold": True, "keys": [[0, 0.25], [0.06, 1]]}],
                "transitions": [{"to": "solid", "when": when([("isBlinking", False)])},
                                {"to": "faded", "when": when([("isFading", True)])}],
            },
            "faded": {},
        },
    }


def compact(controller):
    """The controller with one state a line: small, and still readable in a diff."""
    out = ["{"]
    keys = [k for k in controller if k != "states"]
    for k in keys:
        out.append(f" {json.dumps(k)}: {json.dumps(controller[k], separators=(',', ':'))},")
    out.append(' "states": {')
    items = list(controller["states"].items())
    for i, (name, state) in enumerate(items):
        comma = "," if i + 1 < len(items) else ""
        out.append(f"  {json.dumps(name)}: {json.dumps(state, separators=(',', ':'))}{comma}")
    out.append(" }")
    out.append("}")
    return "\n".join(out) + "\n"


def main():
    write_art()
    os.makedirs(ANIM_DIR, exist_ok=True)
    with open(os.path.join(ANIM_DIR, "player.json"), "w") as f:
        f.write(compact(build_player_controller()))
    with open(os.path.join(ANIM_DIR, "player_sprite.json"), "w") as f:
        json.dump(build_sprite_controller(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
