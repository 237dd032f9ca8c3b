#pragma once
// A row label of the ledger views: a one-line caption that reports a click
// (a left release over it) and the mouse moving over it, and keeps its
// bold state so that painting changes its font only when the state changes.

#include <QLabel>

class RowLabel : public QLabel {
    Q_OBJECT
public:
    explicit RowLabel(QWidget* parent = nullptr);

    // Sets the caption and the bold state, touching the font only when the
    // state changes.
    void setCaption(const QString& text);
    void setBold(bool bold);
    bool isBold() const { return m_bold; }

signals:
    void Click();
    void MouseMove();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_bold = false;
};
