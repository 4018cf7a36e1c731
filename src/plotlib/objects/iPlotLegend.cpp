/*
 * Lays out and draws the plot legend: one entry for each channel shown in the legend, each with an
 * optional line sample, marker, name and value columns. Entries wrap over several columns and
 * rows, and two buttons scroll them when they overflow. Layout measures text on the canvas and
 * stores column offsets, counts, each entry's row, column and position, and the visible index
 * range in members. Draw runs Layout on every paint, then paints from those members and stores
 * each channel's name rect. GetMouseOverObject later hit-tests the buttons and those stored name
 * rects. The up and down buttons move FItemViewStartIndex by one entry.
 */
#include "plotlib/objects/iPlotLegend.h"

#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/SysUtils.h"
#include "platform/ui/Canvas.h"
#include "plotlib/axes/iPlotAxis.h"
#include "plotlib/base/iHelpers.h"
#include "plotlib/channels/iPlotChannelCustom.h"
#include "plotlib/plot/iPlotComponent.h"

#include <algorithm>
#include <cmath>

T_IMPLEMENT_CLASS(TiPlotLegendButton) {}

// Registers the legend's published properties; several carry explicit defaults.
T_IMPLEMENT_CLASS(TiPlotLegend)
{
    using L = TiPlotLegend;
    b.Float("MarginLeft", &L::MarginLeft, &L::SetMarginLeft);
    b.Float("MarginTop", &L::MarginTop, &L::SetMarginTop);
    b.Float("MarginRight", &L::MarginRight, &L::SetMarginRight);
    b.Float("MarginBottom", &L::MarginBottom, &L::SetMarginBottom);
    b.Color("BackGroundColor", &L::BackGroundColor, &L::SetBackGroundColor).Default(8421504);
    b.Bool("BackGroundTransparent", &L::BackGroundTransparent, &L::SetBackGroundTransparent).Default(true);
    b.Color("SelectedItemBackGroundColor", &L::SelectedItemBackGroundColor, &L::SetSelectedItemBackGroundColor)
        .Default(65535);
    b.Object("SelectedItemFont", &L::SelectedItemFont, &L::SetSelectedItemFont);
    b.Bool("ShowColumnLine", &L::ShowColumnLine, &L::SetShowColumnLine).Default(true);
    b.Bool("ShowColumnMarker", &L::ShowColumnMarker, &L::SetShowColumnMarker).Default(false);
    b.Bool("ShowColumnXAxisTitle", &L::ShowColumnXAxisTitle, &L::SetShowColumnXAxisTitle).Default(false);
    b.Bool("ShowColumnYAxisTitle", &L::ShowColumnYAxisTitle, &L::SetShowColumnYAxisTitle).Default(false);
    b.Bool("ShowColumnXValue", &L::ShowColumnXValue, &L::SetShowColumnXValue).Default(false);
    b.Bool("ShowColumnYValue", &L::ShowColumnYValue, &L::SetShowColumnYValue).Default(false);
    b.Bool("ShowColumnYMax", &L::ShowColumnYMax, &L::SetShowColumnYMax).Default(false);
    b.Bool("ShowColumnYMin", &L::ShowColumnYMin, &L::SetShowColumnYMin).Default(false);
    b.Bool("ShowColumnYMean", &L::ShowColumnYMean, &L::SetShowColumnYMean).Default(false);
    b.Str("CaptionColumnTitle", &L::CaptionColumnTitle, &L::SetCaptionColumnTitle);
    b.Str("CaptionColumnXAxisTitle", &L::CaptionColumnXAxisTitle, &L::SetCaptionColumnXAxisTitle);
    b.Str("CaptionColumnYAxisTitle", &L::CaptionColumnYAxisTitle, &L::SetCaptionColumnYAxisTitle);
    b.Str("CaptionColumnXValue", &L::CaptionColumnXValue, &L::SetCaptionColumnXValue);
    b.Str("CaptionColumnYValue", &L::CaptionColumnYValue, &L::SetCaptionColumnYValue);
    b.Str("CaptionColumnYMax", &L::CaptionColumnYMax, &L::SetCaptionColumnYMax);
    b.Str("CaptionColumnYMin", &L::CaptionColumnYMin, &L::SetCaptionColumnYMin);
    b.Str("CaptionColumnYMean", &L::CaptionColumnYMean, &L::SetCaptionColumnYMean);
    b.Object("Font", &L::Font, &L::SetFont);
    b.Float("ColumnSpacing", &L::ColumnSpacing, &L::SetColumnSpacing);
    b.Float("RowSpacing", &L::RowSpacing, &L::SetRowSpacing);
    b.Int("WrapColDesiredCount", &L::WrapColDesiredCount, &L::SetWrapColDesiredCount);
    b.Bool("WrapColAutoCountEnabled", &L::WrapColAutoCountEnabled, &L::SetWrapColAutoCountEnabled);
    b.Int("WrapColAutoCountMax", &L::WrapColAutoCountMax, &L::SetWrapColAutoCountMax);
    b.Float("WrapColSpacingMin", &L::WrapColSpacingMin, &L::SetWrapColSpacingMin);
    b.Bool("WrapColSpacingAuto", &L::WrapColSpacingAuto, &L::SetWrapColSpacingAuto);
    b.Int("WrapRowDesiredCount", &L::WrapRowDesiredCount, &L::SetWrapRowDesiredCount);
    b.Bool("WrapRowAutoCountEnabled", &L::WrapRowAutoCountEnabled, &L::SetWrapRowAutoCountEnabled);
    b.Int("WrapRowAutoCountMax", &L::WrapRowAutoCountMax, &L::SetWrapRowAutoCountMax);
    b.Float("WrapRowSpacingMin", &L::WrapRowSpacingMin, &L::SetWrapRowSpacingMin);
    b.Bool("WrapRowSpacingAuto", &L::WrapRowSpacingAuto, &L::SetWrapRowSpacingAuto);
    b.Bool("ColumnTitlesVisible", &L::ColumnTitlesVisible, &L::SetColumnTitlesVisible).Default(false);
    b.Object("ColumnTitlesFont", &L::ColumnTitlesFont, &L::SetColumnTitlesFont);
    b.Float("ChannelNameMaxWidth", &L::ChannelNameMaxWidth, &L::SetChannelNameMaxWidth);
    b.Enum("ChannelNameColorStyle", &L::ChannelNameColorStyle, &L::SetChannelNameColorStyle,
           iPlotLegendChannelNameColorStyleNames)
        .Default(iplcncsFont);
    b.Int("LineColumnWidth", &L::LineColumnWidth, &L::SetLineColumnWidth).Default(13);
    // Always stored: a height of 13 must not reload as the initial 3.
    b.Int("LineColumnHeight", &L::LineColumnHeight, &L::SetLineColumnHeight);
}

