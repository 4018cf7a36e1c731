/*
 * Draws a text table with scroll buttons on a plot canvas and registers its streamed properties.
 * Each row is one string whose cells are split by line breaks, while each column holds its own
 * title, colors, alignment and widths. CalcLayout measures both fonts, sizes the margins, grid and
 * columns, decides how many rows fit, and places and enables the up and down buttons for the
 * window of rows shown. Draw calls CalcLayout first, then paints the background, grid lines,
 * titles, the visible rows and the buttons. Button clicks move the first shown row, and mouse hit
 * tests check the buttons before the inherited handling.
 */
#include "plotlib/objects/iPlotTable.h"

#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/SysUtils.h"
#include "platform/ui/Canvas.h"
#include "plotlib/base/iHelpers.h"

#include <algorithm>

T_IMPLEMENT_CLASS(TiPlotTableButton) {}

T_IMPLEMENT_CLASS(TiPlotTable)
{
    using T = TiPlotTable;
    b.Float("MarginLeft", &T::MarginLeft, &T::SetMarginLeft);
    b.Float("MarginTop", &T::MarginTop, &T::SetMarginTop);
    b.Float("MarginRight", &T::MarginRight, &T::SetMarginRight);
    b.Float("MarginBottom", &T::MarginBottom, &T::SetMarginBottom);
    b.Color("GridBackGroundColor", &T::GridBackGroundColor, &T::SetGridBackGroundColor).Default(8421504);
    b.Bool("GridBackGroundTransparent", &T::GridBackGroundTransparent, &T::SetGridBackGroundTransparent).Default(false);
    b.Color("GridLinesColor", &T::GridLinesColor, &T::SetGridLinesColor);
    b.Bool("GridLinesShow", &T::GridLinesShow, &T::SetGridLinesShow);
    b.Object("DataFont", &T::DataFont, &T::SetDataFont);
    b.Float("ColumnSpacing", &T::ColumnSpacing, &T::SetColumnSpacing);
    b.Float("RowSpacing", &T::RowSpacing, &T::SetRowSpacing);
    b.Int("RowsMax", &T::RowsMax, &T::SetRowsMax);
    // The default is the initial value, true: hidden titles are written and stay hidden when the
    // form or a differential property file is read back.
    // The stream default is false although a table starts with its titles: only true is written,
    // and a table saved without titles reloads with them.
    b.Bool("ColumnTitlesVisible", &T::ColumnTitlesVisible, &T::SetColumnTitlesVisible).Default(false);
    b.Object("ColumnTitlesFont", &T::ColumnTitlesFont, &T::SetColumnTitlesFont);
}

namespace {

// Margins, spacings and column widths are counted in widths of "0" in whatever font the canvas
// holds, so the right font must be assigned before this call.
int ZeroWidth(TCanvas *Canvas)
{
    return Canvas->TextWidth(QStringLiteral("0"));
}

// The text flags and the cell narrowed by the alignment's margin.
std::uint16_t AlignCell(TiAlignmentHorizontal Alignment, int Margin, TRect &Cell)
{
    // Left moves the cell's left edge in and right moves its right edge in, so text keeps the
    // margin from that side; centered text keeps the whole cell. Example: margin 4 and Left 10
    // gives Left 14 for iahLeft.
    switch (Alignment) {
    case iahLeft: Cell.Left += Margin; return iTextLeft;
    case iahRight: Cell.Right -= Margin; return iTextRight;
    case iahCenter: break;
    }
    return iTextCenter;
}

void DrawCell(TCanvas *Canvas, const QString &Text, TRect Cell, TiAlignmentHorizontal Alignment, double Margin,
              TColor BackGroundColor)
{
    // The margin is in "0" widths of the current font: 0.5 with an 8 pixel "0" rounds to 4 pixels.
    const std::uint16_t align = AlignCell(Alignment, RoundToInt(Margin * ZeroWidth(Canvas)), Cell);
    iDrawText(Canvas, Text, Cell, BackGroundColor, true, align | iTextVCenter | iTextSingleLine);
}

}  // namespace

void TiPlotTableButton::Draw(TCanvas *Canvas, TColor)
{
    // Only the face is painted here; the table's Draw adds the arrow after this call.
    if (FVisible)
        DrawScrollFace(Canvas);
}

// ---- Life ---------------------------------------------------------------------------------------

