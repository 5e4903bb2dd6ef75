#!/usr/bin/env python3
"""The sample promotion feed: three games of our own invention, drawn here as pixel art.

Writes data/promotion/: each game's icon (pictures/<id>_icon.png, 32x32), its start-popup
picture (pictures/<id>_full.png, 192x108) and, for two of them, a two-second looping video
(videos/<id>.mp4, 64x36 art scaled up four times), encoded by make_promotion_video (tools/promotion).
The feed itself (feed.json) and its configuration (config.json) are written by hand.
Also writes the templates of the promotion's screens (data/templates/promotion/): the kept
holder of the list and its feed, the start popup with its manager, and the corner widget.

    python3 tools/make_promotion.py [--build BUILD_DIR] [--templates-only]
"""
import math
import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "menus"))
from paint import Mask, Picture, mix, save_png, shade  # noqa: E402

sys.path.insert(0, os.path.dirname(__file__))
from make_level_rig import call, canvas, rect, text  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "data", "promotion")

INK = "#1a1c2c"
NIGHT = ("#10142c", "#29366f")
CREAM = "#f4f4f4"


def gradient(pic, top, bottom, y0=0, y1=None):
    y1 = pic.h if y1 is None else y1
    for y in range(y0, y1):
        c = mix(top, bottom, (y - y0) / max(1, y1 - y0 - 1))
        for x in range(pic.w):
            pic.px[y][x] = c


def stars(pic, seed, count, colours=("#f4f4f4", "#94b0c2", "#ffcd75")):
    rnd = random.Random(seed)
    for _ in range(count):
        pic.set(rnd.randrange(pic.w), rnd.randrange(pic.h), rnd.choice(colours))


def frame_border(pic, colour=INK):
    for x in range(pic.w):
        pic.set(x, 0, colour)
        pic.set(x, pic.h - 1, colour)
    for y in range(pic.h):
        pic.set(0, y, colour)
        pic.set(pic.w - 1, y, colour)


# --- Comet Courier: a little rocket that delivers parcels between planets ---------------------

def rocket(pic, cx, cy, size=1.0, flame=0):
    body = Mask(pic.w, pic.h).disc(cx, cy, 5 * size, 3 * size).polygon(
        [(cx + 4 * size, cy - 2.5 * size), (cx + 9 * size, cy), (cx + 4 * size, cy + 2.5 * size)])
    shade(body, "#f4f4f4", "#94b0c2", "#566c86", picture=pic)
    fin = Mask(pic.w, pic.h).polygon([(cx - 4 * size, cy - 2 * size), (cx - 7 * size, cy - 5 * size),
                                      (cx - 2 * size, cy - 2 * size)])
    fin.polygon([(cx - 4 * size, cy + 2 * size), (cx - 7 * size, cy + 5 * size), (cx - 2 * size, cy + 2 * size)])
    shade(fin, "#ef7d57", "#b13e53", "#5d275d", picture=pic)
    window = Mask(pic.w, pic.h).disc(cx + 2 * size, cy - 0.5 * size, 1.6 * size)
    shade(window, "#73eff7", "#41a6f6", "#3b5dc9", picture=pic)
    for i in range(int(3 + 3 * size)):
        wobble = ((i + flame) % 3) - 1
        colour = "#ffcd75" if i < 2 * size else "#ef7d57" if i < 4 * size else "#b13e53"
        for dy in range(-1, 2):
            if abs(dy) + i * 0.25 < 2.2 * size:
                pic.set(cx - 6 * size - i, cy + dy + (wobble if i > 2 else 0), colour)


def planet(pic, cx, cy, r, tones, ring=None):
    shade(Mask(pic.w, pic.h).disc(cx, cy, r), *tones, picture=pic)
    if ring:
        for t in range(0, 360, 2):
            a = math.radians(t)
            x, y = cx + math.cos(a) * r * 1.7, cy + math.sin(a) * r * 0.45
            if math.sin(a) > 0 or math.hypot(x - cx, y - cy) > r:
                pic.set(x, y, ring)


