// Firing rules and behaviour of the other standard controls: value list editor, page control,
// track bar, speed buttons, radio group, up-down, tree view, rich edit rendering.

#include "platform/ui/Bitmap.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/ui/ControlsInput.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PageControl.h"
#include "platform/runtime/PropInfo.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/SpeedButton.h"
#include "platform/runtime/Streams.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/TrackBar.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/ValueListEditor.h"

#include "StdTestApp.h"

#include <QTabBar>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Builds a 700 by 400 form with one of each control the rules drive, owned by the form and placed
// by name and bounds, and hooks each event to append a fixed string to log. The constructor ends
// by showing the form and emptying log, so whatever creation and showing fire is dropped and log
// holds only what a rule does afterwards.
struct Controls {
    // Its Failures() list must be empty after each rule.
    TScriptSession script;
    // Made with no owner; the destructor deletes it.
    TForm *form = new TForm(nullptr);
    TValueListEditor *vle = new TValueListEditor(form);
    TPageControl *pages = new TPageControl(form);
    TTabSheet *first = new TTabSheet(form);
    TTabSheet *second = new TTabSheet(form);
    TTrackBar *track = new TTrackBar(form);
    TSpeedButton *speedA = new TSpeedButton(form);
    TSpeedButton *speedB = new TSpeedButton(form);
    TRadioGroup *group = new TRadioGroup(form);
    TUpDown *updown = new TUpDown(form);
    TEdit *buddy = new TEdit(form);
    TTreeView *tree = new TTreeView(form);
    // Event names in the order the handlers ran; rules compare the whole sequence, so an extra or
    // reordered event fails.
    std::vector<std::string> log;

    Controls()
    {
        form->SetBounds(0, 0, 700, 400);
        // Sets the name, then the parent, then bounds in the form's client area; every click point
        // in the rules is computed from these bounds.
        auto place = [this](TControl *c, const char *name, int x, int y, int w, int h) {
            c->SetName(QString::fromLatin1(name));
            c->SetParent(form);
            c->SetBounds(x, y, w, h);
        };
        place(vle, "vle", 10, 10, 200, 120);
        // Three key=value rows whose leading spaces survive, as Keys(1) later reads "     U01".
        // With the title row as row 0 these are rows 1 to 3, and the value list starts on column 1
        // of row 1, so SetRow(1) changes nothing.
        vle->Strings()->SetText("     U01=  Default Preset\n     U02=  Default Preset\n     U03=  Default Preset\n");
        // With the value list at x 10, clicks at x 40 land in this 69-pixel key column and clicks
        // at x 120 in the value column after it.
        vle->SetColWidths(0, 69);
        vle->SetColWidths(1, 126);
        // Logs column then row; the bool lets a handler refuse the move, which StateAfterTheEvents
        // uses.
        vle->OnSelectCell = [this](TObject *, int c, int r, bool &) {
            log.push_back("select " + std::to_string(c) + "," + std::to_string(r));
        };
        place(pages, "pages", 220, 10, 200, 120);
        first->SetCaption("First");
        second->SetCaption("Second");
        first->SetPageControl(pages);
        second->SetPageControl(pages);
        // The first page becomes active before OnChange and OnChanging are attached, so this
        // choice logs nothing and a move to the second page is a real change.
        pages->SetActivePage(first);
        pages->OnChange = Logger("pages change");
        pages->OnChanging = [this](TObject *, bool &) { log.push_back("pages changing"); };
        place(track, "track", 430, 10, 150, 30);
        track->OnChange = Logger("track change");
        place(speedA, "speedA", 430, 50, 30, 25);
        place(speedB, "speedB", 470, 50, 30, 25);
        for (TSpeedButton *b : {speedA, speedB}) {
            b->SetGroupIndex(1);
            b->OnClick = Logger(b->Name().toStdString() + " click");
        }
        place(group, "group", 430, 90, 150, 80);
        group->Items()->SetText("one\ntwo\nthree");
        group->OnClick = Logger("group click");
        place(buddy, "buddy", 10, 150, 60, 22);
        place(updown, "updown", 70, 150, 17, 22);
        updown->SetAssociate(buddy);
        // The up-down sits at x 70 to 87, y 150 to 172, beside its buddy; the rules press it at
        // (78, 152), near its top, and expect btNext.
        updown->OnClick = [this](TObject *, TUDBtnType b) { log.push_back(b == btNext ? "updown next" : "updown prev"); };
        place(tree, "tree", 220, 150, 150, 100);
        // The node may be null, which is logged as "none".
        tree->OnChange = [this](TObject *, TTreeNode *n) { log.push_back("tree change " + (n ? n->Text().toStdString() : "none")); };
        form->Show();
        log.clear();
    }
    ~Controls() { delete form; }
    // The handler captures this and its own copy of the text, so each entry goes to this object's
    // log.
    TNotifyEvent Logger(std::string what)
    {
        return [this, what](TObject *) { log.push_back(what); };
    }
};

