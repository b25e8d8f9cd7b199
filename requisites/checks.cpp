// SPDX-License-Identifier: GPL-3.0-or-later
// The check algorithms of INN, KPP, BIK, accounts, UIN, OKTMO and the tax fields.
#include "checks.h"

#include <array>

namespace requisites {

namespace {

// Validates the fields of a payment order, each check returning an empty string for an accepted
// text and a Russian message otherwise. An empty field passes each check, so whether a field is
// required has to be decided elsewhere. Length and digit tests come before the arithmetic, because
// the control sum helpers index their text directly and assume the digits 0 to 9. Account checks
// also take the BIK, and skip the comparison with it while the BIK itself is malformed.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Meaningful only for characters isDigit accepts; others give a number outside 0 to 9.
int digit(QChar c)
{
    return c.unicode() - u'0';
}

// True for an empty text, so callers that need digits to be present test the length too.
bool allDigits(QStringView text)
{
    for (QChar c : text) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

bool digitsOfLength(QStringView text, qsizetype length)
{
    return text.size() == length && allDigits(text);
}

// Also true for an empty text; the checks below rule that out first.
bool allZeros(QStringView text)
{
    for (QChar c : text) {
        if (c != u'0')
            return false;
    }
    return true;
}

// Reads only the first N characters, so a whole INN can be passed with its control digits still
// attached. The text must hold at least N digits. For 123456789 with the ten-digit weights the sum
// is 279, and 279 % 11 = 4; the final % 10 turns a remainder of 10 into 0.
template <std::size_t N> int weightedCheck(QStringView digits, const std::array<int, N> &weights)
{
    int sum = 0;
    for (std::size_t i = 0; i < N; ++i)
        sum += digit(digits[qsizetype(i)]) * weights[i];
    return sum % 11 % 10;
}

bool isPeriodCode(QStringView code)
{
    return code == u"МС" || code == u"КВ" || code == u"ПЛ" || code == u"ГД";
}

// Day, month and year of "ДД.ММ.ГГГГ" as a real date of the calendar.
bool isCalendarDate(QStringView text)
{
    // The length is tested first because the positions of the dots are indexed directly.
    if (text.size() != 10 || text[2] != u'.' || text[5] != u'.')
        return false;
    if (!allDigits(text.mid(0, 2)) || !allDigits(text.mid(3, 2)) || !allDigits(text.mid(6, 4)))
        return false;
    const int day = text.mid(0, 2).toInt();
    const int month = text.mid(3, 2).toInt();
    const int year = text.mid(6, 4).toInt();
    // February is listed with 29 days; the leap year test below refuses the 29th in other years.
    static constexpr std::array<int, 12> days = { 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    if (month < 1 || month > 12 || day < 1 || day > days[std::size_t(month - 1)])
        return false;
    // 2000 is a leap year because it divides by 400; 1900 divides by 100 but not by 400, so it is
    // not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return !(month == 2 && day == 29 && !leap);
}

} // namespace

QString checkInn(const QString &inn)
{
    if (inn.isEmpty() || inn == u"0")
        return {};
    // A foreign organisation's code (КИО, five digits) may stand in the INN field
    // (research/requisites.md, section 1).
    if (digitsOfLength(inn, 5))
        return {};
    if (!allDigits(inn) || (inn.size() != 10 && inn.size() != 12))
        return QStringLiteral("ИНН должен состоять из 10 или 12 цифр");
    // Zeros pass the control sums, but banks refuse them.
    if (allZeros(inn))
        return QStringLiteral("ИНН не может состоять из одних нулей");
    if (inn.startsWith(u"00"))
        return QStringLiteral("Код региона в ИНН (первые две цифры) не может быть 00");
    bool ok = false;
    if (inn.size() == 10) {
        // The tenth digit is the control digit of the nine before it.
        ok = weightedCheck(inn, std::array { 2, 4, 10, 3, 5, 9, 4, 6, 8 }) == digit(inn[9]);
    } else {
        // The eleventh digit covers the first ten, and the twelfth covers the first eleven, the
        // eleventh included. Both must match.
        ok = weightedCheck(inn, std::array { 7, 2, 4, 10, 3, 5, 9, 4, 6, 8 }) == digit(inn[10])
            && weightedCheck(inn, std::array { 3, 7, 2, 4, 10, 3, 5, 9, 4, 6, 8 }) == digit(inn[11]);
    }
    return ok ? QString() : QStringLiteral("Неверное контрольное число ИНН");
}

QString checkKpp(const QString &kpp)
{
    if (kpp.isEmpty() || kpp == u"0")
        return {};
    // The reason code (fifth and sixth characters) may hold Latin capitals; Cyrillic look-alikes are wrong.
    if (digitsOfLength(kpp, 9) && allZeros(kpp))
        return QStringLiteral("КПП не может состоять из одних нулей");
    auto reasonChar = [](QChar c) { return isDigit(c) || (c >= u'A' && c <= u'Z'); };
    // The length test leads the chain, so the characters at positions 4 and 5 are read only when
    // they exist. "1234AB001" passes, while a lower-case "1234ab001" does not.
    const bool ok = kpp.size() == 9 && allDigits(QStringView(kpp).mid(0, 4)) && reasonChar(kpp[4])
        && reasonChar(kpp[5]) && allDigits(QStringView(kpp).mid(6, 3));
    return ok
        ? QString()
        : QStringLiteral("КПП должен состоять из 9 знаков: 4 цифры, 2 цифры или латинские буквы, 3 цифры");
}

QString checkBik(const QString &bik)
{
    if (bik.isEmpty() || digitsOfLength(bik, 9))
        return {};
    return QStringLiteral("БИК должен состоять из 9 цифр");
}

// Requires a BIK of nine digits and an account of digits only, which both callers establish first.
// rkc selects the prefix: for the BIK 012345678 it is 045 when set and 678 otherwise.
bool accountKeyMatches(const QString &account, const QString &bik, bool rkc)
{
    static constexpr std::array<int, 3> weights = { 7, 1, 3 };
    // Three leading digits, then the account's twenty, each weighted 7, 1, 3 in turn.
    const std::array<QChar, 3> prefix = rkc ? std::array<QChar, 3> { u'0', bik[4], bik[5] }
                                            : std::array<QChar, 3> { bik[6], bik[7], bik[8] };
    int sum = 0;
    // Only the last digit of each product is added. The prefix 678 gives 42, 7 and 24, hence 2 + 7
    // + 4 = 13.
    for (std::size_t i = 0; i < prefix.size(); ++i)
        sum += digit(prefix[i]) * weights[i] % 10;
    // The prefix used up one full round of the three weights, so the account starts at 7 again.
    for (qsizetype i = 0; i < account.size(); ++i)
        sum += digit(account[i]) * weights[std::size_t(i % 3)] % 10;
    return sum % 10 == 0;
}

QString checkClientAccount(const QString &account, const QString &bik)
{
    if (account.isEmpty())
        return {};
    if (!digitsOfLength(account, 20))
        return QStringLiteral("Номер счета должен состоять из 20 цифр");
    // The key cannot be computed without a complete BIK, and reporting the BIK is left to
    // checkBik.
    if (!digitsOfLength(bik, 9))
        return {};
    // For accounts beginning with 03 only the kind of BIK is compared; the key is not computed.
    if (isTreasuryAccount(account))
        return isTreasuryBik(bik)
            ? QString()
            : QStringLiteral("Казначейский счет (03…) открыт в казначействе, а этот БИК — не казначейства");
    return accountKeyMatches(account, bik, false) ? QString()
                                                  : QStringLiteral("Ключ счета не сходится с БИК");
}

bool isTreasuryAccount(const QString &account)
{
    return account.startsWith(u"03");
}

bool isTreasuryBik(const QString &bik)
{
    // Treasury offices carry BIKs that begin with 0 but not with 04, which all credit organisations
    // and divisions of the Bank of Russia carry (research/requisites.md, section 3).
    return digitsOfLength(bik, 9) && bik.startsWith(u'0') && !bik.startsWith(u"04");
}

QString checkCorrespondentAccount(const QString &account, const QString &bik)
{
    if (account.isEmpty())
        return {};
    if (!digitsOfLength(account, 20))
        return QStringLiteral("Номер счета должен состоять из 20 цифр");
    if (!digitsOfLength(bik, 9))
        return {};
    const bool treasury = account.startsWith(u"40102");
    // Accounts beginning with 40102 skip the prefix and last-digits rules but still go through the
    // key check below.
    if (!treasury) {
        if (!account.startsWith(u"30101"))
            return QStringLiteral("Корр. счет банка должен начинаться с 30101 (у казначейства — 40102)");
        if (account.right(3) != bik.right(3))
            return QStringLiteral("Последние три цифры корр. счета не совпадают с БИК");
    }
    // The key here is computed with the prefix built from the fifth and sixth digits of the BIK,
    // unlike the client account's.
    return accountKeyMatches(account, bik, true) ? QString()
                                                 : QStringLiteral("Ключ корр. счета не сходится с БИК");
}

// Works on the digits without the control digit. Weights run from 1 to 10 and start over. A
// remainder of 10 is not a single digit, so a second pass starts at weight 3, and a second 10
// becomes 0. For "24" the first pass gives 2 * 1 + 4 * 2 = 10, the second 2 * 3 + 4 * 4 = 22, so
// the result is 0.
int uinCheckDigit(QStringView body)
{
    auto remainder = [body](int firstWeight) {
        int sum = 0;
        int weight = firstWeight;
        for (QChar c : body) {
            sum += digit(c) * weight;
            weight = weight == 10 ? 1 : weight + 1;
        }
        return sum % 11;
    };
    int r = remainder(1);
    if (r == 10) {
        r = remainder(3);
        if (r == 10)
            r = 0;
    }
    return r;
}

QString checkUin(const QString &uin)
{
    if (uin.isEmpty() || uin == u"0")
        return {};
    // A code made of zeros would satisfy the control sum, so it is refused here; the single "0"
    // has already been accepted.
    if (!(digitsOfLength(uin, 20) || digitsOfLength(uin, 25)) || allZeros(uin))
        return QStringLiteral("Код (УИН) должен быть «0» или состоять из 20 или 25 цифр");
    return uinCheckDigit(QStringView(uin).chopped(1)) == digit(uin.back())
        ? QString()
        : QStringLiteral("Неверное контрольное число УИН");
}

QString checkOktmo(const QString &oktmo)
{
    if (oktmo.isEmpty() || oktmo == u"0")
        return {};
    // Eight or eleven zeros are refused even though a single "0" passes above.
    if ((digitsOfLength(oktmo, 8) || digitsOfLength(oktmo, 11)) && !allZeros(oktmo))
        return {};
    return QStringLiteral("ОКТМО должен состоять из 8 или 11 цифр или быть «0»");
}

QString checkPayerStatus(const QString &status)
{
    // The statuses of field 101 in force (order 107н of the Ministry of Finance as amended,
    // last by 199н of 30.12.2022); a code list writes its code with a trailing blank.
    static const std::array<QStringView, 20> statuses = { u"01", u"02", u"03", u"04", u"05", u"06", u"07",
        u"08", u"13", u"15", u"16", u"17", u"19", u"20", u"23", u"24", u"27", u"28", u"29", u"30" };
    // Blanks around the code are ignored, but the leading zero counts: "01 " is accepted and "1"
    // is not.
    const QString code = status.trimmed();
    if (code.isEmpty())
        return {};
    for (QStringView known : statuses) {
        if (code == known)
            return {};
    }
    return QStringLiteral("Статус плательщика не из действующего перечня");
}

QString checkBudgetClassificationCode(const QString &code)
{
    const QString kbk = code.trimmed();
    if (kbk.isEmpty() || kbk == u"0")
        return {};
    // Only length, digits and not being all zeros are tested, so an unknown code of 20 digits
    // passes.
    if (digitsOfLength(kbk, 20) && !allZeros(kbk))
        return {};
    return QStringLiteral("КБК должен состоять из 20 цифр");
}

QString checkTaxPeriod(const QString &period)
{
    const QString text = period.trimmed();
    // Eight digits pass without a further test of their value.
    if (text.isEmpty() || text == u"0" || digitsOfLength(text, 8))
        return {};
    const QStringView v(text);
    // Periods and dates share this shape, ten characters with dots at positions 2 and 5, so one
    // test opens both branches.
    if (v.size() == 10 && v[2] == u'.' && v[5] == u'.' && allDigits(v.mid(6, 4))) {
        const QStringView code = v.mid(0, 2);
        const QStringView number = v.mid(3, 2);
        if (allDigits(number)) {
            const int n = number.toInt();
            // Each code has its own range for the middle number: КВ.04 is accepted and КВ.05 is
            // not, and ГД takes only 00.
            if ((code == u"МС" && n >= 1 && n <= 12) || (code == u"КВ" && n >= 1 && n <= 4)
                || (code == u"ПЛ" && n >= 1 && n <= 2) || (code == u"ГД" && n == 0))
                return {};
            // Without a period code the first two characters are a day and the middle number a
            // month, so the whole text must be a real date.
            if (!isPeriodCode(code) && isCalendarDate(v))
                return {};
        }
    }
    return QStringLiteral("Налоговый период не в формате МС.ММ.ГГГГ, КВ.0N.ГГГГ, ПЛ.0N.ГГГГ, ГД.00.ГГГГ, "
                          "ДД.ММ.ГГГГ или «0»");
}

QString checkBasisDocumentDate(const QString &date)
{
    const QString text = date.trimmed();
    // The calendar is checked as well as the format, so 31.04 is refused in any year.
    if (text.isEmpty() || text == u"0" || isCalendarDate(text))
        return {};
    return QStringLiteral("Дата документа не в формате ДД.ММ.ГГГГ или «0»");
}

} // namespace requisites
