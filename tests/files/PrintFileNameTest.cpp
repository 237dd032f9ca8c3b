// The name a print goes by, which names the PDF file of a print without a
// printer: any window caption, however long, prints.

#include "files/PrintformerProtocol.h"
#include "platform/Canvas.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(PrintFileName, CaptionsBecomeBoundedOneLineNames)
{
    struct Case {
        QString caption;
        QString name;
    };
    const QString long300 = QString(300, QLatin1Char('x'));
    const Case cases[] = {
        {"Trial Balance - ", "Trial Balance - "}, // a short caption as it is
        {"Find: a/b\\c:d*e?f\"g<h>i|j", "Find_ a_b_c_d_e_f_g_h_i_j"},
        {"Two\r\nlines\tand\x01 a bell", "Two  lines and a bell"},
        {long300, QString(97, QLatin1Char('x')) + "..."},
        // 100 characters of three bytes each pass the byte bound first.
        {QString(100, QChar(0x20AC)), QString(59, QChar(0x20AC)) + "..."},
        // A character outside the basic plane is never cut in half.
        {QString(96, QLatin1Char('x')) + QString::fromUcs4(U"\U0001F600") + "yyyy", QString(96, QLatin1Char('x')) + "..."},
        {QString(30, QChar(0x4E2D)) + QString::fromUcs4(U"\U0001F600\U0001F600\U0001F600") + QString(40, QChar(0x4E2D)),
         QString(30, QChar(0x4E2D)) + QString::fromUcs4(U"\U0001F600\U0001F600\U0001F600") + QString(25, QChar(0x4E2D)) +
             "..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.left(40).toStdString());
        const QString name = PrintFileName(c.caption);
        EXPECT_EQ(name, c.name);
        EXPECT_LE(name.size(), MaxPrintNameCharacters);
        EXPECT_LE(name.toUtf8().size(), MaxPrintNameBytes);
    }
}

TEST(PrintFileName, AFindWindowAfterALongSearchPrintsIntoAPdf)
{
    QTemporaryDir dir;
    PrinterSeam::usePdfPrinterOnly(dir.path());
    MessageSeam::clear();
    const QString caption = QStringLiteral("Find - ") + QString(4000, QLatin1Char('s'));
    const int sent =
        PrintFullSizeCopies(1, caption, [](Canvas& canvas) { canvas.Print(QStringLiteral("found lines")); });
    EXPECT_EQ(sent, 1);
    // No printer error: the one message names the file the print went to.
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_TRUE(MessageSeam::shown()[0].prompt.startsWith(QStringLiteral("The print was saved as a PDF file:")));
    const QFileInfo pdf(Printer::LastPdfFile());
    EXPECT_TRUE(pdf.exists());
    EXPECT_EQ(pdf.dir(), QDir(dir.path()));
    EXPECT_TRUE(pdf.fileName().startsWith(QStringLiteral("Find - sss")));
    PrinterSeam::useStandIns({StandInPrinter{.name = "Laser"}});
}
