#include "tests/support/TourFigures.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/base/Format.h"
#include "engine/picture/TextureCache.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace drel {
namespace {

constexpr int kRedraws = 9;

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Spread {
    double median;
    double p99;
};

Spread spreadOf(std::vector<double> times) {
    std::ranges::sort(times);
    const auto at = [&](double share) { return times[static_cast<std::size_t>(share * (times.size() - 1) + 0.5)]; };
    return {at(0.5), at(0.99)};
}

// Quads in the frame's order, from one texture, in one call, with nothing of the engine in between: what a frame
// of as many quads of the same size would cost at the least.
class RawQuads {
public:
    explicit RawQuads(int quads) : corners_(static_cast<std::size_t>(quads) * 6) {
        addShader(GL_VERTEX_SHADER, R"(attribute vec4 corner;
            varying vec2 texel; void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); texel = corner.zw; })");
        addShader(GL_FRAGMENT_SHADER, R"(precision highp float; uniform sampler2D picture; varying vec2 texel;
            void main() { gl_FragColor = texture2D(picture, texel); })");
        glBindAttribLocation(program_, 0, "corner");
        glLinkProgram(program_);
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        const std::vector<Pixel> pixels(64 * 64, {100, 50, 20, 200});
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    ~RawQuads() {
        glDeleteTextures(1, &texture_);
        glDeleteProgram(program_);
    }

    // Each quad covers the screen's area shared out among them.
    void draw() {
        const std::size_t quads = corners_.size() / 6;
        const float side = quads ? 2.0f / std::sqrt(static_cast<float>(quads)) : 0;
        for (std::size_t quad = 0; quad < quads; ++quad) {
            const float x = -1 + side * static_cast<float>(quad % 16) / 16;
            const float y = -1 + side * static_cast<float>(quad / 16 % 16) / 16;
            const float corners[6][2] = {{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}};
            for (int corner = 0; corner < 6; ++corner) {
                corners_[quad * 6 + corner] = {x + corners[corner][0] * side, y + corners[corner][1] * side,
                                               corners[corner][0], corners[corner][1]};
            }
        }
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Corner), corners_.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners_.size()));
        glFinish();
    }

private:
    struct Corner {
        float x, y, u, v;
    };

    void addShader(GLenum kind, const char* source) const {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
        glDeleteShader(shader);
    }

    GLuint program_ = glCreateProgram();
    GLuint texture_ = 0;
    std::vector<Corner> corners_;
};

}  // namespace

bool TourFigures::wanted() { return std::getenv("DREL_TOUR_FIGURES") != nullptr; }

// The opening is the last step that delivered an answer, or else the longest, with the first frame; the game's work
// a frame is taken over the steps after it, in which the screen came to rest.
void TourFigures::beforeShot(desktop::Driver& driver) {
    const double firstDraw = millisecondsOf([&] {
        driver.draw();
        glFinish();
    });
    const std::vector<desktop::Driver::Step> steps = driver.takeSteps();
    auto opening = std::ranges::find_if(steps.rbegin(), steps.rend(), &desktop::Driver::Step::answered).base();
    if (opening == steps.begin())
        opening = std::ranges::max_element(steps, {}, &desktop::Driver::Step::milliseconds);
    else
        --opening;
    opening_ = (opening == steps.end() ? 0 : opening->milliseconds) + firstDraw;
    for (auto step = opening == steps.end() ? opening : opening + 1; step != steps.end(); ++step) {
        work_.push_back(step->milliseconds);
    }
}

// A step's work is its update and the gathering of its frame, which the driver, drawing only when asked, leaves out.
void TourFigures::afterShot(const std::string& name) {
    std::vector<double> frames;
    std::vector<double> gathering;
    for (int redraw = 0; redraw < kRedraws; ++redraw) {
        frames.push_back(millisecondsOf([] {
            director().forgetFrame();
            director().draw();
            glFinish();
        }));
        gathering.push_back(millisecondsOf([] { director().frameChanged(); }));
    }
    const FrameCounters counters = renderer().counters();
    std::vector<double> raw;
    {
        RawQuads quads(counters.quads);
        quads.draw();  // builds the program
        for (int redraw = 0; redraw < kRedraws; ++redraw) raw.push_back(millisecondsOf([&] { quads.draw(); }));
    }
    director().forgetFrame();

    const double gather = spreadOf(gathering).median;
    if (work_.empty()) work_.push_back(0);
    for (double& step : work_) step += gather;
    const Spread frame = spreadOf(frames);
    const Spread rawFrame = spreadOf(raw);
    const Spread game = spreadOf(work_);
    std::ofstream(std::getenv("DREL_TOUR_FIGURES"), std::ios::app)
        << strf("%s\t%d\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%zu\t%zu\n", name, counters.drawCalls, game.median,
                game.p99, frame.median, frame.p99, rawFrame.median, rawFrame.p99, opening_, textureCache().bytes(),
                renderer().gpuBytes());
}

}  // namespace drel
