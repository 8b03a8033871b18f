#!/usr/bin/env python3
"""Builds the byte automaton of the permitted character repertoire and writes it as a C++ header.

The automaton reads UTF-8 bytes. It accepts a text when the text is a sequence of units, each unit
either one character of SINGLE_CHARACTERS or a base character followed by one of its combining
sequences (COMBINATIONS). Everything else, ill-formed UTF-8 included, leads to the invalid state 255.

Usage: character_set_automaton.py [OUTPUT]   (writes to standard output without OUTPUT)
"""

import sys

# Characters that form a unit of their own (hexadecimal code points and ranges).
SINGLE_CHARACTERS = """
0009-000A 000D 0020-007E 00A0-00AC 00AE-017E 0187-0188 018F 0192 0197 01A0-01A1 01AF-01B0 01B7
01CD-01DC 01DE-01DF 01E2-01F0 01F4-01F5 01F8-01FF 0212-0213 0218-021B 021E-021F 0227-0233 0259 0268
0292 02B0 02B3 02B9-02BA 02BE-02BF 02C6 02C8 02CC 02DC 02E2 0386 0388-038A 038C 038E-03A1 03A3-03CE
040D 0410-042A 042C 042E-044A 044C 044E-044F 045D 1D48 1D57 1E02-1E03 1E06-1E07 1E0A-1E11 1E17
1E1C-1E2B 1E2F-1E37 1E3A-1E3B 1E40-1E49 1E52-1E5B 1E5E-1E63 1E6A-1E6F 1E80-1E87 1E8C-1E97 1E9E
1EA0-1EF9 2018-201A 201C-201E 2020-2021 2026 2030 2032-2033 2039-203A 2070 2074-2079 207F-2089 20AC
2122 221E 2264-2265
"""
SINGLE_CHARACTER_COUNT = 761

# Base characters and the combining sequences that may follow them; a sequence of several code points
# forms a unit only as a whole.
COMBINATIONS = [
    ("0041 0061", ["030B"]),
    ("0043 0063", ["0300", "0304", "0306", "0308", "0315", "0323", "0326", "0328 0306"]),
    ("0044 0064", ["0302"]),
    ("0046 0066", ["0300", "0304"]),
    ("0047 0067", ["0300"]),
    ("0048", ["0304", "0326", "0331"]),
    ("0068", ["0304", "0326"]),
    ("004A", ["0301", "030C"]),
    ("006A", ["0301"]),
    ("004B", ["0300", "0302", "0304", "0307", "0315", "031B", "0326", "035F 0048", "035F 0068"]),
    ("006B", ["0300", "0302", "0304", "0307", "0315", "031B", "0326", "035F 0068"]),
    ("004C 006C", ["0302", "0326", "0325", "0325 0304"]),
    ("004D 006D", ["0300", "0302", "0306", "0310"]),
    ("004E 006E", ["0302", "0304", "0306", "0326"]),
    ("0050 0070", ["0300", "0304", "0315", "0323"]),
    ("0052 0072", ["0306", "0325", "0325 0304"]),
    ("0053 0073", ["0300", "0304", "0331", "031B 0304"]),
    ("0054", ["0300", "0304", "0308", "0315", "031B"]),
    ("0074", ["0300", "0304", "0315", "031B"]),
    ("0055 0075", ["0307"]),
    ("005A 007A", ["0300", "0304", "0306", "0308", "0327"]),
    ("00C7 00E7", ["0306"]),
    ("00DB 00FB 1E32 1E33 1E62 1E63 1E6C 1E6D", ["0304"]),
    ("00FF 012A 012B", ["0301"]),
    ("010C 010D", ["0315", "0323"]),
    ("0113 014D", ["030D"]),
    ("017D 017E", ["0326", "0327"]),
    ("1EA0 1EA1 1ECC 1ECD", ["0308"]),
    ("1EE4 1EE5", ["0304", "0308"]),
]

INVALID = 255
SAME_AS_START = 254
BLANK = 0x20


