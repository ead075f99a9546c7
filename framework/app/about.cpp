/*
 * Shows a fixed-size dialog made of a background picture with a version label and a text browser
 * laid over it at fixed pixel positions. The constructor loads the picture, has setupForm create
 * both children and then styles and fills them, so setupForm must run before either child is used.
 * A clicked link leaves the browser as a signal and goes to the link dispatcher, while paintEvent
 * draws the picture beneath the children.
 */
#include "framework/app/about.h"

#include "framework/app/translations.h"
#include "framework/core/filetools.h"
#include "framework/gui/glinkdispatcher.h"
#include "framework/gui/stylesheets.h"
#include "framework/gui/widgethelpers.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QTextBrowser>

namespace {
constexpr int boxWidth = 600;
constexpr int boxHeight = 370;
constexpr int defaultLabelX = 470;
constexpr int labelY = 57;
}

About::About(QWidget *parent)
    : QDialog(parent)
{
    m_background = loadHiDpiPixmap(QStringLiteral(":/AboutBox.png"), devicePixelRatioF(), boxWidth, boxHeight);
    setupForm();
    // A white page whatever the theme: the picture around it is light. Its
    // links keep a dark blue too, as the dark scheme's light one would not
    // read on white.
    m_textBrowser->setStyleSheet(QStringLiteral("QTextBrowser { background-color: white; color: black; }"));
    // A document's default style sheet acts only on HTML set after it, so this must stay ahead of
    // setHtml.
    m_textBrowser->document()->setDefaultStyleSheet(QStringLiteral("a { color: %1; }").arg(lightPageLinkColor()));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_links = new GLinkDispatcher(this);
    // Otherwise the browser would also try to load a clicked link as its own next page.
    m_textBrowser->setOpenLinks(false);
    connect(m_textBrowser, &QTextBrowser::anchorClicked, m_links,
            [this](const QUrl &link) { m_links->linkActivated(link.toString()); });
    const QString page = findTranslationFile(translationState(), QStringLiteral(":/about.html"));
    m_textBrowser->setHtml(QString::fromUtf8(FileTools::readFile(page, true)));
    m_versionLabel->setText(QCoreApplication::applicationVersion());
    setWindowTitle(tr("About %1").arg(QCoreApplication::applicationName()));
    // Changes only the position; the size from setupForm stays. The name in the table puts the
    // label at 510, any other leaves it at 470.
    m_versionLabel->move(versionLabelX(QCoreApplication::applicationName()), labelY);
    setMinimumHeight(boxHeight);
    setMinimumWidth(boxWidth);
}

About::~About() = default;

int About::versionLabelX(const QString &applicationName)
{
    // Where each product's picture leaves room for the version.
    static const QHash<QString, int> positions = {{QStringLiteral("hemloomZidididaz"), 510}};
    return positions.value(applicationName, defaultLabelX);
}

void About::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("About"));
    resize(boxWidth, boxHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Equal minimum and maximum sizes keep the user from resizing the box, which the fixed child
    // positions rely on.
    setMinimumSize(boxWidth, boxHeight);
    setMaximumSize(boxWidth, boxHeight);

    m_textBrowser = new QTextBrowser(this);
    m_textBrowser->setObjectName(QStringLiteral("textBrowser"));
    m_textBrowser->setGeometry(200, 145, 381, 144);
    m_textBrowser->setFrameShape(QFrame::Box);
    m_textBrowser->setFrameShadow(QFrame::Plain);
    m_textBrowser->setLineWidth(1);

    m_versionLabel = new QLabel(this);
    m_versionLabel->setObjectName(QStringLiteral("label"));
    m_versionLabel->setGeometry(defaultLabelX, labelY, 120, 30);
    m_versionLabel->setStyleSheet(QStringLiteral("QLabel { color:#334a5a; font: 16pt \"Arial\"; }"));
    // Stands only until the constructor sets the application's version.
    m_versionLabel->setText(QStringLiteral("X.X.X dbg"));
    m_versionLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    setWindowTitle(tr("About"));
}

void About::paintEvent(QPaintEvent *event)
{
    {
        // The block ends the painter before the base class handles the event, as a widget may have
        // only one active painter.
        QPainter painter(this);
        painter.drawPixmap(rect(), m_background);
    }
    QWidget::paintEvent(event);
}