TiPlotTable::TiPlotTable(TWinControl *AOwner, TNotifyEvent AOnChange, TNotifyEvent AOnInsert, TNotifyEvent AOnRemove,
                         TNotifyEvent AOnRename)
    : TiPlotLayoutObject(AOwner, std::move(AOnChange), std::move(AOnInsert), std::move(AOnRemove),
                         std::move(AOnRename)),
      FUpButton(std::make_unique<TiPlotTableButton>(AOwner)), FDownButton(std::make_unique<TiPlotTableButton>(AOwner)),
      FDataFont(std::make_unique<TFont>()), FColumnTitlesFont(std::make_unique<TFont>())
{
    // With FHorizontal false, GetRequiredWidth reports the width and Draw does not shrink the
    // focus rectangle.
    FHorizontal = false;
    FUpButton->SetName(QStringLiteral("PlotTableUpButton"));
    FDownButton->SetName(QStringLiteral("PlotTableDownButton"));
    FDataFont->SetColor(0xFFFFFF);
    FDataFont->SetStyle(TFontStyles{fsBold});
    FColumnTitlesFont->SetColor(0xFFFF00);
    FColumnTitlesFont->SetStyle(TFontStyles{fsBold});
    for (TFont *font : {FDataFont.get(), FColumnTitlesFont.get()})
        font->OnChange = TNotifyEvent(this, &TiPlotTable::FontChanged);
    // Buttons start hidden; CalcLayout shows them only when some rows do not fit, and their
    // invalidation requests go on to OnInvalidateNow.
    for (TiPlotTableButton *button : {FUpButton.get(), FDownButton.get()}) {
        button->SetTimerEnabled(true);
        button->SetVisible(false);
        button->OnInvalidate = TNotifyEvent(this, &TiPlotTable::ButtonInvalidate);
    }
    FUpButton->OnClick = TNotifyEvent(this, &TiPlotTable::UpClick);
    FDownButton->OnClick = TNotifyEvent(this, &TiPlotTable::DownClick);
}

TiPlotTable::~TiPlotTable()
{
    // The handlers are detached before the members are destroyed, so font changes during teardown
    // do not call FontChanged.
    for (TFont *font : {FDataFont.get(), FColumnTitlesFont.get()})
        font->OnChange = nullptr;
    FRowDataList.clear();
    FColumnList.clear();
}

void TiPlotTable::UpClick(TObject *)
{
    // Moves the window one row up; at the first row nothing happens.
    if (FItemViewStartIndex > 0)
        SetRowDisplayStartIndex(FItemViewStartIndex - 1);
}

void TiPlotTable::DownClick(TObject *)
{
    // The start may move up to the last row; CalcLayout then pulls it back so the window stays
    // full. Example: 10 rows with 4 shown and start 7 gives stop 10, clamped to stop 9 and start
    // 6.
    if (FItemViewStartIndex < RowCount() - 1)
        SetRowDisplayStartIndex(FItemViewStartIndex + 1);
}

void TiPlotTable::ButtonInvalidate(TObject *)
{
    if (OnInvalidateNow)
        OnInvalidateNow(this);
}

// ---- Columns and rows ---------------------------------------------------------------------------

void TiPlotTable::CheckColumn(int Index) const
{
    // An out-of-range index throws EStringListError that includes the index.
    if (Index < 0 || Index >= ColumnCount())
        throw EStringListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
}

void TiPlotTable::CheckRow(int Index) const
{
    if (Index < 0 || Index >= RowCount())
        throw EStringListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
}

int TiPlotTable::AddColumn(const QString &Title)
{
    // A new column takes the current title and data font colors as its own colors.
    auto column = std::make_unique<TiPlotTableColumn>();
    column->Title = Title;
    column->TitleFontColor = FColumnTitlesFont->Color();
    column->DataFontColor = FDataFont->Color();
    FColumnList.push_back(std::move(column));
    return ColumnCount() - 1;
}

TiPlotTableColumn *TiPlotTable::GetColumn(int Index) const
{
    CheckColumn(Index);
    return FColumnList[Index].get();
}

void TiPlotTable::DeleteColumn(int Index)
{
    CheckColumn(Index);
    // Rows keep their stored cells, so after this erase each cell to the right of the deleted
    // column shows one column further left.
    FColumnList.erase(FColumnList.begin() + Index);
}

void TiPlotTable::RemoveAllColumns()
{
    while (ColumnCount() > 0)
        DeleteColumn(0);
}

int TiPlotTable::AddRow()
{
    // An empty row string gives no cells, and RowCells pads it to one empty cell per column.
    FRowDataList.append(QString());
    DoChange();
    return RowCount() - 1;
}

