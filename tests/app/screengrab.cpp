// Saves the primary screen of the display it is started on, or one window of
// it, as a PNG: screengrab <output.png> [window id]. Exit status 0 when the
// file was written.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    if (argc < 2 || argc > 3 || !QGuiApplication::primaryScreen())
        return 2;
    WId window = 0;
    if (argc == 3) {
        bool ok = false;
        window = WId(QByteArray(argv[2]).toULongLong(&ok, 0));
        if (!ok)
            return 2;
    }
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(window);
    return !shot.isNull() && shot.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
