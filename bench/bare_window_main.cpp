// The yardstick of the program's start: a bare Qt main window of the same
// size, started and shown the same way, with nothing in it. Given "-c" and
// a file, it first reads the file's bytes and reports that in a message box
// with one button, as the program reports a file named at start, and shows
// its window once the box is answered.

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const qsizetype named = args.indexOf(QStringLiteral("-c"));
    if (named > 0 && named + 1 < args.size()) {
        QFile file(args[named + 1]);
        const bool read = file.open(QIODevice::ReadOnly) && !file.readAll().isEmpty();
        QMessageBox box(QMessageBox::Information, QStringLiteral("Bare window"),
            read ? QStringLiteral("Data read from file\n    successful!") : QStringLiteral("Data read failed!"),
            QMessageBox::Ok);
        box.exec();
    }
    QMainWindow window;
    window.resize(1028, 752);
    window.show();
    return QApplication::exec();
}
