"""The castle's tiles and its moving scenery: floors of dressed stone, walls of small
blocks, hard blocks, lava, pillars, torches and bubbling lava."""
import math

from common import Mask, Picture, OUTLINE
from tile_kit import SIZE, blank, edge, masonry

FLOOR = {"light": "#c2d3de", "face": "#94b0c2", "shade": "#7d97aa", "mortar": "#333c57", "speck": "#7d97aa"}
WALL = {"light": "#7d97aa", "face": "#566c86", "shade": "#3e4a6a", "mortar": "#29304e", "speck": "#4a5a78"}
PILLAR = {"light": "#566c86", "face": "#3e4a6a", "shade": "#29304e", "mortar": "#1a1c2c"}
LAVA = ["#fff4c8", "#ffcd75", "#f7a41b", "#ef7d57", "#b13e53", "#7a2a3a"]


def floor():
    # a slab course on top, then two courses of blocks
    return masonry(FLOOR, rows=(6, 5, 5), widths=(16, 8, 8), stagger=4, speckle=0.05, seed=3)


def floor_end(side):
    return edge(floor(), side, OUTLINE)


def wall():
    return masonry(WALL, rows=(4, 4), widths=(8, 8), stagger=4, speckle=0.06, seed=5)


def block():
    """A hard block: one dressed stone with a bevel and a rivet in each corner."""
    pic = blank()
    for y in range(SIZE):
        for x in range(SIZE):
            if x in (0, 15) or y in (0, 15):
                c = OUTLINE
            elif x == 1 or y == 1:
                c = FLOOR["light"]
            elif x == 14 or y == 14:
                c = WALL["shade"]
            elif x == 2 or y == 2:
                c = FLOOR["face"]
            elif x == 13 or y == 13:
                c = WALL["face"]
            else:
                c = FLOOR["shade"] if (x + y) % 5 else FLOOR["face"]
            pic.px[y][x] = c
    for x, y in ((3, 3), (12, 3), (3, 12), (12, 12)):
        pic.px[y][x] = WALL["shade"]
    return pic


def lava_body(pic, from_row, phase):
    for y in range(from_row, SIZE):
        for x in range(SIZE):
            # slow swirls: two waves crossing; the brightest where they meet
            v = math.sin((x + phase) * 0.7 + y * 0.45) + math.sin((x - phase) * 0.35 - y * 0.8)
            pic.px[y][x] = LAVA[2] if v > 1.3 else LAVA[3] if v > -0.4 else LAVA[4] if v > -1.5 else LAVA[5]
    return pic


def lava_top():
    pic = blank()
    for x in range(SIZE):
        crest = 3 + int(round(1.5 * math.sin(2 * math.pi * x / SIZE)))
        for y in range(crest, SIZE):
            d = y - crest
            pic.px[y][x] = LAVA[0] if d == 0 else LAVA[1] if d < 2 else LAVA[2] if d < 4 else None
    return lava_body_under(pic)


def lava_body_under(pic):
    body = lava_body(blank(), 0, 2)
    for y in range(SIZE):
        for x in range(SIZE):
            if pic.px[y][x] is None and y > 5:
                pic.px[y][x] = body.px[y][x]
    return pic


def lava():
    return lava_body(blank(), 0, 0)


def pillar():
    """A column's shaft, to stand in the scenery layer against the backdrop."""
    pic = blank()
    for y in range(SIZE):
        for x in range(2, 14):
            t = (x - 2) / 11
            c = PILLAR["light"] if t < 0.2 else PILLAR["shade"] if t > 0.75 else PILLAR["face"]
            if y == 15:
                c = PILLAR["shade"]
            pic.px[y][x] = c
        pic.px[y][1] = OUTLINE
        pic.px[y][14] = OUTLINE
    return pic


def pillar_top():
    pic = pillar()
    for y in range(0, 6):
        for x in range(SIZE):
            pic.px[y][x] = OUTLINE if y in (0, 5) or x in (0, 15) else FLOOR["shade"] if y < 3 else PILLAR["light"]
    return pic


# Moving scenery -------------------------------------------------------------

def torch_frames():
    """A sconce on the wall with a flickering flame: four frames 12 x 24."""
    frames = []
    for f in range(4):
        pic = Picture(12, 24)
        # the iron bracket and the stick
        for y in range(14, 23):
            for x in (5, 6):
                pic.px[y][x] = "#8a5a32" if x == 5 else "#5e3a1e"
        for x in range(2, 10):
            pic.px[14][x] = OUTLINE
            pic.px[15][x] = "#566c86" if 3 <= x <= 8 else OUTLINE
        for y in range(19, 23):
            pic.px[y][4] = OUTLINE
            pic.px[y][7] = OUTLINE
        pic.px[23][5] = OUTLINE
        pic.px[23][6] = OUTLINE
        # the flame: a teardrop whose tip sways, hottest at its foot
        sway = (0, 1, 0, -1)[f]
        height = (11, 12, 10, 12)[f]
        for y in range(14 - height, 14):
            t = (14 - y) / height  # 0 at the foot, 1 at the tip
            half = 3.6 * math.sin(math.pi * min(1.0, 0.25 + t * 0.85)) * (1 - t * 0.35)
            cx = 5.5 + sway * t * t * 2
            for x in range(12):
                d = abs(x + 0.5 - cx - 0.5)
                if d <= half:
                    inner = d < half * 0.45 and t < 0.6
                    pic.px[y][x] = "#fff4c8" if inner and t < 0.3 else "#ffcd75" if inner or t < 0.25 else \
                        "#f7a41b" if t < 0.7 else "#ef7d57"
        frames.append(pic)
    return frames


