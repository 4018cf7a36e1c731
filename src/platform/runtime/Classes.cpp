/*
 * Implements the root object model: class info, message dispatch up the class chain, two-sided
 * Assign and the component ownership tree. A component joins its owner's list on construction or
 * through InsertComponent. The owner indexes it by case-folded name, and SetReference points the
 * owner's field of the same name at it. Teardown runs in a fixed order: it marks the whole subtree
 * as destroying, sends opRemove to free-notification partners, deletes owned children last to
 * first, and only then leaves its own owner. Free notifications link components that do not share
 * an owner, so each hears opRemove when the other goes.
 */
#include "platform/runtime/Classes.h"

#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/Exception.h"

#include <algorithm>

// ---- TObject --------------------------------------------------------------------------------------

TObject::~TObject() = default;

const TClassInfo &TObject::StaticClass()
{
    // The parent is nullptr, so InheritsFrom and DispatchFrom chains end at this class. The
    // function-local static is built on the first call only.
    static const TClassInfo info = TClassBuilder<TObject>::Make("TObject", nullptr, [](TClassBuilder<TObject> &) {});
    return info;
}

QString TObject::ClassName() const
{
    return ClassType().Name();
}

bool TObject::InheritsFrom(const TClassInfo &cls) const
{
    return ClassType().InheritsFrom(cls);
}

void TObject::Dispatch(TMessage &message)
{
    DispatchFrom(ClassType(), message);
}

void TObject::DispatchFrom(const TClassInfo &cls, TMessage &message)
{
    // The most derived class with a handler for the message wins and the search stops there.
    // DefaultHandler runs only when no class in the chain has one.
    for (const TClassInfo *c = &cls; c; c = c->Parent())
        if (const TMessageHandlerInfo *h = c->FindMessageHandler(message.Msg)) {
            h->Call(*this, message);
            return;
        }
    DefaultHandler(message);
}

void TObject::DefaultHandler(TMessage &) {}

// ---- TPersistent ----------------------------------------------------------------------------------

T_IMPLEMENT_CLASS(TPersistent) {}

// Works by double dispatch: the source's AssignTo runs, and the base AssignTo hands back to the
// destination's AssignError. Unless one side overrides, the call throws EConvertError, e.g. a null
// source on a TPersistent gives "Cannot assign a nil to a TPersistent".
void TPersistent::Assign(TPersistent *Source)
{
    if (Source)
        Source->AssignTo(this);
    else
        AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent *Dest)
{
    Dest->AssignError(this);
}

void TPersistent::AssignError(TPersistent *Source)
{
    QString sourceName = Source ? Source->ClassName() : QStringLiteral("nil");
    throw EConvertError(QStringLiteral("Cannot assign a %1 to a %2").arg(sourceName, ClassName()));
}

void TPersistent::DefineProperties(TFiler *) {}

TPersistent *TPersistent::GetOwner()
{
    return nullptr;
}

QString TPersistent::GetNamePath()
{
    return ClassName();
}

// ---- TComponent -----------------------------------------------------------------------------------

T_IMPLEMENT_CLASS(TComponent)
{
    // Both properties go through their setters, so a Name applied through the class info still
    // gets SetName's validation and reindexing.
    b.Str("Name", &TComponent::Name, &TComponent::SetName).Stored(false);
    b.Int("Tag", &TComponent::Tag, &TComponent::SetTag).Default(0);
}

bool IsValidIdent(const QString &text)
{
    if (text.isEmpty())
        return false;
    // Only ASCII letters count, so a name with an accented letter is rejected. "_a1" passes, while
    // "1a" and "" fail.
    auto alpha = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_'; };
    if (!alpha(text[0]))
        return false;
    return std::all_of(text.begin() + 1, text.end(), [&](QChar c) { return alpha(c) || (c >= u'0' && c <= u'9'); });
}

TComponent::TComponent(TComponent *AOwner)
{
    if (AOwner)
        AOwner->InsertComponent(this);
}

// Destroying must run first: with csDestroying set, SetReference skips owner fields while children
// are removed. Partners are told before children go, and leaving the owner comes last.
TComponent::~TComponent()
{
    Destroying();
    RemoveFreeNotifications();
    DestroyComponents();
    if (FOwner)
        FOwner->RemoveComponent(this);
}

