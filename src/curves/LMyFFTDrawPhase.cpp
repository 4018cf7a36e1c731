/*
 * Registers the phase plot's published properties in their stream order, adding its own
 * YLabelScale and YLabel, and copies, sets and redraws those two. It also decides which parameter
 * lines a marker shows for each filter type, with fixed offsets 13 pixels apart that sit above the
 * marker for a value at or below 0 and below it otherwise. Marker filter types are mapped to those
 * parameter types, with two exceptions.
 */
#include "curves/LMyFFTDrawPhase.h"

#include "curves/PlotPixels.h"
#include "curves/ResponsePlotProperties.h"

namespace {

// Stream order of the published properties.
constexpr const char *PhasePropertyOrder[] = {
    "AutoRedraw",
    "AxisColor",
    "AxisStyle",
    "XAxisFormat",
    "YAxisFormat",
    "ShowXLabel",
    "ShowYLabel",
    "ShowCoordinates",
    "YAutoScale",
    "XAutoScale",
    "MouseControl",
    "PointSize",
    "YLabelScale",
    "YMax",
    "YMin",
    "XMax",
    "XMin",
    "MouseX",
    "MouseY",
    "XLabelPrecision",
    "YLabelPrecision",
    "XLabelDigits",
    "YLabelDigits",
    "YLabelFormat",
    "XLabelFormat",
    "ShowVertGrid",
    "ShowHorzGrid",
    "NumVertGrid",
    "NumHorzGrid",
    "ShowVertTicks",
    "ShowHorzTicks",
    "VertTickLength",
    "HorzTickLength",
    "GridColor",
    "ShowXTitle",
    "ShowYTitle",
    "ShowPlotTitle",
    "XTitle",
    "YTitle",
    "YLabel",
    "PlotTitle",
    "PlotTitleFont",
    "AxisTitleFont",
    "AxisLabelFont",
    "MouseCoordFont",
    "OnChange",
    "FFTNuimber",
    "SampleRate",
};

}  // namespace

T_IMPLEMENT_CLASS(LMyFFTDrawPhase)
{
    using C = LMyFFTDrawPhase;
    for (const char *name : PhasePropertyOrder) {
        // The shared describer reports whether it took the name; only the names it leaves reach
        // the two phase-only properties, which are registered at their place in the order.
        if (DescribeResponsePlotProperty(b, name))
            continue;
        // Compared as string_view, because comparing the const char pointers would test addresses,
        // not text.
        if (std::string_view(name) == "YLabelScale")
            b.Float(name, &C::YLabelScale, &C::SetYLabelScale).Default(1.0);
        else if (std::string_view(name) == "YLabel")
            b.Str(name, &C::YLabel, &C::SetYLabel).Default("dB");
    }
}

LMyFFTDrawPhase::LMyFFTDrawPhase(TComponent *AOwner) : LResponsePlot(AOwner) {}

LMyFFTDrawPhase::LMyFFTDrawPhase(const LMyFFTDrawPhase &other)
    : LResponsePlot(other.Owner(), CopyConstruction{}), FYLabel()
{
    AssignPlot(other);
}

void LMyFFTDrawPhase::CopyOwnProperties(const LResponsePlot &other)
{
    // Only a phase plot has these fields; copying from another response plot leaves them as they
    // are.
    if (const auto *phase = dynamic_cast<const LMyFFTDrawPhase *>(&other)) {
        FYLabelScale = phase->FYLabelScale;
        FYLabel = phase->FYLabel;
    }
}

void LMyFFTDrawPhase::SetYLabelScale(double value)
{
    FYLabelScale = value;
    if (AutoRedraw())
        DrawPlotsAndLabels();
}

void LMyFFTDrawPhase::SetYLabel(const QString &value)
{
    FYLabel = value;
    // Unlike SetYLabelScale, a new label also goes through ResizePaintPage before any redraw.
    ResizePaintPage();
    if (AutoRedraw())
        DrawPlotsAndLabels();
}

namespace {

// Offsets of the text lines from the marker: above it at or below 0 dB, below it above 0 dB.
ParamLineSet PhaseLines(bool q, bool frequency, bool gain, double value)
{
    const bool above = value <= 0;
    ParamLineSet set;
    const auto add = [&](ParamLineKind kind, int offset) {
        set.Lines[static_cast<std::size_t>(set.Count++)] = {kind, offset};
    };
    // Q without frequency matches no branch and gives an empty set, as does frequency false.
    if (q && frequency && gain) {
        add(ParamLineKind::Q, above ? -69 : 20);
        add(ParamLineKind::Frequency, above ? -56 : 33);
        add(ParamLineKind::Gain, above ? -43 : 46);
    }
    else if (q && frequency) {
        add(ParamLineKind::Q, above ? -69 : 20);
        add(ParamLineKind::Frequency, above ? -56 : 33);
    }
    else if (frequency) {
        add(ParamLineKind::Frequency, above ? -43 : 20);
    }
    return set;
}

bool FrequencyOnly(int type)
{
    return type == 5 || type == 10 || type == 11;
}

}  // namespace

ParamLineSet LMyFFTDrawPhase::ParamTextLines(int type, double gain) const
{
    // Example: type 1 at value -2 gives Q at -69, frequency at -56 and gain at -43; types 7, 8, 9
    // and above 11 get an empty set and show no text.
    if (type <= 2)
        return PhaseLines(true, true, true, gain);
    if (type == 3 || type == 4 || type == 6)
        return PhaseLines(true, true, false, gain);
    if (FrequencyOnly(type))
        return PhaseLines(false, true, false, gain);
    return {};
}

ParamLineSet LMyFFTDrawPhase::SelectedParamTextLines(int type, double gain) const
{
    // Types the program never selects (7, 8, 9, above 11) show Q and frequency.
    if (type <= 2)
        return PhaseLines(true, true, true, gain);
    // Checked before the fallback so that 5, 10 and 11 keep their single line when selected.
    if (FrequencyOnly(type))
        return PhaseLines(false, true, false, gain);
    return PhaseLines(true, true, false, gain);
}

int LMyFFTDrawPhase::MarkerParamType(double filterType) const
{
    // Filter types 7 and 17 are compared exactly and map to 5 (frequency only) and 6 (Q and
    // frequency); any other value is one less than what plotpixels::ToPixel gives.
    if (filterType == 7)
        return 5;
    if (filterType == 17)
        return 6;
    return plotpixels::ToPixel(filterType) - 1;
}
