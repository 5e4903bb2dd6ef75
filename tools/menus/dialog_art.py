"""The pictures of the dialogs and popups: the cards of the skins and add-on panels, the
glow behind an owned skin, the lock, the heaps of gems, the frozen clock, the close and
video icons, the rating stars, the daily gift's chest and the network sign.
"""
import math

from paint import Mask, Picture, from_rows, shade, mix, OUTLINE

K = OUTLINE
WHITE = "#f4f4f4"
GOLD = ("#fff4c8", "#ffcd75", "#f7a41b")


def card(rim_light, rim_dark, fill, w=14, h=14):
    """A rounded card with a two-tone rim, for sliced use (4-pixel corners)."""
    pic = Picture(w, h)
    m = Mask(w, h).box(1, 0, w - 1, h).box(0, 1, w, h - 1)
    for x, y in m.cells():
        edge = min(x, y, w - 1 - x, h - 1 - y)
        if edge == 0:
            c = K
        elif edge == 1:
            c = rim_light if y < h / 2 else rim_dark
        elif edge == 2:
            c = rim_dark if y < h / 2 else mix(rim_dark, K, 0.35)
        else:
            c = fill
        pic.set(x, y, c)
    for corner in ((1, 1), (w - 2, 1), (1, h - 2), (w - 2, h - 2)):
        pic.set(*corner, K)
    return pic


CARD = card("#94b0c2", "#566c86", "#29366f")
CARD_WORN = card("#fff4c8", "#f7a41b", "#3b5dc9")
CARD_LOCKED = card("#566c86", "#333c57", "#1f2438")
CARD_DONE = card("#a7f070", "#38b764", "#1f4a48")


def glow(size=40):
    """The soft light behind a skin the player owns."""
    pic = Picture(size, size)
    c = size / 2
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c) / c
            if d < 0.45:
                pic.set(x, y, "#fff4c877")
            elif d < 0.75:
                pic.set(x, y, "#ffcd7544")
            elif d < 1.0 and (x + y) % 2 == 0:
                pic.set(x, y, "#ffcd7522")
    # rays
    for a in range(8):
        ang = a * math.pi / 4 + 0.2
        for r in range(int(c * 0.5), int(c * 0.95)):
            pic.set(c + math.cos(ang) * r, c + math.sin(ang) * r, "#fff4c866")
    return pic


def padlock():
    rows = ["..####..", ".#....#.", ".#....#.", "########", "#yyyyyy#", "#yy##yy#", "#yy##yy#",
            "#YYYYYY#", "########"]
    return from_rows(rows, {"#": K, "y": "#ffcd75", "Y": "#d0801e"})


GEM_COLOURS = [("#c8fcff", "#73eff7", "#41a6f6"), ("#ffd0e8", "#ff77a8", "#b13e53"),
               ("#d8ffb0", "#a7f070", "#38b764"), ("#fff4c8", "#ffcd75", "#f7a41b"),
               ("#e0c8ff", "#b07ae8", "#5d275d")]


