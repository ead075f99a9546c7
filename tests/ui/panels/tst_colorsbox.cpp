/*
 * Checks the panel that lists the threads of a single selected design: its rows, the painted
 * colour swatch and the column widths. The library fixture supplies the project, its thread pool
 * and the file records. A record is given thread ids from that pool, and the box is then handed
 * the record and read through colorList(). Some designs get their threads from sample files,
 * others get one or two made up for the case.
 */
#include "embroidery/embpattern.h"
#include "embroidery/embroideryio.h"
#include "embroidery/embthread.h"
#include "framework/app/translations.h"
#include "library/project.h"
#include "library/threadpool.h"
#include "tests/support/designsamples.h"
#include "tests/support/libraryfixture.h"
#include "ui/panels/colorsbox.h"

#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

class TestColorsBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void oneDesignListsItsThreads_data();
    void oneDesignListsItsThreads();
    void noneOrSeveralShowNothing();
    void followsTheDesignsThreadList();
    void swatchIsARoundDiscOfTheColour();
    void textsFitThePreferredWidth_data();
    void textsFitThePreferredWidth();

private:
    // A library record with the threads the project's reader finds in the sample.
    QSharedPointer<IFile> designOf(const QString &suffix);

    std::unique_ptr<LibraryFixture> m_library;
    std::unique_ptr<ColorsBox> m_box;
};

void TestColorsBox::init()
{
    m_library = std::make_unique<LibraryFixture>();
    m_box = std::make_unique<ColorsBox>(nullptr);
}

void TestColorsBox::cleanup()
{
    // The box was given records of the library, so it is destroyed before the library.
    m_box.reset();
    m_library.reset();
}

// Reads the sample's bytes with the project's own reader, puts each thread into the pool and
// stores the ids in pattern order on a new record. The path gives the record its name and is
// passed to the reader along with the bytes.
QSharedPointer<IFile> TestColorsBox::designOf(const QString &suffix)
{
    const QString path = "/lib/sample." + suffix;
    const QSharedPointer<Embroidery::EmbPattern> pattern =
        Embroidery::EmbroideryIO::readByteArray(path, DesignSamples::sampleOf(suffix));
    QList<int> ids;
    for (const QSharedPointer<Embroidery::EmbThread> &thread : pattern->threads()) {
        // The brand stands in when the format gives no chart, so the chart column is empty only if
        // both are missing.
        const QString chart = thread->chart().isEmpty() ? thread->brand() : thread->chart();
        // One id is added per thread of the pattern, so a repeated thread keeps its own row.
        ids.append(m_library->project->threadPool()
                       ->findOrAddThread(QColor::fromRgb(thread->color()), thread->description(), chart)
                       ->id());
    }
    QSharedPointer<IFile> file = m_library->addRecord(path);
    file->setThreadIds(ids);
    return file;
}

void TestColorsBox::oneDesignListsItsThreads_data()
{
    QTest::addColumn<QString>("suffix");
    for (const char *suffix : {"pes", "jef", "vp3", "dst", "hus"})
        QTest::newRow(suffix) << QString::fromLatin1(suffix);
}

void TestColorsBox::oneDesignListsItsThreads()
{
    QFETCH(QString, suffix);
    QSharedPointer<IFile> file = designOf(suffix);
    const QList<QSharedPointer<IThread>> threads = file->threads();
    // With no threads, an empty list would match and the loop below would check nothing.
    QVERIFY(!threads.isEmpty());
    m_box->setSelectedFiles({file});
    QTreeWidget *list = m_box->colorList();
    QCOMPARE(list->topLevelItemCount(), threads.size());
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = list->topLevelItem(row);
        const QSharedPointer<IThread> &thread = threads.at(row);
        // The colour travels in the background of column 0, and that column's delegate paints it
        // as a disc.
        QCOMPARE(item->background(0).color(), thread->color());
        QCOMPARE(item->sizeHint(0), QSize(0, 30));
        QCOMPARE(item->text(1), thread->colorName().isEmpty() ? QStringLiteral("undefined") : thread->colorName());
        QCOMPARE(item->text(2), thread->chart().isEmpty() ? QStringLiteral("undefined") : thread->chart());
    }
    QVERIFY(m_box->preferredWidth() > 30);
}

void TestColorsBox::noneOrSeveralShowNothing()
{
    QSharedPointer<IFile> a = designOf("pes");
    QSharedPointer<IFile> b = designOf("jef");
    // Both designs have threads, so the list is empty because two are selected and not for lack of
    // content.
    m_box->setSelectedFiles({a, b});
    QCOMPARE(m_box->colorList()->topLevelItemCount(), 0);
    m_box->setSelectedFiles({});
    QCOMPARE(m_box->colorList()->topLevelItemCount(), 0);
    // The headers have to stay when there are no rows.
    QCOMPARE(m_box->colorList()->headerItem()->text(1), QStringLiteral("Color name"));
    QCOMPARE(m_box->colorList()->headerItem()->text(2), QStringLiteral("Chart"));
}

