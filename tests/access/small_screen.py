#!/usr/bin/env python3
"""Small-screen check: the game drawn on the smallest phone it supports, 640 x 1136 canvas units
in 360 CSS px of width (scale 0.5625).

- Every text of the scenes (messages, windows, captions, buttons) is drawn at least 11 CSS px
  tall: its font size from the scene data times the scale.
- Every button (hotspot, window button, arrow) is at least 24 CSS px in its short side; the
  buttons of the frame — hint bulbs, the settings gear, the windows' close buttons — are at
  least 44 x 44 CSS px, and two bulbs lie at least 8 CSS px apart.
- Every clue mark of a clue view is at least 6 CSS px in its smaller dimension. Marks are the
  SVG elements with the class "clue-mark" or "sign"; each is rendered alone at the size its
  picture is drawn in the view and measured from its pixels: a text by its ink height (and its
  font size, as above), any other mark by its smallest width across all directions.
"""
import argparse
import copy
import glob
import json
import math
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor

import numpy as np
from PIL import Image

CSS_SCALE = 360 / 640
WIDE_SCALE = 390 / 640  # a common larger phone, for the figures
MIN_TEXT_CSS = 11.0
MIN_TARGET_CSS = 24.0
MIN_FRAME_TARGET_CSS = 44.0
MIN_BULB_GAP_CSS = 8.0
FRAME_SPRITES = ("game/ui/hint_btn", "game/ui/setting_btn", "game/ui/close_btn", "ending/close_btn")
MIN_MARK_CSS = 6.0
SVG = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG)

# The views where clues are read (their far views show the same pictures smaller).
CLUE_VIEWS = ["A_1_1", "A_2", "A_5", "B_1_3", "C_1", "C_2", "D_2", "E_1_1", "E_2_1", "F_1_1", "F_2_1",
              "F_2_2", "F_2_3", "G_2", "H_1_2"]


def rect_size(rect, parent):
    if rect is None or rect == "fill":
        return parent
    if isinstance(rect, list):
        return (rect[2], rect[3])
    amin, amax = rect.get("anchorMin", [0.5, 0.5]), rect.get("anchorMax", [0.5, 0.5])
    size = rect.get("size", [100, 100])
    return (size[0] + parent[0] * (amax[0] - amin[0]), size[1] + parent[1] * (amax[1] - amin[1]))


def walk(node, parent, out, path=""):
    size = rect_size(node.get("rect"), parent)
    name = f"{path}/{node.get('name', '?')}"
    out.append((name, node, size))
    for child in node.get("children", []) + node.get("elements", []):
        walk(child, size, out, name)


def scene_nodes(path):
    with open(path) as f:
        root = json.load(f)
    out = []
    walk(root, (640, 1136), out)
    return root, out


def sprite_boxes(root, nodes):
    """Sprite -> drawn width for every picture the view can show: the element's own sprite, and
    the sprites of a controller list that contains it (they share the element's box)."""
    boxes = {}
    controller = root.get("controller", {})
    lists = [v for v in controller.values()
             if isinstance(v, list) and v and all(isinstance(s, str) for s in v)]
    # The room's rows put pictures into named elements too (a look's sprite, a door's pictures,
    # a use's sprites): each takes that element's box.
    by_field = {}
    rows = controller.get("room", {}) if isinstance(controller.get("room"), dict) else {}
    for row in rows.get("looks", []):
        if isinstance(row, dict) and row.get("sprite"):
            by_field.setdefault(row.get("field"), []).append(row["sprite"])
    for row in rows.get("doors", []):
        if isinstance(row, dict):
            for key in ("sprite", "shutSprite"):
                if row.get(key):
                    by_field.setdefault(row.get("picture"), []).append(row[key])
    for row in rows.get("uses", []):
        if isinstance(row, dict) and isinstance(row.get("sprites"), dict):
            for field, sprite in row["sprites"].items():
                by_field.setdefault(field, []).append(sprite)
    for name, node, size in nodes:
        sprite = (node.get("image") or {}).get("sprite")
        field = name.rsplit("/", 1)[-1]
        if not sprite and field not in by_field:
            continue
        own = [sprite] if sprite else []
        for s in own + [x for lst in lists if sprite in lst for x in lst] + by_field.get(field, []):
            boxes.setdefault(s, size[0])
    return boxes


def scale_of(transform):
    """Uniform scale of an SVG transform list (rotations and moves keep 1)."""
    s = 1.0
    for kind, args in re.findall(r"(\w+)\(([^)]*)\)", transform or ""):
        v = [float(a) for a in re.split(r"[\s,]+", args.strip()) if a]
        if kind == "scale":
            s *= math.sqrt(abs(v[0] * (v[1] if len(v) > 1 else v[0])))
        elif kind == "matrix":
            s *= math.sqrt(abs(v[0] * v[3] - v[1] * v[2]))
    return s


