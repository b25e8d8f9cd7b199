// SPDX-License-Identifier: GPL-3.0-or-later
// The current object's panel: every control edits a copy of the object and hands it on.
#include "objectpanel.h"

#include "objectedits.h"

#include "platform/colors.h"
#include "platform/cp1251.h"
#include "platform/ui.h"
#include "printform/styles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace designer {
namespace {

using printform::Tobects;

// Undo merge ids: each control types into its own step; property cells count on from kProperty.
enum Merge { kName = 100, kText = 200, kGeometry = 300, kBorderWidth = 400, kProperty = 1000 };

// In form units; at three to a millimetre this is about 33333 mm.
constexpr int kLargestUnits = 100000;
constexpr double kUnitsPerMm = 3;

// Indexed by side in the order top, left, right, bottom, the same as in lineWidth, lineStyle and
// the row labels of makeBorders. All four must change together.
const QString kColorProps[] = { QStringLiteral("TGColor"), QStringLiteral("LGColor"),
    QStringLiteral("WGColor"), QStringLiteral("HGColor") };

// Field numbers follow the geometry rows: x, y, width, height. Moving keeps the size and resizing
// keeps the top left corner, so one field never disturbs another.
QRect withField(QRect r, int i, int value)
{
    switch (i) {
    case 0:
        r.moveLeft(value);
        break;
    case 1:
        r.moveTop(value);
        break;
    case 2:
        r.setWidth(value);
        break;
    default:
        r.setHeight(value);
        break;
    }
    return r;
}

// Returns a reference into the object, so the same function serves reading and writing. The side
// must be 0 to 3; it is not checked.
qint32 &lineWidth(Tobects &o, int side)
{
    qint32 *widths[] = { &o.TopLine, &o.LeftLine, &o.RightLine, &o.BottomLine };
    return *widths[side];
}

quint8 &lineStyle(Tobects &o, int side)
{
    quint8 *styles[] = { &o.TopLineStyle, &o.LeftLineStyle, &o.RightLineStyle, &o.BottomLineStyle };
    return *styles[side];
}

// The fallback is for text that is no number. A missing property arrives from objectProperty as
// "-1" and so gives -1, not the fallback.
qint32 numberOr(const QString &text, qint32 fallback)
{
    bool ok = false;
    const qint32 value = text.toInt(&ok);
    return ok ? value : fallback;
}

// Name, text and properties are what the panel lets the user type; Kind is read-only there and is
// not tested.
bool encodable(const Tobects &o)
{
    using platform::cp1251::canEncode;
    return canEncode(o.Name) && canEncode(o.Text)
        && std::all_of(o.Props.cbegin(), o.Props.cend(),
            [](const printform::TVars &p) { return canEncode(p.Name) && canEncode(p.Value); });
}

QComboBox *comboOf(const QStringList &items, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->addItems(items);
    return combo;
}

} // namespace

