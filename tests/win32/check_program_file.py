#!/usr/bin/env python3
"""Checks the program file's header and resources without Windows:

  check_program_file.py dorvane.exe assets/dorvane.ico

It must run in the GUI subsystem (no console beside it); its icons must be
the icon file's images byte for byte, in the file's order, under one icon
group that names them with the file's sizes; it must carry version
information and a manifest that asks for no elevation and declares the
program aware of each monitor's dpi (per-monitor v2, falling back to the
first per-monitor version, and to the system's dpi before Windows 10).
Exits 1 on a fault."""
import os
import struct
import sys

KNOWN_DLLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cmake", "known_dlls.txt")


def known_dlls():
    """the names of cmake/known_dlls.txt, upper case"""
    with open(KNOWN_DLLS) as table:
        return {line.strip().upper() for line in table if line.strip() and not line.startswith("#")}


def sections_of(pe):
    """the optional header's offset, its size, and RVA -> file offset"""
    header = struct.unpack_from("<I", pe, 0x3C)[0]
    if pe[header:header + 4] != b"PE\0\0":
        raise SystemExit("not a PE image")
    sections, optional_size = struct.unpack_from("<H12xH", pe, header + 6)
    optional = header + 24
    table = optional + optional_size
    spans = []
    for i in range(sections):
        size, rva, raw_size, raw = struct.unpack_from("<IIII", pe, table + 40 * i + 8)
        spans.append((rva, max(size, raw_size), raw))

    def offset(rva):
        for start, size, raw in spans:
            if start <= rva < start + size:
                return raw + rva - start
        raise SystemExit(f"RVA {rva:#x} outside the sections")

    return optional, offset


def directory_entry(pe, optional, index):
    """(RVA, size) of data directory INDEX"""
    magic, = struct.unpack_from("<H", pe, optional)
    directories = optional + (96 if magic == 0x10B else 112)
    return struct.unpack_from("<II", pe, directories + index * 8)


def imports(pe):
    """the names of the DLLs the PE image imports, as it spells them"""
    optional, offset = sections_of(pe)
    rva, _ = directory_entry(pe, optional, 1)
    names = []
    at = offset(rva)
    while True:
        name_rva = struct.unpack_from("<I", pe, at + 12)[0]
        if name_rva == 0:
            return names
        start = offset(name_rva)
        names.append(pe[start:pe.index(b"\0", start)].decode("ascii"))
        at += 20


def resources(pe):
    """{type id: {name id: bytes}} of the PE image's resource tree, and its subsystem"""
    optional, offset = sections_of(pe)
    subsystem, = struct.unpack_from("<H", pe, optional + 68)
    resource_rva, _ = directory_entry(pe, optional, 2)

    base = offset(resource_rva)

    def directory(at):
        named, ids = struct.unpack_from("<HH", pe, base + at + 12)
        for i in range(named + ids):
            name, target = struct.unpack_from("<II", pe, base + at + 16 + 8 * i)
            yield name, target

    tree = {}
    for kind, types in directory(0):
        for name, names in directory(types & 0x7FFFFFFF):
            for _, language in directory(names & 0x7FFFFFFF):
                rva, size = struct.unpack_from("<II", pe, base + (language & 0x7FFFFFFF))
                tree.setdefault(kind, {})[name] = pe[offset(rva):offset(rva) + size]
    return tree, subsystem


def main():
    pe = open(sys.argv[1], "rb").read()
    ico = open(sys.argv[2], "rb").read()
    tree, subsystem = resources(pe)
    faults = []
    if subsystem != 2:
        faults.append(f"subsystem {subsystem}, not the Windows GUI (2)")
    count, = struct.unpack_from("<H", ico, 4)
    images = []
    for i in range(count):
        width, height, _, _, _, bits, size, at = struct.unpack_from("<BBBBHHII", ico, 6 + 16 * i)
        images.append(((width, height, bits), ico[at:at + size]))
    icons = [tree.get(3, {})[key] for key in sorted(tree.get(3, {}))]
    if icons != [image for _, image in images]:
        faults.append(f"{len(icons)} icon images, not the icon file's {count} byte for byte")
    groups = list(tree.get(14, {}).values())
    if len(groups) != 1:
        faults.append(f"{len(groups)} icon groups, not one")
    else:
        group = groups[0]
        listed = [struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
                  for i in range(struct.unpack_from("<H", group, 4)[0])]
        if [(w, h, bits) for w, h, _, _, _, bits, _, _ in listed] != [facts for facts, _ in images]:
            faults.append("the icon group does not list the icon file's images")
    if 16 not in tree:
        faults.append("no version information")
    manifests = list(tree.get(24, {}).values())
    if len(manifests) != 1 or b'requestedExecutionLevel level="asInvoker"' not in manifests[0]:
        faults.append("no single manifest asking for asInvoker")
    # without these the system draws the window at 96 dpi and stretches it
    awareness = [b'<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">'
                 b'PerMonitorV2, PerMonitor</dpiAwareness>',
                 b'<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">'
                 b'true/pm</dpiAware>']
    if manifests and not all(line in manifests[0] for line in awareness):
        faults.append("the manifest does not declare per-monitor dpi awareness with its fall-backs")
    for fault in faults:
        print(f"{sys.argv[1]}: {fault}")
    if not faults:
        print(f"{sys.argv[1]}: GUI subsystem, {count} icon images as the icon file's, "
              "version information, manifest (asInvoker, per-monitor dpi aware)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
