// The program's own windows hold the values their design states: the committed form definitions,
// read as the program reads them, checked against one table per window. Values that code sets at
// run time are checked on the running editor instead (WindowValues_test.cpp).

#include "FormValues.h"

#include "platform/ui/StdTestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

using formvalues::All;
using formvalues::StatedValue;

// Checks the main window's and the dialogs' committed form definitions against tables of stated
// values, as the editor reads them. Each table is a vector of StatedValue that formvalues::Check
// compares with the one shared Definitions object. A row names a form or comma-joined forms, an
// object pattern, a property and the value. The pattern may be a name, "|"-joined alternatives,
// "*" and "?" wildcards, or a "Class:" prefix. A row may add a number of objects and a sentence
// giving the reason for it. Every test reads the same loaded definitions, and the channel Tag test
// also walks the matches itself through Match, Loaded and Holds.
formvalues::Definitions &Definitions()
{
    // A function-local static is built on the first call and lives until the program ends, so the
    // definitions are read once and every test in the run shares them. It is also built only when
    // a test first asks for it, not while the namespace-scope tables are being initialized.
    static formvalues::Definitions definitions;
    // Returning a reference, not a copy, lets every Check call and the Tag walk below work on the
    // one loaded state.
    return definitions;
}

// ---- Main window: regions and pages ----------------------------------------------------------------------

const std::vector<StatedValue> MainRegions = {
    {"TfmMain", "rzgFunction", "Left", "-5"},
    {"TfmMain", "rzgFunction", "Top", "-2"},
    {"TfmMain", "rzgFunction", "Width", "1115"},
    {"TfmMain", "rzgFunction", "Height", "42"},
    {"TfmMain", "rzgMain", "Left", "0"},
    {"TfmMain", "rzgMain", "Top", "40"},
    {"TfmMain", "rzgMain", "Width", "1112"},
    {"TfmMain", "rzgMain", "Height", "629"},
    {"TfmMain", "rzgPreset", "Left", "10"},
    {"TfmMain", "rzgPreset", "Top", "626"},
    {"TfmMain", "rzgPreset", "Width", "1100"},
    {"TfmMain", "rzgPreset", "Height", "40"},
    // Every page a pair of groups; the parameter group 1070 x 282 at (20, 292).
    {"TfmMain", "TRzGroupBox:rzgFft*", "Left", "0", 10},
    {"TfmMain", "TRzGroupBox:rzgFftGain|rzgFftComp|rzgFftDelay|rzgFftMatrix|rzgFftIn?|rzgFftOut?", "Top",
     "0"},
    {"TfmMain", "rzgFftGain|rzgFftComp|rzgFftDelay|rzgFftMatrix|rzgFftIn?|rzgFftOut?", "Width", "1112"},
    {"TfmMain", "rzgFftGain|rzgFftComp|rzgFftDelay|rzgFftMatrix|rzgFftIn?|rzgFftOut?", "Height", "284"},
    {"TfmMain", "TRzGroupBox:rzgParam*", "Left", "20", 10},
    {"TfmMain", "TRzGroupBox:rzgParam*", "Top", "292", 10},
    {"TfmMain", "TRzGroupBox:rzgParam*", "Width", "1070", 10},
    {"TfmMain", "TRzGroupBox:rzgParam*", "Height", "282", 10},
    {"TfmMain", "rzgFftGain|rzgParamGain", "Visible", "True"},
    {"TfmMain", "rzgFftComp|rzgParamComp|rzgFftDelay|rzgParamDelay|rzgFftMatrix|rzgParamMatrix", "Visible",
     "False"},
    {"TfmMain", "imLeftUpBase|imRightUpBase", "Top", "0"},
    {"TfmMain", "imLeftUpBase|imLeftDownBase", "Left", "0"},
    {"TfmMain", "imRightUpBase|imRightDownBase", "Left", "1077"},
    {"TfmMain", "imLeftUpBase", "Width", "1082"},
    {"TfmMain", "imRightUpBase", "Width", "33"},
    {"TfmMain", "imLeftUpBase|imRightUpBase", "Height", "256"},
    {"TfmMain", "imLeftDownBase|imRightDownBase", "Top", "256"},
};

// The layout the resize rules give at the minimum size (w = h = 0), which the definition holds.
const std::vector<StatedValue> MainMinimumLayout = {
    {"TfmMain", "fftDrawGainIn|fftDrawGainOut", "Height", "255"},
    {"TfmMain", "fftDrawGainIn|fftDrawGainOut", "Width", "530"},
    {"TfmMain", "fftDrawGainOut", "Left", "550"},
    {"TfmMain", "rzgFftShowChIn", "Left", "260"},
    {"TfmMain", "rzgFftShowChOut", "Left", "720"},
    {"TfmMain", "lbFftGainOut", "Left", "600"},
    {"TfmMain", "plFftDelayIn|plFftDelayOut", "Height", "234"},
    {"TfmMain", "plFftDelayIn|lbFftDelayIn|plFftDelayOut|lbFftDelayOut", "Width", "520"},
    {"TfmMain", "plFftDelayOut|lbFftDelayOut", "Left", "560"},
    {"TfmMain", "ipComp", "Height", "230"},
    {"TfmMain", "ipComp", "Width", "720"},
    {"TfmMain", "lbCompName", "Width", "673"},
    {"TfmMain", "plLevelCompOut", "Height", "247"},
    {"TfmMain", "pbLevelCompOut", "Height", "185"},
    {"TfmMain", "pbLevelCompOut", "Top", "43"},
    {"TfmMain", "pbLimitCompOut", "Height", "22"},
    {"TfmMain", "lbLimitCompOut", "Top", "22"},
    {"TfmMain", "lbClipCompOut", "Top", "45"},
    {"TfmMain", "lb12CompOut", "Top", "68"},
    {"TfmMain", "lb5CompOut", "Top", "91"},
    {"TfmMain", "lb0CompOut", "Top", "115"},
    {"TfmMain", "lbN5CompOut", "Top", "138"},
    {"TfmMain", "lbN15CompOut", "Top", "161"},
    {"TfmMain", "lbN30CompOut", "Top", "184"},
    {"TfmMain", "lbN60CompOut", "Top", "208"},
    {"TfmMain", "pbMatrix", "Top", "52"},
    {"TfmMain", "pbMatrix", "Height", "178"},
    {"TfmMain", "pbMatrix", "Left", "465"},
    {"TfmMain", "pbMatrix", "Width", "97"},
    {"TfmMain", "imRightUpBase|imRightDownBase", "Left", "1077"},
    {"TfmMain", "rzbMenuLink", "Left", "1040"},
    // Per channel.
    {"TfmMain", "fftDrawIn?|fftDrawOut?", "Height", "255"},
    {"TfmMain", "fftDrawIn?|fftDrawOut?", "Width", "1070"},
    {"TfmMain", "rzgFftShowChIn?", "Left", "500"},
    {"TfmMain", "rzgFftShowChIn?", "Width", "176"},
    {"TfmMain", "rzgFftShowChOut?", "Left", "460"},
    {"TfmMain", "rzgFftShowChOut?", "Width", "260"},
    {"TfmMain", "vrbEqBypass*", "Left", "776"},
    {"TfmMain", "vrbEqReset*", "Left", "857"},
    {"TfmMain", "vrbEqShowAll*", "Left", "934"},
    {"TfmMain", "imDelayInA", "Top", "51"},
    {"TfmMain", "imDelayInB", "Top", "142"},
    {"TfmMain", "imDelayOut1", "Top", "20"},
    {"TfmMain", "imDelayOut2", "Top", "70"},
    {"TfmMain", "imDelayOut3", "Top", "120"},
    {"TfmMain", "imDelayOut4", "Top", "170"},
    {"TfmMain", "lbDelayLineInA", "Top", "41"},
    {"TfmMain", "lbDelayLineInB", "Top", "132"},
    {"TfmMain", "lbDelayLineOut1", "Top", "20"},
    {"TfmMain", "lbDelayLineOut4", "Top", "170"},
    {"TfmMain", "lbDelayShowInA", "Top", "57"},
    {"TfmMain", "lbDelayShowInB", "Top", "148"},
    {"TfmMain", "lbDelayShowOut1", "Top", "27"},
    {"TfmMain", "lbDelayShowOut4", "Top", "177"},
    {"TfmMain", "plMatrixInA", "Top", "70"},
    {"TfmMain", "plMatrixInB", "Top", "180"},
    {"TfmMain", "plMatrixOut1", "Top", "40"},
    {"TfmMain", "plMatrixOut4", "Top", "211"},
    {"TfmMain", "plMatrixIn?", "Width", "415"},
    {"TfmMain", "plMatrixOut?", "Left", "561"},
    {"TfmMain", "plMatrixOut?", "Width", "510"},
    {"TfmMain", "plLevelCompOut?", "Height", "247"},
    {"TfmMain", "plLevelCompOut1", "Left", "800"},
    {"TfmMain", "plLevelCompOut4", "Left", "1019"},
    {"TfmMain", "pbLevelCompOut?", "Height", "185"},
    {"TfmMain", "pbLevelCompOut?", "Top", "55"},
    {"TfmMain", "pbLimitCompOut?", "Height", "22"},
    {"TfmMain", "lbLimitCompOut?", "Top", "35"},
    {"TfmMain", "lbN60CompOut?", "Top", "222"},
    // Matrix row blocks at w = 0.
    {"TfmMain", "lbMatrixChNameIn?|lbMatrixNameIn?|spMatrixNameIn?", "Left", "0"},
    {"TfmMain", "lbMatrixChNameIn?|lbMatrixNameIn?", "Width", "70"},
    {"TfmMain", "spMatrixNameIn?", "Width", "58"},
    {"TfmMain", "lbMatrixGainIn?|spMatrixGainIn?", "Left", "77"},
    {"TfmMain", "lbMatrixMuteIn?|spMatrixMuteIn?", "Left", "134"},
    {"TfmMain", "lbMatrixHpLpIn?|spMatrixHpLpIn?", "Left", "191"},
    {"TfmMain", "lbMatrixPeqIn?|spMatrixPeqIn?", "Left", "248"},
    {"TfmMain", "lbMatrixPhaseIn?|spMatrixPhaseIn?", "Left", "305"},
    {"TfmMain", "lbMatrixDelayIn?|spMatrixDelayIn?", "Left", "362"},
    {"TfmMain", "lbMatrix*In?|spMatrix*In?", "Width", "50|58|70"},
    {"TfmMain", "lbMatrixXoverOut?|spMatrixXoverOut?", "Left", "2"},
    {"TfmMain", "lbMatrixPeqOut?|spMatrixPeqOut?", "Left", "61"},
    {"TfmMain", "lbMatrixGainOut?|spMatrixGainOut?", "Left", "121"},
    {"TfmMain", "lbMatrixCompOut?|spMatrixCompOut?", "Left", "180"},
    {"TfmMain", "lbMatrixPhaseOut?|spMatrixPhaseOut?", "Left", "240"},
    {"TfmMain", "lbMatrixDelayOut?|spMatrixDelayOut?", "Left", "298"},
    {"TfmMain", "lbMatrixMuteOut?|spMatrixMuteOut?", "Left", "359"},
    {"TfmMain", "lbMatrixNameOut?", "Left", "418"},
    {"TfmMain", "lbMatrixChNameOut?", "Left", "419"},
    {"TfmMain", "spMatrixNameOut?", "Left", "416"},
    {"TfmMain", "lbMatrixNameOut?|lbMatrixChNameOut?", "Width", "80"},
    {"TfmMain", "spMatrixNameOut?", "Width", "58"},
    {"TfmMain",
     "lbMatrixXoverOut?|lbMatrixPeqOut?|lbMatrixGainOut?|lbMatrixCompOut?|lbMatrixPhaseOut?|"
     "lbMatrixDelayOut?|lbMatrixMuteOut?",
     "Width", "50"},
};

