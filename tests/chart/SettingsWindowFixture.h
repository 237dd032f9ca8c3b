#pragma once
// The book settings window for widget tests: a fresh book, a stand-in main
// window that records what the window asks of it, stand-in font faces whose
// scripts the test decides, no message shown and no help mode.

#include "ChartEditorFixture.h"

#include "chart/BookScripts.h"
#include "chart/NVMainsettings.h"

#include <QHash>

// What the window asks of the main window, the font applications besides.
class SettingsMainWindow : public RecordingMainWindow {
public:
    void applyBookFont() override { ++fontApplications; }
    int fontApplications = 0;
};

// Faces described by their writing systems and the letters they hold.
class StandInFontProbe : public FontProbe {
public:
    struct Face {
        QList<QFontDatabase::WritingSystem> systems;
        QString letters;
        bool showsText = true;
    };
    void add(const QString& family, Face face);

    QStringList families() const override { return m_order; }
    bool showsText(const QString& family) const override { return m_faces.value(family).showsText; }
    QList<QFontDatabase::WritingSystem> writingSystems(const QString& family) const override
    {
        return m_faces.value(family).systems;
    }
    bool hasLetters(const QString& family, const QString& letters) const override;

private:
    QStringList m_order;
    QHash<QString, Face> m_faces;
};

// The stand-in faces the tests use:
//   "Latin Face"    Latin with the Turkish and Central European letters, not the Baltic ones;
//   "Cyrillic Face" Cyrillic and Greek only;
//   "Wide Face"     every script;
//   "Symbol Face"   a symbol face, left out of the list.
StandInFontProbe StandInFaces();

class SettingsWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts `book` in place and opens the window on it, shown and active.
    NVMainsettings& open(const Book& book);
    // Unloads the window, as closing it does.
    static void closeWindow();
    // A choice in a list as the mouse makes it.
    static void Choose(QComboBox* list, const QString& item);

    BookSession session;
    SettingsMainWindow main;
    StandInFontProbe faces = StandInFaces();
    NVMainsettings* window = nullptr;
};

// A new book whose font is "Latin Face" in the Western script.
Book SettingsBook();
