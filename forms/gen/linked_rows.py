#!/usr/bin/env python3
"""Marks the linked rows of a form's rule lists built or "todo" as the linked form lists them.

    python3 forms/gen/linked_rows.py forms/grundsteuerby/RuleLists.txt [--check]

A row "nubo_other_2::mvk_X" or "todo nubo_other_2::mvk_X" names a rule of the form whose JSON header
(forms/gen/*.json) has the namespace nubo_other_2; the row is built exactly when that form's RuleLists.txt lists
mvk_X built as its own rule. Rows of the form's own rules stay as they are. Without --check the file is rewritten;
with --check nothing is written and the exit status is 1 when a row would change.
"""
import argparse
import glob
import json
import os
import re
import sys

FORMS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROW = re.compile(r'^(todo\s+)?([A-Za-z_][A-Za-z0-9_]*)::(mvk_[A-Za-z0-9_]+)$')


def list_files():
    """Namespace -> RuleLists.txt of every form with JSON tables."""
    files = {}
    for path in glob.glob(os.path.join(FORMS, 'gen', '*.json')):
        with open(path, encoding='utf-8') as f:
            form = json.load(f)
        if not isinstance(form, dict) or 'namespace' not in form.get('header', {}):
            continue
        lists = os.path.join(FORMS, os.path.splitext(os.path.basename(path))[0], 'RuleLists.txt')
        if os.path.exists(lists):
            files[form['header']['namespace']] = lists
    return files


def own_rules(path):
    """Rule name -> built, for the rows of the form's own rules."""
    rules = {}
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.strip()
            if not line or line[0] in '#[' or '::' in line:
                continue
            todo = line.startswith('todo ')
            rules[line[5:].strip() if todo else line] = not todo
    return rules


def flip(path, check):
    files = list_files()
    linked = {}
    with open(path, encoding='utf-8') as f:
        lines = f.read().split('\n')
    changed = []
    for number, line in enumerate(lines, 1):
        m = ROW.match(line.strip())
        if not m:
            continue
        namespace, name = m.group(2), m.group(3)
        if namespace not in files:
            raise SystemExit('%s:%d: no form has the namespace %s' % (path, number, namespace))
        if namespace not in linked:
            linked[namespace] = own_rules(files[namespace])
        if name not in linked[namespace]:
            raise SystemExit('%s:%d: %s lists no rule %s of its own' % (path, number, namespace, name))
        row = ('' if linked[namespace][name] else 'todo ') + namespace + '::' + name
        if row != line:
            changed.append('%d: %s -> %s' % (number, line, row))
            lines[number - 1] = row
    for c in changed:
        print(c)
    if check:
        return 1 if changed else 0
    if changed:
        with open(path, 'w', encoding='utf-8') as f:
            f.write('\n'.join(lines))
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('lists')
    parser.add_argument('--check', action='store_true')
    args = parser.parse_args()
    return flip(args.lists, args.check)


if __name__ == '__main__':
    sys.exit(main())
