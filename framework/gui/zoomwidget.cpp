/*
 * A row of zoom controls around one factor, m_zoom, where 1 means 100 %. The step buttons, the
 * wheel and the percent edit switch auto fit off, update m_zoom and emit zoomScaleChanged() with
 * the origin of the zoom. setZoom() is the way in for a factor from outside and emits nothing.
 * While showZoom() writes to the percent edit, m_updating keeps sliderValueChanged() from treating
 * that as input.
 */
#include "framework/gui/zoomwidget.h"

#include "framework/gui/gsvgiconengine.h"
#include "framework/gui/gintedit.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// The initialiser registers the enum type as the program's statics are set up, so that it can be
// passed through queued connections.
const int zoomOriginTypeId = qRegisterMetaType<ZoomWidget::ZoomOrigin>("ZoomWidget::ZoomOrigin");

// Both lists must stay ascending, and the extended one must begin above the end of this one,
// because it is appended. zoomIn() and zoomOut() search in that order, and mouseZoom() takes the
// first and last entries as its limits.
const QList<double> ZoomSteps{0.1, 0.2, 0.25, 0.33, 0.5, 0.75, 1, 1.5, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const QList<double> ExtendedSteps{15, 20, 25, 30, 40, 50};

// One wheel notch (120) changes the factor by 15 %.
constexpr double WheelDivisor = 800.0;

void setToolTipWithChildren(QWidget *widget, const QString &toolTip)
{
    widget->setToolTip(toolTip);
    const QList<QWidget *> children = widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        child->setToolTip(toolTip);
}

} // namespace

