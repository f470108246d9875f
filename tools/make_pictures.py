#!/usr/bin/python3
"""Draws every built-in picture of the diary into resources/pictures/.

Run from anywhere:  /usr/bin/python3 tools/make_pictures.py
Needs only Pillow (Debian python3-pil). The output is the same on every run:
all randomness is seeded and no file carries a time stamp.
"""

import math
import random
import struct
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter

OUT = Path(__file__).resolve().parent.parent / "resources" / "pictures"

# The picture boxes take the skin's frame colour (light by default); animated
# pictures are transparent and their soft edges are pre-blended with it.
MATTE = (247, 249, 244)


# --------------------------------------------------------------------------
# Small colour and geometry helpers
# --------------------------------------------------------------------------

def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    return tuple(round(lerp(a, b, t)) for a, b in zip(c1, c2))


def with_alpha(rgb, alpha):
    return tuple(rgb[:3]) + (alpha,)


def heart_points(cx, cy, size, steps=60):
    """Classic heart curve; `size` is about half the heart's width."""
    pts = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * size / 16, cy - y * size / 16 - size * 0.1))
    return pts


def drop_points(cx, cy, r, steps=40):
    """A tear drop whose round part is centred on (cx, cy) and whose tip points up."""
    pts = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        x = math.sin(t) * math.sin(t / 2) / 0.77
        y = math.cos(t)
        pts.append((cx + x * r, cy - r * 0.35 - y * r * 1.35))
    return pts


def star_points(cx, cy, outer, inner, arms=4, turn=0.0):
    pts = []
    for i in range(arms * 2):
        a = turn + math.pi * i / arms - math.pi / 2
        rad = outer if i % 2 == 0 else inner
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return pts


def quad_curve(p0, p1, p2, steps=16):
    pts = []
    for i in range(steps + 1):
        t = i / steps
        x = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0]
        y = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]
        pts.append((x, y))
    return pts


def arc_points(cx, cy, rx, ry, start_deg, end_deg, steps=24):
    pts = []
    for i in range(steps + 1):
        a = math.radians(lerp(start_deg, end_deg, i / steps))
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return pts


# --------------------------------------------------------------------------
# Supersampled sketch: draw in final-pixel units, shrink once at the end
# --------------------------------------------------------------------------

def soft_blur(img, radius):
    """Gaussian blur of an RGBA image that keeps transparent areas from darkening soft edges."""
    return img.convert("RGBa").filter(ImageFilter.GaussianBlur(radius)).convert("RGBA")


class Sketch:
    def __init__(self, w, h, ss=4, background=(0, 0, 0, 0)):
        self.w, self.h, self.ss = w, h, ss
        self.img = Image.new("RGBA", (w * ss, h * ss), background)
        self.draw = ImageDraw.Draw(self.img)

    def _xy(self, pts):
        s = self.ss
        return [(x * s, y * s) for x, y in pts]

    def ellipse(self, cx, cy, rx, ry, fill=None, outline=None, width=0.0):
        s = self.ss
        box = [(cx - rx) * s, (cy - ry) * s, (cx + rx) * s, (cy + ry) * s]
        self.draw.ellipse(box, fill=fill, outline=outline, width=max(0, round(width * s)))

    def circle(self, cx, cy, r, fill=None, outline=None, width=0.0):
        self.ellipse(cx, cy, r, r, fill, outline, width)

    def rect(self, x0, y0, x1, y1, fill, radius=0.0):
        s = self.ss
        self.draw.rounded_rectangle([x0 * s, y0 * s, x1 * s, y1 * s], radius=radius * s, fill=fill)

    def polygon(self, pts, fill=None, outline=None, width=0.0):
        if fill is not None:
            self.draw.polygon(self._xy(pts), fill=fill)
        if outline is not None:
            self.stroke(list(pts) + [pts[0]], width, outline)

    def stroke(self, pts, width, color):
        """Thick polyline with round caps and joins."""
        w = width * self.ss
        xy = self._xy(pts)
        if len(xy) > 1:
            self.draw.line(xy, fill=color, width=max(1, round(w)), joint="curve")
        for x, y in (xy[0], xy[-1]):
            self.draw.ellipse([x - w / 2, y - w / 2, x + w / 2, y + w / 2], fill=color)

    def layer(self):
        return Sketch(self.w, self.h, self.ss)

    def put(self, other, mask=None):
        """Composites another sketch of the same size on top, optionally clipped by a mask sketch."""
        top = other.img
        if mask is not None:
            alpha = ImageChops.multiply(top.getchannel("A"), mask.img.getchannel("A"))
            top = top.copy()
            top.putalpha(alpha)
        self.img.alpha_composite(top)

    def blur(self, radius):
        self.img = soft_blur(self.img, radius * self.ss)
        self.draw = ImageDraw.Draw(self.img)

    def result(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)


# --------------------------------------------------------------------------
# File writers
# --------------------------------------------------------------------------

def save_jpeg(img, name):
    img.convert("RGB").save(OUT / name, "JPEG", quality=90, optimize=True, progressive=False)


def save_png(img, name):
    img.save(OUT / name, "PNG")


def to_palette_frames(frames, matte, colors=255):
    """Quantises RGBA frames to one shared palette; index 255 is transparent."""
    w, h = frames[0].size
    flat = []
    for f in frames:
        bg = Image.new("RGBA", f.size, with_alpha(matte, 255))
        bg.alpha_composite(f)
        flat.append(bg.convert("RGB"))
    strip = Image.new("RGB", (w, h * len(flat)))
    for i, f in enumerate(flat):
        strip.paste(f, (0, i * h))
    shared = strip.quantize(colors=colors, method=Image.Quantize.MEDIANCUT, kmeans=2, dither=Image.Dither.NONE)
    palette = shared.getpalette()[: colors * 3]
    palette += list(matte) * (256 - colors)
    shared.putpalette(palette)
    result = []
    for src, f in zip(frames, flat):
        q = f.quantize(palette=shared, dither=Image.Dither.NONE)
        clear = src.getchannel("A").point(lambda a: 255 if a < 60 else 0)
        q.paste(255, mask=clear)
        result.append(q)
    return result


def save_gif(frames, name, durations):
    """An endlessly looping animation with a transparent background."""
    if isinstance(durations, int):
        durations = [durations] * len(frames)
    pal = to_palette_frames(frames, MATTE)
    pal[0].save(OUT / name, "GIF", save_all=True, append_images=pal[1:], loop=0, duration=durations,
                optimize=False, transparency=255, disposal=2)


def save_ico_8bit(img, name):
    """One 48 x 48 image, 8 bits per pixel, 256-colour palette and a 1-bit mask (3,774 bytes)."""
    w, h = img.size
    alpha = img.getchannel("A")
    opaque = Image.new("RGBA", img.size, (0, 0, 0, 255))
    opaque.alpha_composite(Image.merge("RGBA", img.split()[:3] + (Image.new("L", img.size, 255),)))
    q = opaque.convert("RGB").quantize(colors=255, method=Image.Quantize.MEDIANCUT,
                                       dither=Image.Dither.NONE)
    palette = (q.getpalette()[: 255 * 3] + [0, 0, 0] * 256)[: 256 * 3]
    clear = alpha.point(lambda a: 255 if a < 128 else 0)
    q.paste(255, mask=clear)
    px, cl = q.load(), clear.load()
    xor_rows, and_rows = [], []
    mask_stride = ((w + 31) // 32) * 4
    for y in reversed(range(h)):
        xor_rows.append(bytes(px[x, y] for x in range(w)))
        bits = bytearray(mask_stride)
        for x in range(w):
            if cl[x, y]:
                bits[x // 8] |= 0x80 >> (x % 8)
        and_rows.append(bytes(bits))
    pal_bytes = b"".join(bytes((palette[i * 3 + 2], palette[i * 3 + 1], palette[i * 3], 0))
                         for i in range(256))
    pixels = b"".join(xor_rows) + b"".join(and_rows)
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 8, 0, len(pixels), 0, 0, 256, 0)
    body = header + pal_bytes + pixels
    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 8, len(body), 6 + 16)
    (OUT / name).write_bytes(icondir + entry + body)


# --------------------------------------------------------------------------
# Faces for the mood pictures
# --------------------------------------------------------------------------

