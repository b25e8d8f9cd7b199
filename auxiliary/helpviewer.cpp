// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: the topic list, loading a topic, links, and the editor moved back when it hides.
#include "helpviewer.h"

#include "helpplacement.h"
#include "ui_helpviewer.h"

#include "platform/guard.h"
#include "platform/ui.h"
#include "richtext/rtfreader.h"
#include "richtext/weblinks.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace auxiliary {
namespace {

constexpr int kTopicListWidth = 73;
// The viewer's place at the screen's top-left corner, and the least height it is shortened to
// when it stands beside a window that leaves less room.
constexpr QPoint kHome(-7, -2);
constexpr int kMinimumHeight = 150;

} // namespace

TForm16::TForm16(workspace::Workspace &ws, platform::Ui &ui, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_ws(ws), m_ui(ui),
      m_form(std::make_unique<::Ui::TForm16>())
{
    m_form->setupUi(this);
    setAttribute(Qt::WA_QuitOnClose, false);
    m_usualSize = size();
    move(kHome);
    QFont linkFont = m_form->ListBox1->font();
    linkFont.setUnderline(true);
    m_form->ListBox1->setFont(linkFont);
    QPalette topics = m_form->ListBox1->palette();
    topics.setColor(QPalette::Text, Qt::blue);
    m_form->ListBox1->setPalette(topics);
    m_form->Splitter1->setSizes({ kTopicListWidth, width() - kTopicListWidth });
    m_form->Splitter1->setStretchFactor(1, 1);
    QPalette text = m_form->RichEdit1->palette();
    text.setColor(QPalette::Base, palette().color(QPalette::ToolTipBase));
    text.setColor(QPalette::Text, palette().color(QPalette::ToolTipText));
    m_form->RichEdit1->setPalette(text);
    m_form->Label1->setText(
        QStringLiteral("Полный текст справки в формате Doc можно скачать на странице программы %1")
            .arg(ws.settings.webAddress));
    m_form->Label1->installEventFilter(this);

    connect(m_form->ListBox1, &QListWidget::itemClicked, this,
        platform::guarded(m_ui, this, &TForm16::ListBox1Click));
    connect(
        m_form->Button1, &QPushButton::clicked, this, platform::guarded(m_ui, this, &TForm16::Button1Click));
    connect(m_form->RichEdit1, &QTextBrowser::anchorClicked, this,
        [this](const QUrl &link) { m_ui.shell().openDocument(link.toString()); });
}

TForm16::~TForm16() = default;

void TForm16::LoadTopic(const QString &topicFile)
{
    LoadFile(m_ws.programDir.file(topicFile));
}

void TForm16::ShowTopic(const QString &topicFile)
{
    LoadTopic(topicFile);
    ShowViewer();
}

void TForm16::ShowViewer()
{
    // Shown while a modal window runs (the editor), it belongs to that window, or the modal window
    // would block it.
    QWidget *owner = QApplication::activeModalWidget();
    // The window the user asked from: the viewer must not hide what it explains.
    QWidget *opener = owner ? owner : QApplication::activeWindow();
    if (owner != this && parentWidget() != owner) {
        const QPoint at = pos();
        m_changingOwner = true;
        setParent(owner, windowFlags());
        m_changingOwner = false;
        move(at);
    }
    show();
    if (opener && opener != this)
        placeBeside(*opener);
    raise();
    activateWindow();
}

void TForm16::placeBeside(const QWidget &opener)
{
    const QScreen *screen = opener.screen();
    if (!screen)
        return;
    resize(m_usualSize);
    const QSize frame = frameGeometry().size() - size();
    const QRect place = placeHelpViewer(QRect(kHome, frameGeometry().size()), opener.frameGeometry(),
        screen->availableGeometry(), kMinimumHeight);
    move(place.topLeft());
    resize(place.size() - frame);
}

void TForm16::LoadFile(const QString &path)
{
    const QByteArray content = readHelpTopic(path);
    QTextDocument *document = m_form->RichEdit1->document();
    richtext::setRichOrPlainText(content, *document);
    if (m_detectLinks)
        richtext::markWebAddresses(*document);
    m_form->RichEdit1->moveCursor(QTextCursor::Start);
}

void TForm16::FormActivate()
{
    m_form->ListBox1->clear();
    const QList<HelpTopic> topics = listHelpTopics(m_ws.programDir.file(QStringLiteral("help")));
    for (const HelpTopic &topic : topics) {
        auto *item = new QListWidgetItem(topic.name, m_form->ListBox1);
        item->setData(Qt::UserRole, topic.path);
        item->setToolTip(topic.name);
    }
    m_form->ListBox1->setCurrentRow(-1);
    fitTopicList();
    if (!m_detectLinks) {
        m_detectLinks = true;
        richtext::markWebAddresses(*m_form->RichEdit1->document());
    }
}

void TForm16::fitTopicList()
{
    // Wide enough for the longest name, but the text keeps most of the window.
    const QListWidget *list = m_form->ListBox1;
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(i)->text()));
    const int frame = 2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 12;
    const int wanted = std::clamp(widest + frame, kTopicListWidth, std::max(kTopicListWidth, width() / 3));
    const QList<int> sizes = m_form->Splitter1->sizes();
    if (sizes.size() == 2 && sizes.at(0) < wanted)
        m_form->Splitter1->setSizes({ wanted, sizes.at(0) + sizes.at(1) - wanted });
}

void TForm16::ListBox1Click(QListWidgetItem *item)
{
    // Each topic opens its own file, also when its name holds a further dot.
    LoadFile(item->data(Qt::UserRole).toString());
}

void TForm16::Button1Click()
{
    close();
}

void TForm16::Label1Click()
{
    m_ui.shell().openDocument(m_ws.settings.webAddress);
}

bool TForm16::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        platform::runGuarded(m_ui, [this] { FormActivate(); });
    return QWidget::event(event);
}

bool TForm16::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form->Label1 && event->type() == QEvent::MouseButtonRelease)
        platform::runGuarded(m_ui, [this] { Label1Click(); });
    return QWidget::eventFilter(watched, event);
}

void TForm16::hideEvent(QHideEvent *event)
{
    // However it goes, with "Закрыть", its frame or the window it belongs to.
    if (m_editor && !m_changingOwner)
        m_editor->move(m_editor->x(), 0);
    QWidget::hideEvent(event);
}

} // namespace auxiliary
