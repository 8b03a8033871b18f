"""Measures gshost check against SAX2Count as whole processes (called by wholecheck-vs-sax.sh)."""

import argparse
import time
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

DOCUMENTS = ["maximum", "shared-idnr", "double"]
KINDS = ["--errors", "--both"]


def run(command):
    """Runs a command with its output thrown away; answers (cpu seconds, peak resident KiB, wall seconds)."""
    start = time.monotonic()
    with open(os.devnull, "wb") as null:
        process = subprocess.Popen(command, stdout=null, stderr=null)
        _, _, usage = os.wait4(process.pid, 0)
    wall = time.monotonic() - start
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss, wall


def instructions(command):
    """Instructions of one run under cachegrind (no cache simulation)."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "cg.out")
        subprocess.run(["valgrind", "--tool=cachegrind", "--cache-sim=no", "--cachegrind-out-file=" + out] + command,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        with open(out, encoding="utf-8", errors="replace") as f:
            for line in f:
                m = re.match(r"summary:\s+(\d+)", line)
                if m:
                    return int(m.group(1))
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--instructions", action="store_true")
    args = parser.parse_args()
    gshost = os.path.join(args.build, "bin", "gshost")
    docs = os.path.join(args.build, "wholecheck-docs")
    sax = shutil.which("SAX2Count")
    if not sax:
        sys.exit("SAX2Count not found (Debian package libxerces-c-samples)")
    if args.instructions and not shutil.which("valgrind"):
        sys.exit("valgrind not found")

    for doc in DOCUMENTS:
        path = os.path.join(docs, doc + ".xml")
        size = os.path.getsize(path)
        bare = [sax, "-v=never", "-s", path]
        for kind in KINDS:
            check = [gshost, "check", "gswert", path, "--form", "grundsteuerwert", kind]
            run(check)  # warm-up
            run(bare)
            pairs = [(run(check), run(bare)) for _ in range(args.runs)]
            cpu_a = statistics.median(a[0] for a, _ in pairs)
            cpu_b = statistics.median(b[0] for _, b in pairs)
            ratio = statistics.median(a[0] / b[0] for a, b in pairs if b[0] > 0)
            peak = statistics.median(a[1] for a, _ in pairs) * 1024
            line = "%s %s (%d bytes): cpu %.3f s against %.3f s = %.2f x" % (doc, kind, size, cpu_a, cpu_b, ratio)
            if args.instructions:
                ia, ib = instructions(check), instructions(bare)
                line += "; instructions %.0f M against %.0f M = %.2f x" % (ia / 1e6, ib / 1e6, ia / ib if ib else 0)
            line += "; peak RSS %.1f MB = %.1f x the document" % (peak / 1e6, peak / size)
            print(line, flush=True)

    small = [gshost, "check", "gswert", os.path.join(docs, "small.xml"), "--form", "grundsteuerwert", "--both"]
    run(small)
    wall = statistics.median(run(small)[2] for _ in range(args.runs))
    print("small document, whole process: %.0f ms wall (target < 50 ms)" % (wall * 1000))


if __name__ == "__main__":
    main()
