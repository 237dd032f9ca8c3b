// The rolling calculator: a clipboard pasted into the tape (plain lines or
// an entry copy) and texts typed into a row, then every result mode, the
// sort and the copy. A value is never taken as 0 in silence: a paste either
// keeps every line it reads or is refused and leaves the tape.

#include "FuzzSupport.h"

#include "calculators/RollingClipboard.h"
#include "calculators/RollingResult.h"
#include "calculators/RollingTape.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte: the separators and the decimals; the rest the text.
    const bool comma = data[0] & 1;
    const NumberChars separators = comma ? NumberChars{QLatin1Char(','), QLatin1Char('.')} : NumberChars{};
    const int places[] = {0, 1, 2, 6, 24, 25};
    const QString text = FuzzText(data + 1, size - 1);

    RollingTape tape;
    tape.VisibleRows = 3;
    tape.DecimalPlaces = places[(data[0] >> 1) % 6];
    ClearTape(tape, 3);
    const PasteOutcome outcome = PasteIntoTape(tape, text, 3, separators);
    if (outcome.kind == PasteOutcome::Kind::TooLarge || outcome.kind == PasteOutcome::Kind::NotAmount
        || outcome.kind == PasteOutcome::Kind::UnreadableEntry)
        FuzzCheck(tape.U() == 3 && tape.M == 0, "a refused paste leaves the tape");
    FuzzCheck(tape.RollValues.size() == tape.LineOps.size(), "values and operators stay parallel");
    FuzzCheck(tape.M <= PasteViewLimit + 1, "a paste stops at the limit");

    // Each line of the text typed into row 0 in turn.
    for (const QString& typed : text.left(2000).split(QLatin1Char('\n')))
        StoreTyped(tape, 0, typed.left(40), separators.group, separators.decimal);
    for (int mode = 0; mode <= 3; ++mode) {
        tape.CalcMode = mode;
        (void)MailCalc(tape, separators);
    }
    SortTape(tape);
    (void)TapeCopyText(tape);
    return 0;
}
