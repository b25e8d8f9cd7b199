// SPDX-License-Identifier: GPL-3.0-or-later
// Filling a register with generated payment orders, and a program folder with two such books.
#include "generatedregister.h"

#include "gridtable/gridtablefile.h"
#include "platform/cp1251.h"
#include "platform/programdir.h"
#include "platform/textfile.h"
#include "preparer/preparefolder.h"

#include <QDir>
#include <QFile>

#include <random>

namespace benchdata {
namespace {

using namespace Qt::StringLiterals;

// The texts of one payment order, column by column; one document in five pays a tax.
class DocumentTexts {
public:
    explicit DocumentTexts(unsigned seed) : m_random(seed) { }

    // Headings must match to the letter, the trailing space in "Дата " included; an unknown one
    // gives an empty text. Many branches draw from m_random, so a text depends on the calls made
    // before it as well as on its arguments.
    QString cell(const QString &column, int document)
    {
        const bool tax = document % 5 == 0;
        // The number is drawn, not taken from document, so it can repeat; 42 becomes "000042".
        if (column == u"№")
            return QString::number(1 + m_random() % 99999).rightJustified(6, u'0');
        // In an ordinary payment "252" falls through to the !tax check below and stays empty.
        if (column == u"Дата " || (column == u"252" && tax))
            return date();
        // Roubles and two-digit kopecks are joined by a hyphen: 1500 and 7 give "1500-07".
        if (column == u"Сумма")
            return QStringLiteral("%1-%2")
                .arg(1 + m_random() % 500000)
                .arg(m_random() % 100, 2, 10, QLatin1Char('0'));
        if (column == u"Сумма прописью")
            return u"Сто двадцать три тысячи четыреста пятьдесят шесть рублей 78 копеек"_s;
        if (column == u"Вид платежа")
            return document % 3 ? u"электронно"_s : QString();
        if (column == u"Плательщик")
            return u"ООО \"Ромашка\""_s;
        if (column == u"ИНН1" || column == u"ИНН2")
            return digits(10);
        if (column == u"КПП1" || column == u"КПП2")
            return digits(9);
        if (column == u"Сч.N1" || column == u"СЧ.N2" || column == u"Сч.N4" || column == u"Сч.N5")
            return digits(20);
        if (column == u"БИК1" || column == u"БИК2")
            return u"04"_s + digits(7);
        if (column == u"Банк плательщика")
            return u"ПАО СБЕРБАНК г. МОСКВА"_s;
        if (column == u"Банк получателя")
            return u"АО \"АЛЬФА-БАНК\" г. МОСКВА"_s;
        if (column == u"Получатель")
            return tax ? u"УФК по г. Москве\r\n(ИФНС России № %1 по г. Москве)"_s.arg(1 + m_random() % 50)
                       : u"%1 \"%2-%3\""_s.arg(m_random() % 2 ? u"ООО"_s : u"ИП"_s, recipientName())
                             .arg(m_random() % 400);
        if (column == u"Вид оп.")
            return u"01"_s;
        if (column == u"Очер.плат.")
            return u"5"_s;
        // The first arg fills %1 alone; the second fills %2 to %4 in one pass, so the texts put in
        // are not searched for markers again.
        if (column == u"Назначение платежа")
            return u"Оплата по счёту № %1 от %2 за товары\r\nСумма %3\r\nВ том числе НДС 20%% - %4"_s
                .arg(document)
                .arg(date(), digits(5), digits(4));
        // The columns below are filled for tax payments only, so those that both kinds share must
        // be handled above this check.
        if (!tax)
            return QString();
        if (column == u"210")
            return u"01"_s;
        if (column == u"45")
            return u"182"_s + digits(17);
        if (column == u"30")
            return digits(8);
        if (column == u"10")
            return u"ТП"_s;
        if (column == u"25")
            return u"МС.03.2024"_s;
        if (column == u"35" || column == u"102")
            return u"0"_s;
        return QString();
    }

private:
    QString digits(int count)
    {
        // The characters start out undefined and the loop sets each one, at one draw per digit;
        // the first may be 0.
        QString text(count, Qt::Uninitialized);
        for (QChar &c : text)
            c = QChar(char16_t(u'0' + m_random() % 10));
        return text;
    }
    QString date()
    {
        // Days stop at 28, so the date exists in every month; years run from 2015 to 2024.
        return QStringLiteral("%1.%2.%3")
            .arg(1 + m_random() % 28, 2, 10, QLatin1Char('0'))
            .arg(1 + m_random() % 12, 2, 10, QLatin1Char('0'))
            .arg(2015 + m_random() % 10);
    }
    QString recipientName()
    {
        static const QStringList names = { u"Ромашка"_s, u"Яхонт"_s, u"Альфа"_s, u"альфа"_s, u"Ёлка"_s,
            u"Вектор"_s, u"Zeta"_s, u"Берёза"_s, u"Тайга"_s, u"Мир"_s };
        return names.at(int(m_random() % names.size()));
    }

    std::mt19937 m_random;
};

// The order matters: the first book becomes the current one, and a book's place is added to its
// seed.
const QStringList kBooks = { u"Касса"_s, u"Склад"_s };

} // namespace

gridtable::GridTable generatedRegister(
    const gridtable::GridTable &emptyRegister, int documents, unsigned seed)
{
    gridtable::GridTable reg = emptyRegister;
    // One row more than the documents, as row 0 keeps the headings that cell() is asked by.
    reg.setRowCount(documents + 1);
    DocumentTexts texts(seed);
    for (int r = 1; r <= documents; ++r) {
        // Cells are drawn row by row from one generator, so swapping the loops or adding a column
        // that draws changes the texts that follow.
        for (int c = 0; c < reg.columnCount(); ++c)
            reg.setCell(c, r, texts.cell(reg.cell(c, 0).toString(), r));
    }
    return reg;
}

ProgramFolder::ProgramFolder(const QString &path, int documents) : m_path(path)
{
    // The folder has to be prepared first: the empty register is read from it next, and both books
    // are built on that register.
    preparer::prepareProgramFolder(path);
    const platform::ProgramDir dir(path);
    gridtable::readGridTable(m_empty, dir.file(u"DIF.ptd"_s), dir);
    QDir(path).mkpath(u"Document"_s);
    for (qsizetype i = 0; i < kBooks.size(); ++i) {
        const QString &book = kBooks.at(i);
        // The seeds are 20240601 and 20240602, so the two books differ but come out alike on each
        // run.
        gridtable::writeGridTable(
            generatedRegister(m_empty, documents, 20240601u + unsigned(i)), registerPath(book));
        platform::TextWriter record(dir.file(u"Document\\"_s + book + u".bok"_s));
        record.writeLine(dir.file(u"\\Chablons\\1.dec"_s));
        record.commit();
    }
    // The first book is the current one: setyp.ini's first line names it.
    QFile setyp(dir.file(u"setyp.ini"_s));
    if (!setyp.open(QIODevice::ReadOnly))
        return;
    // The settings are read whole before the file is reopened, because Truncate empties it.
    const QByteArray settings = setyp.readAll();
    setyp.close();
    // Only the text before the first CR LF is replaced; the line end and the bytes after it are
    // written back unchanged.
    if (setyp.open(QIODevice::WriteOnly | QIODevice::Truncate))
        setyp.write(platform::cp1251::encode(kBooks.first()) + settings.mid(settings.indexOf("\r\n")));
}

QString ProgramFolder::registerPath(const QString &book) const
{
    return platform::ProgramDir(m_path).file(u"Document\\"_s + book + u".ptd"_s);
}

} // namespace benchdata
