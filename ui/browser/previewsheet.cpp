/*
 * Shows one preview, enlarged by half, in a sheet with an optional line on what went wrong.
 * Everything is built in the constructor from what the caller passes in. A mouse press, a key
 * press or the button closes it.
 */
#include "ui/browser/previewsheet.h"

#include "framework/gui/theme.h"
#include "framework/gui/widgethelpers.h"
#include "ui/stylesheets/appstylesheets.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

PreviewSheet::PreviewSheet(QWidget *parent, const QImage &image, const QString &fileName, const QString &problem)
    : QDialog(parent, Qt::Sheet)
{
    setWindowTitle(fileName);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("previewSheetImage"));
    if (!image.isNull()) {
        // An image of 101 by 80 becomes 152 by 120, as 151.5 rounds up. A null image leaves the
        // label without a picture.
        const QSize larger(int(std::lround(image.width() * 1.5)), int(std::lround(image.height() * 1.5)));
        picture->setPixmap(
            QPixmap::fromImage(image.scaled(larger, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    setThemedStyleSheet(picture, dottedHintBoxStyleSheet);
    layout->addWidget(picture);

    if (!problem.isEmpty()) {
        auto *reason = new QLabel(problem, this);
        reason->setObjectName(QStringLiteral("previewSheetProblem"));
        reason->setTextFormat(Qt::PlainText);
        reason->setWordWrap(true);
        reason->setContentsMargins(20, 10, 20, 0);
        layout->addWidget(reason);
    }

    auto *close = new QPushButton(tr("Close"), this);
    // Without focus the button takes no keys, so they reach keyPressEvent.
    close->setFocusPolicy(Qt::NoFocus);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(rightAlignedInWidget(this, close, 20));
}

void PreviewSheet::mousePressEvent(QMouseEvent *)
{
    close();
}

void PreviewSheet::keyPressEvent(QKeyEvent *)
{
    close();
}
