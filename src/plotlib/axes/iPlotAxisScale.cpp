// TiPlotAxis: the scale rectangle, the mapping between values and pixels, and the ticks.

#include "plotlib/axes/iPlotAxis.h"

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/SysUtils.h"
#include "platform/ui/Canvas.h"
#include "plotlib/axes/iPlotMath.h"
#include "plotlib/base/iHelpers.h"
#include "plotlib/base/iScopeExit.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

// Once the tick list grows past this count, CalcTicks replaces it with a single tick in the middle
// of the span.
constexpr int MaxTicks = 5000;

// A pixel computed in double, kept within [Low, High] before it becomes an integer; a value that
// is no number takes Fallback.
int ToPixel(double Value, double Low, double High, int Fallback)
{
    // NaN takes Fallback; the infinities are clamped to Low or High like any other value.
    if (std::isnan(Value))
        return Fallback;
    return static_cast<int>(std::clamp(Value, Low, High));
}

// Integer division of whole numbers held as doubles, toward zero.
double Div(double A, double B)
{
    return std::trunc(A / B);
}

// The steps of one calendar unit: the span counted in whole units, the candidate steps, and the
// length of one unit in days (months and years: the span in days is compared with each step's
// length in days and the increment counts whole months or years).
struct CalendarUnit {
    // Converts a span in days into whole units of this calendar unit; null for days, where the
    // span is truncated instead.
    int (*Count)(double Span);
    std::array<double, 9> Steps;
    // How many leading entries of Steps are used.
    int StepCount;
    double DaysPerUnit;
};

// clang-format off
const CalendarUnit CalendarUnits[] = {
    {iSpanToMilliseconds, {1, 2, 5, 10, 20, 50, 100, 200, 500}, 9, 1.0 / 86400000},
    {iSpanToSeconds,      {1, 2, 5, 10, 15, 20, 30},            7, 1.0 / 86400},
    {iSpanToMinutes,      {1, 2, 5, 10, 15, 20, 30},            7, 1.0 / 1440},
    {iSpanToHours,        {1, 2, 4, 6, 12},                     5, 1.0 / 24},
    {nullptr,             {1, 7, 14},                           3, 1},
};
// Month steps in days, and the whole months each stands for.
constexpr std::array<double, 4> MonthStepDays = {31, 61, 92, 183};
// Paired by index with MonthStepDays: a step of 61 days stands for 2 months.
constexpr std::array<double, 4> MonthStepMonths = {1, 2, 3, 6};
// clang-format on

// The oldest and the latest day the framework's calendar knows (1 January 1, 31 December 9999);
// the month and year steps need dates within them.
void CheckCalendarDate(double Value)
{
    // Written as a negated range test, so NaN throws as well.
    if (!(Value >= -693593 && Value < 2958466))
        throw EConvertError(QStringLiteral("Invalid date for a calendar step"));
}

// 1 January of Year at Value's time of day.
double YearStart(int Year, double Value)
{
    // The fractional part is taken as an absolute value, so a negative date still gives a forward
    // time of day. Example: 45000.25 gives 1 January of Year plus 0.25.
    return EncodeDate(Year, 1, 1) + std::fabs(Value - std::trunc(Value));
}

}  // namespace

// ---- Scale rectangle ----------------------------------------------------------------------------

