#include "platform/ui/Edit.h"

#include "platform/os/CodePage.h"
#include "platform/runtime/ClassBuilder.h"
#include "platform/ui/ControlsInput.h"
#include "platform/ui/ControlsWidget.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditMenu.h"

#include <QBasicTimer>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

namespace {

// Shows the edit's own password character.
class PasswordStyle : public QProxyStyle {
public:
    explicit PasswordStyle(QChar ch) : ch_(ch) {}
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return ch_.unicode();
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    QChar ch_;
};

// The widget of an edit: tells the edit when Qt's focus comes and goes, whatever moved it (a
// click, Tab, code, another window), so that the edit can keep its caret apart from what the
// widget shows while it has no focus; draws the selection the edit keeps meanwhile, when the
// edit wants it shown; and draws the caret of a read-only edit, which Qt's line edit hides.
class TEditWidget : public QLineEdit {
public:
    TEditWidget(QWidget *parent, std::function<void(bool)> focusChanged, std::function<TEditSelection()> keptSelection)
        : QLineEdit(parent), focusChanged_(std::move(focusChanged)), keptSelection_(std::move(keptSelection))
    {
        // A caret that moves shows at once, as a caret does.
        connect(this, &QLineEdit::cursorPositionChanged, this, [this] { RestartCaret(); });
    }
    // The edit is going: the focus leaving its widget reaches nothing.
    void Detach()
    {
        focusChanged_ = nullptr;
        keptSelection_ = nullptr;
    }

protected:
    void focusInEvent(QFocusEvent *e) override
    {
        // Before Qt's own handling: a click that brought the focus places the caret after this.
        if (focusChanged_)
            focusChanged_(true);
        QLineEdit::focusInEvent(e);
        caretShown_ = true;
        RestartCaret();
    }
    void focusOutEvent(QFocusEvent *e) override
    {
        QLineEdit::focusOutEvent(e);
        caretShown_ = false;
        RestartCaret();
        // The edit's own context menu takes Qt's focus for a moment; the edit keeps it.
        if (focusChanged_ && e->reason() != Qt::PopupFocusReason)
            focusChanged_(false);
    }
    void changeEvent(QEvent *e) override
    {
        QLineEdit::changeEvent(e);
        if (e->type() == QEvent::ReadOnlyChange)
            RestartCaret();
    }
    void timerEvent(QTimerEvent *e) override
    {
        if (e->timerId() != blink_.timerId()) {
            QLineEdit::timerEvent(e);
            return;
        }
        caretOn_ = !caretOn_;
        update();
    }
    void paintEvent(QPaintEvent *e) override
    {
        QLineEdit::paintEvent(e);
        if (keptSelection_)
            PaintSelection(keptSelection_());
        if (isReadOnly() && caretShown_ && caretOn_)
            PaintCaret();
    }

private:
    // The read-only caret shows from now on, blinking at the desktop's pace while the edit has the
    // focus (Qt's own caret blinks the same way).
    void RestartCaret()
    {
        blink_.stop();
        caretOn_ = true;
        const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
        if (isReadOnly() && caretShown_ && flashTime >= 2)
            blink_.start(flashTime / 2, this);
        update();
    }
    // The text laid out on one line as Qt lays it out into `layout`; answers where the line starts,
    // with the scroll of the paint just done.
    QPointF LayOut(QTextLayout &layout) const
    {
        QTextOption option = layout.textOption();
        option.setTextDirection(layoutDirection());
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        // Qt reports the caret in a rectangle centred on it, at the top of the line: that places
        // the whole line.
        const QRectF caret = cursorRect();
        return QPointF(caret.center().x() - line.cursorToX(cursorPosition()), caret.top());
    }
    // Where Qt's painting draws the text.
    QRect TextArea() const
    {
        QStyleOptionFrame frame;
        initStyleOption(&frame);
        return style()->subElementRect(QStyle::SE_LineEditContents, &frame, this).marginsRemoved(textMargins());
    }
    // Draws `range` of the text selected, over the text as Qt's painting just laid it out (scrolled
    // by the widget's own caret), the way Qt draws a selection of its own.
    void PaintSelection(TEditSelection range)
    {
        const QString shown = displayText();
        range.Start = std::clamp(range.Start, 0, static_cast<int>(shown.size()));
        range.Length = std::clamp(range.Length, 0, static_cast<int>(shown.size()) - range.Start);
        if (range.Length == 0)
            return;
        QTextLayout layout(shown, font());
        const QPointF origin = LayOut(layout);
        const QTextLine line = layout.lineAt(0);
        const qreal from = line.cursorToX(range.Start), to = line.cursorToX(range.Start + range.Length);
        const QRect band =
            QRectF(origin.x() + std::min(from, to), origin.y(), std::abs(to - from), line.height()).toAlignedRect();

        QPainter painter(this);
        painter.setClipRect(TextArea());
        painter.setClipRect(band, Qt::IntersectClip);
        QTextLayout::FormatRange selected;
        selected.start = range.Start;
        selected.length = range.Length;
        selected.format.setBackground(palette().brush(QPalette::Highlight));
        selected.format.setForeground(palette().brush(QPalette::HighlightedText));
        layout.draw(&painter, origin, {selected});
    }
    // Draws the caret over the text as Qt's painting just laid it out, as Qt draws its own.
    void PaintCaret()
    {
        QTextLayout layout(displayText(), font());
        const QPointF origin = LayOut(layout);
        QStyleOptionFrame frame;
        initStyleOption(&frame);
        QPainter painter(this);
        painter.setClipRect(TextArea());
        painter.setPen(palette().text().color());
        layout.drawCursor(&painter, origin, cursorPosition(),
                          style()->pixelMetric(QStyle::PM_TextCursorWidth, &frame, this));
    }

