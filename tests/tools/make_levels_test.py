#!/usr/bin/env python3
"""The layout tool dresses a level in its look: the right tiles of the look's tile set for
each part of the ground and scenery, its background, its brick and hidden-box codes, and
water when the level is under water."""
import contextlib
import importlib.util
import io
import json
import os
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
module = importlib.util.spec_from_file_location("make_levels", os.path.join(ROOT, "tools", "make_levels.py"))
make_levels = importlib.util.module_from_spec(module)
module.loader.exec_module(make_levels)

# A floor with a pit, a raised block, a stone tile and a two-tile column; a brick and a
# hidden box; the start and the flag. Row 12 is the floor's top, row 13 its fill.
ROWS = [
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    ".bh.......",
    "......X...",
    "......|...",
    ".@F...|..=",
    "###...####",
    "###...####",
]


def build(properties, rows=ROWS):
    with tempfile.TemporaryDirectory() as d:
        layout = "properties:\n" + "".join(f"{k} = {v}\n" for k, v in properties.items())
        layout += "map:\n" + "\n".join(rows) + "\n"
        with open(os.path.join(d, "1.txt"), "w") as f:
            f.write(layout)
        make_levels.make(1, d, d)
        with open(os.path.join(d, "1.tmj")) as f:
            return json.load(f)


def sprites(tmj):
    """Tile id → sprite name of the map's tile set."""
    tileset = tmj["tilesets"][0]
    if "source" in tileset:
        with open(os.path.join(ROOT, "data", "scenes", tileset["source"])) as f:
            tileset = json.load(f)
    return {t["id"] + 1: next(p["value"] for p in t["properties"] if p["name"] == "sprite") for t in tileset["tiles"]}


def layer(tmj, name):
    return next((l for l in tmj["layers"] if l["name"] == name), None)


def at(tmj, name, c, r):
    data = layer(tmj, name)["data"]
    return sprites(tmj).get(data[r * tmj["width"] + c])


def kind_of(o):
    """An object's kind: its own type, or its editor template's (templates/…/<Kind>.tj)."""
    return o.get("type") or os.path.basename(o.get("template", ""))[:-len(".tj")]


def objects(tmj, kind):
    return [o for o in layer(tmj, "Objects")["objects"] if kind_of(o) == kind]


def value(o, name):
    return next((p["value"] for p in o.get("properties", []) if p["name"] == name), None)


