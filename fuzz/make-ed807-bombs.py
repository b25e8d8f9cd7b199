#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the zip bombs of the bank directory update into fuzz/corpus/ed807/: a member of 1,000 MB,
# a member that declares 4 KB and holds 600 MB, and 1 GB of blanks inside the XML.
import struct
import zipfile
from pathlib import Path

HEAD = (b'<?xml version="1.0" encoding="windows-1251"?>\n'
        b'<ED807 xmlns="urn:cbr-ru:ed:v2.0" InfoTypeCode="FIRR">')
MB = 1 << 20
CORPUS = Path(__file__).resolve().parent / "corpus" / "ed807"


def bomb(name, size, fill, declared=None):
    path = CORPUS / name
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        with archive.open("bic_ED807_full.xml", "w", force_zip64=False) as member:
            member.write(HEAD)
            chunk = fill * (MB // len(fill))
            written = len(HEAD)
            while written < size:
                member.write(chunk)
                written += len(chunk)
    if declared is not None:
        data = bytearray(path.read_bytes())
        struct.pack_into("<I", data, 22, declared)
        struct.pack_into("<I", data, data.index(b"PK\x01\x02") + 24, declared)
        path.write_bytes(bytes(data))


CORPUS.mkdir(parents=True, exist_ok=True)
bomb("member-of-1000-mb.zip", 1000 * MB, b"<a/>")
bomb("member-lying-about-its-size.zip", 600 * MB, b"<a/>", declared=4096)
bomb("1-gb-of-blanks-in-the-xml.zip", 1000 * MB, b" ")
