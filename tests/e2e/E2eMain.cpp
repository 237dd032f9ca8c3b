// Main of the end-to-end tests: the display (an Xvfb server with a window
// manager) starts before the first scenario runs, never for merely listing
// the scenarios, and this process joins it to take failure screenshots.
// A scenario fails when the window manager started a program or another
// program showed a window while it ran, and when the display did not start
// (a failed set-up of the whole run would only mark each scenario skipped,
// which the test runner counts as passed).
#include "EndToEndTest.h"
#include "XSession.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

XSession* session = nullptr;
QString displayError;

class DisplayEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The display is the tests' own equipment, not the program under
        // test: one that does not come up (seen once in many runs on a
        // machine under heavy load, cause unknown) is started afresh once,
        // and the first failure is written out so that its cause shows.
        for (int attempt = 0; attempt < 2 && !session; ++attempt) {
            m_session = std::make_unique<XSession>();
            if (m_session->start()) {
                session = m_session.get();
                break;
            }
            const QString error = m_session->error();
            m_session.reset();
            displayError += (displayError.isEmpty() ? QString() : QStringLiteral("; then ")) + error;
            std::fprintf(stderr, "The test display did not start: %s\n", qPrintable(error));
        }
        if (!session)
            return;
        displayError.clear();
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

// Fails the scenario in which the session first names an intruder (one
// named at the session's start fails the first scenario).
class IntruderCheck : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (!session)
            return;
        for (const QString& intruder : session->intruders()) {
            if (m_reported.contains(intruder))
                continue;
            m_reported.append(intruder);
            ADD_FAILURE() << "Nothing but the program under test may start or show a window on the test display: "
                          << qPrintable(intruder);
        }
    }

private:
    QStringList m_reported;
};

} // namespace

QString TestDisplay()
{
    return session ? session->display() : QString();
}

QString TestDisplayError()
{
    return displayError;
}

// The paths come at run time, not compiled in, so that the tests' objects
// are the same in every clone and the compiler cache serves them all.
QString ProgramUnderTest()
{
    return qEnvironmentVariable("NV_E2E_PROGRAM",
                                QCoreApplication::applicationDirPath() + QStringLiteral("/../app/norvale"));
}

QString ShotFolder()
{
    return qEnvironmentVariable("NV_E2E_SHOT_FOLDER", QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new DisplayEnvironment);
    ::testing::UnitTest::GetInstance()->listeners().Append(new IntruderCheck);
    return RUN_ALL_TESTS();
}
