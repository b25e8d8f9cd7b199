// SPDX-License-Identifier: GPL-3.0-or-later
// The quick view panel: the picture drawn at its fixed size, shown whole, scaled to fit the panel.
#pragma once

#include <QImage>
#include <QObject>
#include <QRect>

class QLabel;
class QScrollArea;

namespace app {

class QuickViewPanel : public QObject {
    Q_OBJECT

public:
    QuickViewPanel(QScrollArea &panel, QLabel &image);

    // The picture as last drawn, what earlier drawings left on it included; null before the first.
    const QImage &picture() const { return m_picture; }
    // Shows the part area of picture, as large as the panel holds it whole; again whenever the panel
    // changes its size.
    void show(const QImage &picture, const QRect &area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();

    QScrollArea &m_panel;
    QLabel &m_image;
    QImage m_picture;
    QRect m_area;
};

} // namespace app
