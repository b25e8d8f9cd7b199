// SPDX-License-Identifier: GPL-3.0-or-later
// The panel of the current object: name, text, geometry, visibility, alignment, background, font,
// the four border lines and every form property as a name-value table.
#pragma once

#include "designobject.h"

#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace platform {
class Ui;
}

namespace designer {

class ObjectPanel : public QWidget {
    Q_OBJECT
public:
    ObjectPanel(const platform::Ui &ui, QWidget *parent = nullptr);

    // Shows object (nothing when null) with its rectangle on the form; editing emits edited() with
    // the changed copy, or rectEdited() for the rectangle.
    void showObject(const DesignObject *object, const QRect &rect = {});

signals:
    // mergeId groups the edits of one control (typing) into one undo step.
    void edited(const QString &text, const designer::DesignObject &changed, int mergeId);
    void rectEdited(const QString &text, const QRect &rect, int mergeId);

private:
    struct Border {
        QSpinBox *width;
        QComboBox *style;
        QPushButton *color;
    };

    QWidget *makeBorders();
    QWidget *makeProperties();
    void change(const QString &text, int mergeId, const std::function<void(printform::Tobects &)> &edit);
    // Shows the colour on the button; none leaves it blank.
    static void setColorButton(QPushButton *button, std::optional<qint32> color);
    void chooseColor(const QString &text, const std::function<qint32 &(printform::Tobects &)> &field);
    void chooseBorderColor(int side);
    void chooseFont();
    void propertyCellChanged(int row, int column);
    void addProperty();
    void removeProperty();

    const platform::Ui &m_ui;
    DesignObject m_object;
    QRect m_rect;
    bool m_filling = false;
    QLineEdit *m_name;
    QLineEdit *m_kind;
    QPlainTextEdit *m_text;
    QSpinBox *m_geometry[4]; // X, Y, width, height in form units
    QDoubleSpinBox *m_millimetres[4]; // the same in millimetres
    QCheckBox *m_visible;
    QComboBox *m_horizontal;
    QComboBox *m_vertical;
    QPushButton *m_background;
    QPushButton *m_font;
    Border m_borders[4]; // top, left, right, bottom
    QTableWidget *m_properties;
};

} // namespace designer
