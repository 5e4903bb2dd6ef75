"""The pictures of the menu's and the map's interface: the logo, the round icon buttons,
the level buttons with their locks and stars, the slide arrows, the focus frame, and the
small panels and ribbons the labels sit on.
"""
import math

from paint import Mask, Picture, from_rows, shade, mix, OUTLINE

K = OUTLINE
WHITE, WHITE_SHADE = "#f4f4f4", "#c8d4e0"

# Letters of the logo: 10x12 cells, '#' is filled.
LETTERS = {
    "G": ["..######..", ".########.", "###....###", "###.......", "###.......", "###..#####",
          "###..#####", "###....###", "###....###", ".#########", "..#######.", ".........."],
    "E": ["#########.", "#########.", "###.......", "###.......", "########..", "########..",
          "###.......", "###.......", "###.......", "#########.", "#########.", ".........."],
    "M": ["###....###", "####..####", "##########", "##########", "###.##.###", "###.##.###",
          "###....###", "###....###", "###....###", "###....###", "###....###", ".........."],
    "H": ["###....###", "###....###", "###....###", "###....###", "##########", "##########",
          "###....###", "###....###", "###....###", "###....###", "###....###", ".........."],
    "P": ["########..", "#########.", "###...####", "###....###", "###...####", "#########.",
          "########..", "###.......", "###.......", "###.......", "###.......", ".........."],
}


