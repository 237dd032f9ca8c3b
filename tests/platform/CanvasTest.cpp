/*
 * Checks the drawing surface behind the Canvas interface in three forms: one that records each
 * call, one that draws through a QPainter, and one that owns the picture of a window. Coordinates
 * are in twips, 1440 to the inch. Drawing calls share the state kept in the canvas, namely the
 * current position, font and colours, so the order of calls decides where a text lands. The
 * recording form uses fixed character sizes, which lets its tests name exact positions, while the
 * painter tests take their expected sizes from Qt's font metrics and look at the pixels.
 */
#include "platform/PainterCanvas.h"
#include "platform/RecordingCanvas.h"
#include "platform/WindowPicture.h"
#include "support/TestSupport.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

// PrintInline moves only to the right, while Print also ends the line. The second text therefore
// starts at 700, where the first one stopped, and the third at x 0 on a new line.
TEST(RecordingCanvas, PrintingMovesTheCurrentPositionAsTheWindowsModelDoes)
{
    RecordingCanvas canvas;
    canvas.CurrentX = 500;
    canvas.CurrentY = 1000;
    canvas.PrintInline(QStringLiteral("ab"));            // 2 chars at 10 pt: 200 twips
    EXPECT_DOUBLE_EQ(canvas.CurrentX, 700);
    EXPECT_DOUBLE_EQ(canvas.CurrentY, 1000);
    canvas.Print(QStringLiteral("cd"));                  // ends the line: back to x 0, one line (240) down
    EXPECT_DOUBLE_EQ(canvas.CurrentX, 0);
    EXPECT_DOUBLE_EQ(canvas.CurrentY, 1240);
    canvas.Print();                                      // an empty line draws nothing
    EXPECT_DOUBLE_EQ(canvas.CurrentY, 1480);
    // Font and colour are set between two prints. The recording must keep the state each text was
    // drawn with, so the first text stays not bold afterwards.
    canvas.Font.Bold = true;
    canvas.Font.Size = 12;
    canvas.ForeColor = Qt::red;
    canvas.Print(QStringLiteral("e"));

    const CanvasRecording& r = canvas.recording();
    // Four prints leave three texts, because the empty one moves down a line and records nothing.
    ASSERT_EQ(r.texts.size(), 3);
    EXPECT_EQ(r.textsInOrder(), QStringList({"ab", "cd", "e"}));
    EXPECT_DOUBLE_EQ(r.texts[1].x, 700);
    EXPECT_DOUBLE_EQ(r.texts[1].y, 1000);
    EXPECT_DOUBLE_EQ(r.texts[2].x, 0);
    EXPECT_DOUBLE_EQ(r.texts[2].y, 1480);
    EXPECT_TRUE(r.texts[2].font.Bold);
    EXPECT_EQ(r.texts[2].font.Size, 12);
    EXPECT_EQ(r.texts[2].colour, QColor(Qt::red));
    EXPECT_FALSE(r.texts[0].font.Bold);
    // The line height follows the font in force: 12 points at 24 twips each add 288 to 1480.
    EXPECT_DOUBLE_EQ(canvas.CurrentY, 1480 + 12 * 24);
}

TEST(RecordingCanvas, MeasuresAreFixedPerCharacterAndPointAndWiderWhenBold)
{
    // A character is 10 twips wide per point, so three at 10 points take 300. Bold adds a tenth to
    // the width, 3 x 11 x 10 x 1.1 = 363, but nothing to the height, which stays at 24 twips per
    // point.
    RecordingCanvas canvas;
    canvas.Font.Size = 10;
    EXPECT_DOUBLE_EQ(canvas.TextWidth(QStringLiteral("abc")), 300);
    EXPECT_DOUBLE_EQ(canvas.TextWidth(QString()), 0);
    EXPECT_DOUBLE_EQ(canvas.TextHeight(), 240);
    canvas.Font.Bold = true;
    canvas.Font.Size = 11;
    EXPECT_DOUBLE_EQ(canvas.TextWidth(QStringLiteral("abc")), 363);
    EXPECT_DOUBLE_EQ(canvas.TextHeight(), 264);
}

