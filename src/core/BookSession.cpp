/*
 * Holds the open book and turns edits into signals. A Change ends in its destructor, which calls
 * markChanged: the changed mark goes up first, then the signal of the touched part goes out.
 * Replacing or saving the book stores a new folio baseline and lowers the mark through setChanged,
 * which signals only when the mark flips.
 */
#include "core/BookSession.h"

BookSession::Change::Change(Change&& other) noexcept
    : m_session(other.m_session), m_part(other.m_part), m_written(other.m_written)
{
    // Emptied, the source fails the test in its destructor, so only the last holder signals.
    other.m_session = nullptr;
}

BookSession::Change::~Change()
{
    if (m_session && m_written)
        m_session->markChanged(m_part);
}

BookSession::BookSession(QObject* parent) : QObject(parent) {}

BookSession::~BookSession() = default;

void BookSession::replaceBook(Book book, const QString& fileName)
{
    // The record of the failing entries is made first: memory that runs
    // out making it leaves the open book as it was.
    FolioBaseline baseline(book);
    replaceBook(std::move(book), fileName, std::move(baseline));
}

void BookSession::replaceBook(Book book, const QString& fileName, FolioBaseline baseline)
{
    m_book = std::move(book);
    m_fileName = fileName;
    m_fileFingerprint = FileFingerprint();
    m_folioBaseline = std::move(baseline);
    // Signals go out after the members above are set, so a slot called directly reads the new
    // book.
    setChanged(false);
    emit bookReplaced();
}

void BookSession::markChanged(Part part)
{
    setChanged(true);
    switch (part) {
    case Part::Entries:
        emit entriesChanged();
        break;
    case Part::Chart:
        emit chartChanged();
        break;
    case Part::Settings:
        emit settingsChanged();
        break;
    }
}

void BookSession::markSaved()
{
    markSaved(FolioBaseline(m_book));
}

void BookSession::markSaved(FolioBaseline baseline)
{
    m_folioBaseline = std::move(baseline);
    setChanged(false);
}

void BookSession::setChanged(bool changed)
{
    if (m_changed == changed)
        return;
    m_changed = changed;
    emit changedMarkChanged(changed);
}
