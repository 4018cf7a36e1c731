#pragma once
// TPropertyValues: the values of an object's published properties, taken so that a change made by
// name (a property file, "set by name") which fails half way can be taken back.
//
// Taken are the ordinal, float and string properties that can be read and written, and under each
// owned sub-object (a font ...) its own; referenced components, events and variants are left
// alone. Values are kept as they are, not as text: a float comes back to the last bit.
// Restore writes only the values that differ now, so a setter that refuses any write in the
// object's present state (a log file name while logging) is not asked; a second round puts back
// what a later write moved again (the two ends of a band clamp each other). A value whose setter
// refuses it stays as the change left it. On the object's thread.

#include "platform/runtime/PropInfo.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

class TPropertyValues {
public:
    // Takes the values of Instance now; Instance must outlive this.
    explicit TPropertyValues(TObject *Instance);

    // Writes back every value that differs from the one taken.
    void Restore() const;

private:
    struct Value {
        const TPropInfo *Prop = nullptr;
        // An ordinal, a float, a string, or (owned sub-object) the sub-object's own values.
        std::variant<std::int64_t, double, QString, std::vector<Value>> Held;
        // The sub-object's class when taken: a replaced sub-object of another class is left alone.
        const TClassInfo *Class = nullptr;
    };
    static std::vector<Value> Take(const TObject &Instance);
    // True when it wrote anything.
    static bool Put(TObject &Instance, const std::vector<Value> &Values);

    TObject *instance_;
    std::vector<Value> values_;
};

// Runs Change; when it raises, every published value of Instance it changed is put back (see
// TPropertyValues) and the exception passes on.
void TakeBackOnFailure(TObject *Instance, const std::function<void()> &Change);
