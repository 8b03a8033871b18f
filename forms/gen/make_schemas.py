#!/usr/bin/env python3
"""Writes the XML schemas of one form and embeds them zlib-compressed into a C++ source.

The form schema is generated from the same form definition (forms/gen/<form>.json) as the form's
validator: every group and field of the payload becomes an element, nested by its path; the order of
siblings is free. The entry schema describes the transfer document, the wrapper schema the content of
"Nutzdaten". Standard library only.
"""
import argparse
import json
import os
import zlib

XS = 'http://www.w3.org/2001/XMLSchema'


def tree_of(form):
    root = {}
    for c in form['containers']:
        node = root
        for part in c['path'].strip('/').split('/'):
            node = node.setdefault(part, {})
    for f in form['fields']:
        node = root
        parts = f['path'].strip('/').split('/')
        for part in parts[:-1]:
            node = node.setdefault(part, {})
        node.setdefault(parts[-1], None)
    return root


def element(name, node, depth, out):
    pad = '  ' * depth
    if node is None:
        out.append('%s<xs:element name="%s" type="xs:string"/>' % (pad, name))
        return
    out.append('%s<xs:element name="%s">' % (pad, name))
    out.append('%s  <xs:complexType>' % pad)
    out.append('%s    <xs:choice minOccurs="0" maxOccurs="unbounded">' % pad)
    for child in sorted(node):
        element(child, node[child], depth + 3, out)
    out.append('%s    </xs:choice>' % pad)
    out.append('%s  </xs:complexType>' % pad)
    out.append('%s</xs:element>' % pad)


def form_schema(form, anhaenge_root):
    h = form['header']
    tree = tree_of(form)
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<xs:schema xmlns:xs="%s" targetNamespace="%s" xmlns="%s" elementFormDefault="qualified">'
           % (XS, h['dvlNamespace'], h['dvlNamespace']),
           '  <!-- Payload of %s, version %s. -->' % (h['datenart'], h['version']),
           '  <xs:element name="%s">' % h['rootElementName'],
           '    <xs:complexType>',
           '      <xs:choice minOccurs="0" maxOccurs="unbounded">']
    for child in sorted(tree):
        if child == anhaenge_root:
            continue
        element(child, tree[child], 4, out)
    out += ['      </xs:choice>',
            '      <xs:attribute name="version" type="xs:string"/>',
            '      <xs:attribute name="mivoId" type="xs:string"/>',
            '      <xs:attribute name="verifikationsId" type="xs:string"/>',
            '      <xs:anyAttribute processContents="lax"/>',
            '    </xs:complexType>',
            '  </xs:element>',
            '</xs:schema>']
    return '\n'.join(out) + '\n'


def anhaenge_schema(form):
    namespace = form['header']['anhaengeNamespace']
    group = tree_of(form).get('Anhaenge', {}).get('Anhaenge', {})
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<xs:schema xmlns:xs="%s" targetNamespace="%s" xmlns="%s" elementFormDefault="qualified">' % (XS, namespace, namespace),
           '  <!-- Attachments, version 3: at most 100, each file at most 10485760 bytes before base64 encoding;',
           '       a PDF scan has at most 100 pages. -->',
           '  <xs:element name="Anhaenge">',
           '    <xs:complexType>',
           '      <xs:choice minOccurs="0" maxOccurs="unbounded">']
    for child in sorted(group):
        element(child, group[child], 4, out)
    out += ['      </xs:choice>',
            '      <xs:attribute name="version" type="xs:string"/>',
            '    </xs:complexType>',
            '  </xs:element>',
            '</xs:schema>']
    return '\n'.join(out) + '\n'


def wrapper_schema(form, aendaz):
    h = form['header']
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<xs:schema xmlns:xs="%s" xmlns:p="%s"%s>' % (
               XS, h['dvlNamespace'], (' xmlns:a="%s"' % h['anhaengeNamespace']) if aendaz else ''),
           '  <xs:import namespace="%s" schemaLocation="%s-2.xsd"/>' % (h['dvlNamespace'], h['datenart'])]
    if aendaz:
        out.append('  <xs:import namespace="%s" schemaLocation="Anhaenge-simple-3.xsd"/>' % h['anhaengeNamespace'])
    out.append('  <xs:group name="NutzdatenInhalt">')
    out.append('    <xs:sequence>')
    out.append('      <xs:element ref="p:%s"/>' % h['rootElementName'])
    if aendaz:
        out.append('      <xs:element ref="a:Anhaenge" minOccurs="0"/>')
    out += ['    </xs:sequence>', '  </xs:group>', '</xs:schema>']
    return '\n'.join(out) + '\n'


