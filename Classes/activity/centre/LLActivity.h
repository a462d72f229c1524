// The base of every page of the activity centre, and the interface through which a page reads and writes its part of
// the centre's list.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "core/LLJson.h"
#include "core/net/Server.h"
#include "engine/scene/Layer.h"

namespace drel {

// Row states of the pages that list claimable rows.
inline constexpr int kRowNotReached = 0;
inline constexpr int kRowClaimable = 1;
inline constexpr int kRowClaimed = 2;

// What a page is given of the list. Each operation does nothing unless the centre overrides it.
class LLActivityDataSource {
public:
    virtual ~LLActivityDataSource() = default;

    // The page's slice of entry `index`; null past the end of the list.
    virtual Json::Value getJsonValue(int type, unsigned index) {
        (void)type;
        (void)index;
        return {};
    }
    virtual void setNewJsonValue(Json::Value& value, int type, unsigned index) {
        (void)value;
        (void)type;
        (void)index;
    }
    virtual void removeJsonValue(int type, unsigned index) {
        (void)type;
        (void)index;
    }
    virtual void shouldRefresh(int type, unsigned index) {
        (void)type;
        (void)index;
    }
};

class LLActivity : public Layer {
public:
    // The height of the centre's top bar, under which the pages place their titles.
    static constexpr int kTopOffset = 158;

    // False when there is no source to read from.
    virtual bool init(LLActivityDataSource* source, int type, unsigned index);

    virtual Json::Value getJsonValue();
    virtual void setNewJsonValue(Json::Value& value);
    virtual void shouldRefresh();
    virtual void removeJsonValue();

    // Copies the centre's slice into the page's own.
    void reload();

    int type() const { return type_; }
    unsigned index() const { return index_; }
    const Json::Value& slice() const { return slice_; }

    // Builds a page of the class: init, then its own reload. Null when init fails.
    template <class Page>
    static Page* createPage(LLActivityDataSource* source, int type, unsigned index) {
        Page* page = drel::create<Page>();
        if (!page || !page->init(source, type, index)) return nullptr;
        page->reload();
        return page;
    }

protected:
    // Where a page stands its background, and the top edge of the room under the centre's bar.
    Point pageCentre() const { return centre_; }
    float pageTop() const;
    LLJson view() const { return LLJson(slice_); }

    // The claim exchange that every page uses: "receivereward" with the "eid" and the page's further members, with
    // its own wording of a lost connection. The page adds what it does with the answer.
    ServerCall claim(int eid, const std::string& failureText, std::initializer_list<JsonMember> members = {});

    // Shows what an answer's rewards are: the reward list with the title, if the answer holds any.
    static void showRewardList(const LLJson& cards, std::string_view title);

    // Sets a member where the value is an object (or null, which becomes one); a damaged slice is left as it is.
    static void setMember(Json::Value& object, const char* key, Json::Value value);

    // The element of an array if it is an object, else null.
    static Json::Value* objectAt(Json::Value& array, int index);

    // Raises the reload flags of the lists that a reward with cards would change.
    static void cardsMayHaveChanged();

    Json::Value slice_;
    Server server_;

private:
    LLActivityDataSource* source_ = nullptr;
    int type_ = 0;
    unsigned index_ = 0;
    Point centre_;
};

}  // namespace drel
