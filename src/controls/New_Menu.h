#pragma once
// The entry-group menu: the titles of the book's ten entry groups as a
// small drop-down list. The row under the mouse turns bold on a highlight
// bar with an "Include" button at its right end; a click on a title or on
// the button raises Click, and the host reads ClickedIndex and ClickedType.
// By keyboard, Up and Down (Home, End) move the row, Right or Tab go to its
// Include button and Left or Shift+Tab back to its title, and Enter or
// Space click the one the keyboard is on. Each showing starts on a title.

#include "core/Book.h"

#include <QFrame>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class BookSession;
class QLabel;
class User_Button;

// Tidies the ten group titles of the book as the menu shows them: NUL
// characters are removed and a blank title becomes "Group k" (k = 1..10);
// the tidied titles are stored back. Returns the titles without leading
// and trailing spaces.
std::array<QString, GroupCount> TidyGroupNames(Book& book);

class New_Menu : public QWidget {
    Q_OBJECT
public:
    enum ClickedPart : std::int16_t { TitleClicked = 0, IncludeClicked = 1 };
    static constexpr int RowCount = GroupCount;

    explicit New_Menu(BookSession& session, QWidget* parent = nullptr);

    // Reloads the titles from the open book, tidying them there, sets the
    // fonts and sizes the menu to the widest title. Always 0.
    int Name_Refresh();
    // What was clicked last: 0 a title, 1 the Include button.
    std::int16_t ClickedType() const { return m_clickedType; }
    // The row last under the mouse, 0..9.
    std::int16_t ClickedIndex() const { return m_clickedIndex; }
    // Whether the keyboard is on the Include button of row ClickedIndex
    // rather than on its title.
    bool keyOnInclude() const { return m_keyOnInclude; }
    // A stored text; nothing else reads it.
    QString FontName() const { return m_fontName; }
    void setFontName(const QString& name) { m_fontName = name; }

    // The parts, placed in pixels.
    QFrame* Shape1 = nullptr;                      // the background panel; decides the size
    std::array<QLabel*, RowCount> EntryGroupName{}; // the titles
    QLabel* Image1 = nullptr;                      // the highlight bar behind the row under the mouse
    User_Button* Edit_Button = nullptr;            // the Include button

    // The highlight bar's picture, drawn in code.
    static const QImage& HighlightPicture();

signals:
    void Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Tab moves between a row's title and its Include button, not out of the menu.
    bool focusNextPrevChild(bool) override { return false; }

private:
    void EntryGroupName_MouseMove(int index);
    void EntryGroupName_MouseUp(int index, const QPoint& position);
    void Edit_Button_Click();
    void UserControl_Show();
    int rowOf(QObject* watched) const;
    // Shows which part of the row the keyboard is on: the Include caption bold.
    void showKeyPart(bool onInclude);

    std::int16_t m_clickedIndex = 0;
    std::int16_t m_clickedType = TitleClicked;
    BookSession& m_session;
    QString m_fontName;
    bool m_scaled = false;
    bool m_keyOnInclude = false;
};
