#pragma once

#include <QLabel>

// A one-line label that shortens its text to the width it gets. When the text
// is cut, its tool tip shows the whole text (refreshed when the text changes),
// unless a caller set a tool tip of its own. Elide mode Qt::ElideNone makes
// it a plain QLabel. The tool tip shows the text as written, never as markup.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    ElidedLabel(const QString &text, QWidget *parent, Qt::TextElideMode mode);

    // A non-empty tool tip stays; an empty one hands the tool tip back to
    // the label.
    void setExplicitToolTip(const QString &toolTip);

    // The text as drawn: shortened to the label's width where it is longer.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize hintForAdvance(int maxAdvance) const;

    Qt::TextElideMode m_mode;
    bool m_explicitToolTip = false;
    QString m_lastText;
};
