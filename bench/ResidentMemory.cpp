/*
 * Multiplies the resident page count the kernel reports by the page size, giving 0 when the count
 * cannot be read.
 */
#include "ResidentMemory.h"

#include <cstdio>
#include <malloc.h>
#include <unistd.h>

double ResidentBytes()
{
    malloc_trim(0);
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}
