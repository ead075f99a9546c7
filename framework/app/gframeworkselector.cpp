/*
 * Shows export frameworks in three headed sections and hands back the identifier of the one the
 * user accepts. The rows live in an item model with a filter proxy on top; the view and the
 * selection both work on the proxy, so their indexes are mapped back to find an item. The
 * constructor sets up the models, then the widgets, then the connections, and adds the rows last.
 * Typed text goes to the proxy, selection changes switch the OK button, and OK or a double click
 * stores the identifier and closes the dialog.
 */
#include "framework/app/gframeworkselector.h"

#include "framework/app/gapplication.h"
#include "framework/app/gurlprovider.h"
#include "framework/gui/glinkdispatcher.h"
#include "framework/gui/gtextbutton.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// Headings are told apart by their display text alone: addSection puts this mark in front,
// isHeading looks for it and paint removes it before drawing.
const QString headingMark = QStringLiteral("---");
constexpr int iconSize = 32;

bool isHeading(const QModelIndex &index)
{
    return index.data(Qt::DisplayRole).toString().startsWith(headingMark);
}

} // namespace

// Headings are drawn by hand, other rows by the base class. In a row 480 wide starting at 0, a
// title 60 wide begins at 240 - 30 = 210; the lines then run from 0 to 200 and from 280 to the
// right edge, 10 clear of the text.
void GFrameworkListRenderDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    if (!isHeading(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString().remove(headingMark);
    const int textWidth = QFontMetrics(option.font).horizontalAdvance(text);
    const QRect row = option.rect;
    // The view draws other rows with the same painter, so the pen and font set here must not
    // outlast this call.
    painter->save();
    painter->setPen(QPen(QApplication::palette().dark(), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const int textLeft = row.left() + row.width() / 2 - textWidth / 2;
    painter->drawText(QRectF(row.translated(row.width() / 2 - textWidth / 2, 0)), text, QTextOption());
    painter->setFont(option.font);
    const int y = row.center().y();
    painter->drawLine(row.left(), y, textLeft - 10, y);
    painter->drawLine(textLeft + textWidth + 10, y, row.right(), y);
    painter->restore();
}

QSize GFrameworkListRenderDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (isHeading(index))
        return QSize(4, QFontMetrics(option.font).height());
    return QStyledItemDelegate::sizeHint(option, index);
}

GFrameworkSelector::GFrameworkSelector(QWidget *parent, const QList<const GFrameworkEntry *> &popular,
                                       const QList<const GFrameworkEntry *> &generic,
                                       const QList<const GFrameworkEntry *> &all, const QString &currentFramework)
    : QDialog(parent, Qt::Sheet)
    , m_currentFramework(currentFramework)
    , m_filterModel(new QSortFilterProxyModel(this))
    , m_itemModel(new QStandardItemModel(this))
    , m_selectionModel(new QItemSelectionModel(m_filterModel, this))
{
    // The proxy searches FilterRole instead of the visible text. A row without that data counts as
    // empty: it shows while the search is empty and disappears once something is typed.
    m_filterModel->setSourceModel(m_itemModel);
    m_filterModel->setFilterRole(FilterRole);
    m_filterModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    setupForm();
    setWindowModality(Qt::WindowModal);

    const bool converting = !currentFramework.isEmpty();
    m_applyDefaultsCheckbox->setVisible(converting);
    if (converting)
        m_okButton->setText(tr("Convert"));
    m_filterLineEdit->setFocus();

    // This lookup and the one for the button box depend on the object names given in setupForm, so
    // change them together.
    connect(findChild<GTextButton *>(QStringLiteral("createExporterLabel")), &QAbstractButton::clicked, this,
            &GFrameworkSelector::createExporterClicked);
    connect(m_okButton, &QPushButton::clicked, this, &GFrameworkSelector::createButtonClicked);
    connect(findChild<QDialogButtonBox *>(QStringLiteral("buttonBox")), &QDialogButtonBox::rejected, this,
            &QDialog::reject);
    connect(m_selectionModel, &QItemSelectionModel::selectionChanged, this,
            &GFrameworkSelector::frameworkSelectionChanged);
    connect(m_list, &QListView::doubleClicked, this, &GFrameworkSelector::frameworkDoubleClicked);
    connect(m_filterLineEdit, &QLineEdit::textEdited, this, &GFrameworkSelector::setFilter);
    connect(m_filterLineEdit, &QLineEdit::editingFinished, this, &GFrameworkSelector::filterFinished);
    auto *down = new QShortcut(QKeySequence::MoveToNextLine, m_filterLineEdit);
    // Ties the key to the search field having the focus; inside the list it keeps moving the
    // selection.
    down->setContext(Qt::WidgetShortcut);
    connect(down, &QShortcut::activated, this, &GFrameworkSelector::filterFinished);

    addSection(Popular, popular);
    addSection(Generic, generic);
    addSection(All, all);

    m_list->setItemDelegate(m_delegate);
    // A preselected row has already reported itself through selectionChanged. Without one no
    // signal was sent, and this call is what disables OK at the start.
    frameworkSelectionChanged();
}

GFrameworkSelector::~GFrameworkSelector()
{
    // The view must let go of the models before they go.
    m_list->setModel(nullptr);
}

// The box starts checked and is hidden when there is no current framework, so the answer is then
// true unless a caller unchecks it.
bool GFrameworkSelector::applyDefaults() const
{
    return m_applyDefaultsCheckbox->isChecked();
}

void GFrameworkSelector::setTexts(const QString &title, const QString &label)
{
    setWindowTitle(title);
    m_selectFrameworkLabel->setText(label);
}

void GFrameworkSelector::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("GFrameworkSelector"));
    resize(502, 635);
    auto *mainLayout = new QHBoxLayout(this);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setSpacing(20);
    mainLayout->setContentsMargins(20, 20, 20, 20);
    auto *rightLayout = new QVBoxLayout;
    rightLayout->setObjectName(QStringLiteral("rightLayout"));
    rightLayout->setSpacing(12);

    m_selectFrameworkLabel = new QLabel(tr("<b>Convert to framework:</b>"), this);
    m_selectFrameworkLabel->setObjectName(QStringLiteral("selectFrameworkLabel"));
    m_selectFrameworkLabel->setContextMenuPolicy(Qt::NoContextMenu);
    rightLayout->addWidget(m_selectFrameworkLabel);

    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("frameworkList"));
    m_list->setViewMode(QListView::ListMode);
    m_list->setModel(m_filterModel);
    // Has to follow setModel, which gives the view a new selection model of its own and would
    // replace this one.
    m_list->setSelectionModel(m_selectionModel);
    m_list->setIconSize(QSize(iconSize, iconSize));
    m_delegate = new GFrameworkListRenderDelegate(this);
    rightLayout->addWidget(m_list);

    m_filterLineEdit = new QLineEdit(this);
    m_filterLineEdit->setObjectName(QStringLiteral("filterLineEdit"));
    m_filterLineEdit->setPlaceholderText(tr("Search"));
    rightLayout->addWidget(m_filterLineEdit);

    rightLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed));

    m_applyDefaultsCheckbox = new QCheckBox(tr("Update project settings to recommended values"), this);
    m_applyDefaultsCheckbox->setObjectName(QStringLiteral("applyDefaultsCheckbox"));
    m_applyDefaultsCheckbox->setChecked(true);
    rightLayout->addWidget(m_applyDefaultsCheckbox);

    auto *bottomLayout = new QHBoxLayout;
    bottomLayout->setObjectName(QStringLiteral("rightHorizontalLayout"));
    auto *createExporter = new GTextButton(this);
    createExporter->setObjectName(QStringLiteral("createExporterLabel"));
    createExporter->setLinkStyle();
    createExporter->setButtonText(tr("Create your own data format..."));
    bottomLayout->addWidget(createExporter);
    auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    bottomLayout->addWidget(buttonBox);
    rightLayout->addLayout(bottomLayout);
    mainLayout->addLayout(rightLayout, 2);

    m_okButton = buttonBox->button(QDialogButtonBox::Ok);
    setWindowTitle(tr("Convert to framework"));
    setTabOrder(m_list, m_filterLineEdit);
    setTabOrder(m_filterLineEdit, m_applyDefaultsCheckbox);
}

