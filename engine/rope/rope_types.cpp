/*
 * Hands the rope package's components, assets and value types to the type registry, together with
 * two methods registered by name. RopePinConstraint also lists its fields for a type builder,
 * pairing each member pointer with a text name.
 */
#include "engine/rope/rope_types.h"

#include "engine/core/types/invokable.h"
#include "engine/core/types/type_registry.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_blueprint.h"
#include "engine/rope/rope_collider.h"
#include "engine/rope/rope_collision_material.h"
#include "engine/rope/rope_cursor.h"
#include "engine/rope/rope_renderer.h"
#include "engine/rope/rope_solver.h"

namespace engine {

void RopePinConstraint::Describe(TypeBuilder<RopePinConstraint>& t) {
    // The names are separate strings, so renaming a C++ member leaves the described name as it
    // was, and a newly added member stays undescribed until it gets a line here.
    t.ValueType()
        .Field<&RopePinConstraint::particle>("particle")
        .Field<&RopePinConstraint::collider>("collider")
        .Field<&RopePinConstraint::offset>("offset")
        .Field<&RopePinConstraint::restRotation>("restRotation")
        .Field<&RopePinConstraint::linearCompliance>("linearCompliance")
        .Field<&RopePinConstraint::rotationalCompliance>("rotationalCompliance")
        .Field<&RopePinConstraint::breakThreshold>("breakThreshold");
}

void RegisterRopeTypes() {
    RegisterType<RopeSolver>();
    RegisterType<Rope>();
    RegisterType<RopeControlPoint>("RopeControlPoint");
    RegisterType<RopePath>("RopePath");
    RegisterType<RopePinConstraint>("RopePinConstraint");
    RegisterType<RopeBlueprint>();
    RegisterType<RopeCollider>();
    RegisterType<RopeCursor>();
    RegisterType<RopeExtrudedRenderer>();
    RegisterType<RopeCollisionMaterialAsset>();

    // The registered name is likewise a string of its own, independent of the method pointer
    // beside it.
    RegisterInvokable<Rope>("Tear", &Rope::Tear, 0.0f);
    RegisterInvokable<RopeCursor>("ChangeLength", &RopeCursor::ChangeLength);
}

} // namespace engine
