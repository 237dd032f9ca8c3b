#include "support/GeneratedBooks.h"

#include "support/JournalBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace {

// A small generator of our own (SplitMix64): the same numbers with every
// standard library, unlike the distributions of <random>.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 1) {}

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n - 1.
    int below(int n) { return n <= 0 ? 0 : int(next() % std::uint64_t(n)); }
    // True once in `n`.
    bool oneIn(int n) { return below(n) == 0; }
    template <class T>
    const T& pick(const std::vector<T>& from) { return from[std::size_t(below(int(from.size())))]; }

private:
    std::uint64_t m_state;
};

struct ChartPlan {
    std::vector<double> postable; // folios the lines are drawn from
    std::vector<double> capitals; // the capital accounts' folios, in chart order
    std::vector<double> drawings; // capital-typed accounts only ever debited
    bool blankSlot = false;       // the chart holds a blank slot
};

// A type on the other side of the profit line from `type`.
AccountType AcrossTheProfitLine(Dice& dice, AccountType type)
{
    constexpr AccountType Income[] = {AccountType::CostOfGoodsSold, AccountType::Revenue, AccountType::Expense};
    constexpr AccountType Sheet[] = {AccountType::CurrentAsset, AccountType::CurrentLiability,
                                     AccountType::NonCurrentAsset, AccountType::NonCurrentLiability,
                                     AccountType::CapitalEquity, AccountType::Other};
    return IsIncomeType(std::uint8_t(type)) ? Sheet[dice.below(6)] : Income[dice.below(3)];
}

constexpr AccountType Types[] = {AccountType::CurrentAsset,   AccountType::CurrentLiability,
                                 AccountType::NonCurrentAsset, AccountType::NonCurrentLiability,
                                 AccountType::CostOfGoodsSold, AccountType::Revenue,
                                 AccountType::Expense,         AccountType::CapitalEquity,
                                 AccountType::Other};

ChartPlan buildChart(Dice& dice, BookBuilder& builder)
{
    ChartPlan plan;
    builder.account(1, QStringLiteral("Balance b/f"), AccountType::Other);
    plan.postable.push_back(1);

    std::set<int> used{1};
    const int accounts = 3 + dice.below(12);
    const int capitals = 1 + dice.below(3);
    for (int a = 0; a < accounts + capitals; ++a) {
        int folio = 100 + dice.below(900);
        while (used.count(folio))
            folio = 100 + dice.below(900);
        used.insert(folio);
        const AccountType type = a < capitals ? AccountType::CapitalEquity : Types[dice.below(9)];
        const QString name = QStringLiteral("Account %1").arg(folio);
        const int subs = dice.oneIn(3) ? 1 + dice.below(3) : 0;
        // A sub-account may stand before its control account in the chart;
        // and now and then the control account is missing altogether.
        const bool orphans = subs > 0 && dice.oneIn(4);
        const bool subsFirst = subs > 0 && dice.oneIn(3);
        const auto addSubs = [&](bool control) {
            for (int k = 1; k <= subs; ++k) {
                const double folioK = folio + k / 10.0;
                const AccountType subType = dice.oneIn(4)   ? AcrossTheProfitLine(dice, type)
                                            : dice.oneIn(3) ? Types[dice.below(9)]
                                                            : type;
                const QString subName = name + QStringLiteral(".%1").arg(k);
                if (control)
                    builder.sub(k, subName, subType);
                else
                    builder.account(folioK, subName, subType);
                plan.postable.push_back(folioK);
            }
        };
        if (subsFirst || orphans)
            addSubs(false);
        if (!orphans) {
            builder.account(folio, name, type);
            plan.postable.push_back(folio);
            if (type == AccountType::CapitalEquity)
                plan.capitals.push_back(folio);
            if (!subsFirst)
                addSubs(true);
        }
        if (dice.oneIn(8)) {
            // A blank slot, now and then with the type a deleted account left.
            if (dice.oneIn(2))
                builder.emptySlot(Types[dice.below(9)]);
            else
                builder.emptySlot();
            plan.blankSlot = true;
        }
    }
    // Drawings: an account of the capital type that only takes debits.
    if (dice.oneIn(3)) {
        int folio = 100 + dice.below(900);
        while (used.count(folio))
            folio = 100 + dice.below(900);
        builder.account(folio, QStringLiteral("Drawings %1").arg(folio), AccountType::CapitalEquity);
        plan.drawings.push_back(folio);
    }
    return plan;
}

