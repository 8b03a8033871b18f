#!/usr/bin/env python3
"""Writes large transfer documents of many data blocks, for measuring the reader's peak memory.

    scripts/block_documents.py KIND OUT [SIZE_OR_COUNT]

Kinds:
  empty-declaration N   a declaration of empty "Nutzdatenblock" elements, about N bytes (default 17 MB)
  empty-notice N        a change notice of empty "Nutzdatenblock" elements, about N bytes (default just
                        under the change notice's input limit of 52,428,800 bytes)
  notice N              a change notice of N copies of the clean sample's block (default 10,000)
  declaration N         a declaration of N copies of the clean sample's block, each with its own ticket
                        (default 10,000)

Measure with `/usr/bin/time -v build/bin/gshost check gswert OUT` (maximum resident set size).
"""

import re
import sys
from pathlib import Path

SAMPLES = Path(__file__).resolve().parent.parent / "host" / "samples"
EMPTY_BLOCK = "<Nutzdatenblock/>\n"
NOTICE_LIMIT = 52428800


def split_sample(name):
    text = (SAMPLES / name).read_text(encoding="utf-8")
    start = text.index("<Nutzdatenblock>")
    end = text.index("</Nutzdatenblock>") + len("</Nutzdatenblock>")
    return text[:start], text[start:end] + "\n", text[end:]


def write_empty(out, sample, size):
    head, _, tail = split_sample(sample)
    count = max(1, (size - len(head) - len(tail)) // len(EMPTY_BLOCK))
    with open(out, "w", encoding="utf-8") as f:
        f.write(head)
        for _ in range(count):
            f.write(EMPTY_BLOCK)
        f.write(tail)


def write_copies(out, sample, count):
    head, block, tail = split_sample(sample)
    ticket = re.search(r"<NutzdatenTicket>([^<]*)</NutzdatenTicket>", block)
    with open(out, "w", encoding="utf-8") as f:
        f.write(head)
        for k in range(count):
            f.write(block[: ticket.start(1)] + "T-%06d" % (k + 1) + block[ticket.end(1):])
        f.write(tail)


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    kind, out = argv[1], argv[2]
    arg = int(argv[3]) if len(argv) > 3 else None
    if kind == "empty-declaration":
        write_empty(out, "grundsteuerwert-clean.xml", arg or 17_000_000)
    elif kind == "empty-notice":
        write_empty(out, "grundsteueraendaz-clean.xml", arg or NOTICE_LIMIT - 1000)
    elif kind == "notice":
        write_copies(out, "grundsteueraendaz-clean.xml", arg or 10_000)
    elif kind == "declaration":
        write_copies(out, "grundsteuerwert-clean.xml", arg or 10_000)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
