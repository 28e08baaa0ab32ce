/*
 * Measures and paints multi-line text labels without a widget for each. Adding a label resolves
 * its font, colour and line pitch and, for an auto-size label, its box; painting then steps down
 * from the top of the box by that pitch. Regular text is drawn directly, bold text goes through
 * glyph outlines. Measuring and drawing split the text with the same function, so the measured
 * height matches the lines drawn.
 */
#include "qt/window/painted_labels.hpp"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>
#include <stdexcept>
#include <string>

#include "qt/window/window_fonts.hpp"

namespace {

QStringList Lines(const QString& text)
{
    return DisplayText(text).split(QLatin1Char('\n'));
}

// Debian's Tahoma Bold draws no heavier than the regular face at any size, so the window
// thickens Tahoma's bold glyphs by an outline of its own, a twelfth of the em wide; the
// advances stay those of the bold face. Glyphs from the fallback face (Hangul) have a real
// bold and are drawn as they come.
void DrawThickenedLine(QPainter& painter, const QString& line, const PaintedLabel& label, const QPointF& baseline)
{
    QTextLayout layout(line, label.font);
    layout.beginLayout();
    const QTextLine textLine = layout.createLine();
    layout.endLayout();
    // Glyph positions count from the top of the layout, so the origin is raised by the ascent to
    // land the glyphs on the given baseline.
    const QPointF origin(baseline.x(), baseline.y() - textLine.ascent());
    // The stroke straddles the contour: at 12 pixels it is 1 pixel wide and adds half a pixel on
    // each side.
    const QPen outline(label.color, label.font.pixelSize() / 12.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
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
}

// As wide as the widest line, as high as all lines together.
QSize MeasuredSize(const PaintedLabel& label)
{
    const QFontMetricsF metrics(label.font);
    const QStringList lines = Lines(label.text);
    qreal widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // Uses the same pitch as the drawing: two lines at a pitch of 13 make 26. Fractions are
    // rounded up so that the whole-pixel box is never smaller than the measure.
    const qreal height = static_cast<qreal>(lines.size()) * label.pitch.height;
    return {static_cast<int>(std::ceil(widest)), static_cast<int>(std::ceil(height))};
}

}  // namespace

QString DisplayText(const QString& text)
{
    QString lines = text;
    // Pairs go first; replacing the lone \r first would turn one \r\n into two breaks and add an
    // empty line.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

void DrawLabelText(QPainter& painter, const PaintedLabel& label)
{
    const QFontMetricsF metrics(label.font);
    const bool centred = label.control->alignment == layout::Alignment::Center;
    const bool thicken = label.font.bold();
    painter.save();
    painter.setFont(label.font);
    painter.setPen(label.color);
    painter.setRenderHint(QPainter::Antialiasing, thicken);
    qreal top = label.box.top();
    for (const QString& line : Lines(label.text)) {
        // A centred text wider than its box overflows both sides equally.
        const qreal left = centred ? label.box.left() + (label.box.width() - metrics.horizontalAdvance(line)) / 2
                                   : label.box.left();
        const QPointF baseline(left, top + label.pitch.ascent);
        if (thicken)
            DrawThickenedLine(painter, line, label, baseline);
        else
            painter.drawText(baseline, line);
        top += label.pitch.height;
    }
    painter.restore();
}

LineMetrics PaintedLabels::PitchOf(const QFont& font)
{
    for (const auto& [known, pitch] : pitches_)
        if (known == font)
            return pitch;
    pitches_.emplace_back(font, WindowsLineMetrics(font, devicePixelRatio_));
    return pitches_.back().second;
}

void PaintedLabels::Add(const layout::Control& control)
{
    PaintedLabel label{&control,
                       QString::fromStdU16String(std::u16string(control.caption)),
                       ToQFont(control.font),
                       ToQColor(control.font.color),
                       QRect(control.left, control.top, control.width, control.height),
                       {}};
    // The pitch has to be set before MeasuredSize, which multiplies by it; the zero it starts with
    // would give a box of no height.
    label.pitch = PitchOf(label.font);
    if (control.autoSize)
        label.box.setSize(MeasuredSize(label));
    labels_.push_back(label);
}

QRect PaintedLabels::SetText(std::size_t index, const QString& text)
{
    PaintedLabel& label = labels_.at(index);
    const QRect before = label.box;
    label.text = text;
    if (label.control->autoSize)
        label.box.setSize(MeasuredSize(label));
    // When a text shrinks from 50 to 30 pixels wide, the union is still 50 wide, so the old ink is
    // painted over too.
    return before.united(label.box);
}

void PaintedLabels::Paint(QPainter& painter, const QRect& dirty) const
{
    for (const PaintedLabel& label : labels_) {
        if (!label.box.intersects(dirty))
            continue;
        painter.save();
        // Set between save and restore, so that one label's clip does not carry over to the next.
        painter.setClipRect(label.box);
        DrawLabelText(painter, label);
        painter.restore();
    }
}

// The first match wins. Labels are only appended, so an index stays valid for later SetText calls.
std::size_t PaintedLabels::IndexOf(std::string_view name) const
{
    for (std::size_t i = 0; i < labels_.size(); ++i)
        if (labels_[i].control->name == name)
            return i;
    throw std::out_of_range("no label named " + std::string(name));
}
