#include "platform/ui/Edit.h"

#include "platform/runtime/ClassBuilder.h"
#include "platform/ui/Dialogs.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <functional>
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

// A run of characters of an edit's text.
struct TextRange {
    int start = 0;
    int length = 0;
};

// The widget of an edit: tells the edit when Qt's focus comes and goes, whatever moved it (a
// click, Tab, code, another window), so that the edit can keep its caret apart from what the
// widget shows while it has no focus; and draws the selection the edit keeps meanwhile, when the
// edit wants it shown.
class TEditWidget : public QLineEdit {
public:
    TEditWidget(QWidget *parent, std::function<void(bool)> focusChanged, std::function<TextRange()> keptSelection)
        : QLineEdit(parent), focusChanged_(std::move(focusChanged)), keptSelection_(std::move(keptSelection))
    {}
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
    }
    void focusOutEvent(QFocusEvent *e) override
    {
        QLineEdit::focusOutEvent(e);
        // The edit's own context menu takes Qt's focus for a moment; the edit keeps it.
        if (focusChanged_ && e->reason() != Qt::PopupFocusReason)
            focusChanged_(false);
    }
    void paintEvent(QPaintEvent *e) override
    {
        QLineEdit::paintEvent(e);
        if (keptSelection_)
            PaintSelection(keptSelection_());
    }

private:
    // Draws `range` of the text selected, over the text as Qt's painting just laid it out (scrolled
    // by the widget's own caret), the way Qt draws a selection of its own.
    void PaintSelection(TextRange range)
    {
        const QString shown = displayText();
        range.start = std::clamp(range.start, 0, static_cast<int>(shown.size()));
        range.length = std::clamp(range.length, 0, static_cast<int>(shown.size()) - range.start);
        if (range.length == 0)
            return;
        // The text laid out on one line as Qt lays it out.
        QTextLayout layout(shown, font());
        QTextOption option = layout.textOption();
        option.setTextDirection(layoutDirection());
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        // Qt reports the caret in a rectangle centred on it, at the top of the line: that places
        // the whole line, with the scroll of the paint just done.
        const QRectF caret = cursorRect();
        const QPointF origin(caret.center().x() - line.cursorToX(cursorPosition()), caret.top());
        const qreal from = line.cursorToX(range.start), to = line.cursorToX(range.start + range.length);
        const QRect band =
            QRectF(origin.x() + std::min(from, to), origin.y(), std::abs(to - from), line.height()).toAlignedRect();

        QStyleOptionFrame frame;
        initStyleOption(&frame);
        QPainter painter(this);
        painter.setClipRect(
            style()->subElementRect(QStyle::SE_LineEditContents, &frame, this).marginsRemoved(textMargins()));
        painter.setClipRect(band, Qt::IntersectClip);
        QTextLayout::FormatRange selected;
        selected.start = range.start;
        selected.length = range.length;
        selected.format.setBackground(palette().brush(QPalette::Highlight));
        selected.format.setForeground(palette().brush(QPalette::HighlightedText));
        layout.draw(&painter, origin, {selected});
    }

    std::function<void(bool)> focusChanged_;
    std::function<TextRange()> keptSelection_;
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

}  // namespace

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

QString ApplyCharCase(const QString &text, TEditCharCase charCase)
{
    switch (charCase) {
    case ecUpperCase:
        return text.toUpper();
    case ecLowerCase:
        return text.toLower();
    default:
        return text;
    }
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
        [this] {
            return FSelectionKept && !FHideSelection ? TextRange{FSelStart, FSelLength} : TextRange{};
        });
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this](const QString &text) { Guarded([&] { UserEdited(text); }); });
    // The widget is not the control's yet while it is being made: fill it directly.
    edit->setText(FText);
    edit->setFrame(FBorderStyle != bsNone);
    ApplyBorderMargins(edit);
    edit->setReadOnly(FReadOnly);
    edit->setAlignment(QtAlignment(FAlignment));
    edit->setPlaceholderText(FTextHint);
    if (!FPasswordChar.isNull()) {
        auto *style = new PasswordStyle(FPasswordChar);
        style->setParent(edit);
        edit->setStyle(style);
        edit->setEchoMode(QLineEdit::Password);
    }
    // Without the focus the widget shows the text from its start; the selection stays in
    // FSelStart and FSelLength until the focus comes.
    edit->setCursorPosition(0);
    FSelectionKept = true;
    return edit;
}

void TCustomEdit::KeepSelection()
{
    QLineEdit *edit = Native<QLineEdit>();
    if (!edit || FSelectionKept)
        return;
    FSelStart = SelStart();
    FSelLength = SelLength();
    FSelectionKept = true;
    // The caret before the first character scrolls the text back to its start, as a text set by
    // code shows; moving it changes no text, so no change event fires. The caret moves as a
    // selection of no characters: Qt's setCursorPosition counts as the user moving the caret and
    // ends the step its undo is collecting, which would split typed keys into one step each when
    // the caret goes out of sight and back between them.
    edit->setSelection(0, 0);
    KeptSelectionChanged();
}

