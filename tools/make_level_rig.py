#!/usr/bin/env python3
"""Writes the level rig template (data/templates/level/LevelRig.json) and its pop-ups.

The rig is laid out here rather than by hand so the interface's numbers stay in one
place; run it after changing the layout: python3 tools/make_level_rig.py
"""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(__file__), "..", "data", "templates", "level")
WHITE = "#f4f4f4"
SHADOW = "#1a1c2c"


def rect(anchor, pos=(0, 0), size=(0, 0), pivot=None, stretch=None):
    r = {"type": "UiRect", "anchorMin": list(anchor), "anchorMax": list(anchor),
         "anchoredPosition": list(pos), "sizeDelta": list(size), "pivot": list(pivot or anchor)}
    if stretch is not None:
        r.update({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-2 * stretch, -2 * stretch],
                  "anchoredPosition": [0, 0], "pivot": [0.5, 0.5]})
    return r


def text(name, anchor, pos, size, value, align="MiddleLeft", scale=1, extra=None, color=WHITE):
    comps = [rect(anchor, pos, size),
             {"type": "Text", "text": value, "alignment": align, "scale": scale, "color": color,
              "shadowColor": SHADOW, "raycastTarget": False}]
    if extra:
        comps += extra
    return {"name": name, "components": comps}


SLICED = {"ui_panel", "ui_button", "ui_bar_back", "ui_bar_fill", "ui_boss_bar_fill"}


def picture(sprite, raycast):
    p = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    if sprite in SLICED:
        p["imageType"] = "Sliced"
    return p


def image(name, anchor, pos, size, sprite, extra=None, children=None, raycast=False):
    d = {"name": name, "components": [rect(anchor, pos, size), picture(sprite, raycast)] + (extra or [])}
    if children:
        d["children"] = children
    return d


def call(operation, target="LevelManager", argument=None):
    b = {"target": target, "operation": operation}
    if argument is not None:
        b["argument"] = argument
    return b


def button(name, anchor, pos, size, sprite, on_click=None, on_press=None, on_release=None, children=None):
    img = picture(sprite, True)
    btn = {"type": "Button", "onClick": on_click or [], "onPress": on_press or [], "onRelease": on_release or []}
    d = {"name": name, "components": [rect(anchor, pos, size), img, btn]}
    if children:
        d["children"] = children
    return d


def label_on(value, scale=1):
    return {"name": "Label", "components": [rect((0.5, 0.5), (0, 0), (0, 0), stretch=0),
                                            {"type": "Text", "text": value, "alignment": "MiddleCenter",
                                             "scale": scale, "color": WHITE, "shadowColor": SHADOW,
                                             "raycastTarget": False}]}


def icon_on(sprite, size=(10, 10), mirror=False):
    d = {"name": "Icon", "components": [rect((0.5, 0.5), (0, 0), size, pivot=(0.5, 0.5)),
                                        {"type": "Image", "sprite": sprite, "raycastTarget": False}]}
    if mirror:
        d["scale"] = [-1, 1]
    return d


def canvas(name, order, children, extra=None, active=True):
    d = {"name": name, "components": [{"type": "Canvas", "sortingOrder": order}] + (extra or []),
         "children": children}
    if not active:
        d["active"] = False
    return d


def group(name, children, extra=None):
    """An object that only holds others; its rectangle is its parent's."""
    return {"name": name, "components": [rect((0.5, 0.5), stretch=0)] + (extra or []), "children": children}


