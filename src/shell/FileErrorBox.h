#pragma once
// The one message box that reports a failed file operation.

#include "core/FileErrors.h"

// Restores the default screen pointer and shows FileErrorMessage(errNumber)
// with an OK button and the application's title. The characters the
// command noted as lost so far are forgotten (CommandGuard): the write that
// failed left no text with "?" in it.
void ShowFileError(int errNumber);
