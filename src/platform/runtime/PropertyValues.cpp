/*
 * Takes a snapshot of an object's readable and writable published values as a tree of Value
 * records and writes them back after a failed change. Take walks the class's properties in order
 * and recurses into owned sub-objects. Put walks the same tree, compares each value with the
 * current one and calls a setter only when they differ. Restore repeats Put until a round writes
 * nothing, at most RestoreRounds times, and TakeBackOnFailure wraps a change that raises with
 * this.
 */
#include "platform/runtime/PropertyValues.h"

#include "platform/runtime/Exception.h"

namespace {

// The rounds Restore makes at most: the second puts back what a later write of the first moved.
constexpr int RestoreRounds = 2;

}  // namespace

// The snapshot is taken in the initializer, so it shows the object before any later change;
// Instance is dereferenced and must not be null.
TPropertyValues::TPropertyValues(TObject *Instance) : instance_(Instance), values_(Take(*Instance)) {}

std::vector<TPropertyValues::Value> TPropertyValues::Take(const TObject &Instance)
{
    std::vector<Value> values;
    for (const TPropInfo &prop : Instance.ClassType().Properties()) {
        // A value that cannot be both read and written could not be compared and put back, so it
        // is not taken.
        if (!prop.Writable() || !prop.Readable())
            continue;
        if (IsOrdinalKind(prop.Kind)) {
            values.push_back({&prop, prop.GetOrd(Instance)});
        } else if (prop.Kind == TTypeKind::Float) {
            values.push_back({&prop, prop.GetFloat(Instance)});
        } else if (prop.Kind == TTypeKind::String) {
            values.push_back({&prop, prop.GetStr(Instance)});
        } else if (prop.Kind == TTypeKind::Class && !prop.IsReference) {
            // An owned sub-object counts as writable even without a setter; its own values are
            // taken instead, and a missing sub-object is skipped.
            if (const TObject *sub = prop.GetObject(Instance))
                values.push_back({&prop, Take(*sub), &sub->ClassType()});
        }
    }
    return values;
}

bool TPropertyValues::Put(TObject &Instance, const std::vector<Value> &Values)
{
    bool wrote = false;
    for (const Value &value : Values) {
        const TPropInfo &prop = *value.Prop;
        try {
            if (const auto *ordinal = std::get_if<std::int64_t>(&value.Held)) {
                if (prop.GetOrd(Instance) != *ordinal) {
                    prop.SetOrd(Instance, *ordinal);
                    wrote = true;
                }
            } else if (const auto *number = std::get_if<double>(&value.Held)) {
                if (prop.GetFloat(Instance) != *number) {
                    prop.SetFloat(Instance, *number);
                    wrote = true;
                }
            } else if (const auto *text = std::get_if<QString>(&value.Held)) {
                if (prop.GetStr(Instance) != *text) {
                    prop.SetStr(Instance, *text);
                    wrote = true;
                }
            } else if (TObject *sub = prop.GetObject(Instance); sub && &sub->ClassType() == value.Class) {
                // Put runs before the ||, so the sub-object's values are restored even when wrote
                // is already true.
                wrote = Put(*sub, std::get<std::vector<Value>>(value.Held)) || wrote;
            }
        } catch (const Exception &) {
            // Refused: the value stays as the change left it, and the others still go back.
        }
    }
    return wrote;
}

void TPropertyValues::Restore() const
{
    // If round one writes something, round two compares again and puts back any value a later
    // setter moved; a round that writes nothing ends the loop early.
    for (int round = 0; round < RestoreRounds; ++round)
        if (!Put(*instance_, values_))
            return;
}

void TakeBackOnFailure(TObject *Instance, const std::function<void()> &Change)
{
    // Taken before Change runs, so the restore returns to the state on entry before the exception
    // is rethrown.
    const TPropertyValues before(Instance);
    try {
        Change();
    } catch (...) {
        before.Restore();
        throw;
    }
}
