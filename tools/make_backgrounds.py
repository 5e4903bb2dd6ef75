#!/usr/bin/env python3
"""Writes the parallax backgrounds of the world looks: their pictures and templates.

    python3 tools/make_backgrounds.py

A look is an entry of LOOKS below. The green meadows are a table here: the sky's colour
bands, a far and a near row of hills (their shapes as sums of waves, their colours, trees
on the near row) and the clouds. The other looks (castle, ice, desert on land and under
water, dusk, night) are drawn by their modules in tools/looks/, which return their
pictures and their depths. For each look this writes

  data/art/backgrounds/<look>.art                      the pictures
  data/templates/world/backgrounds/<Look>Background.json  the template a level places

and, once, the drifts in data/anim/world/ (clouds drifting, specks rising or falling,
the water's surface rippling) and the twinkle of any depth that has one.

The template is depths, each a ScrollingBackground group of equal tiles one screen (24
units) wide, back to front. What repeats within a tile repeats within half a tile (or a
drift's period), so the tiles join without a seam. A level places the template once, at
the origin, after the character. Add a look by adding an entry to LOOKS (and a module in
tools/looks/) and running the script again.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "looks"))
import backdrops  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
ART_DIR = os.path.join(ROOT, "art", "backgrounds")
TEMPLATE_DIR = os.path.join(ROOT, "templates", "world", "backgrounds")
ANIM_DIR = os.path.join(ROOT, "anim", "world")

PX = 16                 # pixels a world unit
TILE_UNITS = 24         # one screen
TILE_PX = TILE_UNITS * PX
VIEW_PX = 216           # the view's height: the sky covers it
HILL_PX = TILE_PX // 2  # a row of hills repeats twice a tile

LOOKS = {
    "green": {
        # bottom to top: (colour, rows); the rows between two bands are dithered
        "sky": [("#c6eaf6", 40), ("#acdcf4", 30), ("#95cef1", 30), ("#80c0ee", 30), ("#6cb1ea", 30),
                ("#5aa2e5", 28), ("#4b93df", 28)],
        "far": {"base": 96, "waves": [(1, 16, 0.4), (2, 10, 2.1), (3, 5, 0.9)],
                "light": "#c2e6dc", "fill": "#97cdc6", "shade": "#7db6b6"},
        "near": {"base": 60, "waves": [(1, 10, 2.6), (2, 7, 0.3), (5, 3, 1.2)],
                 "light": "#93d98f", "fill": "#62b36c", "shade": "#4c9a62",
                 "trees": [(18, 7), (31, 5), (104, 6), (150, 8), (163, 5)],
                 "tree_light": "#7ccc78", "tree": "#3f9158", "tree_shade": "#2f7650", "trunk": "#6b4f3a"},
        "clouds": {"light": "#ffffff", "fill": "#eef5fb", "shade": "#cfe2f2"},
        "speeds": {"sky": 1.0, "clouds": 0.92, "far": 0.85, "near": 0.6},
    },
    # the other looks are drawn by their own modules in tools/looks/
    "castle": {"builder": backdrops.castle},
    "ice": {"builder": backdrops.ice},
    "desert": {"builder": backdrops.desert},
    "water": {"builder": backdrops.water},
    "dusk": {"builder": backdrops.dusk},
    "night": {"builder": backdrops.night},
}

# Clouds: circles (x, y, r) in pixels from the bottom left, cut flat at the bottom.
CLOUDS = {
    "large": (64, 26, [(13, 9, 8), (26, 12, 11), (40, 11, 9), (52, 7, 6)]),
    "small": (40, 18, [(10, 7, 6), (20, 10, 8), (31, 6, 5)]),
}
# Where each tile carries its clouds: (kind, x in units from the tile's middle, y of its bottom).
CLOUD_PLACES = [("large", -7.5, 9.6), ("small", 2.5, 11.4), ("large", 9.0, 8.2)]

SYMBOLS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJLMNOPQRSTUVWXYZ"


class Picture:
    """A grid of colours, y up; written out as an .art sprite."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.rows = [[None] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = colour

    def get(self, x, y):
        return self.rows[y][x] if 0 <= x < self.width and 0 <= y < self.height else None

    def art(self, name, pivot="bottom"):
        colours = sorted({c for row in self.rows for c in row if c})
        if len(colours) > len(SYMBOLS):
            raise SystemExit(f"{name}: too many colours")
        symbol = dict(zip(colours, SYMBOLS))
        lines = [f"color {symbol[c]} {c}" for c in colours]
        lines += [f"sprite {name}", f"pivot {pivot}", "frame"]
        for row in reversed(self.rows):
            lines.append("".join(symbol[c] if c else "." for c in row))
        return "\n".join(lines) + "\n"


def wave_height(shape, x, width):
    h = shape["base"]
    for k, amplitude, phase in shape["waves"]:
        h += amplitude * math.sin(2 * math.pi * k * x / width + phase)
    return h