def single_code_points():
    points = []
    for item in SINGLE_CHARACTERS.split():
        first, _, last = item.partition("-")
        points.extend(range(int(first, 16), int(last or first, 16) + 1))
    assert len(points) == SINGLE_CHARACTER_COUNT and len(set(points)) == len(points)
    return points


def units():
    """Every unit as a tuple of code points."""
    result = [(c,) for c in single_code_points()]
    for bases, sequences in COMBINATIONS:
        for base in bases.split():
            for sequence in sequences:
                result.append(tuple(int(x, 16) for x in [base] + sequence.split()))
    return result


def utf8(code_points):
    return tuple("".join(chr(c) for c in code_points).encode("utf-8"))


def build_dfa(unit_bytes):
    """Subset construction for the repetition of the units over a trie of their byte forms."""
    prefixes = {()}
    for u in unit_bytes:
        for i in range(1, len(u) + 1):
            prefixes.add(u[:i])
    complete = set(unit_bytes)

    def closure(nodes):
        if any(n in complete for n in nodes):
            nodes = nodes | {()}
        return frozenset(nodes)

    start = closure(frozenset({()}))
    index = {start: 0}
    subsets = [start]
    moves = []
    i = 0
    while i < len(subsets):
        row = []
        for b in range(256):
            nxt = frozenset(p + (b,) for p in subsets[i] if p + (b,) in prefixes)
            if not nxt:
                row.append(None)
                continue
            nxt = closure(nxt)
            if nxt not in index:
                index[nxt] = len(subsets)
                subsets.append(nxt)
            row.append(index[nxt])
        moves.append(row)
        i += 1
    accepting = [() in s for s in subsets]
    return moves, accepting


def minimise(moves, accepting):
    """Moore refinement; returns the transition rows of the minimal automaton (None = invalid)."""
    block = [1 if a else 0 for a in accepting]
    while True:
        signatures = {}
        new_block = []
        for s, row in enumerate(moves):
            key = (block[s],) + tuple(None if t is None else block[t] for t in row)
            new_block.append(signatures.setdefault(key, len(signatures)))
        if len(signatures) == len(set(block)):
            break
        block = new_block
    count = len(set(block))
    rows = [None] * count
    final = [False] * count
    for s, row in enumerate(moves):
        rows[block[s]] = [None if t is None else block[t] for t in row]
        final[block[s]] = accepting[s]
    # Number the states breadth-first from the start, bytes in ascending order.
    order = [block[0]]
    seen = {block[0]}
    for s in order:
        for t in rows[s]:
            if t is not None and t not in seen:
                seen.add(t)
                order.append(t)
    assert len(order) == count
    number = {old: new for new, old in enumerate(order)}
    table = [[INVALID if t is None else number[t] for t in rows[old]] for old in order]
    return table, [final[old] for old in order]


def describe(table):
    """A short name for every state: the shortest byte path from the start, as characters and bytes."""
    paths = {0: b""}
    queue = [0]
    for s in queue:
        for b in range(256):
            t = table[s][b]
            if t != INVALID and t not in paths:
                paths[t] = paths[s] + bytes([b])
                queue.append(t)
    names = []
    for s in range(len(table)):
        path = paths[s]
        if s == 0:
            names.append("start")
            continue
        text = []
        rest = path
        while rest:
            for n in (3, 2, 1):
                try:
                    c = rest[:n].decode("utf-8")
                except UnicodeDecodeError:
                    continue
                if len(c) == 1:
                    text.append("U+%04X" % ord(c))
                    rest = rest[n:]
                    break
            else:
                text.append(" ".join("%02X" % b for b in rest))
                rest = b""
        names.append("after " + " ".join(text))
    return names