void GFrameworkSelector::addSection(Section section, const QList<const GFrameworkEntry *> &entries)
{
    // Indexed by Section, so the order must match the enum: Popular is 0, Generic is 1, All is 2.
    const QString names[] = {tr("popular"), tr("generic"), tr("all")};
    auto *heading = new QStandardItem(headingMark + names[section]);
    heading->setFlags(Qt::NoItemFlags);
    m_itemModel->appendRow(heading);
    for (const GFrameworkEntry *entry : entries) {
        auto *item = new QStandardItem(entry->icon(), entry->displayName());
        item->setEditable(false);
        item->setSizeHint(QSize(-1, int(iconSize * 1.25)));
        item->setData(entry->identifier(), IdentifierRole);
        // Only the "all" section takes part in the search, and without the
        // formats that are on their way out.
        if (section == All && !entry->displayName().contains(QStringLiteral("deprecated"), Qt::CaseInsensitive))
            item->setData(entry->displayName(), FilterRole);
        // The item must be in the model first, because its index is invalid until then and could
        // not be mapped to the proxy. A framework listed under both popular and all is selected
        // under popular: at the second match a selection already exists.
        m_itemModel->appendRow(item);
        if (entry->identifier() == m_currentFramework && !m_selectionModel->hasSelection())
            m_selectionModel->select(m_filterModel->mapFromSource(item->index()), QItemSelectionModel::ClearAndSelect);
    }
    m_list->setIconSize(QSize(iconSize, iconSize));
}

