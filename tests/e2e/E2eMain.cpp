// Main of the end-to-end tests: the display (an Xvfb server with a window
// manager) starts before the first scenario runs, never for merely listing
// the scenarios, and this process joins it to take failure screenshots.
#include "EndToEndTest.h"
#include "XSession.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

XSession* session = nullptr;

class DisplayEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_session = std::make_unique<XSession>();
        ASSERT_TRUE(m_session->start()) << qPrintable(m_session->error());
        session = m_session.get();
        qputenv("DISPLAY", m_session->display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        static int argc = 1;
        static char name[] = "nv_e2e_tests";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override
    {
        m_app.reset();
        session = nullptr;
        m_session.reset();
    }

private:
    std::unique_ptr<XSession> m_session;
    std::unique_ptr<QGuiApplication> m_app;
};

} // namespace

QString TestDisplay()
{
    return session ? session->display() : QString();
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new DisplayEnvironment);
    return RUN_ALL_TESTS();
}
