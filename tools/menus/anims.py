"""The animation controllers of the menu and the map (data/anim/README.md)."""
import layout

SLIDE = 0.6  # seconds a slide between two worlds takes
VIEW = layout.W / 16.0  # a world view is this many world units wide


def eased(start, end, length, steps=8):
    """Keys that move from start to end slowly, then fast, then slowly again."""
    keys = []
    for i in range(steps + 1):
        t = i / steps
        s = t * t * (3 - 2 * t)
        keys.append([round(length * t, 4), [round(start[0] + (end[0] - start[0]) * s, 4),
                                            round(start[1] + (end[1] - start[1]) * s, 4)]])
    return keys


def main_menu():
    fade = {"type": "alpha", "target": "Fade", "component": "CanvasGroup"}
    return {
        "comment": "The main menu's moves. The intro drops the logo in and brings the buttons, then starts the theme "
                   "(PlayMenuTheme); the fade-out goes to black before the map loads (LoadLevelSelectionScene); the "
                   "exit dialog appears and goes (FinishedFadeInExitDialog, FinishedFadeOutExitDialog).",
        "entry": "MainMenu_Intro",
        "states": {
            "MainMenu_Intro": {
                "length": 1.3,
                "tracks": [
                    dict(fade, keys=[[0, 1], [0.35, 0]]),
                    {"type": "offset", "target": "Logo",
                     "keys": [[0, [0, 90]], [0.2, [0, 90]], [0.55, [0, -5]], [0.65, [0, 3]], [0.75, [0, 0]]]},
                    {"type": "alpha", "target": "Tagline", "keys": [[0, 0], [0.6, 0], [0.85, 1]]},
                    {"type": "scale", "target": "PlayButton", "keys": [[0, 0], [0.65, 0], [0.85, 1.15], [0.95, 1]]},
                    {"type": "alpha", "target": "SmallButtons", "component": "CanvasGroup",
                     "keys": [[0, 0], [0.85, 0], [1.15, 1]]},
                    {"type": "offset", "target": "SmallButtons", "keys": [[0, [0, -16]], [0.85, [0, -16]],
                                                                          [1.15, [0, 0]]]},
                ],
                "events": [{"time": "end", "operation": "PlayMenuTheme"}],
            },
            "MainMenu_FadeOut": {
                "tracks": [dict(fade, keys=[[0, 0], [0.45, 1]])],
                "events": [{"time": "end", "operation": "LoadLevelSelectionScene"}],
            },
            "MainMenu_ExitDialogFadeIn": {
                "tracks": [
                    {"type": "active", "target": "ExitDialog", "keys": [[0, True]]},
                    {"type": "alpha", "target": "ExitDialog", "component": "CanvasGroup", "keys": [[0, 0], [0.25, 1]]},
                    {"type": "scale", "target": "ExitDialog/Panel", "keys": [[0, 0.7], [0.2, 1.06], [0.25, 1]]},
                ],
                "events": [{"time": "end", "operation": "FinishedFadeInExitDialog"}],
            },
            "MainMenu_ExitDialogFadeOut": {
                "tracks": [
                    {"type": "alpha", "target": "ExitDialog", "component": "CanvasGroup", "keys": [[0, 1], [0.2, 0]]},
                    {"type": "scale", "target": "ExitDialog/Panel", "keys": [[0, 1], [0.2, 0.85]]},
                    {"type": "active", "target": "ExitDialog", "keys": [[0, True], [0.2, False]]},
                ],
                "events": [{"time": "end", "operation": "FinishedFadeOutExitDialog"}],
            },
        },
    }


WORLD_STATES = {
    # state: (from view, to view); views count from 0 (green)
    "LevelSelection_ViewGreenWorld": (0, 0),
    "LevelSelection_ViewIceWorld": (1, 1),
    "LevelSelection_ViewDesert": (2, 2),
    "LevelSelection_GreenToIce": (0, 1),
    "LevelSelection_IceToGreen": (1, 0),
    "LevelSelection_IceToDesert": (1, 2),
    "LevelSelection_DesertToIce": (2, 1),
    "LevelSelection_DesertToWorld4": (2, 3),
    "LevelSelection_World4ToDesert": (3, 2),
    "LevelSelection_4to5": (3, 4),
    "LevelSelection_5to4": (4, 3),
}


