// Fails the test on any logged warning (a missing or damaged picture, sound, text...) that it did not expect.
#pragma once

#include <string>
#include <vector>

namespace drel {

// Takes over the log while it lives. Other lines are printed only if the test fails, or when DREL_LOG is set.
class WarningWatch {
public:
    WarningWatch();
    ~WarningWatch();
    WarningWatch(const WarningWatch&) = delete;
    WarningWatch& operator=(const WarningWatch&) = delete;

    // Warnings that hold this text are fine from now on, and at least one has to come.
    void expect(std::string text) { expected_.push_back(std::move(text)); }
    void allowAll() { allowsAll_ = true; }

    // The warnings since the last call, which then don't fail the test.
    std::vector<std::string> take();

    const std::vector<std::string>& infoLines() const { return infoLines_; }

private:
    void judge() const;

    std::vector<std::string> warnings_;
    std::vector<std::string> infoLines_;
    std::vector<std::string> expected_;
    bool allowsAll_ = false;
};

}  // namespace drel
