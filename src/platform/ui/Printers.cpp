/*
 * Turns a paper-size number into inches, and drives print jobs through a replaceable back-end.
 * TPrinter allows BeginDoc, then any number of NewPage calls, then EndDoc or Abort. Each page is a
 * white RGB32 image sized to the printable area, paired with a TDrawing recording of the same
 * size, and TPrinterCanvas draws onto that surface. When a page is finished, both are handed to
 * the back-end's PrintPage. Printer() builds one program-wide printer on first use;
 * SetPrinterBackend swaps its back-end. TRecordingPrinterBackend logs each call as text, keeps
 * copies of the pages, and can be set to fail on a named call.
 */
#include "platform/ui/Printers.h"

#include <cmath>
#include <utility>

#include "platform/runtime/ClassBuilder.h"
#include "platform/ui/CanvasGdi.h"

T_IMPLEMENT_CLASS(TPrinterCanvas) {}

// The system's back-end (PrintersQt.cpp).
TPrinterBackend &SystemPrinterBackend();

// Sets width and height in inches for a paper number. Letter (8.5 x 11) is written before the
// range check, so any number outside 1..68 yields it. Example: 9 picks entry 8, {210, 297, mm},
// which gives 8.27 x 11.69 inches.
void PaperSizeInches(int paperSize, double &width, double &height)
{
    struct Paper {
        double width, height;
        bool millimetres;
    };
    // The system's paper sizes by number, from 1 (letter) to 68 (A3 extra transverse), width first.
    // Numbers 48 and 49 are reserved.
    static constexpr Paper papers[68] = {
        {8.5, 11, false},     {8.5, 11, false},    {11, 17, false},      {17, 11, false},       {8.5, 14, false},
        {5.5, 8.5, false},    {7.25, 10.5, false}, {297, 420, true},     {210, 297, true},      {210, 297, true},
        {148, 210, true},     {250, 354, true},    {182, 257, true},     {8.5, 13, false},      {215, 275, true},
        {10, 14, false},      {11, 17, false},     {8.5, 11, false},     {3.875, 8.875, false}, {4.125, 9.5, false},
        {4.5, 10.375, false}, {4.75, 11, false},   {5, 11.5, false},     {17, 22, false},       {22, 34, false},
        {34, 44, false},      {110, 220, true},    {162, 229, true},     {324, 458, true},      {229, 324, true},
        {114, 162, true},     {114, 229, true},    {250, 353, true},     {176, 250, true},      {176, 125, true},
        {110, 230, true},     {3.875, 7.5, false}, {3.625, 6.5, false},  {14.875, 11, false},   {8.5, 12, false},
        {8.5, 13, false},     {250, 353, true},    {100, 148, true},     {9, 11, false},        {10, 11, false},
        {15, 11, false},      {220, 220, true},    {8.5, 11, false},     {8.5, 11, false},      {9.5, 12, false},
        {9.5, 15, false},     {11.69, 18, false},  {9.27, 12.69, false}, {8.5, 11, false},      {210, 297, true},
        {9.5, 12, false},     {227, 356, true},    {305, 487, true},     {8.5, 12.69, false},   {210, 330, true},
        {148, 210, true},     {182, 257, true},    {322, 445, true},     {174, 235, true},      {201, 276, true},
        {420, 594, true},     {297, 420, true},    {322, 445, true}};
    width = 8.5;
    height = 11;
    if (paperSize < 1 || paperSize > 68)
        return;
    const Paper &p = papers[paperSize - 1];
    // 1 / 10 / 2.54 is 1 / 25.4, so millimetres become inches; entries marked as inches pass
    // through unchanged.
    const double toInches = p.millimetres ? 1 / 10.0 / 2.54 : 1.0;
    width = p.width * toInches;
    height = p.height * toInches;
}

// ---- Canvas ------------------------------------------------------------------------------------

void TPrinterCanvas::CreateHandle()
{
    // The canvas has something to attach only while the printer holds a page surface, which is
    // from BeginDoc until EndDoc or Abort.
    if (printer_->FSurface)
        AttachSurface(printer_->FSurface, TPoint(0, 0), std::nullopt);
}

// ---- Printer -----------------------------------------------------------------------------------

