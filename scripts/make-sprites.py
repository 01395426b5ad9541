#!/usr/bin/python3
"""Draws the interface's sprites into content/sprites/.

One style for every picture: a dusk palette of deep blues and ember orange for the backgrounds,
slate panels framed in gold, gold buttons with a dark bronze outline, cream icons. Every shape is
drawn at four times its size and scaled down, which smooths its edges. The output depends on
nothing but this file (the random ridges are seeded), so running it again gives the same files.

    /usr/bin/python3 scripts/make-sprites.py [OUTPUT-FOLDER]

Needs Debian's python3-pil (scripts/setup.sh installs it).
"""

import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter

SS = 4  # supersampling factor

GOLD_LIGHT = (255, 214, 110)
GOLD = (236, 170, 56)
GOLD_DARK = (176, 112, 30)
BRONZE = (92, 56, 16)
SLATE_LIGHT = (58, 70, 104)
SLATE = (36, 44, 70)
SLATE_DARK = (20, 25, 42)
CREAM = (246, 236, 214)
STEEL = (206, 214, 226)
STEEL_DARK = (120, 130, 148)
INK = (14, 16, 26)


def canvas(w, h):
    return Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))


def finish(img, w, h):
    return img.resize((w, h), Image.LANCZOS)


def lerp(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))


def gradient(w, h, stops):
    """A vertical gradient over `stops`: [(t, colour), ...] with t from 0 (top) to 1 (bottom)."""
    img = Image.new("RGBA", (w, h))
    px = img.load()
    for y in range(h):
        t = y / max(h - 1, 1)
        for i in range(len(stops) - 1):
            if stops[i][0] <= t <= stops[i + 1][0]:
                span = stops[i + 1][0] - stops[i][0]
                c = lerp(stops[i][1], stops[i + 1][1], (t - stops[i][0]) / span if span else 0)
                break
        else:
            c = stops[-1][1]
        if len(c) == 3:
            c = c + (255,)
        for x in range(w):
            px[x, y] = c
    return img


def rounded_mask(size, box, radius):
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).rounded_rectangle(box, radius=radius, fill=255)
    return mask


def paste_gradient(img, box, radius, stops):
    x0, y0, x1, y1 = [int(v) for v in box]
    grad = gradient(x1 - x0, y1 - y0, stops)
    mask = rounded_mask((x1 - x0, y1 - y0), (0, 0, x1 - x0 - 1, y1 - y0 - 1), radius)
    img.paste(grad, (x0, y0), mask)


