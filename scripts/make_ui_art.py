#!/usr/bin/env python3
"""Draws the plain interface art of the shared library into assets/art/: trophy toast and icons, the
window and button sprites, the button icons and the scroll-bar track. Run it again after changing a shape;
the sizes must match assets/sprites/shared.json."""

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
    frames = [Image(16, 16) for _ in range(33)]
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
    frames[7].rect(2, 8, 12, 1, BLACK)  # line types: thin, thick, dashed, dotted
    frames[8].rect(2, 7, 12, 3, BLACK)
    for x in range(2, 14, 4):
        frames[9].rect(x, 8, 2, 1, BLACK)
    for x in range(2, 14, 2):
        frames[10].set(x, 8, BLACK)
    for d in range(10):
        digit(frames[11 + d], str(d), 5, 3, BLACK, 2)
        digit(frames[21 + d], str(d), 5, 3, WHITE, 2)
        outlined(frames[21 + d], WHITE, BLACK)
    triangle(frames[31], "right", BLACK)  # play
    frames[32].rect(4, 4, 8, 8, BLACK)  # stop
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
