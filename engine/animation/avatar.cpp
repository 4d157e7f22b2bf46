/*
 * Registers the human bone map's fields, so an avatar asset can pair bone numbers with transform
 * names.
 */
#include "engine/animation/avatar.h"

namespace engine {

void HumanBoneEntry::Describe(TypeBuilder<HumanBoneEntry>& t) {
    t.Field<&HumanBoneEntry::bone>("bone").Field<&HumanBoneEntry::boneName>("boneName");
}

void Avatar::Describe(TypeBuilder<Avatar>& t) {
    t.Base<DataAsset>().Field<&Avatar::isHuman>("isHuman").Field<&Avatar::bones>("bones");
}

} // namespace engine