def parcel(pic, x, y):
    shade(Mask(pic.w, pic.h).box(x, y, x + 6, y + 5), "#ffcd75", "#f7a41b", "#b86f50", picture=pic)
    for i in range(6):
        pic.set(x + i, y + 2, "#b13e53")


def comet_icon():
    pic = Picture(32, 32)
    gradient(pic, *NIGHT)
    stars(pic, 1, 14)
    planet(pic, 25, 25, 6, ("#a7f070", "#38b764", "#257179"))
    rocket(pic, 13, 13, 1.0, 0)
    frame_border(pic)
    return pic


def comet_full():
    pic = Picture(192, 108)
    gradient(pic, "#0b0d1f", "#333c57")
    stars(pic, 2, 160)
    planet(pic, 150, 78, 22, ("#a7f070", "#38b764", "#257179"), ring="#94b0c2")
    planet(pic, 28, 24, 10, ("#ffcd75", "#ef7d57", "#b13e53"))
    planet(pic, 96, 98, 6, ("#73eff7", "#41a6f6", "#3b5dc9"))
    for i in range(40):  # the dotted route from the small planet to the big one
        t = i / 39
        x, y = 36 + t * 96, 30 + t * 40 - math.sin(t * math.pi) * 28
        if i % 3 == 0:
            pic.set(x, y, "#ffcd75")
    rocket(pic, 84, 40, 2.6, 0)
    parcel(pic, 56, 40)
    parcel(pic, 112, 66)
    frame_border(pic)
    return pic


