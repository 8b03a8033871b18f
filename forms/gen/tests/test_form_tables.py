"""The forms' JSON tables: the counts of the declarations and change notices, and the table generator writing a
form's tables only when they change."""
import collections
import copy
import json
import os
import sys
import tempfile
import unittest

GEN = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, GEN)
import form_tables  # noqa: E402


def load(form):
    with open(os.path.join(GEN, form + '.json'), encoding='utf-8') as f:
        return json.load(f)


class GrundsteuerNITables(unittest.TestCase):
    def setUp(self):
        self.form = load('grundsteuerni')
        self.defs = {d['id']: d for d in self.form['defs']}

    def test_header(self):
        h = self.form['header']
        self.assertEqual((h['namespace'], h['datenart'], h['rootElementName'], h['version'], h['appVersion']),
                         ('nubo_grundsteuerni_2', 'GrundsteuerNI', 'E88', '45.0', '2'))
        self.assertEqual(h['dvlNamespacePath'], '/quarin/quarinerklaerung/grundsteuerni/e88/v2')
        self.assertEqual(len(self.form['legalCharRanges']), 16)

    def test_containers(self):
        containers = self.form['containers']
        self.assertEqual(len(containers), 61)
        paths = [c['path'] for c in containers]
        for path in paths:
            parent = path.rsplit('/', 1)[0]
            if parent:
                self.assertLess(paths.index(parent), paths.index(path), path)
        keyed = {c['path']: c['keyFields'] for c in containers if c['keyFields']}
        self.assertEqual(keyed, {'/GW1/Eigentuemer': 'Beteiligter',
                                 '/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur': 'FlurstueckNr',
                                 '/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck': 'FlurstueckNr'})

    def test_fields_by_section(self):
        fields = self.form['fields']
        self.assertEqual([f['no'] for f in fields], list(range(231)))
        sections = collections.OrderedDict()
        for f in fields:
            sections.setdefault(f['path'].split('/')[1], []).append(f['no'])
        self.assertEqual([(s, nos[0], nos[-1]) for s, nos in sections.items()],
                         [('GW1', 0, 83), ('GW2', 84, 142), ('GW3', 143, 160), ('GW3A', 161, 210),
                          ('Vorsatz', 211, 230)])
        containers = {c['path'] for c in self.form['containers']}
        for f in fields:
            self.assertIn(f['path'].rsplit('/', 1)[0], containers, f['uniqueName'])
        self.assertEqual(len({f['uniqueName'] for f in fields}), 231)
        self.assertEqual(len({f['path'] for f in fields}), 231)

    def test_format_records(self):
        self.assertEqual(len(self.defs), 74)
        kinds = collections.Counter(d['type'] for d in self.defs.values())
        self.assertEqual(kinds, {0: 14, 1: 27, 2: 1, 4: 1, 5: 1, 6: 6, 7: 20, 9: 4})
        uses = collections.Counter(self.defs[f['def']]['type'] for f in self.form['fields'])
        self.assertEqual(uses, {0: 82, 1: 95, 2: 4, 4: 7, 5: 1, 6: 9, 7: 28, 9: 5})
        used = collections.Counter(f['def'] for f in self.form['fields'])
        for d in self.defs.values():
            self.assertEqual(used[d['id']], d['fields'], d['name'])

    def test_value_lists(self):
        lists = {}
        for d in self.defs.values():
            if d['type'] == 7:
                entry = (tuple(d['codes']), tuple(d['labels']))
                self.assertEqual(lists.setdefault(d['valueList'], entry), entry, d['valueList'])
                self.assertEqual(len(d['codes']), len(d['labels']))
        self.assertEqual(len(lists), 19)
        sizes = {name: len(codes) for name, (codes, _) in lists.items()}
        self.assertEqual(sizes['ListeStaat'], 249)
        self.assertEqual((sizes['ListeBefreiungGesamt'], sizes['ListeBefreiungNichtAbgrenzbar'],
                          sizes['ListeBefreiungTeil']), (15, 15, 15))
        self.assertEqual((sizes['ListeErmaessigungGesamt'], sizes['ListeErmaessigungTeil']), (19, 19))
        self.assertEqual(lists['ListeBefreiungLuF'][0], ('6', '16', '17', '18'))
        self.assertNotIn('000', lists['ListeStaat'][0])
        gesamt = dict(zip(*lists['ListeBefreiungGesamt']))
        teil = dict(zip(*lists['ListeBefreiungTeil']))
        nicht = dict(zip(*lists['ListeBefreiungNichtAbgrenzbar']))
        self.assertEqual([c for c in gesamt if teil[c] != gesamt[c]], ['15'])
        self.assertEqual([c for c in gesamt if nicht[c] != gesamt[c]], ['06', '15'])
        self.assertFalse(gesamt['15'].endswith('.'))
        self.assertTrue(teil['15'].endswith('.'))


