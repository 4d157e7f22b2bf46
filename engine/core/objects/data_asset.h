#pragma once
// Authored data objects: loaded from content (one shared instance per asset)
// or created at run time. The creation hook runs on create and after load.

#include <string>

#include "engine/core/objects/object.h"

namespace engine {

class DataAsset : public Object {
public:
    // Creates an engine-owned asset and runs its creation hook.
    template <class T>
    static T* Create() {
        T* asset = Object::New<T>();
        asset->RunCreationHook();
        return asset;
    }

    // An independent copy of the authored fields; run-time fields start
    // fresh. Named original name + "(Clone)".
    static DataAsset* Instantiate(const DataAsset& original);
    template <class T>
    static T* Instantiate(const T& original) {
        return static_cast<T*>(Instantiate(static_cast<const DataAsset&>(original)));
    }

    // The asset's path under the content root; empty for run-time assets.
    const std::string& contentPath() const { return contentPath_; }
    void SetContentPath(std::string path) { contentPath_ = std::move(path); }

    // Creation hook: on Create, Instantiate and after the loader set fields.
    virtual void Awake() {}
    virtual void OnDestroy() {}

    void RunCreationHook();

protected:
    DataAsset() = default;
    void DestroyNow(bool applicationQuitting) override;

private:
    std::string contentPath_;
};

} // namespace engine
