#pragma once

#include <QString>
#include <exception>

// The application error dialog for a failure that escaped an event handler: error icon, the
// message with the full-stop rule, one OK button in the user's language, modal for the whole
// program. Returns once it is dismissed, with the focus back where it was.
void ShowException(const QString& title, std::exception_ptr error);