void TestColorsBox::followsTheDesignsThreadList()
{
    QSharedPointer<IFile> shown = m_library->addRecord("/lib/a.pes");
    QSharedPointer<IFile> other = m_library->addRecord("/lib/b.pes");
    m_box->setSelectedFiles({shown});
    QCOMPARE(m_box->colorList()->topLevelItemCount(), 0);
    ThreadPool *pool = m_library->project->threadPool();
    const int red = pool->findOrAddThread(Qt::red, QString(), "Madeira")->id();
    // The selection is not set again, so the list has to follow the record by itself. The same id
    // twice gives two rows, as repeats are not merged.
    shown->setThreadIds({red, red});
    QCOMPARE(m_box->colorList()->topLevelItemCount(), 2);
    QCOMPARE(m_box->colorList()->topLevelItem(0)->text(1), QStringLiteral("undefined"));
    QCOMPARE(m_box->colorList()->topLevelItem(0)->text(2), QStringLiteral("Madeira"));
    m_box->setSelectedFiles({other});
    // The selected record has no threads, so any row appearing now would come from the record that
    // was deselected.
    shown->setThreadIds({red});
    QCOMPARE(m_box->colorList()->topLevelItemCount(), 0);
}

void TestColorsBox::swatchIsARoundDiscOfTheColour()
{
    QSharedPointer<IFile> file = m_library->addRecord("/lib/a.pes");
    file->setThreadIds({m_library->project->threadPool()->findOrAddThread(QColor(0, 200, 0), "Green", "")->id()});
    m_box->setSelectedFiles({file});
    QTreeWidget *list = m_box->colorList();
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 30, 30);
    QImage image(30, 30, QImage::Format_ARGB32);
    // A known background shows which pixels the delegate left untouched.
    image.fill(Qt::white);
    {
        // The painter ends with its block, before the pixels are read.
        QPainter painter(&image);
        // Calls the delegate directly, with no window; only the rectangle is set, and the colour
        // comes from the model index.
        list->itemDelegateForColumn(0)->paint(&painter, option, list->model()->index(0, 0));
    }
    QCOMPARE(image.pixelColor(15, 15), QColor(0, 200, 0));
    QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white)); // outside the disc
    // A 6-pixel margin in a 30-pixel square leaves a disc from 6 to 24, with radius 9 around 15.
    // This point is 12 from the centre and stays white. A disc filling the square would colour it
    // but still miss (2, 2), so this is the check that proves the margin.
    QCOMPARE(image.pixelColor(15, 3), QColor(Qt::white)); // the 6-pixel margin
}

void TestColorsBox::textsFitThePreferredWidth_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : availableLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The side bar gives the panel at least its preferred width: there a thread
// without names shows "undefined" whole in both columns. A name wider than
// the panel brings a horizontal scroll bar, which goes with the name.
void TestColorsBox::textsFitThePreferredWidth()
{
    QFETCH(QString, language);
    TranslationState translations;
    installTranslations(translations, language);
    // Goes back to the untranslated texts even when a failed check returns early. It is declared
    // after the translations and so runs before they are destroyed.
    const auto english = qScopeGuard([&translations] { installTranslations(translations, QString()); });

    // The box from init() was built before the language was installed, so the test needs one
    // created under the translation.
    ColorsBox box(nullptr);
    box.resize(box.preferredWidth(), 300);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTreeWidget *list = box.colorList();
    ThreadPool *pool = m_library->project->threadPool();
    QSharedPointer<IFile> unnamed = m_library->addRecord("/lib/a.pes");
    unnamed->setThreadIds({pool->findOrAddThread(Qt::red, QString(), QString())->id()});
    box.setSelectedFiles({unnamed});
    // Lets pending layout work finish before cells are measured.
    QCoreApplication::processEvents();
    for (int column : {1, 2}) {
        const QModelIndex cell = list->model()->index(0, column);
        const QRect shown = list->visualRect(cell);
        // Both conditions are needed: a squeezed column lies inside the viewport but cuts its
        // text, and a wide enough column may reach past the edge.
        QVERIFY2(list->viewport()->rect().contains(shown) && shown.width() >= list->sizeHintForIndex(cell).width(),
                 qPrintable(QStringLiteral("\"%1\" needs %2 pixels from %3, the list shows %4 of them")
                                .arg(list->topLevelItem(0)->text(column))
                                .arg(list->sizeHintForIndex(cell).width())
                                .arg(shown.x())
                                .arg(list->viewport()->width() - shown.x())));
    }

    // The list shows its scroll bar late, after the layout's own events.
    QSharedPointer<IFile> longName = m_library->addRecord("/lib/b.pes");
    // Eighty wide letters are far more than the preferred width can hold.
    longName->setThreadIds({pool->findOrAddThread(Qt::blue, QString(80, QLatin1Char('M')), QString())->id()});
    box.setSelectedFiles({longName});
    QTRY_VERIFY(list->horizontalScrollBar()->isVisible());
    // Emptying the list must also give up the width taken by the long name, or the scroll bar
    // would stay.
    box.setSelectedFiles({});
    QTRY_VERIFY(!list->horizontalScrollBar()->isVisible());
}

QTEST_MAIN(TestColorsBox)
#include "tst_colorsbox.moc"
