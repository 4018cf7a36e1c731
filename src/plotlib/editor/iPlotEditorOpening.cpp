// The master manager's side of the plot editor: making the form, opening and closing it, the
// "Control" page's loading and storing, and the pages remembered between openings.

#include "plotlib/plot/iPlotMasterManager.h"

#include "platform/ui/Screen.h"
#include "plotlib/base/iHelpers.h"
#include "plotlib/editor/iPlotEditor.h"
#include "plotlib/plot/iPlotComponent.h"

#include <algorithm>
#include <utility>

namespace {

// The editor's page controls whose active page is remembered, in the order of the indices.
constexpr const char *RememberedPageControls[] = {"PageControl",
                                                  "ControlPageControl",
                                                  "ChannelPageControl",
                                                  "XAxisPageControl",
                                                  "XAxisLabelsPageControl",
                                                  "YAxisPageControl",
                                                  "YAxisLabelsPageControl",
                                                  "DataCursorPageControl",
                                                  "LimitPageControl",
                                                  "LabelPageControl",
                                                  "LegendPageControl",
                                                  "TablePageControl",
                                                  "DataViewPageControl",
                                                  "DataViewGridLinesCustomPageControl"};
// Pins the list at 14 entries. FPageIndices is read and written by the same positions, so adding,
// removing or reordering a name here shifts which remembered index belongs to which page control.
static_assert(std::size(RememberedPageControls) == 14);

// Each object list with the manager whose objects it shows, in the order the lists are filled.
struct ListSource {
    // Pointer to the form's member that holds the list box, read with form->*List once the form
    // exists.
    TiComponentEditorListBox *TiPlotEditorForm::*List;
    // Plain function that returns the manager from the master. A null result makes the fill loop
    // skip that list.
    TiPlotObjectManagerCustom *(*Manager)(const TiPlotMasterManager &);
};

// Turns any manager getter of the master into a function with one shared signature, so managers of
// different types can share one table.
template <auto Getter>
TiPlotObjectManagerCustom *ListManagerOf(const TiPlotMasterManager &Master)
{
    return (Master.*Getter)();
}

// Table order is fill order. Each list is filled and given its first selection before the form's
// UpdateAll runs.
const ListSource ListSources[] = {
    {&TiPlotEditorForm::ToolBarListBox, ListManagerOf<&TiPlotMasterManager::ToolBarManager>},
    {&TiPlotEditorForm::LegendListBox, ListManagerOf<&TiPlotMasterManager::LegendManager>},
    {&TiPlotEditorForm::TableListBox, ListManagerOf<&TiPlotMasterManager::TableManager>},
    {&TiPlotEditorForm::XAxisListBox, ListManagerOf<&TiPlotMasterManager::XAxisManager>},
    {&TiPlotEditorForm::YAxisListBox, ListManagerOf<&TiPlotMasterManager::YAxisManager>},
    {&TiPlotEditorForm::DataViewListBox, ListManagerOf<&TiPlotMasterManager::DataViewManager>},
    {&TiPlotEditorForm::ChannelListBox, ListManagerOf<&TiPlotMasterManager::ChannelManager>},
    {&TiPlotEditorForm::DataCursorListBox, ListManagerOf<&TiPlotMasterManager::DataCursorManager>},
    {&TiPlotEditorForm::LimitListBox, ListManagerOf<&TiPlotMasterManager::LimitManager>},
    {&TiPlotEditorForm::LabelListBox, ListManagerOf<&TiPlotMasterManager::LabelManager>},
};

// The start folders of the "Control" page's file pickers.
void SetPickerFolders(TiPlotEditorForm *Form, const TiPlotComponent *Plot)
{
    // The pairs hold references to the plot's directory strings. They only need to live for this
    // call.
    const std::pair<const char *, const QString &> folders[] = {
        {"ControlProperties", Plot->DefaultPropertyDirectory()},
        {"ControlData", Plot->DefaultDataDirectory()},
        {"ControlAnnotation", Plot->DefaultAnnotationDirectory()}};
    // Control names are the stem plus a suffix, e.g. "ControlData" gives "ControlDataSavePicker"
    // and "ControlDataOpenPicker". A picker the form lacks is skipped.
    for (const auto &[stem, folder] : folders) {
        const QString name = QString::fromLatin1(stem);
        if (auto *save = Form->Control<TiComponentEditorSavePicker>(name + QStringLiteral("SavePicker")))
            save->SetDefaultDir(folder);
        if (auto *open = Form->Control<TiComponentEditorOpenPicker>(name + QStringLiteral("OpenPicker")))
            open->SetDefaultDir(folder);
    }
}

}  // namespace

