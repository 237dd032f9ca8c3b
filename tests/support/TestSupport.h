#pragma once
// Fixtures shared by the test binaries.

#include "platform/SystemLocale.h"

#include <QByteArray>
#include <QString>
#include <csignal>
#include <ostream>
#include <sys/resource.h>

// Lets GoogleTest print texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// System locales of the three date orders, as the tests install them.
SystemLocale DayFirstLocale(QChar separator = QLatin1Char('/'));   // dd/MM/yyyy
SystemLocale MonthFirstLocale(QChar separator = QLatin1Char('/')); // M/d/yyyy
SystemLocale YearFirstLocale(QChar separator = QLatin1Char('-'));  // yyyy-MM-dd

// The settings of a named system locale as Qt gives them ("de_CH": "."
// decimals, U+2019 grouping, "CHF"), for tests run under that locale.
SystemLocale NamedLocale(const char* name);

// Installs a locale for the life of the object and restores the process
// locale afterwards.
class ScopedLocale {
public:
    explicit ScopedLocale(const SystemLocale& locale) { SystemLocale::install(locale); }
    ~ScopedLocale() { SystemLocale::reset(); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;
};

// The address space the process has taken so far, in bytes (0 when unknown).
rlim_t AddressSpaceInUse();

// Lets the process take only `moreBytes` of address space beyond what it
// has, for the life of the object, so that allocations past it fail.
class ScopedMemoryLimit {
public:
    explicit ScopedMemoryLimit(rlim_t moreBytes)
    {
        const rlim_t inUse = AddressSpaceInUse();
        if (inUse == 0 || getrlimit(RLIMIT_AS, &m_saved) != 0)
            return;
        rlimit small = m_saved;
        small.rlim_cur = inUse + moreBytes;
        m_active = setrlimit(RLIMIT_AS, &small) == 0;
    }
    ~ScopedMemoryLimit()
    {
        if (m_active)
            setrlimit(RLIMIT_AS, &m_saved);
    }
    ScopedMemoryLimit(const ScopedMemoryLimit&) = delete;
    ScopedMemoryLimit& operator=(const ScopedMemoryLimit&) = delete;

    bool active() const { return m_active; }

private:
    rlimit m_saved{};
    bool m_active = false;
};

// Limits the size of the files the process writes for the life of the
// object, so that the system refuses writes past it as a full disk does.
// `active()` tells whether the limit could be set.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes)
    {
        m_savedSignal = std::signal(SIGXFSZ, SIG_IGN);
        if (getrlimit(RLIMIT_FSIZE, &m_saved) == 0) {
            rlimit small = m_saved;
            small.rlim_cur = bytes;
            m_active = setrlimit(RLIMIT_FSIZE, &small) == 0;
        }
    }
    ~ScopedFileSizeLimit()
    {
        if (m_active)
            setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedSignal);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

    bool active() const { return m_active; }

private:
    rlimit m_saved{};
    void (*m_savedSignal)(int) = SIG_DFL;
    bool m_active = false;
};

// The body of an e-mail draft file as a mail program reads it: the bytes
// after the header's empty line, decoded when the header declares them
// quoted-printable.
QByteArray EmailDraftBody(const QByteArray& draft);

class QWidget;
// Whether `box` draws its left edge in the highlight colour while it has the
// focus, and not while it has not (its window is shown and made active).
bool ShowsFocusRing(QWidget* box);

class QEvent;
class QObject;
// Sends the event as the window system does (a wheel a widget leaves alone
// goes on to its parents only then): the friend QCoreApplication names.
bool qt_sendSpontaneousEvent(QObject* receiver, QEvent* event);

// A turn of the mouse wheel by `delta` (120 a notch; negative towards the
// user, which scrolls down) over the middle of `over`, delivered as the
// window system delivers it: to the widget under the pointer there, from
// where a turn nobody takes goes on to the parents. Events run afterwards.
void WheelNotchOver(QWidget* over, int delta);
