/*
 * Shows a report's pages in a modal dialog, with a toolbar to print, save as PDF, move between
 * pages and zoom. The dialog owns one high-resolution QPrinter set up from the report's page
 * layout. The preview widget draws on that printer and asks for pages through paintRequested, and
 * each request calls the report's Render. After each page move or preview change, UpdatePageLabel
 * refreshes the "page of count" label and which move actions are enabled. Texts are set by
 * Retranslate, at construction and again on each LanguageChange event.
 */
#include "zorReportPreview.h"

#include "frmAppMessages.h"
#include "zorReport.h"
#include "zorResources.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Uses the desktop theme's icon of that name, or the style's standard icon where the theme has
// none.
QIcon ThemeIcon(const char *name, QStyle *style, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(QString::fromLatin1(name), style->standardIcon(fallback));
}
} // namespace

TzorReportPreview::TzorReportPreview(const TReport &report, QWidget *parent)
    : QDialog(parent), FReport(report), FPrinter(new QPrinter(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("TzorReportPreview"));
    setModal(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(900, 1000);

    // The printer takes the template's page set-up and title before the preview widget is made on
    // it, so the preview lays pages out on that page size.
    FPrinter->setPageLayout(report.PageLayout());
    FPrinter->setDocName(report.Title);
    FPrinter->setCreator(QStringLiteral("Tremola"));

    FPreview = new QPrintPreviewWidget(FPrinter, this);
    FPreview->setObjectName(QStringLiteral("PreviewWidget"));
    // The page count of the preview is whatever Render paints on the printer it is handed;
    // Render's return value is not needed here.
    connect(FPreview, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter *printer) { FReport.Render(printer); });
    // Keeps the label in step whenever the widget lays out or repaints its pages.
    connect(FPreview, &QPrintPreviewWidget::previewChanged, this, &TzorReportPreview::UpdatePageLabel);

    FBar = new QToolBar(this);
    FBar->setObjectName(QStringLiteral("ToolBarPreview"));
    FBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QStyle *s = style();
    FActPrint = FBar->addAction(ThemeIcon("document-print", s, QStyle::SP_DialogApplyButton), QString(), this,
                                &TzorReportPreview::PrintReport);
    FActPrint->setObjectName(QStringLiteral("actPrint"));
    FActPrint->setShortcut(QKeySequence::Print);
    FActSavePdf = FBar->addAction(ThemeIcon("document-save-as", s, QStyle::SP_DialogSaveButton), QString(), this,
                                  &TzorReportPreview::SavePdf);
    FActSavePdf->setObjectName(QStringLiteral("actSavePdf"));
    FActSavePdf->setShortcut(QKeySequence::Save);
    FBar->addSeparator();
    // The label is refreshed after each move so that the enabled state of the move actions follows
    // the new page.
    FActFirst = FBar->addAction(ThemeIcon("go-first", s, QStyle::SP_MediaSkipBackward), QString(), this, [this] {
        FPreview->setCurrentPage(1);
        UpdatePageLabel();
    });
    FActPrevious = FBar->addAction(ThemeIcon("go-previous", s, QStyle::SP_ArrowBack), QString(), this, [this] {
        FPreview->setCurrentPage(FPreview->currentPage() - 1);
        UpdatePageLabel();
    });
    FPageLabel = new QLabel(FBar);
    FPageLabel->setObjectName(QStringLiteral("LabelPage"));
    FPageLabel->setContentsMargins(8, 0, 8, 0);
    FBar->addWidget(FPageLabel);
    FActNext = FBar->addAction(ThemeIcon("go-next", s, QStyle::SP_ArrowForward), QString(), this, [this] {
        FPreview->setCurrentPage(FPreview->currentPage() + 1);
        UpdatePageLabel();
    });
    FActLast = FBar->addAction(ThemeIcon("go-last", s, QStyle::SP_MediaSkipForward), QString(), this, [this] {
        FPreview->setCurrentPage(FPreview->pageCount());
        UpdatePageLabel();
    });
    FBar->addSeparator();
    // The zoom actions use FPreview as their context object, so these connections end when the
    // destructor deletes the widget.
    FActZoomIn = FBar->addAction(ThemeIcon("zoom-in", s, QStyle::SP_ArrowUp), QString(), FPreview,
                                 [this] { FPreview->zoomIn(); });
    FActZoomIn->setShortcut(QKeySequence::ZoomIn);
    FActZoomOut = FBar->addAction(ThemeIcon("zoom-out", s, QStyle::SP_ArrowDown), QString(), FPreview,
                                  [this] { FPreview->zoomOut(); });
    FActZoomOut->setShortcut(QKeySequence::ZoomOut);
    FActFitWidth = FBar->addAction(ThemeIcon("zoom-fit-width", s, QStyle::SP_TitleBarMaxButton), QString(), FPreview,
                                   [this] { FPreview->fitToWidth(); });
    FActWholePage = FBar->addAction(ThemeIcon("zoom-fit-best", s, QStyle::SP_TitleBarNormalButton), QString(), FPreview,
                                    [this] { FPreview->fitInView(); });
    FBar->addSeparator();
    FActClose =
        FBar->addAction(ThemeIcon("window-close", s, QStyle::SP_DialogCloseButton), QString(), this, &QDialog::reject);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(FBar);
    l->addWidget(FPreview, 1);

    Retranslate();
    // The pages are laid out first, so that fitting to width and the page label already see the
    // real page count.
    FPreview->updatePreview();
    FPreview->fitToWidth();
    UpdatePageLabel();
}

