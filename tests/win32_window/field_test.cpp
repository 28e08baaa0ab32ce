// The fields: what typing and pasting may put in, and when a click selects the whole text.
#include "form_fixture.hpp"

#include <cstring>
#include <string>

namespace {

// The characters go straight to the field's window procedure, one message each with repeat count
// 1, past the keyboard and the form's message loop.
void Type(HWND edit, const std::wstring& characters)
{
    for (wchar_t character : characters)
        SendMessageW(edit, WM_CHAR, character, 1);
}

// Goes through the real clipboard and replaces what was on it.
void Paste(HWND edit, const std::wstring& text)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // CF_UNICODETEXT is null-terminated, so the terminator is counted and copied too.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    // The clipboard takes movable memory only, which is why it has to be locked for the copy.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    // From here on the system owns the memory, so it is not freed.
    SetClipboardData(CF_UNICODETEXT, memory);
    // Must come before WM_PASTE, because the field cannot open the clipboard while it is still
    // open here.
    CloseClipboard();
    SendMessageW(edit, WM_PASTE, 0, 0);
}

LPARAM At(POINT point)
{
    return MAKELPARAM(point.x, point.y);
}

// Where the character at index lies in the field, a pixel inside it.
POINT CharacterAt(HWND edit, int index)
{
    // The answer packs x and y into the low and high words. They are read as signed shorts because
    // a character scrolled out of view has a negative position.
    const auto place = static_cast<DWORD>(SendMessageW(edit, EM_POSFROMCHAR, static_cast<WPARAM>(index), 0));
    return {static_cast<short>(LOWORD(place)) + 1, static_cast<short>(HIWORD(place)) + 2};
}

}  // namespace

// Each case: the field, emptied first, what is typed or pasted, and what it then shows.
struct EntryCase {
    const char* name;
    const char* field;
    bool paste;
    const wchar_t* entered;
    const wchar_t* shown;
};

// FormTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in the Test base a second time.
class FieldEntryTest : public FormTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(FieldEntryTest, TypingAndPastingKeepTheLimits)
{
    const EntryCase& c = GetParam();
    MakeForm();
    ShowForm();
    HWND edit = Control(c.field);
    SetFocus(edit);
    // An empty field makes the limit count only what the case enters.
    SetWindowTextW(edit, L"");
    if (c.paste)
        Paste(edit, c.entered);
    else
        Type(edit, c.entered);
    EXPECT_EQ(TextOf(edit), c.shown);
}

// Typing meets both the character filter and the length limit: "-1.a2" leaves 12 in edt1, while
// edt9 takes all of it and refuses the sixth character x. Pasting skips the filter, so -4.5 stands
// in edt1, but the limit still cuts 98765 to 9876 in edt8.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldEntryTest,
    ::testing::Values(EntryCase{"SixthDigitRefusedInEdt1", "edt1", false, L"123456", L"12345"},
                      EntryCase{"Edt3TakesSixDigits", "edt3", false, L"1234567", L"123456"},
                      EntryCase{"Edt7TakesFour", "edt7", false, L"12345", L"1234"},
                      EntryCase{"Edt12TakesFour", "edt12", false, L"12345", L"1234"},
                      EntryCase{"NonDigitsRefusedInEdt1", "edt1", false, L"-1.a2", L"12"},
                      EntryCase{"Edt9TakesAnyCharacter", "edt9", false, L"-1.a2x", L"-1.a2"},
                      EntryCase{"PastedNonDigitsAccepted", "edt1", true, L"-4.5", L"-4.5"},
                      EntryCase{"PastingCappedAtTheLimit", "edt8", true, L"98765", L"9876"}),
    [](const auto& test) { return std::string(test.param.name); });

// Each case: the mouse messages the field gets, and whether its whole text ends up selected.
struct ClickCase {
    const char* name;
    bool releaseInside;
    bool doubleClick;
    bool wholeSelected;
};

// Plays the messages of a click one by one and looks at the selection afterwards.
class FieldClickTest : public FormTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(FieldClickTest, ClickSelectsTheWholeTextAfterTheFieldsOwnHandling)
{
    const ClickCase& c = GetParam();
    MakeForm();
    ShowForm();
    HWND edit = Control("edt9");
    // The space matters for the double click, which selects a word and so cannot cover the whole
    // text by itself.
    SetWindowTextW(edit, L"12 34");
    const POINT press = CharacterAt(edit, 1);
    RECT client;
    GetClientRect(edit, &client);
    // Forty pixels past the right edge is clearly outside the field, at the same height as the
    // press.
    const POINT release = c.releaseInside ? press : POINT{client.right + 40, press.y};
    SendMessageW(edit, WM_LBUTTONDOWN, MK_LBUTTON, At(press));
    // Focus that arrives by a left press does not select by itself.
    EXPECT_EQ(GetFocus(), edit);
    // 0 to 5 is the whole of "12 34".
    EXPECT_NE(Selection(edit), std::make_pair(DWORD{0}, DWORD{5}));
    // A real drag reports movement before the release, and the field extends its selection on it.
    if (!c.releaseInside)
        SendMessageW(edit, WM_MOUSEMOVE, MK_LBUTTON, At(release));
    SendMessageW(edit, WM_LBUTTONUP, 0, At(release));
    // Windows sends press, release, double click, release. The first release may select
    // everything, but after the second the word selection has to remain.
    if (c.doubleClick) {
        SendMessageW(edit, WM_LBUTTONDBLCLK, MK_LBUTTON, At(press));
        SendMessageW(edit, WM_LBUTTONUP, 0, At(press));
    }
    // Lets posted messages run before the final selection is read.
    Pump();
    const bool whole = Selection(edit) == std::make_pair(DWORD{0}, DWORD{5});
    EXPECT_EQ(whole, c.wholeSelected);
    if (whole) {
        // The caret stands at the end: typing replaces the whole text.
        SendMessageW(edit, WM_CHAR, L'5', 1);
        EXPECT_EQ(TextOf(edit), L"5");
    }
    // Exceptions the form reported while handling the messages would be collected here.
    EXPECT_TRUE(failures_.empty());
}

INSTANTIATE_TEST_SUITE_P(Clicks, FieldClickTest,
                         ::testing::Values(ClickCase{"PressAndReleaseInside", true, false, true},
                                           ClickCase{"ReleaseOutside", false, false, false},
                                           ClickCase{"DoubleClick", true, true, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(FormTest, ClickIntoTheFocusedFieldSelectsItsWholeTextAgain)
{
    MakeForm();
    ShowForm();
    HWND edit = Control("edt1");
    SetWindowTextW(edit, L"1234");
    // Starts from a partial selection, so the full one at the end must come from the click.
    SendMessageW(edit, EM_SETSEL, 1, 2);
    const POINT press = CharacterAt(edit, 2);
    SendMessageW(edit, WM_LBUTTONDOWN, MK_LBUTTON, At(press));
    SendMessageW(edit, WM_LBUTTONUP, 0, At(press));
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD{0}, DWORD{4}));
}

TEST_F(FormTest, ReleaseWithoutAPressInTheFieldSelectsNothing)
{
    MakeForm();
    ShowForm();
    HWND edit = Control("edt2");
    SetWindowTextW(edit, L"1234");
    // With the focus on a button, the release reaches a field that saw no press, and its caret has
    // to stay at 1.
    SetFocus(Control("btn2"));
    SendMessageW(edit, EM_SETSEL, 1, 1);
    SendMessageW(edit, WM_LBUTTONUP, 0, At(CharacterAt(edit, 2)));
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD{1}, DWORD{1}));
}
