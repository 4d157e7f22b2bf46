#pragma once
// Registration of the fields' types.

namespace kestrun {

// Relation stacks, variable fields, relation, effect and legacy fields.
void RegisterRelationFieldTypes();
// Create fields, collection create fields and the overriders built on them.
void RegisterCreateFieldTypes();
// The float operator component with its key and overrider, and the text
// filter of actor enters and exits.
void RegisterVariableOperatorTypes();

inline void RegisterFieldTypes() {
    RegisterRelationFieldTypes();
    RegisterCreateFieldTypes();
    RegisterVariableOperatorTypes();
}

} // namespace kestrun
