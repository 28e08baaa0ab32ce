#include "planner/search_bound.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "calc/field_texts.hpp"

namespace planner {

namespace {

using calc::ArithmeticFlags;
using calc::Extended;
using calc::Field;
using calc::Rounding;

constexpr Rounding Down = Rounding::Downward;
constexpr Rounding Up = Rounding::Upward;

constexpr uint64_t TopBit = uint64_t{1} << 63;

const Extended Zero{};
const Extended One = Extended::FromInt64(1);
const Extended Two = Extended::FromInt64(2);
const Extended Hundred = Extended::FromInt64(100);

// TruncToInt64 takes a value above -2^63 - 1 and below 2^63.
const Extended BelowInt64 = Extended::FromBits(0xC03E, TopBit | 1);
const Extended TwoToThe63 = Extended::FromBits(0x403E, TopBit);

// 1 - 2^-61 and 1 + 2^-61: the calculation's last six roundings of the critical-hit stage
// stay within these factors of their exact value.
const Extended JustBelowOne = Extended::FromBits(0x3FFE, ~uint64_t{7});
const Extended JustAboveOne = Extended::FromBits(0x3FFF, TopBit | 4);
// The smallest normal value: more than those roundings can lose below the normal range.
const Extended SubnormalSlack = Extended::FromBits(0x0001, TopBit);

// Every value a step of the calculation can give over the group lies in [lo, hi].
struct Range {
    Extended lo;
    Extended hi;
};

constexpr Range Point(Extended value) { return {value, value}; }

// Below zero; -0 is not. For the finite values the ranges hold.
constexpr bool Negative(Extended value) { return value.IsNegative() && !value.IsZero(); }

Extended Smaller(Extended a, Extended b) { return b < a ? b : a; }
Extended Larger(Extended a, Extended b) { return b > a ? b : a; }

// Interval arithmetic with each low end rounded down and each high end up. Since every
// rounding is monotone and lies between the two directed ones, a range formed this way from
// ranges holding the operands holds the calculation's result for every pair of them. An
// overflow is recorded; after one the ends mean nothing.
class Outward {
public:
    Range Plus(Range a, Range b)
    {
        return {calc::Add<Down>(a.lo, b.lo, flags_), calc::Add<Up>(a.hi, b.hi, flags_)};
    }

    Range Minus(Range a, Range b)
    {
        return {calc::Subtract<Down>(a.lo, b.hi, flags_), calc::Subtract<Up>(a.hi, b.lo, flags_)};
    }

    Range Times(Range a, Range b)
    {
        if (!Negative(a.lo) && !Negative(b.lo))
            return {calc::Multiply<Down>(a.lo, b.lo, flags_), calc::Multiply<Up>(a.hi, b.hi, flags_)};
        // With a sign change the extremes lie at two of the four corners, whichever they are.
        Range product = {calc::Multiply<Down>(a.lo, b.lo, flags_), calc::Multiply<Up>(a.lo, b.lo, flags_)};
        for (const auto& [x, y] : {std::array{a.lo, b.hi}, std::array{a.hi, b.lo}, std::array{a.hi, b.hi}}) {
            product.lo = Smaller(product.lo, calc::Multiply<Down>(x, y, flags_));
            product.hi = Larger(product.hi, calc::Multiply<Up>(x, y, flags_));
        }
        return product;
    }

    // By a positive constant.
    Range Over(Range a, Extended divisor)
    {
        return {calc::Divide<Down>(a.lo, divisor, flags_), calc::Divide<Up>(a.hi, divisor, flags_)};
    }

    // An assignment to a figure: each end to the double beyond it, read back exactly.
    Range Stored(Range a)
    {
        return {Extended::FromDouble(calc::ToDouble<Down>(a.lo, flags_)),
                Extended::FromDouble(calc::ToDouble<Up>(a.hi, flags_))};
    }

