#pragma once
// For checking from outside where the keyboard focus is: with NV_FOCUS_LOG
// naming a file in the environment, the program appends a line to it after
// each Tab or Shift+Tab a user presses, each change of the focus and each
// resize of a window, once the event has been handled. A line holds
//   <what>  <X window id>  <window width>x<height>  <class>  <object name>
//   <control's place in its window>  <part of it its parents show>  <id>
// separated by tabs, places as x,y,wxh in the window's own (unscaled)
// pixels; <what> is "tab", "focus" or "size". Without the variable nothing
// changes.

class QApplication;

void LogFocusWhenAsked(QApplication& app);
