#include "platform/SettingsStore.h"

#include <QSettings>
#include <memory>

namespace {

// The INI file tests put in place of the user store; empty for the user store.
QString& iniPath()
{
    static QString path;
    return path;
}

// The store of one application, opened afresh for each call so that every
// change is written when the call ends. In the user store each application
// has a file of its own; an INI file holds every application as a group.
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

} // namespace

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& defaultValue)
{
    const QVariant value = openStore(app)->value(settingPath(section, key));
    return value.isValid() ? value.toString() : defaultValue;
}

void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value)
{
    openStore(app)->setValue(settingPath(section, key), value);
}

namespace SettingsSeam {
void useIniFile(const QString& path) { iniPath() = path; }
void useUserStore() { iniPath().clear(); }
} // namespace SettingsSeam
