// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an ED807 directory with QXmlStreamReader, piece by piece, and writing its banks.
#include "ed807.h"

#include "ed807source.h"

#include "platform/cp1251.h"
#include "platform/runtimeerror.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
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
    QString settlementType;
    QString settlement;
    QString type;
    bool deleted = false;
    QString correspondentAccount;
    QString treasuryAccount;
    QString treasuryAccountDivision; // the BIK of the Bank of Russia division that keeps it
};

// Qt built without ICU (as for Windows) has no windows-1251 decoder: a directory declared in that
// code page is then decoded with the program's own table.
bool decodesCp1251Itself(const QByteArray &firstPiece)
{
    static const QRegularExpression declared(uR"(^\s*<\?xml[^>]*encoding\s*=\s*["']windows-1251["'])"_s,
        QRegularExpression::CaseInsensitiveOption);
    return !QStringDecoder("windows-1251").isValid()
        && declared.match(QString::fromLatin1(firstPiece.left(200))).hasMatch();
}

platform::RuntimeError notADirectory()
{
    return platform::RuntimeError(u"Выбранный файл не является электронным справочником БИК (ED807)."_s);
}

platform::RuntimeError damaged(const QXmlStreamReader &xml)
{
    return platform::RuntimeError(
        u"Справочник БИК повреждён (строка %1): %2"_s.arg(xml.lineNumber()).arg(xml.errorString()));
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
                m_participants.append(std::move(*m_entry));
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
            // A treasury office's bank is written with the division that keeps its account, as on a
            // payment order: "ОТДЕЛЕНИЕ ТУЛА БАНКА РОССИИ//УФК по Тульской области".
            const QString division = treasury ? names.value(p.treasuryAccountDivision) : QString();
            bank.name = division.isEmpty() || division == p.name ? p.name : division + u"//"_s + p.name;
            if (!p.settlement.isEmpty())
                bank.name += u' ' + (p.settlementType.isEmpty() ? QString() : p.settlementType + u". "_s)
                    + p.settlement;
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
};

} // namespace

std::optional<QList<Bank>> readEd807(Ed807Source &source, const Ed807Progress &progress)
{
    QXmlStreamReader xml;
    Reader reader(xml);
    qint64 done = 0;
    bool ownCp1251 = false;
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
            if (done == 0)
                ownCp1251 = decodesCp1251Itself(piece);
            done += piece.size();
            if (!progress(done, total))
                return std::nullopt;
            if (ownCp1251)
                xml.addData(platform::cp1251::decode(piece));
            else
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
