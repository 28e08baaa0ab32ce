// The labels the window paints: their background by the visual styles state, applied again on a
// theme change, and a result written by a handler repainted and read by assistive technology.
#include "form_fixture.hpp"

#include <oleacc.h>

#include "calc/calculate_damage.hpp"
#include "layout/layout_table.hpp"
#include "win32/window/form_accessible.hpp"

namespace {

// Of the pixels in the box, how many show the picture unchanged and how many are black where
// the picture is not.
struct Coverage {
    int picture = 0;
    int blackened = 0;
};

Coverage CoverageIn(const ClientPixels& client, const PicturePixels& picture, const RECT& box)
{
    Coverage coverage;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            if (client.At(x, y) == picture.At(x, y))
                ++coverage.picture;
            else if (client.At(x, y) == 0)
                ++coverage.blackened;
        }
    return coverage;
}

// A label's child identifier in the window's accessible object: its place in painting order.
LONG LabelChild(std::string_view name)
{
    LONG child = 0;
    for (const layout::Control& control : layout::Controls) {
        child += control.kind == layout::Kind::Label ? 1 : 0;
        if (control.name == name)
            return child;
    }
    return 0;
}

// lbl4's two lines of hints, inside its measured box whatever the face's exact widths.
constexpr RECT HintBox{24, 46, 200, 70};

}  // namespace

TEST_F(FormTest, LabelsAreOpaqueBlackBoxesWithoutVisualStylesAndTransparentWithThem)
{
    look_ = {true, true, 5};  // a theme, but not the common controls 6: no visual styles
    MakeForm();
    const PicturePixels picture;
    const int pixels = (HintBox.right - HintBox.left) * (HintBox.bottom - HintBox.top);

    const Coverage opaque = CoverageIn(ClientPixels(form_->Handle()), picture, HintBox);
    EXPECT_EQ(opaque.picture, 0);
    EXPECT_GT(opaque.blackened, pixels / 2);

    look_ = {true, true, 6};
    SendMessageW(form_->Handle(), WM_THEMECHANGED, 0, 0);
    const Coverage transparent = CoverageIn(ClientPixels(form_->Handle()), picture, HintBox);
    EXPECT_GT(transparent.picture, pixels / 2);

    look_ = {false, true, 6};
    SendMessageW(form_->Handle(), WM_THEMECHANGED, 0, 0);
    EXPECT_EQ(CoverageIn(ClientPixels(form_->Handle()), picture, HintBox).picture, 0);
}

TEST_F(FormTest, ThemeChangeRepaintsTheWindow)
{
    MakeForm();
    ShowForm();
    ValidateRect(form_->Handle(), nullptr);
    SendMessageW(form_->Handle(), WM_THEMECHANGED, 0, 0);
    RECT dirty;
    EXPECT_TRUE(GetUpdateRect(form_->Handle(), &dirty, FALSE));
}

TEST_F(FormTest, ResultWrittenByACalculationIsRepaintedAndReadAtItsPlace)
{
    MakeForm();
    ShowForm();
    const std::array<const wchar_t*, 12> inputs{L"45", L"52", L"1200", L"10", L"20", L"350",
                                                L"30", L"15", L"40", L"150", L"10", L"5"};
    calc::MemoryFieldTexts expected;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        SetWindowTextW(Control("edt" + std::to_string(i + 1)), inputs[i]);
        expected.SetText(static_cast<calc::Field>(i), std::u16string(inputs[i], inputs[i] + std::wcslen(inputs[i])));
    }
    calc::CalculateDamage(expected, [](std::u16string_view) {});
    const std::u16string minimum = expected.Text(calc::Field::lbl17);
    ASSERT_NE(minimum, u"0");

    HWND window = form_->Handle();
    ValidateRect(window, nullptr);
    // Screen readers learn of a new result by its name-change event.
    static std::vector<LONG> renamed;
    renamed.clear();
    HWINEVENTHOOK hook = SetWinEventHook(
        EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr,
        [](HWINEVENTHOOK, DWORD, HWND, LONG object, LONG child, DWORD, DWORD) {
            if (object == OBJID_CLIENT)
                renamed.push_back(child);
        },
        GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Control("btn2")), BN_CLICKED),
                 reinterpret_cast<LPARAM>(Control("btn2")));
    ASSERT_TRUE(failures_.empty());
    // lbl17's box is 101, 253, 144 by 25.
    RECT dirty{};
    ASSERT_TRUE(GetUpdateRect(window, &dirty, FALSE));
    EXPECT_LE(dirty.left, 101);
    EXPECT_LE(dirty.top, 253);
    EXPECT_GE(dirty.right, 245);
    EXPECT_GE(dirty.bottom, 278);
    Pump();
    UnhookWinEvent(hook);
    EXPECT_EQ(renamed, (std::vector<LONG>{LabelChild("lbl17"), LabelChild("lbl18"), LabelChild("lbl21"),
                                          LabelChild("lbl29")}));

    // Read as a screen reader does: the object at the place of the label.
    POINT point{101 + 72, 253 + 12};
    ClientToScreen(window, &point);
    IAccessible* object = nullptr;
    VARIANT child;
    VariantInit(&child);
    ASSERT_EQ(AccessibleObjectFromPoint(point, &object, &child), S_OK);
    BSTR name = nullptr;
    ASSERT_EQ(object->get_accName(child, &name), S_OK);
    EXPECT_EQ(std::u16string(name, name + SysStringLen(name)), minimum);
    VARIANT role;
    VariantInit(&role);
    EXPECT_EQ(object->get_accRole(child, &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_STATICTEXT);
    SysFreeString(name);
    VariantClear(&child);
    object->Release();
}

