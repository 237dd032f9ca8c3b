// The system's font faces as QFontDatabase lists them. A face's letters are
// read from the font file the system really uses for it; when the system
// substitutes another face, the face holds none of them.

#include "chart/BookScripts.h"

#include <QFont>
#include <QRawFont>

namespace {

class DatabaseFontProbe final : public FontProbe {
public:
    QStringList families() const override { return QFontDatabase::families(); }

    bool showsText(const QString& family) const override
    {
        const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
        if (systems.isEmpty() || (systems.size() == 1 && systems.front() == QFontDatabase::Symbol))
            return false;
        if (QFontDatabase::isPrivateFamily(family))
            return false;
        return QFontDatabase::isScalable(family) || QFontDatabase::pointSizes(family).contains(9);
    }

    QList<QFontDatabase::WritingSystem> writingSystems(const QString& family) const override
    {
        return QFontDatabase::writingSystems(family);
    }

    bool hasLetters(const QString& family, const QString& letters) const override
    {
        QFont font(family);
        font.setStyleStrategy(QFont::NoFontMerging);
        const QRawFont raw = QRawFont::fromFont(font);
        if (!raw.isValid() || raw.familyName().compare(family, Qt::CaseInsensitive) != 0)
            return false;
        for (const QChar letter : letters) {
            if (!raw.supportsCharacter(letter))
                return false;
        }
        return true;
    }
};

} // namespace

const FontProbe& SystemFontProbe()
{
    static const DatabaseFontProbe probe;
    return probe;
}
