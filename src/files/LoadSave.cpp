#include "files/LoadSave.h"
#include "shell/CommandGuard.h"

#include "shell/BandBackground.h"
#include "shell/FocusRing.h"
#include "shell/OpenWindows.h"
#include "core/BookSession.h"
#include "files/LoadSaveRules.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/Twips.h"
#include "platform/WindowFrames.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include <algorithm>

namespace {

// Designed positions are in twips; 15 twips make one pixel.

constexpr std::int16_t EnterKey = 13;

} // namespace

LoadSave& LoadSave::Instance(BookSession& session)
{
    const LoadSave* kept = SingleWindows().loaded<LoadSave>();
    if (kept && &kept->m_session != &session)
        Unload();
    // Answering hides it; only the close box unloads it.
    return *SingleWindows().instance<LoadSave>(session, WindowRegistry::Closing::Hides);
}

bool LoadSave::IsLoaded()
{
    return SingleWindows().isLoaded<LoadSave>();
}

void LoadSave::Unload()
{
    SingleWindows().unload<LoadSave>();
}

bool LoadSave::Ask(BookSession& session, QWidget* owner, const LoadSaveRequest& request)
{
    LoadSave& dialog = Instance(session);
    SharedState& shared = session.state();
    shared.SaveType = request.SaveType;
    dialog.SetProposedName(request.ProposedName);
    dialog.SetFileTypes(request.FileTypes, request.ShownPattern);
    dialog.setWindowTitle(request.Caption);
    dialog.SetActionCaption(request.ActionCaption);
    dialog.m_asksBeforeReplacing = request.AsksBeforeReplacing;
    dialog.m_readsFile = request.ReadsFile;
    dialog.Show(owner); // the close box may unload the dialog: it is not touched afterwards
    return !shared.TargetFileName.isEmpty();
}

QString LoadSave::TargetPath(const BookSession& session)
{
    return JoinFolderAndName(QDir::currentPath(), session.state().TargetFileName);
}

QString LoadSave::ChosenSaveType(const BookSession& session)
{
    return session.state().SaveType.text();
}

QString LoadSave::CompletedTargetPath(const BookSession& session)
{
    const SharedState& shared = session.state();
    return JoinFolderAndName(QDir::currentPath(), CompleteFileName(shared.TargetFileName, shared.SaveType.text()));
}

LoadSave::LoadSave(BookSession& session, QWidget* parent) : QDialog(parent), m_session(session)
{
    buildControls();
    Form_Load();
}