class LooksTest(unittest.TestCase):
    # look, water, floor top, fill, left end, right end, block, stone, column body, column top,
    # background, brick code, hidden-box code
    CASES = [
        ("green", False, "tile_ground", "tile_dirt", "tile_ground", "tile_ground", "tile_brick", None,
         None, None, "GreenBackground", None, 10),
        ("castle", False, "tile_castle_floor", "tile_castle_wall", "tile_castle_floor_left",
         "tile_castle_floor_right", "tile_castle_block", None, "tile_castle_pillar", "tile_castle_pillar_top",
         "CastleBackground", 2, 12),
        ("ice", False, "tile_ice_ground", "tile_ice_fill", "tile_ice_ground_left", "tile_ice_ground_right",
         "tile_ice_block", "tile_ice_rock", "tile_ice_pine", "tile_ice_pine_top", "IceBackground", 3, 14),
        ("desert", False, "tile_desert_ground", "tile_desert_fill", "tile_desert_ground_left",
         "tile_desert_ground_right", "tile_desert_block", "tile_desert_brickwork", "tile_desert_cactus",
         "tile_desert_cactus_top", "DesertBackground", 1, 11),
        ("desert", True, "tile_desert_seabed", "tile_desert_seabed_fill", "tile_desert_seabed",
         "tile_desert_seabed", "tile_desert_block", "tile_desert_brickwork", "tile_desert_column",
         "tile_desert_column_top", "WaterBackground", 1, 11),
        ("dusk", False, "tile_dusk_ground", "tile_dusk_fill", "tile_dusk_ground_left", "tile_dusk_ground_right",
         "tile_dusk_block", "tile_dusk_planks", "tile_dusk_post", "tile_dusk_post_top", "DuskBackground", 1, 11),
        ("night", False, "tile_night_ground", "tile_night_fill", "tile_night_ground_left",
         "tile_night_ground_right", "tile_night_block", "tile_night_stone", "tile_night_pillar",
         "tile_night_pillar_top", "NightBackground", 4, 13),
    ]

    def test_each_look_places_its_own_tiles_background_and_codes(self):
        for (look, water, top, fill, left, right, block, stone, column, column_top, background, brick,
             hidden) in self.CASES:
            with self.subTest(look=look, water=water):
                props = {"look": look}
                rows = ROWS
                if water:
                    props["water"] = "true"
                if stone is None:
                    rows = [r.replace("=", "X") for r in rows]
                if column is None:
                    rows = [r.replace("|", ".") for r in rows]
                tmj = build(props, rows)
                self.assertEqual(at(tmj, "Ground", 1, 12), top)
                self.assertEqual(at(tmj, "Ground", 1, 13), fill)
                self.assertEqual(at(tmj, "Ground", 6, 12), left)   # the pit to its left
                self.assertEqual(at(tmj, "Ground", 2, 12), right)  # the pit to its right
                self.assertEqual(at(tmj, "Ground", 6, 9), block)
                if stone:
                    self.assertEqual(at(tmj, "Ground", 9, 11), stone)
                    self.assertEqual(at(tmj, "Ground", 9, 12), fill)  # stone counts as solid above
                if column:
                    self.assertEqual(at(tmj, "Scenery", 6, 10), column_top)
                    self.assertEqual(at(tmj, "Scenery", 6, 11), column)
                self.assertEqual([kind_of(o) for o in layer(tmj, "Objects")["objects"][1:2]], [background])
                self.assertEqual(value(objects(tmj, "Brick")[0], "Block/Trigger/BreakableBlock.world"), brick)
                self.assertEqual(value(objects(tmj, "RewardBox")[0], "Box/Trigger/RewardBox.appearance"), hidden)
                ceilings = objects(tmj, "WaterCeiling")
                self.assertEqual(tmj["properties"], [make_levels.prop("LevelManager.isWater", water)])
                self.assertEqual(len(ceilings), 1 if water else 0)
                if water:  # its bottom is the surface, 11.75 units above the map's bottom
                    self.assertEqual((tmj["height"] * 16 - ceilings[0]["y"] - ceilings[0]["height"]) / 16, 11.75)
                    self.assertEqual(value(ceilings[0], "BoxCollider.size"), f"[{tmj['width']}, 1]")

    def test_a_looks_pit_tiles_lie_in_the_bottom_of_every_pit_only(self):
        # the castle's lava along the bottom; the ice world's water: its surface over deep water,
        # or the surface alone where the pit is one row deep; looks without pit tiles draw nothing
        shallow = ROWS[:12] + ["##########", "###...####"]
        for look, rows, row12, row13 in (
                ("castle", ROWS, None, "tile_castle_lava_top"),
                ("ice", ROWS, "tile_ice_water", "tile_ice_deep_water"),
                ("ice", shallow, None, "tile_ice_water")):
            with self.subTest(look=look, rows=rows[12]):
                tmj = build({"look": look}, [r.replace("=", "X") for r in rows])
                for r, pit in ((12, row12), (13, row13)):
                    along = [at(tmj, "Front", c, r) for c in range(tmj["width"])]
                    self.assertEqual(along, [None] * 3 + [pit] * 3 + [None] * (tmj["width"] - 6))
        for look in ("desert", "dusk", "night"):
            with self.subTest(look=look):
                self.assertIsNone(layer(build({"look": look}), "Front"))

    def test_own_characters_place_the_looks_scenery(self):
        rows = [r for r in ROWS]
        rows[11] = ".@Ft....,."
        rows[8] = ".bh...'..."
        tmj = build({"look": "ice"}, rows)
        self.assertEqual(len(objects(tmj, "IceCrystal")), 1)
        self.assertEqual(at(tmj, "Scenery", 8, 11), "tile_ice_snowdrift")
        self.assertEqual(at(tmj, "Scenery", 6, 8), "tile_ice_icicles")

    def test_unknown_looks_and_characters_of_other_looks_are_refused(self):
        cases = [
            ({"look": "moon"}, ROWS, "no look 'moon'"),
            ({"look": "green"}, [r.replace("|", ".") for r in ROWS], "the green look has no '=' (stone) tile"),
            ({"look": "castle"}, [r.replace("=", "'") for r in ROWS], "the castle look's own characters are 't|'"),
            ({"look": "desert"}, [r.replace("=", "t") for r in ROWS], "the desert look's own characters are '|'"),
        ]
        for props, rows, message in cases:
            with self.subTest(message=message):
                with self.assertRaises(make_levels.LayoutError) as caught:
                    build(dict(props), rows)
                self.assertIn(message, str(caught.exception))


