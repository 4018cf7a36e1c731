/*
 * Lays out a group box of equalizer bands, each row holding a number label, frequency, Q and gain
 * edits, a type list and a bypass button. Each row's values are kept as integer positions (gain in
 * tenths of a dB) plus a bypass flag. Setters and typed text store a position and rewrite the edit
 * from it, then Change recolours the bypass buttons and raises OnChange. All RowCount rows are
 * built at construction, and RePaint shows the first ChannelNumber of them and hides the rest.
 * Type and bypass captions can be replaced and applied with ChangeLanguage.
 */
#include "curves/MyPEQAllpass.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "curves/PeqBandTexts.h"
#include "device/GlobalConstants.h"
#include "platform/runtime/ClassBuilder.h"
#include "platform/ui/Edit.h"
#include "widgets/skinned/RzButton.h"
#include "widgets/skinned/RzCmboBx.h"
#include "widgets/skinned/RzLabel.h"

T_IMPLEMENT_CLASS(TMyPEQAllpass)
{
    using C = TMyPEQAllpass;
    b.Int("ChannelNumber", &C::ChannelNumber, &C::SetChannelNumber).Default(C::RowCount);
    b.Bool("UpdownVisable", &C::UpdownVisable, &C::SetUpdownVisable).Default(true);
    b.Bool("TitleVisable", &C::TitleVisable, &C::SetTitleVisable).Default(false);
    b.Int("TopBottomSpace", &C::TopBottomSpace, &C::SetTopBottomSpace).Default(15);
    b.Color("LabelColor", &C::LabelColor, &C::SetLabelColor).Default(0).Idents(ColorIdents());
    b.Color("EditBackColor", &C::EditBackColor, &C::SetEditBackColor).Default(clWindow).Idents(ColorIdents());
    b.Color("BypassBackColor", &C::BypassBackColor, &C::SetBypassBackColor).Default(clWindow).Idents(ColorIdents());
    b.Event("OnChange", &C::OnChange);
    b.Event("OnEditMouseDown", &C::OnEditMouseDown);
    b.Event("OnPeqTypeMouseWheel", &C::OnPeqTypeMouseWheel);
}

