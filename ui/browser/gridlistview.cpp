/*
 * Shows designs as a wrapping grid of tiles, with a hint panel laid over the viewport and a footer
 * line painted below the last tile. The delegate holds the tile size, so a new scale goes to it
 * first and the items are then laid out again. Resizing and scaling both recompute how many tiles
 * fit, and listeners hear of it only when the number changes. The footer is not a model row:
 * footerRect() places it in scrolled-content coordinates, updateGeometries() extends the scroll
 * range to reach it, and paintEvent() draws it. Opening designs and acting on hint buttons are
 * left to whoever receives the signals.
 */
#include "ui/browser/gridlistview.h"

#include "framework/gui/theme.h"
#include "ui/browser/embroiderygriddelegate.h"
#include "ui/browser/gridaccessibility.h"
#include "ui/browser/usagerecord.h"
#include "ui/stylesheets/appstylesheets.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Used both for the view's spacing and in visibleCapacity(), which would miscount if the two
// differed.
constexpr int tileSpacing = 20;
// Kept free above the footer and again below it.
constexpr int footerGap = 21;

QFont scaledFont(QFont font, double factor)
{
    // A font sized in pixels reports a point size of -1, so whichever unit is in use gets scaled.
    // At factor 1.4, 9 points give 12.6, rounded to 13.
    if (font.pointSizeF() > 0)
        font.setPointSize(int(std::lround(font.pointSizeF() * factor)));
    else
        font.setPixelSize(int(std::lround(font.pixelSize() * factor)));
    return font;
}

QLabel *hintLabel(QWidget *panel, const QString &name, const QMargins &margins)
{
    auto *label = new QLabel(panel);
    label->setObjectName(name);
    // A hint can name a folder, which must read as written.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setContentsMargins(margins);
    return label;
}

void wrapText(QLabel *label)
{
    label->setWordWrap(true);
    QSizePolicy policy = label->sizePolicy();
    // Lets the panel's layout ask how tall the wrapped text is at a given width, which
    // layoutHintPanel() depends on.
    policy.setHeightForWidth(true);
    label->setSizePolicy(policy);
}

} // namespace

GridListView::GridListView(QWidget *parent)
    : QListView(parent)
{
    // Accessibility factories are registered for the whole process, so the first grid does it for
    // all later ones.
    static bool factoryInstalled = false;
    if (!factoryInstalled) {
        factoryInstalled = true;
        QAccessible::installFactory(gridListViewAccessibleFactory);
    }
    setViewMode(IconMode);
    setMovement(Static);
    setFlow(LeftToRight);
    setWrapping(true);
    setResizeMode(Adjust);
    setLayoutMode(SinglePass);
    // Lets the view take one item's size for all of them, so the delegate must not vary the size
    // by row.
    setUniformItemSizes(true);

    // setItemDelegate() does not take ownership; the parent given here does.
    m_delegate = new EmbroideryGridDelegate(this);
    setItemDelegate(m_delegate);
    connect(m_delegate, &EmbroideryGridDelegate::menuButtonPressed, this, &GridListView::tileMenuButtonPressed);

    setFrameShape(QFrame::NoFrame);
    setThemedStyleSheet(this, gridViewStyleSheet, true);
    setSpacing(tileSpacing);
    createHintPanel();

    setSelectionMode(ExtendedSelection);
    setSelectionRectVisible(true);
    setAutoScroll(true);
    setEditTriggers(NoEditTriggers);
    viewport()->setAttribute(Qt::WA_Hover);
}

GridListView::~GridListView() = default;