    std::function<void(bool)> focusChanged_;
    std::function<TEditSelection()> keptSelection_;
    bool caretShown_ = false;  // Qt's focus is here: the caret shows (Qt's own only when writable)
    bool caretOn_ = true;      // the blinking caret's phase
    QBasicTimer blink_;
};

// Where two texts differ: the length of what they have in common at the start, and at the end
// after that.
struct TextDifference {
    qsizetype prefix = 0;
    qsizetype suffix = 0;
};

TextDifference DifferenceOf(const QString &before, const QString &after)
{
    TextDifference d;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (d.prefix < shorter && before[d.prefix] == after[d.prefix])
        ++d.prefix;
    while (d.suffix < shorter - d.prefix && before[before.size() - 1 - d.suffix] == after[after.size() - 1 - d.suffix])
        ++d.suffix;
    return d;
}

// The edit as its menu acts on it.
class EditMenuField : public TEditMenuField {
public:
    explicit EditMenuField(TCustomEdit &edit) : edit_(edit) {}

    bool CanUndo() const override { return edit_.CanUndo(); }
    bool ReadOnly() const override { return edit_.ReadOnly(); }
    bool Password() const override { return !edit_.PasswordChar().isNull(); }
    int SelLength() const override { return edit_.SelLength(); }
    int TextLength() const override { return static_cast<int>(edit_.Text().size()); }