// ---- Main window: response plots, band tables, meters ----------------------------------------------------

constexpr const char *Plots = "LMyFFTDrawPhase:*";

// Eight plots fit the Plots pattern: the six channel plots fftDrawInA through fftDrawOut4, which
// the "fftDrawIn?|fftDrawOut?" rows name, and fftDrawGainIn and fftDrawGainOut. The Tag rows
// follow the channel order used in every table here: InA 0, InB 1, Out1 2 and so on up to Out4 5.
// Rows with the bare Plots pattern apply to all eight. fftDrawInA states its own YTitle, and the
// other seven, named in the row after it, state dB.
const std::vector<StatedValue> MainPlots = {
    {"TfmMain", Plots, "", "", 8},
    {"TfmMain", "fftDrawInA", "Tag", "0"},
    {"TfmMain", "fftDrawInB", "Tag", "1"},
    {"TfmMain", "fftDrawOut1", "Tag", "2"},
    {"TfmMain", "fftDrawOut4", "Tag", "5"},
    {"TfmMain", Plots, "Color", "clBlack"},
    {"TfmMain", Plots, "AutoRedraw", "True"},
    {"TfmMain", Plots, "AxisColor", "$00880000"},
    {"TfmMain", Plots, "AxisStyle", "CenteredBox"},
    {"TfmMain", Plots, "XAxisFormat", "Linear"},
    {"TfmMain", Plots, "YAxisFormat", "Linear"},
    {"TfmMain", Plots, "ShowXLabel", "True"},
    {"TfmMain", Plots, "ShowYLabel", "True"},
    {"TfmMain", Plots, "ShowCoordinates", "True"},
    {"TfmMain", Plots, "YAutoScale", "False"},
    {"TfmMain", Plots, "XAutoScale", "False"},
    {"TfmMain", Plots, "MouseControl", "True"},
    {"TfmMain", Plots, "PointSize", "2"},
    {"TfmMain", Plots, "YLabelScale", "1"},
    {"TfmMain", Plots, "YMax", "18"},
    {"TfmMain", Plots, "YMin", "-18"},
    {"TfmMain", Plots, "XMax", "3840"},
    {"TfmMain", Plots, "XMin", "966"},
    {"TfmMain", Plots, "XLabelPrecision", "4"},
    {"TfmMain", Plots, "YLabelPrecision", "5"},
    {"TfmMain", Plots, "XLabelDigits", "4"},
    {"TfmMain", Plots, "YLabelDigits", "4"},
    {"TfmMain", Plots, "XLabelFormat", "sffGeneral"},
    {"TfmMain", Plots, "YLabelFormat", "sffGeneral"},
    {"TfmMain", Plots, "ShowVertGrid", "True"},
    {"TfmMain", Plots, "ShowHorzGrid", "True"},
    {"TfmMain", Plots, "NumVertGrid", "10"},
    {"TfmMain", Plots, "NumHorzGrid", "11"},
    {"TfmMain", Plots, "ShowVertTicks", "True"},
    {"TfmMain", Plots, "ShowHorzTicks", "True"},
    {"TfmMain", Plots, "VertTickLength", "0"},
    {"TfmMain", Plots, "HorzTickLength", "0"},
    {"TfmMain", Plots, "GridColor", "$00580000"},
    {"TfmMain", Plots, "ShowXTitle", "False"},
    {"TfmMain", Plots, "ShowYTitle", "False"},
    {"TfmMain", Plots, "ShowPlotTitle", "False"},
    {"TfmMain", Plots, "XTitle", "Frequency "},
    {"TfmMain", "fftDrawInA", "YTitle", "\u00b0"},
    {"TfmMain", "fftDrawInB|fftDrawOut?|fftDrawGain*", "YTitle", "dB"},
    {"TfmMain", Plots, "YLabel", "dB"},
    {"TfmMain", Plots, "PlotTitle", "Frequency Response"},
    {"TfmMain", Plots, "PlotTitleFont.Name", "Tahoma"},
    {"TfmMain", Plots, "AxisTitleFont.Name", "Tahoma"},
    {"TfmMain", Plots, "AxisLabelFont.Name", "Tahoma"},
    {"TfmMain", Plots, "MouseCoordFont.Name", "Tahoma"},
    {"TfmMain", Plots, "PlotTitleFont.Height", "-11"},
    {"TfmMain", Plots, "AxisTitleFont.Height", "-11"},
    {"TfmMain", Plots, "AxisLabelFont.Height", "-11"},
    {"TfmMain", Plots, "MouseCoordFont.Height", "-11"},
    {"TfmMain", Plots, "PlotTitleFont.Color", "$0000FF00"},
    {"TfmMain", Plots, "AxisTitleFont.Color", "$0000FF00"},
    {"TfmMain", Plots, "AxisLabelFont.Color", "$0000DD00"},
    {"TfmMain", Plots, "MouseCoordFont.Color", "$0000FF00"},
    {"TfmMain", Plots, "FFTNuimber", "n4096"},
    {"TfmMain", Plots, "SampleRate", "n96000"},
    {"TfmMain", "fftDrawIn?|fftDrawOut?", "YLabel", "dB"},
};

// The pattern picks every TMyPEQAllpass object on the main window, whatever its name, so a table
// added under another name still falls under these rows.
constexpr const char *BandTables = "TMyPEQAllpass:*";

// Six tables, one per channel, peqPeqInA through peqPeqOut4. The two input tables state
// ChannelNumber 8 and the four output tables 9, while Tag follows the channel order, 0 for
// peqPeqInA and 5 for peqPeqOut4. All six name the one change handler called after the first
// table, so the handler has to tell them apart by the table itself.
const std::vector<StatedValue> MainBandTables = {
    {"TfmMain", BandTables, "", "", 6},
    {"TfmMain", BandTables, "Width", "536"},
    {"TfmMain", BandTables, "Height", "270"},
    {"TfmMain", BandTables, "GroupStyle", "gsCustom"},
    {"TfmMain", BandTables, "Transparent", "True"},
    {"TfmMain", BandTables, "ParentFont", "False"},
    {"TfmMain", BandTables, "Font.Height", "-13"},
    {"TfmMain", "peqPeqIn?", "ChannelNumber", "8"},
    {"TfmMain", "peqPeqOut?", "ChannelNumber", "9"},
    {"TfmMain", BandTables, "UpdownVisable", "False"},
    {"TfmMain", BandTables, "TitleVisable", "False"},
    {"TfmMain", BandTables, "TopBottomSpace", "15"},
    {"TfmMain", BandTables, "LabelColor", "clBackground"},
    {"TfmMain", BandTables, "EditBackColor", "clWhite"},
    {"TfmMain", BandTables, "BypassBackColor", "clSilver"},
    {"TfmMain", "peqPeqInA", "Tag", "0"},
    {"TfmMain", "peqPeqOut4", "Tag", "5"},
    {"TfmMain", BandTables, "OnChange", "peqPeqInAChange"},
};

// Level meters and limiter lamps: height, counts, maximum and lamp colours.
const std::vector<StatedValue> MainMeters = {
    {"TfmMain", "LProgressBar:*", "", "", 30},
    {"TfmMain", "LProgressBar:*", "Width", "14"},
    {"TfmMain", "LProgressBar:*", "BevelInner", "bvLowered"},
    {"TfmMain", "LProgressBar:*", "BevelOuter", "bvLowered"},
    {"TfmMain", "LProgressBar:*", "Color", "clBlack"},
    {"TfmMain", "LProgressBar:*", "Min", "0"},
    {"TfmMain", "LProgressBar:pbLimit*", "Tag", "3"},
    {"TfmMain", "pbLevelInA|pbLevelInB", "Height", "199"},
    {"TfmMain", "pbLevelBackupIn?", "Height", "122"},
    {"TfmMain", "pbLevelOut?", "Height", "179"},
    {"TfmMain", "pbLevelBackupOut?", "Height", "110"},
    {"TfmMain", "pbLevelComp*", "Height", "185"},
    {"TfmMain", "pbLimitOut?", "Height", "22"},
    {"TfmMain", "pbLimitBackupOut?", "Height", "11"},
    {"TfmMain", "pbLimitComp*", "Height", "22"},
    {"TfmMain", "pbLevelIn?|pbLevelBackupIn?", "FirstNum", "1"},
    {"TfmMain", "pbLevelIn?|pbLevelBackupIn?", "SecondNum", "2"},
    {"TfmMain", "pbLevelIn?|pbLevelBackupIn?", "ThirdNum", "6"},
    {"TfmMain", "pbLevelIn?|pbLevelBackupIn?", "Max", "9"},
    {"TfmMain", "pbLevelOut?|pbLevelBackupOut?|pbLevelComp*", "FirstNum", "1"},
    {"TfmMain", "pbLevelOut?|pbLevelBackupOut?|pbLevelComp*", "SecondNum", "3"},
    {"TfmMain", "pbLevelOut?|pbLevelBackupOut?|pbLevelComp*", "ThirdNum", "4"},
    {"TfmMain", "pbLevelOut?|pbLevelBackupOut?|pbLevelComp*", "Max", "8"},
    {"TfmMain", "pbLevel*", "FirstColor", "128"},
    {"TfmMain", "pbLevel*", "SecondColor", "32896"},
    {"TfmMain", "pbLevel*", "ThirdColor", "32768"},
    {"TfmMain", "pbLevel*", "LFirstColor", "255"},
    {"TfmMain", "pbLevel*", "LSecondColor", "65535"},
    {"TfmMain", "pbLevel*", "LThirdColor", "65280"},
    {"TfmMain", "pbLimit*", "FirstNum", "0"},
    {"TfmMain", "pbLimit*", "SecondNum", "1"},
    {"TfmMain", "pbLimit*", "ThirdNum", "0"},
    {"TfmMain", "pbLimit*", "Max", "1"},
    {"TfmMain", "pbLimit*", "SecondColor", "20123"},
    {"TfmMain", "pbLimit*", "LSecondColor", "4629503"},
};