def hud():
    top = 1.0
    shrink = [{"type": "Animator", "controller": "text_shrink"}]
    return canvas("GameUI", 10, [
        # the top bar
        text("ScoreTitle", (0, top), (6, -4), (60, 8), "SCORE", "UpperLeft"),
        text("Score", (0, top), (6, -13), (60, 8), "000000", "UpperLeft", extra=shrink),
        # hidden by the level run when the level offers no coins
        group("Coins", [
            image("CoinIcon", (0, top), (80, -6), (8, 8), "coin",
                  extra=[{"type": "Animator", "controller": "hud_icon"}, {"type": "GameUIIcons"}]),
            text("CoinsObtained", (0, top), (92, -8), (20, 8), "000", "UpperLeft", extra=shrink),
            text("CoinsSlash", (0, top), (111, -8), (6, 8), "/", "UpperLeft"),
            text("CoinsAvailable", (0, top), (117, -8), (20, 8), "000", "UpperLeft"),
        ]),
        image("GemIcon", (0, top), (150, -7), (9, 7), "icon_gem"),
        text("Gems", (0, top), (162, -8), (50, 8), "0", "UpperLeft"),
        text("Caption", (0.5, top), (30, -4), (80, 8), "Level", "UpperCenter"),
        # the clock icon stands left of the "TIME" label and the figures under it
        image("ClockIcon", (1, top), (-101, -6), (9, 9), "icon_clock",
              extra=[{"type": "Animator", "controller": "hud_icon"}, {"type": "GameUIIcons"}]),
        text("TimeTitle", (1, top), (-68, -4), (30, 8), "TIME", "UpperLeft"),
        text("Clock", (1, top), (-68, -13), (30, 8), "000", "UpperLeft"),
        button("PauseButton", (1, top), (-6, -4), (16, 16), "ui_button",
               on_click=[call("PauseGame")], children=[icon_on("icon_pause", (9, 8))]),
        button("AddOnButton", (1, top), (-26, -4), (16, 16), "ui_button",
               on_click=[call("AddOnWithPause")], children=[icon_on("icon_plus", (9, 9))]),
        # the on-screen controls, shown to a player who plays by touch
        group("Controls", [
            button("LeftButton", (0, 0), (8, 8), (22, 22), "ui_control",
                   on_press=[call("SetPlayerIsMoveLeft")], on_release=[call("SetPlayerNotMoveLeft")],
                   children=[icon_on("icon_arrow_right", mirror=True)]),
            button("RightButton", (0, 0), (36, 8), (22, 22), "ui_control",
                   on_press=[call("SetPlayerIsMoveRight")], on_release=[call("SetPlayerNotMoveRight")],
                   children=[icon_on("icon_arrow_right")]),
            button("FireButton", (1, 0), (-36, 8), (22, 22), "ui_control",
                   on_press=[call("SetPlayerShootButtonDown")], on_release=[call("SetPlayerShootButtonUp")],
                   children=[icon_on("icon_fire", (10, 11)),
                             # inside the button's top right corner, not above it
                             {"name": "GemMark", "components": [rect((1, 1), (-1, -1), (9, 7), pivot=(1, 1)),
                                                                {"type": "Image", "sprite": "icon_gem",
                                                                 "raycastTarget": False}]}]),
            button("JumpButton", (1, 0), (-8, 8), (22, 22), "ui_control",
                   on_press=[call("SetPlayerJumpButtonDown")], on_release=[call("SetPlayerJumpButtonUp")],
                   children=[icon_on("icon_jump")]),
        ], extra=[{"type": "CanvasGroup"}, {"type": "TouchControls"}]),
    ], extra=[{"type": "CanvasGroup"}, {"type": "Animator", "controller": "game_ui"}, {"type": "GameUICanvas"}],
        active=False)


def ready_banner():
    return canvas("Ready", 20, [
        image("Banner", (0.5, 0.5), (0, 8), (232, 44), "ui_panel", children=[
            text("Title", (0.5, 1), (0, -8), (222, 14), "GET READY!", "UpperCenter", scale=2),
            # the player's keys, as rebound on the options screen
            text("Hint", (0.5, 0), (0, 6), (222, 8), "Run, jump and reach the flag", "LowerCenter",
                 extra=[{"type": "KeyHint", "format": "{right} runs - {jump} jumps - {fire} throws"}]),
        ]),
    ], extra=[{"type": "CanvasGroup", "blocksRaycasts": False}, {"type": "Animator", "controller": "ready_banner"}])


