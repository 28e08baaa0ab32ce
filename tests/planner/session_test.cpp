#include "planner/session.hpp"

#include <gtest/gtest.h>

#include "calc/calculate_damage.hpp"
#include "planner/build_figure.hpp"
#include "planner/item_link.hpp"
#include "planner/link_opening.hpp"
#include "planner/percent_text.hpp"
#include "rules/utf16.hpp"
#include "tests/planner/worked_example.hpp"

namespace {

using calc::Field;
using planner::BuildTexts;
using planner::NoFigure;

const std::array<std::u16string, 4> NoFigures = {u"—", u"—", u"—", u"—"};

// The window's calculation of these texts as the page announces it: what it began with and what
// it left, the critical chance clamped by the window's own calculation.
void Calculated(planner::Session& session, const BuildTexts& began)
{
    calc::MemoryFieldTexts texts;
    for (std::size_t i = 0; i < planner::InputCount; ++i)
        texts.SetText(planner::InputField(i), began[i]);
    try {
        calc::CalculateDamage(texts, [](std::u16string_view) {});
    } catch (...) {
        // A failed calculation leaves what it wrote so far, as the window does.
    }
    BuildTexts left;
    for (std::size_t i = 0; i < planner::InputCount; ++i)
        left[i] = texts.Text(planner::InputField(i));
    session.WindowCalculated(began, left, calc::ProcessFormatSettings);
}

TEST(SessionTest, BeforeTheFirstCalculationBShowsNoFigureAndNothingIsStale)
{
    planner::Session session;
    const planner::Comparison comparison = session.CompareB({});
    EXPECT_EQ(comparison.b, NoFigures);
    for (const planner::Difference& difference : comparison.differences) {
        EXPECT_EQ(difference.text, NoFigure);
        EXPECT_EQ(difference.whole, NoFigure);
    }
    EXPECT_FALSE(session.Stale(WorkedExample()));
    EXPECT_TRUE(session.BFollowsWindow());
    EXPECT_EQ(session.B(), planner::StartTexts());
}

// Each calculation that shows its first result hands its starting texts to a B that follows the
// window, so the first comparison is "0%", not B's zeros against A.
TEST(SessionTest, BFollowsTheWindowUntilThePlayerMakesItTheirOwn)
{
    planner::Session session;
    Calculated(session, With(WorkedExample(), Field::edt9, u"150"));
    EXPECT_EQ(session.B(), With(WorkedExample(), Field::edt9, u"150")) << "B takes what the calculation began with";
    EXPECT_EQ(session.CompareB({}).differences[planner::Expected].text, u"0%");

    Calculated(session, WorkedExample());
    EXPECT_EQ(session.B(), WorkedExample());

    // A calculation that fails before its first result leaves B as it was.
    Calculated(session, With(WorkedExample(), Field::edt1, u""));
    EXPECT_EQ(session.B(), WorkedExample());
    EXPECT_TRUE(session.BFollowsWindow());

    const BuildTexts mine = With(WorkedExample(), Field::edt1, u"50");
    session.SetB(mine);
    Calculated(session, With(WorkedExample(), Field::edt3, u"3000"));
    EXPECT_FALSE(session.BFollowsWindow());
    EXPECT_EQ(session.B(), mine);
}

// B's failure before its first result gives no figure to compare; a failing A gives none either.
TEST(SessionTest, ComparesBWithTheLastCalculation)
{
    planner::Session session;
    Calculated(session, WorkedExample());
    session.SetB(With(WorkedExample(), Field::edt1, u"50"));
    EXPECT_EQ(session.CompareB({}).b, (std::array<std::u16string, 4>{u"4781", u"5738", u"5259", u"7626"}));
    Calculated(session, With(WorkedExample(), Field::edt9, u"abc"));
    EXPECT_EQ(session.CompareB({}).differences[planner::Expected].text, NoFigure);
    EXPECT_EQ(session.CompareB({}).differences[0].text, u"+9.09%");
}

// Stale while the window's fields differ from what its last calculation left: the clamped
// critical chance is what it left, so "150" clamped to "100" matches "100", not "150".
TEST(SessionTest, IsStaleWhileTheWindowDiffersFromWhatItsLastCalculationLeft)
{
    planner::Session session;
    const BuildTexts began = With(WorkedExample(), Field::edt9, u"150");
    Calculated(session, began);
    EXPECT_FALSE(session.Stale(With(WorkedExample(), Field::edt9, u"100")));
    EXPECT_TRUE(session.Stale(began));
    EXPECT_TRUE(session.Stale(planner::StartTexts())) << "a reset";
}

TEST(LinkOpeningTest, FillsBothBuildsOrSaysWhyItWasRefused)
{
    EXPECT_FALSE(planner::OpenLink(u"", {}).has_value());

    const std::u16string fragment = planner::LinkFragment(WorkedExample(), planner::StartTexts());
    const std::optional<planner::LinkOpening> opened = planner::OpenLink(fragment, {});
    ASSERT_TRUE(opened && opened->builds);
    EXPECT_EQ(opened->builds->a, WorkedExample());
    EXPECT_EQ(opened->builds->b, planner::StartTexts());
    EXPECT_FALSE(opened->items) << "a \"v=1\" link leaves the list alone";
    EXPECT_EQ(opened->status, u"링크의 빌드를 넣고 계산했습니다.");

    const struct {
        std::u16string fragment;
        std::u16string_view status;
    } refused[] = {
        {u"v=1&a=1", u"링크를 열지 않았습니다: 형식이 맞지 않습니다."},
        {fragment + u"%G0", u"링크를 열지 않았습니다: 잘못된 % 표기가 있습니다."},
        {std::u16string(2001, u'a'), u"링크를 열지 않았습니다: 2,000자를 넘습니다."},
        {u"v=3" + fragment.substr(3), u"링크를 열지 않았습니다: 형식이 맞지 않습니다."},
        {u"v=2" + fragment.substr(3), u"링크를 열지 않았습니다: 형식이 맞지 않습니다."},
    };
    for (const auto& [text, status] : refused) {
        const std::optional<planner::LinkOpening> opening = planner::OpenLink(text, {});
        ASSERT_TRUE(opening);
        EXPECT_FALSE(opening->builds) << rules::ToUtf8(text);
        EXPECT_FALSE(opening->items) << rules::ToUtf8(text);
        EXPECT_EQ(opening->status, status);
    }
}

// A "v=2" link fills both builds and the list, up to 16,000 characters, its figures read with the
// page's separator; refused whole, by the builds' rules or the table's, it fills nothing.
TEST(LinkOpeningTest, FillsTheListFromALinkOfTheItemsVersion)
{
    const planner::ItemList items{planner::Item{u"반지", u"손", planner::ItemState::Worn, {}}};
    planner::ItemList comma = items;
    comma[0].gives[planner::InputIndex(Field::edt9)] = u"5,5";
    const calc::TFormatSettings commaLocale{u','};

    const std::optional<planner::LinkOpening> opened =
        planner::OpenLink(planner::ItemsLinkFragment(WorkedExample(), planner::StartTexts(), comma), commaLocale);
    ASSERT_TRUE(opened && opened->builds && opened->items);
    EXPECT_EQ(opened->builds->a, WorkedExample());
    EXPECT_EQ(opened->builds->b, planner::StartTexts());
    EXPECT_EQ(*opened->items, comma);
    EXPECT_EQ(opened->status, u"링크의 빌드를 넣고 계산했습니다.");

    const std::u16string linked = planner::ItemsLinkFragment(WorkedExample(), planner::StartTexts(), items);
    const struct {
        std::u16string fragment;
        calc::TFormatSettings settings;
        std::u16string_view status;
    } refused[] = {
        {planner::ItemsLinkFragment(WorkedExample(), planner::StartTexts(), comma), {},
         u"링크를 열지 않았습니다: 1행 '극대화 확률': 숫자가 아닙니다."},
        {linked + std::u16string(16001 - linked.size(), u'0'), {}, u"링크를 열지 않았습니다: 16,000자를 넘습니다."},
        {u"v=2&a=123456" + linked.substr(8), {}, u"링크를 열지 않았습니다: 필드에 넣을 수 없는 값이 있습니다."},
    };
    for (const auto& [text, settings, status] : refused) {
        const std::optional<planner::LinkOpening> opening = planner::OpenLink(text, settings);
        ASSERT_TRUE(opening);
        EXPECT_FALSE(opening->builds) << rules::ToUtf8(text.substr(0, 80));
        EXPECT_FALSE(opening->items) << rules::ToUtf8(text.substr(0, 80));
        EXPECT_EQ(opening->status, status);
    }
}

// A kept build's figure and its rise against the window; "—" for what cannot be given.
TEST(BuildFigureTest, ShowsWhatLbl29WouldShowAndItsRiseAgainstTheWindow)
{
    const planner::Outcome window = planner::Calculate(WorkedExample(), {});
    const planner::BuildFigure higher = planner::FigureOf(With(WorkedExample(), Field::edt1, u"50"), &window, {});
    EXPECT_EQ(higher.lbl29, u"7626");
    EXPECT_EQ(higher.rise, u"+3.94%");
    ASSERT_TRUE(higher.figure);
    EXPECT_EQ(*higher.figure, planner::Calculate(With(WorkedExample(), Field::edt1, u"50"), {}).results[3]->figure);

    const planner::BuildFigure beforeAnyCalculation = planner::FigureOf(WorkedExample(), nullptr, {});
    EXPECT_EQ(beforeAnyCalculation.lbl29, u"7337");
    EXPECT_EQ(beforeAnyCalculation.rise, NoFigure);

    const planner::BuildFigure failing = planner::FigureOf(With(WorkedExample(), Field::edt9, u"abc"), &window, {});
    EXPECT_EQ(failing.lbl29, NoFigure);
    EXPECT_EQ(failing.rise, NoFigure);
    EXPECT_FALSE(failing.figure);
}

}  // namespace