void TiPlotAxis::CalcScaleRect(TCanvas *Canvas)
{
    // A Cartesian axis always sits on the bottom (horizontal) or the right (vertical), whatever
    // ReverseSide() says.
    const bool cartesian = FCartesianStyle != ipcsNone;
    if (cartesian)
        FQuadSide = Horizontal() ? iqsBottom : iqsRight;
    else if (Horizontal())
        FQuadSide = ReverseSide() ? iqsTop : iqsBottom;
    else
        FQuadSide = ReverseSide() ? iqsRight : iqsLeft;
    Canvas->Font()->Assign(FLabelsFont.get());
    const TRect d = DrawRect();
    const bool quarterTurn = FLabelsRotation == ira090 || FLabelsRotation == ira270;
    const bool straight = FLabelsRotation == ira000 || FLabelsRotation == ira180;
    int start = 0;
    int stop = 0;
    if (Horizontal()) {
        FScaleRect.Top = d.Top;
        FScaleRect.Bottom = d.Bottom;
        FFocusRect.Top = d.Top + 2;
        FFocusRect.Bottom = d.Bottom - 2;
        const int b = iTextWidthMultiLine(Canvas, QStringLiteral("0"));
        int c = 0;
        if (FLabelsVisible && quarterTurn)
            c = iTextHeightMultiLine(Canvas, GetLabelText(FMin));
        else if (FLabelsVisible && straight)
            c = GetLabelsMaxWidth(Canvas, FLabelsFont.get());
        // Inset at a stacked end: half the label extent plus FStackingEndsMargin widths of "0",
        // each rounded. Example: c=40, b=8, margin 0.5 gives 20+4 = 24. A Cartesian axis is never
        // inset.
        const int e =
            cartesian ? 0 : static_cast<int>(std::nearbyint(c / 2.0) + std::nearbyint(b * FStackingEndsMargin));
        FScaleRect.Left = StartStacked() ? d.Left + e : d.Left;
        FScaleRect.Right = StopStacked() ? d.Right - e : d.Right;
        FFocusRect.Left = FScaleRect.Left - e;
        FFocusRect.Right = FScaleRect.Right + e;
        start = FScaleRect.Left;
        stop = FScaleRect.Right;
    } else {
        FScaleRect.Left = d.Left;
        FScaleRect.Right = d.Right;
        FFocusRect.Left = d.Left + 2;
        FFocusRect.Right = d.Right - 2;
        const int b = iTextHeightMultiLine(Canvas, QStringLiteral("0"));
        // Unlike a horizontal axis, the label extent counts here also while labels are hidden.
        int c = 0;
        if (quarterTurn)
            c = GetLabelsMaxWidth(Canvas, FLabelsFont.get());
        else if (straight)
            c = iTextHeightMultiLine(Canvas, GetLabelText(FMin));
        // Unlike the horizontal case, the margin term is halved together with the label extent.
        // Example: c=14, b=16, margin 0.5 gives (14+8)/2 = 11.
        const int e = cartesian ? 0 : (c + RoundToInt(b * FStackingEndsMargin)) / 2;
        FScaleRect.Bottom = StartStacked() ? d.Bottom - e : d.Bottom;
        FScaleRect.Top = StopStacked() ? d.Top + e : d.Top;
        FFocusRect.Bottom = FScaleRect.Bottom + e;
        FFocusRect.Top = FScaleRect.Top - e;
        start = FScaleRect.Bottom;
        stop = FScaleRect.Top;
    }
    // Reversing swaps which end of the scale FMin maps to.
    if (FReverseScale)
        std::swap(start, stop);
    FActualStart = start;
    FActualStop = stop;
    // The sign carries the direction. Example: Left 50, Right 450, span 100, not reversed gives
    // (50-450)/100 = -4 pixels per unit.
    FPixelsPerSpanUnit = (start - stop) / FSpan;
    // The negated test also catches NaN and infinity, such as from a zero span, and sets those to
    // 0.
    if (!(std::fabs(FPixelsPerSpanUnit) <= 1e300))
        FPixelsPerSpanUnit = 0;
}

int TiPlotAxis::GetScaleLength() const
{
    return Horizontal() ? FScaleRect.Width() : FScaleRect.Height();
}

// ---- Values and pixels --------------------------------------------------------------------------

int TiPlotAxis::OtherPositionToPixels(double Value) const
{
    // Logarithmic value-to-pixel mapping between FActualStart and FActualStop. A non-positive Min,
    // span or value is replaced by 1. Example: start 400, stop 0, Min 1, span 99 gives 2 decades,
    // and the value 10 maps to 400 - 1*400/2 = 200.
    const int middle = (FActualStart + FActualStop) / 2;
    if (FActualStart == FActualStop || FSpan <= 1e-300)
        return middle;
    const double m = FMin <= 0 ? 1 : FMin;
    const double s = FSpan <= 0 ? 1 : FSpan;
    const double decades = Log10(m + s) - Log10(m);
    // A zero decade count returns pixel 0, not the middle.
    if (decades == 0)
        return 0;
    const double v = Value <= 0 ? 1 : Value;
    // A tiny span stretches a decade over more pixels than 32 bits hold.
    return ToPixel(FActualStart - std::nearbyint((Log10(v) - Log10(m)) * (FActualStart - FActualStop) / decades),
                   std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), middle);
}

