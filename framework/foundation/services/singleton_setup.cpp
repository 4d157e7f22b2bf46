/*
 * Turns a singleton's set-up entry into log text and into the template root to clone, and
 * describes the set-up types to the engine.
 */
#include "framework/foundation/services/singleton_setup.h"

#include "engine/content/resources.h"
#include "engine/core/types/type_registry.h"

namespace kestrun {

namespace {

const char* InstanceTypeName(SingletonInstanceType type) {
    return type == SingletonInstanceType::Template ? "Template" : "Component";
}

} // namespace

std::string SingletonInfo::ToString() const {
    // The template object's own text form: it is read here, when its singleton is made.
    const engine::SceneObject* root = LoadTemplate();
    // An entry of type Store with no template gives "(Store,Component,)".
    const std::string templateText = root != nullptr ? root->ToString() : std::string();
    return "(" + Type + "," + InstanceTypeName(InstanceType) + "," + templateText + ")";
}

engine::SceneObject* SingletonInfo::LoadTemplate() const {
    // An empty path counts as no template. InstanceType is not consulted, so ToString loads a
    // named template even for a Component entry.
    return Template && !Template->empty() ? engine::Resources::LoadTemplate(*Template) : nullptr;
}

void SingletonInfo::Describe(engine::TypeBuilder<SingletonInfo>& t) {
    t.ValueType()
        .Field<&SingletonInfo::Type>("Type")
        .Field<&SingletonInfo::InstanceType>("InstanceType")
        .Field<&SingletonInfo::Template>("Template");
}

void SingletonSetup::Describe(engine::TypeBuilder<SingletonSetup>& t) {
    t.Base<engine::DataAsset>()
        .Field<&SingletonSetup::Infos>("Infos")
        .RuntimeField<&SingletonSetup::InfoDictionary>("InfoDictionary", engine::FieldAccess::Public);
}

void RegisterSingletonSetupTypes() {
    // The numbers must match the enumerator values in the header, and the names match those
    // InstanceTypeName prints.
    engine::RegisterEnum<SingletonInstanceType>({{"Component", 0}, {"Template", 1}}, "SingletonInstanceType");
    engine::RegisterType<SingletonInfo>();
    engine::RegisterType<SingletonSetup>();
}

} // namespace kestrun