    void Undo() override { edit_.Undo(); }
    void Cut() override { edit_.CutToClipboard(); }
    void Copy() override { edit_.CopyToClipboard(); }
    void Paste() override { edit_.PasteFromClipboard(); }
    void Delete() override { edit_.ClearSelection(); }
    void SelectAll() override { edit_.SelectAll(); }

private:
    TCustomEdit &edit_;
};

Qt::Alignment QtAlignment(TAlignment a)
{
    switch (a) {
    case taRightJustify:
        return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// The longest leading part of `text` that takes at most `room` bytes of the code page, in whole
// characters (a surrogate pair is one).
QString LeadingWithin(const QString &text, int room)
{
    qsizetype end = 0;
    while (end < text.size()) {
        const qsizetype width = CharWidthAt(text, end);
        room -= AnsiLength(text.mid(end, width));
        if (room < 0)
            break;
        end += width;
    }
    return text.left(end);
}

// A character Qt's line edit shows as a blank: a control character (a tab to the next tab stop),
// a line or paragraph separator, the object replacement character.
bool ShownAsBlank(QChar c)
{
    return c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
           c == QChar::ObjectReplacementCharacter;
}

// What a one-line box takes of text put into it: its first line, as the system's single-line edit
// takes a paste, up to a zero character (the system's clipboard text ends at its first one), with
// every character the box would show as a blank taken as that blank, so that the text is what the
// box shows.
QString FirstLine(const QString &text)
{
    qsizetype end = 0;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n' && text[end] != u'\0')
        ++end;
    QString line = text.left(end);
    for (QChar &c : line)
        if (ShownAsBlank(c))
            c = QLatin1Char(' ');
    return line;
}

// What a user's edit did to a text: from `start` on, `removed` characters went and `inserted` came
// in their place.
struct Replacement {
    qsizetype start = 0;
    qsizetype removed = 0;
    QString inserted;
};

// The edit that made `after` of `before`. It replaced the range that was selected (typing, a
// paste or an input method's text over it or at the caret, Delete or Backspace of it) when
// `after` is `before` with that range replaced; else (Backspace or Delete at the caret, an undo of
// the widget) it is what lies between what the two have in common at the start and at the end.
Replacement ReplacementOf(const QString &before, const QString &after, const TEditSelection &selected)
{
    const qsizetype start = std::clamp<qsizetype>(selected.Start, 0, before.size());
    const qsizetype end = std::clamp<qsizetype>(start + selected.Length, start, before.size());
    const qsizetype kept = start + before.size() - end;
    if (after.size() >= kept && QStringView(after).left(start) == QStringView(before).left(start) &&
        QStringView(after).right(before.size() - end) == QStringView(before).mid(end))
        return {start, end - start, after.mid(start, after.size() - kept)};
    const auto [prefix, suffix] = DifferenceOf(before, after);
    return {prefix, before.size() - prefix - suffix, after.mid(prefix, after.size() - prefix - suffix)};
}

}  // namespace

TEditSelection SelectionOf(const QLineEdit *edit)
{
    if (!edit->hasSelectedText())
        return {edit->cursorPosition(), 0, false};
    const int start = edit->selectionStart();
    return {start, edit->selectionLength(), edit->cursorPosition() == start};
}

void ShowIn(QLineEdit *edit, const TEditSelection &selection)
{
    if (selection.CaretAtStart && selection.Length > 0)
        edit->setSelection(selection.Start + selection.Length, -selection.Length);
    else
        edit->setSelection(selection.Start, selection.Length);
}

T_IMPLEMENT_CLASS(TCustomEdit)
{
    b.Message(CM_TEXTCHANGED, &TCustomEdit::CMTextChanged);
    b.Message(CM_ENTER, &TCustomEdit::CMEnter);
    b.Message(WM_GETDLGCODE, &TCustomEdit::WMGetDlgCode);
}

T_IMPLEMENT_CLASS(TEdit)
{
    b.Enum("Alignment", &TEdit::Alignment, &TEdit::SetAlignment, AlignmentNames).Default(taLeftJustify);
    b.Bool("AutoSelect", &TEdit::AutoSelect, &TEdit::SetAutoSelect).Default(true);
    b.Enum("BorderStyle", &TEdit::BorderStyle, &TEdit::SetBorderStyle, FormBorderStyleNames).Default(bsSingle);
    b.Enum("CharCase", &TEdit::CharCase, &TEdit::SetCharCase, EditCharCaseNames).Default(ecNormal);
    b.Bool("HideSelection", &TEdit::HideSelection, &TEdit::SetHideSelection).Default(true);
    b.Int("MaxLength", &TEdit::MaxLength, &TEdit::SetMaxLength).Default(0);
    b.Bool("NumbersOnly", &TEdit::NumbersOnly, &TEdit::SetNumbersOnly).Default(false);
    b.Bool("ParentColor", &TEdit::ParentColor, &TEdit::SetParentColor).Default(false);
    b.Str("PasswordChar", [](const TEdit &e) { return e.PasswordChar().isNull() ? QString() : QString(e.PasswordChar()); },
          [](TEdit &e, const QString &v) { e.SetPasswordChar(v.isEmpty() ? QChar() : v.front()); });
    b.Bool("ReadOnly", &TEdit::ReadOnly, &TEdit::SetReadOnly).Default(false);
    b.Bool("TabStop", &TEdit::TabStop, &TEdit::SetTabStop).Default(true);
    b.Str("Text", &TEdit::Text, &TEdit::SetText);
    b.Str("TextHint", &TEdit::TextHint, &TEdit::SetTextHint);
    b.Event("OnChange", &TEdit::OnChange);
}

bool ActsAtCaret(const TMessage &message)
{
    switch (message.Msg) {
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP: return true;
    case WM_MOUSEMOVE: return (message.WParam & MK_LBUTTON) != 0;
    default: return false;
    }
}

qsizetype CharWidthAt(const QString &text, qsizetype i)
{
    return i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

int AnsiLength(const QString &text)
{
    return static_cast<int>(os::UnicodeToAnsi(std::u16string_view(QStringView(text).utf16(), text.size())).size());
}

QString ApplyCharCase(const QString &text, TEditCharCase charCase)
{
    if (charCase != ecUpperCase && charCase != ecLowerCase)
        return text;
    // Character by character, by the simple mapping, as the system maps case: ß stays ß in upper
    // case, where the full mapping would make two letters of it.
    QString mapped;
    mapped.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype width = CharWidthAt(text, i);
        const char32_t c = width == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        mapped += QChar::fromUcs4(charCase == ecUpperCase ? QChar::toUpper(c) : QChar::toLower(c));
        i += width;
    }
    return mapped;
}

TCustomEdit::TCustomEdit(TComponent *AOwner) : TNativeControl(AOwner)
{
    FParentColor = false;
    FColor = clWindow;
    FTabStop = true;
    FControlStyle >> csSetCaption;
    SetBounds(0, 0, 121, 21);
}

TCustomEdit::~TCustomEdit()
{
    // The widget outlives the edit by a moment (the windowed control removes it).
    if (auto *edit = dynamic_cast<TEditWidget *>(WidgetIfCreated()))
        edit->Detach();
}

QWidget *TCustomEdit::CreateNative(QWidget *parent)
{
    auto *edit = new TEditWidget(
        parent,
        [this](bool focused) {
            if (focused)
                ShowSelection();
            else
                KeepSelection();
        },
        [this] { return FSelectionKept && !FHideSelection ? FKept : TEditSelection{}; });
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this](const QString &text) { Guarded([&] { UserEdited(text); }); });
    QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, [this] { SelectionMoved(); });
    QObject::connect(edit, &QLineEdit::selectionChanged, edit, [this] { SelectionMoved(); });
    // The widget is not the control's yet while it is being made: fill it directly.
    edit->setText(FText);
    edit->setFrame(FBorderStyle != bsNone);
    ApplyBorderMargins(edit);
    edit->setReadOnly(FReadOnly);
    edit->setAlignment(QtAlignment(FAlignment));
    edit->setPlaceholderText(FTextHint);
    // The system's edit takes no text dragged onto it: its text comes from the keys and the
    // clipboard only, under the typing rules of the control that owns it.
    edit->setAcceptDrops(false);
    if (!FPasswordChar.isNull()) {
        auto *style = new PasswordStyle(FPasswordChar);
        style->setParent(edit);
        edit->setStyle(style);
        edit->setEchoMode(QLineEdit::Password);
    }
    // Without the focus the widget shows the text from its start; the selection stays in FKept
    // until the focus comes.
    FSelectionKept = true;
    edit->setCursorPosition(0);
    return edit;
}

