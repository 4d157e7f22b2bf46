#include "framework/foundation/services/singleton_setup.h"

#include "engine/core/types/type_registry.h"

namespace kestrun {

namespace {

const char* InstanceTypeName(SingletonInstanceType type) {
    return type == SingletonInstanceType::Template ? "Template" : "Component";
}

} // namespace

std::string SingletonInfo::ToString() const {
    const std::string templateText = Template ? Template->ToString() : std::string();
    return "(" + Type + "," + InstanceTypeName(InstanceType) + "," + templateText + ")";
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
    engine::RegisterEnum<SingletonInstanceType>({{"Component", 0}, {"Template", 1}}, "SingletonInstanceType");
    engine::RegisterType<SingletonInfo>();
    engine::RegisterType<SingletonSetup>();
}

} // namespace kestrun
