/*
 * Starts the window on a new book, replacing what TheBook() held, then captions and sizes it.
 */
#include "journal/TAcount.h"

#include "core/NewBook.h"
#include "core/Tmain.h"
#include "platform/SystemLocale.h"

TAcount::TAcount(QWidget* parent) : QMainWindow(parent)
{
    TheBook() = MakeNewBook(SystemLocale::current(), TodayDate());
    setWindowTitle(BaseCaption());
    resize(750, 480);
}
