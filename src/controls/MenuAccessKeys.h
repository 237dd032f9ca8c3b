#pragma once
// Access keys for menus: every title and item gets a "&" before a letter
// of its caption that no other entry of the same menu uses, so that Alt with
// that letter opens a menu of the bar and the letter alone chooses an item
// of an open menu. The captions' words stay as they are; a caption that
// already marks a key keeps it.

#include <QString>
#include <QStringList>

class QMenuBar;

// Whether the caption marks an access key ("&" before a character that is
// not itself "&": "&&" is a literal ampersand).
bool HasAccessKey(const QString& caption);

// The captions of one menu, in order, each given a key unique within the
// list: the first letter of a word where one is free, else any free letter
// or digit of the caption; a caption with neither (a script no keyboard
// types with Alt) gets a free Latin letter in brackets after its words.
// Empty captions stay empty.
QStringList WithAccessKeys(const QStringList& captions);

// Marks the titles of the bar's menus and the items of every menu and
// submenu on it (a bare action on the bar, showing a figure, takes none).
// Marking again marks only what has no key yet (a caption set since).
void GiveMenusAccessKeys(QMenuBar* bar);
