/*
 * Holds the non-template parts of the entry lists: the tint behind GetFieldColor and the field
 * tables of the two records that are not templates.
 */
#include "framework/blackboards/typed_overriders/entry_list_overriders.h"

namespace kestrun {

engine::Color EntryFieldColor(bool shouldNotHaveInitialValue) {
    // A true flag gives grey at half opacity (alpha 0.5), a false one an opaque pale blue.
    return shouldNotHaveInitialValue ? engine::Color(0.8f, 0.8f, 0.8f, 0.5f) : engine::Color(0.8f, 0.9f, 1.0f, 1.0f);
}

void FloatInfo::Describe(engine::TypeBuilder<FloatInfo>& t) {
    t.ValueType()
        .Field<&FloatInfo::ShouldNotHaveInitialValue>("ShouldNotHaveInitialValue")
        .Field<&FloatInfo::Key>("Key")
        .Field<&FloatInfo::Value>("Value")
        .Field<&FloatInfo::AllMustBeDelegated>("AllMustBeDelegated")
        .Field<&FloatInfo::ShowNotes>("ShowNotes")
        .Field<&FloatInfo::note_>("_note");
    // Both names take the same text here, whereas the template records set only fullName.
    t.info().name = t.info().fullName = "FloatVBOList.Info";
}

void GenericKeyToStringInfo::Describe(engine::TypeBuilder<GenericKeyToStringInfo>& t) {
    t.ValueType().Field<&GenericKeyToStringInfo::Key>("Key").Field<&GenericKeyToStringInfo::Value>("Value");
    t.info().name = t.info().fullName = "GenericKeyToStringVBOList.Info";
}

} // namespace kestrun
