# SPDX-License-Identifier: GPL-3.0-or-later
"""The print form "Платежка.frd" (payment order 0401060) and its fill template "1.dec".

Geometry is written in millimetres from the top-left corner of the form area, which sits 20 mm
from the left and 10 mm from the top edge of an A4 sheet; the file holds form units (1/3 mm).
Every ruled line belongs to the cells on both of its sides, so whichever cell is drawn later
repaints the line its background covered.
"""

from collections import namedtuple

BEGIN, END = "{B#@2}", "{E#@2}"  # multi-line text markers of the print form and template files
UNITS_PER_MM = 3
ORIGIN_MM = (20, 10)
WHITE, BLACK = 16777215, 0
FACE = "Times New Roman"

LEFT, CENTRE, RIGHT = 0, 1, 2
TOP, MIDDLE, BOTTOM = 0, 1, 2

# One form object: sides is a subset of "TBLR" (ruled top, bottom, left, right).
Cell = namedtuple("Cell", "name kind text x y w h sides posx posy size style alias")

# A block of the form: a cell carrying an alias, with what the register view shows for it.
Block = namedtuple("Block", "cell caption view_width shown")


def caption(name, text, x, y, w, h, sides, posx=LEFT, posy=TOP, size=10, style=""):
    kind = "Tmemo" if "\r\n" in text else "Tlabel"
    return Cell(name, kind, text, x, y, w, h, sides, posx, posy, size, style, "<???>")


def block(name, alias, x, y, w, h, sides, posx, posy, caption_text, view_width=100, shown=False,
          multiline=False, size=10):
    cell = Cell(name, "Tmemo" if multiline else "Tlabel", alias, x, y, w, h, sides, posx, posy, size, "", alias)
    return Block(cell, caption_text, view_width, shown)


# The printed form without data: captions, ruled lines and fixed texts, top to bottom.
FIXED = [
    caption("Received", "", 0, 0, 35, 5, "B", CENTRE, BOTTOM),
    caption("CaptionReceived", "Поступ. в банк плат.", 0, 5, 35, 4, "T", CENTRE, TOP, 8),
    caption("Debited", "", 45, 0, 35, 5, "B", CENTRE, BOTTOM),
    caption("CaptionDebited", "Списано со сч. плат.", 45, 5, 35, 4, "T", CENTRE, TOP, 8),
    caption("OKUD", "0401060", 165, 0, 15, 5, "TBLR", CENTRE, MIDDLE),
    caption("Title", "ПЛАТЕЖНОЕ ПОРУЧЕНИЕ №", 0, 12, 65, 7, "", LEFT, BOTTOM, 12, "B"),
    caption("CaptionDate", "Дата", 90, 19, 35, 4, "T", CENTRE, TOP, 8),
    caption("CaptionPaymentKind", "Вид платежа", 130, 19, 35, 4, "T", CENTRE, TOP, 8),
    caption("CaptionAmountInWords", "Сумма\r\nпрописью", 0, 25, 20, 15, "RB"),
    caption("CaptionPayerINN", "ИНН", 0, 40, 8, 5, "TB", LEFT, MIDDLE),
    caption("CaptionPayerKPP", "КПП", 50, 40, 9, 5, "TBL", LEFT, MIDDLE),
    caption("CaptionAmount", "Сумма", 100, 40, 15, 15, "TBLR"),
    caption("CaptionPayerAccount", "Сч. №", 100, 55, 15, 15, "TBLR"),
    caption("CaptionPayer", "Плательщик", 0, 65, 100, 5, "BR", LEFT, BOTTOM),
    caption("CaptionPayerBankBIK", "БИК", 100, 70, 15, 5, "TBLR", LEFT, MIDDLE),
    caption("CaptionPayerBankAccount", "Сч. №", 100, 75, 15, 10, "TBLR"),
    caption("CaptionPayerBank", "Банк плательщика", 0, 80, 100, 5, "BR", LEFT, BOTTOM),
    caption("CaptionRecipBankBIK", "БИК", 100, 85, 15, 5, "TBLR", LEFT, MIDDLE),
    caption("CaptionRecipBankAccount", "Сч. №", 100, 90, 15, 10, "TBLR"),
    caption("CaptionRecipientBank", "Банк получателя", 0, 95, 100, 5, "BR", LEFT, BOTTOM),
    caption("CaptionRecipientINN", "ИНН", 0, 100, 8, 5, "TB", LEFT, MIDDLE),
    caption("CaptionRecipientKPP", "КПП", 50, 100, 9, 5, "TBL", LEFT, MIDDLE),
    caption("CaptionRecipientAccount", "Сч. №", 100, 100, 15, 15, "TBLR"),
    caption("CaptionOperationKind", "Вид оп.", 100, 115, 15, 5, "TBLR", LEFT, MIDDLE),
    caption("CaptionPurposeCode", "Наз. пл.", 100, 120, 15, 5, "TBLR", LEFT, MIDDLE),
    caption("CaptionCode", "Код", 100, 125, 15, 5, "TBLR", LEFT, MIDDLE),
    caption("CaptionPaymentTerm", "Срок плат.", 135, 115, 20, 5, "TBLR", LEFT, MIDDLE),
    caption("CaptionPriority", "Очер. плат.", 135, 120, 20, 5, "TBLR", LEFT, MIDDLE),
    caption("CaptionReserved", "Рез. поле", 135, 125, 20, 5, "TBLR", LEFT, MIDDLE),
    caption("CaptionRecipient", "Получатель", 0, 125, 100, 5, "BR", LEFT, BOTTOM),
    caption("CaptionPurpose", "Назначение платежа", 0, 160, 180, 5, "B", LEFT, BOTTOM),
    caption("CaptionSignatures", "Подписи", 60, 165, 60, 5, "T", CENTRE, TOP),
    caption("CaptionBankMarks", "Отметки банка", 120, 165, 60, 5, "T", CENTRE, TOP),
    caption("FirstSignature", "", 60, 172, 60, 8, "B", CENTRE, BOTTOM),
    caption("SealPlace", "М.П.", 0, 182, 60, 8, "", CENTRE, MIDDLE),
]

