/*
 * Builds the program's main window from a layout table and runs it until it closes. Build makes
 * the frame and then each table entry: the picture and labels are kept as data and painted by the
 * window, while fields and buttons become child windows tied to their handlers. After that,
 * messages arrive through Procedure and Handle, keys pass PreTranslateMessage first, and clicks
 * end in RunHandler, which calls the commands through controls_. The members focus_ and
 * firstFocus_ carry the keyboard focus across deactivation and minimising. Exceptions caught in
 * key, message and handler code end in Report rather than crossing into system code.
 */
#include "win32/window/tform1.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <type_traits>

#include "commands/commands.hpp"
#include "commands/field_controls.hpp"
#include "commands/handler_for.hpp"
#include "commands/keyboard_order.hpp"
#include "layout/layout_table.hpp"
#include "rules/desktop_center.hpp"
#include "rules/layout_scaling.hpp"
#include "win32/wide.hpp"
#include "win32/window/colors.hpp"
#include "win32/window/command_button.hpp"
#include "win32/window/control_ids.hpp"
#include "win32/window/field_edit.hpp"
#include "win32/window/form_accessible.hpp"
#include "win32/window/input_method.hpp"
#include "win32/window/live_controls.hpp"
#include "win32/window/visual_styles_query.hpp"

namespace {

using calc::Field;

constexpr wchar_t ClassName[] = L"TForm1";

// A picture is built in as a bitmap resource named after its file, without the extension.
std::wstring ResourceName(std::string_view file)
{
    // Cuts at the first dot, so "a.b.bmp" gives "a"; with no dot, find returns npos and the whole
    // name is kept.
    const std::string_view stem = file.substr(0, file.find('.'));
    // Widens char by char without any decoding, which is right only for ASCII names.
    return std::wstring(stem.begin(), stem.end());
}

[[noreturn]] void ThrowLastError(const char* what)
{
    // Takes the thread's last error as it stands now, so the code reported belongs to whichever
    // call set it last.
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

// The keys that can move the focus in the window.
std::optional<commands::Key> KeyOf(WPARAM virtualKey)
{
    // Keys without a value here, Enter and Escape among them, are left for PreTranslateMessage to
    // decide.
    switch (virtualKey) {
    case VK_TAB: return commands::Key::Tab;
    case VK_LEFT: return commands::Key::Left;
    case VK_UP: return commands::Key::Up;
    case VK_RIGHT: return commands::Key::Right;
    case VK_DOWN: return commands::Key::Down;
    default: return std::nullopt;
    }
}

bool Held(int virtualKey)
{
    // The high bit of the SHORT means the key is down, which makes the value negative. The state
    // is that of the message being handled, not of the keyboard at this instant.
    return GetKeyState(virtualKey) < 0;
}

int MeasureTextHeight(HDC screen, HFONT windowFont)
{
    // The old font goes back before the result is checked, so a failure does not leave the
    // caller's device context with this font selected.
    const HGDIOBJ previous = SelectObject(screen, windowFont);
    SIZE size{};
    const BOOL measured = GetTextExtentPoint32W(screen, L"0", 1, &size);
    SelectObject(screen, previous);
    if (!measured)
        ThrowLastError("GetTextExtentPoint32W");
    return size.cy;
}

int FullTextHeight(HDC dc, HFONT font)
{
    // tmHeight is ascent plus descent, without the extra spacing between lines.
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    return metrics.tmHeight;
}

DWORD FrameStyle(const layout::WindowSettings& window)
{
    // WS_CLIPCHILDREN keeps the window's own painting off the fields and buttons. WS_VISIBLE is
    // absent, so nothing appears until Show.
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    if (window.minimizeBox)
        style |= WS_MINIMIZEBOX;
    if (window.maximizeBox)
        style |= WS_MAXIMIZEBOX;
    if (window.resizable)
        style |= WS_THICKFRAME;
    return style;
}

RECT ToRect(const rules::Box& box)
{
    // RECT holds edges instead of sizes: left 10, top 20, width 30, height 40 becomes 10, 20, 40,
    // 60.
    return {box.left, box.top, box.left + box.width, box.top + box.height};
}

rules::Box DesignBox(const layout::Control& control)
{
    return {control.left, control.top, control.width, control.height};
}

void RegisterFormClass(HINSTANCE instance, WNDPROC procedure)
{
    // Registering a name twice for one instance fails, so a later form in the same process uses
    // the class already there.
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(instance, ClassName, &existing))
        return;
    // No background brush is set; painting the background is left to Paint, and WM_ERASEBKGND is
    // answered without drawing.
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = ClassName;
    if (!RegisterClassExW(&windowClass))
        ThrowLastError("RegisterClassExW");
}

}  // namespace

