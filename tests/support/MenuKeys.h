#pragma once
// Reading menus as a keyboard user does: a caption without its access-key
// mark, and what keeps a menu bar from being used by keyboard alone.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QString>

// The caption as it reads, without the "&" that marks its access key.
inline QString PlainCaption(const QString& caption)
{
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        plain += caption.at(i);
    }
    return plain;
}

namespace menu_keys_detail {

inline QChar KeyOf(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            continue;
        if (caption.at(i + 1) != u'&')
            return caption.at(i + 1).toLower();
        ++i;
    }
    return {};
}

inline void Check(const QList<QAction*>& actions, bool onBar, const QString& path, QStringList& problems)
{
    QSet<QChar> keys;
    for (QAction* action : actions) {
        if (action->isSeparator() || action->text().isEmpty() || (onBar && !action->menu()))
            continue;
        const QChar key = KeyOf(action->text());
        const QString where = path + PlainCaption(action->text());
        if (key.isNull())
            problems << where + QStringLiteral(": no key");
        else if (keys.contains(key))
            problems << where + QStringLiteral(": key ") + key + QStringLiteral(" taken");
        keys.insert(key);
        if (QMenu* menu = action->menu())
            Check(menu->actions(), false, where + QStringLiteral(" > "), problems);
    }
}

} // namespace menu_keys_detail

// Each title of the bar and each item of its menus without an access key,
// or with one another entry of its menu already has; "" when there is none.
inline QString MenuKeyProblems(QMenuBar* bar)
{
    QStringList problems;
    menu_keys_detail::Check(bar->actions(), true, QString(), problems);
    return problems.join(QStringLiteral("; "));
}
