#pragma once

#include <exception>
#include <string>

namespace rules {

// What the dialogs say about a failure: the kind of the outermost error and the message to
// show. Where the error carries a chain of inner errors, the innermost non-empty message wins.
struct ErrorDescription {
    std::u16string className;
    std::u16string message;
};

ErrorDescription DescribeError(std::exception_ptr error);

}  // namespace rules
