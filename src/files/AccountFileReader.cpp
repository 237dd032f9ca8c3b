/*
 * Decodes an account file into a new Book strictly in file order, because each field begins where
 * the one before it ended. The version marker, read first, picks one of two lists of steps; both
 * fill the same m_book from the same reader m_in. A step that finds something wrong refuses
 * through m_in, and the book is handed out only if m_in is still ok after the last step. The index
 * of the last journal line is read among the first counts and kept in m_lastLine until the journal
 * step needs it.
 */
#include "files/AccountFileReader.h"

#include "files/AccountFileFieldReader.h"
#include "files/AccountFileLayout.h"
#include "files/JournalSteps.h"
#include "files/LineSideRules.h"
#include "files/PasswordScramble.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

using namespace AccountFileLayout;

// Limits for values that are corrected, not refused: decimals are clamped to 0 to 3, a date style
// outside 0 to 8 becomes 0, and a type byte above the last account type becomes that type.
constexpr std::int16_t MaxDecimals = 3;
constexpr std::int16_t MaxDateStyle = 8;
constexpr std::uint8_t MaxAccountType = std::uint8_t(AccountType::Other);

// Used only in the texts of refusals; index 0 is "Group 1".
const char* const GroupTitles[GroupCount] = {"Group 1", "Group 2", "Group 3", "Group 4", "Group 5",
                                             "Group 6", "Group 7", "Group 8", "Group 9", "Group 10"};

// Brings a stored number of decimals into range: -1 gives 0, 7 gives 3.
std::int16_t decimalsInRange(std::int16_t places)
{
    return std::clamp<std::int16_t>(places, 0, MaxDecimals);
}

// Reads one file into a book of its own, field by field in file order.
class AccountFileDecoder {
public:
    AccountFileDecoder(BinaryReader in, DateValue today, const FileProgress& progress)
        : m_in(std::move(in)), m_today(today), m_progress(progress)
    {
    }

    // Good for one call only: it uses up m_in and moves m_book into the result.
    AccountFileResult decode()
    {
        readMarkerNameAndPassword();
        // The layouts differ in order as well as in form: version 5 keeps its groups before the
        // format version, the current layout after it. Swapping two steps would read every later
        // field from the wrong place.
        if (m_versionFive)
            readInTurn({&AccountFileDecoder::readCountsListsAndChart, &AccountFileDecoder::readOldGroups,
                        &AccountFileDecoder::readFormatVersion, &AccountFileDecoder::readSettings,
                        &AccountFileDecoder::readOldJournal});
        else
            readInTurn({&AccountFileDecoder::readCountsListsAndChart, &AccountFileDecoder::readFormatVersion,
                        &AccountFileDecoder::readGroups, &AccountFileDecoder::readSettings,
                        &AccountFileDecoder::readJournal});
        // The program writes every account file afresh, so bytes after the
        // journal of the current layout mean its counts do not describe the
        // file: read on, lines would be lost unseen. A version-5 file may
        // carry the tail of a longer book it was saved over in place; its
        // reader, like the program of that version, stops after the journal.
        if (m_in.ok() && m_in.remaining() > 0 && !m_versionFive)
            m_in.refuse(QStringLiteral("The file goes on for %1 bytes after its last journal line.")
                            .arg(m_in.remaining()));

        AccountFileResult result;
        if (!m_in.ok()) {
            result.error = m_in.error();
            return result;
        }
        // A journal without lines gets its starting entry here. For version 5, finishInto has
        // already made the same call.
        if (m_book.LastLine < 0)
            NewStartJournal(m_book, m_today);
        m_book.GroupLines = GroupTemplate();
        // Taken before the book is moved into the result, since m_book may not be relied on
        // afterwards.
        result.filePassword = m_book.Settings.FilePassword.text();
        result.versionFive = m_versionFive;
        result.book = std::move(m_book);
        return result;
    }

private:
    using Step = void (AccountFileDecoder::*)();