void GridListView::createHintPanel()
{
    m_hintPanel = new QWidget(viewport());
    m_hintPanel->setObjectName(QStringLiteral("hintPanel"));
    m_titleLabel = hintLabel(m_hintPanel, QStringLiteral("hintTitle"), QMargins(0, 0, 0, 0));
    m_subtitleLabel = hintLabel(m_hintPanel, QStringLiteral("hintSubtitle"), QMargins(0, 0, 0, 10));
    m_illustrationLabel = hintLabel(m_hintPanel, QStringLiteral("hintIllustration"), QMargins(0, 0, 0, 10));
    m_footnoteLabel = hintLabel(m_hintPanel, QStringLiteral("hintFootnote"), QMargins(0, 10, 0, 0));
    for (QLabel *label : {m_titleLabel, m_subtitleLabel, m_footnoteLabel})
        wrapText(label);
    setThemedStyleSheet(m_footnoteLabel, hintLabelStyleSheet, true);

    m_actionButton = new QPushButton(m_hintPanel);
    m_actionButton->setObjectName(QStringLiteral("hintButton"));
    connect(m_actionButton, &QPushButton::clicked, this, &GridListView::hintActionClicked);

    auto *layout = new QVBoxLayout(m_hintPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    m_buttonRow = new QHBoxLayout;
    m_buttonRow->setSpacing(10);
    // The stretches at both ends centre the buttons. updateSecondaryButtons() relies on the
    // closing stretch staying last in the row.
    m_buttonRow->addStretch();
    m_buttonRow->addWidget(m_actionButton);
    m_buttonRow->addStretch();
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_subtitleLabel);
    layout->addWidget(m_illustrationLabel);
    layout->addLayout(m_buttonRow);
    layout->addWidget(m_footnoteLabel);
    m_hintPanel->hide();
}

// An empty title hides the whole panel, whatever else the hint holds. The presence of an
// illustration picks the styling of title, button and grid.
void GridListView::setHint(const Hint &hint)
{
    m_illustrationLabel->setPixmap(hint.illustration);
    m_titleLabel->setText(hint.title);
    m_subtitleLabel->setText(hint.subtitle);
    m_actionButton->setText(hint.actionText);
    m_footnoteLabel->setText(hint.footnote);
    updateSecondaryButtons(hint.secondaryActions);

    const bool illustrated = !hint.illustration.isNull();
    // The base comes from the subtitle because the title's own font is overwritten here. Scaling
    // that one would compound with every hint: 10 points, then 14, then 20.
    const QFont base = m_subtitleLabel->font();
    QFont titleFont = illustrated ? scaledFont(base, 1.4) : base;
    titleFont.setBold(illustrated);
    m_titleLabel->setFont(titleFont);
    // A title without a picture is a note on the grid: it takes the hint colour,
    // which reads on the grid in both schemes (the placeholder grey did not).
    m_titleLabel->setForegroundRole(QPalette::Text);
    if (illustrated) {
        clearThemedStyleSheet(m_titleLabel);
        setThemedStyleSheet(m_actionButton, roundedButtonStyleSheet, true);
    } else {
        setThemedStyleSheet(m_titleLabel, hintLabelStyleSheet, true);
        clearThemedStyleSheet(m_actionButton);
    }
    // Restyling the view is costly, so it happens only when a picture appears or goes away.
    if (illustrated != m_hintIllustrated) {
        m_hintIllustrated = illustrated;
        setThemedStyleSheet(this, illustrated ? gridHintStyleSheet : gridViewStyleSheet, true);
    }

    m_subtitleLabel->setVisible(!hint.subtitle.isEmpty());
    m_actionButton->setVisible(!hint.actionText.isEmpty());
    m_footnoteLabel->setVisible(!hint.footnote.isEmpty());
    m_hintPanel->setVisible(!hint.title.isEmpty());
    // Must come last, as the measurement depends on the texts, fonts and visibility set above.
    layoutHintPanel();
}

