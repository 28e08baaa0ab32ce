#pragma once

#include <QString>
#include <exception>

// What the dialogs say about a failure: the kind of the outermost error and the message to
// show. Where the error carries a chain of inner errors, the innermost non-empty message wins.
struct ErrorDescription {
    QString className;
    QString message;
};

ErrorDescription DescribeError(std::exception_ptr error);
