#pragma once

#include "export/safecopy.h"
#include "platform/volumes.h"

#include <QDialog>
#include <QList>
#include <QSharedPointer>
#include <QStringList>
#include <QTimer>

class IFile;
class QComboBox;
class QLabel;
class QPushButton;

// One design that a copy run could not put on the volume.
struct CopyFailure
{
    QString fileName;
    QString message;
    CopyFailureReason reason = CopyFailureReason::CopyError;
};

struct CopyRunResult
{
    QList<CopyFailure> failures;
    // Same-file cases included.
    int copiedCount = 0;
    int notAttemptedCount = 0;
    bool cancelled = false;
};

// The first ten strings on lines of their own, then a line for the rest.
QString joinNamesLimited(const QStringList &names);

// "Copy embroidery files to USB": copies the designs handed to it into the
// root folder of a removable FAT-family volume that the user picks, after
// checking that the designs still exist and that the volume has room and
// takes writes. Errors show as messages and never close the dialog.
class ExportDialog : public QDialog
{
    Q_OBJECT

public:
    ExportDialog(QWidget *parent, const QList<QSharedPointer<IFile>> &files);
    ~ExportDialog() override;

    // Rebuilds the drive list when the mounted volumes changed.
    void refreshDrives();
    static bool isRemovableDrive(const Platform::VolumeInfo &volume);

    void accept() override;
    // Collects the designs whose files exist; asks the user when some are
    // missing. True means go on.
    bool collectExistingSources(QList<QSharedPointer<IFile>> &toCopy);
    // The space and writability check. True means go on.
    bool checkTargetVolume(const QString &root, const QList<QSharedPointer<IFile>> &toCopy);
    void showVolumeFailure(CopyFailureReason reason, const QString &detail, int fileCount);
    static void reportCopyFailed(CopyFailureReason reason);

    // Copies the designs in list order into the root folder, behind a
    // progress window with Cancel; they are put in place in batches, each
    // flushed to the medium before its designs take their names.
    CopyRunResult copyFiles(const QString &root, const QList<QSharedPointer<IFile>> &toCopy);
    void showCopyResults(const QString &root, const CopyRunResult &result);
    static void reportCopySucceeded(const QList<QSharedPointer<IFile>> &toCopy);

    // The drive item's text: "label (size)".
    static QString driveText(const Platform::VolumeInfo &volume);

private:
    void buildForm();

    QList<QSharedPointer<IFile>> m_files;
    QTimer m_timer;
    QList<Platform::VolumeInfo> m_volumes;
    // The first listing builds the list even when no volume is mounted.
    bool m_drivesListed = false;
    QLabel *m_label = nullptr;
    QComboBox *m_disksComboBox = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_copyButton = nullptr;
};
