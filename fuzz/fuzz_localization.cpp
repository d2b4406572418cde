// Feeds arbitrary bytes to the localization file reader, then treats every entry as a label
// would: placeholders replaced and the text wrapped into rows. Traps when an entry breaks what
// the reader promises (non-empty, valid UTF-8 keys and texts) or a replacement grows the text
// beyond its one-pass bound.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/text/LocalizationParser.h"
#include "app/text/TextLabelLocalization.h"
#include "app/text/TextLocalization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/TextMesh.h"

using Brightfold::LocalizationParser;

namespace {

constexpr size_t kEntriesChecked = 64;
constexpr size_t kWrappedBytes = 512;  // wrapping is quadratic in the words of a text

void check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::setEcho(false);
        return true;
    }();
    (void)quiet;
    static engine::GameObject holder("fuzz label");
    static engine::TextMesh& mesh = holder.addComponent<engine::TextMesh>();

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LocalizationParser::Table table;
    LocalizationParser::fill(table, text, "Localization/Fuzz");

    // The longest replacement is four bytes for a two-byte placeholder.
    const std::vector<std::string> replacements{"%1%2", "", "%9"};
    size_t checked = 0;
    for (const auto& [key, value] : table) {
        if (++checked > kEntriesChecked) break;
        check(!key.empty() && LocalizationParser::isValidUtf8(key));
        check(LocalizationParser::isValidUtf8(value));
        const std::string replaced =
            Brightfold::TextLocalization::applyReplacements(value, replacements);
        check(replaced.size() <= 2 * value.size());
        if (replaced.size() <= kWrappedBytes) {
            mesh.fontSize = 20;
            Brightfold::TextLabelLocalization::wrapTextMesh(&mesh, replaced, 3);
        }
    }
    return 0;
}
