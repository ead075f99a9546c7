/*
 * Runs the dialog that copies designs to a USB drive against fake volumes, with temporary folders
 * in place of sticks. accept() takes the whole way: it looks for designs that are gone, checks the
 * volume with a test write, copies and reports; other tests call collectExistingSources(),
 * checkTargetVolume() or copyFiles() for one stage. What comes out is read from the recorded
 * message boxes, metrics events and progress steps and from the files on the stick. init() and
 * cleanup() renew the fixtures around each test and data row. Copy errors are provoked through a
 * process-wide failure hook that FailureHookScope sets and clears.
 */
#include "export/copyprogress.h"
#include "export/copyprogressdialog.h"
#include "framework/gui/progressdialog.h"
#include "export/exportdialog.h"
#include "framework/gui/colorschemesource.h"
#include "framework/gui/stylesheets.h"
#include "framework/gui/theme.h"
#include "library/ifile.h"
#include "tests/support/contrast.h"
#include "tests/support/fakevolumes.h"
#include "tests/support/fifotrap.h"
#include "tests/support/libraryfixture.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/recordingmetricssink.h"
#include "tests/support/showntext.h"
#include "tests/support/temporarytree.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QtTest>

#include <functional>

using Files = QList<QSharedPointer<IFile>>;

namespace {

// The progress window of a run, recorded; it can cancel at a step and run
// something at a step (pull the stick, delete a design).
struct ProgressRecord
{
    // Holds one total for each start() call, so an empty list means that no copy run began.
    QList<int> starts;
    QStringList steps;
    int shown = 0;
    int hidden = 0;
    // With -1 the run is not cancelled. With 4 it counts as cancelled as soon as the fourth step
    // has been recorded.
    int cancelFromStep = -1; // counted from 1
    std::function<void(int step)> atStep;
};

// The dialog gets a new progress object from the factory for a run, so the findings are kept in a
// ProgressRecord outside, where a test can read them after the object is gone.
class RecordingCopyProgress : public CopyProgress
{
public:
    explicit RecordingCopyProgress(ProgressRecord &record)
        : m_record(record)
    {
    }
    void start(int total) override { m_record.starts.append(total); }
    void step(const QString &message) override
    {
        // Appended before atStep runs, so the size is the number of the current step, counted from
        // 1.
        m_record.steps.append(message);
        if (m_record.atStep)
            m_record.atStep(int(m_record.steps.size()));
    }
    int abortState() override
    {
        return m_record.cancelFromStep > 0 && m_record.steps.size() >= m_record.cancelFromStep ? 1 : 0;
    }
    void showProgress() override { ++m_record.shown; }
    void hideProgress() override { ++m_record.hidden; }

private:
    // A reference to the test's own record: assigning a fresh ProgressRecord there resets it for a
    // second run.
    ProgressRecord &m_record;
};

// A file that cannot be opened gives the same empty array as an empty file, so tests that care
// check the names on the stick as well.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden entries are included so that a temporary file left behind by a copy shows up. The names
// are sorted to make the comparison independent of the folder's own order.
QStringList visibleEntries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

QStringList comboTexts(const QComboBox &combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts.append(combo.itemText(i));
    return texts;
}

// A hook that returns true makes that step of a copy fail. The destructor sets an empty hook and
// not the one from before, so two scopes must not be nested; it also runs when a failed check
// leaves the test early.
struct FailureHookScope
{
    explicit FailureHookScope(std::function<bool(SafeCopyStep)> hook) { setSafeCopyFailureHook(std::move(hook)); }
    ~FailureHookScope() { setSafeCopyFailureHook({}); }
};

} // namespace

class ExportDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void driveText_data();
    void driveText();
    void driveFilter_data();
    void driveFilter();
    void driveListFollowsVolumes();
    void driveListRebuildResetsChoiceOnlyOnChange();
    void timerPicksUpNewStick();
    void noStickMessageReadsInBothSchemes_data();
    void noStickMessageReadsInBothSchemes();

    void someDesignsMissingAsksFirst();
    void allDesignsMissing();
    void volumeCheckFailures_data();
    void volumeCheckFailures();
    void replacingLargerFilesOnFullVolumeProbes();

    void copySucceedsAndCloses();
    void successEventFileType_data();
    void successEventFileType();
    void designAlreadyOnVolumeIsNotRewritten();
    void sameNameFromTwoFoldersIsReported_data();
    void sameNameFromTwoFoldersIsReported();
    void sameNameCheckKeepsDesignAlreadyOnVolume();
    void stickPulledDuringCopy();
    void failureInsideABatchCostsOnlyItsDesign();
    void designDeletedAfterCheck();
    void fifoInADesignsPlaceIsListedAsFailed();
    void twelveFailuresListTenLines();
    void designNamesShowAsWritten_data();
    void designNamesShowAsWritten();
    void cancelDuringRun();
    void standardProgressWindowCancels();

private:
    // Adds a library record for the path without creating a file, so a design can be in the
    // library and gone from the disk.
    QSharedPointer<IFile> design(const QString &path) { return m_library->addRecord(path); }
    Files designs(const TemporaryTree &tree, const QStringList &relative);

    std::unique_ptr<LibraryFixture> m_library;
    std::unique_ptr<FakeVolumes> m_volumes;
    std::unique_ptr<RecordingMetricsSink> m_metrics;
    ProgressRecord m_progress;
    // The factory in force before init(), put back by cleanup().
    CopyProgressFactory m_previousFactory;
};

