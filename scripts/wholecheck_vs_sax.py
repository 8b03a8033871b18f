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

# (file in the documents' folder, plug-in, form): the main form's documents of bench_MainFormCheckBench, then
# every form's largest documents of bench_EveryFormBench (every list at its maximum, a fifth of it, the change
# notice near the input limit).
PLUGINS = ["gswert", "gsni", "gshe", "gsby", "gshh", "gsbw"]
FORMS = {"gswert": "grundsteuerwert", "gsni": "grundsteuerni", "gshe": "grundsteuerhe", "gsby": "grundsteuerby",
         "gshh": "grundsteuerhh", "gsbw": "grundsteuerbw"}
NOTICES = {"gswert": "grundsteueraendaz", "gsni": "grundsteueraendazni", "gshe": "grundsteueraendazhe",
           "gsby": "grundsteueraendazby", "gshh": "grundsteueraendazhh", "gsbw": "grundsteueraendazbw"}
DOCUMENTS = [(name + ".xml", "gswert", "grundsteuerwert") for name in ["maximum", "shared-idnr", "double"]] + [
    (plugin + "-" + kind + ".xml", plugin, NOTICES[plugin] if kind == "notice" else FORMS[plugin])
    for plugin in PLUGINS for kind in ["maximum", "fifth", "notice"]]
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
    parser.add_argument("--only", default="", help="only the documents whose file name contains this text")
    args = parser.parse_args()
    gshost = os.path.join(args.build, "bin", "gshost")
    docs = os.path.join(args.build, "wholecheck-docs")
    sax = shutil.which("SAX2Count")
    if not sax:
        sys.exit("SAX2Count not found (Debian package libxerces-c-samples)")
    if args.instructions and not shutil.which("valgrind"):
        sys.exit("valgrind not found")

    # The idle process: peak resident memory of a check of each plug-in's small clean sample.
    samples = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "host", "samples")
    idle = {plugin: run([gshost, "check", plugin, os.path.join(samples, FORMS[plugin] + "-clean.xml")])[1] * 1024
            for plugin in PLUGINS}
    measured = {}  # (doc, kind) -> (size, cpu, peak)
    for doc, plugin, form in DOCUMENTS:
        if args.only not in doc:
            continue
        path = os.path.join(docs, doc)
        size = os.path.getsize(path)
        bare = [sax, "-v=never", "-s", path]
        for kind in KINDS:
            check = [gshost, "check", plugin, path, "--form", form, kind]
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
            line += "; peak RSS %.1f MB = %.1f x the document, %.1f x above the idle process" % (
                peak / 1e6, peak / size, (peak - idle[plugin]) / size)
            print(line, flush=True)
            measured[(doc, kind)] = (size, cpu_a, peak)

    # Five times the document at most five times the time and memory.
    for plugin in PLUGINS:
        for kind in KINDS:
            big, fifth = measured.get((plugin + "-maximum.xml", kind)), measured.get((plugin + "-fifth.xml", kind))
            if big and fifth and fifth[1] > 0 and fifth[2] > 0:
                print("%s %s, maximum against its fifth: %.2f x the size, %.2f x the cpu time, %.2f x the peak RSS"
                      % (plugin, kind, big[0] / fifth[0], big[1] / fifth[1], big[2] / fifth[2]), flush=True)

    # Loading the plug-in and checking a small document: each plug-in's clean sample declaration.
    for plugin in PLUGINS:
        name = FORMS[plugin] + "-clean.xml"
        small = [gshost, "check", plugin, os.path.join(samples, name), "--both"]
        run(small)
        wall = statistics.median(run(small)[2] for _ in range(args.runs))
        print("%s, whole process: %.0f ms wall (target < 50 ms)" % (name, wall * 1000), flush=True)

    small = [gshost, "check", "gswert", os.path.join(docs, "small.xml"), "--form", "grundsteuerwert", "--both"]
    run(small)
    wall = statistics.median(run(small)[2] for _ in range(args.runs))
    print("small document, whole process: %.0f ms wall (target < 50 ms)" % (wall * 1000))


if __name__ == "__main__":
    main()
