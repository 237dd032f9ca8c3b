// The invoice of the shown entry: printed under the letterhead (Print
// Invoice) or written as an e-mail draft for the mail program (the e-mail
// icon of the toolbar).

#include "journal/TAcount.h"

#include "files/InvoiceEmail.h"
#include "files/InvoicePrint.h"
#include "shell/BusyDisplay.h"
#include "core/Tmain.h"
#include "journal/HelpTopics.h"

#include <QAction>

void TAcount::connectInvoiceCommands()
{
    QAction* print = menuItem(QStringLiteral("Invoice"));
    print->setEnabled(true);
    connect(print, &QAction::triggered, this, &TAcount::Invoice_Click);
    QAction* email = menuItem(QStringLiteral("EmailInvoice"));
    email->setEnabled(true);
    connect(email, &QAction::triggered, this, &TAcount::EmailInvoice_Click);
}

void TAcount::Invoice_Click()
{
    if (helpModeTopic(HelpTopic::PrintInvoice))
        return;
    const BusyDisplay busy(this);
    const EntryBounds entry = shownEntry();
    PrintInvoice(TheBook(), entry.first, entry.last);
}

void TAcount::EmailInvoice_Click()
{
    const BusyDisplay busy(this);
    const EntryBounds entry = shownEntry();
    EmailInvoice(TheBook(), entry.first, entry.last, windowTitle());
}
