// SPDX-License-Identifier: GPL-3.0-or-later
// Moving objects to the front or the back without changing the order of the blocks.
#include "objectorder.h"

#include "objectedits.h"

#include <QSet>

#include <algorithm>

namespace designer {
namespace {

const QString kParent = QStringLiteral("Parent");

bool isBlock(const DesignObject &d)
{
    return objectProperty(d.object, kAliasProperty) != kNoBlockAlias;
}

// The order of the old indexes after the move.
QList<qsizetype> newOrder(
    const DesignObjects &objects, const QSet<qsizetype> &moved, Stacking stacking, QStringList &held)
{
    QList<qsizetype> order;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        if (!moved.contains(i))
            order.append(i);
    }
    const bool front = stacking == Stacking::Front;
    // The block that stops a moved block: the next unmoved one towards the front, or the back.
    const auto stopAt = [&](qsizetype i) -> qsizetype {
        for (qsizetype j = i + (front ? 1 : -1); j >= 0 && j < objects.size(); j += front ? 1 : -1) {
            if (!moved.contains(j) && isBlock(objects.at(j)))
                return j;
        }
        return -1;
    };
    // Towards the back the moved objects are placed last first, so that they keep their own order.
    QList<qsizetype> movedInOrder(moved.cbegin(), moved.cend());
    std::sort(movedInOrder.begin(), movedInOrder.end());
    if (!front)
        std::reverse(movedInOrder.begin(), movedInOrder.end());
    for (qsizetype i : movedInOrder) {
        const qsizetype stop = isBlock(objects.at(i)) ? stopAt(i) : -1;
        if (stop < 0) {
            front ? order.append(i) : order.prepend(i);
            continue;
        }
        held.append(objects.at(i).object.Name);
        const qsizetype at = order.indexOf(stop);
        order.insert(front ? at : at + 1, i);
    }
    return order;
}

} // namespace

Restacked restacked(const DesignObjects &objects, const QList<qsizetype> &indexes, Stacking stacking)
{
    Restacked result;
    const QSet<qsizetype> moved(indexes.cbegin(), indexes.cend());
    const QList<qsizetype> order = newOrder(objects, moved, stacking, result.heldBlocks);
    QList<qsizetype> newIndex(objects.size(), -1);
    for (qsizetype k = 0; k < order.size(); ++k) {
        newIndex[order.at(k)] = k;
        result.objects.append(objects.at(order.at(k)));
    }
    for (DesignObject &d : result.objects) {
        bool ok = false;
        const int parent = objectProperty(d.object, kParent).toInt(&ok);
        if (ok && parent >= 0 && parent < objects.size())
            setObjectProperty(d.object, kParent, QString::number(newIndex.at(parent)));
    }
    // A cell placed by a parent that changed sides is drawn from another origin: its offset follows.
    // Front to back, a parent before its child is already where it was drawn, and one after it
    // counts with its position as written.
    for (qsizetype k = 0; k < order.size(); ++k)
        result.objects[k] = withRect(result.objects, k, formRect(objects, order.at(k)));
    for (qsizetype i : indexes)
        result.selection.append(newIndex.at(i));
    std::sort(result.selection.begin(), result.selection.end());
    return result;
}

} // namespace designer
