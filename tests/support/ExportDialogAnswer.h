#pragma once
// Answers the next file dialog as a user exporting does: a type chosen in
// the type list (none keeps the one proposed), a name typed, Save pressed
// (and Cancel, when the dialog stays open after the question about an
// existing file was answered No).
// Header-only: the test binaries that use it link the files layer.

#include "files/LoadSave.h"
#include "platform/Messages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

// Types the name in the open dialog and presses Save (and Cancel, when the
// dialog stays open after the question about an existing file was answered
// No); returns the dialog's result.
inline int SaveUnderName(LoadSave& dialog, const QString& name)
{
    dialog.txtSearchSpec->setText(name);
    bool answered = false;
    const QMetaObject::Connection finished =
        QObject::connect(&dialog, &QDialog::finished, &dialog, [&answered] { answered = true; });
    dialog.Command1[1]->click();
    QObject::disconnect(finished);
    // A name the user would not replace keeps the dialog open: then Cancel.
    if (!answered)
        dialog.Command1[2]->click();
    return dialog.result();
}

// `look` sees the dialog as it came up, before anything is chosen.
inline void AnswerExportDialog(const QString& pattern, const QString& name,
                               std::function<void(LoadSave&)> look = {})
{
    MessageSeam::answerNextModal([pattern, name, look](QWidget* window) {
        auto* dialog = qobject_cast<LoadSave*>(window);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return 0;
        if (look)
            look(*dialog);
        if (!pattern.isEmpty()) {
            const int type = dialog->Combo1->findText(pattern);
            dialog->Combo1->setCurrentIndex(type);
            emit dialog->Combo1->activated(type);
        }
        return SaveUnderName(*dialog, name);
    });
}
