#!/usr/bin/env python3
"""Writes level maps (data/scenes/N.tmj) from their layouts (data/levels/N.txt).

    tools/make_levels.py [--from DIR] [--into DIR] [N ...]   (default: every layout in data/levels)

A layout draws a level as text, one character a tile, the rows of the map from the top; a
legend names the objects that need more than one character. data/levels/README.md describes
the format. The map written is an ordinary Tiled map: it opens in the editor, and the
checker and the overview read it like any other. Change a level in its layout and run this
again (the map is rewritten whole), then make its replays again with tools/level_bot.
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "tiled"))
import editor_templates  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LAYOUTS = os.path.join(ROOT, "data", "levels")
SCENES = os.path.join(ROOT, "data", "scenes")
TILE = 16
MAX_COINS = 349
# The camera stops 8 units before the flag with the character 0.42 of the way across the
# 24-unit view: the view then reaches 5.9 units past the flag.
VIEW_PAST_FLAG = 7

# How a level looks: its tile set (a file the look's levels share), the tiles that play each part of the ground, its
# background, the look codes of its bricks and hidden boxes, and the characters of its own
# scenery. Tile ids count from 1 (the tile set's firstgid). The ground's parts:
#   top      '#' with nothing solid above it          fill   '#' under something solid
#   left     the top at a floor's left end (a pit or the open left of it), right: its right end
#   block    'X'                                      stone  '=' (the look's second solid tile)
#   pit      drawn in front along the bottom of every pit (the castle's lava); or (tile, top tile):
#            the top tile over the tile in a pit's two lowest rows (the ice world's cold water)
# `scenery`: a character drawn behind the play, as one tile, or as (tile, top tile): a stack
# of the character, capped by the top tile. `objects`: a character placed as a template,
# standing on the floor of its cell. `water`: what changes when the level is under water
# (`water = true`): the swimmer's tiles, background and scenery.
LOOKS = {
    "green": {"tileset": "tilesets/green.tsj", "background": "GreenBackground", "brick": 0, "hidden": 10,
              "tiles": {"top": 1, "fill": 2, "block": 3}, "scenery": {"~": 4, ",": 5}, "objects": {}},
    "castle": {"tileset": "tilesets/castle.tsj", "background": "CastleBackground", "brick": 2, "hidden": 12,
               "tiles": {"top": 1, "fill": 2, "block": 3, "left": 4, "right": 5, "pit": 6},
               "scenery": {"|": (8, 9)}, "objects": {"t": "Torch"}},
    "ice": {"tileset": "tilesets/ice.tsj", "background": "IceBackground", "brick": 3, "hidden": 14,
            "tiles": {"top": 1, "fill": 2, "block": 3, "left": 4, "right": 5, "stone": 6, "pit": (12, 11)},
            "scenery": {"'": 7, "|": (9, 8), ",": 10}, "objects": {"t": "IceCrystal"}},
    "desert": {"tileset": "tilesets/desert.tsj", "background": "DesertBackground", "brick": 1, "hidden": 11,
               "tiles": {"top": 1, "fill": 2, "block": 3, "left": 4, "right": 5, "stone": 6},
               "scenery": {"|": (12, 11)}, "objects": {},
               "water": {"tiles": {"top": 7, "fill": 8, "block": 3, "left": 7, "right": 7, "stone": 6},
                         "scenery": {"|": (9, 10)}, "objects": {"t": "WaterWeed"}}},
    "dusk": {"tileset": "tilesets/dusk.tsj", "background": "DuskBackground", "brick": 1, "hidden": 11,
             "tiles": {"top": 1, "fill": 2, "block": 3, "left": 4, "right": 5, "stone": 6},
             "scenery": {"|": (8, 7), ",": 9}, "objects": {"t": "Tumbleweed"}},
    "night": {"tileset": "tilesets/night.tsj", "background": "NightBackground", "brick": 4, "hidden": 13,
              "tiles": {"top": 1, "fill": 2, "block": 3, "left": 4, "right": 5, "stone": 6},
              "scenery": {"|": (8, 7), ",": 9, "+": 10}, "objects": {"t": "Lantern"}},
}
GROUND_CHARACTERS = {"#": "top", "X": "block", "=": "stone"}
SOLID = set(GROUND_CHARACTERS)
WATER_BACKGROUND = "WaterBackground"
# Under water the surface is 11.75 units above the map's bottom; a solid strip a unit tall
# just above it keeps the swimmer below the interface.
WATER_SURFACE = 11.75


def look_of(level, props):
    """The level's look, with its under-water changes made when the level is under water."""
    name = props.get("look", "green")
    if name not in LOOKS:
        raise LayoutError(f"level {level}: no look '{name}' (there are {', '.join(LOOKS)})")
    look = dict(LOOKS[name], name=name)
    if props.get("water", "false") == "true":
        look.update(look.get("water", {}), background=WATER_BACKGROUND)
    return look

