#!/usr/bin/env python3
"""Checks what the Windows build hands to users, without Windows:

  check_distribution.py FORMAT VERSION setup.exe portable.zip dorvane.exe

The installer must be an NSIS installer of FORMAT (pe32 or pe32+), in the GUI
subsystem, asking to run elevated (it writes Program Files and HKLM), with
version information naming VERSION, importing only Windows' known DLLs
(cmake/known_dlls.txt) and COMCTL32, which its manifest takes from the
system's side-by-side store, never from the installer's folder; its size is
printed. The zip must hold
the program alone, as built. Exits 1 on a fault."""
import os
import struct
import sys
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_program_file import imports, known_dlls, resources  # noqa: E402

COMMON_CONTROLS = b'name="Microsoft.Windows.Common-Controls"'

MACHINES = {"pe32": (0x10B, 0x14C), "pe32+": (0x20B, 0x8664)}


def string_value(block, key):
    """the value of KEY in a version information block: the UTF-16 key, its
    end and padding (zeros up to a 4-byte boundary), then the value"""
    at = block.find((key + "\0").encode("utf-16-le"))
    if at < 0:
        return None
    at += 2 * (len(key) + 1)
    at += -at % 4
    end = at
    while end + 1 < len(block) and block[end:end + 2] != b"\0\0":
        end += 2
    return block[at:end].decode("utf-16-le")


def installer_faults(path, wanted, version):
    pe = open(path, "rb").read()
    header = struct.unpack_from("<I", pe, 0x3C)[0]
    if pe[:2] != b"MZ" or pe[header:header + 4] != b"PE\0\0":
        return ["not a PE image"]
    machine, = struct.unpack_from("<H", pe, header + 4)
    magic, = struct.unpack_from("<H", pe, header + 24)
    faults = []
    if (magic, machine) != MACHINES[wanted]:
        faults.append(f"optional header {magic:#x}, machine {machine:#x}: not {wanted}")
    # the header NSIS puts before the installer's data
    if b"NullsoftInst" not in pe:
        faults.append("no NSIS data")
    tree, subsystem = resources(pe)
    if subsystem != 2:
        faults.append(f"subsystem {subsystem}, not the Windows GUI (2)")
    manifests = list(tree.get(24, {}).values())
    if len(manifests) != 1 or b'level="requireAdministrator"' not in manifests[0]:
        faults.append("no single manifest asking for requireAdministrator")
    known = known_dlls()
    for name in imports(pe):
        base = name.upper().removesuffix(".DLL")
        if base in known:
            continue
        if base == "COMCTL32" and len(manifests) == 1 and COMMON_CONTROLS in manifests[0]:
            continue
        faults.append(f"imports {name}, which is not one of Windows' known DLLs")
    versions = list(tree.get(16, {}).values())
    found = string_value(versions[0], "ProductVersion") if len(versions) == 1 else None
    if found != version:
        faults.append(f"version information's ProductVersion is {found!r}, not {version}")
    return faults


def zip_faults(path, program):
    with zipfile.ZipFile(path) as archive:
        names = archive.namelist()
        if names != ["dorvane.exe"]:
            return [f"holds {names}, not the program alone"]
        if archive.read("dorvane.exe") != open(program, "rb").read():
            return ["its dorvane.exe differs from the built program"]
        return []


def main():
    wanted, version, setup, portable, program = sys.argv[1:6]
    faults = [f"{setup}: {f}" for f in installer_faults(setup, wanted, version)]
    faults += [f"{portable}: {f}" for f in zip_faults(portable, program)]
    for fault in faults:
        print(fault)
    if not faults:
        print(f"{os.path.basename(setup)}: {wanted} NSIS installer, {os.path.getsize(setup)} bytes")
        print(f"{os.path.basename(portable)}: dorvane.exe alone, {os.path.getsize(portable)} bytes")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
