#!/usr/bin/env python3
"""Colour-vision check of every view that shows a colour clue or a colour lock.

Each view is played headless to a screenshot, which is then seen through protanopia,
deuteranopia, tritanopia and achromatopsia (greyscale). Every pair of clue colours that the
player must tell apart has to stay distinct (CIEDE2000 >= 15 between the regions' mean colours)
or carry different signs; a sign counts only if the picture really shows dark ink of different
shapes there, and it must stand out from what lies right around it (its colour, or the badge
it sits on) by a contrast of at least 3:1 in every vision.
"""
import argparse
import itertools
import os
import subprocess
import sys

import numpy as np
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from colour_science import (VISIONS, ciede2000, contrast, hex_colour, lab_of_linear,  # noqa: E402
                            luminance, simulate_linear, to_linear, to_srgb)

MIN_DELTA_E = 15.0
INK_SHARE = 0.04      # a sign covers at least this share of its box
SAME_SHAPE = 0.7     # ink shapes (scaled to one size) overlapping this much are the same sign
COLOUR_MATCH = 25.0   # a region's pixels lie within this CIE76 distance of its colour
MIN_SIGN_CONTRAST = 3.0  # a sign against its surround, as for graphics that carry meaning


def region(name, colour, box, sign, sign_box):
    """A clue colour: where its mean colour is taken, its sign and the box the sign is drawn in."""
    return {"name": name, "colour": colour, "box": box, "sign": sign, "sign_box": sign_box}


def square(cx, cy, size):
    return (cx - size / 2, cy - size / 2, size, size)


def tv_bars(x, y, s):
    """The six coloured bars of the TV picture placed at (x, y) with scale s."""
    bars = [("yellow", "#F2E21B", "dot"), ("cyan", "#2BD3E0", "wave"), ("green", "#34C24A", "cross"),
            ("magenta", "#D43BD0", "heart"), ("red", "#E0312C", "moon"), ("blue", "#2A3FD6", "club")]
    return [region(n, c, (x + (60 * k + 68) * s, y + 130 * s, 44 * s, 40 * s), sign,
                   square(x + (60 * k + 90) * s, y + 89 * s, 40 * s))
            for k, (n, c, sign) in enumerate(bars)]


def drum(i, name, colour, sign):
    x = 90 + 94 * i
    return region(name, colour, (x + 24, 384, 40, 10), sign, square(x + 44, 356, 50))


PRE_COIN = ["set pref INIT 1", 'set pref ITEM "0,0,0,2,0,0,0,0,0,0,0,0,0,0"', "wait 0.1",
            "tap TitleMgr PushBtn LOADGAME", "wait 3"]
TEA = ["set pref INIT 1", 'set pref ITEM "2,2,2,2,0,0,0,0,0,0,0,0,0,0"', "wait 0.1",
       "tap TitleMgr PushBtn LOADGAME", "wait 3"]
WILTED = ["set pref INIT 1", 'set pref ITEM "0,0,0,0,0,0,0,0,0,2,2,0,0,0"',
          'set pref FLG "1,1,0,0,1,0,0,0,0,0,0,0,1"', "wait 0.1", "tap TitleMgr PushBtn LOADGAME", "wait 3"]
OPEN_CABINET = ["set pref INIT 1", 'set pref FLG "1,1,0,0,1,0,1,0,0,0,0,0,0"', "wait 0.1",
                "tap TitleMgr PushBtn LOADGAME", "wait 3"]