// ---- Main window: the controls of the pages ---------------------------------------------------------------

constexpr const char *ValueBoxes = "TCurvyEdit:*";
// Every TAdvTrackBar of the main window falls under this pattern. MainFaders below expects 64 of
// them in the definition.
constexpr const char *Faders = "TAdvTrackBar:*";

// There are 64 value boxes, and 42 of them hold ReadOnly True. The cvdDelay* and cvdComp* rows
// name the families that state False, and the gain, band and cut families state True. A value
// written as "56..70" spans the widths the boxes hold. The Controls row, with "(written)" and a
// count of 0, states that no box in the definition writes that property. The cvdDelay* rows also
// pin their key and exit handlers to the ones named after the InB and InA boxes.
const std::vector<StatedValue> MainValueBoxes = {
    {"TfmMain", ValueBoxes, "", "", 64},
    {"TfmMain", ValueBoxes, "Rounding", "6"},
    {"TfmMain", ValueBoxes, "BorderColor", "clHighlightText"},
    {"TfmMain", ValueBoxes, "Color", "$00FFFFDF"},
    {"TfmMain", ValueBoxes, "Alignment", "taCenter"},
    {"TfmMain", ValueBoxes, "AutoSelect", "False"},
    {"TfmMain", ValueBoxes, "HideSelection", "False"},
    {"TfmMain", ValueBoxes, "ReadOnly", "True", 42},
    {"TfmMain", ValueBoxes, "Height", "24"},
    {"TfmMain", ValueBoxes, "Width", "56..70"},
    {"TfmMain", ValueBoxes, "Controls", "(written)", 0},
    {"TfmMain", "cvdGainIn?|cvdGainOut?|cvdGainBackup*", "ReadOnly", "True"},
    {"TfmMain", "cvdGainIn?|cvdGainOut?|cvdGainBackup*", "Text", "+0.0dB"},
    {"TfmMain", "cvdDelay*", "ReadOnly", "False"},
    {"TfmMain", "cvdDelay*", "Text", "0.00ms"},
    {"TfmMain", "cvdDelay*", "OnKeyDown", "cvdDelayInBKeyDown"},
    {"TfmMain", "cvdDelay*", "OnExit", "cvdDelayInAExit"},
    {"TfmMain", "cvdEq*", "ReadOnly", "True"},
    {"TfmMain", "cvdEqFreq*", "Text", "19.7Hz"},
    {"TfmMain", "cvdEqBw*", "Text", "0.4"},
    {"TfmMain", "cvdEqGain*", "Text", "+0.0dB"},
    {"TfmMain", "cvdLowCutFreq*|cvdHighCutFreq*", "ReadOnly", "True"},
    {"TfmMain", "cvdLowCutFreq*", "Text", "19.7Hz"},
    {"TfmMain", "cvdHighCutFreq*", "Text", "20.16KHz"},
    {"TfmMain", "cvdComp*", "ReadOnly", "False"},
    {"TfmMain", "cvdComp*", "OnMouseDown", "cvdCompThresholdOut1MouseDown"},
};

// The Min alternatives match the family rows further down: gain faders -280, compressor thresholds
// -180, delay and the rest 0. The Max span 15..32640 runs from the compressor ratio faders' 15 up
// to the delay faders' 32640, and every other family's Max (40, 120, 240, 300, 998) falls inside
// it. Sixteen faders have a disabled thumb picture written, and sixteen name the compressor
// threshold mouse-down handler. Color appears twice on purpose: once with the value and once as
// written, because the stream default differs from what the definition must hold.
const std::vector<StatedValue> MainFaders = {
    {"TfmMain", Faders, "", "", 64},
    {"TfmMain", Faders, "Orientation", "trVertical"},
    {"TfmMain", Faders, "Min", "-280|-180|0"},
    {"TfmMain", Faders, "Max", "15..32640"},
    {"TfmMain", Faders, "PageSize", "3..15"},
    {"TfmMain", Faders, "Thumb.Picture", "(written)"},
    {"TfmMain", Faders, "Thumb.PictureHot", "(written)"},
    {"TfmMain", Faders, "Thumb.PictureDown", "(written)"},
    {"TfmMain", Faders, "Thumb.PictureDisabled", "(written)", 16},
    {"TfmMain", Faders, "Thumb.Width", "29"},
    {"TfmMain", Faders, "Thumb.Size", "16"},
    {"TfmMain", Faders, "Slider.Size", "3"},
    {"TfmMain", Faders, "TickMark.Style", "tsNone"},
    {"TfmMain", Faders, "ShowFocus", "True"},
    {"TfmMain", Faders, "TrackHint", "False"},
    {"TfmMain", Faders, "OnMouseDown", "isCompThresholdOut1MouseDown", 16},
    {"TfmMain", Faders, "Transparent", "True"},
    // Not drawn: the stream default is clWindow, so the definition writes clNone.
    {"TfmMain", Faders, "Color", "clNone"},
    {"TfmMain", Faders, "Color", "(written)"},
    {"TfmMain", Faders, "ColorTo", "clNone"},
    {"TfmMain", Faders, "ColorDisabled", "clNone"},
    {"TfmMain", Faders, "ColorDisabledTo", "clNone"},
    {"TfmMain", Faders, "BorderColor", "clNone"},
    {"TfmMain", Faders, "BorderColorDisabled", "clNone"},
    {"TfmMain", Faders, "OnChange", "(written)"},
    {"TfmMain", Faders, "Slider.Color", "clWhite"},
    {"TfmMain", Faders, "Slider.ColorTo", "clBlack"},
    {"TfmMain", Faders, "Slider.Direction", "gdHorizontal"},
    {"TfmMain", Faders, "Slider.Border3D", "True"},
    {"TfmMain", Faders, "Slider.BorderColor", "clMedGray"},
    {"TfmMain", Faders, "Buttons.Visible", "False"},
    {"TfmMain", Faders, "TrackLabel.Visible", "False"},
    {"TfmMain", "isGainIn?|isGainOut?|isGainBackup*", "Min", "-280"},
    {"TfmMain", "isGainIn?|isGainOut?|isGainBackup*", "Max", "120"},
    {"TfmMain", "isGainIn?|isGainOut?|isGainBackup*", "PageSize", "6"},
    {"TfmMain", "isGainIn?|isGainOut?|isGainBackup*", "OnChange", "isGainInAChange|isGainBackupInAChange"},
    {"TfmMain", "isDelay*", "Min", "0"},
    {"TfmMain", "isDelay*", "Max", "32640"},
    {"TfmMain", "isDelay*", "PageSize", "6"},
    {"TfmMain", "isCompThreshold*", "Min", "-180"},
    {"TfmMain", "isCompThreshold*", "Max", "40"},
    {"TfmMain", "isCompRatio*", "Max", "15"},
    {"TfmMain", "isCompAttack*|isCompRelease*", "Max", "998"},
    {"TfmMain", "isComp*", "PageSize", "10"},
    {"TfmMain", "isEqFreq*", "Max", "300"},
    {"TfmMain", "isEqFreq*", "PageSize", "15"},
    {"TfmMain", "isEqBw*", "Max", "100"},
    {"TfmMain", "isEqBw*", "PageSize", "5"},
    {"TfmMain", "isEqGain*", "Max", "240"},
    {"TfmMain", "isEqGain*", "PageSize", "3"},
    {"TfmMain", "isEqGain*", "Position", "120"},
    {"TfmMain", "isLowCutFreq*|isHighCutFreq*", "Max", "300"},
    {"TfmMain", "isLowCutFreq*|isHighCutFreq*", "PageSize", "15"},
    {"TfmMain", "isLowCutFreq*", "Position", "0"},
    {"TfmMain", "isHighCutFreq*", "Position", "300"},
    {"TfmMain", "isGainInA|isDelayInA|isEqFreqInA|isLowCutFreqInA", "Tag", "0"},
    {"TfmMain", "isCompThresholdOut3|isGainOut3|isEqGainOut3", "Tag", "4"},
};

// The pattern picks every TRzComboBox of the main window, 12 in all per the first row of
// MainSlopeLists: the low-cut and high-cut slope lists of the six channels.
constexpr const char *SlopeLists = "TRzComboBox:*";
// The twenty slope items in list order, ";"-joined the way the list rows are compared. Index 0 is
// "BW -6" and index 19, the last, is "LK -48".
constexpr const char *Slopes = "BW -6;BL -6;BW -12;BL -12;LK -12;BW -18;BL -18;BW -24;BL -24;LK -24;BW -30;BL -30;"
                               "BW -36;BL -36;LK -36;BW -42;BL -42;BW -48;BL -48;LK -48";

// ItemIndex 19 and Text "LK -48" have to agree with Slopes: item 19 is "LK -48". Reordering or
// shortening the list therefore means changing both rows. The low-cut lists share one change
// handler and one wheel handler, and the high-cut lists another pair. Tag 3 on the Out2 pair
// follows the channel order (Out1 2, Out2 3).
const std::vector<StatedValue> MainSlopeLists = {
    {"TfmMain", SlopeLists, "", "", 12},
    {"TfmMain", SlopeLists, "Style", "csDropDown"},
    {"TfmMain", SlopeLists, "Items", Slopes, All, true},
    {"TfmMain", SlopeLists, "ItemIndex", "19"},
    {"TfmMain", SlopeLists, "Text", "LK -48"},
    {"TfmMain", SlopeLists, "FlatButtons", "True"},
    {"TfmMain", SlopeLists, "Color", "$00FFFFDF"},
    {"TfmMain", SlopeLists, "ParentFont", "False"},
    {"TfmMain", SlopeLists, "Font.Color", "clBlack"},
    {"TfmMain", SlopeLists, "Font.Name", "Arial"},
    {"TfmMain", SlopeLists, "Font.Height", "-11"},
    {"TfmMain", "rzcLowCutSlop*", "OnChange", "rzcLowCutSlopInAChange"},
    {"TfmMain", "rzcHighCutSlop*", "OnChange", "rzcHighCutSlopInAChange"},
    {"TfmMain", "rzcLowCutSlop*", "OnMouseWheel", "rzcLowCutSlopInAMouseWheel"},
    {"TfmMain", "rzcHighCutSlop*", "OnMouseWheel", "rzcHighCutSlopInAMouseWheel"},
    {"TfmMain", "rzcLowCutSlopOut2|rzcHighCutSlopOut2", "Tag", "3"},
};

