/*
 * Puts account files on disk and answers the file dialog for tests of the file commands.
 * AnswerFileDialog only leaves an answer for the next modal window, so a test calls it before the
 * command that opens the dialog. TypedBook makes a book in memory, and writeBook turns a book into
 * bytes that writeBytes stores in the test's own folder.
 */
#include "FileCommandFixture.h"

#include "support/JournalBuilder.h"
#include "shell/HC.h"
#include "shell/HelpMode.h"
#include "core/NewBook.h"
#include "core/Tmain.h"
#include "files/AccountFileWriter.h"
#include "files/LoadSave.h"
#include "platform/Messages.h"
#include "platform/SystemLocale.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>

QString TAcountFiles::writeBook(const QString& name, const Book& book, const QString& caption)
{
    return writeBytes(name, WriteAccountFile(book, caption).bytes);
}

void AnswerFileDialog(const QString& name, const QString& pattern)
{
    // The handler holds copies of both strings, because it runs when the dialog opens, after this
    // function has returned.
    MessageSeam::answerNextModal([name, pattern](QWidget* window) {
        auto* dialog = qobject_cast<LoadSave*>(window);
        EXPECT_NE(dialog, nullptr) << "the file dialog was expected";
        if (!dialog)
            return 0;
        if (!pattern.isEmpty()) {
            const int type = dialog->Combo1->findText(pattern);
            EXPECT_GE(type, 0) << "the dialog lists no type " << pattern.toStdString();
            dialog->Combo1->setCurrentIndex(type);
            // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so
            // it is emitted by hand.
            emit dialog->Combo1->activated(type);
        }
        if (name.isEmpty()) {
            dialog->Command1[2]->click();
        } else {
            dialog->txtSearchSpec->setText(name);
            dialog->Command1[1]->click();
        }
        return dialog->result();
    });
}

Book TypedBook()
{
    Book start = MakeNewBook(SystemLocale::current(), TodayDate());
    start.resizeJournal(-1);
    // Entry 2 is compound (80 + 20 = 100), and entry 3 goes back to an earlier date than entry 2.
    Book book = BookBuilder(std::move(start))
                    .account(101, "Cash at Bank")
                    .details("Cheque account 0042")
                    .account(102, "Sales", AccountType::Revenue)
                    .account(103, "Rent", AccountType::Expense)
                    .account(104, "Owner's Capital", AccountType::CapitalEquity)
                    .entry("1", 45000, {Dr(101, 120.5), Cr(102, 120.5)}, QStringLiteral("Sale é"))
                    .entry("2", 45001, {Dr(103, 80), Dr(101, 20), Cr(104, 100)})
                    .entry("3", 45000, {Dr(101, 0.0001), Cr(102, 0.0001)})
                    .build();
    book.Lines[0].LineReconciled = 1; // the first entry is reconciled
    book.Lines[1].LineReconciled = 1;
    book.GroupNames[0] = QStringLiteral("Monthly rent");
    book.GroupNLines[0] = {{0, DebitLine, Currency::fromInt(103), Currency::fromInt(80), QString(), 0},
                           {0, CreditLine, Currency::fromInt(101), Currency::fromInt(80), QStringLiteral("Rent"), 0}};
    book.Settings.BusinessName = QStringLiteral("Corner Shop");
    book.Settings.BusinessAddress = QStringLiteral("1 High Street");
    book.Settings.JournalDecimals = 3;
    book.Settings.DateStyleIndex = 2;
    // QFontInfo gives the family actually matched on this machine, where QFont would give the one
    // asked for.
    book.Settings.AppFontName = QFontInfo(QApplication::font()).family();
    return book;
}
