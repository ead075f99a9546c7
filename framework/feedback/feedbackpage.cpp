/*
 * Lays out a page as two columns, an illustration of fixed width and an empty column that the
 * caller fills through contentLayout().
 */
#include "framework/feedback/feedbackpage.h"

#include "framework/gui/colorschemesource.h"
#include "framework/gui/gsvgpixmap.h"
#include "framework/gui/stylesheets.h"
#include "framework/gui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

FeedbackPage::FeedbackPage(const QString &iconFileName, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    auto *illustration = new QLabel(this);
    const QString illustrationFile = QStringLiteral(":/vlm_tools/feedback/%1").arg(iconFileName);
    // Captures by value because the lambda outlives the constructor: the signal reports changes
    // only, so the first drawing is done by hand.
    const auto drawIllustration = [illustration, illustrationFile] {
        illustration->setPixmap(GSvgPixmap(illustrationFile, QSize(115, 290)));
    };
    drawIllustration();
    // With the label as context object, the connection ends when the label is destroyed.
    connect(&ColorSchemeSource::instance(), &ColorSchemeSource::colorSchemeChanged, illustration, drawIllustration);
    illustration->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    layout->addWidget(illustration);
    m_contentLayout = new QVBoxLayout;
    layout->addLayout(m_contentLayout);
    setThemedStyleSheet(this, [] { return textEditStyleSheet(); });
}
