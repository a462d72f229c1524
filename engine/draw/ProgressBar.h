// A picture of which only a share is shown.
#pragma once

#include <string_view>

#include "engine/picture/Texture.h"
#include "engine/scene/Node.h"
#include "engine/time/Action.h"

namespace drel {

// Anchored at its centre and as large as the whole picture. It fills from the left and starts at 0 percent.
class ProgressBar : public Node {
public:
    // Null, with a warning, when the picture is missing.
    static ProgressBar* create(std::string_view picture);

    // A null texture shows nothing.
    explicit ProgressBar(Texture* texture);

    // Kept within 0 to 100; what is not a number counts as 0.
    void setPercentage(float percentage);
    float percentage() const { return percentage_; }

    void draw(Renderer& renderer, const Placement& placement) override;
    std::string_view shownPicture() const override;

private:
    RefPtr<Texture> texture_;
    float percentage_ = 0;
};

// Takes a progress bar from where it stands to the percentage.
Action progressTo(double seconds, float percentage);

}  // namespace drel
