// The plot editor form on a default XY plot (and a strip chart where its channels differ): the
// frame (lists, enabling, adding and removing, the schematic's menu, activation, reopening), the
// axis, channel and other pages, the "Control" page, what the master manager does while the form
// is open, the form's definition against the page tables, and its look.

#include "PlotTestHelpers.h"
#include "platform/ui/StdTestApp.h"

#include "platform/runtime/TypInfo.h"
#include "platform/ui/Application.h"
#include "platform/ui/ControlsRender.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/TestScript.h"
#include "plotlib/editor/iPlotEditor.h"
#include "plotlib/plot/iPlot.h"
#include "plotlib/plot/iXYPlot.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <type_traits>

namespace {

// What the user does with a control: choose an item, type into a combo box, press Enter, leave.
void Choose(TComboBox *Combo, int Index)
{
    // The notification code goes in the high word of WPARAM, hence the shift by 16. Sending the
    // reflected CN_COMMAND reproduces what a real selection sends, so the editor's change handling
    // runs and not only the index moves.
    Combo->SetItemIndex(Index);
    Combo->Perform(CN_COMMAND, static_cast<WPARAM>(CBN_SELCHANGE) << 16, 0);
}

void Type(TComboBox *Combo, const QString &Text)
{
    // Like Choose, but with CBN_EDITCHANGE. The text need not be one of the items, so free input
    // such as a date-time format can be entered.
    Combo->SetText(Text);
    Combo->Perform(CN_COMMAND, static_cast<WPARAM>(CBN_EDITCHANGE) << 16, 0);
}

QStringList ItemsOf(TComboBox *Combo)
{
    // Collects the item strings in list order; an empty combo gives an empty list, which compares
    // equal to QStringList{}.
    QStringList items;
    for (int i = 0; i < Combo->Items()->Count(); ++i)
        items << Combo->Items()->Strings(i);
    return items;
}

QStringList TabCaptions(TPageControl *Pages)
{
    // Hidden tabs are left out, so the expected caption lists are what the user sees. On an XY
    // plot, for example, the strip-only channel tabs do not appear.
    QStringList captions;
    for (int i = 0; i < Pages->PageCount(); ++i)
        if (Pages->Pages(i)->TabVisible())
            captions << Pages->Pages(i)->Caption();
    return captions;
}

bool IsPageFurniture(const TComponent *Component)
{
    // Labels, tab sheets and page controls share a page's name prefix but edit nothing, so the
    // scan of a page's editors skips them.
    return dynamic_cast<const TLabel *>(Component) || dynamic_cast<const TTabSheet *>(Component) ||
           dynamic_cast<const TPageControl *>(Component);
}

// Fixture shared by every test here: a scripted UI session, a plot of the given kind, and helpers
// to open the editor, find its controls by name and drive the layout schematic. Its destructor
// fails the test if any scripted step failed or any scripted expectation is still waiting.
template <class Plot>
struct EditorOn : ::testing::Test {
    // Queued expectations for dialogs, popups and modal runs; checked against
    // TestScript::Pending() when the fixture ends.
    TScriptSession script;
    // Messages from the script's failure handler, gathered so they are reported once in the
    // destructor and do not abort mid-test.
    std::vector<std::string> failures;
    // The plot under test, created with no owner.
    Plot plot{nullptr};

    EditorOn()
    {
        // Failures are only recorded here; the destructor turns them into test failures.
        script.SetFailureHandler([this](const std::string &m) { failures.push_back(m); });
        // Gives the plot a size on screen before any editor or schematic paints.
        plot.SetBounds(0, 0, 600, 300);
        // Stay-on-top makes EditProperties return with the form still open, so Open can
        // dereference it. Tests that need a modal run switch the style themselves.
        plot.SetEditorFormStyle(ipfsStayOnTop);
    }
    ~EditorOn() override
    {
        // Any failure collected during the test shows up here, after the test body has finished.
        EXPECT_TRUE(failures.empty());
        // A queued ExpectPopup, ExpectModal or file expectation that no dialog consumed is also a
        // failure.
        EXPECT_EQ(TestScript::Pending(), 0);
    }
    // Null when no editor form is open, for example after a closed form has been released;
    // dynamic_cast of a null pointer gives null.
    TiPlotEditorForm *Form() const { return dynamic_cast<TiPlotEditorForm *>(plot.Master()->EditorForm()); }
    TiPlotEditorForm &Open()
    {
        // Opening again while the form is already open reuses that form, which several loops below
        // rely on. The call needs the stay-on-top style, otherwise Form() may be null once
        // EditProperties returns.
        plot.Master()->EditProperties();
        return *Form();
    }
    template <class T>
    T *C(const char *Name) const
    {
        // A missing control is reported with its name; the null pointer is still returned to the
        // caller.
        T *control = Form()->template Control<T>(QString::fromLatin1(Name));
        EXPECT_NE(control, nullptr) << Name;
        return control;
    }
    // The schematic as it shows now; its blocks are where this paint put them.
    void PaintSchematic() { RenderControlImage(Form()->iPlotLayoutViewer); }
    // A press on an object's block of the schematic, then its menu (opened as the release opens it)
    // answered with `Item` (empty: dismissed).
    void SchematicMenu(const TiPlotLayoutObject *Object, TMouseButton Button, const QString &Item)
    {
        // The block's rectangle is read after a fresh paint, so the press lands on the block as it
        // is laid out now.
        PaintSchematic();
        const TRect r = Object->LayoutRect();
        // Centre of the block, by integer division. A block spanning 100..200 across and 20..60
        // down gives the point (150, 40).
        const TPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        TiPlotLayoutViewer *viewer = Form()->iPlotLayoutViewer;
        // The press carries the matching button flag. The release that follows carries no flags,
        // since no button is held once it is up.
        viewer->Perform(Button == mbRight ? WM_RBUTTONDOWN : WM_LBUTTONDOWN,
                        Button == mbRight ? MK_RBUTTON : MK_LBUTTON, PointToLParam(p));
        viewer->Perform(Button == mbRight ? WM_RBUTTONUP : WM_LBUTTONUP, 0, PointToLParam(p));
        // The answer is queued before the menu opens, so the popup finds it when WM_CONTEXTMENU
        // runs. That message takes screen coordinates, hence ClientToScreen.
        TestScript::ExpectPopup(Item);
        viewer->Perform(WM_CONTEXTMENU, 0, PointToLParam(viewer->ClientToScreen(p)));
    }
};

using PlotEditor = EditorOn<TiXYPlot>;

// ---- Frame --------------------------------------------------------------------------------------

TEST_F(PlotEditor, LoadingStoresNothingAndAUserChangeStoresItsPage)
{
    // Every store handler on the form is wrapped with a counter. Loading paths must leave the
    // count at zero, and one user change must raise it to exactly one.
    TiPlotEditorForm &form = Open();
    int stores = 0;
    // An empty handler stays empty, so no count is added where the control had nothing to call.
    auto count = [&stores](TNotifyEvent &Event) {
        if (!Event)
            return;
        const TNotifyEvent bound = Event;
        // The original handler is captured by value and still runs after counting. Capturing Event
        // itself would call the wrapper again.
        Event = [&stores, bound](TObject *Sender) {
            ++stores;
            bound(Sender);
        };
    };
    // The casts are tried from the most specific editor kind down. Any other control, such as a
    // check box or button, is counted through OnClick.
    for (int i = 0; i < form.ComponentCount(); ++i) {
        TComponent *c = form.Components(i);
        if (auto *edit = dynamic_cast<TiComponentEditorEdit *>(c))
            count(edit->OnUpdate);
        else if (auto *combo = dynamic_cast<TiComponentEditorComboBox *>(c))
            count(combo->OnChange);
        else if (auto *colour = dynamic_cast<TiComponentEditorColorPicker *>(c))
            count(colour->OnChange);
        else if (auto *font = dynamic_cast<TiComponentEditorFontPicker *>(c))
            count(font->OnChange);
        else if (auto *control = dynamic_cast<TControl *>(c))
            count(control->OnClick);
    }
    // Adding a channel, refreshing everything, reopening and selecting a list entry are all loads,
    // not user changes.
    plot.AddChannel();
    form.UpdateAll();
    plot.Master()->EditProperties();
    form.ChannelListBox->SetItemIndex(0);
    form.ChannelListBoxClick(&form);
    EXPECT_EQ(stores, 0);

    // One check box change must fire one wrapped handler and reach the channel.
    C<TiComponentEditorCheckBox>("ChannelVisibleCheckBox")->SetChecked(false);
    EXPECT_EQ(stores, 1);
    EXPECT_FALSE(plot.GetChannel(0)->Visible());
}

TEST_F(PlotEditor, APlotWithoutChannelsDisablesAndEmptiesTheChannelPageButItsAddButton)
{
    // With no channels but adding allowed, the channel page must be empty and disabled except for
    // its add button.
    plot.RemoveAllChannels();
    plot.SetUserCanAddRemoveChannels(true);
    TiPlotEditorForm &form = Open();
    int checked = 0;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        TComponent *c = form.Components(i);
        // The add button's name starts with "i", so this prefix filter leaves it out; it is
        // checked on its own below.
        if (!c->Name().startsWith(QLatin1String("Channel"), Qt::CaseInsensitive) || IsPageFurniture(c))
            continue;
        SCOPED_TRACE(c->Name().toStdString());
        ++checked;
        EXPECT_FALSE(dynamic_cast<TControl *>(c)->Enabled());
        if (auto *edit = dynamic_cast<TiComponentEditorEdit *>(c)) {
            EXPECT_EQ(edit->Text(), QString());
        }
        if (auto *combo = dynamic_cast<TiComponentEditorComboBox *>(c)) {
            EXPECT_EQ(combo->ItemIndex(), -1);
            EXPECT_EQ(combo->Text(), QString());
        }
        if (auto *check = dynamic_cast<TiComponentEditorCheckBox *>(c)) {
            EXPECT_FALSE(check->Checked());
        }
    }
    // Guards against a filter that matches nothing, which would let the loop pass without checking
    // anything.
    EXPECT_GT(checked, 100);
    EXPECT_EQ(C<TLabel>("ChannelStatsPointCountDisplay")->Caption(), QString());
    EXPECT_TRUE(form.iChannelAddButton->Visible());
    EXPECT_TRUE(form.iChannelAddButton->Enabled());

