// SPDX-License-Identifier: GPL-3.0-or-later
// The records of the print form model: form objects, their properties and blocks.
#pragma once

#include <QList>
#include <QString>

namespace printform {

// A named form property.
struct TVars {
    QString Name; // at most 255 characters
    QString Value;

    bool operator==(const TVars &) const = default;
};

// A form object: a text cell, a table or a picture, with its geometry in form units.
struct Tobects {
    QString Name; // at most 25 characters
    QString Kind; // "Tab", "TImage", "Tmemo", "Tlabel"; at most 25 characters
    qint32 LeftLine = 0; // border line widths in device pixels; 0 or less: no line
    qint32 TopLine = 0;
    qint32 RightLine = 0;
    qint32 BottomLine = 0;
    quint8 LeftLineStyle = 0; // pen styles 0 to 4
    quint8 TopLineStyle = 0;
    quint8 RightLineStyle = 0;
    quint8 BottomLineStyle = 0;
    qint32 BackColor = 0; // a Windows colour number
    QString Text;
    qint32 X = 0;
    qint32 Y = 0;
    qint32 Width = 0;
    qint32 Height = 0;
    QList<TVars> Props;

    bool operator==(const Tobects &) const = default;
};

// A block: a form object that carries an alias; block k belongs to register column k.
struct Tar {
    qint32 ObjectIndex = 0;
    QString ObjectName;
    QString Alias;

    bool operator==(const Tar &) const = default;
};

} // namespace printform
