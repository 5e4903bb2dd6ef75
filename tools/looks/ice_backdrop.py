"""The ice world's background: snowy peaks under a pale sky, frozen cliffs, a snowed-in
pine forest, and snow falling in front of it all."""
import random

from backdrop_kit import (HALF_PX, glow_towards, gradient, halves, peaks, periodic_heights, put, silhouette, snow_caps,
                          speck_parts, specks)
from common import props, wrap

SKY = [("#eef8fe", 40), ("#dcf0fc", 34), ("#c6e2f8", 34), ("#afd2f2", 34), ("#96bfe9", 34), ("#7fa9de", 40)]
SNOW = ("#ffffff", "#dcecf8")


def far_peaks():
    heights = peaks(HALF_PX, 70, [(20, 150, 1.1), (70, 118, 0.9), (118, 160, 1.25), (165, 112, 0.8)], seed=2)
    pic = silhouette(heights, ("#d8e8f6", "#b4cae4", "#98b2d4"), rim="#eef6fc")
    snow_caps(pic, heights, SNOW, lambda h: max(0, (h - 80) * 0.35))
    return pic


def cliffs():
    heights = peaks(HALF_PX, 40, [(40, 96, 1.4), (100, 78, 1.0), (150, 104, 1.6)], seed=7)
    pic = silhouette(heights, ("#a8c8e8", "#7fa4d0", "#5f84b8"), rim="#d8ecfc", strata=(3, 11))
    snow_caps(pic, heights, ("#f4faff", "#c8dcf0"), lambda h: 6 + (h - 60) * 0.12)
    return pic


def forest():
    heights = periodic_heights(HALF_PX, 30, [(1, 7, 0.5), (3, 3, 2.0)], seed=4)
    pic = silhouette(heights, SNOW + ("#b8d0e8",), rim="#ffffff", top_pad=44)
    rnd = random.Random(11)
    leaf, trunk = ["#3f9a7a", "#257179", "#1a4a52"], ["#8a5a32", "#5e3a1e", "#3a2412"]
    for x, size in ((14, 2.0), (34, 1.5), (58, 2.4), (96, 1.7), (120, 2.1), (150, 1.4), (172, 2.6)):
        tree = props.pine(rnd, leaf, trunk, snow=SNOW, size=size)
        ground = pic.h - int(round(heights[x]))
        for ty in range(tree.h):
            for tx in range(tree.w):
                c = tree.px[ty][tx]
                if c is not None:
                    wrap(pic, x - tree.w // 2 + tx, ground - tree.h + ty + 3, c)
    glow_towards(pic, "#29366f", 36, 0.9)  # darker towards the bottom, so pits look deep
    return pic


def flake(pic, x, y, rnd):
    if rnd.random() < 0.3:  # a larger flake: a small cross
        for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
            put(pic, x + dx, y + dy, "#ffffff" if (dx, dy) == (0, 0) else "#e4f0fc")
    else:
        put(pic, x, y, "#ffffff")


def ice():
    sprites = [
        ("bg_ice_sky", gradient(SKY), "bottom"),
        ("bg_ice_peaks", far_peaks(), "bottom"),
        ("bg_ice_cliffs", cliffs(), "bottom"),
        ("bg_ice_forest", forest(), "bottom"),
        ("bg_ice_snow", specks(5, 26, flake), "bottom"),
    ]
    depths = [
        {"name": "Sky", "speed": 1.0, "order": -400, "tiles": 3, "parts": [("bg_ice_sky", (0, 0), (384, 1))]},
        {"name": "Peaks", "speed": 0.9, "order": -350, "tiles": 3, "parts": halves("bg_ice_peaks")},
        {"name": "Cliffs", "speed": 0.78, "order": -300, "tiles": 3, "parts": halves("bg_ice_cliffs")},
        {"name": "Forest", "speed": 0.6, "order": -200, "tiles": 3, "parts": halves("bg_ice_forest")},
        {"name": "Snowfall", "speed": 0.55, "order": -150, "tiles": 4, "drift": "background_fall",
         "parts": speck_parts("bg_ice_snow", falling=True)},
    ]
    return sprites, depths
