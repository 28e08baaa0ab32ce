#pragma once

#include <QMetaType>
#include <exception>

Q_DECLARE_METATYPE(std::exception_ptr)

// The error that raise throws, as the shell receives it from a failed handler.
inline std::exception_ptr Thrown(auto&& raise)
{
    try {
        raise();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}
