#!/usr/bin/env python3
"""The asset tree the browser build's game reads: the scene files and one list of the pictures
and sounds (asset-list.txt: names, and the sounds' lengths from their headers), read by the
game's asset catalog in place of the files the page fetches itself. Not the icon: the title
copies it for the share, but the page shares its own copy (fetched after the first frame), so
in the browser the copy finds no file and nothing is lost."""
import hashlib
import os
import shutil
import struct
import sys

LIST_FILE = "asset-list.txt"  # AssetCatalog::kListFile


def wav_seconds(path):
    """Length from the header: the data chunk's size over the format's byte rate."""
    with open(path, "rb") as w:
        data = w.read()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise SystemExit("make_vfs: %s: not a WAV file" % path)
    pos, rate = 12, 0
    while pos + 8 <= len(data):
        cid, size = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        if cid == b"fmt " and size >= 16:
            rate = struct.unpack("<I", data[pos + 16:pos + 20])[0]
        elif cid == b"data":
            if not rate:
                break
            return size / rate
        pos += 8 + size + (size & 1)
    raise SystemExit("make_vfs: %s: no length in the header" % path)


def main(src, out):
    if os.path.isdir(out):
        shutil.rmtree(out)
    shutil.copytree(os.path.join(src, "scenes"), os.path.join(out, "scenes"))
    lines = []
    images = os.path.join(src, "images")
    for root, _, files in sorted(os.walk(images)):
        for f in sorted(files):
            if f.endswith(".png"):
                with open(os.path.join(root, f), "rb") as png:
                    if png.read(8) != b"\x89PNG\r\n\x1a\n":
                        continue  # the desktop would not draw it either
                lines.append("picture " + os.path.relpath(os.path.join(root, f), images)[:-4].replace(os.sep, "/"))
    for f in sorted(os.listdir(os.path.join(src, "sounds"))):
        if f.endswith(".wav"):
            lines.append("sound %s %.6f" % (f[:-4], wav_seconds(os.path.join(src, "sounds", f))))
    with open(os.path.join(out, LIST_FILE), "w", encoding="utf-8") as fh:
        fh.write("\n".join(lines) + "\n")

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


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
