#pragma once
// Program-wide values that the windows hand to each other beside the book:
// the file dialog's and print dialog's answers, the password typed, search
// requests, the entry window's position, the locale separators and so on.
// Not part of the book; never saved.

#include "core/Currency.h"
#include "core/FixedText.h"

#include <QString>
#include <array>
#include <cstdint>

struct SharedState {
    // Dialog answers and requests.
    QString TargetFileName;
    FixedText<3> SaveType;
    QString AccountFilePath;
    std::int16_t PrintCopies = 1;
    float PrintTextScale = 1.0f;
    QString EnteredPassword;
    Currency NetProfit;
    std::int32_t ChangeCount = 0;
    std::int16_t SearchMode = 0; // 0 notes, 1 entry numbers, 2 unbalanced entries
    QString FindText;
    std::uint8_t FindPending = 0;
    std::int16_t CalendarPick = 0;
    std::int32_t StatementClickPending = 0;
    bool CarryForwardRun = false;

    // Display, locale and layout values.
    double DpiScale = 1.0;
    FixedText<1> ThousandSep = QStringLiteral(",");
    FixedText<1> DecimalSep = QStringLiteral(".");
    FixedText<1> DateSep = QStringLiteral("/");
    std::array<std::uint32_t, 37> GradientColours{};

    // Position of the entry window.
    std::int32_t CurrentLine = 0;
    std::int32_t EntryFirst = 0;
    std::int32_t EntryLast = 1;
    std::int32_t FirstEditableLine = 0;
    std::int32_t ProgressWidth = 0;
    std::int32_t ProgressStep = 1;
};
