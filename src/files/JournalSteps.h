#pragma once
// The wait window's steps over a journal being decoded or encoded: the
// progress callback runs at line 0 and then every ProgressStep lines, so the
// window advances and repaints with the journal, not with the file's bytes.

#include "core/WaitScreenProgress.h"
#include "files/WholeFile.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// The last line number of a journal of at most `lines` lines, as the steps take it.
inline std::int32_t LastLineOfAtMost(qsizetype lines)
{
    return std::int32_t(std::clamp<qsizetype>(lines - 1, -1, std::numeric_limits<std::int32_t>::max()));
}

class JournalSteps {
public:
    // The lines per step follow the journal's last line as the wait window's do.
    JournalSteps(const FileProgress& progress, std::int32_t lastLine)
        : m_progress(progress ? &progress : nullptr), m_linesPerStep(ProgressStepFor(lastLine))
    {
    }

    // Called once for each journal line in turn, before or after the line
    // as the operation's order asks.
    void line()
    {
        if (m_progress && m_left-- == 0) {
            m_left = m_linesPerStep - 1;
            (*m_progress)();
        }
    }

private:
    const FileProgress* m_progress;
    std::int32_t m_linesPerStep;
    std::int32_t m_left = 0;
};
