/*
 * Answers questions about published property descriptions and class descriptions. It says whether
 * a property can be written or read through the accessors it carries, and whether an instance's
 * value equals its default. It also finds a property, event handler, message handler or component
 * field of a class. Properties are looked up in one case-folded hash that already spans the
 * ancestors. Handlers and fields are found by walking the parent chain from the class itself
 * upward, so the most derived match wins.
 */
#include "platform/runtime/PropInfo.h"

#include "platform/runtime/Exception.h"

void RaiseInvalidPropertyValue()
{
    throw EPropertyError(QStringLiteral("Invalid property value"));
}

bool TPropInfo::Writable() const
{
    // All five ordinal kinds share one integer setter, so they are answered before the switch.
    if (IsOrdinalKind(Kind))
        return static_cast<bool>(SetOrd);
    switch (Kind) {
    case TTypeKind::Float:
        return static_cast<bool>(SetFloat);
    case TTypeKind::String:
        return static_cast<bool>(SetStr);
    case TTypeKind::Variant: return static_cast<bool>(SetVariant);
    case TTypeKind::Class:
        // An owned sub-object is written through its own properties even without a setter.
        return static_cast<bool>(SetObject) || !IsReference;
    case TTypeKind::Method:
        return static_cast<bool>(SetEvent);
    default:
        return false;
    }
}

bool TPropInfo::Readable() const
{
    return GetOrd || GetFloat || GetStr || GetVariant || GetObject || GetHandlerName;
}

bool TPropInfo::IsDefault(const TObject &instance) const
{
    // An ordinal property without a declared default is never default, so a writer always stores
    // it; with OrdDefault 0 and a current value of 0 it is default.
    if (IsOrdinalKind(Kind))
        return OrdDefault && GetOrd(instance) == *OrdDefault;
    switch (Kind) {
    case TTypeKind::Float:
        return GetFloat(instance) == FloatDefault.value_or(0.0);
    case TTypeKind::String:
        return GetStr(instance) == StrDefault.value_or(QString());
    case TTypeKind::Variant: return !GetVariant(instance).isValid();
    case TTypeKind::Class:
        // An owned sub-object is never default; a reference is default only while it points at
        // nothing.
        return IsReference && GetObject(instance) == nullptr;
    case TTypeKind::Method:
        return GetHandlerName(instance).isEmpty();
    default:
        return true;
    }
}

bool TClassInfo::InheritsFrom(const TClassInfo &other) const
{
    // The walk starts at the class itself, so a class inherits from itself.
    for (const TClassInfo *c = this; c; c = c->parent_)
        if (c == &other)
            return true;
    return false;
}

const TPropInfo *TClassInfo::FindProperty(const QString &name) const
{
    // propIndex_ holds the inherited properties too, so one lookup covers the ancestors; the name
    // is case-folded like the keys.
    const auto it = propIndex_.constFind(name.toCaseFolded());
    return it == propIndex_.constEnd() ? nullptr : props_[*it];
}

const THandlerInfo *TClassInfo::FindHandler(const QString &name) const
{
    for (const TClassInfo *c = this; c; c = c->parent_)
        for (const THandlerInfo &h : c->handlers_)
            if (h.Name.compare(name, Qt::CaseInsensitive) == 0)
                return &h;
    return nullptr;
}

const TMessageHandlerInfo *TClassInfo::FindMessageHandler(UINT msg) const
{
    // Only this class's own table is searched, and the first handler registered for msg wins.
    for (const TMessageHandlerInfo &h : messages_)
        if (h.Msg == msg)
            return &h;
    return nullptr;
}

const TFieldInfo *TClassInfo::FindField(const QString &name) const
{
    for (const TClassInfo *c = this; c; c = c->parent_)
        for (const TFieldInfo &f : c->fields_)
            if (f.Name.compare(name, Qt::CaseInsensitive) == 0)
                return &f;
    return nullptr;
}
