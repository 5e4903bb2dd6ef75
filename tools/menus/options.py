"""The options screen, opened from the main menu and the pause panel: one template
("Options", data/templates/ui/Options.json) with two pages, the settings (loudness, window,
vsync) and the controls (two keys and two pad buttons for each action, the stick's
deadzone, a reset). The OptionsScreen and ControlsPage components fill in the values.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from make_level_rig import call, rect, text  # noqa: E402

from dialogs import GOLD, PALE, box, close_button, dim, wide_button  # noqa: E402
from scenes import btn, caption  # noqa: E402

ROOT = "Options"
SCREEN = "Screen"  # paths in a template are its own: from the template's root
MAIN = SCREEN + "/Settings/Box"
CONTROLS = SCREEN + "/Controls/Box"

WITH_CONTROLS = True

ACTIONS = [("Left", "LEFT"), ("Right", "RIGHT"), ("Jump", "JUMP"), ("Fire", "FIRE"), ("Back", "BACK")]
SLOTS = [("Key0", "key 0"), ("Key1", "key 1"), ("Pad0", "pad 0"), ("Pad1", "pad 1")]


def op(name, argument=None):
    return call(name, ".", argument)


def small_button(name, pos, label, on_click):
    return btn(name, (0, 1), pos, (16, 14), "ui_button", on_click, sliced=True, pivot=(0, 1),
               children=[caption(label)])


def value_text(name, pos, width, value="", align="MiddleCenter"):
    return text(name, (0, 1), pos, (width, 14), value, align, color=PALE)


def row_label(y, label):
    return text(label.title().replace(" ", "") + "Label", (0, 1), (12, y), (84, 14), label, "MiddleLeft")


def stepper(name, y, down, up, value_width=92, slider=False):
    """A "-" button, the value (a bar, or a text), a "+" button."""
    x = 96
    items = [small_button(name + "Down", (x, y), "-", [op(down)])]
    if slider:
        items.append({"name": name + "Slider",
                      "components": [rect((0, 1), (x + 20, y - 3), (value_width, 8), pivot=(0, 1)),
                                     {"type": "Image", "sprite": "ui_bar_back", "imageType": "Sliced",
                                      "raycastTarget": True},
                                     {"type": "Slider", "fillRect": f"{MAIN}/{name}Slider/Fill",
                                      "onValueChanged": [op("Set" + name)]}],
                      "children": [{"name": "Fill", "components": [
                          rect((0, 0.5), (0, 0), (0, 8), pivot=(0, 0.5)),
                          {"type": "Image", "sprite": "ui_bar_fill", "imageType": "Sliced",
                           "raycastTarget": False}]}]})
        items.append(value_text(name + "Value", (x + 44 + value_width, y), 30, "100%", "MiddleLeft"))
    else:
        items.append(value_text(name + "Value", (x + 20, y), value_width))
    items.append(small_button(name + "Up", (x + 24 + value_width, y), "+", [op(up)]))
    return items


def toggle(name, y, operation):
    return btn(name + "Button", (0, 1), (96, y), (132, 14), "ui_button", [op(operation)], sliced=True, pivot=(0, 1),
               children=[caption("")])


def settings_page():
    rows = []
    for i, (name, label, kind, down, up) in enumerate((
            ("Music", "MUSIC", "slider", "MusicDown", "MusicUp"),
            ("Effects", "EFFECTS", "slider", "EffectsDown", "EffectsUp"),
            ("Screen", "SCREEN", "toggle", "ToggleFullscreen", None),
            ("Scale", "WINDOW SIZE", "stepper", "ScaleDown", "ScaleUp"),
            ("Vsync", "VSYNC", "toggle", "ToggleVsync", None)) +
            ((("Controls", "CONTROLS", "toggle", "ShowControls", None),) if WITH_CONTROLS else ())):
        y = -24 - 20 * i
        rows.append(row_label(y, label))
        if kind == "toggle":
            rows.append(toggle(name, y, down))
        else:
            rows += stepper(name, y, down, up, slider=kind == "slider")
    rows.append(wide_button("DoneButton", (0, 12), (72, 18), "menu_button_green", "DONE", [op("Close")],
                            anchor=(0.5, 0)))
    rows.append(close_button([op("Close")]))
    return {"name": "Settings", "components": [rect((0.5, 0.5), stretch=0)],
            "children": [box((264, 176), "OPTIONS", rows, pos=(0, -6))]}


def controls_page():
    items = [text("KeyboardTitle", (0, 1), (66, -14), (116, 9), "KEYBOARD", "MiddleCenter", color=GOLD),
             text("PadTitle", (0, 1), (190, -14), (116, 9), "GAMEPAD", "MiddleCenter", color=GOLD)]
    for row, (action, label) in enumerate(ACTIONS):
        y = -26 - 16 * row
        items.append(text(action + "Label", (0, 1), (10, y), (52, 13), label, "MiddleLeft"))
        for col, (slot, argument) in enumerate(SLOTS):
            x = 66 + 60 * col + (8 if col >= 2 else 0)
            items.append(btn(action + slot, (0, 1), (x, y), (56, 13), "ui_button",
                             [op("Rebind", action.lower() + " " + argument)], sliced=True, pivot=(0, 1),
                             children=[caption("")]))
    y = -26 - 16 * len(ACTIONS) - 4
    items.append(text("DeadzoneLabel", (0, 1), (10, y), (110, 14), "STICK DEADZONE", "MiddleLeft"))
    items.append(btn("DeadzoneDown", (0, 1), (190, y), (16, 14), "ui_button", [op("DeadzoneDown")], sliced=True,
                     pivot=(0, 1), children=[caption("-")]))
    items.append(text("DeadzoneValue", (0, 1), (210, y), (52, 14), "35%", "MiddleCenter", color=PALE))
    items.append(btn("DeadzoneUp", (0, 1), (266, y), (16, 14), "ui_button", [op("DeadzoneUp")], sliced=True,
                     pivot=(0, 1), children=[caption("+")]))
    items.append(text("Message", (0, 1), (8, y - 17), (296, 10), "", "MiddleCenter", color=GOLD))
    for name, x, face, label, operation in (("ResetButton", -44, "menu_button_red", "RESET", "ResetControls"),
                                            ("BackButton", 44, "menu_button_green", "BACK", "ShowSettings")):
        b = wide_button(name, (x, 8), (72, 18), face, label, [op(operation)], anchor=(0.5, 0))
        items.append(b)
    items.append(close_button([op("ShowSettings")]))
    return {"name": "Controls", "active": False, "components": [rect((0.5, 0.5), stretch=0)],
            "children": [box((312, 196), "CONTROLS", items, pos=(0, -6))]}


def template():
    screen = {"name": "Screen", "active": False,
              "components": [{"type": "Canvas", "sortingOrder": 60}, {"type": "CanvasGroup"}],
              "children": [dim(0.6), settings_page()] + ([controls_page()] if WITH_CONTROLS else [])}
    refs = {
        "screen": SCREEN,
        "settingsPage": SCREEN + "/Settings", "controlsPage": SCREEN + "/Controls",
        "musicSlider": MAIN + "/MusicSlider", "musicValue": MAIN + "/MusicValue",
        "effectsSlider": MAIN + "/EffectsSlider", "effectsValue": MAIN + "/EffectsValue",
        "screenValue": MAIN + "/ScreenButton/Label", "scaleValue": MAIN + "/ScaleValue",
        "vsyncValue": MAIN + "/VsyncButton/Label",
    }
    if WITH_CONTROLS:
        refs["controlsValue"] = MAIN + "/ControlsButton/Label"
    else:
        del refs["controlsPage"]
    # each page keeps the keyboard's and the pad's focus among its own buttons
    screen["children"][1]["components"].append({"type": "FocusNavigator", "focusSprite": "ui_focus",
                                                "firstSelected": MAIN + "/MusicUp"})
    if WITH_CONTROLS:
        screen["children"][2]["components"].append({"type": "FocusNavigator", "focusSprite": "ui_focus",
                                                    "firstSelected": CONTROLS + "/JumpKey0"})
    components = [dict({"type": "OptionsScreen"}, **refs)]
    if WITH_CONTROLS:
        components.append({"type": "ControlsPage", "slots": CONTROLS, "navigator": SCREEN + "/Controls",
                           "deadzoneValue": CONTROLS + "/DeadzoneValue", "message": CONTROLS + "/Message"})
    return {"name": ROOT, "components": components, "children": [screen]}