# Characters that stand for one object each, with the object they make.
SIMPLE = {
    "o": ("Coin", "cell", {}),
    "b": ("Brick", "cell", {}),
    "?": ("RewardBox", "cell", {}),
    "$": ("CoinBox", "cell", {}),
    "G": ("FoodBox", "cell", {}),
    "*": ("StarBox", "cell", {}),
    "h": ("RewardBox", "cell", {"Box/Trigger/RewardBox.appearance": 10}),
    "H": ("CoinBox", "cell", {"Box/Trigger/RewardBox.appearance": 10}),
    "g": ("FoodBox", "cell", {"Box/Trigger/RewardBox.appearance": 10}),
    "i": ("RewardBox", "cell", {"Box/Trigger/RewardBox.appearance": -1,
                                "Box/Trigger/RewardBox.fakeHiddenRewardBox": True}),
    "p": ("Penguin", "foot", {}),
    "r": ("Rabbit", "foot", {}),
    "m": ("Shroom", "foot", {}),
    "k": ("Spiky", "foot", {}),
    "n": ("Snail", "foot", {}),
    "N": ("SnailPurple", "foot", {}),
    "T": ("Spring", "foot", {}),
    "^": ("Spike", "foot", {}),
    "c": ("Cannon", "foot", {}),
    "L": ("UpDownFireball", "foot", {}),
    "f": ("RotatingFireStick", "middle", {}),
    "@": ("Player", "foot", {}),
    "F": ("WinningFlag", "foot", {}),
}
MONSTERS = {"penguin": "Penguin", "rabbit": "Rabbit", "shroom": "Shroom", "spiky": "Spiky", "snail": "Snail",
            "snailpurple": "SnailPurple",
            "jumpy": "Jumpy"}
MONSTERS["fishy"] = "Fishy"  # swims straight on; `right` turns it round
# Flyers going to and fro between two points (`from=`, `to=`: tiles from the cell's floor, up
# positive; the template's path without them).
FLYERS = {
    "birdy": "Birdy",
    "wasp": "Wasp",
    "bombbird": "BombBird",
    "loopingmonster": "LoopingMonster",
}
BOXES = {"box": "RewardBox", "coinbox": "CoinBox", "foodbox": "FoodBox", "starbox": "StarBox"}
# Legend kinds that place a template as it is, one line each: kind → (template, where). Where:
# "foot" on the floor of the cell, "middle" in its middle, "surface" a quarter tile below its
# top (the surface of lava in the cell), "pipe" on the floor of the cell and the next (a pipe
# two tiles wide).
PLAIN = {
    "torch": ("Torch", "foot"),
    "lavabubbles": ("LavaBubbles", "surface"),
    "icecrystal": ("IceCrystal", "foot"),
    "waterweed": ("WaterWeed", "foot"),
    "tumbleweed": ("Tumbleweed", "foot"),
    "lantern": ("Lantern", "foot"),
    "fireflies": ("Fireflies", "middle"),
    "bubble": ("Bubble", "middle"),
    "tubetrap": ("TubeTrap", "pipe"),
}
# A boss level's boss (it waits hidden until the character passes the `bossactivator`).
BOSS_KINDS = {
    "bossbug": "BossBug",
    "bossbear": "BossBear",
    "bossstone": "BossStone",
    "bosskong": "BossKong",
    "bossstrongstone": "BossStrongStone",
}
COINS_IN = {"RewardBox": 1, "CoinBox": 8}
FOOD_IN = {"FoodBox", "StarBox"}


class LayoutError(Exception):
    pass