// A folio for one line: mostly an account of the chart, now and then one
// outside it (a whole folio, or a sub-folio of an account), or folio 0.
double lineFolio(Dice& dice, const ChartPlan& plan, GeneratedFolios folios)
{
    const int roll = dice.below(40);
    if (folios == GeneratedFolios::InChartOnly)
        return dice.pick(plan.postable);
    // Lines without an account, more often where a blank slot could wrongly take them.
    if (roll == 0 || (plan.blankSlot && roll == 3))
        return 0;
    if (roll == 1)
        return 1000 + dice.below(5);
    if (roll == 2)
        return std::floor(dice.pick(plan.postable)) + 0.77; // no such sub-account
    return dice.pick(plan.postable);
}

double amountOf(Dice& dice)
{
    return (1 + dice.below(2000000)) / 100.0; // 0.01 .. 20,000.00
}

// Capital paid in on the first day by every capital account against one
// account; with several partners, now and then the last one draws more
// than he paid in, so that his account is overdrawn.
void PayCapitalIn(Dice& dice, const ChartPlan& plan, DateValue day, BookBuilder& builder)
{
    const double against = plan.postable[std::size_t(1 + dice.below(int(plan.postable.size()) - 1))];
    std::vector<LineShape> opening{Dr(against, 0)};
    for (double capital : plan.capitals) {
        const double amount = 1000 + amountOf(dice);
        opening.push_back(Cr(capital, amount));
        opening.front().amount += amount;
    }
    if (plan.capitals.empty())
        return;
    builder.entry(QStringLiteral("C"), day, opening);
    if (plan.capitals.size() > 1 && dice.oneIn(3)) {
        const double drawn = 30000 + amountOf(dice); // more than any partner paid in
        builder.entry(QStringLiteral("D"), day, {Dr(plan.capitals.back(), drawn), Cr(against, drawn)});
    }
    for (double drawings : plan.drawings) {
        const double drawn = amountOf(dice) / 10;
        builder.entry(QStringLiteral("W"), day, {Dr(drawings, drawn), Cr(against, drawn)});
    }
}

// Awkward entries of a book that holds unbalanced ones (besides one-sided
// and unbalanced entries): the credits before
// the debits, every amount negated, two credits on one folio that cancel
// out against the debits (which leaves the entry unbalanced), or a debit of
// 0 (unbalanced too).
bool MakeAwkward(Dice& dice, int shape, std::vector<LineShape>& lines)
{
    switch (shape) {
    case 8:
        std::rotate(lines.begin(), std::find_if(lines.begin(), lines.end(),
                                                [](const LineShape& l) { return l.kind == CreditLine; }),
                    lines.end());
        return true;
    case 9:
        for (LineShape& line : lines)
            line.amount = -line.amount;
        return true;
    case 10: {
        const double folio = lines.back().folio, amount = amountOf(dice);
        std::erase_if(lines, [](const LineShape& l) { return l.kind == CreditLine; });
        lines.push_back(Cr(folio, amount));
        lines.push_back(Cr(folio, -amount));
        return false;
    }
    case 11:
        if (lines.front().amount == 0)
            return true;
        lines.front().amount = 0;
        return false;
    default:
        return true;
    }
}

} // namespace

