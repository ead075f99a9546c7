#pragma once

#include <QDialog>
#include <QPixmap>

class GLinkDispatcher;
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
    // Every link of the page goes through it. The page names the
    // acknowledgements with acknowledgementsLink: where that document lies
    // depends on the installation, so the caller registers the action that
    // opens it. Any other link opens in the desktop's browser.
    GLinkDispatcher *links() const { return m_links; }
    static QString acknowledgementsLink() { return QStringLiteral("#acknowledgements"); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setupForm();

    QTextBrowser *m_textBrowser = nullptr;
    QLabel *m_versionLabel = nullptr;
    GLinkDispatcher *m_links = nullptr;
    QPixmap m_background;
};
