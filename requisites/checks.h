// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of single requisites of a payment order: INN, KPP, BIK, account keys, UIN, OKTMO, tax fields.
#pragma once

#include <QString>

namespace requisites {

// Every check returns the reason in Russian when the value is wrong, or an empty string when it
// passes. An empty value always passes: these are warnings on what was typed, not required fields.

QString checkInn(const QString &inn);
QString checkKpp(const QString &kpp);
QString checkBik(const QString &bik);

// A client account (payer's or recipient's) with its bank's BIK. Treasury accounts (03…) carry a
// key of their own that is not checked; they are opened only at a treasury office's BIK.
QString checkClientAccount(const QString &account, const QString &bik);
bool isTreasuryAccount(const QString &account);
// Whether the BIK is a treasury office's rather than a credit organisation's.
bool isTreasuryBik(const QString &bik);
// The bank's correspondent account with the bank's BIK: 30101… for a credit organisation, the
// single treasury account 40102… for a treasury office.
QString checkCorrespondentAccount(const QString &account, const QString &bik);

QString checkUin(const QString &uin);
QString checkOktmo(const QString &oktmo);

QString checkPayerStatus(const QString &status);
QString checkBudgetClassificationCode(const QString &code);
QString checkTaxPeriod(const QString &period);
QString checkBasisDocumentDate(const QString &date);

// The control digit of an account opened in a credit organisation (rkc = false: the BIK's last
// three digits lead) or in a settlement centre (rkc = true: "0" and the BIK's fifth and sixth
// digits lead). Both texts must already be 9 and 20 digits.
bool accountKeyMatches(const QString &account, const QString &bik, bool rkc);

// The check digit of a UIN of 20 or 25 digits (all but the last one given).
int uinCheckDigit(QStringView body);

} // namespace requisites
