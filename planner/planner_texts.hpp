#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace planner {

// Every text the planner shows, in one place: the page writes the fixed ones into its section
// and hands the rest to its script by key; the font cut takes all of them. "{name}" and
// "{figure}" stand for what a message quotes.
struct PlannerText {
    std::string_view key;
    std::u16string_view text;
};

inline constexpr auto PlannerTexts = std::to_array<PlannerText>({
    {"heading", u"업그레이드 계획"},
    {"stale", u"창의 값이 마지막 계산과 다릅니다. \"계산\"을 누르면 표가 바뀝니다."},
    {"f6", u"F6: 창과 계획 사이 이동"},
    {"worth-heading", u"정한 만큼 올렸을 때의 가치"},
    {"worth-caption", u"마지막 \"계산\"의 값에서 한 항목을 정한 만큼 올렸을 때"},
    {"col-quantity", u"항목"},
    {"col-step", u"올릴 값"},
    {"step-both", u"최소와 최대 모두"},
    {"col-after", u"올린 뒤 기대 데미지"},
    {"col-rise", u"상승"},
    {"col-points", u"주력스텟 환산"},
    {"best", u"가장 큰 상승"},
    {"worth-summary", u"가장 큰 상승: {name} {figure}"},
    {"worth-none", u"올려서 늘어나는 항목이 없습니다."},
    {"worth-cleared", u"마지막 \"계산\"이 실패해 표를 비웠습니다."},
    {"worth-waiting", u"\"계산\"을 누르면 표가 채워집니다."},
    {"step-refused", u"{name}: {figure}"},
    {"step-empty", u"올릴 값이 비어 있습니다."},
    {"step-too-long", u"올릴 값은 {figure}자까지 적을 수 있습니다."},
    {"step-digits", u"올릴 값은 숫자로만 적어 주세요."},
    {"step-below-one", u"올릴 값은 1 이상이어야 합니다."},
    {"step-not-number", u"올릴 값이 숫자가 아닙니다."},
    {"b-heading", u"빌드 B와 비교"},
    {"b-copy", u"창의 값을 B로"},
    {"b-to-a", u"B를 창에 넣기"},
    {"col-b", u"B"},
    {"col-difference", u"B − A (창)"},
    {"b-higher", u"B가 높음"},
    {"a-higher", u"A (창)가 높음"},
    {"same", u"같음"},
    {"compare-summary", u"B의 기대 평균 데미지: A (창) 대비 {figure}"},
    {"compare-none", u"B의 기대 평균 데미지를 A (창)와 비교할 수 없습니다."},
    {"share-heading", u"공유와 저장"},
    {"share-link", u"두 빌드를 담은 링크"},
    {"share-copy", u"링크 복사"},
    {"share-copied", u"링크를 복사했습니다."},
    {"share-copy-failed", u"링크를 복사하지 못했습니다. 링크를 길게 눌러 직접 복사하세요."},
    {"link-opened", u"링크의 빌드를 넣고 계산했습니다."},
    {"refused-too-long", u"링크를 열지 않았습니다: 2,000자를 넘습니다."},
    {"refused-form", u"링크를 열지 않았습니다: 형식이 맞지 않습니다."},
    {"refused-escape", u"링크를 열지 않았습니다: 잘못된 % 표기가 있습니다."},
    {"refused-text", u"링크를 열지 않았습니다: 필드에 넣을 수 없는 값이 있습니다."},
    {"build-name", u"빌드 이름"},
    {"build-save", u"현재 값 저장"},
    {"builds", u"저장한 빌드"},
    {"load", u"창으로 불러오기"},
    {"load-b", u"B로 불러오기"},
    {"delete", u"삭제"},
    {"name-refused", u"빌드 이름은 40자 이하의 보이는 글자로 지어 주세요."},
    {"saved", u"'{name}' 빌드를 저장했습니다."},
    {"dropped", u"'{name}' 빌드를 저장했습니다. 50개를 넘어 가장 오래된 '{figure}' 빌드를 지웠습니다."},
    {"storage-refused", u"브라우저 저장소를 쓸 수 없어 저장하지 못했습니다. 페이지의 값은 그대로입니다."},
    {"stored-skipped", u"저장된 빌드 중 읽을 수 없는 {figure}개를 건너뛰었습니다."},

    // Kept builds: replacing, deleting and undoing, the list's order.
    {"stored-hidden", u"저장된 빌드 중 최근 50개 밖이거나 이름이 같은 더 새 빌드가 있는 {figure}개를 건너뛰었습니다."},
    {"replaced", u"'{name}' 빌드를 새 값으로 바꿨습니다."},
    {"deleted", u"'{name}' 빌드를 지웠습니다."},
    {"delete-gone", u"'{name}' 빌드는 이미 지워졌습니다."},
    {"unsaved-text", u"필드에 넣을 수 없는 값이 있어 저장하지 않았습니다."},
    {"build-undo", u"되돌리기"},
    {"undone-delete", u"지운 '{name}' 빌드를 되돌렸습니다."},
    {"undone-replace", u"'{name}' 빌드를 바꾸기 전의 값으로 되돌렸습니다."},
    {"undone-drop", u"'{name}' 빌드의 저장을 취소하고 '{figure}' 빌드를 되돌렸습니다."},
    {"undo-taken", u"'{name}' 빌드가 이미 있어 되돌리지 않았습니다."},
    {"builds-order", u"정렬"},
    {"order-age", u"최근 저장 순"},
    {"order-figure", u"기대 데미지 높은 순"},

    // What the planner's sections show besides (layout/planner_table.cpp names them).
    {"step-name", u"{name} 올릴 값"},
    {"chart-heading", u"올릴수록 달라지는 기대 데미지"},
    {"chart-caption", u"고른 항목을 A (창)의 값에서 \"올릴 값\"만큼씩 20번까지 올렸을 때입니다. B가 A와 다르면 B도 함께 그립니다."},
    {"chart-row", u"올릴 항목"},
    {"chart-name", u"고른 항목을 올릴 때의 기대 데미지 그래프"},
    {"col-times", u"올린 횟수"},
    {"col-raised", u"올린 값"},
    {"col-expected", u"기대 데미지"},
    {"b-intro", u"B는 다른 빌드를 시험해 보는 곳입니다. B의 값을 바꾸기 전까지는 \"계산\"을 누를 때마다 창의 값을 따라갑니다."},
    {"b-field-name", u"B {name}"},
});

// Where a key stands in a table of texts: its index, or the table's size where it lacks the key.
// (An index rather than a pointer: GCC cannot compare a pointer into the table in a constant.)
template <std::size_t Count>
constexpr std::size_t TextIndex(const std::array<PlannerText, Count>& table, std::string_view key)
{
    std::size_t i = 0;
    while (i < Count && table[i].key != key)
        ++i;
    return i;
}

// The text of a key; the key must be one of the table's.
constexpr std::u16string_view PlannerTextOf(std::string_view key)
{
    const std::size_t i = TextIndex(PlannerTexts, key);
    return i < PlannerTexts.size() ? PlannerTexts[i].text : std::u16string_view();
}

}  // namespace planner