TEST(RecordingCanvas, LinesBoxesPixelsAndPagesAreRecordedWithTheirPage)
{
    RecordingCanvas canvas;
    // Width is the whole page and ScaleWidth the part that can be drawn on, so a line from 0 to
    // ScaleWidth spans the drawable width.
    EXPECT_DOUBLE_EQ(canvas.Width(), 11906);
    EXPECT_DOUBLE_EQ(canvas.ScaleWidth(), 11340);
    canvas.Line(0, 100, 11340, 100, Qt::black);
    EXPECT_DOUBLE_EQ(canvas.CurrentX, 11340); // a line leaves the position at its end
    EXPECT_DOUBLE_EQ(canvas.CurrentY, 100);
    // NewPage sends the position back to the top left corner, and what is drawn from here on is
    // recorded with page 2.
    EXPECT_TRUE(canvas.NewPage());
    EXPECT_DOUBLE_EQ(canvas.CurrentX, 0);
    EXPECT_DOUBLE_EQ(canvas.CurrentY, 0);
    canvas.Box(10, 20, 30, 40, Qt::blue, true);
    canvas.SetPixel(5, 6, Qt::green);
    canvas.Print(QStringLiteral("p2"));
    // EndDoc sets the ended mark and adds no page, so the count remains 2.
    EXPECT_TRUE(canvas.EndDoc());

    const CanvasRecording& r = canvas.recording();
    EXPECT_EQ(r.pages, 2);
    EXPECT_TRUE(r.ended);
    ASSERT_EQ(r.lines.size(), 1);
    EXPECT_EQ(r.lines[0].page, 1);
    EXPECT_DOUBLE_EQ(r.lines[0].y2, 100);
    ASSERT_EQ(r.boxes.size(), 1);
    EXPECT_EQ(r.boxes[0].page, 2);
    EXPECT_TRUE(r.boxes[0].filled);
    EXPECT_EQ(r.boxes[0].colour, QColor(Qt::blue));
    ASSERT_EQ(r.pixels.size(), 1);
    EXPECT_EQ(r.pixels[0].page, 2);
    ASSERT_EQ(r.texts.size(), 1);
    EXPECT_EQ(r.texts[0].page, 2);
}

// On a 96-dpi picture 15 twips make one pixel, and text is measured in the
// picture's own font metrics.
TEST(PainterCanvas, DrawsInTwipsOnTheDevicesResolution)
{
    // 400 x 300 pixels at 15 twips each make the 6000 x 4500 twips given to the canvas. The
    // resolution is set before the painter and the canvas are made, since the conversion depends
    // on it.
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.setDotsPerMeterX(3780); // 96 dpi
    picture.setDotsPerMeterY(3780);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    PainterCanvas canvas(painter, picture, {6000, 4500, 6000, 4500});

    canvas.Line(0, 1440, 6000, 1440, Qt::black); // one inch down: pixel row 96
    canvas.Box(150, 150, 300, 300, Qt::red, true); // pixels 10..20
    canvas.Font.Name = QStringLiteral("DejaVu Sans");
    canvas.Font.Size = 12;
    // The metrics are made for the picture and not for the screen, whose resolution may differ and
    // would give other widths.
    const QFontMetricsF metrics(QFontOf(canvas.Font), &picture);
    EXPECT_NEAR(canvas.TextWidth(QStringLiteral("Total")), metrics.horizontalAdvance(QStringLiteral("Total")) * 15, 0.01);
    EXPECT_NEAR(canvas.TextHeight(), metrics.lineSpacing() * 15, 0.01);
    // 1500 / 15 = 100 and 2250 / 15 = 150, the pixel at which the search for ink begins.
    canvas.CurrentX = 1500;
    canvas.CurrentY = 2250;
    canvas.Print(QStringLiteral("WWW"));
    painter.end();

    EXPECT_EQ(picture.pixelColor(200, 96), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(200, 90), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(15, 15), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(25, 25), QColor(Qt::white));
    // The text's top stands at y 150 px and its left at x 100 px.
    bool inked = false;
    // Glyph shapes depend on the installed fonts, so a single pixel that is not white within the
    // text's box is enough, and the loops stop at the first one.
    for (int y = 150; y < 150 + int(metrics.height()) && !inked; ++y)
        for (int x = 100; x < 100 + int(metrics.horizontalAdvance(QStringLiteral("WWW"))) && !inked; ++x)
            inked = picture.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(inked);
    // The row just above the text has to be white over the whole width. This proves that CurrentY
    // is the top of the text and not its baseline.
    for (int x = 0; x < 400; ++x)
        ASSERT_EQ(picture.pixelColor(x, 149), QColor(Qt::white)) << x;
}

