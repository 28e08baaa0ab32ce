#pragma once

#include <cstdint>
#include <optional>

#include "calc/extended.hpp"

namespace calc {

// Drops the fraction toward zero; raises EInvalidOp when the result does not fit in int64_t.
int64_t TruncToInt64(Extended value);

// The same cut without an error: empty where TruncToInt64 raises EInvalidOp.
std::optional<int64_t> TryTruncToInt64(Extended value);

}  // namespace calc