namespace {

int CeilDiv(int A, int B)
{
    // Ceiling division for positive B. Example: CeilDiv(7, 3) is (7+2)/3 = 3.
    return (A + B - 1) / B;
}

// The pixel runs (start, end exclusive) of a 13-pixel line sample of each trace style.
const std::vector<std::pair<int, int>> &SampleRuns(TiPlotLineStyle Style)
{
    // Indexed by the style's numeric value, so the table covers style values 0 to 4.
    static const std::vector<std::pair<int, int>> runs[] = {
        {{0, 13}}, {{0, 5}, {8, 13}}, {{0, 2}, {4, 6}, {8, 10}}, {{0, 5}, {7, 9}}, {{0, 5}, {7, 9}, {11, 13}}};
    return runs[Style];
}

}  // namespace

void TiPlotLegendButton::Draw(TCanvas *Canvas, TColor)
{
    if (FVisible)
        DrawScrollFace(Canvas);
}

TiPlotLegend::TiPlotLegend(TWinControl *AOwner, TNotifyEvent AOnChange, TNotifyEvent AOnInsert, TNotifyEvent AOnRemove,
                           TNotifyEvent AOnRename)
    : TiPlotLayoutObject(AOwner, std::move(AOnChange), std::move(AOnInsert), std::move(AOnRemove),
                         std::move(AOnRename)),
      FUpButton(std::make_unique<TiPlotLegendButton>(AOwner)),
      FDownButton(std::make_unique<TiPlotLegendButton>(AOwner)), FFont(std::make_unique<TFont>()),
      FSelectedItemFont(std::make_unique<TFont>()), FColumnTitlesFont(std::make_unique<TFont>())
{
    // The legend starts vertical.
    FHorizontal = false;
    FFont->SetColor(0xFFFFFF);
    FSelectedItemFont->SetColor(0);
    FColumnTitlesFont->SetColor(0xFFFF00);
    FColumnTitlesFont->SetStyle(TFontStyles{fsBold});
    // All three fonts route their change events to FontChanged, so editing any of them refreshes
    // the legend.
    for (TFont *font : {FFont.get(), FSelectedItemFont.get(), FColumnTitlesFont.get()})
        font->OnChange = TNotifyEvent(this, &TiPlotLegend::FontChanged);
    FUpButton->SetTimerEnabled(true);
    FDownButton->SetTimerEnabled(true);
    FUpButton->OnClick = TNotifyEvent(this, &TiPlotLegend::UpClick);
    FDownButton->OnClick = TNotifyEvent(this, &TiPlotLegend::DownClick);
    FUpButton->OnInvalidate = FDownButton->OnInvalidate = TNotifyEvent(this, &TiPlotLegend::ButtonInvalidate);
    // The buttons stay hidden until Layout finds more entries than fit.
    FUpButton->SetVisible(false);
    FDownButton->SetVisible(false);
}