ZoomWidget::ZoomWidget(QWidget *parent, bool extendedRange)
    : QWidget(parent)
    , m_percentEdit(new GIntEdit(this, true, false))
{
    Q_UNUSED(zoomOriginTypeId);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 12, 0);

    auto *label = new QLabel(tr("Zoom:"), this);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(label);
    m_percentEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(m_percentEdit);
    m_zoomOutButton = makeButton(QStringLiteral(":vlm_icons/small/zoom-minus.svg"), QStringLiteral("zoomOut"),
                                 tr("Zoom Out"));
    m_zoomInButton = makeButton(QStringLiteral(":vlm_icons/small/zoom-plus.svg"), QStringLiteral("zoomIn"),
                                tr("Zoom In"));
    m_zoom100Button = makeButton(QStringLiteral(":vlm_icons/small/zoom-1.svg"), QStringLiteral("zoom100"),
                                 tr("Zoom 1:1"));
    m_zoomFitButton = makeButton(QStringLiteral(":vlm_icons/small/zoom-fit.svg"), QStringLiteral("zoomFit"),
                                 tr("Zoom Fit"));
    for (QPushButton *button : {m_zoomOutButton, m_zoomInButton, m_zoom100Button, m_zoomFitButton})
        layout->addWidget(button);
    m_autoFitBox = new QCheckBox(tr("Auto Zoom"), this);
    m_autoFitBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(m_autoFitBox);

    // Must be filled before the scale is set, which reads its ends: 0.1 and 10 give a range of 10
    // to 1000 percent. The extended list ends at 50, matching the 5000 given below.
    m_zoomSteps = ZoomSteps;
    if (extendedRange)
        m_zoomSteps += ExtendedSteps;

    if (extendedRange) {
        m_percentEdit->setScale(GSliderScale<int>(10, 5000, 4, 20, 25, 50, 100));
    } else {
        m_percentEdit->setScale(
            GSliderScale<int>(int(m_zoomSteps.first() * 100), 100, int(m_zoomSteps.last() * 100)));
    }
    m_percentEdit->setMaximumWidth(300);
    showZoom(m_zoom);

    connect(m_percentEdit, &GIntEdit::valueChanged, this, &ZoomWidget::sliderValueChanged);
    connect(m_zoomInButton, &QPushButton::clicked, this, &ZoomWidget::zoomIn);
    connect(m_zoomOutButton, &QPushButton::clicked, this, &ZoomWidget::zoomOut);
    connect(m_zoom100Button, &QPushButton::clicked, this, &ZoomWidget::zoom100);
    connect(m_zoomFitButton, &QPushButton::clicked, this, &ZoomWidget::zoomFit);
    connect(m_autoFitBox, &QCheckBox::toggled, this, &ZoomWidget::autoFitChanged);

    // Comes after the controls are made, since only children that exist now receive the text.
    setToolTipWithChildren(this, toolTipTable());

    // The keys work only once addActionsTo() has put the actions on a widget; here they are just
    // created and owned. Ctrl+= is a second key for zooming in, so that no Shift is needed where
    // plus shares the key with the equals sign.
    m_actions = {
        makeAction(tr("Zoom In"), {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                   &ZoomWidget::zoomIn),
        makeAction(tr("Zoom Out"), {QKeySequence(QKeySequence::ZoomOut)}, &ZoomWidget::zoomOut),
        makeAction(tr("Zoom 1:1"), {QKeySequence(Qt::CTRL | Qt::Key_1)}, &ZoomWidget::zoom100),
        makeAction(tr("Zoom Fit"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, &ZoomWidget::zoomFit),
    };
}

ZoomWidget::~ZoomWidget() = default;

QPushButton *ZoomWidget::makeButton(const QString &icon, const QString &objectName, const QString &accessibleName)
{
    auto *button = new QPushButton(createSvgIcon(icon), QString(), this);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setMaximumWidth(32);
    button->setObjectName(objectName);
    button->setAccessibleName(accessibleName);
    return button;
}

QAction *ZoomWidget::makeAction(const QString &text, const QList<QKeySequence> &shortcuts, void (ZoomWidget::*slot)())
{
    auto *action = new QAction(text, this);
    action->setShortcuts(shortcuts);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

QString ZoomWidget::toolTipTable() const
{
    const QString ctrl = QStringLiteral("Ctrl");
    return QStringLiteral("<table><tr><td><b>") + tr("Zoom") + QStringLiteral("</b></td><td></td></tr><tr><td>")
        + ctrl + QStringLiteral(" +</td><td>&nbsp;&nbsp;") + tr("in") + QStringLiteral("</td></tr><tr><td>") + ctrl
        + QStringLiteral(" -</td><td>&nbsp;&nbsp;") + tr("out") + QStringLiteral("</td></tr><tr><td>") + ctrl
        + QStringLiteral(" 0</td><td>&nbsp;&nbsp;") + tr("fit") + QStringLiteral("</td></tr><tr><td>") + ctrl
        + QStringLiteral(" 1</td><td>&nbsp;&nbsp;1:1</td></tr><tr><td>") + QStringLiteral("Alt")
        + QStringLiteral("+") + tr("Wheel") + QStringLiteral("</td><td>&nbsp;&nbsp;") + tr("continuous")
        + QStringLiteral("</td></tr><tr><td></td><td></td></tr><tr><td><b>") + tr("Pan")
        + QStringLiteral("</b></td><td></td></tr><tr><td>") + tr("Space") + QStringLiteral(" + ") + tr("Drag")
        + QStringLiteral("</td><td>&nbsp;&nbsp;") + tr("pan view") + QStringLiteral("</td></tr></table>");
}

void ZoomWidget::setAutoFitVisible(bool visible)
{
    m_autoFitBox->setVisible(visible);
}

void ZoomWidget::addActionsTo(QWidget *widget)
{
    widget->addActions(m_actions);
}

void ZoomWidget::setZoom(double zoom)
{
    // An unchanged factor is dropped. Others are taken without clamping to the steps, and auto fit
    // stays as it is.
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    showZoom(zoom);
}

void ZoomWidget::setAutoFit(bool autoFit)
{
    // A real change of the box fires toggled, so this call also sets off autoFitChanged().
    m_autoFitBox->setChecked(autoFit);
}

void ZoomWidget::mouseZoom(int delta)
{
    uncheckAutoFit();
    const double t = delta / WheelDivisor;
    // Multiplying one way and dividing the other makes opposite notches cancel out: with 120, t is
    // 0.15 and 2 becomes 2.3; with -120, 2.3 / 1.15 is 2 again. From 0.95 a notch up gives 1.0925,
    // which the check below cuts to 1.
    double zoom = delta > 0 ? m_zoom * (1 + t) : m_zoom / (1 - t);
    zoom = std::max(std::min(zoom, m_zoomSteps.last()), m_zoomSteps.first());
    // A continuous zoom stops at 100 % on its way through.
    if ((m_zoom < 1 && zoom > 1) || (m_zoom > 1 && zoom < 1))
        zoom = 1;
    if (zoom != m_zoom) {
        m_zoom = zoom;
        showZoom(zoom);
    }
    // Sent even when a limit left the factor unchanged.
    emit zoomScaleChanged(m_zoom, ZoomOriginMouse);
}

void ZoomWidget::zoomIn()
{
    // Read before uncheckAutoFit(), so that a listener reacting to the unchecking cannot shift the
    // starting point.
    const double percent = m_percentEdit->value();
    uncheckAutoFit();
    // Takes the first step above the shown percentage: 109 leads to 1.5, and exactly 100 also to
    // 1.5. Past the last step nothing is emitted, though auto fit is already off.
    const auto next = std::find_if(m_zoomSteps.cbegin(), m_zoomSteps.cend(),
                                   [percent](double step) { return percent / 100 < step; });
    if (next == m_zoomSteps.cend())
        return;
    if (*next != m_zoom) {
        m_zoom = *next;
        showZoom(m_zoom);
    }
    emit zoomScaleChanged(*next, ZoomOriginCenter);
}

void ZoomWidget::zoomOut()
{
    const double percent = m_percentEdit->value();
    // The smallest step is the fallback when no step lies below the shown value. Otherwise the
    // loop keeps the last step below it: 109 leads to 1, and 100 to 0.75. At the lower end the
    // signal still goes out, unlike at the upper end of zoomIn().
    double candidate = m_zoomSteps.first();
    uncheckAutoFit();
    for (const double step : std::as_const(m_zoomSteps)) {
        if (!(percent / 100 > step))
            break;
        candidate = step;
    }
    if (candidate != m_zoom) {
        m_zoom = candidate;
        showZoom(m_zoom);
    }
    emit zoomScaleChanged(candidate, ZoomOriginCenter);
}

void ZoomWidget::zoom100()
{
    uncheckAutoFit();
    if (m_zoom != 1) {
        m_zoom = 1;
        showZoom(m_zoom);
    }
    emit zoomScaleChanged(1, ZoomOriginCenter);
}

void ZoomWidget::zoomFit()
{
    // Changes neither m_zoom nor the auto-fit box; a fitted factor appears here once setZoom()
    // hands it in.
    emit fitInView();
}

void ZoomWidget::sliderValueChanged(int value)
{
    if (m_updating)
        return;
    uncheckAutoFit();
    // The edit already shows this value, so showZoom() is not needed; 150 becomes the factor 1.5.
    m_zoom = value / 100.0;
    emit zoomScaleChanged(m_zoom, ZoomOriginCenter);
}

void ZoomWidget::showZoom(double zoom)
{
    m_updating = true;
    // The cast drops the fraction, so 1.0925 shows as 109 while m_zoom keeps the exact factor.
    // Without the flag, a change reported by the edit would come back through sliderValueChanged()
    // and cut m_zoom to 1.09.
    m_percentEdit->setValue(int(zoom * 100));
    m_updating = false;
}

void ZoomWidget::uncheckAutoFit()
{
    // Unchecking sets off autoFitChanged(). The zoom handlers call this before emitting
    // zoomScaleChanged(), so listeners learn that auto fit is off before the new factor arrives.
    if (m_autoFitBox->isChecked())
        m_autoFitBox->setChecked(false);
}
