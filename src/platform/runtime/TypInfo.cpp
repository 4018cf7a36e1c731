/*
 * Gets and sets published properties by a dotted path such as "Font.Size", as integers, floats,
 * strings, objects, enumeration names or text. Each accessor resolves the path through owned
 * sub-objects with ResolvePropPath and checks the property's kind. For writes it also checks that
 * a setter exists, then calls the accessor on the object the path ends at. IdentToOrd, OrdToIdent,
 * SetNamesToMask and MaskToSetNames translate between integers and the names of Booleans,
 * enumerations, sets and named integers or colours. GetPropValueText and SetPropValueText build
 * the text form on them, and failures raise EPropertyError or EConvertError prefixed with the
 * class name and path.
 */
#include "platform/runtime/TypInfo.h"

#include "platform/runtime/Colors.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/FloatFormat.h"
#include "platform/runtime/SysUtils.h"

namespace {

// The message reads "ClassName.path: reason", e.g. "TLabel.Font.Size: property is read-only"; the
// class is the one the path starts at, not the one it ends at.
[[noreturn]] void PropError(const TObject *instance, const QString &path, const QString &reason)
{
    throw EPropertyError(QStringLiteral("%1.%2: %3").arg(instance->ClassName(), path, reason));
}

// Resolves the path or raises.
std::pair<TObject *, const TPropInfo *> Resolve(const TObject *instance, const QString &path)
{
    TObject *target = nullptr;
    const TPropInfo *prop = nullptr;
    // ResolvePropPath hands out a mutable target, while the getters take a const instance, hence
    // the cast.
    if (!ResolvePropPath(const_cast<TObject *>(instance), path, target, prop))
        PropError(instance, path, QStringLiteral("property does not exist"));
    return {target, prop};
}

void NeedKind(const TObject *instance, const QString &path, const TPropInfo *, bool ok)
{
    if (!ok)
        PropError(instance, path, QStringLiteral("property is of another kind"));
}

void NeedWritable(const TObject *instance, const QString &path, bool ok)
{
    if (!ok)
        PropError(instance, path, QStringLiteral("property is read-only"));
}

}  // namespace

const TPropInfo *GetPropInfo(const TObject *instance, const QString &name)
{
    // A null instance yields nullptr instead of raising.
    return instance ? instance->ClassType().FindProperty(name) : nullptr;
}

TPropList GetPropList(const TObject *instance)
{
    // instance must not be null; the list is a view into its class description.
    return instance->ClassType().Properties();
}

bool IsPublishedProp(const TObject *instance, const QString &name)
{
    return GetPropInfo(instance, name) != nullptr;
}

bool ResolvePropPath(TObject *instance, const QString &path, TObject *&target, const TPropInfo *&prop)
{
    // Both outputs are cleared first, so a failed resolve leaves no earlier values in them.
    target = nullptr;
    prop = nullptr;
    if (!instance || path.isEmpty())
        return false;
    const QStringList parts = path.split(u'.');
    TObject *current = instance;
    for (int i = 0; i < parts.size(); ++i) {
        const TPropInfo *p = current->ClassType().FindProperty(parts[i]);
        if (!p)
            return false;
        // For "Font.Size", "Font" must be an owned sub-object, which becomes current; the last
        // segment is returned with the object that holds it.
        if (i + 1 == parts.size()) {
            target = current;
            prop = p;
            return true;
        }
        // Only owned sub-objects can be stepped through; a reference, a non-object property or a
        // null sub-object in the middle fails the path.
        if (p->Kind != TTypeKind::Class || p->IsReference)
            return false;
        current = p->GetObject(*current);
        if (!current)
            return false;
    }
    return false;
}

TTypeKind PropKind(const TObject *instance, const QString &path)
{
    TObject *target = nullptr;
    const TPropInfo *prop = nullptr;
    // Unknown for a path that does not resolve, instead of raising.
    return ResolvePropPath(const_cast<TObject *>(instance), path, target, prop) ? prop->Kind : TTypeKind::Unknown;
}

