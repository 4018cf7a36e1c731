// The plot's picture elsewhere than in its window: printed page by page over X axis 0 (with the
// paper of the printer and the sizing helpers that use it), in the print preview window, on the
// clipboard, as a snapshot picture, and saved as an image file chosen in the save dialog.

#include "plotlib/plot/iPlotComponent.h"

#include "platform/runtime/Exception.h"
#include "platform/runtime/SysUtils.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CanvasGdi.h"
#include "platform/ui/Clipbrd.h"
#include "platform/ui/Metafile.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureEncoded.h"
#include "platform/ui/PrintDialog.h"
#include "plotlib/base/iHelpers.h"
#include "plotlib/base/iScopeExit.h"
#include "plotlib/editor/iEditorBasicComponents.h"
#include "plotlib/editor/iPlotPreviewForm.h"
#include "plotlib/objects/iPlotToolBar.h"

#include <cmath>
#include <vector>

namespace {

// The visibility of every toolbar, to be given back after a picture was drawn without them.
std::vector<bool> ToolBarsVisible(const TiPlotComponent *Plot)
{
    // Entry i holds toolbar i's visibility at the time of the call, so the list is only meaningful
    // while the toolbars keep their order.
    std::vector<bool> visible;
    for (int i = 0; i < Plot->ToolBarCount(); ++i)
        visible.push_back(Plot->GetToolBar(i)->Visible());
    return visible;
}

void RestoreToolBarsVisible(const TiPlotComponent *Plot, const std::vector<bool> &Visible)
{
    // Pairs entries with toolbars by index and stops at the shorter of the two, so a toolbar added
    // meanwhile keeps its current visibility.
    for (int i = 0; i < Plot->ToolBarCount() && i < static_cast<int>(Visible.size()); ++i)
        Plot->GetToolBar(i)->SetVisible(Visible[static_cast<std::size_t>(i)]);
}

}  // namespace

// ---- Paper -------------------------------------------------------------------------------------

void TiPlotComponent::ReadPrinterPaper()
{
    // Centimetres are inches × 2.54, and pixels are the printer's dots per inch × inches, rounded:
    // 8.5 in at 600 dpi gives 21.59 cm and 5100 pixels.
    double width = 0, height = 0;
    iGetPrinterPaperSize(width, height);
    HDC dc = Printer()->Handle();
    FPrinterPaperWidthInches = width;
    FPrinterPaperHeightInches = height;
    FPrinterPaperWidthCentimeters = width * 2.54;
    FPrinterPaperHeightCentimeters = height * 2.54;
    FPrinterPaperWidthPixels = static_cast<int>(Round(GetDeviceCaps(dc, LOGPIXELSX) * width));
    FPrinterPaperHeightPixels = static_cast<int>(Round(GetDeviceCaps(dc, LOGPIXELSY) * height));
}

void TiPlotComponent::EnsurePrinterPaper()
{
    // Before the first print run there is no paper yet: take the one the next run would use
    // rather than dividing by a width of 0.
    if (FPrinterPaperWidthInches > 0 && FPrinterPaperHeightInches > 0)
        return;
    // The orientation is set only while no document is open, so a job already running is not
    // switched in mid-print.
    if (!Printer()->Printing())
        Printer()->SetOrientation(FPrintOrientation);
    ReadPrinterPaper();
}

void TiPlotComponent::PrintSizeToFillPage()
{
    EnsurePrinterPaper();
    // The width stays and the height takes the paper's ratio: a width of 800 on 11 × 8.5 in paper
    // gives trunc(800 × 8.5 / 11) = 618. ReCalcLayout then lays the plot out at the new size.
    SetHeight(static_cast<int>(std::trunc(Width() * FPrinterPaperHeightInches / FPrinterPaperWidthInches)));
    ReCalcLayout();
}

