#include "shell/HC.h"

#include "shell/HCText.h"
#include "shell/OpenWindows.h"
#include "platform/Twips.h"
#include "platform/WindowFrames.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

namespace {

std::function<void()>& unloadHandler()
{
    static std::function<void()> handler;
    return handler;
}

QFont designFont(double pointSize)
{
    QFont font(HC::DesignFontName());
    font.setPointSizeF(pointSize);
    return font;
}

} // namespace

HC::HC() : QDialog(nullptr, FixedDialogFrame())
{
    KeepFixedDialogFrame(this);
    setWindowTitle(QStringLiteral("Help Contents..."));
    setFont(designFont(9));
    setFixedSize(TwipsToPixels(5415), TwipsToPixels(5895));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    setPalette(palette);
    setAutoFillBackground(true);

    HelpLabel1 = new QLabel(QStringLiteral("Norvale Help"), this);
    HelpLabel1->setGeometry(TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(2520), TwipsToPixels(360));
    HelpLabel1->setFont(designFont(15.75));

    HelpLabel2 = new QPlainTextEdit(this);
    HelpLabel2->setGeometry(TwipsToPixels(120), TwipsToPixels(480), TwipsToPixels(5295), TwipsToPixels(5415));
    HelpLabel2->setReadOnly(true);
    HelpLabel2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    HelpLabel2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette textPalette = HelpLabel2->palette();
    textPalette.setColor(QPalette::Base, textPalette.color(QPalette::ToolTipBase));
    textPalette.setColor(QPalette::Text, textPalette.color(QPalette::ToolTipText));
    HelpLabel2->setPalette(textPalette);

    Im = new QLabel(this);
    Im->setGeometry(TwipsToPixels(4800), TwipsToPixels(120), TwipsToPixels(435), TwipsToPixels(315));

    Form_Load();
}

void HC::Form_Load()
{
    placeAtRightEdge();
    HelpLabel2->setPlainText(HelpIntroText());
}

void HC::placeAtRightEdge()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const int frameWidth = frameGeometry().width();
    // Only the left edge is prescribed; the top is the usual place of a new
    // window, a little below the top of the work area.
    move(HelpWindowLeft(area, frameWidth), screen->availableGeometry().y() + TwipsToPixels(450));
}

HC* HC::Instance()
{
    return SingleWindows().instance<HC>();
}

bool HC::IsLoaded()
{
    return SingleWindows().isLoaded<HC>();
}

void HC::Unload()
{
    SingleWindows().unload<HC>();
}

void HC::SetUnloadHandler(std::function<void()> handler)
{
    unloadHandler() = std::move(handler);
}

void HC::Form_Unload()
{
    if (unloadHandler())
        unloadHandler()();
}

void HC::ShowFor(QWidget* owner)
{
    if (owner && parentWidget() != owner) {
        const QPoint place = pos();
        setParent(owner, windowFlags());
        move(place);
    }
    show();
    raise();
}

void HC::SetTopic(const QString& title, const QString& explanation)
{
    HelpLabel1->setText(title);
    HelpLabel2->setPlainText(explanation);
}

void HC::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The frame's width is known once the window shows; the window stands
    // with its frame 50 twips from the screen's edge. Only the first show
    // places it, so a window the user moved stays where it was put.
    if (!m_placedWithFrame) {
        m_placedWithFrame = true;
        placeAtRightEdge();
    }
}

void HC::reject()
{
    close();
}

void HC::closeEvent(QCloseEvent* event)
{
    // The close box unloads the window.
    event->accept();
    Unload();
}
