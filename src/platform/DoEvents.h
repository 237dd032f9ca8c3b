#pragma once
// Lets the event loop run what is waiting (painting, timers, posted calls)
// in the middle of a long operation, without taking keys or clicks.

void DoEvents();
