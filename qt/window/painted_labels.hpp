#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <vector>

#include "layout/control.hpp"
#include "qt/window/window_fonts.hpp"

class QPainter;

// A label the window draws itself over the picture: text only, clipped to its box.
struct PaintedLabel {
    const layout::Control* control;
    QString text;
    QFont font;
    QColor color;
    QRect box;
    LineMetrics pitch;  // as Windows measures the face
};

// The labels of the window in creation order, which is their painting order. Labels measure
// their text in whole device pixels of a screen of the given ratio.
class PaintedLabels {
public:
    explicit PaintedLabels(qreal devicePixelRatio) : devicePixelRatio_(devicePixelRatio) {}
    void Add(const layout::Control& control);
    // Sets a label's text; an auto-size label takes the size of its new text.
    // Returns the area to repaint, old and new box together.
    QRect SetText(std::size_t index, const QString& text);
    void Paint(QPainter& painter, const QRect& dirty) const;

    const std::vector<PaintedLabel>& All() const { return labels_; }
    // The index of the label of that name; throws std::out_of_range when there is none.
    std::size_t IndexOf(std::string_view name) const;

private:
    LineMetrics PitchOf(const QFont& font);

    qreal devicePixelRatio_;
    std::vector<PaintedLabel> labels_;
    // Few faces serve many labels, and reading a face's metrics is slow.
    std::vector<std::pair<QFont, LineMetrics>> pitches_;
};

// The text as drawn: each line break of the caption starts a new line.
QString DisplayText(const QString& text);

// Draws a label's text at its box, unclipped: each line at the face's line pitch, left-aligned
// or centred on the box according to the label.
void DrawLabelText(QPainter& painter, const PaintedLabel& label);
