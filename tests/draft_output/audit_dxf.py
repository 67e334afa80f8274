#!/usr/bin/python3
"""Independent audit of the 2D files: ezdxf opens every DXF the sample program writes, audits it
and compares its content with what the program says it wrote: release 2000, the counts of LINE,
TEXT and HATCH entities, the units, the layer table with the weight and line type of each role,
closed solid hatch boundaries. Every SVG must be well-formed XML with one titled group per DXF
layer. Any audit error or fix, any difference, any failure to open fails the test."""

import pathlib
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

import ezdxf


# Line weight (hundredths of a millimetre) and line type of each layer role, by name suffix.
ROLES = {"-CUT": (50, "Continuous"), "-HIDDEN": (18, "HIDDEN"), "": (25, "Continuous")}


def role_of(name):
    return next(suffix for suffix in ROLES if name.upper().endswith(suffix))


def audit_hatch(hatch):
    problems = []
    if not hatch.dxf.solid_fill or hatch.dxf.pattern_name != "SOLID":
        problems.append(f"hatch {hatch.dxf.handle} is not solid")
    if len(hatch.paths) == 0:
        problems.append(f"hatch {hatch.dxf.handle} has no boundary")
    for path in hatch.paths:
        vertices = getattr(path, "vertices", [])
        if not getattr(path, "is_closed", False) or len(vertices) < 3:
            problems.append(f"hatch {hatch.dxf.handle} has a boundary that is not a closed polygon")
    return problems


def audit_dxf(path, expected):
    problems = []
    doc = ezdxf.readfile(str(path))
    auditor = doc.audit()
    problems += [f"audit error: {entry.message}" for entry in auditor.errors]
    problems += [f"audit fix: {entry.message}" for entry in auditor.fixes]
    if doc.dxfversion != "AC1015":
        problems.append(f"version {doc.dxfversion}")
    counts, units, layers = expected
    modelspace = doc.modelspace()
    found = tuple(len(modelspace.query(kind)) for kind in ("LINE", "TEXT", "HATCH"))
    if found != counts:
        problems.append(f"{found} lines, texts and hatches, expected {counts}")
    if doc.header.get("$INSUNITS", 0) != units:
        problems.append(f"units {doc.header.get('$INSUNITS', 0)}, expected {units}")
    table = {layer.dxf.name: layer for layer in doc.layers}
    missing = [name for name in layers if name not in table]
    if missing:
        problems.append(f"layers missing from the table: {missing[:5]}")
    for name in layers:
        if name in table:
            weight, linetype = ROLES[role_of(name)]
            layer = table[name]
            if (layer.dxf.lineweight, layer.dxf.linetype) != (weight, linetype):
                problems.append(f"layer {name}: weight {layer.dxf.lineweight}, {layer.dxf.linetype}")
    used = {entity.dxf.layer for entity in modelspace}
    if not used <= set(table):
        problems.append(f"entities on layers outside the table: {sorted(used - set(table))[:5]}")
    for hatch in modelspace.query("HATCH"):
        problems += audit_hatch(hatch)
    return problems


def audit_svg(path, layers):
    root = ElementTree.parse(path).getroot()
    if root.tag != "{http://www.w3.org/2000/svg}svg":
        raise ValueError(f"root element {root.tag}")
    titles = [element.text for element in root.iter("{http://www.w3.org/2000/svg}title")]
    if titles != layers:
        raise ValueError(f"groups {titles[:5]}, expected the DXF layers {layers[:5]}")


def main():
    if len(sys.argv) != 2:
        print("usage: audit_dxf.py SAMPLE_PROGRAM", file=sys.stderr)
        return 2
    failures = 0
    with tempfile.TemporaryDirectory(prefix="pandex-dxf-audit-") as folder:
        subprocess.run([sys.argv[1], folder], check=True)
        expected = {}
        for row in pathlib.Path(folder, "expected.txt").read_text(encoding="utf-8").splitlines():
            name, lines, texts, hatches, units, *layers = row.split("\t")
            expected[name] = ((int(lines), int(texts), int(hatches)), int(units), layers)
        dxf_files = sorted(pathlib.Path(folder).glob("*.dxf"))
        if sorted(path.name for path in dxf_files) != sorted(expected):
            print(f"files {[path.name for path in dxf_files]} but expected {sorted(expected)}")
            failures += 1
        for path in dxf_files:
            try:
                problems = audit_dxf(path, expected.get(path.name, ((0, 0, 0), 0, [])))
            except Exception as error:  # any refusal by the reader is a finding
                problems = [f"cannot be read: {error}"]
            print(f"{path.name}: {len(problems)} errors")
            for problem in problems:
                print(f"  {problem}")
            failures += len(problems)
        svg_files = sorted(pathlib.Path(folder).glob("*.svg"))
        for path in svg_files:
            try:
                audit_svg(path, expected.get(path.with_suffix(".dxf").name, ((0, 0, 0), 0, []))[2])
            except Exception as error:
                print(f"{path.name}: not a well-formed SVG: {error}")
                failures += 1
        print(f"{len(dxf_files)} files, {failures} errors ({len(svg_files)} SVG previews checked)")
    return 0 if failures == 0 and dxf_files else 1


if __name__ == "__main__":
    sys.exit(main())
