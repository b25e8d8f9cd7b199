// SPDX-License-Identifier: GPL-3.0-or-later
// The checks before saving a form.
#include "formcheck.h"

#include "objectedits.h"

#include "editor/fieldmap.h"

#include <QHash>
#include <QSet>

namespace designer {
namespace {

// The program fills each register column through its block's alias, so a block needs one of its own.
QString aliasProblem(const DesignObjects &objects)
{
    QHash<QString, QString> owners; // alias -> the first object that carries it
    for (const DesignObject &d : objects) {
        const QString name = d.object.Name;
        if (!hasObjectProperty(d.object, kAliasProperty))
            return QStringLiteral("У объекта «%1» нет свойства «Psevdonim». Программа считает такой объект "
                                  "блоком без псевдонима, и его столбец реестра не заполняется. Добавьте "
                                  "свойство «Psevdonim»: псевдоним блока или «<?\?\?>», если это не блок.")
                .arg(name);
        const QString alias = objectProperty(d.object, kAliasProperty);
        if (alias == kNoBlockAlias)
            continue;
        if (const auto first = owners.constFind(alias); first != owners.cend())
            return QStringLiteral("Объекты «%1» и «%2» имеют один псевдоним «%3». Программа заполняет блоки "
                                  "по псевдониму и дошла бы только до второго из них. Дайте каждому блоку "
                                  "свой псевдоним.")
                .arg(*first, name, alias);
        owners.insert(alias, name);
    }
    return {};
}

// A line equal to the end marker would end the text when the program reads it, and shift what follows.
QString markerProblem(const FormFrame &frame, const DesignObjects &objects)
{
    const auto holdsMarker
        = [&](const QString &text) { return text.split(QStringLiteral("\r\n")).contains(frame.endMarker); };
    for (const DesignObject &d : objects) {
        bool found = holdsMarker(d.object.Text);
        for (const printform::TVars &prop : d.object.Props)
            found = found || holdsMarker(prop.Value);
        if (found)
            return QStringLiteral("Текст объекта «%1» содержит строку «%2», которой в файле формы "
                                  "отмечается конец текста. Уберите её из текста.")
                .arg(d.object.Name, frame.endMarker);
    }
    return {};
}

} // namespace

QStringList missingAliases(const DesignObjects &objects)
{
    QSet<QString> carried;
    for (const DesignObject &d : objects)
        carried.insert(objectProperty(d.object, kAliasProperty));
    QStringList missing;
    for (const editor::FieldMapRow &row : editor::fieldMap) {
        const QString alias = QString::fromUtf16(row.placeholder);
        if (!carried.contains(alias))
            missing.append(alias);
    }
    return missing;
}

QString saveProblem(const FormFrame &frame, const DesignObjects &objects)
{
    const QString aliases = aliasProblem(objects);
    return aliases.isEmpty() ? markerProblem(frame, objects) : aliases;
}

} // namespace designer
