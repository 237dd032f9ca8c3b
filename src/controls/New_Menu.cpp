/*
 * Shows the book's group names as rows of a panel, with one highlight bar and one Include button
 * that move to the current row. Mouse moves, caught by an event filter on the titles, and keys
 * both go through EntryGroupName_MouseMove, which records the row in m_clickedIndex. A click or
 * Enter then sets m_clickedType and emits Click, so a handler can tell the row and the part from
 * those two members. The titles stay empty until Name_Refresh fills them and fits the widths; the
 * first showing applies the screen scale.
 */
#include "controls/New_Menu.h"

#include "controls/User_Button.h"
#include "core/BookSession.h"
#include "core/TrimSpaces.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace {

// Designed places in pixels.
constexpr int ShapeWidth = TwipsToPixels(3660);
constexpr int ShapeHeight = TwipsToPixels(3180);
constexpr int TitleLeft = TwipsToPixels(75);
constexpr int TitleTop = TwipsToPixels(45);
constexpr int TitleStep = TwipsToPixels(315);
constexpr int TitleWidth = TwipsToPixels(3570);
constexpr int TitleHeight = TwipsToPixels(300);
const QRect ImageRect(TwipsToPixels(30), TwipsToPixels(30), TwipsToPixels(3600), TwipsToPixels(330));
const QRect ButtonRect(TwipsToPixels(2790), TwipsToPixels(45), TwipsToPixels(735), TwipsToPixels(300));

// Room beside the widest title, and the Include button's distance from the right edge.
constexpr int TitleMargin = 65;
constexpr int ButtonFromRight = 52;

QFont DesignFont(bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    font.setBold(bold);
    return font;
}

} // namespace

// Cleans the names in the book itself and returns the titles to show. Null characters are removed,
// and a name that is blank after trimming becomes "Group 1" for k = 0, "Group 2" for k = 1 and so
// on. Other names stay untrimmed in the book; only the returned title is trimmed.
std::array<QString, GroupCount> TidyGroupNames(Book& book)
{
    std::array<QString, GroupCount> titles;
    for (int k = 0; k < GroupCount; ++k) {
        QString name = book.GroupNames[k].text();
        name.remove(QChar(u'\0'));
        book.GroupNames[k] = name;
        if (TrimSpaces(name).isEmpty())
            book.GroupNames[k] = QStringLiteral("Group %1").arg(k + 1);
        // Read back from the book, not from `name`, so that a default name set just above is
        // picked up.
        titles[k] = TrimSpaces(book.GroupNames[k].text());
    }
    return titles;
}

const QImage& New_Menu::HighlightPicture()
{
    // Painted once, at the first call, and shared by all later ones.
    static const QImage picture = [] {
        QImage image(240, 22, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(160, 196, 236), 1));
        painter.setBrush(QColor(236, 242, 250));
        // The half-pixel offsets centre the one-pixel pen on whole pixels, columns 0 and 239 and
        // rows 0 and 21, which keeps the straight edges sharp under antialiasing.
        painter.drawRoundedRect(QRectF(0.5, 0.5, 239, 21), 3, 3);
        return image;
    }();
    return picture;
}

