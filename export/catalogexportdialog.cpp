/*
 * Offers three exclusive design choices and a paper list, and turns the state of the widgets into
 * a CatalogExportConfig when asked. The counts shape just the labels and the initial choice; the
 * dialog never sees the designs themselves, so its caller has to resolve the chosen set. Accepting
 * stores the paper size before the dialog closes, while Cancel goes straight to reject and stores
 * nothing.
 */
#include "export/catalogexportdialog.h"

#include "export/catalogpagesize.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CatalogExportDialog::CatalogExportDialog(QWidget *parent, bool print, int allCount, int visibleCount,
                                         int selectedCount)
    : QDialog(parent, Qt::Sheet)
{
    setWindowTitle(tr("Export Catalog"));
    setMinimumWidth(300);
    auto *layout = new QVBoxLayout(this);

    auto *designs = new QGroupBox(tr("Designs"), this);
    auto *designsLayout = new QVBoxLayout(designs);
    m_allButton = new QRadioButton(tr("All designs (%1)").arg(allCount), designs);
    m_visibleButton = new QRadioButton(tr("Currently visible designs (%1)").arg(visibleCount), designs);
    m_selectedButton = new QRadioButton(tr("Selected designs (%1)").arg(selectedCount), designs);
    auto *group = new QButtonGroup(designs);
    group->setExclusive(true);
    for (QRadioButton *button : {m_allButton, m_visibleButton, m_selectedButton}) {
        group->addButton(button);
        designsLayout->addWidget(button);
    }
    // With equal counts both choices would mean the same number of designs, so this one is
    // dropped.
    m_visibleButton->setHidden(visibleCount == allCount);
    m_selectedButton->setEnabled(selectedCount > 0);
    // A selection wins, then a real subset, then everything: 120 designs with 30 visible and none
    // selected start on "visible", but with 0 visible they start on "all".
    if (selectedCount > 0)
        m_selectedButton->setChecked(true);
    else if (visibleCount > 0 && visibleCount < allCount)
        m_visibleButton->setChecked(true);
    else
        m_allButton->setChecked(true);
    layout->addWidget(designs);

    auto *paper = new QGroupBox(tr("Paper size"), this);
    auto *paperLayout = new QVBoxLayout(paper);
    m_pageSizeCombo = new QComboBox(paper);
    m_pageSizeCombo->setObjectName(QStringLiteral("catalogPageSizeCombo"));
    for (const CatalogPaper &entry : catalogPapers())
        m_pageSizeCombo->addItem(tr(entry.text), entry.pageSizeId);
    // catalogPageSize() returns a size from catalogPapers(), so findData finds the item just added
    // for it.
    m_pageSizeCombo->setCurrentIndex(m_pageSizeCombo->findData(catalogPageSize()));
    paperLayout->addWidget(m_pageSizeCombo);
    layout->addWidget(paper);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(print ? tr("Print") : tr("Save PDF"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    // Goes to this class's accept, which stores the paper, and not to QDialog's.
    connect(buttons, &QDialogButtonBox::accepted, this, &CatalogExportDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    buttons->setFocus();
}

CatalogExportConfig CatalogExportDialog::config() const
{
    CatalogExportConfig config;
    if (m_allButton->isChecked())
        config.designSet = CatalogExportConfig::AllDesigns;
    else if (m_selectedButton->isChecked())
        config.designSet = CatalogExportConfig::SelectedDesigns;
    else
        config.designSet = CatalogExportConfig::VisibleDesigns;
    config.pageSizeId = selectedPageSize();
    return config;
}

int CatalogExportDialog::selectedPageSize() const
{
    if (m_pageSizeCombo->currentIndex() < 0)
        return QPageSize::A4;
    return m_pageSizeCombo->currentData().toInt();
}

void CatalogExportDialog::accept()
{
    // Stored first, so that whoever reacts to the closing dialog already reads the new default.
    setCatalogPageSize(selectedPageSize());
    QDialog::accept();
}
