#pragma once

namespace planner {

// The value of one hexadecimal digit, either case; -1 for any other character. Percent escapes
// and JSON's \u escapes both read their digits by it.
constexpr int HexDigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

}  // namespace planner
