#pragma once

#include <QString>

// The dialogs' title for the running executable, lower-cased by Qt's Unicode rules.
QString ApplicationTitle(const QString& executablePath);