// Buttons are added as needed and reused, never removed. Going from three texts to one leaves the
// buttons at 1 and 2 cleared and hidden.
void GridListView::updateSecondaryButtons(const QStringList &texts)
{
    while (m_secondaryButtons.size() < texts.size()) {
        const int index = int(m_secondaryButtons.size());
        auto *button = new QPushButton(m_hintPanel);
        button->setObjectName(QStringLiteral("hintSecondaryButton%1").arg(index));
        // The index is captured by value and equals the button's place in the list, so it stays
        // right when the button is reused.
        connect(button, &QPushButton::clicked, this, [this, index] { emit hintSecondaryActionClicked(index); });
        // Inserts just before the closing stretch, which keeps the buttons in index order after
        // the main one.
        m_buttonRow->insertWidget(m_buttonRow->count() - 1, button);
        m_secondaryButtons.append(button);
    }
    for (int i = 0; i < m_secondaryButtons.size(); ++i) {
        QPushButton *button = m_secondaryButtons.at(i);
        const bool used = i < texts.size();
        button->setText(used ? texts.at(i) : QString());
        button->setVisible(used);
    }
}

void GridListView::layoutHintPanel()
{
    if (m_titleLabel->text().isEmpty())
        return;
    const QRect area = viewport()->rect();
    const QPixmap pixmap = m_illustrationLabel->pixmap();
    // The pixmap's width is in device pixels: 600 at a ratio of 2 takes 300 on screen, and with
    // the margin of 80 the viewport must be at least 380 wide.
    const bool fitsWidth =
        !pixmap.isNull() && area.width() >= int(std::ceil(pixmap.width() / pixmap.devicePixelRatio())) + 80;
    m_illustrationLabel->setVisible(fitsWidth);
    // Hidden children leave the layout only once it is activated again.
    auto measure = [this, &area](int &w, int &h) {
        m_hintPanel->layout()->activate();
        w = std::min(m_hintPanel->sizeHint().width(), area.width() - 40);
        // Text wrapped to a capped width can need more height than the size hint says, so the
        // larger of the two counts.
        h = std::max(m_hintPanel->sizeHint().height(), m_hintPanel->heightForWidth(w));
    };
    int w = 0;
    int h = 0;
    measure(w, h);
    // If the panel is too tall, the picture is given up before any words, and the panel is
    // measured again without it.
    if (fitsWidth && area.height() < h) {
        m_illustrationLabel->setVisible(false);
        measure(w, h);
    }
    // A panel that is still too tall overflows evenly: 400 high in a viewport of 300, it starts at
    // -50.
    m_hintPanel->setGeometry(area.left() + (area.width() - w) / 2, area.top() + (area.height() - h) / 2, w, h);
}

void GridListView::setFooterText(const QString &text)
{
    if (text == m_footerText)
        return;
    m_footerText = text;
    updateGeometries();
    viewport()->update();
}

void GridListView::setScaleFactor(double factor)
{
    m_delegate->setScale(factor);
    // The view has cached positions for the old tile size, so a repaint alone would not move the
    // tiles.
    doItemsLayout();
    viewport()->update();
    updateVisibleCapacity();
}

// With tiles of 180 by 200 in a viewport of 1000 by 700, 980 / 200 gives 4 columns and 680 / 220
// rounds up to 4 rows, plus one, so 20. The extra row allows for tiles cut off at both edges while
// scrolling. The lower bound of one keeps a tiny viewport from yielding zero or less.
int GridListView::visibleCapacity() const
{
    const QSize size = viewport()->size();
    const int columns = (size.width() - tileSpacing) / (m_delegate->tileWidth() + tileSpacing);
    const int rows =
        int(std::ceil(double(size.height() - tileSpacing) / (m_delegate->tileHeight() + tileSpacing))) + 1;
    return std::max(rows, 1) * std::max(columns, 1);
}

void GridListView::updateVisibleCapacity()
{
    const int capacity = visibleCapacity();
    if (capacity == m_lastVisibleCapacity)
        return;
    m_lastVisibleCapacity = capacity;
    emit visibleCapacityChanged(capacity);
}

