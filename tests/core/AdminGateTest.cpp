/*
 * Runs the administrator gate against a prompt played by a lambda, which counts its calls, records
 * the password it was told to expect and returns the answer set by the case. An empty password
 * must pass without a call, whatever that answer is.
 */
#include "core/AdminGate.h"

#include <gtest/gtest.h>

TEST(AdministratorGateRule, PromptsOnlyWithAPasswordAndPassesOnlyOnIt)
{
    struct Case {
        const char* admin;
        bool typedRight;
        bool prompted;
        bool passes;
    };
    const Case cases[] = {
        {"", false, false, true}, // no administrator password: no prompt at all
        {"", true, false, true},
        {"boss", true, true, true},
        {"boss", false, true, false}, // closed, or another password typed
    };
    for (const Case& c : cases) {
        int prompts = 0;
        QString asked;
        const bool passes = PassAdministratorGate(QString::fromLatin1(c.admin), [&](const QString& expected) {
            ++prompts;
            asked = expected;
            return c.typedRight;
        });
        EXPECT_EQ(passes, c.passes) << c.admin;
        EXPECT_EQ(prompts, c.prompted ? 1 : 0) << c.admin;
        if (c.prompted) {
            EXPECT_EQ(asked, QString::fromLatin1(c.admin)); // the prompt expects the administrator's own
        }
    }
    // With a password set but no prompt to ask for it, the gate stays shut.
    EXPECT_FALSE(PassAdministratorGate(QStringLiteral("boss"), {}));
}