// The pattern picks every TVrPowerButton of the main window, 26 in all. Only two hold Active True
// in the definition, and the vrbShowAGain|vrbShow1Gain row names them. Each show-all switch shares
// its caption colour with the overlay toggles of its channel letter or number, as the
// vrbShowA*|vrbEqShowAllInA style rows pair them.
constexpr const char *PowerButtons = "TVrPowerButton:*";
// The pattern picks the 12 TVrDemoButton objects. Their FontEnter and FontLeave colours may be
// either of the two "|"-joined values, because the buttons do not all state the same one.
constexpr const char *DemoButtons = "TVrDemoButton:*";

// The overlay toggles and show-all switches carry their channel's colour in their caption.
const std::vector<StatedValue> MainLedButtons = {
    {"TfmMain", PowerButtons, "", "", 26},
    {"TfmMain", PowerButtons, "Palette.Low", "clOlive"},
    {"TfmMain", PowerButtons, "Palette.High", "clYellow"},
    {"TfmMain", PowerButtons, "Color", "clBlack"},
    {"TfmMain", PowerButtons, "BevelWidth", "0"},
    {"TfmMain", PowerButtons, "OutlineWidth", "0"},
    {"TfmMain", PowerButtons, "Height", "16"},
    {"TfmMain", PowerButtons, "Active", "True", 2},
    {"TfmMain", PowerButtons, "ParentFont", "False"},
    {"TfmMain", "vrbShowA*|vrbEqShowAllInA", "Font.Color", "$00800080"},
    {"TfmMain", "vrbShowB*|vrbEqShowAllInB", "Font.Color", "$00008080"},
    {"TfmMain", "vrbShow1*|vrbEqShowAllOut1", "Font.Color", "$000000FF"},
    {"TfmMain", "vrbShow2*|vrbEqShowAllOut2", "Font.Color", "$0000FF00"},
    {"TfmMain", "vrbShow3*|vrbEqShowAllOut3", "Font.Color", "$0000FFFF"},
    {"TfmMain", "vrbShow4*|vrbEqShowAllOut4", "Font.Color", "$00FF0000"},
    {"TfmMain", "vrbShowAGain|vrbShow1Gain", "Active", "True"},
    {"TfmMain", "vrbShowBInA", "Tag", "1"},
    {"TfmMain", "vrbShowAInB", "Tag", "0"},
    {"TfmMain", "vrbShow2Out1", "Tag", "3"},
    {"TfmMain", "vrbShow3Out4", "Tag", "4"},
    {"TfmMain", "vrbShow4Gain", "Tag", "5"},
    {"TfmMain", "vrbShow*Gain", "OnClick", "vrbShowAGainClick|vrbShow1GainClick"},
    {"TfmMain", "vrbEqShowAll*", "Active", "False"},
    {"TfmMain", DemoButtons, "", "", 12},
    {"TfmMain", DemoButtons, "Width", "65"},
    {"TfmMain", DemoButtons, "Height", "17"},
    {"TfmMain", DemoButtons, "Color", "clBlack"},
    {"TfmMain", DemoButtons, "BevelWidth", "1"},
    {"TfmMain", DemoButtons, "FontEnter.Name", "Arial"},
    {"TfmMain", DemoButtons, "FontLeave.Name", "Arial"},
    {"TfmMain", DemoButtons, "FontEnter.Color", "$0000DD00|clActiveBorder"},
    {"TfmMain", DemoButtons, "FontLeave.Color", "$0000DD00|clActiveBorder"},
    {"TfmMain", "vrbEqReset*", "OnClick", "vrbEqResetInAClick"},
    {"TfmMain", "vrbEqBypass*", "OnClick", "vrbEqBypassInAClick"},
    {"TfmMain", "rbShowGain*", "Caption", "Mag"},
    {"TfmMain", "rbShowGain*", "Checked", "True"},
    {"TfmMain", "rbShowGain*", "Font.Color", "clYellow"},
    {"TfmMain", "rbShowPhase*", "Caption", "Phase"},
    {"TfmMain", "rbShowPhase*", "Font.Color", "clSilver"},
};

// Every TRzBmpButton of the main window falls under this pattern. The shared-look rows at the top
// of MainBitmapButtons repeat ones that EveryBitmapButton checks across all forms, here limited to
// TfmMain.
constexpr const char *MainButtons = "TRzBmpButton:*";

// The page button Tags give rzbMenuInB 1 and rzbMenuOut4 5, the channel order. The four other
// pages take 6 to 9: Comp 6, Delay 7, Gain 8, Matrix 9. rzbMenuGain starts down with a lime
// caption, matching the Gain page pair that MainRegions states visible. Band buttons are exclusive
// per channel, with GroupIndex InA 1, InB 2, Out1 3 up to Out4 6. Their caption counts from 1 and
// their Tag from 0: rzbEq3Out2 shows "3" and carries Tag 2.
const std::vector<StatedValue> MainBitmapButtons = {
    {"TfmMain", MainButtons, "Bitmaps.TransparentColor", "clTeal|clOlive"},
    {"TfmMain", MainButtons, "ButtonSize", "bszStretchToButton"},
    {"TfmMain", MainButtons, "ShowFocus", "False"},
    {"TfmMain", MainButtons, "ParentFont", "False"},
    {"TfmMain", MainButtons, "ButtonBorder", "bbNone"},
    {"TfmMain", MainButtons, "GroupIndex", "0..10"},
    {"TfmMain", MainButtons, "Layout", "blGlyphTop"},
    {"TfmMain", MainButtons, "CaptionDownOffset", "0"},
    {"TfmMain", MainButtons, "Margin", "14..22"},
    {"TfmMain", MainButtons, "ModalResult", "5|6"},
    // Page buttons: one exclusive group, the Tag the page, the shown page's caption lime.
    {"TfmMain", "rzbMenuGain|rzbMenuComp|rzbMenuDelay|rzbMenuMatrix|rzbMenuIn?|rzbMenuOut?", "GroupIndex",
     "1"},
    {"TfmMain", "rzbMenuGain|rzbMenuComp|rzbMenuDelay|rzbMenuMatrix|rzbMenuIn?|rzbMenuOut?", "AllowAllUp",
     "False"},
    {"TfmMain", "rzbMenuGain|rzbMenuComp|rzbMenuDelay|rzbMenuMatrix|rzbMenuIn?|rzbMenuOut?", "OnClick",
     "rzbMenuInAClick"},
    {"TfmMain", "rzbMenuGain", "Tag", "8"},
    {"TfmMain", "rzbMenuComp", "Tag", "6"},
    {"TfmMain", "rzbMenuDelay", "Tag", "7"},
    {"TfmMain", "rzbMenuMatrix", "Tag", "9"},
    {"TfmMain", "rzbMenuInB", "Tag", "1"},
    {"TfmMain", "rzbMenuOut4", "Tag", "5"},
    {"TfmMain", "rzbMenuGain", "Down", "True"},
    {"TfmMain", "rzbMenuGain", "Font.Color", "clLime"},
    {"TfmMain", "rzbMenuComp|rzbMenuDelay|rzbMenuMatrix|rzbMenuIn?|rzbMenuOut?", "Font.Color", "clWhite"},
    // Mute, polarity, band, crossover bypass, routing and unit buttons.
    {"TfmMain", "rzbMuteIn?|rzbMuteOut?|rzbMuteBackup*", "GroupIndex", "2"},
    {"TfmMain", "rzbMute*", "AllowAllUp", "True"},
    {"TfmMain", "rzbPhaseIn?|rzbPhaseOut?", "GroupIndex", "1"},
    {"TfmMain", "rzbPhaseBackup*", "GroupIndex", "3"},
    {"TfmMain", "rzbPhase*", "AllowAllUp", "True"},
    {"TfmMain", "rzbEq?InA", "GroupIndex", "1"},
    {"TfmMain", "rzbEq?InB", "GroupIndex", "2"},
    {"TfmMain", "rzbEq?Out1", "GroupIndex", "3"},
    {"TfmMain", "rzbEq?Out4", "GroupIndex", "6"},
    {"TfmMain", "rzbEq*", "", "", 52},
    {"TfmMain", "rzbEq3Out2", "Caption", "3"},
    {"TfmMain", "rzbEq3Out2", "Tag", "2"},
    {"TfmMain", "rzbEq*", "OnClick", "rzbEq1InAClick"},
    {"TfmMain", "rzbLowCutBypass*|rzbHighCutBypass*", "GroupIndex", "1"},
    {"TfmMain", "rzbLowCutBypass*|rzbHighCutBypass*", "AllowAllUp", "True"},
    {"TfmMain", "rzbAMatrix*|rzbBMatrix*", "AllowAllUp", "True"},
    {"TfmMain", "rzbAMatrix*", "Tag", "0"},
    {"TfmMain", "rzbBMatrix*", "Tag", "1"},
    {"TfmMain", "rzbAMatrix*", "Caption", "InA"},
    {"TfmMain", "rzbBMatrix*", "Caption", "InB"},
    {"TfmMain", "rzbUnit?", "GroupIndex", "1"},
    {"TfmMain", "rzbUnit0", "Down", "True"},
    {"TfmMain", "rzbUnit0", "Caption", "ms"},
    {"TfmMain", "rzbUnit1", "Caption", "m"},
    {"TfmMain", "rzbUnit2", "Caption", "ft"},
    {"TfmMain", "rzbUnit2", "Tag", "2"},
};

