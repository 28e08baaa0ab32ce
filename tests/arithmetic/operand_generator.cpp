#include "tests/arithmetic/operand_generator.hpp"

#include <bit>

namespace {

constexpr int32_t kBias = 16383;
constexpr int32_t kMaxFinite = 0x7FFE;
constexpr uint64_t kTop = uint64_t{1} << 63;

}  // namespace

int32_t OperandGenerator::Between(int32_t low, int32_t high)
{
    return low + static_cast<int32_t>(Below(static_cast<uint64_t>(high - low + 1)));
}

// Significands with the top bit set, in shapes that make exact results land on ties,
// carry out of 64 bits or cancel to a few bits.
uint64_t OperandGenerator::Significand()
{
    const auto width = static_cast<unsigned>(Between(1, 63));
    switch (Below(8)) {
    case 0:
    case 1:
    case 2:
        return random_() | kTop;
    case 3:  // few significant bits, the last one set: products of two land on ties
        return ((random_() | 1) << (64 - width)) | kTop;
    case 4:  // a run of ones from the top: sums carry out of the significand
        return ~uint64_t{0} << (64 - width);
    case 5:  // just above a power of two
        return kTop | (random_() >> width);
    case 6: {  // tie patterns for the double's 53 bits
        const uint64_t high = random_() & ~uint64_t{0x7FF};
        return high | kTop | (uint64_t{0x3FF} + Below(3));
    }
    default:
        return ~uint64_t{0} - (random_() >> width);
    }
}

// Below exponent 1 the operand becomes subnormal, its low bits dropped; far below, zero.
calc::Extended OperandGenerator::Value(bool sign, int32_t exponent, uint64_t significand)
{
    const uint16_t signBit = sign ? 0x8000 : 0;
    if (exponent > kMaxFinite) exponent = kMaxFinite;
    if (exponent >= 1) return calc::Extended::FromBits(static_cast<uint16_t>(signBit | exponent), significand);
    const int32_t shift = 1 - exponent;
    return calc::Extended::FromBits(signBit, shift >= 64 ? 0 : significand >> shift);
}

calc::Extended OperandGenerator::Special()
{
    const bool sign = Chance(50);
    switch (Below(6)) {
    case 0: return Value(sign, -100, 0);  // zero
    case 1: return calc::Extended::FromBits(static_cast<uint16_t>((sign ? 0x8000 : 0) | 0x7FFF), kTop);
    case 2: return Value(sign, kMaxFinite, ~uint64_t{0});
    case 3: return Value(sign, 1, kTop);
    case 4: {
        const int32_t exponent = Between(-64, 0);
        return Value(sign, exponent, Significand());
    }
    default: return Value(sign, kBias, kTop);
    }
}

uint64_t OperandGenerator::OddOfWidth(unsigned width)
{
    return (random_() >> (64 - width)) | (uint64_t{1} << (width - 1)) | 1;
}

// magnitude * 2^power, with a random sign.
calc::Extended OperandGenerator::Scaled(uint64_t magnitude, int32_t power)
{
    const int leading = std::countl_zero(magnitude);
    return Value(Chance(50), kBias + power + 63 - leading, magnitude << leading);
}

// Results exactly halfway between two neighbours. Odd integers A and B whose product has
// 65 bits tie at 64 bits; A * B * 2^-16446 and (A * B) / B * 2^-16446 with A * B below
// 2^64 tie at the precision of the subnormals. (A quotient can tie only there.)
std::pair<calc::Extended, calc::Extended> OperandGenerator::ExactTie(bool divide)
{
    constexpr int32_t kHalfSubnormalPower = -16446;
    if (!divide && Chance(50)) {
        const auto widthA = static_cast<unsigned>(Between(2, 64));
        const auto widthB = static_cast<unsigned>(65 - static_cast<int32_t>(widthA) + Between(0, 1));
        const int32_t powerA = Between(-8000, 8000);
        const int32_t powerB = Between(-8000, 8000) - powerA;
        return {Scaled(OddOfWidth(widthA), powerA),
                Scaled(OddOfWidth(widthB > 64 ? 64 : widthB), powerB)};
    }
    const auto widthA = static_cast<unsigned>(Between(1, 63));
    const auto widthB = static_cast<unsigned>(Between(1, 64 - static_cast<int32_t>(widthA)));
    const uint64_t a = OddOfWidth(widthA);
    const uint64_t b = OddOfWidth(widthB);
    const int32_t power = Between(0, 16000);
    if (divide) return {Scaled(a * b, power + kHalfSubnormalPower), Scaled(b, power)};
    // a * 2^(power - 16445) is still exact as a subnormal when power is 0.
    return {Scaled(a, power + kHalfSubnormalPower + 1), Scaled(b, -1 - power)};
}

