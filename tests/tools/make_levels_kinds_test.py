#!/usr/bin/env python3
"""The layout tool's legend kinds for the sea and the bosses: each object goes where its
template expects it, with its markers at the heights the legend asks for; a boss is woken by
its activator, and a level with a boss and no activator (or the other way round) is refused."""
import importlib.util
import json
import os
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
module = importlib.util.spec_from_file_location("make_levels", os.path.join(ROOT, "tools", "make_levels.py"))
make_levels = importlib.util.module_from_spec(module)
module.loader.exec_module(make_levels)

TILE = 16


def build(legend, drawn, properties=None):
    """A flat 14-row map with the start at the left, `drawn` characters placed at (column,
    row), and a flag unless it is a boss level."""
    rows = [["."] * 20 for _ in range(14)]
    rows[12] = rows[13] = ["#"] * 20
    rows[11][1] = "@"
    properties = dict(properties or {})
    if properties.get("boss") != "true":
        rows[11][10] = "F"
    for ch, c, r in drawn:
        rows[r][c] = ch
    layout = "legend:\n" + "".join(f"{k} = {v}\n" for k, v in legend.items())
    layout += "properties:\n" + "".join(f"{k} = {v}\n" for k, v in properties.items())
    layout += "map:\n" + "\n".join("".join(r) for r in rows) + "\n"
    with tempfile.TemporaryDirectory() as d:
        with open(os.path.join(d, "1.txt"), "w") as f:
            f.write(layout)
        make_levels.make(1, d, d)
        with open(os.path.join(d, "1.tmj")) as f:
            return json.load(f)


def objects(tmj, kind=None):
    found = next(l for l in tmj["layers"] if l["name"] == "Objects")["objects"]
    return [o for o in found if kind is None or kind_of(o) == kind]


def kind_of(o):
    """An object's kind: its own type or its editor template's ("" for a plain marker)."""
    return make_levels.editor_templates.kind_of(o)


def value(o, name):
    return next((p["value"] for p in o.get("properties", []) if p["name"] == name), None)


def height(tmj, o):
    """An object's height above the map's bottom, in tiles (Tiled's y grows downwards)."""
    return (tmj["height"] * TILE - o["y"]) / TILE


def target(tmj, o, name):
    ref = value(o, name)
    return next(x for x in objects(tmj) if x["id"] == ref)


class SeaKindsTest(unittest.TestCase):
    def test_swimmers_markers_stand_where_the_legend_puts_them(self):
        # kind, property paths of its markers, the markers' heights above the map's bottom
        # (the cell at row 9 has its floor 4 tiles up)
        cases = [
            ("octopus top=3,5", ["Body/Monster/Octopus.highestpositionA", "Body/Monster/Octopus.highestpositionB",
                                 "Body/Monster/Octopus.lowestPosition"], [7, 9, 4]),
            ("seahorse up=2 down=1.5", ["Monster/Seahorse.Position1", "Monster/Seahorse.Position2"], [6, 2.5]),
            ("seahorse", ["Monster/Seahorse.Position1", "Monster/Seahorse.Position2"], [5, 3]),
        ]
        for kind, paths, heights in cases:
            with self.subTest(kind=kind):
                tmj = build({"Q": kind}, [("Q", 5, 9)], {"water": "true"})
                template = kind.split()[0].capitalize()
                (swimmer,) = objects(tmj, template)
                self.assertEqual((swimmer["x"] / TILE, height(tmj, swimmer)), (5.5, 4))
                self.assertEqual([height(tmj, target(tmj, swimmer, p)) for p in paths], heights)

    def test_an_octopus_without_tops_keeps_its_templates_markers(self):
        (octopus,) = objects(build({"Q": "octopus"}, [("Q", 5, 9)], {"water": "true"}), "Octopus")
        self.assertEqual(octopus.get("properties", []), [])

    def test_a_fish_turned_right_is_mirrored_and_swims_right(self):
        tmj = build({"y": "fishy", "Y": "fishy right speed=3"}, [("y", 5, 6), ("Y", 7, 6)], {"water": "true"})
        left, right = objects(tmj, "Fishy")
        self.assertEqual(value(left, "scale"), None)
        self.assertEqual(value(right, "scale"), "[-1, 1]")
        self.assertEqual(value(right, "Monster/Fishy.MoveSpeed"), 3.0)

    def test_a_current_rises_from_its_cell_to_the_surface(self):
        tmj = build({"u": "bubbles n=4"}, [("u", 6, 11)], {"water": "true"})
        bubbles = objects(tmj, "Bubble")
        self.assertEqual(len(bubbles), 4)
        self.assertEqual({b["x"] / TILE for b in bubbles}, {6.5})
        for b in bubbles:
            self.assertEqual(value(b, "Bubble.riseTop"), 11.75)
            self.assertEqual((value(b, "Bubble.respawnLow"), value(b, "Bubble.respawnHigh")), (1.0, 2.0))

    def test_fire_bars_burn_blue_under_water_only(self):
        for water in (True, False):
            with self.subTest(water=water):
                tmj = build({"e": "firebar speed=60"}, [("f", 4, 8), ("e", 8, 8)], {"water": str(water).lower()})
                bars = objects(tmj, "RotatingFireStick")
                self.assertEqual([value(b, "RotatingFireStick.isSea") for b in bars], [True, True] if water else
                                 [None, None])


class BossTest(unittest.TestCase):
    def test_the_activator_wakes_the_boss_which_patrols_between_two_markers(self):
        tmj = build({"B": "bossstone", "A": "bossactivator"}, [("A", 4, 11), ("B", 15, 11)], {"boss": "true"})
        (boss,) = objects(tmj, "BossStone")
        (activator,) = objects(tmj, "BossActivator")
        self.assertEqual(value(activator, "BossActivator.bossGameObject"), boss["id"])
        self.assertEqual(kind_of(target(tmj, boss, "Boss/Boss.leftmost")), "")
        self.assertEqual(kind_of(target(tmj, boss, "Boss/Boss.rightmost")), "")
        self.assertEqual(objects(tmj, "WinningFlag"), [])

    def test_a_boss_and_its_activator_come_as_one_pair(self):
        legend = {"B": "bossstone", "K": "bosskong", "A": "bossactivator"}
        message = "a boss level has one boss and one 'bossactivator'"
        cases = [
            ([("B", 15, 11)], message),
            ([("A", 4, 11)], message),
            ([("A", 4, 11), ("A", 5, 11), ("B", 15, 11)], message),
            ([("A", 4, 11), ("B", 15, 11), ("K", 16, 11)], message),
        ]
        for drawn, message in cases:
            with self.subTest(drawn=drawn):
                with self.assertRaises(make_levels.LayoutError) as caught:
                    build(legend, drawn, {"boss": "true"})
                self.assertIn(message, str(caught.exception))


if __name__ == "__main__":
    unittest.main()
