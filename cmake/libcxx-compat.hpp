// What the web build's C++ library (libc++ 13 of Debian's emscripten) lacks of C++20, in one
// place. The toolchain forces it into every translation unit, so the sources stay portable
// C++20. Compilers whose library has these see nothing here.
#pragma once

#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
// clang 14 has the builtin that a newer library's bit_cast is written over.
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept
{
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