class GrundsteueraendazNITables(unittest.TestCase):
    def test_derived_from_the_shared_notice_tables(self):
        sys.path.insert(0, GEN)
        import notice_tables
        with open(os.path.join(GEN, 'state_notice_base.json'), encoding='utf-8') as f:
            base = json.load(f)
        with open(os.path.join(GEN, 'grundsteueraendazni.changes.json'), encoding='utf-8') as f:
            changes = json.load(f)
        with open(os.path.join(GEN, 'grundsteueraendazni.json'), encoding='utf-8') as f:
            self.assertEqual(f.read(), notice_tables.dump(notice_tables.derive(base, changes)),
                             'grundsteueraendazni.json differs from what notice_tables.py writes')
        self.assertEqual(notice_tables.dump(notice_tables.derive(base, {})), notice_tables.dump(base))

    def test_counts(self):
        form = load('grundsteueraendazni')
        self.assertEqual(form['header']['datenart'], 'GrundsteuerAendAZNI')
        self.assertEqual(len(form['containers']), 22)
        self.assertEqual(len(form['fields']), 90)
        numbers = {f['uniqueName']: f['no'] for f in form['fields']}
        self.assertEqual((numbers['Flur'], numbers['Flurstueck_Zaehler'], numbers['Dateiinhalt']), (11, 12, 89))
        defs = {d['id']: d for d in form['defs']}
        self.assertEqual(len(defs), 35)
        self.assertEqual(collections.Counter(d['type'] for d in defs.values()),
                         {0: 2, 1: 18, 2: 2, 4: 2, 5: 1, 6: 5, 7: 5})
        self.assertEqual([len(d['codes']) for d in form['defs'] if d['type'] == 7], [14, 249, 4, 3, 8])
        used = collections.Counter(f['def'] for f in form['fields'])
        for d in defs.values():
            self.assertEqual(used[d['id']], d['fields'], d['id'])
        self.assertEqual(defs[form['fields'][11]['def']]['maxLength'], 3)
        self.assertEqual(len(form['legalCharRanges']), 16)
        self.assertEqual(form['shell']['embeddedTables'], [])


