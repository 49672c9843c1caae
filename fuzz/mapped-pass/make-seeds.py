#!/usr/bin/env python3
"""Writes the seed tables of the mapped key pass fuzzer into corpus/.

Small 3.0-format tables (the shortest header) of items of orders, in 1 KiB
blocks whose chain runs in different orders through the file: in file order,
against it, shuffled with a free block holding stale copies of records, and a
keyed table. Blocks hold different numbers of records, one none, so that the
items of an order straddle blocks.
"""
import os
import struct

BLOCK = 1024
FIELDS = [("PEDIDO", 0x01, 6), ("SEQ", 0x04, 4), ("DESCRICAO", 0x01, 10)]
RECORD = sum(size for _, _, size in FIELDS)


def record(n):
    order = b"O%03d" % (n // 3)
    seq = struct.pack(">I", (n % 3) ^ 0x80000000)  # sortable: top bit flipped
    text = b"item %d" % n
    return order.ljust(6, b"\0") + seq + text.ljust(10, b"\0")


def header(blocks, chain, records, keyed):
    size = 0x58 + 2 * len(FIELDS) + 4 + 4 * len(FIELDS) + 79
    size += sum(len(name) + 1 for name, _, _ in FIELDS)
    h = bytearray(size)
    struct.pack_into("<HHBBIHHHH", h, 0, RECORD, size, 0 if keyed else 2, BLOCK // 1024,
                     records, len(chain), blocks, chain[0], chain[-1])
    struct.pack_into("<hh", h, 0x21, len(FIELDS), 1 if keyed else 0)
    h[0x39] = 3
    struct.pack_into("<H", h, 0x3E, 0x0F1F)
    at = 0x58
    for _, code, width in FIELDS:
        h[at:at + 2] = bytes([code, width])
        at += 2
    at += 4 + 4 * len(FIELDS)
    h[at:at + 11] = b"resttemp.DB"
    at += 79
    for name, _, _ in FIELDS:
        h[at:at + len(name)] = name.encode()
        at += len(name) + 1
    return bytes(h)


def block(next_block, previous, rows):
    data_size = (len(rows) - 1) * RECORD  # -RECORD for an empty block
    body = struct.pack("<HHh", next_block, previous, data_size) + b"".join(rows)
    return body.ljust(BLOCK, b"\0")


def table(counts, chain, blocks, stale=(), keyed=False):
    """counts[i]: records of the i-th block along chain; blocks not on the
    chain hold the stale rows."""
    rows, n = {}, 0
    for number, count in zip(chain, counts):
        rows[number] = [record(n + i) for i in range(count)]
        n += count
    out = bytearray(header(blocks, chain, n, keyed))
    for number in range(1, blocks + 1):
        if number in chain:
            i = chain.index(number)
            links = (chain[i + 1] if i + 1 < len(chain) else 0, chain[i - 1] if i > 0 else 0)
        else:
            links, rows[number] = (0, 0), [record(i) for i in stale]
        out += block(*links, rows[number])
    return bytes(out)


SEEDS = {
    "chain-in-file-order": table([11, 7, 0, 13], [1, 2, 3, 4], 4),
    "chain-against-file-order": table([10, 14, 5, 8], [4, 3, 2, 1], 4),
    "chain-shuffled-free-block": table([8, 9, 12, 4], [3, 1, 4, 2], 5, stale=[0, 1, 2, 9]),
    "keyed-chain-out-of-order": table([9, 16, 6], [2, 3, 1], 3, keyed=True),
}

if __name__ == "__main__":
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
    os.makedirs(folder, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
