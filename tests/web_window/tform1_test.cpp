/*
 * Drives TForm1 against a fake page written in JavaScript, which keeps texts in a map and logs
 * selections and dialogs in a list. A test sets texts with Type, calls a click handler directly,
 * then reads the outcome through Text and Events. A name that was never set reads as "0", so tests
 * set only the fields that matter to them.
 */
#include "web/tform1.hpp"

#include <emscripten.h>
#include <emscripten/val.h>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "calc/calculate_damage.hpp"
#include "calc/format_settings.hpp"

namespace {

using emscripten::val;

// A page as the window sees it: the controls' texts by name, and a record of every selection
// and dialog, in order.
EM_JS(emscripten::EM_VAL, MakeFakePage, (), {
    const texts = new Map();
    const events = [];
    const page = {
        text: (name) => texts.has(name) ? texts.get(name) : "0",
        setText: (name, text) => { texts.set(name, text); },
        selectAll: (name) => { events.push("selectAll " + name); },
        showMessage: (title, text) => { events.push("message " + title + ": " + text); },
        showError: (title, text) => { events.push("error " + title + ": " + text); },
        events: events,
    };
    return Emval.toHandle(page);
});

class WebWindow : public testing::Test {
protected:
    // MakeFakePage returns a raw handle; take_ownership adopts it, so the val releases it. page
    // must stay declared before form, because members are initialised in that order and form is
    // built from page.
    val page = val::take_ownership(MakeFakePage());
    TForm1 form{page};

    // The format settings are global and one test switches them to a decimal comma, so they are
    // reset before each test.
    void SetUp() override { calc::ProcessFormatSettings = calc::TFormatSettings{}; }

    void Type(const std::vector<std::pair<std::string, std::u16string>>& texts)
    {
        for (const auto& [name, text] : texts)
            page.call<void>("setText", name, text);
    }
    std::u16string Text(const std::string& name) { return page.call<std::u16string>("text", name); }
    std::vector<std::u16string> Events()
    {
        // The list is never emptied during a test, so it holds the events of all clicks so far.
        return emscripten::vecFromJSArray<std::u16string>(page["events"]);
    }
};

TEST_F(WebWindow, CalculateWritesTheFourResultsOfTheWorkedExample)
{
    Type({{"edt1", u"45"}, {"edt2", u"52"}, {"edt3", u"2000"}, {"edt4", u"10"}, {"edt5", u"20"},
          {"edt6", u"250"}, {"edt7", u"15"}, {"edt8", u"20"}, {"edt9", u"30"}, {"edt10", u"150"},
          {"edt11", u"10"}, {"edt12", u"5"}});
    form.btn2Click(val::null());
    EXPECT_EQ(Text("lbl17"), u"4383");
    EXPECT_EQ(Text("lbl18"), u"5738");
    EXPECT_EQ(Text("lbl21"), u"5060");
    EXPECT_EQ(Text("lbl29"), u"7337");
    EXPECT_TRUE(Events().empty());
}

TEST_F(WebWindow, AFailureOfTheBaseStageShowsTheErrorDialogAndKeepsTheTexts)
{
    // An empty text that was set is returned as it is, not as the default "0", which is what makes
    // the conversion fail. The labels are filled beforehand so that an unwanted write would show.
    Type({{"edt1", u""}, {"lbl17", u"11"}, {"lbl29", u"44"}});
    form.btn2Click(val::null());
    EXPECT_EQ(Events(), std::vector<std::u16string>{u"error Harnvel: '' is not a valid floating point value."});
    EXPECT_EQ(Text("lbl17"), u"11");
    EXPECT_EQ(Text("lbl29"), u"44");
    // The window carries on.
    Type({{"edt1", u"1"}});
    form.btn2Click(val::null());
    // The one event is still the earlier error: the second click added none.
    EXPECT_EQ(Events().size(), 1u);
}

TEST_F(WebWindow, AFailedCriticalStageShowsTheKoreanMessageOnly)
{
    // Only edt9 is unreadable, and the failure arrives through showMessage, not showError as in
    // the test above.
    Type({{"edt9", u"x"}, {"lbl29", u"44"}});
    form.btn2Click(val::null());
    EXPECT_EQ(Events(), std::vector<std::u16string>{u"message Harnvel: " + std::u16string(calc::CritChanceMessage)});
    EXPECT_EQ(Text("lbl29"), u"44");
}

TEST_F(WebWindow, TheDecimalSeparatorOfTheFormatSettingsIsRead)
{
    Type({{"edt9", u"12,5"}});
    form.btn2Click(val::null());
    EXPECT_EQ(Events().size(), 1u);  // "12,5" is no number with a full stop
    calc::ProcessFormatSettings = calc::FormatSettingsFromLocale(u",");
    // The same form and text now pass: the count stays at 1, so the new separator takes effect
    // without rebuilding the window.
    form.btn2Click(val::null());
    EXPECT_EQ(Events().size(), 1u);
}

TEST_F(WebWindow, ResetsPutZeroBackAndLeaveTheResults)
{
    // Only fields set here can prove a reset, since the others read "0" anyway. btn3 spares edt1
    // and edt2, which btn1 then clears too.
    Type({{"edt1", u"45"}, {"edt2", u"52"}, {"edt3", u"7"}, {"edt12", u"9"}, {"lbl17", u"11"}});
    form.btn3Click(val::null());
    EXPECT_EQ(Text("edt1"), u"45");
    EXPECT_EQ(Text("edt2"), u"52");
    EXPECT_EQ(Text("edt3"), u"0");
    EXPECT_EQ(Text("edt12"), u"0");
    form.btn1Click(val::null());
    EXPECT_EQ(Text("edt1"), u"0");
    EXPECT_EQ(Text("edt2"), u"0");
    EXPECT_EQ(Text("lbl17"), u"11");
}

TEST_F(WebWindow, AFieldClickSelectsItsOwnField)
{
    form.edt1Click(val::null());
    form.edt9Click(val::null());
    form.edt12Click(val::null());
    EXPECT_EQ(Events(), (std::vector<std::u16string>{u"selectAll edt1", u"selectAll edt9", u"selectAll edt12"}));
}

}  // namespace