def is_mark(el):
    classes = (el.get("class") or "").split()
    return "clue-mark" in classes or "sign" in classes


def isolate(tree, target):
    """A copy of the picture with only `target` (and what it needs: its groups, the defs) left."""
    tree = copy.deepcopy(tree)
    root = tree.getroot()
    chain = None

    def find(node, trail):
        nonlocal chain
        if node.get("data-mark-id") == target:
            chain = trail + [node]
            return
        for c in node:
            if chain is None:
                find(c, trail + [node])
    find(root, [])
    keep = set(map(id, chain))
    for parent in chain[:-1]:
        for c in list(parent):
            tag = c.tag.split("}")[-1]
            if id(c) not in keep and tag not in ("defs", "clipPath", "mask", "linearGradient",
                                                 "radialGradient", "pattern", "filter", "style"):
                parent.remove(c)
    return tree


def measure(svg_path, tree, mark_id, zoom, workdir):
    lone = isolate(tree, mark_id)
    src = os.path.join(workdir, f"{mark_id}.svg")
    png = os.path.join(workdir, f"{mark_id}.png")
    lone.write(src, encoding="unicode")
    subprocess.run(["rsvg-convert", "-z", f"{zoom:.6f}", "-o", png, src], check=True, capture_output=True)
    alpha = np.asarray(Image.open(png).convert("RGBA"))[..., 3] >= 128
    ys, xs = np.nonzero(alpha)
    if len(xs) == 0:
        return 0.0, 0.0
    height = float(ys.max() - ys.min() + 1)
    pts = np.stack([xs, ys], axis=1).astype(float)
    widths = []
    for deg in range(0, 180, 2):
        t = math.radians(deg)
        p = pts @ np.array([math.cos(t), math.sin(t)])
        widths.append(p.max() - p.min() + 1)
    return min(widths), height


def check_marks(assets, scenes, views, problems):
    rows = []
    jobs = []
    tmp = tempfile.mkdtemp(prefix="mz_marks_")
    for view in views:
        root, nodes = scene_nodes(os.path.join(scenes, "rooms", f"{view}.json"))
        for sprite, width in sorted(sprite_boxes(root, nodes).items()):
            svg_path = os.path.join(assets, "images", sprite + ".svg")
            if not os.path.exists(svg_path):
                continue
            tree = ET.parse(svg_path)
            svg_w = float(re.sub(r"[^\d.]", "", tree.getroot().get("width")))
            zoom = width / svg_w * CSS_SCALE
            parents = {c: p for p in tree.iter() for c in p}
            for k, el in enumerate(e for e in tree.iter() if is_mark(e)):
                el.set("data-mark-id", f"{view}_{sprite.replace('/', '_')}_{k}")
                scale, node = 1.0, el
                while node is not None:
                    scale *= scale_of(node.get("transform"))
                    node = parents.get(node)
                texts = [t for t in el.iter() if t.tag.endswith("text")]
                font = float(texts[0].get("font-size")) * scale * zoom if texts else None
                label = (texts[0].text or "").strip() if texts else \
                    ((el.get("class") or "").split()[-1] if "sign" in (el.get("class") or "") else el.tag.split("}")[-1])
                jobs.append((view, sprite, label, font, svg_path, tree, el.get("data-mark-id"), zoom))
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        sizes = list(pool.map(lambda j: measure(j[4], j[5], j[6], j[7], tmp), jobs))
    for (view, sprite, label, font, *_), (width, height) in zip(jobs, sizes):
        size = height if font is not None else width
        rows.append((view, sprite, label, size, font))
        if size < MIN_MARK_CSS:
            problems.append(f"{view}: {sprite}: mark '{label}' is {size:.1f} CSS px (needs {MIN_MARK_CSS:g})")
        if font is not None and font < MIN_TEXT_CSS:
            problems.append(f"{view}: {sprite}: text '{label}' is set at {font:.1f} CSS px (needs {MIN_TEXT_CSS:g})")
    return rows


def check_texts(scenes, problems):
    rows = []
    for path in sorted(glob.glob(os.path.join(scenes, "*.json")) + glob.glob(os.path.join(scenes, "rooms", "*.json"))):
        _, nodes = scene_nodes(path)
        for name, node, _ in nodes:
            text = node.get("text")
            if not isinstance(text, dict):
                continue
            css = float(text.get("size", 28)) * CSS_SCALE
            rows.append((os.path.basename(path), name, css))
            if css < MIN_TEXT_CSS:
                problems.append(f"{os.path.basename(path)}: {name}: text drawn {css:.1f} CSS px tall (needs {MIN_TEXT_CSS:g})")
    return rows


