#pragma once
// Registration of the fields' types.

namespace kestrun {

// Relation stacks, variable fields, relation, effect and legacy fields.
void RegisterRelationFieldTypes();
// Create fields, collection create fields and the overriders built on them.
void RegisterCreateFieldTypes();

inline void RegisterFieldTypes() {
    RegisterRelationFieldTypes();
    RegisterCreateFieldTypes();
}

} // namespace kestrun
