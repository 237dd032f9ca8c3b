// What the main window offers later windows through the link.

#include "journal/TAcount.h"

#include "controls/KelVerticalScroll.h"
#include "controls/ToolbarBand.h"
#include "journal/EntryEditor.h"
#include "core/BookSession.h"

#include <QPushButton>

#include <algorithm>

void TAcount::showJournalLine(std::int32_t line)
{
    ScrollAcc->setValueMax(m_session.book().LastLine);
    ScrollAcc->setValue(std::clamp(line, 0, std::max(m_session.book().LastLine, 0)));
}

std::int32_t TAcount::shownJournalLine() const
{
    return ScrollAcc->Value();
}

void TAcount::refillAccountLists()
{
    Editor->FillAccountLists();
}

void TAcount::showJournalBalance()
{
    Editor->iSBalance();
}

QImage TAcount::toolbarPicture() const
{
    return ButtonBar->picture();
}

// Given in screen coordinates, so a caller need not know which widget holds the button.
QRect TAcount::groupButtonPlace() const
{
    return {GroupBu->mapToGlobal(QPoint(0, 0)), GroupBu->size()};
}