def framed_box(w, h, radius, border, fill_stops, border_colour, gloss=0, inner_line=None):
    img = canvas(w, h)
    r, b = radius * SS, border * SS
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w * SS - 1, h * SS - 1), radius=r, fill=border_colour)
    paste_gradient(img, (b, b, w * SS - b, h * SS - b), max(r - b, 1), fill_stops)
    if gloss:
        shine = Image.new("RGBA", img.size, (0, 0, 0, 0))
        ImageDraw.Draw(shine).rounded_rectangle(
            (b * 2, b * 1.6, w * SS - b * 2, h * SS * 0.5), radius=max(r - 2 * b, 1), fill=(255, 255, 255, gloss))
        img = Image.alpha_composite(img, shine)
    if inner_line:
        ImageDraw.Draw(img).rounded_rectangle(
            (b * 2.2, b * 2.2, w * SS - b * 2.2, h * SS - b * 2.2), radius=max(r - 2 * b, 1),
            outline=inner_line, width=max(SS, b // 3))
    return finish(img, w, h)


# --- Backgrounds


def ridge(width, base, height, roughness, rng):
    """Heights of a mountain ridge across `width`, by midpoint displacement."""
    points = {0: base - rng.uniform(0, height), width: base - rng.uniform(0, height)}
    step = width
    scale = height
    while step > 8:
        half = step // 2
        for x in range(0, width, step):
            if x + half not in points:
                mid = (points[x] + points[min(x + step, width)]) / 2
                points[x + half] = mid + rng.uniform(-scale, scale)
        step = half
        scale *= roughness
    xs = sorted(points)
    return [(x, points[x]) for x in xs]


def landscape(w, h, sky, sun, layers, seed, stars=0, warrior=False):
    rng = random.Random(seed)
    img = gradient(w, h, sky)
    d = ImageDraw.Draw(img, "RGBA")
    for _ in range(stars):
        x, y = rng.uniform(0, w), rng.uniform(0, h * 0.55)
        r = rng.choice([1, 1, 1, 2])
        d.ellipse((x - r, y - r, x + r, y + r), fill=(255, 255, 255, rng.randint(90, 220)))
    # The sun or moon, with a soft glow.
    cx, cy, radius, colour = sun
    glow = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    gd = ImageDraw.Draw(glow)
    for i in range(12, 0, -1):
        rr = radius * (1 + i * 0.2)
        gd.ellipse((cx - rr, cy - rr, cx + rr, cy + rr), fill=colour + (int(10 + 4 * (12 - i)),))
    glow = glow.filter(ImageFilter.GaussianBlur(radius * 0.35))
    img = Image.alpha_composite(img, glow)
    d = ImageDraw.Draw(img, "RGBA")
    d.ellipse((cx - radius, cy - radius, cx + radius, cy + radius), fill=colour + (255,))
    # Mountain ranges, far to near.
    for base, height, roughness, colour in layers:
        points = ridge(w, base, height, roughness, rng)
        d.polygon(points + [(w, h), (0, h)], fill=colour)
    if warrior:
        draw_warrior(d, w * 0.2, layers[-1][0] - layers[-1][1] * 0.55, h * 0.2)
    # Darker corners pull the eye to the middle.
    vignette = Image.new("L", (w, h), 0)
    ImageDraw.Draw(vignette).ellipse((-w * 0.25, -h * 0.35, w * 1.25, h * 1.35), fill=255)
    vignette = vignette.filter(ImageFilter.GaussianBlur(w * 0.08))
    dark = Image.new("RGBA", (w, h), INK + (255,))
    img = Image.composite(img, Image.blend(img, dark, 0.55), vignette)
    return img.convert("RGB")


def draw_warrior(d, x, ground, tall):
    """A warrior standing on a crag, sword raised, cape in the wind: a silhouette."""
    s = tall / 10.0
    ink = INK + (255,)

    def poly(points):
        d.polygon([(x + px * s, ground - py * s) for px, py in points], fill=ink)

    # The crag.
    poly([(-9, -8), (-5, -0.3), (-1, 0.5), (3, 0), (7, -1.5), (11, -8)])
    # Legs in a wide stance, the torso narrowing to the waist, the shoulders, the head.
    poly([(-1.6, 0), (-1.0, 0), (-0.1, 2.6), (0.5, 2.6), (1.3, 0), (1.9, 0), (1.0, 3.9), (-0.6, 3.9)])
    poly([(-0.7, 3.7), (-1.3, 6.4), (-1.0, 6.9), (1.1, 6.9), (1.3, 6.4), (0.9, 3.7)])
    d.ellipse((x - 0.62 * s, ground - 8.2 * s, x + 0.62 * s, ground - 6.9 * s), fill=ink)
    # The cape, blown out to the left.
    poly([(-1.0, 6.8), (-3.2, 6.2), (-5.6, 4.4), (-4.4, 4.3), (-5.2, 3.0), (-3.6, 3.2), (-4.0, 1.9),
          (-1.2, 3.8)])
    # The arm and the sword, held high.
    d.line([(x + 1.0 * s, ground - 6.6 * s), (x + 1.9 * s, ground - 8.4 * s)], fill=ink, width=int(0.55 * s))
    poly([(1.75, 8.5), (2.05, 8.5), (3.35, 13.4), (3.1, 13.6)])
    poly([(1.2, 8.9), (2.7, 8.3), (2.75, 8.55), (1.25, 9.15)])


# --- Controls


def ring(size, thickness, colour_outer, colour_inner, alpha=255):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    t = thickness * SS
    for i in range(t):
        c = lerp(colour_outer, colour_inner, i / max(t - 1, 1))
        d.ellipse((i, i, S - 1 - i, S - 1 - i), outline=c + (alpha,), width=2)
    inner = Image.new("L", img.size, 0)
    ImageDraw.Draw(inner).ellipse((t, t, S - 1 - t, S - 1 - t), fill=255)
    img.paste((0, 0, 0, 0), (0, 0), inner)
    return finish(img, size, size)


def round_button(size, pressed, icon):
    img = canvas(size, size)
    S = size * SS
    d = ImageDraw.Draw(img)
    b = 5 * SS
    d.ellipse((0, 0, S - 1, S - 1), fill=BRONZE)
    d.ellipse((b * 0.6, b * 0.6, S - 1 - b * 0.6, S - 1 - b * 0.6), fill=GOLD_DARK if pressed else GOLD)
    grad = gradient(S - 4 * b, S - 4 * b, [(0, SLATE if pressed else SLATE_LIGHT), (1, SLATE_DARK)])
    mask = Image.new("L", grad.size, 0)
    ImageDraw.Draw(mask).ellipse((0, 0, grad.size[0] - 1, grad.size[1] - 1), fill=255)
    img.paste(grad, (2 * b, 2 * b), mask)
    icon(ImageDraw.Draw(img), S / 2, S / 2 + (SS * 2 if pressed else 0), S * 0.27, CREAM if not pressed else STEEL)
    return finish(img, size, size)


def gear(d, cx, cy, r, colour):
    teeth = 8
    points = []
    for i in range(teeth * 4):
        a = i / (teeth * 4) * 2 * math.pi
        rr = r if (i % 4) in (0, 1) else r * 0.78
        points.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d.polygon(points, fill=colour)
    d.ellipse((cx - r * 0.58, cy - r * 0.58, cx + r * 0.58, cy + r * 0.58), fill=colour)
    d.ellipse((cx - r * 0.28, cy - r * 0.28, cx + r * 0.28, cy + r * 0.28), fill=SLATE_DARK)


def cross(d, cx, cy, r, colour):
    w = r * 0.34
    for sign in (1, -1):
        d.line([(cx - r * 0.8, cy - sign * r * 0.8), (cx + r * 0.8, cy + sign * r * 0.8)], fill=colour, width=int(w))
    for px, py in [(-1, -1), (1, 1), (-1, 1), (1, -1)]:
        d.ellipse((cx + px * r * 0.8 - w / 2, cy + py * r * 0.8 - w / 2, cx + px * r * 0.8 + w / 2,
                   cy + py * r * 0.8 + w / 2), fill=colour)


def arrow_back(d, cx, cy, r, colour):
    """A return arrow: a hook bending back to the left, its head at the left."""
    w = int(r * 0.3)
    d.arc((cx - r * 0.55, cy - r * 0.75, cx + r * 0.85, cy + r * 0.55), 270, 90, fill=colour, width=w)
    d.line([(cx + r * 0.15, cy - r * 0.75), (cx - r * 0.3, cy - r * 0.75)], fill=colour, width=w)
    d.line([(cx + r * 0.15, cy + r * 0.55), (cx - r * 0.55, cy + r * 0.55)], fill=colour, width=w)
    d.polygon([(cx - r * 0.95, cy - r * 0.75), (cx - r * 0.25, cy - r * 1.2), (cx - r * 0.25, cy - r * 0.3)],
              fill=colour)


def chevron(direction):
    """A thick chevron pointing left (-1) or right (1)."""
    def draw(d, cx, cy, r, colour):
        tip = cx + direction * r * 0.55
        back = cx - direction * r * 0.35
        w = int(r * 0.36)
        d.line([(back, cy - r * 0.85), (tip, cy), (back, cy + r * 0.85)], fill=colour, width=w, joint="curve")
        for y in (cy - r * 0.85, cy + r * 0.85):
            d.ellipse((back - w / 2, y - w / 2, back + w / 2, y + w / 2), fill=colour)
    return draw


def star_points(cx, cy, r, inner=0.45):
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * inner
        points.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return points


def star(d, cx, cy, r, colour):
    d.polygon(star_points(cx, cy + r * 0.06, r * 1.05), fill=colour)


def shield(d, cx, cy, r, colour):
    """A shield with a tick on it: the agreement."""
    top, bottom, half = cy - r * 0.95, cy + r * 1.05, r * 0.85
    right = [(cx, top), (cx + half * 0.5, top + r * 0.12), (cx + half, top + r * 0.1)]
    for i in range(1, 13):
        t = i / 12
        right.append((cx + half * math.cos(t * math.pi / 2) ** 0.7, top + r * 0.1 + (bottom - top - r * 0.1) * t))
    left = [(2 * cx - x, y) for x, y in reversed(right[1:])]
    d.polygon(right + left, fill=colour)
    d.line([(cx - r * 0.38, cy + r * 0.02), (cx - r * 0.08, cy + r * 0.32), (cx + r * 0.42, cy - r * 0.3)],
           fill=SLATE_DARK, width=int(r * 0.2), joint="curve")


def grid4(d, cx, cy, r, colour):
    s = r * 0.78
    g = r * 0.16
    for dx in (-1, 1):
        for dy in (-1, 1):
            x0 = cx + g / 2 if dx > 0 else cx - g / 2 - s
            y0 = cy + g / 2 if dy > 0 else cy - g / 2 - s
            d.rounded_rectangle((x0, y0, x0 + s, y0 + s), radius=s * 0.25, fill=colour)


def bubble(d, cx, cy, r, colour):
    """A speech bubble with three dots: the maker's social page."""
    d.rounded_rectangle((cx - r, cy - r * 0.8, cx + r, cy + r * 0.55), radius=r * 0.45, fill=colour)
    d.polygon([(cx - r * 0.5, cy + r * 0.4), (cx - r * 0.7, cy + r * 1.05), (cx - r * 0.05, cy + r * 0.5)], fill=colour)
    for dx in (-0.5, 0, 0.5):
        x = cx + dx * r
        d.ellipse((x - r * 0.14, cy - r * 0.26, x + r * 0.14, cy + r * 0.02), fill=SLATE_DARK)


def power(d, cx, cy, r, colour):
    w = int(r * 0.26)
    d.arc((cx - r * 0.85, cy - r * 0.8, cx + r * 0.85, cy + r * 0.9), 300, 240, fill=colour, width=w)
    d.line([(cx, cy - r * 1.05), (cx, cy - r * 0.05)], fill=colour, width=w)
    for y in (cy - r * 1.05, cy - r * 0.05):
        d.ellipse((cx - w / 2, y - w / 2, cx + w / 2, y + w / 2), fill=colour)


def switch(w, h, on):
    img = canvas(w, h)
    S = (w * SS, h * SS)
    d = ImageDraw.Draw(img)
    r = S[1] / 2
    d.rounded_rectangle((0, 0, S[0] - 1, S[1] - 1), radius=r, fill=BRONZE if on else SLATE_DARK)
    b = 4 * SS
    paste_gradient(img, (b, b, S[0] - b, S[1] - b), r - b,
                   [(0, GOLD_LIGHT), (1, GOLD)] if on else [(0, SLATE_DARK), (1, SLATE)])
    knob = S[1] - 4 * b
    x = S[0] - 2 * b - knob if on else 2 * b
    d = ImageDraw.Draw(img)
    d.ellipse((x, 2 * b + SS, x + knob, 2 * b + knob + SS), fill=(0, 0, 0, 90))
    d.ellipse((x, 2 * b, x + knob, 2 * b + knob), fill=CREAM if on else STEEL_DARK)
    return finish(img, w, h)


def slider_bar(w, h, filled):
    img = canvas(w, h)
    S = (w * SS, h * SS)
    d = ImageDraw.Draw(img)
    r = S[1] / 2
    if filled:
        paste_gradient(img, (0, 0, S[0], S[1]), r, [(0, GOLD_LIGHT), (1, GOLD_DARK)])
    else:
        d.rounded_rectangle((0, 0, S[0] - 1, S[1] - 1), radius=r, fill=INK + (255,))
        d.rounded_rectangle((SS * 2, SS * 2, S[0] - SS * 2, S[1] - SS * 2), radius=r, outline=SLATE_LIGHT,
                            width=SS * 2)
    return finish(img, w, h)


def handle(size):
    img = canvas(size, size)
    S = size * SS
    d = ImageDraw.Draw(img)
    d.ellipse((SS * 3, SS * 6, S - 1, S - 1), fill=(0, 0, 0, 110))
    d.ellipse((0, 0, S - SS * 4, S - SS * 4), fill=BRONZE)
    d.ellipse((SS * 4, SS * 4, S - SS * 8, S - SS * 8), fill=GOLD)
    d.ellipse((SS * 11, SS * 11, S - SS * 15, S - SS * 15), fill=CREAM)
    return finish(img, size, size)


# --- Icons


def icon_canvas(size):
    return canvas(size, size), ImageDraw.Draw(canvas(size, size))


def outlined(img, w):
    """The drawing with a dark outline around it, for icons on any background."""
    alpha = img.split()[3]
    grown = alpha.filter(ImageFilter.MaxFilter(w * 2 + 1))
    outline = Image.new("RGBA", img.size, INK + (255,))
    out = Image.new("RGBA", img.size, (0, 0, 0, 0))
    out.paste(outline, (0, 0), grown)
    return Image.alpha_composite(out, img)


def blade_icon(size, blade_len, blade_w, curve, guard_w, grip_len, blade_colour=STEEL):
    """A sword-like weapon from bottom-left to top-right."""
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    # Work along a diagonal: origin at the guard.
    ox, oy = S * 0.34, S * 0.66
    ux, uy = math.cos(-math.pi / 4), math.sin(-math.pi / 4)  # towards the top right
    nx, ny = -uy, ux
    def at(u, n):
        return (ox + ux * u * S + nx * n * S, oy + uy * u * S + ny * n * S)
    steps = 24
    edge_a, edge_b = [], []
    for i in range(steps + 1):
        t = i / steps
        bend = curve * math.sin(t * math.pi * 0.9)
        width = blade_w * (1 - 0.85 * t ** 3)
        edge_a.append(at(t * blade_len, bend + width / 2))
        edge_b.append(at(t * blade_len, bend - width / 2))
    d.polygon(edge_a + edge_b[::-1], fill=blade_colour + (255,))
    d.line([at(0.02, curve * 0.02), at(blade_len * 0.9, curve * 0.6)], fill=(255, 255, 255, 140), width=SS * 2)
    d.line([at(0, -guard_w / 2), at(0, guard_w / 2)], fill=GOLD + (255,), width=int(S * 0.05))
    d.line([at(0, 0), at(-grip_len, 0)], fill=BRONZE + (255,), width=int(S * 0.055))
    g = at(-grip_len, 0)
    d.ellipse((g[0] - S * 0.04, g[1] - S * 0.04, g[0] + S * 0.04, g[1] + S * 0.04), fill=GOLD + (255,))
    return finish(outlined(img, SS * 3), size, size)


def axe_icon(size):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    d.line([(S * 0.26, S * 0.86), (S * 0.66, S * 0.18)], fill=BRONZE + (255,), width=int(S * 0.07))
    cx, cy = S * 0.6, S * 0.3
    head = [(cx - S * 0.06, cy - S * 0.08), (cx + S * 0.26, cy - S * 0.2), (cx + S * 0.3, cy + S * 0.02),
            (cx + S * 0.24, cy + S * 0.22), (cx - S * 0.02, cy + S * 0.1)]
    d.polygon(head, fill=STEEL + (255,))
    d.line([(cx + S * 0.26, cy - S * 0.18), (cx + S * 0.3, cy + S * 0.02), (cx + S * 0.24, cy + S * 0.2)],
           fill=(255, 255, 255, 200), width=SS * 3)
    d.ellipse((cx - S * 0.05, cy - S * 0.05, cx + S * 0.05, cy + S * 0.05), fill=GOLD + (255,))
    return finish(outlined(img, SS * 3), size, size)


def bow_icon(size):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    box = (S * 0.12, S * 0.12, S * 0.98, S * 0.98)
    d.arc(box, 180, 270, fill=BRONZE + (255,), width=int(S * 0.07))
    d.arc((box[0] + S * 0.02, box[1] + S * 0.02, box[2], box[3]), 185, 265, fill=GOLD + (255,), width=int(S * 0.025))
    d.line([(S * 0.14, S * 0.55), (S * 0.55, S * 0.14)], fill=CREAM + (255,), width=SS * 3)
    # An arrow across it.
    d.line([(S * 0.3, S * 0.7), (S * 0.8, S * 0.2)], fill=STEEL + (255,), width=SS * 4)
    d.polygon([(S * 0.86, S * 0.14), (S * 0.74, S * 0.2), (S * 0.8, S * 0.26)], fill=STEEL + (255,))
    d.polygon([(S * 0.3, S * 0.7), (S * 0.22, S * 0.7), (S * 0.3, S * 0.78)], fill=GOLD + (255,))
    return finish(outlined(img, SS * 3), size, size)


def coin_icon(size):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    d.ellipse((S * 0.06, S * 0.1, S * 0.94, S * 0.98), fill=GOLD_DARK + (255,))
    d.ellipse((S * 0.06, S * 0.04, S * 0.94, S * 0.92), fill=GOLD + (255,))
    d.ellipse((S * 0.18, S * 0.16, S * 0.82, S * 0.8), outline=GOLD_LIGHT + (255,), width=int(S * 0.05))
    d.polygon(star_points(S * 0.5, S * 0.48, S * 0.2), fill=GOLD_LIGHT + (255,))
    return finish(outlined(img, SS * 2), size, size)


def energy_icon(size):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    d.ellipse((S * 0.05, S * 0.05, S * 0.95, S * 0.95), fill=SLATE_LIGHT + (255,))
    bolt = [(S * 0.56, S * 0.12), (S * 0.26, S * 0.56), (S * 0.47, S * 0.56), (S * 0.4, S * 0.88),
            (S * 0.74, S * 0.42), (S * 0.53, S * 0.42)]
    d.polygon(bolt, fill=GOLD_LIGHT + (255,))
    return finish(outlined(img, SS * 2), size, size)


def lock_icon(size):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    d.arc((S * 0.26, S * 0.08, S * 0.74, S * 0.6), 180, 360, fill=STEEL + (255,), width=int(S * 0.09))
    d.line([(S * 0.3, S * 0.34), (S * 0.3, S * 0.48)], fill=STEEL + (255,), width=int(S * 0.09))
    d.line([(S * 0.7, S * 0.34), (S * 0.7, S * 0.48)], fill=STEEL + (255,), width=int(S * 0.09))
    d.rounded_rectangle((S * 0.16, S * 0.44, S * 0.84, S * 0.92), radius=S * 0.08, fill=GOLD + (255,))
    d.ellipse((S * 0.44, S * 0.56, S * 0.56, S * 0.68), fill=BRONZE + (255,))
    d.line([(S * 0.5, S * 0.62), (S * 0.5, S * 0.8)], fill=BRONZE + (255,), width=int(S * 0.05))
    return finish(outlined(img, SS * 2), size, size)


def star_icon(size):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    d.polygon(star_points(S * 0.5, S * 0.54, S * 0.46), fill=GOLD_DARK + (255,))
    d.polygon(star_points(S * 0.5, S * 0.5, S * 0.44), fill=GOLD + (255,))
    d.polygon(star_points(S * 0.5, S * 0.46, S * 0.22), fill=GOLD_LIGHT + (255,))
    return finish(outlined(img, SS * 2), size, size)


def video_icon(size):
    """A film frame with a play triangle: a rewarded video."""
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    d.rounded_rectangle((S * 0.06, S * 0.18, S * 0.94, S * 0.82), radius=S * 0.12, fill=CREAM + (255,))
    for i in range(5):
        x = S * (0.16 + i * 0.17)
        for y in (S * 0.22, S * 0.72):
            d.rectangle((x, y, x + S * 0.07, y + S * 0.06), fill=SLATE_DARK + (255,))
    d.polygon([(S * 0.4, S * 0.34), (S * 0.66, S * 0.5), (S * 0.4, S * 0.66)], fill=(196, 70, 40, 255))
    return finish(outlined(img, SS * 2), size, size)


def hand_icon(size):
    """A pointing hand with arcs on either side: drag to turn."""
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    w = int(S * 0.04)
    d.arc((S * 0.08, S * 0.08, S * 0.92, S * 0.6), 200, 250, fill=CREAM + (255,), width=w)
    d.arc((S * 0.08, S * 0.08, S * 0.92, S * 0.6), 290, 340, fill=CREAM + (255,), width=w)
    d.polygon([(S * 0.1, S * 0.2), (S * 0.2, S * 0.12), (S * 0.2, S * 0.28)], fill=CREAM + (255,))
    d.polygon([(S * 0.9, S * 0.2), (S * 0.8, S * 0.12), (S * 0.8, S * 0.28)], fill=CREAM + (255,))
    # The finger and the fist.
    d.rounded_rectangle((S * 0.44, S * 0.26, S * 0.56, S * 0.62), radius=S * 0.06, fill=STEEL + (255,))
    d.rounded_rectangle((S * 0.34, S * 0.52, S * 0.7, S * 0.9), radius=S * 0.12, fill=STEEL + (255,))
    for i in range(3):
        d.line([(S * 0.56, S * (0.6 + i * 0.09)), (S * 0.68, S * (0.6 + i * 0.09))], fill=STEEL_DARK + (255,),
               width=SS * 2)
    return finish(outlined(img, SS * 3), size, size)


def helmet_icon(size):
    """A warrior's helmet with its crest: the player's portrait."""
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    d.ellipse((S * 0.04, S * 0.04, S * 0.96, S * 0.96), fill=SLATE_LIGHT + (255,))
    d.pieslice((S * 0.22, S * 0.24, S * 0.78, S * 0.8), 180, 360, fill=STEEL + (255,))
    d.rectangle((S * 0.22, S * 0.52, S * 0.78, S * 0.74), fill=STEEL + (255,))
    d.rectangle((S * 0.3, S * 0.55, S * 0.7, S * 0.61), fill=INK + (255,))
    d.rectangle((S * 0.47, S * 0.55, S * 0.53, S * 0.74), fill=STEEL + (255,))
    # The crest: two horns in gold.
    d.polygon([(S * 0.3, S * 0.4), (S * 0.14, S * 0.12), (S * 0.38, S * 0.32)], fill=GOLD + (255,))
    d.polygon([(S * 0.7, S * 0.4), (S * 0.86, S * 0.12), (S * 0.62, S * 0.32)], fill=GOLD + (255,))
    d.polygon([(S * 0.22, S * 0.74), (S * 0.78, S * 0.74), (S * 0.7, S * 0.84), (S * 0.3, S * 0.84)],
              fill=GOLD_DARK + (255,))
    return finish(outlined(img, SS * 2), size, size)


def pencil_icon(size):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    ux, uy = math.cos(-math.pi / 4), math.sin(-math.pi / 4)
    nx, ny = -uy, ux
    def at(u, n):
        return (S * 0.2 + ux * u * S + nx * n * S, S * 0.8 + uy * u * S + ny * n * S)
    d.polygon([at(0.16, -0.1), at(0.8, -0.1), at(0.8, 0.1), at(0.16, 0.1)], fill=GOLD + (255,))
    d.polygon([at(0.8, -0.1), at(0.9, -0.1), at(0.9, 0.1), at(0.8, 0.1)], fill=(214, 120, 120, 255))
    d.polygon([at(0.16, -0.1), at(0.16, 0.1), at(0.0, 0)], fill=CREAM + (255,))
    d.polygon([at(0.055, -0.034), at(0.055, 0.034), at(0.0, 0)], fill=INK + (255,))
    return finish(outlined(img, SS * 2), size, size)


def swatch(size, stops, pattern=None):
    """A round skin sample framed in gold."""
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    d.ellipse((0, 0, S - 1, S - 1), fill=BRONZE)
    d.ellipse((SS * 3, SS * 3, S - 1 - SS * 3, S - 1 - SS * 3), fill=GOLD)
    b = SS * 8
    grad = gradient(S - 2 * b, S - 2 * b, stops)
    if pattern:
        pattern(ImageDraw.Draw(grad), grad.size[0])
    mask = Image.new("L", grad.size, 0)
    ImageDraw.Draw(mask).ellipse((0, 0, grad.size[0] - 1, grad.size[1] - 1), fill=255)
    img.paste(grad, (b, b), mask)
    shine = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ImageDraw.Draw(shine).ellipse((b * 1.6, b * 1.3, S * 0.62, S * 0.42), fill=(255, 255, 255, 70))
    return finish(Image.alpha_composite(img, shine), size, size)


def camo(d, side):
    rng = random.Random(5)
    for colour in [(70, 86, 52), (44, 52, 34), (120, 112, 74)]:
        for _ in range(9):
            x, y, r = rng.uniform(0, side), rng.uniform(0, side), rng.uniform(side * 0.1, side * 0.2)
            d.ellipse((x - r, y - r * 0.7, x + r, y + r * 0.7), fill=colour + (255,))


def level_cover(size):
    """The shade of a locked level button: its own rounded shape, darkened."""
    img = canvas(size, size)
    ImageDraw.Draw(img).rounded_rectangle((0, 0, size * SS - 1, size * SS - 1), radius=30 * SS, fill=INK + (178,))
    return finish(img, size, size)


# --- In-level controls


def no_icon(d, cx, cy, r, colour):
    pass


def sword_glyph(d, cx, cy, r, colour):
    d.line([(cx - r * 0.75, cy + r * 0.75), (cx + r * 0.8, cy - r * 0.8)], fill=colour, width=int(r * 0.26))
    d.polygon([(cx + r * 0.68, cy - r * 1.0), (cx + r * 1.0, cy - r * 1.0), (cx + r * 1.0, cy - r * 0.68)], fill=colour)
    d.line([(cx - r * 0.62, cy + r * 0.12), (cx - r * 0.12, cy + r * 0.62)], fill=colour, width=int(r * 0.2))


def shield_glyph(d, cx, cy, r, colour):
    d.polygon([(cx - r * 0.85, cy - r * 0.8), (cx, cy - r * 1.0), (cx + r * 0.85, cy - r * 0.8),
               (cx + r * 0.75, cy + r * 0.2), (cx, cy + r * 1.0), (cx - r * 0.75, cy + r * 0.2)], fill=colour)
    d.line([(cx, cy - r * 0.7), (cx, cy + r * 0.65)], fill=SLATE_DARK, width=int(r * 0.16))
    d.line([(cx - r * 0.55, cy - r * 0.25), (cx + r * 0.55, cy - r * 0.25)], fill=SLATE_DARK, width=int(r * 0.16))


def target_glyph(d, cx, cy, r, colour):
    for k in (1.0, 0.62):
        d.ellipse((cx - r * k, cy - r * k, cx + r * k, cy + r * k), outline=colour, width=int(r * 0.16))
    d.ellipse((cx - r * 0.2, cy - r * 0.2, cx + r * 0.2, cy + r * 0.2), fill=colour)


def arrow_glyph(d, cx, cy, r, colour):
    d.line([(cx - r * 0.85, cy + r * 0.85), (cx + r * 0.55, cy - r * 0.55)], fill=colour, width=int(r * 0.18))
    d.polygon([(cx + r * 0.95, cy - r * 0.95), (cx + r * 0.2, cy - r * 0.7), (cx + r * 0.7, cy - r * 0.2)], fill=colour)
    for k in (0.55, 0.8):
        d.line([(cx - r * k, cy + r * k), (cx - r * (k + 0.3), cy + r * (k - 0.2))], fill=colour, width=int(r * 0.12))
        d.line([(cx - r * k, cy + r * k), (cx - r * (k - 0.2), cy + r * (k + 0.3))], fill=colour, width=int(r * 0.12))


def up_glyph(d, cx, cy, r, colour):
    d.polygon([(cx, cy - r), (cx + r * 0.85, cy), (cx + r * 0.35, cy), (cx + r * 0.35, cy + r * 0.9),
               (cx - r * 0.35, cy + r * 0.9), (cx - r * 0.35, cy), (cx - r * 0.85, cy)], fill=colour)


def hand_glyph(d, cx, cy, r, colour):
    d.rounded_rectangle((cx - r * 0.55, cy - r * 0.1, cx + r * 0.55, cy + r * 0.95), radius=r * 0.3, fill=colour)
    for i, h in enumerate((0.65, 0.9, 0.85, 0.6)):
        x = cx - r * 0.5 + i * r * 0.33
        d.rounded_rectangle((x, cy - r * h, x + r * 0.26, cy + r * 0.1), radius=r * 0.13, fill=colour)
    d.rounded_rectangle((cx - r * 0.95, cy + r * 0.05, cx - r * 0.35, cy + r * 0.35), radius=r * 0.14, fill=colour)


def saddle_glyph(d, cx, cy, r, colour, down=False):
    """A horseshoe, with an arrow into it (mount) or out of it (dismount)."""
    d.arc((cx - r * 0.8, cy - r * 0.3, cx + r * 0.8, cy + r * 1.1), 0, 180, fill=colour, width=int(r * 0.26))
    d.line([(cx - r * 0.8, cy + r * 0.4), (cx - r * 0.8, cy + r * 0.1)], fill=colour, width=int(r * 0.26))
    d.line([(cx + r * 0.8, cy + r * 0.4), (cx + r * 0.8, cy + r * 0.1)], fill=colour, width=int(r * 0.26))
    tip, tail = (cy + r * 0.15, cy - r * 1.0) if not down else (cy - r * 1.05, cy + r * 0.1)
    d.line([(cx, tail), (cx, tip)], fill=colour, width=int(r * 0.2))
    sign = 1 if not down else -1
    d.polygon([(cx, tip + sign * r * 0.2), (cx - r * 0.32, tip - sign * r * 0.2), (cx + r * 0.32, tip - sign * r * 0.2)],
              fill=colour)


def scope_glyph(d, cx, cy, r, colour):
    d.ellipse((cx - r * 0.8, cy - r * 0.8, cx + r * 0.8, cy + r * 0.8), outline=colour, width=int(r * 0.14))
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        d.line([(cx + dx * r * 0.3, cy + dy * r * 0.3), (cx + dx * r * 1.05, cy + dy * r * 1.05)], fill=colour,
               width=int(r * 0.12))


def pause_glyph(d, cx, cy, r, colour):
    for sx in (-1, 1):
        d.rounded_rectangle((cx + sx * r * 0.45 - r * 0.2, cy - r * 0.75, cx + sx * r * 0.45 + r * 0.2, cy + r * 0.75),
                            radius=r * 0.1, fill=colour)


def fist_icon(size):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    skin = (232, 190, 150)
    d.rounded_rectangle((S * 0.24, S * 0.36, S * 0.78, S * 0.8), radius=S * 0.12, fill=skin + (255,))
    for i in range(4):
        x = S * (0.26 + i * 0.13)
        d.rounded_rectangle((x, S * 0.26, x + S * 0.12, S * 0.48), radius=S * 0.06, fill=skin + (255,))
        d.line([(x + S * 0.01, S * 0.47), (x + S * 0.11, S * 0.47)], fill=(170, 120, 86, 255), width=SS * 2)
    d.rounded_rectangle((S * 0.16, S * 0.44, S * 0.42, S * 0.58), radius=S * 0.07, fill=skin + (255,))
    d.rectangle((S * 0.3, S * 0.78, S * 0.72, S * 0.9), fill=BRONZE + (255,))
    return finish(outlined(img, SS * 3), size, size)


def waves_icon(size):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    d.ellipse((S * 0.38, S * 0.12, S * 0.62, S * 0.36), fill=CREAM + (255,))
    d.line([(S * 0.2, S * 0.5), (S * 0.45, S * 0.42), (S * 0.78, S * 0.3)], fill=CREAM + (255,), width=int(S * 0.07))
    for row in (0.62, 0.8):
        points = [(S * (0.08 + i * 0.0525), S * row + math.sin(i * 0.8) * S * 0.035) for i in range(17)]
        d.line(points, fill=(120, 190, 255, 255), width=int(S * 0.06))
    return finish(outlined(img, SS * 2), size, size)


def climb_icon(size):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    d.rectangle((S * 0.58, S * 0.06, S * 0.9, S * 0.94), fill=STEEL_DARK + (255,))
    for y in (0.2, 0.45, 0.7):
        d.line([(S * 0.58, S * y), (S * 0.9, S * (y + 0.05))], fill=SLATE + (255,), width=SS * 3)
    d.ellipse((S * 0.3, S * 0.12, S * 0.5, S * 0.32), fill=CREAM + (255,))
    d.line([(S * 0.42, S * 0.34), (S * 0.5, S * 0.62)], fill=CREAM + (255,), width=int(S * 0.09))
    d.line([(S * 0.44, S * 0.4), (S * 0.58, S * 0.24)], fill=CREAM + (255,), width=int(S * 0.06))
    d.line([(S * 0.5, S * 0.62), (S * 0.58, S * 0.8)], fill=CREAM + (255,), width=int(S * 0.06))
    d.line([(S * 0.5, S * 0.62), (S * 0.36, S * 0.84)], fill=CREAM + (255,), width=int(S * 0.06))
    return finish(outlined(img, SS * 2), size, size)


def minimap_frame(size):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    d.ellipse((0, 0, S - 1, S - 1), fill=GOLD_DARK + (255,))
    d.ellipse((SS * 6, SS * 6, S - SS * 6, S - SS * 6), fill=(16, 26, 30, 210))
    for k in (0.25, 0.5, 0.75):
        d.line([(S * k, SS * 10), (S * k, S - SS * 10)], fill=(90, 130, 120, 70), width=SS)
        d.line([(SS * 10, S * k), (S - SS * 10, S * k)], fill=(90, 130, 120, 70), width=SS)
    d.polygon([(S * 0.5, S * 0.42), (S * 0.545, S * 0.56), (S * 0.5, S * 0.53), (S * 0.455, S * 0.56)],
              fill=GOLD_LIGHT + (255,))
    return finish(img, size, size)


def gameplay_sprites(sprites):
    """The control panel, the time bar, the minimap's frame and the in-level screens' extras."""
    glyphs = {"attack": sword_glyph, "block": shield_glyph, "shoot": arrow_glyph, "jump": up_glyph,
              "action": hand_glyph, "mount": saddle_glyph,
              "dismount": lambda d, cx, cy, r, c: saddle_glyph(d, cx, cy, r, c, down=True),
              "zoom": scope_glyph, "pause": pause_glyph}
    for name, glyph in glyphs.items():
        sprites["hud_" + name] = round_button(200, False, glyph)
    sprites["hud_weapon"] = round_button(140, False, no_icon)
    sprites["hud_weapon_pressed"] = round_button(140, True, no_icon)
    locked = round_button(140, True, no_icon).convert("LA").convert("RGBA")
    sprites["hud_weapon_locked"] = locked
    sprites["hud_timebar"] = framed_box(380, 100, 40, 5, [(0, (30, 37, 60, 230)), (1, (16, 20, 34, 230))],
                                        GOLD_DARK + (255,), inner_line=(255, 255, 255, 28))
    sprites["hud_bubble"] = framed_box(960, 130, 34, 4, [(0, (30, 37, 60, 220)), (1, (16, 20, 34, 220))],
                                       GOLD_DARK + (255,))
    sprites["hud_minimap"] = minimap_frame(320)
    sprites["icon_fist"] = fist_icon(160)
    sprites["icon_video"] = video_icon(96)
    sprites["icon_swim"] = waves_icon(160)
    sprites["icon_climb"] = climb_icon(160)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content", "sprites")
    os.makedirs(out, exist_ok=True)
    sprites = {}

    sprites["splash_background"] = landscape(
        1920, 1080,
        [(0.0, (12, 16, 36)), (0.45, (48, 40, 82)), (0.7, (196, 96, 58)), (0.78, (236, 150, 80)), (1.0, (60, 30, 40))],
        (1380, 700, 120, (250, 206, 130)),
        [(760, 180, 0.55, (86, 52, 78)), (850, 160, 0.55, (58, 36, 62)), (950, 120, 0.5, (34, 24, 44)),
         (1040, 90, 0.5, (16, 13, 26))],
        seed=7, warrior=True)
    sprites["menu_background"] = landscape(
        1920, 1080,
        [(0.0, (8, 11, 26)), (0.5, (24, 32, 66)), (0.8, (64, 78, 128)), (1.0, (20, 24, 44))],
        (1640, 250, 80, (226, 232, 255)),
        [(720, 200, 0.55, (42, 50, 88)), (820, 170, 0.55, (30, 36, 66)), (930, 130, 0.5, (20, 24, 46)),
         (1030, 90, 0.5, (10, 12, 26))],
        seed=11, stars=260)

    sprites["loading_radial"] = ring(240, 24, GOLD_LIGHT, GOLD_DARK)
    sprites["loading_radial_track"] = ring(240, 24, SLATE_DARK, INK, alpha=200)

    panel_fill = [(0, (30, 37, 60, 255)), (1, (16, 20, 34, 255))]
    sprites["panel_dialog"] = framed_box(1040, 560, 40, 6, panel_fill, GOLD_DARK + (255,), inner_line=(255, 255, 255, 28))
    sprites["panel_settings"] = framed_box(1240, 900, 44, 6, panel_fill, GOLD_DARK + (255,), inner_line=(255, 255, 255, 28))

    gold_fill = [(0, GOLD_LIGHT), (0.55, GOLD), (1, GOLD_DARK)]
    pressed_fill = [(0, GOLD), (1, (150, 92, 24))]
    locked_fill = [(0, (150, 150, 156)), (1, (96, 96, 104))]
    sprites["button_gold"] = framed_box(360, 120, 30, 5, gold_fill, BRONZE + (255,), gloss=70)
    sprites["button_gold_pressed"] = framed_box(360, 120, 30, 5, pressed_fill, BRONZE + (255,))
    sprites["button_gold_locked"] = framed_box(360, 120, 30, 5, locked_fill, (52, 52, 58, 255))
    sprites["button_settings"] = round_button(140, False, gear)
    sprites["button_settings_pressed"] = round_button(140, True, gear)
    sprites["button_close"] = round_button(110, False, cross)
    sprites["button_close_pressed"] = round_button(110, True, cross)

    sprites["switch_on"] = switch(150, 72, True)
    sprites["switch_off"] = switch(150, 72, False)
    sprites["segment_on"] = framed_box(240, 88, 24, 4, gold_fill, BRONZE + (255,), gloss=60)
    sprites["segment_off"] = framed_box(240, 88, 24, 4, [(0, SLATE), (1, SLATE_DARK)], SLATE_LIGHT + (255,))
    sprites["slider_track"] = slider_bar(600, 28, False)
    sprites["slider_fill"] = slider_bar(600, 28, True)
    sprites["slider_handle"] = handle(72)
    sprites["field"] = framed_box(600, 96, 22, 4, [(0, SLATE_DARK), (1, INK)], GOLD_DARK + (255,))

    # The main screen's icon buttons, the back buttons and the arrows of pages and weapons.
    for name, icon in [("back", arrow_back), ("previous", chevron(-1)), ("next", chevron(1)), ("rate", star),
                       ("privacy", shield), ("more_games", grid4), ("social", bubble), ("quit", power)]:
        sprites["button_" + name] = round_button(120, False, icon)
        sprites["button_" + name + "_pressed"] = round_button(120, True, icon)
    ember_fill = [(0, (250, 150, 80)), (0.55, (222, 104, 48)), (1, (160, 58, 30))]
    sprites["button_offer"] = framed_box(440, 130, 32, 5, ember_fill, BRONZE + (255,), gloss=60)
    sprites["button_offer_pressed"] = framed_box(440, 130, 32, 5, [(0, (214, 104, 48)), (1, (130, 44, 24))],
                                                 BRONZE + (255,))
    sprites["button_play"] = framed_box(520, 150, 38, 6, gold_fill, BRONZE + (255,), gloss=70)
    sprites["button_play_pressed"] = framed_box(520, 150, 38, 6, pressed_fill, BRONZE + (255,))

    # The level selection: its panels and the level buttons, plain, chosen and locked.
    sprites["panel_levels"] = framed_box(1120, 680, 40, 6, panel_fill, GOLD_DARK + (255,), inner_line=(255, 255, 255, 28))
    sprites["panel_detail"] = framed_box(640, 680, 40, 6, panel_fill, GOLD_DARK + (255,), inner_line=(255, 255, 255, 28))
    sprites["panel_side"] = framed_box(500, 560, 36, 6, panel_fill, GOLD_DARK + (255,), inner_line=(255, 255, 255, 28))
    sprites["panel_bar"] = framed_box(420, 120, 60, 4, [(0, (30, 37, 60, 246)), (1, (16, 20, 34, 246))],
                                      GOLD_DARK + (255,))
    sprites["panel_hint"] = framed_box(560, 130, 28, 4, [(0, (58, 70, 104, 240)), (1, (36, 44, 70, 240))],
                                       GOLD_LIGHT + (255,))
    sprites["level_button"] = framed_box(180, 180, 30, 5, [(0, SLATE_LIGHT), (1, SLATE_DARK)], GOLD_DARK + (255,),
                                         gloss=26)
    sprites["level_button_selected"] = framed_box(180, 180, 30, 8, gold_fill, GOLD_LIGHT + (255,), gloss=60,
                                                  inner_line=BRONZE + (255,))
    sprites["level_locked"] = level_cover(180)
    sprites["tab_weapon"] = framed_box(140, 140, 26, 4, [(0, SLATE_LIGHT), (1, SLATE_DARK)], GOLD_DARK + (255,), gloss=26)

    sprites["skin_steel"] = swatch(100, [(0, (230, 236, 244)), (1, (110, 120, 138))])
    sprites["skin_gold"] = swatch(100, [(0, GOLD_LIGHT), (1, GOLD_DARK)])
    sprites["skin_camo"] = swatch(100, [(0, (96, 110, 70)), (1, (60, 70, 44))], camo)

    sprites["icon_star"] = star_icon(96)
    sprites["icon_hand"] = hand_icon(160)
    sprites["icon_warrior"] = helmet_icon(96)
    sprites["icon_edit"] = pencil_icon(64)

    sprites["icon_axe"] = axe_icon(160)
    sprites["icon_katana"] = blade_icon(160, 0.62, 0.07, 0.05, 0.16, 0.16)
    sprites["icon_short_sword"] = blade_icon(160, 0.42, 0.11, 0.0, 0.24, 0.12)
    sprites["icon_great_sword"] = blade_icon(160, 0.7, 0.14, 0.0, 0.34, 0.2)
    sprites["icon_bow"] = bow_icon(160)
    sprites["icon_coin"] = coin_icon(96)
    sprites["icon_energy"] = energy_icon(96)
    sprites["icon_lock"] = lock_icon(96)
    gameplay_sprites(sprites)

    for name, img in sorted(sprites.items()):
        img.save(os.path.join(out, name + ".png"), optimize=True)
    print("%d sprites in %s" % (len(sprites), os.path.normpath(out)))


if __name__ == "__main__":
    main()
