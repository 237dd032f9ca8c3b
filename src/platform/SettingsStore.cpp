#include "platform/SettingsStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryFile>

#include <cstdio>
#include <memory>

namespace {

// How long a store waits for the lock before it gives up.
constexpr int StoreLockWaitMs = 1000;

// The INI file tests put in place of the user store; empty for the user store.
QString& iniPath()
{
    static QString path;
    return path;
}

// The store of one application. In the user store each application has a
// file of its own; an INI file holds every application as a group.
std::unique_ptr<QSettings> openStore(const QString& app)
{
    if (iniPath().isEmpty())
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           QStringLiteral("Norvale"), app);
    auto store = std::make_unique<QSettings>(iniPath(), QSettings::IniFormat);
    store->beginGroup(app);
    return store;
}

QString settingPath(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

// Writes the values into a copy of the store's file beside it and renames
// the copy over the file: the toolkit's own write would take the lock again,
// and wait on the lock this store already holds.
bool writeThroughCopy(const QString& file, const QString& app, const QString& section,
                      const QList<std::pair<QString, QString>>& values)
{
    QByteArray old;
    if (QFile current(file); current.exists()) {
        if (!current.open(QIODevice::ReadOnly))
            return false;
        old = current.readAll();
    }
    QTemporaryFile copy(file + QStringLiteral(".XXXXXX"));
    if (!copy.open() || copy.write(old) != old.size() || !copy.flush())
        return false;
    // The store keeps the permissions it had (the copy is made private).
    if (QFileInfo(file).exists())
        copy.setPermissions(QFileInfo(file).permissions());
    copy.close();
    {
        QSettings store(copy.fileName(), QSettings::IniFormat);
        if (!iniPath().isEmpty())
            store.beginGroup(app);
        for (const auto& [key, value] : values)
            store.setValue(settingPath(section, key), value);
        store.sync();
        if (store.status() != QSettings::NoError)
            return false;
    }
    QFile(copy.fileName() + QStringLiteral(".lock")).remove();
    const QDateTime before = QFileInfo(file).lastModified();
    if (std::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(file).constData()) != 0)
        return false;
    copy.setAutoRemove(false);
    // The toolkit keeps what it read of a file until the file's size or time
    // changes: a new text of the same length written within the same
    // millisecond gets a later time.
    if (QFile written(file); before.isValid() && QFileInfo(file).lastModified() <= before
                             && written.open(QIODevice::ReadWrite))
        written.setFileTime(before.addMSecs(1), QFileDevice::FileModificationTime);
    return true;
}

} // namespace

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& defaultValue)
{
    const QVariant value = openStore(app)->value(settingPath(section, key));
    return value.isValid() ? value.toString() : defaultValue;
}

bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value)
{
    return SaveSettings(app, section, {{key, value}});
}

bool SaveSettings(const QString& app, const QString& section, const QList<std::pair<QString, QString>>& values)
{
    const QString file = SettingsSeam::storeFile(app);
    if (file.isEmpty() || !QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    QLockFile lock(file + QStringLiteral(".lock"));
    if (!lock.tryLock(StoreLockWaitMs))
        return false;
    return writeThroughCopy(file, app, section, values);
}

namespace SettingsSeam {
void useIniFile(const QString& path) { iniPath() = path; }
void useUserStore() { iniPath().clear(); }
QString storeFile(const QString& app)
{
    return iniPath().isEmpty() ? openStore(app)->fileName() : iniPath();
}
} // namespace SettingsSeam
