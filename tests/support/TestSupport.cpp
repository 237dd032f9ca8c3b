/*
 * Provides ready-made locales, decodes e-mail drafts, measures the process's address space for
 * ScopedMemoryLimit and probes live widgets for focus drawing and wheel turns. The helpers share
 * no state. The widget probes run the event loop, so they need a QApplication, and other pending
 * events run along with theirs.
 */
#include "support/TestSupport.h"

#include <QApplication>
#include <QWheelEvent>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QWidget>

namespace {
SystemLocale withPattern(const QString& pattern)
{
    SystemLocale locale;
    locale.shortDatePattern = pattern;
    return locale;
}
} // namespace

SystemLocale NamedLocale(const char* name)
{
    return SystemLocale::fromQLocale(QLocale(QString::fromLatin1(name)));
}

SystemLocale DayFirstLocale(QChar separator)
{
    // QString::arg replaces every %1, so the one separator fills both places: "." gives
    // dd.MM.yyyy.
    return withPattern(QStringLiteral("dd%1MM%1yyyy").arg(separator));
}

SystemLocale MonthFirstLocale(QChar separator)
{
    return withPattern(QStringLiteral("M%1d%1yyyy").arg(separator));
}

SystemLocale YearFirstLocale(QChar separator)
{
    return withPattern(QStringLiteral("yyyy%1MM%1dd").arg(separator));
}

QByteArray EmailDraftBody(const QByteArray& draft)
{
    const qsizetype split = draft.indexOf("\r\n\r\n");
    if (split < 0)
        return {};
    // The two extra bytes keep the line break of the last header line, which the search for the
    // encoding line below needs when that line comes last.
    const QByteArray header = draft.left(split + 2);
    const QByteArray body = draft.mid(split + 4);
    if (!header.contains("\r\nContent-Transfer-Encoding: quoted-printable\r\n"))
        return body;
    QByteArray decoded;
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (body.at(i) != '=') {
            decoded += body.at(i);
        } else if (body.mid(i + 1, 2) == "\r\n") {
            i += 2; // a soft line break
        } else {
            // Two hex digits after "=" make one byte: "=3D" adds 0x3D, "=" itself. The skip of two
            // here, and the loop's own step, pass the whole sequence.
            decoded += char(body.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        }
    }
    return decoded;
}

rlim_t AddressSpaceInUse()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The kernel gives the size in kB, as in "VmSize:   2048 kB": the first word after the
        // label is 2048, which makes 2,097,152 bytes.
        if (line.startsWith("VmSize:"))
            return rlim_t(line.mid(7).trimmed().split(' ').front().toULongLong()) * 1024;
    }
    return 0;
}

bool ShowsFocusRing(QWidget* box)
{
    QWidget* window = box->window();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    const QColor ring = box->palette().color(QPalette::Highlight);
    const QPoint edge(0, box->height() / 2);
    // The box is drawn without the focus first, so an edge that has the highlight colour all the
    // time does not pass for a ring.
    box->clearFocus();
    QApplication::processEvents();
    const bool ringWithoutFocus = box->grab().toImage().pixelColor(edge) == ring;
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const bool ringWithFocus = box->hasFocus() && box->grab().toImage().pixelColor(edge) == ring;
    return ringWithFocus && !ringWithoutFocus;
}

bool qt_sendSpontaneousEvent(QObject* receiver, QEvent* event)
{
    return QCoreApplication::sendSpontaneousEvent(receiver, event);
}

void WheelNotchOver(QWidget* over, int delta)
{
    const QPoint middle = over->rect().center();
    QWidget* under = over->childAt(middle);
    // childAt gives null where no child lies under the point; the turn then goes to the widget
    // itself.
    QWidget* target = under ? under : over;
    const QPointF at = target->mapFrom(over, middle);
    QWheelEvent turn(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    qt_sendSpontaneousEvent(target, &turn);
    QCoreApplication::processEvents();
}
