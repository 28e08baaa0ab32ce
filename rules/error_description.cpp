/*
 * Turns a captured exception into a class name and a message by rethrowing it and reading it in a
 * typed handler. Nested exceptions are then followed inward, one link at a time. The class name
 * stays that of the outermost link, while a deeper link with a text replaces the message.
 */
#include "rules/error_description.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "calc/errors.hpp"
#include "rules/utf16.hpp"

namespace rules {
namespace {

struct Link {
    std::u16string className;
    std::u16string message;
    std::exception_ptr inner;
};

std::u16string Demangled(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it must be released with free, not delete.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return FromUtf8(status == 0 ? name.get() : type.name());
}

template <class Error>
std::exception_ptr InnerOf(const Error& error)
{
    // std::throw_with_nested mixes std::nested_exception into the thrown type, so a cast from the
    // caught base finds it.
    const auto* nested = dynamic_cast<const std::nested_exception*>(&error);
    return nested ? nested->nested_ptr() : nullptr;
}

Link Examine(std::exception_ptr error)
{
    try {
        // The pointer must not be null, as std::rethrow_exception requires.
        std::rethrow_exception(error);
    } catch (const calc::Exception& e) {
        return {FromUtf8(e.ClassName()), e.Message(), InnerOf(e)};
    } catch (const std::exception& e) {
        return {Demangled(typeid(e)), FromUtf8(e.what()), InnerOf(e)};
    } catch (const std::nested_exception& e) {
        // Reached by a nested exception whose outer type is neither of the two above; its inner
        // error is still followed.
        return {u"std::nested_exception", u"", e.nested_ptr()};
    } catch (...) {
        return {u"unknown", u"Unknown exception", nullptr};
    }
}

}  // namespace

ErrorDescription DescribeError(std::exception_ptr error)
{
    const Link outer = Examine(error);
    ErrorDescription description{outer.className, outer.message};
    for (std::exception_ptr inner = outer.inner; inner;) {
        const Link link = Examine(inner);
        if (!link.message.empty())
            description.message = link.message;
        inner = link.inner;
    }
    return description;
}

}  // namespace rules