// Qt Test calls this before every test function and every data row, so volumes, events and
// progress start empty each time.
void ExportDialogTest::init()
{
    m_library = std::make_unique<LibraryFixture>();
    m_volumes = std::make_unique<FakeVolumes>();
    m_metrics = std::make_unique<RecordingMetricsSink>();
    m_progress = ProgressRecord();
    // The factory captures this and hands out objects that write into m_progress; it must be
    // replaced before the test object goes.
    m_previousFactory = setCopyProgressFactory(
        [this](QWidget *) { return std::make_unique<RecordingCopyProgress>(m_progress); });
}

// Qt Test calls this after a failed test too, so the factory is put back even when a check ended
// the function early or the test had set another one. The fixtures go in the reverse order of
// their creation.
void ExportDialogTest::cleanup()
{
    setCopyProgressFactory(m_previousFactory);
    m_metrics.reset();
    m_volumes.reset();
    m_library.reset();
}

Files ExportDialogTest::designs(const TemporaryTree &tree, const QStringList &relative)
{
    Files files;
    for (const QString &path : relative)
        files.append(design(tree.path(path)));
    return files;
}

// Sizes are cut to whole units of 1024 and not rounded; from 1024 MiB on the text changes from MB
// to GB.
void ExportDialogTest::driveText_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("text");
    const qint64 mib = 1024 * 1024;
    // 29.8 times 1024 is 30515.2, cut to 30515 MiB; divided by 1024 that is 29.8 again, shown as
    // 29.
    QTest::newRow("labelled exFAT stick of 29.8 GiB") << "STICK" << qint64(29.8 * 1024) * mib << "STICK (29 GB)";
    // With an empty volume name the root path takes its place.
    QTest::newRow("no label: the root path") << "" << 980 * mib << "/media/x (980 MB)";
    QTest::newRow("1023 MiB") << "A" << 1023 * mib << "A (1023 MB)";
    QTest::newRow("1024 MiB") << "A" << 1024 * mib << "A (1 GB)";
    // One MiB short of 2 GiB still shows 1 GB.
    QTest::newRow("2047 MiB") << "A" << 2047 * mib << "A (1 GB)";
    QTest::newRow("7.45 GiB") << "A" << qint64(7.45 * 1024) * mib << "A (7 GB)";
}

void ExportDialogTest::driveText()
{
    QFETCH(QString, label);
    QFETCH(qint64, total);
    QFETCH(QString, text);
    Platform::VolumeInfo volume;
    volume.rootPath = "/media/x";
    volume.name = label;
    volume.bytesTotal = total;
    QCOMPARE(ExportDialog::driveText(volume), text);
}

// A volume is offered if it has a FAT type, in whatever letter case, is removable, is ready and is
// not a system volume.
void ExportDialogTest::driveFilter_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<bool>("removable");
    QTest::addColumn<bool>("system");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<bool>("offered");
    QTest::newRow("vfat stick") << QByteArray("vfat") << true << false << true << true;
    QTest::newRow("exfat stick") << QByteArray("exfat") << true << false << true << true;
    QTest::newRow("msdos stick") << QByteArray("msdos") << true << false << true << true;
    QTest::newRow("type in capitals") << QByteArray("VFAT") << true << false << true << true;
    QTest::newRow("ext4 stick") << QByteArray("ext4") << true << false << true << false;
    QTest::newRow("ntfs disk") << QByteArray("ntfs3") << true << false << true << false;
    // Fails twice over: it is not removable and it is a system volume. The next row is a fixed
    // disk that fails for the first reason alone.
    QTest::newRow("firmware partition") << QByteArray("vfat") << false << true << true << false;
    QTest::newRow("fat on a fixed disk") << QByteArray("vfat") << false << false << true << false;
    QTest::newRow("stick not ready") << QByteArray("vfat") << true << false << false << false;
}

void ExportDialogTest::driveFilter()
{
    QFETCH(QByteArray, type);
    QFETCH(bool, removable);
    QFETCH(bool, system);
    QFETCH(bool, ready);
    QFETCH(bool, offered);
    Platform::VolumeInfo volume;
    volume.rootPath = "/media/x";
    volume.fileSystemType = type;
    volume.valid = true;
    volume.ready = ready;
    volume.removable = removable;
    volume.systemVolume = system;
    QCOMPARE(ExportDialog::isRemovableDrive(volume), offered);
}

// Starts with two volumes that are mounted but not offered, adds a stick and takes it away again,
// and follows the combo box and the copy button through it.
void ExportDialogTest::driveListFollowsVolumes()
{
    Platform::VolumeInfo root;
    root.rootPath = "/";
    root.device = "/dev/vda";
    root.fileSystemType = "ext4";
    root.valid = root.ready = root.systemVolume = true;
    m_volumes->add(root);
    // addStick() returns a reference to the stored volume, so the changes below turn this stick
    // into an EFI partition that the dialog has to leave out.
    Platform::VolumeInfo &efi = m_volumes->addStick("/boot/efi");
    efi.removable = false;
    efi.systemVolume = true;

    ExportDialog dialog(nullptr, Files{design("/designs/a.pes"), design("/designs/b.pes")});
    auto *combo = dialog.findChild<QComboBox *>("disksComboBox");
    auto *copy = dialog.findChild<QPushButton *>("copyButton");
    QVERIFY(combo && copy);
    QCOMPARE(dialog.findChild<QLabel *>("label")->text(), "2 file(s) will be copied.");
    QCOMPARE(dialog.windowTitle(), "Copy embroidery files to USB");
    // The message is an item of the combo box, so a count of 1 does not mean that there is a
    // drive; the disabled state tells the two apart.
    QCOMPARE(comboTexts(*combo), QStringList{"No removable USB drive found"});
    QVERIFY(!combo->isEnabled());
    QVERIFY(!copy->isEnabled());

    m_volumes->addStick("/media/stick", "STICK", 100, qint64(980) * 1024 * 1024);
    // Called directly so that the test does not have to wait for the dialog's own refresh.
    dialog.refreshDrives();
    QCOMPARE(comboTexts(*combo), QStringList{"STICK (980 MB)"});
    // The text is for the reader, the item's data carries the root path of the volume.
    QCOMPARE(combo->currentData().toString(), "/media/stick");
    QVERIFY(combo->isEnabled());
    QVERIFY(copy->isEnabled());

    m_volumes->remove("/media/stick");
    dialog.refreshDrives();
    QCOMPARE(comboTexts(*combo), QStringList{"No removable USB drive found"});
    QVERIFY(!copy->isEnabled());
}

