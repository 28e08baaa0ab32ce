#pragma once

#include <array>
#include <string_view>

#include "planner/planner_texts.hpp"

namespace planner {

// Every text of the items section, in one place, as PlannerTexts holds the rest of the planner's:
// a front end writes the fixed ones into its section and takes the rest by key. "{name}" and
// "{figure}" stand for what a message quotes.
inline constexpr auto ItemTexts = std::to_array<PlannerText>({
    {"items-heading", u"장비 목록과 조합"},
    {"items-caption", u"마지막 \"계산\"의 값에서 장비를 바꾸었을 때"},
    {"items-waiting", u"\"계산\"을 누르면 조합을 따집니다."},
    {"items-cleared", u"마지막 \"계산\"이 기대 데미지를 쓰지 못해 조합을 따지지 않았습니다."},
    {"items-add", u"장비 추가"},
    {"col-name", u"이름"},
    {"col-slot", u"슬롯"},
    {"col-state", u"상태"},
    {"range-low", u"최소"},
    {"range-high", u"최대"},
    {"item-add-figure", u"항목 추가"},
    {"item-remove", u"삭제"},
    {"item-fault", u"숫자가 아닌 값이 있어 이 장비가 든 조합은 계산하지 않습니다."},
    {"items-paste", u"스프레드시트의 표"},
    {"items-import", u"표 붙여넣기"},
    {"items-copy", u"표 복사"},
    {"items-imported", u"표의 장비 {figure}개로 목록을 바꾸었습니다."},
    {"items-copied", u"표를 복사했습니다."},
    {"items-copy-failed", u"표를 복사하지 못했습니다."},
    {"items-keep", u"목록 저장"},
    {"items-restore", u"저장한 목록 되돌리기"},
    {"items-from-link", u"링크의 장비 목록을 넣었습니다. 고치거나 \"목록 저장\"을 누르면 저장됩니다."},
    {"items-not-linked", u"장비 목록이 길어 링크에는 빌드만 담았습니다. 목록은 \"표 복사\"로 옮기세요."},
    {"item-swaps", u"하나씩 바꾸면"},
    {"col-item", u"장비"},
    {"col-for", u"바꿀 장비"},
    {"col-expected", u"기대 데미지"},
    {"no-swaps", u"바꿔 볼 장비가 없습니다."},
    {"best-sets", u"가장 좋은 조합"},
    {"col-swaps", u"바꾸는 장비"},
    {"set-wear", u"이 조합 착용"},
    {"set-too-long", u"창의 칸에 다 들어가지 않아 착용할 수 없습니다."},
    {"worn-set", u"지금 착용한 조합"},
    {"no-item", u"없음"},
    {"worn-best", u"지금 착용한 조합이 가장 좋습니다."},
    {"sets-failed", u"계산이 실패한 조합: {figure}개"},
    {"sets-none", u"기대 데미지를 쓴 조합이 없습니다."},
    {"sets-too-many", u"조합이 너무 많아 모두 따질 수 없습니다."},
    {"upgrade-order", u"바꾸는 순서"},
    {"search-progress", u"조합 {figure}개 중 {name}개를 따졌습니다."},
    {"search-cancel", u"멈추기"},
    {"search-stopped", u"중단됨"},
    {"link-too-long", u"링크를 열지 않았습니다: 16,000자를 넘습니다."},
    {"link-table", u"링크를 열지 않았습니다: {name}"},
    {"fault-at", u"{figure}행 '{name}': "},
    {"fault-in-row", u"{figure}행: "},
    {"fault-field", u"'{name}': "},
    {"cells-too-many", u"칸이 15개를 넘습니다."},
    {"header-refused", u"머리글이 맞지 않습니다."},
    {"items-too-many", u"장비는 300개까지입니다."},
    {"name-refused", u"40자 이하의 보이는 글자로 지어 주세요."},
    {"name-taken", u"같은 이름의 장비가 이미 있습니다."},
    {"slot-refused", u"20자 이하의 보이는 글자로 지어 주세요."},
    {"slots-too-many", u"슬롯은 20개까지입니다."},
    {"state-unknown", u"비워 두거나 착용, 고정, 제외 중 하나를 적어 주세요."},
    {"worn-too-many", u"한 슬롯에서 착용과 고정은 합쳐 2개까지입니다."},
    {"figure-too-long", u"{figure}자를 넘습니다."},
    {"figure-digits", u"0부터 9까지의 숫자만 적을 수 있습니다."},
    {"figure-unheld", u"창의 칸에 넣을 수 없는 글자가 있습니다."},
    {"figure-not-number", u"숫자가 아닙니다."},

    // The list's editor, its store and the sections as the page shows them.
    {"state-candidate", u"후보"},
    {"new-item", u"장비 {figure}"},
    {"new-slot", u"슬롯 {figure}"},
    {"items-skipped", u"저장된 장비 중 읽을 수 없는 {figure}개를 건너뛰었습니다."},
    {"items-kept", u"장비 목록을 저장했습니다."},
    {"items-restored", u"저장한 장비 목록으로 되돌렸습니다."},
    {"col-rise", u"상승"},
});

// The text of a key, empty for a key the table lacks: for a front end that looks texts up by key.
constexpr std::u16string_view ItemTextOf(std::string_view key)
{
    const std::size_t i = TextIndex(ItemTexts, key);
    return i < ItemTexts.size() ? ItemTexts[i].text : std::u16string_view();
}

// The text of a key, for the planner's own code: a key the table lacks does not compile.
consteval std::u16string_view ItemText(std::string_view key)
{
    const std::size_t i = TextIndex(ItemTexts, key);
    if (i == ItemTexts.size())
        throw "no item text of this key";
    return ItemTexts[i].text;
}

}  // namespace planner