# The blocks in register column order: column 0 is the number and column 11 the date, as the
# register's number and date sorts expect.
BLOCKS = [
    block("Number", "<Nomer>", 65, 12, 25, 7, "", LEFT, BOTTOM, "№", 60, True),
    block("PaymentKind", "<Вид платежа>", 130, 12, 35, 7, "B", CENTRE, BOTTOM, "Вид платежа"),
    block("PayerStatus", "<210>", 173, 12, 7, 7, "TBLR", CENTRE, MIDDLE, "Статус плательщика (101)"),
    block("Payer", "<Плательщик>", 0, 45, 100, 20, "TR", LEFT, TOP, "Плательщик", 250, multiline=True),
    block("PayerINN", "<ИНН1>", 8, 40, 42, 5, "TBR", LEFT, MIDDLE, "ИНН плательщика"),
    block("PayerKPP", "<КПП1>", 59, 40, 41, 5, "TBR", LEFT, MIDDLE, "КПП плательщика"),
    block("PayerAccount", "<Сч.N1>", 115, 55, 65, 15, "TL", LEFT, TOP, "Счет плательщика", 160),
    block("PayerBank", "<Банк плательщика>", 0, 70, 100, 10, "TR", LEFT, TOP, "Банк плательщика", 250,
          multiline=True),
    block("PayerBankBIK", "<БИК1>", 115, 70, 65, 5, "L", LEFT, MIDDLE, "БИК банка плательщика"),
    block("PayerBankAccount", "<СЧ.N2>", 115, 75, 65, 10, "LB", LEFT, TOP, "Корсчет банка плательщика", 160),
    block("AmountInWords", "<Сумма прописью>", 20, 25, 160, 15, "LB", LEFT, TOP, "Сумма прописью", 250,
          multiline=True),
    block("Date", "<Data>", 90, 12, 35, 7, "B", CENTRE, BOTTOM, "Дата", 80, True),
    block("Amount", "<Сумма1>", 115, 40, 65, 15, "TBL", LEFT, TOP, "Сумма", 100, True),
    block("RecipientBank", "<Банк получателя>", 0, 85, 100, 10, "TR", LEFT, TOP, "Банк получателя", 250,
          multiline=True),
    block("RecipientBankBIK", "<БИК2>", 115, 85, 65, 5, "TL", LEFT, MIDDLE, "БИК банка получателя"),
    block("RecipientBankAccount", "<Сч.N4>", 115, 90, 65, 10, "L", LEFT, TOP, "Корсчет банка получателя", 160),
    block("Recipient", "<Получатель>", 0, 105, 100, 20, "TR", LEFT, TOP, "Получатель", 250, True, multiline=True),
    block("RecipientINN", "<ИНН2>", 8, 100, 42, 5, "TBR", LEFT, MIDDLE, "ИНН получателя"),
    block("RecipientKPP", "<КПП2>", 59, 100, 41, 5, "TBR", LEFT, MIDDLE, "КПП получателя"),
    block("RecipientAccount", "<Сч.N5>", 115, 100, 65, 15, "LB", LEFT, TOP, "Счет получателя", 160),
    block("OperationKind", "<Вид оп.>", 115, 115, 20, 5, "TLR", LEFT, MIDDLE, "Вид операции"),
    block("PurposeCode", "<Наз. пл.>", 115, 120, 20, 5, "LR", LEFT, MIDDLE, "Назначение платежа (код)"),
    # A 20-digit payment identifier fits its 20 mm box only in a small size.
    block("Code", "<Код>", 115, 125, 20, 5, "LRB", LEFT, MIDDLE, "Код (УИН)", size=5),
    block("PaymentTerm", "<Срок плат.>", 155, 115, 25, 5, "TL", LEFT, MIDDLE, "Срок платежа"),
    block("Priority", "<Очер.плат.>", 155, 120, 25, 5, "L", LEFT, MIDDLE, "Очередность платежа"),
    block("Reserved", "<Рез.поле>", 155, 125, 25, 5, "LB", LEFT, MIDDLE, "Резервное поле"),
    block("Tax104", "<45>", 0, 130, 45, 5, "TBR", CENTRE, MIDDLE, "КБК (104)", 160),
    block("Tax105", "<30>", 45, 130, 30, 5, "TBLR", CENTRE, MIDDLE, "ОКТМО (105)"),
    block("Tax106", "<10>", 75, 130, 10, 5, "TBLR", CENTRE, MIDDLE, "Основание платежа (106)"),
    block("Tax107", "<25>", 85, 130, 25, 5, "TBLR", CENTRE, MIDDLE, "Налоговый период (107)"),
    block("Tax108", "<35>", 110, 130, 35, 5, "TBLR", CENTRE, MIDDLE, "Номер документа (108)"),
    block("Tax109", "<252>", 145, 130, 25, 5, "TBLR", CENTRE, MIDDLE, "Дата документа (109)"),
    block("Tax110", "<102>", 170, 130, 10, 5, "TBL", CENTRE, MIDDLE, "Тип платежа (110)"),
    block("Purpose", "<Назначение платежа>", 0, 135, 180, 25, "T", LEFT, TOP, "Назначение платежа", 350, True,
          multiline=True),
    block("SecondSignature", "<Вторая подпись>", 60, 187, 60, 8, "B", CENTRE, BOTTOM, "Вторая подпись"),
]

