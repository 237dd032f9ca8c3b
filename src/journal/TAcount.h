#pragma once
// The journal entry window: the program's start-up window. Closing it ends
// the program.

#include <QMainWindow>

class TAcount : public QMainWindow {
    Q_OBJECT
public:
    explicit TAcount(QWidget* parent = nullptr);

    // The caption every book starts from.
    static QString BaseCaption() { return QStringLiteral("Norvale V7.5 : "); }
};