TEST_F(FormTest, CaptionLabelIsReadAtItsPlaceAndControlsAreTheSystemsOwn)
{
    MakeForm();
    ShowForm();
    HWND window = form_->Handle();
    IAccessible* client = nullptr;
    ASSERT_EQ(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), AccessibleInterfaceId,
                                         reinterpret_cast<void**>(&client)),
              S_OK);
    // lbl1 "무기공격력" stands at 24, 24.
    POINT label{30, 30};
    ClientToScreen(window, &label);
    VARIANT hit;
    VariantInit(&hit);
    ASSERT_EQ(client->accHitTest(label.x, label.y, &hit), S_OK);
    ASSERT_EQ(hit.vt, VT_I4);
    BSTR name = nullptr;
    ASSERT_EQ(client->get_accName(hit, &name), S_OK);
    EXPECT_EQ(std::wstring(name, SysStringLen(name)), L"무기공격력");
    SysFreeString(name);

    // Over a field the hit is the edit control's own object.
    HWND edit = Control("edt6");
    RECT field;
    GetWindowRect(edit, &field);
    VariantClear(&hit);
    ASSERT_EQ(client->accHitTest(field.left + 5, field.top + 5, &hit), S_OK);
    ASSERT_EQ(hit.vt, VT_DISPATCH);
    IAccessible* control = nullptr;
    ASSERT_EQ(hit.pdispVal->QueryInterface(AccessibleInterfaceId, reinterpret_cast<void**>(&control)), S_OK);
    HWND owner = nullptr;
    ASSERT_EQ(WindowFromAccessibleObject(control, &owner), S_OK);
    EXPECT_EQ(owner, edit);
    control->Release();
    VariantClear(&hit);
    client->Release();
}

TEST_F(FormTest, LabelsKeepTheirPlaceAndAutoSizeOnesMeasureTheirLines)
{
    MakeForm();
    IAccessible* client = nullptr;
    ASSERT_EQ(AccessibleObjectFromWindow(form_->Handle(), static_cast<DWORD>(OBJID_CLIENT), AccessibleInterfaceId,
                                         reinterpret_cast<void**>(&client)),
              S_OK);
    POINT origin{0, 0};
    ClientToScreen(form_->Handle(), &origin);
    LONG child = 0;
    for (const layout::Control& control : layout::Controls) {
        if (control.kind != layout::Kind::Label)
            continue;
        SCOPED_TRACE(std::string(control.name));
        VARIANT id;
        VariantInit(&id);
        id.vt = VT_I4;
        id.lVal = ++child;
        BSTR name = nullptr;
        ASSERT_EQ(client->get_accName(id, &name), S_OK);
        EXPECT_EQ(std::u16string(name, name + SysStringLen(name)), control.caption);
        SysFreeString(name);
        LONG left = 0, top = 0, width = 0, height = 0;
        ASSERT_EQ(client->accLocation(&left, &top, &width, &height, id), S_OK);
        EXPECT_EQ(left - origin.x, control.left);
        EXPECT_EQ(top - origin.y, control.top);
        // Every line is as high as the design's, whatever the Hangul face's widths.
        EXPECT_EQ(height, control.height);
        if (!control.autoSize)
            EXPECT_EQ(width, control.width);
        else
            EXPECT_GT(width, 0);
    }
    client->Release();
}

namespace {

// The lime pixels of lbl17 (101, 253, 144 by 25) in one column of the client area.
int LimeInColumn(const ClientPixels& client, int x)
{
    int lime = 0;
    for (int y = 253; y < 278; ++y)
        lime += client.At(x, y) == 0x00FF00 ? 1 : 0;
    return lime;
}

}  // namespace

TEST_F(FormTest, ResultIsCentredInItsBoxAndCutAtBothEndsWhenWider)
{
    look_ = {false, false, 5};  // opaque: outside the text only black
    MakeForm();
    {
        // The first "0" stands in the middle of the box.
        const ClientPixels client(form_->Handle());
        int first = 0;
        int last = 0;
        for (int x = 101; x < 245; ++x)
            if (LimeInColumn(client, x) > 0) {
                first = first == 0 ? x : first;
                last = x;
            }
        ASSERT_GT(first, 0);
        EXPECT_NEAR((first + last) / 2.0, 101 + 144 / 2.0, 1.5);
    }
    const std::array<const wchar_t*, 12> inputs{L"99999", L"99999", L"999999", L"99999", L"99999", L"99999",
                                                L"0",     L"0",     L"0",      L"0",     L"0",     L"0"};
    for (std::size_t i = 0; i < inputs.size(); ++i)
        SetWindowTextW(Control("edt" + std::to_string(i + 1)), inputs[i]);
    SendMessageW(form_->Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Control("btn2")), BN_CLICKED),
                 reinterpret_cast<LPARAM>(Control("btn2")));
    ASSERT_TRUE(failures_.empty());
    const ClientPixels client(form_->Handle());
    // The text reaches both ends of the box and nothing of it lies beside the box.
    int leftEnd = 0;
    int rightEnd = 0;
    for (int x = 101; x < 106; ++x)
        leftEnd += LimeInColumn(client, x);
    for (int x = 240; x < 245; ++x)
        rightEnd += LimeInColumn(client, x);
    EXPECT_GT(leftEnd, 0);
    EXPECT_GT(rightEnd, 0);
    EXPECT_EQ(LimeInColumn(client, 100), 0);
    EXPECT_EQ(LimeInColumn(client, 245), 0);
}