TPrinter::TPrinter(TPrinterBackend *backend) : FBackend(backend), FDevices(backend->Devices())
{
    // The names are kept in device order, so a position in FNames is also a valid FIndex.
    for (const TPrinterDevice &d : FDevices)
        FNames << d.Name;
    // With no devices nothing is selected (-1). Otherwise a negative default from the back-end is
    // raised to device 0.
    FIndex = FDevices.empty() ? -1 : std::max(backend->DefaultDevice(), 0);
}

TPrinter::~TPrinter()
{
    // A job still open when the printer is destroyed is aborted, so the back-end is not left in
    // the middle of a job.
    if (FPrinting)
        FBackend->AbortJob();
}

// printing == true requires an open job, and false requires none; a call in the wrong state throws
// EPrinter.
void TPrinter::CheckPrinting(bool printing) const
{
    if (printing && !FPrinting)
        throw EPrinter(QStringLiteral("Printer is not currently printing"));
    if (!printing && FPrinting)
        throw EPrinter(QStringLiteral("Printing in progress"));
}

// -1 reselects the default device, exactly as the constructor chose it; any other index outside
// the device list throws. The selection cannot change during a job.
void TPrinter::SetPrinterIndex(int value)
{
    CheckPrinting(false);
    if (value == -1)
        value = FDevices.empty() ? -1 : std::max(FBackend->DefaultDevice(), 0);
    else if (value < 0 || value >= static_cast<int>(FDevices.size()))
        throw EPrinter(QStringLiteral("Printer selected is not valid"));
    FIndex = value;
}

TPrinterDevice TPrinter::Device() const
{
    // With no valid selection, a default TPrinterDevice is returned rather than throwing, so
    // DeviceCaps still answers.
    if (FIndex < 0 || FIndex >= static_cast<int>(FDevices.size()))
        return TPrinterDevice();
    return FDevices[static_cast<std::size_t>(FIndex)];
}

void TPrinter::SetOrientation(TPrinterOrientation value)
{
    CheckPrinting(false);
    FOrientation = value;
}

int TPrinter::DeviceCaps(int index) const
{
    const TPrinterDevice d = Device();
    double wInches = 0, hInches = 0;
    PaperSizeInches(d.PaperSize, wInches, hInches);
    int dpiX = d.DpiX, dpiY = d.DpiY, offX = d.OffsetX, offY = d.OffsetY;
    // The paper is measured with the device's own DPI before any swap. Example: 8.5 x 11 inches at
    // 600 DPI gives 5100 x 6600 pixels.
    int paperW = static_cast<int>(std::lround(wInches * d.DpiX));
    int paperH = static_cast<int>(std::lround(hInches * d.DpiY));
    // Landscape swaps every x/y pair together, so the 5100 x 6600 example becomes 6600 wide and
    // 5100 high.
    if (FOrientation == poLandscape) {
        std::swap(dpiX, dpiY);
        std::swap(offX, offY);
        std::swap(paperW, paperH);
    }
    switch (index) {
    case LOGPIXELSX: return dpiX;
    case LOGPIXELSY: return dpiY;
    case PHYSICALOFFSETX: return offX;
    case PHYSICALOFFSETY: return offY;
    case PHYSICALWIDTH: return paperW;
    case PHYSICALHEIGHT: return paperH;
    // The printable size takes the offset off both sides and never goes below 1. Example: 5100
    // wide with a 100-pixel offset gives 4900.
    case HORZRES: return std::max(paperW - 2 * offX, 1);
    case VERTRES: return std::max(paperH - 2 * offY, 1);
    // Any other capability index answers 0.
    default: return 0;
    }
}

int TPrinter::PageWidth() const
{
    return DeviceCaps(HORZRES);
}

int TPrinter::PageHeight() const
{
    return DeviceCaps(VERTRES);
}

void TPrinter::NewSurface()
{
    // Each page gets a fresh surface. The image is built before the recording, because the
    // recording takes its size from the image.
    FSurface = std::make_shared<TCanvasSurface>();
    FSurface->Image = QImage(PageWidth(), PageHeight(), QImage::Format_RGB32);
    FSurface->Image.fill(Qt::white);
    FSurface->Recording = std::make_shared<TDrawing>(FSurface->Image.width(), FSurface->Image.height());
    // Tells the canvas its surface changed, so later drawing attaches the new page and not the old
    // one.
    FCanvas.SurfaceReplaced();
}

