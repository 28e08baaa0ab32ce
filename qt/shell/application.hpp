#pragma once

#include <QApplication>
#include <QString>
#include <QTranslator>

// The one application object: names, version, icon, Qt's own translations for the user's
// language, the number settings from the user's locale (refilled when Qt announces a locale
// change), and the application error dialog for any failure that escapes event handling.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    // Fixed at start-up from the executable's file name; renaming the file shows at the next start.
    const QString& title() const { return title_; }

    // Shows the application error dialog for a failure that left a handler.
    void HandleException(std::exception_ptr error) const;

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;

private:
    QTranslator qtTranslator_;
    QString title_;
};
