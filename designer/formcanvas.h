// SPDX-License-Identifier: GPL-3.0-or-later
// The page of the designer: the form drawn as it prints on an A4 outline, the selection with its
// handles, selecting by clicks and a rubber band, moving by dragging and with the arrow keys,
// resizing by the handles, an optional snap grid.
#pragma once

#include "formpicture.h"

#include <QWidget>

class QPainter;

#include <optional>

namespace designer {

class FormDocument;

class FormCanvas : public QWidget {
    Q_OBJECT
public:
    // Pictures of the form with relative paths are found from pictureDir, the program folder.
    FormCanvas(FormDocument &document, const QString &pictureDir, QWidget *parent = nullptr);

    // Screen pixels per form unit.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    const QList<qsizetype> &selection() const { return m_selection; }
    void setSelection(const QList<qsizetype> &selection);
    // The step of the snap grid in form units; 0: no grid.
    void setGrid(int step);

    // A rectangle in form units on this widget, and back.
    QRect screenRect(const QRect &formRect) const;
    QRect formArea(const QRect &screenRect) const;

signals:
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Which part of the selected object a drag takes: the whole or one of its eight handles.
    enum Grip { None, Move, Left = 1 << 2, Right = 1 << 3, Top = 1 << 4, Bottom = 1 << 5 };

    QPoint toForm(QPointF screen) const;
    qsizetype objectAt(QPoint formPoint) const;
    int gripAt(QPoint screen) const;
    QRect draggedRect(qsizetype index) const;
    QPoint snappedDelta(QPoint delta) const;
    void finishBand(Qt::KeyboardModifiers modifiers);
    void drawGrid(QPainter &painter) const;
    void moveSelection(QPoint delta, int mergeId);
    void updateSize();

    FormDocument &m_document;
    QString m_pictureDir;
    FormPicture m_picture; // drawn anew when the form or the zoom changes
    bool m_pictureCurrent = false;
    double m_zoom = 1.5;
    QList<qsizetype> m_selection;
    int m_grip = None;
    QPoint m_pressForm;
    QPoint m_dragDelta;
    int m_grid = 0;
    std::optional<QRect> m_band; // the rubber band being drawn, form units
};

} // namespace designer
