/*
 * Fills three list widgets that browse files, folders and drives, and reports the user's choices.
 * Each one keeps its state in members and rebuilds its rows in Refresh with its own signals
 * blocked, so that a reload does not look like a choice. The file list merges two Qt signals into
 * one Click, the folder list raises Change from setPath, and the drive list takes its entries from
 * a replaceable source function.
 */
#include "files/LoadSaveLists.h"

#include "files/LoadSaveRules.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStyle>

namespace {

constexpr int PathRole = Qt::UserRole;

QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

} // namespace

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentItemChanged, this, &FileListBox::announce);
    // Needed beside the current-item signal: Space on an item that the focus already made current
    // only selects it, and the current item does not change.
    connect(this, &QListWidget::itemSelectionChanged, this, &FileListBox::announce);
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { emit DblClick(); });
}

void FileListBox::announce()
{
    const QListWidgetItem* current = currentItem();
    // One mouse click can raise both connected signals; the second finds its item already
    // announced and stops. An item made current by arriving focus is not recorded here, so
    // selecting it later still raises Click.
    if (!current || m_focusArriving || current == m_announced)
        return;
    m_announced = current;
    emit Click();
}

void FileListBox::focusInEvent(QFocusEvent* event)
{
    m_focusArriving = true;
    QListWidget::focusInEvent(event);
    m_focusArriving = false;
}

void FileListBox::setPath(const QString& path)
{
    m_path = path;
    Refresh();
}

void FileListBox::setPattern(const QString& pattern)
{
    m_pattern = pattern;
    Refresh();
}

QString FileListBox::FileName() const
{
    // A click makes the file current before it selects it, and Click comes
    // in between: the current file is the one clicked.
    const QListWidgetItem* item = currentItem();
    return item ? item->text() : QString();
}

void FileListBox::Refresh()
{
    const QSignalBlocker blocker(this);
    clear();
    // clear() deletes the items. A new item could get the old address and would then be taken for
    // one already announced.
    m_announced = nullptr;
    if (m_path.isEmpty())
        return;
    const QStringList names =
        QDir(m_path).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        if (MatchesFilePattern(name, m_pattern))
            addItem(name);
    }
}

DirListBox::DirListBox(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(12);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The path is copied out of the item before setPath runs, because Refresh deletes that item.
    connect(this, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { setPath(item->data(0, PathRole).toString()); });
}

bool DirListBox::CanOpen(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isDir() && info.isReadable() && info.isExecutable();
}

bool DirListBox::setPath(const QString& path)
{
    if (!CanOpen(path))
        return false;
    const QString clean = cleanAbsolute(path);
    // Compared after cleaning, so "/home/a/../b" counts as "/home/b" and raises no Change.
    if (clean == m_path)
        return true;
    m_path = clean;
    // The rows are rebuilt before Change goes out, so its receivers see the new path and the new
    // list together.
    Refresh();
    emit Change();
    return true;
}

void DirListBox::Refresh()
{
    const QSignalBlocker blocker(this);
    clear();
    if (m_path.isEmpty())
        return;
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    // The chain of folders from the root down to the path.
    QStringList chain;
    for (QDir dir(m_path);; ) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    QTreeWidgetItem* parent = nullptr;
    for (const QString& folder : chain) {
        // The root has an empty file name, so it is labelled with its path.
        const QString label = QDir(folder).isRoot() ? folder : QFileInfo(folder).fileName();
        auto* item = parent ? new QTreeWidgetItem(parent, {label}) : new QTreeWidgetItem(this, {label});
        item->setIcon(0, open);
        item->setData(0, PathRole, folder);
        item->setExpanded(true);
        parent = item;
    }
    QTreeWidgetItem* current = parent;

    const QDir dir(m_path);
    const QStringList subfolders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : subfolders) {
        auto* item = new QTreeWidgetItem(current, {name});
        item->setIcon(0, closed);
        item->setData(0, PathRole, dir.absoluteFilePath(name));
    }
    current->setExpanded(true);
    setCurrentItem(current);
}

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent), m_source(SystemDrives)
{
    connect(this, &QComboBox::activated, this, [this] { emit Change(); });
}

QString DriveListBox::Drive() const
{
    const int index = currentIndex();
    return index >= 0 && index < m_drives.size() ? m_drives.at(index).root : QString();
}

void DriveListBox::setDrive(const QString& root)
{
    for (int i = 0; i < m_drives.size(); ++i) {
        if (m_drives.at(i).root == root) {
            const QSignalBlocker blocker(this);
            setCurrentIndex(i);
            return;
        }
    }
}

void DriveListBox::Refresh()
{
    // The choice is kept by root, since positions can shift, and it is read before m_drives is
    // replaced. When that root is gone, setDrive finds nothing and the first entry stays current,
    // as addItem left it.
    const QString chosen = Drive();
    const QSignalBlocker blocker(this);
    m_drives = m_source ? m_source() : QList<DriveEntry>{};
    clear();
    for (const DriveEntry& drive : m_drives)
        addItem(drive.label);
    setDrive(chosen);
}

void DriveListBox::setSource(Source source)
{
    m_source = std::move(source);
    Refresh();
}