// A canvas keeps the fonts it measured in: every measurement, in whichever
// order of more fonts than it keeps and after the picture's resolution
// changed, is that of the font made afresh on the device.
TEST(PainterCanvas, MeasuresEachFontAsAFreshOneWhateverWasMeasuredBefore)
{
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.setDotsPerMeterX(3780);
    picture.setDotsPerMeterY(3780);
    QPainter painter(&picture);
    PainterCanvas canvas(painter, picture, {6000, 4500, 6000, 4500});
    // Three sizes, each plain and bold, give six fonts. The two added below differ from the first
    // in underline or in name alone, so a lookup that left out either property could return the
    // wrong font.
    std::vector<CanvasFont> fonts;
    for (const double size : {8.0, 10.0, 12.0}) {
        for (const bool bold : {false, true}) {
            CanvasFont font;
            font.Name = QStringLiteral("DejaVu Sans");
            font.Size = size;
            font.Bold = bold;
            fonts.push_back(font);
        }
    }
    // The standard allows push_back of an element of the same vector, even when it has to grow.
    // The changes then go to back(), so fonts[0] stays as it was.
    fonts.push_back(fonts[0]);
    fonts.back().Underline = true;
    fonts.push_back(fonts[0]);
    fonts.back().Name = QStringLiteral("DejaVu Serif");
    const QString text = QStringLiteral("Accounts Receivable 1,234");
    // Only the vertical resolution changes, from 96 to about 192 dpi, while painter and canvas
    // live on. Measurements kept from the first round would be wrong in the second.
    for (const int dotsPerMeter : {3780, 7559}) {
        picture.setDotsPerMeterY(dotsPerMeter);
        SCOPED_TRACE(dotsPerMeter);
        // With eight fonts, rounds 0 and 2 take the indexes 0, 3, 6, 1, 4, 7, 2, 5, and round 1
        // runs from 7 down to 0. Each font is thus measured in every round, after different
        // neighbours.
        for (int round = 0; round < 3; ++round) {
            for (std::size_t i = 0; i < fonts.size(); ++i) {
                // Back and forth, so that kept fonts and replaced ones both serve.
                const CanvasFont& font = fonts[round == 1 ? fonts.size() - 1 - i : (i * 3) % fonts.size()];
                canvas.Font = font;
                const QFontMetricsF fresh(QFontOf(font), &picture);
                // 1440 divided by the dpi gives the twips of one pixel, 15 at 96 dpi. Width uses
                // the horizontal and height the vertical resolution, which differ in the second
                // pass.
                EXPECT_DOUBLE_EQ(canvas.TextWidth(text), fresh.horizontalAdvance(text) * 1440 / picture.logicalDpiX());
                EXPECT_DOUBLE_EQ(canvas.TextHeight(), fresh.lineSpacing() * 1440 / picture.logicalDpiY());
            }
        }
    }
}