void ExportDialogTest::driveListRebuildResetsChoiceOnlyOnChange()
{
    m_volumes->addStick("/media/one", "ONE");
    m_volumes->addStick("/media/two", "TWO");
    ExportDialog dialog(nullptr, Files{design("/designs/a.pes")});
    auto *combo = dialog.findChild<QComboBox *>("disksComboBox");
    combo->setCurrentIndex(1);
    // The volumes are the same as before, so the refresh leaves the user's second stick chosen.
    dialog.refreshDrives();
    QCOMPARE(combo->currentData().toString(), "/media/two");

    // A volume the list hides still counts as a change.
    Platform::VolumeInfo disk;
    disk.rootPath = "/media/ntfs";
    disk.device = "/dev/sdc1";
    disk.fileSystemType = "ntfs3";
    disk.valid = disk.ready = disk.removable = true;
    m_volumes->add(disk);
    dialog.refreshDrives();
    // The NTFS disk is not listed, yet the set of volumes has changed: the list is rebuilt and the
    // choice falls back to the first stick.
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->currentData().toString(), "/media/one");
}

void ExportDialogTest::timerPicksUpNewStick()
{
    ExportDialog dialog(nullptr, Files{design("/designs/a.pes")});
    auto *copy = dialog.findChild<QPushButton *>("copyButton");
    QVERIFY(!copy->isEnabled());
    m_volumes->addStick("/media/stick", "STICK");
    // Waits for the dialog to notice the stick by itself; the macro keeps the event loop running,
    // without which no timer would fire.
    QTRY_VERIFY_WITH_TIMEOUT(copy->isEnabled(), 10000);
}

void ExportDialogTest::noStickMessageReadsInBothSchemes_data()
{
    QTest::addColumn<ColorScheme>("opened");
    QTest::addColumn<ColorScheme>("shown");
    QTest::newRow("light") << ColorScheme::Light << ColorScheme::Light;
    QTest::newRow("dark") << ColorScheme::Dark << ColorScheme::Dark;
    // Catches colours that are picked once on opening and do not follow a later change of scheme.
    QTest::newRow("scheme switched while open") << ColorScheme::Light << ColorScheme::Dark;
}

// Without a stick the box said so in the faint colour of a disabled box,
// 1.6:1 on its face in either scheme: nothing told why Copy was greyed.
void ExportDialogTest::noStickMessageReadsInBothSchemes()
{
    QFETCH(ColorScheme, opened);
    QFETCH(ColorScheme, shown);
    installApplicationStyle(qApp, emptyStyleSheet);
    ColorSchemeSource::instance().setOverride(opened);
    ExportDialog dialog(nullptr, Files{design("/designs/a.pes")});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // In the first two rows this sets the same scheme again; in the third it switches under the
    // open dialog.
    ColorSchemeSource::instance().setOverride(shown);
    // Lets the widgets take up the new scheme before the picture is taken.
    QCoreApplication::processEvents();

    auto *combo = dialog.findChild<QComboBox *>("disksComboBox");
    QVERIFY(!combo->isEnabled());
    const QImage image = combo->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The picture is already taken. Going back to the light scheme before the contrast is judged
    // keeps a failure from leaving dark colours to later tests.
    ColorSchemeSource::instance().setOverride(ColorScheme::Light);
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    // Asks the style for the part that holds the text, so the arrow and the frame do not count
    // towards the contrast.
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // grab() delivers device pixels, while the field is in logical ones: at a ratio of 2 a field
    // that starts at x = 10 starts at 20 in the picture.
    const double scale = image.devicePixelRatio();
    const QRect inImage(field.topLeft() * scale, field.size() * scale);
    const QColor face = Contrast::surface(image, inImage);
    const double contrast = Contrast::strongest(image, inImage, face);
    // 4.5:1 is the least contrast that WCAG level AA asks for text of normal size.
    QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("\"%1\" on %2 is %3:1")
                                             .arg(combo->currentText(), face.name())
                                             .arg(contrast, 0, 'f', 2)));
}

