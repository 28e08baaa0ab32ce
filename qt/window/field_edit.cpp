#include "qt/window/field_edit.hpp"

#include <QClipboard>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGraphicsEffect>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <algorithm>
#include <cmath>

namespace {

bool IsAsciiDigits(const QString& text)
{
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

const QColor BorderColor(0x7a, 0x7a, 0x7a);

// Debian's Tahoma Bold draws no heavier than the regular face, so a field emboldens bold text
// itself as Windows does for a face without a bold: it draws the text again, shifted sideways
// by whole device pixels, a copy per pixel of added stem width (about a twelfth of the em, at
// least one), spread around the text so that it stays centred. These are the offsets in
// layout pixels, the text itself at 0.
QList<qreal> OverstrikeOffsets(const QFont& font, qreal devicePixelRatio)
{
    if (!font.bold())
        return {0};
    const int added = std::max(1, static_cast<int>(std::lround(font.pixelSize() * devicePixelRatio / 12)));
    QList<qreal> offsets;
    for (int step = -(added / 2); step <= added - added / 2; ++step)
        offsets.append(step / devicePixelRatio);
    return offsets;
}

// Bold text is drawn fully hinted: its stems then stand on whole pixels, and the copies
// thicken them cleanly instead of smearing them. Nothing measures a field's text.
QFont FieldFont(QFont font)
{
    if (font.bold())
        font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Set while a field is drawn for overstriking: its text alone, without caret or border.
bool capturingText = false;

// Draws no caret into a field's picture taken for overstriking, so that the caret keeps its width.
class CaretlessWhileCapturing : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_TextCursorWidth && capturingText)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QStyle* FieldStyle()
{
    static QStyle* const style = [] {
        QStyle* made = new CaretlessWhileCapturing;
        made->setParent(QCoreApplication::instance());
        return made;
    }();
    return style;
}

// Qt lays out a field's text, so bold text is overstruck from a picture of the field as Qt
// draws it. The text is lighter than its ground, so where the shifted picture lies over the
// field the lighter pixel wins. Only the inside of the border is overstruck.
class OverstrikeEffect : public QGraphicsEffect {
public:
    explicit OverstrikeEffect(QWidget* field) : QGraphicsEffect(field), field_(field) {}

protected:
    void draw(QPainter* painter) override
    {
        const QList<qreal> offsets = OverstrikeOffsets(field_->font(), painter->device()->devicePixelRatio());
        if (offsets.size() < 2) {
            drawSource(painter);
            return;
        }
        // Both pictures are taken afresh: drawing the source directly could reuse the text
        // picture that the effect source keeps from its last call.
        QPoint at;
        const QPixmap drawn = sourcePixmap(Qt::LogicalCoordinates, &at, NoPad);
        capturingText = true;
        const QPixmap text = sourcePixmap(Qt::LogicalCoordinates, nullptr, NoPad);
        capturingText = false;
        painter->drawPixmap(at, drawn);
        painter->save();
        painter->setClipRect(sourceBoundingRect(Qt::LogicalCoordinates).adjusted(1, 1, -1, -1));
        painter->setCompositionMode(QPainter::CompositionMode_Lighten);
        for (const qreal offset : offsets)
            if (offset != 0)
                painter->drawPixmap(QPointF(at) + QPointF(offset, 0), text);
        painter->restore();
    }

private:
    const QWidget* field_;
};

}  // namespace

FieldEdit::FieldEdit(bool numbersOnly, const QFont& font, const QColor& background, const QColor& text,
                     QWidget* parent)
    : QLineEdit(parent), numbersOnly_(numbersOnly)
{
    setStyle(FieldStyle());
    setGraphicsEffect(new OverstrikeEffect(this));
    setFont(FieldFont(font));
    // A palette and a painted border instead of a style sheet: the style-sheet style costs
    // start-up time and memory for what is one line of drawing.
    QPalette colors = palette();
    colors.setColor(QPalette::Base, background);
    colors.setColor(QPalette::Window, background);
    colors.setColor(QPalette::Text, text);
    colors.setColor(QPalette::WindowText, text);
    setPalette(colors);
    setFrame(false);
    // The text lies within the border, without padding.
    setTextMargins(1, 1, 1, 1);
}

void FieldEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (capturingText)
        return;
    QPainter painter(this);
    painter.setPen(BorderColor);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// A typed character is text the key would insert. Pasted text never comes this way, so it
// is not filtered.
bool FieldEdit::RefusesTyped(const QString& text) const
{
    return numbersOnly_ && !text.isEmpty() && text.at(0).isPrint() && !IsAsciiDigits(text);
}

void FieldEdit::keyPressEvent(QKeyEvent* event)
{
    // Ctrl or Alt alone make a shortcut (Ctrl+V pastes); AltGr, which some set-ups report
    // as Ctrl+Alt, types a character.
    const Qt::KeyboardModifiers held =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool typing = held == Qt::NoModifier || held == (Qt::ControlModifier | Qt::AltModifier);
    if (typing && RefusesTyped(event->text())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FieldEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!numbersOnly_ || IsAsciiDigits(event->commitString())) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Drop the composed characters; the field keeps its text.
    QInputMethodEvent refused(QString(), {});
    QLineEdit::inputMethodEvent(&refused);
    event->accept();
}

void FieldEdit::mousePressEvent(QMouseEvent* event)
{
    leftPressed_ = event->button() == Qt::LeftButton;
    // A press of another button that brought the focus leaves the whole text selected, where
    // the line edit would put the caret at the pointer.
    const bool keepSelection = selectedByPress_ && !leftPressed_;
    selectedByPress_ = false;
    if (keepSelection) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void FieldEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    leftPressed_ = false;
    QLineEdit::mouseDoubleClickEvent(event);
}

void FieldEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the primary selection where there is one; with nothing to
    // paste it leaves the selection as it is instead of dropping it.
    const bool nothingToPaste = event->button() == Qt::MiddleButton &&
                                QGuiApplication::clipboard()->text(QClipboard::Selection).isEmpty();
    if (!nothingToPaste)
        QLineEdit::mouseReleaseEvent(event);
    const bool wasClick = leftPressed_ && event->button() == Qt::LeftButton;
    if (event->button() == Qt::LeftButton)
        leftPressed_ = false;
    // The client area is what lies within the one-pixel border.
    if (wasClick && rect().adjusted(1, 1, -1, -1).contains(event->position().toPoint()))
        emit clicked();
}

void FieldEdit::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    const bool byLeftPress =
        reason == Qt::MouseFocusReason && (QGuiApplication::mouseButtons() & Qt::LeftButton);
    const bool backFromElsewhere =
        returning_ && (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason);
    returning_ = false;
    QLineEdit::focusInEvent(event);
    if (!byLeftPress && !backFromElsewhere)
        selectAll();
    selectedByPress_ = reason == Qt::MouseFocusReason && !byLeftPress;
}

void FieldEdit::focusOutEvent(QFocusEvent* event)
{
    returning_ = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    selectedByPress_ = false;
    QLineEdit::focusOutEvent(event);
}
