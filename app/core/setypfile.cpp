// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing setyp.ini.
#include "setypfile.h"

#include "platform/convert.h"
#include "printform/styles.h"

namespace app {
namespace {

// An empty line keeps the value the setting already has.
QString orKept(const QString &line, const QString &kept)
{
    return line.isEmpty() ? kept : line;
}

// The program uses font settings 0 and 1 throughout; a file with fewer gets the shipped ones.
void fillMissingFonts(QList<workspace::Tpolefont> &fonts)
{
    const workspace::Tpolefont shipped[]
        = { { QStringLiteral("Поля ввода"), QFont(QStringLiteral("Times New Roman"), 10), 0 },
              { QStringLiteral("Другие поля"), QFont(QStringLiteral("Times New Roman"), 9), 0 } };
    // Starts at the number of fonts read, so each missing one is filled by its own position: a
    // file with one font keeps it and gains only the second shipped entry, and a file with two or
    // more gains none.
    for (qsizetype i = fonts.size(); i < 2; ++i)
        fonts.append(shipped[i]);
}

} // namespace

QString SetypReader::readBookName()
{
    const QString book = m_reader.readLine();
    // The marker line stands for no book and becomes an empty name; writeSetyp turns an empty name
    // back into the marker.
    return book == kNoBook ? QString() : book;
}

// Continues at the reader's current line, so readBookName has to be called first. The lines carry
// no names: their order here must match writeSetyp exactly, and a line added to one needs its twin
// in the other.
workspace::Settings SetypReader::readSettings()
{
    workspace::Settings s;
    const int fontCount = platform::strToInt(m_reader.readLine());
    // Five lines per font, so a count of 2 takes ten lines before the amount formats. A count of
    // zero or less takes none and leaves both fonts to fillMissingFonts.
    for (int i = 0; i < fontCount; ++i) {
        workspace::Tpolefont entry;
        entry.caption = m_reader.readLine();
        entry.font.setFamily(m_reader.readLine());
        const int size = platform::strToInt(m_reader.readLine());
        // Qt gives a point size of -1 for a font set in pixels, and writeSetyp stores that number
        // as it is; such a font keeps the default size.
        if (size > 0)
            entry.font.setPointSize(size);
        printform::applyFontStyles(entry.font, printform::StyleFromLetters(m_reader.readLine()));
        entry.color = platform::strToInt(m_reader.readLine());
        s.fonts.append(entry);
    }
    fillMissingFonts(s.fonts);
    s.amountFormats.kopeck = platform::strToInt(m_reader.readLine());
    s.amountFormats.rouble = platform::strToInt(m_reader.readLine());
    s.amountFormats.power = platform::strToInt(m_reader.readLine());
    s.digitCount = platform::strToInt(m_reader.readLine());
    s.lineThickness = platform::strToInt(m_reader.readLine());
    const QString colour = m_reader.readLine();
    // An empty line keeps the default colour, but it has still been consumed, so the date format
    // is read from the right line.
    if (!colour.isEmpty())
        s.editorColour = platform::strToInt(colour);
    s.dateFormat = m_reader.readLine();
    s.leftMargin = orKept(m_reader.readLine(), QStringLiteral("0"));
    s.topMargin = orKept(m_reader.readLine(), QStringLiteral("0"));
    return s;
}

SetypContent readSetyp(const QString &path)
{
    // One reader serves both calls, since it holds the position in the file.
    SetypReader reader(path);
    SetypContent content;
    content.bookName = reader.readBookName();
    content.settings = reader.readSettings();
    return content;
}

void writeSetyp(const QString &path, const QString &bookName, const workspace::Settings &settings)
{
    platform::TextWriter writer(path);
    writeSetyp(writer, bookName, settings);
    // Reached only when every line was written; an exception above leaves without the commit.
    writer.commit();
}

// Leaves the commit to the caller, which owns the writer.
void writeSetyp(platform::TextWriter &writer, const QString &bookName, const workspace::Settings &settings)
{
    writer.writeLine(bookName.isEmpty() ? kNoBook : bookName);
    writer.writeLine(QString::number(settings.fonts.size()));
    for (const workspace::Tpolefont &entry : settings.fonts) {
        writer.writeLine(entry.caption);
        writer.writeLine(entry.font.family());
        writer.writeLine(QString::number(entry.font.pointSize()));
        writer.writeLine(printform::StyleToLetters(printform::fontStyles(entry.font)));
        writer.writeLine(QString::number(entry.color));
    }
    const workspace::AmountFormats &f = settings.amountFormats;
    // The order of this list is the file's order and has to stay that of the reads in
    // readSettings.
    for (const int value :
        { f.kopeck, f.rouble, f.power, settings.digitCount, settings.lineThickness, settings.editorColour })
        writer.writeLine(QString::number(value));
    writer.writeLine(settings.dateFormat);
    // An empty margin is stored as 0, the same value the reader gives for an empty line.
    writer.writeLine(orKept(settings.leftMargin, QStringLiteral("0")));
    writer.writeLine(orKept(settings.topMargin, QStringLiteral("0")));
}

} // namespace app