TEditSelection TCustomEdit::Selection() const
{
    if (QLineEdit *edit = Native<QLineEdit>(); edit && !FSelectionKept)
        return SelectionOf(edit);
    return FKept;
}

void TCustomEdit::PutSelection(const TEditSelection &selection)
{
    FKept = selection;
    if (QLineEdit *edit = Native<QLineEdit>(); edit && !FSelectionKept)
        ShowIn(edit, selection);
}

void TCustomEdit::Select(TEditSelection selection)
{
    const int size = static_cast<int>(FText.size());
    selection.Start = std::clamp(selection.Start, 0, size);
    selection.Length = std::clamp(selection.Length, 0, size - selection.Start);
    selection.CaretAtStart = selection.CaretAtStart && selection.Length > 0;
    PutSelection(selection);
    FLastSelection = selection;
    FTypingRun = false;
    KeptSelectionChanged();
}

void TCustomEdit::SelectionMoved()
{
    if (FSettingText)
        return;
    const TEditSelection now = Selection();
    if (now == FLastSelection)
        return;
    FLastSelection = now;
    FTypingRun = false;
}

void TCustomEdit::KeepSelection()
{
    QLineEdit *edit = Native<QLineEdit>();
    if (!edit || FSelectionKept)
        return;
    FKept = SelectionOf(edit);
    FSelectionKept = true;
    // The caret before the first character scrolls the text back to its start, as a text set by
    // code shows; moving it changes no text, so no change event fires, and the framework's
    // selection stays what it was, so no run of typing ends.
    edit->setSelection(0, 0);
    KeptSelectionChanged();
}

