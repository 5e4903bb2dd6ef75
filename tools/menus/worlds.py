"""The five world views of the level map, and the backdrop of the main menu.

Each view is one 384x216 picture: its sky, far ridges, the land, the road through the
twenty button places (layout.py) and the things standing about, all in the world's own
colours. What moves (clouds, snow, twinkling stars) is drawn separately (overlays.py).
"""
import math
import random

import layout
import props
from paint import Mask, Noise, Picture, mix, OUTLINE

W, H = layout.W, layout.H

THEMES = {
    "green": {
        "sky": ["#3b7dd8", "#41a6f6", "#5cc0f8", "#8ad8fb"],
        "far": ["#94b0c2", "#7a93b0", "#566c86"], "far_snow": "#f4f4f4",
        "hills": ["#5fc26a", "#38b764", "#2a8a5e"],
        "land": ["#7fd35e", "#5fbf4f", "#46a84a", "#33904a"],
        "tuft": "#a7f070", "flowers": ["#f4f4f4", "#ffcd75", "#ef7d57", "#b13e53"],
        "road": ["#8a5a32", "#e8b878", "#f4d49a", "#c88e52"],
        "props": [("tree", 5), ("bush", 4), ("rock", 1)],
        "leaf": ["#a7f070", "#38b764", "#257179"], "trunk": ["#c88e52", "#8a5a32", "#5e3a1e"],
        "stone": ["#c8d4e0", "#94b0c2", "#566c86"],
        "wall": ["#f4f4f4", "#c8d4e0", "#94b0c2"], "roof": ["#ef7d57", "#b13e53", "#7a2a3a"],
        "sun": True,
    },
    "ice": {
        "sky": ["#6a8ec8", "#8ab0e0", "#b0d0f0", "#d8ecfc"],
        "far": ["#c8dcf0", "#94b0c2", "#6a84a8"], "far_snow": "#ffffff",
        "hills": ["#f4faff", "#d8e8f8", "#b0c8e0"],
        "land": ["#f4faff", "#e4f0fc", "#cfe2f4", "#b8d0e8"],
        "tuft": "#ffffff", "flowers": ["#73eff7", "#c8dcf0"],
        "road": ["#566c86", "#a8c4e4", "#c8dcf4", "#8aa8cc"],
        "props": [("pine", 6), ("snowman", 1), ("crystal", 2), ("rock", 1)],
        "leaf": ["#3f9a7a", "#257179", "#1a4a52"], "trunk": ["#8a5a32", "#5e3a1e", "#3a2412"],
        "snow": ["#ffffff", "#e0ecf8"], "glass": ["#c8fcff", "#73eff7", "#41a6f6"],
        "stone": ["#c8d4e0", "#94b0c2", "#566c86"],
        "wall": ["#e0ecf8", "#a8c4e4", "#6a8ec8"], "roof": ["#73eff7", "#41a6f6", "#3b5dc9"],
        "lake": ["#a8e8f8", "#73d4ee", "#4ab0dc"],
    },
    "desert": {
        "sky": ["#41a6f6", "#73c8f8", "#a8e0f4", "#f8e8b8"],
        "far": ["#f0c878", "#d8a45e", "#b8804a"], "far_snow": None,
        "hills": ["#f8d890", "#eabc6a", "#d09a50"],
        "land": ["#fce4a4", "#f6d48a", "#eec276", "#dcaa62"],
        "tuft": "#fff0c8", "flowers": ["#c88e52", "#ef7d57"],
        "road": ["#8a5a32", "#c8905a", "#daa870", "#a8703e"],
        "props": [("palm", 4), ("cactus", 3), ("rock", 2), ("pillar", 1)],
        "leaf": ["#a7f070", "#38b764", "#257179"], "trunk": ["#d8a062", "#a8703e", "#6e4626"],
        "cactus": ["#7fd35e", "#38b764", "#257179"],
        "stone": ["#e8c890", "#c09860", "#8a6a3e"],
        "wall": ["#f8dca0", "#dcb070", "#b08048"], "roof": ["#41a6f6", "#3b5dc9", "#29366f"],
        "lake": ["#73eff7", "#41a6f6", "#3b5dc9"], "sun": True, "pyramids": True,
    },
    "dusk": {
        "sky": ["#29366f", "#5d275d", "#b13e53", "#ef7d57", "#ffb070"],
        "far": ["#a8485a", "#86324a", "#5d275d"], "far_snow": None,
        "hills": ["#c0583a", "#9a4030", "#6e2a2a"],
        "land": ["#e88a5a", "#d87048", "#c45c3e", "#a84a36"],
        "tuft": "#ffb070", "flowers": ["#ffcd75", "#5d275d"],
        "road": ["#5d275d", "#f0b070", "#ffd090", "#d88a50"],
        "props": [("cactus", 3), ("rock", 3), ("dead_tree", 1)],
        "cactus": ["#5fae62", "#2f7a5a", "#1e4a44"],
        "bark": ["#8a5a4a", "#5d3a3a", "#3a2030"],
        "stone": ["#d07a5a", "#a04a3e", "#6e2a2a"],
        "wall": ["#e8a070", "#b86a48", "#7a3a36"], "roof": ["#5d275d", "#3f1a44", "#2a1030"],
        "mesas": True, "sun": "dusk",
    },
    "night": {
        "sky": ["#0c0e1c", "#141830", "#1e2646", "#29366f"],
        "far": ["#333c57", "#2a3048", "#20253a"], "far_snow": None,
        "hills": ["#3a4466", "#2e3656", "#232a46"],
        "land": ["#4a5478", "#3e476a", "#333c5c", "#29304e"],
        "tuft": "#566c86", "flowers": ["#73eff7", "#ffcd75"],
        "road": ["#1a1c2c", "#8a9ab0", "#b0c0d4", "#6a7a94"],
        "props": [("pillar", 3), ("lantern", 2), ("dead_tree", 2), ("crystal", 2)],
        "bark": ["#566c86", "#3a4466", "#232a46"], "glass": ["#e0b8ff", "#b070e0", "#6a3aa8"],
        "stone": ["#8a9ab0", "#566c86", "#333c57"], "post": ["#566c86", "#333c57", "#1a1c2c"],
        "wall": ["#566c86", "#3e4a6a", "#29304e"], "roof": ["#5d275d", "#3f1a44", "#2a1030"],
        "moon": True, "stars": True,
    },
}