void GridListView::setMenuIndex(const QModelIndex &index)
{
    m_delegate->setMenuIndex(index);
    // Repaints everything, as the tile that loses the menu changes along with the one that gains
    // it.
    viewport()->update();
}

QRect GridListView::footerRect() const
{
    if (m_footerText.isEmpty() || !model())
        return {};
    const int rows = model()->rowCount(rootIndex());
    if (rows == 0)
        return {};
    const QRect last = visualRect(model()->index(rows - 1, modelColumn(), rootIndex()));
    // visualRect() is relative to the viewport, so adding the scroll value makes the result
    // independent of scrolling. Scrolled by 300 with the last tile ending at 500, the footer
    // starts at 300 + 500 + 21 = 821.
    return QRect(0, verticalScrollBar()->value() + last.bottom() + footerGap, viewport()->width(),
                 fontMetrics().height());
}

void GridListView::paintEvent(QPaintEvent *event)
{
    // The base class paints the tiles first. The footer has its own painter, shifted back from
    // content to viewport coordinates.
    QListView::paintEvent(event);
    const QRect footer = footerRect();
    if (footer.isNull())
        return;
    QPainter painter(viewport());
    painter.setPen(QColor(hintTextColor()));
    painter.drawText(footer.translated(0, -verticalScrollBar()->value()), Qt::AlignCenter, m_footerText);
}

void GridListView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    layoutHintPanel();
    updateVisibleCapacity();
}

void GridListView::updateGeometries()
{
    QListView::updateGeometries();
    // Changing the scroll range below can lead back into this method; the nested call stops here
    // instead of extending the range again.
    if (m_updatingScrollRange)
        return;
    const QRect footer = footerRect();
    if (footer.isNull())
        return;
    // The last scroll position must show the footer and its gap: a footer ending at 835 in a
    // viewport 600 high needs 835 + 21 - 600 = 256.
    const int needed = std::max(0, footer.bottom() + footerGap - viewport()->height());
    QScrollBar *bar = verticalScrollBar();
    // The range is only ever lengthened here, never cut below what the base class worked out for
    // the tiles.
    if (bar->maximum() >= needed)
        return;
    const bool wasUpdating = m_updatingScrollRange;
    m_updatingScrollRange = true;
    bar->setRange(0, needed);
    bar->setPageStep(viewport()->height());
    m_updatingScrollRange = wasUpdating;
}

void GridListView::keyPressEvent(QKeyEvent *event)
{
    // Keys on the numeric pad carry an extra modifier, which would defeat the exact comparisons
    // below.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((modifiers == Qt::ControlModifier && event->key() == Qt::Key_D)
        || (modifiers == Qt::NoModifier && event->key() == Qt::Key_Escape)) {
        clearSelection();
        return;
    }
    // Taken before the base class, which would use Space for selecting; modifiers are not looked
    // at.
    if (event->key() == Qt::Key_Space) {
        emit openSelection();
        return;
    }
    QAbstractItemView::keyPressEvent(event);
}

// The base handler is not called, so its own double-click handling does not run. Other buttons are
// swallowed without effect.
void GridListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    recordUsage(QStringLiteral("CenterView"), QStringLiteral("design double-clicked"));
    emit openSelection();
}

// A press or release on a tile's overlay controls leaves the selection alone, so using them does
// not drop a multiple selection. Both events are covered because extended selection can also
// change on release.
QItemSelectionModel::SelectionFlags GridListView::selectionCommand(const QModelIndex &index,
                                                                   const QEvent *event) const
{
    if (event && index.isValid()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            QStyleOptionViewItem option;
            initViewItemOption(&option);
            // initViewItemOption() does not know the tile, so its rectangle is filled in for the
            // hit test, in the same viewport coordinates as the mouse position.
            option.rect = visualRect(index);
            if (m_delegate->isOverlayHit(option, mouse->position().toPoint()))
                return QItemSelectionModel::NoUpdate;
        }
    }
    return QListView::selectionCommand(index, event);
}