FormSystem ActualSystem()
{
    // The real sources of the visual style state and the text height; the three-argument
    // constructor accepts others in their place.
    return {QueryVisualStyles, MeasureTextHeight};
}

TForm1::TForm1(HINSTANCE instance, FormServices services) : TForm1(instance, std::move(services), ActualSystem())
{
}

TForm1::TForm1(HINSTANCE instance, FormServices services, FormSystem system)
    : instance_(instance), services_(std::move(services)), system_(std::move(system))
{
    // The destructor does not run for an object whose constructor threw, so a half-built window
    // has to be taken down here.
    try {
        Build();
    } catch (...) {
        TearDown();
        throw;
    }
    // From here on, destroying the window ends the event loop.
    quitOnDestroy_ = true;
}

TForm1::~TForm1()
{
    // Cleared before the window goes, so that destroying the form object does not post a quit
    // request.
    quitOnDestroy_ = false;
    TearDown();
}

void TForm1::Build()
{
    // The order of the steps matters: the class before the frame, the window font before the scale
    // measured with it, the frame before the children that need it as parent, and all the controls
    // before the keyboard order and LiveControls.
    RegisterFormClass(instance_, Procedure);
    const layout::WindowSettings& window = layout::Window;
    // Owned by a smart pointer so that the screen's device context is released even when a later
    // step throws.
    const std::unique_ptr<std::remove_pointer_t<HDC>, void (*)(HDC)> screen(
        GetDC(nullptr), [](HDC dc) { ReleaseDC(nullptr, dc); });

    // The program declares no density awareness: the system reports the density it emulates.
    const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSY);
    windowFont_ =
        fonts_.Get(rules::WindowFontHeight(window.font.height, dpi, window.pixelsPerInch), window.font.bold);
    // Compares the window font's measured height here with the height recorded in the layout;
    // boxes, fonts and client size all follow this one scale.
    const rules::LayoutScale scale{system_.textHeight(screen.get(), windowFont_), window.textHeight};
    const auto scaledBox = [&](const layout::Control& control) {
        return ToRect(scale.Scales() ? rules::ScaleBox(DesignBox(control), scale) : DesignBox(control));
    };
    // A control's own font follows the scale, or keeps its design height when nothing scales,
    // whereas the window font above is always worked out from the density.
    const auto ownFont = [&](const layout::Control& control) {
        const int height =
            scale.Scales() ? rules::ScaleFontHeight(control.font.height, dpi, scale) : control.font.height;
        return fonts_.Get(height, control.font.bold);
    };

    CreateFrame(scale.Scales() ? rules::ScaleLength(window.clientWidth, scale) : window.clientWidth,
                scale.Scales() ? rules::ScaleLength(window.clientHeight, scale) : window.clientHeight);
    // Table order is creation order, and for labels also painting order, so moving an entry can
    // change what overlaps what.
    for (const layout::Control& control : layout::Controls) {
        switch (control.kind) {
        case layout::Kind::Picture:
            AddPicture(control);
            break;
        case layout::Kind::Label:
            labels_.Add(control, scaledBox(control), ownFont(control));
            break;
        case layout::Kind::Field:
            AddChild(control, AddField(control, scaledBox(control), ownFont(control), screen.get()));
            break;
        case layout::Kind::Button:
            AddChild(control, AddButton(control, scaledBox(control)));
            break;
        }
    }
    // Has to wait until the loop has added every label, since it sizes those present.
    labels_.Measure(screen.get());

    ApplyLabelBackground();
    SetUpKeyboardOrder();
    // The array of field handles is passed by value, so it must be complete by now; a field
    // created later would be unknown to the commands.
    controls_ = std::make_unique<LiveControls>(
        fields_, [this](Field field) { return ResultText(field); },
        [this](Field field, std::wstring text) { SetResultText(field, std::move(text)); }, services_.showMessage);
}

