#!/usr/bin/env python3
"""Draws the plain interface art of the shared library into assets/art/: trophy toast and icons, the
window and button sprites, the button icons and the scroll-bar track. Run it again after changing a shape;
the sizes must match assets/sprites/shared.json."""

import math
import os
import struct
import sys
import zlib

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "art")

CLEAR = (0, 0, 0, 0)
BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)
FACE = (212, 208, 200, 255)
SHADOW = (128, 128, 128, 255)
DARK = (64, 64, 64, 255)
NAVY = (0, 0, 128, 255)
SKY = (16, 132, 208, 255)
GOLD = (232, 184, 40, 255)
GOLD_DARK = (150, 100, 10, 255)
SILVER = (220, 226, 236, 255)
SILVER_DARK = (120, 128, 150, 255)

DIGITS = {
    "0": ["111", "101", "101", "101", "111"],
    "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"],
    "3": ["111", "001", "111", "001", "111"],
    "4": ["101", "101", "111", "001", "001"],
    "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"],
    "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"],
    "9": ["111", "101", "111", "001", "111"],
}


class Image:
    def __init__(self, w, h, fill=CLEAR):
        self.w, self.h = w, h
        self.px = [fill] * (w * h)

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = c

    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y * self.w + x]
        return CLEAR

    def rect(self, x, y, w, h, c):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.set(xx, yy, c)

    def blit(self, other, ox, oy):
        for y in range(other.h):
            for x in range(other.w):
                c = other.get(x, y)
                if c[3]:
                    self.set(ox + x, oy + y, c)


def save(name, frames):
    w, h = frames[0].w, frames[0].h
    strip = Image(w * len(frames), h)
    for i, f in enumerate(frames):
        strip.blit(f, i * w, 0)
    raw = b"".join(b"\0" + b"".join(struct.pack("4B", *strip.px[y * strip.w + x]) for x in range(strip.w))
                   for y in range(strip.h))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", strip.w, strip.h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(os.path.join(ART, name + ".png"), "wb") as f:
        f.write(png)


def bevel(img, x, y, w, h, raised=True):
    """A one-pixel light edge top-left and a two-step dark edge bottom-right (inverted when sunken)."""
    light, dark = (WHITE, BLACK) if raised else (BLACK, WHITE)
    inner = SHADOW if raised else FACE
    img.rect(x, y, w, 1, light)
    img.rect(x, y, 1, h, light)
    img.rect(x, y + h - 1, w, 1, dark)
    img.rect(x + w - 1, y, 1, h, dark)
    img.rect(x + 1, y + h - 2, w - 2, 1, inner if raised else SHADOW)
    img.rect(x + w - 2, y + 1, 1, h - 2, inner if raised else SHADOW)


def digit(img, ch, x, y, c, scale=1):
    for row, bits in enumerate(DIGITS[ch]):
        for col, bit in enumerate(bits):
            if bit == "1":
                img.rect(x + col * scale, y + row * scale, scale, scale, c)


def number(img, text, right, y, c, scale=1):
    x = right - (len(text) * 4 - 1) * scale
    for ch in text:
        digit(img, ch, x, y, c, scale)
        x += 4 * scale


def outlined(img, c, rim):
    """Puts a one-pixel rim around every pixel of colour c."""
    marks = [(x, y) for y in range(img.h) for x in range(img.w) if img.get(x, y) == c]
    for x, y in marks:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                if img.get(x + dx, y + dy)[3] == 0:
                    img.set(x + dx, y + dy, rim)


def triangle(img, direction, c):
    """A solid arrow head in a 16x16 icon."""
    for i in range(5):
        for j in range(-i, i + 1):
            if direction == "up":
                img.set(8 + j, 5 + i, c)
            elif direction == "down":
                img.set(8 + j, 10 - i, c)
            elif direction == "left":
                img.set(5 + i, 8 + j, c)
            else:
                img.set(10 - i, 8 + j, c)


def trophy_popup():
    img = Image(240, 56, FACE)
    bevel(img, 0, 0, 240, 56)
    img.rect(3, 3, 50, 50, SHADOW)  # the icon's frame
    img.rect(4, 4, 48, 48, DARK)
    img.rect(56, 18, 178, 1, SHADOW)  # rule under the heading
    return [img]


def trophy_icon(i):
    special = i >= 42
    img = Image(48, 48, (70, 40, 110, 255) if special else (24, 40, 96, 255))
    metal, metal_dark = (SILVER, SILVER_DARK) if special else (GOLD, GOLD_DARK)
    # Cup, handles, stem and base.
    for y in range(6, 22):
        half = 11 - (y - 6) // 3
        img.rect(24 - half, y, 2 * half, 1, metal)
        img.set(24 - half, y, metal_dark)
        img.set(23 + half, y, metal_dark)
    for y in range(8, 16):
        img.set(10, y, metal)
        img.set(37, y, metal)
    img.rect(10, 15, 4, 1, metal)
    img.rect(34, 15, 4, 1, metal)
    img.rect(22, 22, 4, 6, metal)
    img.rect(16, 28, 16, 3, metal)
    img.rect(16, 30, 16, 1, metal_dark)
    number(img, str(i), 45, 35, WHITE, 2)
    return img