    // Adding from the empty page selects the new channel at index 0, enables its editors and
    // resets the statistics to the refresh prompt.
    form.iChannelAddButton->Click();
    EXPECT_EQ(form.ChannelListBox->ItemIndex(), 0);
    EXPECT_TRUE(C<TiComponentEditorEdit>("ChannelNameEdit")->Enabled());
    EXPECT_EQ(C<TiComponentEditorEdit>("ChannelNameEdit")->Text(), QStringLiteral("Channel 1"));
    EXPECT_EQ(C<TLabel>("ChannelStatsPointCountDisplay")->Caption(), QStringLiteral("Click Refresh"));
}

TEST_F(PlotEditor, RemovingTheLastXAxisDisablesItsPageAndLeavesTheChannelsAxisName)
{
    TiPlotEditorForm &form = Open();
    // Removes the plot's only X axis.
    C<TiComponentEditorButton>("XAxisRemoveButton")->Click();
    EXPECT_EQ(plot.XAxisCount(), 0);
    EXPECT_EQ(form.XAxisListBox->Count(), 0);
    EXPECT_FALSE(C<TiComponentEditorEdit>("XAxisNameEdit")->Enabled());
    EXPECT_FALSE(C<TiComponentEditorButton>("XAxisRemoveButton")->Enabled());
    EXPECT_TRUE(C<TiComponentEditorButton>("XAxesAddButton")->Enabled());
    // With no axis left, the channel's axis list holds only the "<None>" entry and nothing is
    // selected.
    EXPECT_EQ(ItemsOf(C<TiComponentEditorComboBox>("ChannelXAxisNameComboBox")), QStringList{"<None>"});
    EXPECT_EQ(C<TiComponentEditorComboBox>("ChannelXAxisNameComboBox")->ItemIndex(), -1);
    // Loading that empty choice does not store it: the channel keeps the name of the removed axis.
    EXPECT_EQ(plot.GetChannel(0)->XAxisName(), QStringLiteral("X-Axis 1"));
}

TEST_F(PlotEditor, TheTitleCanBeRemovedNeitherFromTheLabelsPageNorFromTheSchematic)
{
    TiPlotEditorForm &form = Open();
    // Label 0 is the plot's title; with it selected, the remove button stays disabled.
    form.PageControl->SetActivePage(C<TTabSheet>("LayoutTabSheet"));
    EXPECT_EQ(form.LabelListBox->ItemIndex(), 0);
    EXPECT_FALSE(form.LabelRemoveButton->Enabled());

    // The menu is dismissed. The press has still recorded the title as the menu's object, with
    // Delete disabled but Visible and Edit available.
    SchematicMenu(plot.GetLabel(0), mbRight, QString());
    EXPECT_EQ(form.RightClickObject(), plot.GetLabel(0));
    EXPECT_FALSE(form.DeleteMenuItem->Enabled());
    EXPECT_TRUE(form.VisibleMenuItem->Enabled());
    EXPECT_TRUE(form.EditMenuItem->Enabled());

    // AddLabel returns the new label's index. Once a second label exists, the remove button is
    // enabled.
    TiPlotLabel *other = plot.GetLabel(plot.AddLabel());
    EXPECT_TRUE(form.LabelRemoveButton->Enabled());
    // Delete on the other label's block removes it from the plot and from the list, leaving the
    // title.
    SchematicMenu(other, mbRight, QStringLiteral("Delete"));
    EXPECT_EQ(plot.LabelCount(), 1);
    EXPECT_EQ(form.LabelListBox->Count(), 1);
}