def sky(pic, colours, bottom):
    # bands of colour, dithered where one gives way to the next
    n = len(colours)
    for y in range(bottom):
        t = y / max(1, bottom - 1) * (n - 1)
        i = min(n - 2, int(t))
        f = t - i
        for x in range(W):
            threshold = ((x % 2) * 2 + (y % 2)) / 4.0 * 0.5 + 0.25
            pic.px[y][x] = colours[i + 1] if f > threshold + 0.25 else colours[i]


def ridge(pic, noise, base, amp, colours, snow=None, cell=(60, 26, 11), seed_x=0, peak=False):
    """A far silhouette whose slopes towards the light are lit; optional snow on the tops.
    With `peak`, a chain of mountains with sharp tops; otherwise rolling hills."""
    if peak:
        rnd = random.Random(seed_x + 5)
        peaks = []
        x = -20
        while x < W + 40:
            peaks.append((x, base - amp * rnd.uniform(0.45, 1.0), rnd.uniform(0.55, 1.1)))
            x += rnd.randint(34, 62)
        heights = []
        for x in range(W):
            h = min(py + abs(x - px) * slope for px, py, slope in peaks)
            heights.append(min(base, h + 3 * (noise.value(x + seed_x, 3, 9) - 0.5)))
    else:
        # rolling hills: a lit crest over an even body
        heights = [base - amp * noise.fractal(x + seed_x, 7, cell) for x in range(W)]
        for x in range(W):
            top = int(heights[x])
            for y in range(max(0, top), H):
                pic.px[y][x] = colours[0] if y < top + 2 else colours[1] if y < top + 9 or (x + y) % 2 else colours[2]
        return heights
    for x in range(W):
        top = int(heights[x])
        slope = heights[min(W - 1, x + 2)] - heights[max(0, x - 2)]
        for y in range(max(0, top), H):
            # light falls from the top left: slopes rising to the right are lit
            c = colours[1]
            if slope < -0.6 and y < top + 40:
                c = colours[0]
            elif slope > 0.6 and y < top + 40:
                c = colours[2]
            if snow and peak and y < top + 4 + ((x * 5) % 4) and top < base - amp * 0.5:
                c = snow
            pic.px[y][x] = c
    return heights


