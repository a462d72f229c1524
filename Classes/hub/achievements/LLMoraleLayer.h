// Morale and achievements: the morale screen with a row for each category, and the category screen that it pushes.
#pragma once

#include <map>
#include <string>

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "ui/layout/TopBar.h"
#include "ui/list/Lists.h"

namespace drel {

class LLMoraleLayer : public Layer {
public:
    struct Category {
        int type = 0;
        std::string title;
        int current = 0;
        int total = 0;
        int morale = 0;
    };

    // From the "list" of the "achievementlist" answer.
    static LLMoraleLayer* create(const LLJson& morale) { return drel::create<LLMoraleLayer>(morale); }

    explicit LLMoraleLayer(const LLJson& morale);

    void reload(const LLJson& morale);
    void setCompleteProgress(double percent);

    // Each category is asked for once while the screen lasts.
    void requestForAchievement(int type);

protected:
    void onEnter() override;

private:
    void buildRow(LLTableViewCell& row, const Category& category);
    void successToGetAchievement(int type, const LLJson& list);

    Server server_{kNetworkFailure};
    RefPtr<Label> total_;
    RefPtr<Label> vipBonus_;
    RefPtr<ProgressBar> completion_;
    RefPtr<Label> completionText_;
    RefPtr<ui::RecordTable<Category>> table_;
    std::map<int, LLJson> categories_;
};

class LLAchievementLayer : public Layer {
public:
    struct Achievement {
        std::string title;
        std::string level;
        std::string morale;
        std::string description;
    };

    // From the "list" of an "achievementinfo" answer. It pops itself off the hub.
    static LLAchievementLayer* create(const LLJson& list) { return drel::create<LLAchievementLayer>(list); }

    explicit LLAchievementLayer(const LLJson& list);

    void showTable();

private:
    enum Tab { kDoing = 0, kDone = 1 };

    void itemMenuOnTouched(int tab);
    void buildRow(LLTableViewCell& row, const Achievement& achievement) const;

    std::vector<Achievement> lists_[2];
    Tab shown_ = kDoing;
    RefPtr<ui::RecordTable<Achievement>> table_;
};

}  // namespace drel
