#include "HugePageStart.h"

#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

constexpr const char* Tunables = "GLIBC_TUNABLES";
constexpr const char* HugePages = "glibc.malloc.hugetlb=1";
// Set for the second start: the tunables the program was given ("" for none).
constexpr const char* TunablesBefore = "NV_TUNABLES_BEFORE";

void restoreTunables(const char* before)
{
    if (before[0] != '\0')
        setenv(Tunables, before, 1);
    else
        unsetenv(Tunables);
}

} // namespace

void StartWithHugePages(char** argv)
{
    if (const char* before = std::getenv(TunablesBefore)) {
        restoreTunables(std::string(before).c_str());
        unsetenv(TunablesBefore);
        return;
    }
    const char* given = std::getenv(Tunables);
    const std::string before = given ? given : "";
    if (before.find("glibc.malloc.hugetlb") != std::string::npos)
        return; // the user's own choice stands
    setenv(TunablesBefore, before.c_str(), 1);
    setenv(Tunables, (before.empty() ? std::string(HugePages) : before + ':' + HugePages).c_str(), 1);
    execv("/proc/self/exe", argv);
    // Not started again: go on as started, only without the huge pages.
    restoreTunables(before.c_str());
    unsetenv(TunablesBefore);
}
