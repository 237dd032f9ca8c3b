#pragma once
// The program's sources as the table tests read them, to find every file
// that takes part in a rule (a writer of dates, an encoder of export text).

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>

// The .cpp files under src/ (NV_SOURCE_DIR) whose code matches the pattern, as paths below
// src/ ("reports/Statement.cpp").
inline QSet<QString> SourceFilesMatching(const QRegularExpression& pattern)
{
    const QString root = QStringLiteral(NV_SOURCE_DIR);
    QSet<QString> files;
    QDirIterator it(root, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile in(file);
        if (in.open(QIODevice::ReadOnly) && pattern.match(QString::fromUtf8(in.readAll())).hasMatch())
            files.insert(file.mid(root.size() + 1));
    }
    return files;
}