// One row of the parameterised suite: drive acts on a fresh Controls, expected is the exact log it
// must leave.
struct MoreRule {
    const char *name;
    std::function<void(Controls &)> drive;
    std::vector<std::string> expected;
};

// Names the case in test listings (ctest shows it) instead of the bytes of the struct.
void PrintTo(const MoreRule &c, std::ostream *os) { *os << c.name; }

// The value list clicks read as its top at 10, two pixels to the title row, rows 18 high and five
// pixels into a row: 10 + 2 + 18 + 5 = 35 lands in row 1 and one more 18 in row 2. Rows also rely
// on the track bar starting at 0 and the first page being active.
const MoreRule kMoreRules[] = {
    {"value list row by code asks the cell selection", [](Controls &c) { c.vle->SetRow(3); }, {"select 1,3"}},
    {"value list click on a row by the user passes the row",
     [](Controls &c) { TInputRouter::Click(c.form, Point(40, 10 + 2 + 18 + 18 + 5)); },
     {"select 0,2"}},
    {"value list click on the current cell chooses it again",
     [](Controls &c) {
         // With goEditing removed, a click on the current value cell selects it again and is
         // logged; the rule that keeps goEditing expects the same click to log nothing.
         c.vle->SetOptions(c.vle->Options() - goEditing);
         TInputRouter::Click(c.form, Point(120, 10 + 2 + 18 + 5));
     },
     {"select 1,1"}},
    {"value list click on the key column of the current row moves there",
     [](Controls &c) {
         c.vle->SetOptions(c.vle->Options() - goEditing);
         // Same row, key column: the selection moves to column 0 and is logged.
         TInputRouter::Click(c.form, Point(40, 10 + 2 + 18 + 5));
     },
     {"select 0,1"}},
    {"value list click on the current cell while editing opens its editor only",
     [](Controls &c) { TInputRouter::Click(c.form, Point(120, 10 + 2 + 18 + 5)); },
     {}},
    {"value list click on the title row chooses nothing",
     [](Controls &c) {
         c.vle->SetOptions(c.vle->Options() - goEditing);
         // 10 + 2 + 5 = 17 falls in the title row, which takes no selection.
         TInputRouter::Click(c.form, Point(120, 10 + 2 + 5));
     },
     {}},
    {"value list row by code to the current row fires nothing", [](Controls &c) { c.vle->SetRow(1); }, {}},
    {"value list text by code fires nothing", [](Controls &c) { c.vle->Strings()->SetText("     U01=  Main\n"); }, {}},
    {"page by code fires nothing", [](Controls &c) { c.pages->SetActivePage(c.second); }, {}},
    {"tab click by the user: changing then change",
     [](Controls &c) {
         // The page control's Qt widget holds a QTabBar; tabRect gives tab 1's rectangle in the
         // bar's own coordinates.
         auto *bar = c.pages->Widget()->findChild<QTabBar *>();
         const QRect r = bar->tabRect(1);
         // Adding the page control's position (220, 10) takes the bar to be at the control's
         // top-left corner and reaches the centre of the second tab in form coordinates.
         TInputRouter::Click(c.form, Point(220 + r.center().x(), 10 + r.center().y()));
     },
     {"pages changing", "pages change"}},
    {"track bar differing write fires OnChange", [](Controls &c) { c.track->SetPosition(4); }, {"track change"}},
    {"track bar same write fires nothing", [](Controls &c) { c.track->SetPosition(0); }, {}},
    {"speed button down by code fires nothing", [](Controls &c) { c.speedA->SetDown(true); }, {}},
    {"speed button click by the user", [](Controls &c) { TInputRouter::Click(c.form, Point(440, 60)); }, {"speedA click"}},
    {"radio group item index by code fires OnClick", [](Controls &c) { c.group->SetItemIndex(1); }, {"group click"}},
    {"up-down position by code fires nothing", [](Controls &c) { c.updown->SetPosition(7); }, {}},
    {"up-down arrow press by the user", [](Controls &c) { TInputRouter::Click(c.form, Point(78, 152)); }, {"updown next"}},
    {"tree selection by code fires OnChange",
     [](Controls &c) { c.tree->SetSelected(c.tree->Items()->Add(nullptr, "node")); },
     {"tree change node"}},
};

