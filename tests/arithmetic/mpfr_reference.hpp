#pragma once

// The operations computed by MPFR at precision 64 with the extended exponent range and
// its subnormals, as an independent reference for the extended type.

// mpfr.h declares its uintmax_t functions only after <cstdint>.
#include <cstdint>
#include <mpfr.h>

#include "calc/extended.hpp"
#include "tests/arithmetic/operation.hpp"

class MpfrReference {
public:
    MpfrReference();
    ~MpfrReference();
    MpfrReference(const MpfrReference&) = delete;
    MpfrReference& operator=(const MpfrReference&) = delete;

    Outcome Run(Operation operation, calc::Extended a, calc::Extended b,
                calc::Rounding rounding = calc::Rounding::NearestEven);

    // Exact conversions; ToExtended requires a value already confined to the extended format.
    static calc::Extended ToExtended(mpfr_srcptr value);
    static void FromExtended(mpfr_ptr target, calc::Extended value);

private:
    mpfr_t a_, b_, result_, narrow_;
};
