// Writes a generated book (500 accounts, seed 42, as the benchmarks use) of
// the given number of journal lines as an account file:
//   generate_book LINES FILE.acc
// for measuring the whole program from outside (whole_process.sh).

#include "BookGenerator.h"

#include "files/AccountFileSave.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const long lines = argc == 3 ? std::strtol(argv[1], nullptr, 10) : 0;
    if (lines < 2) {
        std::fprintf(stderr, "usage: generate_book LINES FILE.acc\n");
        return 2;
    }
    const BookFileSaveResult saved = SaveAccountFile(GenerateBook({std::int32_t(lines), 500, 42}),
                                                     QStringLiteral("Norvale V7.5 : bench.acc"),
                                                     QString::fromLocal8Bit(argv[2]));
    if (!saved.ok()) {
        std::fprintf(stderr, "the book could not be written (%d) %s\n", saved.errorNumber,
                     qPrintable(saved.refusal));
        return 1;
    }
    return 0;
}