def dither(x, y):
    return (x + y) % 2 == 0


def sky(look):
    bands = look["sky"]
    pic = Picture(1, VIEW_PX)
    y = 0
    for i, (colour, rows) in enumerate(bands):
        below = bands[i - 1][0] if i > 0 else colour
        for r in range(rows):
            if y >= VIEW_PX:
                break
            # two rows where one band meets the next alternate between them
            pic.set(0, y, below if r in (1, 3) else colour)
            y += 1
    while y < VIEW_PX:
        pic.set(0, y, bands[-1][0])
        y += 1
    return pic


def hills(shape, trees=False):
    heights = [wave_height(shape, x, HILL_PX) for x in range(HILL_PX)]
    top = int(max(heights)) + 2
    if trees:
        top += 16
    pic = Picture(HILL_PX, top)
    for x in range(HILL_PX):
        h = int(round(heights[x]))
        slope = heights[(x + 1) % HILL_PX] - heights[x - 1]
        for y in range(h):
            depth = h - 1 - y
            if depth == 0 or (depth == 1 and slope > 0.4):
                colour = shape["light"]        # the rim, and the slopes facing the light (left)
            elif slope < -0.3 and depth < 2 + int(-slope * 5):
                colour = shape["shade"]        # slopes turned away from it
            elif slope < -0.3 and depth < 5 + int(-slope * 5) and dither(x, y):
                colour = shape["shade"]
            else:
                colour = shape["fill"]
            pic.set(x, y, colour)
    if trees:
        for tx, radius in shape["trees"]:
            ground = int(round(heights[tx]))
            cy = ground + radius + 2
            for x in range(tx - 1, tx + 1):
                for y in range(ground - 1, cy):
                    pic.set(x, y, shape["trunk"])
            for x in range(tx - radius, tx + radius + 1):
                for y in range(cy - radius, cy + radius + 1):
                    dx, dy = x - tx, y - cy
                    d = dx * dx + dy * dy
                    if d > radius * radius + radius * 0.6:
                        continue
                    # light from the top left
                    lit = dx * -0.7 + dy * 0.7
                    if lit > radius * 0.45:
                        colour = shape["tree_light"]
                    elif lit < -radius * 0.35 or (lit < 0 and dither(x, y)):
                        colour = shape["tree_shade"]
                    else:
                        colour = shape["tree"]
                    pic.set(x % HILL_PX, y, colour)
    return pic


def cloud(kind, colours):
    width, height, circles = CLOUDS[kind]
    pic = Picture(width, height)
    bottom = 2
    for x in range(width):
        for y in range(bottom, height):
            inside = [(cx, cy, r) for cx, cy, r in circles if (x - cx) ** 2 + (y - cy) ** 2 <= r * r]
            if not inside:
                continue
            # the distance below the cloud's top at this column decides the shade
            top = max(cy + math.sqrt(max(0, r * r - (x - cx) ** 2)) for cx, cy, r in circles
                      if abs(x - cx) <= r)
            below_top = top - y
            if y <= bottom + 1 or (y <= bottom + 3 and dither(x, y)):
                colour = colours["shade"]
            elif below_top < 2.5:
                colour = colours["light"]
            else:
                colour = colours["fill"]
            pic.set(x, y, colour)
    return pic


def sprite(name, position=(0, 0), scale=None, layer="Background"):
    d = {"name": name, "position": list(position),
         "components": [{"type": "SpriteRenderer", "sprite": name, "sortingLayer": layer}]}
    if scale:
        d["scale"] = list(scale)
    return d


def depth(desc):
    """A ScrollingBackground group of `tiles` equal tiles holding the description's parts."""
    components = [{"type": "ScrollingBackground", "backgroundLength": TILE_UNITS, "ParallaxSpeed": desc["speed"]}]
    if desc.get("drift"):
        components += [{"type": "Animator", "controller": desc["drift"]}, {"type": "MovingBGObject"}]
    if desc.get("twinkle"):
        components += [{"type": "Animator", "controller": twinkle_name(desc)}, {"type": "MovingBGObject"}]
    children = []
    for i in range(desc["tiles"]):
        parts = []
        for n, (name, position, scale) in enumerate(desc["parts"]):
            part = sprite(name, position, scale, desc.get("layer", "Background"))  # every tile its own copy
            part["name"] = f"{name}_{n}"
            part["components"][0]["order"] = desc["order"]
            parts.append(part)
        children.append({"name": f"Tile{i}", "position": [i * TILE_UNITS, 0], "children": parts})
    return {"name": desc["name"], "components": components, "children": children}


def template(look_name, depths):
    title = look_name[0].upper() + look_name[1:]
    return {
        "comment": f"The {look_name} world's background, made by tools/make_backgrounds.py: place it once at the "
                   "origin of a level, after the character.",
        "name": f"{title}Background",
        "children": [depth(d) for d in depths],
    }


