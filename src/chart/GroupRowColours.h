#pragma once
// The backgrounds of the entry-group editor's row boxes: the system window
// colour for a debit line, pale pink for a credit line, the system's
// inactive-border grey for the lines of the entry just copied.

#include "chart/GroupRowLayout.h"

#include <QColor>
#include <QPalette>

QColor GroupRowBackground(GroupRowColour colour, const QPalette& palette);
