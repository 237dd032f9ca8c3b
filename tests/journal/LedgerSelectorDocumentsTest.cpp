// Every box of a ledger window's selectors, typed into and not applied, is
// applied or refused and put back before the window makes a document: in
// every ledger window the main window's Display menu opens, for every box
// of its selectors, for every command of its menus that makes a document
// (print, e-mail, export), the document is the one the same window makes
// when the typed value was applied with Enter, and a refused value makes no
// document, says why and leaves every box showing the view as built.

#include "MainWindowFixture.h"

#include "controls/CalanderForm.h"
#include "files/LoadSave.h"
#include "files/Printformer.h"
#include "platform/Printer.h"
#include "platform/Shell.h"
#include "shell/OpenWindows.h"
#include "support/ExportDialogAnswer.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"
#include "views/LedgerSelectorBar.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

using LedgerSelectorDocuments = EveryWindowTest;

// Cash 110 on 3 and 10 January, Bank 120 on 5 January.
Book SelectorBook()
{
    return AcmeLedgerBook({
        {"1", {Dr(110, 70), Cr(400, 70)}, "Opening", Jan(3)},
        {"2", {Dr(120, 23), Cr(400, 23)}, "Deposit", Jan(5)},
        {"3", {Dr(110, 5), Cr(120, 5)}, "Transfer", Jan(10)},
    });
}

// The commands of a menu and its submenus, in order.
QList<QAction*> CommandsOf(const QList<QAction*>& actions)
{
    QList<QAction*> commands;
    for (QAction* action : actions) {
        if (action->menu())
            commands += CommandsOf(action->menu()->actions());
        else if (!action->isSeparator())
            commands << action;
    }
    return commands;
}

// A box of the selectors and what is typed into it: a value another
// account or period applies, and one the box refuses.
struct SelectorBox {
    int index = 0;           // among the window's boxes, in the widget tree's order
    QWidget* keys = nullptr; // what takes the keys typed
    QLineEdit* edit = nullptr;
    QString applied, refused, refusal;
};

// The value boxes of the window: the account combo, the folio box and the
// two date fields, found from the widget tree.
QList<SelectorBox> BoxesOf(QMainWindow* window)
{
    const QString noAccount = QStringLiteral("This account does not exists...");
    QList<SelectorBox> boxes;
    for (QWidget* child : window->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        SelectorBox box;
        box.index = int(boxes.size());
        if (auto* combo = qobject_cast<QComboBox*>(child); combo && combo->isEditable())
            box = {box.index, combo, combo->lineEdit(), QStringLiteral("Bank"), QStringLiteral("Zebra"), noAccount};
        else if (auto* date = qobject_cast<CalanderForm*>(child))
            box = {box.index, date->DateX, date->DateX, QStringLiteral("05/01/2024"), QStringLiteral("31/04/2024"),
                   QStringLiteral("Invalid Date")};
        else if (auto* edit = qobject_cast<QLineEdit*>(child); edit && !edit->isReadOnly())
            box = {box.index, edit, edit, QStringLiteral("120"), QStringLiteral("999"), noAccount};
        else
            continue;
        boxes << box;
    }
    return boxes;
}

// What the boxes show.
QStringList Shown(const QList<SelectorBox>& boxes)
{
    QStringList texts;
    for (const SelectorBox& box : boxes)
        texts << box.edit->text();
    return texts;
}

// Types `text` over what the box shows, the focus in the box.
void Type(const SelectorBox& box, const QString& text)
{
    box.keys->setFocus();
    if (auto* combo = qobject_cast<QComboBox*>(box.keys))
        combo->setEditText(QString());
    else
        box.edit->clear();
    QTest::keyClicks(box.keys, text);
}

} // namespace

