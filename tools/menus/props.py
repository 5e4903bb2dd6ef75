"""The small things that stand about the worlds of the map and the menu: trees, bushes,
rocks, pines, snowmen, palms, cacti, towers, castles… Each is drawn from simple shapes,
shaded from the top left and outlined, in the colours it is given.
"""
import math

from paint import Mask, Picture, shade, OUTLINE


def round_tree(rnd, leaf, trunk):
    w, h = 18, 22
    pic = Picture(w, h)
    t = Mask(w, h).box(8, 12, 11, 21)
    shade(t, trunk[0], trunk[1], trunk[2], picture=pic)
    m = Mask(w, h)
    m.disc(9, 8, 6.5)
    m.disc(5.5, 11, 4.2)
    m.disc(12.5, 11, 4.2)
    if rnd.random() < 0.5:
        m.disc(9, 4.5, 4)
    shade(m, leaf[0], leaf[1], leaf[2], picture=pic)
    return pic


def bush(rnd, leaf):
    w, h = 16, 9
    m = Mask(w, h)
    m.disc(4.5, 5.5, 3.6)
    m.disc(8, 4.5, 4.2)
    m.disc(11.5, 5.5, 3.6)
    m.box(2, 5, 14, 8)
    return shade(m, leaf[0], leaf[1], leaf[2])


def rock(rnd, stone, w=9, h=6):
    m = Mask(w + 2, h + 2).disc((w + 2) / 2, (h + 2) / 2 + 0.5, w / 2, h / 2)
    return shade(m, stone[0], stone[1], stone[2])


def pine(rnd, leaf, trunk, snow=None, size=1.0):
    w, h = int(15 * size) | 1, int(24 * size)
    pic = Picture(w, h)
    c = w / 2
    shade(Mask(w, h).box(c - 1, h - 5, c + 1, h - 1), trunk[0], trunk[1], trunk[2], picture=pic)
    m = Mask(w, h)
    tiers = 3
    for i in range(tiers):
        top = 1 + i * (h - 6) / (tiers + 0.5)
        bottom = top + (h - 6) / tiers + 3
        half = (i + 1.6) / (tiers + 0.6) * (w / 2 - 0.5)
        m.polygon([(c, top), (c + half, bottom), (c - half, bottom)])
    shade(m, leaf[0], leaf[1], leaf[2], picture=pic)
    if snow:
        # snow lies on the upper edge of each tier
        for x, y in m.cells():
            if (x, y - 1) not in m or (x, y - 2) not in m and (x + y) % 3 == 0:
                pic.set(x, y, snow[0] if x < c else snow[1])
    return pic


def snowman(rnd, snow, carrot="#ef7d57"):
    w, h = 12, 16
    pic = Picture(w, h)
    body = Mask(w, h).disc(6, 11, 4.6)
    shade(body, snow[0], snow[1], snow[2], picture=pic)
    head = Mask(w, h).disc(6, 4.5, 3.2)
    shade(head, snow[0], snow[1], snow[2], picture=pic)
    pic.set(5, 4, OUTLINE)
    pic.set(7, 4, OUTLINE)
    pic.set(8, 5, carrot)
    pic.set(9, 5, carrot)
    pic.set(6, 10, OUTLINE)
    pic.set(6, 12, OUTLINE)
    return pic


def crystal(rnd, glass, h=11):
    w = 9
    m = Mask(w, h).polygon([(4.5, 0.5), (8, h * 0.45), (4.5, h - 0.5), (1, h * 0.45)])
    pic = shade(m, glass[0], glass[1], glass[2])
    pic.set(3, 3, "#f4f4f4")
    return pic


def palm(rnd, leaf, trunk):
    w, h = 22, 26
    pic = Picture(w, h)
    bend = rnd.choice((-1, 1))
    t = Mask(w, h)
    for y in range(8, h - 1):
        x = 11 + bend * 3.5 * ((h - y) / h) ** 2
        t.box(x - 1, y, x + 2, y + 1)
    shade(t, trunk[0], trunk[1], trunk[2], picture=pic)
    for y in range(10, h - 1, 3):
        x = 11 + bend * 3.5 * ((h - y) / h) ** 2
        pic.set(x - 1, y, trunk[2])
    top_x = 11 + bend * 3.5
    m = Mask(w, h)
    for ang in (-160, -120, -60, -20, 20, 160, 200):
        a = math.radians(ang)
        for s in range(1, 10):
            r = s
            x = top_x + math.cos(a) * r
            y = 8 + math.sin(a) * r * 0.55 + (s * s) * 0.06
            m.disc(x, y, 1.6 - s * 0.08)
    shade(m, leaf[0], leaf[1], leaf[2], picture=pic)
    return pic


def cactus(rnd, leaf):
    w, h = 14, 20
    m = Mask(w, h)
    m.box(5, 2, 9, h - 1)
    m.disc(7, 3, 2)
    arm_l = rnd.randint(7, 10)
    m.box(1, arm_l, 3, arm_l + 5)
    m.disc(2, arm_l, 1.5)
    m.box(1, arm_l + 4, 6, arm_l + 7)
    arm_r = rnd.randint(5, 9)
    m.box(11, arm_r, 13, arm_r + 5)
    m.disc(12, arm_r, 1.5)
    m.box(8, arm_r + 4, 13, arm_r + 7)
    pic = shade(m, leaf[0], leaf[1], leaf[2])
    for y in range(4, h - 2, 3):
        pic.set(6, y, leaf[2])
    return pic


