#!/usr/bin/env python3
"""Draws the start window's two 13 x 13 button pictures and embeds them.

  resources/pictures/start_shrink.png   two chevrons pointing right: shrink to the screen edge
  resources/pictures/start_expand.png   two chevrons pointing left: expand again
  resources/start_window_pictures.cpp   their PNG bytes, registered by RegisterPictures

Run from the repository's root:  python3 scripts/draw_start_pictures.py && make format
"""
import math
import os
import struct
import zlib

SIZE = 13
INK = (0x40, 0x40, 0x40)
HALF_WIDTH = 0.8  # half the stroke width, pixels
SUB = 4  # subsamples per pixel and axis


def distance_to_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def chevrons(pointing_right):
    segments = []
    for x0 in (3.0, 7.0):
        tip, back = (x0 + 3.0, x0) if pointing_right else (x0, x0 + 3.0)
        segments.append((back, 3.0, tip, 6.5))
        segments.append((tip, 6.5, back, 10.0))
    return segments


def draw(segments):
    rows = []
    for y in range(SIZE):
        row = bytearray([0])  # filter: none
        for x in range(SIZE):
            hits = 0
            for sy in range(SUB):
                for sx in range(SUB):
                    px, py = x + (sx + 0.5) / SUB, y + (sy + 0.5) / SUB
                    if any(distance_to_segment(px, py, *s) <= HALF_WIDTH for s in segments):
                        hits += 1
            row += bytes(INK) + bytes([round(255 * hits / (SUB * SUB))])
        rows.append(bytes(row))
    return b"".join(rows)


def png(raw):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def array(name, data):
    lines = [f"const unsigned char {name}[] = {{"]
    for i in range(0, len(data), 17):
        lines.append("    " + ", ".join(f"0x{b:02X}" for b in data[i : i + 17]) + ",")
    lines.append("};")
    return "\n".join(lines)


def main():
    pictures = {"start_shrink": draw(chevrons(True)), "start_expand": draw(chevrons(False))}
    encoded = {name: png(raw) for name, raw in pictures.items()}
    for name, data in encoded.items():
        with open(os.path.join("resources", "pictures", name + ".png"), "wb") as f:
            f.write(data)
    source = f"""// Generated from resources/pictures/start_shrink.png and start_expand.png by
// scripts/draw_start_pictures.py; do not edit. To regenerate, see that script.
#include "resources/pictures.h"

#include "platform/window_def.h"

#include "resources/start_window.h"
#include <string>

namespace resources {{

namespace {{
// 13 x 13, two dark chevrons on a transparent ground.
{array("kShrinkPng", encoded["start_shrink"])}
{array("kExpandPng", encoded["start_expand"])}
}} // namespace

void RegisterStartWindowPictures() {{
    platform::RegisterPicture(start_window::kShrinkPicture,
                              std::string(reinterpret_cast<const char*>(kShrinkPng), sizeof kShrinkPng));
    platform::RegisterPicture(start_window::kExpandPicture,
                              std::string(reinterpret_cast<const char*>(kExpandPng), sizeof kExpandPng));
}}

}} // namespace resources
"""
    with open(os.path.join("resources", "start_window_pictures.cpp"), "w") as f:
        f.write(source)


if __name__ == "__main__":
    main()