TEST_F(PlotEditor, LegendAndTableChangesAreStoredByTheirOwnListsAlsoWithoutChannels)
{
    // Removing all channels checks that the legend and table pages store through their own lists,
    // not through the channel selection.
    plot.RemoveAllChannels();
    plot.AddTable();
    Open();
    C<TiComponentEditorCheckBox>("LegendVisibleCheckbox")->SetChecked(false);
    EXPECT_FALSE(plot.GetLegend(0)->Visible());
    // The table moves along its band at once.
    C<TiComponentEditorEdit>("TableStartPercentEdit")->SetDoubleWithEvent(30);
    EXPECT_DOUBLE_EQ(plot.GetTable(0)->StartPercent(), 30);
    C<TiComponentEditorCheckBox>("TableVisibleCheckbox")->SetChecked(false);
    EXPECT_FALSE(plot.GetTable(0)->Visible());
}

TEST_F(PlotEditor, EditInTheSchematicOpensTheObjectsPageWithItSelected)
{
    // A second X axis makes index 1 meaningful: Edit must select that axis, not the first.
    plot.AddXAxis();
    TiPlotEditorForm &form = Open();
    form.PageControl->SetActivePage(C<TTabSheet>("LayoutTabSheet"));
    SchematicMenu(plot.GetXAxis(1), mbRight, QStringLiteral("Edit"));
    EXPECT_EQ(form.PageControl->ActivePage(), C<TTabSheet>("XAxesTabSheet"));
    EXPECT_EQ(form.XAxisListBox->ItemIndex(), 1);
    EXPECT_EQ(C<TiComponentEditorEdit>("XAxisNameEdit")->Text(), QStringLiteral("X-Axis 2"));
}

TEST_F(PlotEditor, AnEditStoresTheWholePageOnEnterOrLeavingOnlyWhenItsTextChanged)
{
    // Each case says whether the title text was typed, which message ends the edit, and whether
    // the page should be stored.
    struct Case {
        const char *name;
        bool typed;
        UINT message;
        bool stored;
    };
    const Case cases[] = {
        {.name = "Enter, text as loaded", .typed = false, .message = WM_KEYDOWN, .stored = false},
        {.name = "leaving, text as loaded", .typed = false, .message = WM_KILLFOCUS, .stored = false},
        {.name = "Enter after typing", .typed = true, .message = WM_KEYDOWN, .stored = true},
        {.name = "leaving after typing", .typed = true, .message = WM_KILLFOCUS, .stored = true},
    };
    TiPlotEditorForm &form = Open();
    TiPlotXAxis *axis = plot.GetXAxis(0);
    auto *edit = C<TiComponentEditorEdit>("XAxisTitleTextEdit");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Min is reset to 0 and the page reloaded, so the page shows 0.
        axis->SetMin(0);
        form.UpdateAll();
        // Changed behind the page's back: a store of the page writes the 0 it shows back.
        axis->SetMin(7);
        const QString title = axis->Title();
        // Only typed cases change the text; in the others the edit still holds the loaded title.
        if (c.typed)
            edit->SetText(QString::fromLatin1(c.name));
        // Enter is a key-down of VK_RETURN; leaving is a focus loss with no arguments. For
        // "leaving after typing", Min goes from 7 back to 0 and the title becomes the case's name.
        edit->Perform(c.message, c.message == WM_KEYDOWN ? VK_RETURN : 0, 0);
        EXPECT_DOUBLE_EQ(axis->Min(), c.stored ? 0 : 7);
        EXPECT_EQ(axis->Title(), c.stored ? QString::fromLatin1(c.name) : title);
    }
}

TEST_F(PlotEditor, AStayOnTopEditorShowsWhatChangedMeanwhileWhenActivatedAgain)
{
    TiPlotEditorForm &form = Open();
    plot.GetXAxis(0)->SetMin(42);
    // A change made in code does not reach the open form by itself; the edit still shows the
    // loaded 0.
    EXPECT_DOUBLE_EQ(C<TiComponentEditorEdit>("XAxisMinEdit")->AsFloat(), 0);
    // Activation reloads the pages, so the edit then shows 42.
    form.Perform(CM_ACTIVATE, 0, 0);
    EXPECT_DOUBLE_EQ(C<TiComponentEditorEdit>("XAxisMinEdit")->AsFloat(), 42);
}

TEST_F(PlotEditor, ClosingAndOpeningAgainShowsThePagesThatWereActive)
{
    // Chooses the main, axis and channel pages whose selection must survive closing the form.
    auto choosePages = [this](TiPlotEditorForm &form) {
        form.PageControl->SetActivePage(C<TTabSheet>("XAxesTabSheet"));
        C<TPageControl>("XAxisPageControl")->SetActivePageIndex(6);
        C<TPageControl>("ChannelPageControl")->SetActivePageIndex(2);
    };
    auto expectPages = [this](TiPlotEditorForm &form) {
        EXPECT_EQ(form.PageControl->ActivePage(), C<TTabSheet>("XAxesTabSheet"));
        EXPECT_EQ(C<TPageControl>("XAxisPageControl")->ActivePageIndex(), 6);
        EXPECT_EQ(C<TPageControl>("ChannelPageControl")->ActivePageIndex(), 2);
    };
    // Stay-on-top: closed by the user, released, made anew.
    choosePages(Open());
    // A stay-on-top form that is closed is released only once messages are processed; after that
    // Form() is null.
    Form()->Close();
    Application->ProcessMessages();
    ASSERT_EQ(Form(), nullptr);
    // A newly made form opens on the pages chosen on the previous one.
    expectPages(Open());
    Form()->Close();
    Application->ProcessMessages();

    // Modal: freed when it returns.
    plot.SetEditorFormStyle(ipfsModal);
    // The modal run calls this callback while the form is up. The callback checks the pages
    // carried over from the stay-on-top form, chooses another channel tab and ends the run.
    TestScript::ExpectModal(QString(), [&](TCustomForm &f) {
        expectPages(dynamic_cast<TiPlotEditorForm &>(f));
        C<TPageControl>("ChannelPageControl")->SetActivePageIndex(7);
        f.SetModalResult(mrOk);
    });
    plot.Master()->EditProperties();
    // A modal form is gone as soon as EditProperties returns.
    EXPECT_EQ(Form(), nullptr);
    TestScript::ExpectModal(QString(), [&](TCustomForm &f) {
        // The next modal form shows the channel tab chosen in the previous modal run.
        EXPECT_EQ(C<TPageControl>("ChannelPageControl")->ActivePageIndex(), 7);
        f.SetModalResult(mrOk);
    });
    plot.Master()->EditProperties();
}

TEST_F(PlotEditor, TheListsFollowObjectsAddedRemovedAndRenamedElsewhere)
{
    TiPlotEditorForm &form = Open();
    // A channel added while the form is open joins the list and becomes the selected entry.
    plot.AddChannel();
    EXPECT_EQ(form.ChannelListBox->Count(), 2);
    EXPECT_EQ(form.ChannelListBox->ItemIndex(), 1);
    EXPECT_EQ(C<TiComponentEditorEdit>("ChannelNameEdit")->Text(), QStringLiteral("Channel 2"));

    auto *xName = C<TiComponentEditorComboBox>("ChannelXAxisNameComboBox");
    ASSERT_EQ(xName->Text(), QStringLiteral("X-Axis 1"));
    // Renaming the axis updates both the channel's current choice and the combo's items.
    plot.GetXAxis(0)->SetName(QStringLiteral("Time"));
    EXPECT_EQ(xName->Text(), QStringLiteral("Time"));
    EXPECT_EQ(ItemsOf(xName), (QStringList{"<None>", "Time"}));

    // The list keeps its place; the page shows the channel now selected once the removal is done.
    plot.DeleteChannel(1);
    EXPECT_EQ(form.ChannelListBox->Count(), 1);
    EXPECT_EQ(form.ChannelListBox->ItemIndex(), 0);
    // The page is refilled only once queued messages run.
    Application->ProcessMessages();
    EXPECT_EQ(C<TiComponentEditorEdit>("ChannelNameEdit")->Text(), QStringLiteral("Channel 1"));
    // A store after the removal goes to the remaining channel and keeps its own name, so the page
    // is showing the right channel.
    C<TiComponentEditorCheckBox>("ChannelVisibleCheckBox")->SetChecked(false);
    EXPECT_EQ(plot.GetChannel(0)->Name(), QStringLiteral("Channel 1"));
}

