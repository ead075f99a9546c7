/*
 * Free helpers for building widgets: holder boxes, help labels, shortcuts, high-resolution
 * pixmaps, aligned label columns, tab order and tool-tip texts. They keep no state between calls
 * and work only on what the caller hands in. The alignment functions and the wrapping functions
 * each share a local builder, which differs per caller only in the side of the stretch or the
 * direction of the box.
 */
#include "framework/gui/widgethelpers.h"

#include "framework/gui/colorschemesource.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSlider>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>

bool isDarkColorScheme()
{
    return ColorSchemeSource::instance().isDark();
}

namespace {

// The stretch takes up the spare width, so a stretch in front pushes the widget to the right edge
// and one behind it keeps the widget at the left.
QWidget *alignedInWidget(QWidget *parent, QWidget *widget, int margin, bool stretchFirst)
{
    auto *holder = new QWidget(parent);
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(margin, margin, margin, margin);
    if (stretchFirst)
        layout->addStretch(100);
    layout->addWidget(widget);
    if (!stretchFirst)
        layout->addStretch(100);
    return holder;
}

QWidget *wrapInBox(QBoxLayout *layout, QWidget *holder, QWidget *first, QWidget *second, QWidget *third,
                   int spacing, int margin)
{
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    // Null entries are skipped, which is what lets callers wrap fewer than three widgets.
    for (QWidget *widget : {first, second, third}) {
        if (widget)
            layout->addWidget(widget);
    }
    return holder;
}

} // namespace

QWidget *rightAlignedInWidget(QWidget *parent, QWidget *widget, int margin)
{
    return alignedInWidget(parent, widget, margin, true);
}

QWidget *leftAlignedInWidget(QWidget *parent, QWidget *widget, int margin)
{
    return alignedInWidget(parent, widget, margin, false);
}

QWidget *wrapInHBox(QWidget *parent, QWidget *first, QWidget *second, QWidget *third, int spacing, int margin)
{
    auto *holder = new QWidget(parent);
    return wrapInBox(new QHBoxLayout(holder), holder, first, second, third, spacing, margin);
}

QWidget *wrapInVBox(QWidget *parent, QWidget *first, QWidget *second, QWidget *third, int spacing, int margin)
{
    auto *holder = new QWidget(parent);
    return wrapInBox(new QVBoxLayout(holder), holder, first, second, third, spacing, margin);
}

QLabel *createHelpLabel(const QString &text, QWidget *parent)
{
    QString table = QStringLiteral("<table><tr><td>") + text + QStringLiteral("</td></tr></table>");
    // Both replacements run after the wrapping, which itself holds neither separator. "A|B", a
    // line feed and "C" thus give one row with the cells A and B and a second row with C. Markup
    // in the text is not escaped and works as markup.
    table.replace(QLatin1Char('|'), QStringLiteral("</td><td>&nbsp;&nbsp;&nbsp;"));
    table.replace(QLatin1Char('\n'), QStringLiteral("</td></tr><tr><td>"));
    auto *label = new QLabel(table, parent);
    label->setProperty("type", QStringLiteral("helpLabel"));
    return label;
}

void addShortcut(QObject *receiver, const QKeySequence &keys, const char *member, bool alsoAmbiguous)
{
    auto *shortcut = new QShortcut(receiver);
    shortcut->setKey(keys);
    // The keys work only while the receiver itself has the focus, not one of its children.
    shortcut->setContext(Qt::WidgetShortcut);
    QObject::connect(shortcut, SIGNAL(activated()), receiver, member);
    // When several active shortcuts share the keys, Qt emits activatedAmbiguously() in place of
    // activated(), so without this connection the slot would not run.
    if (alsoAmbiguous)
        QObject::connect(shortcut, SIGNAL(activatedAmbiguously()), receiver, member);
}

QPixmap loadHiDpiPixmap(const QString &path, qreal ratio, int width, int height)
{
    const int dot = int(path.lastIndexOf(QLatin1Char('.')));
    const QString hiDpiPath = dot < 0 ? path + QStringLiteral("@2x") : path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
    QPixmap pixmap((qFuzzyCompare(ratio, 1.0) && QFileInfo::exists(path)) ? path : hiDpiPath);
    if (pixmap.isNull())
        return pixmap;
    // The logical size is the pixel size divided by the image's own ratio. A 64-pixel image of
    // ratio 2 counts as 32 logical pixels; at a requested ratio of 1.5 the target is then 48
    // pixels. As the aspect ratio is kept, the result can be smaller than the target in one
    // direction.
    if (width <= 0 || height <= 0) {
        width = int(pixmap.width() / pixmap.devicePixelRatio());
        height = int(pixmap.height() / pixmap.devicePixelRatio());
    }
    const QSize target(int(std::round(width * ratio)), int(std::round(height * ratio)));
    if (target != pixmap.size()) {
        pixmap = pixmap.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(ratio);
    }
    return pixmap;
}