class GrundsteuerBYTables(unittest.TestCase):
    def test_counts(self):
        form = load('grundsteuerby')
        self.assertEqual((form['header']['datenart'], form['header']['version']), ('GrundsteuerBY', '44.0'))
        self.assertEqual(len(form['containers']), 60)
        self.assertEqual(len(form['fields']), 228)
        self.assertEqual(collections.Counter(f['path'].split('/')[1] for f in form['fields']),
                         {'GW1': 83, 'GW2': 58, 'GW3': 17, 'GW3A': 50, 'Vorsatz': 20})
        defs = {d['id']: d for d in form['defs']}
        self.assertEqual(sorted(defs), list(range(1, 70)))
        self.assertEqual(collections.Counter(d['type'] for d in defs.values()),
                         {0: 13, 1: 26, 2: 1, 4: 1, 5: 1, 6: 6, 7: 17, 9: 4})
        used = collections.Counter(f['def'] for f in form['fields'])
        for d in defs.values():
            self.assertEqual(used[d['id']], d['fields'], d['id'])
        self.assertEqual(len(form['legalCharRanges']), 16)
        self.assertEqual(form['shell']['embeddedTables'], ['gemarkungen'])
        self.assertFalse(form['shell']['reader']['wrapInNutzdaten'])
        # The country list is the federal form's, code for code, with a label for every code (the federal labels
        # where the federal table knows one).
        federal = [d for d in load('grundsteuerwert')['defs'] if d['type'] == 7 and len(d['codes']) == 249]
        self.assertEqual(len(federal), 1)
        self.assertEqual(defs[17]['codes'], federal[0]['codes'])
        self.assertNotIn(None, defs[17]['labels'])
        for code, label, known in zip(defs[17]['codes'], defs[17]['labels'], federal[0]['labels']):
            self.assertIn(known, (None, label), code)
        self.assertEqual((defs[17]['labels'][0], defs[17]['labels'][-1]), ('Afghanistan', 'Zypern'))
        self.assertEqual(defs[40]['codes'], defs[30]['codes'])
        self.assertEqual((defs[45]['sValue'], defs[1]['sValue']), ('BY', '1'))
        names = [f['uniqueName'] for f in form['fields']]
        self.assertEqual(len(set(names)), 228)
        self.assertEqual([f['path'] for f in form['fields'] if f['uniqueName'].startswith('FlurstueckNr')],
                         ['/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/FlurstueckNr',
                          '/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/FlurstueckNr'])


class GrundsteueraendazBYTables(unittest.TestCase):
    def test_the_shared_notice_tables_unchanged(self):
        sys.path.insert(0, GEN)
        import notice_tables
        with open(os.path.join(GEN, 'state_notice_base.json'), encoding='utf-8') as f:
            base = json.load(f)
        with open(os.path.join(GEN, 'grundsteueraendazby.changes.json'), encoding='utf-8') as f:
            changes = json.load(f)
        self.assertEqual(changes, {})
        with open(os.path.join(GEN, 'grundsteueraendazby.json'), encoding='utf-8') as f:
            self.assertEqual(f.read(), notice_tables.dump(notice_tables.derive(base, changes)))
        form = load('grundsteueraendazby')
        self.assertEqual((form['header']['datenart'], form['header']['version']), ('GrundsteuerAendAZBY', '8.0'))
        self.assertEqual((len(form['containers']), len(form['fields']), len(form['defs'])), (22, 89, 34))
        self.assertTrue(form['shell']['reader']['wrapInNutzdaten'])
        self.assertEqual(form['shell']['embeddedTables'], [])


class GrundsteuerBWTables(unittest.TestCase):
    def test_counts(self):
        form = load('grundsteuerbw')
        h = form['header']
        self.assertEqual((h['namespace'], h['datenart'], h['rootElementName'], h['version']),
                         ('nubo_grundsteuerbw_2', 'GrundsteuerBW', 'E88', '44.0'))
        self.assertEqual(h['dvlNamespacePath'], '/quarin/quarinerklaerung/grundsteuerbw/e88/v2')
        self.assertEqual(len(form['containers']), 50)
        self.assertEqual([f['no'] for f in form['fields']], list(range(204)))
        self.assertEqual(collections.Counter(f['path'].split('/')[1] for f in form['fields']),
                         {'GW1': 89, 'GW2': 17, 'GW3': 18, 'GW3A': 50, 'GW4': 10, 'Vorsatz': 20})
        containers = {c['path'] for c in form['containers']}
        for f in form['fields']:
            self.assertIn(f['path'].rsplit('/', 1)[0], containers, f['uniqueName'])
        defs = {d['id']: d for d in form['defs']}
        self.assertEqual(sorted(defs), list(range(1, 71)))
        self.assertEqual(collections.Counter(d['type'] for d in defs.values()),
                         {0: 14, 1: 24, 2: 1, 4: 1, 5: 1, 6: 6, 7: 20, 9: 3})
        self.assertEqual(collections.Counter(defs[f['def']]['type'] for f in form['fields']),
                         {0: 69, 1: 87, 2: 2, 4: 8, 5: 1, 6: 9, 7: 25, 9: 3})
        used = collections.Counter(f['def'] for f in form['fields'])
        for d in defs.values():
            self.assertEqual(used[d['id']], d['fields'], d['id'])
        # Records in the order of their first use.
        first = []
        for f in form['fields']:
            if f['def'] not in first:
                first.append(f['def'])
        self.assertEqual(first, list(range(1, 71)))
        self.assertEqual(len(defs[20]['codes']), 249)
        self.assertEqual(defs[20]['codes'], [d for d in load('grundsteuerhh')['defs']
                                             if d['type'] == 7 and len(d['codes']) == 249][0]['codes'])
        self.assertEqual(len(form['legalCharRanges']), 16)
        self.assertEqual(form['shell']['embeddedTables'], ['gemarkungen'])
        self.assertFalse(form['shell']['reader']['wrapInNutzdaten'])


