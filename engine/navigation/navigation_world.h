#pragma once
// The process's navigation: one mesh baked from the static colliders of the
// loaded scenes (with the first NavMeshArea's settings and box, if any), and
// the queue of path requests it answers. The mesh is baked again when a
// scene has loaded or unloaded since, or after MarkDirty. Without a mesh
// (no walkable geometry) a path is the straight line from start to end,
// which is logged once.
//
//   NavigationWorld::EnsureBaked();            // Seeker::Start does this
//   seeker.StartPath(from, to);                // queued
//   NavigationWorld::CompletePendingPaths();   // the loop does this after Update

#include <memory>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/path.h"

namespace engine {

class Seeker;

class NavigationWorld {
public:
    static void EnsureBaked();
    static void MarkDirty();
    // The mesh, or null where the scenes have none.
    static const NavMesh* mesh();

    // Queues a created path of seeker (none: reported to no seeker).
    static void Enqueue(const std::shared_ptr<Path>& path, Seeker* seeker);
    // Calculates and reports every request queued so far, in order.
    static void CompletePendingPaths();
    static int pendingCount();
    // Calculates one path at once, reporting nothing.
    static void Calculate(Path& path);
};

} // namespace engine
