// The shipped print form, empty register, view field lists and fill template agree with each other.
#include "platform/convert.h"
#include "platform/textfile.h"

#include <QSet>
#include <QTest>

#include <stdexcept>

namespace {

const QString dataDir = QStringLiteral(DATA_SOURCE_DIR);

// The editor's placeholders, in the order of its field map.
const QStringList placeholders = {
    u"<Nomer>"_qs, u"<Data>"_qs, u"<Вид платежа>"_qs, u"<Сумма прописью>"_qs, u"<ИНН1>"_qs, u"<КПП1>"_qs,
    u"<Сумма1>"_qs, u"<Сч.N1>"_qs, u"<Плательщик>"_qs, u"<Банк плательщика>"_qs, u"<БИК1>"_qs, u"<СЧ.N2>"_qs,
    u"<БИК2>"_qs, u"<Сч.N4>"_qs, u"<Сч.N5>"_qs, u"<Банк получателя>"_qs, u"<Получатель>"_qs, u"<ИНН2>"_qs,
    u"<КПП2>"_qs, u"<Вид оп.>"_qs, u"<Наз. пл.>"_qs, u"<Код>"_qs, u"<Срок плат.>"_qs, u"<Очер.плат.>"_qs,
    u"<Рез.поле>"_qs, u"<Назначение платежа>"_qs, u"<45>"_qs, u"<30>"_qs, u"<10>"_qs, u"<25>"_qs, u"<35>"_qs,
    u"<252>"_qs, u"<102>"_qs, u"<210>"_qs, u"<Вторая подпись>"_qs};

struct FormObject
{
    QString name;
    QString kind;
    int lines[4] = {};
    int x = 0, y = 0, width = 0, height = 0;
    QHash<QString, QString> props;
    QString text;
};

// A plain reading of the print form file, independent of the program's loader.
class FormFileReader
{
public:
    explicit FormFileReader(const QString &path) : m_in(path)
    {
        m_begin = m_in.readLine();
        m_end = m_in.readLine();
        const int headers = platform::readIntPrefix(m_in.readLine());
        for (int i = 0; i < 5 * headers; ++i)
            platform::readIntPrefix(m_in.readLine());
        const int count = number();
        for (int i = 0; i < count; ++i)
            objects.append(object());
        atEnd = m_in.atEnd();
    }

    QList<FormObject> objects;
    bool atEnd = false;

private:
    int number() { return platform::strToInt(m_in.readLine()); }

    QString multiline()
    {
        if (m_in.readLine() != m_begin)
            return QString();
        QStringList lines;
        for (QString line = m_in.readLine(); line != m_end; line = m_in.readLine()) {
            if (m_in.atEnd() && line.isEmpty())
                throw std::runtime_error("text without end marker");
            if (!lines.isEmpty() || !line.isEmpty())
                lines.append(line);
        }
        return lines.join(QLatin1String("\r\n"));
    }

    FormObject object()
    {
        FormObject o;
        o.name = m_in.readLine();
        o.kind = m_in.readLine();
        for (int &line : o.lines)
            line = number();
        for (int i = 0; i < 4; ++i)
            m_in.readLine(); // pen style names
        number();
        number();
        o.x = number();
        o.y = number();
        o.width = number();
        o.height = number();
        const int props = number();
        for (int i = 0; i < props; ++i) {
            const QString name = m_in.readLine();
            m_in.readLine();
            o.props.insert(name, multiline());
        }
        m_in.readLine();
        m_in.readLine();
        o.text = multiline();
        return o;
    }

    platform::TextReader m_in;
    QString m_begin, m_end;
};

QList<FormObject> blocksOf(const QList<FormObject> &objects)
{
    QList<FormObject> blocks;
    for (const FormObject &o : objects) {
        if (o.props.value(QStringLiteral("Psevdonim"), QStringLiteral("-1")) != QLatin1String("<\?\?\?>"))
            blocks.append(o);
    }
    return blocks;
}

QString columnName(const QString &alias)
{
    QString name = alias.mid(1);
    const qsizetype close = name.indexOf(QLatin1Char('>'));
    name = close < 0 ? QString() : name.left(close);
    if (name == QLatin1String("Nomer"))
        return QStringLiteral("№");
    if (name == QLatin1String("Data"))
        return QStringLiteral("Дата ");
    if (name == u"Сумма1")
        return QStringLiteral("Сумма");
    return name;
}

QStringList expectedColumnNames()
{
    QStringList names;
    for (const FormObject &b : blocksOf(FormFileReader(dataDir + u"/Платежка.frd").objects))
        names.append(columnName(b.props.value(QStringLiteral("Psevdonim"))));
    return names;
}

struct Grid
{
    int rows = 0, columns = 0;
    QList<int> widths;
    QList<QStringList> cells; // column first
};

Grid readGrid(const QString &path)
{
    platform::TextReader in(path);
    Grid g;
    if (in.readLine() != QLatin1String("Ver2.1"))
        throw std::runtime_error("not Ver2.1");
    g.rows = platform::strToInt(in.readLine());
    g.columns = platform::strToInt(in.readLine());
    for (int r = 0; r < g.rows; ++r)
        platform::strToInt(in.readLine());
    for (int c = 0; c < g.columns; ++c)
        g.widths.append(platform::strToInt(in.readLine()));
    for (int c = 0; c < g.columns; ++c) {
        QStringList column;
        for (int r = 0; r < g.rows; ++r) {
            if (in.readLine() != QLatin1String("{@#!}"))
                throw std::runtime_error("cell marker missing");
            QStringList lines;
            for (QString line = in.readLine(); line != QLatin1String("{@#$}"); line = in.readLine()) {
                if (in.atEnd() && line.isEmpty())
                    throw std::runtime_error("cell end marker missing");
                if (!line.isEmpty())
                    lines.append(line);
            }
            column.append(lines.join(QLatin1String("\r\n")));
        }
        g.cells.append(column);
    }
    if (!in.atEnd())
        throw std::runtime_error("lines after the last cell");
    return g;
}

} // namespace