SKIN_LIGHT = (255, 231, 122)
SKIN_DARK = (245, 178, 42)
INK = (92, 52, 18)
EYE = (58, 36, 22)
MOUTH = (120, 36, 30)
TONGUE = (238, 104, 108)
TEAR = (96, 178, 246)
TEAR_EDGE = (34, 110, 196)
BLUSH = (255, 112, 130)
RED = (222, 36, 50)
RED_EDGE = (140, 18, 30)
WHITE = (255, 255, 255)


def line_width(r):
    return max(2.2, r * 0.075)


def face(sk, cx, cy, r, light=SKIN_LIGHT, dark=SKIN_DARK, edge=INK):
    """A round face with soft light from the upper left and a strong outline."""
    lw = line_width(r)
    sk.circle(cx, cy, r, fill=edge)
    steps = 40
    for i in range(steps):
        t = i / (steps - 1)
        rr = (r - lw * 0.9) * (1 - 0.72 * t)
        sk.circle(cx - 0.22 * r * t, cy - 0.28 * r * t, rr, fill=mix(dark, light, t ** 0.7))
    glint = sk.layer()
    glint.ellipse(cx - r * 0.42, cy - r * 0.55, r * 0.22, r * 0.12, fill=(255, 255, 255, 110))
    sk.put(glint)


def blush(sk, cx, cy, rx, ry, alpha=150):
    lay = sk.layer()
    lay.ellipse(cx, cy, rx, ry, fill=with_alpha(BLUSH, alpha))
    lay.blur(ry * 0.25)
    sk.put(lay)


def tear(sk, cx, cy, r):
    sk.polygon(drop_points(cx, cy, r), fill=TEAR, outline=TEAR_EDGE, width=max(1.0, r * 0.28))
    sk.circle(cx - r * 0.3, cy - r * 0.25, r * 0.28, fill=(225, 242, 255))


def heart(sk, cx, cy, size, fill=RED, edge=RED_EDGE, width=None):
    w = width if width is not None else max(1.2, size * 0.16)
    sk.polygon(heart_points(cx, cy, size), fill=fill, outline=edge, width=w)
    sk.ellipse(cx - size * 0.42, cy - size * 0.38, size * 0.2, size * 0.14, fill=(255, 190, 196))


def open_eye(sk, cx, cy, rx, ry, look=(0.0, 0.0), pupil=0.55, lw=2.0):
    sk.ellipse(cx, cy, rx, ry, fill=WHITE, outline=INK, width=lw)
    pr = min(rx, ry) * pupil
    px, py = cx + look[0] * (rx - pr), cy + look[1] * (ry - pr)
    sk.circle(px, py, pr, fill=EYE)
    sk.circle(px - pr * 0.35, py - pr * 0.35, pr * 0.32, fill=WHITE)


def dot_eye(sk, cx, cy, rx, ry):
    sk.ellipse(cx, cy, rx, ry, fill=EYE)
    sk.circle(cx - rx * 0.3, cy - ry * 0.4, min(rx, ry) * 0.32, fill=WHITE)


def closed_eye(sk, cx, cy, half, bend, lw):
    """An arc; positive bend curves up like a smile ^, negative like a sad n."""
    sk.stroke(quad_curve((cx - half, cy + bend * 0.5), (cx, cy - bend * 1.5), (cx + half, cy + bend * 0.5)),
              lw, EYE)


def squeezed_eye(sk, cx, cy, size, lw, facing):
    """A > or < mark; facing=+1 points right (>), -1 points left (<)."""
    tip = (cx + facing * size * 0.6, cy)
    sk.stroke([(cx - facing * size * 0.6, cy - size * 0.7), tip, (cx - facing * size * 0.6, cy + size * 0.7)],
              lw, EYE)


def brow(sk, x0, y0, x1, y1, lw):
    sk.stroke(quad_curve((x0, y0), ((x0 + x1) / 2, min(y0, y1) - abs(x1 - x0) * 0.12), (x1, y1)), lw, EYE)


def mood_frames(size, count, draw_frame):
    frames = []
    for i in range(count):
        sk = Sketch(*size)
        draw_frame(sk, i)
        frames.append(sk.result())
    return frames


def mood_dazed():
    w, h = 87, 87

    def frame(sk, i):
        cx, cy, r = 43.5, 44, 40
        lw = line_width(r)
        face(sk, cx, cy, r)
        if i == 0:
            for ex in (cx - 14, cx + 14):
                dot_eye(sk, ex, cy - 5, 4.6, 6.2)
        else:
            for ex in (cx - 14, cx + 14):
                sk.stroke([(ex - 6, cy - 4), (ex + 6, cy - 4)], lw, EYE)
        for ex in (cx - 14, cx + 14):
            sk.stroke([(ex - 7, cy - 17), (ex + 7, cy - 17)], lw * 0.8, EYE)
        sk.stroke([(cx - 7, cy + 18), (cx + 7, cy + 17)], lw, MOUTH)
        # three small thought dots drifting out at the upper right
        for k in range(3):
            sk.circle(cx + 23 + k * 6, cy - 30 - k * 3 - (i * 1.5), 1.9 + k * 0.5, fill=INK)

    save_gif(mood_frames((w, h), 2, frame), "mood_dazed.gif", [1500, 220])


def mood_sob():
    w, h = 96, 78

    def frame(sk, i):
        cx, cy, r = 48, 39.5, 36
        lw = line_width(r)
        wobble = (0.0, 0.6, 0.0, -0.6, 0.0, 0.6, 0.0)[i]
        face(sk, cx, cy, r)
        brow(sk, cx - 21, cy - 11, cx - 7, cy - 17, lw * 0.85)
        brow(sk, cx + 7, cy - 17, cx + 21, cy - 11, lw * 0.85)
        for ex in (cx - 13, cx + 13):
            closed_eye(sk, ex, cy - 2, 7, 3.2, lw)
        sk.stroke(quad_curve((cx - 9, cy + 19 + wobble), (cx, cy + 11), (cx + 9, cy + 19 - wobble)), lw, MOUTH)
        # a tear rolls from the left eye down the cheek, a second one wells up on the right
        t = i / 6
        tear(sk, cx - 16 - t * 3, cy + 3 + t * 26, 3.4 + t * 1.2)
        tear(sk, cx + 16, cy + 4, 2.2 + 0.25 * (i % 3))

    save_gif(mood_frames((w, h), 7, frame), "mood_sob.gif", 140)


def mood_wail():
    w, h = 152, 129

    def frame(sk, i):
        cx, cy, r = 76, 66, 58
        lw = line_width(r)
        # two fountains of tears, drawn first so that the head covers their start
        for side in (-1, 1):
            for k in range(4):
                t = ((i / 7) + k / 4) % 1.0
                x = cx + side * (26 + t * 46)
                y = cy - 12 - 30 * t + 62 * t * t
                tear(sk, x, y, 4.2 + 1.4 * t)
        face(sk, cx, cy, r)
        brow(sk, cx - 38, cy - 22, cx - 14, cy - 32, lw)
        brow(sk, cx + 14, cy - 32, cx + 38, cy - 22, lw)
        squeezed_eye(sk, cx - 23, cy - 12, 9, lw * 1.1, 1)
        squeezed_eye(sk, cx + 23, cy - 12, 9, lw * 1.1, -1)
        open_w = 19 + (0, 2, 4, 2, 0, 3, 1)[i]
        open_h = 17 + (0, 2, 3, 1, 0, 2, 1)[i]
        my = cy + 22
        sk.ellipse(cx, my, open_w, open_h, fill=MOUTH, outline=INK, width=lw)
        sk.ellipse(cx, my + open_h * 0.55, open_w * 0.6, open_h * 0.35, fill=TONGUE)
        sk.rect(cx - open_w * 0.55, my - open_h + lw * 0.7, cx + open_w * 0.55, my - open_h + lw * 0.7 + 4,
                fill=WHITE, radius=1.5)
        # streams under the eyes
        for side in (-1, 1):
            sk.stroke([(cx + side * 17, cy - 5), (cx + side * 30, cy - 2)], lw * 1.1, TEAR)

    save_gif(mood_frames((w, h), 7, frame), "mood_wail.gif", 110)


