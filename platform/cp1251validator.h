// SPDX-License-Identifier: GPL-3.0-or-later
// A validator that refuses texts holding characters Windows-1251 cannot hold.
#pragma once

#include <QValidator>

namespace platform {

class Cp1251Validator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

} // namespace platform