TiPlotLegend::~TiPlotLegend()
{
    // Detaches the handlers before the fonts are destroyed with their members.
    for (TFont *font : {FFont.get(), FSelectedItemFont.get(), FColumnTitlesFont.get()})
        font->OnChange = nullptr;
}

void TiPlotLegend::FontChanged(TObject *)
{
    DoChange();
}

void TiPlotLegend::UpClick(TObject *)
{
    // Steps back one entry while not at the first.
    if (FItemViewStartIndex > 0)
        SetViewStartIndex(FItemViewStartIndex - 1);
}

void TiPlotLegend::DownClick(TObject *)
{
    // Steps forward up to the last entry; Layout clamps the start index again on the next pass.
    if (FItemViewStartIndex < static_cast<int>(FItemList.size()) - 1)
        SetViewStartIndex(FItemViewStartIndex + 1);
}

void TiPlotLegend::ButtonInvalidate(TObject *)
{
    // Asks for an immediate repaint when a handler is set.
    if (OnInvalidateNow)
        OnInvalidateNow(this);
}

// ---- Layout -------------------------------------------------------------------------------------

QString TiPlotLegend::ChannelText(const TiPlotChannelCustom *Channel) const
{
    // Uses the title when it has any non-blank text, else the channel name.
    return Channel->TitleText().trimmed().isEmpty() ? Channel->Name() : Channel->TitleText();
}

namespace {

// Column indices shared by the shown, widths, starts and captions arrays in Layout and Draw;
// ColCount sizes those arrays.
enum Column { ColXName, ColYName, ColXValue, ColYValue, ColYMax, ColYMin, ColYMean, ColCount };

QString AxisTitle(const TiPlotObject *Legend, const TiPlotAxis *Axis)
{
    // A missing axis shows the translated word "None".
    if (!Axis)
        return Legend->TranslateText(QStringLiteral("None"));
    return Axis->Title().trimmed().isEmpty() ? Axis->Name() : Axis->Title();
}

// The text of a cell of a channel's entry.
QString CellText(const TiPlotLegend *Legend, TiPlotChannelCustom *Channel, int Col)
{
    // Checks run in order: axis names, then cursor texts under CursorAllChannels (even for an
    // empty channel), then "Empty" for a channel with no data, then "N/A" for a missing axis.
    // Every column except the X value is formatted by the Y axis.
    TiPlotXAxis *x = Channel->XAxis();
    TiPlotYAxis *y = Channel->YAxis();
    if (Col == ColXName)
        return AxisTitle(Legend, x);
    if (Col == ColYName)
        return AxisTitle(Legend, y);
    if (Legend->CursorAllChannels() && Col == ColXValue)
        return Channel->DataCursorXText();
    if (Legend->CursorAllChannels() && Col == ColYValue)
        return Channel->DataCursorYText();
    if (Channel->Count() == 0)
        return Legend->TranslateText(QStringLiteral("Empty"));
    TiPlotAxis *axis = Col == ColXValue ? static_cast<TiPlotAxis *>(x) : y;
    if (!axis)
        return Legend->TranslateText(QStringLiteral("N/A"));
    switch (Col) {
    case ColXValue: return axis->GetLegendText(Channel->XLast());
    case ColYValue: return axis->GetLegendText(Channel->YLast());
    case ColYMax: return axis->GetLegendText(Channel->RunningYMax());
    case ColYMin: return axis->GetLegendText(Channel->RunningYMin());
    default: return axis->GetLegendText(Channel->RunningYMean());
    }
}

}  // namespace

int TiPlotLegend::GetRequiredWidth(TCanvas *Canvas)
{
    Layout(Canvas);
    // For a horizontal legend, the thickness it needs across the plot is its height, so that value
    // is returned.
    return FHorizontal ? FRequiredHeight : FRequiredWidth;
}