TEST_F(PlotEditor, TheToolbarsEditButtonAndAnObjectsEditItemOpenTheEditorOnTheirPage)
{
    // The toolbar's edit button opens the editor on the toolbar page.
    plot.GetToolBar(0)->DoButtonClickEdit();
    ASSERT_NE(Form(), nullptr);
    EXPECT_TRUE(Form()->Visible());
    EXPECT_EQ(Form()->PageControl->ActivePage(), C<TTabSheet>("ToolBarTabSheet"));
    plot.AddChannel();
    // A channel's edit menu item switches the open form to the channels page with that channel
    // selected.
    plot.GetChannel(0)->DoEditMenuItemClick();
    EXPECT_EQ(Form()->PageControl->ActivePage(), C<TTabSheet>("ChannelsTabSheet"));
    EXPECT_EQ(Form()->ChannelListBox->ItemIndex(), 0);
    EXPECT_EQ(C<TiComponentEditorEdit>("ChannelNameEdit")->Text(), QStringLiteral("Channel 1"));
}

TEST_F(PlotEditor, EveryTextOfTheFormPassesThePlotsTranslations)
{
    // Each translation covers one kind of text: a tab caption, a list item, a menu item and a
    // label set later by code.
    plot.AddTranslation(QStringLiteral("Channels"), QStringLiteral("Kanäle"));
    plot.AddTranslation(QStringLiteral("<None>"), QStringLiteral("<Keine>"));
    plot.AddTranslation(QStringLiteral("Delete"), QStringLiteral("Löschen"));
    plot.AddTranslation(QStringLiteral("Click Refresh"), QStringLiteral("Aktualisieren"));
    TiPlotEditorForm &form = Open();
    EXPECT_EQ(C<TTabSheet>("ChannelsTabSheet")->Caption(), QStringLiteral("Kanäle"));
    EXPECT_EQ(ItemsOf(C<TiComponentEditorComboBox>("ChannelXAxisNameComboBox")).value(0), QStringLiteral("<Keine>"));
    EXPECT_EQ(form.DeleteMenuItem->Caption(), QStringLiteral("Löschen"));
    // The statistics caption is set when a channel is selected, so it must pass through the
    // translations at that point too.
    form.ChannelListBoxClick(&form);
    EXPECT_EQ(C<TLabel>("ChannelStatsPointCountDisplay")->Caption(), QStringLiteral("Aktualisieren"));
}

// ---- Axis pages ---------------------------------------------------------------------------------

TEST_F(PlotEditor, ATypedDateTimeFormatIsStoredAsTyped)
{
    Open();
    // A typed format that is not one of the combo's items is still stored exactly as typed.
    Type(C<TiComponentEditorComboBox>("XAxisDateTimeFormatComboBox"), QStringLiteral("yyyy-mm-dd"));
    EXPECT_EQ(plot.GetXAxis(0)->DateTimeFormat(), QStringLiteral("yyyy-mm-dd"));
}

TEST_F(PlotEditor, ANameListWithoutTheStoredNameShowsNoChoiceAndStoresAnEmptyText)
{
    // An alignment reference that names no existing axis.
    plot.GetXAxis(0)->SetAlignRefAxisName(QStringLiteral("Gone"));
    Open();
    // The stale name is not in the list, so nothing is selected.
    EXPECT_EQ(C<TiComponentEditorComboBox>("XAxisAlignRefAxisNameComboBox")->ItemIndex(), -1);
    // An unrelated change stores the whole page, which writes an empty name over the stale one.
    C<TiComponentEditorCheckBox>("XAxisReverseScaleCheckBox")->SetChecked(true);
    EXPECT_EQ(plot.GetXAxis(0)->AlignRefAxisName(), QString());
}

TEST_F(PlotEditor, CopyDefaultCopiesTheDefaultFormatButNotUseDefaultFormat)
{
    // The same check runs for the cursor and legend formats, with each property named by joining
    // the target to a suffix.
    for (const char *target : {"Cursor", "Legend"}) {
        SCOPED_TRACE(target);
        const QString t = QString::fromLatin1(target);
        TiPlotXAxis *axis = plot.GetXAxis(0);
        // The target is marked to use the default format, while the default label settings carry
        // distinct values to copy.
        SetOrdProp(axis, t + "UseDefaultFormat", 1);
        SetOrdProp(axis, "LabelsPrecision", 7);
        SetOrdProp(axis, t + "Precision", 2);
        SetOrdProp(axis, "LabelsFormatStyle", 3);
        SetStrProp(axis, "DateTimeFormat", "hh:nn");
        // On the second pass the form is already open, so UpdateAll makes it show the values just
        // set.
        TiPlotEditorForm &form = Open();
        form.UpdateAll();
        C<TiComponentEditorButton>(qPrintable("XAxis" + t + "CopyDefaultButton"))->Click();
        // Precision, format style and date-time format come from the default label settings, while
        // UseDefaultFormat keeps the 1 set above.
        EXPECT_EQ(GetOrdProp(axis, t + "Precision"), 7);
        EXPECT_EQ(GetOrdProp(axis, t + "FormatStyle"), 3);
        EXPECT_EQ(GetStrProp(axis, t + "DateTimeFormat"), QStringLiteral("hh:nn"));
        EXPECT_EQ(GetOrdProp(axis, t + "UseDefaultFormat"), 1);
    }
}

// ---- Channel pages ------------------------------------------------------------------------------

template <class Plot>
using ChannelPage = EditorOn<Plot>;
using PlotKinds = ::testing::Types<TiXYPlot, TiPlot>;
TYPED_TEST_SUITE(ChannelPage, PlotKinds);

