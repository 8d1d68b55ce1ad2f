#!/usr/bin/env python3
"""Writes the CS6 build's cursor images: one small PNG per cursor number the
tools use, into resources/KALDORIX5_CS6.resources/PNGI/<number>.

Each image is 16 x 16, its hot spot the top left pixel: an arrow from the hot
spot, and the number's last three digits as rows of dots at the bottom right
so that the images differ. Option twins (number + 1) carry a plus sign."""
import os
import struct
import sys
import zlib

WARP = [16100, 16110, 16120, 16200, 16210, 16220, 16500, 16300, 16310, 16320, 16400,
        16410, 16420, 16600, 16700, 16800, 16810, 16820, 16900, 16910, 16920, 17000]
WAVE = [17010, 17020, 17030, 17040, 17050]
OTHERS = [16050, 16054, 16055, 16056, 16057, 16068, 16510, 17060]
SIZE = 16


def numbers():
    """Each number with whether it is an Option twin."""
    out = {n: False for n in OTHERS}
    for n in WARP + WAVE:
        out[n] = False
        out[n + 1] = True
    return sorted(out.items())


def pixels(number, twin):
    ink = [[False] * SIZE for _ in range(SIZE)]
    for i in range(10):  # the arrow, its tip on the hot spot
        for j in range(i // 2 + 1):
            ink[i][j] = True
    for row, digit in enumerate(f"{number % 1000:03d}"):  # one row of dots per digit
        for d in range(int(digit)):
            ink[10 + 2 * row][15 - d] = True
    if twin:
        for i in range(11, 16):
            ink[3][i] = ink[i - 10][13] = True
    return ink


def png(ink):
    raw = b"".join(b"\x00" + b"".join(b"\x00\x00\x00\xff" if p else b"\xff\xff\xff\x00" for p in row)
                   for row in ink)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    folder = os.path.join(root, "resources", "KALDORIX5_CS6.resources", "PNGI")
    os.makedirs(folder, exist_ok=True)
    for number, twin in numbers():
        with open(os.path.join(folder, str(number)), "wb") as f:
            f.write(png(pixels(number, twin)))
    print(f"{len(numbers())} images in {folder}", file=sys.stderr)


if __name__ == "__main__":
    main()