void copyToolTipsToBuddies(QObject *root)
{
    const QList<QLabel *> labels = root->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        // The text is copied even when empty, so a label without a tool tip clears that of its
        // buddy.
        if (QWidget *buddy = label->buddy())
            buddy->setToolTip(label->toolTip());
    }
}

void alignLabelColumns(const QList<QLayout *> &layouts)
{
    // Needs two passes: the widest label over all layouts must be known before any column is set.
    // Layouts of other kinds are passed over in both.
    int width = 0;
    // Empty grid cells give a null item, and nested layouts or spacers an item without a widget;
    // neither counts.
    auto widen = [&width](QLayoutItem *item) {
        if (item && item->widget())
            width = std::max(width, item->widget()->sizeHint().width());
    };
    for (QLayout *layout : layouts) {
        if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            for (int row = 0; row < grid->rowCount(); ++row)
                widen(grid->itemAtPosition(row, 0));
        } else if (auto *form = qobject_cast<QFormLayout *>(layout)) {
            for (int row = 0; row < form->rowCount(); ++row)
                widen(form->itemAt(row, QFormLayout::LabelRole));
        }
    }
    for (QLayout *layout : layouts) {
        if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            grid->setColumnMinimumWidth(0, width);
        } else if (auto *form = qobject_cast<QFormLayout *>(layout); form && form->rowCount() > 0) {
            // Widening one label is enough, because a form layout makes its label column as wide
            // as the widest label.
            if (QLayoutItem *item = form->itemAt(0, QFormLayout::LabelRole); item && item->widget())
                item->widget()->setMinimumWidth(width);
        }
    }
}

bool isInputWidget(const QWidget *widget)
{
    // The casts accept subclasses too, so check boxes and push buttons pass as buttons.
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget)
           || qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
           || qobject_cast<const QSlider *>(widget) || qobject_cast<const QComboBox *>(widget);
}

void setTabOrderOfInputs(const QList<QWidget *> &widgets)
{
    // Kept across the outer loop, so the last input of one list entry is linked to the first input
    // of the next.
    QWidget *previous = nullptr;
    for (QWidget *widget : widgets) {
        QList<QWidget *> flat{widget};
        flat += widget->findChildren<QWidget *>();
        for (QWidget *candidate : flat) {
            if (!isInputWidget(candidate))
                continue;
            if (previous)
                QWidget::setTabOrder(previous, candidate);
            previous = candidate;
        }
    }
}

void setExpanding(QWidget *widget, bool horizontal, bool vertical)
{
    // Starts from the widget's present policy, so its other traits, such as height-for-width,
    // survive. A direction that is not expanding can still grow beyond its size hint, but claims
    // no stretch.
    QSizePolicy policy = widget->sizePolicy();
    policy.setHorizontalPolicy(horizontal ? QSizePolicy::Expanding : QSizePolicy::Minimum);
    policy.setHorizontalStretch(horizontal ? 100 : 0);
    policy.setVerticalPolicy(vertical ? QSizePolicy::Expanding : QSizePolicy::Minimum);
    policy.setVerticalStretch(vertical ? 100 : 0);
    widget->setSizePolicy(policy);
}

QFont scaleFont(QWidget *widget, qreal factor)
{
    // A copy: the widget keeps its own font until the caller sets the result.
    QFont font = widget->font();
    font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

QString wrapToolTipText(const QString &text, int maxLength)
{
    if (text.size() < maxLength)
        return text;
    // Existing line breaks are kept by wrapping each line on its own. The parts hold no line feed,
    // so the recursion goes one level deep.
    if (text.contains(QLatin1Char('\n'))) {
        QStringList parts = text.split(QLatin1Char('\n'));
        for (QString &part : parts)
            part = wrapToolTipText(part, maxLength);
        return parts.join(QLatin1Char('\n'));
    }
    QString result;
    // Counts the letters of the words but not the blanks between them, so a line can exceed
    // maxLength. With 10, "aaaa bbbb cc dd" breaks only before "dd": the first line counts 4 + 4 +
    // 2 = 10, though it is 12 characters long. A word longer than maxLength is never split.
    qsizetype lineLength = 0;
    const QStringList words = text.split(QLatin1Char(' '));
    for (const QString &word : words) {
        if (lineLength == 0) {
            result += word;
            lineLength += word.size();
        } else if (lineLength + word.size() > maxLength) {
            result += QLatin1Char('\n') + word;
            lineLength = word.size();
        } else {
            result += QLatin1Char(' ') + word;
            lineLength += word.size();
        }
    }
    return result;
}

QString plainTextToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // The paragraph tag makes Qt read the result as rich text, which turns the escapes back into
    // the original characters; read as plain text, the escapes themselves would show.
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
