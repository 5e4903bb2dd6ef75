#!/usr/bin/env python3
"""Writes the tiles and the moving scenery of the world looks.

    python3 tools/make_tiles.py

For each look of LOOKS (a module in tools/looks/) this writes

  data/art/tiles/<look>.art                    its tiles (16x16) and scenery sprites
  data/scenes/tilesets/<look>.tsj              its Tiled tileset: one tile a sprite, ids in the module's order
  data/templates/world/scenery/<Name>.json     the moving scenery a map places (torches, plants, ...)
  data/anim/world/scenery/<name>.json          their animations
  data/scenes/look_<name>.tmj                  a short sample map of each look (tools/looks/samples.py;
                                               the desert has two: under water and "dunes" on land)

Maps refer to the tileset by file ("source": "tilesets/<look>.tsj"), so a look's levels
share it; keep the order of a module's tiles, since maps store tile ids. The green world's
tiles are drawn by hand in data/art/tiles/ground.art and scenery.art.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "looks"))
from common import DATA, write_art, write_json  # noqa: E402
import castle_tiles  # noqa: E402
import ice_tiles  # noqa: E402
import desert_tiles  # noqa: E402
import dusk_tiles  # noqa: E402
import night_tiles  # noqa: E402
import samples  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_tiled  # noqa: E402
from make_tiled import art  # noqa: E402

LOOKS = {
    "castle": castle_tiles,
    "ice": ice_tiles,
    "desert": desert_tiles,
    "dusk": dusk_tiles,
    "night": night_tiles,
}


def tileset(look, tiles):
    """The look's tileset: one tile a sprite, the image the editor shows written by tools/make_tiled.py."""
    return make_tiled.image_tileset(look, [name for name, _ in tiles], art.read_all(os.path.join(DATA, "art")))


def main():
    for look, module in LOOKS.items():
        tiles = module.tiles()
        sprites = [(name, pic, None) for name, pic in tiles] + module.scenery()
        write_art(os.path.join(DATA, "art", "tiles", f"{look}.art"),
                  f"The {look} world's tiles (16x16, in the order of its tileset) and its moving scenery.",
                  sprites, writer="tools/make_tiles.py")
        write_json(os.path.join(DATA, "scenes", "tilesets", f"{look}.tsj"), tileset(look, tiles))
        for template in module.templates():
            write_json(os.path.join(DATA, "templates", "world", "scenery", f"{template['name']}.json"), template)
        for name, controller in module.controllers():
            write_json(os.path.join(DATA, "anim", "world", "scenery", f"{name}.json"), controller)
    for name, sample in samples.SAMPLES.items():
        with open(os.path.join(DATA, "scenes", f"look_{name}.tmj"), "w") as f:
            f.write(sample().text())


if __name__ == "__main__":
    main()