TYPED_TEST(ChannelPage, StripSettingsShowAndTravelOnlyOnStripCharts)
{
    // TiPlot is the strip chart, TiXYPlot the XY plot.
    constexpr bool strip = std::is_same_v<TypeParam, TiPlot>;
    TiPlotChannelCustom *channel = this->plot.GetChannel(0);
    // The channel starts with clipping on, so a load that skips the setting shows it as off.
    channel->SetClipToAxes(true);
    this->Open();
    // Fill, digital, high/low and bar tabs exist on strip charts only.
    for (const char *tab :
         {"ChannelFillTabSheet", "ChannelDigitalTabSheet", "ChannelHighLowTabSheet", "ChannelBarTabSheet"})
        EXPECT_EQ(this->template C<TTabSheet>(tab)->TabVisible(), strip) << tab;
    EXPECT_EQ(this->template C<TControl>("ChannelFastDrawCheckBox")->Visible(), strip);
    EXPECT_EQ(this->template C<TControl>("ChannelInterpolationStyleComboBox")->Visible(), strip);
    auto *clip = this->template C<TiComponentEditorCheckBox>("ChannelClipToAxesCheckBox");
    EXPECT_TRUE(clip->Visible());

    // Loaded and stored on strip charts only.
    EXPECT_EQ(clip->Checked(), strip);
    // The box is cleared, then a store is triggered through the visibility box. On a strip chart
    // ClipToAxes becomes false; on an XY plot it stays true, since the setting is not stored
    // there.
    clip->SetAsBoolean(false);
    this->template C<TiComponentEditorCheckBox>("ChannelVisibleCheckBox")->SetChecked(false);
    EXPECT_FALSE(channel->Visible());
    EXPECT_EQ(channel->ClipToAxes(), !strip);
}

TEST_F(PlotEditor, StatisticsShowNoPointsOfAnEmptyChannelAndResetForAnotherChannel)
{
    // With two channels, moving from one to the other can be seen to reset the statistics.
    plot.AddChannel();
    TiPlotEditorForm &form = Open();
    form.ChannelListBox->SetItemIndex(0);
    form.ChannelListBoxClick(&form);
    auto *count = C<TLabel>("ChannelStatsPointCountDisplay");
    // Statistics are not worked out when a channel is selected; the captions ask for a refresh
    // instead.
    EXPECT_EQ(count->Caption(), QStringLiteral("Click Refresh"));
    C<TiComponentEditorButton>("ChannelStatsRefreshButton")->Click();
    // Refreshing an empty channel gives a count of 0 and a memory size ending in " Bytes".
    EXPECT_EQ(count->Caption(), QStringLiteral("0"));
    EXPECT_TRUE(C<TLabel>("ChannelStatsMemoryDisplay")->Caption().endsWith(QLatin1String(" Bytes")));

    // Selecting another channel puts every statistic back to the refresh prompt.
    form.ChannelListBox->SetItemIndex(1);
    form.ChannelListBoxClick(&form);
    EXPECT_EQ(count->Caption(), QStringLiteral("Click Refresh"));
    EXPECT_EQ(C<TLabel>("ChannelStatsYMeanDisplay")->Caption(), QStringLiteral("Click Refresh"));
}

TEST_F(PlotEditor, ALoggingChannelsFileNameCannotBeEditedUntilDeactivated)
{
    // The temporary folder gives the log file a path that can be written to.
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("channel.log"));
    Open();
    auto *name = C<TiComponentEditorEdit>("ChannelLogFileNameEdit");
    // The file name is stored through the edit's own change event.
    name->SetStringWithEvent(log);
    TiPlotChannelCustom *channel = plot.GetChannel(0);
    ASSERT_EQ(channel->LogFileName(), log);

    // While logging is on, the file name cannot change: its edit and picker are disabled along
    // with the activate button.
    C<TiComponentEditorButton>("ChannelLogActivateButton")->Click();
    ASSERT_TRUE(channel->LoggingActive());
    EXPECT_FALSE(name->Enabled());
    EXPECT_EQ(name->Text(), log);
    EXPECT_FALSE(C<TControl>("ChannelLogFileNamePicker")->Enabled());
    EXPECT_FALSE(C<TControl>("ChannelLogActivateButton")->Enabled());
    EXPECT_TRUE(C<TControl>("ChannelLogDeactivateButton")->Enabled());
    // Other changes go on being stored meanwhile.
    C<TiComponentEditorCheckBox>("ChannelVisibleCheckBox")->SetChecked(false);
    EXPECT_FALSE(channel->Visible());

    // Deactivating turns the four controls back to their state before logging.
    C<TiComponentEditorButton>("ChannelLogDeactivateButton")->Click();
    EXPECT_FALSE(channel->LoggingActive());
    EXPECT_TRUE(name->Enabled());
    EXPECT_TRUE(C<TControl>("ChannelLogFileNamePicker")->Enabled());
    EXPECT_TRUE(C<TControl>("ChannelLogActivateButton")->Enabled());
    EXPECT_FALSE(C<TControl>("ChannelLogDeactivateButton")->Enabled());
}

// ---- Pages of the other objects -----------------------------------------------------------------

TEST_F(PlotEditor, MouseWheelAndSnapSettingsChangeWithoutANotificationOfTheirOwn)
{
    // A data cursor is added so its snap setting has an object to act on.
    plot.AddDataCursor();
    Open();
    int notices = 0;
    // The master's change notice is wrapped to count calls and restored at the end, so the wrapper
    // does not outlive the local counter.
    const TNotifyEvent plotHook = plot.Master()->OnChange;
    plot.Master()->OnChange = [&notices, plotHook](TObject *Sender) {
        ++notices;
        plotHook(Sender);
    };
    // Item 3 of the mouse-style list and item 2 of the wheel-style list are expected to give
    // ipacsNone and ipacsBoth.
    Choose(C<TiComponentEditorComboBox>("DataViewAxesControlMouseStyleComboBox"), 3);
    Choose(C<TiComponentEditorComboBox>("DataViewAxesControlWheelStyleComboBox"), 2);
    C<TiComponentEditorCheckBox>("DataCursorSnapToDataPointCheckBox")->SetChecked(true);
    EXPECT_EQ(plot.GetDataView(0)->AxesControlMouseStyle(), ipacsNone);
    EXPECT_EQ(plot.GetDataView(0)->AxesControlWheelStyle(), ipacsBoth);
    EXPECT_TRUE(plot.GetDataCursor(0)->SnapToDataPoint());
    // All three settings reached their objects without a single change notice from the master.
    EXPECT_EQ(notices, 0);
    plot.Master()->OnChange = plotHook;
}