// Margins and spacings are multiples of the size of "0" in the legend font. Example: h0 14 and
// MarginTop 0.5 give 7 pixels.
void TiPlotLegend::Layout(TCanvas *Canvas)
{
    Canvas->Font()->Assign(FFont.get());
    FColumnList.clear();
    const int w0 = Canvas->TextWidth(QStringLiteral("0"));
    const int h0 = Canvas->TextHeight(QStringLiteral("0"));
    const int marginTop = RoundToInt(h0 * FMarginTop);
    const int marginBottom = RoundToInt(h0 * FMarginBottom);
    const int marginLeft = RoundToInt(w0 * FMarginLeft);
    const int marginRight = RoundToInt(w0 * FMarginRight);
    const TRect draw = DrawRect();
    FInnerRect =
        TRect(draw.Left + marginLeft, draw.Top + marginTop, draw.Right - marginRight, draw.Bottom - marginBottom);
    FColumnSpacingPixels = RoundToInt(w0 * FColumnSpacing);
    // Row spacing comes from WrapRowSpacingMin, and the gap between wrapped columns from
    // WrapColSpacingMin.
    FRowSpacingPixels = RoundToInt(h0 * FWrapRowSpacingMin);
    FWrapSpacingPixels = RoundToInt(h0 * FWrapColSpacingMin);
    FItemHeight = h0;
    FMaxItemHeight = 0;
    FColumnTitlesHeightPixels = FColumnTitlesMarginPixels = 0;
    FMaxWidthLine = FMaxWidthMarker = FMaxWidthChannelLabel = FMaxWidthXName = FMaxWidthYName = 0;
    FMaxWidthXValue = FMaxWidthYValue = FMaxWidthYMax = FMaxWidthYMin = FMaxWidthYMean = 0;
    // A cursor tracking all channels forces both value columns on.
    FShowColumnXValue2 = FShowColumnXValue || FCursorAllChannels;
    FShowColumnYValue2 = FShowColumnYValue || FCursorAllChannels;

    FItemList.clear();
    // Entries are the plot's channels flagged VisibleInLegend, in channel order; an owner that is
    // not a plot gives none.
    if (auto *plot = dynamic_cast<TiPlotComponent *>(FOwner))
        for (int i = 0; i < plot->ChannelCount(); ++i)
            if (TiPlotChannelCustom *channel = plot->GetChannel(i); channel->VisibleInLegend())
                FItemList.push_back(TiPlotLegendItem{channel});
    const int n = static_cast<int>(FItemList.size());
    // With no entries Layout stops here, and Draw paints nothing more.
    if (n == 0)
        return;
    // Keeps the scroll start valid after channels disappear.
    FItemViewStartIndex = std::clamp(FItemViewStartIndex, 0, n - 1);

    // Names.
    if (FChannelNameMaxWidth != 0) {
        // With a maximum name width, names wrap at that width, and each entry is as tall as the
        // taller wrap in the normal and selected fonts.
        FMaxWidthChannelLabel = RoundToInt(w0 * FChannelNameMaxWidth);
        for (TiPlotLegendItem &item : FItemList) {
            const QString name = ChannelText(item.Channel);
            Canvas->Font()->Assign(FFont.get());
            item.MaxHeight = iTextHeightWrapped(Canvas, name, FMaxWidthChannelLabel);
            Canvas->Font()->Assign(FSelectedItemFont.get());
            item.MaxHeight = std::max(item.MaxHeight, iTextHeightWrapped(Canvas, name, FMaxWidthChannelLabel));
        }
    } else {
        for (TiPlotLegendItem &item : FItemList) {
            // Without a maximum, names stay on one line of height h0, and the name column is as
            // wide as the widest name in either font.
            item.MaxHeight = h0;
            const QString name = ChannelText(item.Channel);
            for (TFont *font : {FFont.get(), FSelectedItemFont.get()}) {
                Canvas->Font()->Assign(font);
                FMaxWidthChannelLabel = std::max(FMaxWidthChannelLabel, Canvas->TextWidth(name));
            }
        }
    }
    for (const TiPlotLegendItem &item : FItemList)
        FMaxItemHeight = std::max(FMaxItemHeight, item.MaxHeight);

    const bool shown[ColCount] = {FShowColumnXName, FShowColumnYName, FShowColumnXValue2, FShowColumnYValue2,
                                  FShowColumnYMax,  FShowColumnYMin,  FShowColumnYMean};
    // Pointers let the column loops update the matching width member directly.
    int *widths[ColCount] = {&FMaxWidthXName, &FMaxWidthYName, &FMaxWidthXValue, &FMaxWidthYValue,
                             &FMaxWidthYMax,  &FMaxWidthYMin,  &FMaxWidthYMean};
    // Column titles.
    if (FColumnTitlesVisible) {
        // The title row is one line high with a quarter-line margin below. Example: 16 pixels
        // gives a 4-pixel margin.
        Canvas->Font()->Assign(FColumnTitlesFont.get());
        FColumnTitlesHeightPixels = Canvas->TextHeight(QStringLiteral("0"));
        FColumnTitlesMarginPixels = FColumnTitlesHeightPixels / 4;
        FMaxWidthChannelLabel = std::max(FMaxWidthChannelLabel, Canvas->TextWidth(TranslateText(FCaptionColumnTitle)));
        const QString *captions[ColCount] = {&FCaptionColumnXName,  &FCaptionColumnYName, &FCaptionColumnXValue,
                                             &FCaptionColumnYValue, &FCaptionColumnYMax,  &FCaptionColumnYMin,
                                             &FCaptionColumnYMean};
        for (int c = 0; c < ColCount; ++c)
            if (shown[c])
                *widths[c] = std::max(*widths[c], Canvas->TextWidth(TranslateText(*captions[c])));
    }
    // Line and marker columns take the sample width plus 3 pixels.
    if (FShowColumnLine)
        FMaxWidthLine = FLineColumnWidth + 3;
    if (FShowColumnMarker)
        FMaxWidthMarker = FLineColumnWidth + 3;

    // Cells.
    Canvas->Font()->Assign(FFont.get());
    // Value columns are first widened to the axis's widest text, whether or not they are shown.
    // Only shown columns affect the offsets below.
    for (const TiPlotLegendItem &item : FItemList) {
        TiPlotChannelCustom *channel = item.Channel;
        for (int c = 0; c < ColCount; ++c) {
            if (c == ColXValue || c == ColYValue) {
                TiPlotAxis *axis = c == ColXValue ? static_cast<TiPlotAxis *>(channel->XAxis()) : channel->YAxis();
                if (axis) {
                    // In cursor mode the width is also estimated as the text's character count
                    // times the width of "0".
                    if (FCursorAllChannels) {
                        *widths[c] = std::max(*widths[c], axis->GetCursorTextWidth(Canvas, FFont.get()));
                        const QString &text = c == ColXValue ? channel->DataCursorXText() : channel->DataCursorYText();
                        *widths[c] = std::max(*widths[c], static_cast<int>(text.length()) * w0);
                    } else {
                        *widths[c] = std::max(*widths[c], axis->GetLegendTextWidth(Canvas, FFont.get()));
                    }
                    // The legend font is reassigned so the next measurement uses it, whatever the
                    // axis call left on the canvas.
                    Canvas->Font()->Assign(FFont.get());
                }
            }
            if (shown[c])
                *widths[c] = std::max(*widths[c], Canvas->TextWidth(CellText(this, channel, c)));
        }
    }

    // Column offsets.
    FColumnStartLine = 0;
    FColumnStartMarker = FShowColumnLine ? FMaxWidthLine + FColumnSpacingPixels : 0;
    FColumnStartChannel = FColumnStartMarker + (FShowColumnMarker ? FMaxWidthMarker + FColumnSpacingPixels : 0);
    int *starts[ColCount] = {&FColumnStartXName, &FColumnStartYName, &FColumnStartXValue, &FColumnStartYValue,
                             &FColumnStartYMax,  &FColumnStartYMin,  &FColumnStartYMean};
    int next = FColumnStartChannel + FMaxWidthChannelLabel + FColumnSpacingPixels;
    for (int c = 0; c < ColCount; ++c) {
        *starts[c] = next;
        if (shown[c])
            next += *widths[c] + FColumnSpacingPixels;
    }
    // The trailing spacing after the last column is dropped.
    FItemWidth = next - FColumnSpacingPixels;

    // The title row is 0 pixels high when titles are hidden, so the items then start at the inner
    // top.
    FColumnTitlesRect =
        TRect(FInnerRect.Left, FInnerRect.Top, FInnerRect.Right, FInnerRect.Top + FColumnTitlesHeightPixels);
    FItemsRect = TRect(FInnerRect.Left, FColumnTitlesRect.Bottom + FColumnTitlesMarginPixels, FInnerRect.Right,
                       FInnerRect.Bottom);

    // Counts; a pitch of 0 counts as 1 pixel and counts below 1 as 1.
    const int itemsWidth = FItemsRect.Right - FItemsRect.Left;
    const int itemsHeight = FItemsRect.Bottom - FItemsRect.Top;
    // A horizontal legend reserves 25 pixels for the scroll buttons. Example: width 300, entry 90,
    // gap 10 give (300-25+10)/100 = 2 columns.
    const int fitCols = std::max(1, (itemsWidth - (FHorizontal ? 25 : 0) + FWrapSpacingPixels) /
                                        std::max(1, FItemWidth + FWrapSpacingPixels));
    const int fitRows =
        std::max(1, (itemsHeight + FRowSpacingPixels) / std::max(1, FMaxItemHeight + FRowSpacingPixels));
    // Column and row targets are the auto maximum or the desired count, each at least 1.
    int cols = std::max(1, FWrapColAutoCountEnabled ? FWrapColAutoCountMax : FWrapColDesiredCount);
    FActualWrapRowCount = std::max(1, FWrapRowAutoCountEnabled ? FWrapRowAutoCountMax : FWrapRowDesiredCount);
    int rows = 0;
    // Horizontal: columns are capped by fit, and rows by the row count. Overflow lifts rows to at
    // least 3. Example: n 10, 4 columns, auto rows max 2 gives ceil 3, then 2, then 3 because 8 <
    // 10; auto columns become min(4, ceil(10/3)) = 4.
    if (FHorizontal) {
        cols = std::min(cols, fitCols);
        rows = FWrapRowAutoCountEnabled ? CeilDiv(n, cols) : FActualWrapRowCount;
        rows = std::min(rows, FActualWrapRowCount);
        if (rows < 3 && rows * cols < n)
            rows = 3;
        if (FWrapColAutoCountEnabled)
            cols = std::min(cols, CeilDiv(n, rows));
    } else {
        // Vertical: auto columns are ceil(n/fitRows). Columns are then capped by
        // WrapColAutoCountMax even when auto is off, and rows by fit, n and the row count, with
        // the same floor of 3.
        if (FWrapColAutoCountEnabled)
            cols = CeilDiv(n, fitRows);
        cols = std::max(1, std::min(cols, std::max(1, FWrapColAutoCountMax)));
        rows = std::min({fitRows, n, FActualWrapRowCount});
        if (rows < 3 && rows * cols < n)
            rows = 3;
    }
    FActualWrapColCount = cols;

    // Placement.
    FColumnList = {FInnerRect.Left};
    // Fills columns top to bottom from the scroll start. A full column wraps unless its entry was
    // the last. Passing the column count stops placement, with FItemViewStopIndex at the last
    // entry placed. Example: 3 rows, 2 columns, 8 entries from 0 stop at 5.
    int row = 1;
    int col = 1;
    int y = FItemsRect.Top;
    int firstColumnRows = 0;
    FItemViewStopIndex = n - 1;
    for (int s = FItemViewStartIndex; s < n; ++s) {
        TiPlotLegendItem &item = FItemList[static_cast<std::size_t>(s)];
        item.ARow = row;
        item.ACol = col;
        item.ALeft = FColumnList[static_cast<std::size_t>(col - 1)];
        item.ATop = y;
        // Counts the rows actually used in the first column for the automatic row spacing below.
        if (col == 1)
            firstColumnRows = row;
        y += FMaxItemHeight + FRowSpacingPixels;
        ++row;
        if (row > rows && s != n - 1) {
            row = 1;
            y = FItemsRect.Top;
            ++col;
            if (col > cols) {
                FItemViewStopIndex = s;
                break;
            }
            FColumnList.push_back(FInnerRect.Left + (FItemWidth + FWrapSpacingPixels) * (col - 1));
        }
    }
    // Entries before the scroll start are not placed; Draw paints only the range from start to
    // stop.
    FRequiredWidth = cols * FItemWidth + (cols - 1) * FWrapSpacingPixels + marginLeft + marginRight;
    // Example: margins 4 and 4, no titles, item 14, spacing 2, 3 rows give 4 + 16*3 - 2 + 4 = 54.
    FRequiredHeight = marginTop + FColumnTitlesHeightPixels + FColumnTitlesMarginPixels +
                      (FMaxItemHeight + FRowSpacingPixels) * rows - FRowSpacingPixels + marginBottom;

    // Scroll buttons.
    if (rows * cols < n && FEnabled) {
        // Overflowing while enabled shows two 17-pixel buttons at the top and bottom right of the
        // items area and widens the requirement by 25; otherwise the scroll is reset to the start.
        FUpButton->SetVisible(true);
        FDownButton->SetVisible(true);
        FUpButton->SetDrawRect(TRect(FItemsRect.Right - 17, FItemsRect.Top, FItemsRect.Right, FItemsRect.Top + 17));
        FDownButton->SetDrawRect(
            TRect(FItemsRect.Right - 17, FItemsRect.Bottom - 17, FItemsRect.Right, FItemsRect.Bottom));
        FRequiredWidth += 25;
    } else {
        FUpButton->SetVisible(false);
        FDownButton->SetVisible(false);
        FItemViewStartIndex = 0;
    }
    if (FWrapColSpacingAuto && FHorizontal && cols > 1) {
        // Spreads columns evenly across the width less the 25 reserved pixels. Example: 400 wide,
        // 2 columns of 150 give a gap of 75.
        const int gap = static_cast<int>((itemsWidth - 25 - cols * FItemWidth) / static_cast<double>(cols - 1));
        for (TiPlotLegendItem &item : FItemList)
            item.ALeft = FInnerRect.Left + (FItemWidth + gap) * (item.ACol - 1);
        for (std::size_t i = 0; i < FColumnList.size(); ++i)
            FColumnList[i] = FInnerRect.Left + (FItemWidth + gap) * static_cast<int>(i);
    }
    if (FWrapRowSpacingAuto && !FHorizontal && firstColumnRows > 1) {
        // Spreads the first column's rows over the full height and recomputes every entry's top,
        // including the title band.
        FRowSpacingPixels = static_cast<int>((itemsHeight - FMaxItemHeight * firstColumnRows) /
                                             static_cast<double>(firstColumnRows - 1));
        const int titles = FColumnTitlesVisible ? FColumnTitlesHeightPixels + FColumnTitlesMarginPixels : 0;
        for (TiPlotLegendItem &item : FItemList)
            item.ATop = FInnerRect.Top + (item.ARow - 1) * (FMaxItemHeight + FRowSpacingPixels) + titles;
    }
    // Each button is enabled only while there is something to scroll to in its direction.
    FUpButton->SetEnabled(FItemViewStartIndex != 0);
    FDownButton->SetEnabled(FItemViewStopIndex + 1 != n);
}

