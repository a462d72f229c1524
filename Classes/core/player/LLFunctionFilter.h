// The features that only open at a player level or a VIP level.
#pragma once

#include <string>
#include <vector>

namespace drel {

class LLFunctionFilter {
public:
    enum FunctionId : int {
        kFunctionGodAnimal = 0,
        kFunctionMine = 1,
        kFunctionEquipTemper = 2,
        kFunctionRoleNirvana = 3,
        kFunctionFormationBattle = 4,
    };

    enum FunctionType { kFunctionTypeNone = 0, kFunctionTypeGeneral = 1 };

    struct Function {
        int vipLevel = 0;
        int level = 0;
        std::string name;
        std::string icon;
        FunctionId id{};
        FunctionType type = kFunctionTypeNone;
    };

    static const LLFunctionFilter* instance();

    LLFunctionFilter();

    // An unknown id gives an empty record, which is always open.
    Function getFunction(FunctionId id) const;
    std::vector<Function> getAllFunctions() const { return functions_; }

    bool isFunctionOpen(const Function& function, int level, int vipLevel) const;
    bool isFunctionOpen(FunctionId id, int level, int vipLevel) const;

    // The same, with a toast that tells the player when a closed feature opens.
    bool promptIsFunctionOpen(const Function& function, int level, int vipLevel) const;
    bool promptIsFunctionOpen(FunctionId id, int level, int vipLevel) const;

private:
    std::vector<Function> functions_;
};

}  // namespace drel