def read_layout(path):
    """The layout's rows, its legend (letter → kind and settings) and its map properties.

    Each 'map:' section is a stretch of the level, all of the same height; they join left
    to right, so a level reads as its beats one after the other."""
    chunks, legend, props = [], {}, {}
    section = None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line.startswith(";"):
                continue
            if line.strip() in ("map:", "legend:", "properties:"):
                section = line.strip()[:-1]
                if section == "map":
                    chunks.append([])
                continue
            if section == "map":
                if line.strip():
                    chunks[-1].append(line.strip())
            elif section == "legend" and line.strip():
                m = re.fullmatch(r"\s*(\S)\s*=\s*(\w+)((?:\s+[\w./]+=\S+|\s+\w+)*)\s*", line)
                if not m:
                    raise LayoutError(f"{path}:{number}: a legend line reads 'X = kind key=value ...'")
                words = m.group(3).split()
                legend[m.group(1)] = (m.group(2), dict(w.split("=", 1) if "=" in w else (w, "true") for w in words))
            elif section == "properties" and line.strip():
                key, _, value = line.partition("=")
                props[key.strip()] = value.strip()
            elif line.strip():
                raise LayoutError(f"{path}:{number}: text outside 'map:', 'legend:' or 'properties:'")
    if not chunks:
        raise LayoutError(f"{path}: no map")
    height = len(chunks[0])
    rows = [""] * height
    for i, chunk in enumerate(chunks):
        if len(chunk) != height:
            raise LayoutError(f"{path}: map section {i + 1} has {len(chunk)} rows; the first has {height}")
        widths = {len(r) for r in chunk}
        if len(widths) != 1:
            raise LayoutError(f"{path}: the rows of map section {i + 1} differ in length ({sorted(widths)})")
        rows = [row + r for row, r in zip(rows, chunk)]
    # The camera never goes back left of the map's start and keeps the character in view; on
    # the right a wall from top to bottom closes the map.
    return [row + "X" for row in rows], legend, props


def prop(name, value):
    if isinstance(value, bool):
        return {"name": name, "type": "bool", "value": value}
    if isinstance(value, int):
        return {"name": name, "type": "int", "value": value}
    if isinstance(value, float):
        return {"name": name, "type": "float", "value": value}
    if isinstance(value, dict) and "object" in value:
        return {"name": name, "type": "object", "value": value["object"]}
    return {"name": name, "type": "string", "value": str(value)}


def setting(text):
    """A legend setting's value: a bool, a number or a text."""
    if text in ("true", "false"):
        return text == "true"
    try:
        return number(text)
    except ValueError:
        return text


def number(text):
    value = float(text)
    return int(value) if value.is_integer() and "." not in text else value


