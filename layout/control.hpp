#pragma once

#include <cstdint>
#include <string_view>

namespace layout {

enum class Kind { Picture, Label, Field, Button };

// The colours by the class library's names. clWindowText and clBtnFace are the
// system's own colours; a front end takes them from its platform.
enum class Color { clBlack, clWhite, clLime, clRed, clYellow, clWindowText, clBtnFace };

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

constexpr bool IsSystemColor(Color color)
{
    return color == Color::clWindowText || color == Color::clBtnFace;
}

// The fixed colours; a system colour has no fixed value and gives black here.
constexpr Rgb ToRgb(Color color)
{
    switch (color) {
    case Color::clWhite: return {255, 255, 255};
    case Color::clLime: return {0, 255, 0};
    case Color::clRed: return {255, 0, 0};
    case Color::clYellow: return {255, 255, 0};
    default: return {0, 0, 0};
    }
}

// A height is a negative pixel count at 96 pixels per inch: the em height without
// internal leading, so -11 draws characters 11 pixels high.
struct Font {
    std::string_view face;
    int height;
    bool bold;
    Color color;
    friend constexpr bool operator==(const Font&, const Font&) = default;
};

enum class Alignment { Left, Center };

// The click handler a control's OnClick is bound to.
enum class Handler {
    none,
    btn1Click, btn2Click, btn3Click,
    edt1Click, edt2Click, edt3Click, edt4Click, edt5Click, edt6Click,
    edt7Click, edt8Click, edt9Click, edt10Click, edt11Click, edt12Click,
};

inline constexpr int NoTabOrder = -1;
inline constexpr int NoMaxLength = 0;

// One control as the layout creates it. Places and sizes are in pixels at 96 pixels
// per inch, relative to the client area. For a label whose autoSize is on, width and
// height are the design size; the label measures its caption at run time.
struct Control {
    Kind kind;
    std::string_view name;
    int left;
    int top;
    int width;
    int height;
    std::u16string_view caption;  // a label's caption, a field's text, a button's caption
    Font font;
    Color color;                  // the control's own background
    Alignment alignment;
    bool autoSize;
    int maxLength;
    bool numbersOnly;
    int tabOrder;
    bool tabStop;
    Handler handler;
    std::u16string_view imeName;
    std::string_view picture;     // the resource that holds a picture's image
    // What assistive technology reads. Empty accessibleName: the caption or text is the name.
    std::u16string_view accessibleName;
    std::u16string_view accessibleDescription;
};

}  // namespace layout
