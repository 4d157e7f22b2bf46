/*
 * Registers the studio's enums and types with the engine and ties the studio's static state to the
 * engine's reset hook. RegisterStudioTypes is the entry point: it runs the five local groups, then
 * the widget, audio and interaction registrations, and adds ResetStudioState as a hook the first
 * time through. A new type has to be added to one of the groups by hand, since nothing here
 * discovers types.
 */
#include "studio/studio_types.h"

#include "engine/core/application.h"
#include "engine/core/type_registry.h"
#include "studio/bullet_shooter.h"
#include "studio/center_pivot.h"
#include "studio/character_rotater.h"
#include "studio/damage_handler.h"
#include "studio/damager.h"
#include "studio/data_assets.h"
#include "studio/device_language.h"
#include "studio/game_event.h"
#include "studio/game_event_listener.h"
#include "studio/game_events_manager.h"
#include "studio/health_handler.h"
#include "studio/i18n.h"
#include "studio/i18n_manager.h"
#include "studio/i18n_text.h"
#include "studio/interaction_types.h"
#include "studio/item_records.h"
#include "studio/line_of_sight_caster.h"
#include "studio/physics_interaction_filter.h"
#include "studio/list_extensions.h"
#include "studio/missions.h"
#include "studio/pool_manager.h"
#include "studio/projectile_motion.h"
#include "studio/ragdoll_controller.h"
#include "studio/scene_helpers.h"
#include "studio/t_damage.h"
#include "studio/team.h"
#include "studio/timer.h"
#include "studio/widget_types.h"