namespace {

constexpr int TypeCount = 7;
// Captions holds the seven type names at 0 to 6 and the bypass caption at this index.
constexpr int BypassCaption = 7;
constexpr int TitleStripHeight = 13;
// Rows past ChannelNumber are moved this far down as well as hidden.
constexpr int HiddenTop = 10000;
constexpr int FieldMaxLength = 7;
constexpr int NumberFontSize = 12;

QString BuiltInCaption(int index)
{
    // index must lie within PeqTypeCaptions; callers pass each index of Captions, the bypass
    // caption included.
    const std::string_view text = PeqTypeCaptions[static_cast<std::size_t>(index)];
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// ---- Construction ---------------------------------------------------------------------------------

TMyPEQAllpass::TMyPEQAllpass(TComponent *AOwner) : TRzGroupBox(AOwner)
{
    SetCaption(QString());
    // Keeps the position and sets the default 490 by 420 size, which RePaint divides among the
    // rows.
    SetBounds(Left(), Top(), 490, 420);
    for (int i = 0; i < static_cast<int>(Captions.size()); ++i)
        Captions[static_cast<std::size_t>(i)] = BuiltInCaption(i);

    const auto field = [this](int row, const QString &text) {
        auto *edit = new TEdit(this);
        edit->SetParent(this);
        edit->SetAlignment(taCenter);
        edit->SetMaxLength(FieldMaxLength);
        // The Tag holds the row, so the shared handlers find the row from the sender.
        edit->SetTag(row);
        edit->SetText(text);
        edit->OnMouseDown = [this](TObject *sender, TMouseButton button, TShiftState shift, int x, int y) {
            // The row becomes current before the outside handler runs, and that handler gets the
            // box, not the edit, as sender.
            MakeCurrent(static_cast<int>(static_cast<TComponent *>(sender)->Tag()));
            if (OnEditMouseDown)
                OnEditMouseDown(this, button, shift, x, y);
        };
        return edit;
    };
    // Enter in a field, or the field losing the focus, reads what was typed.
    const auto reads = [this](TEdit *edit, Field kind) {
        edit->OnKeyDown = [this, kind](TObject *sender, WORD &key, TShiftState) {
            if (key == VK_RETURN)
                ReadField(kind, static_cast<int>(static_cast<TComponent *>(sender)->Tag()));
        };
        edit->OnExit = [this, kind](TObject *sender) {
            ReadField(kind, static_cast<int>(static_cast<TComponent *>(sender)->Tag()));
        };
    };

    // All RowCount rows are built whatever ChannelNumber is; RePaint hides the extra ones, so
    // changing the count never creates or frees controls.
    for (int row = 0; row < RowCount; ++row) {
        const auto r = static_cast<std::size_t>(row);
        auto *number = new TRzLabel(this);
        number->SetParent(this);
        number->Font()->SetSize(NumberFontSize);
        number->Font()->SetColor(static_cast<TColor>(BandColorAt(row)));
        number->SetTransparent(true);
        number->SetAlignment(taCenter);
        number->SetCaption(QString::number(row + 1));
        NumberLabels[r] = number;

        // The frequency edit starts with the row number as text and the others with the texts for
        // position 0; stored positions show only once a setter or ReadField rewrites them.
        FrequencyEdits[r] = field(row, QString::number(row));
        reads(FrequencyEdits[r], Field::Frequency);
        QEdits[r] = field(row, QText(0));
        reads(QEdits[r], Field::Q);
        GainEdits[r] = field(row, GainText(0.0));
        reads(GainEdits[r], Field::Gain);

        auto *types = new TRzComboBox(this);
        types->SetParent(this);
        types->SetStyle(csDropDownList);
        types->SetTag(row);
        types->OnChange = [this](TObject *sender) {
            // Picking a type marks the row current and raises Change, like an edited field.
            UserAction(static_cast<int>(static_cast<TComponent *>(sender)->Tag()));
        };
        types->OnMouseWheel = [this](TObject *sender, TShiftState shift, int delta, TPoint pos, bool &handled) {
            // The wheel event is passed on with the list itself as sender.
            if (OnPeqTypeMouseWheel)
                OnPeqTypeMouseWheel(sender, shift, delta, pos, handled);
        };
        TypeLists[r] = types;

        auto *bypass = new TRzButton(this);
        bypass->SetParent(this);
        bypass->SetThemeAware(false);
        bypass->SetCaption(QString());
        bypass->SetTag(row);
        bypass->OnClick = [this](TObject *sender) {
            BypassClick(static_cast<int>(static_cast<TComponent *>(sender)->Tag()));
        };
        BypassButtons[r] = bypass;
    }
    // The colour an unmarked row's edits get back when SetNowIndex moves the mark.
    NormalEditColor = FrequencyEdits[0]->Font()->Color();
}

TMyPEQAllpass::~TMyPEQAllpass() = default;

void TMyPEQAllpass::CreateWnd()
{
    TRzGroupBox::CreateWnd();
    // RePaint may already have run WindowCreated, in which case its flag makes this call do
    // nothing.
    WindowCreated();
}

void TMyPEQAllpass::WindowCreated()
{
    if (FWindowCreated)
        return;
    FWindowCreated = true;
    // Captions are reset to the built-in texts here, so SetEqTypeString or SetBypassString calls
    // made before the first run are overwritten.
    for (int i = 0; i < static_cast<int>(Captions.size()); ++i)
        Captions[static_cast<std::size_t>(i)] = BuiltInCaption(i);
    // A row gets Low Shelf until something selects its type.
    for (int row = 0; row < FChannelNumber; ++row)
        FillTypeList(row, 1);
}

void TMyPEQAllpass::Paint()
{
    TRzGroupBox::Paint();
    // Layout is attempted on every paint, but RePaint returns early unless the size changed.
    RePaint();
}

// ---- Properties -----------------------------------------------------------------------------------

void TMyPEQAllpass::SetChannelNumber(int value)
{
    // 0 or below becomes 1 and anything above RowCount becomes RowCount, which also keeps the
    // row-height division in RePaint away from zero.
    value = std::clamp(value, 1, RowCount);
    if (value == FChannelNumber)
        return;
    FChannelNumber = value;
    Change();
}

void TMyPEQAllpass::SetUpdownVisable(bool value)
{
    if (value == FUpdownVisable)
        return;
    FUpdownVisable = value;
    RePaint();
}

void TMyPEQAllpass::SetTitleVisable(bool value)
{
    if (value == FTitleVisable)
        return;
    FTitleVisable = value;
    RePaint();
}

void TMyPEQAllpass::SetLabelColor(TColor value)
{
    if (value == FLabelColor)
        return;
    FLabelColor = value;
    RePaint();
}

void TMyPEQAllpass::SetEditBackColor(TColor value)
{
    if (value == FEditBackColor)
        return;
    FEditBackColor = value;
    for (int row = 0; row < FChannelNumber; ++row) {
        for (Field f : {Field::Frequency, Field::Q, Field::Gain})
            EditOf(f, row)->SetColor(value);
        TypeList(row)->SetColor(value);
    }
    RePaint();
}

void TMyPEQAllpass::SetBypassBackColor(TColor value)
{
    if (value == FBypassBackColor)
        return;
    FBypassBackColor = value;
    // A bypassed row keeps BypassedColor.
    for (int row = 0; row < FChannelNumber; ++row)
        if (BypassFlags[static_cast<std::size_t>(row)] != 1)
            BypassButton(row)->SetColor(value);
    RePaint();
}

void TMyPEQAllpass::Change()
{
    // Without a handler the bypass buttons are not recoloured either; BypassClick colours its own
    // button for that case.
    if (!OnChange)
        return;
    for (int row = 0; row < FChannelNumber; ++row)
        BypassButton(row)->SetColor(BypassFlags[static_cast<std::size_t>(row)] == 1 ? BypassedColor : FBypassBackColor);
    OnChange(this);
}

// ---- Values ---------------------------------------------------------------------------------------

double TMyPEQAllpass::GetFreqValue(int row) const
{
    // A position is an offset from OneKilohertzIndex on the IndexToFreq scale, so position 0
    // stands for that index; a row that is not valid reads as 0.
    return ValidRow(row) ? IndexToFreq(FrequencyPositions[static_cast<std::size_t>(row)] + OneKilohertzIndex) : 0.0;
}

double TMyPEQAllpass::GetQValue(int row) const
{
    return ValidRow(row) ? static_cast<double>(QfactorAt(QPositions[static_cast<std::size_t>(row)])) : 0.0;
}

double TMyPEQAllpass::GetGainValue(int row) const
{
    return ValidRow(row) ? GainPositions[static_cast<std::size_t>(row)] * 0.1 : 0.0;
}

int TMyPEQAllpass::GetTypeValue(int row) const
{
    // -1 for a row that is not valid; a valid row can also give the list's own -1 when nothing is
    // selected.
    return ValidRow(row) ? TypeList(row)->ItemIndex() : -1;
}

bool TMyPEQAllpass::GetBypassValue(int row) const
{
    return ValidRow(row) && BypassFlags[static_cast<std::size_t>(row)] != 0;
}

// Stores without raising Change; the public setters raise it once afterwards.
void TMyPEQAllpass::StoreFrequency(int row, int position)
{
    FrequencyPositions[static_cast<std::size_t>(row)] = position;
    FrequencyEdit(row)->SetText(DisplayText(Field::Frequency, row));
}

// Example: 3.47 dB gives 34.7 and is stored as 34, -3.47 as -34. The edit shows GainText of the
// value as passed, not of the stored position.
void TMyPEQAllpass::StoreGain(int row, double dB)
{
    // Truncated toward zero, within any gain a caller could mean.
    GainPositions[static_cast<std::size_t>(row)] = static_cast<int>(std::trunc(std::clamp(dB, -1.0e6, 1.0e6) * 10.0));
    GainEdit(row)->SetText(GainText(dB));
}

void TMyPEQAllpass::StoreQ(int row, double qIndex)
{
    // NaN becomes 0; other values are clamped to 0..100 and truncated, so 12.9 stores 12 and -4
    // stores 0.
    QPositions[static_cast<std::size_t>(row)] =
        std::isnan(qIndex) ? 0 : static_cast<int>(std::clamp(qIndex, 0.0, 100.0));
    QEdit(row)->SetText(DisplayText(Field::Q, row));
}

void TMyPEQAllpass::SetFreqValue(int row, double hz)
{
    const std::optional<int> position = FrequencyPosition(hz);
    // A frequency FrequencyPosition cannot place, or a bad row, changes nothing and raises no
    // Change.
    if (!ValidRow(row) || !position)
        return;
    StoreFrequency(row, *position);
    Change();
}

void TMyPEQAllpass::SetQValue(int row, double qIndex)
{
    if (!ValidRow(row))
        return;
    StoreQ(row, qIndex);
    Change();
}

void TMyPEQAllpass::SetGainValue(int row, double dB)
{
    // Infinite or NaN gain is refused here, before StoreGain's clamp.
    if (!ValidRow(row) || !std::isfinite(dB))
        return;
    StoreGain(row, dB);
    Change();
}

void TMyPEQAllpass::SetTypeValue(int row, int peqType)
{
    if (!ValidRow(row))
        return;
    TypeList(row)->SetItemIndex(peqType);
    Change();
}

void TMyPEQAllpass::SetBypassValue(int row, bool bypass)
{
    if (!ValidRow(row))
        return;
    BypassFlags[static_cast<std::size_t>(row)] = bypass ? 1 : 0;
    Change();
}

void TMyPEQAllpass::SetEqParamValue(int row, double hz, double qIndex, double dB, int peqType, bool bypass)
{
    const std::optional<int> position = FrequencyPosition(hz);
    // Every check runs before anything is stored, so a bad frequency or gain leaves the whole row
    // untouched; Q needs no check because StoreQ clamps it, and one Change follows all the stores.
    if (!ValidRow(row) || !position || !std::isfinite(dB))
        return;
    StoreFrequency(row, *position);
    StoreGain(row, dB);
    TypeList(row)->SetItemIndex(peqType);
    BypassFlags[static_cast<std::size_t>(row)] = bypass ? 1 : 0;
    StoreQ(row, qIndex);
    Change();
}

// ---- Typed texts and row actions ------------------------------------------------------------------

TEdit *TMyPEQAllpass::EditOf(Field field, int row) const
{
    switch (field) {
    case Field::Frequency: return FrequencyEdit(row);
    case Field::Q: return QEdit(row);
    case Field::Gain: break;
    }
    // Gain, and any value outside the enum, resolve to the gain edit.
    return GainEdit(row);
}

QString TMyPEQAllpass::DisplayText(Field field, int row) const
{
    const auto r = static_cast<std::size_t>(row);
    switch (field) {
    case Field::Frequency: return FrequencyPositionText(FrequencyPositions[r]);
    case Field::Q: return QText(QPositions[r]);
    case Field::Gain: break;
    }
    // Gain positions are tenths, so 34 shows as GainText(3.4).
    return GainText(GainPositions[r] / 10.0);
}

void TMyPEQAllpass::ReadField(Field field, int row)
{
    if (!ValidRow(row))
        return;
    TEdit *edit = EditOf(field, row);
    const QString typed = edit->Text();
    const auto r = static_cast<std::size_t>(row);
    std::optional<int> position;
    switch (field) {
    case Field::Frequency:
        // The assignment inside the condition keeps the parse result for the check after the
        // switch.
        if ((position = ReadFrequencyText(typed)))
            FrequencyPositions[r] = *position;
        break;
    case Field::Q:
        if ((position = ReadQText(typed)))
            QPositions[r] = *position;
        break;
    case Field::Gain:
        if ((position = ReadGainText(typed)))
            GainPositions[r] = *position;
        break;
    }
    // The edit is always rewritten from the stored position, so text that does not parse reverts
    // to the previous value and accepted text shows in its normal form.
    edit->SetText(DisplayText(field, row));
    // After refused text the caret goes to the end of the restored text.
    if (!position)
        edit->SetSelStart(static_cast<int>(edit->Text().size()));
    // A change is raised even when the typed text was refused.
    UserAction(row);
}

void TMyPEQAllpass::MakeCurrent(int row)
{
    // Only the indices move; the mark colours change in SetNowIndex.
    PreviousIndex = NowIndex;
    NowIndex = row;
}

void TMyPEQAllpass::UserAction(int row)
{
    MakeCurrent(row);
    Change();
}

void TMyPEQAllpass::BypassClick(int row)
{
    auto &flag = BypassFlags[static_cast<std::size_t>(row)];
    // Any nonzero flag becomes 0, and 0 becomes 1.
    flag = flag ? 0 : 1;
    BypassButton(row)->SetColor(flag ? BypassedColor : FBypassBackColor);
    UserAction(row);
}

// ---- Current row ----------------------------------------------------------------------------------

void TMyPEQAllpass::SetColor(int row, TColor colour)
{
    // Checked against ChannelNumber, so -1 or a row past the shown ones is ignored.
    if (row < 0 || row >= FChannelNumber)
        return;
    for (Field f : {Field::Gain, Field::Q, Field::Frequency})
        EditOf(f, row)->Font()->SetColor(colour);
}

void TMyPEQAllpass::SetNowIndex(int row)
{
    // -1 unmarks the current row but leaves NowIndex as it is.
    if (row == -1) {
        SetColor(NowIndex, NormalEditColor);
        return;
    }
    if (!ValidRow(row))
        return;
    // For a new row the old one is unmarked and the new one marked, and PreviousIndex is left
    // alone.
    if (row != NowIndex) {
        SetColor(NowIndex, NormalEditColor);
        NowIndex = row;
        SetColor(NowIndex, MarkColor);
        return;
    }
    // For the same row again, MakeCurrent may already have moved NowIndex: a click on row 2 while
    // row 0 was marked leaves PreviousIndex 0 and NowIndex 2, so row 0 is unmarked here and row 2
    // marked.
    if (NowIndex == PreviousIndex)
        return;
    SetColor(PreviousIndex, NormalEditColor);
    PreviousIndex = NowIndex;
    SetColor(NowIndex, MarkColor);
}

// ---- Language -------------------------------------------------------------------------------------

void TMyPEQAllpass::SetEqTypeString(const QString &text, int index)
{
    // Other indices are ignored; the new text reaches the lists at the next FillTypeList.
    if (index >= 0 && index < TypeCount)
        Captions[static_cast<std::size_t>(index)] = text;
}

void TMyPEQAllpass::SetBypassString(const QString &text)
{
    Captions[BypassCaption] = text;
}

void TMyPEQAllpass::FillTypeList(int row, int fallback)
{
    TRzComboBox *list = TypeList(row);
    // Clearing the items drops the selection, so it is read first and put back; with none
    // selected, fallback is used, and -1 leaves the list without a selection.
    const int selected = list->ItemIndex();
    list->ClearItems();
    for (int i = 0; i < TypeCount; ++i)
        list->Items()->Add(Captions[static_cast<std::size_t>(i)]);
    list->SetItemIndex(selected >= 0 ? selected : fallback);
}

void TMyPEQAllpass::ChangeLanguage()
{
    for (int row = 0; row < FChannelNumber; ++row) {
        // Only shown rows are refilled; hidden rows get the new captions at their next layout.
        FillTypeList(row, -1);
        BypassButton(row)->SetCaption(Captions[BypassCaption]);
    }
}

// ---- Layout ---------------------------------------------------------------------------------------

void TMyPEQAllpass::RePaint()
{
    // Layout runs only when the size differs from the last one laid out.
    if (Width() == FLaidOutWidth && Height() == FLaidOutHeight)
        return;
    // Fills the captions and lists even when layout comes before CreateWnd.
    WindowCreated();
    FLaidOutWidth = Width();
    FLaidOutHeight = Height();
    const int titles = FTitleVisable ? TitleStripHeight : 0;
    const int n = FChannelNumber;
    // Five columns share the width after 68 pixels of margins and gaps. For 490 wide, c is 84,
    // which puts frequency at 40, Q at 132, gain at 224, the type list at 316 (92 wide) and bypass
    // at 414 (70 wide); with the up-down visible the edits are 64 wide.
    const int c = (Width() - 68) / 5;
    // 16 pixels, the top space and the title strip come off the height, and the rest is split
    // evenly, so at 420 high with space 15 and no titles each row gets 389 / n.
    const int h = (Height() - FTopBottomSpace - titles - 16) / n;
    // Re-read from row 0's font, so it takes whatever colour that edit has at layout time.
    NormalEditColor = FrequencyEdit(0)->Font()->Color();

    for (int row = 0; row < RowCount; ++row) {
        TControl *controls[] = {NumberLabel(row), FrequencyEdit(row), QEdit(row),
                                GainEdit(row),    TypeList(row),      BypassButton(row)};
        if (row >= n) {
            for (TControl *control : controls) {
                control->SetVisible(false);
                control->SetTop(HiddenTop);
            }
            continue;
        }
        TRzLabel *number = NumberLabel(row);
        number->SetCaption(QString::number(row + 1));
        // Example: row 0 with space 15 and no titles has its number at 23 and its edits at 22.
        const int labelTop = FTopBottomSpace + titles + h * row + 8;
        number->SetBounds(12, labelTop, 20, number->Height());
        const int top = labelTop - 1;
        const int fieldWidth = FUpdownVisable ? c - 20 : c;
        FrequencyEdit(row)->SetBounds(40, top, fieldWidth, FrequencyEdit(row)->Height());
        QEdit(row)->SetBounds(c + 48, top, fieldWidth, QEdit(row)->Height());
        GainEdit(row)->SetBounds(2 * c + 56, top, fieldWidth, GainEdit(row)->Height());
        // Only the type list takes the full row height h.
        TypeList(row)->SetBounds(3 * c + 64, top, c + 8, h);
        // Fallback 0 selects the first type for a row that has no selection yet.
        FillTypeList(row, 0);
        BypassButton(row)->SetBounds(4 * c + 78, top, c - 14, GainEdit(row)->Height());
        BypassButton(row)->SetCaption(Captions[BypassCaption]);
        // Rows hidden by an earlier layout with fewer rows come back.
        for (TControl *control : controls)
            control->SetVisible(true);
    }
}
