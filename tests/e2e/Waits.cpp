/*
 * Polls on the calling thread, running Qt's pending events between tries. The file and clipboard
 * waits hand WaitUntil a lambda that leaves its finding in a local, which they return even when
 * the time ran out.
 */
#include "Waits.h"

#include <QClipboard>
#include <QGuiApplication>

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QThread>

bool WaitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (done())
            return true;
        // The condition is tried before the clock is read, so it runs at least once whatever the
        // timeout.
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
}

QString WaitForFileBelow(const QString& folder, const QString& pattern)
{
    QString found;
    WaitUntil([&] {
        QDirIterator files(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // An empty file counts as not yet written, so the search goes on.
            if (QFileInfo(path).size() > 0) {
                found = path;
                return true;
            }
        }
        return false;
    });
    return found;
}

QString WaitForClipboardText(const std::function<bool(const QString&)>& expected)
{
    QString text;
    WaitUntil([&] {
        text = QGuiApplication::clipboard()->text();
        return expected(text);
    });
    return text;
}
