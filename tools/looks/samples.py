"""The sample map of each world look (data/scenes/look_<look>.tmj): a short stretch that
shows the look's tiles, background, scenery and blocks, and ends at a flag. They are not
levels of the game; tests load them and screenshots are taken of them."""
from sample_map import SampleMap


def blocks(world, hidden):
    """The blocks a look uses: its brick look (BreakableBlock.world) and hidden-box look (RewardBox.appearance)."""
    return {
        "b": ("object", "Brick", [("Block/Trigger/BreakableBlock.world", world)], "cell"),
        "?": ("object", "CoinBox", [], "cell"),
        "h": ("object", "CoinBox", [("Box/Trigger/RewardBox.appearance", hidden)], "cell"),
        "o": ("object", "Coin", [], "cell"),
        "@": ("player",),
        "f": ("object", "WinningFlag", [], "foot"),
    }


CASTLE = [
    "WWWWWWWWWWWWWWWWWWWWWWWWWW..............................................",
    "BBBBBBBBBBBBBBBBBBBBBBBBBB..............................................",
    "........................................................................",
    "........T.......................T..........................T............",
    "........|.......................|..........................|............",
    "........|.......................|...........ooo............|............",
    "....t...|....t..............t...|.....t....................|.....t......",
    "........|.......................|...........BBB............|............",
    "........|...bbhbb...............|.......................B..|............",
    "........|.......................|......................BB..|............",
    "........|..........ooo..........|...o.o...............BBB..|............",
    "...@....|.......................|.....................BBBB.|.....f......",
    "FFFFFFFFFFFFFFFFF>.....<FFFFFFFFFFFFFFFF>......<FFFFFFFFFFFFFFFFFFFFFFFF",
    "WWWWWWWWWWWWWWWWWW~~x~~WWWWWWWWWWWWWWWWWW~~~x~~WWWWWWWWWWWWWWWWWWWWWWWWW",
]


def castle():
    legend = {
        "F": ("tile", "Ground", 0), "W": ("tile", "Ground", 1), "B": ("tile", "Ground", 2),
        "<": ("tile", "Ground", 3), ">": ("tile", "Ground", 4),
        "~": ("tile", "Front", 5), "L": ("tile", "Front", 6),
        "|": ("tile", "Scenery", 7), "T": ("tile", "Scenery", 8),
        "t": ("object", "Torch", [], "mid"),
        "x": [("tile", "Front", 5), ("object", "LavaBubbles", [], "surface")],
        **blocks(2, 12),
    }
    return SampleMap("castle", CASTLE, legend)


ICE = [
    "........................................................................",
    "........................................................................",
    "........................................................................",
    "........................................................................",
    "......................................ooo...............................",
    "...............................IIIIIIIIIIII.............................",
    "...............................ZZ.Z..Z.Z.ZZ.............................",
    "...........bhb?b........................................ooo.............",
    "........................................................................",
    "....P...............P.............................P.....ooo...P.........",
    "....p.......c.......p............c.........BB.....p...B.....c.p..f......",
    "...@......D....................D..........BBB.........BB.......D........",
    "GGGGGGGGGGGGGGGGGG>....<GGGGGGGGGGGGGGGGGGGGGGGGGGG>...<GGGGGGGGGGGGGGGG",
    "FFFFFFFFFFFFFFFFFFF....FFFFFFFFFFFFFFFFFFFFFFFFFFFFF...FFFFFFFFFFFFFFFFF",
]


def ice():
    legend = {
        "G": ("tile", "Ground", 0), "F": ("tile", "Ground", 1), "B": ("tile", "Ground", 2),
        "<": ("tile", "Ground", 3), ">": ("tile", "Ground", 4), "R": ("tile", "Ground", 5),
        "I": ("tile", "Ground", 2), "Z": ("tile", "Scenery", 6),
        "P": ("tile", "Scenery", 7), "p": ("tile", "Scenery", 8), "D": ("tile", "Scenery", 9),
        "c": ("object", "IceCrystal", [], "foot"),
        **blocks(3, 14),
    }
    return SampleMap("ice", ICE, legend)


DESERT = [
    "........................................................................",
    "........................................................................",
    "........................................................................",
    ".....................ooo...........................ooo..................",
    "........................................................................",
    "..............bbhbb.....................................................",
    "...................................C....................................",
    "...................................|.....ooo......C.....................",
    ".........C.........................|..............|..........C..........",
    ".........|.....o.o.o......SSSS.....|.......SS.....|.....B....|..........",
    ".........|...............SSSSSS....|......SSSS....|....BB....|..........",
    "...@w....|........w............w.w.|..w.........w.|...BBB...w|.f........",
    "GGGGGGGGGGGGGGGGGGGG>....<GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
    "FFFFFFFFFFFFFFFFFFFFF....FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
]