void TCustomEdit::ShowSelection()
{
    QLineEdit *edit = Native<QLineEdit>();
    if (!edit || !FSelectionKept)
        return;
    FSelectionKept = false;
    // With no characters selected this places the caret alone, again without ending an undo step.
    edit->setSelection(FSelStart, FSelLength);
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
    FSelStart = FSelLength = 0;
    ShowInWidget();
    // As the system's edit does with a text set by code, the caret goes before the first
    // character, so a text wider than the edit shows its start.
    if (QLineEdit *edit = Native<QLineEdit>())
        edit->setCursorPosition(0);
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

bool ApplyTypingRules(const QString &before, QString &after, int &caret, TEditCharCase charCase, bool numbersOnly,
                      int maxLength)
{
    // The part of `after` that is new: between the common beginning and the common end.
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    QString inserted = after.mid(prefix, after.size() - prefix - suffix);
    const QString kept = after.left(prefix) + after.right(suffix);
    if (numbersOnly && std::any_of(inserted.begin(), inserted.end(), [](QChar c) { return !c.isDigit(); }))
        return false;
    inserted = ApplyCharCase(inserted, charCase);
    if (maxLength > 0 && kept.size() + inserted.size() > maxLength) {
        const qsizetype room = std::max<qsizetype>(0, maxLength - kept.size());
        if (room == 0 && !inserted.isEmpty() && after.size() >= before.size())
            return false;
        inserted.truncate(room);
    }
    after = after.left(prefix) + inserted + after.right(suffix);
    caret = static_cast<int>(prefix + inserted.size());
    return true;
}

void TCustomEdit::UserEdited(const QString &text)
{
    if (FSettingText)
        return;
    QLineEdit *edit = Native<QLineEdit>();
    QString accepted = text;
    int caret = edit ? edit->cursorPosition() : static_cast<int>(text.size());
    if (!ApplyTypingRules(FText, accepted, caret, FCharCase, FNumbersOnly, FMaxLength)) {
        MessageBeep();
        accepted = FText;
        caret = FSelStart;
    }
    if (edit && accepted != text) {
        FSettingText = true;
        edit->setText(accepted);
        edit->setCursorPosition(caret);
        FSettingText = false;
    }
    if (accepted == FText)
        return;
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
    }
}

void TCustomEdit::SetPasswordChar(QChar value)
{
    if (FPasswordChar == value)
        return;
    FPasswordChar = value;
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
}

void TCustomEdit::SetTextHint(const QString &value)
{
    FTextHint = value;
    if (QLineEdit *edit = Native<QLineEdit>())
        edit->setPlaceholderText(value);
}

int TCustomEdit::SelStart() const
{
    if (QLineEdit *edit = Native<QLineEdit>(); edit && !FSelectionKept)
        return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    return FSelStart;
}

void TCustomEdit::SetSelStart(int value)
{
    value = std::clamp(value, 0, static_cast<int>(FText.size()));
    FSelStart = value;
    FSelLength = 0;
    if (QLineEdit *edit = Native<QLineEdit>(); edit && !FSelectionKept) {
        edit->deselect();
        edit->setCursorPosition(value);
    }
    KeptSelectionChanged();
}

int TCustomEdit::SelLength() const
{
    if (QLineEdit *edit = Native<QLineEdit>(); edit && !FSelectionKept)
        return static_cast<int>(edit->selectedText().size());
    return FSelLength;
}

void TCustomEdit::SetSelLength(int value)
{
    const int start = SelStart();
    FSelLength = std::clamp(value, 0, static_cast<int>(FText.size()) - start);
    FSelStart = start;
    if (QLineEdit *edit = Native<QLineEdit>(); edit && !FSelectionKept)
        edit->setSelection(start, FSelLength);
    KeptSelectionChanged();
}

QString TCustomEdit::SelText() const
{
    return FText.mid(SelStart(), SelLength());
}

void TCustomEdit::SetSelText(const QString &value)
{
    const int start = SelStart();
    const QString text = FText.left(start) + value + FText.mid(start + SelLength());
    FSelStart = start + static_cast<int>(value.size());
    FSelLength = 0;
    const int caret = FSelStart;
    SetText(text);
    SetSelStart(caret);
}

void TCustomEdit::SelectAll()
{
    FSelStart = 0;
    FSelLength = static_cast<int>(FText.size());
    if (QLineEdit *edit = Native<QLineEdit>(); edit && !FSelectionKept)
        edit->selectAll();
    KeptSelectionChanged();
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
    // Keys and presses go on to the widget at the edit's caret also while the widget has no
    // focus (the framework focuses a control before its window is active).
    const bool acts = message.Msg == WM_KEYDOWN || message.Msg == WM_CHAR || message.Msg == WM_LBUTTONDOWN ||
                      message.Msg == WM_LBUTTONDBLCLK || message.Msg == WM_LBUTTONUP ||
                      (message.Msg == WM_MOUSEMOVE && (message.WParam & MK_LBUTTON));
    if (FSelectionKept && acts)
        WithSelection([&](QLineEdit *) { inherited::DefaultHandler(message); });
    else
        inherited::DefaultHandler(message);
}

void TCustomEdit::CopyToClipboard()
{
    WithSelection([](QLineEdit *edit) { edit->copy(); });
}

void TCustomEdit::CutToClipboard()
{
    if (FReadOnly)
        return;
    WithSelection([this](QLineEdit *edit) {
        edit->cut();
        UserEdited(edit->text());
    });
}

void TCustomEdit::PasteFromClipboard()
{
    if (FReadOnly)
        return;
    WithSelection([this](QLineEdit *edit) {
        edit->paste();
        UserEdited(edit->text());
    });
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
