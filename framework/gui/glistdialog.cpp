/*
 * Builds a message dialog in code and sizes it to its list. The constructor lays out the widgets
 * through setupForm, after which callers add buttons and lines; addItem hands the text to growFor,
 * which accumulates the wanted size in m_contentSize. A click travels from m_buttonGroup to
 * done(), which ends exec with the button's id.
 */
#include "framework/gui/glistdialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
constexpr int LineSpacing = 3;
constexpr int LinePadding = 40;
// Room for the label, the button row and the frame around the list.
constexpr QSize FrameRoom(60, 150);
constexpr QSize NoActiveWindowBound(640, 480);
} // namespace

GListDialog::GListDialog(QWidget *parent, const QString &title, const QString &text)
    : QDialog(parent)
{
    // Must come first: it creates m_label and m_list, and its default title and sentence are
    // replaced below.
    setupForm();
    setWindowTitle(title);
    m_label->setText(text);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    connect(&m_buttonGroup, &QButtonGroup::idClicked, this, &GListDialog::buttonClicked);
}

GListDialog::~GListDialog() = default;

void GListDialog::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("GListDialog"));
    resize(419, 225);

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(10);
    auto *inner = new QVBoxLayout();
    inner->setObjectName(QStringLiteral("verticalLayout"));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("mLabel"));
    inner->addWidget(m_label);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("mList"));
    inner->addWidget(m_list);
    outer->addLayout(inner);

    m_buttonLayout = new QHBoxLayout();
    m_buttonLayout->setObjectName(QStringLiteral("mButtonLayout"));
    // The expanding spacer comes first in the row and pushes the buttons added later to the right.
    m_buttonLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outer->addLayout(m_buttonLayout);

    setWindowTitle(tr("Dialog"));
    m_label->setText(tr("Something happened:"));
    QMetaObject::connectSlotsByName(this);
}

void GListDialog::addButton(const QString &text, int id)
{
    auto *button = new QPushButton(text, this);
    // QButtonGroup replaces an id of -1 with one of its own, and 0 equals the result of a
    // dismissed dialog, so positive ids are the clear choice.
    m_buttonGroup.addButton(button, id);
    m_buttonLayout->addWidget(button);
}

void GListDialog::addItem(const QString &text)
{
    m_list->addItem(text);
    growFor(text);
}

void GListDialog::addItem(const QIcon &icon, const QString &text)
{
    m_list->addItem(new QListWidgetItem(icon, text));
    growFor(text);
}

void GListDialog::growFor(const QString &text)
{
    const QFontMetrics metrics(m_list->font());
    // A default QSize is -1 by -1. With a font height of 16, three lines give -1 + 3 * 19 = 56,
    // and FrameRoom makes 206; a text 200 pixels wide gives 240 + 60 = 300.
    m_contentSize.setHeight(m_contentSize.height() + metrics.height() + LineSpacing);
    m_contentSize.setWidth(std::max(m_contentSize.width(), metrics.horizontalAdvance(text) + LinePadding));

    const QWidget *active = QApplication::activeWindow();
    const QSize bound = active ? active->size() : NoActiveWindowBound;
    resize((m_contentSize + FrameRoom).boundedTo(bound));
}

void GListDialog::buttonClicked(int id)
{
    done(id);
}