TEST(RecordingCanvas, APrinterCanvasBreaksThePageBeforeATextThatWouldNotFitAndCountsPages)
{
    // A 1000-twip printable height takes four 240-twip lines (0 .. 960).
    for (const bool autoBreak : {false, true}) {
        // The last two numbers are the printable width and height. Page breaks go by the 1000 and
        // not by the full height of 1200.
        RecordingCanvas canvas(CanvasPage{2000, 1200, 1800, 1000});
        canvas.AutoPageBreak = autoBreak;
        EXPECT_EQ(canvas.Page(), 1);
        for (int i = 0; i < 4; ++i)
            canvas.Print(QStringLiteral("line"));
        // Four lines end at 960. The blank one moves on to 1200, past the printable height, and
        // still leaves the page alone; the break waits for the next real text.
        canvas.Print(); // a blank line never breaks the page
        canvas.CurrentX = 300;
        canvas.PrintInline(QStringLiteral("next"));
        const CanvasRecording& r = canvas.recording();
        ASSERT_EQ(r.texts.size(), 5);
        EXPECT_EQ(r.texts[3].page, 1);
        EXPECT_DOUBLE_EQ(r.texts[3].y, 720);
        // With the break on, the text moves to the top of page 2 but keeps x 300, unlike after
        // NewPage, which also resets x. With it off, the text is recorded at 1200 on page 1.
        EXPECT_EQ(r.texts[4].page, autoBreak ? 2 : 1);
        EXPECT_DOUBLE_EQ(r.texts[4].y, autoBreak ? 0 : 1200);
        EXPECT_DOUBLE_EQ(r.texts[4].x, 300) << "the text keeps its place on the line";
        EXPECT_EQ(canvas.Page(), autoBreak ? 2 : 1);
    }
}

TEST(RecordingCanvas, NumbersPrintWithABlankForThePlusSignAndOneAfter)
{
    // The leading blank stands where a minus sign would, so 0 gets one and -3 does not. The
    // trailing blank follows in each case.
    const struct {
        const char* plain;
        const char* printed;
    } cases[] = {{"110.5", " 110.5 "}, {"0", " 0 "}, {"-3", "-3 "}};
    for (const auto& c : cases) {
        RecordingCanvas canvas;
        canvas.PrintNumber(QString::fromLatin1(c.plain));
        EXPECT_EQ(canvas.recording().textsInOrder(), QStringList{QString::fromLatin1(c.printed)}) << c.plain;
        // Both blanks count towards the new position: " 110.5 " has 7 characters and moves it by
        // 700 twips.
        EXPECT_DOUBLE_EQ(canvas.CurrentX, canvas.TextWidth(QString::fromLatin1(c.printed)));
    }
}

TEST(RecordingCanvas, TextsHoldingLineBreaksEndTheirLines)
{
    RecordingCanvas canvas;
    canvas.Font.Size = 10; // 240 twips a line, 100 a character
    EXPECT_EQ(canvas.TextHeight(), 240);
    // Each line break adds a line, so three lines make 3 x 240 = 720.
    EXPECT_EQ(canvas.TextHeight(QStringLiteral("a\r\nbb\r\nc")), 720);
    EXPECT_EQ(canvas.TextWidth(QStringLiteral("a\r\nbbbb\r\nc")), 400); // the widest line
    // Only the first line starts at the current x. The second goes back to 0 and 240 down, and the
    // end of Print adds another 240, which gives 480.
    canvas.CurrentX = 50;
    canvas.Print(QStringLiteral("first\r\nsecond"));
    const CanvasRecording& r = canvas.recording();
    EXPECT_EQ(r.textsInOrder(), (QStringList{"first", "second"}));
    EXPECT_EQ(r.texts[0].x, 50);
    EXPECT_EQ(r.texts[1].x, 0);
    EXPECT_EQ(r.texts[1].y, 240);
    EXPECT_EQ(canvas.CurrentY, 480);
}