def hurry_up():
    return canvas("HurryUp", 15, [], extra=[
        rect((0.5, 0.5), (0, 30), (160, 16)),
        {"type": "Text", "text": "HURRY UP!", "alignment": "MiddleCenter", "scale": 2, "color": "#ffcd75",
         "shadowColor": SHADOW, "raycastTarget": False},
        {"type": "Animator", "controller": "hurry_up"},
        {"type": "HurryUpText"},
    ], active=False)


def pause_panel():
    def panel_button(name, y, caption, target_op):
        return button(name, (0.5, 1), (0, y), (96, 18), "ui_button", on_click=[call(target_op, "Paused")],
                      children=[label_on(caption)])
    options = button("OptionsButton", (0.5, 1), (0, -96), (96, 18), "ui_button", on_click=[call("Open", "Options")],
                     children=[label_on("OPTIONS")])
    return canvas("Paused", 30, [
        image("Dim", (0.5, 0.5), (0, 0), (0, 0), "ui_black", extra=[]),
        image("Panel", (0.5, 0.5), (0, 0), (128, 142), "ui_panel", raycast=True, children=[
            text("Title", (0.5, 1), (0, -8), (120, 14), "PAUSED", "UpperCenter", scale=2),
            panel_button("ResumeButton", -30, "RESUME", "OnClickResumeButton"),
            panel_button("RestartButton", -52, "RESTART", "OnClickRestartButton"),
            panel_button("MenuButton", -74, "MENU", "OnClickMenuButton"),
            options,
            button("SoundButton", (0.5, 0), (0, 6), (18, 16), "icon_sound_on", on_click=[call("SetSound")]),
        ]),
    ], extra=[{"type": "CanvasGroup"}, {"type": "Animator", "controller": "pause_panel"}, {"type": "PausedPanel"}],
        active=False)


def revive_panel():
    def row_button(name, y, caption, op, active=True, icon=None):
        children = [label_on(caption)]
        if icon:
            children.append({"name": "Gem", "components": [rect((1, 0.5), (-5, 0), (9, 7), pivot=(1, 0.5)),
                                                            {"type": "Image", "sprite": icon, "raycastTarget": False}]})
        b = button(name, (0.5, 1), (0, y), (100, 18), "ui_button", on_click=[call(op)], children=children)
        if not active:
            b["active"] = False
        return b
    return canvas("Revive", 40, [
        image("Dim", (0.5, 0.5), (0, 0), (0, 0), "ui_black"),
        image("Panel", (0.5, 0.5), (0, 0), (140, 128), "ui_panel", raycast=True, children=[
            text("Title", (0.5, 1), (0, -8), (130, 14), "CONTINUE?", "UpperCenter", scale=2),
            text("Countdown", (0.5, 1), (0, -26), (130, 10), "5", "UpperCenter", color="#ffcd75"),
            row_button("GemButton", -40, "-10", "OnClickGemRevive", icon="icon_gem"),
            row_button("VideoButton", -62, "WATCH A VIDEO", "OnClickVideoRevive"),
            row_button("Video2Button", -62, "ADS(2)", "OnClickVideoRevive2", active=False),
            row_button("CloseButton", -96, "NO, THANKS", "OnClickNoRevive", active=False),
        ]),
    ], active=False)


def game_over_panel():
    def panel_button(name, y, caption, op):
        return button(name, (0.5, 1), (0, y), (96, 18), "ui_button", on_click=[call(op, "GameOver")],
                      children=[label_on(caption)])
    return canvas("GameOver", 40, [
        image("Dim", (0.5, 0.5), (0, 0), (0, 0), "ui_black"),
        image("Panel", (0.5, 0.5), (0, 0), (128, 110), "ui_panel", raycast=True, children=[
            text("Title", (0.5, 1), (0, -8), (120, 14), "GAME OVER", "UpperCenter", scale=2),
            panel_button("NextButton", -32, "NEXT LEVEL", "OnClickNextLevelButton"),
            panel_button("RestartButton", -54, "RESTART", "OnClickRestartButton"),
            panel_button("MenuButton", -76, "MENU", "OnClickMenuButton"),
        ]),
    ], extra=[{"type": "CanvasGroup"}, {"type": "Animator", "controller": "game_over_panel"}, {"type": "GameOverPanel"}],
        active=False)


