// The relay of content/signals_demo: its graph file holds an event, a panel
// event, a panel command and a delegation asset in graph variables, and its
// nodes' parameters are bound to them by name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/application.h"
#include "engine/core/scene/scene.h"
#include "framework/foundation/events/event_delegation_container.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/events/panel_args.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/foundation/events/ui_panel_key.h"

namespace kestrun {
namespace {

TEST(RelayContent, NodeParametersBoundToGraphVariablesOfEventDelegationAndPanelAssets) {
    // Capturing starts before the scene loads, so the error count at the end covers loading and
    // binding as well as the raise.
    engine::LogCapture log;
    engine::Resources::Initialize("content/signals_demo");
    ASSERT_NE(engine::SceneManager::LoadScene("Relay"), nullptr);
    engine::Application::Step(0.02f);
    auto* go = engine::Resources::Load<EventSignalContainer<>>("events/Go.asset.json");
    auto* open = engine::Resources::Load<PanelCommandSignalContainer>("events/OpenPanel.asset.json");
    auto* home = engine::Resources::Load<UIPanelKey>("panels/Home.asset.json");
    ASSERT_NE(go, nullptr);
    ASSERT_NE(open, nullptr);
    std::vector<const UIPanelKey*> opened;
    // The test listens on the asset itself, so it hears the command only if the node raises the
    // very container that was loaded here by path.
    open->Register(Action<PanelCommandArg>([&opened](const PanelCommandArg& arg) { opened.push_back(arg.PanelKey.get()); }));

    // No frame is stepped between the raise and the checks, so the whole chain, from hearing the
    // event to handing over, must finish inside this call.
    go->Raise();
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"Relay heard go", "Relay saw the panel shown", "Relay's handover completed",
                                        "Relay handed over"}))
        << "the listeners and raisers reached their assets through the graph variables";
    // Pointers are compared: the command has to carry the same Home key object that loading by
    // path returns, and exactly once.
    EXPECT_EQ(opened, (std::vector<const UIPanelKey*>{home}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
}

} // namespace
} // namespace kestrun