// What the members do not release by themselves: the window and the accessible object's link
// to it.
void TForm1::TearDown()
{
    // A window the user has already closed left handle_ null in WM_NCDESTROY, so it is not
    // destroyed twice. Otherwise DestroyWindow runs WM_DESTROY and WM_NCDESTROY before it returns.
    if (handle_)
        DestroyWindow(handle_);
    // Only the form's own reference is given up. A client may still hold the object, which is why
    // it is detached and released rather than deleted.
    if (accessible_) {
        accessible_->Detach();
        accessible_->Release();
        accessible_ = nullptr;
    }
}

void TForm1::CreateFrame(int clientWidth, int clientHeight)
{
    const DWORD style = FrameStyle(layout::Window);
    RECT outer{0, 0, clientWidth, clientHeight};
    // Grows the rectangle outwards, so left and top can turn negative and the size must be taken
    // as a difference. With 8-pixel borders and 31 pixels on top, a 400 by 300 client gives -8,
    // -31, 408, 308: a window of 416 by 339.
    AdjustWindowRectEx(&outer, style, FALSE, 0);
    // An unowned top-level window: it carries the program's taskbar entry.
    CreateWindowExW(0, ClassName, ToWide(layout::Window.caption).c_str(), style, 0, 0, outer.right - outer.left,
                    outer.bottom - outer.top, nullptr, nullptr, instance_, this);
    // Procedure stores handle_ during WM_NCCREATE, from the `this` passed as the last argument, so
    // the returned handle is not needed. If creation fails after that, WM_NCDESTROY has cleared it
    // again.
    if (!handle_)
        ThrowLastError("CreateWindowExW");
}

void TForm1::AddPicture(const layout::Control& control)
{
    // There is one picture member, so a second picture entry in the table would replace the first.
    picture_ = ResourcePicture(instance_, ResourceName(control.picture).c_str());
    // At its natural size, whatever the density.
    pictureBox_ = {control.left, control.top, control.left + picture_.Width(), control.top + picture_.Height()};
}

HWND TForm1::AddField(const layout::Control& control, const RECT& box, HFONT font, HDC screen)
{
    // ES_AUTOHSCROLL lets the text run past the field's width instead of stopping the typing at
    // its edge.
    DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_CENTER | ES_AUTOHSCROLL;
    if (control.numbersOnly)
        style |= ES_NUMBER;
    if (control.tabStop)
        style |= WS_TABSTOP;
    // The height follows the font: its full text height and three pixels above and below.
    const int height = FullTextHeight(screen, font) + 6;
    // Only the box's left, top and width are used. A font with a text height of 16 makes the field
    // 22 high, whatever the layout says.
    HWND field = CreateWindowExW(0, L"EDIT", ToWide(control.caption).c_str(), style, box.left, box.top,
                                 box.right - box.left, height, handle_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(control.name))), instance_,
                                 nullptr);
    if (!field)
        ThrowLastError("CreateWindowExW EDIT");
    // Sent after creation because an edit control starts with the system font; FALSE asks for no
    // redraw.
    SendMessageW(field, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // The typing and pasting limit; the program's own writes are not capped.
    SendMessageW(field, EM_LIMITTEXT, static_cast<WPARAM>(control.maxLength), 0);
    // The slot is the numeric value of the calc::Field that the control's name stands for; at()
    // throws if that lies outside the array.
    fields_.at(static_cast<std::size_t>(commands::FieldOfControl(control.name))) = field;
    return field;
}

HWND TForm1::AddButton(const layout::Control& control, const RECT& box)
{
    DWORD style = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON;
    if (control.tabStop)
        style |= WS_TABSTOP;
    HWND button = CreateWindowExW(0, L"BUTTON", ToWide(control.caption).c_str(), style, box.left, box.top,
                                  box.right - box.left, box.bottom - box.top, handle_,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(control.name))),
                                  instance_, nullptr);
    if (!button)
        ThrowLastError("CreateWindowExW BUTTON");
    // Buttons take the window's font, while fields take the font of their own layout entry.
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(windowFont_), FALSE);
    return button;
}

