// SPDX-License-Identifier: GPL-3.0-or-later
// The icon engine that asks the style for a standard icon when it is drawn and keeps what it drew.
#include "standardicon.h"

#include <QApplication>
#include <QIconEngine>
#include <QList>
#include <QPainter>
#include <QPointer>

#include <utility>

namespace app {

namespace {

class ShownIconEngine : public QIconEngine {
public:
    ShownIconEngine(const QStyle &style, QStyle::StandardPixmap which) : m_style(&style), m_which(which) { }

    QIconEngine *clone() const override { return new ShownIconEngine(*this); }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // The style's icon is made for the picture and dropped with the sizes it holds beside it.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        const Shown wanted { size, mode, state, scale };
        for (const auto &[shown, picture] : std::as_const(m_shown)) {
            if (shown == wanted)
                return picture;
        }
        const QStyle *style = m_style ? m_style.data() : QApplication::style();
        QPixmap picture = style->standardIcon(m_which).pixmap(size / scale, scale, mode, state);
        m_shown.append({ wanted, picture });
        return picture;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale
            = painter->device() ? painter->device()->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }

private:
    struct Shown {
        QSize size;
        QIcon::Mode mode;
        QIcon::State state;
        qreal scale;

        bool operator==(const Shown &) const = default;
    };

    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QList<std::pair<Shown, QPixmap>> m_shown;
};

} // namespace

QIcon shownStandardIcon(const QStyle &style, QStyle::StandardPixmap which)
{
    return QIcon(new ShownIconEngine(style, which));
}

} // namespace app
