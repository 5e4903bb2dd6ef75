"""Reads our pixel art (.art files under data/art, described in data/art/README.md) into
pictures the Tiled tools draw with: each sprite's frames as rows of RGBA tuples, and its
pivot in pixels from the frame's top left.
"""
import os

CLEAR = (0, 0, 0, 0)


class ArtFault(Exception):
    pass


class Sprite:
    def __init__(self, name, frames, pivot):
        self.name = name
        self.frames = frames  # each: rows of (r, g, b, a)
        self.pivot = pivot    # (x, y) pixels from the top left

    @property
    def width(self):
        return len(self.frames[0][0]) if self.frames and self.frames[0] else 0

    @property
    def height(self):
        return len(self.frames[0]) if self.frames else 0


def colour(text):
    if text == "transparent":
        return CLEAR
    h = text.lstrip("#")
    if len(h) == 3:
        h = "".join(c * 2 for c in h)
    if len(h) == 6:
        h += "ff"
    if len(h) != 8 or not text.startswith("#"):
        raise ValueError(f"not a colour: {text}")
    return tuple(int(h[i:i + 2], 16) for i in range(0, 8, 2))


def pivot_of(words, w, h):
    named = {"center": (w / 2, h / 2), "bottom": (w / 2, h), "top-left": (0, 0), "bottom-left": (0, h)}
    if len(words) == 1 and words[0] in named:
        return named[words[0]]
    return float(words[0]), float(words[1])


def read_file(path):
    """The sprites of one .art file by name; a frame of several gives `name_0`, `name_1`, ...
    as well as `name` (its first frame), as the game names them."""
    palette = {".": CLEAR}
    sprites = {}
    name, frames, pivot_words, rows = None, [], None, None

    def end_frame():
        nonlocal rows
        if rows is not None:
            if rows:
                frames.append(rows)
            rows = None

    def end_sprite():
        end_frame()
        if name is None or not frames:
            return
        w, h = len(frames[0][0]), len(frames[0])
        pivot = pivot_of(pivot_words, w, h) if pivot_words else (w / 2, h / 2)
        sprites[name] = Sprite(name, [frames[0]], pivot)
        if len(frames) > 1:
            for i, f in enumerate(frames):
                sprites[f"{name}_{i}"] = Sprite(f"{name}_{i}", [f], pivot)

    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if rows is not None:
                if line:
                    try:
                        rows.append([palette[c] for c in line.replace(" ", "")])
                    except KeyError as e:
                        raise ArtFault(f"{path}:{number}: {e} is not in the palette") from None
                    continue
                end_frame()
                continue
            if not line or line.startswith("#"):
                continue
            words = line.split()
            if words[0] == "color" and len(words) >= 3:  # the character may itself be '#'
                palette[words[1]] = colour(words[2])
                continue
            words = line.split(" #")[0].split()
            if words[0] == "color":
                raise ArtFault(f"{path}:{number}: a palette line reads 'color <c> <colour>'")
            elif words[0] == "sprite":
                end_sprite()
                name, frames, pivot_words = words[1], [], None
            elif words[0] == "pivot":
                pivot_words = words[1:]
            elif words[0] == "frame":
                end_frame()
                rows = []
    end_sprite()
    return sprites


def read_all(art_dir):
    """Every sprite under `art_dir` by name."""
    sprites = {}
    for folder, _, files in sorted(os.walk(art_dir)):
        for name in sorted(files):
            if name.endswith(".art"):
                sprites.update(read_file(os.path.join(folder, name)))
    return sprites
