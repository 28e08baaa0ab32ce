#pragma once

#include <QString>
#include <QtGlobal>
#include <exception>

#include "error_description.hpp"

// The two lines of the last-resort box: what failed, in which module and where, then the
// message ending in one full stop.
QString StartupFailureText(const ErrorDescription& error, const QString& moduleName, quintptr codeAddress);

// The last-resort box for a failure before the event loop runs: titled "Application Error",
// error icon, no owner. Returns once it is dismissed.
void ShowStartupFailure(std::exception_ptr error, quintptr codeAddress);
