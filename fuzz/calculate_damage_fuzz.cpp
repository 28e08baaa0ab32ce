// CalculateDamage over arbitrary field texts. The first byte picks the decimal separator
// (even: ".", odd: ","); the rest, split at line feeds, fills edt1 to edt12 in order.
// Every run ends in a base-stage EConvertError, EOverflow or EInvalidOp, or returns with
// at most one sink call as its last action; anything else aborts.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "calc/calculate_damage.hpp"
#include "calc/errors.hpp"
#include "calc/format_settings.hpp"
#include "fuzz_text.hpp"

using namespace calc;

namespace {

constexpr Field Inputs[] = {Field::edt1, Field::edt2, Field::edt3, Field::edt4,  Field::edt5,  Field::edt6,
                            Field::edt7, Field::edt8, Field::edt9, Field::edt10, Field::edt11, Field::edt12};

// Fails the run on a write that the calculation must never make, and on any write after the sink.
class CheckedTexts : public MemoryFieldTexts {
public:
    void SetText(Field field, std::u16string_view text) override
    {
        if (sinkCalled)
            std::abort();
        const bool result = field == Field::lbl17 || field == Field::lbl18 || field == Field::lbl21 ||
                            field == Field::lbl29;
        const bool clamp = field == Field::edt9 && (text == u"100" || text == u"0");
        if (!result && !clamp)
            std::abort();
        MemoryFieldTexts::SetText(field, text);
    }

    bool sinkCalled = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    ProcessFormatSettings = TFormatSettings{(data[0] & 1) != 0 ? u',' : u'.'};
    CheckedTexts texts;
    const std::u16string all = FuzzText(data + 1, size - 1);
    std::vector<std::u16string> inputs;
    std::size_t start = 0;
    for (std::size_t i = 0; i < std::size(Inputs) && start <= all.size(); ++i) {
        const std::size_t end = std::min(all.find(u'\n', start), all.size());
        inputs.push_back(all.substr(start, end - start));
        texts.MemoryFieldTexts::SetText(Inputs[i], inputs.back());
        start = end + 1;
    }

    int sinkCalls = 0;
    const MessageSink sink = [&](std::u16string_view message) {
        if (message != CritChanceMessage)
            std::abort();
        ++sinkCalls;
        texts.sinkCalled = true;
    };
    try {
        CalculateDamage(texts, sink);
    } catch (const EConvertError& error) {
        bool namesAnInput = false;
        for (const std::u16string& input : inputs)
            namesAnInput = namesAnInput || error.Message() == EConvertError::NotAFloat(input).Message();
        if (!namesAnInput || sinkCalls != 0)
            std::abort();
        return 0;
    } catch (const EOverflow&) {
        if (sinkCalls != 0)
            std::abort();
        return 0;
    } catch (const EInvalidOp&) {
        if (sinkCalls != 0)
            std::abort();
        return 0;
    } catch (...) {
        std::abort();
    }
    if (sinkCalls > 1)
        std::abort();
    return 0;
}
