#!/usr/bin/env python3
"""Writes the won panel's pictures (data/art/ui/won_panel.art): the gold star of a won
run, the empty place it lands on, the sparkle that flashes when it lands, the small
star and coin before the figures and the coin bar (drawn sliced: it stretches to any width).

    python3 data/art/ui/make_won_panel.py

The stars are five-pointed, lit from the top left. Edit the table here and run it
again; do not edit the output by hand.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SIZE, OUTER, INNER = 26, 12.6, 6.0
# rim on the lit side, light, body, shade
GOLD = "WyYO"
PLACE = "stuv"
HEADER = """# The won panel, made by make_won_panel.py: the stars of a won run, their empty places
# and the sparkle of a star landing.
color K #1a1c2c   outline
color W #fff4c8   gold shine
color y #ffe08a   gold, light
color Y #f7b21b   gold
color O #c0701e   gold, shade
color s #6b7fa0   place, rim
color t #3a4466   place, light
color u #262b44   place
color v #1f2238   place, shade
"""
SPARKLE = """sprite ui_star_sparkle
frame
....W....
....W....
...WyW...
..W.y.W..
WWyyWyyWW
..W.y.W..
...WyW...
....W....
....W....

sprite icon_star_small
frame
...KK...
..KyYK..
KKKyYKKK
KyyyYYYK
.KyYYYK.
.KYYOOK.
KYOKKOOK
KKK..KKK

sprite icon_coin_small
frame
.KKKKK.
KyyYYOK
KyWYYOK
KyYyOOK
KyYyOOK
KyYYYOK
KYYYOOK
.KKKKK.

sprite ui_bar_back
border 2 2 2 2
frame
KKKKK
KvvvK
KvuvK
KvvvK
KKKKK

sprite ui_bar_fill
border 2 2 2 2
frame
KKKKK
KWyWK
KYYYK
KOOOK
KKKKK
"""


def star_points(cx, cy):
    points = []
    for i in range(10):
        angle = math.pi / 2 + i * math.pi / 5
        r = OUTER if i % 2 == 0 else INNER
        points.append((cx + r * math.cos(angle), cy - r * math.sin(angle)))
    return points


def inside(points, x, y):
    result = False
    for i, (x1, y1) in enumerate(points):
        x2, y2 = points[(i + 1) % len(points)]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            result = not result
    return result


def star(name, colours):
    cx, cy = SIZE / 2, SIZE / 2 + 1
    points = star_points(cx, cy)
    mask = [[inside(points, x + 0.5, y + 0.5) for x in range(SIZE)] for y in range(SIZE)]

    def filled(x, y):
        return 0 <= x < SIZE and 0 <= y < SIZE and mask[y][x]

    rows = []
    for y in range(SIZE):
        row = ""
        for x in range(SIZE):
            near = [filled(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))]
            if not mask[y][x]:
                row += "K" if any(near) else "."
                continue
            lit = -(x + 0.5 - cx) * 0.6 - (y + 0.5 - cy) * 0.8
            if not all(near) and lit > 0:
                row += colours[0]
            elif lit > SIZE * 0.12:
                row += colours[1]
            elif lit < -SIZE * 0.18:
                row += colours[3]
            else:
                row += colours[2]
        rows.append(row)
    while set(rows[0]) == {"."}:
        rows.pop(0)
    while set(rows[-1]) == {"."}:
        rows.pop()
    return "\n".join([f"sprite {name}", "frame"] + rows) + "\n"


def main():
    with open(os.path.join(HERE, "won_panel.art"), "w") as f:
        f.write("\n".join([HEADER, star("ui_star", GOLD), star("ui_star_place", PLACE), SPARKLE]))


if __name__ == "__main__":
    main()
