#pragma once
// A humanoid bone map: which transform, by name under the animator's object,
// plays each human bone.

#include <string>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/types/type_builder.h"

namespace engine {

// The standard humanoid bone numbering (content stores names or numbers);
// the finger bones 24 to 53 are accepted by number.
enum class HumanBone : int {
    Hips = 0, LeftUpperLeg = 1, RightUpperLeg = 2, LeftLowerLeg = 3, RightLowerLeg = 4, LeftFoot = 5, RightFoot = 6,
    Spine = 7, Chest = 8, Neck = 9, Head = 10, LeftShoulder = 11, RightShoulder = 12, LeftUpperArm = 13,
    RightUpperArm = 14, LeftLowerArm = 15, RightLowerArm = 16, LeftHand = 17, RightHand = 18, LeftToes = 19,
    RightToes = 20, LeftEye = 21, RightEye = 22, Jaw = 23, UpperChest = 54,
};

struct HumanBoneEntry {
    HumanBone bone = HumanBone::Hips;
    std::string boneName; // the transform's name under the animator

    static void Describe(TypeBuilder<HumanBoneEntry>& t);
};

class Avatar final : public DataAsset {
public:
    bool isHuman = true;
    std::vector<HumanBoneEntry> bones;

    static void Describe(TypeBuilder<Avatar>& t);
};

} // namespace engine