    // Runs the steps in order until one refuses the file.
    void readInTurn(std::initializer_list<Step> steps)
    {
        // Testing before the step, not after it, also stops the list when
        // readMarkerNameAndPassword has refused the file.
        for (Step step : steps) {
            if (!m_in.ok())
                return;
            (this->*step)();
        }
    }

    // Fields 1 to 3.
    void readMarkerNameAndPassword()
    {
        // A file that does not even begin with a readable tagged text is no
        // account file at all: say so, not what the reader tripped over.
        const TaggedValue marker = m_in.readTagged();
        const QString text = marker.textOrEmpty();
        // The emptiness test must precede at(0), which needs at least one character. Only the
        // first character is compared, so whatever text follows the marker is accepted.
        if (!m_in.ok() || marker.type != TaggedType::Text || text.isEmpty()
            || (text.at(0) != CurrentMarker && text.at(0) != Version5Marker)) {
            m_in.refuseInstead(QStringLiteral("This is not an account file: it does not begin with the version marker."));
            return;
        }
        m_versionFive = text.at(0) == Version5Marker;
        m_book.Settings.BusinessName = m_in.readTextSetting("The business name");

        const TaggedValue stored = m_in.readTagged();
        if (!m_in.ok() || stored.type == TaggedType::Empty)
            return;
        // A stored value that is neither empty nor text has no password to unscramble and takes
        // the same refusal as a text that does not decode.
        const std::optional<QString> password =
            stored.type == TaggedType::Text ? UnscramblePassword(stored.text) : std::nullopt;
        if (!password) {
            m_in.refuse(QStringLiteral("The file password is damaged: it does not decode to characters."));
            return;
        }
        if (!password->isEmpty())
            m_book.Settings.FilePassword = *password;
    }

    // Fields 4 to 20.
    void readCountsListsAndChart()
    {
        // The file stores the index of the last line, not a count: 9 means ten lines, which need
        // at least 420 bytes in the current layout and 570 in version 5. The sum is made in 64
        // bits so that adding 1 to the largest index cannot overflow.
        m_lastLine = m_in.readI32();
        if (!m_in.checkCount(std::int64_t(m_lastLine) + 1, m_versionFive ? OldJournalLineMinBytes : JournalLineMinBytes,
                             "The journal"))
            return;
        AccountFileSettings& s = m_book.Settings;
        s.JournalDecimals = decimalsInRange(m_in.readI16());
        s.TAccountDecimals = decimalsInRange(m_in.readI16());
        s.TrialDecimals = decimalsInRange(m_in.readI16());
        s.IncomeDecimals = decimalsInRange(m_in.readI16());
        s.BalanceDecimals = decimalsInRange(m_in.readI16());

        // Again a last index, so -1 is an empty list and 4 means five items. The check comes
        // before the reserve, so a damaged count cannot ask for memory the file could never fill.
        const std::int64_t listCount = std::int64_t(m_in.readI16()) + 1;
        if (!m_in.checkCount(listCount, TaggedMinBytes, "The account list"))
            return;
        m_book.AccountList.reserve(listCount);
        for (std::int64_t i = 0; i < listCount && m_in.ok(); ++i)
            m_book.AccountList.append(m_in.readTextSetting("An item of the account list").text());

        const std::int16_t top = m_in.readI16();
        // The chart is measured with at least MinChartTop + 1 slots, even if the file states a
        // smaller top. The stored top is checked by itself first, because the maximum would hide a
        // value below that minimum from the second check. At 17 bytes a slot, a hundred slots need
        // 1700 bytes.
        const std::int64_t slotCount = std::max<std::int64_t>(top, MinChartTop) + 1;
        if (!m_in.checkCount(std::int64_t(top) + 1, 1, "The chart of accounts")
            || !m_in.checkCount(slotCount, ChartSlotMinBytes, "The chart of accounts"))
            return;
        m_book.resizeChart(top);
        const std::int16_t dateStyle = m_in.readI16();
        s.DateStyleIndex = dateStyle >= 0 && dateStyle <= MaxDateStyle ? dateStyle : 0;
        // The chart is stored array by array, not slot by slot: all folios, then all names, and so
        // on. The loops take their length from the arrays, so resizeChart must have run, and their
        // order is the file's order.
        for (Currency& folio : m_book.AccFolio)
            folio = m_in.readCurrency();
        for (QString& name : m_book.AccName)
            name = m_in.readCountedText();
        for (std::uint8_t& type : m_book.AccType)
            type = std::min(m_in.readByte(), MaxAccountType);
        for (QString& details : m_book.AccDetails)
            details = m_in.readCountedText();
        for (QString& address : m_book.AccAddress)
            address = m_in.readCountedText();
        for (QString& reserved : m_book.AccReserved)
            reserved = m_in.readCountedText();
        for (auto& name : m_book.GroupNames)
            name = m_in.readGroupName();
    }