# One run of the game for each entry; each view of it one screenshot with its regions and
# the groups of regions whose colours must be told apart.
RUNS = [
    ("tv", PRE_COIN, [
        ("A", ["goto A"], tv_bars(242, 309, 0.35)),
        ("A_1", ["goto A_1"], tv_bars(88, 118, 0.7)),
        ("A_1_1", ["goto A_1_1"], tv_bars(80, 140, 1.0)),
        ("A_5", ["goto A_5"], [region("caption", "#A6D8EC", (154, 190, 40, 30), "dashframe", (126, 151, 97, 9))]),
        # five drums: green magenta blue red yellow, then cyan on the first
        ("B_1_3", ["goto B_1", "tap GameMgr PushRoomBtn B_1_3", "repeat 1 tap B_1_3 pushEvent 1",
                   "repeat 2 tap B_1_3 pushEvent 2", "repeat 3 tap B_1_3 pushEvent 3",
                   "repeat 4 tap B_1_3 pushEvent 4"],
         [drum(0, "green", "#34C24A", "cross"), drum(1, "magenta", "#D43BD0", "heart"),
          drum(2, "blue", "#2A3FD6", "club"), drum(3, "red", "#E0312C", "moon"),
          drum(4, "yellow", "#F2E21B", "dot")]),
        ("B_1_3_cyan", ["repeat 5 tap B_1_3 pushEvent 0"],
         [drum(0, "cyan", "#2BD3E0", "wave")]),
    ]),
    ("tea", TEA, [
        ("D_2_cup", ["goto D_2", "tap D_2 pushEvent OCHA_UP"],
         [region("red", "#C8322B", (98, 356, 8, 8), "moon", square(131.2, 251, 26)),
          region("blue", "#2B5BC8", (534, 356, 8, 8), "club", square(508.8, 251, 26)),
          region("green", "#2E9A45", (354, 571, 8, 8), "cross", square(320, 578, 26))]),
        ("C_1", ["goto C_1"],
         [region("red", "#C8322B", (130, 427, 100, 6), "moon", square(180, 464, 26)),
          region("blue", "#2B5BC8", (270, 427, 100, 6), "club", square(320, 464, 26)),
          region("green", "#2E9A45", (410, 427, 100, 6), "cross", square(460, 464, 26))]),
    ]),
    ("rose", WILTED, [
        ("A_2", ["goto A_2"],
         [region("yellow", "#F0C419", (190, 483, 12, 5), "dot", square(219.9, 473.3, 24)),
          region("blue", "#2F5FC4", (110, 551, 12, 5), "club", square(157, 566.2, 24)),
          region("green", "#3A9E4A", (446, 485, 12, 5), "cross", square(494.2, 510.4, 24)),
          region("red", "#D8322B", (518, 553, 12, 5), "moon", square(554.6, 549, 24))]),
    ]),
    ("cabinet", ["set pref INIT 1", 'set pref FLG "1,1,0,0,1,0,0,0,0,0,0,0,0"', "wait 0.1",
                 "tap TitleMgr PushBtn LOADGAME", "wait 3"], [
        ("F_2_1", ["goto F_2_1"],
         [region("red", "#D8322B", (80, 464, 84, 6), "moon", square(122, 499, 26)),
          region("blue", "#2F5FC4", (212, 464, 84, 6), "club", square(254, 499, 26)),
          region("green", "#3A9E4A", (344, 464, 84, 6), "cross", square(386, 499, 26)),
          region("yellow", "#F0C419", (476, 464, 84, 6), "dot", square(518, 499, 26))]),
    ]),
    ("cards", OPEN_CABINET, [
        ("F_2_2", ["goto F_2", "tap F_2 pushEvent RIGHT", "goto F_2_2"],
         [region("orange", "#E8802A", (150, 190, 130, 130), "flower", square(277, 343, 24)),
          region("teal", "#1F9A94", (360, 190, 130, 130), "drop", square(487, 343, 24))]),
        ("F_2_3", ["goto F_2", "tap F_2 pushEvent LEFT", "goto F_2_3"],
         [region("orange", "#E8802A", (150, 200, 130, 120), "flower", square(277, 343, 24)),
          region("teal", "#1F9A94", (375, 220, 100, 90), "drop", square(487, 343, 24))]),
        ("G_2", ["goto G_2"],
         [region("tinted", "#A6D8EC", (449, 150, 60, 44), "dashframe", (431, 131, 97, 9)),
          region("white", "#F4EFE1", (449, 242, 60, 40), None, (431, 223, 97, 9))]),
        ("G", ["goto G"],
         [region("tinted", "#A6D8EC", (66 + 329 * 0.46, 108 + 12 * 0.46, 80 * 0.46, 64 * 0.46), "dashframe",
                 (66 + 321 * 0.46, 108 + 1 * 0.46, 97 * 0.46, 12 * 0.46)),
          region("white", "#F4EFE1", (66 + 329 * 0.46, 108 + 104 * 0.46, 80 * 0.46, 60 * 0.46), None,
                 (66 + 321 * 0.46, 108 + 93 * 0.46, 97 * 0.46, 12 * 0.46))]),
    ]),
]


def play(game, assets, work, name, setup, views):
    script = list(setup)
    for view, steps, _ in views:
        script += steps + [f"screenshot {work}/{view}.png"]
    path = os.path.join(work, f"{name}.txt")
    with open(path, "w") as f:
        f.write("\n".join(script) + "\n")
    run = subprocess.run([game, "--headless", "--fresh", "--data-dir", os.path.join(work, f"data_{name}"),
                          "--assets", assets, "--script", path], capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"{name}: the game stopped ({run.returncode}): {run.stdout}{run.stderr}")


