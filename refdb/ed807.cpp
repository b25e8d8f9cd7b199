// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an ED807 directory with QXmlStreamReader, piece by piece, and writing its banks.
#include "ed807.h"

#include "ed807source.h"

#include "platform/runtimeerror.h"
#include "platform/textfile.h"

#include <QHash>
#include <QXmlStreamReader>

namespace refdb {
namespace {

using namespace Qt::StringLiterals;

// Participant types: the Federal Treasury and its territorial offices.
const QString kTreasury = u"51"_s;
const QString kTreasuryOffice = u"52"_s;

struct Participant {
    QString bik;
    QString name;
    QString englishName;
    QString settlementType;
    QString settlement;
    QString type;
    bool deleted = false;
    QString correspondentAccount;
    QString treasuryAccount;
    QString treasuryAccountDivision; // the BIK of the Bank of Russia division that keeps it
};

// Bounds that keep the reading of any file within a few hundred megabytes: the real directory has a
// few thousand entries of short attributes, and nothing in it is longer than a line of text.
constexpr qsizetype kMaxToken = 1 << 20; // bytes from one '<' to the next: a tag and the text after it
constexpr qsizetype kMaxEntries = 200000;
constexpr qsizetype kMaxKeptCharacters = qsizetype(32) << 20;

platform::RuntimeError tooLarge()
{
    return platform::RuntimeError(
        u"Файл не похож на справочник БИК: в нём слишком много записей или слишком длинные значения."_s);
}

// QXmlStreamReader keeps a whole token in memory, so a file of gigabytes of blanks or of one attribute
// would be held whole: the stretch from one '<' to the next, which holds at most one tag and the text
// after it, is bounded before the reader sees it.
class TokenBound {
public:
    void check(QByteArrayView piece)
    {
        for (const char c : piece) {
            if (c == '<')
                m_run = 0;
            else if (++m_run > kMaxToken)
                throw tooLarge();
        }
    }

private:
    qsizetype m_run = 0;
};

platform::RuntimeError notADirectory()
{
    return platform::RuntimeError(u"Выбранный файл не является электронным справочником БИК (ED807)."_s);
}

platform::RuntimeError damaged(const QXmlStreamReader &xml)
{
    return platform::RuntimeError(
        u"Справочник БИК повреждён (строка %1): %2"_s.arg(xml.lineNumber()).arg(xml.errorString()));
}

// A value of the directory on one line, without blanks at its ends.
QString oneLine(const QString &value)
{
    return platform::singleLine(value).trimmed();
}

// The participant's name; a participant without one is still found by its other name or its BIK.
QString participantName(const Participant &p)
{
    QString name = oneLine(p.name);
    if (name.isEmpty())
        name = oneLine(p.englishName);
    return name.isEmpty() ? u"БИК "_s + p.bik : name;
}

// The settlement after a name, or nothing when the name ends with it already: a bank writes it
// " Г. МОСКВА", a treasury office ", г Тула", as payment orders name them.
QString town(const QString &name, const Participant &p, bool treasury)
{
    const QString settlement = oneLine(p.settlement);
    if (settlement.isEmpty() || name.endsWith(settlement, Qt::CaseInsensitive))
        return QString();
    const QString type = oneLine(p.settlementType);
    const QString place = type.isEmpty() ? settlement : type + (treasury ? u" "_s : u". "_s) + settlement;
    return (treasury ? u", "_s : u" "_s) + place;
}

QString bankName(const Participant &p)
{
    const QString name = participantName(p);
    return name + town(name, p, false);
}

// A treasury office as field 13 of a payment order names it: the Bank of Russia division that
// keeps its account, "//", the office, the town once ("ОКЦ № 7 ГУ Банка России по ЦФО//УФК по
// Тульской области, г Тула"). A full directory may hold that whole text as the office's name already.
QString treasuryName(const Participant &p, const QString &divisionName)
{
    QString name = participantName(p);
    const QString division = oneLine(divisionName);
    if (!division.isEmpty() && !name.contains(u"//"_s) && division.compare(name, Qt::CaseInsensitive) != 0)
        name = division + u"//"_s + name;
    return name + town(name, p, true);
}

class Reader {
public:
    explicit Reader(QXmlStreamReader &xml) : m_xml(xml) { }

