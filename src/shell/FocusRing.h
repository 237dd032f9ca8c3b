#pragma once
// A ring around a box while it has the focus, for the boxes whose style
// shows none (text areas and lists): a keyboard user sees where Tab went.

class QWidget;

// The box keeps a thin frame, drawn thicker in the highlight colour while
// it has the focus; the frame takes the same room either way.
void ShowFocusRing(QWidget* box);