// Of 15 designs the last three get a file, which leaves 12 gone and 3 to copy. The box names ten
// of the 12 and sums up the rest.
void ExportDialogTest::someDesignsMissingAsksFirst()
{
    TemporaryTree tree;
    QStringList paths;
    for (int i = 0; i < 15; ++i) {
        paths.append(QStringLiteral("designs/d%1.pes").arg(i, 2, 10, QLatin1Char('0')));
        if (i >= 12)
            tree.file(paths.last(), 10);
    }
    tree.folder("stick");
    m_volumes->addStick(tree.path("stick"));
    const Files files = designs(tree, paths);

    for (const int answer : {int(QMessageBox::Cancel), int(QMessageBox::Yes)}) {
        ExportDialog dialog(nullptr, files);
        RecordingMessageBoxes boxes(answer);
        Files toCopy;
        // The list of remaining designs is filled with either answer, as the size check below
        // shows; the return value alone says whether to go on.
        QCOMPARE(dialog.collectExistingSources(toCopy), answer == QMessageBox::Yes);
        QCOMPARE(boxes.shown().size(), 1);
        const auto shown = boxes.shown().first();
        QCOMPARE(shown.text, "12 file(s) are no longer on your drive.");
        QStringList expectedNames = paths.mid(0, 10);
        for (QString &name : expectedNames)
            name = QFileInfo(name).fileName();
        QCOMPARE(shown.informativeText,
                 expectedNames.join('\n') + "\nand 2 more\n\nThey may have been moved, renamed, deleted, or are on a "
                                            "drive that is not connected. Use Rescan to update your library.\n\n"
                                            "Copy the remaining 3 file(s)?\n");
        QCOMPARE(shown.buttons, QMessageBox::Yes | QMessageBox::Cancel);
        QCOMPARE(shown.defaultButton, QMessageBox::Yes);
        QCOMPARE(toCopy.size(), 3);
    }
    // Neither answer to the question counts as a failed copy.
    QCOMPARE(m_metrics->events(), QStringList());

    // Refused through accept: nothing is copied.
    ExportDialog dialog(nullptr, files);
    RecordingMessageBoxes boxes(QMessageBox::Cancel);
    dialog.accept();
    QCOMPARE(visibleEntries(tree.path("stick")), QStringList());
    // Rejected is 0, the result a dialog starts with, so this shows that accept() did not end in
    // success, not that the dialog closed.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// With nothing left to copy there is no question to ask: the box has a single OK button, the
// failure is reported and no progress window starts.
void ExportDialogTest::allDesignsMissing()
{
    TemporaryTree tree;
    tree.folder("stick");
    m_volumes->addStick(tree.path("stick"));
    ExportDialog dialog(nullptr, designs(tree, {"designs/a.pes", "designs/b.pes"}));
    RecordingMessageBoxes boxes;
    dialog.accept();
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, "2 file(s) are no longer on your drive.");
    QVERIFY(!boxes.shown().first().informativeText.contains("Copy the remaining"));
    QCOMPARE(boxes.shown().first().buttons, QMessageBox::Ok);
    QCOMPARE(m_metrics->events(), QStringList{"copy to usb failed"});
    QCOMPARE(m_metrics->propertiesOf("copy to usb failed").first()["reason"].toString(), "source missing");
    QVERIFY(m_progress.starts.isEmpty());
}

// The probed column tells whether a test write is made. A read-only volume, a lost volume and too
// little space are known without one, so just the last row gets that far.
void ExportDialogTest::volumeCheckFailures_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("informative");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("probed");
    QTest::newRow("read-only volume")
        << "read-only" << "The USB drive is write-protected."
        << "Check the write-protection switch on the drive.\n\n4 file(s) were not copied.\n" << "volume read only"
        << false;
    QTest::newRow("volume gone") << "gone" << "The USB drive is no longer available."
                                 << "Re-connect the drive and try again.\n\n4 file(s) were not copied.\n"
                                 << "volume gone" << false;
    // Four designs of 750000 bytes need 3000000, against 1000000 available. This message counts in
    // millions of bytes, unlike the drive list, which divides by 1024.
    QTest::newRow("too little space: no probe")
        << "1 MB free" << "Not enough free space on the USB drive." << "3 MB needed, 1 MB available.\n"
        << "insufficient space" << false;
    QTest::newRow("write refused with space left")
        << "probe fails" << "Failed to copy file to the USB drive."
        << "Security software may be blocking access to the drive.\n\nTechnical detail: Injected failure\n"
        << "write blocked" << true;
}

// Nothing is copied when the volume's state or a test write says it would fail.
void ExportDialogTest::volumeCheckFailures()
{
    QFETCH(QString, state);
    QFETCH(QString, text);
    QFETCH(QString, informative);
    QFETCH(QString, reason);
    QFETCH(bool, probed);
    TemporaryTree tree;
    for (const char *name : {"a.pes", "b.pes", "c.pes", "d.pes"})
        tree.file(QStringLiteral("designs/%1").arg(name), 750000);
    tree.folder("stick");
    Platform::VolumeInfo &stick = m_volumes->addStick(tree.path("stick"), "STICK", 1000000);
    if (state == "read-only")
        stick.readOnly = true;
    else if (state == "gone")
        m_volumes->remove(tree.path("stick"));
    else if (state == "1 MB free")
        stick.bytesAvailable = 1000000;
    else
        stick.bytesAvailable = 5000000;
    bool probeMade = false;
    FailureHookScope hook([&](SafeCopyStep step) {
        // Set at whatever step of a safe copy asks the hook, so it records that a test write was
        // begun, also where no step is made to fail.
        probeMade = true;
        return state == "probe fails" && step == SafeCopyStep::Write;
    });

    ExportDialog dialog(nullptr, designs(tree, {"designs/a.pes", "designs/b.pes", "designs/c.pes", "designs/d.pes"}));
    RecordingMessageBoxes boxes;
    Files toCopy;
    // The sources exist, so this stage shows no box, and the one counted below comes from
    // checkTargetVolume().
    QVERIFY(dialog.collectExistingSources(toCopy));
    QVERIFY(!dialog.checkTargetVolume(tree.path("stick"), toCopy));
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, text);
    QCOMPARE(boxes.shown().first().informativeText, informative);
    QCOMPARE(m_metrics->events(), QStringList{"copy to usb failed"});
    QCOMPARE(m_metrics->propertiesOf("copy to usb failed").first()["reason"].toString(), reason);
    QCOMPARE(probeMade, probed);
    // The failed test write must not leave its own file on the stick.
    QCOMPARE(visibleEntries(tree.path("stick")), QStringList());
}

