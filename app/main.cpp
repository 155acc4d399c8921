// Program entry of Tremola.

#include "zorPaths.h"
#include "zorStartup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>

#include <cstring>

namespace {
// "tremola --folders" names the program's own folders as this installation
// finds them, for support and for checking an installation; it fails when
// one the program cannot work without is missing.
int PrintFolders(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    bool complete = true;
    for (const char *name : {"database", "printer", "jscript", "manual"}) {
        const QString folder = zorPaths::ProgramFolder(QLatin1String(name));
        out << name << ": " << (folder.isEmpty() ? QStringLiteral("(missing)") : folder) << Qt::endl;
        complete = complete && !folder.isEmpty();
    }
    return complete ? 0 : 1;
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--folders") == 0)
        return PrintFolders(argc, argv);
    QApplication app(argc, argv);
    zorInitApplication(app);
    return zorRunProgram(app);
}