# Views where a clue and its lock meet: a sign of one name must be the same shape in both.
CLUE_AND_LOCK = [("A_1_1", "B_1_3"), ("A_1_1", "B_1_3_cyan"), ("D_2_cup", "C_1"), ("A_2", "F_2_1"),
                 ("F_2_2", "F_2_3"), ("A_5", "G_2")]


def shape(ink):
    """The ink cropped to its own extent and scaled to 32 x 32, or None without ink."""
    ys, xs = np.nonzero(ink)
    if len(xs) == 0:
        return None
    part = ink[ys.min():ys.max() + 1, xs.min():xs.max() + 1]
    scaled = Image.fromarray((part * 255).astype(np.uint8)).resize((32, 32), Image.BILINEAR)
    return np.asarray(scaled) >= 128


def overlap(a, b):
    if a is None or b is None:
        return 0.0 if (a is None) != (b is None) else 1.0
    union = np.logical_or(a, b).sum()
    return float(np.logical_and(a, b).sum() / union) if union else 1.0


def crop(img, box):
    x, y, w, h = (int(round(v)) for v in box)
    return img[y:y + h, x:x + w]


def grow(mask, steps):
    """The mask grown by `steps` pixels (8-neighbour steps)."""
    m = mask.copy()
    for _ in range(steps):
        g = m.copy()
        g[1:, :] |= m[:-1, :]
        g[:-1, :] |= m[1:, :]
        g[:, 1:] |= m[:, :-1]
        g[:, :-1] |= m[:, 1:]
        m = g
    return m


def sign_surround(linear, box, ink, margin=6):
    """The sign's own pixels (its ink without the soft edge) and the light pixels 3 to 5 px
    around it: the colour or the badge the sign is seen against."""
    x, y, w, h = (int(round(v)) for v in box)
    x0, y0 = max(0, x - margin), max(0, y - margin)
    part = linear[y0:y + h + margin, x0:x + w + margin]
    full = np.zeros(part.shape[:2], dtype=bool)
    full[y - y0:y - y0 + ink.shape[0], x - x0:x - x0 + ink.shape[1]] = ink
    core = full & ~grow(~full, 1)
    if not core.any():
        core = full
    dark = luminance(part) < luminance(part[core].mean(axis=0)) * 1.5 + 0.01
    ring = grow(full, 5) & ~grow(full, 2) & ~dark
    return part[core], part[ring]


