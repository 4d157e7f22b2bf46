#pragma once
// Runs lists of actions grouped by update tags, in the tag order its
// configuration sets per phase, so authors fix which kind of work runs
// before which. Registration is immediate; removal waits for the start of
// the next phase that runs, and then applies to all three phases.

#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/action.h"
#include "framework/foundation/services/update_behaviour.h"
#include "framework/foundation/services/update_handler_config.h"

namespace kestrun {

class ConfiguredUpdateHandler : public engine::Component, public IConfiguredUpdateBehaviour {
public:
    using TagActions = engine::OrderedMap<std::string, std::vector<Action<>>>;

    struct RemovalPair {
        std::string Tag;
        kestrun::Action<> Action;
    };

    // Builds the tag maps once from the configuration lists. A tag listed
    // twice in one phase throws DuplicateKeyError and leaves the handler
    // uninitialised.
    void InitializeIfNot() override;
    // Appends to the tag's list in every phase that configures the tag;
    // dropped when none does (and always before InitializeIfNot).
    void RegisterConfiguredUpdate(const std::string& updateTag, const UpdateArgs& args, Action<> action) override;
    // Queued; the first equal action goes at the next phase start.
    void UnregisterConfiguredUpdate(const std::string& updateTag, Action<> action) override;

    // New lists with the config's keys; the tag maps are left alone.
    void ApplyFromConfig(const UpdateHandlerConfig& config);
    void SaveToConfig(UpdateHandlerConfig& config) const;

    UpdateTagList& updateConfiguration() { return updateConfiguration_; }
    UpdateTagList& fixedUpdateConfiguration() { return fixedUpdateConfiguration_; }
    UpdateTagList& lateUpdateConfiguration() { return lateUpdateConfiguration_; }
    bool isInitialized() const { return isInitialized_; }

    static void Describe(engine::TypeBuilder<ConfiguredUpdateHandler>& t);

protected:
    void Update() override { RunPhase(updateDictionary_); }
    void FixedUpdate() override { RunPhase(fixedUpdateDictionary_); }
    void LateUpdate() override { RunPhase(lateUpdateDictionary_); }

private:
    static TagActions BuildTags(const UpdateTagList& configuration);
    void ApplyRemovals();
    void RunPhase(TagActions& phase);

    UpdateTagList fixedUpdateConfiguration_;
    UpdateTagList updateConfiguration_;
    UpdateTagList lateUpdateConfiguration_;
    TagActions updateDictionary_;
    TagActions fixedUpdateDictionary_;
    TagActions lateUpdateDictionary_;
    std::vector<size_t> phaseCounts_;
    std::vector<RemovalPair> removalPairs_;
    bool isInitialized_ = false;
};

} // namespace kestrun