std::pair<calc::Extended, calc::Extended> OperandGenerator::Sum(bool subtract)
{
    const unsigned scenario = static_cast<unsigned>(Below(100));
    if (scenario < 10) return {Value(Between(1, kMaxFinite)), Value(Between(1, kMaxFinite))};
    if (scenario < 15) return {Special(), Chance(50) ? Special() : Value(Between(1, kMaxFinite))};
    if (scenario < 35) {
        // Cancellation: an effective subtraction of magnitudes that agree in their top bits.
        const calc::Extended a = Value(Between(-70, kMaxFinite));
        const bool sign = a.IsNegative() == subtract;
        const int32_t exponent = a.BiasedExponent();
        if (Chance(50)) {
            const uint64_t flips = random_();
            const uint64_t significand = a.significand() ^ (flips >> Between(40, 63));
            return {a, calc::Extended::FromBits(
                           static_cast<uint16_t>((sign ? 0x8000 : 0) | exponent), significand)};
        }
        const int32_t below = exponent - Between(0, 2);
        return {a, Value(sign, below, Significand())};
    }
    int32_t exponent;
    if (scenario < 50) exponent = Between(-70, 70);                    // subnormal range
    else if (scenario < 65) exponent = Between(kMaxFinite - 3, kMaxFinite);  // overflow
    else exponent = Between(kBias - 200, kBias + 200);
    return {Value(exponent), Value(exponent - Between(-70, 70))};
}

// For a product the result exponent is about ea + eb - bias, for a quotient ea - eb + bias.
std::pair<calc::Extended, calc::Extended> OperandGenerator::Product(bool divide)
{
    const unsigned scenario = static_cast<unsigned>(Below(100));
    if (scenario < 10) return {Value(Between(-64, kMaxFinite)), Value(Between(-64, kMaxFinite))};
    if (scenario < 15) return {Special(), Chance(50) ? Special() : Value(Between(1, kMaxFinite))};
    if (scenario < 30) return ExactTie(divide);
    int32_t target;
    if (scenario < 45) target = Between(-70, 3);  // subnormal results and the edge of normal
    else if (scenario < 65) target = Between(kMaxFinite - 2, kMaxFinite + 1);  // overflow
    else target = Between(kBias - 2000, kBias + 2000);
    const int32_t a = Between(target < kBias ? -40 : target - kBias, target < kBias ? target + kBias : kMaxFinite);
    const int32_t b = divide ? a - target + kBias : target - a + kBias;
    return {Value(a), Value(b)};
}

// Exponents around the double's range: its overflow edge, its subnormals, and beyond.
calc::Extended OperandGenerator::ForDouble()
{
    constexpr int32_t kDoubleBias = 1023;
    const unsigned scenario = static_cast<unsigned>(Below(100));
    if (scenario < 10) return Value(Between(-64, kMaxFinite));
    if (scenario < 15) return Special();
    if (scenario < 40) return Value(kBias - kDoubleBias + Between(-60, 2));         // double subnormals
    if (scenario < 65) return Value(kBias + kDoubleBias + Between(-2, 1));          // double overflow
    return Value(kBias + Between(-kDoubleBias, kDoubleBias));
}

std::pair<calc::Extended, calc::Extended> OperandGenerator::Next(Operation operation)
{
    switch (operation) {
    case Operation::Add: return Sum(false);
    case Operation::Subtract: return Sum(true);
    case Operation::Multiply: return Product(false);
    case Operation::Divide: return Product(true);
    case Operation::ToDouble: return {ForDouble(), calc::Extended{}};
    }
    return {};
}