def game_won_panel():
    gold = "#ffcd75"

    def star(n, x, y):
        # the empty place, and the star that lands on it (switched on by the panel's animation)
        return [image(f"Place{n}", (0.5, 0.5), (x, y), (26, 24), "ui_star_place"),
                image(f"Star{n}", (0.5, 0.5), (x, y), (26, 24), "ui_star", children=[
                    image("Sparkle", (0, 1), (5, -4), (9, 9), "ui_star_sparkle")])]

    # a row of figures: an icon and a title on the left, the value on the right
    def figure(name, y, title, icon, icon_size, value_name, value):
        return [image(f"{name}Icon", (0.5, 1), (-84, y), icon_size, icon),
                text(f"{name}Title", (0.5, 1), (-38, y), (80, 8), title, "UpperLeft"),
                text(value_name, (0.5, 1), (54, y), (60, 8), value, "UpperRight")]

    def panel_button(name, x, caption, op):
        return button(name, (0.5, 0.5), (x, 0), (60, 18), "ui_button", on_click=[call(op, "GameWon")],
                      children=[label_on(caption)])

    stars = {"name": "Stars", "components": [rect((0.5, 1), (0, -26), (120, 30))],
             "children": star(1, -36, -2) + star(2, 0, 2) + star(3, 36, -2)}
    for child in stars["children"]:
        if child["name"].startswith("Star"):
            child["active"] = False
            child["children"][0]["active"] = False
    # the coins as "taken/offered" around a slash that stays put
    coins = [image("CoinIcon", (0.5, 1), (-84, -62), (7, 8), "icon_coin_small"),
             text("CoinsTitle", (0.5, 1), (-38, -62), (80, 8), "COINS", "UpperLeft"),
             text("CoinsObtained", (0.5, 1), (40, -62), (40, 8), "0", "UpperRight"),
             text("CoinsSlash", (0.5, 1), (63, -62), (6, 8), "/", "UpperCenter"),
             text("CoinsAvailable", (0.5, 1), (77, -62), (20, 8), "0", "UpperLeft"),
             {"name": "CoinSlider", "components": [rect((0.5, 1), (0, -73), (176, 6)),
                                                   {"type": "Slider", "interactable": False,
                                                    "fillRect": "GameWon/Panel/CoinSlider/Fill"}],
              "children": [image("Back", (0.5, 0.5), (0, 0), (176, 6), "ui_bar_back"),
                           image("Fill", (0, 0.5), (0, 0), (0, 6), "ui_bar_fill")]}]
    figures = coins + figure("Score", -84, "SCORE", "icon_star_small", (8, 8), "Score", "0") + \
        figure("Gems", -97, "GEMS", "icon_gem", (9, 7), "Gems", "0000")
    note = text("NoteBoxHidden", (0.5, 1), (0, -114), (196, 8), "A hidden box waits in this level!",
                "UpperCenter", color="#73eff7")
    note["active"] = False
    buttons = {"name": "Buttons", "active": False,
               "components": [rect((0.5, 0), (0, 10), (200, 18), pivot=(0.5, 0)), {"type": "CanvasGroup"}],
               "children": [panel_button("MenuButton", -66, "MENU", "OnClickMenuButton"),
                            panel_button("RestartButton", 0, "RESTART", "OnClickRestartButton"),
                            panel_button("NextButton", 66, "NEXT", "OnClickNextLevelButton")]}
    return canvas("GameWon", 40, [
        image("Dim", (0.5, 0.5), (0, 0), (0, 0), "ui_black"),
        image("Panel", (0.5, 0.5), (0, 0), (212, 166), "ui_panel", raycast=True, children=[
            text("Title", (0.5, 1), (0, -9), (200, 14), "LEVEL CLEAR!", "UpperCenter", scale=2, color=gold),
            stars, *figures, note, buttons,
        ]),
    ], extra=[{"type": "CanvasGroup"}, {"type": "Animator", "controller": "game_won_panel"},
              {"type": "GameWonPanel", "gemsText": "GameWon/Panel/Gems", "noteBoxHidden": "GameWon/Panel/NoteBoxHidden",
               "ratePanel": "RatePopup"}],
        active=False)