TEST_F(PlotEditor, AllAsTheGridAxisNameIsStoredAsShown)
{
    // Case without a translation, then with one: in both, the stored name is the last item exactly
    // as shown.
    struct Case {
        const char *name;
        const char *translation;  // of "<All>", or none
        const char *stored;
    };
    const Case cases[] = {
        {.name = "untranslated", .translation = nullptr, .stored = "<All>"},
        {.name = "translated", .translation = "<Alle>", .stored = "<Alle>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The translation is added before the form opens, so the list is built with it.
        if (c.translation)
            plot.AddTranslation(QStringLiteral("<All>"), QString::fromUtf8(c.translation));
        Open();
        auto *combo = C<TiComponentEditorComboBox>("DataViewGridXAxisNameComboBox");
        // The last item of the grid axis list is the "<All>" entry or its translation.
        Choose(combo, combo->Items()->Count() - 1);
        EXPECT_EQ(plot.GetDataView(0)->GridXAxisName(), QString::fromUtf8(c.stored));
        EXPECT_EQ(combo->Text(), QString::fromUtf8(c.stored));
    }
}

// ---- "Control" page -----------------------------------------------------------------------------

TEST_F(PlotEditor, ControlPageSettingsActOnThePlot)
{
    // Each case changes one setting through its control on the "Control" page and then checks the
    // plot. The cases share one open form.
    struct Case {
        const char *name;
        std::function<void(PlotEditor &)> change;
        std::function<bool(const TiXYPlot &)> done;
    };
    const Case cases[] = {
        {.name = "title",
         .change = [](PlotEditor &t) { t.C<TiComponentEditorEdit>("TitleTextEdit")->SetStringWithEvent("Level"); },
         .done = [](const TiXYPlot &p) { return p.TitleText() == QLatin1String("Level"); }},
        {.name = "background",
         .change =
             [](PlotEditor &t) {
                 // The colour is queued before Pick opens the colour dialog, which takes it as the
                 // user's choice.
                 TestScript::ExpectColor(0x123456);
                 t.C<TiComponentEditorColorPicker>("BackGroundColorPicker")->Pick();
             },
         .done = [](const TiXYPlot &p) { return p.BackGroundColor() == 0x123456; }},
        {.name = "print margin",
         .change = [](PlotEditor &t) { t.C<TiComponentEditorEdit>("PrintMarginTopEdit")->SetDoubleWithEvent(2.5); },
         .done = [](const TiXYPlot &p) { return p.PrintMarginTop() == 2.5; }},
        {.name = "print orientation",
         .change =
             [](PlotEditor &t) {
                 auto *radio = t.C<TiComponentEditorRadioGroup>("PrintOrientationRadioGroup");
                 // Setting the value does not store it; the click does. Item 0 is expected to be
                 // portrait.
                 radio->SetAsInteger(0);
                 radio->Click();
             },
         .done = [](const TiXYPlot &p) { return p.PrintOrientation() == poPortrait; }},
        {.name = "hints",
         .change = [](PlotEditor &t) { t.C<TiComponentEditorEdit>("HintsPauseEdit")->SetIntegerWithEvent(800); },
         .done = [](const TiXYPlot &p) { return p.HintsPause() == 800; }},
        {.name = "annotation defaults",
         .change =
             [](PlotEditor &t) { Choose(t.C<TiComponentEditorComboBox>("AnnotationDefaultReferenceComboBox"), 3); },
         .done = [](const TiXYPlot &p) { return p.AnnotationDefaultReference() == iprtXDataViewYChannel; }},
    };
    Open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.change(*this);
        EXPECT_TRUE(c.done(plot));
    }
    // The "Title" tab and label 0 on the "Labels" page show each other's changes.
    Form()->LabelListBox->SetItemIndex(0);
    Form()->UpdateLabelEdit();
    EXPECT_EQ(C<TiComponentEditorEdit>("LabelCaptionMemo")->Text(), QStringLiteral("Level"));
    // Editing the caption on the label page updates the title edit as well, so the two views stay
    // in step.
    C<TiComponentEditorEdit>("LabelCaptionMemo")->SetStringWithEvent(QStringLiteral("Gain"));
    EXPECT_EQ(C<TiComponentEditorEdit>("TitleTextEdit")->Text(), QStringLiteral("Gain"));
}

TEST_F(PlotEditor, FileAndLogCommandsActOnThePlot)
{
    QTemporaryDir dir;
    const QString properties = dir.filePath(QStringLiteral("plot.cfg"));
    const QString data = dir.filePath(QStringLiteral("plot.dat"));
    const QString log = dir.filePath(QStringLiteral("plot.log"));
    TiPlotChannelCustom *channel = plot.GetChannel(0);
    // Two points: after saving and loading the data back, a count of 2 and not 4 shows the channel
    // was cleared first.
    channel->AddXY(1, 2);
    channel->AddXY(2, 3);
    Open();
    // Each file dialog's answer is queued before the picker's click opens it.
    TestScript::ExpectSaveFile(properties);
    C<TiComponentEditorSavePicker>("ControlPropertiesSavePicker")->Click();
    EXPECT_TRUE(QFile::exists(properties));
    TestScript::ExpectSaveFile(data);
    C<TiComponentEditorSavePicker>("ControlDataSavePicker")->Click();
    ASSERT_TRUE(QFile::exists(data));
    // Loading data clears the channels first.
    TestScript::ExpectOpenFile(data);
    C<TiComponentEditorOpenPicker>("ControlDataOpenPicker")->Click();
    EXPECT_EQ(channel->Count(), 2);

    // Storing the name also sets the log picker's file name.
    C<TiComponentEditorEdit>("ControlLogFileNameEdit")->SetStringWithEvent(log);
    EXPECT_EQ(plot.LogFileName(), log);
    EXPECT_EQ(C<TiComponentEditorSavePicker>("ControlLogFileNamePicker")->FileName(), log);
    // While the plot logs, its name edit and activate button are disabled and deactivate is
    // enabled.
    C<TiComponentEditorButton>("ControlLogActivateButton")->Click();
    EXPECT_TRUE(plot.LoggingActive());
    EXPECT_FALSE(C<TControl>("ControlLogFileNameEdit")->Enabled());
    EXPECT_FALSE(C<TControl>("ControlLogActivateButton")->Enabled());
    EXPECT_TRUE(C<TControl>("ControlLogDeactivateButton")->Enabled());
    C<TiComponentEditorButton>("ControlLogDeactivateButton")->Click();
    EXPECT_FALSE(plot.LoggingActive());
    EXPECT_TRUE(C<TControl>("ControlLogFileNameEdit")->Enabled());
    // The log file is on disk once logging has run and stopped.
    EXPECT_TRUE(QFile::exists(log));
}

TEST_F(PlotEditor, FileAndLogFailuresReachTheFrameworksHandlerAndLeaveTheFormAsItWas)
{
    QStringList reported;
    // The framework's exception handler is replaced with one that collects messages, and the old
    // one is put back afterwards.
    const TExceptionEvent before = Application->OnException;
    Application->OnException = [&reported](TObject *, const Exception &E) { reported << E.Message(); };
    TiPlotEditorForm &form = Open();
    const QString title = C<TiComponentEditorEdit>("TitleTextEdit")->Text();

    TestScript::ExpectSaveFile(QStringLiteral("/nonexistent-folder/plot.dat"));
    // Guarded runs the click and hands any exception to Application->OnException. Saving into a
    // folder that does not exist must fail that way.
    Application->Guarded(&form, [&] { C<TiComponentEditorSavePicker>("ControlDataSavePicker")->Click(); });
    C<TiComponentEditorEdit>("ControlLogFileNameEdit")->SetStringWithEvent("/nonexistent-folder/plot.log");
    Application->Guarded(&form, [&] { C<TiComponentEditorButton>("ControlLogActivateButton")->Click(); });
    // Restored before the assertions, which return early on failure.
    Application->OnException = before;

    // One report from the data save and one from activating the log.
    ASSERT_EQ(reported.size(), 2);
    EXPECT_TRUE(reported[0].startsWith(QLatin1String("Error Saving Data - "))) << reported[0].toStdString();
    EXPECT_FALSE(plot.LoggingActive());
    // The form stays open and unchanged: same title, logging still off, and the activate and
    // deactivate buttons as before.
    EXPECT_EQ(Form(), &form);
    EXPECT_EQ(C<TiComponentEditorEdit>("TitleTextEdit")->Text(), title);
    EXPECT_TRUE(C<TControl>("ControlLogActivateButton")->Enabled());
    EXPECT_FALSE(C<TControl>("ControlLogDeactivateButton")->Enabled());
}