def land(pic, theme, noise, top):
    cols = theme["land"]
    for y in range(H):
        for x in range(W):
            if y < top[x]:
                continue
            v = noise.fractal(x * 1.3, y * 1.6, (40, 18, 7))
            v += ((x + y) % 2) * 0.025
            c = cols[0] if v > 0.62 else cols[1] if v > 0.48 else cols[2] if v > 0.34 else cols[3]
            pic.px[y][x] = c
    # the rim where the land meets what is behind it
    for x in range(W):
        t = top[x]
        for dy, c in ((0, theme["hills"][2]), (1, theme["hills"][1])):
            if 0 <= t + dy < H:
                pic.px[t + dy][x] = c


def sprinkle(pic, theme, rnd, free):
    """Tufts and tiny flowers on the open land."""
    for _ in range(420):
        x, y = rnd.randrange(4, W - 4), rnd.randrange(layout.HORIZON + 6, H - 2)
        if not free(x, y):
            continue
        if rnd.random() < 0.7:
            pic.set(x, y, theme["tuft"])
            pic.set(x - 1, y + 1, theme["tuft"])
            pic.set(x + 1, y + 1, theme["tuft"])
        else:
            c = rnd.choice(theme["flowers"])
            pic.set(x, y, c)
            pic.set(x, y + 1, theme["land"][3])


def draw_road(pic, world, theme):
    edge, fill, light, stone = theme["road"]
    curve = layout.catmull_rom(layout.road(world))
    # sample the curve evenly
    pts = [curve[0]]
    for p in curve[1:]:
        while math.dist(pts[-1], p) >= 1.0:
            q = pts[-1]
            d = math.dist(q, p)
            pts.append((q[0] + (p[0] - q[0]) / d, q[1] + (p[1] - q[1]) / d))
    road = Mask(W, H)
    for x, y in pts:
        road.disc(x, y, 4.6)
    border = Mask(W, H)
    for x, y in pts:
        border.disc(x, y + 0.8, 6.0)
    for x, y in border.cells():
        if (x, y) not in road:
            pic.px[y][x] = edge
    for x, y in road.cells():
        lit = (x, y - 2) not in road
        pic.px[y][x] = light if lit else fill
    # stepping stones along the middle
    for i in range(0, len(pts), 9):
        x, y = pts[i]
        pic.set(x, y, stone)
        pic.set(x + 1, y, stone)
    return border


def button_beds(pic, world, theme):
    """A soft shadow under each button place, so the buttons sit on the land."""
    shadow = theme["road"][0]
    for (x, y) in layout.buttons(world):
        m = Mask(W, H).disc(x + 0.5, y + 9.5, 10, 3.2)
        for px, py in m.cells():
            if (px + py) % 2 == 0 or abs(py - (y + 9.5)) < 1.5:
                pic.px[py][px] = shadow


