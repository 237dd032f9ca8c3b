// The focus ring of the boxes whose style shows no focus.
#include "shell/FocusRing.h"

#include "support/TestSupport.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

TEST(FocusRing, ATextAreaAndTheListsShowWhereTheFocusIs)
{
    // Each entry builds its box under the parent it is given, so the loop body stays the same for
    // all three widget classes.
    const struct {
        const char* name;
        std::function<QWidget*(QWidget*)> make;
    } boxes[] = {
        {"text area", [](QWidget* p) { return new QPlainTextEdit(p); }},
        {"empty list", [](QWidget* p) { return new QListWidget(p); }},
        {"tree", [](QWidget* p) { return new QTreeWidget(p); }},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.name);
        // The window is made anew in each pass and, as parent, deletes the line edit and the box
        // when the pass ends.
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLineEdit(&window));
        QWidget* box = b.make(&window);
        layout->addWidget(box);
        window.resize(200, 200);
        // The window is never shown and the box is never given focus, so the check rests on this
        // call alone.
        ShowFocusRing(box);
        EXPECT_TRUE(ShowsFocusRing(box));
    }
}