// Group boxes, panels and shaped buttons.
const std::vector<StatedValue> MainGroups = {
    {"TfmMain,TfmLinkSel", "TRzGroupBox:*", "", "", 154, false,
     "the windows hold 86: nothing says where the others stand, and the pages need no more"},
    {"TfmMain,TfmLinkSel", "TRzGroupBox:*", "GroupStyle", "gsCustom"},
    {"TfmMain,TfmLinkSel", "TRzGroupBox:*", "Transparent", "False", 1},
    {"TfmMain,TfmLinkSel", "TRzGroupBox:*", "GradientDirection", "gdSquareBox", 12},
    {"TfmMain,TfmLinkSel", "TRzGroupBox:*", "Caption", ""},
    {"TfmMain,TfmLinkSel", "TRzGroupBox:*", "OnPaint", "rzgFftMatrixPaint", 1},
    {"TfmMain,TfmLinkSel", "TPanel:*", "", "", 0},
    {"TfmMain,TfmLinkSel", "TRzPanel:*", "", "", 6},
    {"TfmMain,TfmLinkSel", "TRzPanel:*", "BorderOuter", "fsNone"},
    {"TfmMain,TfmLinkSel", "TRzPanel:*", "Ctl3D", "False"},
    {"TfmMain,TfmLinkSel", "TRzPanel:*", "Transparent", "True", All, false,
     "the six panels are the Matrix page's overview rows, black panels: transparent, they would show "
     "the page's picture instead of black"},
    {"TfmMain", "TRzShapeButton:*", "", "", 6},
    {"TfmMain", "TRzShapeButton:*", "Enabled", "False"},
    {"TfmMain", "TRzShapeButton:*", "BevelWidth", "0"},
    {"TfmMain", "TRzShapeButton:*", "BorderStyle", "bsNone"},
    {"TfmMain", "TRzShapeButton:*", "CaptionPosition", "cpXY"},
    {"TfmMain", "TRzShapeButton:*", "CaptionX", "18|14|60"},
    {"TfmMain", "TRzShapeButton:*", "CaptionY", "4|6|10"},
    {"TfmMain", "TRzShapeButton:*", "Font.Color", "clBlack|clWhite"},
    {"TfmMain", "TRzShapeButton:*", "BitmapUp", "(written)"},
    {"TfmMain", "TRzShapeButton:*", "BitmapDown", "(written)"},
};

// The compressor transfer plot and the splash screens.
const std::vector<StatedValue> MainPlotAndSplash = {
    {"TfmMain", "TiXYPlot:*", "", "", 1},
    {"TfmMain", "TAdvSmoothSplashScreen:*", "", "", 2},
    {"TfmMain", "asScreen", "AutoShow", "False"},
    {"TfmMain", "asScreenTROV316", "AutoShow", "True"},
    {"TfmMain", "asScreen*", "TimeOut", "100"},
    {"TfmMain", "asScreen*", "CloseOnTimeout", "True"},
    {"TfmMain", "asScreen*", "CloseOnMainFormShow", "True"},
    {"TfmMain", "asScreen*", "DisplayStyle", "dsNormal"},
    {"TfmMain", "asScreen*", "Fill.Picture", "(written)"},
    {"TfmMain", "asScreen*", "Fill.PicturePosition", "ppBottomCenter"},
    {"TfmMain", "asScreen*", "Fill.Opacity", "249"},
    {"TfmMain", "asScreenTROV316", "AutoAdaptPictureSize", "True"},
    {"TfmMain", "asScreen", "AutoAdaptPictureSize", "False"},
    {"TfmMain", "asScreenTROV316", "BasicProgramInfo.ProgramName.Text", "TROV316 DSP Processor Editor"},
    {"TfmMain", "asScreenTROV316", "BasicProgramInfo.ProgramName.PosX", "45"},
    {"TfmMain", "asScreenTROV316", "BasicProgramInfo.ProgramName.PosY", "170"},
    {"TfmMain", "asScreen", "BasicProgramInfo.ProgramName.Text", "2x4 DSP Processor Editor"},
    {"TfmMain", "asScreen", "BasicProgramInfo.ProgramName.PosX", "85"},
    {"TfmMain", "asScreen", "BasicProgramInfo.ProgramName.PosY", "130"},
    {"TfmMain", "asScreen*", "BasicProgramInfo.ProgramName.Location", "ilCustom"},
    {"TfmMain", "asScreen*", "BasicProgramInfo.ProgramName.HatchStyle", "HatchStyleDivot"},
    {"TfmMain", "asScreen*", "BasicProgramInfo.ProgramName.Font.Name", "Tahoma"},
    {"TfmMain", "asScreen*", "BasicProgramInfo.ProgramName.Font.Height", "-29"},
    {"TfmMain", "asScreen*", "BasicProgramInfo.ProgramName.Font.Color", "clWhite"},
    {"TfmMain", "asScreen*", "BasicProgramInfo.ProgramName.Font.Style", "[fsBold]"},
    {"TfmMain", "asScreen*", "BasicProgramInfo.ProgramVersion.Text", "Ver 1.1"},
    {"TfmMain", "asScreenTROV316", "BasicProgramInfo.ProgramVersion.PosX", "515"},
    {"TfmMain", "asScreenTROV316", "BasicProgramInfo.ProgramVersion.PosY", "180"},
    {"TfmMain", "asScreen", "BasicProgramInfo.ProgramVersion.PosX", "480"},
    {"TfmMain", "asScreen", "BasicProgramInfo.ProgramVersion.PosY", "140"},
    {"TfmMain", "asScreen*", "BasicProgramInfo.ProgramVersion.Location", "ilCustom"},
    {"TfmMain", "asScreen*", "BasicProgramInfo.ProgramVersion.Font.Name", "Tahoma"},
    {"TfmMain", "asScreen*", "BasicProgramInfo.ProgramVersion.Font.Color", "clWhite"},
    {"TfmMain", "asScreenTROV316", "Items", "(written)"},
    {"TfmMain", "asScreen", "Items", "(written)", 0},
    {"TfmMain", "asScreen*", "ListItems", "(written)"},
    {"TfmMain", "asScreen*", "ListItemsSettings.Rect.Left", "180"},
    {"TfmMain", "asScreen*", "ListItemsSettings.Rect.Top", "210"},
    {"TfmMain", "asScreen*", "ListItemsSettings.Rect.Width", "500"},
    {"TfmMain", "asScreen*", "ListItemsSettings.Rect.Height", "250"},
    {"TfmMain", "asScreen*", "ListItemsSettings.HTMLFont.Name", "Tahoma"},
    {"TfmMain", "asScreen*", "ListItemsSettings.HTMLFont.Height", "-11"},
    {"TfmMain", "asScreen*", "ProgressBar.ValueFormat", "%.0f%%"},
    {"TfmMain", "asScreen*", "ProgressBar.Step", "10"},
    {"TfmMain", "asScreen*", "ProgressBar.Maximum", "100"},
    {"TfmMain", "asScreen*", "ProgressBar.Left", "160"},
    {"TfmMain", "asScreen*", "ProgressBar.Top", "220"},
    {"TfmMain", "asScreen*", "ProgressBar.Height", "12"},
    {"TfmMain", "asScreen*", "ProgressBar.Visible", "False"},
};

// Page labels, pictures and timers the channel pages state.
const std::vector<StatedValue> MainPageControls = {
    {"TfmMain", "imDelayIn?", "Width", "30"},
    {"TfmMain", "imDelayIn?", "Height", "30"},
    {"TfmMain", "imDelayOut?", "Width", "32"},
    {"TfmMain", "imDelayOut?", "Height", "32"},
    {"TfmMain", "imDelay*", "Left", "40"},
    {"TfmMain", "lbDelayLineIn?", "Left", "40"},
    {"TfmMain", "lbDelayLineIn?", "Width", "475"},
    {"TfmMain", "lbDelayLineOut?", "Left", "46"},
    {"TfmMain", "lbDelayLineOut?", "Width", "470"},
    {"TfmMain", "lbDelayLine*", "AutoSize", "False"},
    {"TfmMain", "lbDelayLine*", "Font.Color", "clLime"},
    {"TfmMain", "lbFftDelayTime*", "Caption", "0.00ms"},
    {"TfmMain", "lbFftDelayTime*", "Font.Color", "clWhite"},
    {"TfmMain", "lbFftDelayTime*", "Color", "clBlack"},
    {"TfmMain", "pbMatrix", "Width", "97"},
    {"TfmMain", "lbMatrixNameInA", "Caption", "InA"},
    {"TfmMain", "lbMatrixNameOut4", "Caption", "Out4"},
    {"TfmMain", "lbMatrixChNameInA", "Caption", "Input1"},
    {"TfmMain", "lbMatrixChNameInB", "Caption", "Input2"},
    {"TfmMain", "lbMatrixChNameOut1", "Caption", "Output1"},
    {"TfmMain", "lbMatrixChNameOut4", "Caption", "Output4"},
    {"TfmMain", "lbMatrixChName*", "Color", "clWhite"},
    {"TfmMain", "lbMatrixChName*", "Font.Color", "clBlack"},
    {"TfmMain", "lbMatrixName*|lbMatrixGain*|lbMatrixMute*|lbMatrixPeq*|lbMatrixPhase*|lbMatrixDelay*",
     "Font.Name", "Times New Roman"},
    // The overview rows: black panels with white Times New Roman text, the function labels white
    // on their shapes.
    {"TfmMain", "TRzPanel:plMatrix*", "", "", 6},
    {"TfmMain", "plMatrix*", "Color", "clBlack"},
    {"TfmMain", "plMatrix*", "ParentFont", "False"},
    {"TfmMain", "plMatrix*", "Font.Color", "clWhite"},
    {"TfmMain", "plMatrix*", "Font.Name", "Times New Roman"},
    {"TfmMain",
     "lbMatrixName*|lbMatrixGain*|lbMatrixMute*|lbMatrixPeq*|lbMatrixPhase*|lbMatrixDelay*|lbMatrixHpLp*|"
     "lbMatrixXover*|lbMatrixComp*",
     "Font.Color", "clWhite"},
    {"TfmMain", "lbMatrixHpLp*|lbMatrixXover*|lbMatrixComp*", "Font.Name", "Times New Roman"},
    {"TfmMain", "lbMatrixHpLpIn?", "Caption", "HP/LP"},
    {"TfmMain", "lbMatrixXoverOut?", "Caption", "XOVER"},
    {"TfmMain", "lbMatrixCompOut?", "Caption", "COMP"},
    {"TfmMain", "lbMatrixGain*|lbMatrixHpLp*|lbMatrixXover*|lbMatrixMute*|lbMatrixPeq*|lbMatrixPhase*",
     "OnClick", "lbMatrixHpLpInAClick"},
    {"TfmMain", "lbMatrixDelay*", "OnClick", "lbMatrixDelayInAClick"},
    {"TfmMain", "lbMatrixComp*", "OnClick", "lbMatrixCompOut1Click"},
    {"TfmMain", "lbMatrix*", "OnMouseMove", "lbMatrixChNameInAMouseMove", 46},
    {"TfmMain", "lbCompOut?", "Caption", "Out1|Out2|Out3|Out4"},
    {"TfmMain", "lbCompOut?", "OnMouseDown", "lbCompOut1MouseDown"},
    {"TfmMain", "lbFftParam*", "Visible", "True"},
    {"TfmMain", "tmEqCurve|tmHpLpCurve|tmMouseEqCurve", "Interval", "1"},
    {"TfmMain", "tmEqCurve|tmHpLpCurve|tmMouseEqCurve", "Enabled", "False"},
    {"TfmMain",
     "File|Link|Copy|Lock|TestTone|ChNameList|LanguageSel|Help|About|Open|Save|N1|Upload|"
     "Download|N3|Exit|ChineseSimplified|English|Rs232Code|Connected",
     "Visible", "True"},
    {"TfmMain",
     "N2|FactoryDefault|SettingID|NetworkSetup|ChineseTraditional|N4|MemoShow|HidData|"
     "LockSetup|BlockDiagram|Connect|N6|ConnectHelp",
     "Visible", "False"},
    {"TfmMain", "ChineseSimplified", "Tag", "0"},
    {"TfmMain", "ChineseTraditional", "Tag", "1"},
    {"TfmMain", "English", "Tag", "2"},
    {"TfmMain", "English", "Checked", "True"},
};