def logo():
    """GEMHOP in fat golden letters, the O a gem, on a plum drop shadow."""
    scale = 2
    cell_w, cell_h = 10 * scale, 12 * scale
    gap = 3
    letters = "GEMHOP"
    w = len(letters) * cell_w + (len(letters) - 1) * gap + 10
    h = cell_h + 14
    pic = Picture(w, h)
    body = Mask(w, h)
    gem = Mask(w, h)
    lifts = [0, 3, 0, 3, 0, 3]
    for i, ch in enumerate(letters):
        ox, oy = 4 + i * (cell_w + gap), 4 + lifts[i]
        if ch == "O":
            cx, cy = ox + cell_w / 2, oy + cell_h / 2 - 1
            gem.polygon([(cx - 9.5, cy - 4), (cx - 5, cy - 9.5), (cx + 5, cy - 9.5), (cx + 9.5, cy - 4), (cx, cy + 10.5)])
            continue
        for y, row in enumerate(LETTERS[ch]):
            for x, c in enumerate(row):
                if c == "#":
                    body.box(ox + x * scale, oy + y * scale, ox + (x + 1) * scale, oy + (y + 1) * scale)
    # drop shadow, then the outline ring, then the faces
    both = Mask(w, h)
    for x, y in list(body.cells()) + list(gem.cells()):
        both.on[y][x] = True
    for x, y in both.cells():
        for dx, dy in ((0, 3), (1, 3), (0, 4), (1, 4)):
            if (x + dx, y + dy) not in both:
                pic.set(x + dx, y + dy, "#5d275d")
    for x, y in both.cells():
        for dx in (-2, -1, 0, 1, 2):
            for dy in (-2, -1, 0, 1, 2):
                if abs(dx) + abs(dy) <= 3 and (x + dx, y + dy) not in both:
                    pic.set(x + dx, y + dy, K)
    top = min(y for _, y in body.cells())
    for x, y in body.cells():
        rel = (y - top - lifts[min(5, (x - 4) // (cell_w + gap))]) / cell_h
        c = "#fff4c8" if rel < 0.12 else "#ffe08a" if rel < 0.45 else "#f7b21b" if rel < 0.8 else "#d0801e"
        if (x, y + 1) not in body:
            c = "#8a4a1a"
        pic.set(x, y, c)
    for x, y in gem.cells():
        gx = x - min(px for px, _ in gem.cells())
        c = "#c8fcff" if y < 11 else "#73eff7" if gx < 10 else "#41a6f6"
        if (x, y + 1) not in gem or (x + 1, y) not in gem:
            c = "#3b5dc9"
        pic.set(x, y, c)
    gx0 = min(px for px, _ in gem.cells())
    gy0 = min(py for _, py in gem.cells())
    for dx, dy in ((3, 2), (4, 2), (3, 3), (2, 3)):
        pic.set(gx0 + dx + 2, gy0 + dy, WHITE)
    return pic


def sparkle_frames():
    """A glint that opens and closes (four frames)."""
    frames = []
    for size in (0, 1, 2, 1):
        pic = Picture(7, 7)
        if size == 0:
            pic.set(3, 3, "#fff4c8")
        else:
            for d in range(-size - 1, size + 2):
                pic.set(3 + d, 3, WHITE if abs(d) <= size else "#ffe08a")
                pic.set(3, 3 + d, WHITE if abs(d) <= size else "#ffe08a")
            if size == 2:
                for d in (-1, 1):
                    pic.set(3 + d, 3 + d, "#fff4c8")
                    pic.set(3 + d, 3 - d, "#fff4c8")
        frames.append(pic)
    return frames


# Round buttons with an icon ---------------------------------------------------

ICONS = {
    "sound_on": ["....##..#...", "...#w#...#..", "####w#.#..#.", "#wwwww#.#.#.", "#wwwww#.#.#.",
                 "#sssss#.#.#.", "####s#.#..#.", "...#s#...#..", "....##..#..."],
    "sound_off": ["....##......", "...#w#......", "####w#.#...#", "#wwwww#.#.#.", "#wwwww#..#..",
                  "#sssss#.#.#.", "####s#.#...#", "...#s#......", "....##......"],
    "star": ["....##....", "...#ww#...", "...#ww#...", "####ww####", "#wwwwwwww#", ".#wwwwss#.",
             "..#wwsss#.", ".#ww##ss#.", ".#s#..#s#.", ".##....##."],
    "more": ["####.####", "#ww#.#ww#", "#ws#.#ws#", "####.####", ".........", "####.####",
             "#ww#.#ww#", "#ws#.#ws#", "####.####"],
    "info": ["...###...", "...#w#...", "...###...", ".........", "..####...", "...#w#...",
             "...#w#...", "...#s#...", "..#####.."],
    "home": ["....##....", "...#ww#...", "..#wwww#..", ".#wwwwww#.", "#wwwwwwww#", ".#ww##ww#.",
             ".#ww##ww#.", ".#ss##ss#.", ".########."],
    "video": ["#########..", "#wwwwwww#.#", "#ww##www###", "#ww#w#ww#w#", "#ww##www###",
              "#sssssss#.#", "#########.."],
    "gear": ["....##....", ".##.ww.##.", ".#wwwwww#.", "..ww##ww..", "#ww#..#ww#", "#ws#..#ws#",
             "..ss##ss..", ".#ssssss#.", ".##.ss.##.", "....##...."],
    "shirt": ["..##..##..", ".#ww##ww#.", "#wwwwwwww#", "#w#wwww#w#", "###wwww###", "..#wwww#..",
              "..#wwww#..", "..#ssss#..", "..######.."],
}
ICON_COLOURS = {"#": K, "w": WHITE, "s": WHITE_SHADE}


def round_button(face, icon, size=24):
    """A round button in three tones with its icon in white."""
    pic = Picture(size, size)
    r = size / 2 - 1
    m = Mask(size, size).disc(size / 2, size / 2, r)
    light, mid, dark = face
    for x, y in m.cells():
        d = (y + 0.5 - size / 2) / r
        c = light if d < -0.45 else mid if d < 0.55 else dark
        if (x, y + 2) not in m:
            c = mix(dark, K, 0.45)
        pic.set(x, y, c)
    for x, y in m.cells():
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if (x + dx, y + dy) not in m:
                pic.set(x, y, K)
    for dx, dy in ((-3, -7), (-4, -6), (-5, -5), (-6, -3)):
        pic.set(size / 2 + dx, size / 2 + dy, mix(light, WHITE, 0.6))
    ic = from_rows(ICONS[icon], ICON_COLOURS)
    pic.paste(ic, (size - ic.w) // 2, (size - ic.h) // 2 - 1)
    return pic


BLUE = ("#6b95f2", "#3b5dc9", "#29366f")
GREEN = ("#a7f070", "#38b764", "#257179")
ORANGE = ("#ffcd75", "#ef7d57", "#b13e53")
PURPLE = ("#c070d0", "#8a3a9a", "#5d275d")


def menu_buttons():
    return {
        "menu_sound_on": round_button(BLUE, "sound_on"),
        "menu_sound_off": round_button(("#94b0c2", "#566c86", "#333c57"), "sound_off"),
        "menu_rate": round_button(ORANGE, "star"),
        "menu_more": round_button(GREEN, "more"),
        "menu_privacy": round_button(PURPLE, "info"),
        "menu_options": round_button(BLUE, "gear"),
        "map_home": round_button(ORANGE, "home"),
        "map_video": round_button(GREEN, "video"),
        "map_skins": round_button(PURPLE, "shirt"),
    }


def sliced_button(face):
    """A wide button that stretches: 16x14 with 5-pixel corners."""
    light, mid, dark = face
    rows = []
    w, h = 16, 15
    pic = Picture(w, h)
    m = Mask(w, h).box(1, 0, w - 1, h).box(0, 1, w, h - 1)
    for x, y in m.cells():
        c = light if y < 4 else mid if y < h - 5 else dark
        if y >= h - 3:
            c = mix(dark, K, 0.4)
        pic.set(x, y, c)
    for x, y in m.cells():
        if x in (0, w - 1) or y in (0, h - 1) or (x, y) in ((1, 1), (w - 2, 1), (1, h - 2), (w - 2, h - 2)):
            pic.set(x, y, K)
    for x in range(3, w - 3):
        pic.set(x, 2, mix(light, WHITE, 0.6))
    del rows
    return pic


# Level buttons -----------------------------------------------------------------

WORLD_FACES = {
    1: ("#a7f070", "#38b764", "#257179"),
    2: ("#a8e8ff", "#41a6f6", "#3b5dc9"),
    3: ("#ffe08a", "#f7a41b", "#b06a36"),
    4: ("#ffa080", "#d8506a", "#8a2a4a"),
    5: ("#c8a0ff", "#8a5ad0", "#4a2a8a"),
}


def badge(face, shape="round", size=22):
    """A level button's face: round for the usual levels, with battlements for castles and
    with horns for the boss levels."""
    pic = Picture(size, size)
    m = Mask(size, size)
    c = size / 2
    if shape == "castle":
        m.box(2, 5, size - 2, size - 1)
        for x in range(2, size - 2, 4):
            m.box(x, 1, x + 2, 5)
        m.box(1, size - 4, size - 1, size - 1)
    else:
        m.disc(c, c + 0.5, c - 1.5)
    if shape == "boss":
        m.polygon([(2, 1), (7, 5), (4, 8)])
        m.polygon([(size - 2, 1), (size - 7, 5), (size - 4, 8)])
    light, mid, dark = face
    for x, y in m.cells():
        d = (y + 0.5 - c) / c
        col = light if d < -0.35 else mid if d < 0.45 else dark
        if (x, y + 2) not in m:
            col = mix(dark, K, 0.5)
        pic.set(x, y, col)
    for x, y in m.cells():
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if (x + dx, y + dy) not in m:
                pic.set(x, y, K)
    # an inner ring gives the face its rim
    if shape != "castle":
        ring = Mask(size, size).disc(c, c + 0.5, c - 4)
        for x, y in ring.cells():
            if any((x + dx, y + dy) not in ring for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                if y > c:
                    pic.set(x, y, mix(light, WHITE, 0.35))
                else:
                    pic.set(x, y, dark)
    return pic


PADLOCK = ["..####..", ".#....#.", ".#....#.", "########", "#yyyyyy#", "#yy##yy#", "#yy##yy#",
           "#YYYYYY#", "########"]


def locked_badge(snow=False):
    face = ("#e8f4ff", "#a8c4e4", "#6a8ec8") if snow else ("#94b0c2", "#566c86", "#333c57")
    pic = badge(face)
    lock = from_rows(PADLOCK, {"#": K, "y": "#ffcd75", "Y": "#d0801e"})
    pic.paste(lock, 7, 7)
    if snow:
        # snow lies on its top
        for x in range(5, 17):
            for y in range(2, 5):
                if pic.get(x, y) not in (None, K) and y <= 3 + (x * 3) % 2:
                    pic.set(x, y, WHITE)
    return pic


def star(filled):
    rows = ["...#...", "..#w#..", "###w###", "#wwwww#", ".#www#.", "#ww#ww#", "##...##"]
    colours = {"#": K, "w": "#ffcd75" if filled else "#333c57"}
    pic = from_rows(rows, colours)
    if filled:
        pic.set(3, 2, "#fff4c8")
        pic.set(2, 3, "#fff4c8")
        for x, y in ((1, 5), (5, 5), (4, 4), (3, 4)):
            if pic.get(x, y) == "#ffcd75":
                pic.set(x, y, "#f7a41b")
    return pic


def stars_row(earned):
    pic = Picture(23, 8)
    for i in range(3):
        pic.paste(star(i < earned), i * 8, 1 if i == 1 else 0)
    return pic


def arrow():
    """The big arrow that slides the map to the next world (facing right)."""
    w, h = 18, 26
    m = Mask(w, h).polygon([(2, 2), (16, 13), (2, 24)])
    pic = shade(m, "#fff4c8", "#ffcd75", "#f7a41b", bands=(0.3, 0.8))
    return pic


def marker():
    """The arrow that bobs over the highest open level."""
    rows = ["KKKKKKKKKKK", "KwyyyyyyyyK", "KyyyyyyyYYK", ".KyyyyyYYK.", "..KyyyYYK..", "...KyYYK...",
            "....KYK....", ".....K.....", "..........."]
    return from_rows(rows, {"K": K, "w": "#fff4c8", "y": "#ffcd75", "Y": "#ef7d57"})


def focus_frame():
    """Corners that close in around the focused button (sliced: the edges stay clear)."""
    rows = ["wwww....wwww", "wKKw....wKKw", "wKw......wKw", "ww........ww", "............",
            "............", "............", "............", "ww........ww", "wKw......wKw",
            "wKKw....wKKw", "wwww....wwww"]
    return from_rows(rows, {"w": WHITE, "K": "#ffcd75"})


def pill():
    """A dark, half-clear rounded plate for counters (sliced)."""
    rows = [".KKKKKKKK.", "KddddddddK", "KddddddddK", "KddddddddK", "KddddddddK", "KddddddddK",
            "KddddddddK", ".KKKKKKKK."]
    return from_rows(rows, {"K": "#1a1c2ccc", "d": "#29366fb0"})


def ribbon():
    """The banner a world's name is written on (sliced)."""
    rows = ["..KKKKKKKKKKKK..", ".KrrrrrrrrrrrrK.", "KKrRRRRRRRRRRrKK", "KrKRRRRRRRRRRKrK",
            "KrKRRRRRRRRRRKrK", "KrKRRRRRRRRRRKrK", "KKKDDDDDDDDDDKKK", ".K.KKKKKKKKKK.K."]
    return from_rows(rows, {"K": K, "r": "#ef7d57", "R": "#b13e53", "D": "#7a2a3a"})


def cloud(w, h, seed):
    import random
    rnd = random.Random(seed)
    m = Mask(w, h)
    m.box(4, h - 7, w - 4, h - 2)
    x = 6
    while x < w - 6:
        r = rnd.uniform(h * 0.28, h * 0.46)
        m.disc(x, h - 2 - r, r)
        x += r * 1.3
    return shade(m, WHITE, "#e4eef8", "#c8d8ec", bands=(0.45, 0.85), dither=False)


def snow_tile(seed, w=128, h=108):
    import random
    rnd = random.Random(seed)
    pic = Picture(w, h)
    for _ in range(26):
        x, y = rnd.randrange(w), rnd.randrange(h)
        big = rnd.random() < 0.3
        pic.set(x, y, WHITE)
        if big:
            for dx, dy in ((1, 0), (0, 1), (1, 1)):
                pic.set((x + dx) % w, (y + dy) % h, WHITE if dx + dy < 2 else "#c8dcf0")
    return pic


def bird_frames():
    up = ["#.....#", ".#...#.", "..#.#..", "...#..."]
    down = [".......", "..#.#..", ".#.#.#.", "#.....#"]
    return [from_rows(r, {"#": "#1a1c2c"}) for r in (up, down)]


def twinkle_frames():
    frames = []
    for level in (0, 1, 2, 1):
        pic = Picture(5, 5)
        pic.set(2, 2, "#f4f4f4" if level else "#94b0c2")
        if level >= 1:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                pic.set(2 + dx, 2 + dy, "#94b0c2" if level == 1 else "#f4f4f4")
        if level == 2:
            for dx, dy in ((2, 0), (-2, 0), (0, 2), (0, -2)):
                pic.set(2 + dx, 2 + dy, "#73eff7")
        frames.append(pic)
    return frames


def ripple_frames():
    """Light playing on water (three frames)."""
    frames = []
    for shift in range(3):
        pic = Picture(24, 6)
        for i, (x, y) in enumerate(((2, 1), (9, 3), (15, 0), (20, 4), (5, 5))):
            x = (x + shift * 3) % 24
            pic.set(x, y, "#f4f4f4")
            pic.set((x + 1) % 24, y, "#c8fcff")
        frames.append(pic)
    return frames


def glow_frames():
    """A lantern's light, breathing."""
    frames = []
    for r in (3.0, 3.6, 4.2, 3.6):
        pic = Picture(11, 11)
        m = Mask(11, 11).disc(5.5, 5.5, r)
        for x, y in m.cells():
            d = math.hypot(x + 0.5 - 5.5, y + 0.5 - 5.5) / r
            pic.set(x, y, "#ffcd7599" if d < 0.5 else "#ffcd7544")
        frames.append(pic)
    return frames
