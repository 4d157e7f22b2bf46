/*
 * Turns three authored lists of keys into ordered maps from tag id to actions, then runs one map
 * per engine phase. InitializeIfNot must come before any registration, since a registration only
 * finds tags already in the maps. Unregistering fills a queue shared by the three phases, and
 * whichever phase runs next empties it before calling anything. The configuration lists and the
 * maps are separate state, linked only by that one initialisation.
 */
#include "framework/foundation/services/configured_update_handler.h"

#include <algorithm>
#include <utility>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"

namespace kestrun {

ConfiguredUpdateHandler::TagActions ConfiguredUpdateHandler::BuildTags(const UpdateTagList& configuration) {
    TagActions tags;
    for (const engine::Ref<GenericKey>& key : configuration) {
        if (!key) {
            engine::Debug::LogError("ConfiguredUpdateHandler: an update tag of the configuration is missing; skipped.");
            continue;
        }
        // Insert reports false for an id already present. The id text decides, not the key object,
        // so two different keys that share an id collide here.
        if (!tags.Insert(key->ID(), {}))
            throw engine::DuplicateKeyError("An item with the same key has already been added. Key: " + key->ID());
    }
    return tags;
}

void ConfiguredUpdateHandler::InitializeIfNot() {
    if (isInitialized_) return;
    // Built aside first, so that a duplicate leaves every map as it was.
    TagActions update = BuildTags(updateConfiguration_);
    TagActions fixedUpdate = BuildTags(fixedUpdateConfiguration_);
    TagActions lateUpdate = BuildTags(lateUpdateConfiguration_);
    // Nothing before this point touches the members, so a throw above leaves the flag false and a
    // later call builds again from the lists as they are then.
    updateDictionary_ = std::move(update);
    fixedUpdateDictionary_ = std::move(fixedUpdate);
    lateUpdateDictionary_ = std::move(lateUpdate);
    isInitialized_ = true;
}

void ConfiguredUpdateHandler::RegisterConfiguredUpdate(const std::string& updateTag, const UpdateArgs& args,
                                                       Action<> action) {
    (void)args;
    // The action is copied into each phase that has the tag, so a tag configured for Update and
    // LateUpdate runs it twice per frame. Registering it again adds a second entry.
    for (TagActions* phase : {&updateDictionary_, &fixedUpdateDictionary_, &lateUpdateDictionary_})
        if (std::vector<Action<>>* actions = phase->Find(updateTag)) actions->push_back(action);
}

void ConfiguredUpdateHandler::UnregisterConfiguredUpdate(const std::string& updateTag, Action<> action) {
    removalPairs_.push_back({updateTag, std::move(action)});
}

void ConfiguredUpdateHandler::ApplyRemovals() {
    for (const RemovalPair& pair : removalPairs_) {
        for (TagActions* phase : {&updateDictionary_, &fixedUpdateDictionary_, &lateUpdateDictionary_}) {
            std::vector<Action<>>* actions = phase->Find(pair.Tag);
            if (actions == nullptr) continue;
            // One request takes out at most one entry per phase. With a list of A, B, A, a single
            // removal of A leaves B, A; erase keeps the order of the rest.
            auto first = std::find(actions->begin(), actions->end(), pair.Action);
            if (first != actions->end()) actions->erase(first);
        }
    }
    removalPairs_.clear();
}

void ConfiguredUpdateHandler::RunPhase(TagActions& phase) {
    // Removals must come before the counts are taken: shrinking a list afterwards would let the
    // loop index past its end.
    if (!removalPairs_.empty()) ApplyRemovals();
    // One snapshot of the whole phase: each tag runs the actions it held when
    // the phase began, so an action registered meanwhile, under any tag,
    // first runs in the next frame. By index, since lists may grow while
    // walked; removals queued meanwhile wait for the next phase start.
    // Phases never nest, so one reused buffer serves them all.
    std::vector<size_t>& counts = phaseCounts_;
    counts.clear();
    // With two tags holding 2 and 1 actions the counts are 2 and 1. If the first tag's action
    // registers one under the second, that list grows to 2 but still runs 1 this time.
    for (const auto& [tag, actions] : phase) counts.push_back(actions.size());
    for (size_t tag = 0; tag < counts.size(); ++tag)
        for (size_t i = 0; i < counts[tag]; ++i) phase.EntryAt(tag).second[i]();
}

void ConfiguredUpdateHandler::ApplyFromConfig(const UpdateHandlerConfig& config) {
    updateConfiguration_ = config.UpdateConfiguration();
    fixedUpdateConfiguration_ = config.FixedUpdateConfiguration();
    lateUpdateConfiguration_ = config.LateUpdateConfiguration();
}

void ConfiguredUpdateHandler::SaveToConfig(UpdateHandlerConfig& config) const {
    config.SetUpdateConfiguration(updateConfiguration_);
    config.SetFixedUpdateConfiguration(fixedUpdateConfiguration_);
    config.SetLateUpdateConfiguration(lateUpdateConfiguration_);
}

void ConfiguredUpdateHandler::Describe(engine::TypeBuilder<ConfiguredUpdateHandler>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&ConfiguredUpdateHandler::fixedUpdateConfiguration_>("_fixedUpdateConfiguration", FieldAccess::Private)
        .Field<&ConfiguredUpdateHandler::updateConfiguration_>("_updateConfiguration", FieldAccess::Private)
        .Field<&ConfiguredUpdateHandler::lateUpdateConfiguration_>("_lateUpdateConfiguration", FieldAccess::Private);
}

} // namespace kestrun
