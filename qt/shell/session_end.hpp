#pragma once

#include <QObject>

class QSocketNotifier;

// Log-off and system shutdown reach a Linux program as SIGTERM. This turns it into closing
// every window, as the close box would, so the program ends normally with exit code 0.
// One instance, made after the application object.
class SessionEnd : public QObject {
public:
    SessionEnd();
    ~SessionEnd() override;

private:
    void CloseAllWindows();

    QSocketNotifier* notifier_ = nullptr;
};