// Runs a back-end call. Any std::exception ends the job (aborting it only if one was open), drops
// the page, marks the printer aborted and rethrows as EPrinter. Exceptions of other types pass
// through without this cleanup.
template <class F>
void TPrinter::Guarded(F call)
{
    try {
        call();
    } catch (const std::exception &e) {
        if (FPrinting)
            FBackend->AbortJob();
        FPrinting = false;
        FAborted = true;
        FSurface.reset();
        FCanvas.SurfaceReplaced();
        throw EPrinter(ExceptionMessage(e));
    }
}

void TPrinter::BeginDoc()
{
    CheckPrinting(false);
    if (FIndex < 0)
        throw EPrinter(QStringLiteral("There is no default printer currently selected"));
    // FAborted is cleared before the job starts. FPrinting is set only after BeginJob succeeds, so
    // a failing BeginJob is not followed by AbortJob.
    FAborted = false;
    Guarded([this] { FBackend->BeginJob({FIndex, FTitle, FOrientation, FFileName}); });
    FPrinting = true;
    FPageNumber = 1;
    NewSurface();
}

void TPrinter::NewPage()
{
    CheckPrinting(true);
    // The finished page is sent before the page number rises. If PrintPage fails, Guarded ends the
    // job and the number stays as it was.
    Guarded([this] { FBackend->PrintPage(FSurface->Image, *FSurface->Recording); });
    ++FPageNumber;
    NewSurface();
}

void TPrinter::EndDoc()
{
    CheckPrinting(true);
    Guarded([this] {
        // EndDoc sends the last page itself, so a job always sends one more page than it had
        // NewPage calls.
        FBackend->PrintPage(FSurface->Image, *FSurface->Recording);
        FBackend->EndJob();
    });
    FPrinting = false;
    FSurface.reset();
    FCanvas.SurfaceReplaced();
}

void TPrinter::Abort()
{
    CheckPrinting(true);
    // The current page is dropped without being sent.
    FBackend->AbortJob();
    FPrinting = false;
    FAborted = true;
    FSurface.reset();
    FCanvas.SurfaceReplaced();
}

// ---- The program's printer ---------------------------------------------------------------------

namespace {

// Null means the system back-end.
TPrinterBackend *testPrinterBackend = nullptr;

std::unique_ptr<TPrinter> &ThePrinter()
{
    // Created empty; Printer() fills it on first use.
    static std::unique_ptr<TPrinter> printer;
    return printer;
}

}  // namespace

TPrinter *Printer()
{
    std::unique_ptr<TPrinter> &printer = ThePrinter();
    // The back-end is chosen only when the printer is built, so a back-end set later takes effect
    // only after SetPrinterBackend resets it.
    if (!printer)
        printer = std::make_unique<TPrinter>(testPrinterBackend ? testPrinterBackend : &SystemPrinterBackend());
    return printer.get();
}

void SetPrinterBackend(TPrinterBackend *backend)
{
    // Destroying the old printer aborts any open job on the old back-end, and any pointer returned
    // earlier by Printer() becomes invalid. Passing null goes back to the system back-end.
    ThePrinter().reset();
    testPrinterBackend = backend;
}

// ---- Recording back-end ------------------------------------------------------------------------

void TRecordingPrinterBackend::Record(const QString &call, const QString &line)
{
    // A call named in FailOn throws before it is logged, so a failed call never appears in Calls.
    if (FailOn == call)
        throw EPrinter(FailMessage);
    Calls << line;
}

void TRecordingPrinterBackend::BeginJob(const TPrintJob &job)
{
    QStringList line{QStringLiteral("begin"), job.Title, QString::number(job.Device),
                     QString::fromLatin1(PrinterOrientationNames.Names[job.Orientation]), job.FileName};
    // Drops empty items, such as a missing title or file name, so the line holds only the values
    // that were given.
    line.removeAll(QString());
    Record(QStringLiteral("begin"), line.join(u' '));
}

void TRecordingPrinterBackend::PrintPage(const QImage &page, const TDrawing &drawing)
{
    // The page and the copy of the drawing are stored only after Record succeeds, so a failed page
    // leaves Pages and Drawings unchanged.
    Record(QStringLiteral("page"), QStringLiteral("page"));
    Pages.push_back(page);
    Drawings.push_back(std::make_shared<TDrawing>(drawing));
}

void TRecordingPrinterBackend::EndJob()
{
    Record(QStringLiteral("end"), QStringLiteral("end"));
}

void TRecordingPrinterBackend::AbortJob()
{
    // Bypasses Record, so an abort is always logged and can never be made to fail.
    Calls << QStringLiteral("abort");
}
