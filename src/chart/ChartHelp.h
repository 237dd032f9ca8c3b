#pragma once
// What help mode explains in the chart-of-accounts editor: the title and
// text that each box, type and switch writes into the help window.

#include <QString>

struct ChartHelpText {
    QString title;
    QString text; // paragraphs separated by an empty line (CR LF twice)
};

// "Setting Up Accounts...": the whole chart, shown when help mode starts here.
ChartHelpText ChartOfAccountsHelp();
// The type boxes, by AccountType code 0..8.
ChartHelpText AccountTypeHelp(int code);
// The sub-account separator switch.
ChartHelpText SeparatorHelp();
// The folio boxes, the name boxes and the details box.
ChartHelpText FolioHelp();
ChartHelpText AccountNameHelp();
ChartHelpText DetailsHelp();