class LegendKindsTest(unittest.TestCase):
    FLOOR = ["." * 12] * 11 + [".@F.........", "#" * 12, "#" * 12]

    def build(self, legend, placed, props=None):
        rows = [r for r in self.FLOOR]
        rows[placed[0]] = rows[placed[0]][:placed[1]] + "Z" + rows[placed[0]][placed[1] + 1:]
        properties = dict(props or {"look": "ice"})
        with tempfile.TemporaryDirectory() as d:
            layout = "properties:\n" + "".join(f"{k} = {v}\n" for k, v in properties.items())
            layout += f"legend:\nZ = {legend}\nmap:\n" + "\n".join(rows) + "\n"
            with open(os.path.join(d, "1.txt"), "w") as f:
                f.write(layout)
            make_levels.make(1, d, d)
            with open(os.path.join(d, "1.tmj")) as f:
                return json.load(f)

    def marker(self, tmj, o, name):
        target = value(o, name)
        return next(m for m in layer(tmj, "Objects")["objects"] if m["id"] == target)

    def test_flyers_and_spiders_get_their_path_from_the_cell(self):
        tmj = self.build("birdy from=-2,1 to=3,1 speed=2.5", (9, 5))
        birdy = objects(tmj, "Birdy")[0]
        self.assertEqual((birdy["x"], birdy["y"]), (5.5 * 16, 10 * 16))  # on the floor of its cell
        self.assertEqual((self.marker(tmj, birdy, "Monster/Birdy.Position1")["x"],
                          self.marker(tmj, birdy, "Monster/Birdy.Position1")["y"]), (3.5 * 16, 9 * 16))
        self.assertEqual(self.marker(tmj, birdy, "Monster/Birdy.Position2")["x"], 8.5 * 16)
        self.assertEqual(value(birdy, "Monster/Birdy.MoveSpeed"), 2.5)

        tmj = self.build("spider climb=1 drop=6", (3, 4))
        spider = objects(tmj, "Spider")[0]
        self.assertEqual((spider["x"], spider["y"]), (4.5 * 16, 3 * 16))  # hangs from the top of its cell
        self.assertEqual(self.marker(tmj, spider, "Monster/Spider.Position1")["y"], 4 * 16)
        self.assertEqual(self.marker(tmj, spider, "Monster/Spider.Position2")["y"], 9 * 16)

    def test_a_boss_level_names_its_boss_for_the_activator(self):
        rows = [r for r in self.FLOOR]
        rows[11] = ".@..A....B.."
        with tempfile.TemporaryDirectory() as d:
            with open(os.path.join(d, "1.txt"), "w") as f:
                f.write("properties:\nlook = castle\nboss = true\nlegend:\nA = bossactivator\nB = bossbear arena=-6,0\n"
                        "map:\n" + "\n".join(rows) + "\n")
            make_levels.make(1, d, d)
            with open(os.path.join(d, "1.tmj")) as f:
                tmj = json.load(f)
        boss = objects(tmj, "BossBear")[0]
        self.assertEqual(boss["name"], "Boss")
        self.assertEqual(value(objects(tmj, "BossActivator")[0], "BossActivator.bossGameObject"), boss["id"])
        self.assertEqual(self.marker(tmj, boss, "Boss/Boss.leftmost")["x"], 3.5 * 16)
        self.assertEqual(self.marker(tmj, boss, "Boss/Boss.rightmost")["x"], 9.5 * 16)

    def test_settings_named_as_fields_go_to_the_object_placed(self):
        tmj = self.build("cannon gap=2 late Cannon.cannonNo=2", (11, 6))
        cannon = objects(tmj, "Cannon")[0]
        self.assertEqual(value(cannon, "Cannon.cannonNo"), 2)
        self.assertEqual(value(cannon, "Cannon.ShootGapDuration"), 2.0)
        self.assertIsNone(value(objects(tmj, "ActivationTrigger")[0], "Cannon.cannonNo"))

    def test_a_legend_letter_that_is_a_map_character_is_warned_about(self):
        rows = [r for r in self.FLOOR]
        rows[11] = ".@F.m......."
        with tempfile.TemporaryDirectory() as d:
            with open(os.path.join(d, "1.txt"), "w") as f:
                f.write("properties:\nlook = ice\nlegend:\nm = lava\nmap:\n" + "\n".join(rows) + "\n")
            said = io.StringIO()
            with contextlib.redirect_stderr(said):
                make_levels.make(1, d, d)
            with open(os.path.join(d, "1.tmj")) as f:
                tmj = json.load(f)
        self.assertIn("legend letter 'm' is already a map character", said.getvalue())
        self.assertEqual(len(objects(tmj, "Shroom")), 1)

    def test_bad_legends_are_refused(self):
        cases = [
            ("a boss level has one boss and one", "properties:\nlook = castle\nboss = true\nlegend:\nA = bossactivator\nmap:\n"),
            ("unknown kind 'dragon'", "properties:\nlook = ice\nlegend:\nZ = dragon\nmap:\n"),
        ]
        rows = [r for r in self.FLOOR]
        rows[11] = ".@F.A...Z..."
        for message, head in cases:
            with self.subTest(message=message):
                with tempfile.TemporaryDirectory() as d:
                    with open(os.path.join(d, "1.txt"), "w") as f:
                        f.write(head + "\n".join(r.replace("A", "A" if "A =" in head else ".")
                                                 .replace("Z", "Z" if "Z =" in head else ".") for r in rows) + "\n")
                    with self.assertRaises(make_levels.LayoutError) as caught:
                        make_levels.make(1, d, d)
                    self.assertIn(message, str(caught.exception))


if __name__ == "__main__":
    unittest.main()