    // Field 21a: ten groups in the old line form, each bound a numeric tagged value.
    void readOldGroups()
    {
        for (int k = 0; k < GroupCount && m_in.ok(); ++k) {
            const TaggedValue bound = m_in.readTagged();
            if (!m_in.ok())
                return;
            // The bound is a last index held as a floating number: 4.0 gives five lines, -1.0
            // none. The range is tested before the conversion to an integer, which is undefined
            // for values that do not fit, and the test is negated so that a NaN, for which both
            // comparisons are false, is refused too.
            const double rounded = std::nearbyint(bound.number);
            if (!bound.isNumeric() || !(rounded >= -1.0 && rounded <= double(INT32_MAX))) {
                m_in.refuse(QStringLiteral("%1 of the old layout has no usable bound.").arg(QLatin1String(GroupTitles[k])));
                return;
            }
            const std::int64_t count = std::int64_t(rounded) + 1;
            if (!m_in.checkCount(count, OldEntryLineMinBytes, GroupTitles[k]))
                return;
            std::vector<OldEntryLine> oldLines;
            oldLines.reserve(std::size_t(count));
            for (std::int64_t i = 0; i < count && m_in.ok(); ++i)
                oldLines.push_back(m_in.readOldEntryLine());
            std::vector<EntryLine> group = ConvertOldGroup(oldLines);
            if (!keepSidedGroupLines(group, k))
                return;
            // A group left with no line is the empty group.
            m_book.GroupNLines[k] = group.empty() ? GroupTemplate() : std::move(group);
        }
    }

    // Field 21 (21b in version 5), checked against the version marker.
    void readFormatVersion()
    {
        const Currency version = m_in.readCurrency();
        if (!m_in.ok())
            return;
        const std::int64_t raw = version.raw();
        if (raw != FormatVersion5 && raw != FormatVersion6 && raw != FormatVersion7) {
            m_in.refuse(QStringLiteral("This old Acc file is not supported in Version 6, Re-save in Version 5"));
            return;
        }
        // Marker 5 goes only with raw value 50000, the current marker only with 60000 or 70000. A
        // mismatch means the steps were chosen for the wrong layout.
        if (m_versionFive != (raw == FormatVersion5))
            m_in.refuse(QStringLiteral("The file's format version %1 does not match its version marker.")
                            .arg(version.toPlainText()));
    }

    // Fields 22 and 23.
    void readGroups()
    {
        m_book.Settings.HeaderFlag = m_in.readI32();
        for (int k = 0; k < GroupCount && m_in.ok(); ++k) {
            // A last index once more, widened before 1 is added; the group is resized only after
            // the count has passed the check.
            const std::int64_t count = std::int64_t(m_in.readI32()) + 1;
            if (!m_in.checkCount(count, EntryLineMinBytes, GroupTitles[k]))
                return;
            std::vector<EntryLine>& group = m_book.GroupNLines[k];
            group.resize(std::size_t(count));
            for (EntryLine& line : group)
                line = m_in.readEntryLine();
            if (!m_in.ok() || !keepSidedGroupLines(group, k))
                return;
        }
    }

    // A group's lines are read as journal lines are: an empty line with no
    // side is dropped, any other line with no side refuses the file.
    bool keepSidedGroupLines(std::vector<EntryLine>& group, int k)
    {
        const QString problem = ReadGroupLineSides(group, k);
        if (!problem.isEmpty())
            m_in.refuse(problem);
        return problem.isEmpty();
    }

