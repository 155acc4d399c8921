#pragma once
// The report preview: the pages of a report as they will print, with
// printing, saving as PDF, zoom and page moves. Modal.

#include <QDialog>

class QAction;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QToolBar;
class TReport;

class TzorReportPreview : public QDialog {
    Q_OBJECT
public:
    // The report must outlive the window.
    explicit TzorReportPreview(const TReport &report, QWidget *parent = nullptr);
    ~TzorReportPreview() override;

    // Shows the report modally; nothing happens for a report without a template.
    static void Preview(const TReport &report, QWidget *parent = nullptr);

    int PageCount() const;
    QPrintPreviewWidget *PreviewWidget() const { return FPreview; }
    QAction *ActionPrint() const { return FActPrint; }
    QAction *ActionSavePdf() const { return FActSavePdf; }

    // Writes the report to the file; the save action asks for the name first.
    bool SavePdfTo(const QString &fileName);

public Q_SLOTS:
    void PrintReport();
    void SavePdf();

protected:
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();
    void UpdatePageLabel();

    const TReport &FReport;
    QPrinter *FPrinter;
    QPrintPreviewWidget *FPreview = nullptr;
    QToolBar *FBar = nullptr;
    QLabel *FPageLabel = nullptr;
    QAction *FActPrint = nullptr;
    QAction *FActSavePdf = nullptr;
    QAction *FActFirst = nullptr;
    QAction *FActPrevious = nullptr;
    QAction *FActNext = nullptr;
    QAction *FActLast = nullptr;
    QAction *FActZoomIn = nullptr;
    QAction *FActZoomOut = nullptr;
    QAction *FActFitWidth = nullptr;
    QAction *FActWholePage = nullptr;
    QAction *FActClose = nullptr;
};
