#!/usr/bin/env python3
"""Marks the linked rows of a form's rule lists built exactly when their rule is built in its own form.

    python3 forms/gen/linked_rows.py forms/grundsteuerhe/RuleLists.txt \\
        nubo_grundsteuerni_2=forms/grundsteuerni/RuleLists.txt

A linked row names a rule of another form's namespace ("nubo_grundsteuerni_2::mvk_X"). For every namespace given
with the list file of its form, each such row loses its "todo " when that form lists the rule as its own and
built (unqualified, without "todo "), and gets one otherwise. Other rows stay as they are. Prints how many rows
changed.
"""
import re
import sys

ROW = re.compile(r'^(todo\s+)?([A-Za-z_][A-Za-z0-9_]*)::(mvk_[A-Za-z0-9_]+)$')


def own_rules(path):
    """Rule name -> built, for the form's own (unqualified) rows."""
    built = {}
    with open(path, encoding='utf-8') as f:
        for raw in f:
            line = raw.strip()
            if not line or line.startswith('#') or line.startswith('[') or '::' in line:
                continue
            todo = line.startswith('todo ')
            name = line.split()[-1]
            built[name] = built.get(name, False) or not todo
    return built


def update(lists, owners):
    """Rewrites the list file; returns the number of rows changed."""
    built = {ns: own_rules(path) for ns, path in owners.items()}
    out, changed = [], 0
    with open(lists, encoding='utf-8') as f:
        for raw in f:
            m = ROW.match(raw.strip())
            if m and m.group(2) in built:
                row = ('' if built[m.group(2)].get(m.group(3), False) else 'todo ') + '%s::%s\n' % m.group(2, 3)
                changed += row != raw
                raw = row
            out.append(raw)
    with open(lists, 'w', encoding='utf-8') as f:
        f.write(''.join(out))
    return changed


if __name__ == '__main__':
    if len(sys.argv) < 3 or not all('=' in a for a in sys.argv[2:]):
        raise SystemExit(__doc__)
    print('%d rows changed' % update(sys.argv[1], dict(a.split('=', 1) for a in sys.argv[2:])))
