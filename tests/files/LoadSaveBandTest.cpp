// The file dialog's banded background.
#include "shell/BandBackground.h"
#include "core/Tmain.h"
#include "files/LoadSave.h"
#include "platform/WindowsColour.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

namespace {

// Both tests write GradientColours before their first call of Instance, so the dialog must not
// exist yet; it is unloaded before and after each test.
class LoadSaveBand : public ::testing::Test {
protected:
    void SetUp() override { unloadDialog(); }
    void TearDown() override
    {
        unloadDialog();
        ProgramSession().state().GradientColours = m_saved;
    }
    static void unloadDialog()
    {
        LoadSave::Unload();
        // Flushes deferred deletions at once, because no event loop runs here to do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The picture the dialog paints its background with; null when plain.
    static QImage backgroundPicture(const LoadSave& dialog)
    {
        return dialog.palette().brush(QPalette::Window).texture().toImage();
    }

    // Copied when the fixture is constructed, before a test body changes the table; TearDown puts
    // it back.
    GradientTable m_saved = ProgramSession().state().GradientColours;
};

} // namespace

TEST_F(LoadSaveBand, BandsOfSixtyRowsRunDownTheWholeDialog)
{
    GradientTable gradient{};
    // Neighbouring entries differ, so a row off by one shows: entry 1 is 0x40F708, entry 30 is
    // 0x400FF0.
    for (std::uint32_t i = 1; i <= 30; ++i)
        gradient[i] = (i * 8) | ((255 - i * 8) << 8) | (0x40u << 16);
    ProgramSession().state().GradientColours = gradient;
    const LoadSave& dialog = LoadSave::Instance(ProgramSession());
    const QImage picture = backgroundPicture(dialog);
    ASSERT_EQ(picture.size(), dialog.size());
    ASSERT_GT(picture.height(), 181);
    EXPECT_TRUE(dialog.autoFillBackground());
    // A band climbs entries 1 to 30 and descends again over 60 rows. Row 150 is 2 * 60 + 30, hence
    // entry 30; row 181 is 3 * 60 + 1, hence entry 1.
    const struct {
        int row;
        std::size_t entry;
    } cases[] = {{1, 1}, {30, 30}, {31, 30}, {60, 1}, {61, 1}, {120, 1}, {150, 30}, {181, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(picture.pixelColor(7, c.row), QtColour(gradient[c.entry])) << "row " << c.row;
}

TEST_F(LoadSaveBand, AGradientNotYetComputedLeavesThePlainBackground)
{
    GradientTable notComputed{};
    notComputed[0] = 0xFFFFFF;
    notComputed[31] = 0x808080; // only entries 1 to 30 count
    ProgramSession().state().GradientColours = notComputed;
    const LoadSave& dialog = LoadSave::Instance(ProgramSession());
    EXPECT_TRUE(backgroundPicture(dialog).isNull());
    EXPECT_FALSE(dialog.autoFillBackground());
}
