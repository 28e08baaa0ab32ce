#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/field_texts.hpp"
#include "commands/form_services.hpp"
#include "commands/keyboard_order.hpp"
#include "layout/control.hpp"
#include "rules/visual_styles.hpp"
#include "win32/window/painted_labels.hpp"
#include "win32/window/resource_picture.hpp"
#include "win32/window/window_fonts.hpp"

class CommandButton;
class FieldEdit;
class FieldInputMethod;
class FormAccessible;
struct AccessibilityLibrary;
class LiveControls;

// What the window asks the system while it is built and while it runs.
struct FormSystem {
    // The visual styles state now: at creation and at every theme change.
    std::function<rules::VisualStylesState()> visualStyles;
    // The height of "0" in the window font, as the screen draws it.
    std::function<int(HDC screen, HFONT windowFont)> textHeight;
};

// The answers of the running system.
FormSystem ActualSystem();

// The calculator window, built hidden from the layout table. The picture and the labels are
// painted by the window itself; the fields and buttons are the system's edit and button controls.
class TForm1 {
public:
    // Registers the window class and creates the window and every control; throws
    // std::runtime_error (or std::system_error) when the system refuses. The window is not yet
    // visible. The class icon is the executable's MAINICON resource.
    TForm1(HINSTANCE instance, FormServices services);
    TForm1(HINSTANCE instance, FormServices services, FormSystem system);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;
    ~TForm1();

    HWND Handle() const { return handle_; }
    // First show: places the outer frame by the desktop-centre rule, then ShowWindow(showCommand)
    // in the launcher's start state; the first focus goes to edt1 with its text selected.
    void Show(int showCommand);
    // The keyboard rules the window needs before translation: Tab and Shift+Tab through the tab
    // stops, the arrow keys between the controls while a button has the focus, Enter on the
    // focused button, and Enter in a field and Escape pressing nothing. True when consumed.
    bool PreTranslateMessage(MSG& message);

    // The click handlers. Each ignores Sender.
    void btn1Click(HWND Sender);
    void btn2Click(HWND Sender);
    void btn3Click(HWND Sender);
    void edt1Click(HWND Sender);
    void edt2Click(HWND Sender);
    void edt3Click(HWND Sender);
    void edt4Click(HWND Sender);
    void edt5Click(HWND Sender);
    void edt6Click(HWND Sender);
    void edt7Click(HWND Sender);
    void edt8Click(HWND Sender);
    void edt9Click(HWND Sender);
    void edt10Click(HWND Sender);
    void edt11Click(HWND Sender);
    void edt12Click(HWND Sender);

private:
    using HandlerMember = void (TForm1::*)(HWND);
    struct Child {
        const layout::Control* control;
        HWND window;
        HandlerMember handler;
    };

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Report(std::exception_ptr failure) noexcept;

    void Build();
    void TearDown();
    void CreateFrame(int clientWidth, int clientHeight);
    void AddPicture(const layout::Control& control);
    HWND AddField(const layout::Control& control, const RECT& box, HFONT font, HDC screen);
    HWND AddButton(const layout::Control& control, const RECT& box);
    void AddChild(const layout::Control& control, HWND window);
    const FieldInputMethod& InputMethodNamed(std::u16string_view name);
    void SetUpKeyboardOrder();
    void ApplyLabelBackground();

    void Paint(HDC dc, const RECT& dirty) const;
    void PaintBuffered();
    LRESULT FieldColors(HDC dc, HWND field) const;
    const AccessibilityLibrary* PrepareAccessible();
    void RunHandler(HandlerMember handler, HWND sender);
    const Child* ChildOf(HWND window) const;
    bool MoveFocusByKey(commands::Key key, commands::Modifiers held, const Child* focused);
    void GiveFocusBack();
    std::wstring ResultText(calc::Field field) const;
    void SetResultText(calc::Field field, std::wstring text);

    HINSTANCE instance_;
    FormServices services_;
    FormSystem system_;
    HWND handle_ = nullptr;
    WindowFonts fonts_;
    HFONT windowFont_ = nullptr;
    ResourcePicture picture_;
    RECT pictureBox_{};
    PaintedLabels labels_;
    std::vector<Child> children_;      // the fields and buttons in creation order
    std::vector<HWND> byKeyboardOrder_; // the fields and buttons in the keyboard order
    std::array<HWND, 12> fields_{};    // by calc::Field
    std::vector<std::pair<std::u16string_view, std::unique_ptr<FieldInputMethod>>> inputMethods_;
    std::vector<std::unique_ptr<FieldEdit>> fieldEdits_;
    std::vector<std::unique_ptr<CommandButton>> buttons_;
    std::unique_ptr<LiveControls> controls_;
    FormAccessible* accessible_ = nullptr;
    HWND firstFocus_ = nullptr;        // the first tab stop, where the first focus goes
    HWND focus_ = nullptr;             // the control that has the focus or last had it
    bool minimised_ = false;
    bool quitOnDestroy_ = false;       // false while the window is being built or torn down by its owner
};