// The families the channel handlers look up by name, and the Matrix page's overview, carry their
// channel in Tag: the page areas and their captions as much as the sliders.
const std::vector<StatedValue> MainChannelTags = {
    {"TfmMain", "rzgFftInA|rzgParamInA|lbFftChannelInA|lbGainNameInA|plMatrixInA|spMatrix*InA", "Tag", "0"},
    {"TfmMain", "rzgFftInB|rzgParamInB|lbFftChannelInB|lbGainNameInB|plMatrixInB|spMatrix*InB", "Tag", "1"},
    {"TfmMain", "rzgFftOut1|rzgParamOut1|lbFftChannelOut1|lbGainNameOut1|plMatrixOut1|spMatrix*Out1", "Tag", "2"},
    {"TfmMain", "rzgFftOut2|rzgParamOut2|lbFftChannelOut2|lbGainNameOut2|plMatrixOut2|spMatrix*Out2", "Tag", "3"},
    {"TfmMain", "rzgFftOut3|rzgParamOut3|lbFftChannelOut3|lbGainNameOut3|plMatrixOut3|spMatrix*Out3", "Tag", "4"},
    {"TfmMain", "rzgFftOut4|rzgParamOut4|lbFftChannelOut4|lbGainNameOut4|plMatrixOut4|spMatrix*Out4", "Tag", "5"},
    {"TfmMain", "rzgFftGain|rzgFftComp|rzgFftDelay|rzgFftMatrix|rzgParamGain|rzgParamComp|rzgParamDelay|rzgParamMatrix",
     "Tag", "0"},
};

// Families whose Tag is not their channel: page buttons carry their page, routing buttons their input,
// band buttons their band, limiter lamps 3 and the curve overlay toggles the channel they show.
const char *const OwnTagFamilies[] = {"rzbMenu*", "rzb?Matrix*", "rzbEq*", "pbLimit*", "vrbShow*"};

// ---- Dialogs -------------------------------------------------------------------------------------------------

// The preset lists' initial rows: 5 blanks, the key, "=", 2 blanks and the 14-byte name, for
// U01..U31 after `factoryRows` rows of the factory preset.
std::string DefaultPresetRows(int factoryRows)
{
    // The rows are collected into one ";"-joined string, the form the list rows in DialogValues
    // are compared in.
    std::string rows;
    // The loop writes factoryRows + 31 rows. With 0 it writes U01..U31 (31 rows); with 1 it writes
    // F00 followed by U01..U31 (32 rows).
    for (int row = 0; row < factoryRows + 31; ++row) {
        // The first factoryRows rows are factory keys and the rest are user keys, so the split
        // depends only on the row index.
        const bool factory = row < factoryRows;
        // Each row is 25 characters: 5 blanks, the letter, two digits, "=", 2 blanks and the
        // 14-character "Default Preset". The 48-byte buffer leaves room for that, and for a key of
        // three digits.
        char line[48];
        // Factory keys number from the row index, so the first is F00. User keys restart at 1
        // through row - factoryRows + 1, so with factoryRows 1, row 1 becomes U01 and row 31
        // becomes U31.
        std::snprintf(line, sizeof line, "     %c%02d=  Default Preset", factory ? 'F' : 'U',
                      factory ? row : row - factoryRows + 1);
        // The ";" goes only between rows, never before the first, so the result has as many
        // separators as rows minus one.
        rows += (rows.empty() ? "" : ";") + std::string(line);
    }
    // For DefaultPresetRows(0) the string starts "     U01=  Default Preset;     U02=  Default
    // Preset" and ends with U31.
    return rows;
}

// The store list holds the 31 user rows only. DialogValues reads StoreRows.c_str() while it is
// itself being initialized, and globals in one translation unit initialize in the order they are
// defined, so both strings must stay above DialogValues.
const std::string StoreRows = DefaultPresetRows(0);
// The recall list holds one factory row, F00, ahead of the 31 user rows: 32 rows in all.
const std::string RecallRows = DefaultPresetRows(1);