// Rows of the proxy shift as entries are hidden: the first search result may be row 20 of the item
// model. Headings carry no IdentifierRole data, which reads as an empty string.
QString GFrameworkSelector::identifierAt(const QModelIndex &filterIndex) const
{
    return m_filterModel->mapToSource(filterIndex).data(IdentifierRole).toString();
}

// Without a selection, or with an empty identifier, the dialog stays open, so accepting it here
// means there is a framework to return.
void GFrameworkSelector::createButtonClicked()
{
    const QModelIndexList selected = m_selectionModel->selectedIndexes();
    if (selected.isEmpty())
        return;
    m_selectedFramework = identifierAt(selected.first());
    if (!m_selectedFramework.isEmpty())
        done(QDialog::Accepted);
}

void GFrameworkSelector::createExporterClicked()
{
    GApplication *application = GApplication::instance();
    QSharedPointer<GUrlProvider> provider =
        application ? application->urlProvider()
                    : QSharedPointer<GUrlProvider>::create(QCoreApplication::applicationName());
    if (provider)
        GLinkDispatcher::openLink(provider->redirectUrl(QStringLiteral("custom-exporter"), {}));
}

void GFrameworkSelector::frameworkSelectionChanged()
{
    const bool one = m_selectionModel->selectedIndexes().size() == 1;
    m_okButton->setEnabled(one);
    m_okButton->setDefault(one);
}

void GFrameworkSelector::frameworkDoubleClicked(const QModelIndex &index)
{
    m_selectedFramework = identifierAt(index);
    if (!m_selectedFramework.isEmpty())
        done(QDialog::Accepted);
}

// The text is matched literally, so a dot or an asterisk stands for itself. The earlier pick is
// dropped as the new filter may hide it, and OK goes off with it.
void GFrameworkSelector::setFilter(const QString &text)
{
    m_filterModel->setFilterFixedString(text);
    m_selectionModel->clearSelection();
}

// Reached when editing ends or by the move-down key. While a search text applies, headings are
// filtered out, so row 0 of the proxy is the first matching framework.
void GFrameworkSelector::filterFinished()
{
    m_list->setFocus();
    m_selectionModel->select(m_filterModel->index(0, 0),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
