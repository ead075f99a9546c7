/*
 * Lets the user pick a removable drive and copies a fixed list of designs into its root folder. A
 * timer keeps the drive list current, and each item carries the root path that accept() later
 * reads as the target. accept() then runs the stages in order: drop missing sources, check space
 * and writability, copy in batches, report. Each stage can end the run with its own message, and
 * only a complete copy closes the dialog. The space check and the copy both settle name clashes
 * through nameOwners(), so they agree on which designs are written.
 */
#include "export/exportdialog.h"

#include "export/copyprogress.h"
#include "framework/gui/messagebox.h"
#include "framework/gui/theme.h"
#include "library/ifile.h"
#include "tracking/metrics.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr int refreshInterval = 500; // ms
constexpr int listedNamesLimit = 10;
// Consecutive failures after which the run looks whether the volume is gone.
constexpr int failuresBeforeVolumeCheck = 3;
// Designs are put on the volume in batches, each with one flush of the data
// and one of the folder: a flush per design makes the copy several times
// slower on every stick. A batch ends at whichever limit comes first; the
// time limit bounds what a pulled stick can take with it.
constexpr int batchDesignLimit = 64;
// Tested after a design has been staged, so the last design can take a batch past this limit.
constexpr qint64 batchByteLimit = 8 * 1024 * 1024;
constexpr qint64 batchTimeLimit = 1000; // ms

// Only the file name survives: /a/rose.pes and /b/rose.pes both map to rose.pes in the root, which
// is why nameOwners() is needed.
QString destinationOf(const QString &root, const QString &source)
{
    return QDir(root).absoluteFilePath(QFileInfo(source).fileName());
}

// Designs that share a file name would land on one name in the root folder,
// the later one over the earlier (on a FAT volume also when only the letter
// case differs). One of them keeps the name: the design that already is
// that file on the volume, else the first. For every design, the index of
// the one that takes its name; -1 when it keeps its own.
QList<int> nameOwners(const QString &root, const QList<QSharedPointer<IFile>> &files)
{
    // Case-folded file name to the index of the design that holds it so far.
    QHash<QString, int> keeper;
    QList<QString> keys;
    keys.reserve(files.size());
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString source = files.at(i)->path();
        const QString key = QFileInfo(source).fileName().toCaseFolded();
        keys.append(key);
        const auto found = keeper.constFind(key);
        // The first design takes a free name. A later one displaces it only when it is itself the
        // file on the volume and the present holder is not.
        if (found == keeper.constEnd())
            keeper.insert(key, int(i));
        else if (isSameFile(source, destinationOf(root, source))
                 && !isSameFile(files.at(*found)->path(), destinationOf(root, files.at(*found)->path())))
            keeper.insert(key, int(i));
    }
    // A second pass, because the holder of a name can still change until all designs have been
    // seen. With /a/Rose.pes at index 0 and the volume's own rose.pes at index 1, index 1 takes
    // over the key and the result is {1, -1}.
    QList<int> owners(files.size(), -1);
    for (qsizetype i = 0; i < files.size(); ++i) {
        const int owner = keeper.value(keys.at(i));
        const QString source = files.at(i)->path();
        const QString ownerSource = files.at(owner)->path();
        // The same design listed twice is no clash.
        if (owner != i && source != ownerSource && !isSameFile(source, ownerSource))
            owners[i] = owner;
    }
    return owners;
}

QString nameClashMessage(const QString &ownerSource)
{
    return QCoreApplication::translate("ExportDialog",
                                       "Not copied: the selected design %1 has the same file name.")
        .arg(QDir::toNativeSeparators(ownerSource));
}

} // namespace

QString joinNamesLimited(const QStringList &names)
{
    // Thirteen names give ten lines and "and 3 more"; ten or fewer are all listed, without a
    // closing line.
    QString text = names.mid(0, listedNamesLimit).join(QLatin1Char('\n'));
    if (names.size() > listedNamesLimit)
        text += QLatin1Char('\n')
            + QCoreApplication::translate("ExportDialog", "and %n more", nullptr, int(names.size() - listedNamesLimit));
    return text;
}