// A row with an empty object pattern states a property of the form itself, such as ClientWidth,
// BorderStyle or BorderIcons. A comma-joined form list applies the row to each form named. The
// rows ending in All, true are the list properties (Items, Lines, Strings), written as ";"-joined
// rows. TfmStoreName's edName allows 14 characters, exactly the length of "Default Preset", the
// name DefaultPresetRows writes into every preset row.
const std::vector<StatedValue> DialogValues = {
    // The passive windows.
    {"TfmInformation", "", "ClientWidth", "265"},
    {"TfmInformation", "", "ClientHeight", "174"},
    {"TfmInformation", "", "BorderStyle", "bsDialog"},
    {"TfmInformation", "", "BorderIcons", "[]"},
    {"TfmInformation", "", "Position", "poScreenCenter"},
    {"TfmExit", "", "ClientWidth", "265"},
    {"TfmExit", "", "ClientHeight", "174"},
    {"TfmExit", "", "BorderStyle", "bsDialog"},
    {"TfmExit", "", "BorderIcons", "[]"},
    {"TfmExit", "", "Position", "poScreenCenter"},
    {"TfmMemo", "", "Caption", "Message List"},
    {"TfmMemo", "", "ClientWidth", "250"},
    {"TfmMemo", "", "ClientHeight", "453"},
    {"TfmMemo", "", "BorderStyle", "bsSizeable"},
    {"TfmMemo", "", "Position", "poDesigned"},
    {"TfmProcess", "", "ClientWidth", "454"},
    {"TfmProcess", "", "ClientHeight", "95"},
    {"TfmProcess", "", "BorderStyle", "bsSingle"},
    {"TfmProcess", "", "FormStyle", "fsStayOnTop"},
    {"TfmProcess", "", "BorderIcons", "[]"},
    {"TfmProcess", "", "Position", "poScreenCenter"},
    {"TfmHidData", "", "Caption", "Hid Data"},
    {"TfmHidData", "", "ClientWidth", "1022"},
    {"TfmHidData", "", "ClientHeight", "541"},
    {"TfmHidData", "", "BorderStyle", "bsSizeable"},
    {"TfmHidData", "", "Position", "poMainFormCenter"},
    {"TfmInformation", "lbMessage", "Alignment", "taCenter"},
    {"TfmInformation", "lbMessage", "Width", "150"},
    {"TfmInformation", "lbMessage", "Caption", "You Must Connect First !!"},
    {"TfmExit", "lbExit", "Alignment", "taCenter"},
    {"TfmExit", "lbExit", "Caption", "Are you sure to quit ?"},
    {"TfmMemo", "Memo", "ScrollBars", "ssVertical"},
    {"TfmMemo", "Memo", "Lines", "Memo", All, true},
    {"TfmMemo", "bnClearMemo", "Caption", "Clear"},
    {"TfmProcess", "ProgressBar", "Position", "0"},
    {"TfmProcess", "ProgressBar", "Level1Perc", "70"},
    {"TfmProcess", "ProgressBar", "Level2Perc", "90"},
    {"TfmProcess", "ProgressBar", "ShowBorder", "True"},
    {"TfmProcess", "StatusBar", "SimplePanel", "True"},
    {"TfmProcess", "StatusBar", "SimpleText", "download now"},
    {"TfmHidData", "bnClear", "Caption", "Clear"},
    {"TfmProcess", "ProgressBar", "Width", "431"},
    {"TfmProcess", "ProgressBar", "Height", "41"},
    {"TfmProcess", "ProgressBar", "Font.Name", "Verdana"},
    {"TfmProcess", "ProgressBar", "Font.Height", "-13"},
    // Unlock and lock setup.
    {"TfmLockPassWord,TfmLockSetup", "", "ClientWidth", "190"},
    {"TfmLockPassWord,TfmLockSetup", "", "ClientHeight", "148"},
    {"TfmLockPassWord,TfmLockSetup", "", "BorderIcons", "[]"},
    {"TfmLockSetup", "", "BorderStyle", "bsDialog"},
    {"TfmLockPassWord,TfmLockSetup", "lblLockPassword", "Alignment", "taCenter"},
    {"TfmLockPassWord,TfmLockSetup", "edName", "Alignment", "taCenter"},
    {"TfmLockPassWord,TfmLockSetup", "edName", "CharCase", "ecUpperCase"},
    {"TfmLockPassWord,TfmLockSetup", "edName", "MaxLength", "4"},
    {"TfmLockPassWord", "edName", "PasswordChar", "*"},
    {"TfmLockPassWord", "edName", "Text", "****"},
    {"TfmLockPassWord", "edName", "Font.Style", "[fsBold]"},
    {"TfmLockPassWord", "edName", "Font.Height", "-24"},
    {"TfmLockPassWord", "tmCheck|tmCmd", "Interval", "100"},
    {"TfmLockPassWord", "tmCheck|tmCmd", "Enabled", "False"},
    {"TfmLockSetup", "edName", "TabStop", "False"},
    {"TfmLockSetup", "edName", "Text", "5831"},
    {"TfmLockSetup", "tmClose", "Interval", "100"},
    {"TfmLockSetup", "tmClose", "Enabled", "False"},
    // Device ID and address.
    {"TfmNetworkSetup", "", "ClientWidth", "280"},
    {"TfmNetworkSetup", "", "ClientHeight", "220"},
    {"TfmNetworkSetup", "", "BorderStyle", "bsDialog"},
    {"TfmNetworkSetup", "", "BorderIcons", "[biSystemMenu]"},
    {"TfmNetworkSetup", "edId|edIp?", "Alignment", "taCenter"},
    {"TfmNetworkSetup", "edId|edIp?", "NumbersOnly", "True"},
    {"TfmNetworkSetup", "edId|edIp?", "MaxLength", "3"},
    {"TfmNetworkSetup", "edId", "Text", "1"},
    {"TfmNetworkSetup", "edIp1", "Text", "192"},
    {"TfmNetworkSetup", "edIp2", "Text", "168"},
    {"TfmNetworkSetup", "edIp3", "Text", "1"},
    {"TfmNetworkSetup", "edIp4", "Text", "101"},
    {"TfmNetworkSetup", "Label1|Label2|Label3", "Caption", "."},
    {"TfmNetworkSetup", "rbManualSetting", "Checked", "True"},
    {"TfmNetworkSetup", "rbManualSetting|rbAutoSetting", "Visible", "False"},
    {"TfmNetworkSetup", "rbAutoSetting", "Checked", "False"},
    // Channel names.
    {"TfmChNameList", "", "ClientWidth", "360"},
    {"TfmChNameList", "", "ClientHeight", "224"},
    {"TfmChNameList", "", "BorderStyle", "bsDialog"},
    {"TfmChNameList", "", "BorderIcons", "[biSystemMenu]"},
    {"TfmChNameList", "lbChNameListInA", "Caption", "InA"},
    {"TfmChNameList", "lbChNameListOut4", "Caption", "Out4"},
    {"TfmChNameList", "edMatrixChName*", "Alignment", "taCenter"},
    {"TfmChNameList", "edMatrixChName*", "MaxLength", "8"},
    {"TfmChNameList", "edMatrixChNameInA", "Text", "Input1"},
    {"TfmChNameList", "edMatrixChNameInB", "Text", "Input2"},
    {"TfmChNameList", "edMatrixChNameOut1", "Text", "Output1"},
    {"TfmChNameList", "edMatrixChNameOut4", "Text", "Output4"},
    {"TfmChannelName", "", "ClientWidth", "240"},
    {"TfmChannelName", "", "ClientHeight", "148"},
    {"TfmChannelName", "", "BorderStyle", "bsDialog"},
    {"TfmChannelName", "", "BorderIcons", "[]"},
    {"TfmChannelName", "edName", "MaxLength", "8"},
    {"TfmChannelName", "edName", "Text", "Input1"},
    // Copy, test tone, help viewers, boxes.
    {"TfmCopy", "", "ClientWidth", "345"},
    {"TfmCopy", "", "ClientHeight", "257"},
    {"TfmCopy", "", "BorderStyle", "bsDialog"},
    {"TfmCopy", "", "BorderIcons", "[biSystemMenu]"},
    {"TfmCopy", "cbInSource|cbInDestination", "Items", "InA;InB", All, true},
    {"TfmCopy", "cbInSource", "ItemIndex", "0"},
    {"TfmCopy", "cbInDestination", "ItemIndex", "1"},
    {"TfmCopy", "bnInChCopy", "Tag", "0"},
    {"TfmCopy", "cbOutSource|cbOutDestination", "Items", "Out1;Out2;Out3;Out4", All, true},
    {"TfmCopy", "cbOutSource", "ItemIndex", "0"},
    {"TfmCopy", "cbOutDestination", "ItemIndex", "1"},
    {"TfmCopy", "bnOutChCopy", "Tag", "1"},
    {"TfmTest", "", "ClientWidth", "282"},
    {"TfmTest", "", "ClientHeight", "208"},
    {"TfmTest", "", "BorderStyle", "bsDialog"},
    {"TfmTest", "", "BorderIcons", "[biSystemMenu]"},
    {"TfmTest", "rbAnalogIn", "Tag", "0"},
    {"TfmTest", "rbAnalogIn", "Checked", "True"},
    {"TfmTest", "rbPinkNoise", "Tag", "1"},
    {"TfmTest", "rbWhiteNoise", "Tag", "2"},
    {"TfmTest", "rbSineWave", "Tag", "3"},
    {"TfmTest", "cbSineFreq", "ItemIndex", "0"},
    {"TfmTest", "cbSineFreq", "Items",
     "20Hz;25Hz;31.5Hz;40Hz;50Hz;63Hz;80Hz;100Hz;125Hz;160Hz;200Hz;250Hz;315Hz;400Hz;500Hz;630Hz;800Hz;1KHz;"
     "1.25KHz;1.6KHz;2KHz;2.5KHz;3.15KHz;4KHz;5KHz;6.3KHz;8KHz;10KHz;12.5KHz;16KHz;20KHz",
     All, true},
    {"TfmRs232CodeEnglish", "", "Width", "754"},
    {"TfmRs232CodeEnglish", "", "Height", "662"},
    {"TfmRs232Code", "", "Width", "745"},
    {"TfmRs232Code", "", "Height", "671"},
    {"TfmRs232Code,TfmRs232CodeEnglish", "", "BorderStyle", "bsSizeable"},
    {"TfmRs232Code,TfmRs232CodeEnglish", "", "Color", "clWindow"},
    {"TfmRs232Code,TfmRs232CodeEnglish", "", "Position", "poDesktopCenter"},
    {"TfmRs232Code,TfmRs232CodeEnglish", "", "VertScrollBar.Smooth", "True"},
    {"TfmRs232Code,TfmRs232CodeEnglish", "RTFLabel", "Left", "50"},
    {"TfmRs232Code,TfmRs232CodeEnglish", "RTFLabel", "Top", "24"},
    {"TfmRs232Code,TfmRs232CodeEnglish", "RTFLabel", "Width", "630"},
    {"TfmRs232Code,TfmRs232CodeEnglish", "RTFLabel", "Height", "1400"},
    {"TfmRs232Code,TfmRs232CodeEnglish", "RTFLabel", "WordWrap", "False"},
    {"TfmRs232Code,TfmRs232CodeEnglish", "TAdvOfficeImage:*", "Left", "50"},
    {"TfmRs232Code,TfmRs232CodeEnglish", "TAdvOfficeImage:*", "Width", "630"},
    {"TfmRs232Code,TfmRs232CodeEnglish", "TAdvOfficeImage:*", "Top", "72..1427"},
    {"TfmRs232Code,TfmRs232CodeEnglish", "TAdvOfficeImage:*", "", "", 20},
    {"TfmRs232Code,TfmRs232CodeEnglish", "TAdvOfficeImage:*", "Height", "68..113", All, false,
     "each picture is as high as the protocol table it draws, 42 to 145 pixels"},
    {"TfmRs232Code,TfmRs232CodeEnglish", "RTFLabel", "Transparent", "True"},
    {"TfmAbout", "", "ClientWidth", "511"},
    {"TfmAbout", "", "ClientHeight", "119"},
    {"TfmAbout", "", "BorderStyle", "bsDialog"},
    {"TfmAbout", "ProductName", "Caption", "Product Name :              TROV316 DSP Processor Editor"},
    {"TfmAbout", "Version", "Caption", "Version : V1.1"},
    {"TfmFactory", "", "ClientWidth", "361"},
    {"TfmFactory", "", "ClientHeight", "174"},
    {"TfmFactory", "", "BorderStyle", "bsDialog"},
    {"TfmFactory", "", "BorderIcons", "[]"},
    {"TfmFactory", "lbMessage", "Alignment", "taCenter"},
    {"TfmFactory", "lbMessage", "Width", "243"},
    {"TfmPeqRst", "", "ClientWidth", "239"},
    {"TfmPeqRst", "", "ClientHeight", "174"},
    {"TfmPeqRst", "", "BorderStyle", "bsDialog"},
    {"TfmPeqRst", "", "BorderIcons", "[]"},
    {"TfmPeqRst", "lbReset", "Alignment", "taCenter"},
    {"TfmPeqRst", "lbReset", "Width", "180"},
    // Link groups.
    {"TfmLinkSel", "", "ClientWidth", "511"},
    {"TfmLinkSel", "", "ClientHeight", "297"},
    {"TfmLinkSel", "", "BorderStyle", "bsDialog"},
    {"TfmLinkSel", "", "BorderIcons", "[biSystemMenu]"},
    {"TfmLinkSel", "rzgLinkSelIn|rzgLinkSelOut|rzgLinkSelInA|rzgLinkSelInB|rzgLinkSelOut?", "", "", 8},
    {"TfmLinkSel", "lbLinkSelInA", "Caption", "InA"},
    {"TfmLinkSel", "lbLinkSelOut4", "Caption", "Out4"},
    {"TfmLinkSel", "rzb?Link*", "", "", 13},
    {"TfmLinkSel", "rzb?Link*", "GroupIndex", "1"},
    {"TfmLinkSel", "rzb?Link*", "AllowAllUp", "False"},
    {"TfmLinkSel", "rzb3Link*", "Caption", "Out3"},
    {"TfmLinkSel", "rzb4LinkOut4", "Tag", "3"},
    {"TfmLinkSel", "rzbALinkInA|rzbBLinkInB|rzb1LinkOut1|rzb2LinkOut2|rzb3LinkOut3|rzb4LinkOut4", "Down",
     "True"},
    // Preset lists and name.
    {"TfmStorePreset,TfmRecallPreset", "vledPresetName", "TabStop", "False"},
    {"TfmStorePreset,TfmRecallPreset", "vledPresetName", "Options",
     "[goFixedVertLine,goFixedHorzLine,goVertLine,goHorzLine,goColSizing,goAlwaysShowEditor]"},
    {"TfmStorePreset,TfmRecallPreset", "vledPresetName", "ScrollBars", "ssVertical"},
    {"TfmStorePreset", "", "ClientWidth", "260"},
    {"TfmStorePreset", "", "ClientHeight", "319"},
    {"TfmStorePreset", "", "BorderIcons", "[]"},
    {"TfmRecallPreset", "", "ClientWidth", "260"},
    {"TfmRecallPreset", "", "ClientHeight", "316"},
    {"TfmRecallPreset", "", "BorderStyle", "bsDialog"},
    {"TfmRecallPreset", "", "BorderIcons", "[]"},
    {"TfmStorePreset", "vledPresetName", "Strings", StoreRows.c_str(), All, true},
    {"TfmRecallPreset", "vledPresetName", "Strings", RecallRows.c_str(), All, true},
    {"TfmStoreName", "", "ClientWidth", "240"},
    {"TfmStoreName", "", "ClientHeight", "148"},
    {"TfmStoreName", "", "BorderStyle", "bsDialog"},
    {"TfmStoreName", "", "BorderIcons", "[]"},
    {"TfmStoreName", "lTitle", "Caption", "F00 : "},
    {"TfmStoreName", "edName", "MaxLength", "14"},
    {"TfmStoreName", "edName", "Text", "Default Preset"},
    // The connection scan dialog.
    {"TfmNetwork", "", "BorderStyle", "bsDialog"},
    {"TfmNetwork", "", "FormStyle", "fsStayOnTop"},
    {"TfmNetwork", "", "Position", "poScreenCenter"},
    {"TfmNetwork", "", "BorderIcons", "[]"},
};

