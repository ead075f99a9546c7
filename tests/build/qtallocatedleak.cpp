// Loses, in a slot of ours that the event loop calls, the mime data that a
// model made for a drag of its rows: a block that Qt allocates inside its
// own code and hands to ours, which owns it. Prints "lost" at its end.

#include <QCoreApplication>
#include <QMimeData>
#include <QStringListModel>
#include <QTimer>

#include <cstdio>

namespace {

// Where the lost block's address passes: the optimiser cannot drop a store
// to it, and the next store forgets the block.
QMimeData *volatile lastDrag = nullptr;

Q_NEVER_INLINE void loseDraggedRows(const QAbstractItemModel &model)
{
    lastDrag = model.mimeData({model.index(0, 0), model.index(1, 0)});
    lastDrag = nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringListModel model({QStringLiteral("rose.dst"), QStringLiteral("tulip.pes")});
    QTimer::singleShot(0, &application, [&] {
        loseDraggedRows(model);
        application.quit();
    });
    application.exec();
    std::fputs("lost\n", stderr);
    return 0;
}
