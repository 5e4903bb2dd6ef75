"""A small Tiled map drawn as text: one character a cell, tiles and objects together.

Each look gives a legend: a tile character names (layer, tile id) of the look's tileset,
an object character names a template and its properties. Layers: "Scenery" (behind the
play), "Ground" (solid), "Front" (in front of the play: lava, water plants). Pits (columns
with no ground in the bottom row) get a PlayerKiller and a BottomShredder below them.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tiled"))
import editor_templates  # noqa: E402

LAYERS = {
    "Scenery": [{"name": "sortingLayer", "type": "string", "value": "Background"}],
    "Ground": [{"name": "solid", "type": "bool", "value": True}],
    "Front": [{"name": "sortingLayer", "type": "string", "value": "Foreground"}],
}
TILE = 16
# Objects are written as instances of their kinds' editor templates (their pictures in Tiled).
TEMPLATES = editor_templates.index()


def prop(name, value):
    kind = "bool" if isinstance(value, bool) else "int" if isinstance(value, int) else \
        "float" if isinstance(value, float) else "string"
    return {"name": name, "type": kind, "value": value}


class SampleMap:
    def __init__(self, look, rows, legend, map_properties=(), background=None, spans=()):
        self.look, self.rows, self.legend = look, rows, legend
        self.h, self.w = len(rows), len(rows[0])
        for r in rows:
            assert len(r) == self.w, f"{look}: row '{r}' is {len(r)} wide, not {self.w}"
        self.map_properties = [prop(k, v) for k, v in map_properties]
        self.background = background or f"{look[0].upper() + look[1:]}Background"
        self.spans = list(spans)  # (template, top in pixels): a strip one tile tall along the whole map
        self.objects = []
        self.next_id = 1

    def add(self, kind, x, y, name="", properties=(), point=True, size=(16, 16)):
        o = {"id": self.next_id, "name": name, "type": kind, "rotation": 0, "visible": True, "x": x, "y": y,
             "width": 0 if point else size[0], "height": 0 if point else size[1], "properties": list(properties)}
        if point:
            o["point"] = True
        self.objects.append(o)
        self.next_id += 1
        return o

    def build(self):
        data = {name: [0] * (self.w * self.h) for name in LAYERS}
        self.add("Player", 0, 0, "Player")  # placed below, first so that the background comes after it
        self.add(self.background, 0, self.h * TILE, "Background")
        player = self.objects[0]
        for row, line in enumerate(self.rows):
            for col, ch in enumerate(line):
                if ch == ".":
                    continue
                what = self.legend.get(ch)
                if what is None:
                    raise SystemExit(f"{self.look}: '{ch}' at column {col}, row {row} is not in the legend")
                for thing in what if isinstance(what, list) else [what]:
                    self.place(thing, data, player, col, row)
        self.close_pits(data["Ground"])
        for kind, top in self.spans:
            self.add(kind, 0, top, kind, [prop("BoxCollider.size", f"[{self.w}, 1]")], point=False,
                     size=(self.w * TILE, TILE))
        return self.document(data)

    def place(self, what, data, player, col, row):
        if what[0] == "tile":
            _, layer, tile_id = what
            data[layer][row * self.w + col] = tile_id + 1
        elif what[0] == "player":
            player["x"], player["y"] = col * TILE + 8, (row + 1) * TILE
        else:
            _, kind, props, anchor = what
            properties = [prop(k, v) for k, v in props]
            if anchor == "cell":  # blocks, boxes and coins: a tile-sized rectangle on the cell
                self.add(kind, col * TILE, row * TILE, properties=properties, point=False)
            else:  # a point: "foot" at the bottom middle of the cell, "mid" at its middle,
                # "surface" a quarter tile below its top (where lava and water show their surface)
                y = {"foot": (row + 1) * TILE, "mid": row * TILE + 8, "surface": row * TILE + 4}[anchor]
                self.add(kind, col * TILE + 8, y, properties=properties)

    def document(self, data):
        layers = []
        for i, (name, properties) in enumerate(LAYERS.items()):
            if any(data[name]):
                layers.append({"id": i + 1, "name": name, "type": "tilelayer", "width": self.w, "height": self.h,
                               "x": 0, "y": 0, "opacity": 1, "visible": True, "properties": properties,
                               "data": data[name]})
        objects = [editor_templates.instance(o, TEMPLATES) for o in self.objects]
        layers.append({"id": len(LAYERS) + 1, "name": "Objects", "type": "objectgroup", "draworder": "topdown",
                       "x": 0, "y": 0, "opacity": 1, "visible": True, "objects": objects})
        return {
            "compressionlevel": -1, "type": "map", "version": "1.10", "tiledversion": "1.10.2",
            "orientation": "orthogonal", "renderorder": "right-down", "infinite": False,
            "width": self.w, "height": self.h, "tilewidth": TILE, "tileheight": TILE,
            "nextlayerid": len(LAYERS) + 2, "nextobjectid": self.next_id,
            "properties": self.map_properties,
            "tilesets": [{"firstgid": 1, "source": f"tilesets/{self.look}.tsj"}],
            "layers": layers,
        }

    def close_pits(self, ground):
        bottom = self.h - 1
        col = 0
        n = 0
        while col < self.w:
            if ground[bottom * self.w + col]:
                col += 1
                continue
            start = col
            while col < self.w and not ground[bottom * self.w + col]:
                col += 1
            width = col - start
            n += 1
            self.add("PlayerKiller", start * TILE, self.h * TILE, f"PitKiller{n}",
                     [prop("BoxCollider.size", f"[{width}, 1]")], point=False, size=(width * TILE, TILE))
            self.add("BottomShredder", (start - 1) * TILE, (self.h + 1) * TILE, f"PitShredder{n}",
                     [prop("BoxCollider.size", f"[{width + 2}, 1]")], point=False, size=((width + 2) * TILE, TILE))

    def text(self):
        m = self.build()
        rows = {}
        for i, layer in enumerate(m["layers"]):
            if layer["type"] == "tilelayer":
                key = f"@@data{i}@@"
                rows[key] = [", ".join(str(v) for v in layer["data"][r * self.w:(r + 1) * self.w])
                             for r in range(self.h)]
                layer["data"] = key
        out = json.dumps(m, indent=1)
        for key, lines in rows.items():  # the tile layers' data one map row a line, as Tiled writes it
            out = out.replace(f'"{key}"', "[\n" + ",\n".join("  " + r for r in lines) + "\n   ]")
        return out + "\n"
