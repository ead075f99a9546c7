#include "ui/browser/previewsheet.h"

#include "framework/gui/theme.h"
#include "framework/gui/widgethelpers.h"
#include "ui/stylesheets/appstylesheets.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

PreviewSheet::PreviewSheet(QWidget *parent, const QImage &image)
    : QDialog(parent, Qt::Sheet)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("previewSheetImage"));
    if (!image.isNull()) {
        const QSize larger(int(std::lround(image.width() * 1.5)), int(std::lround(image.height() * 1.5)));
        picture->setPixmap(
            QPixmap::fromImage(image.scaled(larger, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    setThemedStyleSheet(picture, dottedHintBoxStyleSheet);
    layout->addWidget(picture);

    auto *close = new QPushButton(tr("Close"), this);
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