class MoreFiringRules : public ::testing::TestWithParam<MoreRule> {};

// Runs one rule on a fresh Controls, so no state carries between rows, compares the whole log and
// requires no script failures.
TEST_P(MoreFiringRules, EventsFollowTheFramework)
{
    Controls c;
    GetParam().drive(c);
    EXPECT_EQ(c.log, GetParam().expected);
    EXPECT_TRUE(c.script.Failures().empty());
}

INSTANTIATE_TEST_SUITE_P(Rules, MoreFiringRules, ::testing::ValuesIn(kMoreRules), stdtest::ParamName());

// Checks the state the events leave: a refused selection, speed buttons sharing a group, up-down
// limits and wrap, and the radio group's index after its items change.
TEST(MoreControls, StateAfterTheEvents)
{
    Controls c;
    c.vle->SetRow(2);
    EXPECT_EQ(c.vle->Row(), 2);
    // From here every selection is refused.
    c.vle->OnSelectCell = [](TObject *, int, int, bool &can) { can = false; };
    c.vle->SetRow(3);
    EXPECT_EQ(c.vle->Row(), 2);  // refused
    EXPECT_EQ(c.vle->Keys(1), "     U01");

    // speedA and speedB share group index 1.
    c.speedA->SetDown(true);
    c.speedB->SetDown(true);
    EXPECT_FALSE(c.speedA->Down());  // one down per group
    c.speedB->SetDown(false);
    EXPECT_TRUE(c.speedB->Down());   // without AllowAllUp it stays down

    // At Max 8 a press on the upper half leaves the position at 8 with the buddy showing "8";
    // after SetWrap(true) the same press goes round to 0, the lower limit as built.
    c.updown->SetMax(8);
    c.updown->SetPosition(8);
    TInputRouter::Click(c.form, Point(78, 152));
    EXPECT_EQ(c.updown->Position(), 8);
    EXPECT_EQ(c.buddy->Text(), "8");
    c.updown->SetWrap(true);
    TInputRouter::Click(c.form, Point(78, 152));
    EXPECT_EQ(c.updown->Position(), 0);

    // Index 2 checks the third button and unchecks the others.
    c.group->SetItemIndex(2);
    EXPECT_TRUE(c.group->Buttons(2)->Checked());
    EXPECT_FALSE(c.group->Buttons(0)->Checked());
    // Two items replace three, so index 2 no longer exists.
    c.group->Items()->SetText("a\nb");
    EXPECT_EQ(c.group->ItemIndex(), -1);  // the chosen item is gone
}

