/*
 * Turns a list's exact decimal figures into integers, so that a set's value in a field comes from
 * additions and a lookup. The constructor takes the fields one at a time: it picks a power of ten
 * fine enough for A and for the changes of choices not at fault, converts them with UnitsOf,
 * bounds the sums, then has Reach convert the reachable ones ahead. Later queries use that table
 * where it holds the sum and convert afresh where it does not. A's own sum is treated apart
 * throughout, because A's text may read differently from its exact value.
 */
#include "planner/set_values.hpp"

#include <algorithm>
#include <limits>
#include <string>

namespace planner {
namespace {

// Each value below 2^55 units, and no sum of A and one change a slot beyond 2^62: no sum a set
// reaches can overflow.
constexpr std::int64_t LargestUnits = std::int64_t{1} << 55;
constexpr std::int64_t LargestSum = std::int64_t{1} << 62;
// Finer than this, the text of a sum is no longer read by one rounding of its exact value.
constexpr int FinestExponent = -27;
// How many distinct sums of a field are converted ahead, and the span a direct index may cover.
constexpr std::size_t MostConverted = std::size_t{1} << 16;
constexpr std::int64_t LargestIndex = std::int64_t{1} << 20;

// The value's units at 10^exponent, the exponent at most its own; none where beyond LargestUnits.
std::optional<std::int64_t> UnitsOf(const ExactDecimal& value, int exponent)
{
    std::int64_t units = 0;
    for (const char16_t digit : value.Digits()) {
        // units is below 2^55 here, so ten times it plus a digit stays below 2^59 and the check
        // that follows comes before any overflow.
        units = units * 10 + (digit - u'0');
        if (units >= LargestUnits)
            return std::nullopt;
    }
    // Digits 125 at exponent -1, asked for at -3, take two rounds and give 12500 units.
    for (std::int64_t k = exponent; k < value.Exponent(); ++k) {
        units *= 10;
        if (units >= LargestUnits)
            return std::nullopt;
    }
    return value.IsNegative() ? -units : units;
}

std::u16string Decimal(std::int64_t value)
{
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

}  // namespace

SetValues::SetValues(const ItemSets& sets) : sets_(sets)
{
    const std::vector<Slot>& slots = sets.Space().Slots();
    for (std::size_t s = 0; s < slots.size(); ++s) {
        faulty_.emplace_back();
        for (std::size_t c = 0; c < slots[s].choices.size(); ++c)
            faulty_[s].push_back(sets.ChangeOf(s, c).faulty);
    }
    changes_.assign(slots.size(), {});
    for (std::size_t s = 0; s < slots.size(); ++s)
        changes_[s].assign(slots[s].choices.size(), {});

    for (std::size_t i = 0; i < InputCount && inUnits_; ++i) {
        Field& field = fields_[i];
        const ExactDecimal& a = sets.AValue(i);
        // A zero is 0 units at every power, so its own exponent is left out; a positive exponent
        // counts as 0, which keeps the field's power at 10^0 or finer.
        std::int64_t exponent = a.IsZero() ? 0 : std::min<std::int64_t>(0, a.Exponent());
        for (std::size_t s = 0; s < slots.size(); ++s)
            for (std::size_t c = 0; c < slots[s].choices.size(); ++c)
                if (const auto& more = sets.ChangeOf(s, c).more[i]; more && !faulty_[s][c])
                    exponent = std::min(exponent, more->Exponent());
        if (exponent < FinestExponent) {
            inUnits_ = false;
            break;
        }
        field.exponent = static_cast<int>(exponent);
        const std::optional<std::int64_t> aUnits = UnitsOf(a, field.exponent);
        inUnits_ = aUnits.has_value();
        // An upper limit on the size of every sum: A's size plus each slot's largest change in
        // size. With A at 100 and slots offering -30 or 20 and 0 or 50, it is 100 + 30 + 50 = 180.
        std::int64_t widest = aUnits ? (*aUnits < 0 ? -*aUnits : *aUnits) : 0;
        for (std::size_t s = 0; s < slots.size() && inUnits_; ++s) {
            std::int64_t slotWidest = 0;
            for (std::size_t c = 0; c < slots[s].choices.size() && inUnits_; ++c) {
                // A choice at fault is never weighed: what it adds stays 0.
                const auto& more = sets.ChangeOf(s, c).more[i];
                const std::optional<std::int64_t> units =
                    more && !faulty_[s][c] ? UnitsOf(*more, field.exponent) : std::int64_t{0};
                inUnits_ = units.has_value();
                if (inUnits_) {
                    changes_[s][c][i] = *units;
                    slotWidest = std::max(slotWidest, *units < 0 ? -*units : *units);
                }
            }
            widest += slotWidest;
            inUnits_ = inUnits_ && widest < LargestSum;
        }
        if (!inUnits_)
            break;
        field.aUnits = *aUnits;
        field.aParsed = ValueOf(sets.A()[i], sets.Settings());
        field.aNearest = ValueOf(a);
        // Comes last because Reach reads the field's exponent, aUnits and aParsed.
        Reach(i);
    }
}

// Builds the distinct sums slot by slot from A's units: 100 with two slots offering 0 or 5 becomes
// 100, 105 and then 100, 105, 110. Merging equal sums after each slot keeps one entry however many
// sets share it. Past the cap it returns with the field's tables still empty, so Find gives null
// for every sum.
void SetValues::Reach(std::size_t i)
{
    Field& field = fields_[i];
    std::vector<std::int64_t> sums{field.aUnits};
    for (std::size_t s = 0; s < changes_.size(); ++s) {
        std::vector<std::int64_t> steps;
        for (std::size_t c = 0; c < changes_[s].size(); ++c)
            if (!faulty_[s][c])
                steps.push_back(changes_[s][c][i]);
        std::sort(steps.begin(), steps.end());
        steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
        std::vector<std::int64_t> next;
        for (const std::int64_t sum : sums)
            for (const std::int64_t step : steps)
                next.push_back(sum + step);
        std::sort(next.begin(), next.end());
        next.erase(std::unique(next.begin(), next.end()), next.end());
        if (next.size() > MostConverted)
            return;  // converted set by set instead
        sums = std::move(next);
    }
    for (const std::int64_t sum : sums) {
        const FieldValue value = sum == field.aUnits ? field.aParsed : NearestAt(i, sum);
        field.converted.push_back({value, OperandOf(InputField(i), value)});
    }
    // Filled only after the loop above: NearestAt searches reachable, and a sum found there before
    // its converted entry existed would be read out of bounds.
    field.reachable = std::move(sums);
    if (!field.reachable.empty() && field.reachable.back() - field.reachable.front() < LargestIndex) {
        field.first = field.reachable.front();
        // One entry for each integer in the span: sums 100, 105, 110 take 11 entries, with 0, 1, 2
        // at offsets 0, 5, 10 and -1 elsewhere.
        field.index.assign(static_cast<std::size_t>(field.reachable.back() - field.first + 1), -1);
        for (std::size_t k = 0; k < field.reachable.size(); ++k)
            field.index[static_cast<std::size_t>(field.reachable[k] - field.first)] = static_cast<std::int32_t>(k);
    }
}

FieldValue SetValues::NearestAt(std::size_t i, std::int64_t units) const
{
    const Field& field = fields_[i];
    // Tested before the table, whose entry for A's sum holds aParsed rather than the nearest
    // value.
    if (units == field.aUnits)
        return field.aNearest;
    if (const Converted* converted = Find(i, units))
        return converted->value;
    // The plain text of the exact value, as ItemSets writes it, read by the set path's steps.
    const std::u16string text = Decimal(units) + u"e" + Decimal(field.exponent);
    return ValueOf(ExactDecimal::Of(text, calc::TFormatSettings{}));
}

const SetValues::Converted* SetValues::FindReachable(std::size_t i, std::int64_t units) const
{
    const Field& field = fields_[i];
    const auto at = std::lower_bound(field.reachable.begin(), field.reachable.end(), units);
    if (at == field.reachable.end() || *at != units)
        return nullptr;
    return &field.converted[static_cast<std::size_t>(at - field.reachable.begin())];
}

bool SetValues::ReadsANearest() const
{
    return std::all_of(fields_.begin(), fields_.end(),
                       [](const Field& field) { return field.aParsed && field.aNearest && *field.aParsed == *field.aNearest; });
}

FieldOperand SetValues::ConvertAt(std::size_t i, std::int64_t units) const
{
    const Field& field = fields_[i];
    return OperandOf(InputField(i), units == field.aUnits ? field.aParsed : NearestAt(i, units));
}

std::optional<FieldRange> SetValues::RangeOf(std::size_t i, std::int64_t lo, std::int64_t hi) const
{
    const Field& field = fields_[i];
    FieldValue low = NearestAt(i, lo);
    FieldValue high = NearestAt(i, hi);
    if (!low || !high)
        return std::nullopt;
    // The ends bound the texts written from units, but A's own may be read just outside them, for
    // instance when lo is A's units and aParsed lies below aNearest.
    if (lo <= field.aUnits && field.aUnits <= hi) {
        if (!field.aParsed)
            return std::nullopt;
        if (*field.aParsed < *low)
            low = field.aParsed;
        if (*field.aParsed > *high)
            high = field.aParsed;
    }
    return FieldRange{*low, *high};
}

}  // namespace planner
