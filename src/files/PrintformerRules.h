#pragma once
// The readings of the print-setup dialog's boxes, free of the dialog: the
// number of copies and the text size in percent.

#include <QString>
#include <cstdint>
#include <optional>

constexpr double MinTextSizePercent = 20;
constexpr double MaxTextSizePercent = 400;

// The copies box's leading number rounded to a whole number, halves to the
// even one ("2.5" gives 2, "3.5" gives 4, "" or text gives 0); nothing when
// it lies outside the 16-bit range.
std::optional<std::int16_t> CopiesFromText(const QString& text);

// The text-size box's leading number ("80%" gives 80), held within 20 to 400.
double TextSizePercent(const QString& text);

// The text-size box's text after it was left: "20%" below 20, "400%" above
// 400, otherwise as typed.
QString BoundedTextSizeText(const QString& text);
