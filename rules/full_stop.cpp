/*
 * Both functions copy the text and append at most one full stop; empty text stays empty.
 */
#include "rules/full_stop.hpp"

namespace rules {

std::u16string WithFullStop(std::u16string_view text)
{
    std::u16string shown(text);
    // A final '7' (U+0037) gets the stop, a final ')' (U+0029) does not.
    if (!shown.empty() && shown.back() > u'.')
        shown += u'.';
    return shown;
}

std::u16string EndingInFullStop(std::u16string_view text)
{
    std::u16string shown(text);
    if (!shown.empty() && shown.back() != u'.')
        shown += u'.';
    return shown;
}

}  // namespace rules
