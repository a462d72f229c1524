// Readers of the game's small data files. A file that is missing or damaged reads as empty.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Plist.h"

namespace drel {

// The texts of one card in "cardDesc.xml".
struct CardDesc {
    std::map<std::string, std::string, std::less<>> texts;  // by key, such as "name" and "des"
    std::vector<std::string> rsDesc;                        // the titles of its bonds, in the file's order

    std::string text(std::string_view key, std::string_view fallback = {}) const;
};

// By text id, as the file writes it.
using CardDescTable = std::map<std::string, CardDesc, std::less<>>;

struct TaskChapterText {
    struct Stage {
        std::string stid;
        std::string sname;
        std::string provender;
        std::string text;
        std::string icon;
    };

    std::string btid;
    std::string bname;
    std::string bdes;
    std::vector<Stage> info;
};

class LLXMLReader {
public:
    static CardDescTable readDescriptionOfCard();

    // The ids of the cards that the card book leaves out.
    static std::vector<int> readValidCardTextId();

    static Plist readFamilyNames() { return Plist::load("famliyName.plist"); }
    static Plist readNamewords() { return Plist::load("nameWord.plist"); }

    static std::vector<TaskChapterText> readResourceOfTask(std::string_view file);

    // The items of "b.xml", joined with "|".
    static std::string readTest();
};

}  // namespace drel