ExportDialog::ExportDialog(QWidget *parent, const QList<QSharedPointer<IFile>> &files)
    : QDialog(parent)
    , m_files(files)
{
    // Must come first: the label text and refreshDrives() use the widgets created here.
    buildForm();
    m_label->setText(tr("%n file(s) will be copied.", nullptr, int(m_files.size())));
    // Called directly so that the box is filled at once and does not wait for the first timer
    // tick.
    refreshDrives();
    connect(&m_timer, &QTimer::timeout, this, &ExportDialog::refreshDrives);
    m_timer.start(refreshInterval);
}

ExportDialog::~ExportDialog() = default;

void ExportDialog::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ExportDialogUI"));
    resize(400, 125);
    setModal(true);
    setWindowFlags(Qt::Sheet);
    setWindowTitle(tr("Copy embroidery files to USB"));

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    verticalLayout->addWidget(m_label);

    // Created without a parent; addLayout() below hands it to the vertical layout.
    auto *horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    auto *targetLabel = new QLabel(tr("Select target:"), this);
    targetLabel->setObjectName(QStringLiteral("label_2"));
    horizontalLayout->addWidget(targetLabel);
    m_disksComboBox = new QComboBox(this);
    m_disksComboBox->setObjectName(QStringLiteral("disksComboBox"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setHorizontalStretch(0);
    m_disksComboBox->setSizePolicy(policy);
    // Without a stick the box is disabled and holds only the message that
    // says so: a text to read, in the colour of text rather than the faint
    // one of a disabled box.
    setThemedStyleSheet(m_disksComboBox, [] {
        return QStringLiteral("QComboBox:disabled { color: %1; }")
            .arg(QApplication::palette().color(QPalette::Active, QPalette::Text).name());
    });
    horizontalLayout->addWidget(m_disksComboBox);
    verticalLayout->addLayout(horizontalLayout);

    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // Push buttons in a dialog are auto-default unless told otherwise, and one that gets the focus
    // would take over as the default. With that off for both, Copy stays the default button.
    m_cancelButton->setAutoDefault(false);
    buttons->addWidget(m_cancelButton);
    m_copyButton = new QPushButton(tr("Copy"), this);
    m_copyButton->setObjectName(QStringLiteral("copyButton"));
    m_copyButton->setAutoDefault(false);
    m_copyButton->setDefault(true);
    buttons->addWidget(m_copyButton);
    verticalLayout->addLayout(buttons);

    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_copyButton, &QPushButton::clicked, this, &ExportDialog::accept);
}

// Both divisions drop the remainder: 8,000,000,000 bytes are 7629 MiB, shown as "7 GB". Below 1024
// MiB the size is shown in MB. A volume without a label is shown by its root path.
QString ExportDialog::driveText(const Platform::VolumeInfo &volume)
{
    const int mebibytes = int(volume.bytesTotal / (1024 * 1024));
    const QString size = mebibytes >= 1024 ? tr("%1 GB").arg(mebibytes / 1024)
                                           : tr("%1 MB").arg(mebibytes);
    const QString name = volume.name.isEmpty() ? volume.rootPath : volume.name;
    // Both values go in with one arg() call, so a "%1" or "%2" inside a volume label is not taken
    // for a placeholder.
    return QStringLiteral("%1 (%2)").arg(name, size);
}

void ExportDialog::refreshDrives()
{
    const QList<Platform::VolumeInfo> mounted = Platform::volumes().mountedVolumes();
    // Runs on every timer tick, so an unchanged list must leave the box alone: rebuilding it would
    // throw away the user's selection. The comparison covers all mounted volumes, not only those
    // offered.
    if (m_drivesListed && mounted == m_volumes)
        return;
    m_drivesListed = true;
    m_disksComboBox->clear();
    int added = 0;
    for (const Platform::VolumeInfo &volume : mounted) {
        if (!isRemovableDrive(volume))
            continue;
        // The root path is stored as user data, where accept() reads it; the visible text is for
        // the user only.
        m_disksComboBox->addItem(driveText(volume), volume.rootPath);
        ++added;
    }
    m_volumes = mounted;
    // This item has no user data, so accept() would find an empty target and return even if it
    // were called with the button disabled.
    if (added == 0)
        m_disksComboBox->addItem(tr("No removable USB drive found"));
    m_disksComboBox->setEnabled(added > 0);
    m_copyButton->setEnabled(added > 0);
}

