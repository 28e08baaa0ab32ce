/*
 * Orders two extended values, setting NaN and zero pairs aside before signs are looked at and
 * comparing magnitudes only for equal signs. Equality is derived from the same ordering, so the
 * two operators cannot disagree.
 */
#include "calc/extended_internal.hpp"

namespace calc {

using namespace detail;

namespace {

// Orders magnitudes; both are Zero, Finite or Infinity.
std::strong_ordering CompareMagnitudes(const Unpacked& a, const Unpacked& b)
{
    // With three possible kinds, two different ones include a zero or an infinity, so one of these
    // returns is taken.
    if (a.kind != b.kind) {
        if (a.kind == Kind::Zero || b.kind == Kind::Infinity) return std::strong_ordering::less;
        if (b.kind == Kind::Zero || a.kind == Kind::Infinity) return std::strong_ordering::greater;
    }
    if (a.kind != Kind::Finite) return std::strong_ordering::equal;
    if (a.exponent != b.exponent) return a.exponent <=> b.exponent;
    return a.significand <=> b.significand;
}

}  // namespace

std::partial_ordering operator<=>(Extended a, Extended b)
{
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    if (x.kind == Kind::NaN || y.kind == Kind::NaN) return std::partial_ordering::unordered;
    // Has to come before the sign test, which would put -0 below +0.
    if (x.kind == Kind::Zero && y.kind == Kind::Zero) return std::partial_ordering::equivalent;
    if (x.sign != y.sign) {
        // Differing signs with at most one zero: the negative one is smaller.
        return x.sign ? std::partial_ordering::less : std::partial_ordering::greater;
    }
    const std::strong_ordering magnitude = CompareMagnitudes(x, y);
    // Negative values order the other way round: for -3 and -2 the magnitude is greater, and 0 <=>
    // greater gives less.
    return x.sign ? 0 <=> magnitude : magnitude;
}

bool operator==(Extended a, Extended b)
{
    // An unordered result is not 0, so a NaN does not even equal itself.
    return (a <=> b) == 0;
}

}  // namespace calc