// Works from FScaleRect, not from FActualStart and FActualStop, with the fraction computed in
// double. Example: Left 50, Right 450, value 150 gives fraction 0.25; with Min 0 and span 100 that
// is 25, and on a log scale from 1 to 100 a fraction of 0.5 gives 10.
double TiPlotAxis::PixelsToPosition(int Value) const
{
    const TRect &r = FScaleRect;
    double length = 0;
    double fraction = 0;
    if (Horizontal()) {
        length = r.Right - r.Left;
        fraction = FReverseScale ? (r.Right - Value) / length : (Value - r.Left) / length;
    } else {
        length = r.Bottom - r.Top;
        fraction = FReverseScale ? (Value - r.Top) / length : (r.Bottom - Value) / length;
    }
    if (length == 0)
        return FMin;
    if (FScaleType == ipstLog10)
        return Power(10, Log10(FMin) + fraction * (Log10(Max()) - Log10(FMin)));
    return FMin + FSpan * fraction;
}

// The pixel length of a span Value, measured from Min, as an absolute value.
int TiPlotAxis::WidthToPixels(double Value) const
{
    return std::abs(PositionToPixels(FMin + Value) - PositionToPixels(FMin));
}

// The fraction of the span from 0 to 1, linear even on a log scale, measured from Max when
// reversed.
double TiPlotAxis::PositionToPercent(double Value) const
{
    return FReverseScale ? (Max() - Value) / FSpan : (Value - FMin) / FSpan;
}

// Returns 0 when the percent extent is not positive. The log and reversed branches read Value as a
// fraction, while the forward linear branch scales it by 100 and measures it from StartPercent
// over the extent.
double TiPlotAxis::PercentToPosition(double Value) const
{
    const double extent = StopPercent() - StartPercent();
    if (extent <= 0)
        return 0;
    if (FScaleType == ipstLog10) {
        const double f = FReverseScale ? 1 - Value : Value;
        return Power(10, Log10(FMin) + f * (Log10(Max()) - Log10(FMin)));
    }
    if (FReverseScale)
        return Max() - Value * FSpan;
    return ((Value * 100 - StartPercent()) / extent) * FSpan + FMin;
}

// Both ends of the scale rectangle count as on the scale.
bool TiPlotAxis::PointOnScale(double Value) const
{
    const int p = PositionToPixels(Value);
    if (Horizontal())
        return p >= FScaleRect.Left && p <= FScaleRect.Right;
    return p >= FScaleRect.Top && p <= FScaleRect.Bottom;
}

// ---- Tick list ----------------------------------------------------------------------------------

int TiPlotAxis::TickListAdd(double Position, const QString &ALabel, TiPlotTickType Style)
{
    // A custom tick is added even when it lies off the scale, and DoChange runs after each add;
    // the return value is the new tick's index.
    if (FScaleType == ipstLog10 && Position <= 0)
        throw Exception(QStringLiteral("Log Scale Requires Position to be Greater Than Zero"));
    auto tick = std::make_unique<TiPlotTickObject>();
    tick->TickType = Style;
    tick->Position = Position;
    tick->Text = ALabel;
    FTickList.push_back(std::move(tick));
    DoChange();
    return TickListCount() - 1;
}

void TiPlotAxis::TickListClear()
{
    FreeTicks();
    DoChange();
}

TiPlotTickObject *TiPlotAxis::GetTick(int Index) const
{
    // Any index outside 0..count-1 raises EListError, which carries the index.
    if (Index < 0 || Index >= TickListCount())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
    return FTickList[static_cast<std::size_t>(Index)].get();
}

void TiPlotAxis::FreeTicks()
{
    FTickList.clear();
}

