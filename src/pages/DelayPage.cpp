/*
 * Converts delays between samples and the shown units, and drives each channel's delay controls: a
 * slider, an edit box, a speaker picture on a dashed line label, and a time label. A slider change
 * is the central path. It places the picture, rewrites both texts, stores the delay in the unit
 * control and copies the same state to linked channels. Typed entries and drags on the line act by
 * setting the slider's position. dragging_ holds a drag from a press on the grab point until the
 * release or until mouse capture is lost. Work done while the host refreshes controls is not
 * written back to the unit control.
 */
#include "pages/DelayPage.h"

#include "device/GlobalConstants.h"
#include "device/LUnitControl.h"
#include "pages/PageControls.h"
#include "platform/os/CodePage.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "widgets/graphics/AdvTrackBar.h"
#include "widgets/graphics/CurvyEdit.h"
#include "widgets/skinned/RzBmpBtn.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

namespace {

// These values are the unit buttons' tags and the delay unit kept by the unit control;
// ShownDelayUnit shows any other value, such as 3 or -1, as milliseconds.
enum DelayUnit { UnitMs = 0, UnitMetre = 1, UnitFeet = 2 };

constexpr double MetresPerFoot = 3.2808;
// The picture's left at delay 0, and how much of the line label the picture's travel leaves out.
constexpr int PictureStart = 40;
constexpr int LineMargin = 90;
constexpr int DashWidth = 6;
constexpr int MaxDashes = 132;
// The grab point lies this far left of the picture's left, at the middle of the label's height;
// a press within GrabReach of it (and within HoverReach for the hand cursor) grabs the picture.
constexpr int GrabOffset = 25;
constexpr int GrabReach = 15;
constexpr int HoverReach = 14;
// While dragging, the picture's foot stays within the label: x runs from 0 to width - 90.
constexpr int DragRightMargin = 75;
constexpr int DragLeftOffset = 15;
// A typed value beyond this is beyond the longest delay in every unit; it is clamped before it
// becomes samples so that no conversion leaves the range of the numbers.
constexpr double LargestTypedDelay = 1.0e6;

struct UnitSuffixes {
    std::array<std::string_view, 4> spellings;
    std::size_t count;
    std::size_t dropped;  // characters each spelling found drops from the end
};

// Metre spellings drop one trailing character, feet and millisecond spellings drop two; an unknown
// unit gets the millisecond spellings.
UnitSuffixes SuffixesOf(int unit)
{
    switch (unit) {
    case UnitMetre: return {{UnitTexts.DelayMetre[0], UnitTexts.DelayMetre[1]}, UnitTexts.DelayMetre.size(), 1};
    case UnitFeet: return {UnitTexts.DelayFeet, UnitTexts.DelayFeet.size(), 2};
    default: return {UnitTexts.DelayMs, UnitTexts.DelayMs.size(), 2};
    }
}

// A decimal number: digits with at most one point, at least one digit.
bool IsDecimalNumber(std::string_view text)
{
    if (text.empty() || !IsNumericText(text))
        return false;
    // This line rejects a second point and a text with no digit: "1.2.3" and "." both fail.
    return std::count(text.begin(), text.end(), '.') <= 1 && text.find_first_of("0123456789") != std::string_view::npos;
}

}  // namespace

int ShownDelayUnit(int unit)
{
    return unit == UnitMetre || unit == UnitFeet ? unit : UnitMs;
}

QString DelayText(int samples, int unit)
{
    // Milliseconds are samples divided by SamplesPerMs. Metres multiply that by DelaySoundSpeed
    // and 0.001, and feet multiply it further by MetresPerFoot. Each is printed with three
    // decimals.
    const double ms = samples * (1.0 / SamplesPerMs);
    const double metres = samples * static_cast<double>(DelaySoundSpeed) * (1.0 / SamplesPerMs) * 0.001;
    switch (ShownDelayUnit(unit)) {
    case UnitMetre: return Format("%4.3f m", {metres});
    case UnitFeet:
        return Format("%4.3f ft",
                      {samples * static_cast<double>(DelaySoundSpeed) * (1.0 / SamplesPerMs) * MetresPerFoot * 0.001});
    default: return Format("%4.3f ms", {ms});
    }
}

int DelayPictureLeft(int position, int lineWidth, int max)
{
    // A slider with no range keeps the picture at its start and avoids dividing by zero.
    if (max <= 0)
        return PictureStart;
    // Maps the position linearly onto the line width less LineMargin, truncating: position 50 of
    // max 100 on a 290-pixel line gives 50 * 200 / 100 + 40 = 140.
    return position * (lineWidth - LineMargin) / max + PictureStart;
}

QString DelayDashes(int count)
{
    // Negative counts give an empty caption, and the caption never exceeds MaxDashes dashes.
    return QString(std::clamp(count, 0, MaxDashes), u'-');
}

