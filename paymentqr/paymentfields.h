// SPDX-License-Identifier: GPL-3.0-or-later
// The requisites of a payment order that a payment QR code carries.
#pragma once

#include <QString>

#include <functional>

namespace paymentqr {

// Texts as the document holds them; the amount in the editor's figures ("12500-00", "840=").
struct PaymentFields {
    QString recipientName;
    QString recipientAccount;
    QString recipientBank;
    QString recipientBik;
    QString recipientCorrAccount;
    QString recipientInn;
    QString recipientKpp;
    QString payerInn;
    QString amount;
    QString purpose;
    // Fields 101, 104–109 and 22 of a payment to the budget.
    QString payerStatus;
    QString kbk;
    QString oktmo;
    QString basis;
    QString period;
    QString basisNumber;
    QString basisDate;
    QString uin;
};

// The block text of a print form alias ("<Сч.N5>").
using BlockText = std::function<QString(const QString &alias)>;
// The requisites from the blocks of a payment order's print form.
PaymentFields fieldsFromBlocks(const BlockText &text);

} // namespace paymentqr
