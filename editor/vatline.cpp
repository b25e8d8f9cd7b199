// The VAT contained in an amount, computed in extended precision.
#include "vatline.h"

#include "amounttext.h"

#include "platform/convert.h"
#include "platform/floatconvert.h"

namespace editor {

QString vatLine(const QString &amountField, const QString &rateText, QChar decimalSeparator)
{
    if (rateText == QStringView(notTaxedRate))
        return QStringLiteral("НДС не облагается");
    const long double amount =
        platform::strToFloat(amountNumberText(cutAtEquals(amountField), decimalSeparator), decimalSeparator);
    const int rate = platform::strToInt(rateText);
    const long double vat = amount / (100 + rate) * rate;
    return QStringLiteral("В том числе НДС ") + rateText + QStringLiteral("%  ")
        + platform::formatFixed(double(vat), 2, decimalSeparator);
}

} // namespace editor
