#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/base/Format.h"
#include "engine/draw/Particles.h"
#include "engine/draw/TileMap.h"
#include "engine/io/Files.h"
#include "engine/picture/Image.h"
#include "engine/picture/OpaqueParts.h"
#include "engine/picture/TextureCache.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Tester.h"

namespace drel {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Files = std::map<std::string, std::string>;

std::string contentOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Runs the real program on a small set of sources with one file of each kind.
class PackBuilder : public testing::Test {
protected:
    PackBuilder() {
        write("templates/palette.txt", "red #ff0000\n");
        write("templates/dots.svg",
              "@param tone=red\n@for i 3\n<circle cx='{rand(0,w)}' cy='{t*h}' r='4' fill='{color(tone)}'/>\n@end\n");
        write("art/a.art", "one.png 16x16 dots\nmap.tmx 64x128 dots\nsheet fx\nhit_{1..3}.png 20x20 dots\nend\n");
        write("art/a.particles", "spark.plist texture=one.png count=5 additive=true\n");
        write("texts/a.txt", "hello = 甲 & 乙\\n丙\n");
        write("lists/tips.json", R"(["一", {"n": 2}])");
        write("sound/a.sound", "hit.mp3 0.2 once 0.5 noise notes=900 + bell notes=\"C5 - E5\"\n");
    }

    void write(const std::string& name, const std::string& text) const {
        fs::create_directories((root_ / "sources" / name).parent_path());
        folder_.write("sources/" + name, text);
    }

    bool build(const std::string& pack = "pack") const {
        return std::system(
                   strf("cd '%s' && '%s' sources %s >log 2>&1", root_.string(), DREL_PACK_BUILDER, pack).c_str()) == 0;
    }

    std::string log() const { return contentOf(root_ / "log"); }

    Files files(const std::string& pack = "pack") const {
        Files found;
        for (const auto& entry : fs::directory_iterator(root_ / pack))
            found[entry.path().filename()] = contentOf(entry);
        return found;
    }

    TempFolder folder_;
    fs::path root_ = folder_.path();
};

TEST_F(PackBuilder, GivesTheSameBytesEveryTime) {
    ASSERT_TRUE(build("first")) << log();
    ASSERT_TRUE(build("second")) << log();
    Files first = files("first");
    EXPECT_EQ(first.size(), 10u);
    EXPECT_TRUE(first == files("second"));
    EXPECT_THAT(first["uitext.plist"], HasSubstr("<string>甲 &amp; 乙\n丙</string>"));
}

TEST_F(PackBuilder, WritesWhatTheEngineReads) {
    write("templates/tint.svg",
          "<svg viewBox='0 0 1 1'><rect width='1' height='1' fill='#c86400' opacity='.5'/></svg>");
    write("art/b.art", "sheet tinted\ntint.png 8x8 tint\nend\n");
    ASSERT_TRUE(build()) << log();
    const Tester game(kSmallPhone);
    drel::files::setSearchPaths({folder_.path() + "pack/"});

    const auto texture = Image::load("tinted.pvr.ccz");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->at(5, 5), (Pixel{100, 50, 0, 128}));
    ASSERT_TRUE(frameCache().addSheet("fx.plist"));
    EXPECT_NE(frameCache().find("hit_3.png"), nullptr);
    EXPECT_NE(TileMap::create("map.tmx"), nullptr);
    EXPECT_NE(Particles::create("spark.plist"), nullptr);
}

// What the renderer draws without blending.
TEST_F(PackBuilder, NotesThePartOfEachPictureThatHasNoTransparentPixel) {
    write("templates/block.svg", "<rect x='2' width='{w-2}' height='{h}' fill='#336699'/>\n");
    write("art/b.art", "block.png 32x32 block\nsheet blocks\nwide.png 40x20 block\nend\n");
    ASSERT_TRUE(build()) << log();
    files::setSearchPaths({folder_.path() + "pack/"});

    EXPECT_EQ(findPicture("block.png")->bitmap().opaque, (PixelRect{2, 0, 30, 32}));
    EXPECT_EQ(findPicture("one.png")->bitmap().opaque, PixelRect{});  // dots
    ASSERT_TRUE(frameCache().addSheet("blocks.plist"));
    EXPECT_EQ(frameCache().find("wide.png")->bitmap().opaque, (PixelRect{2, 0, 38, 20}));
    EXPECT_EQ(opaquePartOf("block.png", 16, 16), PixelRect{});  // another picture of that name

    // The notes outlast a run that doesn't make the pictures again.
    ASSERT_TRUE(build());
    EXPECT_EQ(log(), "");
    EXPECT_THAT(files()["opaque.plist"], HasSubstr("<key>blocks.pvr.ccz/wide.png</key>"));
}

