// Every field as a screen reader reads it from its own process: by the field's accessible object,
// through the window's object, at its place on the screen, and through UI Automation's bridge to
// those objects. The name is the layout's; everything else is what the system's own object says.
#include <oleacc.h>
#include <uiautomationcore.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "accessible_reading.hpp"
#include "calculator.hpp"
#include "driver_settings.hpp"
#include "layout/layout_table.hpp"
#include "process_windows.hpp"

namespace e2e {
namespace {

constexpr GUID AccessibleInterface = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

std::wstring Wide(std::u16string_view text)
{
    return {text.begin(), text.end()};
}

VARIANT Self()
{
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// One accessible object, released at the end.
class Object {
public:
    explicit Object(IAccessible* object = nullptr) : object_(object) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object()
    {
        if (object_)
            object_->Release();
    }

    IAccessible* operator->() const { return object_; }
    IAccessible** Out() { return &object_; }
    explicit operator bool() const { return object_ != nullptr; }

    // A text property of the object itself; nothing when it answers with an error.
    std::optional<std::wstring> Text(HRESULT (STDMETHODCALLTYPE IAccessible::*property)(VARIANT, BSTR*)) const
    {
        BSTR text = nullptr;
        if (FAILED((object_->*property)(Self(), &text)))
            return std::nullopt;
        std::wstring value = text ? std::wstring(text, SysStringLen(text)) : L"(none)";
        SysFreeString(text);
        return value;
    }

    std::optional<std::wstring> Name() const { return Text(&IAccessible::get_accName); }

    // A number property (role, state) of the object itself.
    std::optional<LONG> Number(HRESULT (STDMETHODCALLTYPE IAccessible::*property)(VARIANT, VARIANT*)) const
    {
        VARIANT value;
        VariantInit(&value);
        if (FAILED((object_->*property)(Self(), &value)) || value.vt != VT_I4) {
            VariantClear(&value);
            return std::nullopt;
        }
        return value.lVal;
    }

    // Left, top, width and height on the screen.
    std::optional<std::array<LONG, 4>> Location() const
    {
        std::array<LONG, 4> box{};
        if (FAILED(object_->accLocation(&box[0], &box[1], &box[2], &box[3], Self())))
            return std::nullopt;
        return box;
    }

private:
    IAccessible* object_;
};

// The object a dispatch result stands for.
bool Take(IDispatch* dispatch, Object& object)
{
    if (!dispatch)
        return false;
    const HRESULT got = dispatch->QueryInterface(AccessibleInterface, reinterpret_cast<void**>(object.Out()));
    dispatch->Release();
    return SUCCEEDED(got);
}

// UI Automation's bridge to MSAA objects, which the cross compiler's headers leave out: the
// provider UI Automation makes of an accessible object.
class UiAutomationBridge {
public:
    static constexpr PROPERTYID ControlTypeProperty = 30003;
    static constexpr PROPERTYID NameProperty = 30005;
    static constexpr LONG EditControlType = 50004;

    UiAutomationBridge()
    {
        if (HMODULE library = LoadLibraryW(L"uiautomationcore.dll"))
            providerFromAccessible_ = reinterpret_cast<ProviderFromAccessible>(
                reinterpret_cast<void (*)()>(GetProcAddress(library, "UiaProviderFromIAccessible")));
    }

    bool Available() const { return providerFromAccessible_ != nullptr; }

    // A property of the element the bridge makes of `object`; empty when it gives none.
    VARIANT Property(IAccessible* object, PROPERTYID property) const
    {
        VARIANT value;
        VariantInit(&value);
        IRawElementProviderSimple* provider = nullptr;
        if (SUCCEEDED(providerFromAccessible_(object, CHILDID_SELF, 0, &provider)) && provider) {
            if (FAILED(provider->GetPropertyValue(property, &value)))
                VariantInit(&value);
            provider->Release();
        }
        return value;
    }

    std::optional<std::wstring> Name(IAccessible* object) const
    {
        VARIANT value = Property(object, NameProperty);
        std::optional<std::wstring> name;
        if (value.vt == VT_BSTR)
            name = std::wstring(value.bstrVal, SysStringLen(value.bstrVal));
        VariantClear(&value);
        return name;
    }

private:
    using ProviderFromAccessible = HRESULT(WINAPI*)(IAccessible*, long, DWORD, IRawElementProviderSimple**);
    ProviderFromAccessible providerFromAccessible_ = nullptr;
};

class ThemedFieldNames : public testing::Test {
protected:
    Calculator calculator{Settings().harnvel};

    template <class Check>
    void ForEachField(Check check) const
    {
        for (const layout::Control& control : layout::Controls) {
            if (control.kind != layout::Kind::Field)
                continue;
            SCOPED_TRACE(std::string(control.name));
            check(control, calculator.ControlAt(control.name));
        }
    }
};

TEST_F(ThemedFieldNames, FieldsObjectHasTheLayoutsNameAndTheSystemsAnswersForTheRest)
{
    calculator.Enter("edt6", L"45");
    ForEachField([&](const layout::Control& control, HWND field) {
        Object object;
        ASSERT_EQ(AccessibleObjectFromWindow(field, static_cast<DWORD>(OBJID_CLIENT), AccessibleInterface,
                                             reinterpret_cast<void**>(object.Out())),
                  S_OK);
        ASSERT_TRUE(object);
        // The system's object of the same field, made here.
        Object system;
        ASSERT_EQ(CreateStdAccessibleObject(field, OBJID_CLIENT, AccessibleInterface,
                                            reinterpret_cast<void**>(system.Out())),
                  S_OK);

        EXPECT_EQ(object.Name(), Wide(control.accessibleName));
        EXPECT_EQ(object.Text(&IAccessible::get_accValue), ControlText(field));
        EXPECT_EQ(object.Number(&IAccessible::get_accRole), ROLE_SYSTEM_TEXT);
        const auto state = object.Number(&IAccessible::get_accState);
        ASSERT_TRUE(state);
        EXPECT_TRUE(*state & STATE_SYSTEM_FOCUSABLE);
        EXPECT_EQ((*state & STATE_SYSTEM_FOCUSED) != 0, calculator.FocusedControl() == field);
        EXPECT_FALSE(*state & STATE_SYSTEM_PROTECTED);

        EXPECT_EQ(object.Number(&IAccessible::get_accState), system.Number(&IAccessible::get_accState));
        EXPECT_EQ(object.Number(&IAccessible::get_accRole), system.Number(&IAccessible::get_accRole));
        EXPECT_EQ(object.Text(&IAccessible::get_accValue), system.Text(&IAccessible::get_accValue));
        EXPECT_EQ(object.Text(&IAccessible::get_accDescription), system.Text(&IAccessible::get_accDescription));
        EXPECT_EQ(object.Text(&IAccessible::get_accKeyboardShortcut),
                  system.Text(&IAccessible::get_accKeyboardShortcut));
        EXPECT_EQ(object.Text(&IAccessible::get_accDefaultAction), system.Text(&IAccessible::get_accDefaultAction));
        EXPECT_EQ(object.Location(), system.Location());
        HWND owner = nullptr;
        EXPECT_EQ(WindowFromAccessibleObject(object.operator->(), &owner), S_OK);
        EXPECT_EQ(owner, field);
    });
}

TEST_F(ThemedFieldNames, WindowsObjectGivesEachFieldWithItsName)
{
    Object window;
    ASSERT_EQ(AccessibleObjectFromWindow(calculator.Window(), static_cast<DWORD>(OBJID_CLIENT), AccessibleInterface,
                                         reinterpret_cast<void**>(window.Out())),
              S_OK);
    LONG count = 0;
    ASSERT_EQ(window->get_accChildCount(&count), S_OK);
    ForEachField([&](const layout::Control& control, HWND field) {
        // Walked to among the window's children, as a screen reader's review cursor does.
        bool found = false;
        for (LONG id = 1; id <= count && !found; ++id) {
            VARIANT child;
            VariantInit(&child);
            child.vt = VT_I4;
            child.lVal = id;
            IDispatch* dispatch = nullptr;
            Object object;
            if (window->get_accChild(child, &dispatch) != S_OK || !Take(dispatch, object))
                continue;
            HWND owner = nullptr;
            if (FAILED(WindowFromAccessibleObject(object.operator->(), &owner)) || owner != field)
                continue;
            found = true;
            EXPECT_EQ(object.Name(), Wide(control.accessibleName));
        }
        EXPECT_TRUE(found);
        // Hit at its place, as under the mouse.
        EXPECT_EQ(AccessibleNameInWindowAt(calculator.Window(), calculator.Places().ScreenCentre(control.name)),
                  Wide(control.accessibleName));
        EXPECT_EQ(AccessibleNameAt(calculator.Places().ScreenCentre(control.name)), Wide(control.accessibleName));
    });
}

TEST_F(ThemedFieldNames, UiAutomationsBridgeMakesEachFieldAnEditNamedByTheLayout)
{
    const UiAutomationBridge bridge;
    ASSERT_TRUE(bridge.Available());
    // Whether this system's bridge passes names on at all: the calculate button's MSAA name is
    // its caption, the system's own.
    Object button;
    ASSERT_EQ(AccessibleObjectFromWindow(calculator.ControlAt("btn2"), static_cast<DWORD>(OBJID_CLIENT),
                                         AccessibleInterface, reinterpret_cast<void**>(button.Out())),
              S_OK);
    ASSERT_EQ(button.Name(), L"계산");
    const bool bridgeNames = bridge.Name(button.operator->()).has_value();
    ForEachField([&](const layout::Control& control, HWND field) {
        Object object;
        ASSERT_EQ(AccessibleObjectFromWindow(field, static_cast<DWORD>(OBJID_CLIENT), AccessibleInterface,
                                             reinterpret_cast<void**>(object.Out())),
                  S_OK);
        VARIANT type = bridge.Property(object.operator->(), UiAutomationBridge::ControlTypeProperty);
        EXPECT_EQ(type.vt, VT_I4);
        EXPECT_EQ(type.lVal, UiAutomationBridge::EditControlType);
        if (bridgeNames) {
            EXPECT_EQ(bridge.Name(object.operator->()), Wide(control.accessibleName));
        }
    });
    if (!bridgeNames)
        GTEST_SKIP() << "this system's bridge gives no element a name, not even the button its caption";
}

}  // namespace
}  // namespace e2e