GeneratedBook GenerateBook(std::uint32_t seed, GeneratedFolios folios)
{
    Dice dice(seed);
    BookBuilder builder;
    const ChartPlan plan = buildChart(dice, builder);

    GeneratedBook out;
    const DateValue base = Day(2024, 1, 1) + dice.below(60);
    const int span = 1 + dice.below(400);
    const int entries = dice.below(40);
    // One book in three holds one-sided or unbalanced entries.
    const bool unbalancing = dice.oneIn(3);
    // Three books in four have their capital paid in.
    if (!dice.oneIn(4))
        PayCapitalIn(dice, plan, base, builder);
    for (int e = 0; e < entries; ++e) {
        // Out of date order; on the boundaries of the span now and then; a
        // time of day now and then.
        DateValue day = base + dice.below(span + 1);
        if (dice.oneIn(6))
            day = dice.oneIn(2) ? base : base + span;
        const DateValue date = dice.oneIn(5) ? day + (1 + dice.below(95)) / 96.0 : day;

        std::vector<LineShape> lines;
        const int debits = 1 + (dice.oneIn(3) ? dice.below(3) : 0);
        const int credits = 1 + (dice.oneIn(3) ? dice.below(3) : 0);
        double total = 0;
        for (int d = 0; d < debits; ++d) {
            const double amount = amountOf(dice);
            total += amount;
            lines.push_back(Dr(lineFolio(dice, plan, folios), amount));
        }
        // Balanced books too put the credits first now and then.
        const int shape = unbalancing ? dice.below(12) : dice.oneIn(6) ? 8 : 3;
        if (shape == 0) {
            out.balanced = false; // one-sided: debits only, or as often credits only
            if (dice.oneIn(2)) {
                for (LineShape& line : lines)
                    line.kind = CreditLine;
            }
        } else {
            // Credits share the debit total out in whole cents.
            std::int64_t cents = std::llround(total * 100);
            for (int c = 0; c < credits; ++c) {
                const std::int64_t part = c + 1 == credits ? cents : std::max<std::int64_t>(cents / credits, 0);
                cents -= part;
                lines.push_back(Cr(lineFolio(dice, plan, folios), double(part) / 100.0));
            }
            if (shape == 1) {
                lines.back().amount += 0.5; // unbalanced
                out.balanced = false;
            } else if (shape == 2) {
                lines.back().amount = 0; // the last credit is 0: unbalanced
                out.balanced = false;
            } else if (!MakeAwkward(dice, shape, lines)) {
                out.balanced = false;
            }
        }
        builder.entry(QString::number(e + 1), date, lines, dice.oneIn(3) ? QStringLiteral("Note") : QStringLiteral("_"));
    }

    out.book = builder.build();
    for (std::int32_t i = 0; i <= out.book.LastLine; ++i) {
        if (dice.oneIn(4))
            out.book.Lines[std::size_t(i)].LineReconciled = 1;
    }
    out.firstDay = base;
    out.lastDay = base;
    if (out.book.LastLine >= 0) {
        out.firstDay = std::numeric_limits<DateValue>::max();
        out.lastDay = std::numeric_limits<DateValue>::lowest();
        for (std::int32_t i = 0; i <= out.book.LastLine; ++i) {
            const DateValue day = std::trunc(out.book.Lines[std::size_t(i)].LineDate);
            out.firstDay = std::min(out.firstDay, day);
            out.lastDay = std::max(out.lastDay, day);
        }
    }
    out.daysOfInterest = {out.firstDay - 1, out.firstDay, out.firstDay + (out.lastDay - out.firstDay) / 2,
                          std::trunc(out.firstDay + (out.lastDay - out.firstDay) / 2), out.lastDay, out.lastDay + 1};
    return out;
}

__int128 JournalDifference(const Book& book, DateValue from, DateValue to)
{
    __int128 difference = 0;
    for (std::int32_t i = 0; i <= book.LastLine; ++i) {
        const EntryLine& line = book.Lines[std::size_t(i)];
        const DateValue day = std::trunc(line.LineDate);
        if (day < from || day > to)
            continue;
        if (line.LineKind == DebitLine)
            difference += line.LineAmount.raw();
        else if (line.LineKind == CreditLine)
            difference -= line.LineAmount.raw();
    }
    return difference;
}
