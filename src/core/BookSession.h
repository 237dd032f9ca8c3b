#pragma once
// The open book, its file name and its changed mark, kept in one place.
// Windows read the book through book() and change it only through a
// Change: when the change ends the book is marked changed and the windows
// are told which part of it changed. Opening or starting a book replaces
// it whole (replaceBook), which is not a change to save.

#include "core/Book.h"
#include "core/FileFingerprint.h"
#include "core/FolioCheck.h"
#include "core/SharedState.h"

#include <QObject>
#include <QString>

class BookSession : public QObject {
    Q_OBJECT
public:
    // The part of the book a change touches; each has its own signal.
    enum class Part { Entries, Chart, Settings };

    // A change under way. Write the book through it; its end marks the
    // book changed and signals the part. Move-only, so one change signals once.
    class Change {
    public:
        Change(Change&& other) noexcept;
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;
        Change& operator=(Change&&) = delete;
        ~Change();

        Book& book() { return m_session->m_book; }
        Book& operator*() { return m_session->m_book; }
        Book* operator->() { return &m_session->m_book; }

        // The change is not one to save (an edit that left every value as it
        // was, or a tidying of the shown book): its end neither marks the
        // book nor signals.
        void keepUnmarked() { m_written = false; }

    private:
        friend class BookSession;
        Change(BookSession* session, Part part) : m_session(session), m_part(part) {}
        BookSession* m_session;
        Part m_part;
        bool m_written = true;
    };

    explicit BookSession(QObject* parent = nullptr);
    ~BookSession() override;

    const Book& book() const { return m_book; }

    Change change(Part part) { return Change(this, part); }
    Change changeEntries() { return change(Part::Entries); }
    Change changeChart() { return change(Part::Chart); }
    Change changeSettings() { return change(Part::Settings); }

    // A whole new book (opened, imported or started afresh): it is not
    // marked changed, and the windows are told with bookReplaced.
    void replaceBook(Book book, const QString& fileName = QString());
    // The same with the book's folio baseline already built (FolioBaseline
    // of that book), so that a loader builds it inside its wait window.
    void replaceBook(Book book, const QString& fileName, FolioBaseline baseline);

    // The account file the book was opened from or last saved to ("" for none).
    const QString& fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }
    // The account file as this copy last read or wrote it (nothing known
    // after replaceBook until the loader tells): a save over the file checks
    // that it is still so before replacing it.
    const FileFingerprint& fileFingerprint() const { return m_fileFingerprint; }
    void setFileFingerprint(const FileFingerprint& fingerprint) { m_fileFingerprint = fingerprint; }

    // Whether the book holds changes not yet saved.
    bool isChanged() const { return m_changed; }
    // Marks the book changed without a change object, for a part changed
    // by a routine that took the book before the change began.
    void markChanged(Part part);
    // The book was saved (or its changes may be dropped): no longer changed.
    void markSaved();
    // The same with the saved book's folio baseline already built
    // (FolioBaseline of book()), inside the save's wait window.
    void markSaved(FolioBaseline baseline);

    // The entries that failed the folio check when the book was last
    // replaced or saved: unchanged, they still save.
    const FolioBaseline& folioBaseline() const { return m_folioBaseline; }

    // The values the windows hand each other beside the book (dialog
    // answers, locale separators, the entry window's position).
    SharedState& state() { return m_state; }
    const SharedState& state() const { return m_state; }

signals:
    void entriesChanged();
    void chartChanged();
    void settingsChanged();
    void bookReplaced();
    // The changed mark went on or off.
    void changedMarkChanged(bool changed);

private:
    void setChanged(bool changed);

    Book m_book;
    QString m_fileName;
    FileFingerprint m_fileFingerprint;
    FolioBaseline m_folioBaseline;
    bool m_changed = false;
    SharedState m_state;
};
