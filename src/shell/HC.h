#pragma once
// The help window: a tall, narrow window at the right edge of the screen
// with a title and a scrolling explanation. Help mode and the About command
// write into it; closing it ends help mode in the main window. Its design
// font is the program's default font.

#include <QDialog>
#include <functional>

class QLabel;
class QPlainTextEdit;

class HC : public QDialog {
    Q_OBJECT
public:
    // The one help window, loaded (hidden) on first use: placed at the right
    // edge of the screen and showing the introductory text.
    static HC* Instance();
    static bool IsLoaded();
    // Destroys the window if it is loaded; the next use loads it afresh.
    static void Unload();

    // The font the window is designed in, the program's default font.
    static QString DesignFontName() { return QStringLiteral("Arial"); }

    // Called whenever the window unloads, by the close box or by Unload: the
    // main window leaves help mode there (check mark, toolbar icon, pointer).
    static void SetUnloadHandler(std::function<void()> handler);

    // Shows the window modeless with the owner (the main window) as owner.
    void ShowFor(QWidget* owner);

    // Writes a title and its explanation, as help mode does for each command
    // or field it explains.
    void SetTopic(const QString& title, const QString& explanation);

    QLabel* HelpLabel1 = nullptr;          // title
    QPlainTextEdit* HelpLabel2 = nullptr;  // explanation
    QLabel* Im = nullptr;                  // picture (the About command's icon)

    // The unload event, run by the registry whenever the window unloads.
    void Form_Unload();

protected:
    void reject() override;                // Escape closes like the close box
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class WindowRegistry;
    HC();
    void Form_Load();
    void placeAtRightEdge();

    bool m_placedWithFrame = false;
};
