#pragma once
// The entry-group chooser's Include, clicked as the mouse does it: the
// pointer over the first group's title, then a click on its Include button.

#include "controls/New_Menu.h"
#include "controls/User_Button.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

inline void ClickInclude(New_Menu* menu)
{
    QLabel* title = menu->EntryGroupName[0];
    QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), title->mapToGlobal(QPointF(4, 4)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(title, &move);
    QTest::mouseClick(menu->Edit_Button, Qt::LeftButton, {}, menu->Edit_Button->rect().center());
}
