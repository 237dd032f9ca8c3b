/*
 * Plans and carries out the rebooking of one account's lines to another. PlanMove only reads and
 * returns a question or a refusal; MoveAccountLines changes the book and checks neither folio, so
 * it should follow an Ask plan that was confirmed.
 */
#include "ledger/MoveAccount.h"

#include "core/Lookups.h"

MovePlan PlanMove(const Book& book, const QString& fromName, const QString& toName, QChar decimalChar)
{
    return PlanMove(book, FolioByAccountName(book, fromName), fromName, FolioByAccountName(book, toName), toName,
                    decimalChar);
}

MovePlan PlanMove(const Book&, Currency from, const QString& fromName, Currency to, const QString& toName,
                  QChar decimalChar)
{
    if (fromName.isEmpty() || toName.isEmpty())
        return {};
    MovePlan plan{MovePlan::Ask, from, to, QString()};
    // The source is tested first, so when neither name has a folio the refusal names the source.
    for (const auto& [folio, name] : {std::pair{plan.from, fromName}, std::pair{plan.to, toName}}) {
        if (folio.isZero()) {
            plan.kind = MovePlan::Refuse;
            plan.message = QStringLiteral("\"%1\" is not an account with a Folio number; nothing was moved.").arg(name);
            return plan;
        }
    }
    plan.message = QStringLiteral("Move Account ") + plan.from.toPlainText(decimalChar) + QStringLiteral(" to ")
                   + plan.to.toPlainText(decimalChar) + QStringLiteral(", Are you sure ?");
    return plan;
}

QString MoveQuestionTitle()
{
    return QStringLiteral("Accounts");
}

std::int64_t MoveAccountLines(Book& book, Currency from, Currency to)
{
    std::int64_t moved = 0;
    // Moved lines keep no trace of their old folio, so moving back would also take the lines the
    // target already had.
    for (EntryLine& line : book.Lines) {
        if (line.LineFolio == from) {
            line.LineFolio = to;
            ++moved;
        }
    }
    return moved;
}
