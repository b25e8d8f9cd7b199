// SPDX-License-Identifier: GPL-3.0-or-later
// The requisites of a payment order that a payment QR code carries.
#pragma once

#include <QString>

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

} // namespace paymentqr