void LoadSave::buildControls()
{
    setWindowFlags(FixedDialogFrame());
    KeepFixedDialogFrame(this);
    setGeometry(TwipsToPixels(2415), TwipsToPixels(3960), TwipsToPixels(7560), TwipsToPixels(3495));
    setFixedSize(TwipsToPixels(7560), TwipsToPixels(3495));

    const auto label = [this](int index, int left, int top) {
        Label1[std::size_t(index)] = new QLabel(this);
        Label1[std::size_t(index)]->move(TwipsToPixels(left), TwipsToPixels(top));
        Label1[std::size_t(index)]->installEventFilter(this);
    };
    label(2, 135, 90);
    label(3, 4005, 90);
    label(0, 120, 2820);
    label(1, 2280, 2820);

    txtSearchSpec = new QLineEdit(this);
    txtSearchSpec->setGeometry(TwipsToPixels(120), TwipsToPixels(315), TwipsToPixels(3510), TwipsToPixels(315));
    txtSearchSpec->setMaxLength(256);
    txtSearchSpec->installEventFilter(this);
    connect(txtSearchSpec, &QLineEdit::textChanged, this, &LoadSave::txtSearchSpec_Change);
    connect(txtSearchSpec, &QLineEdit::textEdited, this, &LoadSave::txtSearchSpec_Edited);

    filList = new FileListBox(this);
    filList->setGeometry(TwipsToPixels(120), TwipsToPixels(675), TwipsToPixels(3795), TwipsToPixels(2055));
    filList->setPattern(QStringLiteral("*.acc"));
    connect(filList, &FileListBox::Click, this, &LoadSave::filList_Click);
    connect(filList, &FileListBox::DblClick, this, &LoadSave::filList_DblClick);

    // The lists show where Tab went even while no entry of theirs is marked.
    ShowFocusRing(filList);

    dirList = new DirListBox(this);
    dirList->setGeometry(TwipsToPixels(4005), TwipsToPixels(360), TwipsToPixels(3465), TwipsToPixels(2385));
    connect(dirList, &DirListBox::Change, this, &LoadSave::dirList_Change);
    ShowFocusRing(dirList);

    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setFont(QFont(QStringLiteral("Arial"), 9));
    Combo1->setGeometry(TwipsToPixels(135), TwipsToPixels(3060), TwipsToPixels(2055), Combo1->sizeHint().height());
    Combo1->setEditText(QStringLiteral("*.acc"));
    connect(Combo1, &QComboBox::activated, this, &LoadSave::Combo1_Click);
    Combo1->installEventFilter(this);

    drvList = new DriveListBox(this);
    drvList->setGeometry(TwipsToPixels(2280), TwipsToPixels(3060), TwipsToPixels(1740), drvList->sizeHint().height());
    connect(drvList, &DriveListBox::Change, this, &LoadSave::drvList_Change);

    Command1[2] = new QPushButton(this);
    Command1[2]->setGeometry(TwipsToPixels(4725), TwipsToPixels(3015), TwipsToPixels(1335), TwipsToPixels(375));
    Command1[1] = new QPushButton(this);
    Command1[1]->setGeometry(TwipsToPixels(6135), TwipsToPixels(3015), TwipsToPixels(1335), TwipsToPixels(375));
    Command1[1]->setDefault(true);
    for (int index : {1, 2})
        ConnectCommand(Command1[std::size_t(index)], this, [this, index] { Command1_Click(index); });

    setTabOrder(txtSearchSpec, filList);
    setTabOrder(filList, dirList);
    setTabOrder(dirList, Combo1);
    setTabOrder(Combo1, drvList);
    setTabOrder(drvList, Command1[2]);
    setTabOrder(Command1[2], Command1[1]);
}

void LoadSave::Form_Load()
{
    // Until the toolbar has computed the gradient the dialog keeps its plain background.
    if (GradientComputed(m_session.state().GradientColours))
        PaintBandBackground(this, m_session.state().GradientColours, BandRepeat::Stacked);

    const int captions[4] = {StringId::ListFilesOfTypeLabel, StringId::DrivesLabel, StringId::FileNameLabel,
                             StringId::DirectoriesLabel};
    for (std::size_t i = 0; i < Label1.size(); ++i) {
        Label1[i]->setText(LoadResString(captions[i]));
        Label1[i]->adjustSize();
    }

    const QString fontName = m_session.book().Settings.AppFontName.text();
    if (!fontName.isEmpty()) {
        QList<QWidget*> widgets{txtSearchSpec, filList, dirList, drvList, Command1[1], Command1[2]};
        for (QLabel* label : Label1)
            widgets.append(label);
        for (QWidget* widget : widgets) {
            QFont font = widget->font();
            font.setFamily(fontName);
            widget->setFont(font);
        }
        for (QLabel* label : Label1)
            label->adjustSize();
    }

    Command1[2]->setText(LoadResString(StringId::Cancel));
    drvList->Refresh();
}

void LoadSave::SetFileTypes(const QStringList& typesOrPatterns, const QString& shown)
{
    const QStringList entries = FileTypeEntries(typesOrPatterns);
    Combo1->clear();
    Combo1->addItems(entries);
    if (entries.isEmpty())
        return;
    const int first = std::max(0, int(entries.indexOf(shown)));
    Combo1->setCurrentIndex(first);
    filList->setPattern(entries.at(first));
}

void LoadSave::SetProposedName(const QString& name)
{
    // A proposed path contributes only its file name: the dialog's folder
    // is the current directory.
    txtSearchSpec->setText(BareFileName(name));
}

void LoadSave::SetActionCaption(const QString& caption)
{
    Command1[1]->setText(caption);
}

