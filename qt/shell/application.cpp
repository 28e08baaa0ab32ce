/*
 * Sets up the Qt application object and stands between Qt's event loop and failures in handlers.
 * The constructor fills the core's global number settings and the title that error dialogs carry;
 * notify catches what a handler throws and shows it under that title, and event refills the
 * settings when the locale changes.
 */
#include "application.hpp"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>

#include "application_title.hpp"
#include "calc/format_settings.hpp"
#include "error_dialog.hpp"
#include "locale_format_settings.hpp"
#include "qt/window/built_in_image.hpp"

extern "C" const unsigned char harnvel_icon_pixels[];
extern "C" const unsigned char harnvel_icon_pixels_end[];

// QApplication keeps the reference to argc, so argc and argv must outlive this object.
Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setOrganizationName(QStringLiteral("Harnvel"));
    setApplicationName(QStringLiteral("Harnvel"));
    setApplicationVersion(QStringLiteral(HARNVEL_VERSION));
    setDesktopFileName(QStringLiteral("org.harnvel.harnvel"));
    setWindowIcon(QIcon(QPixmap::fromImage(BuiltInImage(harnvel_icon_pixels, harnvel_icon_pixels_end, {32, 32},
                                                         QImage::Format_ARGB32_Premultiplied))));

    // The error dialog's OK button is captioned in the user's language by Qt's own texts.
    if (qtTranslator_.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTranslator_);

    calc::ProcessFormatSettings = FormatSettingsFromQLocale(QLocale::system());
    // applicationFilePath needs the application object, whose base is already constructed here.
    title_ = ApplicationTitle(applicationFilePath());
}

void Application::HandleException(std::exception_ptr error) const
{
    ShowException(title_, error);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // No failure may cross Qt's event loop: it is reported and the program carries on.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // The dialog runs its own event loop, so events delivered while it is open pass through
        // notify again.
        HandleException(std::current_exception());
        return false;
    }
}

bool Application::event(QEvent* event)
{
    // The settings are refilled before Qt handles the event, so whatever that handling triggers
    // already sees the new locale.
    if (event->type() == QEvent::LocaleChange)
        calc::ProcessFormatSettings = FormatSettingsFromQLocale(QLocale::system());
    return QApplication::event(event);
}
