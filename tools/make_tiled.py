#!/usr/bin/env python3
"""Writes what the Tiled editor needs to show our levels as the game draws them.

    tools/make_tiled.py

From our own art and templates (nothing else is read) it writes:

  data/scenes/tilesets/<look>.png           each look's tiles on one image, for its tileset
  data/scenes/tilesets/<look>.tsj           (rewritten) the tileset names that image; tile ids
                                            and the `sprite` property the game reads stay
  data/scenes/tilesets/objects/<Name>.png   the picture of each template a map places
  data/scenes/tilesets/objects.tsj          those pictures as one tileset (ids kept from run to run)
  data/scenes/templates/<folder>/<Name>.tj  an editor template for each placed template: a tile
                                            object with its picture, or a box or point where the
                                            template shows nothing, with its class and the values
                                            its template gives the fields a level sets
  data/gemhop.tiled-project                 the editor's project: the maps' folder, and a property
                                            type for each of our enums and components a map sets

Run it after adding a look's tiles, a template a map places, a field, or changing their art.
The game never reads the images: it draws from data/art. The property types come from the
game's registry of components, so the game is built first (tools/check_maps' map_check is
brought up to date and asked).

    tools/make_tiled.py --check    exits with 1, naming them, when files it writes are not current
"""
import json
import os
import subprocess
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(TOOLS, "tiled"))
import art  # noqa: E402
import editor_templates  # noqa: E402
import property_types  # noqa: E402
from pictures import PX, centred, png_bytes, tile_grid  # noqa: E402
from templates import AS_POINT_FOLDERS, Templates, box_size, look  # noqa: E402

ROOT = os.path.dirname(TOOLS)
DATA = os.path.join(ROOT, "data")
TILESETS = os.path.join(DATA, "scenes", "tilesets")
OBJECTS = "objects"
PROJECT = os.path.join(DATA, "gemhop.tiled-project")
# With --check nothing is written: the files that would change are listed.
STALE = None


def write_file(path, data):
    """Writes `data` (bytes) unless the file already holds it, so a run leaves current files alone."""
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    if STALE is not None:
        STALE.append(os.path.relpath(path, ROOT))
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def write_json(path, data):
    write_file(path, (json.dumps(data, indent=1) + "\n").encode())


def write_png(path, rows):
    write_file(path, png_bytes(rows))


def component_types():
    """The game's components and their fields, from the game itself."""
    done = subprocess.run([os.path.join(TOOLS, "levels", "run_tool"), "map_check", "--types"], capture_output=True,
                          text=True)
    if done.returncode != 0:
        sys.exit(f"make_tiled: cannot ask the game for its components: {done.stderr.strip()}")
    return json.loads(done.stdout)


def sprite_names(tileset):
    names = []
    for tile in sorted(tileset.get("tiles", []), key=lambda t: t["id"]):
        sprite = next((p["value"] for p in tile.get("properties", []) if p["name"] == "sprite"), None)
        if tile["id"] != len(names) or sprite is None:
            raise SystemExit(f"make_tiled: tileset {tileset.get('name')}: tile {tile['id']} is out of order "
                             "or has no sprite")
        names.append(sprite)
    return names


