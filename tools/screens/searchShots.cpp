// Developer tool, not a test: renders the search window with data to PNG
// files for review, in both languages: the customers kind after a search,
// the scales kind with its chained criteria and a filtered, sorted grid,
// the events kind with its criteria, the column choice window of the print
// and the printed result (PDF, and its first page as PNG when pdftoppm is
// installed). Run it on the offscreen platform or under Xvfb.
//   tremola-screens-search OUTPUT_FOLDER

#include "fbConnection.h"
#include "fbError.h"
#include "frmAppMessages.h"
#include "frmSearchGlobal.h"
#include "frmSearchGlobalPrint.h"
#include "testDatabase.h"
#include "zorClock.h"
#include "zorConstants.h"
#include "zorReport.h"
#include "zorResources.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>

namespace {

// The window with its caption written above it (a grab has no title bar).
void Save(QWidget *w, const QString &path)
{
    // Shows the window, waits until it is exposed, then flushes pending events and waits 100 ms so
    // layout and painting have settled before the grab.
    w->show();
    (void)QTest::qWaitForWindowExposed(w);
    QApplication::processEvents();
    QTest::qWait(100);
    const QPixmap body = w->grab();
    // The caption strip is one font line plus 10 px of padding, e.g. a 16 px line gives a 26 px
    // strip; the image is this much taller than the grabbed body.
    const int bar = w->fontMetrics().height() + 10;
    QImage shot(body.width(), body.height() + bar, QImage::Format_RGB32);
    // The fill is seen only in the strip, because the body is painted over everything below it.
    shot.fill(QColor(0x3C, 0x5A, 0x82));
    QPainter p(&shot);
    p.setPen(Qt::white);
    QFont f = w->font();
    f.setBold(true);
    p.setFont(f);
    // The caption is inset 8 px from each side and centred vertically in the strip.
    p.drawText(QRect(8, 0, body.width() - 16, bar), Qt::AlignVCenter | Qt::AlignLeft, w->windowTitle());
    p.drawPixmap(0, bar, body);
    // Painting is ended before the image is written, so the file holds the finished picture.
    p.end();
    shot.save(path);
    // Each written path goes to stdout, one per line.
    std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Without an argument, the files go to "shots" under the working directory.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots");
    QDir().mkpath(out);
    // Set before any window is built, so it is already in force for everything the windows do.
    zorMessageSeam::SetAutoAnswer(true);
    try {
        // A fresh local database gets the schema and then the search data script, before the one
        // connection that both languages share is opened.
        TTestDatabase db(TFbTestMode::Local);
        db.CreateWithSchema();
        db.RunScript(QStringLiteral(TREMOLA_SEARCH_FIXTURE));
        auto connection = db.Connect();
        // The clock is held for the whole try block, so every search in both languages runs at the
        // same fixed moment and the shots do not change between runs.
        const zorClock::TFixedScope clock(QDateTime(QDate(2030, 6, 17), QTime(10, 15)));
        // Language 1 gives files ending in "pl" and language 2 files ending in "en".
        for (int lang : {1, 2}) {
            TModuleDispacher::SetActiveLanguage(lang);
            const QString suffix = lang == 1 ? QStringLiteral("pl") : QStringLiteral("en");
            TSearchWindowContext context;
            context.Connection = connection.get();
            context.UserId = 11;
            context.UserType = utAdministrator;
            TFormSearchGlobal w(context);
            w.resize(1100, 680);
            w.Manager()->ReportFolder = QStringLiteral(TREMOLA_PRINTER_DIR);
            w.CustChkChances->setChecked(true);
            w.RunSearch();
            Save(&w, out + QStringLiteral("/search-customers-%1.png").arg(suffix));

            // Criteria are checked and one is then cleared again, so the shot shows the chain
            // after a box was turned off; the capacity bound is 32000.
            w.KindCombo()->setCurrentIndex(zorSearchKind::Scales);
            w.ScaleProducer.Check->setChecked(true);
            w.ScaleType.Check->setChecked(true);
            w.ScaleChkCapacity->setChecked(true);
            w.ScaleCapacityTo->setValue(32000);
            w.ScaleProducer.Check->setChecked(false);
            w.RunSearch();
            // The serial number column is found by its field name, so the filter and the sort
            // follow it wherever it sits in the result.
            const int serial = w.Manager()->Result()->Data().ColumnIndex(QStringLiteral("NR_SERYJNY"));
            w.FilterRow()->Edit(serial)->setText(QStringLiteral("SN"));
            w.Grid()->sortByColumn(serial, Qt::DescendingOrder);
            Save(&w, out + QStringLiteral("/search-scales-%1.png").arg(suffix));

            // Three of the four event criteria are turned on and then off again, leaving only the
            // user criterion for the search.
            w.KindCombo()->setCurrentIndex(zorSearchKind::Events);
            w.EventType.Check->setChecked(true);
            w.EventUser.Check->setChecked(true);
            w.EventScale.Check->setChecked(true);
            w.EventChkDate->setChecked(true);
            w.EventType.Check->setChecked(false);
            w.EventScale.Check->setChecked(false);
            w.EventChkDate->setChecked(false);
            w.RunSearch();
            Save(&w, out + QStringLiteral("/search-events-%1.png").arg(suffix));

            w.KindCombo()->setCurrentIndex(zorSearchKind::OrderNumbers);
            w.RunSearch();
            Save(&w, out + QStringLiteral("/search-orders-%1.png").arg(suffix));

            // The search returns to events and runs again, so the print window below works on an
            // event result.
            w.KindCombo()->setCurrentIndex(zorSearchKind::Events);
            w.RunSearch();
            {
                const QString pdf = out + QStringLiteral("/search-report-%1.pdf").arg(suffix);
                // The hook captures pdf by reference, so it is cleared at the end of this block
                // before pdf goes out of scope.
                TFormSearchGlobal::PreviewHook = [&](const TReport &r) { r.SaveToPdf(pdf); };
                TFormSearchGlobalPrint d(
                    *w.Manager(), [&] { return w.PrintSearchResult(); }, &w);
                // The fifth entry of the column list is unchecked, so the shot shows a column left
                // out.
                d.List()->topLevelItem(4)->setCheckState(0, Qt::Unchecked);
                Save(&d, out + QStringLiteral("/search-print-columns-%1.png").arg(suffix));
                d.Confirm();
                TFormSearchGlobal::PreviewHook = {};
                const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
                // The PNG is made only when pdftoppm is on the PATH and the PDF was actually
                // written.
                if (!tool.isEmpty() && QFile::exists(pdf)) {
                    const QString png = out + QStringLiteral("/search-report-%1").arg(suffix);
                    // At 60 dpi with -singlefile, pdftoppm writes only the first page, as the
                    // given prefix plus ".png".
                    QProcess::execute(tool, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                             QStringLiteral("-singlefile"), pdf, png});
                    std::printf("%s.png\n", qPrintable(png));
                }
                std::printf("%s\n", qPrintable(pdf));
            }
        }
        // The connection is released before the database is dropped.
        connection.reset();
        db.Drop();
    } catch (const TFbError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
