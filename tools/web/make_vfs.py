#!/usr/bin/env python3
"""The asset tree the browser build's game reads: scenes, picture stand-ins, sound headers."""
import hashlib
import os
import shutil
import struct
import sys

src, out = sys.argv[1], sys.argv[2]
if os.path.isdir(out):
    shutil.rmtree(out)
shutil.copytree(os.path.join(src, "scenes"), os.path.join(out, "scenes"))
for root, _, files in os.walk(os.path.join(src, "images")):
    for f in files:
        if not f.endswith(".png"):
            continue
        rel = os.path.relpath(os.path.join(root, f), src)
        os.makedirs(os.path.dirname(os.path.join(out, rel)), exist_ok=True)
        # The page draws the picture; the game only checks that a PNG is there: its head.
        with open(os.path.join(src, rel), "rb") as png, open(os.path.join(out, rel), "wb") as o:
            o.write(png.read(8))
os.makedirs(os.path.join(out, "sounds"))
for f in sorted(os.listdir(os.path.join(src, "sounds"))):
    if not f.endswith(".wav"):
        continue
    with open(os.path.join(src, "sounds", f), "rb") as w:
        data = w.read()
    # Keep the chunks up to the data chunk's header: enough to know the length.
    pos, head = 12, data[:12]
    while pos + 8 <= len(data):
        cid, size = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        if cid == b"data":
            head += data[pos:pos + 8]
            break
        head += data[pos:pos + 8 + size + (size & 1)]
        pos += 8 + size + (size & 1)
    with open(os.path.join(out, "sounds", f), "wb") as o:
        o.write(head)
shutil.copy(os.path.join(src, "icon.png"), os.path.join(out, "icon.png"))

# The game links the tree into game.data: its stamp changes only when the tree does.
digest = hashlib.sha256()
for root, _, files in sorted(os.walk(out)):
    for f in sorted(files):
        path = os.path.join(root, f)
        digest.update(os.path.relpath(path, out).encode() + b"\0")
        with open(path, "rb") as fh:
            digest.update(fh.read())
stamp = out + ".stamp"
old = open(stamp).read() if os.path.exists(stamp) else ""
if old != digest.hexdigest():
    with open(stamp, "w") as fh:
        fh.write(digest.hexdigest())