// Needed space counts what the copies free: three 1 MB designs over three
// 2 MB files need nothing, so the test write decides, and on a volume with
// nothing available its failure means the volume is full.
void ExportDialogTest::replacingLargerFilesOnFullVolumeProbes()
{
    TemporaryTree tree;
    for (const char *name : {"a.pes", "b.pes", "c.pes"}) {
        tree.file(QStringLiteral("designs/%1").arg(name), 1000000);
        tree.file(QStringLiteral("stick/%1").arg(name), 2000000);
    }
    // Nothing is available, but the balance is 3000000 bytes to write less 6000000 freed, which is
    // below zero, so the space check lets it pass.
    m_volumes->addStick(tree.path("stick"), "STICK", 0);
    bool probeMade = false;
    FailureHookScope hook([&](SafeCopyStep step) {
        probeMade = true;
        return step == SafeCopyStep::Write;
    });
    ExportDialog dialog(nullptr, designs(tree, {"designs/a.pes", "designs/b.pes", "designs/c.pes"}));
    RecordingMessageBoxes boxes;
    dialog.accept();
    QVERIFY(probeMade);
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, "Not enough free space on the USB drive.");
    QCOMPARE(boxes.shown().first().informativeText, "The USB drive is full.\n");
    QCOMPARE(m_metrics->propertiesOf("copy to usb failed").first()["reason"].toString(), "insufficient space");
    // The old file still has its full size, so a refused run has not touched what was to be
    // replaced.
    QCOMPARE(contentOf(tree.path("stick/a.pes")).size(), 2000000);
}

void ExportDialogTest::copySucceedsAndCloses()
{
    TemporaryTree tree;
    // The old b.pes is longer than the new one, so a copy that wrote over it without shortening it
    // would leave a tail behind. The designs come from two folders and land side by side in the
    // root of the stick.
    tree.file("designs/one/a.pes", 70000).file("designs/two/b.pes", "bee").file("stick/b.pes", "older, longer content");
    m_volumes->addStick(tree.path("stick"), "STICK");
    ExportDialog dialog(nullptr, designs(tree, {"designs/one/a.pes", "designs/two/b.pes"}));
    RecordingMessageBoxes boxes;
    dialog.accept();
    // Success is silent: no box appears, and the dialog closes as accepted.
    QCOMPARE(boxes.shown().size(), 0);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(visibleEntries(tree.path("stick")), (QStringList{"a.pes", "b.pes"}));
    QCOMPARE(contentOf(tree.path("stick/a.pes")), TemporaryTree::patternBytes(70000));
    QCOMPARE(contentOf(tree.path("stick/b.pes")), QByteArray("bee"));
    QCOMPARE(m_progress.starts, QList<int>{2});
    QCOMPARE(m_progress.steps, (QStringList{"Copying file a.pes...", "Copying file b.pes..."}));
    QCOMPARE(m_progress.shown, 1);
    // The window is hidden exactly as often as it was shown, so it does not stay open after the
    // run.
    QCOMPARE(m_progress.hidden, 1);
    QCOMPARE(m_metrics->events(), QStringList{"copy to usb"});
    QCOMPARE(m_metrics->propertiesOf("copy to usb").first()["file type"].toString(), "pes");
}

// Suffixes are compared and reported in small letters: PES and pes are one type, while two
// different ones become "multiple".
void ExportDialogTest::successEventFileType_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("type");
    QTest::newRow("one suffix in two cases") << QStringList{"/d/a.PES", "/d/b.pes"} << "pes";
    QTest::newRow("two suffixes") << QStringList{"/d/a.PES", "/d/b.dst"} << "multiple";
    QTest::newRow("one design") << QStringList{"/d/a.Jef"} << "jef";
}

void ExportDialogTest::successEventFileType()
{
    QFETCH(QStringList, paths);
    QFETCH(QString, type);
    Files files;
    for (const QString &path : paths)
        files.append(design(path));
    ExportDialog::reportCopySucceeded(files);
    const QList<QJsonObject> reported = m_metrics->propertiesOf("copy to usb");
    QCOMPARE(reported.size(), 1);
    QCOMPARE(reported.first(), (QJsonObject{{"file type", type}}));
}

// The design's own path is also the place it would be copied to. It counts as copied, but the file
// is left as it is, shown by its content and its date of three days ago.
void ExportDialogTest::designAlreadyOnVolumeIsNotRewritten()
{
    TemporaryTree tree;
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-3);
    tree.file("stick/a.pes", "on the stick", old).file("designs/b.pes", "b");
    m_volumes->addStick(tree.path("stick"));
    ExportDialog dialog(nullptr, designs(tree, {"stick/a.pes", "designs/b.pes"}));
    const CopyRunResult result = dialog.copyFiles(tree.path("stick"), designs(tree, {"stick/a.pes", "designs/b.pes"}));
    QCOMPARE(result.copiedCount, 2);
    QVERIFY(result.failures.isEmpty());
    // Compared in whole seconds, which leaves out fractions that a file system may store
    // differently.
    QCOMPARE(QFileInfo(tree.path("stick/a.pes")).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());
    QCOMPARE(contentOf(tree.path("stick/a.pes")), QByteArray("on the stick"));
}

void ExportDialogTest::sameNameFromTwoFoldersIsReported_data()
{
    QTest::addColumn<QString>("secondName");
    QTest::newRow("same name") << "rose.pes";
    // FAT keeps one name for both.
    QTest::newRow("differing in letter case") << "ROSE.pes";
}