def torch_glow():
    """The light a torch throws on the wall: a soft disc, drawn half see-through."""
    r = 22
    pic = Picture(2 * r, 2 * r)
    for y in range(2 * r):
        for x in range(2 * r):
            d = math.hypot(x + 0.5 - r, y + 0.5 - r) / r
            if d < 1:
                a = 0x30 if d < 0.45 else 0x20 if d < 0.75 else 0x10 if (x + y) % 2 else None
                if a:
                    pic.px[y][x] = f"#ffcd75{a:02x}"
    return pic


def lava_bubble_frames():
    """A bubble of lava swelling on the surface and bursting: five frames 8 x 8, the last empty."""
    shapes = [
        [(3, 7), (4, 7)],
        [(3, 6), (4, 6), (2, 7), (5, 7)],
        [(2, 5), (3, 4), (4, 4), (5, 5), (2, 6), (5, 6), (1, 7), (6, 7)],
        [(0, 3), (7, 3), (1, 1), (6, 1), (3, 0)],
        [],
    ]
    frames = []
    for i, shape in enumerate(shapes):
        pic = Picture(8, 8)
        for x, y in shape:
            pic.px[y][x] = LAVA[0] if i == 3 else LAVA[1] if y < 6 else LAVA[2]
        if i == 2:
            for x, y in ((3, 5), (4, 5), (3, 6), (4, 6)):
                pic.px[y][x] = LAVA[3]
        frames.append(pic)
    return frames


def tiles():
    """The tileset, in the order of its tile ids: (sprite, picture)."""
    return [
        ("tile_castle_floor", floor()),
        ("tile_castle_wall", wall()),
        ("tile_castle_block", block()),
        ("tile_castle_floor_left", floor_end("left")),
        ("tile_castle_floor_right", floor_end("right")),
        ("tile_castle_lava_top", lava_top()),
        ("tile_castle_lava", lava()),
        ("tile_castle_pillar", pillar()),
        ("tile_castle_pillar_top", pillar_top()),
    ]


def scenery():
    """Sprites of the moving scenery: (name, frames, pivot)."""
    return [
        ("torch", torch_frames(), "bottom"),
        ("torch_glow", torch_glow(), "center"),
        ("lava_bubble", lava_bubble_frames(), "bottom"),
    ]


def sprite_part(name, sprite, position, order, layer="Background", animated=None):
    components = [{"type": "SpriteRenderer", "sprite": sprite, "sortingLayer": layer, "order": order}]
    if animated:
        components += [{"type": "Animator", "controller": animated}, {"type": "MovingBGObject"}]
    return {"name": name, "position": list(position), "components": components}


def templates():
    torch = {
        "comment": "A torch on a castle wall: place its point on the wall where the stick ends. The flame flickers "
                   "and its light pulses; both stand still while the world is frozen. Nothing in it collides.",
        "name": "Torch",
        "children": [sprite_part("Glow", "torch_glow", (0, 1.05), 5, animated="torch_glow"),
                     sprite_part("Flame", "torch_0", (0, 0), 6, animated="torch")],
    }
    bubbles = {
        "comment": "Lava bubbling: three bubbles that swell and burst in turn across three tiles. Place its point "
                   "on the lava's surface (a quarter of a tile below the top of a tile_castle_lava_top), over the "
                   "middle of the three. Drawn in front of the play, like the lava.",
        "name": "LavaBubbles",
        "components": [{"type": "Animator", "controller": "lava_bubbles"}, {"type": "MovingBGObject"}],
        "children": [sprite_part(f"Bubble{i}", "lava_bubble_4", (x, 0), 2, layer="Foreground")
                     for i, x in enumerate((-1.1, 0.2, 1.15))],
    }
    return [torch, bubbles]


def controllers():
    flicker = [("torch_0", 0.1), ("torch_1", 0.08), ("torch_0", 0.09), ("torch_2", 0.1), ("torch_3", 0.08),
               ("torch_2", 0.07)]
    torch = {
        "comment": "A torch's flame flickering.",
        "states": {"burn": {"loop": True, "tracks": [
            {"type": "sprite", "frames": [{"sprite": s, "duration": d} for s, d in flicker]}]}},
    }
    glow = {
        "comment": "A torch's light on the wall, pulsing with the flame.",
        "states": {"pulse": {"loop": True, "length": 0.9, "tracks": [
            {"type": "alpha", "keys": [[0, 0.85], [0.25, 1], [0.5, 0.75], [0.7, 0.95], [0.9, 0.85]]}]}},
    }
    length = 3.2
    tracks = []
    for i, start in enumerate((0.3, 1.5, 2.3)):
        pop = [("lava_bubble_0", 0.14), ("lava_bubble_1", 0.14), ("lava_bubble_2", 0.16), ("lava_bubble_3", 0.1)]
        frames = [("lava_bubble_4", start)] + pop + [("lava_bubble_4", length - start - 0.54)]
        tracks.append({"type": "sprite", "target": f"Bubble{i}",
                       "frames": [{"sprite": s, "duration": round(d, 3)} for s, d in frames]})
    bubbles = {
        "comment": "Three lava bubbles swelling and bursting in turn.",
        "states": {"bubble": {"loop": True, "length": length, "tracks": tracks}},
    }
    return [("torch", torch), ("torch_glow", glow), ("lava_bubbles", bubbles)]