void TiPlotAxis::AddTick(TiPlotTickType TickType, double Position)
{
    // Off-scale positions, and non-positive ones on a log scale, are dropped without error; only
    // major ticks get label text.
    if (!PointOnScale(Position) || (FScaleType == ipstLog10 && Position <= 0))
        return;
    auto tick = std::make_unique<TiPlotTickObject>();
    tick->TickType = TickType;
    tick->Position = Position;
    if (TickType == ipttMajor)
        tick->Text = GetLabelText(Position);
    FTickList.push_back(std::move(tick));
}

void TiPlotAxis::UpdateTickPixels()
{
    for (const auto &tick : FTickList) {
        tick->Show = PointOnScale(tick->Position);
        if (tick->Show)
            tick->PositionPixels = PositionToPixels(tick->Position);
    }
}

// ---- Tick computation ---------------------------------------------------------------------------

void TiPlotAxis::CalcTicks(TCanvas *Canvas)
{
    // The calendar flags are reset on each run; CalcCalendarIncrement may set them again.
    FMonthModeEnabled = false;
    FYearModeEnabled = false;
    CalcScaleRect(Canvas);
    // Whatever happens below, the ticks get the pixels of the scale as it stands.
    const TiScopeExit pixels([this] { UpdateTickPixels(); });
    // A custom tick list is kept as it is and only repositioned.
    if (FTickListCustom)
        return;
    FreeTicks();
    Canvas->Font()->Assign(FLabelsFont.get());

    // The pitch of one label along the axis, and how many labels fit.
    const bool straight = FLabelsRotation == ira000 || FLabelsRotation == ira180;
    const bool quarterTurn = FLabelsRotation == ira090 || FLabelsRotation == ira270;
    double pitch = 0;
    // Label pitch along the axis: the widest label plus FLabelSeparation+1 widths of "0" when
    // labels run along it, else FLabelSeparation+1 line heights. Example: width 40, "0" 8,
    // separation 1 gives 56, so a 400-pixel scale allows 7 ticks.
    if ((Horizontal() && straight) || (!Horizontal() && quarterTurn))
        pitch = std::nearbyint(GetLabelsMaxWidth(Canvas, FLabelsFont.get()) +
                               iTextWidthMultiLine(Canvas, QStringLiteral("0")) * (FLabelSeparation + 1));
    else if (straight || quarterTurn)
        pitch = std::nearbyint(iTextHeightMultiLine(Canvas, QStringLiteral("0")) * (FLabelSeparation + 1));
    if (pitch < 1)
        pitch = 1;
    int maxTicks = std::max(1, static_cast<int>(std::trunc(GetScaleLength() / pitch)));

    // Log ticks are used only beyond one decade; a narrower log scale gets linear steps.
    if (FScaleType == ipstLog10 && Log10(Max()) - Log10(FMin) > 1) {
        CalcLogTicks(maxTicks);
        return;
    }

    FMajorIncrement = 0;
    int count = 0;
    // A span too small to divide gets one interval equal to the span.
    if (FSpan <= 1e-299) {
        count = 1;
        FMajorIncrement = FSpan;
    }
    if (FDesiredIncrement != 0 && count == 0) {
        const double intervals = FSpan / FDesiredIncrement;
        // The desired increment is used when it gives fewer intervals than maxTicks, or, with
        // labels hidden, fewer than the scale length over FMinorCount+1. Example: span 100,
        // increment 10, maxTicks 7, labels shown: not taken.
        if ((!FLabelsVisible && intervals < GetScaleLength() / (FMinorCount + 1.0)) || maxTicks > intervals) {
            count = static_cast<int>(std::min(std::nearbyint(intervals), 2147483647.0));
            FMajorIncrement = FDesiredIncrement;
            maxTicks = count;
        }
        maxTicks = std::max(maxTicks, 1);
    }
    if (count == 0) {
        switch (FLabelsFormatStyle) {
        case iptfDateTime: CalcCalendarIncrement(maxTicks, count); break;
        case iptfPrice32nds: CalcPriceIncrement(maxTicks, count); break;
        default: CalcDecimalIncrement(maxTicks, count); break;
        }
    }
    // Where room allows, a single interval is halved into two.
    if (count < 2 && maxTicks > 1) {
        FMajorIncrement /= 2;
        count = 2;
    }
    // More intervals than fit: the span is split evenly into maxTicks.
    if (maxTicks < count) {
        count = maxTicks;
        FMajorIncrement = FSpan / maxTicks;
    }
    FMinorIncrement = FMajorIncrement / (FMinorCount + 1);
    // Calendar modes draw no minor ticks, since their majors step by whole months or years.
    const bool minors = FMinorCount >= 1 && !FMonthModeEnabled && !FYearModeEnabled && FMinorIncrement != 0;

    // The first major position, at or below Min.
    double p = 0;
    // Whole months or years per step, kept within 1 to 1e6.
    const int calendarStep = static_cast<int>(std::clamp(std::nearbyint(FMajorIncrement), 1.0, 1e6));
    if (FDesiredStart != 0 && FDesiredStart >= FMin && FDesiredStart <= Max()) {
        p = FDesiredStart;
        // Steps back from FDesiredStart to at or below Min; the equality test ends the loop when
        // the increment no longer changes p.
        while (p > FMin) {
            const double before = p;
            p -= FMajorIncrement;
            if (p == before)
                break;
        }
    } else if (FMonthModeEnabled || FYearModeEnabled) {
        // Calendar steps work on dates the calendar knows: these write the scale directly.
        FMin = std::clamp(FMin, FMonthModeEnabled ? 0.0 : -182625.0, 2593224.0);
        FSpan = std::min(FSpan, 36525.0);
        FMajorIncrement = std::max(FMajorIncrement, 1.0);
        int year = 0, month = 0, day = 0;
        DecodeDate(FMin, year, month, day);
        const double timeOfDay = std::fabs(FMin - std::trunc(FMin));
        const int k = RoundToInt(FMajorIncrement);
        if (FMonthModeEnabled) {
            // The month is rounded down to a multiple of k (at least 1), then one step back.
            // Example: May with k=3 gives March 1, then December 1 of the year before.
            const int m = std::max(1, (month / k) * k);
            p = IncMonth(EncodeDate(year, m, 1) + timeOfDay, -k);
        } else {
            if (k != 0)
                year = (year / k) * k;
            p = YearStart(year - k, FMin);
        }
    } else {
        // A multiple of the increment truncated toward zero, minus one step. Example: Min 23,
        // increment 10 gives 10; Min -23 gives -30.
        p = std::trunc(FMin / FMajorIncrement) * FMajorIncrement - FMajorIncrement;
    }

    // Runs one increment past Max; AddTick discards the positions that fall off the scale.
    while (p <= Max() + FMajorIncrement) {
        AddTick(ipttMajor, p);
        // With minors, p moves FMinorCount minor steps here and one more at the end of the loop,
        // reaching the next major after FMinorCount+1 steps.
        if (minors) {
            for (int i = 0; i < FMinorCount; ++i) {
                p += FMinorIncrement;
                AddTick(ipttMinor, p);
            }
        } else {
            const double before = p;
            if (FMonthModeEnabled) {
                // Throws EConvertError before stepping to a date outside the calendar; the scope
                // guard still updates the tick pixels.
                CheckCalendarDate(p);
                p = IncMonth(p, calendarStep);
            } else if (FYearModeEnabled) {
                CheckCalendarDate(p);
                p = IncMonth(p, 12 * calendarStep);
            } else {
                p += FMajorIncrement;
            }
            if (p == before)
                break;
        }
        // When the list passes MaxTicks, or p has grown too large for a minor step to change it, a
        // single tick in the middle of the span replaces everything.
        if (TickListCount() > MaxTicks || p + FMinorIncrement == p) {
            FreeTicks();
            AddTick(ipttMajor, FMin + FSpan / 2);
            return;
        }
        if (minors)
            p += FMinorIncrement;
    }
}