ObjectPanel::ObjectPanel(const platform::Ui &ui, QWidget *parent) : QWidget(parent), m_ui(ui)
{
    auto *form = new QFormLayout;
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("Name"));
    m_name->setMaxLength(25);
    m_kind = new QLineEdit(this);
    m_kind->setReadOnly(true);
    m_text = new QPlainTextEdit(this);
    m_text->setFixedHeight(m_text->fontMetrics().lineSpacing() * 4 + 12);
    form->addRow(tr("Имя:"), m_name);
    form->addRow(tr("Вид:"), m_kind);
    form->addRow(tr("Текст:"), m_text);

    auto *geometry = new QGridLayout;
    const QString labels[] = { tr("X:"), tr("Y:"), tr("Ширина:"), tr("Высота:") };
    const QString names[]
        = { QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Width"), QStringLiteral("Height") };
    // Millimetres are written with the decimal comma whatever the system's locale.
    QLocale russian(QLocale::Russian, QLocale::Russia);
    // Without this option thousands would be shown with a separator between the digit groups.
    russian.setNumberOptions(QLocale::OmitGroupSeparator);
    for (int i = 0; i < 4; ++i) {
        // A position may be negative, a size may not.
        const int low = i < 2 ? -kLargestUnits : 0;
        m_geometry[i] = new QSpinBox(this);
        m_geometry[i]->setObjectName(names[i]);
        m_geometry[i]->setRange(low, kLargestUnits);
        m_geometry[i]->setSuffix(tr(" ед."));
        m_geometry[i]->setToolTip(tr("В единицах формы: три единицы — один миллиметр"));
        m_millimetres[i] = new QDoubleSpinBox(this);
        m_millimetres[i]->setObjectName(names[i] + QStringLiteral("Mm"));
        m_millimetres[i]->setLocale(russian);
        m_millimetres[i]->setDecimals(1);
        m_millimetres[i]->setRange(low / kUnitsPerMm, kLargestUnits / kUnitsPerMm);
        m_millimetres[i]->setSuffix(tr(" мм"));
        // With tracking on, typing 12 would first apply 1 mm, and refilling the field would
        // disturb the typing.
        m_millimetres[i]->setKeyboardTracking(false); // taken on Enter or on leaving the field
        m_millimetres[i]->setToolTip(tr("В миллиметрах на бумаге"));
        geometry->addWidget(new QLabel(labels[i], this), i, 0);
        geometry->addWidget(m_geometry[i], i, 1);
        geometry->addWidget(m_millimetres[i], i, 2);
    }
    form->addRow(geometry);

    m_visible = new QCheckBox(tr("Виден при печати"), this);
    form->addRow(m_visible);
    m_horizontal = comboOf({ tr("по левому краю"), tr("по центру"), tr("по правому краю") }, this);
    m_vertical = comboOf({ tr("по верхнему краю"), tr("посередине"), tr("по нижнему краю") }, this);
    form->addRow(tr("По горизонтали:"), m_horizontal);
    form->addRow(tr("По вертикали:"), m_vertical);
    m_background = new QPushButton(this);
    m_font = new QPushButton(this);
    form->addRow(tr("Фон:"), m_background);
    form->addRow(tr("Шрифт:"), m_font);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(makeBorders());
    layout->addWidget(makeProperties(), 1);

    // The signal textEdited comes only from the user's typing, not from setText in showObject.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString &name) {
        change(tr("имя объекта"), kName, [&](Tobects &o) { o.Name = name; });
    });
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] {
        // The editor gives bare line feeds while the object's text holds CR LF pairs; showObject
        // converts the other way. This signal also comes when the text is set by code, which
        // change ignores while the panel is being filled.
        const QString text = m_text->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        change(tr("текст объекта"), kText, [&](Tobects &o) { o.Text = text; });
    });
    for (int i = 0; i < 4; ++i) {
        // The position is the one drawn, also for a cell placed by its parent.
        const QString text = i < 2 ? tr("перемещение") : tr("изменение размера");
        connect(m_geometry[i], &QSpinBox::valueChanged, this, [this, i, text](int value) {
            // These edits bypass change, so they test m_filling themselves. They hand on the whole
            // drawn rectangle instead of an object, because for a cell with a parent it is not the
            // object's X and Y.
            if (!m_filling)
                emit rectEdited(text, withField(m_rect, i, value), kGeometry + i);
        });
        // Rounds to whole units: 16.7 mm is 50.1 and becomes 50, which is shown as 16.7 again. The
        // merge id is that of the unit field in the same row, as both edit one value.
        connect(m_millimetres[i], &QDoubleSpinBox::valueChanged, this, [this, i, text](double mm) {
            if (!m_filling)
                emit rectEdited(
                    text, withField(m_rect, i, int(std::lround(mm * kUnitsPerMm))), kGeometry + i);
        });
    }
    // The signal toggled also comes from setChecked in showObject; change drops it then. The id -1
    // is none of those in Merge, so the step is not tied to a typing control.
    connect(m_visible, &QCheckBox::toggled, this, [this](bool on) {
        change(tr("видимость"), -1, [&](Tobects &o) {
            setObjectProperty(
                o, QStringLiteral("Visible"), on ? QStringLiteral("Да") : QStringLiteral("Нет"));
        });
    });
    // The signal activated comes only from the user's choice. The index itself is stored, 0 for
    // left, 1 for centre and 2 for right, so the order of the items is part of the data.
    connect(m_horizontal, &QComboBox::activated, this, [this](int index) {
        change(tr("выравнивание"), -1,
            [&](Tobects &o) { setObjectProperty(o, QStringLiteral("POSX"), QString::number(index)); });
    });
    connect(m_vertical, &QComboBox::activated, this, [this](int index) {
        change(tr("выравнивание"), -1,
            [&](Tobects &o) { setObjectProperty(o, QStringLiteral("POSY"), QString::number(index)); });
    });
    connect(m_background, &QPushButton::clicked, this,
        [this] { chooseColor(tr("цвет фона"), [](Tobects &o) -> qint32 & { return o.BackColor; }); });
    connect(m_font, &QPushButton::clicked, this, &ObjectPanel::chooseFont);
    // Last, because it writes to every control, including those made by makeBorders and
    // makeProperties. The panel starts disabled and blank.
    showObject(nullptr);
}