def anger_mark(sk, cx, cy, size, lw):
    g = size * 0.22
    for dx in (-1, 1):
        for dy in (-1, 1):
            pts = quad_curve((cx + dx * g, cy + dy * size), (cx + dx * g * 1.1, cy + dy * g * 1.1),
                             (cx + dx * size, cy + dy * g))
            sk.stroke(pts, lw * 1.9, WHITE)
    for dx in (-1, 1):
        for dy in (-1, 1):
            pts = quad_curve((cx + dx * g, cy + dy * size), (cx + dx * g * 1.1, cy + dy * g * 1.1),
                             (cx + dx * size, cy + dy * g))
            sk.stroke(pts, lw, RED)


def puff(sk, cx, cy, r, alpha):
    lay = sk.layer()
    for dx, dy, rr in ((0, 0, 1.0), (-0.8, 0.3, 0.7), (0.8, 0.3, 0.7)):
        lay.circle(cx + dx * r, cy + dy * r, rr * r + 1.6, fill=(150, 150, 160, alpha))
    for dx, dy, rr in ((0, 0, 1.0), (-0.8, 0.3, 0.7), (0.8, 0.3, 0.7)):
        lay.circle(cx + dx * r, cy + dy * r, rr * r, fill=(250, 250, 252, alpha))
    sk.put(lay)


def mood_angry():
    w, h = 152, 129

    def frame(sk, i):
        shake = (-2.0, 0.0, 2.0)[i]
        cx, cy, r = 76 + shake, 68, 57
        lw = line_width(r)
        for side in (-1, 1):
            rise = i * 6
            puff(sk, 76 + side * (56 + rise * 0.15), 58 - rise * 1.6, 6.5 + rise * 0.15, 240 - rise * 7)
        face(sk, cx, cy, r, light=(255, 150, 100), dark=(226, 58, 44), edge=(110, 22, 12))
        sk.stroke([(cx - 38, cy - 30), (cx - 10, cy - 16)], lw * 1.4, EYE)
        sk.stroke([(cx + 38, cy - 30), (cx + 10, cy - 16)], lw * 1.4, EYE)
        for side in (-1, 1):
            ex = cx + side * 22
            sk.polygon([(ex - 11, cy - 10 + (3 if side < 0 else -3) * 0), (ex + 11, cy - 10),
                        (ex + 8, cy - 1), (ex - 8, cy - 1)],
                       fill=WHITE, outline=INK, width=lw * 0.8)
            sk.circle(ex - side * 1.5, cy - 5, 4.2, fill=EYE)
        # clenched teeth
        mw = 20 + (0, 1.5, 0.5)[i]
        top, bottom = cy + 16, cy + 32
        sk.rect(cx - mw, top, cx + mw, bottom, fill=WHITE, radius=5)
        for k in (-2, -1, 0, 1, 2):
            sk.stroke([(cx + k * mw / 3, top + 1), (cx + k * mw / 3, bottom - 1)], lw * 0.5, (170, 150, 150))
        sk.stroke([(cx - mw + 2, (top + bottom) / 2), (cx + mw - 2, (top + bottom) / 2)], lw * 0.5,
                  (170, 150, 150))
        sk.polygon([(cx - mw, top + 5), (cx - mw + 5, top), (cx + mw - 5, top), (cx + mw, top + 5),
                    (cx + mw, bottom - 5), (cx + mw - 5, bottom), (cx - mw + 5, bottom), (cx - mw, bottom - 5)],
                   outline=INK, width=lw * 0.9)
        anger_mark(sk, 124, 24, (14, 17, 20)[i], lw * 1.25)

    save_gif(mood_frames((w, h), 3, frame), "mood_angry.gif", 120)


def sparkle(sk, cx, cy, size):
    sk.polygon(star_points(cx, cy, size, size * 0.3), fill=(255, 222, 80), outline=(214, 140, 20),
               width=max(1.0, size * 0.14))


def mood_happy():
    w, h = 119, 118

    def frame(sk, i):
        bounce = (0.0, -2.5, -1.0)[i]
        cx, cy, r = 59.5, 62 + bounce, 53
        lw = line_width(r)
        spots = ((14, 16), (104, 22), (108, 98), (12, 100))
        for k, (sx, sy) in enumerate(spots):
            grow = (i + k) % 3
            sparkle(sk, sx, sy, 4 + grow * 2.5)
        face(sk, cx, cy, r)
        for ex in (cx - 20, cx + 20):
            closed_eye(sk, ex, cy - 12, 10, 6, lw * 1.1)
        blush(sk, cx - 33, cy + 8, 9, 6, 140)
        blush(sk, cx + 33, cy + 8, 9, 6, 140)
        open_h = (20, 23, 21)[i]
        top = cy + 6
        sk.polygon([(cx + 27, top), (cx - 27, top)] + arc_points(cx, top, 27, open_h, 180, 0)[1:-1][::-1],
                   fill=MOUTH)
        sk.ellipse(cx, top + open_h * 0.72, 15, open_h * 0.3, fill=TONGUE)
        sk.rect(cx - 24, top, cx + 24, top + 5, fill=WHITE, radius=1.5)
        sk.polygon([(cx + 27, top), (cx - 27, top)] + arc_points(cx, top, 27, open_h, 180, 0)[1:-1][::-1],
                   outline=INK, width=lw)

    save_gif(mood_frames((w, h), 3, frame), "mood_happy.gif", 160)


def mood_scared():
    w, h = 128, 128

    def frame(sk, i):
        shake = (-2.0, 2.0, -1.0, 1.5)[i]
        cx, cy, r = 64 + shake, 66, 58
        lw = line_width(r)
        face(sk, cx, cy, r, light=(248, 236, 160), dark=(226, 196, 96))
        # a cold blue wash over the forehead, clipped to the face
        wash = sk.layer()
        for k in range(30):
            t = k / 29
            wash.rect(0, cy - r + t * r * 0.9, w, cy - r + t * r * 0.9 + 3.2,
                      fill=(110, 140, 230, round(200 * (1 - t))))
        clip = sk.layer()
        clip.circle(cx, cy, r - lw, fill=(255, 255, 255, 255))
        sk.put(wash, mask=clip)
        for k in (-1, 0, 1):
            sk.stroke([(cx + k * 11, cy - 50 + abs(k) * 4), (cx + k * 11, cy - 36)], lw * 0.7, (60, 80, 170))
        brow(sk, cx - 34, cy - 18, cx - 12, cy - 30, lw)
        brow(sk, cx + 12, cy - 30, cx + 34, cy - 18, lw)
        for side in (-1, 1):
            open_eye(sk, cx + side * 21, cy - 6, 13, 14.5, look=(side * 0.15, 0.0), pupil=0.3, lw=lw * 0.9)
        # a shivering open mouth
        pts_top, pts_bottom = [], []
        for k in range(9):
            x = cx - 20 + k * 5
            pts_top.append((x, cy + 22 + (2.2 if k % 2 else -2.2)))
            pts_bottom.append((x, cy + 36 - math.sin(k / 8 * math.pi) * 4))
        sk.polygon(pts_top + pts_bottom[::-1], fill=MOUTH, outline=INK, width=lw * 0.8)
        # sweat drop sliding down the temple
        tear(sk, cx + 45, cy - 22 + i * 3, 5.5)
        for side in (-1, 1):
            x = cx + side * (r + 5)
            sk.stroke([(x, cy - 8), (x + side * 3, cy - 2), (x, cy + 4), (x + side * 3, cy + 10)], lw * 0.6,
                      (70, 90, 170))

    save_gif(mood_frames((w, h), 4, frame), "mood_scared.gif", 90)


def mood_shy():
    w, h = 128, 150

    def frame(sk, i):
        cx, cy, r = 64, 88, 58
        lw = line_width(r)
        # a small heart floats up from the head and fades out
        t = i / 8
        lay = sk.layer()
        heart(lay, 96 + math.sin(t * 2 * math.pi) * 4, 26 - t * 16, 7 + t * 3)
        lay.img.putalpha(lay.img.getchannel("A").point(lambda a, k=t: round(a * (1 - k * 0.8))))
        sk.put(lay)
        face(sk, cx, cy, r)
        glow = 130 + round(70 * (0.5 - 0.5 * math.cos(i / 8 * 2 * math.pi)))
        blush(sk, cx - 32, cy + 10, 15, 9, glow)
        blush(sk, cx + 32, cy + 10, 15, 9, glow)
        for side in (-1, 1):
            bx = cx + side * 32
            for k in (-1, 0, 1):
                x = bx + k * 6
                sk.stroke([(x + 2, cy + 5), (x - 2, cy + 14)], lw * 0.45, (220, 70, 90))
        peeking = i in (4, 5)
        for side in (-1, 1):
            ex = cx + side * 20
            if peeking:
                sk.ellipse(ex + 3.5, cy - 3, 5, 6.5, fill=EYE)
                sk.circle(ex + 2, cy - 5, 1.8, fill=WHITE)
            else:
                closed_eye(sk, ex, cy - 5, 8, -3.5, lw)
                sk.stroke([(ex - side * 7.5, cy - 5.5), (ex - side * 10.5, cy - 8)], lw * 0.6, EYE)
            brow(sk, ex - 8, cy - 15 - side * 1.5, ex + 8, cy - 15 + side * 1.5, lw * 0.75)
        sk.stroke([(cx - 9, cy + 24), (cx - 4.5, cy + 21), (cx, cy + 24), (cx + 4.5, cy + 21), (cx + 9, cy + 24)],
                  lw * 0.9, MOUTH)

    save_gif(mood_frames((w, h), 8, frame), "mood_shy.gif", 150)


