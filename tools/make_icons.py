#!/usr/bin/env python3
"""Writes the desktop icons (hicolor sizes) from the game's icon sprite, data/art/ui/app_icon.art.

Each size is the sprite scaled up by whole pixels, centred on a transparent square, so the pixel
art stays sharp. Run after changing the sprite; the PNGs under packaging/icons are checked in.
"""
import pathlib
import struct
import sys
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
ART = ROOT / "data/art/ui/app_icon.art"
OUT = ROOT / "packaging/icons"
NAME = "org.gemhop.Gemhop.png"
SIZES = (16, 32, 48, 64, 128, 256)


def colour(text):
    if text == "transparent":
        return (0, 0, 0, 0)
    h = text.lstrip("#")
    if len(h) in (3, 4):
        h = "".join(c * 2 for c in h)
    if len(h) == 6:
        h += "ff"
    if len(h) != 8:
        raise ValueError(f"not a colour: {text}")
    return tuple(int(h[i:i + 2], 16) for i in range(0, 8, 2))


def read_sprite(path, name):
    palette = {".": (0, 0, 0, 0)}
    rows, current, in_frame = [], None, False
    for raw in path.read_text().splitlines():
        line = raw.strip()
        if in_frame:
            if not line:
                in_frame = False
                if current == name and rows:
                    return rows
                continue
            if current == name:
                rows.append([palette[c] for c in line])
            continue
        if not line or line.startswith("#"):
            continue
        words = line.split()
        if words[0] == "color":
            palette[words[1]] = colour(words[2])
        elif words[0] == "sprite":
            current, rows = words[1], []
        elif words[0] == "frame":
            if current == name and rows:
                return rows  # only the first frame
            in_frame = True
    if rows:
        return rows
    raise SystemExit(f"{path}: no sprite {name}")


def png(width, height, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in pixels)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def scaled(rows, size):
    h, w = len(rows), len(rows[0])
    k = max(1, min(size // w, size // h))
    ox, oy = (size - w * k) // 2, (size - h * k) // 2
    empty = (0, 0, 0, 0)
    return [[rows[(y - oy) // k][(x - ox) // k] if 0 <= x - ox < w * k and 0 <= y - oy < h * k else empty
             for x in range(size)] for y in range(size)]


def main():
    rows = read_sprite(ART, "app_icon")
    for size in SIZES:
        target = OUT / f"{size}x{size}" / NAME
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(png(size, size, scaled(rows, size)))
        print(target.relative_to(ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main())