void TiPlotTable::DeleteRow(int Index)
{
    CheckRow(Index);
    FRowDataList.removeAt(Index);
    DoChange();
}

void TiPlotTable::RemoveAllRows()
{
    FRowDataList.clear();
    DoChange();
}

QStringList TiPlotTable::RowCells(int Row) const
{
    // The row is not checked here; callers pass a row already checked or inside the shown window.
    QString text = FRowDataList[Row];
    // Lines end at CR LF, LF or CR; a break at the very end starts no further line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // Example: "a\r\nb\r\n" becomes "a\nb", then ["a","b"], padded to ["a","b",""] for 3 columns.
    // Rows with more cells than columns keep the extra cells.
    if (text.endsWith(u'\n'))
        text.chop(1);
    QStringList cells = text.isEmpty() ? QStringList() : text.split(u'\n');
    while (cells.size() < ColumnCount())
        cells.append(QString());
    return cells;
}

QString TiPlotTable::GetCellText(int Column, int Row) const
{
    CheckRow(Row);
    CheckColumn(Column);
    return RowCells(Row)[Column];
}

void TiPlotTable::SetCellText(int Column, int Row, const QString &Text)
{
    CheckRow(Row);
    CheckColumn(Column);
    QStringList cells = RowCells(Row);
    QString line = Text;
    // Line breaks become spaces so the text stays one cell when the row is joined again; CR LF
    // becomes a single space.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
    // Text that is the same as before returns without calling DoChange.
    if (cells[Column] == line)
        return;
    cells[Column] = line;
    // The padded cells are joined with CR LF, so after a write the row holds at least ColumnCount
    // cells.
    FRowDataList[Row] = cells.join(QStringLiteral("\r\n"));
    DoChange();
}

// ---- Layout -------------------------------------------------------------------------------------