void TCustomEdit::ShowSelection()
{
    QLineEdit *edit = Native<QLineEdit>();
    if (!edit || !FSelectionKept)
        return;
    FSelectionKept = false;
    ShowIn(edit, FKept);
}

void TCustomEdit::ShowInWidget()
{
    QLineEdit *edit = Native<QLineEdit>();
    if (!edit)
        return;
    FSettingText = true;
    edit->setText(FText);
    FSettingText = false;
    // Qt puts the caret after the new text.
    if (FSelectionKept)
        edit->setCursorPosition(0);
}

void TCustomEdit::ApplyBorderMargins(QLineEdit *edit) const
{
    // The system's borderless edit lays its text over its whole width; Qt keeps a margin of
    // QLineEditMargin pixels at each end, which would cut a value that just fits.
    const int margin = FBorderStyle == bsNone ? -QLineEditMargin : 0;
    edit->setTextMargins(margin, 0, margin, 0);
}

void TCustomEdit::SetTextValue(const QString &value)
{
    QString text = value;
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    FText = ApplyCharCase(text, FCharCase);
    FModified = false;
    FKept = {};
    ShowInWidget();
    // As the system's edit does with a text set by code, the caret goes before the first
    // character, so a text wider than the edit shows its start.
    if (QLineEdit *edit = Native<QLineEdit>())
        edit->setCursorPosition(0);
    ClearUndo();
    FLastSelection = Selection();
}

void TCustomEdit::CMTextChanged(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    Change();
}

void TCustomEdit::Change()
{
    if (OnChange)
        OnChange(this);
}

bool ApplyTypingRules(const QString &before, QString &after, const TEditSelection &selected, int &caret,
                      TEditCharCase charCase, bool numbersOnly, int maxLength)
{
    const Replacement edit = ReplacementOf(before, after, selected);
    const QString kept = before.left(edit.start) + before.mid(edit.start + edit.removed);
    QString inserted = FirstLine(edit.inserted);
    if (numbersOnly && std::any_of(inserted.begin(), inserted.end(), [](QChar c) { return !c.isDigit(); }))
        return false;
    inserted = ApplyCharCase(inserted, charCase);
    if (maxLength > 0) {
        const QString fits = LeadingWithin(inserted, std::max(0, maxLength - AnsiLength(kept)));
        // Not one character fits: refused, unless the edit also took away more than it brought (a
        // text set by code may be longer than the limit), which then only deletes.
        if (fits.isEmpty() && !inserted.isEmpty() && AnsiLength(kept + inserted) >= AnsiLength(before))
            return false;
        inserted = fits;
    }
    after = before.left(edit.start) + inserted + before.mid(edit.start + edit.removed);
    caret = static_cast<int>(edit.start + inserted.size());
    return true;
}

void TCustomEdit::UserEdited(const QString &text)
{
    if (FSettingText)
        return;
    QLineEdit *edit = Native<QLineEdit>();
    // What the edit replaced: the widget has moved its caret already.
    const TEditSelection before = FLastSelection;
    QString accepted = text;
    int caret = edit ? edit->cursorPosition() : static_cast<int>(text.size());
    const bool taken = ApplyTypingRules(FText, accepted, before, caret, FCharCase, FNumbersOnly, FMaxLength);
    if (!taken) {
        MessageBeep();
        accepted = FText;
    }
    if (edit && accepted != text) {
        FSettingText = true;
        edit->setText(accepted);
        // A refused key leaves everything as it was.
        if (taken)
            edit->setCursorPosition(caret);
        else
            ShowIn(edit, before);
        FSettingText = false;
    }
    FLastSelection = Selection();
    if (accepted == FText)
        return;
    // Typing goes on with the step; a deletion goes on only with one that has deleted so far.
    const TextDifference d = DifferenceOf(FText, accepted);
    const bool deleting = accepted.size() == d.prefix + d.suffix;
    if (!FTypingRun || (deleting && !FDeletingRun)) {
        FCanUndo = true;
        FUndoText = FText;
        FUndoSelection = before;
        FDeletingRun = deleting;
    } else if (!deleting) {
        FDeletingRun = false;
    }
    FTypingRun = true;
    FText = accepted;
    FModified = true;
    Change();
}

