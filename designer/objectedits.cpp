// SPDX-License-Identifier: GPL-3.0-or-later
// Edits of form objects.
#include "objectedits.h"

#include <QSet>

#include <algorithm>

namespace designer {
namespace {

using printform::Tobects;
using printform::TVars;

const QString kParent = QStringLiteral("Parent");
const QString kParentX = QStringLiteral("ParentX");
const QString kParentY = QStringLiteral("ParentY");
// Holds for the names made by uniqueName; the panel's name field has the same limit of 25
// characters.
constexpr int kNameLength = 25;
constexpr qint32 kWhite = 0xFFFFFF;

// Gives -1 both for text that is no whole number and for a missing property, since objectProperty
// answers "-1" then. A missing Parent thus means no parent, while a missing ParentX counts as an
// offset of -1, not 0.
int number(const Tobects &object, const QString &name)
{
    bool ok = false;
    const int value = objectProperty(object, name).toInt(&ok);
    return ok ? value : -1;
}

// Drawing resolves parents of text cells only.
int parentOf(const DesignObjects &objects, qsizetype index)
{
    const Tobects &o = objects.at(index).object;
    const int parent = number(o, kParent);
    const bool textCell = o.Kind == QLatin1String("Tmemo") || o.Kind == QLatin1String("Tlabel");
    // An index outside the list, or the object's own, counts as no parent, so callers may use any
    // result from 0 up without checking it. The parent itself may be of any kind.
    return textCell && parent >= 0 && parent < objects.size() && parent != index ? parent : -1;
}

// Adds the offset to the parent's position: a cell with ParentX 5 and ParentY 7 under a parent
// drawn at (30, 60) is at (35, 67). The recursion goes only to lower indexes, so it ends even when
// two cells name each other as parent.
QPoint formPosition(const DesignObjects &objects, qsizetype index)
{
    const Tobects &o = objects.at(index).object;
    const int parent = parentOf(objects, index);
    if (parent < 0)
        return { o.X, o.Y };
    const Tobects &p = objects.at(parent).object;
    const QPoint origin = parent < index ? formPosition(objects, parent) : QPoint(p.X, p.Y);
    return origin + QPoint(number(o, kParentX), number(o, kParentY));
}

// The name with the first free number in place of its own ("Text1" gives "Text2").
QString uniqueName(const DesignObjects &objects, const QString &objectName, QSet<QString> &taken)
{
    // An empty set is filled from the form on the first call. A caller that passes the same set
    // again gets names that also differ from those already handed out; one that fills the set
    // itself must put the form's names in it.
    if (taken.isEmpty()) {
        for (const DesignObject &d : objects)
            taken.insert(d.object.Name);
    }
    QString base = objectName;
    while (!base.isEmpty() && base.back().isDigit())
        base.chop(1);
    for (int n = 1;; ++n) {
        const QString suffix = QString::number(n);
        // The base is cut, not the number: a base of 25 letters with number 10 keeps 23 of them.
        // The loop ends because the set of taken names is finite.
        const QString name = base.left(kNameLength - suffix.size()) + suffix;
        if (!taken.contains(name)) {
            taken.insert(name);
            return name;
        }
    }
}

} // namespace

// Needed beside objectProperty, whose "-1" does not tell a missing property from one that holds
// "-1".
bool hasObjectProperty(const Tobects &object, const QString &name)
{
    return std::any_of(
        object.Props.cbegin(), object.Props.cend(), [&](const TVars &p) { return p.Name == name; });
}

QString objectProperty(const Tobects &object, const QString &name)
{
    // Searched from the end, because a name may occur more than once and the last one counts.
    for (auto it = object.Props.crbegin(); it != object.Props.crend(); ++it) {
        if (it->Name == name)
            return it->Value;
    }
    return QStringLiteral("-1");
}

void setObjectProperty(Tobects &object, const QString &name, const QString &value)
{
    if (!hasObjectProperty(object, name)) {
        object.Props.append(TVars { name, value });
        return;
    }
    // Every duplicate gets the value, so none is left with the old one whichever of them is read.
    for (TVars &p : object.Props) {
        if (p.Name == name)
            p.Value = value;
    }
}

QRect formRect(const DesignObjects &objects, qsizetype index)
{
    const Tobects &o = objects.at(index).object;
    return { formPosition(objects, index), QSize(o.Width, o.Height) };
}

// Only the returned copy changes. For a cell with a parent X and Y stay as they are, since its
// drawn place comes from ParentX and ParentY.
DesignObject withRect(const DesignObjects &objects, qsizetype index, const QRect &rect)
{
    DesignObject d = objects.at(index);
    const int parent = parentOf(objects, index);
    if (parent < 0) {
        d.object.X = rect.x();
        d.object.Y = rect.y();
    } else {
        // The drawn corner less the old offset is the parent's origin, and the new offset is
        // counted from there. Drawn at (35, 67) with offset (5, 7) the origin is (30, 60), so a
        // move to (50, 60) gives the offset (20, 0).
        const QPoint offset = rect.topLeft()
            - (formRect(objects, index).topLeft()
                - QPoint(number(d.object, kParentX), number(d.object, kParentY)));
        setObjectProperty(d.object, kParentX, QString::number(offset.x()));
        setObjectProperty(d.object, kParentY, QString::number(offset.y()));
    }
    d.object.Width = rect.width();
    d.object.Height = rect.height();
    return d;
}

DesignObjects aligned(const DesignObjects &objects, const QList<qsizetype> &indexes, Edge edge)
{
    DesignObjects result;
    if (indexes.isEmpty())
        return result;
    // The first index is the anchor and is not in the result: result k belongs to index k + 1 of
    // the list. With one index the result is empty.
    const QRect anchor = formRect(objects, indexes.first());
    for (qsizetype i : indexes.sliced(1)) {
        QRect r = formRect(objects, i);
        switch (edge) {
        case Edge::Left:
            r.moveLeft(anchor.left());
            break;
        case Edge::Right:
            // Moves the rectangle without resizing it. QRect's right edge is x + width - 1, but
            // both sides are measured so, and the edges meet exactly.
            r.moveRight(anchor.right());
            break;
        case Edge::Top:
            r.moveTop(anchor.top());
            break;
        case Edge::Bottom:
            r.moveBottom(anchor.bottom());
            break;
        }
        result.append(withRect(objects, i, r));
    }
    return result;
}

DesignObject newObject(const DesignObjects &objects, NewKind kind, QPoint position, const QString &text)
{
    // Both tables are indexed by the value of NewKind and must keep its order.
    static const QString kinds[]
        = { QStringLiteral("Tlabel"), QStringLiteral("TImage"), QStringLiteral("Tab") };
    static const QString names[]
        = { QStringLiteral("Text"), QStringLiteral("Picture"), QStringLiteral("Table") };
    const auto k = std::size_t(kind);
    QSet<QString> taken;
    DesignObject d;
    Tobects &o = d.object;
    o.Name = uniqueName(objects, names[k], taken);
    o.Kind = kinds[k];
    o.LeftLine = o.TopLine = o.RightLine = o.BottomLine = kind == NewKind::Picture ? 0 : 1;
    o.BackColor = kWhite;
    o.Text = text;
    // With Parent at "-1" below, X and Y are the drawn position, so the given point needs no
    // conversion.
    o.X = position.x();
    o.Y = position.y();
    o.Width = 150; // 50 mm by 7 mm
    o.Height = 21;
    const QString black = QStringLiteral("0");
    o.Props = {
        { kAliasProperty, kNoBlockAlias },
        { QStringLiteral("Visible"), QStringLiteral("Да") },
        { kParent, QStringLiteral("-1") },
        { kParentX, black },
        { kParentY, black },
        { QStringLiteral("FontName"), QStringLiteral("Times New Roman") },
        { QStringLiteral("FontSize"), QStringLiteral("10") },
        { QStringLiteral("FontStyle"), QString() },
        { QStringLiteral("FontColor"), black },
        { QStringLiteral("POSX"), black },
        { QStringLiteral("POSY"), black },
        { QStringLiteral("OTSTYP"), black },
        { QStringLiteral("TGColor"), black },
        { QStringLiteral("LGColor"), black },
        { QStringLiteral("WGColor"), black },
        { QStringLiteral("HGColor"), black },
    };
    if (kind == NewKind::Table) {
        // Two columns and two rows of 30 by 7 mm; the sums run over the counts inclusive.
        o.Props.append({ { QStringLiteral("ColCount"), QStringLiteral("1") },
            { QStringLiteral("RowCount"), QStringLiteral("1") },
            { QStringLiteral("ColWidth[0]"), QStringLiteral("90") },
            { QStringLiteral("ColWidth[1]"), QStringLiteral("90") },
            { QStringLiteral("RowHeight[0]"), QStringLiteral("21") },
            { QStringLiteral("RowHeight[1]"), QStringLiteral("21") } });
    }
    return d;
}

DesignObjects duplicates(const DesignObjects &objects, const QList<qsizetype> &indexes, QPoint offset)
{
    DesignObjects copies;
    // Shared by all the copies, so that they differ from each other too: on a form with Text1 and
    // Text2, copying both gives Text3 and Text4.
    QSet<QString> taken;
    for (qsizetype i : indexes) {
        // Parent is left alone: a copied cell hangs on the same parent as the original. That index
        // holds as long as the copies go behind the existing objects.
        DesignObject d = withRect(objects, i, formRect(objects, i).translated(offset));
        d.object.Name = uniqueName(objects, d.object.Name, taken);
        // Without the check an object that has no alias property would gain one.
        if (hasObjectProperty(d.object, kAliasProperty))
            setObjectProperty(d.object, kAliasProperty, kNoBlockAlias);
        copies.append(d);
    }
    return copies;
}

DesignObjects withPasted(const DesignObjects &objects, DesignObjects pasted, QPoint offset)
{
    QSet<QString> names;
    QSet<QString> aliases;
    for (const DesignObject &d : objects) {
        names.insert(d.object.Name);
        aliases.insert(objectProperty(d.object, kAliasProperty));
    }
    // Each pasted name and alias joins the sets once settled, so two pasted objects that share one
    // are told apart as well.
    QSet<QString> taken = names;
    for (DesignObject &d : pasted) {
        // A name the form does not have yet stays, so that computed values still find it.
        if (names.contains(d.object.Name))
            d.object.Name = uniqueName(objects, d.object.Name, taken);
        names.insert(d.object.Name);
        taken.insert(d.object.Name);
        const QString alias = objectProperty(d.object, kAliasProperty);
        if (hasObjectProperty(d.object, kAliasProperty) && alias != kNoBlockAlias && aliases.contains(alias))
            setObjectProperty(d.object, kAliasProperty, kNoBlockAlias);
        aliases.insert(alias);
        const int parent = number(d.object, kParent);
        // A pasted parent counts within the pasted list and is shifted by the form's size: on a
        // form of 4 objects parent 1 becomes 5. One beyond the pasted list becomes -1, or it would
        // point at a stranger.
        if (parent >= 0)
            setObjectProperty(
                d.object, kParent, QString::number(parent < pasted.size() ? parent + objects.size() : -1));
    }
    QList<QRect> occupied;
    for (qsizetype i = 0; i < objects.size(); ++i)
        occupied.append(formRect(objects, i));
    // The limit ends the search when the offset is zero or each new place is taken too; the
    // objects are then returned where the last move left them. The joined list is rebuilt on each
    // try, because parents resolve only in it.
    for (int tries = 0; tries < 20; ++tries) {
        const DesignObjects all = objects + pasted;
        bool onTop = false;
        for (qsizetype i = objects.size(); i < all.size() && !onTop; ++i)
            onTop = occupied.contains(formRect(all, i));
        if (!onTop)
            return all;
        // Cells placed by a pasted parent move with it.
        for (qsizetype i = 0; i < pasted.size(); ++i) {
            // Moving such a cell by its own X and Y as well would not change where it is drawn.
            if (parentOf(all, objects.size() + i) < 0) {
                pasted[i].object.X += offset.x();
                pasted[i].object.Y += offset.y();
            }
        }
    }
    return objects + pasted;
}

DesignObjects withoutObjects(const DesignObjects &objects, const QList<qsizetype> &indexes)
{
    const QSet<qsizetype> gone(indexes.cbegin(), indexes.cend());
    // Maps old indexes to new ones: removing 1 and 3 of five objects gives 0, -1, 1, -1, 2.
    QList<int> newIndex(objects.size(), -1);
    for (qsizetype i = 0, next = 0; i < objects.size(); ++i) {
        if (!gone.contains(i))
            newIndex[i] = int(next++);
    }
    DesignObjects result;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        if (gone.contains(i))
            continue;
        DesignObject d = objects.at(i);
        // Read directly, not through parentOf, because objects of other kinds may carry a Parent
        // too and it must follow the new numbering.
        const int parent = number(d.object, kParent);
        if (parent < 0 || parent >= objects.size()) {
            result.append(d);
            continue;
        }
        if (gone.contains(parent)) {
            // Taken from the old list, where the parent still exists. An object that is no text
            // cell gets its own X and Y back.
            const QPoint position = formRect(objects, i).topLeft();
            d.object.X = position.x();
            d.object.Y = position.y();
            setObjectProperty(d.object, kParent, QStringLiteral("-1"));
        } else {
            setObjectProperty(d.object, kParent, QString::number(newIndex.at(parent)));
        }
        result.append(d);
    }
    return result;
}

} // namespace designer
