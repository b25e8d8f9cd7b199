// SPDX-License-Identifier: GPL-3.0-or-later
// Tarnwick.ini: one "name=value" line an option.
#include "programoptions.h"

#include "platform/runtimeerror.h"
#include "platform/textfile.h"

#include <QFileInfo>

namespace app {
namespace {

const QString kFile = QStringLiteral("Tarnwick.ini");
const QString kPaymentQrLine = QStringLiteral("PaymentQr=1");

} // namespace

bool readPaymentQrOption(const platform::ProgramDir &dir)
{
    const QString path = dir.file(kFile);
    if (!QFileInfo(path).isFile())
        return false;
    try {
        platform::TextReader in(path);
        while (!in.atEnd()) {
            if (in.readLineView().trimmed() == kPaymentQrLine)
                return true;
        }
    } catch (const platform::RuntimeError &) {
        // An option that cannot be read is off: printing goes on as without it.
    }
    return false;
}

void writePaymentQrOption(const platform::ProgramDir &dir, bool on)
{
    platform::TextWriter out(dir.file(kFile));
    out.writeLine(on ? kPaymentQrLine : QStringLiteral("PaymentQr=0"));
    out.commit();
}

} // namespace app