TEST_F(PlotEditor, AConfigurationFileThePlotRefusesLeavesThePlotAndItsListsAsTheyWere)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.cfg"));
    const QString bad = dir.filePath(QStringLiteral("bad.cfg"));
    // With three channels, a refused load can be seen to keep every channel's list entry.
    plot.AddChannel();
    plot.AddChannel();
    plot.SavePropertiesToFile(good);
    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray text = in.readAll();
    // Asserted first so the replacement below cannot silently do nothing.
    ASSERT_TRUE(text.contains("Channel0.TraceLineStyle = 0\r\n"));
    // The test expects the plot to refuse the changed value when loading.
    text.replace("Channel0.TraceLineStyle = 0\r\n", "Channel0.TraceLineStyle = 5\r\n");
    QFile out(bad);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
    out.close();

    QStringList reported;
    const TExceptionEvent before = Application->OnException;
    Application->OnException = [&reported](TObject *, const Exception &E) { reported << E.Message(); };
    TiPlotEditorForm &form = Open();
    TestScript::ExpectOpenFile(bad);
    Application->Guarded(&form, [&] { C<TiComponentEditorOpenPicker>("ControlPropertiesOpenPicker")->Click(); });
    Application->OnException = before;

    // The single report joins the load error's prefix to the reason the value was refused.
    EXPECT_EQ(reported, QStringList{QStringLiteral("Error Loading Properties - Invalid property value")});
    const QString again = dir.filePath(QStringLiteral("again.cfg"));
    // The plot is saved again and compared byte for byte with the file it came from, so a refused
    // load must leave every property as it was.
    plot.SavePropertiesToFile(again);
    QFile saved(again);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The earlier readAll left the file at its end, so it is rewound before reading it again.
    in.seek(0);
    EXPECT_EQ(saved.readAll(), in.readAll());
    // The list still holds the three channels in order, each entry pointing at the plot's own
    // channel object.
    ASSERT_EQ(form.ChannelListBox->Items()->Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(form.ChannelListBox->Items()->Objects(i), plot.GetChannel(i));
}

// ---- Faults mended ------------------------------------------------------------------------------

TEST_F(PlotEditor, TheSchematicsMenuForgetsARemovedObjectAndHasNoneWhenOpenedFromTheKeyboard)
{
    TiPlotLabel *label = plot.GetLabel(plot.AddLabel());
    TiPlotEditorForm &form = Open();
    form.PageControl->SetActivePage(C<TTabSheet>("LayoutTabSheet"));

    // Removed on the "Labels" page after the press: the menu's commands have nothing to act on.
    SchematicMenu(label, mbRight, QString());
    ASSERT_EQ(form.RightClickObject(), label);
    // Index 0 is the title, so index 1 is the label just added.
    form.LabelListBox->SetItemIndex(1);
    form.LabelRemoveButton->Click();
    // Removing the label also clears the menu's object.
    EXPECT_EQ(form.RightClickObject(), nullptr);
    // Running the menu's handlers afterwards finds no object and leaves the plot as it is.
    form.DeleteMenuItemClick(&form);
    form.VisibleMenuItemClick(&form);
    EXPECT_EQ(plot.LabelCount(), 1);

    // A left press, then the menu key: no press opened this menu.
    label = plot.GetLabel(plot.AddLabel());
    // A left press on a block records no object for the menu.
    SchematicMenu(label, mbLeft, QString());
    EXPECT_EQ(form.RightClickObject(), nullptr);
    // With no object, the commands that need one are disabled.
    EXPECT_FALSE(form.DeleteMenuItem->Enabled());
    EXPECT_FALSE(form.EditMenuItem->Enabled());
    TestScript::ExpectPopup(QString());
    // The point (-1, -1) is the Windows sign of a menu opened from the keyboard; it must not pick
    // up any object either.
    form.iPlotLayoutViewer->Perform(WM_CONTEXTMENU, 0, PointToLParam(TPoint(-1, -1)));
    EXPECT_EQ(form.RightClickObject(), nullptr);
}

TEST_F(PlotEditor, AClosedEditorIsDestroyedOnlyAfterItsCloseProcessing)
{
    int closed = 0;
    // Counts how often the plot reports that an editor has closed; each closed form should report
    // once.
    plot.OnAfterCloseEditor = [&closed](TObject *) { ++closed; };
    TiPlotEditorForm *form = &Open();
    // After Close, the plot no longer treats this form as its editor, but the form object still
    // exists and can be read.
    form->Close();
    // Still whole here: destroyed once the close has been processed.
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(form->Master, plot.Master());
    // Opening meanwhile makes a new form.
    TiPlotEditorForm *second = &Open();
    EXPECT_NE(second, form);
    // Processing messages destroys the first form and gives the first close report.
    Application->ProcessMessages();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Form(), second);

    // Modal: freed when the modal run returns.
    second->Close();
    Application->ProcessMessages();
    plot.SetEditorFormStyle(ipfsModal);
    TestScript::ExpectModal(QString(), [](TCustomForm &f) { f.Close(); });
    plot.Master()->EditProperties();
    EXPECT_EQ(closed, 3);
    EXPECT_EQ(Form(), nullptr);
}

// ---- The form's definition and its look ---------------------------------------------------------

