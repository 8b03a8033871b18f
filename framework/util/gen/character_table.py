#!/usr/bin/env python3
"""Generates framework/util/CharacterTableData.cpp, the character table.

Usage: character_table.py [UCD directory] [output file]
The Unicode Character Database defaults to /usr/share/unicode (Debian's
unicode-data package); the output defaults to ../CharacterTableData.cpp.
Only the Python standard library is used.
"""

import os
import re
import sys

# Code points described by the table.
DESCRIBED = """
0009-000A 000D 0020-007E 00A0-00AC 00AE-017E 0187-0188 018F 0192 0197 01A0-01A1
01AF-01B0 01B7 01CD-01DC 01DE-01DF 01E2-01F0 01F4-01F5 01F8-01FF 0212-0213
0218-021B 021E-021F 0227-0233 0259 0268 0292 02B0 02B3 02B9-02BA 02BE-02BF 02C6
02C8 02CC 02DC 02E2 0300-0302 0304 0306-0308 030B-030D 0310 0315 031B 0323
0325-0328 0331 035F 0386 0388-038A 038C 038E-03A1 03A3-03CE 040D 0410-042A 042C
042E-044A 044C 044E-044F 045D 1D48 1D57 1E02-1E03 1E06-1E07 1E0A-1E11 1E17
1E1C-1E2B 1E2F-1E37 1E3A-1E3B 1E40-1E49 1E52-1E5B 1E5E-1E63 1E6A-1E6F 1E80-1E87
1E8C-1E97 1E9E 1EA0-1EF9 2018-201A 201C-201E 2020-2021 2026 2030 2032-2033
2039-203A 2070 2074-2079 207F-2089 20AC 2122 221E 2264-2265
"""

# The permitted character set.
ALLOWED = """
0020-007E 00A1-00A3 00A5 00A7 00AA-00AC 00AE-00B3 00B5 00B9-00BB 00BF-00FF
0152-0153 0160-0161 0178 017D-017E 20AC
"""

# Letters that keep no case partner, besides all Greek and Cyrillic letters.
NO_PARTNER = """
00B5 0108-0109 011C-011D 0124-0125 0131-0133 015C-015D 016C-016D 0187-0188 0192
0197 01D5-01DC 01E2-01E3 01F8-01F9 1EAC
"""
NO_PARTNER_BLOCKS = [(0x0370, 0x03FF), (0x0400, 0x04FF)]

# Characters whose ISO-8859-15 code is not used.
NO_LATIN9 = {0x00A0}

# General category -> (charClass, subClass).
CATEGORIES = {
    "Cc": (0, 1), "Nd": (2, 3), "No": (2, 0), "Po": (4, 0), "Pi": (4, 11),
    "Pf": (4, 12), "Ps": (4, 16), "Pe": (4, 17), "Pd": (4, 18), "Pc": (4, 19),
    "Lo": (5, 0), "Lu": (5, 6), "Ll": (5, 7), "Lm": (5, 9), "So": (8, 0),
    "Sk": (8, 9), "Sm": (8, 10), "Sc": (8, 13), "Zs": (14, 15), "Mn": (20, 21),
}

DIRECT = 512
TABLE_SIZE = 921
EXPECTED_DESCRIBED = 781
EXPECTED_ALLOWED = 186


def parse_ranges(text):
    points = set()
    for item in text.split():
        first, _, last = item.partition("-")
        lo = int(first, 16)
        hi = int(last, 16) if last else lo
        points.update(range(lo, hi + 1))
    return points


def read_unicode_data(path):
    data = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split(";")
            cp = int(fields[0], 16)
            if cp > 0xFFFF:
                break
            data[cp] = {
                "name": fields[1] if fields[1] != "<control>" else (fields[10] or fields[1]),
                "category": fields[2],
                "decomposition": fields[5],
                "upper": fields[12],
                "lower": fields[13],
            }
    return data


def read_special_casing(path):
    """Unconditional full mappings: cp -> (lower, upper) as lists of code points."""
    special = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            fields = [x.strip() for x in line.split(";")]
            if len(fields) > 4 and fields[4]:
                continue  # conditional mapping
            cp = int(fields[0], 16)
            lower = [int(x, 16) for x in fields[1].split()]
            upper = [int(x, 16) for x in fields[3].split()]
            special[cp] = (lower, upper)
    return special


def unicode_version(ucd):
    with open(os.path.join(ucd, "SpecialCasing.txt"), encoding="utf-8") as f:
        m = re.match(r"#\s*SpecialCasing-(\d+\.\d+\.\d+)\.txt", f.readline())
    if not m:
        sys.exit("cannot determine the Unicode version")
    return m.group(1)


