// A stand-in for a remote-support program: writes the arguments it was
// given, as a JSON array, to the file named by TREMOLA_PROBE_OUT. Given
// "--stay" first, it then keeps running (at most a minute) until killed.

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QThread>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    const QString out = qEnvironmentVariable("TREMOLA_PROBE_OUT");
    if (!out.isEmpty()) {
        QSaveFile f(out);
        if (!f.open(QIODevice::WriteOnly))
            return 2;
        f.write(QJsonDocument(QJsonArray::fromStringList(args)).toJson(QJsonDocument::Compact));
        if (!f.commit())
            return 2;
    }
    if (!args.isEmpty() && args.first() == QLatin1String("--stay"))
        QThread::sleep(60);
    return 0;
}