std::optional<int> TypedDelaySamples(std::string_view ansiText, int unit, int min, int max)
{
    // Works on a copy so the suffix can be cut. Each spelling found anywhere in the text cuts the
    // last `dropped` characters. The rest must then be a decimal number, or the result is nullopt.
    std::string text(ansiText);
    const UnitSuffixes suffixes = SuffixesOf(ShownDelayUnit(unit));
    for (std::size_t i = 0; i < suffixes.count; ++i)
        if (text.find(suffixes.spellings[i]) != std::string::npos)
            text.erase(text.size() - std::min(text.size(), suffixes.dropped));
    if (!IsDecimalNumber(text))
        return std::nullopt;
    const double value = std::min(std::strtod(text.c_str(), nullptr), LargestTypedDelay);
    const int samples = DelayToSamples(value, ShownDelayUnit(unit));
    // The samples are clamped into the slider's range: a value above max becomes max, and one at
    // or below min becomes min.
    return samples <= min ? min : samples >= max ? max : samples;
}

QString DelayPage::ModelDelayText(int samples) const
{
    return DelayText(samples, host_.UnitControl().GetDelayUnit());
}

// ---- Slider ----------------------------------------------------------------------------------------

void DelayPage::isDelayInAChange(TObject *Sender)
{
    // While the host fills controls from the model, slider changes are neither stored in the unit
    // control nor mirrored to linked channels.
    if (host_.IsControlsUpdating())
        return;
    auto *slider = SenderAs<TAdvTrackBar>(Sender);
    if (!slider)
        return;
    const int c = TagChannel(*slider);
    const int position = slider->Position();
    const auto controls = FindChannelControls<TCurvyEdit, TImage, TLabel, TLabel>(host_, c, "cvdDelay", "imDelay",
                                                                                  "lbDelayLine", "lbFftDelayTime");
    if (!controls)
        return;
    const auto [edit, picture, line, time] = *controls;
    // Captured by name: clang (the fuzz build) cannot capture a structured binding yet.
    const auto placeTime = [picture = picture, time = time] {
        time->SetBounds(picture->Left() + picture->Width(), picture->Top() + picture->Height() / 4, time->Width(),
                        time->Height());
    };
    const int left = DelayPictureLeft(position, line->Width(), slider->Max());
    picture->SetLeft(left);
    placeTime();
    // The same text goes to the edit box and the time label, and the label is placed again after
    // its caption changes.
    const QString text = ModelDelayText(position);
    edit->SetText(text);
    time->SetCaption(text);
    placeTime();
    host_.UnitControl().SetDelay(c, position);
    MirrorDelayToLinked(c, position, left);
}

void DelayPage::UpdateDelayLine(int channel)
{
    const auto controls =
        FindChannelControls<TImage, TLabel, TLabel>(host_, channel, "imDelay", "lbDelayLine", "lbFftDelayTime");
    if (!controls)
        return;
    const auto [picture, line, time] = *controls;
    time->SetBounds(picture->Left() + picture->Width(), picture->Top() + picture->Height() / 4, time->Width(),
                    time->Height());
    // One dash per DashWidth pixels of the picture's offset from PictureStart: a left of 140 gives
    // (140 - 40) / 6 = 16 dashes.
    line->SetCaption(DelayDashes((picture->Left() - PictureStart) / DashWidth));
}

void DelayPage::MirrorDelayToLinked(int channel, int samples, int pictureLeft)
{
    const QString text = ModelDelayText(samples);
    // For each channel linked to `channel` in the Set group, the lambda copies the picture place,
    // time label, dashes, texts and slider position. It returns false when that channel lacks one
    // of the five controls.
    links_.MirrorToGroup(channel, LinkGroups::Flag::Set, [&](int k) {
        const auto controls = FindChannelControls<TImage, TLabel, TLabel, TCurvyEdit, TAdvTrackBar>(
            host_, k, "imDelay", "lbFftDelayTime", "lbDelayLine", "cvdDelay", "isDelay");
        if (!controls)
            return false;
        const auto [picture, time, line, edit, slider] = *controls;
        picture->SetLeft(pictureLeft);
        time->SetLeft(picture->Left() + picture->Width());
        UpdateDelayLine(k);
        edit->SetText(text);
        time->SetCaption(text);
        slider->SetPosition(samples);
        return true;
    });
}

// ---- Unit ------------------------------------------------------------------------------------------

void DelayPage::rzbUnit0Click(TObject *Sender)
{
    auto *button = SenderAs<TRzBmpButton>(Sender);
    if (!button || button->Tag() < UnitMs || button->Tag() > UnitFeet)
        return;
    const int unit = static_cast<int>(button->Tag());
    // Every channel's texts are rewritten from its slider position in the new unit. A channel
    // lacking its controls ends the handler before the unit is stored.
    for (int c = 0; c < ChannelCount; ++c) {
        const auto controls =
            FindChannelControls<TCurvyEdit, TAdvTrackBar, TLabel>(host_, c, "cvdDelay", "isDelay", "lbFftDelayTime");
        if (!controls)
            return;
        const auto [edit, slider, time] = *controls;
        const QString text = DelayText(slider->Position(), unit);
        edit->SetText(text);
        time->SetCaption(text);
    }
    if (!host_.IsControlsUpdating())
        host_.UnitControl().SetDelayUnit(static_cast<std::uint16_t>(unit));
}

