/*
 * Gives tagged objects the materials their tag has in the configurations. On Start a
 * TagMaterialObject finds the handler, initialising it if needed, and registers; the handler
 * applies the materials then if its flag is set, and to the registered objects whenever the apply
 * event is raised. These runtime lookups use dictionaries built in OnInitialize. The authoring
 * methods work on a separate list, _materialObjects, which ScanMaterialObjects fills, and read or
 * write the configuration assets directly.
 */
#include "game/level_flow/camera/tag_materials.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_registry.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_walk.h"

namespace game {

// --- TagMaterialPair, TagMaterialConfiguration

void TagMaterialPair::Describe(engine::TypeBuilder<TagMaterialPair>& t) {
    t.Field<&TagMaterialPair::Tag>("Tag").Field<&TagMaterialPair::Materials>("Materials");
}

TagMaterialDictionary TagMaterialConfiguration::RequestDictionary() const {
    TagMaterialDictionary dictionary;
    for (const TagMaterialPair& pair : TagMaterialPairs) {
        if (!dictionary.Insert(pair.Tag, pair))
            engine::Debug::LogError("TagMaterialConfiguration " + name() + " lists the tag \"" + pair.Tag +
                                        "\" twice; its first materials are kept.",
                                    this);
    }
    return dictionary;
}

void TagMaterialConfiguration::Describe(engine::TypeBuilder<TagMaterialConfiguration>& t) {
    t.Base<engine::DataAsset>().Field<&TagMaterialConfiguration::TagMaterialPairs>("TagMaterialPairs");
}

// --- TagMaterialObject

void TagMaterialObject::ApplyMaterials(const std::vector<engine::Ref<engine::Material>>& materials) {
    auto* renderer = sceneObject()->GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr || materials.empty()) return;
    renderer->SetMaterial(materials.front().get());
}

std::vector<engine::Ref<engine::Material>> TagMaterialObject::SharedMaterials() const {
    auto* renderer = sceneObject()->GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr) return {};
    return {engine::Ref<engine::Material>(renderer->material())};
}

void TagMaterialObject::Start() {
    // An object marked editor-only at this point does not register, so the runtime passes skip it;
    // ScanMaterialObjects still collects it.
    if (_editorOnly) return;
    TagMaterialHandler* handler = TagMaterialHandler::Find();
    if (handler == nullptr) {
        engine::Debug::LogError("TagMaterialObject " + sceneObject()->name() +
                                    " found no TagMaterialHandler in the loaded scenes; its materials stay.",
                                this);
        return;
    }
    handler->Register(this);
    registered_ = true;
}

void TagMaterialObject::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    if (!registered_) return;
    registered_ = false;
    // Uses Instance() rather than Find(), so teardown neither searches the scenes nor initialises
    // a handler; on null there is no list left to leave.
    if (TagMaterialHandler* handler = TagMaterialHandler::Instance().get()) handler->Unregister(this);
}

void TagMaterialObject::Describe(engine::TypeBuilder<TagMaterialObject>& t) {
    t.Base<engine::Component>()
        .Field<&TagMaterialObject::tag_>("_tag", engine::FieldAccess::Private)
        .Field<&TagMaterialObject::_editorOnly>("_editorOnly", engine::FieldAccess::Private);
}

// --- TagMaterialHandler

TagMaterialHandler* TagMaterialHandler::Find() {
    TagMaterialHandler* handler = Instance().get();
    if (handler == nullptr) {
        // Takes the first active handler visited, which lets an object that starts before the
        // handler is set up still register.
        engine::ForEachActiveComponent<TagMaterialHandler>([&handler](TagMaterialHandler& h) {
            if (handler == nullptr) handler = &h;
        });
    }
    if (handler != nullptr && !handler->IsInitialized()) handler->Initialize();
    // Read again instead of returning the local pointer, so the caller gets what the singleton
    // holds after Initialize.
    return Instance().get();
}

void TagMaterialHandler::OnInitialize() {
    // The dictionaries hold copies of the pairs, in the order of _configurations; an edit to an
    // asset after this point does not reach the runtime passes until OnInitialize runs again.
    _materialDictionaries.clear();
    for (const auto& configuration : _configurations)
        if (const TagMaterialConfiguration* c = configuration.get())
            _materialDictionaries.push_back(c->RequestDictionary());
    // The flag is a global variable, so it is resolved without a blackboard, before
    // MaterialsApplied() reads it.
    _isMaterialsApplied.Get(nullptr);
    if (auto* event = _materialApplyEvent.get()) {
        event->Register(kestrun::Action<>(this, &TagMaterialHandler::ApplyRuntimeMaterials));
        listening_ = true;
    }
    // Covers a flag that was set before the handler came up; objects that register later are
    // handled in Register.
    if (MaterialsApplied()) ApplyRuntimeMaterials();
}

