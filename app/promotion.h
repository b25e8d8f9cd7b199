// SPDX-License-Identifier: GPL-3.0-or-later
// The promotional texts shown over the desktop for a moment when the program starts.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace app {

// A frameless, see-through window that takes neither focus nor input and closes itself: the
// nearest a desktop with its own compositor allows to painting on the bare screen.
class Promotion : public QWidget {
    Q_OBJECT

public:
    // The texts lie right of and below textsTopLeft, a point on the screen.
    Promotion(QString slogan, QString webAddress, int milliseconds, QWidget *owner, QPoint textsTopLeft);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // In the texts' colours, or all in one colour (for the mask).
    void paintTexts(QPainter &painter, const QColor &only = QColor()) const;

    QString m_slogan;
    QString m_webAddress;
};

} // namespace app