def windows():
    window = Image(48, 22, FACE)
    bevel(window, 0, 0, 48, 22)
    title = Image(48, 22)
    for x in range(48):
        t = x / 47
        c = tuple(int(NAVY[k] + (SKY[k] - NAVY[k]) * t) for k in range(3)) + (255,)
        title.rect(x, 0, 1, 22, c)
    panel = Image(48, 22, WHITE)
    bevel(panel, 0, 0, 48, 22, raised=False)
    return [window, title, panel]


def buttons():
    up = Image(16, 16, FACE)
    bevel(up, 0, 0, 16, 16)
    down = Image(16, 16, (192, 188, 180, 255))
    bevel(down, 0, 0, 16, 16, raised=False)
    return [up, down]


def icons():
    frames = [Image(16, 16) for _ in range(35)]
    for k in range(9):  # 0 close
        frames[0].set(4 + k, 4 + k, BLACK)
        frames[0].set(5 + k, 4 + k, BLACK)
        frames[0].set(12 - k, 4 + k, BLACK)
        frames[0].set(11 - k, 4 + k, BLACK)
    triangle(frames[1], "left", BLACK)
    triangle(frames[2], "right", BLACK)
    triangle(frames[3], "up", BLACK)
    triangle(frames[4], "down", BLACK)
    frames[5].rect(4, 4, 8, 8, BLACK)  # stop
    frames[6].rect(4, 4, 8, 8, SHADOW)
    # Voice-line types, white so that the page tints them grey or black. Selection and death-coin lines
    # carry no number and fill the icon; miscellaneous lines and death quips keep to the top left, where
    # the number in the bottom right leaves room.
    for y in range(16):  # 7 selection: a star
        for x in range(16):
            dx, dy = x - 7.5, y - 7.5
            r = (dx * dx + dy * dy) ** 0.5
            a = math.atan2(dy, dx)
            if r <= 6.5 * (0.55 + 0.45 * abs(math.cos(2.5 * (a + math.pi / 2)))):
                frames[7].set(x, y, WHITE)
    frames[8].rect(1, 1, 9, 6, WHITE)  # 8 miscellaneous: a speech bubble
    frames[8].set(3, 7, WHITE)
    frames[8].set(2, 8, WHITE)
    frames[8].rect(3, 3, 5, 1, CLEAR)
    for y in range(16):  # 9 death coin: a coin with a cross on it
        for x in range(16):
            r = ((x - 7.5) ** 2 + (y - 7.5) ** 2) ** 0.5
            if r <= 6.5 and not (4.0 < r <= 5.0):
                frames[9].set(x, y, WHITE)
    frames[9].rect(7, 4, 2, 8, CLEAR)
    frames[9].rect(5, 6, 6, 2, CLEAR)
    frames[10].rect(2, 1, 7, 5, WHITE)  # 10 death quip: a skull
    frames[10].rect(3, 6, 5, 2, WHITE)
    frames[10].rect(3, 3, 2, 2, CLEAR)
    frames[10].rect(6, 3, 2, 2, CLEAR)
    frames[10].set(4, 7, CLEAR)
    frames[10].set(6, 7, CLEAR)
    # The numbers' digits (11 to 20) at the bottom right, and their rims (21 to 30) one pixel round them;
    # the tens are drawn six pixels further left.
    for d in range(10):
        digit(frames[11 + d], str(d), 11, 9, WHITE)
        digit(frames[21 + d], str(d), 11, 9, WHITE)
        outlined(frames[21 + d], WHITE, WHITE)
        mark = Image(16, 16)
        digit(mark, str(d), 11, 9, WHITE)
        for y in range(16):
            for x in range(16):
                if mark.get(x, y)[3]:
                    frames[21 + d].set(x, y, CLEAR)
    triangle(frames[31], "right", BLACK)  # play
    frames[32].rect(4, 4, 8, 8, BLACK)  # stop
    # 33 loop off (the loop's arrows struck through) and 34 loop on, the music player's loop buttons.
    loops = {
        33: ["................", "................", "..#.............", "...#..#####.....",
             "....##.....#.#..", "....##......##..", "....#.#....###..", "....#..#........",
             ".........#.#....", "..###.....##....", "..##.......##...", "..#.#.....#..#..",
             "......#####...#."],
        34: ["................", "................", "................", "......#####.....",
             ".....#.....#.#..", "....#.......##..", "....#......###..", "....#...........",
             "...........#....", "..###......#....", "..##.......#....", "..#.#.....#.....",
             "......#####....."],
    }
    for index, rows in loops.items():
        for y, row in enumerate(rows):
            for x, ch in enumerate(row):
                if ch == "#":
                    frames[index].set(x, y, BLACK)
    return frames


def track():
    img = Image(16, 16, (232, 230, 226, 255))
    for y in range(16):
        for x in range(16):
            if (x + y) % 2 == 0:
                img.set(x, y, WHITE)
    return [img]


def main():
    os.makedirs(ART, exist_ok=True)
    save("sTrophyPopup", trophy_popup())
    save("sTrophyIcons", [trophy_icon(i) for i in range(47)])
    save("sTextBox_Windows", windows())
    save("sButtonMini", buttons())
    save("sButtonMini_Icons", icons())
    save("sScrollBarBG", track())
    return 0


if __name__ == "__main__":
    sys.exit(main())
