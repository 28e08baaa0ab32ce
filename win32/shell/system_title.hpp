#pragma once

#include <string>
#include <string_view>

// The application title of an executable at `path`, lower-cased by the system's rules.
std::wstring SystemApplicationTitle(std::wstring_view path);
