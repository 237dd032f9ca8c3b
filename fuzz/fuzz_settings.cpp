// The per-user settings store as any file may hold it: the stored window
// width of the main window and the entry-group editor's place, read as the
// windows read them.

#include "FuzzSupport.h"

#include "chart/StoredWindowPlace.h"
#include "journal/StartupValues.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EnsureFuzzApplication();
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(FuzzBytes(data, size));
    }
    SettingsSeam::useIniFile(path);
    const QString app = QStringLiteral("NV"), section = QStringLiteral("Settings");
    (void)StoredWindowWidth(GetSetting(app, section, QStringLiteral("Width")), 1920);
    for (const char* key : {"eLeft", "eTop", "Width", "Height"}) {
        const std::optional<int> place = StoredPlaceCoordinate(GetSetting(app, section, QLatin1String(key)));
        if (place)
            FuzzCheck(*place >= -32768 && *place <= 32767, "a place read is a screen coordinate");
    }
    return 0;
}
