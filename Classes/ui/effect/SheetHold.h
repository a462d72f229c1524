// Keeps a sprite sheet loaded for as long as anybody holds it, so that one screen's leaving can't unload another's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drel::ui {

// A member of the screen: `ui::SheetHold digits_{"ui_num_word"};`
class SheetHold {
public:
    // The sheet is "<stem>.plist" with "<stem>.pvr.ccz".
    explicit SheetHold(std::string_view stem);
    SheetHold(const SheetHold& other) : SheetHold(other.stem_) {}
    SheetHold& operator=(const SheetHold&) = delete;
    ~SheetHold();

    // Reads the lists and decodes the pictures of these sheets on workers, so that holding them later costs little.
    static void prefetch(const std::vector<std::string>& stems);

    // Whether a screen holds that sheet.
    static bool isHeld(std::string_view stem);

private:
    std::string stem_;
};

}  // namespace drel::ui
