// SPDX-License-Identifier: GPL-3.0-or-later
// The paint device that records the runs of text drawn on it.
#include "textrecorder.h"

#include <QPaintEngine>

namespace gridtable {

// Turns each text item a painter draws into a positioned run and drops the other drawing. A
// QPainter on a TextRecorder gets the Engine from paintEngine() and calls drawTextItem(), which
// appends to m_runs. The runs gather, over several painters too, until takeRuns() hands them over
// and leaves the list empty.
class TextRecorder::Engine : public QPaintEngine {
public:
    Engine() : QPaintEngine(AllFeatures) { }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState &) override { }

    void drawTextItem(const QPointF &baseline, const QTextItem &item) override
    {
        QStaticText text(item.text());
        // The default format would guess, and could read a text such as "<b>" as markup.
        text.setTextFormat(Qt::PlainText);
        // Static text is placed by its top-left corner, not its baseline: baseline y 20 with
        // ascent 12 gives 8.
        m_runs.append({ baseline - QPointF(0, item.ascent()), item.font(), text });
    }

    // Rectangles, lines, points and ellipses come here as paths or polygons, tiles as pictures.
    using QPaintEngine::drawPolygon;
    void drawPath(const QPainterPath &) override { }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override { }

    QList<TextRun> m_runs;
};

TextRecorder::TextRecorder(QSize size, const QPaintDevice &meantFor)
    : m_engine(std::make_unique<Engine>()), m_size(size), m_dpiX(meantFor.logicalDpiX()),
      m_dpiY(meantFor.logicalDpiY())
{
}

// Defaulted here because unique_ptr can delete Engine only where the class is complete.
TextRecorder::~TextRecorder() = default;

QPaintEngine *TextRecorder::paintEngine() const
{
    return m_engine.get();
}

QList<TextRun> TextRecorder::takeRuns()
{
    return std::exchange(m_engine->m_runs, {});
}

int TextRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmDpiX:
    case PdmPhysicalDpiX:
        return m_dpiX;
    case PdmDpiY:
    case PdmPhysicalDpiY:
        return m_dpiY;
    case PdmWidthMM:
        // 25.4 mm to the inch in whole numbers: 960 pixels at 96 dpi give 243840 / 960 = 254 mm.
        return m_size.width() * 254 / (10 * m_dpiX);
    case PdmHeightMM:
        return m_size.height() * 254 / (10 * m_dpiY);
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return 0;
    case PdmDevicePixelRatio:
        return 1;
    default:
        return QPaintDevice::metric(metric);
    }
}

} // namespace gridtable