def entry_schema(form, transfer_ns):
    h = form['header']
    return '\n'.join([
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<xs:schema xmlns:xs="%s" targetNamespace="%s" xmlns="%s" elementFormDefault="qualified">' % (XS, transfer_ns, transfer_ns),
        '  <!-- Transfer document of %s. -->' % h['datenart'],
        '  <xs:include schemaLocation="TransferHeader-11.xsd"/>',
        '  <xs:include schemaLocation="NutzdatenHeader-11.xsd"/>',
        '  <xs:include schemaLocation="%s-2-Nutzdaten.xsd"/>' % h['datenart'],
        '  <xs:element name="Quarin">',
        '    <xs:complexType>',
        '      <xs:sequence>',
        '        <xs:element name="TransferHeader" type="TransferHeaderCType"/>',
        '        <xs:element name="DatenTeil">',
        '          <xs:complexType><xs:sequence>',
        '            <xs:element name="Nutzdatenblock" maxOccurs="unbounded">',
        '              <xs:complexType><xs:sequence>',
        '                <xs:element name="NutzdatenHeader" type="NutzdatenHeaderCType"/>',
        '                <xs:element name="Nutzdaten"><xs:complexType><xs:group ref="NutzdatenInhalt"/></xs:complexType></xs:element>',
        '              </xs:sequence></xs:complexType>',
        '            </xs:element>',
        '          </xs:sequence></xs:complexType>',
        '        </xs:element>',
        '      </xs:sequence>',
        '      <xs:attribute name="version" type="xs:string"/>',
        '    </xs:complexType>',
        '  </xs:element>',
        '</xs:schema>']) + '\n'


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--form', required=True, help='form definition (json)')
    ap.add_argument('--aendaz', action='store_true', help='a change notice with attachments')
    ap.add_argument('--namespace-host', required=True, help='scheme and host of every namespace')
    ap.add_argument('--function', required=True, help='C++ accessor of the schema list')
    ap.add_argument('--header', required=True, help='the plug-in\'s header declaring the accessor, e.g. gswert/SchemaAssets.h')
    ap.add_argument('--namespace', required=True, help='the accessor\'s namespace, e.g. nubo::gswert')
    ap.add_argument('--xsd-dir', required=True, help='where the schema texts are written')
    ap.add_argument('--output', required=True, help='C++ source')
    args = ap.parse_args()

    with open(args.form, encoding='utf-8') as f:
        form = json.load(f)
    h = form['header']
    h['dvlNamespace'] = args.namespace_host + h['dvlNamespacePath']
    h['anhaengeNamespace'] = args.namespace_host + h['anhaengeNamespacePath']
    transfer_namespace = args.namespace_host + '/quarinxml/schema/v11'
    d = form['header']['datenart']
    files = [('quarin11_%s_2_extern.xsd' % d, entry_schema(form, transfer_namespace)),
             ('%s-2-Nutzdaten.xsd' % d, wrapper_schema(form, args.aendaz)),
             ('%s-2.xsd' % d, form_schema(form, 'Anhaenge' if args.aendaz else None))]
    if args.aendaz:
        files.append(('Anhaenge-simple-3.xsd', anhaenge_schema(form)))

    os.makedirs(args.xsd_dir, exist_ok=True)
    out = ['// Generated by forms/gen/make_schemas.py from %s; do not edit.' % os.path.basename(args.form),
           '#include "%s"' % args.header, '', 'namespace %s {' % args.namespace, 'namespace {']
    for i, (name, text) in enumerate(files):
        data = text.encode('utf-8')
        with open(os.path.join(args.xsd_dir, name), 'wb') as f:
            f.write(data)
        packed = zlib.compress(data, 9)
        files[i] = (name, len(data), len(packed))
        out.append('const unsigned char kSchema%d[] = {' % i)
        for j in range(0, len(packed), 16):
            out.append('    ' + ', '.join('0x%02x' % b for b in packed[j:j + 16]) + ',')
        out.append('};')
    out.append('}  // namespace')
    out.append('')
    out.append('const nubo::jux2::SchemaAssets& %s() {' % args.function)
    out.append('    static const unsigned char* const data[] = {%s, nullptr};' % ', '.join('kSchema%d' % i for i in range(len(files))))
    out.append('    static const char* const names[] = {%s, nullptr};' % ', '.join('"%s"' % n for n, _, _ in files))
    out.append('    static const uint32_t compressed[] = {%s, 0};' % ', '.join('%du' % c for _, _, c in files))
    out.append('    static const uint32_t uncompressed[] = {%s, 0};' % ', '.join('%du' % u for _, u, _ in files))
    out.append('    static const nubo::jux2::SchemaAssets assets{data, names, compressed, uncompressed};')
    out.append('    return assets;')
    out.append('}')
    out.append('')
    out.append('}  // namespace %s' % args.namespace)
    with open(args.output, 'w', encoding='utf-8') as f:
        f.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    main()