void TiPlotTable::CalcLayout(TCanvas *Canvas)
{
    const int rowCount = RowCount();
    // The view indexes are left as they were; only the size and the buttons are reset.
    if (rowCount == 0 || ColumnCount() == 0) {
        FRequiredWidth = 0;
        FRequiredHeight = 0;
        FUpButton->SetVisible(false);
        FDownButton->SetVisible(false);
        return;
    }
    const TRect d = DrawRect();
    Canvas->Font()->Assign(FColumnTitlesFont.get());
    const int w0 = ZeroWidth(Canvas);
    const int h0 = Canvas->TextHeight(QStringLiteral("0"));
    // Top and bottom margins scale with the title font's "0" height and left and right with its
    // width: height 16 with MarginTop 0.5 gives 8 pixels.
    const int mt = RoundToInt(h0 * FMarginTop);
    const int mb = RoundToInt(h0 * FMarginBottom);
    const int ml = RoundToInt(w0 * FMarginLeft);
    const int mr = RoundToInt(w0 * FMarginRight);

    FGridRect = TRect(d.Left + ml, d.Top + mt, d.Right - mr, d.Bottom - mb);
    // The title band is one title-font line tall, or zero when titles are hidden, so that rows
    // start at the grid top.
    FTitleRect = TRect(FGridRect.Left, FGridRect.Top, FGridRect.Right, FGridRect.Top + (FColumnTitlesVisible ? h0 : 0));
    const int titleHeight = FTitleRect.Bottom - FTitleRect.Top;

    Canvas->Font()->Assign(FDataFont.get());
    const int w1 = ZeroWidth(Canvas);
    const int h1 = Canvas->TextHeight(QStringLiteral("0"));
    // RowSpacing adds a share of the data font height: 14 pixels with spacing 0.5 gives a row of
    // 21.
    FRowHeight = h1 + RoundToInt(h1 * FRowSpacing);

    // RowsMax 0 means no cap: with 12 rows, RowsMax 5 shows 5 and RowsMax 20 shows 12.
    int n = FRowsMax != 0 && FRowsMax < rowCount ? FRowsMax : rowCount;
    FGridRect.Bottom = FTitleRect.Bottom + n * FRowHeight;
    FRequiredHeight = mt + mb + titleHeight + n * FRowHeight;

    int widths = 0;
    for (int c = 0; c < ColumnCount(); ++c) {
        TiPlotTableColumn *column = FColumnList[c].get();
        if (!column->Visible)
            continue;
        // An autosized column is as wide as the widest of its title in the title font and each
        // row's cell in the data font, each plus ColumnSpacing zeros and one more zero. Example: a
        // 40 pixel title with an 8 pixel zero and spacing 1 gives 56. Width is then stored back in
        // data font zeros, with the remainder dropped.
        if (column->AutoSize) {
            Canvas->Font()->Assign(FColumnTitlesFont.get());
            int t = ZeroWidth(Canvas);
            int width = Canvas->TextWidth(column->Title) + RoundToInt(t * FColumnSpacing) + t;
            Canvas->Font()->Assign(FDataFont.get());
            t = ZeroWidth(Canvas);
            const int sp = RoundToInt(t * FColumnSpacing);
            for (int row = 0; row < rowCount; ++row)
                width = std::max(width, Canvas->TextWidth(RowCells(row)[c]) + sp + t);
            column->WidthPixels = width;
            // A font without width leaves the width in "0"s as it was.
            if (w1 > 0)
                column->Width = width / w1;
        } else {
            // A fixed column keeps Width in data font "0"s and only converts it to pixels.
            column->WidthPixels = RoundToInt(column->Width * w1);
        }
        widths += column->WidthPixels;
    }
    FRequiredWidth = ml + mr + widths;
    // The grid is as wide as its columns, whatever the width of DrawRect.
    FGridRect.Right = FGridRect.Left + widths;

    // Only the rows that fit below the titles (none for a row height of 0 pixels).
    if (FGridRect.Bottom > d.Bottom - mb) {
        // Example: 100 pixels below the titles with 18 pixel rows gives 5 rows.
        n = FRowHeight > 0 ? std::max(0, (d.Bottom - mb - FTitleRect.Bottom) / FRowHeight) : 0;
        FGridRect.Bottom = FTitleRect.Bottom + n * FRowHeight;
    }

    if (n < rowCount) {
        // Each button is 17 by 17 pixels, 5 pixels right of the grid and centered on the first or
        // last shown row; the required width grows by 22.
        if (FEnabled) {
            const int half = FRowHeight / 2;
            const int left = FGridRect.Right + 5;
            const int up = FTitleRect.Bottom + half;
            const int down = FTitleRect.Bottom + n * FRowHeight - half;
            FUpButton->SetDrawRect(TRect(left, up - 8, left + 17, up + 9));
            FDownButton->SetDrawRect(TRect(left, down - 8, left + 17, down + 9));
            FRequiredWidth += 17 + 5;
        }
        FUpButton->SetVisible(true);
        FDownButton->SetVisible(true);
        // The window keeps its start; a stop past the last row pulls the start back, and a start
        // below 0 goes back to the top.
        FItemViewStopIndex = FItemViewStartIndex + n - 1;
        if (FItemViewStopIndex > rowCount - 1) {
            FItemViewStopIndex = rowCount - 1;
            FItemViewStartIndex = rowCount - n;
        }
        if (FItemViewStartIndex < 0) {
            FItemViewStartIndex = 0;
            FItemViewStopIndex = n - 1;
        }
    } else {
        FUpButton->SetVisible(false);
        FDownButton->SetVisible(false);
        // When every row fits, the window shows all rows from the top.
        FItemViewStartIndex = 0;
        FItemViewStopIndex = n - 1;
    }
    // Up is enabled only away from the first row, and down only while the last row is not shown.
    FUpButton->SetEnabled(FItemViewStartIndex != 0);
    FDownButton->SetEnabled(FItemViewStopIndex + 1 != rowCount);
}

int TiPlotTable::GetRequiredWidth(TCanvas *Canvas)
{
    CalcLayout(Canvas);
    // In horizontal layout the size along the layout direction is the height.
    return FHorizontal ? FRequiredHeight : FRequiredWidth;
}

// ---- Drawing ------------------------------------------------------------------------------------

