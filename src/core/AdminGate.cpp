/*
 * Lets a command through on an empty password or a successful prompt; without a prompt to call, it
 * refuses.
 */
#include "core/AdminGate.h"

bool PassAdministratorGate(const QString& adminPassword, const std::function<bool(const QString&)>& askFor)
{
    if (adminPassword.isEmpty())
        return true;
    return askFor && askFor(adminPassword);
}
