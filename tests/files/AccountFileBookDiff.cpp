/*
 * Compares two books part by part and returns a short text naming the first difference found, or
 * an empty string when the compared parts are equal. BookDifference() checks the plain counters
 * first, then the journal lines, the account columns and the settings, and last the groups. The
 * helpers share one convention, that an empty result means equal, which lets the caller go on to
 * the next part.
 */
#include "AccountFileBookDiff.h"

namespace {

// The sizes are compared first, which keeps the index valid for both vectors. Sizes 3 and 4 give
// "AccName size 3 / 4"; a differing third element gives "AccName[2]". T needs only an operator==.
template <typename T> QString firstDifference(const char* name, const std::vector<T>& a, const std::vector<T>& b)
{
    if (a.size() != b.size())
        return QStringLiteral("%1 size %2 / %3").arg(QLatin1String(name)).arg(a.size()).arg(b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!(a[i] == b[i]))
            return QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(i);
    }
    return {};
}

// Returns the name of the first differing field as a string literal, so the pointer stays valid,
// or nullptr for equal lines. A field added to EntryLine must be added here too, or its
// differences go unnoticed.
const char* lineDifference(const EntryLine& a, const EntryLine& b)
{
    if (a.LineDate != b.LineDate)
        return "LineDate";
    if (a.LineKind != b.LineKind)
        return "LineKind";
    if (a.LineFolio != b.LineFolio)
        return "LineFolio";
    if (a.LineAmount != b.LineAmount)
        return "LineAmount";
    if (a.LineNote != b.LineNote)
        return "LineNote";
    if (a.LineReconciled != b.LineReconciled)
        return "LineReconciled";
    return nullptr;
}

QString linesDifference(const QString& name, const std::vector<EntryLine>& a, const std::vector<EntryLine>& b)
{
    if (a.size() != b.size())
        return QStringLiteral("%1 size %2 / %3").arg(name).arg(a.size()).arg(b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (const char* field = lineDifference(a[i], b[i]))
            return QStringLiteral("%1[%2].%3").arg(name).arg(i).arg(QLatin1String(field));
    }
    return {};
}

QString settingsDifference(const AccountFileSettings& a, const AccountFileSettings& b)
{
    // The comparisons are all made here, and the order of the rows decides which difference is
    // named when several exist. A new setting needs a row of its own to be compared.
    const std::pair<const char*, bool> same[] = {
        {"BusinessName", a.BusinessName == b.BusinessName},
        {"FilePassword", a.FilePassword == b.FilePassword},
        {"JournalDecimals", a.JournalDecimals == b.JournalDecimals},
        {"TAccountDecimals", a.TAccountDecimals == b.TAccountDecimals},
        {"TrialDecimals", a.TrialDecimals == b.TrialDecimals},
        {"IncomeDecimals", a.IncomeDecimals == b.IncomeDecimals},
        {"BalanceDecimals", a.BalanceDecimals == b.BalanceDecimals},
        {"DateStyleIndex", a.DateStyleIndex == b.DateStyleIndex},
        {"HeaderFlag", a.HeaderFlag == b.HeaderFlag},
        {"AutoIncrementId", a.AutoIncrementId == b.AutoIncrementId},
        {"AppFontName", a.AppFontName == b.AppFontName},
        {"FontSpare", a.FontSpare == b.FontSpare},
        {"AppFontCharset", a.AppFontCharset == b.AppFontCharset},
        {"AdminPassword", a.AdminPassword == b.AdminPassword},
        {"FolioDash", a.FolioDash == b.FolioDash},
        {"BusinessAddress", a.BusinessAddress == b.BusinessAddress},
        {"HeaderSpare", a.HeaderSpare == b.HeaderSpare},
    };
    for (const auto& [name, equal] : same) {
        if (!equal)
            return QStringLiteral("Settings.%1").arg(QLatin1String(name));
    }
    return {};
}

} // namespace

QString BookDifference(const Book& a, const Book& b)
{
    if (a.LastLine != b.LastLine)
        return QStringLiteral("LastLine %1 / %2").arg(a.LastLine).arg(b.LastLine);
    if (a.AccountTop != b.AccountTop)
        return QStringLiteral("AccountTop %1 / %2").arg(a.AccountTop).arg(b.AccountTop);
    if (a.AccountList != b.AccountList)
        return QStringLiteral("AccountList");
    QString d = linesDifference(QStringLiteral("Lines"), a.Lines, b.Lines);
    // The list is built in full before the loop, so these comparisons run even when the lines
    // already differ; the loop keeps the earliest text that is not empty.
    for (const QString& next :
         {firstDifference("LineId", a.LineId, b.LineId), firstDifference("AccFolio", a.AccFolio, b.AccFolio),
          firstDifference("AccName", a.AccName, b.AccName), firstDifference("AccType", a.AccType, b.AccType),
          firstDifference("AccDetails", a.AccDetails, b.AccDetails),
          firstDifference("AccAddress", a.AccAddress, b.AccAddress),
          firstDifference("AccReserved", a.AccReserved, b.AccReserved), settingsDifference(a.Settings, b.Settings)}) {
        if (d.isEmpty())
            d = next;
    }
    // Stops at the first difference. The names count differently: for k = 0 the text is
    // "GroupNames[0]" but "Group1Lines". A group's lines are compared only when its names are
    // equal.
    for (int k = 0; k < GroupCount && d.isEmpty(); ++k) {
        if (!(a.GroupNames[k] == b.GroupNames[k]))
            d = QStringLiteral("GroupNames[%1]").arg(k);
        else
            d = linesDifference(QStringLiteral("Group%1Lines").arg(k + 1), a.GroupNLines[k], b.GroupNLines[k]);
    }
    return d;
}