void TiPlotTable::Draw(TCanvas *Canvas, TColor BackGroundColor)
{
    // Layout is worked out again on each draw, because rows, fonts and DrawRect may have changed
    // since the last call.
    if (!FVisible || RowCount() == 0 || ColumnCount() == 0)
        return;
    CalcLayout(Canvas);

    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Pen()->SetStyle(psSolid);
    if (!FGridBackGroundTransparent) {
        Canvas->Brush()->SetColor(FGridBackGroundColor);
        Canvas->FillRect(FGridRect);
    }

    if (FGridLinesShow) {
        Canvas->Pen()->SetColor(FGridLinesColor);
        Canvas->Pen()->SetWidth(1);
        auto vertical = [&](int X) {
            Canvas->MoveTo(X, FGridRect.Top);
            Canvas->LineTo(X, FGridRect.Bottom);
        };
        auto horizontal = [&](int Y) {
            Canvas->MoveTo(FGridRect.Left, Y);
            // The extra pixel is needed because LineTo stops one pixel short of its end point;
            // without it the lines would not reach the last vertical line.
            Canvas->LineTo(FGridRect.Right + 1, Y);
        };
        int x = FGridRect.Left;
        vertical(x);
        // One line after each visible column, so 3 visible columns give 4 vertical lines.
        for (const auto &column : FColumnList)
            if (column->Visible) {
                x += column->WidthPixels;
                vertical(x);
            }
        horizontal(FGridRect.Top);
        horizontal(FTitleRect.Bottom);
        int y = FTitleRect.Bottom;
        // One line under each shown row.
        for (int row = FItemViewStartIndex; row <= FItemViewStopIndex; ++row) {
            y += FRowHeight;
            horizontal(y);
        }
    }

    if (FColumnTitlesVisible) {
        Canvas->Font()->Assign(FColumnTitlesFont.get());
        Canvas->Brush()->SetStyle(bsClear);
        int x = FGridRect.Left;
        for (const auto &column : FColumnList) {
            if (!column->Visible)
                continue;
            // Each column's own title color replaces the title font color.
            Canvas->Font()->SetColor(column->TitleFontColor);
            const TRect cell(x, FTitleRect.Top, x + column->WidthPixels, FTitleRect.Bottom);
            DrawCell(Canvas, column->Title, cell, column->TitleAlignment, column->TitleAlignmentMargin,
                     BackGroundColor);
            x += column->WidthPixels;
        }
    }

    Canvas->Font()->Assign(FDataFont.get());
    Canvas->Brush()->SetStyle(bsClear);
    int y = FTitleRect.Bottom;
    for (int row = FItemViewStartIndex; row <= FItemViewStopIndex; ++row) {
        const QStringList cells = RowCells(row);
        int x = FGridRect.Left;
        // Cells are taken by column index with hidden columns counted, so a hidden column skips
        // its own cell.
        for (int c = 0; c < ColumnCount(); ++c) {
            const TiPlotTableColumn *column = FColumnList[c].get();
            if (!column->Visible)
                continue;
            Canvas->Font()->SetColor(column->DataFontColor);
            const TRect cell(x, y, x + column->WidthPixels, y + FRowHeight);
            DrawCell(Canvas, cells[c], cell, column->DataAlignment, column->DataAlignmentMargin, BackGroundColor);
            x += column->WidthPixels;
        }
        y += FRowHeight;
    }

    Canvas->Font()->Assign(FDataFont.get());
    Canvas->Brush()->SetStyle(bsClear);
    for (TiPlotTableButton *button : {FUpButton.get(), FDownButton.get()}) {
        if (!button->Visible())
            continue;
        button->Draw(Canvas, BackGroundColor);
        // The arrow direction is chosen by comparing the button with FUpButton.
        button->DrawScrollArrow(Canvas, button == FUpButton.get());
    }

    if (FUserSelected) {
        Canvas->Brush()->SetStyle(bsClear);
        // The focus frame surrounds the whole DrawRect, 2 pixels shorter at the top and bottom in
        // horizontal layout.
        TRect focus = DrawRect();
        if (FHorizontal) {
            focus.Top += 2;
            focus.Bottom -= 2;
        }
        iDrawFocusRectangle(Canvas, focus);
    }
}

// ---- Input --------------------------------------------------------------------------------------

TiPlotObject *TiPlotTable::GetMouseOverObject(int X, int Y)
{
    auto inside = [&](const TiPlotTableButton *Button) {
        const TRect r = Button->DrawRect();
        // Right and Bottom are outside the button, and a hidden button is never hit.
        return Button->Visible() && X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom;
    };
    if (inside(FUpButton.get()))
        return FMouseOverObject = FUpButton.get();
    if (inside(FDownButton.get()))
        return FMouseOverObject = FDownButton.get();
    return inherited::GetMouseOverObject(X, Y);
}

void TiPlotTable::NotifySelected(TObject *AObject)
{
    inherited::NotifySelected(AObject);
    // After the inherited handling, the selection is handed on to AObject.
    YieldSelectionTo(AObject);
}

void TiPlotTable::DoMouseUp(const TiPlotMouseData &MouseData)
{
    inherited::DoMouseUp(MouseData);
    ClickWhenReleasedInside(MouseData);
}

void TiPlotTable::AddMenuItems(TPopupMenu *PopupMenu)
{
    inherited::AddMenuItems(PopupMenu);
    AddEditMenuItem(PopupMenu);
}
