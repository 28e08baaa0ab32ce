// The application title by the system's lower-casing, and the number settings refilled from
// the user's locale when the system announces a change.
#include <gtest/gtest.h>

#include <windows.h>

#include <exception>

#include "calc/format_settings.hpp"
#include "rules/application_title.hpp"
#include "win32/shell/application_window.hpp"
#include "win32/shell/module_path.hpp"
#include "win32/shell/system_title.hpp"
#include "win32/wide.hpp"

namespace {

struct TitleCase {
    const wchar_t* path;
    const wchar_t* title;
};

class SystemTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(SystemTitle, LowerCasesByTheSystemsRulesAfterTheFirstCharacter)
{
    EXPECT_EQ(SystemApplicationTitle(GetParam().path), GetParam().title);
}

// The title is the file name up to its first stop, so MY.CALC.EXE leaves MY and gives "My". A stop
// in a folder name does not count, as C:\x.y\NoStop shows, and characters without case, as in 하르벨,
// stay as they are.
INSTANTIATE_TEST_SUITE_P(Cases, SystemTitle, testing::Values(
    TitleCase{L"C:\\Games\\Harnvel.exe", L"Harnvel"},
    TitleCase{L"C:\\Tools\\MY.CALC.EXE", L"My"},
    TitleCase{L"D:\\Spiele\\ÄRGERLICH.EXE", L"Ärgerlich"},
    TitleCase{L"D:\\Игры\\КАЛЬКУЛЯТОР.exe", L"Калькулятор"},
    TitleCase{L"C:\\x\\ΑΒΓΔ.exe", L"Αβγδ"},
    TitleCase{L"C:\\x\\하르벨.exe", L"하르벨"},
    TitleCase{L"C:\\x\\ÉCOLE Ü.exe", L"École ü"},
    TitleCase{L"C:\\x.y\\NoStop", L"Nostop"}));

TEST(ModulePath, NamesThisProgramsOwnFile)
{
    // A null module stands for the running program, here the test executable itself.
    const std::wstring path = ModuleFileName(nullptr);
    EXPECT_EQ(rules::FileName(FromWide(path), u'\\'), u"win32_shell_tests.exe");
    // Shows that the path names an existing file and was not cut short.
    EXPECT_NE(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(SystemApplicationTitle(path), L"win32_shell_tests");  // the first character as it is
}

// Wine keeps a running process's locale as it was at start, so the test cannot change the
// separator under the program; it spoils the setting and watches it being read again.
class LocaleRefill : public testing::Test {
protected:
    // Has to differ from the locale's own separator, or a fresh reading could not be told from
    // none.
    static constexpr char16_t spoiled = u'#';

    // Asks the system directly, as the value to compare with. Four characters are the most this
    // setting takes, terminating null included, and the first is the one used.
    static char16_t LocaleSeparator()
    {
        wchar_t separator[4]{};
        GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4);
        return static_cast<char16_t>(separator[0]);
    }

    // The window is a member and already exists when this runs, so nothing done while creating it
    // can undo the spoiling.
    void SetUp() override { calc::ProcessFormatSettings.DecimalSeparator = spoiled; }
    // The settings are shared by the whole process, so they are put right for the tests that
    // follow.
    void TearDown() override { calc::ProcessFormatSettings.DecimalSeparator = LocaleSeparator(); }

    // An exception handed to this callback fails the running test.
    ApplicationWindow window_{GetModuleHandleW(nullptr), [](std::exception_ptr) { ADD_FAILURE(); }};
};

TEST_F(LocaleRefill, OnARegionalSettingsChange)
{
    // SendMessageW returns after the window has handled the message, so the result can be checked
    // at once without a message loop.
    SendMessageW(window_.Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    EXPECT_EQ(calc::ProcessFormatSettings.DecimalSeparator, LocaleSeparator());
    EXPECT_NE(calc::ProcessFormatSettings.DecimalSeparator, spoiled);
}

TEST_F(LocaleRefill, WhenTheTaskbarIsMadeAnew)
{
    // Registering the same text gives the same message number throughout the session, so this
    // equals the shell's own announcement.
    SendMessageW(window_.Handle(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_EQ(calc::ProcessFormatSettings.DecimalSeparator, LocaleSeparator());
}

// Covers a change with another section name and one with no name at all, where lParam is null and
// must not be read as text.
TEST_F(LocaleRefill, NotOnOtherSettingChanges)
{
    SendMessageW(window_.Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"Environment"));
    SendMessageW(window_.Handle(), WM_SETTINGCHANGE, SPI_SETWORKAREA, 0);
    EXPECT_EQ(calc::ProcessFormatSettings.DecimalSeparator, spoiled);
}

TEST_F(LocaleRefill, BroadcastReachesTheHiddenWindow)
{
    DWORD_PTR result = 0;
    // The broadcast goes to the top-level windows of the whole desktop, so a time limit for each
    // window and the abort flag keep a hung program from blocking the test.
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"), SMTO_ABORTIFHUNG,
                        5000, &result);
    EXPECT_EQ(calc::ProcessFormatSettings.DecimalSeparator, LocaleSeparator());
}

TEST(ApplicationWindow, HiddenWithoutCaptionAndNoTaskbarEntry)
{
    const ApplicationWindow window(GetModuleHandleW(nullptr), [](std::exception_ptr) {});
    EXPECT_FALSE(IsWindowVisible(window.Handle()));
    EXPECT_EQ(GetWindowTextLengthW(window.Handle()), 0);
    EXPECT_EQ(GetParent(window.Handle()), nullptr) << "top-level, so that broadcasts reach it";
    EXPECT_TRUE(GetWindowLongPtrW(window.Handle(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    // WS_CAPTION is made of two style bits, and the test passes only when neither is set.
    EXPECT_FALSE(GetWindowLongPtrW(window.Handle(), GWL_STYLE) & WS_CAPTION);
}

}  // namespace
