// The two front doors of the unions: the screen that offers to found or join one, and the union's home with its news
// and a button for each of the union's screens.
#pragma once

#include <vector>

#include "core/LLJson.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "ui/layout/Line.h"
#include "ui/list/LLScrollView.h"

namespace drel {

class LLUnionLayer : public Layer {
public:
    static LLUnionLayer* create() { return drel::create<LLUnionLayer>(); }

    LLUnionLayer();

    void createBtnOntouched();
    void joinBtnOnTouched();
};

class LLUnionHomeLayer : public Layer {
public:
    static constexpr int kNewsRows = 10;

    static LLUnionHomeLayer* create(const LLJson& answer) { return drel::create<LLUnionHomeLayer>(answer); }

    explicit LLUnionHomeLayer(const LLJson& answer);

    void reload(const LLJson& answer);

    // The panel of the news rows, tagged 0 to 9 for the events and 10 to 19 for their times.
    Node* news() const { return news_; }

private:
    RefPtr<LLScrollView> view_;
    RefPtr<Label> name_;
    RefPtr<Label> level_;
    RefPtr<ui::Field> members_;
    RefPtr<ui::Field> exp_;
    RefPtr<Label> bulletin_;
    RefPtr<Node> news_;
    float newsLeft_ = 20;
};

}  // namespace drel
