#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;
class QTextBrowser;

// The About box: a fixed-size designed picture with the version printed on it
// and a small browser with the credits and legal page. Throws Error when the
// page is missing from the resources.
class About : public QDialog
{
    Q_OBJECT

public:
    explicit About(QWidget *parent);
    ~About() override;

    // x position of the version label on the picture of the named product;
    // 470 for names the picture does not know.
    static int versionLabelX(const QString &applicationName);

    QTextBrowser *textBrowser() const { return m_textBrowser; }
    QLabel *versionLabel() const { return m_versionLabel; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setupForm();

    QTextBrowser *m_textBrowser = nullptr;
    QLabel *m_versionLabel = nullptr;
    QPixmap m_background;
};