// Two designs cannot share one name on the volume: the first is copied, the
// second is reported instead of silently replacing it.
void ExportDialogTest::sameNameFromTwoFoldersIsReported()
{
    QFETCH(QString, secondName);
    TemporaryTree tree;
    tree.file("designs/spring/rose.pes", "spring rose").file("designs/summer/" + secondName, "summer rose, larger");
    tree.file("designs/tulip.pes", "tulip");
    m_volumes->addStick(tree.path("stick"), "STICK", 20);
    tree.folder("stick");
    const Files files = designs(tree, {"designs/spring/rose.pes", "designs/summer/" + secondName, "designs/tulip.pes"});
    ExportDialog dialog(nullptr, files);
    RecordingMessageBoxes boxes;
    // 11 + 5 bytes fit in 20; counting the larger second rose would not.
    dialog.accept();
    // One failure is enough to keep the dialog from being accepted, although two designs did
    // arrive.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(contentOf(tree.path("stick/rose.pes")), QByteArray("spring rose"));
    // With the name ROSE.pes this also shows that letter case is ignored by the check itself: a
    // file system that tells the two apart would otherwise hold three files.
    QCOMPARE(visibleEntries(tree.path("stick")), (QStringList{"rose.pes", "tulip.pes"}));
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, "1 file(s) could not be copied.");
    QCOMPARE(boxes.shown().first().informativeText,
             QStringLiteral("2 file(s) were copied successfully.\n\n%1 \u2014 Not copied: the selected design %2 has "
                            "the same file name.\n")
                 .arg(secondName, tree.path("designs/spring/rose.pes")));
    QCOMPARE(m_metrics->propertiesOf("copy to usb failed").first()["reason"].toString(), "unknown");
}

// The design on the stick comes second in the list and still keeps the name. If the first in line
// won here, as it does between two designs from elsewhere, the copy would overwrite the library's
// own file.
void ExportDialogTest::sameNameCheckKeepsDesignAlreadyOnVolume()
{
    TemporaryTree tree;
    tree.file("designs/rose.pes", "from the computer").file("stick/rose.pes", "the library's own copy on the stick");
    m_volumes->addStick(tree.path("stick"));
    // The dialog's own list stays empty, since copyFiles() works on the list it is given.
    ExportDialog dialog(nullptr, {});
    const CopyRunResult result =
        dialog.copyFiles(tree.path("stick"), designs(tree, {"designs/rose.pes", "stick/rose.pes"}));
    // The one that counts as copied is the design that was there from the start.
    QCOMPARE(result.copiedCount, 1);
    QCOMPARE(result.failures.size(), 1);
    QCOMPARE(result.failures.first().fileName, "rose.pes");
    QCOMPARE(contentOf(tree.path("stick/rose.pes")), QByteArray("the library's own copy on the stick"));
}

// Designs 1 to 3 are written but not yet flushed when the stick goes during
// design 4: they are not on it, and the run says so for all of them.
void ExportDialogTest::stickPulledDuringCopy()
{
    TemporaryTree tree;
    QStringList paths;
    for (int i = 1; i <= 10; ++i) {
        paths.append(QStringLiteral("designs/d%1.pes").arg(i, 2, 10, QLatin1Char('0')));
        tree.file(paths.last(), 100);
    }
    // Both the folder and the volume have to go: without the folder the writes fail, and without
    // the volume the dialog can tell that the drive is gone.
    const auto pullAtFourthStep = [&](int step) {
        if (step == 4) {
            QDir(tree.path("stick")).removeRecursively();
            m_volumes->remove(tree.path("stick"));
        }
    };
    tree.folder("stick");
    m_volumes->addStick(tree.path("stick"), "STICK");
    m_progress.atStep = pullAtFourthStep;
    ExportDialog dialog(nullptr, designs(tree, paths));
    RecordingMessageBoxes boxes;
    dialog.accept();
    // The pull happens in step 4; the run still tries d05 and d06 and then gives up, so d07 to d10
    // are not announced.
    QCOMPARE(m_progress.steps.size(), 6);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, "The USB drive is no longer available.");
    // The box counts the six failed designs and the four that were not tried as one number.
    QCOMPARE(boxes.shown().first().informativeText, "Re-connect the drive and try again.\n\n10 file(s) were not copied.\n");
    QCOMPARE(m_metrics->events(), QStringList{"copy to usb failed"});
    QCOMPARE(m_metrics->propertiesOf("copy to usb failed").first()["reason"].toString(), "volume gone");

    const CopyRunResult counts = [&] {
        // The same run again, for its numbers.
        tree.folder("stick");
        m_volumes->addStick(tree.path("stick"), "STICK");
        // The step number is the size of the recorded list, so without a fresh record the second
        // run would start at 7 and the pull at step 4 would not happen.
        m_progress = ProgressRecord();
        m_progress.atStep = pullAtFourthStep;
        return dialog.copyFiles(tree.path("stick"), designs(tree, paths));
    }();
    // d01 to d03 had been written, but a file counts as copied only once it is flushed, so they
    // join the failures ahead of d04.
    QCOMPARE(counts.copiedCount, 0);
    QStringList failed;
    for (const CopyFailure &failure : counts.failures)
        failed.append(failure.fileName);
    QCOMPARE(failed, (QStringList{"d01.pes", "d02.pes", "d03.pes", "d04.pes", "d05.pes", "d06.pes"}));
    QCOMPARE(counts.notAttemptedCount, 4);
    QVERIFY(!counts.cancelled);
}

