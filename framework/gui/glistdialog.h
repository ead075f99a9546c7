#pragma once

#include <QButtonGroup>
#include <QDialog>
#include <QIcon>
#include <QSize>

class QHBoxLayout;
class QLabel;
class QListWidget;

// A modal message with a sentence, a list of lines and the caller's buttons;
// exec returns the id of the pressed button, 0 when closed otherwise. The
// dialog grows with its lines up to the size of the active window.
class GListDialog : public QDialog
{
    Q_OBJECT

public:
    GListDialog(QWidget *parent, const QString &title, const QString &text);
    ~GListDialog() override;

    // Buttons sit at the right of the row, in call order.
    void addButton(const QString &text, int id);
    void addItem(const QString &text);
    void addItem(const QIcon &icon, const QString &text);

private slots:
    void buttonClicked(int id);

private:
    void setupForm();
    void growFor(const QString &text);

    QLabel *m_label = nullptr;
    QListWidget *m_list = nullptr;
    QHBoxLayout *m_buttonLayout = nullptr;
    QButtonGroup m_buttonGroup;
    QSize m_contentSize;
};
