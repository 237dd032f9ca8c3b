#include "core/FileErrors.h"
#include "journal/TAcount.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("NV"));

    TAcount window;
    window.show();

    // The whole command line, without its quotes, names one account file.
    QStringList words = QApplication::arguments().mid(1);
    const QString path = words.join(QLatin1Char(' ')).remove(QLatin1Char('"'));
    if (!path.isEmpty())
        ShowFileError(ErrFileNotFound); // account files cannot be opened yet

    return QApplication::exec();
}
