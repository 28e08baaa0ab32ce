/*
 * Builds the calculator window from the layout table and ties it to the commands. The constructor
 * turns each table entry into the background picture, a painted label, an edit field or a button,
 * then wraps fields and labels in controls_, sets up the focus order and connects the clicks,
 * which all need the finished widgets. A click goes through RunGuarded to a member such as
 * btn2Click, which hands controls_ to a command; result texts come back through SetResultText. Key
 * presses meet the event filter first and may move the focus instead of reaching the widget. The
 * first show centres the window.
 */
#include "qt/window/tform1.hpp"

#include <QAccessible>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <stdexcept>

#include "commands/commands.hpp"
#include "commands/field_controls.hpp"
#include "commands/handler_for.hpp"
#include "commands/keyboard_order.hpp"
#include "layout/layout_table.hpp"
#include "qt/window/built_in_image.hpp"
#include "qt/window/command_button.hpp"
#include "qt/window/desktop_center.hpp"
#include "qt/window/field_edit.hpp"
#include "qt/window/form_accessible.hpp"
#include "qt/window/frame_extents.hpp"
#include "qt/window/live_controls.hpp"
#include "qt/window/window_fonts.hpp"

namespace {

using calc::Field;

QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QString ToQString(std::string_view name)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

Qt::WindowFlags FrameFlags(const layout::WindowSettings& window)
{
    // CustomizeWindowHint turns off Qt's default decorations, so a button missing from these flags
    // is missing from the title bar.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (window.minimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    if (window.maximizeBox)
        flags |= Qt::WindowMaximizeButtonHint;
    if (!window.resizable)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    return flags;
}

// The keys that can move the focus; Backtab is Qt's name for Shift+Tab.
std::optional<commands::Key> KeyOf(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return commands::Key::Tab;
    case Qt::Key_Left: return commands::Key::Left;
    case Qt::Key_Up: return commands::Key::Up;
    case Qt::Key_Right: return commands::Key::Right;
    case Qt::Key_Down: return commands::Key::Down;
    default: return std::nullopt;
    }
}

commands::Modifiers HeldWith(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers held = key.modifiers();
    // Backtab counts as Shift held even if the event does not report that modifier. The values are
    // positional: Shift, Control, Alt, Meta.
    return {key.key() == Qt::Key_Backtab || held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier),
            held.testFlag(Qt::AltModifier), held.testFlag(Qt::MetaModifier)};
}

// A plain function, since the accessibility factory takes a function pointer. The cast relies on
// the factory being installed for the class name "TForm1" only.
const PaintedLabels& LabelsOf(QObject* form)
{
    return static_cast<TForm1*>(form)->Labels();
}

}  // namespace

TForm1::TForm1(FormServices services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)), labels_(devicePixelRatioF())
{
    RegisterWindowFonts();
    InstallFormAccessibleFactory("TForm1", LabelsOf);

    const layout::WindowSettings& window = layout::Window;
    setWindowTitle(ToQString(window.caption));
    setWindowFlags(FrameFlags(window));
    setFixedSize(window.clientWidth, window.clientHeight);
    setFont(ToQFont(window.font));
    // Qt no longer clears the background before painting, so paintEvent has to cover every pixel
    // of the area it is given.
    setAttribute(Qt::WA_OpaquePaintEvent);

    for (const layout::Control& control : layout::Controls) {
        switch (control.kind) {
        case layout::Kind::Picture:
            picture_ = BuiltInPicture(control);
            pictureAt_ = QPoint(control.left, control.top);
            break;
        case layout::Kind::Label:
            labels_.Add(control);
            break;
        case layout::Kind::Field:
            AddField(control);
            break;
        case layout::Kind::Button:
            AddButton(control);
            break;
        }
    }

    // Made after the loop, once AddField has filled fields_. The message callback comes from
    // services_, because the services parameter has already been moved from.
    controls_ = std::make_unique<LiveControls>(
        fields_, [this](Field field) { return ResultText(field); },
        [this](Field field, const QString& text) { SetResultText(field, text); }, services_.showMessage);
    SetUpKeyboardOrder();
    WireHandlers();
}

// Defined here, where LiveControls is a complete type, which a unique_ptr needs to destroy it.
TForm1::~TForm1() = default;

