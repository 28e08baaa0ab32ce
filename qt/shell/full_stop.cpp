#include "full_stop.hpp"

QString WithFullStop(const QString& text)
{
    // Any last character up to '.' in code order, such as '!' or ')', also counts as an ending;
    // '?' does not.
    if (text.isEmpty() || text.back().unicode() <= u'.')
        return text;
    return text + u'.';
}

QString EndingInFullStop(const QString& text)
{
    if (text.isEmpty() || text.back() == u'.')
        return text;
    return text + u'.';
}
