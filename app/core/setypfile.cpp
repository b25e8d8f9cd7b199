// Reading and writing setyp.ini.
#include "setypfile.h"

#include "platform/convert.h"
#include "platform/textfile.h"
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
    const workspace::Tpolefont shipped[] = {{QStringLiteral("Поля ввода"), QFont(QStringLiteral("Times New Roman"), 10), 0},
                                 {QStringLiteral("Другие поля"), QFont(QStringLiteral("Times New Roman"), 9), 0}};
    for (qsizetype i = fonts.size(); i < 2; ++i)
        fonts.append(shipped[i]);
}

} // namespace

SetypContent readSetyp(const QString &path)
{
    platform::TextReader reader(path);
    SetypContent content;
    const QString book = reader.readLine();
    content.bookName = book == kNoBook ? QString() : book;

    workspace::Settings &s = content.settings;
    const int fontCount = platform::strToInt(reader.readLine());
    for (int i = 0; i < fontCount; ++i) {
        workspace::Tpolefont entry;
        entry.caption = reader.readLine();
        entry.font.setFamily(reader.readLine());
        const int size = platform::strToInt(reader.readLine());
        if (size > 0)
            entry.font.setPointSize(size);
        printform::applyFontStyles(entry.font, printform::StyleFromLetters(reader.readLine()));
        entry.color = platform::strToInt(reader.readLine());
        s.fonts.append(entry);
    }
    fillMissingFonts(s.fonts);
    s.amountFormats.kopeck = platform::strToInt(reader.readLine());
    s.amountFormats.rouble = platform::strToInt(reader.readLine());
    s.amountFormats.power = platform::strToInt(reader.readLine());
    s.digitCount = platform::strToInt(reader.readLine());
    s.lineThickness = platform::strToInt(reader.readLine());
    const QString colour = reader.readLine();
    if (!colour.isEmpty())
        s.editorColour = platform::strToInt(colour);
    s.dateFormat = reader.readLine();
    s.leftMargin = orKept(reader.readLine(), QStringLiteral("0"));
    s.topMargin = orKept(reader.readLine(), QStringLiteral("0"));
    return content;
}

void writeSetyp(const QString &path, const QString &bookName, const workspace::Settings &settings)
{
    platform::TextWriter writer(path);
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
    for (const int value : {f.kopeck, f.rouble, f.power, settings.digitCount, settings.lineThickness, settings.editorColour})
        writer.writeLine(QString::number(value));
    writer.writeLine(settings.dateFormat);
    writer.writeLine(orKept(settings.leftMargin, QStringLiteral("0")));
    writer.writeLine(orKept(settings.topMargin, QStringLiteral("0")));
    writer.commit();
}

} // namespace app
