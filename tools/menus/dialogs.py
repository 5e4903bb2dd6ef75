"""The dialog layer (skins, add-ons, gems, gems received, the gem counter), the popups of a
level (free power-ups, waiting for the network, rating) and the level map's daily gift:
their objects and their fade animations.

The dialog layer is one template with two forms: with the add-on panel for the levels
("OtherDialogsManager") and without it for the level map ("OtherDialogsMap").
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from make_level_rig import call, canvas, rect, text  # noqa: E402

from scenes import btn, caption, img  # noqa: E402

GOLD = "#ffcd75"
PALE = "#fff4c8"
CYAN = "#73eff7"

SKINS = [  # number, name on the card, sprite prefix, price in gems
    (0, "CLASSIC", "defaultskin", 0), (1, "PYJAMAS", "sleeper", 40), (2, "PIRATE", "pirate", 60),
    (3, "BEAR", "bear", 80), (4, "DANDY", "gentleman", 120), (5, "NINJA", "ninja", 160)]

ADD_ONS = [  # number, name, icon, price, offered for a video
    (2, "GROW", "food", 10, True), (3, "STAR", "star", 15, True), (4, "FREEZE", "addon_clock", 10, False),
    (5, "REVEAL", "addon_boxes", 5, True)]

FADE_IN, FADE_OUT = 0.25, 0.2


# Pieces -----------------------------------------------------------------------------

def dim(alpha=0.6):
    # darkens what is behind and keeps it from being touched
    return {"name": "Dim", "components": [rect((0.5, 0.5), stretch=0),
                                          {"type": "Image", "sprite": "ui_black", "raycastTarget": True,
                                           "color": [1, 1, 1, alpha]}]}


def ribbon(title, width):
    return img("Ribbon", (0.5, 1), (0, 6), (width, 15), "map_ribbon", sliced=True, pivot=(0.5, 1), children=[
        text("Label", (0.5, 0.5), (0, 1), (width - 8, 9), title, "MiddleCenter", color=PALE)])


def box(size, title, children, pos=(0, -4), ribbon_width=None):
    return img("Box", (0.5, 0.5), pos, size, "ui_panel", sliced=True, pivot=(0.5, 0.5), raycast=True,
               children=[ribbon(title, ribbon_width or min(size[0] - 30, 14 + 6 * len(title)))] + children)


def close_button(on_click):
    return btn("CloseButton", (1, 1), (5, 5), (15, 15), "dlg_close", on_click, pivot=(1, 1))


def wide_button(name, pos, size, face, label, on_click, icon=None, anchor=(0.5, 0.5)):
    children = [caption(label)]
    if icon:
        children[0]["components"][0] = rect((0.5, 0.5), (6, 0), (size[0] - 16, 9), pivot=(0.5, 0.5))
        children.append(img("Icon", (0, 0.5), (5, 0), icon[1], icon[0], pivot=(0, 0.5)))
    return btn(name, anchor, pos, size, face, on_click, sliced=True, pivot=(0.5, 0.5), children=children)


def panel(name, children, first=None, active=False):
    comps = [rect((0.5, 0.5), stretch=0), {"type": "CanvasGroup", "alpha": 0}]
    nav = {"type": "FocusNavigator", "focusSprite": "ui_focus"}
    if first:
        nav["firstSelected"] = first
    d = {"name": name, "components": comps + [nav], "children": children}
    if not active:
        d["active"] = False
    return d


def gem_count(name, pos, value, anchor=(0.5, 0.5), scale=1):
    """A figure with the big gem after it: the figure ends at `pos`, the gem starts there."""
    figure = {"name": name, "components": [rect(anchor, (pos[0] - 2, pos[1]), (60, 9 * scale), pivot=(1, 0.5)),
                                           {"type": "Text", "text": value, "alignment": "MiddleRight",
                                            "scale": scale, "color": PALE, "shadowColor": "#1a1c2c",
                                            "raycastTarget": False}]}
    return [figure, img(name + "Gem", anchor, (pos[0] + 2, pos[1]), (15, 13), "dlg_gem_big", pivot=(0, 0.5))]


# The dialog layer ------------------------------------------------------------------

def skin_card(i, number, name, prefix, price):
    x = -130 + 52 * i
    base = f"SkinsPanel/Box/Skin{number}"
    option = {"type": "SkinOption", "skinNo": number, "skinPrice": price, "unlocked": "dlg_card",
              "selected": "dlg_card_worn", "priceText": base + "/Price", "gemImage": base + "/Gem",
              "lockedImage": base + "/Lock", "radiation": base + "/Glow"}
    children = [
        img("Glow", (0.5, 1), (0, -6), (40, 40), "dlg_glow", pivot=(0.5, 1)),
        img("Portrait", (0.5, 1), (0, -10), (32, 32), f"player_{prefix}_normal_rest", pivot=(0.5, 1)),
        img("Lock", (1, 1), (-4, -6), (8, 9), "dlg_lock", pivot=(1, 1)),
        text("Name", (0.5, 0), (0, 20), (46, 9), name, "MiddleCenter", color=PALE),
        img("Gem", (0.5, 0), (-4, 6), (9, 7), "icon_gem", pivot=(1, 0)),
        text("Price", (0.5, 0), (10, 5), (24, 9), str(price), "MiddleLeft", color=GOLD),
    ]
    for c in children:  # only the card takes touches
        for comp in c["components"]:
            if comp["type"] in ("Image", "Text"):
                comp["raycastTarget"] = False
    card = btn(f"Skin{number}", (0.5, 0.5), (x, 6), (48, 76), "dlg_card_locked", [{"operation": "ButtonPressed"}],
               sliced=True, pivot=(0.5, 0.5), children=children,
               extra=[{"type": "AudioSource", "clip": "buttonClicked", "playOnAwake": False, "volume": 0.5}, option])
    return card


def more_gems_button(x):
    return wide_button("MoreGemsButton", (x, 13), (84, 16), "menu_button_green", "MORE GEMS",
                       [call("GemsButtonClicked", ".")], icon=("icon_gem", (9, 7)), anchor=(0.5, 0))


def skins_panel():
    cards = [skin_card(i, n, name, prefix, price) for i, (n, name, prefix, price) in enumerate(SKINS)]
    return panel("SkinsPanel", [dim(), box((324, 132), "CHOOSE YOUR HERO", cards + [
        text("Hint", (0.5, 0), (-50, 9), (200, 9), "Tap a skin to wear it", "MiddleCenter", color=PALE),
        more_gems_button(108),
        close_button([call("SkinsPanelFadeOut", ".")]),
    ])], first="SkinsPanel/Box/Skin0")


def add_on_card(i, number, name, icon, price, video):
    x = -108 + 72 * i
    base = f"AddOnPanel/Box/AddOn{number}"
    option = {"type": "AddOnOption", "buttonNo": number, "buttonPrice": price, "normalSprite": "dlg_card",
              "enabledSprite": "dlg_card_done", "priceText": base + "/Price", "gemImage": base + "/Gem"}
    children = [
        img("Icon", (0.5, 1), (0, -8), (32, 32), icon, pivot=(0.5, 1)),
        text("Name", (0.5, 0), (0, 18), (60, 9), name, "MiddleCenter", color=PALE),
        img("Gem", (0.5, 0), (-4, 6), (9, 7), "icon_gem", pivot=(1, 0)),
        text("Price", (0.5, 0), (10, 5), (24, 9), str(price), "MiddleLeft", color=GOLD),
    ]
    card = btn(f"AddOn{number}", (0.5, 0.5), (x, 14), (62, 70), "dlg_card", [{"operation": "ButtonPressed"}],
               sliced=True, pivot=(0.5, 0.5), children=children,
               extra=[{"type": "AudioSource", "clip": "buttonClicked", "playOnAwake": False, "volume": 0.5}, option])
    out = [card]
    if video:
        out.append(wide_button(f"Video{number}", (x, -34), (62, 16), "menu_button_green", "FREE",
                               [call("AddOnVideoClicked", f"AddOnPanel/Box/AddOn{number}")],
                               icon=("dlg_video", (11, 7))))
    return out


def add_on_panel():
    cards = []
    for i, a in enumerate(ADD_ONS):
        cards += add_on_card(i, *a)
    return panel("AddOnPanel", [dim(), box((300, 140), "POWER-UPS", cards + [
        text("Hint", (0.5, 0), (-50, 9), (190, 9), "Powers work when you play on", "MiddleCenter", color=PALE),
        more_gems_button(96),
        close_button([call("AddOnPanelFadeOut", ".")]),
    ])], first="AddOnPanel/Box/AddOn2")


def gems_panel():
    return panel("GemsPanel", [dim(0.4), box((208, 116), "MORE GEMS", [
        img("Heap", (0.5, 1), (0, -16), (46, 34), "gems_heap_5", pivot=(0.5, 1)),
        text("Offer", (0.5, 0.5), (0, -12), (196, 9), "Watch a video and get 8 gems!", "MiddleCenter", color=PALE),
        wide_button("VideoButton", (0, -36), (104, 20), "menu_button_green", "WATCH +8",
                    [call("ViewAdPressed", ".")], icon=("dlg_video", (11, 7))),
        close_button([call("GemsPanelFadeOut", ".")]),
    ])], first="GemsPanel/Box/VideoButton")


def gems_unlocked_box(title, close_calls, first_button_label, extra=None, heap_pos=(0, -16)):
    """The box that announces gems received: a heap, the number, and one button."""
    glow_pos = (heap_pos[0], heap_pos[1] + 3)
    return box((200, 116), title, [
        img("Shine", (0.5, 1), glow_pos, (40, 40), "dlg_glow", pivot=(0.5, 1)),
        img("Heap", (0.5, 1), heap_pos, (46, 34), "gems_heap_1", pivot=(0.5, 1)),
        *gem_count("Count", (0, -6), "8", scale=2),
        wide_button("OkButton", (0, -38), (84, 20), "menu_button_green", first_button_label, close_calls),
    ] + (extra or []))


def heaps():
    return {f"gems{n}": f"gems_heap_{n}" for n in range(1, 7)}


def gems_unlocked():
    p = panel("GemsUnlocked", [dim(0.4), gems_unlocked_box("YOU GOT GEMS!", [call("YouGotGemsFadeOut", ".")], "GREAT!")],
              first="GemsUnlocked/Box/OkButton")
    p["components"].append({"type": "GemsUnlockedPanel", "gemsText": "GemsUnlocked/Box/Count",
                            "gemsImage": "GemsUnlocked/Box/Heap", **heaps()})
    return p


def gem_counter():
    return {"name": "GemsCounter",
            "components": [rect((1, 1), (-6, -5), (58, 18), pivot=(1, 1)),
                           {"type": "Image", "sprite": "map_pill", "imageType": "Sliced", "raycastTarget": True},
                           {"type": "Button", "onClick": [call("GemsButtonClicked", ".")]},
                           {"type": "CanvasGroup", "alpha": 0},
                           {"type": "Animator", "controller": "dialog_gem_counter", "unscaledTime": True},
                           {"type": "GemsIndicator"}],
            "children": [
                text("Count", (0, 0.5), (6, 0), (30, 9), "0000", "MiddleLeft", color=PALE,
                     extra=[{"type": "Animator", "controller": "text_shrink", "unscaledTime": True}]),
                img("Gem", (1, 0.5), (-16, 0), (9, 7), "icon_gem", pivot=(1, 0.5)),
                img("Plus", (1, 0.5), (-4, 0), (9, 9), "icon_plus", pivot=(1, 0.5)),
            ]}


def dialog_layer(in_level):
    panels = [skins_panel()] + ([add_on_panel()] if in_level else []) + [gems_panel(), gems_unlocked(), gem_counter()]
    animators = [{"type": "Animator", "controller": c, "unscaledTime": True}
                 for c in ["dialog_skins"] + (["dialog_add_ons"] if in_level else []) + ["dialog_gems",
                                                                                       "dialog_gems_unlocked"]]
    layer = {"type": "OtherDialogsManager", "gemsIndicator": "GemsCounter", "gemsIndicatorObject": "GemsCounter",
             "gemsUnlockedPanel": "GemsUnlocked"}
    if in_level:
        layer["addOnPanel"] = "AddOnPanel"
    where = "every level" if in_level else "the level map"
    return {"name": "OtherDialogsManager", "tag": "OtherDialogsManager",
            "comment": f"The dialog layer of {where}. Written by tools/make_level_rig.py (tools/menus/dialogs.py).",
            "components": [{"type": "Canvas", "sortingOrder": 50},
                           {"type": "AudioSource", "clip": "buttonClicked", "playOnAwake": False, "volume": 0.5},
                           layer] + animators,
            "children": panels}


# The popups of a level ---------------------------------------------------------------

def popup_canvas(name, order, children, component, nav_first=None):
    extra = [{"type": "CanvasGroup"}, component]
    if nav_first:
        extra.append({"type": "FocusNavigator", "focusSprite": "ui_focus", "firstSelected": nav_first})
    extra.append({"type": "Animator", "controller": "popup_appear", "unscaledTime": True})
    return canvas(name, order, children, extra=extra, active=False)


def power_free_popup():
    lines = ["Tap + in a level and watch a video:", "grow, shine like a star or find the", "hidden boxes, for free!"]
    icons = [img(f"Icon{i}", (0.5, 1), (-40 + 40 * i, -20), (24, 24), s, pivot=(0.5, 1))
             for i, s in enumerate(("food", "star", "addon_boxes"))]
    body = [text(f"Line{i}", (0.5, 1), (0, -50 - 10 * i), (208, 9), line, "UpperCenter", color=PALE)
            for i, line in enumerate(lines)]
    return popup_canvas("PowerFree", 60, [dim(), box((224, 128), "FREE POWER-UPS!", icons + body + [
        wide_button("OkButton", (-52, 16), (84, 18), "menu_button_green", "OK",
                    [call("OnclickClose", "PowerFree")], anchor=(0.5, 0)),
        wide_button("DontShowButton", (52, 16), (92, 18), "menu_button_red", "DON'T SHOW",
                    [call("OnclickDontShowAgain", "PowerFree")], anchor=(0.5, 0)),
    ], pos=(0, 0))], {"type": "PowerFreePopup", "dontShowButton": "PowerFree/Box/DontShowButton"},
        nav_first="PowerFree/Box/OkButton")


def internet_popup():
    return popup_canvas("InternetConnect", 65, [dim(), box((210, 96), "NO CONNECTION", [
        img("Sign", (0.5, 1), (0, -18), (23, 18), "net_wifi", pivot=(0.5, 1),
            extra=[{"type": "Animator", "controller": "network_sign", "unscaledTime": True}]),
        text("Status", (0.5, 1), (0, -42), (200, 9), "INTERNET CONNECTED WAITING!!", "UpperCenter", color=PALE),
        text("Time", (0.5, 1), (0, -56), (80, 18), "3", "UpperCenter", scale=2, color=GOLD),
    ], pos=(0, 0))], {"type": "InternetConnectPopup", "connectStatusText": "InternetConnect/Box/Status",
                      "timeText": "InternetConnect/Box/Time"})


def rate_popup():
    stars = []
    for i in range(5):
        stars.append(btn(f"Star{i}", (0.5, 0.5), (-52 + 26 * i, 0), (22, 22), "rate_star_empty",
                         [call("OnClickStarButton", "RatePopup", i)], pivot=(0.5, 0.5),
                         children=[img("Lit", (0.5, 0.5), (0, 0), (21, 21), "rate_star_lit", pivot=(0.5, 0.5))]))
    buttons = [("LaterButton", -68, "menu_button_red", "LATER", "OnCLickLaterButton"),
               ("NeverButton", 0, "menu_button_red", "NEVER", "OnClickNeverButton"),
               ("RateButton", 68, "menu_button_green", "RATE", "OnClickRateButton")]
    row = [wide_button(n, (x, 14), (60, 18), face, label, [call(op, "RatePopup")], anchor=(0.5, 0))
           for n, x, face, label, op in buttons]
    return popup_canvas("RatePopup", 70, [dim(), box((224, 124), "ENJOYING GEMHOP?", [
        text("Question", (0.5, 1), (0, -20), (210, 9), "How many stars would you give us?", "UpperCenter",
             color=PALE),
        {"name": "Stars", "components": [rect((0.5, 0.5), (0, 6), (140, 24), pivot=(0.5, 0.5))], "children": stars},
    ] + row, pos=(0, 0))], {"type": "RateGamePopup",
                            "starImage": [f"RatePopup/Box/Stars/Star{i}/Lit" for i in range(5)],
                            "rateButton": "RatePopup/Box/RateButton"},
        nav_first="RatePopup/Box/Stars/Star4")


def level_popups():
    return [power_free_popup(), internet_popup(), rate_popup()]


# The level map's daily gift ------------------------------------------------------------

def daily_reward():
    panel_path = "DailyReward/Popup/Panel"
    sparkles = [img(f"Glint{i}", (0.5, 1), pos, (7, 7), "menu_sparkle", pivot=(0.5, 0.5),
                    extra=[{"type": "Animator", "controller": c, "unscaledTime": True}])
                for i, (pos, c) in enumerate((((-62, -22), "glint_a"), ((-30, -30), "glint_b"), ((58, -24), "glint_c")))]
    content = gems_unlocked_box("DAILY GIFT", [call("CloseButtonPressed", panel_path),
                                               call("CloseDailyGift", "DailyReward")], "COLLECT",
                                extra=[img("Chest", (0.5, 1), (-46, -14), (48, 38), "daily_chest", pivot=(0.5, 1))]
                                + sparkles + [text("Note", (0.5, 0), (0, 32), (190, 9), "A new gift every day!",
                                                   "MiddleCenter", color=CYAN)],
                                heap_pos=(40, -18))
    inner = {"name": "Panel",
             "components": [rect((0.5, 0.5), stretch=0), {"type": "CanvasGroup", "alpha": 0},
                            {"type": "AudioSource", "clip": "buttonClicked", "playOnAwake": False, "volume": 0.5},
                            {"type": "Animator", "controller": "daily_reward", "unscaledTime": True},
                            {"type": "GemsUnlockedPanel", "gemsText": panel_path + "/Box/Count",
                             "gemsImage": panel_path + "/Box/Heap", **heaps()},
                            {"type": "FocusNavigator", "focusSprite": "ui_focus",
                             "firstSelected": panel_path + "/Box/OkButton"}],
             "children": [dim(), content]}
    popup = {"name": "Popup", "active": False, "components": [rect((0.5, 0.5), stretch=0)], "children": [inner]}
    return canvas("DailyReward", 60, [popup],
                  extra=[{"type": "DailyRewardController", "gemsUnlockedPanel": panel_path}])


# Animations --------------------------------------------------------------------------

def fade_pair(panel_name, fade_in, fade_out, done_in, done_out):
    target = panel_name
    return {
        fade_in: {"length": FADE_IN, "tracks": [
            {"type": "active", "target": target, "keys": [[0, True]]},
            {"type": "alpha", "target": target, "component": "CanvasGroup", "keys": [[0, 0], [FADE_IN, 1]]},
            {"type": "scale", "target": target + "/Box", "keys": [[0, 0.8], [FADE_IN * 0.7, 1.05], [FADE_IN, 1]]}],
                  "events": [{"time": "end", "operation": done_in}] if done_in else []},
        fade_out: {"length": FADE_OUT, "tracks": [
            {"type": "alpha", "target": target, "component": "CanvasGroup", "keys": [[0, 1], [FADE_OUT, 0]]},
            {"type": "scale", "target": target + "/Box", "keys": [[0, 1], [FADE_OUT, 0.9]]},
            {"type": "active", "target": target, "keys": [[0, True], [FADE_OUT, False]]}],
                   "events": [{"time": "end", "operation": done_out}]},
    }


def panel_controller(comment, panel_name, stem, done_in, done_out):
    states = {"Hidden": {}}
    states.update(fade_pair(panel_name, f"OtherDialogs_{stem}FadeIn", f"OtherDialogs_{stem}FadeOut", done_in, done_out))
    return {"comment": comment + " Written by tools/make_menus.py.", "unscaledTime": True, "entry": "Hidden",
            "states": states}


def controllers():
    return {
        "dialog_skins": panel_controller("The skins panel fading in and out.", "SkinsPanel", "SkinsPanel",
                                         "SkinsPanelFadeInCompleted", "SkinsPanelFadeOutCompleted"),
        "dialog_add_ons": panel_controller("The add-on panel fading in and out.", "AddOnPanel", "AddOnPanel",
                                           "AddOnPanelFadeinCompleted", "AddOnPanelFadeOutCompleted"),
        "dialog_gems": panel_controller("The gems panel fading in and out.", "GemsPanel", "GemsPanel",
                                        "GemsPanelFadeInCompleted", "GemsPanelFadeOutCompleted"),
        # closable from its first frame: no event at the end of its fade-in
        "dialog_gems_unlocked": panel_controller("The gems-received dialog fading in and out.", "GemsUnlocked",
                                                 "GemsUnlocked", None, "YouGotGemsFadeOutCompleted"),
        "dialog_gem_counter": {
            "comment": "The gem counter fading in and out beside a panel. Written by tools/make_menus.py.",
            "unscaledTime": True, "entry": "Hidden",
            "states": {"Hidden": {"tracks": [{"type": "alpha", "component": "CanvasGroup", "keys": [[0, 0]]}]},
                       "OtherDialogs_GemsIndicatorFadeIn": {"length": FADE_IN, "tracks": [
                           {"type": "alpha", "component": "CanvasGroup", "keys": [[0, 0], [FADE_IN, 1]]}]},
                       "OtherDialogs_GemsIndicatorFadeOut": {"length": FADE_OUT, "tracks": [
                           {"type": "alpha", "component": "CanvasGroup", "keys": [[0, 1], [FADE_OUT, 0]]}],
                           "events": [{"time": "end", "operation": "FadeOutComplete"}]}}},
        "network_sign": {
            "comment": "The network sign breathing while the countdown waits. Written by tools/make_menus.py.",
            "unscaledTime": True,
            "states": {"Waiting": {"length": 1.2, "loop": True, "tracks": [
                {"type": "alpha", "keys": [[0, 1], [0.6, 0.35], [1.2, 1]]}]}}},
        "popup_appear": {
            "comment": "A popup appearing: it fades in and its box pops. Written by tools/make_menus.py.",
            "unscaledTime": True, "entry": "Appear",
            "states": {"Appear": {"length": FADE_IN, "tracks": [
                {"type": "alpha", "component": "CanvasGroup", "keys": [[0, 0], [FADE_IN, 1]]},
                {"type": "scale", "target": "Box", "keys": [[0, 0.8], [FADE_IN * 0.7, 1.05], [FADE_IN, 1]]}]}}},
        "daily_reward": {
            "comment": "The daily gift: it pops in, and fades out when collected (DeactivateObject at the end). "
                       "Written by tools/make_menus.py.",
            "unscaledTime": True, "entry": "DailyReward_Appear",
            "states": {"DailyReward_Appear": {"length": 0.4, "tracks": [
                {"type": "alpha", "component": "CanvasGroup", "keys": [[0, 0], [0.3, 1]]},
                {"type": "scale", "target": "Box", "keys": [[0, 0.6], [0.28, 1.08], [0.4, 1]]},
                {"type": "scale", "target": "Box/Chest", "keys": [[0, 0.6], [0.3, 0.6], [0.36, 1.15], [0.4, 1]]}]},
                       "DailyReward_Close": {"length": FADE_OUT, "tracks": [
                           {"type": "alpha", "component": "CanvasGroup", "keys": [[0, 1], [FADE_OUT, 0]]}],
                           "events": [{"time": "end", "operation": "DeactivateObject"}]}}},
    }
