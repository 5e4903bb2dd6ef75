"""What the drawings of the world looks share: the painting kit of the menus
(tools/menus/paint.py: pictures with y down, masks, shading, tileable noise), the
palettes of the worlds, and writers for .art files and JSON.

A picture here is 16 pixels a world unit, like everything the game draws.
"""
import json
import os
import sys

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(TOOLS, "menus"))

from paint import ArtFile, Mask, Noise, Picture, from_rows, mix, shade, OUTLINE  # noqa: E402,F401
import props  # noqa: E402,F401

DATA = os.path.join(TOOLS, "..", "data")
PX = 16


def trimmed(frames):
    """The frames without the empty rows they all have at the top: they stand on their
    bottom edge, so nothing moves, and the atlas holds less."""
    def empty(row):
        return all(f.px[row][x] is None for f in frames for x in range(f.w))
    top = 0
    while top < frames[0].h - 1 and empty(top):
        top += 1
    out = []
    for f in frames:
        p = Picture(f.w, f.h - top)
        p.px = [list(r) for r in f.px[top:]]
        out.append(p)
    return out


def write_art(path, comment, sprites, writer):
    """sprites: (name, picture or list of frames, pivot) in the order they are written;
    pictures that stand on their bottom edge lose their empty top rows."""
    art = ArtFile(comment, writer=writer)
    for name, frames, pivot in sprites:
        frames = frames if isinstance(frames, list) else [frames]
        art.add(name, trimmed(frames) if pivot == "bottom" else frames, pivot=pivot)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(art.text())


def write_json(path, data, compact=False):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=None if compact else 1)
        f.write("\n")


def wrap(pic, x, y, colour):
    """Sets a pixel with x wrapping round the picture's width (pictures that repeat side by side)."""
    if 0 <= y < pic.h and colour is not None:
        pic.px[y][x % pic.w] = colour


def dither(x, y):
    return (x + y) % 2 == 0
