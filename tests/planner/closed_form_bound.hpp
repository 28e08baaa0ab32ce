#pragma once

#include "calc/extended.hpp"
#include "planner/search_bound.hpp"

// A bound that trusts the formula instead of its steps: the closed form at the top of every
// range, in the extended format rounded to nearest, without the roundings of the assignments.
// It is wrong for some sets, which the tests of the real bound and of the search show. Over
// ranges where an operation overflows it gives infinity.
inline double ClosedFormAtTheTop(const planner::FieldRanges& ranges)
{
    using calc::Extended;
    using calc::Field;
    calc::ArithmeticFlags flags;
    const auto hi = [&](Field field) { return ranges[planner::InputIndex(field)].hi; };
    const Extended hundred = Extended::FromInt64(100);
    const auto share = [&](Extended value) { return calc::Divide(value, hundred, flags); };
    const auto factor = [&](Field field) { return share(calc::Add(hi(field), hundred, flags)); };
    Extended scale = calc::Multiply(share(hi(Field::edt3)), share(hi(Field::edt6)), flags);
    for (const Field bonus : {Field::edt7, Field::edt8, Field::edt11, Field::edt12})
        scale = calc::Multiply(scale, factor(bonus), flags);
    const Extended low = calc::Multiply(calc::Add(hi(Field::edt1), hi(Field::edt4), flags), scale, flags);
    const Extended high = calc::Multiply(calc::Add(hi(Field::edt2), hi(Field::edt5), flags), scale, flags);
    const Extended average = calc::Divide(calc::Add(low, high, flags), Extended::FromInt64(2), flags);
    Extended chance = hi(Field::edt9);
    if (chance > hundred)
        chance = hundred;
    if (chance < Extended())
        chance = Extended();
    const Extended rise = calc::Multiply(share(hi(Field::edt10)), share(chance), flags);
    return calc::ToDouble(calc::Multiply(average, calc::Add(Extended::FromInt64(1), rise, flags), flags), flags);
}