QString LoadSave::Pattern() const
{
    return filList->Pattern();
}

int LoadSave::Show(QWidget* owner)
{
    Form_Activate();
    // Every use starts in the name box with its name selected, so that what
    // is typed replaces it, however the last use ended (on the action
    // button, say).
    txtSearchSpec->setFocus();
    txtSearchSpec->selectAll();
    if (owner && !MessageSeam::testMode()) {
        // Owned without being a child, so that closing the owner cannot
        // delete the default instance.
        winId();
        if (QWindow* ownerWindow = owner->window()->windowHandle())
            windowHandle()->setTransientParent(ownerWindow);
    }
    return ShowModal(this);
}

void LoadSave::Form_Activate()
{
    drvList->Refresh();
    // A current directory that was removed meanwhile gives way to the home folder.
    if (!DirListBox::CanOpen(QDir::currentPath()))
        QDir::setCurrent(QDir::homePath());
    drvList->setDrive(DriveOfPath(drvList->Drives(), QDir::currentPath()));
    drvList_Change();
    dirList->Refresh();
    filList->Refresh();
}

void LoadSave::Form_Unload()
{
    m_session.state().TargetFileName.clear();
}

QString LoadSave::folderOnDrive(const QString& drive) const
{
    const QString current = QDir::currentPath();
    if (DriveOfPath(drvList->Drives(), current) == drive && DirListBox::CanOpen(current))
        return current;
    const QString last = m_lastFolderOnDrive.value(drive);
    if (DirListBox::CanOpen(last))
        return last;
    return drive;
}

void LoadSave::drvList_Change()
{
    const QString drive = drvList->Drive();
    const bool changed =
        !drive.isEmpty() && dirList->setPath(folderOnDrive(drive)) && QDir::setCurrent(filList->Path());
    if (changed)
        return;
    // A drive that cannot be read: back to the drive of the folder shown, silently.
    drvList->setDrive(DriveOfPath(drvList->Drives(), dirList->Path()));
    if (!filList->Path().isEmpty())
        QDir::setCurrent(filList->Path());
}

void LoadSave::dirList_Change()
{
    const QString folder = dirList->Path();
    filList->setPath(folder);
    QDir::setCurrent(filList->Path());
    const QString drive = DriveOfPath(drvList->Drives(), folder);
    m_lastFolderOnDrive.insert(drive, folder);
    drvList->setDrive(drive);
    m_session.state().TargetFileName = txtSearchSpec->text();
}

void LoadSave::filList_Click()
{
    const QString name = filList->FileName();
    drvList_Change();
    txtSearchSpec->setText(name);
}

void LoadSave::filList_DblClick()
{
    m_session.state().TargetFileName = txtSearchSpec->text();
    if (mayAnswerWith(m_session.state().TargetFileName))
        done(QDialog::Accepted);
}

void LoadSave::txtSearchSpec_Change()
{
    const QString text = txtSearchSpec->text();
    const QString clean = WithoutForbiddenNameChars(text);
    if (clean != text) {
        // Pasted or proposed text keeps to a bare name as well; setting the
        // cleaned text comes back here.
        const int cursor = txtSearchSpec->cursorPosition();
        const int removedBefore = cursor - int(WithoutForbiddenNameChars(text.left(cursor)).size());
        txtSearchSpec->setText(clean);
        txtSearchSpec->setCursorPosition(cursor - removedBefore);
        return;
    }
    m_session.state().TargetFileName = text;
}

// Text the user pasted loses the characters no file name holds (above),
// and the user is told, so that no name changes unseen.
void LoadSave::txtSearchSpec_Edited(const QString& text)
{
    if (WithoutForbiddenNameChars(text) != text)
        MsgBox(ForbiddenNameCharMessage(), MsgBoxStyle::OKOnly | MsgBoxStyle::Exclamation);
}

