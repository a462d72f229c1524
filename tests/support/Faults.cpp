/*
 * Puts itself into the dev server's answer hook and changes or holds back the answers that a
 * chooser picks. Requests are numbered as they arrive, and the number also seeds the damage and
 * picks the refusal, so the same number gets the same treatment in another run. An answer passes
 * the fault first, then the wire, and is counted last. A mutex guards the chooser, the number and
 * the release, while the counters are atomic and are read without it.
 */
#include "tests/support/Faults.h"

#include "devserver/DevServer.h"
#include "tests/support/Damage.h"

namespace drel {
namespace {

struct Refusal {
    int code;
    const char* text;
};

// Codes of the game's own, with the texts that the server gives with them: 2001 sends the player back to log in.
constexpr Refusal kRefusals[] = {
    {1001, "元宝不足"},   {1002, "银币不足"}, {3001, "大哥,这场战斗已经结束"}, {5000, "服务器繁忙,请稍后再试"},
    {2001, "请重新登录"},
};

constexpr std::uint32_t kSeedStep = 104729;

}  // namespace

const char* nameOf(Fault fault) {
    // In the order of the enum, which is the index; a new fault needs its name at the same place.
    constexpr const char* kNames[] = {"refused", "lost", "late", "twice", "damaged shapes", "damaged sizes"};
    return kNames[static_cast<std::size_t>(fault)];
}

Faults::Faults(Tester& tester) : tester_(tester) {
    tester.devServer().setAnswerHook([this](const Json::Value& request, Json::Value& answer) {
        pass(request, answer);
        tester_.wire.pass(request, answer);
        // A held answer is counted only after its release, because `pass` doesn't return before.
        ++answered_;
    });
}

void Faults::choose(Chooser chooser) {
    const std::lock_guard lock(mutex_);
    chooser_ = std::move(chooser);
}

void Faults::release() {
    const std::lock_guard lock(mutex_);
    releasing_ = true;
    released_.notify_all();
}

void Faults::pass(const Json::Value& request, Json::Value& answer) {
    std::unique_lock lock(mutex_);
    const int number = number_++;
    // The number goes up even when no chooser is set, so it counts from the first request.
    const std::optional<Fault> fault = chooser_ ? chooser_(number, LLJson(request)["action"].toText()) : std::nullopt;
    if (!fault) return;
    ++counts_[static_cast<std::size_t>(*fault)];
    if (*fault != Fault::late) return put(*fault, number, request, answer);
    holding_ = true;
    // The wait gives up the mutex, so `release` can get in and other requests can pass meanwhile.
    released_.wait(lock, [this] { return releasing_; });
    holding_ = false;
}

void Faults::put(Fault fault, int number, const Json::Value& request, Json::Value& answer) {
    const auto seed = static_cast<std::uint32_t>(number) * kSeedStep;
    switch (fault) {
        case Fault::refused: {
            // Request 1 has the seed 104729, which leaves 4 when divided by 5 and so picks 2001;
            // request 2 leaves 3 and picks 5000.
            const Refusal& refusal = kRefusals[seed % std::size(kRefusals)];
            answer = jsonObject({{"code", refusal.code}, {"errorMsg", refusal.text}});
            break;
        }
        case Fault::lost: answer = Json::nullValue; break;
        // The request was already done once for the answer at hand. It is done again here, and the
        // game gets the second answer.
        case Fault::twice: answer = tester_.devServer().answer(LLJson(request)).value(); break;
        case Fault::shapes: damageAnswer(answer, Damage::shapes, seed); break;
        case Fault::sizes: damageAnswer(answer, Damage::sizes, seed); break;
        case Fault::late: break;
    }
}

std::string Faults::figures() const {
    std::string line = "Faulted:";
    for (int kind = 0; kind < kFaultKinds; ++kind) {
        line += strf("%s %s %d", kind ? "," : "", nameOf(static_cast<Fault>(kind)), counts_[kind].load());
    }
    return line;
}

}  // namespace drel
