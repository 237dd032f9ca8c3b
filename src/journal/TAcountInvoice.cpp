// The invoice of the shown entry: printed under the letterhead (Print
// Invoice) or written as an e-mail draft for the mail program (the e-mail
// icon of the toolbar).

#include "journal/TAcount.h"

#include "files/InvoiceEmail.h"
#include "files/InvoicePrint.h"
#include "core/BusyDisplay.h"
#include "core/BookSession.h"
#include "journal/HelpTopics.h"

#include <QAction>

void TAcount::connectInvoiceCommands()
{
    QAction* print = action(MainAction::PrintInvoice);
    print->setEnabled(true);
    connect(print, &QAction::triggered, this, &TAcount::Invoice_Click);
    QAction* email = action(MainAction::EmailInvoice);
    email->setEnabled(true);
    connect(email, &QAction::triggered, this, &TAcount::EmailInvoice_Click);
}

void TAcount::Invoice_Click()
{
    if (helpModeTopic(HelpTopic::PrintInvoice))
        return;
    const BusyDisplay busy(this);
    const EntryBounds entry = shownEntry();
    PrintInvoice(m_session.book(), entry.first, entry.last);
}

void TAcount::EmailInvoice_Click()
{
    const BusyDisplay busy(this);
    const EntryBounds entry = shownEntry();
    EmailInvoice(m_session.book(), entry.first, entry.last, windowTitle());
}