// With room for one tick per decade, it starts one decade below Min with minors at 2 to 9 times
// each power. Otherwise it steps by the first decade count that fits. Example: 20 decades and 5
// ticks skips 2 (20/2=10) and takes 5.
void TiPlotAxis::CalcLogTicks(int MaxTicks)
{
    const double decades = Log10(Max()) - Log10(FMin);
    const double e = FMin <= 0 ? 1 : FMin;
    double step = 1;
    double g = 0;
    if (MaxTicks >= decades) {
        g = std::trunc(Log10(FMin)) - 1;
    } else {
        step = 200;
        for (double candidate : {2.0, 5.0, 10.0, 20.0, 50.0, 100.0})
            if (MaxTicks >= decades / candidate) {
                step = candidate;
                break;
            }
        g = std::trunc(Log10(e));
    }
    // Stops past FSpan+e, which is Max when Min is positive.
    while (Power(10, g) <= FSpan + e) {
        const double v = Power(10, g);
        AddTick(ipttMajor, v);
        if (step == 1)
            for (int i = 2; i <= 9; ++i)
                AddTick(ipttMinor, i * v);
        g += step;
    }
}

void TiPlotAxis::CalcDecimalIncrement(int MaxTicks, int &Count)
{
    // Starts about one power of ten below span/MaxTicks and tries 1, 2 and 5 times each power,
    // going up. Example: span 100, 7 ticks starts at d=0 and fails 1, 2 and 5; at d=1, 10 fails
    // (10 > 7) and 20 fits with a count of 5.
    double d = std::trunc(Log10(FSpan) - 1 - Log10(MaxTicks));
    for (;;) {
        const double p = Power(10, d);
        for (double m : {1.0, 2.0, 5.0})
            if (MaxTicks >= FSpan / (m * p)) {
                FMajorIncrement = m * p;
                Count = RoundToInt(FSpan / (m * p));
                return;
            }
        d += 1;
    }
}

