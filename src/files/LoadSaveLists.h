#pragma once
// The three browsing lists of the file dialog: the files of a folder that
// match a pattern, the folder chain with the subfolders of the current
// folder, and the drives.

#include "files/LoadSaveDrives.h"

#include <QComboBox>
#include <QListWidget>
#include <QTreeWidget>

#include <functional>

// The files (not folders, not hidden) of Path whose names match Pattern,
// sorted by name.
class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);

    QString Path() const { return m_path; }
    void setPath(const QString& path);
    QString Pattern() const { return m_pattern; }
    void setPattern(const QString& pattern);
    // The name of the current file (the one clicked or moved to); "" when none is.
    QString FileName() const;
    // Re-reads the folder.
    void Refresh();

signals:
    // A file was chosen with the mouse or the keys (moved to, or Space on
    // the current one); never by the focus arriving.
    void Click();
    void DblClick();

protected:
    // Tab into the list marks its first file as current without picking it:
    // the typed name stays until the user picks a file.
    void focusInEvent(QFocusEvent* event) override;

private:
    void announce();

    QString m_path;
    QString m_pattern;
    bool m_focusArriving = false;
    const QListWidgetItem* m_announced = nullptr;
};

// The folder chain from "/" down to Path, each folder indented under its
// parent, followed by the subfolders of Path. Activating an entry (double
// click or Enter) makes it the path.
class DirListBox : public QTreeWidget {
    Q_OBJECT
public:
    explicit DirListBox(QWidget* parent = nullptr);

    QString Path() const { return m_path; }
    // Makes the folder the path and raises Change when it differs from the
    // current one. Returns false, and keeps the path, for a folder that does
    // not exist or cannot be opened and read.
    bool setPath(const QString& path);
    // Re-reads the folders.
    void Refresh();

    // True for a folder the list can show: it exists and may be entered and read.
    static bool CanOpen(const QString& path);

signals:
    void Change();

private:
    QString m_path;
};

// The drives (file-system roots) to choose from. The user's choice raises
// Change; choosing in code does not.
class DriveListBox : public QComboBox {
    Q_OBJECT
public:
    using Source = std::function<QList<DriveEntry>()>;

    explicit DriveListBox(QWidget* parent = nullptr);

    // The root of the chosen drive; "" when the list is empty.
    QString Drive() const;
    // Chooses the drive with that root, without raising Change; a root that
    // is not listed leaves the choice as it is.
    void setDrive(const QString& root);
    const QList<DriveEntry>& Drives() const { return m_drives; }
    // Reads the drives again, keeping the choice when it is still listed.
    void Refresh();
    // Where the drives come from (the system by default); tests give their own.
    void setSource(Source source);

signals:
    void Change();

private:
    Source m_source;
    QList<DriveEntry> m_drives;
};
