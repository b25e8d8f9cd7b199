#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the default data files of a new program folder (Windows-1251, CR LF) into this folder.

Run it from anywhere: python3 data/generate.py. The files it writes are committed beside it and
compiled into NEW.EXE; edit the tables (forms.py, references.py, helptopics.py) and run it again
rather than editing the output.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep data/ free of caches: it is compiled in as it stands

from forms import frd_lines, template_lines, BLOCKS
from helptopics import HELP_TOPICS
from references import TAXES, BANKS, SINGLE_TAX_BANK, SINGLE_TAX_RECIPIENT, SINGLE_TAX_TEMPLATE

HERE = os.path.dirname(os.path.abspath(__file__))

ROW_HEIGHT = 24  # a new grid row
DEFAULT_WIDTH = 64  # a grid column without a width of its own


def write(name, lines):
    """One file: every line ended by CR LF, text in Windows-1251."""
    path = os.path.join(HERE, *name.split("/"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = "".join(line + "\r\n" for line in lines).encode("cp1251")
    with open(path, "wb") as f:
        f.write(data)


def grid_table(columns, widths, heights=None):
    """A grid table file, version Ver2.1; columns is a list of columns, each a list of cells, row 0 first."""
    rows = len(columns[0])
    heights = heights or [ROW_HEIGHT] * rows
    lines = ["Ver2.1", str(rows), str(len(columns))]
    lines += [str(h) for h in heights]
    lines += [str(w) for w in widths]
    for column in columns:
        for cell in column:
            lines += ["{@#!}", *cell.split("\r\n"), "{@#$}"]
    return lines


def reference_db(captions, widths, records=()):
    """A reference database: its captions, its records (one tuple a row) and one free row."""
    return grid_table([[caption, *(r[i] for r in records), ""] for i, caption in enumerate(captions)], widths)


def register_column_name(alias):
    """The name the register gives the column of a block with this alias."""
    name = alias[1:]
    name = name[: name.find(">")] if ">" in name else ""
    return {"Nomer": "№", "Data": "Дата ", "Сумма1": "Сумма"}.get(name, name)


HIDDEN_COLUMNS = {"210", "252", "102", "35"}  # the register keeps them at width 0


def empty_register():
    names = [register_column_name(b.cell.alias) for b in BLOCKS]
    widths = [0 if n in HIDDEN_COLUMNS else DEFAULT_WIDTH for n in names]
    return grid_table([[n, ""] for n in names], widths)


def view_fields():
    """settebl.ini: one view field per register column, in column order."""
    lines = [str(len(BLOCKS))]
    for b in BLOCKS:
        lines += [register_column_name(b.cell.alias), b.caption, str(b.view_width), "TRUE" if b.shown else "FALSE"]
    return lines


def settings():
    """setyp.ini of a new folder: no current book and the shipped settings."""
    fonts = [("Поля ввода", "Times New Roman", 10), ("Другие поля", "Times New Roman", 9)]
    lines = ["Basenotfount", str(len(fonts))]
    for caption, face, size in fonts:
        lines += [caption, face, str(size), "", "0"]  # plain style, black
    lines += ["4", "2", "2"]  # kopeck, rouble and power formats of the amount in words
    lines += ["6", "1", "16776960", "dd.mm.yyyy", "0", "0"]
    return lines


def bank_directory():
    """BANC3.BAS: four lines a bank (name, BIK, correspondent account, place)."""
    lines = []
    for name, bik, account, place in BANKS:
        lines += [name, bik, account, place]
    return lines


def main():
    write("Платежка.frd", frd_lines())
    write("Chablons/1.dec", template_lines())
    write("Chablons/ЕНП.DEC", template_lines(SINGLE_TAX_TEMPLATE))
    write("DIF.ptd", empty_register())
    write("settebl.ini", view_fields())
    write("settebl2.ini", view_fields())
    write("setyp.ini", settings())
    write("postavchik.bds", reference_db(["Плательщик", "ИНН", "КПП", "Сч. N"], [293, 229, 154, 135]))
    write("BaseLUSCH.bds", reference_db(["Получатель", "ИНН получателя", "КПП", "Сч N."], [293, 229, 154, 64],
                                         [SINGLE_TAX_RECIPIENT]))
    write("Bankplat.bds", reference_db(["Банк плательщика", "БИК", "Сч.N"], [401, 111, 184]))
    write("Bankpolush.bds", reference_db(["Банк получателя", "БИК", "Сч.N"], [250, 151, 208], [SINGLE_TAX_BANK]))
    write("Naznach.bds", reference_db(["Назначение платежа"], [716]))
    taxes = [["Код налога"] + [code for code, _ in TAXES], ["Налог"] + [name for _, name in TAXES]]
    write("Nalog.bds", grid_table(taxes, [293, 370]))
    write("BANC3.BAS", bank_directory())
    for topic, rtf in HELP_TOPICS.items():
        write("help/" + topic + ".DCL", rtf.split("\n"))


if __name__ == "__main__":
    main()