def mood_pained():
    w, h = 128, 128

    def frame(sk, i):
        shake = (-1.5, 1.5)[i]
        cx, cy, r = 64 + shake, 66, 57
        lw = line_width(r)
        face(sk, cx, cy, r, light=(236, 232, 140), dark=(196, 184, 70))
        tint = sk.layer()
        for k in range(20):
            t = k / 19
            tint.rect(0, cy + r * 0.1 + t * r, w, cy + r * 0.1 + t * r + 3.5,
                      fill=(130, 176, 96, round(80 * t)))
        clip = sk.layer()
        clip.circle(cx, cy, r - lw, fill=(255, 255, 255, 255))
        sk.put(tint, mask=clip)
        sk.stroke([(cx - 36, cy - 24), (cx - 12, cy - 30)], lw * 1.1, EYE)
        sk.stroke([(cx + 36, cy - 24), (cx + 12, cy - 30)], lw * 1.1, EYE)
        sk.stroke([(cx - 8, cy - 33), (cx - 6, cy - 26)], lw * 0.6, EYE)
        sk.stroke([(cx + 8, cy - 33), (cx + 6, cy - 26)], lw * 0.6, EYE)
        squeeze = (10, 11)[i]
        squeezed_eye(sk, cx - 22, cy - 10, squeeze, lw * 1.15, 1)
        squeezed_eye(sk, cx + 22, cy - 10, squeeze, lw * 1.15, -1)
        # grimace: clenched teeth in a wavy mouth
        mw = (24, 26)[i]
        top, bottom = cy + 16, cy + 31
        zig = [(cx - mw + k * (2 * mw / 8), top + (0 if k % 2 else 3)) for k in range(9)]
        zag = [(cx + mw - k * (2 * mw / 8), bottom - (0 if k % 2 else 3)) for k in range(9)]
        sk.polygon(zig + zag, fill=WHITE, outline=INK, width=lw * 0.9)
        sk.stroke([(cx - mw + 3, (top + bottom) / 2 + 0.5), (cx + mw - 3, (top + bottom) / 2 + 0.5)], lw * 0.55,
                  (150, 130, 130))
        for k in (-2, -1, 0, 1, 2):
            x = cx + k * mw / 3
            sk.stroke([(x, top + 3), (x, bottom - 3)], lw * 0.45, (150, 130, 130))
        tear(sk, cx - 47, cy - 18 + i * 4, 5)
        tear(sk, cx + 49, cy - 28 + i * 3, 4)
        for side in (-1, 1):
            x = cx + side * (r + 7)
            sk.stroke(quad_curve((x, cy + 8), (x + side * 6, cy + 16), (x, cy + 24)), lw * 0.7, (150, 70, 40))

    save_gif(mood_frames((w, h), 2, frame), "mood_pained.gif", 180)


def cloud(sk, puffs, fill, edge, lw, flat_bottom=None):
    """A cloud as a union of circles with one outline around all of them."""
    for x, y, r in puffs:
        sk.circle(x, y, r + lw, fill=edge)
    if flat_bottom is not None:
        x0 = min(x - r for x, y, r in puffs) + 1
        x1 = max(x + r for x, y, r in puffs) - 1
        sk.rect(x0, flat_bottom - 6, x1, flat_bottom + lw, fill=edge)
        sk.rect(x0, flat_bottom - 6, x1, flat_bottom, fill=fill)
    for x, y, r in puffs:
        sk.circle(x, y, r, fill=fill)


def mood_wronged():
    w, h = 128, 160

    def frame(sk, i):
        cx, cy, r = 64, 99, 57
        lw = line_width(r)
        # a small rain cloud over the head
        for k in range(3):
            t = ((i / 4) + k / 3) % 1.0
            x = 48 + k * 16 - t * 3
            sk.stroke([(x, 30 + t * 14), (x - 1.5, 35 + t * 14)], 2.6, (70, 140, 220))
        cloud(sk, [(52, 17, 11), (66, 13, 13), (80, 19, 10), (42, 23, 7), (90, 24, 6)], (196, 204, 218),
              (96, 104, 124), 2.2, flat_bottom=28)
        face(sk, cx, cy, r)
        brow(sk, cx - 34, cy - 26, cx - 12, cy - 32, lw)
        brow(sk, cx + 12, cy - 32, cx + 34, cy - 26, lw)
        sk.stroke([(cx - 34, cy - 26), (cx - 12, cy - 34)], lw, EYE)
        sk.stroke([(cx + 34, cy - 26), (cx + 12, cy - 34)], lw, EYE)
        shimmer = (0.0, 0.7, 0.0, -0.7)[i]
        for side in (-1, 1):
            ex, ey = cx + side * 20, cy - 8
            sk.ellipse(ex, ey, 12, 13.5, fill=EYE)
            sk.circle(ex - 4 + shimmer, ey - 5, 4.2, fill=WHITE)
            sk.circle(ex + 4, ey + 5 + shimmer, 2.2, fill=WHITE)
            # tears gathering on the lower lid
            sk.stroke(arc_points(ex, ey + 2, 12.5, 12, 20, 160), 2.4 + (i % 2) * 0.8, TEAR)
        tear(sk, cx - 28, cy + 12 + i * 2.5, 3.6 + i * 0.3)
        sk.stroke([(cx - 12, cy + 28), (cx - 6, cy + 23), (cx, cy + 26 + (i % 2)), (cx + 6, cy + 23),
                   (cx + 12, cy + 28)], lw, MOUTH)
        blush(sk, cx - 36, cy + 14, 9, 5, 90)
        blush(sk, cx + 36, cy + 14, 9, 5, 90)

    save_gif(mood_frames((w, h), 4, frame), "mood_wronged.gif", 180)


def mood_love1():
    w, h = 100, 75

    def frame(sk, i):
        cx, cy, r = 40, 38, 34
        lw = line_width(r)
        for k in range(3):
            t = ((i / 4) + k / 3) % 1.0
            lay = sk.layer()
            heart(lay, 84 + math.sin((t + k) * 5) * 4, 66 - t * 56, 4 + t * 3)
            lay.img.putalpha(lay.img.getchannel("A").point(lambda a, q=t: round(a * min(1.0, (1 - q) * 2.2))))
            sk.put(lay)
        face(sk, cx, cy, r)
        beat = (0.85, 1.0, 1.15, 1.0)[i]
        for side in (-1, 1):
            heart(sk, cx + side * 12.5, cy - 6, 8.5 * beat, width=lw * 0.75)
        blush(sk, cx - 22, cy + 9, 6, 4, 130)
        blush(sk, cx + 22, cy + 9, 6, 4, 130)
        top = cy + 8
        sk.polygon([(cx + 15, top), (cx - 15, top)] + arc_points(cx, top, 15, 12, 180, 0)[1:-1][::-1],
                   fill=MOUTH)
        sk.ellipse(cx, top + 8, 8, 3.5, fill=TONGUE)
        sk.polygon([(cx + 15, top), (cx - 15, top)] + arc_points(cx, top, 15, 12, 180, 0)[1:-1][::-1],
                   outline=INK, width=lw * 0.9)

    save_gif(mood_frames((w, h), 4, frame), "mood_love1.gif", 170)


