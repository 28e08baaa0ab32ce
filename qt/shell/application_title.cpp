/*
 * Adapts the shared title rule to Qt's strings, giving it '/' as path separator and Qt's
 * lower-casing as a callback.
 */
#include "application_title.hpp"

#include "rules/application_title.hpp"

QString ApplicationTitle(const QString& executablePath)
{
    const auto toLower = [](std::u16string_view text) {
        return QString::fromUtf16(text.data(), qsizetype(text.size())).toLower().toStdU16String();
    };
    return QString::fromStdU16String(rules::ApplicationTitle(executablePath.toStdU16String(), u'/', toLower));
}
