/*
 * An application-wide event filter and the focusChanged signal both ask for a line through
 * logLater, which lets the event loop turn twice before log looks at the widgets. Focus, window
 * size and places are therefore those of the moment of writing; only the first word comes from the
 * event itself. The log object is a child of the application.
 */
#include "FocusLog.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

QString Place(const QRect& r)
{
    return QStringLiteral("%1,%2,%3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

class FocusLog : public QObject {
public:
    FocusLog(QApplication& app, const QString& path) : QObject(&app), m_file(path)
    {
        m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
        connect(&app, &QApplication::focusChanged, this, [this] { logLater(QStringLiteral("focus")); });
        app.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Spontaneous events come from the window system, so key presses the program sends itself
        // are not counted.
        if (event->type() == QEvent::KeyPress && event->spontaneous()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // A key goes to the focus and on to its parents: count it once.
            if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && key->timestamp() != m_lastKey) {
                m_lastKey = key->timestamp();
                logLater(QStringLiteral("tab"));
            }
        } else if (event->type() == QEvent::Resize && watched->isWidgetType()
                   && static_cast<QWidget*>(watched)->isWindow()) {
            logLater(QStringLiteral("size"));
        }
        return false;
    }

private:
    // Written once what the event starts has been handled (a surface that
    // scrolls the focus into view has scrolled).
    void logLater(const QString& what)
    {
        // The second timer starts when the first fires, which gives work queued by the event's own
        // handlers a turn to run first.
        QTimer::singleShot(0, this, [this, what] { QTimer::singleShot(0, this, [this, what] { log(what); }); });
    }

    void log(const QString& what)
    {
        QWidget* focus = QApplication::focusWidget();
        // When the focus has gone to no widget of this program there is nothing to place, so that
        // change leaves no line.
        if (!focus || !m_file.isOpen())
            return;
        QWidget* window = focus->window();
        const QRect whole(focus->mapTo(window, QPoint(0, 0)), focus->size());
        QRect shown = whole;
        // Clips by each parent below the window: a 50x20 control at 10,90 in a 200x100 parent at
        // 0,0 is shown as 10,90,50x10.
        for (QWidget* up = focus->parentWidget(); up && up != window; up = up->parentWidget())
            shown &= QRect(up->mapTo(window, QPoint(0, 0)), up->size());
        const QString line = QStringList{what,
                                         QString::number(window->winId()),
                                         QStringLiteral("%1x%2").arg(window->width()).arg(window->height()),
                                         QString::fromLatin1(focus->metaObject()->className()),
                                         focus->objectName().isEmpty() ? QStringLiteral("-") : focus->objectName(),
                                         Place(whole),
                                         Place(shown),
                                         QString::number(reinterpret_cast<quintptr>(focus), 16)}
                                 .join(QLatin1Char('\t'));
        m_file.write(line.toUtf8() + '\n');
        // Flushed line by line so that a reader outside sees it at once; std::_Exit in
        // FirstPaintWatch would drop what is still buffered.
        m_file.flush();
    }

    QFile m_file;
    quint64 m_lastKey = 0;
};

} // namespace

void LogFocusWhenAsked(QApplication& app)
{
    const QString path = qEnvironmentVariable("NV_FOCUS_LOG");
    if (!path.isEmpty())
        new FocusLog(app, path);
}
