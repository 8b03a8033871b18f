#!/usr/bin/env python3
"""Writes a state change notice's JSON tables from the tables the state change notices share and the state's
differences.

    python3 forms/gen/notice_tables.py --base forms/gen/state_notice_base.json \\
        --changes forms/gen/grundsteueraendazni.changes.json --output forms/gen/grundsteueraendazni.json

The base holds complete tables (the Bavarian change notice's). The differences, all optional:
  "header"        header values that replace the base's
  "shell"         shell values that replace the base's
  "insertDefs"    [{"at": N, "def": {...}}]: the definition becomes number N; the base's definitions from N on
                  move up by one, and the fields follow them
  "insertFields"  [{"after": uniqueName, "field": {...}}]: the field (its "def" numbered as in the result) comes
                  after the named one; the fields after it move up by one
  "labels"        {"N": [...]}: new labels of the value list of definition N (numbered as in the result)
Every definition's "fields" is counted anew.
"""
import argparse
import copy
import json
import sys


def derive(base, changes):
    form = copy.deepcopy(base)
    form['header'].update(changes.get('header', {}))
    form['shell'].update(changes.get('shell', {}))
    for insert in sorted(changes.get('insertDefs', []), key=lambda i: i['at']):
        at = insert['at']
        if not 1 <= at <= len(form['defs']) + 1:
            raise ValueError('definition %d is outside 1..%d' % (at, len(form['defs']) + 1))
        for d in form['defs']:
            if d['id'] >= at:
                d['id'] += 1
        for f in form['fields']:
            if f['def'] >= at:
                f['def'] += 1
        added = dict(insert['def'], id=at)
        form['defs'].insert(at - 1, added)
    for insert in changes.get('insertFields', []):
        names = [f['uniqueName'] for f in form['fields']]
        if insert['after'] not in names:
            raise ValueError('no field %s to insert after' % insert['after'])
        if insert['field']['uniqueName'] in names:
            raise ValueError('field %s is there already' % insert['field']['uniqueName'])
        form['fields'].insert(names.index(insert['after']) + 1, copy.deepcopy(insert['field']))
    for number, f in enumerate(form['fields']):
        f['no'] = number
    defs = {d['id']: d for d in form['defs']}
    for key, labels in changes.get('labels', {}).items():
        d = defs.get(int(key))
        if not d or d['type'] != 7 or len(d['codes']) != len(labels):
            raise ValueError('definition %s has no value list of %d values' % (key, len(labels)))
        d['labels'] = list(labels)
        d.pop('labelsKnown', None)
    for d in form['defs']:
        d['fields'] = 0
    for f in form['fields']:
        if f['def'] not in defs:
            raise ValueError('field %s names no definition %d' % (f['uniqueName'], f['def']))
        defs[f['def']]['fields'] += 1
    return form


def dump(form):
    return json.dumps(form, ensure_ascii=False, indent=1) + '\n'


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--base', required=True)
    parser.add_argument('--changes', required=True)
    parser.add_argument('--output', required=True)
    args = parser.parse_args()
    with open(args.base, encoding='utf-8') as f:
        base = json.load(f)
    with open(args.changes, encoding='utf-8') as f:
        changes = json.load(f)
    try:
        form = derive(base, changes)
    except ValueError as e:
        sys.exit('%s: %s' % (args.changes, e))
    with open(args.output, 'w', encoding='utf-8') as f:
        f.write(dump(form))


if __name__ == '__main__':
    main()