def mood_love2():
    w, h = 128, 128

    def frame(sk, i):
        cx, cy, r = 54, 70, 52
        lw = line_width(r)
        face(sk, cx, cy, r)
        closed_eye(sk, cx - 19, cy - 12, 9, 5, lw)
        dot_eye(sk, cx + 19, cy - 12, 5.5, 7.5)
        sk.stroke([(cx + 11, cy - 26), (cx + 27, cy - 24)], lw * 0.8, EYE)
        blush(sk, cx - 32, cy + 8, 9, 6, 150)
        blush(sk, cx + 30, cy + 8, 9, 6, 150)
        # puckered lips blowing a kiss
        lx, ly = cx + 8, cy + 22
        sk.stroke(quad_curve((lx - 3, ly - 8), (lx + 8, ly - 5), (lx - 1, ly)), lw * 1.2, (200, 40, 70))
        sk.stroke(quad_curve((lx - 1, ly), (lx + 8, ly + 5), (lx - 3, ly + 8)), lw * 1.2, (200, 40, 70))
        # hearts fly from the lips up to the right, growing as they go
        for k in range(2):
            t = ((i / 6) + k / 2) % 1.0
            lay = sk.layer()
            heart(lay, lx + 14 + t * 40, ly - 10 - t * 66, 6 + t * 9)
            lay.img.putalpha(lay.img.getchannel("A").point(lambda a, q=t: round(a * min(1.0, (1 - q) * 3.5))))
            sk.put(lay)

    save_gif(mood_frames((w, h), 6, frame), "mood_love2.gif", 140)


# --------------------------------------------------------------------------
# Weather
# --------------------------------------------------------------------------

SUN = (255, 204, 46)
SUN_EDGE = (226, 128, 20)


def sun(sk, cx, cy, r, rays, turn, long_first):
    for k in range(rays):
        a = turn + 2 * math.pi * k / rays
        length = r * (0.72 if (k % 2 == 0) == long_first else 0.45)
        p0 = (cx + math.cos(a) * (r + 1.6), cy + math.sin(a) * (r + 1.6))
        p1 = (cx + math.cos(a) * (r + 1.6 + length), cy + math.sin(a) * (r + 1.6 + length))
        sk.stroke([p0, p1], r * 0.28, (250, 160, 30))
    sk.circle(cx, cy, r, fill=SUN, outline=SUN_EDGE, width=max(1.0, r * 0.14))
    sk.circle(cx - r * 0.3, cy - r * 0.3, r * 0.35, fill=(255, 240, 170))


def weather_frames(size, count, draw_frame):
    frames = []
    for i in range(count):
        sk = Sketch(*size, ss=8)
        draw_frame(sk, i)
        frames.append(sk.result())
    return frames


def weather_sunny():
    def frame(sk, i):
        sun(sk, 16, 16, 7.2, 8, math.pi / 8 * i, i == 0)

    save_gif(weather_frames((32, 32), 2, frame), "weather_sunny.gif", 450)


def weather_overcast():
    def frame(sk, i):
        a = 2 * math.pi * i / 5
        back = 1.2 * math.sin(a)
        front = -1.0 * math.sin(a)
        cloud(sk, [(11 + back, 10, 5.5), (18 + back, 8, 6.5), (24 + back, 11, 4.5)], (150, 156, 170),
              (92, 98, 114), 1.0, flat_bottom=15)
        cloud(sk, [(8 + front, 19, 5), (15 + front, 16, 6.5), (22 + front, 18, 5.5), (27 + front, 21, 3.5)],
              (196, 200, 210), (100, 106, 122), 1.1, flat_bottom=25)

    save_gif(weather_frames((32, 32), 5, frame), "weather_overcast.gif", 260)


def weather_cloudy():
    def frame(sk, i):
        a = 2 * math.pi * i / 5
        sun(sk, 19.5, 12, 5.4, 8, math.pi / 20 * i, True)
        drift = 1.6 * math.sin(a)
        cloud(sk, [(8 + drift, 21, 5), (15 + drift, 18, 6.5), (22 + drift, 21, 5)], (250, 251, 253),
              (120, 134, 158), 1.1, flat_bottom=26)

    save_gif(weather_frames((32, 32), 5, frame), "weather_cloudy.gif", 260)


def weather_rain():
    def frame(sk, i):
        for col, x in enumerate((8, 13, 18, 23)):
            for k in range(2):
                t = ((i / 4) + k / 2 + col * 0.25) % 1.0
                y = 16 + t * 14
                sk.stroke([(x - t * 1.5, y), (x - 1.2 - t * 1.5, y + 3.2)], 1.5, (50, 126, 220))
        cloud(sk, [(9, 11, 5), (16, 8, 6.5), (23, 11, 5)], (172, 180, 196), (86, 94, 116), 1.1, flat_bottom=16)

    save_gif(weather_frames((32, 32), 4, frame), "weather_rain.gif", 140)


def snowflake(sk, cx, cy, r, turn):
    for k in range(3):
        a = turn + math.pi * k / 3
        p0 = (cx - math.cos(a) * r, cy - math.sin(a) * r)
        p1 = (cx + math.cos(a) * r, cy + math.sin(a) * r)
        sk.stroke([p0, p1], 1.1, (64, 128, 214))
    sk.circle(cx, cy, r * 0.3, fill=(64, 128, 214))


def weather_snow():
    rng = random.Random(1205)
    flakes = [(6 + k * 6.3 + rng.uniform(-1, 1), (k * 3 / 7) % 1.0, rng.uniform(2.4, 3.4)) for k in range(7)]

    def frame(sk, i):
        for k, (x, phase, r) in enumerate(flakes):
            t = ((i / 21) + phase) % 1.0
            y = 14 + t * 36
            sk_x = x + math.sin((t + phase) * 2 * math.pi) * 1.8
            snowflake(sk, sk_x, y, r, t * math.pi + k)
        cloud(sk, [(13, 14, 7.5), (24, 10, 9.5), (35, 13, 8), (42, 17, 5.5), (7, 18, 5)], (226, 232, 242),
              (104, 116, 140), 1.4, flat_bottom=22)

    save_gif(weather_frames((50, 50), 21, frame), "weather_snow.gif", 120)


# --------------------------------------------------------------------------
# Toolbar images: 16 x 15 pixel art
# --------------------------------------------------------------------------

TOOL_COLOURS = {
    "k": (44, 48, 58), "d": (92, 98, 110), "g": (146, 152, 164), "l": (204, 208, 216),
    "w": (255, 255, 255), "b": (38, 86, 168), "B": (118, 160, 222), "c": (196, 222, 248),
    "r": (206, 38, 38), "R": (242, 128, 118), "y": (238, 190, 40), "Y": (255, 238, 130),
    "o": (134, 86, 40), "O": (206, 150, 88), "G": (64, 142, 74), "H": (150, 202, 116),
}


def sprite(rows, canvas=None, at=(0, 0)):
    img = canvas if canvas is not None else Image.new("RGBA", (16, 15), (0, 0, 0, 0))
    px = img.load()
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch not in (".", " "):
                px[at[0] + x, at[1] + y] = TOOL_COLOURS[ch] + (255,)
    return img