TEST_F(PackBuilder, RemakesOnlyWhatChangedAndRemovesOnlyItsOwnFiles) {
    write("art/b.art", "two.png 8x8 dots\nthree.png 8x8 dots\n");
    ASSERT_TRUE(build()) << log();
    ASSERT_TRUE(build());
    EXPECT_EQ(log(), "");

    const std::string before = files()["two.png"];
    folder_.write("pack/foreign.png", "kept");
    fs::remove(root_ / "pack/hit.mp3");
    write("art/b.art", "two.png 8x8 dots tone=#00ff00\n");
    ASSERT_TRUE(build());
    EXPECT_THAT(log(), HasSubstr(" 2 written"));
    Files after = files();
    EXPECT_NE(after["two.png"], before);
    EXPECT_TRUE(after.contains("hit.mp3"));
    EXPECT_TRUE(after.contains("foreign.png"));
    EXPECT_FALSE(after.contains("three.png"));
}

TEST_F(PackBuilder, FailedRunLeavesNothingWrongMarkedAsCurrent) {
    write("art/b.art", "two.png 8x8 dots\n");
    ASSERT_TRUE(build()) << log();
    const Files good = files();

    write("templates/broken.svg", "<g>\n");
    write("art/b.art", "two.png 9x9 dots\nbad.png 8x8 broken\n");
    EXPECT_FALSE(build());
    EXPECT_THAT(log(), HasSubstr("b.art:2: bad SVG"));

    write("art/b.art", "two.png 8x8 dots\n");
    ASSERT_TRUE(build());
    EXPECT_TRUE(files() == good);
}

TEST_F(PackBuilder, NamesTheFileAndLineOfAFault) {
    const struct {
        const char* file;
        const char* secondLine;
        const char* report;
    } kCases[] = {
        {"art/z.art", "x.png 8x8 nothing", "unknown template \"nothing\""},
        {"art/z.art", "one.png 8x8 dots", "duplicate name \"one.png\", first at sources/art/a.art:1"},
        {"art/z.art", "x.png 8x0 dots", "bad size"},
        {"art/z.art", "x.png 8.5x8 dots", "bad size"},
        {"art/z.art", "x.png 9000x8 dots", "bad size"},
        {"art/z.art", "x.tmx 65x64 dots", "bad size"},
        {"art/z.art", "../x.png 8x8 dots", "the pack has no folders"},
        {"art/z.art", "x.png 8x8 dots tint=red", "\"dots\" has no parameter \"tint\""},
        {"art/z.art", "x.png 8x8 dots tone=mauve", "sources/templates/dots.svg:3: unknown colour \"mauve\""},
        {"art/z.art", "x{1..3}.png 8x8 dots seed={1,2}", "the {lists} of a row differ"},
        {"art/z.art", "sheet s\n  x.png 8x8 dots", "a sheet has one name"},
        {"art/z.particles", "p.plist texture=none.png", "unknown picture"},
        {"templates/z.svg", "@if 1", "this block has no @end"},
        {"texts/z.txt", "hello = again", "duplicate text"},
        {"lists/z.json", "[1 2]", "Missing ','"},
        {"sound/z.sound", "x.mp3 1 once 1 kazoo notes=A4", "unknown voice"},
        {"sound/z.sound", "x.mp3 1 once 1 bell notes=H4", "\"H4\" is no pitch"},
    };
    for (const auto& [file, secondLine, report] : kCases) {
        write(file, strf("\n%s\n", secondLine));
        EXPECT_FALSE(build()) << secondLine;
        EXPECT_THAT(log(), HasSubstr(strf("%s:2: %s", file, report)));
        fs::remove(root_ / "sources" / file);
    }

    // A map's tile set is a sheet's picture, by its name.
    write("art/z.art", "sheet map_tiles\nx.png 8x8 dots\nend\n");
    EXPECT_FALSE(build());
    EXPECT_THAT(log(), HasSubstr("z.art:2: duplicate name \"map_tiles.pvr.ccz\""));
}

