#pragma once

#include <QString>

class QWidget;

// The plain message dialog: the text exactly as given, no icon, one "OK" button that Enter,
// Escape and the close box all dismiss, centred on the work area of the screen showing
// window. The window takes no input meanwhile but keeps repainting. Returns once dismissed.
void ShowPlainMessage(QWidget* window, const QString& title, const QString& text);