void TiPlotComponent::PrintAdjustXSpanToMinutesPerMillimeter(double MinutesPerMillimeter)
{
    EnsurePrinterPaper();
    // The layout comes first so that the axis's pixel positions match the current size.
    ReCalcLayout();
    TiPlotXAxis *axis = GetXAxis(0);
    // Printable height in inches: the paper height less the top and bottom print margins.
    const double printableHeight = FPrinterPaperHeightInches - FPrintMarginTop - FPrintMarginBottom;
    const int pixels = std::abs(axis->PositionToPixels(axis->Max()) - axis->PositionToPixels(axis->Min()));
    // The axis's share of the plot height, times the printable inches, × 25.4 gives printed
    // millimetres, then minutes, then ÷ 1440 gives days. Example: 600 axis pixels, Height 600 and
    // 6.5 printable inches give 165.1 mm; at 2 min/mm that is 330.2 min, a span of about 0.2293.
    axis->SetSpan(pixels * printableHeight / Height() * 25.4 * MinutesPerMillimeter / 1440.0);
}

// ---- Print run ---------------------------------------------------------------------------------

void TiPlotComponent::PrintChart()
{
    TPrinter *printer = Printer();
    // A document still open from an earlier run is ended before the settings for this one are
    // applied.
    if (printer->Printing())
        printer->EndDoc();
    printer->SetOrientation(FPrintOrientation);
    printer->SetTitle(FPrintDocumentName);
    if (FPrintShowDialog) {
        TPrintDialog dialog(nullptr);
        // Cancelling returns before BeginUpdate, so nothing is printed, no event fires and
        // PrintXStart/PrintXStop keep their values.
        if (!dialog.Execute())
            return;
    }
    BeginUpdate();
    // The update bracket closes on every way out of this method, including a throw.
    const TiScopeExit endUpdate([this] { EndUpdate(); });
    try {
        TiPlotXAxis *axis = GetXAxis(0);
        // The range to print is axis 0's visible range at the time of the call.
        FPrintXStart = axis->Min();
        FPrintXStop = axis->Max();
        PrintPages();
    } catch (const std::exception &e) {
        // Only std::exception is rewrapped with the prefix; other exception types pass through as
        // they are.
        throw Exception(QStringLiteral("Error Printing : ") + ExceptionMessage(e));
    }
}

void TiPlotComponent::DrawToMetaFile(TMetafile *MetaFile, const QString &Description)
{
    // The metafile gets the control's size, so DrawToCanvas fills it one to one.
    MetaFile->SetWidth(Width());
    MetaFile->SetHeight(Height());
    TMetafileCanvas canvas(MetaFile, QStringLiteral("Quorin"), Description);
    DrawToCanvas(&canvas);
}

