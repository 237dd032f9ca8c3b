#include "shell/WaitScreen.h"

#include "shell/BandBackground.h"
#include "shell/HelpMode.h"
#include "shell/OpenWindows.h"
#include "core/BookSession.h"
#include "platform/DoEvents.h"
#include "platform/Pointer.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <chrono>

namespace {

std::int64_t SteadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::function<std::int64_t()>& WaitClock()
{
    static std::function<std::int64_t()> clock = SteadyMs;
    return clock;
}

// While the work runs with its wait window not yet shown, nothing blocks the
// other windows modally: the window system's requests to close one (its
// close box) are refused here, as a shown modal window has them refused.
// Keys and clicks are not taken meanwhile (the work yields without them).
// A modal window the work itself shows (a message) handles its own.
class CloseRequestGuard : public QObject {
public:
    explicit CloseRequestGuard(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }
    ~CloseRequestGuard() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window system's request reaches the widget as a spontaneous
        // close event; the program's own close() does not.
        if (event->type() != QEvent::Close || !event->spontaneous() || !watched->isWidgetType()
            || QApplication::activeModalWidget())
            return false;
        event->ignore();
        return true;
    }
};

QFont waitScreenFont(double pointSize, bool italic)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(pointSize);
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

QFrame* filledBox(QWidget* parent, QPalette::ColorRole role, const QRect& geometry)
{
    auto* box = new QFrame(parent);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, palette.color(role));
    box->setPalette(palette);
    box->setAutoFillBackground(true);
    box->setGeometry(geometry);
    return box;
}

} // namespace

WaitScreen::WaitScreen(BookSession& session)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint), m_session(session)
{
    // It shows no caption, but is named as the window system lists it: with
    // no title of its own the toolkit names it by the program only in the
    // newer name property, and the older one, which window managers, task
    // lists and searches by name read, stays empty.
    setWindowTitle(QCoreApplication::applicationName());
    setFont(waitScreenFont(8.25, false));
    setFixedSize(TwipsToPixels(3210), TwipsToPixels(810));

    Label2 = new QLabel(QStringLiteral("Processing"), this);
    Label2->setGeometry(TwipsToPixels(120), TwipsToPixels(75), TwipsToPixels(3060), TwipsToPixels(240));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(waitScreenFont(9.75, true));

    shape1 = filledBox(this, QPalette::Light, QRect(TwipsToPixels(120), TwipsToPixels(360), TwipsToPixels(3015), TwipsToPixels(375)));
    Shape2 = filledBox(shape1, QPalette::Dark, QRect(0, 0, 0, TwipsToPixels(315)));

    // Index 0 lies a pixel lower in a light colour, as the shadow of index 1.
    const QPalette::ColorRole colours[2] = {QPalette::Light, QPalette::WindowText};
    const int tops[2] = {TwipsToPixels(60), TwipsToPixels(50)};
    for (int i = 0; i < 2; ++i) {
        Label1[std::size_t(i)] = new QLabel(QStringLiteral("0%"), shape1);
        QLabel* label = Label1[std::size_t(i)];
        label->setGeometry(TwipsToPixels(960), tops[i], TwipsToPixels(975), TwipsToPixels(195));
        label->setAlignment(Qt::AlignCenter);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, palette.color(colours[i]));
        label->setPalette(palette);
        label->raise();
    }

    // Shown only while the work waits on something outside the program.
    WaitText = new QLabel(this);
    WaitText->setGeometry(TwipsToPixels(120), TwipsToPixels(330), TwipsToPixels(2970), TwipsToPixels(480));
    WaitText->setAlignment(Qt::AlignCenter);
    WaitText->setWordWrap(true);
    WaitText->hide();
    CancelWait = new QPushButton(QStringLiteral("Cancel"), this);
    CancelWait->setGeometry(TwipsToPixels(1080), TwipsToPixels(870), TwipsToPixels(1050), TwipsToPixels(345));
    CancelWait->hide();
    connect(CancelWait, &QPushButton::clicked, this, [this] { m_waitCancelled = true; });

    Form_Load();
}

void WaitScreen::Form_Load()
{
    PaintBandBackground(this, m_session.state().GradientColours);
    const QString fontName = m_session.book().Settings.AppFontName;
    if (!fontName.isEmpty()) {
        QFont font = Label2->font();
        font.setFamily(fontName);
        Label2->setFont(font);
    }
    Shape2->resize(TwipsToPixels(1), Shape2->height());
    SetWindowPointer(this, PointerShape::Hourglass);
    SetScreenPointer(PointerShape::Hourglass);
    DoEvents();
    m_session.state().ProgressWidth = 0;
    m_session.state().ProgressStep = ProgressStepFor(m_session.book().LastLine);
}

void WaitScreen::Form_Unload()
{
    m_unloading = true;
    delete m_closeGuard;
    m_closeGuard = nullptr;
    // Input that arrived while the operation ran is taken here, while the
    // other windows are still blocked, so none of it reaches them afterwards.
    if (isVisible())
        QCoreApplication::processEvents();
    ClearBusyScreenPointer();
}

WaitScreen::~WaitScreen()
{
    // Destroyed without unloading (with its owner): the pointer still goes
    // back. An unloaded window put it back when it unloaded, and must not
    // touch the pointer of a wait window loaded since.
    if (!m_unloading)
        ClearBusyScreenPointer();
}