bool ExportDialog::isRemovableDrive(const Platform::VolumeInfo &volume)
{
    if (volume.systemVolume || !volume.valid || !volume.ready || !volume.removable)
        return false;
    // A substring match on the lower-case name: "vfat", "exfat" and "msdos" pass, "ntfs" and
    // "ext4" do not.
    const QString type = QString::fromUtf8(volume.fileSystemType).toLower();
    return type.contains(QLatin1String("fat")) || type.contains(QLatin1String("msdos"));
}

void ExportDialog::accept()
{
    const QString target = m_disksComboBox->currentData(Qt::UserRole).toString();
    if (target.isEmpty())
        return;
    // Holds the designs that still exist. m_files itself is left whole, so another attempt from
    // the same dialog looks at every design again.
    QList<QSharedPointer<IFile>> toCopy;
    if (!collectExistingSources(toCopy))
        return;
    if (!checkTargetVolume(target, toCopy))
        return;
    const CopyRunResult result = copyFiles(target, toCopy);
    // Designs already found missing, which the user agreed to leave out, are not among the
    // failures, so such a run can still succeed and close the dialog. After a failure or a cancel
    // the dialog stays open for another try.
    if (result.failures.isEmpty() && !result.cancelled) {
        reportCopySucceeded(toCopy);
        QDialog::accept();
        return;
    }
    showCopyResults(target, result);
}

// Found designs are appended to toCopy, which is not cleared here, so the caller passes an empty
// list. With no designs at all nothing is missing, and the result is true.
bool ExportDialog::collectExistingSources(QList<QSharedPointer<IFile>> &toCopy)
{
    QStringList missing;
    for (const QSharedPointer<IFile> &file : std::as_const(m_files)) {
        const QString path = file->path();
        if (QFileInfo::exists(path))
            toCopy.append(file);
        else
            missing.append(QFileInfo(path).fileName());
    }
    if (missing.isEmpty())
        return true;

    const QString text = tr("%n file(s) are no longer on your drive.", nullptr, int(missing.size()));
    QString informative = joinNamesLimited(missing) + QStringLiteral("\n\n")
        + tr("They may have been moved, renamed, deleted, or are on a drive that is not connected. Use Rescan to "
             "update your library.");
    // With something left to copy, the user decides; any answer but Yes stops the run, and that is
    // not reported as a failed copy. With nothing left there is no choice to offer, so an error is
    // shown and reported.
    if (!toCopy.isEmpty()) {
        informative += QStringLiteral("\n\n") + tr("Copy the remaining %n file(s)?", nullptr, int(toCopy.size()));
        const std::unique_ptr<QMessageBox> box = createMessageBox(MessageBoxKind::Question);
        setMessageBoxTexts(*box, text, informative);
        setMessageBoxButtons(*box, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);
        return execMessageBox(*box) == QMessageBox::Yes;
    }
    const std::unique_ptr<QMessageBox> box = createMessageBox(MessageBoxKind::Critical);
    setMessageBoxTexts(*box, text, informative);
    execMessageBox(*box);
    reportCopyFailed(CopyFailureReason::SourceMissing);
    return false;
}