// The one place where controls meet their handlers.
void TForm1::AddChild(const layout::Control& control, HWND window)
{
    const HandlerMember handler = commands::HandlerFor<TForm1, HWND>(control.handler);
    // Keeps the address of the table entry itself; SetUpKeyboardOrder later finds the child by
    // that address.
    children_.push_back({&control, window, handler});

    // Handed to the control wrappers so that their failures reach the same error dialog as the
    // window's own.
    const auto failed = [this](std::exception_ptr failure) { Report(failure); };
    if (control.kind == layout::Kind::Button) {
        // The wrapper only reports the focus; the click itself reaches the window as WM_COMMAND.
        // The callbacks capture `this`, so the form must stay at one address while they exist.
        buttons_.push_back(std::make_unique<CommandButton>(window, [this, window] { focus_ = window; }, failed));
        return;
    }
    // The callback below keeps this reference. It stays valid as more names are added because each
    // input method is held through its own unique_ptr.
    const FieldInputMethod& inputMethod = InputMethodNamed(control.imeName);
    // In the order of the struct: click, focus change, focus return, failure. Losing the focus
    // leaves focus_ alone, as it is what GiveFocusBack returns to. The focus-return question only
    // means something before the gain is reported, because the gain sets focus_ to this very
    // window and the answer would then be true every time.
    FieldEdit::Events events{
        [this, handler, window] { RunHandler(handler, window); },
        [this, window, &inputMethod](bool gained) {
            if (gained) {
                focus_ = window;
                inputMethod.FocusGained();
            } else {
                inputMethod.FocusLost();
            }
        },
        [this, window] { return focus_ == window; },
        failed,
    };
    fieldEdits_.push_back(std::make_unique<FieldEdit>(window, ToWide(control.accessibleName), std::move(events)));
}

// Fields that name the same input method share one decision about it.
const FieldInputMethod& TForm1::InputMethodNamed(std::u16string_view name)
{
    for (const auto& [named, inputMethod] : inputMethods_)
        if (named == name)
            return *inputMethod;
    inputMethods_.emplace_back(name, std::make_unique<FieldInputMethod>(name));
    return *inputMethods_.back().second;
}

void TForm1::SetUpKeyboardOrder()
{
    for (const layout::Control* control : commands::KeyboardOrder()) {
        // Matches by address, so KeyboardOrder must give pointers into layout::Controls, each to a
        // field or button already recorded by AddChild.
        const auto made = std::find_if(children_.begin(), children_.end(),
                                       [control](const Child& child) { return child.control == control; });
        // Keeps both lists in step: index i here is the window of entry i in KeyboardOrder(), so
        // the positions that FirstFocus and NextFocus return can be used directly.
        byKeyboardOrder_.push_back(made->window);
    }
    // The first focus arrives when the window is activated.
    if (const std::optional<std::size_t> first = commands::FirstFocus(commands::KeyboardOrder()))
        firstFocus_ = byKeyboardOrder_[*first];
}

// Transparent labels when visual styles are in effect, opaque boxes otherwise.
void TForm1::ApplyLabelBackground()
{
    labels_.SetOpaque(!rules::VisualStylesInEffect(system_.visualStyles()));
}

