#pragma once
// The program's own file dialog, used for every open, save, insert and
// export: a name box, the files of the current folder that match a
// pattern, the folders, the drives and a list of file types. It browses by
// changing the process's current directory and answers with a bare file
// name in its session's TargetFileName ("" when cancelled) and the chosen
// type in its SaveType. After answering it hides and keeps its state, so the
// next use starts where the last one ended; its close box unloads it.

#include "files/LoadSaveLists.h"

#include <QDialog>
#include <QHash>
#include <QStringList>

#include <array>
#include <cstdint>

class BookSession;
class QLabel;
class QLineEdit;
class QPushButton;

// What a caller prepares before showing the dialog.
struct LoadSaveRequest {
    QString Caption;         // the window caption ("Open Project...")
    QString ActionCaption;   // the action button's caption ("Open")
    QStringList FileTypes;   // the types to list, first one shown ("*.acc" or "acc")
    QString ProposedName;    // the name proposed in the name box ("" for none)
    QString SaveType;        // the type the operation starts with ("acc")
    QString ShownPattern;    // the listed type shown first and used as the file pattern; "" for the first listed
    // A name of an existing file is answered only after the user agrees to
    // replace it: every caller that writes a file sets it.
    bool AsksBeforeReplacing = false;
    bool ReadsFile = false; // an open or insert: the caption stays when a type is picked (those captions name saving)
};

class LoadSave : public QDialog {
    Q_OBJECT
public:
    // The one default instance: created (loaded) for `session` on first
    // use, and afresh after the close box or Unload() has unloaded it or
    // when it was kept for another session.
    static LoadSave& Instance(BookSession& session);
    static bool IsLoaded();
    // Unloads the default instance now, as its close box does.
    static void Unload();

    // The whole caller protocol: sets SaveType, the proposed name, the type
    // list, the caption and the action button, shows the dialog modally over
    // the owner and returns true when a name was chosen. The answer is kept
    // in the session's TargetFileName and SaveType.
    static bool Ask(BookSession& session, QWidget* owner, const LoadSaveRequest& request);

    // The chosen name as a full path in the dialog's folder (a loader's
    // file), and completed with the chosen type (a writer's file).
    static QString TargetPath(const BookSession& session);
    static QString CompletedTargetPath(const BookSession& session);
    // The type the last answer chose (or the request's, when it chose none).
    static QString ChosenSaveType(const BookSession& session);

    // The steps of the caller protocol, one by one.
    // Clears the type list, lists the types as patterns, shows the first
    // (or the listed pattern `shown`) and makes it the file list's pattern.
    void SetFileTypes(const QStringList& typesOrPatterns, const QString& shown = QString());
    // Puts the file-name part of the name into the name box.
    void SetProposedName(const QString& name);
    void SetActionCaption(const QString& caption);
    // The file list's pattern, by which a loader picks its reader.
    QString Pattern() const;
    // Shows the dialog modally over the owner window (refreshing the lists
    // first) and returns the modal result.
    int Show(QWidget* owner);

    // Controls, named and indexed as designed.
    std::array<QLabel*, 4> Label1{};        // 0 types, 1 drives, 2 file name, 3 directories
    QLineEdit* txtSearchSpec = nullptr;
    FileListBox* filList = nullptr;
    DirListBox* dirList = nullptr;
    QComboBox* Combo1 = nullptr;
    DriveListBox* drvList = nullptr;
    std::array<QPushButton*, 3> Command1{}; // 1 the action, 2 Cancel

    // Event handlers.
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void drvList_Change();
    void dirList_Change();
    void filList_Click();
    void filList_DblClick();
    void txtSearchSpec_Change();
    void txtSearchSpec_KeyPress(std::int16_t& KeyAscii);
    void Combo1_Click();
    void Label1_Click(int Index);
    void Command1_Click(int Index);

public slots:
    // Escape answers as Cancel does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class WindowRegistry;
    explicit LoadSave(BookSession& session, QWidget* parent = nullptr);
    BookSession& m_session;
    void buildControls();
    // The folder a drive opens in: the current directory when it lies on
    // that drive, else the last folder visited there, else its root.
    QString folderOnDrive(const QString& drive) const;

    // Whether the name in the box may be the answer: a name of a file of its
    // own (a message says why not), and one the user agreed to replace.
    bool mayAnswerWith(const QString& name);
    void txtSearchSpec_Edited(const QString& text);

    QHash<QString, QString> m_lastFolderOnDrive;
    bool m_asksBeforeReplacing = false;
    bool m_readsFile = false;
};