// Draws the rich text through EM_FORMATRANGE onto a white 200 by 100 bitmap, then checks that
// every strongly red pixel lies in the target rectangle.
TEST(RichEdit, RendersStoredRichTextIntoACanvasRectangle)
{
    TForm form(nullptr);
    auto *rich = new TRichEdit(&form);
    rich->SetParent(&form);
    // \cf1 picks the first colour table entry, red 255; \fs40 is 20 points in half points; \par
    // splits the text into two lines.
    rich->SetRichText(R"({\rtf1{\colortbl;\red255\green0\blue0;}\cf1\fs40 RED\par second line})");
    EXPECT_EQ(rich->Lines()->Count(), 2);
    EXPECT_EQ(rich->Lines()->Get(0), "RED");

    TBitmap bitmap(200, 100);
    bitmap.Canvas()->Brush()->SetColor(clWhite);
    bitmap.Canvas()->FillRect(TRect(0, 0, 200, 100));
    // The rich-text label's call: a one-pixel margin, the rectangle in twips at the canvas's DPI.
    TFormatRange range;
    range.hdc = range.hdcTarget = bitmap.Canvas();
    // 15 twips per pixel is 96 DPI (1440 / 15): left and top 15 twips are pixel 1, the right edge
    // 15 + 199 * 15 is pixel 200 and the bottom 15 + 49 * 15 is pixel 50.
    range.rc = TRect(15, 15, 15 + 199 * 15, 15 + 49 * 15);
    range.rcPage = range.rc;
    EXPECT_GT(rich->Perform(EM_FORMATRANGE, 1, reinterpret_cast<LPARAM>(&range)), 0);
    // A call with wParam 0 and no range must answer 0.
    EXPECT_EQ(rich->Perform(EM_FORMATRANGE, 0, 0), 0);
    int red = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const QRgb p = bitmap.Image().pixel(x, y);
            // The thresholds leave out blended edge pixels; only clearly red ones count.
            if (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60) {
                ++red;
                EXPECT_GE(x, 1);  // inside the margin
                EXPECT_LT(y, 51);
            }
        }
    // More than 20 red pixels shows the text was drawn at all, not only that nothing fell outside.
    EXPECT_GT(red, 20);
}

// Markup handed to Lines()->SetText is parsed into the document, survives SaveToStream and
// LoadFromStream, and is kept as literal text once PlainText is on; OnChange fires once per change
// made through Lines or SetText.
TEST(RichEdit, RichTextGoesThroughLinesAndStreams)
{
    TRichEdit rich(nullptr);
    // Stored documents are text with one byte per character; high bytes do not matter.
    QString stored = QString::fromLatin1(R"({\rtf1 {\b bold} plain})");
    // Index 3 is the 't' of "\rtf1"; with bits set above its low byte the text must still be read
    // as rich text.
    stored[3] = QChar(0x1000 | stored[3].unicode());
    rich.Lines()->SetText(stored);
    EXPECT_EQ(rich.Lines()->Get(0), "bold plain");
    TMemoryStream stream;
    rich.SaveToStream(&stream);
    TRichEdit copy(nullptr);
    stream.SetPosition(0);
    copy.LoadFromStream(&stream);
    EXPECT_EQ(copy.Text(), "bold plain");
    // With PlainText on, SetRichText stores the markup as it stands.
    copy.SetPlainText(true);
    copy.SetRichText("{\\rtf1 not read}");
    EXPECT_EQ(copy.Text(), "{\\rtf1 not read}");
    int changes = 0;
    rich.OnChange = [&](TObject *) { ++changes; };
    rich.Lines()->Add("third");
    rich.SetText("x");
    // One change from Lines()->Add and one from SetText.
    EXPECT_EQ(changes, 2);
}

// Lines()->SaveToStream writes the rich markup rather than the visible text, and
// Lines()->LoadFromStream parses it back into the same RichText.
TEST(RichEdit, ItsLinesStreamTheRichDocument)
{
    TRichEdit rich(nullptr);
    rich.SetRichText(R"({\rtf1 {\b bold} plain})");
    TMemoryStream stream;
    rich.Lines()->SaveToStream(&stream);
    const QByteArray written = QByteArray(stream.Memory(), static_cast<qsizetype>(stream.Size()));
    EXPECT_TRUE(written.startsWith("{\\rtf1")) << written.toStdString();
    TRichEdit copy(nullptr);
    stream.SetPosition(0);
    copy.Lines()->LoadFromStream(&stream);
    EXPECT_EQ(copy.Text(), "bold plain");
    EXPECT_EQ(copy.RichText(), rich.RichText());
}