void LoadSave::txtSearchSpec_KeyPress(std::int16_t& KeyAscii)
{
    if (KeyAscii == EnterKey) {
        // Enter answers with the name at once, as the action button does.
        KeyAscii = 0;
        Command1_Click(1);
        return;
    }
    if (IsForbiddenNameChar(QChar(char16_t(KeyAscii)))) {
        KeyAscii = 0;
        MsgBox(ForbiddenNameCharMessage(), MsgBoxStyle::OKOnly | MsgBoxStyle::Exclamation);
    }
}

void LoadSave::Combo1_Click()
{
    const QString pattern = Combo1->currentText();
    filList->setPattern(pattern);
    m_session.state().SaveType = SaveTypeOfPattern(pattern);
    m_session.state().EnteredPassword.clear();
    const QString saveType = m_session.state().SaveType.text();
    if (!m_readsFile)
        setWindowTitle(CaptionForSaveType(saveType, windowTitle()));
    // A name without a base stays as typed: the action button says why it is no name.
    const QString name = txtSearchSpec->text();
    if (!HasEmptyBase(name)) {
        const QString completed = CompleteFileName(name, saveType);
        // Open and Insert read a file that is there: a name the type would
        // turn into a file that is not there is cleared, so that one is
        // picked from the list instead of a name that opens nothing.
        const bool missing = m_readsFile && !completed.isEmpty()
                             && !QFileInfo(JoinFolderAndName(QDir::currentPath(), completed)).isFile();
        txtSearchSpec->setText(missing ? QString() : completed);
    }
    txtSearchSpec->setFocus();
}

void LoadSave::Label1_Click(int /*Index*/)
{
    Combo1->setFocus();
}

void LoadSave::Command1_Click(int Index)
{
    if (Index == 2) {
        m_session.state().TargetFileName.clear();
        done(QDialog::Rejected);
        return;
    }
    // The name shown is the answer; a box that holds none (or only a
    // folder name such as "..") leaves the dialog open.
    const QString name = txtSearchSpec->text();
    if (!mayAnswerWith(name))
        return;
    m_session.state().TargetFileName = name;
    done(QDialog::Accepted);
}

bool LoadSave::mayAnswerWith(const QString& name)
{
    if (!IsAnswerableName(name))
        return false;
    if (HasEmptyBase(name)) {
        MsgBox(EmptyBaseMessage(name), MsgBoxStyle::OKOnly | MsgBoxStyle::Exclamation);
        txtSearchSpec->setFocus();
        return false;
    }
    if (!m_asksBeforeReplacing)
        return true;
    const QString saveType = m_session.state().SaveType.text();
    // Every file the save would replace or remove is named in the question.
    QStringList existing;
    for (const QString& fileName : FilesWrittenAs(CompleteFileName(name, saveType), saveType)) {
        const QFileInfo file(JoinFolderAndName(QDir::currentPath(), fileName));
        if (file.exists() && !file.isDir())
            existing << fileName;
    }
    if (existing.isEmpty())
        return true;
    const int answer = MsgBox(ReplaceFilesQuestion(existing),
                              MsgBoxStyle::YesNo | MsgBoxStyle::Exclamation | MsgBoxStyle::DefaultButton2);
    if (answer == vbYes)
        return true;
    txtSearchSpec->setFocus();
    return false;
}

void LoadSave::reject()
{
    Command1_Click(2);
}

void LoadSave::closeEvent(QCloseEvent* event)
{
    event->accept();
    Unload();
}

bool LoadSave::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSearchSpec && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        std::int16_t keyAscii = 0;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            keyAscii = EnterKey;
        else if (key->text().size() == 1)
            keyAscii = std::int16_t(key->text().at(0).unicode());
        if (keyAscii != 0) {
            txtSearchSpec_KeyPress(keyAscii);
            if (keyAscii == 0)
                return true;
        }
    }
    if (watched == Combo1 && event->type() == QEvent::KeyPress) {
        // Enter in the type box takes the type typed or shown and answers
        // at once, as Enter in the name box does.
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !Combo1->view()->isVisible()) {
            Combo1_Click();
            Command1_Click(1);
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        for (std::size_t i = 0; i < Label1.size(); ++i) {
            if (watched == Label1[i]) {
                Label1_Click(int(i));
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