// ---- The form -----------------------------------------------------------------------------------

TiPlotEditorLink *TiPlotMasterManager::EnsureEditorForm()
{
    // There is at most one current form. Later calls reuse it until it is closed, released or
    // freed.
    if (FEditorForm)
        return FEditorForm;
    // Without a plot owner no form is made, and every caller returns early on the null.
    auto *plot = dynamic_cast<TiPlotComponent *>(FOwner);
    if (!plot)
        return nullptr;
    auto *form = new TiPlotEditorForm(plot);
    form->SetFormTranslationMethod(TFormTranslationMethod(this, &TiPlotMasterManager::TranslateForm));
    form->OnClose = TCloseEvent(this, &TiPlotMasterManager::EditorFormClose);
    form->Master = this;
    form->iPlotLayoutViewer->SetMaster(this);
    form->iPlotLayoutViewer->SetLayoutManager(FLayoutManager);
    form->iPlotLayoutViewer->SetTranslationManager(FTranslationManager);
    // Stored before the lists are filled and the form is translated, so handlers reached from here
    // already find the current form.
    FEditorForm = form;

    // Each list gets one item per managed object, with empty text and the object attached. The
    // first item is selected, or -1 when the manager holds none.
    for (const ListSource &source : ListSources) {
        TiComponentEditorListBox *list = form->*source.List;
        TiPlotObjectManagerCustom *manager = source.Manager(*this);
        if (!list || !manager)
            continue;
        for (int i = 0; i < manager->Count(); ++i)
            list->Items()->AddObject(QString(), manager->Items(i));
        list->SetItemIndex(list->Count() > 0 ? 0 : -1);
    }
    form->UpdateAll();
    form->ResetChannelStats();

    // A negative stored index means nothing was remembered for that control, so its page stays as
    // the form built it.
    for (std::size_t i = 0; i < std::size(RememberedPageControls); ++i) {
        auto *pages = form->Control<TPageControl>(QString::fromLatin1(RememberedPageControls[i]));
        if (pages && FPageIndices[i] >= 0)
            iSetActivePageIndex(pages, FPageIndices[i]);
    }
    // The channel add and remove buttons are shown only when the plot allows the user to add and
    // remove channels.
    const bool addRemove = plot->UserCanAddRemoveChannels();
    form->iChannelAddButton->SetVisible(addRemove);
    form->ChannelRemoveButton->SetVisible(addRemove);
    TranslateForm(form);
    return form;
}

// Close handler for every editor form. It runs the form's own close handling first. A form that is
// no longer the current one stops there.
void TiPlotMasterManager::EditorFormClose(TObject *Sender, TCloseAction &Action)
{
    auto *form = dynamic_cast<TiPlotEditorForm *>(Sender);
    if (!form)
        return;
    form->iCustomEditorFormClose(Sender, Action);
    if (form != FEditorForm)
        return;
    // Pages are taken while the form is still current, before it may be handed over below.
    RememberEditorPages();
    // A modal form is freed by EditProperties once its loop has returned. A stay-on-top form is
    // released: the framework destroys it after the close processing that runs this handler.
    if (form->FormState().Contains(fsModal))
        return;
    // caFree passes destruction to the framework. The pointer moves to FReleasedEditorForms so
    // FreeEditorForms can still reach it. FEditorForm is cleared so the next opening builds a new
    // form.
    Action = caFree;
    FReleasedEditorForms.push_back(std::exchange(FEditorForm, nullptr));
}