def ending():
    """The ending (a template the won panel makes when it is first wanted, data/templates/level/
    GameEnding.json): the night kingdom's castle on its hill, the hero walking up the road to it,
    the great gem rising over the keep, fireworks, "THE END", the player's stars and gems,
    and the way back to the map. Its motion is data/anim/ui/ending.json (tools/make_ending.py
    writes both the pictures and the motion; the places here and there go together)."""
    gold = "#ffcd75"

    def bottom(name, x, y, size, sprite, children=None, active=True):
        d = image(name, (0.5, 0), (x, y), size, sprite, children=children)
        d["components"][0]["pivot"] = [0.5, 0]
        if not active:
            d["active"] = False
        return d

    def hero_frame(name, sprite, active):
        d = image(name, (0.5, 0), (0, 0), (16, 32), sprite)
        d["components"][0]["pivot"] = [0.5, 0]
        d["active"] = active
        return d

    stars = [image(f"Stars{i + 1}", (0, 1), (96 * i, 0), (96, 87), "bg_night_stars") for i in range(4)]
    for s in stars:
        s["components"][0]["pivot"] = [0, 1]
    far = [image(f"FarCastles{i + 1}", (0, 0), (192 * i, 30), (192, 116), "bg_night_castles") for i in range(2)]
    for f in far:
        f["components"][0]["pivot"] = [0, 0]
    pennant = {"name": "Pennant", "components": [rect((0.5, 0), (1, 116), (20, 14), pivot=(0, 0))],
               "children": [dict(image(f"Wave{i}", (0.5, 0.5), (0, 0), (20, 14), f"ending_pennant_{i}"),
                                 active=i == 0) for i in range(3)]}
    hero = {"name": "Hero", "components": [rect((0.5, 0), (-186, 6), (16, 32), pivot=(0.5, 0))],
            "children": [hero_frame("Walk0", "player_defaultskin_super_walk0", True),
                         hero_frame("Walk1", "player_defaultskin_super_walk1", False),
                         hero_frame("Walk2", "player_defaultskin_super_walk2", False),
                         hero_frame("Rest", "player_defaultskin_super_rest", False),
                         hero_frame("Jump", "player_defaultskin_super_jump", False)]}
    fireworks = []
    for i, (x, y, colour) in enumerate(FIREWORKS):
        fireworks.append(bottom(f"Rocket{i + 1}", x, 40, (3, 9), "ending_spark", active=False))
        burst = image(f"Burst{i + 1}", (0.5, 0), (x, y + 30), (61, 61), f"ending_burst_{colour}")
        burst["components"][0]["pivot"] = [0.5, 0.5]  # it grows from its middle
        burst["active"] = False
        fireworks.append(burst)
    figures = {"name": "Figures", "components": [rect((0, 0), (6, 6), (120, 20), pivot=(0, 0)),
                                                 {"type": "CanvasGroup"}],
               "children": [image("StarIcon", (0, 0), (0, 11), (8, 8), "icon_star_small"),
                            text("Stars", (0, 0), (12, 11), (60, 8), "0/300", "UpperLeft"),
                            image("GemIcon", (0, 0), (0, 1), (9, 7), "icon_gem"),
                            text("Gems", (0, 0), (12, 0), (60, 8), "0000", "UpperLeft")]}
    for child in figures["children"]:
        child["components"][0]["pivot"] = [0, 0]

    def end_button(name, x, caption, op):
        return button(name, (1, 0), (x, 6), (60, 18), "ui_button", on_click=[call(op, ".")],
                      children=[label_on(caption)])
    buttons = {"name": "Buttons", "active": False,
               "components": [rect((0.5, 0.5), stretch=0), {"type": "CanvasGroup"}],
               "children": [end_button("MenuButton", -68, "MENU", "OnClickMenuButton"),
                            end_button("RestartButton", -6, "AGAIN", "OnClickRestartButton")]}
    for b in buttons["children"]:
        b["components"][0]["pivot"] = [1, 0]
    return {"name": "Ending",
            "components": [rect((0.5, 0.5), stretch=0), {"type": "CanvasGroup"},
                           {"type": "Animator", "controller": "ending"},
                           {"type": "GameEnding", "starsText": "Figures/Stars", "gemsText": "Figures/Gems"}],
            "children": [image("Sky", (0.5, 0.5), (0, 0), (0, 0), "bg_night_sky", extra=[])] + stars + [
                image("Moon", (1, 1), (-64, -26), (30, 30), "bg_night_moon")] + far + [
                bottom("Glow", 0, 70, (48, 48), "ending_glow"), bottom("Gem", 0, 80, (28, 26), "ending_gem"),
                bottom("Castle", 0, 30, (128, 88), "ending_castle"), pennant,
                bottom("Hill", 0, 0, (384, 52), "ending_hill"), hero] + fireworks + [
                text("TheEnd", (0.5, 1), (0, -8), (240, 22), "THE END", "UpperCenter", scale=3, color=gold),
                text("AllLevels", (0.5, 1), (0, -34), (300, 8), "You have won every level!", "UpperCenter"),
                text("Thanks", (0.5, 1), (0, -45), (300, 8), "Thank you for playing Gemhop!", "UpperCenter",
                     color="#73eff7"),
                figures, buttons]}