class GrundsteueraendazBWTables(unittest.TestCase):
    def test_counts(self):
        form = load('grundsteueraendazbw')
        h = form['header']
        self.assertEqual((h['namespace'], h['datenart'], h['rootElementName'], h['version']),
                         ('nubo_grundsteueraendazbw_2', 'GrundsteuerAendAZBW', 'GrundsteuerAendAZBW', '10.0'))
        self.assertEqual(h['dvlNamespacePath'], '/quarin/quarinnachricht/grundsteueraendazbw/v2')
        self.assertEqual(len(form['containers']), 21)
        self.assertEqual([c['path'] for c in form['containers'] if c['keyFields']], ['/Anhaenge/Anhaenge/Anhang'])
        self.assertEqual([f['no'] for f in form['fields']], list(range(82)))
        defs = {d['id']: d for d in form['defs']}
        self.assertEqual(collections.Counter(defs[f['def']]['type'] for f in form['fields']),
                         {0: 2, 1: 48, 2: 2, 4: 18, 5: 1, 6: 5, 7: 6})
        used = collections.Counter(f['def'] for f in form['fields'])
        for d in defs.values():
            self.assertEqual(used[d['id']], d['fields'], d['id'])
        self.assertEqual([len(d['codes']) for d in form['defs'] if d['type'] == 7], [14, 249, 2, 3, 8])
        countries = [d for d in load('grundsteuerbw')['defs'] if d['type'] == 7 and len(d['codes']) == 249][0]
        self.assertEqual([(d['codes'], d['labels']) for d in form['defs'] if d['type'] == 7][1],
                         (countries['codes'], countries['labels']))
        self.assertEqual(collections.Counter(defs[f['def']]['yes'] for f in form['fields']
                                             if defs[f['def']]['type'] == 4), {'1': 6, 'X': 12})
        self.assertEqual(len(form['legalCharRanges']), 16)
        self.assertEqual(form['shell']['embeddedTables'], [])
        self.assertTrue(form['shell']['reader']['wrapInNutzdaten'])
        self.assertEqual(form['shell']['reader']['rootElementName'], '')


class GeneratedTables(unittest.TestCase):
    def test_rewritten_only_when_their_content_changes(self):
        form = load('grundsteueraendaz')
        with tempfile.TemporaryDirectory() as tmp:
            target = os.path.join(tmp, 'grundsteueraendaz')
            form_tables.generate(copy.deepcopy(form), target)
            names = [os.path.join(target, name) for name in ('MetaTables.h', 'MetaTables.cpp')]
            for name in names:
                os.utime(name, ns=(1, 1))
            form_tables.generate(copy.deepcopy(form), target)
            self.assertEqual([os.stat(name).st_mtime_ns for name in names], [1, 1])
            with open(names[1], encoding='utf-8') as f:
                self.assertIn('#include "grundsteueraendaz/MetaTables.h"', f.read())
            form['fields'][0]['line'] = '99'
            form_tables.generate(form, target)
            self.assertEqual(os.stat(names[0]).st_mtime_ns, 1)
            self.assertNotEqual(os.stat(names[1]).st_mtime_ns, 1)


if __name__ == '__main__':
    unittest.main()
