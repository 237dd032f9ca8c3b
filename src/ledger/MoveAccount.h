#pragma once
// Move Account: every journal line of one account rebooked to another.
// Only journal lines whose folio equals the first account's exactly move;
// sub-accounts, the chart and the entry groups stay as they are.

#include "core/Book.h"

#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>

// What the Move button does with the two names typed or chosen.
struct MovePlan {
    enum Kind {
        Nothing, // a box is empty
        Refuse,  // a name has no account with a folio: the lines would be lost or taken from "no account"
        Ask,     // the question, then the move on Yes
    } kind = Nothing;
    Currency from;
    Currency to;
    QString message; // the refusal or the question
};
MovePlan PlanMove(const Book& book, const QString& fromName, const QString& toName, QChar decimalChar);
// The same for the accounts the two boxes chose, `from` and `to` (0 for a
// name no account has), so that of two accounts of one name the chosen one moves.
MovePlan PlanMove(const Book& book, Currency from, const QString& fromName, Currency to, const QString& toName,
                  QChar decimalChar);

// The question's title.
QString MoveQuestionTitle();

// Gives every journal line with folio `from` the folio `to`; returns how
// many lines moved.
std::int64_t MoveAccountLines(Book& book, Currency from, Currency to);