def comet_frame(i, count):
    pic = Picture(64, 36)
    gradient(pic, *NIGHT)
    rnd = random.Random(5)
    for _ in range(40):  # stars stream past at three speeds
        x0, y, speed = rnd.randrange(64), rnd.randrange(36), rnd.choice((1, 2, 3))
        pic.set((x0 - i * speed) % 64, y, ("#566c86", "#94b0c2", "#f4f4f4")[speed - 1])
    planet(pic, 64 - (i * 64 // count) % 64 + 8, 30, 8, ("#a7f070", "#38b764", "#257179"))
    bob = round(math.sin(2 * math.pi * i / count) * 2)
    rocket(pic, 28, 16 + bob, 1.3, i)
    return pic


# --- Mole Mayhem: a miner mole digging for gems ----------------------------------------------

def mole(pic, cx, cy, s=1.0):
    shade(Mask(pic.w, pic.h).disc(cx, cy, 7 * s, 6 * s), "#b86f50", "#8f4f3c", "#5d275d", picture=pic)
    shade(Mask(pic.w, pic.h).disc(cx + 5 * s, cy + 1 * s, 3 * s, 2.2 * s), "#f4c3a1", "#e39b7b", "#b86f50", picture=pic)
    pic.set(cx + 7.5 * s, cy + 0.5 * s, "#b13e53")
    pic.set(cx + 2 * s, cy - 2 * s, INK)
    shade(Mask(pic.w, pic.h).disc(cx, cy - 5 * s, 6 * s, 3 * s).box(cx - 7 * s, cy - 5 * s, cx + 7 * s, cy - 3 * s),
          "#ffcd75", "#f7a41b", "#b86f50", picture=pic)
    shade(Mask(pic.w, pic.h).disc(cx + 4 * s, cy - 6 * s, 1.6 * s), "#f4f4f4", "#ffcd75", "#f7a41b", picture=pic)


def gem(pic, cx, cy, tones=("#73eff7", "#41a6f6", "#3b5dc9")):
    shade(Mask(pic.w, pic.h).polygon([(cx, cy - 4), (cx + 4, cy), (cx, cy + 4), (cx - 4, cy)]), *tones, picture=pic)


def earth(pic, y0, seed):
    gradient(pic, "#8f4f3c", "#3d2233", y0)
    rnd = random.Random(seed)
    for _ in range(pic.w * (pic.h - y0) // 14):
        pic.set(rnd.randrange(pic.w), rnd.randrange(y0, pic.h), rnd.choice(("#b86f50", "#5d275d", "#a05b47")))


def mole_icon():
    pic = Picture(32, 32)
    gradient(pic, "#41a6f6", "#73eff7", 0, 12)
    earth(pic, 12, 3)
    for x in range(32):
        pic.set(x, 12, "#38b764")
        pic.set(x, 13, "#257179")
    gem(pic, 25, 25, ("#ef7d57", "#b13e53", "#5d275d"))
    mole(pic, 13, 19, 1.0)
    frame_border(pic)
    return pic


def mole_full():
    pic = Picture(192, 108)
    gradient(pic, "#41a6f6", "#73eff7", 0, 30)
    earth(pic, 30, 4)
    for x in range(192):
        pic.set(x, 30, "#a7f070")
        pic.set(x, 31, "#38b764")
        pic.set(x, 32, "#257179")
    for cx, cy, r in ((60, 62, 11), (96, 70, 14), (132, 60, 10)):  # the tunnels
        m = Mask(192, 108).disc(cx, cy, r, r * 0.7)
        for x, y in m.cells():
            pic.set(x, y, "#29202e")
    for x0 in range(48, 140):
        for y in range(60, 70):
            if abs(y - (64 + 4 * math.sin(x0 / 9))) < 4:
                pic.set(x0, y, "#29202e")
    rnd = random.Random(9)
    for _ in range(12):
        gem(pic, rnd.randrange(12, 180), rnd.randrange(44, 100),
            rnd.choice((("#73eff7", "#41a6f6", "#3b5dc9"), ("#ef7d57", "#b13e53", "#5d275d"), ("#a7f070", "#38b764", "#257179"))))
    mole(pic, 96, 68, 2.2)
    frame_border(pic)
    return pic


# --- Tidy Tides: sort the sea's shells before the tide comes in ------------------------------

def fish(pic, cx, cy, tones, flip=False, s=1.0):
    d = -1 if flip else 1
    m = Mask(pic.w, pic.h).disc(cx, cy, 5 * s, 3 * s).polygon(
        [(cx - d * 4 * s, cy), (cx - d * 8 * s, cy - 3.5 * s), (cx - d * 8 * s, cy + 3.5 * s)])
    shade(m, *tones, picture=pic)
    pic.set(cx + d * 2.5 * s, cy - 1 * s, INK)


def shell(pic, cx, cy, tones=("#f4c3a1", "#ef7d57", "#b13e53")):
    m = Mask(pic.w, pic.h).disc(cx, cy, 4, 3).box(cx - 2, cy, cx + 2, cy + 3)
    shade(m, *tones, picture=pic)
    for dx in (-2, 0, 2):
        pic.set(cx + dx, cy - 1, tones[2])


def sea(pic, seed, sand_y):
    gradient(pic, "#73eff7", "#29366f", 0, sand_y)
    gradient(pic, "#ffcd75", "#b86f50", sand_y)
    rnd = random.Random(seed)
    for _ in range(pic.w // 3):
        x, y = rnd.randrange(pic.w), rnd.randrange(sand_y)
        pic.set(x, y, "#94e6f0")


def tides_icon():
    pic = Picture(32, 32)
    sea(pic, 6, 24)
    fish(pic, 12, 10, ("#ffcd75", "#f7a41b", "#b86f50"))
    fish(pic, 22, 17, ("#ef7d57", "#b13e53", "#5d275d"), flip=True)
    shell(pic, 9, 26)
    shell(pic, 23, 27, ("#f4f4f4", "#94b0c2", "#566c86"))
    frame_border(pic)
    return pic


def tides_full():
    pic = Picture(192, 108)
    sea(pic, 7, 84)
    for x in range(192):  # the waves at the top
        y = round(3 + 2 * math.sin(x / 7))
        for yy in range(0, y):
            pic.set(x, yy, "#f4f4f4")
    rnd = random.Random(11)
    for i in range(7):
        fish(pic, rnd.randrange(20, 172), rnd.randrange(20, 70),
             rnd.choice((("#ffcd75", "#f7a41b", "#b86f50"), ("#ef7d57", "#b13e53", "#5d275d"), ("#a7f070", "#38b764", "#257179"))),
             flip=i % 2 == 1, s=1.6)
    for i, x in enumerate(range(20, 180, 22)):  # the shells sorted in a row on the sand
        shell(pic, x, 94, (("#f4c3a1", "#ef7d57", "#b13e53"), ("#f4f4f4", "#94b0c2", "#566c86"))[i % 2])
    frame_border(pic)
    return pic


def tides_frame(i, count):
    pic = Picture(64, 36)
    sea(pic, 8, 30)
    t = i / count
    fish(pic, round(8 + 48 * t), 12 + round(2 * math.sin(2 * math.pi * t)), ("#ffcd75", "#f7a41b", "#b86f50"))
    fish(pic, round(56 - 48 * t), 22, ("#ef7d57", "#b13e53", "#5d275d"), flip=True)
    for k in range(4):  # bubbles rising
        y = (30 - (i * 2 + k * 8)) % 30
        pic.set(10 + k * 14, y, "#f4f4f4")
    shell(pic, 16, 32)
    shell(pic, 46, 32, ("#f4f4f4", "#94b0c2", "#566c86"))
    return pic


# --- The screens ---------------------------------------------------------------------------

def ui(name, anchor, pos, size, components=(), children=None, active=True, pivot=None):
    d = {"name": name, "components": [rect(anchor, pos, size, pivot=pivot)] + list(components)}
    if children:
        d["children"] = children
    if not active:
        d["active"] = False
    return d


def sliced(sprite, raycast=False, colour=None):
    d = {"type": "Image", "sprite": sprite, "imageType": "Sliced", "raycastTarget": raycast}
    if colour:
        d["color"] = colour
    return d


def popup_template():
    """The start popup: a dimmed screen, a panel with the game's picture, its name and a close button."""
    panel = ui("Panel", (0.5, 0.5), (0, 0), (208, 152), [sliced("ui_panel")], pivot=(0.5, 0.5), children=[
        text("Title", (0.5, 1), (0, -8), (200, 10), "YOU MAY ALSO LIKE", "UpperCenter", color="#ffcd75"),
        ui("Picture", (0.5, 1), (0, -20), (192, 108), [
            {"type": "RawImage", "raycastTarget": True},
            {"type": "Button", "onClick": [call("OnClick", "Popup")]}], active=False, pivot=(0.5, 1)),
        text("Name", (0.5, 0), (0, 9), (200, 14), "", "MiddleCenter", scale=1, color="#f4f4f4"),
        ui("Close", (1, 1), (3, 3), (12, 12), [
            {"type": "Image", "sprite": "promo_close_big", "raycastTarget": True},
            {"type": "Button", "onClick": [call("Close", "Popup")]}], pivot=(0.5, 0.5)),
    ])
    # Its own navigator takes the keys while it is open: Enter closes it (the close button has the
    # focus first) rather than pressing a button of the screen beneath.
    popup = ui("Popup", (0.5, 0.5), (0, 0), (0, 0), [
        {"type": "PanelPromotion", "button": "Popup/Panel/Picture", "icon": "Popup/Panel/Picture",
         "textName": "Popup/Panel/Name"},
        {"type": "FocusNavigator", "focusSprite": "ui_focus", "firstSelected": "Popup/Panel/Close"}],
        active=False, children=[
        {"name": "Dim", "components": [rect((0.5, 0.5), stretch=0),
                                       {"type": "Image", "sprite": "ui_black", "raycastTarget": True,
                                        "color": [1, 1, 1, 0.6]}]},
        panel])
    popup["components"][0] = rect((0.5, 0.5), stretch=0)
    # Beneath the game's own popups (50 to 70): the daily gift, which opens half a second later on
    # the level map, shows above it and has the keys until it closes.
    return canvas("PromotionPopup", 40, [popup], extra=[
        {"type": "PanelPromotionManager", "panelPromotion": "Popup"}])


def corner_template():
    """The corner widget: the game's icon or video in a small frame, its name and a close button."""
    picture_area = (64, 36)
    icon_group = ui("IconGroup", (0.5, 1), (0, 0), (72, 44), [
        sliced("ui_panel", raycast=True), {"type": "Button", "onClick": [call("OnClick", "Widget")]}],
        active=False, pivot=(0.5, 1), children=[
            ui("Icon", (0.5, 0.5), (0, 0), (32, 32), [{"type": "RawImage", "raycastTarget": False}], pivot=(0.5, 0.5))])
    video = ui("Video", (0.5, 1), (0, 0), (72, 44), [
        sliced("ui_panel", raycast=True), {"type": "Button", "onClick": [call("OnClick", "Widget")]},
        {"type": "VideoPlayer", "isLooping": True, "target": "Widget/Video/Screen"}],
        active=False, pivot=(0.5, 1), children=[
            ui("Screen", (0.5, 0.5), (0, 0), picture_area, [{"type": "RawImage", "raycastTarget": False}],
               pivot=(0.5, 0.5))])
    name = {"name": "Name", "active": False,
            "components": [rect((0.5, 1), (0, -45), (72, 10), pivot=(0.5, 1)),
                           {"type": "Text", "text": "", "alignment": "MiddleCenter", "color": "#f4f4f4",
                            "shadowColor": "#1a1c2c", "raycastTarget": False}],
            "children": [ui("Close", (1, 1), (0, 44), (9, 9), [
                {"type": "Image", "sprite": "promo_close", "raycastTarget": True}, {"type": "Button"}],
                pivot=(0.5, 0.5))]}
    widget = ui("Widget", (0, 1), (6, -6), (72, 56), [
        {"type": "AppPromotionController", "button": "Widget/IconGroup", "icon": "Widget/IconGroup/Icon",
         "textName": "Widget/Name", "buttonClose": "Widget/Name/Close", "videoPlayer": "Widget/Video"}],
        active=False, pivot=(0, 1), children=[icon_group, video, name])
    return canvas("PromotionCorner", 30, [widget], extra=[
        {"type": "LoadAppController", "app": "Widget", "timeToShowAppPromotion": 3}])


def holder_template():
    return {"name": "GetAppPromotion", "components": [{"type": "GetAppPromotion"}, {"type": "PromotionFeed"}]}


def write_templates():
    import json
    folder = os.path.join(ROOT, "data", "templates", "promotion")
    os.makedirs(folder, exist_ok=True)
    for name, template in (("Promotion", holder_template()), ("PromotionPopup", popup_template()),
                           ("PromotionCorner", corner_template())):
        with open(os.path.join(folder, name + ".json"), "w") as f:
            json.dump(template, f, indent=1)
            f.write("\n")


def main():
    write_templates()
    if "--templates-only" in sys.argv:
        return
    build = sys.argv[sys.argv.index("--build") + 1] if "--build" in sys.argv else os.path.join(ROOT, "build")
    encoder = os.path.join(build, "tools", "promotion", "make_promotion_video")
    os.makedirs(os.path.join(OUT, "pictures"), exist_ok=True)
    os.makedirs(os.path.join(OUT, "videos"), exist_ok=True)
    for name, draw in (("comet_courier_icon", comet_icon), ("comet_courier_full", comet_full),
                       ("mole_mayhem_icon", mole_icon), ("mole_mayhem_full", mole_full),
                       ("tidy_tides_icon", tides_icon), ("tidy_tides_full", tides_full)):
        save_png(draw(), os.path.join(OUT, "pictures", name + ".png"))
    count = 24
    for name, draw in (("comet_courier", comet_frame), ("tidy_tides", tides_frame)):
        with tempfile.TemporaryDirectory() as tmp:
            frames = []
            for i in range(count):
                path = os.path.join(tmp, f"{i:03d}.png")
                save_png(draw(i, count), path)
                frames.append(path)
            subprocess.run([encoder, os.path.join(OUT, "videos", name + ".mp4"), "12", "4"] + frames, check=True)


if __name__ == "__main__":
    main()