def sun(pic, theme, at=(298, 24)):
    if theme.get("sun") == "dusk":
        cx, cy, r = 300, layout.HORIZON - 4, 22
        cols = ["#ffe8a0", "#ffcd75", "#ffa860"]
    else:
        (cx, cy), r = at, 11
        cols = ["#fff8d8", "#ffe8a0", "#ffcd75"]
    m = Mask(W, H).disc(cx, cy, r)
    for x, y in m.cells():
        d = math.dist((x, y), (cx, cy)) / r
        pic.px[y][x] = cols[0] if d < 0.55 else cols[1] if d < 0.85 else cols[2]


def moon(pic):
    cx, cy, r = 300, 22, 12
    m = Mask(W, H).disc(cx, cy, r)
    bite = Mask(W, H).disc(cx + 6, cy - 4, r - 1)
    for x, y in m.cells():
        if (x, y) not in bite:
            pic.px[y][x] = "#f4f4f4" if (x - cx) < -4 else "#dfe6f0"
    for x, y in ((cx - 6, cy + 2), (cx - 3, cy + 6)):
        pic.set(x, y, "#c8d4e0")


def night_stars(pic, rnd, bottom):
    for _ in range(90):
        x, y = rnd.randrange(W), rnd.randrange(bottom)
        if pic.px[y][x] in THEMES["night"]["sky"]:
            pic.px[y][x] = rnd.choice(("#f4f4f4", "#94b0c2", "#73eff7"))


class Placer:
    """Keeps things from standing on the road, the buttons or each other."""

    def __init__(self, world):
        self.taken = Mask(W, H)
        self.taken.box(0, 0, W, layout.HORIZON + 4)
        if world:
            for x, y in layout.buttons(world):
                self.taken.box(x - 13, y - 13, x + 14, y + 21)
            for side, (x, y) in layout.arrows(world):
                self.taken.box(x - 14, y - 20, x + 14, y + 20)

    def block(self, mask, grow=3):
        for x, y in mask.cells():
            self.taken.box(x - grow, y - grow, x + grow + 1, y + grow + 1)

    def fits(self, x0, y0, w, h):
        if x0 < 0 or y0 < 0 or x0 + w > W or y0 + h > H:
            return False
        for y in range(y0, y0 + h, 2):
            for x in range(x0, x0 + w, 2):
                if (x, y) in self.taken:
                    return False
        return (x0 + w - 1, y0 + h - 1) not in self.taken

    def take(self, x0, y0, w, h):
        self.taken.box(x0 - 1, y0 - 1, x0 + w + 1, y0 + h + 1)

    def free(self, x, y):
        return (x, y) not in self.taken


def make_prop(kind, theme, rnd):
    if kind == "tree":
        return props.round_tree(rnd, theme["leaf"], theme["trunk"])
    if kind == "bush":
        return props.bush(rnd, theme["leaf"])
    if kind == "rock":
        return props.rock(rnd, theme["stone"], rnd.randint(6, 10), rnd.randint(4, 6))
    if kind == "pine":
        return props.pine(rnd, theme["leaf"], theme["trunk"], theme.get("snow"), rnd.choice((0.8, 1.0, 1.15)))
    if kind == "snowman":
        return props.snowman(rnd, [theme["snow"][0], theme["land"][2], theme["land"][3]])
    if kind == "crystal":
        return props.crystal(rnd, theme["glass"], rnd.randint(9, 13))
    if kind == "palm":
        return props.palm(rnd, theme["leaf"], theme["trunk"])
    if kind == "cactus":
        return props.cactus(rnd, theme["cactus"])
    if kind == "dead_tree":
        return props.dead_tree(rnd, theme["bark"])
    if kind == "pillar":
        return props.pillar(rnd, theme["stone"])
    if kind == "lantern":
        return props.lantern(rnd, theme["post"])
    raise KeyError(kind)