TEST(RecordingCanvas, ClearsTwoColourBoxesAndPicturesAreRecorded)
{
    RecordingCanvas canvas;
    // The position is moved off the origin first, as otherwise the zeros after Cls would prove
    // nothing.
    canvas.CurrentX = 300;
    canvas.CurrentY = 400;
    canvas.Cls();
    EXPECT_EQ(canvas.recording().clears, 1);
    EXPECT_DOUBLE_EQ(canvas.CurrentX, 0);
    EXPECT_DOUBLE_EQ(canvas.CurrentY, 0);

    // The first colour is the outline and the second the fill. The position ends at the far corner
    // of the box, as it does at the end of a line.
    canvas.FilledBox(10, 20, 110, 220, Qt::black, QColor(0xE0, 0xE0, 0xE0));
    const RecordedBox& box = canvas.recording().boxes.at(0);
    EXPECT_TRUE(box.filled);
    EXPECT_EQ(box.colour, QColor(Qt::black));
    EXPECT_EQ(box.fill, QColor(0xE0, 0xE0, 0xE0));
    EXPECT_DOUBLE_EQ(canvas.CurrentX, 110);
    EXPECT_DOUBLE_EQ(canvas.CurrentY, 220);

    // The band is four times as wide as high, so a height of 450 gives a width of 1800. A null
    // image or a height of 0 records nothing, which leaves one picture out of three calls.
    QImage band(200, 50, QImage::Format_RGB32);
    canvas.PaintPicture(band, 0, 30, 450);      // width follows the height: 4 x 450
    canvas.PaintPicture(QImage(), 0, 0, 450);   // nothing to paint
    canvas.PaintPicture(band, 0, 0, 0);
    ASSERT_EQ(canvas.recording().pictures.size(), 1);
    const RecordedPicture& p = canvas.recording().pictures.at(0);
    EXPECT_DOUBLE_EQ(p.width, 1800);
    EXPECT_DOUBLE_EQ(p.height, 450);
    EXPECT_DOUBLE_EQ(p.y, 30);
    EXPECT_EQ(p.size, QSize(200, 50));
}

TEST(WindowPicture, DrawsInTwipsKeepsItsDrawingAndClearsToTheBackColour)
{
    WindowPicture picture(QSize(200, 100), 96.0);
    Canvas& canvas = picture.canvas();
    EXPECT_DOUBLE_EQ(canvas.ScaleWidth(), 3000);   // 15 twips per pixel at 96 dpi
    EXPECT_DOUBLE_EQ(canvas.ScaleHeight(), 1500);
    // 150 and 300 twips are pixels 10 and 20. The pixel at 10, 15 lies on the outline and the one
    // at 15, 15 inside it, so the two colours can be told apart.
    canvas.FilledBox(150, 150, 300, 300, Qt::red, Qt::blue); // pixels 10..20
    EXPECT_EQ(picture.image().pixelColor(15, 15), QColor(Qt::blue));
    EXPECT_EQ(picture.image().pixelColor(10, 15), QColor(Qt::red));

    picture.resize(QSize(200, 100));                  // the same size keeps the drawing
    EXPECT_EQ(picture.image().pixelColor(15, 15), QColor(Qt::blue));

    // The new back colour changes no pixel by itself; it is Cls that paints the picture with it.
    canvas.BackColor = QColor(0xC0, 0xFF, 0xFF);
    canvas.Cls();
    EXPECT_EQ(picture.image().pixelColor(15, 15), QColor(0xC0, 0xFF, 0xFF));

    canvas.CurrentY = 700;
    // Unlike the resize above, this one drops the drawing and fills the picture with the back
    // colour, while CurrentY and BackColor stay. The width becomes 400 x 15 = 6000 twips, and the
    // pixel checked at x 300 lies beyond the old width of 200.
    picture.resize(QSize(400, 50));                   // a new size: cleared, state kept
    EXPECT_DOUBLE_EQ(picture.canvas().ScaleWidth(), 6000);
    EXPECT_DOUBLE_EQ(picture.canvas().CurrentY, 700);
    EXPECT_EQ(picture.image().pixelColor(300, 20), QColor(0xC0, 0xFF, 0xFF));
}
