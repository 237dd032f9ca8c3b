#pragma once
// The T-account window's own icon (the toolbar's T-accounts picture),
// which the running-balance window and the statements take as well.

#include <QIcon>

// One icon for every window that shows it, made once.
QIcon TAccountWindowIcon();
