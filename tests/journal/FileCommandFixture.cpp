#include "FileCommandFixture.h"

#include "support/JournalBuilder.h"
#include "core/HC.h"
#include "core/HelpMode.h"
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
    MessageSeam::answerNextModal([name, pattern](QWidget* window) {
        auto* dialog = qobject_cast<LoadSave*>(window);
        EXPECT_NE(dialog, nullptr) << "the file dialog was expected";
        if (!dialog)
            return 0;
        if (!pattern.isEmpty()) {
            const int type = dialog->Combo1->findText(pattern);
            EXPECT_GE(type, 0) << "the dialog lists no type " << pattern.toStdString();
            dialog->Combo1->setCurrentIndex(type);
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
    Book book = MakeNewBook(SystemLocale::current(), TodayDate());
    const char* names[] = {"Cash at Bank", "Sales", "Rent", "Owner's Capital"};
    for (int i = 0; i < 4; ++i) {
        book.AccName[std::size_t(i + 1)] = QString::fromLatin1(names[i]);
        book.AccFolio[std::size_t(i + 1)] = Currency::fromInt(101 + i);
        book.AccType[std::size_t(i + 1)] = std::uint8_t(i == 1 ? 5 : i == 2 ? 6 : i == 3 ? 7 : 0);
        book.AccountList << QString::fromLatin1(names[i]);
    }
    book.AccDetails[1] = QStringLiteral("Cheque account 0042");
    book.Lines[0] = {45000, DebitLine, Currency::fromInt(101), Currency::fromDouble(120.5), QString(), 1};
    book.Lines[1] = {45000, CreditLine, Currency::fromInt(102), Currency::fromDouble(120.5), QStringLiteral("Sale é"), 1};
    AppendEntry(book, QStringLiteral("2"), {{DebitLine, 103, 80}, {DebitLine, 101, 20}, {CreditLine, 104, 100}},
                QStringLiteral("_"), 45001);
    AppendSimpleEntry(book, QStringLiteral("3"), 0.0001);
    book.GroupNames[0] = QStringLiteral("Monthly rent");
    book.GroupNLines[0] = {{0, DebitLine, Currency::fromInt(103), Currency::fromInt(80), QString(), 0},
                           {0, CreditLine, Currency::fromInt(101), Currency::fromInt(80), QStringLiteral("Rent"), 0}};
    book.Settings.BusinessName = QStringLiteral("Corner Shop");
    book.Settings.BusinessAddress = QStringLiteral("1 High Street");
    book.Settings.JournalDecimals = 3;
    book.Settings.DateStyleIndex = 2;
    book.Settings.AppFontName = QFontInfo(QApplication::font()).family();
    return book;
}
