#pragma once
// A data asset that makes new objects of an abstract kind; content picks
// the concrete factory.

#include "engine/core/objects/data_asset.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

template <class TAbs>
class IObjectFactory {
public:
    virtual ~IObjectFactory() = default;
    virtual TAbs Create() = 0;
};

template <class TAbs>
class ObjectFactory : public engine::DataAsset, public IObjectFactory<TAbs> {
public:
    static void Describe(engine::TypeBuilder<ObjectFactory>& t) { t.template Base<engine::DataAsset>(); }
};

} // namespace kestrun
