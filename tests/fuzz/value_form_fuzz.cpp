// The value form: the same text read untyped, into a scalar, a registered
// class, an interface, a list, a dictionary and an engine object, against a
// side list holding an object, an asset and a destroyed entry; what reads
// untyped is written back and read again.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/types/boxed.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_registry.h"
#include "engine/serialization/value_form.h"
#include "fuzz_input.h"
#include "fuzz_types.h"

namespace {

std::vector<engine::Ref<engine::Object>>& SideList() {
    static std::vector<engine::Ref<engine::Object>> objects;
    return objects;
}

template <class T>
void ReadAs(std::string_view text) {
    T value{};
    engine::DeserializeValue(text, SideList(), value);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::RegisterFuzzTypes();
    auto& objects = SideList();
    objects.emplace_back(engine::SceneObject::Create("Target"));
    objects.emplace_back(engine::DataAsset::Create<fuzz::FuzzAsset>());
    engine::SceneObject* gone = engine::SceneObject::Create("Gone");
    objects.emplace_back(gone);
    engine::Object::DestroyImmediate(gone);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::LogCapture quiet;
    quiet.Echo(fuzz::ShowLogs());

    engine::Boxed untyped;
    if (engine::DeserializeValue(text, SideList(), untyped) && !untyped.IsNull()) {
        const engine::SerializedValue again = engine::SerializeValue(untyped);
        engine::Boxed back;
        engine::DeserializeValue(again.json, again.objects, back);
    }
    ReadAs<int>(text);
    ReadAs<double>(text);
    ReadAs<std::uint64_t>(text);
    ReadAs<fuzz::FuzzRecord>(text);
    ReadAs<std::shared_ptr<fuzz::IFuzzStep>>(text);
    ReadAs<std::vector<int>>(text);
    ReadAs<engine::OrderedMap<std::string, int>>(text);
    ReadAs<engine::Ref<engine::SceneObject>>(text);
    return 0;
}
