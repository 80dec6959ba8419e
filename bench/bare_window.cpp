// The baseline of the start-up timing: a bare Qt window of our own showing one label.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Une fenêtre nue"));
    window.setWindowTitle(QStringLiteral("bare window"));
    window.show();
    return application.exec();
}
