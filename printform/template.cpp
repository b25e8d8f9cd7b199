// SPDX-License-Identifier: GPL-3.0-or-later
// Template files: the block texts of one document.
#include "multilinetext.h"
#include "printform.h"

#include "platform/setaside.h"
#include "platform/textfile.h"

#include <QFileInfo>

namespace printform {
namespace {

const QString kBegin = QStringLiteral("{B#@2}");
const QString kEnd = QStringLiteral("{E#@2}");
constexpr int kNameLineLength = 37;

} // namespace

void PrintForm::WriteTemplate(const QString &path) const
{
    platform::TextWriter out(path);
    out.writeLine(QString::number(m_blocks.size()));
    out.writeLine(kBegin);
    out.writeLine(kEnd);
    for (const Tar &block : m_blocks) {
        const Tobects &o = object(block.ObjectIndex);
        out.writeLine(QString(QStringLiteral("Name block =") + o.Name).left(kNameLineLength));
        out.writeLine(kBegin);
        out.writeLines(o.Text);
        out.writeLine(kEnd);
    }
    out.commit();
}

void PrintForm::ReadTemplate(const QString &path)
{
    // "Сохранить как шаблон" may write over a template that failed to read.
    platform::readOrSetAside(path, QFileInfo(path).fileName(), [&] {
        platform::TextReader in(path);
        in.readLine(); // the block count, which matching by position does not need
        TextMarkers markers;
        markers.begin = in.readLine();
        markers.end = in.readLine();
        for (const Tar &block : m_blocks) {
            in.readLine(); // "Name block =" and the object's name
            object(block.ObjectIndex).Text = readMultiLineText(in, markers);
        }
    });
}

} // namespace printform