// A run longer than a batch: a design whose data does not reach the medium
// is reported in its place in the list, the designs before and after it are
// copied, and no temporary file stays on the stick.
void ExportDialogTest::failureInsideABatchCostsOnlyItsDesign()
{
    TemporaryTree tree;
    QStringList paths;
    for (int i = 0; i < 150; ++i) {
        paths.append(QStringLiteral("designs/d%1.pes").arg(i, 3, 10, QLatin1Char('0')));
        // Each file has a different length, from 100 to 249 bytes, so the comparison at the end
        // would notice two designs that were mixed up.
        tree.file(paths.last(), 100 + i);
    }
    // Gone before the run starts; copyFiles() is called directly, so no earlier check sorts this
    // design out.
    QFile::remove(tree.path("designs/d120.pes"));
    tree.folder("stick");
    m_volumes->addStick(tree.path("stick"), "STICK");
    ExportDialog dialog(nullptr, designs(tree, paths));
    CopyRunResult result;
    {
        // Every volume flush fails; the 70th file's own flush tells that its
        // data is the one lost (the second batch's sixth design).
        int fileSyncs = 0;
        FailureHookScope hook([&](SafeCopyStep step) {
            // The counter moves on file flushes alone, because the condition after the "or" is not
            // evaluated for a volume flush. Names start at d000, so the 70th flush belongs to
            // d069. Being the sixth of the second batch, it puts 64 designs in the first.
            return step == SafeCopyStep::SyncVolume || (step == SafeCopyStep::SyncFile && ++fileSyncs == 70);
        });
        result = dialog.copyFiles(tree.path("stick"), designs(tree, paths));
    }
    QCOMPARE(m_progress.steps.size(), 150);
    // 150 less the one that was not flushed and the one that was deleted.
    QCOMPARE(result.copiedCount, 148);
    QCOMPARE(result.failures.size(), 2);
    // The failures are in the order of the designs and not in the order in which they were
    // noticed.
    QCOMPARE(result.failures.at(0).fileName, "d069.pes");
    QCOMPARE(result.failures.at(0).message, "Input/output error");
    QCOMPARE(result.failures.at(1).fileName, "d120.pes");
    QCOMPARE(result.failures.at(1).reason, CopyFailureReason::SourceMissing);
    // Asks for hidden files too, so a temporary file left by the failed design would raise the
    // count above 148.
    const QStringList onStick = QDir(tree.path("stick")).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(onStick.size(), 148);
    QVERIFY(!onStick.contains("d069.pes"));
    for (const QString &name : onStick)
        QCOMPARE(contentOf(tree.path("stick/" + name)), contentOf(tree.path("designs/" + name)));
}

void ExportDialogTest::designDeletedAfterCheck()
{
    TemporaryTree tree;
    QStringList paths;
    for (int i = 1; i <= 10; ++i) {
        paths.append(QStringLiteral("designs/d%1.pes").arg(i, 2, 10, QLatin1Char('0')));
        tree.file(paths.last(), 100);
    }
    tree.folder("stick");
    m_volumes->addStick(tree.path("stick"), "STICK");
    // The first step comes after accept() has checked the sources, so d05 passes that check and is
    // gone by the time its turn comes.
    m_progress.atStep = [&](int step) {
        if (step == 1)
            QFile::remove(tree.path("designs/d05.pes"));
    };
    ExportDialog dialog(nullptr, designs(tree, paths));
    RecordingMessageBoxes boxes;
    dialog.accept();
    QCOMPARE(visibleEntries(tree.path("stick")).size(), 9);
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, "1 file(s) could not be copied.");
    QCOMPARE(boxes.shown().first().informativeText,
             QStringLiteral("9 file(s) were copied successfully.\n\nd05.pes \u2014 The file is no longer on your "
                            "drive.\n\nUse Rescan to update your library.\n"));
    // As the one failure is a lost source, the event carries that reason; copies that fail in
    // other ways are reported as "unknown" in the tests around this one.
    QCOMPARE(m_metrics->propertiesOf("copy to usb failed").first()["reason"].toString(), "source missing");
}

// Nothing writes to it: an open that waits for a writer would freeze the
// window for good.
void ExportDialogTest::fifoInADesignsPlaceIsListedAsFailed()
{
    TemporaryTree tree;
    tree.file("designs/a.pes", "aaa").file("designs/b.pes", "bb").folder("stick");
    FifoTrap trap(tree.path("designs/x.dst"));
    QVERIFY(trap.made());
    // Room for the two designs alone: the FIFO counts for nothing.
    m_volumes->addStick(tree.path("stick"), "STICK", 5);
    ExportDialog dialog(nullptr, designs(tree, {"designs/a.pes", "designs/x.dst", "designs/b.pes"}));
    RecordingMessageBoxes boxes;
    dialog.accept();
    // Read right after accept(), so a copy that hung on the FIFO is named as the cause before the
    // other checks fail because of it.
    QVERIFY2(!trap.disarm(), "the copy waited for a writer of the FIFO");
    // The FIFO has its step like any other design, and the run goes on to b.pes after it.
    QCOMPARE(m_progress.steps.size(), 3);
    QCOMPARE(visibleEntries(tree.path("stick")), (QStringList{"a.pes", "b.pes"}));
    QCOMPARE(contentOf(tree.path("stick/b.pes")), QByteArray("bb"));
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, "1 file(s) could not be copied.");
    QCOMPARE(boxes.shown().first().informativeText,
             QStringLiteral("2 file(s) were copied successfully.\n\nx.dst \u2014 not a regular file\n"));
    QCOMPARE(m_metrics->propertiesOf("copy to usb failed").first()["reason"].toString(), "unknown");
}

