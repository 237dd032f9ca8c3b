#pragma once
// The busy display of a command that builds a window: while an object of
// this class lives, the main window shows the hourglass as its own pointer
// and takes no input. It ends when the object goes, also when building the
// window failed. The program-wide pointer, and with it help mode, is not
// touched.

#include <QPointer>
#include <QWidget>

class BusyDisplay {
public:
    enum class Order {
        PointerFirst, // hourglass, then disabled
        DisableFirst, // disabled, then hourglass
    };

    explicit BusyDisplay(QWidget* mainWindow, Order order = Order::PointerFirst);
    ~BusyDisplay();
    BusyDisplay(const BusyDisplay&) = delete;
    BusyDisplay& operator=(const BusyDisplay&) = delete;

private:
    QPointer<QWidget> m_window;
};
