// SPDX-License-Identifier: GPL-3.0-or-later
// The VAT contained in an amount, computed in extended precision.
#include "vatline.h"

#include "amounttext.h"

#include "platform/convert.h"
#include "platform/floatconvert.h"
#include "platform/runtimeerror.h"

namespace editor {

QStringList vatRates()
{
    return { QString::fromUtf16(notTaxedRate), QStringLiteral("22"), QStringLiteral("10"),
        QStringLiteral("7"), QStringLiteral("5") };
}

QString vatLine(const QString &amountField, const QString &rateText, QChar decimalSeparator)
{
    if (rateText == QStringView(notTaxedRate))
        return QStringLiteral("НДС не облагается");
    const long double amount = static_cast<long double>(amountOfField(cutAtEquals(amountField))) / 100;
    const int rate = platform::strToInt(rateText);
    // The floating-point unit of the run time traps a division by zero instead of giving an infinity.
    if (rate == -100)
        throw platform::RuntimeError(amount == 0 ? QStringLiteral("Invalid floating point operation")
                                                 : QStringLiteral("Floating point division by zero"));
    const long double vat = amount / (100.0L + rate) * rate;
    return QStringLiteral("В том числе НДС ") + rateText + QStringLiteral("%  ")
        + platform::formatFixed(double(vat), 2, decimalSeparator);
}

} // namespace editor
