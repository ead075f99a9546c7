#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QtTest>

#include <functional>

// Runs the action on the file chooser that the next modal call opens.
inline void onNextDialog(std::function<void(QFileDialog *)> action)
{
    QTimer::singleShot(0, [action] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        action(dialog);
    });
}
