#pragma once

#include "library/dropanalysis.h"

#include <QDialog>
#include <QList>
#include <QPair>

class QCheckBox;

// Offers the folders of dropped designs for adding, one ticked check box per
// folder; the caller adds what selectedFolders returns after acceptance.
class DropOfferDialog : public QDialog
{
    Q_OBJECT

public:
    DropOfferDialog(QWidget *parent, const QList<DropFolderGroup> &offered);
    ~DropOfferDialog() override;

    // The ticked folders, in offer order.
    QStringList selectedFolders() const;
    QList<QCheckBox *> checkBoxes() const;

private:
    QList<QPair<QCheckBox *, QString>> m_boxes;
};