namespace velmor {

namespace {

// Each table pairs an enumerator's name with a number written out by hand. The numbers are not
// read from the enum, so adding or reordering an enumerator means changing its table as well.
void RegisterEnums() {
    using engine::RegisterEnum;
    RegisterEnum<BasicColor>({{"Red", 0},
                              {"Green", 1},
                              {"Blue", 2},
                              {"Yellow", 3},
                              {"WarmYellow", 4},
                              {"Purple", 5},
                              {"DarkBlue", 6},
                              {"Orange", 7},
                              {"LightYellow", 8},
                              {"White", 9},
                              {"LightOrange", 10},
                              {"Black", 11}},
                             "BasicColor");
    RegisterEnum<ItemType>({{"Cannon", 0}, {"Ball", 1}}, "ItemType");
    RegisterEnum<LevelType>({{"Normal", 0}, {"Special", 1}}, "LevelType");
    RegisterEnum<SingletonType>({{"One", 0}, {"Infinite", 1}}, "SingletonType");
    // The values are consecutive positions, not axis bits that could be combined: XYZ is 3 only
    // because it follows the three pairs.
    RegisterEnum<V3AxisCombination>({{"XY", 0}, {"XZ", 1}, {"YZ", 2}, {"XYZ", 3}}, "V3AxisCombination");
    // The enum is nested in a class, so its registered name is spelled with a dot between class
    // and enum.
    RegisterEnum<CharacterRotater::Type>({{"UseRigidbody", 0}, {"LookAtVector", 1}, {"SetDirection", 2}},
                                         "CharacterRotater.Type");
    // Unstated is 2, so a zero value reads as Ally, not as no team.
    RegisterEnum<Team>({{"Ally", 0}, {"Enemy", 1}, {"Unstated", 2}}, "Team");
    RegisterEnum<MinMaxValueType>({{"Min", 0}, {"Max", 1}}, "MinMaxValueType");
    RegisterEnum<AmbientLightType>({{"Color", 0}, {"Gradient", 1}}, "AmbientLightType");
    // Chinese at 1 is an entry apart from ChineseSimplified at 16 and ChineseTraditional at 17.
    // Those two follow Vietnamese at 15, outside the alphabetical run. Unknown is 18, so a zero
    // value means Arabic rather than no language.
    RegisterEnum<SystemLanguage>({{"Arabic", 0},      {"Chinese", 1},      {"Dutch", 2},
                                  {"English", 3},     {"French", 4},       {"German", 5},
                                  {"Indonesian", 6},  {"Italian", 7},      {"Japanese", 8},
                                  {"Korean", 9},      {"Portuguese", 10},  {"Russian", 11},
                                  {"Spanish", 12},    {"Thai", 13},        {"Turkish", 14},
                                  {"Vietnamese", 15}, {"ChineseSimplified", 16}, {"ChineseTraditional", 17},
                                  {"Unknown", 18}},
                                 "SystemLanguage");
}

void RegisterEventTypes() {
    using engine::RegisterType;
    // This call passes the name as a string; the others in this group leave it to RegisterType.
    RegisterType<ObjectEvent>("ObjectEvent");
    RegisterType<GameEvent>();
    RegisterType<GameEventSt>();
    RegisterType<GameEventListener>();
    RegisterType<GameEventsManager>();
    RegisterType<GameEventsMonitor>();
}

void RegisterDataTypes() {
    using engine::RegisterType;
    RegisterType<BasicColorDictionary>();
    RegisterType<BasicColorSceneObjectDictionary>();
    RegisterType<BasicColorMaterialDictionary>();
    // This dictionary and KeyCodeIntDictionary have no entry of the same name ending in Data
    // further down, unlike the other seven.
    RegisterType<SceneobjectFloatDictionary>();
    RegisterType<IntIntDictionary>();
    RegisterType<KeyCodeIntDictionary>();
    RegisterType<IntSpriteDictionary>();
    RegisterType<IntStringDictionary>();
    RegisterType<StringStringDictionary>();
    RegisterType<BoolData>();
    RegisterType<IntData>();
    RegisterType<FloatData>();
    RegisterType<StringData>();
    RegisterType<ObjectData>();
    RegisterType<SceneObjectData>();
    RegisterType<SceneObjectListData>();
    RegisterType<IntListData>();
    RegisterType<BasicColorDictionaryData>();
    RegisterType<BasicColorSceneObjectDictionaryData>();
    RegisterType<BasicColorMaterialDictionaryData>();
    RegisterType<IntIntDictionaryData>();
    RegisterType<IntDictionaryData>();
    RegisterType<IntSpriteDictionaryData>();
    RegisterType<IntStringDictionaryData>();
    RegisterType<StringStringDictionaryData>();
}

// The item part runs from MarketItemData to LeaderboardData and the mission part follows it. Both
// list single records first, with dictionary and list types after them.
void RegisterItemAndMissionTypes() {
    using engine::RegisterType;
    RegisterType<MarketItemData>();
    RegisterType<UpgradeItem>();
    RegisterType<UpgradeableItemData>();
    RegisterType<RewardData>();
    RegisterType<CoinRewardData>();
    RegisterType<CoinByLevelRange>();
    RegisterType<LevelIcon>();
    RegisterType<LeaderboardUser>();
    RegisterType<FakeLeaderboard>();
    RegisterType<IntLevelIconDictionary>();
    RegisterType<IntMarketItemDictionary>();
    RegisterType<IntLevelIconDictionaryData>();
    RegisterType<IntMarketItemDictionaryData>();
    RegisterType<MarketItemListData>();
    RegisterType<RewardListData>();
    RegisterType<CoinByLevelRangeListData>();
    RegisterType<LeaderboardData>();
    RegisterType<MissionData>();
    RegisterType<MissionGroupData>();
    RegisterType<IntMissionDictionary>();
    RegisterType<MissionGroupListData>();
    RegisterType<MissionDictionaryData>();
    RegisterType<MissionListData>();
    RegisterType<LevelListMissionProxy>();
}

void RegisterComponentTypes() {
    using engine::RegisterType;
    RegisterType<IPoolableObject>();
    RegisterType<PoolManager>();
    // Named apart from the framework's classes of the same short names.
    RegisterType<PooledParticle>("Velmor.PooledParticle");
    RegisterType<Timer>("Velmor.Timer");
    RegisterType<FPSLimiter>();
    // The registered name has an extra Components level that the two explicit names above lack.
    RegisterType<LineOfSightCaster>("Velmor.Components.LineOfSightCaster");
    RegisterType<PhysicsInteractionGroup>();
    RegisterType<PhysicsInteractionFilter>();
    RegisterType<UniformScaled>();
    RegisterType<GridObjectPlacer>();
    RegisterType<SetLightingAsset>();
    RegisterType<Emoji>();
    RegisterType<ITextComponent>();
    RegisterType<LanguageSet>();
    RegisterType<I18NManager>();
    RegisterType<I18NText>();
    RegisterType<RagdollController>();
    RegisterType<ProjectileMotion>();
    RegisterType<CenterPivot>();
    RegisterType<TeamComponent>();
    RegisterType<DamageHandler>();
    RegisterType<HealthHandler>();
    RegisterType<HealthBar>();
    RegisterType<Damager>();
    RegisterType<Damager_Bullet>();
    RegisterType<BulletShooter>();
    RegisterType<T_Damage>();
}

} // namespace

void RegisterStudioTypes() {
    RegisterEnums();
    RegisterEventTypes();
    RegisterDataTypes();
    RegisterItemAndMissionTypes();
    RegisterComponentTypes();
    RegisterWidgetAndAudioTypes();
    RegisterInteractionTypes();
    // The flag lives as long as the process and ResetStudioState leaves it alone, so repeated
    // calls repeat the registrations but add the hook only once. A second hook would run each
    // reset below twice.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::AddResetHook(&ResetStudioState);
    }
}

// Installed as a hook by address, so it has to stay callable without arguments. Only the five
// states named here are reset; a studio class that gains static state of its own needs a call here
// to have it cleared.
void ResetStudioState() {
    GameEventsManager::ResetState();
    I18NManager::ResetState();
    I18n::ResetState();
    DeviceLanguage::ResetState();
    ListExtensions::ResetShuffle();
}

} // namespace velmor