bool ExportDialog::checkTargetVolume(const QString &root, const QList<QSharedPointer<IFile>> &toCopy)
{
    // Designs that would share a name on the volume are not copied (the run
    // reports them), so only the one that keeps the name counts here.
    const QList<int> owners = nameOwners(root, toCopy);
    // Keyed by destination, so a design listed twice counts once. Each value is the source size
    // and the size of the file it replaces: 50 kB over an existing 30 kB adds 20 kB. A design that
    // already is the file on the volume adds nothing.
    QHash<QString, QPair<qint64, qint64>> records;
    for (qsizetype i = 0; i < toCopy.size(); ++i) {
        if (owners.at(i) >= 0)
            continue;
        const QString source = toCopy.at(i)->path();
        const QString destination = destinationOf(root, source);
        const QFileInfo existing(destination);
        // A link there frees nothing when it goes.
        const qint64 replaced = existing.isFile() && !existing.isSymLink() ? existing.size() : 0;
        records.insert(destination, {QFileInfo(source).size(), replaced});
    }
    // A smaller file replacing a larger one gives a negative share that offsets the others; a
    // total below zero comes back as 0.
    const qint64 needed = netBytesNeeded(records.values());

    StorageSnapshot snapshot = takeStorageSnapshot(root);
    QString detail;
    // Stays true when the probe is skipped, so that classifyCopyFailure() names the fault already
    // visible in the snapshot.
    bool probe = true;
    // The probe writes a temporary file to the volume, so it runs only when the snapshot shows no
    // obstacle.
    if (snapshot.valid && snapshot.ready && !snapshot.readOnly && needed <= snapshot.bytesAvailable) {
        probe = probeVolumeWritable(root, &detail);
        // The volume may have been pulled, filled up or become read-only since the first snapshot.
        // A fresh one lets the classification name that cause; otherwise a failed probe counts as
        // WriteBlocked, or as InsufficientSpace when no bytes are free.
        if (!probe)
            snapshot = takeStorageSnapshot(root);
    }
    const CopyFailureReason reason = classifyCopyFailure(snapshot, needed, probe);
    if (reason == CopyFailureReason::NoFailure)
        return true;

    if (reason == CopyFailureReason::InsufficientSpace) {
        const QLocale locale;
        // Replaces any text from the probe. needed can be 0 here, when the designs only replace
        // files of at least their size and the probe failed on a volume with no free bytes; an
        // amount needed would then tell the user nothing.
        detail = needed < 1 ? tr("The USB drive is full.")
                            : tr("%1 needed, %2 available.")
                                  .arg(locale.formattedDataSize(needed, 0, QLocale::DataSizeSIFormat),
                                       locale.formattedDataSize(snapshot.bytesAvailable, 0,
                                                                QLocale::DataSizeSIFormat));
    }
    showVolumeFailure(reason, detail, int(toCopy.size()));
    reportCopyFailed(reason);
    return false;
}

void ExportDialog::showVolumeFailure(CopyFailureReason reason, const QString &detail, int fileCount)
{
    // Added only to the messages for a missing or write-protected drive. A count of 0 leaves the
    // sentence out.
    const QString notCopied = fileCount >= 1
        ? QStringLiteral("\n\n") + tr("%n file(s) were not copied.", nullptr, fileCount)
        : QString();
    QString text;
    QString informative;
    switch (reason) {
    case CopyFailureReason::VolumeGone:
        text = tr("The USB drive is no longer available.");
        informative = tr("Re-connect the drive and try again.") + notCopied;
        break;
    case CopyFailureReason::VolumeReadOnly:
        text = tr("The USB drive is write-protected.");
        informative = tr("Check the write-protection switch on the drive.") + notCopied;
        break;
    case CopyFailureReason::InsufficientSpace:
        text = tr("Not enough free space on the USB drive.");
        informative = detail;
        break;
    case CopyFailureReason::WriteBlocked:
        text = tr("Failed to copy file to the USB drive.");
        informative = tr("Security software may be blocking access to the drive.");
        break;
    default:
        text = tr("Failed to copy %n file(s) to the USB drive.", nullptr, fileCount);
        informative = tr("Security software may be blocking access to the drive.");
        break;
    }
    // For lack of space, detail already is the informative text and would otherwise appear twice.
    if (!detail.isEmpty() && reason != CopyFailureReason::InsufficientSpace)
        informative += QStringLiteral("\n\n") + tr("Technical detail: %1").arg(detail);
    const std::unique_ptr<QMessageBox> box = createMessageBox(MessageBoxKind::Critical);
    setMessageBoxTexts(*box, text, informative);
    execMessageBox(*box);
}

// Sends the reason alone, without file names or paths. A reason that has no text of its own, such
// as CopyError, goes out as "unknown".
void ExportDialog::reportCopyFailed(CopyFailureReason reason)
{
    Metrics::submitEvent(QStringLiteral("copy to usb failed"),
                         {{QStringLiteral("reason"), copyFailureReasonText(reason)}});
}