// ---- Drawing --------------------------------------------------------------------------------------

void TiPlotLegend::DrawLineSample(TCanvas *Canvas, const TiPlotChannelCustom *Channel, int X, int Y)
{
    TPen *pen = Canvas->Pen();
    pen->SetColor(Channel->Color());
    pen->SetWidth(1);
    // At width 13 a solid pen draws the style's dash runs by hand; at other widths the trace style
    // becomes the pen style over one full-width run.
    const bool fixedRuns = FLineColumnWidth == 13;
    pen->SetStyle(fixedRuns ? psSolid : static_cast<TPenStyle>(Channel->TraceLineStyle()));
    const std::vector<std::pair<int, int>> wide = {{0, FLineColumnWidth}};
    const std::vector<std::pair<int, int>> &runs = fixedRuns ? SampleRuns(Channel->TraceLineStyle()) : wide;
    const int top = Y - FLineColumnHeight / 2;
    // Draws height+1 rows centred on Y. Example: height 3 at Y 50 gives top 49 and rows 49 to 52.
    for (int row = top; row <= top + FLineColumnHeight; ++row)
        for (const auto &[from, to] : runs) {
            const TPoint points[2] = {TPoint(X + from, row), TPoint(X + to, row)};
            Canvas->Polyline(points, 2);
        }
}

