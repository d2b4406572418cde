#!/usr/bin/env python3
"""Draws the navigation bar's icons and the farm yard's thumbnail pictures as small PNGs, and
writes the thumbnail collection. Flat shapes in the book's palette, 4x supersampled.
Run from the repository: python3 scripts/draw-navigation-art.py"""
import json, math, os, struct, zlib

SIZE, SS = 128, 4
OUT = "content/Sprites/Navigation"

def png(path, px):
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in px)
    chunk = lambda t, d: struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d))
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)

class Canvas:
    """Shapes in unit coordinates (0..1, y up); each pixel keeps the colour of the last shape."""
    def __init__(self):
        self.n = SIZE * SS
        self.c = [[(0, 0, 0, 0)] * self.n for _ in range(self.n)]
    def fill(self, inside, colour):
        n = self.n
        for j in range(n):
            y = 1 - (j + 0.5) / n
            row = self.c[j]
            for i in range(n):
                if inside((i + 0.5) / n, y):
                    row[i] = colour
    def rounded(self, x0, y0, x1, y1, r, colour):
        def inside(x, y):
            dx = max(x0 + r - x, 0, x - (x1 - r)); dy = max(y0 + r - y, 0, y - (y1 - r))
            return x0 <= x <= x1 and y0 <= y <= y1 and dx * dx + dy * dy <= r * r
        self.fill(inside, colour)
    def ellipse(self, cx, cy, rx, ry, colour):
        self.fill(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1, colour)
    def polygon(self, pts, colour):
        def inside(x, y):
            hit = False
            for (ax, ay), (bx, by) in zip(pts, pts[1:] + pts[:1]):
                if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                    hit = not hit
            return hit
        self.fill(inside, colour)
    def save(self, path):
        s, out = SS, []
        for j in range(SIZE):
            row = []
            for i in range(SIZE):
                acc = [0, 0, 0, 0]
                for v in range(s):
                    for u in range(s):
                        r, g, b, a = self.c[j * s + v][i * s + u]
                        acc[0] += r * a; acc[1] += g * a; acc[2] += b * a; acc[3] += a
                a = acc[3]
                row.append((0, 0, 0, 0) if a == 0 else
                           (round(acc[0] / a), round(acc[1] / a), round(acc[2] / a), round(a / s / s)))
            out.append(row)
        png(path, out)

INK, WHITE, CREAM = (70, 52, 40, 255), (255, 255, 255, 255), (255, 248, 228, 255)
SKY, MEADOW = (164, 214, 242, 255), (128, 196, 92, 255)

def card(c):
    c.rounded(0.02, 0.02, 0.98, 0.98, 0.16, WHITE)
    c.rounded(0.07, 0.07, 0.93, 0.93, 0.12, SKY)
    c.fill(lambda x, y: 0.07 <= x <= 0.93 and 0.07 <= y <= 0.36 and
           (min(x - 0.07, 0.93 - x) > 0.12 or y > 0.19 or
            (min(x - 0.07, 0.93 - x) - 0.12) ** 2 + (y - 0.19) ** 2 < 0.0144), MEADOW)

def face(c, colour, ears=None, snout=None, beak=None, hat=None):
    cx, cy = 0.5, 0.5
    if ears == "round":
        for s in (-1, 1): c.ellipse(cx + s * 0.2, cy + 0.2, 0.09, 0.09, colour)
    elif ears == "pointed":
        for s in (-1, 1): c.polygon([(cx + s * 0.1, cy + 0.18), (cx + s * 0.27, cy + 0.34), (cx + s * 0.26, cy + 0.1)], colour)
    elif ears == "long":
        for s in (-1, 1): c.ellipse(cx + s * 0.14, cy + 0.3, 0.06, 0.16, colour)
    elif ears == "floppy":
        for s in (-1, 1): c.ellipse(cx + s * 0.25, cy + 0.05, 0.07, 0.14, colour)
    if hat:
        c.rounded(cx - 0.22, cy + 0.17, cx + 0.22, cy + 0.22, 0.02, hat)
        c.rounded(cx - 0.13, cy + 0.2, cx + 0.13, cy + 0.36, 0.04, hat)
    c.ellipse(cx, cy, 0.24, 0.22, colour)
    for s in (-1, 1):
        c.ellipse(cx + s * 0.09, cy + 0.05, 0.035, 0.045, INK)
        c.ellipse(cx + s * 0.08, cy + 0.065, 0.012, 0.014, WHITE)
    if snout:
        c.ellipse(cx, cy - 0.08, 0.1, 0.065, snout)
        for s in (-1, 1): c.ellipse(cx + s * 0.035, cy - 0.08, 0.015, 0.02, INK)
    elif beak:
        c.polygon([(cx - 0.07, cy - 0.03), (cx + 0.07, cy - 0.03), (cx, cy - 0.14)], beak)
    else:
        c.fill(lambda x, y: (x - cx) ** 2 + (y - cy + 0.03) ** 2 < 0.01 and y < cy - 0.06, INK)

