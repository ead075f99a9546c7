/*
 * Builds the list of check boxes from the offered groups and later reads the ticks back as paths.
 * Each box is stored beside its full folder path, so the result does not depend on the label,
 * which holds only an escaped display name and a design count.
 */
#include "ui/panels/dropofferdialog.h"

#include "framework/gui/widgethelpers.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DropOfferDialog::DropOfferDialog(QWidget *parent, const QList<DropFolderGroup> &offered)
    : QDialog(parent)
{
    setWindowTitle(tr("Add folders"));
    setMinimumWidth(400);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    auto *label = new QLabel(tr("Add the folders containing the dropped designs to your library?"), this);
    label->setWordWrap(true);
    layout->addWidget(label);
    for (const DropFolderGroup &group : offered) {
        // A check box text takes "&" as a mnemonic marker; folder names show it as they are.
        const QString name = dropFolderDisplayName(group.folder).replace(QLatin1Char('&'), QStringLiteral("&&"));
        // An exact count goes through %n so that a translation can choose the right plural form; a
        // truncated one is a lower bound and uses a fixed text.
        const QString text = group.truncated ? tr("%1 (%2+ designs)").arg(name).arg(group.designCount)
                                             : tr("%1 (%n designs)", nullptr, group.designCount).arg(name);
        auto *box = new QCheckBox(text, this);
        box->setChecked(true);
        box->setToolTip(plainTextToolTip(group.folder));
        layout->addWidget(box);
        // The boxes are children of the dialog, so these pointers stay valid as long as the dialog
        // lives.
        m_boxes.append({box, group.folder});
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton *add = buttons->addButton(tr("Add"), QDialogButtonBox::AcceptRole);
    add->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

DropOfferDialog::~DropOfferDialog() = default;

QStringList DropOfferDialog::selectedFolders() const
{
    // Accepting with every box unticked gives an empty list, which DropController::offerFolders
    // treats as declined.
    QStringList folders;
    for (const auto &[box, path] : m_boxes) {
        if (box->isChecked())
            folders.append(path);
    }
    return folders;
}

QList<QCheckBox *> DropOfferDialog::checkBoxes() const
{
    QList<QCheckBox *> boxes;
    for (const auto &entry : m_boxes)
        boxes.append(entry.first);
    return boxes;
}