void TiPlotLegend::Draw(TCanvas *Canvas, TColor BackGroundColor)
{
    inherited::Draw(Canvas, BackGroundColor);
    if (!FVisible)
        return;
    // Layout runs on every paint, so counts and positions follow the current channels and canvas
    // fonts.
    Layout(Canvas);
    if (FItemList.empty())
        return;
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Pen()->SetStyle(psSolid);
    if (!FBackGroundTransparent) {
        Canvas->Brush()->SetColor(FBackGroundColor);
        Canvas->FillRect(DrawRect());
    }
    const bool shown[ColCount] = {FShowColumnXName, FShowColumnYName, FShowColumnXValue2, FShowColumnYValue2,
                                  FShowColumnYMax,  FShowColumnYMin,  FShowColumnYMean};
    const int starts[ColCount] = {FColumnStartXName, FColumnStartYName, FColumnStartXValue, FColumnStartYValue,
                                  FColumnStartYMax,  FColumnStartYMin,  FColumnStartYMean};
    const int widths[ColCount] = {FMaxWidthXName, FMaxWidthYName, FMaxWidthXValue, FMaxWidthYValue,
                                  FMaxWidthYMax,  FMaxWidthYMin,  FMaxWidthYMean};
    // Axis-name columns are left-aligned and value columns right-aligned.
    auto alignment = [](int c) { return c <= ColYName ? iTextLeft : iTextRight; };

    if (FColumnTitlesVisible) {
        Canvas->Font()->Assign(FColumnTitlesFont.get());
        Canvas->Brush()->SetStyle(bsClear);
        const QString captions[ColCount] = {FCaptionColumnXName,  FCaptionColumnYName, FCaptionColumnXValue,
                                            FCaptionColumnYValue, FCaptionColumnYMax,  FCaptionColumnYMin,
                                            FCaptionColumnYMean};
        // Column titles repeat above every wrapped column; name captions are centred and value
        // captions right-aligned.
        for (int left : FColumnList) {
            TRect r(left + FColumnStartChannel, FColumnTitlesRect.Top,
                    left + FColumnStartChannel + FMaxWidthChannelLabel, FColumnTitlesRect.Bottom);
            iDrawText(Canvas, TranslateText(FCaptionColumnTitle), r, BackGroundColor, true,
                      iTextLeft | iTextVCenter | iTextSingleLine | iTextNoClip);
            for (int c = 0; c < ColCount; ++c)
                if (shown[c]) {
                    TRect cell(left + starts[c], FColumnTitlesRect.Top, left + starts[c] + widths[c],
                               FColumnTitlesRect.Bottom);
                    iDrawText(Canvas, TranslateText(captions[c]), cell, BackGroundColor, true,
                              (c <= ColYName ? iTextCenter : iTextRight) | iTextVCenter | iTextSingleLine |
                                  iTextNoClip);
                }
        }
    }

    Canvas->Font()->Assign(FFont.get());
    Canvas->Brush()->SetStyle(bsClear);
    // Clears every channel's legend rect, so entries scrolled out of view are not hit by
    // GetMouseOverObject.
    for (TiPlotLegendItem &item : FItemList)
        item.Channel->SetLegendRect(TRect());
    for (int s = FItemViewStartIndex; s <= FItemViewStopIndex; ++s) {
        const TiPlotLegendItem &item = FItemList[static_cast<std::size_t>(s)];
        TiPlotChannelCustom *channel = item.Channel;
        // The name rect is one pixel wider than the name column and as tall as the entry's wrapped
        // name; it is stored on the channel for hit testing.
        TRect name(item.ALeft + FColumnStartChannel, item.ATop,
                   item.ALeft + FColumnStartChannel + FMaxWidthChannelLabel + 1, item.ATop + item.MaxHeight);
        channel->SetLegendRect(name);
        // Samples and cells centre on the first text line, not on a wrapped name's full height.
        const int centreY = item.ATop + FItemHeight / 2;
        if (FShowColumnLine)
            DrawLineSample(Canvas, channel, item.ALeft + FColumnStartLine, centreY);
        if (FShowColumnMarker)
            channel->DrawMarker(Canvas, -1, BackGroundColor,
                                TPoint(item.ALeft + FColumnStartMarker + FMaxWidthMarker / 2, centreY));
        // A selected channel gets a filled name rect and the selected-item font.
        if (channel->UserSelected()) {
            Canvas->Brush()->SetStyle(bsSolid);
            Canvas->Brush()->SetColor(FSelectedItemBackGroundColor);
            Canvas->FillRect(name);
            Canvas->Font()->Assign(FSelectedItemFont.get());
        } else {
            Canvas->Font()->Assign(FFont.get());
        }
        Canvas->Brush()->SetStyle(bsClear);
        // The name colour style overrides the font colour; an axis-based style keeps the font
        // colour when that axis is missing.
        switch (FChannelNameColorStyle) {
        case iplcncsFont: break;
        case iplcncsChannelColor: Canvas->Font()->SetColor(channel->Color()); break;
        case iplcncsXAxisFontColor:
            if (channel->XAxis())
                Canvas->Font()->SetColor(channel->XAxis()->LabelsFont()->Color());
            break;
        case iplcncsYAxisFontColor:
            if (channel->YAxis())
                Canvas->Font()->SetColor(channel->YAxis()->LabelsFont()->Color());
            break;
        }
        iDrawText(Canvas, ChannelText(channel), name, BackGroundColor, true,
                  iTextLeft | iTextTop | iTextWordBreak | iTextWordEllipsis);
        // The legend font is restored, since the name may have been drawn in the selected font or
        // a changed colour.
        Canvas->Font()->Assign(FFont.get());
        Canvas->Brush()->SetStyle(bsClear);
        for (int c = 0; c < ColCount; ++c)
            if (shown[c]) {
                TRect cell(item.ALeft + starts[c], item.ATop, item.ALeft + starts[c] + widths[c],
                           item.ATop + FItemHeight);
                iDrawText(Canvas, CellText(this, channel, c), cell, BackGroundColor, true,
                          alignment(c) | iTextVCenter | iTextSingleLine | iTextNoClip);
            }
    }

    for (TiPlotLegendButton *button : {FUpButton.get(), FDownButton.get()}) {
        if (!button->Visible())
            continue;
        button->Draw(Canvas, BackGroundColor);
        button->DrawScrollArrow(Canvas, button == FUpButton.get());
    }

    // The focus frame is inset 2 pixels across the legend's short direction.
    if (FUserSelected) {
        Canvas->Brush()->SetStyle(bsClear);
        Canvas->Font()->SetColor(clWhite);
        TRect focus = DrawRect();
        if (FHorizontal) {
            focus.Top += 2;
            focus.Bottom -= 2;
        } else {
            focus.Left += 2;
            focus.Right -= 2;
        }
        iDrawFocusRectangle(Canvas, focus);
    }
}

