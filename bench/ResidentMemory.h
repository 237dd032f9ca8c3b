#pragma once
// The process's resident memory, for benchmarks that report bytes per journal line.

// The resident set of the process in bytes, after handing freed memory back.
double ResidentBytes();