std::int64_t GetOrdProp(const TObject *instance, const QString &path)
{
    auto [target, prop] = Resolve(instance, path);
    NeedKind(instance, path, prop, IsOrdinalKind(prop->Kind));
    return prop->GetOrd(*target);
}

void SetOrdProp(TObject *instance, const QString &path, std::int64_t value)
{
    auto [target, prop] = Resolve(instance, path);
    // The kind is checked before the setter, so a wrong-kind path reports the kind and not
    // read-only.
    NeedKind(instance, path, prop, IsOrdinalKind(prop->Kind));
    NeedWritable(instance, path, static_cast<bool>(prop->SetOrd));
    prop->SetOrd(*target, value);
}

double GetFloatProp(const TObject *instance, const QString &path)
{
    auto [target, prop] = Resolve(instance, path);
    NeedKind(instance, path, prop, prop->Kind == TTypeKind::Float);
    return prop->GetFloat(*target);
}

void SetFloatProp(TObject *instance, const QString &path, double value)
{
    auto [target, prop] = Resolve(instance, path);
    NeedKind(instance, path, prop, prop->Kind == TTypeKind::Float);
    NeedWritable(instance, path, static_cast<bool>(prop->SetFloat));
    prop->SetFloat(*target, value);
}

QString GetStrProp(const TObject *instance, const QString &path)
{
    auto [target, prop] = Resolve(instance, path);
    NeedKind(instance, path, prop, prop->Kind == TTypeKind::String);
    return prop->GetStr(*target);
}

void SetStrProp(TObject *instance, const QString &path, const QString &value)
{
    auto [target, prop] = Resolve(instance, path);
    NeedKind(instance, path, prop, prop->Kind == TTypeKind::String);
    NeedWritable(instance, path, static_cast<bool>(prop->SetStr));
    prop->SetStr(*target, value);
}

TObject *GetObjectProp(const TObject *instance, const QString &path)
{
    auto [target, prop] = Resolve(instance, path);
    NeedKind(instance, path, prop, prop->Kind == TTypeKind::Class);
    return prop->GetObject(*target);
}

void SetObjectProp(TObject *instance, const QString &path, TObject *value)
{
    auto [target, prop] = Resolve(instance, path);
    NeedKind(instance, path, prop, prop->Kind == TTypeKind::Class);
    NeedWritable(instance, path, static_cast<bool>(prop->SetObject));
    // nullptr clears without a class check; a non-null object must inherit from the declared class
    // when one is known.
    if (value && prop->ObjectClass() && !value->InheritsFrom(*prop->ObjectClass()))
        PropError(instance, path, QStringLiteral("a %1 is not a %2").arg(value->ClassName(), prop->ObjectClass()->Name()));
    prop->SetObject(*target, value);
}

QString GetEnumProp(const TObject *instance, const QString &path)
{
    auto [target, prop] = Resolve(instance, path);
    NeedKind(instance, path, prop, prop->Kind == TTypeKind::Enumeration || prop->Kind == TTypeKind::Boolean);
    QString ident;
    std::int64_t v = prop->GetOrd(*target);
    // An ordinal without a name, such as 7 in a three-name enumeration, comes back as the text
    // "7".
    return OrdToIdent(*prop, v, ident) ? ident : QString::number(v);
}

void SetEnumProp(TObject *instance, const QString &path, const QString &value)
{
    auto [target, prop] = Resolve(instance, path);
    NeedKind(instance, path, prop, prop->Kind == TTypeKind::Enumeration || prop->Kind == TTypeKind::Boolean);
    NeedWritable(instance, path, static_cast<bool>(prop->SetOrd));
    std::int64_t v = 0;
    // Unlike SetPropValueText, no number is accepted here: only an enumeration name, or True/False
    // for a Boolean.
    if (!IdentToOrd(*prop, value, v))
        throw EConvertError(QStringLiteral("%1.%2: '%3' is not a valid value").arg(instance->ClassName(), path, value));
    prop->SetOrd(*target, v);
}

