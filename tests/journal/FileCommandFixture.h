#pragma once
// The main window with a folder of its own for each test, which is also the
// current directory the file dialog starts in, and answers for the file
// dialog and the password prompt.

#include "MainWindowFixture.h"

#include "shell/HC.h"
#include "shell/HelpMode.h"
#include "shell/Passit.h"
#include "core/Tmain.h"
#include "files/LoadSave.h"
#include "platform/Messages.h"
#include "support/PasswordPrompt.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The prompts of the messages shown, in order.
inline QStringList ShownPrompts()
{
    QStringList prompts;
    for (const ShownMessage& message : MessageSeam::shown())
        prompts << message.prompt;
    return prompts;
}

// A book as a user builds it in the window: accounts in the chart and the
// account list, simple and compound entries with and without notes, a
// group, the business's details and a font that is installed.
Book TypedBook();

// Each test works in a folder of its own, which is also the current
// directory the file dialog starts in.
class TAcountFiles : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_savedCurrent = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
        unloadDialog();
        Passit::ResetSession();
        session().state() = SharedState();
    }

    void TearDown() override
    {
        MainWindowTest::TearDown();
        unloadDialog();
        SetHelpMode(false);
        HC::Unload();
        QDir::setCurrent(m_savedCurrent);
    }

    static void unloadDialog()
    {
        LoadSave::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString path(const QString& name) const { return QDir(m_dir.path()).absoluteFilePath(name); }

    // Removes every file of the folder but `kept`.
    void removeFilesBut(const QString& kept) const
    {
        for (const QString& name : QDir(m_dir.path()).entryList(QDir::Files))
            if (name != kept)
                QFile::remove(path(name));
    }

    QString writeBook(const QString& name, const Book& book, const QString& caption = QStringLiteral("Norvale V7.5 : "));

    QString writeBytes(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }

    // protected.acc: the typed book with the file password "abc".
    Book writeProtectedBook()
    {
        Book book = TypedBook();
        book.Settings.FilePassword = QStringLiteral("abc");
        writeBook(QStringLiteral("protected.acc"), book);
        return book;
    }

    static QByteArray contents(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    QString m_savedCurrent;
};

// The file dialog answers with the name typed into its name box; "" cancels.
// A pattern ("*.txt") is chosen in its type list first.
void AnswerFileDialog(const QString& name, const QString& pattern = QString());

