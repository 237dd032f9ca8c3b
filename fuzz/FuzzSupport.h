#pragma once
// What the fuzz targets share: the input as text, a small book to read
// against, and a failed property stopping the run (libFuzzer keeps the
// input that did it).

#include "core/Book.h"
#include "platform/SystemLocale.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// The input as bytes (not copied: valid during the call only).
QByteArray FuzzBytes(const std::uint8_t* data, std::size_t size);
// The input read as UTF-8 (invalid sequences become replacement characters).
QString FuzzText(const std::uint8_t* data, std::size_t size);
// The application object the readers need (the settings store, the
// locale); made once.
void EnsureFuzzApplication();
// A book with sub-accounts, notes, several entries and the settings of a
// new book: the open book of the file readers and the book the seeds are
// written from.
Book FuzzSampleBook();
// The regional settings a target reads under, chosen by one byte of its
// input: German, Swiss German, French, Indian English, Japanese or the C
// locale (decimal comma or point, "." "'" " " or "," grouping, lakh
// grouping, day-, month- or year-first dates). Installed as the settings in
// force, for the code that reads them there.
const SystemLocale& FuzzLocale(std::uint8_t choice);
// The number of locales FuzzLocale chooses from.
constexpr int FuzzLocaleCount = 6;

// Stops the run with the message when a property does not hold.
void FuzzCheck(bool holds, const char* what);

// The round trip of a text or CSV file (`saveType` "txt" or "csv"): `again`,
// read back from what was written of `read`, has every figure of `read`
// (dates, sides, accounts and amounts of every line) and is the same book,
// or the question before such a save (WhatFormCannotKeep) names what differs.
void FuzzCheckRoundTrip(const Book& read, const Book& again, const QString& saveType);