CopyRunResult ExportDialog::copyFiles(const QString &root, const QList<QSharedPointer<IFile>> &toCopy)
{
    CopyRunResult result;
    const QList<int> owners = nameOwners(root, toCopy);
    // Failures by design index: a batch reports its failures after designs
    // that came later may have failed already.
    QMap<int, CopyFailure> failures;
    // Counted in the order results become known, which is not list order: a staged design has no
    // result until its batch is committed.
    int consecutiveFailures = 0;
    int attempted = 0;
    bool volumeGone = false;
    const std::unique_ptr<CopyProgress> progress = createCopyProgress(this);
    progress->start(int(toCopy.size()));
    progress->showProgress();

    // For failures that may point to the volume. Name clashes go into the map directly and leave
    // the count as it is.
    const auto noteFailure = [&](int index, CopyFailure failure) {
        failures.insert(index, std::move(failure));
        ++consecutiveFailures;
    };
    const auto noteCopied = [&] {
        ++result.copiedCount;
        consecutiveFailures = 0;
    };
    // From the third failure in a row on, a failure may mean the volume is gone.
    const auto checkVolume = [&] {
        if (consecutiveFailures < failuresBeforeVolumeCheck)
            return;
        // Sets volumeGone, which ends the copy loop, only when the volume cannot be found or is
        // not ready. If it is still there, the run goes on with the next design.
        const StorageSnapshot snapshot = takeStorageSnapshot(root);
        volumeGone = !snapshot.valid || !snapshot.ready;
    };

    VolumeCopyBatch batch(root);
    QElapsedTimer batchClock;
    const auto commitBatch = [&] {
        // commit() gives one outcome for each staged design and empties the batch. The tag is the
        // index in toCopy that was passed to stage().
        for (const VolumeCopyBatch::Outcome &outcome : batch.commit()) {
            if (outcome.copied) {
                noteCopied();
                continue;
            }
            QString message = outcome.errorText;
            // Set when the old file at the target was already removed and the rename then failed.
            // The copy is kept under its temporary name, and the user has to be told where it is.
            if (!outcome.leftoverPath.isEmpty())
                message += QLatin1Char(' ')
                    + tr("A complete copy was saved as %1 but could not be renamed.")
                          .arg(QDir::toNativeSeparators(outcome.leftoverPath));
            noteFailure(outcome.tag, {QFileInfo(toCopy.at(outcome.tag)->path()).fileName(), message,
                                      CopyFailureReason::CopyError});
        }
    };

    for (qsizetype i = 0; i < toCopy.size() && !volumeGone; ++i) {
        const QString source = toCopy.at(i)->path();
        const QString name = QFileInfo(source).fileName();
        const QString destination = QDir(root).absoluteFilePath(name);
        progress->step(tr("Copying file %1...").arg(name));
        // Looked at before the design is counted, so the one just named in the window is not
        // attempted. A cancel seen at index 4 of 10 gives 4 attempted and 6 not attempted.
        if (progress->abortState() != 0) {
            result.cancelled = true;
            break;
        }
        ++attempted;

        if (owners.at(i) >= 0) {
            // Found before copying; says nothing about the volume.
            failures.insert(int(i), {name, nameClashMessage(toCopy.at(owners.at(i))->path()),
                                     CopyFailureReason::CopyError});
            continue;
        }
        // The design already is the file at the target. It counts as copied and ends a row of
        // failures, though nothing is written.
        if (isSameFile(source, destination)) {
            noteCopied();
            continue;
        }
        // Checked again because the file can vanish after collectExistingSources(). Its own reason
        // makes showCopyResults() add the advice to rescan.
        if (!QFileInfo::exists(source)) {
            noteFailure(int(i), {name, tr("The file is no longer on your drive."), CopyFailureReason::SourceMissing});
            checkVolume();
            continue;
        }
        // The time limit runs from the first design of a batch, so the clock restarts whenever the
        // batch is empty.
        if (batch.stagedCount() == 0)
            batchClock.start();
        QString errorText;
        // A design that fails here is not added to the batch; those staged before it stay and are
        // committed later.
        if (!batch.stage(int(i), source, name, &errorText)) {
            noteFailure(int(i), {name, errorText, CopyFailureReason::CopyError});
            checkVolume();
            continue;
        }
        // Tested after staging, so a single design above the byte limit simply forms a batch of
        // its own.
        if (batch.stagedCount() >= batchDesignLimit || batch.stagedBytes() >= batchByteLimit
            || batchClock.elapsed() >= batchTimeLimit) {
            commitBatch();
            // One commit can add many failures at once, so the check follows the whole batch and
            // not each outcome.
            checkVolume();
        }
    }
    // What was written before a cancel or a failed volume still goes in
    // place, or is reported.
    if (batch.stagedCount() > 0)
        commitBatch();

    progress->hideProgress();
    // QMap returns its values in key order, so the failures are in list order again, whatever
    // order they were noted in.
    result.failures = failures.values();
    // attempted includes clashes, failures and designs already in place, so this leaves only those
    // the loop never reached after a cancel or a lost volume.
    result.notAttemptedCount = int(toCopy.size()) - attempted;
    return result;
}

