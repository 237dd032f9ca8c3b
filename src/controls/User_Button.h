#pragma once
// A label button: a picture of a button, shaped by that picture, with a
// caption that turns bold under the mouse and a pressed picture while held.
// The entry-group menu uses one as its "Include" button.

#include <QImage>
#include <QWidget>

class BookSession;
class QLabel;

// A place scaled by the screen factor f, each coordinate rounded to a pixel.
QRect ScaledRect(const QRect& rect, double f);
// Turns a widget's face bold or back; a widget already so is left untouched.
void SetFaceBold(QWidget* widget, bool bold);

class User_Button : public QWidget {
    Q_OBJECT
public:
    explicit User_Button(BookSession& session, QWidget* parent = nullptr);

    // Sets the caption's boldness.
    void setFontBold(bool bold);

    // The button at rest (also its shape) and pressed, drawn in code.
    static const QImage& RestPicture();
    static const QImage& PressedPicture();

    QLabel* ButtonDown = nullptr; // the pressed picture, shown while held
    QLabel* BLabel = nullptr;     // the caption

    QSize sizeHint() const override;

signals:
    void Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void UserControl_Show();
    void BLabel_MouseDown();
    void BLabel_MouseMove();
    void BLabel_MouseUp(const QPoint& position);
    void UserControl_Click();
    void UserControl_ExitFocus();
    bool isOverButton(const QPoint& position) const;

    BookSession& m_session;
    bool m_scaled = false;
    bool m_pressed = false;
};
