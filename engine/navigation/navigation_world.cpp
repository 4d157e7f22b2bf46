/*
 * Keeps one process-wide state: the baked mesh, the flags that tell when it is stale, and the
 * queue of path requests. The mesh is baked on demand, since asking for it goes through
 * EnsureBaked, which does nothing while the scenes are unchanged. Enqueue stores requests and
 * hooks CompletePendingPaths into the player loop, which calculates each path, raises its
 * onComplete and then hands it to its seeker.
 */
#include "engine/navigation/navigation_world.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/application.h"
#include "engine/core/loop/player_loop.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/navigation/nav_mesh_area.h"
#include "engine/navigation/scene_geometry.h"
#include "engine/navigation/seeker.h"

namespace engine {

namespace {

// Shares ownership of the path, so it lives until it is reported even if the requester lets go of
// it. The seeker is looked up again at delivery and may be gone by then.
struct Request {
    std::shared_ptr<Path> path;
    Ref<Seeker> seeker;
    bool hasSeeker = false;
};

// Starts dirty and with a scene count no real count can equal, so the first EnsureBaked bakes. A
// negative listener means none is registered yet.
struct World {
    std::unique_ptr<NavMesh> mesh;
    bool dirty = true;
    int bakedSceneCount = -1;
    int listener = -1;
    bool straightLinesLogged = false;
    std::vector<Request> queue;
};

// Created on first use and never deleted. The reset hook is added in the same initializer, hence
// once, and it clears the fields in place, so a World& held elsewhere stays valid across a reset.
World& W() {
    static World* world = [] {
        auto* w = new World();
        AddResetHook([] {
            World& reset = W();
            reset.mesh.reset();
            reset.dirty = true;
            reset.bakedSceneCount = -1;
            reset.listener = -1; // the scene manager forgets its listeners too
            reset.straightLinesLogged = false;
            reset.queue.clear();
        });
        return w;
    }();
    return *world;
}

std::string Format(Vector3 v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

const char* Reason(NavPathStatus status) {
    switch (status) {
    case NavPathStatus::NoStart: return "the start is off the navigation mesh";
    case NavPathStatus::NoEnd: return "the end is off the navigation mesh";
    case NavPathStatus::Unreachable: return "the end cannot be reached from the start";
    case NavPathStatus::Found: break;
    }
    return "";
}

// The first area of the loaded scenes; a second is reported and ignored.
const NavMeshArea* FindArea() {
    const NavMeshArea* found = nullptr;
    std::vector<NavMeshArea*> areas;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        const Scene* scene = SceneManager::GetSceneAt(i);
        if (scene == nullptr || !scene->isLoaded()) continue;
        for (SceneObject* root : scene->GetRootGameObjects()) {
            if (root == nullptr) continue;
            areas.clear();
            root->GetComponentsInChildren(areas);
            for (const NavMeshArea* area : areas) {
                // An inactive or disabled area is passed over before the duplicate check, so it
                // neither wins nor causes a warning.
                if (!area->isActiveAndEnabled()) continue;
                if (found == nullptr) {
                    found = area;
                } else {
                    Debug::LogWarning("Navigation: more than one NavMeshArea is loaded; '" + found->name() +
                                          "' is used and '" + area->name() + "' is ignored",
                                      area);
                }
            }
        }
    }
    return found;
}

// Bakes into a new mesh that replaces the old one only on success. On failure the old mesh is
// dropped too, because it describes scenes that may no longer be loaded. Empty geometry is an
// ordinary case and is not warned about.
void Bake(World& w) {
    const NavMeshArea* area = FindArea();
    const NavMeshSettings settings = area != nullptr ? area->Settings() : NavMeshSettings{};
    const int layers = area != nullptr ? area->layers : -1;
    const NavMeshGeometry geometry =
        CollectStaticGeometry(layers, settings.limitToBounds ? &settings.bounds : nullptr);
    auto mesh = std::make_unique<NavMesh>();
    std::string error;
    if (mesh->Bake(geometry, settings, error)) {
        w.mesh = std::move(mesh);
        // With a mesh in place again, a later loss of it is worth a new warning.
        w.straightLinesLogged = false;
        return;
    }
    w.mesh.reset();
    if (!geometry.empty()) Debug::LogWarning("Navigation: the navigation mesh was not baked: " + error);
}

} // namespace

void NavigationWorld::EnsureBaked() {
    World& w = W();
    if (w.listener < 0)
        w.listener = SceneManager::AddSceneLoadedListener([](Scene&, LoadSceneMode) { W().dirty = true; });
    // The listener covers loads; the count catches an unload, which sets no flag here. Going from
    // 3 scenes to 2 bakes again.
    if (!w.dirty && w.bakedSceneCount == SceneManager::sceneCount()) return;
    // Cleared before the bake, so a failed one is not repeated on every call but waits for the
    // next scene change or MarkDirty.
    w.dirty = false;
    w.bakedSceneCount = SceneManager::sceneCount();
    Bake(w);
}

void NavigationWorld::MarkDirty() { W().dirty = true; }

const NavMesh* NavigationWorld::mesh() {
    EnsureBaked();
    return W().mesh.get();
}

// A null path is ignored. A null seeker is allowed; the result is then reported through the path's
// onComplete alone.
void NavigationWorld::Enqueue(const std::shared_ptr<Path>& path, Seeker* seeker) {
    if (!path) return;
    path->MarkCalculating();
    W().queue.push_back({path, Ref<Seeker>(seeker), seeker != nullptr});
    PlayerLoop::AddUpdateHook(&NavigationWorld::CompletePendingPaths);
}

int NavigationWorld::pendingCount() { return static_cast<int>(W().queue.size()); }

// Asking for the mesh may bake it first, so a single call can be slow after a scene change.
void NavigationWorld::Calculate(Path& path) {
    World& w = W();
    const NavMesh* navMesh = mesh();
    if (navMesh == nullptr) {
        if (!w.straightLinesLogged)
            Debug::LogWarning("Navigation: the loaded scenes have no navigation mesh; paths are straight lines");
        w.straightLinesLogged = true;
        // The straight line counts as a success, but with hasNodes false, which lets callers tell
        // it from a path found on the mesh.
        path.Succeed({path.startPoint(), path.endPoint()}, false, std::nullopt);
        return;
    }
    std::vector<Vector3> points;
    const NavPathStatus status = navMesh->FindPath(path.startPoint(), path.endPoint(), points);
    if (status == NavPathStatus::Found) {
        path.Succeed(std::move(points), true, std::nullopt);
        return;
    }
    path.Fail("No path from " + Format(path.startPoint()) + " to " + Format(path.endPoint()) + ": " +
              Reason(status));
}

void NavigationWorld::CompletePendingPaths() {
    World& w = W();
    if (w.queue.empty()) return;
    // Requests made while these are reported wait for the next pass.
    std::vector<Request> batch;
    batch.swap(w.queue);
    for (Request& request : batch) {
        Path& path = *request.path;
        if (path.cancelled()) continue;
        Calculate(path);
        path.onComplete.RaiseEach([&] { Debug::LogCurrentException(); }, path);
        // Checked a second time because an onComplete listener may have cancelled the path just
        // now.
        if (path.cancelled()) continue;
        // Resolved only after the listeners have run, since one of them may have destroyed the
        // seeker.
        if (Seeker* seeker = request.seeker.get()) seeker->Deliver(path);
    }
}

} // namespace engine
