#pragma once

#include <QString>

// The error dialog's rule: a full stop is added when the last UTF-16 code unit lies above
// U+002E, so texts ending in punctuation, spaces or line breaks stay as they are.
QString WithFullStop(const QString& text);

// The start-up failure box's rule: a full stop is added unless the text already ends in one.
QString EndingInFullStop(const QString& text);
