#include "qt/window/painted_labels.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <stdexcept>
#include <string>

#include "qt/window/window_fonts.hpp"

namespace {

constexpr int TextFlags = Qt::AlignTop | Qt::TextExpandTabs;

QSize MeasuredSize(const QFont& font, const QString& text)
{
    return QFontMetrics(font).size(Qt::TextExpandTabs, DisplayText(text));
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
        const int horizontal =
            label.control->alignment == layout::Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft;
        painter.drawText(label.box, horizontal | TextFlags, DisplayText(label.text));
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