void TiPlotComponent::PrintPages()
{
    TPrinter *printer = Printer();
    const QString name = FPrinterName.trimmed();
    // The printer is switched only when the name is not blank and is listed exactly; otherwise the
    // current printer stays.
    if (!name.isEmpty() && printer->Printers().contains(FPrinterName))
        printer->SetPrinterIndex(static_cast<int>(printer->Printers().indexOf(FPrinterName)));

    // The paper is read after the printer is chosen, so its sizes belong to the printer that
    // prints.
    ReadPrinterPaper();
    HDC dc = printer->Handle();
    const int dpiX = GetDeviceCaps(dc, LOGPIXELSX);
    const int dpiY = GetDeviceCaps(dc, LOGPIXELSY);
    // The physical offsets are the printable area's origin; subtracting them makes the margins
    // measure from the paper's edge.
    const int offsetX = GetDeviceCaps(dc, PHYSICALOFFSETX);
    const int offsetY = GetDeviceCaps(dc, PHYSICALOFFSETY);

    printer->BeginDoc();
    // A failed run is dropped rather than ended with a half-drawn page.
    const TiScopeExit abortJob([printer] {
        if (printer->Printing())
            printer->Abort();
    });

    TiPlotXAxis *axis = GetXAxis(0);
    // The toolbars' visibility is captured before ShowToolBars(false) hides them.
    const std::vector<bool> toolBarsVisible = ToolBarsVisible(this);
    const double savedMin = axis->Min();
    const double savedSpan = axis->Span();
    const int savedWidth = Width();
    const int savedHeight = Height();
    const int savedMargins[4] = {FOuterMarginLeft, FOuterMarginTop, FOuterMarginRight, FOuterMarginBottom};
    // Restores the axis, size and outer margins whether the run succeeds or throws.
    const TiScopeExit restore([&] {
        RestoreToolBarsVisible(this, toolBarsVisible);
        axis->SetMin(savedMin);
        axis->SetSpan(savedSpan);
        SetBounds(Left(), Top(), savedWidth, savedHeight);
        SetOuterMarginLeft(savedMargins[0]);
        SetOuterMarginTop(savedMargins[1]);
        SetOuterMarginRight(savedMargins[2]);
        SetOuterMarginBottom(savedMargins[3]);
    });

    FMaster->DeSelectAll();
    FMaster->ShowToolBars(false);
    if (OnBeforePrint)
        OnBeforePrint(this);
    int page = 1;
    axis->SetMin(FPrintXStart);
    TMetafile metafile;
    // Each pass prints one page and then moves Min forward by one span until the page reaches
    // PrintXStop.
    while (axis->Min() < FPrintXStop) {
        if (OnBeforePrintPage)
            OnBeforePrintPage(page, axis->Max() >= FPrintXStop);
        // The smaller ratio of printable pixels to plot pixels keeps the proportions. On 5100 ×
        // 6600 pixel paper at 600 dpi with 1 in margins, an 800 × 600 plot gets min(3900/800,
        // 5400/600) = 4.875.
        const double scale =
            std::min((FPrinterPaperWidthPixels - (FPrintMarginLeft + FPrintMarginRight) * dpiX) / Width(),
                     (FPrinterPaperHeightPixels - (FPrintMarginTop + FPrintMarginBottom) * dpiY) / Height());
        const double left = dpiX * FPrintMarginLeft - offsetX;
        const double top = dpiY * FPrintMarginTop - offsetY;
        const TRect target(static_cast<int>(Round(left)), static_cast<int>(Round(top)),
                           static_cast<int>(Round(left + Width() * scale)),
                           static_cast<int>(Round(top + Height() * scale)));
        // The layout is recalculated so that the ticks follow the page's new Min.
        ReCalcLayout();
        DrawToMetaFile(&metafile, QString());
        PlayEnhMetaFile(printer->Canvas(), &metafile, target);
        // Stops when adding the span leaves Min unchanged or smaller (a zero or negative span, or
        // one too small for Min's precision), which would otherwise loop forever. It also stops
        // once the page reaches PrintXStop, the same test that gives OnBeforePrintPage its
        // LastPage.
        if (axis->Min() + axis->Span() <= axis->Min() || axis->Max() >= FPrintXStop)
            break;
        // A new page is started only when another page follows, so the job never ends with a blank
        // page.
        printer->NewPage();
        ++page;
        axis->SetMin(axis->Min() + axis->Span());
    }
    if (OnAfterPrint)
        OnAfterPrint(this);
    printer->EndDoc();
}

// ---- Preview -----------------------------------------------------------------------------------

void TiPlotComponent::PreviewChart()
{
    // The form is freed when the modal window returns. It receives this plot and copies of the
    // print settings.
    auto form = std::make_unique<TiPlotPreviewForm>(nullptr);
    form->iComponent = this;
    form->PrintMarginLeft = FPrintMarginLeft;
    form->PrintMarginTop = FPrintMarginTop;
    form->PrintMarginRight = FPrintMarginRight;
    form->PrintMarginBottom = FPrintMarginBottom;
    form->PrintOrientation = FPrintOrientation;
    form->PrintDocumentName = FPrintDocumentName;
    form->SetCaption(FPrintDocumentName + QStringLiteral(" (Preview)"));
    form->DoTranslation();
    form->ShowModal();
}

