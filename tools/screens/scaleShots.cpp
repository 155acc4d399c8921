// Developer tool, not a test: renders the scale windows with data to PNG
// files for review, in both languages: the scale list, the scale detail
// (a new scale of a customer and an existing scale), the scale window on
// each of its tabs, and the service, installation and production windows.
// Run it on the offscreen platform or under Xvfb.
//   tremola-screens-scales OUTPUT_FOLDER

#include "fbConnection.h"
#include "fbError.h"
#include "frmAppMessages.h"
#include "frmScale.h"
#include "frmScaleAssemblyDetail.h"
#include "frmScaleDetail.h"
#include "frmScaleList.h"
#include "frmScaleProductionDetail.h"
#include "frmScaleServiceDetail.h"
#include "frmScaleServicePanel.h"
#include "modCustomerManager.h"
#include "modEventManager.h"
#include "modFileManager.h"
#include "modFileModule.h"
#include "modLocationManager.h"
#include "modScale.h"
#include "modScaleManager.h"
#include "modScaleModule.h"
#include "testDatabase.h"
#include "zorClock.h"
#include "zorIniManager.h"
#include "zorResources.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {
// Rows of the scale tests' fixture.
constexpr qint32 Scale = 11;
constexpr qint32 Customer = 11;
constexpr qint32 UserJan = 11;
constexpr qint32 UserAnna = 12;
constexpr qint32 LegalFirst = 11;
constexpr qint32 LegalSecond = 12;

// The window with its caption written above it (a grab has no title bar).
void Save(QWidget *w, const QString &path)
{
    // The window is grabbed under a drawn title bar and then hidden. The caller's block then
    // destroys it.
    w->show();
    (void)QTest::qWaitForWindowExposed(w); // a picture is saved all the same
    QApplication::processEvents();
    QTest::qWait(100);
    const QPixmap body = w->grab();
    const int bar = w->fontMetrics().height() + 10;
    QImage shot(body.width(), body.height() + bar, QImage::Format_RGB32);
    shot.fill(QColor(0x3C, 0x5A, 0x82));
    QPainter p(&shot);
    p.setPen(Qt::white);
    QFont f = w->font();
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(8, 0, body.width() - 16, bar), Qt::AlignVCenter | Qt::AlignLeft, w->windowTitle());
    p.drawPixmap(0, bar, body);
    p.end();
    shot.save(path);
    w->hide();
    std::printf("%s\n", qPrintable(path));
}

