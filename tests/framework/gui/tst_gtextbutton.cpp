/*
 * Compares renderings of a button with and without the mouse over it, and checks the size hint
 * against the bounding box of its text.
 */
#include "framework/gui/gtextbutton.h"

#include <QtTest>

// The flat text button of side-bar titles and links.
class tst_GTextButton : public QObject
{
    Q_OBJECT

private slots:
    void hoverChangesOnlyLinks_data();
    void hoverChangesOnlyLinks();
    void sizeHintAddsMarginAndIndent();
};

namespace {

QImage render(GTextButton &button, bool hovered)
{
    // QWidget::underMouse() reads this attribute, so hovering can be imitated without moving a
    // real pointer.
    button.setAttribute(Qt::WA_UnderMouse, hovered);
    return button.grab().toImage();
}

} // namespace

void tst_GTextButton::hoverChangesOnlyLinks_data()
{
    QTest::addColumn<bool>("link");
    QTest::newRow("link style underlines and shades") << true;
    QTest::newRow("plain text stays as it is") << false;
}

void tst_GTextButton::hoverChangesOnlyLinks()
{
    QFETCH(bool, link);
    GTextButton button(QStringLiteral("Learn more"), nullptr);
    if (link)
        button.setLinkStyle();
    button.resize(button.sizeHint() + QSize(10, 10));
    const QImage idle = render(button, false);
    const QImage hovered = render(button, true);
    // One comparison serves both rows: the pictures must differ for a link and be identical for
    // plain text.
    QCOMPARE(hovered != idle, link);
}

void tst_GTextButton::sizeHintAddsMarginAndIndent()
{
    GTextButton button(QStringLiteral("Folders"), nullptr);
    const QSize text = QFontMetrics(button.font()).boundingRect(button.text()).size();
    QCOMPARE(button.sizeHint(), text + QSize(2, 2));
    button.setMargin(10);
    button.setIndent(13);
    // The width grows by margin and indent, 10 + 13 = 23, the height by the margin of 10 alone;
    // untouched, both grow by 2.
    QCOMPARE(button.sizeHint(), text + QSize(23, 10));
    QCOMPARE(button.minimumSizeHint(), button.sizeHint());
}

QTEST_MAIN(tst_GTextButton)
#include "tst_gtextbutton.moc"
