"""Reads the pixels of a PNG image as RGB triples, for comparing pictures:
8-bit colour-mapped, RGB and RGBA images, not interlaced (what quirnpc's
--screen-png and Chromium's screenshots write)."""
import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
COLOR_PALETTE, COLOR_RGB, COLOR_RGBA = 3, 2, 6
CHANNELS = {COLOR_PALETTE: 1, COLOR_RGB: 3, COLOR_RGBA: 4}


def _chunks(data):
    pos = len(SIGNATURE)
    while pos < len(data):
        length, kind = struct.unpack_from(">I4s", data, pos)
        yield kind, data[pos + 8: pos + 8 + length]
        pos += 12 + length


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _unfilter(raw, width, height, step):
    stride = width * step
    rows, previous, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1: pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up = previous[i]
            upleft = previous[i - step] if i >= step else 0
            line[i] = (line[i] + (0, left, up, (left + up) // 2, _paeth(left, up, upleft))[kind]) & 0xFF
        rows.append(line)
        previous = line
    return rows


def read_png(path):
    """(width, height, pixels): pixels a list of rows of (r, g, b)."""
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(SIGNATURE):
        raise ValueError(f"{path}: not a PNG image")
    palette, compressed = None, b""
    for kind, body in _chunks(data):
        if kind == b"IHDR":
            width, height, depth, color, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or color not in CHANNELS or interlace:
                raise ValueError(f"{path}: an image this reader does not take")
        elif kind == b"PLTE":
            palette = [tuple(body[i: i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            compressed += body
    step = CHANNELS[color]
    rows = _unfilter(zlib.decompress(compressed), width, height, step)
    if color == COLOR_PALETTE:
        pixels = [[palette[v] for v in row] for row in rows]
    else:
        pixels = [[tuple(row[x * step: x * step + 3]) for x in range(width)] for row in rows]
    return width, height, pixels
