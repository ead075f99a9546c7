// Saves the whole primary screen of the display it is started on as a PNG:
// screengrab <output.png>. Exit status 0 when the file was written.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2 || !QGuiApplication::primaryScreen())
        return 2;
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    return !screen.isNull() && screen.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