void TCustomEdit::SetAlignment(TAlignment value)
{
    FAlignment = value;
    if (QLineEdit *edit = Native<QLineEdit>())
        edit->setAlignment(QtAlignment(value));
}

void TCustomEdit::SetBorderStyle(TBorderStyle value)
{
    FBorderStyle = value == bsNone ? bsNone : bsSingle;
    if (QLineEdit *edit = Native<QLineEdit>()) {
        edit->setFrame(FBorderStyle != bsNone);
        ApplyBorderMargins(edit);
    }
}

void TCustomEdit::SetCharCase(TEditCharCase value)
{
    if (FCharCase == value)
        return;
    FCharCase = value;
    // The text already there takes the new case, as the window does.
    const QString converted = ApplyCharCase(FText, value);
    if (converted != FText) {
        FText = converted;
        ShowInWidget();
        ClearUndo();
    }
}

bool TCustomEdit::TakesComposition() const
{
    return FTakesComposition && !FReadOnly && FPasswordChar.isNull();
}

void TCustomEdit::SetTakesComposition(bool value)
{
    FTakesComposition = value;
    CompositionRuleChanged();
}

void TCustomEdit::SetPasswordChar(QChar value)
{
    if (FPasswordChar == value)
        return;
    FPasswordChar = value;
    CompositionRuleChanged();
    if (QLineEdit *edit = Native<QLineEdit>()) {
        if (value.isNull()) {
            edit->setEchoMode(QLineEdit::Normal);
            edit->setStyle(nullptr);
        } else {
            auto *style = new PasswordStyle(value);
            style->setParent(edit);
            edit->setStyle(style);
            edit->setEchoMode(QLineEdit::Password);
        }
    }
}

void TCustomEdit::SetReadOnly(bool value)
{
    FReadOnly = value;
    if (QLineEdit *edit = Native<QLineEdit>())
        edit->setReadOnly(value);
    CompositionRuleChanged();
}

void TCustomEdit::SetTextHint(const QString &value)
{
    FTextHint = value;
    if (QLineEdit *edit = Native<QLineEdit>())
        edit->setPlaceholderText(value);
}

int TCustomEdit::SelStart() const
{
    return Selection().Start;
}

void TCustomEdit::SetSelStart(int value)
{
    Select({value, 0, false});
}

int TCustomEdit::SelLength() const
{
    return Selection().Length;
}

void TCustomEdit::SetSelLength(int value)
{
    Select({SelStart(), value, false});
}

QString TCustomEdit::SelText() const
{
    const TEditSelection selection = Selection();
    return FText.mid(selection.Start, selection.Length);
}

void TCustomEdit::SetSelText(const QString &value)
{
    const TEditSelection selection = Selection();
    const QString text = FText.left(selection.Start) + value + FText.mid(selection.Start + selection.Length);
    SetText(text);
    SetSelStart(selection.Start + static_cast<int>(value.size()));
}

void TCustomEdit::SelectAll()
{
    Select({0, static_cast<int>(FText.size()), false});
}

void TCustomEdit::SetHideSelection(bool value)
{
    if (FHideSelection == value)
        return;
    FHideSelection = value;
    KeptSelectionChanged();
}

void TCustomEdit::KeptSelectionChanged()
{
    if (QLineEdit *edit = Native<QLineEdit>(); edit && FSelectionKept)
        edit->update();
}

void TCustomEdit::WithSelection(const std::function<void(QLineEdit *)> &command)
{
    QLineEdit *edit = Native<QLineEdit>();
    if (!edit)
        return;
    ShowSelection();
    command(edit);
    // A click may have brought the focus.
    if (QLineEdit *now = Native<QLineEdit>(); now && !now->hasFocus())
        KeepSelection();
}