QWidget *ObjectPanel::makeBorders()
{
    auto *box = new QWidget(this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(tr("Линии:"), box), 0, 0);
    grid->addWidget(new QLabel(tr("толщина"), box), 0, 1);
    grid->addWidget(new QLabel(tr("стиль"), box), 0, 2);
    grid->addWidget(new QLabel(tr("цвет"), box), 0, 3);
    const QString sides[] = { tr("сверху"), tr("слева"), tr("справа"), tr("снизу") };
    // The position in this list is the number stored as the line's style, so items must not be
    // reordered.
    const QStringList styles
        = { tr("сплошная"), tr("штрих"), tr("пунктир"), tr("штрих-пунктир"), tr("штрих-пунктир-пунктир") };
    for (int side = 0; side < 4; ++side) {
        Border &b = m_borders[side];
        b.width = new QSpinBox(box);
        // A wider line in the object is shown as 20 but keeps its width, since filling the panel
        // does not write back.
        b.width->setRange(0, 20);
        b.width->setToolTip(tr("0 — линии нет"));
        b.style = comboOf(styles, box);
        b.color = new QPushButton(box);
        grid->addWidget(new QLabel(sides[side], box), side + 1, 0);
        grid->addWidget(b.width, side + 1, 1);
        grid->addWidget(b.style, side + 1, 2);
        grid->addWidget(b.color, side + 1, 3);
        connect(b.width, &QSpinBox::valueChanged, this, [this, side](int width) {
            change(tr("толщина линии"), kBorderWidth + side, [&](Tobects &o) { lineWidth(o, side) = width; });
        });
        connect(b.style, &QComboBox::activated, this, [this, side](int style) {
            change(tr("стиль линии"), -1, [&](Tobects &o) { lineStyle(o, side) = quint8(style); });
        });
        connect(b.color, &QPushButton::clicked, this, [this, side] { chooseBorderColor(side); });
    }
    return box;
}

QWidget *ObjectPanel::makeProperties()
{
    auto *box = new QWidget(this);
    auto *layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    m_properties = new QTableWidget(0, 2, box);
    m_properties->setHorizontalHeaderLabels({ tr("Свойство"), tr("Значение") });
    m_properties->horizontalHeader()->setStretchLastSection(true);
    m_properties->verticalHeader()->hide();
    m_properties->verticalHeader()->setDefaultSectionSize(m_properties->fontMetrics().height() + 6);
    auto *add = new QPushButton(tr("Добавить свойство"), box);
    auto *remove = new QPushButton(tr("Удалить свойство"), box);
    layout->addWidget(new QLabel(tr("Свойства:"), box), 0, 0, 1, 2);
    layout->addWidget(m_properties, 1, 0, 1, 2);
    layout->addWidget(add, 2, 0);
    layout->addWidget(remove, 2, 1);
    // The signal also comes when showObject sets the items; propertyCellChanged leaves at once
    // then.
    connect(m_properties, &QTableWidget::cellChanged, this, &ObjectPanel::propertyCellChanged);
    connect(add, &QPushButton::clicked, this, &ObjectPanel::addProperty);
    connect(remove, &QPushButton::clicked, this, &ObjectPanel::removeProperty);
    return box;
}