# Where the fireworks burst (from the bottom middle of the screen) and in which colours;
# tools/make_ending.py times them in the same order.
FIREWORKS = [(-130, 118, "gold"), (104, 112, "sky"), (-84, 150, "rose"), (150, 92, "gold"), (-160, 84, "sky"),
             (80, 150, "rose")]


def boss_hp_panel():
    """The boss's health under the top bar: its head, "BOSS" and a bar that the boss sizes."""
    width = 120
    bar = {"name": "Fill", "tag": "BossHPBar",
           "components": [rect((0, 0.5), (2, 0), (width, 6), pivot=(0, 0.5)), picture("ui_boss_bar_fill", False)]}
    frame = image("Frame", (0.5, 1), (0, -24), (width + 50, 16), "ui_panel", children=[
        image("Head", (0, 0.5), (4, 0), (11, 11), "icon_boss"),
        text("Title", (0, 0.5), (19, 0), (24, 8), "BOSS", color="#ff8a8a"),
        {"name": "Bar", "components": [rect((0, 0.5), (44, 0), (width + 4, 10), pivot=(0, 0.5)),
                                       picture("ui_bar_back", False)], "children": [bar]},
    ])
    d = canvas("BossHP", 12, [frame], extra=[{"type": "CanvasGroup", "blocksRaycasts": False},
                                            {"type": "Animator", "controller": "boss_hp_panel"},
                                            {"type": "BossHPPanel"}])
    d["tag"] = "BossHPPanel"
    return d


def fade_panel():
    return canvas("Fade", 100, [image("Black", (0.5, 0.5), (0, 0), (0, 0), "ui_black")],
                  extra=[{"type": "CanvasGroup", "blocksRaycasts": False}, {"type": "Animator", "controller": "fade_panel"},
                         {"type": "FadePanel"}])


def fix_sky(d):
    """The ending's sky fills the screen."""
    d["children"][0]["components"][0] = rect((0.5, 0.5), stretch=0)
    return d


def fix_fill(d):
    # Dim and Black fill their canvas.
    for child in d.get("children", []):
        if child["name"] in ("Dim", "Black"):
            child["components"][0] = rect((0.5, 0.5), stretch=0)
            child["components"][1]["color"] = [1, 1, 1, 0.55] if child["name"] == "Dim" else [1, 1, 1, 1]
    return d


