#pragma once
// The icons the ledger windows show, each made once for every window that
// shows it: the T-account window's own (the toolbar's T-accounts picture),
// which the running-balance window and the statements take as well, and the
// running-balance window's reverse button.

#include <QIcon>

QIcon TAccountWindowIcon();
QIcon ReverseButtonIcon();
