// The load program: many workstations on one server. See loadOptions.h.

#include "loadClient.h"
#include "loadIcuRecipe.h"
#include "loadOptions.h"
#include "loadRun.h"

#include "fbConnection.h"

#include <QCoreApplication>

#include <cstdio>

// Program arguments reach the parser without the program name. Passwords come from the
// environment, never the command line. Client mode is checked first, then --verify, then
// --icu-recipe, and otherwise the full load run. A parse error prints the message and usage and
// exits with 2.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TLoadOptions options;
    QString error;
    if (!ParseLoadOptions(app.arguments().mid(1), options, error)) {
        std::fprintf(stderr, "tremola-load: %s\n%s", qPrintable(error), qPrintable(LoadUsage()));
        return 2;
    }
    options.SysdbaPassword = qEnvironmentVariable("TREMOLA_TEST_SYSDBA_PASSWORD");
    if (options.Client) {
        options.Password = qEnvironmentVariable("TREMOLA_LOAD_PASSWORD");
        options.ServerPassword = qEnvironmentVariable("TREMOLA_LOAD_SERVER_PASSWORD");
        return RunLoadClient(options);
    }
    if (options.Verify)
        return VerifyKeptRun(options);
    if (options.IcuRecipe)
        return RunIcuRecipe(options);
    return RunLoad(options);
}