    bool Failed() const { return flags_.overflow || flags_.invalid; }

private:
    ArithmeticFlags flags_;
};

// What the calculation reads from the critical chance once its text is clamped: above 100 it
// reads 100, then below 0 it reads 0 (-0 is not below 0 and stays). The clamp never falls as
// the chance rises, so it maps the ends of a range to the ends of the clamped range.
Extended Clamped(Extended chance)
{
    if (chance > Hundred) return Hundred;
    if (chance < Zero) return Zero;
    return chance;
}

bool Truncates(Range figure)
{
    return figure.lo > BelowInt64 && figure.hi < TwoToThe63;
}

// The last sum of the critical-hit stage, by its exact value A(1 + K s), where the average A and
// the bonus share K are not negative: each of the six roundings after K and s are formed is then
// within 2^-64 of its non-negative result, or half a subnormal unit below the normal range, so
// the sum lies within a factor 1 -+ 2^-61 of the exact value, give or take the slack
// (search_bound.md). Only the exact value is enclosed; no order of the rounded stage along the
// chance is assumed.
Range ByExactValue(Outward& outward, Range average, Range bonusShare, Range share)
{
    const Range exact = outward.Times(average, outward.Plus(Point(One), outward.Times(bonusShare, share)));
    const Range widened = outward.Times(exact, {JustBelowOne, JustAboveOne});
    return outward.Plus(widened, {calc::Negate(SubnormalSlack), SubnormalSlack});
}

}  // namespace

ExpectedBound BoundExpected(const FieldRanges& ranges)
{
    const auto of = [&](Field field) {
        const FieldRange& range = ranges[static_cast<std::size_t>(field)];
        return Range{range.lo, range.hi};
    };
    Outward outward;

    // The base stage, each figure assigned as the calculation assigns it.
    const Range lowSum = outward.Stored(outward.Plus(of(Field::edt1), of(Field::edt4)));
    const Range highSum = outward.Stored(outward.Plus(of(Field::edt2), of(Field::edt5)));
    const Range mainStatShare = outward.Over(of(Field::edt3), Hundred);
    const Range lowScaled = outward.Stored(outward.Times(mainStatShare, lowSum));
    const Range highScaled = outward.Stored(outward.Times(mainStatShare, highSum));

    const Range skillShare = outward.Over(of(Field::edt6), Hundred);
    std::array<Range, 4> bonusFactors;
    const Field bonuses[] = {Field::edt7, Field::edt8, Field::edt11, Field::edt12};
    for (std::size_t i = 0; i < bonusFactors.size(); ++i)
        bonusFactors[i] = outward.Over(outward.Plus(of(bonuses[i]), Point(Hundred)), Hundred);
    const auto applySkill = [&](Range figure) {
        Range product = outward.Times(skillShare, figure);
        for (const Range& factor : bonusFactors)
            product = outward.Times(product, factor);
        return outward.Stored(product);
    };
    const Range minDamage = applySkill(lowScaled);
    const Range maxDamage = applySkill(highScaled);
    const Range average = outward.Stored(outward.Over(outward.Plus(minDamage, maxDamage), Two));

    // The critical-hit stage as the calculation forms it: two terms, each enclosed on its own.
    const Range share = outward.Over({Clamped(of(Field::edt9).lo), Clamped(of(Field::edt9).hi)}, Hundred);
    const Range bonusShare = outward.Over(of(Field::edt10), Hundred);
    const Range critical = outward.Times(outward.Plus(outward.Times(bonusShare, average), average), share);
    const Range normal = outward.Times(outward.Minus(Point(One), share), average);
    Range sum = outward.Plus(critical, normal);
    if (!Negative(average.lo) && !Negative(bonusShare.lo)) {
        const Range tighter = ByExactValue(outward, average, bonusShare, share);
        sum = {Larger(sum.lo, tighter.lo), Smaller(sum.hi, tighter.hi)};
    }
    const Range expected = outward.Stored(sum);

    bool negativeField = false;
    for (std::size_t i = 0; i < ranges.size(); ++i)
        negativeField = negativeField || (i != static_cast<std::size_t>(Field::edt9) && Negative(ranges[i].lo));
    if (outward.Failed()) {
        constexpr double infinity = std::numeric_limits<double>::infinity();
        return {-infinity, infinity, false, negativeField};
    }
    ArithmeticFlags exact;  // the ends are doubles already
    return {calc::ToDouble(expected.lo, exact), calc::ToDouble(expected.hi, exact),
            Truncates(minDamage) && Truncates(maxDamage) && Truncates(average) && Truncates(expected),
            negativeField};
}

}  // namespace planner