// A small file to store with the scale.
QString MakeFile(const QString &folder, const QString &name, const QByteArray &bytes)
{
    // The path is returned even when the file could not be opened, and in that case no file is
    // written.
    const QString path = QDir(folder).filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots");
    QDir().mkpath(out);
    QTemporaryDir tmp;
    const QString settings = tmp.path() + QStringLiteral("/config_main.inizor");
    TIniManager::CreateInitialFile(settings);
    TIniManager ini(settings);
    ini.LoadSettings();
    zorMessageSeam::SetAutoAnswer(true);
    try {
        TTestDatabase db(TFbTestMode::Local);
        db.CreateWithSchema();
        db.RunScript(QStringLiteral(TREMOLA_SCALE_FIXTURE));
        auto connection = db.Connect();
        {
            TModuleScaleManager module(*connection);
            TScaleManager scales(module, &ini);
            TModuleCustomerManager customerModule(*connection);
            TCustomerManager customers(TCustomerManager::KindCustomers, customerModule, &ini);
            TCustomerManager producers(TCustomerManager::KindProducers, customerModule, &ini);
            TLocationManager locations(*connection, &ini);
            TEventManager events(*connection, &ini);
            TModuleFileManager fileModule(*connection);
            TFileManager files(fileModule, &ini);

            // All the events below are saved through this one TScale object for the fixture scale.
            TScale scale(module, Scale);
            scale.SaveLegalisation(0, LegalFirst, {UserJan}, QStringLiteral("ZL/14/2021"),
                                   QString::fromUtf8("Legalizacja pierwotna po montażu."),
                                   QDateTime(QDate(2023, 5, 31), QTime(23, 59)),
                                   QDateTime(QDate(2021, 4, 12), QTime(9, 0)), UserJan, zorEventStatus::Finished);
            scale.SaveLegalisation(0, LegalSecond, {UserAnna, UserJan}, QStringLiteral("ZL/31/2023"),
                                   QString::fromUtf8("Plomby nałożone, cechy legalizacyjne na tabliczce."),
                                   QDateTime(QDate(2027, 1, 31), QTime(23, 59)),
                                   QDateTime(QDate(2026, 1, 22), QTime(8, 30)), UserAnna, zorEventStatus::ToDo);
            scale.SaveService(0, zorEventStatus::Finished, QStringLiteral("ZS/3/2025"),
                              QString::fromUtf8("Wymiana przewodu czujnika nr 3, kalibracja."), {UserAnna, UserJan},
                              QDateTime(QDate(2025, 6, 2), QTime(9, 30)), UserAnna, 11);
            scale.SaveService(0, zorEventStatus::ToDo, QStringLiteral("ZS/8/2026"),
                              QString::fromUtf8("Przegląd okresowy przed legalizacją."), {UserJan},
                              QDateTime(QDate(2026, 1, 15), QTime(13, 0)), UserJan, 11);
            // LastServiceId is read after both services are saved. It selects a service in the
            // panel and opens the service detail.
            const qint32 lastService = scale.LastServiceId;
            scale.SaveAssembly(0, zorEventStatus::Finished, QStringLiteral("ZM/2/2021"),
                               QString::fromUtf8("Fundament wylany, najazdy betonowe."), {UserAnna, UserJan},
                               QDateTime(QDate(2021, 3, 29), QTime(7, 0)), QDateTime(QDate(2021, 4, 8), QTime(8, 0)),
                               UserJan);
            scale.SaveProduction(
                0, 11, QStringLiteral("ZP/17/2021"), QString::fromUtf8("Pomost ocynkowany, lakier proszkowy."),
                QDateTime(QDate(2021, 3, 26), QTime(15, 0)), QDateTime(QDate(2021, 3, 1), QTime(7, 0)), UserJan);
            // After the saves, services, installation and production are loaded again, so the
            // object holds what the detail windows show.
            scale.LoadServices();
            scale.LoadAssembly();
            scale.LoadProduction();
            // The files are filled with one repeated byte, at 182000, 64000 and 2300 bytes. This
            // gives three different sizes in the file list.
            const struct {
                const char *Name;
                QByteArray Bytes;
            } docs[] = {
                {"Świadectwo legalizacji SN-001.pdf", QByteArray(182000, 'p')},
                {"Zdjęcie tabliczki SN-001.jpg", QByteArray(64000, 'j')},
                {"Protokół serwisowy 2026-01-22.txt", QByteArray(2300, 't')},
            };
            for (const auto &d : docs) {
                TFileRecord r;
                // The files go into the temporary folder, which lives until main ends.
                r.Path = MakeFile(tmp.path(), QString::fromUtf8(d.Name), d.Bytes);
                r.Description = QString::fromUtf8("Dokument wagi");
                files.SaveScaleFile(r, Scale);
            }

            TScaleWindowContext context;
            context.Scales = &scales;
            context.Customers = &customers;
            context.Producers = &producers;
            context.Locations = &locations;
            context.Events = &events;
            context.Files = &files;
            context.User.Id = UserJan;
            // The user is an administrator, with a first and last name set for the windows to
            // show.
            context.User.UserType = utAdministrator;
            context.User.FirstName = QStringLiteral("Jan");
            context.User.LastName = QStringLiteral("Kowalski");

            // The clock is fixed only after the data is saved. It stays fixed for every window of
            // both languages.
            const zorClock::TFixedScope clock(QDateTime(QDate(2026, 3, 10), QTime(10, 15)));
            for (int lang : {1, 2}) {
                TModuleDispacher::SetActiveLanguage(lang);
                const QString suffix = lang == 1 ? QStringLiteral("pl") : QStringLiteral("en");
                {
                    TFormScaleList w(context, false, Scale);
                    w.resize(1100, 420);
                    Save(&w, out + QStringLiteral("/scale-list-%1.png").arg(suffix));
                }
                {
                    // A customer is selected before the new scale detail is built and cleared
                    // right after. Later windows do not see the selection.
                    customers.SetSelectedCustomer(Customer, QStringLiteral("Firma \"Alfa\" Sp. z o.o."));
                    TFormScaleDetail d(context, 0);
                    Save(&d, out + QStringLiteral("/scale-detail-new-%1.png").arg(suffix));
                    customers.SetSelectedCustomer(0, QString());
                }
                {
                    TFormScaleDetail d(context, Scale);
                    Save(&d, out + QStringLiteral("/scale-detail-%1.png").arg(suffix));
                }
                {
                    TFormScale w(context, Scale);
                    w.resize(980, 620);
                    // The service is selected once, before the tabs are walked, so the service tab
                    // shows it.
                    w.ServicePanel()->SelectService(lastService);
                    const char *tabs[] = {"data", "legal", "files", "events", "installation", "service", "production"};
                    // Indexes 0 to 6 are paired in order with the seven names. For example, index
                    // 5 in Polish gives "scale-window-service-pl.png".
                    for (int t = 0; t < 7; ++t) {
                        w.Tabs()->setCurrentIndex(t);
                        Save(&w, out + QStringLiteral("/scale-window-%1-%2.png").arg(QLatin1String(tabs[t]), suffix));
                    }
                }
                {
                    // This detail is opened on the saved service. The same window with 0 is
                    // grabbed last as the new-service picture.
                    TFormScaleServiceDetail d(scale, scales, events, context.User, nullptr, lastService);
                    Save(&d, out + QStringLiteral("/service-detail-%1.png").arg(suffix));
                }
                {
                    TFormScaleAssemblyDetail d(scale, events, context.User, nullptr, true);
                    Save(&d, out + QStringLiteral("/installation-detail-%1.png").arg(suffix));
                }
                {
                    TFormScaleProductionDetail d(scale, scales, context.User, nullptr, true);
                    Save(&d, out + QStringLiteral("/production-detail-%1.png").arg(suffix));
                }
                {
                    TFormScaleServiceDetail d(scale, scales, events, context.User, nullptr, 0);
                    Save(&d, out + QStringLiteral("/service-detail-new-%1.png").arg(suffix));
                }
            }
        }
        // The connection is released before the database is dropped.
        connection.reset();
        db.Drop();
    } catch (const TFbError &e) {
        // Only TFbError is caught. It ends the run with exit code 1.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
