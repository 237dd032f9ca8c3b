// The book's font and script in the settings window: the font list, the
// scripts of the chosen face, and the font name applied at once to the main
// window's entry fields and to the business boxes. Qt picks glyphs by
// character, so the script is kept in the book and needs no applying.

#include "chart/NVMainsettings.h"

#include "chart/BookScripts.h"
#include "shell/MainWindowLink.h"
#include "core/BookSession.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

void NVMainsettings::fillFontList()
{
    Combo2->clear();
    Combo2->addItems(ShownFontFamilies(CurrentFontProbe()));
}

void NVMainsettings::listScripts()
{
    Combo1->clear();
    Combo1->addItems(ScriptsOfFace(CurrentFontProbe(), Combo2->currentText()));
}

void NVMainsettings::Combo2_Change()
{
    auto change = m_session.changeSettings();
    AccountFileSettings& settings = change->Settings;
    const QString face = Combo2->currentText();
    const FontProbe& probe = CurrentFontProbe();
    bool changed = false;

    // A new face takes its own script. Opening the window, or choosing the
    // face already set, keeps the book's script while the face supports it.
    // A number that is no script of the table stays until the user chooses.
    const bool sameFace = m_filling || face == settings.AppFontName.text();
    const bool keep = sameFace && (FaceSupportsScript(probe, face, settings.AppFontCharset) ||
                                   !ScriptName(settings.AppFontCharset));
    if (!keep) {
        if (const std::optional<int> own = OwnScriptOfFace(probe, face); own && *own != settings.AppFontCharset) {
            settings.AppFontCharset = std::int16_t(*own);
            changed = true;
        }
    }
    listScripts();
    FT();
    if (settings.AppFontName.text() != face) {
        settings.AppFontName = face;
        changed = true;
    }
    applyFontName();
    if (!changed)
        change.keepUnmarked();
}

void NVMainsettings::Combo1_Click()
{
    const std::optional<int> charset = ScriptCharset(Combo1->currentText());
    if (!charset || *charset == m_session.book().Settings.AppFontCharset)
        return;
    m_session.changeSettings()->Settings.AppFontCharset = std::int16_t(*charset);
}

void NVMainsettings::FT()
{
    const std::optional<QString> name = ScriptName(m_session.book().Settings.AppFontCharset);
    if (!name)
        return;
    const int item = Combo1->findText(*name);
    if (item >= 0)
        Combo1->setCurrentIndex(item);
    else {
        // A script the face does not list still shows as the book's.
        Combo1->setCurrentIndex(-1);
        Combo1->setPlaceholderText(*name);
    }
}

void NVMainsettings::applyFontName()
{
    if (MainWindowLink* main = MainWindow())
        main->applyBookFont();
    const QString face = m_session.book().Settings.AppFontName;
    for (QWidget* box : {static_cast<QWidget*>(Bname), static_cast<QWidget*>(BusAddress)}) {
        QFont font = box->font();
        if (!face.isEmpty())
            font.setFamily(face);
        box->setFont(font);
    }
}
