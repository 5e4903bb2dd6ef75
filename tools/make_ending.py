#!/usr/bin/env python3
"""Writes the pictures of the game's ending (data/art/ui/ending.art): the kingdom's castle
on its hill under the night sky, the great gem that rises over it, and the fireworks.

    python3 tools/make_ending.py            write the art
    python3 tools/make_ending.py --preview  also save PNG previews in /tmp

The ending plays on the won panel once the last level is won (its objects are laid out by
tools/make_level_rig.py, its motion is data/anim/ui/ending.json). The sky, the stars, the
moon and the far castles are the night kingdom's backdrop pictures.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "menus"))

from paint import ArtFile, Mask, Picture, mix, save_png, shade  # noqa: E402

OUT = os.path.join(HERE, "..", "data", "art", "ui", "ending.art")
ANIM = os.path.join(HERE, "..", "data", "anim", "ui", "ending.json")
K = "#1a1c2c"
STONE = ("#5a6988", "#3a4466", "#262b44")
ROOF = ("#e05a6a", "#b13e53", "#5d275d")
LIGHT = ("#fff4c8", "#ffcd75", "#f7a41b")
GRASS = ("#38b764", "#257179", "#1b3a45")


def castle():
    """The kingdom's castle: a keep with a tall tower between two round towers, lit windows."""
    w, h = 128, 88
    pic = Picture(w, h)
    walls = Mask(w, h)
    walls.box(14, 46, 114, 88)  # the curtain wall
    walls.box(48, 24, 80, 88)  # the keep
    walls.box(56, 8, 72, 30)  # its tower
    walls.box(6, 36, 26, 88)  # the towers at the ends
    walls.box(102, 36, 122, 88)
    for x in range(14, 114, 6):  # battlements
        walls.box(x, 42, x + 3, 46)
    for x in range(48, 80, 6):
        walls.box(x, 20, x + 3, 24)
    shade(walls, *STONE, picture=pic)
    # dressed stone: a course line every six rows, joints staggered
    for y in range(50, 88, 6):
        for x in range(15, 113):
            if (x, y) in walls and pic.get(x, y) != K and (x, y - 1) in walls:
                pic.set(x, y, mix(STONE[2], K, 0.4))
        for x in range(15 + (y // 6 % 2) * 5, 113, 10):
            for dy in range(1, 6):
                if (x, y + dy) in walls and pic.get(x, y + dy) != K:
                    pic.set(x, y + dy, mix(STONE[2], K, 0.4))
    roofs = Mask(w, h)
    roofs.polygon([(3, 37), (16, 14), (29, 37)])
    roofs.polygon([(99, 37), (112, 14), (125, 37)])
    roofs.polygon([(54, 9), (64, -1), (74, 9)])
    shade(roofs, *ROOF, picture=pic)
    # windows: arched, lit from inside
    def window(x, y, ww=4, hh=6):
        for yy in range(y, y + hh):
            for xx in range(x, x + ww):
                arch = yy == y and xx in (x, x + ww - 1)
                if not arch:
                    pic.set(xx, yy, LIGHT[1] if (xx - x) < ww // 2 else LIGHT[2])
        pic.set(x + ww // 2 - 1, y + 1, LIGHT[0])
        for xx in range(x - 1, x + ww + 1):
            pic.set(xx, y + hh, K)
    for x, y in ((60, 13), (66, 13), (53, 32), (61, 32), (69, 32), (14, 48), (110, 48), (30, 56), (94, 56),
                 (40, 56), (84, 56)):
        window(x, y)
    # the gate: a dark arch with its portcullis
    gate = Mask(w, h)
    gate.box(56, 66, 72, 88).disc(64, 66, 8)
    for x, y in gate.cells():
        pic.set(x, y, "#141622")
    for x in range(57, 72, 3):
        for y in range(60, 76):
            if (x, y) in gate:
                pic.set(x, y, STONE[2])
    for y in range(61, 76, 4):
        for x in range(57, 72):
            if (x, y) in gate:
                pic.set(x, y, STONE[2])
    # banners on the towers and the keep's flag
    for bx in (12, 108):
        for y in range(54, 66):
            for x in range(bx, bx + 8):
                if y < 64 or abs(x - bx - 3.5) > (y - 63):
                    pic.set(x, y, ROOF[1] if x < bx + 4 else ROOF[2])
        pic.set(bx + 3, 58, LIGHT[1])
        pic.set(bx + 4, 58, LIGHT[2])
        for x in range(bx - 1, bx + 9):
            pic.set(x, 53, K)
    return pic


def flag_frames():
    """The keep's pennant waving, three frames (it flies from the tip of the tower's roof)."""
    frames = []
    for f in range(3):
        pic = Picture(20, 14)
        for y in range(0, 14):
            pic.set(1, y, "#94b0c2")  # the pole, pale against the sky
        for x in range(2, 19):
            wave = round(1.5 * math.sin((x / 5.0) + f * 2.1))
            top, bottom = 1 + wave, 7 + wave - (x * 3) // 19
            for y in range(top, bottom):
                pic.set(x, y, LIGHT[1] if y < (top + bottom) // 2 else LIGHT[2])
            pic.set(x, top - 1, K)
            pic.set(x, bottom, K)
        frames.append(pic)
    return frames


def hill():
    """The hill the castle stands on, the road winding up to its gate; as wide as the screen."""
    w, h = 384, 52
    pic = Picture(w, h)
    m = Mask(w, h)
    for x in range(w):
        top = 18 + 10 * math.cos((x - 192) / 120.0 * math.pi / 2) ** 2 * -1 + 10
        top += 2 * math.sin(x / 23.0)
        m.box(x, int(top), x + 1, h)
    shade(m, *GRASS, picture=pic, bands=(0.2, 0.45))
    # the road: a pale band from the left up to the middle
    for x in range(0, 200):
        t = x / 200.0
        y = int(46 - 30 * t * t)
        for dy in range(0, 3 if x < 170 else 2):
            if pic.get(x, y + dy) not in (None, K):
                pic.set(x, y + dy, "#94b0c2" if dy == 0 else "#566c86")
    # grass tufts catching the moonlight
    for x in range(5, w - 5, 13):
        for y in range(h):
            if (x, y) in m:
                pic.set(x, y - 1, GRASS[0])
                pic.set(x + 1, y - 2, GRASS[0])
                break
    return pic


def gem():
    """The great gem of the kingdom, shining again."""
    w, h = 28, 26
    pic = Picture(w, h)
    m = Mask(w, h)
    m.polygon([(4, 8), (10, 1), (18, 1), (24, 8), (14, 24)])
    shade(m, "#73eff7", "#41a6f6", "#3b5dc9", picture=pic)
    # facets: the crown's edge and lines to the point
    for x in range(5, 24):
        if (x, 8) in m:
            pic.set(x, 8, "#a6f9ff" if x < 14 else "#29366f")
    for y in range(9, 24):
        t = (y - 8) / 16.0
        for x0 in (9, 19):
            x = round(x0 + (14 - x0) * t)
            if (x, y) in m:
                pic.set(x, y, "#29366f" if x0 > 14 else "#a6f9ff")
    for x, y in ((9, 3), (10, 3), (8, 4), (11, 2)):
        pic.set(x, y, "#f4f4f4")
    return pic


def glow():
    """The soft ring of light behind the gem (drawn faint, it pulses)."""
    w = h = 48
    pic = Picture(w, h)
    for y in range(h):
        for x in range(w):
            d = math.hypot(x + 0.5 - w / 2, y + 0.5 - h / 2)
            if d < 23:
                a = 4 * (1 - d / 23) ** 1.5  # four steps of light, dithered at the rim
                step = int(a + (0.5 if (x + y) % 2 == 0 else 0))
                if step > 0:
                    pic.set(x, y, "#a6f9ff" + ("18", "30", "50", "70", "90")[step - 1])
    return pic


def burst(colours):
    """A firework's burst: sixteen rays of sparks flung out, drooping as they fall."""
    w = h = 61
    pic = Picture(w, h)
    c = w // 2
    for ray in range(16):
        a = ray * math.pi / 8 + 0.2
        for i, r in enumerate((5, 9, 13, 17, 21, 24, 26)):
            x, y = c + round(r * math.cos(a)), c + round(r * math.sin(a) + r * r / 110.0)
            tone = colours[min(i // 2, 2)]
            pic.set(x, y, tone)
            if i in (2, 3, 4):  # the brightest sparks are bigger, with a tail towards the middle
                pic.set(x + 1, y, tone)
                pic.set(x, y + 1, colours[2])
    for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
        pic.set(c + dx, c + dy, "#f4f4f4")
    return pic


def spark():
    """The rising rocket: a bright head and a fading tail."""
    pic = Picture(3, 9)
    pic.set(1, 0, "#f4f4f4")
    pic.rect(0, 1, 3, 3, LIGHT[0])
    for y, c in ((3, LIGHT[1]), (4, LIGHT[2]), (5, LIGHT[2]), (7, "#b13e53")):
        pic.set(1, y, c)
    return pic


# The motion ---------------------------------------------------------------------------
# Places in the screen's pixels, from its bottom middle, as tools/make_level_rig.py lays the
# ending out: the hero starts on the road at HERO_X and stops before the gate at HERO_STOP.
HERO_X, HERO_STOP = -186, -30
ARRIVE, CELEBRATE = 6.5, 7.0
WALK_FROM, WALK_TO = 0.8, 3.8
GEM_RISE = 48
# When each rocket of the rig's FIREWORKS goes up in the celebration, and how far it flies.
LAUNCHES = [0.2, 1.1, 2.0, 2.9, 3.8, 4.7]


def road_height(x):
    """How high the road runs above the bottom of the screen at x (the hill's road, above)."""
    t = (x + 192) / 200.0
    return 6 + 30 * t * t


def hero_path():
    keys = []
    steps = 12
    for i in range(steps + 1):
        t = WALK_FROM + (WALK_TO - WALK_FROM) * i / steps
        x = HERO_X + (HERO_STOP - HERO_X) * i / steps
        keys.append([round(t, 3), [round(x - HERO_X, 2), round(road_height(x) - road_height(HERO_X), 2)]])
    return keys


def frames(names, start, end, step):
    """Active tracks that show one of `names` at a time, in turn, every `step` seconds."""
    tracks = {n: [] for n in names}
    t, i = start, 0
    while t < end - 1e-6:
        for k, n in enumerate(names):
            tracks[n].append([round(t, 3), k == i % len(names)])
        t += step
        i += 1
    return tracks


def breathe(a, b):
    """Keys that go from a to b and back twice in a round of the celebration."""
    q = CELEBRATE / 4
    return [[round(i * q, 3), a if i % 2 == 0 else b] for i in range(5)]


def motion(fireworks):
    stop = [HERO_STOP - HERO_X, round(road_height(HERO_STOP) - road_height(HERO_X), 2)]
    walk = frames(["Walk0", "Walk1", "Walk2"], WALK_FROM, WALK_TO, 0.12)
    arrive = [
        {"type": "alpha", "component": "CanvasGroup", "keys": [[0, 0], [0.8, 1]]},
        {"type": "offset", "target": "Hero", "keys": [[0, [0, 0]]] + hero_path()},
        *({"type": "active", "target": f"Hero/{n}", "keys": keys + [[WALK_TO, False]]} for n, keys in walk.items()),
        {"type": "active", "target": "Hero/Rest", "keys": [[0, False], [WALK_TO, True]]},
        {"type": "offset", "target": "Gem", "keys": [[0, [0, 0]], [3.2, [0, 0]], [4.8, [0, GEM_RISE]]]},
        {"type": "offset", "target": "Glow", "keys": [[0, [0, 0]], [3.2, [0, 0]], [4.8, [0, GEM_RISE]]]},
        {"type": "alpha", "target": "Glow", "keys": [[0, 0], [4.4, 0], [5.0, 1]]},
        {"type": "alpha", "target": "TheEnd", "keys": [[0, 0], [4.8, 0], [5.2, 1]]},
        {"type": "scale", "target": "TheEnd", "keys": [[0, 1.6], [4.8, 1.6], [5.1, 0.92], [5.3, 1]]},
        {"type": "alpha", "target": "AllLevels", "keys": [[0, 0], [5.3, 0], [5.7, 1]]},
        {"type": "alpha", "target": "Thanks", "keys": [[0, 0], [5.6, 0], [6.0, 1]]},
        {"type": "alpha", "target": "Figures", "component": "CanvasGroup", "keys": [[0, 0], [5.8, 0], [6.3, 1]]},
        {"type": "active", "target": "Buttons", "keys": [[0, False], [5.9, True]]},
        {"type": "alpha", "target": "Buttons", "component": "CanvasGroup", "keys": [[0, 0], [5.9, 0], [6.4, 1]]},
    ]
    wave = frames(["Wave0", "Wave1", "Wave2"], 0, CELEBRATE, 0.2)
    celebrate = [
        *({"type": "active", "target": f"Pennant/{n}", "keys": keys} for n, keys in wave.items()),
        # the hero hops for joy twice a round
        {"type": "offset", "target": "Hero", "keys": [[0, stop], [0.25, [stop[0], stop[1] + 10]], [0.5, stop],
                                                      [3.0, stop], [3.25, [stop[0], stop[1] + 10]], [3.5, stop]]},
        {"type": "active", "target": "Hero/Rest", "keys": [[0, False], [0.5, True], [3.0, False], [3.5, True]]},
        {"type": "active", "target": "Hero/Jump", "keys": [[0, True], [0.5, False], [3.0, True], [3.5, False]]},
        # the gem floats and its light breathes; the stars twinkle in turn
        {"type": "offset", "target": "Gem", "keys": breathe([0, GEM_RISE], [0, GEM_RISE + 3])},
        {"type": "offset", "target": "Glow", "keys": [[0, [0, GEM_RISE]]]},
        {"type": "alpha", "target": "Glow", "keys": breathe(1, 0.55)},
        {"type": "alpha", "target": "Stars1", "keys": breathe(1, 0.45)},
        {"type": "alpha", "target": "Stars3", "keys": breathe(1, 0.45)},
        {"type": "alpha", "target": "Stars2", "keys": breathe(0.45, 1)},
        {"type": "alpha", "target": "Stars4", "keys": breathe(0.45, 1)},
    ]
    events = [{"time": 0.5, "operation": "StartMusic"}, {"time": 4.8, "operation": "Chime"},
              {"time": "end", "operation": "ShowFigures"}]
    loop_events = []
    for i, ((x, y, _), launch) in enumerate(zip(fireworks, LAUNCHES)):
        n = i + 1
        rise, burst = 0.7, launch + 0.7
        celebrate += [
            {"type": "active", "target": f"Rocket{n}", "keys": [[0, False], [launch, True], [burst, False]]},
            {"type": "offset", "target": f"Rocket{n}", "keys": [[0, [0, 0]], [launch, [0, 0]],
                                                               [burst, [0, y + 30 - 40]]]},  # to the middle of the burst
            {"type": "active", "target": f"Burst{n}", "keys": [[0, False], [burst, True],
                                                              [round(burst + 1.2, 2), False]]},
            {"type": "scale", "target": f"Burst{n}", "keys": [[0, 0.3], [burst, 0.3],
                                                             [round(burst + 0.3, 2), 1.0],
                                                             [round(burst + 1.2, 2), 1.08]]},
            {"type": "alpha", "target": f"Burst{n}", "keys": [[0, 1], [round(burst + 0.6, 2), 1],
                                                             [round(burst + 1.2, 2), 0]]},
        ]
        loop_events.append({"time": round(burst, 2), "operation": "Burst"})
    return {
        "comment": "The ending after the last level (written by tools/make_ending.py): the night sky fades in, "
                   "the hero walks up the road to the castle, the great gem rises over the keep, THE END, the "
                   "player's stars and gems and the buttons; then, for as long as it is shown, fireworks burst, "
                   "the hero hops, the gem floats and the stars twinkle. Starts each time the ending is shown.",
        "entry": "arrive",
        "states": {
            "arrive": {"length": ARRIVE, "tracks": arrive, "events": events,
                       "transitions": [{"to": "celebrate", "exitTime": True}]},
            "celebrate": {"length": CELEBRATE, "loop": True, "tracks": celebrate, "events": loop_events},
        },
    }


def main():
    art = ArtFile("The ending after the last level: the kingdom's castle on its hill, its pennant, the great\n"
                  "gem and its glow, and the fireworks' bursts and rockets.", writer="tools/make_ending.py")
    art.add("ending_castle", castle(), pivot="bottom")
    art.add("ending_pennant", flag_frames(), pivot="bottom-left")
    art.add("ending_hill", hill(), pivot="bottom")
    art.add("ending_gem", gem())
    art.add("ending_glow", glow())
    art.add("ending_burst_gold", burst(("#fff4c8", "#ffcd75", "#f7a41b")))
    art.add("ending_burst_rose", burst(("#ffd6e0", "#ef7d57", "#b13e53")))
    art.add("ending_burst_sky", burst(("#e4fbff", "#73eff7", "#41a6f6")))
    art.add("ending_spark", spark())
    with open(OUT, "w") as f:
        f.write(art.text())
    sys.path.insert(0, HERE)
    from make_level_rig import FIREWORKS
    os.makedirs(os.path.dirname(ANIM), exist_ok=True)
    with open(ANIM, "w") as f:
        json.dump(motion(FIREWORKS), f, indent=1)
        f.write("\n")
    if "--preview" in sys.argv:
        for name, frames, _, _ in art.sprites:
            save_png(frames[0], f"/tmp/{name}.png", scale=3)


if __name__ == "__main__":
    main()
