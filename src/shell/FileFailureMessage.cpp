#include "shell/FileFailureMessage.h"

#include "shell/FileErrorBox.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"

void ReportFileFailure(int errorNumber, const QString& refusal, const QString& fileName, bool refusalStandsAlone)
{
    if (errorNumber != 0) {
        ShowFileError(errorNumber);
    } else {
        // The refused write left no file (CommandGuard names no loss of it).
        CodePage::LostCharacters::forgetNoted();
        MsgBox(refusalStandsAlone ? refusal : fileName + QStringLiteral("\r\n\r\n") + refusal,
               MsgBoxStyle::OKOnly | MsgBoxStyle::Exclamation);
    }
}
