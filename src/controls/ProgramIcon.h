#pragma once
// The program's icon, drawn in code as the toolbar pictures are: a bound
// ledger with the T of a T-account on its cover. Every window shows it
// in its frame (the application's icon), and About shows it beside the title.

#include <QIcon>

QIcon ProgramIcon();