// ---- Typed entry -----------------------------------------------------------------------------------

void DelayPage::cvdDelayInBKeyDown(TObject *Sender, WORD &Key, TShiftState)
{
    // Enter commits the typed delay, and so does leaving the box (cvdDelayInAExit).
    if (Key == VK_RETURN)
        TypedDelay(Sender);
}

void DelayPage::cvdDelayInAExit(TObject *Sender)
{
    TypedDelay(Sender);
}

void DelayPage::TypedDelay(TObject *sender)
{
    auto *edit = SenderAs<TCurvyEdit>(sender);
    if (!edit)
        return;
    // The slider is found from the edit box's channel tag, and it supplies the range for clamping.
    auto *slider = FindChannelControl<TAdvTrackBar>(host_, "isDelay", TagChannel(*edit));
    if (!slider)
        return;
    const int unit = ShownDelayUnit(host_.UnitControl().GetDelayUnit());
    const std::optional<int> samples =
        TypedDelaySamples(os::Utf8ToAnsi(edit->Text().toStdString()), unit, slider->Min(), slider->Max());
    edit->SetText(QString());
    if (samples) {
        slider->SetPosition(*samples);
        // The shown text is rebuilt from the slider's position, so it shows the value the slider
        // actually holds in three-decimal form. A rejected entry shows the current delay instead.
        edit->SetText(DelayText(slider->Position(), unit));
    } else {
        ShowRejectedEntry(*edit, DelayText(slider->Position(), unit));
    }
}

// ---- Drag of a speaker picture ---------------------------------------------------------------------

void DelayPage::lbDelayLineInAMouseDown(TObject *Sender, TMouseButton, TShiftState, int X, int Y)
{
    auto *sender = SenderAs<TComponent>(Sender);
    if (!sender)
        return;
    const int c = TagChannel(*sender);
    const auto controls = FindChannelControls<TImage, TLabel>(host_, c, "imDelay", "lbDelayLine");
    if (!controls)
        return;
    const auto [picture, line] = *controls;
    // The grab point lies GrabOffset pixels left of the picture, at the label's mid height. With
    // the picture's left at 140, a press at any X from 101 to 129 grabs it.
    if (std::abs(X - (picture->Left() - GrabOffset)) < GrabReach && std::abs(Y - line->Height() / 2) < GrabReach) {
        dragging_ = true;
        // Every button drags; the framework captures the mouse for the left one only.
        line->SetMouseCapture(true);
    }
}

void DelayPage::lbDelayLineInAMouseMove(TObject *Sender, TShiftState, int X, int Y)
{
    auto *line = SenderAs<TLabel>(Sender);
    if (!line)
        return;
    if (dragging_ && !line->MouseCapture())
        dragging_ = false;  // the capture went elsewhere: the release will never come here
    const int c = TagChannel(*line);
    if (!dragging_) {
        auto *picture = FindChannelControl<TImage>(host_, "imDelay", c);
        if (!picture)
            return;
        line->SetCursor(crDefault);
        if (std::abs(X - (picture->Left() - GrabOffset)) <= HoverReach && std::abs(Y - line->Height() / 2) < GrabReach)
            line->SetCursor(crHandPoint);
        return;
    }
    auto *slider = FindChannelControl<TAdvTrackBar>(host_, "isDelay", c);
    // travel is the slider's whole span in pixels; a line no wider than LineMargin cannot be
    // dragged.
    const int travel = line->Width() - LineMargin;
    if (!slider || travel <= 0)
        return;
    // The pointer is capped at width - 75 and shifted left by 15. On a 290-pixel line, X 300 gives
    // x 200 (the slider's max) and X 115 gives 100 (half of it). The dashes follow x directly: 200
    // / 6 = 33.
    const int x = std::min(X, line->Width() - DragRightMargin) - DragLeftOffset;
    // Computed in double so that x * max cannot overflow an int.
    slider->SetPosition(static_cast<int>(static_cast<double>(x) * slider->Max() / travel));
    line->SetCaption(DelayDashes(x / DashWidth));
}

void DelayPage::lbDelayLineInAMouseUp(TObject *Sender, TMouseButton, TShiftState, int, int)
{
    // A release of any button ends the drag; capture is released only if the label still holds it.
    dragging_ = false;
    if (auto *line = SenderAs<TLabel>(Sender); line && line->MouseCapture())
        line->SetMouseCapture(false);
}
