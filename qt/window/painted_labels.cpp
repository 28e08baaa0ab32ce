#include "qt/window/painted_labels.hpp"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <stdexcept>
#include <string>

#include "qt/window/window_fonts.hpp"

namespace {

constexpr int TextFlags = Qt::AlignTop | Qt::TextExpandTabs;

QSize MeasuredSize(const QFont& font, const QString& text)
{
    return QFontMetrics(font).size(Qt::TextExpandTabs, DisplayText(text));
}

// Tahoma's bold face is drawn no heavier than its regular one from 19 pixels up, so at
// those sizes the window thickens Tahoma's glyphs by an outline of its own. Glyphs from the
// fallback face (Hangul) have a real bold and are drawn as they come.
constexpr int ThickenFromPixels = 19;

bool NeedsThickening(const QFont& font)
{
    return font.bold() && font.pixelSize() >= ThickenFromPixels;
}

void DrawThickened(QPainter& painter, const PaintedLabel& label, bool centred)
{
    const QFontMetricsF metrics(label.font);
    const QPen outline(label.color, label.font.pixelSize() / 12.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setRenderHint(QPainter::Antialiasing);
    qreal top = label.box.top();
    for (const QString& line : DisplayText(label.text).split(QLatin1Char('\n'))) {
        QTextLayout layout(line, label.font);
        layout.beginLayout();
        QTextLine textLine = layout.createLine();
        layout.endLayout();
        const qreal width = textLine.naturalTextWidth();
        const QPointF origin(centred ? label.box.left() + (label.box.width() - width) / 2 : label.box.left(), top);
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QRawFont face = run.rawFont();
            if (face.familyName() != label.font.family()) {
                painter.drawGlyphRun(origin, run);
                continue;
            }
            QPainterPath path;
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < glyphs.size(); ++i)
                path.addPath(face.pathForGlyph(glyphs[i]).translated(origin + positions[i]));
            painter.fillPath(path, label.color);
            painter.strokePath(path, outline);
        }
        top += metrics.lineSpacing();
    }
}

}  // namespace

QString DisplayText(const QString& text)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

void PaintedLabels::Add(const layout::Control& control)
{
    PaintedLabel label{&control,
                       QString::fromStdU16String(std::u16string(control.caption)),
                       ToQFont(control.font),
                       ToQColor(control.font.color),
                       QRect(control.left, control.top, control.width, control.height)};
    if (control.autoSize)
        label.box.setSize(MeasuredSize(label.font, label.text));
    labels_.push_back(label);
}

QRect PaintedLabels::SetText(std::size_t index, const QString& text)
{
    PaintedLabel& label = labels_.at(index);
    const QRect before = label.box;
    label.text = text;
    if (label.control->autoSize)
        label.box.setSize(MeasuredSize(label.font, label.text));
    return before.united(label.box);
}

void PaintedLabels::Paint(QPainter& painter, const QRect& dirty) const
{
    for (const PaintedLabel& label : labels_) {
        if (!label.box.intersects(dirty))
            continue;
        painter.save();
        painter.setClipRect(label.box);
        painter.setFont(label.font);
        painter.setPen(label.color);
        // A centred text wider than its box overflows both sides equally, so the clip
        // cuts the same amount off each end.
        const bool centred = label.control->alignment == layout::Alignment::Center;
        if (NeedsThickening(label.font))
            DrawThickened(painter, label, centred);
        else
            painter.drawText(label.box, (centred ? Qt::AlignHCenter : Qt::AlignLeft) | TextFlags,
                             DisplayText(label.text));
        painter.restore();
    }
}

std::size_t PaintedLabels::IndexOf(std::string_view name) const
{
    for (std::size_t i = 0; i < labels_.size(); ++i)
        if (labels_[i].control->name == name)
            return i;
    throw std::out_of_range("no label named " + std::string(name));
}