void TForm1::Show(int showCommand)
{
    RECT outer;
    GetWindowRect(handle_, &outer);
    // The virtual screen spans all monitors, and its origin can be negative: with a second
    // 1920-pixel monitor to the left of the main one, left is -1920.
    const rules::Box desktop{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                             GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    const rules::Point at = rules::DesktopCenter(desktop, outer.right - outer.left, outer.bottom - outer.top);
    SetWindowPos(handle_, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Activation during this call brings WM_ACTIVATE, which gives the first tab stop its focus.
    ShowWindow(handle_, showCommand);
}

bool TForm1::PreTranslateMessage(MSG& message)
{
    // Only plain key presses for this window or its controls are looked at. Alt combinations
    // arrive as WM_SYSKEYDOWN and go on to the system, and after the window is destroyed handle_
    // is null and nothing matches.
    if (message.message != WM_KEYDOWN || !handle_ || (message.hwnd != handle_ && !IsChild(handle_, message.hwnd)))
        return false;
    try {
        const Child* focused = ChildOf(message.hwnd);
        const commands::Modifiers held{Held(VK_SHIFT), Held(VK_CONTROL), Held(VK_MENU),
                                       Held(VK_LWIN) || Held(VK_RWIN)};
        // Focus keys are settled first. A false result lets the key go on to the control, for
        // instance to move the caret in a field.
        if (const std::optional<commands::Key> key = KeyOf(message.wParam))
            return MoveFocusByKey(*key, held, focused);
        const bool button = focused && focused->control->kind == layout::Kind::Button;
        switch (message.wParam) {
        // The click is sent, not posted, so the handler has finished before this returns, and it
        // takes the same WM_COMMAND path as a mouse click.
        case VK_RETURN:
            // Only the focused button is active; a field has none, so Enter there presses nothing.
            if (button && !held.shift && !held.control && !held.alt)
                SendMessageW(handle_, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(message.hwnd), BN_CLICKED),
                             reinterpret_cast<LPARAM>(message.hwnd));
            // Consumed even when nothing was pressed, so the control does not see this key press.
            return true;
        case VK_ESCAPE:
            return true;  // no cancel button
        default:
            return false;
        }
    } catch (...) {
        // The key counts as consumed after a failure, so it is not also delivered to the control.
        Report(std::current_exception());
        return true;
    }
}

const TForm1::Child* TForm1::ChildOf(HWND window) const
{
    for (const Child& child : children_)
        if (child.window == window)
            return &child;
    return nullptr;
}

// True when the key moved the focus, or was one that moves it and found nowhere to go.
// focused: null while the window itself has the focus.
bool TForm1::MoveFocusByKey(commands::Key key, commands::Modifiers held, const Child* focused)
{
    const std::optional<layout::Kind> kind =
        focused ? std::optional<layout::Kind>(focused->control->kind) : std::nullopt;
    const commands::FocusMove move = commands::MoveOfKey(key, held, kind, commands::Arrangement::Window);
    if (move == commands::FocusMove::None)
        return false;
    // Stays empty while the window itself has the focus, so NextFocus is told that there is no
    // starting control.
    std::optional<std::size_t> from;
    if (focused)
        from = static_cast<std::size_t>(std::find(byKeyboardOrder_.begin(), byKeyboardOrder_.end(), focused->window) -
                                        byKeyboardOrder_.begin());
    if (const std::optional<std::size_t> to = commands::NextFocus(commands::KeyboardOrder(), from, move))
        SetFocus(byKeyboardOrder_[*to]);
    return true;
}

// To the control that last had the focus, or the first tab stop before any had it.
void TForm1::GiveFocusBack()
{
    // firstFocus_ serves only until a control reports its first gain of focus.
    HWND target = focus_ ? focus_ : firstFocus_;
    if (target && GetFocus() != target)
        SetFocus(target);
}

void TForm1::RunHandler(HandlerMember handler, HWND sender)
{
    // A control may have no handler; its click then does nothing.
    if (!handler)
        return;
    try {
        (this->*handler)(sender);
    } catch (...) {
        Report(std::current_exception());
    }
}

void TForm1::Report(std::exception_ptr failure) noexcept
{
    // Called from catch blocks and declared noexcept, so an exception leaving here would end the
    // program.
    try {
        services_.handleException(failure);
    } catch (...) {
        // The error dialog itself failed: nothing is left to show it with.
    }
}

std::wstring TForm1::ResultText(Field field) const
{
    // Reads the text kept for painting, as a result label has no window to ask. IndexOf throws for
    // a field that is not a label.
    return labels_.All()[labels_.IndexOf(commands::ControlOf(field))].text;
}

void TForm1::SetResultText(Field field, std::wstring text)
{
    const std::size_t index = labels_.IndexOf(commands::ControlOf(field));
    const RECT changed = labels_.SetText(index, std::move(text));
    // The area covers the old and the new box, so a shorter text leaves no remains of a longer
    // one.
    InvalidateRect(handle_, &changed, FALSE);
    // Child identifiers start at 1 because 0 means the client area itself: the label at index 3 is
    // announced as child 4, matching the numbering of FormAccessible.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, handle_, OBJID_CLIENT, static_cast<LONG>(index + 1));
}

void TForm1::Paint(HDC dc, const RECT& dirty) const
{
    // The stock DC brush takes its colour from the device context, so there is no brush to create
    // or delete. Background, picture and labels must be drawn in this order, each over the one
    // before.
    SetDCBrushColor(dc, ToColorRef(layout::Window.color));
    FillRect(dc, &dirty, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    RECT picture;
    // Draws just the dirty part. With the picture at 10, 20 and a dirty area starting at 50, 60,
    // drawing begins at 40, 40 within the picture.
    if (IntersectRect(&picture, &pictureBox_, &dirty))
        picture_.Draw(dc, picture, {picture.left - pictureBox_.left, picture.top - pictureBox_.top});
    labels_.Paint(dc, dirty);
}

// Painted off screen first, so the picture never shows without its labels; in bands of a few
// rows, so that the buffer stays small however much of the window is dirty.
void TForm1::PaintBuffered()
{
    constexpr LONG BandHeight = 32;
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(handle_, &paint);
    const RECT& dirty = paint.rcPaint;
    const int width = dirty.right - dirty.left;
    if (width > 0 && dirty.bottom > dirty.top) {
        HDC buffer = CreateCompatibleDC(dc);
        // One bitmap serves all the bands, and it is lower than a full band when the dirty area
        // is.
        HBITMAP pixels = CreateCompatibleBitmap(dc, width, std::min(BandHeight, dirty.bottom - dirty.top));
        if (buffer && pixels) {
            const HGDIOBJ previous = SelectObject(buffer, pixels);
            // A dirty area from 10 to 90 is painted as 10 to 42, 42 to 74 and 74 to 90.
            for (LONG top = dirty.top; top < dirty.bottom; top += BandHeight) {
                const RECT band{dirty.left, top, dirty.right, std::min(top + BandHeight, dirty.bottom)};
                // Maps the band's top left corner to the bitmap's origin, so Paint and the copy
                // below both keep using client coordinates.
                SetViewportOrgEx(buffer, -band.left, -band.top, nullptr);
                Paint(buffer, band);
                BitBlt(dc, band.left, band.top, width, band.bottom - band.top, buffer, band.left, band.top, SRCCOPY);
            }
            // A bitmap cannot be deleted while it is selected into a device context, so it is
            // taken out first.
            SelectObject(buffer, previous);
        } else {
            // Without a buffer the window is painted directly, which may flicker but still shows
            // everything.
            Paint(dc, dirty);
        }
        if (pixels)
            DeleteObject(pixels);
        if (buffer)
            DeleteDC(buffer);
    }
    EndPaint(handle_, &paint);
}

LRESULT TForm1::FieldColors(HDC dc, HWND field) const
{
    const Child* child = ChildOf(field);
    // Zero tells the caller to let the system choose the colours.
    if (!child)
        return 0;
    SetTextColor(dc, ToColorRef(child->control->font.color));
    // The background colour fills behind the characters and the returned brush fills the rest of
    // the field, so both must be the same colour.
    SetBkColor(dc, ToColorRef(child->control->color));
    SetDCBrushColor(dc, ToColorRef(child->control->color));
    return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
}

// The accessible object is made when a client first asks for it; null when the system cannot
// serve one, and the default answer stands.
const AccessibilityLibrary* TForm1::PrepareAccessible()
{
    const AccessibilityLibrary* library = LoadAccessibilityLibrary();
    if (library && !accessible_) {
        std::vector<HWND> controls;
        for (const Child& child : children_)
            controls.push_back(child.window);
        // The object refers to labels_ rather than copying them, so it must be detached before the
        // form goes. Its first reference belongs to the form and is released in TearDown.
        accessible_ = new FormAccessible(*library, handle_, labels_, std::move(controls));
    }
    // When this is not null, accessible_ is set too; the WM_GETOBJECT case relies on that.
    return library;
}

LRESULT CALLBACK TForm1::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        // handle_ has to be set before Handle runs, since its default path passes handle_ on.
        // Messages that come before WM_NCCREATE find no form and get the default treatment.
        form->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    // An exception must not unwind through the system code that called this procedure.
    try {
        return form->Handle(message, wParam, lParam);
    } catch (...) {
        form->Report(std::current_exception());
        return 0;
    }
}

LRESULT TForm1::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 1;  // WM_PAINT covers every pixel
    case WM_PAINT:
        PaintBuffered();
        return 0;
    case WM_PRINTCLIENT: {
        // Themed buttons draw the window behind their corners through this.
        RECT client;
        GetClientRect(handle_, &client);
        Paint(reinterpret_cast<HDC>(wParam), client);
        return 0;
    }
    case WM_CTLCOLOREDIT:
        if (const LRESULT brush = FieldColors(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)))
            return brush;
        break;
    case WM_COMMAND:
        // Edit controls also send their notifications as WM_COMMAND; these carry other codes and
        // are ignored.
        if (HIWORD(wParam) == BN_CLICKED)
            if (const Child* child = ChildOf(reinterpret_cast<HWND>(lParam));
                child && child->control->kind == layout::Kind::Button)
                RunHandler(child->handler, child->window);
        return 0;
    // As the system's dialog manager does it: the focus goes back to its control when the window
    // is activated or gets the focus, but not while the window is minimised, where no control
    // can take it; then it goes back when the window is restored, which may bring neither.
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam) && !IsIconic(handle_)) {
            GiveFocusBack();
            // Skips the default handling, which would put the focus on the window itself.
            return 0;
        }
        break;
    case WM_SETFOCUS:
        if (!IsIconic(handle_))
            GiveFocusBack();
        return 0;
    case WM_SIZE:
        // Remembering the minimised state separates a restore from an ordinary change of size,
        // which must leave the focus alone. The active-window check keeps a window restored in the
        // background from taking the focus.
        if (wParam == SIZE_MINIMIZED) {
            minimised_ = true;
        } else if (minimised_) {
            minimised_ = false;
            if (GetActiveWindow() == handle_)
                GiveFocusBack();
        }
        return 0;
    case WM_THEMECHANGED:
        ApplyLabelBackground();
        InvalidateRect(handle_, nullptr, FALSE);
        break;
    case WM_GETOBJECT:
        // Object identifiers are negative 32-bit numbers, so the cast makes the comparison hold
        // however the value was widened to 64 bits.
        if (static_cast<LONG>(lParam) == OBJID_CLIENT)
            if (const AccessibilityLibrary* library = PrepareAccessible())
                return library->lresultFromObject(AccessibleInterfaceId, wParam, accessible_);
        break;
    case WM_ENDSESSION:
        // wParam is zero when the end of the session was called off, and the window then stays.
        if (wParam)
            DestroyWindow(handle_);
        return 0;
    case WM_DESTROY:
        // Clients may keep the object longer than the window lives, so it is cut off while the
        // child windows still exist.
        if (accessible_)
            accessible_->Detach();
        // Closed by the user or the system: the program ends.
        if (quitOnDestroy_)
            PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY: {
        // The handle is copied because the default handling still needs it after the member is
        // cleared. This is the window's last message; null then tells TearDown and
        // PreTranslateMessage that no window is left.
        HWND window = handle_;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        handle_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    default:
        break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

// These share one signature so that the layout can name any of them as a handler; the sender is
// not used. They need controls_, which Build makes last.
void TForm1::btn1Click(HWND) { commands::ResetAll(*controls_); }
void TForm1::btn2Click(HWND) { commands::Calculate(*controls_); }
void TForm1::btn3Click(HWND) { commands::ResetAllButWeapon(*controls_); }
// Each field handler names its own field instead of working it out from the sender, so it must be
// attached to the matching control in the layout.
void TForm1::edt1Click(HWND) { commands::SelectField(*controls_, Field::edt1); }
void TForm1::edt2Click(HWND) { commands::SelectField(*controls_, Field::edt2); }
void TForm1::edt3Click(HWND) { commands::SelectField(*controls_, Field::edt3); }
void TForm1::edt4Click(HWND) { commands::SelectField(*controls_, Field::edt4); }
void TForm1::edt5Click(HWND) { commands::SelectField(*controls_, Field::edt5); }
void TForm1::edt6Click(HWND) { commands::SelectField(*controls_, Field::edt6); }
void TForm1::edt7Click(HWND) { commands::SelectField(*controls_, Field::edt7); }
void TForm1::edt8Click(HWND) { commands::SelectField(*controls_, Field::edt8); }
void TForm1::edt9Click(HWND) { commands::SelectField(*controls_, Field::edt9); }
void TForm1::edt10Click(HWND) { commands::SelectField(*controls_, Field::edt10); }
void TForm1::edt11Click(HWND) { commands::SelectField(*controls_, Field::edt11); }
void TForm1::edt12Click(HWND) { commands::SelectField(*controls_, Field::edt12); }