class Level:
    def __init__(self, level, rows, legend, props):
        self.level = level
        self.rows = rows
        self.legend = legend
        self.props = props
        self.height = len(rows)
        self.width = len(rows[0])
        self.objects = []
        self.next_id = 1
        self.coins = 0
        self.bosses, self.boss_activators = [], []
        self.look = look_of(level, props)
        for ch in legend:
            if ch in SIMPLE or ch in GROUND_CHARACTERS or ch in self.look["scenery"] or ch in self.look["objects"] \
                    or ch in "._":
                # The map character wins and the legend's settings are never used.
                print(f"make_levels: level {level}: warning: the legend letter '{ch}' is already a map "
                      "character, which the map keeps; choose another letter", file=sys.stderr)

    # Positions in Tiled's pixels: y grows downwards from the top of the map. A point is placed
    # where it is, a box by its middle; the object is written as an instance of its kind's
    # editor template (data/scenes/templates), which gives it its picture in the editor.
    def add(self, kind, x, y, props=None, name="", w=0, h=0, point=False, **own):
        o = {"id": self.next_id, "name": name, "type": kind, "rotation": 0, "visible": True, "x": x, "y": y,
             "width": w, "height": h}
        if point:
            o["point"] = True
        o["properties"] = [prop(k, v) for k, v in (props or {}).items()] + [prop(k, v) for k, v in own.items()]
        self.next_id += 1
        self.objects.append(editor_templates.instance(o, EDITOR_TEMPLATES))
        return o["id"]

    def cell(self, kind, c, r, props=None, name=""):
        return self.add(kind, c * TILE, r * TILE, props, name, TILE, TILE)

    def middle(self, kind, c, r, props=None, name=""):
        return self.add(kind, (c + 0.5) * TILE, (r + 0.5) * TILE, props, name, point=True)

    def foot(self, kind, c, r, props=None, name="", dx=0.0):
        return self.add(kind, (c + 0.5 + dx) * TILE, (r + 1) * TILE, props, name, point=True)

    def surface(self, kind, c, r, props=None, name=""):
        return self.add(kind, (c + 0.5) * TILE, (r + 0.25) * TILE, props, name, point=True)

    def marker(self, name, x, y):
        return {"object": self.add("", x, y, None, name, point=True)}

    def count_coins(self, kind, props):
        if kind == "Coin":
            self.coins += 1
        elif kind in COINS_IN and props.get("Box/Trigger/RewardBox.rewardtype", "Coin") == "Coin":
            self.coins += int(props.get("Box/Trigger/RewardBox.knocksLeft", COINS_IN[kind]))

    def place(self, ch, c, r):
        if ch in self.look["objects"]:
            self.foot(self.look["objects"][ch], c, r)
            return
        if ch in SIMPLE:
            kind, where, props = SIMPLE[ch]
            if kind == "Player":
                self.foot(kind, c, r, name="Player")
            elif kind == "WinningFlag":
                self.foot(kind, c, r, name="Flag")
            elif kind == "UpDownFireball":
                self.lava_ball(c, {}, f"Lava{c}")
            else:
                props = self.in_look(kind, dict(props))
                {"cell": self.cell, "foot": self.foot, "middle": self.middle}[where](kind, c, r, props)
            self.count_coins(kind, props)
            return
        if ch in self.legend:
            self.keyed(ch, c, r)
            return
        own = "".join(sorted(set(self.look["scenery"]) | set(self.look["objects"])))
        raise LayoutError(f"level {self.level}: '{ch}' at column {c}, row {r} is not a tile, an object "
                          f"or a legend letter (the {self.look['name']} look's own characters are '{own}')")

    def in_look(self, kind, props):
        """Bricks, hidden boxes and fire bars take the level's look."""
        if kind == "Brick" and self.look["brick"]:
            props["Block/Trigger/BreakableBlock.world"] = self.look["brick"]
        if kind == "RotatingFireStick" and self.props.get("water") == "true":
            props["RotatingFireStick.isSea"] = True  # the blue fire of the fire bars under water
        if props.get("Box/Trigger/RewardBox.appearance") == 10:
            props["Box/Trigger/RewardBox.appearance"] = self.look["hidden"]
        return props

    def lava_ball(self, c, s, name):
        # It waits below the bottom of the map, out of view, and leaps to `high` tiles above it.
        props = {}
        if "high" in s:
            props["Fireball/UpDownFireball.highestPosition"] = self.marker(f"{name}Top", (c + 0.5) * TILE,
                                                                          (self.height - float(s["high"])) * TILE)
        if "wait" in s:
            props["Fireball/UpDownFireball.waitDuration"] = float(s["wait"])
        self.add("UpDownFireball", (c + 0.5) * TILE, (self.height + 1) * TILE, props, name, point=True)

    def hold_back(self, target, c, r):
        """Keeps an object switched off until the camera's activator reaches its column, just
        before it scrolls into view (a cannon firing at an empty level would run out of bullets)."""
        for o in self.objects:
            if o["id"] == target:
                o.setdefault("properties", []).append(prop("active", False))
        self.add("ActivationTrigger", c * TILE, (r - 2) * TILE, {"ObjectActivationTrigger.targetObject": {"object": target}},
                 f"Release{c}_{r}", TILE, 3 * TILE)

    def keyed(self, ch, c, r):
        kind, s = self.legend[ch]
        name = f"{kind.capitalize()}{c}_{r}"
        start = len(self.objects)
        self.keyed_kind(kind, s, name, c, r)
        # Settings named as a field (`Cannon.cannonNo=2`, `Monster/Wasp.MoveSpeed=2`) go to the
        # object as they are: the first with a template of those just placed (its markers have
        # none, and what it brings along comes after it).
        fields = {k: setting(v) for k, v in s.items() if "." in k}
        if fields:
            placed = next(o for o in self.objects[start:] if editor_templates.kind_of(o))
            placed.setdefault("properties", []).extend(prop(k, v) for k, v in fields.items())

    def keyed_kind(self, kind, s, name, c, r):
        if kind in MONSTERS:
            t = MONSTERS[kind]
            props = {}
            path = f"Monster/{t}"
            if "speed" in s:
                props[f"{path}.MoveSpeed"] = float(s["speed"])
            if "right" in s:  # walks right from the start: mirrored, positive speed
                props["scale"] = "[-1, 1]"
                props[f"{path}.MoveSpeed"] = abs(props.get(f"{path}.MoveSpeed", DEFAULT_SPEEDS[t]))
            if "patrol" in s:
                left, right = (float(v) for v in s["patrol"].split(","))
                props[f"{path}.isSmart"] = True
                props[f"{path}.leftmost"] = self.marker(f"{name}Left", (c + 0.5 + left) * TILE, (r + 1) * TILE)
                props[f"{path}.rightmost"] = self.marker(f"{name}Right", (c + 0.5 + right) * TILE, (r + 1) * TILE)
            self.foot(t, c, r, props, name)
        elif kind in PLAIN:
            t, where = PLAIN[kind]
            if where == "pipe":
                self.foot(t, c, r, {}, name, dx=0.5)
            else:
                {"foot": self.foot, "middle": self.middle, "surface": self.surface}[where](t, c, r, {}, name)
        elif kind in FLYERS:
            t = FLYERS[kind]
            props = {}
            for key, field in (("from", "Position1"), ("to", "Position2")):
                if key in s:
                    dx, dy = (float(v) for v in s[key].split(","))
                    props[f"Monster/{t}.{field}"] = self.marker(f"{name}{field}", (c + 0.5 + dx) * TILE,
                                                                (r + 1 - dy) * TILE)
            if "speed" in s:
                props[f"Monster/{t}.MoveSpeed"] = float(s["speed"])
            self.foot(t, c, r, props, name)
        elif kind == "spider":
            # It hangs from the top of its cell (under a block or a ceiling), climbs to `climb`
            # tiles below that and drops to `drop` tiles below it.
            props = {}
            for key, field in (("climb", "Position1"), ("drop", "Position2")):
                if key in s:
                    props[f"Monster/Spider.{field}"] = self.marker(f"{name}{field}", (c + 0.5) * TILE,
                                                                   (r + float(s[key])) * TILE)
            if "speed" in s:
                props["Monster/Spider.MoveSpeed"] = float(s["speed"])
            self.add("Spider", (c + 0.5) * TILE, r * TILE, props, name, point=True)
        elif kind in BOXES:
            t = BOXES[kind]
            props = {}
            names = {"knocks": "knocksLeft", "expiry": "ExpiryDuration", "look": "appearance",
                     "reward": "rewardtype"}
            for key, field in names.items():
                if key in s:
                    props[f"Box/Trigger/RewardBox.{field}"] = s[key] if key == "reward" else number(s[key])
            if "hidden" in s:
                props["Box/Trigger/RewardBox.appearance"] = 10
            self.cell(t, c, r, self.in_look(t, props), name)
            self.count_coins(t, props)
        elif kind == "lift":
            # A shuttle: its deck's top at the top of the cell, its middle on the cell's column;
            # it goes to the far end (dx, dy tiles away; dy up) first, then back and forth.
            x, y = (c + 0.5) * TILE, (r + 0.25) * TILE
            dx, dy = float(s.get("dx", 0)), float(s.get("dy", 0))
            far = self.marker(f"{name}Far", x + dx * TILE, y - dy * TILE)
            near = self.marker(f"{name}Near", x, y)
            props = {"MovingPlatform.Position1": far, "MovingPlatform.Position2": near,
                     "MovingPlatform.moveSpeed": float(s.get("speed", 2))}
            self.add("MovingPlatform", (c - 1) * TILE, r * TILE, props, name, 3 * TILE, TILE // 2)
        elif kind == "cyclic":
            top, bottom = float(s.get("top", 16)), float(s.get("bottom", -4))
            props = {"CyclicPlatform.topPos": top, "CyclicPlatform.bottomPos": bottom,
                     "CyclicPlatform.moveSpeed": float(s.get("speed", -2))}
            self.add("CyclicPlatform", (c - 1) * TILE, r * TILE, props, name, 3 * TILE, TILE // 2)
        elif kind == "lava":
            self.lava_ball(c, s, name)
        elif kind == "firebar":
            props = {"RotatingFireStick.isLong": "long" in s, "RotatingFireStick.isClockWise": "ccw" not in s}
            if "speed" in s:
                props["RotatingFireStick.rotateVelocity"] = float(s["speed"])
            self.middle("RotatingFireStick", c, r, self.in_look("RotatingFireStick", props), name)
        elif kind == "cannon":
            props = {}
            if "gap" in s:
                props["Cannon.ShootGapDuration"] = float(s["gap"])
            if "first" in s:
                props["Cannon.ShootGapTimeLeft"] = float(s["first"])
            cannon = self.foot("Cannon", c, r, props, name)
            if "late" in s:
                self.hold_back(cannon, c, r)
        elif kind == "spring":
            props = {"SpringJumper.jumpForce": float(s["force"])} if "force" in s else {}
            self.foot("Spring", c, r, props, name)
        elif kind == "octopus":
            # It rises from its cell's floor to one of two tops (`top=A,B`, tiles up) and sinks back.
            props = {}
            if "top" in s:
                a, b = (float(v) for v in s["top"].split(","))
                path = "Body/Monster/Octopus"
                props[f"{path}.highestpositionA"] = self.marker(f"{name}TopA", (c + 0.5) * TILE, (r + 1 - a) * TILE)
                props[f"{path}.highestpositionB"] = self.marker(f"{name}TopB", (c + 0.5) * TILE, (r + 1 - b) * TILE)
                props[f"{path}.lowestPosition"] = self.marker(f"{name}Bottom", (c + 0.5) * TILE, (r + 1) * TILE)
            self.foot("Octopus", c, r, props, name)
        elif kind == "seahorse":
            # It bobs between `up` tiles above its cell and `down` tiles below (one each by default).
            up, down = float(s.get("up", 1)), float(s.get("down", 1))
            x, y = (c + 0.5) * TILE, (r + 1) * TILE
            props = {"Monster/Seahorse.Position1": self.marker(f"{name}Top", x, y - up * TILE),
                     "Monster/Seahorse.Position2": self.marker(f"{name}Bottom", x, y + down * TILE)}
            if "speed" in s:
                props["Monster/Seahorse.MoveSpeed"] = float(s["speed"])
            self.foot("Seahorse", c, r, props, name)
        elif kind == "bubbles":
            # A current of bubbles rising from the cell to the surface, over and over: `n=` bubbles.
            floor = self.height - (r + 1)
            for i in range(int(s.get("n", 6))):
                props = {"Bubble.riseTop": float(s.get("top", WATER_SURFACE)), "Bubble.respawnLow": floor - 1.0,
                         "Bubble.respawnHigh": float(floor), "Bubble.respawnShift": 0.25}
                self.add("Bubble", (c + 0.5) * TILE, (r + 1 - i * 1.6) * TILE, props, f"{name}_{i}", point=True)
        elif kind == "obstacle":
            self.foot("Obstacle", c, r, {}, name)
        elif kind in BOSS_KINDS:
            # It patrols between two markers; the arena's activator moves them to the view's edges.
            # `arena=L,R`: the markers' first places, in tiles from the boss's cell.
            left, right = ((c + 0.5 + float(v)) * TILE for v in s["arena"].split(",")) if "arena" in s \
                else ((c - 10) * TILE, (c + 0.5) * TILE)
            props = {"Boss/Boss.leftmost": self.marker(f"{name}Left", left, (r + 1) * TILE),
                     "Boss/Boss.rightmost": self.marker(f"{name}Right", right, (r + 1) * TILE)}
            self.bosses.append(self.foot(BOSS_KINDS[kind], c, r, props, "Boss"))
        elif kind == "bossactivator":
            self.boss_activators.append(self.foot("BossActivator", c, r, {}, "BossActivator"))
        else:
            raise LayoutError(f"level {self.level}: the legend names an unknown kind '{kind}' (column {c}, row {r})")

    def link_boss(self):
        """The arena's activator names the map's one boss."""
        if not self.bosses and not self.boss_activators:
            return
        if len(self.bosses) != 1 or len(self.boss_activators) != 1:
            raise LayoutError(f"level {self.level}: a boss level has one boss and one 'bossactivator' "
                              f"({len(self.bosses)} and {len(self.boss_activators)} here)")
        for o in self.objects:
            if o["id"] == self.boss_activators[0]:
                o.setdefault("properties", []).append(prop("BossActivator.bossGameObject", {"object": self.bosses[0]}))

    def solid(self, r, c):
        return 0 <= r < self.height and 0 <= c < self.width and self.rows[r][c] in SOLID

    def ground_tile(self, ch, r, c):
        tiles = self.look["tiles"]
        part = GROUND_CHARACTERS[ch]
        if part not in tiles:
            raise LayoutError(f"level {self.level}: the {self.look['name']} look has no '{ch}' ({part}) tile "
                              f"(column {c}, row {r})")
        if part != "top":
            return tiles[part]
        if self.solid(r - 1, c):
            return tiles["fill"]
        if c > 0 and not self.solid(r, c - 1):
            return tiles.get("left", tiles["top"])
        if c + 1 < self.width and not self.solid(r, c + 1):
            return tiles.get("right", tiles["top"])
        return tiles["top"]

    def scenery_tile(self, ch, r, c):
        tile = self.look["scenery"][ch]
        if isinstance(tile, int):
            return tile
        body, top = tile
        return body if r > 0 and self.rows[r - 1][c] == ch else top

    def build(self):
        ground = [0] * (self.width * self.height)
        scenery = [0] * (self.width * self.height)
        player = [(c, r) for r, row in enumerate(self.rows) for c, ch in enumerate(row) if ch == "@"]
        if len(player) != 1:
            raise LayoutError(f"level {self.level}: the map needs exactly one '@' (the character's start)")
        c, r = player[0]
        self.foot("Player", c, r, name="Player")
        self.add(self.look["background"], 0, self.height * TILE, name="Background", point=True)
        front = [0] * (self.width * self.height)
        falling = []
        for r, row in enumerate(self.rows):
            for c, ch in enumerate(row):
                i = r * self.width + c
                if ch in GROUND_CHARACTERS:
                    ground[i] = self.ground_tile(ch, r, c)
                elif ch in self.look["scenery"]:
                    scenery[i] = self.scenery_tile(ch, r, c)
                elif ch == "_":
                    falling.append((c, r))
                elif ch not in ".@":
                    self.place(ch, c, r)
                    if ch == "f" or self.legend.get(ch, ("",))[0] == "firebar":
                        ground[i] = self.look["tiles"]["block"]  # the bar turns about a block
        pit = self.look["tiles"].get("pit")
        if pit:  # along the bottom of every pit; a (tile, top tile) pair fills its two lowest rows
            body, top = pit if isinstance(pit, tuple) else (pit, None)
            bottom = self.height - 1
            for c in range(self.width):
                if self.solid(bottom, c):
                    continue
                if top and not self.solid(bottom - 1, c):
                    front[(bottom - 1) * self.width + c] = top
                    front[bottom * self.width + c] = body
                else:
                    front[bottom * self.width + c] = top or body
        # Falling platforms: three '_' side by side make one.
        while falling:
            c, r = falling.pop(0)
            if (c + 1, r) not in falling or (c + 2, r) not in falling:
                raise LayoutError(f"level {self.level}: a falling platform is three '_' side by side "
                                  f"(column {c}, row {r})")
            falling.remove((c + 1, r))
            falling.remove((c + 2, r))
            self.add("FallingPlatform", c * TILE, r * TILE, {}, f"Falling{c + 1}_{r}", 3 * TILE, TILE // 2)
        self.link_boss()
        flags = sum(1 for o in self.objects if editor_templates.kind_of(o) == "WinningFlag")
        if flags != 1 and self.props.get("boss") != "true":
            raise LayoutError(f"level {self.level}: the map needs exactly one flag 'F'")
        flag_columns = [c for r, row in enumerate(self.rows) for c, ch in enumerate(row) if ch == "F"]
        if flag_columns and self.width - flag_columns[0] < VIEW_PAST_FLAG:
            raise LayoutError(f"level {self.level}: the view stops with {VIEW_PAST_FLAG} tiles of the map right "
                              f"of the flag; leave that much after it")
        if self.coins > MAX_COINS:
            raise LayoutError(f"level {self.level}: {self.coins} coins; a level registers at most {MAX_COINS}")
        # Stomped cannon shots fall out of the map; below it they go back to their cannon.
        if any(editor_templates.kind_of(o) == "Cannon" for o in self.objects):
            self.add("BottomShredder", self.width * TILE / 2, (self.height + 2) * TILE,
                     {"BoxCollider.size": f"[{self.width + 16}, 1]"}, "ShotReturn", point=True)
        # Falling out of the map anywhere kills the character.
        self.add("PlayerKiller", -8 * TILE, self.height * TILE, {"BoxCollider.size": f"[{self.width + 16}, 1]"},
                 "FallKiller", (self.width + 16) * TILE, TILE)
        water = self.props.get("water", "false") == "true"
        if water:
            self.add("WaterCeiling", 0, round((self.height - WATER_SURFACE - 1) * TILE),
                     {"BoxCollider.size": f"[{self.width}, 1]"}, "WaterCeiling", self.width * TILE, TILE)
        map_props = [prop("LevelManager.isWater", water)]
        layers = [
            {"id": 1, "name": "Scenery", "type": "tilelayer", "x": 0, "y": 0, "width": self.width,
             "height": self.height, "opacity": 1, "visible": True, "data": scenery,
             "properties": [prop("sortingLayer", "Background")]},
            {"id": 2, "name": "Ground", "type": "tilelayer", "x": 0, "y": 0, "width": self.width,
             "height": self.height, "opacity": 1, "visible": True, "data": ground,
             "properties": [prop("solid", True)]},
            {"id": 3, "name": "Objects", "type": "objectgroup", "x": 0, "y": 0, "opacity": 1, "visible": True,
             "draworder": "topdown", "objects": self.objects},
        ]
        if any(front):
            layers.insert(2, {"id": 4, "name": "Front", "type": "tilelayer", "x": 0, "y": 0, "width": self.width,
                              "height": self.height, "opacity": 1, "visible": True, "data": front,
                              "properties": [prop("sortingLayer", "Foreground")]})
        tileset = {"firstgid": 1, "source": self.look["tileset"]}
        return {"compressionlevel": -1, "type": "map", "version": "1.10", "tiledversion": "1.10.2",
                "orientation": "orthogonal", "renderorder": "right-down", "infinite": False,
                "width": self.width, "height": self.height, "tilewidth": TILE, "tileheight": TILE,
                "nextlayerid": 5 if any(front) else 4, "nextobjectid": self.next_id, "properties": map_props,
                "tilesets": [tileset], "layers": layers}


EDITOR_TEMPLATES = editor_templates.index()
DEFAULT_SPEEDS = {"Penguin": 1.2, "Rabbit": 2.2, "Shroom": 1.0, "Spiky": 1.0, "Snail": 1.0, "SnailPurple": 1.0,
                  "Fishy": 2.0, "Jumpy": 2.5}


def make(level, layouts=LAYOUTS, scenes=SCENES):
    rows, legend, props = read_layout(os.path.join(layouts, f"{level}.txt"))
    built = Level(level, rows, legend, props)
    tmj = built.build()
    out = os.path.join(scenes, f"{level}.tmj")
    with open(out, "w", encoding="utf-8") as f:
        json.dump(tmj, f, indent=1)
        f.write("\n")
    return built


def main(argv):
    # --from DIR, --into DIR: read the layouts from, and write the maps to, other folders
    # (to try a level out without touching the game's data).
    layouts, scenes = LAYOUTS, SCENES
    while argv and argv[0] in ("--from", "--into") and len(argv) > 1:
        if argv[0] == "--from":
            layouts = argv[1]
        else:
            scenes = argv[1]
        argv = argv[2:]
    if argv:
        levels = [int(a) for a in argv]
    else:
        levels = sorted(int(n[:-4]) for n in os.listdir(layouts) if re.fullmatch(r"\d+\.txt", n))
    try:
        for n in levels:
            built = make(n, layouts, scenes)
            print(f"level {n}: {built.width} x {built.height} tiles, {len(built.objects)} objects, "
                  f"{built.coins} coins")
    except (LayoutError, OSError) as e:
        sys.exit(f"make_levels: {e}")


if __name__ == "__main__":
    main(sys.argv[1:])