def rig():
    camera = {
        "name": "Camera", "position": [12, 6.75, -10],
        "components": [{"type": "Camera", "size": 6.75}],
        "children": [{"template": "CameraActivator"}, {"template": "CameraLeftShredder"},
                     {"template": "CameraSweepingShredder"}],
    }
    level = {
        "name": "LevelManager",
        "components": [
            {"type": "AudioSource", "clip": "buttonClicked", "playOnAwake": False, "volume": 0.5},
            {"type": "LevelManager",
             "readyStayDuration": 1.5, "readyFadeDuration": 0.5,
             "gameUICanvas": "GameUI",
             "GameSecLeftText": "GameUI/Clock", "scoreText": "GameUI/Score",
             "coinsAvailableText": "GameUI/Coins/CoinsAvailable", "coinsObtainedText": "GameUI/Coins/CoinsObtained",
             "coinCounter": "GameUI/Coins",
             "currentGem": "GameUI/Gems", "levelNoText": "GameUI/Caption", "addOnButton": "GameUI/AddOnButton",
             "iconTimeLeft": "GameUI/ClockIcon", "iconCoin": "GameUI/Coins/CoinIcon",
             "HurryUpObject": "HurryUp", "HurryUpAnimator": "HurryUp",
             "scoreEarnedCanvas": "ScorePopup", "gemEarnedCanvas": "GemSpentPopup",
             "readyCanvas": "Ready", "pausedPanel": "Paused", "fadePanel": "Fade",
             "soundButton": "Paused/Panel/SoundButton",
             "mutedSprite": "icon_sound_off", "unMutedSprite": "icon_sound_on",
             "gemInShootObject": "GameUI/Controls/FireButton/GemMark",
             "gameOverPanel": "GameOver", "RevivePanel": "Revive", "closeRevive": "Revive/Panel/CloseButton",
             "videoReviveButton": "Revive/Panel/VideoButton", "gemReviveText": "Revive/Panel/GemButton/Label",
             "timeText": "Revive/Panel/Countdown", "adsCoutToRevive": "Revive/Panel/Video2Button/Label",
             "gameWonPanel": "GameWon", "otherDialogManagerObject": "OtherDialogsManager", "wonCoinsObtainedText": "GameWon/Panel/CoinsObtained",
             "wonCoinsAvailableText": "GameWon/Panel/CoinsAvailable", "coinSlider": "GameWon/Panel/CoinSlider",
             "wonScoreText": "GameWon/Panel/Score", "wonGemsText": "GameWon/Panel/Gems",
             "bossHPPanel": "BossHP"},
        ],
    }
    # Below the level; the level loader sizes it from the map.
    bottom_shredder = {"template": "BottomShredder", "name": "BottomShredder", "position": [0, -3]}
    return {"name": "LevelRig",
            "children": [camera, level, bottom_shredder, hud(), boss_hp_panel(), ready_banner(), hurry_up(), fix_fill(pause_panel()),
                         fix_fill(revive_panel()), fix_fill(game_over_panel()), fix_fill(game_won_panel()),
                         {"template": "OtherDialogsManager"}] + dialogs().level_popups() +
                        [{"template": "Options"}, fix_fill(fade_panel())]}


def dialogs():
    """The dialog layer and the popups (tools/menus/dialogs.py, shared with the level map)."""
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "menus"))
    import dialogs as d
    return d


def popup(name, value, component, color):
    return {
        "name": name,
        "components": [{"type": "Canvas", "renderMode": "World"}, rect((0.5, 0.5), (0, 0), (48, 12)),
                       {"type": "CanvasGroup", "blocksRaycasts": False},
                       {"type": "Animator", "controller": "score_popup"}, {"type": component}],
        "children": [{"name": "Label", "components": [rect((0.5, 0.5), stretch=0),
                                                      {"type": "Text", "text": value, "alignment": "MiddleCenter",
                                                       "color": color, "shadowColor": SHADOW,
                                                       "raycastTarget": False}]}],
    }


def write(name, data):
    os.makedirs(ROOT, exist_ok=True)
    with open(os.path.join(ROOT, name + ".json"), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("LevelRig", rig())
    write("GameEnding", fix_sky(ending()))
    write("ScorePopup", popup("ScorePopup", "100", "ScoreEarnedText", WHITE))
    write("GemSpentPopup", popup("GemSpentPopup", "-1", "GemSpentPopup", "#73eff7"))
    write("OtherDialogsManager", dialogs().dialog_layer(True))
    write("OtherDialogsMap", dialogs().dialog_layer(False))