def tower(rnd, wall, roof=None, w=12, h=26, window="#ffcd75"):
    pic = Picture(w + 2, h + 2)
    m = Mask(w + 2, h + 2).box(1, 6 if roof else 3, w + 1, h + 1)
    if not roof:
        for x in range(1, w + 1, 3):
            m.box(x, 1, x + 2, 3)
    shade(m, wall[0], wall[1], wall[2], picture=pic)
    if roof:
        r = Mask(w + 2, h + 2).polygon([((w + 2) / 2, 0), (w + 1.5, 7), (0.5, 7)])
        shade(r, roof[0], roof[1], roof[2], picture=pic)
    wx = (w + 2) // 2
    for y0 in (10, 17):
        if y0 + 3 < h:
            pic.rect(wx - 1, y0, wx + 1, y0 + 3, OUTLINE)
            pic.set(wx - 1, y0 + 1, window)
    return pic


def castle(rnd, wall, roof, flag="#b13e53", big=False):
    w, h = (60, 52) if big else (44, 40)
    pic = Picture(w, h)
    body = Mask(w, h).box(6, h * 0.45, w - 6, h - 1)
    for x in range(6, w - 6, 4):
        body.box(x, h * 0.45 - 3, x + 2, h * 0.45)
    shade(body, wall[0], wall[1], wall[2], picture=pic)
    tw = 12 if big else 10
    for x0 in (0, w - tw - 2):
        t = tower(rnd, wall, roof, w=tw, h=int(h * 0.8))
        pic.paste(t, x0, h - t.h)
    if big:
        t = tower(rnd, wall, roof, w=14, h=h - 2)
        pic.paste(t, w // 2 - 8, 0)
    # the gate the road runs through
    gw = 10 if big else 8
    gx = w // 2 - gw // 2
    gate = Mask(w, h).box(gx, h - 12, gx + gw, h - 1).disc(w / 2, h - 12, gw / 2)
    for x, y in gate.cells():
        pic.set(x, y, "#333c57" if (x - gx) % 3 else OUTLINE)
    # a flag on the middle
    fx = w // 2 + (0 if big else 0)
    fy = 0 if big else int(h * 0.45) - 12
    for y in range(fy, fy + 9):
        pic.set(fx, y, OUTLINE)
    for y in range(fy, fy + 4):
        for x in range(fx + 1, fx + 7 - (y - fy)):
            pic.set(x, y, flag)
    return pic


def pillar(rnd, stone, h=None):
    h = h or rnd.randint(10, 16)
    w = 8
    m = Mask(w, h + 2).box(2, 3, 6, h + 1).box(1, h - 1, 7, h + 1)
    m.box(1, 2, 7, 4)
    top = rnd.randint(0, 2)
    for x in range(1, 7):
        if (x + top) % 3 == 0:
            m.on[2][x] = False
    return shade(m, stone[0], stone[1], stone[2])


def lantern(rnd, post, glow="#ffcd75"):
    w, h = 7, 16
    pic = Picture(w, h)
    shade(Mask(w, h).box(3, 5, 4, 15), post[0], post[1], post[2], picture=pic)
    lamp = Mask(w, h).box(1, 1, 6, 6)
    shade(lamp, glow, glow, "#ef7d57", picture=pic)
    return pic


def dead_tree(rnd, bark):
    w, h = 16, 20
    m = Mask(w, h).box(7, 6, 9, h - 1)
    for (x0, y0, dx) in ((8, 10, -1), (8, 7, 1), (8, 13, 1)):
        for s in range(6):
            m.box(x0 + dx * s, y0 - s * 0.7, x0 + dx * s + 1, y0 - s * 0.7 + 1)
    m.box(6, h - 2, 11, h - 1)
    return shade(m, bark[0], bark[1], bark[2], dither=False)


def mesa(rnd, rock_colours, w, h):
    """A flat-topped rock with bands, for the far layer."""
    pic = Picture(w, h)
    m = Mask(w, h).polygon([(w * 0.18, 0), (w * 0.82, 0), (w - 1, h), (0, h)])
    for x, y in m.cells():
        band = (y // 5) % 3
        light = x < w * 0.5 - (y * 0.2)
        pic.set(x, y, rock_colours[0 if light else 1] if band != 2 else rock_colours[2])
    for x, y in m.cells():
        if (x, y - 1) not in m:
            pic.set(x, y, rock_colours[0])
    return pic


def pyramid(rnd, stone, w, h):
    pic = Picture(w, h)
    apex = w / 2
    m = Mask(w, h).polygon([(apex, 0), (w, h), (0, h)])
    for x, y in m.cells():
        lit = x < apex + (y / h) * w * 0.12
        c = stone[0] if lit else stone[1]
        if y % 4 == 0:
            c = stone[1] if lit else stone[2]
        pic.set(x, y, c)
    return pic


def signpost(rnd, wood, board="#e8b878"):
    """A wooden sign pointing the way in."""
    w, h = 16, 16
    pic = Picture(w, h)
    shade(Mask(w, h).box(6, 6, 8, 15), wood[0], wood[1], wood[2], picture=pic)
    arrow = Mask(w, h).polygon([(1, 2), (11, 2), (14.5, 5.5), (11, 9), (1, 9)])
    shade(arrow, board, wood[0], wood[1], picture=pic)
    for x in range(3, 10, 2):
        pic.set(x, 5, wood[2])
    return pic