TEST_F(LedgerSelectorDocuments, EveryBoxIsAppliedOrRefusedBeforeEveryDocument)
{
    const ScopedLocale locale(DayFirstLocale());
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // The drafts, files and print jobs go where the test reads them, and
    // back as they were however the test ends.
    struct Seams {
        QString folder = QDir::currentPath();
        explicit Seams(const QString& temp)
        {
            QDir::setCurrent(temp);
            qputenv("TMP", temp.toLocal8Bit());
            ShellSeam::clear();
            PrinterSeam::clearJobs();
        }
        ~Seams()
        {
            ShellSeam::clear();
            PrinterSeam::clearJobs();
            qunsetenv("TMP");
            LoadSave::Unload();
            QDir::setCurrent(folder);
        }
    } seams(temp.path());

    TAcount& w = open();
    showBook(SelectorBook(), 0);

    // A new window of the kind `opener` opens, on Cash for the journal's dates.
    const auto openOnCash = [](QAction* opener) -> QMainWindow* {
        const QWidgetList earlier = QApplication::topLevelWidgets();
        opener->trigger();
        QMainWindow* ledger = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!earlier.contains(top) && top->findChild<LedgerSelectorBar*>())
                ledger = qobject_cast<QMainWindow*>(top);
        }
        if (!ledger)
            return nullptr;
        ledger->activateWindow();
        QApplication::setActiveWindow(ledger);
        QCoreApplication::processEvents();
        auto* bar = ledger->findChild<LedgerSelectorBar*>();
        const int cash = bar->tReportAcc->findText(QStringLiteral("Cash"));
        bar->tReportAcc->setCurrentIndex(cash);
        emit bar->tReportAcc->activated(cash);
        MessageSeam::clear();
        return ledger;
    };
    const auto closeWindow = [](QWidget* top) {
        top->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    // The ledger kinds: the commands of the Display menu that open a window with the selectors.
    QAction* display = MenuItemNamed(w, "AReport");
    ASSERT_NE(display, nullptr);
    QList<QAction*> ledgerOpeners;
    for (QAction* opener : CommandsOf(display->menu()->actions())) {
        const QWidgetList earlier = QApplication::topLevelWidgets();
        opener->trigger();
        QCoreApplication::processEvents();
        bool ledger = false;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (earlier.contains(top) || top == w.window())
                continue;
            ledger = ledger || top->findChild<LedgerSelectorBar*>() != nullptr;
        }
        if (ledger)
            ledgerOpeners << opener;
        CloseBookWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(ledgerOpeners.size(), 6) << "journal, T-account and running balance, plain and reconciled";

    // The document a command made: a print job's texts, an e-mail draft's
    // body or an exported file; empty when it made none.
    int fileCount = 0;
    const auto documentOf = [&](QAction* command) -> QByteArray {
        const auto jobs = PrinterSeam::jobs().size();
        const auto drafts = ShellSeam::opened().size();
        const QString name = QStringLiteral("document%1").arg(++fileCount);
        MessageSeam::answerNextModal([name](QWidget* dialog) {
            if (auto* print = qobject_cast<Printformer*>(dialog)) {
                print->Command1_Click();
                return 0;
            }
            auto* save = qobject_cast<LoadSave*>(dialog);
            if (!save)
                return 0;
            save->txtSearchSpec->setText(name);
            save->Command1[1]->click();
            return save->result();
        });
        command->trigger();
        QCoreApplication::processEvents();
        if (PrinterSeam::jobs().size() > jobs)
            return PrinterSeam::jobs().constLast().recording.textsInOrder().join(QLatin1Char('|')).toUtf8();
        if (ShellSeam::opened().size() > drafts) {
            QFile draft(ShellSeam::opened().constLast());
            return draft.open(QIODevice::ReadOnly) ? EmailDraftBody(draft.readAll()) : QByteArray("unreadable draft");
        }
        const QStringList written = QDir(QDir::currentPath()).entryList({name + QStringLiteral(".*")}, QDir::Files);
        if (!written.isEmpty()) {
            QFile file(written.constFirst());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable file");
        }
        return {};
    };

    int documents = 0;
    for (QAction* opener : std::as_const(ledgerOpeners)) {
        QMainWindow* probe = openOnCash(opener);
        ASSERT_NE(probe, nullptr) << opener->text().toStdString();
        const QString kind = probe->windowTitle();
        const int commandCount = int(CommandsOf(probe->menuBar()->actions()).size());
        const int boxCount = int(BoxesOf(probe).size());
        EXPECT_EQ(boxCount, 4) << kind.toStdString();
        closeWindow(probe);

        for (int c = 0; c < commandCount; ++c) {
            for (int b = 0; b < boxCount; ++b) {
                // The reference: the value applied with Enter, then the command.
                QPointer<QMainWindow> reference = openOnCash(opener);
                ASSERT_TRUE(reference);
                SelectorBox box = BoxesOf(reference)[b];
                Type(box, box.applied);
                QTest::keyClick(box.keys, Qt::Key_Return);
                const QStringList referenceShown = Shown(BoxesOf(reference));
                QAction* command = CommandsOf(reference->menuBar()->actions())[c];
                const QString commandText = command->text();
                const QByteArray expected = documentOf(command);
                closeWindow(reference);
                if (expected.isEmpty())
                    continue; // not a command that makes a document
                SCOPED_TRACE(QStringLiteral("%1, %2, box %3").arg(kind, commandText).arg(b).toStdString());
                ++documents;

                // Typed and not applied: applied before the document.
                QPointer<QMainWindow> ledger = openOnCash(opener);
                box = BoxesOf(ledger)[b];
                Type(box, box.applied);
                EXPECT_EQ(documentOf(CommandsOf(ledger->menuBar()->actions())[c]), expected);
                EXPECT_EQ(Shown(BoxesOf(ledger)), referenceShown);
                EXPECT_TRUE(MessageSeam::shown().isEmpty());
                closeWindow(ledger);

                // Refused: said so, no document, every box back as built.
                ledger = openOnCash(opener);
                const QStringList built = Shown(BoxesOf(ledger));
                box = BoxesOf(ledger)[b];
                Type(box, box.refused);
                EXPECT_TRUE(documentOf(CommandsOf(ledger->menuBar()->actions())[c]).isEmpty());
                ASSERT_EQ(MessageSeam::shown().size(), 1);
                EXPECT_EQ(MessageSeam::shown()[0].prompt, box.refusal);
                EXPECT_EQ(Shown(BoxesOf(ledger)), built);
                closeWindow(ledger);
                MessageSeam::clear();
            }
        }
    }
    // Print in all six; e-mail and export in the running balances; export in the journals.
    EXPECT_EQ(documents, 4 * (6 + 2 * 2 + 2));
}
