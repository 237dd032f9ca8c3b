#pragma once
// A tagged value of the binary files: a 16-bit type code and the data of
// that type. The settings are stored this way, mostly as text or empty.

#include <QString>
#include <cstdint>

namespace TaggedType {
enum : std::uint16_t {
    Empty = 0,
    Null = 1,
    Int16 = 2,
    Int32 = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    Text = 8,
    Boolean = 11, // 16-bit, -1 for true
    Byte = 17,
};
}

struct TaggedValue {
    std::uint16_t type = TaggedType::Empty;
    QString text;                  // Text only
    double number = 0;             // the numeric types; a currency as its value (raw / 10,000)
    std::int64_t currencyRaw = 0;  // Currency only: the exact count of ten-thousandths

    bool isNumeric() const { return type != TaggedType::Empty && type != TaggedType::Null && type != TaggedType::Text; }
    // The text of a Text value; "" for every other type, as the readers of settings treat an empty value.
    QString textOrEmpty() const { return type == TaggedType::Text ? text : QString(); }
};