void TForm1::AddField(const layout::Control& control)
{
    auto* field = new FieldEdit(control.numbersOnly, ToQFont(control.font), ToQColor(control.color),
                                ToQColor(control.font.color), this);
    field->setObjectName(ToQString(control.name));
    field->setGeometry(control.left, control.top, control.width, control.height);
    field->setAlignment(Qt::AlignCenter);
    field->setMaxLength(control.maxLength);
    field->setText(ToQString(control.caption));
    // Without a tab stop the field is skipped by Tab but still takes the focus from a mouse click.
    field->setFocusPolicy(control.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    field->setAccessibleName(ToQString(control.accessibleName));
    // The slot is the field's enum value; at() throws if that lies outside fields_.
    fields_.at(static_cast<std::size_t>(commands::FieldOfControl(control.name))) = field;
    // Keeps the address of the table entry, not a copy: SetUpKeyboardOrder finds the widget again
    // by comparing that address.
    widgets_.emplace_back(&control, field);
}

void TForm1::AddButton(const layout::Control& control)
{
    auto* button = new CommandButton(this);
    button->setObjectName(ToQString(control.name));
    button->setGeometry(control.left, control.top, control.width, control.height);
    button->setText(ToQString(control.caption));
    button->setFocusPolicy(control.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    // With no accessible name set, Qt offers the button's text to assistive technology.
    if (!control.accessibleName.empty())
        button->setAccessibleName(ToQString(control.accessibleName));
    widgets_.emplace_back(&control, button);
}

// The window sees the keys of its fields and buttons first and moves the focus by the keyboard
// rule; Qt's own focus chain follows the same order.
void TForm1::SetUpKeyboardOrder()
{
    for (const layout::Control* control : commands::KeyboardOrder()) {
        // Each control in the keyboard order must already have its widget here, as the search
        // result is used unchecked. Appending in this order keeps byKeyboardOrder_ parallel to
        // commands::KeyboardOrder(), so one index serves both lists.
        const auto made = std::find_if(widgets_.begin(), widgets_.end(),
                                       [control](const auto& entry) { return entry.first == control; });
        byKeyboardOrder_.push_back(made->second);
        made->second->installEventFilter(this);
    }
    // Chains neighbours pairwise: three widgets give the pairs (0, 1) and (1, 2). Starting at 1
    // also makes an empty list do nothing.
    for (std::size_t i = 1; i < byKeyboardOrder_.size(); ++i)
        setTabOrder(byKeyboardOrder_[i - 1], byKeyboardOrder_[i]);
    // The first focus arrives when the window is activated.
    if (const std::optional<std::size_t> first = commands::FirstFocus(commands::KeyboardOrder()))
        byKeyboardOrder_[*first]->setFocus();
}

// The one place where controls meet their handlers. Every handler runs guarded, so a
// failure reaches the application error dialog and never crosses Qt's event loop.
void TForm1::WireHandlers()
{
    for (const auto& [control, widget] : widgets_) {
        const HandlerMember handler = commands::HandlerFor<TForm1, QObject*>(control->handler);
        if (!handler)
            continue;
        QObject* sender = widget;
        // The member pointer and sender are captured by value, since the loop variables are gone
        // when the click comes. A field's clicked signal follows its own release handling, so a
        // selection made by the handler is not undone by the line edit.
        const auto run = [this, handler, sender] { RunGuarded(handler, sender); };
        if (auto* field = qobject_cast<FieldEdit*>(widget))
            connect(field, &FieldEdit::clicked, this, run);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            connect(button, &QAbstractButton::clicked, this, run);
    }
}

void TForm1::RunGuarded(HandlerMember handler, QObject* sender)
{
    try {
        (this->*handler)(sender);
    } catch (...) {
        // Must be called inside the catch block, where current_exception still refers to the
        // failure. Whatever the handler changed before throwing stays changed.
        services_.handleException(std::current_exception());
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // The type test comes first because the cast to QKeyEvent is valid only for key events.
    // Returning true keeps the key from the widget, so an arrow that moves the focus does not also
    // move a caret.
    if (event->type() == QEvent::KeyPress && MoveFocusByKey(watched, static_cast<const QKeyEvent&>(*event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

// True when the key moved the focus, or was one that moves it and found nowhere to go.
bool TForm1::MoveFocusByKey(const QObject* focused, const QKeyEvent& key)
{
    const std::optional<commands::Key> pressed = KeyOf(key.key());
    const auto at = std::find(byKeyboardOrder_.begin(), byKeyboardOrder_.end(), focused);
    if (!pressed || at == byKeyboardOrder_.end())
        return false;
    const auto from = static_cast<std::size_t>(at - byKeyboardOrder_.begin());
    // The kind of the focused control takes part in the choice, so the same key can move the focus
    // from one kind and be left to the widget on another.
    const commands::FocusMove move = commands::MoveOfKey(*pressed, HeldWith(key), commands::KeyboardOrder()[from]->kind,
                                                         commands::Arrangement::Window);
    if (move == commands::FocusMove::None)
        return false;
    if (const std::optional<std::size_t> to = commands::NextFocus(commands::KeyboardOrder(), from, move)) {
        const bool forward = move == commands::FocusMove::NextTabStop || move == commands::FocusMove::NextControl;
        // Arrow moves use the Tab reasons too. For FieldEdit either one counts as entry by
        // keyboard, so the whole text gets selected.
        byKeyboardOrder_[*to]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    return true;
}

QString TForm1::ResultText(Field field) const
{
    // IndexOf throws std::out_of_range unless the field is shown by a label; edit fields are
    // reached through fields_ instead.
    return labels_.All()[labels_.IndexOf(commands::ControlOf(field))].text;
}

void TForm1::SetResultText(Field field, const QString& text)
{
    const std::size_t index = labels_.IndexOf(commands::ControlOf(field));
    // SetText returns the old and new box together, so a label shrinking from 40 to 15 pixels wide
    // still has all 40 repainted and leaves no remains.
    update(labels_.SetText(index, text));
    if (QAccessible::isActive()) {
        // The cast holds because the factory installed in the constructor makes a FormAccessible
        // for this class. A label's text is its accessible name, hence NameChanged.
        if (auto* form = static_cast<FormAccessible*>(QAccessible::queryAccessibleInterface(this))) {
            QAccessibleEvent changed(form->Label(index), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
}

void TForm1::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The picture keeps its natural size in device pixels, also on a denser screen.
    const QRectF picture(pictureAt_, QSizeF(picture_.size()) / devicePixelRatioF());
    // At a ratio of 2 a picture 400 pixels wide covers 200 layout pixels; whatever part of the
    // dirty area lies beyond it is filled with the window colour. The labels come last, as they
    // lie over the picture.
    for (const QRect& uncovered : QRegion(event->rect()).subtracted(picture.toRect()))
        painter.fillRect(uncovered, ToQColor(layout::Window.color));
    painter.drawImage(picture, picture_);
    labels_.Paint(painter, event->rect());
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show made by the program places the window. Later shows, and those sent by
    // the window system such as a restore, leave it where the user put it.
    if (placed_ || event->spontaneous())
        return;
    placed_ = true;
    // The outer frame stands at the centre. The client area is placed inside it directly, which
    // does not depend on when Qt itself learns of the frame.
    const auto place = [this](const QMargins& frame) {
        // The outer size is the client size plus the frame. With a frame of 1 left and 30 on top,
        // an outer corner at (700, 300) puts the client area at (701, 330).
        const QPoint outerAt = DesktopCenter(AllScreensRect(), size().grownBy(frame));
        setGeometry(QRect(outerAt + QPoint(frame.left(), frame.top()), size()));
    };
    // The same function runs now with the frame known so far and again if the window manager
    // answers late, so it must work when called twice.
    place(FrameMarginsAhead(*this, place));
}

// The click members are reached through HandlerFor by the handler named in the layout table. They
// ignore the sender, need controls_ to exist and may throw, since RunGuarded catches.
void TForm1::btn1Click(QObject*) { commands::ResetAll(*controls_); }
void TForm1::btn2Click(QObject*) { commands::Calculate(*controls_); }
void TForm1::btn3Click(QObject*) { commands::ResetAllButWeapon(*controls_); }
void TForm1::edt1Click(QObject*) { commands::SelectField(*controls_, Field::edt1); }
void TForm1::edt2Click(QObject*) { commands::SelectField(*controls_, Field::edt2); }
void TForm1::edt3Click(QObject*) { commands::SelectField(*controls_, Field::edt3); }
void TForm1::edt4Click(QObject*) { commands::SelectField(*controls_, Field::edt4); }
void TForm1::edt5Click(QObject*) { commands::SelectField(*controls_, Field::edt5); }
void TForm1::edt6Click(QObject*) { commands::SelectField(*controls_, Field::edt6); }
void TForm1::edt7Click(QObject*) { commands::SelectField(*controls_, Field::edt7); }
void TForm1::edt8Click(QObject*) { commands::SelectField(*controls_, Field::edt8); }
void TForm1::edt9Click(QObject*) { commands::SelectField(*controls_, Field::edt9); }
void TForm1::edt10Click(QObject*) { commands::SelectField(*controls_, Field::edt10); }
void TForm1::edt11Click(QObject*) { commands::SelectField(*controls_, Field::edt11); }
void TForm1::edt12Click(QObject*) { commands::SelectField(*controls_, Field::edt12); }
