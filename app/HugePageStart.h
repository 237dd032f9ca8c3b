#pragma once
// Large books open in about two thirds of the time when the C library's
// allocator may back its memory with huge pages (fewer first-touch page
// faults). The C library reads that setting only as a program starts, so a
// program started without it (a desktop launcher, a file manager) starts
// itself once more with it set, before anything else happens.

// Called first in main; returns only in the program that goes on running.
// Programs it starts later get the environment it was given.
void StartWithHugePages(char** argv);