New_Menu::New_Menu(BookSession& session, QWidget* parent) : QWidget(parent), m_session(session)
{
    setFont(DesignFont(true));

    // Created in stacking order: the panel at the back, the bar, the titles,
    // the button in front.
    Shape1 = new QFrame(this);
    Shape1->setGeometry(0, 0, ShapeWidth, ShapeHeight);
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setLineWidth(1);
    Shape1->setAutoFillBackground(true);
    QPalette shapePalette = Shape1->palette();
    shapePalette.setColor(QPalette::Window, QColor(250, 250, 250));
    shapePalette.setColor(QPalette::WindowText, palette().color(QPalette::Dark));
    Shape1->setPalette(shapePalette);
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    Image1 = new QLabel(this);
    Image1->setPixmap(QPixmap::fromImage(HighlightPicture()));
    Image1->setScaledContents(true);
    Image1->setGeometry(ImageRect);
    // Like the panel, the bar lets the mouse through, so it neither takes presses nor is found by
    // childAt when a release is tested.
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (int k = 0; k < RowCount; ++k) {
        auto* title = new QLabel(this);
        title->setGeometry(TitleLeft, TitleTop + TitleStep * k, TitleWidth, TitleHeight);
        title->setFont(DesignFont(false));
        title->setAttribute(Qt::WA_TranslucentBackground);
        title->setToolTip(QStringLiteral("Edit this Group of Entries... (Up, Down, Enter)"));
        // Without tracking, moves would arrive only while a button is held, and the highlight
        // would not follow a hovering pointer.
        title->setMouseTracking(true);
        title->installEventFilter(this);
        EntryGroupName[k] = title;
    }

    Edit_Button = new User_Button(session, this);
    Edit_Button->setGeometry(ButtonRect);
    Edit_Button->setToolTip(QStringLiteral("Insert this set of batch entries to main journal... (Right, Enter)"));
    connect(Edit_Button, &User_Button::Click, this, &New_Menu::Edit_Button_Click);

    resize(ShapeWidth, ShapeHeight);
    setFocusPolicy(Qt::StrongFocus);
}

int New_Menu::Name_Refresh()
{
    const AccountFileSettings& settings = m_session.book().Settings;
    m_fontName = settings.AppFontName;
    // Qt chooses glyphs by Unicode, so the stored character set needs no font change.

    std::array<QString, GroupCount> titles;
    {
        // Tidying the titles is no change the user made.
        auto tidying = m_session.changeEntries();
        titles = TidyGroupNames(*tidying);
        tidying.keepUnmarked();
    }
    // Measured in the menu's own bold font, because the current row's title is set bold and needs
    // more room than the plain ones.
    const QFontMetrics metrics(font());
    int widest = 0;
    for (int k = 0; k < RowCount; ++k) {
        QLabel* title = EntryGroupName[k];
        // With no font name in the book's settings, the titles keep the font they have.
        if (!settings.AppFontName.text().isEmpty()) {
            QFont titleFont = title->font();
            titleFont.setFamily(settings.AppFontName);
            title->setFont(titleFont);
        }
        title->setText(titles[k]);
        widest = std::max(widest, metrics.horizontalAdvance(titles[k]));
    }

    // A widest title of 200 pixels gives a width of 265 and puts the button's left edge at 213.
    const int width = widest + TitleMargin;
    Shape1->resize(width, Shape1->height());
    Image1->resize(width - 4, Image1->height());
    for (QLabel* title : EntryGroupName)
        title->resize(width, title->height());
    // Only the horizontal place changes here; the vertical one belongs to the current row and is
    // set by EntryGroupName_MouseMove.
    Edit_Button->move(width - ButtonFromRight, Edit_Button->y());
    resize(Shape1->size());
    return 0;
}

// The index of the title that is `watched`, or -1 for any other object, whose events the filter
// leaves to the base class.
int New_Menu::rowOf(QObject* watched) const
{
    for (int k = 0; k < RowCount; ++k)
        if (EntryGroupName[k] == watched)
            return k;
    return -1;
}

