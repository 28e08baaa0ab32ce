#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "planner/build_texts.hpp"
#include "planner/field_operands.hpp"
#include "planner/field_values.hpp"
#include "planner/search_bound.hpp"
#include "planner/set_texts.hpp"

namespace planner {

// The values a list's sets give each field, as whole units at one power of ten for the field, so
// that a set's value is A's units plus each slot's change, added as integers. Every value a set can
// reach is converted once, as the set's text would be by ParseNumber, into its operand. A field
// whose values do not fit (a change finer than 10^-27, or sums near 2^62 units) leaves the list
// to be weighed from its texts.
class SetValues {
public:
    explicit SetValues(const ItemSets& sets);

    const ItemSets& Sets() const { return sets_; }

    // Whether every field's values are held in units; where not, nothing below may be asked.
    bool InUnits() const { return inUnits_; }

    std::int64_t AUnits(std::size_t field) const { return fields_[field].aUnits; }
    // The power of ten a field's units are: each unit is 10^exponent, exponent in -27..0.
    int Exponent(std::size_t field) const { return fields_[field].exponent; }
    // Whether A's own texts are read as the value nearest their exact values, as every other
    // text written from units is.
    bool ReadsANearest() const;
    // What a slot's choice adds to the field, in its units.
    std::int64_t ChangeUnits(std::size_t slot, std::size_t choice, std::size_t field) const
    {
        return changes_[slot][choice][field];
    }
    bool Faulty(std::size_t slot, std::size_t choice) const { return faulty_[slot][choice]; }

    // The operand of the field's text in a set whose units sum to `units`: A's own text where the
    // sum is A's, else the text of the exact value.
    // Where converted ahead, else none: then ConvertAt gives it.
    const FieldOperand* ConvertedOperandAt(std::size_t field, std::int64_t units) const
    {
        const Converted* converted = Find(field, units);
        return converted ? &converted->operand : nullptr;
    }
    FieldOperand ConvertAt(std::size_t field, std::int64_t units) const;

    // A range holding ParseNumber's value of the field's text in every set whose units lie from lo
    // to hi; none where some such text is not a number. Every text written from units is read as
    // the extended value nearest its exact value, which never falls as the value rises; only A's own
    // text may be read otherwise, and it is taken in where the range holds A's units.
    std::optional<FieldRange> RangeOf(std::size_t field, std::int64_t lo, std::int64_t hi) const;

private:
    struct Converted {
        FieldValue value;
        FieldOperand operand;
    };
    struct Field {
        int exponent = 0;          // units are 10^exponent, exponent in -27..0
        std::int64_t aUnits = 0;
        FieldValue aParsed;        // A's text as ParseNumber reads it
        FieldValue aNearest;       // A's exact value written plainly, as a set's text would be
        std::vector<std::int64_t> reachable;  // ascending; empty where too many to convert ahead
        std::vector<Converted> converted;     // beside reachable
        std::int64_t first = 0;               // the least reachable sum, where `index` is used
        std::vector<std::int32_t> index;      // reachable's position of first + k, −1 for none
    };

    FieldValue NearestAt(std::size_t field, std::int64_t units) const;
    // Inline with ConvertedOperandAt, as a search looks up a few operands for every set it weighs.
    const Converted* Find(std::size_t i, std::int64_t units) const
    {
        const Field& field = fields_[i];
        if (field.index.empty())
            return FindReachable(i, units);
        if (units < field.first || units - field.first >= static_cast<std::int64_t>(field.index.size()))
            return nullptr;
        const std::int32_t k = field.index[static_cast<std::size_t>(units - field.first)];
        return k < 0 ? nullptr : &field.converted[static_cast<std::size_t>(k)];
    }
    const Converted* FindReachable(std::size_t field, std::int64_t units) const;
    void Reach(std::size_t field);

    const ItemSets& sets_;
    bool inUnits_ = true;
    std::array<Field, InputCount> fields_;
    std::vector<std::vector<std::array<std::int64_t, InputCount>>> changes_;  // by slot, then choice
    std::vector<std::vector<bool>> faulty_;
};

}  // namespace planner
