#pragma once
// Lays out account files field by field for the tests, independently of the
// program's writer: every field has a plain default that a test overrides,
// counts follow the content unless a test forces them, and a version-5 file
// is laid out in the old form.

#include "core/Book.h"
#include "core/ChartSlots.h"
#include "files/AccountFileVersion5.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

// Tagged values as bytes.
QByteArray TaggedEmptyBytes();
QByteArray TaggedTextBytes(const QString& text);
QByteArray TaggedInt16Bytes(std::int16_t value);
QByteArray TaggedDoubleBytes(double value);

struct AccountFileParts {
    bool versionFive = false; // lays out fields 21a, 21b and 32a instead of 21 to 23 and 32

    QByteArray marker = TaggedTextBytes(QStringLiteral("m"));
    QByteArray businessName = TaggedEmptyBytes();
    QByteArray password = TaggedEmptyBytes();
    std::optional<std::int32_t> lastLine; // default: the journal's line count - 1
    std::array<std::int16_t, 5> decimals{2, 2, 0, 0, 0};
    std::optional<std::int16_t> listBound; // default: the item count - 1
    std::vector<QByteArray> listItems;     // tagged values
    std::int16_t accountTop = MinChartTop;
    std::int16_t dateStyle = 0;
    std::vector<ChartSlot> chart = std::vector<ChartSlot>(MinChartTop + 1);
    std::array<QString, GroupCount> groupNames;
    std::int64_t formatVersion = 70000; // raw currency
    std::int32_t headerFlag = 1;
    std::array<std::vector<EntryLine>, GroupCount> groups;
    std::array<std::optional<std::int32_t>, GroupCount> groupBounds; // default: line count - 1
    std::array<std::vector<OldEntryLine>, GroupCount> oldGroups;
    std::array<QByteArray, GroupCount> oldGroupBounds; // default: a 16-bit tagged line count - 1
    std::int16_t autoIncrement = 1;
    QByteArray fontName = TaggedTextBytes(QStringLiteral("Arial"));
    std::int16_t fontSpare = 0;
    std::int16_t fontCharset = 0;
    QByteArray adminPassword = TaggedEmptyBytes();
    std::int16_t folioDash = 0;
    QByteArray businessAddress = TaggedEmptyBytes();
    std::int32_t headerSpare = 0;
    std::vector<std::pair<QString, EntryLine>> journal;
    std::vector<std::pair<QString, OldEntryLine>> oldJournal;
    QByteArray trailing;

    // A version-5 file: marker "5", format version 5, ten empty old groups.
    static AccountFileParts version5();
};

QByteArray BuildAccountFile(const AccountFileParts& parts);

// An old line dated 45000 with the debit amount `amount` and the credit amount `amount` + 1, each
// on a side that has a folio (0 on a side without).
OldEntryLine MakeOldLine(Currency debitFolio, Currency creditFolio, std::int64_t amount, const QString& note,
                         std::uint8_t reconciled = 0);

// A two-line entry under `entryNumber`, the credit line carrying `note`.
void AddEntry(AccountFileParts& parts, const QString& entryNumber, DateValue date, Currency debitFolio,
              Currency creditFolio, Currency amount, const QString& note);