def scatter(pic, theme, rnd, placer, count):
    kinds = [k for k, weight in theme["props"] for _ in range(weight)]
    placed = []
    for _ in range(count * 12):
        if len(placed) >= count:
            break
        p = make_prop(rnd.choice(kinds), theme, rnd)
        x, y = rnd.randrange(0, W - p.w), rnd.randrange(layout.HORIZON - p.h + 10, H - p.h)
        if placer.fits(x, y + p.h // 2, p.w, p.h - p.h // 2):
            placer.take(x, y + p.h // 2, p.w, p.h - p.h // 2)
            placed.append((y + p.h, x, y, p))
    for _, x, y, p in sorted(placed, key=lambda t: t[0]):
        pic.paste(p, x, y)


def lake(pic, theme, placer, cx, cy, rx, ry, rnd=None, ruins=0):
    """A lake; with `ruins`, that many columns of a sunken town stand in it, their feet under water."""
    m = Mask(W, H).disc(cx, cy, rx, ry)
    cols = theme["lake"]

    def water(x, y):
        edge = (x, y - 1) not in m or (x, y + 1) not in m or (x - 1, y) not in m or (x + 1, y) not in m
        inner = math.hypot((x - cx) / rx, (y - cy) / ry)
        return OUTLINE if edge and y > cy else cols[0] if edge or inner > 0.8 else cols[1] if inner > 0.45 else cols[2]

    for x, y in m.cells():
        pic.px[y][x] = water(x, y)
    for i in range(ruins):
        column = props.pillar(rnd, theme["stone"], h=rnd.randint(8, 13))
        x0 = int(cx - rx * 0.6 + i * rx * 1.2 / max(1, ruins - 1)) - column.w // 2
        y0 = int(cy + ry * 0.2) - column.h
        pic.paste(column, x0, y0)
        for y in range(int(cy + ry * 0.2) - 3, int(cy + ry * 0.2) + 1):  # the water laps round its foot
            for x in range(x0, x0 + column.w):
                if (x, y) in m:
                    pic.px[y][x] = water(x, y) if (x + y) % 3 else cols[0]
    placer.block(m, 2)


def far_layers(pic, theme, rnd, noise):
    if theme.get("moon"):
        moon(pic)
    if theme.get("stars"):
        night_stars(pic, rnd, layout.HORIZON)
    if theme.get("sun"):
        sun(pic, theme)
    if theme.get("mesas"):
        for x0, w, h in ((10, 70, 26), (120, 54, 20), (250, 84, 30)):
            m = props.mesa(rnd, theme["far"], w, h)
            pic.paste(m, x0, layout.HORIZON - h + 4)
        ridge(pic, noise, layout.HORIZON + 2, 6, theme["hills"], cell=(50, 20, 9), seed_x=500)
        return
    ridge(pic, noise, layout.HORIZON + 4, 40, theme["far"], theme.get("far_snow"), seed_x=0, peak=True)
    if theme.get("pyramids"):
        for x0, w, h in ((60, 56, 30), (112, 36, 20), (268, 44, 24)):
            pic.paste(props.pyramid(rnd, theme["wall"], w, h), x0, layout.HORIZON - h + 2)
    if theme.get("key") == "night":
        for x0, h in ((40, 30), (180, 22), (300, 34)):
            t = props.tower(rnd, theme["far"], theme["roof"], w=10, h=h, window="#ffcd75")
            pic.paste(t, x0, layout.HORIZON - h + 2)
    ridge(pic, noise, layout.HORIZON + 2, 10, theme["hills"], cell=(44, 18, 8), seed_x=900)


def world_picture(world):
    key = layout.WORLDS[world - 1]["key"]
    theme = dict(THEMES[key], key=key)
    rnd = random.Random(1000 + world)
    noise = Noise(world * 77)
    pic = Picture(W, H)
    sky(pic, theme["sky"], layout.HORIZON + 4)
    far_layers(pic, theme, rnd, noise)
    top = [layout.HORIZON + 2 + round(3 * noise.value(x, 400, 36)) for x in range(W)]
    land(pic, theme, noise, top)
    placer = Placer(world)
    if "lake" in theme:
        # the frozen lake; the desert's lakes over its sunken ruins (its levels are mostly under water)
        spots = {"ice": [(192, 106, 30, 6, 0)], "desert": [(200, 108, 30, 7, 3), (118, 152, 26, 6, 2)]}
        for cx, cy, rx, ry, ruins in spots.get(key, []):
            lake(pic, theme, placer, cx, cy, rx, ry, rnd, ruins)
    road = draw_road(pic, world, theme)
    placer.block(road, 3)
    button_beds(pic, world, theme)
    if world < 5:
        gate = props.castle(rnd, theme["wall"], theme["roof"])
    else:
        gate = props.castle(rnd, theme["wall"], theme["roof"], big=True)
    last = layout.buttons(world)[-1]
    gx = W - gate.w + (4 if world < 5 else 2)
    gy = int(last[1] + 12 - gate.h)
    placer.take(gx, gy, gate.w, gate.h)
    if world == 1:
        sign = props.signpost(rnd, theme["trunk"])
        sx, sy = 6, layout.ROW_Y[0] - 26
        pic.paste(sign, sx, sy)
        placer.take(sx, sy, sign.w, sign.h)
    sprinkle(pic, theme, rnd, placer.free)
    scatter(pic, theme, rnd, placer, 40)
    pic.paste(gate, gx, gy)
    return pic


def menu_picture():
    """The main menu's backdrop: the green world's meadow with its castle on a hill."""
    theme = dict(THEMES["green"], key="green")
    rnd = random.Random(7)
    noise = Noise(19)
    pic = Picture(W, H)
    horizon = 128
    sky(pic, theme["sky"] + ["#b8e8fc"], horizon + 4)
    sun(pic, {"sun": True}, at=(52, 40))
    ridge(pic, noise, horizon - 6, 44, theme["far"], theme["far_snow"], seed_x=40, peak=True)
    ridge(pic, noise, horizon + 6, 22, [mix(c, "#8ad8fb", 0.25) for c in theme["hills"]], cell=(70, 30, 12),
          seed_x=300)
    top = [horizon + 14 + round(4 * noise.value(x, 900, 40)) for x in range(W)]
    land(pic, theme, noise, top)
    placer = Placer(0)
    placer.taken.box(0, 0, W, horizon + 18)
    placer.taken.box(0, H - 40, W, H)  # the ground the characters walk on is drawn by the scene
    placer.taken.box(110, 150, 274, H)  # the buttons stand here
    castle = props.castle(rnd, theme["wall"], theme["roof"], big=True)
    pic.paste(castle, 300, horizon + 10 - castle.h + 6)
    scatter(pic, theme, rnd, placer, 14)
    ground(pic, H - 28)
    return pic


def ground(pic, top):
    """The strip of grass and earth the menu's hero runs on, like the ground of a level."""
    grass = ["#a7f070", "#5fbf4f", "#38b764", "#257179"]
    earth = ["#c98a52", "#a0643c", "#6e3e2a"]
    for x in range(W):
        lip = top + (1 if (x // 3) % 4 == 0 else 0)
        for y in range(top - 1, H):
            if y < lip:
                continue
            d = y - lip
            if d == 0:
                c = OUTLINE if y == top - 1 else grass[0]
            elif d < 3:
                c = grass[0] if (x + d) % 5 == 0 else grass[1]
            elif d < 5:
                c = grass[2] if (x + y) % 3 else grass[3]
            else:
                c = earth[1]
                if (x * 7 + y * 13) % 23 == 0:
                    c = earth[0]
                elif (x * 5 + y * 11) % 29 == 0:
                    c = earth[2]
            pic.px[y][x] = c
        pic.px[top - 1][x] = OUTLINE if lip == top else pic.px[top - 1][x]
