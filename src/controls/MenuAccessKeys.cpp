#include "controls/MenuAccessKeys.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {

// The characters an access key may sit on: letters and digits, but not the
// ideographs and syllables that are typed through an input method.
bool KeyableCharacter(QChar c)
{
    return c.isLetterOrNumber() && c.unicode() < 0x2E80;
}

// The position of the marked key's character, -1 for none.
int MarkedPosition(const QString& caption)
{
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            continue;
        if (caption.at(i + 1) != u'&')
            return i + 1;
        ++i; // a literal ampersand
    }
    return -1;
}

// Positions in the order they are tried: word starts first, then the rest.
QList<int> CandidatePositions(const QString& caption)
{
    QList<int> starts, others;
    for (int i = 0; i < caption.size(); ++i) {
        if (!KeyableCharacter(caption.at(i)) || (i > 0 && caption.at(i - 1) == u'&'))
            continue;
        const bool wordStart = i == 0 || !caption.at(i - 1).isLetterOrNumber();
        (wordStart ? starts : others).append(i);
    }
    return starts + others;
}

QString Marked(const QString& caption, QSet<QChar>& taken)
{
    for (const int i : CandidatePositions(caption)) {
        const QChar key = caption.at(i).toLower();
        if (!taken.contains(key)) {
            taken.insert(key);
            return caption.left(i) + u'&' + caption.mid(i);
        }
    }
    for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
        if (!taken.contains(QChar(letter))) {
            taken.insert(QChar(letter));
            return caption + QStringLiteral(" (&") + QChar(letter).toUpper() + u')';
        }
    }
    return caption;
}

// On the bar only the titles of menus take part: a bare action there shows
// a figure or a tip, which is no command.
bool TakesKey(const QAction* action, bool onBar)
{
    if (action->isSeparator() || action->text().isEmpty())
        return false;
    if (!onBar)
        return true;
    const QMenu* menu = action->menu();
    return menu && !menu->actions().isEmpty();
}

void MarkActions(const QList<QAction*>& actions, bool onBar)
{
    QStringList captions;
    QList<QAction*> marked;
    for (QAction* action : actions) {
        if (!TakesKey(action, onBar))
            continue;
        captions.append(action->text());
        marked.append(action);
    }
    const QStringList withKeys = WithAccessKeys(captions);
    for (qsizetype k = 0; k < marked.size(); ++k) {
        if (withKeys.at(k) != captions.at(k))
            marked.at(k)->setText(withKeys.at(k));
        if (QMenu* menu = marked.at(k)->menu())
            MarkActions(menu->actions(), false);
    }
}

} // namespace

bool HasAccessKey(const QString& caption)
{
    return MarkedPosition(caption) >= 0;
}

QStringList WithAccessKeys(const QStringList& captions)
{
    QSet<QChar> taken;
    for (const QString& caption : captions) {
        const int at = MarkedPosition(caption);
        if (at >= 0)
            taken.insert(caption.at(at).toLower());
    }
    QStringList result;
    result.reserve(captions.size());
    for (const QString& caption : captions)
        result.append(caption.isEmpty() || HasAccessKey(caption) ? caption : Marked(caption, taken));
    return result;
}

void GiveMenusAccessKeys(QMenuBar* bar)
{
    MarkActions(bar->actions(), true);
}