TComponent *TComponent::Components(int index) const
{
    // Index 3 on a component that owns 3 children throws EListError.
    if (index < 0 || index >= ComponentCount())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return FComponents[static_cast<std::size_t>(index)];
}

int TComponent::ComponentIndex() const
{
    if (!FOwner)
        return -1;
    auto &list = FOwner->FComponents;
    auto it = std::find(list.begin(), list.end(), this);
    // Returns -1 when there is no owner or the component is not in the owner's list.
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TComponent::SetName(const QString &NewName)
{
    // Each check that can throw runs before anything changes. The old field reference and index
    // entry are cleared under the old name before the new name is set, then both are restored
    // under the new name. An empty name is accepted and removes the component from the index.
    if (FName == NewName)
        return;
    if (!NewName.isEmpty() && !IsValidIdent(NewName))
        throw EComponentError(QStringLiteral("'%1' is not a valid component name").arg(NewName));
    if (FOwner)
        FOwner->ValidateRename(this, FName, NewName);
    SetReference(false);
    if (FOwner)
        FOwner->UnindexName(this);
    FName = NewName;
    if (FOwner)
        FOwner->IndexName(this);
    SetReference(true);
}

void TComponent::ValidateRename(TComponent *AComponent, const QString &CurName, const QString &NewName)
{
    // A case-only rename such as "Button1" to "BUTTON1" skips the lookup, which would otherwise
    // find the component itself.
    if (AComponent && CurName.compare(NewName, Qt::CaseInsensitive) != 0 && AComponent->FOwner == this &&
        FindComponent(NewName))
        throw EComponentError(QStringLiteral("A component named %1 already exists").arg(NewName));
}

TComponent *TComponent::FindComponent(const QString &AName) const
{
    if (AName.isEmpty())
        return nullptr;
    // The lookup ignores case because keys are case-folded. An empty name never matches.
    return FNameIndex.value(AName.toCaseFolded(), nullptr);
}

void TComponent::IndexName(TComponent *AComponent)
{
    if (AComponent->FName.isEmpty())
        return;
    // operator[] creates an empty entry for a new key. ComponentIndex relies on FOwner already
    // being this, which Insert sets before calling here.
    TComponent *&entry = FNameIndex[AComponent->FName.toCaseFolded()];
    // Names are unique but for components handed over from another owner: the first in list
    // order keeps the name.
    if (!entry || AComponent->ComponentIndex() < entry->ComponentIndex())
        entry = AComponent;
}

void TComponent::UnindexName(TComponent *AComponent)
{
    if (AComponent->FName.isEmpty())
        return;
    const QString key = AComponent->FName.toCaseFolded();
    // Only the component that holds the key gives it up. A duplicate that never held the key
    // leaves the index untouched.
    if (FNameIndex.value(key, nullptr) != AComponent)
        return;
    FNameIndex.remove(key);
    // Hands the key to the first remaining component in list order with the same name, so the
    // earliest one keeps the name.
    for (TComponent *c : FComponents)
        if (c != AComponent && c->FName.compare(AComponent->FName, Qt::CaseInsensitive) == 0) {
            FNameIndex.insert(key, c);
            return;
        }
}

void TComponent::InsertComponent(TComponent *AComponent)
{
    // Detaching from the previous owner first keeps each component in at most one owner's list.
    if (AComponent->FOwner)
        AComponent->FOwner->RemoveComponent(AComponent);
    ValidateRename(AComponent, QString(), AComponent->FName);
    Insert(AComponent);
    AComponent->SetReference(true);
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent *AComponent)
{
    // Notifies while the component is still listed and its FOwner is set, so handlers still see it
    // in place.
    Notification(AComponent, opRemove);
    AComponent->SetReference(false);
    Remove(AComponent);
}

void TComponent::Insert(TComponent *AComponent)
{
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
    IndexName(AComponent);
}

void TComponent::Remove(TComponent *AComponent)
{
    AComponent->FOwner = nullptr;
    auto it = std::find(FComponents.begin(), FComponents.end(), AComponent);
    if (it != FComponents.end()) {
        FComponents.erase(it);
        UnindexName(AComponent);
    }
}

// Keeps the owner's field of the same name (a form's component member) pointing at this
// component while it is owned under that name.
void TComponent::SetReference(bool enable)
{
    // No owner field is touched for an unnamed component, one without an owner, or one whose owner
    // is being torn down.
    if (!FOwner || FName.isEmpty() || FOwner->FComponentState.Contains(csDestroying))
        return;
    const TFieldInfo *field = FOwner->ClassType().FindField(FName);
    if (!field)
        return;
    if (enable) {
        if (!field->Assign(*FOwner, this))
            throw EComponentError(QStringLiteral("Field %1 of %2 does not accept a %3")
                                      .arg(FName, FOwner->ClassName(), ClassName()));
    } else if (field->Get(*FOwner) == this) {
        field->Assign(*FOwner, nullptr);
    }
}

void TComponent::DestroyComponents()
{
    while (!FComponents.empty()) {
        TComponent *instance = FComponents.back();
        // Children marked csFreeNotification leave through RemoveComponent, which broadcasts
        // opRemove. The rest are detached silently. Remove nulls FOwner, so the child's own
        // destructor does not remove it a second time.
        if (instance->FComponentState.Contains(csFreeNotification))
            RemoveComponent(instance);
        else
            Remove(instance);
        delete instance;
    }
}

void TComponent::Destroying()
{
    if (FComponentState.Contains(csDestroying))
        return;
    FComponentState << csDestroying;
    for (TComponent *c : FComponents)
        c->Destroying();
}

void TComponent::FreeNotification(TComponent *AComponent)
{
    if (!AComponent || AComponent == this)
        return;
    // Components under the same owner already hear removals through the owner's Notification
    // broadcast, so no link is recorded for them. The duplicate check ends the mutual recursion
    // after one round.
    if (!FOwner || AComponent->FOwner != FOwner) {
        if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end()) {
            FFreeNotifies.push_back(AComponent);
            AComponent->FreeNotification(this);
        }
    }
    FComponentState << csFreeNotification;
}