// Each name must create a component owned by owner whose ClassName is that same name; ASSERT_NE
// stops at the first name that yields nothing and reports it.
TEST(ClassRegistry, EveryStandardClassIsCreatedByName)
{
    const char *const names[] = {
        "TLabel", "TEdit", "TMemo", "TComboBox", "TListBox", "TButton", "TCheckBox", "TRadioButton", "TGroupBox",
        "TPanel", "TShape", "TImage", "TPaintBox", "TBevel", "TScrollBox", "TPageControl", "TTabSheet", "TTreeView",
        "TStringGrid", "TValueListEditor", "TStatusBar", "TProgressBar", "TTrackBar", "TDateTimePicker", "TRichEdit",
        "TSpeedButton", "TUpDown", "TRadioGroup", "THintWindow", "TMainMenu", "TPopupMenu", "TMenuItem",
        "TOpenDialog", "TSaveDialog", "TColorDialog", "TFontDialog"};
    TComponent owner(nullptr);
    for (const char *name : names) {
        TComponent *c = CreateComponentByClassName(QString::fromLatin1(name), &owner);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->ClassName(), QString::fromLatin1(name));
    }
}

}  // namespace

namespace {

// The label starts with AutoSize on: bounds of 200 by 40 shrink to the caption.
TEST(LabelsAndPanels, AutoSizeAlignmentAndClientArea)
{
    TForm form(nullptr);
    auto *label = new TLabel(&form);
    label->SetParent(&form);
    label->SetBounds(100, 10, 200, 40);
    label->SetCaption("Text");
    const int w = label->Width();
    EXPECT_LT(w, 60);                   // sized to the text
    EXPECT_GT(label->Height(), 8);
    label->SetAlignment(taRightJustify);
    const int right = label->Left() + label->Width();
    label->SetCaption("A longer text");
    EXPECT_EQ(label->Left() + label->Width(), right);  // a right-aligned label keeps its right edge
    // With AutoSize off, a longer caption keeps the width set by hand.
    label->SetAutoSize(false);
    label->SetWidth(10);
    label->SetCaption("Wide again");
    EXPECT_EQ(label->Width(), 10);

    auto *panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 100, 100, 60);
    // The lowered inner bevel and the border width of 3 shrink the client area an alClient child
    // fills.
    panel->SetBevelInner(bvLowered);
    panel->SetBorderWidth(3);
    auto *inside = new TPanel(&form);
    inside->SetParent(panel);
    inside->SetAlign(alClient);
    EXPECT_EQ(inside->BoundsRect(), TRect(5, 5, 95, 55));  // bevels 1 + 1 and the border 3
}

// With lbOwnerDrawFixed, PaintTo calls OnDrawItem once per item, and the handler's red fill on the
// list's canvas reaches the bitmap.
TEST(OwnerDrawnLists, ItemsArePaintedByTheProgram)
{
    TForm form(nullptr);
    auto *list = new TListBox(&form);
    list->SetParent(&form);
    list->SetBounds(0, 0, 80, 60);
    list->SetStyle(lbOwnerDrawFixed);
    list->Items()->SetText("a\nb");
    std::vector<int> drawn;
    list->OnDrawItem = [&](TWinControl *, int index, TRect rect, TOwnerDrawState) {
        drawn.push_back(index);
        list->Canvas()->Brush()->SetColor(clRed);
        list->Canvas()->FillRect(rect);
    };
    TBitmap bitmap(80, 60);
    list->PaintTo(bitmap.Canvas(), 0, 0);
    EXPECT_EQ(drawn.size(), 2u);
    // (10, 5) lies in item 0's rectangle.
    EXPECT_EQ(PixelToColor(bitmap.Image().pixel(10, 5)), clRed);

    // Back to the standard style, with two items selected under multi-select.
    list->SetStyle(lbStandard);
    list->SetMultiSelect(true);
    list->SetSelected(0, true);
    list->SetSelected(1, true);
    EXPECT_EQ(list->SelCount(), 2);
    // "z" at index 0 pushes "a" and "b" to indexes 1 and 2.
    list->Items()->Insert(0, "z");
    EXPECT_FALSE(list->Selected(0));  // selections stay with their items
    EXPECT_TRUE(list->Selected(2));
}

}  // namespace
