#include "shell/FileErrorBox.h"

#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "shell/HelpMode.h"

#include <new>
#include <unistd.h>

namespace {

// Said on the standard error when not even the message box can be built:
// the program goes on with the book it holds.
constexpr char NoMemoryForTheMessage[] =
    "Norvale: a file command failed and there is no memory left to say so in a window; the book in memory is kept.\n";

} // namespace

void ShowFileError(int errNumber)
{
    ClearBusyScreenPointer();
    // What failed wrote nothing out: no character of it was lost.
    CodePage::LostCharacters::forgetNoted();
    // Once again when the memory runs out on the way: what failed has let
    // its memory go by then, unless another program took it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            MsgBox(FileErrorMessage(errNumber), MsgBoxStyle::OKOnly, AppTitle());
            return;
        } catch (const std::bad_alloc&) {
        }
    }
    [[maybe_unused]] const ssize_t told = ::write(STDERR_FILENO, NoMemoryForTheMessage, sizeof NoMemoryForTheMessage - 1);
}
