#pragma once
// The X client library keeps a note of every request it sends that has no
// reply, and drops the notes only at its next round trip to the server. The
// toolkit reads everything else through its own connection, but writes each
// window's title and icon text through that library, so without a round
// trip the notes pile up with every window opened (three per window). A
// round trip when a window closes lets the library drop them. Off an X
// display, or built without the X client library, nothing is done.

class QApplication;

// Makes every window of the application that closes (a top-level window
// hidden; menus and tips aside) end with a round trip to the X server.
void RoundTripWhenWindowsClose(QApplication& application);