TEST_F(PackBuilder, NamesTheFileAndLineOfAFaultyCard) {
    const Files sound = {
        {"jobs.txt", "猛将|1|3|150|50|700|1000|500|300\n"},
        {"skills.txt", "20400|劈砍|文\n20000|统帅|文\n"},
        {"generals.txt", "10000|甲|5|猛将|100 100 100 100|劈砍|劈砍|统帅|文\n"},
        {"offerings.txt", ""},
        {"equipment.txt", "16000|刀|3|10 1|0 0|文\n"},
        {"items.txt", ""},
        {"bonds.txt", "缘|atk|10|甲|刀\n"},
        {"pictures/all.txt", "甲|dots\n刀|dots\n劈砍|dots\n统帅|dots\n"},
    };
    for (const auto& [file, rows] : sound) write("cards/" + file, rows);
    write(
        "templates/card.svg",
        "@template card-plate\n@param back=0 subject=0 framed=0 stars=0 main=0 cap=0 metal=0 trim=0 pose=0\n@include {subject}\n"
        "@template card-icon\n@include card-plate\n");
    ASSERT_TRUE(build()) << log();

    const struct {
        const char* file;
        const char* addedRow;
        const char* report;
    } kCases[] = {
        {"generals.txt", "10001|乙|5|猛将|1 1 1 1|劈砍|横扫|-|文", "2: unknown skill \"横扫\""},
        {"generals.txt", "10001|乙|5|猛将|1 1 1 1|劈砍|统帅|-|文", "2: \"统帅\" is an entry skill"},
        {"generals.txt", "10001|乙|5|厨子|1 1 1 1|劈砍|劈砍|-|文", "2: unknown job"},
        {"generals.txt", "10001|乙|6|猛将|1 1 1 1|劈砍|劈砍|-|文", "2: bad stars"},
        {"generals.txt", "10001|乙|5|猛将|1 1 1|劈砍|劈砍|-|文", "2: expected 4 numbers"},
        {"generals.txt", "10000|乙|5|猛将|1 1 1 1|劈砍|劈砍|-|文", "2: duplicate id"},
        {"skills.txt", "20407|空|文", "3: the battle has no skill 20407"},
        {"items.txt", "16001|丹|3|no|文", "1: bad id"},
        {"items.txt", "21000|刀|3|no|文", "1: duplicate name"},
        {"items.txt", "21000|丹|3|no|", "1: column 5 has no text"},
        {"items.txt", "21000|丹|3", "1: expected 5 columns"},
        {"items.txt", "21000|丹|3|no|文", "1: \"丹\" has no picture"},
        {"bonds.txt", "义|hp|10|甲 乙|-", "2: unknown general \"乙\""},
        {"bonds.txt", "义|hp|10|甲|劈砍", "2: unknown piece of equipment"},
        {"bonds.txt", "义|hp|10|甲|-", "2: a bond needs a second general"},
        {"pictures/all.txt", "乙|dots", "5: unknown card"},
    };
    for (const auto& [file, addedRow, report] : kCases) {
        write(strf("cards/%s", file), sound.at(file) + addedRow);
        EXPECT_FALSE(build()) << addedRow;
        EXPECT_THAT(log(), HasSubstr(strf("%s:%s", file, report)));
        write(strf("cards/%s", file), sound.at(file));
    }

    // Colours and the pose don't make a bust another general's, and a part that its row leaves out is the usual one.
    write("templates/bust.svg", "@param face=0 hat=0 hold=0 main=0 mark=0 nose=0 pose=0\n");
    write("cards/generals.txt", sound.at("generals.txt") + "10001|乙|5|猛将|1 1 1 1|劈砍|劈砍|-|文\n");
    const std::string pictures = "甲|bust hat=helmet hold=spear\n刀|dots\n劈砍|dots\n统帅|dots\n";
    for (const char* same : {"hold=spear face=oval main=red hat=helmet", "hold=spear hat=helmet pose=raised"}) {
        write("cards/pictures/all.txt", pictures + strf("乙|bust %s\n", same));
        EXPECT_FALSE(build()) << same;
        EXPECT_THAT(log(), HasSubstr("all.txt:5: \"乙\" has the same parts as \"甲\""));
    }
    for (const char* other : {"hold=spear hat=helmet mark=scar", "hold=spear hat=helmet nose=hooked"}) {
        write("cards/pictures/all.txt", pictures + strf("乙|bust %s\n", other));
        EXPECT_TRUE(build()) << log();
    }
}

}  // namespace
}  // namespace drel