bool IdentToOrd(const TPropInfo &prop, const QString &ident, std::int64_t &value)
{
    switch (prop.Kind) {
    case TTypeKind::Boolean:
        // Case does not matter: "true" gives 1 and "FALSE" gives 0.
        if (SameText(ident, QStringLiteral("True")) || SameText(ident, QStringLiteral("False"))) {
            value = SameText(ident, QStringLiteral("True")) ? 1 : 0;
            return true;
        }
        return false;
    case TTypeKind::Enumeration:
        for (int i = 0; i < prop.EnumNames.size(); ++i)
            if (SameText(prop.EnumNames[i], ident)) {
                // The ordinal is the name's position in EnumNames.
                value = i;
                return true;
            }
        return false;
    case TTypeKind::Integer:
    case TTypeKind::Color:
        // The property's own identifier table is tried first.
        for (const TIdentMapEntry &e : prop.Idents)
            if (SameText(QString::fromLatin1(e.Name), ident)) {
                value = e.Value;
                return true;
            }
        // Only a colour property without its own table falls back to the shared colour names.
        if (prop.Kind == TTypeKind::Color && prop.Idents.empty()) {
            if (auto c = IdentToColor(ident.toStdString())) {
                value = *c;
                return true;
            }
        }
        return false;
    default:
        return false;
    }
}

bool OrdToIdent(const TPropInfo &prop, std::int64_t value, QString &ident)
{
    switch (prop.Kind) {
    case TTypeKind::Boolean:
        // Any nonzero value reads as True.
        ident = value ? QStringLiteral("True") : QStringLiteral("False");
        return true;
    case TTypeKind::Enumeration:
        // An ordinal outside EnumNames has no name, and the caller decides how to write it.
        if (value >= 0 && value < prop.EnumNames.size()) {
            ident = prop.EnumNames[static_cast<int>(value)];
            return true;
        }
        return false;
    case TTypeKind::Integer:
    case TTypeKind::Color:
        for (const TIdentMapEntry &e : prop.Idents)
            if (e.Value == value) {
                ident = QString::fromLatin1(e.Name);
                return true;
            }
        if (prop.Kind == TTypeKind::Color && prop.Idents.empty()) {
            if (auto name = ColorToIdent(static_cast<TColor>(value))) {
                ident = QString::fromStdString(*name);
                return true;
            }
        }
        return false;
    default:
        return false;
    }
}

bool SetNamesToMask(const TPropInfo &prop, const QStringList &names, std::int64_t &mask)
{
    std::int64_t m = 0;
    for (const QString &n : names) {
        // Blanks around each name are dropped and empty pieces skipped, so "" and " A , C " both
        // parse; with names A,B,C the latter gives bits 0 and 2, mask 5.
        QString name = n.trimmed();
        if (name.isEmpty())
            continue;
        int bit = -1;
        for (int i = 0; i < prop.EnumNames.size(); ++i)
            if (SameText(prop.EnumNames[i], name))
                bit = i;
        // One unknown name fails the whole list and leaves mask unchanged.
        if (bit < 0)
            return false;
        m |= std::int64_t{1} << bit;
    }
    mask = m;
    return true;
}

QStringList MaskToSetNames(const TPropInfo &prop, std::int64_t mask)
{
    QStringList names;
    // Bits beyond the name list or past bit 63 are not shown.
    for (int i = 0; i < prop.EnumNames.size() && i < 64; ++i)
        if (mask & (std::int64_t{1} << i))
            names << prop.EnumNames[i];
    return names;
}