void TagMaterialHandler::OnValidDestroy() {
    if (!listening_) return;
    if (auto* event = _materialApplyEvent.get())
        event->Unregister(kestrun::Action<>(this, &TagMaterialHandler::ApplyRuntimeMaterials));
    listening_ = false;
}

bool TagMaterialHandler::MaterialsApplied() { return _isMaterialsApplied.Value(); }

void TagMaterialHandler::ApplyTo(TagMaterialObject& object, const TagMaterialDictionary& dictionary) const {
    // A tag the dictionary lacks leaves the object's current material alone, which lets a later
    // configuration override just some tags.
    if (const TagMaterialPair* pair = dictionary.Find(object.Tag())) object.ApplyMaterials(pair->Materials);
}

void TagMaterialHandler::Register(TagMaterialObject* object) {
    if (object == nullptr) return;
    _runtimeObjects.Insert(engine::Ref<TagMaterialObject>(object));
    // Until the flag is set, the object only waits in the set for the apply event.
    if (!MaterialsApplied()) return;
    for (const TagMaterialDictionary& dictionary : _materialDictionaries) ApplyTo(*object, dictionary);
}

void TagMaterialHandler::Unregister(TagMaterialObject* object) {
    _runtimeObjects.Erase(engine::Ref<TagMaterialObject>(object));
}

void TagMaterialHandler::ApplyRuntimeMaterials() {
    // Configurations are applied in list order, so the last one with the tag wins: if dayLook and
    // then nightLook list "wall", nightLook's material stays; if only dayLook lists it, dayLook's
    // stays. The flag is not consulted, so the event applies materials even while it is false.
    for (const TagMaterialDictionary& dictionary : _materialDictionaries)
        for (const auto& entry : _runtimeObjects)
            if (TagMaterialObject* object = entry.get()) ApplyTo(*object, dictionary);
}

void TagMaterialHandler::ScanMaterialObjects() {
    _materialObjects.clear();
    engine::ForEachActiveComponent<TagMaterialObject>(
        [this](TagMaterialObject& object) { _materialObjects.emplace_back(&object); });
}

// Rewrites each configuration from the scanned objects, the first object with a tag deciding its
// materials: the tags wall, wall, floor give two pairs. It relies on _materialObjects being filled
// beforehand; with an empty list the configurations end up empty too.
void TagMaterialHandler::SetConfiguration() {
    for (const auto& configuration : _configurations) {
        TagMaterialConfiguration* c = configuration.get();
        if (c == nullptr) continue;
        c->TagMaterialPairs.clear();
        TagMaterialDictionary seen;
        for (const auto& entry : _materialObjects) {
            const TagMaterialObject* object = entry.get();
            if (object == nullptr || seen.Contains(object->Tag())) continue;
            TagMaterialPair pair{object->Tag(), object->SharedMaterials()};
            // Insert copies the pair and has to come before the move below, which may leave it
            // empty.
            seen.Insert(pair.Tag, pair);
            c->TagMaterialPairs.push_back(std::move(pair));
        }
    }
}

void TagMaterialHandler::EditorApplyConfiguration() {
    for (const auto& configuration : _configurations) {
        const TagMaterialConfiguration* c = configuration.get();
        if (c == nullptr) continue;
        // Built fresh from the asset, so edits to it count at once and the handler need not be
        // initialised.
        const TagMaterialDictionary dictionary = c->RequestDictionary();
        for (const auto& entry : _materialObjects)
            if (TagMaterialObject* object = entry.get()) ApplyTo(*object, dictionary);
    }
}

// Both only look each object's renderer up: no template to write exists here.
void TagMaterialHandler::RevertAllToTemplate() {
    for (const auto& entry : _materialObjects)
        if (const TagMaterialObject* object = entry.get()) (void)object->sceneObject()->GetComponent<engine::MeshRenderer>();
}

void TagMaterialHandler::ApplyAllToTemplate() { RevertAllToTemplate(); }

void TagMaterialHandler::Describe(engine::TypeBuilder<TagMaterialHandler>& t) {
    t.Base<kestrun::NonPersistentSingleton<TagMaterialHandler>>()
        .Field<&TagMaterialHandler::_configurations>("_configurations")
        .Field<&TagMaterialHandler::_materialObjects>("_materialObjects")
        .Field<&TagMaterialHandler::_materialApplyEvent>("_materialApplyEvent")
        .Field<&TagMaterialHandler::_isMaterialsApplied>("_isMaterialsApplied");
}

void RegisterTagMaterialTypes() {
    engine::RegisterType<TagMaterialPair>();
    engine::RegisterType<TagMaterialConfiguration>();
    engine::RegisterType<TagMaterialObject>();
    engine::RegisterType<TagMaterialHandler>();
}

} // namespace game
