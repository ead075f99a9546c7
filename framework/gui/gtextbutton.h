#pragma once

#include <QAbstractButton>

// A flat button that paints only its text: in the text colour, or in link
// style in the link colour, underlined under the mouse or with the focus.
class GTextButton : public QAbstractButton
{
public:
    GTextButton(const QString &text, QWidget *parent);
    explicit GTextButton(QWidget *parent);

    void setAlignment(int flags);
    // Added once to the width and once to the height of the size hint.
    void setMargin(int margin);
    // Moves the text right; does not repaint (called while painting).
    void setIndent(int indent);
    // There is no way back.
    void setLinkStyle();
    void setButtonText(const QString &text);

    int alignment() const { return m_alignment; }
    int indent() const { return m_indent; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_linkStyle = false;
    int m_margin = 2;
    int m_indent = 0;
};