// Takes its own copy of the object, so the pointer need not stay valid after the call. The
// rectangle comes separately because it is the drawn one, with the parent resolved. A null pointer
// disables and blanks the panel.
void ObjectPanel::showObject(const DesignObject *object, const QRect &rect)
{
    setEnabled(object != nullptr);
    m_object = object ? *object : DesignObject {};
    m_rect = rect;
    const Tobects &o = m_object.object;
    // The setters below send the same signals as the user's edits. Without the flag, filling the
    // panel would come back as a series of changes, some made of half-filled fields.
    m_filling = true;
    // Set only when different: while the user types, the field already holds this text, and
    // setting it again would move the cursor. The text editor below is treated alike.
    if (m_name->text() != o.Name)
        m_name->setText(o.Name);
    m_kind->setText(o.Kind);
    const QString text = QString(o.Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (m_text->toPlainText() != text)
        m_text->setPlainText(text);
    const int geometry[] = { rect.x(), rect.y(), rect.width(), rect.height() };
    for (int i = 0; i < 4; ++i) {
        m_geometry[i]->setValue(geometry[i]);
        m_millimetres[i]->setValue(geometry[i] / kUnitsPerMm);
    }
    // Only this exact value ticks the box; a missing property reads as "-1" and leaves it clear.
    m_visible->setChecked(objectProperty(o, QStringLiteral("Visible")) == QStringLiteral("Да"));
    // For a missing property or text that is no number the index is -1, which leaves the list with
    // nothing chosen.
    m_horizontal->setCurrentIndex(int(numberOr(objectProperty(o, QStringLiteral("POSX")), -1)));
    m_vertical->setCurrentIndex(int(numberOr(objectProperty(o, QStringLiteral("POSY")), -1)));
    setColorButton(m_background, object ? std::optional<qint32>(o.BackColor) : std::nullopt);
    m_font->setText(object ? QStringLiteral("%1, %2 %3")
                                 .arg(objectProperty(o, QStringLiteral("FontName")),
                                     objectProperty(o, QStringLiteral("FontSize")),
                                     objectProperty(o, QStringLiteral("FontStyle")))
                           : QString());
    for (int side = 0; side < 4; ++side) {
        m_borders[side].width->setValue(lineWidth(m_object.object, side));
        m_borders[side].style->setCurrentIndex(lineStyle(m_object.object, side));
        setColorButton(m_borders[side].color,
            object ? std::optional<qint32>(numberOr(objectProperty(o, kColorProps[side]), 0)) : std::nullopt);
    }
    // Items are changed in place: an edit arrives here from inside the signal of the edited item.
    m_properties->setRowCount(int(o.Props.size()));
    for (int row = 0; row < o.Props.size(); ++row) {
        const QString texts[] = { o.Props.at(row).Name, o.Props.at(row).Value };
        for (int column = 0; column < 2; ++column) {
            // Rows added by setRowCount have no items yet, so those are created here; the others
            // are reused.
            if (QTableWidgetItem *item = m_properties->item(row, column))
                item->setText(texts[column]);
            else
                m_properties->setItem(row, column, new QTableWidgetItem(texts[column]));
        }
    }
    m_filling = false;
}

// The common path of the edits that change the object itself. The edit works on a copy, and
// m_object is not updated here: whoever receives the signal must call showObject with the new
// object, or the next edit starts from the old one.
void ObjectPanel::change(const QString &text, int mergeId, const std::function<void(Tobects &)> &edit)
{
    if (m_filling)
        return;
    DesignObject changed = m_object;
    edit(changed.object);
    // An edit that changes nothing sends no signal and so leaves no empty step behind.
    if (changed == m_object)
        return;
    // The form file is Windows-1251: a character it cannot hold is refused, not lost on saving.
    if (!encodable(changed.object)) {
        m_ui.beep();
        // The controls still show the refused character, so they are filled again from the
        // unchanged object. A copy is passed because showObject assigns to m_object.
        const DesignObject shown = m_object;
        showObject(&shown, m_rect);
        return;
    }
    emit edited(text, changed, mergeId);
}

void ObjectPanel::setColorButton(QPushButton *button, std::optional<qint32> color)
{
    if (!color) {
        button->setText(QString());
        button->setStyleSheet(QString());
        return;
    }
    const QColor c = platform::colorFromWindows(*color);
    button->setText(c.name());
    // Lightness runs from 0 to 255; below the middle the text turns white, so the colour's name
    // stays readable on its own background.
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2 }")
            .arg(c.name(), c.lightness() < 128 ? QStringLiteral("white") : QStringLiteral("black")));
}

