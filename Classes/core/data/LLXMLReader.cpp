#include "core/data/LLXMLReader.h"

#include <tinyxml.h>

#include "core/LLJson.h"
#include "core/cipher/Cipher.h"
#include "core/tools/Texts.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace drel {
namespace {

using Elements = std::vector<const TiXmlElement*>;

std::string orEmpty(const char* text) { return text ? text : ""; }

Elements childrenOf(const TiXmlElement* parent) {
    Elements children;
    for (const auto* child = parent ? parent->FirstChildElement() : nullptr; child;
         child = child->NextSiblingElement()) {
        children.push_back(child);
    }
    return children;
}

// The children of the resource's root element, which live as long as `document`.
Elements loadElements(TiXmlDocument& document, std::string_view name) {
    const std::string path = files::find(name);
    if (document.LoadFile(path.c_str(), TIXML_ENCODING_UTF8)) return childrenOf(document.RootElement());
    logWarning("loadFile falied:%s", path.empty() ? name : path);
    return {};
}

CardDesc readCard(const TiXmlElement* card) {
    CardDesc desc;
    for (const TiXmlElement* child : childrenOf(card)) {
        if (orEmpty(child->Value()) == "rs") {
            if (std::string title = orEmpty(child->Attribute("name")); !title.empty()) desc.rsDesc.push_back(title);
        } else if (std::string text = orEmpty(child->GetText()); !text.empty()) {
            desc.texts[child->Value()] = text;
        }
    }
    return desc;
}

TaskChapterText readChapter(const TiXmlElement* element) {
    TaskChapterText chapter{orEmpty(element->Attribute("id")), orEmpty(element->Attribute("name"))};
    for (const TiXmlElement* child : childrenOf(element)) {
        if (orEmpty(child->Value()) == "text") {
            chapter.bdes = orEmpty(child->GetText());
            continue;
        }
        chapter.info.push_back({.stid = orEmpty(child->Attribute("id")),
                                .sname = orEmpty(child->Attribute("name")),
                                .provender = orEmpty(child->Attribute("use")),
                                .text = orEmpty(child->GetText()),
                                .icon = orEmpty(child->Attribute("icon"))});
    }
    return chapter;
}

}  // namespace

std::string CardDesc::text(std::string_view key, std::string_view fallback) const {
    const auto found = texts.find(key);
    return found != texts.end() ? found->second : std::string(fallback);
}

CardDescTable LLXMLReader::readDescriptionOfCard() {
    constexpr std::string_view kFile = "cardDesc.xml";
    logTrace("LLXMLReader::readDescriptionOfCard!!!!!!!!");
    logTrace("readDescriptionOfCard path %s", files::find(kFile));
    CardDescTable table;
    TiXmlDocument document;
    for (const TiXmlElement* card : loadElements(document, kFile)) {
        const std::string id = orEmpty(card->Attribute("id"));
        if (id.empty()) continue;
        logTrace("read xml cardId = %s", id);
        table[id] = readCard(card);
    }
    return table;
}

std::vector<int> LLXMLReader::readValidCardTextId() {
    return LLJson::parse(decipher(files::read("confi.db").value_or("")))["unactivity"].toInts();
}

std::vector<TaskChapterText> LLXMLReader::readResourceOfTask(std::string_view file) {
    std::vector<TaskChapterText> chapters;
    TiXmlDocument document;
    for (const TiXmlElement* chapter : loadElements(document, file)) chapters.push_back(readChapter(chapter));
    return chapters;
}

std::string LLXMLReader::readTest() {
    TiXmlDocument document;
    const Elements groups = loadElements(document, "b.xml");
    std::vector<std::string> items;
    for (const TiXmlElement* item : childrenOf(groups.empty() ? nullptr : groups.front())) {
        if (orEmpty(item->Value()) == "item") items.push_back(orEmpty(item->GetText()));
    }
    return LLTools::join(items, "|");
}

}  // namespace drel
