/*
 * Parses XML with libplist, copies its tree into `Plist` values and frees the tree, so that no
 * value depends on the library's memory. Text passes a nesting check before it is parsed, which
 * also bounds the recursion of the copying. Scalars are kept as text, whatever their type, and
 * turned into numbers when asked. Lookups that find nothing lead to one shared null value, so they
 * can be chained.
 */
#include "engine/io/Plist.h"

#include <plist/plist.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace drel {
namespace {

constexpr int kDeepestNesting = 64;

using Tree = std::unique_ptr<void, decltype(&plist_free)>;

struct Freer {
    void operator()(void* memory) const { std::free(memory); }
};
template <class T>
using Malloced = std::unique_ptr<T, Freer>;

// libplist frees its tree recursively, so absurd nesting has to be refused before it is parsed.
bool isTooDeep(std::string_view xml) {
    int depth = 0;
    // Stops as soon as the limit is passed: 64 open containers are accepted, the 65th is refused.
    for (std::size_t open = xml.find('<'); open != xml.npos && depth <= kDeepestNesting;) {
        const std::size_t next = xml.find('<', open + 1);
        // Reaches up to the next "<", so it includes any text after the tag. For the last tag
        // `next` is npos, and substr cuts the length to what is left.
        const std::string_view tag = xml.substr(open + 1, next - open - 1);
        // "<dict/>" opens and closes at once, so it adds no level.
        if ((tag.starts_with("dict") || tag.starts_with("array")) && tag.find("/>") == tag.npos) ++depth;
        // Held at 0, so that stray closing tags can't offset the real nesting that follows them.
        if (tag.starts_with("/dict") || tag.starts_with("/array")) depth = std::max(0, depth - 1);
        open = next;
    }
    return depth > kDeepestNesting;
}

template <class Value>
Value valueOf(plist_t node, void (*get)(plist_t, Value*)) {
    // Starts as 0 or null, which is what remains if the getter writes nothing.
    Value value{};
    get(node, &value);
    return value;
}

std::string shortestText(double number) {
    char digits[32];
    // to_chars gives the fewest digits that read back as the same number, in any locale: 0.1
    // becomes "0.1". The longest double takes 24 characters, so the buffer suffices.
    return {digits, std::to_chars(digits, std::end(digits), number).ptr};
}

std::string scalarText(plist_t node) {
    std::uint64_t length = 0;
    const char* bytes = nullptr;
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: return valueOf(node, plist_get_bool_val) ? "1" : "0";
        // Negative integers arrive as their unsigned bit pattern: 18446744073709551611 becomes
        // "-5".
        case PLIST_UINT: return std::to_string(static_cast<std::int64_t>(valueOf(node, plist_get_uint_val)));
        case PLIST_REAL: return shortestText(valueOf(node, plist_get_real_val));
        case PLIST_STRING: bytes = plist_get_string_ptr(node, &length); break;
        case PLIST_DATA: bytes = plist_get_data_ptr(node, &length); break;
        default: break;
    }
    // The bytes still belong to the node, so they are copied by length before the tree goes. A
    // type without a case above gives an empty text.
    return bytes ? std::string(bytes, length) : std::string();
}

}  // namespace

// Copies libplist's tree into values.
class PlistReader {
public:
    static Plist read(plist_t node) {
        Plist value;
        switch (plist_get_node_type(node)) {
            case PLIST_ARRAY: readArray(node, value); break;
            case PLIST_DICT: readDictionary(node, value); break;
            default: value.kind_ = Plist::Kind::scalar; value.text_ = scalarText(node);
        }
        return value;
    }

private:
    static void readArray(plist_t node, Plist& array) {
        array.kind_ = Plist::Kind::array;
        // The caller has to free the iterator, while the items stay the tree's own.
        const Malloced<void> cursor(valueOf(node, plist_array_new_iter));
        while (true) {
            plist_t item = nullptr;
            plist_array_next_item(node, cursor.get(), &item);
            if (!item) return;
            array.items_.push_back(read(item));
        }
    }

    static void readDictionary(plist_t node, Plist& dictionary) {
        dictionary.kind_ = Plist::Kind::dictionary;
        const Malloced<void> cursor(valueOf(node, plist_dict_new_iter));
        while (true) {
            char* key = nullptr;
            plist_t item = nullptr;
            plist_dict_next_item(node, cursor.get(), &key, &item);
            // Each key is a copy that the caller has to free. It is owned before the check, so
            // that leaving the loop frees it too.
            const Malloced<char> ownedKey(key);
            if (!key || !item) return;
            // The place is the size before the item is added: 0 for the first. `keys_` and
            // `items_` grow together, so one index serves both.
            dictionary.places_[key] = dictionary.items_.size();
            dictionary.keys_.emplace_back(key);
            dictionary.items_.push_back(read(item));
        }
    }
};

Plist Plist::load(std::string_view name) {
    const std::optional<std::string> xml = files::read(name);
    if (!xml) return {};
    Plist value = parse(*xml);
    // A missing file has returned above, after `files::read` logged it, so one failure gives one
    // warning. An empty dictionary is not null and gives none.
    if (value.isNull()) logWarning("Damaged property list: %s", name);
    return value;
}

Plist Plist::parse(std::string_view xml) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (xml.starts_with(kByteOrderMark)) xml.remove_prefix(kByteOrderMark.size());
    if (xml.empty() || isTooDeep(xml)) return {};
    const std::string terminated(xml);  // the parser may look one byte past a truncated text
    plist_t root = nullptr;
    plist_from_xml(terminated.c_str(), static_cast<std::uint32_t>(terminated.size()), &root);
    const Tree tree(root, plist_free);
    return root ? PlistReader::read(root) : Plist();
}

double Plist::toDouble(double fallback) const {
    // from_chars accepts neither leading blanks nor a plus sign. " +12.5px" starts at 2 and gives
    // 12.5, as what follows the number is ignored.
    const std::size_t start = std::min(text_.find_first_not_of(" \t\r\n+"), text_.size());
    double number = fallback;
    std::from_chars(text_.data() + start, text_.data() + text_.size(), number);
    // Text that is no number, or is out of range, leaves the fallback in place. from_chars does
    // accept "inf" and "nan", which are turned away here.
    return std::isfinite(number) ? number : fallback;
}

float Plist::toFloat(float fallback) const {
    return static_cast<float>(std::clamp<double>(toDouble(fallback), -FLT_MAX, FLT_MAX));
}

int Plist::toInt(int fallback) const {
    // Clamped first, since converting a double that the type can't hold is undefined: "3000000000"
    // gives 2147483647. Fractions are cut towards zero, so "-2.9" gives -2.
    return static_cast<int>(std::clamp<double>(toDouble(fallback), INT_MIN, INT_MAX));
}

const Plist& Plist::operator[](std::string_view key) const {
    const auto place = places_.find(key);
    // A missing key becomes the index just past the end, which the other operator answers with the
    // null value.
    return (*this)[place == places_.end() ? size() : place->second];
}

const Plist& Plist::operator[](std::size_t index) const { return index < size() ? items_[index] : lasting<Plist>(); }

std::string toPlistXml(const std::map<std::string, std::string, std::less<>>& texts) {
    const Tree tree(plist_new_dict(), plist_free);
    // The dictionary takes over each new node, so freeing the tree frees them all.
    for (const auto& [key, text] : texts) plist_dict_set_item(tree.get(), key.c_str(), plist_new_string(text.c_str()));
    char* xml = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(tree.get(), &xml, &length);
    const Malloced<char> ownedXml(xml);
    return xml ? std::string(xml, length) : std::string();
}

}  // namespace drel