WaitScreen* WaitScreen::Instance(BookSession& session)
{
    const WaitScreen* loaded = SingleWindows().loaded<WaitScreen>();
    if (loaded && &loaded->m_session != &session)
        Unload();
    return SingleWindows().instance<WaitScreen>(session);
}

bool WaitScreen::IsLoaded()
{
    return SingleWindows().isLoaded<WaitScreen>();
}

void WaitScreen::Unload()
{
    WaitScreen* window = SingleWindows().loaded<WaitScreen>();
    const bool shown = window && window->isVisible();
    const QPointer<QWidget> owner = window ? window->parentWidget() : nullptr;
    SingleWindows().unload<WaitScreen>();
    // The window manager may not hand the focus back to the owner when the
    // wait window goes a moment after it came (a short operation), and may
    // even take it for the wait window after it has gone: ask for the owner's
    // activation after the wait window's own requests, or the owner's keys and
    // menu shortcuts reach nothing until a click.
    if (shown && owner && owner->window()->isVisible()) {
        QWidget* top = owner->window();
        top->activateWindow();
        // Where the focus never left the owner as far as the window manager
        // knows, no focus event comes back to say so: the toolkit is told.
        if (!QApplication::activeWindow())
            QApplication::setActiveWindow(top);
    }
}

void WaitScreen::ShowFor(QWidget* owner)
{
    if (owner && parentWidget() != owner)
        setParent(owner, windowFlags());
    setWindowModality(Qt::ApplicationModal);
    if (!m_closeGuard)
        m_closeGuard = new CloseRequestGuard(this);
    m_asked = true;
    m_askedAt = WaitClock()();
    showWhenDue();
}

void WaitScreen::SetClock(std::function<std::int64_t()> nowMs)
{
    WaitClock() = nowMs ? std::move(nowMs) : std::function<std::int64_t()>(SteadyMs);
}

bool WaitScreen::showWhenDue()
{
    if (isVisible())
        return true;
    if (!m_asked || WaitClock()() - m_askedAt < ShowDelayMs)
        return false;
    show();
    raise();
    showProgress();
    return true;
}

void WaitScreen::showProgress()
{
    Shape2->resize(TwipsToPixels(m_session.state().ProgressWidth), Shape2->height());
    const QString text = ProgressPercentText(m_session.state().ProgressWidth);
    if (Label1[0]->text() != text) {
        Label1[0]->setText(text);
        Label1[1]->setText(text);
    }
}

void WaitScreen::reject()
{
    // Escape gives a wait up; the work itself cannot be stopped half way.
    if (CancelWait->isVisible())
        m_waitCancelled = true;
}

bool WaitScreen::keepWaitingFor(const QString& what)
{
    if (!WaitText->isVisible() || WaitText->text() != what) {
        shape1->hide();
        WaitText->setText(what);
        WaitText->show();
        CancelWait->show();
        setFixedSize(TwipsToPixels(3210), TwipsToPixels(1290));
        SetWindowPointer(this, PointerShape::Default);
        SetScreenPointer(PointerShape::Default);
    }
    // Before the window shows, the other windows' input waits for the work.
    if (showWhenDue() && isModal())
        QCoreApplication::processEvents();
    else
        DoEvents();
    return !m_waitCancelled;
}

void WaitScreen::closeEvent(QCloseEvent* event)
{
    // The user cannot close it in the middle of the work; only unloading
    // takes it away.
    event->ignore();
}

namespace {

// The steps of a large book's save or load come a millisecond or less apart:
// the events (the window's repaint among them) are taken at most every
// StepEventsMs, as often as a user can follow the bar, and at once when the
// window has just appeared. The bar and the percentage follow every step.
constexpr std::int64_t StepEventsMs = 25;

bool stepEventsDue(bool now)
{
    static std::int64_t lastAt = 0;
    static bool taken = false;
    const std::int64_t at = WaitClock()();
    // A clock that went back (a test's own) counts as due.
    if (!now && taken && at >= lastAt && at - lastAt < StepEventsMs)
        return false;
    lastAt = at;
    taken = true;
    return true;
}

} // namespace

void StepProgress(BookSession& session)
{
    SharedState& shared = session.state();
    shared.ProgressWidth = NextProgressWidth(shared.ProgressWidth);
    WaitScreen* window = SingleWindows().loaded<WaitScreen>();
    if (!window) {
        if (stepEventsDue(false))
            DoEvents();
        return;
    }
    const bool wasShown = window->isVisible();
    window->showProgress();
    // While the window shows modally, clicks and keys meant for other
    // windows are discarded here; before it shows (or without it) they
    // wait for the work to end.
    const bool modal = window->showWhenDue() && window->isModal();
    if (!stepEventsDue(modal && !wasShown))
        return;
    if (modal)
        QCoreApplication::processEvents();
    else
        DoEvents();
}

ScopedWaitScreen::ScopedWaitScreen(BookSession& session, QWidget* owner, WaitActivity activity)
{
    // Loading the window yields to the event loop, which may destroy an
    // owner that was already closed: the window then goes without one
    // rather than under a window that is gone.
    const QPointer<QWidget> alive(owner);
    WaitScreen* window = WaitScreen::Instance(session);
    window->Label2->setText(WaitActivityWord(activity));
    window->ShowFor(alive.data());
}

ScopedWaitScreen::~ScopedWaitScreen()
{
    WaitScreen::Unload();
}