def align_icon(lengths, how):
    img = Image.new("RGBA", (16, 15), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for k, n in enumerate(lengths):
        y = 1 + 2 * k
        x0 = {"left": 1, "right": 15 - n, "centre": 1 + (14 - n) // 2}[how]
        d.line([(x0, y), (x0 + n - 1, y)], fill=TOOL_COLOURS["k"] + (255,))
    return img


PAGE = [
    "kkkkkk...",
    "kwwwwkk..",
    "kwwwwkwk.",
    "kwwwwkkkk",
    "kwgggggwk",
    "kwwwwwwwk",
    "kwgggggwk",
    "kwwwwwwwk",
    "kwggggwwk",
    "kwwwwwwwk",
    "kkkkkkkkk",
]

LINK = [
    ".bbbbbbb.",
    "bBBBBBBBb",
    "bB.....Bb",
    "bB.....Bb",
    "bBBBBBBBb",
    ".bbbbbbb.",
]

LETTER_A = [
    "....kk....",
    "...kkkk...",
    "...kkkk...",
    "..kk..kk..",
    "..kk..kk..",
    ".kkkkkkkk.",
    ".kk....kk.",
    "kk......kk",
    "kk......kk",
]


def toolbar_images():
    icons = {}
    icons[0] = align_icon([14, 14, 14, 14, 14, 14, 14], "left")
    icons[1] = align_icon([14, 9, 12, 7, 14, 10, 6], "left")
    icons[2] = align_icon([14, 8, 12, 6, 14, 10, 6], "centre")
    icons[3] = align_icon([14, 9, 12, 7, 14, 10, 6], "right")
    icons[4] = sprite([
        "..kd........dk..",
        "..kld......dlk..",
        "...kld....dlk...",
        "....kld..dlk....",
        ".....klddlk.....",
        "......kddk......",
        "......dkkd......",
        ".....dd..dd.....",
        "..rrrr....rrrr..",
        ".rr..rr..rr..rr.",
        ".r....r..r....r.",
        ".r....r..r....r.",
        ".rr..rr..rr..rr.",
        "..rrrr....rrrr..",
        "................",
    ])
    copy = sprite(PAGE, at=(1, 0))
    icons[5] = sprite(PAGE, canvas=copy, at=(6, 4))
    icons[6] = sprite([
        ".....kkkk.......",
        ".kkkkdlldkkkk...",
        ".kOOkddddkOOk...",
        ".kOOOkkkkOOOk...",
        ".kOOOOOOOOOOk...",
        ".kOOOOkkkkkkkkk.",
        ".kOOOOkwwwwwwwk.",
        ".kOOOOkwgggggwk.",
        ".kOOOOkwwwwwwwk.",
        ".kOOOOkwgggggwk.",
        ".kOOOOkwwwwwwwk.",
        ".kOOOOkwggggwwk.",
        ".kOOOOkwwwwwwwk.",
        ".kkkkkkwwwwwwwk.",
        "......kkkkkkkkk.",
    ])
    icons[7] = sprite([
        "kkkkkkk..",
        ".kk...kk.",
        ".kk...kk.",
        ".kk...kk.",
        ".kkkkkk..",
        ".kk...kk.",
        ".kk....kk",
        ".kk....kk",
        ".kk....kk",
        ".kk...kk.",
        "kkkkkkk..",
    ], at=(3, 2))
    icons[8] = sprite([
        "....kkkkk",
        "......kk.",
        "......kk.",
        ".....kk..",
        ".....kk..",
        ".....kk..",
        "....kk...",
        "....kk...",
        "...kk....",
        "...kk....",
        ".kkkkk...",
    ], at=(3, 2))
    icons[9] = sprite([
        "kkkk.kkkk",
        ".kk...kk.",
        ".kk...kk.",
        ".kk...kk.",
        ".kk...kk.",
        ".kk...kk.",
        ".kk...kk.",
        "..kk.kk..",
        "...kkk...",
    ], at=(3, 1))
    ImageDraw.Draw(icons[9]).rectangle([2, 12, 12, 13], fill=TOOL_COLOURS["k"] + (255,))
    icons[10] = sprite(LETTER_A, at=(3, 0))
    ImageDraw.Draw(icons[10]).rectangle([1, 11, 14, 14], fill=TOOL_COLOURS["r"] + (255,))
    icons[11] = sprite([
        "................",
        "kkkkkkkkkkkkkkkk",
        "kBBBBkBBBBkBBBBk",
        "kBBBBkBBBBkBBBBk",
        "kBBBBkBBBBkBBBBk",
        "kkkkkkkkkkkkkkkk",
        "kwwwwdwwwwdwwwwk",
        "kwwwwdwwwwdwwwwk",
        "kwwwwdwwwwdwwwwk",
        "kddddddddddddddk",
        "kwwwwdwwwwdwwwwk",
        "kwwwwdwwwwdwwwwk",
        "kwwwwdwwwwdwwwwk",
        "kkkkkkkkkkkkkkkk",
        "................",
    ])
    icons[12] = sprite([
        "................",
        "kkkkkkkkkkkkkkkk",
        "kOOOOOOOOOOOOOOk",
        "kOkkkkkkkkkkkkOk",
        "kOkcccccccyyckOk",
        "kOkccccccyyyykOk",
        "kOkcccccccyyckOk",
        "kOkccGGcccccckOk",
        "kOkcGGGGcccHHkOk",
        "kOkGGGGGGHHHHkOk",
        "kOkGGGGGHHHHHkOk",
        "kOkkkkkkkkkkkkOk",
        "kOOOOOOOOOOOOOOk",
        "kkkkkkkkkkkkkkkk",
        "................",
    ])
    icons[13] = sprite([
        "..............kk",
        ".............kbk",
        "............kBbk",
        "...........kBbk.",
        "..........kllk..",
        ".........kyyk...",
        ".........kyk....",
        "..........k.....",
        "YYYYYYYYYYYY....",
        "YYYYYYYkYYYY....",
        "YYkkYYYkYYYY....",
        "YYYYkYYkkkYY....",
        "YYkkkYYkYYkY....",
        "YkYYkYYkYYkY....",
        "YYkkkYYkkkYY....",
    ])
    link = sprite(LINK, at=(0, 3))
    icons[14] = sprite(LINK, canvas=link, at=(7, 6))
    sprite(["b", "B"], canvas=icons[14], at=(7, 3))
    broken = sprite(LINK, at=(0, 1))
    sprite(LINK, canvas=broken, at=(7, 8))
    icons[15] = sprite([
        "..r..",
        ".....",
        "r...r",
        ".....",
        "..r..",
    ], canvas=broken, at=(6, 5))
    icons[16] = sprite([
        "................",
        "......bbbbbbbbb.",
        "......bbbbbbbbb.",
        "......b.......b.",
        "......b.......b.",
        "......b.......b.",
        "......b.......b.",
        "......b.......b.",
        "......b.......b.",
        "......b....bbbb.",
        "...bbbb...bbbbb.",
        "..bbbbb...bbbb..",
        "..bbbb..........",
        "................",
        "................",
    ])
    cross = Image.new("RGBA", (16, 15), (0, 0, 0, 0))
    cp = cross.load()
    for i in range(12):
        for x in (1 + i, 2 + i, 3 + i):
            cp[x, 1 + i] = TOOL_COLOURS["r"] + (255,)
            cp[15 - x, 1 + i] = TOOL_COLOURS["r"] + (255,)
    icons[17] = cross
    disc = Image.new("RGBA", (16, 15), (0, 0, 0, 0))
    dp = disc.load()
    for y in range(15):
        for x in range(16):
            d2 = (x + 0.5 - 8) ** 2 + (y + 0.5 - 7.5) ** 2
            if d2 <= 7.2 ** 2:
                dp[x, y] = (40, 42, 50, 255)
    icons[18] = sprite([
        "...rrr",
        "..rr..",
        "..rr..",
        ".rrrrr",
        "..rr..",
        "..rr..",
        "..rr..",
        "..rr..",
        ".rr...",
        "rr....",
    ], canvas=disc, at=(5, 3))
    icons[19] = sprite(LETTER_A, at=(0, 5))
    sprite([
        "..b..",
        ".bbb.",
        "bbbbb",
        "..b..",
        "..b..",
        "..b..",
    ], canvas=icons[19], at=(11, 0))
    doc = sprite([
        "kkkkkkkk...",
        "kwwwwwwkk..",
        "kwwwwwwkwk.",
        "kwwwwwwkkkk",
        "kwwwwwwwwwk",
        "kwwwwwggggk",
        "kwwwwwwwwwk",
        "kwwwwwggggk",
        "kwwwwwwwwwk",
        "kwwwwwggggk",
        "kwwwwwwwwwk",
        "kwwwwwggggk",
        "kwwwwwwwwwk",
        "kwwwwwwwwwk",
        "kkkkkkkkkkk",
    ], at=(4, 0))
    icons[20] = sprite([
        "bbbbbbbbb",
        "bbbbbbbbb",
        "bwbbbbbwb",
        "bwbbwbbwb",
        "bwbbwbbwb",
        "bbwwbwwbb",
        "bbwbbbwbb",
        "bbbbbbbbb",
        "bbbbbbbbb",
    ], canvas=doc, at=(0, 4))
    icons[21] = sprite([
        "..........kddk..",
        ".kk......kggg...",
        ".kkd....kdggg...",
        "..kkd...kdgg..dk",
        "...kkd...kggggk.",
        "....kkd.ddkddk..",
        ".....kkdgdkkk...",
        "......kkkk......",
        ".....kgkrrk.....",
        "....kgdkrrrk....",
        "...kgd..krrrk...",
        "..kgdk...krrrk..",
        ".kgdk.....krrrk.",
        ".ddk.......krrk.",
        "............kk..",
    ])
    for n, img in icons.items():
        save_png(img, f"toolbar_{n:02d}.png")


# --------------------------------------------------------------------------
# Backgrounds
# --------------------------------------------------------------------------

def vertical_gradient(w, h, stops):
    """stops: list of (position 0..1, rgb)."""
    col = Image.new("RGB", (1, h))
    px = col.load()
    for y in range(h):
        t = y / (h - 1)
        for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
            if p0 <= t <= p1:
                px[0, y] = mix(c0, c1, (t - p0) / (p1 - p0) if p1 > p0 else 0)
                break
    return col.resize((w, h), Image.NEAREST)


def soft_layer(size, draw_fn, blur):
    lay = Image.new("RGBA", size, (0, 0, 0, 0))
    draw_fn(ImageDraw.Draw(lay))
    return soft_blur(lay, blur)


def wave_polygon(w, h, base, amp, period, phase, wiggle=0.0):
    pts = [(0, h)]
    for x in range(0, w + 9, 8):
        y = base + amp * math.sin(2 * math.pi * x / period + phase) + wiggle * math.sin(x / 37.0 + phase * 3)
        pts.append((x, y))
    pts.append((w, h))
    return pts


def background_default():
    w, h = 800, 600
    rng = random.Random(20100822)
    img = vertical_gradient(w, h, [(0.0, (224, 236, 248)), (0.55, (241, 238, 249)), (1.0, (249, 242, 234))])
    img = img.convert("RGBA")

    def bokeh(d):
        tones = [(255, 255, 255), (255, 226, 236), (220, 242, 232), (232, 226, 252)]
        for _ in range(26):
            x, y = rng.uniform(0, w), rng.uniform(0, h * 0.75)
            r = rng.uniform(18, 70)
            d.ellipse([x - r, y - r, x + r, y + r], fill=rng.choice(tones) + (rng.randint(50, 95),))

    img.alpha_composite(soft_layer((w, h), bokeh, 6))

    def hills(d):
        d.polygon(wave_polygon(w, h, 470, 22, 520, 0.8, 8), fill=(214, 234, 226, 120))
        d.polygon(wave_polygon(w, h, 505, 18, 380, 2.3, 6), fill=(226, 220, 244, 130))
        d.polygon(wave_polygon(w, h, 545, 12, 300, 4.1, 4), fill=(250, 236, 226, 150))

    img.alpha_composite(soft_layer((w, h), hills, 3))

    def ribbons(d):
        for k in range(3):
            pts = []
            for x in range(-20, w + 21, 10):
                pts.append((x, 120 + k * 28 + 30 * math.sin(x / 140.0 + k * 0.9)))
            d.line(pts, fill=(255, 255, 255, 110), width=3 - k // 2, joint="curve")

    img.alpha_composite(soft_layer((w, h), ribbons, 1.5))
    save_jpeg(img, "background_default.jpg")


def dialog_background():
    w, h = 521, 331
    base = Image.new("RGB", (w, h), (247, 247, 250))
    img = base.convert("RGBA")

    def corner_wash(d):
        d.ellipse([300, 170, 760, 520], fill=(232, 234, 246, 160))
        d.ellipse([-140, 260, 220, 420], fill=(240, 236, 246, 120))

    img.alpha_composite(soft_layer((w, h), corner_wash, 40))

    def ink_hills(d):
        d.polygon([(300, 331), (360, 280), (395, 262), (430, 276), (470, 246), (521, 270), (521, 331)],
                  fill=(224, 228, 240, 150))
        d.polygon([(380, 331), (430, 300), (470, 292), (521, 304), (521, 331)], fill=(214, 220, 236, 150))

    img.alpha_composite(soft_layer((w, h), ink_hills, 4))

    def lines(d):
        for k in range(3):
            pts = [(x, 300 - k * 11 + 4 * math.sin(x / 33.0 + k)) for x in range(180, 522, 6)]
            d.line(pts, fill=(255, 255, 255, 140), width=1)

    img.alpha_composite(soft_layer((w, h), lines, 0.6))
    save_jpeg(img, "dialog_background.jpg")


CURTAIN_DARK = (84, 40, 128)
CURTAIN_MID = (142, 88, 190)
CURTAIN_LIGHT = (196, 156, 232)


def fold_shade(u):
    """Brightness of a curtain fold at horizontal position u (folds are about 1 unit apart)."""
    s = 0.5 + 0.5 * math.cos(2 * math.pi * u)
    s = 0.7 * s + 0.3 * (0.5 + 0.5 * math.cos(2 * math.pi * u * 2.1 + 1.3))
    return s


def curtain_colour(s, depth):
    c = mix(CURTAIN_DARK, CURTAIN_MID, min(1.0, s * 1.4)) if s < 0.7 else mix(CURTAIN_MID, CURTAIN_LIGHT,
                                                                               (s - 0.7) / 0.3)
    return mix(c, CURTAIN_DARK, depth)


def about_background():
    w, h = 800, 600
    img = vertical_gradient(w, h, [(0.0, (236, 228, 246)), (0.6, (244, 238, 250)), (1.0, (234, 226, 244))])
    img = img.convert("RGBA")

    def glow(d):
        d.ellipse([170, 90, 630, 560], fill=(255, 252, 255, 150))

    img.alpha_composite(soft_layer((w, h), glow, 60))

    def inner_edge(y):
        # the drape is tied back at about two thirds of the height
        tie = 390
        if y < tie:
            return 150 - 58 * (y / tie) ** 1.6
        return 92 + 60 * ((y - tie) / (h - tie)) ** 0.8

    curtains = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    cp = curtains.load()
    shadow = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    sp = shadow.load()
    for y in range(h):
        edge = inner_edge(y)
        for x in range(int(edge) + 14):
            mirrored = w - 1 - x
            if x <= edge:
                u = (x / edge) * 5.2
                s = fold_shade(u)
                depth = 0.25 * (1 - x / edge) + (0.18 if 360 < y < 420 else 0.0) * (1 - abs(y - 390) / 30)
                colour = curtain_colour(s, max(0.0, depth)) + (255,)
                cp[x, y] = colour
                cp[mirrored, y] = colour
            else:
                a = round(60 * (1 - (x - edge) / 14))
                sp[x, y] = (90, 60, 130, a)
                sp[mirrored, y] = (90, 60, 130, a)
    img.alpha_composite(soft_blur(shadow, 4))
    img.alpha_composite(soft_blur(curtains, 0.8))

    # the valance: a row of swags across the top
    val = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    vp = val.load()
    swags = 4
    span = w / swags
    for x in range(w):
        k = x / span
        local = k - math.floor(k)
        bottom = 46 + 34 * math.sin(math.pi * local)
        for y in range(int(bottom) + 1):
            u = y / bottom * 3.2 + 0.25 * math.sin(math.pi * local)
            s = fold_shade(u)
            colour = curtain_colour(s, 0.15 + 0.2 * (1 - math.sin(math.pi * local)))
            vp[x, y] = colour + (255,)
    val_shadow = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    vd = ImageDraw.Draw(val_shadow)
    vd.polygon([(x, 46 + 34 * math.sin(math.pi * ((x / span) % 1.0)) + 6) for x in range(0, w + 1, 4)]
               + [(w, 0), (0, 0)], fill=(90, 60, 130, 70))
    img.alpha_composite(soft_blur(val_shadow, 5))
    img.alpha_composite(soft_blur(val, 0.8))

    # gold trim along the swags and the tie-backs with tassels
    trim = Image.new("RGBA", (w * 2, h * 2), (0, 0, 0, 0))
    td = ImageDraw.Draw(trim)
    gold, gold_dark = (226, 188, 96, 255), (160, 116, 40, 255)
    pts = [(x * 2, (46 + 34 * math.sin(math.pi * ((x / span) % 1.0))) * 2) for x in range(0, w + 1, 2)]
    td.line(pts, fill=gold_dark, width=9, joint="curve")
    td.line(pts, fill=gold, width=5, joint="curve")
    for k in range(swags + 1):
        x = k * span
        td.ellipse([(x - 9) * 2, 38 * 2, (x + 9) * 2, 56 * 2], fill=gold, outline=gold_dark, width=4)
    for side in (-1, 1):
        x0 = 0 if side < 0 else w
        x1 = inner_edge(390) + 6
        xa = x1 if side < 0 else w - x1
        td.line([(x0 * 2, 384 * 2), (xa * 2, 392 * 2)], fill=gold_dark, width=14)
        td.line([(x0 * 2, 384 * 2), (xa * 2, 392 * 2)], fill=gold, width=8)
        tx = xa - side * 4
        td.ellipse([(tx - 8) * 2, 384 * 2, (tx + 8) * 2, 400 * 2], fill=gold, outline=gold_dark, width=4)
        td.polygon([((tx - 6) * 2, 398 * 2), ((tx + 6) * 2, 398 * 2), ((tx + 10) * 2, 440 * 2),
                    ((tx - 10) * 2, 440 * 2)], fill=gold, outline=gold_dark)
        for fx in range(-8, 9, 3):
            td.line([((tx + fx * 0.8) * 2, 402 * 2), ((tx + fx * 1.1) * 2, 440 * 2)], fill=gold_dark, width=2)
    img.alpha_composite(trim.resize((w, h), Image.LANCZOS))
    save_jpeg(img, "about_background.jpg")


def left_panel():
    w, h = 278, 392
    horizon = 214
    img = vertical_gradient(w, h, [(0.0, (206, 216, 238)), (0.35, (228, 226, 242)),
                                   (horizon / h, (248, 236, 230)), (horizon / h + 0.001, (222, 230, 242)),
                                   (1.0, (198, 212, 234))]).convert("RGBA")
    rng = random.Random(822)

    def stars(d):
        for _ in range(16):
            x, y = rng.uniform(95, 275), rng.uniform(6, 120)
            r = rng.uniform(0.6, 1.3)
            d.ellipse([x - r, y - r, x + r, y + r], fill=(255, 255, 255, 220))

    img.alpha_composite(soft_layer((w, h), stars, 0.4))
    moon_x, moon_y, moon_r = 222, 58, 21

    def moon_glow(d):
        for k in range(10):
            r = moon_r + 6 + k * 6
            d.ellipse([moon_x - r, moon_y - r, moon_x + r, moon_y + r], fill=(255, 250, 232, 34))

    img.alpha_composite(soft_layer((w, h), moon_glow, 8))

    def moon(d):
        d.ellipse([moon_x - moon_r, moon_y - moon_r, moon_x + moon_r, moon_y + moon_r], fill=(255, 250, 228, 255))
        for dx, dy, r in ((-6, -4, 4), (5, 6, 3), (7, -8, 2.5)):
            d.ellipse([moon_x + dx - r, moon_y + dy - r, moon_x + dx + r, moon_y + dy + r],
                      fill=(246, 238, 212, 255))

    img.alpha_composite(soft_layer((w, h), moon, 1.2))

    def mountains(d):
        far = [(0, horizon)]
        for x in range(0, w + 1, 6):
            y = horizon - 28 - 20 * math.sin(x / 41.0 + 1.2) - 10 * math.sin(x / 17.0) - 22 * math.exp(
                -((x - 150) / 40.0) ** 2)
            far.append((x, y))
        far.append((w, horizon))
        d.polygon(far, fill=(206, 212, 234, 200))
        near = [(0, horizon)]
        for x in range(0, w + 1, 6):
            y = horizon - 8 - 10 * math.sin(x / 29.0 + 0.4) - 16 * math.exp(-((x - 250) / 30.0) ** 2)
            near.append((x, y))
        near.append((w, horizon))
        d.polygon(near, fill=(190, 200, 226, 200))

    img.alpha_composite(soft_layer((w, h), mountains, 1.2))

    def water(d):
        for k in range(46):
            y = horizon + 4 + k * 3.8 + (k * k) * 0.04
            if y >= h:
                break
            x = rng.uniform(80, 250)
            length = rng.uniform(20, 60) * (1 + k / 30)
            d.line([(x, y), (x + length, y)], fill=(255, 255, 255, 120), width=1)
        for k in range(14):
            y = horizon + 6 + k * 7
            half = 5 + k * 0.9
            d.line([(moon_x - half, y), (moon_x + half, y)], fill=(255, 248, 224, 200), width=2)

    img.alpha_composite(soft_layer((w, h), water, 0.7))

    def boat(d):
        bx, by = 204, 250
        hull = (82, 88, 122, 255)
        d.polygon([(bx - 40, by - 9), (bx + 44, by - 11), (bx + 34, by + 2), (bx - 30, by + 2)], fill=hull)
        d.polygon([(bx - 40, by - 9), (bx - 46, by - 15), (bx - 36, by - 9)], fill=hull)
        d.chord([bx - 20, by - 34, bx + 18, by - 2], 180, 360, fill=(124, 116, 150, 255))
        d.line([(bx + 38, by - 12), (bx + 60, by - 32)], fill=(98, 96, 128, 255), width=2)
        d.ellipse([bx - 4, by - 24, bx + 4, by - 14], fill=(250, 196, 112, 255))

    img.alpha_composite(soft_layer((w, h), boat, 0.6))

    def reflection(d):
        d.polygon([(164, 254), (248, 254), (236, 266), (172, 266)], fill=(120, 128, 168, 60))

    img.alpha_composite(soft_layer((w, h), reflection, 3))

    def reeds(d):
        for k in range(9):
            x = 246 + k * 3.5
            top = 300 - (k % 3) * 14 - k * 2
            d.line([(x, h), (x + 3 - k % 2 * 5, top)], fill=(150, 170, 160, 200), width=2)
            d.ellipse([x + 1 - k % 2 * 5, top - 8, x + 5 - k % 2 * 5, top + 4], fill=(138, 150, 140, 200))

    img.alpha_composite(soft_layer((w, h), reeds, 0.5))
    pal = img.convert("RGB").quantize(colors=256, method=Image.Quantize.MEDIANCUT, kmeans=3,
                                      dither=Image.Dither.FLOYDSTEINBERG)
    pal.save(OUT / "left_panel.gif", "GIF", optimize=False)


# --------------------------------------------------------------------------
# The icon: a diary notebook with a brush
# --------------------------------------------------------------------------

def tray_icon():
    sk = Sketch(48, 48, ss=8)
    edge = (24, 44, 66)
    sk.rect(9, 5, 41, 44, fill=edge, radius=4)
    sk.rect(36, 7.5, 41, 41.5, fill=(246, 238, 216), radius=1.5)
    for k in range(4):
        sk.rect(37, 10 + k * 8, 40.5, 10.6 + k * 8, fill=(210, 198, 170))
    sk.rect(10.5, 6.5, 37, 42.5, fill=(46, 102, 132), radius=3)
    sk.rect(10.5, 6.5, 16, 42.5, fill=(32, 74, 100), radius=3)
    sk.rect(14, 6.5, 16.5, 42.5, fill=(32, 74, 100))
    sk.stroke([(16.5, 7), (16.5, 42)], 0.9, (88, 146, 176))
    # a gold crescent over a little sailing boat
    gold = (240, 204, 110)
    sk.circle(22.5, 14.5, 4.6, fill=gold)
    sk.circle(24.6, 13.2, 4.0, fill=(46, 102, 132))
    sk.polygon([(28.5, 12.5), (28.5, 25.2), (20.8, 25.2)], fill=gold)
    sk.polygon([(29.8, 15), (29.8, 25.2), (34.2, 25.2)], fill=gold)
    sk.polygon([(18.5, 26.2), (36, 26.2), (32.8, 30.4), (21.6, 30.4)], fill=gold)
    sk.stroke([(20, 33.2), (34.5, 33.2)], 0.9, (120, 170, 196))
    # the ribbon bookmark
    sk.polygon([(31, 42), (35, 42), (35, 47), (33, 45.5), (31, 47)], fill=(200, 52, 52))
    # the brush lies across the lower corner
    sk.stroke([(46, 20), (27, 43)], 3.6, edge)
    sk.stroke([(46, 20), (29.5, 40)], 2.2, (212, 168, 92))
    sk.polygon([(29.5, 39), (31.6, 41.2), (26, 46.5), (25.2, 44.2)], fill=(30, 30, 36))
    save_ico_8bit(sk.result(), "tray.ico")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    tray_icon()
    background_default()
    dialog_background()
    about_background()
    left_panel()
    for make in (mood_dazed, mood_sob, mood_wail, mood_angry, mood_happy, mood_scared, mood_shy, mood_pained,
                 mood_wronged, mood_love1, mood_love2):
        make()
    for make in (weather_sunny, weather_overcast, weather_cloudy, weather_rain, weather_snow):
        make()
    toolbar_images()


if __name__ == "__main__":
    main()
