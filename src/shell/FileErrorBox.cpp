#include "shell/FileErrorBox.h"

#include "platform/Messages.h"
#include "shell/HelpMode.h"

void ShowFileError(int errNumber)
{
    ClearBusyScreenPointer();
    MsgBox(FileErrorMessage(errNumber), MsgBoxStyle::OKOnly, AppTitle());
}
