// The named string-table ids: each names a text the English table has, no
// id has two names, and the runs of ids the code counts through stay inside
// the table.

#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(StringIds, EveryConstantNamesATextOfTheTable)
{
    ASSERT_GT(std::size(StringId::EveryNamedId), 0u);
    for (const int id : StringId::EveryNamedId)
        EXPECT_FALSE(LoadResString(id, 1033).isEmpty()) << "id " << id << " has no text";
}

// A slip that gives one id two names leaves the text meant for the other
// name unreachable; the texts the table repeats have ids of their own.
TEST(StringIds, NoIdHasTwoNames)
{
    std::set<int> seen;
    for (const int id : StringId::EveryNamedId)
        EXPECT_TRUE(seen.insert(id).second) << "id " << id << " is named twice";
}

struct IdRun {
    const char* what;
    int first;
    int count;
};

void PrintTo(const IdRun& run, std::ostream* out)
{
    *out << run.what;
}

class CountedIds : public ::testing::TestWithParam<IdRun> {};

TEST_P(CountedIds, EveryIdOfTheRunHasAText)
{
    const IdRun& run = GetParam();
    for (int k = 0; k < run.count; ++k)
        EXPECT_FALSE(LoadResString(run.first + k, 1033).isEmpty()) << "id " << run.first + k;
}

// The settings window titles five decimal-places frames from one base; the
// cash flow's period list runs from Monthly to Yearly.
const IdRun kCountedRuns[] = {
    {"DecimalFamilyTitles", StringId::DecimalFamilyTitles, 5},
    {"MonthlyToYearly", StringId::Monthly, StringId::Yearly - StringId::Monthly + 1},
};

INSTANTIATE_TEST_SUITE_P(StringIds, CountedIds, ::testing::ValuesIn(kCountedRuns),
                         [](const ::testing::TestParamInfo<IdRun>& info) { return std::string(info.param.what); });

} // namespace
