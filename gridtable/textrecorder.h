// SPDX-License-Identifier: GPL-3.0-or-later
// A paint device that keeps the texts drawn on it, each where it was drawn, and draws nothing else.
#pragma once

#include <QFont>
#include <QList>
#include <QPaintDevice>
#include <QPointF>
#include <QStaticText>

#include <memory>

namespace gridtable {

// A run of text as a painter drew it: its top-left corner (its baseline less its ascent) and font,
// and its glyphs, laid out when it is first drawn and kept.
struct TextRun {
    QPointF topLeft;
    QFont font;
    QStaticText text;
};

// Records the runs of text a painter draws on it; lines, fills and pictures are dropped. Its
// resolution is that of the device the texts are meant for, so they are laid out as on it.
class TextRecorder : public QPaintDevice {
public:
    TextRecorder(QSize size, const QPaintDevice &meantFor);
    ~TextRecorder() override;

    QPaintEngine *paintEngine() const override;
    QList<TextRun> takeRuns();

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    std::unique_ptr<Engine> m_engine;
    QSize m_size;
    int m_dpiX;
    int m_dpiY;
};

} // namespace gridtable