void ExportDialogTest::twelveFailuresListTenLines()
{
    TemporaryTree tree;
    QStringList paths;
    for (int i = 1; i <= 12; ++i) {
        paths.append(QStringLiteral("designs/d%1.pes").arg(i, 2, 10, QLatin1Char('0')));
        tree.file(paths.last(), 100);
    }
    tree.folder("stick");
    m_volumes->addStick(tree.path("stick"), "STICK");
    ExportDialog dialog(nullptr, designs(tree, paths));
    RecordingMessageBoxes boxes;
    {
        // The volume stays fine; every copy fails on its own.
        FailureHookScope hook([](SafeCopyStep step) { return step == SafeCopyStep::Rename; });
        dialog.accept();
    }
    // Every design is tried, while a pulled stick ends the run early: the volume is still there,
    // so the next copy might succeed.
    QCOMPARE(m_progress.steps.size(), 12);
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, "12 file(s) could not be copied.");
    const QStringList lines = boxes.shown().first().informativeText.split('\n');
    // Ten names, the line "and 2 more" and the empty piece after the last line break make 12.
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines.first(), "d01.pes \u2014 Injected failure");
    QCOMPARE(lines.at(10), "and 2 more");
    QCOMPARE(m_metrics->propertiesOf("copy to usb failed").first()["reason"].toString(), "unknown");
    QCOMPARE(visibleEntries(tree.path("stick")), QStringList());
}

void ExportDialogTest::designNamesShowAsWritten_data()
{
    QTest::addColumn<bool>("goneBeforeCopy");
    QTest::addColumn<QString>("name");
    // Each name is tried in both lists, the one of failed copies and the one of designs that are
    // gone, because both begin the text with a file name.
    for (const MarkupName &name : markupNames()) {
        QTest::addRow("failure list, %s", name.row) << false << name.fileName;
        QTest::addRow("gone before the copy, %s", name.row) << true << name.fileName;
    }
}

// The boxes list designs by name, one a line from the top of the text: a
// name that starts with a tag turned the text into markup, with a link to
// anywhere or the name in bold.
void ExportDialogTest::designNamesShowAsWritten()
{
    QFETCH(bool, goneBeforeCopy);
    QFETCH(QString, name);
    TemporaryTree tree;
    tree.folder("designs").folder("stick");
    // Without the file the design is in the library and not on the disk, which leads to the other
    // box.
    if (!goneBeforeCopy)
        tree.file("designs/" + name, 100);
    m_volumes->addStick(tree.path("stick"), "STICK");
    ExportDialog dialog(nullptr, designs(tree, {"designs/" + name}));
    RecordingMessageBoxes boxes;
    {
        // Makes the copy fail so that the failure list appears; in the other rows no copy is begun
        // and the hook has nothing to do.
        FailureHookScope hook([](SafeCopyStep step) { return step == SafeCopyStep::Rename; });
        dialog.accept();
    }
    QCOMPARE(boxes.shown().size(), 1);
    // The text as the box displays it, not the string it was given: a name taken for markup would
    // lose its tags here.
    const QString shown = boxes.shown().first().shownInformativeText;
    // The list of designs that are gone has just the name on a line, the failure list adds a dash
    // and the reason.
    const QString line = goneBeforeCopy ? name + QStringLiteral("\n") : name + QStringLiteral(" \u2014 ");
    QVERIFY2(shown.startsWith(line), qPrintable(shown));
    QCOMPARE(boxes.shown().first().links, QStringList());
}

void ExportDialogTest::cancelDuringRun()
{
    TemporaryTree tree;
    QStringList paths;
    for (int i = 1; i <= 10; ++i) {
        paths.append(QStringLiteral("designs/d%1.pes").arg(i, 2, 10, QLatin1Char('0')));
        tree.file(paths.last(), 100);
    }
    tree.folder("stick");
    m_volumes->addStick(tree.path("stick"), "STICK");
    // Clicked during the third copy, seen at the fourth design's step.
    m_progress.cancelFromStep = 4;
    ExportDialog dialog(nullptr, designs(tree, paths));
    RecordingMessageBoxes boxes;
    dialog.accept();
    QCOMPARE(visibleEntries(tree.path("stick")), (QStringList{"d01.pes", "d02.pes", "d03.pes"}));
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, "Copying was cancelled.");
    QCOMPARE(boxes.shown().first().informativeText, "7 file(s) were not copied.\n");
    // Cancelling is the user's choice and counts neither as a success nor as a failure.
    QCOMPARE(m_metrics->events(), QStringList());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(m_progress.hidden, 1);
}

// Checks the real progress window, which the recording one replaces in the other tests.
void ExportDialogTest::standardProgressWindowCancels()
{
    // An empty factory brings back the standard window; cleanup() restores the earlier factory
    // afterwards.
    setCopyProgressFactory({});
    QWidget parent;
    const std::unique_ptr<CopyProgress> progress = createCopyProgress(&parent);
    QVERIFY(dynamic_cast<CopyProgressDialog *>(progress.get()));
    progress->start(3);
    progress->showProgress();
    progress->step("Copying file a.pes...");
    QCOMPARE(progress->abortState(), 0);
    // Found through the parent, which therefore owns the window and has to outlive its use here.
    auto *window = parent.findChild<ProgressDialog *>();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->findChild<QProgressBar *>()->value(), 1);
    // Closing the window counts as a cancellation, which the copy run learns by asking
    // abortState().
    window->reject();
    QVERIFY(progress->abortState() != 0);
    progress->hideProgress();
    QVERIFY(!window->isVisible());
}

QTEST_MAIN(ExportDialogTest)
#include "tst_exportdialog.moc"
