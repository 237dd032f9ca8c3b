#pragma once
// Values the main window takes at start-up from the system and the
// per-user settings: the separators and currency label from the locale, the
// stored window width, the account file named on the command line and the
// window caption.

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

struct SystemLocale;

struct LocaleSeparators {
    QChar thousand;
    QChar decimal;
};

// The digit-grouping and decimal characters of the system's number format.
LocaleSeparators SeparatorsFromLocale(const SystemLocale& locale);

// The label beside the account names: the whole currency symbol and " :";
// "" for a system without a currency symbol.
QString CurrencyLabel(const SystemLocale& locale);

// The window width, in pixels, from the stored text of a width in twips:
// nothing when the text is no number or the width would not fit on the
// screen (0 or less, or wider than availableWidth pixels).
std::optional<int> StoredWindowWidth(const QString& storedTwips, int availableWidth);

// The text a window size in pixels is stored as: its twips as a number.
QString WindowSizeSetting(int pixels);

// The account file named on the command line: the words after the
// program's name joined by blanks, every double quote removed.
QString CommandLinePath(const QStringList& arguments);

// The caption every book starts from.
QString BaseCaption();
// The caption after a command-line file was handed to the loader: the path
// the loader left (empty when it failed) and four spaces.
QString FileCaption(const QString& accountFilePath);