    // Fields 24 to 31.
    void readSettings()
    {
        AccountFileSettings& s = m_book.Settings;
        const std::int16_t autoIncrement = m_in.readI16();
        // Only a stored 1 switches this on, whereas FolioDash below takes any value but 0 as on
        // and keeps it as -1. A stored 5 thus gives 0 here and -1 there.
        s.AutoIncrementId = autoIncrement == 1 ? 1 : 0;
        s.AppFontName = m_in.readTextSetting("The font name");
        s.FontSpare = m_in.readI16();
        s.AppFontCharset = m_in.readI16();
        s.AdminPassword = m_in.readTextSetting("The administrator password");
        s.FolioDash = m_in.readI16() != 0 ? -1 : 0;
        s.BusinessAddress = m_in.readTextSetting("The business address");
        s.HeaderSpare = m_in.readI32();
    }

    // Field 32.
    void readJournal()
    {
        // The same count was checked near the start of the file, but fewer bytes remain now, so
        // this check is the tighter one.
        if (!m_in.checkCount(std::int64_t(m_lastLine) + 1, JournalLineMinBytes, "The journal"))
            return;
        // With m_lastLine at -1 the unsigned cast wraps and adding 1 brings it back to 0, so the
        // loop does not run.
        const std::size_t count = std::size_t(m_lastLine) + 1;
        m_book.reserveJournal(JournalCapacityAfterLoad(count));
        JournalSteps steps(m_progress, m_lastLine);
        for (std::size_t i = 0; i < count && m_in.ok(); ++i) {
            steps.line();
            m_in.readEntryNumberOfLine(m_book.LineId);
            // The line is decoded in its place in Lines, without a temporary. If reading fails, a
            // partly filled line stays behind, which is harmless because decode() then returns no
            // book.
            EntryLine& line = m_book.Lines.emplace_back();
            m_in.readEntryLine(line);
            // A line that is neither a debit nor a credit would count
            // nowhere: the file is refused rather than read with a gap.
            if (!m_in.ok())
                break;
            if (const QString problem = JournalLineSideProblem(line, m_in.lineNumber(), i); !problem.isEmpty())
                m_in.refuse(problem);
        }
        m_in.finishEntryNumbers(m_book.LineId);
        m_book.LastLine = m_lastLine;
    }

    // Field 32a, converted.
    void readOldJournal()
    {
        if (!m_in.checkCount(std::int64_t(m_lastLine) + 1, OldJournalLineMinBytes, "The journal"))
            return;
        OldJournalConverter converter;
        converter.reserve(std::size_t(m_lastLine) + 1);
        JournalSteps steps(m_progress, m_lastLine);
        for (std::int32_t i = 0; i <= m_lastLine && m_in.ok(); ++i) {
            steps.line();
            const EntryNumber entryNumber = m_in.readEntryNumber();
            const OldEntryLine old = m_in.readOldEntryLine();
            // Only a line read whole reaches the converter.
            if (m_in.ok())
                converter.add(entryNumber, old);
        }
        // The converter sets LastLine from its own count, not from m_lastLine, as one old line can
        // become two lines, one or none.
        if (m_in.ok())
            converter.finishInto(m_book, m_today);
    }

    AccountFileFieldReader m_in;
    DateValue m_today;
    // A reference: the caller's function must outlive the decoder. Both ReadAccountFile functions
    // keep to this by using the decoder within a single expression.
    const FileProgress& m_progress;
    Book m_book;
    bool m_versionFive = false;
    // Index of the last journal line as the file states it; -1 for none.
    std::int32_t m_lastLine = -1;
};

} // namespace

AccountFileResult ReadAccountFile(const QByteArray& bytes, DateValue today, const FileProgress& progress)
{
    return AccountFileDecoder(BinaryReader(bytes), today, progress).decode();
}

AccountFileResult ReadAccountFile(ByteSource source, qint64 total, DateValue today, const FileProgress& progress)
{
    return AccountFileDecoder(BinaryReader(std::move(source), total), today, progress).decode();
}
