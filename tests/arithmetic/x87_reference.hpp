#pragma once

// The operations computed by the x87 unit through long double, which on x86 is the
// 80-bit extended format. Linux starts processes with 64-bit precision, round to
// nearest and every exception masked, so the masked responses give the results; a directed
// rounding is set for the one operation and put back.

#include "calc/extended.hpp"
#include "tests/arithmetic/operation.hpp"

Outcome RunX87(Operation operation, calc::Extended a, calc::Extended b,
               calc::Rounding rounding = calc::Rounding::NearestEven);

long double ToLongDouble(calc::Extended value);
calc::Extended FromLongDouble(long double value);
