// SPDX-License-Identifier: GPL-3.0-or-later
// Building the payment string: the keys, their sizes, the separator and the character set.
#include "payload.h"

#include "platform/cp1251.h"
#include "requisites/amount.h"
#include "requisites/checks.h"

#include <QList>

namespace paymentqr {
namespace {

// Builds the bytes of a payment QR code from the fields of a payment. The required fields are
// checked first, and a failure returns a message in place of data. The values are then cleaned and
// collected as key and value pairs, a separator that occurs in none of them is chosen, and the
// joined text is encoded. The choice has to follow the cleaning, since it looks at the values as
// they will be written.
struct Pair {
    const char *key;
    QString value;
};

// The keys and their largest sizes: ГОСТ Р 56042-2014 as its public encoders give them (see the
// research note on payment QR codes: the mandatory requisites, Sum … DocDate, UIN).
struct Key {
    const char *name;
    // Counted in QString's UTF-16 units, before the text is encoded.
    qsizetype size;
};
constexpr Key kName { "Name", 160 };
constexpr Key kPersonalAcc { "PersonalAcc", 20 };
constexpr Key kBankName { "BankName", 45 };
constexpr Key kBic { "BIC", 9 };
constexpr Key kCorrespAcc { "CorrespAcc", 20 };
constexpr Key kSum { "Sum", 18 };
constexpr Key kPurpose { "Purpose", 210 };
constexpr Key kPayeeInn { "PayeeINN", 12 };
constexpr Key kKpp { "KPP", 9 };
constexpr Key kPayerInn { "PayerINN", 12 };
constexpr Key kDrawerStatus { "DrawerStatus", 2 };
constexpr Key kCbc { "CBC", 20 };
constexpr Key kOktmo { "OKTMO", 11 };
constexpr Key kPaytReason { "PaytReason", 2 };
constexpr Key kTaxPeriod { "TaxPeriod", 10 };
constexpr Key kDocNo { "DocNo", 15 };
constexpr Key kDocDate { "DocDate", 10 };
constexpr Key kUin { "UIN", 25 };

// In order of preference. The literal also ends with a zero character, which the search has to
// skip.
constexpr char16_t kSeparators[] = u"|#;^~";

// A value on one line, its blanks at the ends dropped, cut to the key's size.
QString cleaned(const QString &text, qsizetype size)
{
    QString value = text;
    // simplified() trims and joins white space but leaves other control characters, so those
    // become spaces first. "a", a line break and "b" come out as "a b". A longer value is cut
    // without a message.
    for (QChar &c : value) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return value.simplified().left(size);
}

// The amount in kopecks; empty when the figures are not a positive amount.
QString kopecks(const QString &figures)
{
    const std::optional<qint64> amount = requisites::amountInKopecks(figures);
    return amount && *amount > 0 ? QString::number(*amount) : QString();
}

// Returns the first problem found, or an empty string. Blank fields are tested before the checks
// of the numbers, so an omitted field gets its own message.
QString missingReason(const PaymentFields &f)
{
    if (f.recipientName.trimmed().isEmpty())
        return QStringLiteral("не указан получатель");
    if (f.recipientBank.trimmed().isEmpty())
        return QStringLiteral("не указан банк получателя");
    if (f.recipientBik.trimmed().isEmpty())
        return QStringLiteral("не указан БИК банка получателя");
    if (f.recipientAccount.trimmed().isEmpty())
        return QStringLiteral("не указан счёт получателя");
    if (f.recipientCorrAccount.trimmed().isEmpty())
        return QStringLiteral("не указан корреспондентский счёт банка получателя");
    // The account checks also take the BIK, because they test the two together. All three results
    // are computed before the loop picks the first that is not empty.
    for (const QString &reason : { requisites::checkBik(f.recipientBik.trimmed()),
             requisites::checkClientAccount(f.recipientAccount.trimmed(), f.recipientBik.trimmed()),
             requisites::checkCorrespondentAccount(
                 f.recipientCorrAccount.trimmed(), f.recipientBik.trimmed()) }) {
        if (!reason.isEmpty())
            return reason;
    }
    // Unreadable, zero and negative amounts all arrive as an empty string. Passing this test means
    // the Sum key will have a value.
    if (kopecks(f.amount).isEmpty())
        return QStringLiteral("сумма не указана или не читается");
    return {};
}

} // namespace

Payload buildPayload(const PaymentFields &f)
{
    const QString missing = missingReason(f);
    if (!missing.isEmpty())
        return { {}, QStringLiteral("QR-код для оплаты не напечатан: ") + missing };

    QList<Pair> pairs;
    const auto add = [&pairs](const Key &key, const QString &text) {
        const QString value = cleaned(text, key.size);
        // A key without a value is left out entirely. The order of the calls below is the order of
        // the keys in the code.
        if (!value.isEmpty())
            pairs.append({ key.name, value });
    };
    add(kName, f.recipientName);
    add(kPersonalAcc, f.recipientAccount);
    add(kBankName, f.recipientBank);
    add(kBic, f.recipientBik);
    add(kCorrespAcc, f.recipientCorrAccount);
    add(kSum, kopecks(f.amount));
    add(kPurpose, f.purpose);
    add(kPayeeInn, f.recipientInn);
    add(kKpp, f.recipientKpp);
    add(kPayerInn, f.payerInn);
    // The payer's status decides for the whole group: when it is blank, these eight keys are left
    // out even if their fields are filled.
    if (!f.payerStatus.trimmed().isEmpty()) {
        add(kDrawerStatus, f.payerStatus);
        add(kCbc, f.kbk);
        add(kOktmo, f.oktmo);
        add(kPaytReason, f.basis);
        add(kTaxPeriod, f.period);
        add(kDocNo, f.basisNumber);
        add(kDocDate, f.basisDate);
        add(kUin, f.uin);
    }

    // A null character means that no separator has been found.
    QChar separator;
    for (const char16_t candidate : kSeparators) {
        // If a value contains '|' but none contains '#', '#' is chosen.
        if (candidate && std::none_of(pairs.begin(), pairs.end(), [&](const Pair &p) {
                return p.value.contains(candidate);
            })) {
            separator = candidate;
            break;
        }
    }
    if (separator.isNull())
        return { {},
            QStringLiteral("QR-код для оплаты не напечатан: в реквизитах есть все разделители ")
                + QString::fromUtf16(kSeparators) };

    QString body;
    for (const Pair &p : pairs)
        body += separator + QLatin1String(p.key) + u'=' + p.value;
    // The last digit of the header names the encoding: 1 for Windows-1251, 2 for UTF-8. One
    // character outside Windows-1251 switches the whole text to UTF-8.
    if (platform::cp1251::canEncode(body))
        return { QByteArrayLiteral("ST00011") + platform::cp1251::encode(body), {} };
    return { QByteArrayLiteral("ST00012") + body.toUtf8(), {} };
}

} // namespace paymentqr