def level_selection():
    states = {}
    for name, (a, b) in WORLD_STATES.items():
        if a == b:
            keys = [[0, [a * VIEW, 0]]]
        else:
            keys = eased((a * VIEW, 0), (b * VIEW, 0), SLIDE)
        states[name] = {"tracks": [{"type": "offset", "target": "Camera", "keys": keys}]}
    fade = {"type": "alpha", "target": "HUD/Fade", "component": "CanvasGroup", "keys": [[0, 0], [0.5, 1]]}
    states["LevelSelection_LoadLevelPressed"] = {"tracks": [fade], "events": [{"time": "end", "operation": "LoadLevel"}]}
    states["LevelSelection_ToMainMenuPressed"] = {"tracks": [fade],
                                                  "events": [{"time": "end", "operation": "LoadMainMenu"}]}
    return {
        "comment": "The level map: a still view of the green, ice or desert world, the slides between neighbouring "
                   "worlds (the camera moves one view, 24 units, to the side), and the fades to black before a level "
                   "(LoadLevel) or the main menu (LoadMainMenu) loads.",
        "entry": "LevelSelection_ViewGreenWorld",
        "states": states,
    }


def from_black():
    return {
        "comment": "A screen coming in from black.",
        "entry": "from_black",
        "states": {"from_black": {"tracks": [{"type": "alpha", "component": "CanvasGroup", "keys": [[0, 1], [0.4, 0]]}]}},
    }


def bob(comment, height, period):
    return {
        "comment": comment,
        "states": {"bob": {"loop": True, "length": period, "tracks": [
            {"type": "offset", "hold": True, "keys": [[0, [0, 0]], [period * 0.25, [0, height / 2]],
                                                      [period * 0.5, [0, height]], [period * 0.75, [0, height / 2]]]}]}},
    }


def pulse(comment, period, delay):
    """A glint that grows and shrinks now and then (scale; for pictures on a canvas)."""
    return {
        "comment": comment,
        "states": {"pulse": {"loop": True, "length": period, "tracks": [
            {"type": "scale", "keys": [[0, 0], [delay, 0], [delay + 0.15, 1.2], [delay + 0.35, 0.6],
                                       [delay + 0.5, 0], [period, 0]]}]}},
    }


def drift(comment, travel, seconds, dy=0, fade=None, start=0.0, fade_target=None):
    """Moving across and starting over (clouds, birds, snow). With `fade` (seconds), it appears
    and vanishes at the ends of its way, so it never pops in or out in view. `start` is the
    fraction of the way it has gone when the scene starts."""
    tracks = [{"type": "offset", "keys": [[0, [0, 0]], [seconds, [travel, dy]]]}]
    if fade:
        tracks.append({"type": "alpha", "keys": [[0, 0], [fade, 1], [seconds - fade, 1], [seconds, 0]]})
        if fade_target:
            tracks[-1]["target"] = fade_target
    state = {"loop": True, "length": seconds, "tracks": tracks}
    if not start:
        return {"comment": comment, "states": {"drift": state}}
    # the first way starts part-way along, then the loop takes over
    first = {"length": seconds * (1 - start), "tracks": [
        {"type": "offset", "keys": [[0, [travel * start, dy * start]], [seconds * (1 - start), [travel, dy]]]}]}
    if fade:
        first["tracks"].append({"type": "alpha", "keys": [[0, 1], [seconds * (1 - start) - fade, 1],
                                                          [seconds * (1 - start), 0]]})
        if fade_target:
            first["tracks"][-1]["target"] = fade_target
    first["transitions"] = [{"to": "drift", "exitTime": True}]
    return {"comment": comment, "entry": "first", "states": {"first": first, "drift": state}}


def frames(comment, sprites, seconds):
    return {
        "comment": comment,
        "states": {"play": {"loop": True, "tracks": [
            {"type": "sprite", "frameDuration": seconds, "frames": sprites}]}},
    }


def hero_path():
    """The menu's hero runs across the meadow, hops twice, and comes round again."""
    length = 9.0
    run = 7.0
    keys = [[0, [0, 0]]]
    for t0 in (1.8, 4.6):
        for i in range(7):
            f = i / 6
            t = t0 + 0.5 * f
            x = (t / run) * 32
            keys.append([round(t, 3), [round(x, 3), round(2.2 * 4 * f * (1 - f), 3)]])
    keys.sort(key=lambda k: k[0])
    keys.append([run, [32, 0]])
    keys.append([length, [32, 0]])
    return {
        "comment": "The menu's hero: runs across the meadow left to right with two hops, is gone for a moment, "
                   "and comes round again.",
        "states": {"run": {"loop": True, "length": length, "tracks": [{"type": "offset", "keys": keys}]}},
    }
