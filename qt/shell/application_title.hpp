#pragma once

#include <QString>

// The title of both dialogs: the executable's file name up to its first full stop, every
// character after the first in lower case. The window caption never uses it.
QString ApplicationTitle(const QString& executablePath);