def gem(colours, w=9, h=8):
    light, mid, dark = colours
    m = Mask(w, h).polygon([(2, 0), (w - 2, 0), (w, 2.5), (w / 2, h), (0, 2.5)])
    pic = shade(m, light, mid, dark, bands=(0.3, 0.7), dither=False)
    pic.set(w // 2 - 1, 1, WHITE)
    return pic


def big_gem():
    return gem(GEM_COLOURS[0], 15, 13)


HEAP_SIZES = (1, 3, 6, 10, 15, 21)


def heap(level):
    """A heap of gems: bigger for more gems (levels 1 to 6)."""
    count = HEAP_SIZES[level - 1]
    w, h = 46, 34
    pic = Picture(w, h)
    # rows from the bottom: each row a gem narrower than the one below
    rows, left, per = [], count, 6
    while left > 0:
        n = min(per, left)
        rows.append(n)
        left -= n
        per = max(1, per - 1)
    gw, gh = 9, 8
    for r, n in enumerate(rows):
        y = h - gh - 1 - r * 5
        x0 = (w - n * 7 - 2) / 2
        for i in range(n):
            colours = GEM_COLOURS[(i * 2 + r * 3 + level) % len(GEM_COLOURS)]
            pic.paste(gem(colours, gw, gh), round(x0 + i * 7), y)
    if level == 1:
        pic = Picture(w, h)
        pic.paste(big_gem(), (w - 15) // 2, h - 16)
    # a glint on the top
    top = h - 8 - 1 - (len(rows) - 1) * 5
    for dx, dy in ((0, -3), (0, -2), (-1, -2), (1, -2), (0, -1)):
        pic.set(w // 2 + 6 + dx, top + dy, WHITE)
    return pic


def frozen_clock():
    """The clock that stands still: a round clock face rimmed with ice."""
    s = 16
    pic = Picture(s, s)
    rim = Mask(s, s).disc(8, 8.5, 7.2)
    shade(rim, "#c8fcff", "#73eff7", "#41a6f6", picture=pic, bands=(0.4, 0.8), dither=False)
    face = Mask(s, s).disc(8, 8.5, 5)
    for x, y in face.cells():
        pic.set(x, y, "#f4f4f4" if y < 9 else "#c8d4e0")
    for y in range(5, 9):
        pic.set(8, y, K)  # the minute hand
    for x in range(8, 11):
        pic.set(x, 9, K)  # the hour hand
    # icicles under it and a snow cap
    for x, ln in ((4, 2), (7, 3), (11, 2)):
        for y in range(ln):
            pic.set(x, 15 - (0 if y == 0 else 0) + y - 1, "#c8fcff" if y == 0 else "#73eff7")
    for x in range(4, 12):
        pic.set(x, 1, WHITE)
    return pic


def revealed_box():
    """A reward box seen through: its outline dashed, a question mark inside."""
    s = 16
    pic = Picture(s, s)
    for i in range(s):
        if (i // 2) % 2 == 0:
            for x, y in ((i, 0), (i, s - 1), (0, i), (s - 1, i)):
                pic.set(x, y, "#ffcd75")
    q = [".###.", "#...#", "...#.", "..#..", "..#..", ".....", "..#.."]
    mark = from_rows(q, {"#": WHITE})
    pic.paste(mark, 6, 4)
    for x in range(2, 14):
        pic.set(x, 2, "#ffcd7555")
    return pic


def close_icon():
    s = 13
    m = Mask(s, s).disc(6.5, 6.5, 6)
    pic = shade(m, "#ff9a8a", "#e04848", "#a02c3c", bands=(0.35, 0.8), dither=False)
    for i in range(4):
        for x, y in ((4 + i, 4 + i), (8 - i, 4 + i)):
            pic.set(x, y, WHITE)
    return pic


def video_icon():
    rows = ["#########..", "#wwwwwww#.#", "#ww##www###", "#ww#w#ww#w#", "#ww##www###",
            "#sssssss#.#", "#########.."]
    return from_rows(rows, {"#": K, "w": WHITE, "s": "#c8d4e0"})


def rate_star(lit, s=21):
    c = s / 2
    pts = []
    for i in range(10):
        r = c - 0.5 if i % 2 == 0 else c * 0.42
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((c + math.cos(a) * r, c + 0.8 + math.sin(a) * r))
    m = Mask(s, s).polygon(pts)
    if lit:
        return shade(m, *GOLD, bands=(0.35, 0.8), dither=False)
    return shade(m, "#566c86", "#333c57", "#29366f", bands=(0.35, 0.8), dither=False)


def chest():
    """The daily gift: an open chest, gems spilling over its rim."""
    w, h = 48, 38
    pic = Picture(w, h)
    lid = Mask(w, h).box(6, 2, 42, 12).disc(24, 8, 18, 6)
    shade(lid, "#d88a4a", "#b06a36", "#7a4424", picture=pic, bands=(0.35, 0.75))
    for x in range(5, 44):
        if pic.get(x, 11) not in (None,):
            pic.set(x, 11, "#ffcd75")
    # gems in the opening
    for i, (x, y) in enumerate(((9, 13), (15, 11), (21, 13), (27, 11), (33, 13), (12, 16), (24, 15), (30, 16))):
        pic.paste(gem(GEM_COLOURS[i % len(GEM_COLOURS)]), x, y)
    body = Mask(w, h).box(4, 19, 44, 37)
    shade(body, "#d88a4a", "#b06a36", "#7a4424", picture=pic, bands=(0.3, 0.75))
    # gold bands and the lock plate
    for y in range(19, 37):
        for x in (10, 11, 36, 37):
            pic.set(x, y, "#f7a41b" if y > 27 else "#ffcd75")
    for x in range(4, 44):
        pic.set(x, 19, K)
        pic.set(x, 20, "#ffcd75")
    plate = Mask(w, h).box(20, 22, 28, 31)
    shade(plate, *GOLD, picture=pic, dither=False)
    pic.set(24, 26, K)
    pic.set(24, 27, K)
    return pic


def wifi():
    """The network sign: three arcs over a dot."""
    w, h = 23, 18
    pic = Picture(w, h)
    cx, cy = 11.5, 16
    colour = "#73eff7"
    for r in (4, 9, 14):
        for a in range(-45, 46, 3):
            t = math.radians(a - 90)
            for dr in (0, 1.2):
                pic.set(cx + math.cos(t) * (r - dr), cy + math.sin(t) * (r - dr), colour)
    m = Mask(w, h).disc(cx, cy - 0.5, 1.8)
    for x, y in m.cells():
        pic.set(x, y, WHITE)
    return outline_all(pic)


def outline_all(pic):
    out = pic.copy()
    for y in range(pic.h):
        for x in range(pic.w):
            if pic.px[y][x] is None and any(pic.get(x + dx, y + dy) is not None
                                             for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                out.px[y][x] = K
    return out


def all_sprites():
    """(name, picture, border or None)."""
    out = [("dlg_card", CARD, (4, 4, 4, 4)), ("dlg_card_worn", CARD_WORN, (4, 4, 4, 4)),
           ("dlg_card_locked", CARD_LOCKED, (4, 4, 4, 4)), ("dlg_card_done", CARD_DONE, (4, 4, 4, 4)),
           ("dlg_glow", glow(), None), ("dlg_lock", padlock(), None), ("dlg_gem_big", big_gem(), None),
           ("dlg_close", close_icon(), None), ("dlg_video", video_icon(), None),
           ("addon_clock", frozen_clock(), None), ("addon_boxes", revealed_box(), None),
           ("rate_star_empty", rate_star(False), None), ("rate_star_lit", rate_star(True), None),
           ("daily_chest", chest(), None), ("net_wifi", wifi(), None)]
    for level in range(1, 7):
        out.append((f"gems_heap_{level}", heap(level), None))
    return out