def meadow(look_name, look):
    """Sky, drifting clouds, far and near hills: the pictures and the depths."""
    half = HILL_PX / PX / 2
    sprites = [(f"bg_{look_name}_sky", sky(look)), (f"bg_{look_name}_far", hills(look["far"])),
               (f"bg_{look_name}_near", hills(look["near"], trees=True))]
    sprites += [(f"bg_{look_name}_cloud_{kind}", cloud(kind, look["clouds"])) for kind in CLOUDS]
    speeds = look["speeds"]
    both = [(-half, 0), (half, 0)]
    depths = [
        {"name": "Sky", "speed": speeds["sky"], "tiles": 3, "order": -400,
         "parts": [(f"bg_{look_name}_sky", (0, 0), (TILE_PX, 1))]},
        # the drift moves the whole group a tile left and starts over: a fourth tile covers the jump
        {"name": "Clouds", "speed": speeds["clouds"], "tiles": 4, "order": -350, "drift": "background_drift",
         "parts": [(f"bg_{look_name}_cloud_{kind}", (x, y), None) for kind, x, y in CLOUD_PLACES]},
        {"name": "FarHills", "speed": speeds["far"], "tiles": 3, "order": -300,
         "parts": [(f"bg_{look_name}_far", p, None) for p in both]},
        {"name": "NearHills", "speed": speeds["near"], "tiles": 3, "order": -200,
         "parts": [(f"bg_{look_name}_near", p, None) for p in both]},
    ]
    return sprites, depths


# Drifts: the offset a depth's pattern moves in a loop, and the loop's length. Each moves
# the group by one period of what it carries, so the start over cannot be seen.
DRIFTS = {
    "background_drift": ("Background clouds drifting left: the group moves one tile (24 units) in 96 seconds and "
                         "starts over, which looks the same since its tiles are alike.", [-TILE_UNITS, 0], 96),
    "background_rise": ("Specks rising (embers, bubbles): the group moves up one pattern (6.75 units) in 9 seconds "
                        "and starts over.", [0, 6.75], 9),
    "background_fall": ("Snow falling and blown left: the group moves one pattern down and left (6 by 6.75 units) "
                        "in 8 seconds and starts over.", [-6, -6.75], 8),
    "background_ripple": ("The water's surface rippling along: the group moves one wave (3 units) left in 4 seconds "
                          "and starts over.", [-3, 0], 4),
}


def twinkle_name(desc):
    return "background_twinkle_" + desc["twinkle"][0].removeprefix("bg_").rsplit("_", 1)[0]


def twinkle_animation(desc, frame_time=0.45):
    """The frames of a depth's pictures shown in turn (stars twinkling), on every part of every tile."""
    frames = [{"sprite": s, "duration": frame_time} for s in desc["twinkle"]]
    tracks = [{"type": "sprite", "target": f"Tile{i}/{name}_{n}", "frames": frames}
              for i in range(desc["tiles"]) for n, (name, _, _) in enumerate(desc["parts"])]
    return {
        "comment": f"The {desc['name']} depth's pictures shown frame by frame in turn, made by "
                   "tools/make_backgrounds.py. Frozen with the world (MovingBGObject).",
        "states": {"twinkle": {"loop": True, "length": frame_time * len(frames), "tracks": tracks}},
    }


def drift_animation(name):
    comment, offset, length = DRIFTS[name]
    return {
        "comment": comment + " Frozen with the world (MovingBGObject).",
        "entry": "drift",
        "states": {
            "drift": {"length": length, "loop": True,
                      "tracks": [{"type": "offset", "keys": [[0, [0, 0]], [length, offset]]}]},
        },
    }


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    os.makedirs(ART_DIR, exist_ok=True)
    for name, look in LOOKS.items():
        if "builder" in look:
            sprites, depths = look["builder"]()
            backdrops.write_pictures(os.path.join(ART_DIR, f"{name}.art"), name, sprites)
        else:
            sprites, depths = meadow(name, look)
            parts = [f"# The {name} world's background, made by tools/make_backgrounds.py (do not edit by hand)."]
            parts += [pic.art(sprite_name) for sprite_name, pic in sprites]
            with open(os.path.join(ART_DIR, f"{name}.art"), "w") as f:
                f.write("\n".join(parts))
        write_json(os.path.join(TEMPLATE_DIR, f"{name[0].upper() + name[1:]}Background.json"), template(name, depths))
        for desc in depths:
            if desc.get("twinkle"):
                write_json(os.path.join(ANIM_DIR, f"{twinkle_name(desc)}.json"), twinkle_animation(desc))
    for name in DRIFTS:
        write_json(os.path.join(ANIM_DIR, f"{name}.json"), drift_animation(name))


if __name__ == "__main__":
    main()
