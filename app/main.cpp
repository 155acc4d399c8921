// Program entry of Tremola.

#include "zorStartup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    zorInitApplication(app);
    return zorRunProgram(app);
}