class TestDefaultData : public QObject
{
    Q_OBJECT

private slots:
    void printFormHasOneBlockPerPlaceholder()
    {
        const FormFileReader form(dataDir + u"/Платежка.frd");
        QVERIFY(form.atEnd);
        const QList<FormObject> blocks = blocksOf(form.objects);
        QStringList aliases;
        for (const FormObject &b : blocks) {
            aliases.append(b.props.value(QStringLiteral("Psevdonim")));
            // A block shows its placeholder until a document fills it.
            QCOMPARE(b.text, aliases.last());
        }
        QCOMPARE(aliases.size(), 35);
        QCOMPARE(QSet<QString>(aliases.cbegin(), aliases.cend()),
                 QSet<QString>(placeholders.cbegin(), placeholders.cend()));
        // The register reads the number from column 0 and the date from column 11.
        QCOMPARE(aliases.at(0), QStringLiteral("<Nomer>"));
        QCOMPARE(aliases.at(11), QStringLiteral("<Data>"));
    }

    void everyObjectIsDrawnInsideTheSheet()
    {
        const FormFileReader form(dataDir + u"/Платежка.frd");
        QSet<QString> names;
        for (const FormObject &o : form.objects) {
            QVERIFY2(!names.contains(o.name), qPrintable(o.name));
            names.insert(o.name);
            QVERIFY(o.name.size() <= 25);
            QVERIFY(o.kind == QLatin1String("Tlabel") || o.kind == QLatin1String("Tmemo"));
            QCOMPARE(o.props.value(QStringLiteral("Visible")), QStringLiteral("Да"));
            QCOMPARE(o.props.value(QStringLiteral("Parent")), QStringLiteral("-1"));
            for (const char *prop : {"FontName", "FontSize", "FontStyle", "FontColor", "POSX", "POSY", "TGColor",
                                     "LGColor", "WGColor", "HGColor"})
                QVERIFY2(o.props.contains(QLatin1String(prop)), prop);
            // A4 in form units (1/3 mm), the form area 20 mm from the left and 10 mm from the top.
            QVERIFY2(o.x >= 60 && o.x + o.width <= 600 && o.y >= 30 && o.y + o.height <= 630, qPrintable(o.name));
        }
    }

    void emptyRegisterIsNamedByTheFormsBlocks()
    {
        const Grid dif = readGrid(dataDir + u"/DIF.ptd");
        QCOMPARE(dif.rows, 2);
        QCOMPARE(dif.columns, 35);
        const QStringList names = expectedColumnNames();
        for (int c = 0; c < dif.columns; ++c) {
            QCOMPARE(dif.cells.at(c).at(0), names.at(c));
            QCOMPARE(dif.cells.at(c).at(1), QString());
            const bool hidden = QStringList{u"210"_qs, u"252"_qs, u"102"_qs, u"35"_qs}.contains(names.at(c));
            QCOMPARE(dif.widths.at(c) == 0, hidden);
        }
    }

