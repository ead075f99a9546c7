#pragma once

#include "export/catalogexportconfig.h"

#include <QDialog>

class QComboBox;
class QRadioButton;

// Asks which designs go into a catalog and on which paper it is laid out.
// Accepting stores the paper size as the next default.
class CatalogExportDialog : public QDialog
{
    Q_OBJECT

public:
    // print: the accept button says "Print" instead of "Save PDF".
    CatalogExportDialog(QWidget *parent, bool print, int allCount, int visibleCount, int selectedCount);

    CatalogExportConfig config() const;
    // The paper size of the current item; A4 when no item is current.
    int selectedPageSize() const;

public slots:
    void accept() override;

private:
    QRadioButton *m_allButton = nullptr;
    QRadioButton *m_visibleButton = nullptr;
    QRadioButton *m_selectedButton = nullptr;
    QComboBox *m_pageSizeCombo = nullptr;
};