def desert():
    """The desert under water: the water background, its surface as a ceiling, weed."""
    legend = {
        "G": ("tile", "Ground", 6), "F": ("tile", "Ground", 7), "S": ("tile", "Ground", 5),
        "B": ("tile", "Ground", 2), "<": ("tile", "Ground", 6), ">": ("tile", "Ground", 6),
        "|": ("tile", "Scenery", 8), "C": ("tile", "Scenery", 9),
        "w": ("object", "WaterWeed", [], "foot"),
        **blocks(1, 11),
    }
    return SampleMap("desert", DESERT, legend, map_properties=[("LevelManager.isWater", True)],
                     background="WaterBackground", spans=[("WaterCeiling", 20)])


DUSK = [
    "........................................................................",
    "........................................................................",
    "........................................................................",
    "...............................................ooo......................",
    "....................o.o.o...............................................",
    "..............bb?hb.........................BBBB........................",
    "........................................................................",
    ".........................PPPPPPP........................................",
    ".......................TT.......TT........................ooo...........",
    "....................BB..................BB.........B....................",
    "...................BBB..................BBB.......BB....................",
    "...@......X.x...u.BBBB.........u....X...BBBB.....BBB....x...f...........",
    "GGGGGGGGGGGGGGGGGGGGGGG>.........<GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
    "FFFFFFFFFFFFFFFFFFFFFFFF.........FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
]


def dusk():
    legend = {
        "G": ("tile", "Ground", 0), "F": ("tile", "Ground", 1), "B": ("tile", "Ground", 2),
        "<": ("tile", "Ground", 3), ">": ("tile", "Ground", 4), "P": ("tile", "Ground", 5),
        "T": ("tile", "Scenery", 6), "X": ("tile", "Scenery", 8),
        "u": ("object", "Tumbleweed", [], "foot"),
        "x": ("object", "Tumbleweed", [], "foot"),
        **blocks(1, 11),
    }
    return SampleMap("dusk", DUSK, legend)


NIGHT = [
    "........................................................................",
    "........................................................................",
    "........................................................................",
    "...............................................ooo......................",
    "........................................................................",
    "...........bhbb.........................................................",
    "........................................................................",
    "..........................SSSS................ooo.......................",
    "........................................................................",
    "........T.............................T..........T......................",
    "........|.....o.o.o.......l...........|...BB.....|.....l................",
    "...@....|...Y....l....R.RR.R....Y.....|..BBB.....|..Y........f..........",
    "GGGGGGGGGGGGGGGGGGGG>....<GGGGGGGGGGGGGGGGGG>...<GGGGGGGGGGGGGGGGGGGGGGG",
    "FFFFFFFFFFFFFFFFFFFFF....FFFFFFFFFFFFFFFFFFFF...FFFFFFFFFFFFFFFFFFFFFFFF",
]


def night():
    legend = {
        "G": ("tile", "Ground", 0), "F": ("tile", "Ground", 1), "B": ("tile", "Ground", 2),
        "<": ("tile", "Ground", 3), ">": ("tile", "Ground", 4), "S": ("tile", "Ground", 5),
        "T": ("tile", "Scenery", 6), "|": ("tile", "Scenery", 7), "Y": ("tile", "Scenery", 8),
        "R": ("tile", "Scenery", 9),
        "l": ("object", "Lantern", [], "foot"),
        "y": ("object", "Fireflies", [], "mid"),
        **blocks(4, 13),
    }
    return SampleMap("night", NIGHT, legend)



DUNES = [
    "........................................................................",
    "........................................................................",
    "........................................................................",
    "........................................ooo.............................",
    "........................................................................",
    ".............bb?hb.................BBBB.................................",
    "........................................................................",
    ".........................................................ooo............",
    "........................................................................",
    "..................o.o.o...........SS.......................B............",
    "..........K.......................SS............K........BB.............",
    "...@......k.....................SSSS............k.......BBB.....f.......",
    "GGGGGGGGGGGGGGGGGGGGGG>.....<GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
    "FFFFFFFFFFFFFFFFFFFFFFF.....FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
]


def dunes():
    """A dry stretch of the desert world: sand, sandstone, cacti, the land background."""
    legend = {
        "G": ("tile", "Ground", 0), "F": ("tile", "Ground", 1), "B": ("tile", "Ground", 2),
        "<": ("tile", "Ground", 3), ">": ("tile", "Ground", 4), "S": ("tile", "Ground", 5),
        "K": ("tile", "Scenery", 10), "k": ("tile", "Scenery", 11),
        **blocks(1, 11),
    }
    return SampleMap("desert", DUNES, legend, background="DesertBackground")


SAMPLES = {"castle": castle, "ice": ice, "desert": desert, "dunes": dunes, "dusk": dusk, "night": night}
