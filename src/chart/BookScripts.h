#pragma once
// The scripts a book's font may be set to, each kept as its Windows
// character-set number, and which of them a font face can show. Qt chooses
// glyphs by character and has no character sets, so a face's scripts are
// read from its writing systems and, for the scripts Qt folds into Latin,
// from a few letters only those scripts use. What the system knows of its
// faces comes through FontProbe, so that tests decide what a face supports.

#include <QFontDatabase>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct BookScript {
    const char* name; // as the script list shows it
    int charset;      // Windows character-set number
};

// The 14 scripts in the order the script list is built (the probe order).
const QList<BookScript>& BookScriptsInProbeOrder();
// The name of the script with that character set; nothing for a number
// that is no script of the table.
std::optional<QString> ScriptName(int charset);
// The character set of a script name; nothing for a name not in the table.
std::optional<int> ScriptCharset(const QString& name);

// What the system knows of its font faces.
class FontProbe {
public:
    virtual ~FontProbe() = default;
    // The faces the system lists, in its order.
    virtual QStringList families() const = 0;
    // Whether a face can be shown at 9 points and is not a symbol face.
    virtual bool showsText(const QString& family) const = 0;
    virtual QList<QFontDatabase::WritingSystem> writingSystems(const QString& family) const = 0;
    // Whether the face holds every one of the letters.
    virtual bool hasLetters(const QString& family, const QString& letters) const = 0;
};

// The system's faces, read from QFontDatabase (SystemFontProbe.cpp).
const FontProbe& SystemFontProbe();
// The probe in force: the system's unless a test installed its own.
const FontProbe& CurrentFontProbe();
// Installs a probe (nullptr: the system's again); the caller keeps it alive.
void InstallFontProbe(const FontProbe* probe);

// The faces the font list offers: those the system lists that show text.
QStringList ShownFontFamilies(const FontProbe& probe);
// Whether the face can show the script of the character set.
bool FaceSupportsScript(const FontProbe& probe, const QString& family, int charset);
// The names of the scripts the face supports, in probe order.
QStringList ScriptsOfFace(const FontProbe& probe, const QString& family);
// The face's own script: Western when it covers Latin, else the first it
// supports in probe order; nothing for a face that supports none (a face the
// system does not have).
std::optional<int> OwnScriptOfFace(const FontProbe& probe, const QString& family);