void TComponent::RemoveFreeNotification(TComponent *AComponent)
{
    auto drop = [](std::vector<TComponent *> &list, TComponent *c) {
        auto it = std::find(list.begin(), list.end(), c);
        if (it != list.end())
            list.erase(it);
    };
    drop(FFreeNotifies, AComponent);
    drop(AComponent->FFreeNotifies, this);
}

void TComponent::RemoveFreeNotifications()
{
    while (!FFreeNotifies.empty()) {
        TComponent *other = FFreeNotifies.back();
        std::size_t before = FFreeNotifies.size();
        other->Notification(this, opRemove);
        // Each round must shrink the list. The base opRemove handling drops both link entries; if
        // an override skipped it, the link is dropped here so the loop ends.
        if (FFreeNotifies.size() == before && !FFreeNotifies.empty() && FFreeNotifies.back() == other)
            RemoveFreeNotification(other);  // an override that did not call the inherited handling
    }
}

void TComponent::Loaded()
{
    FComponentState >> csLoading;
}

void TComponent::Notification(TComponent *AComponent, TOperation Operation)
{
    if (Operation == opRemove && AComponent)
        RemoveFreeNotification(AComponent);
    // Walks the children from last to first and re-clamps i when a handler removes children. With
    // 5 children and i at 4, if two are removed, i drops to 3 and is clamped to 2.
    int i = ComponentCount() - 1;
    while (i >= 0) {
        FComponents[static_cast<std::size_t>(i)]->Notification(AComponent, Operation);
        --i;
        if (i >= ComponentCount())
            i = ComponentCount() - 1;
    }
}

void TComponent::GetChildren(const TGetChildProc &Proc, TComponent *Root)
{
    // Children are listed only when this component is the root, and those with a parent are
    // skipped.
    if (Root != this)
        return;
    for (TComponent *c : FComponents)
        if (!c->HasParent())
            Proc(c);
}

TPersistent *TComponent::GetOwner()
{
    return FOwner;
}

QString TComponent::GetNamePath()
{
    return FName;
}

void TComponent::SetComponentState(TComponentStateItem item, bool on)
{
    if (on)
        FComponentState << item;
    else
        FComponentState >> item;
}

void Abort()
{
    throw EAbort(QStringLiteral("Operation aborted"));
}

QString ExceptionMessage(const std::exception &failure)
{
    const auto *framework = dynamic_cast<const Exception *>(&failure);
    // Framework exceptions give their Message(). Any other exception's what() is read as UTF-8.
    return framework ? framework->Message() : QString::fromUtf8(failure.what());
}
