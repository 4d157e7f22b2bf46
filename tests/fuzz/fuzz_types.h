#pragma once
// The registered types the harnesses read into: one of every field kind the
// readers handle, so that mutated input reaches the typed paths.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"

namespace fuzz {

enum class FuzzMood : int { Calm = 0, Angry = 2, Sleepy = 5 };

struct IFuzzStep {
    virtual ~IFuzzStep() = default;
    static void Describe(engine::TypeBuilder<IFuzzStep>& t);
};

struct FuzzWait : IFuzzStep {
    float seconds = 0;
    static void Describe(engine::TypeBuilder<FuzzWait>& t);
};

struct FuzzPoint {
    int x = 0;
    int y = 0;
    static void Describe(engine::TypeBuilder<FuzzPoint>& t);
};

// A plain class with a field of each kind.
struct FuzzRecord {
    bool flag = false;
    char letter = 'a';
    std::int8_t tiny = 0;
    std::uint8_t byte = 0;
    std::int16_t small = 0;
    std::uint16_t usmall = 0;
    std::int32_t number = 0;
    std::uint32_t unumber = 0;
    std::int64_t big = 0;
    std::uint64_t ubig = 0;
    float real = 0;
    double precise = 0;
    std::string text;
    std::optional<std::string> note;
    engine::Vector3 spot;
    FuzzMood mood = FuzzMood::Calm;
    FuzzPoint point;
    std::vector<int> list;
    std::vector<std::vector<FuzzPoint>> grid;
    engine::OrderedMap<std::string, int> table;
    std::vector<std::shared_ptr<IFuzzStep>> steps;
    engine::Ref<engine::Object> object;
    static void Describe(engine::TypeBuilder<FuzzRecord>& t);
};

class FuzzAsset : public engine::DataAsset {
public:
    int value = 0;
    FuzzRecord record;
    engine::Ref<FuzzAsset> next;
    static void Describe(engine::TypeBuilder<FuzzAsset>& t);
};

class FuzzComponent : public engine::Component {
public:
    FuzzRecord record;
    engine::Ref<FuzzComponent> partner;
    engine::Ref<engine::Transform> follow;
    engine::Ref<FuzzAsset> config;
    std::vector<engine::Ref<engine::SceneObject>> targets;
    static void Describe(engine::TypeBuilder<FuzzComponent>& t);
};

// Registers the engine's types and the ones above, once.
void RegisterFuzzTypes();

// A scratch folder of this process for files the harnesses write, on a
// memory file system where there is one.
std::string ScratchFolder(const char* harness);

} // namespace fuzz
