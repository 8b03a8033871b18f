#!/usr/bin/env python3
"""Checks the layering of the sources: every file includes only what its layer may use.

The framework's layers, lowest first; a layer uses its own headers and those of the layers it is built on
(directly or through another):

    util                                  subsystem 1, uses nothing of the project
    rules/values      <- util             rule value types
    rules/runtime     <- rules/values     rule runtime core
    rules/payload     <- rules/runtime    payload data, reader and writer
    rules/meta        <- rules/payload    meta model
    rules/verifiers   <- rules/runtime    identifier verifiers
    rules/formats     <- rules/meta, rules/verifiers   formal checks and the validation run
    plugin/shell      <- util             host logger access, service base, processing information
    plugin/datablocks <- plugin/shell, rules/payload
    plugin/transfer   <- plugin/datablocks
    plugin/pipeline   <- plugin/transfer, rules/formats
    plugin/services   <- plugin/pipeline

A header that several layers read sits in the lowest of them, also when its implementation sits higher.
Each layer is the folder framework/<layer> and the CMake object library nubo_<layer> ("/" as "_"), whose
nubo_layer(... DEPS ...) call must name exactly the layers it is built on here.

Besides: the plug-in layers reach the host only through its interfaces (host/include/nuboapi); util and
the rule layers never include the host. forms/ may include every framework layer and the host interfaces,
never the stand-in host's own code (host/include/standin, host/src, gshost). Tests and fuzz targets
(tests/, fuzz/ and framework/testsupport) may include every layer of their part and below, and the shared
test support; those of the plug-in layers and of the forms may also use the stand-in host as their host.
host/, bench/ and assets/ are not checked.

Usage: scripts/check_layers.py [--list]   exits 1 and names each offending include; --list prints the
layer of every checked file.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

LAYERS = [
    ("util", []),
    ("rules/values", ["util"]),
    ("rules/runtime", ["rules/values"]),
    ("rules/payload", ["rules/runtime"]),
    ("rules/meta", ["rules/payload"]),
    ("rules/verifiers", ["rules/runtime"]),
    ("rules/formats", ["rules/meta", "rules/verifiers"]),
    ("plugin/shell", ["util"]),
    ("plugin/datablocks", ["plugin/shell", "rules/payload"]),
    ("plugin/transfer", ["plugin/datablocks"]),
    ("plugin/pipeline", ["plugin/transfer", "rules/formats"]),
    ("plugin/services", ["plugin/pipeline"]),
    ("print", ["plugin/services"]),
]

# Include roots of the build, in the compiler's order after the including file's own folder.
INCLUDE_ROOTS = ["framework", "forms", "host/include", "."]

# Areas outside the framework's layers.
HOST_API = "host-api"            # host/include/nuboapi, host/include/print2: the interfaces a plug-in uses
HOST = "host"                    # the stand-in host's own code
TEST_SUPPORT = "testsupport"     # framework/testsupport
FORMS = "forms"
UNCHECKED = "unchecked"          # bench/, assets/, the rest of host/

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".c", ".inc")

# Headers a form's build generates from its forms/<form>/RuleLists.txt and JSON tables (forms/FormRules.cmake):
# the form tables, the rule declarations, the dispatch lists and the validator shell. They belong to the form.
GENERATED_FORM_HEADERS = re.compile(
    r"^(MetaTables|RuleDeclarations|DispatchLists|FormProperties|(Meta|T|R|JXValidator)_\w+)\.h$")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def closure(layers):
    below = {}
    for name, direct in layers:
        seen = set()
        for d in direct:
            if d not in below:
                raise SystemExit("check_layers.py: layer %s is built on %s, which is not listed before it" % (name, d))
            seen |= {d} | below[d]
        below[name] = seen
    return below


BELOW = closure(LAYERS)
LAYER_NAMES = [n for n, _ in LAYERS]


def area_of(rel):
    """(area, is_test) of a repository path."""
    parts = rel.split("/")
    is_test = "tests" in parts or "fuzz" in parts
    if parts[0] == "framework":
        if len(parts) > 1 and parts[1] == "testsupport":
            return TEST_SUPPORT, True
        for name in sorted(LAYER_NAMES, key=len, reverse=True):
            if rel.startswith("framework/" + name + "/"):
                return name, is_test
        return "framework", is_test
    if parts[0] == "forms":
        return FORMS, is_test
    if rel.startswith("host/include/nuboapi/") or rel.startswith("host/include/print2/"):
        return HOST_API, False
    if parts[0] == "host":
        return HOST, is_test
    return UNCHECKED, is_test


def part_of(area):
    return area.split("/")[0]


def allowed(area, is_test, target):
    """Whether a file of the area may include a file of the target area."""
    if area in LAYER_NAMES:
        own = {area} | BELOW[area]
        if is_test:
            # Tests may set up whole forms: every layer of their part and of the parts below.
            parts = {"util": {"util"}, "rules": {"util", "rules"}, "plugin": {"util", "rules", "plugin"},
                     "print": {"util", "rules", "plugin", "print"}}[part_of(area)]
            own = {n for n in LAYER_NAMES if part_of(n) in parts}
            extra = {TEST_SUPPORT}
            if part_of(area) in ("plugin", "print"):
                extra |= {HOST_API, HOST}
            return target in own or target in extra
        if part_of(area) in ("plugin", "print") and target == HOST_API:
            return True
        return target in own
    if area == TEST_SUPPORT:
        return target in LAYER_NAMES or target in (TEST_SUPPORT, HOST_API, HOST)
    if area == FORMS:
        ok = target in LAYER_NAMES or target in (FORMS, HOST_API, UNCHECKED)
        if is_test:
            ok = ok or target in (TEST_SUPPORT, HOST)
        return ok
    return True


def resolve(including, quote, path):
    """Repository path of an included file of the project, or None for a system header."""
    candidates = []
    if quote == '"':
        candidates.append(os.path.join(os.path.dirname(including), path))
    candidates += [os.path.join(r, path) for r in INCLUDE_ROOTS]
    for c in candidates:
        full = os.path.normpath(os.path.join(ROOT, c))
        if os.path.isfile(full):
            return os.path.relpath(full, ROOT)
    form, _, name = path.partition("/")
    if GENERATED_FORM_HEADERS.match(name) and os.path.isfile(os.path.join(ROOT, "forms", form, "RuleLists.txt")):
        return os.path.join("forms", form, name)
    return None


def checked_files():
    for top in ("framework", "forms"):
        for dirpath, dirnames, filenames in os.walk(os.path.join(ROOT, top)):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(dirpath, name), ROOT)


def check_cmake(errors):
    call = re.compile(r"nubo_layer\(\s*(\S+)([^)]*)\)", re.S)
    for name, direct in LAYERS:
        path = os.path.join("framework", name, "CMakeLists.txt")
        try:
            text = open(os.path.join(ROOT, path), encoding="utf-8").read()
        except OSError:
            errors.append("%s: missing; layer %s needs nubo_layer(nubo_%s ...)" % (path, name, name.replace("/", "_")))
            continue
        m = call.search(text)
        if not m or m.group(1) != "nubo_" + name.replace("/", "_"):
            errors.append("%s: no nubo_layer(nubo_%s ...) call" % (path, name.replace("/", "_")))
            continue
        words = m.group(2).split()
        deps = []
        if "DEPS" in words:
            for w in words[words.index("DEPS") + 1:]:
                if w == "LIBS":
                    break
                deps.append(w)
        want = sorted("nubo_" + d.replace("/", "_") for d in direct)
        if sorted(deps) != want:
            errors.append("%s: DEPS %s, but the layer is built on %s" % (path, " ".join(sorted(deps)) or "(none)",
                                                                         " ".join(want) or "(none)"))


def check_test_namespaces(errors):
    """Every test file holds its code in namespace NUBO_TU: the tests compile in unity batches."""
    for top in ("framework", "forms", "host", "installer", "assets"):
        for dirpath, dirnames, filenames in os.walk(os.path.join(ROOT, top)):
            dirnames.sort()
            if os.path.sep + "tests" not in dirpath + os.path.sep:
                continue
            for name in sorted(filenames):
                if name.endswith("Test.cpp"):
                    path = os.path.join(dirpath, name)
                    if "namespace NUBO_TU {" not in open(path, encoding="utf-8", errors="replace").read():
                        errors.append("%s: holds its code in no namespace NUBO_TU (its unity batch would share its "
                                      "names)" % os.path.relpath(path, ROOT))


def main(argv):
    errors = []
    listing = "--list" in argv
    for rel in checked_files():
        area, is_test = area_of(rel)
        if area == "framework":
            errors.append("%s: not in a layer folder (see the layers in scripts/check_layers.py)" % rel)
            continue
        if listing:
            print("%-18s %s%s" % (area, rel, " (test)" if is_test else ""))
        with open(os.path.join(ROOT, rel), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                quote, path = m.groups()
                target = resolve(rel, quote, path)
                if target is None:
                    if quote == '"':
                        errors.append("%s:%d: includes \"%s\", which is no file of the project" % (rel, number, path))
                    continue
                target_area, _ = area_of(target)
                if not allowed(area, is_test, target_area):
                    errors.append("%s:%d: includes %s (%s), which %s%s may not use"
                                  % (rel, number, path, target_area, "a test of " if is_test else "", area))
    check_cmake(errors)
    check_test_namespaces(errors)
    for e in errors:
        print(e, file=sys.stderr)
    if errors:
        print("check_layers.py: %d violation(s)" % len(errors), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