bool New_Menu::eventFilter(QObject* watched, QEvent* event)
{
    const int row = rowOf(watched);
    if (row < 0)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return true; // keeps the title as the receiver of the release
    case QEvent::MouseMove:
        EntryGroupName_MouseMove(row);
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The event's position is relative to the title, while childAt in the handler expects the
        // menu's coordinates.
        EntryGroupName_MouseUp(row, EntryGroupName[row]->mapToParent(mouse->position().toPoint()));
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

// Makes a row current for mouse and keys alike. It also takes the keyboard part back to the title,
// so callers that want to keep the part on Include must save it first and call showKeyPart
// afterwards.
void New_Menu::EntryGroupName_MouseMove(int index)
{
    m_clickedIndex = std::int16_t(index);
    for (int k = 0; k < RowCount; ++k)
        SetFaceBold(EntryGroupName[k], k == index);
    Edit_Button->move(Edit_Button->x(), EntryGroupName[index]->y() - 2);
    // Placed from the button's new position, so the button has to move first: a title at y 24 puts
    // the button at 22 and the bar at 21.
    Image1->move(Image1->x(), Edit_Button->y() - 1);
    Edit_Button->setFontBold(false);
    m_keyOnInclude = false;
}

void New_Menu::EntryGroupName_MouseUp(int index, const QPoint& position)
{
    // The release reaches the title wherever the mouse went; only a release
    // over the same title is a click on it.
    if (childAt(position) != EntryGroupName[index])
        return;
    // Set before the signal, since directly connected handlers run inside the emit.
    m_clickedType = TitleClicked;
    emit Click();
}

void New_Menu::Edit_Button_Click()
{
    m_clickedType = IncludeClicked;
    emit Click();
}

void New_Menu::showKeyPart(bool onInclude)
{
    m_keyOnInclude = onInclude;
    Edit_Button->setFontBold(onInclude);
}

void New_Menu::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Saved because the next call clears m_keyOnInclude.
    const bool onInclude = m_keyOnInclude;
    EntryGroupName_MouseMove(m_clickedIndex);
    showKeyPart(onInclude);
}

void New_Menu::keyPressEvent(QKeyEvent* event)
{
    // The keys work on copies of the row and part, which are applied together after the switch. Up
    // and Down stop at the ends and do not wrap: Up on row 0 gives max(0, -1) = 0.
    int row = m_clickedIndex;
    bool onInclude = m_keyOnInclude;
    switch (event->key()) {
    case Qt::Key_Up:
        row = std::max(0, row - 1);
        break;
    case Qt::Key_Down:
        row = std::min(RowCount - 1, row + 1);
        break;
    case Qt::Key_Home:
        row = 0;
        break;
    case Qt::Key_End:
        row = RowCount - 1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Tab:
        onInclude = true;
        break;
    case Qt::Key_Left:
    case Qt::Key_Backtab:
        onInclude = false;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Enter and Space act on the part shown as current and return at once, so neither the row
        // nor the part is set again after the Click handlers have run.
        if (m_keyOnInclude) {
            Edit_Button_Click();
        } else {
            m_clickedType = TitleClicked;
            emit Click();
        }
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // The order matters: the first call resets the part to the title, and the second puts the
    // chosen part back.
    EntryGroupName_MouseMove(row);
    showKeyPart(onInclude);
}

void New_Menu::showEvent(QShowEvent* event)
{
    // Every showing starts on a row's title: Enter opens a group, and never
    // includes one again because its Include button was used last.
    showKeyPart(false);
    UserControl_Show();
    QWidget::showEvent(event);
}

void New_Menu::UserControl_Show()
{
    // The screen scale is applied at the first showing only; showing the
    // menu again must not grow it again.
    if (m_scaled)
        return;
    // Set before the scale is looked at, so a first showing at scale 1 also settles the matter and
    // a later change of DpiScale is not applied.
    m_scaled = true;
    const double f = m_session.state().DpiScale;
    if (f == 1.0)
        return;
    for (QLabel* title : EntryGroupName) {
        title->setGeometry(ScaledRect(title->geometry(), f));
        QFont titleFont = title->font();
        // Uses the fractional point size, so 9 points at a scale of 1.25 become 11.25 without
        // rounding.
        titleFont.setPointSizeF(titleFont.pointSizeF() * f);
        title->setFont(titleFont);
    }
    // Rounded to the nearest pixel: a width of 265 at 1.25 is 331.25 and becomes 331.
    Shape1->resize(int(std::lround(Shape1->width() * f)), int(std::lround(Shape1->height() * f)));
    Edit_Button->setGeometry(ScaledRect(Edit_Button->geometry(), f));
    Image1->resize(Image1->width(), int(std::lround(Image1->height() * f)));
    resize(width(), Shape1->height());
}

void New_Menu::resizeEvent(QResizeEvent* event)
{
    // The correction below raises a second resize event, in which the heights agree, so the
    // recursion ends there.
    QWidget::resizeEvent(event);
    // The height always follows the panel; a host cannot change it.
    if (height() != Shape1->height())
        resize(width(), Shape1->height());
}
