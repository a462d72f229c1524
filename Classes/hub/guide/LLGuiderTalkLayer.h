// The guide's portrait with a speech bubble. Empty lists use it for their hint too.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace drel {

class Label;

// 540 x 400, anchored at its centre.
class LLGuiderTalkLayer : public Node {
public:
    static LLGuiderTalkLayer* create(std::string_view words = {});

    explicit LLGuiderTalkLayer(std::string_view words);

    void setTalkWord(std::string_view words);

private:
    RefPtr<Label> words_;
};

namespace LLTools {

// A bubble with the words, centred on the point.
LLGuiderTalkLayer* createTalkWordLayer(std::string_view words, Point point);

}  // namespace LLTools
}  // namespace drel