void ExportDialog::showCopyResults(const QString &root, const CopyRunResult &result)
{
    // accept() comes here only after a failure or a cancel, so without failures the run was
    // cancelled.
    if (result.failures.isEmpty()) {
        const std::unique_ptr<QMessageBox> box = createMessageBox(MessageBoxKind::Information);
        setMessageBoxTexts(*box, tr("Copying was cancelled."),
                           tr("%n file(s) were not copied.", nullptr, result.notAttemptedCount));
        execMessageBox(*box);
        return;
    }

    // With 0 bytes needed and the probe given as passed, only the state of the volume matters. If
    // it is gone or write-protected, one message about the drive replaces a list of errors that
    // share that cause.
    const CopyFailureReason volumeState = classifyCopyFailure(takeStorageSnapshot(root), 0, true);
    if (volumeState == CopyFailureReason::VolumeGone || volumeState == CopyFailureReason::VolumeReadOnly) {
        reportCopyFailed(volumeState);
        // Everything that did not arrive is counted: 3 failures and 5 designs not attempted are
        // shown as 8.
        showVolumeFailure(volumeState, QString(), int(result.failures.size()) + result.notAttemptedCount);
        return;
    }

    QStringList lines;
    bool sourceMissing = false;
    for (const CopyFailure &failure : result.failures) {
        // One arg() call for both values, because file names and error texts may contain a percent
        // sign followed by a digit.
        lines.append(QStringLiteral("%1 \u2014 %2").arg(failure.fileName, failure.message));
        sourceMissing = sourceMissing || failure.reason == CopyFailureReason::SourceMissing;
    }
    QString text;
    if (result.copiedCount > 0)
        text = tr("%n file(s) were copied successfully.", nullptr, result.copiedCount) + QStringLiteral("\n\n");
    text += joinNamesLimited(lines);
    if (sourceMissing)
        text += QStringLiteral("\n\n") + tr("Use Rescan to update your library.");
    if (result.notAttemptedCount > 0)
        text += QStringLiteral("\n\n") + tr("%n further file(s) were not copied.", nullptr, result.notAttemptedCount);
    // One event for each run, with the reason of the first failure in list order; the other
    // failures appear only in the message.
    reportCopyFailed(result.failures.first().reason);

    const std::unique_ptr<QMessageBox> box = createMessageBox(MessageBoxKind::Critical);
    setMessageBoxTexts(*box, tr("%n file(s) could not be copied.", nullptr, int(result.failures.size())), text);
    execMessageBox(*box);
}

void ExportDialog::reportCopySucceeded(const QList<QSharedPointer<IFile>> &toCopy)
{
    QSet<QString> suffixes;
    for (const QSharedPointer<IFile> &file : toCopy)
        suffixes.insert(QFileInfo(file->path()).suffix().toLower());
    // Suffixes are compared in lower case, so "A.PES" and "b.pes" give "pes", while "a.pes" and
    // "b.dst" give "multiple". An empty list also gives "multiple", and the set is read only when
    // it holds exactly one entry.
    const QString type = suffixes.size() == 1 ? *suffixes.cbegin() : QStringLiteral("multiple");
    Metrics::submitEvent(QStringLiteral("copy to usb"), {{QStringLiteral("file type"), type}});
}
