#pragma once
// Telling the user why a file could not be opened, saved or inserted.

#include <QString>

// A file-error number is shown through ShowFileError; otherwise the refusal
// follows the file's name, or stands alone when it says all (it names the file).
void ReportFileFailure(int errorNumber, const QString& refusal, const QString& fileName,
                       bool refusalStandsAlone = false);