TzorReportPreview::~TzorReportPreview()
{
    // The preview widget is deleted before the printer it draws on, because QPrinter is not a
    // QObject and is not deleted with the dialog's children.
    delete FPreview;
    FPreview = nullptr;
    delete FPrinter;
}

void TzorReportPreview::Preview(const TReport &report, QWidget *parent)
{
    // The dialog lives on the stack and exec blocks until it closes, so the report only has to
    // outlive this call.
    if (!report.HasTemplate())
        return;
    TzorReportPreview preview(report, parent);
    preview.exec();
}

int TzorReportPreview::PageCount() const
{
    return FPreview->pageCount();
}

void TzorReportPreview::PrintReport()
{
    // The print dialog edits FPrinter itself, so the render below goes to the printer and settings
    // the user chose.
    QPrintDialog dialog(FPrinter, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    FReport.Render(FPrinter);
    // The preview is redrawn because the dialog may have changed the printer's settings.
    FPreview->updatePreview();
}

bool TzorReportPreview::SavePdfTo(const QString &fileName)
{
    // Uses the report's own PDF writer with the template's page set-up, not FPrinter, so choices
    // made in the print dialog do not reach the file.
    return FReport.SaveToPdf(fileName);
}

void TzorReportPreview::SavePdf()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    QString name = FReport.Title.trimmed();
    // A title may hold characters that a file name cannot.
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    // Each forbidden character or control character becomes '_', for example "A/B: x" gives "A_B_
    // x". Trimming comes first, so a title of only spaces falls back to "report".
    for (QChar &c : name) {
        if (forbidden.contains(c) || c.unicode() < 32)
            c = u'_';
    }
    if (name.isEmpty())
        name = QStringLiteral("report");
    QString file = QFileDialog::getSaveFileName(this, zorTr("TzorReportPreview.SavePdfTitle"),
                                                QDir(folder).filePath(name + QStringLiteral(".pdf")),
                                                zorTr("TzorReportPreview.PdfFilter"));
    if (file.isEmpty())
        return;
    // A typed name without the extension gets ".pdf"; the check ignores case, so "X.PDF" is kept
    // as it is.
    if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        file += QStringLiteral(".pdf");
    if (!SavePdfTo(file))
        ShowErrorMessage(zorFormat(zorTr("TzorReportPreview.SavePdfFailed"), QDir::toNativeSeparators(file)));
}

void TzorReportPreview::UpdatePageLabel()
{
    const int count = FPreview->pageCount();
    // With no pages the label reads page 0 of 0, and every move action ends up disabled because 0
    // < 0 is false.
    const int page = count > 0 ? FPreview->currentPage() : 0;
    FPageLabel->setText(strtxt_Report_027 + u' ' + QString::number(page) + strtxt_Report_028 + QString::number(count));
    // With 3 pages, page 1 disables First and Previous and enables Next and Last; page 3 does the
    // opposite.
    FActFirst->setEnabled(page > 1);
    FActPrevious->setEnabled(page > 1);
    FActNext->setEnabled(page < count);
    FActLast->setEnabled(page < count);
}

void TzorReportPreview::Retranslate()
{
    const QString title = zorTr("TzorReportPreview.Caption");
    // The report title is appended after " - " only when it is non-empty.
    setWindowTitle(FReport.Title.isEmpty() ? title : title + QStringLiteral(" - ") + FReport.Title);
    FActPrint->setText(zorTr("TzorReportPreview.Print"));
    FActSavePdf->setText(zorTr("TzorReportPreview.SavePdf"));
    FActFirst->setToolTip(zorTr("TzorReportPreview.FirstPage"));
    FActFirst->setText(zorTr("TzorReportPreview.FirstPage"));
    FActPrevious->setText(zorTr("TzorReportPreview.PreviousPage"));
    FActNext->setText(zorTr("TzorReportPreview.NextPage"));
    FActLast->setText(zorTr("TzorReportPreview.LastPage"));
    FActZoomIn->setText(zorTr("TzorReportPreview.ZoomIn"));
    FActZoomOut->setText(zorTr("TzorReportPreview.ZoomOut"));
    FActFitWidth->setText(zorTr("TzorReportPreview.FitWidth"));
    FActWholePage->setText(zorTr("TzorReportPreview.WholePage"));
    FActClose->setText(zorTr("TzorReportPreview.Close"));
    for (QAction *a :
         {FActFirst, FActPrevious, FActNext, FActLast, FActZoomIn, FActZoomOut, FActFitWidth, FActWholePage})
        a->setPriority(QAction::LowPriority); // icon only beside the text of the main actions
    // The label is built from catalogue globals, so it must be rebuilt here too.
    UpdatePageLabel();
}

void TzorReportPreview::changeEvent(QEvent *e)
{
    // Runs after SetActiveLanguage has refilled the catalogue globals, so the label texts are
    // already in the new language.
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}