TEST_F(PlotEditor, EveryRowNamesAControlOfItsKindAndAPropertyItsObjectPublishes)
{
    // A table, a limit and a data cursor are added so each page table has an object whose
    // properties can be looked up.
    plot.AddTable();
    plot.AddLimit();
    plot.AddDataCursor();
    // The XY plot's channels lack the strip-only properties, so those rows are checked against a
    // strip chart's channel.
    TiPlot strip(nullptr);
    TiPlotEditorForm &form = Open();
    struct Page {
        std::span<const TiEditorRow> rows;
        TObject *object;
    };
    // Each table of rows is paired with the object its page edits.
    const Page pages[] = {
        {iToolBarPageTable.Rows, plot.GetToolBar(0)}, {iLegendPageTable.Rows, plot.GetLegend(0)},
        {iTablePageTable.Rows, plot.GetTable(0)},     {iXAxisPageTable.Rows, plot.GetXAxis(0)},
        {iYAxisPageTable.Rows, plot.GetYAxis(0)},     {iDataViewPageTable.Rows, plot.GetDataView(0)},
        {iChannelPageTable.Rows, plot.GetChannel(0)}, {iDataCursorPageTable.Rows, plot.GetDataCursor(0)},
        {iLimitPageTable.Rows, plot.GetLimit(0)},     {iLabelPageTable.Rows, plot.GetLabel(0)},
        {iChannelStripRows, strip.GetChannel(0)},     {iControlPageRows, &plot},
        {iTitleLabelRows, plot.GetLabel(0)},
    };
    std::set<QString> missing;
    for (const Page &page : pages)
        for (const TiEditorRow &row : page.rows) {
            const QString control = QString::fromLatin1(row.Control);
            SCOPED_TRACE(control.toStdString());
            // A missing control gives null, which no cast below accepts, so it counts as a
            // mismatch.
            TComponent *component = form.Control<TComponent>(control);
            bool fits = false;
            // Text, integer and number rows need an edit; the three list kinds need a combo box;
            // the other kinds need their own editor class.
            switch (row.Kind) {
            case TiEditorKind::Text:
            case TiEditorKind::Integer:
            case TiEditorKind::Number: fits = dynamic_cast<TiComponentEditorEdit *>(component); break;
            case TiEditorKind::Check: fits = dynamic_cast<TiComponentEditorCheckBox *>(component); break;
            case TiEditorKind::List:
            case TiEditorKind::EditableList:
            case TiEditorKind::NameList: fits = dynamic_cast<TiComponentEditorComboBox *>(component); break;
            case TiEditorKind::Radio: fits = dynamic_cast<TiComponentEditorRadioGroup *>(component); break;
            case TiEditorKind::Colour: fits = dynamic_cast<TiComponentEditorColorPicker *>(component); break;
            case TiEditorKind::Font: fits = dynamic_cast<TiComponentEditorFontPicker *>(component); break;
            }
            EXPECT_TRUE(fits);
            // Properties not published on the object are gathered into one set, so a single
            // failure lists them all as Class.Property.
            if (!GetPropInfo(page.object, QString::fromLatin1(row.Property)))
                missing.insert(page.object->ClassName() + "." + QString::fromLatin1(row.Property));
        }
    EXPECT_EQ(missing, std::set<QString>{});
    // Every name in a table's Controls list must be a control on the form.
    for (const TiEditorPageTable *table :
         {&iToolBarPageTable, &iLegendPageTable, &iTablePageTable, &iXAxisPageTable, &iYAxisPageTable,
          &iDataViewPageTable, &iChannelPageTable, &iDataCursorPageTable, &iLimitPageTable, &iLabelPageTable})
        for (const char *name : table->Controls)
            EXPECT_NE(form.Control<TControl>(QString::fromLatin1(name)), nullptr) << name;
}

// Every visible control lies inside its parent's client area, on every tab of every page control,
// and no caption label runs into the control it names.
void ExpectInsideItsPage(TWinControl *Parent)
{
    // Positions are checked against the client area, not the parent's outer bounds.
    const TRect client = Parent->GetClientRect();
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        TControl *control = Parent->Controls(i);
        // Each tab is made active before its controls are checked, and the tab that was active is
        // restored afterwards.
        if (auto *pages = dynamic_cast<TPageControl *>(control)) {
            TTabSheet *active = pages->ActivePage();
            for (int p = 0; p < pages->PageCount(); ++p) {
                SCOPED_TRACE(pages->Pages(p)->Name().toStdString());
                pages->SetActivePage(pages->Pages(p));
                ExpectInsideItsPage(pages->Pages(p));
            }
            pages->SetActivePage(active);
        }
        // Hidden controls, such as tabs not shown on this plot kind, are not measured.
        if (!control->Visible())
            continue;
        SCOPED_TRACE(control->Name().toStdString());
        EXPECT_GE(control->Left(), client.Left);
        EXPECT_GE(control->Top(), client.Top);
        EXPECT_LE(control->Left() + control->Width(), client.Right);
        EXPECT_LE(control->Top() + control->Height(), client.Bottom);
        // A label named after a control with "Label" added, for example "XAxisMinEditLabel" for
        // "XAxisMinEdit", must have its caption end left of that control.
        if (auto *label = dynamic_cast<TLabel *>(control); label && label->Name().endsWith(QLatin1String("Label"))) {
            const QString named = label->Name().chopped(5);
            for (int j = 0; j < Parent->ControlCount(); ++j) {
                if (Parent->Controls(j)->Name() == named) {
                    EXPECT_LT(label->Left() + label->Font()->TextWidth(label->Caption()), Parent->Controls(j)->Left());
                }
            }
        }
        // Page controls are left out because each of their tabs was already checked above.
        if (auto *child = dynamic_cast<TWinControl *>(control); child && !dynamic_cast<TPageControl *>(control))
            ExpectInsideItsPage(child);
    }
}

TEST_F(PlotEditor, EachPageRendersWithItsCaptionsAndEveryControlInsideItsPage)
{
    TiPlotEditorForm &form = Open();
    // The caption and client size are fixed by the form's definition.
    EXPECT_EQ(form.Caption(), QStringLiteral("Plot"));
    EXPECT_EQ(form.ClientWidth(), 576);
    EXPECT_EQ(form.ClientHeight(), 272);
    EXPECT_EQ(TabCaptions(form.PageControl),
              (QStringList{"Control", "Layout", "Channels", "Cursors", "Limits", "Labels", "X-Axes", "Y-Axes", "Legend",
                           "Tables", "ToolBar", "Data View"}));
    struct Nested {
        const char *pages;
        QStringList captions;
    };
    // The X and Y axis pages share the same tabs.
    const QStringList axisTabs{"General", "Title", "Labels", "Tracking", "Cursor", "Scroll", "Scale", "Cartesian"};
    const Nested nested[] = {
        {"ControlPageControl", {"General", "Title", "Background", "Print", "Hints", "File I/O", "Annotation Defaults"}},
        // An XY plot's channels have no fill, bar, high/low or digital settings.
        {"ChannelPageControl", {"General", "Trace", "Marker", "File I/O", "Stats"}},
        {"ChannelHighLowPageControl", {"Open/Close", "Candlestick"}},
        {"DataCursorPageControl", {"General", "Channel", "Hint"}},
        {"LimitPageControl", {"General"}},
        {"LabelPageControl", {"General"}},
        {"XAxisPageControl", axisTabs},
        {"XAxisLabelsPageControl", {"(Default)", "Cursor", "Legend"}},
        {"YAxisPageControl", axisTabs},
        {"YAxisLabelsPageControl", {"(Default)", "Cursor", "Legend"}},
        {"LegendPageControl", {"General", "Columns", "Wrap"}},
        {"TablePageControl", {"General", "Grid", "Layout"}},
        {"DataViewPageControl", {"General", "Grid Lines"}},
        {"DataViewGridLinesCustomPageControl", {"X-Majors", "X-Minors", "Y-Majors", "Y-Minors"}},
    };
    for (const Nested &n : nested)
        EXPECT_EQ(TabCaptions(C<TPageControl>(n.pages)), n.captions) << n.pages;

    // Each main tab is shown, rendered and checked in turn.
    for (int i = 0; i < form.PageControl->PageCount(); ++i) {
        TTabSheet *sheet = form.PageControl->Pages(i);
        SCOPED_TRACE(sheet->Caption().toStdString());
        form.PageControl->SetActivePage(sheet);
        const QImage image = RenderControlImage(&form);
        // The rendered image covers the whole form, frame included.
        EXPECT_EQ(image.size(), QSize(form.Width(), form.Height()));
        // The image name takes the tab's index padded to two digits, so tab 3 gives
        // "plot_editor_03".
        Keep(image, qPrintable(QStringLiteral("plot_editor_%1").arg(i, 2, 10, QLatin1Char('0'))));
        // Checked after rendering, while this sheet is the active page.
        ExpectInsideItsPage(sheet);
    }
}

}  // namespace
