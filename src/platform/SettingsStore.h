#pragma once
// The per-user settings store: texts kept under an application, a section
// and a key (the program uses application "NV", section "Settings").

#include <QString>

// The stored text, or `defaultValue` when the key has none.
QString GetSetting(const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);

// The test seam: tests keep the store in an INI file of their own so that
// they never read or change the user's real settings.
namespace SettingsSeam {
void useIniFile(const QString& path);
void useUserStore(); // back to the user's own store
} // namespace SettingsSeam
