"""The editor templates (data/scenes/templates/**/<Name>.tj, Tiled's JSON object templates)
and map objects that use them.

A template of a kind with a picture is a tile object of the objects tileset, whose tiles are
aligned on their middle: its x, y is the object's position. A kind that shows nothing is a
box (its collider's size) or a point; `Marker` is the plain point of patrol bounds and path ends.
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENES = os.path.join(ROOT, "data", "scenes")
TEMPLATES = os.path.join(SCENES, "templates")
MARKER = "Marker"


def template_object(kind, shape, properties=()):
    obj = {"name": "", "type": kind, "rotation": 0, "visible": True}
    obj.update(shape)
    obj.setdefault("width", 0)
    obj.setdefault("height", 0)
    if properties:
        obj["properties"] = list(properties)
    return obj


def index():
    """Every editor template by kind: (path relative to data/scenes, its object)."""
    out = {}
    for folder, _, files in os.walk(TEMPLATES):
        for f in sorted(files):
            if f.endswith(".tj"):
                path = os.path.join(folder, f)
                with open(path, encoding="utf-8") as fh:
                    out[f[:-3] if f[:-3] != MARKER else ""] = (os.path.relpath(path, SCENES), json.load(fh)["object"])
    return out


def kind_of(o):
    """A map object's kind: its own type, or its editor template's (templates/…/<Kind>.tj)."""
    kind = o.get("type") or os.path.splitext(os.path.basename(o.get("template", "")))[0]
    return "" if kind == MARKER else kind


def instance(o, templates):
    """The map object `o` (with "type", x, y and, for a box, width and height, placed as the
    game reads a plain object) as an instance of its kind's template: the same position,
    name and properties, its shape and type taken from the template."""
    kind = o.get("type", "")
    if kind not in templates:
        return o
    path, t = templates[kind]
    out = {"id": o["id"], "template": path, "name": o.get("name", "")}
    x, y, w, h = o["x"], o["y"], o.get("width", 0), o.get("height", 0)
    point = o.get("point", False)
    if "gid" in t:  # placed by its middle
        if not point:
            x, y = x + w / 2, y + h / 2
    elif not t.get("point"):  # a box: keep its own size; a point becomes the template's box about it
        if point:
            x, y = x - t["width"] / 2, y - t["height"] / 2
        elif (w, h) != (t["width"], t["height"]):
            out["width"], out["height"] = w, h
    elif not point:
        x, y = x + w / 2, y + h / 2
    out["x"], out["y"] = x, y
    if o.get("rotation"):
        out["rotation"] = o["rotation"]
    if o.get("properties"):
        out["properties"] = o["properties"]
    return out
