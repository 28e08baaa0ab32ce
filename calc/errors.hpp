#pragma once

#include <string>
#include <utility>

namespace calc {

// The error kinds of the calculation. Each carries its complete message from the
// moment it is raised; whoever reports it decides how it is shown.
class Exception {
public:
    explicit Exception(std::u16string message) : message_(std::move(message)) {}
    virtual ~Exception() = default;

    std::u16string Message() const { return message_; }
    virtual const char* ClassName() const { return "Exception"; }

private:
    std::u16string message_;
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
    // The whole text goes into the message exactly as given, spaces and all.
    static EConvertError NotAFloat(std::u16string_view text);
    const char* ClassName() const override { return "EConvertError"; }
};

class EExternal : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EExternal"; }
};

class EMathError : public EExternal {
public:
    using EExternal::EExternal;
    const char* ClassName() const override { return "EMathError"; }
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError(u"Invalid floating point operation") {}
    const char* ClassName() const override { return "EInvalidOp"; }
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError(u"Floating point overflow") {}
    const char* ClassName() const override { return "EOverflow"; }
};

}  // namespace calc