QString GetPropValueText(const TObject *instance, const QString &path)
{
    auto [target, prop] = Resolve(instance, path);
    switch (prop->Kind) {
    case TTypeKind::Integer:
    case TTypeKind::Boolean:
    case TTypeKind::Enumeration:
    case TTypeKind::Color: {
        std::int64_t v = prop->GetOrd(*target);
        QString ident;
        // A named value comes first; a colour without a name uses ColorToString, and other
        // ordinals a decimal number.
        if (OrdToIdent(*prop, v, ident))
            return ident;
        if (prop->Kind == TTypeKind::Color)
            return QString::fromStdString(ColorToString(static_cast<TColor>(v)));
        return QString::number(v);
    }
    case TTypeKind::Set:
        // Mask 5 with names A,B,C gives "[A,C]"; mask 0 gives "[]".
        return u'[' + MaskToSetNames(*prop, prop->GetOrd(*target)).join(u',') + u']';
    case TTypeKind::Float:
        return FloatToStrF(prop->GetFloat(*target), ffGeneral, 15, 0);
    case TTypeKind::String:
        return prop->GetStr(*target);
    case TTypeKind::Variant: return prop->GetVariant(*target).toString();
    case TTypeKind::Class: {
        TObject *o = prop->GetObject(*target);
        // Only a component has a name; another object, or none, gives an empty string.
        auto *c = dynamic_cast<TComponent *>(o);
        return c ? c->Name() : QString();
    }
    case TTypeKind::Method:
        return prop->GetHandlerName(*target);
    case TTypeKind::Unknown:
        break;
    }
    return QString();
}

void SetPropValueText(TObject *instance, const QString &path, const QString &text)
{
    auto [target, prop] = Resolve(instance, path);
    auto bad = [&]() {
        throw EConvertError(QStringLiteral("%1.%2: '%3' is not a valid value").arg(instance->ClassName(), path, text));
    };
    // Only the trimmed text is parsed; strings and variants below keep the text as given.
    QString t = Trim(text);
    switch (prop->Kind) {
    case TTypeKind::Integer:
    case TTypeKind::Boolean:
    case TTypeKind::Enumeration:
    case TTypeKind::Color: {
        // The setter is checked before parsing, so a read-only property raises EPropertyError even
        // for text that would not parse.
        NeedWritable(instance, path, static_cast<bool>(prop->SetOrd));
        std::int64_t v = 0;
        // Names come first, then a number: for a Boolean "1" is accepted, and hexadecimal as "$FF"
        // or "0xFF" is read too.
        if (!IdentToOrd(*prop, t, v) && !TryStrToInt64(t, v))
            bad();
        prop->SetOrd(*target, v);
        return;
    }
    case TTypeKind::Set: {
        NeedWritable(instance, path, static_cast<bool>(prop->SetOrd));
        QString inner = t;
        // The brackets are optional; the names inside are split at commas.
        if (inner.startsWith(u'[') && inner.endsWith(u']'))
            inner = inner.mid(1, inner.size() - 2);
        std::int64_t mask = 0;
        // When the names fail, the whole trimmed text may be a number used as the bit mask, e.g.
        // "5".
        if (!SetNamesToMask(*prop, inner.split(u','), mask) && !TryStrToInt64(t, mask))
            bad();
        prop->SetOrd(*target, mask);
        return;
    }
    case TTypeKind::Float: {
        NeedWritable(instance, path, static_cast<bool>(prop->SetFloat));
        double v = 0;
        if (!TryStrToFloat(t, v))
            bad();
        prop->SetFloat(*target, v);
        return;
    }
    case TTypeKind::String:
        NeedWritable(instance, path, static_cast<bool>(prop->SetStr));
        // The untrimmed text is written, so leading and trailing blanks survive.
        prop->SetStr(*target, text);
        return;
    case TTypeKind::Variant:
        NeedWritable(instance, path, static_cast<bool>(prop->SetVariant));
        // A variant is set as a string value and not converted to a number.
        prop->SetVariant(*target, QVariant(text));
        return;
    default:
        // Class, method and unknown properties have no text form to write.
        PropError(instance, path, QStringLiteral("property cannot be set from text"));
    }
}