// The accessor is used twice: on m_object to read the starting colour, and on the copy inside
// change to write the chosen one. A cancelled dialog changes nothing.
void ObjectPanel::chooseColor(const QString &text, const std::function<qint32 &(Tobects &)> &field)
{
    const std::optional<QColor> color
        = m_ui.dialogs().chooseColor(platform::colorFromWindows(field(m_object.object)));
    if (color)
        change(text, -1, [&](Tobects &o) { field(o) = platform::colorToWindows(*color); });
}

// Line colours are kept as property text, not as fields of the object, so the accessor of
// chooseColor cannot reach them.
void ObjectPanel::chooseBorderColor(int side)
{
    const qint32 current = numberOr(objectProperty(m_object.object, kColorProps[side]), 0);
    const std::optional<QColor> color = m_ui.dialogs().chooseColor(platform::colorFromWindows(current));
    if (color) {
        change(tr("цвет линии"), -1, [&](Tobects &o) {
            setObjectProperty(o, kColorProps[side], QString::number(platform::colorToWindows(*color)));
        });
    }
}

void ObjectPanel::chooseFont()
{
    const Tobects &o = m_object.object;
    QFont font(objectProperty(o, QStringLiteral("FontName")));
    // QFont accepts only sizes above zero. Text that is no number gives 10, while a missing size
    // reads as -1 and is raised to 1.
    font.setPointSize(std::max(1, int(numberOr(objectProperty(o, QStringLiteral("FontSize")), 10))));
    printform::applyFontStyles(
        font, printform::StyleFromLetters(objectProperty(o, QStringLiteral("FontStyle"))));
    const QColor color
        = platform::colorFromWindows(numberOr(objectProperty(o, QStringLiteral("FontColor")), 0));
    const std::optional<platform::FontChoice> choice = m_ui.dialogs().chooseFont({ font, color });
    if (!choice)
        return;
    // All four properties are set in one change, so a font choice is a single edit.
    change(tr("шрифт"), -1, [&](Tobects &edited) {
        setObjectProperty(edited, QStringLiteral("FontName"), choice->font.family());
        setObjectProperty(edited, QStringLiteral("FontSize"), QString::number(choice->font.pointSize()));
        setObjectProperty(edited, QStringLiteral("FontStyle"),
            printform::StyleToLetters(printform::fontStyles(choice->font)));
        setObjectProperty(
            edited, QStringLiteral("FontColor"), QString::number(platform::colorToWindows(choice->color)));
    });
}

void ObjectPanel::propertyCellChanged(int row, int column)
{
    // Besides the filling, this skips rows that no property stands behind, which would index past
    // the end of Props below.
    if (m_filling || row >= m_object.object.Props.size())
        return;
    const QString value = m_properties->item(row, column)->text();
    // Each cell gets its own id, two to a row: the value in row 3 has 1000 + 6 + 1 = 1007.
    change(tr("свойство"), kProperty + row * 2 + column, [&](Tobects &o) {
        // Addressed by row, not by name, since names may repeat. A name is cut to 255 characters,
        // a value is not.
        printform::TVars &prop = o.Props[row];
        (column == 0 ? prop.Name : prop.Value) = column == 0 ? value.left(255) : value;
    });
}

void ObjectPanel::addProperty()
{
    change(tr("новое свойство"), -1, [](Tobects &o) {
        o.Props.append({ QStringLiteral("Новое"), QString() });
    });
    // The new property is appended last, so its row is the last one. This counts on showObject
    // having run before change returns; otherwise the row is not there yet.
    m_properties->setCurrentCell(m_properties->rowCount() - 1, 0);
}

void ObjectPanel::removeProperty()
{
    // With no current cell the row is -1 and nothing is removed. Removing by row takes just the
    // chosen one of several properties with the same name.
    const int row = m_properties->currentRow();
    if (row >= 0 && row < m_object.object.Props.size())
        change(tr("удаление свойства"), -1, [row](Tobects &o) { o.Props.removeAt(row); });
}

} // namespace designer