def image_tileset(look, names, sprites):
    """A look's tileset as Tiled draws it: one image, tile i in cell i, the `sprite` of each tile kept."""
    missing = [n for n in names if n not in sprites]
    if missing:
        raise SystemExit(f"make_tiled: tileset {look} names sprites the art lacks: {', '.join(missing)}")
    rows, cell, columns = tile_grid(sprites, names, columns=16)
    write_png(os.path.join(TILESETS, f"{look}.png"), rows)
    out = {"type": "tileset", "version": "1.8", "tiledversion": "1.8.2", "name": look,
           "tilewidth": cell, "tileheight": cell, "tilecount": len(names), "columns": columns,
           "image": f"{look}.png", "imagewidth": len(rows[0]), "imageheight": len(rows),
           "margin": 0, "spacing": 0}
    if cell != PX:  # bigger cells are centred on the map's square, as the game centres a tile
        out["tileoffset"] = {"x": -(cell - PX) // 2, "y": (cell - PX) // 2}
    out["grid"] = {"orientation": "orthogonal", "width": PX, "height": PX}
    out["tiles"] = [{"id": i, "properties": [{"name": "sprite", "type": "string", "value": n}]}
                    for i, n in enumerate(names)]
    return out


def write_look_tilesets(sprites):
    for f in sorted(os.listdir(TILESETS)):
        if not f.endswith(".tsj") or f == f"{OBJECTS}.tsj":
            continue
        path = os.path.join(TILESETS, f)
        with open(path, encoding="utf-8") as fh:
            tileset = json.load(fh)
        write_json(path, image_tileset(f[:-4], sprite_names(tileset), sprites))


def write_objects(sprites, templates, types):
    """The objects tileset (one picture a template) and an editor template for each placed template."""
    path = os.path.join(TILESETS, f"{OBJECTS}.tsj")
    ids = {}
    if os.path.exists(path):  # keep the ids: maps may store them
        with open(path, encoding="utf-8") as fh:
            for tile in json.load(fh).get("tiles", []):
                ids[tile["type"]] = tile["id"]
    tiles, written = [], set()
    for folder, name in templates.placed():
        description = templates.expanded(name)
        settings = property_types.template_properties(types, description)
        picture = None if folder in AS_POINT_FOLDERS else look(description, sprites)
        if picture is None:
            size = box_size(description)
            shape = {"width": size[0] * PX, "height": size[1] * PX} if size else {"point": True}
            obj = editor_templates.template_object(name, shape, settings)
            write_json(os.path.join(editor_templates.TEMPLATES, folder, f"{name}.tj"),
                       {"type": "template", "object": obj})
            written.add(os.path.join(folder, f"{name}.tj"))
            continue
        rows = centred(picture)
        write_png(os.path.join(TILESETS, OBJECTS, f"{name}.png"), rows)
        tile_id = ids.setdefault(name, max(ids.values(), default=-1) + 1)
        tiles.append({"id": tile_id, "type": name, "image": f"{OBJECTS}/{name}.png",
                      "imagewidth": len(rows[0]), "imageheight": len(rows)})
        obj = editor_templates.template_object(name, {"gid": tile_id + 1, "width": len(rows[0]),
                                                      "height": len(rows)}, settings)
        write_json(os.path.join(editor_templates.TEMPLATES, folder, f"{name}.tj"),
                   {"type": "template", "tileset": {"firstgid": 1, "source": os.path.relpath(
                       path, os.path.join(editor_templates.TEMPLATES, folder))}, "object": obj})
        written.add(os.path.join(folder, f"{name}.tj"))
    # A plain marker: patrol bounds, the ends of a path.
    write_json(os.path.join(editor_templates.TEMPLATES, f"{editor_templates.MARKER}.tj"),
               {"type": "template", "object": {"name": "", "type": "", "point": True, "rotation": 0,
                                               "visible": True, "width": 0, "height": 0}})
    written.add(f"{editor_templates.MARKER}.tj")
    tiles.sort(key=lambda t: t["id"])
    write_json(path, {"type": "tileset", "version": "1.8", "tiledversion": "1.8.2", "name": OBJECTS,
                      "tilewidth": max(t["imagewidth"] for t in tiles),
                      "tileheight": max(t["imageheight"] for t in tiles),
                      "tilecount": len(tiles), "columns": 0, "margin": 0, "spacing": 0,
                      "objectalignment": "center",
                      "grid": {"orientation": "orthogonal", "width": 1, "height": 1}, "tiles": tiles})
    # Templates whose template is gone go with it.
    for folder, _, files in os.walk(editor_templates.TEMPLATES):
        for f in files:
            rel = os.path.relpath(os.path.join(folder, f), editor_templates.TEMPLATES)
            if f.endswith(".tj") and rel not in written:
                if STALE is not None:
                    STALE.append(os.path.relpath(os.path.join(folder, f), ROOT))
                else:
                    os.remove(os.path.join(folder, f))
    return len(written)


def write_project(types, templates):
    placed = [templates.expanded(name) for _, name in templates.placed()]
    write_json(PROJECT, {"automappingRulesFile": "", "commands": [], "extensionsPath": "extensions",
                         "folders": ["scenes"], "objectTypesFile": "",
                         "propertyTypes": property_types.project(types, placed)})


def main(argv):
    global STALE
    if argv == ["--check"]:
        STALE = []
    elif argv:
        sys.exit(__doc__)
    try:
        sprites = art.read_all(os.path.join(DATA, "art"))
    except art.ArtFault as e:
        sys.exit(f"make_tiled: {e}")
    types = component_types()
    templates = Templates(os.path.join(DATA, "templates"))
    write_look_tilesets(sprites)
    count = write_objects(sprites, templates, types)
    write_project(types, templates)
    if STALE is not None:
        if STALE:
            print("make_tiled: not current (run tools/make_tiled.py): " + ", ".join(STALE))
            return 1
        print("make_tiled: the editor's files are current")
        return 0
    print(f"make_tiled: {count} editor templates, tilesets in {os.path.relpath(TILESETS, ROOT)}, "
          f"{os.path.relpath(PROJECT, ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