// ---- Clipboard and snapshot --------------------------------------------------------------------

void TiPlotComponent::CopyToClipBoard()
{
    // Updates are held before the toolbars are captured, and the scope exit restores the toolbars
    // and then ends the update, also when a draw or clipboard call throws.
    BeginUpdate();
    const std::vector<bool> visible = ToolBarsVisible(this);
    const TiScopeExit restore([this, &visible] {
        RestoreToolBarsVisible(this, visible);
        EndUpdate();
    });
    FMaster->ShowToolBars(false);
    FMaster->DeSelectAll();
    switch (FCopyToClipBoardFormat) {
    case ipefMetaFile:
        // Created once and shared with GetSnapShotPicture; each copy redraws it.
        if (!FMetaFile)
            FMetaFile = std::make_unique<TMetafile>();
        DrawToMetaFile(FMetaFile.get(), QStringLiteral("Strip Chart"));
        Clipboard()->Assign(FMetaFile.get());
        break;
    case ipefBitmap: {
        TBitmap bitmap(Width(), Height());
        DrawToCanvas(bitmap.Canvas());
        Clipboard()->Assign(&bitmap);
        break;
    }
    case ipefJPEG: {
        const std::unique_ptr<TJPEGImage> jpeg = MakeJPEGImage(100, false);
        // A null JPEG puts nothing on the clipboard.
        if (jpeg) {
            TPicture picture;
            picture.SetGraphic(jpeg.get());
            Clipboard()->Assign(&picture);
        }
        break;
    }
    }
}

TPicture *TiPlotComponent::GetSnapShotPicture()
{
    // The picture and the metafile are created on first use and redrawn on each call. Unlike
    // CopyToClipBoard, the toolbars and selection are not hidden first.
    if (!FSnapShotPicture)
        FSnapShotPicture = std::make_unique<TPicture>();
    if (!FMetaFile)
        FMetaFile = std::make_unique<TMetafile>();
    DrawToMetaFile(FMetaFile.get(), QStringLiteral("iPlot"));
    FSnapShotPicture->SetGraphic(FMetaFile.get());
    return FSnapShotPicture.get();
}

// ---- Save --------------------------------------------------------------------------------------

void TiPlotComponent::Save()
{
    // The dialog is created on the first Save, parented to the plot and kept hidden, then reused.
    if (!FSaveDialog) {
        FSaveDialog = new TiComponentEditorSavePicker(this);
        FSaveDialog->SetVisible(false);
        FSaveDialog->SetParent(this);
    }
    FSaveDialog->SetDefaultDir(FDefaultSaveImageDirectory);
    FSaveDialog->SetFilter(QStringLiteral(
        "Bitmap (*.bmp)|*.bmp|Enhanced Metafile (*.emf)|*.emf|JPEG File (*.jpg)|*.jpg|PNG (*.png)|*.png"));
    FSaveDialog->SetFileName(QStringLiteral("Untitled"));
    // The filter index is 1-based and follows the enum's order: ipifBitmap (0) selects entry 1,
    // Bitmap.
    FSaveDialog->SetFilterIndex(static_cast<int>(FDefaultSaveImageFormat) + 1);
    if (!FSaveDialog->Execute())
        return;
    FMaster->DeSelectAll();
    const QString fileName = FSaveDialog->FileName();
    // The kind by the name's ending, in any letter case ("plot.BMP" is a bitmap).
    const QString ending = fileName.right(3).toLower();
    if (ending == QStringLiteral("bmp"))
        SaveImageToBitmap(fileName);
    else if (ending == QStringLiteral("emf"))
        SaveImageToMetaFile(fileName);
    else if (ending == QStringLiteral("jpg"))
        SaveImageToJPEG(fileName, 100, true);
    else if (ending == QStringLiteral("png"))
        SaveImageToPNG(fileName, 9);
}