    void startElement()
    {
        const QStringView name = m_xml.name();
        const QXmlStreamAttributes attributes = m_xml.attributes();
        const auto value
            = [&](QLatin1StringView attribute) { return attributes.value(attribute).toString(); };
        ++m_depth;
        if (m_depth == 1) {
            if (name != u"ED807" || !m_xml.namespaceUri().startsWith(u"urn:cbr-ru:ed:"))
                throw notADirectory();
            m_root = true;
            // A directory of changes lacks every bank that did not change.
            if (attributes.value("InfoTypeCode"_L1) == u"SIRR")
                throw platform::RuntimeError(
                    u"Файл содержит только изменения справочника БИК, а нужен полный справочник."_s);
        } else if (m_depth == 2 && name == u"BICDirectoryEntry") {
            m_entry = Participant();
            m_entry->bik = value("BIC"_L1);
        } else if (m_depth == 3 && m_entry && name == u"ParticipantInfo") {
            m_entry->name = value("NameP"_L1);
            m_entry->englishName = value("EnglName"_L1);
            m_entry->settlementType = value("Tnp"_L1);
            m_entry->settlement = value("Nnp"_L1);
            m_entry->type = value("PtType"_L1);
            m_entry->deleted = attributes.value("ParticipantStatus"_L1) == u"PSDL";
        } else if (m_depth == 3 && m_entry && name == u"Accounts") {
            takeAccount(attributes);
        }
    }

    void endElement()
    {
        if (m_depth == 2 && m_entry) {
            if (!m_entry->deleted && !m_entry->bik.isEmpty())
                keep(std::move(*m_entry));
            m_entry.reset();
        }
        --m_depth;
    }

    bool sawRoot() const { return m_root; }

    QList<Bank> banks() const
    {
        QHash<QString, QString> names;
        for (const Participant &p : m_participants)
            names.insert(p.bik, p.name);
        QList<Bank> banks;
        for (const Participant &p : m_participants) {
            const bool treasury = p.type == kTreasury || p.type == kTreasuryOffice;
            if (p.correspondentAccount.isEmpty() && !treasury)
                continue;
            Bank bank;
            bank.name = treasury ? treasuryName(p, names.value(p.treasuryAccountDivision)) : bankName(p);
            // The directory's name field searches in capitals, whatever case the user types.
            bank.name = bank.name.toUpper();
            bank.bik = p.bik;
            bank.account = p.correspondentAccount.isEmpty() ? p.treasuryAccount : p.correspondentAccount;
            bank.place = p.settlement;
            banks.append(std::move(bank));
        }
        return banks;
    }

private:
    void keep(Participant &&p)
    {
        m_kept += p.bik.size() + p.name.size() + p.settlementType.size() + p.settlement.size() + p.type.size()
            + p.correspondentAccount.size() + p.treasuryAccount.size() + p.treasuryAccountDivision.size();
        if (m_participants.size() >= kMaxEntries || m_kept > kMaxKeptCharacters)
            throw tooLarge();
        m_participants.append(std::move(p));
    }

    void takeAccount(const QXmlStreamAttributes &attributes)
    {
        if (attributes.value("AccountStatus"_L1) == u"ACDL")
            return;
        const QStringView type = attributes.value("RegulationAccountType"_L1);
        const QString account = attributes.value("Account"_L1).toString();
        if (type == u"CRSA" && m_entry->correspondentAccount.isEmpty()) {
            m_entry->correspondentAccount = account;
        } else if (type == u"UTRA" && m_entry->treasuryAccount.isEmpty()) {
            m_entry->treasuryAccount = account;
            m_entry->treasuryAccountDivision = attributes.value("AccountCBRBIC"_L1).toString();
        }
    }

    QXmlStreamReader &m_xml;
    int m_depth = 0;
    bool m_root = false;
    std::optional<Participant> m_entry;
    QList<Participant> m_participants;
    qsizetype m_kept = 0; // characters of the participants kept
};

} // namespace

std::optional<QList<Bank>> readEd807(Ed807Source &source, const Ed807Progress &progress)
{
    QXmlStreamReader xml;
    Reader reader(xml);
    TokenBound bound;
    qint64 done = 0;
    const qint64 total = source.size();
    while (true) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            reader.startElement();
        } else if (token == QXmlStreamReader::EndElement) {
            reader.endElement();
        } else if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
            const QByteArray piece = source.read();
            if (piece.isEmpty())
                break;
            done += piece.size();
            if (!progress(done, total))
                return std::nullopt;
            bound.check(piece);
            xml.addData(piece);
        } else if (xml.hasError()) {
            throw reader.sawRoot() ? damaged(xml) : notADirectory();
        } else if (token == QXmlStreamReader::EndDocument) {
            return reader.banks();
        }
    }
    throw reader.sawRoot() ? damaged(xml) : notADirectory();
}

std::optional<qsizetype> importEd807(
    const QString &sourcePath, const QString &directoryPath, const Ed807Progress &progress)
{
    const std::unique_ptr<Ed807Source> source = openEd807Source(sourcePath);
    const std::optional<QList<Bank>> banks = readEd807(*source, progress);
    if (!banks)
        return std::nullopt;
    if (banks->isEmpty())
        throw platform::RuntimeError(u"В справочнике БИК нет ни одного банка с корреспондентским счётом."_s);
    writeBankDirectory(*banks, directoryPath);
    return banks->size();
}

} // namespace refdb
