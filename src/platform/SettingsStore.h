#pragma once
// The per-user settings store: texts kept under an application, a section
// and a key (the program uses application "NV", section "Settings").
//
// Storing never waits without a limit: the store's lock (taken by every
// program that writes the file through the toolkit's settings) is tried for
// a short while, and a lock that cannot be had (held by a stopped program,
// or a folder or a dangling link in its place) leaves the store as it was.
// A window's place is not worth a wait; the caller goes on either way.

#include <QList>
#include <QString>

#include <utility>

// The stored text, or `defaultValue` when the key has none.
QString GetSetting(const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
// Stores one text; false when the store could not be written (nothing changed).
bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);
// Stores several texts of one section at once, all or none.
bool SaveSettings(const QString& app, const QString& section, const QList<std::pair<QString, QString>>& values);

// The test seam: tests keep the store in an INI file of their own so that
// they never read or change the user's real settings.
namespace SettingsSeam {
void useIniFile(const QString& path);
void useUserStore(); // back to the user's own store
// The file the store of `app` is kept in.
QString storeFile(const QString& app);
} // namespace SettingsSeam
