#include "application_title.hpp"

#include <QFileInfo>

QString ApplicationTitle(const QString& executablePath)
{
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype fullStop = name.indexOf(u'.');
    if (fullStop >= 0)
        name.truncate(fullStop);
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}