void TiPlotAxis::CalcPriceIncrement(int MaxTicks, int &Count)
{
    // Binary fractions are tried first, then 1, 2 and 5 times powers of ten. Example: span 0.5
    // with 10 ticks passes over 1/256 to 1/32 and takes 1/16, with a count of 8.
    for (double i : {1.0 / 256, 1.0 / 128, 1.0 / 64, 1.0 / 32, 1.0 / 16, 1.0 / 8, 1.0 / 4, 1.0 / 2})
        if (MaxTicks >= FSpan / i) {
            FMajorIncrement = i;
            Count = static_cast<int>(std::trunc(FSpan / i));
            return;
        }
    for (double k = 0;; k += 1) {
        const double p = std::trunc(Power(10, k));
        for (double s : {p, 2 * p, 5 * p})
            if (MaxTicks >= FSpan / s) {
                FMajorIncrement = s;
                Count = static_cast<int>(std::trunc(FSpan / s));
                return;
            }
    }
}

void TiPlotAxis::CalcCalendarIncrement(int MaxTicks, int &Count)
{
    // Units from milliseconds to days are tried in order, each with its steps, and the increment
    // is given in days. Example: span 3 days, 10 ticks is 72 hours, so 12-hour steps (6 of them)
    // fit and the increment is 0.5.
    const double a = MaxTicks - 1;
    // A step fits when no more than `a` whole steps lie in the span.
    auto take = [&](double units, double step, double increment) {
        if (a < Div(units, step))
            return false;
        FMajorIncrement = increment;
        Count = std::max(1, static_cast<int>(Div(units, step)));
        return true;
    };
    for (const CalendarUnit &unit : CalendarUnits) {
        // The day unit truncates the span directly.
        const double units = unit.Count ? unit.Count(FSpan) : std::trunc(FSpan);
        for (int i = 0; i < unit.StepCount; ++i) {
            const double step = unit.Steps[static_cast<std::size_t>(i)];
            if (take(units, step, step * unit.DaysPerUnit))
                return;
        }
    }
    const double days = std::trunc(FSpan);
    for (std::size_t i = 0; i < MonthStepDays.size(); ++i)
        if (take(days, MonthStepDays[i], MonthStepMonths[i])) {
            FMonthModeEnabled = true;
            return;
        }
    // Years of 1, 2 and 5 times growing powers of ten are tried until one fits; the increment
    // counts years.
    for (double q = 1;; q *= 10)
        for (double years : {1.0, 2.0, 5.0})
            if (take(days, 365 * years * q, years * q)) {
                FYearModeEnabled = true;
                return;
            }
}