void TCustomEdit::DefaultHandler(TMessage &message)
{
    const WORD key = static_cast<WORD>(message.WParam);
    const bool control = GetKeyState(VK_CONTROL) < 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    // The undo is the edit's own: Ctrl+Z (with Shift too) and Alt+Backspace take back or bring
    // back its one step; the keys that redo in Qt's line edit do nothing.
    if (message.Msg == WM_KEYDOWN && control && (key == 'Z' || key == 'Y')) {
        if (key == 'Z')
            Undo();
        return;
    }
    if (message.Msg == WM_SYSKEYDOWN && key == VK_BACK) {
        Undo();
        return;
    }
    if (message.Msg == WM_KEYDOWN && OpensEditMenu(key, control, shift)) {
        Perform(WM_CONTEXTMENU, 0, PointToLParam(KeyboardMenuPoint));
        return;
    }
    // A password is neither copied nor cut: the keys that would do it do nothing.
    if (message.Msg == WM_KEYDOWN && !FPasswordChar.isNull() && CutsOrCopies(key, control, shift))
        return;
    // Of the keys with Ctrl that stand for a character, Qt's line edit hears only the system edit's.
    if (message.Msg == WM_KEYDOWN && control && !LineEditTakesCtrlKey(key, shift))
        return;
    if (message.Msg == WM_CONTEXTMENU) {
        if (!Focused() && CanFocus())
            SetFocus();
        TPoint at = LParamToPoint(message.LParam);
        if (at == KeyboardMenuPoint)
            at = ClientToScreen(CaretPoint());
        EditMenu().Popup(this, at);
        message.Result = 1;
        return;
    }
    if (FSelectionKept && ActsAtCaret(message))
        WithSelection([&](QLineEdit *) { inherited::DefaultHandler(message); });
    else
        inherited::DefaultHandler(message);
}

TEditMenu &TCustomEdit::EditMenu()
{
    if (!FEditMenu)
        FEditMenu = std::make_unique<TEditMenu>(std::make_unique<EditMenuField>(*this));
    return *FEditMenu;
}

TPoint TCustomEdit::CaretPoint() const
{
    QLineEdit *edit = Native<QLineEdit>();
    if (!edit)
        return TPoint(0, FHeight);
    const QPoint below = BelowCaret(*edit);
    return TPoint(below.x(), below.y());
}

void TCustomEdit::Undo()
{
    if (!FCanUndo || FReadOnly)
        return;
    const TEditSelection selection = Selection();
    FText = std::exchange(FUndoText, FText);
    ShowInWidget();
    PutSelection(std::exchange(FUndoSelection, selection));
    FLastSelection = Selection();
    FTypingRun = false;
    FModified = true;
    KeptSelectionChanged();
    Change();
}

void TCustomEdit::ClearUndo()
{
    FCanUndo = false;
    FUndoText.clear();
    FUndoSelection = {};
    FTypingRun = false;
}

void TCustomEdit::CopyToClipboard()
{
    WithSelection([](QLineEdit *edit) { edit->copy(); });
}

void TCustomEdit::CutToClipboard()
{
    // A password stays where it is, as it is never copied.
    if (FReadOnly || !FPasswordChar.isNull())
        return;
    CopyToClipboard();
    ClearSelection();
}

void TCustomEdit::ClearSelection()
{
    if (FReadOnly)
        return;
    // The widget tells of its new text (textEdited), which the typing rules then judge.
    WithSelection([](QLineEdit *edit) {
        if (edit->hasSelectedText())
            edit->del();
    });
}

void TCustomEdit::PasteFromClipboard()
{
    if (FReadOnly)
        return;
    WithSelection([](QLineEdit *edit) { edit->paste(); });
}

void TCustomEdit::CMEnter(TMessage &m)
{
    if (FAutoSelect && !FControlState.Contains(csLButtonDown))
        SelectAll();
    DispatchFrom(inherited::StaticClass(), m);
}

void TCustomEdit::WMGetDlgCode(TMessage &m)
{
    // What the system's edit answers: it wants arrows and characters and handles selection.
    m.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | 0x0008 /* DLGC_HASSETSEL */;
}
