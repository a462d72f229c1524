/*
 * Turns texts, JSON files and particle rows into XML property lists and adds them to the pack. The
 * three add functions build or read a Json::Value, which toPropertyList passes to the recursive
 * write. readJson keeps the parser strict and converts its report into a SourceError. addParticles
 * asks the pack for textures, so the pictures have to be in the pack before it runs.
 */
#include "assets/builder/data/PropertyLists.h"

#include <json/json.h>

#include <sstream>

#include "engine/base/Format.h"

namespace drel::assets {

namespace {

// Writes a value and, one tab deeper, whatever it contains. JsonCpp returns member names sorted,
// so the output doesn't depend on the order in which keys were added.
void write(const Json::Value& value, const std::string& indent, std::string& xml) {
    const auto line = [&](const std::string& text) { xml += indent + text + "\n"; };
    switch (value.type()) {
        case Json::objectValue:
            line("<dict>");
            for (const std::string& key : value.getMemberNames()) {
                line("\t<key>" + escapeXml(key) + "</key>");
                write(value[key], indent + "\t", xml);
            }
            return line("</dict>");
        case Json::arrayValue:
            line("<array>");
            for (const Json::Value& item : value) write(item, indent + "\t", xml);
            return line("</array>");
        case Json::booleanValue: return line(value.asBool() ? "<true/>" : "<false/>");
        case Json::intValue:
        case Json::uintValue: return line("<integer>" + value.asString() + "</integer>");
        // Nine significant digits; 12.0 is written as 12, and the tag alone keeps it a real.
        case Json::realValue: return line(strf("<real>%.9g</real>", value.asDouble()));
        // JsonCpp gives an empty text for null, so a null ends up as an empty string element.
        case Json::nullValue:
        case Json::stringValue: return line("<string>" + escapeXml(value.asString()) + "</string>");
    }
}

std::string withLineBreaks(std::string text) {
    // Each replacement removes a backslash and the search goes on from the new line break, so the
    // loop ends.
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
}

// Settings carry no type of their own: "true" becomes a boolean, "12" a real, since toNumber
// returns a double, and the rest stays text.
Json::Value typed(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    return isNumber(text) ? Json::Value(toNumber(text)) : Json::Value(text);
}

}  // namespace

std::string toPropertyList(const Json::Value& root) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    write(root, "", xml);
    return xml + "</plist>\n";
}

Json::Value readJson(const Path& path) {
    Json::CharReaderBuilder reader;
    reader["rejectDupKeys"] = true;
    reader["failIfExtra"] = true;
    std::istringstream text(readFile(path));
    Json::Value root;
    std::string report;
    if (Json::parseFromStream(reader, text, &root, &report)) return root;

    Origin origin{path.string()};
    std::sscanf(report.c_str(), "* Line %d", &origin.line);
    throw SourceError(origin, std::string(trim(split(report, '\n').at(1))));
}

void addTexts(Pack& pack, const Path& folder) {
    Json::Value texts(Json::objectValue);
    // Kept across the files, so that a key repeated in another table is caught too.
    std::map<std::string, Origin> origins;
    for (const Path& path : filesIn(folder, ".txt")) {
        for (const Line& row : readRows(path)) {
            const Setting setting = blame(row.origin, [&] { return splitSetting(row.text); });
            const std::string key(trim(setting.first));
            const auto [first, isNew] = origins.emplace(key, row.origin);
            if (!isNew)
                throw SourceError(row.origin, strf("duplicate text \"%s\", first at %s", key, first->second.text()));
            texts[key] = withLineBreaks(std::string(trim(setting.second)));
        }
    }
    pack.addFile("uitext.plist", {folder.string()}, toPropertyList(texts));
}

void addLists(Pack& pack, const Path& folder) {
    for (const Path& path : filesIn(folder, ".json")) {
        pack.addFile(path.stem().string() + ".plist", {path.string()}, toPropertyList(readJson(path)));
    }
}

void addParticles(Pack& pack, const Path& folder) {
    for (const Path& path : filesIn(folder, ".particles")) {
        for (const Line& row : readRows(path)) {
            blame(row.origin, [&] {
                const auto words = splitWords(row.text);
                Json::Value system(Json::objectValue);
                // Word 0 is the name of the file, so the settings start at 1; a key given twice
                // keeps its last value.
                for (std::size_t i = 1; i < words.size(); ++i) {
                    const auto [key, value] = splitSetting(words[i]);
                    system[key] = typed(value);
                }
                if (system.isMember("texture") && !pack.has(system["texture"].asString())) {
                    throw Fault(strf("unknown picture \"%s\"", system["texture"].asString()));
                }
                pack.addFile(words.at(0), row.origin, toPropertyList(system));
            });
        }
    }
}

}  // namespace drel::assets
