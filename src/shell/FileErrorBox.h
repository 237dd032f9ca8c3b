#pragma once
// The one message box that reports a failed file operation.

#include "core/FileErrors.h"

// Restores the default screen pointer and shows FileErrorMessage(errNumber)
// with an OK button and the application's title.
void ShowFileError(int errNumber);
