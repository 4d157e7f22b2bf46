#pragma once
// Material sets swapped by tag: each TagMaterialConfiguration maps tags to
// materials, each TagMaterialObject on a renderer carries one tag, and the
// scene's TagMaterialHandler gives every registered object the materials of
// its tag when its bool flag says the sets are in force, or when its apply
// event is raised.
//
//   handler->_configurations = {dayLook, nightLook};   // a later set wins per tag
//   applyEvent->Raise();                               // every tagged renderer swaps
//
// The renderers are the engine's mesh renderers, which draw one material:
// a pair's first material is the one they take.

#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/containers/ordered_set.h"
#include "engine/core/types/type_builder.h"
#include "engine/render/material.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/services/non_persistent_singleton.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace game {

struct TagMaterialPair {
    std::string Tag;
    std::vector<engine::Ref<engine::Material>> Materials;

    static void Describe(engine::TypeBuilder<TagMaterialPair>& t);
};

using TagMaterialDictionary = engine::OrderedMap<std::string, TagMaterialPair>;

class TagMaterialConfiguration : public engine::DataAsset {
public:
    std::vector<TagMaterialPair> TagMaterialPairs;

    // Each pair under its tag; a tag listed twice keeps its first pair (logged).
    TagMaterialDictionary RequestDictionary() const;

    static void Describe(engine::TypeBuilder<TagMaterialConfiguration>& t);
};

class TagMaterialObject : public engine::Component {
public:
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool editorOnly() const { return _editorOnly; }
    void SetEditorOnly(bool value) { _editorOnly = value; }

    // The renderer on this object takes the first material; none: nothing changes.
    void ApplyMaterials(const std::vector<engine::Ref<engine::Material>>& materials);
    // The renderer's current materials (one, or none without a renderer).
    std::vector<engine::Ref<engine::Material>> SharedMaterials() const;

    void Start() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<TagMaterialObject>& t);

private:
    std::string tag_;
    bool _editorOnly = false;
    bool registered_ = false;
};

class TagMaterialHandler : public kestrun::NonPersistentSingleton<TagMaterialHandler> {
public:
    std::vector<engine::Ref<TagMaterialConfiguration>> _configurations;
    std::vector<engine::Ref<TagMaterialObject>> _materialObjects;
    engine::Ref<kestrun::EventSignalContainer<>> _materialApplyEvent;
    kestrun::VarField<kestrun::boolCVK> _isMaterialsApplied{kestrun::VariableFieldOptions::Global};

    void Register(TagMaterialObject* object);
    void Unregister(TagMaterialObject* object);
    void ApplyRuntimeMaterials();

    // Authoring aids.
    void ScanMaterialObjects();
    void SetConfiguration();
    void EditorApplyConfiguration();
    void RevertAllToTemplate();
    void ApplyAllToTemplate();

    size_t runtimeObjectCount() const { return _runtimeObjects.size(); }
    // The scene's handler, initialised, or null when the loaded scenes have none.
    static TagMaterialHandler* Find();

    static void Describe(engine::TypeBuilder<TagMaterialHandler>& t);

protected:
    void OnInitialize() override;
    void OnValidDestroy() override;

private:
    bool MaterialsApplied();
    void ApplyTo(TagMaterialObject& object, const TagMaterialDictionary& dictionary) const;

    engine::OrderedSet<engine::Ref<TagMaterialObject>> _runtimeObjects;
    std::vector<TagMaterialDictionary> _materialDictionaries;
    bool listening_ = false;
};

void RegisterTagMaterialTypes();

} // namespace game