// ---- Input ----------------------------------------------------------------------------------------

TiPlotObject *TiPlotLegend::GetMouseOverObject(int X, int Y)
{
    // Visible buttons are tested first, then the stored channel name rects using half-open bounds;
    // with no match the inherited result stands.
    TiPlotObject *result = inherited::GetMouseOverObject(X, Y);
    auto inside = [&](const TRect &r) { return X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom; };
    if (FUpButton->Visible() && inside(FUpButton->DrawRect())) {
        result = FUpButton.get();
    } else if (FDownButton->Visible() && inside(FDownButton->DrawRect())) {
        result = FDownButton.get();
    } else {
        for (const TiPlotLegendItem &item : FItemList)
            if (item.Channel->VisibleInLegend() && inside(item.Channel->LegendRect())) {
                result = item.Channel;
                break;
            }
    }
    FMouseOverObject = result;
    return result;
}

TCursor TiPlotLegend::GetMouseCursor(TPoint Point)
{
    TCursor cursor = inherited::GetMouseCursor(Point);
    if (TiPlotHost *host = Host())
        host->DoObjectGetMouseCursor(this, cursor);
    return cursor;
}

void TiPlotLegend::DoMouseUp(const TiPlotMouseData &MouseData)
{
    inherited::DoMouseUp(MouseData);
    ClickWhenReleasedInside(MouseData);
}

void TiPlotLegend::NotifySelected(TObject *AObject)
{
    inherited::NotifySelected(AObject);
    YieldSelectionTo(AObject);
}

void TiPlotLegend::AddMenuItems(TPopupMenu *PopupMenu)
{
    inherited::AddMenuItems(PopupMenu);
    AddEditMenuItem(PopupMenu);
}
