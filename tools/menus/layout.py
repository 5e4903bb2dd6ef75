"""Where things are on the level map: shared by the pictures (the road is drawn through the
buttons) and by the scene (the buttons are placed on the road).

Coordinates are pixels of a world view, 384x216, from its top left, y down. Each view
holds twenty buttons on a road of three rows; odd worlds run from the bottom left up to
the top right, even worlds from the top left down to the bottom right, so the road of one
world leaves its view where the next one's comes in.
"""
import math

W, H = 384, 216
ROW_Y = (176, 128, 80)  # bottom, middle, top
BUTTON = 22             # a level button is this wide and tall
HORIZON = 60            # the land begins here

WORLDS = [
    {"key": "green", "title": "WORLD 1 - GREEN MEADOWS", "first": 1},
    {"key": "ice", "title": "WORLD 2 - FROZEN PEAKS", "first": 21},
    {"key": "desert", "title": "WORLD 3 - OASIS SANDS", "first": 41},
    {"key": "dusk", "title": "WORLD 4 - DUSK CANYONS", "first": 61},
    {"key": "night", "title": "WORLD 5 - NIGHT KINGDOM", "first": 81},
]


def rows(world):
    """The three rows' heights in the order the road takes them."""
    return ROW_Y if world % 2 == 1 else tuple(reversed(ROW_Y))


def wobble(world, x):
    # Each world's road bends its own way; it is level at the view's edges so the roads of
    # neighbouring worlds meet.
    edge = min(1.0, x / 40.0, (W - x) / 40.0)
    return round(5 * math.sin(x * 0.041 + world * 1.7) * edge)


def buttons(world):
    """The twenty button centres of a world (1..5), in level order."""
    ra, rb, rc = rows(world)
    out = []
    for i in range(7):
        x = round(54 + i * 44.5)
        out.append((x, ra + wobble(world, x)))
    for i in range(6):
        x = round(311 - i * 46.5)
        out.append((x, rb + wobble(world, x + 20)))
    for i in range(7):
        x = round(54 + i * 44.5)
        out.append((x, rc + wobble(world, x + 40)))
    return out


def road(world):
    """The points the road passes through: in from the left edge, the buttons with the bends
    at the row ends, and out at the right edge (world 5 ends at its castle)."""
    ra, rb, rc = rows(world)
    b = buttons(world)
    pts = [(-12, ra)] + b[:7]
    pts += [(352, (ra + rb) / 2 + (6 if ra > rb else -6))]
    pts += b[7:13]
    pts += [(24, (rb + rc) / 2 + (6 if rb > rc else -6))]
    pts += b[13:]
    pts += [(W + 12, rc)] if world < 5 else [(372, rc)]
    return pts


def arrows(world):
    """The slide arrows of a view: (side, centre) for the neighbours it has."""
    out = []
    if world > 1:
        out.append(("left", (14, ROW_Y[1])))
    if world < 5:
        out.append(("right", (W - 14, ROW_Y[1])))
    return out


def catmull_rom(points, steps=24):
    """A smooth curve through the points (sampled)."""
    pts = [points[0]] + list(points) + [points[-1]]
    out = []
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            x = 0.5 * ((2 * p1[0]) + (-p0[0] + p2[0]) * t + (2 * p0[0] - 5 * p1[0] + 4 * p2[0] - p3[0]) * t2 +
                       (-p0[0] + 3 * p1[0] - 3 * p2[0] + p3[0]) * t3)
            y = 0.5 * ((2 * p1[1]) + (-p0[1] + p2[1]) * t + (2 * p0[1] - 5 * p1[1] + 4 * p2[1] - p3[1]) * t2 +
                       (-p0[1] + 3 * p1[1] - 3 * p2[1] + p3[1]) * t3)
            out.append((x, y))
    out.append(points[-1])
    return out
