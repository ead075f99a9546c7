#pragma once

#include <QLabel>
#include <QMouseEvent>
#include <QPoint>
#include <QTest>

// Where the label shows a link, in its own coordinates, found as the
// pointer finds it (the label tells the link under the pointer); a null
// point when it shows none. The label must be laid out (shown).
inline QPoint shownLinkPosition(QLabel *label)
{
    QString hovered;
    const auto connection = QObject::connect(label, &QLabel::linkHovered, [&hovered](const QString &link) {
        hovered = link;
    });
    QPoint found;
    for (int y = 2; y < label->height() && found.isNull(); y += 3) {
        for (int x = 2; x < label->width() && found.isNull(); x += 3) {
            QMouseEvent move(QEvent::MouseMove, QPointF(x, y), label->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(label, &move);
            if (!hovered.isEmpty())
                found = QPoint(x, y);
        }
    }
    QObject::disconnect(connection);
    return found;
}

// Clicks the first link the label shows, as the user would; false when it
// shows none.
inline bool clickShownLink(QLabel *label)
{
    const QPoint link = shownLinkPosition(label);
    if (link.isNull())
        return false;
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, link);
    return true;
}
