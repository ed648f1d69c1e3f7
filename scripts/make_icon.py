#!/usr/bin/env python3
"""Writes res/app.ico: one 32x32 image, 8 bits per pixel (256-colour palette), and beside it
res/app_icon_image.bin, the same image alone: the script keyconfig.rc holds it as an RT_ICON
resource of its own number, so that no icon of a game's script takes the number too.

The picture is a game pad on a blue tile. With --game it writes examples/game/game.ico
instead, the example game's own icon: a yellow star on a red tile. Run it again only to
change a picture; the icons it writes are committed.
"""
import math
import os
import struct
import sys

W = H = 32


def palette():
    # 0 transparent-black, then a few colours, rest a grey ramp.
    colours = [(0, 0, 0), (40, 90, 200), (250, 250, 250), (30, 30, 30), (220, 60, 60),
               (60, 180, 90), (240, 200, 40), (20, 50, 130)]
    while len(colours) < 256:
        g = (len(colours) * 255) // 255
        colours.append((g, g, g))
    return colours


def tile(fill, border):
    """A W x H picture of colour fill with a one-pixel frame of colour border."""
    px = [[fill] * W for _ in range(H)]
    for y in range(H):
        for x in range(W):
            if x in (0, W - 1) or y in (0, H - 1):
                px[y][x] = border
    return px


def picture():
    px = tile(1, 7)
    # pad body
    for y in range(10, 23):
        for x in range(4, 28):
            px[y][x] = 2
    for y in range(23, 27):
        for x in list(range(4, 11)) + list(range(21, 28)):
            px[y][x] = 2
    # cross on the left
    for i in range(-3, 4):
        px[16 + i][9] = 3
        px[16][9 + i] = 3
    # buttons on the right
    for (cx, cy, c) in ((21, 14, 4), (24, 17, 5), (21, 20, 6), (18, 17, 3)):
        for dy in (-1, 0, 1):
            for dx in (-1, 0, 1):
                px[cy + dy][cx + dx] = c
    return px


def game_picture():
    px = tile(4, 3)
    # a five-pointed star: a pixel is inside when nearer the centre than the star's edge at
    # its angle (13 pixels at a point, 5 between two)
    for y in range(H):
        for x in range(W):
            dx, dy = x - 15.5, y - 16.5
            r = math.hypot(dx, dy)
            a = math.atan2(dy, dx) + math.pi / 2 + math.pi / 5
            k = (a % (2 * math.pi / 5)) / (2 * math.pi / 5)  # 0..1 within one point
            if r < 5 + 8 * (1 - abs(1 - 2 * k)):
                px[y][x] = 6
    return px


def main(path, game):
    pal = palette()
    px = game_picture() if game else picture()
    xor = b"".join(bytes(px[H - 1 - y]) for y in range(H))  # bottom-up rows
    and_row = b"\x00" * 4  # 32 bits, padded to 4 bytes: all opaque
    mask = and_row * H
    header = struct.pack("<IiiHHIIiiII", 40, W, H * 2, 1, 8, 0, len(xor) + len(mask), 0, 0, 256, 0)
    pal_bytes = b"".join(bytes((b, g, r, 0)) for (r, g, b) in pal)
    image = header + pal_bytes + xor + mask
    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", W, H, 0, 0, 1, 8, len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(icondir + entry + image)
    if not game:
        with open(os.path.join(os.path.dirname(path), "app_icon_image.bin"), "wb") as f:
            f.write(image)


if __name__ == "__main__":
    if sys.argv[1:] == ["--game"]:
        main("examples/game/game.ico", True)
    else:
        main(sys.argv[1] if len(sys.argv) > 1 else "res/app.ico", False)
