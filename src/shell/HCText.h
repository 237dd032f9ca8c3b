#pragma once
// What the help window shows and where it stands: its introductory text and
// its place at the right edge of the screen.

#include <QRect>
#include <QString>

// The eight paragraphs of the introduction, each separated from the next by
// an empty line (carriage return and line feed, twice).
QString HelpIntroText();

// The left edge of a window `outerWidth` pixels wide that stands 50 twips
// from the right edge of `screen`.
int HelpWindowLeft(const QRect& screen, int outerWidth);
