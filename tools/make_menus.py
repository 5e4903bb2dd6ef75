#!/usr/bin/env python3
"""Writes the main menu and the level map: their pictures (data/art/menu), their animation
controllers (data/anim/menu) and the two scenes (data/scenes/0A.json, 0B.json); and the
pictures and animations of the dialogs and popups (data/art/ui/dialogs.art,
data/anim/ui/dialogs); and the options screen (data/templates/ui/Options.json). The dialogs' objects are templates that tools/make_level_rig.py writes.

    python3 tools/make_menus.py            write everything
    python3 tools/make_menus.py --preview  also save PNG previews of the pictures in /tmp

The drawing is done here, in tools/menus/, so that the road painted through each world
view and the buttons placed on it come from one table (tools/menus/layout.py). Change the
drawing or the layout there and run this again; do not edit the output by hand.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "menus"))

import anims  # noqa: E402
import dialog_art  # noqa: E402
import dialogs  # noqa: E402
import layout  # noqa: E402
import options  # noqa: E402
import scenes  # noqa: E402
import ui_art  # noqa: E402
import worlds  # noqa: E402
from paint import ArtFile, save_png  # noqa: E402

DATA = os.path.join(HERE, "..", "data")


def write(path, text):
    path = os.path.join(DATA, path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def write_json(path, data):
    write(path, json.dumps(data, indent=1) + "\n")


def art():
    files = {}

    logo = ArtFile("The game's logo and the glint that plays over it.")
    logo.add("menu_logo", ui_art.logo())
    logo.add("menu_sparkle", ui_art.sparkle_frames()[2])
    files["menu_logo"] = logo

    buttons = ArtFile("Buttons and plates of the main menu and the level map.")
    for name, pic in ui_art.menu_buttons().items():
        buttons.add(name, pic)
    buttons.add("menu_button_green", ui_art.sliced_button(ui_art.GREEN), border=(4, 4, 4, 5))
    buttons.add("menu_button_red", ui_art.sliced_button(ui_art.ORANGE), border=(4, 4, 4, 5))
    buttons.add("ui_focus", ui_art.focus_frame(), border=(4, 4, 4, 4))
    buttons.add("map_pill", ui_art.pill(), border=(3, 3, 3, 3))
    buttons.add("map_ribbon", ui_art.ribbon(), border=(4, 3, 4, 4))
    buttons.add("map_star_icon", ui_art.star(True))
    files["menu_buttons"] = buttons

    level = ArtFile("The level map's buttons: one face per world, castles and bosses, the two locks, the\n"
                    "stars earned, the slide arrow and the marker over the highest open level.")
    for w, face in ui_art.WORLD_FACES.items():
        level.add(f"map_btn_{w}", ui_art.badge(face))
    level.add("map_btn_castle", ui_art.badge(("#f4f4f4", "#94b0c2", "#566c86"), "castle"))
    level.add("map_btn_boss", ui_art.badge(("#ff8a7a", "#d03c3c", "#7a1e2a"), "boss"))
    level.add("map_btn_locked", ui_art.locked_badge())
    level.add("map_btn_locked_snow", ui_art.locked_badge(snow=True))
    for n in range(4):
        level.add(f"map_stars_{n}", ui_art.stars_row(n))
    level.add("map_arrow", ui_art.arrow())
    level.add("map_marker", ui_art.marker(), pivot="bottom")
    files["map_buttons"] = level

    moving = ArtFile("What moves over the menu and the map: clouds, snow, birds, glints on ice and water.")
    moving.add("menu_cloud_big", ui_art.cloud(56, 20, 3))
    moving.add("menu_cloud_small", ui_art.cloud(36, 15, 5))
    moving.add("map_snow", ui_art.snow_tile(11))
    moving.add("map_bird", ui_art.bird_frames())
    moving.add("map_twinkle", ui_art.twinkle_frames())
    moving.add("map_ripple", ui_art.ripple_frames())
    files["menu_moving"] = moving

    backdrop = ArtFile("The main menu's meadow, with its castle on the hill.")
    backdrop.add("menu_backdrop", worlds.menu_picture())
    files["menu_backdrop"] = backdrop

    pictures = ArtFile("The dialogs and popups: cards, the owned skin's glow, the lock, heaps of gems, the frozen\n"
                       "clock and the revealed box, close and video icons, rating stars, the daily chest, the network.")
    for name, pic, border in dialog_art.all_sprites():
        pictures.add(name, pic, border=border)
    files["dialogs"] = pictures

    for w in range(1, 6):
        f = ArtFile(f"The level map's view of {layout.WORLDS[w - 1]['title'].title()}.")
        f.add(f"map_world_{w}", worlds.world_picture(w))
        files[f"map_world_{w}"] = f
    return files


def controllers():
    c = {
        "main_menu": anims.main_menu(),
        "level_selection": anims.level_selection(),
        "screen_from_black": anims.from_black(),
        "logo_bob": anims.bob("The logo floating gently up and down.", 2, 2.4),
        "marker_bob": anims.bob("The marker over the highest open level, bouncing.", 3, 0.8),
        "glint_a": anims.pulse("A glint on the logo.", 2.6, 0.4),
        "glint_b": anims.pulse("A glint on the logo.", 3.4, 1.6),
        "glint_c": anims.pulse("A glint on the gem of the logo.", 2.2, 1.0),
        "hero_path": anims.hero_path(),
        "hero_walk": anims.frames("The menu's hero running.", ["player_defaultskin_normal_walk0",
                                                              "player_defaultskin_normal_walk1",
                                                              "player_defaultskin_normal_walk2",
                                                              "player_defaultskin_normal_walk1"], 0.09),
        "snow_fall": anims.drift("Snow falling one tile a loop.", 0, 5.0, dy=-6.75),
        "bird_fly": anims.drift("A bird crossing the dusk sky.", 26, 14.0, dy=1.0, fade=1.0,
                                 fade_target="Body"),
        "bird_fly_late": anims.drift("A bird crossing the dusk sky, later.", 28, 17.0, dy=-1.0, fade=1.0,
                                      start=0.5, fade_target="Body"),
        "bird_flap": anims.frames("A bird flapping.", ["map_bird_0", "map_bird_1"], 0.22),
        "sparkle_slow": anims.frames("A star twinkling.", ["map_twinkle_0", "map_twinkle_1", "map_twinkle_2",
                                                           "map_twinkle_1", "map_twinkle_0", "map_twinkle_0",
                                                           "map_twinkle_0"], 0.25),
        "sparkle_fast": anims.frames("A star twinkling.", ["map_twinkle_0", "map_twinkle_0", "map_twinkle_1",
                                                           "map_twinkle_2", "map_twinkle_1"], 0.18),
        "ripple": anims.frames("Light playing on water.", ["map_ripple_0", "map_ripple_1", "map_ripple_2"], 0.35),
        "cloud_drift_map_a": anims.drift("A cloud drifting across a world of the map.", -20, 40.0, fade=3.0,
                                         start=0.3),
        "cloud_drift_map_b": anims.drift("A cloud drifting across a world of the map.", 18, 52.0, fade=3.0,
                                         start=0.1),
        "cloud_drift_map_c": anims.drift("A cloud drifting across a world of the map.", 20, 64.0, fade=3.0,
                                         start=0.6),
    }
    # the menu's clouds come in from the right and leave on the left, each at its own pace
    for i, (x, speed) in enumerate(((28, 60), (36, 46), (46, 75))):
        c[f"cloud_drift_{i + 1}"] = anims.drift("A cloud drifting over the menu.", -(x + 4), speed)
    return c


def main():
    for name, f in art().items():
        write(f"art/ui/{name}.art" if name == "dialogs" else f"art/menu/{name}.art", f.text())
        if "--preview" in sys.argv:
            for sprite_name, frames, _, _ in f.sprites:
                save_png(frames[0], f"/tmp/{sprite_name}.png", 2)
    for name, controller in controllers().items():
        write_json(f"anim/menu/{name}.json", controller)
    for name, controller in dialogs.controllers().items():
        write_json(f"anim/ui/dialogs/{name}.json", controller)
    write_json("scenes/0A.json", scenes.main_menu())
    write_json("scenes/0B.json", scenes.level_map())
    write_json("templates/ui/Options.json", options.template())
    write_json("templates/level/InitGame.json", {"name": "InitGame", "components": [{"type": "InitGame"}]})


if __name__ == "__main__":
    main()
