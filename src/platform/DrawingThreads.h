#pragma once
// No drawing waits on a thread being started. The toolkit hands the pieces
// of a large image conversion, smooth scaling or transformed fill to the
// threads of its global pool and waits for them; when the pool has to start
// a thread and the system cannot (the memory short), the piece never runs
// and the drawing waits for good. So the pool's threads are started once,
// when the program starts, and kept for its life: the pool never starts
// another, and drawing at any later time only hands pieces to threads that
// are already there (or, with every one busy, waits for one to finish).

// Starts the pool's threads and keeps them. Called once, right after the
// application object is made, by the program and by the test programs.
// Returns the number of threads that started.
int KeepDrawingThreadsStarted();