def stored_rows(table):
    """Each state's run-length pairs; cells of states other than the start that equal the start's cell
    may be stored as SAME_AS_START, chosen to give the fewest runs (the plain value on a tie)."""
    rows = []
    for s, row in enumerate(table):
        options = [[v] if s == 0 or v != table[0][b] else [v, SAME_AS_START] for b, v in enumerate(row)]
        # Fewest runs: dynamic programming over the cells with the chosen symbol as state.
        cost = {v: 1 for v in options[0]}
        back = [{v: None for v in options[0]}]
        for b in range(1, 256):
            new_cost, new_back = {}, {}
            for v in options[b]:
                best = min(cost, key=lambda p: (cost[p] + (p != v), p == SAME_AS_START))
                new_cost[v] = cost[best] + (best != v)
                new_back[v] = best
            cost = new_cost
            back.append(new_back)
        v = min(cost, key=lambda p: (cost[p], p == SAME_AS_START))
        chosen = [v]
        for b in range(255, 0, -1):
            v = back[b][v]
            chosen.append(v)
        chosen.reverse()
        pairs = []
        for v in chosen:
            if pairs and pairs[-1][0] == v and pairs[-1][1] < 255:
                pairs[-1][1] += 1
            else:
                pairs.append([v, 1])
        rows.append(pairs)
    return rows


def expand(rows, state_count):
    """The table as the run-time code builds it, to check the stored form."""
    cells = []
    for pairs in rows:
        for value, length in pairs:
            cells.extend([value] * length)
    assert len(cells) == state_count * 256
    for i in range(256, len(cells)):
        if cells[i] == SAME_AS_START:
            cells[i] = cells[i % 256]
    return cells


def generate():
    unit_list = units()
    unit_bytes = [utf8(u) for u in unit_list]
    assert len(set(unit_bytes)) == len(unit_bytes)
    moves, accepting = build_dfa(unit_bytes)
    table, final = minimise(moves, accepting)
    state_count = len(table)
    assert state_count <= SAME_AS_START
    for s in range(state_count):
        # A state accepts exactly when it is the start or a blank leads from it to the start.
        assert final[s] == (s == 0 or table[s][BLANK] == 0)
        assert table[s][255] == INVALID
    rows = stored_rows(table)
    cells = expand(rows, state_count)
    assert cells == [v for row in table for v in row]
    assert cells[-1] == INVALID
    names = describe(table)
    pair_count = sum(len(r) for r in rows)

    out = []
    out.append("// Generated by framework/util/gen/character_set_automaton.py; do not edit.")
    out.append("// Byte automaton of the permitted character repertoire: %d single characters and %d"
               % (SINGLE_CHARACTER_COUNT, len(unit_list) - SINGLE_CHARACTER_COUNT))
    out.append("// base-and-mark combinations, %d states, stored as %d (value, run length) pairs."
               % (state_count, pair_count))
    out.append("#pragma once")
    out.append("")
    out.append("#include <cstddef>")
    out.append("#include <cstdint>")
    out.append("")
    out.append("namespace nubo::util::utf8str::automaton {")
    out.append("")
    out.append("inline constexpr std::size_t STATE_COUNT = %d;" % state_count)
    out.append("inline constexpr std::size_t PAIR_COUNT = %d;" % pair_count)
    out.append("// Next state for invalid input.")
    out.append("inline constexpr std::uint8_t INVALID_STATE = %d;" % INVALID)
    out.append("// Stored value of a cell outside the start state that repeats the start state's cell.")
    out.append("inline constexpr std::uint8_t SAME_AS_START = %d;" % SAME_AS_START)
    out.append("")
    out.append("// Runs filling STATE_COUNT rows of 256 cells in order, one line per state.")
    out.append("inline constexpr std::uint8_t RUNS[PAIR_COUNT * 2] = {")
    for s, pairs in enumerate(rows):
        out.append("    // %d: %s%s" % (s, names[s], " (final)" if final[s] else ""))
        line = "   "
        for value, length in pairs:
            item = " %d, %d," % (value, length)
            if len(line) + len(item) > 110:
                out.append(line)
                line = "   "
            line += item
        out.append(line)
    out.append("};")
    out.append("")
    out.append("}  // namespace nubo::util::utf8str::automaton")
    return "\n".join(out) + "\n"


def main():
    text = generate()
    if len(sys.argv) > 1:
        with open(sys.argv[1], "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
