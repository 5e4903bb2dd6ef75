"""The scenes of the main menu ("0A") and the level map ("0B")."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from make_level_rig import call, canvas, rect, text  # noqa: E402  (the level rig's layout helpers)

import layout  # noqa: E402

SHADOW = "#1a1c2c"
KEPT = [{"template": "UIHandler"}, {"template": "GameManager"}, {"template": "GameMusicManager"}, {"template": "GameSoundManager"},
        {"template": "AdManager"}, {"template": "InitGame"}, {"template": "Promotion"}]
VIEW = layout.W / 16.0  # world units


def sprite(name, sprite_name, pos, order=0, layer="Background", extra=None, children=None, scale=None):
    d = {"name": name, "position": list(pos),
         "components": [{"type": "SpriteRenderer", "sprite": sprite_name, "sortingLayer": layer, "order": order}]
         + (extra or [])}
    if children:
        d["children"] = children
    if scale:
        d["scale"] = scale
    return d


def animator(controller, unscaled=False):
    a = {"type": "Animator", "controller": controller}
    if unscaled:
        a["unscaledTime"] = True
    return a


def img(name, anchor, pos, size, sprite_name, sliced=False, extra=None, children=None, pivot=None, raycast=False):
    picture = {"type": "Image", "sprite": sprite_name, "raycastTarget": raycast}
    if sliced:
        picture["imageType"] = "Sliced"
    d = {"name": name, "components": [rect(anchor, pos, size, pivot=pivot), picture] + (extra or [])}
    if children:
        d["children"] = children
    return d


def btn(name, anchor, pos, size, sprite_name, on_click, sliced=False, children=None, pivot=None, extra=None):
    b = {"type": "Button", "onClick": on_click}
    return img(name, anchor, pos, size, sprite_name, sliced, [b] + (extra or []), children, pivot, raycast=True)


def caption(value, scale=1, color="#f4f4f4"):
    return {"name": "Label", "components": [rect((0.5, 0.5), stretch=0),
                                            {"type": "Text", "text": value, "alignment": "MiddleCenter",
                                             "scale": scale, "color": color, "shadowColor": SHADOW,
                                             "raycastTarget": False}]}


def fade(name="Fade", extra=None, black=1):
    return {"name": name,
            "components": [rect((0.5, 0.5), stretch=0), {"type": "CanvasGroup", "alpha": black,
                                                          "blocksRaycasts": False}] + (extra or []),
            "children": [{"name": "Black", "components": [
                rect((0.5, 0.5), stretch=0), {"type": "Image", "sprite": "ui_black", "raycastTarget": False}]}]}


def sparkle(name, pos, controller):
    return img(name, (0, 1), pos, (7, 7), "menu_sparkle", pivot=(0.5, 0.5), extra=[animator(controller)])


# The main menu ----------------------------------------------------------------------

LINKS = [("MoreGamesButton", "menu_more", "market://search?q=pub:Gemhop"),
         ("PrivacyButton", "menu_privacy", "https://gemhop.github.io/privacy")]


def main_menu():
    small = [
        btn("SoundButton", (0.5, 0.5), (-68, 0), (24, 24), "menu_sound_on", [call("TurnSound", "MainMenu")],
            pivot=(0.5, 0.5)),
        btn("OptionsButton", (0.5, 0.5), (-34, 0), (24, 24), "menu_options", [call("Open", "Options")],
            pivot=(0.5, 0.5)),
        btn("RateButton", (0.5, 0.5), (0, 0), (24, 24), "menu_rate", [call("RateButtonCLicked", "MainMenu")],
            pivot=(0.5, 0.5)),
    ]
    for i, (name, picture, url) in enumerate(LINKS):
        small.append(btn(name, (0.5, 0.5), (34 + 34 * i, 0), (24, 24), picture,
                         [call("OpenLink", "MainMenu", url)], pivot=(0.5, 0.5)))
    logo = {"name": "Logo", "components": [rect((0.5, 1), (0, -40), (144, 38), pivot=(0.5, 0.5))],
            "children": [img("Art", (0.5, 0.5), (0, 0), (144, 38), "menu_logo", pivot=(0.5, 0.5),
                             extra=[animator("logo_bob")]),
                         sparkle("Glint1", (32, -8), "glint_a"), sparkle("Glint2", (98, -14), "glint_b"),
                         sparkle("Glint3", (126, -28), "glint_c")]}
    dialog = {"name": "ExitDialog", "active": False,
              "components": [rect((0.5, 0.5), stretch=0), {"type": "CanvasGroup"},
                             {"type": "FocusNavigator", "focusSprite": "ui_focus",
                              "firstSelected": "MainMenu/ExitDialog/Panel/NoButton"}],
              "children": [
                  # dims the menu and keeps its buttons from being touched
                  {"name": "Dim", "components": [rect((0.5, 0.5), stretch=0),
                                                 {"type": "Image", "sprite": "ui_black", "raycastTarget": True,
                                                  "color": [1, 1, 1, 0.55]}]},
                  img("Panel", (0.5, 0.5), (0, 4), (176, 84), "ui_panel", sliced=True, pivot=(0.5, 0.5), children=[
                      text("Title", (0.5, 1), (0, -12), (160, 14), "QUIT GAME?", "UpperCenter", scale=2,
                           color="#ffcd75"),
                      text("Question", (0.5, 1), (0, -32), (160, 10), "Do you really want to leave Gemhop?", "UpperCenter"),
                      btn("YesButton", (0.5, 0), (-38, 10), (64, 20), "menu_button_red",
                          [call("YesPressed", "MainMenu")], sliced=True, pivot=(0.5, 0), children=[caption("YES")]),
                      btn("NoButton", (0.5, 0), (38, 10), (64, 20), "menu_button_green",
                          [call("ToFadeOutExitDialog", "MainMenu")], sliced=True, pivot=(0.5, 0),
                          children=[caption("NO")]),
                  ]),
              ]}
    menu = canvas("MainMenu", 10, [
        logo,
        text("Tagline", (0.5, 1), (0, -66), (300, 10), "Run, jump, stomp and collect the gems!", "UpperCenter",
             color="#fff4c8"),
        btn("PlayButton", (0.5, 0.5), (0, -2), (92, 30), "menu_button_green", [call("PlayButtonPressed", "MainMenu")],
            sliced=True, pivot=(0.5, 0.5), children=[caption("PLAY", 2)]),
        {"name": "SmallButtons", "components": [rect((0.5, 0), (0, 58), (164, 26), pivot=(0.5, 0.5)),
                                                {"type": "CanvasGroup"}], "children": small},
        text("Hint", (0.5, 0), (0, 3), (380, 9), "Arrows choose - Enter presses - Escape leaves", "LowerCenter",
             color="#fff4c8", extra=[{"type": "KeyHint", "format": "Arrows choose - Enter presses - {back} leaves"}]),
        dialog,
        fade(),
    ], extra=[animator("main_menu"),
              {"type": "MainMenuManager", "soundButton": "MainMenu/SmallButtons/SoundButton",
               "soundOnSprite": "menu_sound_on", "soundOffSprite": "menu_sound_off"},
              {"type": "FocusNavigator", "focusSprite": "ui_focus", "firstSelected": "MainMenu/PlayButton"}])
    world = [
        {"name": "Camera", "position": [12, 6.75, -10], "components": [{"type": "Camera", "size": 6.75}]},
        sprite("Backdrop", "menu_backdrop", (12, 6.75), order=-10),
    ]
    for i, (x, y, speed, picture) in enumerate(((28, 11.2, 60, "menu_cloud_big"), (36, 9.6, 46, "menu_cloud_small"),
                                                 (46, 12.0, 75, "menu_cloud_big"))):
        world.append(sprite(f"Cloud{i + 1}", picture, (x, y), order=-5,
                            extra=[animator(f"cloud_drift_{i + 1}")]))
    world.append({"name": "Hero", "position": [-2, 1.75],
                  "components": [animator("hero_path")],
                  "children": [sprite("Body", "player_defaultskin_normal_walk0", (0, 0), order=5, layer="Default",
                                      extra=[animator("hero_walk")])]})
    return {"comment": "The main menu: the meadow with the hero running by, the logo, Play, the sound switch, the "
                       "options, the rate and link buttons, and the exit dialog the Back key opens. Written by tools/make_menus.py.",
            "objects": KEPT + world + [menu, {"template": "PromotionCorner"}, {"template": "PromotionPopup"},
                                       {"template": "Options"}]}


# The level map ------------------------------------------------------------------------

def level_button(world, index, level):
    x, y = layout.buttons(world)[index]
    face = f"map_btn_{world}"
    if level % 20 == 0:
        face = "map_btn_boss"
    elif level % 10 == 0:
        face = "map_btn_castle"
    path = f"LevelSelection/World{world}/Buttons/Level{level}"
    return {
        "name": f"Level{level}",
        "components": [rect((0, 1), (x, -y), (layout.BUTTON, layout.BUTTON), pivot=(0.5, 0.5)),
                       {"type": "Image", "sprite": face, "raycastTarget": True},
                       {"type": "Button", "onClick": [{"operation": "ButtonPressed"}],
                        "disabledColor": [1, 1, 1, 1]},
                       {"type": "Level_Button", "level_no": level, "textLevel": path + "/Label",
                        "star_0": "map_stars_0", "star_1": "map_stars_1", "star_2": "map_stars_2",
                        "star_3": "map_stars_3", "locked": "map_btn_locked", "locked_snow": "map_btn_locked_snow"}],
        "children": [
            {"name": "Label", "components": [rect((0.5, 0.5), (0, 1), (22, 9), pivot=(0.5, 0.5)),
                                             {"type": "Text", "text": str(level), "alignment": "MiddleCenter",
                                              "color": "#f4f4f4", "shadowColor": SHADOW, "raycastTarget": False}]},
            img("Star", (0.5, 0), (0, 1), (23, 8), "map_stars_0", pivot=(0.5, 1)),
        ],
    }


SLIDES = {1: (None, "GreenToIce"), 2: ("IceToGreen", "IceToDesert"), 3: ("DesertToIce", "DesertToWorld4"),
          4: ("World4ToDesert", "World4To5"), 5: ("World5to4", None)}

# What moves in each world: (sprite or frames controller, sprite, position in the view in units, order)
OVERLAYS = {
    1: [("cloud_drift_map_a", "menu_cloud_big", (20, 11.4)), ("cloud_drift_map_b", "menu_cloud_small", (8, 10.2)),
        ("cloud_drift_map_c", "menu_cloud_small", (2, 11.8))],
    2: [("snow_fall", "map_snow", "snow"), ("sparkle_slow", "map_twinkle_0", (12.0, 6.1)),
        ("sparkle_fast", "map_twinkle_0", (13.6, 6.5))],
    3: [("cloud_drift_map_a", "menu_cloud_small", (16, 11.6)), ("ripple", "map_ripple_0", (12.5, 6.75))],
    4: [("bird_fly", "bird", (-2, 10.8)), ("bird_fly_late", "bird", (-4, 11.6)),
        ("sparkle_slow", "map_twinkle_0", (3.0, 12.4)), ("sparkle_fast", "map_twinkle_0", (9.5, 12.8))],
    5: [("sparkle_slow", "map_twinkle_0", (2.5, 12.2)), ("sparkle_fast", "map_twinkle_0", (7.8, 11.6)),
        ("sparkle_slow", "map_twinkle_0", (17.2, 12.6)), ("sparkle_fast", "map_twinkle_0", (21.0, 11.2))],
}


def overlays(world):
    """The moving things of a view, placed from its bottom left (positions are local to its middle)."""
    out = []
    left, bottom = -VIEW / 2, -layout.H / 32.0
    for i, (controller, picture, where) in enumerate(OVERLAYS[world]):
        if where == "snow":
            # snow tiles cover the view and one tile row above it, falling one tile a loop
            for tx in range(3):
                for ty in range(3):
                    out.append(sprite(f"Snow{tx}{ty}", picture, (left + 4 + 8 * tx, bottom + 3.375 + 6.75 * ty),
                                      order=20, extra=[animator(controller)]))
            continue
        at = (left + where[0], bottom + where[1])
        if picture == "bird":
            # a bird crosses the sky, flapping as it goes
            out.append({"name": f"Bird{i + 1}", "position": list(at), "components": [animator(controller)],
                        "children": [sprite("Body", "map_bird_0", (0, 0), order=10, extra=[animator("bird_flap")])]})
            continue
        out.append(sprite(f"Moving{i + 1}", picture, at, order=10, extra=[animator(controller)]))
    return out


def world_view(world):
    cx, cy = 12 + VIEW * (world - 1), 6.75
    info = layout.WORLDS[world - 1]
    items = [{"name": "Title", "components": [rect((0.5, 1), (0, -30), (176, 13), pivot=(0.5, 0.5)),
                                               {"type": "Image", "sprite": "map_ribbon", "imageType": "Sliced",
                                                "raycastTarget": False}],
              "children": [{"name": "Label", "components": [
                  rect((0.5, 0.5), (0, 1), (170, 9), pivot=(0.5, 0.5)),
                  {"type": "Text", "text": info["title"], "alignment": "MiddleCenter", "color": "#fff4c8",
                   "shadowColor": SHADOW, "raycastTarget": False}]}]}]
    for i in range(20):
        items.append(level_button(world, i, info["first"] + i))
    back, forward = SLIDES[world]
    for side, (x, y) in layout.arrows(world):
        op = back if side == "left" else forward
        a = btn("Arrow" + side.capitalize(), (0, 1), (x, -y), (18, 26), "map_arrow",
                [call(op, "LevelSelection")], pivot=(0.5, 0.5), extra=[])
        if side == "left":
            a["scale"] = [-1, 1]
        items.append(a)
    return {"name": f"World{world}", "position": [cx, cy],
            "children": [sprite("Picture", f"map_world_{world}", (0, 0), order=0)] + overlays(world) + [
                {"name": "Buttons",
                 "components": [{"type": "Canvas", "renderMode": "World"},
                                rect((0.5, 0.5), (0, 0), (layout.W, layout.H), pivot=(0.5, 0.5))],
                 "children": items}]}


def level_map():
    hud = canvas("HUD", 20, [
        btn("HomeButton", (0, 1), (6, -5), (24, 24), "map_home", [call("ToMainMenUPressed", "LevelSelection")],
            pivot=(0, 1)),
        img("Stars", (0, 1), (34, -8), (64, 18), "map_pill", sliced=True, pivot=(0, 1), children=[
            img("Icon", (0, 0.5), (5, 0), (7, 7), "map_star_icon", pivot=(0, 0.5)),
            {"name": "Count", "components": [rect((0, 0.5), (15, 0), (46, 9), pivot=(0, 0.5)),
                                             {"type": "Text", "text": "0/300", "alignment": "MiddleLeft",
                                              "color": "#fff4c8", "shadowColor": SHADOW, "raycastTarget": False}]}]),
        btn("VideoButton", (1, 1), (-36, -5), (24, 24), "map_video", [call("ViewAdPressed", "LevelSelection")],
            pivot=(1, 1), children=[{
                "name": "Bonus", "components": [rect((0.5, 0), (2, -10), (14, 8), pivot=(1, 0)),
                               {"type": "Text", "text": "+8", "alignment": "LowerRight", "color": "#f4f4f4",
                                "shadowColor": SHADOW, "raycastTarget": False}]},
                img("Gem", (0.5, 0), (3, -10), (9, 8), "icon_gem", pivot=(0, 0))]),
        btn("SkinsButton", (1, 1), (-6, -5), (24, 24), "map_skins", [call("SkinButtonPressed", "LevelSelection")],
            pivot=(1, 1)),
        img("Marker", (0.5, 1), (0, 2), (11, 9), "map_marker", pivot=(0.5, 0), extra=[animator("marker_bob")]),
        fade(extra=[animator("screen_from_black", unscaled=True)]),
    ])
    root = {"name": "LevelSelection",
            "components": [animator("level_selection"),
                           {"type": "LevelSelectionManager", "starNumber": "LevelSelection/HUD/Stars/Count",
                            "currentMarker": "LevelSelection/HUD/Marker"},
                           {"type": "FocusNavigator", "focusSprite": "ui_focus"}],
            "children": [{"name": "Camera", "position": [12, 6.75, -10],
                          "components": [{"type": "Camera", "size": 6.75, "backgroundColor": [0.1, 0.11, 0.17, 1]}]}]
            + [world_view(w) for w in range(1, 6)] + [hud]}
    import dialogs
    return {"comment": "The level map: five world views of twenty level buttons side by side, the camera sliding "
                       "between them, the interface over them, the dialogs and the daily gift. Written by "
                       "tools/make_menus.py.",
            "objects": KEPT + [root, {"template": "OtherDialogsMap"}, dialogs.daily_reward(), {"template": "PromotionPopup"}]}
