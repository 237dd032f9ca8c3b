#pragma once
// Mouse-pointer shapes: the program-wide (screen) pointer and a window's
// own pointer, for the busy hourglass and the help-mode arrow.

class QWidget;

enum class PointerShape { Default, Hourglass, Help };

void SetScreenPointer(PointerShape shape);
PointerShape ScreenPointer();

void SetWindowPointer(QWidget* window, PointerShape shape);
PointerShape WindowPointer(const QWidget* window);
