// A value of an XML property list. Reading never fails: what is missing or of another kind is null, 0 or empty.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace drel {

class Plist {
public:
    // Null, with a warning, when the resource is missing or damaged.
    static Plist load(std::string_view name);

    // Null when the text is no property list.
    static Plist parse(std::string_view xml);

    bool isNull() const { return kind_ == Kind::null; }
    bool isArray() const { return kind_ == Kind::array; }
    bool isDictionary() const { return kind_ == Kind::dictionary; }

    // Texts, numbers and booleans convert to one another, since files write numbers either way.
    // The content of a <data> element is a text.
    const std::string& toText() const { return text_; }
    double toDouble(double fallback = 0) const;
    float toFloat(float fallback = 0) const;
    int toInt(int fallback = 0) const;
    bool toBool() const { return text_ == "true" || toDouble() != 0; }

    bool has(std::string_view key) const { return places_.contains(key); }
    const Plist& operator[](std::string_view key) const;
    const Plist& operator[](std::size_t index) const;

    // The items of an array, or the values of a dictionary, in the file's order.
    std::size_t size() const { return items_.size(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // A dictionary's keys, in the file's order.
    std::span<const std::string> keys() const { return keys_; }

private:
    friend class PlistReader;
    enum class Kind { null, scalar, array, dictionary };

    Kind kind_ = Kind::null;
    std::string text_;
    std::vector<Plist> items_;
    std::vector<std::string> keys_;
    std::map<std::string, std::size_t, std::less<>> places_;
};

// The XML property list of a dictionary of texts.
std::string toPlistXml(const std::map<std::string, std::string, std::less<>>& texts);

}  // namespace drel