def sun(c):
    for k in range(10):
        a = k * math.pi / 5
        c.polygon([(0.5 + 0.2 * math.cos(a - 0.2), 0.55 + 0.2 * math.sin(a - 0.2)),
                   (0.5 + 0.36 * math.cos(a), 0.55 + 0.36 * math.sin(a)),
                   (0.5 + 0.2 * math.cos(a + 0.2), 0.55 + 0.2 * math.sin(a + 0.2))], (255, 196, 40, 255))
    c.ellipse(0.5, 0.55, 0.2, 0.2, (255, 214, 64, 255))
    for s in (-1, 1): c.ellipse(0.5 + s * 0.07, 0.59, 0.025, 0.035, INK)

def tractor(c):
    c.rounded(0.22, 0.36, 0.72, 0.56, 0.04, (214, 60, 50, 255))
    c.rounded(0.48, 0.5, 0.7, 0.74, 0.03, (214, 60, 50, 255))
    c.rounded(0.52, 0.56, 0.66, 0.7, 0.02, SKY)
    c.ellipse(0.62, 0.34, 0.14, 0.14, INK); c.ellipse(0.62, 0.34, 0.06, 0.06, (240, 200, 60, 255))
    c.ellipse(0.3, 0.3, 0.09, 0.09, INK); c.ellipse(0.3, 0.3, 0.04, 0.04, (240, 200, 60, 255))

def windmill(c):
    c.polygon([(0.38, 0.2), (0.62, 0.2), (0.56, 0.6), (0.44, 0.6)], (236, 222, 196, 255))
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        d = (math.cos(a), math.sin(a)); n = (-d[1] * 0.05, d[0] * 0.05)
        c.polygon([(0.5 + n[0], 0.62 + n[1]), (0.5 + d[0] * 0.32 + n[0], 0.62 + d[1] * 0.32 + n[1]),
                   (0.5 + d[0] * 0.32 - n[0], 0.62 + d[1] * 0.32 - n[1]), (0.5 - n[0], 0.62 - n[1])],
                  (150, 96, 60, 255))
    c.ellipse(0.5, 0.62, 0.04, 0.04, INK)

def scarecrow(c):
    c.rounded(0.2, 0.48, 0.8, 0.54, 0.02, (150, 96, 60, 255))
    c.rounded(0.47, 0.2, 0.53, 0.6, 0.02, (150, 96, 60, 255))
    c.rounded(0.36, 0.3, 0.64, 0.52, 0.04, (90, 130, 200, 255))
    face(c, (240, 210, 150, 255), hat=(120, 84, 50, 255))

THUMBS = {
    "farm_sun": sun, "farm_tractor": tractor, "farm_windmill": windmill, "farm_scarecrow": scarecrow,
    "farm_pig": lambda c: face(c, (246, 170, 180, 255), ears="pointed", snout=(232, 132, 150, 255)),
    "farm_cow": lambda c: face(c, (250, 250, 246, 255), ears="floppy", snout=(244, 180, 170, 255)),
    "farm_sheep": lambda c: (c.ellipse(0.5, 0.52, 0.32, 0.3, CREAM), face(c, (90, 80, 74, 255), ears="floppy")),
    "farm_dog": lambda c: face(c, (196, 140, 90, 255), ears="floppy", snout=(236, 206, 170, 255)),
    "farm_cat": lambda c: face(c, (150, 150, 160, 255), ears="pointed"),
    "farm_cat_orange": lambda c: face(c, (240, 150, 60, 255), ears="pointed"),
    "farm_cat_BW": lambda c: face(c, (60, 60, 66, 255), ears="pointed"),
    "farm_donkey": lambda c: face(c, (160, 150, 150, 255), ears="long", snout=(210, 200, 196, 255)),
    "farm_deer": lambda c: face(c, (186, 120, 70, 255), ears="pointed", snout=(230, 200, 170, 255)),
    "farm_chicken": lambda c: face(c, (250, 250, 250, 255), beak=(250, 170, 40, 255)),
    "farm_rooster": lambda c: (c.ellipse(0.5, 0.76, 0.08, 0.07, (220, 50, 40, 255)), face(c, (236, 120, 50, 255), beak=(250, 200, 40, 255))),
    "farm_chick_group": lambda c: face(c, (255, 226, 70, 255), beak=(250, 150, 40, 255)),
    "farm_parrot": lambda c: face(c, (60, 180, 90, 255), beak=(250, 200, 40, 255)),
    "farm_stork": lambda c: face(c, (250, 250, 250, 255), beak=(236, 90, 50, 255)),
    "farm_farmer": lambda c: face(c, (244, 200, 160, 255), hat=(220, 190, 90, 255)),
    "farm_grandma": lambda c: (c.ellipse(0.5, 0.62, 0.27, 0.2, (220, 220, 226, 255)), face(c, (244, 204, 170, 255))),
    "farm_girl": lambda c: (c.ellipse(0.5, 0.58, 0.28, 0.24, (200, 110, 50, 255)), face(c, (248, 210, 176, 255))),
    "farm_cook": lambda c: face(c, (244, 200, 160, 255), hat=(255, 255, 255, 255)),
}