def hint_bulbs(source):
    """Size and spacing of the hint bulbs, which the rooms place in code rather than in the
    scene data: read from the constants there."""
    with open(os.path.join(source, "src", "rooms", "Room.cpp")) as f:
        code = f.read()
    m = re.search(r"kHintSize = ([\d.]+), kHintMargin = [\d.]+, kHintStep = ([\d.]+)", code)
    if not m:
        sys.exit("the hint bulbs' size and step were not found in src/rooms/Room.cpp")
    return float(m.group(1)), float(m.group(2))


def check_targets(scenes, bulbs, problems):
    """Every button in CSS px at 360 px: (scene, path, short side, long side, frame button)."""
    rows = []
    for path in sorted(glob.glob(os.path.join(scenes, "*.json")) + glob.glob(os.path.join(scenes, "rooms", "*.json"))):
        _, nodes = scene_nodes(path)
        for name, node, size in nodes:
            button = node.get("button")
            if not isinstance(button, dict) or button.get("interactable") is False:
                continue
            if button.get("call") == "pushHintBtn":
                continue  # placed by the room; measured once below
            sprite = (node.get("image") or {}).get("sprite", "")
            short, long = sorted(v * CSS_SCALE for v in size)
            frame = sprite in FRAME_SPRITES
            rows.append((os.path.basename(path), name, short, long, frame))
    bulb, step = bulbs
    rows.append(("(every room)", "hint bulb", bulb * CSS_SCALE, bulb * CSS_SCALE, True))
    for scene, name, short, long, frame in rows:
        need = MIN_FRAME_TARGET_CSS if frame else MIN_TARGET_CSS
        if short < need:
            problems.append(f"{scene}: {name}: a target of {short:.1f} x {long:.1f} CSS px (needs {need:g} in its short side)")
    gap = (step - bulb) * CSS_SCALE
    if gap < MIN_BULB_GAP_CSS:
        problems.append(f"hint bulbs lie {gap:.1f} CSS px apart (needs {MIN_BULB_GAP_CSS:g})")
    return rows, gap


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", required=True, help="the source asset folder (SVG pictures, scenes)")
    ap.add_argument("--views", nargs="*", default=CLUE_VIEWS, help="the clue views to measure")
    ap.add_argument("--source", help="the source tree, where the rooms place their hint bulbs "
                                     "(default: the folder above --assets)")
    args = ap.parse_args()
    scenes = os.path.join(args.assets, "scenes")
    problems = []
    texts = check_texts(scenes, problems)
    marks = check_marks(args.assets, scenes, args.views, problems)
    smallest = min(texts, key=lambda r: r[2])
    print(f"{len(texts)} scene texts; the smallest is {smallest[2]:.2f} CSS px ({smallest[0]} {smallest[1]})")
    source = args.source or os.path.dirname(os.path.abspath(args.assets))
    targets, gap = check_targets(scenes, hint_bulbs(source), problems)
    wide = WIDE_SCALE / CSS_SCALE
    print(f"{len(targets)} targets; frame buttons (CSS px at 360 / 390 px wide):")
    for scene, name, short, long, frame in targets:
        if frame:
            print(f"  {scene:18} {name:40} {short:5.1f} x {long:5.1f} / {short * wide:5.1f} x {long * wide:5.1f}")
    print(f"  hint bulbs {gap:.1f} / {gap * wide:.1f} CSS px apart")
    print("targets under 44 CSS px in their short side at 360 px (at 390):")
    for scene, name, short, long, frame in sorted(targets, key=lambda r: r[2]):
        if short < MIN_FRAME_TARGET_CSS:
            print(f"  {scene:18} {name:40} {short:5.1f} x {long:5.1f} ({short * wide:4.1f})")
    by_view = {}
    for view, sprite, label, size, font in marks:
        by_view.setdefault(view, []).append((size, sprite, label, font))
    for view, ms in by_view.items():
        size, sprite, label, font = min(ms)
        fonts = [f for *_, f in ms if f is not None]
        extra = f", smallest text font {min(fonts):.1f}" if fonts else ""
        print(f"{view:6} {len(ms):3} marks, smallest {size:5.1f} CSS px ('{label}' in {sprite}){extra}")
    print(f"{len(marks)} clue marks; the smallest is {min(m[3] for m in marks):.2f} CSS px")
    if problems:
        print("\n".join(problems), file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
