#pragma once

#include <cstdint>

#include "calc/extended.hpp"

namespace calc {

// Drops the fraction toward zero; raises EInvalidOp when the result does not fit in int64_t.
int64_t TruncToInt64(Extended value);

}  // namespace calc
