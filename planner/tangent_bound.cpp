#include "planner/tangent_bound.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "calc/extended.hpp"

namespace planner {
namespace {

using calc::ArithmeticFlags;
using calc::Extended;
using calc::Rounding;

constexpr Rounding Down = Rounding::Downward;
constexpr Rounding Up = Rounding::Upward;
constexpr std::uint64_t TopBit = std::uint64_t{1} << 63;
constexpr double Infinity = std::numeric_limits<double>::infinity();

const Extended One = Extended::FromInt64(1);
const Extended Hundred = Extended::FromInt64(100);
const Extended TenThousand = Extended::FromInt64(10000);
// The figure is (main / 100)(skill / 100), the four bonus factors over 100, half the damage sum.
const Extended TwiceHundredToTheSixth = Extended::FromInt64(2000000000000);
// 1 - 2^-40: the doubles' sum of shortfalls is never further than this from the exact one.
const Extended SumSlack = Extended::FromBits(0x3FFE, ~std::uint64_t{0} << 24);
// 1 + 2^-49: more than every rounding of the calculation and of ParseNumber can add.
const Extended RoundingSlack = Extended::FromBits(0x3FFF, TopBit | (std::uint64_t{1} << 14));
// Below this a weight is taken as 0, so that no product of the doubles' sum is subnormal.
constexpr double SmallestWeight = 0x1p-900;
// Past this many free slots the doubles' sum may stray further than SumSlack allows.
constexpr std::size_t MostSlots = 4000;
// The exponential is bounded as (1 + y / 2^Halvings)^-(2^Halvings).
constexpr int Halvings = 20;

constexpr std::size_t WeaponLow = 0, WeaponHigh = 1, MainStat = 2, ExtraLow = 3, ExtraHigh = 4, Skill = 5,
                      Chance = 8, CritBonus = 9;
constexpr std::size_t Bonuses[] = {6, 7, 10, 11};

// 10^k for k in 0..27, each exact: 10^27 is 5^27 · 2^27 and 5^27 < 2^63.
Extended PowerOfTen(int k)
{
    static const std::array<Extended, 28> powers = [] {
        std::array<Extended, 28> table;
        ArithmeticFlags exact;
        table[0] = One;
        for (std::size_t n = 1; n < table.size(); ++n)
            table[n] = calc::Multiply(table[n - 1], Extended::FromInt64(10), exact);
        return table;
    }();
    return powers[static_cast<std::size_t>(k)];
}

template <Rounding rounding>
Extended ValueOf(std::int64_t units, int exponent, ArithmeticFlags& flags)
{
    return calc::Divide<rounding>(Extended::FromInt64(units), PowerOfTen(-exponent), flags);
}

// An upper end of e^x for x <= 0: (1 + y/n)^n <= e^y for y = -x >= 0, so e^x <= (1 + y/n)^-n.
Extended ExpAbove(Extended x, ArithmeticFlags& flags)
{
    const Extended y = calc::Negate(x);
    const Extended step = calc::Divide<Down>(y, Extended::FromInt64(std::int64_t{1} << Halvings), flags);
    const Extended base = calc::Add<Down>(One, step, flags);
    Extended value = calc::Divide<Up>(One, base, flags);
    for (int i = 0; i < Halvings; ++i) value = calc::Multiply<Up>(value, value, flags);
    return value;
}

}  // namespace

double TangentUpper(const UnitExponents& exponents, const Units& least, const Units& most,
                    std::span<const SlotShortfalls> free)
{
    const bool belowZero = std::any_of(least.begin(), least.end(), [](std::int64_t units) { return units < 0; });
    if (free.size() > MostSlots || belowZero)
        return Infinity;
    ArithmeticFlags flags;
    const auto low = [&](std::size_t i) { return ValueOf<Down>(least[i], exponents[i], flags); };
    const auto high = [&](std::size_t i) { return ValueOf<Up>(most[i], exponents[i], flags); };
    // Away from 0, every step of the calculation stays in the normal range.
    const Extended lowSumLow = calc::Add<Down>(low(WeaponLow), low(ExtraLow), flags);
    const Extended highSumLow = calc::Add<Down>(low(WeaponHigh), low(ExtraHigh), flags);
    if (lowSumLow < One || highSumLow < One || low(MainStat) < One || low(Skill) < One)
        return Infinity;

    // The factors at the group's most, each an upper end, and the figure they make there. The
    // critical factor is the affine one above 1 + bonus · chance / 10^4 over the group's box.
    std::array<Extended, 8> factors;
    factors[0] = calc::Add<Up>(calc::Add<Up>(high(WeaponLow), high(ExtraLow), flags),
                               calc::Add<Up>(high(WeaponHigh), high(ExtraHigh), flags), flags);
    factors[1] = high(MainStat);
    factors[2] = high(Skill);
    for (std::size_t b = 0; b < 4; ++b)
        factors[3 + b] = calc::Add<Up>(high(Bonuses[b]), Hundred, flags);
    const Extended rise = calc::Divide<Up>(calc::Multiply<Up>(high(Chance), high(CritBonus), flags), TenThousand, flags);
    factors[7] = calc::Add<Up>(One, rise, flags);
    Extended corner = calc::Divide<Up>(One, TwiceHundredToTheSixth, flags);
    for (const Extended& factor : factors) corner = calc::Multiply<Up>(corner, factor, flags);

    // The tangent's slope of each factor's logarithm, per unit of each field, rounded toward 0:
    // where every change is a shortfall, a smaller slope only raises the bound.
    std::array<Extended, 8> inverse;
    for (std::size_t j = 0; j < factors.size(); ++j) inverse[j] = calc::Divide<Down>(One, factors[j], flags);
    std::array<Extended, InputCount> slopes;
    for (const std::size_t i : {WeaponLow, WeaponHigh, ExtraLow, ExtraHigh}) slopes[i] = inverse[0];
    slopes[MainStat] = inverse[1];
    slopes[Skill] = inverse[2];
    for (std::size_t b = 0; b < 4; ++b) slopes[Bonuses[b]] = inverse[3 + b];
    // The critical factor's slopes: the least bonus for the chance, the most chance for the bonus.
    const Extended chanceHighDown = ValueOf<Down>(most[Chance], exponents[Chance], flags);
    slopes[Chance] = calc::Divide<Down>(calc::Multiply<Down>(inverse[7], low(CritBonus), flags), TenThousand, flags);
    slopes[CritBonus] = calc::Divide<Down>(calc::Multiply<Down>(inverse[7], chanceHighDown, flags), TenThousand, flags);
    std::array<double, InputCount> weights;
    for (std::size_t i = 0; i < InputCount; ++i) {
        const Extended perUnit = calc::Divide<Down>(slopes[i], PowerOfTen(-exponents[i]), flags);
        weights[i] = calc::ToDouble<Down>(perUnit, flags);
        if (weights[i] < SmallestWeight) weights[i] = 0;
    }

    // Each free slot independently takes the choice that falls least along the tangent.
    double fall = 0;
    for (const SlotShortfalls& slot : free) {
        if (slot.choices.empty())
            return Infinity;
        double leastFall = -Infinity;
        for (const auto& shortfalls : slot.choices) {
            double sum = 0;
            for (std::size_t i = 0; i < InputCount; ++i) sum += weights[i] * shortfalls[i];
            leastFall = std::max(leastFall, sum);
        }
        fall += leastFall;
    }
    const Extended exponent = calc::Multiply<Up>(Extended::FromDouble(fall), SumSlack, flags);
    const Extended exact = calc::Multiply<Up>(corner, ExpAbove(exponent, flags), flags);
    const Extended upper = calc::Multiply<Up>(exact, RoundingSlack, flags);
    const double result = calc::ToDouble<Up>(upper, flags);
    if (flags.overflow || flags.invalid)
        return Infinity;
    return result;
}

}  // namespace planner