# Texts of the fill template offered to a new book; every other block starts empty.
TEMPLATE_TEXTS = {"<Вид оп.>": "01", "<Очер.плат.>": "5"}


def units(mm, axis):
    return (ORIGIN_MM[axis] + mm) * UNITS_PER_MM


def multiline(text):
    return [BEGIN, *text.split("\r\n"), END]


def prop(name, value, kind="String"):
    return [name, kind, *multiline(str(value))]


def object_entry(c):
    def width(side):
        return "1" if side in c.sides else "0"

    lines = [c.name, c.kind, width("L"), width("T"), width("R"), width("B")]
    lines += ["PsSolid"] * 4
    lines += ["0", str(WHITE)]
    lines += [str(units(c.x, 0)), str(units(c.y, 1)), str(c.w * UNITS_PER_MM), str(c.h * UNITS_PER_MM)]
    props = [
        prop("Psevdonim", c.alias),
        prop("Visible", "Да"),
        prop("Parent", -1, "Integer"),
        prop("ParentX", 0, "Integer"),
        prop("ParentY", 0, "Integer"),
        prop("FontName", FACE),
        prop("FontSize", c.size, "Integer"),
        prop("FontStyle", c.style),
        prop("FontColor", BLACK, "Integer"),
        prop("POSX", c.posx, "Integer"),
        prop("POSY", c.posy, "Integer"),
        # Texts after a ruled line keep 1 mm clear of it.
        prop("OTSTYP", UNITS_PER_MM if "L" in c.sides else 0, "Integer"),
        prop("TGColor", BLACK, "Integer"),
        prop("LGColor", BLACK, "Integer"),
        prop("WGColor", BLACK, "Integer"),
        prop("HGColor", BLACK, "Integer"),
    ]
    lines.append(str(len(props)))
    for p in props:
        lines += p
    lines += ["0", "0"]
    lines += multiline(c.text)
    return lines


def frd_lines():
    objects = FIXED + [b.cell for b in BLOCKS]
    # One header record: the sheet (A4 portrait) and where the form area starts on it.
    lines = [BEGIN, END, "1 header record", "210 sheet width, mm", "297 sheet height, mm",
             "0 orientation: portrait", f"{ORIGIN_MM[0]} form area left, mm", f"{ORIGIN_MM[1]} form area top, mm",
             str(len(objects))]
    for c in objects:
        lines += object_entry(c)
    return lines


def template_lines(texts=None):
    """A fill template: one entry per block, its text from texts (by alias) or the default texts."""
    texts = TEMPLATE_TEXTS if texts is None else texts
    lines = [str(len(BLOCKS)), BEGIN, END]
    for b in BLOCKS:
        lines.append(("Name block =" + b.cell.name)[:37])
        lines += [BEGIN, *texts.get(b.cell.alias, "").split("\r\n"), END]
    return lines