// Bitmap buttons across every window: every one has its up, down and hot pictures, and most their
// stay-down picture; a few a disabled one.
constexpr const char *AllForms = "TfmMain,TfmLinkSel,TfmAbout,TfmChNameList,TfmChannelName,TfmCopy,TfmExit,"
                                 "TfmFactory,TfmInformation,TfmLockPassWord,TfmLockSetup,TfmNetwork,"
                                 "TfmNetworkSetup,TfmPeqRst,TfmRecallPreset,TfmStoreName,TfmStorePreset,TfmTest";

// AllForms names eighteen forms, and the first row expects 156 bitmap buttons across them. The 8
// the running windows hold beyond that are the third and fourth route buttons of the four outputs,
// 2 × 4, which the row's reason accounts for. Up, Down and Hot are stated for every one, StayDown
// for 123 and Disabled for 10.
const std::vector<StatedValue> EveryBitmapButton = {
    {AllForms, "TRzBmpButton:*", "", "", 156, false,
     "the windows hold 164: start-up gives the hidden third and fourth route buttons of every output "
     "(rzbCMatrixOut1 .. rzbDMatrixOut4) their pictures and ends at the first that is missing"},
    {AllForms, "TRzBmpButton:*", "Bitmaps.Up", "(written)"},
    {AllForms, "TRzBmpButton:*", "Bitmaps.Down", "(written)"},
    {AllForms, "TRzBmpButton:*", "Bitmaps.Hot", "(written)"},
    {AllForms, "TRzBmpButton:*", "Bitmaps.StayDown", "(written)", 123},
    {AllForms, "TRzBmpButton:*", "Bitmaps.Disabled", "(written)", 10},
    {AllForms, "TRzBmpButton:*", "Bitmaps.TransparentColor", "clTeal|clOlive"},
    {AllForms, "TRzBmpButton:*", "ButtonSize", "bszStretchToButton"},
    {AllForms, "TRzBmpButton:*", "ShowFocus", "False"},
    {AllForms, "TRzBmpButton:*", "ParentFont", "False"},
    {AllForms, "TRzBmpButton:*", "ButtonBorder", "bbNone"},
    {AllForms, "TRzBmpButton:*", "GroupIndex", "0..10"},
    {AllForms, "TRzBmpButton:*", "Layout", "blGlyphTop"},
    {AllForms, "TRzBmpButton:*", "CaptionDownOffset", "0"},
    {AllForms, "TRzBmpButton:*", "Margin", "14..22"},
};

// Both the fixed regions and the minimum-size layout are checked here against the same loaded
// definitions.
TEST(FormValues, TheMainWindowsRegionsAndPagesLieWhereItsLayoutPutsThem)
{
    // For example, the ten rzgParam* groups each state 1070 × 282 at (20, 292), and only the Gain
    // page pair is visible.
    formvalues::Check(Definitions(), MainRegions);
    // Worked from the Matrix input row block: the columns step by 57 pixels, with lefts 77, 134,
    // 191, 248, 305 and 362. A change to the resize rules without a matching change to the
    // definition shows up here.
    formvalues::Check(Definitions(), MainMinimumLayout);
}

// The eight channel and gain response plots are checked for one common scale and look, plus their
// channel Tags and titles.
TEST(FormValues, TheResponsePlotsRunOnTheCurvesScaleWithTheMainFormsLook)
{
    // Rows with the bare Plots pattern must hold on all eight plots; the narrower rows name the
    // plots that differ.
    formvalues::Check(Definitions(), MainPlots);
}

// The band tables and the level meters are checked in one test, each against its own table.
TEST(FormValues, TheBandTablesAndMetersHoldTheirStatedSizesAndSettings)
{
    // The six band tables: common size, look and change handler, with ChannelNumber split between
    // the input and output tables.
    formvalues::Check(Definitions(), MainBandTables);
    // Input meters state Max 9 with thresholds 1, 2 and 6. Output and compressor meters state Max
    // 8 with 1, 3 and 4. The limiter lamps state Max 1 and Tag 3, the Tag that OwnTagFamilies
    // exempts from the channel check.
    formvalues::Check(Definitions(), MainMeters);
}

// The three control families of the pages, each with its own table and counts.
TEST(FormValues, TheValueBoxesFadersAndSlopeListsHoldTheirStatedSettings)
{
    // The value boxes: 64 in all, 42 of them read-only.
    formvalues::Check(Definitions(), MainValueBoxes);
    // The faders: 64 in all, with ranges and page sizes per family.
    formvalues::Check(Definitions(), MainFaders);
    // The slope lists: 12 in all, each holding the twenty slope items with the last one selected.
    formvalues::Check(Definitions(), MainSlopeLists);
}

// The LED-style toggles, demo buttons and bitmap buttons of the main window.
TEST(FormValues, TheButtonsOfTheMainWindowHoldTheirStatedSettings)
{
    // The 26 power buttons and 12 demo buttons, with the caption colours and Tags the overlay
    // toggles carry.
    formvalues::Check(Definitions(), MainLedButtons);
    // The bitmap buttons of the main window: page, mute, polarity, band, cut bypass, routing and
    // unit buttons with their groups, Tags and captions.
    formvalues::Check(Definitions(), MainBitmapButtons);
}

// The group boxes and panels of both TfmMain and TfmLinkSel. No plain TPanel is expected, and the
// six TRzPanel rows carry the reason they are stated transparent.
TEST(FormValues, TheMainWindowIsBuiltOfTransparentGroupBoxesAndPanels)
{
    // One table covers both forms, so the 154 group boxes it expects are counted over TfmMain and
    // TfmLinkSel together.
    formvalues::Check(Definitions(), MainGroups);
}

// The compressor transfer plot and the two splash screens.
TEST(FormValues, TheTransferPlotAndTheSplashScreensHoldTheirStatedSettings)
{
    // The two splash screens share most rows through asScreen*. They differ in AutoShow, picture
    // sizing, program name text and the program name and version positions.
    formvalues::Check(Definitions(), MainPlotAndSplash);
}

// The channel page labels and pictures, the curve timers, and the menu items' visibility and
// language Tags.
TEST(FormValues, ThePageLabelsPicturesTimersAndMenuHoldTheirStatedSettings)
{
    // Among these rows, the three curve timers are stated with interval 1 and disabled, and
    // English is the checked language with Tag 2.
    formvalues::Check(Definitions(), MainPageControls);
}

// Beyond the families MainChannelTags names, this walks every main-window object whose name ends
// in a channel suffix and expects its Tag to equal that channel's number.
TEST(FormValues, EveryPerChannelControlOfTheMainWindowCarriesItsChannelInTag)
{
    // The explicit families go first. This includes the four non-channel page pairs, which carry
    // Tag 0 without a channel suffix and so would not be reached by the walk below.
    formvalues::Check(Definitions(), MainChannelTags);
    // The position in this array is the channel number, InA 0 through Out4 5, the same order every
    // table in this file uses.
    const char *const suffixes[] = {"InA", "InB", "Out1", "Out2", "Out3", "Out4"};
    // One pattern per exempt family, built once before the walk instead of once per object.
    std::vector<QRegularExpression> own;
    // Each wildcard family becomes a whole-name regular expression, matched case-insensitively.
    // "rzbMenu*" therefore exempts rzbMenuOut2, but not a name that only contains "rzbMenu"
    // further in.
    for (const char *family : OwnTagFamilies)
        own.emplace_back(QRegularExpression::wildcardToRegularExpression(QLatin1String(family)),
                         QRegularExpression::CaseInsensitiveOption);
    // Counts the objects actually checked, so the final expectation can catch a walk that matched
    // almost nothing.
    int checked = 0;
    // Six channels, one per entry of suffixes. The inner loop asks Match for every object on
    // TfmMain whose name ends in that suffix, such as "*Out2".
    for (int channel = 0; channel < 6; ++channel)
        for (const formvalues::Found &found :
             Definitions().Match("TfmMain", QStringLiteral("*") + QLatin1String(suffixes[channel]))) {
            // The object's name is what the exempt families are tested against; the Tag comes from
            // the loaded object below.
            const QString &name = found.object->Name;
            // An object in any exempt family is skipped because its Tag holds something other than
            // its channel. rzbEq3Out2, for example, carries its band, 2, not channel 3.
            if (std::any_of(own.begin(), own.end(),
                            [&](const QRegularExpression &e) { return e.match(name).hasMatch(); }))
                continue;
            // Holds fills this with the Tag the object actually holds, so a failure message shows
            // the wrong value next to the name.
            QString actual;
            // Worked case: rzgParamOut2 ends in "Out2", is in no exempt family, and must hold Tag
            // "3". A failure names the object and the Tag it carries, and the loop goes on to
            // check the remaining objects.
            EXPECT_TRUE(formvalues::Holds(Definitions().Loaded(found), "Tag", QString::number(channel), false, actual))
                << name.toStdString() << " carries Tag " << actual.toStdString();
            // Only objects that reach the Tag check are counted; skipped family members are not.
            ++checked;
        }
    // More than 300 checked objects are required. If a rename or a loading change left the suffix
    // patterns matching few or no objects, the loop would otherwise pass without checking
    // anything.
    EXPECT_GT(checked, 300);
}

// Every dialog's form size, border style, border icons and position, and the stated values of its
// controls.
TEST(FormValues, EveryDialogHoldsItsStatedSizeBorderAndControls)
{
    // DialogValues includes the preset list rows built by DefaultPresetRows, so a change to the
    // row format there has to match the committed Strings of both preset dialogs.
    formvalues::Check(Definitions(), DialogValues);
}

// The bitmap buttons of all eighteen forms in AllForms, checked together for their pictures and
// shared look.
TEST(FormValues, EveryBitmapButtonOfTheWindowsHasItsPicturesAndLook)
{
    // The count row expects 156 buttons in the definitions; the pictures and look rows then hold
    // for each button the pattern matches.
    formvalues::Check(Definitions(), EveryBitmapButton);
}

}  // namespace