// Drops a destroyed form from both the current slot and the released list, so FreeEditorForms
// never deletes it a second time.
void TiPlotMasterManager::EditorFormDestroyed(TiPlotEditorLink *Form)
{
    if (FEditorForm == Form)
        FEditorForm = nullptr;
    std::erase(FReleasedEditorForms, Form);
}

// Each member is emptied before its forms are deleted, so nothing deleted here stays reachable
// through the manager.
void TiPlotMasterManager::FreeEditorForms()
{
    delete std::exchange(FEditorForm, nullptr);
    for (TiPlotEditorLink *form : std::exchange(FReleasedEditorForms, {}))
        delete form;
}

// Copies each remembered page control's active page into FPageIndices at the same position. A
// control the form lacks keeps its old index.
void TiPlotMasterManager::RememberEditorPages()
{
    auto *form = dynamic_cast<TiPlotEditorForm *>(FEditorForm);
    if (!form)
        return;
    for (std::size_t i = 0; i < std::size(RememberedPageControls); ++i)
        if (auto *pages = form->Control<TPageControl>(QString::fromLatin1(RememberedPageControls[i])))
            FPageIndices[i] = iGetActivePageIndex(pages);
}

// ---- Opening ------------------------------------------------------------------------------------

void TiPlotMasterManager::EditHandler(TObject *Sender)
{
    // When the sender is a plot object, the form first shows that object's page.
    auto *form = dynamic_cast<TiPlotEditorForm *>(EnsureEditorForm());
    if (!form)
        return;
    if (auto *object = dynamic_cast<TiPlotObject *>(Sender))
        form->ShowObject(object);
    EditProperties();
}

// Prepares the form and shows it in the plot's style. A modal form lives only for this call. A
// stay-on-top form outlives it.
void TiPlotMasterManager::EditProperties()
{
    auto *form = dynamic_cast<TiPlotEditorForm *>(EnsureEditorForm());
    auto *plot = dynamic_cast<TiPlotComponent *>(FOwner);
    if (!form || !plot)
        return;
    // Running modally already (opened again from code): it is the one the user works in.
    if (form->FormState().Contains(fsModal))
        return;
    // The style is read once. freeModal uses this value even if the plot's setting changes while
    // the form is open.
    const bool modal = plot->EditorFormStyle() == ipfsModal;
    // Frees the form only in modal style, and only after ShowModal has returned. The current slot
    // is cleared first so no later call reaches a deleted form.
    auto freeModal = [this, form, modal] {
        if (!modal)
            return;
        if (FEditorForm == form)
            FEditorForm = nullptr;
        delete form;
    };
    try {
        form->UpdateAll();
        form->PlotComponent = FOwner;
        form->LoadRows(iControlPageRows, plot);
        SetPickerFolders(form, plot);
        form->UpdateControlLogControls();
        // Centres the form on the screen, e.g. a 1920-wide screen and an 800-wide form give a left
        // edge of 560.
        form->SetBounds(Screen->Width() / 2 - form->Width() / 2, Screen->Height() / 2 - form->Height() / 2,
                        form->Width(), form->Height());
        // The plot's handler runs after the Control page is loaded and before the form is shown.
        if (plot->OnAfterOpenEditor)
            plot->OnAfterOpenEditor(this);
        if (modal) {
            form->SetFormStyle(fsNormal);
            form->ShowModal();
        } else {
            form->SetFormStyle(fsStayOnTop);
            form->Show();
        }
        // After ShowModal this keeps the pages the user left open. After Show, which returns at
        // once, it keeps the pages as opened.
        RememberEditorPages();
    } catch (...) {
        // A failure while preparing or showing still frees a modal form before the exception goes
        // on.
        freeModal();
        throw;
    }
    freeModal();
}

// Passes the Control page rows and the plot to StoreRows and refreshes the log controls. It does
// nothing when no form is open, the form is closing, or the owner is not a plot.
void TiPlotMasterManager::BasicPropertyChanged()
{
    auto *form = dynamic_cast<TiPlotEditorForm *>(FEditorForm);
    auto *plot = dynamic_cast<TiPlotComponent *>(FOwner);
    if (!form || form->IsClosing() || !plot)
        return;
    form->StoreRows(iControlPageRows, plot);
    form->UpdateControlLogControls();
}