    void viewFieldListsCoverTheRegisterColumns_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("settebl.ini") << u"settebl.ini"_qs;
        QTest::newRow("settebl2.ini") << u"settebl2.ini"_qs;
    }

    void viewFieldListsCoverTheRegisterColumns()
    {
        QFETCH(QString, file);
        platform::TextReader in(dataDir + u'/' + file);
        const QStringList names = expectedColumnNames();
        QCOMPARE(platform::strToInt(in.readLine()), names.size());
        QStringList shown;
        QSet<QString> captions;
        for (const QString &name : names) {
            QCOMPARE(in.readLine(), name);
            const QString caption = in.readLine();
            QVERIFY2(!captions.contains(caption), qPrintable(caption)); // the view finds fields by caption
            captions.insert(caption);
            QVERIFY(platform::strToInt(in.readLine()) > 0);
            if (in.readLine() == QLatin1String("TRUE"))
                shown.append(name);
        }
        QVERIFY(in.atEnd());
        QCOMPARE(shown, (QStringList{u"№"_qs, u"Дата "_qs, u"Сумма"_qs, u"Получатель"_qs, u"Назначение платежа"_qs}));
    }

    void fillTemplateHasOneEntryPerBlock()
    {
        platform::TextReader in(dataDir + u"/Chablons/1.dec");
        const QList<FormObject> blocks = blocksOf(FormFileReader(dataDir + u"/Платежка.frd").objects);
        QCOMPARE(platform::strToInt(in.readLine()), blocks.size());
        const QString begin = in.readLine();
        const QString end = in.readLine();
        for (const FormObject &b : blocks) {
            QCOMPARE(in.readLine(), QString(u"Name block =" + b.name).left(37));
            QCOMPARE(in.readLine(), begin);
            for (QString line = in.readLine(); line != end; line = in.readLine())
                QVERIFY(!in.atEnd());
        }
        QVERIFY(in.atEnd());
    }

    void settingsOfANewFolder()
    {
        platform::TextReader in(dataDir + u"/setyp.ini");
        QCOMPARE(in.readLine(), QStringLiteral("Basenotfount"));
        QCOMPARE(platform::strToInt(in.readLine()), 2);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(!in.readLine().isEmpty()); // caption
            QVERIFY(!in.readLine().isEmpty()); // face
            QVERIFY(platform::strToInt(in.readLine()) > 0);
            in.readLine(); // style
            platform::strToInt(in.readLine());
        }
        const QStringList rest = {u"4"_qs, u"2"_qs, u"2"_qs, u"6"_qs, u"1"_qs, u"16776960"_qs, u"dd.mm.yyyy"_qs,
                                  u"0"_qs, u"0"_qs};
        for (const QString &line : rest)
            QCOMPARE(in.readLine(), line);
        QVERIFY(in.atEnd());
    }

    void referenceDatabasesHaveCaptionsAndAFreeRow_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<bool>("empty");
        QTest::newRow("payers") << u"postavchik.bds"_qs << QStringList{u"Плательщик"_qs, u"ИНН"_qs, u"КПП"_qs, u"Сч. N"_qs} << true;
        QTest::newRow("recipients") << u"BaseLUSCH.bds"_qs
                                    << QStringList{u"Получатель"_qs, u"ИНН получателя"_qs, u"КПП"_qs, u"Сч N."_qs} << true;
        QTest::newRow("payer's banks") << u"Bankplat.bds"_qs << QStringList{u"Банк плательщика"_qs, u"БИК"_qs, u"Сч.N"_qs}
                                       << true;
        QTest::newRow("recipient's banks") << u"Bankpolush.bds"_qs
                                           << QStringList{u"Банк получателя"_qs, u"БИК"_qs, u"Сч.N"_qs} << true;
        QTest::newRow("purposes") << u"Naznach.bds"_qs << QStringList{u"Назначение платежа"_qs} << true;
        QTest::newRow("taxes") << u"Nalog.bds"_qs << QStringList{u"Код налога"_qs, u"Налог"_qs} << false;
    }

    void referenceDatabasesHaveCaptionsAndAFreeRow()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, captions);
        QFETCH(bool, empty);
        const Grid g = readGrid(dataDir + u'/' + file);
        QCOMPARE(g.columns, captions.size());
        for (int c = 0; c < g.columns; ++c)
            QCOMPARE(g.cells.at(c).at(0), captions.at(c));
        if (empty) {
            QCOMPARE(g.rows, 2);
            QCOMPARE(g.cells.at(0).at(1), QString());
            return;
        }
        for (int r = 1; r < g.rows; ++r) {
            const QString code = g.cells.at(0).at(r);
            QCOMPARE(code.size(), 20); // a budget classification code
            QVERIFY(!g.cells.at(1).at(r).isEmpty());
        }
    }

    void bankDirectoryHasFourLinesABank()
    {
        platform::TextReader in(dataDir + u"/BANC3.BAS");
        int banks = 0;
        while (!in.atEnd()) {
            QVERIFY(!in.readLine().isEmpty()); // an empty name would make the reader skip lines
            const QString bik = in.readLine();
            const QString account = in.readLine();
            in.readLine();
            QCOMPARE(bik.size(), 9);
            QCOMPARE(account.size(), 20);
            // The last three digits of a bank's correspondent account are those of its BIK.
            if (account.startsWith(u"301"))
                QCOMPARE(account.right(3), bik.right(3));
            ++banks;
        }
        QVERIFY(banks >= 10);
    }
};

QTEST_GUILESS_MAIN(TestDefaultData)
#include "tst_defaultdata.moc"