def icon(draw):
    c = Canvas()
    c.ellipse(0.5, 0.5, 0.48, 0.48, WHITE)
    c.ellipse(0.5, 0.5, 0.42, 0.42, (250, 176, 60, 255))
    draw(c)
    return c

def house(c, colour=WHITE):
    c.polygon([(0.22, 0.5), (0.5, 0.76), (0.78, 0.5)], colour)
    c.rounded(0.3, 0.26, 0.7, 0.52, 0.02, colour)
    c.rounded(0.44, 0.26, 0.56, 0.42, 0.02, (250, 176, 60, 255))

def gear(c):
    for k in range(8):
        a = k * math.pi / 4
        c.ellipse(0.5 + 0.22 * math.cos(a), 0.5 + 0.22 * math.sin(a), 0.07, 0.07, WHITE)
    c.ellipse(0.5, 0.5, 0.22, 0.22, WHITE)
    c.ellipse(0.5, 0.5, 0.09, 0.09, (250, 176, 60, 255))

def grid(c):
    for i in range(2):
        for j in range(2):
            c.rounded(0.27 + i * 0.25, 0.27 + j * 0.25, 0.47 + i * 0.25, 0.47 + j * 0.25, 0.04, WHITE)

def digit_scene(n):
    def draw(c):
        c.rounded(0.24, 0.3, 0.76, 0.7, 0.06, WHITE)
        c.rounded(0.28, 0.34, 0.72, 0.66, 0.04, SKY)
        c.rounded(0.28, 0.34, 0.72, 0.44, 0.03, MEADOW)
        for k in range(n):
            c.ellipse(0.5 + (k - (n - 1) / 2) * 0.12, 0.56, 0.045, 0.045, (214, 60, 50, 255))
    return draw

def cross(c):
    for s in (-1, 1):
        c.polygon([(0.3, 0.5 + s * 0.25 - s * 0.05), (0.3 + 0.05, 0.5 + s * 0.25), (0.7, 0.5 - s * 0.2),
                   (0.7 - 0.05, 0.5 - s * 0.25)], WHITE)

def locker(c):
    c.rounded(0.3, 0.25, 0.7, 0.55, 0.05, WHITE)
    c.fill(lambda x, y: 0.025 < (x - 0.5) ** 2 + (y - 0.58) ** 2 < 0.04 and y > 0.55, WHITE)
    c.ellipse(0.5, 0.42, 0.045, 0.045, (250, 176, 60, 255))

ICONS = {"button_scene1": digit_scene(1), "button_scene2": digit_scene(2), "button_scene3": digit_scene(3),
         "button_thumbs": grid, "button_settings": gear, "button_home": house, "button_close": cross,
         "locker": locker}

# White shapes the scene tints and stretches: the strip behind the bar's buttons, the view's backdrop.
PLATES = {"bar_strip": lambda c: c.rounded(0.0, 0.0, 1.0, 1.0, 0.3, WHITE),
          "thumbs_backdrop": lambda c: c.rounded(0.0, 0.0, 1.0, 1.0, 0.04, WHITE)}

def main():
    os.makedirs(OUT, exist_ok=True)
    for name, draw in ICONS.items():
        icon(draw).save(f"{OUT}/{name}.png")
    for name, draw in PLATES.items():
        c = Canvas(); draw(c); c.save(f"{OUT}/{name}.png")
    sprites = []
    for name, draw in sorted(THUMBS.items()):
        c = Canvas(); card(c); draw(c)
        c.save(f"{OUT}/{name}_thumb.png")
        sprites.append({"name": f"{name}_thumb", "size": [1.4, 1.4], "file": f"Sprites/Navigation/{name}_thumb.png"})
    os.makedirs("content/sprites", exist_ok=True)
    with open("content/sprites/farm_scene_thumbs.json", "w") as f:
        json.dump({"sprites": sprites}, f, indent=1)
        f.write("\n")

if __name__ == "__main__":
    main()