def check_view(view, regions, linear, out, problems, contrasts=None):
    results = []
    lum = luminance(linear)
    masks = {}
    for r in regions:
        px = crop(linear, r["box"]).reshape(-1, 3)
        lab = lab_of_linear(px)
        want = lab_of_linear(to_linear(hex_colour(r["colour"])))
        near = np.linalg.norm(lab - want, axis=1) < COLOUR_MATCH
        if near.mean() < 0.3:
            problems.append(f"{view}: {r['name']}: only {near.mean():.0%} of its box shows {r['colour']}")
            near = np.ones(len(px), dtype=bool)
        r["pixels"] = px[near]
        ink = crop(lum, r["sign_box"]) < 0.45 * luminance(r["pixels"].mean(axis=0))
        share = ink.mean()
        if r["sign"] and share < INK_SHARE:
            problems.append(f"{view}: {r['name']}: no sign '{r['sign']}' drawn ({share:.1%} ink)")
        if not r["sign"] and share >= INK_SHARE:
            problems.append(f"{view}: {r['name']}: ink where no sign is declared ({share:.1%})")
        r["shape"] = shape(ink) if share >= INK_SHARE else None
        masks[r["name"]] = r["shape"]
        if r["shape"] is not None:
            sign_px, around_px = sign_surround(linear, r["sign_box"], ink)
            for vision in VISIONS:
                if len(around_px) == 0:
                    problems.append(f"{view}: {r['name']}: nothing light around the sign '{r['sign']}'")
                    break
                c = contrast(luminance(simulate_linear(sign_px, vision).mean(axis=0)),
                             luminance(simulate_linear(around_px, vision).mean(axis=0)))
                if contrasts is not None:
                    contrasts.append((view, r["name"], r["sign"], vision, c))
                if c < MIN_SIGN_CONTRAST:
                    problems.append(f"{view}: {r['name']}: the sign '{r['sign']}' stands out {c:.2f}:1 from "
                                    f"its surround under {vision} (needs {MIN_SIGN_CONTRAST:g}:1)")
    for a, b in itertools.combinations(regions, 2):
        if a["colour"] == b["colour"] and a["sign"] == b["sign"]:
            continue
        iou = overlap(masks[a["name"]], masks[b["name"]])
        signs_differ = a["sign"] != b["sign"] and iou < SAME_SHAPE
        for vision in VISIONS:
            la = lab_of_linear(simulate_linear(a["pixels"], vision).mean(axis=0))
            lb = lab_of_linear(simulate_linear(b["pixels"], vision).mean(axis=0))
            de = ciede2000(la, lb)
            ok = de >= MIN_DELTA_E or signs_differ
            results.append((view, a["name"], b["name"], vision, de, signs_differ, iou))
            if not ok:
                problems.append(f"{view}: {a['name']} / {b['name']} under {vision}: ΔE {de:.1f} and "
                                f"{'the same sign' if a['sign'] == b['sign'] else f'signs alike (overlap {iou:.2f})'}")
    return results


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", required=True)
    ap.add_argument("--assets", required=True)
    ap.add_argument("--out", required=True, help="folder for the screenshots and their simulations")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    problems, results, contrasts = [], [], []
    for name, setup, views in RUNS:
        play(args.game, args.assets, args.out, name, setup, views)
        for view, _, regions in views:
            srgb = np.asarray(Image.open(os.path.join(args.out, f"{view}.png")).convert("RGB"), dtype=float) / 255
            linear = to_linear(srgb)
            for vision in VISIONS[1:]:
                sim = (to_srgb(simulate_linear(linear, vision)) * 255 + 0.5).astype(np.uint8)
                Image.fromarray(sim).save(os.path.join(args.out, f"{view}.{vision}.png"))
            results += check_view(view, regions, linear, args.out, problems, contrasts)
    shapes = {view: {r["sign"]: r["shape"] for r in regions if r["sign"]}
              for _, _, views in RUNS for view, _, regions in views}
    matched = []
    for clue, lock in CLUE_AND_LOCK:
        for sign in sorted(set(shapes[clue]) & set(shapes[lock])):
            o = overlap(shapes[clue][sign], shapes[lock][sign])
            matched.append(o)
            if o < SAME_SHAPE:
                problems.append(f"{clue} / {lock}: the sign '{sign}' is drawn differently (overlap {o:.2f})")
    print(f"{'view':12} {'pair':18} " + " ".join(f"{v:>12}" for v in VISIONS) + "  signs")
    rows = {}
    for view, a, b, vision, de, signs, iou in results:
        rows.setdefault((view, a, b), {})[vision] = (de, signs, iou)
    by_colour = by_sign = 0
    for (view, a, b), per in rows.items():
        des = " ".join(f"{per[v][0]:12.1f}" for v in VISIONS)
        signs = next(iter(per.values()))[1]
        low = min(per[v][0] for v in VISIONS)
        by_colour += low >= MIN_DELTA_E
        by_sign += low < MIN_DELTA_E and signs
        print(f"{view:12} {a + '/' + b:18} {des}  {'differ' if signs else 'alike'}")
    print(f"{len(matched)} signs matched between clue and lock, overlap at least {min(matched):.2f}")
    print(f"\nsign contrast against its surround, the lowest of each colour's sign over its views:")
    print(f"{'colour/sign':18} " + " ".join(f"{v:>13}" for v in VISIONS))
    lowest = {}
    for view, name, sign, vision, c in contrasts:
        key = f"{name}/{sign}"
        if c < lowest.setdefault(key, {}).get(vision, (99, ""))[0]:
            lowest[key][vision] = (c, view)
    for key, per in sorted(lowest.items(), key=lambda kv: min(c for c, _ in kv[1].values())):
        print(f"{key:18} " + " ".join(f"{per[v][0]:6.2f} {per[v][1][:6]:6}" for v in VISIONS))
    print(f"{len(contrasts) // len(VISIONS)} signs, the lowest contrast {min(c for *_, c in contrasts):.2f}:1")
    print(f"{len(rows)} pairs: {by_colour} stay ΔE >= {MIN_DELTA_E:g} in every vision, "
          f"{by_sign} rely on their signs somewhere")
    if problems:
        print("\n".join(problems), file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