def utf8(cp):
    return chr(cp).encode("utf-8", "surrogatepass")


def case_partner(cp, info, special, no_partner):
    if cp in no_partner or any(lo <= cp <= hi for lo, hi in NO_PARTNER_BLOCKS):
        return 0
    category = info["category"]
    if category == "Lu":
        simple, full_index = info["lower"], 0
    elif category == "Ll":
        simple, full_index = info["upper"], 1
    else:
        return 0
    if cp in special and len(special[cp][full_index]) != 1:
        return 0
    return int(simple, 16) if simple else 0


def decomposition(info):
    text = info["decomposition"]
    if not text or text.startswith("<"):
        return b""
    out = b"".join(utf8(int(x, 16)) for x in text.split())
    if len(out) > 6:
        sys.exit("decomposition longer than six bytes")
    return out


def latin9(cp):
    if cp in NO_LATIN9:
        return 0
    try:
        encoded = chr(cp).encode("iso8859_15")
    except UnicodeEncodeError:
        return 0
    return encoded[0]


def entry_line(cp, info, special, allowed, no_partner):
    if cp is None:
        return "    {0xFFFF, 22, 22, 0x00, 0, 0, 0x0000, {0, 0, 0, 0, 0, 0}},"
    category = info["category"]
    if category not in CATEGORIES:
        sys.exit("U+%04X: category %s has no class" % (cp, category))
    char_class, sub_class = CATEGORIES[category]
    decomp = decomposition(info).ljust(6, b"\0")
    decomp_text = ", ".join("0x%02X" % b if b else "0" for b in decomp)
    return "    {0x%04X, %d, %d, 0x%02X, %d, 0, 0x%04X, {%s}},  // %s" % (
        cp, char_class, sub_class, latin9(cp), 1 if cp in allowed else 0,
        case_partner(cp, info, special, no_partner), decomp_text, info["name"])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ucd = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode"
    output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(here, "..", "CharacterTableData.cpp")

    data = read_unicode_data(os.path.join(ucd, "UnicodeData.txt"))
    special = read_special_casing(os.path.join(ucd, "SpecialCasing.txt"))
    version = unicode_version(ucd)

    described = parse_ranges(DESCRIBED)
    allowed = parse_ranges(ALLOWED)
    no_partner = parse_ranges(NO_PARTNER)
    if len(described) != EXPECTED_DESCRIBED or len(allowed) != EXPECTED_ALLOWED:
        sys.exit("unexpected list sizes: %d described, %d allowed" % (len(described), len(allowed)))
    if not allowed <= described:
        sys.exit("permitted characters outside the table")
    missing = [cp for cp in described if cp not in data]
    if missing:
        sys.exit("not in the Unicode data: " + " ".join("%04X" % cp for cp in missing))

    upper = sorted(cp for cp in described if cp >= DIRECT)
    if DIRECT + len(upper) + 1 != TABLE_SIZE:
        sys.exit("table size mismatch")

    lines = []
    lines.append("// Generated by framework/util/gen/character_table.py from the Unicode")
    lines.append("// Character Database, version %s (UnicodeData.txt, SpecialCasing.txt)." % version)
    lines.append("// Do not edit; run the generator instead.")
    lines.append("//")
    lines.append("// Columns: code, charClass, subClass, latin9, allowed, reserved,")
    lines.append("// casePartner, decomposition (UTF-8).")
    lines.append("")
    lines.append('#include "util/CharacterTable.h"')
    lines.append("")
    lines.append("namespace nubo::util {")
    lines.append("")
    lines.append('const char* const CHARACTER_TABLE_UNICODE_VERSION = "%s";' % version)
    lines.append("")
    lines.append("const CharacterEntry CHARACTER_TABLE[CHARACTER_TABLE_SIZE] = {")
    lines.append("    // Entries 0-511: indexed by code point.")
    for cp in range(DIRECT):
        if cp in described:
            lines.append(entry_line(cp, data[cp], special, allowed, no_partner))
        else:
            lines.append(entry_line(None, None, special, allowed, no_partner) + "  // %04X" % cp)
    lines.append("    // Entries 512-919: characters above U+01FF in ascending order.")
    for cp in upper:
        lines.append(entry_line(cp, data[cp], special, allowed, no_partner))
    lines.append("    // Terminator.")
    lines.append(entry_line(None, None, special, allowed, no_partner))
    lines.append("};")
    lines.append("")
    lines.append("}  // namespace nubo::util")
    with open(output, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
