"""Our templates (data/templates/**/<Name>.json) as the Tiled tools see them: which a map
places, each with its base templates merged in (as the game's data loader merges them), and
the sprites it shows when it is made.
"""
import json
import os

from pictures import PX, stamp

# Template folders whose templates a map places (a new kind in one of them gets its editor
# template on the next run), and the templates in them that only the game itself makes.
PLACED_FOLDERS = ["player", "enemies", "hazards", "bosses", "world", "world/scenery", "world/backgrounds"]
MADE_BY_THE_GAME = {"PlayerFireball", "CannonShell", "Boss", "CameraActivator", "CameraLeftShredder",
                    "CameraSweepingShredder", "CoinGlitter", "FlyingCoin", "GalleryLabel", "InvincibleFood",
                    "TransformFood"}
# Placed as a point where the editor draws no picture: it would cover the level (backgrounds
# are as big as the view).
AS_POINT_FOLDERS = {"world/backgrounds"}


def merge(base, over):
    """`over` on `base`: fields replaced, components matched by type (the n-th of a type the
    n-th), children by name, the rest added."""
    out = dict(base)
    for key, value in over.items():
        if key == "components":
            comps = [dict(c) for c in base.get("components", [])]
            seen = {}
            for c in value:
                t = c.get("type")
                n = seen.get(t, 0)
                seen[t] = n + 1
                same = [i for i, b in enumerate(comps) if b.get("type") == t]
                if n < len(same):
                    comps[same[n]] = {**comps[same[n]], **c}
                else:
                    comps.append(dict(c))
            out["components"] = comps
        elif key == "children":
            kids = list(base.get("children", []))
            for c in value:
                match = [i for i, k in enumerate(kids) if k.get("name") == c.get("name")]
                if match:
                    kids[match[0]] = merge(kids[match[0]], c)
                else:
                    kids.append(c)
            out["children"] = kids
        elif key != "template":
            out[key] = value
    return out


class Templates:
    def __init__(self, templates_dir):
        self.dir = templates_dir
        self.files = {}
        for folder, _, files in os.walk(templates_dir):
            for f in files:
                if f.endswith(".json"):
                    self.files[f[:-5]] = os.path.join(folder, f)

    def raw(self, name):
        with open(self.files[name], encoding="utf-8") as f:
            return json.load(f)

    def expanded(self, name, depth=0):
        d = self.raw(name)
        if "template" in d and depth < 8:
            return merge(self.expanded(d["template"], depth + 1), d)
        return d

    def placed(self):
        """(folder, name) of every template a map places, in a stable order."""
        out = []
        for folder in PLACED_FOLDERS:
            path = os.path.join(self.dir, folder)
            for f in sorted(os.listdir(path)):
                if f.endswith(".json") and f[:-5] not in MADE_BY_THE_GAME:
                    out.append((folder, f[:-5]))
        return out


def _renderers(description, at=(0.0, 0.0), scale=(1.0, 1.0)):
    """(sprite, pixel position y down, scale, tint, sort key) of every sprite shown when the
    object is made; switched-off objects and disabled renderers show nothing."""
    if description.get("active", True) is False:
        return []
    pos = description.get("position", [0, 0])
    s = description.get("scale", [1, 1])
    here = (at[0] + pos[0] * PX * scale[0], at[1] - pos[1] * PX * scale[1])
    scale = (scale[0] * s[0], scale[1] * s[1])
    out = []
    for c in description.get("components", []):
        if c.get("type") == "SpriteRenderer" and c.get("sprite") and c.get("enabled", True):
            sx = -scale[0] if c.get("flipX") else scale[0]
            out.append((c["sprite"], here, (sx, scale[1]), c.get("color"), (c.get("sortingLayer", "Default"),
                                                                             c.get("order", 0))))
    for child in description.get("children", []):
        out += _renderers(child, here, scale)
    return out


LAYER_ORDER = {"Background": 0, "Default": 1, "Foreground": 2}


def tint_of(text):
    if not text:
        return (255, 255, 255, 255)
    h = text.lstrip("#")
    if len(h) == 6:
        h += "ff"
    return tuple(int(h[i:i + 2], 16) for i in range(0, 8, 2))


def look(description, sprites):
    """The picture of a made object (pixels around its position, y down), or None when it shows nothing."""
    picture = {}
    found = _renderers(description)
    found.sort(key=lambda r: (LAYER_ORDER.get(r[4][0], 1), r[4][1]))
    for name, at, scale, tint, _ in found:
        if name in sprites:
            stamp(picture, sprites[name], at, scale, tint_of(tint))
    return picture or None


def box_size(description):
    """The size (world units) of the root's first box collider, or None."""
    for c in description.get("components", []):
        if c.get("type") == "BoxCollider" and "size" in c:
            return c["size"]
    return None
