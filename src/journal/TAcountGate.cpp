// The administrator gate that the main window's protected commands pass
// first: the password prompt, when the book has an administrator password.

#include "journal/TAcount.h"

#include "shell/Passit.h"
#include "core/BookSession.h"
#include "core/AdminGate.h"

bool TAcount::AdministratorGate()
{
    return PassAdministratorGate(m_session.book().Settings.AdminPassword.text(),
                                 [this](const QString& expected) { return Passit::Ask(m_session, expected, this); });
}
